#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <memory>
#include <string_view>
#include <vector>

class QMainWindow;

namespace velmora {

// The one menu bar: File, Edit, Size and Help. Its menus and items are
// shared by every window that installs it, so check marks and captions are
// the same everywhere. Every menu and item is a QObject named after its
// command ("FileProcessFile", "Sizex6"); windows bind their handlers to
// those names.
class MainMenuBar final : public QObject {
  Q_OBJECT

 public:
  MainMenuBar();
  ~MainMenuBar() override;

  // The item with this command name, or null.
  QAction* Item(std::string_view name) const;
  QMenu* Menu(std::string_view name) const;
  const std::vector<QMenu*>& menus() const { return menus_; }

  // Puts the menus into the window's menu bar.
  void Install(QMainWindow* window);

 signals:
  // A menu is about to open: the front window brings the availability of
  // its items up to date.
  void EnableMenuItems();

 private:
  void AddStandardEditing();
  void UpdateStandardEditing();

  std::vector<QMenu*> menus_;  // owned; parentless so that several bars can show them
};

}  // namespace velmora
