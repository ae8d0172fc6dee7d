#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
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
  std::filesystem::path output;  // a folder or the output file
};

// Called on a worker thread as each item finishes (index, its result);
// calls are serialised.
using BatchProgress = std::function<void(std::size_t, const ItemResult&)>;

// Processes the items on `jobs` threads (0: one per core) and returns their
// results in item order. Items not started when `cancel` becomes true keep
// the Skipped outcome.
std::vector<ItemResult> RunBatch(const FitSettings& settings, const std::vector<BatchItem>& items,
                                 unsigned jobs, const BatchProgress& progress = {},
                                 const std::atomic<bool>* cancel = nullptr);

}  // namespace velmora
