#include "workflows/results_row.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

ItemResult Measured(std::uint32_t w, std::uint32_t h, double ratio) {
  ItemResult r;
  r.input = "/pictures/Photo 1.JPG";
  r.oldWidth = w;
  r.oldHeight = h;
  r.fit = ComputeFit(w, h, ratio);
  return r;
}

ItemResult Written(std::uint32_t w, std::uint32_t h, double ratio) {
  ItemResult r = Measured(w, h, ratio);
  r.outcome = ItemOutcome::Written;
  return r;
}

ItemResult FailedWhile(ItemResult r, Failure failure, Phase phase) {
  r.outcome = ItemOutcome::Failed;
  r.failure = std::move(failure);
  r.failedWhile = phase;
  return r;
}

ItemResult WithShare(ItemResult r, double share) {
  r.edgeShare = share;
  return r;
}

struct RowCase {
  const char* name;
  ItemResult result;
  ResultsRow expected;
};

class ResultsRowText : public testing::TestWithParam<RowCase> {};

TEST_P(ResultsRowText, ReadsAsTheListShowsIt) {
  EXPECT_EQ(FormatResultsRow(GetParam().result), GetParam().expected);
}

ItemResult Unread(Failure failure) {
  ItemResult r;
  r.input = "notes.txt";
  return FailedWhile(r, std::move(failure), Phase::Reading);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultsRowText,
    testing::Values(
        RowCase{"Written",
                Written(1000, 600, 1.5),
                {"Photo 1.JPG", "1000", "600", "1.667", "1000", "667", "1.500", ""}},
        RowCase{"ShareRoundsToWholePercent",
                WithShare(Written(1000, 600, 1.5), 42.857),
                {"Photo 1.JPG", "1000", "600", "1.667", "1000", "667", "1.500", "43 %"}},
        RowCase{"ShareBelowHalfAPercent",
                WithShare(Written(300, 200, 1.5), 0.4),
                {"Photo 1.JPG", "300", "200", "1.500", "300", "200", "1.500", "0 %"}},
        RowCase{"Unreadable",
                Unread(OpenFailure("not a GIF, JPEG or PNG name")),
                {"notes.txt", "Failed", "to open", "", "", "", "", ""}},
        RowCase{"TooLargeToRead",
                Unread(TooLarge("JPEG of 60000 x 60000 pixels")),
                {"notes.txt", "Failed", "too large", "", "", "", "", ""}},
        // Damaged data found while decoding hides the size read from the header.
        RowCase{
            "DamagedAfterTheHeader",
            FailedWhile(Measured(100, 60, 1.5), OpenFailure("JPEG: premature end"), Phase::Reading),
            {"Photo 1.JPG", "Failed", "to open", "", "", "", "", ""}},
        RowCase{"PaddedSizeTooLarge",
                FailedWhile(Measured(65000, 10, 1.5), TooLarge("a padded size"), Phase::Making),
                {"Photo 1.JPG", "65000", "10", "6500.000", "Failed", "too large", "", ""}},
        RowCase{"NotWritten",
                FailedWhile(WithShare(Measured(100, 60, 5.0 / 3), 100), WriteFailure("full"),
                            Phase::Making),
                {"Photo 1.JPG", "100", "60", "1.667", "Failed", "to write", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
