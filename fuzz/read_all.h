// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared body of the reader fuzz targets: open the bytes as a picture with
// lowered limits (so the fuzzer does not mistake a large allocation for a
// crash) and read every row.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/picture_reader.h"

namespace velmora::fuzz {

inline int ReadAll(const std::uint8_t* data, std::size_t size, const PictureReader& reader) {
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (file == nullptr) return 0;
  OpenOptions options;
  options.layout = LayoutChoice::Native;
  options.limits.maxPixels = 4'000'000;
  options.limits.maxSide = 8192;
  options.limits.maxScans = 100;
  auto source = reader.open(FilePtr(file), options);
  if (!source) return 0;
  RowSource& rows = **source;
  std::vector<std::uint8_t> row(std::size_t{rows.Width()} * 3);
  std::uint8_t* pointer = row.data();
  for (std::uint32_t y = 0; y < rows.Height(); ++y)
    if (!rows.ReadRows(&pointer, 1).ok()) break;
  return 0;
}

}  // namespace velmora::fuzz
