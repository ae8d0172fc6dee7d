// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/desktop.h"
#include "update/version_check.h"

namespace velmora {

// What belongs to the program as a whole rather than to one of its
// windows.
class Application {
 public:
  // The product number the version server knows this program by.
  static constexpr std::int32_t kProductNumber = 1360;

  // An application without an update check.
  Application() = default;
  // The update check asks `server` through `http`, which the application
  // keeps; the dialogs and the browser must outlive it.
  Application(std::unique_ptr<platform::Http> http, platform::Dialogs& dialogs,
              platform::Browser& browser, UpdateServer server);

  // The version the user chose to skip in the update check; 0 for none.
  std::int32_t lastUpdateCheckVersion() const { return lastUpdateCheckVersion_; }
  void SetLastUpdateCheckVersion(std::int32_t version) { lastUpdateCheckVersion_ = version; }

  // True the first time in a run that the settings could not be saved, so
  // that the user is told once, however often the window closes.
  bool FirstUnsavedSettings() { return !std::exchange(toldUnsavedSettings_, true); }

  // Asks the version server in the background whether a newer version
  // exists and, if one does, offers it to the user. Returns at once.
  void CheckForTheLatestVersion();

  // The running program's version, such as "1.2.3".
  static QString ShortVersion();

 private:
  std::int32_t lastUpdateCheckVersion_ = 0;
  bool toldUnsavedSettings_ = false;
  platform::Dialogs* dialogs_ = nullptr;
  platform::Browser* browser_ = nullptr;
  UpdateServer server_;
  // Last, so that a request still under way, which may set the skipped
  // version, goes before the rest of the application.
  std::unique_ptr<platform::Http> http_;
};

}  // namespace velmora
