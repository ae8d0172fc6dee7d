#include "engine/output_name.h"

#include <system_error>

namespace velmora {

std::string BaseName(std::string_view fileName) {
  const std::size_t point = fileName.rfind('.');
  return std::string(point == std::string_view::npos ? fileName : fileName.substr(0, point));
}

std::filesystem::path OutputFileFor(const std::filesystem::path& input,
                                    const std::filesystem::path& output) {
  std::error_code ec;
  if (std::filesystem::is_directory(output, ec))
    return output / (BaseName(input.filename().string()) + ".jpg");
  return output;
}

}  // namespace velmora
