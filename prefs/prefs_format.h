#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/picture.h"

namespace velmora {

// The settings that outlive a run, as the preferences file holds them.
struct StoredPrefs {
  bool autoBorderColor = false;
  double autoBorderColorThresholdPercent = 0;
  Color borderColor = 0;
  double borderWidth = 0;
  std::int32_t lastUpdateCheckVersion = 0;
  double size1 = 0;  // whole inches once they have been through the file
  double size2 = 0;
};

// The file is 4000 zero bytes, kept for compatibility and never read, then
// the values in this order, little-endian: the flag as one byte (0 or 1),
// the threshold as a double, red, green and blue as 32-bit unsigned
// numbers, the border width as a double, the skipped version's 32 bits, and
// the two sides rounded to whole 32-bit unsigned numbers.
inline constexpr std::size_t kReservedPrefsBytes = 4000;
inline constexpr std::size_t kPrefsFileSize = kReservedPrefsBytes + 1 + 8 + 3 * 4 + 8 + 3 * 4;

std::vector<std::byte> EncodePrefs(const StoredPrefs& prefs);

// Takes any bytes: the reserved block is skipped unread, whatever is
// missing at the end reads as zero and false, and a colour channel above
// 255 counts as 255.
StoredPrefs DecodePrefs(std::span<const std::byte> bytes);

// A print size side as the file stores it: rounded to the nearest whole
// number and kept within 0 .. 2^32 - 1 (NaN becomes 0).
std::uint32_t WholeSide(double side);

}  // namespace velmora
