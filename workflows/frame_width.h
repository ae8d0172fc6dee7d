// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/fit_settings.h"
#include "workflows/words.h"

namespace velmora {

// The frame's width as the window shows it and reads it back: in the unit
// the user measures lengths in, while the settings keep it in inches.

// The unit as the label beside a length field says it: "inches", "cm" or
// "mm" (UnitSymbol gives it as a sentence says it after a number).
Pattern UnitLabel(LengthUnit unit);

// A frame of `inches` in `unit`, with a decimal point, shortest first
// ("0.635" for a quarter of an inch in cm).
std::string FrameText(double inches, LengthUnit unit);

// The width typed in `unit` (a decimal point, see ReadNumber), in inches;
// a blank field is no frame. Nothing when the text is no width: not a
// number, or below zero.
std::optional<double> FrameInches(std::string_view text, LengthUnit unit);

}  // namespace velmora
