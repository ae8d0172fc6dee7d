// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fit_settings.h"

#include <algorithm>

#include "engine/number_text.h"

namespace velmora {

const PrintSizeInfo& InfoFor(PrintSize size) { return kPrintSizes[static_cast<std::size_t>(size)]; }

std::optional<PrintSize> StandardSizeWithLongSide(double longSide) {
  for (const auto& info : kPrintSizes)
    if (longSide == info.longSide) return info.size;
  return std::nullopt;
}

void SelectSize(FitSettings& settings, PrintSize size) {
  const auto& info = InfoFor(size);
  settings.imageRatio = info.ratio;
  settings.size1 = info.longSide;
  settings.size2 = info.shortSide;
}

bool CustomSidesValid(double side1, double side2) { return side1 > 0 && side2 > 0; }

std::optional<std::string> SetCustomSize(FitSettings& settings, double side1, double side2) {
  if (!CustomSidesValid(side1, side2)) return std::nullopt;
  settings.customX = side1;
  settings.customY = side2;
  settings.size1 = side1;
  settings.size2 = side2;
  const double longSide = side2 < side1 ? side1 : side2;
  const double shortSide = side2 < side1 ? side2 : side1;
  settings.imageRatio = longSide / shortSide;
  return CustomSizeCaption(side1, side2, FormatGeneral);
}

std::string CustomSizeCaption(double side1, double side2,
                              const std::function<std::string(double)>& number) {
  const double longSide = side2 < side1 ? side1 : side2;
  const double shortSide = side2 < side1 ? side2 : side1;
  return "Custom " + number(longSide) + " x " + number(shortSide) + "...";
}

double PrintLongSide(const FitSettings& settings) {
  return std::max(settings.size1, settings.size2);
}

}  // namespace velmora
