// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/picture.h"
#include "engine/row_source.h"

namespace velmora {

// How finely every output is coded, the same for every picture of a job.
enum class ChromaSampling {
  Full,  // 4:4:4: colour at the same resolution as brightness, for print
  Half,  // 4:2:0: colour at half the resolution each way
};
struct JpegEncoding {
  int quality = 100;  // 1-100, as libjpeg counts it
  ChromaSampling chroma = ChromaSampling::Full;
};

struct JpegOptions {
  JpegEncoding encoding;
  int dotsPerInch = 0;  // 0 leaves the density unset
  std::vector<std::uint8_t> iccProfile;
  // Segment payloads written as they are, each at most 65,533 bytes: EXIF
  // right after JFIF (APP1), then XMP (APP1), the profile (APP2) and IPTC
  // (APP13). An empty one is left out.
  std::vector<std::uint8_t> exifApp1;
  std::vector<std::uint8_t> xmpApp1;
  std::vector<std::uint8_t> iptcApp13;
  // What the encoder may allocate for itself; 0 for no limit of our own.
  std::size_t maxEncoderMemory = 0;
};

// Encodes rows as they come: a baseline JPEG, by default at quality 100
// with every channel at full resolution (4:4:4), for print.
class JpegWriter {
 public:
  JpegWriter();
  ~JpegWriter();
  JpegWriter(const JpegWriter&) = delete;
  JpegWriter& operator=(const JpegWriter&) = delete;

  Status Start(std::FILE* out, std::uint32_t width, std::uint32_t height, PixelLayout layout,
               const JpegOptions& options);
  // Each row holds width * 3 bytes in the layout given to Start.
  Status WriteRows(std::uint8_t* const* rows, std::uint32_t count);
  Status Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Writes a picture as a baseline JPEG, by default at quality 100 without
// chroma subsampling. The file appears whole or not at all.
Status WriteJpeg(const Picture& picture, const std::filesystem::path& path,
                 const JpegOptions& options = {});

}  // namespace velmora
