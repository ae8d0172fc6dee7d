#include "cli/cli_options.h"

#include <charconv>
#include <cmath>

namespace velmora::cli {

const char* const kUsage =
    "usage: velmora-fit [options] INPUT... -o OUTPUT\n"
    "  -s, --size SIZE           3x5 4x6 5x7 8x10 11x14 12x18 16x20 20x30, or any WxH in\n"
    "                            inches (8.5x11); default 4x6\n"
    "  -b, --border-color COLOR  #RRGGBB; default #FFFFFF\n"
    "  -a, --auto-border         take the border colour from the picture's edge\n"
    "  -t, --threshold PERCENT   share the edge colour must reach; default 100\n"
    "  -j, --jobs N              pictures processed at once; default: the number of cores\n"
    "  -o, --output PATH         output file (one input picture) or folder\n"
    "  -r, --recursive           take the pictures of sub-folders too, into matching\n"
    "                            sub-folders of the output folder\n"
    "  -n, --no-clobber          leave existing output files as they are\n"
    "  -h, --help                show this help\n";

namespace {

// The whole text as a finite number, nothing before or after it.
bool ParseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  const char* begin = text.data();
  if (*begin == '+') ++begin;
  const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

bool ParseColor(const std::string& text, Color& color) {
  std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (hex.size() != 6) return false;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (ec != std::errc() || end != hex.data() + hex.size()) return false;
  color = value;
  return true;
}

bool ParseSize(const std::string& text, FitSettings& settings, std::string& error) {
  const std::size_t cross = text.find_first_of("xX");
  double side1 = 0, side2 = 0;
  if (cross == std::string::npos || !ParseNumber(text.substr(0, cross), side1) ||
      !ParseNumber(text.substr(cross + 1), side2)) {
    error = "'" + text +
            "' is not a print size: give one of 3x5 4x6 5x7 8x10 11x14 12x18 16x20 "
            "20x30, or WxH in inches such as 8.5x11";
    return false;
  }
  const double longSide = std::max(side1, side2), shortSide = std::min(side1, side2);
  for (const auto& info : kPrintSizes) {
    if (longSide == info.longSide && shortSide == info.shortSide) {
      SelectSize(settings, info.size);
      return true;
    }
  }
  if (!SetCustomSize(settings, side1, side2)) {
    error = std::string(kCustomSizeRejected);
    return false;
  }
  return true;
}

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& args) {
  Options options;
  SelectSize(options.settings, PrintSize::X6);
  options.sizeName = "4x6";
  options.settings.borderColor = MakeColor(255, 255, 255);
  options.settings.autoBorderColorThresholdPercent = 100;
  bool outputGiven = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasInlineValue = false;
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      value = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
      hasInlineValue = true;
    }
    auto takeValue = [&](std::string& out) -> bool {
      if (hasInlineValue) {
        out = value;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    auto missing = [&] { return UsageError{"option " + arg + " needs a value"}; };

    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "-s" || arg == "--size") {
      std::string text, error;
      if (!takeValue(text)) return missing();
      if (!ParseSize(text, options.settings, error)) return UsageError{error};
      options.sizeName = text;
    } else if (arg == "-b" || arg == "--border-color") {
      std::string text;
      if (!takeValue(text)) return missing();
      if (!ParseColor(text, options.settings.borderColor))
        return UsageError{"'" + text + "' is not a colour: give #RRGGBB, such as #FFFFFF"};
    } else if (arg == "-r" || arg == "--recursive") {
      options.recursive = true;
    } else if (arg == "-n" || arg == "--no-clobber") {
      options.noClobber = true;
    } else if (arg == "-a" || arg == "--auto-border") {
      options.settings.autoBorderColor = true;
    } else if (arg == "-t" || arg == "--threshold") {
      std::string text;
      if (!takeValue(text)) return missing();
      if (!ParseNumber(text, options.settings.autoBorderColorThresholdPercent))
        return UsageError{"'" + text + "' is not a percentage"};
    } else if (arg == "-j" || arg == "--jobs") {
      std::string text;
      if (!takeValue(text)) return missing();
      int jobs = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), jobs);
      if (ec != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > 256)
        return UsageError{"'" + text + "' is not a number of jobs from 1 to 256"};
      options.jobs = jobs;
    } else if (arg == "-o" || arg == "--output") {
      std::string text;
      if (!takeValue(text) || text.empty()) return missing();
      if (outputGiven) return UsageError{"only one output may be given"};
      options.output = text;
      outputGiven = true;
    } else if (arg == "--") {
      for (++i; i < args.size(); ++i) options.inputs.emplace_back(args[i]);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError{"unknown option " + arg};
    } else {
      options.inputs.emplace_back(arg);
    }
  }
  if (options.help) return options;
  if (options.inputs.empty()) return UsageError{"no input picture or folder given"};
  if (!outputGiven) return UsageError{"no output given: name it with -o"};
  return options;
}

}  // namespace velmora::cli
