// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/picture_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace velmora {

// Each reader's entry lives in its own file; a new format adds its name here.
extern const PictureReader kGifReader, kJpegReader, kPngReader, kHeifReader, kAvifReader,
    kWebpReader, kTiffReader;

namespace {

constexpr const PictureReader* kReaders[] = {&kGifReader,  &kJpegReader, &kPngReader, &kHeifReader,
                                             &kAvifReader, &kWebpReader, &kTiffReader};

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  const std::string_view tail = name.substr(name.size() - ending.size());
  return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// The raw formats of cameras and camera backs, by their name endings.
constexpr std::string_view kCameraRawEndings[] = {
    ".3fr", ".ari", ".arw", ".bay", ".cr2", ".cr3", ".crw", ".dcr", ".dng", ".erf",
    ".fff", ".iiq", ".k25", ".kdc", ".mef", ".mos", ".mrw", ".nef", ".nrw", ".orf",
    ".pef", ".raf", ".raw", ".rw2", ".rwl", ".sr2", ".srf", ".srw", ".x3f"};

// Pictures in formats no reader here knows: a folder's row says so, rather
// than passing them over as if they were no pictures at all.
constexpr std::string_view kOtherPictureEndings[] = {
    ".bmp", ".dib", ".psd", ".psb", ".jxl", ".jp2", ".j2k", ".jpx", ".ico",
    ".tga", ".pcx", ".ppm", ".pgm", ".pbm", ".pnm", ".exr", ".hdr", ".xcf"};

bool HasAnyEnding(std::string_view name, std::span<const std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(),
                     [name](std::string_view e) { return EndsWithIgnoringCase(name, e); });
}

bool StartsWith(std::span<const std::uint8_t> head, std::size_t at, std::string_view bytes) {
  return head.size() >= at + bytes.size() &&
         std::memcmp(head.data() + at, bytes.data(), bytes.size()) == 0;
}

// The sentence a camera raw file's failure gives.
std::string CameraRawDetail() {
  return "a camera raw file; this program reads " + ReadableFormatList();
}

}  // namespace

std::span<const PictureReader* const> PictureReaders() { return kReaders; }

std::string ReadableFormatList() {
  std::vector<const PictureReader*> ordered;
  for (const char* first : {"JPEG", "PNG", "GIF"})
    for (const PictureReader* reader : kReaders)
      if (std::strcmp(reader->format, first) == 0) ordered.push_back(reader);
  for (const PictureReader* reader : kReaders)
    if (std::find(ordered.begin(), ordered.end(), reader) == ordered.end())
      ordered.push_back(reader);
  std::string text;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    if (i > 0) text += i + 1 == ordered.size() ? " and " : ", ";
    text += ordered[i]->format;
  }
  return text;
}

bool IsCameraRawName(std::string_view fileName) {
  return HasAnyEnding(fileName, kCameraRawEndings);
}

bool IsCameraRawContent(std::span<const std::uint8_t> head) {
  using namespace std::string_view_literals;
  return (StartsWith(head, 0, "II*\0"sv) && StartsWith(head, 8, "CR"sv)) ||  // Canon CR2
         StartsWith(head, 4, "ftypcrx "sv) ||                                // Canon CR3
         StartsWith(head, 0, "FUJIFILMCCD-RAW"sv) ||                         // Fujifilm RAF
         StartsWith(head, 0, "IIRO"sv) || StartsWith(head, 0, "IIRS"sv) ||   // Olympus ORF
         StartsWith(head, 0, "MMOR"sv) ||                                    // Olympus ORF
         StartsWith(head, 0, "IIU\0"sv);                                     // Panasonic RW2
}

const PictureReader* ReaderForName(std::string_view fileName) {
  for (const PictureReader* reader : kReaders)
    for (std::string_view ending : reader->extensions)
      if (EndsWithIgnoringCase(fileName, ending)) return reader;
  return nullptr;
}

const PictureReader* ReaderForContent(std::span<const std::uint8_t> head) {
  for (const PictureReader* reader : kReaders)
    if (reader->sniff(head)) return reader;
  return nullptr;
}

namespace {

// What the file holds decides; its name only when its first bytes show no
// format we read (the name's reader then says what is wrong). The file is
// left at its start.
Result<const PictureReader*> ChooseReader(std::FILE* file, std::string_view name) {
  std::uint8_t head[kSniffBytes];
  const std::size_t got = std::fread(head, 1, sizeof head, file);
  if (std::ferror(file) || std::fseek(file, 0, SEEK_SET) != 0) {
    const int error = errno;
    return OpenFailure("cannot read the file", std::strerror(error != 0 ? error : EIO));
  }
  const PictureReader* reader = ReaderForContent({head, got});
  // A raw file that is TIFF inside would give its thumbnail; one that holds
  // a whole JPEG or PNG, whatever its name, is that picture.
  if (IsCameraRawContent({head, got}) ||
      (IsCameraRawName(name) &&
       (reader == nullptr || reader->format == std::string_view("TIFF")))) {
    Failure raw{FailureKind::CameraRaw, CameraRawDetail()};
    raw.format = ReadableFormatList();
    return raw;
  }
  if (reader == nullptr) reader = ReaderForName(name);
  if (reader == nullptr) return NotAPicture({}, "not a picture in a format this program reads");
  return reader;
}

}  // namespace

bool MayBePicture(const std::filesystem::path& path) {
  Result<FilePtr> file = OpenRegularFile(path);
  return file && ChooseReader(file->get(), path.filename().string());
}

EntryLooks HowEntryLooks(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  if (IsCameraRawName(name)) return EntryLooks::CameraRaw;
  if (ReaderForName(name) != nullptr) return EntryLooks::Picture;
  if (HasAnyEnding(name, kOtherPictureEndings)) return EntryLooks::OtherPicture;
  // A name that says nothing: the first bytes of a regular file may.
  Result<FilePtr> file = OpenRegularFile(path);
  if (!file) return EntryLooks::NotAPicture;
  std::uint8_t head[kSniffBytes];
  const std::size_t got = std::fread(head, 1, sizeof head, file->get());
  if (IsCameraRawContent({head, got})) return EntryLooks::CameraRaw;
  if (ReaderForContent({head, got}) != nullptr) return EntryLooks::Picture;
  return EntryLooks::NotAPicture;
}

std::uint64_t EstimateMemory(const std::filesystem::path& path, const ReadLimits& limits) {
  // Beside the picture itself there are the codecs' own tables and the
  // output rows in flight, a few megabytes at most.
  constexpr std::uint64_t kOverhead = std::uint64_t{8} << 20;
  const std::uint64_t largest = limits.maxPixels * 3 + kOverhead;
  try {
    Result<FilePtr> file = OpenRegularFile(path);
    if (!file) return kOverhead;  // it fails before it allocates anything
    Result<const PictureReader*> chosen = ChooseReader(file->get(), path.filename().string());
    if (!chosen) return kOverhead;
    const PictureReader* reader = *chosen;
    if (reader->measure == nullptr) return largest;
    Result<PictureHeader> header = reader->measure(file->get());
    if (!header) return kOverhead;
    if (!CheckSize(reader->format, header->width, header->height, limits, header->storedBits))
      return kOverhead;
    return std::uint64_t{header->width} * header->height * reader->bytesPerPixel +
           header->heldBytes + kOverhead;
  } catch (const std::bad_alloc&) {
    return largest;
  }
}

Result<std::unique_ptr<RowSource>> OpenPicture(const std::filesystem::path& path,
                                               const OpenOptions& options) {
  Result<FilePtr> file = OpenRegularFile(path);
  if (!file) return file.failure();
  Result<const PictureReader*> reader = ChooseReader(file->get(), path.filename().string());
  if (!reader) return reader.failure();
  try {
    return (*reader)->open(std::move(*file), options);
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

Result<Picture> TryToOpenPictureFile(const std::filesystem::path& path) {
  try {
    Result<std::unique_ptr<RowSource>> source = OpenPicture(path);
    if (!source) return source.failure();
    return ReadPicture(**source);
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

}  // namespace velmora
