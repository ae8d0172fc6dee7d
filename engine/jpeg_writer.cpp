// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/jpeg_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/atomic_file.h"
#include "engine/jpeg_errors.h"

// clang-format off
#include <jerror.h>
// clang-format on

namespace velmora {
namespace {

// The encoder's C state. Functions that set the jump work on it alone.
struct Encoder {
  // First, so that ErrorsOf, which starts from info.err pointing at errors.pub, lands on the whole
  // JpegErrors.
  JpegErrors errors;
  jpeg_compress_struct info;
};

// Everything GuardedStart needs, as plain values and borrowed pointers, so the function that sets
// the jump owns no C++ object a longjmp could skip.
struct StartValues {
  std::FILE* out;
  std::uint32_t width;
  std::uint32_t height;
  J_COLOR_SPACE inputSpace;
  int quality;
  int chromaFactor;  // the colour channels cover 1 x 1 or 2 x 2 pixels
  int dotsPerInch;
  const JOCTET* icc;
  unsigned iccLength;
  std::size_t maxMemory;
  struct Segment {
    int marker;
    const JOCTET* data;
    unsigned length;
  };
  Segment before[2];  // the profile's
  Segment after[1];
};

// Borrows the vector's bytes, which must outlive GuardedStart; Start has already checked that the
// size fits one segment, and an empty payload gives length 0, which GuardedStart skips.
StartValues::Segment Segment(int marker, const std::vector<std::uint8_t>& payload) {
  return {marker, payload.data(), static_cast<unsigned>(payload.size())};
}

void IgnoreMessage(j_common_ptr, int) {}

// From the first libjpeg call to the first row, all under one jump.
bool GuardedStart(Encoder* e, const StartValues* v) {
  if (setjmp(e->errors.jump)) return false;
  e->info.err = UseJpegErrors(e->errors, IgnoreMessage);
  jpeg_create_compress(&e->info);
  // A cap of 0 leaves libjpeg's own memory manager as it is.
  if (v->maxMemory > 0) CapJpegMemory(reinterpret_cast<j_common_ptr>(&e->info), v->maxMemory);
  jpeg_compress_struct& c = e->info;
  jpeg_stdio_dest(&c, v->out);
  c.image_width = v->width;
  c.image_height = v->height;
  c.input_components = 3;
  c.in_color_space = v->inputSpace;
  // jpeg_set_defaults reads in_color_space, so it must follow it; the sampling factors below come
  // after both calls, which set factors of their own.
  jpeg_set_defaults(&c);
  jpeg_set_colorspace(&c, JCS_YCbCr);
  // TRUE forces baseline, which limits quantisation values to 8 bits.
  jpeg_set_quality(&c, v->quality, TRUE);
  // Sampling factors are relative: brightness at the colour's factor and
  // the colour at 1 leaves colour at 1 / factor of the resolution.
  for (int i = 0; i < c.num_components; ++i) {
    // Component 0 is brightness once the colour space is YCbCr. With Half, a 4000-pixel row keeps
    // 4000 brightness samples and 2000 of each colour.
    c.comp_info[i].h_samp_factor = i == 0 ? v->chromaFactor : 1;
    c.comp_info[i].v_samp_factor = i == 0 ? v->chromaFactor : 1;
  }
  c.dct_method = JDCT_ISLOW;
  c.optimize_coding = FALSE;
  c.write_JFIF_header = TRUE;
  if (v->dotsPerInch > 0) {
    c.density_unit = 1;  // dots per inch
    c.X_density = static_cast<UINT16>(v->dotsPerInch);
    c.Y_density = static_cast<UINT16>(v->dotsPerInch);
  }
  // Writes the JFIF header first; markers can only be written between this call and the first row,
  // here in the order EXIF, XMP, profile, IPTC.
  jpeg_start_compress(&c, TRUE);
  for (const StartValues::Segment& s : v->before)
    if (s.length > 0) jpeg_write_marker(&c, s.marker, s.data, s.length);
  // jpeg_write_icc_profile spreads a long profile over several APP2 segments, which is why Start
  // does not hold it to one segment's limit.
  if (v->iccLength > 0) jpeg_write_icc_profile(&c, v->icc, v->iccLength);
  for (const StartValues::Segment& s : v->after)
    if (s.length > 0) jpeg_write_marker(&c, s.marker, s.data, s.length);
  return true;
}

bool GuardedWrite(Encoder* e, JSAMPARRAY rows, JDIMENSION count) {
  if (setjmp(e->errors.jump)) return false;
  JDIMENSION done = 0;
  while (done < count) {
    const JDIMENSION wrote = jpeg_write_scanlines(&e->info, rows + done, count - done);
    // A call that takes no rows ends the loop with false rather than repeating forever.
    if (wrote == 0) return false;
    done += wrote;
  }
  return true;
}

bool GuardedFinish(Encoder* e) {
  if (setjmp(e->errors.jump)) return false;
  // Writes what is still buffered and the end marker.
  jpeg_finish_compress(&e->info);
  return true;
}

}  // namespace

struct JpegWriter::State {
  Encoder encoder;
  bool started = false;
  // A file the coder could not write to says why in the system's words
  // (the coder's own message guesses at a full disk).
  Failure Failed() const {
    // Read before any other call can change it. When libjpeg could not write and errno is set, the
    // system's wording is the summary; otherwise libjpeg's message is. The detail carries
    // libjpeg's message in both cases.
    const int error = errno;
    Failure f = WriteFailure(encoder.errors.pub.msg_code == JERR_FILE_WRITE && error != 0
                                 ? std::strerror(error)
                                 : encoder.errors.message);
    f.detail = std::string("JPEG: ") + encoder.errors.message;
    return f;
  }
};

JpegWriter::JpegWriter() : state_(std::make_unique<State>()) {
  // Zeroed so that the destructor's jpeg_destroy_compress finds no memory manager when Start never
  // reached jpeg_create_compress.
  std::memset(&state_->encoder, 0, sizeof state_->encoder);
}

// Safe whatever the state: libjpeg frees only what it has made.
JpegWriter::~JpegWriter() { jpeg_destroy_compress(&state_->encoder.info); }

Status JpegWriter::Start(std::FILE* out, std::uint32_t width, std::uint32_t height,
                         PixelLayout layout, const JpegOptions& options) {
  if (state_->started) return WriteFailure("JPEG: started twice");
  // Set before the checks below, so a Start that failed cannot be tried again on the same writer.
  state_->started = true;
  const auto& icc = options.iccProfile;
  // 65533 is the largest payload one segment holds: its 16-bit length also counts its own two
  // bytes.
  for (const auto* payload : {&options.exifApp1, &options.xmpApp1, &options.iptcApp13})
    if (payload->size() > 65533) return WriteFailure("JPEG: a metadata segment is too long");
  // Quality is clamped into libjpeg's 1 to 100, and the density into what its 16-bit fields hold.
  const StartValues values{
      out,
      width,
      height,
      layout == PixelLayout::YCbCr ? JCS_YCbCr : JCS_RGB,
      std::clamp(options.encoding.quality, 1, 100),
      options.encoding.chroma == ChromaSampling::Half ? 2 : 1,
      std::clamp(options.dotsPerInch, 0, 65535),
      icc.data(),
      static_cast<unsigned>(icc.size()),
      options.maxEncoderMemory,
      {Segment(JPEG_APP0 + 1, options.exifApp1), Segment(JPEG_APP0 + 1, options.xmpApp1)},
      {Segment(JPEG_APP0 + 13, options.iptcApp13)}};
  if (!GuardedStart(&state_->encoder, &values)) return state_->Failed();
  return {};
}

Status JpegWriter::WriteRows(std::uint8_t* const* rows, std::uint32_t count) {
  if (!GuardedWrite(&state_->encoder, const_cast<JSAMPARRAY>(rows), count)) return state_->Failed();
  return {};
}

Status JpegWriter::Finish() {
  if (!GuardedFinish(&state_->encoder)) return state_->Failed();
  return {};
}

Status WriteJpeg(const Picture& picture, const std::filesystem::path& path,
                 const JpegOptions& options) {
  Result<AtomicFile> file = AtomicFile::Create(path);
  if (!file) return file.failure();
  JpegWriter writer;
  if (Status s =
          writer.Start(file->stream(), picture.width, picture.height, PixelLayout::Rgb, options);
      !s)
    return s;
  std::uint8_t* rows[kRowsPerBatch];
  for (std::uint32_t y = 0; y < picture.height; y += kRowsPerBatch) {
    // The last batch holds only what remains: if batches held 16 rows, a 100-row picture would end
    // with one of 4.
    const std::uint32_t n = std::min(kRowsPerBatch, picture.height - y);
    for (std::uint32_t i = 0; i < n; ++i) rows[i] = const_cast<std::uint8_t*>(picture.Row(y + i));
    if (Status s = writer.WriteRows(rows, n); !s) return s;
  }
  if (Status s = writer.Finish(); !s) return s;
  // Reached only when every row and Finish succeeded; any earlier return leaves the file
  // uncommitted.
  return file->Commit();
}

}  // namespace velmora
