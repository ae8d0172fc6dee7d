#pragma once

#include <memory>

#include "engine/picture_io.h"

namespace velmora {

// Reads the first picture of a GIF from `file`, drawn on its logical screen;
// later frames of an animation are never decoded.
Result<std::unique_ptr<RowSource>> OpenGif(FilePtr file, const ReadLimits& limits);

}  // namespace velmora
