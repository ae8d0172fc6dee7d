// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;

namespace velmora {

// The modal dialog that asks for a print size's two sides in inches. It
// judges nothing itself: OK hands both numbers to `setCustomSize` and
// closes, Cancel (or Escape, or the window manager's close) just closes. It deletes itself when
// closed.
class CustomSizeWindow final : public QDialog {
  Q_OBJECT

 public:
  using SetCustomSize = std::function<void(double side1, double side2)>;
  CustomSizeWindow(SetCustomSize setCustomSize, QWidget* parent);

  void SetInitialValues(double side1, double side2);

 private:
  void Confirm();

  SetCustomSize setCustomSize_;
  QLineEdit* textField1_ = nullptr;
  QLineEdit* textField2_ = nullptr;
};

}  // namespace velmora
