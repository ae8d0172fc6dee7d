// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/prefs_settings.h"

#include <cmath>

#include "engine/number_text.h"
#include "update/version_request.h"

namespace velmora {

namespace {

// Whether the stored custom sides can be taken at their word: both finite
// and above zero, and each rounding to the whole side stored after the
// block, which every version writes. Damaged bytes seldom pass all three.
bool CustomSidesUsable(const StoredPrefs& stored) {
  const double side1 = stored.customSide1;
  const double side2 = stored.customSide2;
  return std::isfinite(side1) && std::isfinite(side2) && CustomSidesValid(side1, side2) &&
         WholeSide(side1) == WholeSide(stored.size1) && WholeSide(side2) == WholeSide(stored.size2);
}

// The standard size the record names, when the whole sides stored after
// the block are that size's: a metric size cannot be told from them, and
// both together guard against a damaged byte.
std::optional<PrintSize> StoredStandardSize(const StoredPrefs& stored) {
  if (stored.standardSize == 0 || stored.standardSize > kPrintSizes.size()) return std::nullopt;
  const PrintSizeInfo& info = kPrintSizes[stored.standardSize - 1u];
  if (WholeSide(info.longSide) != WholeSide(stored.size1) ||
      WholeSide(info.shortSide) != WholeSide(stored.size2))
    return std::nullopt;
  return info.size;
}

void RestoreOutputChoices(const StoredPrefs& stored, WindowChoices& choices) {
  const WindowChoices first;
  choices.quality =
      stored.jpegQuality >= 1 && stored.jpegQuality <= 100 ? stored.jpegQuality : first.quality;
  choices.maxBytes = stored.maxOutputBytes;
  choices.convertToSrgb = stored.convertToSrgb;
  choices.minDotsPerInch =
      stored.minDotsPerInch >= 1 && stored.minDotsPerInch <= kMostMinDotsPerInch
          ? stored.minDotsPerInch
          : first.minDotsPerInch;
  choices.skipPrintServiceQuestion = stored.skipPrintServiceQuestion;
  choices.includeSubfolders = stored.includeSubfolders;
  choices.lengthUnit =
      stored.lengthUnit <= 2 ? static_cast<LengthUnit>(stored.lengthUnit) : first.lengthUnit;
}

}  // namespace

StoredPrefs FirstStartPrefs() {
  const PrintSizeInfo& size = InfoFor(PrintSize::X6);
  return {
      false, 100, MakeColor(255, 255, 255), 0, 0, double(size.longSide), double(size.shortSide)};
}

MetadataPolicy PhotoInfoPolicy(const WindowChoices& choices) {
  if (choices.removeAllPhotoInfo) return MetadataPolicy::RemoveAll;
  return choices.removeLocation ? MetadataPolicy::RemoveLocation : MetadataPolicy::Keep;
}

RestoredPrefs RestoreSettings(const StoredPrefs& stored, FitSettings& settings) {
  const StoredPrefs first = FirstStartPrefs();
  const double threshold = stored.autoBorderColorThresholdPercent;
  const double width = stored.borderWidth;
  settings.autoBorderColor = stored.autoBorderColor;
  // Comparisons with NaN are false, so NaN falls back too.
  settings.autoBorderColorThresholdPercent =
      threshold >= 0 && threshold <= 100 ? threshold : first.autoBorderColorThresholdPercent;
  settings.borderColor = stored.borderColor;
  settings.borderWidth = std::isfinite(width) && width >= 0 ? width : first.borderWidth;
  RestoredPrefs restored;
  restored.choices.removeLocation = stored.removeLocation;
  restored.choices.removeAllPhotoInfo = stored.removeAllPhotoInfo;
  RestoreOutputChoices(stored, restored.choices);
  std::optional<std::string> caption;
  if (stored.customSide1 != 0 || stored.customSide2 != 0) {
    if (CustomSidesUsable(stored))
      caption = SetCustomSize(settings, stored.customSide1, stored.customSide2);
  }
  if (caption) {
    restored.choices.customSize = true;
    restored.customSizeCaption = CustomSizeCaption(settings.customX, settings.customY,
                                                   restored.choices.lengthUnit, FormatGeneral);
  } else {
    const PrintSize size = StoredStandardSize(stored).value_or(
        StandardSizeWithLongSide(stored.size1).value_or(PrintSize::X6));
    SelectSize(settings, size);
    restored.printSize = size;
  }
  // A skipped version is sent as the request's version field; a number the
  // field cannot hold names no release, and taken at its word it would
  // silence the offers of every release below it for good.
  const std::int32_t skipped = stored.lastUpdateCheckVersion;
  restored.lastUpdateCheckVersion =
      skipped >= 0 && skipped <= kHighestVersionNumber ? skipped : first.lastUpdateCheckVersion;
  return restored;
}

StoredPrefs PrefsToStore(const FitSettings& settings, std::int32_t lastUpdateCheckVersion,
                         const WindowChoices& choices) {
  StoredPrefs stored{settings.autoBorderColor,
                     settings.autoBorderColorThresholdPercent,
                     settings.borderColor,
                     settings.borderWidth,
                     lastUpdateCheckVersion,
                     settings.size1,
                     settings.size2};
  stored.removeLocation = choices.removeLocation;
  stored.removeAllPhotoInfo = choices.removeAllPhotoInfo;
  if (choices.customSize) {
    stored.customSide1 = settings.size1;
    stored.customSide2 = settings.size2;
  } else if (const std::optional<PrintSize> size =
                 StandardSizeWithSides(settings.size1, settings.size2)) {
    // Only a size the whole sides cannot name is written in the record, so
    // that a user of the inch sizes keeps the file earlier versions write.
    if (StandardSizeWithLongSide(WholeSide(PrintLongSide(settings))) != size)
      stored.standardSize = static_cast<std::uint8_t>(static_cast<int>(*size) + 1);
  }
  // Defaults are stored as zeros, so that a user who never changes them
  // keeps the file earlier versions write.
  const WindowChoices first;
  if (choices.quality != first.quality && choices.quality >= 1 && choices.quality <= 100)
    stored.jpegQuality = static_cast<std::uint8_t>(choices.quality);
  stored.convertToSrgb = choices.convertToSrgb;
  stored.maxOutputBytes = choices.maxBytes;
  if (choices.minDotsPerInch != first.minDotsPerInch && choices.minDotsPerInch >= 1 &&
      choices.minDotsPerInch <= kMostMinDotsPerInch)
    stored.minDotsPerInch = static_cast<std::uint16_t>(choices.minDotsPerInch);
  stored.skipPrintServiceQuestion = choices.skipPrintServiceQuestion;
  stored.includeSubfolders = choices.includeSubfolders;
  stored.lengthUnit = static_cast<std::uint8_t>(choices.lengthUnit);
  return stored;
}

}  // namespace velmora
