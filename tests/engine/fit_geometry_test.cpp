#include "engine/fit_geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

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
  EXPECT_NEAR(g.oldRatio, c.oldRatio, 1e-12);
  EXPECT_NEAR(g.newRatio, c.newRatio, 1e-12);
  EXPECT_EQ(g.canvasW, c.canvasW);
  EXPECT_EQ(g.canvasH, c.canvasH);
  EXPECT_EQ(g.x, c.x);
  EXPECT_EQ(g.y, c.y);
}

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

TEST(FitGeometryNumbers, AbsurdRatiosGiveSizesNoLimitAccepts) {
  for (double ratio :
       {1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const FitGeometry g = ComputeFit(100, 50, ratio);
    EXPECT_FALSE(WithinLimits(g, CanvasLimits{})) << ratio;
  }
}

TEST(FitGeometryNumbers, LimitsApplyToEachSideAndToTheArea) {
  const CanvasLimits limits{100, 5000};
  EXPECT_TRUE(WithinLimits(ComputeFit(50, 50, 1), limits));
  EXPECT_FALSE(WithinLimits(ComputeFit(100, 100, 1), limits));   // 10 000 pixels
  EXPECT_FALSE(WithinLimits(ComputeFit(101, 10, 1.5), limits));  // a side of 101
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
  EXPECT_EQ(PrintDotsPerInch(ComputeFit(c.w, c.h, c.ratio), c.longInches), c.dpi);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PrintDensity,
    testing::Values(DpiCase{"TwelveMegapixelsAtFourBySix", 4000, 3000, 1.5, 6, 750},
                    DpiCase{"RoundsToTheNearestDot", 1000, 600, 1.5, 7, 143},  // 142.86
                    DpiCase{"NoSizeNoDensity", 1000, 600, 1.5, 0, 0},
                    DpiCase{"CappedAtTheFieldsLargestValue", 65000, 100, 1.5, 0.5, 65535}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
