#include "forms/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "common/activatable.h"
#include "common/text_fit.h"
#include "forms/errors.h"
#include "forms/pictures.h"

namespace forms {

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) { common::KeepPixelSize(this); }

void PictureArea::SetPicture(const QImage& picture, const QString& source)
{
    picture_ = picture;
    source_ = source;
    update();
}

void PictureArea::LoadFile(const QString& path)
{
    // LoadGif throws before anything changes, so a failure keeps the
    // previous picture. On a high-density screen the doubled picture is
    // read where there is one; it is drawn at the same logical size.
    SetPicture(LoadGifForRatio(path, devicePixelRatioF()), path);
}

void PictureArea::SetActivatable(bool activatable)
{
    activatable_ = activatable;
    setFocusPolicy(activatable ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    if (activatable_ && hasFocus()) common::DrawFocusFrame(painter, rect().adjusted(2, 2, -3, -3), 2);
}

void PictureArea::keyPressEvent(QKeyEvent* event)
{
    if (!activatable_ || !common::IsActivationKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit Clicked();
}

void PictureArea::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void PictureArea::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void InstallAccessibleWidgets()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    // A picture that starts something is a button with a press action; the
    // others, and the paint box, are graphics.
    common::RegisterAccessible(QStringLiteral("forms::PictureArea"), [](QObject* object) -> QAccessibleInterface* {
        auto* area = static_cast<PictureArea*>(object);
        if (area->Activatable()) return new common::ActivatableAccessible(area, [area] { emit area->Clicked(); });
        return new QAccessibleWidget(area, QAccessible::Graphic);
    });
    common::RegisterAccessible(QStringLiteral("forms::PaintBox"), [](QObject* object) -> QAccessibleInterface* {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    });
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

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // What is drawn on it is measured in its pixels.
    common::KeepPixelSize(this);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PaintBox::FitSurface()
{
    // The surface has a pixel for every pixel of the screen, so that what
    // is drawn in logical units stays sharp on a high-density screen.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio) return;
    QImage fitted(pixels, QImage::Format_ARGB32_Premultiplied);
    fitted.setDevicePixelRatio(ratio);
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
        QPainter painter(&surface_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A picture whose ratio differs from the screen's (a plain one on a
        // 2x screen, a 2x one at 1.5) is scaled smoothly, not pixel by pixel.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        drawing(painter);
    }
    // Inside a system repaint the surface is shown right after Paint; a box
    // not on the screen is shown by the system later.
    if (inPaint_ || !isVisible()) return;
    ownPaint_ = true;
    repaint();
    ownPaint_ = false;
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!ownPaint_ && !inPaint_) {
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
    if (click) emit Clicked(event->position().toPoint());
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
    case Qt::Key_M:
        event->accept();
        emit KeyPressed(event->key(), event->modifiers());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PaintBox::focusInEvent(QFocusEvent*) { emit FocusChanged(true); }

void PaintBox::focusOutEvent(QFocusEvent*) { emit FocusChanged(false); }

void DrawCrossHair(QPainter& painter, QPoint at, QSize area, const QColor& colour)
{
    // Filled one logical pixel wide: a pen line at a scale of 2 would straddle
    // the pixel's edge, half in the pixel beside it.
    painter.fillRect(QRect(at.x(), 0, 1, area.height()), colour);
    painter.fillRect(QRect(0, at.y(), area.width(), 1), colour);
}

}  // namespace forms

#include "moc_widgets.cpp"
