/*
 * Turns painter calls into lists of lines, polygons and texts that a test can search. The painter
 * hands over its state through updateState, and the drawing calls that follow map their geometry
 * by the kept transform and store it with the pen's colour. Paths, ellipses and pixmaps leave no
 * record. The lists grow for as long as the device lives, so a test that looks at sheets one by
 * one needs a fresh device for each.
 */
#pragma once
// A paint device that records what is painted on it, in device coordinates,
// with the pen's colour: the drawing's tests measure where things landed.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <vector>

namespace lumavek::drawing::testing {

struct RecordedLine {
    QLineF line;
    QColor colour;
    Qt::PenStyle style;
};
struct RecordedPolygon {
    QPolygonF points;
    QColor pen;
    Qt::PenStyle style;
};
struct RecordedText {
    QString text;
    QPointF at;
    QColor colour;
    // The text's box (its advance, ascent and descent) in device
    // coordinates, and its font.
    QRectF box;
    QFont font;
    // The painter's clip around it in device coordinates; null when it
    // clips nothing.
    QRectF clip;
};

class RecordingEngine : public QPaintEngine {
public:
    // With all features claimed, the painter hands over untransformed geometry and leaves the
    // transform to the engine, which is why the drawing methods map their points themselves.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Takes over just the parts flagged as changed; the others keep their last value, so pen, font
    // and transform hold between calls.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform) transform = state.transform();
        if (state.state() & DirtyPen) pen = state.pen();
        if (state.state() & DirtyFont) font = state.font();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) this->lines.push_back({transform.map(lines[i]), pen.color(), pen.style()});
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) drawLines(std::vector<QLineF>{QLineF(lines[i])}.data(), 1);
    }
    // The mode is dropped: an open polyline and a filled polygon are recorded alike, and the brush
    // not at all.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF poly;
        for (int i = 0; i < count; ++i) poly << transform.map(points[i]);
        polygons.push_back({poly, pen.color(), pen.style()});
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        std::vector<QPointF> f(points, points + count);
        drawPolygon(f.data(), count, mode);
    }
    void drawPath(const QPainterPath&) override {}
    void drawEllipse(const QRectF&) override {}
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // Mapped as a polygon, so a rotated rectangle keeps its corners instead of growing to
            // its bounding box.
            const QPolygonF poly = transform.map(QPolygonF(rects[i]));
            polygons.push_back({poly, pen.color(), pen.style()});
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The point lies on the baseline and y grows downwards: at (10, 50) with ascent 8, descent
        // 2 and width 30 the box runs from (10, 42) to (40, 52).
        const QRectF local(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        QRectF clip;
        // The clip's bounds come in the painter's logical coordinates, so they are mapped before
        // they are stored.
        if (painter() && painter()->hasClipping())
            clip = painter()->transform().mapRect(painter()->clipBoundingRect());
        texts.push_back({item.text(), transform.map(p), pen.color(), transform.mapRect(local), font, clip});
    }

    QTransform transform;
    QPen pen;
    QFont font;
    std::vector<RecordedLine> lines;
    std::vector<RecordedPolygon> polygons;
    std::vector<RecordedText> texts;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must hand out an engine that can be written to.
    mutable RecordingEngine engine;

protected:
    // Fixed values keep the results independent of the screen. The pixel ratio of 1 adds no
    // scaling, so a painter without a transform records the very numbers it was given.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 100000;
        case PdmWidthMM:
        case PdmHeightMM: return 100000;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

}  // namespace lumavek::drawing::testing
