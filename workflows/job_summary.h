// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "workflows/words.h"

namespace velmora {

// What a job came to: its pictures written and failed, the entries of its
// folders passed over as no pictures, and, after Cancel, the pictures it
// never started.
struct JobCounts {
  std::size_t written = 0;
  std::size_t failed = 0;
  std::size_t skipped = 0;
  std::size_t notStarted = 0;
  bool cancelled = false;
  bool operator==(const JobCounts&) const = default;
};

// The one line the window shows when a job ends: "18 written, 1 failed,
// 2 skipped", led by "Cancelled: " and followed by what was not started
// when the user stopped it.
Words JobSummary(const JobCounts& counts);
// The same in English.
std::string JobSummaryLine(const JobCounts& counts);

}  // namespace velmora
