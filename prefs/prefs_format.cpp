#include "prefs/prefs_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

class Writer {
 public:
  explicit Writer(std::vector<std::byte>& out) : out_(out) {}
  void Bool(bool value) { out_.push_back(std::byte{value ? std::uint8_t{1} : std::uint8_t{0}}); }
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(std::byte((value >> shift) & 0xFF));
  }
  void Double(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) out_.push_back(std::byte((bits >> shift) & 0xFF));
  }

 private:
  std::vector<std::byte>& out_;
};

// Reads past the end as zeros, so a short file yields the types' defaults.
class Reader {
 public:
  Reader(std::span<const std::byte> bytes, std::size_t at) : bytes_(bytes), at_(at) {}
  bool Bool() { return Byte() != 0; }
  std::uint32_t U32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return value;
  }
  double Double() {
    std::uint64_t bits = 0;
    for (int shift = 0; shift < 64; shift += 8) bits |= std::uint64_t{Byte()} << shift;
    return std::bit_cast<double>(bits);
  }

 private:
  std::uint8_t Byte() {
    const std::uint8_t b = at_ < bytes_.size() ? std::to_integer<std::uint8_t>(bytes_[at_]) : 0;
    ++at_;
    return b;
  }

  std::span<const std::byte> bytes_;
  std::size_t at_;
};

unsigned Channel(std::uint32_t stored) { return std::min<std::uint32_t>(stored, 255); }

}  // namespace

std::uint32_t WholeSide(double side) {
  if (std::isnan(side) || side <= 0) return 0;
  constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
  const double whole = std::round(side);
  return whole >= kMax ? std::numeric_limits<std::uint32_t>::max()
                       : static_cast<std::uint32_t>(whole);
}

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
  w.U32(static_cast<std::uint32_t>(prefs.lastUpdateCheckVersion));
  w.U32(WholeSide(prefs.size1));
  w.U32(WholeSide(prefs.size2));
  return out;
}

StoredPrefs DecodePrefs(std::span<const std::byte> bytes) {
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
  prefs.size1 = r.U32();
  prefs.size2 = r.U32();
  return prefs;
}

}  // namespace velmora
