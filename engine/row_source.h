// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/picture.h"
#include "engine/picture_info.h"
#include "engine/result.h"

namespace velmora {

// How a decoder hands over its rows. JPEG sources may keep their own
// luma/chroma samples so that they reach the encoder without two colour
// conversions on the way.
enum class PixelLayout { Rgb, YCbCr };
enum class LayoutChoice { RgbOnly, Native };

// How many rows pass at a time between a decoder and the encoder: enough to
// keep the codecs' per-call overhead small, few enough to stay in cache.
inline constexpr std::uint32_t kRowsPerBatch = 16;

struct ReadLimits {
  // As many as the padded output may hold (CanvasLimits): phones now shoot
  // 200 megapixels (12240 x 16320), which pad to a print within it.
  std::uint64_t maxPixels = 250'000'000;
  std::uint32_t maxSide = 65'500;
  int maxScans = 500;
  // What the JPEG decoder may allocate for itself, beyond the rows it
  // hands out.
  std::size_t maxDecoderMemory = std::size_t{2} << 30;
};

// The limits count pixels of up to this many bits as the file stores them
// (16-bit RGBA); a picture whose pixels are stored wider is allowed
// proportionally fewer of them, since its decoder holds its samples.
inline constexpr std::uint64_t kMostBitsPerPixel = 64;

// Refuses an empty picture or one over the limits; every reader asks this
// as soon as it knows the size, before it allocates anything large.
// `storedBits` is what one pixel takes as the file stores it.
Status CheckSize(std::string_view format, std::uint64_t width, std::uint64_t height,
                 const ReadLimits& limits, std::uint32_t storedBits = 24);

// A picture whose data end early or do not decode. Its detail says it is
// damaged, and why in the codec's words, so that a cut file is never
// mistaken for one the program cannot read at all.
Failure Damaged(std::string_view format, std::string_view why);

// A decoder that has read the picture's header: its upright size is known
// and its rows can be read once, top to bottom.
class RowSource {
 public:
  virtual ~RowSource() = default;
  std::uint32_t Width() const { return width_; }
  std::uint32_t Height() const { return height_; }
  PixelLayout Layout() const { return layout_; }
  // What the picture carries beside its pixels (its profile, EXIF,
  // orientation, density).
  const PictureInfo& Info() const { return info_; }
  // Hands the info over to whatever takes this source's place; the source
  // keeps an empty one.
  PictureInfo TakeInfo() { return std::exchange(info_, {}); }
  // Reads the next `count` rows, each into Width() * 3 bytes at rows[i].
  // A damaged file fails here rather than giving a partial picture.
  virtual Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) = 0;
  // Hands over the whole picture when the source holds it in memory and has
  // handed out no rows yet, so that it is not copied. The source is empty
  // afterwards: no rows, no size.
  virtual std::optional<Picture> TakePicture() { return std::nullopt; }

 protected:
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  PixelLayout layout_ = PixelLayout::Rgb;
  PictureInfo info_;
};

// Rows from a picture already in memory.
class PictureRowSource final : public RowSource {
 public:
  explicit PictureRowSource(Picture picture, PictureInfo info = {});
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override;
  std::optional<Picture> TakePicture() override;

 private:
  Picture picture_;
  std::uint32_t nextRow_ = 0;
};

// Reads every remaining row of an RGB source into a picture.
Result<Picture> ReadPicture(RowSource& source);

// A picture read whole, with what it carries.
struct HeldPicture {
  Picture picture;
  PictureInfo info;
};

// Reads every remaining row of an RGB source and takes its info with them:
// the one way a source that holds the whole picture takes another's place
// (turning it upright, finding its edge colour), so the info moves whole.
Result<HeldPicture> HoldWhole(RowSource& source);

struct FileClose {
  void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileClose>;

// Opens a regular file for reading without ever blocking on a pipe or a
// device; anything but a regular file fails.
Result<FilePtr> OpenRegularFile(const std::filesystem::path& path);

}  // namespace velmora
