// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole pictures in each reader's layouts, made to be cut short: a file
// that ends early must never be read as a whole picture.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/picture.h"

namespace velmora::test {

using Bytes = std::vector<std::uint8_t>;

// How a JPEG's scans are coded.
enum class JpegScans {
  Baseline,          // one interleaved scan, Huffman
  Progressive,       // libjpeg's simple progression
  OnePerComponent,   // sequential, one scan for each component in turn
  ArithmeticRestart  // one interleaved scan, arithmetic-coded, a restart every row
};
void WriteJpegScans(const Picture& picture, const std::filesystem::path& path, JpegScans scans);

// Where the bytes after the scan that begins at the `n`th start-of-scan
// marker (from 0) end: the offset of the next marker after that scan.
std::size_t JpegScanEnd(const Bytes& jpeg, int n);

// libtiff writes its directory after the picture data, so that any cut
// loses the directory. Files from cameras and scanners put it first, then
// the data: this rewrites a little-endian classic TIFF that way, with the
// strips or tiles last, in their order.
Bytes TiffDirectoryFirst(const Bytes& tiff);

// The offset and length of a tag's values stored outside the directory
// (as the colour map is), or {0, 0}.
struct ByteRange {
  std::size_t offset = 0;
  std::size_t length = 0;
};
ByteRange TiffTagValues(const Bytes& tiff, std::uint16_t tag);

// Where the first strip or tile starts.
std::size_t TiffFirstDataOffset(const Bytes& tiff);

// A picture of every reader's layouts.
struct WholeFile {
  const char* name;
  const char* fileName;
  std::function<void(const std::filesystem::path&)> make;
  // Bytes at the end that a picture's pixels do not need (an end marker
  // or trailer): a cut among them may lose nothing.
  std::size_t trailer;
  // Where a cut falls inside the picture data, for the layout's own case.
  std::function<std::size_t(const Bytes&)> cutInsideData;
};
std::vector<WholeFile> WholeFiles();
// Tests name a file by its name alone.
inline void PrintTo(const WholeFile& file, std::ostream* os) { *os << file.name; }

}  // namespace velmora::test
