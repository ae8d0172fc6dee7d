// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <fstream>

#include "engine/picture_reader.h"
#include "tests/ui/window_fixture.h"
#include "ui/help_window.h"
#include "ui/print_service.h"

using namespace velmora;
using namespace velmora::testing;

class WindowTest : public WindowFixture {
  Q_OBJECT

  // Every visible control of the window lies inside its content area, has
  // the room its caption needs, and overlaps no other control.
  void ExpectControlsInside() {
    QWidget* content = window_->centralWidget();
    const QList<QWidget*> controls =
        content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 14);
    for (QWidget* w : controls) {
      if (!w->isVisible()) continue;
      const QString name = w->objectName();
      const QRect r = w->geometry();
      QVERIFY2(content->rect().contains(r), qPrintable(QString("%1 at %2,%3 %4x%5 outside %6x%7")
                                                           .arg(name)
                                                           .arg(r.x())
                                                           .arg(r.y())
                                                           .arg(r.width())
                                                           .arg(r.height())
                                                           .arg(content->width())
                                                           .arg(content->height())));
      if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
        QVERIFY2(r.width() >= w->sizeHint().width(), qPrintable(name));
    }
    for (QWidget* w : controls) {
      if (!w->isVisible()) continue;
      const QString name = w->objectName();
      const QRect r = w->geometry();
      for (QWidget* other : controls) {
        if (other == w || !other->isVisible()) continue;
        const QRect shared = r.intersected(other->geometry());
        // The two lines above the link share a few designed pixels that
        // their text leaves empty.
        const bool designedPair =
            QSet<QString>{name, other->objectName()} == QSet<QString>{"Label6", "Label5"};
        QVERIFY2(shared.isEmpty() || (designedPair && shared.height() <= 5),
                 qPrintable(QString("%1 overlaps %2").arg(name, other->objectName())));
      }
    }
  }

 private slots:
  void initTestCase() { ExpectTheEnvironmentsLocale(); }
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void startUp() {
    QCOMPARE(window_->windowTitle(), QString("Velmora"));
    QCOMPARE(window_->centralWidget()->size(), QSize(938, 716));
    // The least size is what the controls need, less than designed.
    const QSize least = window_->centralWidget()->minimumSizeHint();
    QVERIFY2(
        least.width() > 64 && least.width() < 938 && least.height() > 64 && least.height() < 716,
        qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
    for (const PrintSizeInfo& info : kPrintSizes)
      QCOMPARE(Item(info.menuItemName)->isChecked(), info.size == PrintSize::X6);
    QCOMPARE(window_->settings().imageRatio, 1.5);
    QCOMPARE(window_->settings().customX, 9.0);
    QCOMPARE(window_->settings().customY, 5.0);
    QCOMPARE(window_->settings().borderColor, kWhite);
    QCOMPARE(Control<QLabel>("PrintSizeLabel")->text(), QString("Print size: 4 x 6 in"));
    QStringList headings;
    for (int c = 0; c < 8; ++c) headings << List()->headerItem()->text(c);
    QCOMPARE(headings, QStringList({"Original Name", "Old x", "Old y", "Old ratio", "New x",
                                    "New y", "New ratio", "Threshold"}));
    // The designed widths, which the user may change; the name column
    // takes what the others leave.
    QHeaderView* header = List()->header();
    QList<int> widths;
    for (int c = 1; c < 8; ++c) widths << header->sectionSize(c);
    QCOMPARE(widths, QList<int>({65, 65, 75, 65, 65, 75, 100}));
    QCOMPARE(header->sectionSize(0), List()->viewport()->width() - 510);
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::Interactive);
    QCOMPARE(List()->topLevelItemCount(), 0);
    QVERIFY(Canvas()->picture().isNull());
    QCOMPARE(Control<QLineEdit>("automaticBorderColorthresholdTextField")->text(), QString("100"));
    QCOMPARE(Control<QLineEdit>("TextFieldBorder")->text(), QString("0"));
    QVERIFY(!Control<QCheckBox>("automaticBorderColorCheckBox")->isChecked());
    QVERIFY(!Item("EditCopyResizedImage")->isEnabled());
    QVERIFY(!Item("EditNewImageFromClipboard")->isEnabled());
    // The swatch shows the border colour.
    const QImage swatch = Control<QWidget>("BorderColorCanvas")->grab().toImage();
    QCOMPARE(swatch.pixelColor(10, 10), QColor(Qt::white));
    // Nothing to repeat yet.
    ExpectReDo(false);
  }

  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, QRect r, bool visible, const char* text) {
      QTest::newRow(name) << QString(name) << r << visible << QString(text);
    };
    row("Canvas1", {20, 14, 898, 410}, true, "");
    row("Label6", {20, 436, 492, 20}, true,
        "Click this link to go to Amazon to upload your resized images:");
    row("Label5", {20, 451, 770, 20}, true, "");
    row("Label1", {20, 479, 44, 25}, true, "Frame:");
    row("TextFieldBorder", {67, 481, 40, 22}, true, "0");
    row("Label2", {119, 479, 42, 26}, true, "inches");
    row("SetBorderColorPushButton", {173, 483, 140, 20}, true, "Set Border Color:");
    row("BorderColorCanvas", {325, 479, 68, 29}, true, "");
    row("automaticBorderColorCheckBox", {405, 479, 168, 26}, true, "Automatic Border Color");
    row("Label3", {585, 479, 65, 25}, true, "Threshold:");
    row("automaticBorderColorthresholdTextField", {662, 480, 40, 22}, true, "100");
    row("Label4", {714, 479, 25, 26}, true, "%");
    row("Listbox1", {20, 520, 898, 169}, true, "");
    row("PrintSizeLabel", {530, 432, 388, 18}, true, "Print size: 4 x 6 in");
  }

  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    QWidget* w = Control<QWidget>(name.toLatin1().constData());
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->isVisible(), visible);
    if (text.isEmpty()) return;
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) QCOMPARE(edit->text(), text);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) QCOMPARE(button->text(), text);
  }

  void link() {
    auto* label = Control<QLabel>("Label5");
    const QString link = QString::fromStdString(PrintServiceLink());
    QCOMPARE(label->text(), link);
    QVERIFY(link.startsWith("https://"));
    QVERIFY(link.endsWith("/b/ref=as_li_ss_tl?node=14866317011&linkCode=sl2&tag="));
    QVERIFY(label->font().bold() && label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x0E, 0x78, 0xFF));
    // A click opens it at once, without asking.
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(browser_.opened, std::vector<std::string>{link.toStdString()});
    QVERIFY(dialogs_.questions.empty());
  }

  // The list takes a share of the room it is given; the preview keeps the
  // larger share. The controls between them keep their distance to the list.
  void resizing_data() {
    QTest::addColumn<QSize>("growth");
    QTest::addColumn<int>("canvasGrowth");
    QTest::addColumn<int>("listGrowth");
    QTest::newRow("a little") << QSize(100, 100) << 67 << 33;
    QTest::newRow("a maximised window") << QSize(400, 300) << 200 << 100;
  }

  void resizing() {
    QFETCH(QSize, growth);
    QFETCH(int, canvasGrowth);
    QFETCH(int, listGrowth);
    const QSize content = window_->centralWidget()->size();
    window_->resize(window_->size() + growth);
    QTRY_COMPARE(window_->centralWidget()->size(), content + growth);
    const int dx = growth.width();
    const int dy = canvasGrowth;
    QCOMPARE(Canvas()->geometry(), QRect(20, 14, 898 + dx, 410 + canvasGrowth));
    QCOMPARE(List()->geometry(), QRect(20, 520 + dy, 898 + dx, 169 + listGrowth));
    QCOMPARE(window_->centralWidget()->height() - List()->geometry().bottom() - 1, 27);
    QCOMPARE(Control<QWidget>("SetBorderColorPushButton")->geometry(),
             QRect(173, 483 + dy, 140, 20));
    QCOMPARE(Control<QWidget>("automaticBorderColorthresholdTextField")->geometry(),
             QRect(662, 480 + dy, 40, 22));
    QCOMPARE(Control<QWidget>("Label5")->geometry(), QRect(20, 451 + dy, 770, 20));
    QCOMPARE(Control<QWidget>("Label6")->geometry(), QRect(20, 436 + dy, 492, 20));
    QCOMPARE(Control<QWidget>("PrintSizeLabel")->geometry(), QRect(530 + dx, 432 + dy, 388, 18));
  }

  // A window made as small as it goes still shows every control whole.
  void smallestWindow() {
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 90, 60);
    ResizeImage(input, Make("out/a.jpg"));
    ExpectReDo(true);
    window_->resize(200, 200);
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(window_->centralWidget()->width() > 200);
    ExpectControlsInside();
    QVERIFY(Canvas()->height() > 0);
    QVERIFY(List()->height() > List()->header()->height());
  }

  // The user widens and narrows the list's columns by their headings'
  // edges; the name column takes what the others leave, and no heading
  // is ever cut.
  void columnsResize_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("drag");
    for (int c = 1; c < 8; ++c) {
      QTest::newRow(qPrintable(QString("column %1 wider").arg(c))) << c << 40;
      QTest::newRow(qPrintable(QString("column %1 narrower than its heading").arg(c))) << c << -60;
    }
  }

  void columnsResize() {
    QFETCH(int, column);
    QFETCH(int, drag);
    QTreeWidget* list = List();
    QHeaderView* header = list->header();
    QCOMPARE(header->sectionResizeMode(column), QHeaderView::Interactive);
    const int before = header->sectionSize(column);
    const int nameBefore = header->sectionSize(0);
    // Drag the heading's right edge, as a user does with the mouse.
    const int edge = header->sectionViewportPosition(column) + before - 1;
    const int y = header->height() / 2;
    QWidget* viewport = header->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(edge, y));
    for (int step = 1; step <= 4; ++step) {
      const QPoint at(edge + drag * step / 4, y);
      QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(edge + drag, y));
    const int after = header->sectionSize(column);
    QVERIFY2(after >= header->sectionSizeHint(column),
             qPrintable(QString("%1 < %2").arg(after).arg(header->sectionSizeHint(column))));
    if (drag > 0)
      QCOMPARE(after, before + drag);
    else
      QVERIFY(after < before || before == header->sectionSizeHint(column));
    // The name column gives up or takes the difference: the columns fill
    // the list's width exactly.
    QCOMPARE(header->sectionSize(0), nameBefore - (after - before));
    int total = 0;
    for (int c = 0; c < 8; ++c) total += header->sectionSize(c);
    QCOMPARE(total, list->viewport()->width());
  }

  void sizeMenu_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(kPrintSizes.size()); ++i)
      QTest::newRow(kPrintSizes[std::size_t(i)].menuItemName) << i;
  }

  void sizeMenu() {
    QFETCH(int, index);
    const PrintSizeInfo& chosen = kPrintSizes[std::size_t(index)];
    // From every other size, so the check mark really moves.
    for (const PrintSizeInfo& from : kPrintSizes) {
      Item(from.menuItemName)->trigger();
      Item(chosen.menuItemName)->trigger();
      for (const PrintSizeInfo& info : kPrintSizes)
        QCOMPARE(Item(info.menuItemName)->isChecked(), info.size == chosen.size);
      QVERIFY(!Item("SizeCustom")->isChecked());
      QCOMPARE(window_->settings().imageRatio, chosen.ratio);
      QCOMPARE(window_->settings().size1, double(chosen.longSide));
      QCOMPARE(window_->settings().size2, double(chosen.shortSide));
    }
  }

  // The print size the next job makes is in view, whatever chose it.
  void printSizeInView_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("label");
    QTest::newRow("3x5") << "Sizex5"
                         << "Print size: 3 x 5 in";
    QTest::newRow("5x7") << "Sizex7"
                         << "Print size: 5 x 7 in";
    QTest::newRow("11x14") << "Sizex14"
                           << "Print size: 11 x 14 in";
    QTest::newRow("10 x 15 cm") << "Size10x15cm"
                                << "Print size: 10 x 15 cm";
    QTest::newRow("20 x 30 cm") << "Size20x30cm"
                                << "Print size: 20 x 30 cm";
    QTest::newRow("A4") << "SizeA4"
                        << "Print size: A4 (21 x 29.7 cm)";
  }

  void printSizeInView() {
    QFETCH(QString, item);
    QFETCH(QString, label);
    auto* shown = Control<QLabel>("PrintSizeLabel");
    QCOMPARE(shown->text(), QString("Print size: 4 x 6 in"));
    QAction* action = Item(item.toLatin1().constData());
    action->trigger();
    QCOMPARE(shown->text(), Shown(label));
    QVERIFY(action->isChecked());
    // Choosing it again keeps it checked.
    action->trigger();
    QVERIFY(action->isChecked());
    QCOMPARE(shown->text(), Shown(label));
    QVERIFY(shown->width() >= shown->sizeHint().width());
  }

  void menus() {
    QStringList titles;
    for (QMenu* menu : menuBar_->menus()) titles << menu->objectName() + "=" + menu->title();
    QCOMPARE(titles,
             QStringList({"FileMenu=&File", "EditMenu=&Edit", "SizeMenu=&Size", "HelpMenu=&Help"}));
    // Ctrl+V belongs to Paste while a text field has the keyboard, and to
    // New Image From Clipboard otherwise.
    QVERIFY(QApplication::focusWidget() == nullptr ||
            qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
    QStringList edit;
    for (QAction* a : Menu("EditMenu")->actions())
      edit << a->objectName() + "=" + (a->isSeparator() ? "-" : a->text()) + "=" +
                  a->shortcut().toString(QKeySequence::PortableText);
    QCOMPARE(edit, QStringList({"EditUndo=&Undo=Ctrl+Z", "EditSeparator1=-=", "EditCut=Cu&t=Ctrl+X",
                                "EditCopy=&Copy=Ctrl+C", "EditPaste=&Paste=", "EditClear=&Delete=",
                                "EditSeparator2=-=", "EditSelectAll=Select &All=Ctrl+A",
                                "AppleAboutVelmora=A&bout Velmora...=",
                                "EditCopyResizedImage=Copy &Resized Image=",
                                "EditNewImageFromClipboard=&New Image From Clipboard=Ctrl+V"}));
    QStringList file, size;
    for (QAction* a : Menu("FileMenu")->actions()) file << a->objectName() + "=" + a->text();
    for (QAction* a : Menu("SizeMenu")->actions())
      size << a->objectName() + "=" + a->text() + (a->isCheckable() ? "" : "=not checkable");
    QCOMPARE(file, QStringList({"FileProcessFile=&Resize Image...",
                                "FileProcessDirectory=Resize &Directory...",
                                "FileIncludeSubfolders=Include &Sub-folders", "FileReDo=Re-D&o",
                                "FileQuit=&Quit"}));
    QVERIFY(Item("FileIncludeSubfolders")->isCheckable());
    // The inch sizes, the metric ones apart, then the custom size.
    // Between them the print sizes take every digit and 'x', 'c', 'm' and
    // 'a', each size a key of its own.
    QCOMPARE(size, QStringList({"Sizex5=&3x5",
                                "Sizex6=4x&6",
                                "Sizex7=5x&7",
                                "Sizex10=&8x10",
                                "Sizex14=11x1&4",
                                "Sizex18=12&x18",
                                "Sizex20=&16x20",
                                "Sizex30=2&0x30",
                                "SizeSeparatorMetric==not checkable",
                                "Size10x15cm=10 x 15 c&m",
                                "Size13x18cm=13 x 18 &cm",
                                "Size15x20cm=1&5 x 20 cm",
                                "Size20x30cm=&20 x 30 cm",
                                "SizeA4=" + Shown("A4 (21 x 2&9.7 cm)"),
                                "SizeA5=" + Shown("&A5 (14.8 x 21 cm)"),
                                "SizeSeparatorCustom==not checkable",
                                "SizeCustom=C&ustom...",
                                "SizeSeparator1==not checkable",
                                "SizeRemoveLocation=Remove &Location",
                                "SizeRemoveAllPhotoInfo=Remove All &Photo Information",
                                "SizeConvertToSrgb=Convert to s&RGB",
                                "SizeSeparator2==not checkable",
                                "SizeOutputOptions=&Quality and File Size...=not checkable"}));
    // Each command reaches the item of its name.
    for (std::size_t c = 0; c < kMenuCommandCount; ++c) {
      const std::string_view name = CommandName(MenuCommand(c));
      QCOMPARE(&menuBar_->Item(MenuCommand(c)), Item(std::string(name).c_str()));
    }
    const std::pair<const char*, const char*> keys[] = {{"FileProcessFile", "Ctrl+O"},
                                                        {"FileProcessDirectory", "Ctrl+Shift+O"},
                                                        {"FileReDo", "Ctrl+R"},
                                                        {"FileQuit", "Ctrl+Q"},
                                                        {"HelpShowHelp", "F1"}};
    for (const auto& [item, key] : keys) QCOMPARE(Item(item)->shortcut(), QKeySequence(key));
    // Every item can be reached by a letter of its own caption.
    for (QMenu* menu : menuBar_->menus())
      for (QAction* a : menu->actions())
        QVERIFY2(a->isSeparator() || a->text().contains('&'), qPrintable(a->objectName()));
    QCOMPARE(Item("FileQuit")->text(), QString("&Quit"));
    QCOMPARE(Item("SizeCustom")->text(), QString("C&ustom..."));
    // Typing the shortcut starts the same job as the menu.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    dialogs_.openAnswers.push_back({});
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs_.openRequests.size(), std::size_t{1});
  }

  // The keys a user reaches for: each starts what its item does.
  void shortcuts() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Ctrl+Shift+O asks for a folder.
    dialogs_.folderAnswers.push_back(std::nullopt);
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialogs_.folderRequests.size(), std::size_t{1});

    // Ctrl+R repeats the last job, and is unavailable while there is none.
    QVERIFY(!Item("FileReDo")->isEnabled());
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 300, 200);
    const fs::path output = Make("out/a.jpg");
    ResizeImage(input, output);
    QVERIFY(Item("FileReDo")->isEnabled());
    fs::remove(output);
    QTest::keyClick(window_.get(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(fs::exists(output));

    // Ctrl+V makes a new image of the clipboard's picture, unless a text
    // field has the keyboard: then it pastes there.
    Picture copied(30, 20);
    for (std::uint32_t y = 0; y < copied.height; ++y)
      std::fill_n(copied.Row(y), copied.RowBytes(), std::uint8_t{0x80});
    clipboard_.picture = copied;
    auto* threshold = Control<QLineEdit>("automaticBorderColorthresholdTextField");
    threshold->setFocus();
    threshold->clear();
    QApplication::clipboard()->setText("42");
    QTest::keyClick(threshold, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(threshold->text(), QString("42"));
    QCOMPARE(dialogs_.saveRequests.size(), std::size_t{1});
    Control<QPushButton>("SetBorderColorPushButton")->setFocus();
    dialogs_.saveAnswers.push_back(std::nullopt);
    QTest::keyClick(window_.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialogs_.saveRequests.size(), std::size_t{2});

    // F1 shows help; Escape closes it.
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QTRY_VERIFY(window_->helpWindow() != nullptr && window_->helpWindow()->isVisible());
    QPointer<HelpWindow> help = window_->helpWindow();
    QVERIFY(QTest::qWaitForWindowActive(help.data()));
    QTest::keyClick(help->findChild<QWidget*>("TextArea1"), Qt::Key_Escape);
    QTRY_VERIFY(help.isNull());
  }

  void singleImage_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
  }

  void singleImage() {
    QFETCH(bool, yes);
    const fs::path input = Make("in/Photo.JPEG");
    WriteJpegFile(input, 1000, 600);
    const fs::path output = Make("out/result.jpg");
    ResizeImage(input, output, yes);

    QCOMPARE(dialogs_.openRequests.size(), std::size_t{1});
    const platform::OpenFileRequest& open = dialogs_.openRequests[0];
    QCOMPARE(English(open.title), std::string("Select an image file to resize"));
    QCOMPARE(English(open.prompt), English(open.title));
    QVERIFY(open.initialFolder.empty());
    // Every name ending a reader knows is offered.
    for (const PictureReader* reader : PictureReaders())
      for (std::string_view ending : reader->extensions)
        QVERIFY2(std::any_of(open.filter.begin(), open.filter.end(),
                             [&](const platform::FileType& type) {
                               return std::find(type.extensions.begin(), type.extensions.end(),
                                                ending.substr(1)) != type.extensions.end();
                             }),
                 reader->format);
    QCOMPARE(open.filter[0].name, std::string("image/jpeg"));
    QCOMPARE(open.filter[0].extensions, (std::vector<std::string>{"jpg", "jpeg"}));
    QCOMPARE(open.filter[1].name, std::string("image/png"));
    QCOMPARE(open.filter[2].name, std::string("image/gif"));
    QCOMPARE(open.filter[2].extensions, std::vector<std::string>{"gif"});
    const platform::SaveFileRequest& save = dialogs_.saveRequests.at(0);
    QCOMPARE(English(save.title), std::string("Save resized image as"));
    QCOMPARE(English(save.prompt), English(save.title));
    QCOMPARE(save.initialFolder, folders_.desktop);
    // The picture's own name, as a JPEG.
    QCOMPARE(save.suggestedName, std::string("Photo.jpg"));
    QCOMPARE(save.filter.size(), std::size_t{1});
    QCOMPARE(save.filter[0].name, std::string("image/jpeg"));

    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(Cells(List(), 0),
             Row({"Photo.JPEG", "1000", "600", "1.667", "1000", "667", "1.500", ""}));
    QCOMPARE(window_->session().files(), std::vector<fs::path>{output});
    QCOMPARE(window_->session().lastJob(), std::optional<LastJob>(SingleJob{input, output}));

    // The preview shows the file as written: border above and below.
    QCOMPARE(Canvas()->picture().size(), QSize(1000, 667));
    QCOMPARE(Canvas()->PictureRect(), QRect(0, 0, 615, 410));
    const QImage shown = Canvas()->grab().toImage();
    QVERIFY(Distance(shown.pixel(300, 5) & 0xFFFFFF, kWhite) <= 8);
    QVERIFY(Distance(shown.pixel(300, 205) & 0xFFFFFF, 0x808080) <= 8);
    QCOMPARE(shown.pixelColor(800, 200), Canvas()->palette().color(QPalette::Window));
    const Picture written = ReadBack(output);
    QCOMPARE(written.width, 1000u);
    QCOMPARE(written.height, 667u);
    QVERIFY(Distance(written.Pixel(500, 32), kWhite) <= 2);
    QVERIFY(Distance(written.Pixel(500, 34), 0x2040C0) <= 4);

    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    QCOMPARE(English(dialogs_.questions[0].message),
             std::string("Your image(s) have been resized. Do you want to go to Amazon Prints?"));
    QCOMPARE(English(dialogs_.questions[0].explanation),
             std::string("You'll be taken to Amazon Prints via your web browser so you can upload "
                         "your resized images.  "));
    QCOMPARE(English(dialogs_.questions[0].actionCaption), std::string("Yes"));
    QCOMPARE(browser_.opened.size(), std::size_t(yes ? 1 : 0));
    if (yes) QCOMPARE(browser_.opened[0], PrintServiceLink());
    QVERIFY(Item("EditCopyResizedImage")->isEnabled());
    ExpectReDo(true);
  }

  void cancelledDialogs() {
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 300, 200);
    dialogs_.openAnswers.push_back({});
    Item("FileProcessFile")->trigger();
    dialogs_.openAnswers.push_back({input});
    dialogs_.saveAnswers.push_back(std::nullopt);
    Item("FileProcessFile")->trigger();
    dialogs_.folderAnswers = {root_ / "in", std::nullopt};
    Item("FileProcessDirectory")->trigger();
    QCOMPARE(dialogs_.folderRequests.size(), std::size_t{2});
    QCOMPARE(List()->topLevelItemCount(), 0);
    QVERIFY(dialogs_.questions.empty());
    ExpectReDo(false);
    QCOMPARE(fs::directory_iterator(root_ / "in") == fs::directory_iterator(), false);
    QVERIFY(!fs::exists(root_ / "in/a.jpg.jpg"));
  }

  void unreadableAndUnwritable() {
    const fs::path first = Make("in/first.jpg");
    WriteJpegFile(first, 300, 200);
    const fs::path output = Make("out/first-out.jpg");
    ResizeImage(first, output);
    const QImage before = Canvas()->picture();

    QVERIFY(!before.isNull());

    // A file that is no picture: a failure row, and the preview follows it:
    // no picture, but why. Re-Do stays.
    const fs::path text = Make("in/notes.jpg");
    std::ofstream(text) << "not a picture";
    ResizeImage(text, Make("out/notes-out.jpg"));
    QCOMPARE(Cells(List(), 0), Row({"notes.jpg", "Failed", "to open"}));
    QCOMPARE(window_->session().files(), std::vector<fs::path>{fs::path()});
    QVERIFY(Canvas()->picture().isNull());
    QVERIFY2(Canvas()->note().startsWith("Could not be opened: the file is not a JPEG picture"),
             qPrintable(Canvas()->note()));
    QCOMPARE(window_->session().lastJob(), std::optional<LastJob>(SingleJob{first, output}));
    ExpectReDo(true);
    QVERIFY(!fs::exists(root_ / "out/notes-out.jpg"));

    // An output folder that does not exist: the row says so.
    ResizeImage(first, root_ / "missing/out.jpg");
    QCOMPARE(Cells(List(), 0), Row({"first.jpg", "300", "200", "1.500", "Failed", "to write"}));
    QCOMPARE(window_->session().files(), std::vector<fs::path>{fs::path()});
    // Only the job that wrote a picture offers the print service.
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
  }

  // The print service is offered only after a job that wrote something;
  // otherwise the rows alone say why nothing was written.
  void promptOnlyAfterAWrite() {
    const fs::path source = Folder("src");
    std::ofstream(source / "notes.jpg") << "hello";
    std::ofstream(source / "notes.txt") << "hello";
    fs::create_directories(source / "sub");
    ResizeFolder(source, Folder("dst"));
    QCOMPARE(List()->topLevelItemCount(), 1);
    QVERIFY(dialogs_.questions.empty());
    dialogs_.askAnswers.clear();

    // A picture that cannot be written, in a folder job: no prompt either.
    WriteJpegFile(source / "a.jpg", 300, 200);
    const fs::path blocked = Make("blocked.jpg");
    std::ofstream(blocked) << "x";
    ResizeFolder(source, blocked / "...");
    QVERIFY(dialogs_.questions.empty());
    dialogs_.askAnswers.clear();

    // One picture written among failures is enough.
    ResizeFolder(source, Folder("dst"));
    QCOMPARE(Cells(List(), 0)[4], QString("300"));
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
  }

  // The question after each job can be turned off from the question itself,
  // stays off across starts, and the Help menu brings it back.
  void printServiceQuestionCanBeSilenced() {
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 300, 200);
    QVERIFY(Item("HelpAskAboutPrints")->isChecked());
    dialogs_.optOutAnswers.push_back(true);
    ResizeImage(input, Make("out/1.jpg"));
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    QCOMPARE(dialogs_.optOutCaptions, std::vector<std::string>{"Don't ask again"});
    QVERIFY(browser_.opened.empty());
    QVERIFY(!Item("HelpAskAboutPrints")->isChecked());

    dialogs_.askAnswers.clear();
    dialogs_.openAnswers.push_back({input});
    dialogs_.saveAnswers.push_back(Make("out/2.jpg"));
    Item("FileProcessFile")->trigger();
    QVERIFY(fs::exists(root_ / "out/2.jpg"));
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});

    Restart();
    QVERIFY(!Item("HelpAskAboutPrints")->isChecked());
    dialogs_.openAnswers.push_back({input});
    dialogs_.saveAnswers.push_back(Make("out/3.jpg"));
    Item("FileProcessFile")->trigger();
    QVERIFY(fs::exists(root_ / "out/3.jpg"));
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});

    // Asked again: a "Yes" without the box ticked opens the service.
    Item("HelpAskAboutPrints")->trigger();
    QVERIFY(Item("HelpAskAboutPrints")->isChecked());
    ResizeImage(input, Make("out/4.jpg"), true);
    QCOMPARE(dialogs_.questions.size(), std::size_t{2});
    QCOMPARE(browser_.opened, std::vector<std::string>{PrintServiceLink()});
    Restart();
    QVERIFY(Item("HelpAskAboutPrints")->isChecked());
  }

  // At start the keyboard rests on a control that does something harmless,
  // never on the link, which a stray Space would follow.
  void startsAwayFromTheLink() {
    QApplication::setActiveWindow(window_.get());
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("SetBorderColorPushButton"));
    dialogs_.colorAnswers.push_back(std::nullopt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(dialogs_.colorRequests.size(), std::size_t{1});
    QVERIFY(browser_.opened.empty());
  }

  // A picture that is gone gets a failure row that says so, on a first run
  // as on Re-Do, and no prompt.
  void missingPicture() {
    ResizeImage(root_ / "in/never.jpg", Make("out/never-out.jpg"));
    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(Cells(List(), 0), Row({"never.jpg", "Failed", "to open"}));
    QVERIFY(List()->topLevelItem(0)->toolTip(0).contains("gone"));
    QVERIFY(dialogs_.questions.empty());
    QCOMPARE(window_->session().files(), std::vector<fs::path>{fs::path()});
    dialogs_.askAnswers.clear();

    const fs::path input = Make("in/photo.jpg");
    WriteJpegFile(input, 300, 200);
    ResizeImage(input, Make("out/photo-out.jpg"));
    const qint64 shown = Canvas()->picture().cacheKey();
    fs::remove(input);
    ExpectReDo(true);
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(Cells(List(), 0), Row({"photo.jpg", "Failed", "to open"}));
    const QString tip = List()->topLevelItem(0)->toolTip(2);
    QVERIFY2(tip.contains("gone") && tip.contains("photo.jpg"), qPrintable(tip));
    QCOMPARE(window_->session().files(), std::vector<fs::path>{fs::path()});
    // The preview follows the row: the picture made before is no result of
    // this run, and the row's reason shows in its place.
    QVERIFY(shown != 0);
    QVERIFY(Canvas()->picture().isNull());
    QCOMPARE(Canvas()->note(), tip);
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
  }

  // A name typed with another ending, or none, gets ".jpg", so that the
  // file is what its name says; a JPEG ending in any case stays.
  void outputEnding_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("png") << "wrongext.png"
                         << "wrongext.png.jpg";
    QTest::newRow("none") << "plain"
                          << "plain.jpg";
    QTest::newRow("jpg") << "kept.jpg"
                         << "kept.jpg";
    QTest::newRow("JPEG") << "Kept.JPEG"
                          << "Kept.JPEG";
    QTest::newRow("jpg inside") << "a.jpg.txt"
                                << "a.jpg.txt.jpg";
  }

  void outputEnding() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const fs::path input = Make("in/photo.png");
    WritePngFile(input, 300, 200, kGreen);
    const fs::path out = Folder("out");
    ResizeImage(input, out / typed.toStdString());
    const fs::path expected = out / written.toStdString();
    QCOMPARE(window_->session().files(), std::vector<fs::path>{expected});
    QCOMPARE(ReadBack(expected).width, 300u);
    if (typed != written) QVERIFY(!fs::exists(out / typed.toStdString()));
    QCOMPARE(window_->session().lastJob(), std::optional<LastJob>(SingleJob{input, expected}));
    QCOMPARE(Canvas()->picture().size(), QSize(300, 200));

    // The clipboard job names its output the same way.
    clipboard_.picture = Framed(300, 200, 0x204080, 0xC0C0C0);
    const fs::path clipOut = Folder("clip");
    dialogs_.saveAnswers.push_back(clipOut / typed.toStdString());
    dialogs_.askAnswers.push_back(false);
    emit Menu("EditMenu")->aboutToShow();
    Item("EditNewImageFromClipboard")->trigger();
    QCOMPARE(window_->session().files(), std::vector<fs::path>{clipOut / written.toStdString()});
    QCOMPARE(ReadBack(clipOut / written.toStdString()).width, 300u);
  }

  // The save dialog asked about the name as typed; a file under the name
  // with ".jpg" added is replaced only when the user says so.
  void outputEndingAsksBeforeReplacing() {
    const fs::path input = Make("in/photo.png");
    WritePngFile(input, 300, 200, kGreen);
    const fs::path existing = Make("out/old.png.jpg");
    std::ofstream(existing) << "keep me";
    dialogs_.openAnswers.push_back({input});
    dialogs_.saveAnswers.push_back(root_ / "out/old.png");
    dialogs_.askAnswers.push_back(false);  // do not replace
    Item("FileProcessFile")->trigger();
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    QCOMPARE(English(dialogs_.questions[0].message),
             std::string("\"old.png.jpg\" already exists. Do you want to replace it?"));
    QCOMPARE(English(dialogs_.questions[0].actionCaption), std::string("Replace"));
    QCOMPARE(List()->topLevelItemCount(), 0);
    std::ifstream kept(existing);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(kept), {}), std::string("keep me"));

    dialogs_.askAnswers = {true, false};  // replace; then no print service
    ResizeImage(input, root_ / "out/old.png");
    QCOMPARE(window_->session().files(), std::vector<fs::path>{existing});
    QCOMPARE(ReadBack(existing).width, 300u);
    QCOMPARE(dialogs_.questions.size(), std::size_t{3});
    dialogs_.askAnswers.clear();
  }

  // Each row's tooltip says what became of its picture, and a picture too
  // small for a sharp print carries a warning sign and its resolution.
  void rowNotes() {
    const fs::path source = Folder("src");
    WriteJpegFile(source / "sharp.jpg", 1200, 800);  // 200 dpi at 4x6
    WriteJpegFile(source / "small.jpg", 300, 200);   // 50 dpi
    std::ofstream(source / "text.jpg") << "not a picture";
    QCOMPARE(mkfifo((source / "pipe.jpg").c_str(), 0600), 0);
    fs::create_directories(source / "sub");
    const fs::path destination = Folder("dst");
    ResizeFolder(source, destination);
    // The sub-folder is no picture: it has no row.
    QCOMPARE(List()->topLevelItemCount(), 4);
    QTreeWidgetItem* sharp = List()->topLevelItem(1);
    QTreeWidgetItem* small = List()->topLevelItem(2);
    QCOMPARE(sharp->toolTip(0),
             QString("Written to %1\n200 dpi at this print size")
                 .arg(QString::fromStdString((destination / "sharp.jpg").string())));
    QVERIFY(sharp->icon(0).isNull());
    QVERIFY(!small->icon(0).isNull());
    QVERIFY(small->icon(1).isNull());
    QVERIFY2(small->toolTip(0).contains("50 dpi") && small->toolTip(0).contains("below 150 dpi"),
             qPrintable(small->toolTip(0)));
    QCOMPARE(small->toolTip(7), small->toolTip(0));
    // Failures say why in plain words.
    const std::pair<int, const char*> reasons[] = {
        {0, "Could not be opened: not a regular file (a folder, a device or a pipe)"},
        {3, "Could not be opened: the file is not a JPEG picture"}};
    for (const auto& [row, reason] : reasons) {
      const QString tip = List()->topLevelItem(row)->toolTip(0);
      QVERIFY2(tip.startsWith(reason), qPrintable(tip));
      QVERIFY(List()->topLevelItem(row)->icon(0).isNull());
    }

    // A larger print size makes the same picture too small.
    Item("Sizex10")->trigger();
    ExpectReDo(true);
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QVERIFY(!List()->topLevelItem(1)->icon(0).isNull());
    QVERIFY(List()->topLevelItem(1)->toolTip(0).contains("120 dpi"));
  }

  void reDoUsesCurrentSettings() {
    const fs::path input = Make("in/green.png");
    WritePngFile(input, 400, 400, kGreen);
    const fs::path output = Make("out/green-out.jpg");
    ResizeImage(input, output);
    QCOMPARE(Cells(List(), 0),
             Row({"green.png", "400", "400", "1.000", "400", "600", "1.500", ""}));
    QVERIFY(Distance(ReadBack(output).Pixel(200, 10), kWhite) <= 2);

    // A new fixed colour and print size.
    dialogs_.colorAnswers.push_back(kRed);
    QTest::mouseClick(Control<QPushButton>("SetBorderColorPushButton"), Qt::LeftButton);
    QCOMPARE(English(dialogs_.colorRequests.at(0).prompt), std::string("Select border color"));
    QCOMPARE(dialogs_.colorRequests.at(0).initial, kWhite);
    QCOMPARE(Control<QWidget>("BorderColorCanvas")->grab().toImage().pixelColor(5, 5),
             QColor(Qt::red));
    Item("Sizex7")->trigger();
    ExpectReDo(true);
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(Cells(List(), 0),
             Row({"green.png", "400", "400", "1.000", "400", "560", "1.400", ""}));
    Picture again = ReadBack(output);
    QCOMPARE(again.height, 560u);
    QVERIFY(Distance(again.Pixel(200, 10), kRed) <= 2);
    QCOMPARE(Canvas()->picture().size(), QSize(400, 560));

    // The automatic colour with a typed threshold: the edge is all green.
    Control<QCheckBox>("automaticBorderColorCheckBox")->setChecked(true);
    QTest::keyClicks(Control<QLineEdit>("automaticBorderColorthresholdTextField"), "");
    Control<QLineEdit>("automaticBorderColorthresholdTextField")->setText("60");
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(Cells(List(), 0)[7], QString("100 %"));
    QCOMPARE(window_->settings().autoBorderColorThresholdPercent, 60.0);
    QVERIFY(Distance(ReadBack(output).Pixel(200, 10), kGreen) <= 2);
    // The swatch keeps the fixed colour.
    QCOMPARE(window_->settings().borderColor, kRed);
    QCOMPARE(window_->session().files(), std::vector<fs::path>{output});
    // Re-Do asks nothing.
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    QVERIFY(dialogs_.saveRequests.size() == 1 && dialogs_.openRequests.size() == 1);
  }

  void folderJob() {
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WriteJpegFile(source / "a.jpg", 300, 200);
    WritePngFile(source / "b.png", 200, 200, kGreen);
    std::ofstream(source / "notes.txt") << "hello";
    fs::create_directories(source / "sub");
    WriteJpegFile(source / ".hidden.jpg", 100, 100);
    // Entries that are no files must neither block nor vanish.
    QCOMPARE(mkfifo((source / "pipe.jpg").c_str(), 0600), 0);
    fs::create_symlink(source / "gone.jpg", source / "link.jpg");
    ResizeFolder(source, destination);

    QCOMPARE(dialogs_.folderRequests.size(), std::size_t{2});
    QCOMPARE(English(dialogs_.folderRequests[0].title),
             std::string("Select directory with source images to resize"));
    QCOMPARE(English(dialogs_.folderRequests[0].prompt), English(dialogs_.folderRequests[0].title));
    QCOMPARE(English(dialogs_.folderRequests[1].title),
             std::string("Select destination directory for resized images"));
    QCOMPARE(English(dialogs_.folderRequests[1].actionCaption), std::string("Select"));
    // A text and a sub-folder are no pictures: they have no rows, and the
    // line below the list counts them.
    QCOMPARE(List()->topLevelItemCount(), 4);
    QCOMPARE(Cells(List(), 0), Row({"a.jpg", "300", "200", "1.500", "300", "200", "1.500", ""}));
    QCOMPARE(Cells(List(), 1), Row({"b.png", "200", "200", "1.000", "200", "300", "1.500", ""}));
    QCOMPARE(Cells(List(), 2), Row({"link.jpg", "Failed", "to open"}));
    QCOMPARE(Cells(List(), 3), Row({"pipe.jpg", "Failed", "to open"}));
    QCOMPARE(window_->session().files(),
             (std::vector<fs::path>{destination / "a.jpg", destination / "b.jpg", {}, {}}));
    QCOMPARE(ReadBack(destination / "b.jpg").height, 300u);
    QCOMPARE(jobs_.totals.front(), std::size_t{4});
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});
    QCOMPARE(Canvas()->picture().size(), QSize(300, 200));
    QCOMPARE(Summary(), QString("2 written, 2 failed, 2 skipped"));
    QCOMPARE(window_->session().lastJob(), std::optional<LastJob>(FolderJob{source, destination}));

    // Re-Do lists the folder again.
    WriteJpegFile(source / "c.jpg", 200, 300);
    for (const char* name : {"notes.txt", "pipe.jpg", "link.jpg"}) fs::remove(source / name);
    ExpectReDo(true);
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QStringList names;
    for (int r = 0; r < List()->topLevelItemCount(); ++r) names << Cells(List(), r)[0];
    QCOMPARE(names, QStringList({"a.jpg", "b.png", "c.jpg"}));
    QCOMPARE(Cells(List(), 2), Row({"c.jpg", "200", "300", "1.500", "200", "300", "1.500", ""}));
    QCOMPARE(window_->session().files().size(), std::size_t{3});
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});

    // Cancelling the dialogs of a new folder job forgets the folders.
    dialogs_.folderAnswers.push_back(std::nullopt);
    Item("FileProcessDirectory")->trigger();
    ExpectReDo(false);
  }

  // Pictures whose names differ only in their ending each keep a file of
  // their own, and the row says which.
  void folderJobSameBaseNames() {
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WriteJpegFile(source / "a.jpg", 300, 200);
    WritePngFile(source / "a.png", 200, 200, kGreen);
    ResizeFolder(source, destination);
    QCOMPARE(List()->topLevelItemCount(), 2);
    QCOMPARE(window_->session().files(),
             (std::vector<fs::path>{destination / "a.jpg", destination / "a-2.jpg"}));
    QCOMPARE(ReadBack(destination / "a.jpg").width, 300u);
    QCOMPARE(ReadBack(destination / "a-2.jpg").height, 300u);
    QVERIFY(List()->topLevelItem(1)->toolTip(0).startsWith(
        QString::fromStdString("Written to " + (destination / "a-2.jpg").string())));
  }

  // The picture being resized is never replaced by its result.
  void outputThatIsTheInput() {
    const fs::path input = Make("in/self.jpg");
    WriteJpegFile(input, 300, 100);
    auto bytes = [](const fs::path& path) {
      std::ifstream in(path, std::ios::binary);
      return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<char> before = bytes(input);
    fs::create_hard_link(input, Make("in/hard.jpg"));
    for (const fs::path& output : {input, Make("in/hard.jpg")}) {
      dialogs_.openAnswers.push_back({input});
      dialogs_.saveAnswers.push_back(output);
      Item("FileProcessFile")->trigger();
      QCOMPARE(dialogs_.messages.size(), std::size_t{1});
      QCOMPARE(dialogs_.messages[0].first,
               std::string("The resized picture would replace the original."));
      dialogs_.messages.clear();
      QCOMPARE(List()->topLevelItemCount(), 0);
      QVERIFY(dialogs_.questions.empty());
      ExpectReDo(false);
      QVERIFY(bytes(input) == before);
    }
  }

  // What the window can ask for that would once replace an original, or
  // something that is no file of ours: the original keeps its bytes, and
  // the message or the row says why.
  void originalsStayWhole_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("message");  // empty: a row says it instead
    // dst/a.jpg is another name of src/b.jpg, which the folder job reads.
    QTest::newRow("hard link in the destination") << "hardlink"
                                                  << "A resized picture would replace an original.";
    QTest::newRow("FIFO as the output") << "fifo"
                                        << "";
  }

  void originalsStayWhole() {
    QFETCH(QString, scene);
    QFETCH(QString, message);
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WriteJpegFile(source / "a.png.jpg", 90, 60);
    WriteJpegFile(source / "b.jpg", 60, 90);
    auto bytes = [](const fs::path& path) {
      std::ifstream in(path, std::ios::binary);
      return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<char> original = bytes(source / "b.jpg");
    if (scene == "hardlink") {
      fs::rename(source / "a.png.jpg", source / "a.png");
      fs::create_hard_link(source / "b.jpg", destination / "a.jpg");
      ResizeFolder(source, destination);
      QVERIFY(!fs::exists(destination / "b.jpg"));
    } else {
      QCOMPARE(mkfifo((destination / "out.jpg").c_str(), 0644), 0);
      ResizeImage(source / "b.jpg", destination / "out.jpg");
      QCOMPARE(Cells(List(), 0), Row({"b.jpg", "60", "90", "1.500", "Failed", "to write"}));
      QVERIFY(fs::is_fifo(destination / "out.jpg"));
    }
    if (message.isEmpty()) {
      QVERIFY(dialogs_.messages.empty());
    } else {
      QCOMPARE(dialogs_.messages.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(dialogs_.messages[0].first), message);
      QVERIFY(QString::fromStdString(dialogs_.messages[0].second).contains("b.jpg"));
      QCOMPARE(List()->topLevelItemCount(), 0);
    }
    QVERIFY(bytes(source / "b.jpg") == original);
    QVERIFY(dialogs_.questions.empty());
  }

  void folderCancel() {
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    for (char c = 'a'; c <= 'e'; ++c) WriteJpegFile(source / (std::string(1, c) + ".jpg"), 90, 60);
    window_->session().SetJobs(1);
    jobs_.cancelAfter = 2;
    dialogs_.folderAnswers = {source, destination};
    Item("FileProcessDirectory")->trigger();
    QCOMPARE(List()->topLevelItemCount(), 2);
    QCOMPARE(Cells(List(), 1)[0], QString("b.jpg"));
    QVERIFY(!fs::exists(destination / "c.jpg"));
    QVERIFY(dialogs_.questions.empty());  // no prompt after Cancel
    // A word at the end instead: what was done, and what was not.
    QCOMPARE(Summary(), QString("Cancelled: 2 written, 0 failed, 0 skipped, 3 not started"));
    QCOMPARE(Canvas()->picture().size(), QSize(90, 60));

    // Re-Do repeats the whole folder.
    jobs_.cancelAfter.reset();
    ExpectReDo(true);
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(List()->topLevelItemCount(), 5);
    QVERIFY(fs::exists(destination / "e.jpg"));
    QVERIFY(dialogs_.questions.empty());
  }

  // The preview shows the result of the row selected, by a click or the
  // arrow keys; after a job, the first picture written. A failed row shows
  // no picture, and why.
  void previewFollowsTheRows() {
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WriteJpegFile(source / "a.jpg", 300, 200);
    std::ofstream(source / "b.jpg") << "not a picture";
    WriteJpegFile(source / "c.jpg", 200, 100);
    ResizeFolder(source, destination);
    QCOMPARE(Canvas()->picture().size(), QSize(300, 200));
    QCOMPARE(List()->currentItem(), List()->topLevelItem(0));
    QCOMPARE(Summary(), QString("2 written, 1 failed, 0 skipped"));

    ClickRow(2);
    QCOMPARE(Canvas()->picture().size(), QSize(200, 133));
    ClickRow(1);
    QVERIFY(Canvas()->picture().isNull());
    QCOMPARE(Canvas()->note(), List()->topLevelItem(1)->toolTip(0));
    QVERIFY(Canvas()->note().startsWith("Could not be opened"));
    QTest::keyClick(List(), Qt::Key_Down);
    QCOMPARE(Canvas()->picture().size(), QSize(200, 133));
    QVERIFY(Canvas()->note().isEmpty());
    // The words are painted where the picture would be.
    ClickRow(1);
    const QImage blank = QImage(Canvas()->size(), QImage::Format_RGB32);
    QVERIFY(Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32) != blank);

    // Re-Do at another size shows the new result, not the old one.
    Item("Sizex7")->trigger();
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(Canvas()->picture().size(), QSize(300, 214));
    QCOMPARE(List()->currentItem(), List()->topLevelItem(0));

    // A job that wrote nothing shows its first row's reason.
    fs::remove(source / "a.jpg");
    fs::remove(source / "c.jpg");
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(List()->topLevelItemCount(), 1);
    QVERIFY(Canvas()->picture().isNull());
    QVERIFY(Canvas()->note().startsWith("Could not be opened"));
    QCOMPARE(Summary(), QString("0 written, 1 failed, 0 skipped"));
  }

  // A camera's folder: sidecars, system files and sub-folders get no row;
  // a raw file gets one that says what it is.
  void folderWithoutNoise() {
    const fs::path source = Folder("src");
    WriteJpegFile(source / "IMG_1.JPG", 300, 200);
    std::ofstream(source / "IMG_1.CR2") << "raw sensor data";
    std::ofstream(source / "IMG_1.xmp") << "<x:xmpmeta/>";
    std::ofstream(source / "Thumbs.db") << "thumbnails";
    std::ofstream(source / "desktop.ini") << "[.ShellClassInfo]";
    std::ofstream(source / ".DS_Store") << "finder";
    fs::create_directories(source / "100CANON");
    ResizeFolder(source, Folder("dst"));
    QStringList names;
    for (int r = 0; r < List()->topLevelItemCount(); ++r) names << Cells(List(), r)[0];
    QCOMPARE(names, QStringList({"IMG_1.CR2", "IMG_1.JPG"}));
    QCOMPARE(Cells(List(), 0), Row({"IMG_1.CR2", "Failed", "to open"}));
    QCOMPARE(List()->topLevelItem(0)->toolTip(0),
             QString("Could not be opened: a camera raw file; this program reads JPEG, PNG, GIF, "
                     "HEIF, AVIF, WebP and TIFF"));
    QCOMPARE(Summary(), QString("1 written, 1 failed, 4 skipped"));
    QCOMPARE(Canvas()->picture().size(), QSize(300, 200));
    QCOMPARE(List()->currentItem(), List()->topLevelItem(1));
  }

  // "Include Sub-folders" takes a folder's whole tree, mirrored below the
  // destination; Re-Do repeats it so, and the choice is kept across starts.
  void includeSubfolders() {
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WriteJpegFile(source / "a.jpg", 300, 200);
    WriteJpegFile(Make("src/trip/b.jpg"), 200, 100);
    QVERIFY(!Item("FileIncludeSubfolders")->isChecked());
    Item("FileIncludeSubfolders")->trigger();
    QVERIFY(Item("FileIncludeSubfolders")->isChecked());
    QVERIFY(window_->session().choices().includeSubfolders);
    ResizeFolder(source, destination);
    QStringList names;
    for (int r = 0; r < List()->topLevelItemCount(); ++r) names << Cells(List(), r)[0];
    QCOMPARE(names, QStringList({"a.jpg", "trip/b.jpg"}));
    QCOMPARE(ReadBack(destination / "trip/b.jpg").width, 200u);
    QCOMPARE(window_->session().lastJob(),
             std::optional<LastJob>(FolderJob{source, destination, true}));

    // Re-Do repeats the job as it was started, whatever the item says now.
    Item("FileIncludeSubfolders")->trigger();
    QVERIFY(!Item("FileIncludeSubfolders")->isChecked());
    fs::remove(destination / "trip/b.jpg");
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(List()->topLevelItemCount(), 2);
    QVERIFY(fs::exists(destination / "trip/b.jpg"));

    // Unchecked, a new job leaves the sub-folder out, without a row.
    ResizeFolder(source, Folder("flat"));
    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(Summary(), QString("1 written, 0 failed, 1 skipped"));

    // The choice comes back with the next start.
    Item("FileIncludeSubfolders")->trigger();
    Restart();
    QVERIFY(Item("FileIncludeSubfolders")->isChecked());
    QVERIFY(window_->session().choices().includeSubfolders);
  }

  // Several pictures picked in the open dialog are one job, into a folder.
  void severalPicturesPicked() {
    const fs::path a = Make("in/a.jpg");
    const fs::path b = Make("in/b.png");
    WriteJpegFile(a, 300, 200);
    WritePngFile(b, 200, 200, kGreen);
    const fs::path destination = Folder("out");
    dialogs_.openAnswers.push_back({a, b});
    dialogs_.folderAnswers.push_back(destination);
    dialogs_.askAnswers.push_back(false);
    Item("FileProcessFile")->trigger();
    QVERIFY(dialogs_.saveRequests.empty());
    QCOMPARE(dialogs_.folderRequests.size(), std::size_t{1});
    QCOMPARE(List()->topLevelItemCount(), 2);
    QCOMPARE(window_->session().files(),
             (std::vector<fs::path>{destination / "a.jpg", destination / "b.jpg"}));
    QCOMPARE(window_->session().lastJob(), std::optional<LastJob>(ListJob{{a, b}, destination}));
    QCOMPARE(Summary(), QString("2 written, 0 failed, 0 skipped"));
  }

  // The save dialog offers the picture's own name as a JPEG, in the folder
  // chosen last.
  void saveDialogSuggestsTheName() {
    const fs::path first = Make("in/Beach.png");
    const fs::path second = Make("in/Sunset.JPEG");
    WritePngFile(first, 300, 200, kGreen);
    WriteJpegFile(second, 300, 200);
    ResizeImage(first, Folder("prints") / "Beach.jpg");
    ResizeImage(second, root_ / "prints/Sunset.jpg");
    QCOMPARE(dialogs_.saveRequests.size(), std::size_t{2});
    QCOMPARE(dialogs_.saveRequests[0].suggestedName, std::string("Beach.jpg"));
    QCOMPARE(dialogs_.saveRequests[0].initialFolder, folders_.desktop);
    QCOMPARE(dialogs_.saveRequests[1].suggestedName, std::string("Sunset.jpg"));
    QCOMPARE(dialogs_.saveRequests[1].initialFolder, root_ / "prints");
    QVERIFY(fs::exists(root_ / "prints/Beach.jpg") && fs::exists(root_ / "prints/Sunset.jpg"));
  }

  void folderJobKeepsItsSettings() {
    // The window stays open to the user while a folder job runs: a size
    // chosen meanwhile is for the next job, not for the rest of this one.
    const fs::path source = Folder("src");
    for (const char* name : {"a.jpg", "b.jpg"}) WriteJpegFile(source / name, 300, 100);
    window_->session().SetJobs(1);
    jobs_.onReport = [this](std::size_t done) {
      if (done == 1) Item("Sizex10")->trigger();
    };
    ResizeFolder(source, Folder("dst"));
    QCOMPARE(List()->topLevelItemCount(), 2);
    QCOMPARE(Cells(List(), 0)[6], Shown("1.500"));
    QCOMPARE(Cells(List(), 1)[6], Shown("1.500"));
    QCOMPARE(window_->settings().imageRatio, 1.25);
  }

  void folderIntoItself() {
    const fs::path source = Folder("src");
    WriteJpegFile(source / "a.jpg", 90, 60);
    const auto before = ReadBack(source / "a.jpg");
    dialogs_.folderAnswers = {source, source / "."};
    Item("FileProcessDirectory")->trigger();
    QCOMPARE(dialogs_.messages.size(), std::size_t{1});
    QCOMPARE(dialogs_.messages[0].first,
             std::string("The destination folder is the source folder."));
    QCOMPARE(List()->topLevelItemCount(), 0);
    QCOMPARE(ReadBack(source / "a.jpg").width, before.width);
    QCOMPARE(ReadBack(source / "a.jpg").height, 60u);
    QVERIFY(dialogs_.questions.empty());
    ExpectReDo(false);
  }

  void availability() {
    QMenu* edit = Menu("EditMenu");
    QVERIFY(!Item("EditCopyResizedImage")->isEnabled());
    QVERIFY(!Item("EditNewImageFromClipboard")->isEnabled());
    clipboard_.picture = Picture(4, 4);
    emit edit->aboutToShow();
    QVERIFY(Item("EditNewImageFromClipboard")->isEnabled());
    clipboard_.picture.reset();
    emit edit->aboutToShow();
    QVERIFY(!Item("EditNewImageFromClipboard")->isEnabled());

    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 90, 60);
    ResizeImage(input, Make("out/a.jpg"));
    emit edit->aboutToShow();
    QVERIFY(Item("EditCopyResizedImage")->isEnabled());
    // The copy is the picture as read back from its file.
    Item("EditCopyResizedImage")->trigger();
    QVERIFY(clipboard_.picture.has_value());
    QCOMPARE(clipboard_.picture->width, 90u);
    QCOMPARE(clipboard_.picture->height, 60u);
    QCOMPARE(clipboard_.picture->Pixel(45, 30), ReadBack(root_ / "out/a.jpg").Pixel(45, 30));
    // Every command of the main window is offered while it is in front.
    for (const char* name : {"FileProcessFile", "FileProcessDirectory", "AppleAboutVelmora",
                             "Sizex5", "SizeCustom", "HelpShowHelp"})
      QVERIFY2(Item(name)->isEnabled(), name);
  }

  void clipboardJob() {
    // Nothing on the clipboard: the command does nothing at all.
    window_->session().NewImageFromClipboard();
    QVERIFY(dialogs_.saveRequests.empty());
    QVERIFY(!fs::exists(folders_.temporary / "temp.jpg"));

    clipboard_.picture = Framed(300, 200, 0x204080, 0xC0C0C0);
    dialogs_.saveAnswers.push_back(root_ / "clip.jpg");
    dialogs_.askAnswers.push_back(false);
    emit Menu("EditMenu")->aboutToShow();
    Item("EditNewImageFromClipboard")->trigger();
    QCOMPARE(dialogs_.saveRequests.size(), std::size_t{1});
    const platform::SaveFileRequest& save = dialogs_.saveRequests[0];
    QCOMPARE(English(save.title), std::string("Save resized image as"));
    QCOMPARE(English(save.prompt), std::string());
    QCOMPARE(save.suggestedName, std::string("Untitled.jpg"));
    QCOMPARE(save.initialFolder, folders_.desktop);
    QCOMPARE(Cells(List(), 0), Row({"temp.jpg", "300", "200", "1.500", "300", "200", "1.500", ""}));
    // The clipboard picture went through a JPEG file of its own first.
    const fs::path temp = folders_.temporary / "temp.jpg";
    QCOMPARE(window_->session().lastJob(),
             std::optional<LastJob>(SingleJob{temp, root_ / "clip.jpg"}));
    QCOMPARE(ReadBack(temp).width, 300u);
    QVERIFY(Distance(ReadBack(root_ / "clip.jpg").Pixel(150, 100), 0xC0C0C0) <= 4);
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});

    // Copy gives back the output as read from its file.
    emit Menu("EditMenu")->aboutToShow();
    Item("EditCopyResizedImage")->trigger();
    QCOMPARE(clipboard_.picture->Pixel(150, 100), ReadBack(root_ / "clip.jpg").Pixel(150, 100));

    // Re-Do repeats the job from the temporary file, whatever the
    // clipboard holds by then, and asks nothing.
    clipboard_.picture = Framed(40, 40, 0xFF0000, 0x00FF00);
    Item("Sizex7")->trigger();
    ExpectReDo(true);
    QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(Cells(List(), 0).mid(0, 4), Row({"temp.jpg", "300", "200", "1.500"}).mid(0, 4));
    QCOMPARE(Cells(List(), 0)[6], Shown("1.400"));
    QCOMPARE(ReadBack(root_ / "clip.jpg").height, 214u);
    QCOMPARE(dialogs_.questions.size(), std::size_t{1});

    // A cancelled save dialog leaves the new temporary file and the last
    // job as they are.
    dialogs_.saveAnswers.push_back(std::nullopt);
    emit Menu("EditMenu")->aboutToShow();
    Item("EditNewImageFromClipboard")->trigger();
    QCOMPARE(ReadBack(temp).width, 40u);
    QCOMPARE(window_->session().lastJob(),
             std::optional<LastJob>(SingleJob{temp, root_ / "clip.jpg"}));
    ExpectReDo(true);
    QCOMPARE(List()->topLevelItemCount(), 1);
  }

  void doubleClick() {
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WriteJpegFile(source / "a.jpg", 300, 200);
    std::ofstream(source / "b.jpg") << "text";
    WriteJpegFile(source / "c.jpg", 200, 100);
    ResizeFolder(source, destination);

    DoubleClickRow(2);
    QCOMPARE(Canvas()->picture().size(), QSize(200, 133));
    DoubleClickRow(1);  // failed row: no picture, and why
    QVERIFY(Canvas()->picture().isNull());
    QVERIFY2(Canvas()->note().startsWith("Could not be opened"), qPrintable(Canvas()->note()));
    DoubleClickRow(0);
    QCOMPARE(Canvas()->picture().size(), QSize(300, 200));
    QVERIFY(Canvas()->note().isEmpty());
    fs::remove(destination / "c.jpg");
    DoubleClickRow(2);  // its output is gone: the preview clears, and says so
    QVERIFY(Canvas()->picture().isNull());
    QVERIFY(Canvas()->note().contains("c.jpg"));
    emit Menu("EditMenu")->aboutToShow();
    QVERIFY(!Item("EditCopyResizedImage")->isEnabled());
  }

  // Everything the mouse does, the keyboard does too.
  void keyboard() {
    const fs::path source = Folder("src");
    WriteJpegFile(source / "a.jpg", 300, 200);
    WriteJpegFile(source / "b.jpg", 200, 100);
    ResizeFolder(source, Folder("dst"));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    // Enter on a row shows its result, as a double-click does.
    List()->setFocus();
    List()->setCurrentItem(List()->topLevelItem(1));
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(Canvas()->picture().size(), QSize(200, 133));
    QTest::keyClick(List(), Qt::Key_Up);
    QTest::keyClick(List(), Qt::Key_Enter);
    QCOMPARE(Canvas()->picture().size(), QSize(300, 200));

    // Tab moves from the list to the link, and Enter opens it.
    QTest::keyClick(List(), Qt::Key_Tab);
    auto* link = Control<QLabel>("Label5");
    QVERIFY(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(browser_.opened, std::vector<std::string>{PrintServiceLink()});
    QTest::keyClick(link, Qt::Key_Tab);
    QVERIFY(Control<QWidget>("TextFieldBorder")->hasFocus());
    QTest::keyClick(Control<QWidget>("TextFieldBorder"), Qt::Key_Tab);
    QVERIFY(Control<QWidget>("SetBorderColorPushButton")->hasFocus());

    // The Size and Help menus have mnemonics, as File and Edit do.
    for (QMenu* menu : menuBar_->menus())
      QVERIFY2(menu->title().contains('&'), qPrintable(menu->objectName()));

    // Every control has a name an assistive tool can read out.
    for (QWidget* w :
         window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      QVERIFY(a != nullptr);
      QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
  }

  // At any font size each caption has the room it needs: controls grow
  // from their designed place and push the ones to their right along.
  void captionsFit_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("newWindow");
    for (int points : {9, 10, 12, 14})
      QTest::newRow(qPrintable(QString("%1 pt").arg(points))) << points << false;
    // A window made at the larger font finds its size from its controls.
    QTest::newRow("14 pt, new window") << 14 << true;
  }

  void captionsFit() {
    QFETCH(int, points);
    QFETCH(bool, newWindow);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSize(points);
    QApplication::setFont(font);
    struct Restore {
      QFont font;
      ~Restore() { QApplication::setFont(font); }
    } restore{original};
    if (newWindow) Restart();
    QCoreApplication::sendPostedEvents();
    // Re-Do appears once there is a job to repeat, and finds its room then.
    ExpectReDo(false);
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 90, 60);
    ResizeImage(input, Make("out/a.jpg"));
    ExpectReDo(true);
    QCoreApplication::sendPostedEvents();

    const char* line[] = {"Label1",
                          "TextFieldBorder",
                          "Label2",
                          "SetBorderColorPushButton",
                          "BorderColorCanvas",
                          "automaticBorderColorCheckBox",
                          "Label3",
                          "automaticBorderColorthresholdTextField",
                          "Label4",
                          "ReDoPushButton"};
    QRect previous;
    for (const char* name : line) {
      QWidget* w = Control<QWidget>(name);
      const QRect r = w->geometry();
      QVERIFY2(
          r.width() >= w->sizeHint().width() ||
              !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)),
          qPrintable(QString("%1: %2 < %3").arg(name).arg(r.width()).arg(w->sizeHint().width())));
      // The order stays: to the right on the same line, or on a line below.
      QVERIFY2(!previous.isValid() || r.left() > previous.right() || r.top() > previous.bottom(),
               name);
      previous = r;
    }
    for (const char* name : {"Label6", "Label5", "PrintSizeLabel"}) {
      QWidget* w = Control<QWidget>(name);
      QVERIFY2(w->width() >= w->sizeHint().width(), name);
    }
    ExpectControlsInside();
    // So do the list's headings.
    QHeaderView* header = List()->header();
    for (int c = 1; c < 8; ++c)
      QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
               qPrintable(List()->headerItem()->text(c)));
    // The designed places stay the least: nothing moves left or shrinks.
    QVERIFY(Control<QWidget>("SetBorderColorPushButton")->x() >= 173);
    QVERIFY(Control<QWidget>("automaticBorderColorCheckBox")->width() >= 168);
    QVERIFY(Control<QWidget>("Label3")->x() >= 585);
  }

  // The first window fits the screen's free area, however large the
  // desktop's scale; the controls and the list stay on it.
  void firstWindowFitsTheScreen() {
    const QRect available = window_->screen()->availableGeometry();
    QVERIFY2(window_->width() <= available.width() && window_->height() <= available.height(),
             qPrintable(QString("%1x%2 on %3x%4")
                            .arg(window_->width())
                            .arg(window_->height())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY(available.contains(window_->geometry().topLeft()));
    // Re-Do, the last control on its line, appears once there is a job.
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 90, 60);
    ResizeImage(input, Make("out/a.jpg"));
    ExpectReDo(true);
    QCoreApplication::sendPostedEvents();
    ExpectControlsInside();
    // The list keeps its height; the preview gives up the room.
    QCOMPARE(List()->height(), 169);
    QVERIFY(Canvas()->height() > 0);
  }

  void headingsDoNotSort() {
    const fs::path source = Folder("src");
    const fs::path destination = Folder("dst");
    WriteJpegFile(source / "b.jpg", 300, 200);
    WriteJpegFile(source / "a.jpg", 100, 300);
    WriteJpegFile(source / "c.jpg", 200, 200);
    ResizeFolder(source, destination);
    auto order = [this] {
      QStringList names;
      for (int r = 0; r < List()->topLevelItemCount(); ++r)
        names << Cells(List(), r)[0] + Cells(List(), r)[1];
      return names;
    };
    const QStringList before = order();
    QHeaderView* header = List()->header();
    for (int c = 0; c < 8; ++c) {
      const QPoint at(header->sectionViewportPosition(c) + 5, header->height() / 2);
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
      QCOMPARE(order(), before);
      QVERIFY(!header->isSortIndicatorShown());
    }
    QVERIFY(!List()->isSortingEnabled());
  }

  void previewScale_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("drawn");
    QTest::newRow("reduced to half the width") << QSize(1796, 1640) << QSize(449, 410);
    QTest::newRow("enlarged to fill") << QSize(449, 205) << QSize(898, 410);
    QTest::newRow("tall") << QSize(100, 1000) << QSize(41, 410);
  }

  void previewScale() {
    QFETCH(QSize, picture);
    QFETCH(QSize, drawn);
    QCOMPARE(FittedSize(picture, QSize(898, 410)), drawn);
    // Painted top-left, the rest of the canvas clear.
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::red);
    Canvas()->SetPicture(image);
    const QImage shown = Canvas()->grab().toImage();
    QCOMPARE(shown.pixelColor(drawn.width() - 2, drawn.height() - 2), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
    if (drawn.width() < 898)
      QCOMPARE(shown.pixelColor(drawn.width() + 2, 5), Canvas()->palette().color(QPalette::Window));
  }

  void previewOfALargePhoto() {
    // Halving averages each 2 x 2 block; an odd last row or column is left out.
    QImage tiny(3, 3, QImage::Format_RGB888);
    tiny.fill(Qt::black);
    tiny.setPixelColor(0, 0, QColor(200, 100, 0));
    tiny.setPixelColor(1, 1, QColor(0, 100, 201));
    tiny.setPixelColor(2, 2, Qt::white);
    const QImage half = HalveImage(tiny);
    QCOMPARE(half.size(), QSize(1, 1));
    QCOMPARE(half.pixelColor(0, 0), QColor(50, 50, 50));

    // A 4000 x 2000 photo, red on the left and blue on the right, comes out
    // sharp-edged and true in colour at 820 x 410.
    QImage photo(4000, 2000, QImage::Format_RGB888);
    photo.fill(Qt::blue);
    for (int y = 0; y < 2000; ++y) std::fill_n(photo.scanLine(y), 2000 * 3, uchar(0));
    for (int y = 0; y < 2000; ++y)
      for (int x = 0; x < 2000; ++x) photo.scanLine(y)[3 * x] = 255;
    Canvas()->SetPicture(photo);
    const QImage shown = Canvas()->grab().toImage();
    QCOMPARE(Canvas()->PictureRect(), QRect(0, 0, 820, 410));
    QCOMPARE(shown.pixelColor(200, 200), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(620, 200), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(406, 200), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(414, 200), QColor(Qt::blue));
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
