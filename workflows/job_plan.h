#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/output_name.h"

namespace velmora {

// A job as a surface asks for it: pictures and folders, and where their
// results go.
struct JobRequest {
  std::vector<std::filesystem::path> inputs;  // pictures and folders, as given
  // An existing folder that receives every result, or the file of a job
  // over exactly one picture.
  std::filesystem::path destination;
  bool recursive = false;  // a folder stands for its whole tree, mirrored below the destination
  ExistingFiles existing = ExistingFiles::Replace;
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
};

struct JobPlan {
  std::vector<PlannedItem> items;
  // The folder every output lies in or below. The folders between it and
  // an output are made by the job and must never be links.
  std::filesystem::path outputRoot;
  bool destinationIsFolder = false;
};

// Why a job is not started. `path` is what the surface names first, `other`
// the second file or folder of a clash.
enum class PlanRefusalKind {
  UnreadableFolder,      // an input folder that cannot be listed; `detail` says why
  NeedsFolder,           // several pictures, or a folder, for a destination that is no folder
  MissingFolder,         // the folder the output file would go into does not exist
  CannotWrite,           // the destination folder cannot be written
  AmongInputs,           // an output folder (`path`) is where the job reads (`other`)
  OutputFolderHoldsPictures,  // the destination lies in a folder being read and holds `other`
  OutputIsInput,         // the output (`path`) is the same file as the input `other`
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
//   followed, and a destination inside the tree is not read);
// - results go into the destination folder (with `recursive`, into the same
//   sub-folders) as their base name plus ".jpg", numbered where pictures of
//   the job would share a name (see PlanOutputNames);
// - no result ever goes where the job reads: no output folder may be a
//   folder given as input, a folder of its tree or the folder of a picture
//   given by itself, and no output may be the same file as any input, under
//   whatever spelling, link or hard link. Files are compared, not names.
// Inputs that do not exist are planned like pictures; their rows say so.
std::variant<JobPlan, PlanRefusal> PlanJob(const JobRequest& request);

}  // namespace velmora
