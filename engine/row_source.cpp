// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/row_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/number_text.h"

namespace velmora {
namespace {
constexpr std::size_t kReadBuffer = std::size_t{256} << 10;

// A count of pixels as megapixels in the C locale's spelling ("250", "12.5").
std::string Megapixels(std::uint64_t pixels) {
  return FormatGeneral(static_cast<double>(pixels) / 1e6);
}
}  // namespace

Status CheckSize(std::string_view format, std::uint64_t width, std::uint64_t height,
                 const ReadLimits& limits, std::uint32_t storedBits) {
  if (width == 0 || height == 0) return Damaged(format, "an empty picture");
  const std::string size = std::string(format) + " of " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels";
  const std::string w = std::to_string(width), h = std::to_string(height);
  // Each side is checked before the product, which then cannot overflow.
  if (width > limits.maxSide || height > limits.maxSide)
    return TooLarge(size, Limit::Side, {w, h, std::to_string(limits.maxSide)});
  if (width * height > limits.maxPixels)
    return TooLarge(size, Limit::Pixels, {w, h, Megapixels(limits.maxPixels)});
  if (storedBits > kMostBitsPerPixel) {
    // The pixels allowed, maxPixels * kMostBitsPerPixel / storedBits, in
    // steps that cannot overflow.
    const std::uint64_t allowed = limits.maxPixels / storedBits * kMostBitsPerPixel +
                                  limits.maxPixels % storedBits * kMostBitsPerPixel / storedBits;
    if (width * height > allowed)
      return TooLarge(size + " of " + std::to_string(storedBits) + " bits", Limit::Pixels,
                      {w, h, Megapixels(allowed)});
  }
  return {};
}

PictureRowSource::PictureRowSource(Picture picture, PictureInfo info)
    : picture_(std::move(picture)) {
  width_ = picture_.width;
  height_ = picture_.height;
  info_ = std::move(info);
}

Failure Damaged(std::string_view format, std::string_view why) {
  Failure f{FailureKind::Damaged,
            std::string(format) + ": damaged picture data (" + std::string(why) + ")"};
  f.format = format;
  return f;
}

Status PictureRowSource::ReadRows(std::uint8_t* const* rows, std::uint32_t count) {
  if (count > height_ - nextRow_) return OpenFailure("read past the last row");
  for (std::uint32_t i = 0; i < count; ++i, ++nextRow_)
    std::memcpy(rows[i], picture_.Row(nextRow_), picture_.RowBytes());
  return {};
}

std::optional<Picture> PictureRowSource::TakePicture() {
  if (nextRow_ != 0 || height_ == 0) return std::nullopt;
  width_ = 0;
  height_ = 0;
  return std::move(picture_);
}

Result<Picture> ReadPicture(RowSource& source) {
  if (std::optional<Picture> held = source.TakePicture()) return std::move(*held);
  if (source.Layout() != PixelLayout::Rgb) return OpenFailure("picture not decoded as RGB");
  Picture picture(source.Width(), source.Height());
  std::uint8_t* rows[kRowsPerBatch];
  for (std::uint32_t y = 0; y < picture.height; y += kRowsPerBatch) {
    const std::uint32_t n = std::min(kRowsPerBatch, picture.height - y);
    for (std::uint32_t i = 0; i < n; ++i) rows[i] = picture.Row(y + i);
    if (Status s = source.ReadRows(rows, n); !s) return s.failure();
  }
  return picture;
}

Result<HeldPicture> HoldWhole(RowSource& source) {
  Result<Picture> picture = ReadPicture(source);
  if (!picture) return picture.failure();
  return HeldPicture{std::move(*picture), source.TakeInfo()};
}

Result<FilePtr> OpenRegularFile(const std::filesystem::path& path) {
  // O_NONBLOCK keeps a pipe without a writer from holding us up; the file
  // type is then checked on the open descriptor itself.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A picture listed a moment ago and now gone was moved or deleted
    // meanwhile: that, not a bare "no such file", is what a person needs.
    const int error = errno;
    if (error == ENOENT) return Gone(path.string(), std::strerror(error));
    return OpenFailure(std::strerror(error), std::strerror(error));
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Failure{FailureKind::NotAFile, "not a regular file"};
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    return OpenFailure(std::strerror(error), std::strerror(error));
  }
  std::setvbuf(file, nullptr, _IOFBF, kReadBuffer);
  return FilePtr(file);
}

}  // namespace velmora
