// SPDX-License-Identifier: GPL-3.0-or-later
// The photo information path: the same bytes as an EXIF block, an XMP
// packet and an IPTC block, under each policy that keeps something, with
// the sizes of a 12 MP print; and the unwrapping the readers do before
// that: ImageMagick's raw profiles, a HEIF Exif item, a JPEG's XMP
// extension cut into segments, and a TIFF file's directories.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/metadata_blocks.h"
#include "engine/photo_metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const std::vector<std::uint8_t> bytes(data, data + size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const PaddedPicture print{4500, 3000, 750};
  for (MetadataPolicy policy : {MetadataPolicy::Keep, MetadataPolicy::RemoveLocation}) {
    PrepareJpegMetadata({bytes, {}, {}}, policy, print);
    PrepareJpegMetadata({{}, text, {}}, policy, print);
    PrepareJpegMetadata({{}, {}, bytes}, policy, print);
  }

  PictureInfo info;
  for (const char* keyword : {"Raw profile type exif", "Raw profile type xmp",
                              "Raw profile type iptc", "Raw profile type APP1"})
    AddPngText(keyword, text, info);
  HeifExifTiff(bytes);
  // The bytes as a TIFF file whose directories are gathered.
  const ReadAt read = [&](std::uint64_t at, std::uint8_t* out, std::size_t n) {
    if (at > size || n > size - at) return false;
    std::memcpy(out, data + at, n);
    return true;
  };
  ReadTiffMetadata(read, size, info);
  PrepareJpegMetadata({info.exif, info.xmp, info.iptc}, MetadataPolicy::Keep, print);

  // The bytes as a packet naming an extension, and as its segments: the
  // pieces between 0xFF bytes.
  ExtendedXmp extension;
  for (std::size_t at = 0; at <= size;) {
    const std::size_t end =
        static_cast<std::size_t>(std::find(data + at, data + size, 0xFF) - data);
    extension.Add({data + at, end - at});
    at = end + 1;
  }
  if (const auto whole = extension.Assemble(text))
    PrepareJpegMetadata({{}, text, {}, *whole}, MetadataPolicy::Keep, print);
  return 0;
}
