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

constexpr const PictureReader* kReaders[] = {&kGifReader,  &kJpegReader, &kPngReader,
                                             &kHeifReader, &kAvifReader, &kWebpReader,
                                             &kTiffReader};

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

Result<std::unique_ptr<RowSource>> OpenPicture(const std::filesystem::path& path,
                                               const OpenOptions& options) {
  Result<FilePtr> file = OpenRegularFile(path);
  if (!file) return file.failure();
  // What the file holds decides; its name only when its first bytes show
  // no format we read (the name's reader then says what is wrong).
  std::uint8_t head[kSniffBytes];
  const std::size_t got = std::fread(head, 1, sizeof head, file->get());
  if (std::ferror(file->get()) || std::fseek(file->get(), 0, SEEK_SET) != 0)
    return OpenFailure("cannot read the file");
  const PictureReader* reader = ReaderForContent({head, got});
  if (reader == nullptr) reader = ReaderForName(path.filename().string());
  if (reader == nullptr) return OpenFailure("not a picture in a format this program reads");
  try {
    return reader->open(std::move(*file), options);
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
