// The calculations checked against a second implementation that shares
// nothing with them but the formulas: MPFR at a 64-bit significand stands in
// for the extended type, each step rounded to a double when stored. A step
// that slipped into plain double arithmetic, a contracted multiply-add or a
// reordered operation shows up here as a differing last bit.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <random>
#include <string>

#include "calc/lumavek_calc.h"

using namespace lumavek;

namespace {

// An extended value: every operation rounds to 64 bits, ties to even.
class R {
public:
    // The precision set here is what every result is rounded to, so the other constructors go
    // through this one before they store a value.
    R() { mpfr_init2(v_, 64); }
    // Exact, since a double's 53 bits fit into 64. Being implicit, it lets a formula mix R and
    // double, but each operation needs at least one R operand: a subexpression of doubles alone
    // would be computed in plain double arithmetic.
    R(double d) : R() { mpfr_set_d(v_, d, MPFR_RNDN); }  // NOLINT: formulas read as written
    // Rounds the decimal text straight to 64 bits. Going through a double literal first would lose
    // the extra bits.
    explicit R(const char* decimal) : R() { mpfr_set_str(v_, decimal, 10, MPFR_RNDN); }
    // Each R owns the memory behind its mpfr_t, so copying has to copy the number. A memberwise
    // copy would share the memory and the destructor would release it twice.
    R(const R& o) : R() { mpfr_set(v_, o.v_, MPFR_RNDN); }
    R& operator=(const R& o)
    {
        mpfr_set(v_, o.v_, MPFR_RNDN);
        return *this;
    }
    ~R() { mpfr_clear(v_); }

    // A second rounding, from 64 to 53 bits, as happens when an extended value is stored in a
    // double. Rounding the exact result once could give a different last bit.
    double D() const { return mpfr_get_d(v_, MPFR_RNDN); }

    friend R operator+(const R& a, const R& b) { return Op(mpfr_add, a, b); }
    friend R operator-(const R& a, const R& b) { return Op(mpfr_sub, a, b); }
    friend R operator*(const R& a, const R& b) { return Op(mpfr_mul, a, b); }
    friend R operator/(const R& a, const R& b) { return Op(mpfr_div, a, b); }
    friend R Atan(const R& a)
    {
        R r;
        mpfr_atan(r.v_, a.v_, MPFR_RNDN);
        return r;
    }
    friend R Rint(const R& a)
    {
        // MPFR_RNDN takes ties to the even integer: 2.5 becomes 2 and 3.5 becomes 4.
        R r;
        mpfr_rint(r.v_, a.v_, MPFR_RNDN);
        return r;
    }

private:
    // Takes the MPFR function as a parameter; the rounding follows the precision of the target r,
    // not that of the operands.
    template <class F>
    static R Op(F f, const R& a, const R& b)
    {
        R r;
        f(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    mpfr_t v_;
};

// Where S stands in a formula is part of what is checked: adding, dropping or moving one changes
// which intermediate values lose their extra bits.
double S(const R& r) { return r.D(); }  // a step's result stored as a double

// Knows the digits -1, -2 and -3 only; anything else is treated as -3. The factor is deliberately
// a double: 0.125 / 0.01 comes out just below 12.5, because the double 0.01 is slightly too large,
// and so gives 12 and 0.12.
double RefRound(double value, int digit)
{
    const double factor = digit == -1 ? 0.1 : digit == -2 ? 0.01 : 0.001;
    return S(Rint(R(value) / R(factor)) * R(factor));
}

struct RefPanel {
    double MacLe, Mac, AcPos, Area;
};

// Lengths share one unit and the area is divided by 10000, so millimetres give square decimetres:
// chords of 200 and a span of 1000 give 20. Both chords 0, or a span of 0, would divide by zero.
RefPanel RefPanelGeometry(const TPanelDims& d)
{
    const double semi = S(R(d.Span) / 2);
    const double leSlope = S(R(d.LeOffset) / semi);
    const double midOffset = S(R(d.TipChord) / 2 + d.LeOffset - R(d.RootChord) / 2);
    const double midSlope = S(R(midOffset) / semi);
    // For equal chords the fraction is 3/2, which puts the station at half the semi-span: 250 for
    // a span of 1000.
    const double station = S((R(2) * d.TipChord + d.RootChord) / (R(d.RootChord) + d.TipChord) * (R(semi) / 3));
    const double midShift = S(R(station) * midSlope);
    const double macLe = S(R(station) * leSlope);
    // Half the chord at the station is the distance from its leading edge to the mid-chord line,
    // hence the doubling.
    const double mac = S((R(d.RootChord) / 2 + midShift - macLe) * 2);
    const double acPos = S(R(macLe) + R(mac) / 4);
    const double area = S((R(d.RootChord) + d.TipChord) / 2 * d.Span / 10000);
    return {macLe, mac, acPos, area};
}

// The classic layout's own order, with the half chord kept unrounded.
RefPanel RefClassicPanel(const TPanelDims& d)
{
    const double midOffset = S(R(d.TipChord) / 2 + d.LeOffset - R(d.RootChord) / 2);
    const double leSlope = S(R(d.LeOffset) / (R(d.Span) / 2));
    const double midSlope = S(R(midOffset) / (R(d.Span) / 2));
    const double station =
        S((R(2) * d.TipChord + d.RootChord) / (R(d.RootChord) + d.TipChord) * (R(d.Span) / 2 / 3));
    const double midShift = S(R(station) * midSlope);
    const double macLe = S(R(station) * leSlope);
    // Uses the half chord at 64 bits, where RefPanelGeometry takes a quarter of a Mac already
    // rounded to a double. The two can differ in the last bit, so the functions are not
    // interchangeable.
    const double acPos = S((R(d.RootChord) / 2 + midShift - macLe) / 2 + macLe);
    const double mac = S((R(d.RootChord) / 2 + midShift - macLe) * 2);
    const double area = S((R(d.RootChord) + d.TipChord) / 2 * d.Span / 10000);
    return {macLe, mac, acPos, area};
}

// The decimal 0.01 at 64 bits, which is not the double 0.01 that RefRound divides by.
const R& C001()
{
    static const R c("0.01");
    return c;
}
const R& C035()
{
    static const R c("0.35");
    return c;
}

TClassicResult RefClassic(const TClassicInput& in)
{
    const RefPanel W = RefClassicPanel(in.Wing), T = RefClassicPanel(in.Tailplane);
    const double arm = S((R(in.WingTailDistance) + T.AcPos - W.AcPos) / 100);
    // C001 brings the mean chord from mm to dm, matching the arm and the areas. A tail of 6.25 at
    // arm 5 behind a wing of 20 with a mean chord of 200 gives 31.25 / (2 · 20) = 0.78125.
    const double volume = S((R(T.Area) * arm) / ((C001() * W.Mac) * W.Area));
    // Two roundings: the factor 0.35 · volume is stored as a double before it is multiplied by the
    // mean chord.
    const double shift = S(R(S(C035() * volume)) * W.Mac);
    const double margin = S((C001() * in.StaticMargin) * W.Mac);
    TClassicResult r;
    r.CgPosition = RefRound(S((R(W.AcPos) + shift) - margin), -2);
    // Starts from the position already rounded to two digits, so the percentage agrees with the
    // shown position: 62.5 on a root chord of 250 is 25.
    r.CgPercent = RefRound(S(R(r.CgPosition) / (R(in.Wing.RootChord) / 100)), -2);
    return r;
}

TBiplaneResult RefBiplane(const TBiplaneInput& in)
{
    const RefPanel up = RefPanelGeometry(in.UpperWing), lo = RefPanelGeometry(in.LowerWing),
                   tp = RefPanelGeometry(in.Tailplane);
    const double wingArea = S(R(up.Area) + lo.Area);
    // Mean chord weighted by area: 200 with area 20 and 100 with area 10 give 5000 / 30, about
    // 166.67. The sum of the areas is formed again at 64 bits here and in staggerShift; the stored
    // wingArea enters only the volume.
    const double eqMac = S((R(up.Mac) * up.Area + R(lo.Mac) * lo.Area) / (R(up.Area) + lo.Area));
    const double leDiff = S((R(in.Stagger) + lo.MacLe) - up.MacLe);
    // The offset between the two leading edges counts by the lower wing's share of the area: 60
    // with areas 20 and 10 gives 20.
    const double staggerShift = S(R(leDiff) * lo.Area / (R(up.Area) + lo.Area));
    const double eqAc = S((R(eqMac) / 4 + staggerShift) + up.MacLe);
    const double arm = S(((R(in.WingTailDistance) + tp.AcPos) - eqAc) / 100);
    const double volume = S((R(tp.Area) * arm) / ((C001() * eqMac) * wingArea));
    const double shift = S(R(S(C035() * volume)) * eqMac);
    const double margin = S((C001() * in.StaticMargin) * eqMac);
    TBiplaneResult r;
    r.CgPosition = RefRound(S((R(eqAc) + shift) - margin), -2);
    r.CgPercent = RefRound(S(R(r.CgPosition) / (R(in.UpperWing.RootChord) / 100)), -2);
    return r;
}

TCanardResult RefCanard(const TCanardInput& in)
{
    const RefPanel W = RefPanelGeometry(in.Wing), F = RefPanelGeometry(in.Foreplane);
    // Spans in dm, kept at 64 bits and not stored, so that the square over an area in dm² is a
    // pure ratio: 10 · 10 / 20 = 5.
    const R wdm = R(in.Wing.Span) / 100, fdm = R(in.Foreplane.Span) / 100;
    const double wingAr = S(wdm * wdm / W.Area);
    const double foreAr = S(fdm * fdm / F.Area);
    const double arm = S((R(in.WingForeplaneDistance) + W.AcPos - F.AcPos) / 100);
    const double volume = S((R(F.Area) * arm) / ((C001() * W.Mac) * W.Area));
    // With equal aspect ratios the factors cancel and volume times mean chord remains. The order
    // of the products matters for the last bit.
    const double shift = S((R(wingAr) + 2) * foreAr * volume / ((R(foreAr) + 2) * wingAr) * W.Mac);
    const double margin = S((C001() * in.StaticMargin) * W.Mac);
    TCanardResult r;
    r.CgPosition = RefRound(S((R(W.AcPos) - shift) - margin), -2);
    const double p = RefRound(S(R(r.CgPosition) / (R(in.Wing.RootChord) / 100)), -2);
    // A CG ahead of the root's leading edge has a negative position; the position keeps its sign,
    // the percentage loses it.
    r.CgPercent = p < 0 ? -p : p;
    return r;
}

// Sweep and Aspect hold values rounded to one decimal, the other three plain doubles.
struct RefWing {
    double Sweep, Aspect, MacLe, Mac, Taper;
};

RefWing RefWingStage1(const TFlyingWingInput& in)
{
    const double L = in.Wing.Span, B1 = in.Wing.RootChord, B2 = in.Wing.TipChord, X = in.Wing.LeOffset;
    // Follows the quarter-chord line, not the mid-chord line of the panel functions. For 1000,
    // 300, 90, 210 this is 22.5 + 210 - 75 = 157.5, a slope of 0.315 and a sweep of 17.5 degrees.
    const double qcOffset = S((R(B2) / 4 + X) - R(B1) / 4);
    const double qcSlope = S(R(qcOffset) / (R(L) / 2));
    static const R degPerRad("57.29577951308232");
    const double sweep = RefRound(S(Atan(R(qcSlope)) * degPerRad), -1);
    const double station = S((R(2) * B2 + B1) / (R(B1) + B2) * (R(L) / 2 / 3));
    // Takes the unrounded slope; the rounded sweep is a result only and feeds no later step.
    const double qcShift = S(R(station) * qcSlope);
    // The chord falls linearly from the root: 300 - 420 · 205.128 / 1000 is about 213.85 in the
    // same example.
    const double mac = S(R(B1) - ((R(B1) - B2) * 2) * station / L);
    const double macLe = S((R(B1) / 4 + qcShift) - R(mac) / 4);
    const double area = S(((R(B1) + B2) / 2) * L / 10000);
    const R dm = R(L) / 100;
    const double aspect = RefRound(S(dm * dm / area), -1);
    return {sweep, aspect, macLe, mac, S(R(B2) / B1)};
}

TFlyingWingResult RefWingStage2(const RefWing& s, const TFlyingWingInput& in, double fraction)
{
    TFlyingWingResult r;
    // Assigning to the double members through S is the rounding step; the CG below is built from
    // these stored values.
    r.AcDistance = S(R(fraction) * s.Mac);
    // Multiplies by the percentage and divides by 100 last, unlike the other layouts, which
    // multiply by C001 first.
    r.MarginLength = S((R(in.StaticMargin) * s.Mac) / 100);
    r.CgPosition = RefRound(S((R(s.MacLe) + r.AcDistance) - r.MarginLength), -2);
    r.CgPercent = RefRound(S(R(r.CgPosition) / (R(in.Wing.RootChord) / 100)), -2);
    return r;
}

// Dimensions as a builder types them: whole millimetres or a few decimals.
class Inputs {
public:
    // A fixed seed repeats the same cases on each run with a given standard library; the
    // distributions may draw differently in another one.
    explicit Inputs(unsigned seed) : gen_(seed) {}
    double Typed(double lo, double hi)
    {
        const int decimals = std::uniform_int_distribution<int>(0, 3)(gen_);
        double scale = 1;
        for (int i = 0; i < decimals; ++i) scale *= 10;
        const double raw = std::uniform_real_distribution<double>(lo, hi)(gen_);
        // The trip through text yields the double that typed input would give: 123.4567 with one
        // decimal becomes 1235 / 10, then "123.5", then the parsed value.
        return TextToNumber(NumberToText(std::nearbyint(raw * scale) / scale, "."), ".");
    }
    TPanelDims Panel(double spanLo, double spanHi, double chordHi)
    {
        TPanelDims d;
        d.Span = Typed(spanLo, spanHi);
        // Lower limits of 20 and 5 keep the sum of the chords above zero. The tip may be longer
        // than the root, and the offset may be negative.
        d.RootChord = Typed(20, chordHi);
        d.TipChord = Typed(5, chordHi);
        d.LeOffset = Typed(-chordHi / 2, chordHi);
        return d;
    }

private:
    std::mt19937 gen_;
};

constexpr int kCases = 20000;

TEST(AgainstReference, Classic)
{
    Inputs gen(1);
    for (int i = 0; i < kCases; ++i) {
        // Initialisers in braces are evaluated left to right, so the draws come in a fixed order.
        // Reordering them changes this case and all that follow.
        TClassicInput in{gen.Panel(400, 3000, 400), gen.Panel(150, 1000, 200), gen.Typed(200, 1500),
                         gen.Typed(0, 30)};
        const TClassicResult got = ComputeClassic(in), want = RefClassic(in);
        // Compared for equality, without a tolerance, because a single differing step is what the
        // test looks for.
        ASSERT_EQ(got.CgPosition, want.CgPosition) << "case " << i;
        ASSERT_EQ(got.CgPercent, want.CgPercent) << "case " << i;
    }
}

TEST(AgainstReference, Biplane)
{
    Inputs gen(2);
    for (int i = 0; i < kCases; ++i) {
        TBiplaneInput in{gen.Panel(400, 2000, 350), gen.Panel(400, 2000, 350), gen.Panel(150, 800, 200),
                         gen.Typed(200, 1500), gen.Typed(-150, 150), gen.Typed(0, 30)};
        const TBiplaneResult got = ComputeBiplane(in), want = RefBiplane(in);
        ASSERT_EQ(got.CgPosition, want.CgPosition) << "case " << i;
        ASSERT_EQ(got.CgPercent, want.CgPercent) << "case " << i;
    }
}

TEST(AgainstReference, Canard)
{
    Inputs gen(3);
    for (int i = 0; i < kCases; ++i) {
        TCanardInput in{gen.Panel(400, 3000, 400), gen.Panel(150, 1000, 200), gen.Typed(100, 1500),
                        gen.Typed(0, 30)};
        const TCanardResult got = ComputeCanard(in), want = RefCanard(in);
        ASSERT_EQ(got.CgPosition, want.CgPosition) << "case " << i;
        ASSERT_EQ(got.CgPercent, want.CgPercent) << "case " << i;
    }
}

TEST(AgainstReference, FlyingWing)
{
    Inputs gen(4);
    for (int i = 0; i < kCases; ++i) {
        TFlyingWingInput in{gen.Panel(300, 3000, 400), gen.Typed(0, 20)};
        const TFlyingWingStage1 got = ComputeFlyingWingStage1(in);
        const RefWing want = RefWingStage1(in);
        ASSERT_EQ(got.SweepDeg, want.Sweep) << "case " << i;
        ASSERT_EQ(got.AspectRatio, want.Aspect) << "case " << i;
        ASSERT_EQ(got.MacLe, want.MacLe) << "case " << i;
        ASSERT_EQ(got.Mac, want.Mac) << "case " << i;
        ASSERT_EQ(got.Taper, want.Taper) << "case " << i;
        // Runs through rows 0 to 299 of a chart 300 high as the cases advance, so that stage 2
        // sees many fractions; a wing without a chart takes the fixed one.
        const double fraction = got.Chart == TWingChart::NoChart
                                    ? kFinalAcFraction
                                    : ChartValueAtRow(300, i % 300, ChartInfo(got.Chart).Scale);
        // Each side continues from its own stage 1; the assertions above have already shown the
        // values used here to be equal.
        const TFlyingWingResult r = ComputeFlyingWingStage2(got, fraction);
        const TFlyingWingResult w = RefWingStage2(want, in, fraction);
        ASSERT_EQ(r.CgPosition, w.CgPosition) << "case " << i;
        ASSERT_EQ(r.CgPercent, w.CgPercent) << "case " << i;
    }
}

TEST(AgainstReference, RoundToDigit)
{
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> value(-1000, 1000);
    for (int i = 0; i < kCases; ++i) {
        // Taken as drawn, not passed through Typed, so the values use the full precision of a
        // double.
        const double v = value(gen);
        for (int digit : {-1, -2, -3}) ASSERT_EQ(RoundToDigit(v, digit), RefRound(v, digit)) << v;
    }
}

}  // namespace
