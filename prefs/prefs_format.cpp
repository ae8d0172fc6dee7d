// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/prefs_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace velmora {

namespace {

// Appends each value to the vector it refers to, lowest byte first, so the vector must outlive the
// Writer. Nothing already in the vector is overwritten, and a value of n bytes grows it by exactly
// n.
class Writer {
 public:
  explicit Writer(std::vector<std::byte>& out) : out_(out) {}
  // A flag is one byte, 1 for true and 0 for false, which are the only two bytes StrictBool takes
  // as flags.
  void Bool(bool value) { out_.push_back(std::byte{value ? std::uint8_t{1} : std::uint8_t{0}}); }
  void U16(std::uint16_t value) {
    // For 0x1234 the bytes go out as 0x34, then 0x12.
    for (int shift = 0; shift < 16; shift += 8) out_.push_back(std::byte((value >> shift) & 0xFF));
  }
  void U8(std::uint8_t value) { out_.push_back(std::byte{value}); }
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(std::byte((value >> shift) & 0xFF));
  }
  void U64(std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) out_.push_back(std::byte((value >> shift) & 0xFF));
  }
  void Double(double value) {
    // The double's bit pattern goes out unchanged, so Reader::Double gives back the same value,
    // with NaN and the infinities included.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) out_.push_back(std::byte((bits >> shift) & 0xFF));
  }

 private:
  std::vector<std::byte>& out_;
};

// Reads past the end as zeros, so a short file yields the types' defaults.
class Reader {
 public:
  // `at` is the offset the first read starts from. DecodePrefs passes the end of the reserved
  // block, and DecodeRecord passes the tag's end or 0.
  Reader(std::span<const std::byte> bytes, std::size_t at) : bytes_(bytes), at_(at) {}
  bool Bool() { return Byte() != 0; }
  // A flag of the record: only 0 and 1 are flags; any other byte is damage,
  // which reads as the default, false.
  bool StrictBool() { return Byte() == 1; }
  std::uint8_t U8() { return Byte(); }
  std::uint16_t U16() {
    std::uint16_t value = 0;
    // Byte() is promoted to int before the shift, which then holds 0xFF00 at most, and the cast
    // trims it back to 16 bits. Bytes 0x34, 0x12 give 0x1234.
    for (int shift = 0; shift < 16; shift += 8) value |= std::uint16_t(Byte() << shift);
    return value;
  }
  std::uint32_t U32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return value;
  }
  std::uint64_t U64() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 8) value |= std::uint64_t{Byte()} << shift;
    return value;
  }
  double Double() { return std::bit_cast<double>(U64()); }

 private:
  // The offset advances even past the end, so once one read runs out, every later read also gives
  // zeros and the fields keep their order.
  std::uint8_t Byte() {
    const std::uint8_t b = at_ < bytes_.size() ? std::to_integer<std::uint8_t>(bytes_[at_]) : 0;
    ++at_;
    return b;
  }

  std::span<const std::byte> bytes_;
  std::size_t at_;
};

// Clamps a stored channel into a byte: 300 gives 255, and 40 stays 40.
unsigned Channel(std::uint32_t stored) { return std::min<std::uint32_t>(stored, 255); }

constexpr std::byte kRecordTag[] = {std::byte{'V'}, std::byte{'L'}, std::byte{'M'}, std::byte{'R'}};
// The fields of version 1: two flags and two doubles; version 2 adds the
// output choices, the questions and the unit.
constexpr std::size_t kVersion1FieldBytes = 1 + 1 + 8 + 8;
// 18 + 16 = 34 bytes, the offset just after the standard size at +33. This is written as the
// record's length.
constexpr std::size_t kRecordFieldBytes = kVersion1FieldBytes + 1 + 1 + 8 + 2 + 1 + 1 + 1 + 1;

// True only when every record field is zero or false. A NaN side compares unequal to 0, so it
// still gets a record.
bool RecordHoldsDefaults(const StoredPrefs& prefs) {
  return !prefs.removeLocation && !prefs.removeAllPhotoInfo && prefs.customSide1 == 0 &&
         prefs.customSide2 == 0 && prefs.jpegQuality == 0 && !prefs.convertToSrgb &&
         prefs.maxOutputBytes == 0 && prefs.minDotsPerInch == 0 &&
         !prefs.skipPrintServiceQuestion && !prefs.includeSubfolders && prefs.lengthUnit == 0 &&
         prefs.standardSize == 0;
}

// Writes the record over the start of the zeroed block.
void EncodeRecord(const StoredPrefs& prefs, std::vector<std::byte>& out) {
  // The record is built apart: tag, header and 34 field bytes, 42 in all. It is then copied over
  // the block, whose zeros stay beyond it.
  std::vector<std::byte> record(std::begin(kRecordTag), std::end(kRecordTag));
  Writer w(record);
  // Header and field order must match DecodeRecord's reads one for one, as each field's place is
  // fixed only by the bytes written before it.
  w.U16(kPrefsRecordVersion);
  w.U16(kRecordFieldBytes);
  w.Bool(prefs.removeLocation);
  w.Bool(prefs.removeAllPhotoInfo);
  w.Double(prefs.customSide1);
  w.Double(prefs.customSide2);
  w.U8(prefs.jpegQuality);
  w.Bool(prefs.convertToSrgb);
  w.U64(prefs.maxOutputBytes);
  w.U16(prefs.minDotsPerInch);
  w.Bool(prefs.skipPrintServiceQuestion);
  w.Bool(prefs.includeSubfolders);
  w.U8(prefs.lengthUnit);
  w.U8(prefs.standardSize);
  // `out` must already hold at least 42 bytes; EncodePrefs passes the 4000-byte zeroed block.
  std::copy(record.begin(), record.end(), out.begin());
}

// Reads the record's fields into `prefs`, which hold their defaults.
void DecodeRecord(std::span<const std::byte> bytes, StoredPrefs& prefs) {
  // The record never reaches past the reserved block, so the values after it cannot be taken for
  // fields.
  const std::span<const std::byte> block = bytes.first(std::min(bytes.size(), kReservedPrefsBytes));
  if (block.size() < kPrefsRecordHeaderBytes ||
      !std::equal(std::begin(kRecordTag), std::end(kRecordTag), block.begin()))
    return;
  // The header reader starts after the 4-byte tag: the version is at 4 and the length at 6.
  Reader header(block, std::size(kRecordTag));
  const std::uint16_t version = header.U16();
  const std::size_t length = header.U16();
  // A version above 2 is still read, as far as the fields known here go. A length over 3992 would
  // run out of the block, and it drops the whole record.
  if (version == 0 || length > kReservedPrefsBytes - kPrefsRecordHeaderBytes) return;
  // Only the bytes the length covers belong to the record; a field beyond
  // them reads as zeros, its default.
  const std::span<const std::byte> fields = block.subspan(
      kPrefsRecordHeaderBytes, std::min(length, block.size() - kPrefsRecordHeaderBytes));
  Reader r(fields, 0);
  prefs.removeLocation = r.StrictBool();
  prefs.removeAllPhotoInfo = r.StrictBool();
  // Both sides are read even when they will be dropped, so that the reader stays at +18 for the
  // fields after them.
  const double side1 = r.Double();
  const double side2 = r.Double();
  // The two sides are one value: a record cut between them holds neither.
  if (fields.size() >= kVersion1FieldBytes) {
    prefs.customSide1 = side1;
    prefs.customSide2 = side2;
  }
  // Each later field is whole in one read; one cut short reads as zero.
  prefs.jpegQuality = r.U8();
  prefs.convertToSrgb = r.StrictBool();
  const std::uint64_t maxBytes = r.U64();
  // The 8 bytes of maxBytes end at +28. A length of 25 would leave its top three bytes as zeros
  // and give a different number, so the value counts only when all 28 bytes are covered.
  if (fields.size() >= kVersion1FieldBytes + 10) prefs.maxOutputBytes = maxBytes;
  const std::uint16_t minDpi = r.U16();
  // Likewise, the density's two bytes end at +30, so it needs 30 bytes of fields.
  if (fields.size() >= kVersion1FieldBytes + 12) prefs.minDotsPerInch = minDpi;
  prefs.skipPrintServiceQuestion = r.StrictBool();
  prefs.includeSubfolders = r.StrictBool();
  prefs.lengthUnit = r.U8();
  prefs.standardSize = r.U8();
}

}  // namespace

// std::round takes halves away from zero, so 4.5 gives 5, and a side of 5e9 gives 4294967295. Zero
// and negative sides give 0.
std::uint32_t WholeSide(double side) {
  if (std::isnan(side) || side <= 0) return 0;
  constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
  const double whole = std::round(side);
  return whole >= kMax ? std::numeric_limits<std::uint32_t>::max()
                       : static_cast<std::uint32_t>(whole);
}

// The writer appends after the 4000 zero bytes, so the first value lands at offset 4000 and the
// file ends at 4041 bytes, kPrefsFileSize.
std::vector<std::byte> EncodePrefs(const StoredPrefs& prefs) {
  std::vector<std::byte> out(kReservedPrefsBytes, std::byte{0});
  out.reserve(kPrefsFileSize);
  Writer w(out);
  w.Bool(prefs.autoBorderColor);
  w.Double(prefs.autoBorderColorThresholdPercent);
  w.U32(Red(prefs.borderColor));
  w.U32(Green(prefs.borderColor));
  w.U32(Blue(prefs.borderColor));
  w.Double(prefs.borderWidth);
  // The cast keeps the bits: -1 is written as 0xFFFFFFFF, and DecodePrefs reads it back as -1.
  w.U32(static_cast<std::uint32_t>(prefs.lastUpdateCheckVersion));
  w.U32(WholeSide(prefs.size1));
  w.U32(WholeSide(prefs.size2));
  if (!RecordHoldsDefaults(prefs)) EncodeRecord(prefs, out);
  return out;
}

StoredPrefs DecodePrefs(std::span<const std::byte> bytes) {
  // Reading starts at 4000, in the order EncodePrefs wrote the values. A file shorter than 4041
  // bytes leaves its missing tail at zero.
  Reader r(bytes, kReservedPrefsBytes);
  StoredPrefs prefs;
  prefs.autoBorderColor = r.Bool();
  prefs.autoBorderColorThresholdPercent = r.Double();
  const unsigned red = Channel(r.U32());
  const unsigned green = Channel(r.U32());
  const unsigned blue = Channel(r.U32());
  prefs.borderColor = MakeColor(red, green, blue);
  prefs.borderWidth = r.Double();
  prefs.lastUpdateCheckVersion = static_cast<std::int32_t>(r.U32());
  // Only the whole side is stored here, so a side of 8.5 comes back as 9. Its exact value returns
  // only through the record's custom sides.
  prefs.size1 = r.U32();
  prefs.size2 = r.U32();
  // The record is read last, from the start of the bytes, and it sets only its own fields.
  DecodeRecord(bytes, prefs);
  return prefs;
}

}  // namespace velmora
