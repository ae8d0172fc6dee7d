// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velmora {
namespace {

// `value` in fixed notation with `decimals` decimals, rounded as printf
// rounds. std::to_chars writes a point whatever the C library's locale is,
// which a window program sets from the environment ("1,5" in German).
std::string Fixed(double value, int decimals) {
  // Room for a sign, the 309 whole digits of the largest double, the point
  // and the decimals.
  std::string text(std::size_t(decimals) + 312, '\0');
  const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::fixed, decimals);
  text.resize(ec == std::errc() ? std::size_t(end - text.data()) : 0);
  return text;
}

}  // namespace

double TextToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  std::size_t digits = i - digitsStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t afterPoint = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    digits += i - afterPoint;
  }
  if (digits == 0) return 0.0;
  std::string_view number = text.substr(start, i - start);
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  return ec == std::errc() ? value : 0.0;
}

std::optional<double> ReadNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus; a sign alone, or two of them, is
  // no number.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string FormatGeneral(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "INF" : "-INF");
  // Fifteen significant digits hide the binary noise of decimal fractions
  // (0.1 + 0.2 reads 0.3) while keeping every digit a person typed.
  const double magnitude = std::fabs(value);
  int integerDigits = magnitude < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  int decimals = integerDigits >= 15 ? 0 : 15 - integerDigits;
  if (magnitude > 0.0 && magnitude < 1.0) {
    // Count the leading zeros after the point so small values keep their digits.
    decimals += static_cast<int>(-std::floor(std::log10(magnitude))) - 1;
    if (decimals > 300) decimals = 300;
  }
  std::string text = Fixed(value, decimals);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::string FormatNumber(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const std::string_view integerPart = pattern.substr(0, point);
  const std::string_view decimalPart =
      point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
  std::size_t minIntegerDigits = 0;
  for (char c : integerPart) minIntegerDigits += c == '0';
  const int decimals = static_cast<int>(decimalPart.size());

  // Round half away from zero at the pattern's last decimal.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(std::fabs(value) * scale) / scale;
  const std::string digits = Fixed(rounded, decimals);
  std::string integer = digits.substr(0, digits.find('.'));
  std::string fraction = decimals > 0 ? digits.substr(digits.find('.') + 1) : std::string{};

  // Optional decimals ('#') after the point drop their trailing zeros.
  std::size_t requiredDecimals = 0;
  for (std::size_t i = 0; i < decimalPart.size(); ++i)
    if (decimalPart[i] == '0') requiredDecimals = i + 1;
  while (fraction.size() > requiredDecimals && fraction.back() == '0') fraction.pop_back();

  if (integer == "0") integer.clear();
  while (integer.size() < minIntegerDigits) integer.insert(integer.begin(), '0');
  if (integer.empty() && fraction.empty()) integer = "0";

  std::string text;
  const bool isZero = rounded == 0.0;
  if (value < 0 && !isZero) text += '-';
  text += integer;
  if (!fraction.empty()) text += '.' + fraction;
  return text;
}

}  // namespace velmora
