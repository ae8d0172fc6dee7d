#pragma once

#include "engine/fit_settings.h"
#include "engine/jpeg_writer.h"
#include "engine/photo_metadata.h"
#include "engine/picture.h"

namespace velmora {

// Where the border's colour comes from.
enum class BorderKind {
  Fixed,      // always the chosen colour
  Automatic,  // the edges' most common colour, when it is common enough
};

struct BorderSpec {
  BorderKind kind = BorderKind::Fixed;
  // The colour of a fixed border, and what an automatic one falls back to.
  Color color = 0;
  // The share of the edge (percent) the most common colour needs before an
  // automatic border takes it.
  double thresholdPercent = 0;
};

// What every output of a job must be, whatever surface asked for it. The
// pipeline reads nothing else, so a new output option is added here, where
// this is built, and where it is applied.
struct OutputSpec {
  double imageRatio = 0;     // long side / short side of the print
  double printLongSide = 0;  // inches, for the density written; 0: none
  BorderSpec border;
  JpegEncoding jpeg;
  // What of the photo's own information (date, camera, place, captions)
  // the output keeps.
  MetadataPolicy metadata = MetadataPolicy::Keep;
};

// The one place the window's and the command line's settings become an
// output.
OutputSpec OutputSpecFor(const FitSettings& settings,
                         MetadataPolicy metadata = MetadataPolicy::Keep);

}  // namespace velmora
