// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture.h"
#include "workflows/words.h"

// What the program asks of the desktop: dialogs, the clipboard, the web
// browser, well-known folders and long-running work. The window and the
// workflows receive these interfaces; tests hand in scripted fakes.
namespace velmora::platform {

// A kind of file a dialog offers.
struct FileType {
  std::string name;                     // "image/jpeg"
  std::vector<std::string> extensions;  // without dots: {"jpg", "jpeg"}
};

// The texts a dialog shows are sentence patterns with their values (see
// workflows/words.h), which the desktop puts in the user's language.
struct OpenFileRequest {
  Words title;
  Words prompt;
  std::vector<FileType> filter;         // offered together, in this order
  std::filesystem::path initialFolder;  // empty: the platform's default
};

struct SaveFileRequest {
  Words title;
  Words prompt;  // may be empty
  std::filesystem::path initialFolder;
  std::string suggestedName;
  std::vector<FileType> filter;
};

struct FolderRequest {
  Words title;
  Words prompt;
  Words actionCaption;
};

struct ColorRequest {
  Words prompt;
  Color initial = 0;
};

// A yes-or-cancel question with a longer explanation below the message.
struct Question {
  Words message;
  Words explanation;
  Words actionCaption;  // the default button; the other is the platform's Cancel
};

// A question with three answers: the action button (the default), the
// cancel button (also Escape) and an alternate action.
struct ThreeWayQuestion {
  Words message;
  Words actionCaption;
  Words cancelCaption;
  Words alternateCaption;
};

enum class ThreeWayAnswer { action, cancel, alternate };

// The answer to a question that offers a box to tick against being asked
// again.
struct OptOutAnswer {
  bool yes = false;
  bool optOut = false;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Each returns nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(const OpenFileRequest& request) = 0;
  // One file or several, in the order the dialog gives them; none when the
  // user cancels.
  virtual std::vector<std::filesystem::path> ChooseFilesToOpen(const OpenFileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToSave(const SaveFileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseFolder(const FolderRequest& request) = 0;
  virtual std::optional<Color> ChooseColor(const ColorRequest& request) = 0;
  // True when the action button was pressed.
  virtual bool Ask(const Question& question) = 0;
  virtual ThreeWayAnswer AskThreeWay(const ThreeWayQuestion& question) = 0;
  // Ask, with a check box captioned `optOutCaption` under the question.
  virtual OptOutAnswer AskOrOptOut(const Question& question, const Words& optOutCaption) = 0;
  // A modal warning with an OK button.
  virtual void ShowMessage(const Words& message, const Words& explanation = {}) = 0;
  // A modal piece of information with an OK button.
  virtual void ShowNotice(const Words& message) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool HasPicture() const = 0;
  virtual std::optional<Picture> GetPicture() const = 0;
  virtual void SetPicture(const Picture& picture) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void Open(const std::string& address) = 0;
};

struct HttpRequest {
  std::string url;  // plain http
  // Reading stops after this much of the body.
  std::size_t maxBodyBytes = 4096;
  // A request not finished by then is given up.
  std::chrono::milliseconds timeout{10000};
};

class Http {
 public:
  virtual ~Http() = default;
  // Sends a GET and returns at once. `onPage` runs later on this thread with
  // the answer's status code and body (its first maxBodyBytes), whatever the
  // status. It never runs when no whole answer comes: no connection, a
  // dropped one, a malformed answer, the time running out, or this object
  // going away first.
  virtual void Get(const HttpRequest& request,
                   std::function<void(int status, std::string body)> onPage) = 0;
};

class Folders {
 public:
  virtual ~Folders() = default;
  virtual std::filesystem::path Desktop() const = 0;
  // A folder of this run's own, readable and writable by the user alone.
  virtual std::filesystem::path PrivateTemporary() = 0;
  // The user's folder for the settings of programs; empty when unknown.
  virtual std::filesystem::path Preferences() const = 0;
};

// What a long job tells the person waiting for it. Report and the cancel
// flag may be used from any thread.
class ProgressReport {
 public:
  virtual ~ProgressReport() = default;
  // `done` of the job's items are finished; `name` is the one finished last.
  virtual void Report(std::size_t done, const std::string& name) = 0;
  virtual const std::atomic<bool>& CancelFlag() const = 0;
};

struct LongJob {
  std::size_t total = 0;
  // Whether the user may stop the job between its items.
  bool cancellable = true;
  // Runs on a worker thread.
  std::function<void(ProgressReport&)> work;
  // Runs on the calling thread after reports have arrived, and once more
  // after `work` has returned.
  std::function<void()> collect;
};

class JobRunner {
 public:
  virtual ~JobRunner() = default;
  // Runs the job and returns when it is over. The caller's thread keeps
  // serving its events meanwhile; the user sees the progress and may cancel.
  virtual void Run(const LongJob& job) = 0;
};

struct Desktop {
  Dialogs& dialogs;
  Clipboard& clipboard;
  Browser& browser;
  Folders& folders;
  JobRunner& jobs;
};

}  // namespace velmora::platform
