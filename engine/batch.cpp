// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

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

// Flushes and names the files the workers finished, one after the other on
// a thread of its own, so that a worker starts its next picture while the
// disk catches up with the last one. Each item's result is filled in and
// reported only once its file has its name (or its commit has failed).
class CommitStage {
 public:
  CommitStage(std::vector<ItemResult>& results, const std::function<void(std::size_t)>& report,
              const std::atomic<bool>* cancel)
      : results_(results),
        report_(report),
        cancel_(cancel),
        states_(results.size(), State::Waiting) {
    thread_ = std::jthread([this] { Run(); });
  }
  CommitStage(const CommitStage&) = delete;
  CommitStage& operator=(const CommitStage&) = delete;
  // Names every file handed in before it returns.
  ~CommitStage() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    handedIn_.notify_all();
    thread_.join();
  }

  void HandIn(std::size_t index, MadeItem&& made) {
    {
      std::lock_guard lock(mutex_);
      queue_.emplace_back(index, std::move(made));
    }
    handedIn_.notify_all();
  }

  // Waits until the item's file has been named and its result reported;
  // true when the job was cancelled by then.
  bool WaitFor(std::size_t index) {
    std::unique_lock lock(mutex_);
    committed_.wait(lock, [&] { return states_[index] != State::Waiting; });
    return states_[index] == State::ReportedAfterCancel;
  }

 private:
  void Run() {
    for (;;) {
      std::unique_lock lock(mutex_);
      handedIn_.wait(lock, [&] { return closing_ || !queue_.empty(); });
      if (queue_.empty()) return;
      auto [index, made] = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();

      results_[index] = CommitItem(std::move(made));
      report_(index);
      const bool stopped = cancel_ != nullptr && cancel_->load();

      lock.lock();
      states_[index] = stopped ? State::ReportedAfterCancel : State::Reported;
      lock.unlock();
      committed_.notify_all();
    }
  }

  std::vector<ItemResult>& results_;
  const std::function<void(std::size_t)>& report_;
  const std::atomic<bool>* cancel_;
  std::mutex mutex_;
  std::condition_variable handedIn_;
  std::condition_variable committed_;
  std::deque<std::pair<std::size_t, MadeItem>> queue_;
  // Whether each item handed in has been reported yet, and whether the job
  // was cancelled by the time it was.
  enum class State : unsigned char { Waiting, Reported, ReportedAfterCancel };
  std::vector<State> states_;
  bool closing_ = false;
  std::jthread thread_;
};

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
  const std::function<void(std::size_t)> report = [&](std::size_t i) {
    if (!progress) return;
    std::lock_guard lock(progressMutex);
    progress(i, results[i]);
  };
  // What a worker makes of item `i`, up to a file waiting for its name.
  auto make = [&](std::size_t i) {
    if (items[i].failure) {
      MadeItem made;
      made.result.outcome = ItemOutcome::Failed;
      made.result.input = items[i].input;
      made.result.name = items[i].name;
      made.result.failure = items[i].failure;
      made.result.failedWhile = Phase::Reading;
      return made;
    }
    std::uint64_t need = EstimateMemory(items[i].input, options.readLimits);
    // A size-limited picture also holds the best file so far and the one
    // being tried, neither larger than the limit nor than the picture.
    if (spec.maxBytes > 0) need += 2 * std::min(spec.maxBytes, need);
    budget.Acquire(need);
    MadeItem made = MakeItem(spec, items[i].input, items[i].output, options);
    // The pixels are done; a file waiting for its name holds no picture.
    budget.Release(need);
    if (!items[i].name.empty()) made.result.name = items[i].name;
    return made;
  };

  CommitStage commits(results, report, cancel);
  auto work = [&] {
    // This worker's last file while the commit stage still has it. The
    // worker goes on meanwhile, but what it makes next counts only as if
    // it had waited: when the job was cancelled by the time that file was
    // reported, the next item was never to start, so it is dropped,
    // unnamed and unreported. Waiting for it before handing in another
    // file also keeps at most one file per worker waiting.
    std::optional<std::size_t> waiting;
    auto mayGoOn = [&] { return !waiting || !commits.WaitFor(*std::exchange(waiting, {})); };
    for (;;) {
      if (cancel != nullptr && cancel->load()) break;
      const std::size_t i = next++;
      if (i >= items.size()) break;
      MadeItem made = make(i);
      if (!mayGoOn()) return;
      if (made.file) {
        commits.HandIn(i, std::move(made));
        waiting = i;
        continue;
      }
      results[i] = std::move(made.result);
      report(i);
    }
    mayGoOn();
  };
  {
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < jobs; ++t) workers.emplace_back(work);
    work();
  }  // every worker has finished here, each after its last file was named
  return results;
}

}  // namespace velmora
