// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/version_request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

namespace velmora {
namespace {

// One packed query: the program number, the running version, a skipped version and the OS version,
// and the query text they must give.
struct RequestCase {
  const char* name;
  std::int32_t programNumber;
  VersionNumbers running;
  std::int32_t skipped;
  OsVersion os;
  const char* query;
};

// Each expected query is 17 characters: four for the program number, three for the version, the
// letter M, four for the OS version, then 00000; the first case gives 1360, 123, M, 1013 and
// 00000.
const RequestCase kRequests[] = {
    {"NothingSkipped", 1360, {1, 2, 3}, 0, {10, 13}, "1360123M101300000"},
    {"HigherSkippedVersionIsSent", 1360, {1, 2, 3}, 124, {10, 13}, "1360124M101300000"},
    {"LowerSkippedVersionIsNot", 1360, {1, 2, 3}, 99, {10, 13}, "1360123M101300000"},
    {"SkippedVersionCutToThree", 1360, {1, 2, 3}, 1000, {10, 13}, "1360100M101300000"},
    {"TwoDigitMinorCutToThree", 1360, {1, 10, 2}, 0, {10, 13}, "1360110M101300000"},
    {"OneDigitOsMinorPadded", 1360, {1, 2, 3}, 0, {10, 9}, "1360123M100900000"},
    {"UnknownOs", 1360, {1, 2, 3}, 0, {0, 0}, "1360123M000000000"},
    {"DistributionTwelve", 1360, {0, 1, 0}, 0, {12, 0}, "1360010M120000000"},
    {"LongOsVersionCutToFour", 1360, {1, 2, 3}, 0, {2023, 1}, "1360123M202300000"},
    {"ShortProductNumberPadded", 7, {1, 2, 3}, 0, {10, 13}, "0007123M101300000"},
    {"LongProductNumberCut", 123456, {1, 2, 3}, 0, {10, 13}, "1234123M101300000"},
    {"NegativeSkippedVersionIgnored", 1360, {1, 2, 3}, -5, {10, 13}, "1360123M101300000"},
};

class Request : public testing::TestWithParam<RequestCase> {};

// The cases set the rules: a skipped version replaces the running one only when higher (124 over
// 123, but not 99 or -5); each field keeps its leading digits, so 1000 gives 100, 1.10.2 gives
// 110, 123456 gives 1234 and OS 2023.1 gives 2023; short numbers are padded with zeros, 7 to 0007
// and OS 10.9 to 1009.
TEST_P(Request, PacksTheQuery) {
  const RequestCase& c = GetParam();
  const VersionRequest request = BuildVersionRequest(c.programNumber, c.running, c.skipped, c.os);
  EXPECT_EQ(request.Query(), c.query);
  // The query is sent as the p parameter of one fixed path.
  EXPECT_EQ(request.PathAndQuery(), std::string("/version/versionb.html?p=") + c.query);
}

// The last argument names each instance after its case, so a failure reports the case's name.
INSTANTIATE_TEST_SUITE_P(Fields, Request, testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

struct OsReleaseCase {
  const char* name;
  const char* text;
  int major, minor;
};

// Only the exact VERSION_ID key counts, bare or in either kind of quotes, with CRLF endings
// allowed; 22.04 gives 22 and 4, a third part is ignored, and a missing, non-numeric or oversized
// value gives 0 and 0.
const OsReleaseCase kOsReleases[] = {
    {"Debian", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n", 12, 0},
    {"Ubuntu", "NAME=\"Ubuntu\"\nVERSION_ID=\"22.04\"\nID=ubuntu\n", 22, 4},
    {"Unquoted", "VERSION_ID=39\n", 39, 0},
    {"SingleQuotes", "VERSION_ID='15.5'\r\n", 15, 5},
    {"ThreeParts", "ID=alpine\nVERSION_ID=3.19.1\n", 3, 19},
    {"NoVersion", "NAME=\"Arch Linux\"\nBUILD_ID=rolling\n", 0, 0},
    {"NotANumber", "VERSION_ID=\"rolling\"\n", 0, 0},
    {"OtherKeyWithTheSameEnding", "IMAGE_VERSION_ID=7\nVERSION_ID=8.2\n", 8, 2},
    {"TooLarge", "VERSION_ID=99999999999999\n", 0, 0},
    {"Empty", "", 0, 0},
};

class OsRelease : public testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsRelease, GivesTheVersion) {
  const OsReleaseCase& c = GetParam();
  const OsVersion os = ParseOsRelease(c.text);
  EXPECT_EQ(os.major, c.major);
  EXPECT_EQ(os.minor, c.minor);
}

INSTANTIATE_TEST_SUITE_P(Files, OsRelease, testing::ValuesIn(kOsReleases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThisOsVersion, ReadsTheFirstFileThatExists) {
  // A fixed folder under gtest's temporary directory; if it is left from an earlier run,
  // create_directories accepts it and the ofstream below truncates the file.
  const auto dir = std::filesystem::path(testing::TempDir()) / "os-release-test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "second") << "VERSION_ID=\"11.7\"\n";
  // The paths are tried in order and the first that exists is read, so the missing one is passed
  // over.
  const OsVersion os = ThisOsVersion({dir / "missing", dir / "second"});
  EXPECT_EQ(os.major, 11);
  EXPECT_EQ(os.minor, 7);
  // With no file found the version is 0 and 0, as for an unreadable file.
  const OsVersion none = ThisOsVersion({dir / "missing"});
  EXPECT_EQ(none.major, 0);
  EXPECT_EQ(none.minor, 0);
}

struct AnswerCase {
  const char* name;
  std::string body;
  bool latest;
  std::string word;
  std::int32_t skip;
};

// AnswerWord keeps the body up to its first white space and at most 32 characters, a character
// being a whole UTF-8 sequence or else one stray byte; leading white space leaves it empty.
// IsLatest matches LATEST exactly. SkipValue packs the leading dotted digits, so 1.2.4 gives 124
// and 2.0b1 gives 20, a word starting with neither digit nor minus gives 0, and values past int32
// are clamped to its ends.
const AnswerCase kAnswers[] = {
    {"Latest", "LATEST", true, "LATEST", 0},
    {"LatestAndMore", "LATEST and more", true, "LATEST", 0},
    // Any white space ends the word, line breaks included.
    {"LatestAndLineBreak", "LATEST\n", true, "LATEST", 0},
    {"LatestAndCrLf", "LATEST\r\n", true, "LATEST", 0},
    {"VersionAndTab", "1.2.4\tbeta", false, "1.2.4", 124},
    {"VersionOnSeveralLines", "1.2.4\nfixes", false, "1.2.4", 124},
    {"LeadingLineBreak", "\n1.2.4", false, "", 0},
    {"OtherCase", "latest", false, "latest", 0},
    {"NewVersion", "1.2.4 is out", false, "1.2.4", 124},
    {"Empty", "", false, "", 0},
    {"LeadingSpace", " 1.2.4", false, "", 0},
    {"ErrorPage", "<html><head><title>404 Not Found</title>", false, "<html><head><title>404", 0},
    {"Markup", "<b>2.0</b> now", false, "<b>2.0</b>", 0},
    {"DigitsThenLetters", "2.0b1 beta", false, "2.0b1", 20},
    {"TooLargeForInt32", "99999.99999.9", false, "99999.99999.9", 2147483647},
    {"TooSmallForInt32", "-99999.99999.9", false, "-99999.99999.9", -2147483647 - 1},
    {"HugeBody", std::string(100000, '7'), false, std::string(32, '7'), 2147483647},
    // A cut never splits a character: 31 letters and then 'é' is 32.
    {"CutOnCharacters", std::string(31, 'a') + "\xC3\xA9" + "zzz", false,
     std::string(31, 'a') + "\xC3\xA9", 0},
    // A byte that is no part of a whole UTF-8 character counts as one of its
    // own, so broken text is cut at 32 like any other.
    {"StrayContinuationBytesAreCut", std::string(5000, '\x80'), false, std::string(32, '\x80'), 0},
    {"VersionAndStrayBytesAreCut", "1.2.4" + std::string(100, '\xBF'), false,
     "1.2.4" + std::string(27, '\xBF'), 124},
    // The start of a character without its end is one broken character.
    {"CharacterCutShortIsOne", std::string(31, 'a') + "\xE2\x82" + "zzz", false,
     std::string(31, 'a') + "\xE2\x82", 0},
};

class Answer : public testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, IsRead) {
  const AnswerCase& c = GetParam();
  // Both checks are given the cut word, not the body.
  const std::string word = AnswerWord(c.body);
  EXPECT_EQ(word, c.word);
  EXPECT_EQ(IsLatest(word), c.latest);
  EXPECT_EQ(SkipValue(word), c.skip);
}

INSTANTIATE_TEST_SUITE_P(Bodies, Answer, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

struct OfferCase {
  const char* name;
  int status;
  std::string body;
  std::optional<std::string> offered;
};

// OfferedVersion gives a version only for status 200 and a word of release form: dot-separated
// numbers with no empty part, optionally followed by letters and digits or by a dash and a suffix
// with letters, as in 2.1.0b3 or 2.1.0-rc.2; the word is cut first, so 100 sevens are offered as
// 32.
const OfferCase kOffers[] = {
    {"NewVersion", 200, "1.2.4 is out", "1.2.4"},
    {"NewVersionAndLineBreak", 200, "1.2.4\n", "1.2.4"},
    {"Latest", 200, "LATEST", std::nullopt},
    {"LatestAndLineBreak", 200, "LATEST\n", std::nullopt},
    {"EmptyPage", 200, "", std::nullopt},
    {"BlankPage", 200, " \r\n", std::nullopt},
    // Only a 200 answer is the server's word; any other is not a version.
    {"NotFound", 404, "<h1>Not Found</h1>", std::nullopt},
    {"ServerError", 500, "9.9 broken", std::nullopt},
    {"Redirect", 302, "1.2.4", std::nullopt},
    {"NoContent", 204, "", std::nullopt},
    {"OtherSuccess", 203, "1.2.4", std::nullopt},
    // The forms a release is named by.
    {"OneNumber", 200, "3", "3"},
    {"Beta", 200, "2.1.0b3 is out", "2.1.0b3"},
    {"ReleaseCandidate", 200, "2.1.0-rc1\n", "2.1.0-rc1"},
    {"DottedSuffix", 200, "2.1.0-rc.2", "2.1.0-rc.2"},
    {"DigitsThenLetters", 200, "2.0b1 beta", "2.0b1"},
    {"LongVersionCut", 200, std::string(100, '7'), std::string(32, '7')},
    // Anything else is no version, whatever a 200 answer carries: a login
    // page put in the server's place, markup, broken text.
    {"LoginPage", 200, "<!DOCTYPE html>\n<html><head><title>Welcome", std::nullopt},
    {"Markup", 200, "<b>2.0</b> now", std::nullopt},
    {"ErrorText", 200, "Error: database unavailable", std::nullopt},
    {"OtherCaseLatest", 200, "latest", std::nullopt},
    {"LetterFirst", 200, "v2.0", std::nullopt},
    {"Negative", 200, "-1.2.4", std::nullopt},
    {"LeadingDot", 200, ".5", std::nullopt},
    {"TrailingDot", 200, "1.2.", std::nullopt},
    {"TwoDots", 200, "1..2", std::nullopt},
    {"DashWithoutLetters", 200, "2.0-1", std::nullopt},
    {"SuffixWithMarkup", 200, "2.0-rc1<br>", std::nullopt},
    {"NonAsciiSuffix", 200, "2.0\xC3\xA9", std::nullopt},
    {"StrayBytes", 200, std::string(5000, '\x80'), std::nullopt},
    {"VersionAndStrayBytes", 200, "1.2.4\x80\x80", std::nullopt},
};

class Offer : public testing::TestWithParam<OfferCase> {};

TEST_P(Offer, ComesOnlyFromAVersion) {
  const OfferCase& c = GetParam();
  EXPECT_EQ(OfferedVersion(c.status, c.body), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Pages, Offer, testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateOffer, NamesTheVersion) {
  // The version is put into one fixed English sentence.
  EXPECT_EQ(UpdateOfferMessage("1.2.4"),
            "A new version of this program, 1.2.4, is now available. Would you like your web "
            "browser to open the download page so you can get a copy?");
}

}  // namespace
}  // namespace velmora
