// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

namespace velmora {

// The preview: the picture scaled to fit, keeping its shape, anchored at
// the top-left corner; the rest of the canvas stays clear.
class PreviewCanvas final : public QWidget {
 public:
  using QWidget::QWidget;

  // The picture in sRGB; it is shown in the screen's own colour space when
  // Qt reports one.
  void SetPicture(QImage picture);
  const QImage& picture() const { return picture_; }
  // Words shown in place of a picture (why a row has none); empty: none.
  void SetNote(const QString& note);
  const QString& note() const { return note_; }
  // Where the picture is drawn at the canvas's current size.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& LevelFor(QSize pixels);

  QImage picture_;
  QString note_;
  // The picture halved again and again, made on first use: a size is
  // resampled from the smallest of them that is still large enough, which
  // keeps resizing the window smooth even for photographs of 50 megapixels.
  std::vector<QImage> levels_;
  // The picture smoothly scaled to the last size painted; a paint comes
  // with every exposure.
  QImage scaled_;
};

// Half the size in each direction, each pixel the mean of a 2 x 2 block.
QImage HalveImage(const QImage& image);

// The smaller of the two scales that fit a w x h picture into W x H, and
// the size it gives, rounded to whole points.
QSize FittedSize(QSize picture, QSize canvas);

}  // namespace velmora
