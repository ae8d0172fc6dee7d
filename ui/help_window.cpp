// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QPalette>
#include <QShortcut>
#include <QTextEdit>

#include "ui/help_document.h"
#include "ui/main_menu_bar.h"

namespace velmora {

HelpWindow::HelpWindow(MainMenuBar& bar)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName("HelpWindow");
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Help"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Closing the main window ends the program even while help is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Install adds the shared menus and their shortcuts to this window. This window binds no
  // handlers, so while it is the front window every program command is disabled.
  bar.Install(this);

  textArea1_ = new QTextEdit;
  textArea1_->setObjectName("TextArea1");
  textArea1_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help text"));
  textArea1_->setAcceptRichText(true);
  // setAcceptRichText only governs pasted or dropped text. The guide goes in as plain text, so any
  // markup in it shows as written.
  textArea1_->setPlainText(HelpDocument());
  textArea1_->setLineWrapMode(QTextEdit::WidgetWidth);
  textArea1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textArea1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  textArea1_->setTabChangesFocus(true);
  textArea1_->setFrameShape(QFrame::StyledPanel);
  QPalette palette = textArea1_->palette();
  // Both focus states get black on white, so the text looks the same whether or not the window is
  // active.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  // The selection is not shown while the window is inactive.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  textArea1_->setPalette(palette);
  setCentralWidget(textArea1_);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  // The menu bar's height is added so that the text area, not the whole window, gets roughly 600
  // by 400.
  resize(QSize(600, 400) + QSize(0, menuBar()->sizeHint().height()));
  // Escape closes the help, as it does a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // With WA_DeleteOnClose, closing also deletes the window.
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::Show() {
  show();
  // show() alone leaves a minimized window minimized, so it is restored before being raised and
  // activated.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

}  // namespace velmora
