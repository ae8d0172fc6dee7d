// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::cli {
namespace {

// Gives each row's own name as the parameter part of the test name, such as
// Sizes/SizeArgument.SetsRatioAndLongSide/Standard4x6. Googletest requires that part to be unique
// within its instantiation and made only of letters, digits and underscores.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

// --- Print sizes -----------------------------------------------------------

struct SizeCase {
  // The row's part of the test name, read by RowName.
  const char* name;
  const char* text;
  double ratio;     // long side / short side the size must set
  double longSide;  // inches, as the JPEG density is worked out from it
};

// Written out as the user types them; the ratios are the sides' quotient.
const SizeCase kSizes[] = {
    {"Standard3x5", "3x5", 5.0 / 3.0, 5},
    {"Standard4x6", "4x6", 6.0 / 4.0, 6},
    {"Standard5x7", "5x7", 7.0 / 5.0, 7},
    {"Standard8x10", "8x10", 10.0 / 8.0, 10},
    {"Standard11x14", "11x14", 14.0 / 11.0, 14},
    {"Standard12x18", "12x18", 18.0 / 12.0, 18},
    {"Standard16x20", "16x20", 20.0 / 16.0, 20},
    {"Standard20x30", "20x30", 30.0 / 20.0, 30},
    {"Reversed5x3", "5x3", 5.0 / 3.0, 5},
    {"Reversed6x4", "6x4", 6.0 / 4.0, 6},
    {"Reversed7x5", "7x5", 7.0 / 5.0, 7},
    {"Reversed10x8", "10x8", 10.0 / 8.0, 10},
    {"Reversed14x11", "14x11", 14.0 / 11.0, 14},
    {"Reversed18x12", "18x12", 18.0 / 12.0, 18},
    {"Reversed20x16", "20x16", 20.0 / 16.0, 20},
    {"Reversed30x20", "30x20", 30.0 / 20.0, 30},
    {"UpperCaseCross", "4X6", 6.0 / 4.0, 6},
    {"CustomLetter", "8.5x11", 11.0 / 8.5, 11},
    {"CustomLetterReversed", "11x8.5", 11.0 / 8.5, 11},
    {"CustomSquare", "10x10", 1.0, 10},
    // Metric and paper sizes become custom sizes in inches.
    {"Centimetres10x15", "10x15cm", 15.0 / 10.0, 15 / 2.54},
    {"Centimetres13x18", "13x18cm", 18.0 / 13.0, 18 / 2.54},
    {"Millimetres130x180", "130x180mm", 180.0 / 130.0, 180 / 25.4},
    {"FractionalMillimetres", "89x127.5mm", 127.5 / 89.0, 127.5 / 25.4},
    {"UpperCaseUnit", "15X10CM", 15.0 / 10.0, 15 / 2.54},
    {"PaperA4", "A4", 297.0 / 210.0, 297 / 25.4},
    {"PaperA5", "A5", 210.0 / 148.0, 210 / 25.4},
    {"LowerCasePaper", "a4", 297.0 / 210.0, 297 / 25.4},
};

// One test runs for each row of kSizes, and GetParam() hands it that row.
class SizeArgument : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeArgument, SetsRatioAndLongSide) {
  const SizeCase& c = GetParam();
  // A fresh FitSettings, so the size seen afterwards comes from ParseSize alone.
  FitSettings settings;
  std::string error;
  // ASSERT ends the row at once on a refusal and prints the parser's error, so the checks below
  // never read settings that a refused text left behind.
  ASSERT_TRUE(ParseSize(c.text, settings, error)) << error;
  // EXPECT_DOUBLE_EQ allows four units in the last place, so the row's 15 / 2.54 and the parser's
  // own arithmetic only need to agree that closely.
  EXPECT_DOUBLE_EQ(settings.imageRatio, c.ratio);
  // The long side is checked apart from the ratio: 5x7 and 7x5 must both give 7 inches, whichever
  // order the sides are typed in.
  EXPECT_DOUBLE_EQ(PrintLongSide(settings), c.longSide);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeArgument, testing::ValuesIn(kSizes), RowName<SizeCase>);

struct BadSizeCase {
  const char* name;
  const char* text;
};

// Each text here must be refused. A unit may follow only the second side, and while A4 and A5 are
// taken, A3 is not.
const BadSizeCase kBadSizes[] = {
    {"ZeroSide", "0x5"},
    {"NegativeSide", "-1x5"},
    {"WordForSide", "abcx5"},
    {"SecondSideMissing", "4x"},
    {"FirstSideMissing", "x6"},
    {"NoCross", "46"},
    {"Empty", ""},
    {"TrailingJunk", "4x6in"},
    {"NotANumber", "nanx5"},
    {"Infinite", "infx5"},
    {"UnitOnly", "cm"},
    {"UnitOnEachSide", "10cmx15cm"},
    {"UnitFirst", "cm10x15"},
    {"MetricZeroSide", "0x15cm"},
    {"UnknownPaper", "A3"},
};

class BadSizeArgument : public testing::TestWithParam<BadSizeCase> {};

// A refused size explains itself and leaves the size chosen before in place.
TEST_P(BadSizeArgument, IsRefusedAndKeepsThePreviousSize) {
  FitSettings settings;
  // 5x7 is chosen before the parse so that what must survive a refusal is known: a ratio of 1.4
  // and a long side of 7.
  SelectSize(settings, PrintSize::X7);
  std::string error;
  EXPECT_FALSE(ParseSize(GetParam().text, settings, error));
  // A refusal must say why, so an empty message fails the row.
  EXPECT_FALSE(error.empty());
  EXPECT_DOUBLE_EQ(settings.imageRatio, 1.4);
  EXPECT_DOUBLE_EQ(PrintLongSide(settings), 7);
}

// The prefix Sizes is shared with SizeArgument; the suite names keep the full test names apart.
INSTANTIATE_TEST_SUITE_P(Sizes, BadSizeArgument, testing::ValuesIn(kBadSizes),
                         RowName<BadSizeCase>);

// --- Colours -----------------------------------------------------------------

struct ColorCase {
  const char* name;
  const char* text;
  bool accepted;
  Color color;  // when accepted
};

// Colours compare as 0xRRGGBB numbers. The hash is optional and the digits may be of either case,
// so #12aB9c gives 0x12AB9C. A refused row's colour is never read.
const ColorCase kColors[] = {
    {"WhiteWithHash", "#FFFFFF", true, 0xFFFFFF},
    {"GreenWithoutHash", "00ff00", true, 0x00FF00},
    {"MixedCaseChannels", "#12aB9c", true, 0x12AB9C},
    {"Black", "#000000", true, 0x000000},
    {"FiveDigits", "#12345", false, 0},
    {"SevenDigits", "#1234567", false, 0},
    {"NotHex", "#GGGGGG", false, 0},
    {"HexPrefix", "0x1234", false, 0},
    {"TwoHashes", "##12345", false, 0},
    {"Empty", "", false, 0},
    {"HashOnly", "#", false, 0},
};

class ColorArgument : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorArgument, ParsesOnlySixHexDigits) {
  const ColorCase& c = GetParam();
  // A value no row expects, to see whether a refusal touched it.
  constexpr Color kBefore = 0xA5A5A5;
  Color color = kBefore;
  EXPECT_EQ(ParseColor(c.text, color), c.accepted);
  // A refused text must leave the colour at kBefore, and an accepted one must set exactly the
  // row's value.
  EXPECT_EQ(color, c.accepted ? c.color : kBefore);
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorArgument, testing::ValuesIn(kColors), RowName<ColorCase>);

// A memory amount in whole bytes, or with K, M and G as powers of 1024.
struct MemoryCase {
  const char* name;
  const char* text;
  bool accepted;
  std::uint64_t bytes;
};

// 2 << 30 would overflow an int, hence the 64-bit shift in GibibytesSmallLetter. 99999999999G
// would be about 1.07e20 bytes, beyond the 1.8e19 a 64-bit number holds.
const MemoryCase kMemories[] = {
    {"Bytes", "1000000", true, 1000000},
    {"Kibibytes", "64K", true, 64 << 10},
    {"Mebibytes", "512M", true, 512 << 20},
    {"GibibytesSmallLetter", "2g", true, std::uint64_t{2} << 30},
    {"Zero", "0", false, 0},
    {"Negative", "-1G", false, 0},
    {"Fraction", "1.5G", false, 0},
    {"TwoLetters", "2GB", false, 0},
    {"UnknownUnit", "3T", false, 0},
    {"Absurd", "99999999999G", false, 0},
    {"Empty", "", false, 0},
};

class MemoryArgument : public testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryArgument, TakesWholeBytesOrBinaryUnits) {
  const MemoryCase& c = GetParam();
  // 7 is no accepted row's value, so a refusal that still wrote to bytes shows up in the check
  // below.
  std::uint64_t bytes = 7;
  EXPECT_EQ(ParseMemory(c.text, bytes), c.accepted);
  EXPECT_EQ(bytes, c.accepted ? c.bytes : 7u);
}

INSTANTIATE_TEST_SUITE_P(Memory, MemoryArgument, testing::ValuesIn(kMemories), RowName<MemoryCase>);

// --- Whole command lines -------------------------------------------------------

// What a command line must come to; every field left out is the default.
struct AcceptedCase {
  // Together the defaults below are what Defaults expects from in.jpg -o out: one input, 4x6
  // (ratio 1.5, long side 6), a white border, no automatic colour, a threshold of 100 and jobs 0.
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> inputs = {"in.jpg"};
  std::string output = "out";
  double ratio = 1.5;
  double longSide = 6;
  Color color = 0xFFFFFF;
  bool autoBorder = false;
  double threshold = 100;
  int jobs = 0;
  std::optional<std::string> filesFrom = std::nullopt;
  // A newline splits a list of names unless the row expects '\0', as the -0 row does.
  char separator = '\n';
  bool help = false;
  bool version = false;
};

// Designated initializers must name fields in declaration order, so a row that set .ratio after
// .color would not compile. Each row sets only the fields where it differs from the defaults.
const AcceptedCase kAccepted[] = {
    {.name = "Defaults", .args = {"in.jpg", "-o", "out"}},
    {.name = "ShortSize",
     .args = {"-s", "5x7", "in.jpg", "-o", "out"},
     .ratio = 1.4,
     .longSide = 7},
    {.name = "LongSizeWithEquals",
     .args = {"--size=5x7", "in.jpg", "-o", "out"},
     .ratio = 1.4,
     .longSide = 7},
    {.name = "LongSizeSeparate",
     .args = {"--size", "8.5x11", "in.jpg", "-o", "out"},
     .ratio = 11 / 8.5,
     .longSide = 11},
    {.name = "LastSizeWins",
     .args = {"-s", "5x7", "-s", "8x10", "in.jpg", "-o", "out"},
     .ratio = 1.25,
     .longSide = 10},
    {.name = "BorderColor", .args = {"-b", "00ff00", "in.jpg", "-o", "out"}, .color = 0x00FF00},
    {.name = "LongBorderColorWithEquals",
     .args = {"--border-color=#123456", "in.jpg", "-o", "out"},
     .color = 0x123456},
    {.name = "AutoBorderAndThreshold",
     .args = {"-a", "-t", "35", "in.jpg", "-o", "out"},
     .autoBorder = true,
     .threshold = 35},
    {.name = "FractionalThreshold",
     .args = {"--threshold=12.5", "in.jpg", "-o", "out"},
     .threshold = 12.5},
    {.name = "TwoJobs", .args = {"-j", "2", "in.jpg", "-o", "out"}, .jobs = 2},
    {.name = "LongOutputWithEquals", .args = {"in.jpg", "--output=out"}},
    {.name = "OutputBeforeInputs",
     .args = {"-o", "out", "a.png", "b.gif"},
     .inputs = {"a.png", "b.gif"}},
    // After "--" every word is a name, even one that looks like an option.
    {.name = "DoubleDashEndsOptions",
     .args = {"-o", "out", "--", "-a.jpg", "--size", "in.jpg"},
     .inputs = {"-a.jpg", "--size", "in.jpg"}},
    // A lone "-" is a name, not an option.
    {.name = "DashAloneIsAName", .args = {"-", "-o", "out"}, .inputs = {"-"}},
    {.name = "HelpNeedsNothingElse", .args = {"-h"}, .inputs = {}, .output = "", .help = true},
    {.name = "VersionNeedsNothingElse",
     .args = {"--version"},
     .inputs = {},
     .output = "",
     .version = true},
    // Values joined to short options, and short options grouped.
    {.name = "ShortSizeJoined",
     .args = {"-s5x7", "in.jpg", "-o", "out"},
     .ratio = 1.4,
     .longSide = 7},
    {.name = "GroupedFlagAndThreshold",
     .args = {"-at60", "in.jpg", "-oout"},
     .autoBorder = true,
     .threshold = 60},
    {.name = "GroupedFlagAndSize",
     .args = {"-as", "8x10", "in.jpg", "-o", "out"},
     .ratio = 1.25,
     .longSide = 10,
     .autoBorder = true},
    {.name = "ThresholdZero", .args = {"-t0", "in.jpg", "-o", "out"}, .threshold = 0},
    {.name = "MetricSize",
     .args = {"--size=13x18cm", "in.jpg", "-o", "out"},
     .ratio = 18.0 / 13.0,
     .longSide = 18 / 2.54},
    {.name = "InputsOnlyFromList",
     .args = {"--files-from", "list.txt", "-o", "out"},
     .inputs = {},
     .filesFrom = "list.txt"},
    {.name = "ListAndInputsNulSeparatedFromStandardInput",
     .args = {"-0", "--files-from=-", "a.png", "-o", "out"},
     .inputs = {"a.png"},
     .filesFrom = "-",
     .separator = '\0'},
};

class AcceptedCommandLine : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCommandLine, GivesTheseOptions) {
  const AcceptedCase& c = GetParam();
  // ParseArguments returns either Options or a UsageError in one variant, and these rows must get
  // Options.
  auto parsed = ParseArguments(c.args);
  const auto* error = std::get_if<UsageError>(&parsed);
  // The text after << is built only when the assertion fails, which is exactly when error is not
  // null, so error->message is read only then.
  ASSERT_EQ(error, nullptr) << error->message;
  const Options& o = std::get<Options>(parsed);
  std::vector<std::string> inputs;
  // Inputs are paths; turned into strings, they compare in order with the row's names.
  for (const auto& p : o.inputs) inputs.push_back(p.string());
  EXPECT_EQ(inputs, c.inputs);
  EXPECT_EQ(o.output.string(), c.output);
  EXPECT_DOUBLE_EQ(o.settings.imageRatio, c.ratio);
  EXPECT_DOUBLE_EQ(PrintLongSide(o.settings), c.longSide);
  EXPECT_EQ(o.settings.borderColor, c.color);
  EXPECT_EQ(o.settings.autoBorderColor, c.autoBorder);
  EXPECT_DOUBLE_EQ(o.settings.autoBorderColorThresholdPercent, c.threshold);
  // jobs 0 is what a command line without -j gives; -j 0 itself is refused in kRefused.
  EXPECT_EQ(o.jobs, c.jobs);
  // Two optionals compare equal only when both are empty or both hold the same name.
  EXPECT_EQ(o.filesFrom, c.filesFrom);
  EXPECT_EQ(o.listSeparator, c.separator);
  EXPECT_EQ(o.help, c.help);
  EXPECT_EQ(o.version, c.version);
}

INSTANTIATE_TEST_SUITE_P(Arguments, AcceptedCommandLine, testing::ValuesIn(kAccepted),
                         RowName<AcceptedCase>);

struct RefusedCase {
  const char* name;
  std::vector<std::string> args;
  std::string mentions;  // what the message must name for the user to find the fault
};

// Each row checks one piece of the message, not the whole of it. SizeZero and SizeNegative expect
// kCustomSizeRejected instead of the text that was typed.
const RefusedCase kRefused[] = {
    {"UnknownOption", {"--frobnicate", "in.jpg", "-o", "out"}, "--frobnicate"},
    {"UnknownShortOption", {"-z", "in.jpg", "-o", "out"}, "-z"},
    {"MissingOutput", {"in.jpg"}, "-o"},
    {"EmptyOutput", {"in.jpg", "-o", ""}, "-o"},
    {"TwoOutputs", {"in.jpg", "-o", "a", "-o", "b"}, "output"},
    {"NoInput", {"-o", "out"}, "input"},
    {"NoArgumentsAtAll", {}, "input"},
    {"SizeZero", {"-s", "0x5", "in.jpg", "-o", "out"}, std::string(kCustomSizeRejected)},
    {"SizeNegative", {"-s", "-1x5", "in.jpg", "-o", "out"}, std::string(kCustomSizeRejected)},
    {"SizeWord", {"-s", "abcx5", "in.jpg", "-o", "out"}, "abcx5"},
    {"SizeHalf", {"--size=4x", "in.jpg", "-o", "out"}, "4x"},
    {"SizeWithoutValue", {"in.jpg", "-o", "out", "-s"}, "-s"},
    {"ColorFiveDigits", {"-b", "#12345", "in.jpg", "-o", "out"}, "#12345"},
    {"ColorNotHex", {"-b", "#GGGGGG", "in.jpg", "-o", "out"}, "#GGGGGG"},
    {"ThresholdWord", {"-t", "abc", "in.jpg", "-o", "out"}, "abc"},
    {"ThresholdWithoutValue", {"in.jpg", "-o", "out", "--threshold"}, "--threshold"},
    {"JobsZero", {"-j", "0", "in.jpg", "-o", "out"}, "jobs"},
    {"JobsNegative", {"-j", "-3", "in.jpg", "-o", "out"}, "jobs"},
    {"JobsWord", {"-j", "x", "in.jpg", "-o", "out"}, "jobs"},
    {"JobsWithTrailingJunk", {"--jobs=2x", "in.jpg", "-o", "out"}, "jobs"},
    {"ThresholdAboveHundred", {"-t", "101", "in.jpg", "-o", "out"}, "0 to 100"},
    {"ThresholdJustAboveHundred", {"--threshold=100.5", "in.jpg", "-o", "out"}, "0 to 100"},
    {"ThresholdNegative", {"-t-1", "in.jpg", "-o", "out"}, "0 to 100"},
    {"UnknownLetterInGroup", {"-az", "in.jpg", "-o", "out"}, "unknown option -z"},
    {"ColonAsALetter", {"-a:", "in.jpg", "-o", "out"}, "unknown option -:"},
    {"ValueForAFlag", {"--auto-border=yes", "in.jpg", "-o", "out"}, "--auto-border takes no value"},
    {"SizeMissingAtEndOfGroup", {"in.jpg", "-o", "out", "-as"}, "option -s needs a value"},
    {"LongSizeMissing", {"in.jpg", "-o", "out", "--size"}, "option --size needs a value"},
    {"ListWithoutValue", {"-o", "out", "--files-from"}, "--files-from"},
    {"EmptyListName", {"-o", "out", "--files-from="}, "--files-from"},
    {"TwoLists", {"--files-from", "a", "--files-from", "b", "-o", "out"}, "--files-from"},
    {"NulWithoutList", {"-0", "in.jpg", "-o", "out"}, "--files-from"},
    {"ReportFormatUnknown", {"--report-format", "csv", "in.jpg", "-o", "out"}, "csv"},
    {"ReportWithoutValue", {"in.jpg", "-o", "out", "--report"}, "--report"},
    {"ShardIndexTooLarge", {"--shard", "3/3", "in.jpg", "-o", "out"}, "3/3"},
    {"ShardCountZero", {"--shard", "0/0", "in.jpg", "-o", "out"}, "0/0"},
    {"ShardWithoutSlash", {"--shard", "2", "in.jpg", "-o", "out"}, "'2'"},
    {"ShardNegative", {"--shard=-1/3", "in.jpg", "-o", "out"}, "-1/3"},
    {"PictureFromStdinBesideAnother", {"-", "b.png", "-o", "out"}, "only input"},
    {"PictureFromStdinWithAList", {"-", "--files-from", "l", "-o", "out"}, "only input"},
    {"TwoPicturesToStdout", {"a.png", "b.png", "-o", "-"}, "exactly one input"},
    {"ReportAndPictureBothOnStdout", {"a.png", "-o", "-", "--report", "-"}, "--report -"},
    {"DryRunWithPictureToStdout", {"a.png", "-o", "-", "--dry-run"}, "--dry-run"},
};

class RefusedCommandLine : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLine, NamesTheFault) {
  const RefusedCase& c = GetParam();
  auto parsed = ParseArguments(c.args);
  const auto* error = std::get_if<UsageError>(&parsed);
  // ASSERT_NE stops the row when parsing succeeded, so error is not null in the check below.
  ASSERT_NE(error, nullptr);
  // find gives npos when the words are absent, and the full message is printed on failure.
  EXPECT_NE(error->message.find(c.mentions), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(Arguments, RefusedCommandLine, testing::ValuesIn(kRefused),
                         RowName<RefusedCase>);

struct ScriptOptionsCase {
  const char* name;
  std::vector<std::string> args;
  std::optional<std::string> report = std::nullopt;
  ReportFormat format = ReportFormat::Tsv;
  std::string base = "";
  // Index, then count, with the index counted from 0: 2/3 is the last of three shards, and 3/3 is
  // refused.
  std::optional<std::pair<unsigned, unsigned>> shard = std::nullopt;
  bool dryRun = false;
};

// In .shard = {{0, 3}}, the outer braces make the optional and the inner ones the pair of index
// and count.
const ScriptOptionsCase kScriptOptions[] = {
    {.name = "NoneByDefault", .args = {"in.jpg", "-o", "out"}},
    {.name = "ReportToAFile",
     .args = {"--report", "r.tsv", "in.jpg", "-o", "out"},
     .report = "r.tsv"},
    {.name = "JsonReportToStandardOutput",
     .args = {"--report=-", "--report-format=jsonl", "in.jpg", "-o", "out"},
     .report = "-",
     .format = ReportFormat::Jsonl},
    {.name = "Base", .args = {"--base", "/photos", "in.jpg", "-o", "out"}, .base = "/photos"},
    {.name = "FirstShard", .args = {"--shard", "0/3", "in.jpg", "-o", "out"}, .shard = {{0, 3}}},
    {.name = "LastShard", .args = {"--shard=2/3", "in.jpg", "-o", "out"}, .shard = {{2, 3}}},
    {.name = "OneShardIsTheWholeJob",
     .args = {"--shard=0/1", "in.jpg", "-o", "out"},
     .shard = {{0, 1}}},
    {.name = "DryRun", .args = {"--dry-run", "in.jpg", "-o", "out"}, .dryRun = true},
    {.name = "PipeToPipe", .args = {"-", "-o", "-"}},
};

class ScriptOptions : public testing::TestWithParam<ScriptOptionsCase> {};

TEST_P(ScriptOptions, GivesTheseOptions) {
  const ScriptOptionsCase& c = GetParam();
  auto parsed = ParseArguments(c.args);
  const auto* error = std::get_if<UsageError>(&parsed);
  ASSERT_EQ(error, nullptr) << error->message;
  const Options& o = std::get<Options>(parsed);
  EXPECT_EQ(o.report, c.report);
  EXPECT_EQ(o.reportFormat, c.format);
  EXPECT_EQ(o.base.string(), c.base);
  // Whether each holds a shard is compared first, and ASSERT stops the row on a mismatch, so
  // o.shard is read below only when it has a value.
  ASSERT_EQ(o.shard.has_value(), c.shard.has_value());
  if (c.shard) {
    EXPECT_EQ(o.shard->index, c.shard->first);
    EXPECT_EQ(o.shard->count, c.shard->second);
  }
  EXPECT_EQ(o.dryRun, c.dryRun);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ScriptOptions, testing::ValuesIn(kScriptOptions),
                         RowName<ScriptOptionsCase>);

// --- Lists of inputs -------------------------------------------------------------

struct ListCase {
  const char* name;
  // A string_view, with the sv literals in kLists, keeps NUL bytes inside the text; a plain const
  // char* would end at the first one.
  std::string_view text;
  char separator;
  std::vector<std::string> names;
};

using namespace std::string_view_literals;

// Empty names between separators are dropped, and a last name with no separator after it still
// counts.
const ListCase kLists[] = {
    {"Lines", "a.jpg\nb c.png\n", '\n', {"a.jpg", "b c.png"}},
    {"LastLineUnended", "a.jpg\nb.png", '\n', {"a.jpg", "b.png"}},
    {"EmptyLinesLeftOut", "\na.jpg\n\n\nb.png\n", '\n', {"a.jpg", "b.png"}},
    // With NUL separators a newline is part of a name.
    {"NulSeparated", "odd\nname.jpg\0b.png\0"sv, '\0', {"odd\nname.jpg", "b.png"}},
    {"NulSeparatedWithEmptyNames", "\0\0a.jpg\0\0"sv, '\0', {"a.jpg"}},
    {"Empty", "", '\n', {}},
    {"OnlyNewlines", "\n\n", '\n', {}},
};

class FileList : public testing::TestWithParam<ListCase> {};

TEST_P(FileList, SplitsIntoNames) {
  const ListCase& c = GetParam();
  std::vector<std::string> names;
  // SplitFileList gives paths, and each is turned into a string for the comparison.
  for (const auto& p : SplitFileList(c.text, c.separator)) names.push_back(p.string());
  EXPECT_EQ(names, c.names);
}

INSTANTIATE_TEST_SUITE_P(Lists, FileList, testing::ValuesIn(kLists), RowName<ListCase>);

// --- What is asked of the files: quality, size and frame ------------------------

struct FileSizeCase {
  const char* name;
  const char* text;
  bool accepted;
  std::uint64_t bytes;
};

// K, M and G count in thousands here, unlike ParseMemory's 1024: 800K is 800000 bytes and 1.5M is
// 1500000. A trailing B is allowed, and 0.4 is refused like 0.
const FileSizeCase kFileSizes[] = {
    {"Bytes", "500000", true, 500000},
    {"Kilobytes", "800K", true, 800000},
    {"MegabytesAsLabsCountThem", "20M", true, 20000000},
    {"SmallLetterAndB", "20mb", true, 20000000},
    {"Gigabytes", "1G", true, 1000000000},
    {"Fraction", "1.5M", true, 1500000},
    {"BytesWithB", "900B", true, 900},
    {"Zero", "0", false, 0},
    {"LessThanAByte", "0.4", false, 0},
    {"Negative", "-20M", false, 0},
    {"Plus", "+20M", false, 0},
    {"UnitAlone", "M", false, 0},
    {"UnknownUnit", "20T", false, 0},
    {"Word", "big", false, 0},
    {"Absurd", "1e9G", false, 0},
    {"Empty", "", false, 0},
};

class FileSizeArgument : public testing::TestWithParam<FileSizeCase> {};

TEST_P(FileSizeArgument, CountsInPowersOfAThousand) {
  const FileSizeCase& c = GetParam();
  // As in MemoryArgument, 7 marks a value that a refusal must leave untouched.
  std::uint64_t bytes = 7;
  EXPECT_EQ(ParseFileSize(c.text, bytes), c.accepted);
  EXPECT_EQ(bytes, c.accepted ? c.bytes : 7u);
}

INSTANTIATE_TEST_SUITE_P(FileSizes, FileSizeArgument, testing::ValuesIn(kFileSizes),
                         RowName<FileSizeCase>);

struct LengthCase {
  const char* name;
  const char* text;
  bool accepted;
  double inches;
};

// Millimetres divide by 25.4 and centimetres by 2.54, so 3mm is about 0.118 in. A bare number is
// inches, 0 is taken here unlike a file size, and the unit must follow the number with no space.
const LengthCase kLengths[] = {
    {"Inches", "0.25in", true, 0.25},
    {"Millimetres", "3mm", true, 3 / 25.4},
    {"Centimetres", "0.5cm", true, 0.5 / 2.54},
    {"CapitalUnit", "1CM", true, 1 / 2.54},
    {"BareNumberIsInches", "0.5", true, 0.5},
    {"Zero", "0", true, 0},
    {"Negative", "-1mm", false, 0},
    {"UnitAlone", "mm", false, 0},
    {"UnknownUnit", "2ft", false, 0},
    {"SpaceBeforeUnit", "3 mm", false, 0},
    {"NotANumber", "nanmm", false, 0},
    {"Empty", "", false, 0},
};

class LengthArgument : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthArgument, TakesInchesCentimetresOrMillimetres) {
  const LengthCase& c = GetParam();
  double inches = 7;
  EXPECT_EQ(ParseLength(c.text, inches), c.accepted);
  // The converted lengths come from a division, so they compare within EXPECT_DOUBLE_EQ's
  // tolerance.
  EXPECT_DOUBLE_EQ(inches, c.accepted ? c.inches : 7);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LengthArgument, testing::ValuesIn(kLengths), RowName<LengthCase>);

// The defaults are the choices when no output option is given: no frame, quality 100, no size
// limit, no conversion and 150. These match WindowChoices' first values and
// kDefaultMinDotsPerInch.
struct OutputOptionsCase {
  const char* name;
  std::vector<std::string> args;
  double frameInches = 0;
  int quality = 100;
  std::uint64_t maxBytes = 0;
  bool convertToSrgb = false;
  int minDotsPerInch = 150;
};

// In FrameBeforeALargerSize, twice 3 inches is 6, under the 8-inch short side of 8x10, although it
// would not fit the 4 inches of 4x6 in force when --frame is read.
const OutputOptionsCase kOutputOptions[] = {
    {.name = "DefaultsAreTodaysFiles", .args = {"in.jpg", "-o", "out"}},
    {.name = "Quality", .args = {"--quality", "85", "in.jpg", "-o", "out"}, .quality = 85},
    {.name = "QualityWithEquals", .args = {"--quality=1", "in.jpg", "-o", "out"}, .quality = 1},
    {.name = "MaxSize", .args = {"--max-size", "20M", "in.jpg", "-o", "out"}, .maxBytes = 20000000},
    {.name = "FrameInInches",
     .args = {"--frame", "0.25in", "in.jpg", "-o", "out"},
     .frameInches = 0.25},
    {.name = "FrameInMillimetres",
     .args = {"--frame=3mm", "in.jpg", "-o", "out"},
     .frameInches = 3 / 25.4},
    // The frame is checked against the size however the two are ordered.
    {.name = "FrameBeforeALargerSize",
     .args = {"--frame", "3in", "-s", "8x10", "in.jpg", "-o", "out"},
     .frameInches = 3},
    {.name = "FrameOfZero", .args = {"--frame", "0", "in.jpg", "-o", "out"}},
    {.name = "AllThree",
     .args = {"--frame", "0.5cm", "--quality", "90", "--max-size", "800K", "in.jpg", "-o", "out"},
     .frameInches = 0.5 / 2.54,
     .quality = 90,
     .maxBytes = 800000},
    {.name = "ConvertToSrgb", .args = {"--srgb", "in.jpg", "-o", "out"}, .convertToSrgb = true},
    {.name = "ConvertToSrgbAfterTheInputs",
     .args = {"in.jpg", "-o", "out", "--srgb", "--quality", "95"},
     .quality = 95,
     .convertToSrgb = true},
    {.name = "MinDpi", .args = {"--min-dpi", "300", "in.jpg", "-o", "out"}, .minDotsPerInch = 300},
    {.name = "MinDpiWithEquals",
     .args = {"--min-dpi=1", "in.jpg", "-o", "out"},
     .minDotsPerInch = 1},
    {.name = "MinDpiHighest",
     .args = {"--min-dpi", "10000", "in.jpg", "-o", "out"},
     .minDotsPerInch = 10000},
};

class OutputOptionsCommandLine : public testing::TestWithParam<OutputOptionsCase> {};

// Only the output choices are checked here; the other fields are covered by AcceptedCommandLine.
TEST_P(OutputOptionsCommandLine, GivesTheseChoices) {
  const OutputOptionsCase& c = GetParam();
  auto parsed = ParseArguments(c.args);
  const auto* error = std::get_if<UsageError>(&parsed);
  ASSERT_EQ(error, nullptr) << error->message;
  const Options& o = std::get<Options>(parsed);
  // frameInches goes through a unit division, so it is compared with EXPECT_DOUBLE_EQ.
  EXPECT_DOUBLE_EQ(o.frameInches, c.frameInches);
  // Quality 1 and 100 are the two ends taken; 0, 101 and 85.5 are refused in
  // kRefusedOutputOptions.
  EXPECT_EQ(o.quality, c.quality);
  EXPECT_EQ(o.maxBytes, c.maxBytes);
  EXPECT_EQ(o.convertToSrgb, c.convertToSrgb);
  // 10000 is kMostMinDotsPerInch, the largest density taken; 10001 is refused.
  EXPECT_EQ(o.minDotsPerInch, c.minDotsPerInch);
}

INSTANTIATE_TEST_SUITE_P(Arguments, OutputOptionsCommandLine, testing::ValuesIn(kOutputOptions),
                         RowName<OutputOptionsCase>);

// These rows reuse RefusedCommandLine's test. 51mm is about 2.008 in, and twice that, 4.016 in,
// passes the 4-inch short side of 4x6, so the message must name that size.
const RefusedCase kRefusedOutputOptions[] = {
    {"QualityZero", {"--quality", "0", "in.jpg", "-o", "out"}, "quality from 1 to 100"},
    {"QualityAboveHundred", {"--quality=101", "in.jpg", "-o", "out"}, "quality from 1 to 100"},
    {"QualityFraction", {"--quality", "85.5", "in.jpg", "-o", "out"}, "85.5"},
    {"MaxSizeZero", {"--max-size", "0", "in.jpg", "-o", "out"}, "not a file size"},
    {"MaxSizeUnknownUnit", {"--max-size=20T", "in.jpg", "-o", "out"}, "20T"},
    {"FrameUnknownUnit", {"--frame", "2ft", "in.jpg", "-o", "out"}, "2ft"},
    {"FrameNegative", {"--frame", "-1mm", "in.jpg", "-o", "out"}, "-1mm"},
    // Twice the frame reaches the 4 inches of a 4x6 print's short side.
    {"FrameLeavesNoRoom",
     {"--frame", "2in", "in.jpg", "-o", "out"},
     "a frame of 2in leaves no room"},
    {"FrameLeavesNoRoomAfterTheSize",
     {"--frame", "51mm", "-s", "4x6", "in.jpg", "-o", "out"},
     "on a 4x6 print"},
    {"FrameWithoutValue", {"in.jpg", "-o", "out", "--frame"}, "--frame"},
    {"SrgbTakesNoValue", {"--srgb=yes", "in.jpg", "-o", "out"}, "option --srgb takes no value"},
    {"MinDpiZero", {"--min-dpi", "0", "in.jpg", "-o", "out"}, "'0' is not a print density"},
    {"MinDpiNegative", {"--min-dpi=-150", "in.jpg", "-o", "out"}, "'-150' is not a print density"},
    {"MinDpiWord", {"--min-dpi", "sharp", "in.jpg", "-o", "out"}, "'sharp' is not a print density"},
    {"MinDpiFraction", {"--min-dpi", "150.5", "in.jpg", "-o", "out"}, "from 1 to 10000"},
    {"MinDpiAboveTheMost", {"--min-dpi", "10001", "in.jpg", "-o", "out"}, "from 1 to 10000"},
    {"MinDpiWithoutValue", {"in.jpg", "-o", "out", "--min-dpi"}, "--min-dpi"},
};

// A second instantiation of the same suite under its own prefix runs NamesTheFault over this table
// as well.
INSTANTIATE_TEST_SUITE_P(OutputOptions, RefusedCommandLine,
                         testing::ValuesIn(kRefusedOutputOptions), RowName<RefusedCase>);

}  // namespace
}  // namespace velmora::cli
