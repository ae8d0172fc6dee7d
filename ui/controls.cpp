#include "ui/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

void ColorSwatch::SetColor(Color color) {
  color_ = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(static_cast<int>(Red(color_)), static_cast<int>(Green(color_)),
                                  static_cast<int>(Blue(color_))));
}

LinkLabel::LinkLabel(const QString& text, std::function<void()> pressed, QWidget* parent)
    : QLabel(text, parent), pressed_(std::move(pressed)) {
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed_) pressed_();
  QLabel::mousePressEvent(event);
}

}  // namespace velmora
