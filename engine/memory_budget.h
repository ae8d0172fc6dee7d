// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace velmora {

// The memory the pictures being processed at once may take together.
// Pictures are admitted while their estimates fit; one picture is always
// admitted when nothing else runs, however large it is.
class MemoryBudget {
 public:
  explicit MemoryBudget(std::uint64_t bytes) : limit_(bytes) {}

  // Waits until `bytes` fit beside what is in use, or until nothing is.
  void Acquire(std::uint64_t bytes);
  void Release(std::uint64_t bytes);

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  const std::uint64_t limit_;
  std::uint64_t inUse_ = 0;
  unsigned holders_ = 0;
};

// A quarter of the machine's memory, at most 2 GiB.
std::uint64_t DefaultMemoryBudget();

}  // namespace velmora
