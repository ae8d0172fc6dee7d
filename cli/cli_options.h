// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/fit_settings.h"
#include "engine/photo_metadata.h"
#include "prefs/prefs_settings.h"
#include "workflows/job_plan.h"
#include "workflows/run_report.h"

namespace velmora::cli {

struct Options {
  FitSettings settings;
  std::string sizeName;  // as the user gave it, for messages
  int jobs = 0;          // 0: one per core
  std::vector<std::filesystem::path> inputs;
  std::filesystem::path output;
  bool recursive = false;  // folders stand for their whole tree
  bool noClobber = false;  // existing outputs are left as they are
  MetadataPolicy metadata = MetadataPolicy::Keep;
  std::uint64_t memory = 0;  // bytes the pictures in work may take; 0: the default
  // A file naming further inputs ("-": standard input), and what ends each name.
  std::optional<std::string> filesFrom;
  char listSeparator = '\n';
  // Where each finished picture's record goes ("-": standard output), and how.
  std::optional<std::string> report;
  ReportFormat reportFormat = ReportFormat::Tsv;
  // Pictures given by themselves mirror their path below this folder.
  std::filesystem::path base;
  std::optional<Shard> shard;
  bool dryRun = false;  // print the plan and write nothing
  bool help = false;
  bool version = false;
  // What labs ask of the files: a frame on all four sides (inches), the
  // highest JPEG quality, and the largest file (bytes; 0: no limit).
  double frameInches = 0;
  int quality = 100;
  std::uint64_t maxBytes = 0;
  // The pixels turned into sRGB and the files tagged sRGB.
  bool convertToSrgb = false;
  // A written picture printed at fewer dots per inch than this is named
  // under the table as one that may print soft.
  int minDotsPerInch = kDefaultMinDotsPerInch;
};

// What velmora-fit's exit status tells a script or a supervisor.
enum ExitStatus : int {
  kAllDone = 0,        // every picture written, or left as it was with -n
  kSomeFailed = 1,     // at least one picture failed; the others are done
  kBadUsage = 2,       // the command line could not be understood
  kCannotStart = 3,    // an input, the list or the destination could not be used at all
  kInterrupted = 128,  // plus the signal's number: 130 for SIGINT, 143 for SIGTERM
};

struct UsageError {
  std::string message;
};

// What --help shows; its standard sizes come from kPrintSizes, so that the
// text names every size the table holds.
extern const std::string kUsage;

// Every option the parser takes, as it is written: "--size", "-s", ...
// (the documents are checked against this list).
std::vector<std::string> OptionNames();

// Parses the command line (without the program name).
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& args);

// "#RRGGBB" (the '#' may be left out).
bool ParseColor(const std::string& text, Color& color);

// "4x6" and the other standard names, any "WxH" in inches such as "8.5x11",
// in centimetres or millimetres ("13x18cm", "130x180mm"), or a paper name
// ("A4", "A5"). Metric and paper sizes become custom sizes in inches.
bool ParseSize(const std::string& text, FitSettings& settings, std::string& error);

// "K/N": part K, counted from 0, of N parts (N from 1 to 1000000).
bool ParseShard(const std::string& text, Shard& shard);

// A memory size: a whole number of bytes, or of KiB, MiB or GiB with the
// ending K, M or G ("512M", "2G").
bool ParseMemory(const std::string& text, std::uint64_t& bytes);

// A file size: a whole number of bytes, or a number of kilobytes, megabytes
// or gigabytes with the ending K, M or G (a B may follow). These count in
// powers of 1000, as file sizes are usually stated: 20M is 20,000,000 bytes.
bool ParseFileSize(const std::string& text, std::uint64_t& bytes);

// A length such as a frame's width: a number of inches, or of centimetres
// or millimetres with the ending in, cm or mm ("0.25in", "3mm", "0.5cm").
bool ParseLength(const std::string& text, double& inches);

// The names in a list, each ended by `separator` (the last one need not be);
// empty names are left out.
std::vector<std::filesystem::path> SplitFileList(std::string_view text, char separator);

// Reads the --files-from list, when one was given, and adds its names to the
// inputs. Fails with a message when the list cannot be read, or when there is
// no input at all.
bool AddListedInputs(Options& options, std::string& error);

}  // namespace velmora::cli
