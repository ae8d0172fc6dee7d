// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/read_all.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Hands the bytes to the reader that ReaderForName gives for ".tif", through ReadAll's lowered
  // limits.
  return velmora::fuzz::ReadAll(data, size, *velmora::ReaderForName(".tif"));
}
