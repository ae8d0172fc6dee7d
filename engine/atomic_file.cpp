// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;

// The file's data starts on its way to the disk while the rest is still
// being made: every few megabytes the kernel is asked to begin writing what
// came so far, so that the flush before the file is named finds little left
// to do. Asking only starts the writing; the flush still waits for all of it.
constexpr off_t kWritebackStep = off_t{4} << 20;

struct WritebackStream {
  int fd;
  off_t written = 0;
  off_t started = 0;  // the bytes before this are on their way already
};

ssize_t WriteStartingWriteback(void* cookie, const char* data, std::size_t size) {
  auto* s = static_cast<WritebackStream*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(s->fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // The stream reports a short count as the error, errno still set.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  s->written += static_cast<off_t>(done);
  if (s->written - s->started >= kWritebackStep) {
    // A file system that cannot start early leaves it all to the flush.
    sync_file_range(s->fd, s->started, s->written - s->started, SYNC_FILE_RANGE_WRITE);
    s->started = s->written;
  }
  return static_cast<ssize_t>(done);
}

int CloseWritebackStream(void* cookie) {
  auto* s = static_cast<WritebackStream*>(cookie);
  const int result = close(s->fd);
  delete s;
  return result;
}

// A stream that writes to `fd` and takes it over, closing it with itself.
std::FILE* OpenWritebackStream(int fd) {
  auto* state = new (std::nothrow) WritebackStream{fd};
  if (state == nullptr) {
    errno = ENOMEM;
    return nullptr;
  }
  cookie_io_functions_t io{};
  io.write = WriteStartingWriteback;
  io.close = CloseWritebackStream;
  std::FILE* stream = fopencookie(state, "wb", io);
  if (stream == nullptr) delete state;
  return stream;
}
constexpr std::string_view kTempPrefix = ".velmora-";
constexpr std::string_view kTempSuffix = ".tmp";
std::atomic<unsigned> gTempCounter{0};
std::atomic<bool> gNamed{false};

// The named temporary files this process has in its folders, for a signal
// handler to remove. The handler may interrupt any thread at any point, so
// the table takes no lock: a slot is claimed with a compare-and-swap, filled,
// and only then marked ready for the handler to read.
struct TempSlot {
  static constexpr int kFree = 0, kFilling = 1, kReady = 2;
  std::atomic<int> state{kFree};
  int folder = -1;
  char name[48] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);
// A folder job's worker has at most two files at once, one being made and
// one waiting for its name, and a job has at most 256 workers.
constexpr int kSlots = 512;
TempSlot gSlots[kSlots];

// Returns the slot, or -1 when the table is full; the file is then still
// written, only not removed on a signal.
int Register(int folder, const std::string& name) {
  if (name.size() >= sizeof TempSlot::name) return -1;
  for (int i = 0; i < kSlots; ++i) {
    int expected = TempSlot::kFree;
    if (!gSlots[i].state.compare_exchange_strong(expected, TempSlot::kFilling)) continue;
    gSlots[i].folder = folder;
    std::memcpy(gSlots[i].name, name.c_str(), name.size() + 1);
    gSlots[i].state.store(TempSlot::kReady, std::memory_order_release);
    return i;
  }
  return -1;
}

void Unregister(int slot) {
  if (slot >= 0) gSlots[slot].state.store(TempSlot::kFree, std::memory_order_release);
}

// Only async-signal-safe calls: unlinkat and raise.
extern "C" void RemoveOnSignal(int signal) {
  const int savedErrno = errno;
  for (TempSlot& slot : gSlots)
    if (slot.state.load(std::memory_order_acquire) == TempSlot::kReady)
      unlinkat(slot.folder, slot.name, 0);
  errno = savedErrno;
  // SA_RESETHAND has put the default action back: the process ends as the
  // signal meant it to, and its parent sees which signal it was.
  raise(signal);
}

StopRequest* gStopRequest = nullptr;
static_assert(std::atomic<bool>::is_always_lock_free);

// Only async-signal-safe calls and lock-free atomics. The first signal
// asks the program to stop; the next one ends it as RemoveOnSignal does.
extern "C" void StopOrRemoveOnSignal(int signal) {
  StopRequest* request = gStopRequest;
  if (request != nullptr && !request->stop.load()) {
    request->signal.store(signal);
    request->stop.store(true);
    return;
  }
  const int savedErrno = errno;
  for (TempSlot& slot : gSlots)
    if (slot.state.load(std::memory_order_acquire) == TempSlot::kReady)
      unlinkat(slot.folder, slot.name, 0);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  errno = savedErrno;
  // The signal is blocked while its handler runs: it ends the process by
  // its default action as soon as the handler returns.
  raise(signal);
}

bool NamedByEnvironment() {
  static const bool named = [] {
    const char* value = std::getenv("VELMORA_NAMED_TEMPORARY_FILES");
    return value != nullptr && std::string_view(value) == "1";
  }();
  return named;
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept {
    reset(other.release());
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// `path` could not be written, for the system's reason.
Failure Describe(const std::filesystem::path& path, int error) {
  return WriteFailure(path.string(), std::strerror(error));
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.parent_path().empty() ? "." : target.parent_path();
}

// A short hidden name, whatever the target's length, so that names as long
// as the folder allows still work.
std::string TemporaryName() {
  return std::string(kTempPrefix) + std::to_string(getpid()) + "-" +
         std::to_string(gTempCounter++) + std::string(kTempSuffix);
}

// O_PATH: finding names in the folder needs only search permission on it.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Opens each folder from `trustedFolder` down to the target's, refusing
// links on the way.
Result<Fd> OpenFolderBelow(const std::filesystem::path& trustedFolder,
                           const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::path root = std::filesystem::absolute(trustedFolder, ec).lexically_normal();
  const std::filesystem::path whole = std::filesystem::absolute(target, ec).lexically_normal();
  if (ec) return WriteFailure(target.string(), ec.message());
  if (!root.has_filename()) root = root.parent_path();
  const std::filesystem::path relative = whole.lexically_relative(root);
  if (relative.empty() || *relative.begin() == ".." || *relative.begin() == "." ||
      !relative.has_filename())
    return WriteFailure(target.string(), "not inside " + trustedFolder.string());

  Fd folder(open(trustedFolder.c_str(), kFolderFlags));
  if (folder.get() < 0) return Describe(trustedFolder, errno);
  for (const std::filesystem::path& part : relative.parent_path()) {
    Fd next(openat(folder.get(), part.c_str(), kFolderFlags | O_NOFOLLOW));
    const int error = errno;
    // What was opened decides, not what the name shows a moment later.
    struct stat info {};
    if (next.get() >= 0 && fstat(next.get(), &info) == 0 && S_ISDIR(info.st_mode)) {
      folder = std::move(next);
      continue;
    }
    // Only the reason is looked up by name.
    if (fstatat(folder.get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISLNK(info.st_mode))
        return WriteFailure(target.string(), part.string() + " is a link, not a folder");
      if (!S_ISDIR(info.st_mode))
        return WriteFailure(target.string(), part.string() + " is not a folder");
    }
    return Describe(target, next.get() >= 0 ? ENOTDIR : error);
  }
  return folder;
}

const char* WhatIsInTheWay(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFDIR: return "a folder";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFIFO: return "a named pipe (FIFO)";
    case S_IFSOCK: return "a socket";
    default: return "something that is not a file";
  }
}

// A regular file or a link (the link itself) may be replaced; a device, a
// pipe or a socket only when the caller says so; a folder never.
Status CheckNothingInTheWay(int folder, const std::filesystem::path& name,
                            const std::filesystem::path& target, NotAFile notAFile) {
  struct stat info {};
  if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? Status{} : Describe(target, errno);
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return {};
  if (notAFile == NotAFile::Replace && !S_ISDIR(info.st_mode)) return {};
  return WriteFailure(target.string(), std::string(WhatIsInTheWay(info.st_mode)) +
                                           " is in the way; only a file is ever replaced");
}

// Gives a replacement the permissions, owner and group of the file it
// replaces. Changing the owner may be refused; the file is written anyway.
void KeepAttributes(int fd, int folder, const std::filesystem::path& name) {
  struct stat old {};
  if (fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode))
    return;
  if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  (void)fchmod(fd, old.st_mode & 07777);
}

// The process id in a name of our temporary files, or 0 when the name is
// not exactly one of them.
pid_t ProcessOfTemporaryName(std::string_view name) {
  if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return 0;
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::string_view pid = name.substr(0, dash), counter = name.substr(dash + 1);
  auto allDigits = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!allDigits(pid) || !allDigits(counter)) return 0;
  long long value = 0;
  const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
  if (error != std::errc{} || end != pid.data() + pid.size() || value <= 0 || value > INT_MAX)
    return 0;
  return static_cast<pid_t>(value);
}

// Flushes the folder's entries to the disk, so that a name just given
// survives a power cut too. A folder this process may not read (one that
// only lets files be dropped in) cannot be opened for this, and a file
// system that cannot flush folders says EINVAL; the name is there all the
// same, so neither is a failure.
Status SyncFolder(int folder, const std::filesystem::path& target) {
  Fd readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (readable.get() < 0) return {};
  if (fsync(readable.get()) == 0 || errno == EINVAL) return {};
  return WriteFailure(target.string(),
                      std::string("written, but its folder could not be flushed to the disk: ") +
                          std::strerror(errno));
}

struct DirClose {
  void operator()(DIR* dir) const noexcept { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirClose>;

}  // namespace

Result<AtomicFile> AtomicFile::Create(const std::filesystem::path& target,
                                      const std::filesystem::path& trustedFolder,
                                      NotAFile notAFile) {
  const std::filesystem::path name = target.filename();
  if (name.empty() || name == "." || name == "..")
    return WriteFailure(target.string(), "not a file name");
  Fd folder;
  if (trustedFolder.empty()) {
    folder.reset(open(FolderOf(target).c_str(), kFolderFlags));
    if (folder.get() < 0) return Describe(target, errno);
  } else {
    Result<Fd> opened = OpenFolderBelow(trustedFolder, target);
    if (!opened) return opened.failure();
    folder = std::move(*opened);
  }
  if (Status s = CheckNothingInTheWay(folder.get(), name, target, notAFile); !s) return s.failure();

  std::string temp;
  int slot = -1;
  // An unnamed file vanishes by itself if the process dies before Commit.
  Fd fd;
  int error = EOPNOTSUPP;
  if (!gNamed && !NamedByEnvironment()) {
    fd.reset(openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    error = errno;
  }
  if (fd.get() < 0 && (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)) {
    // Where the file system has no unnamed files, a hidden named one; O_EXCL
    // refuses to follow anything planted under its name. It is registered
    // before it exists, so a signal never finds it unlisted.
    for (int attempt = 0; attempt < 100; ++attempt) {
      temp = TemporaryName();
      slot = Register(folder.get(), temp);
      fd.reset(openat(folder.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      error = errno;
      if (fd.get() >= 0) break;
      Unregister(slot);
      slot = -1;
      if (error != EEXIST) break;
    }
  }
  if (fd.get() < 0) return Describe(target, error);
  std::FILE* stream = OpenWritebackStream(fd.get());
  if (stream == nullptr) {
    error = errno;
    if (!temp.empty()) unlinkat(folder.get(), temp.c_str(), 0);
    Unregister(slot);
    return Describe(target, error);
  }
  const int streamFd = fd.release();
  std::setvbuf(stream, nullptr, _IOFBF, kStreamBuffer);
  AtomicFile file(stream, streamFd, folder.release(), std::move(temp), target);
  file.slot_ = slot;
  file.notAFile_ = notAFile;
  return file;
}

AtomicFile::AtomicFile(std::FILE* stream, int fd, int folder, std::string temp,
                       std::filesystem::path target)
    : stream_(stream),
      fd_(fd),
      folder_(folder),
      temp_(std::move(temp)),
      target_(std::move(target)),
      name_(target_.filename()) {}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)),
      fd_(std::exchange(other.fd_, -1)),
      folder_(std::exchange(other.folder_, -1)),
      temp_(std::exchange(other.temp_, {})),
      slot_(std::exchange(other.slot_, -1)),
      notAFile_(other.notAFile_),
      target_(std::move(other.target_)),
      name_(std::move(other.name_)) {}

AtomicFile::~AtomicFile() {
  Discard();
  if (folder_ >= 0) close(folder_);
}

void AtomicFile::Discard() noexcept {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  fd_ = -1;
  if (!temp_.empty()) unlinkat(folder_, temp_.c_str(), 0);
  temp_.clear();
  Unregister(std::exchange(slot_, -1));
}

Status AtomicFile::Commit() {
  Result<Committed> committed = Commit(ExistingTarget::Replace);
  if (!committed) return committed.failure();
  return {};
}

Result<Committed> AtomicFile::Commit(ExistingTarget existing) {
  if (stream_ == nullptr) return WriteFailure(target_.string(), "already closed");
  const int fd = fd_;
  // The data reaches the disk before the file gets its name, so a power
  // cut cannot leave an empty file under the final name.
  if (std::fflush(stream_) != 0 || std::ferror(stream_) || fsync(fd) != 0) {
    const int error = errno;
    Discard();
    return Describe(target_, error);
  }
  // Something else may have taken the name since Create.
  if (Status s = CheckNothingInTheWay(folder_, name_, target_, notAFile_); !s) {
    Discard();
    return s.failure();
  }
  KeepAttributes(fd, folder_, name_);

  if (temp_.empty()) {
    // Give the unnamed file a name: straight away when the name is free,
    // otherwise a temporary one that then replaces the target in one step.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), folder_, name_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      Discard();
      return Named();
    }
    const int error = errno;
    if (error != EEXIST) {
      Discard();
      return Describe(target_, error);
    }
    if (existing == ExistingTarget::Keep) {
      Discard();
      return Committed::Kept;
    }
    for (int attempt = 0; attempt < 100 && temp_.empty(); ++attempt) {
      std::string temp = TemporaryName();
      slot_ = Register(folder_, temp);
      if (linkat(AT_FDCWD, self.c_str(), folder_, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temp_ = std::move(temp);
        break;
      }
      const int linkError = errno;
      Unregister(std::exchange(slot_, -1));
      if (linkError != EEXIST) {
        Discard();
        return Describe(target_, linkError);
      }
    }
    if (temp_.empty()) {
      Discard();
      return Describe(target_, EEXIST);
    }
  }
  if (std::fclose(std::exchange(stream_, nullptr)) != 0) {
    const int error = errno;
    Discard();
    return Describe(target_, error);
  }

  if (existing == ExistingTarget::Keep) {
    // Never replace: the name is taken in one step only if it is free.
    if (renameat2(folder_, temp_.c_str(), folder_, name_.c_str(), RENAME_NOREPLACE) == 0) {
      temp_.clear();
      Discard();
      return Named();
    }
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
      // File systems without that kind of rename (NFS, say) still refuse to
      // link over an existing name.
      if (linkat(folder_, temp_.c_str(), folder_, name_.c_str(), 0) == 0) {
        Discard();
        return Named();
      }
      error = errno;
      if (error == EPERM || error == EOPNOTSUPP) {
        // No links either: look, then rename; only a file made in the
        // moment between the two would be replaced.
        struct stat info {};
        if (fstatat(folder_, name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
          error = EEXIST;
        } else if (renameat(folder_, temp_.c_str(), folder_, name_.c_str()) == 0) {
          temp_.clear();
          Discard();
          return Named();
        } else {
          error = errno;
        }
      }
    }
    Discard();
    if (error == EEXIST) return Committed::Kept;
    return Describe(target_, error);
  }

  if (renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0) {
    const int error = errno;
    Discard();
    return Describe(target_, error);
  }
  temp_.clear();
  Discard();
  return Named();
}

Result<Committed> AtomicFile::Named() {
  // After the temporary name is gone too, so that the flush covers both.
  if (Status s = SyncFolder(folder_, target_); !s) return s.failure();
  return Committed::Written;
}

std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  Fd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return 0;
  DirHandle dir(fdopendir(fd.get()));
  if (!dir) return 0;
  fd.release();
  const int dirFd = dirfd(dir.get());
  std::size_t removed = 0;
  while (const dirent* entry = readdir(dir.get())) {
    const pid_t pid = ProcessOfTemporaryName(entry->d_name);
    // A process that still runs (this one too) may be writing the file;
    // kill fails with ESRCH only when no process has that id.
    if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != geteuid())
      continue;
    if (unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  return removed;
}

void RemoveTemporaryFilesOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    // A signal the program was started to ignore (nohup, say) stays ignored.
    if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
  }
}

void StopOnSignals(StopRequest& request) {
  gStopRequest = &request;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = StopOrRemoveOnSignal;
    sigemptyset(&action.sa_mask);
    // Every one of the three is held back while the handler runs, so two
    // different signals arriving together cannot interleave in it.
    for (const int held : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, held);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}

void UseNamedTemporaryFiles(bool named) { gNamed = named; }

}  // namespace velmora
