// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/results_row.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/number_text.h"

namespace velmora {
namespace {

std::string Whole(double v) { return FormatNumber(v, "0"); }
std::string ThreeDecimals(double v) { return FormatNumber(v, "##.000"); }

// Readers' messages that mean "this is not such a picture", in the words a
// person would use; the reader's own text is kept after it for the curious.
struct Plain {
  std::string_view startsWith;
  std::string_view words;
};
constexpr Plain kPlainWords[] = {
    {"JPEG: Not a JPEG file", "the file is not a JPEG picture"},
    {"PNG: invalid signature", "the file is not a PNG picture"},
    {"GIF: ", "the file is not a readable GIF picture"},
    {"not a regular file", "not a regular file (a folder, a device or a pipe)"},
};

std::string PlainWords(const std::string& detail) {
  for (const Plain& p : kPlainWords)
    if (std::string_view(detail).starts_with(p.startsWith)) {
      if (detail.size() == p.startsWith.size()) return std::string(p.words);
      return std::string(p.words) + " (" + detail + ")";
    }
  return detail;
}

std::string Lead(FailureKind kind) {
  switch (kind) {
    case FailureKind::Open: return "Could not be opened: ";
    case FailureKind::TooLarge: return "Too large to resize: ";
    case FailureKind::Write: return "Could not be written: ";
  }
  return "Failed: ";
}

}  // namespace

bool IsLowResolution(const ItemResult& result, int minDotsPerInch) {
  return result.outcome == ItemOutcome::Written && result.dotsPerInch > 0 &&
         result.dotsPerInch < minDotsPerInch;
}

std::string FormatDotsPerInch(const ItemResult& result) {
  if (result.outcome != ItemOutcome::Written || result.dotsPerInch <= 0) return {};
  return std::to_string(result.dotsPerInch);
}

RowNote NoteFor(const ItemResult& result, int minDotsPerInch) {
  RowNote note;
  switch (result.outcome) {
    case ItemOutcome::Written:
      note.detail = "Written to " + result.output.string();
      if (result.dotsPerInch > 0) {
        note.lowResolution = IsLowResolution(result, minDotsPerInch);
        note.detail += "\n" + std::to_string(result.dotsPerInch) + " dpi at this print size";
        if (note.lowResolution)
          note.detail +=
              ": below " + std::to_string(minDotsPerInch) + " dpi, the print may look soft";
      }
      if (result.metadataUnreadable)
        note.detail += "\nSome of the photo information could not be read and was left out.";
      if (result.exifLeftOut)
        note.detail +=
            "\nThe camera's photo information was too large for a JPEG and was left out.";
      else if (result.makerNoteLeftOut)
        note.detail +=
            "\nThe camera maker's own notes were too large for a JPEG and were left out.";
      break;
    case ItemOutcome::Kept: note.detail = "Left as it was: " + result.output.string(); break;
    case ItemOutcome::Failed:
      if (result.failure)
        note.detail = Lead(result.failure->kind) + PlainWords(result.failure->detail);
      break;
    case ItemOutcome::Skipped: break;
  }
  return note;
}

ItemResult MissingPicture(const std::filesystem::path& input) {
  ItemResult result;
  result.outcome = ItemOutcome::Failed;
  result.input = input;
  result.name = input.filename().string();
  result.failure = Failure{FailureKind::Open, "the picture is gone: " + input.string() + " (" +
                                                  std::strerror(ENOENT) + ")"};
  result.failedWhile = Phase::Reading;
  return result;
}

std::string FailureReason(FailureKind kind) {
  switch (kind) {
    case FailureKind::Open: return "to open";
    case FailureKind::TooLarge: return "too large";
    case FailureKind::Write: return "to write";
  }
  return "to open";
}

std::string FormatShare(double share) { return FormatNumber(share, "###") + " %"; }

ResultsRow FormatResultsRow(const ItemResult& result) {
  ResultsRow row;
  row[kName] = result.name.empty() ? result.input.filename().string() : result.name;
  if (result.outcome == ItemOutcome::Kept) {
    row[kOldX] = "Skipped";
    row[kOldY] = "exists";
    return row;
  }
  const bool measured = result.fit && !(result.outcome == ItemOutcome::Failed &&
                                        result.failedWhile == Phase::Reading);
  if (result.outcome == ItemOutcome::Failed && !measured) {
    row[kOldX] = "Failed";
    row[kOldY] = result.failure ? FailureReason(result.failure->kind) : "to open";
    return row;
  }
  if (!result.fit) return row;
  const FitGeometry& g = *result.fit;
  row[kOldX] = Whole(result.oldWidth);
  row[kOldY] = Whole(result.oldHeight);
  row[kOldRatio] = ThreeDecimals(g.oldRatio);
  if (result.outcome == ItemOutcome::Failed) {
    row[kNewX] = "Failed";
    row[kNewY] = result.failure ? FailureReason(result.failure->kind) : "to write";
    return row;
  }
  row[kNewX] = Whole(g.newW);
  row[kNewY] = Whole(g.newH);
  row[kNewRatio] = ThreeDecimals(g.newRatio);
  if (result.edgeShare) row[kThreshold] = FormatShare(*result.edgeShare);
  return row;
}

}  // namespace velmora
