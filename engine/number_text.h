// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The decimal number a text begins with ("12.5cm" is 12.5, "-3" is -3),
// after any leading blanks; 0 when it begins with none.
double TextToNumber(std::string_view text);

// The whole text as a finite decimal number with a point ("0.25", "-3",
// "12."), blanks before and after it allowed; nothing when the text holds
// anything else ("12.5cm", "8,5", "") or no number at all.
std::optional<double> ReadNumber(std::string_view text);

// The general form: a whole number without a decimal point, a fraction with
// its decimals and no trailing zeros (8 -> "8", 8.5 -> "8.5").
std::string FormatGeneral(double value);

// Formats by a digit pattern such as "##.000", "###", "00" or "0000": a '0'
// is a digit always shown, a '#' a digit shown only when needed; the digits
// after the point say how many decimals to round to.
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace velmora
