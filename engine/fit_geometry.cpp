// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fit_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// A whole, non-negative pixel count; anything beyond any possible picture
// (an absurd ratio, infinity, NaN) becomes the largest count, which every
// size limit then refuses.
std::uint64_t ToPixels(double v) {
  if (!(v >= 0 && v < 1e15)) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(v);
}

}  // namespace

FitGeometry ComputeFit(double w, double h, double ratio) {
  FitGeometry g;
  g.newW = w;
  g.newH = h;
  if (h < w) {
    g.oldRatio = w / h;
    if (ratio < g.oldRatio) {
      g.newH = (h * g.oldRatio) / ratio;
    } else {
      g.newW = (w * ratio) / g.oldRatio;
    }
    g.newRatio = g.newW / g.newH;
  } else {
    g.oldRatio = h / w;
    if (ratio < g.oldRatio) {
      g.newW = (w * g.oldRatio) / ratio;
    } else {
      g.newH = (h * ratio) / g.oldRatio;
    }
    g.newRatio = g.newH / g.newW;
  }
  // Never below the source (rounding of the ratio could leave a hair less).
  g.canvasW = std::max(ToPixels(std::round(g.newW)), ToPixels(w));
  g.canvasH = std::max(ToPixels(std::round(g.newH)), ToPixels(h));
  g.x = ToPixels(std::max(0.0, std::floor((g.newW - w) / 2)));
  g.y = ToPixels(std::max(0.0, std::floor((g.newH - h) / 2)));
  return g;
}

bool FrameLeavesRoom(const PrintFrame& frame) {
  return frame.frameInches >= 0 && frame.shortInches > 0 &&
         2 * frame.frameInches < frame.shortInches && frame.shortInches <= frame.longInches;
}

FitGeometry ComputeFramedFit(double w, double h, const PrintFrame& frame) {
  FitGeometry g;
  // A landscape picture lies along the print's long side; a portrait one
  // (a square counts as portrait, as in ComputeFit) along its short side.
  const bool landscape = h < w;
  const double across = landscape ? frame.longInches : frame.shortInches;
  const double down = landscape ? frame.shortInches : frame.longInches;
  const double inside = 2 * frame.frameInches;
  // The density at which the picture just fills the room inside the frame
  // one way and fits the other.
  const double d = std::max(w / (across - inside), h / (down - inside));
  g.oldRatio = landscape ? w / h : h / w;
  g.newW = d * across;
  g.newH = d * down;
  g.newRatio = landscape ? g.newW / g.newH : g.newH / g.newW;
  // A frame that leaves no room gives a negative or infinite density, and
  // with it a size no limit accepts.
  if (!(d > 0) || !FrameLeavesRoom(frame)) {
    g.canvasW = g.canvasH = std::numeric_limits<std::uint64_t>::max();
    return g;
  }
  g.canvasW = std::max(ToPixels(std::round(g.newW)), ToPixels(w));
  g.canvasH = std::max(ToPixels(std::round(g.newH)), ToPixels(h));
  // Centred, from the unrounded size as in ComputeFit, so that an odd pixel
  // goes to the right and below.
  g.x = ToPixels(std::max(0.0, std::floor((g.newW - w) / 2)));
  g.y = ToPixels(std::max(0.0, std::floor((g.newH - h) / 2)));
  return g;
}

bool WithinLimits(const FitGeometry& g, const CanvasLimits& limits) {
  // Each side is checked before the product, which then cannot overflow.
  return g.canvasW <= limits.maxSide && g.canvasH <= limits.maxSide &&
         g.canvasW * g.canvasH <= limits.maxPixels;
}

int PrintDotsPerInch(const FitGeometry& g, double longInches) {
  if (!(longInches > 0)) return 0;
  const double longSide = static_cast<double>(std::max(g.canvasW, g.canvasH));
  return static_cast<int>(std::min(65535.0, std::round(longSide / longInches)));
}

}  // namespace velmora
