// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/picture_reader.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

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

}  // namespace

std::span<const PictureReader* const> PictureReaders() { return kReaders; }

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
  if (std::ferror(file) || std::fseek(file, 0, SEEK_SET) != 0)
    return OpenFailure("cannot read the file");
  const PictureReader* reader = ReaderForContent({head, got});
  if (reader == nullptr) reader = ReaderForName(name);
  if (reader == nullptr) return OpenFailure("not a picture in a format this program reads");
  return reader;
}

}  // namespace

bool MayBePicture(const std::filesystem::path& path) {
  Result<FilePtr> file = OpenRegularFile(path);
  return file && ChooseReader(file->get(), path.filename().string());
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
    return TooLarge("not enough memory");
  }
}

Result<Picture> TryToOpenPictureFile(const std::filesystem::path& path) {
  try {
    Result<std::unique_ptr<RowSource>> source = OpenPicture(path);
    if (!source) return source.failure();
    return ReadPicture(**source);
  } catch (const std::bad_alloc&) {
    return TooLarge("not enough memory");
  }
}

}  // namespace velmora
