// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/format_fixtures.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <libheif/heif.h>
#include <spng.h>
#include <tiffio.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "tests/support/fixtures.h"

namespace velmora::test {
namespace {

void Check(const heif_error& e, const char* what) {
  if (e.code != heif_error_Ok)
    throw std::runtime_error(std::string(what) + ": " + (e.message ? e.message : "?"));
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

std::filesystem::path FormatsData(const std::string& relative) {
  return std::filesystem::path(VELMORA_FORMATS_TESTDATA) / relative;
}

void WriteHeif(const Picture& picture, const std::filesystem::path& path,
               const HeifOptions& options) {
  std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(),
                                                             heif_context_free);
  heif_encoder* rawEncoder = nullptr;
  Check(heif_context_get_encoder_for_format(
            ctx.get(), options.avif ? heif_compression_AV1 : heif_compression_HEVC, &rawEncoder),
        "encoder");
  std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder(rawEncoder, heif_encoder_release);
  Check(heif_encoder_set_lossy_quality(encoder.get(), options.quality), "quality");

  const bool deep = options.bits > 8;
  heif_image* rawImage = nullptr;
  const int w = static_cast<int>(picture.width), h = static_cast<int>(picture.height);
  Check(heif_image_create(w, h, heif_colorspace_RGB,
                          deep ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB,
                          &rawImage),
        "image");
  std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
  Check(heif_image_add_plane(image.get(), heif_channel_interleaved, w, h, options.bits), "plane");
  int stride = 0;
  std::uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* in = picture.Row(static_cast<std::uint32_t>(y));
    std::uint8_t* out = plane + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    for (int i = 0; i < w * 3; ++i) {
      if (!deep) {
        out[i] = in[i];
        continue;
      }
      const unsigned v = in[i] * 4u + ((i / 3 + y) & 3u);
      out[2 * i] = static_cast<std::uint8_t>(v);
      out[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
    }
  }

  std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options*)> encoding(
      heif_encoding_options_alloc(), heif_encoding_options_free);
  encoding->image_orientation = static_cast<heif_orientation>(options.orientation);
  heif_color_profile_nclx* nclx = nullptr;
  if (options.primaries != 0) {
    nclx = heif_nclx_color_profile_alloc();
    heif_nclx_color_profile_set_color_primaries(nclx,
                                                static_cast<std::uint16_t>(options.primaries));
    heif_nclx_color_profile_set_transfer_characteristics(
        nclx, static_cast<std::uint16_t>(options.transfer));
    heif_nclx_color_profile_set_matrix_coefficients(nclx, 6);
    nclx->full_range_flag = 1;
    // libheif writes the image's own description; the option alone is not stored.
    heif_image_set_nclx_color_profile(image.get(), nclx);
    encoding->output_nclx_profile = nclx;
    encoding->macOS_compatibility_workaround_no_nclx_profile = 0;
  }
  const heif_error e =
      heif_context_encode_image(ctx.get(), image.get(), encoder.get(), encoding.get(), nullptr);
  if (nclx != nullptr) heif_nclx_color_profile_free(nclx);
  Check(e, "encode");
  Check(heif_context_write_to_file(ctx.get(), path.c_str()), "write");
}

void WriteWebp(const Picture& picture, const std::filesystem::path& path) {
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeLosslessRGB(
      picture.pixels.data(), static_cast<int>(picture.width), static_cast<int>(picture.height),
      static_cast<int>(picture.RowBytes()), &out);
  if (size == 0) throw std::runtime_error("WebP encoding failed");
  WriteBytes(path, std::vector<std::uint8_t>(out, out + size));
  WebPFree(out);
}

void WriteAnimatedWebp(const std::vector<Picture>& frames, const std::filesystem::path& path) {
  std::string command = "img2webp -lossless";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::filesystem::path frame = path.string() + "." + std::to_string(i) + ".png";
    WritePng(frames[i], frame);
    command += " " + Quoted(frame);
  }
  command += " -o " + Quoted(path) + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("img2webp failed");
}

void WriteTiff(const std::filesystem::path& path, const TiffSpec& s,
               std::span<const std::uint8_t> data) {
  std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.c_str(), "w"), TIFFClose);
  if (!tiff) throw std::runtime_error("TIFFOpen failed");
  TIFF* t = tiff.get();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, s.width);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, s.height);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, s.bits);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, s.samples);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, s.photometric);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, s.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_COMPRESSION, s.compression);
  TIFFSetField(t, TIFFTAG_ORIENTATION, s.orientation);
  if (s.subfileType != 0) TIFFSetField(t, TIFFTAG_SUBFILETYPE, s.subfileType);
  if (s.compression == COMPRESSION_JPEG) {
    TIFFSetField(t, TIFFTAG_JPEGQUALITY, 100);
    if (s.photometric == PHOTOMETRIC_YCBCR)
      TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  }
  if (!s.palette.empty()) {
    const std::size_t n = s.palette.size() / 3;
    TIFFSetField(t, TIFFTAG_COLORMAP, s.palette.data(), s.palette.data() + n,
                 s.palette.data() + 2 * n);
  }
  if (!s.extraSamples.empty())
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, static_cast<std::uint16_t>(s.extraSamples.size()),
                 s.extraSamples.data());
  if (!s.icc.empty())
    TIFFSetField(t, TIFFTAG_ICCPROFILE, static_cast<std::uint32_t>(s.icc.size()), s.icc.data());
  const std::size_t rowBytes = (std::size_t{s.width} * s.samples * s.bits + 7) / 8;
  if (s.planar) {
    if (s.tiled || s.bits != 8) throw std::invalid_argument("planes need 8-bit strips");
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 4);
    std::vector<std::uint8_t> plane(s.width);
    for (int sample = 0; sample < s.samples; ++sample)
      for (std::uint32_t y = 0; y < s.height; ++y) {
        for (std::uint32_t x = 0; x < s.width; ++x)
          plane[x] = data[y * rowBytes + std::size_t{x} * s.samples + sample];
        if (TIFFWriteScanline(t, plane.data(), y, static_cast<std::uint16_t>(sample)) < 0)
          throw std::runtime_error("TIFFWriteScanline failed");
      }
    return;
  }
  if (!s.tiled) {
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 4);
    for (std::uint32_t y = 0; y < s.height; ++y)
      if (TIFFWriteScanline(t, const_cast<std::uint8_t*>(data.data() + y * rowBytes), y, 0) < 0)
        throw std::runtime_error("TIFFWriteScanline failed");
    return;
  }
  const std::uint32_t side = s.tile;
  TIFFSetField(t, TIFFTAG_TILEWIDTH, side);
  TIFFSetField(t, TIFFTAG_TILELENGTH, side);
  const std::size_t pixelBits = static_cast<std::size_t>(s.samples) * s.bits;
  if (pixelBits % 8 != 0) throw std::invalid_argument("tiles need whole bytes per pixel");
  const std::size_t px = pixelBits / 8;
  std::vector<std::uint8_t> tile(side * side * px);
  for (std::uint32_t ty = 0; ty < s.height; ty += side)
    for (std::uint32_t tx = 0; tx < s.width; tx += side) {
      std::fill(tile.begin(), tile.end(), 0);
      for (std::uint32_t y = ty; y < std::min(ty + side, s.height); ++y)
        std::memcpy(tile.data() + (y - ty) * side * px, data.data() + y * rowBytes + tx * px,
                    std::min(side, s.width - tx) * px);
      if (TIFFWriteTile(t, tile.data(), tx, ty, 0, 0) < 0)
        throw std::runtime_error("TIFFWriteTile failed");
    }
}

void WriteRawJpeg(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                  int components, std::span<const std::uint8_t> data,
                  std::span<const std::uint8_t> icc) {
  const std::size_t rowBytes = std::size_t{width} * components;
  WriteJpegWith(
      path, width, height, components, [&](std::uint32_t y) { return data.data() + y * rowBytes; },
      [](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, 100, TRUE);
        for (int c = 0; c < info.num_components; ++c) {
          info.comp_info[c].h_samp_factor = 1;
          info.comp_info[c].v_samp_factor = 1;
        }
      },
      [&](jpeg_compress_struct& info) {
        if (!icc.empty())
          jpeg_write_icc_profile(&info, icc.data(), static_cast<unsigned>(icc.size()));
      });
}

void WritePngWith(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                  bool grey, std::span<const std::uint8_t> data, std::span<const std::uint8_t> icc,
                  std::span<const std::uint8_t> exif) {
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  spng_set_png_file(ctx.get(), file);
  spng_ihdr ihdr{};
  ihdr.width = width;
  ihdr.height = height;
  ihdr.bit_depth = 8;
  ihdr.color_type = grey ? SPNG_COLOR_TYPE_GRAYSCALE : SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx.get(), &ihdr);
  if (!icc.empty()) {
    spng_iccp iccp{};
    std::strcpy(iccp.profile_name, "test");
    iccp.profile_len = icc.size();
    iccp.profile = reinterpret_cast<char*>(const_cast<std::uint8_t*>(icc.data()));
    spng_set_iccp(ctx.get(), &iccp);
  }
  if (!exif.empty()) {
    spng_exif e{};
    e.length = exif.size();
    e.data = reinterpret_cast<char*>(const_cast<std::uint8_t*>(exif.data()));
    spng_set_exif(ctx.get(), &e);
  }
  const int r =
      spng_encode_image(ctx.get(), data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  ctx.reset();
  std::fclose(file);
  if (r != 0) throw std::runtime_error(std::string("PNG encoding: ") + spng_strerror(r));
}

void WritePngWithText(const std::filesystem::path& path, const Picture& picture,
                      std::span<const PngText> texts) {
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  spng_set_png_file(ctx.get(), file);
  spng_ihdr ihdr{};
  ihdr.width = picture.width;
  ihdr.height = picture.height;
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx.get(), &ihdr);
  std::vector<spng_text> chunks(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    spng_text& t = chunks[i];
    std::snprintf(t.keyword, sizeof t.keyword, "%s", texts[i].keyword.c_str());
    t.type = texts[i].kind == PngText::Plain        ? SPNG_TEXT
             : texts[i].kind == PngText::Compressed ? SPNG_ZTXT
                                                    : SPNG_ITXT;
    t.length = texts[i].text.size();
    t.text = const_cast<char*>(texts[i].text.data());
    t.language_tag = const_cast<char*>("");
    t.translated_keyword = const_cast<char*>("");
  }
  if (!chunks.empty())
    spng_set_text(ctx.get(), chunks.data(), static_cast<std::uint32_t>(chunks.size()));
  const int r =
      spng_encode_image(ctx.get(), picture.pixels.data(), picture.RowBytes() * picture.height,
                        SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  ctx.reset();
  std::fclose(file);
  if (r != 0) throw std::runtime_error(std::string("PNG encoding: ") + spng_strerror(r));
}

std::vector<std::uint8_t> ExifWithOrientation(int orientation) {
  // Little-endian TIFF header, one directory of one SHORT entry.
  return {'I',
          'I',
          42,
          0,
          8,
          0,
          0,
          0,
          1,
          0,
          0x12,
          0x01,
          3,
          0,
          1,
          0,
          0,
          0,
          static_cast<std::uint8_t>(orientation),
          0,
          0,
          0,
          0,
          0,
          0,
          0};
}

std::vector<std::uint8_t> SystemProfile(const std::string& path) {
  if (!std::filesystem::exists(path))
    throw std::runtime_error(path + " is missing: run scripts/install-deps.sh");
  return ReadBytes(path);
}

}  // namespace velmora::test
