#include <QApplication>

#include "platform/qt_desktop.h"
#include "ui/main_menu_bar.h"
#include "ui/window1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  QApplication::setApplicationDisplayName("Velmora");
  QApplication::setApplicationVersion(VELMORA_VERSION);

  velmora::platform::QtDialogs dialogs;
  velmora::platform::QtClipboard clipboard;
  velmora::platform::QtBrowser browser;
  velmora::platform::QtFolders folders;
  velmora::platform::QtJobRunner jobs;
  velmora::MainMenuBar menuBar;
  velmora::Window1 window({dialogs, clipboard, browser, folders, jobs}, menuBar);
  dialogs.SetParent(&window);
  jobs.SetParent(&window);
  window.Open();
  window.show();
  return QApplication::exec();
}
