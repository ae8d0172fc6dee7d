// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output_options_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/number_text.h"
#include "prefs/prefs_settings.h"
#include "ui/local_numbers.h"

namespace velmora {

namespace {

// File sizes count in powers of 1000, as velmora-fit's --max-size does and
// as labs state them: 20 MB is 20,000,000 bytes.
constexpr double kBytesPerMegabyte = 1e6;
// Far beyond any JPEG, as on the command line.
constexpr double kMostMegabytes = 1e9;

// Sets the widget's Qt object name and hands the widget back, so it can be made, named and passed
// on in one expression.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The field's text as a whole number from `least` to `most`, in the
// user's decimals or with a point; nothing when it is anything else.
std::optional<int> WholeNumber(const QLineEdit* field, int least, int most) {
  // The range is checked while the value is still a double, so the cast below only ever sees a
  // whole number within [least, most]. For example, "2.0" gives 2, "2.5" is refused because floor
  // gives 2, and "0" is refused when least is 1.
  const std::optional<double> value = ReadNumber(PointNumber(field->text(), field->locale()));
  if (!value || *value != std::floor(*value) || *value < least || *value > most)
    return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

OutputOptionsDialog::OutputOptionsDialog(const OutputOptions& initial, Apply apply, QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
  setObjectName("OutputOptionsDialog");
  setWindowTitle(QCoreApplication::translate("OutputOptionsDialog", "Quality and File Size"));
  // The dialog frees itself when it closes, so the caller must not delete it.
  setAttribute(Qt::WA_DeleteOnClose);
  // Blocks input to every other window of the program while the dialog is open.
  setWindowModality(Qt::ApplicationModal);

  quality_ = Named(new QLineEdit, "QualityField");
  limit_ =
      Named(new QCheckBox(QCoreApplication::translate("OutputOptionsDialog", "Limit each file to")),
            "LimitCheckBox");
  limitMegabytes_ = Named(new QLineEdit, "LimitField");
  minDotsPerInch_ = Named(new QLineEdit, "MinDpiField");
  auto* qualityLabel =
      Named(new QLabel(QCoreApplication::translate("OutputOptionsDialog", "JPEG quality:")),
            "QualityLabel");
  auto* minDpiLabel = Named(
      new QLabel(QCoreApplication::translate("OutputOptionsDialog", "Warn below:")), "MinDpiLabel");
  qualityLabel->setBuddy(quality_);
  minDpiLabel->setBuddy(minDotsPerInch_);
  quality_->setAccessibleName(
      QCoreApplication::translate("OutputOptionsDialog", "JPEG quality, 1 to 100"));
  limitMegabytes_->setAccessibleName(
      QCoreApplication::translate("OutputOptionsDialog", "Largest file in megabytes"));
  minDotsPerInch_->setAccessibleName(
      QCoreApplication::translate("OutputOptionsDialog", "Least print density in dots per inch"));
  for (QLineEdit* field : {quality_, limitMegabytes_, minDotsPerInch_}) field->setMaximumWidth(80);

  auto* grid = new QGridLayout;
  grid->addWidget(qualityLabel, 0, 0);
  grid->addWidget(quality_, 0, 1);
  grid->addWidget(Named(new QLabel(QCoreApplication::translate(
                            "OutputOptionsDialog", "1 to 100; with a limit, the highest tried")),
                        "QualityNote"),
                  0, 2);
  grid->addWidget(limit_, 1, 0);
  grid->addWidget(limitMegabytes_, 1, 1);
  grid->addWidget(
      Named(new QLabel(QCoreApplication::translate("OutputOptionsDialog", "MB")), "LimitUnit"), 1,
      2);
  grid->addWidget(minDpiLabel, 2, 0);
  grid->addWidget(minDotsPerInch_, 2, 1);
  grid->addWidget(
      Named(new QLabel(QCoreApplication::translate("OutputOptionsDialog", "dpi at the print size")),
            "MinDpiUnit"),
      2, 2);
  // Only the notes and units column takes extra width, so the fields keep their narrow width.
  grid->setColumnStretch(2, 1);

  // Said in the dialog itself, where the field is, rather than in a box
  // of its own over it.
  problem_ = Named(new QLabel, "ProblemLabel");
  problem_->setWordWrap(true);
  QPalette warning = problem_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
  problem_->setPalette(warning);
  // Hidden until Refuse shows it. Because of the fixed-size constraint below, showing the label
  // grows the dialog and hiding it shrinks the dialog again.
  problem_->hide();
  // Once the user mends a field, the old complaint no longer applies.
  for (QLineEdit* field : {quality_, limitMegabytes_, minDotsPerInch_})
    connect(field, &QLineEdit::textEdited, problem_, &QWidget::hide);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OkButton");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
  // OK goes through Confirm rather than straight to accept, so the dialog closes only once every
  // field has passed.
  connect(buttons, &QDialogButtonBox::accepted, this, &OutputOptionsDialog::Confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addWidget(problem_);
  column->addStretch();
  column->addWidget(buttons);
  // The size always follows the layout's size hint, so the user cannot resize the dialog.
  column->setSizeConstraint(QLayout::SetFixedSize);

  quality_->setText(QString::number(initial.quality));
  // A maxBytes of 0 means no limit, so the box starts unchecked and the field empty. For example,
  // 2,500,000 bytes is shown as 2.5 megabytes, written with the user's decimal separator.
  limit_->setChecked(initial.maxBytes > 0);
  if (initial.maxBytes > 0)
    limitMegabytes_->setText(LocalNumber(
        FormatGeneral(static_cast<double>(initial.maxBytes) / kBytesPerMegabyte), locale()));
  // A disabled field keeps its text, so the number comes back if the box is checked again.
  limitMegabytes_->setEnabled(limit_->isChecked());
  connect(limit_, &QCheckBox::toggled, this, [this](bool on) {
    limitMegabytes_->setEnabled(on);
    if (on) limitMegabytes_->setFocus();
  });
  minDotsPerInch_->setText(QString::number(initial.minDotsPerInch));
  // Starts on the quality field with its text selected, so typing replaces it.
  quality_->setFocus();
  quality_->selectAll();
}

void OutputOptionsDialog::Refuse(QLineEdit* field, const QString& problem) {
  problem_->setText(problem);
  problem_->show();
  field->setFocus();
  field->selectAll();
}

// The fields are checked in order: quality, limit, then density. The first bad one is refused and
// the later ones go unchecked. Nothing reaches apply_ unless all of them pass.
void OutputOptionsDialog::Confirm() {
  OutputOptions chosen;
  const std::optional<int> quality = WholeNumber(quality_, 1, 100);
  if (!quality)
    return Refuse(quality_, QCoreApplication::translate(
                                "OutputOptionsDialog",
                                "The JPEG quality must be a whole number from 1 to 100."));
  chosen.quality = *quality;
  // With the box unchecked, the field's text is ignored and maxBytes stays 0 (no limit).
  if (limit_->isChecked()) {
    const std::optional<double> megabytes =
        ReadNumber(PointNumber(limitMegabytes_->text(), locale()));
    // Rounded to the nearest byte: a limit typed in decimals of a megabyte
    // means whole bytes.
    const double bytes = megabytes ? std::round(*megabytes * kBytesPerMegabyte) : 0;
    // The negated test also refuses a value that compares false, such as NaN. Anything under half
    // a byte rounds to 0 and is refused: 0.0000004 MB rounds to 0 bytes, while 0.0000006 MB rounds
    // to 1.
    if (!megabytes || !(bytes >= 1) || *megabytes > kMostMegabytes)
      return Refuse(limitMegabytes_,
                    QCoreApplication::translate(
                        "OutputOptionsDialog",
                        "The size limit must be a number of megabytes larger than 0, such as %1.")
                        .arg(LocalNumber("2.5", locale())));
    // Here bytes lies between 1 and 1e15, within std::uint64_t's range.
    chosen.maxBytes = static_cast<std::uint64_t>(bytes);
  }
  const std::optional<int> minDpi = WholeNumber(minDotsPerInch_, 1, kMostMinDotsPerInch);
  if (!minDpi)
    return Refuse(minDotsPerInch_,
                  QCoreApplication::translate(
                      "OutputOptionsDialog",
                      "The least print density must be a whole number of dots per inch from "
                      "1 to %1.")
                      .arg(kMostMinDotsPerInch));
  chosen.minDotsPerInch = *minDpi;
  // The values are handed over before the dialog closes.
  apply_(chosen);
  accept();
}

}  // namespace velmora
