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

// A panel whose children sit at designed places, each keeping its distance
// to the edges it is anchored to when the panel is resized: anchored left
// and right it grows with the width, anchored to the bottom only it moves
// with the bottom edge. Children anchored to the top and the bottom share
// the height the panel gains, each by its share; when the panel is smaller
// than designed, the one with the larger share gives up its room first.
//
// A place is the least a child gets. A caption that needs more room (a
// larger font, a longer word) widens its control, and the controls to its
// right on the same line move along, keeping their distance; a control that
// no longer fits the width goes on a further line below, and a line whose
// captions need more height grows. What lies below such a line moves down,
// and the stretching children give up the room. The panel's minimum size
// is what its controls need.
class AnchoredArea final : public QWidget {
 public:
  // `designSize` is the size the children's places are given for.
  AnchoredArea(QSize designSize, QWidget* parent = nullptr);

  // `share` counts only for a child anchored to the top and the bottom.
  void Place(QWidget* child, QRect designPlace, Edges anchors, int share = 1);
  // The designed size, or more where the controls need more.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Placed {
    QWidget* child;
    QRect designPlace;
    Edges anchors;
    int share;
  };
  // The places fitted to the children's needs for a panel `width` wide,
  // still in design coordinates, and the height they need at the design's
  // height for the stretching children.
  struct Fitted {
    std::vector<QRect> places;
    int height = 0;
  };
  Fitted Fit(int width) const;
  // How much each stretching child grows (or shrinks) when the panel is
  // `dy` taller than the fitted places need.
  std::vector<int> Growth(int dy) const;
  void ArrangeAll();
  int RightMargin() const;
  // The width at which no line of controls flows onto a further one.
  int UnwrappedWidth() const;

  QSize designSize_;
  std::vector<Placed> placed_;
  QSize lastMinimum_;
};

}  // namespace velmora
