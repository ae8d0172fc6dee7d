#include "ui/anchored_area.h"

#include <algorithm>

namespace velmora {

AnchoredArea::AnchoredArea(QSize designSize, QWidget* parent)
    : QWidget(parent), designSize_(designSize) {}

void AnchoredArea::Place(QWidget* child, QRect designPlace, Edges anchors) {
  child->setParent(this);
  placed_.push_back({child, designPlace, anchors});
  Arrange(child, designPlace, anchors);
}

void AnchoredArea::Arrange(QWidget* child, QRect r, Edges anchors) const {
  const int dx = width() - designSize_.width();
  const int dy = height() - designSize_.height();
  int x = r.x(), y = r.y(), w = r.width(), h = r.height();
  if (anchors.testFlag(Edge::Right)) {
    if (anchors.testFlag(Edge::Left))
      w += dx;
    else
      x += dx;
  }
  if (anchors.testFlag(Edge::Bottom)) {
    if (anchors.testFlag(Edge::Top))
      h += dy;
    else
      y += dy;
  }
  child->setGeometry(x, y, std::max(0, w), std::max(0, h));
}

void AnchoredArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const Placed& p : placed_) Arrange(p.child, p.designPlace, p.anchors);
}

}  // namespace velmora
