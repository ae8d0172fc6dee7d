// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/fit_settings.h"
#include "engine/fitting_pipeline.h"
#include "engine/output_spec.h"
#include "engine/picture.h"
#include "platform/desktop.h"
#include "prefs/prefs_settings.h"
#include "workflows/job_plan.h"
#include "workflows/job_summary.h"
#include "workflows/results_row.h"

namespace velmora {

// What the session needs of the window that shows it.
class SessionView {
 public:
  struct ControlValues {
    bool autoBorderColor = false;
    std::string thresholdText;
    // The frame's width as typed, in the unit of lengths the user chose;
    // decimals with a point.
    std::string frameText;
  };

  virtual ~SessionView() = default;
  virtual ControlValues Controls() const = 0;
  virtual void RowsCleared() = 0;
  // `note` names the file written and its print resolution, or says why
  // the picture failed.
  virtual void RowAdded(const ResultsRow& row, const RowNote& note) = 0;
  // The preview shows another row's result (see ResizeSession::shownRow),
  // or nothing.
  virtual void PreviewChanged() = 0;
  // A job has ended, finished or cancelled; `summary` says what it came to
  // in one line.
  virtual void JobEnded(const Words& summary) = 0;
  // The print-service prompt that follows a job the user started, once it
  // has written at least one picture.
  // Asks whether to go to the print service; true when the user asks not to
  // be asked again.
  virtual bool DisplayAmazonDialog() = 0;
  // The job Re-Do would repeat has changed, or there is none any more.
  virtual void LastJobChanged() = 0;
  // A number as the user reads it, in their own decimals.
  virtual std::string ShownNumber(double value) const = 0;
};

// What Re-Do repeats: the last job, with the files it was started on.
struct SingleJob {
  std::filesystem::path input, output;
  bool operator==(const SingleJob&) const = default;
};
struct FolderJob {
  std::filesystem::path source, destination;
  // Its sub-folders' pictures too, mirrored below the destination.
  bool recursive = false;
  bool operator==(const FolderJob&) const = default;
};
// Pictures named one by one (on the command line or dropped on the
// window), written into one folder.
struct ListJob {
  std::vector<std::filesystem::path> pictures;
  std::filesystem::path destination;
  bool operator==(const ListJob&) const = default;
};
using LastJob = std::variant<SingleJob, FolderJob, ListJob>;

// The dialog texts and file types of the jobs.
namespace job_text {
inline constexpr Pattern kOpenImage =
    VELMORA_WORDS("ResizeSession", "Select an image file to resize");
inline constexpr Pattern kSaveImage = VELMORA_WORDS("ResizeSession", "Save resized image as");
// For a picture without a name of its own (the clipboard's).
inline constexpr const char* kSuggestedName = "Untitled.jpg";
inline constexpr Pattern kSourceFolder =
    VELMORA_WORDS("ResizeSession", "Select directory with source images to resize");
inline constexpr Pattern kDestinationFolder =
    VELMORA_WORDS("ResizeSession", "Select destination directory for resized images");
inline constexpr Pattern kSelect = VELMORA_WORDS("ResizeSession", "Select");
inline constexpr Pattern kSameFolder =
    VELMORA_WORDS("ResizeSession", "The destination folder is the source folder.");
inline constexpr Pattern kSameFile =
    VELMORA_WORDS("ResizeSession", "The resized picture would replace the original.");
inline constexpr Pattern kSameFileExplanation = VELMORA_WORDS(
    "ResizeSession",
    "The picture chosen to save is the picture being resized. Choose another name, so that the "
    "original is kept.");
inline constexpr Pattern kAmongPictures =
    VELMORA_WORDS("ResizeSession", "The destination folder holds pictures being resized.");
inline constexpr Pattern kReplacesOriginal =
    VELMORA_WORDS("ResizeSession", "A resized picture would replace an original.");
inline constexpr Pattern kReplacesOriginalExplanation = VELMORA_WORDS(
    "ResizeSession", "Choose another destination folder, so that the original is kept.");
inline constexpr Pattern kCannotWriteExplanation = VELMORA_WORDS(
    "ResizeSession", "Velmora may not make files there. Choose another destination folder.");
inline constexpr Pattern kOneFolderOnly =
    VELMORA_WORDS("ResizeSession", "Velmora resizes one folder at a time, or pictures alone.");
inline constexpr Pattern kOneFolderOnlyExplanation = VELMORA_WORDS(
    "ResizeSession", "Open the folder by itself, or the pictures without any folder.");
inline constexpr Pattern kSameFolderExplanation = VELMORA_WORDS(
    "ResizeSession",
    "The resized pictures would be written among the originals, and pictures whose names end in "
    "\".jpg\" would be replaced. Choose another destination folder.");
platform::FileType JpegType();
platform::FileType PngType();
platform::FileType GifType();
// Every type a picture can be read from, JPEG, PNG and GIF first.
std::vector<platform::FileType> ReadableTypes();
}  // namespace job_text

// The jobs a user starts from the window (one picture, a folder, the
// clipboard picture), Re-Do, and the results they leave: the rows, the
// output file of each row, and the picture in the preview.
class ResizeSession {
 public:
  ResizeSession(platform::Desktop desktop, SessionView& view);

  FitSettings& settings() { return settings_; }
  const FitSettings& settings() const { return settings_; }
  // What Re-Do repeats; nothing before the first job.
  const std::optional<LastJob>& lastJob() const { return lastJob_; }
  // Whether the size in force is a custom one, and what of a photo's own
  // information the jobs keep; read by every job as it starts.
  WindowChoices& choices() { return choices_; }
  const WindowChoices& choices() const { return choices_; }

  // Puts a standard print size in force.
  void SelectStandardSize(PrintSize size);
  // Puts a custom print size in force and returns the Size menu's caption
  // for it, or nothing, changing nothing, when the sides are refused.
  std::optional<std::string> SetCustomSize(double side1, double side2);
  // The photo-information items: each turns its own choice on or off.
  // While "remove all" is on it wins, and the location choice waits,
  // unchanged, until it is off again.
  void ToggleRemoveLocation() { choices_.removeLocation = !choices_.removeLocation; }
  void ToggleRemoveAllPhotoInfo() { choices_.removeAllPhotoInfo = !choices_.removeAllPhotoInfo; }
  // The colours of every output turned into sRGB, or kept in the picture's
  // own profile.
  void ToggleConvertToSrgb() { choices_.convertToSrgb = !choices_.convertToSrgb; }
  // Whether a folder job takes the pictures of its sub-folders too.
  void ToggleIncludeSubfolders() { choices_.includeSubfolders = !choices_.includeSubfolders; }
  const std::vector<ResultsRow>& rows() const { return rows_; }
  // Entry i is the output of row i; empty for a row that has none.
  const std::vector<std::filesystem::path>& files() const { return files_; }
  // Shared so that the view can paint it without a copy.
  std::shared_ptr<const Picture> visiblePicture() const { return visiblePicture_; }
  // The row whose result the preview shows, or -1; and, when it has no
  // picture to show, why (a failed row's reason), one Words a line.
  int shownRow() const { return shownRow_; }
  const std::vector<Words>& previewNote() const { return previewNote_; }
  // What the last job came to.
  const JobCounts& lastCounts() const { return counts_; }

  // How many pictures a folder job works on at once (0: one per core).
  void SetJobs(unsigned jobs) { jobs_ = jobs; }

  // Asks for one picture or several: one starts the single-picture job,
  // several one job over exactly those, as on the command line.
  void ProcessFile();
  void ProcessDirectory();
  void NewImageFromClipboard();
  void CopyResizedImage();
  void ReDo();
  bool ReDoAvailable() const;
  // Starts the job that paths name, as given on the command line or dropped
  // on the window: one picture starts the single-picture job with it (the
  // save dialog comes next), one folder the folder job from it (the
  // destination dialog comes next), and several pictures one job over
  // exactly those, in that order, into a folder the user chooses. A path
  // that is missing or no picture, or a folder among other paths, is
  // refused with a message and nothing starts.
  void OpenPaths(const std::vector<std::filesystem::path>& paths);
  // Shows row `row`'s output, read again from its file, in the preview; a
  // row without one shows no picture, and its reason.
  void ShowRowOutput(int row);
  // Takes the automatic colour, its threshold and the frame from the view's
  // controls. A frame typed as no width at all leaves the last one in force.
  void UpdateFromControls();

 private:
  // What the next job's outputs must be, from the settings and choices now.
  OutputSpec JobSpec() const;
  // Takes the controls, and tells the user why no job can start when the
  // frame is no width or leaves no room for the picture on the print size
  // in force. Every job asks this first, before any dialog or picture.
  bool FrameLeavesRoomOrSay();
  // Forgets the rows, the preview and the counts of the last job.
  void ClearResults();
  // Shows the first picture the job wrote or, when it wrote none, its
  // first row; then says what the job came to.
  void EndJob();
  // Shows the print-service prompt when the job wrote anything.
  void OfferPrintService();
  void AddRow(const ItemResult& result);
  // Runs `work` off this thread as a job of one item that cannot be cancelled.
  void RunOne(const std::string& name, const std::function<void()>& work);
  // Takes the settings from the controls and starts a one-picture job.
  void StartSingleJob();
  void ProcessSingle(const std::filesystem::path& input, const std::filesystem::path& output);
  // The single-picture and folder jobs once their input is known: each asks
  // where the results go and runs.
  void ResizeChosenFile(const std::filesystem::path& input);
  void ResizeChosenFolder(const std::filesystem::path& source);
  void ResizePictures(const std::vector<std::filesystem::path>& pictures);
  enum class Completion { Finished, Cancelled, Failed };
  Completion ProcessFolder(const FolderJob& job);
  enum class JobKind { Folder, List };
  // The job's plan, or nothing after telling the user why it cannot start.
  std::optional<JobPlan> PlanOrSay(const JobRequest& request, JobKind kind);
  // Asks where a picture's result goes: its own name with ".jpg", in the
  // folder chosen last.
  std::optional<std::filesystem::path> ChooseOutput(const Words& prompt,
                                                    const std::string& suggestedName);
  // Makes the pictures of `inputs` (a folder stands for its entries) into
  // `destination`, under the folder job's output names, with a row each in
  // their order.
  Completion ProcessEntries(const std::vector<std::filesystem::path>& inputs,
                            const std::filesystem::path& destination, JobKind kind,
                            bool recursive = false);
  void SetPreview(std::shared_ptr<const Picture> picture);
  // Sets what Re-Do repeats, telling the view when that changes.
  void Remember(std::optional<LastJob> job);
  // Starting a job of the same kind forgets the last one, even when the
  // new one's dialogs are then cancelled.
  template <class Job>
  void ForgetIfLast() {
    if (lastJob_ && std::holds_alternative<Job>(*lastJob_)) Remember(std::nullopt);
  }

  platform::Desktop desktop_;
  SessionView& view_;
  FitSettings settings_;
  std::optional<LastJob> lastJob_;
  WindowChoices choices_;
  std::vector<ResultsRow> rows_;
  std::vector<std::filesystem::path> files_;
  // Entry i is what row i's note says, for the preview of a failed row.
  std::vector<std::vector<Words>> notes_;
  std::shared_ptr<const Picture> visiblePicture_;
  int shownRow_ = -1;
  std::vector<Words> previewNote_;
  JobCounts counts_;
  // Where the save dialog opened last; empty: the desktop.
  std::filesystem::path saveFolder_;
  unsigned jobs_ = 0;
};

}  // namespace velmora
