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
enum class PrintSize { X5, X6, X7, X10, X14, X18, X20, X30 };

// The unit a length is shown and typed in.
enum class LengthUnit { Inch, Centimetre, Millimetre };

struct PrintSizeInfo {
  PrintSize size;
  const char* menuItemName;  // the Size menu item it checks
  int longSide;              // inches
  int shortSide;
  double ratio;
};

inline constexpr std::array<PrintSizeInfo, 8> kPrintSizes = {{
    {PrintSize::X5, "Sizex5", 5, 3, 5.0 / 3.0},
    {PrintSize::X6, "Sizex6", 6, 4, 1.5},
    {PrintSize::X7, "Sizex7", 7, 5, 1.4},
    {PrintSize::X10, "Sizex10", 10, 8, 1.25},
    {PrintSize::X14, "Sizex14", 14, 11, 14.0 / 11.0},
    {PrintSize::X18, "Sizex18", 18, 12, 1.5},
    {PrintSize::X20, "Sizex20", 20, 16, 1.25},
    {PrintSize::X30, "Sizex30", 30, 20, 1.5},
}};

const PrintSizeInfo& InfoFor(PrintSize size);

// The standard size whose long side is exactly `longSide` inches, if any.
std::optional<PrintSize> StandardSizeWithLongSide(double longSide);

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

// The print size's long side in inches (0 when no size has been chosen).
double PrintLongSide(const FitSettings& settings);

}  // namespace velmora
