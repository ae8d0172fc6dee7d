#include "workflows/results_row.h"

#include "engine/number_text.h"

namespace velmora {
namespace {

std::string Whole(double v) { return FormatNumber(v, "0"); }
std::string ThreeDecimals(double v) { return FormatNumber(v, "##.000"); }

}  // namespace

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
