#include "calc/layouts.h"

#include <cmath>

#include "numbers/fp_checked.h"
#include "numbers/numbers.h"
#include "calc/panel_steps.h"
#include "vlm/vlm.h"

namespace lumavek {

using detail::Calculate;
using detail::FpScope;
using detail::PanelGeometry;
using detail::Round;
using detail::Store;

namespace {

// Decimal constants are taken at extended precision.
constexpr Extended k001 = 0.01L;
constexpr Extended k035 = kTailEffectFactor;
// 180/π, which turns the arctangent's radians into degrees.
constexpr Extended kDegPerRad = 57.29577951308232L;

// The classic layout forms its panel quantities in an order of its own, and
// its aerodynamic centre from the unrounded half chord at the MAC station.
struct ClassicPanel {
    // All in mm; MacLe and AcPos count back from the panel's own root leading edge.
    double MacLe, Mac, AcPos;
};
template <class X>
ClassicPanel ClassicPanelGeometry(const TPanelDims& d)
{
    const double L = d.Span, B1 = d.RootChord, B2 = d.TipChord, Xo = d.LeOffset;
    // How far the tip's mid-chord point lies behind the root's. With chords 200 and 100 and offset
    // 50 it is 50 + 50 - 100 = 0, a straight mid-chord line.
    const double midOffset = Store(X(B2) / 2 + Xo - X(B1) / 2);
    const double leSlope = Store(X(Xo) / (X(L) / 2));
    const double midSlope = Store(X(midOffset) / (X(L) / 2));
    const X num = X(2) * B2 + B1;
    const X den = X(B1) + B2;
    const X third = X(L) / 2 / 3;
    // Distance of the mean chord from the centre line. With span 1000 and chords 200 and 100 it is
    // 400 / 300 · 166.67 = 222.22; equal chords give a quarter of the span.
    const double macStation = Store(num / den * third);
    const double macMidShift = Store(X(macStation) * midSlope);
    const double macLe = Store(X(macStation) * leSlope);
    const double acPos = Store((X(B1) / 2 + macMidShift - macLe) / 2 + macLe);
    // The half chord at the station, from leading edge to mid-chord line, doubled: (100 + 0 -
    // 22.22) · 2 = 155.56 in the same example.
    const double mac = Store((X(B1) / 2 + macMidShift - macLe) * 2);
    return {macLe, mac, acPos};
}

// Mean chord times full span, so both halves count; 10000 mm² make 1 dm². Chords 200 and 100 on
// span 1000 give 15.
template <class X>
double AreaDm2(const TPanelDims& d) { return Store((X(d.RootChord) + d.TipChord) / 2 * d.Span / 10000); }

// A surface entered as panels counts when it has more than one: one panel
// is its described trapezoid, and the layout's own path keeps every bit.
bool Several(const std::optional<TSurface>& panels) { return panels && panels->Sections.size() > 1; }

// The classic layout's quantities of a surface, and its area.
template <class X>
ClassicPanel ClassicSurface(const TPanelDims& d, const std::optional<TSurface>& panels, double& areaDm2)
{
    if (!Several(panels)) {
        areaDm2 = AreaDm2<X>(d);
        return ClassicPanelGeometry<X>(d);
    }
    const TSurfaceGeometry g = detail::SurfaceGeometry<X>(*panels);
    areaDm2 = g.AreaDm2;
    return {g.MacLe, g.Mac, g.QuarterPoint};
}

// The panel model's record of a surface. Of several panels it holds the
// surface's geometry and its semi-span; the slopes of one trapezoid have no
// meaning there and stay 0.
template <class X>
TPanelGeometry SurfacePanel(const TPanelDims& d, const std::optional<TSurface>& panels)
{
    if (!Several(panels)) return PanelGeometry<X>(d);
    const TSurfaceGeometry g = detail::SurfaceGeometry<X>(*panels);
    TPanelGeometry p;
    p.SemiSpan = Store(X(d.Span) / 2);
    p.MacStation = g.MacStation;
    p.MacLe = g.MacLe;
    p.Mac = g.Mac;
    p.AcPos = g.QuarterPoint;
    p.AreaDm2 = g.AreaDm2;
    return p;
}

// (L / 100)² over the area, the span squared in extended precision.
template <class X>
double AspectRatioOf(double span, double areaDm2)
{
    // The span goes from mm to dm to match the area: 1000 mm over 15 dm² gives 100 / 15 = 6.67.
    const X dm = X(span) / 100;
    return Store(dm * dm / areaDm2);
}

// Converting the entry texts: the first text that is no number is reported,
// the ones after it are not looked at. The caller holds one FpScope for all
// of a window's texts.
struct Reader {
    // Only a view, so the separator's text must outlive the reader.
    std::string_view sep;
    double operator()(const std::string& text) const { return detail::ReadNumber(text, sep); }
};

}  // namespace

// ---------------------------------------------------------------- classic

template <class X>
TClassicSteps ClassicSteps(const TClassicInput& in)
{
    TClassicSteps s;
    const ClassicPanel W = ClassicSurface<X>(in.Wing, in.WingPanels, s.WingArea);
    const ClassicPanel T = ClassicSurface<X>(in.Tailplane, in.TailplanePanels, s.TailArea);
    s.WingMacLe = W.MacLe;
    s.WingMac = W.Mac;
    s.WingAcPos = W.AcPos;
    s.TailMacLe = T.MacLe;
    s.TailAcPos = T.AcPos;
    s.TailArm = Store((X(in.WingTailDistance) + T.AcPos - W.AcPos) / 100);
    s.TailVolume = Store((X(s.TailArea) * s.TailArm) / ((X(k001) * W.Mac) * s.WingArea));
    const double tailFactor = Store(X(k035) * s.TailVolume);
    s.TailShift = Store(X(tailFactor) * W.Mac);
    s.MarginLength = Store((X(k001) * in.StaticMargin) * W.Mac);
    s.CgRaw = Store((X(W.AcPos) + s.TailShift) - s.MarginLength);
    s.Result.CgPosition = Round<X>(s.CgRaw, -2);
    const double q = Store(X(s.Result.CgPosition) / (X(in.Wing.RootChord) / 100));
    s.Result.CgPercent = Round<X>(q, -2);
    return s;
}

TClassicSteps ComputeClassicSteps(const TClassicInput& in)
{
    // The lambda ignores its argument's value; only the type Calculate passes matters, as it
    // selects the instantiation.
    return Calculate([&]<class X>(X) { return ClassicSteps<X>(in); });
}

TClassicResult ComputeClassic(const TClassicInput& in) { return ComputeClassicSteps(in).Result; }

// Separate statements keep the reading order fixed; as arguments of one function call the reads
// could run in any order.
TClassicInput ClassicInputFromTexts(const TClassicTexts& t, std::string_view sep)
{
    FpScope scope;
    const Reader read{sep};
    TClassicInput in;
    in.Wing.Span = read(t.L);
    in.Wing.RootChord = read(t.B1);
    in.Wing.TipChord = read(t.B2);
    in.Wing.LeOffset = read(t.Xn);
    in.Tailplane.Span = read(t.Lvop);
    in.Tailplane.RootChord = read(t.B1vop);
    in.Tailplane.TipChord = read(t.B2vop);
    in.Tailplane.LeOffset = read(t.Xnv);
    // The margin is read before the distance, although its field comes after.
    in.StaticMargin = read(t.R);
    in.WingTailDistance = read(t.Lkv);
    return in;
}

// ---------------------------------------------------------------- biplane

template <class X>
TBiplaneSteps BiplaneSteps(const TBiplaneInput& in)
{
    TBiplaneSteps s;
    s.Upper = SurfacePanel<X>(in.UpperWing, in.UpperWingPanels);
    s.Lower = SurfacePanel<X>(in.LowerWing, in.LowerWingPanels);
    s.Tail = SurfacePanel<X>(in.Tailplane, in.TailplanePanels);
    const TPanelGeometry& up = s.Upper;
    const TPanelGeometry& lo = s.Lower;
    s.UpperArea = up.AreaDm2;
    s.LowerArea = lo.AreaDm2;
    s.WingArea = Store(X(s.UpperArea) + s.LowerArea);
    s.TailArea = s.Tail.AreaDm2;
    s.EquivalentMac =
        Store((X(up.Mac) * s.UpperArea + X(lo.Mac) * s.LowerArea) / (X(s.UpperArea) + s.LowerArea));
    const double leDifference = Store((X(in.Stagger) + lo.MacLe) - up.MacLe);
    s.StaggerShift = Store(X(leDifference) * s.LowerArea / (X(s.UpperArea) + s.LowerArea));
    s.EquivalentAc = Store((X(s.EquivalentMac) / 4 + s.StaggerShift) + up.MacLe);
    s.TailArm = Store(((X(in.WingTailDistance) + s.Tail.AcPos) - s.EquivalentAc) / 100);
    s.TailVolume = Store((X(s.TailArea) * s.TailArm) / ((X(k001) * s.EquivalentMac) * s.WingArea));
    const double tailFactor = Store(X(k035) * s.TailVolume);
    s.TailShift = Store(X(tailFactor) * s.EquivalentMac);
    s.MarginLength = Store((X(k001) * in.StaticMargin) * s.EquivalentMac);
    s.CgRaw = Store((X(s.EquivalentAc) + s.TailShift) - s.MarginLength);
    s.Result.CgPosition = Round<X>(s.CgRaw, -2);
    s.Result.CgPercent =
        Round<X>(Store(X(s.Result.CgPosition) / (X(in.UpperWing.RootChord) / 100)), -2);
    return s;
}

TBiplaneSteps ComputeBiplaneSteps(const TBiplaneInput& in)
{
    return Calculate([&]<class X>(X) { return BiplaneSteps<X>(in); });
}

TBiplaneResult ComputeBiplane(const TBiplaneInput& in) { return ComputeBiplaneSteps(in).Result; }

TBiplaneInput BiplaneInputFromTexts(const TBiplaneTexts& t, std::string_view sep)
{
    FpScope scope;
    const Reader read{sep};
    TBiplaneInput in;
    in.UpperWing.Span = read(t.Lh);
    in.UpperWing.RootChord = read(t.B1h);
    in.UpperWing.TipChord = read(t.B2h);
    in.UpperWing.LeOffset = read(t.Xh);
    in.LowerWing.Span = read(t.Ld);
    in.LowerWing.RootChord = read(t.B1d);
    in.LowerWing.TipChord = read(t.B2d);
    in.LowerWing.LeOffset = read(t.Xd);
    in.Tailplane.Span = read(t.Lv);
    in.Tailplane.RootChord = read(t.B1v);
    in.Tailplane.TipChord = read(t.B2v);
    in.Tailplane.LeOffset = read(t.Xv);
    in.WingTailDistance = read(t.Lkv);
    in.Stagger = read(t.S);
    in.StaticMargin = read(t.R);
    return in;
}

// ---------------------------------------------------------------- canard

template <class X>
TCanardSteps CanardSteps(const TCanardInput& in)
{
    TCanardSteps s;
    // The panel model forms AcPos as MacLe + Mac / 4 from the held Mac, which
    // is the same sum as Mac / 4 + MacLe.
    s.WingPanel = SurfacePanel<X>(in.Wing, in.WingPanels);
    s.ForeplanePanel = SurfacePanel<X>(in.Foreplane, in.ForeplanePanels);
    const TPanelGeometry& W = s.WingPanel;
    const TPanelGeometry& F = s.ForeplanePanel;
    s.WingArea = W.AreaDm2;
    s.ForeplaneArea = F.AreaDm2;
    s.WingAspectRatio = AspectRatioOf<X>(in.Wing.Span, s.WingArea);
    s.ForeplaneAspectRatio = AspectRatioOf<X>(in.Foreplane.Span, s.ForeplaneArea);
    s.ForeplaneArm = Store((X(in.WingForeplaneDistance) + W.AcPos - F.AcPos) / 100);
    s.ForeplaneVolume = Store((X(s.ForeplaneArea) * s.ForeplaneArm) / ((X(k001) * W.Mac) * s.WingArea));
    s.ForeplaneShift = Store((X(s.WingAspectRatio) + 2) * s.ForeplaneAspectRatio * s.ForeplaneVolume /
                             ((X(s.ForeplaneAspectRatio) + 2) * s.WingAspectRatio) * W.Mac);
    s.MarginLength = Store((X(k001) * in.StaticMargin) * W.Mac);
    s.CgRaw = Store((X(W.AcPos) - s.ForeplaneShift) - s.MarginLength);
    s.Result.CgPosition = Round<X>(s.CgRaw, -2);
    const double q = Store(X(s.Result.CgPosition) / (X(in.Wing.RootChord) / 100));
    const double p = Round<X>(q, -2);
    s.Result.CgPercent = p < 0 ? -p : p;
    return s;
}

TCanardSteps ComputeCanardSteps(const TCanardInput& in)
{
    return Calculate([&]<class X>(X) { return CanardSteps<X>(in); });
}

TCanardResult ComputeCanard(const TCanardInput& in) { return ComputeCanardSteps(in).Result; }

TCanardInput CanardInputFromTexts(const TCanardTexts& t, std::string_view sep)
{
    FpScope scope;
    const Reader read{sep};
    TCanardInput in;
    in.Wing.Span = read(t.L);
    in.Wing.RootChord = read(t.B1);
    in.Wing.TipChord = read(t.B2);
    in.Wing.LeOffset = read(t.X);
    in.Foreplane.Span = read(t.Lv);
    in.Foreplane.RootChord = read(t.B1v);
    in.Foreplane.TipChord = read(t.B2v);
    in.Foreplane.LeOffset = read(t.Xv);
    in.WingForeplaneDistance = read(t.Lkv);
    in.StaticMargin = read(t.R);
    return in;
}

// ---------------------------------------------------------------- flying wing

const TChartInfo& ChartInfo(TWingChart chart)
{
    // Rows follow the order of TWingChart, whose value is the index. The first row just holds
    // NoChart's place; its zero scale must not reach ChartValue, which divides by RowsPerUnit.
    static const TChartInfo table[] = {
        {"", {0, 0}},
        {"graf1.gif", kChart1Scale},
        {"graf2.gif", kChart2Scale},
        {"graf3.gif", kChart3Scale},
    };
    return table[static_cast<int>(chart)];
}

template <class X>
TFlyingWingStage1 FlyingWingStage1(const TFlyingWingInput& in)
{
    const double L = in.Wing.Span, B1 = in.Wing.RootChord, B2 = in.Wing.TipChord, Xo = in.Wing.LeOffset;
    TFlyingWingStage1 s;
    s.Input = in;
    s.QcOffset = Store((X(B2) / 4 + Xo) - X(B1) / 4);
    s.QcSlope = Store(X(s.QcOffset) / (X(L) / 2));
    s.SweepDeg = Round<X>(Store(Atan(X(s.QcSlope)) * X(kDegPerRad)), -1);
    {
        const X num = X(2) * B2 + B1;
        const X den = X(B1) + B2;
        const X third = X(L) / 2 / 3;
        s.MacStation = Store(num / den * third);
    }
    // The mean chord is the trapezoid's chord at MacStation, and its leading
    // edge lies a quarter of it ahead of the quarter-chord line there; this
    // holds for any leading-edge offset, not only a square trailing edge.
    s.MacQcShift = Store(X(s.MacStation) * s.QcSlope);
    s.Mac = Store(X(B1) - ((X(B1) - B2) * 2) * s.MacStation / L);
    s.MacLe = Store((X(B1) / 4 + s.MacQcShift) - X(s.Mac) / 4);
    s.AreaDm2 = Store(((X(B1) + B2) / 2) * L / 10000);
    if (Several(in.WingPanels)) {
        // The wing's own geometry; the sweep stays that of the line joining
        // the root's and the tip's quarter-chord points.
        const TSurfaceGeometry g = detail::SurfaceGeometry<X>(*in.WingPanels);
        s.MacStation = g.MacStation;
        s.Mac = g.Mac;
        s.MacLe = g.MacLe;
        s.MacQcShift = Store(X(g.QuarterPoint) - X(B1) / 4);
        s.AreaDm2 = g.AreaDm2;
    }
    s.AspectRatio = Round<X>(AspectRatioOf<X>(L, s.AreaDm2), -1);
    s.Taper = Store(X(B2) / B1);
    if (Several(in.WingPanels))
        s.Chart = TWingChart::NoChart;
    else if (s.AspectRatio >= kChartlessAspectRatio)
        s.Chart = TWingChart::NoChart;
    else if (s.Taper <= kChart1MaxTaper)
        s.Chart = TWingChart::Chart1;
    else if (s.Taper <= kChart2MaxTaper)
        s.Chart = TWingChart::Chart2;
    else
        s.Chart = TWingChart::Chart3;
    return s;
}

// The lattice over the wing's panels as they join, its aerodynamic centre
// as x/bSAT of the mean chord stage 1 formed. The lattice runs in plain
// doubles, outside the calculation's modes and flags.
double LatticeAcFraction(const TSurface& wing, const TFlyingWingStage1& s)
{
    std::vector<vlm::TWingStation> stations;
    for (const TSectionJoint& j : SurfaceJoints(wing)) stations.push_back({j.Station, j.LeadingEdge, j.Chord});
    const double xAc = vlm::SolveWingConverged(stations).XAc;
    return Calculate([&]<class X>(X) { return Store((X(xAc) - s.MacLe) / s.Mac); });
}

TFlyingWingStage1 ComputeFlyingWingStage1(const TFlyingWingInput& in)
{
    TFlyingWingStage1 s = Calculate([&]<class X>(X) { return FlyingWingStage1<X>(in); });
    if (Several(in.WingPanels)) s.LatticeAcFraction = LatticeAcFraction(*in.WingPanels, s);
    return s;
}

double Stage2AcFraction(const TFlyingWingStage1& stage1, double acFraction)
{
    return stage1.LatticeAcFraction ? *stage1.LatticeAcFraction : acFraction;
}

template <class X>
TFlyingWingResult FlyingWingStage2(const TFlyingWingStage1& s, double acFraction)
{
    // With MacLe 22.22, Mac 155.56, fraction 0.25 and margin 10, the position is 22.22 + 38.89 -
    // 15.56 = 45.56, which is 22.78 percent of a 200 mm root.
    TFlyingWingResult r;
    r.AcFraction = acFraction;
    r.AcDistance = Store(X(acFraction) * s.Mac);
    // Divides by 100 where the other layouts multiply by 0.01, which has no exact binary form; the
    // two can differ in the last bits.
    r.MarginLength = Store((X(s.Input.StaticMargin) * s.Mac) / 100);
    r.CgPosition = Round<X>(Store((X(s.MacLe) + r.AcDistance) - r.MarginLength), -2);
    r.CgPercent = Round<X>(Store(X(r.CgPosition) / (X(s.Input.Wing.RootChord) / 100)), -2);
    return r;
}

TFlyingWingResult ComputeFlyingWingStage2(const TFlyingWingStage1& s, double acFraction)
{
    return Calculate([&]<class X>(X) { return FlyingWingStage2<X>(s, acFraction); });
}

template <class X>
double ChartValue(int height, int row, const TChartScale& scale)
{
    // Subtracting the row from the height makes values grow as row numbers fall. The cast comes
    // first so that the subtraction runs in 64 bits.
    const long long n = static_cast<long long>(height) - row + scale.RowOffset;
    const double v = Store(X(static_cast<Extended>(n)) / X(scale.RowsPerUnit));
    return Round<X>(v, -3);
}

double ChartValueAtRow(int height, int row, const TChartScale& scale)
{
    return Calculate([&]<class X>(X) { return ChartValue<X>(height, row, scale); });
}

TFlyingWingInput FlyingWingInputFromTexts(const TFlyingWingTexts& t, std::string_view sep)
{
    FpScope scope;
    const Reader read{sep};
    TFlyingWingInput in;
    in.Wing.Span = read(t.L);
    in.Wing.RootChord = read(t.B1);
    in.Wing.TipChord = read(t.B2);
    in.Wing.LeOffset = read(t.X);
    in.StaticMargin = read(t.R);
    return in;
}

}  // namespace lumavek
