// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace velmora;
using namespace velmora::platform;

// Lets ThreeWayAnswer be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(velmora::platform::ThreeWayAnswer)

namespace {

// The most memory this process has held at once, in KB, from the kernel.
long PeakKb() {
  // On Linux, /proc/self/status lists VmHWM, the peak resident size in kB.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  // -1 means there is no such line or no /proc. ResetPeak treats that as a failure.
  return -1;
}

// Starts the peak over from what the process holds now.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  // On Linux, writing 5 to clear_refs resets the peak resident size to what the process holds now.
  clear << "5";
  clear.flush();
  // Fails when the write fails or the peak cannot be read afterwards. The caller then skips rather
  // than measuring.
  return bool(clear) && PeakKb() >= 0;
}

}  // namespace

// The Qt side of the dialogs, the clipboard and the well-known folders.
class QtDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void threeWayQuestion_data() {
    QTest::addColumn<QString>("press");  // a button's caption, or "Escape" or "Return"
    QTest::addColumn<ThreeWayAnswer>("answer");
    QTest::newRow("action") << "Yes" << ThreeWayAnswer::action;
    QTest::newRow("cancel") << "Not Now" << ThreeWayAnswer::cancel;
    QTest::newRow("alternate") << "Skip This Version" << ThreeWayAnswer::alternate;
    // Return must press the action, so the action button has to be the box's default.
    QTest::newRow("Return is the action") << "Return" << ThreeWayAnswer::action;
    QTest::newRow("Escape is cancel") << "Escape" << ThreeWayAnswer::cancel;
  }
  void threeWayQuestion() {
    QFETCH(QString, press);
    QFETCH(ThreeWayAnswer, answer);
    QtDialogs dialogs;
    QStringList captions;
    QString shown;
    bool shownPlain = false;
    // AskThreeWay blocks in the box's modal loop. A zero-delay timer fires inside that loop, once
    // the box is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no message box, nothing is recorded or pressed, so the comparisons below fail.
      if (box == nullptr) return;
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      shown = box->text();
      shownPlain = box->textFormat() == Qt::PlainText;
      if (press == "Escape" || press == "Return") {
        QTest::keyClick(box, press == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        return;
      }
      for (QAbstractButton* b : box->buttons())
        if (b->text() == press) b->click();
    });
    // Markup from outside is shown as the characters it is made of.
    const std::string message = "A new version, <b>9</b>, is here";
    QCOMPARE(dialogs.AskThreeWay({Verbatim(message), Verbatim("Yes"), Verbatim("Not Now"),
                                  Verbatim("Skip This Version")}),
             answer);
    // The captions are sorted because button order depends on the platform's style.
    captions.sort();
    QCOMPARE(captions, QStringList({"Not Now", "Skip This Version", "Yes"}));
    QCOMPARE(shown, QString::fromStdString(message));
    // Plain-text format is what keeps <b> from being rendered as bold.
    QVERIFY(shownPlain);
  }

  void optOutQuestion_data() {
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << false << "Yes" << true;
    QTest::newRow("ticked, then yes") << true << "Yes" << true;
    // The tick is reported even when the answer is Cancel, since optOut is compared with tick
    // alone.
    QTest::newRow("ticked, then cancel") << true << "Cancel" << false;
    QTest::newRow("Escape") << false << "Escape" << false;
  }
  void optOutQuestion() {
    QFETCH(bool, tick);
    QFETCH(QString, press);
    QFETCH(bool, yes);
    QtDialogs dialogs;
    QString caption;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->checkBox() == nullptr) return;
      caption = box->checkBox()->text();
      if (tick) box->checkBox()->click();
      if (press == "Escape") {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == press) b->click();
    });
    const platform::OptOutAnswer answer = dialogs.AskOrOptOut(
        {Verbatim("Go to the shop?"), {}, Verbatim("Yes")}, Verbatim("Don't ask again"));
    QCOMPARE(caption, QString("Don't ask again"));
    QCOMPARE(answer.yes, yes);
    QCOMPARE(answer.optOut, tick);
  }

  void noticeShowsTheApplicationIcon_data() {
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("the application's icon") << true;
    QTest::newRow("no icon: the information symbol") << false;
  }
  void noticeShowsTheApplicationIcon() {
    QFETCH(bool, withIcon);
    QPixmap red(64, 64);
    red.fill(Qt::red);
    // Sets a 64 x 64 red icon, or no icon so the fallback can be seen.
    QApplication::setWindowIcon(withIcon ? QIcon(red) : QIcon());
    QtDialogs dialogs;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QImage shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      text = box->text();
      symbol = box->icon();
      shown = box->iconPixmap().toImage();
      // Clicking OK ends ShowNotice's modal loop.
      box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowNotice(Verbatim("Velmora 1.2.3"));
    // The application icon is process-wide, so it is cleared before any check can return early.
    QApplication::setWindowIcon(QIcon());
    QCOMPARE(text, QString("Velmora 1.2.3"));
    if (withIcon) {
      QCOMPARE(shown.size(), QSize(64, 64));
      // The red centre pixel shows that the box uses this icon, not a symbol of the same size.
      QCOMPARE(shown.pixelColor(32, 32), QColor(Qt::red));
    } else {
      QCOMPARE(symbol, QMessageBox::Information);
    }
  }

  void clipboardPictures() {
    QtClipboard clipboard;
    QGuiApplication::clipboard()->setText("only text");
    QVERIFY(!clipboard.HasPicture());
    QVERIFY(!clipboard.GetPicture());

    // An odd width, so that rows are padded in Qt's images: the pixels must
    // still come back where they were.
    Picture picture(5, 3);
    for (std::uint32_t y = 0; y < 3; ++y)
      for (std::uint32_t x = 0; x < 5; ++x) picture.SetPixel(x, y, MakeColor(40 * x, 80 * y, 7));
    clipboard.SetPicture(picture);
    QVERIFY(clipboard.HasPicture());
    const std::optional<Picture> back = clipboard.GetPicture();
    QVERIFY(back);
    QCOMPARE(back->width, 5u);
    QCOMPARE(back->height, 3u);
    for (std::uint32_t y = 0; y < 3; ++y)
      for (std::uint32_t x = 0; x < 5; ++x) QCOMPARE(back->Pixel(x, y), picture.Pixel(x, y));
  }

  void clipboardCopiesAPictureOnce() {
    // 48 MB of pixels: putting them on the clipboard may hold one more copy
    // of them at a time, not two.
    QtClipboard clipboard;
    Picture picture(4096, 4096);
    std::memset(picture.pixels.data(), 0x5A, picture.pixels.size());
    // Emptying the clipboard first means no earlier picture counts towards the peak.
    QGuiApplication::clipboard()->clear();
    if (!ResetPeak()) QSKIP("the kernel does not let the peak memory be reset");
    const long before = PeakKb();
    clipboard.SetPicture(picture);
    const long grown = PeakKb() - before;
    // size is the picture's bytes in KB. Allowing growth below one and a half times that lets one
    // extra copy pass and makes two copies fail.
    const long size = long(picture.pixels.size() / 1024);
    QVERIFY2(grown < size * 3 / 2,
             qPrintable(QString("grew by %1 KB for a picture of %2 KB").arg(grown).arg(size)));
    // A copy all the same: the clipboard keeps its pixels when the picture goes.
    const QImage held = QGuiApplication::clipboard()->image();
    // A different buffer shows that the clipboard holds its own pixels.
    QVERIFY(held.constBits() != picture.pixels.data());
    // Replacing the picture frees its pixels, so reading the last pixel afterwards checks the
    // copy.
    picture = Picture();
    QCOMPARE(held.pixelColor(4095, 4095), QColor(0x5A, 0x5A, 0x5A));
  }

  void preferencesFolder() {
    QtFolders folders;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/velmora-config-test");
    QCOMPARE(folders.Preferences(), std::filesystem::path("/tmp/velmora-config-test"));
    qunsetenv("XDG_CONFIG_HOME");
    // Without XDG_CONFIG_HOME, the folder falls back to $HOME/.config, as the XDG base-directory
    // rule has it.
    QCOMPARE(folders.Preferences(), std::filesystem::path(std::getenv("HOME")) / ".config");
    // Restores the value the run started with, for the functions that follow.
    qputenv("XDG_CONFIG_HOME", saved);
  }

  void privateTemporaryFolder() {
    std::filesystem::path kept;
    {
      QtFolders folders;
      kept = folders.PrivateTemporary();
      // A second call gives the same folder, not a new one.
      QCOMPARE(folders.PrivateTemporary(), kept);
      QVERIFY(std::filesystem::is_directory(kept));
      // Only its owner may enter it.
      const auto perms = std::filesystem::status(kept).permissions();
      // Masking with all drops the special bits; owner_all alone is mode 0700.
      QCOMPARE(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    }
    // The folder is gone once the QtFolders that made it is destroyed at the end of the block.
    QVERIFY(!std::filesystem::exists(kept));
  }
};

QTEST_MAIN(QtDesktopTest)
#include "qt_desktop_test.moc"
