#include "widgets.h"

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
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit Clicked();
    else QWidget::mouseReleaseEvent(event);
}

}  // namespace lumavek::ui
