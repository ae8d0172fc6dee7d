// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <variant>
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

namespace {

std::error_code Errno(int error) { return {error, std::generic_category()}; }

// What the last failed call left in errno; a call that failed without
// saying why counts as an input/output error.
std::error_code LastError() { return Errno(errno != 0 ? errno : EIO); }

// The nearest path at or above `path` that exists: where a missing folder
// would have to be made, or what stands in the way of making it.
fs::path NearestExisting(const fs::path& path) {
  fs::path above = path;
  struct stat status {};
  while (above.has_relative_path() && stat(above.c_str(), &status) != 0)
    above = above.parent_path();
  return above.empty() ? path : above;
}

// Makes the preferences folder when it is missing. When something other
// than a folder stands where one is needed, that is the culprit: the
// folder's own path, or the path above it that is a file.
std::optional<PrefsSaveFailure> MakeFolder(const fs::path& folder, const fs::path& file) {
  struct stat status {};
  if (stat(folder.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return std::nullopt;
    return PrefsSaveFailure{file, folder, Errno(ENOTDIR)};
  }
  const int error = errno;
  if (error == ENOTDIR) return PrefsSaveFailure{file, NearestExisting(folder), Errno(ENOTDIR)};
  if (error != ENOENT) return PrefsSaveFailure{file, folder, Errno(error)};
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The nearest folder that exists is the one that refused.
  if (ec) return PrefsSaveFailure{file, NearestExisting(folder), ec};
  // Settings are the user's own business.
  fs::permissions(folder, fs::perms::owner_all, ec);
  return std::nullopt;
}

// Where the settings are to be written. A symbolic link at `path` is
// followed to its end, as editors do for files kept elsewhere, so that the
// link stays and its target gets the settings; the end need not exist yet.
// A link that ends at neither a file nor a folder is left alone.
std::variant<fs::path, PrefsSaveFailure> WritePlace(const fs::path& path) {
  // As many links as the system itself follows before it gives up.
  constexpr int kMaxLinks = 40;
  fs::path place = path;
  struct stat status {};
  bool linked = false;
  for (int links = 0;; ++links) {
    if (lstat(place.c_str(), &status) != 0) {
      if (errno == ENOENT) return place;
      if (errno == ENOTDIR) return PrefsSaveFailure{path, NearestExisting(place), Errno(ENOTDIR)};
      return PrefsSaveFailure{path, place, LastError()};
    }
    if (!S_ISLNK(status.st_mode)) break;
    if (links == kMaxLinks) return PrefsSaveFailure{path, path, Errno(ELOOP)};
    std::error_code ec;
    const fs::path target = fs::read_symlink(place, ec);
    if (ec) return PrefsSaveFailure{path, place, ec};
    place = target.is_absolute() ? target : place.parent_path() / target;
    linked = true;
  }
  if (S_ISDIR(status.st_mode)) return PrefsSaveFailure{path, place, Errno(EISDIR)};
  // A pipe or the like at the path itself is replaced, since it cannot hold
  // settings; one a link leads to belongs to someone else (a link to
  // /dev/null is a common way to throw settings away).
  if (linked && !S_ISREG(status.st_mode)) return PrefsSaveFailure{path, place, Errno(ENOTSUP)};
  return place;
}

// Why `culprit` kept the settings from being written, as a sentence.
Words Reason(const std::error_code& error, const std::string& culprit) {
  using std::errc;
  auto says = [&](Pattern p) { return Words(p, {culprit}); };
  if (error == errc::is_a_directory)
    return says(VELMORA_WORDS("Settings", "A folder, \"%1\", is in the way."));
  if (error == errc::not_a_directory)
    return says(VELMORA_WORDS("Settings", "\"%1\" is a file, where a folder is needed."));
  if (error == errc::permission_denied || error == errc::operation_not_permitted)
    return says(VELMORA_WORDS("Settings", "The folder \"%1\" does not allow changes."));
  if (error == errc::read_only_file_system)
    return says(VELMORA_WORDS("Settings", "\"%1\" is on a disk that is read-only."));
  if (error == errc::no_space_on_device || error == Errno(EDQUOT))
    return says(VELMORA_WORDS("Settings", "The disk that holds \"%1\" is full."));
  if (error == errc::no_such_file_or_directory)
    return says(VELMORA_WORDS("Settings", "The folder \"%1\" does not exist."));
  if (error == errc::too_many_symbolic_link_levels)
    return says(
        VELMORA_WORDS("Settings", "\"%1\" is a symbolic link that leads round in a circle."));
  if (error == errc::not_supported)
    return says(VELMORA_WORDS("Settings", "\"%1\" is neither a file nor a folder."));
  return Verbatim("\"" + culprit + "\": " + error.message() + ".");
}

}  // namespace

PrefsSaveResult SavePrefs(const fs::path& folder, const StoredPrefs& prefs) {
  if (folder.empty()) return {PrefsSaveFailure{{}, {}, Errno(ENOENT)}};
  const fs::path file = folder / kPrefsFileName;
  if (auto failure = MakeFolder(folder, file)) return {failure};
  auto place = WritePlace(file);
  if (auto* failure = std::get_if<PrefsSaveFailure>(&place)) return {*failure};
  const fs::path target = std::get<fs::path>(place);
  // The new file is made beside the target and renamed over it, which needs
  // a folder open to changes. Asking first gives the reason in the system's
  // terms; the write itself is what decides.
  const fs::path targetFolder = target.parent_path();
  if (faccessat(AT_FDCWD, targetFolder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return {PrefsSaveFailure{file, targetFolder, LastError()}};
  // The file class words its failures without the system's code, so they
  // are reported as input/output errors, with the place.
  Result<AtomicFile> atomic = AtomicFile::Create(target, {}, NotAFile::Replace);
  if (!atomic) return {PrefsSaveFailure{file, target, Errno(EIO)}};
  const std::vector<std::byte> bytes = EncodePrefs(prefs);
  std::FILE* stream = atomic->stream();
  errno = 0;
  // Flushed here for the system's reason when the disk refuses the bytes;
  // Commit puts them on the disk.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
      std::fflush(stream) != 0)
    return {PrefsSaveFailure{file, target, LastError()}};
  if (!atomic->Commit()) return {PrefsSaveFailure{file, target, Errno(EIO)}};
  return {};
}

PrefsSaveWords DescribePrefsSaveFailure(const PrefsSaveFailure& failure) {
  const Words message(VELMORA_WORDS("Settings", "Your settings could not be saved."));
  if (failure.file.empty())
    return {message,
            VELMORA_WORDS("Settings", "This system names no folder for the settings of programs.")};
  Words explanation(VELMORA_WORDS("Settings",
                                  "Velmora keeps its settings in \"%1\". %2 Changes made to the "
                                  "settings in this session will not be there next time."),
                    {failure.file.string()});
  explanation.parts = {Reason(failure.error, failure.culprit.string())};
  return {message, explanation};
}

}  // namespace velmora
