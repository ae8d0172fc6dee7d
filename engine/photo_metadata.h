// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// A photo's own information as a file carried it: the blocks are kept as
// they were read, bounded by the readers, and interpreted only when an
// output is written.
struct PhotoMetadata {
  std::vector<std::uint8_t> exif;  // from the TIFF header on ("II*\0" or "MM\0*")
  std::string xmp;                 // an XMP packet
  std::vector<std::uint8_t> iptc;  // IPTC-IIM datasets
  std::string xmpExtension = {};   // the rest of a JPEG's XMP, merged into `xmp` when it fits
  bool empty() const { return exif.empty() && xmp.empty() && iptc.empty(); }
};

// What of it an output keeps.
enum class MetadataPolicy {
  Keep,            // everything, corrected for the padded picture
  RemoveLocation,  // everything but where the photo was taken
  RemoveAll,       // none of it (the colour profile and density are not metadata here)
};

// The facts of the written picture that its metadata must agree with.
struct PaddedPicture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int dotsPerInch = 0;  // 0: the file states no density
};

// The blocks to write into a JPEG, each ready as a segment's payload.
struct JpegMetadata {
  std::vector<std::uint8_t> exifApp1;   // "Exif\0\0" and the TIFF structure
  std::vector<std::uint8_t> xmpApp1;    // the XMP namespace, a zero byte, the packet
  std::vector<std::uint8_t> iptcApp13;  // "Photoshop 3.0\0" and the resource block
  // What had to be left out, for the row's note.
  bool unreadable = false;        // a block could not be read and was left out
  bool makerNoteDropped = false;  // the EXIF would not fit one segment with it
  bool exifDropped = false;       // nor without it
};

// The largest payload of one JPEG segment.
inline constexpr std::size_t kMaxSegmentPayload = 65533;

// Readies the metadata for the padded picture: the orientation becomes 1
// (the pixels are upright), the pixel dimensions become the padded size,
// the resolution becomes the print density, the embedded thumbnail (the
// picture without its border) is dropped, and `policy` is applied.
// Everything else is kept. Never throws; a damaged block is left out.
JpegMetadata PrepareJpegMetadata(const PhotoMetadata& metadata, MetadataPolicy policy,
                                 const PaddedPicture& picture);

}  // namespace velmora
