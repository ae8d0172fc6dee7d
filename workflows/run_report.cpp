// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/run_report.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/number_text.h"

namespace velmora {
namespace {

// The order must match the list Values returns. ReportLine relies on it: indexes 4 to 10 are
// numbers, 11 is the detail, and 0 and 1 are the paths that may get a hex twin.
constexpr std::array<const char*, 12> kFields = {
    "input",     "output",    "outcome",    "reason",    "old_width", "old_height",
    "old_ratio", "new_width", "new_height", "new_ratio", "dpi",       "detail"};

// A field's value, or nothing for a number the picture never got.
using Value = std::optional<std::string>;

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t ValidSequence(std::string_view text) {
  // Casting to unsigned char keeps the 0x80-and-above comparisons right where char is signed. The
  // caller must pass non-empty text, since byte(0) is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned min = 0;
  // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF start no valid sequence and give 0.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, min = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, min = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4, min = 0x10000;
  else
    return 0;
  if (text.size() < length) return 0;
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For
  // example, C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9. That is at least 0x80, so the length is
  // 2.
  unsigned code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
  if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

// Each byte becomes two lower-case digits, high half first: 0xFF gives "ff", 0x0A gives "0a".
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return hex;
}

// entry.result must not be null. Sizes need a fit and an old width above zero. New sizes come from
// the fit's canvas and appear only for a written picture. An absent number becomes an empty
// optional, while reason and detail are always strings, empty when there is no failure.
std::vector<Value> Values(const ReportEntry& entry) {
  const ItemResult& r = *entry.result;
  const bool measured = r.fit && r.oldWidth > 0;
  const bool written = r.outcome == ItemOutcome::Written && r.fit;
  auto whole = [](std::uint64_t v) { return Value(std::to_string(v)); };
  auto ratio = [](double v) { return Value(FormatNumber(v, "0.000")); };
  return {
      entry.input,
      entry.output,
      std::string(OutcomeWord(r.outcome)),
      r.failure ? Value(std::string(FailureWord(r.failure->kind))) : Value(""),
      measured ? whole(r.oldWidth) : Value(),
      measured ? whole(r.oldHeight) : Value(),
      measured ? ratio(r.fit->oldRatio) : Value(),
      written ? whole(r.fit->canvasW) : Value(),
      written ? whole(r.fit->canvasH) : Value(),
      written ? ratio(r.fit->newRatio) : Value(),
      written && r.dotsPerInch > 0 ? whole(static_cast<std::uint64_t>(r.dotsPerInch)) : Value(),
      r.failure ? Value(r.failure->detail) : Value(""),
  };
}

}  // namespace

// Falls back on "open" for a value outside the switch, matching FailureReason.
std::string_view FailureWord(FailureKind kind) {
  switch (CellOf(kind)) {
    case FailureCell::Open: return "open";
    case FailureCell::TooLarge: return "too-large";
    case FailureCell::Write: return "write";
  }
  return "open";
}

std::string_view OutcomeWord(ItemOutcome outcome) {
  switch (outcome) {
    case ItemOutcome::Written: return "written";
    case ItemOutcome::Kept: return "kept";
    case ItemOutcome::Failed: return "failed";
    case ItemOutcome::Skipped: return "skipped";
  }
  // Falls back on "skipped" for an outcome outside the switch.
  return "skipped";
}

// The backslash is doubled as well, so a literal backslash followed by "t" in a name stays
// distinguishable from an escaped tab.
std::string TsvField(std::string_view text) {
  std::string field;
  field.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\t': field += "\\t"; break;
      case '\n': field += "\\n"; break;
      case '\r': field += "\\r"; break;
      case '\\': field += "\\\\"; break;
      default: field += c;
    }
  }
  return field;
}

// Walks one UTF-8 sequence at a time; valid multi-byte sequences are copied unchanged.
std::string JsonString(std::string_view text, bool& replaced) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string json;
  json.reserve(text.size() + 2);
  replaced = false;
  while (!text.empty()) {
    const std::size_t length = ValidSequence(text);
    if (length == 0) {
      json += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
      replaced = true;
      // Only one byte is dropped, so the byte after a bad lead is examined afresh and may start a
      // valid sequence.
      text.remove_prefix(1);
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (length > 1) {
      json.append(text.substr(0, length));
    } else if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\t') {
      json += "\\t";
    } else if (c == '\r') {
      json += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      json += "\\u00";
      json += kDigits[c >> 4];
      json += kDigits[c & 0xF];
    } else {
      json += static_cast<char>(c);
    }
    text.remove_prefix(length);
  }
  return json;
}

// JSON lines get an empty heading.
std::string ReportHeading(ReportFormat format) {
  if (format != ReportFormat::Tsv) return {};
  std::string line;
  for (const char* field : kFields) {
    if (!line.empty()) line += '\t';
    line += field;
  }
  return line + '\n';
}

std::string ReportLine(ReportFormat format, const ReportEntry& entry) {
  const std::vector<Value> values = Values(entry);
  std::string line;
  if (format == ReportFormat::Tsv) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) line += '\t';
      // An absent value leaves the field empty but keeps its tab, so every line has twelve fields.
      if (values[i]) line += TsvField(*values[i]);
    }
    return line + '\n';
  }
  // Numbers are JSON numbers (null when the picture never got one); the
  // rest are strings.
  constexpr std::size_t kFirstNumber = 4, kDetail = 11;
  // The hex fields are gathered here and appended after all twelve fields, so they close the
  // object.
  std::string exact;
  line = "{";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ',';
    line += '"';
    line += kFields[i];
    line += "\":";
    if (i >= kFirstNumber && i < kDetail) {
      // Numbers go in unquoted as their text; an absent one becomes null.
      line += values[i] ? *values[i] : "null";
      continue;
    }
    bool replaced = false;
    // Input and output are always present in Values, so dereferencing them for Hex after a
    // replacement always has a value.
    line += '"' + JsonString(values[i].value_or(""), replaced) + '"';
    // A path that is no valid UTF-8 is given once more, byte for byte.
    if (replaced && i < 2)
      exact += ",\"" + std::string(kFields[i]) + "_hex\":\"" + Hex(*values[i]) + '"';
  }
  return line + exact + "}\n";
}

}  // namespace velmora
