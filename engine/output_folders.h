// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

#include "engine/result.h"

namespace velmora {

// Makes `folder` and the folders between `root` and it, where missing. Each
// one is opened without following links, so that a link found where a
// folder should be (or swapped in meanwhile) is refused, never followed out
// of the root. `root` itself is taken as named.
Status MakeFoldersBelow(const std::filesystem::path& root, const std::filesystem::path& folder);

// Whether names in `folder` that differ only in letter case name one file
// (FAT, exFAT, most macOS and Windows shares, ext4 with casefold), found by
// making a uniquely named empty hidden file there, looking it up under its
// name in capitals and removing it again. Nothing when the folder cannot be
// written.
std::optional<bool> FoldsLetterCase(const std::filesystem::path& folder);

}  // namespace velmora
