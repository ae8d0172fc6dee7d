// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_name.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// One planning job: the entries made in the input folder, the files already waiting in the output
// folder, what to do with those files, and the name each entry should get.
struct PlanCase {
  const char* name;
  std::vector<const char*> entries;   // in listing order; "dir/" makes a folder
  std::vector<const char*> existing;  // files already in the output folder
  ExistingFiles mode;
  std::vector<const char*> expected;  // output names, in entry order
};

class OutputPlan : public testing::TestWithParam<PlanCase> {};

// Every entry, folders and non-pictures included, gets one planned path, in the order given; only
// the planner's choices are checked, and no output file is written.
TEST_P(OutputPlan, GivesEveryPictureAFileOfItsOwn) {
  const PlanCase& c = GetParam();
  TempDir in, out;
  std::vector<OutputRequest> requests;
  // Entries ending in a slash become folders named without the slash; .txt entries get two plain
  // bytes; every other entry gets the six-byte GIF signature, which is what the cases treat as a
  // picture whatever its extension says.
  for (const std::string entry : c.entries) {
    if (entry.back() == '/') {
      fs::create_directory(in / entry.substr(0, entry.size() - 1));
      requests.push_back({in / entry.substr(0, entry.size() - 1), out.path()});
    } else if (entry.ends_with(".txt")) {
      test::WriteBytes(in / entry, {'h', 'i'});
      requests.push_back({in / entry, out.path()});
    } else {
      test::WriteBytes(in / entry, {'G', 'I', 'F', '8', '9', 'a'});
      requests.push_back({in / entry, out.path()});
    }
  }
  // Files already in the output folder hold a single byte; only their names count.
  for (const char* name : c.existing) test::WriteBytes(out / name, {1});
  // Each request pairs an entry's path with the output folder, so the planner sees the whole job
  // at once and can number clashes across it.
  const std::vector<fs::path> names = PlanOutputNames(requests, c.mode);
  ASSERT_EQ(names.size(), c.expected.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(names[i], out / c.expected[i]) << c.entries[i];
}

// Numbering starts at -2 and follows listing order, with the extension's case ignored for the
// clash (a.JPG and a.jpg share base a). Under Replace, an existing a-2.jpg is taken again; under
// Keep it is skipped, so a.png gets a-3.jpg while a.jpg still gets its own plain name. Folders and
// .txt files get a plain name but never push a picture to a number.
INSTANTIATE_TEST_SUITE_P(Jobs, OutputPlan,
                         testing::Values(PlanCase{"DistinctNamesStayPlain",
                                                  {"a.png", "b.gif"},
                                                  {},
                                                  ExistingFiles::Replace,
                                                  {"a.jpg", "b.jpg"}},
                                         PlanCase{
                                             "SameBaseGetsNumbersInListingOrder",
                                             {"a.JPG", "a.gif", "a.jpeg", "a.jpg", "a.png"},
                                             {},
                                             ExistingFiles::Replace,
                                             {"a.jpg", "a-2.jpg", "a-3.jpg", "a-4.jpg", "a-5.jpg"}},
                                         // a-2.png's own plain name is a-2.jpg, so a.png skips it.
                                         PlanCase{"NumbersAvoidOtherEntriesPlainNames",
                                                  {"a-2.png", "a.jpg", "a.png"},
                                                  {},
                                                  ExistingFiles::Replace,
                                                  {"a-2.jpg", "a.jpg", "a-3.jpg"}},
                                         PlanCase{"ExistingFilesAreReplaced",
                                                  {"a.jpg", "a.png"},
                                                  {"a.jpg", "a-2.jpg"},
                                                  ExistingFiles::Replace,
                                                  {"a.jpg", "a-2.jpg"}},
                                         PlanCase{"KeptFilesAreNotTakenForNewNames",
                                                  {"a.jpg", "a.png"},
                                                  {"a.jpg", "a-2.jpg"},
                                                  ExistingFiles::Keep,
                                                  {"a.jpg", "a-3.jpg"}},
                                         // A folder cannot be a picture and reserves no name.
                                         PlanCase{"FoldersReserveNothing",
                                                  {"a/", "a.png"},
                                                  {},
                                                  ExistingFiles::Replace,
                                                  {"a.jpg", "a.jpg"}},
                                         PlanCase{"UnknownFilesReserveNothing",
                                                  {"a.txt", "a.png"},
                                                  {},
                                                  ExistingFiles::Replace,
                                                  {"a.jpg", "a.jpg"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
