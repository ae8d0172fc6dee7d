#include "platform/qt_desktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <cstdlib>

using namespace velmora;
using namespace velmora::platform;

// The Qt side of the clipboard and of the well-known folders.
class QtDesktopTest : public QObject {
  Q_OBJECT

 private slots:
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

  void preferencesFolder() {
    QtFolders folders;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/velmora-config-test");
    QCOMPARE(folders.Preferences(), std::filesystem::path("/tmp/velmora-config-test"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(folders.Preferences(), std::filesystem::path(std::getenv("HOME")) / ".config");
    qputenv("XDG_CONFIG_HOME", saved);
  }

  void privateTemporaryFolder() {
    std::filesystem::path kept;
    {
      QtFolders folders;
      kept = folders.PrivateTemporary();
      QCOMPARE(folders.PrivateTemporary(), kept);
      QVERIFY(std::filesystem::is_directory(kept));
      // Only its owner may enter it.
      const auto perms = std::filesystem::status(kept).permissions();
      QCOMPARE(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    }
    QVERIFY(!std::filesystem::exists(kept));
  }
};

QTEST_MAIN(QtDesktopTest)
#include "qt_desktop_test.moc"
