// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/fsync_spy.h"

namespace velmora {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

Status WriteText(const fs::path& target, const std::string& text) {
  Result<AtomicFile> file = AtomicFile::Create(target);
  if (!file) return file.failure();
  std::fputs(text.c_str(), file->stream());
  return file->Commit();
}

std::string ReadText(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Every name in the folder, hidden ones included.
std::set<std::string> Contents(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Where the file system has unnamed files, the named ones that FAT and
// some network shares need are used all the same while this is alive, so
// that both ways are tested on every machine.
enum class TemporaryFiles { Unnamed, Named };

class TemporaryFilesFor {
 public:
  explicit TemporaryFilesFor(TemporaryFiles kind) {
    UseNamedTemporaryFiles(kind == TemporaryFiles::Named);
  }
  ~TemporaryFilesFor() { UseNamedTemporaryFiles(false); }
  TemporaryFilesFor(const TemporaryFilesFor&) = delete;
  TemporaryFilesFor& operator=(const TemporaryFilesFor&) = delete;
};

constexpr TemporaryFiles kBothKinds[] = {TemporaryFiles::Unnamed, TemporaryFiles::Named};

const char* KindName(TemporaryFiles kind) {
  return kind == TemporaryFiles::Named ? "named" : "unnamed";
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

std::size_t EntriesIn(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissions) {
  TempDir dir;
  for (mode_t mode : {0600, 0640, 0604, 0755}) {
    const fs::path target = dir / ("private-" + std::to_string(mode) + ".jpg");
    ASSERT_TRUE(WriteText(target, "old").ok());
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    ASSERT_TRUE(WriteText(target, "new").ok());
    EXPECT_EQ(ModeOf(target), mode) << std::oct << mode;
    EXPECT_EQ(test::ReadBytes(target).size(), 3u);
  }
}

TEST(AtomicFile, NewFileFollowsTheUmask) {
  TempDir dir;
  const mode_t old = umask(027);
  const Status s = WriteText(dir / "new.jpg", "x");
  umask(old);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(ModeOf(dir / "new.jpg"), 0640);
}

TEST(AtomicFile, NamesUpToTheLongestAFolderTakes) {
  TempDir dir;
  for (std::size_t length : {244, 250, 255}) {
    const std::string name = std::string(length - 4, 'n') + ".jpg";
    const Status s = WriteText(dir / name, "x");
    ASSERT_TRUE(s.ok()) << length << ": " << s.failure().detail;
    EXPECT_TRUE(fs::exists(dir / name));
  }
  EXPECT_EQ(EntriesIn(dir.path()), 3u);
}

// A process killed while it writes leaves nothing behind: neither the file
// nor anything hidden beside it.
TEST(AtomicFile, KilledWriterLeavesNothing) {
  TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Result<AtomicFile> file = AtomicFile::Create(dir / "half.jpg");
    if (!file) _exit(1);
    std::fputs("half a picture", file->stream());
    std::fflush(file->stream());
    raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(EntriesIn(dir.path()), 0u);
}

// --- Only files are ever replaced -----------------------------------------

// Something that is not a file, made at `path`; false when this process
// may not make it (a device needs privileges).
struct InTheWayCase {
  const char* name;
  bool (*make)(const fs::path& path);
  mode_t type;       // what stays there
  const char* word;  // what the failure calls it
};

bool MakeDevice(const fs::path& path) {
  // The numbers of /dev/null, in a scratch folder.
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}
bool MakeFifo(const fs::path& path) { return mkfifo(path.c_str(), 0644) == 0; }
bool MakeSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.native().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);  // the socket's name stays in the folder
  return bound;
}
bool MakeFolder(const fs::path& path) { return mkdir(path.c_str(), 0755) == 0; }

const InTheWayCase kInTheWay[] = {
    {"CharacterDevice", MakeDevice, S_IFCHR, "character device"},
    {"Fifo", MakeFifo, S_IFIFO, "pipe"},
    {"Socket", MakeSocket, S_IFSOCK, "socket"},
    {"Folder", MakeFolder, S_IFDIR, "folder"},
};

class AtomicFileInTheWay : public testing::TestWithParam<InTheWayCase> {};

TEST_P(AtomicFileInTheWay, IsRefusedAndStaysAsItWas) {
  const InTheWayCase& c = GetParam();
  for (TemporaryFiles kind : kBothKinds) {
    TemporaryFilesFor use(kind);
    TempDir dir;
    const fs::path target = dir / "out.jpg";
    if (!c.make(target)) GTEST_SKIP() << "cannot make a " << c.word << ": " << std::strerror(errno);
    const Status s = WriteText(target, "new");
    ASSERT_FALSE(s.ok()) << KindName(kind);
    EXPECT_EQ(s.failure().kind, FailureKind::Write);
    EXPECT_NE(s.failure().detail.find(c.word), std::string::npos) << s.failure().detail;
    EXPECT_NE(s.failure().detail.find("out.jpg"), std::string::npos) << s.failure().detail;
    struct stat info {};
    ASSERT_EQ(lstat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, c.type) << KindName(kind);
    EXPECT_EQ(Contents(dir.path()), std::set<std::string>{"out.jpg"}) << KindName(kind);
  }
}

// A program's own file (its preferences, say) may take the place of
// whatever is under its name, a folder excepted.
TEST_P(AtomicFileInTheWay, GivesWayWhenAskedUnlessAFolder) {
  const InTheWayCase& c = GetParam();
  TempDir dir;
  const fs::path target = dir / "out.jpg";
  if (!c.make(target)) GTEST_SKIP() << "cannot make a " << c.word << ": " << std::strerror(errno);
  Result<AtomicFile> file = AtomicFile::Create(target, {}, NotAFile::Replace);
  if (c.type == S_IFDIR) {
    ASSERT_FALSE(file.ok());
    EXPECT_NE(file.failure().detail.find("folder"), std::string::npos) << file.failure().detail;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(target)));
    return;
  }
  ASSERT_TRUE(file.ok()) << file.failure().detail;
  std::fputs("new", file->stream());
  ASSERT_TRUE(file->Commit().ok());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  EXPECT_EQ(ReadText(target), "new");
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicFileInTheWay, testing::ValuesIn(kInTheWay),
                         [](const auto& info) { return std::string(info.param.name); });

// A link under the target's name is itself replaced; what it points to is
// never written through.
TEST(AtomicFileLink, IsReplacedNeverWrittenThrough) {
  for (TemporaryFiles kind : kBothKinds) {
    TemporaryFilesFor use(kind);
    TempDir dir;
    test::WriteBytes(dir / "real.jpg", {'o', 'l', 'd'});
    fs::create_symlink(dir / "real.jpg", dir / "link.jpg");
    fs::create_symlink(dir / "missing.jpg", dir / "dangling.jpg");
    for (const char* name : {"link.jpg", "dangling.jpg"}) {
      ASSERT_TRUE(WriteText(dir / name, "new").ok()) << name << ", " << KindName(kind);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
      EXPECT_EQ(ReadText(dir / name), "new") << name;
    }
    EXPECT_EQ(ReadText(dir / "real.jpg"), "old");
    EXPECT_EQ(Contents(dir.path()),
              (std::set<std::string>{"real.jpg", "link.jpg", "dangling.jpg"}));
  }
}

// --- Outputs stay in the folder where they were planned -------------------

struct TrustedFolderCase {
  const char* name;
  const char* target;  // below the trusted folder "out"
  bool accepted;
  const char* reason;  // in the failure's text, when refused
};

// In "out": "sub" is a real folder, "link" a link to a folder elsewhere,
// "sub/deeper" a link too.
const TrustedFolderCase kTrustedFolders[] = {
    {"RightInIt", "a.jpg", true, ""},
    {"InARealSubFolder", "sub/a.jpg", true, ""},
    {"ThroughALinkedFolder", "link/a.jpg", false, "link/a.jpg: link is a link, not a folder"},
    {"ThroughALinkDeeperDown", "sub/deeper/a.jpg", false, "deeper is a link, not a folder"},
    {"OutsideIt", "../a.jpg", false, "not inside"},
};

class AtomicFileTrustedFolder : public testing::TestWithParam<TrustedFolderCase> {};

TEST_P(AtomicFileTrustedFolder, NeverFollowsALinkBelowIt) {
  const TrustedFolderCase& c = GetParam();
  TempDir dir;
  fs::create_directories(dir / "out" / "sub");
  fs::create_directories(dir / "elsewhere");
  fs::create_directory_symlink(dir / "elsewhere", dir / "out" / "link");
  fs::create_directory_symlink(dir / "elsewhere", dir / "out" / "sub" / "deeper");
  // The trusted folder may itself be reached through a link: the user named it.
  fs::create_directory_symlink(dir / "out", dir / "named");
  const fs::path target = dir / "named" / c.target;

  Result<AtomicFile> file = AtomicFile::Create(target, dir / "named");
  if (!c.accepted) {
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.failure().kind, FailureKind::Write);
    EXPECT_NE(file.failure().detail.find(c.reason), std::string::npos) << file.failure().detail;
  } else {
    ASSERT_TRUE(file.ok()) << file.failure().detail;
    std::fputs("new", file->stream());
    ASSERT_TRUE(file->Commit().ok());
    EXPECT_EQ(ReadText(dir / "out" / c.target), "new");
  }
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  EXPECT_FALSE(fs::exists(dir / "a.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Targets, AtomicFileTrustedFolder, testing::ValuesIn(kTrustedFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder swapped for a link after Create, while the file is written, does
// not move the file: it lands in the folder that was opened.
TEST(AtomicFileTrustedFolder, LinkSwappedInDuringTheJobIsNotFollowed) {
  for (TemporaryFiles kind : kBothKinds) {
    for (const bool trusted : {true, false}) {
      TemporaryFilesFor use(kind);
      TempDir dir;
      fs::create_directories(dir / "out" / "sub");
      fs::create_directories(dir / "elsewhere");
      Result<AtomicFile> file =
          AtomicFile::Create(dir / "out" / "sub" / "a.jpg", trusted ? dir / "out" : fs::path{});
      ASSERT_TRUE(file.ok()) << file.failure().detail;
      std::fputs("new", file->stream());
      fs::rename(dir / "out" / "sub", dir / "out" / "moved");
      fs::create_directory_symlink(dir / "elsewhere", dir / "out" / "sub");
      const Status s = file->Commit();
      ASSERT_TRUE(s.ok()) << s.failure().detail;
      EXPECT_TRUE(fs::is_empty(dir / "elsewhere")) << KindName(kind) << ", trusted " << trusted;
      EXPECT_EQ(ReadText(dir / "out" / "moved" / "a.jpg"), "new");
      EXPECT_EQ(Contents(dir / "out" / "moved"), std::set<std::string>{"a.jpg"});
    }
  }
}

// --- Keeping what is there ------------------------------------------------

// A file that takes the name while ours is written wins: its bytes stay, and
// ours leaves nothing behind.
TEST(AtomicFileKeep, FileAppearingBeforeCommitIsKept) {
  for (TemporaryFiles kind : kBothKinds) {
    TemporaryFilesFor use(kind);
    TempDir dir;
    Result<AtomicFile> file = AtomicFile::Create(dir / "a.jpg");
    ASSERT_TRUE(file.ok()) << file.failure().detail;
    std::fputs("ours", file->stream());
    test::WriteBytes(dir / "a.jpg", {'t', 'h', 'e', 'i', 'r', 's'});
    const Result<Committed> committed = file->Commit(ExistingTarget::Keep);
    ASSERT_TRUE(committed.ok()) << committed.failure().detail;
    EXPECT_EQ(*committed, Committed::Kept) << KindName(kind);
    EXPECT_EQ(ReadText(dir / "a.jpg"), "theirs") << KindName(kind);
    EXPECT_EQ(Contents(dir.path()), std::set<std::string>{"a.jpg"}) << KindName(kind);
  }
}

TEST(AtomicFileKeep, FreeNameIsWritten) {
  for (TemporaryFiles kind : kBothKinds) {
    TemporaryFilesFor use(kind);
    TempDir dir;
    Result<AtomicFile> file = AtomicFile::Create(dir / "a.jpg");
    ASSERT_TRUE(file.ok()) << file.failure().detail;
    std::fputs("ours", file->stream());
    const Result<Committed> committed = file->Commit(ExistingTarget::Keep);
    ASSERT_TRUE(committed.ok()) << committed.failure().detail;
    EXPECT_EQ(*committed, Committed::Written);
    EXPECT_EQ(ReadText(dir / "a.jpg"), "ours");
    EXPECT_EQ(Contents(dir.path()), std::set<std::string>{"a.jpg"});
  }
}

// --- The name reaches the disk too --------------------------------------

// A name given just before a power cut can be lost unless the folder that
// holds it is flushed too, after the name is there.
struct FolderSyncCase {
  const char* name;
  TemporaryFiles kind;
  ExistingTarget existing;
  bool nameTaken;  // a file "a.jpg" holding "old" is there before Commit
  Committed expected;
};

void PrintTo(const FolderSyncCase& c, std::ostream* os) { *os << c.name; }

using enum TemporaryFiles;
const FolderSyncCase kFolderSyncs[] = {
    {"UnnamedFileNewName", Unnamed, ExistingTarget::Replace, false, Committed::Written},
    {"NamedFileNewName", Named, ExistingTarget::Replace, false, Committed::Written},
    {"UnnamedFileReplacing", Unnamed, ExistingTarget::Replace, true, Committed::Written},
    {"NamedFileReplacing", Named, ExistingTarget::Replace, true, Committed::Written},
    {"UnnamedFileKeepingAFreeName", Unnamed, ExistingTarget::Keep, false, Committed::Written},
    {"NamedFileKeepingAFreeName", Named, ExistingTarget::Keep, false, Committed::Written},
    // Nothing new has a name then: no flush is owed.
    {"UnnamedFileKeepingATakenName", Unnamed, ExistingTarget::Keep, true, Committed::Kept},
    {"NamedFileKeepingATakenName", Named, ExistingTarget::Keep, true, Committed::Kept},
};

class AtomicFileFolderSync : public testing::TestWithParam<FolderSyncCase> {};

TEST_P(AtomicFileFolderSync, FlushesTheFolderOnceTheNameIsThere) {
  const FolderSyncCase& c = GetParam();
  TemporaryFilesFor use(c.kind);
  TempDir dir;
  if (c.nameTaken) test::WriteBytes(dir / "a.jpg", {'o', 'l', 'd'});
  Result<AtomicFile> file = AtomicFile::Create(dir / "a.jpg");
  ASSERT_TRUE(file.ok()) << file.failure().detail;
  std::fputs("new", file->stream());

  test::FsyncSpy spy;
  std::vector<std::string> seen;
  spy.beforeFolderSync = [&] { seen.push_back(ReadText(dir / "a.jpg")); };
  const Result<Committed> committed = file->Commit(c.existing);
  ASSERT_TRUE(committed.ok()) << committed.failure().detail;
  EXPECT_EQ(*committed, c.expected);
  // What the name held each time the folder was flushed.
  std::vector<std::string> expected;
  if (c.expected == Committed::Written) expected.push_back("new");
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(spy.FolderSyncsOf(dir.path()), expected.size());
  EXPECT_EQ(spy.FileSyncs(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Commits, AtomicFileFolderSync, testing::ValuesIn(kFolderSyncs),
                         [](const auto& info) { return std::string(info.param.name); });

// A large file starts on its way to the disk while it is being written, so
// the flush before it is named has little left to wait for; it is still
// flushed whole before it gets its name.
TEST(AtomicFileWriteback, StartsWhileWritingAndStillFlushesBeforeNaming) {
  for (TemporaryFiles kind : kBothKinds) {
    TemporaryFilesFor use(kind);
    TempDir dir;
    test::FsyncSpy spy;
    Result<AtomicFile> file = AtomicFile::Create(dir / "big.jpg");
    ASSERT_TRUE(file.ok()) << file.failure().detail;
    std::vector<char> chunk(64 * 1024);
    constexpr int kChunks = 150;  // 9.4 MiB
    for (int i = 0; i < kChunks; ++i) {
      std::fill(chunk.begin(), chunk.end(), static_cast<char>(i));
      ASSERT_EQ(std::fwrite(chunk.data(), 1, chunk.size(), file->stream()), chunk.size());
    }
    const std::vector<test::WritebackCall> early = spy.Writebacks();
    EXPECT_EQ(spy.FileSyncs(), 0u) << KindName(kind);
    ASSERT_TRUE(file->Commit().ok()) << KindName(kind);
    EXPECT_EQ(spy.FileSyncs(), 1u) << KindName(kind);

    struct stat info {};
    ASSERT_EQ(stat((dir / "big.jpg").c_str(), &info), 0);
    ASSERT_EQ(info.st_size, off_t{kChunks} * off_t(chunk.size()));
    // Consecutive ranges from the start, over all but the last few megabytes.
    off_t next = 0;
    for (const test::WritebackCall& call : early) {
      EXPECT_EQ(call.inode, info.st_ino) << KindName(kind);
      EXPECT_EQ(call.offset, next) << KindName(kind);
      next = call.offset + call.bytes;
    }
    EXPECT_GE(next, off_t{8} << 20) << KindName(kind);
    EXPECT_LE(next, info.st_size) << KindName(kind);
    const std::vector<std::uint8_t> bytes = test::ReadBytes(dir / "big.jpg");
    for (int i = 0; i < kChunks; ++i)
      ASSERT_EQ(bytes[std::size_t(i) * chunk.size()], std::uint8_t(i)) << KindName(kind);
  }
}

// A folder that cannot be flushed makes the commit fail, saying so; the new
// file keeps its name, since the file it replaced is gone already.
TEST(AtomicFileFolderSync, FailureIsReported) {
  for (TemporaryFiles kind : kBothKinds) {
    TemporaryFilesFor use(kind);
    TempDir dir;
    test::WriteBytes(dir / "a.jpg", {'o', 'l', 'd'});
    Result<AtomicFile> file = AtomicFile::Create(dir / "a.jpg");
    ASSERT_TRUE(file.ok()) << file.failure().detail;
    std::fputs("new", file->stream());
    test::FsyncSpy spy;
    spy.folderError = EIO;
    const Status committed = file->Commit();
    ASSERT_FALSE(committed.ok()) << KindName(kind);
    EXPECT_EQ(committed.failure().kind, FailureKind::Write);
    EXPECT_NE(committed.failure().detail.find((dir / "a.jpg").string()), std::string::npos)
        << committed.failure().detail;
    EXPECT_NE(committed.failure().detail.find(std::strerror(EIO)), std::string::npos)
        << committed.failure().detail;
    EXPECT_EQ(ReadText(dir / "a.jpg"), "new") << KindName(kind);
    EXPECT_EQ(Contents(dir.path()), std::set<std::string>{"a.jpg"}) << KindName(kind);
  }
}

// --- Nothing left behind --------------------------------------------------

class AtomicFileSignal : public testing::TestWithParam<int> {};

// A program ended by a signal while it writes removes its hidden temporary
// file, and still ends by that signal.
TEST_P(AtomicFileSignal, RemovesTheNamedTemporaryFile) {
  const int signal = GetParam();
  TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    UseNamedTemporaryFiles(true);
    RemoveTemporaryFilesOnSignals();
    Result<AtomicFile> first = AtomicFile::Create(dir / "a.jpg");
    Result<AtomicFile> second = AtomicFile::Create(dir / "b.jpg");
    if (!first || !second) _exit(1);
    // Both temporary files really are there when the signal comes.
    std::size_t hidden = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      hidden += entry.path().filename().string().starts_with(".velmora-");
    if (hidden != 2) _exit(3);
    std::fputs("half a picture", first->stream());
    std::fflush(first->stream());
    raise(signal);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), signal);
  EXPECT_EQ(Contents(dir.path()), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, AtomicFileSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

struct StaleCase {
  const char* name;
  std::string (*file)(pid_t dead);  // its name in the folder
  enum Kind { File, Folder, Link, OtherUsersFile } kind;
  bool removed;
};

std::string Temp(pid_t pid, const char* rest = "-0.tmp") {
  return ".velmora-" + std::to_string(pid) + rest;
}

const StaleCase kStale[] = {
    {"DeadProcessesFile", [](pid_t dead) { return Temp(dead); }, StaleCase::File, true},
    {"RunningProcessesFile", [](pid_t) { return Temp(getpid(), "-7.tmp"); }, StaleCase::File,
     false},
    {"OtherRunningProcess", [](pid_t) { return Temp(getppid()); }, StaleCase::File, false},
    {"LongerName", [](pid_t dead) { return Temp(dead, "-0.tmp.jpg"); }, StaleCase::File, false},
    {"NotHidden", [](pid_t dead) { return Temp(dead).substr(1); }, StaleCase::File, false},
    {"NoCounter", [](pid_t dead) { return Temp(dead, ".tmp"); }, StaleCase::File, false},
    {"LettersInTheCounter", [](pid_t dead) { return Temp(dead, "-x1.tmp"); }, StaleCase::File,
     false},
    {"ProcessZero", [](pid_t) { return Temp(0); }, StaleCase::File, false},
    {"NegativeProcess", [](pid_t) { return Temp(-1); }, StaleCase::File, false},
    {"HugeProcessNumber", [](pid_t) { return std::string(".velmora-99999999999999999999-0.tmp"); },
     StaleCase::File, false},
    {"Folder", [](pid_t dead) { return Temp(dead, "-1.tmp"); }, StaleCase::Folder, false},
    {"Link", [](pid_t dead) { return Temp(dead, "-2.tmp"); }, StaleCase::Link, false},
    {"OtherUsersFile", [](pid_t dead) { return Temp(dead, "-3.tmp"); }, StaleCase::OtherUsersFile,
     false},
};

class StaleTemporaryFiles : public testing::TestWithParam<StaleCase> {};

TEST_P(StaleTemporaryFiles, OnlyThoseOfDeadProcessesGo) {
  const StaleCase& c = GetParam();
  TempDir dir;
  const pid_t dead = test::DeadProcess();
  const std::string name = c.file(dead);
  test::WriteBytes(dir / "keep.txt", {'k'});
  const fs::path path = dir / name;
  switch (c.kind) {
    case StaleCase::File: test::WriteBytes(path, {'x'}); break;
    case StaleCase::Folder: fs::create_directory(path); break;
    case StaleCase::Link: fs::create_symlink(dir / "keep.txt", path); break;
    case StaleCase::OtherUsersFile:
      test::WriteBytes(path, {'x'});
      if (lchown(path.c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give a file to another user: " << std::strerror(errno);
      break;
  }
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path()), c.removed ? 1u : 0u);
  EXPECT_EQ(fs::exists(fs::symlink_status(path)), !c.removed);
  EXPECT_EQ(ReadText(dir / "keep.txt"), "k");
  if (!c.removed && c.kind == StaleCase::File) {
    EXPECT_EQ(ReadText(path), "x");
  }
}

INSTANTIATE_TEST_SUITE_P(Names, StaleTemporaryFiles, testing::ValuesIn(kStale),
                         [](const auto& info) { return std::string(info.param.name); });

// A FAT file system has no unnamed files: the named ones are really used,
// removed on failure, kept from replacing with Keep, and those of a killed
// writer are found at the next start.
TEST(AtomicFileOnFat, LeavesNothingBehind) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a FAT image needs root";
  TempDir dir;
  const fs::path image = dir / "fat.img", mount = dir / "mnt";
  fs::create_directory(mount);
  const std::string make = "truncate -s 8M '" + image.string() + "' && mkfs.vfat '" +
                           image.string() + "' >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "mkfs.vfat (dosfstools) is not available";
  // The loop device and the kernel's FAT driver are both needed; containers
  // often lack one of them.
  const std::string mountCommand =
      "mount -o loop '" + image.string() + "' '" + mount.string() + "' 2>&1";
  std::string said;
  int mounted = -1;
  if (std::FILE* pipe = popen(mountCommand.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) said += buffer;
    mounted = pclose(pipe);
  }
  if (mounted != 0) GTEST_SKIP() << "cannot mount a FAT image here: " << said;
  struct Unmount {
    fs::path at;
    ~Unmount() { (void)std::system(("umount '" + at.string() + "'").c_str()); }
  } unmount{mount};

  ASSERT_TRUE(WriteText(mount / "a.jpg", "first").ok());
  ASSERT_TRUE(WriteText(mount / "a.jpg", "second").ok());
  EXPECT_EQ(ReadText(mount / "a.jpg"), "second");
  {
    Result<AtomicFile> file = AtomicFile::Create(mount / "b.jpg");
    ASSERT_TRUE(file.ok()) << file.failure().detail;
    // No unnamed file on FAT: the hidden one is there while it is written.
    std::size_t hidden = 0;
    for (const auto& entry : fs::directory_iterator(mount))
      hidden += entry.path().filename().string().starts_with(".velmora-");
    EXPECT_EQ(hidden, 1u);
    std::fputs("ours", file->stream());
    test::WriteBytes(mount / "b.jpg", {'t', 'h', 'e', 'i', 'r', 's'});
    const Result<Committed> committed = file->Commit(ExistingTarget::Keep);
    ASSERT_TRUE(committed.ok()) << committed.failure().detail;
    EXPECT_EQ(*committed, Committed::Kept);
  }
  EXPECT_EQ(ReadText(mount / "b.jpg"), "theirs");
  EXPECT_EQ(Contents(mount), (std::set<std::string>{"a.jpg", "b.jpg"}));

  // A writer killed outright cannot clean up; the next start does.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Result<AtomicFile> file = AtomicFile::Create(mount / "c.jpg");
    if (!file) _exit(1);
    raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Contents(mount).size(), 3u);
  EXPECT_EQ(RemoveStaleTemporaryFiles(mount), 1u);
  EXPECT_EQ(Contents(mount), (std::set<std::string>{"a.jpg", "b.jpg"}));
}

}  // namespace
}  // namespace velmora
