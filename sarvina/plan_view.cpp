/*
 * Turns a wing input into a closed polygon in millimetres and paints it scaled to the widget. Show
 * stores the outline and the fuselage width and asks for a repaint; paintEvent works from these
 * two alone. Clear empties the outline, and paintEvent then draws just the frame.
 */
#include "sarvina/plan_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace sarvina {

QPolygonF WingOutline(const TWingInput& in)
{
    QList<QPointF> le, te;  // the right half, root first
    if (in.Planform == TPlanform::Panels) {
        double x = 0, y = 0;
        le << QPointF(0, 0);
        te << QPointF(0, in.RootChord);
        for (const TWingPanel& p : in.Panels) {
            // Spans count both sides, so the half wing grows by half of each, while offsets add
            // up: two panels of 600 mm with offset 10 end at x = 600, y = 20.
            x += p.Span / 2;
            y += p.LeOffset;
            le << QPointF(x, y);
            te << QPointF(x, y + p.TipChord);
        }
    } else if (in.Planform == TPlanform::Ellipse) {
        // Chords about a straight quarter-chord line, as the area is computed.
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) {
            const double x = in.EllipseSpan / 2 * std::sin(M_PI / 2 * i / steps);
            const double r = 2 * x / in.EllipseSpan;
            const double c = in.EllipseRootChord * std::sqrt(std::max(0.0, 1 - r * r));
            // With a root chord of 200 and r = 0,6 the chord is 160 and runs from 10 to 170, so
            // its quarter point stays at 50.
            le << QPointF(x, (in.EllipseRootChord - c) / 4);
            te << QPointF(x, (in.EllipseRootChord - c) / 4 + c);
        }
    } else {
        return {};
    }
    QPolygonF outline;
    for (const QPointF& p : le) outline << p;
    for (auto it = te.crbegin(); it != te.crend(); ++it) outline << *it;
    for (const QPointF& p : te) outline << QPointF(-p.x(), p.y());
    for (auto it = le.crbegin(); it != le.crend(); ++it) outline << QPointF(-it->x(), it->y());
    return outline;
}

TPlanView::TPlanView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPlanView::Show(const TWingInput& in)
{
    outline_ = WingOutline(in);
    fuselage_ = in.FuselageWidth;
    update();
}

void TPlanView::Clear()
{
    outline_.clear();
    update();
}

void TPlanView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRectF bounds = outline_.boundingRect();
    // The scale below divides by both sizes.
    if (outline_.isEmpty() || !(bounds.width() > 0) || !(bounds.height() > 0)) return;
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center());
    painter.scale(scale, scale);
    // The painter applies these steps to a point in reverse: centre to the origin, scale, then
    // move to the middle of the view.
    painter.translate(-bounds.center());
    QPainterPath wing;
    wing.addPolygon(outline_);
    wing.closeSubpath();
    painter.fillPath(wing, QColor(255, 255, 213));
    if (fuselage_ > 0) {
        QPainterPath body;
        body.addRect(QRectF(-fuselage_ / 2, bounds.top(), fuselage_, bounds.height()));
        painter.fillPath(wing.intersected(body), QColor(200, 200, 200));
    }
    QPen pen(Qt::black);
    // A cosmetic pen keeps its width in pixels whatever the scale.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPath(wing);
}

}  // namespace sarvina

#include "moc_plan_view.cpp"
