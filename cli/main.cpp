// velmora-fit: pads pictures to the shape of a photo-print size from the
// command line.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "engine/atomic_file.h"
#include "engine/batch.h"
#include "version.h"
#include "workflows/job_plan.h"
#include "workflows/results_row.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

// Prints the table: the list's eight columns, then each written picture's
// print resolution, and a last column "Written as" naming each written file
// when any of them differs from the picture's plain output name.
void PrintTable(const std::vector<ItemResult>& results, const std::vector<std::string>& writtenAs) {
  const bool showWrittenAs =
      std::any_of(writtenAs.begin(), writtenAs.end(), [](const auto& w) { return !w.empty(); });
  constexpr int kDpi = kColumnCount;
  const int columns = kColumnCount + 1 + (showWrittenAs ? 1 : 0);
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].outcome == ItemOutcome::Skipped) continue;
    const ResultsRow row = FormatResultsRow(results[i]);
    std::vector<std::string> cells(row.begin(), row.end());
    cells.push_back(FormatDotsPerInch(results[i]));
    if (showWrittenAs)
      cells.push_back(results[i].outcome == ItemOutcome::Written ? writtenAs[i] : "");
    rows.push_back(std::move(cells));
  }
  std::vector<std::string> headings(kColumnHeadings.begin(), kColumnHeadings.end());
  headings.emplace_back("dpi");
  if (showWrittenAs) headings.emplace_back("Written as");
  std::vector<std::size_t> width(columns);
  for (int c = 0; c < columns; ++c) width[c] = headings[c].size();
  for (const auto& row : rows)
    for (int c = 0; c < columns; ++c) width[c] = std::max(width[c], row[c].size());
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (int c = 0; c < columns; ++c) {
      const std::string& value = cells[c];
      // Names read from the left, numbers line up on the right.
      const std::string pad(width[c] - value.size(), ' ');
      text += (c == 0 || c > kDpi) ? value + pad : pad + value;
      if (c < columns - 1) text += "  ";
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::cout << text << '\n';
  };
  line(headings);
  for (const auto& row : rows) line(row);
}

// Names, under the table, the pictures too small for a sharp print.
void WarnOfLowResolution(const std::vector<ItemResult>& results) {
  std::string names;
  for (const ItemResult& r : results) {
    if (!IsLowResolution(r)) continue;
    if (!names.empty()) names += ", ";
    names += FormatResultsRow(r)[kName] + " (" + FormatDotsPerInch(r) + " dpi)";
  }
  if (names.empty()) return;
  std::cout << std::flush;
  std::cerr << "velmora-fit: below " << kLowDotsPerInch
            << " dpi at this print size, may print soft: " << names << '\n';
}

// Why a job does not start, in the words of the command line.
std::string RefusalMessage(const PlanRefusal& r) {
  const std::string path = r.path.string(), other = r.other.string();
  switch (r.kind) {
    case PlanRefusalKind::UnreadableFolder: return path + ": " + r.detail;
    case PlanRefusalKind::NeedsFolder:
      return path + ": not a folder; several pictures need an existing output folder";
    case PlanRefusalKind::MissingFolder: return path + ": no such folder";
    case PlanRefusalKind::CannotWrite: return path + ": cannot write there";
    case PlanRefusalKind::AmongInputs:
      return path + ": the output folder is an input folder (" + other +
             "); results written among the originals could replace them. Choose another output "
             "folder";
    case PlanRefusalKind::OutputFolderHoldsPictures:
      return path + ": the output folder lies in the folder being read and holds pictures (" +
             other + "); choose an empty or new output folder";
    case PlanRefusalKind::OutputIsInput:
      return path + ": the output is the input picture itself (" + other + "); it would be lost";
  }
  return path;
}

int Fail(const std::string& message, int status) {
  std::cerr << "velmora-fit: " << message << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C or a kill ends the job without leaving hidden temporary files
  // where unnamed ones are not available.
  RemoveTemporaryFilesOnSignals();
  auto parsed = cli::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (auto* error = std::get_if<cli::UsageError>(&parsed)) {
    std::cerr << "velmora-fit: " << error->message << "\n\n" << cli::kUsage;
    return 2;
  }
  cli::Options& options = std::get<cli::Options>(parsed);
  if (options.help) {
    std::cout << cli::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "velmora-fit " << kVersionText << '\n' << kVersionNotice;
    return 0;
  }
  std::string listError;
  if (!cli::AddListedInputs(options, listError)) return Fail(listError, 1);

  std::error_code ec;
  for (const fs::path& input : options.inputs)
    if (!fs::exists(fs::symlink_status(input, ec)))
      return Fail(input.string() + ": no such file or folder", 1);

  // Every picture and its output file are decided before the first one is
  // made.
  const ExistingFiles existing = options.noClobber ? ExistingFiles::Keep : ExistingFiles::Replace;
  auto planned = PlanJob({options.inputs, options.output, options.recursive, existing});
  if (const auto* refusal = std::get_if<PlanRefusal>(&planned))
    return Fail(RefusalMessage(*refusal), 1);
  const JobPlan& plan = std::get<JobPlan>(planned);

  std::vector<BatchItem> items;
  bool renamed = false;
  for (const PlannedItem& p : plan.items) {
    items.push_back({p.input, p.output, p.name});
    renamed |= p.renamed;
  }
  // With any name off the plain rule, every row says where it went.
  std::vector<std::string> writtenAs(items.size());
  if (renamed)
    for (std::size_t i = 0; i < items.size(); ++i)
      writtenAs[i] = items[i].output.lexically_relative(plan.outputRoot).string();

  const bool showProgress = isatty(STDERR_FILENO) == 1;
  std::size_t done = 0;
  BatchProgress progress;
  if (showProgress) {
    progress = [&](std::size_t i, const ItemResult&) {
      ++done;
      std::fprintf(stderr, "\r\033[K%zu of %zu  %s", done, items.size(),
                   items[i].input.filename().c_str());
      std::fflush(stderr);
    };
  }
  const std::vector<ItemResult> results =
      RunBatch(OutputSpecFor(options.settings, options.metadata), items, static_cast<unsigned>(options.jobs),
               progress, nullptr, existing, options.memory, plan.outputRoot);
  if (showProgress) std::fprintf(stderr, "\r\033[K");

  PrintTable(results, writtenAs);
  WarnOfLowResolution(results);
  bool allWritten = true;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].outcome == ItemOutcome::Written || results[i].outcome == ItemOutcome::Kept)
      continue;
    allWritten = false;
    if (results[i].failure)
      std::cerr << "velmora-fit: " << items[i].input.string() << ": " << results[i].failure->detail
                << '\n';
  }
  return allWritten ? 0 : 1;
}
