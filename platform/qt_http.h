// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "platform/desktop.h"

namespace velmora::platform {

// Plain http over a TCP socket of its own, straight to the address asked
// for: no proxy, no redirect followed, one request per connection. It takes
// in at most 8 KB of status line and headers and the body's first
// maxBodyBytes, and hangs up at the time limit whatever is still arriving.
// Requests still under way when it is destroyed are dropped without a word.
class QtHttp final : public Http {
 public:
  QtHttp() = default;
  ~QtHttp() override;
  QtHttp(const QtHttp&) = delete;
  QtHttp& operator=(const QtHttp&) = delete;

  void Get(const HttpRequest& request,
           std::function<void(int status, std::string body)> onPage) override;

 private:
  // The parent of every connection under way.
  QObject connections_;
};

}  // namespace velmora::platform
