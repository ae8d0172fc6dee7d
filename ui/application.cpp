// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QCoreApplication>

#include "version.h"

namespace velmora {

Application::Application(std::unique_ptr<platform::Http> http, platform::Dialogs& dialogs,
                         platform::Browser& browser, UpdateServer server)
    : dialogs_(&dialogs), browser_(&browser), server_(std::move(server)), http_(std::move(http)) {}

void Application::CheckForTheLatestVersion() {
  // A default-constructed application has no Http, and an update server without an address has
  // nowhere to ask, so either case leaves the check out and returns at once.
  if (!http_ || server_.address.empty()) return;
  // The check is given the skipped version as it stands now, and a callback that stores a newly
  // skipped one back into lastUpdateCheckVersion_. The callback captures this, so it writes into
  // this application.
  auto check =
      VersionCheck::Create({*http_, *dialogs_, *browser_, server_,
                            VersionNumbers{kVersionMajor, kVersionMinor, kVersionBugFix},
                            ThisOsVersion(), lastUpdateCheckVersion_,
                            [this](std::int32_t version) { lastUpdateCheckVersion_ = version; }});
  check->CheckForLatestVersion(kProductNumber, server_.downloadPage);
}

// Reads whatever version was set on QCoreApplication, so the text is empty until the program sets
// one.
QString Application::ShortVersion() { return QCoreApplication::applicationVersion(); }

}  // namespace velmora
