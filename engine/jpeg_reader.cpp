// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures, streamed row by row and turned upright by their EXIF
// orientation.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/exif_orientation.h"
#include "engine/jpeg_errors.h"
#include "engine/metadata_blocks.h"
#include "engine/picture_reader.h"

// clang-format off
#include <jerror.h>
// clang-format on

namespace velmora {
namespace {

constexpr std::size_t kSourceBuffer = 64 * 1024;

// Bytes from a file. At its end the source supplies an end marker without a
// warning, and notes that it did: a file missing only its end marker loses
// nothing once all its scans are whole, which the reader checks afterwards.
// A Huffman-coded scan cut short makes the decoder run out of bits, which
// warns; an arithmetic-coded one does not (its decoder pads with zeros, as
// it does at any scan's end), so running out inside such a scan is refused
// here.
struct FileSource {
  jpeg_source_mgr pub;  // first: libjpeg's pointer to it is one to the whole
  std::FILE* file;
  bool startOfFile;
  bool madeUpEnd;
  JOCTET buffer[kSourceBuffer];
};

void InitSource(j_decompress_ptr d) { reinterpret_cast<FileSource*>(d->src)->startOfFile = true; }

// Whether an arithmetic-coded scan's data are being read: a scan has begun
// (its rows are counted) and not all its rows of blocks are in.
bool InsideArithmeticScan(j_decompress_ptr d) {
  return d->arith_code && d->total_iMCU_rows > 0 && d->input_iMCU_row < d->total_iMCU_rows;
}

[[noreturn]] void Damage(j_decompress_ptr d, int code);

boolean FillInputBuffer(j_decompress_ptr d) {
  auto* src = reinterpret_cast<FileSource*>(d->src);
  std::size_t n = std::fread(src->buffer, 1, kSourceBuffer, src->file);
  if (n == 0) {
    if (src->startOfFile) {
      d->err->msg_code = JERR_INPUT_EMPTY;
      JpegErrorExit(reinterpret_cast<j_common_ptr>(d));
    }
    if (InsideArithmeticScan(d)) Damage(d, JWRN_JPEG_EOF);
    src->madeUpEnd = true;
    src->buffer[0] = 0xFF;
    src->buffer[1] = JPEG_EOI;
    n = 2;
  }
  src->pub.next_input_byte = src->buffer;
  src->pub.bytes_in_buffer = n;
  src->startOfFile = false;
  return TRUE;
}

void SkipInputData(j_decompress_ptr d, long count) {
  jpeg_source_mgr* src = d->src;
  if (count <= 0) return;
  while (count > static_cast<long>(src->bytes_in_buffer)) {
    count -= static_cast<long>(src->bytes_in_buffer);
    FillInputBuffer(d);
  }
  src->next_input_byte += count;
  src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermSource(j_decompress_ptr) {}

// The decoder's C state. Functions that set the jump work on it alone.
struct Decoder {
  JpegErrors errors;  // first: libjpeg's error pointer leads back to the whole
  int maxScans;
  bool tooManyScans;
  bool damaged;
  unsigned scannedComponents;  // a bit for each component a scan has carried
  jpeg_decompress_struct info;
  jpeg_progress_mgr progress;
  JOCTET* icc;  // from malloc, as libjpeg hands it out
  unsigned iccLength;
  FileSource source;
};

Decoder* DecoderOf(j_common_ptr c) { return reinterpret_cast<Decoder*>(c->err); }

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

[[noreturn]] void Damage(j_decompress_ptr d, int code) {
  DecoderOf(reinterpret_cast<j_common_ptr>(d))->damaged = true;
  d->err->msg_code = code;
  JpegErrorExit(reinterpret_cast<j_common_ptr>(d));
}

void OnMessage(j_common_ptr c, int level) {
  if (level < 0 && LosesData(c->err->msg_code)) {
    DecoderOf(c)->damaged = true;
    JpegErrorExit(c);
  }
}

// Whether a file of several scans got all of them: every component had a
// scan, and in a progressive file every coefficient of every component was
// refined to its last bit.
bool ScansComplete(const Decoder* decoder) {
  const jpeg_decompress_struct& info = decoder->info;
  if (!info.progressive_mode) {
    const unsigned all = (1u << info.num_components) - 1;
    return (decoder->scannedComponents & all) == all;
  }
  if (info.coef_bits == nullptr) return false;
  for (int c = 0; c < info.num_components; ++c)
    for (int k = 0; k < DCTSIZE2; ++k)
      if (info.coef_bits[c][k] != 0) return false;
  return true;
}

// Progressive files can hold any number of scans, each a full pass over the
// coefficients; a file with thousands of tiny scans would take minutes.
void OnProgress(j_common_ptr c) {
  auto* d = reinterpret_cast<j_decompress_ptr>(c);
  Decoder* decoder = DecoderOf(c);
  // Called before each step of reading a scan, so it sees every scan's
  // components.
  for (int i = 0; i < d->comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i)
    if (d->cur_comp_info[i] != nullptr && d->cur_comp_info[i]->component_index < 32)
      decoder->scannedComponents |= 1u << d->cur_comp_info[i]->component_index;
  if (d->input_scan_number > decoder->maxScans) {
    decoder->tooManyScans = true;
    std::snprintf(decoder->errors.message, sizeof decoder->errors.message, "more than %d scans",
                  decoder->maxScans);
    std::longjmp(decoder->errors.jump, 1);
  }
}

// From the first libjpeg call to the header and the colour profile, all
// under one jump.
bool GuardedReadHeader(Decoder* d, std::FILE* file, std::size_t maxMemory) {
  if (setjmp(d->errors.jump)) return false;
  d->info.err = UseJpegErrors(d->errors, OnMessage);
  jpeg_create_decompress(&d->info);
  CapJpegMemory(reinterpret_cast<j_common_ptr>(&d->info), maxMemory);
  d->progress.progress_monitor = OnProgress;
  d->info.progress = &d->progress;
  d->source.file = file;
  d->source.pub.init_source = InitSource;
  d->source.pub.fill_input_buffer = FillInputBuffer;
  d->source.pub.skip_input_data = SkipInputData;
  d->source.pub.resync_to_restart = jpeg_resync_to_restart;
  d->source.pub.term_source = TermSource;
  d->info.src = &d->source.pub;
  jpeg_save_markers(&d->info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_save_markers(&d->info, JPEG_APP0 + 2, 0xFFFF);
  jpeg_save_markers(&d->info, JPEG_APP0 + 13, 0xFFFF);
  if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK) return false;
  jpeg_read_icc_profile(&d->info, &d->icc, &d->iccLength);
  return true;
}

bool GuardedStart(Decoder* d) {
  if (setjmp(d->errors.jump)) return false;
  return jpeg_start_decompress(&d->info) == TRUE;
}

bool GuardedReadRows(Decoder* d, JSAMPARRAY rows, JDIMENSION count) {
  if (setjmp(d->errors.jump)) return false;
  JDIMENSION done = 0;
  while (done < count) {
    const JDIMENSION got = jpeg_read_scanlines(&d->info, rows + done, count - done);
    if (got == 0) return false;
    done += got;
  }
  return true;
}

class JpegSource final : public RowSource {
 public:
  explicit JpegSource(FilePtr file) : file_(std::move(file)) {
    std::memset(&decoder_, 0, sizeof decoder_);
  }
  // Safe whatever the state: libjpeg frees only what it has made.
  ~JpegSource() override {
    jpeg_destroy_decompress(&decoder_.info);
    std::free(decoder_.icc);
  }
  JpegSource(const JpegSource&) = delete;
  JpegSource& operator=(const JpegSource&) = delete;

  Status Open(LayoutChoice layout, const ReadLimits& limits, int& orientation);
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override;

 private:
  // Once the header is read, what stops the decoder is damage, unless
  // memory ran out; a file that ended early is damaged wherever it ended.
  // Before it, libjpeg's code tells a file that is no JPEG and one in a
  // form it does not decode from a damaged one.
  Failure Failed(bool inData) const {
    const std::string message = decoder_.errors.message;
    if (decoder_.tooManyScans)
      return TooLarge("JPEG with " + message, Limit::Scans, {std::to_string(decoder_.maxScans)});
    const int code = decoder_.errors.pub.msg_code;
    if (code == JERR_OUT_OF_MEMORY) return OutOfMemory("JPEG: " + message);
    if (decoder_.damaged || decoder_.source.madeUpEnd || inData) return Damaged("JPEG", message);
    switch (code) {
      case JERR_NO_SOI: return NotAPicture("JPEG", "JPEG: " + message);
      case JERR_BAD_PRECISION:
      case JERR_SOF_UNSUPPORTED:
      case JERR_ARITH_NOTIMPL:
      case JERR_NOT_COMPILED:
      case JERR_NOTIMPL:
      case JERR_CONVERSION_NOTIMPL: return Unsupported("JPEG", "JPEG: " + message);
      default: return Damaged("JPEG", message);
    }
  }

  FilePtr file_;
  Decoder decoder_;
  bool cmyk_ = false;
  bool adobeInverted_ = false;
  std::vector<std::uint8_t> cmykRows_;
  std::vector<std::uint8_t*> cmykRowPointers_;
  std::unique_ptr<CmykToSrgb> cmykProfile_;
};

Status JpegSource::Open(LayoutChoice layout, const ReadLimits& limits, int& orientation) {
  decoder_.maxScans = limits.maxScans;
  if (!GuardedReadHeader(&decoder_, file_.get(), limits.maxDecoderMemory)) return Failed(false);
  jpeg_decompress_struct& info = decoder_.info;
  if (Status s = CheckSize("JPEG", info.image_width, info.image_height, limits); !s) return s;

  orientation = 1;
  for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next) {
    if (m->marker == JPEG_APP0 + 1) {
      orientation = ExifOrientation(m->data, m->data_length);
      // The EXIF block kept is the one the orientation was taken from.
      const std::span<const std::uint8_t> exif = ExifTiffOf(m->data, m->data_length);
      if (!exif.empty() && (info_.exif.empty() || orientation != 1))
        info_.exif.assign(exif.begin(), exif.end());
      if (orientation != 1) break;
    }
  }
  // The photo's own information, kept as found for the writer.
  constexpr std::string_view kXmp{"http://ns.adobe.com/xap/1.0/\0", 29};
  constexpr std::string_view kPhotoshop{"Photoshop 3.0\0", 14};
  constexpr std::string_view kXmpExtension{"http://ns.adobe.com/xmp/extension/\0", 35};
  ExtendedXmp extension;
  for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next) {
    const std::string_view data(reinterpret_cast<const char*>(m->data), m->data_length);
    if (m->marker == JPEG_APP0 + 1 && data.starts_with(kXmp) && info_.xmp.empty())
      info_.xmp.assign(data.substr(kXmp.size()));
    if (m->marker == JPEG_APP0 + 1 && data.starts_with(kXmpExtension))
      extension.Add({m->data + kXmpExtension.size(), m->data_length - kXmpExtension.size()});
    if (m->marker == JPEG_APP0 + 13 && data.starts_with(kPhotoshop) && info_.iptc.empty())
      info_.iptc.assign(m->data + kPhotoshop.size(), m->data + m->data_length);
  }
  // An XMP packet too large for one segment goes on in segments of its own;
  // an extension that does not add up, or that the packet does not name, is
  // left out and noted.
  if (extension.Seen() || !ExtendedXmpGuid(info_.xmp).empty()) {
    std::optional<std::string> whole = extension.Assemble(info_.xmp);
    info_.metadataLeftOut |= !whole.has_value();
    if (whole) info_.xmpExtension = std::move(*whole);
  }
  if (info.saw_JFIF_marker)
    info_.density =
        Density{static_cast<double>(info.X_density), static_cast<double>(info.Y_density),
                info.density_unit == 1   ? DensityUnit::Inch
                : info.density_unit == 2 ? DensityUnit::Centimetre
                                         : DensityUnit::None};
  std::span<const std::uint8_t> icc;
  if (decoder_.icc != nullptr) icc = {decoder_.icc, decoder_.iccLength};

  layout_ = PixelLayout::Rgb;
  switch (info.jpeg_color_space) {
    case JCS_YCbCr:
      // A turned picture is decoded whole and turned in memory, in RGB.
      if (layout == LayoutChoice::Native && orientation == 1) {
        info.out_color_space = JCS_YCbCr;
        layout_ = PixelLayout::YCbCr;
      } else {
        info.out_color_space = JCS_RGB;
      }
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      info.out_color_space = JCS_CMYK;
      cmyk_ = true;
      adobeInverted_ = info.saw_Adobe_marker;
      break;
    default: info.out_color_space = JCS_RGB; break;
  }
  // CMYK goes through its own profile to sRGB when it has one; the output
  // never carries a CMYK profile.
  if (cmyk_) {
    cmykProfile_ = CmykToSrgb::Make(icc, adobeInverted_, false);
    if (cmykProfile_) info_.icc = SrgbProfile();
  } else {
    info_.icc = ProfileForRgbPixels(icc);
  }
  info.dct_method = JDCT_ISLOW;
  if (!GuardedStart(&decoder_)) return Failed(true);
  // A file of several scans has been read whole by now. Its end marker
  // may be missing, but not a scan: a progressive file cut after its first
  // scan would come out blurred, one cut after its luma scan grey.
  if (decoder_.source.madeUpEnd && jpeg_has_multiple_scans(&info) && !ScansComplete(&decoder_))
    return Damaged("JPEG", "the file ends before its last scan");
  width_ = info.output_width;
  height_ = info.output_height;
  return {};
}

Status JpegSource::ReadRows(std::uint8_t* const* rows, std::uint32_t count) {
  if (!cmyk_) {
    if (!GuardedReadRows(&decoder_, const_cast<JSAMPARRAY>(rows), count)) return Failed(true);
    return {};
  }
  const std::size_t rowBytes = std::size_t{width_} * 4;
  if (cmykRowPointers_.size() < count) {
    cmykRows_.resize(rowBytes * count);
    cmykRowPointers_.resize(count);
  }
  for (std::uint32_t i = 0; i < count; ++i) cmykRowPointers_[i] = cmykRows_.data() + i * rowBytes;
  if (!GuardedReadRows(&decoder_, cmykRowPointers_.data(), count)) return Failed(true);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (cmykProfile_)
      cmykProfile_->Convert(cmykRowPointers_[i], rows[i], width_);
    else
      CmykToRgbPlainly(cmykRowPointers_[i], 4, rows[i], width_, adobeInverted_);
  }
  return {};
}

Result<std::unique_ptr<RowSource>> OpenJpeg(FilePtr file, const OpenOptions& options) {
  auto source = std::make_unique<JpegSource>(std::move(file));
  int orientation = 1;
  if (Status s = source->Open(options.layout, options.limits, orientation); !s) return s.failure();
  // Only upright pictures stream their rows; the others are turned whole,
  // with the decoder gone before the turned copy is made.
  return UprightSource(std::move(source), orientation);
}

Result<PictureHeader> MeasureJpeg(std::FILE* file) {
  auto decoder = std::make_unique<Decoder>();
  std::memset(decoder.get(), 0, sizeof(Decoder));
  const bool read = GuardedReadHeader(decoder.get(), file, std::size_t{64} << 20);
  const PictureHeader header{decoder->info.image_width, decoder->info.image_height};
  const bool notJpeg = decoder->errors.pub.msg_code == JERR_NO_SOI;
  jpeg_destroy_decompress(&decoder->info);
  std::free(decoder->icc);
  if (!read && notJpeg) return NotAPicture("JPEG", "JPEG: no header");
  if (!read) return Damaged("JPEG", "no header");
  return header;
}

bool SniffJpeg(std::span<const std::uint8_t> head) {
  return head.size() >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
}

constexpr std::string_view kJpegEndings[] = {".jpg", ".jpeg"};

}  // namespace

// A progressive file holds all its coefficients (two bytes a sample) beside
// the picture; a turned one holds the picture and its turned copy.
extern const PictureReader kJpegReader{"JPEG", kJpegEndings, SniffJpeg, OpenJpeg, MeasureJpeg, 9};

}  // namespace velmora
