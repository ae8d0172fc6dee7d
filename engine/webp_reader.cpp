// WebP pictures: a still picture, or the first frame of an animation drawn
// on its canvas; the colour channels only.
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/picture_reader.h"

namespace velmora {
namespace {

// Enough for the RIFF header and the first chunk's header, which hold the
// canvas size.
constexpr std::size_t kHeaderBytes = 64;

struct DemuxDelete {
  void operator()(WebPDemuxer* d) const noexcept { WebPDemuxDelete(d); }
};

Failure WebpFailure(const std::string& what) { return OpenFailure("WebP: " + what); }

std::uint32_t LittleEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

Result<std::unique_ptr<RowSource>> OpenWebp(FilePtr file, const OpenOptions& options) {
  std::uint8_t header[kHeaderBytes];
  const std::size_t got = std::fread(header, 1, sizeof header, file.get());
  if (got < 12 || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WEBP", 4) != 0)
    return WebpFailure("not a WebP file");
  WebPBitstreamFeatures features{};
  if (WebPGetFeatures(header, got, &features) != VP8_STATUS_OK)
    return WebpFailure("damaged header");
  if (Status s =
          CheckSize("WebP", static_cast<std::uint64_t>(std::max(features.width, 0)),
                    static_cast<std::uint64_t>(std::max(features.height, 0)), options.limits);
      !s)
    return s.failure();

  // The whole file, as the RIFF header gives its length; anything after it
  // is not part of the picture. A length past the file's end is refused
  // before anything is allocated for it.
  const std::size_t length = std::size_t{LittleEndian32(header + 4)} + 8;
  std::FILE* f = file.get();
  if (fseeko(f, 0, SEEK_END) != 0) return WebpFailure("cannot seek");
  const off_t fileSize = ftello(f);
  if (fileSize < 0 || length > static_cast<std::uint64_t>(fileSize))
    return Damaged("WebP", "the file is cut short");
  const std::size_t have = std::min(got, length);
  std::vector<std::uint8_t> data(length);
  std::memcpy(data.data(), header, have);
  if (fseeko(f, static_cast<off_t>(have), SEEK_SET) != 0 ||
      std::fread(data.data() + have, 1, length - have, f) != length - have)
    return Damaged("WebP", "the file is cut short");
  file.reset();

  const WebPData whole{data.data(), data.size()};
  std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&whole));
  if (!demux) return Damaged("WebP", "its chunks do not add up");
  const std::uint32_t width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
  const std::uint32_t height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
  if (Status s = CheckSize("WebP", width, height, options.limits); !s) return s.failure();

  WebPIterator frame{};
  if (!WebPDemuxGetFrame(demux.get(), 1, &frame)) return WebpFailure("no picture");
  const std::uint32_t left = static_cast<std::uint32_t>(frame.x_offset);
  const std::uint32_t top = static_cast<std::uint32_t>(frame.y_offset);
  const std::uint32_t fw = static_cast<std::uint32_t>(frame.width);
  const std::uint32_t fh = static_cast<std::uint32_t>(frame.height);
  const WebPData fragment = frame.fragment;
  WebPDemuxReleaseIterator(&frame);
  if (fw == 0 || fh == 0 || left > width || top > height || fw > width - left || fh > height - top)
    return WebpFailure("frame outside its canvas");

  Picture picture(width, height);
  if (fw != width || fh != height) {
    // An animation's first frame may cover part of the canvas only; the
    // rest shows the canvas's background colour (stored blue first).
    const std::uint32_t bgra = WebPDemuxGetI(demux.get(), WEBP_FF_BACKGROUND_COLOR);
    const Color background = MakeColor(bgra >> 16, bgra >> 8, bgra);
    for (std::uint32_t x = 0; x < width; ++x) picture.SetPixel(x, 0, background);
    for (std::uint32_t y = 1; y < height; ++y)
      std::memcpy(picture.Row(y), picture.Row(0), picture.RowBytes());
  }
  const std::size_t stride = picture.RowBytes();
  std::uint8_t* at = picture.Row(top) + std::size_t{left} * 3;
  const std::size_t room = stride * (fh - 1) + std::size_t{fw} * 3;
  if (WebPDecodeRGBInto(fragment.bytes, fragment.size, at, room, static_cast<int>(stride)) ==
      nullptr)
    return Damaged("WebP", "the picture data do not decode");

  PictureInfo info;
  WebPChunkIterator chunk{};
  if (WebPDemuxGetChunk(demux.get(), "ICCP", 1, &chunk)) {
    info.icc = ProfileForRgbPixels({chunk.chunk.bytes, chunk.chunk.size});
    WebPDemuxReleaseChunkIterator(&chunk);
  }
  return std::unique_ptr<RowSource>(
      std::make_unique<PictureRowSource>(std::move(picture), std::move(info)));
}

Result<PictureHeader> MeasureWebp(std::FILE* file) {
  std::uint8_t header[kHeaderBytes];
  const std::size_t got = std::fread(header, 1, sizeof header, file);
  WebPBitstreamFeatures features{};
  if (WebPGetFeatures(header, got, &features) != VP8_STATUS_OK)
    return WebpFailure("damaged header");
  return PictureHeader{static_cast<std::uint32_t>(std::max(features.width, 0)),
                       static_cast<std::uint32_t>(std::max(features.height, 0))};
}

bool SniffWebp(std::span<const std::uint8_t> head) {
  return head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
         std::memcmp(head.data() + 8, "WEBP", 4) == 0;
}

constexpr std::string_view kWebpEndings[] = {".webp"};

}  // namespace

// Decoded whole, with an animation's canvas beside its frame.
extern const PictureReader kWebpReader{"WebP", kWebpEndings, SniffWebp, OpenWebp, MeasureWebp, 7};

}  // namespace velmora
