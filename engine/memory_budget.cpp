// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/memory_budget.h"

#include <unistd.h>

#include <algorithm>

namespace velmora {

void MemoryBudget::Acquire(std::uint64_t bytes) {
  std::unique_lock lock(mutex_);
  // A request that would pass the limit waits; with no holders it goes through anyway, so one
  // large picture still runs and inUse_ may exceed limit_.
  released_.wait(lock, [&] { return holders_ == 0 || inUse_ + bytes <= limit_; });
  inUse_ += bytes;
  ++holders_;
}

void MemoryBudget::Release(std::uint64_t bytes) {
  {
    std::lock_guard lock(mutex_);
    // Clamped so releasing more than is held leaves zero instead of wrapping.
    inUse_ -= std::min(bytes, inUse_);
    --holders_;
  }
  released_.notify_all();
}

std::uint64_t DefaultMemoryBudget() {
  constexpr std::uint64_t kMost = std::uint64_t{2} << 30;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return kMost;
  return std::min(kMost,
                  static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 4);
}

}  // namespace velmora
