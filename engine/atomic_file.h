#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/result.h"

namespace velmora {

// A file written under a temporary name beside its target and renamed into
// place only when it is complete, so a failure never leaves a truncated
// file and never destroys the one that was there before.
class AtomicFile {
 public:
  static Result<AtomicFile> Create(const std::filesystem::path& target);

  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&&) = delete;
  AtomicFile(const AtomicFile&) = delete;
  ~AtomicFile();

  std::FILE* stream() { return stream_; }
  // Flushes, closes and renames the file into place.
  Status Commit();

 private:
  AtomicFile(std::FILE* stream, std::filesystem::path temp, std::filesystem::path target);
  void Discard() noexcept;

  std::FILE* stream_ = nullptr;
  std::filesystem::path temp_;
  std::filesystem::path target_;
};

}  // namespace velmora
