#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/picture.h"

namespace velmora {

// The Orientation tag (1-8) of an APP1 "Exif" segment's payload; 1 when the
// segment is not EXIF, is damaged, or holds any other value.
int ExifOrientation(const std::uint8_t* data, std::size_t size);

// Orientations 5 to 8 turn the picture a quarter, exchanging its sides.
constexpr bool SwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// The picture as a viewer that honours the orientation shows it.
Picture ApplyOrientation(Picture stored, int orientation);

}  // namespace velmora
