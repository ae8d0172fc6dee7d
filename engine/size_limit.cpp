#include "engine/size_limit.h"

#include <stdio.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace velmora {
namespace {

// Where an attempt's bytes go: memory, up to the limit. A write past it
// fails, which stops the encoder there instead of coding the rest of a
// file that cannot be used.
struct BoundedBytes {
  std::vector<std::uint8_t> bytes;
  std::uint64_t limit = 0;
  bool over = false;
};

ssize_t WriteBounded(void* cookie, const char* data, std::size_t size) {
  auto* sink = static_cast<BoundedBytes*>(cookie);
  if (sink->bytes.size() + size > sink->limit) {
    sink->over = true;
    return 0;  // the stream's error: the encoder stops
  }
  try {
    sink->bytes.insert(sink->bytes.end(), data, data + size);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return static_cast<ssize_t>(size);
}

// The outcome of one attempt: its file when it fit, nothing when it did not.
Result<std::optional<std::vector<std::uint8_t>>> Attempt(std::uint64_t maxBytes, int quality,
                                                         const EncodeAt& encode) {
  BoundedBytes sink;
  sink.limit = maxBytes;
  cookie_io_functions_t io{};
  io.write = WriteBounded;
  FilePtr stream(fopencookie(&sink, "wb", io));
  if (!stream) return TooLarge("not enough memory");
  Status s = encode(quality, stream.get());
  // What the stream still buffers reaches the sink before it is judged.
  if (s && std::fflush(stream.get()) != 0 && !sink.over) s = WriteFailure("JPEG: cannot encode");
  stream.reset();
  if (sink.over) return std::optional<std::vector<std::uint8_t>>();
  if (!s) return s.failure();
  return std::optional<std::vector<std::uint8_t>>(std::move(sink.bytes));
}

// Rows from a picture held in memory, read again from the top for each
// attempt; the bytes are in the layout of the source they came from.
class HeldRows final : public RowSource {
 public:
  HeldRows(const Picture& picture, PixelLayout layout) : picture_(picture) {
    width_ = picture.width;
    height_ = picture.height;
    layout_ = layout;
  }
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override {
    if (count > height_ - next_) return OpenFailure("read past the last row");
    for (std::uint32_t i = 0; i < count; ++i, ++next_)
      std::memcpy(rows[i], picture_.Row(next_), picture_.RowBytes());
    return {};
  }

 private:
  const Picture& picture_;
  std::uint32_t next_ = 0;
};

// The whole source in memory, in its own layout: a picture it already
// holds is taken over, anything else is read row by row.
Result<Picture> HoldRows(RowSource& source) {
  if (std::optional<Picture> held = source.TakePicture()) return std::move(*held);
  Picture picture(source.Width(), source.Height());
  std::uint8_t* rows[kRowsPerBatch];
  for (std::uint32_t y = 0; y < picture.height; y += kRowsPerBatch) {
    const std::uint32_t n = std::min(kRowsPerBatch, picture.height - y);
    for (std::uint32_t i = 0; i < n; ++i) rows[i] = picture.Row(y + i);
    if (Status s = source.ReadRows(rows, n); !s) return s.failure();
  }
  return picture;
}

}  // namespace

Result<SizedJpeg> HighestQualityWithin(std::uint64_t maxBytes, int highest,
                                       const EncodeAt& encode) {
  highest = std::clamp(highest, 1, 100);
  const int lowest = std::min(highest, kLowestLimitedQuality);
  SizedJpeg best;
  auto tryQuality = [&](int quality) -> Result<bool> {
    auto attempt = Attempt(maxBytes, quality, encode);
    if (!attempt) return attempt.failure();
    if (!*attempt) return false;
    best.bytes = std::move(**attempt);
    best.quality = quality;
    return true;
  };
  // Most pictures fit at the quality asked for: one attempt.
  Result<bool> fits = tryQuality(highest);
  if (!fits) return fits.failure();
  if (*fits) return best;
  if (lowest == highest || !*(fits = tryQuality(lowest))) {
    if (!fits) return fits.failure();
    return TooLarge("the file would be larger than the limit of " + std::to_string(maxBytes) +
                    " bytes even at quality " + std::to_string(lowest));
  }
  // `fits` holds at `low` and not at `high`: halve the gap until they
  // are one step apart, so the quality found is one whose next step was
  // tried and did not fit.
  int low = lowest, high = highest;
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    Result<bool> middleFits = tryQuality(middle);
    if (!middleFits) return middleFits.failure();
    if (*middleFits) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return best;
}

Result<SizedJpeg> ComposeWithinSize(RowSource& source, const FitGeometry& g, Color border,
                                    const JpegOptions& jpeg, std::uint64_t maxBytes) {
  const PixelLayout layout = source.Layout();
  Result<Picture> held = HoldRows(source);
  if (!held) return held.failure();
  const Picture& picture = *held;
  return HighestQualityWithin(
      maxBytes, jpeg.encoding.quality, [&](int quality, std::FILE* out) -> Status {
        JpegOptions options = jpeg;
        options.encoding.quality = quality;
        HeldRows rows(picture, layout);
        JpegWriter writer;
        Status s = writer.Start(out, static_cast<std::uint32_t>(g.canvasW),
                                static_cast<std::uint32_t>(g.canvasH), layout, options);
        // The rows are in memory already: a second thread would only add work.
        if (s) s = Compose(rows, g, border, writer, Decoding::InLine);
        if (s) s = writer.Finish();
        return s;
      });
}

}  // namespace velmora
