// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a HEIC laid out as phones write theirs, a grid of 512 x 512 tiles,
// from any picture velmora reads (libheif 1.15's own tools write one image
// without tiles):
//
//   make_grid_heic INPUT OUTPUT.heic
#include <cstdio>
#include <exception>

#include "engine/picture_reader.h"
#include "tests/support/format_fixtures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT.heic\n", argv[0]);
    return 2;
  }
  velmora::Result<velmora::Picture> picture = velmora::TryToOpenPictureFile(argv[1]);
  if (!picture) {
    std::fprintf(stderr, "%s: %s\n", argv[1], picture.failure().detail.c_str());
    return 1;
  }
  try {
    velmora::test::GridHeifOptions options;
    options.tile = 512;
    options.quality = 90;
    velmora::test::WriteGridHeif(*picture, argv[2], options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[2], e.what());
    return 1;
  }
  return 0;
}
