// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/picture.h"
#include "engine/row_source.h"

namespace velmora {

// The Orientation tag (1-8) of an APP1 "Exif" segment's payload; 1 when the
// segment is not EXIF, is damaged, or holds any other value.
int ExifOrientation(const std::uint8_t* data, std::size_t size);

// The TIFF structure inside an APP1 payload, after its "Exif" prefix; empty
// when the segment is not EXIF (XMP, say).
std::span<const std::uint8_t> ExifTiffOf(const std::uint8_t* data, std::size_t size);

// The same from the TIFF structure alone (a PNG's eXIf chunk).
int TiffOrientation(const std::uint8_t* data, std::size_t size);

// Orientations 5 to 8 turn the picture a quarter, exchanging its sides.
constexpr bool SwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// The picture as a viewer that honours the orientation shows it.
Picture ApplyOrientation(Picture stored, int orientation);

// A source as a viewer shows it: read whole and turned when the orientation
// asks for it, keeping its info, which then records the orientation turned
// from; otherwise the source itself.
Result<std::unique_ptr<RowSource>> UprightSource(std::unique_ptr<RowSource> source,
                                                 int orientation);

}  // namespace velmora
