// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/controls.h"
#include "ui/preview_canvas.h"

namespace velmora {

namespace {

// A link: named by its accessible name, or else its text; its description
// is the address it goes to, and "press" follows it, as a click does.
class AccessibleLink final : public QAccessibleWidget {
 public:
  explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    QString said = QAccessibleWidget::text(t);
    if (said.isEmpty() && (t == QAccessible::Name || t == QAccessible::Description))
      said = link()->text();
    return said;
  }

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      link()->Open();
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

// The preview; while it shows words in place of a picture (why a row has
// none), they are its description.
class AccessiblePreview final : public QAccessibleWidget {
 public:
  explicit AccessiblePreview(PreviewCanvas* canvas)
      : QAccessibleWidget(canvas, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    QString said = QAccessibleWidget::text(t);
    if (said.isEmpty() && t == QAccessible::Description)
      said = static_cast<const PreviewCanvas*>(widget())->note();
    return said;
  }
};

// Asked for every object an assistive tool meets, once per class it
// derives from; the most derived class answers first.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* link = dynamic_cast<LinkLabel*>(object)) return new AccessibleLink(link);
  if (auto* canvas = dynamic_cast<PreviewCanvas*>(object)) return new AccessiblePreview(canvas);
  if (auto* swatch = dynamic_cast<ColorSwatch*>(object))
    return new QAccessibleWidget(swatch, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace velmora
