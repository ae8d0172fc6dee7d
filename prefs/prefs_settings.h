// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/fit_settings.h"
#include "engine/photo_metadata.h"
#include "prefs/prefs_format.h"

namespace velmora {

// Below this print density, in dots per inch, a print may look soft: the
// window and velmora-fit warn there unless the user asks for another least
// density.
inline constexpr int kDefaultMinDotsPerInch = 150;
// No lab asks for more; a larger least density is a slip or damage.
inline constexpr int kMostMinDotsPerInch = 10000;

// What a first start uses: no automatic colour, a threshold of 100 %, a
// white border, no extra border width, no skipped version, and 4x6.
StoredPrefs FirstStartPrefs();

// The window's choices that are kept with the settings.
struct WindowChoices {
  // A custom size is in force: its sides are the settings' size1 and size2.
  bool customSize = false;
  // The two photo-information items, each as the user left it.
  bool removeLocation = false;
  bool removeAllPhotoInfo = false;
  // The output's JPEG quality (1-100), or the highest tried under a limit.
  int quality = 100;
  // The largest file a picture may become, in bytes; 0: no limit.
  std::uint64_t maxBytes = 0;
  bool convertToSrgb = false;
  // A print density below this many dots per inch warns of low resolution.
  int minDotsPerInch = kDefaultMinDotsPerInch;
  bool skipPrintServiceQuestion = false;
  bool includeSubfolders = false;
  LengthUnit lengthUnit = LengthUnit::Inch;
  bool operator==(const WindowChoices&) const = default;
};

// What of a photo's own information every job of the window keeps.
MetadataPolicy PhotoInfoPolicy(const WindowChoices& choices);

// What the stored settings bring back to a run.
struct RestoredPrefs {
  // The standard size now in force, to be checked in the Size menu;
  // nothing when a custom size is.
  std::optional<PrintSize> printSize;
  std::int32_t lastUpdateCheckVersion = 0;
  WindowChoices choices;
  // The Size menu's caption for the custom size in force, if one is.
  std::string customSizeCaption;
};

// Puts the stored values into `settings`: the colour options, the extra
// border width and the print size (with its ratio). A custom size stored
// with its exact sides comes back as it was entered, and the custom size
// dialog offers those sides; without them the custom sides are left alone,
// and the print size is the standard size the record names (a metric one,
// whose sides are not whole inches) when the whole sides agree with it, or
// else the standard size whose long side is the first stored whole side; any other stored size (a
// damaged value, or a custom one an earlier version wrote) gives 4x6, so that the settings always
// hold the size the Size menu shows. The photo-information choices come back as stored, and so do
// the output choices, the questions and the unit. A value outside its range falls back on its own
// to its first-start value: a quality above 100, a least density above 10000, an unknown unit, a
// threshold outside 0 to 100 % or not a number, a border width
// below zero or not finite, a skipped version below zero or above the
// highest version number a request can carry (so "none skipped").
RestoredPrefs RestoreSettings(const StoredPrefs& stored, FitSettings& settings);

// The record that keeps `settings`, the skipped version and the window's
// choices.
StoredPrefs PrefsToStore(const FitSettings& settings, std::int32_t lastUpdateCheckVersion,
                         const WindowChoices& choices = {});

}  // namespace velmora
