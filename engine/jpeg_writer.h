#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/picture_io.h"

namespace velmora {

// Encodes rows as they come: a baseline JPEG at quality 100 with every
// channel at full resolution (4:4:4), for print.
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

}  // namespace velmora
