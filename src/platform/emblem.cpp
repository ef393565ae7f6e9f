/*
 * Paints one picture, laid out in a square of 64 units, onto either a widget or a pixmap.
 * DrawEmblem fits that square to the height of the device, after which the helpers draw in its
 * coordinates. The blue tile comes first, as it would cover the arrows and the ruler.
 */
#include "platform/emblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace vardelo {
namespace {

constexpr int kSide = 64;  // of the square that the coordinates below lie in

QPen RoundPen(const QColor& colour, double width) {
  return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// The barbs start 6 behind the tip, on the side of the tail: at x = 43 for an arrow from 20 to 49,
// at x = 21 for one from 44 to 15.
void DrawArrow(QPainter& painter, const QColor& colour, double tail, double tip, double y) {
  const double barb = tip > tail ? tip - 6 : tip + 6;
  const QPointF head[] = {{barb, y - 6}, {tip, y}, {barb, y + 6}};
  painter.setPen(RoundPen(colour, 4));
  painter.drawLine(QLineF(tail, y, tip, y));
  painter.drawPolyline(head, std::size(head));
}

void DrawRuler(QPainter& painter) {
  painter.setPen(RoundPen(QColor(0xCFE4FF), 2));
  // Nine ticks from x = 12 to x = 52. Ticks 0, 4 and 8 are the long ones.
  for (int tick = 0; tick <= 8; ++tick) {
    const int x = 12 + 5 * tick;
    painter.drawLine(x, tick % 4 == 0 ? 47 : 51, x, 55);
  }
}

// Fills the height of the device, in the middle of its width.
void DrawEmblem(QPaintDevice& device) {
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = static_cast<double>(device.height()) / kSide;
  painter.translate((device.width() - device.height()) / 2.0, 0);
  painter.scale(scale, scale);

  QLinearGradient blue(0, 2, 0, 62);
  blue.setStops({{0, QColor(0x3584E4)}, {1, QColor(0x174A94)}});
  painter.setPen(Qt::NoPen);
  painter.setBrush(blue);
  painter.drawRoundedRect(2, 2, 60, 60, 12, 12);

  DrawArrow(painter, Qt::white, 20, 49, 17);
  DrawArrow(painter, QColor(0xFFC83D), 44, 15, 32);
  DrawRuler(painter);
}

}  // namespace

void Emblem::paintEvent(QPaintEvent* /*event*/) { DrawEmblem(*this); }

QIcon EmblemIcon() {
  QIcon icon;
  for (const int side : {32, 128}) {
    QPixmap pixmap(side, side);
    // A new pixmap has undefined pixels, which would show around the rounded corners.
    pixmap.fill(Qt::transparent);
    DrawEmblem(pixmap);
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace vardelo
