// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/srgb_conversion.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/lcms_handles.h"
#include "engine/picture_reader.h"

namespace velmora {
namespace {

using lcms::Curve;
using lcms::Profile;
using lcms::Transform;

Profile Open(std::span<const std::uint8_t> icc) { return lcms::OpenProfile(icc); }

// An RGB profile that pictures can be tagged with (not a link, an abstract
// or a named-colour profile).
bool IsRgbDeviceProfile(cmsHPROFILE p) {
  if (p == nullptr || cmsGetColorSpace(p) != cmsSigRgbData) return false;
  const cmsProfileClassSignature c = cmsGetDeviceClass(p);
  return c == cmsSigInputClass || c == cmsSigDisplayClass || c == cmsSigOutputClass ||
         c == cmsSigColorSpaceClass;
}

// The RGB profile `icc`, or sRGB when it is empty; null when it is not an
// RGB device profile lcms2 can read.
Profile OpenRgb(std::span<const std::uint8_t> icc) {
  Profile p = icc.empty() ? Profile(cmsCreate_sRGBProfile()) : Open(icc);
  if (!IsRgbDeviceProfile(p.get())) return nullptr;
  return p;
}

constexpr cmsUInt32Number kIntent = INTENT_RELATIVE_COLORIMETRIC;
constexpr cmsUInt32Number kFlags = cmsFLAGS_BLACKPOINTCOMPENSATION;

// How far a profile's colorants may lie from sRGB's (XYZ, D50-adapted):
// well below what 8 bits can show, well above the rounding of the
// s15Fixed16 numbers profiles store them in and of the adaptation matrices
// different makers use.
constexpr double kColorantTolerance = 0.002;
// How far a tone curve may part from sRGB's, in levels of 8 bits.
constexpr double kCurveToleranceLevels = 0.25;

IccBytes MakeCompactSrgb() {
  Profile p(cmsCreate_sRGBProfile());
  cmsUInt32Number size = 0;
  if (!p || !cmsSaveProfileToMem(p.get(), nullptr, &size) || size < 128) return {};
  IccBytes bytes(size);
  if (!cmsSaveProfileToMem(p.get(), bytes.data(), &size)) return {};
  // The header's creation date (six big-endian numbers from byte 24) is
  // the moment it was made; a fixed one keeps outputs the same from run to
  // run.
  constexpr std::uint8_t kDate[12] = {0x07, 0xE4, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};  // 2020-01-01
  std::copy(std::begin(kDate), std::end(kDate), bytes.begin() + 24);
  return bytes;
}

}  // namespace

const IccBytes& CompactSrgbProfile() {
  static const IccBytes bytes = MakeCompactSrgb();
  return bytes;
}

bool DescribesSrgb(std::span<const std::uint8_t> icc) {
  Profile p = Open(icc);
  if (!IsRgbDeviceProfile(p.get()) || !cmsIsMatrixShaper(p.get())) return false;
  // A table in the profile takes the place of its matrix and curves.
  for (cmsTagSignature table : {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag, cmsSigDToB0Tag,
                                cmsSigDToB1Tag, cmsSigDToB2Tag})
    if (cmsIsTag(p.get(), table)) return false;
  Profile srgb(cmsCreate_sRGBProfile());
  if (!srgb) return false;
  constexpr cmsTagSignature kColorants[] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                            cmsSigBlueColorantTag};
  for (cmsTagSignature tag : kColorants) {
    const auto* have = static_cast<const cmsCIEXYZ*>(cmsReadTag(p.get(), tag));
    const auto* want = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb.get(), tag));
    if (have == nullptr || want == nullptr) return false;
    if (std::abs(have->X - want->X) > kColorantTolerance ||
        std::abs(have->Y - want->Y) > kColorantTolerance ||
        std::abs(have->Z - want->Z) > kColorantTolerance)
      return false;
  }
  // Each curve, followed by the inverse of sRGB's, must give back every
  // 8-bit level it was given.
  const auto* srgbCurve = static_cast<const cmsToneCurve*>(cmsReadTag(srgb.get(), cmsSigRedTRCTag));
  if (srgbCurve == nullptr) return false;
  Curve inverse(cmsReverseToneCurve(srgbCurve));
  if (!inverse) return false;
  for (cmsTagSignature tag : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
    const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(p.get(), tag));
    if (curve == nullptr) return false;
    for (int level = 0; level < 256; ++level) {
      const cmsFloat32Number x = static_cast<cmsFloat32Number>(level / 255.0);
      const double back = cmsEvalToneCurveFloat(inverse.get(), cmsEvalToneCurveFloat(curve, x));
      if (std::abs(back - x) * 255 > kCurveToleranceLevels) return false;
    }
  }
  return true;
}

std::unique_ptr<RgbConversion> RgbConversion::Make(std::span<const std::uint8_t> from,
                                                   std::span<const std::uint8_t> to) {
  Profile in = OpenRgb(from);
  Profile out = OpenRgb(to);
  if (!in || !out) return nullptr;
  Transform t(cmsCreateTransform(in.get(), TYPE_RGB_8, out.get(), TYPE_RGB_8, kIntent, kFlags));
  if (!t) return nullptr;
  auto* conversion = new (std::nothrow) RgbConversion(t.get());
  if (conversion == nullptr) return nullptr;
  t.release();
  return std::unique_ptr<RgbConversion>(conversion);
}

RgbConversion::~RgbConversion() { cmsDeleteTransform(transform_); }

void RgbConversion::Convert(const std::uint8_t* in, std::uint8_t* out, std::uint32_t width) const {
  // lcms2 reads each pixel before it writes it, so a row may be converted
  // in place.
  cmsDoTransform(transform_, in, out, width);
}

std::unique_ptr<RgbConversion> ConversionToSrgb(std::span<const std::uint8_t> icc) {
  if (icc.empty() || DescribesSrgb(icc)) return nullptr;
  return RgbConversion::Make(icc);
}

Color SrgbColourIn(Color colour, std::span<const std::uint8_t> icc) {
  if (icc.empty() || DescribesSrgb(icc)) return colour;
  Profile srgb(cmsCreate_sRGBProfile());
  Profile target = OpenRgb(icc);
  if (!srgb || !target) return colour;
  // In floating point, so that the one colour is rounded once, at the end.
  Transform t(
      cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, target.get(), TYPE_RGB_DBL, kIntent, kFlags));
  if (!t) return colour;
  const double in[3] = {Red(colour) / 255.0, Green(colour) / 255.0, Blue(colour) / 255.0};
  double out[3] = {};
  cmsDoTransform(t.get(), in, out, 1);
  unsigned level[3];
  for (int i = 0; i < 3; ++i)
    level[i] = static_cast<unsigned>(std::lround(std::clamp(out[i], 0.0, 1.0) * 255));
  return MakeColor(level[0], level[1], level[2]);
}

SrgbRows::SrgbRows(std::unique_ptr<RowSource> source, std::unique_ptr<RgbConversion> conversion)
    : source_(std::move(source)), conversion_(std::move(conversion)) {
  width_ = source_->Width();
  height_ = source_->Height();
  layout_ = PixelLayout::Rgb;
  info_ = source_->TakeInfo();
  info_.icc = CompactSrgbProfile();
}

Status SrgbRows::ReadRows(std::uint8_t* const* rows, std::uint32_t count) {
  if (Status s = source_->ReadRows(rows, count); !s) return s;
  for (std::uint32_t i = 0; i < count; ++i) conversion_->Convert(rows[i], rows[i], width_);
  return {};
}

Result<Picture> TryToOpenPictureFileInSrgb(const std::filesystem::path& path) {
  try {
    Result<std::unique_ptr<RowSource>> opened = OpenPicture(path);
    if (!opened) return opened.failure();
    std::unique_ptr<RowSource> source = std::move(*opened);
    if (std::unique_ptr<RgbConversion> conversion = ConversionToSrgb(source->Info().icc))
      source = std::make_unique<SrgbRows>(std::move(source), std::move(conversion));
    return ReadPicture(*source);
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

}  // namespace velmora
