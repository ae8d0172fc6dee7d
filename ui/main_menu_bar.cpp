// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_menu_bar.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/number_text.h"
#include "ui/local_numbers.h"

namespace velmora {

namespace {

enum class Kind { Ordinary, Separator, Quit, About, Checkable };

struct ItemSpec {
  Kind kind;
  MenuCommand command;  // not for a separator
  std::string caption;
  const char* shortcut;       // "Cmd" is the platform's command key
  const char* separatorName;  // for a separator only
};

ItemSpec Command(MenuCommand command, std::string caption, const char* shortcut = "",
                 Kind kind = Kind::Ordinary) {
  return {kind, command, std::move(caption), shortcut, nullptr};
}
ItemSpec Separator(const char* name) { return {Kind::Separator, MenuCommand{}, "-", "", name}; }

struct MenuSpec {
  const char* name;
  const char* caption;
  std::vector<ItemSpec> items;
};

// A caption's decimals with the user's separator ("29,7" in German).
std::string LocalDecimals(double value) {
  return LocalNumber(FormatGeneral(value), QLocale()).toStdString();
}

// One item per standard print size: the inch sizes ("4x6"), and apart
// from them the metric ones ("10 x 15 cm"), so that each group reads at a
// glance; then the custom size, then what of a photo's own information the
// outputs keep and whether their colours are converted to sRGB, then what a
// lab asks of the files.
std::vector<ItemSpec> SizeItems() {
  std::vector<ItemSpec> items;
  for (LengthUnit unit : {LengthUnit::Inch, LengthUnit::Centimetre}) {
    if (unit != LengthUnit::Inch) items.push_back(Separator("SizeSeparatorMetric"));
    for (const PrintSizeInfo& info : kPrintSizes)
      if (info.unit == unit)
        items.push_back(Command(SizeCommand(info.size), PrintSizeCaption(info, LocalDecimals), "",
                                Kind::Checkable));
  }
  items.push_back(Separator("SizeSeparatorCustom"));
  // The print sizes need every digit and 'x', 'c', 'm' and 'a' for letters
  // of their own, so the items below mark letters that none of them has.
  items.push_back(Command(MenuCommand::SizeCustom, QT_TRANSLATE_NOOP("MainMenuBar", "C&ustom..."),
                          "", Kind::Checkable));
  items.push_back(Separator("SizeSeparator1"));
  items.push_back(Command(MenuCommand::SizeRemoveLocation,
                          QT_TRANSLATE_NOOP("MainMenuBar", "Remove &Location"), "",
                          Kind::Checkable));
  items.push_back(Command(MenuCommand::SizeRemoveAllPhotoInfo,
                          QT_TRANSLATE_NOOP("MainMenuBar", "Remove All &Photo Information"), "",
                          Kind::Checkable));
  items.push_back(Command(MenuCommand::SizeConvertToSrgb,
                          QT_TRANSLATE_NOOP("MainMenuBar", "Convert to s&RGB"), "",
                          Kind::Checkable));
  items.push_back(Separator("SizeSeparator2"));
  items.push_back(Command(MenuCommand::SizeOutputOptions,
                          QT_TRANSLATE_NOOP("MainMenuBar", "&Quality and File Size...")));
  return items;
}

const std::vector<MenuSpec>& Menus() {
  using enum MenuCommand;
  static const std::vector<MenuSpec> menus = {
      {"FileMenu",
       QT_TRANSLATE_NOOP("MainMenuBar", "&File"),
       {
           Command(FileProcessFile, QT_TRANSLATE_NOOP("MainMenuBar", "&Resize Image..."), "Cmd+O"),
           Command(FileProcessDirectory, QT_TRANSLATE_NOOP("MainMenuBar", "Resize &Directory..."),
                   "Cmd+Shift+O"),
           Command(FileIncludeSubfolders, QT_TRANSLATE_NOOP("MainMenuBar", "Include &Sub-folders"),
                   "", Kind::Checkable),
           Command(FileReDo, QT_TRANSLATE_NOOP("MainMenuBar", "Re-D&o"), "Cmd+R"),
           Command(FileQuit, QT_TRANSLATE_NOOP("MainMenuBar", "&Quit"), "Cmd+Q", Kind::Quit),
       }},
      {"EditMenu",
       QT_TRANSLATE_NOOP("MainMenuBar", "&Edit"),
       {
           Command(EditUndo, QT_TRANSLATE_NOOP("MainMenuBar", "&Undo"), "Cmd+Z"),
           Separator("EditSeparator1"),
           Command(EditCut, QT_TRANSLATE_NOOP("MainMenuBar", "Cu&t"), "Cmd+X"),
           Command(EditCopy, QT_TRANSLATE_NOOP("MainMenuBar", "&Copy"), "Cmd+C"),
           Command(EditPaste, QT_TRANSLATE_NOOP("MainMenuBar", "&Paste")),
           Command(EditClear, QT_TRANSLATE_NOOP("MainMenuBar", "&Delete")),
           Separator("EditSeparator2"),
           Command(EditSelectAll, QT_TRANSLATE_NOOP("MainMenuBar", "Select &All"), "Cmd+A"),
           Command(AppleAboutVelmora, QT_TRANSLATE_NOOP("MainMenuBar", "A&bout Velmora..."), "",
                   Kind::About),
           Command(EditCopyResizedImage, QT_TRANSLATE_NOOP("MainMenuBar", "Copy &Resized Image")),
           // Ctrl+V: see UpdateStandardEditing.
           Command(EditNewImageFromClipboard,
                   QT_TRANSLATE_NOOP("MainMenuBar", "&New Image From Clipboard")),
       }},
      {"SizeMenu", QT_TRANSLATE_NOOP("MainMenuBar", "&Size"), SizeItems()},
      {"HelpMenu",
       QT_TRANSLATE_NOOP("MainMenuBar", "&Help"),
       {
           Command(HelpShowHelp, QT_TRANSLATE_NOOP("MainMenuBar", "Show &Help"), "F1"),
           Command(HelpAskAboutPrints,
                   QT_TRANSLATE_NOOP("MainMenuBar", "&Ask About Prints After Each Job"), "",
                   Kind::Checkable),
       }},
  };
  return menus;
}

// The captions above are marked for translation; the bar looks each one up
// as it builds its items (a print size's caption has no translation and
// stays as it is).
QString Caption(const char* caption) { return QCoreApplication::translate("MainMenuBar", caption); }

// The key a caption marks with '&' ("Re-D&o": 'o'), in lower case; none
// when it marks none. "&&" shows an ampersand and marks nothing.
std::optional<char16_t> MarkedKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1].toLower().unicode();
    ++i;
  }
  return std::nullopt;
}

// The caption with its first `key` marked.
QString MarkKey(QString caption, char16_t key) {
  for (qsizetype i = 0; i < caption.size(); ++i)
    if (caption[i].isLetterOrNumber() && caption[i].toLower().unicode() == key)
      return caption.insert(i, '&');
  return caption;
}

// Marks a letter or digit of each caption that marks none ("4x6"), one
// that no other caption of the menu has marked, so that a single key
// press reaches the item. A caption may take a key that another unmarked
// one holds when that one can move to another key of its own; the print
// sizes need this, as between them they have only just enough digits and
// letters. A caption left without a free key shares its first one: a
// second press of it then reaches the item.
void MarkMnemonics(QStringList& captions) {
  constexpr qsizetype kMarked = -1;
  std::map<char16_t, qsizetype> holders;  // which caption holds a key
  for (qsizetype i = 0; i < captions.size(); ++i)
    if (const std::optional<char16_t> key = MarkedKey(captions[i])) holders[*key] = kMarked;
  std::function<bool(qsizetype, std::set<char16_t>&)> place = [&](qsizetype i,
                                                                  std::set<char16_t>& tried) {
    for (const QChar c : std::as_const(captions[i])) {
      if (!c.isLetterOrNumber()) continue;
      const char16_t key = c.toLower().unicode();
      if (!tried.insert(key).second) continue;
      const auto held = holders.find(key);
      if (held == holders.end() || (held->second != kMarked && place(held->second, tried))) {
        holders[key] = i;
        return true;
      }
    }
    return false;
  };
  std::vector<qsizetype> unmarked;
  for (qsizetype i = 0; i < captions.size(); ++i)
    if (!MarkedKey(captions[i])) unmarked.push_back(i);
  for (qsizetype i : unmarked) {
    std::set<char16_t> tried;
    place(i, tried);
  }
  for (const auto& [key, i] : holders)
    if (i != kMarked) captions[i] = MarkKey(captions[i], key);
  for (qsizetype i : unmarked)
    if (!MarkedKey(captions[i]))
      for (const QChar c : std::as_const(captions[i]))
        if (c.isLetterOrNumber()) {
          captions[i] = MarkKey(captions[i], c.toLower().unicode());
          break;
        }
}

QKeySequence Shortcut(const char* text) {
  QString s = QString::fromLatin1(text);
  s.replace("Cmd+", "Ctrl+");  // Qt's Ctrl is the command key on every platform
  return QKeySequence(s, QKeySequence::PortableText);
}

// The text control with the keyboard focus, if any: the standard editing
// commands act on it.
QWidget* FocusedTextControl() {
  QWidget* w = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
      qobject_cast<QPlainTextEdit*>(w))
    return w;
  return nullptr;
}

template <class Edit>
bool Forward(QWidget* w, MenuCommand command) {
  auto* e = qobject_cast<Edit*>(w);
  if (e == nullptr) return false;
  switch (command) {
    case MenuCommand::EditUndo: e->undo(); break;
    case MenuCommand::EditCut: e->cut(); break;
    case MenuCommand::EditCopy: e->copy(); break;
    case MenuCommand::EditPaste: e->paste(); break;
    case MenuCommand::EditSelectAll: e->selectAll(); break;
    default: break;
  }
  return true;
}

void ForwardEditing(MenuCommand command) {
  QWidget* w = FocusedTextControl();
  if (w == nullptr) return;
  if (command == MenuCommand::EditClear) {
    if (auto* line = qobject_cast<QLineEdit*>(w))
      line->del();
    else if (auto* text = qobject_cast<QTextEdit*>(w))
      text->textCursor().removeSelectedText();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
      plain->textCursor().removeSelectedText();
    return;
  }
  Forward<QLineEdit>(w, command) || Forward<QTextEdit>(w, command) ||
      Forward<QPlainTextEdit>(w, command);
}

// Act on the focused text control, in whichever window.
constexpr MenuCommand kStandardEditing[] = {MenuCommand::EditUndo,  MenuCommand::EditCut,
                                            MenuCommand::EditCopy,  MenuCommand::EditPaste,
                                            MenuCommand::EditClear, MenuCommand::EditSelectAll};

bool IsStandardEditing(MenuCommand command) {
  return std::find(std::begin(kStandardEditing), std::end(kStandardEditing), command) !=
         std::end(kStandardEditing);
}

}  // namespace

MainMenuBar::MainMenuBar() {
  setObjectName("MainMenuBar");
  for (const MenuSpec& spec : Menus()) {
    auto* menu = new QMenu(Caption(spec.caption));
    menu->setObjectName(QString::fromLatin1(spec.name));
    menus_.push_back(menu);
    QStringList captions;
    for (const ItemSpec& item : spec.items)
      if (item.kind != Kind::Separator) captions << Caption(item.caption.c_str());
    MarkMnemonics(captions);
    qsizetype next = 0;
    for (const ItemSpec& item : spec.items) {
      if (item.kind == Kind::Separator) {
        // A separator's caption "-" would show as a section title in some styles.
        menu->addSeparator()->setObjectName(QString::fromLatin1(item.separatorName));
        continue;
      }
      QAction* action = menu->addAction(captions[next++]);
      const std::string_view name = CommandName(item.command);
      action->setObjectName(QString::fromLatin1(name.data(), qsizetype(name.size())));
      items_[std::size_t(item.command)] = action;
      if (*item.shortcut != '\0') action->setShortcut(Shortcut(item.shortcut));
      // On platforms with an application menu these two move there.
      if (item.kind == Kind::Quit)
        action->setMenuRole(QAction::QuitRole);
      else if (item.kind == Kind::About)
        action->setMenuRole(QAction::AboutRole);
      else
        action->setMenuRole(QAction::NoRole);
      if (item.kind == Kind::Checkable) action->setCheckable(true);
      if (item.kind != Kind::Quit && !IsStandardEditing(item.command)) {
        commands_.push_back(item.command);
        connect(action, &QAction::triggered, this,
                [this, command = item.command] { Dispatch(command); });
      }
    }
    connect(menu, &QMenu::aboutToShow, this, &MainMenuBar::UpdateAvailability);
  }
  connect(&Item(MenuCommand::FileQuit), &QAction::triggered, qApp, &QApplication::closeAllWindows,
          Qt::QueuedConnection);
  AddStandardEditing();
  // What the items offer follows the keyboard from control to control.
  connect(qApp, &QApplication::focusChanged, this, &MainMenuBar::UpdateAvailability);
}

MainMenuBar::~MainMenuBar() {
  for (QMenu* menu : menus_) delete menu;
}

void MainMenuBar::Install(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();
  for (QMenu* menu : menus_) bar->addMenu(menu);
  // Shortcuts work wherever the bar is shown.
  for (QMenu* menu : menus_) window->addActions(menu->actions());
  windows_.insert(windows_.begin(), WindowBindings{window, {}, {}});
  window->installEventFilter(this);
  connect(window, &QObject::destroyed, this, [this](QObject* gone) {
    std::erase_if(windows_, [gone](const WindowBindings& w) { return w.window == gone; });
  });
}

void MainMenuBar::SetCaption(MenuCommand command, const QString& caption) {
  QAction& item = Item(command);
  const std::optional<char16_t> key = MarkedKey(item.text());
  QString marked = key ? MarkKey(caption, *key) : caption;
  if (!MarkedKey(marked)) {
    // The old key is not in the new caption: another free one of the menu.
    QStringList captions;
    qsizetype self = 0;
    for (const QMenu* menu : menus_)
      if (menu->actions().contains(&item))
        for (const QAction* a : menu->actions()) {
          if (a->isSeparator()) continue;
          if (a == &item) self = captions.size();
          captions << (a == &item ? caption : a->text());
        }
    MarkMnemonics(captions);
    if (self < captions.size()) marked = captions[self];
  }
  item.setText(marked);
}

MainMenuBar::WindowBindings* MainMenuBar::BindingsOf(QWidget* window) {
  for (WindowBindings& w : windows_)
    if (w.window == window) return &w;
  return nullptr;
}

void MainMenuBar::Bind(QWidget* window, MenuCommand command, Handler handler) {
  if (WindowBindings* w = BindingsOf(window))
    w->handlers[std::size_t(command)] = std::move(handler);
}

void MainMenuBar::SetEnableMenuItems(QWidget* window, Handler enableMenuItems) {
  if (WindowBindings* w = BindingsOf(window)) w->enableMenuItems = std::move(enableMenuItems);
}

bool MainMenuBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const auto it =
        std::find_if(windows_.begin(), windows_.end(),
                     [watched](const WindowBindings& w) { return w.window == watched; });
    // The most recently activated window is the last, the front one.
    if (it != windows_.end()) std::rotate(it, it + 1, windows_.end());
    // Shortcuts of items made unavailable for another window work again.
    UpdateAvailability();
  }
  return QObject::eventFilter(watched, event);
}

void MainMenuBar::Dispatch(MenuCommand command) {
  if (windows_.empty()) return;
  // The handler may open windows that change the bindings; run a copy.
  const Handler run = windows_.back().handlers[std::size_t(command)];
  if (run) run();
}

void MainMenuBar::UpdateAvailability() {
  UpdateStandardEditing();
  const WindowBindings* front = windows_.empty() ? nullptr : &windows_.back();
  for (MenuCommand command : commands_)
    Item(command).setEnabled(front != nullptr && front->handlers[std::size_t(command)]);
  if (front != nullptr && front->enableMenuItems) front->enableMenuItems();
}

void MainMenuBar::AddStandardEditing() {
  for (MenuCommand command : kStandardEditing)
    connect(&Item(command), &QAction::triggered, this, [command] { ForwardEditing(command); });
}

void MainMenuBar::UpdateStandardEditing() {
  const bool text = FocusedTextControl() != nullptr;
  // Ctrl+V pastes into the text field that has the keyboard; anywhere else
  // in a window it makes a new image of the clipboard's picture. Only one
  // item holds the key at a time, so the menu shows what it will do.
  const QKeySequence paste = Shortcut("Cmd+V");
  Item(MenuCommand::EditPaste).setShortcut(text ? paste : QKeySequence());
  Item(MenuCommand::EditNewImageFromClipboard).setShortcut(text ? QKeySequence() : paste);
  for (MenuCommand command : kStandardEditing) Item(command).setEnabled(text);
}

}  // namespace velmora
