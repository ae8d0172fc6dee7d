// SPDX-License-Identifier: GPL-3.0-or-later
// What the output must be is built in one place from the settings the
// window and the command line share, and the writer applies its coding.
#include "engine/output_spec.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <string>

#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// One set of window settings and the spec they must yield; longSide is the print's long side in
// inches, 6 for the X6 case and 10 for the X10 one.
struct SpecCase {
  const char* name;
  PrintSize size;
  Color border;
  bool automatic;
  double threshold;
  BorderKind kind;
  double longSide;
};

class OutputSpecFromSettings : public testing::TestWithParam<SpecCase> {};

TEST_P(OutputSpecFromSettings, TakesRatioPrintSideAndBorder) {
  const SpecCase& c = GetParam();
  FitSettings settings = test::PrintSettings(c.size, c.border);
  settings.autoBorderColor = c.automatic;
  settings.autoBorderColorThresholdPercent = c.threshold;
  const OutputSpec spec = OutputSpecFor(settings);
  EXPECT_EQ(spec.imageRatio, InfoFor(c.size).ratio);
  EXPECT_EQ(spec.printLongSide, c.longSide);
  EXPECT_EQ(spec.border.kind, c.kind);
  // Even an automatic border keeps the settings' colour in the spec, as the second case checks
  // with black.
  EXPECT_EQ(spec.border.color, c.border);
  EXPECT_EQ(spec.border.thresholdPercent, c.threshold);
  // Prints get the best the format gives, whatever else was chosen.
  EXPECT_EQ(spec.jpeg.quality, 100);
  EXPECT_EQ(spec.jpeg.chroma, ChromaSampling::Full);
}

INSTANTIATE_TEST_SUITE_P(Settings, OutputSpecFromSettings,
                         testing::Values(SpecCase{"FixedWhiteSixByFour", PrintSize::X6, 0xFFFFFF,
                                                  false, 40, BorderKind::Fixed, 6},
                                         SpecCase{"AutomaticFallingBackToBlack", PrintSize::X10,
                                                  0x000000, true, 75, BorderKind::Automatic, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The coding of a written JPEG: its first luminance quantisation step (1
// at quality 100, 8 at 75) and whether colour keeps full resolution.
struct Coding {
  // A step of 0 matches no expected step, so a file that cannot be opened still fails the test
  // rather than passing quietly.
  int firstStep = 0;
  bool fullChroma = false;
};

// Reads only the header with libjpeg: the quantisation tables and sampling factors are known once
// it is parsed, so no pixels are decoded.
Coding ReadCoding(const std::filesystem::path& path) {
  Coding coding;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return coding;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Table 0 is the one the luminance component uses, and quantval[0] is its DC step.
  if (info.quant_tbl_ptrs[0] != nullptr) coding.firstStep = info.quant_tbl_ptrs[0]->quantval[0];
  // Component 0 is luma; halved colour gives it a sampling factor of 2, so 1 by 1 on both axes
  // means the colour kept full resolution.
  coding.fullChroma = info.comp_info[0].h_samp_factor == 1 && info.comp_info[0].v_samp_factor == 1;
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return coding;
}

struct EncodingCase {
  const char* name;
  JpegEncoding encoding;
  int firstStep;
  bool fullChroma;
};

class JpegEncodingApplied : public testing::TestWithParam<EncodingCase> {};

TEST_P(JpegEncodingApplied, WriterCodesAsAsked) {
  const EncodingCase& c = GetParam();
  TempDir dir;
  JpegOptions options;
  options.encoding = c.encoding;
  // A small noise picture is enough, since only the header written for it is inspected.
  ASSERT_TRUE(WriteJpeg(test::NoisePicture(32, 16), dir / "out.jpg", options).ok());
  const Coding coding = ReadCoding(dir / "out.jpg");
  EXPECT_EQ(coding.firstStep, c.firstStep);
  EXPECT_EQ(coding.fullChroma, c.fullChroma);
}

// A default-constructed encoding must already code at print quality with full colour, matching
// what OutputSpecFor gives prints.
INSTANTIATE_TEST_SUITE_P(
    Encodings, JpegEncodingApplied,
    testing::Values(EncodingCase{"PrintQualityByDefault", {}, 1, true},
                    EncodingCase{"QualityAndHalvedColour", {75, ChromaSampling::Half}, 8, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
