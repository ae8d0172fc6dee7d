// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QTextEdit;

namespace velmora {

class MainMenuBar;

// The user's guide in a window of its own. The text may be changed on
// screen but is never saved: a new help window shows the guide afresh. The
// window binds none of the program's commands, so they are unavailable
// while it is in front. It deletes itself when closed.
class HelpWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(MainMenuBar& bar);

  // Shows the window and brings it to the front.
  void Show();

 private:
  QTextEdit* textArea1_ = nullptr;
};

}  // namespace velmora
