#include "layouts.h"

#include <cmath>

#include "fp_checked.h"
#include "numbers.h"

namespace lumavek {

using detail::FpScope;
using detail::Store;
using detail::X;

namespace {

// Decimal constants are taken at extended precision.
constexpr Extended k001 = 0.01L;
constexpr Extended k035 = 0.35L;
constexpr Extended kDegPerRad = 57.29577951308232L;

// The classic layout forms its panel quantities in an order of its own, and
// its aerodynamic centre from the unrounded half chord at the MAC station.
struct ClassicPanel {
    double MacLe, Mac, AcPos;
};
ClassicPanel ClassicPanelGeometry(const TPanelDims& d)
{
    const double L = d.Span, B1 = d.RootChord, B2 = d.TipChord, Xo = d.LeOffset;
    const double midOffset = Store(X(B2) / 2 + Xo - X(B1) / 2);
    const double leSlope = Store(X(Xo) / (X(L) / 2));
    const double midSlope = Store(X(midOffset) / (X(L) / 2));
    const X num = X(2) * B2 + B1;
    const X den = X(B1) + B2;
    const X third = X(L) / 2 / 3;
    const double macStation = Store(num / den * third);
    const double macMidShift = Store(X(macStation) * midSlope);
    const double macLe = Store(X(macStation) * leSlope);
    const double acPos = Store((X(B1) / 2 + macMidShift - macLe) / 2 + macLe);
    const double mac = Store((X(B1) / 2 + macMidShift - macLe) * 2);
    return {macLe, mac, acPos};
}

double AreaDm2(const TPanelDims& d) { return Store((X(d.RootChord) + d.TipChord) / 2 * d.Span / 10000); }

// (L / 100)² over the area, the span squared in extended precision.
double AspectRatioOf(double span, double areaDm2)
{
    const X dm = X(span) / 100;
    return Store(dm * dm / areaDm2);
}

// Converting the entry texts: the first text that is no number is reported,
// the ones after it are not looked at.
struct Reader {
    std::string_view sep;
    double operator()(const std::string& text) const { return TextToNumber(text, sep); }
};

}  // namespace

// ---------------------------------------------------------------- classic

TClassicResult ComputeClassic(const TClassicInput& in)
{
    FpScope scope;
    const ClassicPanel W = ClassicPanelGeometry(in.Wing);
    const ClassicPanel T = ClassicPanelGeometry(in.Tailplane);
    const double wingArea = AreaDm2(in.Wing);
    const double tailArea = AreaDm2(in.Tailplane);
    const double tailArm = Store((X(in.WingTailDistance) + T.AcPos - W.AcPos) / 100);
    const double tailVolume = Store((X(tailArea) * tailArm) / ((X(k001) * W.Mac) * wingArea));
    const double tailFactor = Store(X(k035) * tailVolume);
    const double tailShift = Store(X(tailFactor) * W.Mac);
    const double marginLength = Store((X(k001) * in.StaticMargin) * W.Mac);
    const double cgRaw = Store((X(W.AcPos) + tailShift) - marginLength);
    TClassicResult r;
    r.CgPosition = RoundToDigit(cgRaw, -2);
    const double q = Store(X(r.CgPosition) / (X(in.Wing.RootChord) / 100));
    r.CgPercent = RoundToDigit(q, -2);
    return r;
}

TClassicInput ClassicInputFromTexts(const TClassicTexts& t, std::string_view sep)
{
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

TBiplaneResult ComputeBiplane(const TBiplaneInput& in)
{
    FpScope scope;
    const TPanelGeometry up = ComputePanelGeometry(in.UpperWing);
    const TPanelGeometry lo = ComputePanelGeometry(in.LowerWing);
    const TPanelGeometry tp = ComputePanelGeometry(in.Tailplane);
    const double upperArea = up.AreaDm2;
    const double lowerArea = lo.AreaDm2;
    const double wingArea = Store(X(upperArea) + lowerArea);
    const double tailArea = tp.AreaDm2;
    const double equivalentMac =
        Store((X(up.Mac) * upperArea + X(lo.Mac) * lowerArea) / (X(upperArea) + lowerArea));
    const double leDifference = Store((X(in.Stagger) + lo.MacLe) - up.MacLe);
    const double staggerShift = Store(X(leDifference) * lowerArea / (X(upperArea) + lowerArea));
    const double equivalentAc = Store((X(equivalentMac) / 4 + staggerShift) + up.MacLe);
    const double tailArm = Store(((X(in.WingTailDistance) + tp.AcPos) - equivalentAc) / 100);
    const double tailVolume = Store((X(tailArea) * tailArm) / ((X(k001) * equivalentMac) * wingArea));
    const double tailFactor = Store(X(k035) * tailVolume);
    const double tailShift = Store(X(tailFactor) * equivalentMac);
    const double marginLength = Store((X(k001) * in.StaticMargin) * equivalentMac);
    TBiplaneResult r;
    r.CgPosition = RoundToDigit(Store((X(equivalentAc) + tailShift) - marginLength), -2);
    r.CgPercent = RoundToDigit(Store(X(r.CgPosition) / (X(in.UpperWing.RootChord) / 100)), -2);
    return r;
}

TBiplaneInput BiplaneInputFromTexts(const TBiplaneTexts& t, std::string_view sep)
{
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

TCanardResult ComputeCanard(const TCanardInput& in)
{
    FpScope scope;
    // The panel model forms AcPos as MacLe + Mac / 4 from the held Mac, which
    // is the same sum as Mac / 4 + MacLe.
    const TPanelGeometry W = ComputePanelGeometry(in.Wing);
    const TPanelGeometry F = ComputePanelGeometry(in.Foreplane);
    const double wingArea = W.AreaDm2;
    const double foreArea = F.AreaDm2;
    const double wingAr = AspectRatioOf(in.Wing.Span, wingArea);
    const double foreAr = AspectRatioOf(in.Foreplane.Span, foreArea);
    const double arm = Store((X(in.WingForeplaneDistance) + W.AcPos - F.AcPos) / 100);
    const double volume = Store((X(foreArea) * arm) / ((X(k001) * W.Mac) * wingArea));
    const double shift =
        Store((X(wingAr) + 2) * foreAr * volume / ((X(foreAr) + 2) * wingAr) * W.Mac);
    const double marginLength = Store((X(k001) * in.StaticMargin) * W.Mac);
    const double cgRaw = Store((X(W.AcPos) - shift) - marginLength);
    TCanardResult r;
    r.CgPosition = RoundToDigit(cgRaw, -2);
    const double q = Store(X(r.CgPosition) / (X(in.Wing.RootChord) / 100));
    const double p = RoundToDigit(q, -2);
    r.CgPercent = p < 0 ? -p : p;
    return r;
}

TCanardInput CanardInputFromTexts(const TCanardTexts& t, std::string_view sep)
{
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
    static const TChartInfo table[] = {
        {"", {0, 0}},
        {"graf1.gif", {25, 530}},
        {"graf2.gif", {25, 530}},
        {"graf3.gif", {-28, 530}},
    };
    return table[static_cast<int>(chart)];
}

TFlyingWingStage1 ComputeFlyingWingStage1(const TFlyingWingInput& in)
{
    FpScope scope;
    const double L = in.Wing.Span, B1 = in.Wing.RootChord, B2 = in.Wing.TipChord, Xo = in.Wing.LeOffset;
    TFlyingWingStage1 s;
    s.Input = in;
    s.QcOffset = Store((X(B2) / 4 + Xo) - X(B1) / 4);
    s.QcSlope = Store(X(s.QcOffset) / (X(L) / 2));
    {
        const X angle = detail::Checked([&] { return std::atan(static_cast<Extended>(s.QcSlope)); });
        s.SweepDeg = RoundToDigit(Store(angle * X(kDegPerRad)), -1);
    }
    {
        const X num = X(2) * B2 + B1;
        const X den = X(B1) + B2;
        const X third = X(L) / 2 / 3;
        s.MacStation = Store(num / den * third);
    }
    s.MacLe = Store(((X(B1) - B2) * 2) * s.MacStation / L);
    s.MacQcShift = Store(X(s.MacStation) * s.QcSlope);
    s.Mac = Store(((X(B1) / 4 + s.MacQcShift) - s.MacLe) * 4);
    s.AreaDm2 = Store(((X(B1) + B2) / 2) * L / 10000);
    s.AspectRatio = RoundToDigit(AspectRatioOf(L, s.AreaDm2), -1);
    s.Taper = Store(X(B2) / B1);
    if (s.AspectRatio >= 6)
        s.Chart = TWingChart::NoChart;
    else if (s.Taper <= 0.3)
        s.Chart = TWingChart::Chart1;
    else if (s.Taper <= 0.7)
        s.Chart = TWingChart::Chart2;
    else
        s.Chart = TWingChart::Chart3;
    return s;
}

TFlyingWingResult ComputeFlyingWingStage2(const TFlyingWingStage1& s, double acFraction)
{
    FpScope scope;
    TFlyingWingResult r;
    r.AcFraction = acFraction;
    r.AcDistance = Store(X(acFraction) * s.Mac);
    r.MarginLength = Store((X(s.Input.StaticMargin) * s.Mac) / 100);
    r.CgPosition = RoundToDigit(Store((X(s.MacLe) + r.AcDistance) - r.MarginLength), -2);
    r.CgPercent = RoundToDigit(Store(X(r.CgPosition) / (X(s.Input.Wing.RootChord) / 100)), -2);
    return r;
}

double ChartValueAtRow(int height, int row, const TChartScale& scale)
{
    FpScope scope;
    const long long n = static_cast<long long>(height) - row + scale.RowOffset;
    const double v = Store(X(static_cast<Extended>(n)) / X(scale.RowsPerUnit));
    return RoundToDigit(v, -3);
}

TFlyingWingInput FlyingWingInputFromTexts(const TFlyingWingTexts& t, std::string_view sep)
{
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
