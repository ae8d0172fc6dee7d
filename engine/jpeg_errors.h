// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstddef>

namespace velmora {

// The error manager the JPEG reader and writer share. libjpeg reports an
// error by calling error_exit, which must not return: it keeps the message
// and jumps back to `jump`. Whoever calls libjpeg therefore sets the jump
// first, in a function that owns no C++ objects, so that the jump skips no
// destructor.
struct JpegErrors {
  jpeg_error_mgr pub;  // first, so that libjpeg's pointer to it is one to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  // What libjpeg may still allocate through its memory manager, when capped.
  std::size_t allowance;
  void* (*allocSmall)(j_common_ptr, int, std::size_t);
  void* (*allocLarge)(j_common_ptr, int, std::size_t);
  JSAMPARRAY (*allocSarray)(j_common_ptr, int, JDIMENSION, JDIMENSION);
  JBLOCKARRAY (*allocBarray)(j_common_ptr, int, JDIMENSION, JDIMENSION);
};

inline JpegErrors* ErrorsOf(j_common_ptr c) { return reinterpret_cast<JpegErrors*>(c->err); }

// Fills in `errors` (cleared beforehand) and returns what goes into the
// codec's `err`, before jpeg_create_*. `onMessage` sees warnings and traces.
jpeg_error_mgr* UseJpegErrors(JpegErrors& errors, void (*onMessage)(j_common_ptr, int));

// Makes every allocation through the codec's memory manager fail once
// `bytes` have been handed out. Call right after jpeg_create_*.
void CapJpegMemory(j_common_ptr codec, std::size_t bytes);

// Stops the codec with an error as libjpeg itself would.
[[noreturn]] void JpegErrorExit(j_common_ptr codec);

}  // namespace velmora
