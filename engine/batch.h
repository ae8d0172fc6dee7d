// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/fitting_pipeline.h"

namespace velmora {

// A folder's entries in name order, without hidden ones (names starting
// with "."). Each entry is listed, whatever it is: the pipeline gives the
// ones that are no pictures a failure row.
std::vector<std::filesystem::path> ListFolderEntries(const std::filesystem::path& folder,
                                                     std::error_code& error);

struct BatchItem {
  std::filesystem::path input;
  std::filesystem::path output;  // the output file
  std::string name;              // what its row calls it; empty: the file name
  // Set when it is known to fail before it starts (a sub-folder that could
  // not be listed): its result says so and nothing is read or written.
  std::optional<Failure> failure = {};
};

// A folder's pictures, and those of its sub-folders when `descend` is set:
// depth first, each folder's entries in name order, a sub-folder at its
// place among them. Hidden entries are left out, links to folders are not
// followed, and `skip` (the output folder, say) is passed over. A
// sub-folder that cannot be listed is an entry of its own carrying the
// error, and the listing goes on; only when `folder` itself cannot be
// listed is `error` set.
struct FolderEntry {
  std::filesystem::path path;
  std::filesystem::path relative;  // to the folder listed
  std::error_code error = {};      // why this sub-folder could not be listed
};
std::vector<FolderEntry> ListFolderTree(const std::filesystem::path& folder,
                                        const std::filesystem::path& skip, std::error_code& error);

// Called on one of the job's threads as each item finishes (index, its
// result), once its file has its name; calls are serialised.
using BatchProgress = std::function<void(std::size_t, const ItemResult&)>;

// Processes the items on `jobs` threads (0: one per core) and returns their
// results in item order, once every file has been flushed to the disk and
// named. The files are named on a thread of their own, while the workers go
// on with the next pictures. Hidden temporary files that killed writers left in
// the output folders are removed first. A picture starts only when the memory its header
// says it needs fits, beside the pictures already running, within
// `memoryBudget` bytes (0: DefaultMemoryBudget()). Items not started when `cancel` becomes true
// keep the Skipped outcome, as does one a worker began while its previous
// file still waited for its name, when the job was cancelled by the time
// that file was reported. Outputs lie in or below `outputRoot` (see
// ProcessOptions), when given.
std::vector<ItemResult> RunBatch(const OutputSpec& spec, const std::vector<BatchItem>& items,
                                 unsigned jobs, const BatchProgress& progress = {},
                                 const std::atomic<bool>* cancel = nullptr,
                                 ExistingFiles existing = ExistingFiles::Replace,
                                 std::uint64_t memoryBudget = 0,
                                 const std::filesystem::path& outputRoot = {});

}  // namespace velmora
