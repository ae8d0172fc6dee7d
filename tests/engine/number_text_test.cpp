// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include "tests/support/c_locale.h"

namespace velmora {
namespace {

using test::InEachLocale;
using test::InEachLocaleCases;
using test::InEachLocaleName;

// A row for TextToNumber: the text read and the number it should yield, with 0 standing for text
// that does not begin with a number.
struct TextCase {
  const char* name;
  const char* text;
  double expected;
};

class TextToNumberTest : public InEachLocale<TextCase> {};

// Leading blanks are skipped, but anything else before the digits gives 0, so "x12" yields 0 while
// "  42" yields 42. Reading stops at the first character that cannot continue the number, so
// "12.5cm" yields 12.5 and "8,5" yields 8.
TEST_P(TextToNumberTest, TakesTheNumberTheTextBeginsWith) {
  EXPECT_DOUBLE_EQ(TextToNumber(Row().text), Row().expected);
}

// Every row goes through InEachLocaleCases, and no expectation depends on a locale's decimal
// separator: a point is the only separator, and the comma row expects 8, not 8.5.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    InEachLocaleCases({TextCase{"Whole", "35", 35}, TextCase{"Decimal", "0.25", 0.25},
                       TextCase{"UnitAfterNumber", "12.5cm", 12.5}, TextCase{"Negative", "-3", -3},
                       TextCase{"LeadingPoint", ".5", 0.5}, TextCase{"TrailingPoint", "7.", 7},
                       TextCase{"LeadingBlanks", "  42", 42}, TextCase{"Empty", "", 0},
                       TextCase{"Letters", "abc", 0}, TextCase{"LoneMinus", "-", 0},
                       TextCase{"LonePoint", ".", 0}, TextCase{"NumberAfterLetters", "x12", 0},
                       // A comma ends the number, whatever the locale: the
                       // window turns its own separator into a point first.
                       TextCase{"CommaEndsTheNumber", "8,5", 8}}),
    [](const auto& info) { return InEachLocaleName(info); });

// A row for ReadNumber, where nullopt means the text is refused as a whole.
struct ReadCase {
  const char* name;
  const char* text;
  std::optional<double> expected;
};

class ReadNumberTest : public InEachLocale<ReadCase> {};

// Unlike TextToNumber, trailing text refuses the whole reading: "12.5cm" gives nullopt here but
// 12.5 above. Blanks on both sides and one leading sign are allowed, so "+2" reads 2 and "+-1" is
// refused.
TEST_P(ReadNumberTest, TakesTheWholeTextOrNothing) {
  EXPECT_EQ(ReadNumber(Row().text), Row().expected);
}

// Values that do not come out finite are refused too: "1e999" overflows a double and "nan" is not
// a number, so both give nullopt rather than infinity or NaN.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    InEachLocaleCases(
        {ReadCase{"Whole", "35", 35}, ReadCase{"Decimal", "0.25", 0.25},
         ReadCase{"BlanksAround", " \t1.5 ", 1.5}, ReadCase{"Negative", "-3", -3},
         ReadCase{"Plus", "+2", 2}, ReadCase{"TrailingPoint", "7.", 7},
         ReadCase{"UnitAfterNumber", "12.5cm", std::nullopt},
         ReadCase{"Comma", "8,5", std::nullopt}, ReadCase{"Empty", "", std::nullopt},
         ReadCase{"Blank", "  ", std::nullopt}, ReadCase{"Letters", "abc", std::nullopt},
         ReadCase{"LoneMinus", "-", std::nullopt}, ReadCase{"TwoSigns", "+-1", std::nullopt},
         ReadCase{"Infinite", "1e999", std::nullopt}, ReadCase{"NotANumber", "nan", std::nullopt}}),
    [](const auto& info) { return InEachLocaleName(info); });

// A row for FormatNumber: a value, a pattern in which each 0 after the point fixes one decimal and
// 0s before it pad the whole part, and the exact text expected.
struct FormatCase {
  const char* name;
  double value;
  const char* pattern;
  const char* expected;
};

class FormatNumberTest : public InEachLocale<FormatCase> {};

TEST_P(FormatNumberTest, FollowsThePattern) {
  const auto& c = Row();
  EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
}

// Rounding is to the nearest, halves up, and may carry into the whole part: 1.9996 to three
// decimals is 2.000, 300/7 = 42.857 under "###" is 43, and 666.5 under "0" is 667. A pattern of #
// still writes one 0 for a value under a half, as 0.4 shows. The last row asks for 25 decimals and
// expects the exact binary value of 1/3, not a cut after 17 digits.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    InEachLocaleCases({FormatCase{"RatioOnePointFive", 1.5, "##.000", "1.500"},
                       FormatCase{"RatioFourteenElevenths", 14.0 / 11.0, "##.000", "1.273"},
                       FormatCase{"RatioFiveThirds", 5.0 / 3.0, "##.000", "1.667"},
                       FormatCase{"RatioTwoDigits", 12.3456, "##.000", "12.346"},
                       FormatCase{"RatioRoundsUpToNextWhole", 1.9996, "##.000", "2.000"},
                       FormatCase{"ShareRoundsUp", 300.0 / 7.0, "###", "43"},
                       FormatCase{"ShareHundred", 100, "###", "100"},
                       FormatCase{"ShareBelowHalf", 0.4, "###", "0"},
                       FormatCase{"TwoDigitsPadded", 5, "00", "05"},
                       FormatCase{"TwoDigitsFull", 12, "00", "12"},
                       FormatCase{"FourDigitsPadded", 10, "0000", "0010"},
                       FormatCase{"FourDigitsFull", 1200, "0000", "1200"},
                       FormatCase{"WholeRoundsHalfUp", 666.5, "0", "667"},
                       FormatCase{"WholeLarge", 65500, "0", "65500"},
                       FormatCase{"Negative", -2.5, "0.0", "-2.5"},
                       FormatCase{"ManyDecimals", 1.0 / 3.0, "0.0000000000000000000000000",
                                  "0.3333333333333333148296163"}}),
    [](const auto& info) { return InEachLocaleName(info); });

// A row for FormatGeneral: a value and the shortest text expected for it.
struct GeneralCase {
  const char* name;
  double value;
  const char* expected;
};

class FormatGeneralTest : public InEachLocale<GeneralCase> {};

// Whole values come out without a point or exponent, even 1e20 as all 21 digits, and fractions
// lose trailing zeros; 0.1 + 0.2, stored slightly above 0.3, still comes out "0.3".
TEST_P(FormatGeneralTest, WholeWithoutPointFractionWithoutTrailingZeros) {
  EXPECT_EQ(FormatGeneral(Row().value), Row().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    InEachLocaleCases({GeneralCase{"Whole", 10, "10"}, GeneralCase{"Half", 8.5, "8.5"},
                       GeneralCase{"Quarter", 0.25, "0.25"},
                       GeneralCase{"BinaryNoiseHidden", 0.1 + 0.2, "0.3"},
                       GeneralCase{"Small", 0.001, "0.001"}, GeneralCase{"Negative", -4, "-4"},
                       GeneralCase{"Zero", 0, "0"}, GeneralCase{"Hundred", 100, "100"},
                       GeneralCase{"Large", 1e20, "100000000000000000000"}}),
    [](const auto& info) { return InEachLocaleName(info); });

}  // namespace
}  // namespace velmora
