// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/fit_settings.h"

class QMainWindow;

namespace velmora {

// The program's menu commands, one item each. An item's object name is its
// command's name ("FileProcessFile", "Sizex6").
enum class MenuCommand {
  FileProcessFile,
  FileProcessDirectory,
  FileReDo,
  FileIncludeSubfolders,
  FileQuit,
  EditUndo,
  EditCut,
  EditCopy,
  EditPaste,
  EditClear,
  EditSelectAll,
  AppleAboutVelmora,
  EditCopyResizedImage,
  EditNewImageFromClipboard,
  Sizex5,
  Sizex6,
  Sizex7,
  Sizex10,
  Sizex14,
  Sizex18,
  Sizex20,
  Sizex30,
  Size10x15cm,
  Size13x18cm,
  Size15x20cm,
  Size20x30cm,
  SizeA4,
  SizeA5,
  SizeCustom,
  SizeRemoveLocation,
  SizeRemoveAllPhotoInfo,
  SizeConvertToSrgb,
  SizeOutputOptions,
  HelpShowHelp,
  HelpAskAboutPrints,
};
inline constexpr std::size_t kMenuCommandCount = std::size_t(MenuCommand::HelpAskAboutPrints) + 1;

inline constexpr std::array<std::string_view, kMenuCommandCount> kMenuCommandNames = {
    "FileProcessFile",
    "FileProcessDirectory",
    "FileReDo",
    "FileIncludeSubfolders",
    "FileQuit",
    "EditUndo",
    "EditCut",
    "EditCopy",
    "EditPaste",
    "EditClear",
    "EditSelectAll",
    "AppleAboutVelmora",
    "EditCopyResizedImage",
    "EditNewImageFromClipboard",
    "Sizex5",
    "Sizex6",
    "Sizex7",
    "Sizex10",
    "Sizex14",
    "Sizex18",
    "Sizex20",
    "Sizex30",
    "Size10x15cm",
    "Size13x18cm",
    "Size15x20cm",
    "Size20x30cm",
    "SizeA4",
    "SizeA5",
    "SizeCustom",
    "SizeRemoveLocation",
    "SizeRemoveAllPhotoInfo",
    "SizeConvertToSrgb",
    "SizeOutputOptions",
    "HelpShowHelp",
    "HelpAskAboutPrints"};

constexpr std::string_view CommandName(MenuCommand command) {
  return kMenuCommandNames[std::size_t(command)];
}

// The Size menu item of a standard print size; they follow each other in
// the order of the print-size table.
constexpr MenuCommand SizeCommand(PrintSize size) {
  return MenuCommand(int(MenuCommand::Sizex5) + int(size));
}

namespace detail {
constexpr bool SizeCommandsMatchTheTable() {
  for (const PrintSizeInfo& info : kPrintSizes)
    if (CommandName(SizeCommand(info.size)) != info.menuItemName) return false;
  return true;
}
}  // namespace detail
static_assert(detail::SizeCommandsMatchTheTable(),
              "the Size commands must follow the print-size table");

// The one menu bar: File, Edit, Size and Help. The Size menu holds what
// every output is to be: the print size, what of a photo's own information
// it keeps, whether its colours are converted to sRGB, and its quality and
// largest file. Its menus and items are
// shared by every window that installs it, so check marks and captions are
// the same everywhere. A command goes to the handler that the front window
// bound to it; a window that bound none, such as the help window, leaves
// the program's commands unavailable while it is in front. Quit and the
// standard editing items work everywhere.
class MainMenuBar final : public QObject {
  Q_OBJECT

 public:
  MainMenuBar();
  ~MainMenuBar() override;

  QAction& Item(MenuCommand command) const { return *items_[std::size_t(command)]; }
  const std::vector<QMenu*>& menus() const { return menus_; }

  // Shows a new caption on an item, its letter for the keyboard marked:
  // the one it had where the caption has it, another free one otherwise.
  void SetCaption(MenuCommand command, const QString& caption);

  // Puts the menus into the window's menu bar. The first window installed
  // is the front window until another one is activated.
  void Install(QMainWindow* window);

  using Handler = std::function<void()>;
  void Bind(QWidget* window, MenuCommand command, Handler handler);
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
    std::array<Handler, kMenuCommandCount> handlers;  // empty: not bound
    Handler enableMenuItems;
  };
  WindowBindings* BindingsOf(QWidget* window);
  void Dispatch(MenuCommand command);
  void AddStandardEditing();
  void UpdateStandardEditing();

  std::vector<QMenu*> menus_;  // owned; parentless so that several bars can show them
  std::array<QAction*, kMenuCommandCount> items_{};
  std::vector<MenuCommand> commands_;    // the program's own commands, which windows bind
  std::vector<WindowBindings> windows_;  // least recently activated first
};

}  // namespace velmora
