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

namespace velmora {

namespace {

enum class Kind { Ordinary, Separator, Quit, About, Checkable };

struct ItemSpec {
  const char* name;
  const char* caption;
  const char* shortcut;  // "Cmd" is the platform's command key
  Kind kind;
};

struct MenuSpec {
  const char* name;
  const char* caption;
  std::vector<ItemSpec> items;
};

const std::vector<MenuSpec>& Menus() {
  static const std::vector<MenuSpec> menus = {
      {"FileMenu",
       "&File",
       {
           {"FileProcessFile", "Resize Image...", "Cmd+O", Kind::Ordinary},
           {"FileProcessDirectory", "Resize Directory...", "", Kind::Ordinary},
           {"FileQuit", "&Quit", "Cmd+Q", Kind::Quit},
       }},
      {"EditMenu",
       "&Edit",
       {
           {"EditUndo", "&Undo", "Cmd+Z", Kind::Ordinary},
           {"EditSeparator1", "-", "", Kind::Separator},
           {"EditCut", "Cu&t", "Cmd+X", Kind::Ordinary},
           {"EditCopy", "&Copy", "Cmd+C", Kind::Ordinary},
           {"EditPaste", "&Paste", "Cmd+V", Kind::Ordinary},
           {"EditClear", "&Delete", "", Kind::Ordinary},
           {"EditSeparator2", "-", "", Kind::Separator},
           {"EditSelectAll", "Select &All", "Cmd+A", Kind::Ordinary},
           {"AppleAboutVelmora", "About Velmora...", "", Kind::About},
           {"EditCopyResizedImage", "Copy Resized Image", "", Kind::Ordinary},
           {"EditNewImageFromClipboard", "New Image From Clipboard", "", Kind::Ordinary},
       }},
      {"SizeMenu",
       "Size",
       {
           {"Sizex5", "3x5", "", Kind::Checkable},
           {"Sizex6", "4x6", "", Kind::Checkable},
           {"Sizex7", "5x7", "", Kind::Checkable},
           {"Sizex10", "8x10", "", Kind::Checkable},
           {"Sizex14", "11x14", "", Kind::Checkable},
           {"Sizex18", "12x18", "", Kind::Checkable},
           {"Sizex20", "16x20", "", Kind::Checkable},
           {"Sizex30", "20x30", "", Kind::Checkable},
           {"SizeCustom", "Custom...", "", Kind::Checkable},
       }},
      {"HelpMenu", "Help", {{"HelpShowHelp", "Show Help", "", Kind::Ordinary}}},
  };
  return menus;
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
bool Forward(QWidget* w, std::string_view command) {
  auto* e = qobject_cast<Edit*>(w);
  if (e == nullptr) return false;
  if (command == "EditUndo")
    e->undo();
  else if (command == "EditCut")
    e->cut();
  else if (command == "EditCopy")
    e->copy();
  else if (command == "EditPaste")
    e->paste();
  else if (command == "EditSelectAll")
    e->selectAll();
  return true;
}

void ForwardEditing(std::string_view command) {
  QWidget* w = FocusedTextControl();
  if (w == nullptr) return;
  if (command == "EditClear") {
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

constexpr const char* kStandardEditing[] = {"EditUndo",  "EditCut",   "EditCopy",
                                            "EditPaste", "EditClear", "EditSelectAll"};

bool IsStandardEditing(std::string_view name) {
  for (const char* standard : kStandardEditing)
    if (name == standard) return true;
  return false;
}

}  // namespace

MainMenuBar::MainMenuBar() {
  setObjectName("MainMenuBar");
  for (const MenuSpec& spec : Menus()) {
    auto* menu = new QMenu(QString::fromLatin1(spec.caption));
    menu->setObjectName(QString::fromLatin1(spec.name));
    menus_.push_back(menu);
    for (const ItemSpec& item : spec.items) {
      // A separator's caption "-" would show as a section title in some styles.
      QAction* action = item.kind == Kind::Separator
                            ? menu->addSeparator()
                            : menu->addAction(QString::fromLatin1(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      if (*item.shortcut != '\0') action->setShortcut(Shortcut(item.shortcut));
      // On platforms with an application menu these two move there.
      if (item.kind == Kind::Quit)
        action->setMenuRole(QAction::QuitRole);
      else if (item.kind == Kind::About)
        action->setMenuRole(QAction::AboutRole);
      else
        action->setMenuRole(QAction::NoRole);
      if (item.kind == Kind::Checkable) action->setCheckable(true);
      if (item.kind != Kind::Separator && item.kind != Kind::Quit &&
          !IsStandardEditing(item.name)) {
        commands_.emplace_back(item.name);
        connect(action, &QAction::triggered, this,
                [this, command = std::string(item.name)] { Dispatch(command); });
      }
    }
    connect(menu, &QMenu::aboutToShow, this, &MainMenuBar::UpdateAvailability);
  }
  connect(Item("FileQuit"), &QAction::triggered, qApp, &QApplication::closeAllWindows,
          Qt::QueuedConnection);
  AddStandardEditing();
}

MainMenuBar::~MainMenuBar() {
  for (QMenu* menu : menus_) delete menu;
}

QAction* MainMenuBar::Item(std::string_view name) const {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (QMenu* menu : menus_)
    for (QAction* action : menu->actions())
      if (action->objectName() == wanted) return action;
  return nullptr;
}

QMenu* MainMenuBar::Menu(std::string_view name) const {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (QMenu* menu : menus_)
    if (menu->objectName() == wanted) return menu;
  return nullptr;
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

MainMenuBar::WindowBindings* MainMenuBar::BindingsOf(QWidget* window) {
  for (WindowBindings& w : windows_)
    if (w.window == window) return &w;
  return nullptr;
}

void MainMenuBar::Bind(QWidget* window, std::string_view command, Handler handler) {
  if (WindowBindings* w = BindingsOf(window))
    w->handlers.insert_or_assign(std::string(command), std::move(handler));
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

void MainMenuBar::Dispatch(std::string_view command) {
  if (windows_.empty()) return;
  const WindowBindings& front = windows_.back();
  const auto handler = front.handlers.find(command);
  if (handler == front.handlers.end()) return;
  // The handler may open windows that change the bindings; run a copy.
  const Handler run = handler->second;
  run();
}

void MainMenuBar::UpdateAvailability() {
  UpdateStandardEditing();
  const WindowBindings* front = windows_.empty() ? nullptr : &windows_.back();
  for (const std::string& command : commands_)
    Item(command)->setEnabled(front != nullptr && front->handlers.contains(command));
  if (front != nullptr && front->enableMenuItems) front->enableMenuItems();
}

void MainMenuBar::AddStandardEditing() {
  for (const char* name : kStandardEditing) {
    const std::string_view command = name;
    connect(Item(command), &QAction::triggered, this, [command] { ForwardEditing(command); });
  }
}

void MainMenuBar::UpdateStandardEditing() {
  const bool text = FocusedTextControl() != nullptr;
  for (const char* name : kStandardEditing) Item(name)->setEnabled(text);
}

}  // namespace velmora
