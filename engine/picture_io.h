#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture.h"
#include "engine/result.h"

namespace velmora {

enum class ReaderKind { None, Gif, Jpeg, Png };

// The reader is chosen by the lower-cased end of the name alone:
// ".gif", then ".jpg" (or, failing that, ".jpeg"), then ".png".
ReaderKind ChooseReader(std::string_view fileName);

// The name without its last point and what follows; a name without a point
// stays whole.
std::string BaseName(std::string_view fileName);

// How a decoder hands over its rows. JPEG sources may keep their own
// luma/chroma samples so that they reach the encoder without two colour
// conversions on the way.
enum class PixelLayout { Rgb, YCbCr };
enum class LayoutChoice { RgbOnly, Native };

// How many rows pass at a time between a decoder and the encoder: enough to
// keep the codecs' per-call overhead small, few enough to stay in cache.
inline constexpr std::uint32_t kRowsPerBatch = 16;

struct ReadLimits {
  std::uint64_t maxPixels = 100'000'000;
  std::uint32_t maxSide = 65'500;
  int maxScans = 500;
};

// A decoder that has read the picture's header: its upright size is known
// and its rows can be read once, top to bottom.
class RowSource {
 public:
  virtual ~RowSource() = default;
  std::uint32_t Width() const { return width_; }
  std::uint32_t Height() const { return height_; }
  PixelLayout Layout() const { return layout_; }
  // An ICC profile embedded in the file, empty when there is none.
  const std::vector<std::uint8_t>& IccProfile() const { return icc_; }
  // Reads the next `count` rows, each into Width() * 3 bytes at rows[i].
  // A damaged file fails here rather than giving a partial picture.
  virtual Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) = 0;
  // The whole picture, when the source holds it in memory and has handed
  // out no rows yet, so that it can be taken over without a copy.
  virtual Picture* HeldPicture() { return nullptr; }

 protected:
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  PixelLayout layout_ = PixelLayout::Rgb;
  std::vector<std::uint8_t> icc_;
};

struct FileClose {
  void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileClose>;

// Opens a regular file for reading without ever blocking on a pipe or a
// device; anything but a regular file fails.
Result<FilePtr> OpenRegularFile(const std::filesystem::path& path);

// Opens a picture with the reader its name chooses and reads its header.
Result<std::unique_ptr<RowSource>> OpenPicture(const std::filesystem::path& path,
                                               LayoutChoice layout = LayoutChoice::RgbOnly,
                                               const ReadLimits& limits = {});

// Reads every remaining row of an RGB source into a picture.
Result<Picture> ReadPicture(RowSource& source);

// Reads a whole picture file, upright and in RGB.
Result<Picture> TryToOpenPictureFile(const std::filesystem::path& path);

// Rows from a picture already in memory.
class PictureRowSource final : public RowSource {
 public:
  explicit PictureRowSource(Picture picture, std::vector<std::uint8_t> icc = {});
  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override;
  Picture* HeldPicture() override { return nextRow_ == 0 ? &picture_ : nullptr; }

 private:
  Picture picture_;
  std::uint32_t nextRow_ = 0;
};

struct JpegOptions {
  int dotsPerInch = 0;  // 0 leaves the density unset
  std::vector<std::uint8_t> iccProfile;
};

// Writes a picture as a baseline JPEG at quality 100 without chroma
// subsampling. The file appears whole or not at all.
Status WriteJpeg(const Picture& picture, const std::filesystem::path& path,
                 const JpegOptions& options = {});

}  // namespace velmora
