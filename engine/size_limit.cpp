// SPDX-License-Identifier: GPL-3.0-or-later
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
  if (!stream) return OutOfMemory();
  Status s = encode(quality, stream.get());
  // What the stream still buffers reaches the sink before it is judged.
  // Short of the limit, the sink only refuses bytes when memory runs out.
  if (s && std::fflush(stream.get()) != 0 && !sink.over) s = OutOfMemory("JPEG: cannot encode");
  stream.reset();
  // Only the coder's own failure can come from the limit; a picture that
  // could not be read fails as it is.
  if (!s && CellOf(s.failure().kind) != FailureCell::Write) return s.failure();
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

// Hands the source's rows on as they are decoded and keeps a copy of each,
// so that the first attempt overlaps decoding and coding just as a picture
// without a limit does, and the attempts after it need no second decoding.
class KeepingRows final : public RowSource {
 public:
  KeepingRows(RowSource& source, Picture& kept) : source_(source), kept_(kept) {
    width_ = source.Width();
    height_ = source.Height();
    layout_ = source.Layout();
  }
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override {
    if (Status s = source_.ReadRows(rows, count); !s) return s;
    for (std::uint32_t i = 0; i < count; ++i, ++next_)
      std::memcpy(kept_.Row(next_), rows[i], kept_.RowBytes());
    return {};
  }
  // Reads what an attempt stopped at the limit left unread straight into
  // the copy.
  Status KeepTheRest() {
    std::uint8_t* rows[kRowsPerBatch];
    while (next_ < height_) {
      const std::uint32_t n = std::min(kRowsPerBatch, height_ - next_);
      for (std::uint32_t i = 0; i < n; ++i) rows[i] = kept_.Row(next_ + i);
      if (Status s = source_.ReadRows(rows, n); !s) return s;
      next_ += n;
    }
    return {};
  }

 private:
  RowSource& source_;
  Picture& kept_;
  std::uint32_t next_ = 0;
};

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
                        " bytes even at quality " + std::to_string(lowest),
                    Limit::FileSize, {std::to_string(maxBytes), std::to_string(lowest)});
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
                                    const JpegOptions& jpeg, std::uint64_t maxBytes,
                                    Decoding decoding) {
  const PixelLayout layout = source.Layout();
  // A picture the source already holds (for an automatic border) is taken
  // over; any other is copied as the first attempt decodes it.
  std::optional<Picture> taken = source.TakePicture();
  bool held = taken.has_value();
  Picture picture = held ? std::move(*taken) : Picture(source.Width(), source.Height());
  return HighestQualityWithin(
      maxBytes, jpeg.encoding.quality, [&](int quality, std::FILE* out) -> Status {
        JpegOptions options = jpeg;
        options.encoding.quality = quality;
        JpegWriter writer;
        Status s = writer.Start(out, static_cast<std::uint32_t>(g.canvasW),
                                static_cast<std::uint32_t>(g.canvasH), layout, options);
        if (!held) {
          KeepingRows keeping(source, picture);
          if (s) s = Compose(keeping, g, border, writer, decoding);
          if (s) s = writer.Finish();
          // A picture that cannot be decoded fails as such, whatever became
          // of the attempt's size.
          if (!s && CellOf(s.failure().kind) != FailureCell::Write) return s;
          if (Status rest = keeping.KeepTheRest(); !rest) return rest;
          held = true;
          return s;
        }
        // The rows are in memory already: a second thread would only add work.
        HeldRows rows(picture, layout);
        if (s) s = Compose(rows, g, border, writer, Decoding::InLine);
        if (s) s = writer.Finish();
        return s;
      });
}

}  // namespace velmora
