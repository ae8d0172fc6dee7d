// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/job_summary.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct SummaryCase {
  const char* name;
  JobCounts counts;
  const char* line;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class JobSummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(JobSummary, SaysWhatTheJobCameToInOneLine) {
  EXPECT_EQ(JobSummaryLine(GetParam().counts), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, JobSummary,
    testing::Values(
        SummaryCase{"Finished",
                    {.written = 18, .failed = 1, .skipped = 2},
                    "18 written, 1 failed, 2 skipped"},
        SummaryCase{"NothingAtAll", {}, "0 written, 0 failed, 0 skipped"},
        SummaryCase{"Cancelled",
                    {.written = 2, .failed = 0, .skipped = 1, .notStarted = 7, .cancelled = true},
                    "Cancelled: 2 written, 0 failed, 1 skipped, 7 not started"}),
    [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
