// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "prefs/prefs_format.h"
#include "prefs/prefs_settings.h"
#include "tests/ui/window_fixture.h"
#include "ui/custom_size_window.h"
#include "ui/output_options_dialog.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Reads the whole file as bytes. A missing file gives an empty vector, because the stream fails to
// open and the iterator range is empty.
std::vector<std::byte> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses stop the line from being parsed as a function declaration.
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::byte> bytes(chars.size());
  std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return std::byte(c); });
  return bytes;
}

// Creates the parent folders first, so a path whose folder does not exist yet can still be
// written.
void WriteBytes(const fs::path& path, const std::vector<std::byte>& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream is destroyed at the end of the statement, so the file is complete and
  // closed before the caller goes on.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The four ways EnterSides ends the custom size dialog: a key sent to the second field, or a click
// on one of its two buttons.
enum class Finish { Return, ClickOk, Escape, ClickCancel };

// What keeps the settings from being saved.
enum class Blocker { FolderAtFilePath, FileAtFolderPath, FileAboveFolder, ReadOnlyFolder };

}  // namespace

// Registers the enums so they can be QTest data columns.
Q_DECLARE_METATYPE(Finish)
Q_DECLARE_METATYPE(Blocker)

// The settings kept between runs, and the custom size dialog.
class SettingsTest : public WindowFixture {
  Q_OBJECT

  QString CheckedSizes() {
    // Collects the object names of every checked Size-menu item. With exactly one checked the
    // result is a single name, such as "Sizex6". Two checked items would join with a comma and
    // match no expected value.
    QStringList checked;
    for (QAction* a : Menu("SizeMenu")->actions())
      if (a->isChecked()) checked << a->objectName();
    return checked.join(',');
  }
  // The frame's width as the settings keep it, then what the controls show.
  QString ControlTexts() {
    // The width comes from the settings and is formatted by QString::number, so it reads "0.25"
    // whatever the default locale. The other two parts come from the controls.
    return QString::number(window_->settings().borderWidth) + "|" +
           (Control<QCheckBox>("automaticBorderColorCheckBox")->isChecked() ? "on" : "off") + "|" +
           Control<QLineEdit>("automaticBorderColorthresholdTextField")->text();
  }
  static const PrintSizeInfo& SizeOf(const QString& item) {
    // A linear lookup by menu item name. A name with no standard size, such as SizeCustom or a
    // comma-joined list, ends the run through qFatal.
    for (const PrintSizeInfo& info : kPrintSizes)
      if (item == info.menuItemName) return info;
    qFatal("no standard size %s", qPrintable(item));
  }
  // The settings hold the print size whose item is checked.
  void ExpectSettingsOfCheckedSize() {
    // Only meaningful when a standard item is checked. The settings must then hold that size's
    // long side, short side and ratio exactly.
    const PrintSizeInfo& size = SizeOf(CheckedSizes());
    QCOMPARE(window_->settings().size1, double(size.longSide));
    QCOMPARE(window_->settings().size2, double(size.shortSide));
    QCOMPARE(window_->settings().imageRatio, size.ratio);
  }
  QColor Swatch() {
    // grab renders the swatch widget; the pixel at 10,10 lies inside its painted colour.
    return Control<QWidget>("BorderColorCanvas")->grab().toImage().pixelColor(10, 10);
  }

  CustomSizeWindow* OpenCustomSize() {
    // Returns the dialog the window now holds, or null if triggering the item opened none.
    Item("SizeCustom")->trigger();
    return window_->customSizeWindow();
  }
  static QLineEdit* Field(CustomSizeWindow* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(name);
  }
  // Types the two sides as a user would, replacing what the fields hold.
  void EnterSides(CustomSizeWindow* dialog, const QString& side1, const QString& side2,
                  Finish finish) {
    QLineEdit* first = Field(dialog, "TextField1");
    QLineEdit* second = Field(dialog, "TextField2");
    for (auto [field, text] : {std::pair{first, side1}, std::pair{second, side2}}) {
      // Selecting all and deleting with Backspace clears the field as keystrokes do. The text is
      // then typed key by key, so any validator sees each character.
      field->selectAll();
      QTest::keyClick(field, Qt::Key_Backspace);
      QTest::keyClicks(field, text);
    }
    switch (finish) {
      // Return and Escape go to the second field, where focus is after typing.
      case Finish::Return: QTest::keyClick(second, Qt::Key_Return); break;
      case Finish::Escape: QTest::keyClick(second, Qt::Key_Escape); break;
      case Finish::ClickOk:
        // PushButton1 is OK and PushButton2 is Cancel, as customSizeDialog checks by their
        // captions.
        QTest::mouseClick(dialog->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
        break;
      case Finish::ClickCancel:
        QTest::mouseClick(dialog->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        break;
    }
  }

  // Makes every caption in `dialog` 40 % longer, as many translations are.
  static void LengthenCaptions(QWidget* dialog) {
    // Appends the first ceil(2n/5) characters: (n * 2 + 4) / 5. For example, "Cancel" has 6
    // characters, so (12 + 4) / 5 = 3 and it becomes "CancelCan".
    auto longer = [](const QString& text) { return text + text.left((text.size() * 2 + 4) / 5); };
    // Empty labels are skipped, so pictures or spacers stay empty. An empty button text also stays
    // empty, since left of nothing adds nothing.
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (!label->text().isEmpty()) label->setText(longer(label->text()));
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
      button->setText(longer(button->text()));
    for (QComboBox* box : dialog->findChildren<QComboBox*>())
      for (int i = 0; i < box->count(); ++i) box->setItemText(i, longer(box->itemText(i)));
  }

  // Every visible control in `dialog` lies inside it, has the room its
  // caption needs, and overlaps no other.
  static void ExpectDialogFits(QWidget* dialog) {
    // Posted events carry layout requests. Processing them, and activating the layout, lets the
    // geometry reflect the new captions or font before anything is measured.
    QCoreApplication::sendPostedEvents();
    if (dialog->layout() != nullptr) dialog->layout()->activate();
    std::vector<std::pair<QWidget*, QRect>> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
      // Widgets whose parent is a combo box are its own internal parts, not controls of the
      // dialog, so they are left out.
      if (!control || !w->isVisible() || qobject_cast<QComboBox*>(w->parentWidget())) continue;
      controls.emplace_back(w, QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()));
    }
    // A floor on the count keeps the checks below from passing vacuously when too few controls are
    // visible.
    QVERIFY(controls.size() >= 6);
    for (const auto& [w, r] : controls) {
      const QString name = w->objectName();
      QVERIFY2(dialog->rect().contains(r), qPrintable(name + " is outside the dialog"));
      const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QComboBox*>(w);
      // Line edits are exempt from the width check, since their size hint does not depend on a
      // caption.
      if (captioned)
        QVERIFY2(
            r.width() >= w->sizeHint().width(),
            qPrintable(QString("%1: %2 < %3").arg(name).arg(r.width()).arg(w->sizeHint().width())));
      // Every pair is compared in both directions, so one overlap is reported from each side.
      for (const auto& [other, place] : controls)
        if (other != w)
          QVERIFY2(!r.intersects(place),
                   qPrintable(QString("%1 overlaps %2").arg(name, other->objectName())));
    }
  }

 private slots:
  // Runs once, before any test function of this class.
  void initTestCase() { ExpectTheEnvironmentsLocale(); }
  void init() { SetUp(); }
  void cleanup() {
    // Several functions change the default locale. It is put back before TearDown so later
    // functions start from the system locale.
    QLocale::setDefault(QLocale::system());
    TearDown();
  }

  // The dialogs grow with their words: at a large font, and with every
  // caption as long as a German or French one.
  void dialogsFitTheirCaptions_data() {
    // Two dialogs times three rows make six rows. A points value of 0 keeps the application's own
    // font size.
    QTest::addColumn<bool>("customSize");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("longer");
    for (bool customSize : {true, false}) {
      const char* dialog = customSize ? "custom size" : "quality and file size";
      QTest::newRow(qPrintable(QString("%1, 14 pt").arg(dialog))) << customSize << 14 << false;
      QTest::newRow(qPrintable(QString("%1, longer captions").arg(dialog)))
          << customSize << 0 << true;
      QTest::newRow(qPrintable(QString("%1, 14 pt and longer captions").arg(dialog)))
          << customSize << 14 << true;
    }
  }

  void dialogsFitTheirCaptions() {
    QFETCH(bool, customSize);
    QFETCH(int, points);
    QFETCH(bool, longer);
    const QFont original = QApplication::font();
    // The destructor restores the original font even when a QVERIFY returns early from the
    // function.
    struct Restore {
      QFont font;
      ~Restore() { QApplication::setFont(font); }
    } restore{original};
    if (points != 0) {
      QFont font = original;
      font.setPointSize(points);
      QApplication::setFont(font);
    }
    QDialog* dialog = nullptr;
    if (customSize) {
      dialog = OpenCustomSize();
    } else {
      Item("SizeOutputOptions")->trigger();
      dialog = window_->outputOptionsDialog();
    }
    QVERIFY(dialog != nullptr);
    // The dialog must be shown and laid out before the geometry is real enough to check.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (longer) LengthenCaptions(dialog);
    ExpectDialogFits(dialog);
    // Still so once the user has been told what is wrong.
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) field->clear();
    QTest::keyClick(dialog->findChildren<QLineEdit*>().front(), Qt::Key_Return);
    ExpectDialogFits(dialog);
    dialog->close();
  }

  void firstStart() {
    QVERIFY(!fs::exists(PrefsFile()));
    // Values are shown as "width|auto colour|threshold", as ControlTexts builds them.
    QCOMPARE(ControlTexts(), QString("0|off|100"));
    QCOMPARE(Swatch(), QColor(Qt::white));
    QCOMPARE(CheckedSizes(), QString("Sizex6"));
    QCOMPARE(application_->lastUpdateCheckVersion(), 0);
    // Closing stores what the window shows, the folder being made for it.
    QVERIFY(window_->close());
    // Compared with settingsComeBack, the fields are: automatic colour, threshold, colour, frame
    // width, skipped version, then the long and short sides of the checked size, here 4x6.
    QCOMPARE(FileBytes(PrefsFile()),
             EncodePrefs({false, 100, MakeColor(255, 255, 255), 0, 0, 6, 4}));
  }

  void settingsComeBack() {
    Item("Sizex10")->trigger();
    // The frame field carries the width.
    Control<QLineEdit>("TextFieldBorder")->setText(Shown("0.25"));
    Control<QCheckBox>("automaticBorderColorCheckBox")->setChecked(true);
    Control<QLineEdit>("automaticBorderColorthresholdTextField")->setText("35");
    // The colour answer is queued before the click, so the colour request the button makes gets
    // it.
    dialogs_.colorAnswers.push_back(MakeColor(10, 20, 30));
    QTest::mouseClick(Control<QPushButton>("SetBorderColorPushButton"), Qt::LeftButton);
    application_->SetLastUpdateCheckVersion(124);

    // Restart stores the settings on closing, and the new window reads them.
    Restart();
    QCOMPARE(FileBytes(PrefsFile()),
             EncodePrefs({true, 35, MakeColor(10, 20, 30), 0.25, 124, 10, 8}));
    QCOMPARE(ControlTexts(), QString("0.25|on|35"));
    QCOMPARE(Control<QLineEdit>("TextFieldBorder")->text(), Shown("0.25"));
    QCOMPARE(Swatch(), QColor(10, 20, 30));
    QCOMPARE(window_->settings().borderColor, MakeColor(10, 20, 30));
    QCOMPARE(CheckedSizes(), QString("Sizex10"));
    // 10 / 8 = 1.25.
    QCOMPARE(window_->settings().imageRatio, 1.25);
    QCOMPARE(application_->lastUpdateCheckVersion(), 124);
    // While a standard size is in force, no custom sides are kept.
    QCOMPARE(window_->settings().customX, 9.0);
    QCOMPARE(window_->settings().customY, 5.0);
  }

  void quitStoresSettings() {
    Item("Sizex7")->trigger();
    Item("FileQuit")->trigger();
    // Quitting may hide the window only after the event loop runs, so QTRY polls until it is
    // hidden.
    QTRY_VERIFY(!window_->isVisible());
    // Quitting stores the settings just as closing does: size1 is the long side of 5x7.
    QCOMPARE(DecodePrefs(FileBytes(PrefsFile())).size1, 7.0);
  }

  void storedSizes_data() {
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("ratio");
    // A custom size comes back as entered, with its exact sides.
    QTest::newRow("custom 4 x 9") << "4"
                                  << "9"
                                  << "Custom 9 x 4..." << 2.25;
    // 8 x 10 is a standard size, but sides entered in the custom dialog keep the custom item
    // checked.
    QTest::newRow("custom 10 x 8 stays custom") << "10"
                                                << "8"
                                                << "Custom 10 x 8..." << 1.25;
    QTest::newRow("custom 4.5 x 7 keeps its half inch") << "4.5"
                                                        << "7"
                                                        << "Custom 7 x 4.5..." << 7 / 4.5;
    QTest::newRow("custom 8.5 x 11") << "8.5"
                                     << "11"
                                     << "Custom 11 x 8.5..." << 11 / 8.5;
  }

  void storedSizes() {
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    QFETCH(QString, caption);
    QFETCH(double, ratio);
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    EnterSides(dialog, side1, side2, Finish::Return);
    // Return accepted the sides, so the custom item took the check mark before the restart.
    QVERIFY(Item("SizeCustom")->isChecked());
    Restart();
    QCOMPARE(CheckedSizes(), QString("SizeCustom"));
    QCOMPARE(Caption("SizeCustom"), Shown(caption));
    QCOMPARE(window_->settings().imageRatio, ratio);
    // size1 keeps the first side as entered, even when it is the shorter one.
    QCOMPARE(window_->settings().size1, side1.toDouble());
    QCOMPARE(window_->settings().size2, side2.toDouble());
    // A standard size chosen afterwards is what the next start brings.
    Item("Sizex7")->trigger();
    Restart();
    QCOMPARE(CheckedSizes(), QString("Sizex7"));
    QCOMPARE(Caption("SizeCustom"), QString("Custom..."));
    // 7 / 5 = 1.4. After a restart with 5x7 in force, the custom item's caption is back to
    // "Custom...".
    QCOMPARE(window_->settings().imageRatio, 1.4);
  }

  void thresholdThatIsNoNumber() {
    // Text put in the field around its validator is no percentage either:
    // the threshold in force stays, where it once became 0 and let any
    // edge colour win.
    Control<QLineEdit>("automaticBorderColorthresholdTextField")->setText("abc");
    Restart();
    // The stored threshold stays at the first-start 100 rather than becoming 0.
    QCOMPARE(DecodePrefs(FileBytes(PrefsFile())).autoBorderColorThresholdPercent, 100.0);
    QCOMPARE(Control<QLineEdit>("automaticBorderColorthresholdTextField")->text(), QString("100"));
  }

  void damagedFiles_data() {
    // The columns are: the file's content, ControlTexts, the swatch colour, the checked item, and
    // the skipped version.
    QTest::addColumn<QByteArray>("content");  // empty: a folder where the file belongs
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("skipped");
    std::vector<std::byte> example = EncodePrefs({true, 35, MakeColor(10, 20, 30), 0.25, 7, 10, 8});
    // Fills the first 4000 bytes, the reserved block, with 0xFF. Every value after it is still
    // expected to come back.
    std::fill(example.begin(), example.begin() + 4000, std::byte{0xFF});
    const QByteArray noisy(reinterpret_cast<const char*>(example.data()),
                           qsizetype(example.size()));
    QTest::newRow("reserved block not zero")
        << noisy << "0.25|on|35" << QColor(10, 20, 30) << "Sizex10" << 7;
    // Only the reserved block, all zeros: the flag reads false, threshold and width 0, the colour
    // black, and without sides the size falls back to 4x6.
    QTest::newRow("reserved block only: zeros and false")
        << QByteArray(4000, '\0') << "0|off|0" << QColor(Qt::black) << "Sizex6" << 0;
    // When the file is cut at 4021 bytes, the flag, threshold and colour still come back, while
    // the width falls to 0 and the size to 4x6.
    QTest::newRow("cut after the colour")
        << noisy.left(4021) << "0|on|35" << QColor(10, 20, 30) << "Sizex6" << 0;
    QTest::newRow("unreadable: first-start values")
        << QByteArray() << "0|off|100" << QColor(Qt::white) << "Sizex6" << 0;
    // Threshold 100.5 is above 100 and becomes 100. Width -2 and skipped version -7 become 0. The
    // 9 x 4 sides match no standard size and give 4x6. The flag and colour are kept.
    std::vector<std::byte> wild = EncodePrefs({true, 100.5, MakeColor(10, 20, 30), -2, -7, 9, 4});
    QTest::newRow("values out of range: each its first-start value")
        << QByteArray(reinterpret_cast<const char*>(wild.data()), qsizetype(wild.size()))
        << "0|on|100" << QColor(10, 20, 30) << "Sizex6" << 0;
    // No version word gives a skipped version this large: taken at its
    // word, it would silence every update offer for good.
    std::vector<std::byte> silencing =
        EncodePrefs({true, 35, MakeColor(10, 20, 30), 0.25, 1347300260, 10, 8});
    // Every other field is read as written; only the skipped version is dropped to 0.
    QTest::newRow("skipped version out of range: none skipped")
        << QByteArray(reinterpret_cast<const char*>(silencing.data()), qsizetype(silencing.size()))
        << "0.25|on|35" << QColor(10, 20, 30) << "Sizex10" << 0;
  }

  void damagedFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, controls);
    QFETCH(QColor, swatch);
    QFETCH(QString, checked);
    QFETCH(int, skipped);
    // The window is stopped first, so it cannot overwrite the planted file when it closes.
    Stop();
    fs::remove(PrefsFile());
    if (content.isEmpty()) {
      // An empty content stands for a folder placed at the file's path.
      fs::create_directories(PrefsFile());
    } else {
      std::vector<std::byte> bytes(std::size_t(content.size()));
      std::memcpy(bytes.data(), content.constData(), bytes.size());
      WriteBytes(PrefsFile(), bytes);
    }
    Start();
    QCOMPARE(ControlTexts(), controls);
    QCOMPARE(Swatch(), swatch);
    QCOMPARE(CheckedSizes(), checked);
    // Damaged data never leaves custom sides in force: the sides must be those of the checked
    // standard item.
    ExpectSettingsOfCheckedSize();
    QCOMPARE(application_->lastUpdateCheckVersion(), skipped);
    if (content.isEmpty()) return;  // a folder in the way stays, as the prefs tests show
    // What comes back is what is written back.
    Stop();
    const StoredPrefs written = DecodePrefs(FileBytes(PrefsFile()));
    QCOMPARE(QString::number(written.borderWidth) + "|" + (written.autoBorderColor ? "on" : "off") +
                 "|" + QString::number(written.autoBorderColorThresholdPercent),
             controls);
    // For example, with Sizex10 checked the stored size1 is 10.
    QCOMPARE(written.size1, SizeOf(checked).longSide);
  }

  void pipeAtThePrefsPath() {
    // Opening a pipe for reading waits for a writer. Should the start wait,
    // a watchdog opens the pipe after a while, which ends the wait and
    // fails the test instead of hanging it.
    Stop();
    fs::remove(PrefsFile());
    // 0600 gives the owner read and write.
    QCOMPARE(mkfifo(PrefsFile().c_str(), 0600), 0);
    std::mutex mutex;
    std::condition_variable started;
    bool done = false;
    std::atomic<bool> blocked{false};
    std::thread watchdog([&] {
      // done is shared with the main thread and only read or written under mutex.
      std::unique_lock lock(mutex);
      // The predicate covers spurious wakeups and a notify that comes before the wait. The
      // watchdog returns early when the start has finished within 10 seconds.
      if (started.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
      blocked = true;
      // A non-blocking open for writing succeeds only while a reader has the pipe open, which
      // frees a start blocked in open. With no reader it fails, so the descriptor is closed only
      // when valid.
      const int writer = open(PrefsFile().c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    });
    Start();
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    started.notify_all();
    // Joined before any check can return, so the thread never outlives the locals it captures by
    // reference.
    watchdog.join();
    QVERIFY2(!blocked, "the start waited on a pipe at the preferences path");
    QCOMPARE(ControlTexts(), QString("0|off|100"));
    QCOMPARE(Swatch(), QColor(Qt::white));
    QCOMPARE(CheckedSizes(), QString("Sizex6"));
    // Closing replaces the pipe with the settings.
    Item("Sizex7")->trigger();
    Stop();
    // symlink_status looks at the path itself, so only a regular file in the pipe's place passes.
    QVERIFY(fs::is_regular_file(fs::symlink_status(PrefsFile())));
    QCOMPARE(DecodePrefs(FileBytes(PrefsFile())).size1, 7.0);
  }

  void unsavedSettingsAreReported_data() {
    QTest::addColumn<Blocker>("blocker");
    // The culprit rows show that PrefsFile() is "Velmora Prefs" inside folders_.preferences, which
    // is root_/config.
    QTest::addColumn<QString>("culprit");  // under the test's folder
    QTest::addColumn<QString>("reason");   // the words that say why
    QTest::newRow("a folder at the file's path")
        << Blocker::FolderAtFilePath << "config/Velmora Prefs"
        << "is in the way";
    QTest::newRow("the preferences folder is a file") << Blocker::FileAtFolderPath << "config"
                                                      << "is a file, where a folder is needed";
    QTest::newRow("a folder above is a file") << Blocker::FileAboveFolder << "blocked"
                                              << "is a file, where a folder is needed";
    QTest::newRow("a read-only folder") << Blocker::ReadOnlyFolder << "config"
                                        << "does not allow changes";
  }

  void unsavedSettingsAreReported() {
    QFETCH(Blocker, blocker);
    QFETCH(QString, culprit);
    QFETCH(QString, reason);
    // A process running as root is not stopped by the folder's permission bits, so the row cannot
    // fail the save.
    if (blocker == Blocker::ReadOnlyFolder && geteuid() == 0)
      QSKIP("running as root, which may write into a read-only folder");
    const fs::path place = root_ / culprit.toStdString();
    switch (blocker) {
      case Blocker::FolderAtFilePath: fs::create_directories(PrefsFile()); break;
      case Blocker::FileAtFolderPath: std::ofstream(folders_.preferences) << "a file"; break;
      case Blocker::FileAboveFolder:
        std::ofstream(root_ / "blocked") << "a file";
        // Moves the preferences folder beneath the file "blocked", so creating the folder runs
        // into a file one level up.
        folders_.preferences = root_ / "blocked" / "config";
        break;
      case Blocker::ReadOnlyFolder:
        // A valid file is written first. The folder then allows reading and entering but no change
        // to its entries.
        WriteBytes(PrefsFile(), EncodePrefs(FirstStartPrefs()));
        fs::permissions(folders_.preferences, fs::perms::owner_read | fs::perms::owner_exec);
        break;
    }
    // The culprit's type is recorded to show afterwards that the failed save left it as it was.
    const fs::file_type before = fs::symlink_status(place).type();
    Item("Sizex7")->trigger();
    // The window closes all the same, and says once what was lost, where
    // and why.
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
    // Exactly one message, whose first part is the title and whose second is the explanation.
    QCOMPARE(dialogs_.messages.size(), std::size_t(1));
    QCOMPARE(dialogs_.messages[0].first, std::string("Your settings could not be saved."));
    const QString explanation = QString::fromStdString(dialogs_.messages[0].second);
    QVERIFY2(explanation.contains(QString::fromStdString(PrefsFile().string())),
             qPrintable(explanation));
    // The culprit's path appears in double quotes, so it can be told apart from the surrounding
    // words.
    QVERIFY2(explanation.contains("\"" + QString::fromStdString(place.string()) + "\""),
             qPrintable(explanation));
    QVERIFY2(explanation.contains(reason), qPrintable(explanation));
    // Closing again in the same run does not say it again.
    window_->show();
    QVERIFY(window_->close());
    QCOMPARE(dialogs_.messages.size(), std::size_t(1));
    // The failed save neither removed nor replaced what was in the way.
    QCOMPARE(fs::symlink_status(place).type(), before);
    if (blocker == Blocker::ReadOnlyFolder) {
      // Restoring the permissions lets TearDown remove the folder. The file still holds the
      // first-start prefs, so 5x7 never reached it.
      fs::permissions(folders_.preferences, fs::perms::owner_all);
      QCOMPARE(FileBytes(PrefsFile()), EncodePrefs(FirstStartPrefs()));
    }
  }

  void prefsBehindALink_data() {
    QTest::addColumn<bool>("absolute");
    QTest::newRow("relative link") << false;
    QTest::newRow("absolute link") << true;
  }

  void prefsBehindALink() {
    // Settings kept with the user's other dotfiles stay there: the link is
    // written through, not replaced.
    QFETCH(bool, absolute);
    Stop();
    fs::remove(PrefsFile());
    fs::create_directories(root_ / "dotfiles");
    // A relative link resolves from the link's folder, root_/config, so ../dotfiles/velmora
    // reaches root_/dotfiles/velmora.
    const fs::path link = absolute ? root_ / "dotfiles" / "velmora" : "../dotfiles/velmora";
    // The target does not exist yet, so the first save has to create it through the link.
    fs::create_symlink(link, PrefsFile());
    Start();
    Item("Sizex7")->trigger();
    Stop();
    QVERIFY(fs::is_symlink(fs::symlink_status(PrefsFile())));
    // The link's own text is unchanged, relative or absolute as it was made.
    QCOMPARE(fs::read_symlink(PrefsFile()), link);
    // The settings reach the link's target.
    QCOMPARE(DecodePrefs(FileBytes(root_ / "dotfiles" / "velmora")).size1, 7.0);
    QCOMPARE(dialogs_.messages.size(), std::size_t(0));
    Start();
    // The next start reads through the link.
    QCOMPARE(CheckedSizes(), QString("Sizex7"));
  }

  void customSizeDialog() {
    Item("Sizex7")->trigger();
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The size in force keeps its check mark while the dialog is open.
    QCOMPARE(CheckedSizes(), QString("Sizex7"));
    QCOMPARE(window_->settings().imageRatio, 1.4);
    QCOMPARE(dialog->windowTitle(), QString("Custom Size"));
    // The dialog blocks the whole application and offers no close, minimise or maximise button, so
    // it ends only through its own buttons and keys.
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
    // The dialog takes the size of its contents: every caption has its room,
    // and nothing overlaps.
    QVERIFY(dialog->layout() != nullptr);
    // Eight named widgets, each checked for placement, width and overlap against the other seven.
    const char* names[] = {"LabelUnit", "UnitComboBox", "Label1",      "TextField1",
                           "Label2",    "TextField2",   "PushButton1", "PushButton2"};
    for (const char* name : names) {
      auto* w = dialog->findChild<QWidget*>(name);
      QVERIFY2(w != nullptr, name);
      QVERIFY2(w->isVisible(), name);
      QVERIFY2(dialog->rect().contains(w->geometry()), name);
      QVERIFY2(w->width() >= w->minimumSizeHint().width(), name);
      if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w))
        QVERIFY2(w->width() >= w->sizeHint().width(), name);
      for (const char* other : names)
        if (other != name)
          QVERIFY2(!w->geometry().intersects(dialog->findChild<QWidget*>(other)->geometry()),
                   qPrintable(QString("%1 overlaps %2").arg(name, other)));
    }
    // The fields name their unit.
    QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), QString("Side 1 (in):"));
    QCOMPARE(dialog->findChild<QLabel*>("Label2")->text(), QString("Side 2 (in):"));
    QCOMPARE(Field(dialog, "TextField1")->accessibleName(), QString("Side 1 in inches"));
    auto* unit = dialog->findChild<QComboBox*>("UnitComboBox");
    QStringList units;
    for (int i = 0; i < unit->count(); ++i) units << unit->itemText(i);
    QCOMPARE(units, QStringList({"inches (in)", "centimetres (cm)", "millimetres (mm)"}));
    QCOMPARE(unit->currentIndex(), 0);
    QVERIFY(!dialog->findChild<QLabel*>("MessageLabel")->isVisible());
    auto* ok = dialog->findChild<QPushButton*>("PushButton1");
    auto* cancel = dialog->findChild<QPushButton*>("PushButton2");
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(cancel->text(), QString("Cancel"));
    // OK is the default, so Return accepts, and Cancel sits to its left.
    QVERIFY(ok->isDefault() && !cancel->isDefault());
    QVERIFY(cancel->x() < ok->x());
    // Tab goes down the dialog, then to OK and Cancel.
    auto nextStop = [](QWidget* w) {
      // Walks the focus chain until a widget that takes tab focus, skipping labels and other
      // widgets without it.
      do w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus));
      return w;
    };
    QWidget* first = Field(dialog, "TextField1");
    // Tab goes from the unit box to the first field, so the unit box comes first in the order.
    QCOMPARE(nextStop(unit), first);
    QCOMPARE(nextStop(first), Field(dialog, "TextField2"));
    QCOMPARE(nextStop(Field(dialog, "TextField2")), ok);
    QCOMPARE(nextStop(ok), cancel);
    // The first start offers 9 and 5, the first ready to be typed over.
    QCOMPARE(Field(dialog, "TextField1")->text(), QString("9"));
    QCOMPARE(Field(dialog, "TextField2")->text(), QString("5"));
    // The first field's text is selected, so typing replaces it.
    QCOMPARE(Field(dialog, "TextField1")->selectedText(), QString("9"));
    // Another unit keeps the lengths offered: 9 x 5 in is 228.6 x 127 mm.
    unit->setCurrentIndex(2);
    QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), QString("Side 1 (mm):"));
    QCOMPARE(Field(dialog, "TextField1")->text(), Shown("228.6"));
    QCOMPARE(Field(dialog, "TextField2")->text(), QString("127"));
    // Asking again while it is open gives the same dialog.
    QCOMPARE(OpenCustomSize(), dialog);
    // Two line edits show that no second set of fields was built into the same dialog.
    QCOMPARE(dialog->findChildren<QLineEdit*>().size(), 2);
    QCOMPARE(CheckedSizes(), QString("Sizex7"));
  }

  // What the dialog takes, in each unit and locale: sides it accepts close
  // it and come into force; anything else keeps it open and says why, in
  // the dialog, with the size in force untouched.
  void customSizeInputs_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("unit");  // its place in the list: in, cm, mm
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    // inches1 of 0 marks a refused row, where said holds the start of the dialog's message.
    QTest::addColumn<double>("inches1");  // accepted, in inches; 0: refused
    QTest::addColumn<double>("inches2");
    QTest::addColumn<QString>("said");  // the size label, or the dialog's message
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    auto accepted = [](const char* name, const QLocale& locale, int unit, const char* side1,
                       const char* side2, double inches1, double inches2, const char* label) {
      QTest::newRow(name) << locale << unit << QString(side1) << QString(side2) << inches1
                          << inches2 << QString(label);
    };
    auto refused = [](const char* name, const QLocale& locale, int unit, const char* side1,
                      const char* side2, const char* message) {
      QTest::newRow(name) << locale << unit << QString(side1) << QString(side2) << 0.0 << 0.0
                          << QString(message);
    };
    // clang-format off
    accepted("inches", c, 0, "8.5", "11", 8.5, 11, "Print size: Custom 11 x 8.5 in");
    accepted("German comma", german, 0, "8,5", "11", 8.5, 11, "Print size: Custom 11 x 8,5 in");
    // In the German locale a point is taken as well as a comma, but the label shows the comma.
    accepted("German point", german, 0, "8.5", "11", 8.5, 11, "Print size: Custom 11 x 8,5 in");
    accepted("centimetres", c, 1, "13", "18", 13 / 2.54, 18 / 2.54, "Print size: Custom 18 x 13 cm");
    accepted("German centimetres", german, 1, "12,5", "18", 12.5 / 2.54, 18 / 2.54, "Print size: Custom 18 x 12,5 cm");
    accepted("millimetres", c, 2, "89", "127.5", 89 / 25.4, 127.5 / 25.4, "Print size: Custom 127.5 x 89 mm");
    // A unit written after the number is taken when it matches the chosen unit, with or without a
    // space.
    accepted("12.5cm in centimetres", c, 1, "12.5cm", "18 cm", 12.5 / 2.54, 18 / 2.54, "Print size: Custom 18 x 12.5 cm");
    accepted("blanks around", c, 0, " 4 ", "6 ", 4, 6, "Print size: Custom 6 x 4 in");
    refused("12.5cm is not inches", c, 0, "12.5cm", "5", "Side 1 is in centimetres, but the sides are in inches");
    refused("inches in millimetres", c, 2, "100", "4in", "Side 2 is in inches, but the sides are in millimetres");
    refused("abc", c, 0, "abc", "5", "Side 1 is not a number: \"abc\".");
    refused("German abc", german, 1, "abc", "5", "Side 1 is not a number: \"abc\".");
    // In the US English locale a comma is no decimal separator, so "8,5" is refused.
    refused("English comma", english, 0, "8,5", "5", "Side 1 is not a number: \"8,5\".");
    refused("two numbers", c, 0, "4", "5 6", "Side 2 is not a number: \"5 6\".");
    refused("empty", c, 0, "", "5", "Side 1 is empty.");
    refused("zero", c, 0, "4", "0", "Side 2 must be larger than zero.");
    refused("negative", c, 1, "-4", "6", "Side 1 must be larger than zero.");
    // clang-format on
  }

  void customSizeInputs() {
    QFETCH(QLocale, locale);
    QFETCH(int, unit);
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    QFETCH(double, inches1);
    QFETCH(double, inches2);
    QFETCH(QString, said);
    // The default locale must be set before the restart, so the new window reads and shows numbers
    // in it.
    QLocale::setDefault(locale);
    Restart();
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    auto* units = dialog->findChild<QComboBox*>("UnitComboBox");
    QVERIFY(units != nullptr);
    // The unit is chosen before typing, so the typed numbers are read in it.
    units->setCurrentIndex(unit);
    EnterSides(dialog, side1, side2, Finish::Return);
    auto* label = Control<QLabel>("PrintSizeLabel");
    if (inches1 == 0) {
      QVERIFY(window_->customSizeWindow() == dialog);
      QVERIFY(dialog->isVisible());
      auto* message = dialog->findChild<QLabel*>("MessageLabel");
      QVERIFY(message != nullptr && message->isVisible());
      QVERIFY2(message->text().startsWith(said), qPrintable(message->text()));
      QVERIFY(dialog->rect().contains(message->geometry()));
      QVERIFY(message->width() >= message->sizeHint().width());
      // Refusals appear only inside the dialog, never through the window's message dialogs.
      QVERIFY(dialogs_.messages.empty());
      // Nothing changed: 4x6 is in force and checked.
      QCOMPARE(CheckedSizes(), QString("Sizex6"));
      // The first-start 4x6 is still in force: 6 / 4 = 1.5.
      QCOMPARE(window_->settings().imageRatio, 1.5);
      QCOMPARE(label->text(), QString("Print size: 4 x 6 in"));
      // Put right, the same dialog takes it.
      EnterSides(dialog, "4", "7", Finish::ClickOk);
      QTRY_VERIFY(window_->customSizeWindow() == nullptr);
      QCOMPARE(CheckedSizes(), QString("SizeCustom"));
      QCOMPARE(window_->settings().imageRatio, 1.75);
      return;
    }
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QVERIFY(dialogs_.messages.empty());
    QCOMPARE(CheckedSizes(), QString("SizeCustom"));
    QCOMPARE(window_->settings().size1, inches1);
    QCOMPARE(window_->settings().size2, inches2);
    // For example, 11 and 8.5 give 11 / 8.5 = 1.294...
    QCOMPARE(window_->settings().imageRatio,
             std::max(inches1, inches2) / std::min(inches1, inches2));
    QCOMPARE(label->text(), said);
  }

  // Cancelling, however it is done, keeps the size in force and its mark.
  void cancelKeepsTheSize_data() {
    QTest::addColumn<bool>("custom");  // a custom size in force, else 5x7
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QString>("typed");
    QTest::newRow("5x7, Escape") << false << Finish::Escape << "4";
    QTest::newRow("5x7, Cancel") << false << Finish::ClickCancel << "4";
    QTest::newRow("5x7, Cancel after a refusal") << false << Finish::ClickCancel << "abc";
    QTest::newRow("custom, Escape") << true << Finish::Escape << "4";
    QTest::newRow("custom, Cancel after a refusal") << true << Finish::ClickCancel << "abc";
  }

  void cancelKeepsTheSize() {
    QFETCH(bool, custom);
    QFETCH(Finish, finish);
    QFETCH(QString, typed);
    // Puts either a custom 8.5 x 11 or the standard 5x7 in force, whose state is then captured.
    if (custom)
      EnterSides(OpenCustomSize(), "8.5", "11", Finish::Return);
    else
      Item("Sizex7")->trigger();
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    const QString checked = CheckedSizes();
    const QString label = Control<QLabel>("PrintSizeLabel")->text();
    const QString caption = Item("SizeCustom")->text();
    const double ratio = window_->settings().imageRatio;
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    // "abc" is refused once with Return, so the cancel happens while the refusal message is
    // showing.
    if (typed == "abc") {
      EnterSides(dialog, typed, "8", Finish::Return);
      QVERIFY(window_->customSizeWindow() == dialog);
    }
    // Escape or Cancel now closes the dialog even though the typed sides may be valid.
    EnterSides(dialog, typed, "8", finish);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QCOMPARE(CheckedSizes(), custom ? QString("SizeCustom") : QString("Sizex7"));
    QCOMPARE(CheckedSizes(), checked);
    QCOMPARE(Control<QLabel>("PrintSizeLabel")->text(), label);
    QCOMPARE(Item("SizeCustom")->text(), caption);
    QCOMPARE(window_->settings().imageRatio, ratio);
    QVERIFY(dialogs_.messages.empty());
  }

  // The size chosen, standard or custom and in its unit, is the size of
  // the next start: checked, in the label, and in the custom dialog.
  void sizeComesBack_data() {
    QTest::addColumn<QString>("item");  // chosen from the menu; empty: custom
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");
    QTest::newRow("5x7") << "Sizex7" << 0 << "Print size: 5 x 7 in";
    // The item Sizex30 is the 20 x 30 in size.
    QTest::newRow("20x30") << "Sizex30" << 0 << "Print size: 20 x 30 in";
    QTest::newRow("10 x 15 cm") << "Size10x15cm" << 0 << "Print size: 10 x 15 cm";
    QTest::newRow("13 x 18 cm") << "Size13x18cm" << 0 << "Print size: 13 x 18 cm";
    QTest::newRow("15 x 20 cm") << "Size15x20cm" << 0 << "Print size: 15 x 20 cm";
    QTest::newRow("20 x 30 cm") << "Size20x30cm" << 0 << "Print size: 20 x 30 cm";
    QTest::newRow("A4") << "SizeA4" << 0 << "Print size: A4 (21 x 29.7 cm)";
    QTest::newRow("A5") << "SizeA5" << 0 << "Print size: A5 (14.8 x 21 cm)";
    // Standard rows use unit 0, so the dialog's unit stays inches. The custom rows choose
    // centimetres or millimetres.
    QTest::newRow("custom in centimetres") << "" << 1 << "Print size: Custom 18 x 13 cm";
    QTest::newRow("custom in millimetres") << "" << 2 << "Print size: Custom 180 x 130 mm";
  }

  void sizeComesBack() {
    QFETCH(QString, item);
    QFETCH(int, unit);
    QFETCH(QString, label);
    if (item.isEmpty()) {
      CustomSizeWindow* dialog = OpenCustomSize();
      QVERIFY(dialog);
      dialog->findChild<QComboBox*>("UnitComboBox")->setCurrentIndex(unit);
      const bool mm = unit == 2;
      // 130 x 180 mm is the same physical size as 13 x 18 cm.
      EnterSides(dialog, mm ? "130" : "13", mm ? "180" : "18", Finish::Return);
      QTRY_VERIFY(window_->customSizeWindow() == nullptr);
      item = "SizeCustom";
    } else {
      Item(item.toLatin1().constData())->trigger();
    }
    // A snapshot of the settings before the restart, compared exactly afterwards.
    const FitSettings chosen = window_->settings();
    QCOMPARE(Control<QLabel>("PrintSizeLabel")->text(), Shown(label));
    Restart();
    QCOMPARE(CheckedSizes(), item);
    QCOMPARE(Control<QLabel>("PrintSizeLabel")->text(), Shown(label));
    QCOMPARE(window_->settings().size1, chosen.size1);
    QCOMPARE(window_->settings().size2, chosen.size2);
    QCOMPARE(window_->settings().imageRatio, chosen.imageRatio);
    // Earlier versions read the whole sides, written as ever.
    const StoredPrefs stored = DecodePrefs(FileBytes(PrefsFile()));
    // The stored sides are rounded, while the settings read back keep the exact values. For
    // example, 13 cm is 5.118 in and is stored as 5; 18 cm is 7.087 in and is stored as 7.
    QCOMPARE(stored.size1, std::round(chosen.size1));
    QCOMPARE(stored.size2, std::round(chosen.size2));
    // The custom size dialog offers its unit, as it was left.
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QComboBox*>("UnitComboBox")->currentIndex(), unit);
    if (item == "SizeCustom") {
      QCOMPARE(Field(dialog, "TextField1")->text(), unit == 2 ? QString("130") : QString("13"));
      QCOMPARE(Field(dialog, "TextField2")->text(), unit == 2 ? QString("180") : QString("18"));
    }
    // Escape with the fields emptied closes the dialog without applying anything.
    EnterSides(dialog, "", "", Finish::Escape);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QCOMPARE(CheckedSizes(), item);
  }

  // The threshold field takes a percentage from 0 to 100 and nothing else:
  // what cannot be one is not typed, and a field left without a number
  // keeps the threshold in force.
  void thresholdTakesPercentages_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");  // what the field holds after the typing
    QTest::addColumn<double>("value");   // the threshold of the next start
    QTest::addColumn<QString>("shown");  // as the next start shows it
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // clang-format off
    QTest::newRow("35") << c << "35" << "35" << 35.0 << "35";
    // An empty field after the restart means the threshold in force, 100, is kept.
    QTest::newRow("letters are not taken") << c << "abc" << "" << 100.0 << "100";
    QTest::newRow("letters among digits") << c << "3x5" << "35" << 35.0 << "35";
    // The final 0 is refused because 150 would exceed 100, so the field holds 15.
    QTest::newRow("above 100 is not taken") << c << "150" << "15" << 15.0 << "15";
    QTest::newRow("no minus") << c << "-5" << "5" << 5.0 << "5";
    QTest::newRow("0") << c << "0" << "0" << 0.0 << "0";
    QTest::newRow("100") << c << "100" << "100" << 100.0 << "100";
    QTest::newRow("decimals") << c << "12.5" << "12.5" << 12.5 << "12.5";
    QTest::newRow("German comma") << german << "12,5" << "12,5" << 12.5 << "12,5";
    QTest::newRow("German point") << german << "12.5" << "12.5" << 12.5 << "12,5";
    QTest::newRow("German letters") << german << "abc" << "" << 100.0 << "100";
    // The comma is refused, so the digits join into 85.
    QTest::newRow("English comma is not taken") << english << "8,5" << "85" << 85.0 << "85";
    // "7." is an unfinished number, so the field holds it but the threshold in force stays.
    QTest::newRow("a separator last keeps the threshold") << c << "7." << "7." << 100.0 << "100";
    // clang-format on
  }

  void thresholdTakesPercentages() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    Restart();
    auto* edit = Control<QLineEdit>("automaticBorderColorthresholdTextField");
    // The field gets focus and is cleared by keystrokes, so the validator judges every typed
    // character.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), field);
    // This restart stores what the field holds, and the next start shows it.
    Restart();
    QCOMPARE(window_->settings().autoBorderColorThresholdPercent, value);
    QCOMPARE(Control<QLineEdit>("automaticBorderColorthresholdTextField")->text(), shown);
  }

  // A user's own decimal separator: shown wherever the window shows a
  // decimal, and taken, like a point, wherever one is typed.
  void numbersInTheUsersLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");    // side 1 (side 2 is 5), then the threshold
    QTest::addColumn<QString>("caption");  // the Size menu's custom item
    QTest::addColumn<QString>("shown");    // side 1 in the next dialog, and the threshold
    QTest::addColumn<QString>("ratio");    // the list's new ratio
    QTest::addColumn<double>("value");     // what was read from the typed text
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // clang-format off
    QTest::newRow("German, typed with a comma")
        << german << "8,5" << "Custom 8,5 x 5..." << "8,5" << "1,700" << 8.5;
    QTest::newRow("German, typed with a point")
        << german << "8.5" << "Custom 8,5 x 5..." << "8,5" << "1,700" << 8.5;
    QTest::newRow("French, typed with a comma")
        << french << "8,5" << "Custom 8,5 x 5..." << "8,5" << "1,700" << 8.5;
    QTest::newRow("English, typed with a point")
        << english << "8.5" << "Custom 8.5 x 5..." << "8.5" << "1.700" << 8.5;
    QTest::newRow("C") << QLocale::c() << "8.5" << "Custom 8.5 x 5..." << "8.5" << "1.700" << 8.5;
    // clang-format on
  }

  void numbersInTheUsersLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, ratio);
    QFETCH(double, value);
    // The window of a user whose locale this is.
    QLocale::setDefault(locale);
    Restart();
    EnterSides(OpenCustomSize(), typed, "5", Finish::Return);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QCOMPARE(Caption("SizeCustom"), caption);
    // The side is read as 8.5 whichever separator was typed.
    QCOMPARE(window_->settings().customX, value);
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 300, 100);
    ResizeImage(input, Make("out/a.jpg"));
    // The number must appear with the locale's decimal separator, for example "3,000" in German.
    QCOMPARE(Cells(List(), 0)[3], locale.toString(3.0, 'f', 3));
    QCOMPARE(Cells(List(), 0)[6], ratio);
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    QCOMPARE(Field(dialog, "TextField1")->text(), shown);
    EnterSides(dialog, "", "", Finish::Escape);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);

    // setText skips the keystroke validation. The text still has to be read as 8.5 and shown in
    // the locale after the restart.
    Control<QLineEdit>("automaticBorderColorthresholdTextField")->setText(typed);
    Restart();
    QCOMPARE(Control<QLineEdit>("automaticBorderColorthresholdTextField")->text(), shown);
    QCOMPARE(window_->settings().autoBorderColorThresholdPercent, value);
  }

  void customSizes_data() {
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QString>("caption");  // empty: refused or cancelled
    QTest::addColumn<QString>("offered");  // Side 1 as the next dialog shows it
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("refused");
    auto row = [](const char* name, const char* side1, const char* side2, Finish finish,
                  const char* caption, const char* offered, double ratio, bool refused) {
      QTest::newRow(name) << QString(side1) << QString(side2) << finish << QString(caption)
                          << QString(offered) << ratio << refused;
    };
    // clang-format off
    row("4.5 and 7", "4.5", "7", Finish::Return, "Custom 7 x 4.5...", "4.5", 7 / 4.5, false);
    row("10 and 8 is custom, not 8x10", "10", "8", Finish::ClickOk, "Custom 10 x 8...", "10", 1.25, false);
    row("5 and 9: the longer side first", "5", "9", Finish::Return, "Custom 9 x 5...", "5", 1.8, false);
    // A trailing "in" is taken in the dialog's default unit, inches; 12.5 / 5 = 2.5.
    row("12.5in reads as 12.5 inches", "12.5in", "5", Finish::Return, "Custom 12.5 x 5...", "12.5", 2.5, false);
    // Refused rows keep the first-start 4x6 in force: 6 / 4 = 1.5.
    row("12.5cm is not read as inches", "12.5cm", "5", Finish::Return, "", "", 1.5, true);
    row("abc", "abc", "5", Finish::Return, "", "", 1.5, true);
    row("empty", "", "5", Finish::ClickOk, "", "", 1.5, true);
    row("zero", "4", "0", Finish::Return, "", "", 1.5, true);
    row("negative", "-4", "6", Finish::Return, "", "", 1.5, true);
    // Escape and Cancel are not refusals, yet nothing is applied either.
    row("Escape", "4", "8", Finish::Escape, "", "", 1.5, false);
    row("Cancel", "4", "8", Finish::ClickCancel, "", "", 1.5, false);
    // clang-format on
  }

  void customSizes() {
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    QFETCH(Finish, finish);
    QFETCH(QString, caption);
    QFETCH(QString, offered);
    QFETCH(double, ratio);
    QFETCH(bool, refused);
    const FitSettings before = window_->settings();
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    EnterSides(dialog, side1, side2, finish);
    // Refused sides keep the dialog open, saying why in it; it closes
    // otherwise.
    if (refused) {
      QVERIFY(window_->customSizeWindow() == dialog);
      QVERIFY(dialog->isVisible());
      auto* message = dialog->findChild<QLabel*>("MessageLabel");
      QVERIFY(message != nullptr && message->isVisible());
      // Escape closes the dialog, so every row reaches the checks below with the dialog gone.
      EnterSides(dialog, "", "", Finish::Escape);
    }
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QCOMPARE(dialogs_.messages.size(), std::size_t(0));
    QCOMPARE(window_->settings().imageRatio, ratio);
    if (caption.isEmpty()) {
      // Nothing changes: the previous size stays in force, and checked.
      QCOMPARE(CheckedSizes(), QString("Sizex6"));
      QCOMPARE(Caption("SizeCustom"), QString("Custom..."));
      QCOMPARE(window_->settings().size1, before.size1);
      // A refused or cancelled entry leaves the first-start custom sides 9 and 5.
      QCOMPARE(window_->settings().customX, 9.0);
      QCOMPARE(window_->settings().customY, 5.0);
      const fs::path input = Make("in/a.jpg");
      WriteJpegFile(input, 300, 100);
      ResizeImage(input, Make("out/a.jpg"));
      // A job run now still uses 4x6 and lists a ratio of 1.500.
      QCOMPARE(Cells(List(), 0)[6], Shown("1.500"));
      return;
    }
    QCOMPARE(CheckedSizes(), QString("SizeCustom"));
    QCOMPARE(Caption("SizeCustom"), Shown(caption));
    // The next dialog offers the sides in the order they were entered.
    dialog = OpenCustomSize();
    QVERIFY(dialog);
    // For example, the "5 and 9" row offers 5 first, although its caption reads "Custom 9 x 5...".
    QCOMPARE(Field(dialog, "TextField1")->text(), Shown(offered));
    QCOMPARE(Field(dialog, "TextField2")->text(), Shown(side2));
    EnterSides(dialog, "", "", Finish::Escape);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    // A standard size takes the check mark; the custom item keeps its caption.
    Item("Sizex10")->trigger();
    QCOMPARE(CheckedSizes(), QString("Sizex10"));
    // Within the same run, the custom item keeps its caption after a standard size is chosen.
    // After a restart it returns to "Custom...", as storedSizes shows.
    QCOMPARE(Caption("SizeCustom"), Shown(caption));
  }
};

// Creates the application and runs every private slot of SettingsTest.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
