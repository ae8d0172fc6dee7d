#pragma once

#include <filesystem>

#include "engine/result.h"

namespace velmora {

// Makes `folder` and the folders between `root` and it, where missing. Each
// one is opened without following links, so that a link found where a
// folder should be (or swapped in meanwhile) is refused, never followed out
// of the root. `root` itself is taken as named.
Status MakeFoldersBelow(const std::filesystem::path& root, const std::filesystem::path& folder);

}  // namespace velmora
