// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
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
  // Its texts are filed under the class's own name, without the
  // namespace, as lupdate writes them into the translations.
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)

 public:
  explicit HelpWindow(MainMenuBar& bar);

  // Shows the window and brings it to the front.
  void Show();

 private:
  QTextEdit* textArea1_ = nullptr;
};

}  // namespace velmora
