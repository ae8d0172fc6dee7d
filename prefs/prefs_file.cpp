#include "prefs/prefs_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/atomic_file.h"

namespace velmora {

namespace fs = std::filesystem;

std::optional<StoredPrefs> LoadPrefs(const fs::path& folder) {
  if (folder.empty()) return std::nullopt;
  std::ifstream in(folder / kPrefsFileName, std::ios::binary);
  if (!in) return std::nullopt;
  // Only the first bytes mean anything; a huge file is not read whole.
  std::vector<char> bytes(kPrefsFileSize);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return DecodePrefs(std::as_bytes(std::span(bytes)));
}

Status SavePrefs(const fs::path& folder, const StoredPrefs& prefs) {
  if (folder.empty()) return WriteFailure("no preferences folder");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) return WriteFailure(folder.string() + ": " + ec.message());
    fs::permissions(folder, fs::perms::owner_all, ec);
  }
  Result<AtomicFile> file = AtomicFile::Create(folder / kPrefsFileName);
  if (!file) return file.failure();
  const std::vector<std::byte> bytes = EncodePrefs(prefs);
  std::FILE* stream = file->stream();
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
      std::fflush(stream) != 0 || fsync(fileno(stream)) != 0)
    return WriteFailure((folder / kPrefsFileName).string() + ": " + std::strerror(errno));
  return file->Commit();
}

}  // namespace velmora
