#include "platform/qt_http.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace velmora::platform {

namespace {

// Whether the server answered at all. An HTTP error status still brings a
// page; a failed, dropped or cancelled connection does not.
bool Answered(QNetworkReply::NetworkError error) {
  const int code = error;
  return error == QNetworkReply::NoError || (code >= 201 && code <= 299) ||
         (code >= 401 && code <= 499);
}

// One request on its way: the body read so far and whom to hand it to.
struct Exchange {
  std::string body;
  std::size_t maxBodyBytes = 0;
  std::function<void(std::string)> onPage;
  bool over = false;
};

}  // namespace

void QtHttp::Get(const HttpRequest& request, std::function<void(std::string body)> onPage) {
  QNetworkRequest r(QUrl(QString::fromStdString(request.url), QUrl::StrictMode));
  // One request, to the address asked for, and nowhere else.
  r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = manager_.get(r);
  reply->setReadBufferSize(qint64(request.maxBodyBytes) + 1);

  auto exchange = std::make_shared<Exchange>();
  exchange->maxBodyBytes = request.maxBodyBytes;
  exchange->onPage = std::move(onPage);

  // Ends the exchange once; hands over the body when there is one. The
  // reply goes before the handler runs, since the handler may wait in a
  // dialog of its own.
  const auto finish = [reply, exchange](bool deliver) {
    if (exchange->over) return;
    exchange->over = true;
    std::function<void(std::string)> onPage = std::move(exchange->onPage);
    std::string body = std::move(exchange->body);
    reply->abort();
    reply->deleteLater();
    if (deliver) onPage(std::move(body));
  };
  const auto readSome = [reply, exchange] {
    const qint64 room = qint64(exchange->maxBodyBytes) - qint64(exchange->body.size());
    if (room <= 0) return;
    const QByteArray chunk = reply->read(room);
    exchange->body.append(chunk.constData(), std::size_t(chunk.size()));
  };

  QObject::connect(reply, &QNetworkReply::readyRead, reply, [=] {
    readSome();
    if (exchange->body.size() >= exchange->maxBodyBytes) finish(true);
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
    const bool answered = Answered(reply->error()) &&
                          reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (answered) readSome();
    finish(answered);
  });
  auto* timer = new QTimer(reply);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, reply, [=] { finish(false); });
  timer->start(request.timeout);
}

QtHttp::~QtHttp() {
  // Replies still open are dropped quietly: no handler may run while this
  // object is going away.
  for (QNetworkReply* reply : manager_.findChildren<QNetworkReply*>()) {
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    delete reply;
  }
}

}  // namespace velmora::platform
