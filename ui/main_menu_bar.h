#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMainWindow;

namespace velmora {

// The one menu bar: File, Edit, Size and Help. Its menus and items are
// shared by every window that installs it, so check marks and captions are
// the same everywhere. Every menu and item is a QObject named after its
// command ("FileProcessFile", "Sizex6"). A command goes to the handler that
// the front window bound to its name; a window that bound none, such as the
// help window, leaves the program's commands unavailable while it is in
// front. Quit and the standard editing items work everywhere.
class MainMenuBar final : public QObject {
  Q_OBJECT

 public:
  MainMenuBar();
  ~MainMenuBar() override;

  // The item with this command name, or null.
  QAction* Item(std::string_view name) const;
  QMenu* Menu(std::string_view name) const;
  const std::vector<QMenu*>& menus() const { return menus_; }

  // Puts the menus into the window's menu bar. The first window installed
  // is the front window until another one is activated.
  void Install(QMainWindow* window);

  using Handler = std::function<void()>;
  void Bind(QWidget* window, std::string_view command, Handler handler);
  // Run whenever the availability of the items is needed while `window` is
  // in front, after the items without a handler have been made unavailable.
  void SetEnableMenuItems(QWidget* window, Handler enableMenuItems);

  // Brings every item's availability up to date for the front window.
  void UpdateAvailability();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct WindowBindings {
    QWidget* window;
    std::map<std::string, Handler, std::less<>> handlers;
    Handler enableMenuItems;
  };
  WindowBindings* BindingsOf(QWidget* window);
  void Dispatch(std::string_view command);
  void AddStandardEditing();
  void UpdateStandardEditing();

  std::vector<QMenu*> menus_;            // owned; parentless so that several bars can show them
  std::vector<std::string> commands_;    // the program's own commands, which windows bind
  std::vector<WindowBindings> windows_;  // least recently activated first
};

}  // namespace velmora
