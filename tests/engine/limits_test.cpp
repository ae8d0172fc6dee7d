// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/fitting_pipeline.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A real small PNG whose IHDR claims another size (with a correct CRC, so
// only the size is wrong).
void WritePngClaiming(const std::filesystem::path& path, std::uint32_t w, std::uint32_t h) {
  test::WritePng(test::SolidPicture(4, 4, 0x808080), path);
  auto bytes = test::ReadBytes(path);
  PutBigEndian(bytes, 16, w);
  PutBigEndian(bytes, 20, h);
  PutBigEndian(bytes, 29, Crc32(bytes.data() + 12, 17));  // chunk type + 13 data bytes
  test::WriteBytes(path, bytes);
}

// A real small JPEG whose frame header claims another size.
void WriteJpegClaiming(const std::filesystem::path& path, std::uint16_t w, std::uint16_t h) {
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(8, 8, 0x808080), path).ok());
  auto bytes = test::ReadBytes(path);
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {  // baseline frame header
      bytes[i + 5] = static_cast<std::uint8_t>(h >> 8);
      bytes[i + 6] = static_cast<std::uint8_t>(h);
      bytes[i + 7] = static_cast<std::uint8_t>(w >> 8);
      bytes[i + 8] = static_cast<std::uint8_t>(w);
      test::WriteBytes(path, bytes);
      return;
    }
  }
  FAIL() << "no frame header";
}

FitSettings FourBySix() { return test::PrintSettings(PrintSize::X6); }

TEST(SourceLimits, HugeClaimsFailBeforeAnyLargeAllocation) {
  TempDir dir;
  WritePngClaiming(dir / "wide.png", 65501, 10);      // one pixel over the side limit
  WritePngClaiming(dir / "area.png", 20000, 20000);   // 400 megapixels
  WriteJpegClaiming(dir / "area.jpg", 60000, 60000);  // 3600 megapixels
  WriteJpegClaiming(dir / "big.jpg", 8000, 12000);    // 96 megapixels: within the limits
  for (const char* name : {"wide.png", "area.png", "area.jpg"}) {
    const ItemResult r = ProcessItem(OutputSpecFor(FourBySix()), dir / name, dir / "out.jpg");
    EXPECT_EQ(r.outcome, ItemOutcome::Failed) << name;
    const ResultsRow expected = {name, "Failed", "too large", "", "", "", "", ""};
    EXPECT_EQ(test::RowOf(r), expected);
  }
  // A size within the limits is read, and fails for its missing data, not its size.
  const ItemResult r = ProcessItem(OutputSpecFor(FourBySix()), dir / "big.jpg", dir / "out.jpg");
  EXPECT_EQ(test::RowOf(r)[kOldY], "to open");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.jpg"));
}

TEST(CanvasLimits, PaddedSizeOverTheLimitFailsAfterMeasuring) {
  // 65000 x 10 is a small picture, but padded to 4x6 it would be
  // 65000 x 43333: far more than a JPEG may hold in pixels.
  TempDir dir;
  test::WritePng(test::SolidPicture(65000, 10, 0x808080), dir / "strip.png");
  const ItemResult r = ProcessItem(OutputSpecFor(FourBySix()), dir / "strip.png", dir / "out.jpg");
  EXPECT_EQ(r.outcome, ItemOutcome::Failed);
  const ResultsRow expected = {"strip.png", "65000",     "10", "6500.000",
                               "Failed",    "too large", "",   ""};
  EXPECT_EQ(test::RowOf(r), expected);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.jpg"));
}

TEST(CanvasLimits, ArithmeticDoesNotOverflowForExtremeRatios) {
  FitSettings extreme = FourBySix();
  SetCustomSize(extreme, 1e-300, 1e300);
  TempDir dir;
  test::WritePng(test::SolidPicture(3, 2, 0x808080), dir / "small.png");
  const ItemResult r = ProcessItem(OutputSpecFor(extreme), dir / "small.png", dir / "out.jpg");
  EXPECT_EQ(r.outcome, ItemOutcome::Failed);
  EXPECT_EQ(test::RowOf(r)[kNewY], "too large");
}

TEST(ScanLimit, ProgressiveJpegWithTooManyScansIsRefused) {
  TempDir dir;
  ASSERT_GT(test::WriteManyScanJpeg(dir / "many.jpg", 501), 500);
  ASSERT_LE(test::WriteManyScanJpeg(dir / "some.jpg", 150), 500);
  const ItemResult many =
      ProcessItem(OutputSpecFor(FourBySix()), dir / "many.jpg", dir / "many-out.jpg");
  EXPECT_EQ(many.outcome, ItemOutcome::Failed);
  EXPECT_EQ(test::RowOf(many)[kOldY], "too large");
  const ItemResult some =
      ProcessItem(OutputSpecFor(FourBySix()), dir / "some.jpg", dir / "some-out.jpg");
  EXPECT_EQ(some.outcome, ItemOutcome::Written) << (some.failure ? some.failure->detail : "");
  EXPECT_EQ(test::RowOf(some)[kOldX], "16");
}

}  // namespace
}  // namespace velmora
