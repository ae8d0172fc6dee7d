// The photo information path: the same bytes as an EXIF block, an XMP
// packet and an IPTC block, under each policy that keeps something, with
// the sizes of a 12 MP print.
#include <cstdint>
#include <string>
#include <vector>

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
  return 0;
}
