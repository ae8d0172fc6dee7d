// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "engine/number_text.h"
#include "ui/local_numbers.h"

namespace velmora {

void ColorSwatch::SetColor(Color color) {
  color_ = color;
  // update() only schedules a repaint, so the new colour shows at the next paint event.
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Each channel is cast to int for QColor; the whole rectangle is filled, with no frame.
  painter.fillRect(rect(), QColor(static_cast<int>(Red(color_)), static_cast<int>(Green(color_)),
                                  static_cast<int>(Blue(color_))));
}

LinkLabel::LinkLabel(const QString& text, std::function<void()> pressed, QWidget* parent)
    : QLabel(text, parent), pressed_(std::move(pressed)) {
  // The pointing hand and StrongFocus make the label reachable by a click and by Tab, so that
  // keyPressEvent can run at all.
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::Open() const {
  // An empty callback makes Open do nothing.
  if (pressed_) pressed_();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Open();
  // The press still goes on to QLabel after Open, so its own handling runs for every button.
  QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Open();
      // Accepting the key keeps it from reaching the parent, for example a dialog whose default
      // button would also take Return.
      event->accept();
      return;
    default: QLabel::keyPressEvent(event);
  }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // The focus shows around the link's text, as a focused link does.
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // The frame is the text's advance plus 2 pixels, clipped to the contents: text 60 pixels wide in
  // a label 200 pixels wide gets a 62-pixel frame.
  option.rect = contentsRect().intersected(
      QRect(QPoint(0, 0), QSize(fontMetrics().horizontalAdvance(text()) + 2, height())));
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

QValidator::State PercentValidator::validate(QString& input, int&) const {
  const QString separator = locale().decimalPoint();
  int separators = 0;
  for (const QChar c : input) {
    if (c >= '0' && c <= '9') continue;
    // Both the point and the locale's separator are taken, and they count together, so "1.2,3" has
    // two separators in a locale whose separator is a comma.
    if (c == '.' || QString(c) == separator) {
      ++separators;
      continue;
    }
    // Any other character refuses the whole text, so a minus sign, a percent sign or a blank
    // cannot be typed.
    return Invalid;
  }
  if (separators > 1) return Invalid;
  // An empty field, or one that ends in its separator, is still being typed.
  if (input.isEmpty() || input.endsWith('.') || input.endsWith(separator)) return Intermediate;
  // Only complete text reaches the conversion. "100" is acceptable, and "100.5" is refused, so
  // nothing above 100 can be typed.
  return TextToNumber(PointNumber(input, locale())) <= 100 ? Acceptable : Invalid;
}

}  // namespace velmora
