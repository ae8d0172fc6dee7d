#include "prefs/prefs_settings.h"

#include <cmath>

#include "update/version_request.h"

namespace velmora {

StoredPrefs FirstStartPrefs() {
  const PrintSizeInfo& size = InfoFor(PrintSize::X6);
  return {
      false, 100, MakeColor(255, 255, 255), 0, 0, double(size.longSide), double(size.shortSide)};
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
  const PrintSize size = StandardSizeWithLongSide(stored.size1).value_or(PrintSize::X6);
  SelectSize(settings, size);
  // A skipped version is sent as the request's version field; a number the
  // field cannot hold names no release, and taken at its word it would
  // silence the offers of every release below it for good.
  const std::int32_t skipped = stored.lastUpdateCheckVersion;
  return {size, skipped >= 0 && skipped <= kHighestVersionNumber ? skipped
                                                                 : first.lastUpdateCheckVersion};
}

StoredPrefs PrefsToStore(const FitSettings& settings, std::int32_t lastUpdateCheckVersion) {
  return {settings.autoBorderColor,
          settings.autoBorderColorThresholdPercent,
          settings.borderColor,
          settings.borderWidth,
          lastUpdateCheckVersion,
          settings.size1,
          settings.size2};
}

}  // namespace velmora
