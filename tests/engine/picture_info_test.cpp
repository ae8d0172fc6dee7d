// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture carries beside its pixels (PictureInfo) is filled by each
// reader and must reach the writer whole, through every source that takes
// another's place: the upright turning, the whole picture held for the
// automatic border colour, and a held picture handed over without a copy.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <bit>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/exif_orientation.h"
#include "engine/output_spec.h"
#include "tests/support/fixtures.h"
#include "tests/support/format_fixtures.h"

namespace velmora {

void PrintTo(const PictureInfo& info, std::ostream* os) {
  *os << "{icc " << info.icc.size() << " bytes, orientation " << info.orientation << ", exif "
      << info.exif.size() << " bytes, density ";
  if (info.density)
    *os << info.density->x << " x " << info.density->y << " unit "
        << static_cast<int>(info.density->unit);
  else
    *os << "none";
  *os << "}";
}

namespace {

namespace fs = std::filesystem;
using test::TempDir;

const char* const kSrgbProfile = "/usr/share/color/icc/ghostscript/srgb.icc";

// Eight cells of distinct colours, 8 x 8 pixels each so that lossy coding
// keeps them: any turn or mirror of it shows as another picture.
Picture Cells() {
  constexpr Color kColours[8] = {0xC02020, 0x20C020, 0x2020C0, 0xC0C020,
                                 0x20C0C0, 0xC020C0, 0x404040, 0xE0E0E0};
  Picture p(32, 16);
  for (std::uint32_t y = 0; y < p.height; ++y)
    for (std::uint32_t x = 0; x < p.width; ++x) p.SetPixel(x, y, kColours[y / 8 * 4 + x / 8]);
  return p;
}

// A profile built on the fly stamps the time it was built into its header
// (bytes 24-35): two builds of the same profile differ there alone.
PictureInfo WithoutBuildTime(PictureInfo info) {
  if (info.icc.size() >= 36) std::fill(info.icc.begin() + 24, info.icc.begin() + 36, 0);
  return info;
}

// An info holding a profile alone.
PictureInfo ProfileOnly(std::vector<std::uint8_t> icc) {
  PictureInfo info;
  info.icc = std::move(icc);
  return info;
}

std::vector<std::uint8_t> WithoutBuildTime(std::vector<std::uint8_t> icc) {
  return WithoutBuildTime(ProfileOnly(std::move(icc))).icc;
}

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// A JPEG with a profile, a JFIF density of 300 x 150 dots per inch, and an
// APP1 "Exif" segment stating orientation 6 after the JFIF segment.
PictureInfo MakeJpeg(const Picture& stored, const fs::path& path) {
  PictureInfo info{.icc = test::SystemProfile(kSrgbProfile),
                   .orientation = 6,
                   .exif = test::ExifWithOrientation(6),
                   .density = Density{300, 150, DensityUnit::Inch}};
  JpegOptions options;
  options.iccProfile = info.icc;
  options.dotsPerInch = 300;
  EXPECT_TRUE(WriteJpeg(stored, path, options).ok());
  std::vector<std::uint8_t> bytes = test::ReadBytes(path);
  // SOI, then APP0: marker, length, "JFIF\0", version, unit, X, Y density.
  if (bytes.size() <= 20 || bytes[2] != 0xFF || bytes[3] != 0xE0) {
    ADD_FAILURE() << "no JFIF segment first";
    return info;
  }
  bytes[16] = 0;
  bytes[17] = 150;
  const std::size_t app0End = 4 + (std::size_t{bytes[4]} << 8 | bytes[5]);
  std::vector<std::uint8_t> app1 = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
  app1.insert(app1.end(), info.exif.begin(), info.exif.end());
  app1[2] = static_cast<std::uint8_t>((app1.size() - 2) >> 8);
  app1[3] = static_cast<std::uint8_t>(app1.size() - 2);
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(app0End), app1.begin(), app1.end());
  test::WriteBytes(path, bytes);
  return info;
}

// A PNG with an iCCP profile, an eXIf chunk stating orientation 6 and a
// pHYs chunk of 300 x 150 dots per inch, in pixels per metre.
PictureInfo MakePng(const Picture& stored, const fs::path& path) {
  PictureInfo info{.icc = test::SystemProfile(kSrgbProfile),
                   .orientation = 6,
                   .exif = test::ExifWithOrientation(6),
                   .density = Density{11811, 5906, DensityUnit::Metre}};
  test::WritePngWith(path, stored.width, stored.height, false,
                     {stored.pixels.data(), stored.pixels.size()}, info.icc, info.exif);
  std::vector<std::uint8_t> bytes = test::ReadBytes(path);
  std::vector<std::uint8_t> chunk;
  PutBigEndian32(chunk, 9);  // length of the data
  chunk.insert(chunk.end(), {'p', 'H', 'Y', 's'});
  PutBigEndian32(chunk, 11811);  // x
  PutBigEndian32(chunk, 5906);   // y
  chunk.push_back(1);            // per metre
  PutBigEndian32(chunk, Crc32(chunk.data() + 4, chunk.size() - 4));
  // Right after the signature (8 bytes) and IHDR (25 bytes).
  bytes.insert(bytes.begin() + 33, chunk.begin(), chunk.end());
  test::WriteBytes(path, bytes);
  return info;
}

// GIF carries none of it: the info stays empty, and upright.
PictureInfo MakeGif(const Picture& stored, const fs::path& path) {
  test::WriteGif({stored}, path);
  return {};
}

// HEIF states its colour by code points (Display P3 here), which become a
// profile; its turns are libheif's to apply, so no orientation is stated.
PictureInfo MakeHeic(const Picture& stored, const fs::path& path) {
  test::WriteHeif(stored, path, {.primaries = 12, .transfer = 13, .quality = 100});
  return ProfileOnly(ProfileFromCodePoints(12, 13));
}

PictureInfo MakeAvif(const Picture& stored, const fs::path& path) {
  test::WriteHeif(stored, path, {.primaries = 12, .transfer = 13, .avif = true, .quality = 100});
  return ProfileOnly(ProfileFromCodePoints(12, 13));
}

// A lossless WebP with an ICCP chunk added by webpmux.
PictureInfo MakeWebp(const Picture& stored, const fs::path& path) {
  PictureInfo info = ProfileOnly(test::SystemProfile(kSrgbProfile));
  const fs::path bare = path.string() + ".bare.webp";
  test::WriteWebp(stored, bare);
  const std::string command = "webpmux -set icc '" + std::string(kSrgbProfile) + "' '" +
                              bare.string() + "' -o '" + path.string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return info;
}

// A TIFF with a profile, orientation 6, and a resolution of 300 x 150 per
// inch. Its descriptive tags are gathered into an EXIF block of their own,
// in the file's byte order (the machine's, as libtiff writes it).
PictureInfo MakeTiff(const Picture& stored, const fs::path& path) {
  const bool little = std::endian::native == std::endian::little;
  std::vector<std::uint8_t> exif;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      exif.push_back(static_cast<std::uint8_t>(v >> (8 * (little ? i : bytes - 1 - i))));
  };
  exif = {static_cast<std::uint8_t>(little ? 'I' : 'M'),
          static_cast<std::uint8_t>(little ? 'I' : 'M')};
  put(42, 2), put(8, 4);  // the header, the directory right after it
  put(4, 2);              // four entries:
  put(274, 2), put(3, 2), put(1, 4), put(6, 2), put(0, 2);  // Orientation 6
  put(282, 2), put(5, 2), put(1, 4), put(62, 4);            // XResolution, at 62
  put(283, 2), put(5, 2), put(1, 4), put(70, 4);            // YResolution, at 70
  put(296, 2), put(3, 2), put(1, 4), put(2, 2), put(0, 2);  // ResolutionUnit: inch
  put(0, 4);                                                // no next directory
  put(300, 4), put(1, 4), put(150, 4), put(1, 4);           // 300/1, 150/1
  PictureInfo info{.icc = test::SystemProfile(kSrgbProfile),
                   .orientation = 6,
                   .exif = exif,
                   .density = Density{300, 150, DensityUnit::Inch}};
  test::TiffSpec spec(stored.width, stored.height, PHOTOMETRIC_RGB, 8, 3, false, COMPRESSION_NONE,
                      6);
  spec.icc = info.icc;
  test::WriteTiff(path, spec, {stored.pixels.data(), stored.pixels.size()});
  TIFF* t = TIFFOpen(path.c_str(), "r+");
  EXPECT_NE(t, nullptr);
  if (t == nullptr) return info;
  TIFFSetField(t, TIFFTAG_XRESOLUTION, 300.0);
  TIFFSetField(t, TIFFTAG_YRESOLUTION, 150.0);
  TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFRewriteDirectory(t);
  TIFFClose(t);
  return info;
}

struct InfoCase {
  const char* name;
  const char* file;
  // Writes the file from the stored picture and returns the info its
  // reader must give.
  PictureInfo (*make)(const Picture& stored, const fs::path& path);
};

void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

const InfoCase kReaders[] = {
    {"JpegProfileExifSixAndJfifDensity", "in.jpg", MakeJpeg},
    {"PngProfileExifSixAndPhys", "in.png", MakePng},
    {"GifCarriesNothing", "in.gif", MakeGif},
    {"HeicColourDescription", "in.heic", MakeHeic},
    {"AvifColourDescription", "in.avif", MakeAvif},
    {"WebpProfile", "in.webp", MakeWebp},
    {"TiffProfileOrientationSixAndResolution", "in.tif", MakeTiff},
};

class PictureInfoTravels : public testing::TestWithParam<InfoCase> {
 protected:
  void SetUp() override { expected_ = GetParam().make(Cells(), path()); }
  fs::path path() const { return dir_ / GetParam().file; }
  TempDir dir_;
  PictureInfo expected_;
};

// The reader fills the info, and the rows it hands out are upright while
// the info still says what the file stated.
TEST_P(PictureInfoTravels, ReaderFillsItAndTurnsOnlyThePixels) {
  Result<std::unique_ptr<RowSource>> source = OpenPicture(path());
  ASSERT_TRUE(source.ok()) << source.failure().detail;
  EXPECT_EQ(WithoutBuildTime((*source)->Info()), WithoutBuildTime(expected_));
  Result<Picture> rows = ReadPicture(**source);
  ASSERT_TRUE(rows.ok());
  const Picture upright = ApplyOrientation(Cells(), expected_.orientation);
  ASSERT_EQ(rows->width, upright.width);
  ASSERT_EQ(rows->height, upright.height);
  EXPECT_LT(test::MeanChannelDifference(*rows, upright), 4.0);
}

// Held whole, the picture takes its info with it, and the source keeps
// none; held again from a source that holds it already (the picture is
// then handed over, not copied), the info still comes along.
TEST_P(PictureInfoTravels, MovesWholeWithTheHeldPicture) {
  Result<std::unique_ptr<RowSource>> source = OpenPicture(path());
  ASSERT_TRUE(source.ok()) << source.failure().detail;
  Result<HeldPicture> held = HoldWhole(**source);
  ASSERT_TRUE(held.ok());
  EXPECT_EQ(WithoutBuildTime(held->info), WithoutBuildTime(expected_));
  EXPECT_EQ((*source)->Info(), PictureInfo{});

  PictureRowSource holding(std::move(held->picture), std::move(held->info));
  Result<HeldPicture> again = HoldWhole(holding);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(WithoutBuildTime(again->info), WithoutBuildTime(expected_));
  EXPECT_EQ(again->picture.width, ApplyOrientation(Cells(), expected_.orientation).width);
}

// The profile reaches the written file with a fixed border (rows streamed
// where the reader streams them) and with the automatic one (the whole
// picture held to find its edge colour).
TEST_P(PictureInfoTravels, ProfileReachesTheWrittenFile) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic border" : "fixed border");
    FitSettings settings = test::PrintSettings(PrintSize::X6);
    settings.autoBorderColor = automatic;
    settings.autoBorderColorThresholdPercent = 50;
    const fs::path out = dir_ / "out.jpg";
    const ItemResult r = ProcessItem(OutputSpecFor(settings), path(), out);
    ASSERT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");
    EXPECT_EQ(r.edgeShare.has_value(), automatic);
    EXPECT_EQ(WithoutBuildTime(test::ReadJpegHeader(out).icc), WithoutBuildTime(expected_.icc));
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, PictureInfoTravels, testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// Turning a source upright keeps every field of its info, whatever the
// reader, and records the orientation turned from.
TEST(UprightSourceInfo, KeepsEveryFieldAndRecordsTheTurn) {
  const PictureInfo info{.icc = {1, 2, 3},
                         .orientation = 1,
                         .exif = test::ExifWithOrientation(6),
                         .density = Density{72, 72, DensityUnit::Centimetre}};
  Result<std::unique_ptr<RowSource>> turned =
      UprightSource(std::make_unique<PictureRowSource>(Cells(), info), 6);
  ASSERT_TRUE(turned.ok());
  PictureInfo want = info;
  want.orientation = 6;
  EXPECT_EQ((*turned)->Info(), want);
  EXPECT_EQ((*turned)->Width(), 16u);
}

}  // namespace
}  // namespace velmora
