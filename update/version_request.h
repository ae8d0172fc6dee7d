// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workflows/words.h"

// The start-up question to the version server, and what its answer means.
// Pure functions: no network, no window.
namespace velmora {

struct VersionNumbers {
  int major = 0;
  int minor = 0;
  int bugFix = 0;
};

// The operating system's version; 0.0 when it is not known.
struct OsVersion {
  int major = 0;
  int minor = 0;
};

// The version named by VERSION_ID in the text of an os-release file
// ("12" is 12.0, "22.04" is 22.4); 0.0 when there is none or it is not a
// number.
OsVersion ParseOsRelease(std::string_view text);

// This machine's distribution version, read from the first of `files` that
// can be read.
OsVersion ThisOsVersion(const std::vector<std::filesystem::path>& files = {"/etc/os-release",
                                                                           "/usr/lib/os-release"});

// The fields of the request's one query value, each already cut to length.
struct VersionRequest {
  std::string programNumber;  // 4 characters
  std::string version;        // 1 to 3 characters
  std::string OS;             // the platform letter
  std::string osVersion;      // 4 characters

  // "1360123M101300000": the fields and the fixed trailing "00000".
  std::string Query() const;
  // "/version/versionb.html?p=" and the query.
  std::string PathAndQuery() const;
};

// The request for `programNumber` from a program at version `running`. A
// skipped version above the running one is sent in its place, so the server
// offers nothing until a newer one than that exists.
VersionRequest BuildVersionRequest(std::int32_t programNumber, VersionNumbers running,
                                   std::int32_t lastUpdateCheckVersion, OsVersion os);

// The request's version field holds three digits, so no higher version
// number can be sent; a skipped version above it is none a release has.
inline constexpr std::int32_t kHighestVersionNumber = 999;

// The answer's longest word the user is shown, in characters.
constexpr std::size_t kMaxAnswerWordLength = 32;

// The body's text before its first white space, line breaks included (all
// of it when there is none), cut to kMaxAnswerWordLength characters, never
// inside one. The body comes from the network and may say anything.
std::string AnswerWord(std::string_view body);

// Whether the server says the running version is the newest.
bool IsLatest(std::string_view answerWord);

// Whether a word names a release: numbers joined by dots ("2", "1.2.4"),
// then perhaps a suffix of a letter and letters, digits or dots, with or
// without a dash before it ("2.1.0b3", "2.1.0-rc1"). ASCII only.
bool LooksLikeVersion(std::string_view word);

// The version a page names, which is offered to the user: its answer word,
// when the server answered 200 with a word that looks like a version. An
// error page, "LATEST", or anything else a 200 answer may carry (a login
// page put in the server's place, markup, broken text) offers nothing.
std::optional<std::string> OfferedVersion(int httpStatus, std::string_view body);

// The number "Skip This Version" remembers for a version name: its digits
// with the dots removed ("1.2.4" is 124), as far as they form a number, held
// within the range of a signed 32-bit integer.
std::int32_t SkipValue(std::string_view answerWord);

// The question put to the user about version `answerWord`, and the same in
// English.
Words UpdateOffer(std::string_view answerWord);
std::string UpdateOfferMessage(std::string_view answerWord);

}  // namespace velmora
