// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour profiles for the readers: what an RGB output may carry, and the
// conversions for pictures whose own colours are not RGB.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

using IccBytes = std::vector<std::uint8_t>;

enum class IccSpace { None, Rgb, Grey, Cmyk, Other };

// The colour space an ICC profile describes; None for no profile or one
// that cannot be parsed.
IccSpace SpaceOfProfile(std::span<const std::uint8_t> icc);

// The profile to carry on RGB pixels decoded from a picture that had
// `icc`: an RGB profile as it is; for a grey profile, an RGB profile with
// the same tone curve, under which R = G = B looks as the grey did; nothing
// for any other space (the pixels are then taken as sRGB). A profile that
// cannot be parsed is passed on as it is.
IccBytes ProfileForRgbPixels(std::span<const std::uint8_t> icc);

// The sRGB profile, for pictures converted to it.
IccBytes SrgbProfile();

// The RGB profile equivalent to a colour description by code points
// (ITU-T H.273: colour primaries and transfer characteristics). Empty for
// descriptions that mean sRGB or say nothing, and for codes it does not know.
IccBytes ProfileFromCodePoints(int primaries, int transfer);

// CMYK taken as plain ink amounts, for pictures without a CMYK profile.
// `step`: bytes from one pixel to the next; `inverted`: 0 is full ink, as
// Adobe writes CMYK JPEGs.
void CmykToRgbPlainly(const std::uint8_t* cmyk, std::size_t step, std::uint8_t* rgb,
                      std::uint32_t width, bool inverted);

// Converts CMYK pixels to sRGB through the picture's own CMYK profile.
class CmykToSrgb {
 public:
  // Null when the profile is not a usable CMYK profile. `inverted`: 0 is
  // full ink, as Adobe writes CMYK JPEGs; `sixteenBits`: two bytes per
  // sample in the machine's order.
  // `extraSamples`: samples after each pixel's inks (alpha, masks), skipped.
  static std::unique_ptr<CmykToSrgb> Make(std::span<const std::uint8_t> icc, bool inverted,
                                          bool sixteenBits, unsigned extraSamples = 0);
  ~CmykToSrgb();
  CmykToSrgb(const CmykToSrgb&) = delete;
  CmykToSrgb& operator=(const CmykToSrgb&) = delete;
  // One row: `width` CMYK pixels in, `width` RGB pixels out.
  void Convert(const void* cmyk, std::uint8_t* rgb, std::uint32_t width) const;

 private:
  explicit CmykToSrgb(void* transform) : transform_(transform) {}
  void* transform_;
};

// Converts CIE L*a*b* pixels (D50, as TIFF stores them) to sRGB.
class LabToSrgb {
 public:
  // Null when lcms2 cannot make the transform. Each pixel is `step` bytes,
  // its first three samples L (0 to full scale for 0-100) and signed a and
  // b, of one byte or of two in the machine's order.
  static std::unique_ptr<LabToSrgb> Make(bool sixteenBits, std::size_t step);
  ~LabToSrgb();
  LabToSrgb(const LabToSrgb&) = delete;
  LabToSrgb& operator=(const LabToSrgb&) = delete;
  void Convert(const std::uint8_t* lab, std::uint8_t* rgb, std::uint32_t width);

 private:
  LabToSrgb(void* transform, bool sixteenBits, std::size_t step)
      : transform_(transform), sixteenBits_(sixteenBits), step_(step) {}
  void* transform_;
  bool sixteenBits_;
  std::size_t step_;
  std::vector<double> row_;  // L, a, b of each pixel of a row
};

}  // namespace velmora
