/*
 * Draws three small controls and turns their mouse, key and focus events into signals. Shape and
 * PictureArea paint straight from their members, while PaintBox keeps an image that Draw changes
 * and paintEvent copies to the screen. A repaint asked for by the system emits Paint first, so
 * that a handler can call Draw; a Draw at another time repaints at once without emitting Paint.
 */
#include "widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform.h"

namespace lumavek::ui {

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
    QPainter painter(this);
    // The outline is what the second fill leaves uncovered: in a 10 by 10 control the brush covers
    // the inner 8 by 8.
    painter.fillRect(rect(), pen_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {}

void PictureArea::SetPicture(const QImage& picture, const QString& source)
{
    picture_ = picture;
    source_ = source;
    update();
}

void PictureArea::LoadFile(const QString& path)
{
    // LoadGif throws before anything changes, so a failure keeps the
    // previous picture.
    SetPicture(LoadGif(path), path);
}

void PictureArea::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the control that took the press, even when the pointer has left it,
    // so the position is checked too.
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit Clicked();
    else QWidget::mouseReleaseEvent(event);
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // Moves are reported with no button held down as well.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PaintBox::FitSurface()
{
    if (surface_.size() == size()) return;
    // The old drawing stays at the top left: growing from 100 to 120 pixels wide adds 20
    // transparent columns, shrinking cuts off the rest.
    QImage fitted(size(), QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    if (!surface_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(0, 0, surface_);
    }
    surface_ = fitted;
}

const QImage& PaintBox::Surface()
{
    FitSurface();
    return surface_;
}

void PaintBox::Draw(const std::function<void(QPainter&)>& drawing)
{
    FitSurface();
    {
        // The block ends this painter before the repaint below reads the surface.
        QPainter painter(&surface_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        drawing(painter);
    }
    // Inside a system repaint the surface is shown right after Paint; a box
    // not on the screen is shown by the system later.
    if (inPaint_ || !isVisible()) return;
    // repaint() runs paintEvent before it returns, so the flag is still set there and no Paint
    // handler draws over what was just drawn.
    ownPaint_ = true;
    repaint();
    ownPaint_ = false;
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!ownPaint_ && !inPaint_) {
        // While this is set, a Draw from a handler changes only the surface and starts no nested
        // repaint.
        inPaint_ = true;
        Guarded([this] { emit Paint(); });
        inPaint_ = false;
    }
    FitSurface();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit Clicked();
    else QWidget::mouseReleaseEvent(event);
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt would turn the second press into another press (and its release
    // into another click).
    pressed_ = false;
    event->accept();
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PaintBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // An accepted key goes no further, so Enter does not also reach a dialog's default button.
        event->accept();
        emit KeyPressed(event->key(), event->modifiers());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PaintBox::focusInEvent(QFocusEvent*) { emit FocusChanged(true); }

void PaintBox::focusOutEvent(QFocusEvent*) { emit FocusChanged(false); }

}  // namespace lumavek::ui
