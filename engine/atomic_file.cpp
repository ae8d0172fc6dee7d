#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace velmora {
namespace {

constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;
std::atomic<unsigned> gTempCounter{0};
std::atomic<bool> gNamed{false};

bool NamedByEnvironment() {
  static const bool named = [] {
    const char* value = std::getenv("VELMORA_NAMED_TEMPORARY_FILES");
    return value != nullptr && std::string(value) == "1";
  }();
  return named;
}

std::string Describe(const std::filesystem::path& path, int error) {
  return path.string() + ": " + std::strerror(error);
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.parent_path().empty() ? "." : target.parent_path();
}

// A short hidden name beside the target, whatever the target's length, so
// that names as long as the folder allows still work.
std::filesystem::path TemporaryName(const std::filesystem::path& folder) {
  return folder /
         (".velmora-" + std::to_string(getpid()) + "-" + std::to_string(gTempCounter++) + ".tmp");
}

// Gives a replacement the permissions, owner and group of the file it
// replaces. Changing the owner may be refused; the file is written anyway.
void KeepAttributes(int fd, const std::filesystem::path& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  (void)fchmod(fd, old.st_mode & 07777);
}

}  // namespace

Result<AtomicFile> AtomicFile::Create(const std::filesystem::path& target,
                                      const std::filesystem::path&) {
  const std::filesystem::path folder = FolderOf(target);
  std::error_code ec;
  if (std::filesystem::is_directory(target, ec))
    return WriteFailure(target.string() + ": a folder is in the way");

  std::string temp;
  // An unnamed file vanishes by itself if the process dies before Commit.
  int fd = -1;
  if (gNamed || NamedByEnvironment()) errno = EOPNOTSUPP;
  else fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // Where the file system has no unnamed files, a hidden named one; O_EXCL
    // refuses to follow anything planted under its name.
    for (int attempt = 0; attempt < 100; ++attempt) {
      temp = TemporaryName(folder);
      fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0 || errno != EEXIST) break;
    }
  }
  if (fd < 0) return WriteFailure(Describe(target, errno));
  std::FILE* stream = fdopen(fd, "wb");
  if (stream == nullptr) {
    const int error = errno;
    close(fd);
    if (!temp.empty()) unlink(temp.c_str());
    return WriteFailure(Describe(target, error));
  }
  std::setvbuf(stream, nullptr, _IOFBF, kStreamBuffer);
  return AtomicFile(stream, -1, std::move(temp), target);
}

AtomicFile::AtomicFile(std::FILE* stream, int, std::string temp, std::filesystem::path target)
    : stream_(stream), temp_(std::move(temp)), target_(std::move(target)) {}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : stream_(other.stream_), temp_(std::move(other.temp_)), target_(std::move(other.target_)) {
  other.stream_ = nullptr;
  other.temp_.clear();
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() noexcept {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

Result<Committed> AtomicFile::Commit(ExistingTarget) {
  Status s = Commit();
  if (!s) return s.failure();
  return Committed::Written;
}

std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path&) { return 0; }
void RemoveTemporaryFilesOnSignals() {}
void UseNamedTemporaryFiles(bool named) { gNamed = named; }

Status AtomicFile::Commit() {
  if (stream_ == nullptr) return WriteFailure(target_.string() + ": already closed");
  const int fd = fileno(stream_);
  // The data reaches the disk before the file gets its name, so a power
  // cut cannot leave an empty file under the final name.
  if (std::fflush(stream_) != 0 || std::ferror(stream_) || fsync(fd) != 0) {
    const int error = errno;
    Discard();
    return WriteFailure(Describe(target_, error));
  }
  KeepAttributes(fd, target_);

  if (temp_.empty()) {
    // Give the unnamed file a name: straight away when the target is new,
    // otherwise a temporary one that then replaces the target in one step.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      Discard();
      return {};
    }
    if (errno != EEXIST) {
      const int error = errno;
      Discard();
      return WriteFailure(Describe(target_, error));
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::filesystem::path temp = TemporaryName(FolderOf(target_));
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temp_ = std::move(temp);
        break;
      }
      if (errno != EEXIST) break;
    }
    if (temp_.empty()) {
      const int error = errno;
      Discard();
      return WriteFailure(Describe(target_, error));
    }
  }
  if (std::fclose(stream_) != 0) {
    stream_ = nullptr;
    const int error = errno;
    Discard();
    return WriteFailure(Describe(target_, error));
  }
  stream_ = nullptr;
  if (rename(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Discard();
    return WriteFailure(Describe(target_, error));
  }
  temp_.clear();
  return {};
}

}  // namespace velmora
