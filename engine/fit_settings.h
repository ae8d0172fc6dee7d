// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/picture.h"

namespace velmora {

// What defines the target shape and the border of every fitted picture.
struct FitSettings {
  double imageRatio = 0;  // long side / short side of the print size, >= 1 once chosen
  double customX = 0;     // the custom size last accepted, as entered
  double customY = 0;
  double size1 = 0;  // print size sides in inches
  double size2 = 0;
  Color borderColor = 0;
  bool autoBorderColor = false;
  double autoBorderColorThresholdPercent = 0;
  double borderWidth = 0;  // kept and stored, never applied to a picture
};

// New sizes are added at the end: the preferences store a size by its
// place here.
enum class PrintSize {
  X5,
  X6,
  X7,
  X10,
  X14,
  X18,
  X20,
  X30,
  Cm10x15,
  Cm13x18,
  Cm15x20,
  Cm20x30,
  A4,
  A5
};

// The unit a length is shown and typed in.
enum class LengthUnit { Inch, Centimetre, Millimetre };

inline constexpr double kMillimetresPerInch = 25.4;

// How many of `unit` make an inch.
constexpr double UnitsPerInch(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Centimetre: return kMillimetresPerInch / 10;
    case LengthUnit::Millimetre: return kMillimetresPerInch;
    case LengthUnit::Inch: break;
  }
  return 1;
}
inline double ToInches(double length, LengthUnit unit) { return length / UnitsPerInch(unit); }
inline double FromInches(double inches, LengthUnit unit) { return inches * UnitsPerInch(unit); }

// "in", "cm" or "mm".
const char* UnitSymbol(LengthUnit unit);

struct PrintSizeInfo {
  PrintSize size;
  const char* menuItemName;  // the Size menu item it checks
  // Inches, exact: a metric size's sides are its millimetres over 25.4, so
  // that the print density written is the one the lab prints at.
  double longSide;
  double shortSide;
  double ratio;           // long / short, from the sides as the size is named
  LengthUnit unit;        // the unit the size is named in
  const char* paperName;  // "A4" for a paper size; null for one named by its sides
};

namespace detail {
constexpr PrintSizeInfo InchSize(PrintSize size, const char* item, int longSide, int shortSide) {
  return {size,
          item,
          double(longSide),
          double(shortSide),
          double(longSide) / shortSide,
          LengthUnit::Inch,
          nullptr};
}
// The ratio comes from the whole millimetres, so that 10 x 15 cm is
// exactly 1.5, as 4x6 is.
constexpr PrintSizeInfo MetricSize(PrintSize size, const char* item, int longMm, int shortMm,
                                   const char* paperName = nullptr) {
  return {size,
          item,
          longMm / kMillimetresPerInch,
          shortMm / kMillimetresPerInch,
          double(longMm) / shortMm,
          LengthUnit::Centimetre,
          paperName};
}
}  // namespace detail

inline constexpr std::array<PrintSizeInfo, 14> kPrintSizes = {{
    detail::InchSize(PrintSize::X5, "Sizex5", 5, 3),
    detail::InchSize(PrintSize::X6, "Sizex6", 6, 4),
    detail::InchSize(PrintSize::X7, "Sizex7", 7, 5),
    detail::InchSize(PrintSize::X10, "Sizex10", 10, 8),
    detail::InchSize(PrintSize::X14, "Sizex14", 14, 11),
    detail::InchSize(PrintSize::X18, "Sizex18", 18, 12),
    detail::InchSize(PrintSize::X20, "Sizex20", 20, 16),
    detail::InchSize(PrintSize::X30, "Sizex30", 30, 20),
    detail::MetricSize(PrintSize::Cm10x15, "Size10x15cm", 150, 100),
    detail::MetricSize(PrintSize::Cm13x18, "Size13x18cm", 180, 130),
    detail::MetricSize(PrintSize::Cm15x20, "Size15x20cm", 200, 150),
    detail::MetricSize(PrintSize::Cm20x30, "Size20x30cm", 300, 200),
    detail::MetricSize(PrintSize::A4, "SizeA4", 297, 210, "A4"),
    detail::MetricSize(PrintSize::A5, "SizeA5", 210, 148, "A5"),
}};

const PrintSizeInfo& InfoFor(PrintSize size);

// The standard size whose long side is exactly `longSide` inches, if any.
std::optional<PrintSize> StandardSizeWithLongSide(double longSide);

// The standard size with exactly these sides in inches, in either order.
std::optional<PrintSize> StandardSizeWithSides(double side1, double side2);

// The paper size of this name ("A4", any case), if any.
const PrintSizeInfo* PaperSizeNamed(std::string_view name);

// Sets the ratio and the sides of a standard size (the menu's check marks
// are the window's business).
void SelectSize(FitSettings& settings, PrintSize size);

// Both sides must be larger than zero; a NaN side is refused too.
bool CustomSidesValid(double side1, double side2);

inline constexpr std::string_view kCustomSizeRejected = "Both sizes must be larger than zero";

// Accepts a custom size and returns the Size menu caption for it
// ("Custom 11 x 8.5..."), or nothing when the sides are refused, in which
// case the settings are untouched.
std::optional<std::string> SetCustomSize(FitSettings& settings, double side1, double side2);

// The Size menu caption for a custom size, the long side first ("Custom 11
// x 8.5..."), each side written by `number` (the window writes the user's
// decimal separator).
std::string CustomSizeCaption(double side1, double side2,
                              const std::function<std::string(double)>& number);

// The same in `unit`: inches keep the caption above ("Custom 11 x 8.5..."),
// other units are named ("Custom 18 x 13 cm...").
std::string CustomSizeCaption(double side1, double side2, LengthUnit unit,
                              const std::function<std::string(double)>& number);
// The sides of that caption alone ("11 x 8.5", "18 x 13 cm"), for a window
// that words the rest in the user's language.
std::string CustomSizeSides(double side1, double side2, LengthUnit unit,
                            const std::function<std::string(double)>& number);

// The Size menu caption of a standard size: "4x6" for an inch size, short
// side first; "10 x 15 cm" for a metric one; "A4 (21 x 29.7 cm)" for paper.
std::string PrintSizeCaption(const PrintSizeInfo& info,
                             const std::function<std::string(double)>& number);

// The print size in force, with its unit: a standard size as "4 x 6 in",
// "10 x 15 cm" or "A4 (21 x 29.7 cm)"; without one, the custom sides (in
// inches) in `unit`, long side first: "Custom 18 x 13 cm".
std::string PrintSizeName(std::optional<PrintSize> standard, double side1, double side2,
                          LengthUnit unit, const std::function<std::string(double)>& number);

// A length as a person types it: a number, perhaps with a unit after it
// (in, cm or mm, in any case), and nothing else.
struct TypedLength {
  double value = 0;
  std::optional<LengthUnit> unit;  // none when the number stands alone
};
std::optional<TypedLength> ParseTypedLength(std::string_view text);

// The print size's long side in inches (0 when no size has been chosen).
double PrintLongSide(const FitSettings& settings);

}  // namespace velmora
