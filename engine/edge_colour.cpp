// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/edge_colour.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmora {
namespace {

// Colours in the order they were first sampled, with their counts; that
// order decides ties.
class ColorCounts {
 public:
  void Add(Color c) {
    // The index stored is the colour's position in `colors_`, set only the first time the colour
    // is seen.
    auto [it, inserted] = index_.try_emplace(c, static_cast<std::uint32_t>(colors_.size()));
    if (inserted) {
      colors_.push_back(c);
      counts_.push_back(0);
    }
    ++counts_[it->second];
    ++total_;
  }
  std::int32_t total() const { return total_; }
  // The first colour with the highest count.
  void Best(Color& color, std::int32_t& count) const {
    count = 0;
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      // The strict comparison keeps the first-sampled colour among equal counts; with nothing
      // added, `color` is left as the caller set it.
      if (counts_[i] > count) {
        count = counts_[i];
        color = colors_[i];
      }
    }
  }

 private:
  std::unordered_map<Color, std::uint32_t> index_;
  std::vector<Color> colors_;
  // 32-bit counts suffice, since a picture has at most 2W + 2H samples.
  std::vector<std::int32_t> counts_;
  std::int32_t total_ = 0;
};

}  // namespace

EdgeColorChoice FindMostUsedEdgeColor(const Picture& picture, Color borderColor,
                                      double thresholdPercent) {
  const std::uint32_t w = picture.width, h = picture.height;
  ColorCounts counts;
  if (w == 0 || h == 0) return {borderColor, 0.0};
  // Top row, bottom row, left column, then right column: this order decides ties.
  for (std::uint32_t x = 0; x < w; ++x) counts.Add(picture.Pixel(x, 0));
  for (std::uint32_t x = 0; x < w; ++x) counts.Add(picture.Pixel(x, h - 1));
  for (std::uint32_t y = 0; y < h; ++y) counts.Add(picture.Pixel(0, y));
  for (std::uint32_t y = 0; y < h; ++y) counts.Add(picture.Pixel(w - 1, y));

  Color best = borderColor;
  std::int32_t bestCount = 0;
  counts.Best(best, bestCount);
  // For example, 30 of a 10 by 10 picture's 40 samples give 75; with a threshold of 80,
  // `borderColor` is chosen but 75 is still reported.
  const double share = counts.total() > 0 ? (bestCount * 100.0) / counts.total() : 0.0;
  const Color chosen = share < thresholdPercent ? borderColor : best;
  return {chosen, share};
}

}  // namespace velmora
