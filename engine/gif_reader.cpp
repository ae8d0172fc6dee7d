// SPDX-License-Identifier: GPL-3.0-or-later
// GIF pictures: the first frame, drawn on its logical screen.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/picture_reader.h"

namespace velmora {
namespace {

struct GifClose {
  void operator()(GifFileType* g) const noexcept {
    int error = 0;
    DGifCloseFile(g, &error);
  }
};
using GifPtr = std::unique_ptr<GifFileType, GifClose>;

int ReadFromFile(GifFileType* gif, GifByteType* buffer, int length) {
  auto* file = static_cast<std::FILE*>(gif->UserData);
  return static_cast<int>(std::fread(buffer, 1, static_cast<std::size_t>(length), file));
}

// A GIF whose blocks end early or do not decode is damaged; one that is
// no GIF at all, or that memory does not hold, is not.
Failure GifFailure(int code) {
  const char* text = GifErrorString(code);
  const std::string why = text != nullptr ? text : "unknown error";
  if (code == D_GIF_ERR_NOT_GIF_FILE) return NotAPicture("GIF", "GIF: " + why);
  if (code == D_GIF_ERR_NOT_ENOUGH_MEM) return OutOfMemory("GIF: " + why);
  return Damaged("GIF", why);
}

// Skips an extension block and all its sub-blocks.
bool SkipExtension(GifFileType* gif) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  while (block != nullptr)
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  return true;
}

Result<std::unique_ptr<RowSource>> OpenGif(FilePtr file, const OpenOptions& options) {
  int error = 0;
  GifPtr gif(DGifOpen(file.get(), ReadFromFile, &error));
  if (!gif) return GifFailure(error);

  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return GifFailure(gif->Error);
    if (record == TERMINATE_RECORD_TYPE) return Damaged("GIF", "no picture");
    if (record == EXTENSION_RECORD_TYPE) {
      if (!SkipExtension(gif.get())) return GifFailure(gif->Error);
      continue;
    }
    if (record == IMAGE_DESC_RECORD_TYPE) break;
    return Damaged("GIF", "unknown block");
  }
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return GifFailure(gif->Error);

  const GifImageDesc& frame = gif->Image;
  if (frame.Width <= 0 || frame.Height <= 0) return Damaged("GIF", "an empty picture");
  const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
  if (map == nullptr || map->ColorCount <= 0) return Damaged("GIF", "no colours");

  // The first frame is drawn on the logical screen; a frame reaching past
  // the screen widens it rather than being cut.
  const std::uint64_t left = static_cast<std::uint64_t>(std::max(frame.Left, 0));
  const std::uint64_t top = static_cast<std::uint64_t>(std::max(frame.Top, 0));
  const std::uint64_t w = std::max<std::uint64_t>(std::max(gif->SWidth, 0), left + frame.Width);
  const std::uint64_t h = std::max<std::uint64_t>(std::max(gif->SHeight, 0), top + frame.Height);
  if (Status s = CheckSize("GIF", w, h, options.limits); !s) return s.failure();

  Color background = 0;
  if (gif->SColorMap != nullptr && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
    const GifColorType& c = gif->SColorMap->Colors[gif->SBackGroundColor];
    background = MakeColor(c.Red, c.Green, c.Blue);
  }
  Picture picture(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
  for (std::uint32_t x = 0; x < picture.width; ++x) picture.SetPixel(x, 0, background);
  for (std::uint32_t y = 1; y < picture.height; ++y)
    std::memcpy(picture.Row(y), picture.Row(0), picture.RowBytes());

  // Interlaced frames send every 8th row from 0, every 8th from 4, every
  // 4th from 2, then every 2nd from 1.
  static constexpr int kPassStart[] = {0, 4, 2, 1};
  static constexpr int kPassStep[] = {8, 8, 4, 2};
  const int passes = frame.Interlace ? 4 : 1;
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  for (int pass = 0; pass < passes; ++pass) {
    const int start = frame.Interlace ? kPassStart[pass] : 0;
    const int step = frame.Interlace ? kPassStep[pass] : 1;
    for (int row = start; row < frame.Height; row += step) {
      if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR)
        return GifFailure(gif->Error);
      std::uint8_t* out = picture.Row(static_cast<std::uint32_t>(top + row)) + left * 3;
      for (GifPixelType index : line) {
        if (index >= map->ColorCount) return Damaged("GIF", "colour index out of range");
        const GifColorType& c = map->Colors[index];
        *out++ = c.Red;
        *out++ = c.Green;
        *out++ = c.Blue;
      }
    }
  }
  return std::unique_ptr<RowSource>(std::make_unique<PictureRowSource>(std::move(picture)));
}

Result<PictureHeader> MeasureGif(std::FILE* file) {
  int error = 0;
  GifPtr gif(DGifOpen(file, ReadFromFile, &error));
  if (!gif) return GifFailure(error);
  return PictureHeader{static_cast<std::uint32_t>(std::max(gif->SWidth, 0)),
                       static_cast<std::uint32_t>(std::max(gif->SHeight, 0))};
}

bool SniffGif(std::span<const std::uint8_t> head) {
  return head.size() >= 6 &&
         (std::memcmp(head.data(), "GIF87a", 6) == 0 || std::memcmp(head.data(), "GIF89a", 6) == 0);
}

constexpr std::string_view kGifEndings[] = {".gif"};

}  // namespace

// The first frame is drawn on the whole logical screen.
extern const PictureReader kGifReader{"GIF", kGifEndings, SniffGif, OpenGif, MeasureGif, 3};

}  // namespace velmora
