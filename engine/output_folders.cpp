// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_folders.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

namespace velmora {
namespace {

// Owns one descriptor and closes it when the scope ends; -1 means none is held, so an early return
// never leaks the folder opened so far.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

Status MakeFoldersBelow(const std::filesystem::path& root, const std::filesystem::path& folder) {
  const std::filesystem::path below =
      folder.lexically_normal().lexically_relative(root.lexically_normal());
  // The relative path is empty when none exists (one path absolute, the other not) and starts with
  // ".." when `folder` lies outside `root`; equal paths give ".", which the loop skips, so nothing
  // is made.
  if (below.empty() || *below.begin() == "..")
    return WriteFailure(folder.string(), "not inside " + root.string());
  Fd at;
  at.fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at.fd < 0) return WriteFailure(root.string(), std::strerror(errno));
  std::filesystem::path reached = root;
  for (const std::filesystem::path& part : below) {
    if (part == ".") continue;
    reached /= part;
    // An existing entry is accepted here; whether it really is a folder and not a link or file is
    // settled by the openat below.
    if (mkdirat(at.fd, part.c_str(), 0777) != 0 && errno != EEXIST)
      return WriteFailure(reached.string(), std::strerror(errno));
    Fd next;
    // O_NOFOLLOW fails on a link and O_DIRECTORY on a file, so each step continues only into a
    // real folder.
    next.fd = openat(at.fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next.fd < 0) {
      // Kept before fstatat, which may overwrite errno.
      const int error = errno;
      struct stat s {};
      if (fstatat(at.fd, part.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(s.st_mode))
        return WriteFailure(reached.string(), "it is a link, not a folder");
      return WriteFailure(reached.string(), std::strerror(error));
    }
    // The new folder becomes the base of the next step, and `next` closes the parent at the end of
    // the iteration; every step works relative to a descriptor, so renaming an outer folder
    // meanwhile cannot redirect the walk.
    std::swap(at.fd, next.fd);
  }
  return {};
}

std::optional<bool> FoldsLetterCase(const std::filesystem::path& folder) {
  // Shared by all calls and threads; with the process id it keeps probe names apart within and
  // across processes.
  static std::atomic<unsigned> counter{0};
  Fd at;
  at.fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at.fd < 0) return std::nullopt;
  // The probe lives for a few system calls; the signals that end a job wait
  // until it is gone, so that none leaves it behind. (A signal another
  // thread takes meanwhile is not held back.)
  sigset_t held, previous;
  sigemptyset(&held);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous);
  struct Unblock {
    sigset_t* previous;
    ~Unblock() { pthread_sigmask(SIG_SETMASK, previous, nullptr); }
  } unblock{&previous};
  // A name already present is skipped; after 100 taken names the answer is nothing.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name =
        ".velmora-case-probe-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    Fd probe;
    probe.fd = openat(at.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (probe.fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    std::string capitals = name;
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct stat made {
    }, found{};
    // Folding is found only when the capitalised name leads to the same device and inode; a failed
    // lookup, as on a case-sensitive folder, reads as false, and the probe is removed in both
    // cases.
    const bool folds = fstat(probe.fd, &made) == 0 &&
                       fstatat(at.fd, capitals.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                       made.st_dev == found.st_dev && made.st_ino == found.st_ino;
    unlinkat(at.fd, name.c_str(), 0);
    return folds;
  }
  return std::nullopt;
}

}  // namespace velmora
