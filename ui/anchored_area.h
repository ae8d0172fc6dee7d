// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace velmora {

enum class Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Edges, Edge)
Q_DECLARE_OPERATORS_FOR_FLAGS(Edges)

// A panel whose children sit at fixed places, each keeping its distance to
// the edges it is anchored to when the panel is resized: anchored left and
// right it grows with the width, anchored to the bottom only it moves with
// the bottom edge. A place is the least a child gets: a caption that needs
// more room (a larger font) widens its control, and the controls to its
// right on the same line move along, keeping their distance.
class AnchoredArea final : public QWidget {
 public:
  // `designSize` is the size the children's places are given for.
  AnchoredArea(QSize designSize, QWidget* parent = nullptr);

  void Place(QWidget* child, QRect designPlace, Edges anchors);
  QSize sizeHint() const override { return designSize_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Placed {
    QWidget* child;
    QRect designPlace;
    Edges anchors;
  };
  void Arrange(QWidget* child, QRect designPlace, Edges anchors) const;
  void ArrangeAll();
  std::vector<QRect> FittedPlaces() const;

  QSize designSize_;
  std::vector<Placed> placed_;
};

}  // namespace velmora
