#include "workflows/job_plan.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/support/fixtures.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A tree described by its files: "a/b.png" makes the folders on its way;
// a name ending in "/" is an empty folder.
void MakeTree(const fs::path& root, const std::vector<std::string>& files) {
  for (const std::string& f : files) {
    if (f.ends_with("/")) {
      fs::create_directories(root / f);
      continue;
    }
    fs::create_directories((root / f).parent_path());
    // A GIF header is enough for a name to count as a picture.
    test::WriteBytes(root / f, {'G', 'I', 'F', '8', '9', 'a'});
  }
}

struct Planned {
  std::string input, output, name;
  bool operator==(const Planned&) const = default;
};

struct PlanCase {
  const char* name;
  std::vector<std::string> tree = {};
  // Links and the like made after the tree, under the same root.
  std::function<void(const fs::path&)> extra = {};
  std::vector<std::string> inputs = {};  // below the root
  std::string destination = {};
  bool recursive = false;
  // Either the items...
  std::vector<Planned> items = {};
  // ...or the refusal, with the two paths it names (below the root).
  std::optional<PlanRefusalKind> refusal = {};
  std::string refusedPath = {};
  std::string refusedOther = {};
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

const PlanCase kCases[] = {
    {.name = "FolderIntoAnotherFolder",
     .tree = {"in/a.png", "in/b.gif", "out/"},
     .inputs = {"in"},
     .destination = "out",
     .items = {{"in/a.png", "out/a.jpg", "a.png"}, {"in/b.gif", "out/b.jpg", "b.gif"}}},
    // photos/* -o photos: a.gif's result would take the place of a.jpg.
    {.name = "PicturesIntoTheirOwnFolder",
     .tree = {"photos/a.gif", "photos/a.jpg"},
     .inputs = {"photos/a.gif", "photos/a.jpg"},
     .destination = "photos",
     .refusal = PlanRefusalKind::AmongInputs,
     .refusedPath = "photos",
     .refusedOther = "photos/a.gif"},
    // One picture beside itself would replace another original of that name.
    {.name = "OnePictureIntoItsOwnFolder",
     .tree = {"photos/a.heic", "photos/a.jpg"},
     .inputs = {"photos/a.heic"},
     .destination = "photos",
     .refusal = PlanRefusalKind::AmongInputs,
     .refusedPath = "photos",
     .refusedOther = "photos/a.heic"},
    {.name = "FolderIntoItselfThroughALink",
     .tree = {"in/a.png"},
     .extra = [](const fs::path& r) { fs::create_directory_symlink(r / "in", r / "link"); },
     .inputs = {"in"},
     .destination = "link",
     .refusal = PlanRefusalKind::AmongInputs,
     .refusedPath = "link",
     .refusedOther = "in"},
    // -r P/s -o P: the tree's s/a.gif mirrors onto P/s/a.jpg, an input.
    {.name = "TreeMirroredOntoItself",
     .tree = {"P/s/a.jpg", "P/s/s/a.gif"},
     .inputs = {"P/s"},
     .destination = "P",
     .recursive = true,
     .refusal = PlanRefusalKind::AmongInputs,
     .refusedPath = "P/s",
     .refusedOther = "P/s"},
    // -r Photos -o Photos/2023, where 2023 holds originals of its own.
    {.name = "TreeIntoASubFolderHoldingPictures",
     .tree = {"Photos/IMG_5.png", "Photos/2023/IMG_5.jpg"},
     .inputs = {"Photos"},
     .destination = "Photos/2023",
     .recursive = true,
     .refusal = PlanRefusalKind::OutputFolderHoldsPictures,
     .refusedPath = "Photos/2023",
     .refusedOther = "Photos/2023/IMG_5.jpg"},
    // An empty output folder inside the tree is not read, and mirrors it.
    {.name = "TreeIntoAnEmptySubFolder",
     .tree = {"in/x.png", "in/sub/y.png", "in/out/"},
     .inputs = {"in"},
     .destination = "in/out",
     .recursive = true,
     .items = {{"in/sub/y.png", "in/out/sub/y.jpg", "sub/y.png"},
               {"in/x.png", "in/out/x.jpg", "x.png"}}},
    // out/a.jpg is another name of the input x.jpg: a.png's result would
    // replace it.
    {.name = "OutputHardLinkedToAnInput",
     .tree = {"in/a.png", "in/x.jpg", "out/"},
     .extra = [](const fs::path& r) { fs::create_hard_link(r / "in/x.jpg", r / "out/a.jpg"); },
     .inputs = {"in"},
     .destination = "out",
     .refusal = PlanRefusalKind::OutputIsInput,
     .refusedPath = "out/a.jpg",
     .refusedOther = "in/x.jpg"},
    {.name = "OutputFileLinkedToTheInput",
     .tree = {"self.jpg"},
     .extra = [](const fs::path& r) { fs::create_symlink(r / "self.jpg", r / "soft.jpg"); },
     .inputs = {"self.jpg"},
     .destination = "soft.jpg",
     .refusal = PlanRefusalKind::OutputIsInput,
     .refusedPath = "soft.jpg",
     .refusedOther = "self.jpg"},
    // A file named for the result may sit beside its picture.
    {.name = "OutputFileBesideThePicture",
     .tree = {"a.png"},
     .inputs = {"a.png"},
     .destination = "a-print.jpg",
     .items = {{"a.png", "a-print.jpg", ""}}},
    {.name = "SeveralPicturesForOneFile",
     .tree = {"a.png", "b.png"},
     .inputs = {"a.png", "b.png"},
     .destination = "new.jpg",
     .refusal = PlanRefusalKind::NeedsFolder,
     .refusedPath = "new.jpg"},
    {.name = "FileInAFolderThatIsMissing",
     .tree = {"a.png"},
     .inputs = {"a.png"},
     .destination = "missing/new.jpg",
     .refusal = PlanRefusalKind::MissingFolder,
     .refusedPath = "missing"},
};

class JobPlanning : public testing::TestWithParam<PlanCase> {};

TEST_P(JobPlanning, PlansEveryPictureOrRefusesTheClash) {
  const PlanCase& c = GetParam();
  TempDir root;
  MakeTree(root.path(), c.tree);
  if (c.extra) c.extra(root.path());
  JobRequest request;
  for (const std::string& input : c.inputs) request.inputs.push_back(root / input);
  request.destination = root / c.destination;
  request.recursive = c.recursive;

  const auto planned = PlanJob(request);
  auto below = [&](const fs::path& p) { return p.lexically_relative(root.path()).string(); };
  if (c.refusal) {
    const auto* refusal = std::get_if<PlanRefusal>(&planned);
    ASSERT_NE(refusal, nullptr) << "planned instead of refused";
    EXPECT_EQ(refusal->kind, *c.refusal);
    EXPECT_EQ(below(refusal->path), c.refusedPath);
    if (!c.refusedOther.empty()) {
      EXPECT_EQ(below(refusal->other), c.refusedOther);
    }
    return;
  }
  const auto* plan = std::get_if<JobPlan>(&planned);
  ASSERT_NE(plan, nullptr) << "refused: " << below(std::get<PlanRefusal>(planned).path);
  std::vector<Planned> items;
  for (const PlannedItem& item : plan->items)
    items.push_back({below(item.input), below(item.output), item.name});
  EXPECT_EQ(items.size(), c.items.size());
  for (std::size_t i = 0; i < std::min(items.size(), c.items.size()); ++i) {
    EXPECT_EQ(items[i].input, c.items[i].input);
    EXPECT_EQ(items[i].output, c.items[i].output);
    EXPECT_EQ(items[i].name, c.items[i].name);
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, JobPlanning, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
