// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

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
  double imageRatio = 0;      // long side / short side of the print
  double printLongSide = 0;   // inches, for the density written; 0: none
  double printShortSide = 0;  // inches; 0: none
  BorderSpec border;
  JpegEncoding jpeg;
  // What of the photo's own information (date, camera, place, captions)
  // the output keeps.
  MetadataPolicy metadata = MetadataPolicy::Keep;
  // A margin this many inches wide on all four sides of the print, in the
  // border's colour, inside which the picture is fitted; 0: the picture
  // reaches two opposite edges.
  double frameInches = 0;
  // The largest file a picture may become, in bytes; 0: no limit. With a
  // limit, jpeg.quality is the highest quality tried.
  std::uint64_t maxBytes = 0;
  // The pixels are turned from the picture's own colour profile into sRGB
  // and the file is tagged sRGB, for labs that print sRGB alone; an
  // untagged picture stays as it is. Off: the picture's profile is kept.
  bool convertToSrgb = false;
};

// What a job may ask of its files beyond the settings the window keeps.
struct OutputChoices {
  double frameInches = 0;
  int quality = 100;  // 1-100
  std::uint64_t maxBytes = 0;
  bool convertToSrgb = false;
};

// The one place the window's and the command line's settings become an
// output.
OutputSpec OutputSpecFor(const FitSettings& settings,
                         MetadataPolicy metadata = MetadataPolicy::Keep,
                         const OutputChoices& choices = {});

}  // namespace velmora
