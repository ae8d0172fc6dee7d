// SPDX-License-Identifier: GPL-3.0-or-later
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
  // Kept in the record inside the reserved block.
  bool removeLocation = false;
  bool removeAllPhotoInfo = false;
  // The sides of the custom size in force, exactly as entered; 0 and 0
  // while a standard size is.
  double customSide1 = 0;
  double customSide2 = 0;
  // The output choices, each 0 for its default.
  std::uint8_t jpegQuality = 0;  // 1-100; 0: 100
  bool convertToSrgb = false;
  std::uint64_t maxOutputBytes = 0;  // 0: no limit
  std::uint16_t minDotsPerInch = 0;  // 0: the usual threshold
  bool skipPrintServiceQuestion = false;
  bool includeSubfolders = false;
  // The unit sides and the frame are shown and typed in: 0 inches, 1
  // centimetres, 2 millimetres.
  std::uint8_t lengthUnit = 0;
  // The standard size in force as its number in the size table plus one; 0
  // leaves it to the whole sides after the block, as earlier versions do.
  std::uint8_t standardSize = 0;
};

// The file is a reserved block of 4000 bytes, then the values in this
// order, little-endian: the flag as one byte (0 or 1), the threshold as a
// double, red, green and blue as 32-bit unsigned numbers, the border width
// as a double, the skipped version's 32 bits, and the two sides rounded to
// whole 32-bit unsigned numbers.
//
// Earlier versions write the block as zeros and never read it. The settings
// added since then live in a record at its start, so that the file keeps
// its size and every earlier value its place:
//
//   0  tag      4 bytes  "VLMR"
//   4  version  16 bits  the last layout its writer knew (2 here)
//   6  length   16 bits  how many bytes of fields follow
//   8  fields, each at a fixed place:
//        +0   remove location               1 byte, 0 or 1
//        +1   remove all photo information  1 byte, 0 or 1
//        +2   custom side 1                 double, 0 for a standard size
//        +10  custom side 2                 double
//      version 2 adds:
//        +18  JPEG quality                  1 byte, 1-100 (0: 100)
//        +19  convert to sRGB               1 byte, 0 or 1
//        +20  largest output file           64 bits, bytes (0: no limit)
//        +28  least print density           16 bits, dots per inch (0: 150)
//        +30  skip the print-service question  1 byte, 0 or 1
//        +31  include sub-folders           1 byte, 0 or 1
//        +32  unit of lengths               1 byte, 0 in, 1 cm, 2 mm
//        +33  standard size                 1 byte, its number + 1 (0: none)
//
// A later version appends its fields and raises the version and the
// length; a reader takes the fields
// it knows that the length covers and passes over the rest. Every field's
// default is its zero, so a block of zeros, a record cut short or one that
// leaves a field out all read as the defaults. A record is recognised by
// its tag, a version above 0 and a length within the block; anything else
// means the defaults. Each field is judged by itself: a value out of its
// range falls back to its default alone. A checksum is left out on purpose:
// one spoilt byte would then cost every value, not just its own.
inline constexpr std::size_t kReservedPrefsBytes = 4000;
inline constexpr std::size_t kPrefsFileSize = kReservedPrefsBytes + 1 + 8 + 3 * 4 + 8 + 3 * 4;
inline constexpr std::size_t kPrefsRecordHeaderBytes = 8;
inline constexpr std::uint16_t kPrefsRecordVersion = 2;

// The record is left out, and the block written as zeros, while each of
// its values is its default: the file is then the one earlier versions
// write.
std::vector<std::byte> EncodePrefs(const StoredPrefs& prefs);

// Takes any bytes: whatever is missing at the end reads as zero and false,
// and a colour channel above 255 counts as 255. Of the reserved block only
// the record is read; a flag that is neither 0 nor 1 reads as false. The
// custom sides are read as they come, for RestoreSettings to judge.
StoredPrefs DecodePrefs(std::span<const std::byte> bytes);

// A print size side as the file stores it: rounded to the nearest whole
// number and kept within 0 .. 2^32 - 1 (NaN becomes 0).
std::uint32_t WholeSide(double side);

}  // namespace velmora
