#include "engine/output_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace velmora {
namespace {

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

Status MakeFoldersBelow(const std::filesystem::path& root, const std::filesystem::path& folder) {
  const std::filesystem::path below = folder.lexically_normal().lexically_relative(
      root.lexically_normal());
  if (below.empty() || *below.begin() == "..")
    return WriteFailure(folder.string() + ": not inside " + root.string());
  Fd at;
  at.fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at.fd < 0) return WriteFailure(root.string() + ": " + std::strerror(errno));
  std::filesystem::path reached = root;
  for (const std::filesystem::path& part : below) {
    if (part == ".") continue;
    reached /= part;
    if (mkdirat(at.fd, part.c_str(), 0777) != 0 && errno != EEXIST)
      return WriteFailure(reached.string() + ": " + std::strerror(errno));
    Fd next;
    next.fd = openat(at.fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next.fd < 0) {
      const int error = errno;
      struct stat s {};
      if (fstatat(at.fd, part.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(s.st_mode))
        return WriteFailure(reached.string() + " is a link, not a folder");
      return WriteFailure(reached.string() + ": " + std::strerror(error));
    }
    std::swap(at.fd, next.fd);
  }
  return {};
}

}  // namespace velmora
