// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/result.h"

namespace velmora {

// What Commit does when a file already has the target's name.
enum class ExistingTarget {
  Replace,  // the new file takes the name in one step
  Keep,     // the file there stays; the new one is dropped
};

// What Create does when the name belongs to something that is neither a
// file nor a link: a device, a named pipe or a socket. A folder is always
// refused.
enum class NotAFile {
  Refuse,   // a failure that says what is in the way
  Replace,  // the new file takes its name (the thing itself is untouched)
};

// How Commit ended when it did not fail.
enum class Committed {
  Written,  // the file now has its name
  Kept,     // ExistingTarget::Keep found a file under the name; nothing changed
};

// A file that appears under its name whole or not at all. It is written
// into an unnamed file in the target's folder, flushed to the disk, and
// given its name only when complete, so a failure, a killed process or a
// power cut never leaves a truncated file, a stray temporary one, or an
// empty one under the final name. A file it replaces keeps its permissions
// and, where the process may set them, its owner and group.
//
// The target's folder is opened once, in Create, and every later step works
// relative to that open folder, so a folder renamed or replaced by a link
// during the job cannot send the file anywhere else. Unless told otherwise,
// only a regular file or a symbolic link is ever replaced (the link itself,
// never what it points to); a device, a pipe, a socket or a folder under the
// name is refused.
class AtomicFile {
 public:
  // With `trustedFolder`, the target must lie below it: the trusted folder
  // itself is opened as named (links followed: the user chose it), but every
  // folder between it and the target must be a real folder, never a link.
  static Result<AtomicFile> Create(const std::filesystem::path& target,
                                   const std::filesystem::path& trustedFolder = {},
                                   NotAFile notAFile = NotAFile::Refuse);

  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&&) = delete;
  AtomicFile(const AtomicFile&) = delete;
  ~AtomicFile();

  std::FILE* stream() { return stream_; }
  // Flushes the file to the disk and gives it its name, replacing a file
  // already there.
  Status Commit();
  // The same, with ExistingTarget::Keep never replacing anything: a file that
  // took the name while this one was being written wins, and this one is
  // removed.
  Result<Committed> Commit(ExistingTarget existing);

 private:
  AtomicFile(std::FILE* stream, int fd, int folder, std::string temp, std::filesystem::path target);
  void Discard() noexcept;
  // The end of a commit that gave the file its name: the folder is flushed.
  Result<Committed> Named();

  std::FILE* stream_ = nullptr;
  int fd_ = -1;      // the stream's file, closed with it
  int folder_ = -1;  // the target's folder, open for the file's whole life
  // The hidden name of the temporary file in that folder while it has one;
  // empty for an unnamed one.
  std::string temp_;
  int slot_ = -1;  // its entry in the list that a signal handler clears
  NotAFile notAFile_ = NotAFile::Refuse;
  std::filesystem::path target_;  // as given, for messages
  std::filesystem::path name_;    // the target's name in its folder
};

// Removes the hidden temporary files that a process of this user left in
// `folder` when it died before finishing (".velmora-PID-N.tmp" whose PID no
// longer runs). Files of running processes, of other users, and anything
// else are left alone. Returns how many were removed.
std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// Makes SIGINT, SIGTERM and SIGHUP remove this process's hidden temporary
// files before ending it as they normally would. For programs that do not
// handle these signals themselves.
void RemoveTemporaryFilesOnSignals();

// What the first SIGINT, SIGTERM or SIGHUP asks of a program that stops
// between pieces of work: `stop` becomes true and `signal` holds the
// signal's number.
struct StopRequest {
  std::atomic<bool> stop{false};
  std::atomic<int> signal{0};
};

// Makes the first SIGINT, SIGTERM or SIGHUP only fill in `request` (the
// handler does nothing else), so that the program can start nothing new,
// let the files in work be finished or dropped by their own code, say what
// was done and end. A second such signal does what RemoveTemporaryFilesOnSignals
// does: it removes this process's hidden temporary files and ends the
// process at once. `request` must outlive the handlers.
void StopOnSignals(StopRequest& request);

// Uses hidden named temporary files even where unnamed ones are available,
// as on file systems that lack them (FAT, some network shares). For tests;
// the environment variable VELMORA_NAMED_TEMPORARY_FILES=1 does the same
// for a whole program.
void UseNamedTemporaryFiles(bool named);

}  // namespace velmora
