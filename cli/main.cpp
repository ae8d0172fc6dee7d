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
#include "engine/output_name.h"
#include "engine/picture_reader.h"
#include "version.h"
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
    std::cout << "velmora-fit " << kVersionText << '\n';
    return 0;
  }
  std::string listError;
  if (!cli::AddListedInputs(options, listError)) return Fail(listError, 1);

  std::error_code ec;
  // Whether the output is a folder is decided here, once: a folder removed
  // during the job makes the remaining pictures fail rather than turning
  // into a file of that name.
  const fs::path& output = options.output;
  const bool outputIsFolder = fs::is_directory(output, ec);

  // Expand the inputs: a folder stands for its entries (with -r, its whole
  // tree), each named in its row by its path below the folder.
  struct Input {
    fs::path path;
    fs::path relative;  // below the input folder; empty for a picture given itself
  };
  std::vector<Input> pictures;
  std::vector<fs::path> inputFolders;
  for (const fs::path& input : options.inputs) {
    if (!fs::exists(fs::symlink_status(input, ec)))
      return Fail(input.string() + ": no such file or folder", 1);
    if (fs::is_directory(input, ec)) {
      inputFolders.push_back(input);
      if (options.recursive) {
        const std::vector<FolderEntry> entries =
            ListFolderTree(input, outputIsFolder ? output : fs::path{}, ec);
        if (ec) return Fail(input.string() + ": " + ec.message(), 1);
        for (const FolderEntry& e : entries) pictures.push_back({e.path, e.relative});
      } else {
        const std::vector<fs::path> entries = ListFolderEntries(input, ec);
        if (ec) return Fail(input.string() + ": " + ec.message(), 1);
        for (const fs::path& e : entries) pictures.push_back({e, e.filename()});
      }
    } else {
      pictures.push_back({input, {}});
    }
  }

  if (!outputIsFolder && (pictures.size() != 1 || !inputFolders.empty()))
    return Fail(output.string() + ": not a folder; several pictures need an existing output folder",
                1);
  const fs::path outputFolder =
      outputIsFolder ? output
                     : (output.parent_path().empty() ? fs::path(".") : output.parent_path());
  if (!fs::is_directory(outputFolder, ec))
    return Fail(outputFolder.string() + ": no such folder", 1);
  if (access(outputFolder.c_str(), W_OK | X_OK) != 0)
    return Fail(outputFolder.string() + ": cannot write there", 1);
  for (const fs::path& folder : inputFolders)
    if (fs::equivalent(folder, outputFolder, ec))
      return Fail(folder.string() +
                      ": the output folder is the input folder; its pictures named .jpg would be "
                      "overwritten",
                  1);
  if (!outputIsFolder && fs::equivalent(pictures.front().path, output, ec))
    return Fail(output.string() + ": the output is the input picture itself; it would be lost", 1);

  // Every output name is decided before the first picture is made.
  const ExistingFiles existing = options.noClobber ? ExistingFiles::Keep : ExistingFiles::Replace;
  std::vector<fs::path> outputs;
  if (outputIsFolder) {
    std::vector<OutputRequest> requests;
    for (const Input& p : pictures)
      requests.push_back({p.path, (output / p.relative.parent_path()).lexically_normal()});
    outputs = PlanOutputNames(requests, existing);
  } else {
    outputs.push_back(output);
  }
  std::vector<BatchItem> items;
  bool renamed = false;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Input& p = pictures[i];
    items.push_back({p.path, outputs[i], p.relative.empty() ? "" : p.relative.string()});
    if (outputIsFolder)
      renamed |= outputs[i] !=
                 OutputFileFor(p.path, (output / p.relative.parent_path()).lexically_normal());
  }
  // With any name off the plain rule, every row says where it went.
  std::vector<std::string> writtenAs(pictures.size());
  if (renamed)
    for (std::size_t i = 0; i < items.size(); ++i)
      writtenAs[i] = outputs[i].lexically_relative(output).string();

  // Sub-folders of the output are made for the pictures of -r.
  if (options.recursive && outputIsFolder)
    for (std::size_t i = 0; i < items.size(); ++i)
      if (!pictures[i].relative.parent_path().empty() && MayBePicture(items[i].input))
        fs::create_directories(outputs[i].parent_path(), ec);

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
      RunBatch(options.settings, items, static_cast<unsigned>(options.jobs), progress, nullptr,
               existing, options.memory);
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
