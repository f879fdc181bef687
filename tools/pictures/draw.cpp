/*
 * Primitives and compound shapes for technical sketches, drawn in plain-picture coordinates
 * whatever the output scale. Scale and language are process-wide state: set them first, then
 * create the canvas with NewCanvas and open the painter with BeginDrawing, which puts the scale
 * into the painter's transform. Dimensions, dashed outlines and panels are built from a few line
 * helpers that save and restore the painter's state, so the caller's pen and brush survive. Text
 * takes a separate route through an off-screen coverage image, which limits the number of blended
 * colours.
 */
#include "tools/pictures/draw.h"

#include <QLineF>
#include <QPainterPath>
#include <cmath>

#include "common/form_font.h"

namespace pictures {

namespace {
int& ScaleStore()
{
    static int scale = 1;
    return scale;
}

lumavek::Language& LanguageStore()
{
    static lumavek::Language language = lumavek::Language::Czech;
    return language;
}
}  // namespace

int DrawingScale() { return ScaleStore(); }
void SetDrawingScale(int scale) { ScaleStore() = scale; }

lumavek::Language DrawingLanguage() { return LanguageStore(); }
void SetDrawingLanguage(lumavek::Language language) { LanguageStore() = language; }

// The choice is made at the moment of the call, so a set drawn once per language must ask again on
// each drawing and not keep the string.
QString Wording(const char* czech, const char* english)
{
    return QString::fromUtf8(DrawingLanguage() == lumavek::Language::English ? english : czech);
}

// The scale is read here and again in BeginDrawing, so it must not change between the two calls.
// At scale 2 a 193 × 233 sketch gets 386 × 466 pixels.
QImage NewCanvas(int width, int height, const QColor& ground)
{
    QImage image(width * DrawingScale(), height * DrawingScale(), QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

void BeginDrawing(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const int scale = image.width() > 0 ? DrawingScale() : 1;
    if (scale > 1) {
        // A one-pixel line then covers the whole block of the plain pixel
        // it stands for instead of straddling the block's edge.
        painter.scale(scale, scale);
        // This shift is in plain pixels because it follows the scaling: at scale 2, coordinate 10
        // lands on 2 × (10 + 0.5) = 21, and the pen, now two pixels wide, covers 20 to 22.
        painter.translate(0.5, 0.5);
    }
    painter.setPen(QPen(colour::Outline, 1));
}

QFont PictureFont(int pixelSize, bool bold)
{
    const QString family = common::FormFontFamily(common::BoldFace::FromFile);
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Full hinting snaps each glyph's width and advance to whole pixels: at
    // these sizes that opens a gap of two pixels in one place and none in
    // the next ("Sam okř ídlo"). Hinting only vertically keeps the baseline
    // and the x-height crisp and the letters where the font puts them,
    // whatever the build machine's font configuration prefers.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// The corners go round the panel in order. Both the filled polygon and HiddenPanel's edge-by-edge
// walk need that; another order would cross the sides.
QPolygonF HalfPanel::Outline() const
{
    return QPolygonF({RootLe(), TipLe(), TipTe(), RootTe()});
}

void Panel(QPainter& painter, const HalfPanel& panel, const QColor& fill)
{
    painter.save();
    painter.setPen(QPen(colour::Outline, 1));
    painter.setBrush(fill);
    painter.drawPolygon(panel.Outline());
    painter.restore();
}

void HiddenPanel(QPainter& painter, const HalfPanel& panel, const QColor& colour)
{
    const QPolygonF outline = panel.Outline();
    // The modulo closes the outline: edge 3 runs from corner 3 back to corner 0. The dash pattern
    // starts afresh at each corner.
    for (int i = 0; i < outline.size(); ++i)
        DashedLine(painter, outline[i], outline[(i + 1) % outline.size()], colour);
}

void FuselageStrip(QPainter& painter, const QRectF& strip, const QColor& fill)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(strip);
    // Only the side at the right gets a line; the other three edges of the strip stay open.
    painter.setPen(QPen(colour::Outline, 1));
    painter.drawLine(QPointF(strip.right(), strip.top()), QPointF(strip.right(), strip.bottom()));
    painter.restore();
}

void CentreLine(QPainter& painter, double x, double top, double bottom)
{
    DashDotLine(painter, QPointF(x, top), QPointF(x, bottom));
}

namespace {

void StyledLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour,
                const QList<qreal>& pattern)
{
    painter.save();
    QPen pen(colour, 1);
    // Dash lengths count in pen widths, alternating dash and gap. With a pen of 1 they are plain
    // pixels and grow with the painter's scale.
    pen.setDashPattern(pattern);
    // The default square cap would lengthen each dash by half a pen width at both ends, turning a
    // 4-3 pattern into about 5-2.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.restore();
}

}  // namespace

void DashedLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour)
{
    StyledLine(painter, from, to, colour, {4, 3});
}

void DashDotLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour)
{
    StyledLine(painter, from, to, colour, {8, 3, 2, 3});
}

namespace {

void ArrowHead(QPainter& painter, QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    // Coinciding points give no direction, and the division below would be by zero.
    if (back.length() == 0) return;
    // With the tip at (10, 50) and from at (60, 50), unit is (1, 0) and normal (0, 1), so the base
    // corners fall at (17, 52.5) and (17, 47.5). Pen and brush are the caller's.
    const QPointF unit = (from - tip) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    constexpr double kLength = 7;
    constexpr double kHalfWidth = 2.5;
    const QPointF base = tip + unit * kLength;
    painter.drawPolygon(QPolygonF({tip, base + normal * kHalfWidth, base - normal * kHalfWidth}));
}

}  // namespace

void DimensionLine(QPainter& painter, QPointF from, QPointF to, bool arrowAtFrom, bool arrowAtTo)
{
    painter.save();
    painter.setPen(QPen(colour::Dimension, 1));
    painter.setBrush(colour::Dimension);
    painter.drawLine(from, to);
    if (arrowAtFrom) ArrowHead(painter, from, to);
    if (arrowAtTo) ArrowHead(painter, to, from);
    painter.restore();
}

void ExtensionLine(QPainter& painter, QPointF from, QPointF to)
{
    painter.save();
    painter.setPen(QPen(colour::Dimension, 1));
    painter.drawLine(from, to);
    painter.restore();
}

void DimensionText(QPainter& painter, QPointF topLeft, const QString& text)
{
    Text(painter, topLeft, text, colour::Dimension, 12, true);
}

void SpanDimension(QPainter& painter, const HalfPanel& panel, double y, const QString& label,
                   double labelX, bool arrowAtRoot)
{
    DimensionLine(painter, QPointF(panel.RootX, y), QPointF(panel.TipX(), y), arrowAtRoot, true);
    // The line starts 4 pixels beyond the dimension line, which suits a y above the panel. For y =
    // 20 it starts at 16 and the label's box at 4.
    ExtensionLine(painter, QPointF(panel.TipX(), y - 4), panel.TipLe());
    if (!label.isEmpty()) DimensionText(painter, QPointF(labelX, y - 16), label);
}

void ChordwiseDimension(QPainter& painter, double x, double top, double bottom, double fromXTop,
                        double fromXBottom)
{
    // The extension overshoots the dimension line by 4 pixels on the side away from the measured
    // point: for x = 100 it ends at 104 when coming from 60, and at 96 when coming from 150.
    ExtensionLine(painter, QPointF(fromXTop, top), QPointF(x + (fromXTop < x ? 4 : -4), top));
    ExtensionLine(painter, QPointF(fromXBottom, bottom),
                  QPointF(x + (fromXBottom < x ? 4 : -4), bottom));
    DimensionLine(painter, QPointF(x, top), QPointF(x, bottom));
}

void EdgesOverFuselage(QPainter& painter, const HalfPanel& panel, double fuselageRight)
{
    // Both edges are interpolated linearly along the span, so HalfSpan must not be zero. With
    // RootLeY 50, RootChord 60, HalfSpan 100, LeOffset 20, TipChord 30 and 10 pixels inside, yLe
    // is 52 and yTe is 110 - 1 = 109.
    const double inside = fuselageRight - panel.RootX;
    const double yLe = panel.RootLeY + panel.LeOffset * inside / panel.HalfSpan;
    const double yTe = panel.RootLeY + panel.RootChord
                       + (panel.LeOffset + panel.TipChord - panel.RootChord) * inside / panel.HalfSpan;
    DashedLine(painter, panel.RootLe(), QPointF(fuselageRight, yLe));
    DashedLine(painter, panel.RootTe(), QPointF(fuselageRight, yTe));
    DashedLine(painter, QPointF(fuselageRight, yLe), QPointF(fuselageRight, yTe));
}

void SmoothedText(QPainter& painter, const QColor& colour, const std::function<void(QPainter&)>& draw)
{
    // The letters are smoothed as the font means them to be, but the GIF's
    // palette holds 256 colours and the flat colours of the drawing must
    // stay exact: the letters' coverage is drawn on its own, in the pixels of
    // the picture (at its scale), and put down in kTextCoverageLevels steps.
    QPaintDevice* device = painter.device();
    if (!device || device->width() <= 0 || device->height() <= 0) return;
    QImage coverage(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter letters(&coverage);
        // The new painter inherits nothing else, so the callback has to set its own font.
        letters.setTransform(painter.transform());
        letters.setRenderHint(QPainter::TextAntialiasing, true);
        letters.setPen(Qt::black);
        draw(letters);
    }

    QImage ink(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    constexpr int kStep = 255 / (kTextCoverageLevels - 1);
    for (int y = 0; y < coverage.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            // Rounds to the nearest multiple of kStep, which is 255 / 15 = 17: 8 becomes 0, 9
            // becomes 17, 100 becomes 102 and 255 stays full. Only the coverage's alpha is used.
            const int alpha = (qAlpha(in[x]) + kStep / 2) / kStep * kStep;
            out[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alpha));
        }
    }
    painter.save();
    // The ink is already in device pixels; with the transform left on, it would be scaled and
    // shifted a second time.
    painter.resetTransform();
    painter.drawImage(0, 0, ink);
    painter.restore();
}

void Text(QPainter& painter, QPointF topLeft, const QString& text, const QColor& colour,
          int pixelSize, bool bold)
{
    SmoothedText(painter, colour, [&](QPainter& letters) {
        letters.setFont(PictureFont(pixelSize, bold));
        letters.drawText(QRectF(topLeft, QSizeF(400, 100)), Qt::AlignLeft | Qt::AlignTop, text);
    });
}

// Draws straight on the given painter, so smoothing follows that painter's own hints and not the
// coverage steps of SmoothedText.
void CentredText(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
                 const QFont& font, bool outlined)
{
    painter.save();
    painter.setFont(font);
    const QRectF box(centre.x() - 200, centre.y() - 50, 400, 100);
    if (outlined) {
        painter.setPen(QColor(0, 0, 0));
        // Eight black copies, one pixel off in each direction, make the outline. They must come
        // before the coloured text, which would otherwise be covered.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) painter.drawText(box.translated(dx, dy), Qt::AlignCenter, text);
    }
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void CgMark(QPainter& painter, QPointF centre, double radius)
{
    painter.save();
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.setPen(Qt::NoPen);
    // Qt's angles run counter-clockwise from three o'clock in 1/16 degree.
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.setBrush(quarter % 2 == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255));
        painter.drawPie(circle, quarter * 90 * 16, 90 * 16);
    }
    // Without this the ellipse would be filled with the last quarter's white and hide the pies.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.drawEllipse(circle);
    const double arm = radius * 1.45;
    painter.drawLine(QPointF(centre.x() - arm, centre.y()), QPointF(centre.x() + arm, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - arm), QPointF(centre.x(), centre.y() + arm));
    painter.restore();
}

}  // namespace pictures
