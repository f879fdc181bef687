#include "planform_drawing.h"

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

#include "evaluate.h"
#include "fields.h"
#include "layout_table.h"
#include "model_details.h"
#include "numbers.h"
#include "toolset_version.h"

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
constexpr double kDimensionGap = 8;       // planform to the first dimension line
constexpr double kDimensionSpacing = 9;   // between dimension lines
constexpr double kTitleGap = 18;          // planform to the title block
constexpr double kTitleWidth = 175;
// Anything larger is no model aircraft, and would not draw sensibly.
constexpr double kLargestDrawn = 100000;

QString FontFamily()
{
    static const QString family = [] {
        const QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::families().contains(tahoma)) return tahoma;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont TextFont(double heightMm, bool bold)
{
    QFont font(FontFamily());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(heightMm * 10))));
    font.setBold(bold);
    return font;
}

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    return pen;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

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


// A line cut to the painter's clip (a sheet of the tiled template): a long
// dashed line is otherwise broken into its dashes in full on every sheet,
// which made a large template slow to write.
void DrawClippedLine(QPainter& p, QPointF a, QPointF b)
{
    if (!p.hasClipping()) {
        p.drawLine(a, b);
        return;
    }
    const QRectF r = p.clipBoundingRect().adjusted(-2, -2, 2, 2);
    // Liang-Barsky: the part of a + t (b - a), t in [0, 1], inside r.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double pq[4][2] = {{-dx, a.x() - r.left()}, {dx, r.right() - a.x()}, {-dy, a.y() - r.top()}, {dy, r.bottom() - a.y()}};
    for (const auto& [pp, q] : pq) {
        if (pp == 0) {
            if (q < 0) return;
            continue;
        }
        const double t = q / pp;
        if (pp < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    p.drawLine(QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
}

}  // namespace

void DrawText(QPainter& p, QPointF at, const QString& text, double heightMm, int align, double angle, bool bold)
{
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

double TextWidth(const QString& text, double heightMm, bool bold)
{
    return QFontMetricsF(TextFont(heightMm, bold)).horizontalAdvance(text) / 10;
}

DrawingColours DrawingColours::FromPalette(const QPalette& palette)
{
    DrawingColours c;
    c.background = palette.color(QPalette::Base);
    c.ink = palette.color(QPalette::Text);
    const bool dark = c.background.lightness() < 128;
    if (dark) {
        c.construction = QColor(150, 150, 150);
        c.surfaceFill = QColor(50, 62, 78);
        c.mac = QColor(90, 170, 255);
        c.neutralPoint = QColor(140, 160, 255);
        c.cg = QColor(255, 90, 90);
        c.extraCg = QColor(255, 170, 60);
        c.band = QColor(60, 200, 90, 80);
    }
    return c;
}

std::vector<QPointF> DrawnSurface::Outline() const
{
    if (joints.size() > 2) {
        std::vector<QPointF> corners;
        for (std::size_t i = joints.size(); i-- > 1;)
            corners.emplace_back(-joints[i].Station, rootLe + joints[i].LeadingEdge);
        for (const TSectionJoint& j : joints) corners.emplace_back(j.Station, rootLe + j.LeadingEdge);
        for (std::size_t i = joints.size(); i-- > 0;)
            corners.emplace_back(joints[i].Station, rootLe + joints[i].LeadingEdge + joints[i].Chord);
        for (std::size_t i = 1; i < joints.size(); ++i)
            corners.emplace_back(-joints[i].Station, rootLe + joints[i].LeadingEdge + joints[i].Chord);
        return corners;
    }
    const double s = SemiSpan();
    const double tipLe = rootLe + dims.LeOffset;
    const double tipTe = tipLe + dims.TipChord;
    return {{-s, tipLe}, {0, rootLe}, {s, tipLe}, {s, tipTe}, {0, rootLe + dims.RootChord}, {-s, tipTe}};
}

QString PlanformDrawing::LayoutName() const { return Text(std::string(LayoutDescription(layout_).Name)); }

QString PlanformDrawing::Number(double value) const
{
    return Text(NumberToText(RoundToDigit(value, -2), separator_.toStdString()));
}

namespace {

DrawnSurface Surface(const TSurfaceDetails& details)
{
    DrawnSurface s;
    s.name = Text(std::string(SurfaceRoleNames(details.Role).DrawnName));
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

bool Drawable(double v) { return std::isfinite(v) && std::abs(v) <= kLargestDrawn; }

}  // namespace

std::optional<PlanformDrawing> PlanformDrawing::FromModel(const model::Model& m, QString* error,
                                                          const QString& decimalSeparator, const QDate& date)
{
    PlanformDrawing d;
    d.layout_ = m.layout;
    d.modelName_ = Text(m.name);
    d.separator_ = decimalSeparator;
    d.date_ = date;
    const std::string sep = decimalSeparator.toStdString();
    const auto fields = model::Fields(m.layout);
    for (std::size_t i = 0; i < fields.size() && i < m.texts.size(); ++i) {
        const QString unit =
            QStringLiteral(" ") + Text(std::string(FieldUnit(LayoutDescription(m.layout), fields[i].name)));
        d.inputs_ << Text(std::string(fields[i].name)) + QStringLiteral(" = ") +
                         Text(model::ReplaceSeparator(m.texts[i], ".", sep)) + unit;
    }
    const auto fail = [&](const QString& message) -> std::optional<PlanformDrawing> {
        if (error) *error = message;
        return std::nullopt;
    };
    const model::Evaluation e = model::Evaluate(m, CzechFormat(sep));
    if (e.error) return fail(Text(*e.error));
    d.cgLabel_ = QStringLiteral("těžiště");
    TDetails details;
    try {
        details = model::DetailsOf(m, e);
    } catch (const std::exception& failure) {
        return fail(Text(model::WithFullStop(failure.what())));
    }
    // What is drawn is the details record's, mapped to the drawing's axis.
    for (const TSurfaceDetails& s : details.Surfaces) d.surfaces_.push_back(Surface(s));
    d.cg_ = details.CgPosition;
    d.np_ = details.NeutralPoint;
    d.refMacLe_ = details.MeanChordLeadingEdge;
    d.refMac_ = details.MeanChord;
    d.margin_ = details.StaticMargin;
    d.bandLow_ = details.Band.Low;
    d.bandHigh_ = details.Band.High;
    if (e.source == model::ResultSource::Marker) {
        d.cgLabel_ = QStringLiteral("těžiště ze značky vašeho křídla (bez odečtení z grafu)");
    } else if (e.source == model::ResultSource::Reading && m.reading->marker) {
        d.cgLabel_ = QStringLiteral("těžiště ze značky vašeho křídla");
    } else if (e.source == model::ResultSource::Reading) {
        d.cgLabel_ = QStringLiteral("těžiště z odečtení v grafu");
        // The CG that the marker's value of the user's own wing gives,
        // unless the reading was taken from the marker itself; without a
        // marker the reading's CG stands alone.
        if (details.Wing && details.Wing->CgByMarker)
            d.extra_.push_back({*details.Wing->CgByMarker, QStringLiteral("těžiště ze značky vašeho křídla")});
    }
    const auto sideText = [&](double y) {
        if (y < 0) return d.Number(-y) + QStringLiteral(" mm před náběžnou hranou kořene křídla");
        if (y > 0) return d.Number(y) + QStringLiteral(" mm za náběžnou hranou kořene křídla");
        return QStringLiteral("na náběžné hraně kořene křídla");
    };
    for (const model::Warning& w : e.warnings) d.warnings_ << Text(w.text);
    d.resultText_ = QStringLiteral("Těžiště: ") + sideText(d.cg_) + QStringLiteral(" (") +
                    Text(e.shownPercent) + QStringLiteral(" % hloubky u kořene)");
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
    if (!ok) return fail(QStringLiteral("Rozměry modelu jsou příliš velké na výkres."));
    return d;
}

QRectF PlanformDrawing::PlanformBounds(bool withConstruction) const
{
    QRectF r;
    for (const DrawnSurface& s : surfaces_) {
        const std::vector<QPointF> outline = s.Outline();
        QPolygonF poly(outline.begin(), outline.end());
        // The mean chord's construction reaches beyond the outline; only a
        // surface of one panel has it.
        const double tipLe = s.rootLe + s.dims.LeOffset;
        if (withConstruction && s.Panels() == 1)
            poly << QPointF(0, s.rootLe - s.dims.TipChord) << QPointF(0, s.rootLe + s.dims.RootChord + s.dims.TipChord)
             << QPointF(s.SemiSpan(), tipLe - s.dims.RootChord)
             << QPointF(s.SemiSpan(), tipLe + s.dims.TipChord + s.dims.RootChord);
        r = r.isNull() ? poly.boundingRect() : r.united(poly.boundingRect());
    }
    for (double y : {cg_, np_, BandForward(), BandAft(), 0.0}) r = r.united(QRectF(0, y, 0.001, 0.001));
    for (const ExtraCg& x : extra_) r = r.united(QRectF(0, x.y, 0.001, 0.001));
    return r;
}

namespace {
constexpr int kDimensionCount = 3;
}

QRectF PlanformDrawing::TitleRect(const PaintOptions& o) const
{
    const QRectF pb = PlanformBounds();
    const double left = pb.left() - (o.dimensions ? kDimensionGap + kDimensionCount * kDimensionSpacing : 0);
    const QStringList lines = TitleLines(o);
    double width = kTitleWidth;
    for (int i = 0; i < lines.size(); ++i)
        width = std::max(width,
                         TextWidth(lines[i], i == 0 ? kTitleText : kText, i == 0 || warnings_.contains(lines[i])) + 4);
    const double height = (lines.size() + 0.6) * kLinePitch;
    return QRectF(left, pb.bottom() + kTitleGap, width, height);
}

QString PlanformDrawing::CgMarkLabel() const
{
    return cgLabel_ + QStringLiteral(" ") + Number(cg_) + QStringLiteral(" (rezerva ") + Number(margin_) +
           QStringLiteral(" %)");
}

QRectF PlanformDrawing::Bounds(const PaintOptions& o) const
{
    QRectF r = PlanformBounds(o.dimensions);
    r.adjust(o.dimensions ? -(kDimensionGap + kDimensionCount * kDimensionSpacing + 4) : -2,
             o.dimensions ? -16 : -2, 2, 2);
    if (o.dimensions) {
        // The marks' labels right of the wing's tip.
        double widest = TextWidth(CgMarkLabel(), kText, true);
        widest = std::max(widest, TextWidth(QStringLiteral("neutrální bod ") + Number(np_), kText));
        for (const ExtraCg& x : extra_) widest = std::max(widest, TextWidth(x.label + QStringLiteral(" ") + Number(x.y), kText));
        r.setRight(std::max(r.right(), Wing().SemiSpan() + 6 + widest + 2));
    }
    if (o.titleBlock) r = r.united(TitleRect(o));
    return r.adjusted(-2, -2, 2, 2);
}

QStringList PlanformDrawing::TitleLines(const PaintOptions& o) const
{
    QStringList lines;
    lines << (modelName_.isEmpty() ? QStringLiteral("Model bez názvu") : modelName_);
    lines << QStringLiteral("Uspořádání: ") + LayoutName();
    constexpr int perLine = 5;
    for (int i = 0; i < inputs_.size(); i += perLine) lines << inputs_.mid(i, perLine).join(QStringLiteral(",  "));
    lines << resultText_;
    lines << warnings_;
    for (const ExtraCg& x : extra_) lines << x.label.left(1).toUpper() + x.label.mid(1) + QStringLiteral(": ") + Number(x.y) + QStringLiteral(" mm");
    lines << QStringLiteral("Těžištní rezerva %1 %bSAT; neutrální bod %2 mm; SAT od %3 mm, hloubka %4 mm")
                 .arg(Number(margin_), Number(np_), Number(refMacLe_), Number(refMac_));
    lines << QStringLiteral("Pásmo těžiště pro rezervu %1 až %2 %bSAT: %3 až %4 mm")
                 .arg(Number(bandLow_), Number(bandHigh_), Number(BandForward()),
                      Number(BandAft()));
    QString program = QStringLiteral("Lumavek " TOOLSET_VERSION ", ") + date_.toString(QStringLiteral("d. M. yyyy")) +
                      QStringLiteral(", měřítko 1:1, rozměry v mm od náběžné hrany kořene");
    lines << program;
    if (o.correctionX != 1 || o.correctionY != 1)
        lines << QStringLiteral("Korekce tiskárny: X %1, Y %2")
                     .arg(Text(NumberToText(RoundToDigit(o.correctionX, -3), separator_.toStdString())),
                          Text(NumberToText(RoundToDigit(o.correctionY, -3), separator_.toStdString())));
    return lines;
}

void PlanformDrawing::Paint(QPainter& p, const PaintOptions& o) const
{
    const DrawingColours& c = o.colours;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF pb = PlanformBounds();
    const double wingSemi = Wing().SemiSpan();

    // The surfaces: filled outlines, the lower wing of a biplane dashed over the upper.
    for (const DrawnSurface& s : surfaces_) {
        const std::vector<QPointF> outline = s.Outline();
        p.setPen(Pen(c.ink, kOutlinePen * o.lineScale, s.dashed ? Qt::DashLine : Qt::SolidLine));
        p.setBrush(s.dashed ? QBrush(Qt::NoBrush) : QBrush(c.surfaceFill));
        p.drawPolygon(outline.data(), static_cast<int>(outline.size()));
        // Where the panels meet: their chords on both halves.
        for (std::size_t i = 1; i + 1 < s.joints.size(); ++i) {
            const TSectionJoint& j = s.joints[i];
            for (double x : {j.Station, -j.Station})
                DrawClippedLine(p, QPointF(x, s.rootLe + j.LeadingEdge), QPointF(x, s.rootLe + j.LeadingEdge + j.Chord));
        }
    }

    // The CG band across the wing, translucent over the surfaces.
    p.setPen(Qt::NoPen);
    p.setBrush(c.band);
    p.drawRect(QRectF(QPointF(-wingSemi, BandForward()), QPointF(wingSemi, BandAft())));

    // The centre line.
    p.setPen(Pen(c.construction, kThinPen * o.lineScale, Qt::DashDotLine));
    DrawClippedLine(p, QPointF(0, pb.top() - 5), QPointF(0, pb.bottom() + 5));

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
        p.setPen(Pen(c.construction, kConstructionPen * o.lineScale, Qt::DashLine));
        const QLineF lines[] = {
            {QPointF(0, rootTe), QPointF(0, rootTe + b2)},       {QPointF(semi, tipLe), QPointF(semi, tipLe - b1)},
            {QPointF(0, rootTe + b2), QPointF(semi, tipLe - b1)}, {QPointF(0, s.rootLe), QPointF(0, s.rootLe - b2)},
            {QPointF(semi, tipTe), QPointF(semi, tipTe + b1)},   {QPointF(0, s.rootLe - b2), QPointF(semi, tipTe + b1)},
            {QPointF(0, s.rootLe + b1 / 2), QPointF(semi, tipLe + b2 / 2)},
        };
        // A thumbnail shows the mean chords without their construction.
        if (o.dimensions && s.Panels() == 1)
            for (const QLineF& line : lines) DrawClippedLine(p, line.p1(), line.p2());
        // The mean chord on both halves, its ends ticked, its quarter point ringed.
        p.setPen(Pen(c.mac, kOutlinePen * o.lineScale));
        for (double x : {s.macStation, -s.macStation}) {
            DrawClippedLine(p, QPointF(x, s.macLe), QPointF(x, s.macLe + s.mac));
            DrawClippedLine(p, QPointF(x - 3, s.macLe), QPointF(x + 3, s.macLe));
            DrawClippedLine(p, QPointF(x - 3, s.macLe + s.mac), QPointF(x + 3, s.macLe + s.mac));
            p.drawEllipse(QPointF(x, s.macLe + s.mac / 4), 1.2, 1.2);
        }
        if (o.dimensions) {
            p.setPen(c.mac);
            DrawText(p, QPointF(s.macStation + 1.5, s.macLe - 1), QStringLiteral("SAT ") + Number(s.mac), kSmallText,
                     Qt::AlignLeft | Qt::AlignBottom);
        }
    }

    // Neutral point, the CG from the calculation, further CGs.
    const double markLeft = -wingSemi, markRight = wingSemi;
    const double labelX = wingSemi + 6;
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
        p.setPen(c.neutralPoint);
        DrawText(p, QPointF(labelX, np_), QStringLiteral("neutrální bod ") + Number(np_), kText,
                 Qt::AlignLeft | (np_ >= cg_ ? Qt::AlignTop : Qt::AlignBottom));
        p.setPen(c.cg);
        DrawText(p, QPointF(labelX, cg_), CgMarkLabel(), kText, Qt::AlignLeft | (np_ >= cg_ ? Qt::AlignBottom : Qt::AlignTop), 0, true);
        for (const ExtraCg& x : extra_) {
            p.setPen(c.extraCg);
            DrawText(p, QPointF(labelX, x.y), x.label + QStringLiteral(" ") + Number(x.y), kText,
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
        p.setPen(c.ink);
        DrawText(p, QPointF(wingSemi + 1, (BandForward() + BandAft()) / 2),
                 QStringLiteral("pásmo %1–%2 %").arg(Number(bandLow_), Number(bandHigh_)),
                 kSmallText, Qt::AlignLeft | Qt::AlignVCenter);
        PaintDimensions(p, o);
    }
    if (o.titleBlock) PaintTitle(p, o);
    p.restore();
}

void PlanformDrawing::PaintDimensions(QPainter& p, const PaintOptions& o) const
{
    const DrawingColours& c = o.colours;
    const QRectF pb = PlanformBounds();
    const auto vertical = [&](int column, double y, const QString& label, const QColor& colour) {
        const double x = pb.left() - kDimensionGap - column * kDimensionSpacing;
        p.setPen(Pen(c.construction, kConstructionPen * o.lineScale));
        DrawClippedLine(p, QPointF(x - 2, y), QPointF(-Wing().SemiSpan(), y));
        p.setPen(Pen(colour, kThinPen * o.lineScale));
        p.setBrush(colour);
        DrawClippedLine(p, QPointF(x, 0), QPointF(x, y));
        Arrow(p, QPointF(x, y), QPointF(x, 0));
        Arrow(p, QPointF(x, 0), QPointF(x, y));
        p.setPen(colour);
        DrawText(p, QPointF(x - 0.8, y / 2), label, kSmallText, Qt::AlignHCenter | Qt::AlignBottom, -90);
    };
    // The datum: the root's leading edge.
    const double farLeft = pb.left() - kDimensionGap - (kDimensionCount - 1) * kDimensionSpacing - 2;
    p.setPen(Pen(c.ink, kThinPen * o.lineScale));
    DrawClippedLine(p, QPointF(farLeft, 0), QPointF(-Wing().SemiSpan(), 0));
    p.setPen(c.ink);
    DrawText(p, QPointF(farLeft, -1), QStringLiteral("0 = náběžná hrana kořene"), kSmallText,
             Qt::AlignLeft | Qt::AlignBottom);
    vertical(0, refMacLe_, QStringLiteral("SAT ") + Number(refMacLe_), c.mac);
    vertical(1, cg_, QStringLiteral("těžiště ") + Number(cg_), c.cg);
    vertical(2, np_, QStringLiteral("n. b. ") + Number(np_), c.neutralPoint);

    // The wing's span above the drawing, and the chords.
    const DrawnSurface& w = Wing();
    const double semi = w.SemiSpan();
    const double y = pb.top() - 8;
    p.setPen(Pen(c.construction, kConstructionPen * o.lineScale));
    DrawClippedLine(p, QPointF(-semi, y - 2), QPointF(-semi, w.rootLe + w.dims.LeOffset));
    DrawClippedLine(p, QPointF(semi, y - 2), QPointF(semi, w.rootLe + w.dims.LeOffset));
    p.setPen(Pen(c.ink, kThinPen * o.lineScale));
    p.setBrush(c.ink);
    DrawClippedLine(p, QPointF(-semi, y), QPointF(semi, y));
    Arrow(p, QPointF(-semi, y), QPointF(semi, y));
    Arrow(p, QPointF(semi, y), QPointF(-semi, y));
    p.setPen(c.ink);
    DrawText(p, QPointF(0, y - 1), QStringLiteral("rozpětí ") + Number(w.dims.Span), kText,
             Qt::AlignHCenter | Qt::AlignBottom);
    for (const DrawnSurface& s : surfaces_) {
        const double tipLe = s.rootLe + s.dims.LeOffset;
        DrawText(p, QPointF(s.SemiSpan() + 1, tipLe + s.dims.TipChord / 2), Number(s.dims.TipChord), kSmallText,
                 Qt::AlignLeft | Qt::AlignVCenter);
        DrawText(p, QPointF(-1, s.rootLe + s.dims.RootChord / 2), Number(s.dims.RootChord), kSmallText,
                 Qt::AlignRight | Qt::AlignVCenter);
        QString name = s.name;
        if (&s != &surfaces_.front()) name += QStringLiteral(" (rozpětí ") + Number(s.dims.Span) + QStringLiteral(")");
        DrawText(p, QPointF(-s.SemiSpan() / 2, tipLe / 2 + s.rootLe / 2 + (s.dims.RootChord + s.dims.TipChord) / 4),
                 name, kText, Qt::AlignHCenter | Qt::AlignVCenter);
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
