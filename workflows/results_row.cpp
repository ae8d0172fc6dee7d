// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/results_row.h"

#include <cerrno>
#include <cstring>

#include "engine/number_text.h"

namespace velmora {
namespace {

// Gives the whole-number text used for the old and new pixel-size cells.
std::string Whole(double v) { return FormatNumber(v, "0"); }
// Gives the text used for the old and new ratio cells.
std::string ThreeDecimals(double v) { return FormatNumber(v, "##.000"); }

}  // namespace

// A dots-per-inch value of zero or below means the picture has none, so it is never low. The
// comparison is strict. With a minimum of 300, a value of 240 is low, but 300 itself is not.
bool IsLowResolution(const ItemResult& result, int minDotsPerInch) {
  return result.outcome == ItemOutcome::Written && result.dotsPerInch > 0 &&
         result.dotsPerInch < minDotsPerInch;
}

// Uses the same gate as IsLowResolution, so a cell is empty exactly when that check could never be
// true.
std::string FormatDotsPerInch(const ItemResult& result) {
  if (result.outcome != ItemOutcome::Written || result.dotsPerInch <= 0) return {};
  return std::to_string(result.dotsPerInch);
}

// Builds lines in the order they should be read. For a written picture: where it went, then its
// print density if it has one, then what metadata was dropped. A kept picture gets one line naming
// its output. A failed one gets its failure sentence. A skipped one gets an empty note.
RowNote NoteFor(const ItemResult& result, int minDotsPerInch) {
  RowNote note;
  switch (result.outcome) {
    case ItemOutcome::Written:
      note.lines.emplace_back(VELMORA_WORDS("Results", "Written to %1"),
                              std::vector<std::string>{result.output.string()});
      // With no density, lowResolution keeps its false default and no dpi line is added.
      if (result.dotsPerInch > 0) {
        note.lowResolution = IsLowResolution(result, minDotsPerInch);
        const std::string dpi = std::to_string(result.dotsPerInch);
        // The low-resolution wording carries the user's threshold as its second value, e.g. "240
        // dpi at this print size: below 300 dpi, …".
        if (note.lowResolution)
          note.lines.emplace_back(
              VELMORA_WORDS("Results",
                            "%1 dpi at this print size: below %2 dpi, the print may look soft"),
              std::vector<std::string>{dpi, std::to_string(minDotsPerInch)});
        else
          note.lines.emplace_back(VELMORA_WORDS("Results", "%1 dpi at this print size"),
                                  std::vector<std::string>{dpi});
      }
      if (result.metadataUnreadable)
        note.lines.emplace_back(VELMORA_WORDS(
            "Results", "Some of the photo information could not be read and was left out."));
      // Dropping the whole EXIF block already covers the maker notes, so at most one of these two
      // lines appears.
      if (result.exifLeftOut)
        note.lines.emplace_back(VELMORA_WORDS(
            "Results",
            "The camera's photo information was too large for a JPEG and was left out."));
      else if (result.makerNoteLeftOut)
        note.lines.emplace_back(VELMORA_WORDS(
            "Results",
            "The camera maker's own notes were too large for a JPEG and were left out."));
      break;
    case ItemOutcome::Kept:
      note.lines.emplace_back(VELMORA_WORDS("Results", "Left as it was: %1"),
                              std::vector<std::string>{result.output.string()});
      break;
    case ItemOutcome::Failed:
      // A failed result without a Failure gives a note with no lines.
      if (result.failure) note.lines.push_back(FailureSentence(*result.failure));
      break;
    case ItemOutcome::Skipped: break;
  }
  return note;
}

// Lines are joined by single newlines with none at the end; an empty list gives an empty string.
std::string EnglishLines(const std::vector<Words>& lines) {
  std::string text;
  for (const Words& line : lines) {
    if (!text.empty()) text += '\n';
    text += English(line);
  }
  return text;
}

// Every kind but TooLarge returns from the first switch. TooLarge breaks out to the second switch,
// which picks a sentence by the limit that was hit.
Words FailureSentence(const Failure& failure) {
  using Values = std::vector<std::string>;
  const Values& figures = failure.figures;
  // A reason without a value of its own falls back on the detail.
  const std::string& reason = failure.reason.empty() ? failure.detail : failure.reason;
  switch (failure.kind) {
    case FailureKind::Open:
      return {VELMORA_WORDS("Failure", "Could not be opened: %1"), Values{reason}};
    case FailureKind::NotAFile:
      return {VELMORA_WORDS(
          "Failure", "Could not be opened: not a regular file (a folder, a device or a pipe)")};
    // With no format name, the generic sentence is used rather than filling "a %1 picture" with
    // nothing.
    case FailureKind::NotAPicture:
      if (failure.format.empty())
        return {VELMORA_WORDS(
            "Failure",
            "Could not be opened: the file is not a picture in a format this program reads")};
      return {VELMORA_WORDS("Failure", "Could not be opened: the file is not a %1 picture"),
              Values{failure.format}};
    case FailureKind::Damaged:
      return {
          VELMORA_WORDS("Failure", "Could not be opened: the %1 picture is damaged or cut short"),
          Values{failure.format}};
    case FailureKind::Unsupported:
      return {VELMORA_WORDS("Failure",
                            "Could not be opened: the file is a kind of %1 picture this program "
                            "does not read"),
              Values{failure.format}};
    case FailureKind::CameraRaw:
      return {
          VELMORA_WORDS("Failure", "Could not be opened: a camera raw file; this program reads %1"),
          Values{failure.format}};
    case FailureKind::TooLarge: break;
    case FailureKind::OutOfMemory:
      return {VELMORA_WORDS("Failure", "Too large to resize: not enough memory")};
    // Without a file name only the reason is shown, so the sentence never reads "written: :
    // reason".
    case FailureKind::Write:
      if (failure.file.empty())
        return {VELMORA_WORDS("Failure", "Could not be written: %1"), Values{reason}};
      return {VELMORA_WORDS("Failure", "Could not be written: %1: %2"),
              Values{failure.file, reason}};
    case FailureKind::OutputIsInput:
      return {VELMORA_WORDS("Failure", "Could not be written: the output %1 is the picture itself"),
              Values{failure.file}};
    case FailureKind::Gone:
      return {VELMORA_WORDS("Failure", "Could not be opened: the picture is gone: %1"),
              Values{failure.file}};
  }
  // Too large: each limit with its figures, when it has all of them.
  const auto has = [&](std::size_t n) { return figures.size() == n; };
  switch (failure.limit) {
    case Limit::Pixels:
      // For example, the figures {"8000", "6000", "40"} read "8000 x 6000 pixels, over the limit
      // of 40 megapixels".
      if (has(3))
        return {
            VELMORA_WORDS("Failure",
                          "Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels"),
            figures};
      break;
    case Limit::Side:
      if (has(3))
        return {VELMORA_WORDS("Failure",
                              "Too large to resize: %1 x %2 pixels, a side over the limit of %3 "
                              "pixels"),
                figures};
      break;
    case Limit::Scans:
      if (has(1))
        return {VELMORA_WORDS("Failure", "Too large to resize: the JPEG has more than %1 scans"),
                figures};
      break;
    case Limit::PaddedSize:
      if (has(4))
        return {VELMORA_WORDS("Failure",
                              "Too large to resize: padded, the picture would be %1 x %2 pixels, "
                              "over the limit of %3 pixels a side or %4 megapixels"),
                figures};
      break;
    case Limit::FileSize:
      if (has(2))
        return {VELMORA_WORDS("Failure",
                              "Too large to resize: the file would be larger than the limit of %1 "
                              "bytes even at quality %2"),
                figures};
      break;
    case Limit::Frame:
      if (has(2))
        return {VELMORA_WORDS("Failure",
                              "Too large to resize: a frame of %1 in leaves no room for the "
                              "picture on a print %2 in across"),
                figures};
      break;
    case Limit::Unnamed: break;
  }
  // This is reached by Limit::Unnamed and by any limit whose figures do not have the expected
  // count; it shows only the detail.
  return {VELMORA_WORDS("Failure", "Too large to resize: %1"), Values{failure.detail}};
}

// Nothing was measured: fit is left unset and the phase is Reading. FormatResultsRow therefore
// puts "Failed" and the reason in the old-size cells. The system's text for ENOENT serves as the
// reason.
ItemResult MissingPicture(const std::filesystem::path& input) {
  ItemResult result;
  result.outcome = ItemOutcome::Failed;
  result.input = input;
  result.name = input.filename().string();
  result.failure = Gone(input.string(), std::strerror(ENOENT));
  result.failedWhile = Phase::Reading;
  return result;
}

// Groups the kinds into three cells through CellOf, as FailureWord does for the report. A value
// outside the switch falls back on "to open".
std::string FailureReason(FailureKind kind) {
  switch (CellOf(kind)) {
    case FailureCell::Open: return kToOpenCell.text;
    case FailureCell::TooLarge: return kTooLargeCell.text;
    case FailureCell::Write: return kToWriteCell.text;
  }
  return kToOpenCell.text;
}

std::string FormatShare(double share) { return FormatNumber(share, "###") + " %"; }

// Cells that do not apply stay empty strings. The name falls back on the input's file name when
// the result carries none.
ResultsRow FormatResultsRow(const ItemResult& result) {
  ResultsRow row;
  row[kName] = result.name.empty() ? result.input.filename().string() : result.name;
  // A kept output shows "Skipped" and "exists" in the two cells after the name, and no sizes.
  if (result.outcome == ItemOutcome::Kept) {
    row[kOldX] = kSkippedCell.text;
    row[kOldY] = kExistsCell.text;
    return row;
  }
  // A failure while reading counts as unmeasured even if a fit was stored, so its old size is
  // never shown.
  const bool measured = result.fit && !(result.outcome == ItemOutcome::Failed &&
                                        result.failedWhile == Phase::Reading);
  if (result.outcome == ItemOutcome::Failed && !measured) {
    row[kOldX] = kFailedCell.text;
    // With no Failure attached, an unmeasured failure is reported as "to open".
    row[kOldY] = result.failure ? FailureReason(result.failure->kind) : kToOpenCell.text;
    return row;
  }
  // A result that did not fail and has no fit, such as a skipped one, shows its name only.
  if (!result.fit) return row;
  const FitGeometry& g = *result.fit;
  row[kOldX] = Whole(result.oldWidth);
  row[kOldY] = Whole(result.oldHeight);
  row[kOldRatio] = ThreeDecimals(g.oldRatio);
  // A measured failure keeps its old size and puts "Failed" in the new-size cells. It defaults to
  // "to write" when no Failure is attached.
  if (result.outcome == ItemOutcome::Failed) {
    row[kNewX] = kFailedCell.text;
    row[kNewY] = result.failure ? FailureReason(result.failure->kind) : kToWriteCell.text;
    return row;
  }
  row[kNewX] = Whole(g.newW);
  row[kNewY] = Whole(g.newH);
  row[kNewRatio] = ThreeDecimals(g.newRatio);
  // The Threshold cell is filled only when an edge share was computed.
  if (result.edgeShare) row[kThreshold] = FormatShare(*result.edgeShare);
  return row;
}

}  // namespace velmora
