// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmora {

// The padded size for a w x h picture and target ratio R (long / short),
// computed in double precision with each product formed before its division.
struct FitGeometry {
  double oldRatio = 0;  // long side / short side of the source
  double newW = 0;      // the padded size before rounding
  double newH = 0;
  double newRatio = 0;
  std::uint64_t canvasW = 0;  // newW and newH rounded to whole pixels
  std::uint64_t canvasH = 0;
  std::uint64_t x = 0;  // where the source's top-left corner lands
  std::uint64_t y = 0;
};
FitGeometry ComputeFit(double w, double h, double ratio);

// A print with a frame: a margin of `frameInches` on all four sides, inside
// which the picture is fitted whole. Sides in inches, long >= short.
struct PrintFrame {
  double longInches = 0;
  double shortInches = 0;
  double frameInches = 0;
};

// Whether the frame leaves any room for the picture: twice its width must
// be less than the print's short side.
bool FrameLeavesRoom(const PrintFrame& frame);

// The canvas for a w x h picture inside a frame. A landscape picture lies
// along the print's long side: its density is
// d = max(w / (long - 2 frame), h / (short - 2 frame)), the canvas
// round(d long) x round(d short) with the picture centred; a portrait one
// (a square counts as portrait) is the mirror image.
FitGeometry ComputeFramedFit(double w, double h, const PrintFrame& frame);

struct CanvasLimits {
  std::uint64_t maxSide = 65'500;  // the largest side a JPEG can have
  std::uint64_t maxPixels = 250'000'000;
};
bool WithinLimits(const FitGeometry& g, const CanvasLimits& limits);

// The density that prints the padded picture at the print size's long side
// (`longInches`), in whole dots per inch; 0 when no size is known.
int PrintDotsPerInch(const FitGeometry& g, double longInches);

}  // namespace velmora
