/*
 * Records what a drawing paints as lines, polygons and boxes, then lays a grid of sheets over that
 * ink at several origins and in both orientations, and picks the plan with the lowest score.
 * Planning works in drawing millimetres, while sheets and the legend are in page millimetres;
 * dividing by the correction cx or cy goes from page to drawing. The legend is measured and
 * painted from the same wrapped rows, so the free rectangle found for it matches what is painted
 * later. The compact arrangement reruns the same planner on copies of the drawing with one surface
 * moved, and keeps the best copy.
 */
#include "drawing/sheet_plan.h"

#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "drawing/template_output.h"

namespace lumavek::drawing {

namespace {

// ---- what the drawing paints, recorded

class InkEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter hand over untransformed coordinates and the real brush
    // instead of emulating them, so each drawing call here has to apply transform_ itself.
    explicit InkEngine(Ink* ink) : QPaintEngine(QPaintEngine::AllFeatures), ink_(ink) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged as dirty are read from the state; the members keep the earlier
        // values for the rest. Drawing calls carry no pen or brush of their own and depend on
        // these copies.
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen();
        if (state.state() & DirtyBrush) brush_ = state.brush();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        if (pen_.style() == Qt::NoPen) return;
        for (int i = 0; i < count; ++i) ink_->AddLine(transform_.map(lines[i]));
    }
    // Each whole-number line goes through the floating-point overload, which holds the pen test
    // and the mapping, so both kinds follow one rule.
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF poly;
        for (int i = 0; i < count; ++i) poly << transform_.map(points[i]);
        Shape(poly);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        std::vector<QPointF> f(points, points + count);
        drawPolygon(f.data(), count, mode);
    }
    void drawPath(const QPainterPath& path) override { Shape(transform_.map(path.toFillPolygon())); }
    // The ellipse is recorded as its bounding rectangle, not its curve. With a brush, the corners
    // outside the curve therefore count as ink too.
    void drawEllipse(const QRectF& r) override { Shape(transform_.map(QPolygonF(r))); }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) Shape(transform_.map(QPolygonF(rects[i])));
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { ink_->AddBox(transform_.mapRect(r)); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The point given is on the baseline, so the box starts one ascent above it: baseline 10,
        // ascent 2 and descent 0.5 give a box from 8 to 10.5. For rotated text, mapRect yields the
        // upright rectangle around the turned box.
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        ink_->AddBox(transform_.mapRect(box));
    }

private:
    void Shape(const QPolygonF& poly)
    {
        // An outline only is ink along its edges; a filled one inside too.
        if (brush_.style() != Qt::NoBrush && brush_.color().alpha() > 0) ink_->AddPolygon(poly);
        // The edges are recorded for a filled shape as well. The modulo joins the last point back
        // to the first, so the outline is closed whether or not the polygon repeats its first
        // point. The pen's width is not recorded.
        if (pen_.style() != Qt::NoPen)
            for (int i = 0; i < poly.size(); ++i) ink_->AddLine(QLineF(poly[i], poly[(i + 1) % poly.size()]));
    }
    Ink* ink_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

// A paint device with no pixels, which exists so that a QPainter can be opened on the recording
// engine. The engine is mutable because paintEngine() is const but must return a pointer to
// non-const.
class InkDevice : public QPaintDevice {
public:
    explicit InkDevice(Ink* ink) : engine_(ink) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 1000000;
        case PdmWidthMM:
        case PdmHeightMM: return 1000000;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this answer by the same scale to get the fractional pixel ratio, so the
        // result is 1. Falling through to the default 0 would report a ratio of 0.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    mutable InkEngine engine_;
};

// The part of the segment inside r, if any (Liang-Barsky).
bool SegmentTouches(const QLineF& l, const QRectF& r)
{
    // t0 and t1 bound the part of the segment still inside, as fractions of its length. Each row
    // demands p * t <= q for one side; negative p raises t0, positive p lowers t1. For
    // (0,0)-(10,0) and a rectangle with x 4 to 6 and y -1 to 1, the left side gives t0 = 0.4, the
    // right side t1 = 0.6, so they touch. Merely reaching an edge counts as touching.
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double pq[4][2] = {{-dx, l.x1() - r.left()},
                             {dx, r.right() - l.x1()},
                             {-dy, l.y1() - r.top()},
                             {dy, r.bottom() - l.y1()}};
    for (const auto& [p, q] : pq) {
        // The segment runs parallel to this side: it is either wholly beyond it, or this side sets
        // no limit. The test also keeps the division below from dividing by zero.
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// A line drawn leftwards or upwards would give a rectangle of negative size; normalizing swaps its
// sides.
QRectF LineBox(const QLineF& l) { return QRectF(l.p1(), l.p2()).normalized(); }

}  // namespace

void Ink::AddLine(const QLineF& line)
{
    lines_.push_back(line);
    // A level or upright line has a box of zero height or width, which QRectF::intersects never
    // reports as intersecting. The small margin gives it an area, and also keeps a single point
    // from making a null box, which bounds_ uses to mean that nothing is recorded yet.
    const QRectF box = LineBox(line).adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
    bounds_ = bounds_.isNull() ? box : bounds_.united(box);
}

void Ink::AddPolygon(const QPolygonF& polygon)
{
    polygons_.push_back(polygon);
    const QRectF box = polygon.boundingRect();
    bounds_ = bounds_.isNull() ? box : bounds_.united(box);
}

void Ink::AddBox(const QRectF& box)
{
    boxes_.push_back(box);
    bounds_ = bounds_.isNull() ? box : bounds_.united(box);
}

// Takes r in the coordinates of the recorded ink, drawing millimetres. Bounding boxes are compared
// before the exact tests because the planner calls this for many rectangles at each origin.
bool Ink::Touches(const QRectF& r) const
{
    for (const QRectF& b : boxes_)
        if (b.intersects(r)) return true;
    for (const QLineF& l : lines_)
        if (LineBox(l).adjusted(-1e-3, -1e-3, 1e-3, 1e-3).intersects(r) && SegmentTouches(l, r)) return true;
    for (const QPolygonF& poly : polygons_) {
        if (!poly.boundingRect().intersects(r)) continue;
        // If no edge reaches r, then r lies wholly inside or wholly outside the polygon, so its
        // centre decides for all of it. A polygon lying entirely within r is found by the edge
        // loop that follows.
        if (poly.containsPoint(r.center(), Qt::OddEvenFill)) return true;
        for (int i = 0; i < poly.size(); ++i)
            if (SegmentTouches(QLineF(poly[i], poly[(i + 1) % poly.size()]), r)) return true;
    }
    return false;
}

Ink Ink::Of(const PlanformDrawing& drawing, const PaintOptions& options)
{
    // The device's engine holds a pointer to this local, so painting has to be finished with
    // p.end() before the ink is handed back.
    Ink ink;
    InkDevice device(&ink);
    QPainter p(&device);
    drawing.Paint(p, options);
    p.end();
    return ink;
}

std::optional<Arrangement> ArrangementFromName(std::string_view name)
{
    std::string lower(name);
    // The cast to unsigned char matters: tolower is undefined for negative values, which plain
    // char can give for bytes beyond ASCII. Case is ignored, so "Compact" is accepted; other
    // names, the empty one included, give nullopt.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return Arrangement::True;
    if (lower == "compact") return Arrangement::Compact;
    return std::nullopt;
}

// ---- the legend

namespace {

constexpr double kLegendText = 2.5;
constexpr double kLegendTitle = 3.5;
constexpr double kLegendPitch = 3.6;
constexpr double kLegendPadding = 2;
constexpr double kSample = 12;  // a line's sample, left of its meaning

enum class Sample { None, Cg, NeutralPoint, Band, Mac, Construction, Joint, CentreLine, Overlap, Cross };

// One entry of the legend, or one row of it after wrapping. Only the first row of an entry carries
// sample; further rows have None there and rely on indentOf to line up under the first row's text.
struct LegendLine {
    QString text;
    Sample sample = Sample::None;
    bool bold = false;
    double height = kLegendText;
    Sample indentOf = Sample::None;  // the entry's sample, for the indent of its further lines
};

std::vector<LegendLine> LegendLines(const PlanformDrawing& d, double cx, double cy)
{
    std::vector<LegendLine> lines;
    PaintOptions o;
    o.correctionX = cx;
    o.correctionY = cy;
    const QStringList title = d.TitleLines(o);
    for (int i = 0; i < title.size(); ++i)
        lines.push_back({title[i], Sample::None, i == 0 || d.Warnings().contains(title[i]), i == 0 ? kLegendTitle : kLegendText});
    using C = TTextCode;
    // The index is used unchecked, so a drawing that says it is compact must have a movable
    // surface. Arranged keeps to this by returning early when the index is negative.
    lines.push_back({d.Compact() ? d.Said(C::LegendCompact, {ShownArg(d.Surfaces()[d.MovableSurface()].name)})
                                 : d.Said(C::LegendTrue),
                     Sample::None});
    lines.push_back({d.Said(C::LegendHeading), Sample::None, true});
    lines.push_back({d.Said(C::LegendCg), Sample::Cg});
    lines.push_back({d.Said(C::LegendNeutralPoint), Sample::NeutralPoint});
    lines.push_back({d.Said(C::LegendBand, {PlainNumberArg(d.BandLowMargin(), d.Format()),
                                            PlainNumberArg(d.BandHighMargin(), d.Format())}),
                     Sample::Band});
    lines.push_back({d.Said(C::LegendMac), Sample::Mac});
    lines.push_back({d.Said(C::LegendConstruction), Sample::Construction});
    lines.push_back({d.Said(C::LegendJoint), Sample::Joint});
    lines.push_back({d.Said(C::LegendCentreLine), Sample::CentreLine});
    lines.push_back({d.Said(C::LegendOverlap), Sample::Overlap});
    lines.push_back({d.Said(C::LegendCross), Sample::Cross});
    lines.push_back({d.Said(C::LegendMeasure), Sample::None, true});
    lines.push_back({d.Said(C::LegendPageMap), Sample::None});
    return lines;
}

// Entries with a sample start 15 mm in, 12 for the sample and 3 of space. Headings and plain
// sentences start at the padding.
double LineIndent(const LegendLine& l)
{
    return l.sample == Sample::None && l.indentOf == Sample::None ? 0 : kSample + 3;
}

// left is the sample's left end at the middle height of its row. The painter's pen and brush are
// restored afterwards, so the caller must set its own pen for the text.
void PaintSample(QPainter& p, Sample sample, QPointF left)
{
    const DrawingColours c = DrawingColours::Paper();
    const QPointF right = left + QPointF(kSample, 0);
    const auto pen = [](const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
        QPen pen(colour, width, style, Qt::FlatCap);
        // A cosmetic pen would be measured in device pixels; these widths have to scale with the
        // page like the rest of the legend.
        pen.setCosmetic(false);
        return pen;
    };
    p.save();
    p.setBrush(Qt::NoBrush);
    switch (sample) {
    case Sample::None: break;
    case Sample::Cg:
        p.setPen(pen(c.cg, 0.35));
        p.drawLine(left, right);
        p.drawEllipse(left + QPointF(kSample / 2, 0), 1.4, 1.4);
        break;
    case Sample::NeutralPoint:
        p.setPen(pen(c.neutralPoint, 0.18, Qt::DashLine));
        p.drawLine(left, right);
        p.setPen(Qt::NoPen);
        p.setBrush(c.neutralPoint);
        p.drawPolygon(QPolygonF{left + QPointF(kSample / 2, 0), left + QPointF(kSample / 2 - 1.2, 1.8),
                                left + QPointF(kSample / 2 + 1.2, 1.8)});
        break;
    case Sample::Band:
        p.setPen(Qt::NoPen);
        p.setBrush(c.band);
        p.drawRect(QRectF(left - QPointF(0, 1.2), QSizeF(kSample, 2.4)));
        break;
    case Sample::Mac:
        p.setPen(pen(c.mac, 0.35));
        p.drawLine(left, right);
        p.drawEllipse(left + QPointF(kSample / 4, 0), 0.8, 0.8);
        break;
    case Sample::Construction:
        p.setPen(pen(c.construction, 0.13, Qt::DashLine));
        p.drawLine(left, right);
        break;
    case Sample::Joint:
        p.setPen(pen(Qt::black, 0.35));
        p.drawLine(left + QPointF(kSample / 2, -1.6), left + QPointF(kSample / 2, 1.6));
        p.drawLine(left + QPointF(0, -1.6), left + QPointF(kSample, -1.6));
        p.drawLine(left + QPointF(0, 1.6), left + QPointF(kSample, 1.6));
        break;
    case Sample::CentreLine:
        p.setPen(pen(c.construction, 0.18, Qt::DashDotLine));
        p.drawLine(left, right);
        break;
    case Sample::Overlap:
        p.setPen(pen(Qt::black, 0.2, Qt::DashLine));
        p.drawLine(left, right);
        break;
    case Sample::Cross:
        p.setPen(pen(Qt::black, 0.2));
        p.drawLine(left + QPointF(kSample / 2 - 3, 0), left + QPointF(kSample / 2 + 3, 0));
        p.drawLine(left + QPointF(kSample / 2, -1.6), left + QPointF(kSample / 2, 1.6));
        p.drawEllipse(left + QPointF(kSample / 2, 0), 1.2, 1.2);
        break;
    }
    p.restore();
}

}  // namespace

namespace {

// The legend's lines wrapped to a width (page millimetres): an entry's
// sample stands on its first line.
std::vector<LegendLine> Wrapped(const PlanformDrawing& d, double cx, double cy, double width)
{
    std::vector<LegendLine> rows;
    for (const LegendLine& l : LegendLines(d, cx, cy)) {
        // At a width of 110 an entry with a sample has 110 - 4 - 15 = 91 mm for its text, and a
        // heading has 106.
        const double room = width - 2 * kLegendPadding - LineIndent(l);
        // A per cent sign stays with what it is a per cent of ("% MAC").
        QStringList words;
        // Only the word right after a lone per cent sign is glued to it: "25 % MAC of" becomes
        // "25", "% MAC", "of".
        for (const QString& word : l.text.split(QLatin1Char(' '))) {
            if (!words.isEmpty() && words.back() == QLatin1String("%")) words.back() += QLatin1Char(' ') + word;
            else words << word;
        }
        QString line;
        bool first = true;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // Words are added until the next one would pass the room. A word too long on its own
            // still gets a row and is not cut, so the legend can come out wider than the width
            // asked for; Evaluate therefore tests the measured size.
            if (!line.isEmpty() && TextWidth(longer, l.height, l.bold) > room) {
                rows.push_back({line, first ? l.sample : Sample::None, l.bold, l.height});
                rows.back().indentOf = l.sample;
                first = false;
                line = word;
            } else {
                line = longer;
            }
        }
        // Pushed without a test, so the last words are not lost and an entry with empty text still
        // takes up one row.
        rows.push_back({line, first ? l.sample : Sample::None, l.bold, l.height});
        rows.back().indentOf = l.sample;
    }
    return rows;
}

// Rows taller than ordinary text, which is the title, advance by 3.6 * 1.3 = 4.68 mm instead of
// 3.6.
double Pitch(const LegendLine& l) { return l.height > kLegendText ? kLegendPitch * 1.3 : kLegendPitch; }

}  // namespace

QSizeF LegendSize(const PlanformDrawing& d, double cx, double cy, double width)
{
    // The result is the size really used, not the width asked for: the longest row with its
    // indent, plus padding on both sides. One title row and ten ordinary ones give a height of 4 +
    // 4.68 + 36 = 44.68 mm.
    double widest = 0, height = 2 * kLegendPadding;
    for (const LegendLine& l : Wrapped(d, cx, cy, width)) {
        widest = std::max(widest, LineIndent(l) + TextWidth(l.text, l.height, l.bold));
        height += Pitch(l);
    }
    return {widest + 2 * kLegendPadding, height};
}

void PaintLegend(QPainter& p, const PlanformDrawing& d, QPointF topLeft, double cx, double cy, double width)
{
    // Pass the width kept in the plan as legendWidth. Another width wraps the rows differently,
    // and the frame may then run over the drawing.
    const QSizeF size = LegendSize(d, cx, cy, width);
    p.save();
    QPen frame(Qt::black, 0.3);
    frame.setCosmetic(false);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(topLeft, size));
    double y = topLeft.y() + kLegendPadding;
    for (const LegendLine& l : Wrapped(d, cx, cy, width)) {
        const double pitch = Pitch(l);
        const double x = topLeft.x() + kLegendPadding;
        PaintSample(p, l.sample, QPointF(x, y + pitch / 2));
        p.setPen(d.Warnings().contains(l.text) ? DrawingColours::Paper().cg : QColor(Qt::black));
        DrawText(p, QPointF(x + LineIndent(l), y + pitch / 2), l.text, l.height, Qt::AlignLeft | Qt::AlignVCenter, 0,
                 l.bold);
        y += pitch;
    }
    p.restore();
}

// ---- the sheets

namespace {

// A plan and how good it is; lower is better in both numbers. The starting score is the largest
// int, so the first plan evaluated replaces a default one. rootSplit is 0 when the centre line
// lies clear inside a column.
struct Candidate {
    Tiling tiling;
    int score = std::numeric_limits<int>::max();
    int rootSplit = 1;
};

// The drawing's rectangle (drawing millimetres) that sheet (column, row)
// shows, and a page rectangle of it.
QRectF CellRect(const Tiling& t, int column, int row, double cx, double cy)
{
    return QRectF(t.originX + column * t.StepX() / cx, t.originY + row * t.StepY() / cy, t.areaWidth / cx,
                  t.areaHeight / cy);
}
// The inverse of placing the drawing on a sheet: a page point at the area's top left gives that
// sheet's corner in the drawing. Passing the whole area gives the same rectangle as CellRect.
QRectF PageToDrawing(const Tiling& t, int column, int row, const QRectF& page, double cx, double cy)
{
    return QRectF(t.originX + (column * t.StepX() + page.left() - t.areaLeft) / cx,
                  t.originY + (row * t.StepY() + page.top() - t.areaTop) / cy, page.width() / cx,
                  page.height() / cy);
}

// Sheets for the grid at this origin: which carry ink, where the legend goes.
Candidate Evaluate(const Ink& ink, Tiling t, const std::vector<std::pair<double, QSizeF>>& legends,
                   const PlanformDrawing& d, double cx, double cy)
{
    const QRectF b = ink.Bounds();
    const double stepX = t.StepX() / cx, stepY = t.StepY() / cy;
    // The first sheet covers a full area and each further one adds a step. With an area of 190, a
    // step of 180 and ink ending 550 from the origin, (550 - 190) / 180 = 2 more, so 3 columns.
    // The 1e-9 keeps rounding error from adding a sheet when the fit is exact.
    t.columns = 1 + std::max(0, static_cast<int>(std::ceil((b.right() - t.originX - t.areaWidth / cx) / stepX - 1e-9)));
    t.rows = 1 + std::max(0, static_cast<int>(std::ceil((b.bottom() - t.originY - t.areaHeight / cy) / stepY - 1e-9)));
    t.sheets.clear();
    std::vector<int> kept;
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.columns; ++c)
            // What lies in the overlap with the sheet to the left or above
            // is on that sheet already.
            if (ink.Touches(CellRect(t, c, r, cx, cy).adjusted(c > 0 ? kOverlap / cx : 0, r > 0 ? kOverlap / cy : 0, 0, 0)))
                kept.push_back(t.Page(c, r));
    // A drawing without ink still gets one sheet; the fallback for the legend also relies on
    // kept.front() existing.
    if (kept.empty()) kept.push_back(0);

    // The legend in a free part of a sheet, away from the overlaps: the
    // widest that fits, narrower (and taller) where the room is narrow.
    t.legendGrid = -1;
    bool legendAlone = false;
    const double inset = kOverlap + 2;
    const QRectF usable(t.areaLeft + inset, t.areaTop + inset, t.areaWidth - 2 * inset, t.areaHeight - 2 * inset);
    for (const auto& [width, legend] : legends) {
        if (legend.width() > usable.width() || legend.height() > usable.height()) continue;
        for (int grid : kept) {
            const int c = grid % t.columns, r = grid / t.columns;
            // Corners are tried first, then positions 10 mm apart. With usable space from 20 to
            // 190 and a legend 130 wide, x takes 20, 60, 30, 40, 50.
            std::vector<double> xs{usable.left(), usable.right() - legend.width()},
                ys{usable.top(), usable.bottom() - legend.height()};
            for (double x = usable.left() + 10; x < usable.right() - legend.width(); x += 10) xs.push_back(x);
            for (double y = usable.top() + 10; y < usable.bottom() - legend.height(); y += 10) ys.push_back(y);
            for (double y : ys) {
                for (double x : xs) {
                    const QRectF at(QPointF(x, y), legend);
                    // The legend's place is widened by 2 mm on each side and turned into drawing
                    // millimetres, the unit in which ink is recorded.
                    if (!ink.Touches(PageToDrawing(t, c, r, at.adjusted(-2, -2, 2, 2), cx, cy))) {
                        t.legendGrid = grid;
                        t.legendLeft = x;
                        t.legendTop = y;
                        // This is the wrapping width to give PaintLegend, not the measured width
                        // of the legend.
                        t.legendWidth = width;
                        break;
                    }
                }
                // A break leaves one loop only, so a legendGrid that is no longer negative serves
                // as the signal to leave the outer ones.
                if (t.legendGrid >= 0) break;
            }
            if (t.legendGrid >= 0) break;
        }
        if (t.legendGrid >= 0) break;
    }
    // No sheet has room for it: a sheet of its own below the drawing's
    // first column, rather than no legend.
    if (t.legendGrid < 0 && !legends.empty()) {
        // Adding a row leaves the grid numbers already in kept valid, because a number is taken
        // apart by the count of columns, which stays the same.
        t.rows += 1;
        const int column = kept.front() % t.columns;
        t.legendGrid = t.Page(column, t.rows - 1);
        t.legendLeft = usable.left();
        t.legendTop = usable.top();
        // The widest legend is taken if none fits the usable area; otherwise the loop replaces it
        // with the first that does.
        t.legendWidth = legends.front().first;
        for (const auto& [width, legend] : legends)
            if (legend.width() <= usable.width() && legend.height() <= usable.height()) {
                t.legendWidth = width;
                break;
            }
        kept.push_back(t.legendGrid);
        legendAlone = true;
    }
    // The legend's sheet is sheet 1, the rest follow by rows.
    if (t.legendGrid >= 0) t.sheets.push_back(t.legendGrid);
    for (int grid : kept)
        if (grid != t.legendGrid) t.sheets.push_back(grid);

    // Doubling the pages leaves the odd numbers for the penalty: 6 pages with the legend alone on
    // one score 13, which loses to 6 pages at 12 but still beats 7 at 14.
    Candidate candidate;
    candidate.tiling = t;
    // A legend on a sheet of its own costs that sheet, and a little more:
    // with as many sheets, one carrying it beside the drawing is better.
    candidate.score = t.Pages() * 2 + (legendAlone ? 1 : 0);
    // The root rib and the centre line inside one column, clear of its overlaps.
    const double x0 = d.Wing().centreX;
    const double within = x0 - t.originX;
    // How far the centre line lies into its column. It must keep 5 mm of drawing beyond the
    // overlap at both sides to count as unsplit.
    const double inColumn = std::fmod(within, stepX);
    candidate.rootSplit = inColumn > kOverlap / cx + 5 && inColumn < t.areaWidth / cx - kOverlap / cx - 5 ? 0 : 1;
    return candidate;
}

bool Better(const Candidate& a, const Candidate& b)
{
    // The centre line only settles ties in score. Equal plans give false, so the plan found
    // earlier stays and the order of the attempts matters.
    if (a.score != b.score) return a.score < b.score;
    return a.rootSplit < b.rootSplit;
}

Candidate BestPlan(const PlanformDrawing& d, Paper paper, double cx, double cy)
{
    PaintOptions o;
    o.titleBlock = false;
    const Ink ink = Ink::Of(d, o);
    // Lines are recorded without their pen width, so the drawing's extent is taken 1 mm larger on
    // every side.
    const QRectF b = ink.Bounds().adjusted(-1, -1, 1, 1);
    // A drawing far beyond any template (refused by its count of sheets) is
    // not planned sheet by sheet: its plain grid says how many it would take.
    const Tiling plain = PlanTiling(b.width() * cx, b.height() * cy, paper);
    // Multiplied as long long, since the two counts could overflow an int. The plan returned here
    // has had no legend placed, but its score is on the same scale, so Arranged can still compare
    // it.
    if (static_cast<long long>(plain.columns) * plain.rows > 4LL * kMostTemplateSheets) {
        Candidate grid;
        grid.tiling = plain;
        grid.tiling.originX = b.left();
        grid.tiling.originY = b.top();
        grid.score = plain.Pages() * 2;
        return grid;
    }
    std::vector<std::pair<double, QSizeF>> legends;
    // The legend's size does not depend on the grid, so it is measured once per width rather than
    // for each origin. Evaluate takes the first width that fits, hence the widest comes first.
    for (double width : {200.0, 160.0, 130.0, 110.0}) legends.push_back({width, LegendSize(d, cx, cy, width)});
    Candidate best;
    for (bool landscape : {false, true}) {
        Tiling base = PlanTiling(0, 0, paper, landscape);
        const double areaW = base.areaWidth / cx, areaH = base.areaHeight / cy;
        const double stepX = base.StepX() / cx, stepY = base.StepY() / cy;
        const int columns = TilesNeeded(b.width() * cx, base.areaWidth), rows = TilesNeeded(b.height() * cy, base.areaHeight);
        // The length this many sheets cover together. Two columns with an area of 190 and a step
        // of 180 span 370; centred on a drawing 300 wide, the grid starts 35 before its left edge.
        const double spanX = areaW + (columns - 1) * stepX, spanY = areaH + (rows - 1) * stepY;
        std::vector<double> xs{b.left(), b.center().x() - spanX / 2};
        // The centre line in the middle of a column.
        const double x0 = d.Wing().centreX;
        // The smallest number of steps that brings the origin to the left edge or beyond it. With
        // the edge at -500, the centre line at 0, an area of 190 and a step of 180, 405 / 180 =
        // 2.25 gives k = 3 and the origin -95 - 540 = -635.
        const double k = std::ceil((x0 - areaW / 2 - b.left()) / stepX);
        xs.push_back(x0 - areaW / 2 - k * stepX);
        xs.push_back(x0 - areaW / 2 - (k - 1) * stepX);
        const std::vector<double> ys{b.top(), b.center().y() - spanY / 2, b.bottom() - spanY};
        for (double x : xs)
            for (double y : ys) {
                Tiling t = base;
                t.originX = std::min(x, b.left());
                // Columns are counted rightwards from the origin, so one to the right of the left
                // edge would leave ink on no sheet.
                if (x > b.left()) continue;
                t.originY = std::min(y, b.top());
                const Candidate c = Evaluate(ink, t, legends, d, cx, cy);
                if (Better(c, best)) best = c;
            }
    }
    return best;
}

}  // namespace

Tiling PlanSheets(const PlanformDrawing& d, Paper paper, double cx, double cy)
{
    return BestPlan(d, paper, cx, cy).tiling;
}

PlanformDrawing Arranged(const PlanformDrawing& d, Arrangement arrangement, Paper paper)
{
    const int index = d.MovableSurface();
    if (index < 0) return d;
    // Starting from the true arrangement keeps moves from adding up when the drawing passed in is
    // already compact.
    const PlanformDrawing base = d.TrueArrangement();
    if (arrangement == Arrangement::True) return base;
    PaintOptions o;
    o.titleBlock = false;
    QRectF wingBox;
    for (int i = 0; i < static_cast<int>(base.Surfaces().size()); ++i) {
        if (i == index) continue;
        const std::vector<QPointF> outline = base.Surfaces()[i].Outline();
        const QRectF box = QPolygonF(QList<QPointF>(outline.begin(), outline.end())).boundingRect();
        wingBox = wingBox.isNull() ? box : wingBox.united(box);
    }
    double labelsRight = wingBox.right();
    for (const auto& label : base.MarkLabels(o)) labelsRight = std::max(labelsRight, label.rect.right());
    const DrawnSurface& s = base.Surfaces()[index];
    const double semi = s.SemiSpan();
    // The surface's front and back are taken over both root and tip. With rootLe 600, a root chord
    // of 150, an offset of -30 and a tip chord of 100, it reaches from 570 to 750.
    const double top = std::min(s.rootLe, s.rootLe + s.dims.LeOffset);
    const double bottom = std::max(s.rootLe + s.dims.RootChord, s.rootLe + s.dims.LeOffset + s.dims.TipChord);
    // Room between the parts: behind the wing its span's dimension.
    constexpr double kGap = 14, kBehind = 20;
    // The new centre of the moved surface: with labels ending at 500 and a semi-span of 200 it is
    // 714, so the near tip stands 14 mm clear of them.
    const double beside = labelsRight + kGap + semi;
    // Each place is where the surface's centre line and its front edge should end up; the loop
    // below turns it into an offset from the present position.
    std::vector<QPointF> places;
    // Beside the wing, level with its front or its back; behind it, on the
    // centre line or behind one half.
    for (double dy : {-3.0, 0.0, 3.0, 8.0}) places.push_back({beside, wingBox.top() + dy});
    places.push_back({beside, wingBox.bottom() - (bottom - top)});
    for (double x : {0.0, wingBox.left() + semi + 8, wingBox.right() - semi})
        places.push_back({x, wingBox.bottom() + kBehind});
    std::optional<PlanformDrawing> best;
    Candidate bestPlan;
    for (const QPointF& place : places) {
        const PlanformDrawing moved = base.Moved(index, QPointF(place.x() - s.centreX, place.y() - top));
        // Every place gets a full plan, at a correction of 1 in both directions, so the
        // arrangement does not depend on the printer's correction. On equal plans the earlier
        // place wins.
        const Candidate plan = BestPlan(moved, paper, 1, 1);
        if (!best || Better(plan, bestPlan)) {
            best = moved;
            bestPlan = plan;
        }
    }
    return *best;
}

std::vector<QPointF> JoinMarks(const Tiling& t, int dx, int dy)
{
    // dx is looked at first, and dy counts only when dx is 0. With an area from 10 to 200 and an
    // overlap of 10, the marks stand at x = 195 for the right neighbour and 15 for the left. They
    // are 180 apart, so on sheets stepped by 180 the crosses fall on each other.
    const QRectF area(t.areaLeft, t.areaTop, t.areaWidth, t.areaHeight);
    std::vector<QPointF> marks;
    if (dx != 0) {
        const double x = dx > 0 ? area.right() - kOverlap / 2 : area.left() + kOverlap / 2;
        for (double f : {0.3, 0.7}) marks.push_back({x, area.top() + f * area.height()});
    } else {
        const double y = dy > 0 ? area.bottom() - kOverlap / 2 : area.top() + kOverlap / 2;
        for (double f : {0.3, 0.7}) marks.push_back({area.left() + f * area.width(), y});
    }
    return marks;
}

}  // namespace lumavek::drawing
