#include "engine/fitting_pipeline.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/edge_colour.h"
#include "engine/jpeg_writer.h"
#include "engine/number_text.h"

namespace velmora {
namespace {

constexpr int kBatchesInFlight = 4;

std::string Whole(double v) { return FormatNumber(v, "0"); }
std::string ThreeDecimals(double v) { return FormatNumber(v, "##.000"); }

// The border colour as the encoder's input expects it. For luma/chroma
// input this is the encoder's own RGB conversion, in the same fixed point,
// so a border given in RGB decodes back to the same RGB.
void BorderPixel(Color c, PixelLayout layout, std::uint8_t out[3]) {
  const long r = Red(c), g = Green(c), b = Blue(c);
  if (layout == PixelLayout::Rgb) {
    out[0] = static_cast<std::uint8_t>(r);
    out[1] = static_cast<std::uint8_t>(g);
    out[2] = static_cast<std::uint8_t>(b);
    return;
  }
  constexpr int kBits = 16;
  constexpr long kHalf = 1L << (kBits - 1);
  constexpr long kOffset = 128L << kBits;
  auto fix = [](double x) { return static_cast<long>(x * (1L << kBits) + 0.5); };
  out[0] = static_cast<std::uint8_t>(
      (fix(0.29900) * r + fix(0.58700) * g + fix(0.11400) * b + kHalf) >> kBits);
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
  std::uint32_t count = 0;

  Batch(const FitGeometry& g, std::uint32_t pictureWidth, const std::uint8_t border[3])
      : bytes(g.canvasW * 3 * kRowsPerBatch), rows(kRowsPerBatch), middles(kRowsPerBatch) {
    const std::uint64_t rowBytes = g.canvasW * 3;
    for (std::uint32_t i = 0; i < kRowsPerBatch; ++i) {
      rows[i] = bytes.data() + i * rowBytes;
      middles[i] = rows[i] + g.x * 3;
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
    for (Batch& b : batches) free_.push_back(&b);
  }
  Batch* TakeFree() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return cancelled_ || !free_.empty(); });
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
  std::fill(std::begin(rows), std::end(rows), row.data());
  while (count > 0) {
    const auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, kRowsPerBatch));
    if (Status s = writer.WriteRows(rows, n); !s) return s;
    count -= n;
  }
  return {};
}

// Decodes the source's rows into the middle of the output rows and encodes
// them, with the border rows above and below.
Status Compose(RowSource& source, const FitGeometry& g, Color border, JpegWriter& writer,
               Decoding decoding) {
  std::uint8_t pixel[3];
  BorderPixel(border, source.Layout(), pixel);
  std::vector<std::uint8_t> borderRow(g.canvasW * 3);
  FillPixels(borderRow.data(), g.canvasW, pixel);
  const std::uint32_t h = source.Height();

  if (Status s = WriteBorderRows(writer, g.y, borderRow); !s) return s;

  if (decoding == Decoding::InLine || h <= kRowsPerBatch) {
    Batch batch(g, source.Width(), pixel);
    for (std::uint32_t y = 0; y < h; y += kRowsPerBatch) {
      const std::uint32_t n = std::min(kRowsPerBatch, h - y);
      if (Status s = source.ReadRows(batch.middles.data(), n); !s) return s;
      if (Status s = writer.WriteRows(batch.rows.data(), n); !s) return s;
    }
  } else {
    std::vector<Batch> batches;
    batches.reserve(kBatchesInFlight);
    for (int i = 0; i < kBatchesInFlight; ++i) batches.emplace_back(g, source.Width(), pixel);
    BatchQueue queue(batches);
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
        queue.Fail(TooLarge("not enough memory"));
      }
    });
    for (std::uint32_t y = 0; y < h; y += kRowsPerBatch) {
      Batch* b = queue.TakeFull();
      if (b == nullptr) return queue.failure();
      Status s = writer.WriteRows(b->rows.data(), b->count);
      if (!s) {
        queue.Cancel();
        return s;
      }
      queue.GiveFree(b);
    }
  }
  return WriteBorderRows(writer, g.canvasH - g.y - h, borderRow);
}

// Cells 1 and 2 say what failed for a picture that could not be read;
// failures after it was measured keep its old size and use cells 4 and 5.
void MarkFailed(ItemResult& result, const Failure& failure, bool measured) {
  ResultsRow& row = result.row;
  const int first = measured ? kNewX : kOldX;
  for (int c = first; c < 8; ++c) row[c].clear();
  row[first] = "Failed";
  switch (failure.kind) {
    case FailureKind::Open: row[first + 1] = "to open"; break;
    case FailureKind::TooLarge: row[first + 1] = "too large"; break;
    case FailureKind::Write: row[first + 1] = "to write"; break;
  }
  result.outcome = ItemOutcome::Failed;
  result.output.clear();
  result.failure = failure;
}

// A whole, non-negative pixel count; anything beyond any possible picture
// (an absurd ratio, infinity, NaN) becomes the largest count, which every
// size limit then refuses.
std::uint64_t ToPixels(double v) {
  if (!(v >= 0 && v < 1e15)) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(v);
}

}  // namespace

FitGeometry ComputeFit(double w, double h, double ratio) {
  FitGeometry g;
  g.newW = w;
  g.newH = h;
  if (h < w) {
    g.oldRatio = w / h;
    if (ratio < g.oldRatio) {
      g.newH = (h * g.oldRatio) / ratio;
    } else {
      g.newW = (w * ratio) / g.oldRatio;
    }
    g.newRatio = g.newW / g.newH;
  } else {
    g.oldRatio = h / w;
    if (ratio < g.oldRatio) {
      g.newW = (w * g.oldRatio) / ratio;
    } else {
      g.newH = (h * ratio) / g.oldRatio;
    }
    g.newRatio = g.newH / g.newW;
  }
  // Never below the source (rounding of the ratio could leave a hair less).
  g.canvasW = std::max(ToPixels(std::round(g.newW)), ToPixels(w));
  g.canvasH = std::max(ToPixels(std::round(g.newH)), ToPixels(h));
  g.x = ToPixels(std::max(0.0, std::floor((g.newW - w) / 2)));
  g.y = ToPixels(std::max(0.0, std::floor((g.newH - h) / 2)));
  return g;
}

std::filesystem::path OutputFileFor(const std::filesystem::path& input,
                                    const std::filesystem::path& output) {
  std::error_code ec;
  if (std::filesystem::is_directory(output, ec))
    return output / (BaseName(input.filename().string()) + ".jpg");
  return output;
}

ItemResult ProcessItem(const FitSettings& settings, const std::filesystem::path& input,
                       const std::filesystem::path& output, const ProcessOptions& options) {
  ItemResult result;
  std::error_code ec;
  // A broken link still counts as an entry: it gets a row saying it failed.
  if (input.empty() || output.empty() ||
      !std::filesystem::exists(std::filesystem::symlink_status(input, ec)))
    return result;
  result.row[kName] = input.filename().string();

  try {
    const LayoutChoice layout =
        settings.autoBorderColor ? LayoutChoice::RgbOnly : LayoutChoice::Native;
    Result<std::unique_ptr<RowSource>> opened = OpenPicture(input, layout, options.readLimits);
    if (!opened) {
      MarkFailed(result, opened.failure(), false);
      return result;
    }
    std::unique_ptr<RowSource> source = std::move(*opened);
    const double w = source->Width(), h = source->Height();
    result.row[kOldX] = Whole(w);
    result.row[kOldY] = Whole(h);

    const FitGeometry g = ComputeFit(w, h, settings.imageRatio);
    result.row[kOldRatio] = ThreeDecimals(g.oldRatio);
    const CanvasLimits& limits = options.canvasLimits;
    if (g.canvasW > limits.maxSide || g.canvasH > limits.maxSide ||
        g.canvasW * g.canvasH > limits.maxPixels) {
      MarkFailed(result,
                 TooLarge("a padded size of " + Whole(g.newW) + " x " + Whole(g.newH) + " pixels"),
                 true);
      return result;
    }
    result.row[kNewX] = Whole(g.newW);
    result.row[kNewY] = Whole(g.newH);
    result.row[kNewRatio] = ThreeDecimals(g.newRatio);

    Color border = settings.borderColor;
    if (settings.autoBorderColor) {
      // The edge colour needs the bottom row before the first output row can
      // be written, so the whole source is held.
      std::vector<std::uint8_t> icc = source->IccProfile();
      Result<Picture> picture = ReadPicture(*source);
      if (!picture) {
        MarkFailed(result, picture.failure(), false);
        return result;
      }
      const EdgeColorChoice choice = FindMostUsedEdgeColor(
          *picture, settings.borderColor, settings.autoBorderColorThresholdPercent);
      border = choice.color;
      result.row[kThreshold] = choice.shareText;
      source = std::make_unique<PictureRowSource>(std::move(*picture), std::move(icc));
    }

    const std::filesystem::path target = OutputFileFor(input, output);
    Result<AtomicFile> file = AtomicFile::Create(target);
    if (!file) {
      MarkFailed(result, file.failure(), true);
      return result;
    }
    JpegOptions jpeg;
    const double longInches = PrintLongSide(settings);
    if (longInches > 0)
      jpeg.dotsPerInch = static_cast<int>(std::min(
          65535.0, std::round(static_cast<double>(std::max(g.canvasW, g.canvasH)) / longInches)));
    jpeg.iccProfile = source->IccProfile();
    JpegWriter writer;
    Status s = writer.Start(file->stream(), static_cast<std::uint32_t>(g.canvasW),
                            static_cast<std::uint32_t>(g.canvasH), source->Layout(), jpeg);
    if (s) s = Compose(*source, g, border, writer, options.decoding);
    if (s) s = writer.Finish();
    if (s) s = file->Commit();
    if (!s) {
      MarkFailed(result, s.failure(), s.failure().kind == FailureKind::Write);
      return result;
    }
    result.outcome = ItemOutcome::Written;
    result.output = target;
    return result;
  } catch (const std::bad_alloc&) {
    MarkFailed(result, TooLarge("not enough memory"), !result.row[kOldRatio].empty());
  } catch (const std::system_error& e) {
    MarkFailed(result, WriteFailure(e.what()), !result.row[kOldRatio].empty());
  }
  return result;
}

}  // namespace velmora
