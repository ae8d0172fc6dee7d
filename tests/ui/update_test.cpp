// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "tests/ui/window_fixture.h"
#include "version.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// A version server on 127.0.0.1 that gives every request the same raw
// response and records what it was asked.
class VersionServer : public QObject {
 public:
  // Sent as it stands; empty: the server reads the request and says nothing.
  QByteArray response;
  // Whether the server hangs up after its response.
  bool hangUp = true;
  // Sent again and again after the response, every `streamInterval` (as
  // fast as the connection takes it at 0), for up to 30 s.
  QByteArray streamPiece;
  std::chrono::milliseconds streamInterval{0};
  QList<QByteArray> requests;
  int hungUpByClient = 0;
  // Bytes handed to the connection, the response included.
  qint64 bytesSent = 0;

  VersionServer() {
    QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) Serve(socket);
    });
  }
  QString Address() const { return QString("127.0.0.1:%1").arg(server_.serverPort()); }
  // The request line of request `i`.
  QByteArray RequestLine(int i = 0) const { return requests.value(i).split('\r').front(); }

  static QByteArray Response(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  void Serve(QTcpSocket* socket) {
    auto* request = new QByteArray;
    auto* hungUpByUs = new bool(false);
    connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
      request->append(socket->readAll());
      if (!request->contains("\r\n\r\n")) return;
      requests << *request;
      if (response.isEmpty()) return;
      socket->write(response);
      if (!streamPiece.isEmpty()) return Stream(socket);
      if (!hangUp) return;
      *hungUpByUs = true;
      socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, [=, this] {
      if (!*hungUpByUs) ++hungUpByClient;
      delete request;
      delete hungUpByUs;
      socket->deleteLater();
    });
  }

  void Stream(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::bytesWritten, socket, [this](qint64 n) { bytesSent += n; });
    auto* timer = new QTimer(socket);
    auto* clock = new QElapsedTimer;
    clock->start();
    connect(timer, &QTimer::timeout, socket, [=, this] {
      if (clock->hasExpired(30000)) timer->stop();
      // Keep a little ahead of the reader, and no more.
      else if (socket->bytesToWrite() < 65536)
        socket->write(streamPiece);
    });
    connect(socket, &QObject::destroyed, [clock] { delete clock; });
    timer->start(streamInterval);
  }

  QTcpServer server_;
};

}  // namespace

// The update check at start-up, end to end against a version server on the
// loopback address: the request, the offer, and what each answer does.
class UpdateTest : public WindowFixture {
  Q_OBJECT

  std::unique_ptr<VersionServer> server_;

  // Starts the program again, this time asking `server_`.
  void StartAsking(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    updateServer_ = {server_->Address().toStdString(), "https://downloads.example/velmora",
                     timeout};
    Restart();
  }
  // The version field the running program sends when nothing newer was
  // skipped, and this machine's OS field.
  static QByteArray RunningVersionField() {
    return QByteArray::number(kVersionMajor) + QByteArray::number(kVersionMinor) +
           QByteArray::number(kVersionBugFix);
  }
  static QByteArray OsField() {
    const OsVersion os = ThisOsVersion();
    return QString::asprintf("%02d%02d", os.major, os.minor).left(4).toLatin1();
  }
  static QByteArray RequestLine(const QByteArray& versionField) {
    return "GET /version/versionb.html?p=1360" + versionField + "M" + OsField() + "00000 HTTP/1.1";
  }

 private slots:
  void initTestCase() {
    // Straight to the loopback server, whatever proxy the environment names.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  }
  void init() {
    server_ = std::make_unique<VersionServer>();
    SetUp();
  }
  void cleanup() {
    TearDown();
    server_.reset();
  }

  void noServerNoRequest() {
    // The fixture's first start had no address: give a request time to land.
    QTest::qWait(300);
    QVERIFY(server_->requests.isEmpty());
  }

  void latestShowsNothing() {
    server_->response = VersionServer::Response("200 OK", "LATEST and nothing more");
    StartAsking();
    QTRY_COMPARE(server_->requests.size(), 1);
    QCOMPARE(server_->RequestLine(), RequestLine(RunningVersionField()));
    QVERIFY2(server_->requests[0].contains("\r\nHost: " + server_->Address().toLatin1()),
             server_->requests[0].constData());
    QTest::qWait(300);
    QVERIFY(dialogs_.threeWayQuestions.empty());
  }

  void offerButtons_data() {
    QTest::addColumn<platform::ThreeWayAnswer>("answer");
    QTest::addColumn<bool>("opensDownloadPage");
    QTest::addColumn<int>("skipped");
    QTest::newRow("Yes") << platform::ThreeWayAnswer::action << true << 0;
    QTest::newRow("Not Now") << platform::ThreeWayAnswer::cancel << false << 0;
    QTest::newRow("Skip This Version") << platform::ThreeWayAnswer::alternate << false << 124;
  }
  void offerButtons() {
    QFETCH(platform::ThreeWayAnswer, answer);
    QFETCH(bool, opensDownloadPage);
    QFETCH(int, skipped);
    server_->response = VersionServer::Response("200 OK", "1.2.4 is here");
    dialogs_.threeWayAnswers = {answer, platform::ThreeWayAnswer::cancel};
    StartAsking();
    QTRY_COMPARE(dialogs_.threeWayQuestions.size(), std::size_t(1));
    const platform::ThreeWayQuestion& offer = dialogs_.threeWayQuestions[0];
    QCOMPARE(English(offer.message),
             "A new version of this program, 1.2.4, is now available. Would you like your web "
             "browser to open the download page so you can get a copy?");
    QCOMPARE(English(offer.actionCaption), "Yes");
    QCOMPARE(English(offer.cancelCaption), "Not Now");
    QCOMPARE(English(offer.alternateCaption), "Skip This Version");
    QCOMPARE(browser_.opened, opensDownloadPage
                                  ? std::vector<std::string>{"https://downloads.example/velmora"}
                                  : std::vector<std::string>{});
    QCOMPARE(application_->lastUpdateCheckVersion(), skipped);

    // The next start remembers a skipped version and asks with it; after
    // the other answers it asks as before and offers the version again.
    Restart();
    QCOMPARE(application_->lastUpdateCheckVersion(), skipped);
    QTRY_COMPARE(server_->requests.size(), 2);
    QCOMPARE(server_->RequestLine(1), RequestLine(skipped ? "124" : RunningVersionField()));
    QTRY_COMPARE(dialogs_.threeWayQuestions.size(), std::size_t(2));
  }

  void pages_data() {
    QTest::addColumn<QByteArray>("response");  // what the server sends, then it hangs up
    QTest::addColumn<QString>("offered");      // the version offered; empty: no offer
    const auto page = &VersionServer::Response;
    QTest::newRow("version") << page("200 OK", "1.2.4 is here") << "1.2.4";
    QTest::newRow("version and line break") << page("200 OK", "1.2.4\r\n") << "1.2.4";
    QTest::newRow("version and tab") << page("200 OK", "1.2.4\tbeta") << "1.2.4";
    QTest::newRow("empty page") << page("200 OK", "") << "";
    QTest::newRow("beta") << page("200 OK", "2.1.0b3 is here") << "2.1.0b3";
    QTest::newRow("release candidate") << page("200 OK", "2.1.0-rc1\r\n") << "2.1.0-rc1";
    // A network that answers in the server's place, as a hotel's login page
    // does, offers nothing; nor does text that is not even whole UTF-8.
    QTest::newRow("login page") << page("200 OK",
                                        "<!DOCTYPE html>\n<html><head><title>Guest Wi-Fi</title>")
                                << "";
    QTest::newRow("broken text") << page("200 OK", QByteArray(300, '\x80')) << "";
    QTest::newRow("LATEST and line break") << page("200 OK", "LATEST\n") << "";
    QTest::newRow("LATEST and CRLF") << page("200 OK", "LATEST\r\n") << "";
    QTest::newRow("line break first") << page("200 OK", "\n1.2.4") << "";
    QTest::newRow("not found") << page("404 Not Found", "<h1>Not Found</h1>") << "";
    QTest::newRow("server error") << page("500 Internal Server Error", "9.9 broken") << "";
    QTest::newRow("redirect") << QByteArray(
                                     "HTTP/1.1 302 Found\r\nLocation: /version/v.html\r\n"
                                     "Content-Length: 5\r\n\r\n1.2.4")
                              << "";
    QTest::newRow("chunked") << QByteArray(
                                    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                    "3\r\n1.2\r\n4;ext=1\r\n.4 i\r\n0\r\n\r\n")
                             << "1.2.4";
    QTest::newRow("ends with the connection")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n1.2.4\n") << "1.2.4";
    QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n1.2.4")
                               << "";
  }
  void pages() {
    QFETCH(QByteArray, response);
    QFETCH(QString, offered);
    server_->response = response;
    dialogs_.threeWayAnswers = {platform::ThreeWayAnswer::cancel};
    StartAsking();
    if (offered.isEmpty()) {
      QTRY_COMPARE(server_->requests.size(), 1);
      QTest::qWait(300);
      QVERIFY(dialogs_.threeWayQuestions.empty());
    } else {
      QTRY_COMPARE(dialogs_.threeWayQuestions.size(), std::size_t(1));
      QCOMPARE(English(dialogs_.threeWayQuestions[0].message),
               UpdateOfferMessage(offered.toStdString()));
    }
    // Nothing is followed anywhere else.
    QCOMPARE(server_->requests.size(), 1);
  }

  void hugeBodyIsReadOnlyAsFarAsNeeded() {
    // The server promises 10 MB, sends 64 KB with no space in it and stalls.
    // The first 4 KB are enough: the offer comes at once, with the word cut
    // short, and the connection is let go.
    server_->response =
        "HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n" + QByteArray(65536, '7');
    server_->hangUp = false;
    dialogs_.threeWayAnswers = {platform::ThreeWayAnswer::cancel};
    StartAsking(std::chrono::seconds(60));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs_.threeWayQuestions.size(), std::size_t(1), 10000);
    QVERIFY(
        English(dialogs_.threeWayQuestions[0].message)
            .starts_with("A new version of this program, " + std::string(32, '7') + ", is now"));
    QTRY_COMPARE(server_->hungUpByClient, 1);
  }

  void endlessOrSlowAnswerIsGivenUp_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("streamPiece");  // then sent again and again
    QTest::addColumn<int>("streamInterval");      // ms
    const QByteArray status = "HTTP/1.1 200 OK\r\n";
    QTest::newRow("silent") << QByteArray() << QByteArray() << 0;
    QTest::newRow("endless header") << status << "X-Filler: " + QByteArray(1000, 'a') + "\r\n" << 0;
    QTest::newRow("header trickling") << status << QByteArray("X: 1\r\n") << 20;
    QTest::newRow("body trickling") << status + "Content-Length: 1000\r\n\r\n"
                                    << QByteArray("7") << 20;
    QTest::newRow("chunks trickling") << status + "Transfer-Encoding: chunked\r\n\r\n"
                                      << QByteArray("1\r\n7\r\n") << 20;
  }
  void endlessOrSlowAnswerIsGivenUp() {
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, streamPiece);
    QFETCH(int, streamInterval);
    server_->response = response;
    server_->hangUp = false;
    server_->streamPiece = streamPiece;
    server_->streamInterval = std::chrono::milliseconds(streamInterval);
    StartAsking(std::chrono::milliseconds(500));
    QTRY_COMPARE(server_->requests.size(), 1);
    // The client hangs up by its time limit, whatever is still arriving.
    QTRY_COMPARE_WITH_TIMEOUT(server_->hungUpByClient, 1, 10000);
    QVERIFY(dialogs_.threeWayQuestions.empty());
    // It took in only a few kilobytes before it did. What the connection
    // holds beside that is the system's buffers, well under a megabyte.
    QVERIFY2(server_->bytesSent < 1024 * 1024, QByteArray::number(server_->bytesSent).constData());
  }

  void refusedConnectionIsQuiet() {
    const QString address = server_->Address();
    server_.reset();  // nobody listens on that port any more
    updateServer_ = {address.toStdString(), "https://downloads.example/velmora",
                     std::chrono::seconds(10)};
    Restart();
    QTest::qWait(500);
    QVERIFY(dialogs_.threeWayQuestions.empty());
  }

  void answerArrivingAfterQuitIsDropped() {
    // The program quits while its question is still open; nothing may run
    // on its behalf afterwards.
    StartAsking();
    QTRY_COMPARE(server_->requests.size(), 1);
    Stop();
    application_.reset();
    QTRY_COMPARE(server_->hungUpByClient, 1);
  }
};

QTEST_MAIN(UpdateTest)
#include "update_test.moc"
