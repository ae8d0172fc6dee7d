// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/frame_width.h"

#include "engine/number_text.h"

namespace velmora {

double UnitsPerInch(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Inch: return 1;
    case LengthUnit::Centimetre: return 2.54;
    case LengthUnit::Millimetre: return 25.4;
  }
  return 1;
}

const char* UnitLabel(LengthUnit unit) {
  return unit == LengthUnit::Inch ? "inches" : UnitSymbol(unit);
}

const char* UnitSymbol(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Inch: return "in";
    case LengthUnit::Centimetre: return "cm";
    case LengthUnit::Millimetre: return "mm";
  }
  return "in";
}

std::string FrameText(double inches, LengthUnit unit) {
  return FormatGeneral(inches * UnitsPerInch(unit));
}

std::optional<double> FrameInches(std::string_view text, LengthUnit unit) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return 0.0;
  const std::optional<double> width = ReadNumber(text);
  if (!width || !(*width >= 0)) return std::nullopt;
  return *width / UnitsPerInch(unit);
}

}  // namespace velmora
