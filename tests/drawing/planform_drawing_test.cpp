// The drawing's geometry read back from the painter's calls: marks where the
// calculation puts them, corners where the entered dimensions put them.

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "tests/drawing/drawing_fixtures.h"
#include "calc/details.h"
#include "model/evaluate.h"
#include "model/model_details.h"
#include "drawing/planform_drawing.h"
#include "tests/drawing/recording_device.h"
#include "drawing/sheet_plan.h"

namespace lumavek::drawing {
namespace {

using testing::RecordingDevice;
// In the drawing's units, which are the model's millimetres.
constexpr double kTolerance = 0.01;

// Paints a drawing once, on construction, and then answers questions about the recorded calls.
// Colours are compared with the paper set, so they identify what a line stands for: the CG, the
// neutral point, a mean chord or the construction.
struct Recorded {
    RecordingDevice device;
    DrawingColours colours = DrawingColours::Paper();
    explicit Recorded(const PlanformDrawing& d)
    {
        // The painter lives only inside the constructor, so painting has ended before any of the
        // queries below reads the device.
        QPainter p(&device);
        d.Paint(p, PaintOptions{});
    }
    // A line of that colour from (x0, y0) to (x1, y1), either way round.
    bool HasLine(const QColor& colour, QPointF a, QPointF b) const
    {
        for (const auto& l : device.engine.lines) {
            if (l.colour.rgb() != colour.rgb()) continue;
            // The tolerance applies to x and y separately, so a point may lie anywhere in a small
            // square around the expected one.
            const auto near = [](QPointF p, QPointF q) {
                return std::abs(p.x() - q.x()) <= kTolerance && std::abs(p.y() - q.y()) <= kTolerance;
            };
            if ((near(l.line.p1(), a) && near(l.line.p2(), b)) || (near(l.line.p1(), b) && near(l.line.p2(), a)))
                return true;
        }
        return false;
    }
    // A horizontal line of that colour at y, across at least the given width.
    bool HasHorizontal(const QColor& colour, double y, double halfWidth) const
    {
        // Only height and length are compared, not where the line begins. A halfWidth of 750 asks
        // for a line of at least 1499.99, drawn in either direction.
        for (const auto& l : device.engine.lines)
            if (l.colour.rgb() == colour.rgb() && std::abs(l.line.y1() - y) <= kTolerance &&
                std::abs(l.line.y2() - y) <= kTolerance && std::abs(l.line.dx()) >= 2 * halfWidth - kTolerance)
                return true;
        return false;
    }
    // The corners must come in the drawn order and from the same first corner; a polygon rotated
    // or reversed in its list does not match. The pen style tells a solid outline from a dashed
    // one.
    bool HasPolygon(const std::vector<QPointF>& corners, Qt::PenStyle style) const
    {
        for (const auto& poly : device.engine.polygons) {
            if (poly.points.size() != static_cast<int>(corners.size()) || poly.style != style) continue;
            bool all = true;
            for (std::size_t i = 0; i < corners.size(); ++i)
                all = all && std::abs(poly.points[i].x() - corners[i].x()) <= kTolerance &&
                      std::abs(poly.points[i].y() - corners[i].y()) <= kTolerance;
            if (all) return true;
        }
        return false;
    }
    // Looks for the part within one drawn text at a time, so wording split over two calls is not
    // found.
    bool HasText(const QString& part) const
    {
        for (const auto& t : device.engine.texts)
            if (t.text.contains(part)) return true;
        return false;
    }
};

// The outline's corners of a surface from its entered dimensions and where
// its root leading edge lies, as a modeller would mark them on the board.
std::vector<QPointF> Corners(double span, double root, double tip, double offset, double rootLe)
{
    // The x axis has its zero on the centre line and y grows towards the tail. The classic wing of
    // 1500, 250, 180, 40 at 0 gives (-750, 40), (0, 0), (750, 40), (750, 220), (0, 250), (-750,
    // 220): along the leading edge from left to right, then back along the trailing edge.
    const double s = span / 2;
    return {{-s, rootLe + offset},       {0, rootLe}, {s, rootLe + offset}, {s, rootLe + offset + tip},
            {0, rootLe + root},          {-s, rootLe + offset + tip}};
}

// Filled by position in Cases, so the order of the fields matters. rootLe is measured from the
// datum, the wing's root leading edge, and is negative for a surface ahead of it.
struct SurfaceExpectation {
    double span, root, tip, offset, rootLe;
    Qt::PenStyle style = Qt::SolidLine;
    const char* name;
};
// The surfaces stand in the order in which the drawing and the details record list them, with the
// wing whose span sets the width of the marks first.
struct LayoutCase {
    const char* name;
    model::Model model;
    std::vector<SurfaceExpectation> surfaces;
};

// The dimensions are written out by hand, not taken from the model, so that an error in reading
// the model shows up. The canard's front surface lies at -600, ahead of the wing, and the
// biplane's lower wing is the one outline expected dashed.
std::vector<LayoutCase> Cases()
{
    return {
        {"classic", fixtures::Classic(),
         {{1500, 250, 180, 40, 0, Qt::SolidLine, "křídlo"}, {520, 140, 110, 20, 780, Qt::SolidLine, "VOP"}}},
        {"biplane", fixtures::Biplane(),
         {{1200, 250, 150, 50, 0, Qt::SolidLine, "horní křídlo"},
          {1000, 220, 140, 40, 60, Qt::DashLine, "dolní křídlo"},
          {400, 120, 80, 30, 650, Qt::SolidLine, "VOP"}}},
        {"canard", fixtures::Canard(),
         {{1500, 250, 150, 50, 0, Qt::SolidLine, "křídlo"}, {500, 100, 80, 10, -600, Qt::SolidLine, "přední plocha"}}},
        {"flying_wing", fixtures::FlyingWing(), {{2000, 250, 150, 200, 0, Qt::SolidLine, "křídlo"}}},
    };
}

// The parameter is an index into Cases, which also supplies the name of the test.
class DrawingGeometry : public ::testing::TestWithParam<int> {};

// The marks stand where the model's details record puts them: the drawing
// maps the record, it does not compute.
TEST_P(DrawingGeometry, MarksAndCornersWhereTheCalculationPutsThem)
{
    const LayoutCase c = Cases()[GetParam()];
    SCOPED_TRACE(c.name);
    QString error;
    const auto d = PlanformDrawing::FromModel(c.model, &error);
    ASSERT_TRUE(d) << error.toStdString();
    const model::DetailsEvaluation details = model::EvaluateDetails(c.model);
    ASSERT_FALSE(details.error);
    const TDetails& t = details.details;
    const Recorded r(*d);
    const DrawingColours& col = r.colours;
    const double cg = t.CgPosition, np = t.NeutralPoint;
    // The details record and the ordinary evaluation must give the identical position, without a
    // tolerance, or the drawing would show another CG than the result.
    EXPECT_EQ(cg, model::Evaluate(c.model, CzechFormat(".")).cgPosition);
    const double semi = c.surfaces.front().span / 2;

    // The record's positions, as they are.
    EXPECT_EQ(d->Cg(), cg);
    EXPECT_EQ(d->NeutralPoint(), np);
    EXPECT_EQ(d->ReferenceMacLe(), t.MeanChordLeadingEdge);
    EXPECT_EQ(d->ReferenceMac(), t.MeanChord);
    EXPECT_EQ(d->Margin(), t.StaticMargin);
    // CG, neutral point and the band's ends across the wing.
    EXPECT_TRUE(r.HasHorizontal(col.cg, cg, semi)) << "CG at " << cg;
    EXPECT_TRUE(r.HasHorizontal(col.neutralPoint, np, semi)) << "NP at " << np;
    // The dimension lines start on the datum and end on the mark.
    bool cgDimension = false, npDimension = false, macDimension = false;
    // The three flags gather over all lines, because the dimension lines can come in any order
    // among the recorded ones.
    for (const auto& l : r.device.engine.lines) {
        // Left of the root, beside the centre line.
        const bool vertical = std::abs(l.line.dx()) < kTolerance && l.line.x1() < -8 && l.line.x1() > -30;
        if (!vertical) continue;
        const double lo = std::min(l.line.y1(), l.line.y2()), hi = std::max(l.line.y1(), l.line.y2());
        // True for a line that runs between the datum at 0 and y, in either direction. With y at
        // -50 the ends expected are -50 and 0, with y at 80 they are 0 and 80.
        const auto spans = [&](double y) {
            return std::abs(lo - std::min(0.0, y)) <= kTolerance && std::abs(hi - std::max(0.0, y)) <= kTolerance;
        };
        cgDimension = cgDimension || (l.colour.rgb() == col.cg.rgb() && spans(cg));
        npDimension = npDimension || (l.colour.rgb() == col.neutralPoint.rgb() && spans(np));
        macDimension = macDimension || (l.colour.rgb() == col.mac.rgb() && spans(t.MeanChordLeadingEdge));
    }
    EXPECT_TRUE(cgDimension);
    EXPECT_TRUE(npDimension);
    EXPECT_TRUE(macDimension);

    // The band: margins of 5 and 15 % of the reference chord ahead of the neutral point.
    EXPECT_NEAR(d->BandAft(), np - 0.05 * t.MeanChord, 1e-9);
    // A larger margin puts the CG further forward, that is at a smaller y. With a neutral point at
    // 100 and a chord of 200 the band would run from 70 to 90.
    EXPECT_NEAR(d->BandForward(), np - 0.15 * t.MeanChord, 1e-9);
    // Checks that the three values fit together: the margin is in percent of the reference chord.
    // The allowance is half a unit of the second decimal, plus a trace for floating point.
    EXPECT_NEAR(d->Cg(), d->NeutralPoint() - d->Margin() / 100 * d->ReferenceMac(), 0.005 + 1e-9);

    // Both sizes are asserted before the loop, since it indexes the record and the drawing with
    // the index of the expected surfaces.
    ASSERT_EQ(t.Surfaces.size(), c.surfaces.size());
    ASSERT_EQ(d->Surfaces().size(), c.surfaces.size());
    for (std::size_t i = 0; i < c.surfaces.size(); ++i) {
        const SurfaceExpectation& s = c.surfaces[i];
        const TSurfaceDetails& ts = t.Surfaces[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d->Surfaces()[i].name, QString::fromUtf8(s.name));
        EXPECT_EQ(ts.RootLe, s.rootLe);
        EXPECT_TRUE(r.HasPolygon(Corners(s.span, s.root, s.tip, s.offset, s.rootLe), s.style));
        // The mean chord on both halves, leading to trailing edge, at its station.
        const double le = ts.RootLe + ts.MacLe, te = le + ts.Mac;
        for (double x : {ts.MacStation, -ts.MacStation})
            EXPECT_TRUE(r.HasLine(col.mac, {x, le}, {x, te})) << "MAC at " << x << " from " << le << " to " << te;
    }
}

// The range has to match the number of entries in Cases. The names become part of the test names,
// where GoogleTest wants only letters, digits and underscores, hence flying_wing.
INSTANTIATE_TEST_SUITE_P(Layouts, DrawingGeometry, ::testing::Range(0, 4),
                         [](const auto& info) { return std::string(Cases()[info.param].name); });

TEST(Drawing, MeanChordConstructionCrossesAtTheStation)
{
    // The two diagonals of the graphical construction meet on the mid-chord
    // line at the mean chord's station.
    const auto d = PlanformDrawing::FromModel(fixtures::Classic());
    ASSERT_TRUE(d);
    const Recorded r(*d);
    const DrawnSurface& w = d->Wing();
    std::vector<QLineF> construction;
    // Keeps the slanting construction lines of the right half within the wing's semispan. The
    // mid-chord line passes the slope condition as well: on the classic wing it runs from 125 at
    // the root to 40 + 90 = 130 at the tip.
    for (const auto& l : r.device.engine.lines)
        if (l.colour.rgb() == r.colours.construction.rgb() && std::abs(l.line.dx()) > 1 && std::abs(l.line.dy()) > 1 &&
            l.line.x1() >= 0 && l.line.x2() >= 0 && std::max(l.line.x1(), l.line.x2()) <= w.SemiSpan() + kTolerance)
            construction.push_back(l.line);
    int crossings = 0;
    // Each pair is taken once. Three lines through one point make three pairs, and so three
    // crossings.
    for (std::size_t i = 0; i < construction.size(); ++i)
        for (std::size_t j = i + 1; j < construction.size(); ++j) {
            QPointF at;
            // A bounded intersection lies on both segments themselves; a meeting of their
            // prolongations does not count.
            if (construction[i].intersects(construction[j], &at) == QLineF::BoundedIntersection &&
                std::abs(at.x() - w.macStation) < kTolerance)
                ++crossings;
        }
    EXPECT_GE(crossings, 3);  // each diagonal with the mid-chord line, and with each other
}

// Every panel's outline and joint; the mean chord at its own station and
// leading edge, no chord of the outline, and no construction for it.
TEST(Drawing, SurfacesOfSeveralPanels)
{
    // The thumbnail leaves out dimensions and title block, but the geometry has to be the same in
    // both rounds.
    for (const bool thumbnail : {false, true}) {
        SCOPED_TRACE(thumbnail);
        const auto d = PlanformDrawing::FromModel(fixtures::CrankedFlyingWing());
        ASSERT_TRUE(d);
        RecordingDevice device;
        {
            // The block ends the painter before the device's records are read.
            QPainter p(&device);
            PaintOptions o;
            o.dimensions = !thumbnail;
            o.titleBlock = !thumbnail;
            d->Paint(p, o);
        }
        const DrawingColours col = DrawingColours::Paper();
        // The same round as in Corners, with a joint on each half: the leading edge from the left
        // tip to the right, then the trailing edge back. The chords are 300 at the root, 270 at
        // the joint and 130 at the tip.
        const std::vector<QPointF> outline = {{-750, 330}, {-250, 80}, {0, 0},     {250, 80},  {750, 330},
                                              {750, 460},  {250, 350}, {0, 300},   {-250, 350}, {-750, 460}};
        bool polygon = false;
        for (const auto& poly : device.engine.polygons) {
            if (poly.points.size() != static_cast<int>(outline.size())) continue;
            bool all = true;
            for (std::size_t i = 0; i < outline.size(); ++i)
                all = all && std::abs(poly.points[i].x() - outline[i].x()) <= kTolerance &&
                      std::abs(poly.points[i].y() - outline[i].y()) <= kTolerance;
            polygon = polygon || all;
        }
        EXPECT_TRUE(polygon);
        // Unlike Recorded::HasLine this accepts one direction only, so the joints and mean chords
        // must be drawn from the leading to the trailing edge.
        const auto hasLine = [&](const QColor& colour, QPointF a, QPointF b) {
            for (const auto& l : device.engine.lines)
                if (l.colour.rgb() == colour.rgb() &&
                    ((std::abs(l.line.x1() - a.x()) <= kTolerance && std::abs(l.line.y1() - a.y()) <= kTolerance &&
                      std::abs(l.line.x2() - b.x()) <= kTolerance && std::abs(l.line.y2() - b.y()) <= kTolerance)))
                    return true;
            return false;
        };
        for (double x : {250.0, -250.0}) EXPECT_TRUE(hasLine(col.ink, {x, 80}, {x, 350})) << "joint at " << x;
        const DrawnSurface& w = d->Wing();
        EXPECT_EQ(w.Panels(), 2);
        // The values follow from weighting the panels by area. The inner one has 250 * (300 + 270)
        // / 2 = 71250 with its centroid station at 122.81, the outer one 500 * (270 + 130) / 2 =
        // 100000 with its station at 470.83; together that is 55833333 / 171250 = 326.03. The
        // leading edge and the chord are averaged over the same areas.
        EXPECT_NEAR(w.macStation, 326.03, 0.005);
        EXPECT_NEAR(w.macLe, 127.54, 0.005);
        EXPECT_NEAR(w.mac, 240.24, 0.005);
        // The outline's leading edge at 326 mm lies 118.2 mm back: the mean
        // chord stands ahead of it, where the area puts it.
        for (double x : {w.macStation, -w.macStation})
            EXPECT_TRUE(hasLine(col.mac, {x, w.macLe}, {x, w.macLe + w.mac})) << x;
        // Counts slanting lines in the construction colour. None may be there, because the
        // diagonals find the mean chord of a single trapezium only.
        int construction = 0;
        for (const auto& l : device.engine.lines)
            construction += l.colour.rgb() == col.construction.rgb() && std::abs(l.line.dx()) > 1 &&
                            std::abs(l.line.dy()) > 1;
        EXPECT_EQ(construction, 0);
    }
    // The glider's tailplane of one panel keeps its construction.
    const auto glider = PlanformDrawing::FromModel(fixtures::GliderOfTwoPanels());
    ASSERT_TRUE(glider);
    EXPECT_EQ(glider->Surfaces()[0].Panels(), 2);
    EXPECT_EQ(glider->Surfaces()[1].Panels(), 1);
    const Recorded r(*glider);
    // The glider's joint lies 400 from the centre line, with a chord of 250 and no sweep of the
    // leading edge up to there.
    EXPECT_TRUE(r.HasLine(r.colours.ink, {400, 0}, {400, 250}));
    EXPECT_NEAR(glider->NeutralPoint(), 104.94, 0.005);
    const DrawnSurface& tail = glider->Surfaces()[1];
    // The mid-chord line of the tailplane, from half the root chord to half the tip chord. Both
    // ends lie 70 behind its root leading edge, as 140 / 2 and 20 + 100 / 2, so it runs straight
    // across and is looked for by its ends, not by its slope.
    EXPECT_TRUE(r.HasLine(r.colours.construction, {0, tail.rootLe + 140 / 2.0}, {260, tail.rootLe + 20 + 100 / 2.0}));
}

TEST(Drawing, FlyingWingWithAReadingShowsTheMarkersCgToo)
{
    const model::Model m = fixtures::FlyingWingWithReading();
    const model::Evaluation e = model::Evaluate(m, CzechFormat("."));
    ASSERT_FALSE(e.error);
    // The fixture carries both a reading and a marker, and the rest of the test holds only if the
    // reading is the one that decides the result.
    ASSERT_EQ(e.source, model::ResultSource::Reading);
    const auto d = PlanformDrawing::FromModel(m);
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->Cg(), e.cgPosition, 1e-9);
    ASSERT_EQ(d->ExtraCgs().size(), 1u);
    model::Model marker = m;
    // Without the reading the same model is evaluated from its marker, which gives the value that
    // the extra CG has to show.
    marker.reading.reset();
    const model::Evaluation fromMarker = model::Evaluate(marker, CzechFormat("."));
    ASSERT_EQ(fromMarker.source, model::ResultSource::Marker);
    EXPECT_NEAR(d->ExtraCgs()[0].y, fromMarker.cgPosition, 1e-9);
    // Compared without a tolerance: the drawing passes on the record's value and does not
    // calculate the marker's CG a second time.
    EXPECT_EQ(d->ExtraCgs()[0].y, *model::EvaluateDetails(m).details.Wing->CgByMarker);
    const Recorded r(*d);
    // 500 is half the width asked for, so the line must be at least 1000 long.
    EXPECT_TRUE(r.HasHorizontal(r.colours.extraCg, fromMarker.cgPosition, 500));
    EXPECT_TRUE(r.HasText(QStringLiteral("ze značky")));
    EXPECT_TRUE(r.HasText(QStringLiteral("z odečtení v grafu")));
}

// The warning stands in the title block in the CG's red, bold; a reading
// near the wing's own value carries none.
TEST(Drawing, ReadingBehindTheNeutralPointIsWarnedAbout)
{
    // The whole sentence is expected, decimal commas included. The CG at 185.59 lies 44.16 mm
    // behind the neutral point at 141.43, as y grows towards the tail.
    const QString warning = QStringLiteral("Pozor: těžiště z odečtené hodnoty x/bSAT = 0,515 (185,59 mm) leží za "
                                           "neutrálním bodem vašeho křídla (141,43 mm): model by byl nestabilní.");
    const auto d = PlanformDrawing::FromModel(fixtures::FlyingWingReadBehindNeutralPoint());
    ASSERT_TRUE(d);
    // Comparing the entire list also shows that no second warning is given.
    EXPECT_EQ(d->Warnings(), QStringList{warning});
    EXPECT_TRUE(d->TitleLines().contains(warning));
    const Recorded r(*d);
    // The text must match as a whole, so the count shows that the warning is drawn in one piece
    // and just once.
    int drawn = 0;
    for (const auto& t : r.device.engine.texts)
        if (t.text == warning) {
            ++drawn;
            EXPECT_EQ(t.colour.rgb(), r.colours.cg.rgb());
        }
    EXPECT_EQ(drawn, 1);
    // Inside the title block's frame, which is wide enough for it.
    EXPECT_GE(d->Bounds().width(), TextWidth(warning, 3.0, true));
    const auto near = PlanformDrawing::FromModel(fixtures::FlyingWingReadNearItsValue());
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->Warnings().isEmpty());
    const Recorded quiet(*near);
    EXPECT_FALSE(quiet.HasText(QStringLiteral("Pozor")));
}

TEST(Drawing, BandFollowsTheModelsMarginBand)
{
    model::Model m = fixtures::Classic();
    // The margins are texts as the user enters them, here with a decimal point; the label below
    // shows the same number with a decimal comma.
    m.marginBand = model::MarginBandTexts{"8", "12.5"};
    const auto d = PlanformDrawing::FromModel(m);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->BandLowMargin(), 8);
    EXPECT_EQ(d->BandHighMargin(), 12.5);
    // The low margin gives the aft end of the band, because a smaller margin lies closer to the
    // neutral point.
    EXPECT_NEAR(d->BandAft(), d->NeutralPoint() - 0.08 * d->ReferenceMac(), 1e-9);
    EXPECT_NEAR(d->BandForward(), d->NeutralPoint() - 0.125 * d->ReferenceMac(), 1e-9);
    const Recorded r(*d);
    EXPECT_TRUE(r.HasText(QStringLiteral("pásmo 8–12,5 %")));
}

TEST(Drawing, TitleBlockNamesModelInputsAndResult)
{
    // The date is passed in, so the expected text does not depend on the day the test runs.
    const auto d = PlanformDrawing::FromModel(fixtures::Classic(), nullptr, CzechFormat(), QDate(2026, 12, 20));
    ASSERT_TRUE(d);
    const Recorded r(*d);
    // The result's texts are taken from the evaluation instead of being typed in: the drawing must
    // show the same rounded figures as the calculation does.
    const model::Evaluation e = model::Evaluate(fixtures::Classic(), CzechFormat(","));
    EXPECT_TRUE(r.HasText(QStringLiteral("Artist 68")));
    EXPECT_TRUE(r.HasText(QStringLiteral("Klasická konstrukce")));
    EXPECT_TRUE(r.HasText(QStringLiteral("B1vop = 140 mm")));
    EXPECT_TRUE(r.HasText(QString::fromStdString(e.shownPosition + " mm za náběžnou hranou")));
    EXPECT_TRUE(r.HasText(QString::fromStdString(e.shownPercent + " %")));
    EXPECT_TRUE(r.HasText(QStringLiteral("20. 12. 2026")));
    EXPECT_TRUE(r.HasText(QStringLiteral("Lumavek " LUMAVEK_VERSION)));
}

TEST(Drawing, BadModelsGiveTheCalculationsMessage)
{
    model::Model m = fixtures::Classic();
    m.Text("L") = "0";
    m.Text("Xn") = "0";
    QString error;
    EXPECT_FALSE(PlanformDrawing::FromModel(m, &error));
    // The calculation's message arrives word for word, untranslated.
    EXPECT_EQ(error, QStringLiteral("Invalid floating point operation."));
    m = fixtures::Classic();
    m.Text("L") = "";
    EXPECT_FALSE(PlanformDrawing::FromModel(m, &error));
    EXPECT_FALSE(error.isEmpty());
    m = fixtures::Classic();
    // A number that can be read but is far too large for a model; the drawing has to be refused
    // instead of made with such coordinates.
    m.Text("L") = "1e300";
    EXPECT_FALSE(PlanformDrawing::FromModel(m, &error));
}

}  // namespace
}  // namespace lumavek::drawing

namespace lumavek::drawing {
namespace {

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b)
{
    // The relative luminance: each channel is turned from its sRGB value to linear light, then
    // weighted, with green counting most. Black gives 0 and white 1.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. White on black gives 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Drawing, MarksReadableOnPaperAndInLightAndDarkPalettes)
{
    // Only Base and Text are set here, so these two roles are what the light and the dark case
    // differ in.
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QPalette light;
    light.setColor(QPalette::Base, QColor(255, 255, 255));
    light.setColor(QPalette::Text, QColor(0, 0, 0));
    for (const DrawingColours& c :
         {DrawingColours::Paper(), DrawingColours::FromPalette(light), DrawingColours::FromPalette(dark)}) {
        SCOPED_TRACE(c.background.name().toStdString());
        // Lines and their labels: at least 3:1 against the background.
        for (const QColor& mark : {c.ink, c.cg, c.neutralPoint, c.mac, c.extraCg, c.construction})
            EXPECT_GE(Contrast(mark, c.background), 3.0) << mark.name().toStdString();
        // The surfaces' fill stays behind the ink.
        EXPECT_GE(Contrast(c.ink, c.surfaceFill), 3.0);
        // The CG's mark lies across the wing, so it is held to the same ratio against the fill as
        // against the background.
        EXPECT_GE(Contrast(c.cg, c.surfaceFill), 3.0);
    }
}

}  // namespace
}  // namespace lumavek::drawing

namespace lumavek::drawing {
namespace {

// No label covers another or a mark (the CG's symbol, the neutral point's
// triangle): the text boxes measured on the recorded drawing, in both
// arrangements, for each layout and the two large examples.
TEST(Drawing, LabelsCoverNoOtherLabelAndNoMark)
{
    std::vector<std::pair<const char*, model::Model>> models{
        {"classic", fixtures::Classic()},   {"biplane", fixtures::Biplane()},
        {"canard", fixtures::Canard()},     {"flying wing", fixtures::FlyingWing()},
        {"reading", fixtures::FlyingWingWithReading()}, {"delta", fixtures::FlyingWingReadBehindNeutralPoint()},
        {"trainer", fixtures::Trainer()},   {"large", fixtures::LargeClassic()},
    };
    for (const auto& [name, m] : models) {
        const auto read = PlanformDrawing::FromModel(m);
        ASSERT_TRUE(read) << name;
        // The true arrangement and the compact one for two paper sizes, since moving the surfaces
        // closer together also moves their labels.
        for (const PlanformDrawing& d : {read->TrueArrangement(), Arranged(*read, Arrangement::Compact, Paper::A4),
                                         Arranged(*read, Arrangement::Compact, Paper::A3)}) {
            SCOPED_TRACE(std::string(name) + (d.Compact() ? " compact" : " true"));
            RecordingDevice device;
            {
                QPainter p(&device);
                PaintOptions o;
                // The title block is left out, so only the labels of the drawing itself are
                // compared.
                o.titleBlock = false;
                d.Paint(p, o);
            }
            const auto& texts = device.engine.texts;
            // With few or no texts the loops below would pass without having compared anything.
            ASSERT_GT(texts.size(), 5u);
            // A hair of touching is no cover.
            const auto inner = [](const QRectF& r) { return r.adjusted(0.05, 0.05, -0.05, -0.05); };
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // Starting from i + 1 compares each pair once and no label with itself.
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(inner(texts[i].box).intersects(inner(texts[j].box)))
                        << "\"" << texts[i].text.toStdString() << "\" and \"" << texts[j].text.toStdString() << "\"";
                const std::vector<QRectF> marks = d.MarkAreas();
                // The first two areas are the CG's symbol and the neutral point's triangle. Only
                // the label's box is shrunk, by 0.05 on each side; the mark's area is taken in
                // full.
                for (std::size_t k = 0; k < 2; ++k)
                    EXPECT_FALSE(inner(texts[i].box).intersects(marks[k]))
                        << "\"" << texts[i].text.toStdString() << "\" on mark " << k;
            }
        }
    }
}

// Zoomed out, texts too small to read are left out, the rest stay.
TEST(Drawing, TextsBelowTheSmallestAreLeftOut)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Classic());
    // 0 leaves nothing out and 100 leaves out everything; the two values between are checked only
    // for having no smaller text drawn.
    for (double smallest : {0.0, 2.6, 3.5, 100.0}) {
        RecordingDevice device;
        {
            QPainter p(&device);
            PaintOptions o;
            o.smallestText = smallest;
            d->Paint(p, o);
        }
        int drawn = 0;
        for (const auto& t : device.engine.texts) {
            ++drawn;
            // The fonts are set at ten times the height in the drawing, so a pixel size of 25
            // stands for a text of 2.5. The small allowance covers rounding in the comparison.
            EXPECT_GE(t.font.pixelSize() / 10.0, smallest - 1e-9) << t.text.toStdString();
        }
        // Without this lower bound a drawing with no text at all would satisfy the check in the
        // loop.
        if (smallest < 2.5) {
            EXPECT_GT(drawn, 10);
        }
        if (smallest > 10) {
            EXPECT_EQ(drawn, 0);
        }
    }
}

}  // namespace
}  // namespace lumavek::drawing
