// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fit_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

TEST(PrintSizes, EachStandardSizeSetsItsSidesAndExactRatio) {
  struct Expected {
    PrintSize size;
    double longSide, shortSide;
  };
  const Expected table[] = {{PrintSize::X5, 5, 3},    {PrintSize::X6, 6, 4},
                            {PrintSize::X7, 7, 5},    {PrintSize::X10, 10, 8},
                            {PrintSize::X14, 14, 11}, {PrintSize::X18, 18, 12},
                            {PrintSize::X20, 20, 16}, {PrintSize::X30, 30, 20}};
  for (const auto& e : table) {
    FitSettings s;
    SelectSize(s, e.size);
    EXPECT_EQ(s.size1, e.longSide);
    EXPECT_EQ(s.size2, e.shortSide);
    // The double nearest to long / short, compared exactly.
    EXPECT_EQ(s.imageRatio, e.longSide / e.shortSide) << InfoFor(e.size).menuItemName;
  }
}

TEST(PrintSizes, StoredLongSideFindsTheStandardSize) {
  EXPECT_EQ(StandardSizeWithLongSide(6), PrintSize::X6);
  EXPECT_EQ(StandardSizeWithLongSide(20), PrintSize::X20);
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
  const auto caption = SetCustomSize(s, c.side1, c.side2);
  ASSERT_TRUE(caption.has_value());
  EXPECT_EQ(*caption, c.caption);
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
  const double refused[][2] = {{0, 5}, {5, 0}, {-1, 5}, {5, -2}, {nan, 5}, {5, nan}};
  for (const auto& sides : refused) {
    FitSettings s;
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
  EXPECT_EQ(PrintLongSide(s), 0);
  SetCustomSize(s, 8.5, 11);
  EXPECT_EQ(PrintLongSide(s), 11);
  SelectSize(s, PrintSize::X14);
  EXPECT_EQ(PrintLongSide(s), 14);
}

}  // namespace
}  // namespace velmora
