// SPDX-License-Identifier: GPL-3.0-or-later
// Colours kept as shot: each case reads a picture, then converts a patch
// of its output through the output's profile with lcms2 and compares that
// with the source colour converted through the source's own profile.
#include "engine/colour.h"

#include <gtest/gtest.h>
#include <lcms2.h>
#include <tiffio.h>

#include <cmath>
#include <memory>

#include "engine/exif_orientation.h"
#include "tests/support/fixtures.h"
#include "tests/support/format_fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// The written CMYK pictures and the expected colours both use this one profile, so any difference
// measures only what the reader did with it.
const char* const kCmykProfile = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

// cmsHPROFILE is a void pointer, so a unique_ptr<void> with this deleter closes each lcms2 profile
// when it goes out of scope.
struct ProfileClose {
  void operator()(void* p) const { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileClose>;

Profile Open(const std::vector<std::uint8_t>& icc) {
  return Profile(cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size())));
}

// The first call, with a null buffer, only reports the size; the second fills a vector of exactly
// that size.
std::vector<std::uint8_t> Save(cmsHPROFILE p) {
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(p, nullptr, &size);
  std::vector<std::uint8_t> bytes(size);
  cmsSaveProfileToMem(p, bytes.data(), &size);
  return bytes;
}

// The colour of one pixel, in the pixel format given, through a profile.
cmsCIELab LabOf(cmsHPROFILE profile, cmsUInt32Number format, const void* pixel,
                cmsUInt32Number intent = INTENT_RELATIVE_COLORIMETRIC, cmsUInt32Number flags = 0) {
  // Every colour is compared in this Lab space with cmsDeltaE, whichever profile it came through.
  Profile lab(cmsCreateLab4Profile(nullptr));
  cmsHTRANSFORM t = cmsCreateTransform(profile, format, lab.get(), TYPE_Lab_DBL, intent, flags);
  cmsCIELab out{};
  // A transform that cannot be built is recorded as a test failure and the zeroed Lab is returned
  // instead of crashing on a null handle.
  EXPECT_NE(t, nullptr);
  if (t != nullptr) {
    cmsDoTransform(t, pixel, &out, 1);
    cmsDeleteTransform(t);
  }
  return out;
}

// The colour an output pixel stands for under the profile the reader attached to it.
cmsCIELab LabOfRgb(const std::vector<std::uint8_t>& icc, Color c) {
  const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(Red(c)),
                               static_cast<std::uint8_t>(Green(c)),
                               static_cast<std::uint8_t>(Blue(c))};
  // Callers also pass an empty vector on purpose, to read a pixel the way an untagged file would
  // be shown and prove that the attached profile matters.
  if (icc.empty()) {  // untagged: sRGB
    Profile srgb(cmsCreate_sRGBProfile());
    return LabOf(srgb.get(), TYPE_RGB_8, rgb);
  }
  Profile p = Open(icc);
  return LabOf(p.get(), TYPE_RGB_8, rgb);
}

// A grey profile with a 1.8 gamma: mid greys look clearly lighter under it
// than under sRGB, so a lost or wrong profile shows.
std::vector<std::uint8_t> Gamma18Grey() {
  // The gray profile keeps its own copy of the curve, so it can be freed before the profile is
  // saved.
  cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
  Profile p(cmsCreateGrayProfile(cmsD50_xyY(), curve));
  cmsFreeToneCurve(curve);
  return Save(p.get());
}

// Reports the file and the failure's detail where opening fails, rather than leaving only later
// checks to fail.
Result<std::unique_ptr<RowSource>> OpenSource(const std::filesystem::path& path) {
  Result<std::unique_ptr<RowSource>> source = OpenPicture(path);
  if (!source) ADD_FAILURE() << path << ": " << source.failure().detail;
  return source;
}

struct Decoded {
  Picture picture;
  std::vector<std::uint8_t> icc;
};

// The profile is copied from Info() before ReadPicture reads the rows; on an open failure the
// empty Decoded has width 0 and fails the callers' first assertion.
Decoded ReadWithProfile(const std::filesystem::path& path) {
  auto source = OpenSource(path);
  if (!source) return {};
  std::vector<std::uint8_t> icc = (*source)->Info().icc;
  Result<Picture> picture = ReadPicture(**source);
  EXPECT_TRUE(picture.ok());
  return {picture ? std::move(*picture) : Picture(), std::move(icc)};
}

// CMYK patches within what sRGB can show, as ink amounts (0 none, 255 full).
constexpr std::uint8_t kInks[][4] = {
    {0, 0, 0, 0}, {90, 0, 0, 0}, {0, 200, 200, 0}, {30, 60, 90, 40}, {0, 0, 0, 255}};
// Five patches of 8 pixels, so each CMYK picture is 40 x 8.
constexpr int kPatches = sizeof kInks / sizeof kInks[0];
constexpr std::uint32_t kPatch = 8;  // pixels a side

// Checks each patch of a picture converted from kInks against the inks
// through the CMYK profile.
void ExpectCmykPatchesKept(const Decoded& d, double maxDeltaE) {
  // 8 * 5 = 40 pixels wide.
  ASSERT_EQ(d.picture.width, kPatch * kPatches);
  ASSERT_FALSE(d.icc.empty());
  // The output must carry an RGB profile made from the CMYK one, not the CMYK profile itself.
  EXPECT_EQ(SpaceOfProfile(d.icc), IccSpace::Rgb);
  Profile cmyk = Open(test::SystemProfile(kCmykProfile));
  for (int i = 0; i < kPatches; ++i) {
    // The expected colour is the ink itself through the CMYK profile, with relative colorimetric
    // intent and black point compensation.
    const cmsCIELab want = LabOf(cmyk.get(), TYPE_CMYK_8, kInks[i], INTENT_RELATIVE_COLORIMETRIC,
                                 cmsFLAGS_BLACKPOINTCOMPENSATION);
    // Column 3 of each 8-pixel patch on row 3 stays away from patch borders; patch 2, for
    // instance, is sampled at x = 19.
    const cmsCIELab got = LabOfRgb(d.icc, d.picture.Pixel(i * kPatch + 3, 3));
    EXPECT_LT(cmsDeltaE(&want, &got), maxDeltaE) << "patch " << i;
  }
}

// `extra` samples follow each pixel's inks, all of them half (alpha).
std::vector<std::uint8_t> CmykRows(bool adobeInverted, int extra = 0) {
  // Chunky rows: every row repeats the five patches of 8 pixels, each pixel its 4 inks then
  // `extra` samples of 128, so 8 * 40 * (4 + extra) bytes in all.
  std::vector<std::uint8_t> data;
  for (std::uint32_t y = 0; y < kPatch; ++y)
    for (int i = 0; i < kPatches; ++i)
      for (std::uint32_t x = 0; x < kPatch; ++x) {
        // Inverted storage keeps 255 minus the ink: no ink is stored as 255, full ink as 0.
        for (int c = 0; c < 4; ++c) data.push_back(adobeInverted ? 255 - kInks[i][c] : kInks[i][c]);
        data.insert(data.end(), static_cast<std::size_t>(extra), 128);
      }
  return data;
}

TEST(CmykColour, JpegWithProfileIsConvertedThroughIt) {
  TempDir dir;
  const auto profile = test::SystemProfile(kCmykProfile);
  // The JPEG stores its inks inverted and is allowed a looser 2.5 than the TIFF cases.
  test::WriteRawJpeg(dir / "cmyk.jpg", kPatch * kPatches, kPatch, 4, CmykRows(true), profile);
  ExpectCmykPatchesKept(ReadWithProfile(dir / "cmyk.jpg"), 2.5);

  // The written JPEG carries an RGB profile, never the CMYK one.
  ASSERT_EQ(ProcessItem(OutputSpecFor(test::PrintSettings(PrintSize::X6)), dir / "cmyk.jpg",
                        dir / "out.jpg")
                .outcome,
            ItemOutcome::Written);
  EXPECT_EQ(SpaceOfProfile(test::ReadJpegHeader(dir / "out.jpg").icc), IccSpace::Rgb);
}

// CMYK TIFFs with a profile, with and without samples beside the inks.
struct CmykTiff {
  const char* name;
  std::vector<std::uint16_t> extraSamples;
};

class CmykTiffWithProfile : public testing::TestWithParam<CmykTiff> {};

TEST_P(CmykTiffWithProfile, IsConvertedThroughIt) {
  TempDir dir;
  const CmykTiff& c = GetParam();
  // The number of extra samples sets both the samples per pixel (4 + extra) and the padding
  // CmykRows adds after each pixel's inks.
  const int extra = static_cast<int>(c.extraSamples.size());
  test::TiffSpec spec{kPatch * kPatches, kPatch, PHOTOMETRIC_SEPARATED, 8, 4 + extra};
  spec.icc = test::SystemProfile(kCmykProfile);
  spec.extraSamples = c.extraSamples;
  // The TIFF stores ink amounts as they are, not inverted.
  test::WriteTiff(dir / "cmyk.tif", spec, CmykRows(false, extra));
  ExpectCmykPatchesKept(ReadWithProfile(dir / "cmyk.tif"), 1.0);
}

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    CmykColour, CmykTiffWithProfile,
    testing::Values(CmykTiff{"InksAlone", {}}, CmykTiff{"WithAlpha", {EXTRASAMPLE_UNASSALPHA}},
                    CmykTiff{"WithAlphaAndAMask",
                             {EXTRASAMPLE_UNASSALPHA, EXTRASAMPLE_UNSPECIFIED}}),
    [](const testing::TestParamInfo<CmykTiff>& info) { return std::string(info.param.name); });

TEST(CmykColour, JpegWithoutProfileIsConvertedPlainlyAndCarriesNone) {
  TempDir dir;
  test::WriteRawJpeg(dir / "cmyk.jpg", kPatch * kPatches, kPatch, 4, CmykRows(true));
  const Decoded d = ReadWithProfile(dir / "cmyk.jpg");
  EXPECT_TRUE(d.icc.empty());
  // Patch 1 is 90 cyan and nothing else; a plain conversion gives red 255 - 90 = 165 = 0xA5 with
  // green and blue full.
  EXPECT_LE(test::ColorDistance(d.picture.Pixel(1 * kPatch + 3, 3), 0xA5FFFF), 2);  // light cyan
  EXPECT_LE(test::ColorDistance(d.picture.Pixel(4 * kPatch + 3, 3), 0x000000), 2);  // black
}

// Grey levels through the grey profile, and the output's R = G = B through
// its RGB profile, give the same colours; under sRGB they would not.
void ExpectGreysKept(const Decoded& d, const std::vector<std::uint8_t>& greyIcc, double maxDeltaE) {
  ASSERT_FALSE(d.icc.empty());
  EXPECT_EQ(SpaceOfProfile(d.icc), IccSpace::Rgb);
  Profile grey = Open(greyIcc);
  // Every seventh column, x = 0, 7, ..., 63, giving levels 0, 28, ..., 252.
  for (std::uint32_t x = 0; x < d.picture.width; x += 7) {
    // The same level GreyRamp wrote into this column.
    const std::uint8_t level = static_cast<std::uint8_t>(x * 4);
    const cmsCIELab want = LabOf(grey.get(), TYPE_GRAY_8, &level);
    const Color pixel = d.picture.Pixel(x, 0);
    const cmsCIELab tagged = LabOfRgb(d.icc, pixel), untagged = LabOfRgb({}, pixel);
    EXPECT_LT(cmsDeltaE(&want, &tagged), maxDeltaE) << "level " << int{level};
    // Only mid greys must differ under sRGB; near black and white the two curves lie too close for
    // a difference of 3.
    if (level > 40 && level < 200) {
      EXPECT_GT(cmsDeltaE(&want, &untagged), 3.0) << "level " << int{level};
    }
  }
}

// One byte per pixel with level x * 4; beyond 64 columns the cast to a byte wraps the ramp back to
// 0.
std::vector<std::uint8_t> GreyRamp(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> data;
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) data.push_back(static_cast<std::uint8_t>(x * 4));
  return data;
}

TEST(GreyColour, PngWithGreyProfileGetsAMatchingRgbProfile) {
  TempDir dir;
  const auto grey = Gamma18Grey();
  test::WritePngWith(dir / "grey.png", 64, 2, true, GreyRamp(64, 2), grey);
  ExpectGreysKept(ReadWithProfile(dir / "grey.png"), grey, 1.0);
}

TEST(GreyColour, JpegWithGreyProfileGetsAMatchingRgbProfile) {
  TempDir dir;
  const auto grey = test::SystemProfile("/usr/share/color/icc/ghostscript/default_gray.icc");
  const auto gamma = Gamma18Grey();
  test::WriteRawJpeg(dir / "grey.jpg", 64, 8, 1, GreyRamp(64, 8), gamma);
  // The first JPEG carries the gamma 1.8 profile and is held to 1.5 instead of the PNG's 1.0.
  ExpectGreysKept(ReadWithProfile(dir / "grey.jpg"), gamma, 1.5);
  // A real profile from a printer's tool chain works alike.
  test::WriteRawJpeg(dir / "gs.jpg", 64, 8, 1, GreyRamp(64, 8), grey);
  const Decoded d = ReadWithProfile(dir / "gs.jpg");
  // For the system profile only the space of the attached profile is checked, not its colours.
  EXPECT_EQ(SpaceOfProfile(d.icc), IccSpace::Rgb);
}

TEST(NclxColour, DisplayP3BecomesAnEquivalentProfile) {
  TempDir dir;
  // Four patches 8 pixels wide: red, green, blue and a neutral grey.
  Picture patches(32, 8);
  const Color colours[4] = {0xE02010, 0x10C020, 0x2030D0, 0x808080};
  for (std::uint32_t y = 0; y < 8; ++y)
    for (std::uint32_t x = 0; x < 32; ++x) patches.SetPixel(x, y, colours[x / 8]);
  test::WriteHeif(patches, dir / "p3.heic", {.primaries = 12, .transfer = 13, .quality = 100});
  const Decoded d = ReadWithProfile(dir / "p3.heic");
  ASSERT_FALSE(d.icc.empty()) << "P3 pixels must not be left untagged";

  // Display P3 from its published numbers: D65 white, the DCI primaries,
  // the sRGB curve.
  const cmsCIExyY d65{0.3127, 0.3290, 1.0};
  const cmsCIExyYTRIPLE p3{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
  // lcms2 parametric type 4 takes gamma, a, b, c and d: (aX + b) raised to the gamma from d up, cX
  // below it.
  const cmsFloat64Number srgbCurve[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
  cmsToneCurve* curves[3] = {curve, curve, curve};
  Profile reference(cmsCreateRGBProfile(&d65, &p3, curves));
  // Like the gray profile, the RGB profile keeps its own copies of the curves.
  cmsFreeToneCurve(curve);
  const auto referenceIcc = Save(reference.get());
  for (int i = 0; i < 4; ++i) {
    // The centre of patch i, at x = i * 8 + 4.
    const Color pixel = d.picture.Pixel(i * 8 + 4, 4);
    const cmsCIELab want = LabOfRgb(referenceIcc, pixel);
    const cmsCIELab tagged = LabOfRgb(d.icc, pixel), untagged = LabOfRgb({}, pixel);
    EXPECT_LT(cmsDeltaE(&want, &tagged), 0.5) << "patch " << i;
    // The grey patch is skipped: with the same white point and curve a neutral grey looks alike
    // under both profiles.
    if (i < 3) {
      EXPECT_GT(cmsDeltaE(&want, &untagged), 3.0) << "patch " << i;
    }
  }

  ASSERT_EQ(ProcessItem(OutputSpecFor(test::PrintSettings(PrintSize::X6)), dir / "p3.heic",
                        dir / "out.jpg")
                .outcome,
            ItemOutcome::Written);
  // The written JPEG must carry the very bytes of the profile the reader made.
  EXPECT_EQ(test::ReadJpegHeader(dir / "out.jpg").icc, d.icc);
}

TEST(NclxColour, SrgbDescriptionNeedsNoProfile) {
  TempDir dir;
  test::WriteHeif(test::SolidPicture(16, 16, 0x808080), dir / "srgb.heic",
                  {.primaries = 1, .transfer = 13});
  // With this colour description the reader attaches no profile.
  EXPECT_TRUE(ReadWithProfile(dir / "srgb.heic").icc.empty());
}

TEST(RgbColour, EmbeddedRgbProfileIsCarriedUnchanged) {
  const auto d = ReadWithProfile(test::FormatsData("heif/rainbow-451x461.heic"));
  EXPECT_EQ(SpaceOfProfile(d.icc), IccSpace::Rgb);
  // An ICC header alone takes 128 bytes, so a longer profile has tags after it.
  EXPECT_GT(d.icc.size(), 128u);
}

TEST(PngOrientation, ExifChunkTurnsThePicture) {
  TempDir dir;
  const Picture stored = test::NoisePicture(9, 5);
  // The 9 x 5 RGB pixels are stored unturned; the Exif chunk alone carries orientation 6.
  test::WritePngWith(dir / "turned.png", 9, 5, false,
                     {stored.pixels.data(), stored.pixels.data() + 9 * 5 * 3}, {},
                     test::ExifWithOrientation(6));
  Result<Picture> read = TryToOpenPictureFile(dir / "turned.png");
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  // The read picture must equal the stored one turned by the engine's own orientation-6 transform,
  // with no channel off by even one.
  EXPECT_EQ(test::MaxChannelDifference(*read, ApplyOrientation(stored, 6)), 0);
}

}  // namespace
}  // namespace velmora
