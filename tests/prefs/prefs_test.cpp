#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "prefs/prefs_file.h"
#include "prefs/prefs_format.h"
#include "prefs/prefs_settings.h"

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
StoredPrefs Example() { return {true, 35.0, MakeColor(10, 20, 30), 0.25, 1002003, 10, 8}; }
std::vector<std::byte> ExampleBytes() {
  return Cat(Zeros(4000), Bytes({
                              0x01,                                            // automatic colour
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x41, 0x40,  // 35.0
                              10,   0,    0,    0,                             // red
                              20,   0,    0,    0,                             // green
                              30,   0,    0,    0,                             // blue
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x3F,  // 0.25
                              0x13, 0x4A, 0x0F, 0x00,                          // 1002003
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
  double size1, size2;  // as stored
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
  FitSettings settings = Before();
  EXPECT_EQ(RestoreSettings(stored, settings).printSize, c.selected);
  EXPECT_EQ(settings.imageRatio, c.ratio);
  EXPECT_EQ(settings.size1, c.side1);
  EXPECT_EQ(settings.size2, c.side2);
}

const StoredSizeCase kStoredSizes[] = {
    {"Standard8x10", 10, 8, PrintSize::X10, 1.25, 10, 8},
    {"LongSideFirstIsEnough", 10, 3, PrintSize::X10, 1.25, 10, 8},
    {"Custom4x9Is4x6", 4, 9, PrintSize::X6, 1.5, 6, 4},
    {"ShortSideFirstIs4x6", 8, 10, PrintSize::X6, 1.5, 6, 4},
    {"NothingStoredIs4x6", 0, 0, PrintSize::X6, 1.5, 6, 4},
    {"HugeSidesAre4x6", 4294967295.0, 4294967295.0, PrintSize::X6, 1.5, 6, 4},
};
INSTANTIATE_TEST_SUITE_P(Prefs, StoredSizes, ::testing::ValuesIn(kStoredSizes),
                         [](const auto& info) { return std::string(info.param.name); });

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
    {"ThresholdZeroIsKept", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 0; }, 0, 0.25, 1002003},
    {"ThresholdHundredIsKept", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 100; }, 100, 0.25, 1002003},
    {"ThresholdTinyIsKept", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 6.0e-290; }, 6.0e-290, 0.25, 1002003},
    {"ThresholdAboveHundred", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = 100.5; }, 100, 0.25, 1002003},
    {"ThresholdNegative", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = -1; }, 100, 0.25, 1002003},
    {"ThresholdNaN", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = kNaN; }, 100, 0.25, 1002003},
    {"ThresholdInfinite", [](StoredPrefs& p) { p.autoBorderColorThresholdPercent = kInf; }, 100, 0.25, 1002003},
    {"WidthZeroIsKept", [](StoredPrefs& p) { p.borderWidth = 0; }, 35, 0, 1002003},
    {"WidthLargeIsKept", [](StoredPrefs& p) { p.borderWidth = 2.7e126; }, 35, 2.7e126, 1002003},
    {"WidthNegative", [](StoredPrefs& p) { p.borderWidth = -0.25; }, 35, 0, 1002003},
    {"WidthNaN", [](StoredPrefs& p) { p.borderWidth = kNaN; }, 35, 0, 1002003},
    {"WidthInfinite", [](StoredPrefs& p) { p.borderWidth = kInf; }, 35, 0, 1002003},
    {"WidthMinusInfinite", [](StoredPrefs& p) { p.borderWidth = -kInf; }, 35, 0, 1002003},
    {"VersionZeroIsKept", [](StoredPrefs& p) { p.lastUpdateCheckVersion = 0; }, 35, 0.25, 0},
    {"VersionNegative", [](StoredPrefs& p) { p.lastUpdateCheckVersion = -2; }, 35, 0.25, 0},
    {"VersionLowest", [](StoredPrefs& p) { p.lastUpdateCheckVersion = std::numeric_limits<std::int32_t>::min(); }, 35, 0.25, 0},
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

TEST_F(PrefsFile, CreatesAMissingFolder) {
  const fs::path nested = folder_ / "config" / "deeper";
  ASSERT_TRUE(SavePrefs(nested, Example()).ok());
  ExpectSame(LoadPrefs(nested).value(), Example());
}

TEST_F(PrefsFile, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(SavePrefs(folder_, Example()).ok());
  StoredPrefs changed = Example();
  changed.size1 = 30;
  // A file-size limit below the file's size makes the write fail part-way,
  // as a full disk would.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  limit.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const Status status = SavePrefs(folder_, changed);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(FileBytes(), ExampleBytes());
  EXPECT_EQ(Entries(), 1u);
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

TEST_F(PrefsFile, ReadsOnlyTheBytesThatMatter) {
  std::vector<std::byte> bytes = ExampleBytes();
  bytes.resize(1 << 20, std::byte{0x55});
  std::ofstream(folder_ / kPrefsFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ExpectSame(LoadPrefs(folder_).value(), Example());
}

}  // namespace
}  // namespace velmora
