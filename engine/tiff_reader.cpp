// SPDX-License-Identifier: GPL-3.0-or-later
// TIFF pictures: the first page, streamed a strip or a row of tiles at a
// time, and turned upright by its Orientation tag. Grey, RGB and CMYK of 8
// or 16 bits are read as their own samples (so that CMYK can go through
// its profile); libtiff's RGBA reader covers the rest: 1 to 4 bits,
// palettes, YCbCr, and planes stored apart.

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec_libraries.h"
#include "engine/colour.h"
#include "engine/exif_orientation.h"
#include "engine/metadata_blocks.h"
#include "engine/picture_reader.h"

namespace velmora {
namespace {

// What libtiff may allocate at once for its own tables and buffers.
constexpr tmsize_t kMaxSingleAllocation = tmsize_t{1} << 30;

// libtiff reads through these from the stdio file.
tmsize_t ReadProc(thandle_t h, void* buffer, tmsize_t size) {
  return static_cast<tmsize_t>(
      std::fread(buffer, 1, static_cast<std::size_t>(size), static_cast<std::FILE*>(h)));
}
tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return -1; }
toff_t SeekProc(thandle_t h, toff_t offset, int whence) {
  auto* f = static_cast<std::FILE*>(h);
  if (fseeko(f, static_cast<off_t>(offset), whence) != 0) return static_cast<toff_t>(-1);
  return static_cast<toff_t>(ftello(f));
}
int CloseProc(thandle_t) { return 0; }  // the FilePtr closes the file
toff_t SizeProc(thandle_t h) {
  auto* f = static_cast<std::FILE*>(h);
  const off_t here = ftello(f);
  fseeko(f, 0, SEEK_END);
  const off_t size = ftello(f);
  fseeko(f, here, SEEK_SET);
  return static_cast<toff_t>(size);
}
int MapProc(thandle_t, void**, toff_t*) { return 0; }
void UnmapProc(thandle_t, void*, toff_t) {}

// libtiff's first error of a file, kept for the failure's detail instead
// of being printed. libtiff goes on after many errors in the picture data
// (a strip cut short is read as far as it goes), so each band that is read
// checks whether one came.
struct Messages {
  std::string error;
  // libjpeg's warnings from a JPEG-compressed strip or tile: libjpeg
  // fills what it could not decode with grey and only warns.
  std::string jpegWarning;
};

void Keep(std::string& into, const char* format, va_list args) {
  if (!into.empty()) return;
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  into = text[0] != '\0' ? text : "unknown error";
}

int OnError(TIFF*, void* user, const char*, const char* format, va_list args) {
  Keep(static_cast<Messages*>(user)->error, format, args);
  return 1;
}
int OnWarning(TIFF*, void* user, const char* module, const char* format, va_list args) {
  // The module that passes libjpeg's messages on names itself so.
  if (module != nullptr && std::strcmp(module, "JPEGLib") == 0)
    Keep(static_cast<Messages*>(user)->jpegWarning, format, args);
  return 1;
}

std::size_t TypeBytes(std::uint16_t type) {
  switch (type) {
    case TIFF_BYTE:
    case TIFF_ASCII:
    case TIFF_SBYTE:
    case TIFF_UNDEFINED: return 1;
    case TIFF_SHORT:
    case TIFF_SSHORT: return 2;
    case TIFF_LONG:
    case TIFF_SLONG:
    case TIFF_FLOAT:
    case TIFF_IFD: return 4;
    case TIFF_RATIONAL:
    case TIFF_SRATIONAL:
    case TIFF_DOUBLE:
    case TIFF_LONG8:
    case TIFF_SLONG8:
    case TIFF_IFD8: return 8;
    default: return 0;  // a type libtiff skips
  }
}

// libtiff drops a tag whose values lie past the file's end with no more
// than a warning and reads on: a palette picture whose colour map was cut
// off would come out as grey levels. A file whose directory points past
// its end was cut (its text tags are often written last), so every value
// of the first directory must lie inside the file.
bool DirectoryInsideFile(TIFF* t, std::FILE* f) {
  const bool big = Tiff().TIFFIsBigTIFF(t);
  const bool bigEndian = Tiff().TIFFIsBigEndian(t);
  if (fseeko(f, 0, SEEK_END) != 0) return false;
  const off_t end = ftello(f);
  if (end < 0) return false;
  const std::uint64_t fileSize = static_cast<std::uint64_t>(end);
  const auto number = [bigEndian](const std::uint8_t* p, std::size_t size) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < size; ++i) v = v << 8 | p[bigEndian ? i : size - 1 - i];
    return v;
  };
  const auto read = [f](std::uint64_t at, std::uint8_t* out, std::size_t size) {
    return fseeko(f, static_cast<off_t>(at), SEEK_SET) == 0 && std::fread(out, 1, size, f) == size;
  };
  const std::size_t countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12, inPlace = big ? 8 : 4;
  const std::uint64_t at = Tiff().TIFFCurrentDirOffset(t);
  std::uint8_t head[8];
  if (at > fileSize || !read(at, head, countBytes)) return false;
  const std::uint64_t count = number(head, countBytes);
  if (count > (fileSize - at) / entryBytes) return false;
  std::vector<std::uint8_t> entries(static_cast<std::size_t>(count) * entryBytes);
  if (!read(at + countBytes, entries.data(), entries.size())) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = entries.data() + i * entryBytes;
    const std::uint64_t size = TypeBytes(static_cast<std::uint16_t>(number(e + 2, 2)));
    const std::uint64_t values = number(e + 4, big ? 8 : 4);
    if (size == 0 || values == 0) continue;
    if (values > fileSize / size) return false;
    if (size * values <= inPlace) continue;
    const std::uint64_t offset = number(e + 4 + (big ? 8 : 4), inPlace);
    if (offset > fileSize || size * values > fileSize - offset) return false;
  }
  return true;
}

struct TiffClose {
  void operator()(TIFF* t) const noexcept { Tiff().TIFFClose(t); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffClose>;

// The layouts read as their own samples.
enum class Samples { None, Grey, GreyInverted, Rgb, Cmyk, Lab };

// The most samples a pixel may have: the colour channels and alpha, and a
// few extra channels (masks, spot colours), which are skipped but still
// decoded beside them.
constexpr std::uint16_t kMostSamples = 8;

// A pixel as the file stores it.
struct StoredPixel {
  std::uint16_t samples = 1;
  std::uint16_t bits = 1;  // each sample's
  std::uint32_t Bits() const { return std::uint32_t{samples} * bits; }
};

// Refuses the sample counts and sizes that no path of the reader takes, so
// that nothing is allocated for them; libtiff's RGBA reader takes 1 to 16
// bits a sample, the samples path 8 and 16.
Result<StoredPixel> ReadStoredPixel(TIFF* t) {
  StoredPixel p;
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &p.bits);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &p.samples);
  if (p.samples == 0 || p.samples > kMostSamples)
    return Unsupported("TIFF", "TIFF: " + std::to_string(p.samples) + " samples a pixel");
  if (p.bits != 1 && p.bits != 2 && p.bits != 4 && p.bits != 8 && p.bits != 16)
    return Unsupported("TIFF", "TIFF: samples of " + std::to_string(p.bits) + " bits");
  return p;
}

// How a page's rows come: in strips, or in tiles of `tileWidth` columns,
// `rows` rows a band (at least 1, at most the page's height). Nothing for
// tiles without a size.
struct Bands {
  bool tiled = false;
  std::uint32_t tileWidth = 0;
  std::uint32_t rows = 0;
};

std::optional<Bands> BandsOf(TIFF* t, std::uint32_t height) {
  Bands bands;
  bands.tiled = Tiff().TIFFIsTiled(t);
  if (bands.tiled) {
    std::uint32_t tileHeight = 0;
    Tiff().TIFFGetField(t, TIFFTAG_TILEWIDTH, &bands.tileWidth);
    Tiff().TIFFGetField(t, TIFFTAG_TILELENGTH, &tileHeight);
    if (bands.tileWidth == 0 || tileHeight == 0) return std::nullopt;
    bands.rows = tileHeight;
  } else {
    Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &bands.rows);
  }
  bands.rows = std::clamp<std::uint32_t>(bands.rows, 1, std::max<std::uint32_t>(height, 1));
  return bands;
}

class TiffSource final : public RowSource {
 public:
  TiffSource(FilePtr file, std::unique_ptr<Messages> messages, TiffPtr tiff)
      : file_(std::move(file)), messages_(std::move(messages)), tiff_(std::move(tiff)) {
    std::memset(&rgba_, 0, sizeof rgba_);
  }
  ~TiffSource() override {
    if (rgbaStarted_) Tiff().TIFFRGBAImageEnd(&rgba_);
  }
  TiffSource(const TiffSource&) = delete;
  TiffSource& operator=(const TiffSource&) = delete;

  Status Open(const ReadLimits& limits);
  // The photo information, read from the file's directories apart from libtiff.
  void KeepMetadata(PictureInfo metadata) {
    info_.exif = std::move(metadata.exif);
    info_.xmp = std::move(metadata.xmp);
    info_.iptc = std::move(metadata.iptc);
    info_.metadataLeftOut = metadata.metadataLeftOut;
  }
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override;

 private:
  // A page in a form the reader takes no path for.
  Failure Failed(const char* what) const {
    return Unsupported("TIFF", std::string("TIFF: ") +
                                   (messages_->error.empty() ? what : messages_->error.c_str()));
  }
  Failure Damage(const char* what) const {
    if (!messages_->error.empty()) return Damaged("TIFF", messages_->error);
    if (!messages_->jpegWarning.empty()) return Damaged("TIFF", messages_->jpegWarning);
    return Damaged("TIFF", what);
  }
  Status StartSamples(Samples kind, std::uint16_t bits, std::uint16_t samples);
  void Unpremultiply(std::uint8_t* row) const;
  void ConvertRow(const std::uint8_t* in, std::uint8_t* out);
  Status ReadBand();
  Status ReadSampleBand(std::uint32_t rows);

  FilePtr file_;
  std::unique_ptr<Messages> messages_;
  // libtiff's read buffer for uncompressed tiles on the RGBA path; it must
  // outlive the handle that reads into it.
  std::vector<std::uint8_t> rawTile_;
  TiffPtr tiff_;
  TIFFRGBAImage rgba_;
  bool rgbaStarted_ = false;

  // The rows are read in bands as the file stores them: a strip, or a row
  // of tiles, so that no strip or tile is decoded twice.
  std::uint32_t bandHeight_ = 0;
  std::uint32_t bandStart_ = 0;
  std::uint32_t bandRows_ = 0;
  std::uint32_t nextRow_ = 0;
  std::vector<std::uint32_t> raster_;  // RGBA path: one pixel per word

  // Samples path: the band's own samples, then converted a row at a time.
  Samples kind_ = Samples::None;
  bool sixteen_ = false;
  bool tiled_ = false;
  std::uint32_t tileWidth_ = 0;
  std::size_t pixelBytes_ = 0;
  std::vector<std::uint8_t> samples_;
  std::vector<std::uint8_t> tile_;
  std::vector<std::uint8_t> narrow_;  // 16-bit samples reduced to 8
  std::unique_ptr<CmykToSrgb> convert_;
  std::unique_ptr<LabToSrgb> lab_;
  // Alpha premultiplied into the colours (associated alpha), which are
  // divided by it again: on the samples path, its place among a pixel's
  // samples (0: none); on the RGBA path, whether libtiff hands it over.
  std::size_t alphaSample_ = 0;
  bool rgbaPremultiplied_ = false;
};

Status TiffSource::Open(const ReadLimits& limits) {
  TIFF* t = tiff_.get();
  std::uint32_t w = 0, h = 0;
  Tiff().TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
  Tiff().TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
  const Result<StoredPixel> stored = ReadStoredPixel(t);
  if (!stored) return stored.failure();
  if (Status s = CheckSize("TIFF", w, h, limits, stored->Bits()); !s) return s;
  // Camera raw files are TIFF whose first page is a small preview of a
  // picture stored elsewhere: printing the preview would not do.
  std::uint32_t subfile = 0;
  if (Tiff().TIFFGetField(t, TIFFTAG_SUBFILETYPE, &subfile) && (subfile & FILETYPE_REDUCEDIMAGE))
    return Failed("the first page is a reduced preview (a camera's raw file?)");
  width_ = w;
  height_ = h;

  std::uint32_t iccLength = 0;
  void* iccData = nullptr;
  IccBytes icc;
  if (Tiff().TIFFGetField(t, TIFFTAG_ICCPROFILE, &iccLength, &iccData) && iccData != nullptr)
    icc.assign(static_cast<std::uint8_t*>(iccData),
               static_cast<std::uint8_t*>(iccData) + iccLength);

  float xResolution = 0, yResolution = 0;
  std::uint16_t resolutionUnit = RESUNIT_INCH;
  if (Tiff().TIFFGetField(t, TIFFTAG_XRESOLUTION, &xResolution) &&
      Tiff().TIFFGetField(t, TIFFTAG_YRESOLUTION, &yResolution)) {
    Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_RESOLUTIONUNIT, &resolutionUnit);
    info_.density = Density{xResolution, yResolution,
                            resolutionUnit == RESUNIT_INCH         ? DensityUnit::Inch
                            : resolutionUnit == RESUNIT_CENTIMETER ? DensityUnit::Centimetre
                                                                   : DensityUnit::None};
  }

  std::uint16_t photometric = 0, bits = 1, samples = 1, planar = PLANARCONFIG_CONTIG;
  std::uint16_t inkSet = INKSET_CMYK, format = SAMPLEFORMAT_UINT, compression = COMPRESSION_NONE;
  Tiff().TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &compression);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_INKSET, &inkSet);
  // The first extra sample may be alpha already multiplied into the colours.
  std::uint16_t extraCount = 0;
  std::uint16_t* extraKinds = nullptr;
  const bool associatedAlpha =
      Tiff().TIFFGetField(t, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) && extraCount > 0 &&
      extraCount < samples && extraKinds[0] == EXTRASAMPLE_ASSOCALPHA;

  const std::optional<Bands> bands = BandsOf(t, height_);
  if (!bands) return Failed("tiles without a size");
  tiled_ = bands->tiled;
  tileWidth_ = bands->tileWidth;
  bandHeight_ = bands->rows;

  // The common layouts are read as their own samples: 16 bits are then
  // reduced with rounding, and CMYK can go through its profile.
  Samples kind = Samples::None;
  // Lab's a and b are signed whichever sample format the file states.
  const bool labFormat = photometric == PHOTOMETRIC_CIELAB && format == SAMPLEFORMAT_INT;
  if (planar == PLANARCONFIG_CONTIG && (bits == 8 || bits == 16) &&
      (format == SAMPLEFORMAT_UINT || labFormat) && compression != COMPRESSION_OJPEG) {
    if (photometric == PHOTOMETRIC_MINISBLACK) kind = Samples::Grey;
    if (photometric == PHOTOMETRIC_MINISWHITE) kind = Samples::GreyInverted;
    if (photometric == PHOTOMETRIC_RGB && samples >= 3) kind = Samples::Rgb;
    if (photometric == PHOTOMETRIC_SEPARATED && inkSet == INKSET_CMYK && samples >= 4)
      kind = Samples::Cmyk;
    // libtiff's own Lab conversion takes a display's white for the white
    // point, which turns Lab's white cream; lcms2 converts it as ICC does.
    if (photometric == PHOTOMETRIC_CIELAB && samples >= 3) kind = Samples::Lab;
  }
  if (kind == Samples::Cmyk) {
    // The output carries sRGB when the CMYK profile converted it, and no
    // profile when it was converted without one. Samples beside the inks
    // (alpha, masks) are skipped.
    convert_ = CmykToSrgb::Make(icc, false, bits == 16, samples - 4u);
    if (convert_) info_.icc = SrgbProfile();
    return StartSamples(kind, bits, samples);
  }
  if (kind == Samples::Lab) {
    lab_ = LabToSrgb::Make(bits == 16, std::size_t{samples} * (bits == 16 ? 2 : 1));
    if (!lab_) return Failed("cannot convert its Lab colours");
    info_.icc = SrgbProfile();
    return StartSamples(kind, bits, samples);
  }
  if (kind != Samples::None) {
    const std::size_t colours = kind == Samples::Rgb ? 3 : 1;
    if (associatedAlpha && kind != Samples::GreyInverted && samples > colours)
      alphaSample_ = colours;
    info_.icc = ProfileForRgbPixels(icc);
    return StartSamples(kind, bits, samples);
  }

  // Extra samples (alpha) are not applied: only the colour channels count.
  // Premultiplied alpha is kept, for the colours to be divided by it.
  if (extraCount > 0) {
    std::vector<std::uint16_t> unspecified(extraCount, EXTRASAMPLE_UNSPECIFIED);
    if (associatedAlpha) unspecified[0] = EXTRASAMPLE_ASSOCALPHA;
    rgbaPremultiplied_ = associatedAlpha;
    Tiff().TIFFSetField(t, TIFFTAG_EXTRASAMPLES, extraCount, unspecified.data());
  }
  char message[1024] = "";
  // Stopping on the first error: otherwise a strip that is cut short is
  // drawn as far as it goes and the rest left black.
  if (!Tiff().TIFFRGBAImageOK(t, message) || !Tiff().TIFFRGBAImageBegin(&rgba_, t, 1, message))
    return Unsupported("TIFF", std::string("TIFF: ") + message);
  rgbaStarted_ = true;
  // libtiff 4.5's RGBA reader refuses an uncompressed tile unless its read
  // buffer is exactly a tile long, and rounds a buffer of its own up to a
  // whole kilobyte (a file mapped into memory is read in place and passes,
  // but mapping a file that shrinks while it is read would crash us): a
  // buffer of our own of one tile passes whatever the tile's size.
  if (tiled_ && compression == COMPRESSION_NONE) {
    const std::uint64_t tile = Tiff().TIFFTileSize64(t);
    if (tile == 0 || tile > static_cast<std::uint64_t>(kMaxSingleAllocation))
      return Failed("tiles of an unreadable size");
    rawTile_.resize(static_cast<std::size_t>(tile));
    if (!Tiff().TIFFReadBufferSetup(t, rawTile_.data(), static_cast<tmsize_t>(tile)))
      return Failed("cannot read its tiles");
  }
  // Rows top first, as stored: the orientation is applied afterwards.
  rgba_.req_orientation = ORIENTATION_TOPLEFT;
  rgba_.orientation = ORIENTATION_TOPLEFT;
  info_.icc = ProfileForRgbPixels(icc);
  raster_.resize(std::size_t{width_} * bandHeight_);
  return {};
}

Status TiffSource::StartSamples(Samples kind, std::uint16_t bits, std::uint16_t samples) {
  kind_ = kind;
  sixteen_ = bits == 16;
  pixelBytes_ = std::size_t{samples} * (sixteen_ ? 2 : 1);
  const std::size_t stride = std::size_t{tiled_ ? tileWidth_ : width_} * pixelBytes_;
  if (static_cast<std::size_t>(tiled_ ? Tiff().TIFFTileRowSize64(tiff_.get())
                                      : Tiff().TIFFScanlineSize64(tiff_.get())) != stride)
    return Failed("unexpected row size");
  samples_.resize(std::size_t{width_} * pixelBytes_ * bandHeight_);
  if (tiled_) tile_.resize(stride * bandHeight_);
  if (sixteen_ && !convert_) narrow_.resize(std::size_t{width_} * samples);
  return {};
}

Status TiffSource::ReadSampleBand(std::uint32_t rows) {
  TIFF* t = tiff_.get();
  const std::size_t rowBytes = std::size_t{width_} * pixelBytes_;
  if (!tiled_) {
    const tstrile_t strip = Tiff().TIFFComputeStrip(t, bandStart_, 0);
    const tmsize_t want = static_cast<tmsize_t>(rowBytes * rows);
    if (Tiff().TIFFReadEncodedStrip(t, strip, samples_.data(), want) < want)
      return Damage("a strip is cut short");
    return {};
  }
  const std::size_t tileRowBytes = std::size_t{tileWidth_} * pixelBytes_;
  for (std::uint32_t x = 0; x < width_; x += tileWidth_) {
    const ttile_t index = Tiff().TIFFComputeTile(t, x, bandStart_, 0, 0);
    if (Tiff().TIFFReadEncodedTile(t, index, tile_.data(), static_cast<tmsize_t>(tile_.size())) < 0)
      return Damage("a tile is cut short");
    const std::size_t used = std::size_t{std::min(tileWidth_, width_ - x)} * pixelBytes_;
    for (std::uint32_t r = 0; r < rows; ++r)
      std::memcpy(samples_.data() + r * rowBytes + std::size_t{x} * pixelBytes_,
                  tile_.data() + r * tileRowBytes, used);
  }
  return {};
}

// libtiff reports a strip or tile that is cut short or does not decode,
// yet on some paths hands back what it could read: whatever it reports
// while a band is read fails the picture.
Status TiffSource::ReadBand() {
  bandStart_ = nextRow_;
  bandRows_ = std::min(bandHeight_, height_ - bandStart_);
  messages_->error.clear();
  messages_->jpegWarning.clear();
  if (kind_ != Samples::None) {
    if (Status s = ReadSampleBand(bandRows_); !s) return s;
  } else {
    rgba_.row_offset = static_cast<int>(bandStart_);
    rgba_.col_offset = 0;
    if (!Tiff().TIFFRGBAImageGet(&rgba_, raster_.data(), width_, bandRows_))
      return Damage("the picture data do not decode");
  }
  if (!messages_->error.empty() || !messages_->jpegWarning.empty())
    return Damage("the picture data do not decode");
  return {};
}

// Divides colours by the alpha multiplied into them, rounding, in the
// samples' own depth; where alpha is 0 nothing of the colour is left.
template <class Sample>
void UnpremultiplyRow(Sample* p, std::uint32_t width, std::size_t step, std::size_t alpha) {
  constexpr std::uint32_t kFull = std::numeric_limits<Sample>::max();
  for (std::uint32_t x = 0; x < width; ++x, p += step) {
    const std::uint32_t a = p[alpha];
    if (a == 0 || a == kFull) continue;
    for (std::size_t c = 0; c < alpha; ++c)
      p[c] = static_cast<Sample>(std::min<std::uint32_t>(kFull, (p[c] * kFull + a / 2) / a));
  }
}

void TiffSource::Unpremultiply(std::uint8_t* row) const {
  if (alphaSample_ == 0) return;
  if (!sixteen_) return UnpremultiplyRow(row, width_, pixelBytes_, alphaSample_);
  UnpremultiplyRow(reinterpret_cast<std::uint16_t*>(row), width_, pixelBytes_ / 2, alphaSample_);
}

void TiffSource::ConvertRow(const std::uint8_t* in, std::uint8_t* out) {
  if (convert_) return convert_->Convert(in, out, width_);
  if (lab_) return lab_->Convert(in, out, width_);
  std::size_t step = pixelBytes_;
  if (sixteen_) {
    const auto* wide = reinterpret_cast<const std::uint16_t*>(in);
    for (std::size_t i = 0; i < narrow_.size(); ++i)
      narrow_[i] = static_cast<std::uint8_t>((wide[i] + 128u) / 257u);
    in = narrow_.data();
    step /= 2;
  }
  switch (kind_) {
    case Samples::Grey:
    case Samples::GreyInverted: {
      const std::uint8_t flip = kind_ == Samples::GreyInverted ? 0xFF : 0;
      for (std::uint32_t x = 0; x < width_; ++x, in += step, out += 3)
        out[0] = out[1] = out[2] = static_cast<std::uint8_t>(in[0] ^ flip);
      break;
    }
    case Samples::Rgb:
      if (step == 3) {
        std::memcpy(out, in, std::size_t{width_} * 3);
        break;
      }
      for (std::uint32_t x = 0; x < width_; ++x, in += step, out += 3) std::memcpy(out, in, 3);
      break;
    case Samples::Cmyk: CmykToRgbPlainly(in, step, out, width_, false); break;
    case Samples::Lab:
    case Samples::None: break;
  }
}

Status TiffSource::ReadRows(std::uint8_t* const* rows, std::uint32_t count) {
  if (count > height_ - nextRow_) return OpenFailure("read past the last row");
  for (std::uint32_t i = 0; i < count; ++i, ++nextRow_) {
    if (nextRow_ >= bandStart_ + bandRows_ || bandRows_ == 0) {
      if (Status s = ReadBand(); !s) return s;
    }
    const std::uint32_t r = nextRow_ - bandStart_;
    std::uint8_t* out = rows[i];
    if (kind_ != Samples::None) {
      std::uint8_t* row = samples_.data() + std::size_t{r} * width_ * pixelBytes_;
      Unpremultiply(row);
      ConvertRow(row, out);
      continue;
    }
    const std::uint32_t* in = raster_.data() + std::size_t{r} * width_;
    for (std::uint32_t x = 0; x < width_; ++x, out += 3) {
      out[0] = static_cast<std::uint8_t>(TIFFGetR(in[x]));
      out[1] = static_cast<std::uint8_t>(TIFFGetG(in[x]));
      out[2] = static_cast<std::uint8_t>(TIFFGetB(in[x]));
      const std::uint32_t a = TIFFGetA(in[x]);
      if (!rgbaPremultiplied_ || a == 0 || a == 255) continue;
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(std::min(255u, (out[c] * 255u + a / 2) / a));
    }
  }
  return {};
}

// The first page's photo information, read straight from the file: its
// EXIF and GPS directories are gathered into a block of their own.
PictureInfo ReadTiffPhotoInformation(std::FILE* f) {
  PictureInfo metadata;
  const ReadAt read = [f](std::uint64_t at, std::uint8_t* out, std::size_t size) {
    return fseeko(f, static_cast<off_t>(at), SEEK_SET) == 0 && std::fread(out, 1, size, f) == size;
  };
  ReadTiffMetadata(read, SizeProc(f), metadata);
  return metadata;
}

bool SniffTiff(std::span<const std::uint8_t> head);

Result<std::unique_ptr<RowSource>> OpenTiff(FilePtr file, const OpenOptions& options) {
  if (Status loaded = LoadTiff(); !loaded) return loaded.failure();
  auto messages = std::make_unique<Messages>();
  TIFFOpenOptions* opts = Tiff().TIFFOpenOptionsAlloc();
  if (opts == nullptr) return OutOfMemory("TIFF: out of memory");
  Tiff().TIFFOpenOptionsSetMaxSingleMemAlloc(opts, kMaxSingleAllocation);
  Tiff().TIFFOpenOptionsSetErrorHandlerExtR(opts, OnError, messages.get());
  Tiff().TIFFOpenOptionsSetWarningHandlerExtR(opts, OnWarning, messages.get());
  // "m": no memory mapping; only the first directory is ever read, so a
  // chain of directories that loops is never followed.
  TIFF* raw = Tiff().TIFFClientOpenExt("picture", "rm", file.get(), ReadProc, WriteProc, SeekProc,
                                       CloseProc, SizeProc, MapProc, UnmapProc, opts);
  Tiff().TIFFOpenOptionsFree(opts);
  if (raw == nullptr) {
    // Chosen by its name, a file without TIFF's first bytes is no TIFF.
    const std::string detail =
        "TIFF: " + (messages->error.empty() ? std::string("damaged header") : messages->error);
    std::uint8_t head[8] = {};
    const bool notTiff = fseeko(file.get(), 0, SEEK_SET) != 0 ||
                         !SniffTiff({head, std::fread(head, 1, sizeof head, file.get())});
    if (notTiff) return NotAPicture("TIFF", detail);
    Failure damaged{FailureKind::Damaged, detail};
    damaged.format = "TIFF";
    return damaged;
  }
  TiffPtr tiff(raw);
  if (!DirectoryInsideFile(raw, file.get()))
    return Damaged("TIFF", "the file ends before the values its directory points at");
  std::uint16_t orientation = ORIENTATION_TOPLEFT;
  Tiff().TIFFGetFieldDefaulted(raw, TIFFTAG_ORIENTATION, &orientation);
  PictureInfo metadata = ReadTiffPhotoInformation(file.get());
  auto source = std::make_unique<TiffSource>(std::move(file), std::move(messages), std::move(tiff));
  if (Status s = source->Open(options.limits); !s) return s.failure();
  source->KeepMetadata(std::move(metadata));
  // The tag's values mean what EXIF's do; only upright pictures stream.
  return UprightSource(std::move(source), orientation);
}

// What the source holds while it reads a band of rows, as Open and
// ReadBand allocate it: the band's samples as stored (its own buffer on the
// samples path, libtiff's on the RGBA path, planes stored apart included),
// a tile, the RGBA path's raster, and the largest compressed strip or tile
// libtiff reads whole, which no file holds more of than its length.
std::uint64_t BandBytes(TIFF* t, std::FILE* file, StoredPixel stored) {
  std::uint32_t w = 0, h = 0;
  Tiff().TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
  Tiff().TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
  const std::optional<Bands> bands = BandsOf(t, h);
  if (!bands) return 0;  // refused when opened
  const std::uint64_t bandWidth =
      bands->tiled ? (std::uint64_t{w} + bands->tileWidth - 1) / bands->tileWidth * bands->tileWidth
                   : w;
  const std::uint64_t band = bands->rows;
  const std::uint64_t samples = (bandWidth * stored.Bits() + 7) / 8 * band;

  // The same choice of path as Open makes.
  std::uint16_t photometric = 0, planar = PLANARCONFIG_CONTIG, inkSet = INKSET_CMYK;
  std::uint16_t format = SAMPLEFORMAT_UINT, compression = COMPRESSION_NONE;
  Tiff().TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &compression);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
  Tiff().TIFFGetFieldDefaulted(t, TIFFTAG_INKSET, &inkSet);
  const bool lab = photometric == PHOTOMETRIC_CIELAB && stored.samples >= 3;
  const bool samplesPath =
      planar == PLANARCONFIG_CONTIG && (stored.bits == 8 || stored.bits == 16) &&
      (format == SAMPLEFORMAT_UINT || (lab && format == SAMPLEFORMAT_INT)) &&
      compression != COMPRESSION_OJPEG &&
      (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE ||
       (photometric == PHOTOMETRIC_RGB && stored.samples >= 3) ||
       (photometric == PHOTOMETRIC_SEPARATED && inkSet == INKSET_CMYK && stored.samples >= 4) ||
       lab);
  // libtiff reads planes stored apart into three or four planes' room.
  const std::uint64_t plane = (bandWidth * stored.bits + 7) / 8 * band;
  const std::uint64_t libtiffBuffer =
      planar == PLANARCONFIG_SEPARATE ? std::max(samples, plane * 4) : samples;
  // Lab is converted from a row of three doubles a pixel.
  std::uint64_t held = samplesPath ? samples * (Tiff().TIFFIsTiled(t) ? 2 : 1) +
                                         std::uint64_t{w} * (lab ? 24 : stored.samples)
                                   : libtiffBuffer + std::uint64_t{w} * band * 4;
  // Uncompressed tiles on the RGBA path are read into a tile of our own.
  if (compression == COMPRESSION_NONE && !samplesPath && Tiff().TIFFIsTiled(t))
    held += Tiff().TIFFTileSize64(t);
  if (compression != COMPRESSION_NONE) {
    std::uint64_t largest = 0;
    const std::uint32_t count =
        Tiff().TIFFIsTiled(t) ? Tiff().TIFFNumberOfTiles(t) : Tiff().TIFFNumberOfStrips(t);
    for (std::uint32_t i = 0; i < count; ++i)
      largest = std::max<std::uint64_t>(largest, Tiff().TIFFGetStrileByteCount(t, i));
    held += std::min<std::uint64_t>(largest, SizeProc(file));
  }
  return held;
}

Result<PictureHeader> MeasureTiff(std::FILE* file) {
  if (Status loaded = LoadTiff(); !loaded) return loaded.failure();
  Messages messages;
  TIFFOpenOptions* opts = Tiff().TIFFOpenOptionsAlloc();
  if (opts == nullptr) return OutOfMemory("TIFF: out of memory");
  Tiff().TIFFOpenOptionsSetMaxSingleMemAlloc(opts, kMaxSingleAllocation);
  Tiff().TIFFOpenOptionsSetErrorHandlerExtR(opts, OnError, &messages);
  Tiff().TIFFOpenOptionsSetWarningHandlerExtR(opts, OnWarning, &messages);
  TIFF* raw = Tiff().TIFFClientOpenExt("picture", "rm", file, ReadProc, WriteProc, SeekProc,
                                       CloseProc, SizeProc, MapProc, UnmapProc, opts);
  Tiff().TIFFOpenOptionsFree(opts);
  if (raw == nullptr) return Damaged("TIFF", "damaged header");
  TiffPtr tiff(raw);
  std::uint32_t width = 0, height = 0;
  Tiff().TIFFGetField(raw, TIFFTAG_IMAGEWIDTH, &width);
  Tiff().TIFFGetField(raw, TIFFTAG_IMAGELENGTH, &height);
  const Result<StoredPixel> stored = ReadStoredPixel(raw);
  if (!stored) return stored.failure();
  if (width == 0 || height == 0) return PictureHeader{width, height};
  // A turned page is held whole, beside its turned copy at the end.
  std::uint16_t orientation = ORIENTATION_TOPLEFT;
  Tiff().TIFFGetFieldDefaulted(raw, TIFFTAG_ORIENTATION, &orientation);
  const std::uint64_t turned =
      orientation >= 2 && orientation <= 8 ? std::uint64_t{width} * height * 3 : 0;
  return PictureHeader{width, height, stored->Bits(), BandBytes(raw, file, *stored) + turned};
}

bool SniffTiff(std::span<const std::uint8_t> head) {
  if (head.size() < 4) return false;
  const bool little =
      head[0] == 'I' && head[1] == 'I' && head[3] == 0 && (head[2] == 42 || head[2] == 43);
  const bool big =
      head[0] == 'M' && head[1] == 'M' && head[2] == 0 && (head[3] == 42 || head[3] == 43);
  return little || big;
}

constexpr std::string_view kTiffEndings[] = {".tif", ".tiff"};

}  // namespace

// Streams by strip or tile when upright (the 3 bytes a pixel are the copy
// held for the edge colour); the band being read, and a turned page's
// second copy, come on top.
extern const PictureReader kTiffReader{"TIFF", kTiffEndings, SniffTiff, OpenTiff, MeasureTiff, 3};

}  // namespace velmora
