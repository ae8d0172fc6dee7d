// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/picture.h"

namespace velmora {

struct EdgeColorChoice {
  Color color;   // the colour to fill the border with
  double share;  // percent of edge samples of the most frequent colour
};

// Counts the exact colours of the top row, the bottom row, the left column
// and the right column (2W + 2H samples, corners counted twice) and returns
// the most frequent one when its share reaches the threshold, else
// `borderColor`. Among equally frequent colours the one sampled first wins.
// A picture without pixels has no edge: its share is 0.
EdgeColorChoice FindMostUsedEdgeColor(const Picture& picture, Color borderColor,
                                      double thresholdPercent);

}  // namespace velmora
