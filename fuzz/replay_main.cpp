// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's LLVMFuzzerTestOneInput once on every file of the
// folders (and on every file) named on the command line, in name order, so
// that a normal or sanitizer build replays the corpus without libFuzzer.
// A crash or a sanitizer finding ends the program; the test's time limit
// catches a hang. Names starting with a point (.gitkeep) are skipped.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool Hidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

// Adds the files a command-line argument names; false when it names neither
// a folder nor a file, so that a mistyped folder fails instead of passing.
bool AddInputs(const fs::path& path, std::vector<fs::path>& inputs) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) {
    inputs.push_back(path);
    return true;
  }
  if (!fs::is_directory(path, error)) return false;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
    if (entry.is_regular_file(error) && !Hidden(entry.path())) inputs.push_back(entry.path());
  return !error;
}

// The bytes in an allocation of exactly their size, as libFuzzer passes
// them, so that the address sanitizer sees a read one byte past the end.
bool ReadWhole(const fs::path& path, std::unique_ptr<std::uint8_t[]>& bytes, std::size_t& size) {
  std::error_code error;
  size = static_cast<std::size_t>(fs::file_size(path, error));
  if (error) return false;
  bytes = std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(size, 1));
  std::ifstream in(path, std::ios::binary);
  return in.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(size)) &&
         static_cast<std::size_t>(in.gcount()) == size;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!AddInputs(argv[i], inputs)) {
      std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
      return 2;
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: %s FOLDER-OR-FILE... (and at least one file in them)\n", argv[0]);
    return 2;
  }
  std::sort(inputs.begin(), inputs.end());
  for (const fs::path& input : inputs) {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    if (!ReadWhole(input, bytes, size)) {
      std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
      return 2;
    }
    // Named first, so that a crash's report follows the file that caused it.
    std::fprintf(stderr, "%s (%zu bytes)\n", input.c_str(), size);
    LLVMFuzzerTestOneInput(bytes.get(), size);
  }
  std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
  return 0;
}
