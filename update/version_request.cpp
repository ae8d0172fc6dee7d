// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/version_request.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/number_text.h"

namespace velmora {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole of `text` as a non-negative int, if it is one.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// The bytes of the UTF-8 character `text` begins with (`text` not empty).
// A byte that starts no valid character, with whatever part of one follows
// it, counts as one character of its own.
std::size_t Utf8CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // The bytes a lead byte calls for, and the range its second byte must lie
  // in (narrower than 80..BF where that keeps out overlong forms, UTF-16
  // surrogates and numbers above U+10FFFF).
  std::size_t length = 1;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  std::size_t i = 1;
  for (; i < length && i < text.size(); ++i) {
    const unsigned char next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) break;
  }
  return i;
}

}  // namespace

OsVersion ParseOsRelease(std::string_view text) {
  constexpr std::string_view kKey = "VERSION_ID=";
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.starts_with(kKey)) continue;
    std::string_view value = line.substr(kKey.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    const std::size_t point = value.find('.');
    const std::optional<int> major = WholeNumber(value.substr(0, point));
    if (!major) return {};
    // "3.19.1" is 3.19; a minor part that is no number counts as 0.
    std::optional<int> minor;
    if (point != std::string_view::npos) {
      std::string_view rest = value.substr(point + 1);
      minor = WholeNumber(rest.substr(0, rest.find('.')));
    }
    return {*major, minor.value_or(0)};
  }
  return {};
}

OsVersion ThisOsVersion(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    // The file is a few hundred bytes; anything past 64 KB is not one.
    std::string text(64 * 1024, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseOsRelease(text);
  }
  return {};
}

std::string VersionRequest::Query() const {
  return programNumber + version + OS + osVersion + "00000";
}

std::string VersionRequest::PathAndQuery() const { return "/version/versionb.html?p=" + Query(); }

VersionRequest BuildVersionRequest(std::int32_t programNumber, VersionNumbers running,
                                   std::int32_t lastUpdateCheckVersion, OsVersion os) {
  char buffer[32];
  VersionRequest request;
  request.OS = "M";
  std::snprintf(buffer, sizeof buffer, "%02d%02d", os.major, os.minor);
  request.osVersion = Cut(buffer, 4);
  request.version = std::to_string(running.major) + std::to_string(running.minor) +
                    std::to_string(running.bugFix);
  if (TextToNumber(request.version) < lastUpdateCheckVersion)
    request.version = std::to_string(lastUpdateCheckVersion);
  request.version = Cut(request.version, 3);
  std::snprintf(buffer, sizeof buffer, "%04d", int(programNumber));
  request.programNumber = Cut(buffer, 4);
  return request;
}

std::string AnswerWord(std::string_view body) {
  std::string_view word = body.substr(0, body.find_first_of(" \t\n\r\v\f"));
  // Count characters, not bytes, so a cut never splits one in UTF-8; broken
  // text counts too, so that it cannot slip past the cut.
  std::size_t end = 0;
  for (std::size_t characters = 0; end < word.size() && characters < kMaxAnswerWordLength;
       ++characters)
    end += Utf8CharacterLength(word.substr(end));
  return std::string(word.substr(0, end));
}

bool IsLatest(std::string_view answerWord) { return answerWord == "LATEST"; }

bool LooksLikeVersion(std::string_view word) {
  // Plain ASCII tests: the C library's idea of a letter depends on the locale.
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t i = 0;
  const auto number = [&] {
    const std::size_t start = i;
    while (i < word.size() && digit(word[i])) ++i;
    return i > start;
  };
  if (!number()) return false;
  while (i < word.size() && word[i] == '.') {
    ++i;
    if (!number()) return false;
  }
  if (i == word.size()) return true;
  if (word[i] == '-') ++i;
  if (i == word.size() || !letter(word[i])) return false;
  while (i < word.size() && (letter(word[i]) || digit(word[i]) || word[i] == '.')) ++i;
  return i == word.size();
}

std::optional<std::string> OfferedVersion(int httpStatus, std::string_view body) {
  constexpr int kOk = 200;
  if (httpStatus != kOk) return std::nullopt;
  std::string word = AnswerWord(body);
  if (IsLatest(word) || !LooksLikeVersion(word)) return std::nullopt;
  return word;
}

std::int32_t SkipValue(std::string_view answerWord) {
  std::string digits;
  std::copy_if(answerWord.begin(), answerWord.end(), std::back_inserter(digits),
               [](char c) { return c != '.'; });
  const double value = std::trunc(TextToNumber(digits));
  constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
  if (value <= kLowest) return kLowest;
  if (value >= kHighest) return kHighest;
  return static_cast<std::int32_t>(value);
}

Words UpdateOffer(std::string_view answerWord) {
  return Words(VELMORA_WORDS("UpdateOffer",
                             "A new version of this program, %1, is now available. Would you like "
                             "your web browser to open the download page so you can get a copy?"),
               {std::string(answerWord)});
}

std::string UpdateOfferMessage(std::string_view answerWord) {
  return English(UpdateOffer(answerWord));
}

}  // namespace velmora
