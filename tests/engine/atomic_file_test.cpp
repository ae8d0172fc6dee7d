#include "engine/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/support/fixtures.h"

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

}  // namespace
}  // namespace velmora
