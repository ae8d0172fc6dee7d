#include "prefs/prefs_settings.h"

#include <optional>

namespace velmora {

StoredPrefs FirstStartPrefs() {
  const PrintSizeInfo& size = InfoFor(PrintSize::X6);
  return {
      false, 100, MakeColor(255, 255, 255), 0, 0, double(size.longSide), double(size.shortSide)};
}

RestoredPrefs RestoreSettings(const StoredPrefs& stored, FitSettings& settings) {
  settings.autoBorderColor = stored.autoBorderColor;
  settings.autoBorderColorThresholdPercent = stored.autoBorderColorThresholdPercent;
  settings.borderColor = stored.borderColor;
  settings.borderWidth = stored.borderWidth;
  settings.size1 = stored.size1;
  settings.size2 = stored.size2;
  const std::optional<PrintSize> size = StandardSizeWithLongSide(stored.size1);
  if (size) SelectSize(settings, *size);
  return {size.value_or(PrintSize::X6), stored.lastUpdateCheckVersion};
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
