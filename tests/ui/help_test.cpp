// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextEdit>

#include "tests/ui/window_fixture.h"
#include "ui/help_document.h"
#include "ui/help_window.h"
#include "ui/print_service.h"
#include "version.h"

using namespace velmora;
using namespace velmora::testing;

// The help window, the routing of commands while it is in front, and the
// About box.
class HelpTest : public WindowFixture {
  Q_OBJECT

  HelpWindow* ShowHelp() {
    // Triggers the menu item, then waits for the help window to become active so that later checks
    // of menu states see help in front; returns nullptr when no window exists or it never becomes
    // active, and each caller's QVERIFY(help) then fails.
    Item("HelpShowHelp")->trigger();
    HelpWindow* help = window_->helpWindow();
    if (help != nullptr && !QTest::qWaitForWindowActive(help)) return nullptr;
    return help;
  }
  // Finds the text area by its object name; the result is nullptr if no child has that name.
  QTextEdit* TextArea(HelpWindow* help) { return help->findChild<QTextEdit*>("TextArea1"); }
  // Counts help windows among all top-level widgets, not only the one the main window points to,
  // so a second window opened by mistake would raise the count.
  int HelpWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<HelpWindow*>(w) != nullptr) ++count;
    return count;
  }
  // A failing QVERIFY here returns only from this helper; the failure is still recorded, and the
  // calling test goes on.
  void Activate(QWidget* w) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }
  // Emits aboutToShow on every menu as if the user had opened each one, so any handler connected
  // to that signal has run before the test reads which items are enabled.
  void OpenMenus() {
    for (QMenu* menu : menuBar_->menus()) emit menu->aboutToShow();
  }

 private slots:
  // QtTest calls init before and cleanup after each test function, so every test gets its own
  // SetUp and TearDown.
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void document() {
    HelpWindow* help = ShowHelp();
    QVERIFY(help);
    const QString text = TextArea(help)->toPlainText();
    QVERIFY(text.startsWith(QString("Velmora %1, released %2\n").arg(kVersionText, kReleaseDate)));
    // The outline, in order, each guide ending with the print service.
    qsizetype at = 0;
    for (const char* part :
         {"WHAT VELMORA DOES", "RESIZING ONE IMAGE", "Resize Image...", "Re-Do",
          "print service:", "RESIZING A WHOLE DIRECTORY", "replaced without warning",
          "print service:", "PHOTO INFORMATION", "Size > Remove Location", "GPS",
          "Size > Remove All Photo Information", "colour profile stays", "THIS HELP", "SUPPORT",
          "VERSION HISTORY", "TERMS OF USE", kCopyrightNotice}) {
      const qsizetype found = text.indexOf(QString::fromUtf8(part), at);
      QVERIFY2(found >= 0, part);
      at = found + 1;
    }
    // Exactly two copies of the link, one for each guide that ends with the print service.
    QCOMPARE(text.count(QString::fromStdString(PrintServiceLink())), 2);
    QVERIFY(text.endsWith(QString::fromUtf8(kCopyrightNotice)));
  }

  void oneWindow() {
    HelpWindow* help = ShowHelp();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QString("Help"));
    QCOMPARE(help->centralWidget()->size(), QSize(600, 400));
    // Back to the main window, and "Show Help" again: the same window
    // comes to the front, scrolled where the user left it.
    QTextEdit* area = TextArea(help);
    // Scrolls to the bottom and requires a positive offset; if the text fitted without scrolling,
    // the maximum would be 0 and the final comparison would prove nothing.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const int scrolled = area->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    Activate(window_.get());
    // Pointer equality shows the existing window was raised rather than a new one built.
    QCOMPARE(ShowHelp(), help);
    QCOMPARE(HelpWindows(), 1);
    QCOMPARE(area->verticalScrollBar()->value(), scrolled);
  }

  void editsAreNotKept() {
    HelpWindow* help = ShowHelp();
    QVERIFY(help);
    QTextEdit* area = TextArea(help);
    // The text can be typed into, so the test must show that typed text is dropped on close rather
    // than that it is blocked.
    QVERIFY(!area->isReadOnly());
    area->moveCursor(QTextCursor::Start);
    QTest::keyClicks(area, "My notes ");
    QVERIFY(area->toPlainText().startsWith("My notes Velmora"));
    help->close();
    // Polls, because the main window's pointer may clear only after the close has been processed
    // by the event loop.
    QTRY_VERIFY(window_->helpWindow() == nullptr);
    QCOMPARE(HelpWindows(), 0);
    Activate(window_.get());
    help = ShowHelp();
    QVERIFY(help);
    QCOMPARE(TextArea(help)->toPlainText(), HelpDocument());
  }

  void textAreaFollowsTheWindow() {
    HelpWindow* help = ShowHelp();
    QVERIFY(help);
    QTextEdit* area = TextArea(help);
    // The text area is the whole content, below the menu bar.
    QCOMPARE(help->centralWidget(), area);
    QCOMPARE(area->size(), QSize(600, 400));
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(area->tabChangesFocus());
    QVERIFY(help->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(help->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // The document's height in pixels stands in for its number of wrapped lines.
    const int lines = area->document()->size().toSize().height();
    // 600 - 300 leaves a 300-pixel-wide area; the height stays at 400.
    help->resize(help->size() - QSize(300, 0));
    // The new size reaches the text area through layout events, hence the polling comparison.
    QTRY_COMPARE(area->size(), QSize(300, 400));
    // Narrower, the same text wraps onto more lines.
    QTRY_VERIFY(area->document()->size().toSize().height() > lines);
    // Text that no longer fits is wrapped, never scrolled sideways.
    QVERIFY(!area->horizontalScrollBar()->isVisible());
  }

  void commandsWaitWhileHelpIsInFront() {
    HelpWindow* help = ShowHelp();
    QVERIFY(help);
    QTextEdit* area = TextArea(help);
    // The editing items act on the focused widget, so the help text must have focus.
    area->setFocus();
    OpenMenus();
    for (const char* name : {"FileProcessFile", "FileProcessDirectory", "Sizex10", "SizeCustom",
                             "AppleAboutVelmora", "EditCopyResizedImage", "HelpShowHelp"})
      QVERIFY2(!Item(name)->isEnabled(), name);
    // Quit is the one item tested here that stays usable while help is in front.
    QVERIFY(Item("FileQuit")->isEnabled());
    // Neither the shortcut nor the items do anything.
    QTest::keyClick(help, Qt::Key_O, Qt::ControlModifier);
    Item("Sizex10")->trigger();
    Item("HelpShowHelp")->trigger();
    QVERIFY(dialogs_.openRequests.empty());
    // The size item checked before stays checked, so the Sizex10 trigger changed nothing.
    QVERIFY(Item("Sizex6")->isChecked());
    QCOMPARE(HelpWindows(), 1);
    // The standard editing items act on the help text.
    QVERIFY(Item("EditSelectAll")->isEnabled() && Item("EditCopy")->isEnabled());
    Item("EditSelectAll")->trigger();
    // selectedText marks paragraph ends with U+2029 instead of newlines, so only the lengths are
    // compared.
    QCOMPARE(area->textCursor().selectedText().size(), HelpDocument().size());
    Item("EditCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), HelpDocument());

    // With the main window in front again, everything works.
    Activate(window_.get());
    QVERIFY(Item("FileProcessFile")->isEnabled());
    // Queues one answer for the open dialog that Ctrl+O is now expected to request.
    dialogs_.openAnswers.push_back({});
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs_.openRequests.size(), std::size_t{1});
    Item("Sizex10")->trigger();
    QVERIFY(Item("Sizex10")->isChecked());
  }

  void closingTheMainWindowEndsTheProgram() {
    HelpWindow* help = ShowHelp();
    QVERIFY(help);
    // Only the main window keeps the program running.
    QVERIFY(window_->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));
    // The guarded pointer becomes null once the help window is destroyed, so destroying the main
    // window must take help with it.
    QPointer<HelpWindow> watch(help);
    window_.reset();
    QVERIFY(watch.isNull());
  }

  void about() {
    const QString version = QCoreApplication::applicationVersion();
    // The version is restored before any assertion, because a failing QCOMPARE returns at once and
    // would otherwise leave "1.2.3" for later tests.
    QCoreApplication::setApplicationVersion("1.2.3");
    Item("AppleAboutVelmora")->trigger();
    QCoreApplication::setApplicationVersion(version);
    QCOMPARE(dialogs_.notices.size(), std::size_t{1});
    // The About box is a notice alone, with no message or question shown alongside it.
    QVERIFY(dialogs_.messages.empty() && dialogs_.questions.empty());
    const QString notice = QString::fromStdString(dialogs_.notices[0]);
    QCOMPARE(notice,
             QString::fromUtf8("Velmora 1.2.3 Copyright \u00A9 2026 the Velmora developers. "
                               "Licensed under the GNU GPL, version 3 or later."));
    QVERIFY(!notice.contains('\n'));
  }
};

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
