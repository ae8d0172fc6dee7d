// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/job_summary.h"

namespace velmora {

std::string JobSummaryLine(const JobCounts& c) {
  auto n = [](std::size_t count) { return std::to_string(count); };
  std::string line = c.cancelled ? "Cancelled: " : "";
  line += n(c.written) + " written, " + n(c.failed) + " failed, " + n(c.skipped) + " skipped";
  if (c.cancelled) line += ", " + n(c.notStarted) + " not started";
  return line;
}

}  // namespace velmora
