#include "ui/preview_canvas.h"

#include <QPainter>
#include <cmath>

namespace velmora {

QSize FittedSize(QSize picture, QSize canvas) {
  if (picture.isEmpty()) return {};
  const double sx = static_cast<double>(canvas.width()) / picture.width();
  const double sy = static_cast<double>(canvas.height()) / picture.height();
  const double s = sx < sy ? sx : sy;
  return {static_cast<int>(std::round(s * picture.width())),
          static_cast<int>(std::round(s * picture.height()))};
}

void PreviewCanvas::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  scaled_ = QImage();
  update();
}

QRect PreviewCanvas::PictureRect() const {
  return {QPoint(0, 0), FittedSize(picture_.size(), size())};
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.eraseRect(rect());
  const QRect target = PictureRect();
  if (target.isEmpty()) return;
  const qreal dpr = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::round(target.width() * dpr)),
                     static_cast<int>(std::round(target.height() * dpr)));
  if (scaled_.size() != pixels) {
    scaled_ = picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(dpr);
  }
  painter.drawImage(target.topLeft(), scaled_);
}

}  // namespace velmora
