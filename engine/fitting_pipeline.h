// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/atomic_file.h"
#include "engine/compose.h"
#include "engine/fit_geometry.h"
#include "engine/output_name.h"
#include "engine/output_spec.h"
#include "engine/result.h"
#include "engine/row_source.h"

namespace velmora {

struct ProcessOptions {
  ReadLimits readLimits;
  CanvasLimits canvasLimits;
  Decoding decoding = Decoding::Overlapped;
  ExistingFiles existing = ExistingFiles::Replace;
  // The folders between this one and an output are made as needed and
  // never followed when they are links; empty: the output's folder exists.
  std::filesystem::path outputRoot;
};

enum class ItemOutcome {
  Skipped,  // no input or no output: nothing happened
  Written,  // the padded picture is in `output`
  Kept,     // a file was already at `output` and was left as it was
  Failed,   // `failure` says what went wrong; nothing was written
};

// What a failure interrupted: reading the picture, or making and writing
// its padded copy once it had been measured.
enum class Phase { Reading, Making };

// What became of one picture, in numbers; the wording people read is made
// from it elsewhere.
struct ItemResult {
  ItemOutcome outcome = ItemOutcome::Skipped;
  std::filesystem::path input;
  // What the row calls the picture: its file name, unless the job names it
  // otherwise.
  std::string name;
  // The picture's upright size, once its header has been read.
  std::uint32_t oldWidth = 0;
  std::uint32_t oldHeight = 0;
  // The padded size, once the picture has been measured.
  std::optional<FitGeometry> fit;
  // The share of the most common edge colour, in percent, when the border
  // colour was taken from the edge.
  std::optional<double> edgeShare;
  // The density written into the file; 0 when none was.
  int dotsPerInch = 0;
  // The JPEG quality the file was coded at, when written; below the job's
  // when a size limit asked for less.
  int quality = 0;
  // What of the photo's own information could not be carried into the file.
  bool metadataUnreadable = false;  // a damaged block, left out
  bool makerNoteLeftOut = false;    // too large for the file's one EXIF segment
  bool exifLeftOut = false;         // even without the maker note
  std::filesystem::path output;     // the file written, when Written
  std::optional<Failure> failure;
  Phase failedWhile = Phase::Reading;
};

// Fits one picture file to the output's print size: reads it, pads it with
// the border colour on two opposite sides, writes it as a JPEG into the
// file `output`, and reports what it did. It never writes over the picture
// itself. Holds no state, so pictures may be processed on several
// threads at once; no exception leaves it.
ItemResult ProcessItem(const OutputSpec& spec, const std::filesystem::path& input,
                       const std::filesystem::path& output, const ProcessOptions& options = {});

// A picture made into its file, which has not been given its name yet:
// ProcessItem in two steps, so that a folder job can flush and name one
// file while the next picture is being made.
struct MadeItem {
  // What became of the picture so far. Final when there is no file; with
  // one, its outcome is still Skipped and CommitItem settles it.
  ItemResult result;
  // The finished file, unnamed; empty when nothing is to be named.
  std::optional<AtomicFile> file;
  std::filesystem::path target;
  ExistingFiles existing = ExistingFiles::Replace;
  // What the result says once the file has its name.
  int dotsPerInch = 0;
  int quality = 0;
};

// The first step: everything up to a whole file on its way to the disk.
// No exception leaves it.
MadeItem MakeItem(const OutputSpec& spec, const std::filesystem::path& input,
                  const std::filesystem::path& output, const ProcessOptions& options = {});

// The second step: flushes the file to the disk and gives it its name (or
// keeps a file that took the name meanwhile, as `existing` says), and
// returns the item's result exactly as ProcessItem would have. A file that
// is never committed is dropped with its MadeItem and never named. No
// exception leaves it.
ItemResult CommitItem(MadeItem&& made);

}  // namespace velmora
