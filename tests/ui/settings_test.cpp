// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "prefs/prefs_format.h"
#include "prefs/prefs_settings.h"
#include "tests/ui/window_fixture.h"
#include "ui/custom_size_window.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

std::vector<std::byte> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::byte> bytes(chars.size());
  std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return std::byte(c); });
  return bytes;
}

void WriteBytes(const fs::path& path, const std::vector<std::byte>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

enum class Finish { Return, ClickOk, Escape, ClickCancel };

// What keeps the settings from being saved.
enum class Blocker { FolderAtFilePath, FileAtFolderPath, FileAboveFolder, ReadOnlyFolder };

}  // namespace

Q_DECLARE_METATYPE(Finish)
Q_DECLARE_METATYPE(Blocker)

// The settings kept between runs, and the custom size dialog.
class SettingsTest : public WindowFixture {
  Q_OBJECT

  QString CheckedSizes() {
    QStringList checked;
    for (QAction* a : Menu("SizeMenu")->actions())
      if (a->isChecked()) checked << a->objectName();
    return checked.join(',');
  }
  // The frame's width as the settings keep it, then what the controls show.
  QString ControlTexts() {
    return QString::number(window_->settings().borderWidth) + "|" +
           (Control<QCheckBox>("automaticBorderColorCheckBox")->isChecked() ? "on" : "off") + "|" +
           Control<QLineEdit>("automaticBorderColorthresholdTextField")->text();
  }
  static const PrintSizeInfo& SizeOf(const QString& item) {
    for (const PrintSizeInfo& info : kPrintSizes)
      if (item == info.menuItemName) return info;
    qFatal("no standard size %s", qPrintable(item));
  }
  // The settings hold the print size whose item is checked.
  void ExpectSettingsOfCheckedSize() {
    const PrintSizeInfo& size = SizeOf(CheckedSizes());
    QCOMPARE(window_->settings().size1, double(size.longSide));
    QCOMPARE(window_->settings().size2, double(size.shortSide));
    QCOMPARE(window_->settings().imageRatio, size.ratio);
  }
  QColor Swatch() {
    return Control<QWidget>("BorderColorCanvas")->grab().toImage().pixelColor(10, 10);
  }

  CustomSizeWindow* OpenCustomSize() {
    Item("SizeCustom")->trigger();
    return window_->customSizeWindow();
  }
  static QLineEdit* Field(CustomSizeWindow* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(name);
  }
  // Types the two sides as a user would, replacing what the fields hold.
  void EnterSides(CustomSizeWindow* dialog, const QString& side1, const QString& side2,
                  Finish finish) {
    QLineEdit* first = Field(dialog, "TextField1");
    QLineEdit* second = Field(dialog, "TextField2");
    for (auto [field, text] : {std::pair{first, side1}, std::pair{second, side2}}) {
      field->selectAll();
      QTest::keyClick(field, Qt::Key_Backspace);
      QTest::keyClicks(field, text);
    }
    switch (finish) {
      case Finish::Return: QTest::keyClick(second, Qt::Key_Return); break;
      case Finish::Escape: QTest::keyClick(second, Qt::Key_Escape); break;
      case Finish::ClickOk:
        QTest::mouseClick(dialog->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
        break;
      case Finish::ClickCancel:
        QTest::mouseClick(dialog->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        break;
    }
  }

 private slots:
  void initTestCase() { ExpectTheEnvironmentsLocale(); }
  void init() { SetUp(); }
  void cleanup() {
    QLocale::setDefault(QLocale::system());
    TearDown();
  }

  void firstStart() {
    QVERIFY(!fs::exists(PrefsFile()));
    QCOMPARE(ControlTexts(), QString("0|off|100"));
    QCOMPARE(Swatch(), QColor(Qt::white));
    QCOMPARE(CheckedSizes(), QString("Sizex6"));
    QCOMPARE(application_->lastUpdateCheckVersion(), 0);
    // Closing stores what the window shows, the folder being made for it.
    QVERIFY(window_->close());
    QCOMPARE(FileBytes(PrefsFile()),
             EncodePrefs({false, 100, MakeColor(255, 255, 255), 0, 0, 6, 4}));
  }

  void settingsComeBack() {
    Item("Sizex10")->trigger();
    // The frame field carries the width.
    Control<QLineEdit>("TextFieldBorder")->setText(Shown("0.25"));
    Control<QCheckBox>("automaticBorderColorCheckBox")->setChecked(true);
    Control<QLineEdit>("automaticBorderColorthresholdTextField")->setText("35");
    dialogs_.colorAnswers.push_back(MakeColor(10, 20, 30));
    QTest::mouseClick(Control<QPushButton>("SetBorderColorPushButton"), Qt::LeftButton);
    application_->SetLastUpdateCheckVersion(124);

    Restart();
    QCOMPARE(FileBytes(PrefsFile()),
             EncodePrefs({true, 35, MakeColor(10, 20, 30), 0.25, 124, 10, 8}));
    QCOMPARE(ControlTexts(), QString("0.25|on|35"));
    QCOMPARE(Control<QLineEdit>("TextFieldBorder")->text(), Shown("0.25"));
    QCOMPARE(Swatch(), QColor(10, 20, 30));
    QCOMPARE(window_->settings().borderColor, MakeColor(10, 20, 30));
    QCOMPARE(CheckedSizes(), QString("Sizex10"));
    QCOMPARE(window_->settings().imageRatio, 1.25);
    QCOMPARE(application_->lastUpdateCheckVersion(), 124);
    // While a standard size is in force, no custom sides are kept.
    QCOMPARE(window_->settings().customX, 9.0);
    QCOMPARE(window_->settings().customY, 5.0);
  }

  void quitStoresSettings() {
    Item("Sizex7")->trigger();
    Item("FileQuit")->trigger();
    QTRY_VERIFY(!window_->isVisible());
    QCOMPARE(DecodePrefs(FileBytes(PrefsFile())).size1, 7.0);
  }

  void storedSizes_data() {
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("ratio");
    // A custom size comes back as entered, with its exact sides.
    QTest::newRow("custom 4 x 9") << "4"
                                  << "9"
                                  << "Custom 9 x 4..." << 2.25;
    QTest::newRow("custom 10 x 8 stays custom") << "10"
                                                << "8"
                                                << "Custom 10 x 8..." << 1.25;
    QTest::newRow("custom 4.5 x 7 keeps its half inch") << "4.5"
                                                        << "7"
                                                        << "Custom 7 x 4.5..." << 7 / 4.5;
    QTest::newRow("custom 8.5 x 11") << "8.5"
                                     << "11"
                                     << "Custom 11 x 8.5..." << 11 / 8.5;
  }

  void storedSizes() {
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    QFETCH(QString, caption);
    QFETCH(double, ratio);
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    EnterSides(dialog, side1, side2, Finish::Return);
    QVERIFY(Item("SizeCustom")->isChecked());
    Restart();
    QCOMPARE(CheckedSizes(), QString("SizeCustom"));
    QCOMPARE(Item("SizeCustom")->text(), Shown(caption));
    QCOMPARE(window_->settings().imageRatio, ratio);
    QCOMPARE(window_->settings().size1, side1.toDouble());
    QCOMPARE(window_->settings().size2, side2.toDouble());
    // A standard size chosen afterwards is what the next start brings.
    Item("Sizex7")->trigger();
    Restart();
    QCOMPARE(CheckedSizes(), QString("Sizex7"));
    QCOMPARE(Item("SizeCustom")->text(), QString("Custom..."));
    QCOMPARE(window_->settings().imageRatio, 1.4);
  }

  void thresholdThatIsNoNumber() {
    Control<QLineEdit>("automaticBorderColorthresholdTextField")->setText("abc");
    Restart();
    QCOMPARE(DecodePrefs(FileBytes(PrefsFile())).autoBorderColorThresholdPercent, 0.0);
    QCOMPARE(Control<QLineEdit>("automaticBorderColorthresholdTextField")->text(), QString("0"));
  }

  void damagedFiles_data() {
    QTest::addColumn<QByteArray>("content");  // empty: a folder where the file belongs
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("skipped");
    std::vector<std::byte> example = EncodePrefs({true, 35, MakeColor(10, 20, 30), 0.25, 7, 10, 8});
    std::fill(example.begin(), example.begin() + 4000, std::byte{0xFF});
    const QByteArray noisy(reinterpret_cast<const char*>(example.data()),
                           qsizetype(example.size()));
    QTest::newRow("reserved block not zero")
        << noisy << "0.25|on|35" << QColor(10, 20, 30) << "Sizex10" << 7;
    QTest::newRow("reserved block only: zeros and false")
        << QByteArray(4000, '\0') << "0|off|0" << QColor(Qt::black) << "Sizex6" << 0;
    QTest::newRow("cut after the colour")
        << noisy.left(4021) << "0|on|35" << QColor(10, 20, 30) << "Sizex6" << 0;
    QTest::newRow("unreadable: first-start values")
        << QByteArray() << "0|off|100" << QColor(Qt::white) << "Sizex6" << 0;
    std::vector<std::byte> wild = EncodePrefs({true, 100.5, MakeColor(10, 20, 30), -2, -7, 9, 4});
    QTest::newRow("values out of range: each its first-start value")
        << QByteArray(reinterpret_cast<const char*>(wild.data()), qsizetype(wild.size()))
        << "0|on|100" << QColor(10, 20, 30) << "Sizex6" << 0;
    // No version word gives a skipped version this large: taken at its
    // word, it would silence every update offer for good.
    std::vector<std::byte> silencing =
        EncodePrefs({true, 35, MakeColor(10, 20, 30), 0.25, 1347300260, 10, 8});
    QTest::newRow("skipped version out of range: none skipped")
        << QByteArray(reinterpret_cast<const char*>(silencing.data()), qsizetype(silencing.size()))
        << "0.25|on|35" << QColor(10, 20, 30) << "Sizex10" << 0;
  }

  void damagedFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, controls);
    QFETCH(QColor, swatch);
    QFETCH(QString, checked);
    QFETCH(int, skipped);
    Stop();
    fs::remove(PrefsFile());
    if (content.isEmpty()) {
      fs::create_directories(PrefsFile());
    } else {
      std::vector<std::byte> bytes(std::size_t(content.size()));
      std::memcpy(bytes.data(), content.constData(), bytes.size());
      WriteBytes(PrefsFile(), bytes);
    }
    Start();
    QCOMPARE(ControlTexts(), controls);
    QCOMPARE(Swatch(), swatch);
    QCOMPARE(CheckedSizes(), checked);
    ExpectSettingsOfCheckedSize();
    QCOMPARE(application_->lastUpdateCheckVersion(), skipped);
    if (content.isEmpty()) return;  // a folder in the way stays, as the prefs tests show
    // What comes back is what is written back.
    Stop();
    const StoredPrefs written = DecodePrefs(FileBytes(PrefsFile()));
    QCOMPARE(QString::number(written.borderWidth) + "|" + (written.autoBorderColor ? "on" : "off") +
                 "|" + QString::number(written.autoBorderColorThresholdPercent),
             controls);
    QCOMPARE(written.size1, SizeOf(checked).longSide);
  }

  void pipeAtThePrefsPath() {
    // Opening a pipe for reading waits for a writer. Should the start wait,
    // a watchdog opens the pipe after a while, which ends the wait and
    // fails the test instead of hanging it.
    Stop();
    fs::remove(PrefsFile());
    QCOMPARE(mkfifo(PrefsFile().c_str(), 0600), 0);
    std::mutex mutex;
    std::condition_variable started;
    bool done = false;
    std::atomic<bool> blocked{false};
    std::thread watchdog([&] {
      std::unique_lock lock(mutex);
      if (started.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
      blocked = true;
      const int writer = open(PrefsFile().c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    });
    Start();
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    started.notify_all();
    watchdog.join();
    QVERIFY2(!blocked, "the start waited on a pipe at the preferences path");
    QCOMPARE(ControlTexts(), QString("0|off|100"));
    QCOMPARE(Swatch(), QColor(Qt::white));
    QCOMPARE(CheckedSizes(), QString("Sizex6"));
    // Closing replaces the pipe with the settings.
    Item("Sizex7")->trigger();
    Stop();
    QVERIFY(fs::is_regular_file(fs::symlink_status(PrefsFile())));
    QCOMPARE(DecodePrefs(FileBytes(PrefsFile())).size1, 7.0);
  }

  void unsavedSettingsAreReported_data() {
    QTest::addColumn<Blocker>("blocker");
    QTest::addColumn<QString>("culprit");  // under the test's folder
    QTest::addColumn<QString>("reason");   // the words that say why
    QTest::newRow("a folder at the file's path")
        << Blocker::FolderAtFilePath << "config/Velmora Prefs"
        << "is in the way";
    QTest::newRow("the preferences folder is a file") << Blocker::FileAtFolderPath << "config"
                                                      << "is a file, where a folder is needed";
    QTest::newRow("a folder above is a file") << Blocker::FileAboveFolder << "blocked"
                                              << "is a file, where a folder is needed";
    QTest::newRow("a read-only folder") << Blocker::ReadOnlyFolder << "config"
                                        << "does not allow changes";
  }

  void unsavedSettingsAreReported() {
    QFETCH(Blocker, blocker);
    QFETCH(QString, culprit);
    QFETCH(QString, reason);
    if (blocker == Blocker::ReadOnlyFolder && geteuid() == 0)
      QSKIP("running as root, which may write into a read-only folder");
    const fs::path place = root_ / culprit.toStdString();
    switch (blocker) {
      case Blocker::FolderAtFilePath: fs::create_directories(PrefsFile()); break;
      case Blocker::FileAtFolderPath: std::ofstream(folders_.preferences) << "a file"; break;
      case Blocker::FileAboveFolder:
        std::ofstream(root_ / "blocked") << "a file";
        folders_.preferences = root_ / "blocked" / "config";
        break;
      case Blocker::ReadOnlyFolder:
        WriteBytes(PrefsFile(), EncodePrefs(FirstStartPrefs()));
        fs::permissions(folders_.preferences, fs::perms::owner_read | fs::perms::owner_exec);
        break;
    }
    const fs::file_type before = fs::symlink_status(place).type();
    Item("Sizex7")->trigger();
    // The window closes all the same, and says once what was lost, where
    // and why.
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
    QCOMPARE(dialogs_.messages.size(), std::size_t(1));
    QCOMPARE(dialogs_.messages[0].first, std::string("Your settings could not be saved."));
    const QString explanation = QString::fromStdString(dialogs_.messages[0].second);
    QVERIFY2(explanation.contains(QString::fromStdString(PrefsFile().string())),
             qPrintable(explanation));
    QVERIFY2(explanation.contains("\"" + QString::fromStdString(place.string()) + "\""),
             qPrintable(explanation));
    QVERIFY2(explanation.contains(reason), qPrintable(explanation));
    // Closing again in the same run does not say it again.
    window_->show();
    QVERIFY(window_->close());
    QCOMPARE(dialogs_.messages.size(), std::size_t(1));
    QCOMPARE(fs::symlink_status(place).type(), before);
    if (blocker == Blocker::ReadOnlyFolder) {
      fs::permissions(folders_.preferences, fs::perms::owner_all);
      QCOMPARE(FileBytes(PrefsFile()), EncodePrefs(FirstStartPrefs()));
    }
  }

  void prefsBehindALink_data() {
    QTest::addColumn<bool>("absolute");
    QTest::newRow("relative link") << false;
    QTest::newRow("absolute link") << true;
  }

  void prefsBehindALink() {
    // Settings kept with the user's other dotfiles stay there: the link is
    // written through, not replaced.
    QFETCH(bool, absolute);
    Stop();
    fs::remove(PrefsFile());
    fs::create_directories(root_ / "dotfiles");
    const fs::path link = absolute ? root_ / "dotfiles" / "velmora" : "../dotfiles/velmora";
    fs::create_symlink(link, PrefsFile());
    Start();
    Item("Sizex7")->trigger();
    Stop();
    QVERIFY(fs::is_symlink(fs::symlink_status(PrefsFile())));
    QCOMPARE(fs::read_symlink(PrefsFile()), link);
    QCOMPARE(DecodePrefs(FileBytes(root_ / "dotfiles" / "velmora")).size1, 7.0);
    QCOMPARE(dialogs_.messages.size(), std::size_t(0));
    Start();
    QCOMPARE(CheckedSizes(), QString("Sizex7"));
  }

  void customSizeDialog() {
    Item("Sizex7")->trigger();
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The check marks go as the dialog opens; the size stays in force.
    QCOMPARE(CheckedSizes(), QString());
    QCOMPARE(window_->settings().imageRatio, 1.4);
    QCOMPARE(dialog->windowTitle(), QString("Custom Size"));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->size(), QSize(284, 137));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
    const std::pair<const char*, QRect> places[] = {
        {"Label1", {20, 22, 100, 20}},      {"Label2", {20, 54, 100, 20}},
        {"TextField1", {150, 21, 80, 22}},  {"TextField2", {150, 53, 80, 22}},
        {"PushButton1", {150, 97, 80, 20}}, {"PushButton2", {20, 97, 80, 20}}};
    for (const auto& [name, place] : places)
      QCOMPARE(dialog->findChild<QWidget*>(name)->geometry(), place);
    QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), QString("Side 1:"));
    QCOMPARE(dialog->findChild<QLabel*>("Label2")->text(), QString("Side 2:"));
    auto* ok = dialog->findChild<QPushButton*>("PushButton1");
    auto* cancel = dialog->findChild<QPushButton*>("PushButton2");
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(cancel->text(), QString("Cancel"));
    QVERIFY(ok->isDefault() && !cancel->isDefault());
    QWidget* first = Field(dialog, "TextField1");
    QCOMPARE(first->nextInFocusChain(), Field(dialog, "TextField2"));
    QCOMPARE(Field(dialog, "TextField2")->nextInFocusChain(), ok);
    QCOMPARE(ok->nextInFocusChain(), cancel);
    // The first start offers 9 and 5, the first ready to be typed over.
    QCOMPARE(Field(dialog, "TextField1")->text(), QString("9"));
    QCOMPARE(Field(dialog, "TextField2")->text(), QString("5"));
    QCOMPARE(Field(dialog, "TextField1")->selectedText(), QString("9"));
    // Asking again while it is open gives the same dialog.
    QCOMPARE(OpenCustomSize(), dialog);
    QCOMPARE(dialog->findChildren<QLineEdit*>().size(), 2);
  }

  // A user's own decimal separator: shown wherever the window shows a
  // decimal, and taken, like a point, wherever one is typed.
  void numbersInTheUsersLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");    // side 1 (side 2 is 5), then the threshold
    QTest::addColumn<QString>("caption");  // the Size menu's custom item
    QTest::addColumn<QString>("shown");    // side 1 in the next dialog, and the threshold
    QTest::addColumn<QString>("ratio");    // the list's new ratio
    QTest::addColumn<double>("value");     // what was read from the typed text
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // clang-format off
    QTest::newRow("German, typed with a comma")
        << german << "8,5" << "Custom 8,5 x 5..." << "8,5" << "1,700" << 8.5;
    QTest::newRow("German, typed with a point")
        << german << "8.5" << "Custom 8,5 x 5..." << "8,5" << "1,700" << 8.5;
    QTest::newRow("French, typed with a comma")
        << french << "8,5" << "Custom 8,5 x 5..." << "8,5" << "1,700" << 8.5;
    QTest::newRow("English, typed with a point")
        << english << "8.5" << "Custom 8.5 x 5..." << "8.5" << "1.700" << 8.5;
    QTest::newRow("English: a comma ends the number")
        << english << "8,5" << "Custom 8 x 5..." << "8" << "1.600" << 8.0;
    QTest::newRow("C") << QLocale::c() << "8.5" << "Custom 8.5 x 5..." << "8.5" << "1.700" << 8.5;
    // clang-format on
  }

  void numbersInTheUsersLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, ratio);
    QFETCH(double, value);
    // The window of a user whose locale this is.
    QLocale::setDefault(locale);
    Restart();
    EnterSides(OpenCustomSize(), typed, "5", Finish::Return);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QCOMPARE(Item("SizeCustom")->text(), caption);
    QCOMPARE(window_->settings().customX, value);
    const fs::path input = Make("in/a.jpg");
    WriteJpegFile(input, 300, 100);
    ResizeImage(input, Make("out/a.jpg"));
    QCOMPARE(Cells(List(), 0)[3], locale.toString(3.0, 'f', 3));
    QCOMPARE(Cells(List(), 0)[6], ratio);
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    QCOMPARE(Field(dialog, "TextField1")->text(), shown);
    EnterSides(dialog, "", "", Finish::Escape);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);

    Control<QLineEdit>("automaticBorderColorthresholdTextField")->setText(typed);
    Restart();
    QCOMPARE(Control<QLineEdit>("automaticBorderColorthresholdTextField")->text(), shown);
    QCOMPARE(window_->settings().autoBorderColorThresholdPercent, value);
  }

  void customSizes_data() {
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QString>("caption");  // empty: refused or cancelled
    QTest::addColumn<QString>("offered");  // Side 1 as the next dialog shows it
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("refused");
    auto row = [](const char* name, const char* side1, const char* side2, Finish finish,
                  const char* caption, const char* offered, double ratio, bool refused) {
      QTest::newRow(name) << QString(side1) << QString(side2) << finish << QString(caption)
                          << QString(offered) << ratio << refused;
    };
    // clang-format off
    row("4.5 and 7", "4.5", "7", Finish::Return, "Custom 7 x 4.5...", "4.5", 7 / 4.5, false);
    row("10 and 8 is custom, not 8x10", "10", "8", Finish::ClickOk, "Custom 10 x 8...", "10", 1.25, false);
    row("5 and 9: the longer side first", "5", "9", Finish::Return, "Custom 9 x 5...", "5", 1.8, false);
    row("12.5cm reads as 12.5", "12.5cm", "5", Finish::Return, "Custom 12.5 x 5...", "12.5", 2.5, false);
    row("abc", "abc", "5", Finish::Return, "", "", 1.5, true);
    row("empty", "", "5", Finish::ClickOk, "", "", 1.5, true);
    row("zero", "4", "0", Finish::Return, "", "", 1.5, true);
    row("negative", "-4", "6", Finish::Return, "", "", 1.5, true);
    row("Escape", "4", "8", Finish::Escape, "", "", 1.5, false);
    row("Cancel", "4", "8", Finish::ClickCancel, "", "", 1.5, false);
    // clang-format on
  }

  void customSizes() {
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    QFETCH(Finish, finish);
    QFETCH(QString, caption);
    QFETCH(QString, offered);
    QFETCH(double, ratio);
    QFETCH(bool, refused);
    const FitSettings before = window_->settings();
    CustomSizeWindow* dialog = OpenCustomSize();
    QVERIFY(dialog);
    EnterSides(dialog, side1, side2, finish);
    // The dialog closes in every case, after any message.
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QCOMPARE(dialogs_.messages.size(), std::size_t(refused ? 1 : 0));
    if (refused)
      QCOMPARE(dialogs_.messages[0].first, std::string("Both sizes must be larger than zero"));
    QCOMPARE(window_->settings().imageRatio, ratio);
    if (caption.isEmpty()) {
      // Nothing changes but the check marks: the previous size stays in force.
      QCOMPARE(CheckedSizes(), QString());
      QCOMPARE(Item("SizeCustom")->text(), QString("Custom..."));
      QCOMPARE(window_->settings().size1, before.size1);
      QCOMPARE(window_->settings().customX, 9.0);
      QCOMPARE(window_->settings().customY, 5.0);
      const fs::path input = Make("in/a.jpg");
      WriteJpegFile(input, 300, 100);
      ResizeImage(input, Make("out/a.jpg"));
      QCOMPARE(Cells(List(), 0)[6], Shown("1.500"));
      return;
    }
    QCOMPARE(CheckedSizes(), QString("SizeCustom"));
    QCOMPARE(Item("SizeCustom")->text(), Shown(caption));
    // The next dialog offers the sides in the order they were entered.
    dialog = OpenCustomSize();
    QVERIFY(dialog);
    QCOMPARE(Field(dialog, "TextField1")->text(), Shown(offered));
    QCOMPARE(Field(dialog, "TextField2")->text(), Shown(side2));
    EnterSides(dialog, "", "", Finish::Escape);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    // A standard size takes the check mark; the custom item keeps its caption.
    Item("Sizex10")->trigger();
    QCOMPARE(CheckedSizes(), QString("Sizex10"));
    QCOMPARE(Item("SizeCustom")->text(), Shown(caption));
  }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
