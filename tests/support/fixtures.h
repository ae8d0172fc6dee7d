// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/fit_settings.h"
#include "engine/fitting_pipeline.h"
#include "engine/jpeg_writer.h"
#include "engine/output_name.h"
#include "engine/picture.h"
#include "engine/picture_reader.h"
#include "workflows/results_row.h"

struct jpeg_compress_struct;

namespace velmora::test {

// Codes `height` rows of `components` samples each with libjpeg into `path`.
// `setUp` picks the coding (quality, scans, sampling) once libjpeg's
// defaults are set; `afterStart`, when given, writes markers before the
// rows.
void WriteJpegWith(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                   int components, const std::function<const std::uint8_t*(std::uint32_t)>& row,
                   const std::function<void(jpeg_compress_struct&)>& setUp,
                   const std::function<void(jpeg_compress_struct&)>& afterStart = {});

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Settings for a standard print size with a fixed border colour (white
// unless told) and a threshold of 100.
FitSettings PrintSettings(PrintSize size, Color border = 0xFFFFFF);

// The results row a picture's result reads as.
inline ResultsRow RowOf(const ItemResult& result) { return FormatResultsRow(result); }

// A file of the test pictures in tests/data (with their licences).
std::filesystem::path TestData(const std::string& relative);

Picture SolidPicture(std::uint32_t w, std::uint32_t h, Color color);
// Every pixel a different colour: no two edge pixels repeat except corners.
Picture NoisePicture(std::uint32_t w, std::uint32_t h, std::uint32_t seed = 1);

// Largest difference of any channel of any pixel; pictures must be the same size.
int MaxChannelDifference(const Picture& a, const Picture& b);
double MeanChannelDifference(const Picture& a, const Picture& b);
// Largest channel difference between a pixel and a colour.
int ColorDistance(Color a, Color b);

// A process id that no longer runs: a child that has ended and been reaped.
pid_t DeadProcess();

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Writes an 8-bit RGB PNG, or RGBA with every alpha set to `alpha`.
void WritePng(const Picture& picture, const std::filesystem::path& path, bool withAlpha = false,
              std::uint8_t alpha = 255);

// Writes a GIF with one frame per picture (each at most 256 colours; the
// palette is built from the pixels).
void WriteGif(const std::vector<Picture>& frames, const std::filesystem::path& path);

// Writes a progressive JPEG with libjpeg's simple progression.
void WriteProgressiveJpeg(const Picture& picture, const std::filesystem::path& path);

// Writes a progressive JPEG whose scan script has at least `minScans` scans.
// Returns the number of scans written.
int WriteManyScanJpeg(const std::filesystem::path& path, int minScans);

// What a JPEG file's header says.
struct JpegHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int components = 0;
  bool allFullResolution = false;  // every component sampled 1x1 (4:4:4)
  bool progressive = false;
  int densityUnit = 0;
  int xDensity = 0;
  int yDensity = 0;
  std::vector<std::uint8_t> icc;
};
JpegHeader ReadJpegHeader(const std::filesystem::path& path);

}  // namespace velmora::test
