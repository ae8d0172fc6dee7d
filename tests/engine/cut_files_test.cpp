// SPDX-License-Identifier: GPL-3.0-or-later
// A picture file that ends early, or whose data do not decode, is refused
// as damaged: never padded and written as if it were whole, part grey or
// blurred.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/fitting_pipeline.h"
#include "engine/output_spec.h"
#include "engine/picture_reader.h"
#include "tests/support/cut_fixtures.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::Bytes;
using test::TempDir;
using test::WholeFile;

std::string Name(const testing::TestParamInfo<WholeFile>& info) { return info.param.name; }

ItemResult Fit(const std::filesystem::path& input, const std::filesystem::path& output) {
  return ProcessItem(OutputSpecFor(test::PrintSettings(PrintSize::X6)), input, output);
}

class CutPicture : public testing::TestWithParam<WholeFile> {};

TEST_P(CutPicture, IsRefusedAsDamagedAndNothingIsWritten) {
  const WholeFile& c = GetParam();
  TempDir dir;
  c.make(dir / c.fileName);
  ASSERT_EQ(Fit(dir / c.fileName, dir / "whole.jpg").outcome, ItemOutcome::Written);

  Bytes bytes = test::ReadBytes(dir / c.fileName);
  const std::size_t keep = c.cutInsideData(bytes);
  ASSERT_GT(keep, 0u);
  ASSERT_LT(keep, bytes.size() - c.trailer);
  bytes.resize(keep);
  const auto cut = dir / (std::string("cut-") + c.fileName);
  test::WriteBytes(cut, bytes);

  const ItemResult r = Fit(cut, dir / "cut.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Failed);
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->kind, FailureKind::Damaged);
  EXPECT_THAT(r.failure->detail, testing::HasSubstr("damaged"));
  EXPECT_FALSE(std::filesystem::exists(dir / "cut.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, CutPicture, testing::ValuesIn(test::WholeFiles()), Name);

// Cuts all over each file, and every byte just before its end: none may be
// written as a picture.
class CutAnywhere : public testing::TestWithParam<WholeFile> {};

TEST_P(CutAnywhere, NoCutIsWritten) {
  const WholeFile& c = GetParam();
  TempDir dir;
  c.make(dir / c.fileName);
  const Bytes whole = test::ReadBytes(dir / c.fileName);
  const std::size_t data = whole.size() - c.trailer;
  std::vector<std::size_t> keeps;
  for (std::size_t keep = 1; keep < data; keep += std::max<std::size_t>(1, data / 40))
    keeps.push_back(keep);
  for (std::size_t keep = data > 8 ? data - 8 : 1; keep < data; ++keep) keeps.push_back(keep);

  std::string written;
  for (const std::size_t keep : keeps) {
    const auto cut = dir / (std::to_string(keep) + "-" + c.fileName);
    test::WriteBytes(cut, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep)));
    const auto out = dir / (std::to_string(keep) + ".jpg");
    if (Fit(cut, out).outcome == ItemOutcome::Written || std::filesystem::exists(out))
      written += " " + std::to_string(keep);
  }
  EXPECT_EQ(written, "") << "cut to these lengths (of " << whole.size() << ") and written";
}

INSTANTIATE_TEST_SUITE_P(Layouts, CutAnywhere, testing::ValuesIn(test::WholeFiles()), Name);

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A JPEG that lacks only its end marker has lost nothing once all its scans
// are whole: it reads as the whole file does. An arithmetic-coded scan
// cannot show that it is whole (its decoder reads zeros past the end of
// its data, whether or not the file was cut there), so such a file must
// keep its end marker.
struct EndlessJpeg {
  const char* name;
  test::JpegScans scans;
  bool readable;
};

class JpegWithoutEndMarker : public testing::TestWithParam<EndlessJpeg> {};

TEST_P(JpegWithoutEndMarker, ReadsAsTheWholeFileWhenItsScansShowTheyAreWhole) {
  const EndlessJpeg& c = GetParam();
  TempDir dir;
  test::WriteJpegScans(test::NoisePicture(64, 40), dir / "whole.jpg", c.scans);
  Bytes bytes = test::ReadBytes(dir / "whole.jpg");
  ASSERT_EQ(bytes[bytes.size() - 2], 0xFF);
  ASSERT_EQ(bytes[bytes.size() - 1], 0xD9);
  bytes.resize(bytes.size() - 2);
  test::WriteBytes(dir / "cut.jpg", bytes);
  const Result<Picture> whole = TryToOpenPictureFile(dir / "whole.jpg");
  const Result<Picture> cut = TryToOpenPictureFile(dir / "cut.jpg");
  ASSERT_TRUE(whole.ok());
  if (!c.readable) {
    ASSERT_FALSE(cut.ok());
    EXPECT_THAT(cut.failure().detail, testing::HasSubstr("damaged"));
    return;
  }
  ASSERT_TRUE(cut.ok()) << cut.failure().detail;
  EXPECT_EQ(test::MaxChannelDifference(cut.value(), whole.value()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, JpegWithoutEndMarker,
    testing::Values(EndlessJpeg{"Baseline", test::JpegScans::Baseline, true},
                    EndlessJpeg{"Progressive", test::JpegScans::Progressive, true},
                    EndlessJpeg{"OneScanPerComponent", test::JpegScans::OnePerComponent, true},
                    EndlessJpeg{"Arithmetic", test::JpegScans::ArithmeticRestart, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
