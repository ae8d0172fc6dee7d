#include "engine/jpeg_reader.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/exif_orientation.h"

namespace velmora {
namespace {

constexpr long kMaxDecoderMemory = 2L << 30;

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  int maxScans;
  bool tooManyScans;
};

ErrorManager* Errors(j_common_ptr c) { return reinterpret_cast<ErrorManager*>(c->err); }

[[noreturn]] void OnError(j_common_ptr c) {
  (*c->err->format_message)(c, Errors(c)->message);
  std::longjmp(Errors(c)->jump, 1);
}

// Warnings that mean picture data was lost or made up: the decoder would
// fill the gap with grey, and a half-grey photo must not be printed as if
// nothing were wrong. Stray bytes between segments lose nothing and pass.
bool LosesData(int code) {
  switch (code) {
    case JWRN_HIT_MARKER:
    case JWRN_JPEG_EOF:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_TOO_MUCH_DATA: return true;
    default: return false;
  }
}

void OnMessage(j_common_ptr c, int level) {
  if (level < 0 && LosesData(c->err->msg_code)) OnError(c);
}

// Progressive files can hold any number of scans, each a full pass over the
// coefficients; a file with thousands of tiny scans would take minutes.
void OnProgress(j_common_ptr c) {
  auto* d = reinterpret_cast<j_decompress_ptr>(c);
  ErrorManager* e = Errors(c);
  if (d->input_scan_number > e->maxScans) {
    e->tooManyScans = true;
    std::snprintf(e->message, sizeof e->message, "more than %d scans", e->maxScans);
    std::longjmp(e->jump, 1);
  }
}

// The only functions that call setjmp; they own no C++ objects, so a
// longjmp out of libjpeg skips no destructor.
bool SafeReadHeader(j_decompress_ptr d) {
  if (setjmp(Errors(reinterpret_cast<j_common_ptr>(d))->jump)) return false;
  return jpeg_read_header(d, TRUE) == JPEG_HEADER_OK;
}

bool SafeStart(j_decompress_ptr d) {
  if (setjmp(Errors(reinterpret_cast<j_common_ptr>(d))->jump)) return false;
  return jpeg_start_decompress(d) == TRUE;
}

bool SafeReadRows(j_decompress_ptr d, JSAMPARRAY rows, JDIMENSION count) {
  if (setjmp(Errors(reinterpret_cast<j_common_ptr>(d))->jump)) return false;
  JDIMENSION done = 0;
  while (done < count) {
    const JDIMENSION got = jpeg_read_scanlines(d, rows + done, count - done);
    if (got == 0) return false;
    done += got;
  }
  return true;
}

// Adobe writes CMYK inverted (0 is full ink); other writers do not.
void CmykToRgb(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width, bool inverted) {
  for (std::uint32_t x = 0; x < width; ++x, in += 4, out += 3) {
    const unsigned k = inverted ? in[3] : 255u - in[3];
    for (int i = 0; i < 3; ++i) {
      const unsigned ink = inverted ? in[i] : 255u - in[i];
      out[i] = static_cast<std::uint8_t>((ink * k + 127) / 255);
    }
  }
}

class JpegSource final : public RowSource {
 public:
  explicit JpegSource(FilePtr file) : file_(std::move(file)) {
    std::memset(&errors_, 0, sizeof errors_);
    std::memset(&info_, 0, sizeof info_);
    info_.err = jpeg_std_error(&errors_.pub);
    errors_.pub.error_exit = OnError;
    errors_.pub.emit_message = OnMessage;
    progress_.progress_monitor = OnProgress;
  }
  ~JpegSource() override {
    if (created_) jpeg_destroy_decompress(&info_);
  }
  JpegSource(const JpegSource&) = delete;
  JpegSource& operator=(const JpegSource&) = delete;

  Status Open(LayoutChoice layout, const ReadLimits& limits, int& orientation);
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override;

 private:
  Failure Failed() const {
    if (errors_.tooManyScans) return TooLarge(std::string("JPEG with ") + errors_.message);
    return OpenFailure(std::string("JPEG: ") + errors_.message);
  }

  FilePtr file_;
  ErrorManager errors_;
  jpeg_decompress_struct info_;
  jpeg_progress_mgr progress_{};
  bool created_ = false;
  bool cmyk_ = false;
  bool adobeInverted_ = false;
  std::vector<std::uint8_t> cmykRows_;
  std::vector<std::uint8_t*> cmykRowPointers_;
};

Status JpegSource::Open(LayoutChoice layout, const ReadLimits& limits, int& orientation) {
  errors_.maxScans = limits.maxScans;
  jpeg_create_decompress(&info_);
  created_ = true;
  info_.progress = &progress_;
  info_.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_stdio_src(&info_, file_.get());
  jpeg_save_markers(&info_, JPEG_APP0 + 1, 0xFFFF);
  jpeg_save_markers(&info_, JPEG_APP0 + 2, 0xFFFF);
  if (!SafeReadHeader(&info_)) return Failed();

  const std::uint64_t w = info_.image_width, h = info_.image_height;
  if (w == 0 || h == 0) return OpenFailure("JPEG with an empty picture");
  if (w > limits.maxSide || h > limits.maxSide || w * h > limits.maxPixels)
    return TooLarge("JPEG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels");

  orientation = 1;
  for (jpeg_saved_marker_ptr m = info_.marker_list; m != nullptr; m = m->next) {
    if (m->marker == JPEG_APP0 + 1) {
      orientation = ExifOrientation(m->data, m->data_length);
      if (orientation != 1) break;
    }
  }
  JOCTET* icc = nullptr;
  unsigned int iccLength = 0;
  if (jpeg_read_icc_profile(&info_, &icc, &iccLength) && icc != nullptr) {
    icc_.assign(icc, icc + iccLength);
    std::free(icc);
  }

  layout_ = PixelLayout::Rgb;
  switch (info_.jpeg_color_space) {
    case JCS_YCbCr:
      // A turned picture is decoded whole and turned in memory, in RGB.
      if (layout == LayoutChoice::Native && orientation == 1) {
        info_.out_color_space = JCS_YCbCr;
        layout_ = PixelLayout::YCbCr;
      } else {
        info_.out_color_space = JCS_RGB;
      }
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      info_.out_color_space = JCS_CMYK;
      cmyk_ = true;
      adobeInverted_ = info_.saw_Adobe_marker;
      break;
    default: info_.out_color_space = JCS_RGB; break;
  }
  info_.dct_method = JDCT_ISLOW;
  if (!SafeStart(&info_)) return Failed();
  width_ = info_.output_width;
  height_ = info_.output_height;
  return {};
}

Status JpegSource::ReadRows(std::uint8_t* const* rows, std::uint32_t count) {
  if (!cmyk_) {
    if (!SafeReadRows(&info_, const_cast<JSAMPARRAY>(rows), count)) return Failed();
    return {};
  }
  const std::size_t rowBytes = std::size_t{width_} * 4;
  if (cmykRowPointers_.size() < count) {
    cmykRows_.resize(rowBytes * count);
    cmykRowPointers_.resize(count);
  }
  for (std::uint32_t i = 0; i < count; ++i) cmykRowPointers_[i] = cmykRows_.data() + i * rowBytes;
  if (!SafeReadRows(&info_, cmykRowPointers_.data(), count)) return Failed();
  for (std::uint32_t i = 0; i < count; ++i)
    CmykToRgb(cmykRowPointers_[i], rows[i], width_, adobeInverted_);
  return {};
}

}  // namespace

Result<std::unique_ptr<RowSource>> OpenJpeg(FilePtr file, LayoutChoice layout,
                                            const ReadLimits& limits) {
  auto source = std::make_unique<JpegSource>(std::move(file));
  int orientation = 1;
  if (Status s = source->Open(layout, limits, orientation); !s) return s.failure();
  // Only upright pictures stream their rows.
  if (orientation == 1) return std::unique_ptr<RowSource>(std::move(source));
  Result<Picture> stored = ReadPicture(*source);
  if (!stored) return stored.failure();
  std::vector<std::uint8_t> icc = source->IccProfile();
  return std::unique_ptr<RowSource>(std::make_unique<PictureRowSource>(
      ApplyOrientation(std::move(*stored), orientation), std::move(icc)));
}

}  // namespace velmora
