// The vortex lattice checked against published lattice results, so that the
// charts built on it can be trusted for balancing real wings.
#include "vlm/vlm.h"

#include "vlm/chart_point.h"
#include "calc/layouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>

namespace lumavek::vlm {
void PrintTo(const TPlanform& w, std::ostream* os)
{
    *os << "root " << w.RootChord << " tip " << w.TipChord << " semi-span " << w.SemiSpan
        << " tip LE " << w.TipLeOffset;
}
}  // namespace lumavek::vlm

namespace {

using namespace lumavek::vlm;

constexpr double kDeg = std::numbers::pi / 180;

// ---- planform ----

struct ShapeCase {
    double AspectRatio, Taper, SweepDeg;
    friend void PrintTo(const ShapeCase& c, std::ostream* os)
    {
        *os << "AR " << c.AspectRatio << " taper " << c.Taper << " sweep " << c.SweepDeg;
    }
};

class ShapeRoundTrip : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeRoundTrip, PlanformHasTheRequestedShape)
{
    const ShapeCase c = GetParam();
    const TPlanform w = PlanformFromShape(c.AspectRatio, c.Taper, c.SweepDeg);
    EXPECT_DOUBLE_EQ(w.RootChord, 1);
    EXPECT_NEAR(w.AspectRatio(), c.AspectRatio, 1e-12);
    EXPECT_NEAR(w.Taper(), c.Taper, 1e-12);
    EXPECT_NEAR(w.QuarterChordSweepDeg(), c.SweepDeg, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeRoundTrip,
                         ::testing::Values(ShapeCase{1, 0.1, 0}, ShapeCase{4, 0.5456, 45},
                                           ShapeCase{2, 0.8859, 60}, ShapeCase{5, 0, 30},
                                           ShapeCase{3, 1, -20}));

class MacOfTrapezoid : public ::testing::TestWithParam<TPlanform> {};

// The mean aerodynamic chord of a trapezoid is the local chord at its station,
// and its leading edge lies on the wing's leading edge there.
TEST_P(MacOfTrapezoid, IsTheChordAtTheMacStation)
{
    const TPlanform w = GetParam();
    const double t = w.Taper();
    const double station = w.SemiSpan / 3 * (1 + 2 * t) / (1 + t);
    const double chordThere = w.RootChord + (w.TipChord - w.RootChord) * station / w.SemiSpan;
    EXPECT_NEAR(w.Mac(), chordThere, 1e-12);
    EXPECT_NEAR(w.MacLe(), w.TipLeOffset * station / w.SemiSpan, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Planforms, MacOfTrapezoid,
                         ::testing::Values(TPlanform{2, 2, 3, 1.5}, TPlanform{3, 0, 2, 2},
                                           TPlanform{1.5, 0.5, std::sqrt(2.0), 1.91421},
                                           TPlanform{250, 150, 1000, -50}));

TEST(Planform, KnownMacValues)
{
    const TPlanform delta{3, 0, 2, 2};  // pointed tip: MAC two thirds of the root, a third out
    EXPECT_NEAR(delta.Mac(), 2, 1e-12);
    EXPECT_NEAR(delta.MacLe(), 2.0 / 3, 1e-12);
    const TPlanform rectangle{2, 2, 3, 1.5};
    EXPECT_NEAR(rectangle.Mac(), 2, 1e-12);
    EXPECT_NEAR(rectangle.MacLe(), 0.75, 1e-12);
}

// ---- published lattice results ----

// Bertin & Smith's worked example: four horseshoes per semi-span, uniformly
// spaced, one chordwise panel.
TEST(PublishedResults, BertinSmithSweptWing)
{
    const TWingSolution r =
        SolveWing(PlanformFromShape(5, 1, 45), {4, 1, TSpanSpacing::Uniform});
    EXPECT_NEAR(r.LiftSlope * kDeg, 0.0601, 0.0001);
}

// The Warren-12 wing: root chord 1.5, tip chord 0.5, leading edge swept 53.54°,
// semi-span √2.
TEST(PublishedResults, Warren12)
{
    const double s = std::sqrt(2.0);
    const TPlanform w{1.5, 0.5, s, s * std::tan(53.54 * kDeg)};
    const TWingSolution r = SolveWing(w);
    EXPECT_NEAR(r.LiftSlope, 2.743, 2.743 * 0.01);
    EXPECT_NEAR(r.AcFraction, 0.307, 0.003);
}

struct DatabaseCase {
    double Taper, AspectRatio, SweepDeg, AcFraction;
    friend void PrintTo(const DatabaseCase& c, std::ostream* os)
    {
        *os << "taper " << c.Taper << " AR " << c.AspectRatio << " sweep " << c.SweepDeg
            << " -> " << c.AcFraction;
    }
};

class SweptWingDatabase : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(SweptWingDatabase, ConvergedLatticeMatches)
{
    const DatabaseCase c = GetParam();
    EXPECT_NEAR(AcFraction(c.AspectRatio, c.Taper, c.SweepDeg), c.AcFraction, 0.003);
}

INSTANTIATE_TEST_SUITE_P(Published, SweptWingDatabase,
                         ::testing::Values(DatabaseCase{0.1, 1, 0, 0.169},
                                           DatabaseCase{0.1, 4, 45, 0.372},
                                           DatabaseCase{0.2637, 2, 30, 0.250},
                                           DatabaseCase{0.5456, 4, 45, 0.260},
                                           DatabaseCase{0.8859, 2, 45, 0.184},
                                           DatabaseCase{0.8859, 4, 45, 0.1925}));

// ---- properties of the lattice ----

class SingleChordwisePanel : public ::testing::TestWithParam<double> {};

// With one panel per strip the whole load sits on the quarter-chord line, so an
// unswept rectangle has its centre there whatever its aspect ratio; this is
// also why coarse chordwise lattices cannot be used for the charts.
TEST_P(SingleChordwisePanel, PutsTheCentreOfAnUnsweptRectangleOnTheQuarterChord)
{
    for (TSpanSpacing spacing : {TSpanSpacing::Uniform, TSpanSpacing::TipClustered}) {
        const TWingSolution r =
            SolveWing(PlanformFromShape(GetParam(), 1, 0), {10, 1, spacing});
        EXPECT_NEAR(r.AcFraction, 0.25, 1e-12);
        EXPECT_GT(r.LiftSlope, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AspectRatios, SingleChordwisePanel, ::testing::Values(0.5, 1.0, 3.0, 8.0));

// A model's wing in millimetres gives the same answer as the same shape in any
// other unit.
TEST(Lattice, ResultDoesNotDependOnScale)
{
    const TPlanform unit{1.5, 0.5, std::sqrt(2.0), 1.91421};
    TPlanform model = unit;
    model.RootChord *= 250;
    model.TipChord *= 250;
    model.SemiSpan *= 250;
    model.TipLeOffset *= 250;
    const TLattice coarse{12, 4};
    const TWingSolution a = SolveWing(unit, coarse), b = SolveWing(model, coarse);
    EXPECT_NEAR(b.AcFraction, a.AcFraction, 1e-12);
    EXPECT_NEAR(b.LiftSlope, a.LiftSlope, 1e-12);
    EXPECT_NEAR(b.XAc, 250 * a.XAc, 1e-9);
}

// Towards large aspect ratios an unswept rectangle approaches the
// two-dimensional plate: centre on the quarter chord, lift slope towards 2π.
TEST(Lattice, SlenderUnsweptWingApproachesThePlate)
{
    const TWingSolution r = SolveWing(PlanformFromShape(40, 1, 0), {40, 8});
    EXPECT_NEAR(r.AcFraction, 0.25, 0.005);
    EXPECT_GT(r.LiftSlope, 0.9 * 2 * std::numbers::pi);
    EXPECT_LT(r.LiftSlope, 2 * std::numbers::pi);
}

TEST(Lattice, PointedTipIsSolved)
{
    const double ac = AcFraction(3, 0, 30, {16, 8});
    EXPECT_NEAR(ac, 0.299, 0.01);
}

struct BadInput {
    const char* Name;
    TPlanform Wing;
    TLattice Lattice;
    friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.Name; }
};

class RejectedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RejectedInput, Throws)
{
    EXPECT_THROW(SolveWing(GetParam().Wing, GetParam().Lattice), std::invalid_argument);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedInput,
    ::testing::Values(BadInput{"NoStrips", {1, 1, 1, 0}, {0, 4}},
                      BadInput{"NoChordPanels", {1, 1, 1, 0}, {4, 0}},
                      BadInput{"ZeroSemiSpan", {1, 1, 0, 0}, {4, 4}},
                      BadInput{"ZeroRootChord", {0, 1, 1, 0}, {4, 4}},
                      BadInput{"NegativeTipChord", {1, -0.1, 1, 0}, {4, 4}},
                      BadInput{"NaNOffset", {1, 1, 1, kNaN}, {4, 4}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- chart curves ----

TEST(AcCurve, RunsFromZeroToTheEndInEqualSteps)
{
    const TLattice coarse{8, 4};
    const auto curve = AcCurve(0.5, 3, 2.5, 60, coarse);
    ASSERT_EQ(curve.size(), 25u);
    for (size_t i = 0; i < curve.size(); ++i)
        EXPECT_DOUBLE_EQ(curve[i].SweepDeg, 2.5 * static_cast<double>(i));
    for (size_t i : {size_t{0}, size_t{9}, size_t{24}})
        EXPECT_DOUBLE_EQ(curve[i].AcFraction, AcFraction(3, 0.5, curve[i].SweepDeg, coarse));
}

TEST(AcCurve, EndsExactlyOnTheEndWhenTheStepDoesNotDivideIt)
{
    const auto curve = AcCurve(0.2, 2, 7, 60, {4, 2});
    ASSERT_EQ(curve.size(), 10u);
    EXPECT_DOUBLE_EQ(curve[8].SweepDeg, 56);
    EXPECT_DOUBLE_EQ(curve.back().SweepDeg, 60);
}

TEST(AcCurve, RejectsANonPositiveStep)
{
    EXPECT_THROW(AcCurve(0.2, 2, 0, 60, {4, 2}), std::invalid_argument);
    EXPECT_THROW(AcCurve(0.2, 2, -1, 60, {4, 2}), std::invalid_argument);
}

// ---- a wing's point on the charts ----

struct SweepCase {
    double SweepDeg;
    bool OnChart;
    // Without it the case is printed as its bytes, padding included, and its
    // test's name changes from one build to the next.
    friend void PrintTo(const SweepCase& c, std::ostream* os)
    {
        *os << "sweep " << c.SweepDeg << (c.OnChart ? " on the charts" : " off the charts");
    }
};

class WingSweepOnChart : public ::testing::TestWithParam<SweepCase> {};

// The charts run from 0° to 60°; a wing outside them gets no point.
TEST_P(WingSweepOnChart, OnlyWithinTheChartsSweeps)
{
    const double sweep = GetParam().SweepDeg;
    const lumavek::TChartPoint p =
        lumavek::WingOnChart(PlanformFromShape(3, 0.2, sweep), sweep, 25, 530, {8, 4});
    EXPECT_EQ(p.OnChart, GetParam().OnChart) << sweep;
}

INSTANTIATE_TEST_SUITE_P(Sweeps, WingSweepOnChart,
                         ::testing::Values(SweepCase{-0.1, false}, SweepCase{0, true}, SweepCase{30, true},
                                           SweepCase{60, true}, SweepCase{60.1, false}));

// The point reads back through the window's own row mapping within one row,
// and sits on the sweep's column of the chart drawing.
TEST(WingOnChart, ReadsBackItsValue)
{
    for (const lumavek::TChartScale scale : {lumavek::TChartScale{25, 530}, lumavek::TChartScale{-28, 530}}) {
        const TPlanform wing = PlanformOfWing(1000, 300, 90, 210);
        const lumavek::TChartPoint p = lumavek::WingOnChart(wing, 17.5, scale.RowOffset, scale.RowsPerUnit);
        ASSERT_TRUE(p.OnChart);
        EXPECT_DOUBLE_EQ(p.AcFraction, SolveWing(wing).AcFraction);
        EXPECT_EQ(p.Column, 132);  // 44 + 5 · 17.5 = 131.5
        EXPECT_NEAR(lumavek::ChartValueAtRow(lumavek::kChartHeight, p.Row, scale), p.AcFraction,
                    1.0 / 530 + 0.0005);
    }
}

TEST(WingOnChart, PointOutsideThePictureIsOffTheChart)
{
    // A calibration that puts every positive x/bSAT above the picture.
    const lumavek::TChartPoint p = lumavek::WingOnChart(PlanformFromShape(3, 0.2, 20), 20, -300, 530, {8, 4});
    EXPECT_FALSE(p.OnChart);
}

// The user's wing placed on a chart as a surface: its one section's
// trapezoid on the lattice converged, and off the chart when the lattice
// cannot take it instead of failing.
TEST(SurfaceOnChart, IsTheWingOfItsSection)
{
    const lumavek::TChartScale scale{25, 530};
    const lumavek::TChartPoint p =
        lumavek::SurfaceOnChart(lumavek::TSurface::OneSection({1000, 300, 90, 210}), 17.5, scale);
    const double converged = SolveWingConverged(StationsOf(PlanformOfWing(1000, 300, 90, 210))).AcFraction;
    ASSERT_TRUE(p.OnChart);
    EXPECT_EQ(p.AcFraction, converged);
    EXPECT_NEAR(p.AcFraction, 0.2585, 0.00005);
    EXPECT_EQ(p.Row, lumavek::ChartPixel(lumavek::ChartRowOf(scale.RowOffset, scale.RowsPerUnit, converged)));
    EXPECT_EQ(p.Column, lumavek::ChartPixel(lumavek::ChartColumnOfSweep(17.5)));
    EXPECT_FALSE(lumavek::SurfaceOnChart(lumavek::TSurface::OneSection({1000, 0, 90, 210}), 17.5, scale).OnChart);
    EXPECT_FALSE(lumavek::SurfaceOnChart(lumavek::TSurface::OneSection({1000, 300, 90, 210}), 61, scale).OnChart);
    EXPECT_FALSE(lumavek::SurfaceOnChart(lumavek::TSurface{}, 17.5, scale).OnChart);
}

// The window's wing: span tip to tip, chords, and the tip's leading edge.
TEST(Planform, OfTheWindowsWing)
{
    const TPlanform w = PlanformOfWing(1000, 300, 90, 210);
    EXPECT_EQ(w.SemiSpan, 500);
    EXPECT_EQ(w.RootChord, 300);
    EXPECT_EQ(w.TipChord, 90);
    EXPECT_EQ(w.TipLeOffset, 210);
    EXPECT_NEAR(w.QuarterChordSweepDeg(), 17.484427, 1e-6);
}

}  // namespace

// ---------------------------------------------------------------- converged

namespace converged_test {

using namespace lumavek::vlm;

// The reference: lattices of 80 × 24 and 120 × 36 boxes extrapolated as
// the error falls with the box size.
double Reference(const std::vector<TWingStation>& wing)
{
    const double a = SolvePanelledWing(wing, {80, 24}).AcFraction;
    const double b = SolvePanelledWing(wing, {120, 36}).AcFraction;
    return 3 * b - 2 * a;
}

const std::vector<TWingStation> kCranked = {{0, 0, 300}, {250, 80, 270}, {750, 330, 130}};

// Within 0.002 x/bSAT of the fine lattices' value, where the charts' own
// lattice is off by more (the rectangular wing swept 45°) or nearly so.
TEST(SolveWingConverged, AgreesWithFineLattices)
{
    const struct {
        double aspectRatio, taper, sweep;
        double curvesOff;  // at least, the charts' lattice against the reference
    } shapes[] = {{4, 1, 45, 0.0025}, {2, 0.5, 60, 0.0015}, {5, 0.5, 55, 0.001}};
    for (const auto& shape : shapes) {
        const std::vector<TWingStation> wing = StationsOf(PlanformFromShape(shape.aspectRatio, shape.taper, shape.sweep));
        const double reference = Reference(wing);
        EXPECT_NEAR(SolveWingConverged(wing).AcFraction, reference, 0.001) << shape.sweep;
        EXPECT_GT(std::fabs(SolveWing(PlanformFromShape(shape.aspectRatio, shape.taper, shape.sweep)).AcFraction -
                            reference),
                  shape.curvesOff)
            << shape.sweep;
    }
    // Cranked wings: the worked one, a glider's wing of three panels, and
    // one whose outer panel is swept forward.
    const std::vector<TWingStation> wings[] = {
        kCranked,
        {{0, 0, 250}, {400, 0, 250}, {700, 30, 200}, {900, 80, 120}},
        {{0, 0, 400}, {300, 150, 250}, {600, 100, 150}},
    };
    for (const auto& wing : wings) EXPECT_NEAR(SolveWingConverged(wing).AcFraction, Reference(wing), 0.001);
}

// The cranked flying wing of two panels: its neutral point 187.3 mm behind
// the root's leading edge, x/bSAT 0.249 of its mean chord of 240.24 mm at
// 127.54 mm; a uniform lattice of 40 × 12 boxes puts it at 187.9 mm.
TEST(SolveWingConverged, CrankedFlyingWing)
{
    const TWingSolution r = SolveWingConverged(kCranked);
    EXPECT_NEAR(r.XAc, 187.3, 0.05);
    EXPECT_NEAR(r.AcFraction, 0.249, 0.0006);
    EXPECT_NEAR(r.AcFraction, (r.XAc - 127.54) / 240.24, 0.00002);
    EXPECT_NEAR(SolvePanelledWing(kCranked, {40, 12, TSpanSpacing::Uniform}).XAc, 187.9, 0.05);
}

// A trapezoid cut in two at any station is the same wing to the lattice:
// the strips' edges move onto the joint, the centre hardly moves.
TEST(SolvePanelledWing, TrapezoidCutInTwoIsTheTrapezoid)
{
    const TPlanform wing = PlanformOfWing(1000, 300, 90, 210);
    const double whole = SolvePanelledWing(StationsOf(wing)).AcFraction;
    for (double cut : {0.2, 0.5, 0.83}) {
        const double y = cut * wing.SemiSpan;
        const std::vector<TWingStation> two = {
            {0, 0, 300}, {y, wing.TipLeOffset * cut, 300 + (90 - 300) * cut}, {wing.SemiSpan, wing.TipLeOffset, 90}};
        EXPECT_NEAR(SolvePanelledWing(two).AcFraction, whole, 0.0015) << cut;
        EXPECT_NEAR(SolveWingConverged(two).AcFraction, SolveWingConverged(StationsOf(wing)).AcFraction, 0.0005)
            << cut;
    }
    // One panel on the spacing's own stations is the trapezoid's lattice.
    EXPECT_NEAR(whole, SolveWing(wing).AcFraction, 1e-9);
}

TEST(SolvePanelledWing, RefusesWhatIsNoWing)
{
    const std::vector<TWingStation> bad[] = {
        {{0, 0, 300}},
        {{0, 0, 300}, {250, 80, 270}, {250, 90, 200}},
        {{0, 0, 0}, {250, 80, 270}},
        {{10, 0, 300}, {250, 80, 270}},
        {{0, 0, 300}, {250, 80, -1}},
    };
    for (const auto& wing : bad) EXPECT_THROW(SolvePanelledWing(wing), std::invalid_argument);
}

}  // namespace converged_test
