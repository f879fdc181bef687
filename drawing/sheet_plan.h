#pragma once
// Which sheets the template is made of: only those that carry part of the
// drawing, the grid placed so that the drawing (and the root rib on its
// centre line) takes as few of them as it can, the legend in a free part of
// one of them, which is then sheet 1. And the compact arrangement: the
// tailplane or foreplane set where the template takes fewest sheets.

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <string_view>
#include <vector>

#include "drawing/planform_drawing.h"
#include "drawing/tiling.h"

class QPainter;

namespace lumavek::drawing {

struct Correction;

// Where a drawing puts ink, in drawing millimetres, recorded from its own
// Paint.
class Ink {
public:
    static Ink Of(const PlanformDrawing& drawing, const PaintOptions& options);
    QRectF Bounds() const { return bounds_; }
    // Whether anything is painted inside r.
    bool Touches(const QRectF& r) const;

    void AddLine(const QLineF& line);
    void AddPolygon(const QPolygonF& polygon);
    void AddBox(const QRectF& box);

private:
    std::vector<QLineF> lines_;
    std::vector<QPolygonF> polygons_;
    std::vector<QRectF> boxes_;
    QRectF bounds_;
};

enum class Arrangement { True, Compact };
std::optional<Arrangement> ArrangementFromName(std::string_view name);  // "true", "compact"

// The drawing in the arrangement: compact moves the tailplane or foreplane
// beside the wing where the template on that paper takes fewest sheets.
PlanformDrawing Arranged(const PlanformDrawing& drawing, Arrangement arrangement, Paper paper);

// The legend of sheet 1 (page millimetres), its lines wrapped to width.
QSizeF LegendSize(const PlanformDrawing& drawing, double correctionX, double correctionY, double width);
void PaintLegend(QPainter& painter, const PlanformDrawing& drawing, QPointF topLeft, double correctionX,
                 double correctionY, double width);

// The plan of the sheets for a drawing scaled by the correction.
Tiling PlanSheets(const PlanformDrawing& drawing, Paper paper, double correctionX, double correctionY);

// The registration marks of a join, in page millimetres of the sheet: the
// centres of the crosses in the overlap with the neighbour to the right
// (dx = 1), left (-1), below (dy = 1) or above (-1).
std::vector<QPointF> JoinMarks(const Tiling& tiling, int dx, int dy);

}  // namespace lumavek::drawing
