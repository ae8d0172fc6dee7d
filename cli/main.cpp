// velmora-fit: pads pictures to the shape of a photo-print size from the
// command line.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "engine/batch.h"
#include "version.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

const char* const kHeadings[8] = {"Original Name", "Old x", "Old y",     "Old ratio",
                                  "New x",         "New y", "New ratio", "Threshold"};

void PrintTable(const std::vector<ItemResult>& results) {
  std::size_t width[8];
  for (int c = 0; c < 8; ++c) width[c] = std::string(kHeadings[c]).size();
  for (const auto& r : results)
    for (int c = 0; c < 8; ++c) width[c] = std::max(width[c], r.row[c].size());
  auto line = [&](auto cell) {
    std::string text;
    for (int c = 0; c < 8; ++c) {
      std::string value = cell(c);
      // Names read from the left, numbers line up on the right.
      const std::string pad(width[c] - value.size(), ' ');
      text += c == 0 ? value + pad : pad + value;
      if (c < 7) text += "  ";
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::cout << text << '\n';
  };
  line([](int c) { return std::string(kHeadings[c]); });
  for (const auto& r : results)
    if (r.outcome != ItemOutcome::Skipped) line([&](int c) { return r.row[c]; });
}

int Fail(const std::string& message, int status) {
  std::cerr << "velmora-fit: " << message << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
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

  // Expand the inputs: a folder stands for its entries.
  std::error_code ec;
  std::vector<fs::path> pictures;
  std::vector<fs::path> inputFolders;
  for (const fs::path& input : options.inputs) {
    if (!fs::exists(fs::symlink_status(input, ec)))
      return Fail(input.string() + ": no such file or folder", 1);
    if (fs::is_directory(input, ec)) {
      std::vector<fs::path> entries = ListFolderEntries(input, ec);
      if (ec) return Fail(input.string() + ": " + ec.message(), 1);
      inputFolders.push_back(input);
      pictures.insert(pictures.end(), entries.begin(), entries.end());
    } else {
      pictures.push_back(input);
    }
  }

  const fs::path& output = options.output;
  const bool outputIsFolder = fs::is_directory(output, ec);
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

  std::vector<BatchItem> items;
  for (const fs::path& p : pictures) items.push_back({p, output});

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
      RunBatch(options.settings, items, static_cast<unsigned>(options.jobs), progress);
  if (showProgress) std::fprintf(stderr, "\r\033[K");

  PrintTable(results);
  bool allWritten = true;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].outcome == ItemOutcome::Written) continue;
    allWritten = false;
    if (results[i].failure)
      std::cerr << "velmora-fit: " << items[i].input.string() << ": " << results[i].failure->detail
                << '\n';
  }
  return allWritten ? 0 : 1;
}
