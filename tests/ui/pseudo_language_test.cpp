// SPDX-License-Identifier: GPL-3.0-or-later
// The window in a made-up language whose every text is marked and 40 %
// longer than the English: a text that shows without the marks never went
// through the translations.
#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTranslator>

#include "platform/localized.h"
#include "tests/ui/window_fixture.h"
#include "ui/custom_size_window.h"
#include "ui/help_window.h"
#include "ui/output_options_dialog.h"

namespace velmora::testing {

namespace {

// "[!! " + the text, 40 % longer + " !!]". The filler goes at the end, so
// that the text's %1 markers and its & mnemonic stay as they are. Only a
// text that the program's translations hold under the context it is looked
// up by is marked: one looked up under another name would stay English for
// every user. Qt's own texts (its dialogs' buttons) come from Qt's
// translations and are marked as they are.
class PseudoTranslator final : public QTranslator {
 public:
  PseudoTranslator() { loaded_ = filed_.load(QStringLiteral(":/i18n/velmora_de.qm")); }
  bool loaded() const { return loaded_; }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    const QString text = QString::fromUtf8(source);
    if (text.isEmpty()) return text;
    const bool qts = context[0] == 'Q' && qstrcmp(context, "QObject") != 0;
    if (!qts && filed_.translate(context, source, disambiguation, n).isEmpty()) return {};
    const qsizetype extra = (text.size() * 2 + 4) / 5;
    return QStringLiteral("[!! ") + text + QString(extra, u'~') + QStringLiteral(" !!]");
  }

 private:
  QTranslator filed_;
  bool loaded_ = false;
};

bool Marked(const QString& text) {
  return text.startsWith(QLatin1String("[!! ")) && text.endsWith(QLatin1String(" !!]"));
}

// Every visible text of `top` and its children that did not go through the
// translations, named by its widget.
QStringList Unmarked(QWidget* top) {
  QStringList found;
  auto check = [&found](const QObject* owner, const QString& what, const QString& text) {
    if (!text.isEmpty() && !Marked(text))
      found << QStringLiteral("%1 %2: \"%3\"").arg(owner->objectName(), what, text);
  };
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* w : widgets) {
    if (w->isWindow() && w != top) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // The shop's address is no sentence.
      if (w->objectName() != QLatin1String("Label5")) check(w, "label", label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // The headings' buttons of a header view have no text of their own.
      if (!button->text().isEmpty() || !qobject_cast<QHeaderView*>(w->parentWidget()))
        check(w, "button", button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      check(w, "group", group->title());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (int c = 0; c < tree->columnCount(); ++c)
        check(w, "heading", tree->headerItem()->text(c));
    }
    if (w->isVisible() && !w->accessibleName().isEmpty())
      check(w, "accessible name", w->accessibleName());
  }
  return found;
}

// Every visible caption of `top` that does not show whole: narrower than
// its text needs, or reaching past the window's edge.
QStringList Clipped(QWidget* top) {
  QStringList found;
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisible() || w->window() != top) continue;
    const bool caption =
        qobject_cast<QLabel*>(w) != nullptr || (qobject_cast<QAbstractButton*>(w) != nullptr &&
                                                !qobject_cast<QHeaderView*>(w->parentWidget()));
    if (!caption) continue;
    const QRect place(w->mapTo(top, QPoint(0, 0)), w->size());
    const auto* label = qobject_cast<QLabel*>(w);
    const bool wraps = label != nullptr && label->wordWrap();
    if ((!wraps && w->width() < w->sizeHint().width()) || !top->rect().contains(place))
      found << QStringLiteral("%1 at %2,%3 %4x%5, needs %6 in %7x%8")
                   .arg(w->objectName())
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height())
                   .arg(w->sizeHint().width())
                   .arg(top->width())
                   .arg(top->height());
  }
  return found;
}

}  // namespace

class PseudoLanguageTest : public WindowFixture {
  Q_OBJECT

  PseudoTranslator pseudo_;

 private slots:
  void initTestCase() {
    QVERIFY(pseudo_.loaded());
    QVERIFY(QCoreApplication::installTranslator(&pseudo_));
  }
  void cleanupTestCase() { QCoreApplication::removeTranslator(&pseudo_); }
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void mainWindowIsTranslated() {
    QCOMPARE(Unmarked(window_.get()), QStringList());
    // Every caption, 40 % longer, still shows whole: lines of controls that
    // no longer fit flow onto further lines.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Clipped(window_.get()), QStringList());
    // The print size shown under the preview, and the frame's unit.
    QVERIFY(Marked(Control<QLabel>("PrintSizeLabel")->text()));
  }

  void menusAreTranslated() {
    // The print sizes' names ("4x6", "10 x 15 cm", "A4 (21 x 29.7 cm)") are
    // the same in every language.
    const QRegularExpression printSize(QStringLiteral("^(\\d|A\\d)"));
    QStringList unmarked;
    for (QMenu* menu : menuBar_->menus()) {
      if (!Marked(menu->title())) unmarked << menu->title();
      for (QAction* action : menu->actions()) {
        const QString text = action->text().remove(u'&');
        if (!action->isSeparator() && !Marked(action->text()) && !text.contains(printSize))
          unmarked << action->text();
      }
    }
    QCOMPARE(unmarked, QStringList());
  }

  // Each dialog: its title and every text marked, and every caption whole.
  void dialogsAreTranslated_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("custom size") << "SizeCustom";
    QTest::newRow("quality and file size") << "SizeOutputOptions";
  }
  void dialogsAreTranslated() {
    QFETCH(QString, command);
    Item(command.toLatin1().constData())->trigger();
    QDialog* dialog = command == "SizeCustom"
                          ? static_cast<QDialog*>(window_->customSizeWindow())
                          : static_cast<QDialog*>(window_->outputOptionsDialog());
    QVERIFY(dialog != nullptr);
    QVERIFY(Marked(dialog->windowTitle()));
    QCOMPARE(Unmarked(dialog), QStringList());
    QTRY_VERIFY(dialog->isVisible());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Clipped(dialog), QStringList());
    dialog->reject();
  }

  void helpIsTranslatedParagraphByParagraph() {
    Item("HelpShowHelp")->trigger();
    HelpWindow* help = window_->helpWindow();
    QVERIFY(help != nullptr);
    QVERIFY(Marked(help->windowTitle()));
    QStringList unmarked;
    const QString text = help->findChild<QTextEdit*>("TextArea1")->toPlainText();
    for (const QString& paragraph : text.split(u'\n'))
      if (!paragraph.isEmpty() && !Marked(paragraph)) unmarked << paragraph;
    QCOMPARE(unmarked, QStringList());
    help->close();
  }

  void aboutBoxIsTranslated() {
    Item("AppleAboutVelmora")->trigger();
    QCOMPARE(dialogs_.noticeWords.size(), std::size_t{1});
    QVERIFY(Marked(Localized(dialogs_.noticeWords[0])));
  }
};

}  // namespace velmora::testing

QTEST_MAIN(velmora::testing::PseudoLanguageTest)
#include "pseudo_language_test.moc"
