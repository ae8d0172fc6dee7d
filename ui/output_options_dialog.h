// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace velmora {

// What a lab asks of the files and of the pictures sent to it.
struct OutputOptions {
  int quality = 100;           // JPEG quality, 1-100; with a limit the highest tried
  std::uint64_t maxBytes = 0;  // the largest file in bytes; 0: no limit
  int minDotsPerInch = 0;      // a picture printed at fewer dots per inch is marked
};

// The modal dialog for the JPEG quality, the largest file and the least
// print density. OK hands the values to `apply` and closes; a field that
// holds no acceptable value keeps the dialog open and the dialog says
// which and why. Cancel (or Escape) just closes. It deletes itself when
// closed.
class OutputOptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  using Apply = std::function<void(const OutputOptions&)>;
  OutputOptionsDialog(const OutputOptions& initial, Apply apply, QWidget* parent);

 private:
  void Confirm();
  // Says what is wrong with `field` and gives it the keyboard, its text
  // ready to be typed over.
  void Refuse(QLineEdit* field, const QString& problem);

  Apply apply_;
  QLineEdit* quality_ = nullptr;
  QCheckBox* limit_ = nullptr;
  QLineEdit* limitMegabytes_ = nullptr;
  QLineEdit* minDotsPerInch_ = nullptr;
  QLabel* problem_ = nullptr;
};

}  // namespace velmora
