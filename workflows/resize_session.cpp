// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/resize_session.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/atomic_file.h"
#include "engine/batch.h"
#include "engine/jpeg_writer.h"
#include "engine/number_text.h"
#include "engine/output_name.h"
#include "engine/picture_reader.h"
#include "engine/srgb_conversion.h"
#include "workflows/fact_lists.h"
#include "workflows/frame_width.h"
#include "workflows/job_plan.h"

namespace velmora {

namespace fs = std::filesystem;

namespace job_text {
platform::FileType JpegType() { return {"image/jpeg", {"jpg", "jpeg"}}; }
platform::FileType PngType() { return {"image/png", {"png"}}; }
platform::FileType GifType() { return {"image/gif", {"gif"}}; }
std::vector<platform::FileType> ReadableTypes() {
  return {JpegType(),
          PngType(),
          GifType(),
          {"image/heic", {"heic", "heif", "hif"}},
          {"image/avif", {"avif"}},
          {"image/webp", {"webp"}},
          {"image/tiff", {"tif", "tiff"}}};
}
}  // namespace job_text

namespace {

// True when the picture was read and measured, whether or not its output
// could be made.
bool InputWasRead(const ItemResult& result) {
  return result.outcome == ItemOutcome::Written ||
         (result.outcome == ItemOutcome::Failed && result.failedWhile == Phase::Making);
}

// The name typed for the output, ending in ".jpg" unless it already ends in
// ".jpg" or ".jpeg" (in any case), so that the file is what its name says.
fs::path WithJpegEnding(fs::path output) {
  std::string ending = output.extension().string();
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ending != ".jpg" && ending != ".jpeg") output += ".jpg";
  return output;
}

// Whether the output may be written under `output`, the typed name with
// ".jpg" added: the save dialog asked about the name as typed only, so a file
// already there under the longer name is replaced only when the user says so.
bool MayWriteUnder(platform::Dialogs& dialogs, const fs::path& typed, const fs::path& output) {
  std::error_code error;
  if (output == typed || !fs::exists(fs::symlink_status(output, error))) return true;
  return dialogs.Ask(
      {Words(VELMORA_WORDS("ResizeSession", "\"%1\" already exists. Do you want to replace it?"),
             {output.filename().string()}),
       VELMORA_WORDS("ResizeSession",
                     "The name typed gets the ending \".jpg\", and a file of that name is "
                     "already there."),
       VELMORA_WORDS("ResizeSession", "Replace")});
}

// The picture in a file, in sRGB, or nothing when it cannot be read. The
// screen and the clipboard take pixels without a profile as sRGB, so a
// picture kept in Adobe RGB or Display P3 is converted here, off the
// window's thread, as it is read.
std::shared_ptr<const Picture> ReadForPreview(const fs::path& file) {
  Result<Picture> picture = TryToOpenPictureFileInSrgb(file);
  return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
}

Words NoFolderAt(const fs::path& path) {
  return Words(VELMORA_WORDS("ResizeSession", "There is no folder at %1."), {path.string()});
}

}  // namespace

ResizeSession::ResizeSession(platform::Desktop desktop, SessionView& view)
    : desktop_(desktop), view_(view) {}

void ResizeSession::SelectStandardSize(PrintSize size) {
  SelectSize(settings_, size);
  choices_.customSize = false;
}

std::optional<std::string> ResizeSession::SetCustomSize(double side1, double side2) {
  std::optional<std::string> caption = velmora::SetCustomSize(settings_, side1, side2);
  if (caption) choices_.customSize = true;
  return caption;
}

OutputSpec ResizeSession::JobSpec() const {
  // The frame is the width the window shows and keeps; a lab's quality
  // and size limit apply exactly as velmora-fit's options do.
  OutputChoices output;
  output.frameInches = settings_.borderWidth;
  output.quality = choices_.quality;
  output.maxBytes = choices_.maxBytes;
  output.convertToSrgb = choices_.convertToSrgb;
  return OutputSpecFor(settings_, PhotoInfoPolicy(choices_), output);
}

void ResizeSession::UpdateFromControls() {
  const SessionView::ControlValues c = view_.Controls();
  settings_.autoBorderColor = c.autoBorderColor;
  settings_.autoBorderColorThresholdPercent = TextToNumber(c.thresholdText);
  if (const std::optional<double> frame = FrameInches(c.frameText, choices_.lengthUnit))
    settings_.borderWidth = *frame;
}

bool ResizeSession::FrameLeavesRoomOrSay() {
  UpdateFromControls();
  const LengthUnit unit = choices_.lengthUnit;
  const std::string symbol = UnitSymbol(unit);
  if (!FrameInches(view_.Controls().frameText, unit)) {
    const double example = unit == LengthUnit::Inch         ? 0.25
                           : unit == LengthUnit::Centimetre ? 0.5
                                                            : 5;
    Words explanation(VELMORA_WORDS("ResizeSession",
                                    "Type the width of the frame in %2, such as %1; 0 leaves "
                                    "the frame out."),
                      {view_.ShownNumber(example)});
    explanation.parts = {Words(UnitLabel(unit))};
    desktop_.dialogs.ShowMessage(
        VELMORA_WORDS("ResizeSession", "The frame needs a width of 0 or more."), explanation);
    return false;
  }
  const double frame = settings_.borderWidth;
  const double shortSide = std::min(settings_.size1, settings_.size2);
  if (frame == 0 || FrameLeavesRoom({PrintLongSide(settings_), shortSide, frame})) return true;
  auto inUnit = [&](double inches) {
    return view_.ShownNumber(inches * UnitsPerInch(unit)) + " " + symbol;
  };
  desktop_.dialogs.ShowMessage(
      VELMORA_WORDS("ResizeSession", "The frame leaves no room for the picture."),
      Words(VELMORA_WORDS("ResizeSession",
                          "A frame of %1 on each side takes up all of the print's short side "
                          "of %2. Choose a frame narrower than %3, or a larger print size."),
            {inUnit(frame), inUnit(shortSide), inUnit(shortSide / 2)}));
  return false;
}

void ResizeSession::ClearResults() {
  rows_.clear();
  files_.clear();
  notes_.clear();
  counts_ = {};
  view_.RowsCleared();
  // The preview follows the rows: a picture of an earlier job has none.
  shownRow_ = -1;
  previewNote_.clear();
  SetPreview(nullptr);
}

void ResizeSession::AddRow(const ItemResult& result) {
  if (result.outcome == ItemOutcome::Skipped) return;
  if (result.outcome == ItemOutcome::Written) ++counts_.written;
  if (result.outcome == ItemOutcome::Failed) ++counts_.failed;
  rows_.push_back(FormatResultsRow(result));
  files_.push_back(result.outcome == ItemOutcome::Written ? result.output : fs::path{});
  const RowNote note = NoteFor(result, choices_.minDotsPerInch);
  notes_.push_back(note.lines);
  view_.RowAdded(rows_.back(), note);
}

void ResizeSession::EndJob() {
  if (shownRow_ < 0) {
    const auto written =
        std::find_if(files_.begin(), files_.end(), [](const fs::path& f) { return !f.empty(); });
    if (written != files_.end())
      ShowRowOutput(static_cast<int>(written - files_.begin()));
    else if (!rows_.empty())
      ShowRowOutput(0);
  }
  view_.JobEnded(JobSummary(counts_));
}

void ResizeSession::OfferPrintService() {
  // After a job that wrote nothing the rows say why; there is nothing to
  // upload.
  if (choices_.skipPrintServiceQuestion) return;
  if (std::any_of(files_.begin(), files_.end(), [](const fs::path& f) { return !f.empty(); }))
    choices_.skipPrintServiceQuestion = view_.DisplayAmazonDialog();
}

void ResizeSession::SetPreview(std::shared_ptr<const Picture> picture) {
  visiblePicture_ = std::move(picture);
  view_.PreviewChanged();
}

void ResizeSession::Remember(std::optional<LastJob> job) {
  if (job == lastJob_) return;
  lastJob_ = std::move(job);
  view_.LastJobChanged();
}

void ResizeSession::RunOne(const std::string& name, const std::function<void()>& work) {
  platform::LongJob job;
  job.total = 1;
  job.cancellable = false;
  job.work = [&](platform::ProgressReport& report) {
    // Named from the start, so that a progress window can say what it waits for.
    report.Report(0, name);
    work();
    report.Report(1, name);
  };
  job.collect = [] {};
  desktop_.jobs.Run(job);
}

void ResizeSession::StartSingleJob() {
  UpdateFromControls();
  ClearResults();
}

void ResizeSession::ProcessSingle(const fs::path& input, const fs::path& output) {
  // A large picture takes a moment; it is made, and read back for the
  // preview (the file as stored, not the picture as composed), while the
  // window stays responsive.
  // The job works on its own copy: the window may change the settings
  // while it runs.
  const OutputSpec spec = JobSpec();
  ItemResult result;
  std::shared_ptr<const Picture> written;
  RunOne(input.filename().string(), [&] {
    RemoveStaleTemporaryFiles(output.has_parent_path() ? output.parent_path() : ".");
    result = velmora::ProcessItem(spec, input, output);
    if (result.outcome == ItemOutcome::Written) written = ReadForPreview(result.output);
  });
  // A picture that is gone says so, on a first run as on Re-Do.
  if (result.outcome == ItemOutcome::Skipped) result = MissingPicture(input);
  AddRow(result);
  // A picture that could not be read is no job to repeat; the last one
  // stays.
  if (InputWasRead(result)) Remember(SingleJob{input, output});
  // What was read back for the preview is shown without reading it again.
  if (written) {
    shownRow_ = 0;
    SetPreview(std::move(written));
  }
  EndJob();
}

void ResizeSession::ProcessFile() {
  using namespace job_text;
  if (!FrameLeavesRoomOrSay()) return;
  const std::vector<fs::path> inputs =
      desktop_.dialogs.ChooseFilesToOpen({kOpenImage, kOpenImage, ReadableTypes(), {}});
  if (inputs.size() == 1)
    ResizeChosenFile(inputs.front());
  else if (!inputs.empty())
    ResizePictures(inputs);
}

std::optional<fs::path> ResizeSession::ChooseOutput(const Words& prompt,
                                                    const std::string& suggestedName) {
  using namespace job_text;
  const fs::path folder = saveFolder_.empty() ? desktop_.folders.Desktop() : saveFolder_;
  std::optional<fs::path> output =
      desktop_.dialogs.ChooseFileToSave({kSaveImage, prompt, folder, suggestedName, {JpegType()}});
  if (output && output->has_parent_path()) saveFolder_ = output->parent_path();
  return output;
}

void ResizeSession::ResizeChosenFile(const fs::path& input) {
  using namespace job_text;
  // The picture's own name, so that pictures resized one after another do
  // not all offer the same one.
  std::optional<fs::path> output = ChooseOutput(kSaveImage, input.stem().string() + ".jpg");
  if (!output) return;
  const fs::path typed = *output;
  output = WithJpegEnding(typed);
  if (!MayWriteUnder(desktop_.dialogs, typed, *output)) return;
  // An output that cannot be written gets its row like any other failure;
  // only a result that would take the original's place stops the job here.
  const auto planned = PlanJob({{input}, *output});
  if (const auto* refusal = std::get_if<PlanRefusal>(&planned);
      refusal != nullptr && refusal->kind == PlanRefusalKind::OutputIsInput) {
    desktop_.dialogs.ShowMessage(kSameFile, kSameFileExplanation);
    return;
  }
  StartSingleJob();
  ProcessSingle(input, *output);
  OfferPrintService();
}

void ResizeSession::NewImageFromClipboard() {
  using namespace job_text;
  std::optional<Picture> picture = desktop_.clipboard.GetPicture();
  if (!picture || !FrameLeavesRoomOrSay()) return;
  const fs::path input = desktop_.folders.PrivateTemporary() / "temp.jpg";
  if (Status written = WriteJpeg(*picture, input); !written) {
    desktop_.dialogs.ShowMessage(
        VELMORA_WORDS("ResizeSession", "The clipboard picture could not be saved for resizing."),
        Verbatim(written.failure().detail));
    return;
  }
  picture.reset();
  std::optional<fs::path> output = ChooseOutput({}, kSuggestedName);
  if (!output) return;
  const fs::path typed = *output;
  output = WithJpegEnding(typed);
  if (!MayWriteUnder(desktop_.dialogs, typed, *output)) return;
  StartSingleJob();
  ProcessSingle(input, *output);
  OfferPrintService();
}

void ResizeSession::CopyResizedImage() {
  if (visiblePicture_) desktop_.clipboard.SetPicture(*visiblePicture_);
}

std::optional<JobPlan> ResizeSession::PlanOrSay(const JobRequest& request, JobKind kind) {
  using namespace job_text;
  auto planned = PlanJob(request);
  if (auto* plan = std::get_if<JobPlan>(&planned)) return std::move(*plan);
  const PlanRefusal& r = std::get<PlanRefusal>(planned);
  const std::string name = r.path.filename().string();
  switch (r.kind) {
    case PlanRefusalKind::AmongInputs:
    case PlanRefusalKind::OutputFolderHoldsPictures:
      desktop_.dialogs.ShowMessage(kind == JobKind::Folder ? kSameFolder : kAmongPictures,
                                   kSameFolderExplanation);
      break;
    case PlanRefusalKind::OutputIsInput:
      desktop_.dialogs.ShowMessage(kReplacesOriginal, [&] {
        Words explanation(
            VELMORA_WORDS("ResizeSession", "\"%1\" is the same file as the original \"%2\". %3"),
            {r.path.string(), r.other.string()});
        explanation.parts = {kReplacesOriginalExplanation};
        return explanation;
      }());
      break;
    case PlanRefusalKind::UnreadableFolder:
    case PlanRefusalKind::OutsideBase:  // the window asks for no base folder
      desktop_.dialogs.ShowMessage(
          Words(VELMORA_WORDS("ResizeSession", "The folder \"%1\" cannot be read."), {name}),
          Verbatim(r.detail));
      break;
    case PlanRefusalKind::CannotWrite:
      desktop_.dialogs.ShowMessage(
          Words(VELMORA_WORDS("ResizeSession", "The folder \"%1\" cannot be written to."), {name}),
          kCannotWriteExplanation);
      break;
    case PlanRefusalKind::MissingFolder:
    case PlanRefusalKind::NeedsFolder:
      desktop_.dialogs.ShowMessage(
          Words(VELMORA_WORDS("ResizeSession", "The folder \"%1\" cannot be found."), {name}),
          NoFolderAt(r.path));
      break;
  }
  return std::nullopt;
}

ResizeSession::Completion ResizeSession::ProcessFolder(const FolderJob& job) {
  const fs::path& source = job.source;
  std::error_code error;
  if (!fs::is_directory(source, error)) {
    desktop_.dialogs.ShowMessage(
        Words(VELMORA_WORDS("ResizeSession", "The folder \"%1\" cannot be read."),
              {source.filename().string()}),
        error ? Verbatim(error.message()) : NoFolderAt(source));
    return Completion::Failed;
  }
  return ProcessEntries({source}, job.destination, JobKind::Folder, job.recursive);
}

ResizeSession::Completion ResizeSession::ProcessEntries(const std::vector<fs::path>& inputs,
                                                        const fs::path& destination, JobKind kind,
                                                        bool recursive) {
  // Every output name is decided before the first picture is made, so
  // that pictures whose names differ only in their ending never share one,
  // and no result can take the place of a picture of the job.
  const std::optional<JobPlan> plan = PlanOrSay({inputs, destination, recursive}, kind);
  if (!plan) return Completion::Failed;
  counts_.skipped = plan->skipped;
  // The workers read their own copy: the window may change the settings
  // while they run.
  const OutputSpec spec = JobSpec();
  std::vector<BatchItem> items;
  items.reserve(plan->items.size());
  // A picture of a sub-folder is called by its path below the folder.
  for (const PlannedItem& p : plan->items) items.push_back({p.input, p.output, p.name, p.failure});

  // Workers hand in results as they finish; rows are added on this thread,
  // in listing order, as soon as every earlier entry is done.
  std::mutex mutex;
  std::vector<std::optional<ItemResult>> finished(items.size());
  std::size_t doneCount = 0;
  std::size_t shown = 0;
  bool cancelled = false;
  platform::LongJob job;
  job.total = items.size();
  job.work = [&](platform::ProgressReport& report) {
    RunBatch(
        spec, items, jobs_,
        [&](std::size_t i, const ItemResult& result) {
          std::size_t done;
          {
            std::lock_guard lock(mutex);
            finished[i] = result;
            done = ++doneCount;
          }
          report.Report(done, items[i].input.filename().string());
        },
        &report.CancelFlag(), ExistingFiles::Replace, 0, plan->outputRoot);
    cancelled = report.CancelFlag().load() && doneCount < items.size();
  };
  job.collect = [&] {
    std::vector<ItemResult> ready;
    {
      std::lock_guard lock(mutex);
      while (shown < finished.size() && finished[shown]) ready.push_back(*finished[shown++]);
    }
    for (const ItemResult& result : ready) AddRow(result);
  };
  desktop_.jobs.Run(job);
  counts_.cancelled = cancelled;
  if (cancelled) counts_.notStarted = items.size() - doneCount;
  EndJob();
  return cancelled ? Completion::Cancelled : Completion::Finished;
}

void ResizeSession::ProcessDirectory() {
  using namespace job_text;
  if (!FrameLeavesRoomOrSay()) return;
  ForgetIfLast<FolderJob>();
  const std::optional<fs::path> source =
      desktop_.dialogs.ChooseFolder({kSourceFolder, kSourceFolder, kSelect});
  if (!source) return;
  ResizeChosenFolder(*source);
}

void ResizeSession::ResizeChosenFolder(const fs::path& source) {
  using namespace job_text;
  const std::optional<fs::path> destination =
      desktop_.dialogs.ChooseFolder({kDestinationFolder, kDestinationFolder, kSelect});
  if (!destination) return;
  const FolderJob job{source, *destination, choices_.includeSubfolders};
  if (!PlanOrSay({{source}, job.destination, job.recursive}, JobKind::Folder)) return;
  UpdateFromControls();
  Remember(job);
  ClearResults();
  if (ProcessFolder(job) == Completion::Finished) OfferPrintService();
}

void ResizeSession::ResizePictures(const std::vector<fs::path>& pictures) {
  using namespace job_text;
  ForgetIfLast<ListJob>();
  const std::optional<fs::path> destination =
      desktop_.dialogs.ChooseFolder({kDestinationFolder, kDestinationFolder, kSelect});
  if (!destination) return;
  // As with a folder job, no result goes beside the originals, where it
  // could replace one of them.
  if (!PlanOrSay({pictures, *destination}, JobKind::List)) return;
  UpdateFromControls();
  Remember(ListJob{pictures, *destination});
  ClearResults();
  if (ProcessEntries(pictures, *destination, JobKind::List) == Completion::Finished)
    OfferPrintService();
}

void ResizeSession::OpenPaths(const std::vector<fs::path>& paths) {
  using namespace job_text;
  std::vector<fs::path> pictures, folders;
  for (const fs::path& given : paths) {
    if (given.empty()) continue;
    std::error_code error;
    fs::path path = fs::absolute(given, error);
    if (error) path = given;
    // "photos/" names the folder "photos".
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    const std::string name = path.filename().string();
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
      desktop_.dialogs.ShowMessage(
          Words(VELMORA_WORDS("ResizeSession", "\"%1\" cannot be found."), {name}),
          status.type() == fs::file_type::not_found || !error
              ? Words(VELMORA_WORDS("ResizeSession", "There is no file or folder at %1."),
                      {path.string()})
              : Verbatim(path.string() + ": " + error.message()));
      return;
    }
    if (fs::is_directory(status)) {
      folders.push_back(path);
    } else if (MayBePicture(path)) {
      pictures.push_back(path);
    } else {
      Words explanation(
          VELMORA_WORDS("ResizeSession", "Velmora resizes %1 pictures, and folders of them."));
      explanation.parts = {ReadableFormatSentence()};
      desktop_.dialogs.ShowMessage(
          Words(VELMORA_WORDS("ResizeSession", "\"%1\" is not a picture Velmora can open."),
                {name}),
          explanation);
      return;
    }
  }
  if (!folders.empty() && folders.size() + pictures.size() > 1) {
    desktop_.dialogs.ShowMessage(kOneFolderOnly, kOneFolderOnlyExplanation);
    return;
  }
  if (folders.empty() && pictures.empty()) return;
  if (!FrameLeavesRoomOrSay()) return;
  if (!folders.empty()) {
    ForgetIfLast<FolderJob>();
    ResizeChosenFolder(folders.front());
  } else if (pictures.size() == 1) {
    ResizeChosenFile(pictures.front());
  } else if (!pictures.empty()) {
    ResizePictures(pictures);
  }
}

void ResizeSession::ReDo() {
  if (!lastJob_ || !FrameLeavesRoomOrSay()) return;
  // A copy: repeating a job may remember it anew.
  const LastJob job = *lastJob_;
  UpdateFromControls();
  ClearResults();
  struct Repeat {
    ResizeSession& session;
    void operator()(const SingleJob& j) { session.ProcessSingle(j.input, j.output); }
    void operator()(const FolderJob& j) { session.ProcessFolder(j); }
    void operator()(const ListJob& j) {
      session.ProcessEntries(j.pictures, j.destination, JobKind::List);
    }
  };
  std::visit(Repeat{*this}, job);
}

bool ResizeSession::ReDoAvailable() const { return lastJob_.has_value(); }

void ResizeSession::ShowRowOutput(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= files_.size()) return;
  shownRow_ = row;
  const fs::path output = files_[static_cast<std::size_t>(row)];
  std::shared_ptr<const Picture> picture;
  if (output.empty()) {
    // A row without a result shows why, in place of a picture.
    previewNote_ = notes_[static_cast<std::size_t>(row)];
  } else {
    RunOne(output.filename().string(), [&] { picture = ReadForPreview(output); });
    // A file that is gone or damaged clears the preview, and says so.
    previewNote_.clear();
    if (!picture)
      previewNote_.emplace_back(
          VELMORA_WORDS("Results", "The resized picture can no longer be read from %1."),
          std::vector<std::string>{output.string()});
  }
  SetPreview(std::move(picture));
}

}  // namespace velmora
