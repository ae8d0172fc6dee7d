#include "platform/qt_desktop.h"

#include <QClipboard>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

using namespace velmora;
using namespace velmora::platform;

Q_DECLARE_METATYPE(velmora::platform::ThreeWayAnswer)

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
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
    QCOMPARE(dialogs.AskThreeWay({message, "Yes", "Not Now", "Skip This Version"}), answer);
    captions.sort();
    QCOMPARE(captions, QStringList({"Not Now", "Skip This Version", "Yes"}));
    QCOMPARE(shown, QString::fromStdString(message));
    QVERIFY(shownPlain);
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
