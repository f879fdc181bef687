/*
 * Checks the centre-of-gravity calculations for four layouts: classic, biplane, canard and flying
 * wing. Each section runs worked inputs through the calculation and compares intermediate steps
 * within a tolerance and final results as displayed text. Rows that alter a valid input then
 * provoke arithmetic failures, and further tests check how entered texts are converted. The first
 * three layouts compute in one call, while the flying wing takes two: stage 1 finds the geometry
 * and chooses a chart or none, and stage 2 needs that stage 1 result plus an aerodynamic-centre
 * fraction. The sample inputs are shared constants, so tests change copies of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/calc/failure_rows.h"
#include "calc/lumavek_calc.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Results are compared as text with a decimal comma, so an expectation also fixes the rounding and
// the dropping of trailing zeros: a position of 40 must show as "40", not "40,00".
std::string Shown(double v) { return NumberToText(v, ","); }


// ================================================================ classic

const TClassicInput kTaperedClassic{{1500, 250, 150, 50}, {500, 150, 100, 30}, 800, 10};
// A panel lists span, root chord, tip chord and leading-edge offset; the distance and the static
// margin in percent follow the two panels. With equal chords and no offset the mean chord is the
// chord itself, so the steps can be worked out by hand.
const TClassicInput kRectClassic{{1000, 200, 200, 0}, {400, 100, 100, 0}, 600, 5};

TEST(Classic, TaperedExampleWithItsSteps)
{
    const TClassicSteps s = ComputeClassicSteps(kTaperedClassic);
    // The expected values are written to six decimals, so 5e-7 allows just their rounding. Values
    // that come out even, such as the area 30, are compared exactly.
    EXPECT_NEAR(s.WingMacLe, 22.916667, 5e-7);
    EXPECT_NEAR(s.WingMac, 204.166667, 5e-7);
    EXPECT_NEAR(s.WingAcPos, 73.958333, 5e-7);
    EXPECT_EQ(s.WingArea, 30);
    EXPECT_EQ(s.TailMacLe, 14);
    EXPECT_NEAR(s.TailAcPos, 45.666667, 5e-7);
    EXPECT_EQ(s.TailArea, 6.25);
    // The arm runs between the two aerodynamic centres and is divided by 100: (800 + 45.666667 -
    // 73.958333) / 100 = 7.717083.
    EXPECT_NEAR(s.TailArm, 7.717083, 5e-7);
    EXPECT_NEAR(s.TailVolume, 0.787457, 5e-7);
    // The shift is 0.35 times the tail volume times the wing's mean chord: 0.35 * 0.787457 *
    // 204.166667 = 56.270399.
    EXPECT_NEAR(s.TailShift, 56.270399, 5e-7);
    EXPECT_NEAR(s.MarginLength, 20.416667, 5e-7);
    // The raw position adds the tail shift to the wing's aerodynamic centre and takes off the
    // margin: 73.958333 + 56.270399 - 20.416667 = 109.812066. The result rounds this to
    // hundredths, and the percentage relates it to the root chord, not the mean chord: 109.81 /
    // 250 gives 43.92.
    EXPECT_NEAR(s.CgRaw, 109.812066, 5e-7);
    EXPECT_EQ(Shown(s.Result.CgPosition), "109,81");
    EXPECT_EQ(Shown(s.Result.CgPercent), "43,92");
}

// One input with the two results as displayed. The name becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores and needs each to be unique, hence
// "margin4998" without a point.
struct ClassicCase {
    const char* name;
    TClassicInput in;
    const char* position;
    const char* percent;
};

class ClassicResults : public ::testing::TestWithParam<ClassicCase> {};

TEST_P(ClassicResults, ShowAsExpected)
{
    const ClassicCase& c = GetParam();
    const TClassicResult r = ComputeClassic(c.in);
    EXPECT_EQ(Shown(r.CgPosition), c.position);
    EXPECT_EQ(Shown(r.CgPercent), c.percent);
}

// The input is taken by value, so the shared constants stay unchanged for the other tests.
TClassicInput WithMargin(TClassicInput in, double margin)
{
    in.StaticMargin = margin;
    return in;
}
TClassicInput WithDistance(TClassicInput in, double distance)
{
    in.WingTailDistance = distance;
    return in;
}

// The rows differ from the rectangle in one value each, which isolates its effect. A margin of 0
// leaves 50 + 40.25 = 90.25, the neutral point itself; a margin of 50 takes off 100 and puts the
// CG ahead of the leading edge, with both results negative. A distance of 25 makes both
// aerodynamic centres coincide (25 + 25 - 50 = 0), so the tail adds nothing and 50 - 10 = 40
// remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassicResults,
    ::testing::Values(
        ClassicCase{"tapered", kTaperedClassic, "109,81", "43,92"},
        ClassicCase{"rectangular", kRectClassic, "80,25", "40,12"},
        // The percentage comes from the rounded position: 80.254 would give 40.13.
        ClassicCase{"margin4998", WithMargin(kRectClassic, 4.998), "80,25", "40,12"},
        ClassicCase{"neutralPoint", WithMargin(kRectClassic, 0), "90,25", "45,12"},
        ClassicCase{"aheadOfLeadingEdge", WithMargin(kRectClassic, 50), "-9,75", "-4,87"},
        ClassicCase{"noTailArm", WithDistance(kRectClassic, 25), "40", "20"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Classic, RectangularSteps)
{
    const TClassicSteps s = ComputeClassicSteps(kRectClassic);
    EXPECT_EQ(s.WingAcPos, 50);
    EXPECT_EQ(s.WingMac, 200);
    EXPECT_EQ(s.TailAcPos, 25);
    EXPECT_EQ(s.TailArm, 5.75);
    // The areas are 20 and 4 and the mean chord counts as 2 after division by 100, so the volume
    // is 5.75 * 4 / (20 * 2) = 0.575. The shift is then 0.35 * 0.575 * 200 = 40.25.
    EXPECT_NEAR(s.TailVolume, 0.575, 1e-15);
    EXPECT_NEAR(s.TailShift, 40.25, 1e-13);
    EXPECT_NEAR(s.MarginLength, 10, 1e-13);
    // CgRaw keeps the digits that the rounded result loses. This shows that the margin4998 row
    // really starts from 80.254 and that its percentage of 40.12 comes from rounding the position
    // first.
    EXPECT_NEAR(ComputeClassicSteps(WithMargin(kRectClassic, 4.998)).CgRaw, 80.254, 1e-12);
}

// Changes of the tapered example.
using ClassicFailures = FailureRows<TClassicInput>;
using ClassicFailure = FailureRow<TClassicInput>;

// Each row starts from this valid input, applies its change and names the failure text it expects,
// so a row's outcome depends on that change alone.
TEST_P(ClassicFailures, ReportTheFirstFailingOperation) { ExpectRowFails(kTaperedClassic, ComputeClassic); }

// The two zero-division texts tell what was divided: a nonzero number by zero gives kDivZero, zero
// by zero gives kInvalid. With a zero span the leading-edge offset decides, as 50 / 0 differs from
// 0 / 0. Chords of 250 and -250 sum to zero under a nonzero numerator, and 1e300 times 1e300 is
// beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassicFailures,
    ::testing::Values(
        ClassicFailure{"wingRootChordZero", [](TClassicInput& in) { in.Wing.RootChord = 0; }, kDivZero},
        ClassicFailure{"wingSpanZero", [](TClassicInput& in) { in.Wing.Span = 0; }, kDivZero},
        ClassicFailure{"wingSpanAndOffsetZero", [](TClassicInput& in) { in.Wing.Span = in.Wing.LeOffset = 0; }, kInvalid},
        ClassicFailure{"tailSpanZero", [](TClassicInput& in) { in.Tailplane.Span = 0; }, kDivZero},
        ClassicFailure{"tailSpanAndOffsetZero",
                       [](TClassicInput& in) { in.Tailplane.Span = in.Tailplane.LeOffset = 0; }, kInvalid},
        ClassicFailure{"tailChordsZero",
                       [](TClassicInput& in) { in.Tailplane.RootChord = in.Tailplane.TipChord = 0; }, kInvalid},
        ClassicFailure{"wingChordsCancel", [](TClassicInput& in) { in.Wing.TipChord = -250; }, kDivZero},
        ClassicFailure{"huge", [](TClassicInput& in) { in.Wing = {1e300, 1e300, 1e300, 0}; }, kOverflow}),
    RowName<TClassicInput>);

const TClassicTexts kClassicTexts{"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"};

TEST(ClassicTexts, ConvertAllTenIntoTheirFields)
{
    // Every field is checked because the texts are filled in by position: two swapped fields would
    // still convert without an error and only give a wrong result.
    const TClassicInput in = ClassicInputFromTexts(kClassicTexts, ",");
    EXPECT_EQ(in.Wing.Span, 1500);
    EXPECT_EQ(in.Wing.RootChord, 250);
    EXPECT_EQ(in.Wing.TipChord, 150);
    EXPECT_EQ(in.Wing.LeOffset, 50);
    EXPECT_EQ(in.Tailplane.Span, 500);
    EXPECT_EQ(in.Tailplane.RootChord, 150);
    EXPECT_EQ(in.Tailplane.TipChord, 100);
    EXPECT_EQ(in.Tailplane.LeOffset, 30);
    EXPECT_EQ(in.WingTailDistance, 800);
    EXPECT_EQ(in.StaticMargin, 10);
}

TEST(ClassicTexts, MarginIsReadBeforeTheDistance)
{
    // Both texts are bad at first (they hold the letter O, not a zero), so the message shows which
    // one is converted first. Once R is valid, the same call has to fail on Lkv.
    TClassicTexts t = kClassicTexts;
    t.Lkv = "8OO";
    t.R = "1O";
    ExpectFailure<EConvertError>([&] { ClassicInputFromTexts(t, ","); }, "'1O' is not a valid floating point value");
    t.R = "10";
    ExpectFailure<EConvertError>([&] { ClassicInputFromTexts(t, ","); }, "'8OO' is not a valid floating point value");
}

TEST(ClassicTexts, FirstBadTextInFieldOrderIsReported)
{
    // An empty text is an error too and does not count as 0. Repairing it lets the conversion go
    // on to the next bad text, which shows that only the first one is reported.
    TClassicTexts t = kClassicTexts;
    t.B2 = "";
    t.Xnv = "--30";
    ExpectFailure<EConvertError>([&] { ClassicInputFromTexts(t, ","); }, "'' is not a valid floating point value");
    t.B2 = "150";
    ExpectFailure<EConvertError>([&] { ClassicInputFromTexts(t, ","); }, "'--30' is not a valid floating point value");
}

// ================================================================ biplane

const TBiplaneInput kBiplane{{1200, 250, 150, 50}, {1000, 220, 140, 40}, {400, 120, 80, 30}, 650, 60, 10};

TBiplaneInput WithStagger(TBiplaneInput in, double stagger)
{
    in.Stagger = stagger;
    return in;
}

TEST(Biplane, WorkedExampleWithItsSteps)
{
    // The two wings are reduced to one equivalent wing, and the classic steps follow from there.
    // Positions count from the upper wing's root leading edge, and the percentage relates to the
    // upper root chord: 95.8 / 250 = 38.32 %.
    const TBiplaneSteps s = ComputeBiplaneSteps(kBiplane);
    EXPECT_NEAR(s.Upper.MacLe, 22.916667, 5e-7);
    EXPECT_NEAR(s.Upper.Mac, 204.166667, 5e-7);
    EXPECT_EQ(s.UpperArea, 24);
    EXPECT_NEAR(s.Lower.MacLe, 18.518519, 5e-7);
    EXPECT_NEAR(s.Lower.Mac, 182.962963, 5e-7);
    EXPECT_EQ(s.LowerArea, 18);
    EXPECT_NEAR(s.Tail.AcPos, 39.333333, 5e-7);
    EXPECT_EQ(s.TailArea, 4);
    EXPECT_EQ(s.WingArea, 42);
    // The mean chords are weighted by area: (24 * 204.166667 + 18 * 182.962963) / 42 = 195.079365.
    EXPECT_NEAR(s.EquivalentMac, 195.079365, 5e-7);
    // The shift is the distance between the leading edges of the two mean chords, weighted by the
    // lower wing's share of the area: (60 + 18.518519 - 22.916667) * 18 / 42 = 23.829365. It is
    // not simply the stagger's share, which would be 25.714286.
    EXPECT_NEAR(s.StaggerShift, 23.829365, 5e-7);
    // The upper mean chord's leading edge, the shift and a quarter of the equivalent mean chord
    // add up: 22.916667 + 23.829365 + 48.769841 = 95.515873.
    EXPECT_NEAR(s.EquivalentAc, 95.515873, 5e-7);
    EXPECT_NEAR(s.TailArm, 5.938175, 5e-7);
    EXPECT_NEAR(s.TailVolume, 0.289903, 5e-7);
    EXPECT_NEAR(s.TailShift, 19.793915, 5e-7);
    EXPECT_NEAR(s.MarginLength, 19.507937, 5e-7);
    EXPECT_NEAR(s.CgRaw, 95.801852, 5e-7);
    EXPECT_EQ(Shown(s.Result.CgPosition), "95,8");
    EXPECT_EQ(Shown(s.Result.CgPercent), "38,32");
}

TEST(Biplane, NegativeStaggerPutsTheLowerWingAhead)
{
    const TBiplaneSteps s = ComputeBiplaneSteps(WithStagger(kBiplane, -60));
    // The sign of the stagger carries through: (-60 + 18.518519 - 22.916667) * 18 / 42 =
    // -27.599206. The equivalent centre moves forward, which lengthens the tail arm and so
    // enlarges the tail shift a little.
    EXPECT_NEAR(s.StaggerShift, -27.599206, 5e-7);
    EXPECT_NEAR(s.EquivalentAc, 44.087302, 5e-7);
    EXPECT_NEAR(s.TailArm, 6.452460, 5e-7);
    EXPECT_NEAR(s.TailVolume, 0.315010, 5e-7);
    EXPECT_NEAR(s.TailShift, 21.508201, 5e-7);
    EXPECT_NEAR(s.CgRaw, 46.087566, 5e-7);
    EXPECT_EQ(Shown(s.Result.CgPosition), "46,09");
    EXPECT_EQ(Shown(s.Result.CgPercent), "18,44");
}

TEST(Biplane, EqualRectangularWings)
{
    // Equal areas give the lower wing a weight of one half, so a stagger of 50 shifts by 25. The
    // tail volume relates to both wings together: 5.5 * 4 / (40 * 2) = 0.275.
    const TBiplaneSteps s =
        ComputeBiplaneSteps({{1000, 200, 200, 0}, {1000, 200, 200, 0}, {400, 100, 100, 0}, 600, 50, 10});
    EXPECT_EQ(s.EquivalentMac, 200);
    EXPECT_EQ(s.StaggerShift, 25);
    EXPECT_EQ(s.EquivalentAc, 75);
    EXPECT_EQ(s.TailArm, 5.5);
    EXPECT_NEAR(s.TailVolume, 0.275, 1e-15);
    EXPECT_NEAR(s.TailShift, 19.25, 1e-13);
    EXPECT_NEAR(s.MarginLength, 20, 1e-13);
    EXPECT_EQ(Shown(s.Result.CgPosition), "74,25");
    // 37.125 meets the double 0.01 and rounds down.
    EXPECT_EQ(Shown(s.Result.CgPercent), "37,12");
}

TEST(Biplane, IdenticalWingsWithoutStaggerActAsOne)
{
    const TPanelDims wing{1500, 250, 150, 50};
    const TBiplaneSteps s = ComputeBiplaneSteps({wing, wing, {400, 120, 80, 30}, 650, 0, 10});
    const TPanelGeometry g = ComputePanelGeometry(wing);
    // These comparisons are exact on purpose: averaging two equal wings must give back the single
    // wing's geometry without any rounding error.
    EXPECT_EQ(s.StaggerShift, 0);
    EXPECT_EQ(s.EquivalentMac, g.Mac);
    EXPECT_EQ(s.EquivalentAc, g.AcPos);
}

// Changes of the worked example.
using BiplaneFailures = FailureRows<TBiplaneInput>;
using BiplaneFailure = FailureRow<TBiplaneInput>;

TEST_P(BiplaneFailures, ReportTheFirstFailingOperation) { ExpectRowFails(kBiplane, ComputeBiplane); }

// In the last row the areas are 20 and -20. The weighted sum of the chords, 20 * 200 - 20 * 100 =
// 2000, stays nonzero over a total area of zero, so the failure is kDivZero and not kInvalid.
INSTANTIATE_TEST_SUITE_P(
    Cases, BiplaneFailures,
    ::testing::Values(
        // A monoplane cannot be described by a lower wing of zero span.
        BiplaneFailure{"lowerSpanZero", [](TBiplaneInput& in) { in.LowerWing.Span = in.LowerWing.LeOffset = 0; }, kInvalid},
        BiplaneFailure{"lowerSpanZeroSwept", [](TBiplaneInput& in) { in.LowerWing.Span = 0; }, kDivZero},
        BiplaneFailure{"upperRootChordZero", [](TBiplaneInput& in) { in.UpperWing.RootChord = 0; }, kDivZero},
        BiplaneFailure{"tailChordsZero",
                       [](TBiplaneInput& in) { in.Tailplane.RootChord = in.Tailplane.TipChord = 0; }, kInvalid},
        // Wing areas that cancel: the equivalent MAC divides by zero.
        BiplaneFailure{"areasCancel",
                       [](TBiplaneInput& in) {
                           in = {{1000, 200, 200, 0}, {-2000, 100, 100, 0}, {400, 100, 100, 0}, 600, 0, 10};
                       },
                       kDivZero}),
    RowName<TBiplaneInput>);

TEST(BiplaneTexts, ConvertInFieldOrder)
{
    TBiplaneTexts t{"1200", "250", "150", "50", "1000", "220", "140", "40",
                    "400",  "120", "80",  "30", "650",  "-60", "10"};
    const TBiplaneInput in = BiplaneInputFromTexts(t, ",");
    // The text "-60" must keep its sign: the position equals that of the negative stagger test,
    // while a lost sign would give 95,8.
    EXPECT_EQ(Shown(ComputeBiplane(in).CgPosition), "46,09");
    EXPECT_EQ(in.LowerWing.LeOffset, 40);
    EXPECT_EQ(in.Tailplane.Span, 400);
    EXPECT_EQ(in.WingTailDistance, 650);
    // Both texts are bad, and the message must name S, so it is converted before R.
    t.S = "6O";
    t.R = "x";
    ExpectFailure<EConvertError>([&] { BiplaneInputFromTexts(t, ","); }, "'6O' is not a valid floating point value");
}

// ================================================================ canard

const TCanardInput kCanardAhead{{1000, 200, 200, 0}, {400, 100, 100, 0}, 500, 10};
// The margins and foreplanes are chosen so that the CG falls ahead of the wing's leading edge,
// behind it and exactly on it. The foreplane is ahead of the wing in all of these inputs.
const TCanardInput kCanardBehind{{1000, 200, 200, 0}, {300, 50, 50, 0}, 300, 5};
const TCanardInput kCanardAtEdge{{1000, 200, 200, 0}, {300, 60, 60, 0}, 465, 2.5};
const TCanardInput kCanardTapered{{1500, 250, 150, 50}, {500, 100, 80, 10}, 600, 10};

// One row holds every step as well as the displayed results, so a failing row shows at which step
// the numbers first go astray.
struct CanardCase {
    const char* name;
    TCanardInput in;
    double wingAr, foreAr, arm, volume, shift, margin, cgRaw;
    const char* position;
    const char* percent;
};

class CanardResults : public ::testing::TestWithParam<CanardCase> {};

TEST_P(CanardResults, StepsAndResults)
{
    const CanardCase& c = GetParam();
    const TCanardSteps s = ComputeCanardSteps(c.in);
    EXPECT_NEAR(s.WingAspectRatio, c.wingAr, 5e-7);
    EXPECT_NEAR(s.ForeplaneAspectRatio, c.foreAr, 5e-7);
    // The distance runs from the foreplane's leading edge to the wing's, so the wing's aerodynamic
    // centre is added and the foreplane's taken off: (500 + 50 - 25) / 100 = 5.25 in the "ahead"
    // row.
    EXPECT_NEAR(s.ForeplaneArm, c.arm, 5e-7);
    EXPECT_NEAR(s.ForeplaneVolume, c.volume, 5e-7);
    // The aspect ratios A enter through A / (A + 2), as foreplane over wing. For 4 and 5 that is
    // (4 / 6) / (5 / 7) = 0.933333, and 0.933333 * 0.525 * 200 = 98.
    EXPECT_NEAR(s.ForeplaneShift, c.shift, 5e-7);
    EXPECT_NEAR(s.MarginLength, c.margin, 5e-7);
    // A foreplane moves the CG forward, so its shift is subtracted along with the margin: 50 - 98
    // - 20 = -68.
    EXPECT_NEAR(s.CgRaw, c.cgRaw, 5e-7);
    EXPECT_EQ(Shown(s.Result.CgPosition), c.position);
    EXPECT_EQ(Shown(s.Result.CgPercent), c.percent);
    // The percentage carries no sign: -68 on a chord of 200 gives 34. Only the sign of the
    // position tells whether the CG is ahead of the leading edge, unlike the classic layout, where
    // the percentage turns negative too.
    EXPECT_GE(s.Result.CgPercent, 0);
}

// In the "atLeadingEdge" row both aspect ratios are 5, so their factor is 1 and 50 - 45 - 5 meets
// zero. It must show as plain "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, CanardResults,
    ::testing::Values(
        CanardCase{"ahead", kCanardAhead, 5, 4, 5.25, 0.525, 98, 20, -68, "-68", "34"},
        CanardCase{"behind", kCanardBehind, 5, 6, 3.375, 0.1265625, 26.578125, 10, 13.421875, "13,42", "6,71"},
        CanardCase{"atLeadingEdge", kCanardAtEdge, 5, 5, 5, 0.225, 45, 5, 0, "0", "0"},
        CanardCase{"tapered", kCanardTapered, 7.5, 5.555556, 6.465509, 0.475017, 90.326968, 20.416667,
                   -36.785301, "-36,79", "14,72"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canard, TaperedPanels)
{
    const TCanardSteps s = ComputeCanardSteps(kCanardTapered);
    EXPECT_NEAR(s.WingPanel.AcPos, 73.958333, 5e-7);
    // The mean chord's station is span / 6 * (root + 2 * tip) / (root + tip), here 500 / 6 * 260 /
    // 180 = 120.37037. The leading edge there has moved back by 10 * 120.37037 / 250 = 4.814815.
    EXPECT_NEAR(s.ForeplanePanel.MacStation, 120.37037, 5e-7);
    EXPECT_NEAR(s.ForeplanePanel.MacLe, 4.814815, 5e-7);
    EXPECT_NEAR(s.ForeplanePanel.Mac, 90.37037, 5e-7);
    EXPECT_NEAR(s.ForeplanePanel.AcPos, 27.407407, 5e-7);
    EXPECT_EQ(s.ForeplaneArea, 4.5);
}

// Changes of the rectangular example with its CG ahead of the wing.
using CanardFailures = FailureRows<TCanardInput>;
using CanardFailure = FailureRow<TCanardInput>;

TEST_P(CanardFailures, ReportTheFirstFailingOperation)
{
    ExpectRowFails(TCanardInput{{1000, 200, 200, 0}, {400, 100, 100, 0}, 500, 10}, ComputeCanard);
}

// The base panels have no offset, so a zero span alone already gives 0 / 0. The rows that expect
// kDivZero set an offset of 10 as well to get a nonzero numerator.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanardFailures,
    ::testing::Values(
        CanardFailure{"wingRootChordZero", [](TCanardInput& in) { in.Wing.RootChord = 0; }, kDivZero},
        CanardFailure{"foreplaneSpanZero", [](TCanardInput& in) { in.Foreplane.Span = 0; }, kInvalid},
        CanardFailure{"foreplaneSpanZeroSwept",
                      [](TCanardInput& in) {
                          in.Foreplane.Span = 0;
                          in.Foreplane.LeOffset = 10;
                      },
                      kDivZero},
        CanardFailure{"wingSpanZero",
                      [](TCanardInput& in) {
                          in.Wing.Span = 0;
                          in.Wing.LeOffset = 10;
                      },
                      kDivZero},
        CanardFailure{"foreplaneChordsZero",
                      [](TCanardInput& in) { in.Foreplane.RootChord = in.Foreplane.TipChord = 0; }, kInvalid}),
    RowName<TCanardInput>);

TEST(CanardTexts, RootChordIsReportedBeforeTheMargin)
{
    // Two texts hold the letter O in place of a zero. They are repaired one after the other, and
    // the last step proves that the repaired set gives the "ahead" result.
    TCanardTexts t{"1000", "2OO", "200", "0", "400", "100", "100", "0", "500", "1O"};
    ExpectFailure<EConvertError>([&] { CanardInputFromTexts(t, ","); }, "'2OO' is not a valid floating point value");
    t.B1 = "200";
    ExpectFailure<EConvertError>([&] { CanardInputFromTexts(t, ","); }, "'1O' is not a valid floating point value");
    t.R = "10";
    EXPECT_EQ(Shown(ComputeCanard(CanardInputFromTexts(t, ",")).CgPosition), "-68");
}

// ================================================================ flying wing

struct WingStage1Case {
    // Sweep and aspect ratio are compared as shown, because stage 1 rounds them to one decimal;
    // the other quantities keep their full precision.
    const char* name;
    TFlyingWingInput in;
    double sweep, macStation, macLe, mac, area, aspect, taper;
    TWingChart chart;
};

class FlyingWingStage1 : public ::testing::TestWithParam<WingStage1Case> {};

TEST_P(FlyingWingStage1, Quantities)
{
    const WingStage1Case& c = GetParam();
    const TFlyingWingStage1 s = ComputeFlyingWingStage1(c.in);
    EXPECT_EQ(Shown(s.SweepDeg), Shown(c.sweep));
    EXPECT_NEAR(s.MacStation, c.macStation, 5e-7);
    EXPECT_NEAR(s.MacLe, c.macLe, 5e-7);
    EXPECT_NEAR(s.Mac, c.mac, 5e-7);
    EXPECT_NEAR(s.AreaDm2, c.area, 5e-7);
    EXPECT_EQ(Shown(s.AspectRatio), Shown(c.aspect));
    EXPECT_NEAR(s.Taper, c.taper, 1e-15);
    EXPECT_EQ(s.Chart, c.chart);
    // Stage 2 receives no input of its own and takes the margin and the wing from this copy, so
    // stage 1 must pass it on unchanged.
    EXPECT_EQ(s.Input.StaticMargin, c.in.StaticMargin);
}

// An aspect ratio of 6.0 or more is final and needs no chart; below that the taper chooses one. A
// straight leading edge still has a negative sweep of -2.9, as the sweep is that of the
// quarter-chord line: (0 + 150 / 4 - 250 / 4) / 500 = -0.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlyingWingStage1,
    ::testing::Values(
        WingStage1Case{"final", {{2000, 250, 150, 200}, 5}, 9.9, 458.333333, 91.666667, 204.166667, 40, 10, 0.6, TWingChart::NoChart},
        WingStage1Case{"chart1", {{1000, 300, 90, 210}, 5}, 17.5, 205.128205, 86.153846, 213.846154, 19.5, 5.1, 0.3, TWingChart::Chart1},
        WingStage1Case{"chart3", {{800, 200, 160, 100}, 10}, 12.7, 192.592593, 48.148148, 180.740741, 14.4, 4.4, 0.8, TWingChart::Chart3},
        WingStage1Case{"aspectSix", {{1200, 250, 150, 200}, 5}, 16.3, 275, 91.666667, 204.166667, 24, 6, 0.6, TWingChart::NoChart},
        WingStage1Case{"forwardOffset", {{2000, 250, 150, -50}, 5}, -4.3, 458.333333, -22.916667, 204.166667, 40, 10, 0.6, TWingChart::NoChart},
        WingStage1Case{"straightLeadingEdge", {{1000, 250, 150, 0}, 5}, -2.9, 229.166667, 0, 204.166667, 20, 5, 0.6, TWingChart::Chart2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlyingWing, WorkedExampleOneSteps)
{
    const TFlyingWingStage1 s = ComputeFlyingWingStage1({{2000, 250, 150, 200}, 5});
    // The quarter-chord line moves back by 200 + 150 / 4 - 250 / 4 = 175 from root to tip. Over
    // the half span of 1000 that is a slope of 0.175.
    EXPECT_EQ(s.QcOffset, 175);
    EXPECT_EQ(s.QcSlope, 0.175);
    EXPECT_NEAR(s.MacQcShift, 80.208333, 5e-7);
    // Without a chart the aerodynamic centre lies at the fixed quarter of the mean chord. The CG
    // is then 91.666667 + 51.041667 - 10.208333 = 132.5, or 53 % of the root chord 250.
    const TFlyingWingResult r = ComputeFlyingWingStage2(s, kFinalAcFraction);
    EXPECT_EQ(r.AcFraction, 0.25);
    EXPECT_NEAR(r.AcDistance, 51.041667, 5e-7);
    EXPECT_NEAR(r.MarginLength, 10.208333, 5e-7);
    EXPECT_EQ(Shown(r.CgPosition), "132,5");
    EXPECT_EQ(Shown(r.CgPercent), "53");
}

TEST(FlyingWing, WorkedExampleTwoThroughTheChart)
{
    const TFlyingWingStage1 s = ComputeFlyingWingStage1({{1000, 300, 90, 210}, 5});
    EXPECT_EQ(s.QcOffset, 157.5);
    EXPECT_EQ(s.QcSlope, 0.315);
    EXPECT_NEAR(s.MacQcShift, 64.615385, 5e-7);
    // In a picture 300 rows high, row 200 stands for (300 - 200 + 25) / 530 = 0.2358, which is
    // rounded to 0.236.
    const double reading = ChartValueAtRow(300, 200, ChartInfo(s.Chart).Scale);
    EXPECT_EQ(Shown(reading), "0,236");
    const TFlyingWingResult r = ComputeFlyingWingStage2(s, reading);
    // The rounded reading is what counts: 0.236 * 213.846154 = 50.467692, whereas the unrounded
    // quotient would give about 50.435.
    EXPECT_NEAR(r.AcDistance, 50.467692, 5e-7);
    EXPECT_NEAR(r.MarginLength, 10.692308, 5e-7);
    EXPECT_EQ(Shown(r.CgPosition), "125,93");
    EXPECT_EQ(Shown(r.CgPercent), "41,98");
    // A reading of 0 is a valid value and not a sign for "no reading": the CG then lies the margin
    // ahead of the mean chord's leading edge, 86.153846 - 10.692308 = 75.46.
    const TFlyingWingResult zero = ComputeFlyingWingStage2(s, 0);
    EXPECT_EQ(Shown(zero.CgPosition), "75,46");
    EXPECT_EQ(Shown(zero.CgPercent), "25,15");
}

TEST(FlyingWing, ExtendedPrecisionDecidesTheLastDigit)
{
    // In plain doubles the percentage quotient falls just below 28.075.
    const TFlyingWingStage1 s = ComputeFlyingWingStage1({{800, 160, 100, 40}, 5});
    // The fixed fraction used next fits only a wing that needs no chart, so the test stops here if
    // this wing ever gets one.
    ASSERT_EQ(s.Chart, TWingChart::NoChart);
    const TFlyingWingResult r = ComputeFlyingWingStage2(s, kFinalAcFraction);
    EXPECT_EQ(Shown(r.CgPosition), "44,92");
    EXPECT_EQ(Shown(r.CgPercent), "28,08");
    // 44.92 / 1.6 is 28.075 on paper, a tie, so the last bits of the quotient decide between 28.07
    // and 28.08. The same division in doubles is repeated here to prove that this wing really
    // tells the two precisions apart.
    const double plainQuotient = r.CgPosition / (s.Input.Wing.RootChord / 100);
    EXPECT_EQ(Shown(RoundToDigit(plainQuotient, -2)), "28,07");
}

TEST(FlyingWing, Chart3ReadingAndResult)
{
    const TFlyingWingStage1 s = ComputeFlyingWingStage1({{800, 200, 160, 100}, 10});
    // Chart 3 has a negative row offset, so the same row reads lower than on chart 1: (300 - 200 -
    // 28) / 530 = 0.136.
    const double reading = ChartValueAtRow(300, 200, ChartInfo(s.Chart).Scale);
    EXPECT_EQ(Shown(reading), "0,136");
    const TFlyingWingResult r = ComputeFlyingWingStage2(s, reading);
    EXPECT_EQ(Shown(r.CgPosition), "54,65");
    EXPECT_EQ(Shown(r.CgPercent), "27,32");
}

TEST(FlyingWing, ForwardOffsetStage2)
{
    const TFlyingWingStage1 s = ComputeFlyingWingStage1({{2000, 250, 150, -50}, 5});
    // A forward offset makes the quarter-chord values negative: -50 + 37.5 - 62.5 = -75. The CG
    // stays positive, as -22.916667 + 51.041667 - 10.208333 = 17.916667.
    EXPECT_EQ(s.QcOffset, -75);
    EXPECT_EQ(s.MacQcShift, -34.375);
    const TFlyingWingResult r = ComputeFlyingWingStage2(s, kFinalAcFraction);
    EXPECT_NEAR(r.AcDistance, 51.041667, 5e-7);
    EXPECT_NEAR(r.MarginLength, 10.208333, 5e-7);
    EXPECT_EQ(Shown(r.CgPosition), "17,92");
    EXPECT_EQ(Shown(r.CgPercent), "7,17");
}

// The mean chord is the wing's chord at MacStation and starts on the
// leading edge there, whatever the leading edge's offset: a plank with a
// straight leading edge, a swept trailing edge or a forward offset.
struct MeanChordCase {
    const char* name;
    TPanelDims wing;
};

class FlyingWingMeanChord : public ::testing::TestWithParam<MeanChordCase> {};

TEST_P(FlyingWingMeanChord, IsTheChordOnTheLeadingEdgeAtItsStation)
{
    const TPanelDims& d = GetParam().wing;
    const TFlyingWingStage1 s = ComputeFlyingWingStage1({d, 5});
    const double semi = d.Span / 2;
    // The chord falls linearly from root to tip, so it can be found independently of the mean
    // chord formula. Stage 1 supplies just the station.
    const double chordThere = d.RootChord + (d.TipChord - d.RootChord) * s.MacStation / semi;
    const double leadingEdgeThere = d.LeOffset * s.MacStation / semi;
    // The tolerance grows with the root chord, so that it covers floating-point noise at any size
    // of wing.
    const double tolerance = 1e-9 * d.RootChord;
    EXPECT_NEAR(s.Mac, chordThere, tolerance);
    EXPECT_NEAR(s.MacLe, leadingEdgeThere, tolerance);
    // Its quarter point lies on the quarter-chord line.
    EXPECT_NEAR(s.MacLe + s.Mac / 4, d.RootChord / 4 + s.MacQcShift, tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlyingWingMeanChord,
    ::testing::Values(MeanChordCase{"squareTrailingEdge", {1000, 300, 90, 210}},
                      MeanChordCase{"straightLeadingEdge", {1000, 250, 150, 0}},
                      MeanChordCase{"forwardOffset", {2000, 250, 150, -50}},
                      MeanChordCase{"sweptTrailingEdge", {1000, 300, 90, 600}},
                      MeanChordCase{"pointedTip", {800, 200, 0, 300}},
                      MeanChordCase{"rectangle", {1500, 200, 200, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The CG a final stage 1 gives lies the static margin ahead of the wing's
// neutral point, the quarter of its true mean chord (with the old mean chord
// a straight leading edge put the CG 0,5 % ahead and a forward offset put
// it behind).
struct MarginCase {
    const char* name;
    TFlyingWingInput in;
    const char* position;
    const char* percent;
};

class FlyingWingMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(FlyingWingMargin, CgLiesTheMarginAheadOfTheNeutralPoint)
{
    const MarginCase& c = GetParam();
    const TFlyingWingStage1 s = ComputeFlyingWingStage1(c.in);
    // The quarter fraction holds only for a final stage 1, so a new row here needs an aspect ratio
    // of at least 6 after rounding.
    const TFlyingWingResult r = ComputeFlyingWingStage2(s, kFinalAcFraction);
    EXPECT_EQ(Shown(r.CgPosition), c.position);
    EXPECT_EQ(Shown(r.CgPercent), c.percent);
    const TPanelDims& d = c.in.Wing;
    const double semi = d.Span / 2;
    const double trueMac = d.RootChord + (d.TipChord - d.RootChord) * s.MacStation / semi;
    // The neutral point is rebuilt from the panel alone, and the margin is then measured back from
    // the CG in percent of the mean chord. The formula that produced the CG is thus not used to
    // check itself.
    const double neutralPoint = d.LeOffset * s.MacStation / semi + trueMac / 4;
    // To within the rounding of the position to hundredths.
    EXPECT_NEAR((neutralPoint - r.CgPosition) / trueMac * 100, c.in.StaticMargin, 0.005 / trueMac * 100 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlyingWingMargin,
    ::testing::Values(MarginCase{"example", {{2000, 250, 150, 200}, 5}, "132,5", "53"},
                      MarginCase{"forwardOffset", {{2000, 250, 150, -50}, 5}, "17,92", "7,17"},
                      MarginCase{"tapered", {{1000, 160, 60, 60}, 5}, "48,97", "30,61"},
                      MarginCase{"straightLeadingEdge", {{2000, 250, 150, 0}, 8}, "34,71", "13,88"},
                      MarginCase{"sweptTrailingEdge", {{3000, 300, 100, 600}, 12}, "278,17", "92,72"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TaperCase {
    double tip;
    TWingChart chart;
};

class TaperBounds : public ::testing::TestWithParam<TaperCase> {};

TEST_P(TaperBounds, ChooseTheChart)
{
    // Span 200 with chords near 100 keeps the aspect ratio far below 6.
    const TFlyingWingStage1 s = ComputeFlyingWingStage1({{200, 100, GetParam().tip, 20}, 5});
    EXPECT_EQ(s.Chart, GetParam().chart) << "tip chord " << GetParam().tip;
}

// Both thresholds belong to the lower class: a taper of 0.30 is still chart 1 and 0.70 still chart
// 2, while 0.31 and 0.71 are in the next one. The ends 0 and 1 are valid tapers.
INSTANTIATE_TEST_SUITE_P(Cases, TaperBounds,
                         ::testing::Values(TaperCase{30, TWingChart::Chart1}, TaperCase{31, TWingChart::Chart2},
                                           TaperCase{70, TWingChart::Chart2}, TaperCase{71, TWingChart::Chart3},
                                           TaperCase{0, TWingChart::Chart1}, TaperCase{100, TWingChart::Chart3}));

TEST(FlyingWing, AspectRatioIsComparedAfterRounding)
{
    // Span 1000 and mean chord c give an aspect ratio of 1000 / c.
    const auto chartFor = [](double aspect) {
        const double chord = 1000 / aspect;
        return ComputeFlyingWingStage1({{1000, chord, chord, 0}, 5}).Chart;
    };
    // 5.96 rounds to 6.0 and counts as final although it is below 6; 5.94 rounds to 5.9 and needs
    // a chart. The halfway case 5.95 must land on the chart side.
    EXPECT_EQ(chartFor(5.96), TWingChart::NoChart);
    EXPECT_NE(chartFor(5.94), TWingChart::NoChart);
    EXPECT_NE(chartFor(5.95), TWingChart::NoChart);
    EXPECT_EQ(chartFor(6), TWingChart::NoChart);
}

// Changes of a tapered, swept wing.
using FlyingWingFailures = FailureRows<TFlyingWingInput>;
using WingFailure = FailureRow<TFlyingWingInput>;

TEST_P(FlyingWingFailures, ReportTheFirstFailingOperation)
{
    ExpectRowFails(TFlyingWingInput{{1000, 250, 150, 100}, 5}, ComputeFlyingWingStage1);
}

// Here the quarter-chord offset is what the zero span divides. The "spanZeroNoOffset" row
// therefore needs equal chords as well: 0 + 200 / 4 - 200 / 4 = 0 gives 0 / 0. A zero root chord
// with a nonzero tip fails as a division by zero, since the taper is tip over root.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlyingWingFailures,
    ::testing::Values(WingFailure{"spanZero",
                                  [](TFlyingWingInput& in) {
                                      in.Wing.Span = 0;
                                      in.Wing.LeOffset = 200;
                                  },
                                  kDivZero},
                      WingFailure{"spanZeroNoOffset", [](TFlyingWingInput& in) { in.Wing = {0, 200, 200, 0}; }, kInvalid},
                      WingFailure{"rootChordZero", [](TFlyingWingInput& in) { in.Wing.RootChord = 0; }, kDivZero},
                      WingFailure{"chordsZero",
                                  [](TFlyingWingInput& in) {
                                      in.Wing.RootChord = in.Wing.TipChord = in.Wing.LeOffset = 0;
                                  },
                                  kInvalid},
                      WingFailure{"huge", [](TFlyingWingInput& in) { in.Wing = {1e308, 1e308, 1e308, 0}; }, kOverflow}),
    RowName<TFlyingWingInput>);

struct RowCase {
    int row;
    TWingChart chart;
    const char* value;
};

class ChartRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChartRows, MapPixelRowsToXOverMac)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(Shown(ChartValueAtRow(300, c.row, ChartInfo(c.chart).Scale)), c.value) << "row " << c.row;
}

// Rows count downwards from the top, so the value falls as the row grows: (300 - row + offset) /
// 530. Zero lies at row 272 on chart 3 and at row 325 on chart 1. Rows past the picture's height
// of 300 are not clamped, so row 400 gives -75 / 530 = -0.142.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartRows,
    ::testing::Values(RowCase{0, TWingChart::Chart1, "0,613"}, RowCase{150, TWingChart::Chart1, "0,33"},
                      RowCase{299, TWingChart::Chart1, "0,049"}, RowCase{0, TWingChart::Chart2, "0,613"},
                      RowCase{0, TWingChart::Chart3, "0,513"}, RowCase{150, TWingChart::Chart3, "0,23"},
                      RowCase{299, TWingChart::Chart3, "-0,051"}, RowCase{272, TWingChart::Chart3, "0"},
                      RowCase{325, TWingChart::Chart1, "0"}, RowCase{400, TWingChart::Chart1, "-0,142"}));

TEST(ChartTable, PicturesAndCalibration)
{
    EXPECT_STREQ(ChartInfo(TWingChart::Chart1).PictureFile, "graf1.gif");
    EXPECT_STREQ(ChartInfo(TWingChart::Chart2).PictureFile, "graf2.gif");
    EXPECT_STREQ(ChartInfo(TWingChart::Chart3).PictureFile, "graf3.gif");
    EXPECT_EQ(ChartInfo(TWingChart::Chart1).Scale.RowOffset, 25);
    EXPECT_EQ(ChartInfo(TWingChart::Chart3).Scale.RowOffset, -28);
    EXPECT_EQ(ChartInfo(TWingChart::Chart2).Scale.RowsPerUnit, 530);
}

TEST(ChartValueAtRow, UncalibratedScaleFails)
{
    // An empty scale has zero rows per unit. Row 200 then gives 100 / 0 and row 300 gives 0 / 0,
    // so a missing calibration ends in an exception and never in a reading.
    ExpectFailure<EMathError>([] { ChartValueAtRow(300, 200, TChartScale{}); }, kDivZero);
    ExpectFailure<EMathError>([] { ChartValueAtRow(300, 300, TChartScale{}); }, kInvalid);
}

TEST(FlyingWingTexts, ConvertInOrder)
{
    TFlyingWingTexts t{"1000", "300", "90", "210", "5"};
    const TFlyingWingInput in = FlyingWingInputFromTexts(t, ",");
    EXPECT_EQ(in.Wing.TipChord, 90);
    EXPECT_EQ(in.Wing.LeOffset, 210);
    EXPECT_EQ(in.StaticMargin, 5);
    // The bad B2 must be reported although R is empty, which is an error of its own, so B2 is
    // converted first.
    t.B2 = "9O";
    t.R = "";
    ExpectFailure<EConvertError>([&] { FlyingWingInputFromTexts(t, ","); }, "'9O' is not a valid floating point value");
}

}  // namespace

// The charts' taper classes as their headers and descriptions name them are
// the thresholds the calculation chooses the chart by.
TEST(ChartTable, TaperClassesNameTheThresholds)
{
    const auto decimal = [](double v) {
        std::string text = NumberToText(v, ",");
        return text;
    };
    // The expected texts are built from the thresholds themselves, so changing a threshold without
    // its descriptions fails here. The first set uses a decimal comma, the English set a point.
    EXPECT_EQ(std::string(kChartTaperClasses[0]), "do " + decimal(kChart1MaxTaper));
    EXPECT_EQ(std::string(kChartTaperClasses[1]), decimal(kChart1MaxTaper) + " až " + decimal(kChart2MaxTaper));
    EXPECT_EQ(std::string(kChartTaperClasses[2]), "nad " + decimal(kChart2MaxTaper));
    const auto point = [](double v) { return NumberToText(v, "."); };
    EXPECT_EQ(std::string(kChartTaperClassesEnglish[0]), "up to " + point(kChart1MaxTaper));
    EXPECT_EQ(std::string(kChartTaperClassesEnglish[1]), point(kChart1MaxTaper) + " to " + point(kChart2MaxTaper));
    EXPECT_EQ(std::string(kChartTaperClassesEnglish[2]), "above " + point(kChart2MaxTaper));
    // Tapers of 0.2, 0.6 and 0.8 lie well inside the three classes. The tip chords also keep the
    // aspect ratio below 6 (at most 1000 / 180, or 5.6), as otherwise no chart would be chosen.
    EXPECT_EQ(ComputeFlyingWingStage1({{1000, 300, 60, 100}, 5}).Chart, TWingChart::Chart1);
    EXPECT_EQ(ComputeFlyingWingStage1({{1000, 300, 180, 100}, 5}).Chart, TWingChart::Chart2);
    EXPECT_EQ(ComputeFlyingWingStage1({{1000, 300, 240, 100}, 5}).Chart, TWingChart::Chart3);
    // The table has to carry the same calibration as the named scale constants, so that a reading
    // does not depend on which of the two the caller uses.
    EXPECT_EQ(ChartInfo(TWingChart::Chart1).Scale.RowOffset, kChart1Scale.RowOffset);
    EXPECT_EQ(ChartInfo(TWingChart::Chart3).Scale.RowOffset, kChart3Scale.RowOffset);
}
