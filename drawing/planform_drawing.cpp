#include "drawing/planform_drawing.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <exception>

#include "model/evaluate.h"
#include "model/fields.h"
#include "calc/layout_table.h"
#include "model/model_details.h"
#include "numbers/numbers.h"
#include "toolset_version.h"
#include "common/shown_text.h"

namespace lumavek::drawing {

namespace {

// Sizes on paper, in millimetres.
constexpr double kOutlinePen = 0.35;
constexpr double kThinPen = 0.18;
constexpr double kConstructionPen = 0.13;
constexpr double kText = 3.0;
constexpr double kSmallText = 2.5;
constexpr double kTitleText = 4.0;
constexpr double kLinePitch = 4.6;
constexpr double kArrow = 2.0;
constexpr double kDimensionGap = 9;       // centre line to the first dimension line
constexpr double kDimensionSpacing = 9;   // between dimension lines
constexpr double kTitleGap = 18;          // planform to the title block
constexpr double kTitleWidth = 175;
// Anything larger is no model aircraft, and would not draw sensibly.
constexpr double kLargestDrawn = 100000;
// The longest model name on the drawing and its sheets, in UTF-16 units: a
// line of the title block. A longer one is elided, so that it neither
// widens the title block (and the template) nor is laid out for minutes.
constexpr qsizetype kLongestNameDrawn = 80;

// The mean chord's construction is drawn within its surface and this much
// around it: beyond, it would only take paper.
constexpr double kConstructionMargin = 3;

// One family for every output, whichever fonts a process registered for its
// windows: a template from the command line tiles as the window's does.
QString FontFamily()
{
    static const QString family = [] {
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        if (QFontDatabase::families().contains(dejaVu)) return dejaVu;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

// Texts lower than this are not drawn (PaintOptions::smallestText, for the
// one Paint in progress on this thread).
thread_local double tSmallestText = 0;

// The pixel size is a whole number, so the font is set in tenths of a millimetre: 2.5 mm becomes
// 25 pixels, where 2.5 itself could not be set. Whoever uses the font must scale by 0.1. Qt takes
// no pixel size below 1, hence the lower limit.
QFont TextFont(double heightMm, bool bold)
{
    QFont font(FontFamily());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(heightMm * 10))));
    font.setBold(bold);
    return font;
}

// Not cosmetic, so the width is in the painter's units and grows with its scale. Flat caps end a
// line exactly at its coordinates, which the dimension lines rely on.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    return pen;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Fills a triangle with the painter's current brush, its point at `tip` and its base towards
// `from`. The head takes at most half the distance, so two heads on one short line meet without
// overlapping: on a 3 mm line each is 1.5 mm long instead of 2. With both points equal there is no
// direction, and nothing is drawn.
void Arrow(QPainter& p, QPointF tip, QPointF from)
{
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const double a = std::min(kArrow, len / 2);
    const QPolygonF head{tip, tip - u * a + n * a * 0.3, tip - u * a - n * a * 0.3};
    p.drawPolygon(head);
}


// The part of the segment a-b inside r (Liang-Barsky), if any.
std::optional<QLineF> ClipLine(QPointF a, QPointF b, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double pq[4][2] = {{-dx, a.x() - r.left()}, {dx, r.right() - a.x()}, {-dy, a.y() - r.top()}, {dy, r.bottom() - a.y()}};
    for (const auto& [pp, q] : pq) {
        if (pp == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / pp;
        if (pp < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return QLineF(QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
}

// A line cut to the painter's clip (a sheet of the tiled template): a long
// dashed line is otherwise broken into its dashes in full on every sheet,
// which made a large template slow to write.
void DrawClippedLine(QPainter& p, QPointF a, QPointF b)
{
    if (!p.hasClipping()) {
        p.drawLine(a, b);
        return;
    }
    if (const auto part = ClipLine(a, b, p.clipBoundingRect().adjusted(-2, -2, 2, 2))) p.drawLine(*part);
}

// Sets the smallest drawn text for one Paint.
class SmallestText {
public:
    explicit SmallestText(double height) : kept_(tSmallestText) { tSmallestText = height; }
    ~SmallestText() { tSmallestText = kept_; }
    SmallestText(const SmallestText&) = delete;
    SmallestText& operator=(const SmallestText&) = delete;

private:
    double kept_;
};

// A filled outline cut to the painter's clip, as DrawClippedLine cuts a
// line: zoomed in on a large drawing, the rasteriser otherwise walks edges
// millions of pixels long outside the view (Sutherland-Hodgman against each
// side of the clip's bounds, a margin beyond them).
void DrawClippedPolygon(QPainter& p, const std::vector<QPointF>& outline)
{
    if (!p.hasClipping() || outline.empty()) {
        p.drawPolygon(outline.data(), static_cast<int>(outline.size()));
        return;
    }
    // The new edges along the cut lie outside the clip by more than the
    // pen is wide, so that none of their stroke shows.
    const double margin = 2 + (p.pen().style() == Qt::NoPen ? 0 : p.pen().widthF());
    const QRectF r = p.clipBoundingRect().adjusted(-margin, -margin, margin, margin);
    std::vector<QPointF> in(outline), out;
    // Each side as "inside" and the crossing of an edge with it.
    const auto cut = [&](auto inside, auto cross) {
        out.clear();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const QPointF a = in[i], b = in[(i + 1) % in.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        in.swap(out);
    };
    const auto atX = [](QPointF a, QPointF b, double x) {
        return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    };
    const auto atY = [](QPointF a, QPointF b, double y) {
        return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
    };
    cut([&](QPointF q) { return q.x() >= r.left(); }, [&](QPointF a, QPointF b) { return atX(a, b, r.left()); });
    cut([&](QPointF q) { return q.x() <= r.right(); }, [&](QPointF a, QPointF b) { return atX(a, b, r.right()); });
    cut([&](QPointF q) { return q.y() >= r.top(); }, [&](QPointF a, QPointF b) { return atY(a, b, r.top()); });
    cut([&](QPointF q) { return q.y() <= r.bottom(); }, [&](QPointF a, QPointF b) { return atY(a, b, r.bottom()); });
    if (in.size() >= 3) p.drawPolygon(in.data(), static_cast<int>(in.size()));
}

}  // namespace

QString DrawingFontFamily() { return FontFamily(); }

QString Said(const TFormat& format, TTextCode code, std::vector<TTextArg> args)
{
    return QString::fromStdString(Render(TText(code, std::move(args)), format));
}

TTextArg ShownArg(const QString& text) { return VerbatimArg(text.toStdString()); }

TTextArg PlainNumberArg(double value, const TFormat& format)
{
    const QString czech = QString::number(value);
    return NameArg(czech.toStdString(),
                   QString(czech).replace(QLatin1Char('.'), Text(format.Separator)).toStdString());
}

TTextArg FixedNumberArg(double value, int decimals, const TFormat& format)
{
    const QString point = QString::number(value, 'f', decimals);
    return NameArg(QString(point).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString(),
                   QString(point).replace(QLatin1Char('.'), Text(format.Separator)).toStdString());
}

QString PlanformDrawing::Said(TTextCode code, std::vector<TTextArg> args) const
{
    return drawing::Said(format_, code, std::move(args));
}

void DrawText(QPainter& p, QPointF at, const QString& text, double heightMm, int align, double angle, bool bold)
{
    if (heightMm < tSmallestText) return;
    // A sheet of a tiled template shows a small part of the drawing: texts
    // that cannot reach into its clip are not laid out at all (no glyph is
    // wider than its em, whichever way the text runs).
    if (p.hasClipping()) {
        const double reach = (text.size() + 2) * heightMm;
        if (!p.clipBoundingRect().adjusted(-reach, -reach, reach, reach).contains(at)) return;
    }
    const QFont font = TextFont(heightMm, bold);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    double x = 0, y = 0;
    if (align & Qt::AlignRight)
        x = -w;
    else if (align & Qt::AlignHCenter)
        x = -w / 2;
    if (align & Qt::AlignTop)
        y = fm.ascent();
    else if (align & Qt::AlignBottom)
        y = -fm.descent();
    else if (align & Qt::AlignVCenter)
        y = (fm.ascent() - fm.descent()) / 2;
    p.save();
    p.translate(at);
    if (angle != 0) p.rotate(angle);
    p.scale(0.1, 0.1);
    p.setFont(font);
    p.drawText(QPointF(x, y), text);
    p.restore();
}

// Uses the same font as DrawText and divides its tenths back to millimetres, so the room reserved
// from this width fits what is drawn.
double TextWidth(const QString& text, double heightMm, bool bold)
{
    return QFontMetricsF(TextFont(heightMm, bold)).horizontalAdvance(text) / 10;
}

DrawingColours DrawingColours::FromPalette(const QPalette& palette)
{
    DrawingColours c;
    c.background = palette.color(QPalette::Base);
    c.ink = palette.color(QPalette::Text);
    // Lightness runs from 0 to 255. On a light background the colours not taken from the palette
    // keep their defaults.
    const bool dark = c.background.lightness() < 128;
    if (dark) {
        c.construction = QColor(150, 150, 150);
        c.surfaceFill = QColor(50, 62, 78);
        c.mac = QColor(90, 170, 255);
        c.neutralPoint = QColor(140, 160, 255);
        c.cg = QColor(255, 90, 90);
        c.extraCg = QColor(255, 170, 60);
        // The fourth figure is the alpha: the band is painted over the surfaces and must let them
        // show through.
        c.band = QColor(60, 200, 90, 80);
    }
    return c;
}

std::vector<QPointF> DrawnSurface::Outline() const
{
    if (joints.size() > 2) {
        const double c = centreX;
        std::vector<QPointF> corners;
        for (std::size_t i = joints.size(); i-- > 1;)
            corners.emplace_back(c - joints[i].Station, rootLe + joints[i].LeadingEdge);
        for (const TSectionJoint& j : joints) corners.emplace_back(c + j.Station, rootLe + j.LeadingEdge);
        for (std::size_t i = joints.size(); i-- > 0;)
            corners.emplace_back(c + joints[i].Station, rootLe + joints[i].LeadingEdge + joints[i].Chord);
        for (std::size_t i = 1; i < joints.size(); ++i)
            corners.emplace_back(c - joints[i].Station, rootLe + joints[i].LeadingEdge + joints[i].Chord);
        return corners;
    }
    const double s = SemiSpan();
    const double tipLe = rootLe + dims.LeOffset;
    const double tipTe = tipLe + dims.TipChord;
    const double c = centreX;
    return {{c - s, tipLe}, {c, rootLe}, {c + s, tipLe}, {c + s, tipTe}, {c, rootLe + dims.RootChord}, {c - s, tipTe}};
}

QString PlanformDrawing::LayoutName() const
{
    const TLayoutDescription& d = LayoutDescription(layout_);
    return Text(std::string(format_.Lang == Language::English ? d.EnglishName : d.Name));
}

QString PlanformDrawing::Number(double value) const
{
    return Text(NumberToText(RoundToDigit(value, -2), format_.Separator));
}

namespace {

// The surface's name inside a sentence and on the drawing.
TTextCode DrawnName(TSurfaceRole role)
{
    switch (role) {
    case TSurfaceRole::Wing: return TTextCode::WordWing;
    case TSurfaceRole::Tailplane: return TTextCode::WordTailplane;
    case TSurfaceRole::UpperWing: return TTextCode::WordUpperWing;
    case TSurfaceRole::LowerWing: return TTextCode::WordLowerWing;
    case TSurfaceRole::Foreplane: return TTextCode::WordForeplane;
    }
    return TTextCode::WordWing;
}

DrawnSurface Surface(const TSurfaceDetails& details, const TFormat& format)
{
    DrawnSurface s;
    s.name = Said(format, DrawnName(details.Role));
    s.dims = details.Surface.Outline();
    try {
        s.joints = SurfaceJoints(details.Surface);
    } catch (const std::exception&) {
        // Joints beyond a double's range: the outline alone, which is then
        // refused as too large to draw.
        s.joints.clear();
    }
    s.rootLe = details.RootLe;
    s.macStation = details.MacStation;
    s.macLe = details.RootLe + details.MacLe;
    s.mac = details.Mac;
    // The lower wing of a biplane lies under the upper one.
    s.dashed = details.Role == TSurfaceRole::LowerWing;
    return s;
}

// Refuses NaN and infinities as well as large values; the sign does not matter, and the limit
// itself still passes.
bool Drawable(double v) { return std::isfinite(v) && std::abs(v) <= kLargestDrawn; }

}  // namespace

std::optional<PlanformDrawing> PlanformDrawing::FromModel(const model::Model& m, QString* error,
                                                          const TFormat& format, const QDate& date)
{
    PlanformDrawing d;
    d.layout_ = m.layout;
    d.modelName_ = common::Elided(Text(m.name), kLongestNameDrawn);
    d.format_ = format;
    d.date_ = date;
    const std::string& sep = format.Separator;
    const auto fields = model::Fields(m.layout);
    const std::string marginUnit = Render(TText(TTextCode::DrawingMarginUnit), CzechFormat());
    for (std::size_t i = 0; i < fields.size() && i < m.texts.size(); ++i) {
        // The units are the layout's (mm, the margin's %bSAT): the margin's
        // in the drawing's words.
        const std::string_view unitOf = FieldUnit(LayoutDescription(m.layout), fields[i].name);
        const QString unit = QStringLiteral(" ") + (unitOf == marginUnit ? d.Said(TTextCode::DrawingMarginUnit)
                                                                          : Text(std::string(unitOf)));
        d.inputs_ << Text(std::string(fields[i].name)) + QStringLiteral(" = ") +
                         Text(model::ReplaceSeparator(m.texts[i], ".", sep)) + unit;
    }
    const auto fail = [&](const QString& message) -> std::optional<PlanformDrawing> {
        if (error) *error = message;
        return std::nullopt;
    };
    const model::Evaluation e = model::Evaluate(m, format);
    if (e.error) return fail(Text(*e.error));
    d.cgLabel_ = d.Said(TTextCode::DrawingCg);
    TDetails details;
    try {
        details = model::DetailsOf(m, e);
    } catch (const std::exception& failure) {
        return fail(Text(model::WithFullStop(failure.what())));
    }
    // What is drawn is the details record's, mapped to the drawing's axis.
    for (const TSurfaceDetails& s : details.Surfaces) d.surfaces_.push_back(Surface(s, format));
    d.cg_ = details.CgPosition;
    d.np_ = details.NeutralPoint;
    d.refMacLe_ = details.MeanChordLeadingEdge;
    d.refMac_ = details.MeanChord;
    d.margin_ = details.StaticMargin;
    d.bandLow_ = details.Band.Low;
    d.bandHigh_ = details.Band.High;
    if (e.source == model::ResultSource::Marker) {
        d.cgLabel_ = d.Said(TTextCode::DrawingCgFromMarkerNoReading);
    } else if (e.source == model::ResultSource::Reading && m.reading->marker) {
        d.cgLabel_ = d.Said(TTextCode::DrawingCgFromMarker);
    } else if (e.source == model::ResultSource::Reading) {
        d.cgLabel_ = d.Said(TTextCode::DrawingCgFromReading);
        // The CG that the marker's value of the user's own wing gives,
        // unless the reading was taken from the marker itself; without a
        // marker the reading's CG stands alone.
        if (details.Wing && details.Wing->CgByMarker)
            d.extra_.push_back({*details.Wing->CgByMarker, d.Said(TTextCode::DrawingCgFromMarker)});
    }
    const auto sideText = [&](double y) {
        if (y < 0) return TText(TTextCode::DrawingAheadOfRoot, {NumberArg(-y, -2)});
        if (y > 0) return TText(TTextCode::DrawingBehindRoot, {NumberArg(y, -2)});
        return TText(TTextCode::DrawingOnRoot);
    };
    for (const model::Warning& w : e.warnings) d.warnings_ << Text(w.text);
    d.resultText_ = d.Said(TTextCode::DrawingResult, {TextArg(sideText(d.cg_)), VerbatimArg(e.shownPercent)});
    bool ok = Drawable(d.cg_) && Drawable(d.np_) && Drawable(d.refMacLe_) && Drawable(d.refMac_);
    for (const ExtraCg& x : d.extra_) ok = ok && Drawable(x.y);
    for (const DrawnSurface& s : d.surfaces_) {
        ok = ok && Drawable(s.macLe) && Drawable(s.mac) && Drawable(s.macStation);
        for (const QPointF& c : s.Outline()) ok = ok && Drawable(c.x()) && Drawable(c.y());
        ok = ok && s.joints.size() >= 2;
        ok = ok && Drawable(s.rootLe - s.dims.TipChord) && Drawable(s.rootLe + s.dims.LeOffset - s.dims.RootChord) &&
             Drawable(s.rootLe + s.dims.RootChord + s.dims.TipChord) &&
             Drawable(s.rootLe + s.dims.LeOffset + s.dims.TipChord + s.dims.RootChord);
    }
    if (!ok) return fail(d.Said(TTextCode::DrawingTooLarge));
    return d;
}

QRectF PlanformDrawing::PlanformBounds(bool withConstruction) const
{
    QRectF r;
    for (const DrawnSurface& s : surfaces_) {
        const std::vector<QPointF> outline = s.Outline();
        QPolygonF poly(outline.begin(), outline.end());
        // The mean chord's construction reaches a little beyond the outline;
        // only a surface of one panel has it.
        QRectF box = poly.boundingRect();
        if (withConstruction && s.Panels() == 1) box.adjust(0, -kConstructionMargin, 0, kConstructionMargin);
        r = r.isNull() ? box : r.united(box);
    }
    for (double y : {cg_, np_, BandForward(), BandAft(), 0.0}) r = r.united(QRectF(0, y, 0.001, 0.001));
    for (const ExtraCg& x : extra_) r = r.united(QRectF(0, x.y, 0.001, 0.001));
    return r;
}

namespace {
// The columns left of the planform, for the mean chord's leading edge, the CG and the neutral
// point. It must match the columns PaintDimensions fills, since the room to the left is reckoned
// from it.
constexpr int kDimensionCount = 3;
}

QRectF PlanformDrawing::TitleRect(const PaintOptions& o) const
{
    const QRectF pb = PlanformBounds();
    const double left = pb.left();
    const QStringList lines = TitleLines(o);
    double width = kTitleWidth;
    for (int i = 0; i < lines.size(); ++i)
        width = std::max(width,
                         TextWidth(lines[i], i == 0 ? kTitleText : kText, i == 0 || warnings_.contains(lines[i])) + 4);
    const double height = (lines.size() + 0.6) * kLinePitch;
    return QRectF(left, pb.bottom() + kTitleGap, width, height);
}

namespace {

// The box of a text as DrawText draws it with Qt::AlignLeft | Qt::AlignTop at
// top-left.
QRectF TextBox(QPointF topLeft, const QString& text, double height, bool bold)
{
    const QFontMetricsF fm(TextFont(height, bold));
    return QRectF(topLeft, QSizeF(fm.horizontalAdvance(text) / 10, (fm.ascent() + fm.descent()) / 10));
}

constexpr double kLabelGap = 0.8;

}  // namespace

std::vector<QRectF> PlanformDrawing::MarkAreas() const
{
    const double semi = Wing().SemiSpan();
    std::vector<QRectF> areas{QRectF(-3.5, cg_ - 3.5, 7, 7), QRectF(-2.5, np_, 5, 4)};
    // The marks' lines across the wing.
    for (double y : {cg_, np_}) areas.push_back(QRectF(-semi, y - 0.3, 2 * semi, 0.6));
    for (const ExtraCg& x : extra_) areas.push_back(QRectF(-semi, x.y - 0.3, 2 * semi, 0.6));
    return areas;
}

std::vector<PlanformDrawing::PlacedLabel> PlanformDrawing::MarkLabels(const PaintOptions& o) const
{
    const DrawingColours& c = o.colours;
    const DrawnSurface& w = Wing();
    const double semi = w.SemiSpan();
    std::vector<PlacedLabel> labels;
    // The tip chord's length beside the tip, the marks' labels in a column
    // right of it.
    const QString tip = Number(w.dims.TipChord);
    const double tipMid = w.rootLe + w.dims.LeOffset + w.dims.TipChord / 2;
    PlacedLabel tipLabel{tip, TextBox(QPointF(0, 0), tip, kSmallText, false), c.ink, kSmallText, false, std::nullopt};
    tipLabel.rect.moveRight(w.centreX + semi - 1);
    tipLabel.rect.moveTop(tipMid - tipLabel.rect.height() / 2);
    // On the wing, right of the centre line and the CG's symbol: labels
    // beside the tip would take paper of their own.
    const double column = w.centreX + 5;

    struct Wanted {
        QString text;
        double anchor, height;
        QColor colour;
        bool bold;
        int side;  // -1 above its line, 0 across it, +1 below
    };
    std::vector<Wanted> wanted{
        {Said(TTextCode::DrawingNeutralPoint, {NumberArg(np_, -2)}), np_, kText, c.neutralPoint, false,
         np_ >= cg_ ? 1 : -1},
        {CgMarkLabel(), cg_, kText, c.cg, true, np_ >= cg_ ? -1 : 1},
        {Said(TTextCode::DrawingBandLabel, {NumberArg(bandLow_, -2), NumberArg(bandHigh_, -2)}),
         (BandForward() + BandAft()) / 2,
         kSmallText, c.ink, false, 0},
    };
    for (const ExtraCg& x : extra_)
        wanted.push_back({x.label + QStringLiteral(" ") + Number(x.y), x.y, kText, c.extraCg, false, 0});
    std::vector<PlacedLabel> stack;
    for (const Wanted& want : wanted) {
        PlacedLabel l{want.text, TextBox(QPointF(column, 0), want.text, want.height, want.bold), want.colour,
                      want.height, want.bold, want.anchor};
        const double h = l.rect.height();
        l.rect.moveTop(want.side > 0 ? want.anchor + 0.5 : want.side < 0 ? want.anchor - h - 0.5 : want.anchor - h / 2);
        stack.push_back(l);
    }
    // Top to bottom, each below the one above it.
    std::stable_sort(stack.begin(), stack.end(),
                     [](const PlacedLabel& a, const PlacedLabel& b) { return a.rect.top() < b.rect.top(); });
    for (std::size_t i = 1; i < stack.size(); ++i)
        if (stack[i].rect.top() < stack[i - 1].rect.bottom() + kLabelGap)
            stack[i].rect.moveTop(stack[i - 1].rect.bottom() + kLabelGap);
    labels.push_back(tipLabel);
    labels.insert(labels.end(), stack.begin(), stack.end());

    // The root chord's length left of the centre line, where it touches no
    // mark and no mark's line (beside the neutral point it read as its value).
    const QString root = Number(w.dims.RootChord);
    PlacedLabel rootLabel{root, TextBox(QPointF(0, 0), root, kSmallText, false), c.ink, kSmallText, false, std::nullopt};
    rootLabel.rect.moveRight(w.centreX - 1);
    const std::vector<QRectF> areas = MarkAreas();
    for (double fraction : {0.5, 0.62, 0.38, 0.75, 0.25, 0.88, 0.12}) {
        QRectF r = rootLabel.rect;
        r.moveTop(w.rootLe + fraction * w.dims.RootChord - r.height() / 2);
        const QRectF clear = r.adjusted(-0.5, -0.5, 0.5, 0.5);
        if (std::none_of(areas.begin(), areas.end(), [&](const QRectF& a) { return a.intersects(clear); })) {
            rootLabel.rect = r;
            break;
        }
        if (fraction == 0.5) rootLabel.rect = r;
    }
    labels.push_back(rootLabel);
    return labels;
}

std::vector<std::pair<QPointF, QPointF>> PlanformDrawing::Leaders(const PaintOptions& o) const
{
    std::vector<std::pair<QPointF, QPointF>> leaders;
    for (const PlacedLabel& l : MarkLabels(o)) {
        if (!l.anchor) continue;
        const double y = l.rect.center().y();
        if (*l.anchor >= l.rect.top() - 0.6 && *l.anchor <= l.rect.bottom() + 0.6) continue;
        leaders.push_back({QPointF(l.rect.left() - 1.2, *l.anchor), QPointF(l.rect.left() - 0.3, y)});
    }
    return leaders;
}

int PlanformDrawing::MovableSurface() const
{
    switch (layout_) {
    case model::Layout::Classic:
    case model::Layout::Canard: return 1;
    case model::Layout::Biplane: return 2;
    case model::Layout::FlyingWing: return -1;
    }
    return -1;
}

PlanformDrawing PlanformDrawing::Moved(int index, QPointF by) const
{
    PlanformDrawing d = *this;
    if (index < 0 || index >= static_cast<int>(d.surfaces_.size())) return d;
    DrawnSurface& s = d.surfaces_[index];
    if (d.moved_ != index) d.trueRootLe_ = s.rootLe;
    s.centreX += by.x();
    s.rootLe += by.y();
    s.macLe += by.y();
    d.moved_ = index;
    return d;
}

PlanformDrawing PlanformDrawing::TrueArrangement() const
{
    PlanformDrawing d = *this;
    if (d.moved_ < 0) return d;
    DrawnSurface& s = d.surfaces_[d.moved_];
    const double back = d.trueRootLe_ - s.rootLe;
    s.centreX = 0;
    s.rootLe += back;
    s.macLe += back;
    d.moved_ = -1;
    return d;
}

QString PlanformDrawing::MovedDistanceText() const
{
    return Said(trueRootLe_ < 0 ? TTextCode::DrawingMovedAhead : TTextCode::DrawingMovedBehind,
                {NumberArg(std::abs(trueRootLe_), -2)});
}

double PlanformDrawing::SpanDimensionY() const
{
    const std::vector<QPointF> outline = Wing().Outline();
    double bottom = 0;
    for (const QPointF& corner : outline) bottom = std::max(bottom, corner.y());
    return bottom + kConstructionMargin + 2;
}

QRectF PlanformDrawing::MovedDistanceRect() const
{
    if (!Compact()) return {};
    // On the surface, behind its leading edge as far as the text reaches
    // (a swept edge runs back under it).
    const DrawnSurface& s = surfaces_[moved_];
    QRectF r = TextBox(QPointF(s.centreX + 5, s.rootLe + 2), MovedDistanceText(), kSmallText, false);
    const double reach = std::min(1.0, (r.right() - s.centreX) / std::max(s.SemiSpan(), 1e-9));
    r.moveTop(s.rootLe + 2 + std::max(0.0, s.dims.LeOffset) * reach);
    return r;
}

QString PlanformDrawing::CgMarkLabel() const
{
    return Said(TTextCode::DrawingCgMark, {ShownArg(cgLabel_), NumberArg(cg_, -2), NumberArg(margin_, -2)});
}

QRectF PlanformDrawing::Bounds(const PaintOptions& o) const
{
    QRectF r = PlanformBounds(o.dimensions);
    r.adjust(-2, -2, 2, 2);
    if (o.dimensions) {
        // The datum's text above, the span's dimension behind the wing, the
        // labels (on the wing).
        r.setTop(std::min(r.top(), -6.0));
        r.setBottom(std::max(r.bottom(), SpanDimensionY() + 1 + kText * 1.3));
        for (const PlacedLabel& label : MarkLabels(o)) r = r.united(label.rect.adjusted(0, 0, 2, 0));
        if (Compact()) r = r.united(MovedDistanceRect());
    }
    if (o.titleBlock) r = r.united(TitleRect(o));
    return r.adjusted(-2, -2, 2, 2);
}

QStringList PlanformDrawing::TitleLines(const PaintOptions& o) const
{
    QStringList lines;
    lines << (modelName_.isEmpty() ? Said(TTextCode::DrawingUnnamed) : modelName_);
    lines << Said(TTextCode::DrawingLayout, {ShownArg(LayoutName())});
    constexpr int perLine = 5;
    for (int i = 0; i < inputs_.size(); i += perLine) lines << inputs_.mid(i, perLine).join(QStringLiteral(",  "));
    lines << resultText_;
    lines << warnings_;
    for (const ExtraCg& x : extra_) lines << x.label.left(1).toUpper() + x.label.mid(1) + QStringLiteral(": ") + Number(x.y) + QStringLiteral(" mm");
    lines << Said(TTextCode::DrawingMargin,
                  {NumberArg(margin_, -2), NumberArg(np_, -2), NumberArg(refMacLe_, -2), NumberArg(refMac_, -2)});
    lines << Said(TTextCode::DrawingBand, {NumberArg(bandLow_, -2), NumberArg(bandHigh_, -2),
                                           NumberArg(BandForward(), -2), NumberArg(BandAft(), -2)});
    const QString date = date_.toString(Said(TTextCode::DrawingDateFormat));
    lines << Said(TTextCode::DrawingProgram, {VerbatimArg(TOOLSET_VERSION), ShownArg(date)});
    if (o.correctionX != 1 || o.correctionY != 1)
        lines << Said(TTextCode::DrawingPrinterCorrection, {NumberArg(o.correctionX, -3), NumberArg(o.correctionY, -3)});
    return lines;
}

void PlanformDrawing::Paint(QPainter& p, const PaintOptions& o) const
{
    const DrawingColours& c = o.colours;
    const SmallestText smallest(o.smallestText);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double wingSemi = Wing().SemiSpan();

    // The surfaces: filled outlines, the lower wing of a biplane dashed over the upper.
    for (const DrawnSurface& s : surfaces_) {
        const std::vector<QPointF> outline = s.Outline();
        p.setPen(Pen(c.ink, kOutlinePen * o.lineScale, s.dashed ? Qt::DashLine : Qt::SolidLine));
        p.setBrush(s.dashed ? QBrush(Qt::NoBrush) : QBrush(c.surfaceFill));
        DrawClippedPolygon(p, outline);
        // Where the panels meet: their chords on both halves.
        for (std::size_t i = 1; i + 1 < s.joints.size(); ++i) {
            const TSectionJoint& j = s.joints[i];
            for (double x : {s.centreX + j.Station, s.centreX - j.Station})
                DrawClippedLine(p, QPointF(x, s.rootLe + j.LeadingEdge), QPointF(x, s.rootLe + j.LeadingEdge + j.Chord));
        }
    }

    // The CG band across the wing, translucent over the surfaces.
    p.setPen(Qt::NoPen);
    p.setBrush(c.band);
    DrawClippedPolygon(p, {QPointF(-wingSemi, BandForward()), QPointF(wingSemi, BandForward()),
                           QPointF(wingSemi, BandAft()), QPointF(-wingSemi, BandAft())});

    // The centre line, and a moved surface's own.
    p.setPen(Pen(c.construction, kThinPen * o.lineScale, Qt::DashDotLine));
    {
        QRectF onAxis;
        for (int i = 0; i < static_cast<int>(surfaces_.size()); ++i) {
            const DrawnSurface& s = surfaces_[i];
            const std::vector<QPointF> outline = s.Outline();
            const QRectF box = QPolygonF(QList<QPointF>(outline.begin(), outline.end())).boundingRect();
            if (i == moved_)
                DrawClippedLine(p, QPointF(s.centreX, box.top() - 5), QPointF(s.centreX, box.bottom() + 5));
            else
                onAxis = onAxis.isNull() ? box : onAxis.united(box);
        }
        for (double y : {cg_, np_, BandForward(), BandAft()}) onAxis = onAxis.united(QRectF(0, y, 0.001, 0.001));
        DrawClippedLine(p, QPointF(0, onAxis.top() - 5), QPointF(0, onAxis.bottom() + 5));
    }

    // Each surface's mean chord, constructed on the right half: the root
    // chord extended by the tip chord, the tip chord by the root chord, the
    // diagonals crossing on the mid-chord line at the mean chord's station.
    // A surface of several panels has no such construction: its mean chord
    // stands at its own station and leading edge, which for a cranked
    // surface is no chord of the outline.
    p.setBrush(Qt::NoBrush);
    for (const DrawnSurface& s : surfaces_) {
        const double semi = s.SemiSpan(), b1 = s.dims.RootChord, b2 = s.dims.TipChord;
        const double rootTe = s.rootLe + b1, tipLe = s.rootLe + s.dims.LeOffset, tipTe = tipLe + b2;
        const double cx = s.centreX;
        p.setPen(Pen(c.construction, kConstructionPen * o.lineScale, Qt::DashLine));
        const QLineF lines[] = {
            {QPointF(cx, rootTe), QPointF(cx, rootTe + b2)},       {QPointF(cx + semi, tipLe), QPointF(cx + semi, tipLe - b1)},
            {QPointF(cx, rootTe + b2), QPointF(cx + semi, tipLe - b1)}, {QPointF(cx, s.rootLe), QPointF(cx, s.rootLe - b2)},
            {QPointF(cx + semi, tipTe), QPointF(cx + semi, tipTe + b1)},   {QPointF(cx, s.rootLe - b2), QPointF(cx + semi, tipTe + b1)},
            {QPointF(cx, s.rootLe + b1 / 2), QPointF(cx + semi, tipLe + b2 / 2)},
        };
        // The construction where it helps: within the surface and a margin
        // (the diagonals cross inside it), not a chord's length beyond.
        const std::vector<QPointF> outline = s.Outline();
        const QRectF reach = QPolygonF(QList<QPointF>(outline.begin(), outline.end()))
                                 .boundingRect()
                                 .adjusted(0, -kConstructionMargin, 0, kConstructionMargin);
        // A thumbnail shows the mean chords without their construction.
        if (o.dimensions && s.Panels() == 1)
            for (const QLineF& line : lines)
                if (const auto part = ClipLine(line.p1(), line.p2(), reach)) DrawClippedLine(p, part->p1(), part->p2());
        // The mean chord on both halves, its ends ticked, its quarter point ringed.
        p.setPen(Pen(c.mac, kOutlinePen * o.lineScale));
        for (double x : {cx + s.macStation, cx - s.macStation}) {
            DrawClippedLine(p, QPointF(x, s.macLe), QPointF(x, s.macLe + s.mac));
            DrawClippedLine(p, QPointF(x - 3, s.macLe), QPointF(x + 3, s.macLe));
            DrawClippedLine(p, QPointF(x - 3, s.macLe + s.mac), QPointF(x + 3, s.macLe + s.mac));
            p.drawEllipse(QPointF(x, s.macLe + s.mac / 4), 1.2, 1.2);
        }
        if (o.dimensions) {
            p.setPen(c.mac);
            DrawText(p, QPointF(cx + s.macStation + 1.5, s.macLe - 1), Said(TTextCode::DrawingMac, {NumberArg(s.mac, -2)}), kSmallText,
                     Qt::AlignLeft | Qt::AlignBottom);
        }
    }

    // Neutral point, the CG from the calculation, further CGs.
    const double markLeft = -wingSemi, markRight = wingSemi;
    p.setPen(Pen(c.neutralPoint, kThinPen * o.lineScale, Qt::DashLine));
    DrawClippedLine(p, QPointF(markLeft, np_), QPointF(markRight, np_));
    p.setPen(Qt::NoPen);
    p.setBrush(c.neutralPoint);
    p.drawPolygon(QPolygonF{QPointF(0, np_), QPointF(-2.5, np_ + 4), QPointF(2.5, np_ + 4)});
    for (const ExtraCg& x : extra_) {
        p.setPen(Pen(c.extraCg, kOutlinePen * o.lineScale, Qt::DashLine));
        DrawClippedLine(p, QPointF(markLeft, x.y), QPointF(markRight, x.y));
    }
    p.setPen(Pen(c.cg, kOutlinePen * o.lineScale));
    p.setBrush(Qt::NoBrush);
    DrawClippedLine(p, QPointF(markLeft, cg_), QPointF(markRight, cg_));
    // The CG symbol: a circle with two opposite quarters filled.
    p.drawEllipse(QPointF(0, cg_), 3.5, 3.5);
    p.setBrush(c.cg);
    p.drawPie(QRectF(-3.5, cg_ - 3.5, 7, 7), 0, 90 * 16);
    p.drawPie(QRectF(-3.5, cg_ - 3.5, 7, 7), 180 * 16, 90 * 16);
    if (o.dimensions) {
        for (const PlacedLabel& label : MarkLabels(o)) {
            p.setPen(label.colour);
            DrawText(p, label.rect.topLeft(), label.text, label.height, Qt::AlignLeft | Qt::AlignTop, 0, label.bold);
        }
        // A label moved off its mark's line is led back to it.
        p.setPen(Pen(c.construction, kConstructionPen * o.lineScale));
        for (const auto& [from, to] : Leaders(o)) DrawClippedLine(p, from, to);
        PaintDimensions(p, o);
    }
    if (o.titleBlock) PaintTitle(p, o);
    p.restore();
}

void PlanformDrawing::PaintDimensions(QPainter& p, const PaintOptions& o) const
{
    const DrawingColours& c = o.colours;
    const auto vertical = [&](int column, double y, const QString& label, const QColor& colour) {
        // Left of the root, where the marks' lines cross them: no extension
        // lines, no paper beside the wing.
        const double x = Wing().centreX - kDimensionGap - column * kDimensionSpacing;
        p.setPen(Pen(colour, kThinPen * o.lineScale));
        p.setBrush(colour);
        DrawClippedLine(p, QPointF(x, 0), QPointF(x, y));
        Arrow(p, QPointF(x, y), QPointF(x, 0));
        Arrow(p, QPointF(x, 0), QPointF(x, y));
        p.setPen(colour);
        DrawText(p, QPointF(x - 0.8, y / 2), label, kSmallText, Qt::AlignHCenter | Qt::AlignBottom, -90);
    };
    // The datum: the root's leading edge.
    const double farLeft = Wing().centreX - kDimensionGap - (kDimensionCount - 1) * kDimensionSpacing - 2;
    p.setPen(Pen(c.ink, kThinPen * o.lineScale));
    const QString datum = Said(TTextCode::DrawingDatum);
    DrawClippedLine(p, QPointF(farLeft - 4 - TextWidth(datum, kSmallText), 0),
                    QPointF(Wing().centreX, 0));
    p.setPen(c.ink);
    // Left of the dimensions, clear of those that run ahead of the datum.
    DrawText(p, QPointF(farLeft - 4, -1), datum, kSmallText,
             Qt::AlignRight | Qt::AlignBottom);
    vertical(0, refMacLe_, Said(TTextCode::DrawingMac, {NumberArg(refMacLe_, -2)}), c.mac);
    vertical(1, cg_, Said(TTextCode::DrawingCgAt, {NumberArg(cg_, -2)}), c.cg);
    vertical(2, np_, Said(TTextCode::DrawingNpAt, {NumberArg(np_, -2)}), c.neutralPoint);

    // The wing's span behind it, and the chords.
    const DrawnSurface& w = Wing();
    const double semi = w.SemiSpan();
    const double y = SpanDimensionY();
    const double tipTe = w.rootLe + w.dims.LeOffset + w.dims.TipChord;
    p.setPen(Pen(c.construction, kConstructionPen * o.lineScale));
    DrawClippedLine(p, QPointF(-semi, y + 2), QPointF(-semi, tipTe));
    DrawClippedLine(p, QPointF(semi, y + 2), QPointF(semi, tipTe));
    p.setPen(Pen(c.ink, kThinPen * o.lineScale));
    p.setBrush(c.ink);
    DrawClippedLine(p, QPointF(-semi, y), QPointF(semi, y));
    Arrow(p, QPointF(-semi, y), QPointF(semi, y));
    Arrow(p, QPointF(semi, y), QPointF(-semi, y));
    p.setPen(c.ink);
    DrawText(p, QPointF(semi / 2, y + 1), Said(TTextCode::DrawingSpan, {NumberArg(w.dims.Span, -2)}), kText,
             Qt::AlignHCenter | Qt::AlignTop);
    for (const DrawnSurface& s : surfaces_) {
        const double tipLe = s.rootLe + s.dims.LeOffset;
        const double cx = s.centreX;
        // The main wing's chord labels are laid out with the marks' labels.
        if (&s != &surfaces_.front()) {
            DrawText(p, QPointF(cx + s.SemiSpan() - 1, tipLe + s.dims.TipChord / 2), Number(s.dims.TipChord), kSmallText,
                     Qt::AlignRight | Qt::AlignVCenter);
            DrawText(p, QPointF(cx - 1, s.rootLe + s.dims.RootChord / 2), Number(s.dims.RootChord), kSmallText,
                     Qt::AlignRight | Qt::AlignVCenter);
        }
        const QString name = &s == &surfaces_.front()
                                 ? s.name
                                 : Said(TTextCode::DrawingSurfaceSpan, {ShownArg(s.name), NumberArg(s.dims.Span, -2)});
        DrawText(p, QPointF(cx - s.SemiSpan() / 2, tipLe / 2 + s.rootLe / 2 + (s.dims.RootChord + s.dims.TipChord) / 4),
                 name, kText, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    if (Compact()) {
        // The moved surface's true distance from the wing, as a dimension
        // from its root's leading edge.
        const DrawnSurface& s = surfaces_[moved_];
        const QRectF r = MovedDistanceRect();
        p.setPen(Pen(c.ink, kThinPen * o.lineScale));
        p.setBrush(c.ink);
        const QPointF tip(s.centreX + 0.2, s.rootLe + 0.2), from(r.left() - 0.5, r.center().y());
        DrawClippedLine(p, from, tip);
        Arrow(p, tip, from);
        p.setPen(c.ink);
        DrawText(p, r.topLeft(), MovedDistanceText(), kSmallText, Qt::AlignLeft | Qt::AlignTop);
    }
}

void PlanformDrawing::PaintTitle(QPainter& p, const PaintOptions& o) const
{
    const QRectF r = TitleRect(o);
    p.setPen(Pen(o.colours.ink, kOutlinePen * o.lineScale));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    const QStringList lines = TitleLines(o);
    double y = r.top() + kLinePitch * 0.3;
    for (int i = 0; i < lines.size(); ++i) {
        const bool first = i == 0;
        const bool warning = !first && warnings_.contains(lines[i]);
        p.setPen(warning ? o.colours.cg : o.colours.ink);
        DrawText(p, QPointF(r.left() + 2, y), lines[i], first ? kTitleText : kText, Qt::AlignLeft | Qt::AlignTop,
                 0, first || warning);
        y += kLinePitch;
    }
}

}  // namespace lumavek::drawing
