// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fit_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/fitting_pipeline.h"
#include "engine/number_text.h"
#include "engine/output_spec.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

TEST(PrintSizes, EachStandardSizeSetsItsSidesAndExactRatio) {
  struct Expected {
    PrintSize size;
    double longSide, shortSide;
  };
  // Each size's long and short side in inches; for example, X5 is 5 x 3 and X30 is 30 x 20.
  const Expected table[] = {{PrintSize::X5, 5, 3},    {PrintSize::X6, 6, 4},
                            {PrintSize::X7, 7, 5},    {PrintSize::X10, 10, 8},
                            {PrintSize::X14, 14, 11}, {PrintSize::X18, 18, 12},
                            {PrintSize::X20, 20, 16}, {PrintSize::X30, 30, 20}};
  for (const auto& e : table) {
    FitSettings s;
    SelectSize(s, e.size);
    // For a standard size, size1 holds the long side and size2 the short one.
    EXPECT_EQ(s.size1, e.longSide);
    EXPECT_EQ(s.size2, e.shortSide);
    // The double nearest to long / short, compared exactly.
    EXPECT_EQ(s.imageRatio, e.longSide / e.shortSide) << InfoFor(e.size).menuItemName;
  }
}

TEST(PrintSizes, StoredLongSideFindsTheStandardSize) {
  EXPECT_EQ(StandardSizeWithLongSide(6), PrintSize::X6);
  EXPECT_EQ(StandardSizeWithLongSide(20), PrintSize::X20);
  // 4 is a short side (of 4 x 6), not a long one, and 6.5 is no size's long side, so both lookups
  // find nothing.
  EXPECT_EQ(StandardSizeWithLongSide(4), std::nullopt);
  EXPECT_EQ(StandardSizeWithLongSide(6.5), std::nullopt);
}

struct CustomCase {
  const char* name;
  double side1, side2;
  const char* caption;
  double ratio;
};

class CustomSizeTest : public testing::TestWithParam<CustomCase> {};

TEST_P(CustomSizeTest, CaptionNamesLongerSideFirst) {
  const auto& c = GetParam();
  FitSettings s;
  // SetCustomSize returns the menu caption, or nothing when it refuses the sides.
  const auto caption = SetCustomSize(s, c.side1, c.side2);
  ASSERT_TRUE(caption.has_value());
  EXPECT_EQ(*caption, c.caption);
  // 8 x 10 and 10 x 8 give the same caption and the same ratio, 10 / 8 = 1.25, since the ratio is
  // long over short whatever the entry order.
  EXPECT_EQ(s.imageRatio, c.ratio);
  // The sides are kept in the order they were entered.
  EXPECT_EQ(s.size1, c.side1);
  EXPECT_EQ(s.size2, c.side2);
  EXPECT_EQ(s.customX, c.side1);
  EXPECT_EQ(s.customY, c.side2);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CustomSizeTest,
    testing::Values(CustomCase{"EightByTen", 8, 10, "Custom 10 x 8...", 1.25},
                    CustomCase{"TenByEight", 10, 8, "Custom 10 x 8...", 1.25},
                    CustomCase{"Square", 5, 5, "Custom 5 x 5...", 1.0},
                    CustomCase{"Letter", 8.5, 11, "Custom 11 x 8.5...", 11 / 8.5},
                    CustomCase{"FourByNine", 4, 9, "Custom 9 x 4...", 9.0 / 4.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomSize, RefusedSidesChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Zero, negative and NaN sides, each tried in both places.
  const double refused[][2] = {{0, 5}, {5, 0}, {-1, 5}, {5, -2}, {nan, 5}, {5, nan}};
  for (const auto& sides : refused) {
    FitSettings s;
    // X7 sets the ratio 7 / 5 = 1.4 and the sides 7 and 5. With customX and customY set to 9 and
    // 5, all of these must survive a refused call unchanged.
    SelectSize(s, PrintSize::X7);
    s.customX = 9;
    s.customY = 5;
    EXPECT_EQ(SetCustomSize(s, sides[0], sides[1]), std::nullopt) << sides[0] << " x " << sides[1];
    EXPECT_EQ(s.imageRatio, 1.4);
    EXPECT_EQ(s.size1, 7);
    EXPECT_EQ(s.size2, 5);
    EXPECT_EQ(s.customX, 9);
    EXPECT_EQ(s.customY, 5);
  }
}

TEST(PrintLongSide, IsTheLongerSideWhicheverWasEnteredFirst) {
  FitSettings s;
  // A fresh FitSettings has no print size, so its long side is 0.
  EXPECT_EQ(PrintLongSide(s), 0);
  SetCustomSize(s, 8.5, 11);
  // Entered as 8.5 then 11, the long side is still 11.
  EXPECT_EQ(PrintLongSide(s), 11);
  SelectSize(s, PrintSize::X14);
  EXPECT_EQ(PrintLongSide(s), 14);
}

// The sizes Europe and Asia print, named in centimetres or by their paper.
struct MetricCase {
  const char* name;
  PrintSize size;
  int longMm, shortMm;  // the size as it is named
  const char* caption;  // in the Size menu, short side first
  const char* sides;    // in the print-size label
};

void PrintTo(const MetricCase& c, std::ostream* os) { *os << c.name; }

class MetricSizes : public testing::TestWithParam<MetricCase> {};

// clang-format off
const MetricCase kMetricSizes[] = {
    {"TenByFifteen", PrintSize::Cm10x15, 150, 100, "10 x 15 cm", "10 x 15 cm"},
    {"ThirteenByEighteen", PrintSize::Cm13x18, 180, 130, "13 x 18 cm", "13 x 18 cm"},
    {"FifteenByTwenty", PrintSize::Cm15x20, 200, 150, "15 x 20 cm", "15 x 20 cm"},
    {"TwentyByThirty", PrintSize::Cm20x30, 300, 200, "20 x 30 cm", "20 x 30 cm"},
    {"A4", PrintSize::A4, 297, 210, "A4 (21 x 29.7 cm)", "A4 (21 x 29.7 cm)"},
    {"A5", PrintSize::A5, 210, 148, "A5 (14.8 x 21 cm)", "A5 (14.8 x 21 cm)"},
};
// clang-format on

TEST_P(MetricSizes, SetExactSidesAndRatio) {
  const MetricCase& c = GetParam();
  FitSettings s;
  SelectSize(s, c.size);
  // The sides in inches are the millimetres over 25.4, not whole inches.
  EXPECT_EQ(s.size1, c.longMm / 25.4);
  EXPECT_EQ(s.size2, c.shortMm / 25.4);
  // The ratio is the ratio of the millimetres, for example 297 / 210 for A4, not one rounded
  // through inches.
  EXPECT_EQ(s.imageRatio, double(c.longMm) / c.shortMm);
  EXPECT_EQ(PrintSizeCaption(InfoFor(c.size), FormatGeneral), c.caption);
  EXPECT_EQ(PrintSizeName(c.size, 0, 0, LengthUnit::Inch, FormatGeneral), c.sides);
  // The lookup matches the sides in either order.
  EXPECT_EQ(StandardSizeWithSides(s.size1, s.size2), c.size);
  EXPECT_EQ(StandardSizeWithSides(s.size2, s.size1), c.size);
}

TEST_P(MetricSizes, WriteThePrintDensityOfTheirExactSides) {
  // Four pixels a millimetre is 101.6 dots an inch; whole inches would
  // have written anything from 99 to 105.
  const MetricCase& c = GetParam();
  test::TempDir dir;
  // At four pixels a millimetre the picture already has the print's ratio, for example 1188 x 840
  // for A4. Padding adds nothing, so the output keeps w x h.
  const auto w = std::uint32_t(c.longMm * 4), h = std::uint32_t(c.shortMm * 4);
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(w, h, 0x808080), dir / "in.jpg").ok());
  const ItemResult r =
      ProcessItem(OutputSpecFor(test::PrintSettings(c.size)), dir / "in.jpg", dir / "out.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Written);
  const auto header = test::ReadJpegHeader(dir / "out.jpg");
  EXPECT_EQ(header.width, w);
  EXPECT_EQ(header.height, h);
  // A JFIF density unit of 1 means dots an inch. 4 * 25.4 = 101.6 rounds to 102 on both axes.
  EXPECT_EQ(header.densityUnit, 1);
  EXPECT_EQ(header.xDensity, 102);
  EXPECT_EQ(header.yDensity, 102);
}

INSTANTIATE_TEST_SUITE_P(PrintSizes, MetricSizes, testing::ValuesIn(kMetricSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintSizes, InchSizesKeepTheirCaptions) {
  // Inch sizes keep their short-side-first captions, with no spaces and no unit.
  EXPECT_EQ(PrintSizeCaption(InfoFor(PrintSize::X6), FormatGeneral), "4x6");
  EXPECT_EQ(PrintSizeCaption(InfoFor(PrintSize::X14), FormatGeneral), "11x14");
  // A standard inch size is named in inches even when the chosen unit is centimetres.
  EXPECT_EQ(PrintSizeName(PrintSize::X7, 0, 0, LengthUnit::Centimetre, FormatGeneral), "5 x 7 in");
  // Sides that match no standard size are none.
  EXPECT_EQ(StandardSizeWithSides(10, 8), PrintSize::X10);
  // 11 x 8.5 matches no standard size's sides, so nothing is found.
  EXPECT_EQ(StandardSizeWithSides(11, 8.5), std::nullopt);
}

struct UnitCase {
  const char* name;
  double side1, side2;  // inches
  LengthUnit unit;
  const char* caption;  // the custom item's
  const char* sides;    // the print-size label's
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

class CustomSizeInItsUnit : public testing::TestWithParam<UnitCase> {};

TEST_P(CustomSizeInItsUnit, IsNamedInIt) {
  const UnitCase& c = GetParam();
  // The sides arrive in inches and are shown in the unit, long side first. 4 x 6 inches shown in
  // centimetres is 10.16 x 15.24, and 13 / 2.54 inches shown back in centimetres prints as 13.
  EXPECT_EQ(CustomSizeCaption(c.side1, c.side2, c.unit, FormatGeneral), c.caption);
  EXPECT_EQ(PrintSizeName(std::nullopt, c.side1, c.side2, c.unit, FormatGeneral), c.sides);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, CustomSizeInItsUnit, testing::Values(
    UnitCase{"Inches", 8.5, 11, LengthUnit::Inch, "Custom 11 x 8.5...", "Custom 11 x 8.5 in"},
    UnitCase{"Centimetres", 13 / 2.54, 18 / 2.54, LengthUnit::Centimetre, "Custom 18 x 13 cm...", "Custom 18 x 13 cm"},
    UnitCase{"Millimetres", 89 / 25.4, 127.5 / 25.4, LengthUnit::Millimetre, "Custom 127.5 x 89 mm...", "Custom 127.5 x 89 mm"},
    UnitCase{"InchesInCentimetres", 4, 6, LengthUnit::Centimetre, "Custom 15.24 x 10.16 cm...", "Custom 15.24 x 10.16 cm"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct TypedCase {
  const char* name;
  const char* text;
  bool number;                     // false: not a length at all
  double value;                    // as typed
  std::optional<LengthUnit> unit;  // the unit written after it, if any
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedLengths : public testing::TestWithParam<TypedCase> {};

// A sign is read as part of the number. "8,5", a number followed by a word, a unit alone, an empty
// text and "inf" are not lengths.
TEST_P(TypedLengths, ReadTheWholeText) {
  const TypedCase& c = GetParam();
  // ParseTypedLength must take the whole text: a value with an optional unit straight after it, in
  // either letter case, as "130MM" shows.
  const std::optional<TypedLength> typed = ParseTypedLength(c.text);
  ASSERT_EQ(typed.has_value(), c.number);
  if (!typed) return;
  // The value stays in the unit it was typed in, so "12.5cm" gives 12.5, not a number of inches.
  EXPECT_EQ(typed->value, c.value);
  EXPECT_EQ(typed->unit, c.unit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lengths, TypedLengths, testing::Values(
    TypedCase{"Whole", "12", true, 12, std::nullopt},
    TypedCase{"Fraction", "12.5", true, 12.5, std::nullopt},
    TypedCase{"Plus", "+3", true, 3, std::nullopt},
    TypedCase{"Negative", "-4", true, -4, std::nullopt},
    TypedCase{"Centimetres", "12.5cm", true, 12.5, LengthUnit::Centimetre},
    TypedCase{"Millimetres", "130MM", true, 130, LengthUnit::Millimetre},
    TypedCase{"Inches", "8.5in", true, 8.5, LengthUnit::Inch},
    TypedCase{"Letters", "abc", false, 0, std::nullopt},
    TypedCase{"Empty", "", false, 0, std::nullopt},
    TypedCase{"UnitAlone", "cm", false, 0, std::nullopt},
    TypedCase{"NumberThenWord", "12.5 apples", false, 0, std::nullopt},
    TypedCase{"CommaInTheMiddle", "8,5", false, 0, std::nullopt},
    TypedCase{"Infinite", "inf", false, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LengthUnits, ConvertBothWays) {
  // Centimetres are divided by 2.54 and millimetres by 25.4 to give inches; an inch value passes
  // through unchanged.
  EXPECT_EQ(ToInches(2.54, LengthUnit::Centimetre), 1);
  EXPECT_EQ(ToInches(25.4, LengthUnit::Millimetre), 1);
  EXPECT_EQ(ToInches(7, LengthUnit::Inch), 7);
  // FromInches reverses ToInches, and FormatGeneral drops trailing zeros, so 13 / 2.54 inches
  // prints as "13".
  EXPECT_EQ(FormatGeneral(FromInches(13 / 2.54, LengthUnit::Centimetre)), "13");
  EXPECT_EQ(FormatGeneral(FromInches(127.5 / 25.4, LengthUnit::Millimetre)), "127.5");
  EXPECT_STREQ(UnitSymbol(LengthUnit::Millimetre), "mm");
}

}  // namespace
}  // namespace velmora
