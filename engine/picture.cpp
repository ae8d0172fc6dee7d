// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/picture.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace velmora {
namespace {
// 2 MiB. Blocks of at least this size are aligned to it and rounded up to whole multiples, so that
// the madvise below covers whole huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

void PixelBuffer::Free::operator()(std::uint8_t* p) const noexcept { std::free(p); }

PixelBuffer::PixelBuffer(std::size_t bytes) : size_(bytes) {
  if (bytes == 0) return;
  void* p = nullptr;
  if (bytes >= kHugePage) {
    // For example, 3,000,000 bytes round up to 4,194,304, which is two pages.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    p = std::aligned_alloc(kHugePage, rounded);
    // This is only advice: the block is used whether or not the kernel follows it.
    if (p != nullptr) madvise(p, rounded, MADV_HUGEPAGE);
  } else {
    p = std::malloc(bytes);
  }
  if (p == nullptr) throw std::bad_alloc();
  data_.reset(static_cast<std::uint8_t*>(p));
}

// The copy gets a block of its own, of the same size.
PixelBuffer::PixelBuffer(const PixelBuffer& other) : PixelBuffer(other.size_) {
  if (size_ > 0) std::memcpy(data(), other.data(), size_);
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  // The copy is built before *this is touched, so a failed allocation leaves *this as it was.
  if (this != &other) *this = PixelBuffer(other);
  return *this;
}

// The size is computed in size_t, so a large width times height times 3 does not wrap at 32 bits.
Picture::Picture(std::uint32_t w, std::uint32_t h)
    : width(w), height(h), pixels(std::size_t{w} * h * 3) {}

}  // namespace velmora
