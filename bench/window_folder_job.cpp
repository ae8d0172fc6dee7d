// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one folder job in the real main window, offscreen, and quits: the
// dialogs answer with the folders given, the progress window and the rows
// are the real ones. bench/window-vs-fit.sh times it against velmora-fit.
//
//   window_folder_job SOURCE DESTINATION
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "platform/qt_desktop.h"
#include "platform/qt_http.h"
#include "tests/ui/fake_desktop.h"
#include "ui/application.h"
#include "ui/main_menu_bar.h"
#include "ui/window1.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE DESTINATION\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  using namespace velmora;
  testing::FakeDialogs dialogs;
  dialogs.folderAnswers = {std::filesystem::path(argv[1]), std::filesystem::path(argv[2])};
  dialogs.askAnswers = {false};
  testing::FakeClipboard clipboard;
  testing::FakeBrowser browser;
  testing::FakeFolders folders;
  folders.preferences = std::filesystem::temp_directory_path() / "velmora-bench-prefs";
  platform::QtJobRunner jobs;
  UpdateServer noCheck;
  Application application(std::make_unique<platform::QtHttp>(), dialogs, browser, noCheck);
  MainMenuBar menuBar;
  Window1 window({dialogs, clipboard, browser, folders, jobs}, menuBar, application);
  jobs.SetParent(&window);
  window.Open();
  window.show();
  window.session().ProcessDirectory();
  const std::size_t rows = window.session().rows().size();
  std::fprintf(stderr, "%zu rows\n", rows);
  return rows > 0 ? 0 : 1;
}
