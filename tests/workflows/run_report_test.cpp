// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/run_report.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string tsv;
  std::string json;
  bool replaced = false;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

const EscapeCase kEscapes[] = {
    {"Plain", "a/b.png", "a/b.png", "a/b.png"},
    {"TabAndNewline", "a\tb\nc\rd", "a\\tb\\nc\\rd", "a\\tb\\nc\\rd"},
    {"Backslash", "a\\b", "a\\\\b", "a\\\\b"},
    {"Quote", "a\"b", "a\"b", "a\\\"b"},
    {"ControlCharacters", std::string("a\x01\x1F\x7F", 4), std::string("a\x01\x1F\x7F", 4),
     "a\\u0001\\u001f\\u007f"},
    {"TwoThreeAndFourByteUtf8", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xB7",
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xB7", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xB7"},
    // Each byte that is no part of valid UTF-8 becomes U+FFFD.
    {"LoneContinuationByte", "a\x80z", "a\x80z", "a\xEF\xBF\xBDz", true},
    {"CutSequence", "a\xE2\x82", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD", true},
    {"OverlongSlash", "\xC0\xAF", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", true},
    {"Surrogate", "\xED\xA0\x80", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", true},
    {"BeyondUnicode", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", true},
};

class ReportEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(ReportEscaping, KeepsEachFieldOnItsLine) {
  const EscapeCase& c = GetParam();
  EXPECT_EQ(TsvField(c.text), c.tsv);
  bool replaced = false;
  EXPECT_EQ(JsonString(c.text, replaced), c.json);
  EXPECT_EQ(replaced, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportEscaping, testing::ValuesIn(kEscapes),
                         [](const auto& info) { return std::string(info.param.name); });

struct WordCase {
  FailureKind kind;
  const char* word;
};

// Scripts match these words: they must not change.
TEST(ReportWords, FailureKindsAndOutcomesAreStableWords) {
  for (const auto& [kind, word] :
       {WordCase{FailureKind::Open, "open"}, WordCase{FailureKind::TooLarge, "too-large"},
        WordCase{FailureKind::Write, "write"}})
    EXPECT_EQ(FailureWord(kind), word);
  EXPECT_EQ(OutcomeWord(ItemOutcome::Written), "written");
  EXPECT_EQ(OutcomeWord(ItemOutcome::Kept), "kept");
  EXPECT_EQ(OutcomeWord(ItemOutcome::Failed), "failed");
}

TEST(ReportLines, AFailedPictureHasNoNumbersAndItsReason) {
  ItemResult failed;
  failed.outcome = ItemOutcome::Failed;
  failed.failure = Failure{FailureKind::TooLarge, "over 500 megapixels"};
  const ReportEntry entry{"a\tb.png", "/out/a.jpg", &failed};
  EXPECT_EQ(ReportLine(ReportFormat::Tsv, entry),
            "a\\tb.png\t/out/a.jpg\tfailed\ttoo-large\t\t\t\t\t\t\t\tover 500 megapixels\n");
  EXPECT_EQ(ReportLine(ReportFormat::Jsonl, entry),
            R"({"input":"a\tb.png","output":"/out/a.jpg","outcome":"failed","reason":"too-large",)"
            R"("old_width":null,"old_height":null,"old_ratio":null,"new_width":null,)"
            R"("new_height":null,"new_ratio":null,"dpi":null,"detail":"over 500 megapixels"})"
            "\n");
}

}  // namespace
}  // namespace velmora
