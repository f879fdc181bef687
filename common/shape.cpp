#include "common/shape.h"

#include <QPainter>

namespace common {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetBrushColor(const QColor& colour)
{
    if (brush_ == colour) return;
    brush_ = colour;
    update();
}

void Shape::SetPenColor(const QColor& colour)
{
    if (pen_ == colour) return;
    pen_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    // Filled rather than stroked: a pen's line at a device pixel ratio of 2
    // would straddle the outline's pixels; filled, the outline covers whole
    // screen pixels at any ratio.
    QPainter painter(this);
    painter.fillRect(rect(), pen_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

}  // namespace common

#include "moc_shape.cpp"
