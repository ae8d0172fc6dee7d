// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-fit: pads pictures to the shape of a photo-print size from the
// command line.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "engine/atomic_file.h"
#include "engine/batch.h"
#include "version.h"
#include "workflows/job_plan.h"
#include "workflows/results_row.h"
#include "workflows/run_report.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

// Prints the table: the list's eight columns, then each written picture's
// print resolution, and a last column "Written as" naming each written file
// when any of them differs from the picture's plain output name.
void PrintTable(std::ostream& out, const std::vector<ItemResult>& results,
                const std::vector<std::string>& writtenAs) {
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
    out << text << '\n';
  };
  line(headings);
  for (const auto& row : rows) line(row);
}

// Names, under the table, the pictures too small for a sharp print.
void WarnOfLowResolution(const std::vector<ItemResult>& results, int minDotsPerInch) {
  std::string names;
  for (const ItemResult& r : results) {
    if (!IsLowResolution(r, minDotsPerInch)) continue;
    if (!names.empty()) names += ", ";
    names += FormatResultsRow(r)[kName] + " (" + FormatDotsPerInch(r) + " dpi)";
  }
  if (names.empty()) return;
  std::cout << std::flush;
  std::cerr << "velmora-fit: below " << minDotsPerInch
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
    case PlanRefusalKind::OutsideBase:
      return path + ": not inside the base folder " + other +
             "; with --base every picture must lie below it";
  }
  return path;
}

int Fail(const std::string& message, int status) {
  std::cerr << "velmora-fit: " << message << '\n';
  return status;
}

struct CloseFile {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// A folder of our own under the system's temporary folder, for a picture
// that comes from standard input or goes to standard output; removed with
// what it holds.
class PrivateFolder {
 public:
  PrivateFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/velmora-fit-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Copies all of `from` into `to`; false with errno set on a failure.
bool CopyAll(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(to, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += put;
    }
  }
}

// A failure as a person reads it, then, for a picture that could not be
// read or made, the codec library's own words, which the sentence leaves
// out.
std::string FailureLine(const Failure& failure) {
  std::string line = English(FailureSentence(failure));
  switch (failure.kind) {
    case FailureKind::Open:
    case FailureKind::NotAPicture:
    case FailureKind::Damaged:
    case FailureKind::Unsupported:
    case FailureKind::TooLarge:
    case FailureKind::OutOfMemory:
      if (!failure.detail.empty() && line.find(failure.detail) == std::string::npos)
        line += " (" + failure.detail + ")";
      break;
    default: break;
  }
  return line;
}

// The plan as --dry-run prints it: a heading, then one line per picture
// with its input, its output and a note (TSV, escaped as the report is).
void PrintPlan(const JobPlan& plan) {
  std::cout << "input\toutput\tnote\n";
  for (const PlannedItem& item : plan.items) {
    std::string note;
    if (item.failure)
      note = std::string(FailureWord(item.failure->kind)) + ": " + item.failure->detail;
    else if (item.renamed)
      note = "renamed: another picture of the job has the plain name";
    std::cout << TsvField(item.input.string()) << '\t' << TsvField(item.output.string()) << '\t'
              << TsvField(note) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The first Ctrl-C or kill only asks the job to stop: nothing new starts,
  // the pictures in work are finished, and what was done is said. A second
  // one ends the process at once, without leaving hidden temporary files.
  static StopRequest stopRequest;
  StopOnSignals(stopRequest);
  auto parsed = cli::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (auto* error = std::get_if<cli::UsageError>(&parsed)) {
    std::cerr << "velmora-fit: " << error->message << "\n\n" << cli::kUsage;
    return cli::kBadUsage;
  }
  cli::Options& options = std::get<cli::Options>(parsed);
  if (options.help) {
    std::cout << cli::kUsage;
    return cli::kAllDone;
  }
  if (options.version) {
    std::cout << "velmora-fit " << kVersionText << '\n' << kVersionNotice;
    return cli::kAllDone;
  }
  std::string listError;
  if (!cli::AddListedInputs(options, listError)) return Fail(listError, cli::kCannotStart);

  // A picture from standard input is kept in a private file first: the
  // readers open paths, and some read a file more than once.
  const bool pictureFromStdin = options.inputs.size() == 1 && options.inputs.front() == "-";
  const bool pictureToStdout = options.output == "-";
  std::unique_ptr<PrivateFolder> spool;
  if (pictureFromStdin || pictureToStdout) {
    spool = std::make_unique<PrivateFolder>();
    if (spool->path().empty())
      return Fail(std::string("cannot make a temporary folder: ") + std::strerror(errno),
                  cli::kCannotStart);
  }
  if (pictureFromStdin) {
    const fs::path spooled = spool->path() / "stdin";
    const int fd = open(spooled.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool copied = fd >= 0 && CopyAll(STDIN_FILENO, fd);
    const int error = errno;
    if (fd >= 0) close(fd);
    if (!copied)
      return Fail(
          std::string("cannot read the picture from standard input: ") + std::strerror(error),
          cli::kCannotStart);
    options.inputs.front() = spooled;
  }
  if (pictureToStdout) options.output = spool->path() / "picture.jpg";

  std::error_code ec;
  for (const fs::path& input : options.inputs)
    if (!fs::exists(fs::symlink_status(input, ec)))
      return Fail(input.string() + ": no such file or folder", cli::kCannotStart);

  // Every picture and its output file are decided before the first one is
  // made.
  const ExistingFiles existing = options.noClobber ? ExistingFiles::Keep : ExistingFiles::Replace;
  JobRequest request{options.inputs, options.output, options.recursive, existing};
  request.base = options.base;
  request.letterCase = LetterCase::AsTheDestination;
  request.subFolderErrors = SubFolderErrors::FailTheirRow;
  request.shard = options.shard;
  auto planned = PlanJob(request);
  if (const auto* refusal = std::get_if<PlanRefusal>(&planned))
    return Fail(RefusalMessage(*refusal), cli::kCannotStart);
  const JobPlan& plan = std::get<JobPlan>(planned);
  if (options.dryRun) {
    PrintPlan(plan);
    return cli::kAllDone;
  }

  // Pictures given by themselves are called by their file name, unless
  // another picture of the job has the same one: then by the path as given.
  std::map<fs::path, int> fileNames;
  for (const PlannedItem& p : plan.items)
    if (p.name.empty()) ++fileNames[p.input.filename()];
  std::vector<BatchItem> items;
  std::vector<std::string> reportNames;
  bool renamed = false;
  for (const PlannedItem& p : plan.items) {
    std::string name = p.name;
    if (name.empty() && fileNames[p.input.filename()] > 1) name = p.input.string();
    if (pictureFromStdin) name = "-";
    items.push_back({p.input, p.output, name, p.failure});
    reportNames.push_back(pictureFromStdin ? "-" : ShardKey(p));
    renamed |= p.renamed;
  }
  // With any name off the plain rule, every row says where it went.
  std::vector<std::string> writtenAs(items.size());
  if (renamed)
    for (std::size_t i = 0; i < items.size(); ++i)
      writtenAs[i] = items[i].output.lexically_relative(plan.outputRoot).string();

  // The report gets each picture's record as soon as it ends, so that what
  // was done is known however the run ends.
  std::unique_ptr<std::FILE, CloseFile> reportFile;
  std::FILE* report = nullptr;
  if (options.report) {
    if (*options.report == "-") {
      report = stdout;
    } else {
      reportFile.reset(std::fopen(options.report->c_str(), "wb"));
      if (!reportFile)
        return Fail(*options.report + ": cannot write the report: " + std::strerror(errno),
                    cli::kCannotStart);
      report = reportFile.get();
    }
  }
  bool reportFailed = false;
  auto record = [&](const std::string& text) {
    if (report == nullptr || reportFailed) return;
    if (std::fwrite(text.data(), 1, text.size(), report) != text.size() || std::fflush(report) != 0)
      reportFailed = true;
  };
  record(ReportHeading(options.reportFormat));

  const bool showProgress = isatty(STDERR_FILENO) == 1;
  std::size_t done = 0;
  const BatchProgress progress = [&](std::size_t i, const ItemResult& result) {
    record(ReportLine(options.reportFormat,
                      {reportNames[i], pictureToStdout ? "-" : items[i].output.string(), &result}));
    if (!showProgress) return;
    ++done;
    std::fprintf(stderr, "\r\033[K%zu of %zu  %s", done, items.size(),
                 items[i].input.filename().c_str());
    std::fflush(stderr);
  };
  const std::vector<ItemResult> results =
      RunBatch(OutputSpecFor(
                   options.settings, options.metadata,
                   {options.frameInches, options.quality, options.maxBytes, options.convertToSrgb}),
               items, static_cast<unsigned>(options.jobs), progress, &stopRequest.stop, existing,
               options.memory, plan.outputRoot);
  if (showProgress) std::fprintf(stderr, "\r\033[K");

  // Standard output belongs to the picture or to the report when either
  // goes there; the table for people then goes to standard error.
  const bool tableToStderr = pictureToStdout || report == stdout;
  PrintTable(tableToStderr ? std::cerr : std::cout, results, writtenAs);
  std::cout << std::flush;
  WarnOfLowResolution(results, options.minDotsPerInch);
  bool allWritten = true;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].outcome == ItemOutcome::Written || results[i].outcome == ItemOutcome::Kept)
      continue;
    if (results[i].outcome == ItemOutcome::Skipped && stopRequest.stop) continue;
    allWritten = false;
    if (results[i].failure)
      std::cerr << "velmora-fit: " << (pictureFromStdin ? "-" : items[i].input.string()) << ": "
                << FailureLine(*results[i].failure) << '\n';
  }
  if (reportFailed) {
    std::cerr << "velmora-fit: " << *options.report << ": the report could not be written\n";
    allWritten = false;
  }
  if (pictureToStdout && allWritten && !stopRequest.stop && !results.empty() &&
      results.front().outcome == ItemOutcome::Written) {
    const int fd = open(results.front().output.c_str(), O_RDONLY | O_CLOEXEC);
    const bool copied = fd >= 0 && CopyAll(fd, STDOUT_FILENO);
    const int error = errno;
    if (fd >= 0) close(fd);
    if (!copied)
      return Fail(
          std::string("cannot write the picture to standard output: ") + std::strerror(error),
          cli::kSomeFailed);
  }
  if (stopRequest.stop) {
    std::cerr << "velmora-fit: stopped by a signal; pictures not started are left for a next "
                 "run (-n keeps the ones done)\n";
    return cli::kInterrupted + stopRequest.signal.load();
  }
  return allWritten ? cli::kAllDone : cli::kSomeFailed;
}
