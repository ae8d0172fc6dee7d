#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/row_source.h"

namespace velmora {

struct OpenOptions {
  LayoutChoice layout = LayoutChoice::RgbOnly;
  ReadLimits limits;
};

// One picture format. Each reader defines its entry in its own file, and
// the list in picture_reader.cpp names them all.
struct PictureReader {
  const char* format;  // "JPEG", as messages name it
  // Name endings, lower-case with the point (".jpg").
  std::span<const std::string_view> extensions;
  // Whether the file's first bytes (as many as it has, up to kSniffBytes)
  // look like this format.
  bool (*sniff)(std::span<const std::uint8_t> head);
  // Reads the header and returns a source for the upright picture's rows.
  Result<std::unique_ptr<RowSource>> (*open)(FilePtr file, const OpenOptions& options);
};

inline constexpr std::size_t kSniffBytes = 32;

// Every reader, in the order their name endings are tried.
std::span<const PictureReader* const> PictureReaders();

// The reader a name's lower-cased ending chooses, or null.
const PictureReader* ReaderForName(std::string_view fileName);

// The reader whose sniff recognises these first bytes, or null.
const PictureReader* ReaderForContent(std::span<const std::uint8_t> head);

// Opens a picture with the reader its first bytes show, or failing that
// the one its name chooses, and reads its header.
Result<std::unique_ptr<RowSource>> OpenPicture(const std::filesystem::path& path,
                                               const OpenOptions& options = {});

// Reads a whole picture file, upright and in RGB.
Result<Picture> TryToOpenPictureFile(const std::filesystem::path& path);

}  // namespace velmora
