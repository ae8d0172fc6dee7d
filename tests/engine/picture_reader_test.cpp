// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/picture_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string_view>
#include <utility>

#include "engine/jpeg_writer.h"
#include "engine/output_name.h"
#include "tests/support/fixtures.h"
#include "tests/support/format_fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// expected holds the reader's format name, compared as a C string.
struct ReaderCase {
  const char* name;
  const char* fileName;
  const char* expected;  // the reader's format, or null for none
};

class ReaderChoice : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderChoice, IsDecidedByTheLowerCasedEnding) {
  // ReaderForName returns a pointer to a reader or null, and decides from the name alone.
  const PictureReader* reader = ReaderForName(GetParam().fileName);
  if (GetParam().expected == nullptr)
    EXPECT_EQ(reader, nullptr) << reader->format;
  else
    EXPECT_STREQ(reader != nullptr ? reader->format : "none", GetParam().expected);
}

// Besides JPEG, PNG and GIF, the endings heic, heif and hif give HEIF, avif gives AVIF, webp gives
// WebP, and tif and tiff give TIFF, all folded to lower case. jpe and bmp still give none, and a
// trailing space still defeats the match.
INSTANTIATE_TEST_SUITE_P(
    Names, ReaderChoice,
    testing::Values(
        ReaderCase{"UpperJpg", "IMG_0001.JPG", "JPEG"},
        ReaderCase{"MixedJpeg", "Photo.Jpeg", "JPEG"}, ReaderCase{"UpperGif", "anim.GIF", "GIF"},
        ReaderCase{"MixedPng", "scan.Png", "PNG"}, ReaderCase{"BareJpeg", "jpeg", nullptr},
        ReaderCase{"BareDotJpg", ".jpg", "JPEG"}, ReaderCase{"ShortName", "g", nullptr},
        ReaderCase{"Jpe", "a.jpe", nullptr}, ReaderCase{"Bmp", "a.bmp", nullptr},
        ReaderCase{"UpperHeic", "IMG_0001.HEIC", "HEIF"}, ReaderCase{"Heif", "a.heif", "HEIF"},
        ReaderCase{"Hif", "a.Hif", "HEIF"}, ReaderCase{"Avif", "a.AVIF", "AVIF"},
        ReaderCase{"Webp", "a.WebP", "WebP"}, ReaderCase{"Tif", "a.TIF", "TIFF"},
        ReaderCase{"Tiff", "a.tiff", "TIFF"}, ReaderCase{"GifBeforeOtherTests", "x.png.gif", "GIF"},
        ReaderCase{"TrailingSpace", "a.jpg ", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BaseName, DropsTheLastPointAndWhatFollows) {
  EXPECT_EQ(BaseName("Photo.JPEG"), "Photo");
  EXPECT_EQ(BaseName("holiday.2024.png"), "holiday.2024");
  EXPECT_EQ(BaseName("README"), "README");
  EXPECT_EQ(BaseName("trailing."), "trailing");
}

// Same round trip as through WriteJpeg, here with the JPEG writer from engine/jpeg_writer.h.
TEST(JpegRoundTrip, WrittenFileReadsBackWithItsSizeAndPixels) {
  TempDir dir;
  const Picture original = test::NoisePicture(37, 23);
  ASSERT_TRUE(WriteJpeg(original, dir / "a.jpg").ok());
  const auto read = TryToOpenPictureFile(dir / "a.jpg");
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  EXPECT_EQ(read.value().width, 37u);
  EXPECT_EQ(read.value().height, 23u);
  // Quality 100 without chroma subsampling keeps even noise close.
  EXPECT_LT(test::MeanChannelDifference(original, read.value()), 4.0);
  const auto header = test::ReadJpegHeader(dir / "a.jpg");
  EXPECT_TRUE(header.allFullResolution);
  EXPECT_FALSE(header.progressive);
}

// The directory must hold exactly one entry afterwards, so any temporary file used while writing
// is gone once WriteJpeg returns.
TEST(JpegRoundTrip, WritingTwiceLeavesTheSecondPicture) {
  TempDir dir;
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(8, 8, 0xFF0000), dir / "a.jpg").ok());
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(16, 4, 0x0000FF), dir / "a.jpg").ok());
  const auto read = TryToOpenPictureFile(dir / "a.jpg");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().width, 16u);
  EXPECT_LE(test::ColorDistance(read.value().Pixel(3, 3), 0x0000FF), 3);
  // Only the file itself is left: no temporary files beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// The name does not choose the reader here: PNG bytes named ".jpg" or with no ending at all, and
// JPEG bytes named ".png", ".GIF" or ".tiff", are all read. Pixel (1, 1) must stay red within 3 to
// allow for the JPEG cases.
TEST(ReaderChoice, ContentDecidesWhateverTheNameSays) {
  TempDir dir;
  test::WritePng(test::SolidPicture(4, 4, 0xFF0000), dir / "png.jpg");
  test::WritePng(test::SolidPicture(4, 4, 0xFF0000), dir / "png-without-ending");
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(4, 4, 0xFF0000), dir / "jpeg.png").ok());
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(4, 4, 0xFF0000), dir / "jpeg.GIF").ok());
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(4, 4, 0xFF0000), dir / "jpeg.tiff").ok());
  for (const char* name : {"png.jpg", "png-without-ending", "jpeg.png", "jpeg.GIF", "jpeg.tiff"}) {
    const auto read = TryToOpenPictureFile(dir / name);
    ASSERT_TRUE(read.ok()) << name << ": " << read.failure().detail;
    EXPECT_LE(test::ColorDistance(read.value().Pixel(1, 1), 0xFF0000), 3) << name;
  }
}

// Bytes that no reader knows give NotAPicture whatever the ending, and so does an empty ".tif". A
// directory gives NotAFile, which is told apart from the contents.
TEST(WrongContents, UnknownContentFailsToOpenWhateverTheName) {
  TempDir dir;
  test::WriteBytes(dir / "text.jpg", {'h', 'e', 'l', 'l', 'o'});
  test::WriteBytes(dir / "text.heic", {'h', 'e', 'l', 'l', 'o'});
  test::WriteBytes(dir / "text.txt", {'h', 'e', 'l', 'l', 'o'});
  test::WriteBytes(dir / "empty.tif", {});
  std::filesystem::create_directory(dir / "folder.jpg");
  const std::pair<const char*, FailureKind> cases[] = {{"text.jpg", FailureKind::NotAPicture},
                                                       {"text.heic", FailureKind::NotAPicture},
                                                       {"text.txt", FailureKind::NotAPicture},
                                                       {"empty.tif", FailureKind::NotAPicture},
                                                       {"folder.jpg", FailureKind::NotAFile}};
  for (const auto& [name, kind] : cases) {
    const auto read = TryToOpenPictureFile(dir / name);
    ASSERT_FALSE(read.ok()) << name;
    EXPECT_EQ(read.failure().kind, kind) << name << ": " << read.failure().detail;
  }
}

// A camera's raw file is refused as such, by its name or by its first
// bytes; one that is TIFF inside is never read for its thumbnail.
struct RawCase {
  // Used as the generated test name and printed by PrintTo.
  const char* name;
  const char* fileName;
  // Writes the test file at the given path; a plain function or a closure from Head.
  std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const RawCase& c, std::ostream* os) { *os << c.name; }

// A readable 8 x 6 RGB TIFF: what a NEF or DNG holds first, as its thumbnail.
void WriteThumbnailTiff(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> rgb(8 * 6 * 3, 0x80);
  test::WriteTiff(path, test::TiffSpec(8, 6, 2, 8, 3), rgb);
}

// The first bytes of a make's raw file, padded with zeros.
std::function<void(const std::filesystem::path&)> Head(std::string_view bytes) {
  // The view is captured by value and keeps pointing at its characters, which here are always
  // string literals, so they outlive the closure.
  return [bytes](const std::filesystem::path& path) {
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    // Pads with zeros to 64 bytes: "FUJIFILMCCD-RAW 0201" (20 bytes) gets 44 zeros. A head longer
    // than 64 bytes would be cut.
    data.resize(64, 0);
    test::WriteBytes(path, data);
  };
}

class CameraRaw : public testing::TestWithParam<RawCase> {};

// The failure must be CameraRaw with exactly this detail, and MayBePicture must also answer false
// for the same file.
TEST_P(CameraRaw, FailsToOpenAndSaysWhatItIs) {
  TempDir dir;
  const std::filesystem::path file = dir / GetParam().fileName;
  GetParam().make(file);
  const auto read = TryToOpenPictureFile(file);
  ASSERT_FALSE(read.ok()) << "read as " << read->width << " x " << read->height;
  EXPECT_EQ(read.failure().kind, FailureKind::CameraRaw);
  EXPECT_EQ(read.failure().detail,
            "a camera raw file; this program reads JPEG, PNG, GIF, HEIF, AVIF, WebP and TIFF");
  EXPECT_FALSE(MayBePicture(file));
}

using namespace std::string_view_literals;
// NEF and DNG hold a readable TIFF, so they can only be refused by their ending; the ARW holds no
// TIFF at all. The remaining files have no ending and must be told by their first bytes. The sv
// suffix keeps the embedded zero bytes, which would otherwise end the string when it became a
// string_view. The Cr3 head is split into two literals because a hex escape takes every hex digit
// that follows, so "\x18ftyp" would read the f as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Raws, CameraRaw,
    testing::Values(RawCase{"NefThatIsTiffInside", "DSC_0001.NEF", WriteThumbnailTiff},
                    RawCase{"DngThatIsTiffInside", "IMG_1.dng", WriteThumbnailTiff},
                    RawCase{"UnreadableArw", "DSC01.arw", Head("not tiff at all")},
                    RawCase{"Cr2ByContent", "IMG_0001", Head("II*\0\x10\0\0\0CR\x02\0"sv)},
                    RawCase{"Cr3ByContent", "IMG_0002",
                            Head("\0\0\0\x18"
                                 "ftypcrx "sv)},
                    RawCase{"RafByContent", "DSCF0003", Head("FUJIFILMCCD-RAW 0201")},
                    RawCase{"OrfByContent", "P0000004", Head("IIRO\x08\0\0\0"sv)},
                    RawCase{"Rw2ByContent", "P1000005", Head("IIU\0\x18\0\0\0"sv)}),
    [](const testing::TestParamInfo<RawCase>& info) { return std::string(info.param.name); });

// A file named as a raw file that holds a whole JPEG is that JPEG.
TEST(CameraRawName, JpegNamedAsRawIsReadAsTheJpegItIs) {
  TempDir dir;
  // A raw ending alone does not refuse a file: JPEG contents named ".cr2" are read as a JPEG,
  // unlike the TIFF contents of the NEF case.
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(4, 4, 0xFF0000), dir / "a.cr2").ok());
  const auto read = TryToOpenPictureFile(dir / "a.cr2");
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  EXPECT_EQ(read->width, 4u);
}

TEST(WrongContents, PipeNamedLikeAPictureFailsWithoutBlocking) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
  const auto read = TryToOpenPictureFile(dir / "pipe.jpg");
  ASSERT_FALSE(read.ok());
  // A pipe is not a regular file, so it fails with NotAFile before any reader is tried.
  EXPECT_EQ(read.failure().kind, FailureKind::NotAFile);
}

TEST(Png, ColourChannelsOnlyWhereTransparent) {
  TempDir dir;
  test::WritePng(test::SolidPicture(5, 3, 0xC81E1E), dir / "clear.png", true, 0);
  const auto read = TryToOpenPictureFile(dir / "clear.png");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().Pixel(2, 1), 0xC81E1Eu);
}

TEST(Gif, AnimationGivesItsFirstFrameOnly) {
  TempDir dir;
  test::WriteGif({test::SolidPicture(6, 4, 0xFF0000), test::SolidPicture(6, 4, 0x00FF00)},
                 dir / "anim.gif");
  const auto read = TryToOpenPictureFile(dir / "anim.gif");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().width, 6u);
  EXPECT_EQ(read.value().height, 4u);
  EXPECT_EQ(read.value().Pixel(5, 3), 0xFF0000u);
}

TEST(Gif, LaterFramesAreNeverDecoded) {
  // The second frame's data is cut off and garbled: a reader that decoded
  // it would fail.
  TempDir dir;
  test::WriteGif({test::SolidPicture(6, 4, 0x0000FF), test::NoisePicture(6, 4)}, dir / "a.gif");
  auto bytes = test::ReadBytes(dir / "a.gif");
  bytes.resize(bytes.size() - 10);
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF});
  test::WriteBytes(dir / "cut.gif", bytes);
  const auto read = TryToOpenPictureFile(dir / "cut.gif");
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  EXPECT_EQ(read.value().Pixel(0, 0), 0x0000FFu);
}

TEST(PictureRowSource, HandsOverItsPictureOnceAndIsEmptyAfterwards) {
  // The picture is moved out, not copied: the source then reports 0 x 0, a second TakePicture
  // gives nothing, and ReadRows fails.
  PictureRowSource source(test::SolidPicture(5, 4, 0x102030));
  std::optional<Picture> taken = source.TakePicture();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->width, 5u);
  EXPECT_EQ(taken->Pixel(4, 3), Color{0x102030});
  EXPECT_EQ(source.Width(), 0u);
  EXPECT_EQ(source.Height(), 0u);
  EXPECT_FALSE(source.TakePicture());
  // 15 bytes is one row of 5 pixels at 3 bytes each.
  std::uint8_t row[15];
  std::uint8_t* rows[] = {row};
  EXPECT_FALSE(source.ReadRows(rows, 1).ok());
}

TEST(PictureRowSource, KeepsItsPictureOnceRowsHaveBeenRead) {
  // Once a row has been read, TakePicture refuses, so rows already handed out are never handed out
  // again. The source keeps its picture and its height of 4.
  PictureRowSource source(test::SolidPicture(5, 4, 0x102030));
  std::uint8_t row[15];
  std::uint8_t* rows[] = {row};
  ASSERT_TRUE(source.ReadRows(rows, 1).ok());
  EXPECT_FALSE(source.TakePicture());
  EXPECT_EQ(source.Height(), 4u);
}

// What a cut leaves of a JPEG decides whether it is read: only the end
// marker may be missing, never any of the scans' data.
struct CutCase {
  // Used as the generated test name.
  const char* name;
  bool progressive;
  // Bytes cut from the end: 2 is the end marker alone.
  std::size_t cut;
  // Whether the cut file must still open and decode the same as the whole file.
  bool readable;
};

class JpegCut : public testing::TestWithParam<CutCase> {};

TEST_P(JpegCut, OnlyAMissingEndMarkerIsForgiven) {
  const CutCase& c = GetParam();
  TempDir dir;
  const Picture original = test::NoisePicture(64, 40);
  if (c.progressive)
    test::WriteProgressiveJpeg(original, dir / "whole.jpg");
  else
    ASSERT_TRUE(WriteJpeg(original, dir / "whole.jpg").ok());
  std::vector<std::uint8_t> bytes = test::ReadBytes(dir / "whole.jpg");
  // The cut sizes in the table count back from this end marker, so it must be the last two bytes.
  ASSERT_EQ(bytes[bytes.size() - 2], 0xFF);
  ASSERT_EQ(bytes[bytes.size() - 1], 0xD9);
  // A cut of 1 leaves the marker's 0xFF without its 0xD9; a cut of 2 removes the marker
  // completely.
  bytes.resize(bytes.size() - c.cut);
  test::WriteBytes(dir / "cut.jpg", bytes);
  const Result<Picture> whole = TryToOpenPictureFile(dir / "whole.jpg");
  const Result<Picture> cut = TryToOpenPictureFile(dir / "cut.jpg");
  ASSERT_TRUE(whole.ok());
  if (!c.readable) {
    EXPECT_FALSE(cut.ok());
    return;
  }
  ASSERT_TRUE(cut.ok()) << cut.failure().detail;
  // A forgiven cut must decode exactly like the whole file, with a maximum difference of 0, so no
  // scan data was lost.
  EXPECT_EQ(test::MaxChannelDifference(cut.value(), whole.value()), 0);
}

// Cuts of 1 or 2 bytes touch only the end marker and are read. Cuts of 40 bytes (baseline) and 30
// bytes (progressive) reach into the scan data and must fail.
INSTANTIATE_TEST_SUITE_P(Cuts, JpegCut,
                         testing::Values(CutCase{"BaselineWithoutEndMarker", false, 2, true},
                                         CutCase{"BaselineWithoutItsLastByte", false, 1, true},
                                         CutCase{"BaselineCutInsideTheScan", false, 40, false},
                                         CutCase{"ProgressiveWithoutEndMarker", true, 2, true},
                                         CutCase{"ProgressiveCutInsideTheLastScan", true, 30,
                                                 false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
