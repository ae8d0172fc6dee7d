// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/anchored_area.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <numeric>

namespace velmora {

AnchoredArea::AnchoredArea(QSize designSize, QWidget* parent)
    : QWidget(parent), designSize_(designSize) {}

namespace {

// Between a line of controls and the further line it flows onto.
constexpr int kLineGap = 6;
// Between a caption anchored to the right and a control left of it.
constexpr int kLeastGap = 12;
// The least height of a child that stretches.
constexpr int kLeastStretch = 32;
// A width far beyond any screen, at which no line flows onto another.
constexpr int kUnbounded = 1 << 20;

// Controls that show a caption of their own and may need more room for it.
bool HasCaption(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) != nullptr ||
         qobject_cast<const QAbstractButton*>(w) != nullptr;
}

// The height a control needs for its text in its font: a push button's
// designed place is slimmer than the style's wish, so it is given room for
// its caption only.
int NeededHeight(const QWidget* w) {
  if (qobject_cast<const QPushButton*>(w) != nullptr) return w->fontMetrics().height() + 4;
  if (HasCaption(w) || qobject_cast<const QLineEdit*>(w) != nullptr) return w->sizeHint().height();
  return 0;
}

bool SameLine(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// `q` sits left of `p` on the same line.
bool LeftOf(const QRect& q, const QRect& p) { return SameLine(q, p) && q.right() < p.left(); }

bool Stretches(Edges anchors) {
  return anchors.testFlag(Edge::Top) && anchors.testFlag(Edge::Bottom);
}

}  // namespace

void AnchoredArea::Place(QWidget* child, QRect designPlace, Edges anchors, int share) {
  child->setParent(this);
  placed_.push_back({child, designPlace, anchors, std::max(0, share)});
  ArrangeAll();
}

// The room the design leaves right of its rightmost control.
int AnchoredArea::RightMargin() const {
  int right = 0;
  for (const Placed& p : placed_) right = std::max(right, p.designPlace.right() + 1);
  return std::max(0, designSize_.width() - right);
}

AnchoredArea::Fitted AnchoredArea::Fit(int width) const {
  const std::size_t n = placed_.size();
  Fitted fitted;
  for (const Placed& p : placed_) fitted.places.push_back(p.designPlace);
  std::vector<QRect>& places = fitted.places;

  // The controls that keep to the left edge flow along their line.
  auto flows = [this](std::size_t i) {
    const Placed& p = placed_[i];
    return p.child->isVisibleTo(this) && p.anchors.testFlag(Edge::Left) &&
           !p.anchors.testFlag(Edge::Right);
  };
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < n; ++i)
    if (flows(i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return placed_[a].designPlace.x() < placed_[b].designPlace.x();
  });

  const int lastX = width - RightMargin() - 1;
  // For each control: the further line it went on (0: its own), the x its
  // line starts at, and the first control of its line.
  std::vector<int> row(n, 0);
  std::vector<int> lineStart(n, 0);
  std::vector<std::size_t> line(n);
  std::iota(line.begin(), line.end(), std::size_t{0});
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    const Placed& p = placed_[i];
    bool follows = false;
    int start = p.designPlace.left();
    for (std::size_t m = 0; m < k; ++m) {
      const std::size_t j = order[m];
      if (!LeftOf(placed_[j].designPlace, p.designPlace)) continue;
      if (!follows) line[i] = line[j];
      follows = true;
      start = std::min(start, lineStart[j]);
      row[i] = std::max(row[i], row[j]);
    }
    lineStart[i] = start;
    // Keep the designed gap to each earlier control on the same line; on a
    // further line, start where the line does.
    auto leftOnRow = [&](int r) {
      int left = r == 0 ? p.designPlace.left() : start;
      for (std::size_t m = 0; m < k; ++m) {
        const std::size_t j = order[m];
        const QRect& q = placed_[j].designPlace;
        if (row[j] != r || !LeftOf(q, p.designPlace)) continue;
        left = std::max(left, places[j].right() + p.designPlace.left() - q.right());
      }
      return left;
    };
    // A caption gets its room; the designed width while the line has it.
    auto widthAt = [&](int left) {
      const int designed = p.designPlace.width();
      if (!HasCaption(p.child)) return designed;
      return std::max(p.child->sizeHint().width(), std::min(designed, lastX - left + 1));
    };
    int left = leftOnRow(row[i]);
    int w = widthAt(left);
    if (follows && left + w - 1 > lastX) {
      ++row[i];
      left = start;
      w = widthAt(left);
    }
    places[i].moveLeft(left);
    places[i].setWidth(w);
    places[i].setHeight(std::max(p.designPlace.height(), NeededHeight(p.child)));
  }

  // Each line grows by what its tallest caption needs, and by a further
  // line for each row its controls flowed onto.
  struct Band {
    int top = 0, bottom = 0, growth = 0, rows = 1, extra = 0;
  };
  std::vector<Band> bands(n);
  std::vector<bool> isBand(n, false);
  for (std::size_t i : order) {
    const QRect& d = placed_[i].designPlace;
    Band& b = bands[line[i]];
    if (!isBand[line[i]]) b = {d.top(), d.bottom() + 1, 0, 1, 0};
    isBand[line[i]] = true;
    b.top = std::min(b.top, d.top());
    b.bottom = std::max(b.bottom, d.bottom() + 1);
    b.growth = std::max(b.growth, places[i].height() - d.height());
    b.rows = std::max(b.rows, row[i] + 1);
  }
  auto step = [](const Band& b) { return b.bottom - b.top + b.growth + kLineGap; };
  for (Band& b : bands) b.extra = b.growth + (b.rows - 1) * step(b);
  // What lies below a grown line moves down by its growth; what shared a
  // few designed pixels with it moves clear of it.
  for (std::size_t i = 0; i < n; ++i) {
    const QRect& d = placed_[i].designPlace;
    int shift = 0;
    for (std::size_t c = 0; c < n; ++c) {
      if (!isBand[c] || (flows(i) && line[i] == c)) continue;
      const Band& b = bands[c];
      if (b.top >= d.top()) continue;
      shift += b.extra;
      if (b.extra > 0 && d.top() < b.bottom) shift += b.bottom - d.top();
    }
    int y = d.top() + shift;
    if (flows(i)) {
      const Band& b = bands[line[i]];
      const int grown = places[i].height() - d.height();
      y += row[i] * step(b) + (b.growth - grown) / 2;
    }
    places[i].moveTop(y);
  }

  // A caption anchored to the right gives up room on its left to a
  // control on its line, down to what its text needs.
  const int dx = width - designSize_.width();
  for (std::size_t i = 0; i < n; ++i) {
    const Placed& p = placed_[i];
    if (!p.child->isVisibleTo(this) || !HasCaption(p.child) || !p.anchors.testFlag(Edge::Right) ||
        p.anchors.testFlag(Edge::Left))
      continue;
    const QRect at = places[i].translated(dx, 0);
    int left = at.left();
    for (std::size_t j : order)
      if (SameLine(places[j], at) && places[j].left() < at.left())
        left = std::max(left, places[j].right() + 1 + kLeastGap);
    left = std::min(left, at.right() + 1 - p.child->sizeHint().width());
    if (left > at.left()) places[i].setLeft(left - dx);
  }

  int grown = 0;
  for (std::size_t i = 0; i < n; ++i)
    grown = std::max(grown, places[i].bottom() - placed_[i].designPlace.bottom());
  fitted.height = designSize_.height() + grown;
  return fitted;
}

std::vector<int> AnchoredArea::Growth(int dy) const {
  const std::size_t n = placed_.size();
  std::vector<int> growth(n, 0);
  std::vector<std::size_t> stretching;
  for (std::size_t i = 0; i < n; ++i)
    if (placed_[i].child->isVisibleTo(this) && Stretches(placed_[i].anchors))
      stretching.push_back(i);
  if (stretching.empty()) return growth;
  // The larger share first: it takes the remainder when growing, and gives
  // up its room first when shrinking.
  std::stable_sort(stretching.begin(), stretching.end(), [this](std::size_t a, std::size_t b) {
    return placed_[a].share > placed_[b].share;
  });
  if (dy >= 0) {
    std::int64_t shares = 0;
    for (std::size_t i : stretching) shares += placed_[i].share;
    if (shares == 0) shares = 1;
    int given = 0;
    for (std::size_t i : stretching) {
      growth[i] = int(std::int64_t(dy) * placed_[i].share / shares);
      given += growth[i];
    }
    growth[stretching.front()] += dy - given;
    return growth;
  }
  int room = -dy;
  for (std::size_t i : stretching) {
    const int height = placed_[i].designPlace.height();
    const int least =
        std::min(height, std::max(kLeastStretch, placed_[i].child->minimumSizeHint().height()));
    const int given = std::min(room, height - least);
    growth[i] = -given;
    room -= given;
  }
  // Smaller than the controls need: the largest gives up the rest.
  growth[stretching.front()] -= room;
  return growth;
}

QSize AnchoredArea::minimumSizeHint() const {
  const int margin = RightMargin();
  int width = 0;
  // Until the panel has its first size, the lines are taken as they will
  // be at its preferred width.
  std::int64_t height =
      Fit(testAttribute(Qt::WA_Resized) ? this->width() : UnwrappedWidth()).height;
  for (const Placed& p : placed_) {
    if (!p.child->isVisibleTo(this)) continue;
    const QRect& d = p.designPlace;
    const int needed = HasCaption(p.child) ? p.child->sizeHint().width() : d.width();
    const bool left = p.anchors.testFlag(Edge::Left);
    const bool right = p.anchors.testFlag(Edge::Right);
    if (left && right) {
      width = std::max(width, d.left() + kLeastStretch + designSize_.width() - d.right() - 1);
    } else if (right) {
      // Room for the controls left of it on its line too.
      int start = 0;
      for (const Placed& q : placed_)
        if (q.child->isVisibleTo(this) && q.anchors.testFlag(Edge::Left) &&
            !q.anchors.testFlag(Edge::Right) && SameLine(q.designPlace, d) &&
            q.designPlace.left() < d.left() && HasCaption(q.child))
          start = std::max(start, q.designPlace.left() +
                                      std::max(q.designPlace.width(), q.child->sizeHint().width()) +
                                      kLeastGap);
      width = std::max(width, start + needed + designSize_.width() - d.right() - 1);
    } else {
      // Each control fits on a line of its own, at the line's start.
      int start = d.left();
      for (const Placed& q : placed_)
        if (q.child->isVisibleTo(this) && q.anchors.testFlag(Edge::Left) &&
            !q.anchors.testFlag(Edge::Right) && LeftOf(q.designPlace, d))
          start = std::min(start, q.designPlace.left());
      width = std::max(width, start + needed + margin);
    }
    if (Stretches(p.anchors))
      height -= d.height() -
                std::min(d.height(), std::max(kLeastStretch, p.child->minimumSizeHint().height()));
  }
  return {width, int(std::clamp<std::int64_t>(height, 0, 1 << 20))};
}

int AnchoredArea::UnwrappedWidth() const {
  // Wide enough for every line of controls in one line.
  int width = designSize_.width();
  const Fitted wide = Fit(kUnbounded);
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Placed& p = placed_[i];
    if (p.child->isVisibleTo(this) && !p.anchors.testFlag(Edge::Right))
      width = std::max(width, wide.places[i].right() + 1 + RightMargin());
  }
  return width;
}

QSize AnchoredArea::sizeHint() const {
  const int width = std::max(UnwrappedWidth(), minimumSizeHint().width());
  return {width, Fit(width).height};
}

void AnchoredArea::ArrangeAll() {
  const Fitted fitted = Fit(width());
  const int dx = width() - designSize_.width();
  const std::vector<int> growth = Growth(height() - fitted.height);
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Placed& p = placed_[i];
    QRect r = fitted.places[i];
    if (p.anchors.testFlag(Edge::Right)) {
      if (p.anchors.testFlag(Edge::Left))
        r.setWidth(r.width() + dx);
      else
        r.translate(dx, 0);
    }
    // A child moves down by what the stretching children above it gain.
    int dy = 0;
    for (std::size_t j = 0; j < placed_.size(); ++j)
      if (j != i && growth[j] != 0 && placed_[j].designPlace.top() < p.designPlace.top())
        dy += growth[j];
    r.translate(0, dy);
    r.setHeight(r.height() + growth[i]);
    p.child->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
  }
  // The window follows what the controls need.
  const QSize minimum = minimumSizeHint();
  if (minimum != lastMinimum_) {
    lastMinimum_ = minimum;
    updateGeometry();
  }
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

void AnchoredArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeAll();
}

}  // namespace velmora
