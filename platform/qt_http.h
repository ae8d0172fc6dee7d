#pragma once

#include <QNetworkAccessManager>

#include "platform/desktop.h"

namespace velmora::platform {

// HTTP through Qt Network. Requests still under way when it is destroyed are
// dropped without a word.
class QtHttp final : public Http {
 public:
  QtHttp() = default;
  ~QtHttp() override;
  QtHttp(const QtHttp&) = delete;
  QtHttp& operator=(const QtHttp&) = delete;

  void Get(const HttpRequest& request, std::function<void(std::string body)> onPage) override;

 private:
  QNetworkAccessManager manager_;
};

}  // namespace velmora::platform
