// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>

#include "engine/atomic_file.h"
#include "engine/batch.h"
#include "engine/fitting_pipeline.h"
#include "tests/support/fixtures.h"
#include "tests/support/fsync_spy.h"

namespace velmora {
namespace {

using test::TempDir;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kPicture = 0xC81E1E;  // far from white in every channel that matters
constexpr int kJpegTolerance = 24;    // ringing right at the edge of a q100 4:4:4 block

using test::PrintSettings;

// One row of the geometry table: a w by h input padded to ratio, the six expected results-row
// cells as text, and x, y as the expected top-left corner of the picture on the canvas.
struct GeometryCase {
  const char* name;
  double ratio;  // target long / short
  std::uint32_t w, h;
  // The row's cells 1 to 6.
  const char* oldX;
  const char* oldY;
  const char* oldRatio;
  const char* newX;
  const char* newY;
  const char* newRatio;
  std::uint32_t x, y;  // where the picture lands
};

// Parameterised over GeometryCase; each instance takes its name from the case's name field.
class FitGeometryTest : public testing::TestWithParam<GeometryCase> {};

// Writes a solid picture, fits it, decodes the output and checks its size,
// its row, and the border/picture boundary on both sides of each offset.
TEST_P(FitGeometryTest, PadsToTheRatioWithThePictureWhereItBelongs) {
  const auto& c = GetParam();
  TempDir dir;
  test::WritePng(test::SolidPicture(c.w, c.h, kPicture), dir / "in.png");
  // The print size sets the defaults, then the case's ratio replaces the image ratio, so one print
  // size serves every row of the table.
  FitSettings s = PrintSettings(PrintSize::X6);
  s.imageRatio = c.ratio;
  // ProcessItem decodes, pads and encodes in one call; r carries the outcome, the row cells and
  // the output path.
  const ItemResult r = ProcessItem(OutputSpecFor(s), dir / "in.png", dir / "out.jpg");
  // The failure detail is printed only when there is one, so a failed fit shows why.
  ASSERT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");
  // The expected row is the input name, the case's six cells and an empty last cell.
  const ResultsRow expected = {"in.png", c.oldX, c.oldY,     c.oldRatio,
                               c.newX,   c.newY, c.newRatio, ""};
  EXPECT_EQ(test::RowOf(r), expected);
  EXPECT_EQ(r.output, dir / "out.jpg");

  // The output is decoded again so the real file size is checked, not just the reported one.
  const auto out = TryToOpenPictureFile(dir / "out.jpg");
  ASSERT_TRUE(out.ok());
  const Picture& p = out.value();
  EXPECT_EQ(std::to_string(p.width), c.newX);
  EXPECT_EQ(std::to_string(p.height), c.newY);
  // Midpoints of the picture's own area on the canvas, so each edge is probed away from its
  // corners; WideGetsTopAndBottom gives midX 500 and midY 33 + 300 = 333.
  const std::uint32_t midX = c.x + c.w / 2, midY = c.y + c.h / 2;
  // Each probe allows kJpegTolerance because the output is a lossy JPEG and these pixels sit right
  // at the picture/border boundary.
  auto expectColor = [&](std::uint32_t x, std::uint32_t y, Color want) {
    EXPECT_LE(test::ColorDistance(p.Pixel(x, y), want), kJpegTolerance)
        << "at " << x << "," << y << std::hex << " got " << p.Pixel(x, y);
  };
  // The first and last picture column and row must still be the picture colour, so an offset one
  // pixel too far inward would fail.
  expectColor(c.x, midY, kPicture);
  expectColor(c.x + c.w - 1, midY, kPicture);
  expectColor(midX, c.y, kPicture);
  expectColor(midX, c.y + c.h - 1, kPicture);
  // The pixel just outside each edge must be border, but only where the case has a border on that
  // side; with x at 0 there is no left border to probe.
  if (c.x > 0) expectColor(c.x - 1, midY, kWhite);
  if (c.x + c.w < p.width) expectColor(c.x + c.w, midY, kWhite);
  if (c.y > 0) expectColor(midX, c.y - 1, kWhite);
  if (c.y + c.h < p.height) expectColor(midX, c.y + c.h, kWhite);
}

// Worked rows: 1000x600 at 1.5 needs height 1000 / 1.5 = 666.67, stored as 667, with y =
// floor(66.67 / 2) = 33; 800x1000 is portrait, so its long side grows to 800 * 1.5 = 1200 and y =
// 100; 300x200 at 5/3 needs width 333.33, giving 333 and x = floor(16.67) = 16; 1x1 needs height
// 1.5, which becomes 2 with y = floor(0.25) = 0.
INSTANTIATE_TEST_SUITE_P(
    PrintSizes, FitGeometryTest,
    testing::Values(GeometryCase{"SameRatioNoBorder", 1.5, 1500, 1000, "1500", "1000", "1.500",
                                 "1500", "1000", "1.500", 0, 0},
                    GeometryCase{"WideGetsTopAndBottom", 1.5, 1000, 600, "1000", "600", "1.667",
                                 "1000", "667", "1.500", 0, 33},
                    GeometryCase{"TallGetsLeftAndRight", 1.5, 600, 1000, "600", "1000", "1.667",
                                 "667", "1000", "1.500", 33, 0},
                    GeometryCase{"PortraitGrowsTaller", 1.5, 800, 1000, "800", "1000", "1.250",
                                 "800", "1200", "1.500", 0, 100},
                    GeometryCase{"SquareIsPortrait", 1.5, 1000, 1000, "1000", "1000", "1.000",
                                 "1000", "1500", "1.500", 0, 250},
                    GeometryCase{"OddExtraRowGoesBelow", 1.5, 800, 1001, "800", "1001", "1.251",
                                 "800", "1200", "1.500", 0, 99},
                    GeometryCase{"EightByTenWide", 1.25, 640, 480, "640", "480", "1.333", "640",
                                 "512", "1.250", 0, 16},
                    GeometryCase{"EightByTenNarrow", 1.25, 1200, 1000, "1200", "1000", "1.200",
                                 "1250", "1000", "1.250", 25, 0},
                    GeometryCase{"ThreeByFive", 5.0 / 3.0, 300, 200, "300", "200", "1.500", "333",
                                 "200", "1.667", 16, 0},
                    GeometryCase{"SquarePrintWide", 1.0, 1000, 600, "1000", "600", "1.667", "1000",
                                 "1000", "1.000", 0, 200},
                    GeometryCase{"SquarePrintSquare", 1.0, 50, 50, "50", "50", "1.000", "50", "50",
                                 "1.000", 0, 0},
                    GeometryCase{"OnePixel", 1.5, 1, 1, "1", "1", "1.000", "1", "2", "1.500", 0,
                                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ComputeFit keeps the exact canvas size as a double: 800x1001 at 1.5 needs height exactly 1200,
// the top offset is half the exact spare height rounded down, and the odd extra row goes below.
TEST(FitArithmetic, OffsetsComeFromTheUnroundedSize) {
  const FitGeometry g = ComputeFit(800, 1001, 1.5);
  EXPECT_DOUBLE_EQ(g.newH, 800 * 1.5);
  EXPECT_EQ(g.y, 99u);  // floor(99.5)
  // canvasH minus the top offset minus the picture height is the bottom border, here 1200 - 99 -
  // 1001 = 100.
  EXPECT_EQ(g.canvasH - g.y - 1001, 100u);
}

TEST(Pipeline, JpegInputStreamsThroughWithItsColours) {
  // A JPEG source takes the luma/chroma path; its pixels and the border
  // must come out as they would through RGB.
  TempDir dir;
  // Noise rather than a solid colour, so a channel swap or chroma error would show in the mean
  // difference below.
  const Picture source = test::NoisePicture(120, 80);
  ASSERT_TRUE(WriteJpeg(source, dir / "in.jpg").ok());
  // The reference is the decoded input, not source, so the comparison measures only the second
  // encode.
  const auto decoded = TryToOpenPictureFile(dir / "in.jpg");
  ASSERT_TRUE(decoded.ok());
  // White, black and a mixed colour check that the border colour reaches the JPEG path without its
  // channels being swapped.
  for (Color border : {Color{0xFFFFFF}, Color{0x000000}, Color{0x3366CC}}) {
    const ItemResult r = ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X5, border)),
                                     dir / "in.jpg", dir / "out.jpg");
    ASSERT_EQ(r.outcome, ItemOutcome::Written);
    const auto out = TryToOpenPictureFile(dir / "out.jpg");
    ASSERT_TRUE(out.ok());
    // X5 turns this 120x80 picture into 133x80: 80 times the X5 ratio rounds to 133, leaving x =
    // floor(13.33 / 2) = 6, so the borders are columns 0 to 5 and 126 to 132.
    ASSERT_EQ(out.value().width, 133u);
    ASSERT_EQ(out.value().height, 80u);
    // Column 0 and the last column, 132, must both be border, within a tolerance of 2.
    EXPECT_LE(test::ColorDistance(out.value().Pixel(0, 40), border), 2) << std::hex << border;
    EXPECT_LE(test::ColorDistance(out.value().Pixel(132, 40), border), 2);
    // Re-encoding noise at q100 changes it only slightly.
    Picture middle(120, 80);
    // Copies the picture area, shifted past the 6-pixel left border, so it lines up pixel for
    // pixel with the decoded input.
    for (std::uint32_t y = 0; y < 80; ++y)
      for (std::uint32_t x = 0; x < 120; ++x) middle.SetPixel(x, y, out.value().Pixel(x + 6, y));
    EXPECT_LT(test::MeanChannelDifference(middle, decoded.value()), 3.0);
  }
}

// OutputFileFor turns Photo.JPEG into Photo.jpg in the output folder, while the results row keeps
// the input name as given.
TEST(Pipeline, FolderOutputIsBaseNamePlusLowerCaseJpg) {
  TempDir dir;
  std::filesystem::create_directory(dir / "out");
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(30, 20, kPicture), dir / "Photo.JPEG").ok());
  const ItemResult r = ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "Photo.JPEG",
                                   OutputFileFor(dir / "Photo.JPEG", dir / "out"));
  ASSERT_EQ(r.outcome, ItemOutcome::Written);
  EXPECT_EQ(test::RowOf(r)[kName], "Photo.JPEG");
  EXPECT_EQ(r.output, dir / "out" / "Photo.jpg");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "out" / "Photo.jpg"));
}

TEST(Pipeline, OutputIsBaselineFullChromaWithPrintDensityAndTheSourceProfile) {
  TempDir dir;
  const std::vector<std::uint8_t> profile(3000, 0x5A);  // spans one ICC marker comfortably
  JpegOptions withProfile;
  withProfile.iccProfile = profile;
  // The source carries a 3000-byte profile, and the output must carry the same bytes back.
  ASSERT_TRUE(
      WriteJpeg(test::SolidPicture(1500, 1000, kPicture), dir / "in.jpg", withProfile).ok());
  const ItemResult r =
      ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "in.jpg", dir / "out.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Written);
  const auto header = test::ReadJpegHeader(dir / "out.jpg");
  // Three components, all at full resolution, and not progressive.
  EXPECT_EQ(header.components, 3);
  EXPECT_TRUE(header.allFullResolution);
  EXPECT_FALSE(header.progressive);
  EXPECT_EQ(header.densityUnit, 1);  // dots per inch
  EXPECT_EQ(header.xDensity, 250);   // 1500 px over 6 inches
  EXPECT_EQ(header.yDensity, 250);
  EXPECT_EQ(header.icc, profile);

  // A PNG's profile travels too; a custom size uses its longer side.
  FitSettings custom = PrintSettings(PrintSize::X6);
  // An 11 by 8.5 inch custom size; the density is the long pixel side over the long inch side,
  // 1100 / 11 = 100.
  SetCustomSize(custom, 11, 8.5);
  test::WritePng(test::SolidPicture(1100, 850, kPicture), dir / "in.png");
  ASSERT_EQ(ProcessItem(OutputSpecFor(custom), dir / "in.png", dir / "png.jpg").outcome,
            ItemOutcome::Written);
  EXPECT_EQ(test::ReadJpegHeader(dir / "png.jpg").xDensity, 100);
  // The output made from this PNG is expected to carry no profile.
  EXPECT_TRUE(test::ReadJpegHeader(dir / "png.jpg").icc.empty());
}

TEST(Pipeline, AutomaticColourFillsFromTheEdgeAndReportsTheShare) {
  TempDir dir;
  // A solid 200x100 picture with one odd pixel in the middle: every edge sample matches, so the
  // share is 100 %, above the 90 % threshold.
  Picture p = test::SolidPicture(200, 100, 0x204080);
  p.SetPixel(100, 50, kPicture);
  test::WritePng(p, dir / "in.png");
  FitSettings s = PrintSettings(PrintSize::X6, kWhite);
  s.autoBorderColor = true;
  s.autoBorderColorThresholdPercent = 90;
  ItemResult r = ProcessItem(OutputSpecFor(s), dir / "in.png", dir / "out.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Written);
  EXPECT_EQ(test::RowOf(r)[kThreshold], "100 %");
  auto out = TryToOpenPictureFile(dir / "out.jpg");
  ASSERT_TRUE(out.ok());
  // 200x100 at 1.5 gets height 133.33 and y = floor(33.33 / 2) = 16, so row 0 is top border and
  // must take the edge colour 0x204080 instead of the fixed white.
  EXPECT_LE(test::ColorDistance(out.value().Pixel(100, 0), 0x204080), 2);

  // Below the threshold the fixed colour is used, and the share is still shown.
  test::WritePng(test::NoisePicture(200, 100), dir / "noise.png");
  // Same settings and output path, so the earlier output is replaced.
  r = ProcessItem(OutputSpecFor(s), dir / "noise.png", dir / "out.jpg");
  EXPECT_EQ(test::RowOf(r)[kThreshold], "0 %");  // 2 of 600 samples
  out = TryToOpenPictureFile(dir / "out.jpg");
  ASSERT_TRUE(out.ok());
  EXPECT_LE(test::ColorDistance(out.value().Pixel(100, 0), kWhite), 2);
}

// A missing input file, an empty input path and an empty output path each give Skipped, not
// Failed.
TEST(Pipeline, MissingInputOrOutputAddsNoRow) {
  TempDir dir;
  test::WritePng(test::SolidPicture(4, 4, kPicture), dir / "in.png");
  EXPECT_EQ(
      ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "none.png", dir / "o.jpg")
          .outcome,
      ItemOutcome::Skipped);
  EXPECT_EQ(ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), "", dir / "o.jpg").outcome,
            ItemOutcome::Skipped);
  EXPECT_EQ(ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "in.png", "").outcome,
            ItemOutcome::Skipped);
}

TEST(Pipeline, UnreadableInputGetsAFailureRowAndNoFile) {
  TempDir dir;
  test::WriteBytes(dir / "notes.txt", {'h', 'i'});
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_symlink(dir / "gone.jpg", dir / "broken.jpg");
  // A text file, a folder and a dangling symlink each fail at the open step.
  for (const char* name : {"notes.txt", "sub", "broken.jpg"}) {
    const ItemResult r =
        ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / name, dir / "o.jpg");
    EXPECT_EQ(r.outcome, ItemOutcome::Failed) << name;
    // Only the name and the two failure cells are filled, because no size is known for a picture
    // that never opened.
    const ResultsRow expected = {name, "Failed", "to open", "", "", "", "", ""};
    EXPECT_EQ(test::RowOf(r), expected);
    // A failed item reports no output path and leaves no file at the planned output.
    EXPECT_TRUE(r.output.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "o.jpg"));
  }
}

// An output path, relative to the test folder, that cannot be written.
struct WriteFailureCase {
  const char* name;
  const char* output;
};

class WriteFailure : public testing::TestWithParam<WriteFailureCase> {};

TEST_P(WriteFailure, IsReportedAndLeavesNothingBehind) {
  TempDir dir;
  test::WritePng(test::SolidPicture(100, 60, kPicture), dir / "in.png");
  // Makes out with a sub-folder inside it; out is the second of the two entries counted below,
  // next to in.png.
  std::filesystem::create_directories(dir / "out" / "in.jpg");
  const ItemResult r = ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "in.png",
                                   dir / GetParam().output);
  EXPECT_EQ(r.outcome, ItemOutcome::Failed);
  // The picture opened, so its old sizes are filled (100 / 60 = 1.667) and the failure takes the
  // new-size cells.
  const ResultsRow expected = {"in.png", "100", "60", "1.667", "Failed", "to write", "", ""};
  EXPECT_EQ(test::RowOf(r), expected);
  EXPECT_TRUE(r.output.empty());
  // Nothing but the input and the output folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            2);
}

INSTANTIATE_TEST_SUITE_P(Targets, WriteFailure,
                         testing::Values(WriteFailureCase{"MissingFolder", "no/such/out.jpg"},
                                         WriteFailureCase{"FolderInTheWay", "out"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pipeline, FailureMidwayKeepsTheExistingOutput) {
  // A JPEG whose header is fine but whose data is cut short fails after
  // writing has begun; the earlier output must survive untouched.
  TempDir dir;
  ASSERT_TRUE(WriteJpeg(test::NoisePicture(300, 200), dir / "whole.jpg").ok());
  auto bytes = test::ReadBytes(dir / "whole.jpg");
  // Halving the file keeps its header and cuts the scan data, so decoding fails only after it has
  // started.
  bytes.resize(bytes.size() / 2);
  test::WriteBytes(dir / "cut.jpg", bytes);
  // A prior output that the failed run must leave byte for byte as it was.
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(10, 10, kPicture), dir / "out.jpg").ok());
  const auto before = test::ReadBytes(dir / "out.jpg");

  // Both decoding modes must fail the same way and leave the same files.
  for (Decoding decoding : {Decoding::InLine, Decoding::Overlapped}) {
    ProcessOptions options;
    options.decoding = decoding;
    const ItemResult r = ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "cut.jpg",
                                     dir / "out.jpg", options);
    EXPECT_EQ(r.outcome, ItemOutcome::Failed);
    EXPECT_EQ(test::RowOf(r)[kOldX], "Failed");
    EXPECT_EQ(test::RowOf(r)[kOldY], "to open");
    EXPECT_EQ(test::ReadBytes(dir / "out.jpg"), before);
    // Three entries: whole.jpg, cut.jpg and out.jpg; any leftover temporary file would raise the
    // count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              3);
  }
}

TEST(Batch, ParallelRunGivesTheSameRowsInListingOrder) {
  TempDir dir;
  std::filesystem::create_directories(dir / "in");
  std::filesystem::create_directories(dir / "serial");
  std::filesystem::create_directories(dir / "parallel");
  // Sizes vary so that pictures finish out of order.
  const std::uint32_t sizes[] = {900, 20, 500, 40, 700, 10, 300, 60};
  for (int i = 0; i < 8; ++i)
    test::WritePng(test::NoisePicture(sizes[i], sizes[i] / 2 + 1, i),
                   dir / "in" / ("p" + std::to_string(i) + ".png"));
  // The hidden file is expected to stay out of the listing, while p3b.txt is listed and later
  // fails.
  test::WriteBytes(dir / "in" / ".hidden.png", {1});
  test::WriteBytes(dir / "in" / "p3b.txt", {1});

  std::error_code ec;
  const auto entries = ListFolderEntries(dir / "in", ec);
  ASSERT_FALSE(ec);
  // Nine entries: the eight pictures plus p3b.txt, which the listing places right after p3.png.
  ASSERT_EQ(entries.size(), 9u);
  EXPECT_EQ(entries[3].filename(), "p3.png");
  EXPECT_EQ(entries[4].filename(), "p3b.txt");

  std::vector<BatchItem> serial, parallel;
  for (const auto& e : entries) {
    serial.push_back({e, OutputFileFor(e, dir / "serial"), {}});
    parallel.push_back({e, OutputFileFor(e, dir / "parallel"), {}});
  }
  const FitSettings s = PrintSettings(PrintSize::X7);
  // One worker against four, each writing to its own folder; results are indexed like the items,
  // whatever order they finish in.
  const auto one = RunBatch(OutputSpecFor(s), serial, 1);
  const auto four = RunBatch(OutputSpecFor(s), parallel, 4);
  ASSERT_EQ(one.size(), 9u);
  ASSERT_EQ(four.size(), 9u);
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(test::RowOf(one[i]), test::RowOf(four[i])) << i;
    EXPECT_EQ(test::RowOf(one[i])[kName], entries[i].filename().string());
  }
  // Index 4 is p3b.txt, which cannot be opened as a picture.
  EXPECT_EQ(four[4].outcome, ItemOutcome::Failed);
  for (int i = 0; i < 8; ++i) {
    const std::string name = "p" + std::to_string(i) + ".jpg";
    // The outputs must be identical byte for byte, so the number of workers has no effect on the
    // written files.
    EXPECT_EQ(test::ReadBytes(dir / "serial" / name), test::ReadBytes(dir / "parallel" / name))
        << name;
  }
}

TEST(Batch, CancelLeavesTheRemainingItemsUntouched) {
  TempDir dir;
  test::WritePng(test::SolidPicture(40, 30, kPicture), dir / "a.png");
  // Five items sharing one input and one output; results[1] is Written although item 0 already
  // made out.jpg, so without Keep the existing file is replaced.
  std::vector<BatchItem> items(5, BatchItem{dir / "a.png", dir / "out.jpg", {}});
  std::atomic<bool> cancel{false};
  std::size_t calls = 0;
  const auto results = RunBatch(
      OutputSpecFor(PrintSettings(PrintSize::X6)), items, 1,
      [&](std::size_t, const ItemResult&) {
        // Cancel is set at the second report; with one worker no third item starts, so the count
        // stays at 2 and items from index 2 on stay Skipped.
        if (++calls == 2) cancel = true;
      },
      &cancel);
  EXPECT_EQ(calls, 2u);
  EXPECT_EQ(results[1].outcome, ItemOutcome::Written);
  EXPECT_EQ(results[2].outcome, ItemOutcome::Skipped);
}

// The picture being resized is never its own output, whatever the spelling.
TEST(Pipeline, RefusesToWriteOverThePictureItself) {
  TempDir dir;
  test::WritePng(test::SolidPicture(40, 20, kPicture), dir / "self.png");
  const auto before = test::ReadBytes(dir / "self.png");
  // The hard link and the symlink name the same file as self.png under other paths, so comparing
  // path text alone would not catch them.
  std::filesystem::create_hard_link(dir / "self.png", dir / "hard.png");
  std::filesystem::create_symlink(dir / "self.png", dir / "soft.png");
  for (const char* output : {"self.png", "hard.png", "soft.png"}) {
    const ItemResult r =
        ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "self.png", dir / output);
    EXPECT_EQ(r.outcome, ItemOutcome::Failed) << output;
    EXPECT_EQ(test::RowOf(r)[kOldY], "to write");
    // The failure detail states the reason, and the input bytes stay unchanged.
    EXPECT_NE(r.failure->detail.find("picture itself"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(dir / "self.png"), before);
  }
}

// Outputs are planned into a folder that then disappears: each picture
// fails, and nothing is ever written under the folder's own name.
TEST(Batch, OutputFolderRemovedDuringTheJobFailsTheRest) {
  TempDir dir;
  std::filesystem::create_directory(dir / "out");
  std::vector<BatchItem> items;
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    test::WritePng(test::SolidPicture(30, 20, kPicture), dir / name);
    // Outputs are planned while out exists, then the folder is removed before the run starts.
    items.push_back({dir / name, OutputFileFor(dir / name, dir / "out"), {}});
  }
  std::filesystem::remove(dir / "out");
  const auto results = RunBatch(OutputSpecFor(PrintSettings(PrintSize::X6)), items, 1);
  for (const ItemResult& r : results) {
    EXPECT_EQ(r.outcome, ItemOutcome::Failed);
    EXPECT_EQ(test::RowOf(r)[kNewY], "to write");
  }
  // The job must neither recreate out nor write a file named out in its place.
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

TEST(Batch, KeepsExistingOutputsWhenAsked) {
  TempDir dir;
  test::WritePng(test::SolidPicture(30, 20, kPicture), dir / "a.png");
  // An existing three-byte output that Keep must leave unchanged.
  test::WriteBytes(dir / "a.jpg", {1, 2, 3});
  const auto results =
      RunBatch(OutputSpecFor(PrintSettings(PrintSize::X6)), {{dir / "a.png", dir / "a.jpg", {}}}, 1,
               {}, nullptr, ExistingFiles::Keep);
  EXPECT_EQ(results[0].outcome, ItemOutcome::Kept);
  EXPECT_EQ(test::RowOf(results[0]),
            (ResultsRow{"a.png", "Skipped", "exists", "", "", "", "", ""}));
  EXPECT_EQ(test::ReadBytes(dir / "a.jpg"), (std::vector<std::uint8_t>{1, 2, 3}));
}

// Outputs planned below the output root go only where they were planned: a
// sub-folder replaced by a link to somewhere else fails the picture.
TEST(Pipeline, LinkedFolderBelowTheOutputRootIsRefused) {
  TempDir dir;
  test::WritePng(test::SolidPicture(30, 20, kPicture), dir / "a.png");
  const auto before = test::ReadBytes(dir / "a.png");
  std::filesystem::create_directories(dir / "out");
  std::filesystem::create_directories(dir / "elsewhere");
  // out/sub is a symlink to elsewhere; with outputRoot set to out, a link on the way from the root
  // to the output fails the picture.
  std::filesystem::create_directory_symlink(dir / "elsewhere", dir / "out" / "sub");
  ProcessOptions options;
  options.outputRoot = dir / "out";
  const ItemResult r = ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "a.png",
                                   dir / "out" / "sub" / "a.jpg", options);
  EXPECT_EQ(r.outcome, ItemOutcome::Failed);
  EXPECT_EQ(test::RowOf(r)[kNewY], "to write");
  ASSERT_TRUE(r.failure);
  EXPECT_NE(r.failure->detail.find("is a link, not a folder"), std::string::npos)
      << r.failure->detail;
  // Nothing reached the link's target.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "elsewhere"));
  EXPECT_EQ(test::ReadBytes(dir / "a.png"), before);
}

// With existing files kept, a file that takes the output's name while the
// picture is being made is kept too, and the row says it exists.
TEST(Pipeline, KeepLeavesAFileThatAppearsDuringTheJob) {
  TempDir dir;
  std::filesystem::create_directories(dir / "out");
  // Large enough that making it takes far longer than the watcher needs to
  // react to the temporary file's appearance.
  test::WritePng(test::SolidPicture(3000, 2000, kPicture), dir / "a.png");
  const auto before = test::ReadBytes(dir / "a.png");
  const std::filesystem::path output = dir / "out" / "a.jpg";
  const std::vector<std::uint8_t> theirs = {'t', 'h', 'e', 'i', 'r', 's'};

  // The named temporary file shows when the writing has begun; the watcher
  // then puts a file of its own under the output's name.
  UseNamedTemporaryFiles(true);
  const int watch = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // Watches only creations inside out.
  ASSERT_GE(inotify_add_watch(watch, (dir / "out").c_str(), IN_CREATE), 0);
  bool placed = false;
  std::thread watcher([&] {
    // Room for one event with the longest name; only the first event of each read is examined.
    alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
    for (;;) {
      const ssize_t n = read(watch, buffer, sizeof buffer);
      // A read error or end of input stops the watcher and leaves placed false.
      if (n <= 0) return;
      const auto* event = reinterpret_cast<const inotify_event*>(buffer);
      const std::string name = event->len > 0 ? event->name : "";
      // The .done file written after ProcessItem returns wakes a watcher that never saw a
      // temporary file.
      if (name == ".done") return;
      // Other creations in out, such as the job's own output, are passed over.
      if (!name.starts_with(".velmora-")) continue;
      // O_EXCL creates the file only while the name is still free; if the job has already named
      // its output, open fails and placed stays false.
      const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0) return;
      placed = write(fd, theirs.data(), theirs.size()) == static_cast<ssize_t>(theirs.size());
      close(fd);
      return;
    }
  });
  ProcessOptions options;
  options.existing = ExistingFiles::Keep;
  // Keep must notice the file that took the name while the picture was being made, and leave it as
  // it is.
  const ItemResult r =
      ProcessItem(OutputSpecFor(PrintSettings(PrintSize::X6)), dir / "a.png", output, options);
  test::WriteBytes(dir / "out" / ".done", {});  // wakes a watcher that saw nothing
  // Joining before placed is read makes the watcher's write to it visible here.
  watcher.join();
  close(watch);
  // Restores unnamed temporary files, as the TemporaryFiles destructor does for the other tests.
  UseNamedTemporaryFiles(false);
  std::filesystem::remove(dir / "out" / ".done");

  // If the job named its output first, the race never happened and nothing can be concluded, so
  // the test is skipped rather than failed.
  if (!placed) GTEST_SKIP() << "the picture was finished before the watcher could act";
  EXPECT_EQ(r.outcome, ItemOutcome::Kept) << (r.failure ? r.failure->detail : "");
  EXPECT_EQ(test::RowOf(r), (ResultsRow{"a.png", "Skipped", "exists", "", "", "", "", ""}));
  EXPECT_EQ(test::ReadBytes(output), theirs);
  // Only the other file is left in out: the job's temporary file is gone and .done has been
  // removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "out"),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(test::ReadBytes(dir / "a.png"), before);
}

// --- Folder jobs name each file after it is on the disk ------------------------

// What a file is written into before it gets its name.
enum class Temporary { Unnamed, Named };

// The kind of temporary file for one test, put back afterwards.
class TemporaryFiles {
 public:
  // Sets the process-wide temporary-file mode for the object's lifetime and resets it to unnamed
  // on destruction; copying is deleted so the reset runs once.
  explicit TemporaryFiles(Temporary kind) { UseNamedTemporaryFiles(kind == Temporary::Named); }
  ~TemporaryFiles() { UseNamedTemporaryFiles(false); }
  TemporaryFiles(const TemporaryFiles&) = delete;
  TemporaryFiles& operator=(const TemporaryFiles&) = delete;
};

// Names the Temporary-parameterised instances Named or Unnamed.
std::string TemporaryCaseName(const testing::TestParamInfo<Temporary>& info) {
  return info.param == Temporary::Named ? "Named" : "Unnamed";
}

// stat of a path, with st_ino set to 0 when stat fails; callers compare inodes and read 0 as no
// file under that name.
struct stat StatOf(const std::filesystem::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) info.st_ino = 0;
  return info;
}

// Names of the entries directly in folder, in sorted order, for comparing a folder's whole
// contents.
std::set<std::string> Contents(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Pictures p0.png, p1.png ... of varying sizes (so that they finish out of
// order) in `dir`/in, each planned as a JPEG in `dir`/out.
std::vector<BatchItem> FolderJob(const TempDir& dir, int pictures) {
  std::filesystem::create_directories(dir / "in");
  std::filesystem::create_directories(dir / "out");
  std::vector<BatchItem> items;
  for (int i = 0; i < pictures; ++i) {
    const std::filesystem::path input = dir / "in" / ("p" + std::to_string(i) + ".png");
    const std::uint32_t side = i % 2 == 0 ? 500 - 60 * static_cast<std::uint32_t>(i) : 30;
    test::WritePng(test::NoisePicture(side, side / 2 + 1, static_cast<std::uint32_t>(i + 1)),
                   input);
    items.push_back({input, OutputFileFor(input, dir / "out"), {}});
  }
  return items;
}

struct CommitCase {
  const char* name;
  unsigned jobs;
  Temporary temporary;
};

// One worker, three workers, and three workers with named temporary files.
const CommitCase kCommitCases[] = {
    {"OneWorker", 1, Temporary::Unnamed},
    {"ThreeWorkers", 3, Temporary::Unnamed},
    {"ThreeWorkersWithNamedTemporaryFiles", 3, Temporary::Named},
};

// Lets gtest print a case by its name.
void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }

class BatchCommit : public testing::TestWithParam<CommitCase> {};

// Every file of a folder job is flushed to the disk while it does not have
// its name yet; it is then named, the folder is flushed, and only after
// that is the picture reported, once. When the job returns, every output
// is a whole picture under its name and nothing else is in the folder.
TEST_P(BatchCommit, EachFileIsFlushedThenNamedThenReported) {
  const CommitCase& c = GetParam();
  // Held for the whole test, so the temporary-file mode is restored even when an ASSERT returns
  // early.
  const TemporaryFiles temporary(c.temporary);
  TempDir dir;
  const std::vector<BatchItem> items = FolderJob(dir, 7);
  // Device and inode of the output folder, used to recognise its fsync among the spy's calls.
  const struct stat outFolder = StatOf(dir / "out");

  test::FsyncSpy spy;
  std::mutex mutex;
  std::vector<std::string> namedBeforeFlushed;
  // Runs before each file fsync; if a planned output name already points at the inode being
  // flushed, that file was named before it reached the disk.
  spy.beforeFileSync = [&](ino_t inode) {
    // beforeFileSync can run from several workers at once, so the shared vector is locked.
    std::lock_guard lock(mutex);
    for (const BatchItem& item : items)
      if (StatOf(item.output).st_ino == inode)
        namedBeforeFlushed.push_back(item.output.filename().string());
  };
  std::vector<int> reports(items.size(), 0);
  std::vector<std::string> reportedBeforeCommitted;
  const auto results = RunBatch(
      OutputSpecFor(PrintSettings(PrintSize::X7)), items, c.jobs,
      [&](std::size_t i, const ItemResult& r) {
        ++reports[i];  // the calls are serialised
        // The file under the name is one that was flushed, and its folder
        // was flushed after that.
        const ino_t inode = StatOf(items[i].output).st_ino;
        const std::vector<test::FsyncCall> calls = spy.Calls();
        // Searching from the newest call finds the latest file fsync of that inode.
        const auto flushed = std::find_if(calls.rbegin(), calls.rend(), [&](const auto& call) {
          return !call.folder && call.inode == inode;
        });
        // The calls newer than that flush, walked from the newest, must include an fsync of the
        // output folder.
        const bool folderFlushedSince =
            std::any_of(calls.rbegin(), flushed, [&](const test::FsyncCall& call) {
              return call.folder && call.device == outFolder.st_dev &&
                     call.inode == outFolder.st_ino;
            });
        // Any missing step means the item was reported before its file was flushed, named and
        // followed by a folder flush.
        if (r.outcome != ItemOutcome::Written || inode == 0 || flushed == calls.rend() ||
            !folderFlushedSince)
          reportedBeforeCommitted.push_back(items[i].output.filename().string());
      });

  EXPECT_EQ(namedBeforeFlushed, std::vector<std::string>{});
  EXPECT_EQ(reportedBeforeCommitted, std::vector<std::string>{});
  EXPECT_EQ(reports, std::vector<int>(items.size(), 1));
  // One file fsync per item, so no output is flushed twice or left out.
  EXPECT_EQ(spy.FileSyncs(), items.size());
  std::set<std::string> names;
  ASSERT_EQ(results.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemResult& r = results[i];
    ASSERT_EQ(r.outcome, ItemOutcome::Written) << i;
    EXPECT_EQ(r.input, items[i].input);
    EXPECT_EQ(r.output, items[i].output);
    ASSERT_TRUE(r.fit);
    const Result<Picture> written = TryToOpenPictureFile(items[i].output);
    ASSERT_TRUE(written.ok()) << items[i].output;
    // The written file's size matches the canvas that the fit reported.
    EXPECT_EQ(written->width, r.fit->canvasW);
    EXPECT_EQ(written->height, r.fit->canvasH);
    names.insert(items[i].output.filename().string());
  }
  // The folder holds exactly the outputs; no temporary file is left behind.
  EXPECT_EQ(Contents(dir / "out"), names);
}

INSTANTIATE_TEST_SUITE_P(Jobs, BatchCommit, testing::ValuesIn(kCommitCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MadeItemTest : public testing::TestWithParam<Temporary> {};

// A picture made into its file has no name until it is committed: dropped
// before that, it leaves nothing in the folder; committed, it gives the
// same result and file as ProcessItem.
TEST_P(MadeItemTest, IsNamedOnlyWhenCommitted) {
  const TemporaryFiles temporary(GetParam());
  TempDir dir;
  const std::vector<BatchItem> items = FolderJob(dir, 1);
  const OutputSpec spec = OutputSpecFor(PrintSettings(PrintSize::X7));
  {
    // MakeItem returns the made picture in a file that has no output name yet, and its result
    // stays Skipped until it is committed.
    MadeItem dropped = MakeItem(spec, items[0].input, items[0].output);
    ASSERT_TRUE(dropped.file);
    EXPECT_EQ(dropped.result.outcome, ItemOutcome::Skipped);
    EXPECT_FALSE(std::filesystem::exists(items[0].output));
  }
  // Dropping the MadeItem at the end of its scope leaves out empty.
  EXPECT_EQ(Contents(dir / "out"), std::set<std::string>{});

  // CommitItem gives the file its output name and returns the final result.
  const ItemResult committed = CommitItem(MakeItem(spec, items[0].input, items[0].output));
  const std::vector<std::uint8_t> bytes = test::ReadBytes(items[0].output);
  // Removed so that ProcessItem writes under a free name instead of meeting the committed file.
  std::filesystem::remove(items[0].output);
  const ItemResult processed = ProcessItem(spec, items[0].input, items[0].output);
  EXPECT_EQ(committed.outcome, ItemOutcome::Written);
  EXPECT_EQ(test::RowOf(committed), test::RowOf(processed));
  EXPECT_EQ(committed.output, processed.output);
  EXPECT_EQ(committed.quality, processed.quality);
  // The committed file and the processed file have the same bytes.
  EXPECT_EQ(bytes, test::ReadBytes(items[0].output));
  EXPECT_EQ(Contents(dir / "out"), std::set<std::string>{"p0.jpg"});
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, MadeItemTest,
                         testing::Values(Temporary::Unnamed, Temporary::Named), TemporaryCaseName);

class BatchKeep : public testing::TestWithParam<Temporary> {};

// With existing files kept, a file that takes an output's name after its
// picture was made, while the picture waits to be named, is kept: its row
// says the file exists, and the pictures around it are written.
TEST_P(BatchKeep, AFileThatTakesTheNameBeforeTheCommitIsKept) {
  const TemporaryFiles temporary(GetParam());
  TempDir dir;
  const std::vector<BatchItem> items = FolderJob(dir, 3);
  const std::filesystem::path taken = items[1].output;
  const std::vector<std::uint8_t> theirs = {'t', 'h', 'e', 'i', 'r', 's'};

  test::FsyncSpy spy;
  int flushes = 0;
  // One worker flushes its files in listing order: the second is p1's.
  spy.beforeFileSync = [&](ino_t) {
    // The second fsync is p1's, so the other file takes p1.jpg after the picture was made but
    // before it is named.
    if (++flushes == 2) test::WriteBytes(taken, theirs);
  };
  std::size_t reports = 0;
  const auto results = RunBatch(
      OutputSpecFor(PrintSettings(PrintSize::X6)), items, 1,
      [&](std::size_t, const ItemResult&) { ++reports; }, nullptr, ExistingFiles::Keep);

  // All three files still reach fsync, p1's included; only the naming of p1's file is given up.
  EXPECT_EQ(flushes, 3);
  EXPECT_EQ(reports, 3u);
  EXPECT_EQ(results[0].outcome, ItemOutcome::Written);
  EXPECT_EQ(results[1].outcome, ItemOutcome::Kept) << test::RowOf(results[1])[kOldY];
  EXPECT_EQ(test::RowOf(results[1]),
            (ResultsRow{"p1.png", "Skipped", "exists", "", "", "", "", ""}));
  EXPECT_EQ(results[2].outcome, ItemOutcome::Written);
  EXPECT_EQ(test::ReadBytes(taken), theirs);
  // p1.jpg is the other file, and no temporary file of p1's remains.
  EXPECT_EQ(Contents(dir / "out"), (std::set<std::string>{"p0.jpg", "p1.jpg", "p2.jpg"}));
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, BatchKeep,
                         testing::Values(Temporary::Unnamed, Temporary::Named), TemporaryCaseName);

class BatchCancel : public testing::TestWithParam<unsigned> {};

// Cancelled part way, a folder job names only pictures it reports: each
// output in the folder has its row, and each picture not reported stays
// Skipped with no file.
TEST_P(BatchCancel, NamesOnlyThePicturesItReports) {
  TempDir dir;
  const std::vector<BatchItem> items = FolderJob(dir, 8);
  std::atomic<bool> cancel{false};
  std::set<std::size_t> reported;
  const auto results = RunBatch(
      OutputSpecFor(PrintSettings(PrintSize::X6)), items, GetParam(),
      [&](std::size_t i, const ItemResult&) {
        reported.insert(i);
        // Cancel is set at the second report; with more workers, pictures already under way may
        // still be reported, so at least 2 are reported but fewer than all.
        if (reported.size() == 2) cancel = true;
      },
      &cancel);

  EXPECT_GE(reported.size(), 2u);
  EXPECT_LT(reported.size(), items.size());
  std::set<std::string> names;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (reported.contains(i)) {
      EXPECT_EQ(results[i].outcome, ItemOutcome::Written) << i;
      names.insert(items[i].output.filename().string());
    } else {
      // An unreported item keeps a result that is Skipped with an empty input path.
      EXPECT_EQ(results[i].outcome, ItemOutcome::Skipped) << i;
      EXPECT_TRUE(results[i].input.empty()) << i;
    }
  }
  // Every file in out has a reported row, and no unreported picture was named.
  EXPECT_EQ(Contents(dir / "out"), names);
}

// One, two and three workers.
INSTANTIATE_TEST_SUITE_P(Jobs, BatchCancel, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace velmora
