// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The photo information blocks as each container stores them, unwrapped
// into the forms PictureInfo keeps: an EXIF TIFF structure, an XMP packet,
// IPTC datasets or a Photoshop resource block. Nothing here interprets the
// blocks (the writer does, with exiv2); it only finds, bounds and unwraps
// them, so that an untagged picture never starts the metadata library.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture_info.h"

namespace velmora {

// The most any one block may hold. A camera's EXIF with its maker note
// stays far below; larger claims are damage or abuse, and are left out.
inline constexpr std::size_t kMostMetadataBytes = std::size_t{4} << 20;

// The TIFF structure of an EXIF block that may carry the "Exif\0\0" prefix
// a JPEG segment puts before it (some WebP and PNG writers keep it); empty
// when what remains is not a TIFF structure.
std::span<const std::uint8_t> ExifTiffStructure(std::span<const std::uint8_t> block);

// The TIFF structure of a HEIF "Exif" item, which starts with the 4-byte
// distance from its end to the TIFF header; empty when that points nowhere.
std::span<const std::uint8_t> HeifExifTiff(std::span<const std::uint8_t> item);

// A profile as ImageMagick writes it into a PNG text chunk: a line with its
// name, a line with its length in bytes, then the bytes in hexadecimal.
// Nothing when the text is not one, its digits are not hexadecimal, they
// end before the length, or the length is over kMostMetadataBytes.
std::optional<std::vector<std::uint8_t>> DecodeRawProfile(std::string_view text);

// Files a PNG text chunk that holds photo information into `info`: the XMP
// packet ("XML:com.adobe.xmp") and ImageMagick's raw profiles ("Raw
// profile type exif", "xmp", "iptc", "8bim", "APP1"). Any other keyword is
// ignored; a damaged or oversized block is left out and noted. A block the
// info already holds (an eXIf chunk's EXIF, say) is not replaced.
void AddPngText(std::string_view keyword, std::string_view text, PictureInfo& info);

// The GUID that an XMP packet names for its extension (the value of
// xmpNote:HasExtendedXMP), or empty when it names none.
std::string ExtendedXmpGuid(std::string_view packet);

// The extension of a JPEG's XMP, sent in APP1 segments of at most 64 KB
// that each carry the extension's GUID, its full length and their offset
// in it. Only the segments with the GUID the main packet names count; the
// extension is whole when they cover its full length exactly once.
class ExtendedXmp {
 public:
  // `payload` is a segment's bytes after the "http://ns.adobe.com/xmp/extension/\0" name.
  void Add(std::span<const std::uint8_t> payload);
  bool Seen() const { return !parts_.empty(); }
  // The reassembled extension for the packet `mainPacket`, or nothing when
  // it names none, the segments do not add up, or they exceed the bound.
  std::optional<std::string> Assemble(std::string_view mainPacket) const;

 private:
  struct Part {
    std::string guid;
    std::uint32_t fullLength = 0;
    std::uint32_t offset = 0;
    std::string data;
  };
  std::vector<Part> parts_;
  std::size_t stored_ = 0;
  bool tooMany_ = false;
};

// Reads `size` bytes at `offset` of a file into `out`; false when they are
// not all there.
using ReadAt = std::function<bool(std::uint64_t offset, std::uint8_t* out, std::size_t size)>;

// A TIFF file's photo information: its first directory's descriptive tags
// (date, make, model, copyright, ...) with the EXIF and GPS directories
// they point at, gathered into a TIFF structure of their own (the picture's
// layout tags are not part of it); its XMP (tag 700) and its IPTC (tag
// 33723, in whatever type it is stored, or else Photoshop's resources,
// tag 34377). Classic TIFF only: a BigTIFF's stays behind.
void ReadTiffMetadata(const ReadAt& read, std::uint64_t fileSize, PictureInfo& info);

}  // namespace velmora
