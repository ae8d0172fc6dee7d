#include <QApplication>
#include <QIcon>

#include "platform/qt_desktop.h"
#include "platform/qt_http.h"
#include "ui/application.h"
#include "ui/main_menu_bar.h"
#include "ui/window1.h"
#include "version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  QApplication::setApplicationDisplayName("Velmora");
  QApplication::setApplicationVersion(velmora::kVersionText);
  // The desktop file of this name gives the window its icon on Wayland.
  QApplication::setDesktopFileName(VELMORA_APP_ID);
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
    icon.addFile(QString(":/icons/%1x%1/" VELMORA_APP_ID ".png").arg(size));
  QApplication::setWindowIcon(icon);

  velmora::platform::QtDialogs dialogs;
  velmora::platform::QtClipboard clipboard;
  velmora::platform::QtBrowser browser;
  velmora::platform::QtFolders folders;
  velmora::platform::QtJobRunner jobs;
  velmora::Application application(std::make_unique<velmora::platform::QtHttp>(), dialogs,
                                   browser, {VELMORA_UPDATE_SERVER, VELMORA_DOWNLOAD_PAGE});
  velmora::MainMenuBar menuBar;
  velmora::Window1 window({dialogs, clipboard, browser, folders, jobs}, menuBar, application);
  dialogs.SetParent(&window);
  jobs.SetParent(&window);
  window.Open();
  window.show();
  return QApplication::exec();
}
