#include "engine/jpeg_writer.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <string>

namespace velmora {
namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

ErrorManager* Errors(j_compress_ptr c) { return reinterpret_cast<ErrorManager*>(c->err); }

[[noreturn]] void OnError(j_common_ptr c) {
  auto* e = reinterpret_cast<ErrorManager*>(c->err);
  (*c->err->format_message)(c, e->message);
  std::longjmp(e->jump, 1);
}

void OnMessage(j_common_ptr, int) {}

// The only functions that call setjmp; they own no C++ objects.
bool SafeStart(j_compress_ptr c, const JOCTET* icc, unsigned iccLength) {
  if (setjmp(Errors(c)->jump)) return false;
  jpeg_start_compress(c, TRUE);
  if (iccLength > 0) jpeg_write_icc_profile(c, icc, iccLength);
  return true;
}

bool SafeWrite(j_compress_ptr c, JSAMPARRAY rows, JDIMENSION count) {
  if (setjmp(Errors(c)->jump)) return false;
  JDIMENSION done = 0;
  while (done < count) {
    const JDIMENSION wrote = jpeg_write_scanlines(c, rows + done, count - done);
    if (wrote == 0) return false;
    done += wrote;
  }
  return true;
}

bool SafeFinish(j_compress_ptr c) {
  if (setjmp(Errors(c)->jump)) return false;
  jpeg_finish_compress(c);
  return true;
}

}  // namespace

struct JpegWriter::State {
  ErrorManager errors;
  jpeg_compress_struct info;
  Failure Failed() const { return WriteFailure(std::string("JPEG: ") + errors.message); }
};

JpegWriter::JpegWriter() : state_(std::make_unique<State>()) {
  std::memset(&state_->errors, 0, sizeof state_->errors);
  std::memset(&state_->info, 0, sizeof state_->info);
  state_->info.err = jpeg_std_error(&state_->errors.pub);
  state_->errors.pub.error_exit = OnError;
  state_->errors.pub.emit_message = OnMessage;
  jpeg_create_compress(&state_->info);
}

JpegWriter::~JpegWriter() { jpeg_destroy_compress(&state_->info); }

Status JpegWriter::Start(std::FILE* out, std::uint32_t width, std::uint32_t height,
                         PixelLayout layout, const JpegOptions& options) {
  jpeg_compress_struct& c = state_->info;
  jpeg_stdio_dest(&c, out);
  c.image_width = width;
  c.image_height = height;
  c.input_components = 3;
  c.in_color_space = layout == PixelLayout::YCbCr ? JCS_YCbCr : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_colorspace(&c, JCS_YCbCr);
  jpeg_set_quality(&c, 100, TRUE);
  for (int i = 0; i < c.num_components; ++i) {
    c.comp_info[i].h_samp_factor = 1;
    c.comp_info[i].v_samp_factor = 1;
  }
  c.dct_method = JDCT_ISLOW;
  c.optimize_coding = FALSE;
  c.write_JFIF_header = TRUE;
  if (options.dotsPerInch > 0) {
    const auto dpi = static_cast<UINT16>(std::clamp(options.dotsPerInch, 1, 65535));
    c.density_unit = 1;  // dots per inch
    c.X_density = dpi;
    c.Y_density = dpi;
  }
  const auto& icc = options.iccProfile;
  if (!SafeStart(&c, icc.data(), static_cast<unsigned>(icc.size()))) return state_->Failed();
  return {};
}

Status JpegWriter::WriteRows(std::uint8_t* const* rows, std::uint32_t count) {
  if (!SafeWrite(&state_->info, const_cast<JSAMPARRAY>(rows), count)) return state_->Failed();
  return {};
}

Status JpegWriter::Finish() {
  if (!SafeFinish(&state_->info)) return state_->Failed();
  return {};
}

}  // namespace velmora
