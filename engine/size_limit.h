// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/compose.h"
#include "engine/fit_geometry.h"
#include "engine/jpeg_writer.h"
#include "engine/result.h"
#include "engine/row_source.h"

namespace velmora {

// Below this quality a print shows the coding's blocks, so a picture that
// would need less to fit a size limit fails instead.
inline constexpr int kLowestLimitedQuality = 50;

// A whole JPEG file in memory and the quality it was coded at.
struct SizedJpeg {
  std::vector<std::uint8_t> bytes;
  int quality = 0;
};

// Writes one whole JPEG at the quality given to the stream given.
using EncodeAt = std::function<Status(int quality, std::FILE* out)>;

// The file at the highest quality, from `highest` down to
// kLowestLimitedQuality (or `highest` alone when it is lower still), that
// takes at most `maxBytes`. Every attempt is coded in memory and stopped
// as soon as it passes the limit. The quality found fits and the one above
// it was tried and did not, unless it is `highest`. When none fits, the
// failure is TooLarge and names the limit.
Result<SizedJpeg> HighestQualityWithin(std::uint64_t maxBytes, int highest, const EncodeAt& encode);

// Composes the source with the border for each quality tried (see
// HighestQualityWithin); `jpeg.encoding.quality` is the highest tried. The
// first attempt streams from the source, with `decoding` as without a
// limit, and keeps a copy of the decoded rows in their own layout; the
// attempts after it compose from that copy. Memory grows by the picture,
// the best file so far and the attempt in work, never by the padded canvas.
Result<SizedJpeg> ComposeWithinSize(RowSource& source, const FitGeometry& g, Color border,
                                    const JpegOptions& jpeg, std::uint64_t maxBytes,
                                    Decoding decoding);

}  // namespace velmora
