#include "forms/group_box_style.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace forms {
namespace {

// Fusion's group-box frame with its middle row and column, all alike, cut
// down to one: an outline of grey at a fifth of full strength with
// softened corners over a faint shade, and a clear first row and column.
// Six pixels on every side are the corners and edges, the middle pixel is
// stretched over the rest.
constexpr int kFrameSize = 13;
constexpr int kFrameMargin = 6;
constexpr QRgb kFramePixels[kFrameSize][kFrameSize] = {
    {0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
     0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff},
    {0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
     0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515},
    {0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
     0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b},
    {0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
    {0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
    {0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
    {0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
     0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
    {0x00ffffff, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
     0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262},
    {0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
     0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727},
};

// Space above the frame of a group box without title, and between the
// title's line and the frame of one with a title, as Fusion leaves it.
constexpr int kGroupBoxTopMargin = 3;

// Fusion's picture is 98 × 38 pixels. Stretching rounds differently for
// other sizes, so the middle is repeated to that size again.
constexpr int kFrameWidth = 98;
constexpr int kFrameHeight = 38;

int FrameIndex(int at, int size)
{
    if (at <= kFrameMargin) return at;
    if (at >= size - kFrameMargin) return at - (size - kFrameSize);
    return kFrameMargin;
}

QPixmap FramePixmap()
{
    QImage image(kFrameWidth, kFrameHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            image.setPixel(x, y, kFramePixels[FrameIndex(y, kFrameHeight)][FrameIndex(x, kFrameWidth)]);
    return QPixmap::fromImage(image);
}

}  // namespace

WindowStyle::WindowStyle(QStyle* base, Captions captions)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))),
      frame_(FramePixmap()),
      captions_(captions)
{
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame starts below the title's line, as Fusion places it.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? kGroupBoxTopMargin
                        : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                   option->fontMetrics.height())
                              + kGroupBoxTopMargin;
    const QMargins margins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), margins, frame_);
}

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const
{
    const bool horizontal = icon == SP_ToolBarHorizontalExtensionButton;
    if (!horizontal && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    QIcon& drawn = extension_[horizontal ? 0 : 1];
    if (drawn.isNull()) {
        // Two chevrons pointing on, as the style's own picture shows.
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(60, 60, 60), 1.5));
        if (!horizontal) {
            painter.translate(16, 0);
            painter.rotate(90);
        }
        for (const qreal x : {4.0, 8.5}) painter.drawPolyline(QPolygonF({{x, 4.5}, {x + 3, 8}, {x, 11.5}}));
        painter.end();
        drawn = QIcon(pixmap);
    }
    return drawn;
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl sub, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    if (captions_ == Captions::AsBaseStyle || control != CC_GroupBox
        || (sub != SC_GroupBoxLabel && sub != SC_GroupBoxCheckBox) || !option)
        return rect;
    // The caption's first line starts at the rectangle's top; the accents of
    // the capitals reach above the font's ascent.
    const QFontMetrics& metrics = option->fontMetrics;
    const int accentTop = metrics.tightBoundingRect(QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ")).top();
    const int above = std::max(0, -accentTop - metrics.ascent() - rect.top());
    // A first letter that leans out to the left ("V") is moved in as well.
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const int left = box ? std::max(0, -metrics.tightBoundingRect(box->text).left() - rect.left()) : 0;
    return rect.translated(left, above);
}

}  // namespace forms

#include "moc_group_box_style.cpp"
