#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/result.h"

namespace velmora {

// A file that appears under its name whole or not at all. It is written
// into an unnamed file in the target's folder, flushed to the disk, and
// given its name only when complete, so a failure, a killed process or a
// power cut never leaves a truncated file, a stray temporary one, or an
// empty one under the final name. A file it replaces keeps its permissions
// and, where the process may set them, its owner and group.
class AtomicFile {
 public:
  static Result<AtomicFile> Create(const std::filesystem::path& target);

  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&&) = delete;
  AtomicFile(const AtomicFile&) = delete;
  ~AtomicFile();

  std::FILE* stream() { return stream_; }
  // Flushes the file to the disk and gives it its name.
  Status Commit();

 private:
  AtomicFile(std::FILE* stream, std::filesystem::path temp, std::filesystem::path target);
  void Discard() noexcept;

  std::FILE* stream_ = nullptr;
  // The named temporary file where unnamed ones are not available; empty
  // for an unnamed one.
  std::filesystem::path temp_;
  std::filesystem::path target_;
};

}  // namespace velmora
