// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/jpeg_errors.h"

// clang-format off
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <climits>
#include <csetjmp>

namespace velmora {
namespace {

// Formats msg_code and its parameters into message, then leaves through the jump that the running
// Guarded function set, so libjpeg never sees error_exit return.
[[noreturn]] void OnError(j_common_ptr c) {
  JpegErrors* e = ErrorsOf(c);
  (*c->err->format_message)(c, e->message);
  std::longjmp(e->jump, 1);
}

void Charge(j_common_ptr c, std::size_t bytes) {
  JpegErrors* e = ErrorsOf(c);
  // Compared before subtracting, so the allowance never wraps below zero; a request larger than
  // what remains stops the codec as out of memory. Nothing in this file hands bytes back, so every
  // byte ever requested counts.
  if (bytes > e->allowance) {
    c->err->msg_code = JERR_OUT_OF_MEMORY;
    c->err->msg_parm.i[0] = 0;
    OnError(c);
  }
  e->allowance -= bytes;
}

void* CappedSmall(j_common_ptr c, int pool, std::size_t size) {
  Charge(c, size);
  return ErrorsOf(c)->allocSmall(c, pool, size);
}

void* CappedLarge(j_common_ptr c, int pool, std::size_t size) {
  Charge(c, size);
  return ErrorsOf(c)->allocLarge(c, pool, size);
}

JSAMPARRAY CappedSarray(j_common_ptr c, int pool, JDIMENSION perRow, JDIMENSION rows) {
  // Multiplied in size_t, so 4000 samples a row by 16 rows charges 64,000 samples' worth of bytes.
  Charge(c, std::size_t{perRow} * rows * sizeof(JSAMPLE));
  return ErrorsOf(c)->allocSarray(c, pool, perRow, rows);
}

JBLOCKARRAY CappedBarray(j_common_ptr c, int pool, JDIMENSION perRow, JDIMENSION rows) {
  Charge(c, std::size_t{perRow} * rows * sizeof(JBLOCK));
  return ErrorsOf(c)->allocBarray(c, pool, perRow, rows);
}

}  // namespace

jpeg_error_mgr* UseJpegErrors(JpegErrors& errors, void (*onMessage)(j_common_ptr, int)) {
  // jpeg_std_error fills in libjpeg's defaults; only the exit and the message hook are replaced
  // after it.
  jpeg_error_mgr* pub = jpeg_std_error(&errors.pub);
  pub->error_exit = OnError;
  pub->emit_message = onMessage;
  return pub;
}

void CapJpegMemory(j_common_ptr codec, std::size_t bytes) {
  JpegErrors* e = ErrorsOf(codec);
  jpeg_memory_mgr* mem = codec->mem;
  e->allowance = bytes;
  // The codec's own allocators are kept so the capped ones can pass requests on after charging
  // them; codec->mem exists only once jpeg_create_* has run.
  e->allocSmall = mem->alloc_small;
  e->allocLarge = mem->alloc_large;
  e->allocSarray = mem->alloc_sarray;
  e->allocBarray = mem->alloc_barray;
  mem->alloc_small = CappedSmall;
  mem->alloc_large = CappedLarge;
  mem->alloc_sarray = CappedSarray;
  mem->alloc_barray = CappedBarray;
  // Arrays libjpeg keeps whole (a progressive file's coefficients) are
  // bounded by its own limit.
  mem->max_memory_to_use = static_cast<long>(std::min<std::size_t>(bytes, LONG_MAX));
}

void JpegErrorExit(j_common_ptr codec) { OnError(codec); }

}  // namespace velmora
