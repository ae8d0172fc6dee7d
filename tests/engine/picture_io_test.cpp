/*
 * Tests for name-based reader choice, base names, JPEG writing and reading, and how malformed or
 * mismatched files are refused. ChooseReader and BaseName are checked on bare names and never
 * touch the disk. The other tests write a file into their own TempDir, then read it back through
 * TryToOpenPictureFile and check either the picture or the failure kind. A name whose ending picks
 * a reader but whose contents are another format, a directory or a pipe fails with
 * FailureKind::Open.
 */
#include "engine/picture_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// One row of the name table; name becomes the suffix of the generated test name, so it must be a
// valid identifier and unique.
struct ReaderCase {
  const char* name;
  const char* fileName;
  ReaderKind expected;
};

class ReaderChoice : public testing::TestWithParam<ReaderCase> {};

// ChooseReader looks at the name alone, so none of these files need to exist.
TEST_P(ReaderChoice, IsDecidedByTheLowerCasedEnding) {
  EXPECT_EQ(ChooseReader(GetParam().fileName), GetParam().expected);
}

// The ending is folded to lower case before matching ("IMG_0001.JPG" gives Jpeg). Only jpg, jpeg,
// png and gif endings are known here, so jpe, tif, bmp and heic give None. A name with no point
// ("jpeg") gives None, while ".jpg" on its own counts. Only the last ending decides ("x.png.gif"
// gives Gif), and a trailing space is not trimmed.
INSTANTIATE_TEST_SUITE_P(Names, ReaderChoice,
                         testing::Values(ReaderCase{"UpperJpg", "IMG_0001.JPG", ReaderKind::Jpeg},
                                         ReaderCase{"MixedJpeg", "Photo.Jpeg", ReaderKind::Jpeg},
                                         ReaderCase{"UpperGif", "anim.GIF", ReaderKind::Gif},
                                         ReaderCase{"MixedPng", "scan.Png", ReaderKind::Png},
                                         ReaderCase{"BareJpeg", "jpeg", ReaderKind::None},
                                         ReaderCase{"BareDotJpg", ".jpg", ReaderKind::Jpeg},
                                         ReaderCase{"ShortName", "g", ReaderKind::None},
                                         ReaderCase{"Jpe", "a.jpe", ReaderKind::None},
                                         ReaderCase{"Tif", "a.tif", ReaderKind::None},
                                         ReaderCase{"Bmp", "a.bmp", ReaderKind::None},
                                         ReaderCase{"Heic", "a.heic", ReaderKind::None},
                                         ReaderCase{"GifBeforeOtherTests", "x.png.gif",
                                                    ReaderKind::Gif},
                                         ReaderCase{"TrailingSpace", "a.jpg ", ReaderKind::None}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cut is made at the last point only, so the inner point of "holiday.2024.png" stays. A name
// without a point is returned whole, and a trailing point leaves the name in front of it.
TEST(BaseName, DropsTheLastPointAndWhatFollows) {
  EXPECT_EQ(BaseName("Photo.JPEG"), "Photo");
  EXPECT_EQ(BaseName("holiday.2024.png"), "holiday.2024");
  EXPECT_EQ(BaseName("README"), "README");
  EXPECT_EQ(BaseName("trailing."), "trailing");
}

// Neither 37 nor 23 is a multiple of 8, so the read-back size must come from the header and not
// from whole coding blocks.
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
  // allFullResolution and not progressive are what WriteJpeg produces when it is given no options.
  EXPECT_TRUE(header.allFullResolution);
  EXPECT_FALSE(header.progressive);
}

// The same path is written twice with pictures of different sizes and colours; the read must show
// the second one (16 wide, blue).
TEST(JpegRoundTrip, WritingTwiceLeavesTheSecondPicture) {
  TempDir dir;
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(8, 8, 0xFF0000), dir / "a.jpg").ok());
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(16, 4, 0x0000FF), dir / "a.jpg").ok());
  const auto read = TryToOpenPictureFile(dir / "a.jpg");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().width, 16u);
  // A tolerance of 3 allows for the lossy coding of a flat colour.
  EXPECT_LE(test::ColorDistance(read.value().Pixel(3, 3), 0x0000FF), 3);
  // Only the file itself is left: no temporary files beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// The reader follows the ending, so PNG bytes in "png.jpg", JPEG bytes in "jpeg.png" and
// "jpeg.gif", and a directory named "folder.jpg" all fail with FailureKind::Open, not with a
// wrongly decoded picture.
TEST(WrongContents, ReaderChosenByNameRejectsOtherFormats) {
  TempDir dir;
  test::WritePng(test::SolidPicture(4, 4, 0xFF0000), dir / "png.jpg");
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(4, 4, 0xFF0000), dir / "jpeg.png").ok());
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(4, 4, 0xFF0000), dir / "jpeg.gif").ok());
  std::filesystem::create_directory(dir / "folder.jpg");
  for (const char* name : {"png.jpg", "jpeg.png", "jpeg.gif", "folder.jpg"}) {
    const auto read = TryToOpenPictureFile(dir / name);
    ASSERT_FALSE(read.ok()) << name;
    EXPECT_EQ(read.failure().kind, FailureKind::Open) << name;
  }
}

TEST(WrongContents, PipeNamedLikeAPictureFailsWithoutBlocking) {
  TempDir dir;
  // mkfifo makes a named pipe with no writer, and opening it for reading would wait for one; the
  // test returning at all shows the reader does not wait.
  ASSERT_EQ(mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
  const auto read = TryToOpenPictureFile(dir / "pipe.jpg");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.failure().kind, FailureKind::Open);
}

TEST(Png, ColourChannelsOnlyWhereTransparent) {
  TempDir dir;
  test::WritePng(test::SolidPicture(5, 3, 0xC81E1E), dir / "clear.png", true, 0);
  const auto read = TryToOpenPictureFile(dir / "clear.png");
  ASSERT_TRUE(read.ok());
  // Exact equality, with no tolerance, because PNG is lossless and the colour channels must come
  // back as written.
  EXPECT_EQ(read.value().Pixel(2, 1), 0xC81E1Eu);
}

TEST(Gif, AnimationGivesItsFirstFrameOnly) {
  TempDir dir;
  // Two frames of the same size: red first, then green.
  test::WriteGif({test::SolidPicture(6, 4, 0xFF0000), test::SolidPicture(6, 4, 0x00FF00)},
                 dir / "anim.gif");
  const auto read = TryToOpenPictureFile(dir / "anim.gif");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().width, 6u);
  EXPECT_EQ(read.value().height, 4u);
  // (5, 3) is the last pixel, so the whole first frame, red, is given and not the green second
  // one.
  EXPECT_EQ(read.value().Pixel(5, 3), 0xFF0000u);
}

TEST(Gif, LaterFramesAreNeverDecoded) {
  // The second frame's data is cut off and garbled: a reader that decoded
  // it would fail.
  TempDir dir;
  test::WriteGif({test::SolidPicture(6, 4, 0x0000FF), test::NoisePicture(6, 4)}, dir / "a.gif");
  auto bytes = test::ReadBytes(dir / "a.gif");
  // Dropping 10 bytes and appending 0xFF bytes leaves the first frame intact; only the tail of the
  // file is damaged.
  bytes.resize(bytes.size() - 10);
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF});
  test::WriteBytes(dir / "cut.gif", bytes);
  const auto read = TryToOpenPictureFile(dir / "cut.gif");
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  // The blue of the first frame shows that the reader stopped after it.
  EXPECT_EQ(read.value().Pixel(0, 0), 0x0000FFu);
}

}  // namespace
}  // namespace velmora
