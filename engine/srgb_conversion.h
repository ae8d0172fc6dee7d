// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours between RGB profiles: pictures turned into sRGB for a lab that
// prints sRGB and for the preview, and a border colour chosen in sRGB
// written in the picture's own colour space.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/colour.h"
#include "engine/picture.h"
#include "engine/result.h"
#include "engine/row_source.h"

namespace velmora {

// The sRGB profile that converted outputs carry, made once: lcms2's own,
// which is small, with a fixed creation date so that the same picture
// always gives the same file.
const IccBytes& CompactSrgbProfile();

// Whether an RGB profile gives the colours sRGB gives: a matrix-shaper
// profile with sRGB's primaries, as adapted to the profile white, and
// sRGB's tone curve, each to within a fraction of an 8-bit level.
bool DescribesSrgb(std::span<const std::uint8_t> icc);

// Converts 8-bit RGB pixels from one RGB profile into another, relative
// colorimetric with black point compensation.
class RgbConversion {
 public:
  // Null when either profile cannot be read or is no RGB device profile,
  // or when lcms2 cannot join them. An empty `to` stands for sRGB.
  static std::unique_ptr<RgbConversion> Make(std::span<const std::uint8_t> from,
                                             std::span<const std::uint8_t> to = {});
  ~RgbConversion();
  RgbConversion(const RgbConversion&) = delete;
  RgbConversion& operator=(const RgbConversion&) = delete;
  // `width` pixels; `in` and `out` may be the same row.
  void Convert(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width) const;

 private:
  explicit RgbConversion(void* transform) : transform_(transform) {}
  void* transform_;
};

// The conversion that brings pixels under `icc` into sRGB, or null when
// there is nothing to do (no profile, or one that is sRGB already) or
// nothing that can be done (a profile lcms2 cannot read or use for RGB).
std::unique_ptr<RgbConversion> ConversionToSrgb(std::span<const std::uint8_t> icc);

// A colour chosen in sRGB, as the profile `icc` codes it (relative
// colorimetric with black point compensation, rounded to the nearest
// level). Unchanged without a profile, under an sRGB one, and under one
// that cannot be used, where the numbers are all there is to go by.
Color SrgbColourIn(Color colour, std::span<const std::uint8_t> icc);

// The rows of another source, converted into sRGB as they pass, so the
// picture is never held twice. Its info is the source's with the compact
// sRGB profile in place of its own.
class SrgbRows final : public RowSource {
 public:
  // The source must hand out RGB rows.
  SrgbRows(std::unique_ptr<RowSource> source, std::unique_ptr<RgbConversion> conversion);
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override;

 private:
  std::unique_ptr<RowSource> source_;
  std::unique_ptr<RgbConversion> conversion_;
};

// Reads a whole picture file, upright, in sRGB: for the preview, which
// draws untagged pixels as sRGB.
Result<Picture> TryToOpenPictureFileInSrgb(const std::filesystem::path& path);

}  // namespace velmora
