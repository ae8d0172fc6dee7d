#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// The name without its last point and what follows; a name without a point
// stays whole.
std::string BaseName(std::string_view fileName);

// The file a picture is written to: inside a folder, its base name plus
// ".jpg"; otherwise `output` itself.
std::filesystem::path OutputFileFor(const std::filesystem::path& input,
                                    const std::filesystem::path& output);

}  // namespace velmora
