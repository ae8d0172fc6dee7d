// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/localized.h"
#include "platform/qt_picture.h"

namespace velmora::platform {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const Words& words) { return Localized(words); }

fs::path PathOf(const QString& file) { return fs::path(file.toStdU16String()); }

QString QPath(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }

// How long a job may run before its progress is shown. Until then the
// window still repaints, but clicks and keys wait for the job to end.
constexpr int kQuietMilliseconds = 400;

// "3 of 20" and the latest picture's name; a job of one item names it alone.
QString ProgressText(std::size_t done, int total, const QString& name) {
  if (total == 1) return name;
  const QString count = QCoreApplication::translate("Progress", "%1 of %2").arg(done).arg(total);
  return name.isEmpty() ? count : count + "\n" + name;
}

}  // namespace

QString NameFilter(const std::vector<FileType>& types) {
  QStringList names, patterns;
  for (const FileType& type : types) {
    // "image/jpeg" reads as "JPEG".
    const std::string& mime = type.name;
    names << Q(mime.substr(mime.find('/') + 1)).toUpper();
    for (const std::string& extension : type.extensions) patterns << "*." + Q(extension);
  }
  return names.join(", ") + " (" + patterns.join(' ') + ")";
}

namespace {

// Shows the dialog and returns its choice, or nothing when it is cancelled.
std::optional<fs::path> Choice(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PathOf(dialog.selectedFiles().first());
}

// What every message box of the program shares. Messages may carry text
// from outside (a file name, a server's answer); they are never read as
// markup.
void SetUpBox(QMessageBox& box, QMessageBox::Icon icon, const Words& message,
              const Words& explanation = {}) {
  box.setIcon(icon);
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setTextFormat(Qt::PlainText);
  box.setText(Q(message));
  box.setInformativeText(Q(explanation));
  // The symbol says what kind of message this is; a screen reader, which
  // cannot see it, says its name.
  const QString kind = icon == QMessageBox::Warning    ? QObject::tr("Warning")
                       : icon == QMessageBox::Critical ? QObject::tr("Error")
                       : icon == QMessageBox::Question ? QObject::tr("Question")
                                                       : QObject::tr("Information");
  for (QLabel* label : box.findChildren<QLabel*>())
    if (label->text().isEmpty() && !label->pixmap().isNull()) label->setAccessibleName(kind);
}

}  // namespace

std::optional<fs::path> QtDialogs::ChooseFileToOpen(const OpenFileRequest& request) {
  QFileDialog dialog(parent_, Q(request.title));
  dialog.setObjectName("OpenDialog");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(NameFilter(request.filter));
  if (!request.initialFolder.empty()) dialog.setDirectory(QPath(request.initialFolder));
  return Choice(dialog);
}

std::vector<fs::path> QtDialogs::ChooseFilesToOpen(const OpenFileRequest& request) {
  QFileDialog dialog(parent_, Q(request.title));
  dialog.setObjectName("OpenDialog");
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilter(NameFilter(request.filter));
  if (!request.initialFolder.empty()) dialog.setDirectory(QPath(request.initialFolder));
  std::vector<fs::path> chosen;
  if (dialog.exec() != QDialog::Accepted) return chosen;
  for (const QString& file : dialog.selectedFiles()) chosen.push_back(PathOf(file));
  return chosen;
}

std::optional<fs::path> QtDialogs::ChooseFileToSave(const SaveFileRequest& request) {
  QFileDialog dialog(parent_, Q(request.title));
  dialog.setObjectName("SaveAsDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(NameFilter(request.filter));
  // A name typed without an ending gets the first ending of the filter.
  if (!request.filter.empty() && !request.filter.front().extensions.empty())
    dialog.setDefaultSuffix(Q(request.filter.front().extensions.front()));
  if (!request.initialFolder.empty()) dialog.setDirectory(QPath(request.initialFolder));
  dialog.selectFile(Q(request.suggestedName));
  return Choice(dialog);
}

std::optional<fs::path> QtDialogs::ChooseFolder(const FolderRequest& request) {
  QFileDialog dialog(parent_, Q(request.title));
  dialog.setObjectName("SelectFolderDialog");
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setLabelText(QFileDialog::Accept, Q(request.actionCaption));
  return Choice(dialog);
}

std::optional<Color> QtDialogs::ChooseColor(const ColorRequest& request) {
  const QColor initial(static_cast<int>(Red(request.initial)),
                       static_cast<int>(Green(request.initial)),
                       static_cast<int>(Blue(request.initial)));
  const QColor chosen = QColorDialog::getColor(initial, parent_, Q(request.prompt));
  if (!chosen.isValid()) return std::nullopt;
  const QColor rgb = chosen.toRgb();
  return MakeColor(static_cast<unsigned>(rgb.red()), static_cast<unsigned>(rgb.green()),
                   static_cast<unsigned>(rgb.blue()));
}

bool QtDialogs::Ask(const Question& question) {
  QMessageBox box(parent_);
  SetUpBox(box, QMessageBox::Information, question.message, question.explanation);
  QPushButton* yes = box.addButton(Q(question.actionCaption), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes;
}

OptOutAnswer QtDialogs::AskOrOptOut(const Question& question, const Words& optOutCaption) {
  QMessageBox box(parent_);
  SetUpBox(box, QMessageBox::Information, question.message, question.explanation);
  QPushButton* yes = box.addButton(Q(question.actionCaption), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(yes);
  // The box owns the check box once it is set.
  auto* optOut = new QCheckBox(Q(optOutCaption));
  box.setCheckBox(optOut);
  box.exec();
  return {box.clickedButton() == yes, optOut->isChecked()};
}

ThreeWayAnswer QtDialogs::AskThreeWay(const ThreeWayQuestion& question) {
  QMessageBox box(parent_);
  SetUpBox(box, QMessageBox::Information, question.message);
  QPushButton* action = box.addButton(Q(question.actionCaption), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(Q(question.cancelCaption), QMessageBox::RejectRole);
  QPushButton* alternate = box.addButton(Q(question.alternateCaption), QMessageBox::ActionRole);
  box.setDefaultButton(action);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == action) return ThreeWayAnswer::action;
  if (box.clickedButton() == alternate) return ThreeWayAnswer::alternate;
  return ThreeWayAnswer::cancel;
}

void QtDialogs::ShowMessage(const Words& message, const Words& explanation) {
  QMessageBox box(parent_);
  SetUpBox(box, QMessageBox::Warning, message, explanation);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

void QtDialogs::ShowNotice(const Words& message) {
  QMessageBox box(parent_);
  SetUpBox(box, QMessageBox::Information, message);
  // A notice speaks for the program, so it shows the program's icon.
  if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
    box.setIconPixmap(icon.pixmap(64));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool QtClipboard::HasPicture() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasImage();
}

std::optional<Picture> QtClipboard::GetPicture() const {
  if (!HasPicture()) return std::nullopt;
  const QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) return std::nullopt;
  return FromQImage(image);
}

void QtClipboard::SetPicture(const Picture& picture) {
  // The clipboard may outlive the picture, so it gets a copy of the pixels,
  // made straight from a view of them.
  const QImage view(picture.pixels.data(), static_cast<int>(picture.width),
                    static_cast<int>(picture.height), static_cast<qsizetype>(picture.RowBytes()),
                    QImage::Format_RGB888);
  QGuiApplication::clipboard()->setImage(view.copy());
}

void QtBrowser::Open(const std::string& address) {
  QDesktopServices::openUrl(QUrl(Q(address), QUrl::StrictMode));
}

fs::path QtFolders::Desktop() const {
  return PathOf(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

fs::path QtFolders::PrivateTemporary() {
  // QTemporaryDir makes a folder with a unique name that only its owner
  // may enter.
  if (!temporary_ || !temporary_->isValid())
    temporary_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/velmora-XXXXXX");
  return PathOf(temporary_->path());
}

fs::path QtFolders::Preferences() const {
  // $XDG_CONFIG_HOME, or ~/.config when it is not set.
  return PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

namespace {

class Progress final : public ProgressReport {
 public:
  explicit Progress(std::function<void()> wake) : wake_(std::move(wake)) {}

  void Report(std::size_t done, const std::string& name) override {
    {
      std::lock_guard lock(mutex_);
      done_ = done;
      name_ = name;
    }
    // One wake-up at a time is enough: it reads the latest state.
    if (!wakePending_.exchange(true)) wake_();
  }
  const std::atomic<bool>& CancelFlag() const override { return cancel_; }

  void Cancel() { cancel_ = true; }
  std::pair<std::size_t, QString> Latest() {
    wakePending_ = false;
    std::lock_guard lock(mutex_);
    return {done_, QString::fromStdString(name_)};
  }

 private:
  std::function<void()> wake_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> wakePending_{false};
  std::mutex mutex_;
  std::size_t done_ = 0;
  std::string name_;
};

}  // namespace

void QtJobRunner::Run(const LongJob& job) {
  // Queued calls to `context` are dropped once it is gone, so nothing from
  // the worker reaches this function's locals after it has returned.
  QObject context;
  QEventLoop loop;
  QProgressDialog* dialog = nullptr;
  const int total = static_cast<int>(std::min<std::size_t>(job.total, INT32_MAX));

  std::unique_ptr<Progress> progress;
  progress = std::make_unique<Progress>([&] {
    QMetaObject::invokeMethod(
        &context,
        [&] {
          const auto [done, name] = progress->Latest();
          if (job.collect) job.collect();
          if (dialog != nullptr && !progress->CancelFlag().load()) {
            dialog->setValue(static_cast<int>(done));
            dialog->setLabelText(ProgressText(done, total, name));
          }
        },
        Qt::QueuedConnection);
  });

  std::atomic<bool> finished{false};
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      job.work(*progress);
    } catch (...) {
      failure = std::current_exception();
    }
    finished = true;
    QMetaObject::invokeMethod(
        &context, [&] { loop.quit(); }, Qt::QueuedConnection);
  });

  QTimer::singleShot(kQuietMilliseconds, &context, [&] { loop.quit(); });
  if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!finished) {
    QProgressDialog box(parent_);
    box.setObjectName("ProgressDialog");
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setWindowModality(Qt::ApplicationModal);
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(0);
    // One item has no steps to count: the bar only shows that work goes on.
    box.setRange(0, total == 1 ? 0 : total);
    box.setMinimumWidth(360);
    {
      const auto [done, name] = progress->Latest();
      box.setLabelText(ProgressText(done, total, name));
    }
    // The dialog stays up after Cancel until the pictures already under way
    // are written, so that nothing else starts meanwhile.
    QObject::disconnect(&box, &QProgressDialog::canceled, &box, &QProgressDialog::cancel);
    auto cancel = [&] {
      if (job.cancellable) {
        progress->Cancel();
        box.setLabelText(
            QCoreApplication::translate("Progress", "Finishing the pictures already started…"));
        if (auto* button = box.findChild<QPushButton*>()) button->setEnabled(false);
      }
      if (!finished && !box.isVisible()) QTimer::singleShot(0, &box, [&] { box.show(); });
    };
    if (!job.cancellable) box.setCancelButton(nullptr);
    QObject::connect(&box, &QProgressDialog::canceled, &context, cancel);
    QObject::connect(&box, &QDialog::rejected, &context, cancel);
    dialog = &box;
    box.show();
    while (!finished) loop.exec();
    dialog = nullptr;
  }
  worker.join();
  if (job.collect) job.collect();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velmora::platform
