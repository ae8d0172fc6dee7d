#pragma once

#include <QMainWindow>

#include "engine/fit_settings.h"
#include "platform/desktop.h"
#include "workflows/resize_session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace velmora {

class AnchoredArea;
class ColorSwatch;
class MainMenuBar;
class PreviewCanvas;

// The main window: the preview, the print-service link, the border colour
// controls, Re-Do and the results list. It shows the session's state and
// forwards the user's commands to it.
class Window1 final : public QMainWindow, private SessionView {
  Q_OBJECT

 public:
  Window1(platform::Desktop desktop, MainMenuBar& menuBar, QWidget* parent = nullptr);
  ~Window1() override;

  // The start-up sequence, run once the window exists.
  void Open();

  ResizeSession& session() { return session_; }
  const FitSettings& settings() const { return session_.settings(); }

  // Selecting a standard print size checks its Size menu item alone.
  void SizeX5() { SelectStandardSize(PrintSize::X5); }
  void SizeX6() { SelectStandardSize(PrintSize::X6); }
  void SizeX7() { SelectStandardSize(PrintSize::X7); }
  void SizeX10() { SelectStandardSize(PrintSize::X10); }
  void SizeX14() { SelectStandardSize(PrintSize::X14); }
  void SizeX18() { SelectStandardSize(PrintSize::X18); }
  void SizeX20() { SelectStandardSize(PrintSize::X20); }
  void SizeX30() { SelectStandardSize(PrintSize::X30); }
  void SelectStandardSize(PrintSize size);
  void UncheckAllSizes();

  // Brings the availability of the items that depend on the window's state
  // up to date.
  void EnableMenuItems();

  void DisplayAmazonDialog() override;

 private:
  void BuildControls();
  void AddMenuHandlers();
  void ReadPrefs();
  void UpdateReDoButton();
  void ChooseBorderColor();
  void ShowSelectedRowOutput();

  // SessionView
  ControlValues Controls() const override;
  void RowsCleared() override;
  void RowAdded(const ResultsRow& row) override;
  void PreviewChanged() override;

  platform::Desktop desktop_;
  MainMenuBar& menuBar_;
  ResizeSession session_;

  AnchoredArea* area_ = nullptr;
  PreviewCanvas* canvas1_ = nullptr;
  QLabel* label5_ = nullptr;
  QLineEdit* textFieldBorder_ = nullptr;
  QPushButton* setBorderColorPushButton_ = nullptr;
  ColorSwatch* borderColorCanvas_ = nullptr;
  QCheckBox* automaticBorderColorCheckBox_ = nullptr;
  QLineEdit* automaticBorderColorthresholdTextField_ = nullptr;
  QPushButton* reDoPushButton_ = nullptr;
  QTreeWidget* listbox1_ = nullptr;
  QTimer* timer1_ = nullptr;
};

}  // namespace velmora
