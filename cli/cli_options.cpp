// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "engine/fit_geometry.h"
#include "engine/number_text.h"
#include "engine/size_limit.h"
#include "workflows/fact_lists.h"
#include "workflows/results_row.h"

namespace velmora::cli {

namespace {

// `head` and then `words`, wrapped at spaces into lines of at most 80
// characters; the lines after the first are indented as far as `head` goes.
std::string Wrapped(const std::string& head, std::string_view words) {
  constexpr std::size_t kWidth = 80;
  std::string text = head, line;
  auto flush = [&] {
    text += line + '\n';
    line.clear();
  };
  // Each pass takes one word off the front of `words` and either adds it to the current line or
  // first flushes the line when the word would overflow it. For example, with a 28-character head
  // and a 50-character line, the word "default" needs 28 + 50 + 1 + 7 = 86 columns, more than 80,
  // so it starts the next line.
  while (!words.empty()) {
    // find returns npos for the last word, and the min turns that into the whole rest of the text.
    const std::size_t space = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, space);
    // Drops the word and the space after it; the min keeps a last word with no space after it from
    // asking to drop one character past the end.
    words.remove_prefix(std::min(space + 1, words.size()));
    // The head's width counts on every line, because continuation lines are indented by that many
    // spaces; the 1 is the space between two words.
    const std::size_t used = head.size() + line.size() + (line.empty() ? 0 : 1) + word.size();
    // A word is always put on an empty line, even when it alone passes the width, so an overlong
    // word gets a line of its own.
    if (!line.empty() && used > kWidth) {
      flush();
      text += std::string(head.size(), ' ');
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  // The last line is flushed here even when it is empty, so the text always ends with a newline.
  flush();
  return text;
}

// Only the size list and the two entries that quote constants from code are wrapped at run time;
// the rest is fixed text already broken into lines.
std::string UsageText() {
  std::string text =
      "usage: velmora-fit [options] INPUT... -o OUTPUT\n"
      "       velmora-fit [options] --files-from LIST [INPUT...] -o OUTPUT\n"
      "       velmora-fit [options] - -o -   (one picture from standard input to\n"
      "                                       standard output; the table goes to\n"
      "                                       standard error)\n";
  // The names come from StandardSizeNames, so the list follows the table of sizes without being
  // typed out here.
  text += Wrapped("  -s, --size SIZE           ",
                  StandardSizeNames(" ") +
                      ", or any WxH in inches (8.5x11), cm or mm (130x180mm); default 4x6");
  text +=
      "  -b, --border-color COLOR  #RRGGBB; default #FFFFFF\n"
      "  -a, --auto-border         take the border colour from the picture's edge\n"
      "  -t, --threshold PERCENT   share the edge colour must reach, 0-100; default 100\n"
      "  -j, --jobs N              pictures processed at once, 1-256; default: one per\n"
      "                            core\n"
      "  -o, --output PATH         output file (one input picture) or folder\n"
      "  -r, --recursive           take the pictures of sub-folders too, into matching\n"
      "                            sub-folders of the output folder\n"
      "  -n, --no-clobber          leave existing output files as they are\n"
      "      --no-location         leave out where the photos were taken (GPS, place)\n"
      "      --strip               leave out all photo information (date, camera,\n"
      "                            captions...); the colour profile stays\n"
      "      --memory SIZE         memory the pictures in work may take together, such\n"
      "                            as 512M or 2G; default: a quarter of the machine's\n"
      "                            memory, at most 2G\n"
      "      --files-from LIST     also take the inputs named in LIST, one a line\n"
      "                            (- reads them from standard input)\n"
      "  -0, --null                names in LIST end with a NUL byte (find -print0)\n"
      "      --base DIR            each picture given by itself goes to its path below\n"
      "                            DIR, mirrored below the output folder (folders made\n"
      "                            as needed); a picture outside DIR stops the job\n"
      "      --report FILE         write a record of each picture to FILE as soon as\n"
      "                            it ends (- for standard output)\n"
      "      --report-format FMT   tsv (default) or jsonl\n"
      "      --shard K/N           take only part K of N (K from 0 to N-1), chosen by\n"
      "                            a hash of each picture's path; give every part the\n"
      "                            same inputs\n"
      "      --dry-run             print each picture and its output; write nothing\n"
      "      --quality N           JPEG quality, 1-100; default 100; with --max-size,\n"
      "                            the highest quality tried\n";
  // kLowestLimitedQuality is written into the text, so the lowest quality named in the help
  // follows the constant.
  text += Wrapped("      --max-size SIZE       ",
                  "the largest file, such as 800K or 20M (powers of 1000: 20M is 20,000,000 "
                  "bytes); each picture takes the highest quality whose file fits, and fails if "
                  "even quality " +
                      std::to_string(kLowestLimitedQuality) +
                      " (or --quality, when lower) does not fit");
  text +=
      "      --frame WIDTH         a margin of WIDTH on all four sides of the print,\n"
      "                            in the border colour, such as 0.25in, 3mm or 0.5cm\n"
      "                            (inches without an ending); default 0\n"
      "      --srgb                convert the pixels from the picture's own colour\n"
      "                            profile (ICC or HEIF nclx) to sRGB and tag the\n"
      "                            output with a compact sRGB profile; an untagged\n"
      "                            picture is left as it is; off by default (the\n"
      "                            profile is kept)\n";
  text += Wrapped("      --min-dpi N           ",
                  "the print density below which a picture's row warns of low resolution; "
                  "default " +
                      std::to_string(kDefaultMinDotsPerInch));
  // These statuses are the values of ExitStatus in the header; 130 and 143 are 128 plus the
  // numbers of SIGINT and SIGTERM.
  text +=
      "  -h, --help                show this help\n"
      "      --version             show the version\n"
      "exit status: 0 every picture written (or left as it was with -n); 1 some\n"
      "pictures failed; 2 the command line is wrong; 3 an input, the list or the\n"
      "output could not be used at all (nothing was written); 130 or 143 stopped by\n"
      "SIGINT or SIGTERM after the pictures in work were finished.\n";
  return text;
}

}  // namespace

// Built once, while the program's static objects are set up, by calling UsageText.
const std::string kUsage = UsageText();

namespace {

// The whole text as a finite number, nothing before or after it.
bool ParseNumber(std::string_view text, double& value) {
  // Empty text is refused before its first character is read.
  if (text.empty()) return false;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars takes a leading minus but not a plus, so one '+' is skipped by hand and "+50" reads
  // as 50.
  if (*begin == '+') ++begin;
  const auto [stop, ec] = std::from_chars(begin, end, value);
  // stop == end refuses trailing text such as "5x", and isfinite refuses the "inf" and "nan" that
  // from_chars accepts.
  return ec == std::errc() && stop == end && std::isfinite(value);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form of std::equal also requires equal lengths, so "c" never matches "cm".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which it does not accept.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Takes a unit ending off the text and returns its unit, or nothing when
// the text has none of them.
template <std::size_t N>
std::optional<LengthUnit> TakeUnit(std::string_view& text, const LengthUnit (&units)[N]) {
  // Units are tried in array order and the first whose symbol ends the text wins; case is ignored,
  // so "13x18CM" and "13x18cm" read alike.
  for (const LengthUnit unit : units) {
    const std::size_t n = std::strlen(UnitSymbol(unit));
    // size() > n leaves at least one character before the ending, so a text that is nothing but
    // the symbol keeps it.
    if (text.size() > n && EqualsIgnoringCase(text.substr(text.size() - n), UnitSymbol(unit))) {
      text.remove_suffix(n);
      return unit;
    }
  }
  return std::nullopt;
}
// A size's sides may be given in these; inches need no ending.
constexpr LengthUnit kMetricUnits[] = {LengthUnit::Centimetre, LengthUnit::Millimetre};

// Deleter for the list file's unique_ptr; unique_ptr does not call it on a null pointer, so a
// failed fopen or standard input is never closed through it.
struct FileClose {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// Options that exist only in the long form.
enum LongOnly : int {
  // Starts at 256, above any value a char holds, so these codes never clash with the short letters
  // or with the 1, ':' and '?' that getopt_long returns.
  kFilesFrom = 256,
  kVersion,
  kMemory,
  kNoLocation,
  kStrip,
  kReport,
  kReportFormat,
  kBase,
  kShard,
  kDryRun,
};
// The same, for what is asked of the files' quality, size, frame and colours,
// and of the warning's least print density.
enum OutputOnly : int { kQuality = 320, kMaxSize, kFrame, kSrgb, kMinDpi };

// Each entry has a null flag pointer, so getopt_long returns the entry's val; the all-null entry
// ends the table.
const option kLongOptions[] = {
    {"size", required_argument, nullptr, 's'},
    {"border-color", required_argument, nullptr, 'b'},
    {"auto-border", no_argument, nullptr, 'a'},
    {"threshold", required_argument, nullptr, 't'},
    {"jobs", required_argument, nullptr, 'j'},
    {"output", required_argument, nullptr, 'o'},
    {"recursive", no_argument, nullptr, 'r'},
    {"no-clobber", no_argument, nullptr, 'n'},
    {"memory", required_argument, nullptr, kMemory},
    {"no-location", no_argument, nullptr, kNoLocation},
    {"strip", no_argument, nullptr, kStrip},
    {"files-from", required_argument, nullptr, kFilesFrom},
    {"null", no_argument, nullptr, '0'},
    {"report", required_argument, nullptr, kReport},
    {"report-format", required_argument, nullptr, kReportFormat},
    {"base", required_argument, nullptr, kBase},
    {"shard", required_argument, nullptr, kShard},
    {"dry-run", no_argument, nullptr, kDryRun},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {"quality", required_argument, nullptr, kQuality},
    {"max-size", required_argument, nullptr, kMaxSize},
    {"frame", required_argument, nullptr, kFrame},
    {"srgb", no_argument, nullptr, kSrgb},
    {"min-dpi", required_argument, nullptr, kMinDpi},
    {nullptr, 0, nullptr, 0},
};
// '-': every other word comes back in its place as an input, whatever the
// environment says about reordering; ':': missing values are reported to us.
constexpr char kShortOptions[] = "-:s:b:at:j:o:rn0h";

// Every short option has a long twin, so the long table knows them all.
bool IsOption(int code) {
  // The name check skips the terminating entry, whose val is 0; an unknown long option reports
  // optopt 0 and must not count as known.
  return std::any_of(std::begin(kLongOptions), std::end(kLongOptions),
                     [code](const option& o) { return o.name != nullptr && o.val == code; });
}

// The option as the user wrote it: the long word up to any '=', or the
// short letter (which may have been grouped with others).
std::string OptionName(const char* word, int code) {
  // A long option keeps what the user typed, cut at '=' so "--jobs=x" names "--jobs"; any other
  // word may group several letters ("-rs"), so only the letter in `code` is named.
  if (word != nullptr && std::strncmp(word, "--", 2) == 0) {
    const std::string text = word;
    return text.substr(0, text.find('='));
  }
  return std::string("-") + static_cast<char>(code);
}

}  // namespace

bool ParseMemory(const std::string& text, std::uint64_t& bytes) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, ec] = std::from_chars(text.data(), end, value);
  // from_chars into an unsigned type takes no sign, so "-1" and "+1" fail here.
  if (ec != std::errc() || rest == text.data()) return false;
  int shift = 0;
  // At most one letter may follow the digits: "512MB" and "2 G" are refused.
  if (rest != end) {
    if (rest + 1 != end) return false;
    switch (*rest) {
      case 'K':
      // Endings count in powers of 1024: K is 2^10, M 2^20, G 2^30.
      case 'k': shift = 10; break;
      case 'M':
      case 'm': shift = 20; break;
      case 'G':
      case 'g': shift = 30; break;
      default: return false;
    }
  }
  // Zero is refused, and the bound keeps the result at most 2^50 bytes so the shift never
  // overflows; "2G" gives 2 << 30 = 2,147,483,648.
  if (value == 0 || value > (std::uint64_t{1} << 50) >> shift) return false;
  bytes = value << shift;
  return true;
}

bool ParseShard(const std::string& text, Shard& shard) {
  // The text splits at its first slash; in "1/2/3" the count stops at the second slash, misses the
  // end and is refused.
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  unsigned index = 0, count = 0;
  const char* end = text.data() + text.size();
  const auto [indexEnd, ec1] = std::from_chars(text.data(), text.data() + slash, index);
  const auto [countEnd, ec2] = std::from_chars(text.data() + slash + 1, end, count);
  // Both halves must be non-empty and all digits: "/3", "1/", "a/3" and "1/3x" fail.
  if (ec1 != std::errc() || ec2 != std::errc() || indexEnd != text.data() + slash ||
      countEnd != end || slash == 0 || slash + 1 == text.size())
    return false;
  // K counts from 0, so "2/3" is the last of three parts and "3/3" is refused.
  if (count < 1 || count > 1000000 || index >= count) return false;
  shard = {index, count};
  return true;
}

bool ParseFileSize(const std::string& text, std::uint64_t& bytes) {
  std::string_view number = text;
  // A trailing B goes first, then K, M or G, so "20MB", "20M" and "20mb" all give 20,000,000.
  if (!number.empty() && (number.back() == 'B' || number.back() == 'b')) number.remove_suffix(1);
  double scale = 1;
  if (!number.empty()) {
    switch (number.back()) {
      case 'K':
      case 'k': scale = 1e3; break;
      case 'M':
      case 'm': scale = 1e6; break;
      case 'G':
      case 'g': scale = 1e9; break;
      default: break;
    }
    if (scale != 1) number.remove_suffix(1);
  }
  // A B alone ("500B") is bytes; digits are needed either way.
  double value = 0;
  // The '+' check refuses "+5" although ParseNumber would take it; "B" or "K" alone leaves nothing
  // and fails. Fractions pass: "1.5M" is 1,500,000.
  if (number.empty() || number.front() == '+' || !ParseNumber(number, value)) return false;
  // Rounds down: "1.9" is 1 byte.
  const double total = std::floor(value * scale);
  // At least a few bytes, at most far beyond any JPEG.
  if (!(total >= 1 && total <= 1e15)) return false;
  bytes = static_cast<std::uint64_t>(total);
  return true;
}

bool ParseLength(const std::string& text, double& inches) {
  const std::optional<TypedLength> length = ParseTypedLength(text);
  // Negative lengths are refused but zero passes; a zero frame later skips the room check.
  if (!length || length->value < 0) return false;
  inches = ToInches(length->value, length->unit.value_or(LengthUnit::Inch));
  return true;
}

bool ParseColor(const std::string& text, Color& color) {
  // The '#' is optional, but exactly six characters must remain, so "#FFF" fails.
  std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (hex.size() != 6) return false;
  unsigned value = 0;
  // Base 16 reads either case; from_chars takes no "0x" prefix or sign, so such text fails the end
  // check. "#FF8000" gives 0xFF8000.
  const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (ec != std::errc() || end != hex.data() + hex.size()) return false;
  color = value;
  return true;
}

bool ParseSize(const std::string& text, FitSettings& settings, std::string& error) {
  // SetCustomSize may still refuse the sides; then its shared message goes back to the caller.
  auto accept = [&](double side1, double side2) {
    if (SetCustomSize(settings, side1, side2)) return true;
    error = std::string(kCustomSizeRejected);
    return false;
  };
  // Paper and metric sizes stay custom sizes in inches, as they always were
  // here: their sides are the same as the window's standard ones.
  if (const PrintSizeInfo* paper = PaperSizeNamed(text))
    return accept(paper->shortSide, paper->longSide);

  // Past the paper names: an optional cm or mm ending, then two numbers split by an x.
  std::string_view sides = text;
  const std::optional<LengthUnit> unit = TakeUnit(sides, kMetricUnits);
  // The first x splits the sides; "4x6x8" leaves "6x8" for the second number, which fails.
  const std::size_t cross = sides.find_first_of("xX");
  double side1 = 0, side2 = 0;
  if (cross == std::string_view::npos || !ParseNumber(sides.substr(0, cross), side1) ||
      !ParseNumber(sides.substr(cross + 1), side2)) {
    error = "'" + text + "' is not a print size: give one of " + StandardSizeNames(" ") +
            ", WxH in inches such as 8.5x11, in cm or mm such as 13x18cm, or A4 or A5";
    return false;
  }
  // Metric sides are converted to inches and always become a custom size, even when they equal a
  // standard one.
  if (unit) return accept(ToInches(side1, *unit), ToInches(side2, *unit));

  // Sides are sorted before the lookup, so "6x4" selects the same standard size as "4x6".
  const double longSide = std::max(side1, side2), shortSide = std::min(side1, side2);
  for (const auto& info : kPrintSizes) {
    // Only table sizes measured in inches match, by exact equality with the parsed numbers;
    // anything else falls through to a custom size.
    if (info.unit == LengthUnit::Inch && longSide == info.longSide && shortSide == info.shortSide) {
      SelectSize(settings, info.size);
      return true;
    }
  }
  return accept(side1, side2);
}

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& args) {
  // The defaults come first, the 4x6 size, a white border and a 100 percent edge threshold, and
  // the options below overwrite them.
  Options options;
  SelectSize(options.settings, PrintSize::X6);
  options.sizeName = "4x6";
  options.settings.borderColor = MakeColor(255, 255, 255);
  options.settings.autoBorderColorThresholdPercent = 100;
  bool outputGiven = false;
  std::string frameText;  // as the user gave it, for messages

  // getopt_long wants writable words behind a classic argv.
  std::vector<std::string> words = {"velmora-fit"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers point into `words`, which must not grow or be destroyed while parsing runs.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  // With glibc, an optind of 0 makes getopt_long reset its whole state, including its scan of
  // kShortOptions, instead of going on from a previous parse.
  optind = 0;  // start afresh, also for a second command line in one process
  // getopt_long prints nothing itself; each error comes back as a UsageError.
  opterr = 0;
  for (;;) {
    int longIndex = -1;
    const int code = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, &longIndex);
    if (code == -1) break;
    // optarg is null for options that take no value, and value is then empty.
    const std::string value = optarg != nullptr ? optarg : "";
    // The option as written, for messages about its value.
    const std::string name = longIndex >= 0 ? std::string("--") + kLongOptions[longIndex].name
                                            : std::string("-") + static_cast<char>(code);

    // An option given twice keeps its last value, except -o and --files-from, which refuse a
    // second one.
    switch (code) {
      // Because of the leading '-', code 1 is each word that is not an option; a lone "-" comes
      // here too, as the standard-input picture.
      case 1: options.inputs.emplace_back(value); break;
      case 'h': options.help = true; break;
      case kVersion: options.version = true; break;
      case 's': {
        std::string error;
        if (!ParseSize(value, options.settings, error)) return UsageError{error};
        // sizeName changes only after the size was accepted, so messages name the size in force.
        options.sizeName = value;
        break;
      }
      case 'b':
        if (!ParseColor(value, options.settings.borderColor))
          return UsageError{"'" + value + "' is not a colour: give #RRGGBB, such as #FFFFFF"};
        break;
      case 'a': options.settings.autoBorderColor = true; break;
      case 'r': options.recursive = true; break;
      case kMemory:
        if (!ParseMemory(value, options.memory))
          return UsageError{"'" + value + "' is not a memory size: give bytes, or say 512M or 2G"};
        break;
      case 'n': options.noClobber = true; break;
      case kNoLocation:
        // --strip wins in either order: --no-location never lowers RemoveAll to RemoveLocation.
        if (options.metadata != MetadataPolicy::RemoveAll)
          options.metadata = MetadataPolicy::RemoveLocation;
        break;
      case kStrip: options.metadata = MetadataPolicy::RemoveAll; break;
      case 't': {
        double percent = 0;
        // ParseNumber allows fractions and a '+', so "99.5" is a valid threshold.
        if (!ParseNumber(value, percent)) return UsageError{"'" + value + "' is not a percentage"};
        if (percent < 0 || percent > 100)
          return UsageError{"'" + value + "' is not a percentage from 0 to 100"};
        options.settings.autoBorderColorThresholdPercent = percent;
        break;
      }
      case 'j': {
        int jobs = 0;
        // from_chars into an int takes no '+' and stops at a point, so "+4" and "4.0" are refused.
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
        if (ec != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > 256)
          return UsageError{"'" + value + "' is not a number of jobs from 1 to 256"};
        options.jobs = jobs;
        break;
      }
      case 'o':
        // "-o ''" or "--output=" gives an empty value that getopt_long still counts as given.
        if (value.empty()) return UsageError{"option " + name + " needs a value"};
        // outputGiven, not an empty path, tells whether -o was seen.
        if (outputGiven) return UsageError{"only one output may be given"};
        options.output = value;
        outputGiven = true;
        break;
      case kFilesFrom:
        if (value.empty()) return UsageError{"option " + name + " needs a value"};
        if (options.filesFrom) return UsageError{"only one --files-from list may be given"};
        options.filesFrom = value;
        break;
      // Only sets the separator; whether a list goes with it is checked once all options are read.
      case '0': options.listSeparator = '\0'; break;
      case kReport:
        if (value.empty()) return UsageError{"option " + name + " needs a value"};
        options.report = value;
        break;
      case kReportFormat:
        if (value == "tsv") {
          options.reportFormat = ReportFormat::Tsv;
        } else if (value == "jsonl") {
          options.reportFormat = ReportFormat::Jsonl;
        } else {
          return UsageError{"'" + value + "' is not a report format: give tsv or jsonl"};
        }
        break;
      case kBase:
        if (value.empty()) return UsageError{"option " + name + " needs a value"};
        options.base = value;
        break;
      case kShard: {
        Shard shard;
        if (!ParseShard(value, shard))
          return UsageError{"'" + value +
                            "' is not a shard: give K/N with N from 1 to 1000000 and K from 0 "
                            "to N-1, such as 0/3"};
        options.shard = shard;
        break;
      }
      case kDryRun: options.dryRun = true; break;
      case kQuality: {
        int quality = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), quality);
        if (ec != std::errc() || end != value.data() + value.size() || quality < 1 || quality > 100)
          return UsageError{"'" + value + "' is not a JPEG quality from 1 to 100"};
        options.quality = quality;
        break;
      }
      case kMaxSize:
        if (!ParseFileSize(value, options.maxBytes))
          return UsageError{"'" + value +
                            "' is not a file size: give bytes, or say 800K or 20M (powers of "
                            "1000)"};
        break;
      case kFrame:
        if (!ParseLength(value, options.frameInches))
          return UsageError{"'" + value +
                            "' is not a frame width: give it in inches, cm or mm, such as 0.25in, "
                            "3mm or 0.5cm"};
        // Kept as typed, so the frame message quotes the user's own text.
        frameText = value;
        break;
      case kSrgb: options.convertToSrgb = true; break;
      case kMinDpi: {
        int least = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), least);
        if (ec != std::errc() || end != value.data() + value.size() || least < 1 ||
            least > kMostMinDotsPerInch)
          return UsageError{"'" + value + "' is not a print density: give whole dots per inch " +
                            "from 1 to " + std::to_string(kMostMinDotsPerInch)};
        options.minDotsPerInch = least;
        break;
      }
      // getopt_long found no word left for the value, so the option is the last word; for grouped
      // letters such as "-rs", OptionName names just "-s".
      case ':':
        // A value can only be missing at the very end of the line.
        return UsageError{"option " + OptionName(argv[argc - 1], optopt) + " needs a value"};
      // getopt_long returned '?': optopt holds the val of a long option given a value it takes
      // none of, the letter of an unknown short option, or 0 for an unknown long one.
      default:
        // A known option given a value it does not take ("--auto-border=1"),
        // or an option that does not exist.
        if (IsOption(optopt))
          return UsageError{"option " + OptionName(argv[optind - 1], optopt) + " takes no value"};
        // An unknown letter is named alone, since its word may group it with others, as in "-rx".
        if (optopt != 0) return UsageError{"unknown option " + OptionName(nullptr, optopt)};
        // optopt is 0 for an unknown long option, so the name is cut from the word just read, up
        // to any '='.
        return UsageError{"unknown option " + OptionName(argv[optind - 1], 0)};
    }
  }
  // Everything after "--" is an input, even when it looks like an option.
  for (int i = optind; i < argc; ++i) options.inputs.emplace_back(argv[i]);

  // --help and --version skip each check below, so they work with no inputs and no output.
  if (options.help || options.version) return options;
  if (options.listSeparator == '\0' && !options.filesFrom)
    return UsageError{"option -0 needs a --files-from list"};
  // An empty input list passes when a list file is named; AddListedInputs refuses the job if the
  // list adds nothing.
  if (options.inputs.empty() && !options.filesFrom)
    return UsageError{"no input picture or folder given"};
  if (!outputGiven) return UsageError{"no output given: name it with -o"};
  const bool pictureFromStdin =
      std::find(options.inputs.begin(), options.inputs.end(), "-") != options.inputs.end();
  // A picture on standard input cannot share the job with other inputs or with any --files-from
  // list.
  if (pictureFromStdin && (options.inputs.size() != 1 || options.filesFrom))
    return UsageError{"a picture from standard input (-) must be the only input"};
  // -o - takes exactly one input, which may be a file or "-".
  if (options.output == "-") {
    if (options.inputs.size() != 1 || options.filesFrom)
      return UsageError{"-o - writes one picture to standard output: give exactly one input"};
    if (options.report == "-")
      return UsageError{"--report - cannot share standard output with the picture (-o -)"};
    if (options.dryRun) return UsageError{"--dry-run writes nothing: it cannot go with -o -"};
  }
  // Refused here, before any picture is touched, whatever order the size
  // and the frame came in.
  const double shortSide = std::min(options.settings.size1, options.settings.size2);
  // A zero frame skips the check; otherwise FrameLeavesRoom gets the print's long side, its short
  // side and the frame, and a refusal names the size as the user wrote it.
  if (options.frameInches > 0 &&
      !FrameLeavesRoom({PrintLongSide(options.settings), shortSide, options.frameInches}))
    return UsageError{"a frame of " + frameText + " leaves no room for the picture on a " +
                      options.sizeName + " print: twice the frame must be less than its short " +
                      "side, " + FormatGeneral(shortSide) + " in"};
  // The listed inputs are not read here; AddListedInputs adds them to these options afterwards.
  return options;
}

// Long names come first, in table order, then the ten short letters from "-s" to "-h".
std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (const option& o : kLongOptions)
    if (o.name != nullptr) names.push_back(std::string("--") + o.name);
  // The short letters, past the leading '-' and ':' and each value's ':'.
  for (const char* c = kShortOptions; *c != '\0'; ++c)
    if (*c != '-' && *c != ':') names.push_back(std::string("-") + *c);
  return names;
}

std::vector<std::filesystem::path> SplitFileList(std::string_view text, char separator) {
  std::vector<std::filesystem::path> names;
  while (!text.empty()) {
    // A last name with no separator after it runs to the end of the text.
    const std::size_t end = std::min(text.find(separator), text.size());
    // Empty names, from doubled or trailing separators, are skipped: "a\n\nb\n" gives two names.
    // Names are not trimmed, so spaces stay part of them.
    if (end > 0) names.emplace_back(std::string(text.substr(0, end)));
    // Drops the name and its separator, never more than what is left.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return names;
}

bool AddListedInputs(Options& options, std::string& error) {
  // With no list nothing changes; ParseArguments has already refused a job with no inputs at all.
  if (!options.filesFrom) return true;
  // For "-", `opened` stays null, so standard input is read but never closed.
  const bool fromStdin = *options.filesFrom == "-";
  const std::string listName = fromStdin ? "standard input" : *options.filesFrom;
  // "rb" reads the list's bytes unchanged.
  std::unique_ptr<std::FILE, FileClose> opened(
      fromStdin ? nullptr : std::fopen(options.filesFrom->c_str(), "rb"));
  std::FILE* file = fromStdin ? stdin : opened.get();
  if (file == nullptr) {
    error = listName + ": cannot read the list of inputs: " + std::strerror(errno);
    return false;
  }
  std::string text;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  // errno is taken right after the loop, before another call can change it.
  const int readError = std::ferror(file) ? errno : 0;
  if (readError != 0) {
    error = listName + ": cannot read the list of inputs: " + std::strerror(readError);
    return false;
  }
  const std::vector<std::filesystem::path> listed = SplitFileList(text, options.listSeparator);
  // Listed names go after those from the command line, in list order.
  options.inputs.insert(options.inputs.end(), listed.begin(), listed.end());
  // Counts every input, so a list naming nothing still passes when the command line gave inputs.
  if (options.inputs.empty()) {
    error = listName + ": names no input picture or folder";
    return false;
  }
  return true;
}

}  // namespace velmora::cli
