// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/frame_width.h"

#include "engine/number_text.h"

namespace velmora {

Pattern UnitLabel(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Centimetre: return VELMORA_WORDS("FrameWidth", "cm");
    case LengthUnit::Millimetre: return VELMORA_WORDS("FrameWidth", "mm");
    case LengthUnit::Inch: break;
  }
  // Inch breaks out of the switch to here, as does any value the switch does not name, so every
  // unit gets a label.
  return VELMORA_WORDS("FrameWidth", "inches");
}

std::string FrameText(double inches, LengthUnit unit) {
  return FormatGeneral(FromInches(inches, unit));
}

std::optional<double> FrameInches(std::string_view text, LengthUnit unit) {
  // An empty field, or one of spaces and tabs only, means no frame and gives 0 rather than
  // nothing.
  if (text.find_first_not_of(" \t") == std::string_view::npos) return 0.0;
  const std::optional<double> width = ReadNumber(text);
  // Written as !(x >= 0) so that NaN, which fails every comparison, is refused along with negative
  // widths.
  if (!width || !(*width >= 0)) return std::nullopt;
  return ToInches(*width, unit);
}

}  // namespace velmora
