// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "platform/desktop.h"

// The desktop as Qt offers it.
namespace velmora::platform {

class QtDialogs final : public Dialogs {
 public:
  // Dialogs are modal to `parent` (none: to the application).
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::filesystem::path> ChooseFileToOpen(const OpenFileRequest& request) override;
  std::vector<std::filesystem::path> ChooseFilesToOpen(const OpenFileRequest& request) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const SaveFileRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(const FolderRequest& request) override;
  std::optional<Color> ChooseColor(const ColorRequest& request) override;
  bool Ask(const Question& question) override;
  ThreeWayAnswer AskThreeWay(const ThreeWayQuestion& question) override;
  OptOutAnswer AskOrOptOut(const Question& question, const Words& optOutCaption) override;
  void ShowMessage(const Words& message, const Words& explanation) override;
  void ShowNotice(const Words& message) override;

 private:
  QPointer<QWidget> parent_;
};

class QtClipboard final : public Clipboard {
 public:
  bool HasPicture() const override;
  std::optional<Picture> GetPicture() const override;
  void SetPicture(const Picture& picture) override;
};

class QtBrowser final : public Browser {
 public:
  void Open(const std::string& address) override;
};

class QtFolders final : public Folders {
 public:
  std::filesystem::path Desktop() const override;
  std::filesystem::path PrivateTemporary() override;
  std::filesystem::path Preferences() const override;

 private:
  std::unique_ptr<QTemporaryDir> temporary_;  // removed with everything in it at exit
};

// Runs the job on a worker thread. Short jobs finish before anything is
// shown; a longer one gets a modal progress dialog with a Cancel button.
class QtJobRunner final : public JobRunner {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Run(const LongJob& job) override;

 private:
  QPointer<QWidget> parent_;
};

// The file-type filter of a file dialog: one entry that offers every type
// together ("JPEG, PNG, GIF (*.jpg *.jpeg *.png *.gif)").
QString NameFilter(const std::vector<FileType>& types);

}  // namespace velmora::platform
