// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/compose.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// The decoder can run ahead of the encoder by at most this many batches, which also caps memory at
// four batches of padded rows.
constexpr int kBatchesInFlight = 4;

// The border colour as the encoder's input expects it. For luma/chroma
// input this is the encoder's own RGB conversion, in the same fixed point,
// so a border given in RGB decodes back to the same RGB.
void BorderPixel(Color c, PixelLayout layout, std::uint8_t out[3]) {
  // Each component is taken as 0 to 255.
  const long r = Red(c), g = Green(c), b = Blue(c);
  if (layout == PixelLayout::Rgb) {
    out[0] = static_cast<std::uint8_t>(r);
    out[1] = static_cast<std::uint8_t>(g);
    out[2] = static_cast<std::uint8_t>(b);
    return;
  }
  // The weights are in 16-bit fixed point: fix(0.299) is 19595, and the three luma weights add up
  // to exactly 65536, so white gives (255 * 65536 + 32768) >> 16 = 255.
  constexpr int kBits = 16;
  constexpr long kHalf = 1L << (kBits - 1);
  constexpr long kOffset = 128L << kBits;
  auto fix = [](double x) { return static_cast<long>(x * (1L << kBits) + 0.5); };
  out[0] = static_cast<std::uint8_t>(
      (fix(0.29900) * r + fix(0.58700) * g + fix(0.11400) * b + kHalf) >> kBits);
  // The chroma weights each add up to zero, so any grey gives (kOffset + kHalf - 1) >> 16 = 128,
  // the neutral chroma.
  out[1] = static_cast<std::uint8_t>(
      (-fix(0.16874) * r - fix(0.33126) * g + fix(0.50000) * b + kOffset + kHalf - 1) >> kBits);
  out[2] = static_cast<std::uint8_t>(
      (fix(0.50000) * r - fix(0.41869) * g - fix(0.08131) * b + kOffset + kHalf - 1) >> kBits);
}

void FillPixels(std::uint8_t* row, std::uint64_t count, const std::uint8_t pixel[3]) {
  if (count == 0) return;
  std::memcpy(row, pixel, 3);
  // Doubling copies fill the run in a few large moves.
  std::uint64_t done = 1;
  while (done < count) {
    // `n` never exceeds `done`, so the source and the destination of each memcpy do not overlap; a
    // run of 5 is filled by copies of 1, 1, 2 and 1 pixels.
    const std::uint64_t n = std::min(done, count - done);
    std::memcpy(row + done * 3, row, n * 3);
    done += n;
  }
}

// A batch of output rows. The border on their left and right is filled once;
// the decoder writes the picture's pixels straight into the middle.
struct Batch {
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t*> rows;     // whole output rows
  std::vector<std::uint8_t*> middles;  // where each row's picture pixels go
  // Rows filled by the decoder; only the overlapped path sets it, since the in-line path counts
  // rows itself.
  std::uint32_t count = 0;

  Batch(const FitGeometry& g, std::uint32_t pictureWidth, const std::uint8_t border[3])
      : bytes(g.canvasW * 3 * kRowsPerBatch), rows(kRowsPerBatch), middles(kRowsPerBatch) {
    const std::uint64_t rowBytes = g.canvasW * 3;
    for (std::uint32_t i = 0; i < kRowsPerBatch; ++i) {
      rows[i] = bytes.data() + i * rowBytes;
      middles[i] = rows[i] + g.x * 3;
      // This assumes g.x + pictureWidth <= g.canvasW. The borders are never overwritten, because
      // the decoder writes only pictureWidth pixels from each middle, so they are filled once per
      // batch for the whole picture.
      FillPixels(rows[i], g.x, border);
      FillPixels(middles[i] + std::uint64_t{pictureWidth} * 3, g.canvasW - g.x - pictureWidth,
                 border);
    }
  }
};

// Batches passed from the decoding thread to the encoding one and back.
class BatchQueue {
 public:
  explicit BatchQueue(std::vector<Batch>& batches) {
    // The queue holds raw pointers, so `batches` must outlive it and must not reallocate.
    for (Batch& b : batches) free_.push_back(&b);
  }
  Batch* TakeFree() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return cancelled_ || !free_.empty(); });
    // After Cancel this returns null even if a batch is free, which is how the decoder learns to
    // stop.
    if (cancelled_) return nullptr;
    Batch* b = free_.front();
    free_.pop_front();
    return b;
  }
  void GiveFull(Batch* b) {
    std::lock_guard lock(mutex_);
    full_.push_back(b);
    changed_.notify_all();
  }
  void Fail(Failure failure) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
    changed_.notify_all();
  }
  // The next decoded batch, or null after a decoding failure.
  Batch* TakeFull() {
    std::unique_lock lock(mutex_);
    // Batches decoded before a failure are still handed out; null comes only once they have been
    // drained.
    changed_.wait(lock, [&] { return failure_ || !full_.empty(); });
    if (full_.empty()) return nullptr;
    Batch* b = full_.front();
    full_.pop_front();
    return b;
  }
  void GiveFree(Batch* b) {
    std::lock_guard lock(mutex_);
    free_.push_back(b);
    changed_.notify_all();
  }
  void Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
  }
  Failure failure() {
    std::lock_guard lock(mutex_);
    // Valid only after TakeFull has returned null, since only then is `failure_` known to be set.
    return *failure_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch*> free_;
  std::deque<Batch*> full_;
  std::optional<Failure> failure_;
  bool cancelled_ = false;
};

Status WriteBorderRows(JpegWriter& writer, std::uint64_t count, std::vector<std::uint8_t>& row) {
  std::uint8_t* rows[kRowsPerBatch];
  // Every pointer names the same border row, so any number of border rows needs just one row of
  // memory.
  std::fill(std::begin(rows), std::end(rows), row.data());
  while (count > 0) {
    // `count` is 64-bit, so it is written out in chunks of at most one batch.
    const auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, kRowsPerBatch));
    if (Status s = writer.WriteRows(rows, n); !s) return s;
    count -= n;
  }
  return {};
}

}  // namespace

Status Compose(RowSource& source, const FitGeometry& g, Color border, JpegWriter& writer,
               Decoding decoding) {
  std::uint8_t pixel[3];
  // The border is encoded in the source's layout, since whole rows go to the writer as they are.
  BorderPixel(border, source.Layout(), pixel);
  std::vector<std::uint8_t> borderRow(g.canvasW * 3);
  FillPixels(borderRow.data(), g.canvasW, pixel);
  const std::uint32_t h = source.Height();

  if (Status s = WriteBorderRows(writer, g.y, borderRow); !s) return s;

  // A picture that fits in one batch gains nothing from a second thread, so it also takes the
  // in-line path.
  if (decoding == Decoding::InLine || h <= kRowsPerBatch) {
    Batch batch(g, source.Width(), pixel);
    for (std::uint32_t y = 0; y < h; y += kRowsPerBatch) {
      const std::uint32_t n = std::min(kRowsPerBatch, h - y);
      if (Status s = source.ReadRows(batch.middles.data(), n); !s) return s;
      if (Status s = writer.WriteRows(batch.rows.data(), n); !s) return s;
    }
  } else {
    std::vector<Batch> batches;
    // With the capacity reserved, emplace_back never moves the batches whose addresses the queue
    // holds.
    batches.reserve(kBatchesInFlight);
    for (int i = 0; i < kBatchesInFlight; ++i) batches.emplace_back(g, source.Width(), pixel);
    BatchQueue queue(batches);
    // The jthread is declared after the queue and the batches, so on any return it is joined
    // before they are destroyed.
    std::jthread decoder([&] {
      try {
        for (std::uint32_t y = 0; y < h; y += kRowsPerBatch) {
          Batch* b = queue.TakeFree();
          if (b == nullptr) return;
          b->count = std::min(kRowsPerBatch, h - y);
          if (Status s = source.ReadRows(b->middles.data(), b->count); !s) {
            queue.Fail(s.failure());
            return;
          }
          queue.GiveFull(b);
        }
      } catch (const std::bad_alloc&) {
        queue.Fail(OutOfMemory());
      }
    });
    // This loop steps through the rows exactly as the decoder's does, so it takes exactly as many
    // batches as are decoded.
    for (std::uint32_t y = 0; y < h; y += kRowsPerBatch) {
      Batch* b = queue.TakeFull();
      if (b == nullptr) return queue.failure();
      Status s = writer.WriteRows(b->rows.data(), b->count);
      if (!s) {
        // Cancel frees a decoder waiting in TakeFree; the join in decoder's destructor then waits
        // for it to finish.
        queue.Cancel();
        return s;
      }
      queue.GiveFree(b);
    }
  }
  // The border rows below the picture: whatever the canvas height leaves after the top border and
  // the picture.
  return WriteBorderRows(writer, g.canvasH - g.y - h, borderRow);
}

}  // namespace velmora
