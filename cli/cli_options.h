#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/fit_settings.h"

namespace velmora::cli {

struct Options {
  FitSettings settings;
  std::string sizeName;  // as the user gave it, for messages
  int jobs = 0;          // 0: one per core
  std::vector<std::filesystem::path> inputs;
  std::filesystem::path output;
  bool recursive = false;  // folders stand for their whole tree
  bool noClobber = false;  // existing outputs are left as they are
  bool help = false;
};

struct UsageError {
  std::string message;
};

extern const char* const kUsage;

// Parses the command line (without the program name).
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& args);

// "#RRGGBB" (the '#' may be left out).
bool ParseColor(const std::string& text, Color& color);

// "4x6" and the other standard names, or any "WxH" in inches such as "8.5x11".
bool ParseSize(const std::string& text, FitSettings& settings, std::string& error);

}  // namespace velmora::cli
