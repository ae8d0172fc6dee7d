// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

namespace velmora::test {

// One call of fsync made by the code under test.
struct FsyncCall {
  bool folder = false;  // the descriptor was a directory's
  dev_t device = 0;
  ino_t inode = 0;
  int result = 0;
};

// A request of the code under test to start writing a file's range to
// the disk (sync_file_range).
struct WritebackCall {
  ino_t inode = 0;
  off_t offset = 0;
  off_t bytes = 0;
};

// Sees every fsync the code under test makes, through the linker's
// --wrap=fsync, so that the real calls are watched without a hook in the
// code itself. Only a test binary linked with that option may use it, and
// one spy at a time.
class FsyncSpy {
 public:
  FsyncSpy();
  ~FsyncSpy();
  FsyncSpy(const FsyncSpy&) = delete;
  FsyncSpy& operator=(const FsyncSpy&) = delete;

  // Runs just before a folder is flushed.
  std::function<void()> beforeFolderSync;
  // Runs just before a file is flushed, with the file's inode.
  std::function<void(ino_t)> beforeFileSync;
  // When not 0, a folder's flush fails with this error instead.
  int folderError = 0;

  std::vector<FsyncCall> Calls() const;
  // How many times the folder at `path` was flushed, and how many files.
  std::size_t FolderSyncsOf(const std::filesystem::path& path) const;
  std::size_t FileSyncs() const;
  // The early writeback requests, in order (through --wrap=sync_file_range).
  std::vector<WritebackCall> Writebacks() const;

  // For the wrappers only.
  int Sync(int fd);
  void SawWriteback(int fd, off_t offset, off_t bytes);

 private:
  mutable std::mutex mutex_;
  std::vector<FsyncCall> calls_;
  std::vector<WritebackCall> writebacks_;
};

}  // namespace velmora::test
