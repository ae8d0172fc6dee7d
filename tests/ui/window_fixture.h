// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <memory>

#include "engine/jpeg_writer.h"
#include "engine/picture_reader.h"
#include "platform/qt_http.h"
#include "tests/ui/fake_desktop.h"
#include "ui/application.h"
#include "ui/main_menu_bar.h"
#include "ui/preview_canvas.h"
#include "ui/window1.h"

namespace velmora::testing {

namespace fs = std::filesystem;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00A000;

inline int Distance(Color a, Color b) {
  return std::max({std::abs(int(Red(a)) - int(Red(b))), std::abs(int(Green(a)) - int(Green(b))),
                   std::abs(int(Blue(a)) - int(Blue(b)))});
}

// A w x h picture of one colour with a differently coloured middle, so the
// place of the picture inside its border can be seen.
inline Picture Framed(std::uint32_t w, std::uint32_t h, Color edge, Color middle) {
  Picture p(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      const bool inner = x >= w / 4 && x < w - w / 4 && y >= h / 4 && y < h - h / 4;
      p.SetPixel(x, y, inner ? middle : edge);
    }
  return p;
}

inline void WriteJpegFile(const fs::path& path, std::uint32_t w, std::uint32_t h,
                          Color edge = 0x2040C0) {
  QVERIFY(WriteJpeg(Framed(w, h, edge, 0x808080), path).ok());
}

// PNG keeps colours exact, which the automatic border colour needs.
inline void WritePngFile(const fs::path& path, std::uint32_t w, std::uint32_t h, Color edge) {
  QImage image(int(w), int(h), QImage::Format_RGB32);
  image.fill(QColor::fromRgb(edge));
  QVERIFY(image.save(QString::fromStdString(path.string()), "PNG"));
}

inline Picture ReadBack(const fs::path& path) {
  Result<Picture> picture = TryToOpenPictureFile(path);
  if (!picture) {
    qWarning("cannot read %s", path.c_str());
    return {};
  }
  return std::move(*picture);
}

inline QStringList Cells(QTreeWidget* list, int row) {
  QStringList cells;
  QTreeWidgetItem* item = list->topLevelItem(row);
  for (int c = 0; c < 8; ++c) cells << (item ? item->text(c) : QString("<no row>"));
  return cells;
}

// A text with decimals as the window shows it in the locale the test runs
// in: a point between digits becomes the user's decimal separator
// ("Custom 7 x 4.5..." reads "Custom 7 x 4,5..." in German).
inline QString Shown(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool decimalPoint = text[i] == '.' && i > 0 && i + 1 < text.size() &&
                              text[i - 1].isDigit() && text[i + 1].isDigit();
    shown += decimalPoint ? QLocale().decimalPoint() : QString(text[i]);
  }
  return shown;
}

// A list row as the window shows it; the two ratio columns in the user's
// decimals.
inline QStringList Row(std::initializer_list<const char*> cells) {
  QStringList row;
  for (const char* c : cells) row << c;
  while (row.size() < 8) row << QString();
  for (int ratio : {3, 6}) row[ratio] = Shown(row[ratio]);
  return row;
}

// A run meant for another locale must really be in it: a locale the
// machine lacks would leave the C library in "C", and the run would prove
// nothing. Qt and the C library must agree on the decimal separator.
inline void ExpectTheEnvironmentsLocale() {
  const QByteArray wanted = qgetenv("LC_ALL");
  if (wanted.isEmpty()) return;
  QCOMPARE(QByteArray(std::setlocale(LC_ALL, nullptr)), wanted);
  QCOMPARE(QLocale().decimalPoint(), QString::fromUtf8(std::localeconv()->decimal_point));
}

// The main window, shown offscreen with the desktop replaced by scripted
// fakes. Every test starts from a fresh window in an empty folder of its
// own, with no stored settings.
class WindowFixture : public QObject {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  fs::path root_;
  FakeDialogs dialogs_;
  FakeClipboard clipboard_;
  FakeBrowser browser_;
  FakeFolders folders_;
  FakeJobRunner jobs_;
  // Empty: the window starts without an update check.
  UpdateServer updateServer_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<MainMenuBar> menuBar_;
  std::unique_ptr<Window1> window_;

  template <class W>
  W* Control(const char* name) {
    W* w = window_->findChild<W*>(name);
    if (w == nullptr) qFatal("no control %s", name);
    return w;
  }
  QTreeWidget* List() { return Control<QTreeWidget>("Listbox1"); }
  PreviewCanvas* Canvas() { return Control<PreviewCanvas>("Canvas1"); }
  // The line that says what the last job came to.
  QString Summary() { return Control<QLabel>("JobSummary")->text(); }
  void ClickRow(int row) {
    QTreeWidget* list = List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(row)).center());
  }
  // Menus and items by object name, as a user finds them by caption.
  QMenu* Menu(const char* name) {
    for (QMenu* menu : menuBar_->menus())
      if (menu->objectName() == name) return menu;
    qFatal("no menu %s", name);
  }
  QAction* Item(const char* name) {
    for (QMenu* menu : menuBar_->menus())
      for (QAction* action : menu->actions())
        if (action->objectName() == name) return action;
    qFatal("no menu item %s", name);
  }
  // What an item shows: its caption without the mark of its key.
  QString Caption(const char* name) { return QString(Item(name)->text()).remove('&'); }
  fs::path Make(const std::string& relative) {
    fs::create_directories((root_ / relative).parent_path());
    return root_ / relative;
  }
  fs::path Folder(const std::string& name) {
    fs::create_directories(root_ / name);
    return root_ / name;
  }
  // Runs "Resize Image..." with the dialogs answering `input` and `output`.
  void ResizeImage(const fs::path& input, const fs::path& output, bool yes = false) {
    dialogs_.openAnswers.push_back({input});
    dialogs_.saveAnswers.push_back(output);
    dialogs_.askAnswers.push_back(yes);
    Item("FileProcessFile")->trigger();
  }
  void ResizeFolder(const fs::path& source, const fs::path& destination) {
    dialogs_.folderAnswers.push_back(source);
    dialogs_.folderAnswers.push_back(destination);
    dialogs_.askAnswers.push_back(false);
    Item("FileProcessDirectory")->trigger();
  }
  // Re-Do shows exactly while there is a job to repeat, from the moment
  // that changes: no waiting.
  void ExpectReDo(bool available) {
    QCOMPARE(window_->session().ReDoAvailable(), available);
    QCOMPARE(Control<QPushButton>("ReDoPushButton")->isVisible(), available);
  }
  void DoubleClickRow(int row) {
    QTreeWidget* list = List();
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }

  void SetUp() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    root_ = fs::path(dir_->path().toStdString());
    dialogs_ = FakeDialogs();
    clipboard_ = FakeClipboard();
    browser_ = FakeBrowser();
    jobs_ = FakeJobRunner();
    folders_.desktop = Folder("Desktop");
    folders_.temporary = Folder("private");
    folders_.preferences = root_ / "config";
    Start();
  }

  // Opens a new window, as a new run of the program would.
  void Start() {
    application_ = std::make_unique<Application>(std::make_unique<platform::QtHttp>(), dialogs_,
                                                 browser_, updateServer_);
    menuBar_ = std::make_unique<MainMenuBar>();
    window_ = std::make_unique<Window1>(
        platform::Desktop{dialogs_, clipboard_, browser_, folders_, jobs_}, *menuBar_,
        *application_);
    window_->Open();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Closes the window, which stores the settings, as quitting would.
  void Stop() {
    QVERIFY(window_->close());
    window_.reset();
    menuBar_.reset();
  }
  void Restart() {
    Stop();
    Start();
  }

  void TearDown() {
    if (!dialogs_.unexpected.empty())
      QFAIL(("unscripted dialog: " + dialogs_.unexpected.front()).c_str());
    window_.reset();
    menuBar_.reset();
    dir_.reset();
  }

  fs::path PrefsFile() const { return folders_.preferences / "Velmora Prefs"; }
};

}  // namespace velmora::testing
