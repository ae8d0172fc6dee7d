// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "engine/fit_settings.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace velmora {

// The modal dialog that asks for a print size's two sides in the unit its
// list shows (inches, centimetres or millimetres). OK hands both sides, in
// inches, and the unit to `setCustomSize` and closes, unless a side is not
// a number larger than zero: the dialog then stays open and says which
// and why. Cancel (or Escape, or the window manager's close) just closes.
// It deletes itself when closed.
class CustomSizeWindow final : public QDialog {
  Q_OBJECT

 public:
  using SetCustomSize = std::function<void(double side1, double side2, LengthUnit unit)>;
  CustomSizeWindow(SetCustomSize setCustomSize, QWidget* parent);

  // Offers the sides (in inches) in `unit`.
  void SetInitialValues(double side1, double side2, LengthUnit unit);

 private:
  void Confirm();
  // Another unit is chosen: the sides typed so far keep their length.
  void ChangeUnit();
  void ShowUnit();
  // Side number `side` as typed in `field`, in inches, or nothing after
  // saying what is wrong.
  std::optional<double> ReadSide(QLineEdit* field, int side);
  void Refuse(QLineEdit* field, const QString& message);
  QString Number(double value) const;

  SetCustomSize setCustomSize_;
  LengthUnit unit_ = LengthUnit::Inch;
  QComboBox* unitComboBox_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* textField1_ = nullptr;
  QLineEdit* textField2_ = nullptr;
  QLabel* message_ = nullptr;
};

}  // namespace velmora
