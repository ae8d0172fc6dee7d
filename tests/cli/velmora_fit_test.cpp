// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built velmora-fit the way a user does and reads what it prints,
// its exit status and the files it leaves behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/colour.h"
#include "engine/jpeg_writer.h"
#include "engine/picture_reader.h"
#include "engine/srgb_conversion.h"
#include "tests/support/c_locale.h"
#include "tests/support/cut_fixtures.h"
#include "tests/support/fixtures.h"
#include "version.h"

extern char** environ;

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr Color kWhite = 0xFFFFFF;

struct FitRun {
  int status = -1;  // the exit status, -1 when killed by a signal or the time limit
  std::string out;
  std::string err;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs velmora-fit with the arguments and waits at most `limit`. Output goes
// to files rather than pipes so that a chatty child can never stall on a
// full pipe while we wait for it; standard input comes from `stdinPath`.
FitRun RunFit(const std::vector<std::string>& args,
              std::chrono::seconds limit = std::chrono::seconds(60),
              const fs::path& stdinPath = "/dev/null") {
  TempDir capture;
  const std::string outPath = capture / "stdout", errPath = capture / "stderr";
  std::vector<std::string> words = {VELMORA_FIT};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdinPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  FitRun run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << VELMORA_FIT << ": " << std::strerror(spawned);
    return run;
  }

  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (done == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ADD_FAILURE() << "velmora-fit still running after " << limit.count() << " s; killed";
  } else if (WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  } else {
    ADD_FAILURE() << "velmora-fit ended by signal " << WTERMSIG(status);
  }
  run.out = ReadText(outPath);
  run.err = ReadText(errPath);
  return run;
}

// The printed table's lines, each split into its cells. Cells are at least
// two spaces apart; a cell itself holds at most single spaces ("to open",
// "100 %"), and empty cells leave nothing.
using Table = std::vector<std::vector<std::string>>;

Table ParseTable(const std::string& text) {
  Table table;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::size_t pos = 0;
    while (pos < line.size()) {
      const std::size_t start = line.find_first_not_of(' ', pos);
      if (start == std::string::npos) break;
      std::size_t end = line.find("  ", start);
      if (end == std::string::npos) end = line.size();
      cells.push_back(line.substr(start, end - start));
      pos = end;
    }
    table.push_back(cells);
  }
  return table;
}

const std::vector<std::string> kHeadings = {"Original Name", "Old x",     "Old y",
                                            "Old ratio",     "New x",     "New y",
                                            "New ratio",     "Threshold", "dpi"};

// The rows under the headings; fails the test when the headings are not there.
Table Rows(const FitRun& run) {
  Table table = ParseTable(run.out);
  if (table.empty() || table.front() != kHeadings) {
    ADD_FAILURE() << "no heading row in:\n" << run.out;
    return {};
  }
  table.erase(table.begin());
  return table;
}

std::vector<std::string> Names(const Table& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.empty() ? "" : row.front());
  return names;
}

// Every name in the folder, hidden ones included.
std::set<std::string> Contents(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(VelmoraFitTable, PrintsHeadingsAndTheFittedSizes) {
  TempDir in, out;
  constexpr Color kRed = 0xC03020;
  test::WritePng(test::SolidPicture(1000, 600, kRed), in / "wide.png");

  const FitRun run = RunFit({"-s", "4x6", in / "wide.png", "-o", out.path()});
  EXPECT_EQ(run.status, 0) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"wide.png", "1000", "600", "1.667", "1000", "667",
                                               "1.500", "167"}));

  // The picture sits between white bands above and below.
  Result<Picture> written = TryToOpenPictureFile(out / "wide.jpg");
  ASSERT_TRUE(written.ok()) << written.failure().detail;
  ASSERT_EQ(written->width, 1000u);
  ASSERT_EQ(written->height, 667u);
  EXPECT_LE(test::ColorDistance(written->Pixel(500, 0), kWhite), 2);
  EXPECT_LE(test::ColorDistance(written->Pixel(500, 333), kRed), 2);
  EXPECT_LE(test::ColorDistance(written->Pixel(500, 666), kWhite), 2);
  EXPECT_TRUE(test::ReadJpegHeader(out / "wide.jpg").allFullResolution);
}

// Scripts read the table: its decimals keep their point, and a size typed
// with one is read, in a locale that writes decimals with a comma too.
TEST(VelmoraFitTable, DecimalsKeepTheirPointInEveryLocale) {
  // Without the locale on the machine, the run would prove nothing.
  ASSERT_TRUE(test::CLocale(test::kDecimalCommaLocale).ok())
      << test::kDecimalCommaLocale << " is missing; CTest makes it and points LOCPATH at it";
  TempDir in, out;
  test::WritePng(test::SolidPicture(1000, 600, 0xC03020), in / "wide.png");
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before != nullptr ? before : "";
  setenv("LC_ALL", test::kDecimalCommaLocale, 1);
  const FitRun run = RunFit({"-s", "8.5x5", in / "wide.png", "-o", out.path()});
  if (before != nullptr)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  EXPECT_EQ(run.status, 0) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"wide.png", "1000", "600", "1.667", "1020", "600",
                                               "1.700", "120"}));
}

// A file that is no picture fails its own row only; the rest is written and
// the exit status tells a script that something failed.
TEST(VelmoraFitFailures, NonPictureInputsFailTheirRowOnly) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(40, 30, 0x336699), in / "good.png");
  WriteText(in / "notes.txt", "shopping list\n");
  WriteText(in / "fake.png", "not a picture at all\n");

  const FitRun run = RunFit({in / "good.png", in / "notes.txt", in / "fake.png", "-o", out.path()});
  EXPECT_EQ(run.status, 1);
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"good.png", "40", "30", "1.333", "45", "30", "1.500", "8"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"notes.txt", "Failed", "to open"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"fake.png", "Failed", "to open"}));
  EXPECT_EQ(Contents(out.path()), std::set<std::string>{"good.jpg"});
  EXPECT_NE(run.err.find("notes.txt"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("fake.png"), std::string::npos) << run.err;
}

// Pictures cut short inside their data, one of each reader and layout,
// fail their rows as damaged; only the whole picture beside them is
// written, and the exit status says that some failed.
TEST(VelmoraFitFailures, CutPicturesFailAsDamagedAndWriteNothing) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(40, 30, 0x336699), in / "good.png");
  std::vector<std::string> args;
  for (const test::WholeFile& f : test::WholeFiles()) {
    const fs::path whole = in / (std::string("whole-") + f.fileName);
    f.make(whole);
    test::Bytes bytes = test::ReadBytes(whole);
    bytes.resize(f.cutInsideData(bytes));
    fs::remove(whole);
    const std::string name = f.name + fs::path(f.fileName).extension().string();
    test::WriteBytes(in / name, bytes);
    args.push_back(in / name);
  }
  args.push_back(in / "good.png");
  args.insert(args.end(), {"-o", out.path()});

  const FitRun run = RunFit(args);
  EXPECT_EQ(run.status, 1);
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), args.size() - 2) << run.out;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    EXPECT_EQ(rows[i], (std::vector<std::string>{rows[i][0], "Failed", "to open"}));
    const std::string name = rows[i][0];
    // The line on the error stream that names the file says why.
    const std::size_t at = run.err.find(name);
    ASSERT_NE(at, std::string::npos) << run.err;
    const std::string line = run.err.substr(at, run.err.find('\n', at) - at);
    EXPECT_NE(line.find("damaged"), std::string::npos) << line;
  }
  EXPECT_EQ(Contents(out.path()), std::set<std::string>{"good.jpg"});
}

// The dpi column gives each written picture's print resolution, and the
// line under the table names those too small for a sharp print only.
TEST(VelmoraFitTable, WarnsOfPicturesBelow150Dpi) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(1200, 800, 0x336699), in / "sharp.png");
  test::WritePng(test::SolidPicture(300, 200, 0x336699), in / "small.png");
  // Named as a picture, so it has a row, though it is none.
  WriteText(in / "notes.png", "shopping list\n");

  const FitRun run = RunFit({"-s", "4x6", in.path(), "-o", out.path()});
  EXPECT_EQ(run.status, 1) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"notes.png", "Failed", "to open"}));
  EXPECT_EQ(rows[1].back(), "200");
  EXPECT_EQ(rows[2], (std::vector<std::string>{"small.png", "300", "200", "1.500", "300", "200",
                                               "1.500", "50"}));
  const std::string warning =
      "below 150 dpi at this print size, may print soft: small.png (50 dpi)\n";
  EXPECT_NE(run.err.find(warning), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("sharp.png"), std::string::npos) << run.err;

  // Without a picture below 150 dpi there is no warning.
  TempDir out2;
  const FitRun sharp = RunFit({"-s", "4x6", in / "sharp.png", "-o", out2.path()});
  EXPECT_EQ(sharp.status, 0) << sharp.err;
  EXPECT_EQ(sharp.err, "");
}

struct BadUsageCase {
  const char* name;
  std::vector<std::string> args;  // the input picture and output folder are added
  std::string mentions;
};

const BadUsageCase kBadUsage[] = {
    {"UnknownOption", {"--frobnicate"}, "--frobnicate"},  {"BadSize", {"-s", "abcx5"}, "abcx5"},
    {"BadColor", {"-b", "#GGGGGG"}, "#GGGGGG"},           {"BadJobs", {"-j", "0"}, "jobs"},
    {"ThresholdAboveHundred", {"-t", "150"}, "0 to 100"}, {"UnknownLetterInGroup", {"-aZ"}, "-Z"},
};

class VelmoraFitUsage : public testing::TestWithParam<BadUsageCase> {};

// A command line that cannot be understood stops before any picture is
// touched, with its own exit status and the usage text.
TEST_P(VelmoraFitUsage, ExitsWithTwoAndWritesNothing) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(20, 10, 0x808080), in / "a.png");
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {in / "a.png", "-o", out.path()});

  const FitRun run = RunFit(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_TRUE(fs::is_empty(out.path()));
}

INSTANTIATE_TEST_SUITE_P(Options, VelmoraFitUsage, testing::ValuesIn(kBadUsage),
                         [](const auto& info) { return std::string(info.param.name); });

// A large picture first and small ones after it finish out of order on two
// threads; the table still follows the names.
TEST(VelmoraFitFolder, ListsEntriesInNameOrderWithoutHiddenOnes) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(3000, 2000, 0x204060), in / "A big.png");
  test::WritePng(test::SolidPicture(8, 6, 0x102030), in / "b10.png");
  test::WritePng(test::SolidPicture(6, 8, 0x102030), in / "b9.png");
  test::WritePng(test::SolidPicture(5, 5, 0x102030), in / "a.png");
  test::WritePng(test::SolidPicture(5, 5, 0x102030), in / ".hidden.png");
  test::WriteGif({test::SolidPicture(7, 3, 0x405060)}, in / "c.gif");

  const FitRun run = RunFit({"-j", "2", in.path(), "-o", out.path()});
  EXPECT_EQ(run.status, 0) << run.err;
  // Byte order: capitals before small letters, "10" before "9".
  EXPECT_EQ(Names(Rows(run)),
            (std::vector<std::string>{"A big.png", "a.png", "b10.png", "b9.png", "c.gif"}));
  EXPECT_EQ(Contents(out.path()),
            (std::set<std::string>{"A big.jpg", "a.jpg", "b10.jpg", "b9.jpg", "c.jpg"}));
}

// A camera's folder: sidecars and system files are passed over without a
// row; a raw file has one, and the error stream says what it is.
TEST(VelmoraFitFolder, PassesOverSidecarsAndSaysWhatARawFileIs) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "IMG_1.png");
  WriteText(in / "IMG_1.NEF", "raw sensor data");
  WriteText(in / "IMG_1.xmp", "<x:xmpmeta/>");
  WriteText(in / "Thumbs.db", "thumbnails");
  WriteText(in / "desktop.ini", "[.ShellClassInfo]");
  const FitRun run = RunFit({in.path(), "-o", out.path()});
  EXPECT_EQ(run.status, 1) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(Names(rows), (std::vector<std::string>{"IMG_1.NEF", "IMG_1.png"})) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"IMG_1.NEF", "Failed", "to open"}));
  EXPECT_NE(run.err.find("IMG_1.NEF: Could not be opened: a camera raw file; this program reads "
                         "JPEG, PNG, GIF, HEIF, "
                         "AVIF, WebP and TIFF\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(Contents(out.path()), std::set<std::string>{"IMG_1.jpg"});
}

// A named pipe must not be opened for reading: with no writer that would
// wait for ever.
TEST(VelmoraFitFolder, FifoGetsAFailureRowWithoutBlocking) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  ASSERT_EQ(mkfifo((in / "b.png").c_str(), 0644), 0) << std::strerror(errno);
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "c.png");

  const FitRun run = RunFit({in.path(), "-o", out.path()}, std::chrono::seconds(30));
  EXPECT_EQ(run.status, 1) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_EQ(rows[1], (std::vector<std::string>{"b.png", "Failed", "to open"}));
  EXPECT_EQ(Contents(out.path()), (std::set<std::string>{"a.jpg", "c.jpg"}));
}

// Writing into the folder being read would overwrite its .jpg pictures.
TEST(VelmoraFitRefusals, OutputFolderThatIsTheInputFolder) {
  TempDir in, elsewhere;
  // a.png's output would take the place of a.jpg, a different picture.
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(20, 30, 0x405060), in / "a.jpg"));
  const std::vector<std::uint8_t> photo = test::ReadBytes(in / "a.jpg");
  fs::create_directory_symlink(in.path(), elsewhere / "link");
  const std::set<std::string> before = Contents(in.path());

  // The same folder under three spellings.
  for (const fs::path& output : {in.path(), in.path() / ".", elsewhere / "link"}) {
    SCOPED_TRACE(output);
    const FitRun run = RunFit({in.path(), "-o", output});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("input folder"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(Contents(in.path()), before);
    EXPECT_EQ(test::ReadBytes(in / "a.jpg"), photo);
  }
}

TEST(VelmoraFitRefusals, MissingInputStopsEverything) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");

  const FitRun run = RunFit({in / "a.png", in / "missing.png", "-o", out.path()});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("missing.png"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("no such"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_empty(out.path()));
}

struct OutputPathCase {
  const char* name;
  std::vector<std::string> inputs;  // names in the input folder; "" is the folder itself
  bool accepted;
};

// An output that does not exist yet can only be the file for one picture.
const OutputPathCase kOutputPaths[] = {
    {"OnePictureToNewFile", {"a.png"}, true},
    {"TwoPicturesToNewPath", {"a.png", "b.png"}, false},
    {"FolderToNewPath", {""}, false},
};

class VelmoraFitNewOutput : public testing::TestWithParam<OutputPathCase> {};

TEST_P(VelmoraFitNewOutput, IsAFileForOnePictureOnly) {
  const OutputPathCase& c = GetParam();
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "b.png");
  std::vector<std::string> args;
  for (const std::string& name : c.inputs) args.push_back(name.empty() ? in.path() : in / name);
  args.insert(args.end(), {"-o", out / "new.jpg"});

  const FitRun run = RunFit(args);
  if (c.accepted) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Contents(out.path()), std::set<std::string>{"new.jpg"});
    EXPECT_EQ(test::ReadJpegHeader(out / "new.jpg").width, 30u);
  } else {
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("new.jpg"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(out.path()));
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, VelmoraFitNewOutput, testing::ValuesIn(kOutputPaths),
                         [](const auto& info) { return std::string(info.param.name); });

struct AutoBorderCase {
  const char* name;
  Picture (*make)();
  std::string share;  // the Threshold cell
  Color border;
};

constexpr Color kTeal = 0x208080;

const AutoBorderCase kAutoBorders[] = {
    // Every edge sample is the same colour: it becomes the border.
    {"SolidPicture", [] { return test::SolidPicture(400, 200, kTeal); }, "100 %", kTeal},
    // No edge colour comes near the threshold: the border stays white.
    {"NoisePicture", [] { return test::NoisePicture(400, 200); }, "0 %", kWhite},
};

class VelmoraFitAutoBorder : public testing::TestWithParam<AutoBorderCase> {};

TEST_P(VelmoraFitAutoBorder, ShowsTheShareAndUsesTheColor) {
  const AutoBorderCase& c = GetParam();
  TempDir in, out;
  test::WritePng(c.make(), in / "p.png");

  const FitRun run = RunFit({"-a", in / "p.png", "-o", out.path()});
  EXPECT_EQ(run.status, 0) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  ASSERT_EQ(rows[0].size(), 9u) << run.out;
  EXPECT_EQ(rows[0][7], c.share);

  Result<Picture> written = TryToOpenPictureFile(out / "p.jpg");
  ASSERT_TRUE(written.ok()) << written.failure().detail;
  ASSERT_EQ(written->height, 267u);
  EXPECT_LE(test::ColorDistance(written->Pixel(200, 0), c.border), 2);
  EXPECT_LE(test::ColorDistance(written->Pixel(200, 266), c.border), 2);
}

INSTANTIATE_TEST_SUITE_P(Borders, VelmoraFitAutoBorder, testing::ValuesIn(kAutoBorders),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Never losing a picture ---------------------------------------------------

// Five pictures whose plain output names are all a.jpg each get a file of
// their own, the same ones whatever the number of jobs, and the table says
// which.
TEST(VelmoraFitNames, PicturesSharingABaseNameGetFilesOfTheirOwn) {
  TempDir in;
  // Their colours tell the outputs apart.
  const std::vector<std::pair<const char*, Color>> pictures = {{"a.JPG", 0xFF0000},
                                                               {"a.gif", 0x00FF00},
                                                               {"a.jpeg", 0x0000FF},
                                                               {"a.jpg", 0xFFFF00},
                                                               {"a.png", 0x00FFFF}};
  for (const auto& [name, colour] : pictures) {
    const Picture p = test::SolidPicture(60, 40, colour);
    const std::string n = name;
    if (n.ends_with(".png"))
      test::WritePng(p, in / n);
    else if (n.ends_with(".gif"))
      test::WriteGif({p}, in / n);
    else
      ASSERT_TRUE(WriteJpeg(p, in / n).ok());
  }
  const std::vector<std::string> expected = {"a.jpg", "a-2.jpg", "a-3.jpg", "a-4.jpg", "a-5.jpg"};
  for (const char* jobs : {"1", "4"}) {
    TempDir out;
    test::WriteBytes(out / "a.jpg", {1, 2, 3});  // from before the job: replaced
    const FitRun run = RunFit({"-j", jobs, in.path(), "-o", out.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    const Table table = ParseTable(run.out);
    ASSERT_EQ(table.size(), 6u) << run.out;
    EXPECT_EQ(table[0].back(), "Written as");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      EXPECT_EQ(table[i + 1].front(), pictures[i].first);
      EXPECT_EQ(table[i + 1].back(), expected[i]);
      const auto written = TryToOpenPictureFile(out / expected[i]);
      ASSERT_TRUE(written.ok()) << expected[i];
      EXPECT_LE(test::ColorDistance(written->Pixel(30, 20), pictures[i].second), 8) << expected[i];
    }
    std::set<std::string> names(expected.begin(), expected.end());
    EXPECT_EQ(Contents(out.path()), names);
  }
}

TEST(VelmoraFitNames, PlainNamesNeedNoWrittenAsColumn) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "b.png");
  const FitRun run = RunFit({in.path(), "-o", out.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ParseTable(run.out).front(), kHeadings);
}

TEST(VelmoraFitRefusals, OutputThatIsTheInputPicture) {
  TempDir dir;
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(40, 20, 0x102030), dir / "self.jpg").ok());
  const auto before = test::ReadBytes(dir / "self.jpg");
  fs::create_hard_link(dir / "self.jpg", dir / "hard.jpg");
  fs::create_symlink(dir / "self.jpg", dir / "soft.jpg");
  for (const char* output : {"self.jpg", "./self.jpg", "hard.jpg", "soft.jpg"}) {
    const FitRun run = RunFit({dir / "self.jpg", "-o", dir / output});
    EXPECT_EQ(run.status, 3) << output;
    EXPECT_NE(run.err.find("the input picture itself"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadBytes(dir / "self.jpg"), before);
  }
}

// --- Never replacing an original ------------------------------------------

// A job that could replace one of its own pictures, or anything that is not
// a plain file of ours, leaves every original as it was.
struct OriginalCase {
  const char* name;
  // Makes the scene in the folder and returns the arguments (after the
  // program's name), or nothing when this machine cannot make it.
  std::function<std::optional<std::vector<std::string>>(const fs::path&)> scene;
  std::vector<std::string> originals;  // files below the folder that must keep their bytes
  std::string says;                    // in the error output
  // The row printed for the picture, when the job starts at all.
  std::vector<std::string> row = {};
};

Picture Tiny() { return test::SolidPicture(30, 20, 0x102030); }

const OriginalCase kOriginals[] = {
    // velmora-fit photos/* -o photos: a.gif's result is named a.jpg.
    {"PicturesIntoTheirOwnFolder",
     [](const fs::path& d) -> std::optional<std::vector<std::string>> {
       fs::create_directory(d / "photos");
       EXPECT_TRUE(WriteJpeg(Tiny(), d / "photos/a.jpg").ok());
       test::WriteGif({Tiny()}, d / "photos/a.gif");
       return std::vector<std::string>{d / "photos/a.gif", d / "photos/a.jpg", "-o", d / "photos"};
     },
     {"photos/a.jpg", "photos/a.gif"},
     "input folder"},
    // -r P/s -o P, where the tree repeats a name: s/a.gif becomes P/s/a.jpg.
    {"TreeMirroredOntoItself",
     [](const fs::path& d) -> std::optional<std::vector<std::string>> {
       fs::create_directories(d / "P/s/s");
       EXPECT_TRUE(WriteJpeg(Tiny(), d / "P/s/a.jpg").ok());
       test::WriteGif({Tiny()}, d / "P/s/s/a.gif");
       return std::vector<std::string>{"-r", d / "P/s", "-o", d / "P"};
     },
     {"P/s/a.jpg", "P/s/s/a.gif"},
     "input folder"},
    // -r Photos -o Photos/2023, where 2023 already holds originals.
    {"TreeIntoASubFolderHoldingOriginals",
     [](const fs::path& d) -> std::optional<std::vector<std::string>> {
       fs::create_directories(d / "Photos/2023");
       test::WritePng(Tiny(), d / "Photos/IMG_5.png");
       EXPECT_TRUE(WriteJpeg(Tiny(), d / "Photos/2023/IMG_5.jpg").ok());
       return std::vector<std::string>{"-r", d / "Photos", "-o", d / "Photos/2023"};
     },
     {"Photos/2023/IMG_5.jpg"},
     "holds pictures"},
    // A node with /dev/null's numbers, made in the scratch folder.
    {"OutputIsADevice",
     [](const fs::path& d) -> std::optional<std::vector<std::string>> {
       test::WritePng(Tiny(), d / "a.png");
       if (mknod((d / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return std::nullopt;
       return std::vector<std::string>{d / "a.png", "-o", d / "null"};
     },
     {"a.png"},
     "is in the way",
     {"a.png", "30", "20", "1.500", "Failed", "to write"}},
    {"OutputIsAFifo",
     [](const fs::path& d) -> std::
                               optional<std::vector<std::string>> {
                                 test::WritePng(Tiny(), d / "a.png");
                                 EXPECT_EQ(mkfifo((d / "fifo").c_str(), 0644), 0)
                                     << std::strerror(errno);
                                 return std::vector<std::string>{d / "a.png", "-o", d / "fifo"};
                               },
     {"a.png"},
     "is in the way",
     {"a.png", "30", "20", "1.500", "Failed", "to write"}},
    // A sub-folder of the output tree is a link to a folder elsewhere.
    {"OutputSubFolderIsALink",
     [](const fs::path& d) -> std::
                               optional<std::vector<std::string>> {
                                 fs::create_directories(d / "in/sub");
                                 fs::create_directories(d / "out");
                                 fs::create_directories(d / "elsewhere");
                                 test::WritePng(Tiny(), d / "in/sub/a.png");
                                 EXPECT_TRUE(WriteJpeg(Tiny(), d / "elsewhere/a.jpg").ok());
                                 fs::create_directory_symlink(d / "elsewhere", d / "out/sub");
                                 return std::vector<std::string>{"-r", d / "in", "-o", d / "out"};
                               },
     {"elsewhere/a.jpg"},
     "link",
     {"sub/a.png", "30", "20", "1.500", "Failed", "to write"}},
};

void PrintTo(const OriginalCase& c, std::ostream* os) { *os << c.name; }

class VelmoraFitOriginals : public testing::TestWithParam<OriginalCase> {};

TEST_P(VelmoraFitOriginals, AreNeverReplaced) {
  const OriginalCase& c = GetParam();
  TempDir dir;
  const auto args = c.scene(dir.path());
  if (!args) GTEST_SKIP() << "this machine cannot make the scene (mknod needs root)";
  std::map<std::string, std::vector<std::uint8_t>> before;
  for (const std::string& name : c.originals) before[name] = test::ReadBytes(dir / name);
  struct stat was {};
  lstat((dir / args->back()).c_str(), &was);

  const FitRun run = RunFit(*args);
  EXPECT_EQ(run.status, c.row.empty() ? 3 : 1) << run.out;
  EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  if (c.row.empty()) {
    EXPECT_TRUE(run.out.empty()) << run.out;
  } else {
    const Table rows = Rows(run);
    ASSERT_EQ(rows.size(), 1u) << run.out;
    EXPECT_EQ(rows[0], c.row);
  }
  for (const auto& [name, bytes] : before) EXPECT_EQ(test::ReadBytes(dir / name), bytes) << name;
  // What stood at the output (a device, a FIFO, a link) is still there.
  struct stat is {};
  lstat((dir / args->back()).c_str(), &is);
  EXPECT_EQ(is.st_mode & S_IFMT, was.st_mode & S_IFMT);
}

INSTANTIATE_TEST_SUITE_P(Jobs, VelmoraFitOriginals, testing::ValuesIn(kOriginals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VelmoraFitNoClobber, LeavesExistingOutputsAndSaysSo) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "b.png");
  test::WriteBytes(out / "a.jpg", {1, 2, 3});
  for (const char* flag : {"-n", "--no-clobber"}) {
    const FitRun run = RunFit({flag, in.path(), "-o", out.path()});
    EXPECT_EQ(run.status, 0) << run.err;
    const Table rows = Rows(run);
    ASSERT_EQ(rows.size(), 2u) << run.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a.png", "Skipped", "exists"}));
    EXPECT_EQ(test::ReadBytes(out / "a.jpg"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(TryToOpenPictureFile(out / "b.jpg").ok());
  }
  // Without it the file is replaced.
  EXPECT_EQ(RunFit({in.path(), "-o", out.path()}).status, 0);
  EXPECT_TRUE(TryToOpenPictureFile(out / "a.jpg").ok());
}

TEST(VelmoraFitRecursive, MirrorsTheTreeDepthFirstInNameOrder) {
  TempDir in, elsewhere;
  fs::create_directories(in / "sub" / "deeper");
  fs::create_directories(in / ".hidden");
  fs::create_directories(in / "out");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "x.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "sub" / "y.png");
  test::WriteGif({test::SolidPicture(30, 20, 0x102030)}, in / "sub" / "deeper" / "z.gif");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / ".hidden" / "w.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), elsewhere / "v.png");
  fs::create_directory_symlink(elsewhere.path(), in / "linked");
  // The output folder inside the input is empty; it is never read.

  const FitRun run = RunFit({"-r", in.path(), "-o", in / "out"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Names(Rows(run)), (std::vector<std::string>{"sub/deeper/z.gif", "sub/y.png", "x.png"}));
  EXPECT_TRUE(TryToOpenPictureFile(in / "out" / "sub" / "deeper" / "z.jpg").ok());
  EXPECT_TRUE(TryToOpenPictureFile(in / "out" / "sub" / "y.jpg").ok());
  EXPECT_TRUE(TryToOpenPictureFile(in / "out" / "x.jpg").ok());
  EXPECT_EQ(Contents(in / "out"), (std::set<std::string>{"sub", "x.jpg"}));

  // Without -r the sub-folders, and links to folders, are passed over
  // without a row, as the window does: they are no pictures.
  TempDir out;
  const FitRun flat = RunFit({in.path(), "-o", out.path()});
  EXPECT_EQ(flat.status, 0) << flat.err;
  EXPECT_EQ(Names(Rows(flat)), std::vector<std::string>{"x.png"});
}

// --- Photo information -----------------------------------------------------

// What exiftool, a reader of its own, finds of some tags in a file.
std::string ExiftoolTags(const fs::path& file) {
  TempDir capture;
  const std::string command =
      "exiftool -s -s -s -f -DateTimeOriginal -Model -GPSLatitudeRef "
      "-XMP-dc:Title -IPTC:Keywords -Orientation# '" +
      file.string() + "' > '" + (capture / "tags").string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return ReadText(capture / "tags");
}

struct MetadataRun {
  const char* name;
  std::vector<std::string> flags;
  std::string tags;  // as ExiftoolTags reads them; "-" for a tag not there
};

const MetadataRun kMetadataRuns[] = {
    {"KeptByDefault", {}, "2024:05:17 09:30:00\nModel 7\nNorth\nHarbour\nharbour\n1\n"},
    {"NoLocation", {"--no-location"}, "2024:05:17 09:30:00\nModel 7\n-\nHarbour\nharbour\n1\n"},
    {"Strip", {"--strip"}, "-\n-\n-\n-\n-\n-\n"},
    {"StripOutweighsNoLocation", {"--strip", "--no-location"}, "-\n-\n-\n-\n-\n-\n"},
};

void PrintTo(const MetadataRun& c, std::ostream* os) { *os << c.name; }

class VelmoraFitMetadata : public testing::TestWithParam<MetadataRun> {};

TEST_P(VelmoraFitMetadata, CarriesWhatTheOptionsKeep) {
  const MetadataRun& c = GetParam();
  TempDir in, out;
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(60, 40, 0x336699), in / "photo.jpg").ok());
  const std::string tag =
      "exiftool -q -overwrite_original -DateTimeOriginal='2024:05:17 09:30:00' -Model='Model 7' "
      "-GPSLatitude=48.85 -GPSLatitudeRef=N -XMP-dc:Title=Harbour -IPTC:Keywords=harbour "
      "-Orientation#=6 '" +
      (in / "photo.jpg").string() + "'";
  ASSERT_EQ(std::system(tag.c_str()), 0);
  std::vector<std::string> args = c.flags;
  args.insert(args.end(), {in / "photo.jpg", "-o", out.path()});
  const FitRun run = RunFit(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ExiftoolTags(out / "photo.jpg"), c.tags);
}

INSTANTIATE_TEST_SUITE_P(Options, VelmoraFitMetadata, testing::ValuesIn(kMetadataRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VelmoraFitVersion, PrintsNameVersionAndLicence) {
  const FitRun run = RunFit({"--version"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
            std::string("velmora-fit ") + kVersionText + "\n");
  EXPECT_NE(run.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos)
      << run.out;
  EXPECT_TRUE(run.err.empty()) << run.err;
}

using namespace std::string_view_literals;

struct ListRunCase {
  const char* name;
  std::string list;               // the list's bytes; "{in}" stands for the input folder
  std::vector<std::string> args;  // before "-o OUTPUT"; "{list}" is the list file
  bool fromStandardInput;
  std::vector<std::string> rows;  // the names in the table, in this order
};

// Names come in the order given, command-line inputs first; with -0 a name
// may hold a newline.
const ListRunCase kListRuns[] = {
    {"LinesFromFile",
     "{in}/b.png\n{in}/a.png\n",
     {"--files-from", "{list}"},
     false,
     {"b.png", "a.png"}},
    {"LinesFromStandardInput",
     "{in}/b.png\n\n{in}/a.png",
     {"--files-from=-"},
     true,
     {"b.png", "a.png"}},
    {"NulSeparatedWithInputsBefore",
     std::string("{in}/new\nline.png\0{in}/a.png\0"sv),
     {"-0", "--files-from", "-", "{in}/b.png"},
     true,
     {"b.png", "new\nline.png", "a.png"}},
};

class VelmoraFitFilesFrom : public testing::TestWithParam<ListRunCase> {};

TEST_P(VelmoraFitFilesFrom, ProcessesTheListedPictures) {
  const ListRunCase& c = GetParam();
  TempDir in, out, lists;
  for (const char* name : {"a.png", "b.png", "new\nline.png"})
    test::WritePng(test::SolidPicture(30, 20, 0x102030), in / name);
  auto fill = [&](std::string text) {
    for (const std::string key : {"{in}", "{list}"}) {
      const std::string value = key == "{in}" ? in.path().string() : (lists / "list").string();
      for (std::size_t at; (at = text.find(key)) != std::string::npos;)
        text.replace(at, key.size(), value);
    }
    return text;
  };
  WriteText(lists / "list", fill(c.list));
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(fill(arg));
  args.insert(args.end(), {"-o", out.path()});

  const FitRun run = RunFit(args, std::chrono::seconds(60),
                            c.fromStandardInput ? lists / "list" : fs::path("/dev/null"));
  EXPECT_EQ(run.status, 0) << run.err;
  // A name with a newline spans two table lines; the written files show the rest.
  if (std::none_of(c.rows.begin(), c.rows.end(),
                   [](const std::string& name) { return name.find('\n') != std::string::npos; })) {
    EXPECT_EQ(Names(Rows(run)), c.rows);
  }
  std::set<std::string> written;
  for (std::string name : c.rows) written.insert(name.replace(name.size() - 4, 4, ".jpg"));
  EXPECT_EQ(Contents(out.path()), written);
}

INSTANTIATE_TEST_SUITE_P(Lists, VelmoraFitFilesFrom, testing::ValuesIn(kListRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VelmoraFitFilesFrom, UnreadableOrEmptyListWritesNothing) {
  TempDir in, out;
  WriteText(in / "empty", "\n\n");
  for (const auto& [list, mentions] : std::vector<std::pair<std::string, std::string>>{
           {in / "missing", "missing"}, {in / "empty", "no input"}, {in.path(), "directory"}}) {
    SCOPED_TRACE(list);
    const FitRun run = RunFit({"--files-from", list, "-o", out.path()});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find(mentions), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(fs::is_empty(out.path()));
  }
}

// --- Only files are replaced, and nothing is left behind --------------------

struct InTheWayCase {
  const char* name;
  bool (*make)(const fs::path& path);
  mode_t type;          // what stays there
  const char* word;     // what the failure calls it
  bool outputIsFolder;  // -o names the folder rather than the thing itself
};

const InTheWayCase kInTheWay[] = {
    {"DeviceAsOutputFile",
     [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
     S_IFCHR, "character device", false},
    {"FifoAsOutputFile", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; }, S_IFIFO,
     "pipe", false},
    {"FifoInTheOutputFolder", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; },
     S_IFIFO, "pipe", true},
    {"FolderInTheOutputFolder", [](const fs::path& p) { return mkdir(p.c_str(), 0755) == 0; },
     S_IFDIR, "folder", true},
};

class VelmoraFitInTheWay : public testing::TestWithParam<InTheWayCase> {};

// What is not a file under the output's name fails the picture with the
// reason, and stays as it was.
TEST_P(VelmoraFitInTheWay, FailsThePictureAndReplacesNothing) {
  const InTheWayCase& c = GetParam();
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  const auto before = test::ReadBytes(in / "a.png");
  if (!c.make(out / "a.jpg")) GTEST_SKIP() << "cannot make it here: " << std::strerror(errno);

  const FitRun run = RunFit({in / "a.png", "-o", c.outputIsFolder ? out.path() : out / "a.jpg"});
  EXPECT_EQ(run.status, 1);
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0][5], "to write") << run.out;
  EXPECT_NE(run.err.find(c.word), std::string::npos) << run.err;
  struct stat info {};
  ASSERT_EQ(lstat((out / "a.jpg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & S_IFMT, c.type);
  EXPECT_EQ(Contents(out.path()), std::set<std::string>{"a.jpg"});
  EXPECT_EQ(test::ReadBytes(in / "a.png"), before);
}

INSTANTIATE_TEST_SUITE_P(Outputs, VelmoraFitInTheWay, testing::ValuesIn(kInTheWay),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts velmora-fit with named temporary files, as on FAT, its output
// going nowhere.
pid_t StartFitWithNamedTemporaryFiles(const std::vector<std::string>& args) {
  std::vector<std::string> words = {VELMORA_FIT};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = {"VELMORA_NAMED_TEMPORARY_FILES=1"};
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

struct SignalCase {
  const char* name;
  std::vector<int> signals;  // sent one right after the other
  // How it ends: by exiting with 128 plus the first signal once the picture
  // in work is done, or, told again, at once by the last signal.
  bool endsBySignal;
};

const SignalCase kSignals[] = {
    {"Sigint", {SIGINT}, false},
    {"Sigterm", {SIGTERM}, false},
    // Two different signals, so that the second is not merged into the first.
    {"SigintThenSigterm", {SIGINT, SIGTERM}, true},
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class VelmoraFitSignal : public testing::TestWithParam<SignalCase> {};

// Interrupted while it writes a picture, velmora-fit leaves no hidden
// temporary file: told once, it finishes the picture and exits with 128 plus
// the signal; told twice, it removes the file and ends by the signal at once.
TEST_P(VelmoraFitSignal, LeavesNoTemporaryFile) {
  const SignalCase& c = GetParam();
  TempDir in, out;
  test::WritePng(test::SolidPicture(4000, 3000, 0x204060), in / "big.png");
  const auto before = test::ReadBytes(in / "big.png");
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, out.path().c_str(), IN_CREATE), 0);

  const pid_t pid = StartFitWithNamedTemporaryFiles({in / "big.png", "-o", out.path()});
  ASSERT_GT(pid, 0);
  // Waits for the temporary file to appear, or for velmora-fit to end
  // without one.
  bool writing = false;
  int status = 0;
  pid_t ended = 0;
  while (!writing && (ended = waitpid(pid, &status, WNOHANG)) == 0) {
    pollfd ready{watch, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    alignas(inotify_event) char buffer[4096];
    const ssize_t n = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // The picture's temporary file, not the probe that looks at the folder's letter case.
      const std::string_view name = event->len > 0 ? event->name : "";
      if (name.starts_with(".velmora-") && name.ends_with(".tmp")) writing = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  ASSERT_TRUE(writing) << "velmora-fit ended before it began writing";
  for (const int signal : c.signals) kill(pid, signal);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
    GTEST_SKIP() << "velmora-fit finished before the signal came";
  if (c.endsBySignal) {
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), c.signals.back());
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signals.front());
    // The picture in work was finished, not dropped half way.
    EXPECT_TRUE(TryToOpenPictureFile(out / "big.jpg").ok());
  }
  for (const std::string& name : Contents(out.path()))
    EXPECT_FALSE(name.starts_with(".velmora-")) << name;
  EXPECT_EQ(test::ReadBytes(in / "big.png"), before);
}

INSTANTIATE_TEST_SUITE_P(Signals, VelmoraFitSignal, testing::ValuesIn(kSignals),
                         [](const auto& info) { return std::string(info.param.name); });

// Hidden temporary files of a writer that was killed outright are removed
// when the next job starts, in every output folder; those of a process
// still running stay.
TEST(VelmoraFitStaleFiles, RemovedFromEachOutputFolderAtTheStart) {
  TempDir in, out;
  fs::create_directories(in / "sub");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "sub" / "b.png");
  fs::create_directories(out / "sub");
  const std::string dead = ".velmora-" + std::to_string(test::DeadProcess()) + "-0.tmp";
  const std::string alive = ".velmora-" + std::to_string(getpid()) + "-0.tmp";
  for (const fs::path& folder : {out.path(), out / "sub"}) {
    test::WriteBytes(folder / dead, {'x'});
    test::WriteBytes(folder / alive, {'y'});
  }

  const FitRun run = RunFit({"-r", in.path(), "-o", out.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Contents(out.path()), (std::set<std::string>{alive, "a.jpg", "sub"}));
  EXPECT_EQ(Contents(out / "sub"), (std::set<std::string>{alive, "b.jpg"}));
  EXPECT_EQ(test::ReadBytes(out / "sub" / alive), (std::vector<std::uint8_t>{'y'}));
}

// --- Exit statuses a supervisor acts on --------------------------------------

struct ExitCase {
  const char* name;
  // Makes the scene below the folder and returns the arguments.
  std::function<std::vector<std::string>(const fs::path&)> scene;
  int status;
};

const ExitCase kExits[] = {
    {"EveryPictureWritten",
     [](const fs::path& d) -> std::vector<std::string> {
       test::WritePng(test::SolidPicture(30, 20, 0x102030), d / "a.png");
       fs::create_directory(d / "out");
       return {d / "a.png", "-o", d / "out"};
     },
     0},
    {"ExistingOutputKeptWithNoClobber",
     [](const fs::path& d) -> std::vector<std::string> {
       test::WritePng(test::SolidPicture(30, 20, 0x102030), d / "a.png");
       fs::create_directory(d / "out");
       test::WriteBytes(d / "out" / "a.jpg", {1});
       return {"-n", d / "a.png", "-o", d / "out"};
     },
     0},
    {"OnePictureFailed",
     [](const fs::path& d) -> std::vector<std::string> {
       test::WritePng(test::SolidPicture(30, 20, 0x102030), d / "a.png");
       WriteText(d / "b.png", "no picture");
       fs::create_directory(d / "out");
       return {d / "a.png", d / "b.png", "-o", d / "out"};
     },
     1},
    {"UnknownOption",
     [](const fs::path& d) -> std::vector<std::string> {
       return {"--frobnicate", d / "a.png", "-o", d};
     },
     2},
    {"BadShard",
     [](const fs::path& d) -> std::vector<std::string> {
       return {"--shard", "3/3", d / "a.png", "-o", d};
     },
     2},
    {"UnreadableList",
     [](const fs::path& d) -> std::vector<std::string> {
       return {"--files-from", d / "missing-list", "-o", d};
     },
     3},
    {"MissingInput",
     [](const fs::path& d) -> std::vector<std::string> {
       return {d / "missing.png", "-o", d};
     },
     3},
    {"OutputFolderIsTheInputFolder",
     [](const fs::path& d) -> std::vector<std::string> {
       test::WritePng(test::SolidPicture(30, 20, 0x102030), d / "a.png");
       return {d.string(), "-o", d};
     },
     3},
    {"SeveralPicturesForAMissingFolder",
     [](const fs::path& d) -> std::vector<std::string> {
       test::WritePng(test::SolidPicture(30, 20, 0x102030), d / "a.png");
       test::WritePng(test::SolidPicture(30, 20, 0x102030), d / "b.png");
       return {d / "a.png", d / "b.png", "-o", d / "missing"};
     },
     3},
    {"PictureOutsideTheBase",
     [](const fs::path& d) -> std::vector<std::string> {
       fs::create_directories(d / "base");
       fs::create_directories(d / "out");
       test::WritePng(test::SolidPicture(30, 20, 0x102030), d / "a.png");
       return {"--base", d / "base", d / "a.png", "-o", d / "out"};
     },
     3},
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class VelmoraFitExit : public testing::TestWithParam<ExitCase> {};

TEST_P(VelmoraFitExit, TellsWhatHappened) {
  TempDir dir;
  const FitRun run = RunFit(GetParam().scene(dir.path()));
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  if (GetParam().status >= 2) {
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(run.err.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, VelmoraFitExit, testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The report, one record per finished picture ------------------------------

// A TSV report's lines, each split at its tabs.
std::vector<std::vector<std::string>> TsvRecords(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    records.push_back(fields);
  }
  return records;
}

const std::vector<std::string> kReportHeading = {
    "input",     "output",    "outcome",    "reason",    "old_width", "old_height",
    "old_ratio", "new_width", "new_height", "new_ratio", "dpi",       "detail"};

// Pictures of the same name in two sub-folders are told apart in the
// report and in the table; a failure has its kind as a word.
TEST(VelmoraFitReport, TsvRecordsEachPictureByItsPathBelowTheInput) {
  TempDir in, out, reports;
  fs::create_directories(in / "x");
  fs::create_directories(in / "y");
  test::WritePng(test::SolidPicture(1200, 800, 0x102030), in / "x" / "p.png");
  test::WritePng(test::SolidPicture(800, 1200, 0x102030), in / "y" / "p.png");
  WriteText(in / "y" / "tab\tname.png", "no picture");

  const FitRun run =
      RunFit({"-r", in.path(), "-o", out.path(), "--report", reports / "r.tsv", "-j", "1"});
  EXPECT_EQ(run.status, 1) << run.err;
  const auto records = TsvRecords(ReadText(reports / "r.tsv"));
  ASSERT_EQ(records.size(), 4u) << ReadText(reports / "r.tsv");
  EXPECT_EQ(records[0], kReportHeading);
  EXPECT_EQ(records[1],
            (std::vector<std::string>{"x/p.png", out / "x" / "p.jpg", "written", "", "1200", "800",
                                      "1.500", "1200", "800", "1.500", "200", ""}));
  EXPECT_EQ(records[2][0], "y/p.png");
  EXPECT_EQ(records[3][0], "y/tab\\tname.png");
  EXPECT_EQ(records[3][2], "failed");
  EXPECT_EQ(records[3][3], "open");
  EXPECT_FALSE(records[3][11].empty());
  // The table for people is unchanged, its names below the input folder.
  EXPECT_EQ(Names(Rows(run))[0], "x/p.png");
}

// Pictures given by themselves that share a file name are told apart by
// the path they were given as.
TEST(VelmoraFitReport, TableTellsLoosePicturesOfOneNameApart) {
  TempDir in, out;
  fs::create_directories(in / "x");
  fs::create_directories(in / "y");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "x" / "p.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "y" / "p.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "y" / "q.png");

  const FitRun run =
      RunFit({in / "x" / "p.png", in / "y" / "p.png", in / "y" / "q.png", "-o", out.path()});
  EXPECT_EQ(run.status, 0) << run.err;
  // p-2.jpg brings the "Written as" column.
  Table table = ParseTable(run.out);
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.front().back(), "Written as");
  table.erase(table.begin());
  EXPECT_EQ(Names(table),
            (std::vector<std::string>{in / "x" / "p.png", in / "y" / "p.png", "q.png"}));
}

struct JsonCase {
  const char* name;
  std::string fileName;  // of a picture in the input folder
  std::string says;      // in its JSON record
};

const JsonCase kJsonNames[] = {
    {"Plain", "a.png", R"("input":"a.png","output":")"},
    {"QuoteAndBackslash", "q\"b\\.png", R"("input":"q\"b\\.png")"},
    {"NewlineAndControl", "n\nc\x01.png", R"("input":"n\nc\u0001.png")"},
    {"Utf8KeptAsItIs", "caf\xC3\xA9.png", "\"input\":\"caf\xC3\xA9.png\""},
    // A byte that is no UTF-8 becomes U+FFFD, and the exact name is in hex.
    {"InvalidUtf8", "x\xFF.png", "\"input\":\"x\xEF\xBF\xBD.png\""},
    {"InvalidUtf8InHex", "x\xFF.png", R"("input_hex":"78ff2e706e67")"},
};

void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class VelmoraFitJsonReport : public testing::TestWithParam<JsonCase> {};

TEST_P(VelmoraFitJsonReport, EscapesNames) {
  TempDir in, out;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / GetParam().fileName);
  const FitRun run =
      RunFit({in.path(), "-o", out.path(), "--report", "-", "--report-format", "jsonl"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The table goes to standard error when the report has standard output.
  EXPECT_NE(run.err.find("Original Name"), std::string::npos) << run.err;
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  EXPECT_NE(run.out.find(GetParam().says), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(R"("outcome":"written","reason":"","old_width":30,"old_height":20)"),
            std::string::npos)
      << run.out;
}

INSTANTIATE_TEST_SUITE_P(Names, VelmoraFitJsonReport, testing::ValuesIn(kJsonNames),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Stopped by a signal ------------------------------------------------------------

// Starts velmora-fit with its standard output and error in files.
pid_t StartFit(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
  std::vector<std::string> words = {VELMORA_FIT};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

class VelmoraFitStopped : public testing::TestWithParam<int> {};

// Stopped half way, velmora-fit starts nothing new, finishes the pictures in
// work and says what was done: every finished picture has its record and
// its row, every file in the output folder is a whole picture with a
// record, and the exit status is 128 plus the signal.
TEST_P(VelmoraFitStopped, ReportsWhatWasDoneAndExitsWith128PlusTheSignal) {
  const int signal = GetParam();
  TempDir in, out, capture;
  constexpr int kPictures = 60;
  for (int i = 0; i < kPictures; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "p%02d.png", i);
    test::WritePng(test::NoisePicture(600, 400, static_cast<std::uint32_t>(i + 1)), in / name);
  }
  const fs::path report = capture / "report.tsv";
  const pid_t pid = StartFit({"-j", "1", in.path(), "-o", out.path(), "--report", report},
                             capture / "out", capture / "err");
  ASSERT_GT(pid, 0);
  // Waits for two records after the heading, or for the end.
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && TsvRecords(ReadText(report)).size() < 3)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (ended == 0) {
    kill(pid, signal);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
  }
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  const auto records = TsvRecords(ReadText(report));
  if (WEXITSTATUS(status) == 0 && records.size() == kPictures + 1u)
    GTEST_SKIP() << "velmora-fit finished before the signal came";
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  ASSERT_GE(records.size(), 3u);
  EXPECT_LT(records.size(), kPictures + 1u);
  std::set<std::string> reported;
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_EQ(records[i][2], "written");
    reported.insert(fs::path(records[i][1]).filename());
  }
  EXPECT_EQ(Contents(out.path()), reported);
  for (const std::string& name : reported)
    EXPECT_TRUE(TryToOpenPictureFile(out / name).ok()) << name;
  const FitRun printed{-1, ReadText(capture / "out"), ReadText(capture / "err")};
  EXPECT_EQ(Rows(printed).size(), records.size() - 1) << printed.out;
}

INSTANTIATE_TEST_SUITE_P(Signals, VelmoraFitStopped, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// --- Names that do not depend on the company --------------------------------------

// With --base, a listed picture's output mirrors its path below the base, so
// a list split in any way names every picture as the whole list does.
TEST(VelmoraFitBase, MirrorsListedPicturesBelowTheBase) {
  TempDir in, lists;
  fs::create_directories(in / "x");
  fs::create_directories(in / "y");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "x/p.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "y/p.png");
  test::WriteGif({test::SolidPicture(30, 20, 0x102030)}, in / "y/p.gif");
  const std::string all = (in / "x/p.png").string() + "\n" + (in / "y/p.png").string() + "\n" +
                          (in / "y/p.gif").string() + "\n";
  const std::string alone = (in / "y/p.gif").string() + "\n";
  std::map<std::string, std::set<std::string>> written;
  for (const std::string& list : {all, alone}) {
    TempDir out;
    WriteText(lists / "list", list);
    const FitRun run =
        RunFit({"--files-from", lists / "list", "--base", in.path(), "-o", out.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& e : fs::recursive_directory_iterator(out.path()))
      if (e.is_regular_file()) written[list].insert(e.path().lexically_relative(out.path()));
    if (list == all) {
      Table table = ParseTable(run.out);
      ASSERT_FALSE(table.empty());
      table.erase(table.begin());
      EXPECT_EQ(Names(table), (std::vector<std::string>{"x/p.png", "y/p.png", "y/p.gif"}));
    }
  }
  EXPECT_EQ(written[all], (std::set<std::string>{"x/p.jpg", "y/p.jpg", "y/p-2.jpg"}));
  // Alone, y/p.gif has no other picture of its folder to share a name with.
  EXPECT_EQ(written[alone], (std::set<std::string>{"y/p.jpg"}));
}

// --- Shards, run by GNU parallel ----------------------------------------------------

// Three shards run side by side by GNU parallel write exactly what one run
// writes, byte for byte, and their reports list every picture once.
TEST(VelmoraFitShards, ThreeShardsUnderGnuParallelMakeOneRun) {
  if (std::system("parallel --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "GNU parallel is not installed (scripts/install-deps.sh installs it)";
  TempDir in, whole, parts, reports;
  fs::create_directories(in / "a");
  fs::create_directories(in / "b");
  int n = 0;
  std::vector<std::string> pictures;
  for (const char* folder : {"", "a/", "b/"})
    for (const char* name : {"p.png", "p.gif", "q.png", "r.png", "s.png", "t.png"}) {
      const std::string path = std::string(folder) + name;
      ++n;
      if (path.ends_with(".gif"))
        test::WriteGif({test::SolidPicture(40, 30, 0x101010u * static_cast<unsigned>(n))},
                       in / path);
      else
        test::WritePng(test::NoisePicture(40, 30, static_cast<std::uint32_t>(n)), in / path);
      pictures.push_back(path);
    }

  const FitRun one = RunFit({"-r", in.path(), "-o", whole.path()});
  ASSERT_EQ(one.status, 0) << one.err;
  const std::string command = "parallel --halt now,fail=1 " + std::string(VELMORA_FIT) + " -r '" +
                              in.path().string() + "' -o '" + parts.path().string() +
                              "' --shard {}/3 --report '" + reports.path().string() +
                              "/{}.tsv' ::: 0 1 2 >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::map<std::string, std::vector<std::uint8_t>> a, b;
  for (const auto& [tree, files] : {std::pair{whole.path(), &a}, std::pair{parts.path(), &b}})
    for (const auto& e : fs::recursive_directory_iterator(tree))
      if (e.is_regular_file())
        (*files)[e.path().lexically_relative(tree)] = test::ReadBytes(e.path());
  EXPECT_EQ(a.size(), pictures.size());
  EXPECT_TRUE(a == b) << "the shards' outputs differ from one run's";
  std::multiset<std::string> reported;
  int shardsWithPictures = 0;
  for (const char* shard : {"0", "1", "2"}) {
    const auto records = TsvRecords(ReadText(reports / (std::string(shard) + ".tsv")));
    ASSERT_FALSE(records.empty());
    shardsWithPictures += records.size() > 1;
    for (std::size_t i = 1; i < records.size(); ++i) reported.insert(records[i][0]);
  }
  EXPECT_EQ(reported, std::multiset<std::string>(pictures.begin(), pictures.end()));
  EXPECT_GE(shardsWithPictures, 2);
}

// --dry-run prints each picture and its output, numbered names included,
// and writes nothing.
TEST(VelmoraFitDryRun, PrintsThePlanAndWritesNothing) {
  TempDir in, out;
  test::WriteGif({test::SolidPicture(30, 20, 0x102030)}, in / "p.gif");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "p.png");
  const FitRun run = RunFit({"--dry-run", in.path(), "-o", out.path()});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto lines = TsvRecords(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[1][0], in / "p.gif");
  EXPECT_EQ(lines[1][1], out / "p.jpg");
  EXPECT_EQ(lines[2][1], out / "p-2.jpg");
  EXPECT_NE(lines[2][2], "");
  EXPECT_TRUE(fs::is_empty(out.path()));
}

// --- Pipes ------------------------------------------------------------------------

TEST(VelmoraFitPipe, ReadsStandardInputAndWritesStandardOutput) {
  TempDir in;
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "a.png");
  const FitRun run = RunFit({"-", "-o", "-"}, std::chrono::seconds(60), in / "a.png");
  ASSERT_EQ(run.status, 0) << run.err;
  test::WriteBytes(in / "got.jpg", std::vector<std::uint8_t>(run.out.begin(), run.out.end()));
  const test::JpegHeader header = test::ReadJpegHeader(in / "got.jpg");
  EXPECT_EQ(header.width, 30u);
  EXPECT_EQ(header.height, 20u);
  EXPECT_NE(run.err.find("Original Name"), std::string::npos) << run.err;
}

TEST(VelmoraFitPipe, AFailureWritesNothingToStandardOutput) {
  TempDir in;
  WriteText(in / "text", "no picture here\n");
  const FitRun run = RunFit({"-", "-o", "-"}, std::chrono::seconds(60), in / "text");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.empty()) << run.out.size() << " bytes";
  EXPECT_NE(run.err.find("velmora-fit: -:"), std::string::npos) << run.err;
}

// --- A sub-folder that cannot be listed ---------------------------------------------

TEST(VelmoraFitRecursive, UnlistableSubFolderFailsItsRowAndTheRestGoesOn) {
  if (geteuid() == 0) GTEST_SKIP() << "root lists a folder whatever its permissions";
  TempDir in, out;
  fs::create_directories(in / "locked");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "locked" / "x.png");
  test::WritePng(test::SolidPicture(30, 20, 0x102030), in / "z.png");
  fs::permissions(in / "locked", fs::perms::none);
  const FitRun run = RunFit({"-r", in.path(), "-o", out.path()});
  fs::permissions(in / "locked", fs::perms::owner_all);
  EXPECT_EQ(run.status, 1) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 2u) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"locked", "Failed", "to open"}));
  EXPECT_EQ(rows[1][0], "z.png");
  EXPECT_NE(run.err.find("ermission denied"), std::string::npos) << run.err;
  EXPECT_EQ(Contents(out.path()), std::set<std::string>{"z.jpg"});
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// --- What is asked of the files: quality, size and frame ------------------------

const BadUsageCase kBadOutputUsage[] = {
    {"FrameLeavesNoRoom", {"--frame", "2in"}, "a frame of 2in leaves no room"},
    {"FrameUnknownUnit", {"--frame", "3furlongs"}, "3furlongs"},
    {"QualityZero", {"--quality", "0"}, "quality from 1 to 100"},
    {"MaxSizeWord", {"--max-size", "big"}, "big"},
    {"MinDpiZero", {"--min-dpi", "0"}, "'0' is not a print density"},
};

INSTANTIATE_TEST_SUITE_P(OutputOptions, VelmoraFitUsage, testing::ValuesIn(kBadOutputUsage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VelmoraFitFrame, FrameOfZeroWritesTheSameBytesAsNone) {
  TempDir in, plain, zero;
  test::WritePng(test::NoisePicture(300, 220), in / "a.png");
  ASSERT_EQ(RunFit({in / "a.png", "-o", plain.path()}).status, 0);
  const FitRun run = RunFit({"--frame", "0mm", in / "a.png", "-o", zero.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(zero / "a.jpg"), test::ReadBytes(plain / "a.jpg"));
}

TEST(VelmoraFitFrame, TableShowsTheFramedCanvas) {
  TempDir in, out;
  constexpr Color kRed = 0xC03020;
  test::WritePng(test::SolidPicture(600, 400, kRed), in / "wide.png");
  // d = max(600 / 5.5, 400 / 3.5) = 114.29 dots an inch: 686 x 457.
  const FitRun run = RunFit({"--frame", "0.25in", in / "wide.png", "-o", out.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"wide.png", "600", "400", "1.500", "686", "457",
                                               "1.500", "114"}));
  Result<Picture> written = TryToOpenPictureFile(out / "wide.jpg");
  ASSERT_TRUE(written.ok()) << written.failure().detail;
  EXPECT_EQ(written->width, 686u);
  EXPECT_EQ(written->height, 457u);
  // A quarter of an inch is 28 dots: white there on every side.
  EXPECT_LE(test::ColorDistance(written->Pixel(27, 228), kWhite), 2);
  EXPECT_LE(test::ColorDistance(written->Pixel(658, 228), kWhite), 2);
  EXPECT_LE(test::ColorDistance(written->Pixel(343, 27), kWhite), 2);
  EXPECT_LE(test::ColorDistance(written->Pixel(343, 429), kWhite), 2);
  EXPECT_LE(test::ColorDistance(written->Pixel(343, 228), kRed), 2);
}

// --srgb reaches the job: a Display P3 picture's file is tagged sRGB with
// it, and keeps its own profile without it.
TEST(VelmoraFitSrgb, TagsTheFileSrgbOnlyWhenAsked) {
  TempDir in, kept, converted;
  const IccBytes p3 = ProfileFromCodePoints(12, 13);  // P3 primaries, D65, sRGB's curve
  ASSERT_FALSE(p3.empty());
  const Picture picture = test::NoisePicture(64, 48);
  test::WriteJpegWith(
      in / "p3.jpg", picture.width, picture.height, 3,
      [&](std::uint32_t y) { return picture.Row(y); }, [](jpeg_compress_struct&) {},
      [&](jpeg_compress_struct& info) {
        jpeg_write_icc_profile(&info, p3.data(), static_cast<unsigned>(p3.size()));
      });
  FitRun run = RunFit({in / "p3.jpg", "-o", kept.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  run = RunFit({"--srgb", in / "p3.jpg", "-o", converted.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadJpegHeader(kept / "p3.jpg").icc, p3);
  EXPECT_EQ(test::ReadJpegHeader(converted / "p3.jpg").icc, CompactSrgbProfile());
}

TEST(VelmoraFitQuality, WritesWhatTheEngineWritesAtThatQuality) {
  TempDir in, out, engine;
  test::WritePng(test::NoisePicture(300, 220), in / "a.png");
  const FitRun run = RunFit({"--quality", "60", in / "a.png", "-o", out.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  FitSettings settings = test::PrintSettings(PrintSize::X6);
  ASSERT_EQ(ProcessItem(OutputSpecFor(settings, MetadataPolicy::Keep, {0, 60, 0}), in / "a.png",
                        engine / "a.jpg")
                .outcome,
            ItemOutcome::Written);
  EXPECT_EQ(test::ReadBytes(out / "a.jpg"), test::ReadBytes(engine / "a.jpg"));
  EXPECT_TRUE(test::ReadJpegHeader(out / "a.jpg").allFullResolution);
}

// The least print density a user asks for decides which pictures the line
// under the table names: below it warns, at it does not.
struct MinDpiCase {
  const char* name;
  std::vector<std::string> args;  // before the input and the output
  std::string warning;            // the whole line on standard error; empty: none
};

const MinDpiCase kMinDpiCases[] = {
    // 300 x 200 pixels on a 4x6 print: 50 dots per inch.
    {"DefaultWarnsBelow150",
     {},
     "velmora-fit: below 150 dpi at this print size, may print soft: small.png (50 dpi)\n"},
    {"AtTheLeastNoWarning", {"--min-dpi", "50"}, ""},
    {"BelowTheLeastNoWarning", {"--min-dpi=49"}, ""},
    {"JustAboveWarns",
     {"--min-dpi", "51"},
     "velmora-fit: below 51 dpi at this print size, may print soft: small.png (50 dpi)\n"},
    {"HighLeastWarns",
     {"--min-dpi", "300"},
     "velmora-fit: below 300 dpi at this print size, may print soft: small.png (50 dpi)\n"},
};

class VelmoraFitMinDpi : public testing::TestWithParam<MinDpiCase> {};

TEST_P(VelmoraFitMinDpi, WarnsOfPicturesBelowTheLeastDensity) {
  const MinDpiCase& c = GetParam();
  TempDir in, out;
  test::WritePng(test::SolidPicture(300, 200, 0x336699), in / "small.png");
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"-s", "4x6", in / "small.png", "-o", out.path()});
  const FitRun run = RunFit(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, c.warning);
  // The table's dpi column is the same whatever the least density.
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0].back(), "50");
}

INSTANTIATE_TEST_SUITE_P(OutputOptions, VelmoraFitMinDpi, testing::ValuesIn(kMinDpiCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VelmoraFitMaxSize, FitsTheLimitOrFailsNamingIt) {
  TempDir in, out;
  test::WritePng(test::NoisePicture(300, 220), in / "noise.png");
  test::WritePng(test::SolidPicture(300, 220, 0x808080), in / "flat.png");
  // Noise does not fit 20 kB even at quality 50; a flat grey fits at 100.
  const FitRun run = RunFit({"--max-size", "20K", in.path(), "-o", out.path()});
  EXPECT_EQ(run.status, 1) << run.err;
  const Table rows = Rows(run);
  ASSERT_EQ(rows.size(), 2u) << run.out;
  EXPECT_EQ(rows[0][0], "flat.png");
  EXPECT_EQ(rows[0][4], "330");
  EXPECT_EQ(rows[1],
            (std::vector<std::string>{"noise.png", "300", "220", "1.364", "Failed", "too large"}));
  EXPECT_NE(run.err.find("20000 bytes"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("quality 50"), std::string::npos) << run.err;
  EXPECT_EQ(Contents(out.path()), (std::set<std::string>{"flat.jpg"}));
  EXPECT_LE(fs::file_size(out / "flat.jpg"), 20000u);
}

}  // namespace
}  // namespace velmora
