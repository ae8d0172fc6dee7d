// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/job_plan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

#include "engine/output_folders.h"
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
  LetterCase letterCase = LetterCase::Exact;
  std::string base = {};  // below the root; empty: none
  std::optional<Shard> shard = {};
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
    // Where the destination folds letter case, IMG_1.JPG and img_1.png
    // would end in one file.
    {.name = "NamesDifferingInCaseAreOneNameWhereCaseFolds",
     .tree = {"in/IMG_1.JPG", "in/img_1.png", "out/"},
     .inputs = {"in"},
     .destination = "out",
     .letterCase = LetterCase::Folded,
     .items = {{"in/IMG_1.JPG", "out/IMG_1.jpg", "IMG_1.JPG"},
               {"in/img_1.png", "out/img_1-2.jpg", "img_1.png"}}},
    {.name = "NamesDifferingInCaseStayPlainWhereCaseCounts",
     .tree = {"in/IMG_1.JPG", "in/img_1.png", "out/"},
     .inputs = {"in"},
     .destination = "out",
     .items = {{"in/IMG_1.JPG", "out/IMG_1.jpg", "IMG_1.JPG"},
               {"in/img_1.png", "out/img_1.jpg", "img_1.png"}}},
    // A numbered name is checked against the folded names too.
    {.name = "NumberedNameAvoidsAFoldedPlainName",
     .tree = {"in/a.gif", "in/a.png", "in/A-2.png", "out/"},
     .inputs = {"in"},
     .destination = "out",
     .letterCase = LetterCase::Folded,
     .items = {{"in/A-2.png", "out/A-2.jpg", "A-2.png"},
               {"in/a.gif", "out/a.jpg", "a.gif"},
               {"in/a.png", "out/a-3.jpg", "a.png"}}},
    // With a base, listed pictures mirror their place below it and share
    // names only within one folder.
    {.name = "BaseMirrorsListedPictures",
     .tree = {"photos/x/p.png", "photos/y/p.png", "photos/y/p.gif", "out/"},
     .inputs = {"photos/y/p.gif", "photos/x/p.png", "photos/y/p.png"},
     .destination = "out",
     .base = "photos",
     .items = {{"photos/y/p.gif", "out/y/p.jpg", "y/p.gif"},
               {"photos/x/p.png", "out/x/p.jpg", "x/p.png"},
               {"photos/y/p.png", "out/y/p-2.jpg", "y/p.png"}}},
    {.name = "BaseRefusesAPictureOutsideIt",
     .tree = {"photos/x/p.png", "elsewhere/q.png", "out/"},
     .inputs = {"photos/x/p.png", "elsewhere/q.png"},
     .destination = "out",
     .base = "photos",
     .refusal = PlanRefusalKind::OutsideBase,
     .refusedPath = "elsewhere/q.png",
     .refusedOther = "photos"},
    // A part of a job keeps the names the whole job gives: b.gif's shard
    // still numbers b.png's output (FNV-1a of "b.gif" and "b.png" modulo 2
    // differ, so they fall into different parts).
    {.name = "ShardKeepsTheWholeJobsNames",
     .tree = {"in/b.gif", "in/b.png", "out/"},
     .inputs = {"in"},
     .destination = "out",
     .shard = Shard{static_cast<unsigned>(Fnv1a64("b.png") % 2), 2},
     .items = {{"in/b.png", "out/b-2.jpg", "b.png"}}},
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
  request.letterCase = c.letterCase;
  if (!c.base.empty()) request.base = root / c.base;
  request.shard = c.shard;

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

// A folder's entries that nothing marks as pictures are passed over
// without a row, and counted; what is named or made as a picture keeps its
// row, even when it cannot be read. "name:text" makes a file of text; other
// names hold a GIF header; a name ending in "/" is a folder.
struct NoiseCase {
  const char* name;
  std::vector<std::string> entries;  // below "in"
  bool recursive = false;
  std::vector<std::string> rows;  // the planned items' names, in order
  std::size_t skipped = 0;
};

void PrintTo(const NoiseCase& c, std::ostream* os) { *os << c.name; }

const NoiseCase kNoiseCases[] = {
    {.name = "CameraFolder",
     .entries = {"IMG_1.JPG", "IMG_1.CR2:raw", "IMG_1.xmp:<x:xmpmeta/>", "Thumbs.db:db",
                 "desktop.ini:[.ShellClassInfo]", ".DS_Store:ds", "IMG_2.JPG", "IMG_2.xmp:x",
                 "100CANON/"},
     .rows = {"IMG_1.CR2", "IMG_1.JPG", "IMG_2.JPG"},
     .skipped = 5},
    {.name = "PictureWithoutAnEndingByItsContent",
     .entries = {"scan", "notes:shopping list"},
     .rows = {"scan"},
     .skipped = 1},
    {.name = "DamagedPictureAndUnreadFormatKeepTheirRows",
     .entries = {"broken.png:not a png", "old.bmp:BM", "clip.mov:video"},
     .rows = {"broken.png", "old.bmp"},
     .skipped = 1},
    {.name = "TreeSkipsItsSidecarsToo",
     .entries = {"a.gif", "sub/b.gif", "sub/b.gif.xmp:x", "sub/Thumbs.db:db", "sub/.hidden.gif"},
     .recursive = true,
     .rows = {"a.gif", "sub/b.gif"},
     .skipped = 2},
};

class FolderNoise : public testing::TestWithParam<NoiseCase> {};

TEST_P(FolderNoise, OnlyWhatLooksLikeAPictureGetsARow) {
  const NoiseCase& c = GetParam();
  TempDir root;
  fs::create_directories(root / "out");
  fs::create_directories(root / "in");
  for (const std::string& entry : c.entries) {
    const std::size_t colon = entry.find(':');
    const fs::path path = root / "in" / entry.substr(0, colon);
    if (entry.ends_with("/")) {
      fs::create_directories(path);
      continue;
    }
    fs::create_directories(path.parent_path());
    if (colon == std::string::npos) {
      test::WriteBytes(path, {'G', 'I', 'F', '8', '9', 'a'});
    } else {
      const std::string text = entry.substr(colon + 1);
      test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
  }
  JobRequest request;
  request.inputs = {root / "in"};
  request.destination = root / "out";
  request.recursive = c.recursive;
  const auto planned = PlanJob(request);
  const auto* plan = std::get_if<JobPlan>(&planned);
  ASSERT_NE(plan, nullptr);
  std::vector<std::string> rows;
  for (const PlannedItem& item : plan->items) rows.push_back(item.name);
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(plan->skipped, c.skipped);
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderNoise, testing::ValuesIn(kNoiseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The shard hash is FNV-1a 64, written out, so that every machine and every
// run splits a job alike; these are the published test values.
TEST(ShardHash, IsFnv1a64) {
  EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325u);
  EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cu);
  EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8u);
}

// Every picture lands in exactly one of the parts, whatever the order the
// inputs were given in.
TEST(ShardPlan, PartsTogetherAreTheWholeJobOnce) {
  TempDir root;
  std::vector<std::string> tree = {"out/"};
  for (int i = 0; i < 30; ++i) tree.push_back("in/p" + std::to_string(i) + ".png");
  MakeTree(root.path(), tree);
  std::multiset<std::string> seen;
  for (unsigned k = 0; k < 3; ++k) {
    JobRequest request;
    request.inputs = {root / "in"};
    request.destination = root / "out";
    request.shard = Shard{k, 3};
    const auto planned = PlanJob(request);
    ASSERT_TRUE(std::holds_alternative<JobPlan>(planned));
    for (const PlannedItem& item : std::get<JobPlan>(planned).items) seen.insert(item.name);
  }
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 30u);
}

// A sub-folder that cannot be listed stops the window's job as before, and
// is a failure row of its own where the surface asks for one.
TEST(UnlistableSubFolder, RefusesOrFailsItsRow) {
  if (geteuid() == 0) GTEST_SKIP() << "root lists a folder whatever its permissions";
  TempDir root;
  MakeTree(root.path(), {"in/locked/x.png", "in/z.png", "out/"});
  fs::permissions(root / "in/locked", fs::perms::none);
  JobRequest request;
  request.inputs = {root / "in"};
  request.destination = root / "out";
  request.recursive = true;
  const auto refused = PlanJob(request);
  request.subFolderErrors = SubFolderErrors::FailTheirRow;
  const auto planned = PlanJob(request);
  fs::permissions(root / "in/locked", fs::perms::owner_all);
  ASSERT_TRUE(std::holds_alternative<PlanRefusal>(refused));
  EXPECT_EQ(std::get<PlanRefusal>(refused).kind, PlanRefusalKind::UnreadableFolder);
  ASSERT_TRUE(std::holds_alternative<JobPlan>(planned));
  const auto& items = std::get<JobPlan>(planned).items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].name, "locked");
  ASSERT_TRUE(items[0].failure.has_value());
  EXPECT_EQ(items[0].failure->kind, FailureKind::Open);
  EXPECT_FALSE(items[1].failure.has_value());
}

// --- Whether a destination folds letter case ---------------------------------------

// A case-folding folder on a file system image mounted through a loop
// device: ext4 with casefold, else FAT. Needs root and a kernel that has
// either; `why` says what was missing.
class CaseFoldingMount {
 public:
  CaseFoldingMount() {
    if (geteuid() != 0) {
      why_ = "mounting an image needs root";
      return;
    }
    const std::string image = (dir_ / "image").string(), at = (dir_ / "mnt").string();
    fs::create_directory(dir_ / "mnt");
    const std::string quiet = " >/dev/null 2>&1";
    const std::string attempts[] = {
        "truncate -s 16M " + image + " && mkfs.ext4 -q -F -O casefold " + image + quiet +
            " && mount -o loop " + image + " " + at + quiet + " && mkdir " + at +
            "/folded && chattr +F " + at + "/folded" + quiet,
        "rm -f " + image + "; umount " + at + quiet + "; truncate -s 16M " + image +
            " && mkfs.vfat " + image + quiet + " && mount -o loop " + image + " " + at + quiet +
            " && mkdir " + at + "/folded",
    };
    for (const std::string& attempt : attempts) {
      if (std::system(attempt.c_str()) == 0) {
        folder_ = dir_ / "mnt" / "folded";
        return;
      }
    }
    why_ = "this machine mounts neither an ext4 casefold nor a FAT image";
    Unmount();
  }
  ~CaseFoldingMount() { Unmount(); }
  const fs::path& folder() const { return folder_; }
  const std::string& why() const { return why_; }

 private:
  void Unmount() {
    // Nothing mounted is fine too.
    if (std::system(("umount " + (dir_ / "mnt").string() + " >/dev/null 2>&1").c_str()) != 0) {
    }
  }
  TempDir dir_;
  fs::path folder_;
  std::string why_;
};

TEST(LetterCaseProbe, FindsAnOrdinaryFolderTellsCaseApartAndLeavesNothing) {
  TempDir dir;
  const std::optional<bool> folds = FoldsLetterCase(dir.path());
  ASSERT_TRUE(folds.has_value());
  EXPECT_FALSE(*folds);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(LetterCaseProbe, FindsACaseFoldingFolderFoldsAndPlansByIt) {
  CaseFoldingMount mount;
  if (mount.folder().empty()) GTEST_SKIP() << mount.why();
  const std::optional<bool> folds = FoldsLetterCase(mount.folder());
  ASSERT_TRUE(folds.has_value());
  EXPECT_TRUE(*folds);
  EXPECT_TRUE(fs::is_empty(mount.folder()));

  TempDir root;
  MakeTree(root.path(), {"in/IMG_1.JPG", "in/img_1.png"});
  JobRequest request;
  request.inputs = {root / "in"};
  request.destination = mount.folder();
  request.letterCase = LetterCase::AsTheDestination;
  const auto planned = PlanJob(request);
  ASSERT_TRUE(std::holds_alternative<JobPlan>(planned));
  const auto& items = std::get<JobPlan>(planned).items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].output, mount.folder() / "IMG_1.jpg");
  EXPECT_EQ(items[1].output, mount.folder() / "img_1-2.jpg");
}

}  // namespace
}  // namespace velmora
