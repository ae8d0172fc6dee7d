// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/words.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct FillCase {
  const char* name;
  const char* pattern;
  std::vector<std::string> values;
  const char* filled;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillPattern : public testing::TestWithParam<FillCase> {};

TEST_P(FillPattern, PutsEachValueWhereItsMarkerStands) {
  EXPECT_EQ(Fill(GetParam().pattern, GetParam().values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FillPattern,
    testing::Values(FillCase{"NoMarkers", "Left as it was", {}, "Left as it was"},
                    FillCase{"InOrder", "%1 dpi, below %2", {"96", "150"}, "96 dpi, below 150"},
                    // A translation may put the values in another order.
                    FillCase{"Reordered", "%2 unter %1", {"150", "96"}, "96 unter 150"},
                    FillCase{"Repeated", "%1 and %1", {"a"}, "a and a"},
                    // A value that itself holds a marker is not filled again.
                    FillCase{"ValueWithMarker", "%1 %2", {"%2", "x"}, "%2 x"},
                    FillCase{"MarkerWithoutValue", "%1 of %3", {"one"}, "one of %3"},
                    FillCase{"PercentSign", "100 % at %1", {"q"}, "100 % at q"},
                    FillCase{"TrailingPercent", "50%", {}, "50%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Words, EnglishFillsTheMarkedPattern) {
  const Words words(VELMORA_WORDS("Results", "Written to %1"), {"/tmp/a.jpg"});
  EXPECT_STREQ(words.pattern.context, "Results");
  EXPECT_EQ(English(words), "Written to /tmp/a.jpg");
  EXPECT_FALSE(words.empty());
  EXPECT_TRUE(Words().empty());
}

// A count fills "%n" before the values go in; parts are sentences of their
// own that follow the values.
TEST(Words, EnglishFillsTheCountAndTheParts) {
  Words line(VELMORA_WORDS("Test", "%1: %2, %3"), {"a%n.jpg"});
  line.parts = {Counted(VELMORA_COUNTED_WORDS("Test", "%n written"), 18),
                Words(VELMORA_WORDS("Test", "in %1"), {"cm"})};
  EXPECT_EQ(English(line), "a%n.jpg: 18 written, in cm");
  EXPECT_EQ(English(Verbatim("50%1 off")), "50%1 off");
}

}  // namespace
}  // namespace velmora
