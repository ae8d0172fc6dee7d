// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fitting_pipeline.h"
#include "prefs/prefs_settings.h"
#include "workflows/words.h"

namespace velmora {

// The results list's columns, as the window and velmora-fit show them.
enum Column { kName, kOldX, kOldY, kOldRatio, kNewX, kNewY, kNewRatio, kThreshold };
inline constexpr int kColumnCount = 8;
inline constexpr std::array<const char*, kColumnCount> kColumnHeadings = {
    "Original Name", "Old x", "Old y", "Old ratio", "New x", "New y", "New ratio", "Threshold"};

using ResultsRow = std::array<std::string, kColumnCount>;

// The row a picture's result reads as. A picture that could not be read
// says "Failed" and why in the two cells after its name; one that was
// measured but could not be made or written keeps its old size and says so
// in the cells of the new size.
ResultsRow FormatResultsRow(const ItemResult& result);

// The fixed words of the cells, in English. The cells stay English text;
// the window looks each one up under the context "Results" (a number has
// no entry and stays as it is).
inline constexpr Pattern kFailedCell = VELMORA_WORDS("Results", "Failed");
inline constexpr Pattern kToOpenCell = VELMORA_WORDS("Results", "to open");
inline constexpr Pattern kTooLargeCell = VELMORA_WORDS("Results", "too large");
inline constexpr Pattern kToWriteCell = VELMORA_WORDS("Results", "to write");
inline constexpr Pattern kSkippedCell = VELMORA_WORDS("Results", "Skipped");
inline constexpr Pattern kExistsCell = VELMORA_WORDS("Results", "exists");

// What the row says after "Failed": "to open", "too large" or "to write".
std::string FailureReason(FailureKind kind);

// Why a picture failed, as a sentence for a person, with its values (the
// limit, the system's reason, the file). The window translates it; the
// English of it is what velmora-fit prints.
Words FailureSentence(const Failure& failure);

// What a row says besides its cells: a line or two for a person (the file
// written and its print resolution, or why the picture failed), one Words
// a line, and whether the written picture is too small for a sharp print:
// printed at fewer than `minDotsPerInch`, the least density the user asks
// for (kDefaultMinDotsPerInch unless they say otherwise).
struct RowNote {
  std::vector<Words> lines;
  bool lowResolution = false;
};
RowNote NoteFor(const ItemResult& result, int minDotsPerInch);

// The lines in English, one after another.
std::string EnglishLines(const std::vector<Words>& lines);

// A written picture's print resolution as a cell ("300"); empty for a
// picture that was not written or has none.
std::string FormatDotsPerInch(const ItemResult& result);
bool IsLowResolution(const ItemResult& result, int minDotsPerInch);

// The result of a picture whose file is no longer there: a row that says
// it could not be opened, because it is gone.
ItemResult MissingPicture(const std::filesystem::path& input);

// An edge colour's share as the "Threshold" cell shows it: whole percent,
// then " %".
std::string FormatShare(double share);

}  // namespace velmora
