// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fsync_spy.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

// Under --wrap, the linker binds these names to the C library's own calls, so the wrappers below
// reach the real ones without coming back into themselves.
extern "C" int __real_fsync(int fd);
extern "C" int __real_sync_file_range(int fd, off_t offset, off_t bytes, unsigned int flags);

namespace velmora::test {
namespace {
// The one live spy, or null; atomic because the wrappers read it without the mutex, from whatever
// thread flushes.
std::atomic<FsyncSpy*> gSpy{nullptr};
}

FsyncSpy::FsyncSpy() {
  // Registers only when no spy is live; a second spy aborts the test at once.
  FsyncSpy* expected = nullptr;
  // Two at once would each see half of the calls.
  if (!gSpy.compare_exchange_strong(expected, this)) std::abort();
}

FsyncSpy::~FsyncSpy() { gSpy.store(nullptr); }

// When fstat fails the call keeps its defaults (not a folder, inode 0), so neither hook runs, yet
// the descriptor is still flushed and counted as a file sync.
int FsyncSpy::Sync(int fd) {
  FsyncCall call;
  struct stat info {};
  if (fstat(fd, &info) == 0) {
    call.folder = S_ISDIR(info.st_mode);
    call.device = info.st_dev;
    call.inode = info.st_ino;
  }
  if (call.folder && beforeFolderSync) beforeFolderSync();
  if (!call.folder && call.inode != 0 && beforeFileSync) beforeFileSync(call.inode);
  int error = 0;
  if (call.folder && folderError != 0) {
    call.result = -1;
    error = folderError;
  } else {
    call.result = __real_fsync(fd);
    // Kept before the lock and push_back, which may change errno, and put back just before
    // returning.
    error = errno;
  }
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
  }
  errno = error;
  return call.result;
}

void FsyncSpy::SawWriteback(int fd, off_t offset, off_t bytes) {
  WritebackCall call{.offset = offset, .bytes = bytes};
  struct stat info {};
  if (fstat(fd, &info) == 0) call.inode = info.st_ino;
  std::lock_guard lock(mutex_);
  writebacks_.push_back(call);
}

std::vector<WritebackCall> FsyncSpy::Writebacks() const {
  std::lock_guard lock(mutex_);
  return writebacks_;
}

std::vector<FsyncCall> FsyncSpy::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

// Matches by device and inode, so another spelling of the same folder counts too; a path that
// cannot be stat'ed gives 0.
std::size_t FsyncSpy::FolderSyncsOf(const std::filesystem::path& path) const {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  std::size_t n = 0;
  for (const FsyncCall& c : Calls())
    if (c.folder && c.device == info.st_dev && c.inode == info.st_ino) ++n;
  return n;
}

std::size_t FsyncSpy::FileSyncs() const {
  std::size_t n = 0;
  for (const FsyncCall& c : Calls())
    if (!c.folder) ++n;
  return n;
}

}  // namespace velmora::test

// Every fsync of the code linked into the test binary comes here first.
extern "C" int __wrap_fsync(int fd) {
  if (velmora::test::FsyncSpy* spy = velmora::test::gSpy.load()) return spy->Sync(fd);
  return __real_fsync(fd);
}

extern "C" int __wrap_sync_file_range(int fd, off_t offset, off_t bytes, unsigned int flags) {
  if (velmora::test::FsyncSpy* spy = velmora::test::gSpy.load())
    spy->SawWriteback(fd, offset, bytes);
  return __real_sync_file_range(fd, offset, bytes, flags);
}
