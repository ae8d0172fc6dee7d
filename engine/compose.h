// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/fit_geometry.h"
#include "engine/jpeg_writer.h"
#include "engine/picture.h"
#include "engine/row_source.h"

namespace velmora {

// Whether one picture's decoding may run on a second thread beside its
// encoding. Worth it for a single picture; a batch that already keeps every
// core busy with one picture each does better without.
enum class Decoding { Overlapped, InLine };

// Decodes the source's rows into the middle of the padded rows and encodes
// them, with the border rows above and below: the padded picture is never
// whole in memory.
Status Compose(RowSource& source, const FitGeometry& g, Color border, JpegWriter& writer,
               Decoding decoding);

}  // namespace velmora
