// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "update/version_request.h"

namespace velmora {

// The most of the server's page that is read; the answer is its first word.
constexpr std::size_t kMaxPageBytes = 4096;

// Where the update check asks. An empty address means the program was built
// without an update check, and no request is made.
struct UpdateServer {
  std::string address;  // "host" or "host:port", reached over plain http
  std::string downloadPage;
  std::chrono::milliseconds timeout{10000};
};

// One start-up question to the version server and what follows from its
// answer. It keeps itself alive until the answer has been handled or the
// request has failed; nothing else needs to hold it.
class VersionCheck : public std::enable_shared_from_this<VersionCheck> {
 public:
  struct Context {
    platform::Http& http;
    platform::Dialogs& dialogs;
    platform::Browser& browser;
    UpdateServer server;
    VersionNumbers running;
    OsVersion os;
    std::int32_t lastUpdateCheckVersion = 0;
    // Remembers the version the user chose to skip.
    std::function<void(std::int32_t)> skipVersion;
  };

  // A request under way keeps the check alive through shared_from_this, so
  // a check is only ever made shared.
  static std::shared_ptr<VersionCheck> Create(Context context);

  // Sends the request for `programNumber` and returns at once.
  void CheckForLatestVersion(std::int32_t programNumber, std::string downloadUrl);
  // Reads the server's answer and, when it names a newer version, asks the
  // user what to do about it.
  void PageReceived(int httpStatus, std::string_view content);

 private:
  explicit VersionCheck(Context context) : context_(std::move(context)) {}

  Context context_;
  VersionRequest request_;
  std::string downloadUrl_;
};

}  // namespace velmora
