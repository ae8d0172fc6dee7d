// SPDX-License-Identifier: GPL-3.0-or-later
// What a user without a mouse, or without sight, meets: every menu item
// has a letter of its own, Escape closes every dialog, and every control
// tells an assistive tool what it is and what it is called.
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <fstream>
#include <functional>
#include <map>

#include "platform/qt_desktop.h"
#include "tests/ui/window_fixture.h"
#include "ui/custom_size_window.h"
#include "ui/help_window.h"
#include "ui/output_options_dialog.h"
#include "ui/print_service.h"

using namespace velmora;
using namespace velmora::testing;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// The letter a caption marks with '&' ("Re-D&o": 'o'), lower case; none
// when it marks none. "&&" is a plain ampersand.
std::optional<QChar> Mnemonic(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return std::nullopt;
}

// The items of a menu whose mnemonics are missing or shared, as
// "caption" lines; empty when each item has a letter of its own.
QStringList MnemonicFaults(const QMenu* menu) {
  QStringList faults;
  std::map<QChar, QString> taken;
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    const std::optional<QChar> key = Mnemonic(a->text());
    if (!key) {
      faults << a->text() + ": no mnemonic";
      continue;
    }
    const auto [it, isNew] = taken.emplace(*key, a->text());
    if (!isNew) faults << a->text() + ": shares '" + *key + "' with " + it->second;
  }
  return faults;
}

// Every interface under `root` that a screen reader walks to, depth first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  if (root == nullptr || root->state().invisible) return;
  visit(root);
  // A list's cells are its rows' business, checked apart.
  const QAccessible::Role role = root->role();
  if (role == QAccessible::Tree || role == QAccessible::Table || role == QAccessible::List) return;
  for (int i = 0; i < root->childCount(); ++i) Walk(root->child(i), visit);
}

// The roles of controls a user acts on or reads as a whole: each needs a
// name. Texts name themselves; a blank one says nothing.
bool NeedsName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Link:
    case QAccessible::Graphic:
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Dialog:
    case QAccessible::Window:
    case QAccessible::MenuItem: return true;
    default: return false;
  }
}

// The controls of `top` that lack a name, as "object (role)" lines.
QStringList Nameless(QWidget* top) {
  QStringList nameless;
  Walk(QAccessible::queryAccessibleInterface(top), [&](QAccessibleInterface* a) {
    if (NeedsName(a->role()) && a->text(QAccessible::Name).trimmed().isEmpty())
      nameless << QString("%1 (role %2)")
                      .arg(a->object() ? a->object()->objectName() : QString("?"))
                      .arg(int(a->role()));
  });
  return nameless;
}

}  // namespace

class AccessibilityTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { ExpectTheEnvironmentsLocale(); }
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // Alt and a letter reach every item; no two items of a menu share the
  // letter, so one press is enough.
  void everyItemHasAMnemonicOfItsOwn() {
    // The menus themselves, in the bar: Alt and a letter opens each.
    QMenu titles;
    for (QMenu* menu : menuBar_->menus()) titles.addAction(menu->title());
    QVERIFY2(MnemonicFaults(&titles).isEmpty(), qPrintable(MnemonicFaults(&titles).join("\n")));
    for (QMenu* menu : menuBar_->menus())
      QVERIFY2(MnemonicFaults(menu).isEmpty(), qPrintable(MnemonicFaults(menu).join("\n")));
    // The custom item keeps its letter under the caption of the size chosen.
    window_->SetCustomSize(9, 5, LengthUnit::Inch);
    QVERIFY(Item("SizeCustom")->isChecked());
    QVERIFY2(MnemonicFaults(Menu("SizeMenu")).isEmpty(),
             qPrintable(MnemonicFaults(Menu("SizeMenu")).join("\n")));
    QCOMPARE(QString(Item("SizeCustom")->text()).remove('&'), Shown("Custom 9 x 5..."));
  }

  // The letters take nothing from what the items say.
  void mnemonicsKeepTheCaptions() {
    QStringList shown;
    for (QAction* a : Menu("SizeMenu")->actions())
      if (!a->isSeparator()) shown << QString(a->text()).remove('&');
    QCOMPARE(shown, QStringList({"3x5", "4x6", "5x7", "8x10", "11x14", "12x18", "16x20", "20x30",
                                 "10 x 15 cm", "13 x 18 cm", "15 x 20 cm", "20 x 30 cm",
                                 Shown("A4 (21 x 29.7 cm)"), Shown("A5 (14.8 x 21 cm)"),
                                 "Custom...", "Remove Location", "Remove All Photo Information",
                                 "Convert to sRGB", "Quality and File Size..."}));
  }

  void escapeClosesEveryDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("custom size") << "SizeCustom";
    QTest::newRow("quality and file size") << "SizeOutputOptions";
  }
  void escapeClosesEveryDialog() {
    QFETCH(QString, item);
    window_->activateWindow();
    Item(qPrintable(item))->trigger();
    QPointer<QDialog> dialog = item == "SizeCustom"
                                   ? static_cast<QDialog*>(window_->customSizeWindow())
                                   : static_cast<QDialog*>(window_->outputOptionsDialog());
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(dialog.data()));
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.data();
    QTest::keyClick(focus, Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
  }

  // The About box and the messages are the platform's boxes: Escape
  // closes them as their one button would, and their parts are named.
  void escapeClosesTheBoxes_data() {
    QTest::addColumn<bool>("notice");
    QTest::newRow("About box") << true;
    QTest::newRow("message") << false;
  }
  void escapeClosesTheBoxes() {
    QFETCH(bool, notice);
    platform::QtDialogs dialogs;
    bool shown = false;
    bool closed = false;
    QStringList nameless;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      shown = true;
      nameless = Nameless(box);
      QTest::keyClick(box, Qt::Key_Escape);
      closed = !box->isVisible();
      // Should Escape leave the box open, the test must not wait on it.
      if (!closed) box->done(0);
    });
    if (notice)
      dialogs.ShowNotice(Verbatim("Velmora 1.2.3"));
    else
      dialogs.ShowMessage(Verbatim("Something failed."), Verbatim("Here is why."));
    QVERIFY(shown);
    QVERIFY2(closed, "Escape left the box open");
    // A screen reader finds the box and its button named too.
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join("\n")));
  }

  void controlsHaveNamesAndRoles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("preview") << "Canvas1" << QAccessible::Graphic
                             << "Preview of the resized picture";
    QTest::newRow("print-service link") << "Label5" << QAccessible::Link << "Link to Amazon Prints";
    QTest::newRow("border colour swatch")
        << "BorderColorCanvas" << QAccessible::Graphic << "Border color";
    QTest::newRow("frame field") << "TextFieldBorder" << QAccessible::EditableText
                                 << "Frame in inches";
    QTest::newRow("threshold field") << "automaticBorderColorthresholdTextField"
                                     << QAccessible::EditableText << "Threshold in percent";
    QTest::newRow("border colour button")
        << "SetBorderColorPushButton" << QAccessible::PushButton << "Set Border Color:";
    QTest::newRow("automatic colour")
        << "automaticBorderColorCheckBox" << QAccessible::CheckBox << "Automatic Border Color";
    QTest::newRow("results") << "Listbox1" << QAccessible::Tree << "Resized pictures";
  }
  void controlsHaveNamesAndRoles() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(Control<QWidget>(control.toLatin1().constData()));
    QVERIFY(a != nullptr);
    QCOMPARE(a->role(), role);
    QCOMPARE(a->text(QAccessible::Name), name);
  }

  // What a screen reader walks to in each window has a name.
  void everyControlIsNamed() {
    QVERIFY2(Nameless(window_.get()).isEmpty(), qPrintable(Nameless(window_.get()).join("\n")));

    Item("SizeCustom")->trigger();
    QPointer<CustomSizeWindow> custom = window_->customSizeWindow();
    QVERIFY(custom != nullptr);
    QVERIFY2(Nameless(custom).isEmpty(), qPrintable(Nameless(custom).join("\n")));
    custom->reject();
    QTRY_VERIFY(custom.isNull());

    Item("SizeOutputOptions")->trigger();
    QPointer<OutputOptionsDialog> options = window_->outputOptionsDialog();
    QVERIFY(options != nullptr);
    QVERIFY2(Nameless(options).isEmpty(), qPrintable(Nameless(options).join("\n")));
    options->reject();
    QTRY_VERIFY(options.isNull());

    Item("HelpShowHelp")->trigger();
    QPointer<HelpWindow> help = window_->helpWindow();
    QVERIFY(help != nullptr);
    QVERIFY2(Nameless(help).isEmpty(), qPrintable(Nameless(help).join("\n")));
    help->close();
  }

  // The dialogs' fields are named with their caption and, where lengths
  // go, their unit.
  void dialogFieldsSayTheirUnit_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("side 1") << "SizeCustom"
                            << "TextField1" << QAccessible::EditableText << "Side 1 in inches";
    QTest::newRow("side 2") << "SizeCustom"
                            << "TextField2" << QAccessible::EditableText << "Side 2 in inches";
    QTest::newRow("quality") << "SizeOutputOptions"
                             << "QualityField" << QAccessible::EditableText
                             << "JPEG quality, 1 to 100";
    QTest::newRow("limit") << "SizeOutputOptions"
                           << "LimitCheckBox" << QAccessible::CheckBox << "Limit each file to";
    QTest::newRow("limit in megabytes")
        << "SizeOutputOptions"
        << "LimitField" << QAccessible::EditableText << "Largest file in megabytes";
    QTest::newRow("least density")
        << "SizeOutputOptions"
        << "MinDpiField" << QAccessible::EditableText << "Least print density in dots per inch";
  }
  void dialogFieldsSayTheirUnit() {
    QFETCH(QString, item);
    QFETCH(QString, field);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    Item(qPrintable(item))->trigger();
    QDialog* dialog = item == "SizeCustom" ? static_cast<QDialog*>(window_->customSizeWindow())
                                           : static_cast<QDialog*>(window_->outputOptionsDialog());
    QVERIFY(dialog != nullptr);
    auto* w = dialog->findChild<QWidget*>(field);
    QVERIFY(w != nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(a->role(), role);
    QCOMPARE(a->text(QAccessible::Name), name);
    dialog->reject();
  }

  // A list is read by the choice it shows, on Linux its name too: what it
  // chooses comes from the caption that labels it.
  void unitListIsLabelled() {
    Item("SizeCustom")->trigger();
    CustomSizeWindow* dialog = window_->customSizeWindow();
    QVERIFY(dialog != nullptr);
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(dialog->findChild<QWidget*>("UnitComboBox"));
    QVERIFY(list != nullptr);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QVERIFY(!list->text(QAccessible::Name).isEmpty());
    QStringList labels;
    for (const auto& [label, relation] : list->relations(QAccessible::Label))
      labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList("Unit:"));
    dialog->reject();
  }

  // A screen reader's "press" on the link opens it, as a click does.
  void linkPressOpensTheLink() {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Control<QWidget>("Label5"));
    QVERIFY(a != nullptr);
    QAccessibleActionInterface* actions = a->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(browser_.opened.empty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(browser_.opened, std::vector<std::string>{PrintServiceLink()});
    // The address the link goes to is its description.
    QCOMPARE(a->text(QAccessible::Description), QString::fromStdString(PrintServiceLink()));
  }

  // What the tooltip of a row says, a screen reader says too: why a row
  // failed, and that a picture is too small for a sharp print.
  void rowsDescribeThemselves() {
    const fs::path source = Folder("src");
    WriteJpegFile(source / "sharp.jpg", 1200, 800);  // 200 dpi at 4x6
    WriteJpegFile(source / "small.jpg", 300, 200);   // 50 dpi
    std::ofstream(source / "text.jpg") << "not a picture";
    ResizeFolder(source, Folder("dst"));
    QCOMPARE(List()->topLevelItemCount(), 3);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
    QVERIFY(list != nullptr && list->tableInterface() != nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    const std::pair<int, const char*> expected[] = {
        {0, "200 dpi at this print size"},
        {1, "below 150 dpi"},
        {2, "Could not be opened: the file is not a JPEG picture"}};
    for (const auto& [row, words] : expected) {
      const QString tip = List()->topLevelItem(row)->toolTip(0);
      QVERIFY2(tip.contains(words), qPrintable(tip));
      for (int column : {0, kColumnCount - 1}) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name), List()->topLevelItem(row)->text(column));
        QCOMPARE(cell->text(QAccessible::Description), tip);
      }
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
