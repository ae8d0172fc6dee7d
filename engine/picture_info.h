// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// How the density's numbers count: per inch, per centimetre, per metre, or
// with no unit at all, when they only give the pixels' aspect.
enum class DensityUnit { None, Inch, Centimetre, Metre };

// The pixel density as the file stores it, in its own unit.
struct Density {
  double x = 0;
  double y = 0;
  DensityUnit unit = DensityUnit::None;
  friend bool operator==(const Density&, const Density&) = default;
};

// What a picture carries beside its pixels, filled by its reader and handed
// on whole by every source that takes another's place, so that a field
// nobody copies by hand cannot be lost on the way to the writer.
struct PictureInfo {
  // The ICC profile that describes the rows the source hands out: the
  // file's own, or the one that replaced it when the reader converted the
  // pixels (CMYK to sRGB). Empty when there is none.
  std::vector<std::uint8_t> icc;
  // The EXIF orientation (1-8) the file stated, for the readers that turn
  // the rows by it (JPEG, PNG, TIFF, WebP). The rows are always upright: when
  // this is not 1 they have been turned already, and a writer that carries
  // the EXIF on must state 1. HEIF states its turns in boxes of its own,
  // which libheif applies: 1 there, whatever its EXIF says.
  int orientation = 1;
  // The file's EXIF block as a TIFF structure (from its byte order mark on,
  // without the "Exif" prefix a JPEG puts before it); empty when none.
  std::vector<std::uint8_t> exif;
  // The file's XMP packet, and its IPTC block (IPTC-IIM datasets, or a
  // Photoshop resource block that holds them); empty when none.
  std::string xmp = {};
  std::vector<std::uint8_t> iptc = {};
  // The extension of a JPEG's XMP packet, reassembled from its segments,
  // which the writer merges into the packet; empty when there is none.
  std::string xmpExtension = {};
  // Whether a block of photo information was found but left out, damaged
  // or larger than a reader takes, so that the row's note can say so.
  bool metadataLeftOut = false;
  // The density the file states, when it states one.
  std::optional<Density> density;
  friend bool operator==(const PictureInfo&, const PictureInfo&) = default;
};

}  // namespace velmora
