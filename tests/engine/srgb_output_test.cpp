// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs for labs that print sRGB: wide-gamut pictures come out converted
// as lcms2 itself converts them and tagged sRGB; untagged pictures and
// profiles that cannot be used are left exactly as they are; the preview
// draws in sRGB; and a border colour chosen in sRGB looks the same in a
// picture that keeps a wide-gamut profile.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <lcms2.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fitting_pipeline.h"
#include "engine/output_spec.h"
#include "engine/picture_reader.h"
#include "engine/srgb_conversion.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

struct ProfileClose {
  void operator()(void* p) const { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileClose>;
struct TransformDelete {
  void operator()(void* t) const { cmsDeleteTransform(t); }
};
using Transform = std::unique_ptr<void, TransformDelete>;

Profile Open(const std::vector<std::uint8_t>& icc) {
  return Profile(cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size())));
}

std::vector<std::uint8_t> Save(cmsHPROFILE p) {
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(p, nullptr, &size);
  std::vector<std::uint8_t> bytes(size);
  cmsSaveProfileToMem(p, bytes.data(), &size);
  return bytes;
}

// An RGB space as its standard gives it: white, primaries and tone curve
// (a pure gamma, or sRGB's curve when the gamma is 0).
struct RgbSpace {
  const char* name;
  cmsCIExyY white;
  cmsCIExyYTRIPLE primaries;
  double gamma;
};

constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};
constexpr cmsCIExyY kD50{0.3457, 0.3585, 1.0};
const RgbSpace kAdobeRgb{
    "AdobeRgb", kD65, {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}}, 563.0 / 256};
const RgbSpace kDisplayP3{
    "DisplayP3", kD65, {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}}, 0};
const RgbSpace kProPhoto{
    "ProPhoto", kD50, {{0.7347, 0.2653, 1.0}, {0.1596, 0.8404, 1.0}, {0.0366, 0.0001, 1.0}}, 1.8};
// sRGB's own primaries and curve, built apart from lcms2's sRGB profile:
// other bytes, the same colours.
const RgbSpace kSrgbAsBuilt{
    "SrgbAsBuilt", kD65, {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}}, 0};

std::vector<std::uint8_t> ProfileOf(const RgbSpace& space) {
  const cmsFloat64Number srgbCurve[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  cmsToneCurve* curve = space.gamma > 0 ? cmsBuildGamma(nullptr, space.gamma)
                                        : cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
  cmsToneCurve* curves[3] = {curve, curve, curve};
  Profile p(cmsCreateRGBProfile(&space.white, &space.primaries, curves));
  cmsFreeToneCurve(curve);
  return Save(p.get());
}

std::vector<std::uint8_t> LcmsSrgb() {
  Profile srgb(cmsCreate_sRGBProfile());
  return Save(srgb.get());
}

// Saturated patches, where wide gamuts part from sRGB most.
constexpr Color kPatchColours[] = {0xC83228, 0x28B43C, 0x3246C8, 0xE6C83C, 0x8C3CA0};
constexpr int kPatches = sizeof kPatchColours / sizeof kPatchColours[0];
constexpr std::uint32_t kPatch = 16;  // two JPEG blocks a side

Picture PatchPicture() {
  Picture p(kPatch * kPatches, kPatch);
  for (std::uint32_t y = 0; y < p.height; ++y)
    for (std::uint32_t x = 0; x < p.width; ++x) p.SetPixel(x, y, kPatchColours[x / kPatch]);
  return p;
}

// A JPEG at quality 100 without colour subsampling, with the profile given
// (none when empty).
void WriteTaggedJpeg(const fs::path& path, const Picture& picture,
                     const std::vector<std::uint8_t>& icc) {
  test::WriteJpegWith(
      path, picture.width, picture.height, 3, [&](std::uint32_t y) { return picture.Row(y); },
      [](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, 100, TRUE);
        for (int i = 0; i < info.num_components; ++i)
          info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
      },
      [&](jpeg_compress_struct& info) {
        if (!icc.empty())
          jpeg_write_icc_profile(&info, icc.data(), static_cast<unsigned>(icc.size()));
      });
}

// The pixels as the file stores them, with no profile applied.
Picture RawPixels(const fs::path& path) {
  Result<Picture> p = TryToOpenPictureFile(path);
  EXPECT_TRUE(p.ok()) << path;
  return p ? std::move(*p) : Picture();
}

// One pixel through lcms2 from the profile given into sRGB, as a lab's
// software converts it.
Color LcmsToSrgb(const std::vector<std::uint8_t>& icc, Color c) {
  Profile from = Open(icc);
  Profile srgb(cmsCreate_sRGBProfile());
  Transform t(cmsCreateTransform(from.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8,
                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION));
  EXPECT_NE(t, nullptr);
  if (!t) return 0;
  const std::uint8_t in[3] = {static_cast<std::uint8_t>(Red(c)),
                              static_cast<std::uint8_t>(Green(c)),
                              static_cast<std::uint8_t>(Blue(c))};
  std::uint8_t out[3] = {};
  cmsDoTransform(t.get(), in, out, 1);
  return MakeColor(out[0], out[1], out[2]);
}

cmsCIELab LabOfSrgb(Color c) {
  Profile srgb(cmsCreate_sRGBProfile());
  Profile lab(cmsCreateLab4Profile(nullptr));
  Transform t(cmsCreateTransform(srgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL,
                                 INTENT_RELATIVE_COLORIMETRIC, 0));
  const std::uint8_t in[3] = {static_cast<std::uint8_t>(Red(c)),
                              static_cast<std::uint8_t>(Green(c)),
                              static_cast<std::uint8_t>(Blue(c))};
  cmsCIELab out{};
  cmsDoTransform(t.get(), in, &out, 1);
  return out;
}

double DeltaE(Color a, Color b) {
  const cmsCIELab la = LabOfSrgb(a), lb = LabOfSrgb(b);
  return cmsDeltaE(&la, &lb);
}

OutputSpec SpecFor(bool convert, Color border = 0xFFFFFF, bool automatic = false,
                   std::uint64_t maxBytes = 0) {
  FitSettings settings = test::PrintSettings(PrintSize::X6, border);
  settings.autoBorderColor = automatic;
  OutputChoices choices;
  choices.maxBytes = maxBytes;
  choices.convertToSrgb = convert;
  return OutputSpecFor(settings, MetadataPolicy::Keep, choices);
}

ItemResult Make(const OutputSpec& spec, const fs::path& input, const fs::path& output) {
  ItemResult r = ProcessItem(spec, input, output);
  EXPECT_EQ(r.outcome, ItemOutcome::Written) << (r.failure ? r.failure->detail : "");
  return r;
}

// ---- Wide-gamut pictures converted --------------------------------------

struct WideGamutCase {
  const char* name;
  const RgbSpace& space;
  bool automatic;          // the border taken from the picture's edge: held whole first
  std::uint64_t maxBytes;  // a size limit: the rows kept for further attempts
};

void PrintTo(const WideGamutCase& c, std::ostream* os) { *os << c.name; }

class WideGamutToSrgb : public testing::TestWithParam<WideGamutCase> {};

// Each patch's centre, read from the output, against lcms2's conversion of
// the input's pixel there: within a delta E of 1 when converted, and more
// than 3 apart when the same numbers are left in the picture's own space
// and read as sRGB.
TEST_P(WideGamutToSrgb, PatchesMatchLcmsAndCarryAnSrgbProfile) {
  const WideGamutCase& c = GetParam();
  TempDir dir;
  const std::vector<std::uint8_t> icc = ProfileOf(c.space);
  WriteTaggedJpeg(dir / "in.jpg", PatchPicture(), icc);
  const Picture input = RawPixels(dir / "in.jpg");
  const ItemResult converted =
      Make(SpecFor(true, 0xFFFFFF, c.automatic, c.maxBytes), dir / "in.jpg", dir / "srgb.jpg");
  const ItemResult kept =
      Make(SpecFor(false, 0xFFFFFF, c.automatic, c.maxBytes), dir / "in.jpg", dir / "kept.jpg");
  ASSERT_TRUE(converted.fit && kept.fit);
  const Picture out = RawPixels(dir / "srgb.jpg");
  const Picture same = RawPixels(dir / "kept.jpg");
  for (int i = 0; i < kPatches; ++i) {
    const std::uint32_t x = i * kPatch + kPatch / 2, y = kPatch / 2;
    const Color want = LcmsToSrgb(icc, input.Pixel(x, y));
    const std::uint32_t ox = static_cast<std::uint32_t>(converted.fit->x) + x;
    const std::uint32_t oy = static_cast<std::uint32_t>(converted.fit->y) + y;
    EXPECT_LT(DeltaE(out.Pixel(ox, oy), want), 1.0) << "patch " << i;
    EXPECT_GT(DeltaE(same.Pixel(ox, oy), want), 3.0) << "patch " << i;
  }
  const std::vector<std::uint8_t> written = test::ReadJpegHeader(dir / "srgb.jpg").icc;
  EXPECT_EQ(written, CompactSrgbProfile());
  EXPECT_EQ(written.size(), LcmsSrgb().size());
  EXPECT_EQ(test::ReadJpegHeader(dir / "kept.jpg").icc, icc);
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, WideGamutToSrgb,
    testing::Values(WideGamutCase{"AdobeRgb", kAdobeRgb, false, 0},
                    WideGamutCase{"DisplayP3", kDisplayP3, false, 0},
                    WideGamutCase{"ProPhoto", kProPhoto, false, 0},
                    WideGamutCase{"DisplayP3AutomaticBorder", kDisplayP3, true, 0},
                    WideGamutCase{"ProPhotoWithinASizeLimit", kProPhoto, false, 10'000'000}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Pictures the option leaves alone -------------------------------------

enum class Input { UntaggedJpeg, UntaggedPng, SrgbTaggedJpeg, UnreadableProfile };

struct UnchangedCase {
  const char* name;
  Input input;
  bool automatic;
};

void PrintTo(const UnchangedCase& c, std::ostream* os) { *os << c.name; }

class LeftAsItIs : public testing::TestWithParam<UnchangedCase> {};

// The file made with the option is the file made without it, byte for byte.
TEST_P(LeftAsItIs, SameFileWithTheOption) {
  const UnchangedCase& c = GetParam();
  TempDir dir;
  const Picture picture = test::NoisePicture(48, 24);
  fs::path input = dir / "in.jpg";
  switch (c.input) {
    case Input::UntaggedJpeg: WriteTaggedJpeg(input, picture, {}); break;
    case Input::UntaggedPng:
      input = dir / "in.png";
      test::WritePng(picture, input);
      break;
    case Input::SrgbTaggedJpeg: WriteTaggedJpeg(input, picture, ProfileOf(kSrgbAsBuilt)); break;
    case Input::UnreadableProfile: {
      // An APP2 profile that no colour engine can read: the numbers are
      // all there is, and they are passed on as they came.
      std::vector<std::uint8_t> junk(300, 0x5A);
      WriteTaggedJpeg(input, picture, junk);
      break;
    }
  }
  Make(SpecFor(false, 0x808080, c.automatic), input, dir / "off.jpg");
  Make(SpecFor(true, 0x808080, c.automatic), input, dir / "on.jpg");
  EXPECT_EQ(test::ReadBytes(dir / "on.jpg"), test::ReadBytes(dir / "off.jpg"));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, LeftAsItIs,
    testing::Values(UnchangedCase{"UntaggedJpeg", Input::UntaggedJpeg, false},
                    UnchangedCase{"UntaggedJpegAutomaticBorder", Input::UntaggedJpeg, true},
                    UnchangedCase{"UntaggedPng", Input::UntaggedPng, false},
                    UnchangedCase{"SrgbTaggedJpeg", Input::SrgbTaggedJpeg, false},
                    UnchangedCase{"UnreadableProfile", Input::UnreadableProfile, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The border colour ----------------------------------------------------

struct BorderCase {
  const char* name;
  const RgbSpace& space;
  bool convert;
  bool automatic;  // over a noisy edge, which falls back to the chosen colour
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

class BorderColourInWideGamut : public testing::TestWithParam<BorderCase> {};

// A grey border chosen on screen (#808080, sRGB) reads back as that grey
// once the output is brought into sRGB through its own profile, as a lab
// does: not tinted, whichever space the picture keeps.
TEST_P(BorderColourInWideGamut, ReadsBackAsTheChosenGrey) {
  const BorderCase& c = GetParam();
  TempDir dir;
  WriteTaggedJpeg(dir / "in.jpg", test::NoisePicture(40, 40), ProfileOf(c.space));
  const ItemResult r =
      Make(SpecFor(c.convert, 0x808080, c.automatic), dir / "in.jpg", dir / "o.jpg");
  ASSERT_TRUE(r.fit);
  // A square picture on a 4x6 print: a border at least two pixels wide.
  ASSERT_GT(r.fit->x + r.fit->y, 2u);
  const Picture out = RawPixels(dir / "o.jpg");
  const std::vector<std::uint8_t> icc = test::ReadJpegHeader(dir / "o.jpg").icc;
  ASSERT_FALSE(icc.empty());
  const Color pixel = r.fit->x > 0 ? out.Pixel(1, out.height / 2) : out.Pixel(out.width / 2, 1);
  const Color seen = LcmsToSrgb(icc, pixel);
  EXPECT_LE(test::ColorDistance(seen, 0x808080), 1) << std::hex << seen;
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, BorderColourInWideGamut,
    testing::Values(BorderCase{"ProPhotoKeptProfile", kProPhoto, false, false},
                    BorderCase{"ProPhotoConvertedToSrgb", kProPhoto, true, false},
                    BorderCase{"ProPhotoAutomaticFallingBack", kProPhoto, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The preview ----------------------------------------------------------

struct PreviewCase {
  const char* name;
  bool tagged;  // Display P3, or no profile at all
};

void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class PreviewInSrgb : public testing::TestWithParam<PreviewCase> {};

// The preview reads a file into sRGB, which the screen shows untagged
// pixels as: a P3 picture's pixels as lcms2 converts them, an untagged
// picture's as they are.
TEST_P(PreviewInSrgb, PixelsAsLcmsConvertsThem) {
  const PreviewCase& c = GetParam();
  TempDir dir;
  const std::vector<std::uint8_t> icc =
      c.tagged ? ProfileOf(kDisplayP3) : std::vector<std::uint8_t>{};
  WriteTaggedJpeg(dir / "in.jpg", PatchPicture(), icc);
  const Picture raw = RawPixels(dir / "in.jpg");
  Result<Picture> preview = TryToOpenPictureFileInSrgb(dir / "in.jpg");
  ASSERT_TRUE(preview.ok());
  ASSERT_EQ(preview->width, raw.width);
  for (int i = 0; i < kPatches; ++i) {
    const std::uint32_t x = i * kPatch + kPatch / 2, y = kPatch / 2;
    const Color want = c.tagged ? LcmsToSrgb(icc, raw.Pixel(x, y)) : raw.Pixel(x, y);
    EXPECT_EQ(preview->Pixel(x, y), want) << "patch " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PreviewInSrgb,
                         testing::Values(PreviewCase{"DisplayP3", true},
                                         PreviewCase{"Untagged", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
