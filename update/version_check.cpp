// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/version_check.h"

namespace velmora {

// Sends one version request and handles its reply. CheckForLatestVersion builds the request from
// the running version, last checked version and OS, then issues an http GET whose callback holds a
// shared pointer, so the check must come from Create and lives until PageReceived runs.
// PageReceived either opens the download page or records a skipped version.
std::shared_ptr<VersionCheck> VersionCheck::Create(Context context) {
  return std::shared_ptr<VersionCheck>(new VersionCheck(std::move(context)));
}

void VersionCheck::CheckForLatestVersion(std::int32_t programNumber, std::string downloadUrl) {
  // An empty address returns before downloadUrl_ is stored, so no request is sent.
  if (context_.server.address.empty()) return;
  downloadUrl_ = std::move(downloadUrl);
  request_ = BuildVersionRequest(programNumber, context_.running, context_.lastUpdateCheckVersion,
                                 context_.os);
  platform::HttpRequest get;
  get.url = "http://" + context_.server.address + request_.PathAndQuery();
  get.maxBodyBytes = kMaxPageBytes;
  get.timeout = context_.server.timeout;
  // Capturing shared_from_this keeps the check alive until the reply arrives.
  context_.http.Get(get, [self = shared_from_this()](int status, std::string body) {
    self->PageReceived(status, body);
  });
}

void VersionCheck::PageReceived(int httpStatus, std::string_view content) {
  const std::optional<std::string> word = OfferedVersion(httpStatus, content);
  // No question is asked when OfferedVersion finds no version word in the status and page.
  if (!word) return;
  const platform::ThreeWayAnswer answer = context_.dialogs.AskThreeWay(
      {UpdateOffer(*word), VELMORA_WORDS("UpdateOffer", "Yes"),
       VELMORA_WORDS("UpdateOffer", "Not Now"), VELMORA_WORDS("UpdateOffer", "Skip This Version")});
  switch (answer) {
    case platform::ThreeWayAnswer::action: context_.browser.Open(downloadUrl_); break;
    // Not Now stores nothing.
    case platform::ThreeWayAnswer::cancel: break;
    case platform::ThreeWayAnswer::alternate: context_.skipVersion(SkipValue(*word)); break;
  }
}

}  // namespace velmora
