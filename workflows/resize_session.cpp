#include "workflows/resize_session.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/batch.h"
#include "engine/jpeg_writer.h"
#include "engine/output_name.h"
#include "engine/picture_reader.h"

namespace velmora {

namespace fs = std::filesystem;

namespace job_text {
platform::FileType JpegType() { return {"image/jpeg", "JPEG", "prvw", {"jpg", "jpeg"}}; }
platform::FileType PngType() { return {"image/png", "PNG ", "ogle", {"png"}}; }
platform::FileType GifType() { return {"image/gif", "GIF ", "ogle", {"gif"}}; }
std::vector<platform::FileType> ReadableTypes() {
  return {JpegType(),
          PngType(),
          GifType(),
          {"image/heic", "heic", "prvw", {"heic", "heif", "hif"}},
          {"image/avif", "avif", "prvw", {"avif"}},
          {"image/webp", "WEBP", "prvw", {"webp"}},
          {"image/tiff", "TIFF", "prvw", {"tif", "tiff"}}};
}
}  // namespace job_text

namespace {

// True when the picture was read and measured, whether or not its output
// could be made.
bool InputWasRead(const ItemResult& result) {
  return result.outcome == ItemOutcome::Written ||
         (result.outcome == ItemOutcome::Failed && result.failedWhile == Phase::Making);
}

// The picture in a file, or nothing when it cannot be read.
std::shared_ptr<const Picture> ReadForPreview(const fs::path& file) {
  Result<Picture> picture = TryToOpenPictureFile(file);
  return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
}

}  // namespace

ResizeSession::ResizeSession(platform::Desktop desktop, SessionView& view)
    : desktop_(desktop), view_(view) {}

void ResizeSession::UpdateFromControls() {
  const SessionView::ControlValues c = view_.Controls();
  velmora::UpdateFromControls(settings_, c.borderText, c.autoBorderColor, c.thresholdText);
}

void ResizeSession::ClearResults() {
  rows_.clear();
  files_.clear();
  view_.RowsCleared();
}

void ResizeSession::AddRow(const ItemResult& result) {
  if (result.outcome == ItemOutcome::Skipped) return;
  rows_.push_back(FormatResultsRow(result));
  files_.push_back(result.outcome == ItemOutcome::Written ? result.output : fs::path{});
  view_.RowAdded(rows_.back());
}

void ResizeSession::SetPreview(std::shared_ptr<const Picture> picture) {
  visiblePicture_ = std::move(picture);
  view_.PreviewChanged();
}

void ResizeSession::RunOne(const std::string& name, const std::function<void()>& work) {
  platform::LongJob job;
  job.total = 1;
  job.cancellable = false;
  job.work = [&](platform::ProgressReport& report) {
    work();
    report.Report(1, name);
  };
  job.collect = [] {};
  desktop_.jobs.Run(job);
}

void ResizeSession::StartSingleJob() {
  UpdateFromControls();
  memory_.singleImageMode = true;
  memory_.directoryMode = false;
  ClearResults();
}

void ResizeSession::ProcessSingle(const fs::path& input, const fs::path& output) {
  // A large picture takes a moment; it is made, and read back for the
  // preview (the file as stored, not the picture as composed), while the
  // window stays responsive.
  ItemResult result;
  std::shared_ptr<const Picture> written;
  RunOne(input.filename().string(), [&] {
    result = velmora::ProcessItem(settings_, input, output);
    if (result.outcome == ItemOutcome::Written) written = ReadForPreview(result.output);
  });
  if (result.outcome == ItemOutcome::Skipped) return;  // the input is gone
  AddRow(result);
  if (InputWasRead(result)) {
    memory_.singleImageInputFile = input;
    memory_.singleImageOutputFile = OutputFileFor(input, output);
  }
  if (result.outcome == ItemOutcome::Written) SetPreview(std::move(written));
}

void ResizeSession::ProcessFile() {
  using namespace job_text;
  const std::optional<fs::path> input =
      desktop_.dialogs.ChooseFileToOpen({kOpenImage, kOpenImage, ReadableTypes(), {}});
  if (!input) return;
  const std::optional<fs::path> output = desktop_.dialogs.ChooseFileToSave(
      {kSaveImage, kSaveImage, desktop_.folders.Desktop(), kSuggestedName, {JpegType()}});
  if (!output) return;
  StartSingleJob();
  ProcessSingle(*input, *output);
  memory_.directoryImageInputFile.clear();
  memory_.directoryImageOutputFile.clear();
  view_.DisplayAmazonDialog();
}

void ResizeSession::NewImageFromClipboard() {
  using namespace job_text;
  std::optional<Picture> picture = desktop_.clipboard.GetPicture();
  if (!picture) return;
  const fs::path input = desktop_.folders.PrivateTemporary() / "temp.jpg";
  if (Status written = WriteJpeg(*picture, input); !written) {
    desktop_.dialogs.ShowMessage("The clipboard picture could not be saved for resizing.",
                                 written.failure().detail);
    return;
  }
  picture.reset();
  const std::optional<fs::path> output = desktop_.dialogs.ChooseFileToSave(
      {kSaveImage, {}, desktop_.folders.Desktop(), kSuggestedName, {JpegType()}});
  if (!output) return;
  StartSingleJob();
  ProcessSingle(input, *output);
  view_.DisplayAmazonDialog();
}

void ResizeSession::CopyResizedImage() {
  if (visiblePicture_) desktop_.clipboard.SetPicture(*visiblePicture_);
}

ResizeSession::Completion ResizeSession::ProcessFolder(const fs::path& source,
                                                       const fs::path& destination) {
  std::error_code error;
  const std::vector<fs::path> entries = ListFolderEntries(source, error);
  if (error) {
    desktop_.dialogs.ShowMessage(
        "The folder \"" + source.filename().string() + "\" cannot be read.", error.message());
    return Completion::Failed;
  }
  std::vector<BatchItem> items;
  items.reserve(entries.size());
  for (const fs::path& entry : entries) items.push_back({entry, destination});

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
        settings_, items, jobs_,
        [&](std::size_t i, const ItemResult& result) {
          std::size_t done;
          {
            std::lock_guard lock(mutex);
            finished[i] = result;
            done = ++doneCount;
          }
          report.Report(done, items[i].input.filename().string());
        },
        &report.CancelFlag());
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
  return cancelled ? Completion::Cancelled : Completion::Finished;
}

void ResizeSession::ProcessDirectory() {
  using namespace job_text;
  memory_.directoryImageInputFile.clear();
  memory_.directoryImageOutputFile.clear();
  const std::optional<fs::path> source =
      desktop_.dialogs.ChooseFolder({kSourceFolder, kSourceFolder, kSelect});
  if (!source) return;
  const std::optional<fs::path> destination =
      desktop_.dialogs.ChooseFolder({kDestinationFolder, kDestinationFolder, kSelect});
  if (!destination) return;
  std::error_code error;
  if (fs::equivalent(*source, *destination, error)) {
    desktop_.dialogs.ShowMessage(kSameFolder, kSameFolderExplanation);
    return;
  }
  UpdateFromControls();
  memory_.singleImageMode = false;
  memory_.directoryMode = true;
  memory_.directoryImageInputFile = *source;
  memory_.directoryImageOutputFile = *destination;
  ClearResults();
  if (ProcessFolder(*source, *destination) == Completion::Finished) view_.DisplayAmazonDialog();
}

void ResizeSession::ReDo() {
  if (memory_.singleImageMode) {
    UpdateFromControls();
    ClearResults();
    ProcessSingle(memory_.singleImageInputFile, memory_.singleImageOutputFile);
  }
  if (memory_.directoryMode) {
    UpdateFromControls();
    if (!memory_.directoryImageInputFile.empty() && !memory_.directoryImageOutputFile.empty()) {
      ClearResults();
      ProcessFolder(memory_.directoryImageInputFile, memory_.directoryImageOutputFile);
    }
  }
}

bool ResizeSession::ReDoAvailable() const {
  if (memory_.singleImageMode && !memory_.singleImageInputFile.empty() &&
      !memory_.singleImageOutputFile.empty())
    return true;
  return memory_.directoryMode && !memory_.directoryImageInputFile.empty() &&
         !memory_.directoryImageOutputFile.empty();
}

void ResizeSession::ShowRowOutput(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= files_.size()) return;
  const fs::path output = files_[static_cast<std::size_t>(row)];
  if (output.empty()) return;
  std::shared_ptr<const Picture> picture;
  RunOne(output.filename().string(), [&] { picture = ReadForPreview(output); });
  // A file that is gone or damaged clears the preview.
  SetPreview(std::move(picture));
}

}  // namespace velmora
