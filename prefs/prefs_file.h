// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/result.h"
#include "prefs/prefs_format.h"
#include "workflows/words.h"

namespace velmora {

inline constexpr const char* kPrefsFileName = "Velmora Prefs";

// The stored settings in `folder`, or nothing when there are none to read:
// no file yet, one that cannot be opened, or an entry that is no regular
// file (a pipe, a device, a folder), which is never opened for reading.
std::optional<StoredPrefs> LoadPrefs(const std::filesystem::path& folder);

// Why the settings could not be stored, and where.
struct PrefsSaveFailure {
  std::filesystem::path file;     // the preferences file that was to be written
  std::filesystem::path culprit;  // what stood in the way: the file, a folder, a link
  std::error_code error;          // the system's reason
};

struct PrefsSaveResult {
  std::optional<PrefsSaveFailure> failure;
  bool ok() const { return !failure; }
};

// Replaces the file in one step: the new content goes to a temporary file
// beside it, reaches the disk, and is then renamed over the old one, so a
// failure at any point leaves the old file as it was. An entry that is no
// regular file, such as a pipe, is replaced the same way; a folder is not.
// Creates the preferences folder when it is missing.
PrefsSaveResult SavePrefs(const std::filesystem::path& folder, const StoredPrefs& prefs);

// What a person is told when the settings could not be saved: a message,
// and an explanation that names the place and the reason.
struct PrefsSaveWords {
  Words message;
  Words explanation;
};
PrefsSaveWords DescribePrefsSaveFailure(const PrefsSaveFailure& failure);

}  // namespace velmora
