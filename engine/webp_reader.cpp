// SPDX-License-Identifier: GPL-3.0-or-later
// WebP pictures: a still picture, or the first frame of an animation drawn
// on its canvas; the colour channels only.
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/codec_libraries.h"
#include "engine/colour.h"
#include "engine/exif_orientation.h"
#include "engine/metadata_blocks.h"
#include "engine/picture_reader.h"

namespace velmora {
namespace {

// Enough for the RIFF header and the first chunk's header, which hold the
// canvas size.
constexpr std::size_t kHeaderBytes = 64;
// The format's largest side (14 bits, or 24 in the VP8X header).
constexpr std::uint64_t kMostSide = std::uint64_t{1} << 24;

struct DemuxDelete {
  void operator()(WebPDemuxer* d) const noexcept { Webp().WebPDemuxDelete(d); }
};

// Data a WebP file should not hold: damage, in the reader's own words.
Failure WebpFailure(const std::string& what) {
  Failure f{FailureKind::Damaged, "WebP: " + what};
  f.format = "WebP";
  return f;
}

std::uint32_t LittleEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

// No encoder writes more than this for a picture: lossless data stores a
// pixel's four channels literally in at most 60 bits, and lossy data or a
// separate alpha plane takes less. Beyond it a chunk's claimed length is
// damage (or a hole in a sparse file), which is refused before it is read.
constexpr std::uint64_t kMostCodedBytesPerPixel = 8;
constexpr std::uint64_t kCodedSlack = std::uint64_t{1} << 20;
// Larger colour profiles are not made; such a length is damage too.
constexpr std::uint64_t kMostProfileBytes = std::uint64_t{64} << 20;

bool IsChunk(const std::uint8_t* fourCc, const char* name) {
  return std::memcmp(fourCc, name, 4) == 0;
}

// Where the chunks that the first picture needs lie in the file: the
// canvas (VP8X), the colour profile, the animation's header and the first
// frame or still picture. Metadata, unknown chunks and later frames are
// never read, whatever length they claim; `pixels` is the canvas's area,
// already within the limits.
struct Span {
  std::uint64_t offset, length;  // a whole chunk, header and padding included
  std::uint64_t stored;          // as much of it as the file holds: a last pad may be missing
};
Result<std::vector<Span>> FirstPictureChunks(std::FILE* f, std::uint64_t riffEnd,
                                             std::uint64_t pixels) {
  std::vector<Span> kept;
  for (std::uint64_t at = 12; at + 8 <= riffEnd;) {
    std::uint8_t head[8];
    if (fseeko(f, static_cast<off_t>(at), SEEK_SET) != 0 || std::fread(head, 1, 8, f) != 8)
      return Damaged("WebP", "the file is cut short");
    const std::uint64_t size = LittleEndian32(head + 4);
    const std::uint64_t whole = 8 + size + (size & 1);
    if (8 + size > riffEnd - at) return Damaged("WebP", "a chunk runs past the file's end");
    const bool picture = IsChunk(head, "VP8 ") || IsChunk(head, "VP8L") || IsChunk(head, "ANMF");
    const bool coded = picture || IsChunk(head, "ALPH");
    if (coded && size > pixels * kMostCodedBytesPerPixel + kCodedSlack)
      return WebpFailure(std::to_string(size) + " bytes of picture data for " +
                         std::to_string(pixels) + " pixels");
    if (IsChunk(head, "ICCP") && size > kMostProfileBytes)
      return WebpFailure("colour profile of " + std::to_string(size) + " bytes");
    if (coded || IsChunk(head, "VP8X") || IsChunk(head, "ICCP") || IsChunk(head, "ANIM"))
      kept.push_back({at, whole, std::min(whole, riffEnd - at)});
    if (picture) return kept;
    at += whole;
  }
  return WebpFailure("no picture");
}

std::uint64_t KeptBytes(const std::vector<Span>& chunks) {
  std::uint64_t bytes = 12;
  for (const Span& c : chunks) bytes += c.length;
  return bytes;
}

// The RIFF length, checked against the file's, and the canvas's area from
// the first chunk's header.
struct Layout {
  std::uint64_t riffEnd = 0;
  WebPBitstreamFeatures features{};
  bool metadata = false;  // the canvas header says EXIF or XMP follow
};
Result<Layout> ReadLayout(std::FILE* f) {
  std::uint8_t header[kHeaderBytes];
  const std::size_t got = std::fread(header, 1, sizeof header, f);
  if (got < 12 || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WEBP", 4) != 0)
    return NotAPicture("WebP", "WebP: not a WebP file");
  Layout layout;
  if (Webp().WebPGetFeaturesInternal(header, got, &layout.features, WEBP_DECODER_ABI_VERSION) !=
      VP8_STATUS_OK)
    return WebpFailure("damaged header");
  // Anything after the RIFF length is not part of the picture. A length
  // past the file's end is refused before anything is allocated for it.
  layout.riffEnd = std::uint64_t{LittleEndian32(header + 4)} + 8;
  layout.metadata = got >= 21 && IsChunk(header + 12, "VP8X") && (header[20] & 0x0C) != 0;
  if (fseeko(f, 0, SEEK_END) != 0) return OpenFailure("WebP: cannot seek", std::strerror(errno));
  const off_t fileSize = ftello(f);
  if (fileSize < 0 || layout.riffEnd > static_cast<std::uint64_t>(fileSize))
    return Damaged("WebP", "the file is cut short");
  return layout;
}

// The EXIF and XMP chunks, which come after the picture's data: each is
// read only when its length is sane; a larger or damaged one is left out
// and noted. Only the chunks' headers are read on the way.
void ReadMetadataChunks(std::FILE* f, std::uint64_t riffEnd, PictureInfo& info) {
  for (std::uint64_t at = 12; at + 8 <= riffEnd;) {
    std::uint8_t head[8];
    if (fseeko(f, static_cast<off_t>(at), SEEK_SET) != 0 || std::fread(head, 1, 8, f) != 8) return;
    const std::uint64_t size = LittleEndian32(head + 4);
    const bool exif = IsChunk(head, "EXIF") && info.exif.empty();
    const bool xmp = IsChunk(head, "XMP ") && info.xmp.empty();
    if (exif || xmp) {
      std::vector<std::uint8_t> bytes;
      if (size <= kMostMetadataBytes && 8 + size <= riffEnd - at) {
        bytes.resize(static_cast<std::size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
      }
      const std::span<const std::uint8_t> tiff = exif ? ExifTiffStructure(bytes) : bytes;
      if (tiff.empty()) info.metadataLeftOut = true;
      if (exif) info.exif.assign(tiff.begin(), tiff.end());
      if (xmp) info.xmp.assign(tiff.begin(), tiff.end());
    }
    at += 8 + size + (size & 1);
  }
}

// The EXIF orientation, which turns a WebP picture: the format has no turn
// of its own.
int WebpOrientation(const PictureInfo& info) {
  return TiffOrientation(info.exif.data(), info.exif.size());
}

struct IdecDelete {
  void operator()(WebPIDecoder* d) const noexcept { Webp().WebPIDelete(d); }
};

// Address space for the decoder's rows, of which only the rows between the
// last handed out and the last decoded take memory: the decoder writes the
// whole picture's rows into one buffer, and the pages behind the rows
// already handed over are given back as it goes.
class RowWindow {
 public:
  RowWindow() = default;
  RowWindow(const RowWindow&) = delete;
  RowWindow& operator=(const RowWindow&) = delete;
  ~RowWindow() {
    if (mapped_ != nullptr) munmap(mapped_, mappedSize_);
  }
  bool Map(std::size_t size) {
    // Huge pages take a five-hundredth of the faults to fill; the window
    // starts on one, so that they are given back whole.
    mappedSize_ = size + kHugePage;
    void* p = mmap(nullptr, mappedSize_, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    mapped_ = static_cast<std::uint8_t*>(p);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p);
    base_ = mapped_ + ((kHugePage - at % kHugePage) % kHugePage);
    madvise(base_, size, MADV_HUGEPAGE);
    size_ = size;
    return true;
  }
  std::uint8_t* Data() const { return base_; }
  std::size_t Size() const { return size_; }
  // Gives back the whole huge pages before `end`.
  void ReleaseBefore(std::size_t end) {
    const std::size_t upTo = end / kHugePage * kHugePage;
    if (upTo <= released_) return;
    madvise(base_ + released_, upTo - released_, MADV_DONTNEED);
    released_ = upTo;
  }

 private:
  static constexpr std::size_t kHugePage = std::size_t{2} << 20;
  std::uint8_t* mapped_ = nullptr;
  std::size_t mappedSize_ = 0;
  std::uint8_t* base_ = nullptr;
  std::size_t size_ = 0;
  std::size_t released_ = 0;
};

// A still picture decoded as its rows are asked for: the coded data are
// given to libwebp's incremental decoder a slice at a time, and the rows it
// has finished are handed over.
class WebpRows final : public RowSource {
 public:
  // `data` holds the chunks the picture needs; `coded` lies within them.
  static Result<std::unique_ptr<RowSource>> Open(std::vector<std::uint8_t> data, WebPData coded,
                                                 std::uint32_t width, std::uint32_t height,
                                                 PictureInfo info) {
    std::unique_ptr<WebpRows> source(new WebpRows(std::move(data), coded, width, height));
    const std::size_t stride = std::size_t{width} * 3;
    if (!source->window_.Map(stride * height))
      return TooLarge("WebP of " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels: not enough memory");
    source->decoder_.reset(Webp().WebPINewRGB(MODE_RGB, source->window_.Data(),
                                              source->window_.Size(), static_cast<int>(stride)));
    if (!source->decoder_) return OutOfMemory("WebP: out of memory");
    // The first slice shows data that do not decode at all before any row
    // is asked for.
    if (Status s = source->Feed(); !s) return s.failure();
    source->info_ = std::move(info);
    return std::unique_ptr<RowSource>(std::move(source));
  }

  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override {
    if (count > height_ - nextRow_) return OpenFailure("read past the last row");
    while (decodedRows_ < nextRow_ + count)
      if (Status s = Feed(); !s) return s;
    const std::size_t stride = std::size_t{width_} * 3;
    for (std::uint32_t i = 0; i < count; ++i, ++nextRow_)
      std::memcpy(rows[i], window_.Data() + std::size_t{nextRow_} * stride, stride);
    window_.ReleaseBefore(std::size_t{nextRow_} * stride);
    return {};
  }

 private:
  // Small enough that rows come soon after their data, large enough that
  // the decoder's work per call outweighs the call.
  static constexpr std::size_t kSlice = std::size_t{64} << 10;

  WebpRows(std::vector<std::uint8_t> data, WebPData coded, std::uint32_t width,
           std::uint32_t height)
      : data_(std::move(data)), coded_(coded) {
    width_ = width;
    height_ = height;
  }

  // Shows the decoder one more slice of the data, in place.
  Status Feed() {
    if (fed_ >= coded_.size) return Damaged("WebP", "the picture data do not decode");
    fed_ += std::min(kSlice, coded_.size - fed_);
    const VP8StatusCode status = Webp().WebPIUpdate(decoder_.get(), coded_.bytes, fed_);
    if (status == VP8_STATUS_OK) {
      decodedRows_ = height_;
      return {};
    }
    if (status != VP8_STATUS_SUSPENDED) return Damaged("WebP", "the picture data do not decode");
    int lastRow = 0;
    if (Webp().WebPIDecGetRGB(decoder_.get(), &lastRow, nullptr, nullptr, nullptr) != nullptr)
      decodedRows_ = static_cast<std::uint32_t>(std::clamp(lastRow, 0, static_cast<int>(height_)));
    return {};
  }

  std::vector<std::uint8_t> data_;
  WebPData coded_;
  RowWindow window_;
  std::unique_ptr<WebPIDecoder, IdecDelete> decoder_;
  std::size_t fed_ = 0;
  std::uint32_t decodedRows_ = 0;
  std::uint32_t nextRow_ = 0;
};

std::uint64_t Side(int side) { return static_cast<std::uint64_t>(std::max(side, 0)); }

Result<std::unique_ptr<RowSource>> OpenWebp(FilePtr file, const OpenOptions& options) {
  if (Status loaded = LoadWebp(); !loaded) return loaded.failure();
  std::FILE* f = file.get();
  const Result<Layout> layout = ReadLayout(f);
  if (!layout) return layout.failure();
  const std::uint64_t canvasW = Side(layout->features.width);
  const std::uint64_t canvasH = Side(layout->features.height);
  if (Status s = CheckSize("WebP", canvasW, canvasH, options.limits); !s) return s.failure();

  // Only the chunks the first picture needs are read, into a file of their
  // own with its RIFF length set to match.
  const Result<std::vector<Span>> chunks =
      FirstPictureChunks(f, layout->riffEnd, canvasW * canvasH);
  if (!chunks) return chunks.failure();
  std::vector<std::uint8_t> data(KeptBytes(*chunks));
  std::memcpy(data.data(), "RIFF\0\0\0\0WEBP", 12);
  const std::uint32_t riffLength = static_cast<std::uint32_t>(data.size() - 8);
  for (int i = 0; i < 4; ++i) data[4 + i] = static_cast<std::uint8_t>(riffLength >> (8 * i));
  std::size_t filled = 12;
  for (const Span& c : *chunks) {
    if (fseeko(f, static_cast<off_t>(c.offset), SEEK_SET) != 0 ||
        std::fread(data.data() + filled, 1, c.stored, f) != c.stored)
      return Damaged("WebP", "the file is cut short");
    filled += c.length;
  }
  PictureInfo info;
  if (layout->metadata) ReadMetadataChunks(f, layout->riffEnd, info);
  file.reset();

  const WebPData whole{data.data(), data.size()};
  std::unique_ptr<WebPDemuxer, DemuxDelete> demux(
      Webp().WebPDemuxInternal(&whole, 0, nullptr, WEBP_DEMUX_ABI_VERSION));
  if (!demux) return Damaged("WebP", "its chunks do not add up");
  const std::uint32_t width = Webp().WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
  const std::uint32_t height = Webp().WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
  if (Status s = CheckSize("WebP", width, height, options.limits); !s) return s.failure();

  WebPIterator frame{};
  if (!Webp().WebPDemuxGetFrame(demux.get(), 1, &frame)) return WebpFailure("no picture");
  const std::uint32_t left = static_cast<std::uint32_t>(frame.x_offset);
  const std::uint32_t top = static_cast<std::uint32_t>(frame.y_offset);
  const std::uint32_t fw = static_cast<std::uint32_t>(frame.width);
  const std::uint32_t fh = static_cast<std::uint32_t>(frame.height);
  const WebPData fragment = frame.fragment;
  Webp().WebPDemuxReleaseIterator(&frame);
  if (fw == 0 || fh == 0 || left > width || top > height || fw > width - left || fh > height - top)
    return WebpFailure("frame outside its canvas");

  WebPChunkIterator chunk{};
  if (Webp().WebPDemuxGetChunk(demux.get(), "ICCP", 1, &chunk)) {
    info.icc = ProfileForRgbPixels({chunk.chunk.bytes, chunk.chunk.size});
    Webp().WebPDemuxReleaseChunkIterator(&chunk);
  }
  const int orientation = WebpOrientation(info);
  if (fw == width && fh == height) {
    // The frame is the whole canvas: its rows are decoded as they are
    // asked for. The demuxer points into `data`, which the source keeps.
    demux.reset();
    Result<std::unique_ptr<RowSource>> rows =
        WebpRows::Open(std::move(data), fragment, width, height, std::move(info));
    if (!rows) return rows;
    return UprightSource(std::move(*rows), orientation);
  }

  Picture picture(width, height);
  {
    // An animation's first frame may cover part of the canvas only; the
    // rest shows the canvas's background colour (stored blue first).
    const std::uint32_t bgra = Webp().WebPDemuxGetI(demux.get(), WEBP_FF_BACKGROUND_COLOR);
    const Color background = MakeColor(bgra >> 16, bgra >> 8, bgra);
    for (std::uint32_t x = 0; x < width; ++x) picture.SetPixel(x, 0, background);
    for (std::uint32_t y = 1; y < height; ++y)
      std::memcpy(picture.Row(y), picture.Row(0), picture.RowBytes());
  }
  const std::size_t stride = picture.RowBytes();
  std::uint8_t* at = picture.Row(top) + std::size_t{left} * 3;
  const std::size_t room = stride * (fh - 1) + std::size_t{fw} * 3;
  if (Webp().WebPDecodeRGBInto(fragment.bytes, fragment.size, at, room, static_cast<int>(stride)) ==
      nullptr)
    return Damaged("WebP", "the picture data do not decode");
  return UprightSource(std::make_unique<PictureRowSource>(std::move(picture), std::move(info)),
                       orientation);
}

Result<PictureHeader> MeasureWebp(std::FILE* file) {
  if (Status loaded = LoadWebp(); !loaded) return loaded.failure();
  const Result<Layout> layout = ReadLayout(file);
  if (!layout) return layout.failure();
  const std::uint64_t w = Side(layout->features.width), h = Side(layout->features.height);
  // Sides beyond 32 bits do not exist in the format; the size check refuses
  // what the limits do not allow.
  PictureHeader header{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
  if (w == 0 || h == 0 || w > kMostSide || h > kMostSide) return header;
  const Result<std::vector<Span>> chunks = FirstPictureChunks(file, layout->riffEnd, w * h);
  if (!chunks) return chunks.failure();
  header.heldBytes = KeptBytes(*chunks);
  // A turned picture is held beside its turned copy.
  if (layout->metadata) {
    PictureInfo info;
    ReadMetadataChunks(file, layout->riffEnd, info);
    if (WebpOrientation(info) != 1) header.heldBytes += w * h * 3;
  }
  return header;
}

bool SniffWebp(std::span<const std::uint8_t> head) {
  return head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
         std::memcmp(head.data() + 8, "WEBP", 4) == 0;
}

constexpr std::string_view kWebpEndings[] = {".webp"};

}  // namespace

// Decoded whole, with an animation's canvas beside its frame; the chunks
// read are held beside them.
extern const PictureReader kWebpReader{"WebP", kWebpEndings, SniffWebp, OpenWebp, MeasureWebp, 7};

}  // namespace velmora
