#pragma once

#include <memory>

#include "engine/picture_io.h"

namespace velmora {

// Reads a PNG's header from `file` and returns a source for the colour
// channels of its rows (alpha and gamma are not applied; 16-bit samples
// are reduced to 8 bits).
Result<std::unique_ptr<RowSource>> OpenPng(FilePtr file, const ReadLimits& limits);

}  // namespace velmora
