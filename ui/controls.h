// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QValidator>
#include <QWidget>
#include <functional>

#include "engine/picture.h"

namespace velmora {

// A patch filled with one colour.
class ColorSwatch final : public QWidget {
 public:
  using QWidget::QWidget;
  void SetColor(Color color);
  Color color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color color_ = 0;
};

// A label that reacts to a press of the mouse, like a link. It takes the
// keyboard focus too, and Enter or Space then opens it.
class LinkLabel final : public QLabel {
  // A class name of its own, so that assistive tools are told it is a link
  // (see accessible_controls.h) rather than the text QLabel would say.
  Q_OBJECT

 public:
  LinkLabel(const QString& text, std::function<void()> pressed, QWidget* parent = nullptr);

  // Follows the link, as a click does.
  void Open() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> pressed_;
};

// Takes a percentage from 0 to 100 as a person types it: digits with at
// most one decimal separator, the locale's or a point. Anything else cannot
// be typed, so no text is silently read as 0.
class PercentValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace velmora
