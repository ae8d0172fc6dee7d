// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fit_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/number_text.h"

namespace velmora {

// Looks up, selects, names and parses print sizes for the fit settings. Standard sizes live in
// kPrintSizes, ordered as PrintSize itself, so a size's enum value is its index there. Choosing a
// standard or custom size writes the long/short ratio and both sides in inches into FitSettings.
// Captions convert the inch sides into the size's or the caller's unit and write each number
// through a formatter the caller passes in. ParseTypedLength reads what a person types.
const PrintSizeInfo& InfoFor(PrintSize size) { return kPrintSizes[static_cast<std::size_t>(size)]; }

// The comparison is exact, so a metric side matches only if it equals the table's value bit for
// bit, such as 150 / 25.4 for 10 x 15 cm.
std::optional<PrintSize> StandardSizeWithLongSide(double longSide) {
  for (const auto& info : kPrintSizes)
    if (longSide == info.longSide) return info.size;
  return std::nullopt;
}

std::optional<PrintSize> StandardSizeWithSides(double side1, double side2) {
  // Ordering the sides first lets 4, 6 and 6, 4 both find X6.
  const double longSide = std::max(side1, side2), shortSide = std::min(side1, side2);
  for (const auto& info : kPrintSizes)
    if (longSide == info.longSide && shortSide == info.shortSide) return info.size;
  return std::nullopt;
}

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Giving both ranges makes strings of different lengths unequal. The cast to unsigned char keeps
  // tolower defined for bytes above 127.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

constexpr LengthUnit kUnits[] = {LengthUnit::Inch, LengthUnit::Centimetre, LengthUnit::Millimetre};

// "a x b", each side written by `number`.
std::string Sides(double a, double b, const std::function<std::string(double)>& number) {
  return number(a) + " x " + number(b);
}

}  // namespace

// Inch, and any value outside the enum, falls through to "in".
const char* UnitSymbol(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Centimetre: return "cm";
    case LengthUnit::Millimetre: return "mm";
    case LengthUnit::Inch: break;
  }
  return "in";
}

const PrintSizeInfo* PaperSizeNamed(std::string_view name) {
  // Only entries with a paper name (A4, A5) can match; sizes named by their sides are skipped.
  for (const auto& info : kPrintSizes)
    if (info.paperName != nullptr && EqualsIgnoringCase(name, info.paperName)) return &info;
  return nullptr;
}

void SelectSize(FitSettings& settings, PrintSize size) {
  const auto& info = InfoFor(size);
  settings.imageRatio = info.ratio;
  settings.size1 = info.longSide;
  settings.size2 = info.shortSide;
}

bool CustomSidesValid(double side1, double side2) { return side1 > 0 && side2 > 0; }

std::optional<std::string> SetCustomSize(FitSettings& settings, double side1, double side2) {
  // A NaN side fails the > 0 test too, so nothing is changed.
  if (!CustomSidesValid(side1, side2)) return std::nullopt;
  settings.customX = side1;
  settings.customY = side2;
  settings.size1 = side1;
  settings.size2 = side2;
  // The ratio is at least 1 whichever side comes first: 8.5, 11 gives 11 / 8.5 ≈ 1.294. The sides
  // themselves stay in the order entered.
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

std::string CustomSizeSides(double side1, double side2, LengthUnit unit,
                            const std::function<std::string(double)>& number) {
  // Inch captions carry no unit symbol.
  if (unit == LengthUnit::Inch)
    return number(std::max(side1, side2)) + " x " + number(std::min(side1, side2));
  const double longSide = FromInches(std::max(side1, side2), unit);
  const double shortSide = FromInches(std::min(side1, side2), unit);
  return Sides(longSide, shortSide, number) + " " + UnitSymbol(unit);
}

std::string CustomSizeCaption(double side1, double side2, LengthUnit unit,
                              const std::function<std::string(double)>& number) {
  return "Custom " + CustomSizeSides(side1, side2, unit, number) + "...";
}

std::string PrintSizeCaption(const PrintSizeInfo& info,
                             const std::function<std::string(double)>& number) {
  // The inches are turned back into the named unit: 150 / 25.4 in gives 15 cm. Captions put the
  // short side first.
  const double shortSide = FromInches(info.shortSide, info.unit);
  const double longSide = FromInches(info.longSide, info.unit);
  if (info.unit == LengthUnit::Inch) return number(shortSide) + "x" + number(longSide);
  const std::string sides = Sides(shortSide, longSide, number) + " " + UnitSymbol(info.unit);
  return info.paperName != nullptr ? std::string(info.paperName) + " (" + sides + ")" : sides;
}

std::string PrintSizeName(std::optional<PrintSize> standard, double side1, double side2,
                          LengthUnit unit, const std::function<std::string(double)>& number) {
  if (standard) {
    const PrintSizeInfo& info = InfoFor(*standard);
    if (info.unit != LengthUnit::Inch) return PrintSizeCaption(info, number);
    // This writes the spaced form with " in", unlike the menu's "4x6".
    return Sides(info.shortSide, info.longSide, number) + " in";
  }
  // A custom size is shown in the caller's unit, long side first.
  const double longSide = FromInches(std::max(side1, side2), unit);
  const double shortSide = FromInches(std::min(side1, side2), unit);
  return "Custom " + Sides(longSide, shortSide, number) + " " + UnitSymbol(unit);
}

std::optional<TypedLength> ParseTypedLength(std::string_view text) {
  TypedLength typed;
  // At most one suffix is stripped, in any case ("10CM"). The text must be longer than the symbol,
  // so "cm" alone keeps its letters and then fails to parse.
  for (LengthUnit unit : kUnits) {
    const std::size_t n = std::strlen(UnitSymbol(unit));
    if (text.size() > n && EqualsIgnoringCase(text.substr(text.size() - n), UnitSymbol(unit))) {
      text.remove_suffix(n);
      typed.unit = unit;
      break;
    }
  }
  // The whole rest is a finite number; a '+' may come first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // A lone "+" or "mm+" ends up here as nothing.
  if (text.empty()) return std::nullopt;
  const char* end = text.data() + text.size();
  // from_chars takes no leading '+', hence its removal above. It also stops at a space, so "10 cm"
  // leaves "10 " and is refused below.
  const auto [stop, ec] = std::from_chars(text.data(), end, typed.value);
  // The whole rest must be consumed, and a spelled-out inf or nan is refused.
  if (ec != std::errc() || stop != end || !std::isfinite(typed.value)) return std::nullopt;
  return typed;
}

double PrintLongSide(const FitSettings& settings) {
  return std::max(settings.size1, settings.size2);
}

}  // namespace velmora
