// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/custom_size_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/number_text.h"
#include "ui/local_numbers.h"

namespace velmora {

namespace {

// Sets the object name and hands the same widget back, so a widget can be created and named in one
// expression.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The order of this array is the order of the list's items, with inches first.
constexpr LengthUnit kUnits[] = {LengthUnit::Inch, LengthUnit::Centimetre, LengthUnit::Millimetre};

QString UnitName(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Centimetre:
      return QCoreApplication::translate("CustomSizeWindow", "centimetres");
    case LengthUnit::Millimetre:
      return QCoreApplication::translate("CustomSizeWindow", "millimetres");
    // Inch breaks out to the final return, which also answers for any value not listed.
    case LengthUnit::Inch: break;
  }
  return QCoreApplication::translate("CustomSizeWindow", "inches");
}

QString Symbol(LengthUnit unit) { return QString::fromLatin1(UnitSymbol(unit)); }

// What was typed, shortened to fit a message.
QString Quoted(const QString& typed) {
  constexpr int kShown = 24;
  // Text longer than 24 characters keeps its first 24 and gains "...": a 30-character entry shows
  // as 27 characters.
  return typed.size() > kShown ? typed.left(kShown) + "..." : typed;
}

}  // namespace

CustomSizeWindow::CustomSizeWindow(SetCustomSize setCustomSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      setCustomSize_(std::move(setCustomSize)) {
  setObjectName("CustomSizeWindow");
  setWindowTitle(QCoreApplication::translate("CustomSizeWindow", "Custom Size"));
  // The dialog deletes itself once closed, so a caller must not use the pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(false);

  unitComboBox_ = Named(new QComboBox, "UnitComboBox");
  // Each item carries its unit's int value as data. SetInitialValues and ChangeUnit find units by
  // this data, not by the item's index.
  for (LengthUnit unit : kUnits)
    unitComboBox_->addItem(QCoreApplication::translate("CustomSizeWindow", "%1 (%2)")
                               .arg(UnitName(unit), Symbol(unit)),
                           int(unit));
  auto* unitLabel =
      Named(new QLabel(QCoreApplication::translate("CustomSizeWindow", "Unit:")), "LabelUnit");
  unitLabel->setBuddy(unitComboBox_);
  // A list is read by the choice it shows; its name says what it chooses.
  unitComboBox_->setAccessibleName(QCoreApplication::translate("CustomSizeWindow", "Unit"));
  label1_ = Named(new QLabel, "Label1");
  label2_ = Named(new QLabel, "Label2");
  textField1_ = Named(new QLineEdit, "TextField1");
  textField2_ = Named(new QLineEdit, "TextField2");
  label1_->setBuddy(textField1_);
  label2_->setBuddy(textField2_);
  // This lifts QLineEdit's default length limit, so pasted text is never cut off silently and
  // reaches ReadSide whole.
  for (QLineEdit* field : {textField1_, textField2_})
    field->setMaxLength(std::numeric_limits<int>::max());
  message_ = Named(new QLabel, "MessageLabel");
  // Plain text, so a typed side quoted in a message is never read as markup.
  message_->setTextFormat(Qt::PlainText);
  QPalette warning = message_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
  message_->setPalette(warning);
  // The label stays hidden until Refuse shows it. Under SetFixedSize the dialog then grows to make
  // room for it.
  message_->hide();
  auto* ok =
      Named(new QPushButton(QCoreApplication::translate("CustomSizeWindow", "OK")), "PushButton1");
  auto* cancel = Named(new QPushButton(QCoreApplication::translate("CustomSizeWindow", "Cancel")),
                       "PushButton2");

  // The layouts give every caption the room it needs: the dialog takes the
  // size of its contents, and grows while a message shows.
  auto* fields = new QGridLayout;
  fields->addWidget(unitLabel, 0, 0);
  fields->addWidget(unitComboBox_, 0, 1);
  fields->addWidget(label1_, 1, 0);
  fields->addWidget(textField1_, 1, 1);
  fields->addWidget(label2_, 2, 0);
  fields->addWidget(textField2_, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);
  all->addLayout(fields);
  all->addWidget(message_);
  all->addLayout(buttons);

  // Return always means OK, wherever the focus is; Escape means Cancel.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CustomSizeWindow::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Every change of the list's choice converts the sides typed so far (see ChangeUnit).
  connect(unitComboBox_, &QComboBox::currentIndexChanged, this, &CustomSizeWindow::ChangeUnit);

  // The focus order is the list, side 1, side 2, OK, then Cancel, although Cancel stands left of
  // OK.
  setTabOrder(unitComboBox_, textField1_);
  setTabOrder(textField1_, textField2_);
  setTabOrder(textField2_, ok);
  setTabOrder(ok, cancel);
  // unit_ is still Inch here, so the captions have text before SetInitialValues is called.
  ShowUnit();
}

QString CustomSizeWindow::Number(double value) const {
  // The number is formatted first and then given the dialog locale's separator, so 12.5 shows as
  // "12,5" where the comma is the separator.
  return LocalNumber(FormatGeneral(value), locale());
}

void CustomSizeWindow::SetInitialValues(double side1, double side2, LengthUnit unit) {
  // unit_ is set and the list's signal is blocked, so ChangeUnit does not run and convert the old
  // texts from the previous unit. The new texts are set after this.
  unit_ = unit;
  {
    const QSignalBlocker quiet(unitComboBox_);
    unitComboBox_->setCurrentIndex(unitComboBox_->findData(int(unit)));
  }
  ShowUnit();
  textField1_->setText(Number(FromInches(side1, unit)));
  textField2_->setText(Number(FromInches(side2, unit)));
  // Hides any message left over from an earlier use.
  message_->hide();
  // Typing replaces the first side at once.
  textField1_->setFocus();
  textField1_->selectAll();
}

void CustomSizeWindow::ShowUnit() {
  const QString symbol = Symbol(unit_);
  label1_->setText(QCoreApplication::translate("CustomSizeWindow", "Side 1 (%1):").arg(symbol));
  label2_->setText(QCoreApplication::translate("CustomSizeWindow", "Side 2 (%1):").arg(symbol));
  textField1_->setAccessibleName(
      QCoreApplication::translate("CustomSizeWindow", "Side 1 in %1").arg(UnitName(unit_)));
  textField2_->setAccessibleName(
      QCoreApplication::translate("CustomSizeWindow", "Side 2 in %1").arg(UnitName(unit_)));
}

void CustomSizeWindow::ChangeUnit() {
  // The old unit is kept so that each side can be converted from it: "10" typed while inches are
  // chosen becomes FromInches(ToInches(10, Inch), new unit).
  const LengthUnit before = unit_;
  unit_ = LengthUnit(unitComboBox_->currentData().toInt());
  for (QLineEdit* field : {textField1_, textField2_}) {
    const std::optional<TypedLength> typed =
        ParseTypedLength(PointNumber(field->text().trimmed(), locale()));
    // Only a plain number is rewritten. Text with its own unit, and text that cannot be read, stay
    // as typed, and ReadSide judges them later.
    if (typed && !typed->unit)
      field->setText(Number(FromInches(ToInches(typed->value, before), unit_)));
  }
  ShowUnit();
}

void CustomSizeWindow::Refuse(QLineEdit* field, const QString& message) {
  message_->setText(message);
  message_->show();
  // Focus and selection go to the field at fault, so the next thing typed replaces its text.
  field->setFocus();
  field->selectAll();
}

std::optional<double> CustomSizeWindow::ReadSide(QLineEdit* field, int side) {
  const QString typed = field->text().trimmed();
  // The example is formatted in the dialog's locale, so it shows the separator the user is
  // expected to type.
  const QString example = Number(12.5);
  // The text is trimmed first, so a field holding only blanks counts as empty too.
  if (typed.isEmpty()) {
    Refuse(field, QCoreApplication::translate("CustomSizeWindow",
                                              "Side %1 is empty. Type a length such as %2.")
                      .arg(side)
                      .arg(example));
    return std::nullopt;
  }
  // "12.5 cm" reads as "12.5cm".
  QString joined = typed;
  // Only the last blank counts, and only when letters alone follow it. In "12.5 cm" the blank sits
  // at index 4, the word is "cm", and the result is "12.5cm". "12 5" stays as it is, because "5"
  // is not a letter. Text with no blank gives -1, so the test blank > 0 fails.
  const qsizetype blank = joined.lastIndexOf(' ');
  const QString word = joined.mid(blank + 1);
  if (blank > 0 && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
    joined = joined.left(blank).trimmed() + word;
  const std::optional<TypedLength> length = ParseTypedLength(PointNumber(joined, locale()));
  if (!length) {
    // The message quotes what was typed, not the text with the blank removed.
    Refuse(field,
           QCoreApplication::translate("CustomSizeWindow",
                                       "Side %1 is not a number: \"%2\". Type a length such as %3.")
               .arg(side)
               .arg(Quoted(typed), example));
    return std::nullopt;
  }
  // A length in another unit than the list's is never read as the list's.
  if (length->unit && *length->unit != unit_) {
    Refuse(field, QCoreApplication::translate(
                      "CustomSizeWindow",
                      "Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type "
                      "%3.")
                      .arg(side)
                      .arg(UnitName(*length->unit), UnitName(unit_), Symbol(*length->unit)));
    return std::nullopt;
  }
  // The negated test also refuses NaN, for which value > 0 is false.
  if (!(length->value > 0)) {
    Refuse(field,
           QCoreApplication::translate("CustomSizeWindow", "Side %1 must be larger than zero.")
               .arg(side));
    return std::nullopt;
  }
  // The length is given in unit_, which here is also any unit that was typed.
  return ToInches(length->value, unit_);
}

void CustomSizeWindow::Confirm() {
  const std::optional<double> side1 = ReadSide(textField1_, 1);
  if (!side1) return;
  // Side 2 is read only after side 1 is good, so one message shows at a time, about the first side
  // at fault.
  const std::optional<double> side2 = ReadSide(textField2_, 2);
  if (!side2) return;
  // The callback gets both sides in inches before the dialog is accepted.
  setCustomSize_(*side1, *side2, unit_);
  accept();
}

}  // namespace velmora
