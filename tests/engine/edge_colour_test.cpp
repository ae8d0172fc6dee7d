// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/edge_colour.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::NoisePicture;
using test::SolidPicture;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kFallback = 0x123456;
constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

struct ThresholdCase {
  const char* name;
  double threshold;
  Color expected;
};

class UniformEdge : public testing::TestWithParam<ThresholdCase> {};

// A scan on a white background: every edge sample is white, share 100.
TEST_P(UniformEdge, ShareOfHundredMeetsEveryThresholdUpToHundred) {
  Picture p = SolidPicture(40, 30, kWhite);
  p.SetPixel(20, 15, kRed);  // interior pixels are never sampled
  const auto choice = FindMostUsedEdgeColor(p, kFallback, GetParam().threshold);
  EXPECT_EQ(choice.color, GetParam().expected);
  EXPECT_EQ(choice.share, 100);
  EXPECT_EQ(FormatShare(choice.share), "100 %");
}

INSTANTIATE_TEST_SUITE_P(Thresholds, UniformEdge,
                         testing::Values(ThresholdCase{"Zero", 0, kWhite},
                                         ThresholdCase{"Negative", -5, kWhite},
                                         ThresholdCase{"Fifty", 50, kWhite},
                                         ThresholdCase{"ExactlyHundred", 100, kWhite},
                                         ThresholdCase{"AboveHundred", 100.5, kFallback}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 10x10 picture has 40 samples. Colouring part of the top row red leaves
// white with a known count.
TEST(EdgeShare, ThresholdEqualToTheUnroundedShareChoosesTheColour) {
  Picture p = SolidPicture(10, 10, kWhite);
  for (std::uint32_t x = 1; x < 7; ++x) p.SetPixel(x, 0, kRed);  // 6 red samples
  const auto choice = FindMostUsedEdgeColor(p, kFallback, 85);
  EXPECT_DOUBLE_EQ(choice.share, 34 * 100.0 / 40);  // 85
  EXPECT_EQ(choice.color, kWhite);
  EXPECT_EQ(FindMostUsedEdgeColor(p, kFallback, 85.0001).color, kFallback);
}

TEST(EdgeShare, UnroundedShareIsCompared) {
  // 7 x 7: 28 samples. Twelve red ones away from the corners (five in each
  // row, two in the left column) leave white at 16 / 28 = 57.14 %, shown
  // as "57 %".
  Picture p = SolidPicture(7, 7, kWhite);
  for (std::uint32_t x = 1; x < 6; ++x) {
    p.SetPixel(x, 0, kRed);
    p.SetPixel(x, 6, kRed);
  }
  p.SetPixel(0, 2, kRed);
  p.SetPixel(0, 3, kRed);
  p.SetPixel(3, 3, kBlue);
  const auto choice = FindMostUsedEdgeColor(p, kFallback, 57.2);
  EXPECT_EQ(FormatShare(choice.share), "57 %");
  EXPECT_EQ(choice.color, kFallback);  // 57.14 < 57.2 although the text reads 57
  EXPECT_EQ(FindMostUsedEdgeColor(p, kFallback, 57.1).color, kWhite);
}

TEST(EdgeSamples, OnePixelIsSampledFourTimes) {
  const auto choice = FindMostUsedEdgeColor(SolidPicture(1, 1, kBlue), kFallback, 100);
  EXPECT_EQ(choice.color, kBlue);
  EXPECT_EQ(choice.share, 100);
}

TEST(EdgeSamples, SingleRowCountsEndsThreeTimesAndTheRestTwice) {
  // W x 1 gives 2W + 2 samples: each end pixel 3 times, the others twice.
  Picture p = SolidPicture(5, 1, kWhite);
  p.SetPixel(0, 0, kRed);
  const auto choice = FindMostUsedEdgeColor(p, kFallback, 0);
  EXPECT_EQ(choice.color, kWhite);
  EXPECT_DOUBLE_EQ(choice.share, 9 * 100.0 / 12);

  // Two red pixels: one end (3) and one middle (2) tie with nothing; red
  // has 5 of 12, white 7 of 12.
  p.SetPixel(2, 0, kRed);
  EXPECT_DOUBLE_EQ(FindMostUsedEdgeColor(p, kFallback, 0).share, 7 * 100.0 / 12);
}

TEST(EdgeSamples, CornerColourCountsTwice) {
  // Noise everywhere except one repeated corner colour: the corner wins with
  // count 2 out of 2W + 2H.
  Picture p = NoisePicture(6, 4);
  const auto choice = FindMostUsedEdgeColor(p, kFallback, 0);
  EXPECT_DOUBLE_EQ(choice.share, 200.0 / 20);
  // Ties are broken by the sampling order: the top-left corner comes first.
  EXPECT_EQ(choice.color, p.Pixel(0, 0));
  // With a usual threshold the noisy edge falls back.
  EXPECT_EQ(FindMostUsedEdgeColor(p, kFallback, 50).color, kFallback);
  EXPECT_EQ(FormatShare(FindMostUsedEdgeColor(p, kFallback, 50).share), "10 %");
}

TEST(EdgeSamples, ColoursDifferingInTheLowestBitAreCountedApart) {
  Picture p = SolidPicture(10, 10, 0x808080);
  // The left column: 10 samples, plus its two corners again in the rows.
  for (std::uint32_t y = 0; y < 10; ++y) p.SetPixel(0, y, 0x808081);
  const auto choice = FindMostUsedEdgeColor(p, kFallback, 0);
  EXPECT_EQ(choice.color, 0x808080);
  EXPECT_DOUBLE_EQ(choice.share, 28 * 100.0 / 40);
}

TEST(EdgeSamples, FirstSampledWinsATie) {
  // A 4 x 4 picture whose top row is red and bottom row blue, sides white.
  Picture p = SolidPicture(4, 4, kWhite);
  for (std::uint32_t x = 0; x < 4; ++x) {
    p.SetPixel(x, 0, kRed);
    p.SetPixel(x, 3, kBlue);
  }
  // red: 4 (top) + 2 (corners again) = 6; blue likewise 6; white 4.
  EXPECT_EQ(FindMostUsedEdgeColor(p, kFallback, 0).color, kRed);
  // Swapping the rows swaps the winner: the order decides, not the value.
  for (std::uint32_t x = 0; x < 4; ++x) {
    p.SetPixel(x, 0, kBlue);
    p.SetPixel(x, 3, kRed);
  }
  EXPECT_EQ(FindMostUsedEdgeColor(p, kFallback, 0).color, kBlue);
}

TEST(EdgeColour, PictureWithoutPixelsHasNoEdgeToRead) {
  for (const Picture& empty : {Picture(0, 0), Picture(0, 7), Picture(7, 0)}) {
    const auto choice = FindMostUsedEdgeColor(empty, kFallback, 0);
    EXPECT_EQ(choice.color, kFallback);
    EXPECT_EQ(choice.share, 0);
  }
}

}  // namespace
}  // namespace velmora
