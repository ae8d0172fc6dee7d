#pragma once

#include <memory>

#include "engine/picture_io.h"

namespace velmora {

// Reads a JPEG's header from `file` and returns a source for its rows,
// turned upright by its EXIF orientation.
Result<std::unique_ptr<RowSource>> OpenJpeg(FilePtr file, LayoutChoice layout,
                                            const ReadLimits& limits);

}  // namespace velmora
