// SPDX-License-Identifier: GPL-3.0-or-later
// The test pictures in tests/data: the PNG conformance suite, corrupt JPEG
// and GIF files from other decoders' crash folders, and the EXIF
// orientation series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/batch.h"
#include "engine/fit_settings.h"
#include "engine/fitting_pipeline.h"
#include "engine/jpeg_writer.h"
#include "engine/picture_reader.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::TestData;

// Case names may hold only letters, digits and '_'.
std::string Sanitize(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::string FileCaseName(const testing::TestParamInfo<std::string>& info) {
  return Sanitize(fs::path(info.param).stem().string());
}

// The .png names in the suite's folder, sorted, that `keep` accepts.
template <class Keep>
std::vector<std::string> PngSuiteNames(Keep keep) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(TestData("pngsuite"), ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".png" && keep(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> GoodPngNames() {
  return PngSuiteNames([](const std::string& n) { return n[0] != 'x'; });
}
std::vector<std::string> DamagedPngNames() {
  return PngSuiteNames([](const std::string& n) { return n[0] == 'x'; });
}
std::vector<std::string> InterlacedPngNames() {
  return PngSuiteNames([](const std::string& n) { return n.rfind("basi", 0) == 0; });
}

// The size the file's IHDR chunk gives, read from the bytes themselves:
// 8 bytes of signature, the chunk's length and type, then width and height
// as big-endian 32-bit numbers.
struct IhdrSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

IhdrSize ReadIhdrSize(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = test::ReadBytes(path);
  IhdrSize size;
  if (bytes.size() < 24 || std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
    ADD_FAILURE() << path << " has no IHDR chunk first";
    return size;
  }
  auto bigEndian = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
  };
  size.width = bigEndian(16);
  size.height = bigEndian(20);
  return size;
}

std::size_t DistinctColors(const Picture& p) {
  std::set<Color> colors;
  for (std::uint32_t y = 0; y < p.height; ++y)
    for (std::uint32_t x = 0; x < p.width; ++x) colors.insert(p.Pixel(x, y));
  return colors.size();
}

// --- PngSuite ----------------------------------------------------------------

class PngSuiteGoodFile : public testing::TestWithParam<std::string> {};

TEST_P(PngSuiteGoodFile, DecodesAtItsHeaderSize) {
  const fs::path path = TestData("pngsuite/" + GetParam());
  const IhdrSize expected = ReadIhdrSize(path);
  Result<Picture> picture = TryToOpenPictureFile(path);
  ASSERT_TRUE(picture.ok()) << picture.failure().detail;
  EXPECT_EQ(picture->width, expected.width);
  EXPECT_EQ(picture->height, expected.height);
}

INSTANTIATE_TEST_SUITE_P(PngSuite, PngSuiteGoodFile, testing::ValuesIn(GoodPngNames()),
                         FileCaseName);

class PngSuiteDamagedFile : public testing::TestWithParam<std::string> {};

TEST_P(PngSuiteDamagedFile, IsRefused) {
  Result<Picture> picture = TryToOpenPictureFile(TestData("pngsuite/" + GetParam()));
  ASSERT_FALSE(picture.ok()) << "decoded as " << picture->width << " x " << picture->height;
  // A mangled signature makes no PNG; anything else wrong is damage.
  const bool signature = GetParam().starts_with("xs") || GetParam().starts_with("xcr") ||
                         GetParam().starts_with("xlf");
  EXPECT_EQ(picture.failure().kind, signature ? FailureKind::NotAPicture : FailureKind::Damaged)
      << picture.failure().detail;
}

INSTANTIATE_TEST_SUITE_P(PngSuite, PngSuiteDamagedFile, testing::ValuesIn(DamagedPngNames()),
                         FileCaseName);

// Pairs of files that hold the same picture stored differently.
struct TwinCase {
  std::string file;
  std::string twin;
};

std::vector<TwinCase> Twins() {
  std::vector<TwinCase> twins;
  // Every Adam7-interlaced basi file against its plain basn twin.
  for (const std::string& name : InterlacedPngNames())
    twins.push_back({name, "basn" + name.substr(4)});
  // 16-bit data in one IDAT chunk, and cut into 1-byte chunks.
  twins.push_back({"oi1n2c16.png", "basn2c16.png"});
  twins.push_back({"oi9n2c16.png", "basn2c16.png"});
  twins.push_back({"oi9n0g16.png", "basn0g16.png"});
  // A suggested palette in a 16-bit truecolour file changes no pixel.
  twins.push_back({"pp0n2c16.png", "basn2c16.png"});
  // The same picture as 16-bit (13 significant bits), 8-bit and palette.
  twins.push_back({"cs3n2c16.png", "cs8n2c08.png"});
  twins.push_back({"cs8n3p08.png", "cs8n2c08.png"});
  // Stored without compression against the highest level.
  twins.push_back({"z00n2c08.png", "z09n2c08.png"});
  return twins;
}

class PngSuiteTwin : public testing::TestWithParam<TwinCase> {};

TEST_P(PngSuiteTwin, HasTheSamePixels) {
  Result<Picture> a = TryToOpenPictureFile(TestData("pngsuite/" + GetParam().file));
  Result<Picture> b = TryToOpenPictureFile(TestData("pngsuite/" + GetParam().twin));
  ASSERT_TRUE(a.ok()) << a.failure().detail;
  ASSERT_TRUE(b.ok()) << b.failure().detail;
  ASSERT_EQ(a->width, b->width);
  ASSERT_EQ(a->height, b->height);
  // Two blank pictures would be equal too; every twin here has a pattern.
  EXPECT_GT(DistinctColors(*b), 1u);
  EXPECT_EQ(test::MaxChannelDifference(*a, *b), 0);
}

INSTANTIATE_TEST_SUITE_P(PngSuite, PngSuiteTwin, testing::ValuesIn(Twins()),
                         [](const testing::TestParamInfo<TwinCase>& info) {
                           return Sanitize(fs::path(info.param.file).stem().string() + "_vs_" +
                                           fs::path(info.param.twin).stem().string());
                         });

// xcsn0g01 damages the image data's checksum of a plain file only; the
// same damage must fail interlaced files too, which are decoded another way.
class PngSuiteIdatChecksum : public testing::TestWithParam<std::string> {};

TEST_P(PngSuiteIdatChecksum, DamagedChecksumIsRefused) {
  TempDir dir;
  std::vector<std::uint8_t> bytes = test::ReadBytes(TestData("pngsuite/" + GetParam()));
  // Chunks follow the 8-byte signature: length, type, data, then the
  // checksum. Damage the checksum of the last IDAT chunk.
  std::size_t at = 8, lastIdatChecksum = 0;
  while (at + 12 <= bytes.size()) {
    const std::size_t length = std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
                               std::size_t{bytes[at + 2]} << 8 | std::size_t{bytes[at + 3]};
    if (std::string(bytes.begin() + at + 4, bytes.begin() + at + 8) == "IDAT")
      lastIdatChecksum = at + 8 + length;
    at += 12 + length;
  }
  ASSERT_NE(lastIdatChecksum, 0u);
  ASSERT_TRUE(TryToOpenPictureFile(TestData("pngsuite/" + GetParam())).ok());
  bytes[lastIdatChecksum] ^= 0xFF;
  test::WriteBytes(dir / GetParam(), bytes);

  Result<Picture> picture = TryToOpenPictureFile(dir / GetParam());
  ASSERT_FALSE(picture.ok()) << "decoded as " << picture->width << " x " << picture->height;
  EXPECT_EQ(picture.failure().kind, FailureKind::Damaged) << picture.failure().detail;
}

INSTANTIATE_TEST_SUITE_P(PngSuite, PngSuiteIdatChecksum,
                         testing::Values("basn0g01.png", "basi0g01.png", "basn2c16.png",
                                         "basi2c16.png", "basi3p08.png", "oi9n2c16.png"),
                         FileCaseName);

TEST(PngSuiteBatch, WritesEveryGoodFileAndFailsEveryDamagedOne) {
  TempDir out;
  const FitSettings settings = test::PrintSettings(PrintSize::X6);
  std::vector<BatchItem> items;
  for (const std::string& name : PngSuiteNames([](const std::string&) { return true; }))
    items.push_back({TestData("pngsuite/" + name),
                     OutputFileFor(TestData("pngsuite/" + name), out.path()),
                     {}});
  ASSERT_EQ(items.size(), 175u);

  const std::vector<ItemResult> results = RunBatch(OutputSpecFor(settings), items, 0);
  ASSERT_EQ(results.size(), items.size());
  int written = 0, failed = 0;
  std::set<std::string> expectedOutputs;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const ItemResult& r = results[i];
    const std::string name = items[i].input.filename().string();
    SCOPED_TRACE(name);
    EXPECT_EQ(test::RowOf(r)[kName], name);
    if (name[0] == 'x') {
      ++failed;
      EXPECT_EQ(r.outcome, ItemOutcome::Failed);
      EXPECT_EQ(test::RowOf(r)[kOldX], "Failed");
      EXPECT_EQ(test::RowOf(r)[kOldY], "to open");
      continue;
    }
    ++written;
    expectedOutputs.insert(items[i].input.stem().string() + ".jpg");
    if (r.outcome != ItemOutcome::Written) {
      ADD_FAILURE() << "not written: " << (r.failure ? r.failure->detail : "");
      continue;
    }
    // Each output has the print's shape, to within a pixel of rounding,
    // and holds the whole picture.
    const test::JpegHeader header = test::ReadJpegHeader(r.output);
    const IhdrSize source = ReadIhdrSize(items[i].input);
    const double longSide = std::max(header.width, header.height);
    const double shortSide = std::min(header.width, header.height);
    EXPECT_NEAR(longSide / shortSide, 1.5, 1.0 / shortSide);
    EXPECT_GE(header.width, source.width);
    EXPECT_GE(header.height, source.height);
  }
  EXPECT_EQ(written, 161);
  EXPECT_EQ(failed, 14);
  std::set<std::string> outputs;
  for (const auto& entry : fs::directory_iterator(out.path()))
    outputs.insert(entry.path().filename().string());
  EXPECT_EQ(outputs, expectedOutputs);
}

// --- Corrupt JPEG and GIF files ----------------------------------------------

struct DamagedCase {
  const char* file;  // under bad/
  // Zero for files that must be refused; otherwise the size they decode to.
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

const DamagedCase kDamaged[] = {
    {"jpeg/empty.jpg"},
    {"jpeg/missing-frame-image-1410.jpg"},
    {"jpeg/missing-sof.jpg"},
    {"jpeg/missing-sos.jpg"},
    {"jpeg/null_height.jpg"},
    {"jpeg/max_size.jpg"},
    {"jpeg/invalid-dimensions.jpg"},
    {"jpeg/invalid-prediction-shift.jpg"},
    {"jpeg/derive-huffman-codes-overflow.jpg"},
    // Both decode with a warning that data is missing: a half-grey photo
    // must not reach the printer.
    {"jpeg/dc-predictor-overflow.jpg"},
    {"jpeg/subtract-with-overflow.jpg"},
    // Fill bytes before EOI and junk inside the scan lose no picture data.
    {"jpeg/multiple-0xff-before-eoi.jpg", 640, 480},
    {"jpeg/extraneous-bytes-after-sos.jpg", 1744, 2464},
    {"gif/issue-96-small-codesize.gif"},
    {"gif/issue-96-small-codesize-2.gif"},
    {"gif/issue-101-infinite-empty-loop.gif"},
    {"gif/issue-117-out-of-range.gif"},
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, DecodesOnlyWhenNothingIsLost) {
  const DamagedCase& c = GetParam();
  const fs::path path = TestData(std::string("bad/") + c.file);
  ASSERT_TRUE(fs::is_regular_file(path)) << path;
  Result<Picture> picture = TryToOpenPictureFile(path);
  if (c.width == 0) {
    ASSERT_FALSE(picture.ok()) << "decoded as " << picture->width << " x " << picture->height;
    EXPECT_TRUE(CellOf(picture.failure().kind) == FailureCell::Open ||
                CellOf(picture.failure().kind) == FailureCell::TooLarge)
        << picture.failure().detail;
  } else {
    ASSERT_TRUE(picture.ok()) << picture.failure().detail;
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
  }
}

TEST_P(DamagedFile, FailsItsRowAndLeavesNoFile) {
  const DamagedCase& c = GetParam();
  TempDir out;
  const FitSettings settings = test::PrintSettings(PrintSize::X6);
  const ItemResult r =
      ProcessItem(OutputSpecFor(settings), TestData(std::string("bad/") + c.file), out / "out.jpg");
  if (c.width == 0) {
    EXPECT_EQ(r.outcome, ItemOutcome::Failed);
    EXPECT_EQ(test::RowOf(r)[kOldX], "Failed");
    const ResultsRow row = test::RowOf(r);
    EXPECT_TRUE(row[kOldY] == "to open" || row[kOldY] == "too large") << row[kOldY];
    EXPECT_TRUE(r.output.empty());
    // Not even a hidden temporary file may stay behind.
    EXPECT_TRUE(fs::is_empty(out.path()));
  } else {
    ASSERT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");
    const test::JpegHeader header = test::ReadJpegHeader(r.output);
    EXPECT_GE(header.width, c.width);
    EXPECT_GE(header.height, c.height);
    const double longSide = std::max(header.width, header.height);
    const double shortSide = std::min(header.width, header.height);
    EXPECT_NEAR(longSide / shortSide, 1.5, 1.0 / shortSide);
  }
}

INSTANTIATE_TEST_SUITE_P(Bad, DamagedFile, testing::ValuesIn(kDamaged),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                           return Sanitize(fs::path(info.param.file).stem().string());
                         });

// --- EXIF orientation --------------------------------------------------------

struct OrientationCase {
  std::string series;  // "Landscape" or "Portrait"
  int orientation;     // the tag's value, 0 being an invalid one
};

std::vector<OrientationCase> OrientationCases() {
  std::vector<OrientationCase> cases;
  for (const char* series : {"Landscape", "Portrait"})
    for (int n = 0; n <= 8; ++n) cases.push_back({series, n});
  return cases;
}

fs::path OrientationFile(const std::string& series, int orientation) {
  return TestData("exif-orientation/" + series + "_" + std::to_string(orientation) + ".jpg");
}

// The shown pictures differ only by JPEG losses from each stored turn of
// the same photo: measured means stay below 4 against the upright _1 file,
// while a wrongly turned picture lies above 40 (see the control below).
constexpr double kSamePhoto = 6;
constexpr double kOtherPhoto = 20;

Picture FlippedTopToBottom(const Picture& p) {
  Picture flipped(p.width, p.height);
  for (std::uint32_t y = 0; y < p.height; ++y)
    std::copy_n(p.Row(y), p.RowBytes(), flipped.Row(p.height - 1 - y));
  return flipped;
}

Picture MirroredLeftToRight(const Picture& p) {
  Picture mirrored(p.width, p.height);
  for (std::uint32_t y = 0; y < p.height; ++y)
    for (std::uint32_t x = 0; x < p.width; ++x)
      mirrored.SetPixel(p.width - 1 - x, y, p.Pixel(x, y));
  return mirrored;
}

class OrientedPhoto : public testing::TestWithParam<OrientationCase> {
 protected:
  bool Landscape() const { return GetParam().series == "Landscape"; }
  std::uint32_t UprightWidth() const { return Landscape() ? 1800 : 1200; }
  std::uint32_t UprightHeight() const { return Landscape() ? 1200 : 1800; }
};

TEST_P(OrientedPhoto, DecodesUpright) {
  const OrientationCase& c = GetParam();
  Result<Picture> upright = TryToOpenPictureFile(OrientationFile(c.series, 1));
  Result<Picture> picture = TryToOpenPictureFile(OrientationFile(c.series, c.orientation));
  ASSERT_TRUE(upright.ok()) << upright.failure().detail;
  ASSERT_TRUE(picture.ok()) << picture.failure().detail;
  ASSERT_EQ(picture->width, UprightWidth());
  ASSERT_EQ(picture->height, UprightHeight());
  EXPECT_LT(test::MeanChannelDifference(*picture, *upright), kSamePhoto);
}

TEST_P(OrientedPhoto, FitsUpright) {
  const OrientationCase& c = GetParam();
  TempDir out;
  const FitSettings settings = test::PrintSettings(PrintSize::X6);
  const ItemResult r = ProcessItem(OutputSpecFor(settings),
                                   OrientationFile(c.series, c.orientation), out / "out.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");

  // Already 3:2, so the output is the upright picture itself, no border.
  Result<Picture> written = TryToOpenPictureFile(r.output);
  Result<Picture> upright = TryToOpenPictureFile(OrientationFile(c.series, 1));
  ASSERT_TRUE(written.ok()) << written.failure().detail;
  ASSERT_TRUE(upright.ok()) << upright.failure().detail;
  ASSERT_EQ(written->width, UprightWidth());
  ASSERT_EQ(written->height, UprightHeight());
  EXPECT_LT(test::MeanChannelDifference(*written, *upright), kSamePhoto);
}

INSTANTIATE_TEST_SUITE_P(Series, OrientedPhoto, testing::ValuesIn(OrientationCases()),
                         [](const testing::TestParamInfo<OrientationCase>& info) {
                           return info.param.series + "_" + std::to_string(info.param.orientation);
                         });

// The comparison above would pass anything if the photo had no direction;
// turned the wrong way, the same photo must be far from upright.
TEST(OrientedPhotoControl, WronglyTurnedPhotoIsFarFromUpright) {
  for (const char* series : {"Landscape", "Portrait"}) {
    SCOPED_TRACE(series);
    Result<Picture> upright = TryToOpenPictureFile(OrientationFile(series, 1));
    ASSERT_TRUE(upright.ok()) << upright.failure().detail;
    EXPECT_GT(test::MeanChannelDifference(FlippedTopToBottom(*upright), *upright), kOtherPhoto);
    EXPECT_GT(test::MeanChannelDifference(MirroredLeftToRight(*upright), *upright), kOtherPhoto);
  }
}

}  // namespace
}  // namespace velmora
