// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exif_orientation.h"

#include <cstring>

namespace velmora {
namespace {

// The EXIF Orientation tag, and the TIFF type SHORT that its value must have.
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;

// Reads TIFF integers in the byte order the header names, never past the end.
class TiffReader {
 public:
  TiffReader(const std::uint8_t* data, std::size_t size, bool bigEndian)
      : data_(data), size_(size), bigEndian_(bigEndian) {}
  bool U16(std::size_t at, std::uint16_t& out) const {
    // Written this way so that `at + 2` is never computed, which could wrap around.
    if (at > size_ || size_ - at < 2) return false;
    out = bigEndian_ ? static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1])
                     : static_cast<std::uint16_t>(data_[at + 1] << 8 | data_[at]);
    return true;
  }
  bool U32(std::size_t at, std::uint32_t& out) const {
    std::uint16_t a = 0, b = 0;
    if (!U16(at, a) || !U16(at + 2, b)) return false;
    out = bigEndian_ ? (std::uint32_t{a} << 16 | b) : (std::uint32_t{b} << 16 | a);
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  bool bigEndian_;
};

}  // namespace

std::span<const std::uint8_t> ExifTiffOf(const std::uint8_t* data, std::size_t size) {
  static constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
  // The prefix must be followed by at least the 8-byte TIFF header.
  if (data == nullptr || size < sizeof kExifHeader + 8) return {};
  if (std::memcmp(data, kExifHeader, sizeof kExifHeader) != 0) return {};
  return {data + sizeof kExifHeader, size - sizeof kExifHeader};
}

int ExifOrientation(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> tiff = ExifTiffOf(data, size);
  // An empty span gives a null pointer, which TiffOrientation answers with 1.
  return TiffOrientation(tiff.data(), tiff.size());
}

int TiffOrientation(const std::uint8_t* tiff, std::size_t tiffSize) {
  // The header holds the byte order, the magic number 42 and the offset of the first IFD, counted
  // from the start of the TIFF data.
  if (tiff == nullptr || tiffSize < 8) return 1;
  bool bigEndian;
  if (tiff[0] == 'I' && tiff[1] == 'I') {
    bigEndian = false;
  } else if (tiff[0] == 'M' && tiff[1] == 'M') {
    bigEndian = true;
  } else {
    return 1;
  }
  const TiffReader reader(tiff, tiffSize, bigEndian);
  std::uint16_t magic = 0;
  std::uint32_t ifd = 0;
  std::uint16_t entries = 0;
  if (!reader.U16(2, magic) || magic != 42 || !reader.U32(4, ifd) || !reader.U16(ifd, entries))
    return 1;
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Each 12-byte entry follows the IFD's 2-byte count; a SHORT value sits at the start of its
    // 4-byte field, 8 bytes in, so with the IFD at offset 8 the first entry's value is at 18.
    const std::size_t entry = std::size_t{ifd} + 2 + std::size_t{i} * 12;
    std::uint16_t tag = 0, type = 0, value = 0;
    if (!reader.U16(entry, tag)) return 1;
    if (tag != kOrientationTag) continue;
    // A wrongly typed Orientation tag gives 1 rather than a further search; only the first IFD is
    // read.
    if (!reader.U16(entry + 2, type) || type != kTypeShort || !reader.U16(entry + 8, value))
      return 1;
    return value >= 1 && value <= 8 ? value : 1;
  }
  return 1;
}

Result<std::unique_ptr<RowSource>> UprightSource(std::unique_ptr<RowSource> source,
                                                 int orientation) {
  if (orientation < 2 || orientation > 8) return source;
  // The whole picture has to be held, since a turned row needs pixels from every stored row.
  Result<HeldPicture> stored = HoldWhole(*source);
  if (!stored) return stored.failure();
  // The source is released before the turned copy is made, so the two are never held together.
  source.reset();
  // The info keeps the orientation the file stated, now that the rows no
  // longer need it, so that a writer carrying the EXIF on knows to reset it.
  stored->info.orientation = orientation;
  return std::unique_ptr<RowSource>(std::make_unique<PictureRowSource>(
      ApplyOrientation(std::move(stored->picture), orientation), std::move(stored->info)));
}

Picture ApplyOrientation(Picture stored, int orientation) {
  if (orientation < 2 || orientation > 8) return stored;
  const std::uint32_t sw = stored.width, sh = stored.height;
  const bool swap = SwapsSides(orientation);
  // For orientations 5 to 8 the output's width is the stored height.
  Picture out(swap ? sh : sw, swap ? sw : sh);
  for (std::uint32_t y = 0; y < out.height; ++y) {
    std::uint8_t* dst = out.Row(y);
    for (std::uint32_t x = 0; x < out.width; ++x, dst += 3) {
      std::uint32_t sx = x, sy = y;
      switch (orientation) {
        case 2: sx = sw - 1 - x; break;
        case 3:
          sx = sw - 1 - x;
          sy = sh - 1 - y;
          break;
        case 4: sy = sh - 1 - y; break;
        case 5:
          sx = y;
          sy = x;
          break;
        case 6:
          sx = y;
          // For example, orientation 6 fills the top output row from the stored left column, read
          // from bottom to top: a quarter turn clockwise.
          sy = sh - 1 - x;
          break;
        case 7:
          sx = sw - 1 - y;
          sy = sh - 1 - x;
          break;
        case 8:
          sx = sw - 1 - y;
          sy = x;
          break;
      }
      // Three bytes per pixel, in both pictures.
      std::memcpy(dst, stored.Row(sy) + std::size_t{sx} * 3, 3);
    }
  }
  return out;
}

}  // namespace velmora
