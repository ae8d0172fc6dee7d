// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/job_summary.h"

namespace velmora {

Words JobSummary(const JobCounts& c) {
  // Each count is a sentence of its own, so that a language can inflect
  // the word for its number.
  auto count = [](Pattern p, std::size_t n) { return Counted(p, static_cast<int>(n)); };
  Words line(c.cancelled ? VELMORA_WORDS("JobSummary", "Cancelled: %1, %2, %3, %4")
                         : VELMORA_WORDS("JobSummary", "%1, %2, %3"));
  line.parts = {count(VELMORA_COUNTED_WORDS("JobSummary", "%n written"), c.written),
                count(VELMORA_COUNTED_WORDS("JobSummary", "%n failed"), c.failed),
                count(VELMORA_COUNTED_WORDS("JobSummary", "%n skipped"), c.skipped)};
  if (c.cancelled)
    line.parts.push_back(
        count(VELMORA_COUNTED_WORDS("JobSummary", "%n not started"), c.notStarted));
  return line;
}

std::string JobSummaryLine(const JobCounts& c) { return English(JobSummary(c)); }

}  // namespace velmora
