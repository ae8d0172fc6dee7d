// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/colour.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/lcms_handles.h"

namespace velmora {
namespace {

using lcms::Curve;
using lcms::Profile;
using lcms::Transform;

// Every parse of profile bytes in this file goes through here, and each caller tests the handle
// for null before using it.
Profile Open(std::span<const std::uint8_t> icc) { return lcms::OpenProfile(icc); }

// A device profile, which pictures can be tagged with (not a link or an
// abstract profile).
bool IsDeviceProfile(cmsHPROFILE p) {
  // Only these four classes count, so a device link or abstract profile makes ProfileForRgbPixels
  // return empty and CmykToSrgb::Make return null.
  const cmsProfileClassSignature c = cmsGetDeviceClass(p);
  return c == cmsSigInputClass || c == cmsSigDisplayClass || c == cmsSigOutputClass ||
         c == cmsSigColorSpaceClass;
}

IccBytes Save(cmsHPROFILE p) {
  cmsUInt32Number size = 0;
  // The first call, with a null buffer, only reports the size needed; a null profile, a failed
  // call or a zero size all give empty bytes.
  if (p == nullptr || !cmsSaveProfileToMem(p, nullptr, &size) || size == 0) return {};
  IccBytes bytes(size);
  if (!cmsSaveProfileToMem(p, bytes.data(), &size)) return {};
  return bytes;
}

// The white and primaries in xyY with Y set to 1; kSrgbPrimaries is also the fallback entry of
// kPrimaries.
constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};
constexpr cmsCIExyYTRIPLE kSrgbPrimaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};

// An RGB profile with the given white, primaries and one tone curve for
// all three channels.
IccBytes BuildRgb(const cmsCIExyY& white, const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve,
                  const char* description) {
  // The same curve handle serves all three channels, so R = G = B pixels follow exactly that one
  // curve.
  cmsToneCurve* curves[3] = {curve, curve, curve};
  Profile p(cmsCreateRGBProfile(&white, &primaries, curves));
  if (!p) return {};
  // The description is optional: if the text cannot be allocated the profile is still saved,
  // without one, and the result of cmsWriteTag is not checked.
  if (cmsMLU* text = cmsMLUalloc(nullptr, 1)) {
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(p.get(), cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
  }
  return Save(p.get());
}

// The tone curve of a grey profile, sampled: the luminance each grey level
// gives, relative to white.
Curve SampleGreyCurve(cmsHPROFILE grey) {
  Profile xyz(cmsCreateXYZProfile());
  // Relative colorimetric maps the grey's white to the XYZ profile's white; cmsFLAGS_NOOPTIMIZE
  // asks lcms2 not to optimise the transform, so the samples come from the profile's own pipeline.
  Transform toXyz(cmsCreateTransform(grey, TYPE_GRAY_16, xyz.get(), TYPE_XYZ_DBL,
                                     INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE));
  if (!toXyz) return nullptr;
  constexpr int kSamples = 1024;
  std::array<cmsUInt16Number, kSamples> in{};
  // The samples run evenly over the 16-bit range: i = 1023 gives 65535, i = 1 gives 64.
  for (int i = 0; i < kSamples; ++i)
    in[i] = static_cast<cmsUInt16Number>(i * 65535 / (kSamples - 1));
  std::array<cmsCIEXYZ, kSamples> out{};
  cmsDoTransform(toXyz.get(), in.data(), out.data(), kSamples);
  // The last sample, full grey, is taken as white, so the curve ends at 1; `!(white > 0)` also
  // rejects NaN.
  const double white = out.back().Y;
  if (!(white > 0)) return nullptr;
  std::array<cmsFloat32Number, kSamples> y{};
  for (int i = 0; i < kSamples; ++i)
    y[i] = static_cast<cmsFloat32Number>(std::clamp(out[i].Y / white, 0.0, 1.0));
  return Curve(cmsBuildTabulatedToneCurveFloat(nullptr, kSamples, y.data()));
}

struct Primaries {
  // An H.273 ColourPrimaries code, looked up in kPrimaries by ProfileFromCodePoints.
  int code;
  cmsCIExyY white;
  cmsCIExyYTRIPLE rgb;
};

constexpr cmsCIExyY kIlluminantC{0.310, 0.316, 1.0};
constexpr cmsCIExyY kDciWhite{0.314, 0.351, 1.0};
// Codes 11 and 12 share these primaries and differ only in white; in kPrimaries, codes 6 and 7
// also share the same values, and ProfileFromCodePoints relies on entry 0 being code 1.
constexpr cmsCIExyYTRIPLE kP3{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};

// ITU-T H.273 colour primaries, with the white each names.
constexpr Primaries kPrimaries[] = {
    {1, kD65, kSrgbPrimaries},
    {4, kIlluminantC, {{0.67, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.14, 0.08, 1.0}}},
    {5, kD65, {{0.64, 0.33, 1.0}, {0.29, 0.60, 1.0}, {0.15, 0.06, 1.0}}},
    {6, kD65, {{0.630, 0.340, 1.0}, {0.310, 0.595, 1.0}, {0.155, 0.070, 1.0}}},
    {7, kD65, {{0.630, 0.340, 1.0}, {0.310, 0.595, 1.0}, {0.155, 0.070, 1.0}}},
    {8, kIlluminantC, {{0.681, 0.319, 1.0}, {0.243, 0.692, 1.0}, {0.145, 0.049, 1.0}}},
    {9, kD65, {{0.708, 0.292, 1.0}, {0.170, 0.797, 1.0}, {0.131, 0.046, 1.0}}},
    {11, kDciWhite, kP3},
    {12, kD65, kP3},
    {22, kD65, {{0.630, 0.340, 1.0}, {0.295, 0.605, 1.0}, {0.155, 0.077, 1.0}}},
};

// The decoding curve of an H.273 transfer characteristic, as lcms2's
// parametric curve type 4: Y = (aX + b)^g above d, cX below.
Curve TransferCurve(int transfer) {
  switch (transfer) {
    case 1:
    case 6:
    case 14:
    case 15: {  // ITU-R BT.709 and those that share its curve
      // Parameters in lcms2's order g, a, b, c, d: below X = 0.081 the result is X / 4.5 (0.018 at
      // the join); above it, ((X + 0.099) / 1.099)^(1 / 0.45), which gives 1 at X = 1.
      const cmsFloat64Number p[] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
      return Curve(cmsBuildParametricToneCurve(nullptr, 4, p));
    }
    case 7: {  // SMPTE 240M
      // The same shape with 240M's constants: the linear part ends at 0.0913, where it gives
      // 0.0913 / 4 = 0.0228.
      const cmsFloat64Number p[] = {1 / 0.45, 1 / 1.1115, 0.1115 / 1.1115, 1 / 4.0, 0.0913};
      return Curve(cmsBuildParametricToneCurve(nullptr, 4, p));
    }
    // Codes 4, 5 and 8 are pure powers, with 8 linear.
    case 4: return Curve(cmsBuildGamma(nullptr, 2.2));
    case 5: return Curve(cmsBuildGamma(nullptr, 2.8));
    case 8: return Curve(cmsBuildGamma(nullptr, 1.0));
    // Any code not listed above lands here; the linear part ends at 0.04045, where it gives about
    // 0.00313.
    default: {  // 13, sRGB; also what is unspecified or unknown
      const cmsFloat64Number p[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
      return Curve(cmsBuildParametricToneCurve(nullptr, 4, p));
    }
  }
}

// Only these three codes count as the sRGB curve when deciding that no profile is needed; any
// other code still builds a profile, even one that TransferCurve also maps to sRGB's curve.
bool MeansSrgbCurve(int transfer) { return transfer == 13 || transfer == 2 || transfer == 0; }

}  // namespace

IccSpace SpaceOfProfile(std::span<const std::uint8_t> icc) {
  Profile p = Open(icc);
  // A profile lcms2 cannot parse reports None; any parsed space other than RGB, grey or CMYK (Lab,
  // for one) reports Other.
  if (!p) return IccSpace::None;
  switch (cmsGetColorSpace(p.get())) {
    case cmsSigRgbData: return IccSpace::Rgb;
    case cmsSigGrayData: return IccSpace::Grey;
    case cmsSigCmykData: return IccSpace::Cmyk;
    default: return IccSpace::Other;
  }
}

IccBytes ProfileForRgbPixels(std::span<const std::uint8_t> icc) {
  Profile p = Open(icc);
  // Bytes lcms2 cannot parse are copied on unchanged rather than dropped.
  if (!p) return IccBytes(icc.begin(), icc.end());
  if (!IsDeviceProfile(p.get())) return {};
  const cmsColorSpaceSignature space = cmsGetColorSpace(p.get());
  if (space == cmsSigRgbData) return IccBytes(icc.begin(), icc.end());
  if (space != cmsSigGrayData) return {};
  // The grey's white is kept as the RGB profile's D50-adapted white, and
  // the sRGB primaries add up to it: R = G = B then gives the grey's colour.
  Curve curve = SampleGreyCurve(p.get());
  if (!curve) return {};
  // An empty result here, or from a failed sample, leaves the pixels to be taken as sRGB.
  return BuildRgb(kD65, kSrgbPrimaries, curve.get(), "RGB with the tone curve of a grey profile");
}

IccBytes SrgbProfile() {
  Profile p(cmsCreate_sRGBProfile());
  // Empty if lcms2 cannot serialise its built-in sRGB profile.
  return Save(p.get());
}

IccBytes ProfileFromCodePoints(int primaries, int transfer) {
  const Primaries* found = nullptr;
  // The codes in kPrimaries are distinct, so at most one entry matches.
  for (const Primaries& entry : kPrimaries)
    if (entry.code == primaries) found = &entry;
  // BT.709's primaries are sRGB's; unknown primaries are taken as them.
  const bool srgbPrimaries = found == nullptr || found->code == 1;
  // For example, primaries 1 or an unknown code with transfer 13 give no profile, while primaries
  // 9 with transfer 1 give BT.2020 primaries under the BT.709 curve.
  if (srgbPrimaries && MeansSrgbCurve(transfer)) return {};
  if (found == nullptr) found = &kPrimaries[0];
  Curve curve = TransferCurve(transfer);
  // If the curve cannot be built there is no profile, and the pixels are taken as sRGB.
  if (!curve) return {};
  return BuildRgb(found->white, found->rgb, curve.get(), "RGB from a colour description");
}

void CmykToRgbPlainly(const std::uint8_t* cmyk, std::size_t step, std::uint8_t* rgb,
                      std::uint32_t width, bool inverted) {
  for (std::uint32_t x = 0; x < width; ++x, cmyk += step, rgb += 3) {
    // Each value is turned into the light left, 255 minus the ink, unless the data is inverted and
    // already stores it that way.
    const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
    for (int i = 0; i < 3; ++i) {
      const unsigned ink = inverted ? cmyk[i] : 255u - cmyk[i];
      // The product of the two light amounts, rounded: with no cyan and a light of 127 for K, (255
      // * 127 + 127) / 255 = 127; the largest numerator, 65152, fits easily in unsigned.
      rgb[i] = static_cast<std::uint8_t>((ink * k + 127) / 255);
    }
  }
}

std::unique_ptr<CmykToSrgb> CmykToSrgb::Make(std::span<const std::uint8_t> icc, bool inverted,
                                             bool sixteenBits, unsigned extraSamples) {
  Profile cmyk = Open(icc);
  // Parsing, device class and CMYK space are all checked; failing any gives null.
  if (!cmyk || !IsDeviceProfile(cmyk.get()) || cmsGetColorSpace(cmyk.get()) != cmsSigCmykData)
    return nullptr;
  Profile srgb(cmsCreate_sRGBProfile());
  // The _REV formats make lcms2 read 0 as full ink; EXTRA_SH tells it how many samples after the
  // four inks to skip in each pixel; the 16-bit formats carry no byte-swap flag, so they read the
  // machine's own order.
  const cmsUInt32Number in = (sixteenBits ? (inverted ? TYPE_CMYK_16_REV : TYPE_CMYK_16)
                                          : (inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8)) |
                             EXTRA_SH(extraSamples);
  // Output is packed 8-bit RGB; both Profile wrappers close their handles on return, and the
  // transform is used without them afterwards.
  void* t = cmsCreateTransform(cmyk.get(), in, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                               cmsFLAGS_BLACKPOINTCOMPENSATION);
  if (t == nullptr) return nullptr;
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<CmykToSrgb>(new CmykToSrgb(t));
}

// Copying is deleted, so each transform is deleted exactly once.
CmykToSrgb::~CmykToSrgb() { cmsDeleteTransform(transform_); }

void CmykToSrgb::Convert(const void* cmyk, std::uint8_t* rgb, std::uint32_t width) const {
  // `cmyk` must hold `width` pixels in the format fixed by Make.
  cmsDoTransform(transform_, cmyk, rgb, width);
}

std::unique_ptr<LabToSrgb> LabToSrgb::Make(bool sixteenBits, std::size_t step) {
  // A null white point gives lcms2's D50 Lab profile.
  Profile lab(cmsCreateLab4Profile(nullptr));  // D50
  Profile srgb(cmsCreate_sRGBProfile());
  if (!lab || !srgb) return nullptr;
  // Convert first unpacks both 8- and 16-bit samples into doubles, so this one input format serves
  // both.
  void* t = cmsCreateTransform(lab.get(), TYPE_Lab_DBL, srgb.get(), TYPE_RGB_8,
                               INTENT_RELATIVE_COLORIMETRIC, 0);
  if (t == nullptr) return nullptr;
  return std::unique_ptr<LabToSrgb>(new LabToSrgb(t, sixteenBits, step));
}

LabToSrgb::~LabToSrgb() { cmsDeleteTransform(transform_); }

void LabToSrgb::Convert(const std::uint8_t* lab, std::uint8_t* rgb, std::uint32_t width) {
  // The scratch row is reused from call to call, so it only grows; this is also why Convert is not
  // const.
  row_.resize(std::size_t{width} * 3);
  for (std::size_t x = 0; x < width; ++x, lab += step_) {
    double* out = row_.data() + 3 * x;
    if (sixteenBits_) {
      std::uint16_t l = 0;
      std::int16_t a = 0, b = 0;
      // memcpy reads the 16-bit samples without assuming alignment, in the machine's byte order.
      std::memcpy(&l, lab, 2);
      std::memcpy(&a, lab + 2, 2);
      std::memcpy(&b, lab + 4, 2);
      // a and b in 256ths of a unit.
      out[0] = l * 100.0 / 65535.0, out[1] = a / 256.0, out[2] = b / 256.0;
    } else {
      // L = 255 gives 100; a and b are read as signed bytes, so 0xF6 gives -10.
      out[0] = lab[0] * 100.0 / 255.0;
      out[1] = static_cast<std::int8_t>(lab[1]);
      out[2] = static_cast<std::int8_t>(lab[2]);
    }
  }
  // The whole row goes through lcms2 in one call.
  cmsDoTransform(transform_, row_.data(), rgb, width);
}

}  // namespace velmora
