#pragma once

#include <QIcon>
#include <QWidget>

namespace vardelo {

// The program's picture, two opposed arrows over a ruler. It is drawn, not loaded, so that it is
// sharp at any scale and costs no image plugin; packaging/vardelo.svg has the same shapes.
class Emblem : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

QIcon EmblemIcon();

}  // namespace vardelo
