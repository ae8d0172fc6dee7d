#pragma once

#include <array>
#include <string>

#include "engine/fitting_pipeline.h"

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

// What the row says after "Failed": "to open", "too large" or "to write".
std::string FailureReason(FailureKind kind);

// An edge colour's share as the "Threshold" cell shows it: whole percent,
// then " %".
std::string FormatShare(double share);

}  // namespace velmora
