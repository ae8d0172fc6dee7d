// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/output_name.h"
#include "engine/result.h"

namespace velmora {

// How the planner compares output names: as written, with A-Z folded, or as
// the destination folder itself does (found by a probe file there).
enum class LetterCase { Exact, Folded, AsTheDestination };

// What an unlisted sub-folder of a tree does to the job.
enum class SubFolderErrors {
  Refuse,        // the job does not start
  FailTheirRow,  // the sub-folder gets a failure row; the rest goes on
};

// One part of a job split over several machines: the pictures whose key
// (see ShardKey) hashes to `index`, counted from 0, of `count` parts.
struct Shard {
  unsigned index = 0;
  unsigned count = 1;
};

// A stable 64-bit FNV-1a hash of the bytes: the same on every machine and
// in every run, unlike std::hash.
std::uint64_t Fnv1a64(std::string_view bytes);

// A job as a surface asks for it: pictures and folders, and where their
// results go.
struct JobRequest {
  std::vector<std::filesystem::path> inputs;  // pictures and folders, as given
  // An existing folder that receives every result, or the file of a job
  // over exactly one picture.
  std::filesystem::path destination;
  bool recursive = false;  // a folder stands for its whole tree, mirrored below the destination
  ExistingFiles existing = ExistingFiles::Replace;
  // When set, pictures given by themselves mirror their path below this
  // folder under the destination folder (folders made as needed), so that
  // their output names do not depend on which other pictures share the job.
  // A picture outside it refuses the job.
  std::filesystem::path base = {};
  LetterCase letterCase = LetterCase::Exact;
  SubFolderErrors subFolderErrors = SubFolderErrors::Refuse;
  // Names are planned for the whole job, then only this part is kept, so
  // every part names its pictures as one run over all of them would.
  std::optional<Shard> shard = {};
};

struct PlannedItem {
  std::filesystem::path input;
  std::filesystem::path output;
  // What its row calls it: its path below the folder it was found in; empty
  // for a picture given by itself (the row then shows its file name).
  std::string name;
  // Whether the output differs from the picture's plain name (another
  // picture of the job took that).
  bool renamed = false;
  // Known before it starts: why it cannot be made (a sub-folder that cannot
  // be listed).
  std::optional<Failure> failure = {};
};

// What names a picture of a plan on every machine: its path below the folder
// it was found in (or below the base), else its path as given.
std::string ShardKey(const PlannedItem& item);

struct JobPlan {
  std::vector<PlannedItem> items;
  // The folder every output lies in or below. The folders between it and
  // an output are made by the job and must never be links.
  std::filesystem::path outputRoot;
  bool destinationIsFolder = false;
  // Whether output names were compared with letter case folded.
  bool foldedCase = false;
  // How many entries of the folders were passed over as no pictures.
  std::size_t skipped = 0;
};

// Why a job is not started. `path` is what the surface names first, `other`
// the second file or folder of a clash.
enum class PlanRefusalKind {
  UnreadableFolder,           // an input folder that cannot be listed; `detail` says why
  NeedsFolder,                // several pictures, or a folder, for a destination that is no folder
  MissingFolder,              // the folder the output file would go into does not exist
  CannotWrite,                // the destination folder cannot be written
  AmongInputs,                // an output folder (`path`) is where the job reads (`other`)
  OutputFolderHoldsPictures,  // the destination lies in a folder being read and holds `other`
  OutputIsInput,              // the output (`path`) is the same file as the input `other`
  OutsideBase,                // a picture (`path`) does not lie below the base folder (`other`)
};

struct PlanRefusal {
  PlanRefusalKind kind;
  std::filesystem::path path;
  std::filesystem::path other;
  std::string detail;
};

// Decides every picture of a job and its output file before anything is
// read or written, by one set of rules for every surface:
// - a folder stands for its entries in name order, hidden ones left out
//   (with `recursive`, its whole tree, depth first; links to folders are not
//   followed, and a destination inside the tree is not read); entries that
//   nothing marks as pictures (sidecars, system files, texts, and
//   sub-folders when not recursing) are passed over without a row, and only
//   counted, while a file named or made as a picture keeps its row even when
//   it cannot be read (a camera raw file, a damaged picture);
// - results go into the destination folder (with `recursive`, into the same
//   sub-folders) as their base name plus ".jpg", numbered where pictures of
//   the job would share a name (see PlanOutputNames);
// - no result ever goes where the job reads: no output folder may be a
//   folder given as input, a folder of its tree or the folder of a picture
//   given by itself, and no output may be the same file as any input, under
//   whatever spelling, link or hard link. Files are compared, not names.
// Inputs that do not exist are planned like pictures; their rows say so.
// With `base`, pictures given by themselves are placed by their path below
// it, and names are numbered only against pictures of the same output
// folder. With `shard`, only that part of the planned items is returned.
std::variant<JobPlan, PlanRefusal> PlanJob(const JobRequest& request);

}  // namespace velmora
