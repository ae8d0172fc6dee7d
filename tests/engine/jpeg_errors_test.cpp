// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/jpeg_writer.h"
#include "engine/picture_reader.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// libjpeg reports an error by jumping out of the call that met it. With a
// memory cap that runs out at each allocation in turn, the error strikes
// every call from the first one on, and each must come back as a failure,
// not a crash, and leave no file.

TEST(JpegErrors, DecoderOutOfMemoryAnywhereFailsCleanly) {
  TempDir dir;
  JpegOptions withProfile;
  withProfile.iccProfile.assign(3000, 0x5A);  // read back into a buffer of its own
  ASSERT_TRUE(WriteJpeg(test::NoisePicture(64, 48), dir / "in.jpg", withProfile).ok());
  std::size_t failures = 0;
  for (std::size_t cap = 0; cap < 400'000; cap = cap < 64 ? cap + 8 : cap * 5 / 4) {
    OpenOptions options;
    options.limits.maxDecoderMemory = cap;
    Result<std::unique_ptr<RowSource>> source = OpenPicture(dir / "in.jpg", options);
    if (!source) {
      ++failures;
      EXPECT_NE(source.failure().detail.find("memory"), std::string::npos)
          << cap << ": " << source.failure().detail;
      continue;
    }
    EXPECT_TRUE(ReadPicture(**source).ok()) << cap;
  }
  EXPECT_GT(failures, 5u);  // the cap really struck, at several places
  OpenOptions roomy;
  EXPECT_TRUE(OpenPicture(dir / "in.jpg", roomy).ok());
}

TEST(JpegErrors, EncoderOutOfMemoryAnywhereFailsCleanly) {
  TempDir dir;
  const Picture picture = test::NoisePicture(64, 48);
  std::size_t failures = 0;
  for (std::size_t cap = 1; cap < 400'000; cap = cap < 64 ? cap + 8 : cap * 5 / 4) {
    JpegOptions options;
    options.maxEncoderMemory = cap;
    const Status s = WriteJpeg(picture, dir / "out.jpg", options);
    if (s) continue;
    ++failures;
    EXPECT_EQ(s.failure().kind, FailureKind::Write);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.jpg")) << cap;
  }
  EXPECT_GT(failures, 5u);
}

}  // namespace
}  // namespace velmora
