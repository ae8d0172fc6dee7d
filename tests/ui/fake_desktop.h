// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

// Scripted stand-ins for the desktop: each dialog takes its answer from a
// queue the test fills, and every request is recorded. A dialog nobody
// scripted counts as cancelled and is noted in `unexpected`. Messages and
// notices are kept in English.
namespace velmora::testing {

// Answers are taken front first, one per dialog, so a test queues them in the order the window
// will ask.
class FakeDialogs final : public platform::Dialogs {
 public:
  // The open dialog picks one file or several; an empty answer cancels it.
  std::deque<std::vector<std::filesystem::path>> openAnswers;
  // A queued nullopt is the user cancelling and is not noted; only an empty queue adds to
  // unexpected.
  std::deque<std::optional<std::filesystem::path>> saveAnswers, folderAnswers;
  std::deque<std::optional<Color>> colorAnswers;
  // Shared by Ask and AskOrOptOut, in the order their questions come.
  std::deque<bool> askAnswers;
  // A missing entry leaves the box unticked without being noted as unexpected.
  std::deque<bool> optOutAnswers;
  std::vector<std::string> optOutCaptions;
  std::deque<platform::ThreeWayAnswer> threeWayAnswers;

  std::vector<platform::OpenFileRequest> openRequests;
  std::vector<platform::SaveFileRequest> saveRequests;
  std::vector<platform::FolderRequest> folderRequests;
  std::vector<platform::ColorRequest> colorRequests;
  std::vector<platform::Question> questions;
  std::vector<platform::ThreeWayQuestion> threeWayQuestions;
  std::vector<std::pair<std::string, std::string>> messages;
  std::vector<std::string> notices;
  std::vector<Words> noticeWords;  // the same, as the window handed them
  // What each dialog found no scripted answer for, such as "save" or "question: " with its English
  // text; empty when every asking dialog was answered.
  std::vector<std::string> unexpected;

  // No queue serves this one: each call is noted as unexpected and cancelled, and openAnswers go
  // only to ChooseFilesToOpen.
  std::optional<std::filesystem::path> ChooseFileToOpen(
      const platform::OpenFileRequest& r) override {
    openRequests.push_back(r);
    unexpected.push_back("open one file");
    return std::nullopt;
  }
  std::vector<std::filesystem::path> ChooseFilesToOpen(
      const platform::OpenFileRequest& r) override {
    openRequests.push_back(r);
    // A queued empty list cancels quietly; only an exhausted queue is unexpected.
    if (openAnswers.empty()) {
      unexpected.push_back("open");
      return {};
    }
    std::vector<std::filesystem::path> answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }
  std::optional<std::filesystem::path> ChooseFileToSave(
      const platform::SaveFileRequest& r) override {
    saveRequests.push_back(r);
    return Next(saveAnswers, "save");
  }
  std::optional<std::filesystem::path> ChooseFolder(const platform::FolderRequest& r) override {
    folderRequests.push_back(r);
    return Next(folderAnswers, "folder");
  }
  std::optional<Color> ChooseColor(const platform::ColorRequest& r) override {
    colorRequests.push_back(r);
    return Next(colorAnswers, "colour");
  }
  bool Ask(const platform::Question& q) override {
    questions.push_back(q);
    if (askAnswers.empty()) {
      unexpected.push_back("question: " + English(q.message));
      return false;
    }
    const bool yes = askAnswers.front();
    askAnswers.pop_front();
    return yes;
  }
  // The same scripted answers as Ask; the box is left unticked unless
  // optOutAnswers says otherwise.
  platform::OptOutAnswer AskOrOptOut(const platform::Question& q,
                                     const Words& optOutCaption) override {
    // The caption is recorded even when no tick was queued, and the tick is taken before Ask takes
    // the question's answer, each queue giving at most one entry per call.
    optOutCaptions.push_back(English(optOutCaption));
    const bool optOut = !optOutAnswers.empty() && optOutAnswers.front();
    if (!optOutAnswers.empty()) optOutAnswers.pop_front();
    // Going through Ask records the question and notes it as unexpected when askAnswers is empty,
    // as a plain question would.
    return {Ask(q), optOut};
  }
  platform::ThreeWayAnswer AskThreeWay(const platform::ThreeWayQuestion& q) override {
    threeWayQuestions.push_back(q);
    if (threeWayAnswers.empty()) {
      unexpected.push_back("three-way question: " + English(q.message));
      return platform::ThreeWayAnswer::cancel;
    }
    const platform::ThreeWayAnswer answer = threeWayAnswers.front();
    threeWayAnswers.pop_front();
    return answer;
  }
  void ShowMessage(const Words& message, const Words& explanation) override {
    messages.emplace_back(English(message), English(explanation));
  }
  void ShowNotice(const Words& message) override {
    notices.push_back(English(message));
    noticeWords.push_back(message);
  }

 private:
  template <class T>
  std::optional<T> Next(std::deque<std::optional<T>>& answers, const char* what) {
    if (answers.empty()) {
      unexpected.push_back(what);
      return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Holds at most one picture; SetPicture replaces it and GetPicture returns a copy, leaving it in
// place.
class FakeClipboard final : public platform::Clipboard {
 public:
  std::optional<Picture> picture;
  bool HasPicture() const override { return picture.has_value(); }
  std::optional<Picture> GetPicture() const override { return picture; }
  void SetPicture(const Picture& p) override { picture = p; }
};

// Opens nothing; a test compares opened with the addresses it expects.
class FakeBrowser final : public platform::Browser {
 public:
  std::vector<std::string> opened;
  void Open(const std::string& address) override { opened.push_back(address); }
};

// Returns whatever paths the test set, empty until then; it creates no folder.
class FakeFolders final : public platform::Folders {
 public:
  std::filesystem::path desktop, temporary, preferences;
  std::filesystem::path Desktop() const override { return desktop; }
  std::filesystem::path PrivateTemporary() override { return temporary; }
  std::filesystem::path Preferences() const override { return preferences; }
};

// Runs the job on the calling thread's behalf and can press Cancel once a
// number of items have been reported.
class FakeJobRunner final : public platform::JobRunner {
 public:
  // Once a report's done count reaches this, the cancel flag is set: with 3, reports of 1 and 2
  // leave it clear and the report of 3 sets it.
  std::optional<std::size_t> cancelAfter;
  // Runs as each report arrives, while the job goes on.
  std::function<void(std::size_t done)> onReport;
  // Each Run adds its job's total, so the size tells how many jobs ran.
  std::vector<std::size_t> totals;
  std::vector<std::string> reportedNames;

  // Runs the job to the end on the calling thread before returning; collect runs even after a
  // cancel, once work has returned.
  void Run(const platform::LongJob& job) override {
    totals.push_back(job.total);
    // A fresh report per run, so a cancel in one job never carries into the next.
    Progress progress(*this);
    job.work(progress);
    job.collect();
  }

 private:
  class Progress final : public platform::ProgressReport {
   public:
    explicit Progress(FakeJobRunner& runner) : runner_(runner) {}
    void Report(std::size_t done, const std::string& name) override {
      runner_.reportedNames.push_back(name);
      // onReport sees each report before the cancel check, so it also runs for the report that
      // cancels.
      if (runner_.onReport) runner_.onReport(done);
      if (runner_.cancelAfter && done >= *runner_.cancelAfter) cancel_ = true;
    }
    // The job must poll this flag; setting it stops nothing by itself.
    const std::atomic<bool>& CancelFlag() const override { return cancel_; }

   private:
    FakeJobRunner& runner_;
    std::atomic<bool> cancel_{false};
  };
};

}  // namespace velmora::testing
