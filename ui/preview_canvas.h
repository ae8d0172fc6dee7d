#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

// The preview: the picture scaled to fit, keeping its shape, anchored at
// the top-left corner; the rest of the canvas stays clear.
class PreviewCanvas final : public QWidget {
 public:
  using QWidget::QWidget;

  void SetPicture(QImage picture);
  const QImage& picture() const { return picture_; }
  // Where the picture is drawn at the canvas's current size.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  // The picture smoothly scaled to the last size painted: resampling a
  // photograph takes far longer than painting it, and a paint comes with
  // every exposure.
  QImage scaled_;
};

// The smaller of the two scales that fit a w x h picture into W x H, and
// the size it gives, rounded to whole points.
QSize FittedSize(QSize picture, QSize canvas);

}  // namespace velmora
