/*
 * Opens picture files as row sources, reads them into whole pictures, and writes pictures out as
 * JPEG. OpenPicture picks a reader from the name with ChooseReader, opens the file with
 * OpenRegularFile and hands it to the GIF, JPEG or PNG opener. ReadPicture then takes over a
 * picture the source already holds, or pulls its rows kRowsPerBatch at a time. PictureRowSource
 * lets a picture in memory stand where a decoder would, and WriteJpeg streams rows into a
 * JpegWriter over an AtomicFile that is committed only after the writer finishes.
 */
#include "engine/picture_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>

#include "engine/atomic_file.h"
#include "engine/gif_reader.h"
#include "engine/jpeg_reader.h"
#include "engine/jpeg_writer.h"
#include "engine/png_reader.h"

namespace velmora {
namespace {

// 256 KiB of stdio buffering for every file OpenRegularFile opens.
constexpr std::size_t kReadBuffer = std::size_t{256} << 10;

// The last n characters of the name (the whole name when shorter), lower-cased.
std::string LowerTail(std::string_view name, std::size_t n) {
  // For example, "Photo.JPEG" with n = 5 gives ".jpeg".
  std::string tail(name.size() > n ? name.substr(name.size() - n) : name);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail;
}

}  // namespace

ReaderKind ChooseReader(std::string_view fileName) {
  const std::string tail4 = LowerTail(fileName, 4);
  if (tail4 == ".gif") return ReaderKind::Gif;
  // A ".jpeg" name fails the four-character test, so the five-character tail is checked as well:
  // "x.JPEG" ends in "jpeg" but in ".jpeg" at five.
  if (tail4 == ".jpg" || LowerTail(fileName, 5) == ".jpeg") return ReaderKind::Jpeg;
  if (tail4 == ".png") return ReaderKind::Png;
  return ReaderKind::None;
}

std::string BaseName(std::string_view fileName) {
  // Only the last point counts: "a.tar.gz" gives "a.tar", and ".profile" gives an empty name.
  const std::size_t point = fileName.rfind('.');
  return std::string(point == std::string_view::npos ? fileName : fileName.substr(0, point));
}

Result<FilePtr> OpenRegularFile(const std::filesystem::path& path) {
  // O_NONBLOCK keeps a pipe without a writer from holding us up; the file
  // type is then checked on the open descriptor itself.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenFailure(std::strerror(errno));
  struct stat info {};
  // The type is taken from the open descriptor, so what is checked is the very file that was
  // opened.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return OpenFailure("not a regular file");
  }
  // Once the file is known to be regular, O_NONBLOCK is cleared so that reads through the stream
  // block as usual.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    // errno is saved first because close may overwrite it.
    const int error = errno;
    close(fd);
    return OpenFailure(std::strerror(error));
  }
  // Set before any read, as setvbuf requires.
  std::setvbuf(file, nullptr, _IOFBF, kReadBuffer);
  return FilePtr(file);
}

Result<std::unique_ptr<RowSource>> OpenPicture(const std::filesystem::path& path,
                                               LayoutChoice layout, const ReadLimits& limits) {
  const ReaderKind kind = ChooseReader(path.filename().string());
  // The name is checked first, so a name that picks no reader never opens a file.
  if (kind == ReaderKind::None) return OpenFailure("not a GIF, JPEG or PNG name");
  Result<FilePtr> file = OpenRegularFile(path);
  if (!file) return file.failure();
  try {
    switch (kind) {
      case ReaderKind::Gif: return OpenGif(std::move(*file), limits);
      case ReaderKind::Jpeg: return OpenJpeg(std::move(*file), layout, limits);
      case ReaderKind::Png: return OpenPng(std::move(*file), limits);
      case ReaderKind::None: break;
    }
  } catch (const std::bad_alloc&) {
    return TooLarge("not enough memory");
  }
  return OpenFailure("no reader");
}

Result<Picture> ReadPicture(RowSource& source) {
  // The held picture is moved out whole instead of being copied row by row.
  if (Picture* held = source.HeldPicture()) return std::move(*held);
  // A YCbCr source cannot fill an RGB picture.
  if (source.Layout() != PixelLayout::Rgb) return OpenFailure("picture not decoded as RGB");
  Picture picture(source.Width(), source.Height());
  std::uint8_t* rows[kRowsPerBatch];
  for (std::uint32_t y = 0; y < picture.height; y += kRowsPerBatch) {
    // A height of 40 reads in batches of 16, 16 and 8.
    const std::uint32_t n = std::min(kRowsPerBatch, picture.height - y);
    for (std::uint32_t i = 0; i < n; ++i) rows[i] = picture.Row(y + i);
    // The first failing batch ends the read, and the partly filled picture is discarded.
    if (Status s = source.ReadRows(rows, n); !s) return s.failure();
  }
  return picture;
}

Result<Picture> TryToOpenPictureFile(const std::filesystem::path& path) {
  Result<std::unique_ptr<RowSource>> source = OpenPicture(path);
  if (!source) return source.failure();
  try {
    return ReadPicture(**source);
  } catch (const std::bad_alloc&) {
    return TooLarge("not enough memory");
  }
}

PictureRowSource::PictureRowSource(Picture picture, std::vector<std::uint8_t> icc)
    : picture_(std::move(picture)) {
  // The size fields belong to RowSource, so they are set here and not in the initialiser list.
  width_ = picture_.width;
  height_ = picture_.height;
  icc_ = std::move(icc);
}

Status PictureRowSource::ReadRows(std::uint8_t* const* rows, std::uint32_t count) {
  // nextRow_ never passes height_, so the subtraction cannot wrap. With a height of 10, nextRow_
  // at 8 and a count of 3, the call fails before copying anything.
  if (count > height_ - nextRow_) return OpenFailure("read past the last row");
  for (std::uint32_t i = 0; i < count; ++i, ++nextRow_)
    std::memcpy(rows[i], picture_.Row(nextRow_), picture_.RowBytes());
  return {};
}

Status WriteJpeg(const Picture& picture, const std::filesystem::path& path,
                 const JpegOptions& options) {
  // Each failing step below returns before Commit, so a failed write never commits the file.
  Result<AtomicFile> file = AtomicFile::Create(path);
  if (!file) return file.failure();
  JpegWriter writer;
  if (Status s =
          writer.Start(file->stream(), picture.width, picture.height, PixelLayout::Rgb, options);
      !s)
    return s;
  std::uint8_t* rows[kRowsPerBatch];
  for (std::uint32_t y = 0; y < picture.height; y += kRowsPerBatch) {
    const std::uint32_t n = std::min(kRowsPerBatch, picture.height - y);
    // WriteRows takes the same non-const row array that ReadRows does.
    for (std::uint32_t i = 0; i < n; ++i) rows[i] = const_cast<std::uint8_t*>(picture.Row(y + i));
    if (Status s = writer.WriteRows(rows, n); !s) return s;
  }
  // Finish must succeed before Commit, so a file that is committed has been written to its end.
  if (Status s = writer.Finish(); !s) return s;
  return file->Commit();
}

}  // namespace velmora
