/*
 * Paints one rectangle and repaints when its colour changes.
 */
#include "shape.h"

#include <QPainter>

namespace hangarix {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetBrushColor(const QColor& colour)
{
    if (brush_ == colour) return;
    brush_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(brush_);
    // The outline's pixel falls beyond the right and bottom edges, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace hangarix

#include "moc_shape.cpp"
