// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "engine/fit_settings.h"
#include "platform/desktop.h"
#include "workflows/resize_session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace velmora {

class AnchoredArea;
class Application;
class ColorSwatch;
class CustomSizeWindow;
class HelpWindow;
class MainMenuBar;
class OutputOptionsDialog;
class PreviewCanvas;

// The main window: the preview, the print-service link, the border colour
// controls, Re-Do and the results list. It shows the session's state and
// forwards the user's commands to it.
class Window1 final : public QMainWindow, private SessionView {
  Q_OBJECT

 public:
  Window1(platform::Desktop desktop, MainMenuBar& menuBar, Application& application,
          QWidget* parent = nullptr);
  ~Window1() override;

  // The start-up sequence, run once the window exists.
  void Open();

  ResizeSession& session() { return session_; }
  const FitSettings& settings() const { return session_.settings(); }

  // Selecting a standard print size checks its Size menu item alone.
  void SelectStandardSize(PrintSize size);
  // Accepts a custom print size (sides in inches, shown in `unit`) and
  // checks the custom item under its new caption, or tells the user why the
  // sides are refused.
  void SetCustomSize(double side1, double side2, LengthUnit unit);

  // The open custom size dialog, quality and file size dialog and help
  // window, if any.
  CustomSizeWindow* customSizeWindow() const;
  OutputOptionsDialog* outputOptionsDialog() const;
  HelpWindow* helpWindow() const;

  // Brings the availability of the items that depend on the window's state
  // up to date.
  void EnableMenuItems();

  bool DisplayAmazonDialog() override;

  // Starts the job for files and folders named by the command line or a
  // drop: see ResizeSession::OpenPaths.
  void OpenPaths(const QStringList& paths);

 protected:
  // Closing the window, which quitting does too, stores the settings.
  void closeEvent(QCloseEvent* event) override;
  // Files and folders dropped on the window are opened as OpenPaths does.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  // Widens the list's columns whose headings need more room.
  void FitColumns();
  // Widens a column the user narrowed below what its heading needs.
  void KeepHeadingWhole(int column, int width);
  // Shrinks the first window to the screen's free area when it is larger.
  void FitToScreen();
  void AddMenuHandlers();
  void ReadPrefs();
  void WritePrefs();
  void ShowPrefs();
  // Checks the photo-information and colour items as the session's choices say.
  void ShowPhotoInfoChoices();
  void ShowIncludeSubfolders();
  // Shows the print size in force: its Size menu item alone checked (the
  // custom one under its caption), and the print-size label.
  void ShowPrintSize();
  void OpenCustomSizeWindow();
  void OpenOutputOptions();
  // Shows the frame's width in the unit the user measures lengths in.
  void ShowFrame();
  void ShowHelp();
  void ShowAbout();
  void ChooseBorderColor();
  void ShowSelectedRowOutput();
  // The row the user moved to, by a click or the arrow keys.
  void ShowCurrentRowOutput();

  // SessionView
  ControlValues Controls() const override;
  void RowsCleared() override;
  void RowAdded(const ResultsRow& row, const RowNote& note) override;
  void PreviewChanged() override;
  void JobEnded(const Words& summary) override;
  void LastJobChanged() override;
  std::string ShownNumber(double value) const override;

  platform::Desktop desktop_;
  MainMenuBar& menuBar_;
  Application& application_;
  ResizeSession session_;
  QPointer<CustomSizeWindow> customSizeWindow_;
  QPointer<OutputOptionsDialog> outputOptionsDialog_;
  QPointer<HelpWindow> helpWindow_;

  AnchoredArea* area_ = nullptr;
  PreviewCanvas* canvas1_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* printSizeLabel_ = nullptr;
  QLineEdit* textFieldBorder_ = nullptr;
  QLabel* frameUnitLabel_ = nullptr;
  QPushButton* setBorderColorPushButton_ = nullptr;
  ColorSwatch* borderColorCanvas_ = nullptr;
  QCheckBox* automaticBorderColorCheckBox_ = nullptr;
  QLineEdit* automaticBorderColorthresholdTextField_ = nullptr;
  QPushButton* reDoPushButton_ = nullptr;
  QTreeWidget* listbox1_ = nullptr;
  // What the last job came to, in the status bar.
  QLabel* jobSummary_ = nullptr;
};

}  // namespace velmora
