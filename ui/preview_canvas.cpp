// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview_canvas.h"

#include <QColorSpace>
#include <QPainter>
#include <QWindow>
#include <cmath>

namespace velmora {

// An empty picture gives an empty size, which also avoids dividing by zero. For example, a 4000 x
// 3000 picture on an 898 x 410 canvas gives sx ≈ 0.2245 and sy ≈ 0.1367, so the result is 547 x
// 410.
QSize FittedSize(QSize picture, QSize canvas) {
  if (picture.isEmpty()) return {};
  const double sx = static_cast<double>(canvas.width()) / picture.width();
  const double sy = static_cast<double>(canvas.height()) / picture.height();
  const double s = sx < sy ? sx : sy;
  return {static_cast<int>(std::round(s * picture.width())),
          static_cast<int>(std::round(s * picture.height()))};
}

// Works on 3-byte RGB pixels. An odd last row or column is dropped: 5 x 3 gives 2 x 1. Adding 2
// rounds each mean to the nearest value.
QImage HalveImage(const QImage& image) {
  const QImage source = image.format() == QImage::Format_RGB888
                            ? image
                            : image.convertToFormat(QImage::Format_RGB888);
  const int w = source.width() / 2, h = source.height() / 2;
  QImage half(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y) {
    const uchar* a = source.constScanLine(2 * y);
    const uchar* b = source.constScanLine(2 * y + 1);
    uchar* out = half.scanLine(y);
    for (int x = 0; x < w * 3; x += 3) {
      // x steps 3 bytes per output pixel, and the source row has twice as many pixels, so 2 * x is
      // the byte offset of the block's left pixel.
      const int i = 2 * x;
      for (int c = 0; c < 3; ++c)
        out[x + c] =
            static_cast<uchar>((a[i + c] + a[i + 3 + c] + b[i + c] + b[i + 3 + c] + 2) / 4);
    }
  }
  return half;
}

void PreviewCanvas::SetPicture(QImage picture) {
  // Most systems report no colour space for the screen, which is then
  // taken as sRGB: the picture is shown as it is.
  const QWindow* shownIn = window()->windowHandle();
  const QColorSpace screen = shownIn != nullptr ? shownIn->format().colorSpace() : QColorSpace();
  if (!picture.isNull() && screen.isValid() && screen != QColorSpace(QColorSpace::SRgb)) {
    picture.setColorSpace(QColorSpace::SRgb);
    picture.convertToColorSpace(screen);
  }
  picture_ = std::move(picture);
  // The halvings and the last scaled copy belong to the old picture, so the next paint rebuilds
  // them.
  levels_.clear();
  scaled_ = QImage();
  update();
}

void PreviewCanvas::SetNote(const QString& note) {
  note_ = note;
  update();
}

// levels_[0] is the full picture. For a 4000 x 3000 picture and a 547 x 410 target, it makes 2000
// x 1500 and 1000 x 750, then stops because 500 x 375 is too narrow, and returns 1000 x 750.
const QImage& PreviewCanvas::LevelFor(QSize pixels) {
  auto covers = [pixels](QSize size) {
    return size.width() >= pixels.width() && size.height() >= pixels.height() && !size.isEmpty();
  };
  if (levels_.empty()) levels_.push_back(picture_);
  // The smallest level made so far that still covers the size; then smaller
  // ones while their halves still cover it.
  std::size_t i = 0;
  while (i + 1 < levels_.size() && covers(levels_[i + 1].size())) ++i;
  // New halvings are made only past the last level, so levels made for one size are reused for the
  // others. The non-empty test stops halving at a single pixel.
  while (i + 1 == levels_.size() && covers(levels_[i].size() / 2)) {
    levels_.push_back(HalveImage(levels_[i]));
    ++i;
  }
  return levels_[i];
}

QRect PreviewCanvas::PictureRect() const {
  return {QPoint(0, 0), FittedSize(picture_.size(), size())};
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.eraseRect(rect());
  const QRect target = PictureRect();
  // Empty when there is no picture or the canvas has no width or height.
  if (target.isEmpty()) {
    // The words start where a picture would, and wrap at the canvas's width.
    const int margin = fontMetrics().height() / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note_);
    return;
  }
  // On a screen with a ratio of 2, a 547 x 410 target needs 1094 x 820 pixels.
  const qreal dpr = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::round(target.width() * dpr)),
                     static_cast<int>(std::round(target.height() * dpr)));
  // Resampled only when the pixel size changes; any other repaint reuses scaled_.
  if (scaled_.size() != pixels) {
    scaled_ = LevelFor(pixels).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Lets drawImage place the copy at the target's logical size.
    scaled_.setDevicePixelRatio(dpr);
  }
  painter.drawImage(target.topLeft(), scaled_);
}

}  // namespace velmora
