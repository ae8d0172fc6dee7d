#include "prefs/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/atomic_file.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor it holds when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<StoredPrefs> LoadPrefs(const fs::path& folder) {
  if (folder.empty()) return std::nullopt;
  const fs::path path = folder / kPrefsFileName;
  // Opening a pipe or a device could wait for ever, or do more than read:
  // only a regular file is opened, and without waiting, in case the entry
  // changes between the look and the open.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  if (fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Only the first bytes mean anything; a huge file is not read whole.
  std::vector<std::byte> bytes(kPrefsFileSize);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return DecodePrefs(bytes);
}

Status SavePrefs(const fs::path& folder, const StoredPrefs& prefs) {
  if (folder.empty()) return WriteFailure("no preferences folder");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) return WriteFailure(folder.string() + ": " + ec.message());
    fs::permissions(folder, fs::perms::owner_all, ec);
  }
  // The folder is ours: whatever took the file's name there gives way.
  Result<AtomicFile> file = AtomicFile::Create(folder / kPrefsFileName, {}, NotAFile::Replace);
  if (!file) return file.failure();
  const std::vector<std::byte> bytes = EncodePrefs(prefs);
  std::FILE* stream = file->stream();
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
      std::fflush(stream) != 0 || fsync(fileno(stream)) != 0)
    return WriteFailure((folder / kPrefsFileName).string() + ": " + std::strerror(errno));
  return file->Commit();
}

}  // namespace velmora
