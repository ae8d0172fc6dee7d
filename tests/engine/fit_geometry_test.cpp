// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fit_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// Each case gives the picture's sides and the target ratio, then the ratios, canvas size and
// top-left offset of the picture that ComputeFit must give.
struct FitCase {
  const char* name;
  double w, h, ratio;
  double oldRatio, newRatio;
  std::uint64_t canvasW, canvasH, x, y;
};

class FitGeometryNumbers : public testing::TestWithParam<FitCase> {};

TEST_P(FitGeometryNumbers, PadsOneSidePairToTheRatio) {
  const FitCase& c = GetParam();
  const FitGeometry g = ComputeFit(c.w, c.h, c.ratio);
  // Ratios are compared within 1e-12, while the pixel counts must match exactly.
  EXPECT_NEAR(g.oldRatio, c.oldRatio, 1e-12);
  EXPECT_NEAR(g.newRatio, c.newRatio, 1e-12);
  EXPECT_EQ(g.canvasW, c.canvasW);
  EXPECT_EQ(g.canvasH, c.canvasH);
  EXPECT_EQ(g.x, c.x);
  EXPECT_EQ(g.y, c.y);
}

// Worked example: 1000 x 600 is wider than 1.5, so the height grows to 1000 / 1.5 = 666.7, rounded
// to 667, and the picture sits (667 - 600) / 2 = 33.5, floored to 33, from the top. 800 x 1000 is
// a portrait under 1.5, so its long side grows to 800 * 1.5 = 1200 with 100 rows above. A square
// counts as portrait and grows to 1000 x 1500.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitGeometryNumbers,
    testing::Values(FitCase{"SameRatio", 1500, 1000, 1.5, 1.5, 1.5, 1500, 1000, 0, 0},
                    FitCase{"WideGrowsTaller", 1000, 600, 1.5, 1000.0 / 600, 1.5, 1000, 667, 0, 33},
                    FitCase{"TallGrowsWider", 600, 1000, 1.5, 1000.0 / 600, 1.5, 667, 1000, 33, 0},
                    FitCase{"PortraitGrowsTaller", 800, 1000, 1.5, 1.25, 1.5, 800, 1200, 0, 100},
                    FitCase{"SquareCountsAsPortrait", 1000, 1000, 1.5, 1, 1.5, 1000, 1500, 0, 250},
                    // The extra row of an odd border goes below: floor(99.5).
                    FitCase{"OddBorderRowGoesBelow", 800, 1001, 1.5, 1001.0 / 800, 1.5, 800, 1200,
                            0, 99},
                    FitCase{"LongerThanTheRatioGrowsTheShortSide", 1200, 1000, 1.25, 1.2, 1.25,
                            1250, 1000, 25, 0},
                    FitCase{"OnePixel", 1, 1, 1.5, 1, 1.5, 1, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of these ratios gives a canvas that the default CanvasLimits refuse; streaming `ratio`
// names the one that failed.
TEST(FitGeometryNumbers, AbsurdRatiosGiveSizesNoLimitAccepts) {
  for (double ratio :
       {1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const FitGeometry g = ComputeFit(100, 50, ratio);
    EXPECT_FALSE(WithinLimits(g, CanvasLimits{})) << ratio;
  }
}

TEST(FitGeometryNumbers, LimitsApplyToEachSideAndToTheArea) {
  // The cases below show that the first limit applies to each side and the second to the area.
  const CanvasLimits limits{100, 5000};
  EXPECT_TRUE(WithinLimits(ComputeFit(50, 50, 1), limits));
  EXPECT_FALSE(WithinLimits(ComputeFit(100, 100, 1), limits));   // 10 000 pixels
  EXPECT_FALSE(WithinLimits(ComputeFit(101, 10, 1.5), limits));  // a side of 101
  // 90 x 50 already has the ratio 1.8, so the canvas stays at 4500 pixels, under the area limit,
  // with both sides under 100.
  EXPECT_TRUE(WithinLimits(ComputeFit(90, 50, 1.8), limits));
}

struct DpiCase {
  const char* name;
  double w, h, ratio, longInches;
  int dpi;
};

class PrintDensity : public testing::TestWithParam<DpiCase> {};

TEST_P(PrintDensity, PrintsTheLongSideAtThePrintSize) {
  const DpiCase& c = GetParam();
  // Worked example: 4000 x 3000 at 1.5 pads its long side to 4500, and 4500 / 6 inches gives 750.
  // 1000 x 600 pads to 1000 x 667, and 1000 / 7 = 142.86 rounds to 143.
  EXPECT_EQ(PrintDotsPerInch(ComputeFit(c.w, c.h, c.ratio), c.longInches), c.dpi);
}

// A long side of 0 inches gives a density of 0. In the last case 65000 / 0.5 = 130000 dots an
// inch, which is capped at 65535.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PrintDensity,
    testing::Values(DpiCase{"TwelveMegapixelsAtFourBySix", 4000, 3000, 1.5, 6, 750},
                    DpiCase{"RoundsToTheNearestDot", 1000, 600, 1.5, 7, 143},  // 142.86
                    DpiCase{"NoSizeNoDensity", 1000, 600, 1.5, 0, 0},
                    DpiCase{"CappedAtTheFieldsLargestValue", 65000, 100, 1.5, 0.5, 65535}),
    [](const auto& info) { return std::string(info.param.name); });

struct FrameCase {
  const char* name;
  double w, h;
  PrintFrame print;  // long and short side, frame width, in inches
  std::uint64_t canvasW, canvasH, x, y;
};

// Lets googletest print a failing case by its name rather than as raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FramedGeometry : public testing::TestWithParam<FrameCase> {};

// The expected numbers follow d = max(W / (L - 2f), H / (S - 2f)) for a
// landscape picture and the mirror image for a portrait one, worked out
// apart from the code.
TEST_P(FramedGeometry, MarginOnAllFourSidesThenThePrintsRatio) {
  const FrameCase& c = GetParam();
  const FitGeometry g = ComputeFramedFit(c.w, c.h, c.print);
  EXPECT_EQ(g.canvasW, c.canvasW);
  EXPECT_EQ(g.canvasH, c.canvasH);
  EXPECT_EQ(g.x, c.x);
  EXPECT_EQ(g.y, c.y);
  // The canvas keeps the print's shape, whichever way the picture lies.
  EXPECT_NEAR(g.newRatio, c.print.longInches / c.print.shortInches, 1e-12);
  // Every side keeps at least the frame, in whole pixels at the print's
  // density.
  const double d = static_cast<double>(std::max(g.canvasW, g.canvasH)) / c.print.longInches;
  // d is the canvas's pixels per inch. Taking one pixel off before flooring lets a margin fall one
  // pixel short through rounding. For example, 1371 / 6 = 228.5, and a quarter-inch frame gives
  // floor(56.1) = 56, which x = 85 and y = 57 both meet.
  const auto frame = static_cast<std::uint64_t>(std::floor(c.print.frameInches * d - 1));
  EXPECT_GE(g.x, frame);
  EXPECT_GE(g.y, frame);
  // The right and bottom margins are what is left of the canvas past the picture's far edge.
  EXPECT_GE(g.canvasW - g.x - static_cast<std::uint64_t>(c.w), frame);
  EXPECT_GE(g.canvasH - g.y - static_cast<std::uint64_t>(c.h), frame);
}

// Worked example for the first case: 1200 / 5.5 = 218.2 and 800 / 3.5 = 228.6, so d = 228.6. The
// canvas is 6 d by 4 d, which is 1371 x 914, and the picture starts at (1371 - 1200) / 2 = 85.5,
// floored to 85, and at (914 - 800) / 2 = 57.
INSTANTIATE_TEST_SUITE_P(
    ShapesSizesFrames, FramedGeometry,
    testing::Values(
        // The picture's own ratio: the short side binds, d = 800 / 3.5.
        FrameCase{"LandscapeFourBySixQuarterInch", 1200, 800, {6, 4, 0.25}, 1371, 914, 85, 57},
        FrameCase{"PortraitIsTheMirrorImage", 800, 1200, {6, 4, 0.25}, 914, 1371, 57, 85},
        // A panorama: the long side binds, d = 3000 / 6 exactly.
        FrameCase{"WideLandscapeLongSideBinds", 3000, 1000, {7, 5, 0.5}, 3500, 2500, 250, 750},
        FrameCase{"TallPortraitLongSideBinds", 1000, 3000, {7, 5, 0.5}, 2500, 3500, 750, 250},
        FrameCase{"SquareCountsAsPortrait", 1000, 1000, {10, 8, 1}, 1333, 1667, 166, 333},
        FrameCase{"ThreeMillimetres", 4000, 3000, {6, 4, 3 / 25.4}, 4782, 3188, 391, 94},
        FrameCase{"HalfACentimetrePortrait", 3000, 4000, {6, 4, 0.5 / 2.54}, 3328, 4991, 163, 495},
        FrameCase{"WiderThanThePrint", 1000, 600, {6, 4, 0.25}, 1091, 727, 45, 63},
        // Almost all frame: a 30 x 20 picture in the 0.2 x 0.2 inches left.
        FrameCase{"NearlyAllFrame", 30, 20, {6, 4, 1.9}, 600, 400, 284, 189}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnframedCase {
  const char* name;
  double w, h, longInches, shortInches;
};

void PrintTo(const UnframedCase& c, std::ostream* os) { *os << c.name; }

class FrameOfZero : public testing::TestWithParam<UnframedCase> {};

// Without a frame the formula is the plain padding to the print's ratio:
// the same canvas and the same place for the picture.
TEST_P(FrameOfZero, IsThePlainFit) {
  const UnframedCase& c = GetParam();
  // ComputeFit gets the ratio long / short, for example 1.5 for 6 x 4. ComputeFramedFit gets the
  // same print with a frame of 0, and the two results must agree field by field.
  const FitGeometry plain = ComputeFit(c.w, c.h, c.longInches / c.shortInches);
  const FitGeometry framed = ComputeFramedFit(c.w, c.h, {c.longInches, c.shortInches, 0});
  EXPECT_EQ(framed.canvasW, plain.canvasW);
  EXPECT_EQ(framed.canvasH, plain.canvasH);
  EXPECT_EQ(framed.x, plain.x);
  EXPECT_EQ(framed.y, plain.y);
  EXPECT_NEAR(framed.oldRatio, plain.oldRatio, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrameOfZero,
                         testing::Values(UnframedCase{"SameRatio", 1500, 1000, 6, 4},
                                         UnframedCase{"WideGrowsTaller", 1000, 600, 6, 4},
                                         UnframedCase{"TallGrowsWider", 600, 1000, 6, 4},
                                         UnframedCase{"PortraitGrowsTaller", 800, 1000, 6, 4},
                                         UnframedCase{"Square", 1000, 1000, 6, 4},
                                         UnframedCase{"OddBorderRowGoesBelow", 800, 1001, 6, 4},
                                         UnframedCase{"EightByTenNarrow", 1200, 1000, 10, 8},
                                         UnframedCase{"EightByTenWide", 640, 480, 10, 8},
                                         UnframedCase{"ThreeByFive", 300, 200, 5, 3},
                                         UnframedCase{"TwelveMegapixels", 4000, 3000, 6, 4},
                                         UnframedCase{"FiveBySevenPortrait", 3000, 4000, 7, 5},
                                         UnframedCase{"OnePixel", 1, 1, 6, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RoomCase {
  const char* name;
  PrintFrame print;
  bool room;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class FrameRoom : public testing::TestWithParam<RoomCase> {};

TEST_P(FrameRoom, TwiceTheFrameMustStayBelowTheShortSide) {
  const RoomCase& c = GetParam();
  // The cases show that only a frame of at least 0 and under half the short side leaves room. 1.99
  // inches on a 4-inch side does, and 2 does not. A negative frame, NaN or a 0 x 0 print never
  // does.
  EXPECT_EQ(FrameLeavesRoom(c.print), c.room);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameRoom,
    testing::Values(RoomCase{"NoFrame", {6, 4, 0}, true},
                    RoomCase{"JustUnderHalfTheShortSide", {6, 4, 1.99}, true},
                    RoomCase{"HalfTheShortSide", {6, 4, 2}, false},
                    RoomCase{"WiderThanThePrint", {6, 4, 3}, false},
                    RoomCase{"Negative", {6, 4, -0.25}, false},
                    RoomCase{"NotANumber", {6, 4, std::numeric_limits<double>::quiet_NaN()}, false},
                    RoomCase{"NoPrintSize", {0, 0, 0.25}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
