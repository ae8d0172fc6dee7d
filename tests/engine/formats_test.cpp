// SPDX-License-Identifier: GPL-3.0-or-later
// The HEIF/AVIF, WebP and TIFF readers: pictures made here with the
// formats' own encoders, real files from their libraries, and damaged or
// hostile files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/exif_orientation.h"
#include "tests/support/fixtures.h"
#include "tests/support/format_fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// Four quadrants of different colours, so that any turn or mirror shows.
Picture Quadrants(std::uint32_t w, std::uint32_t h) {
  // Top left is 0xE02020, top right 0x20C040, bottom left 0x2040E0 and bottom right 0xF0F0F0.
  // Because the test is x >= w / 2, an odd side gives its extra column or row to the right or
  // bottom quadrant; for example, 61 wide splits 30 and 31.
  Picture p(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      const bool right = x >= w / 2, bottom = y >= h / 2;
      p.SetPixel(x, y, bottom ? (right ? 0xF0F0F0 : 0x2040E0) : (right ? 0x20C040 : 0xE02020));
    }
  return p;
}

// The colour of each quadrant's middle, which lossy coding leaves close.
void ExpectSameQuadrants(const Picture& got, const Picture& want, int tolerance) {
  // The sizes must match before any pixel is looked at, and ASSERT stops the helper on a mismatch.
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  // Samples the centre of each quadrant, at a quarter and three quarters of each side, away from
  // the edges that lossy coding blurs. For 64 x 48 these are (16, 12), (48, 12), (16, 36) and (48,
  // 36).
  for (std::uint32_t qy : {want.height / 4, want.height * 3 / 4})
    for (std::uint32_t qx : {want.width / 4, want.width * 3 / 4})
      EXPECT_LE(test::ColorDistance(got.Pixel(qx, qy), want.Pixel(qx, qy)), tolerance)
          << "at " << qx << "," << qy;
}

Picture Read(const std::filesystem::path& path) {
  // A failed read is recorded as a test failure, but an empty Picture is returned, so the caller's
  // size checks fail too instead of the test stopping here.
  Result<Picture> read = TryToOpenPictureFile(path);
  if (!read) ADD_FAILURE() << path << ": " << read.failure().detail;
  return read ? std::move(*read) : Picture();
}

class HeifOrientation : public testing::TestWithParam<int> {};

TEST_P(HeifOrientation, ShotTurnedComesOutUpright) {
  TempDir dir;
  const Picture stored = Quadrants(64, 48);
  // The stored pixels are written with an orientation that reading must apply. The result is
  // therefore compared with the stored picture turned by ApplyOrientation, within 24 to allow for
  // lossy coding.
  test::WriteHeif(stored, dir / "IMG_0001.HEIC", {.orientation = GetParam()});
  ExpectSameQuadrants(Read(dir / "IMG_0001.HEIC"), ApplyOrientation(stored, GetParam()), 24);
}

INSTANTIATE_TEST_SUITE_P(Irot, HeifOrientation, testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

TEST(Heif, OddSizedGridIsReadWhole) {
  // libheif writes an odd size as a grid of one padded tile, cropped.
  TempDir dir;
  const Picture source = Quadrants(61, 41);
  test::WriteHeif(source, dir / "grid.heic");
  const auto bytes = test::ReadBytes(dir / "grid.heic");
  // The bytes must hold the four letters "grid", so the read goes through the grid path rather
  // than a plain image.
  ASSERT_NE(std::search(bytes.begin(), bytes.end(), "grid", "grid" + 4), bytes.end());
  ExpectSameQuadrants(Read(dir / "grid.heic"), source, 24);
}

TEST(Heif, TenBitSamplesAreRoundedToEightBits) {
  TempDir dir;
  Picture source(48, 32);
  for (std::uint32_t y = 0; y < 32; ++y)
    for (std::uint32_t x = 0; x < 48; ++x)
      source.SetPixel(x, y, MakeColor(x * 5, 255 - y * 7, 128));
  // Ten-bit samples; they are decoded again below, straight from libheif, to see how the reader
  // reduced them.
  test::WriteHeif(source, dir / "deep.heic", {.bits = 10});
  const Picture read = Read(dir / "deep.heic");

  // What libheif decodes, reduced here by rounding to nearest.
  heif_context* ctx = heif_context_alloc();
  ASSERT_EQ(heif_context_read_from_file(ctx, (dir / "deep.heic").c_str(), nullptr).code,
            heif_error_Ok);
  heif_image_handle* handle = nullptr;
  heif_context_get_primary_image_handle(ctx, &handle);
  ASSERT_EQ(heif_image_handle_get_luma_bits_per_pixel(handle), 10);
  heif_image* image = nullptr;
  // Decodes to interleaved 16-bit little-endian RGB, two bytes a sample, still in the file's
  // 10-bit range.
  ASSERT_EQ(heif_decode_image(handle, &image, heif_colorspace_RGB,
                              heif_chroma_interleaved_RRGGBB_LE, nullptr)
                .code,
            heif_error_Ok);
  int stride = 0;
  const std::uint8_t* plane =
      heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
  int rounded = 0, truncated = 0;
  for (std::uint32_t y = 0; y < read.height; ++y)
    for (std::uint32_t i = 0; i < read.width * 3; ++i) {
      const std::uint8_t* s = plane + y * stride + 2 * i;
      const unsigned v = s[0] | s[1] << 8;
      const unsigned got = read.Row(y)[i];
      // Rounding to nearest scales v by 255 / 1023, adding half of 1023 first. For example, v = 3
      // gives 1 when rounded but 0 when truncated by v >> 2.
      rounded += got == (v * 255 + 511) / 1023;
      truncated += got == v >> 2;
    }
  heif_image_release(image);
  heif_image_handle_release(handle);
  heif_context_free(ctx);
  // Every sample must equal the rounded value. Fewer may equal the truncated one, which shows the
  // picture has samples where the two differ.
  EXPECT_EQ(rounded, static_cast<int>(read.width * read.height * 3));
  EXPECT_LT(truncated, rounded);
}

TEST(Heif, RealFilesFromTheLibrary) {
  // The first of two top-level images is the primary one; the thumbnails are not read.
  struct Case {
    const char* file;
    std::uint32_t w, h;
  };
  for (const Case c : {Case{"heif/example.heic", 1280, 854}, Case{"heif/example.avif", 800, 533},
                       Case{"heif/rainbow-451x461.heic", 451, 461}}) {
    // If the file does not open, Read records the failure and its empty picture then fails the
    // size checks.
    const Picture p = Read(test::FormatsData(c.file));
    EXPECT_EQ(p.width, c.w) << c.file;
    EXPECT_EQ(p.height, c.h) << c.file;
  }
}

TEST(Avif, ReadsTurnedAndColoured) {
  TempDir dir;
  const Picture stored = Quadrants(64, 48);
  // Orientation 6 and AVIF coding together; the read must match the stored quadrants after the
  // same turn.
  test::WriteHeif(stored, dir / "a.avif", {.orientation = 6, .avif = true});
  ExpectSameQuadrants(Read(dir / "a.avif"), ApplyOrientation(stored, 6), 24);
}

TEST(Webp, StillPictureIsReadExactly) {
  TempDir dir;
  const Picture source = test::NoisePicture(37, 23);
  test::WriteWebp(source, dir / "a.webp");
  // No channel may differ at all, so the write and the read lose nothing. The library's own file
  // must come out 128 x 128.
  EXPECT_EQ(test::MaxChannelDifference(Read(dir / "a.webp"), source), 0);
  const Picture real = Read(test::FormatsData("webp/test.webp"));
  EXPECT_EQ(real.width, 128u);
  EXPECT_EQ(real.height, 128u);
}

TEST(Webp, AnimationGivesItsFirstFrame) {
  TempDir dir;
  const Picture first = test::NoisePicture(20, 10);
  // Two frames, noise then solid green; only the first must come back, exactly.
  test::WriteAnimatedWebp({first, test::SolidPicture(20, 10, 0x00FF00)}, dir / "anim.webp");
  EXPECT_EQ(test::MaxChannelDifference(Read(dir / "anim.webp"), first), 0);
}

// TIFF layouts, each with the picture it must give.
struct TiffCase {
  // spec is the layout WriteTiff uses, data the raw samples, and want the picture the reader must
  // give.
  const char* name;
  test::TiffSpec spec;
  std::vector<std::uint8_t> data;
  Picture want;
};

std::vector<std::uint8_t> Bytes16(const std::vector<std::uint16_t>& v) {
  // Copies the 16-bit values' bytes as they lie in memory, two to a value.
  std::vector<std::uint8_t> b(v.size() * 2);
  std::memcpy(b.data(), v.data(), b.size());
  return b;
}

std::vector<TiffCase> TiffCases() {
  constexpr std::uint32_t w = 37, h = 35;  // not whole tiles or strips
  const Picture noise = test::NoisePicture(w, h);
  // The noise picture's pixels, three bytes each, copied out as raw 8-bit RGB samples.
  const std::vector<std::uint8_t> rgb(noise.pixels.data(), noise.pixels.data() + w * h * 3);
  std::vector<TiffCase> cases;
  // Each RGB layout is written in strips and in tiles, plain and LZW-compressed, all from the same
  // noise.
  for (bool tiled : {false, true}) {
    cases.push_back(
        {tiled ? "Rgb8Tiles" : "Rgb8Strips", {w, h, PHOTOMETRIC_RGB, 8, 3, tiled}, rgb, noise});
    cases.push_back({tiled ? "Rgb8LzwTiles" : "Rgb8LzwStrips",
                     {w, h, PHOTOMETRIC_RGB, 8, 3, tiled, COMPRESSION_LZW},
                     rgb,
                     noise});
  }
  // 16 bits: c * 257 + 200 is nearer c + 1 than c.
  std::vector<std::uint16_t> rgb16;
  Picture up(w, h);
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    // c * 257 maps 8 bits onto 16 exactly (255 * 257 = 65535), and 200 is more than half of 257.
    // For example, c = 10 gives 2770, which is 10.78 steps and rounds to 11. `up` holds c + 1,
    // capped at 255 just as the 16-bit value is capped at 65535.
    rgb16.push_back(static_cast<std::uint16_t>(std::min(rgb[i] * 257 + 200, 65535)));
    up.pixels.data()[i] = static_cast<std::uint8_t>(std::min(rgb[i] + 1, 255));
  }
  cases.push_back({"Rgb16", {w, h, PHOTOMETRIC_RGB, 16, 3}, Bytes16(rgb16), up});

  std::vector<std::uint8_t> grey;
  std::vector<std::uint16_t> grey16;
  Picture greyWant(w, h), grey16Want(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      // A grey ramp, (x * 11 + y * 7) modulo 256, so that neighbouring pixels differ.
      const unsigned g = (x * 11 + y * 7) & 0xFF;
      grey.push_back(static_cast<std::uint8_t>(g));
      // The same rounding test as for the RGB samples: g * 257 + 200 must read back as g + 1.
      grey16.push_back(static_cast<std::uint16_t>(std::min(g * 257 + 200, 65535u)));
      greyWant.SetPixel(x, y, MakeColor(g, g, g));
      const unsigned g1 = std::min(g + 1, 255u);
      grey16Want.SetPixel(x, y, MakeColor(g1, g1, g1));
    }
  cases.push_back({"Grey8Tiles", {w, h, PHOTOMETRIC_MINISBLACK, 8, 1, true}, grey, greyWant});
  cases.push_back({"Grey16", {w, h, PHOTOMETRIC_MINISBLACK, 16, 1}, Bytes16(grey16), grey16Want});

  // One bit, white is zero: a checkerboard, each row padded to whole bytes.
  std::vector<std::uint8_t> bits;
  Picture bitsWant(w, h);
  for (std::uint32_t y = 0; y < h; ++y) {
    // (37 + 7) / 8 = 5 bytes a row, with the last 3 bits unused.
    std::vector<std::uint8_t> row((w + 7) / 8, 0);
    for (std::uint32_t x = 0; x < w; ++x) {
      const bool black = (x + y) % 2 == 0;
      // The most significant bit is the leftmost pixel, and a set bit is black because white is
      // zero.
      if (black) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      bitsWant.SetPixel(x, y, black ? 0x000000 : 0xFFFFFF);
    }
    bits.insert(bits.end(), row.begin(), row.end());
  }
  cases.push_back({"Bilevel", {w, h, PHOTOMETRIC_MINISWHITE, 1, 1}, bits, bitsWant});

  // A palette of four colours, its 16-bit entries c * 257.
  const Color colours[4] = {0xE02020, 0x20C040, 0x2040E0, 0xF0F0F0};
  test::TiffSpec paletted{w, h, PHOTOMETRIC_PALETTE, 8, 1};
  // A TIFF colour map holds all the reds, then all the greens, then all the blues, 256 of each for
  // 8-bit indexes; only the first four entries are used.
  paletted.palette.assign(3 * 256, 0);
  for (int i = 0; i < 4; ++i) {
    paletted.palette[i] = static_cast<std::uint16_t>(Red(colours[i]) * 257);
    paletted.palette[256 + i] = static_cast<std::uint16_t>(Green(colours[i]) * 257);
    paletted.palette[512 + i] = static_cast<std::uint16_t>(Blue(colours[i]) * 257);
  }
  std::vector<std::uint8_t> indexes;
  Picture paletteWant(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      // The index (x / 3 + y) % 4 draws diagonal bands three pixels wide through the four colours.
      indexes.push_back(static_cast<std::uint8_t>((x / 3 + y) % 4));
      paletteWant.SetPixel(x, y, colours[(x / 3 + y) % 4]);
    }
  cases.push_back({"Palette", paletted, indexes, paletteWant});

  // CMYK without a profile: plain ink amounts.
  std::vector<std::uint8_t> cmyk;
  Picture cmykWant(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      // Since * binds before &, c is (x * 12) & 0xFF. k = (x + y) * 3 stays within a byte here, at
      // most (36 + 34) * 3 = 210.
      const unsigned c = x * 12 & 0xFF, m = y * 13 & 0xFF, yl = 40, k = (x + y) * 3;
      cmyk.insert(cmyk.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(m),
                               static_cast<std::uint8_t>(yl), static_cast<std::uint8_t>(k)});
      // Each channel is (255 - ink) times (255 - black), divided by 255 and rounded. For example,
      // yellow's fixed 40 under k = 30 gives 215 * 225 = 48375, and (48375 + 127) / 255 = 190.
      auto ink = [&](unsigned v) { return ((255 - v) * (255 - k) + 127) / 255; };
      cmykWant.SetPixel(x, y, MakeColor(ink(c), ink(m), ink(yl)));
    }
  cases.push_back({"CmykTiles", {w, h, PHOTOMETRIC_SEPARATED, 8, 4, true}, cmyk, cmykWant});
  return cases;
}

TEST(Tiff, EveryLayoutGivesItsPixels) {
  TempDir dir;
  for (const TiffCase& c : TiffCases()) {
    // Each case gets its own file, named after the case, in the one directory.
    const auto path = dir / (std::string(c.name) + ".tif");
    test::WriteTiff(path, c.spec, c.data);
    const Picture read = Read(path);
    // Only the width is asserted; MaxChannelDifference then compares every pixel, and all must
    // match exactly.
    ASSERT_EQ(read.width, c.want.width) << c.name;
    EXPECT_EQ(test::MaxChannelDifference(read, c.want), 0) << c.name;
  }
}

TEST(Tiff, YCbCrInJpegTilesIsRead) {
  TempDir dir;
  const Picture source = Quadrants(48, 32);
  // YCbCr in JPEG-compressed tiles is lossy, so only the quadrant centres are compared, within 8.
  test::WriteTiff(dir / "ycc.tif", {48, 32, PHOTOMETRIC_YCBCR, 8, 3, true, COMPRESSION_JPEG},
                  {source.pixels.data(), source.pixels.data() + 48 * 32 * 3});
  ExpectSameQuadrants(Read(dir / "ycc.tif"), source, 8);
  const Picture real = Read(test::FormatsData("tiff/quad-tile.jpg.tiff"));
  EXPECT_EQ(real.width, 512u);
}

TEST(Tiff, OrientationTagIsApplied) {
  TempDir dir;
  const Picture stored = test::NoisePicture(13, 7);
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const auto path = dir / ("o" + std::to_string(orientation) + ".tiff");
    // After `tiled` come the compression, 1 for none, and the orientation tag, 1 to 8.
    test::WriteTiff(path, {13, 7, PHOTOMETRIC_RGB, 8, 3, false, 1, orientation},
                    {stored.pixels.data(), stored.pixels.data() + 13 * 7 * 3});
    // The samples are uncompressed, so the read must equal the stored picture turned by
    // ApplyOrientation exactly.
    EXPECT_EQ(test::MaxChannelDifference(Read(path), ApplyOrientation(stored, orientation)), 0)
        << orientation;
  }
}

TEST(Tiff, ReducedPreviewAsFirstPageIsRefused) {
  // As in camera raw files, which are TIFF by their first bytes.
  TempDir dir;
  const Picture stored = test::NoisePicture(8, 6);
  test::TiffSpec spec{8, 6, PHOTOMETRIC_RGB, 8, 3};
  // The first directory marks itself as a reduced-resolution image.
  spec.subfileType = FILETYPE_REDUCEDIMAGE;
  test::WriteTiff(dir / "IMG_0001.dng", spec,
                  {stored.pixels.data(), stored.pixels.data() + 8 * 6 * 3});
  const Result<Picture> read = TryToOpenPictureFile(dir / "IMG_0001.dng");
  ASSERT_FALSE(read.ok());
  // Refused with the camera-raw kind rather than read as a small preview.
  EXPECT_EQ(read.failure().kind, FailureKind::CameraRaw);
}

TEST(Tiff, RealFilesFromTheLibrary) {
  struct Case {
    const char* file;
    std::uint32_t w, h;
  };
  // Files shipped with libtiff, each of which must open at its own width and height.
  for (const Case c :
       {Case{"tiff/lzw-single-strip.tiff", 7795, 3122}, Case{"tiff/palette-1c-4b.tiff", 157, 151},
        Case{"tiff/miniswhite-1c-1b.tiff", 157, 151}, Case{"tiff/rgb-3c-16b.tiff", 157, 151},
        Case{"tiff/minisblack-2c-8b-alpha.tiff", 64, 64}, Case{"tiff/32bpp-None.tiff", 162, 20}}) {
    const Picture p = Read(test::FormatsData(c.file));
    EXPECT_EQ(p.width, c.w) << c.file;
    EXPECT_EQ(p.height, c.h) << c.file;
  }
}

// ---------------------------------------------------------------------------
// Hostile files
// ---------------------------------------------------------------------------

void PutLittle32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  // Least significant byte first, into `at` to `at + 3`; the vector must already be that long.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutBig(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
  // Most significant byte first over `bytes` bytes, the order in which HEIF boxes store their
  // numbers.
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * (bytes - 1 - i)));
}

// A grey TIFF made by hand: one strip of `stripBytes` bytes declared (and
// `dataBytes` present), its directory chain pointing at itself when `loop`;
// `samples` of `bits` each a pixel (the first one is the grey), stored
// with `compression` (libtiff cuts an uncompressed strip into small ones).
std::vector<std::uint8_t> HandmadeTiff(std::uint32_t w, std::uint32_t h, std::uint32_t stripBytes,
                                       std::uint32_t dataBytes, bool loop,
                                       std::uint32_t samples = 1, std::uint32_t bits = 8,
                                       std::uint32_t compression = COMPRESSION_NONE) {
  struct Entry {
    std::uint16_t tag, type;
    std::uint32_t value;
  };
  // TIFF's ImageWidth (256), ImageLength, BitsPerSample, Compression, PhotometricInterpretation
  // (1, black is zero), StripOffsets (273), SamplesPerPixel, RowsPerStrip and StripByteCounts
  // (279), in ascending tag order. Type 3 is SHORT and type 4 is LONG, each with a count of 1.
  // Rows per strip equal to h make a single strip.
  const Entry entries[] = {{256, 4, w},           {257, 4, h}, {258, 3, bits},
                           {259, 3, compression}, {262, 3, 1}, {273, 4, 0},
                           {277, 3, samples},     {278, 4, h}, {279, 4, stripBytes}};
  constexpr std::uint32_t kCount = std::size(entries);
  // Header 8, entry count 2, nine entries of 12 and the next-directory offset 4: 8 + 2 + 108 + 4 =
  // 122, where the strip data starts.
  constexpr std::uint32_t kData = 8 + 2 + kCount * 12 + 4;
  // Every strip byte is 0x80, mid grey. Only `dataBytes` of them exist, which is fewer than
  // declared in the strip-longer-than-file case.
  std::vector<std::uint8_t> b(kData + dataBytes, 0x80);
  b[0] = 'I', b[1] = 'I', b[2] = 42, b[3] = 0;
  PutLittle32(b, 4, 8);
  // The entry count, 9, fits in the low byte.
  b[8] = kCount, b[9] = 0;
  std::size_t at = 10;
  for (const Entry& e : entries) {
    b[at] = static_cast<std::uint8_t>(e.tag), b[at + 1] = static_cast<std::uint8_t>(e.tag >> 8);
    b[at + 2] = static_cast<std::uint8_t>(e.type), b[at + 3] = 0;
    PutLittle32(b, at + 4, 1);
    // StripOffsets gets kData whatever value was listed, so the strip follows the directory.
    // Values are written as 32-bit little-endian, so a SHORT below 65536 sits left-justified in
    // its field.
    PutLittle32(b, at + 8, e.tag == 273 ? kData : e.value);
    at += 12;
  }
  // A next-directory offset of 8 points back to this same directory; 0 ends the chain.
  PutLittle32(b, at, loop ? 8 : 0);
  return b;
}

// Every 'ispe' box (stored size) of a HEIF file made to claim another size.
void ClaimIspe(std::vector<std::uint8_t>& b, std::uint32_t w, std::uint32_t h) {
  int found = 0;
  // A box's type is followed by four bytes of version and flags, then the big-endian width at i +
  // 8 and height at i + 12. The loop bound keeps both inside the file.
  for (std::size_t i = 0; i + 16 <= b.size(); ++i)
    if (std::memcmp(&b[i], "ispe", 4) == 0) {
      PutBig(b, i + 8, w, 4);
      PutBig(b, i + 12, h, 4);
      ++found;
    }
  // Fails the test when no box was found, since the edit would otherwise change nothing.
  ASSERT_GT(found, 0);
}

// The grid description of a one-tile grid of `w` x `h`: version 0, 16-bit
// sizes, one row, one column.
void ClaimGridCanvas(std::vector<std::uint8_t>& b, std::uint16_t w, std::uint16_t h,
                     std::uint16_t newW, std::uint16_t newH) {
  // Version 0 and flags 0 (16-bit sizes), then rows minus one and columns minus one, both 0, then
  // the current width and height. The whole pattern is searched for, and the two sizes are
  // overwritten in place.
  const std::uint8_t grid[] = {0,
                               0,
                               0,
                               0,
                               static_cast<std::uint8_t>(w >> 8),
                               static_cast<std::uint8_t>(w),
                               static_cast<std::uint8_t>(h >> 8),
                               static_cast<std::uint8_t>(h)};
  auto at = std::search(b.begin(), b.end(), std::begin(grid), std::end(grid));
  ASSERT_NE(at, b.end());
  const std::size_t i = static_cast<std::size_t>(at - b.begin());
  PutBig(b, i + 4, newW, 2);
  PutBig(b, i + 6, newH, 2);
}

struct Hostile {
  const char* name;
  const char* file;
  std::function<void(const std::filesystem::path&)> make;  // writes the file
  const char* outcome;  // the results row's reason, or "" when it is read
  // The read limits, left at their defaults unless a case sets them.
  ReadLimits limits = {};
};

using Path = const std::filesystem::path&;
using Bytes = std::vector<std::uint8_t>;

// A good file made by `make`, then changed by `edit`.
std::function<void(Path)> Edited(std::function<void(Path)> make, std::function<void(Bytes&)> edit) {
  // `make` and `edit` are captured by value, so the returned function outlives the lambdas that
  // HostileCases builds.
  return [=](Path p) {
    make(p);
    Bytes b = test::ReadBytes(p);
    edit(b);
    test::WriteBytes(p, b);
  };
}

std::function<void(Path)> Written(Bytes bytes) {
  return [=](Path p) { test::WriteBytes(p, bytes); };
}

// A file whose `chunk` (a WebP chunk's four letters) claims `claimed` bytes,
// the file then reaching to that length with a hole that takes no disk.
std::function<void(Path)> SparseWebpChunk(std::function<void(Path)> make, const char* chunk,
                                          std::uint32_t claimed) {
  return [=](Path p) {
    make(p);
    Bytes b = test::ReadBytes(p);
    const auto at = std::search(b.begin(), b.end(), chunk, chunk + 4);
    ASSERT_NE(at, b.end());
    const std::size_t i = static_cast<std::size_t>(at - b.begin());
    // A chunk is its four letters and a 32-bit little-endian size, then its data, so claiming
    // `claimed` bytes makes the file i + 8 + claimed long.
    const std::uint64_t length = i + 8 + std::uint64_t{claimed};
    // The claim must not make the file shorter than what is already written.
    ASSERT_GE(length, b.size());
    PutLittle32(b, i + 4, claimed);
    // RIFF's own size, at byte 4, counts everything after the file's first 8 bytes.
    PutLittle32(b, 4, static_cast<std::uint32_t>(length - 8));
    test::WriteBytes(p, b);
    // Growing the file adds zero bytes up to the claimed length.
    std::filesystem::resize_file(p, length);
  };
}

std::function<void(Path)> CopyOf(const char* realFile) {
  // Copies a libtiff test file unchanged.
  return [=](Path p) { std::filesystem::copy_file(test::FormatsData(realFile), p); };
}

std::vector<Hostile> HostileCases() {
  const auto heic = [](Path p) { test::WriteHeif(Quadrants(64, 48), p); };
  const auto grid = [](Path p) { test::WriteHeif(Quadrants(61, 41), p); };
  const auto avif = [](Path p) { test::WriteHeif(Quadrants(64, 48), p, {.avif = true}); };
  const auto webp = [](Path p) { test::WriteWebp(test::NoisePicture(64, 48), p); };
  // Streams of 640 x 480 whose boxes claim 64 x 48, read with a pixel limit
  // between the two.
  const auto bigHeic = [](Path p) { test::WriteHeif(Quadrants(640, 480), p); };
  const auto bigAvif = [](Path p) { test::WriteHeif(Quadrants(640, 480), p, {.avif = true}); };
  ReadLimits smallerThanStream;
  // 64 x 48 is 3072 pixels and 640 x 480 is 307200, so only the stream's real size crosses the
  // limit.
  smallerThanStream.maxPixels = 100'000;
  // Sixteen bytes a pixel (8 samples of 16 bits) count as more than the
  // 100 pixels allowed.
  ReadLimits hundredPixels;
  // 10 x 10 pixels of 16 bytes is 1600 bytes, the strip length HandmadeTiff is given below.
  hundredPixels.maxPixels = 100;
  // A case's outcome is "to open" or "too large" when the results row must give that reason, or ""
  // when the file must be read. For example, 65535 samples of a 4 x 4 picture declare 4 * 4 *
  // 65535 = 1048560 strip bytes.
  return {
      {"HeicCutInHalf", "a.heic", Edited(heic, [](Bytes& b) { b.resize(b.size() / 2); }),
       "to open"},
      {"HeicHeaderOnly", "a.heic", Edited(heic, [](Bytes& b) { b.resize(40); }), "to open"},
      {"HeicClaimsHugeSize", "a.heic", Edited(heic, [](Bytes& b) { ClaimIspe(b, 60000, 60000); }),
       "too large"},
      {"HeicGridClaimsHugeCanvas", "grid.heic",
       Edited(grid, [](Bytes& b) { ClaimGridCanvas(b, 61, 41, 60000, 60000); }), "too large"},
      {"HeicStreamLargerThanItsBoxes", "a.heic",
       Edited(bigHeic, [](Bytes& b) { ClaimIspe(b, 64, 48); }), "too large", smallerThanStream},
      {"AvifStreamLargerThanItsBoxes", "a.avif",
       Edited(bigAvif, [](Bytes& b) { ClaimIspe(b, 64, 48); }), "too large", smallerThanStream},
      {"AvifCutShort", "a.avif", Edited(avif, [](Bytes& b) { b.resize(b.size() - 20); }),
       "to open"},
      {"WebpCutShort", "a.webp", Edited(webp, [](Bytes& b) { b.resize(b.size() - 30); }),
       "to open"},
      {"WebpRiffLengthTooLong", "a.webp",
       Edited(webp, [](Bytes& b) { PutLittle32(b, 4, 0x7FFFFFF0); }), "to open"},
      {"WebpClaimsHugeSize", "a.webp",
       Edited(webp,
              [](Bytes& b) {
                // A lossless header's 14-bit sizes (minus one), all ones: 16384 x 16384.
                b[21] = b[22] = b[23] = 0xFF;
                // Three bytes and four bits make the 28 bits of the two 14-bit sides; the low half
                // of b[24] holds the height's top four bits.
                b[24] |= 0x0F;
              }),
       "too large"},
      {"WebpPictureDataOfAGigabyte", "a.webp", SparseWebpChunk(webp, "VP8L", 1u << 30), "to open"},
      {"TiffSixtyFiveThousandSamples", "a.tif",
       Written(HandmadeTiff(4, 4, 4 * 4 * 65535, 4 * 4 * 65535, false, 65535)), "to open"},
      {"TiffSamplesCountInTheSizeLimit", "a.tif",
       Written(HandmadeTiff(10, 10, 1600, 1600, false, 8, 16)), "too large", hundredPixels},
      {"TiffClaimsHugeSize", "a.tif", Written(HandmadeTiff(100000, 100000, 16, 16, false)),
       "too large"},
      {"TiffStripLongerThanFile", "a.tif", Written(HandmadeTiff(16, 16, 256, 20, false)),
       "to open"},
      {"TiffCutInHeader", "a.tif",
       Edited(Written(HandmadeTiff(16, 16, 256, 256, false)), [](Bytes& b) { b.resize(30); }),
       "to open"},
      {"TiffDirectoryLoopsToItself", "a.tif", Written(HandmadeTiff(4, 4, 16, 16, true)), ""},
      {"TiffLibraryLoopToSelf", "a.tif", CopyOf("tiff/test_ifd_loop_to_self.tif"), ""},
      {"TiffLibraryLoopToFirst", "a.tif", CopyOf("tiff/test_ifd_loop_to_first.tif"), ""},
      {"TiffLibraryLoopInSubIfd", "a.tif", CopyOf("tiff/test_ifd_loop_subifd.tif"), ""},
  };
}

TEST(HostileFiles, FailCleanlyOrReadTheFirstPage) {
  for (const Hostile& c : HostileCases()) {
    // Each case gets a fresh directory, so an earlier case's files cannot affect a later one.
    TempDir dir;
    c.make(dir / c.file);
    ProcessOptions options;
    // Cases that set no limits read with the defaults.
    options.readLimits = c.limits;
    const ItemResult r = ProcessItem(OutputSpecFor(test::PrintSettings(PrintSize::X6)),
                                     dir / c.file, dir / "out.jpg", options);
    const ResultsRow row = test::RowOf(r);
    // An empty outcome string means the file must be read rather than fail.
    if (*c.outcome == '\0') {
      // Prints the row's kOldY column, where a failure's reason appears.
      EXPECT_NE(r.outcome, ItemOutcome::Failed) << c.name << ": " << row[kOldY];
      continue;
    }
    EXPECT_EQ(r.outcome, ItemOutcome::Failed) << c.name;
    // The reason must be exactly the case's text.
    EXPECT_EQ(row[kOldY], c.outcome) << c.name;
    // A refused file must leave no output behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.jpg")) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Memory estimates: at least what decoding allocates, from the header alone
// ---------------------------------------------------------------------------

struct Allocation {
  const char* name;
  const char* file;
  std::function<void(const std::filesystem::path&)> make;
  std::uint64_t allocated;  // what decoding the picture takes for certain
};

std::vector<Allocation> AllocationCases() {
  const auto heic = [](Path p) { test::WriteHeif(Quadrants(64, 48), p); };
  const auto avif = [](Path p) { test::WriteHeif(Quadrants(64, 48), p, {.avif = true}); };
  // 2000 * 2000 * 19 = 76 000 000 bytes for the TIFF, and 9000 * 9000 * 6 = 486 000 000 for each
  // HEIF case.
  return {
      // The one compressed strip's 8 samples of 16 bits, and the picture
      // held for the edge colour.
      {"TiffStripOfManySamples", "a.tif",
       Written(HandmadeTiff(2000, 2000, 16, 16, false, 8, 16, COMPRESSION_ADOBE_DEFLATE)),
       2000ull * 2000 * (16 + 3)},
      // libheif's RGB picture and the copy held for the edge colour.
      {"HeicOfEightyOneMegapixels", "a.heic",
       Edited(heic, [](Bytes& b) { ClaimIspe(b, 9000, 9000); }), 9000ull * 9000 * (3 + 3)},
      {"AvifOfEightyOneMegapixels", "a.avif",
       Edited(avif, [](Bytes& b) { ClaimIspe(b, 9000, 9000); }), 9000ull * 9000 * (3 + 3)},
  };
}

TEST(ReaderMemoryEstimate, CoversWhatDecodingAllocates) {
  for (const Allocation& c : AllocationCases()) {
    TempDir dir;
    c.make(dir / c.file);
    // The HEIF streams stay 64 x 48 while their boxes claim 9000 x 9000, so the estimate must
    // follow the claimed size given in the header.
    EXPECT_GE(EstimateMemory(dir / c.file), c.allocated) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Faults found reading public files: each fixture gives its pixels or fails
// as damaged
// ---------------------------------------------------------------------------

// Samples of a TIFF: each pixel of a picture `w` wide, `h` high, given by `pixel`.
std::vector<std::uint8_t> TiffSamples(std::uint32_t w, std::uint32_t h,
                                      std::vector<std::uint8_t> pixel) {
  std::vector<std::uint8_t> data;
  // `pixel` repeated w * h times, in row order.
  for (std::uint32_t i = 0; i < w * h; ++i) data.insert(data.end(), pixel.begin(), pixel.end());
  return data;
}

std::function<void(Path)> TiffOf(test::TiffSpec spec, std::vector<std::uint8_t> data) {
  return [=](Path p) { test::WriteTiff(p, spec, data); };
}

// These helpers take the spec by value and return a changed copy, so they nest, as in
// Planar(WithExtraSamples(...)).
test::TiffSpec WithExtraSamples(test::TiffSpec spec, std::vector<std::uint16_t> extra) {
  spec.extraSamples = std::move(extra);
  return spec;
}

test::TiffSpec Planar(test::TiffSpec spec) {
  spec.planar = true;
  return spec;
}

test::TiffSpec TilesOf(std::uint32_t side, test::TiffSpec spec) {
  spec.tiled = true;
  spec.tile = side;
  return spec;
}

struct Probe {
  std::uint32_t x, y;
  Color want;
};

struct ReaderFault {
  const char* name;
  const char* file;
  std::function<void(Path)> make;
  std::vector<Probe> probes;  // the picture read, each pixel within `tolerance`
  int tolerance = 0;
  const char* damaged = nullptr;  // else refused, its detail saying so
};

std::vector<ReaderFault> ReaderFaults() {
  // Premultiplied: 200, 100, 50 at an alpha of 128 is stored as 100, 50, 25.
  const auto premultiplied = TiffSamples(8, 8, {100, 50, 25, 128});
  std::vector<std::uint8_t> premultiplied16;
  for (std::uint8_t v : premultiplied) {
    // v * 257 maps each 8-bit sample onto 16 bits exactly, written low byte first.
    const std::uint16_t wide = static_cast<std::uint16_t>(v * 257);
    premultiplied16.insert(premultiplied16.end(),
                           {static_cast<std::uint8_t>(wide), static_cast<std::uint8_t>(wide >> 8)});
  }
  // Undoing the alpha gives 100 * 255 / 128 = 199.2, 50 * 255 / 128 = 99.6 and 25 * 255 / 128 =
  // 49.8, close to 200, 100 and 50 within the cases' tolerance of 1.
  const Probe unpremultiplied{3, 3, 0xC86432};
  // CIELab of 8 bits: L 0-255 for 0-100, a and b signed. D50 white, the
  // mid grey of L 50 (sRGB 119), and sRGB's red seen under D50.
  std::vector<std::uint8_t> lab;
  // Four rows of the three pixels in the order given, so column 0 is white, column 1 grey and
  // column 2 red.
  for (std::uint32_t y = 0; y < 4; ++y)
    for (const auto& pixel : {std::vector<std::uint8_t>{255, 0, 0}, {128, 0, 0}, {138, 81, 70}})
      lab.insert(lab.end(), pixel.begin(), pixel.end());
  // Tiles of a palette picture, each of 256 bytes: libtiff's RGBA reader
  // once took a tile's size for that of the buffer it was read into.
  test::TiffSpec palette{40, 40, PHOTOMETRIC_PALETTE, 8, 1};
  palette.palette.assign(3 * 256, 0);
  // Index 1 is full red with green 0x8080, which reads as 0xFF8000; index 2 is full blue,
  // 0x0000FF.
  palette.palette[1] = 0xFFFF, palette.palette[256 + 1] = 0x8080, palette.palette[512 + 2] = 0xFFFF;
  std::vector<std::uint8_t> indexes;
  // The left half uses index 1 and the right half index 2. With 16-pixel tiles, the third column
  // and row of tiles reach past 40 to 48.
  for (std::uint32_t y = 0; y < 40; ++y)
    for (std::uint32_t x = 0; x < 40; ++x) indexes.push_back(x < 20 ? 1 : 2);
  // libheif 1.15 lists a rotation before the stored size (ispe) and
  // writes the turned size there; files that list them so carry the size
  // as stored, 64 x 48 here.
  const auto rotatedAvif = Edited(
      [](Path p) { test::WriteHeif(Quadrants(64, 48), p, {.orientation = 6, .avif = true}); },
      [](Bytes& b) { ClaimIspe(b, 64, 48); });
  const auto rotatedHeic =
      Edited([](Path p) { test::WriteHeif(Quadrants(64, 48), p, {.orientation = 6}); },
             [](Bytes& b) { ClaimIspe(b, 64, 48); });
  // Orientation 6 turns 64 x 48 into 48 x 64. Its quadrant centres at x 12 and 36, y 16 and 48
  // hold the stored bottom-left, top-left, bottom-right and top-right colours.
  const std::vector<Probe> turnedQuadrants = {
      {12, 16, 0x2040E0}, {36, 16, 0xE02020}, {12, 48, 0xF0F0F0}, {36, 48, 0x20C040}};
  const auto planarLzw = [](Path p) {
    const Picture noise = test::NoisePicture(64, 64);
    test::TiffSpec spec{64, 64, PHOTOMETRIC_RGB, 8, 3, false, COMPRESSION_LZW};
    spec.planar = true;
    test::WriteTiff(p, spec, {noise.pixels.data(), noise.pixels.data() + 64 * 64 * 3});
  };
  // Zeroing 300 bytes around the middle of the planar LZW file must make the read fail as damaged.
  // Every other case must read and match its probes.
  return {
      {"PlanarLzwWithDamagedStrip",
       "a.tif",
       Edited(planarLzw, [](Bytes& b) { std::fill_n(b.begin() + b.size() / 2 - 150, 300, 0); }),
       {},
       0,
       "damaged"},
      {"PremultipliedRgba",
       "a.tif",
       TiffOf(WithExtraSamples({8, 8, PHOTOMETRIC_RGB, 8, 4}, {EXTRASAMPLE_ASSOCALPHA}),
              premultiplied),
       {unpremultiplied},
       1},
      {"PremultipliedRgba16",
       "a.tif",
       TiffOf(WithExtraSamples({8, 8, PHOTOMETRIC_RGB, 16, 4}, {EXTRASAMPLE_ASSOCALPHA}),
              premultiplied16),
       {unpremultiplied},
       1},
      {"PremultipliedRgbaPlanar",
       "a.tif",
       TiffOf(Planar(WithExtraSamples({8, 8, PHOTOMETRIC_RGB, 8, 4}, {EXTRASAMPLE_ASSOCALPHA})),
              premultiplied),
       {unpremultiplied},
       1},
      // Colours of unassociated alpha are whole already.
      {"UnassociatedAlphaKeepsItsColours",
       "a.tif",
       TiffOf(WithExtraSamples({8, 8, PHOTOMETRIC_RGB, 8, 4}, {EXTRASAMPLE_UNASSALPHA}),
              premultiplied),
       {{3, 3, 0x643219}},
       0},
      {"Lab8",
       "a.tif",
       TiffOf({3, 4, PHOTOMETRIC_CIELAB, 8, 3}, lab),
       {{0, 1, 0xFFFFFF}, {1, 1, 0x777777}, {2, 1, 0xFF0000}},
       6},
      {"UncompressedSmallTiles",
       "a.tif",
       TiffOf(TilesOf(16, palette), indexes),
       {{3, 3, 0xFF8000}, {36, 36, 0x0000FF}, {19, 39, 0xFF8000}},
       0},
      {"AvifRotationListedBeforeSize", "a.avif", rotatedAvif, turnedQuadrants, 24},
      {"HeicRotationListedBeforeSize", "a.heic", rotatedHeic, turnedQuadrants, 24},
  };
}

class ReaderFaultFixed : public testing::TestWithParam<ReaderFault> {};

TEST_P(ReaderFaultFixed, GivesItsPixelsOrFailsAsDamaged) {
  const ReaderFault& c = GetParam();
  TempDir dir;
  c.make(dir / c.file);
  const Result<Picture> read = TryToOpenPictureFile(dir / c.file);
  // A case that sets `damaged` expects a refusal of kind Damaged whose detail contains that text.
  if (c.damaged != nullptr) {
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure().kind, FailureKind::Damaged);
    EXPECT_THAT(read.failure().detail, testing::HasSubstr(c.damaged));
    return;
  }
  // ok() is checked first; the failure's detail is streamed only when the read failed.
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  for (const Probe& p : c.probes)
    EXPECT_LE(test::ColorDistance(read->Pixel(p.x, p.y), p.want), c.tolerance)
        << "at " << p.x << "," << p.y << ": " << std::hex << read->Pixel(p.x, p.y);
}

INSTANTIATE_TEST_SUITE_P(PublicFiles, ReaderFaultFixed, testing::ValuesIn(ReaderFaults()),
                         [](const testing::TestParamInfo<ReaderFault>& info) {
                           // Each test is named after its case.
                           return std::string(info.param.name);
                         });

// Phones write HEICs of 200 megapixels (12240 x 16320), which pad to a
// print within the output's limit; beyond that the size is refused as too
// large. Each file's boxes claim the size; its stream is small, so a
// picture not refused for its size fails only later, as damaged.
struct ClaimedHeic {
  const char* name;
  std::uint32_t w, h;
  FailureKind kind;
};

class HeifReadLimit : public testing::TestWithParam<ClaimedHeic> {};

TEST_P(HeifReadLimit, RefusesForItsSizeOnlyBeyondTheLimit) {
  const ClaimedHeic& c = GetParam();
  TempDir dir;
  Edited([](Path p) { test::WriteHeif(Quadrants(64, 48), p); },
         [&](Bytes& b) { ClaimIspe(b, c.w, c.h); })(dir / "IMG_0001.HEIC");
  const Result<Picture> read = TryToOpenPictureFile(dir / "IMG_0001.HEIC");
  ASSERT_FALSE(read.ok());
  // The failure's detail is printed to show why the kind differed.
  EXPECT_EQ(read.failure().kind, c.kind) << read.failure().detail;
  // CheckSize with the default limits must agree with the reader: it accepts 12240 x 16320 in
  // either order (199 756 800 pixels) and refuses 16384 x 16384 (268 435 456).
  EXPECT_EQ(CheckSize("HEIF", c.w, c.h, ReadLimits{}).ok(), c.kind != FailureKind::TooLarge);
}

INSTANTIATE_TEST_SUITE_P(
    Phones, HeifReadLimit,
    testing::Values(ClaimedHeic{"TwoHundredMegapixels", 12240, 16320, FailureKind::Damaged},
                    ClaimedHeic{"TwoHundredMegapixelsUpright", 16320, 12240, FailureKind::Damaged},
                    ClaimedHeic{"OverTheLimit", 16384, 16384, FailureKind::TooLarge}),
    [](const testing::TestParamInfo<ClaimedHeic>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
