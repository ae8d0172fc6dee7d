// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/results_row.h"

#include <gtest/gtest.h>

#include "tests/support/c_locale.h"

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

// velmora-fit prints these rows for scripts: a point in every locale.
class ResultsRowText : public test::InEachLocale<RowCase> {};

TEST_P(ResultsRowText, ReadsAsTheListShowsIt) {
  EXPECT_EQ(FormatResultsRow(Row().result), Row().expected);
}

ItemResult Unread(Failure failure) {
  ItemResult r;
  r.input = "notes.txt";
  return FailedWhile(r, std::move(failure), Phase::Reading);
}

// Worked row: 1000 x 600 at ratio 1.5 has an old ratio of 1000/600 = 1.667, keeps its width and
// grows to 667 rows (1000 / 1.5 = 666.7, rounded), shown as 1.500. Shares round to whole percent:
// 42.857 gives 43 %, 0.4 gives 0 %. A failure while reading blanks every cell after the name, even
// when a size was measured. A failure while making keeps the old size and ratio, and puts "Failed"
// and the reason where the new size would be.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultsRowText,
    test::InEachLocaleCases(
        {RowCase{"Written",
                 Written(1000, 600, 1.5),
                 {"Photo 1.JPG", "1000", "600", "1.667", "1000", "667", "1.500", ""}},
         RowCase{"ShareRoundsToWholePercent",
                 WithShare(Written(1000, 600, 1.5), 42.857),
                 {"Photo 1.JPG", "1000", "600", "1.667", "1000", "667", "1.500", "43 %"}},
         RowCase{"ShareBelowHalfAPercent",
                 WithShare(Written(300, 200, 1.5), 0.4),
                 {"Photo 1.JPG", "300", "200", "1.500", "300", "200", "1.500", "0 %"}},
         RowCase{"Unreadable",
                 Unread(OpenFailure("not a picture in a format this program reads")),
                 {"notes.txt", "Failed", "to open", "", "", "", "", ""}},
         RowCase{"TooLargeToRead",
                 Unread(TooLarge("JPEG of 60000 x 60000 pixels")),
                 {"notes.txt", "Failed", "too large", "", "", "", "", ""}},
         // Damaged data found while decoding hides the size read from the header.
         RowCase{"DamagedAfterTheHeader",
                 FailedWhile(Measured(100, 60, 1.5), OpenFailure("JPEG: premature end"),
                             Phase::Reading),
                 {"Photo 1.JPG", "Failed", "to open", "", "", "", "", ""}},
         RowCase{"PaddedSizeTooLarge",
                 FailedWhile(Measured(65000, 10, 1.5), TooLarge("a padded size"), Phase::Making),
                 {"Photo 1.JPG", "65000", "10", "6500.000", "Failed", "too large", "", ""}},
         RowCase{"NotWritten",
                 FailedWhile(WithShare(Measured(100, 60, 5.0 / 3), 100), WriteFailure("full"),
                             Phase::Making),
                 {"Photo 1.JPG", "100", "60", "1.667", "Failed", "to write", "", ""}}}),
    [](const auto& info) { return test::InEachLocaleName(info); });

ItemResult WrittenAt(std::uint32_t w, std::uint32_t h, int dpi) {
  ItemResult r = Written(w, h, 1.5);
  r.output = "/prints/Photo 1.jpg";
  r.dotsPerInch = dpi;
  return r;
}

struct NoteCase {
  const char* name;
  ItemResult result;
  const char* detail;  // the tooltip, whole
  bool lowResolution;
  const char* dpiCell;
  int minDotsPerInch = kDefaultMinDotsPerInch;  // the least the user asks for
};

class RowNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(RowNotes, TellAPersonWhatBecameOfThePicture) {
  const NoteCase& c = GetParam();
  const RowNote note = NoteFor(c.result, c.minDotsPerInch);
  EXPECT_EQ(EnglishLines(note.lines), c.detail);
  EXPECT_EQ(note.lowResolution, c.lowResolution);
  EXPECT_EQ(FormatDotsPerInch(c.result), c.dpiCell);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RowNotes,
    testing::Values(
        NoteCase{"Sharp", WrittenAt(1200, 800, 200),
                 "Written to /prints/Photo 1.jpg\n200 dpi at this print size", false, "200"},
        NoteCase{"JustSharpEnough", WrittenAt(900, 600, 150),
                 "Written to /prints/Photo 1.jpg\n150 dpi at this print size", false, "150"},
        NoteCase{"Soft", WrittenAt(894, 596, 149),
                 "Written to /prints/Photo 1.jpg\n149 dpi at this print size: below 150 dpi, the "
                 "print may look soft",
                 true, "149"},
        // A user who asks for more or less moves the line.
        NoteCase{"SharpForAUserWhoAsksLess", WrittenAt(600, 400, 100),
                 "Written to /prints/Photo 1.jpg\n100 dpi at this print size", false, "100", 100},
        NoteCase{"SoftForAUserWhoAsksMore", WrittenAt(1200, 800, 200),
                 "Written to /prints/Photo 1.jpg\n200 dpi at this print size: below 300 dpi, the "
                 "print may look soft",
                 true, "200", 300},
        NoteCase{"NoDensity", WrittenAt(300, 200, 0), "Written to /prints/Photo 1.jpg", false, ""},
        NoteCase{"DamagedPhotoInformation",
                 [] {
                   ItemResult r = WrittenAt(1200, 800, 200);
                   r.metadataUnreadable = true;
                   r.makerNoteLeftOut = true;
                   return r;
                 }(),
                 "Written to /prints/Photo 1.jpg\n200 dpi at this print size\nSome of the photo "
                 "information could not be read and was left out.\nThe camera maker's own notes "
                 "were too large for a JPEG and were left out.",
                 false, "200"},
        NoteCase{"NotAJpeg",
                 Unread(NotAPicture("JPEG", "JPEG: Not a JPEG file: starts with 0x73 0x68")),
                 "Could not be opened: the file is not a JPEG picture", false, ""},
        NoteCase{"AFolderOrPipe", Unread(Failure{FailureKind::NotAFile, "not a regular file"}),
                 "Could not be opened: not a regular file (a folder, a device or a pipe)", false,
                 ""},
        NoteCase{
            "DiskFull",
            FailedWhile(Measured(100, 60, 1.5),
                        WriteFailure("/prints/a.jpg", "No space left on device"), Phase::Making),
            "Could not be written: /prints/a.jpg: No space left on device", false, ""},
        NoteCase{"Gone", MissingPicture("/pictures/gone.jpg"),
                 "Could not be opened: the picture is gone: /pictures/gone.jpg", false, ""},
        NoteCase{"Kept",
                 [] {
                   ItemResult r = Written(300, 200, 1.5);
                   r.outcome = ItemOutcome::Kept;
                   r.output = "/prints/Photo 1.jpg";
                   return r;
                 }(),
                 "Left as it was: /prints/Photo 1.jpg", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowNotes, AGonePictureReadsAsFailedToOpen) {
  EXPECT_EQ(FormatResultsRow(MissingPicture("/pictures/gone.jpg")),
            (ResultsRow{"gone.jpg", "Failed", "to open", "", "", "", "", ""}));
}

}  // namespace
}  // namespace velmora
