// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "prefs/prefs_file.h"
#include "prefs/prefs_format.h"
#include "prefs/prefs_settings.h"
#include "tests/support/fsync_spy.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> out;
  for (int v : values) out.push_back(std::byte(v));
  return out;
}

std::vector<std::byte> Zeros(std::size_t n) { return std::vector<std::byte>(n, std::byte{0}); }

std::vector<std::byte> Cat(std::vector<std::byte> a, const std::vector<std::byte>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The example of a user who closes with 8x10, border 0.25 in, automatic
// colour on at 35 % and colour (10, 20, 30), written out byte by byte.
StoredPrefs Example() { return {true, 35.0, MakeColor(10, 20, 30), 0.25, 124, 10, 8}; }
std::vector<std::byte> ExampleBytes() {
  return Cat(Zeros(4000), Bytes({
                              0x01,                                            // automatic colour
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x41, 0x40,  // 35.0
                              10,   0,    0,    0,                             // red
                              20,   0,    0,    0,                             // green
                              30,   0,    0,    0,                             // blue
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x3F,  // 0.25
                              0x7C, 0x00, 0x00, 0x00,                          // 124
                              10,   0,    0,    0,                             // size1
                              8,    0,    0,    0,                             // size2
                          }));
}

void ExpectSame(const StoredPrefs& got, const StoredPrefs& want) {
  EXPECT_EQ(got.autoBorderColor, want.autoBorderColor);
  EXPECT_EQ(got.autoBorderColorThresholdPercent, want.autoBorderColorThresholdPercent);
  EXPECT_EQ(got.borderColor, want.borderColor);
  EXPECT_EQ(got.borderWidth, want.borderWidth);
  EXPECT_EQ(got.lastUpdateCheckVersion, want.lastUpdateCheckVersion);
  EXPECT_EQ(got.size1, want.size1);
  EXPECT_EQ(got.size2, want.size2);
  EXPECT_EQ(got.removeLocation, want.removeLocation);
  EXPECT_EQ(got.removeAllPhotoInfo, want.removeAllPhotoInfo);
  EXPECT_EQ(got.customSide1, want.customSide1);
  EXPECT_EQ(got.customSide2, want.customSide2);
  EXPECT_EQ(got.jpegQuality, want.jpegQuality);
  EXPECT_EQ(got.convertToSrgb, want.convertToSrgb);
  EXPECT_EQ(got.maxOutputBytes, want.maxOutputBytes);
  EXPECT_EQ(got.minDotsPerInch, want.minDotsPerInch);
  EXPECT_EQ(got.skipPrintServiceQuestion, want.skipPrintServiceQuestion);
  EXPECT_EQ(got.includeSubfolders, want.includeSubfolders);
  EXPECT_EQ(got.lengthUnit, want.lengthUnit);
  EXPECT_EQ(got.standardSize, want.standardSize);
}

TEST(PrefsFormat, WritesTheExactLayout) {
  const std::vector<std::byte> bytes = EncodePrefs(Example());
  EXPECT_EQ(bytes.size(), kPrefsFileSize);
  EXPECT_EQ(bytes, ExampleBytes());
  ExpectSame(DecodePrefs(bytes), Example());
}

TEST(PrefsFormat, ReservedBlockIsNeverRead) {
  std::vector<std::byte> bytes = ExampleBytes();
  for (std::size_t i = 0; i < 4000; ++i) bytes[i] = std::byte(0xA5 ^ (i & 0xFF));
  ExpectSame(DecodePrefs(bytes), Example());
}

TEST(PrefsFormat, SidesAreStoredWhole) {
  struct Case {
    double side;
    std::uint32_t stored;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {{4, 4},
                        {9, 9},
                        {4.5, 5},
                        {8.4, 8},
                        {0.4, 0},
                        {0, 0},
                        {-3, 0},
                        {nan, 0},
                        {4294967295.0, 4294967295u},
                        {1e20, 4294967295u}};
  for (const Case& c : cases) {
    EXPECT_EQ(WholeSide(c.side), c.stored) << c.side;
    StoredPrefs prefs;
    prefs.size1 = c.side;
    prefs.size2 = c.side;
    const StoredPrefs back = DecodePrefs(EncodePrefs(prefs));
    EXPECT_EQ(back.size1, double(c.stored)) << c.side;
    EXPECT_EQ(back.size2, double(c.stored)) << c.side;
  }
}

TEST(PrefsFormat, DamagedValuesReadAsTheyCome) {
  // Any non-zero byte is true; channels above 255 become 255; the skipped
  // version keeps all its 32 bits, sign included.
  std::vector<std::byte> bytes = ExampleBytes();
  bytes[4000] = std::byte{0x7F};
  const std::vector<std::byte> huge = Bytes({0x00, 0x01, 0x00, 0x00});      // 256
  const std::vector<std::byte> max = Bytes({0xFF, 0xFF, 0xFF, 0xFF});       // 2^32 - 1
  const std::vector<std::byte> minusTwo = Bytes({0xFE, 0xFF, 0xFF, 0xFF});  // -2
  std::copy(huge.begin(), huge.end(), bytes.begin() + 4009);
  std::copy(max.begin(), max.end(), bytes.begin() + 4017);
  std::copy(minusTwo.begin(), minusTwo.end(), bytes.begin() + 4029);
  const StoredPrefs prefs = DecodePrefs(bytes);
  EXPECT_TRUE(prefs.autoBorderColor);
  EXPECT_EQ(prefs.borderColor, MakeColor(255, 20, 255));
  EXPECT_EQ(prefs.lastUpdateCheckVersion, -2);
  EXPECT_EQ(EncodePrefs(prefs)[4029], std::byte{0xFE});
}

TEST(PrefsFormat, ShortFilesReadAsZerosAndFalse) {
  struct Case {
    const char* name;
    std::size_t length;
    bool autoColor;
    double threshold;
    Color color;
  };
  // Cut inside the threshold: its low bytes are there, its high bytes (the
  // exponent) are not, so it reads as 0.
  const Case cases[] = {
      {"empty", 0, false, 0, 0},
      {"reserved block only", 4000, false, 0, 0},
      {"inside the threshold", 4005, true, 0, 0},
      {"up to the green channel", 4013, true, 35, MakeColor(10, 0, 0)},
      {"all but the last byte", kPrefsFileSize - 1, true, 35, MakeColor(10, 20, 30)}};
  const std::vector<std::byte> whole = ExampleBytes();
  for (const Case& c : cases) {
    const StoredPrefs prefs = DecodePrefs(std::span(whole).first(c.length));
    EXPECT_EQ(prefs.autoBorderColor, c.autoColor) << c.name;
    EXPECT_EQ(prefs.autoBorderColorThresholdPercent, c.threshold) << c.name;
    EXPECT_EQ(prefs.borderColor, c.color) << c.name;
  }
  // The last side lost its top byte only: 8 still reads as 8.
  EXPECT_EQ(DecodePrefs(std::span(whole).first(kPrefsFileSize - 1)).size2, 8);
  EXPECT_EQ(DecodePrefs(std::span(whole).first(kPrefsFileSize - 4)).size2, 0);
}

// The settings a window holds once 4x6 is selected, before the stored ones
// come in; the custom sides are the window's own.
FitSettings Before() {
  FitSettings settings;
  SelectSize(settings, PrintSize::X6);
  settings.customX = 9;
  settings.customY = 5;
  return settings;
}

// The example with the values of the record in the reserved block: both
// photo-information items on, the custom size 10.25 x 7.75 in force, whose
// sides the whole-number fields after the block store as 10 and 8, quality
// 90 under a 20 MB limit in sRGB, 200 dpi at least, no print-service
// question, sub-folders included and lengths in centimetres.
StoredPrefs RecordExample() {
  StoredPrefs prefs = Example();
  prefs.removeLocation = true;
  prefs.removeAllPhotoInfo = true;
  prefs.customSide1 = 10.25;
  prefs.customSide2 = 7.75;
  prefs.jpegQuality = 90;
  prefs.convertToSrgb = true;
  prefs.maxOutputBytes = 20'000'000;
  prefs.minDotsPerInch = 200;
  prefs.skipPrintServiceQuestion = true;
  prefs.includeSubfolders = true;
  prefs.lengthUnit = 1;
  prefs.standardSize = 0;
  return prefs;
}
std::vector<std::byte> RecordExampleBytes() {
  std::vector<std::byte> bytes = Cat(Bytes({
                                         'V',  'L',  'M',  'R',  // tag
                                         2,    0,                // version
                                         34,   0,                // length
                                         1,                      // location
                                         1,                      // all
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x24, 0x40,  // 10.25
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F, 0x40,  // 7.75
                                         90,                                              // quality
                                         1,                                               // sRGB
                                         0x00, 0x2D, 0x31, 0x01, 0x00, 0x00, 0x00, 0x00,  // 20 MB
                                         200,  0,                                         // dpi
                                         1,  // no question
                                         1,  // sub-folders
                                         1,  // cm
                                         0,  // no standard size
                                     }),
                                     Zeros(4000 - 42));
  const std::vector<std::byte> after = ExampleBytes();
  bytes.insert(bytes.end(), after.begin() + 4000, after.end());
  return bytes;
}

TEST(PrefsRecord, WritesTheExactLayout) {
  const std::vector<std::byte> bytes = EncodePrefs(RecordExample());
  EXPECT_EQ(bytes.size(), kPrefsFileSize);
  EXPECT_EQ(kPrefsFileSize, 4041u);
  EXPECT_EQ(bytes, RecordExampleBytes());
  // After the block, the bytes an earlier version writes for the same values.
  const std::vector<std::byte> old = ExampleBytes();
  EXPECT_TRUE(std::equal(bytes.begin() + 4000, bytes.end(), old.begin() + 4000, old.end()));
  ExpectSame(DecodePrefs(bytes), RecordExample());
}

TEST(PrefsRecord, DefaultsLeaveTheBlockZero) {
  // What every earlier version wrote and reads: a user who never changes the
  // new settings keeps the very same file.
  EXPECT_EQ(EncodePrefs(Example()), ExampleBytes());
  const StoredPrefs zeroed = DecodePrefs(ExampleBytes());
  EXPECT_FALSE(zeroed.removeLocation);
  EXPECT_FALSE(zeroed.removeAllPhotoInfo);
  EXPECT_EQ(zeroed.customSide1, 0);
  EXPECT_EQ(zeroed.customSide2, 0);
}

TEST(PrefsRecord, EachValueAloneIsWritten) {
  // Any value off its default brings the record; each comes back alone.
  const std::pair<const char*, void (*)(StoredPrefs&)> changes[] = {
      {"location", [](StoredPrefs& p) { p.removeLocation = true; }},
      {"all", [](StoredPrefs& p) { p.removeAllPhotoInfo = true; }},
      {"custom",
       [](StoredPrefs& p) {
         p.customSide1 = 8.5;
         p.customSide2 = 11;
       }},
      {"quality", [](StoredPrefs& p) { p.jpegQuality = 1; }},
      {"sRGB", [](StoredPrefs& p) { p.convertToSrgb = true; }},
      {"limit", [](StoredPrefs& p) { p.maxOutputBytes = 0xFEDC'BA98'7654'3210; }},
      {"dpi", [](StoredPrefs& p) { p.minDotsPerInch = 0xFFFF; }},
      {"question", [](StoredPrefs& p) { p.skipPrintServiceQuestion = true; }},
      {"sub-folders", [](StoredPrefs& p) { p.includeSubfolders = true; }},
      {"unit", [](StoredPrefs& p) { p.lengthUnit = 2; }},
      {"standard size", [](StoredPrefs& p) { p.standardSize = 9; }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    StoredPrefs prefs = Example();
    change(prefs);
    const std::vector<std::byte> bytes = EncodePrefs(prefs);
    EXPECT_EQ(bytes[0], std::byte{'V'});
    ExpectSame(DecodePrefs(bytes), prefs);
  }
}

// One thing done to the record of RecordExampleBytes(), and what comes back
// once the settings are restored from it.
struct SpoiledRecordCase {
  const char* name;
  void (*spoil)(std::vector<std::byte>& bytes);
  bool customSize, removeLocation, removeAll;
  std::optional<PrintSize> size;  // nothing: the custom size
  double side1, side2;            // the settings' sides afterwards
};

void PrintTo(const SpoiledRecordCase& c, std::ostream* os) { *os << c.name; }

void PutDouble(std::vector<std::byte>& bytes, std::size_t at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) bytes[at + std::size_t(i)] = std::byte((bits >> (8 * i)) & 0xFF);
}

class SpoiledRecord : public ::testing::TestWithParam<SpoiledRecordCase> {};

TEST_P(SpoiledRecord, FallsBackPerValue) {
  const SpoiledRecordCase& c = GetParam();
  std::vector<std::byte> bytes = RecordExampleBytes();
  c.spoil(bytes);
  ASSERT_EQ(bytes.size(), kPrefsFileSize);
  const StoredPrefs stored = DecodePrefs(bytes);
  FitSettings settings = Before();
  const RestoredPrefs restored = RestoreSettings(stored, settings);
  EXPECT_EQ(restored.choices.customSize, c.customSize);
  EXPECT_EQ(restored.choices.removeLocation, c.removeLocation);
  EXPECT_EQ(restored.choices.removeAllPhotoInfo, c.removeAll);
  EXPECT_EQ(restored.printSize, c.size);
  EXPECT_EQ(settings.size1, c.side1);
  EXPECT_EQ(settings.size2, c.side2);
  EXPECT_EQ(restored.customSizeCaption.empty(), !c.customSize);
  // The values after the block are never touched by what is in it.
  EXPECT_TRUE(settings.autoBorderColor);
  EXPECT_EQ(settings.autoBorderColorThresholdPercent, 35);
  EXPECT_EQ(settings.borderColor, MakeColor(10, 20, 30));
  EXPECT_EQ(settings.borderWidth, 0.25);
  EXPECT_EQ(restored.lastUpdateCheckVersion, 124);
}

constexpr std::size_t kLocationAt = 8, kAllAt = 9, kSide1At = 10, kSide2At = 18;

// clang-format off
const SpoiledRecordCase kSpoiledRecords[] = {
    {"GoodRecord", [](std::vector<std::byte>&) {}, true, true, true, std::nullopt, 10.25, 7.75},
    {"ZeroedBlock", [](std::vector<std::byte>& b) { std::fill(b.begin(), b.begin() + 4000, std::byte{0}); },
     false, false, false, PrintSize::X10, 10, 8},
    {"RemoveLocationTwo", [](std::vector<std::byte>& b) { b[kLocationAt] = std::byte{2}; },
     true, false, true, std::nullopt, 10.25, 7.75},
    {"RemoveAllFF", [](std::vector<std::byte>& b) { b[kAllAt] = std::byte{0xFF}; },
     true, true, false, std::nullopt, 10.25, 7.75},
    // A custom size that cannot be taken at its word gives the size the
    // whole-number sides after the block give, as in earlier versions.
    {"Side1NaN", [](std::vector<std::byte>& b) { PutDouble(b, kSide1At, std::numeric_limits<double>::quiet_NaN()); },
     false, true, true, PrintSize::X10, 10, 8},
    {"Side1Infinite", [](std::vector<std::byte>& b) { PutDouble(b, kSide1At, std::numeric_limits<double>::infinity()); },
     false, true, true, PrintSize::X10, 10, 8},
    {"Side2Negative", [](std::vector<std::byte>& b) { PutDouble(b, kSide2At, -7.75); },
     false, true, true, PrintSize::X10, 10, 8},
    {"Side2Zero", [](std::vector<std::byte>& b) { PutDouble(b, kSide2At, 0); },
     false, true, true, PrintSize::X10, 10, 8},
    {"Side1Tiny", [](std::vector<std::byte>& b) { PutDouble(b, kSide1At, 5e-324); },
     false, true, true, PrintSize::X10, 10, 8},
    {"SidesDisagreeWithTheWholeSides", [](std::vector<std::byte>& b) { PutDouble(b, kSide1At, 12.5); },
     false, true, true, PrintSize::X10, 10, 8},
    // An older writer's record ends before the sides: they take their default.
    {"ShorterRecord", [](std::vector<std::byte>& b) { b[6] = std::byte{2}; },
     false, true, true, PrintSize::X10, 10, 8},
    // A later writer's record has more fields, which are not read.
    {"LongerRecordOfALaterVersion", [](std::vector<std::byte>& b) {
       b[4] = std::byte{7};
       b[6] = std::byte{76};
       std::fill(b.begin() + 42, b.begin() + 84, std::byte{0xEE}); },
     true, true, true, std::nullopt, 10.25, 7.75},
    // A record not recognised as one gives every value of it its default.
    {"TagSpoiled", [](std::vector<std::byte>& b) { b[1] = std::byte{'X'}; },
     false, false, false, PrintSize::X10, 10, 8},
    {"VersionZero", [](std::vector<std::byte>& b) { b[4] = std::byte{0}; },
     false, false, false, PrintSize::X10, 10, 8},
    {"LengthBeyondTheBlock", [](std::vector<std::byte>& b) { b[6] = std::byte{0xFF}; b[7] = std::byte{0x0F}; },
     false, false, false, PrintSize::X10, 10, 8},
    {"RandomBlock", [](std::vector<std::byte>& b) {
       std::uint32_t state = 12345;
       for (std::size_t i = 0; i < 4000; ++i) {
         state = state * 1664525u + 1013904223u;
         b[i] = std::byte(state >> 24);
       } },
     false, false, false, PrintSize::X10, 10, 8},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Prefs, SpoiledRecord, ::testing::ValuesIn(kSpoiledRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// One thing done to the record of RecordExampleBytes(), and the window's
// output choices restored from it.
struct SpoiledChoicesCase {
  const char* name;
  void (*spoil)(std::vector<std::byte>& bytes);
  int quality;
  std::uint64_t maxBytes;
  bool srgb;
  int minDpi;
  bool skipQuestion, subfolders;
  LengthUnit unit;
};

void PrintTo(const SpoiledChoicesCase& c, std::ostream* os) { *os << c.name; }

class SpoiledChoices : public ::testing::TestWithParam<SpoiledChoicesCase> {};

TEST_P(SpoiledChoices, FallBackPerValue) {
  const SpoiledChoicesCase& c = GetParam();
  std::vector<std::byte> bytes = RecordExampleBytes();
  c.spoil(bytes);
  FitSettings settings = Before();
  const WindowChoices got = RestoreSettings(DecodePrefs(bytes), settings).choices;
  EXPECT_EQ(got.quality, c.quality);
  EXPECT_EQ(got.maxBytes, c.maxBytes);
  EXPECT_EQ(got.convertToSrgb, c.srgb);
  EXPECT_EQ(got.minDotsPerInch, c.minDpi);
  EXPECT_EQ(got.skipPrintServiceQuestion, c.skipQuestion);
  EXPECT_EQ(got.includeSubfolders, c.subfolders);
  EXPECT_EQ(got.lengthUnit, c.unit);
  // The fields of the first version are read whatever follows them.
  EXPECT_TRUE(got.removeLocation);
  EXPECT_TRUE(got.customSize);
}

constexpr std::size_t kQualityAt = 26, kSrgbAt = 27, kLimitAt = 28, kDpiAt = 36, kUnitAt = 40;
constexpr std::uint64_t k20MB = 20'000'000;
constexpr auto kCm = LengthUnit::Centimetre;
constexpr auto kIn = LengthUnit::Inch;

// clang-format off
const SpoiledChoicesCase kSpoiledChoices[] = {
    {"GoodRecord", [](std::vector<std::byte>&) {}, 90, k20MB, true, 200, true, true, kCm},
    // What the first version wrote: every later choice takes its default.
    {"FirstVersionRecord", [](std::vector<std::byte>& b) {
       b[4] = std::byte{1};
       b[6] = std::byte{18};
       std::fill(b.begin() + 26, b.begin() + 42, std::byte{0}); },
     100, 0, false, 150, false, false, kIn},
    // A length that ends inside the limit keeps the choices before it.
    {"CutInsideTheLimit", [](std::vector<std::byte>& b) { b[6] = std::byte{25}; },
     90, 0, true, 150, false, false, kIn},
    {"QualityAboveHundred", [](std::vector<std::byte>& b) { b[kQualityAt] = std::byte{101}; },
     100, k20MB, true, 200, true, true, kCm},
    {"QualityOneIsKept", [](std::vector<std::byte>& b) { b[kQualityAt] = std::byte{1}; },
     1, k20MB, true, 200, true, true, kCm},
    {"SrgbTwo", [](std::vector<std::byte>& b) { b[kSrgbAt] = std::byte{2}; },
     90, k20MB, false, 200, true, true, kCm},
    {"LimitOneByteIsKept", [](std::vector<std::byte>& b) {
       std::fill(b.begin() + kLimitAt, b.begin() + kLimitAt + 8, std::byte{0});
       b[kLimitAt] = std::byte{1}; },
     90, 1, true, 200, true, true, kCm},
    {"DpiFromDamage", [](std::vector<std::byte>& b) { b[kDpiAt] = std::byte{0xFF}; b[kDpiAt + 1] = std::byte{0xFF}; },
     90, k20MB, true, 150, true, true, kCm},
    {"DpiTenThousandIsKept", [](std::vector<std::byte>& b) { b[kDpiAt] = std::byte{0x10}; b[kDpiAt + 1] = std::byte{0x27}; },
     90, k20MB, true, 10000, true, true, kCm},
    {"UnknownUnit", [](std::vector<std::byte>& b) { b[kUnitAt] = std::byte{3}; },
     90, k20MB, true, 200, true, true, kIn},
    {"Millimetres", [](std::vector<std::byte>& b) { b[kUnitAt] = std::byte{2}; },
     90, k20MB, true, 200, true, true, LengthUnit::Millimetre},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Prefs, SpoiledChoices, ::testing::ValuesIn(kSpoiledChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsSettings, OutputChoicesComeBack) {
  WindowChoices choices;
  choices.quality = 72;
  choices.maxBytes = 5'000'000;
  choices.convertToSrgb = true;
  choices.minDotsPerInch = 300;
  choices.skipPrintServiceQuestion = true;
  choices.includeSubfolders = true;
  choices.lengthUnit = LengthUnit::Millimetre;
  FitSettings settings = Before();
  SelectSize(settings, PrintSize::X7);
  const StoredPrefs stored = DecodePrefs(EncodePrefs(PrefsToStore(settings, 0, choices)));
  FitSettings next = Before();
  EXPECT_EQ(RestoreSettings(stored, next).choices, choices);
  // The defaults are stored as zeros: the file is the one earlier versions write.
  const StoredPrefs plain = PrefsToStore(settings, 0, WindowChoices{});
  EXPECT_EQ(plain.jpegQuality, 0);
  EXPECT_EQ(plain.minDotsPerInch, 0);
  EXPECT_EQ(EncodePrefs(plain)[0], std::byte{0});
}

struct PolicyCase {
  bool removeLocation, removeAll;
  MetadataPolicy policy;
};

TEST(PrefsSettings, PhotoInfoItemsGiveThePolicy) {
  // Removing all removes the location too, whatever that item says.
  const PolicyCase cases[] = {{false, false, MetadataPolicy::Keep},
                              {true, false, MetadataPolicy::RemoveLocation},
                              {false, true, MetadataPolicy::RemoveAll},
                              {true, true, MetadataPolicy::RemoveAll}};
  for (const PolicyCase& c : cases) {
    WindowChoices choices;
    choices.removeLocation = c.removeLocation;
    choices.removeAllPhotoInfo = c.removeAll;
    EXPECT_EQ(PhotoInfoPolicy(choices), c.policy) << c.removeLocation << c.removeAll;
  }
}

WindowChoices InCentimetres() {
  WindowChoices choices;
  choices.customSize = true;
  choices.lengthUnit = LengthUnit::Centimetre;
  return choices;
}

TEST(PrefsSettings, CustomSizeAndChoicesComeBack) {
  struct Case {
    const char* name;
    WindowChoices choices;
    double side1, side2;  // the custom size entered, or 0 for 8x10
    const char* caption;
  };
  const Case cases[] = {
      {"8.5 x 11 as entered", {true, false, false}, 8.5, 11, "Custom 11 x 8.5..."},
      {"10 x 8 stays custom", {true, true, false}, 10, 8, "Custom 10 x 8..."},
      {"a sliver", {true, false, true}, 0.3, 1e-3, "Custom 0.3 x 0.001..."},
      {"standard 8x10 with both items", {false, true, true}, 0, 0, ""},
      {"13 x 18 cm in centimetres", InCentimetres(), 13 / 2.54, 18 / 2.54, "Custom 18 x 13 cm..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FitSettings settings = Before();
    if (c.choices.customSize)
      SetCustomSize(settings, c.side1, c.side2);
    else
      SelectSize(settings, PrintSize::X10);
    const FitSettings chosen = settings;
    // Through the bytes of the file, into a window that has just started.
    const StoredPrefs stored = DecodePrefs(EncodePrefs(PrefsToStore(settings, 7, c.choices)));
    FitSettings next = Before();
    const RestoredPrefs restored = RestoreSettings(stored, next);
    EXPECT_EQ(restored.choices, c.choices);
    EXPECT_EQ(restored.customSizeCaption, c.caption);
    EXPECT_EQ(restored.printSize.has_value(), !c.choices.customSize);
    EXPECT_EQ(next.size1, chosen.size1);
    EXPECT_EQ(next.size2, chosen.size2);
    EXPECT_EQ(next.imageRatio, chosen.imageRatio);
    // The custom size dialog offers what was entered, or its first-start sides.
    EXPECT_EQ(next.customX, c.choices.customSize ? c.side1 : 9);
    EXPECT_EQ(next.customY, c.choices.customSize ? c.side2 : 5);
  }
}

TEST(PrefsSettings, RestoresAndStoresEveryValue) {
  struct Case {
    const char* name;
    StoredPrefs stored;
    PrintSize size;
    double ratio;
  };
  const Case cases[] = {{"example", Example(), PrintSize::X10, 1.25},
                        {"first start", FirstStartPrefs(), PrintSize::X6, 1.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FitSettings settings = Before();
    const RestoredPrefs restored = RestoreSettings(c.stored, settings);
    EXPECT_EQ(restored.printSize, c.size);
    EXPECT_EQ(restored.lastUpdateCheckVersion, c.stored.lastUpdateCheckVersion);
    EXPECT_EQ(settings.autoBorderColor, c.stored.autoBorderColor);
    EXPECT_EQ(settings.autoBorderColorThresholdPercent, c.stored.autoBorderColorThresholdPercent);
    EXPECT_EQ(settings.borderColor, c.stored.borderColor);
    EXPECT_EQ(settings.borderWidth, c.stored.borderWidth);
    EXPECT_EQ(settings.imageRatio, c.ratio);
    EXPECT_EQ(settings.size1, c.stored.size1);
    EXPECT_EQ(settings.size2, c.stored.size2);
    EXPECT_EQ(settings.customX, 9);
    EXPECT_EQ(settings.customY, 5);
    // And back: the record written is the one read.
    ExpectSame(PrefsToStore(settings, restored.lastUpdateCheckVersion), c.stored);
  }
  // What a first start shows.
  ExpectSame(FirstStartPrefs(), {false, 100, MakeColor(255, 255, 255), 0, 0, 6, 4});
}

struct StoredSizeCase {
  const char* name;
  double size1, size2;        // as stored
  std::uint8_t standardSize;  // as the record holds it
  PrintSize selected;
  double ratio, side1, side2;  // the settings afterwards
};

void PrintTo(const StoredSizeCase& c, std::ostream* os) { *os << c.name; }

class StoredSizes : public ::testing::TestWithParam<StoredSizeCase> {};

TEST_P(StoredSizes, SelectTheSizeTheMenuShows) {
  const StoredSizeCase& c = GetParam();
  StoredPrefs stored = Example();
  stored.size1 = c.size1;
  stored.size2 = c.size2;
  stored.standardSize = c.standardSize;
  FitSettings settings = Before();
  EXPECT_EQ(RestoreSettings(DecodePrefs(EncodePrefs(stored)), settings).printSize, c.selected);
  EXPECT_EQ(settings.imageRatio, c.ratio);
  EXPECT_EQ(settings.size1, c.side1);
  EXPECT_EQ(settings.size2, c.side2);
}

constexpr std::uint8_t kNumberOf(PrintSize size) { return std::uint8_t(int(size) + 1); }

// clang-format off
const StoredSizeCase kStoredSizes[] = {
    {"Standard8x10", 10, 8, 0, PrintSize::X10, 1.25, 10, 8},
    {"LongSideFirstIsEnough", 10, 3, 0, PrintSize::X10, 1.25, 10, 8},
    {"Custom4x9Is4x6", 4, 9, 0, PrintSize::X6, 1.5, 6, 4},
    {"ShortSideFirstIs4x6", 8, 10, 0, PrintSize::X6, 1.5, 6, 4},
    {"NothingStoredIs4x6", 0, 0, 0, PrintSize::X6, 1.5, 6, 4},
    {"HugeSidesAre4x6", 4294967295.0, 4294967295.0, 0, PrintSize::X6, 1.5, 6, 4},
    // A metric size is named by the record; its whole sides are what an
    // earlier version reads.
    {"TenByFifteenCm", 6, 4, kNumberOf(PrintSize::Cm10x15), PrintSize::Cm10x15, 1.5, 150 / 25.4, 100 / 25.4},
    {"ThirteenByEighteenCm", 7, 5, kNumberOf(PrintSize::Cm13x18), PrintSize::Cm13x18, 180.0 / 130, 180 / 25.4, 130 / 25.4},
    {"A4", 12, 8, kNumberOf(PrintSize::A4), PrintSize::A4, 297.0 / 210, 297 / 25.4, 210 / 25.4},
    {"A5", 8, 6, kNumberOf(PrintSize::A5), PrintSize::A5, 210.0 / 148, 210 / 25.4, 148 / 25.4},
    {"AnInchSizeByNumberToo", 7, 5, kNumberOf(PrintSize::X7), PrintSize::X7, 1.4, 7, 5},
    // A number that disagrees with the whole sides, or names no size, is
    // damage: the whole sides decide.
    {"NumberAgainstTheSidesIsIgnored", 10, 8, kNumberOf(PrintSize::A4), PrintSize::X10, 1.25, 10, 8},
    {"NumberBeyondTheTableIsIgnored", 7, 5, 15, PrintSize::X7, 1.4, 7, 5},
    {"NumberBeyondTheTableWithoutSidesIs4x6", 0, 0, 255, PrintSize::X6, 1.5, 6, 4},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Prefs, StoredSizes, ::testing::ValuesIn(kStoredSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// Every standard size comes back through the file, and only the sizes the
// whole sides cannot name take the record's field.
TEST(PrefsSettings, EveryStandardSizeComesBack) {
  for (const PrintSizeInfo& info : kPrintSizes) {
    SCOPED_TRACE(info.menuItemName);
    FitSettings settings = Before();
    SelectSize(settings, info.size);
    const StoredPrefs toStore = PrefsToStore(settings, 0);
    EXPECT_EQ(toStore.standardSize, info.unit == LengthUnit::Inch ? 0 : kNumberOf(info.size));
    const StoredPrefs stored = DecodePrefs(EncodePrefs(toStore));
    // The whole sides are written as ever, for earlier versions.
    EXPECT_EQ(stored.size1, std::round(info.longSide));
    EXPECT_EQ(stored.size2, std::round(info.shortSide));
    FitSettings next = Before();
    const RestoredPrefs restored = RestoreSettings(stored, next);
    EXPECT_EQ(restored.printSize, info.size);
    EXPECT_FALSE(restored.choices.customSize);
    EXPECT_EQ(next.size1, info.longSide);
    EXPECT_EQ(next.size2, info.shortSide);
    EXPECT_EQ(next.imageRatio, info.ratio);
  }
}

// One stored value out of its range; every other value is the example's.
struct OutOfRangeCase {
  const char* name;
  void (*damage)(StoredPrefs&);
  double threshold, width;  // restored
  std::int32_t version;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.name; }

class OutOfRange : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(OutOfRange, FallsBackOnItsOwn) {
  const OutOfRangeCase& c = GetParam();
  StoredPrefs stored = Example();
  c.damage(stored);
  FitSettings settings = Before();
  const RestoredPrefs restored = RestoreSettings(stored, settings);
  EXPECT_EQ(settings.autoBorderColorThresholdPercent, c.threshold);
  EXPECT_EQ(settings.borderWidth, c.width);
  EXPECT_EQ(restored.lastUpdateCheckVersion, c.version);
  EXPECT_TRUE(settings.autoBorderColor);
  EXPECT_EQ(settings.borderColor, MakeColor(10, 20, 30));
  EXPECT_EQ(restored.printSize, PrintSize::X10);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// clang-format off
const OutOfRangeCase kOutOfRange[] = {
    {"ThresholdZeroIsKept", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 0; }, 0, 0.25, 124},
    {"ThresholdHundredIsKept", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 100; }, 100, 0.25, 124},
    {"ThresholdTinyIsKept", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 6.0e-290; }, 6.0e-290, 0.25, 124},
    {"ThresholdAboveHundred", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 100.5; }, 100, 0.25, 124},
    {"ThresholdNegative", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = -1; }, 100, 0.25, 124},
    {"ThresholdNaN", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = kNaN; }, 100, 0.25, 124},
    {"ThresholdInfinite", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = kInf; }, 100, 0.25, 124},
    {"WidthZeroIsKept", [](StoredPrefs& p) { p.borderWidth = 0; }, 35, 0, 124},
    {"WidthLargeIsKept", [](StoredPrefs& p) { p.borderWidth = 2.7e126; }, 35, 2.7e126, 124},
    {"WidthNegative", [](StoredPrefs& p) { p.borderWidth = -0.25; }, 35, 0, 124},
    {"WidthNaN", [](StoredPrefs& p) { p.borderWidth = kNaN; }, 35, 0, 124},
    {"WidthInfinite", [](StoredPrefs& p) { p.borderWidth = kInf; }, 35, 0, 124},
    {"WidthMinusInfinite", [](StoredPrefs& p) { p.borderWidth = -kInf; }, 35, 0, 124},
    {"VersionZeroIsKept", [](StoredPrefs& p) { p.lastUpdateCheckVersion = 0; }, 35, 0.25, 0},
    {"VersionNegative", [](StoredPrefs& p) { p.lastUpdateCheckVersion = -2; }, 35, 0.25, 0},
    {"VersionLowest", [](StoredPrefs& p) { p.lastUpdateCheckVersion = std::numeric_limits<std::int32_t>::min(); }, 35, 0.25, 0},
    // A skipped version is only ever sent as the request's three-digit
    // version field, so only 0 to 999 can name a version; anything above is
    // damage, such as a picture's bytes read as the field.
    {"VersionHighestIsKept", [](StoredPrefs& p) { p.lastUpdateCheckVersion = 999; }, 35, 0.25, 999},
    {"VersionFourDigits", [](StoredPrefs& p) { p.lastUpdateCheckVersion = 1000; }, 35, 0.25, 0},
    {"VersionFromDamage", [](StoredPrefs& p) { p.lastUpdateCheckVersion = 1347300260; }, 35, 0.25, 0},
    {"VersionHighestInt32", [](StoredPrefs& p) { p.lastUpdateCheckVersion = std::numeric_limits<std::int32_t>::max(); }, 35, 0.25, 0},
    {"AllAtOnce", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = kNaN; p.borderWidth = -1; p.lastUpdateCheckVersion = -1; }, 100, 0, 0},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Prefs, OutOfRange, ::testing::ValuesIn(kOutOfRange),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsSettings, ShortFileKeepsItsZeros) {
  // Zero is a valid value of each field: a black border stays black, and a
  // threshold of 0 stays 0. Only the print size, which has no zero, is 4x6.
  FitSettings settings = Before();
  const RestoredPrefs restored = RestoreSettings(DecodePrefs(Zeros(4000)), settings);
  EXPECT_EQ(settings.borderColor, MakeColor(0, 0, 0));
  EXPECT_EQ(settings.autoBorderColorThresholdPercent, 0);
  EXPECT_EQ(settings.borderWidth, 0);
  EXPECT_EQ(restored.printSize, PrintSize::X6);
  EXPECT_EQ(settings.size1, 6);
  EXPECT_EQ(settings.size2, 4);
}

class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmora-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::byte> FileBytes() const {
    std::ifstream in(folder_ / kPrefsFileName, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::byte> out(chars.size());
    std::transform(chars.begin(), chars.end(), out.begin(), [](char c) { return std::byte(c); });
    return out;
  }
  std::size_t Entries() const {
    return std::size_t(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(PrefsFile, NoFileMeansNothingStored) {
  EXPECT_FALSE(LoadPrefs(folder_).has_value());
  EXPECT_FALSE(LoadPrefs({}).has_value());
  EXPECT_FALSE(SavePrefs({}, Example()).ok());
}

TEST_F(PrefsFile, SavesAndLoads) {
  ASSERT_TRUE(SavePrefs(folder_, Example()).ok());
  EXPECT_EQ(FileBytes(), ExampleBytes());
  ExpectSame(LoadPrefs(folder_).value(), Example());
  EXPECT_EQ(Entries(), 1u);  // no temporary file left behind
}

// The file reaches the disk once before it gets its name, and its folder
// once after.
TEST_F(PrefsFile, FlushesTheFileOnce) {
  test::FsyncSpy spy;
  ASSERT_TRUE(SavePrefs(folder_, Example()).ok());
  EXPECT_EQ(spy.FileSyncs(), 1u);
  EXPECT_EQ(spy.FolderSyncsOf(folder_), 1u);
}

TEST_F(PrefsFile, SavesAndLoadsTheRecord) {
  ASSERT_TRUE(SavePrefs(folder_, RecordExample()).ok());
  EXPECT_EQ(FileBytes(), RecordExampleBytes());
  ExpectSame(LoadPrefs(folder_).value(), RecordExample());
}

TEST_F(PrefsFile, CreatesAMissingFolder) {
  const fs::path nested = folder_ / "config" / "deeper";
  ASSERT_TRUE(SavePrefs(nested, Example()).ok());
  ExpectSame(LoadPrefs(nested).value(), Example());
}

// Saves under a file-size limit below the file's size, which makes the
// write fail part-way, as a full disk would.
PrefsSaveResult SaveWithTooLittleRoom(const fs::path& folder, const StoredPrefs& prefs) {
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  limit.rlim_cur = 1000;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return {};
  PrefsSaveResult result = SavePrefs(folder, prefs);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  return result;
}

TEST_F(PrefsFile, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(SavePrefs(folder_, Example()).ok());
  StoredPrefs changed = Example();
  changed.size1 = 30;
  const PrefsSaveResult status = SaveWithTooLittleRoom(folder_, changed);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.failure->error, std::errc::file_too_large);
  EXPECT_EQ(FileBytes(), ExampleBytes());
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(PrefsFile, FailedWriteThroughALinkKeepsTheTarget) {
  fs::create_directories(folder_ / "config");
  ASSERT_TRUE(SavePrefs(folder_ / "dotfiles", Example()).ok());
  fs::create_symlink("../dotfiles/Velmora Prefs", folder_ / "config" / kPrefsFileName);
  StoredPrefs changed = Example();
  changed.size1 = 30;
  const PrefsSaveResult status = SaveWithTooLittleRoom(folder_ / "config", changed);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.failure->culprit, folder_ / "config" / "../dotfiles/Velmora Prefs");
  ExpectSame(LoadPrefs(folder_ / "dotfiles").value(), Example());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "config" / kPrefsFileName)));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "dotfiles"), {}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "config"), {}), 1);
}

TEST_F(PrefsFile, AFolderInTheWayIsAFailure) {
  fs::create_directory(folder_ / kPrefsFileName);
  EXPECT_FALSE(SavePrefs(folder_, Example()).ok());
  EXPECT_FALSE(LoadPrefs(folder_).has_value());
  EXPECT_TRUE(fs::is_directory(folder_ / kPrefsFileName));
}

TEST_F(PrefsFile, APipeIsNotReadAndIsReplaced) {
  const fs::path pipe = folder_ / kPrefsFileName;
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe for reading waits for a writer; a load that does so
  // fails here after a while instead of hanging the test.
  std::promise<std::optional<StoredPrefs>> loaded;
  std::future<std::optional<StoredPrefs>> result = loaded.get_future();
  std::thread load([&] { loaded.set_value(LoadPrefs(folder_)); });
  const bool finished = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!finished) {
    // Lets the waiting open go on, so that the thread can end.
    const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  }
  load.join();
  ASSERT_TRUE(finished) << "loading blocked on a pipe";
  EXPECT_FALSE(result.get().has_value());

  ASSERT_TRUE(SavePrefs(folder_, Example()).ok());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pipe)));
  ExpectSame(LoadPrefs(folder_).value(), Example());
}

TEST_F(PrefsFile, ALinkIsFollowedOnlyToARegularFile) {
  ASSERT_TRUE(SavePrefs(folder_ / "elsewhere", Example()).ok());
  fs::create_symlink(folder_ / "elsewhere" / kPrefsFileName, folder_ / kPrefsFileName);
  ExpectSame(LoadPrefs(folder_).value(), Example());
  fs::remove(folder_ / kPrefsFileName);
  fs::create_symlink("/dev/zero", folder_ / kPrefsFileName);
  EXPECT_FALSE(LoadPrefs(folder_).has_value());
}

// A folder of the test's own under /tmp, gone with the test.
class Scratch {
 public:
  Scratch() {
    char pattern[] = "/tmp/velmora-prefs-XXXXXX";
    if (mkdtemp(pattern) != nullptr) root_ = pattern;
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    if (root_.empty()) return;
    // A folder a test made read-only is opened again, so it can go.
    std::error_code ec;
    for (const std::string& line : Tree())
      if (line.ends_with("/"))
        fs::permissions(root_ / line, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

  // Every entry below the root with its type and, for a file, its content,
  // so that a test can tell that nothing changed.
  std::vector<std::string> Tree() const {
    std::vector<std::string> entries;
    List(root_, entries);
    std::sort(entries.begin(), entries.end());
    return entries;
  }

 private:
  // Links are listed, never followed: some lead round in a circle.
  void List(const fs::path& folder, std::vector<std::string>& entries) const {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      std::string line = entry.path().lexically_relative(root_).string();
      const fs::file_status status = entry.symlink_status();
      if (fs::is_symlink(status)) line += " -> " + fs::read_symlink(entry.path()).string();
      if (fs::is_regular_file(status)) {
        std::ifstream in(entry.path(), std::ios::binary);
        line += ": " + std::string(std::istreambuf_iterator<char>(in), {});
      }
      if (fs::is_directory(status)) {
        line += "/";
        List(entry.path(), entries);
      }
      entries.push_back(line);
    }
  }

  fs::path root_;
};

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A preferences folder the settings cannot be saved in, made by `arrange`
// under a scratch root; `folder` and `culprit` are relative to that root.
struct UnsavableCase {
  const char* name;
  void (*arrange)(const fs::path& root);
  const char* folder;
  const char* culprit;  // what is reported as being in the way
  std::errc error;
  // Root writes into any folder, whatever its permissions, so a refusal
  // for want of them can only be shown to another user.
  bool onlyWithoutRoot = false;
};

void PrintTo(const UnsavableCase& c, std::ostream* os) { *os << c.name; }

class UnsavablePlaces : public ::testing::TestWithParam<UnsavableCase> {};

TEST_P(UnsavablePlaces, SayWhereAndWhyAndChangeNothing) {
  const UnsavableCase& c = GetParam();
  if (c.onlyWithoutRoot && geteuid() == 0)
    GTEST_SKIP() << "running as root, which may write into a read-only folder";
  Scratch scratch;
  const fs::path& root = scratch.root();
  c.arrange(root);
  const std::vector<std::string> before = scratch.Tree();
  const PrefsSaveResult result = SavePrefs(root / c.folder, Example());
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->file, root / c.folder / kPrefsFileName);
  EXPECT_EQ(result.failure->culprit, root / c.culprit);
  EXPECT_EQ(result.failure->error, std::make_error_code(c.error))
      << result.failure->error.message();
  EXPECT_EQ(scratch.Tree(), before);
}

// clang-format off
const UnsavableCase kUnsavable[] = {
    {"FolderAtTheFilePath", [](const fs::path& r) { fs::create_directories(r / "config" / kPrefsFileName / "inside"); },
     "config", "config/Velmora Prefs", std::errc::is_a_directory},
    {"PreferencesFolderIsAFile", [](const fs::path& r) { WriteText(r / "config", "a file"); },
     "config", "config", std::errc::not_a_directory},
    {"FolderAboveIsAFile", [](const fs::path& r) { WriteText(r / "blocked", "a file"); },
     "blocked/config/velmora", "blocked", std::errc::not_a_directory},
    {"LinkToAFolder", [](const fs::path& r) {
       fs::create_directories(r / "config");
       fs::create_directories(r / "dotfiles");
       fs::create_symlink(r / "dotfiles", r / "config" / kPrefsFileName); },
     "config", "dotfiles", std::errc::is_a_directory},
    {"LinkIntoAMissingFolder", [](const fs::path& r) {
       fs::create_directories(r / "config");
       fs::create_symlink(r / "gone" / "prefs", r / "config" / kPrefsFileName); },
     "config", "gone", std::errc::no_such_file_or_directory},
    {"LinksInACircle", [](const fs::path& r) {
       fs::create_directories(r / "config");
       fs::create_symlink("other", r / "config" / kPrefsFileName);
       fs::create_symlink(kPrefsFileName, r / "config" / "other"); },
     "config", "config/Velmora Prefs", std::errc::too_many_symbolic_link_levels},
    // Neither the link nor the device is replaced by a file.
    {"LinkToADevice", [](const fs::path& r) {
       fs::create_directories(r / "config");
       fs::create_symlink("/dev/null", r / "config" / kPrefsFileName); },
     "config", "/dev/null", std::errc::not_supported},
    {"ReadOnlyFolder", [](const fs::path& r) {
       WriteText(r / "config" / kPrefsFileName, "old");
       fs::permissions(r / "config", fs::perms::owner_read | fs::perms::owner_exec); },
     "config", "config", std::errc::permission_denied, true},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Prefs, UnsavablePlaces, ::testing::ValuesIn(kUnsavable),
                         [](const auto& info) { return std::string(info.param.name); });

struct SaveWordsCase {
  const char* name;
  PrefsSaveFailure failure;
  const char* reason;  // the sentence between where the settings go and what is lost
};

void PrintTo(const SaveWordsCase& c, std::ostream* os) { *os << c.name; }

class PrefsSaveMessage : public ::testing::TestWithParam<SaveWordsCase> {};

TEST_P(PrefsSaveMessage, SaysWhereAndWhy) {
  const SaveWordsCase& c = GetParam();
  const PrefsSaveWords words = DescribePrefsSaveFailure(c.failure);
  EXPECT_EQ(English(words.message), "Your settings could not be saved.");
  if (c.failure.file.empty()) {
    EXPECT_EQ(English(words.explanation), c.reason);
    return;
  }
  EXPECT_EQ(English(words.explanation),
            "Velmora keeps its settings in \"" + c.failure.file.string() + "\". " + c.reason +
                " Changes made to the settings in this session will not be "
                "there next time.");
}

const fs::path kFile = "/home/ann/.config/velmora/Velmora Prefs";
const fs::path kFolder = "/home/ann/.config/velmora";
// clang-format off
const SaveWordsCase kSaveWords[] = {
    {"FolderInTheWay", {kFile, kFile, std::make_error_code(std::errc::is_a_directory)},
     "A folder, \"/home/ann/.config/velmora/Velmora Prefs\", is in the way."},
    {"FileInTheWay", {kFile, kFolder, std::make_error_code(std::errc::not_a_directory)},
     "\"/home/ann/.config/velmora\" is a file, where a folder is needed."},
    {"NotAllowed", {kFile, kFolder, std::make_error_code(std::errc::permission_denied)},
     "The folder \"/home/ann/.config/velmora\" does not allow changes."},
    {"ReadOnlyDisk", {kFile, kFolder, std::make_error_code(std::errc::read_only_file_system)},
     "\"/home/ann/.config/velmora\" is on a disk that is read-only."},
    {"DiskFull", {kFile, kFile, std::make_error_code(std::errc::no_space_on_device)},
     "The disk that holds \"/home/ann/.config/velmora/Velmora Prefs\" is full."},
    {"MissingFolder", {kFile, "/media/usb", std::make_error_code(std::errc::no_such_file_or_directory)},
     "The folder \"/media/usb\" does not exist."},
    {"LinksInACircle", {kFile, kFile, std::make_error_code(std::errc::too_many_symbolic_link_levels)},
     "\"/home/ann/.config/velmora/Velmora Prefs\" is a symbolic link that leads round in a circle."},
    {"NeitherFileNorFolder", {kFile, "/dev/null", std::make_error_code(std::errc::not_supported)},
     "\"/dev/null\" is neither a file nor a folder."},
    {"AnyOtherReason", {kFile, kFile, std::make_error_code(std::errc::io_error)},
     "\"/home/ann/.config/velmora/Velmora Prefs\": Input/output error."},
    {"NoFolderKnown", {{}, {}, std::make_error_code(std::errc::no_such_file_or_directory)},
     "This system names no folder for the settings of programs."},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Prefs, PrefsSaveMessage, ::testing::ValuesIn(kSaveWords),
                         [](const auto& info) { return std::string(info.param.name); });

// A link at the preferences path, as a user who keeps dotfiles elsewhere
// makes it; `link` points at `target`, both relative to a scratch root.
struct LinkCase {
  const char* name;
  const char* link;    // where the link points; /SCRATCH stands for the root
  const char* target;  // the file that must hold the settings
  bool targetExists;   // whether the target is there before the save
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkedPrefs : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedPrefs, AreWrittenThroughTheLink) {
  const LinkCase& c = GetParam();
  Scratch scratch;
  const fs::path& root = scratch.root();
  const fs::path link = root / "config" / kPrefsFileName;
  fs::create_directories(root / "config");
  fs::create_directories(root / "dotfiles" / "deeper");
  std::string linkText = c.link;
  if (linkText.starts_with("/SCRATCH")) linkText = root.string() + linkText.substr(8);
  fs::create_symlink(linkText, link);
  // A second link on the way, for the rows that go through one.
  fs::create_symlink(root / "dotfiles" / "deeper" / "prefs", root / "dotfiles" / "hop");
  if (c.targetExists) {
    WriteText(root / c.target, "old");
    fs::permissions(root / c.target,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  ASSERT_TRUE(SavePrefs(root / "config", Example()).ok());
  // The link is still a link, pointing where it did, and its target holds
  // the settings, with the permissions it had.
  ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(fs::read_symlink(link), fs::path(linkText));
  ExpectSame(LoadPrefs(root / "config").value(), Example());
  std::ifstream in(root / c.target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).size(), kPrefsFileSize);
  if (c.targetExists) {
    EXPECT_EQ(fs::status(root / c.target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  // No temporary file is left anywhere.
  EXPECT_EQ(scratch.Tree().size(), 6u) << ::testing::PrintToString(scratch.Tree());
}

// clang-format off
const LinkCase kLinks[] = {
    {"Absolute", "/SCRATCH/dotfiles/velmora", "dotfiles/velmora", true},
    {"Relative", "../dotfiles/velmora", "dotfiles/velmora", true},
    {"ThroughAnotherLink", "../dotfiles/hop", "dotfiles/deeper/prefs", true},
    {"ToAFileNotYetThere", "../dotfiles/velmora", "dotfiles/velmora", false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Prefs, LinkedPrefs, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFile, ReadsOnlyTheBytesThatMatter) {
  std::vector<std::byte> bytes = ExampleBytes();
  bytes.resize(1 << 20, std::byte{0x55});
  std::ofstream(folder_ / kPrefsFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ExpectSame(LoadPrefs(folder_).value(), Example());
}

}  // namespace
}  // namespace velmora
