// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exif_orientation.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fixtures.h"

namespace velmora {
namespace {

// An APP1 payload: "Exif\0\0", a TIFF header in the given byte order, and
// IFD0 with one entry (tag, type, count 1, value).
std::vector<std::uint8_t> ExifSegment(bool bigEndian, std::uint16_t tag, std::uint16_t type,
                                      std::uint16_t value) {
  // The six bytes "Exif\0\0" come first and the TIFF header starts at byte 6, so the IFD0 offset
  // fills bytes 10 to 13 and the one entry fills bytes 16 to 27, 32 bytes in all.
  std::vector<std::uint8_t> b = {'E', 'x', 'i', 'f', 0, 0};
  // Puts the most significant byte first for the big-endian "MM" order and last for the
  // little-endian "II" order.
  auto u16 = [&](std::uint16_t v) {
    if (bigEndian) {
      b.push_back(static_cast<std::uint8_t>(v >> 8));
      b.push_back(static_cast<std::uint8_t>(v));
    } else {
      b.push_back(static_cast<std::uint8_t>(v));
      b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
  };
  // Built from two u16 calls, so the halves follow the chosen order just as their bytes do.
  auto u32 = [&](std::uint32_t v) {
    if (bigEndian) {
      u16(static_cast<std::uint16_t>(v >> 16));
      u16(static_cast<std::uint16_t>(v));
    } else {
      u16(static_cast<std::uint16_t>(v));
      u16(static_cast<std::uint16_t>(v >> 16));
    }
  };
  b.push_back(bigEndian ? 'M' : 'I');
  b.push_back(bigEndian ? 'M' : 'I');
  u16(42);     // TIFF magic
  u32(8);      // IFD0 right after the header
  u16(1);      // one entry
  u16(tag);    // tag
  u16(type);   // type
  u32(1);      // count
  u16(value);  // value, left-justified in the 4-byte field
  u16(0);
  u32(0);  // no next IFD
  return b;
}

struct ExifCase {
  const char* name;
  std::vector<std::uint8_t> segment;
  int expected;
};

class ExifOrientationTest : public testing::TestWithParam<ExifCase> {};

TEST_P(ExifOrientationTest, ReadsTheTagOrFallsBackToUpright) {
  const auto& segment = GetParam().segment;
  EXPECT_EQ(ExifOrientation(segment.data(), segment.size()), GetParam().expected);
}

// Takes the vector by value and shrinks it to `keep` bytes. Keeping 24 bytes of the 32-byte
// segment leaves the entry's tag, type and count but not its value.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> b, std::size_t keep) {
  b.resize(keep);
  return b;
}

// All cases but the first two expect 1. A value outside 1 to 8 (0 and 9), a tag other than 0x0112,
// a type other than 3, a segment cut before the value, and bytes that do not start with "Exif" all
// fall back to upright.
INSTANTIATE_TEST_SUITE_P(
    Segments, ExifOrientationTest,
    testing::Values(
        ExifCase{"LittleEndianSix", ExifSegment(false, 0x0112, 3, 6), 6},
        ExifCase{"BigEndianEight", ExifSegment(true, 0x0112, 3, 8), 8},
        ExifCase{"ZeroCountsAsUpright", ExifSegment(false, 0x0112, 3, 0), 1},
        ExifCase{"NineCountsAsUpright", ExifSegment(true, 0x0112, 3, 9), 1},
        ExifCase{"OtherTag", ExifSegment(false, 0x0110, 3, 6), 1},
        ExifCase{"WrongType", ExifSegment(false, 0x0112, 4, 6), 1},
        ExifCase{"CutInsideTheEntry", Truncated(ExifSegment(false, 0x0112, 3, 6), 24), 1},
        ExifCase{"NotExif",
                 std::vector<std::uint8_t>{'X', 'M', 'P', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExifOrientation, IfdOffsetPastTheEndIsIgnored) {
  auto b = ExifSegment(false, 0x0112, 3, 6);
  // In little-endian order bytes 10 and 11 are the offset's low half, so the offset becomes
  // 0xFFF0, which is 65520, far past the 32-byte segment.
  b[10] = 0xF0;  // IFD0 offset far beyond the segment
  b[11] = 0xFF;
  EXPECT_EQ(ExifOrientation(b.data(), b.size()), 1);
}

// A 3 x 2 stored picture with a different colour per pixel:
//   1 2 3
//   4 5 6
// For each orientation: the upright size and its rows read left to right.
struct TurnCase {
  // `upright` lists the output's pixels row by row, and it is compared as a whole with what
  // ApplyOrientation gives.
  int orientation;
  std::uint32_t width, height;
  std::vector<Color> upright;
};

class ApplyOrientationTest : public testing::TestWithParam<TurnCase> {};

TEST_P(ApplyOrientationTest, ShowsThePictureAsAViewerWould) {
  Picture stored(3, 2);
  // The value y * 3 + x + 1 numbers the stored pixels 1 to 6 in reading order; for example, (2, 1)
  // holds 6.
  for (std::uint32_t y = 0; y < 2; ++y)
    for (std::uint32_t x = 0; x < 3; ++x) stored.SetPixel(x, y, y * 3 + x + 1);
  const auto& c = GetParam();
  // The picture is moved in, so `stored` is not read after this call.
  const Picture out = ApplyOrientation(std::move(stored), c.orientation);
  // Orientations 5 to 8 swap the sides and give 2 x 3.
  ASSERT_EQ(out.width, c.width);
  ASSERT_EQ(out.height, c.height);
  std::vector<Color> got;
  for (std::uint32_t y = 0; y < out.height; ++y)
    for (std::uint32_t x = 0; x < out.width; ++x) got.push_back(out.Pixel(x, y));
  EXPECT_EQ(got, c.upright);
}

// For orientation 6 the upright rows are 4 1, 5 2 and 6 3. The stored left column, 1 over 4,
// becomes the top row read from the bottom up: a quarter turn clockwise.
INSTANTIATE_TEST_SUITE_P(
    Orientations, ApplyOrientationTest,
    testing::Values(TurnCase{1, 3, 2, {1, 2, 3, 4, 5, 6}}, TurnCase{2, 3, 2, {3, 2, 1, 6, 5, 4}},
                    TurnCase{3, 3, 2, {6, 5, 4, 3, 2, 1}}, TurnCase{4, 3, 2, {4, 5, 6, 1, 2, 3}},
                    TurnCase{5, 2, 3, {1, 4, 2, 5, 3, 6}}, TurnCase{6, 2, 3, {4, 1, 5, 2, 6, 3}},
                    TurnCase{7, 2, 3, {6, 3, 5, 2, 4, 1}}, TurnCase{8, 2, 3, {3, 6, 2, 5, 1, 4}}),
    [](const auto& info) { return "Orientation" + std::to_string(info.param.orientation); });

}  // namespace
}  // namespace velmora
