// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_http.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "platform/http/http_wire.h"

namespace velmora::platform {

namespace {

// The most the socket holds between two reads.
constexpr qint64 kReadPieceBytes = 4096;

// One request on its way: what has been read and whom to hand it to.
struct Exchange {
  ResponseReader reader;
  std::function<void(int, std::string)> onPage;
  bool over = false;
};

}  // namespace

void QtHttp::Get(const HttpRequest& request,
                 std::function<void(int status, std::string body)> onPage) {
  const std::optional<HttpTarget> target = ParseHttpUrl(request.url);
  if (!target) return;

  auto* socket = new QTcpSocket(&connections_);
  socket->setProxy(QNetworkProxy::NoProxy);
  // Qt reads no further ahead than this; the reader takes the rest in
  // pieces, so nothing the server sends piles up.
  socket->setReadBufferSize(kReadPieceBytes);

  auto exchange = std::make_shared<Exchange>();
  exchange->reader = ResponseReader({.maxBodyBytes = request.maxBodyBytes});
  exchange->onPage = std::move(onPage);

  // Ends the exchange once; hands over the page when a whole one came. The
  // socket goes before the handler runs, since the handler may wait in a
  // dialog of its own.
  const auto finish = [socket, exchange] {
    if (exchange->over) return;
    exchange->over = true;
    std::function<void(int, std::string)> onPage = std::move(exchange->onPage);
    const ResponseReader& reader = exchange->reader;
    const bool deliver = reader.state() == ResponseReader::State::complete;
    const int status = reader.status();
    std::string body = reader.body();
    socket->abort();
    socket->deleteLater();
    if (deliver) onPage(status, std::move(body));
  };
  // Feeds the reader what the socket holds, until it has its verdict.
  const auto readAll = [socket, exchange] {
    while (exchange->reader.state() == ResponseReader::State::reading &&
           socket->bytesAvailable() > 0) {
      const QByteArray piece = socket->read(kReadPieceBytes);
      exchange->reader.Feed(std::string_view(piece.constData(), std::size_t(piece.size())));
    }
  };

  const QByteArray get = QByteArray::fromStdString(HttpGetText(*target));
  QObject::connect(socket, &QTcpSocket::connected, socket, [socket, get] { socket->write(get); });
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
    readAll();
    if (exchange->reader.state() != ResponseReader::State::reading) finish();
  });
  // The server hanging up ends a body that runs to the end of the
  // connection; any other failure ends the exchange with nothing.
  QObject::connect(socket, &QTcpSocket::errorOccurred, socket,
                   [=](QAbstractSocket::SocketError error) {
                     if (error == QAbstractSocket::RemoteHostClosedError) {
                       readAll();
                       exchange->reader.End();
                     }
                     finish();
                   });
  QObject::connect(socket, &QTcpSocket::disconnected, socket, [=] {
    readAll();
    exchange->reader.End();
    finish();
  });
  auto* timer = new QTimer(socket);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, socket, finish);
  timer->start(request.timeout);

  socket->connectToHost(QString::fromStdString(target->host), target->port);
}

QtHttp::~QtHttp() {
  // Connections still open are dropped quietly: no handler may run while
  // this object is going away.
  for (QTcpSocket* socket : connections_.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->abort();
    delete socket;
  }
}

}  // namespace velmora::platform
