#pragma once

#include <cstdint>

#include "engine/fit_settings.h"
#include "prefs/prefs_format.h"

namespace velmora {

// What a first start uses: no automatic colour, a threshold of 100 %, a
// white border, no extra border width, no skipped version, and 4x6.
StoredPrefs FirstStartPrefs();

// What the stored settings bring back to a run.
struct RestoredPrefs {
  PrintSize printSize;  // the standard size now in force, to be checked in the Size menu
  std::int32_t lastUpdateCheckVersion;
};

// Puts the stored values into `settings`: the colour options, the extra
// border width and the print size (with its ratio); the custom sides are
// left alone. The print size is the standard size whose long side is the
// first stored side; any other stored size (a custom one, or a damaged
// value) gives 4x6, so that the settings always hold the size the Size menu
// shows. A value outside its range falls back on its own to its first-start
// value: a threshold outside 0 to 100 % or not a number, a border width
// below zero or not finite, a skipped version below zero or above the
// highest version number a request can carry (so "none skipped").
RestoredPrefs RestoreSettings(const StoredPrefs& stored, FitSettings& settings);

// The record that keeps `settings` and the skipped version.
StoredPrefs PrefsToStore(const FitSettings& settings, std::int32_t lastUpdateCheckVersion);

}  // namespace velmora
