// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "engine/atomic_file.h"
#include "platform/qt_desktop.h"
#include "platform/qt_http.h"
#include "ui/application.h"
#include "ui/languages.h"
#include "ui/main_menu_bar.h"
#include "ui/window1.h"
#include "version.h"

namespace {

void NameTheApplication() {
  QCoreApplication::setApplicationName("Velmora");
  QCoreApplication::setApplicationVersion(velmora::kVersionText);
}

void DescribeTheCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Fits photographs to the shape of a print size by adding a border, never cropping.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      "paths", "A picture to resize, several pictures to resize together, or a folder.",
      "[PICTURE... | FOLDER]");
}

// Qt prints the help with its own options only while it processes
// --help-all, and it lists the window system's options only for an
// application that has one; the offscreen platform needs no display.
[[noreturn]] void ShowHelpWithQtOptions(char* program) {
  char platformOption[] = "-platform";
  char offscreen[] = "offscreen";
  char* arguments[] = {program, platformOption, offscreen, nullptr};
  int count = 3;
  QApplication app(count, arguments);
  NameTheApplication();
  QCommandLineParser parser;
  DescribeTheCommandLine(parser);
  parser.process(QStringList{QCoreApplication::arguments().value(0), "--help-all"});
  std::exit(0);  // not reached: processing the option exits
}

// --help, --help-all and --version answer before the window system is
// reached, so that they work without a display. Anything else, Qt's own
// options included, waits for the application proper.
void AnswerInformationOptions(int argc, char** argv) {
  bool helpAll = false;
  {
    QCoreApplication early(argc, argv);
    NameTheApplication();
    QCommandLineParser parser;
    DescribeTheCommandLine(parser);
    if (!parser.parse(QCoreApplication::arguments())) return;
    if (parser.isSet("help")) parser.showHelp();
    if (parser.isSet("version")) {
      std::printf("%s %s\n%s", qPrintable(QCoreApplication::applicationName()),
                  velmora::kVersionText, velmora::kVersionNotice);
      std::exit(0);
    }
    helpAll = parser.isSet("help-all");
  }
  if (helpAll) ShowHelpWithQtOptions(argv[0]);
}

}  // namespace

int main(int argc, char** argv) {
  AnswerInformationOptions(argc, argv);
  // Ctrl-C in the terminal, or a logout, ends a job without leaving its
  // half-made pictures behind on disks without unnamed files.
  velmora::RemoveTemporaryFilesOnSignals();
  QApplication app(argc, argv);
  // Before the first widget, so that every text is looked up in the
  // user's language.
  const velmora::Translations translations(
      velmora::PreferredLanguages(velmora::LanguageEnvironment::OfThisProcess()));
  NameTheApplication();
  QApplication::setApplicationDisplayName("Velmora");
  // The desktop file of this name gives the window its icon on Wayland.
  QApplication::setDesktopFileName(VELMORA_APP_ID);
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
    icon.addFile(QString(":/icons/%1x%1/" VELMORA_APP_ID ".png").arg(size));
  QApplication::setWindowIcon(icon);
  QCommandLineParser parser;
  DescribeTheCommandLine(parser);
  parser.process(app);

  velmora::platform::QtDialogs dialogs;
  velmora::platform::QtClipboard clipboard;
  velmora::platform::QtBrowser browser;
  velmora::platform::QtFolders folders;
  velmora::platform::QtJobRunner jobs;
  velmora::Application application(std::make_unique<velmora::platform::QtHttp>(), dialogs, browser,
                                   {VELMORA_UPDATE_SERVER, VELMORA_DOWNLOAD_PAGE});
  velmora::MainMenuBar menuBar;
  velmora::Window1 window({dialogs, clipboard, browser, folders, jobs}, menuBar, application);
  dialogs.SetParent(&window);
  jobs.SetParent(&window);
  window.Open();
  window.show();
  // The pictures named on the command line are opened once the window is
  // on screen, so that the dialogs they bring come in front of it.
  if (const QStringList paths = parser.positionalArguments(); !paths.isEmpty())
    QTimer::singleShot(0, &window, [&window, paths] { window.OpenPaths(paths); });
  return QApplication::exec();
}
