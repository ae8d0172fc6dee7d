// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/job_plan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "engine/batch.h"
#include "engine/output_folders.h"
#include "engine/picture_reader.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A file or folder as the file system knows it, whatever it is called.
using FileId = std::pair<dev_t, ino_t>;

std::optional<FileId> IdOf(const fs::path& path) {
  struct stat s {};
  if (stat(path.c_str(), &s) != 0) return std::nullopt;
  return FileId{s.st_dev, s.st_ino};
}

fs::path FolderOf(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// The first picture in a folder's tree, or nothing.
std::optional<fs::path> FirstPictureIn(const fs::path& folder) {
  std::error_code ec;
  for (const FolderEntry& entry : ListFolderTree(folder, {}, ec))
    if (MayBePicture(entry.path)) return entry.path;
  return std::nullopt;
}

struct Found {
  fs::path path;
  std::string name;      // the row's name; empty for a picture given by itself
  fs::path belowFolder;  // its folder below the input folder, mirrored below the destination
  std::optional<Failure> failure = {};
};

// A picture's path below `base`, or nothing when it lies outside. Compared
// as written first (so that a link to a picture keeps its own name), then
// with the folders' links resolved.
std::optional<fs::path> Below(const fs::path& base, const fs::path& picture) {
  std::error_code ec;
  auto inside = [](const fs::path& relative) {
    return !relative.empty() && relative != "." && *relative.begin() != "..";
  };
  const fs::path written = fs::absolute(picture, ec)
                               .lexically_normal()
                               .lexically_relative(fs::absolute(base, ec).lexically_normal());
  if (inside(written)) return written;
  const fs::path folder = fs::weakly_canonical(FolderOf(picture), ec);
  const fs::path real =
      (folder / picture.filename()).lexically_relative(fs::weakly_canonical(base, ec));
  if (!ec && inside(real)) return real;
  return std::nullopt;
}

}  // namespace

std::uint64_t Fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  return hash;
}

std::string ShardKey(const PlannedItem& item) {
  return item.name.empty() ? item.input.string() : item.name;
}

std::variant<JobPlan, PlanRefusal> PlanJob(const JobRequest& request) {
  std::error_code ec;
  JobPlan plan;
  const fs::path& destination = request.destination;
  plan.destinationIsFolder = fs::is_directory(destination, ec);

  // The folders the job reads, each with the input that makes it one: a
  // folder given, a folder of its tree, or the folder of a picture given by
  // itself.
  std::map<FileId, fs::path> readFolders;
  auto reads = [&](const fs::path& folder, const fs::path& because) {
    if (const auto id = IdOf(folder)) readFolders.emplace(*id, because);
  };

  std::vector<Found> found;
  bool anyFolder = false;
  for (const fs::path& input : request.inputs) {
    if (!fs::is_directory(input, ec)) {
      reads(FolderOf(input), input);
      if (!request.base.empty()) {
        const auto below = Below(request.base, input);
        if (!below) return PlanRefusal{PlanRefusalKind::OutsideBase, input, request.base, {}};
        found.push_back({input, below->string(), below->parent_path()});
        continue;
      }
      found.push_back({input, {}, {}});
      continue;
    }
    anyFolder = true;
    reads(input, input);
    if (request.recursive) {
      const std::vector<FolderEntry> entries =
          ListFolderTree(input, plan.destinationIsFolder ? destination : fs::path{}, ec);
      if (ec) return PlanRefusal{PlanRefusalKind::UnreadableFolder, input, {}, ec.message()};
      for (const FolderEntry& e : entries) {
        if (e.error) {
          if (request.subFolderErrors == SubFolderErrors::Refuse)
            return PlanRefusal{PlanRefusalKind::UnreadableFolder, e.path, {}, e.error.message()};
          found.push_back(
              {e.path, e.relative.string(), e.relative.parent_path(),
               OpenFailure(e.path.string() + ": the folder cannot be listed: " + e.error.message(),
                           "the folder cannot be listed: " + e.error.message())});
          continue;
        }
        if (HowEntryLooks(e.path) == EntryLooks::NotAPicture) {
          ++plan.skipped;
          continue;
        }
        found.push_back({e.path, e.relative.string(), e.relative.parent_path()});
        if (!e.relative.parent_path().empty())
          reads(input / e.relative.parent_path(), input / e.relative.parent_path());
      }
    } else {
      const std::vector<fs::path> entries = ListFolderEntries(input, ec);
      if (ec) return PlanRefusal{PlanRefusalKind::UnreadableFolder, input, {}, ec.message()};
      for (const fs::path& e : entries) {
        // Without recursion a sub-folder is no part of the job.
        if (fs::is_directory(e, ec) || HowEntryLooks(e) == EntryLooks::NotAPicture) {
          ++plan.skipped;
          continue;
        }
        found.push_back({e, e.filename().string(), {}});
      }
    }
  }

  if (!plan.destinationIsFolder) {
    if (found.size() != 1 || anyFolder)
      return PlanRefusal{PlanRefusalKind::NeedsFolder, destination, {}, {}};
    plan.outputRoot = FolderOf(destination);
    if (!fs::is_directory(plan.outputRoot, ec))
      return PlanRefusal{PlanRefusalKind::MissingFolder, plan.outputRoot, {}, {}};
  } else {
    plan.outputRoot = destination;
  }
  if (access(plan.outputRoot.c_str(), W_OK | X_OK) != 0)
    return PlanRefusal{PlanRefusalKind::CannotWrite, plan.outputRoot, {}, {}};

  if (plan.destinationIsFolder) {
    // A destination inside a tree being read is passed over by the listing;
    // pictures already there would neither get a row nor be safe from the
    // results.
    if (request.recursive) {
      for (const fs::path& input : request.inputs) {
        if (!fs::is_directory(input, ec)) continue;
        const fs::path inside = fs::weakly_canonical(destination, ec)
                                    .lexically_relative(fs::weakly_canonical(input, ec));
        if (inside.empty() || inside == "." || *inside.begin() == "..") continue;
        if (const auto picture = FirstPictureIn(destination))
          return PlanRefusal{PlanRefusalKind::OutputFolderHoldsPictures, destination, *picture, {}};
      }
    }
    std::vector<OutputRequest> requests;
    requests.reserve(found.size());
    for (const Found& f : found)
      requests.push_back({f.path, (destination / f.belowFolder).lexically_normal()});
    plan.foldedCase = request.letterCase == LetterCase::Folded ||
                      (request.letterCase == LetterCase::AsTheDestination &&
                       FoldsLetterCase(destination).value_or(false));
    const std::vector<fs::path> outputs = PlanOutputNames(
        requests, request.existing, plan.foldedCase ? NameCase::Folded : NameCase::Exact);
    for (std::size_t i = 0; i < found.size(); ++i) {
      // A folder that could not be listed has nothing to write.
      if (found[i].failure) {
        plan.items.push_back({found[i].path, {}, found[i].name, false, found[i].failure});
        continue;
      }
      plan.items.push_back(
          {found[i].path, outputs[i], found[i].name,
           outputs[i] != OutputFileFor(requests[i].input, requests[i].folder).lexically_normal()});
    }
    // No result goes where the job reads.
    std::set<fs::path> outputFolders = {destination};
    for (const PlannedItem& item : plan.items)
      if (!item.output.empty()) outputFolders.insert(FolderOf(item.output));
    for (const fs::path& folder : outputFolders) {
      const auto id = IdOf(folder);
      if (!id) continue;  // made by the job: nothing is read there
      if (const auto read = readFolders.find(*id); read != readFolders.end())
        return PlanRefusal{PlanRefusalKind::AmongInputs, folder, read->second, {}};
    }
  } else {
    plan.items.push_back({found.front().path, destination, {}, false});
  }

  // Nor does a result replace an input through a link or a hard link.
  std::map<FileId, fs::path> inputFiles;
  for (const PlannedItem& item : plan.items)
    if (const auto id = IdOf(item.input)) inputFiles.emplace(*id, item.input);
  for (const PlannedItem& item : plan.items) {
    const auto id = IdOf(item.output);
    if (!id) continue;
    if (const auto input = inputFiles.find(*id); input != inputFiles.end())
      return PlanRefusal{PlanRefusalKind::OutputIsInput, item.output, input->second, {}};
  }
  if (request.shard && request.shard->count > 1) {
    std::erase_if(plan.items, [&](const PlannedItem& item) {
      return Fnv1a64(ShardKey(item)) % request.shard->count != request.shard->index;
    });
  }
  return plan;
}

}  // namespace velmora
