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
// border width and the print size; the custom sides are left alone. A first
// stored side that is the long side of a standard size brings that size
// back (with its ratio); any other keeps the ratio in force, reported as
// 4x6, and the stored sides.
RestoredPrefs RestoreSettings(const StoredPrefs& stored, FitSettings& settings);

// The record that keeps `settings` and the skipped version.
StoredPrefs PrefsToStore(const FitSettings& settings, std::int32_t lastUpdateCheckVersion);

}  // namespace velmora
