// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fixtures.h"

#include <sys/wait.h>
#include <unistd.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <spng.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

namespace velmora::test {

// Names each directory from the process id and a process-wide counter, so parallel test processes,
// and several directories in one process, do not collide. Anything left under the name from an
// earlier run is removed first.
TempDir::TempDir() {
  // Atomic, so directories made on different threads still get distinct numbers.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("velmora-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// SelectSize fills in the size first; the border colour and the 100 percent threshold are then set
// over what it leaves.
FitSettings PrintSettings(PrintSize size, Color border) {
  FitSettings s;
  SelectSize(s, size);
  s.borderColor = border;
  s.autoBorderColorThresholdPercent = 100;
  return s;
}

std::filesystem::path TestData(const std::string& relative) {
  // Joins relative onto the directory that VELMORA_TESTDATA names.
  return std::filesystem::path(VELMORA_TESTDATA) / relative;
}

Picture SolidPicture(std::uint32_t w, std::uint32_t h, Color color) {
  Picture p(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) p.SetPixel(x, y, color);
  return p;
}

// Counts up from seed, multiplies each count with 32-bit wraparound, and keeps the low 24 bits as
// the colour. The same size and seed always give the same picture.
Picture NoisePicture(std::uint32_t w, std::uint32_t h, std::uint32_t seed) {
  Picture p(w, h);
  std::uint32_t value = seed;
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) p.SetPixel(x, y, (value++ * 2654435761u) & 0xFFFFFF);
  return p;
}

// Takes the largest of the three channel differences, not their sum: colours differing by 5, 0 and
// 32 give 32.
int ColorDistance(Color a, Color b) {
  return std::max({std::abs(static_cast<int>(Red(a)) - static_cast<int>(Red(b))),
                   std::abs(static_cast<int>(Green(a)) - static_cast<int>(Green(b))),
                   std::abs(static_cast<int>(Blue(a)) - static_cast<int>(Blue(b)))});
}

// Compares raw bytes, three per pixel, and throws when sizes differ. The result is the worst
// single channel difference, 0 for identical pictures.
int MaxChannelDifference(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) throw std::invalid_argument("sizes differ");
  int worst = 0;
  const std::size_t n = std::size_t{a.width} * a.height * 3;
  for (std::size_t i = 0; i < n; ++i)
    worst = std::max(worst, std::abs(int{a.pixels.data()[i]} - int{b.pixels.data()[i]}));
  return worst;
}

double MeanChannelDifference(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) throw std::invalid_argument("sizes differ");
  const std::size_t n = std::size_t{a.width} * a.height * 3;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i)
    sum += std::abs(int{a.pixels.data()[i]} - int{b.pixels.data()[i]});
  // An empty picture gives 0 rather than dividing by zero.
  return n == 0 ? 0 : sum / static_cast<double>(n);
}

// Forks a child that exits at once and reaps it, so the returned id belongs to no live child of
// this process.
pid_t DeadProcess() {
  const pid_t child = fork();
  // _exit skips the child's copy of the atexit handlers and stdio buffers, which would otherwise
  // run or flush a second time.
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty vector, not an error.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // Truncates any existing file at that path.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void WritePng(const Picture& picture, const std::filesystem::path& path, bool withAlpha,
              std::uint8_t alpha) {
  // The pointer frees the context on every return, including an early one from a failed assertion.
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  spng_set_png_file(ctx.get(), file);
  spng_ihdr ihdr{};
  ihdr.width = picture.width;
  ihdr.height = picture.height;
  ihdr.bit_depth = 8;
  // Samples are 8-bit; with alpha, each pixel gets the same alpha byte after its three colour
  // bytes.
  ihdr.color_type = withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx.get(), &ihdr);
  std::vector<std::uint8_t> data;
  const std::size_t n = std::size_t{picture.width} * picture.height;
  for (std::size_t i = 0; i < n; ++i) {
    data.insert(data.end(), picture.pixels.data() + i * 3, picture.pixels.data() + i * 3 + 3);
    if (withAlpha) data.push_back(alpha);
  }
  const int r =
      spng_encode_image(ctx.get(), data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  // The encoder is freed before its file is closed, and the result is checked only after both, so
  // a failed encode leaves nothing open.
  ctx.reset();
  std::fclose(file);
  ASSERT_EQ(r, 0) << spng_strerror(r);
}

void WriteGif(const std::vector<Picture>& frames, const std::filesystem::path& path) {
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  ASSERT_NE(gif, nullptr);
  EGifSetGifVersion(gif, true);
  const Picture& first = frames.front();
  // Sets one logical screen the size of the first frame, with 8 bits of colour resolution,
  // background 0 and no global colour map; each frame brings its own.
  ASSERT_NE(EGifPutScreenDesc(gif, static_cast<int>(first.width), static_cast<int>(first.height), 8,
                              0, nullptr),
            GIF_ERROR);
  for (const Picture& frame : frames) {
    std::map<Color, int> palette;
    std::vector<GifPixelType> indexes;
    for (std::uint32_t y = 0; y < frame.height; ++y)
      for (std::uint32_t x = 0; x < frame.width; ++x) {
        // Indexes go to colours in the order first seen: the argument is the map's size before
        // insertion, so the first colour gets 0 and a repeated colour keeps its index.
        auto [it, added] = palette.try_emplace(frame.Pixel(x, y), static_cast<int>(palette.size()));
        indexes.push_back(static_cast<GifPixelType>(it->second));
      }
    // Indexes must fit the 256-entry map built below.
    ASSERT_LE(palette.size(), 256u);
    // Entries past the colours used are left as GifMakeMapObject made them.
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (const auto& [color, index] : palette)
      map->Colors[index] = {static_cast<GifByteType>(Red(color)),
                            static_cast<GifByteType>(Green(color)),
                            static_cast<GifByteType>(Blue(color))};
    ASSERT_NE(EGifPutImageDesc(gif, 0, 0, static_cast<int>(frame.width),
                               static_cast<int>(frame.height), false, map),
              GIF_ERROR);
    GifFreeMapObject(map);
    for (std::uint32_t y = 0; y < frame.height; ++y)
      ASSERT_NE(EGifPutLine(gif, indexes.data() + std::size_t{y} * frame.width,
                            static_cast<int>(frame.width)),
                GIF_ERROR);
  }
  ASSERT_NE(EGifCloseFile(gif, &error), GIF_ERROR);
}

void WriteJpegWith(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                   int components, const std::function<const std::uint8_t*(std::uint32_t)>& row,
                   const std::function<void(jpeg_compress_struct&)>& setUp,
                   const std::function<void(jpeg_compress_struct&)>& afterStart) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width;
  info.image_height = height;
  info.input_components = components;
  // One component means grey, four mean CMYK, and any other count RGB. The colour space is set
  // before jpeg_set_defaults, which picks its defaults from it.
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  // setUp runs after the defaults so its settings override them, and before jpeg_start_compress,
  // which reads them.
  setUp(info);
  jpeg_start_compress(&info, TRUE);
  // afterStart is optional and runs only once compression has started.
  if (afterStart) afterStart(info);
  while (info.next_scanline < height) {
    // libjpeg takes non-const sample rows; each row is fetched by the line number libjpeg asks for
    // next.
    auto* samples = const_cast<JSAMPLE*>(row(info.next_scanline));
    jpeg_write_scanlines(&info, &samples, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

namespace {

// Encodes an RGB picture with libjpeg's own progressive modes: its simple
// progression, or the scan script given.
void WriteProgressive(const Picture& picture, const std::filesystem::path& path, int quality,
                      const std::vector<jpeg_scan_info>* script) {
  WriteJpegWith(
      path, picture.width, picture.height, 3, [&](std::uint32_t y) { return picture.Row(y); },
      [&](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, quality, TRUE);
        if (script != nullptr) {
          // The script vector belongs to the caller and must live until compression ends.
          info.scan_info = script->data();
          info.num_scans = static_cast<int>(script->size());
        } else {
          jpeg_simple_progression(&info);
        }
      });
}

}  // namespace

void WriteProgressiveJpeg(const Picture& picture, const std::filesystem::path& path) {
  WriteProgressive(picture, path, 95, nullptr);
}

int WriteManyScanJpeg(const std::filesystem::path& path, int minScans) {
  // Spectral selection one coefficient at a time and successive
  // approximation down to the last bit make a valid progression with many
  // scans: one DC scan, then per component and coefficient a first scan
  // and a refinement for each bit.
  std::vector<jpeg_scan_info> script;
  // Starts with one DC scan of all three components; each AC scan then holds a single component.
  script.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
  // bits is the ceiling of (minScans - 1) / 189, at least 1, which gives 1 + 189 * bits scans. For
  // example, minScans 500 gives bits 3 and 568 scans.
  const int bits = std::max(1, (minScans - 1 + 3 * 63 - 1) / (3 * 63));
  for (int c = 0; c < 3; ++c)
    for (int k = 1; k <= 63; ++k) {
      // The first scan of coefficient k leaves out the lowest bits - 1 bits; each refinement after
      // it adds one bit, down to bit 0.
      script.push_back({1, {c, 0, 0, 0}, k, k, 0, bits - 1});
      for (int al = bits - 2; al >= 0; --al) script.push_back({1, {c, 0, 0, 0}, k, k, al + 1, al});
    }
  WriteProgressive(SolidPicture(16, 16, 0x808080), path, 90, &script);
  // Returns the actual scan count, which may exceed minScans.
  return static_cast<int>(script.size());
}

JpegHeader ReadJpegHeader(const std::filesystem::path& path) {
  JpegHeader header;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    // A missing file fails the test and returns a default header.
    ADD_FAILURE() << "cannot open " << path;
    return header;
  }
  jpeg_stdio_src(&info, file);
  // Keeps APP2 markers so jpeg_read_icc_profile can assemble the profile; this must be requested
  // before the header is read.
  jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  header.width = info.image_width;
  header.height = info.image_height;
  header.components = info.num_components;
  // Stays true only when every component is sampled 1 by 1.
  header.allFullResolution = true;
  for (int i = 0; i < info.num_components; ++i)
    header.allFullResolution = header.allFullResolution && info.comp_info[i].h_samp_factor == 1 &&
                               info.comp_info[i].v_samp_factor == 1;
  header.progressive = info.progressive_mode;
  header.densityUnit = info.density_unit;
  header.xDensity = info.X_density;
  header.yDensity = info.Y_density;
  JOCTET* icc = nullptr;
  unsigned length = 0;
  // The profile buffer passes to the caller and is freed here once copied.
  if (jpeg_read_icc_profile(&info, &icc, &length)) {
    header.icc.assign(icc, icc + length);
    std::free(icc);
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return header;
}

}  // namespace velmora::test
