// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures: the colour channels of their rows (alpha and gamma are not
// applied; 16-bit samples are reduced to 8 bits).
#include <spng.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/exif_orientation.h"
#include "engine/metadata_blocks.h"
#include "engine/picture_reader.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxChunkBytes = std::size_t{64} << 20;

struct SpngFree {
  void operator()(spng_ctx* c) const noexcept { spng_ctx_free(c); }
};
using SpngCtx = std::unique_ptr<spng_ctx, SpngFree>;

// Past the signature, whatever fails to decode is damage: data that end
// early, a wrong checksum, a broken stream, or a chunk that claims more
// than the chunk limit, far more than any photo needs. Memory is not.
Failure PngFailure(int code) {
  const std::string detail = std::string("PNG: ") + spng_strerror(code);
  if (code == SPNG_EMEM) return OutOfMemory(detail);
  if (code == SPNG_ESIGNATURE) return NotAPicture("PNG", detail);
  return Damaged("PNG", spng_strerror(code));
}

// Streams the rows of a non-interlaced PNG.
class PngSource final : public RowSource {
 public:
  PngSource(FilePtr file, SpngCtx ctx, std::uint32_t width, std::uint32_t height, PictureInfo info)
      : file_(std::move(file)), ctx_(std::move(ctx)) {
    width_ = width;
    height_ = height;
    info_ = std::move(info);
  }

  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override {
    for (std::uint32_t i = 0; i < count; ++i) {
      const int r = spng_decode_row(ctx_.get(), rows[i], std::size_t{width_} * 3);
      // The last row answers "end of image" once it has been decoded.
      if (r != 0 && !(r == SPNG_EOI && rowsRead_ + 1 == height_)) return PngFailure(r);
      ++rowsRead_;
    }
    // The image data's checksum is only read once its last row is out:
    // read through to the end so that a damaged file fails here too.
    if (count > 0 && rowsRead_ == height_) {
      if (int r = spng_decode_chunks(ctx_.get())) return PngFailure(r);
    }
    return {};
  }

 private:
  FilePtr file_;
  SpngCtx ctx_;
  std::uint32_t rowsRead_ = 0;
};

// The photo information of the text chunks before the image data: the XMP
// packet and ImageMagick's raw profiles. Chunks after the image data come
// too late for the output, which is begun before the last row is read.
void AddPngTexts(spng_ctx* ctx, PictureInfo& info) {
  std::uint32_t count = 0;
  if (spng_get_text(ctx, nullptr, &count) != 0 || count == 0) return;
  std::vector<spng_text> texts(count);
  if (spng_get_text(ctx, texts.data(), &count) != 0) return;
  for (const spng_text& t : texts) {
    if (t.text == nullptr) continue;
    AddPngText(t.keyword, {t.text, t.length}, info);
  }
}

Result<std::unique_ptr<RowSource>> OpenPng(FilePtr file, const OpenOptions& options) {
  SpngCtx ctx(spng_ctx_new(0));
  if (!ctx) return OutOfMemory("PNG: out of memory");
  // A damaged critical chunk fails the file; a damaged ancillary one is dropped.
  spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
  spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkBytes);
  if (int r = spng_set_png_file(ctx.get(), file.get())) return PngFailure(r);

  spng_ihdr ihdr{};
  if (int r = spng_get_ihdr(ctx.get(), &ihdr)) return PngFailure(r);
  if (Status s = CheckSize("PNG", ihdr.width, ihdr.height, options.limits); !s) return s.failure();

  PictureInfo info;
  spng_iccp iccp{};
  if (spng_get_iccp(ctx.get(), &iccp) == 0 && iccp.profile != nullptr)
    info.icc = ProfileForRgbPixels(
        {reinterpret_cast<const std::uint8_t*>(iccp.profile), iccp.profile_len});
  // An eXIf chunk before the image data may turn the picture.
  int orientation = 1;
  spng_exif exif{};
  if (spng_get_exif(ctx.get(), &exif) == 0 && exif.data != nullptr) {
    const auto* tiff = reinterpret_cast<const std::uint8_t*>(exif.data);
    orientation = TiffOrientation(tiff, exif.length);
    info.exif.assign(tiff, tiff + exif.length);
  }
  AddPngTexts(ctx.get(), info);
  spng_phys phys{};
  if (spng_get_phys(ctx.get(), &phys) == 0)
    info.density = Density{static_cast<double>(phys.ppu_x), static_cast<double>(phys.ppu_y),
                           phys.unit_specifier == 1 ? DensityUnit::Metre : DensityUnit::None};

  if (ihdr.interlace_method == SPNG_INTERLACE_NONE) {
    if (int r = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGB8, SPNG_DECODE_PROGRESSIVE))
      return PngFailure(r);
    return UprightSource(std::make_unique<PngSource>(std::move(file), std::move(ctx), ihdr.width,
                                                     ihdr.height, std::move(info)),
                         orientation);
  }

  // Interlaced rows arrive in seven passes over the whole picture.
  std::size_t bytes = 0;
  if (int r = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGB8, &bytes)) return PngFailure(r);
  Picture picture(ihdr.width, ihdr.height);
  if (int r = spng_decode_image(ctx.get(), picture.pixels.data(), bytes, SPNG_FMT_RGB8, 0))
    return PngFailure(r);
  if (int r = spng_decode_chunks(ctx.get())) return PngFailure(r);
  return UprightSource(std::make_unique<PictureRowSource>(std::move(picture), std::move(info)),
                       orientation);
}

Result<PictureHeader> MeasurePng(std::FILE* file) {
  SpngCtx ctx(spng_ctx_new(0));
  if (!ctx) return OutOfMemory("PNG: out of memory");
  spng_ihdr ihdr{};
  if (int r = spng_set_png_file(ctx.get(), file)) return PngFailure(r);
  if (int r = spng_get_ihdr(ctx.get(), &ihdr)) return PngFailure(r);
  return PictureHeader{ihdr.width, ihdr.height};
}

bool SniffPng(std::span<const std::uint8_t> head) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return head.size() >= sizeof kSignature &&
         std::memcmp(head.data(), kSignature, sizeof kSignature) == 0;
}

constexpr std::string_view kPngEndings[] = {".png"};

}  // namespace

// An interlaced picture is decoded whole.
extern const PictureReader kPngReader{"PNG", kPngEndings, SniffPng, OpenPng, MeasurePng, 3};

}  // namespace velmora
