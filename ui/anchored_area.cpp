// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/anchored_area.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <numeric>

namespace velmora {

AnchoredArea::AnchoredArea(QSize designSize, QWidget* parent)
    : QWidget(parent), designSize_(designSize) {}

namespace {

// Controls that show a caption of their own and may need more room for it.
bool HasCaption(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) != nullptr ||
         qobject_cast<const QAbstractButton*>(w) != nullptr;
}

bool SameLine(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace

void AnchoredArea::Place(QWidget* child, QRect designPlace, Edges anchors) {
  child->setParent(this);
  placed_.push_back({child, designPlace, anchors});
  ArrangeAll();
}

std::vector<QRect> AnchoredArea::FittedPlaces() const {
  std::vector<QRect> fitted;
  for (const Placed& p : placed_) fitted.push_back(p.designPlace);
  std::vector<std::size_t> order(placed_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return placed_[a].designPlace.x() < placed_[b].designPlace.x();
  });
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    const Placed& p = placed_[i];
    // Hidden controls hold no room; controls that stretch with the panel
    // have room enough.
    if (!p.child->isVisibleTo(this) || p.anchors.testFlag(Edge::Right)) continue;
    // Keep the designed gap to each earlier control on the same line.
    for (std::size_t m = 0; m < k; ++m) {
      const std::size_t j = order[m];
      const Placed& q = placed_[j];
      if (!q.child->isVisibleTo(this) || !SameLine(q.designPlace, p.designPlace) ||
          q.designPlace.right() >= p.designPlace.left())
        continue;
      const int gap = p.designPlace.left() - q.designPlace.right();
      fitted[i].moveLeft(std::max(fitted[i].left(), fitted[j].right() + gap));
    }
    if (HasCaption(p.child))
      fitted[i].setWidth(std::max(fitted[i].width(), p.child->sizeHint().width()));
  }
  return fitted;
}

void AnchoredArea::ArrangeAll() {
  const std::vector<QRect> fitted = FittedPlaces();
  for (std::size_t i = 0; i < placed_.size(); ++i)
    Arrange(placed_[i].child, fitted[i], placed_[i].anchors);
}

bool AnchoredArea::event(QEvent* event) {
  switch (event->type()) {
    // A child's caption or font changed, or the panel's font or style.
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish: ArrangeAll(); break;
    default: break;
  }
  return QWidget::event(event);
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
  ArrangeAll();
}

}  // namespace velmora
