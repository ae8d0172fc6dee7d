// SPDX-License-Identifier: GPL-3.0-or-later
// What a job may ask of its files beyond the window's settings: a frame on
// all four sides of the print, and a quality and a file size not to pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/fitting_pipeline.h"
#include "engine/output_spec.h"
#include "engine/size_limit.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlue = 0x1E3CC8;
constexpr Color kRed = 0xC81E1E;
constexpr int kJpegTolerance = 24;  // ringing right at the edge of a q100 4:4:4 block

OutputSpec SpecFor(OutputChoices choices, Color border = kWhite, bool automatic = false) {
  FitSettings settings = test::PrintSettings(PrintSize::X6, border);
  settings.autoBorderColor = automatic;
  settings.autoBorderColorThresholdPercent = 50;
  return OutputSpecFor(settings, MetadataPolicy::Keep, choices);
}

ItemResult Make(const OutputSpec& spec, const fs::path& input, const fs::path& output) {
  return ProcessItem(spec, input, output);
}

std::uint64_t FileSize(const fs::path& path) { return fs::file_size(path); }

// ---- The frame ----------------------------------------------------------

struct FramedPicture {
  const char* name;
  std::uint32_t w, h;
  double frameInches;
  bool automatic;  // the border colour taken from the picture's edge
};

void PrintTo(const FramedPicture& c, std::ostream* os) { *os << c.name; }

class FrameInPixels : public testing::TestWithParam<FramedPicture> {};

// Decodes the written print and walks in from the middle of each edge: the
// border's colour must reach at least the frame's width, at the print's
// density, on all four sides, and the picture must follow.
TEST_P(FrameInPixels, BorderColourReachesTheFrameOnAllFourSides) {
  const FramedPicture& c = GetParam();
  TempDir dir;
  // A red picture with a blue ring two pixels wide: the automatic border
  // takes the blue, a fixed one stays white.
  Picture picture = test::SolidPicture(c.w, c.h, kRed);
  for (std::uint32_t y = 0; y < c.h; ++y)
    for (std::uint32_t x = 0; x < c.w; ++x)
      if (x < 2 || y < 2 || x + 2 >= c.w || y + 2 >= c.h) picture.SetPixel(x, y, kBlue);
  test::WritePng(picture, dir / "in.png");
  const Color border = c.automatic ? kBlue : kWhite;
  const ItemResult r =
      Make(SpecFor({c.frameInches, 100, 0}, kWhite, c.automatic), dir / "in.png", dir / "o.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");
  const auto out = TryToOpenPictureFile(dir / "o.jpg");
  ASSERT_TRUE(out.ok());
  const Picture& p = out.value();
  ASSERT_TRUE(r.fit);
  EXPECT_EQ(p.width, r.fit->canvasW);
  EXPECT_EQ(p.height, r.fit->canvasH);
  // The print keeps its shape: 6 x 4 inches, whichever way it lies.
  EXPECT_NEAR(static_cast<double>(std::max(p.width, p.height)) / std::min(p.width, p.height), 1.5,
              0.01);
  const double dotsPerInch = std::max(p.width, p.height) / 6.0;
  const auto frame = static_cast<std::uint32_t>(std::floor(c.frameInches * dotsPerInch));
  ASSERT_GE(frame, 10u);  // wide enough to mean something
  const std::uint32_t midX = p.width / 2, midY = p.height / 2;
  // How far the border colour reaches in from one edge.
  auto reach = [&](auto pixelAt, std::uint32_t length) {
    std::uint32_t n = 0;
    while (n < length && test::ColorDistance(pixelAt(n), border) <= kJpegTolerance) ++n;
    return n;
  };
  const std::uint32_t left = reach([&](std::uint32_t i) { return p.Pixel(i, midY); }, p.width);
  const std::uint32_t right =
      reach([&](std::uint32_t i) { return p.Pixel(p.width - 1 - i, midY); }, p.width);
  const std::uint32_t top = reach([&](std::uint32_t i) { return p.Pixel(midX, i); }, p.height);
  const std::uint32_t bottom =
      reach([&](std::uint32_t i) { return p.Pixel(midX, p.height - 1 - i); }, p.height);
  EXPECT_GE(left, frame);
  EXPECT_GE(right, frame);
  EXPECT_GE(top, frame);
  EXPECT_GE(bottom, frame);
  // The picture itself is there, in the middle.
  EXPECT_LE(test::ColorDistance(p.Pixel(midX, midY), kRed), kJpegTolerance);
  // Where the frame binds, it is the frame and no more (the ring of an
  // automatic border adds its two pixels).
  const std::uint32_t ring = c.automatic ? 2 : 0;
  EXPECT_LE(std::min({left, right, top, bottom}), frame + ring + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FrameInPixels,
    testing::Values(FramedPicture{"LandscapeQuarterInch", 600, 400, 0.25, false},
                    FramedPicture{"PortraitQuarterInch", 400, 600, 0.25, false},
                    FramedPicture{"PanoramaLongSideBinds", 900, 300, 0.25, false},
                    FramedPicture{"TallLongSideBinds", 300, 900, 0.25, false},
                    FramedPicture{"SquareHalfInch", 500, 500, 0.5, false},
                    FramedPicture{"AutomaticColourLandscape", 600, 400, 0.25, true},
                    FramedPicture{"AutomaticColourPortrait", 400, 600, 0.25, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameOfZero, WritesTheSameBytesAsTheWindowsEntry) {
  TempDir dir;
  test::WritePng(test::NoisePicture(300, 220), dir / "in.png");
  const FitSettings settings = test::PrintSettings(PrintSize::X6);
  ASSERT_EQ(Make(OutputSpecFor(settings), dir / "in.png", dir / "plain.jpg").outcome,
            ItemOutcome::Written);
  ASSERT_EQ(Make(OutputSpecFor(settings, MetadataPolicy::Keep, {0, 100, 0}), dir / "in.png",
                 dir / "zero.jpg")
                .outcome,
            ItemOutcome::Written);
  EXPECT_EQ(test::ReadBytes(dir / "zero.jpg"), test::ReadBytes(dir / "plain.jpg"));
}

// The settings' border width is no frame by itself: it reaches a picture
// only as the frame a surface asks for in its choices, as the window does
// with the width its field shows.
TEST(FrameOfZero, TheWindowsStoredBorderWidthChangesNothing) {
  TempDir dir;
  test::WritePng(test::NoisePicture(300, 220), dir / "in.png");
  FitSettings settings = test::PrintSettings(PrintSize::X6);
  ASSERT_EQ(Make(OutputSpecFor(settings), dir / "in.png", dir / "none.jpg").outcome,
            ItemOutcome::Written);
  settings.borderWidth = 0.25;
  EXPECT_EQ(OutputSpecFor(settings).frameInches, 0);
  ASSERT_EQ(Make(OutputSpecFor(settings), dir / "in.png", dir / "stored.jpg").outcome,
            ItemOutcome::Written);
  EXPECT_EQ(test::ReadBytes(dir / "stored.jpg"), test::ReadBytes(dir / "none.jpg"));
}

TEST(FrameWithoutRoom, FailsBeforeThePictureIsOpenedAndWritesNothing) {
  TempDir dir;
  // Not a picture at all: a frame that leaves no room must be refused
  // before the file is read.
  test::WriteBytes(dir / "in.png", {'n', 'o', 't'});
  const ItemResult r = Make(SpecFor({2, 100, 0}), dir / "in.png", dir / "o.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Failed);
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->kind, FailureKind::TooLarge);
  EXPECT_NE(r.failure->detail.find("frame of 2 in"), std::string::npos) << r.failure->detail;
  EXPECT_FALSE(fs::exists(dir / "o.jpg"));
}

// ---- Quality and file size ----------------------------------------------

// A limit worked out from the sizes of the files made without one.
enum class Limit { None, Roomy, BestFileExactly, AtQuality, JustBelowQuality };

struct LimitCase {
  const char* name;
  int ceiling;  // --quality: the highest quality tried
  Limit limit;
  int at;             // the quality whose unlimited size the limit is made from
  bool fits;          // false: the picture fails, naming the limit
  int expectQuality;  // 0: anything the search may find
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SizeLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(SizeLimit, HighestQualityThatFitsWithinOneStep) {
  const LimitCase& c = GetParam();
  TempDir dir;
  // Noise codes large, so that every quality step changes the size.
  test::WritePng(test::NoisePicture(300, 220), dir / "in.png");
  auto unlimited = [&](int quality) {
    const fs::path out = dir / ("q" + std::to_string(quality) + ".jpg");
    EXPECT_EQ(Make(SpecFor({0, quality, 0}), dir / "in.png", out).outcome, ItemOutcome::Written);
    return out;
  };
  std::uint64_t maxBytes = 0;
  switch (c.limit) {
    case Limit::None: break;
    case Limit::Roomy: maxBytes = FileSize(unlimited(c.ceiling)) + 4096; break;
    case Limit::BestFileExactly: maxBytes = FileSize(unlimited(c.ceiling)); break;
    case Limit::AtQuality: maxBytes = FileSize(unlimited(c.at)); break;
    case Limit::JustBelowQuality: maxBytes = FileSize(unlimited(c.at)) - 1; break;
  }
  const ItemResult r = Make(SpecFor({0, c.ceiling, maxBytes}), dir / "in.png", dir / "out.jpg");
  if (!c.fits) {
    ASSERT_EQ(r.outcome, ItemOutcome::Failed);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->kind, FailureKind::TooLarge);
    EXPECT_NE(r.failure->detail.find(std::to_string(maxBytes) + " bytes"), std::string::npos)
        << r.failure->detail;
    EXPECT_NE(r.failure->detail.find("quality 50"), std::string::npos) << r.failure->detail;
    EXPECT_FALSE(fs::exists(dir / "out.jpg"));
    EXPECT_EQ(test::RowOf(r)[kNewY], "too large");
    return;
  }
  ASSERT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");
  const int q = r.quality;
  if (c.expectQuality != 0) {
    EXPECT_EQ(q, c.expectQuality);
  }
  EXPECT_GE(q, kLowestLimitedQuality);
  EXPECT_LE(q, c.ceiling);
  if (maxBytes > 0) {
    EXPECT_LE(FileSize(dir / "out.jpg"), maxBytes);
  }
  // The file is exactly what the same quality makes without a limit.
  EXPECT_EQ(test::ReadBytes(dir / "out.jpg"), test::ReadBytes(unlimited(q)));
  // One quality step more would not have fitted.
  if (q < c.ceiling) {
    EXPECT_GT(FileSize(unlimited(q + 1)), maxBytes) << "quality " << q + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SizeLimit,
    testing::Values(LimitCase{"NoLimitIsQuality100", 100, Limit::None, 0, true, 100},
                    LimitCase{"RoomyKeepsQuality100", 100, Limit::Roomy, 0, true, 100},
                    LimitCase{"TheBestFileExactlyFits", 100, Limit::BestFileExactly, 0, true, 100},
                    LimitCase{"RoomyKeepsTheQualityAskedFor", 85, Limit::Roomy, 0, true, 85},
                    LimitCase{"QualityWithoutLimit", 70, Limit::None, 0, true, 70},
                    LimitCase{"TightAtSeventyFive", 100, Limit::AtQuality, 75, true, 0},
                    LimitCase{"TightJustBelowNinety", 100, Limit::JustBelowQuality, 90, true, 0},
                    LimitCase{"TheLowestQualityExactly", 100, Limit::AtQuality, 50, true, 0},
                    LimitCase{"ImpossibleBelowQuality50", 100, Limit::JustBelowQuality, 50, false,
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeLimit, JpegInputKeepsItsColourPathUnderALimit) {
  // A JPEG source hands its luma and chroma straight to the encoder; held
  // for a size limit it must still code to the very same bytes.
  TempDir dir;
  ASSERT_TRUE(WriteJpeg(test::NoisePicture(300, 220), dir / "in.jpg").ok());
  ASSERT_EQ(Make(SpecFor({0, 100, 0}), dir / "in.jpg", dir / "plain.jpg").outcome,
            ItemOutcome::Written);
  const std::uint64_t roomy = FileSize(dir / "plain.jpg") + 1;
  const ItemResult r = Make(SpecFor({0, 100, roomy}), dir / "in.jpg", dir / "limited.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");
  EXPECT_EQ(r.quality, 100);
  EXPECT_EQ(test::ReadBytes(dir / "limited.jpg"), test::ReadBytes(dir / "plain.jpg"));
}

TEST(SizeLimit, FailedPictureLeavesAnExistingOutputWhole) {
  TempDir dir;
  test::WritePng(test::NoisePicture(300, 220), dir / "in.png");
  test::WriteBytes(dir / "out.jpg", {'o', 'l', 'd'});
  const ItemResult r = Make(SpecFor({0, 100, 100}), dir / "in.png", dir / "out.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Failed);
  EXPECT_EQ(test::ReadBytes(dir / "out.jpg"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

// The search alone, over a coder that writes 1000 + 100 q bytes at quality
// q: the exact quality each limit allows is known.
struct SearchCase {
  const char* name;
  std::uint64_t maxBytes;
  int highest;
  int expected;  // 0: none fits
  int mostAttempts;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class QualitySearch : public testing::TestWithParam<SearchCase> {};

TEST_P(QualitySearch, FindsTheHighestQualityThatFits) {
  const SearchCase& c = GetParam();
  int attempts = 0;
  const EncodeAt encode = [&](int quality, std::FILE* out) -> Status {
    ++attempts;
    const std::vector<char> bytes(1000 + 100 * static_cast<std::size_t>(quality), 'x');
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
      return WriteFailure("JPEG: output file write error");
    return {};
  };
  const Result<SizedJpeg> found = HighestQualityWithin(c.maxBytes, c.highest, encode);
  EXPECT_LE(attempts, c.mostAttempts);
  if (c.expected == 0) {
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.failure().kind, FailureKind::TooLarge);
    EXPECT_NE(found.failure().detail.find(std::to_string(c.maxBytes) + " bytes"),
              std::string::npos);
    return;
  }
  ASSERT_TRUE(found.ok()) << found.failure().detail;
  EXPECT_EQ(found->quality, c.expected);
  EXPECT_EQ(found->bytes.size(), 1000 + 100 * static_cast<std::size_t>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Limits, QualitySearch,
                         testing::Values(SearchCase{"FitsAtOnce", 11000, 100, 100, 1},
                                         SearchCase{"OneByteShortOfOneHundred", 10999, 100, 99, 8},
                                         SearchCase{"BetweenSteps", 8650, 100, 76, 8},
                                         SearchCase{"ExactlyTheLowest", 6000, 100, 50, 8},
                                         SearchCase{"BelowTheLowest", 5999, 100, 0, 2},
                                         SearchCase{"LowCeilingFits", 5000, 40, 40, 1},
                                         SearchCase{"LowCeilingDoesNotFit", 4999, 40, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SizeLimit, DamagedPictureFailsAsDamagedNotAsTooLarge) {
  TempDir dir;
  ASSERT_TRUE(WriteJpeg(test::NoisePicture(300, 220), dir / "whole.jpg").ok());
  std::vector<std::uint8_t> bytes = test::ReadBytes(dir / "whole.jpg");
  bytes.resize(bytes.size() / 2);
  test::WriteBytes(dir / "cut.jpg", bytes);
  // A limit the first attempt passes before the cut is reached, and one it
  // would never reach.
  for (std::uint64_t limit : {std::uint64_t{2000}, std::uint64_t{100'000'000}}) {
    const ItemResult r = Make(SpecFor({0, 100, limit}), dir / "cut.jpg", dir / "out.jpg");
    ASSERT_EQ(r.outcome, ItemOutcome::Failed) << limit;
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->kind, FailureKind::Damaged) << r.failure->detail;
    EXPECT_FALSE(fs::exists(dir / "out.jpg"));
  }
}

}  // namespace
}  // namespace velmora
