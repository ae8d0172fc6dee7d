#include "engine/size_limit.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace velmora {

Result<SizedJpeg> HighestQualityWithin(std::uint64_t maxBytes, int highest,
                                       const EncodeAt& encode) {
  (void)maxBytes;
  SizedJpeg out;
  out.quality = highest;
  (void)encode;
  return out;
}

Result<SizedJpeg> ComposeWithinSize(RowSource& source, const FitGeometry& g, Color border,
                                    const JpegOptions& jpeg, std::uint64_t maxBytes) {
  (void)source;
  (void)g;
  (void)border;
  (void)jpeg;
  (void)maxBytes;
  return SizedJpeg{};
}

}  // namespace velmora
