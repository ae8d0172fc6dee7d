// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a small landscape picture (a sky, a sun, hills) and writes it as a
// JPEG, so the demo has something to pad without shipping a photograph.
#include <cmath>
#include <cstdio>

#include "engine/jpeg_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-demo-picture OUTPUT.jpg\n");
    return 2;
  }
  constexpr std::uint32_t kWidth = 1200, kHeight = 700;
  velmora::Picture p(kWidth, kHeight);
  for (std::uint32_t y = 0; y < kHeight; ++y) {
    for (std::uint32_t x = 0; x < kWidth; ++x) {
      const double hill = 480 + 60 * std::sin(x / 140.0) + 25 * std::sin(x / 37.0);
      const double sun = std::hypot(x - 880.0, y - 190.0);
      velmora::Color c;
      if (y > hill) {
        c = velmora::MakeColor(40 + y / 20, 110 + (x % 200) / 10, 50);
      } else if (sun < 80) {
        c = velmora::MakeColor(255, 214, 90);
      } else {
        c = velmora::MakeColor(90 + y / 6, 150 + y / 8, 235);
      }
      p.SetPixel(x, y, c);
    }
  }
  if (velmora::Status s = velmora::WriteJpeg(p, argv[1]); !s) {
    std::fprintf(stderr, "velmora-demo-picture: %s\n", s.failure().detail.c_str());
    return 1;
  }
  return 0;
}
