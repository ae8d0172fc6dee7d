#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/fit_settings.h"
#include "engine/picture_io.h"
#include "engine/result.h"

namespace velmora {

// The padded size for a w x h picture and target ratio R (long / short),
// computed in double precision with each product formed before its division.
struct FitGeometry {
  double oldRatio = 0;  // long side / short side of the source
  double newW = 0;      // the padded size before rounding
  double newH = 0;
  double newRatio = 0;
  std::uint64_t canvasW = 0;  // newW and newH rounded to whole pixels
  std::uint64_t canvasH = 0;
  std::uint64_t x = 0;  // where the source's top-left corner lands
  std::uint64_t y = 0;
};
FitGeometry ComputeFit(double w, double h, double ratio);

// The eight cells of a results row: "Original Name", "Old x", "Old y",
// "Old ratio", "New x", "New y", "New ratio", "Threshold".
enum Column { kName, kOldX, kOldY, kOldRatio, kNewX, kNewY, kNewRatio, kThreshold };
using ResultsRow = std::array<std::string, 8>;

struct CanvasLimits {
  std::uint64_t maxSide = 65'500;  // the largest side a JPEG can have
  std::uint64_t maxPixels = 250'000'000;
};

// Whether one picture's decoding may run on a second thread beside its
// encoding. Worth it for a single picture; a batch that already keeps every
// core busy with one picture each does better without.
enum class Decoding { Overlapped, InLine };

struct ProcessOptions {
  ReadLimits readLimits;
  CanvasLimits canvasLimits;
  Decoding decoding = Decoding::Overlapped;
};

enum class ItemOutcome {
  Skipped,  // no input or no output: nothing happened, no row
  Written,  // the row is complete and `output` holds the new picture
  Failed,   // the row says what failed; nothing was written
};

struct ItemResult {
  ItemOutcome outcome = ItemOutcome::Skipped;
  ResultsRow row;
  std::filesystem::path output;    // the file written, when Written
  std::optional<Failure> failure;  // what went wrong, when Failed
};

// The file a picture is written to: inside a folder, its base name plus
// ".jpg"; otherwise `output` itself.
std::filesystem::path OutputFileFor(const std::filesystem::path& input,
                                    const std::filesystem::path& output);

// Fits one picture file to the settings' print size: reads it, pads it with
// the border colour on two opposite sides, writes it as a JPEG, and reports
// the results row. Holds no state, so pictures may be processed on several
// threads at once.
ItemResult ProcessItem(const FitSettings& settings, const std::filesystem::path& input,
                       const std::filesystem::path& output, const ProcessOptions& options = {});

}  // namespace velmora
