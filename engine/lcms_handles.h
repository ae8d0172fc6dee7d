// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Owners for lcms2's handles, for the code that converts colours.

#include <lcms2.h>

#include <cstdint>
#include <memory>
#include <span>

namespace velmora::lcms {

struct ProfileClose {
  void operator()(void* p) const noexcept { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileClose>;

struct TransformDelete {
  void operator()(void* t) const noexcept { cmsDeleteTransform(t); }
};
using Transform = std::unique_ptr<void, TransformDelete>;

struct CurveFree {
  void operator()(cmsToneCurve* c) const noexcept { cmsFreeToneCurve(c); }
};
using Curve = std::unique_ptr<cmsToneCurve, CurveFree>;

// The profile in `icc`; nothing when there are no bytes or lcms2 cannot
// read them.
inline Profile OpenProfile(std::span<const std::uint8_t> icc) {
  if (icc.empty()) return nullptr;
  return Profile(cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size())));
}

}  // namespace velmora::lcms
