// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The name without its last point and what follows; a name without a point
// stays whole.
std::string BaseName(std::string_view fileName);

// The plain output name of a picture written into a folder: its base name
// plus ".jpg".
std::filesystem::path OutputFileFor(const std::filesystem::path& input,
                                    const std::filesystem::path& folder);

// What becomes of a file that is already where an output goes.
enum class ExistingFiles { Replace, Keep };

// Whether the destination tells names apart by letter case. Where it does
// not (FAT, exFAT, most macOS and Windows shares), "IMG_1.JPG" and
// "img_1.png" would end in one file, so their outputs are planned as one
// name. Only the letters A-Z are folded; other letters are compared as they
// are.
enum class NameCase { Exact, Folded };

struct OutputRequest {
  std::filesystem::path input;
  std::filesystem::path folder;  // where its output goes
};

// Decides the output file of every input of a job before any is
// processed, in listing order, so that no two pictures of a job ever share
// one. The first picture keeps its plain name; each later one whose plain
// name is taken gets the first "base-2.jpg", "base-3.jpg", ... that no other
// picture of the job uses and, when existing files are kept, that does not
// exist yet. Inputs that cannot be pictures (folders, pipes, files no reader
// recognises) take part with their plain name but reserve none.
std::vector<std::filesystem::path> PlanOutputNames(const std::vector<OutputRequest>& requests,
                                                   ExistingFiles existing,
                                                   NameCase nameCase = NameCase::Exact);

}  // namespace velmora
