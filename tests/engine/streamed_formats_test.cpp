// SPDX-License-Identifier: GPL-3.0-or-later
// Readers that hand rows over while they decode: HEIF grids a row of tiles
// at a time, WebP as its data arrive. Their pixels must be exactly those of
// decoding the whole picture with the codec library at once.
#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/picture_reader.h"
#include "tests/support/fixtures.h"
#include "tests/support/format_fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// Every pixel different from its neighbours, so that a row or a tile out of
// place shows.
Picture Varied(std::uint32_t w, std::uint32_t h) {
  Picture p(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      // Odd multipliers on x and y mix into v, and each channel adds a few different bits of v to
      // its own ramp, masked to 0..255, so neighbouring pixels and tiles rarely match.
      const std::uint32_t v = (x * 2654435761u) ^ (y * 40503u);
      p.SetPixel(x, y,
                 MakeColor((x * 3 + (v & 15)) & 255, (y * 5 + (v >> 8 & 15)) & 255,
                           ((x + y) * 2 + (v >> 16 & 31)) & 255));
    }
  return p;
}

// The picture as libheif gives it decoded whole, turned and cropped, with
// deeper samples rounded to 8 bits as the reader rounds them.
Picture DecodedWhole(const std::filesystem::path& path) {
  // The function-pointer deleters free the context, handle and image on every early return below.
  std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(),
                                                             heif_context_free);
  // Each failure returns a default Picture. Its zero size then fails ExpectSamePixels on the size
  // checks.
  if (heif_context_read_from_file(ctx.get(), path.c_str(), nullptr).code != heif_error_Ok)
    return {};
  heif_image_handle* rawHandle = nullptr;
  if (heif_context_get_primary_image_handle(ctx.get(), &rawHandle).code != heif_error_Ok) return {};
  std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(
      rawHandle, heif_image_handle_release);
  // The luma depth chooses the decode layout: above 8 bits each sample arrives as two
  // little-endian bytes, otherwise as one byte.
  const int bits = heif_image_handle_get_luma_bits_per_pixel(handle.get());
  heif_image* rawImage = nullptr;
  if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                        bits > 8 ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB,
                        nullptr)
          .code != heif_error_Ok)
    return {};
  std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
  const auto w =
      static_cast<std::uint32_t>(heif_image_get_width(image.get(), heif_channel_interleaved));
  const auto h =
      static_cast<std::uint32_t>(heif_image_get_height(image.get(), heif_channel_interleaved));
  int stride = 0;
  const std::uint8_t* plane =
      heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
  Picture out(w, h);
  // For 10 bits, max is 1023.
  const std::uint32_t max = (1u << bits) - 1;
  for (std::uint32_t y = 0; y < h; ++y) {
    // Rows start at multiples of stride, which may be wider than the row's own bytes.
    const std::uint8_t* in = plane + std::size_t{y} * static_cast<std::size_t>(stride);
    // k counts samples, three per pixel. Deep samples join bytes 2k and 2k+1, are clamped to max,
    // then scaled with rounding. For example, 512 gives (512*255+511)/1023 = 128 and 1023 gives
    // 255.
    for (std::size_t k = 0; k < std::size_t{w} * 3; ++k)
      out.Row(y)[k] =
          bits <= 8
              ? in[k]
              : static_cast<std::uint8_t>(
                    (std::min<std::uint32_t>(in[2 * k] | in[2 * k + 1] << 8, max) * 255 + max / 2) /
                    max);
  }
  return out;
}

// Only the first differing pixel is reported, so one misplaced tile does not flood the log.
void ExpectSamePixels(const Picture& got, const Picture& want) {
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  // A zero-height pair would pass the loop vacuously, so an empty reference counts as a failure.
  ASSERT_GT(want.height, 0u);
  for (std::uint32_t y = 0; y < want.height; ++y)
    for (std::uint32_t x = 0; x < want.width; ++x)
      if (got.Pixel(x, y) != want.Pixel(x, y)) {
        ADD_FAILURE() << "first difference at " << x << "," << y << " of " << want.width << " x "
                      << want.height;
        return;
      }
}

// steps are the transform properties written with the grid, in the listed order. bits defaults to
// 8 so most cases leave it out.
struct GridCase {
  const char* name;
  std::uint32_t width, height, tile;
  std::vector<test::HeifProperty> steps;
  int bits = 8;
};

// Makes gtest print the case's name rather than the struct's bytes.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// A clean aperture whose edges fall inside tiles, off the centre.
test::HeifProperty OffCentreCrop() { return test::HeifCrop(101, 1, 77, 1, 7, 2, -9, 1); }

// With 64-pixel tiles, 150 x 100 gives columns of 64, 64 and 22 and rows of 64 and 36, so the last
// column and row are partial. 200 x 40 fits in one row of four tiles.
const GridCase kGridCases[] = {
    {"WholeTiles", 128, 128, 64, {}},
    {"LastColumnAndRowCutByTheSize", 150, 100, 64, {}},
    {"OneRowOfTiles", 200, 40, 64, {}},
    {"TurnedAQuarter", 150, 100, 64, {test::HeifRotation(1)}},
    {"TurnedHalf", 150, 100, 64, {test::HeifRotation(2)}},
    {"TurnedThreeQuarters", 150, 100, 64, {test::HeifRotation(3)}},
    {"MirroredOnTheVerticalAxis", 150, 100, 64, {test::HeifMirror(0)}},
    {"MirroredOnTheHorizontalAxis", 150, 100, 64, {test::HeifMirror(1)}},
    {"TurnedThenMirroredVertically", 150, 100, 64, {test::HeifRotation(1), test::HeifMirror(0)}},
    {"TurnedThenMirroredHorizontally", 150, 100, 64, {test::HeifRotation(1), test::HeifMirror(1)}},
    {"CropCutsTiles", 150, 100, 64, {OffCentreCrop()}},
    {"CropThenTurned", 150, 100, 64, {OffCentreCrop(), test::HeifRotation(1)}},
    {"TurnedThenCropped",
     150,
     100,
     64,
     {test::HeifRotation(3), test::HeifCrop(71, 1, 93, 1, 7, 2, -9, 1)}},
    {"MirroredThenCroppedAtHalfPixels",
     150,
     100,
     64,
     {test::HeifMirror(1), test::HeifCrop(99, 2, 61, 2, 1, 3, 5, 4)}},
    {"TenBitSamples", 150, 100, 64, {}, 10},
};

class HeifGridRows : public testing::TestWithParam<GridCase> {};

TEST_P(HeifGridRows, AreThoseOfTheWholeDecode) {
  const GridCase& c = GetParam();
  TempDir dir;
  const std::filesystem::path path = dir / "grid.heic";
  // The reference is decoded from the same file, so the encoder's losses are shared and only the
  // reader's assembly is tested.
  test::WriteGridHeif(Varied(c.width, c.height), path,
                      {.tile = c.tile, .steps = c.steps, .bits = c.bits});
  const Picture want = DecodedWhole(path);
  Result<Picture> got = TryToOpenPictureFile(path);
  // On failure the reader's own detail is printed.
  ASSERT_TRUE(got) << got.failure().detail;
  ExpectSamePixels(*got, want);
}

// The name lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(Grids, HeifGridRows, testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WebpCase {
  const char* name;
  std::uint32_t width, height;
  enum Coding { Lossless, Lossy, LossyWithAlpha } coding;
};

// Besides the three codings, the cases cover an odd size that many rows must cover and a single
// row.
const WebpCase kWebpCases[] = {
    {"Lossless", 150, 100, WebpCase::Lossless},
    {"Lossy", 150, 100, WebpCase::Lossy},
    {"LossyOddSizeOfManySlices", 333, 517, WebpCase::Lossy},
    {"LossyWithAlpha", 150, 100, WebpCase::LossyWithAlpha},
    {"OneRow", 97, 1, WebpCase::Lossy},
};

// The picture coded as the case says, in a file.
std::vector<std::uint8_t> EncodeWebp(const WebpCase& c) {
  const Picture p = Varied(c.width, c.height);
  std::vector<std::uint8_t> rgba;
  // The alpha channel ramps across x as x*255/width. At width 150 it runs from 0 to 253, so alpha
  // is never uniform.
  for (std::uint32_t y = 0; y < c.height; ++y)
    for (std::uint32_t x = 0; x < c.width; ++x)
      for (int k = 0; k < 4; ++k)
        rgba.push_back(k < 3 ? p.Row(y)[x * 3 + static_cast<std::uint32_t>(k)]
                             : static_cast<std::uint8_t>(x * 255 / c.width));
  std::uint8_t* out = nullptr;
  const int w = static_cast<int>(c.width), h = static_cast<int>(c.height);
  std::size_t size = 0;
  switch (c.coding) {
    case WebpCase::Lossless:
      // Lossless and plain lossy encode straight from the picture's rows with RowBytes as the
      // stride; only the alpha case uses the RGBA copy.
      size = WebPEncodeLosslessRGB(p.pixels.data(), w, h, static_cast<int>(p.RowBytes()), &out);
      break;
    case WebpCase::Lossy:
      // Lossy coding uses quality 90.
      size = WebPEncodeRGB(p.pixels.data(), w, h, static_cast<int>(p.RowBytes()), 90, &out);
      break;
    case WebpCase::LossyWithAlpha: size = WebPEncodeRGBA(rgba.data(), w, h, w * 4, 90, &out); break;
  }
  // The bytes are copied before libwebp's buffer is freed. An encoder failure leaves size 0, and
  // the test asserts against that empty result.
  std::vector<std::uint8_t> bytes(out, out + size);
  WebPFree(out);
  return bytes;
}

void PrintTo(const WebpCase& c, std::ostream* os) { *os << c.name; }

class WebpRowsAsDecoded : public testing::TestWithParam<WebpCase> {};

TEST_P(WebpRowsAsDecoded, AreThoseOfTheWholeDecode) {
  TempDir dir;
  const std::vector<std::uint8_t> bytes = EncodeWebp(GetParam());
  ASSERT_FALSE(bytes.empty());
  test::WriteBytes(dir / "still.webp", bytes);
  int w = 0, h = 0;
  // The reference decode asks for RGB, so any alpha is dropped from the expected pixels.
  std::uint8_t* decoded = WebPDecodeRGB(bytes.data(), bytes.size(), &w, &h);
  ASSERT_NE(decoded, nullptr);
  Picture want(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
  // Picture rows hold three bytes per pixel, as EncodeWebp's Row indexing shows, which matches
  // WebPDecodeRGB's packed rows.
  std::copy(decoded, decoded + want.pixels.size(), want.pixels.data());
  WebPFree(decoded);
  // The reader opens the file written to disk, not the bytes in memory.
  Result<Picture> got = TryToOpenPictureFile(dir / "still.webp");
  ASSERT_TRUE(got) << got.failure().detail;
  ExpectSamePixels(*got, want);
}

// As with the grids, each test is named after its case.
INSTANTIATE_TEST_SUITE_P(Stills, WebpRowsAsDecoded, testing::ValuesIn(kWebpCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
