// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixture pictures in the formats beyond JPEG, PNG and GIF, and in the
// colour layouts (CMYK, grey with a profile) that the readers convert.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/picture.h"

namespace velmora::test {

// A file among the real pictures of tests/data/formats.
std::filesystem::path FormatsData(const std::string& relative);

struct HeifOptions {
  int orientation = 1;  // 1-8 as in EXIF, written as irot/imir
  int primaries = 0;    // nclx code points; 0 writes no nclx box of ours
  int transfer = 0;
  int bits = 8;  // 10: each sample is the 8-bit value * 4 + ((x + y) & 3)
  bool avif = false;
  int quality = 95;
};
// Encodes with libheif. Odd sizes come out as a grid of one tile (the
// encoder's way of cropping), as phones write theirs.
void WriteHeif(const Picture& picture, const std::filesystem::path& path,
               const HeifOptions& options = {});

// One property of a grid's picture as a box: its type and contents.
struct HeifProperty {
  std::string type;
  std::vector<std::uint8_t> payload;
};
HeifProperty HeifRotation(int quarterTurns);  // 'irot', counter-clockwise
HeifProperty HeifMirror(int axis);            // 'imir': 0 vertical axis, 1 horizontal
// 'clap': width, height and the centre's offsets as fractions.
HeifProperty HeifCrop(std::int32_t wN, std::uint32_t wD, std::int32_t hN, std::uint32_t hD,
                      std::int32_t xN, std::uint32_t xD, std::int32_t yN, std::uint32_t yD);

struct GridHeifOptions {
  std::uint32_t tile = 64;  // each tile's side; even, so that the encoder codes it plainly
  // The grid's own properties after its size, in the order they apply.
  std::vector<HeifProperty> steps;
  int bits = 8;
  int quality = 95;
};
// A grid picture as cameras write theirs: tiles coded one by one with
// libheif, put together here under a 'grid' item whose last column and row
// of tiles reach past the picture's size when the tile does not divide it.
void WriteGridHeif(const Picture& picture, const std::filesystem::path& path,
                   const GridHeifOptions& options = {});

void WriteWebp(const Picture& picture, const std::filesystem::path& path);  // lossless
// An animation with one frame per picture, made with img2webp.
void WriteAnimatedWebp(const std::vector<Picture>& frames, const std::filesystem::path& path);

struct TiffSpec {
  TiffSpec(std::uint32_t w, std::uint32_t h, int photometric_, int bits_, int samples_,
           bool tiled_ = false, int compression_ = 1, int orientation_ = 1)
      : width(w),
        height(h),
        photometric(photometric_),
        bits(bits_),
        samples(samples_),
        tiled(tiled_),
        compression(compression_),
        orientation(orientation_) {}
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int photometric = 2;  // PHOTOMETRIC_RGB
  int bits = 8;
  int samples = 3;
  bool tiled = false;   // tiles of `tile` pixels a side, else strips of 4 rows
  int compression = 1;  // COMPRESSION_NONE
  int orientation = 1;
  std::vector<std::uint16_t> palette;  // red, green, blue maps, 3 << bits entries
  std::vector<std::uint8_t> icc;
  int subfileType = 0;
  bool planar = false;  // each sample in its own strips (8-bit strips only)
  std::uint32_t tile = 32;
  // What each sample beyond the colour channels is (EXTRASAMPLE_*), when set.
  std::vector<std::uint16_t> extraSamples;
};
// `data` holds the rows packed as TIFF stores them contiguously (16-bit
// samples in the machine's order).
void WriteTiff(const std::filesystem::path& path, const TiffSpec& spec,
               std::span<const std::uint8_t> data);

// A JPEG of `components` channels (1 grey, 4 CMYK with an Adobe marker, so
// stored inverted: 255 is no ink) at quality 100, with an optional profile.
void WriteRawJpeg(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                  int components, std::span<const std::uint8_t> data,
                  std::span<const std::uint8_t> icc = {});

// A PNG, grey (one byte a pixel) or RGB, with an optional iCCP profile and
// eXIf payload (a TIFF header and directory).
void WritePngWith(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                  bool grey, std::span<const std::uint8_t> data,
                  std::span<const std::uint8_t> icc = {}, std::span<const std::uint8_t> exif = {});

// A text chunk of a PNG: tEXt, zTXt (compressed) or iTXt.
struct PngText {
  enum Kind { Plain, Compressed, International } kind = Plain;
  std::string keyword;
  std::string text;
};
// An RGB PNG of `picture` with text chunks before its image data.
void WritePngWithText(const std::filesystem::path& path, const Picture& picture,
                      std::span<const PngText> texts);

// An EXIF TIFF structure, without the "Exif" prefix, holding only an orientation.
std::vector<std::uint8_t> ExifWithOrientation(int orientation);

// A profile file installed on the machine (ghostscript's, icc-profiles-free's).
std::vector<std::uint8_t> SystemProfile(const std::string& path);

}  // namespace velmora::test
