#include "engine/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace velmora {
namespace {

constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;
std::atomic<unsigned> gTempCounter{0};

std::string Describe(const std::filesystem::path& path, int error) {
  return path.string() + ": " + std::strerror(error);
}

}  // namespace

Result<AtomicFile> AtomicFile::Create(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::error_code ec;
  if (std::filesystem::is_directory(target, ec))
    return WriteFailure(target.string() + ": a folder is in the way");
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A hidden name, unique to this process and call; O_EXCL refuses to
    // follow anything planted under it.
    const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(getpid()) +
                             "-" + std::to_string(gTempCounter++);
    std::filesystem::path temp = folder / name;
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return WriteFailure(Describe(target, errno));
    }
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
      const int error = errno;
      close(fd);
      unlink(temp.c_str());
      return WriteFailure(Describe(target, error));
    }
    std::setvbuf(stream, nullptr, _IOFBF, kStreamBuffer);
    return AtomicFile(stream, std::move(temp), target);
  }
  return WriteFailure(target.string() + ": no free temporary name");
}

AtomicFile::AtomicFile(std::FILE* stream, std::filesystem::path temp, std::filesystem::path target)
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

Status AtomicFile::Commit() {
  if (stream_ == nullptr) return WriteFailure(target_.string() + ": already closed");
  const bool flushed = std::fflush(stream_) == 0 && !std::ferror(stream_);
  int error = errno;
  const bool closed = std::fclose(stream_) == 0;
  if (!closed && flushed) error = errno;
  stream_ = nullptr;
  if (!flushed || !closed) {
    Discard();
    return WriteFailure(Describe(target_, error));
  }
  if (rename(temp_.c_str(), target_.c_str()) != 0) {
    error = errno;
    Discard();
    return WriteFailure(Describe(target_, error));
  }
  temp_.clear();
  return {};
}

}  // namespace velmora
