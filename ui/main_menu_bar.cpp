#include "ui/main_menu_bar.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>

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
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
    return w;
  return nullptr;
}

template <class Edit>
bool Forward(QWidget* w, std::string_view command) {
  auto* e = qobject_cast<Edit*>(w);
  if (e == nullptr) return false;
  if (command == "EditUndo") e->undo();
  else if (command == "EditCut") e->cut();
  else if (command == "EditCopy") e->copy();
  else if (command == "EditPaste") e->paste();
  else if (command == "EditSelectAll") e->selectAll();
  return true;
}

void ForwardEditing(std::string_view command) {
  QWidget* w = FocusedTextControl();
  if (w == nullptr) return;
  if (command == "EditClear") {
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->del();
    else if (auto* text = qobject_cast<QTextEdit*>(w)) text->textCursor().removeSelectedText();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->textCursor().removeSelectedText();
    return;
  }
  Forward<QLineEdit>(w, command) || Forward<QTextEdit>(w, command) ||
      Forward<QPlainTextEdit>(w, command);
}

constexpr const char* kStandardEditing[] = {"EditUndo",  "EditCut",   "EditCopy",
                                            "EditPaste", "EditClear", "EditSelectAll"};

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
      if (item.kind == Kind::Quit) action->setMenuRole(QAction::QuitRole);
      else if (item.kind == Kind::About) action->setMenuRole(QAction::AboutRole);
      else action->setMenuRole(QAction::NoRole);
      if (item.kind == Kind::Checkable) action->setCheckable(true);
    }
    connect(menu, &QMenu::aboutToShow, this, [this] {
      UpdateStandardEditing();
      emit EnableMenuItems();
    });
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
