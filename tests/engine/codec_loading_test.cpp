// SPDX-License-Identifier: GPL-3.0-or-later
// The HEIF, WebP and TIFF decoders are loaded only when such a picture is
// opened. This program links none of them, so what /proc/self/maps shows
// is what the engine loaded; and it can refuse to load one, as a machine
// without it would.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/picture_reader.h"

namespace {

// The libraries whose loading fails, by the start of their name.
std::vector<std::string> refused;

}  // namespace

extern "C" void* __real_dlopen(const char* name, int flags);
extern "C" void* __wrap_dlopen(const char* name, int flags) {
  for (const std::string& stem : refused)
    if (name != nullptr && std::strncmp(name, stem.c_str(), stem.size()) == 0) return nullptr;
  return __real_dlopen(name, flags);
}

namespace velmora {
namespace {

const std::string kFormats = VELMORA_FORMATS_TESTDATA;

// Whether a library whose file name starts with `stem` is mapped.
bool Loaded(const std::string& stem) {
  std::ifstream maps("/proc/self/maps");
  const std::string all{std::istreambuf_iterator<char>(maps), {}};
  return all.find("/" + stem) != std::string::npos;
}

// Opens the picture and reads its first row.
Status ReadFirstRow(const std::string& path) {
  Result<std::unique_ptr<RowSource>> source = OpenPicture(path);
  if (!source) return source.failure();
  std::vector<std::uint8_t> row(std::size_t{(*source)->Width()} * 4);
  std::uint8_t* rows[] = {row.data()};
  return (*source)->ReadRows(rows, 1);
}

TEST(CodecLoading, EachDecoderComesOnlyWithItsFirstPicture) {
  const char* kDecoders[] = {"libheif.so", "libde265",   "libx265",      "libaom",
                             "libdav1d",   "libwebp.so", "libwebpdemux", "libtiff.so"};
  for (const char* decoder : kDecoders) EXPECT_FALSE(Loaded(decoder)) << decoder << " at start";

  ASSERT_TRUE(ReadFirstRow(VELMORA_TESTDATA "/exif-orientation/Landscape_1.jpg"));
  for (const char* decoder : kDecoders) EXPECT_FALSE(Loaded(decoder)) << decoder << " for a JPEG";

  ASSERT_TRUE(ReadFirstRow(kFormats + "/webp/test.webp"));
  EXPECT_TRUE(Loaded("libwebp.so"));
  EXPECT_TRUE(Loaded("libwebpdemux"));
  EXPECT_FALSE(Loaded("libheif.so"));

  ASSERT_TRUE(ReadFirstRow(kFormats + "/heif/example.heic"));
  EXPECT_TRUE(Loaded("libheif.so"));
  EXPECT_TRUE(Loaded("libde265"));
  EXPECT_FALSE(Loaded("libtiff.so"));
}

TEST(CodecLoading, AMissingDecoderFailsItsPicturesAndNoOthers) {
  refused = {"libtiff.so"};
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Status status = ReadFirstRow(kFormats + "/tiff/lzw-single-strip.tiff");
    ASSERT_FALSE(status);
    EXPECT_EQ(status.failure().kind, FailureKind::Open);
    EXPECT_NE(status.failure().reason.find("the decoder for TIFF pictures cannot be loaded"),
              std::string::npos)
        << status.failure().reason;
    EXPECT_NE(status.failure().reason.find("libtiff.so"), std::string::npos);
  }
  // Measuring it for a folder job's memory fails as opening does, before
  // anything is allocated.
  EXPECT_EQ(EstimateMemory(kFormats + "/tiff/lzw-single-strip.tiff"),
            EstimateMemory("/nonexistent/picture.tiff"));
  EXPECT_TRUE(ReadFirstRow(VELMORA_TESTDATA "/exif-orientation/Landscape_0.jpg"));
  EXPECT_FALSE(Loaded("libtiff.so"));
  refused.clear();
}

}  // namespace
}  // namespace velmora
