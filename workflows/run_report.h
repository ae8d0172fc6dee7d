// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/fitting_pipeline.h"

namespace velmora {

// The machine-readable record of each finished picture, for scripts and
// supervisors that run velmora-fit and must know what was done even when it
// was stopped half way.
enum class ReportFormat {
  Tsv,    // a heading line, then one line per picture, fields by tabs
  Jsonl,  // one JSON object per line
};

// What a report says of one picture. `input` is the picture as the job
// names it (its path below the folder it was found in, or as given), and
// `output` where its result goes.
struct ReportEntry {
  std::string input;
  std::string output;
  const ItemResult* result = nullptr;
};

// A failure's kind as a stable lower-case word for scripts: "open",
// "too-large", "write", as the results row's cells group the kinds. The
// one place that maps the kinds to words.
std::string_view FailureWord(FailureKind kind);

// What became of a picture, as a stable word: "written", "kept" (an output
// already there was left), "failed"; "skipped" for one never started.
std::string_view OutcomeWord(ItemOutcome outcome);

// The TSV heading line, ended by a newline; JSON lines have none.
std::string ReportHeading(ReportFormat format);

// One picture's record as one line, ended by a newline. In TSV a tab, a
// newline, a carriage return or a backslash inside a field is written as
// \t, \n, \r or \\; other bytes pass as they are. In JSON every string is
// valid UTF-8: control characters are escaped, and a byte that is not part
// of valid UTF-8 becomes U+FFFD, the record then carrying the exact bytes
// of that path in hex as "input_hex" or "output_hex".
std::string ReportLine(ReportFormat format, const ReportEntry& entry);

// Text as one TSV field, and as the body of a JSON string (without the
// quotes; the second tells whether a byte had to be replaced).
std::string TsvField(std::string_view text);
std::string JsonString(std::string_view text, bool& replaced);

}  // namespace velmora
