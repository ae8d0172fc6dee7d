// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/custom_size_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <utility>

#include "engine/number_text.h"
#include "ui/local_numbers.h"

namespace velmora {

namespace {

template <class W>
W* Place(W* widget, const char* name, int x, int y, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, width, height);
  return widget;
}

}  // namespace

CustomSizeWindow::CustomSizeWindow(SetCustomSize setCustomSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      setCustomSize_(std::move(setCustomSize)) {
  setObjectName("CustomSizeWindow");
  setWindowTitle("Custom Size");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(284, 137);
  setSizeGripEnabled(false);

  Place(new QLabel("Side 1:", this), "Label1", 20, 22, 100, 20);
  Place(new QLabel("Side 2:", this), "Label2", 20, 54, 100, 20);
  textField1_ = Place(new QLineEdit(this), "TextField1", 150, 21, 80, 22);
  textField2_ = Place(new QLineEdit(this), "TextField2", 150, 53, 80, 22);
  for (QLineEdit* field : {textField1_, textField2_})
    field->setMaxLength(std::numeric_limits<int>::max());
  auto* ok = Place(new QPushButton("OK", this), "PushButton1", 150, 97, 80, 20);
  auto* cancel = Place(new QPushButton("Cancel", this), "PushButton2", 20, 97, 80, 20);
  // Return always means OK, wherever the focus is; Escape means Cancel.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CustomSizeWindow::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(textField1_, textField2_);
  setTabOrder(textField2_, ok);
  setTabOrder(ok, cancel);
}

void CustomSizeWindow::SetInitialValues(double side1, double side2) {
  textField1_->setText(LocalNumber(FormatGeneral(side1), locale()));
  textField2_->setText(LocalNumber(FormatGeneral(side2), locale()));
  // Typing replaces the first side at once.
  textField1_->setFocus();
  textField1_->selectAll();
}

void CustomSizeWindow::Confirm() {
  const double side1 = TextToNumber(PointNumber(textField1_->text(), locale()));
  const double side2 = TextToNumber(PointNumber(textField2_->text(), locale()));
  // The dialog closes whether the sides are accepted or refused; a refusal
  // is reported before it goes.
  setCustomSize_(side1, side2);
  accept();
}

}  // namespace velmora
