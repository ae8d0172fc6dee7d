#pragma once

#include <filesystem>
#include <optional>

#include "engine/result.h"
#include "prefs/prefs_format.h"

namespace velmora {

inline constexpr const char* kPrefsFileName = "Velmora Prefs";

// The stored settings in `folder`, or nothing when there are none to read
// (no file yet, or one that cannot be opened).
std::optional<StoredPrefs> LoadPrefs(const std::filesystem::path& folder);

// Replaces the file in one step: the new content goes to a temporary file
// beside it, reaches the disk, and is then renamed over the old one, so a
// failure at any point leaves the old file as it was. Creates the folder
// when it is missing.
Status SavePrefs(const std::filesystem::path& folder, const StoredPrefs& prefs);

}  // namespace velmora
