// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

#include "engine/atomic_file.h"
#include "engine/memory_budget.h"
#include "engine/picture_reader.h"

namespace velmora {

std::vector<std::filesystem::path> ListFolderEntries(const std::filesystem::path& folder,
                                                     std::error_code& error) {
  std::vector<std::filesystem::path> entries;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.empty() && name[0] != '.') entries.push_back(it->path());
  }
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  return entries;
}

namespace {

void ListInto(const std::filesystem::path& folder, const std::filesystem::path& relative,
              const std::filesystem::path& skip, std::vector<FolderEntry>& out,
              std::error_code& error) {
  for (const std::filesystem::path& entry : ListFolderEntries(folder, error)) {
    std::error_code ec;
    const std::filesystem::path name = relative / entry.filename();
    const auto linkStatus = std::filesystem::symlink_status(entry, ec);
    if (std::filesystem::is_directory(linkStatus)) {
      if (!skip.empty() && std::filesystem::equivalent(entry, skip, ec)) continue;
      std::error_code below;
      ListInto(entry, name, skip, out, below);
      if (below) out.push_back({entry, name, below});
      continue;
    }
    if (std::filesystem::is_symlink(linkStatus) && std::filesystem::is_directory(entry, ec))
      continue;
    out.push_back({entry, name});
  }
}

}  // namespace

std::vector<FolderEntry> ListFolderTree(const std::filesystem::path& folder,
                                        const std::filesystem::path& skip, std::error_code& error) {
  std::vector<FolderEntry> entries;
  ListInto(folder, {}, skip, entries, error);
  return entries;
}

std::vector<ItemResult> RunBatch(const OutputSpec& spec, const std::vector<BatchItem>& items,
                                 unsigned jobs, const BatchProgress& progress,
                                 const std::atomic<bool>* cancel, ExistingFiles existing,
                                 std::uint64_t memoryBudget,
                                 const std::filesystem::path& outputRoot) {
  std::vector<ItemResult> results(items.size());
  // What a writer killed outright left in these folders goes first.
  std::set<std::filesystem::path> folders;
  for (const BatchItem& item : items)
    if (!item.output.empty())
      folders.insert(item.output.has_parent_path() ? item.output.parent_path() : ".");
  for (const std::filesystem::path& folder : folders) RemoveStaleTemporaryFiles(folder);

  if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
  jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(items.size(), 1)));

  // With several pictures on the go every core is already busy; a lone
  // picture overlaps its own decoding and encoding instead.
  ProcessOptions options;
  options.decoding = jobs > 1 ? Decoding::InLine : Decoding::Overlapped;
  options.existing = existing;
  options.outputRoot = outputRoot;

  MemoryBudget budget(memoryBudget > 0 ? memoryBudget : DefaultMemoryBudget());
  std::atomic<std::size_t> next{0};
  std::mutex progressMutex;
  auto work = [&] {
    for (;;) {
      if (cancel != nullptr && cancel->load()) return;
      const std::size_t i = next++;
      if (i >= items.size()) return;
      if (items[i].failure) {
        results[i].outcome = ItemOutcome::Failed;
        results[i].input = items[i].input;
        results[i].name = items[i].name;
        results[i].failure = items[i].failure;
        results[i].failedWhile = Phase::Reading;
        if (progress) {
          std::lock_guard lock(progressMutex);
          progress(i, results[i]);
        }
        continue;
      }
      std::uint64_t need = EstimateMemory(items[i].input, options.readLimits);
      // A size-limited picture also holds the best file so far and the one
      // being tried, neither larger than the limit nor than the picture.
      if (spec.maxBytes > 0) need += 2 * std::min(spec.maxBytes, need);
      budget.Acquire(need);
      results[i] = ProcessItem(spec, items[i].input, items[i].output, options);
      budget.Release(need);
      if (!items[i].name.empty()) results[i].name = items[i].name;
      if (progress) {
        std::lock_guard lock(progressMutex);
        progress(i, results[i]);
      }
    }
  };
  {
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < jobs; ++t) workers.emplace_back(work);
    work();
  }  // every worker has finished here, before the results are handed back
  return results;
}

}  // namespace velmora
