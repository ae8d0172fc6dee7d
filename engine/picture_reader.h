// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/row_source.h"

namespace velmora {

struct OpenOptions {
  LayoutChoice layout = LayoutChoice::RgbOnly;
  ReadLimits limits;
};

// A picture's size as its header gives it, and what decoding it takes.
struct PictureHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // What one pixel takes as the file stores it, for the size check.
  std::uint32_t storedBits = 24;
  // What the decoder holds beside the reader's `bytesPerPixel`: its own
  // buffers, and the file's bytes it keeps in memory.
  std::uint64_t heldBytes = 0;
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
  // Reads the header alone, to tell what decoding will take before it starts.
  Result<PictureHeader> (*measure)(std::FILE* file);
  // The most memory decoding takes, per pixel, beside the header's
  // `heldBytes`.
  unsigned bytesPerPixel;
};

inline constexpr std::size_t kSniffBytes = 32;

// Every reader, in the order their name endings are tried.
std::span<const PictureReader* const> PictureReaders();

// The reader a name's lower-cased ending chooses, or null.
const PictureReader* ReaderForName(std::string_view fileName);

// The reader whose sniff recognises these first bytes, or null.
const PictureReader* ReaderForContent(std::span<const std::uint8_t> head);

// Whether a file may be a picture: a regular file (links followed) whose
// name or first bytes a reader recognises.
bool MayBePicture(const std::filesystem::path& path);

// The formats the readers know, for a sentence, the common three first as
// the open dialog offers them: "JPEG, PNG, GIF, HEIF, AVIF, WebP and TIFF".
std::string ReadableFormatList();

// A camera's raw file, by its name ending (".cr2", ".nef", ".dng", ...) or
// by the first bytes of the makes whose files say so. Many are TIFF inside,
// so this is asked before the TIFF reader is: what it would read is a
// thumbnail or undeveloped sensor data, not the photograph.
bool IsCameraRawName(std::string_view fileName);
bool IsCameraRawContent(std::span<const std::uint8_t> head);

// What a folder's entry looks like before any reader tries it, by its name
// and, when the name says nothing, its first bytes.
enum class EntryLooks {
  Picture,       // a reader knows its name or its first bytes
  CameraRaw,     // a camera's raw file: a picture, though none that is read here
  OtherPicture,  // named as a picture in a format no reader here knows (".bmp", ".psd", ...)
  NotAPicture,   // nothing says picture: a sidecar, a system file, a text, a folder
};
EntryLooks HowEntryLooks(const std::filesystem::path& path);

// The memory that reading a picture may take, estimated from its header
// alone; a file that cannot be measured counts as the largest picture the
// limits allow.
std::uint64_t EstimateMemory(const std::filesystem::path& path, const ReadLimits& limits = {});

// Opens a picture with the reader its first bytes show, or failing that
// the one its name chooses, and reads its header.
Result<std::unique_ptr<RowSource>> OpenPicture(const std::filesystem::path& path,
                                               const OpenOptions& options = {});

// Reads a whole picture file, upright and in RGB.
Result<Picture> TryToOpenPictureFile(const std::filesystem::path& path);

}  // namespace velmora
