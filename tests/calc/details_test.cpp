/*
 * Checks the details and the balance calculation against numbers worked by hand, against
 * identities that must hold on random models, and against the exact Czech texts. The details tests
 * start from shared sample models, copied before a field is changed. The balance tests feed
 * support readings or a measured CG into ComputeBalance together with a reference that holds the
 * neutral point, mean chord, target and margin band. Most expected values can be rederived from
 * the sample dimensions, so a changed sample means recalculating them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "calc/balance.h"
#include "calc/details.h"
#include "calc/lumavek_calc.h"
#include "numbers/numbers.h"
#include "calc/step_texts.h"

using namespace lumavek;

namespace details_test {

// Each panel is span, root chord, tip chord and leading-edge offset in mm. After the wing and
// tailplane come the distance between their root leading edges and the static margin in percent.
const TClassicInput kTaperedClassic{{1500, 250, 150, 50}, {500, 150, 100, 30}, 800, 10};
// Two wings and a tailplane, then the tail distance 650, the stagger 60 and the margin 10. The
// stagger places the second wing's root leading edge.
const TBiplaneInput kBiplane{{1200, 250, 150, 50}, {1000, 220, 140, 40}, {400, 120, 80, 30}, 650, 60, 10};
// The second panel is the foreplane; its distance of 600 counts forwards, so its root leading edge
// is expected at -600.
const TCanardInput kCanard{{1500, 250, 150, 50}, {500, 100, 80, 10}, 600, 10};

// Searches the notes as rendered in Czech, so a fragment of the wording is enough. Rewording a
// note can break these tests even if its condition is unchanged.
bool HasNote(const TDetails& d, const std::string& part)
{
    for (const std::string& n : Render(d.Notes, CzechFormat()))
        if (n.find(part) != std::string::npos) return true;
    return false;
}

// ---------------------------------------------------------------- details

TEST(Details, ClassicTaperedByHand)
{
    // TailShift is 0.35 · 0.787457 · 204.166667: tail factor, tail volume and mean chord, each of
    // them checked below.
    const TDetails d = ClassicDetails(kTaperedClassic);
    // NP = AcPos + TailShift = 73.958333 + 56.270399.
    EXPECT_NEAR(d.NeutralPoint, 130.228732, 2e-6);
    // ⅔ · 250 · (1 + 0.6 + 0.36) / 1.6, with the taper 150 / 250 = 0.6.
    EXPECT_NEAR(d.MeanChord, 204.166667, 5e-7);
    // The mean chord's station is 2.2 / 4.8 of the semi-span, so its leading edge lies 50 ·
    // 0.458333 mm back.
    EXPECT_NEAR(d.MeanChordLeadingEdge, 22.916667, 5e-7);
    EXPECT_NEAR(d.NeutralPointPercentOfMeanChord, 52.561011, 2e-6);
    // 130.228732 − 0.1 · 204.166667 = 109.812065, rounded to 0.01 mm. The comparison is exact
    // because the reported position is the rounded one.
    EXPECT_EQ(d.CgPosition, 109.81);
    EXPECT_EQ(d.CgPercentOfRootChord, 43.92);
    // Taken from the rounded CG: (109.81 − 22.916667) / 204.166667 = 42.5600 %. The unrounded CG
    // would give 42.5610 % and fail this tolerance.
    EXPECT_NEAR(d.CgPercentOfMeanChord, 42.560000, 2e-6);
    // From quarter chord to quarter chord: 800 + 45.666667 − 73.958333.
    EXPECT_NEAR(d.TailArm, 771.7083, 5e-4);  // 7.717083 dm
    EXPECT_EQ(d.TailFactor, 0.35);
    ASSERT_EQ(d.Surfaces.size(), 2u);
    EXPECT_EQ(d.Surfaces[0].AspectRatio, 7.5);  // (15 dm)² / 30 dm²
    EXPECT_NEAR(d.Surfaces[1].MacStation, 116.666667, 5e-7);
    EXPECT_EQ(d.Surfaces[1].Taper, 100.0 / 150.0);
    EXPECT_EQ(d.Surfaces[1].RootLe, 800);
    // Every held step, by its name.
    ASSERT_EQ(d.Steps.size(), 14u);
    // Steps are read by index, so inserting or reordering one shifts this check. The value is 6.25
    // · 7.717083 / (30 · 2.041667): tail area and arm over wing area and mean chord, in dm² and
    // dm.
    EXPECT_EQ(d.Steps[8].Name, "TailVolume");
    EXPECT_NEAR(d.Steps[8].Value, 0.787457, 5e-7);
}

// "Kroky výpočtu": every step by a Czech name, in its own unit, at the
// precision shown, never as an identifier with all its digits.
TEST(Details, StepsInCzechWithTheirUnits)
{
    const TDetails classic = ClassicDetails(kTaperedClassic);
    const std::string text = DetailsText(classic, CzechFormat(","));
    // Cutting at the heading keeps the same words higher up in the text from satisfying the
    // searches. A missing heading makes find return npos, and substr then throws.
    const std::string steps = text.substr(text.find("Kroky výpočtu\n"));
    // The leading spaces and closing line break pin whole lines, including unit, decimal comma and
    // the number of digits.
    for (const char* line : {"  rameno VOP = 7,717 dm\n", "  plocha křídla = 30 dm²\n", "  hloubka SAT křídla = 204,17 mm\n",
                             "  objemový koeficient VOP = 0,7875\n", "  těžiště = 109,81 mm\n",
                             "  těžiště v % hloubky u kořene = 43,92 %\n"})
        EXPECT_NE(steps.find(line), std::string::npos) << line << steps;
    // Runs over every step of three layouts, so a newly added step without an entry in the text
    // table fails here by name.
    for (const TDetails& d : {classic, BiplaneDetails(kBiplane), CanardDetails(kCanard)}) {
        const std::string all = DetailsText(d, CzechFormat(","));
        const std::string part = all.substr(all.find("Kroky výpočtu\n"));
        for (const TNamedValue& step : d.Steps) {
            const TStepText t = StepText(step.Name);
            EXPECT_GE(t.Digits, 0) << step.Name << " has no text";
            // The space before and the equals sign after restrict the search to a raw identifier
            // used as a line's label.
            EXPECT_EQ(part.find(" " + step.Name + " ="), std::string::npos) << step.Name;
        }
    }
    // The prefix names the surface and the rest the quantity, so one quantity is worded for
    // several surfaces.
    EXPECT_EQ(StepText("Upper.Mac").Name, "horní křídlo: hloubka SAT");
    EXPECT_EQ(StepText("Upper.Mac").Unit, "mm");
    EXPECT_EQ(StepText("ForeplanePanel.AreaDm2").Unit, "dm²");
    // An identifier the table does not know stands as it is, with its digits.
    EXPECT_EQ(StepLine({"Unknown", 1.23456789}, ","), "Unknown = " + NumberToText(1.23456789, ","));
}

TEST(Details, CgRangeIsTheCalculationAtEachMargin)
{
    // The band 4 to 12 % is passed in explicitly. It marks rows but does not alter their CG.
    const TDetails d = ClassicDetails(kTaperedClassic, {4, 12});
    ASSERT_EQ(d.CgRange.size(), 21u);
    for (const TCgRangeRow& row : d.CgRange) {
        TClassicInput in = kTaperedClassic;
        in.StaticMargin = row.Margin;
        // Each row is compared with a full calculation at its own margin, using the unrounded CG,
        // because CgPosition's rounding would hide errors below 0.005 mm.
        EXPECT_NEAR(row.CgPosition, ComputeClassicSteps(in).CgRaw, 1e-9) << row.Margin;
        // Both ends of the band belong to it.
        EXPECT_EQ(row.InBand, row.Margin >= 4 && row.Margin <= 12) << row.Margin;
    }
    // The first row is margin 0, where the CG is the neutral point itself, hence the tolerance of
    // zero.
    EXPECT_NEAR(d.CgRange[0].CgPosition, d.NeutralPoint, 0);
}

TEST(Details, BiplaneEquivalentChordAndStagger)
{
    const TDetails d = BiplaneDetails(kBiplane);
    // The two mean chords weighted by wing area: (24 · 204.166667 + 18 · 182.962963) / 42.
    EXPECT_NEAR(d.EquivalentMac, 195.079365, 5e-7);
    EXPECT_NEAR(d.StaggerShift, 23.829365, 5e-7);
    EXPECT_EQ(d.MeanChord, d.EquivalentMac);
    // A quarter of the equivalent chord must end at the equivalent aerodynamic centre: 95.515873 −
    // 195.079365 / 4 = 46.746032.
    EXPECT_NEAR(d.MeanChordLeadingEdge, 22.916667 + 23.829365, 1e-6);
    // NP = EquivalentAc + TailShift = 95.515873 + 19.793915.
    EXPECT_NEAR(d.NeutralPoint, 115.309788, 2e-6);
    // 115.309788 − 0.1 · 195.079365 = 95.801852, rounded to 0.01 mm.
    EXPECT_EQ(d.CgPosition, 95.8);
    EXPECT_EQ(d.Surfaces[1].RootLe, 60);
}

TEST(Details, CanardForeplaneArmVolumeAndLiftSlopes)
{
    const TDetails d = CanardDetails(kCanard);
    // The foreplane's quarter point lies at −600 + 27.407407 and the wing's at 73.958333; the arm
    // is the distance between them.
    EXPECT_NEAR(d.TailArm, 646.5509, 5e-4);
    // 4.5 · 6.465509 / (30 · 2.041667), with the foreplane's area and arm in dm² and dm.
    EXPECT_NEAR(d.TailVolume, 0.475017, 5e-7);
    // (7.5 + 2) · 5.555556 / ((5.555556 + 2) · 7.5)
    EXPECT_NEAR(d.TailFactor, 9.5 * (50.0 / 9) / ((50.0 / 9 + 2) * 7.5), 1e-12);
    // The foreplane moves the neutral point forwards, so its shift is subtracted. The result is
    // negative: ahead of the wing's root leading edge.
    EXPECT_NEAR(d.NeutralPoint, 73.958333 - 90.326968, 2e-6);
    EXPECT_EQ(d.Surfaces[1].RootLe, -600);
    EXPECT_EQ(d.CgPosition, -36.79);
}

TEST(Details, FlyingWingReadingAgainstMarker)
{
    // The taper is 90 / 300 = 0.3 and the aspect ratio 10² / 19.5 = 5.13, which lies just past the
    // curves.
    const TFlyingWingInput in{{1000, 300, 90, 210}, 5};
    const TDetails d = FlyingWingDetails(in, 0.236, 0.236, 0.2);
    ASSERT_TRUE(d.Wing.has_value());
    EXPECT_EQ(d.Wing->Chart, 1);
    EXPECT_EQ(d.Wing->ChartTaper, 0.2);
    // The reading 0.236 less the marker 0.2, as a percentage of the mean chord; the next line
    // checks the same gap in mm.
    EXPECT_NEAR(*d.Wing->DifferencePercent, 3.6, 1e-12);
    EXPECT_NEAR(*d.Wing->NeutralPointByReading - *d.Wing->NeutralPointByMarker, 0.036 * d.MeanChord, 1e-9);
    EXPECT_EQ(*d.Wing->NeutralPointByReading, d.NeutralPoint);
    // The curves are drawn for aspect ratios 1 to 5: 5.1 lies beyond them,
    // 4.4 among them, 0.5 below them.
    EXPECT_TRUE(HasNote(d, "mimo křivky"));
    const TDetails among = FlyingWingDetails({{800, 200, 160, 100}, 10}, 0.136, 0.136, std::nullopt);
    EXPECT_EQ(among.Wing->Chart, 3);
    EXPECT_FALSE(HasNote(among, "mimo křivky"));
    // With neither a reading nor a marker there is nothing to compare, so the difference must stay
    // empty rather than be 0.
    const TDetails squat = FlyingWingDetails({{200, 400, 400, 0}, 5}, 0.25, std::nullopt, std::nullopt);
    EXPECT_TRUE(HasNote(squat, "mimo křivky"));
    EXPECT_FALSE(squat.Wing->DifferencePercent.has_value());
}

// The identity CG = NP − margin/100 · MAC holds for every layout, with the
// calculation's unrounded CG, on random models.
TEST(Details, NeutralPointIdentityOnRandomModels)
{
    // The fixed seed repeats the same models on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(20261217);
    // Chords start at 40 mm, so no random model has a zero root chord. The margins reach below
    // zero to cover unstable models too.
    std::uniform_real_distribution<double> span(300, 3000), chord(40, 400), offset(-100, 300), dist(200, 1500),
        margin(-10, 40);
    // Braced initialisation evaluates its elements from left to right, so the draws from rng keep
    // a fixed order. Calls as ordinary function arguments would not guarantee that.
    auto panel = [&] { return TPanelDims{span(rng), chord(rng), chord(rng), offset(rng)}; };
    auto check = [](const TDetails& d, double cgRaw, double r) {
        const double expected = d.NeutralPoint - r / 100 * d.MeanChord;
        // The tolerance grows with the size of the value, as floating-point error does. The
        // rounded CgPosition below needs another 0.005 mm, half of its last digit.
        EXPECT_NEAR(cgRaw, expected, 1e-9 * (1 + std::fabs(expected)));
        EXPECT_NEAR(d.CgPosition, expected, 0.005 + 1e-9 * std::fabs(expected));
        // Row 10 is always the margin 10 %, whatever margin the model itself was given.
        const TCgRangeRow& row10 = d.CgRange[10];
        EXPECT_NEAR(row10.CgPosition, d.NeutralPoint - 0.1 * d.MeanChord, 1e-9 * (1 + std::fabs(expected)));
    };
    for (int i = 0; i < 200; ++i) {
        const TClassicInput c{panel(), panel(), dist(rng), margin(rng)};
        check(ClassicDetails(c), ComputeClassicSteps(c).CgRaw, c.StaticMargin);
        const TBiplaneInput b{panel(), panel(), panel(), dist(rng), offset(rng), margin(rng)};
        check(BiplaneDetails(b), ComputeBiplaneSteps(b).CgRaw, b.StaticMargin);
        const TCanardInput k{panel(), panel(), dist(rng), margin(rng)};
        check(CanardDetails(k), ComputeCanardSteps(k).CgRaw, k.StaticMargin);
        const TFlyingWingInput w{panel(), margin(rng)};
        // Cycles through 0.15 to 0.34 of the mean chord in steps of 0.01.
        const double fraction = 0.15 + 0.01 * (i % 20);
        const TDetails d = FlyingWingDetails(w, fraction, fraction, std::nullopt);
        const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(w);
        const TFlyingWingResult r = ComputeFlyingWingStage2(s1, fraction);
        // The flying wing's CG is put together from its two stages: leading edge of the mean
        // chord, plus the distance to the aerodynamic centre, less the margin as a length.
        check(d, (s1.MacLe + r.AcDistance) - r.MarginLength, w.StaticMargin);
    }
}

TEST(Details, PlausibilityNotes)
{
    TClassicInput shortTail = kTaperedClassic;
    // The arm shrinks from 771.7 mm to 150 + 45.67 − 73.96 = 121.7 mm. The unchanged sample below
    // must not raise the note.
    shortTail.WingTailDistance = 150;
    EXPECT_TRUE(HasNote(ClassicDetails(shortTail), "Rameno VOP je kratší"));
    EXPECT_FALSE(HasNote(ClassicDetails(kTaperedClassic), "Rameno VOP"));

    TClassicInput negative = kTaperedClassic;
    negative.StaticMargin = -5;
    EXPECT_TRUE(HasNote(ClassicDetails(negative), "záporná"));
    TClassicInput large = kTaperedClassic;
    large.StaticMargin = 35;
    EXPECT_TRUE(HasNote(ClassicDetails(large), "nad 30 %"));
    // The CG comes to 130.23 − 0.8 · 204.17 = −33.1 mm, ahead of the root's leading edge.
    large.StaticMargin = 80;
    EXPECT_TRUE(HasNote(ClassicDetails(large), "před náběžnou hranou"));
    TClassicInput tipLonger = kTaperedClassic;
    // The tip is now longer than the root, 160 against 150 mm. The note has to name the tailplane,
    // since the wing still tapers.
    tipLonger.Tailplane.TipChord = 160;
    EXPECT_TRUE(HasNote(ClassicDetails(tipLonger), "(VOP)"));

    TBiplaneInput stagger = kBiplane;
    // Further than the upper wing's root chord of 250 mm, and backwards in sign, so the note must
    // go by the size of the stagger.
    stagger.Stagger = -260;
    EXPECT_TRUE(HasNote(BiplaneDetails(stagger), "Stupnění"));
    EXPECT_FALSE(HasNote(BiplaneDetails(kBiplane), "Stupnění"));
    TCanardInput behind = kCanard;
    // The CG comes to −16.37 + 2 · 204.17 = 392 mm, well behind the root chord of 250 mm.
    behind.StaticMargin = -200;
    EXPECT_TRUE(HasNote(CanardDetails(behind), "za odtokovou hranou"));
}

TEST(Details, CalculationFailuresPassThrough)
{
    TClassicInput zeroRoot = kTaperedClassic;
    zeroRoot.Wing.RootChord = 0;
    // The calculation's own exception type must reach the caller; the details neither replace it
    // nor return a partial result.
    EXPECT_THROW(ClassicDetails(zeroRoot), EZeroDivide);
}

TEST(Details, TextNamesEverything)
{
    const std::string t = DetailsText(ClassicDetails(kTaperedClassic), CzechFormat());
    for (const char* part : {"Neutrální bod 130,23 mm", "42,56 % SAT", "43,92 % hloubky u kořene", "  *  5 %",
                             "0,35", "objemový koeficient VOP = 0,7875", "Předpoklady"})
        EXPECT_NE(t.find(part), std::string::npos) << part << "\n" << t;
}

// Where tail ballast goes unless the user names a place: the tailplane's
// quarter-chord point (its root 800 mm behind the wing's, 45.67 mm to the
// quarter of its mean chord), a flying wing's tip trailing edge (X + B2);
// a canard has no tail.
TEST(Details, TheTailBallastPlace)
{
    const TDetails classic = ClassicDetails(kTaperedClassic);
    // The 45.67 mm are 14 mm to the mean chord's leading edge and a quarter of its 126.67 mm.
    EXPECT_NEAR(*classic.TailBallastAt, 845.6666666667, 1e-9);
    const TSurfaceDetails& tail = classic.Surfaces[1];
    EXPECT_DOUBLE_EQ(*classic.TailBallastAt, tail.RootLe + tail.QuarterPoint);
    const TDetails biplane = BiplaneDetails(kBiplane);
    // The tailplane is the third surface here, after the two wings.
    EXPECT_DOUBLE_EQ(*biplane.TailBallastAt, biplane.Surfaces[2].RootLe + biplane.Surfaces[2].QuarterPoint);
    EXPECT_FALSE(CanardDetails(kCanard).TailBallastAt);
    // 210 mm of sweep plus the tip chord of 90 mm.
    EXPECT_EQ(*FlyingWingDetails({{1000, 300, 90, 210}, 5}, 0.26, std::nullopt, 0.26).TailBallastAt, 300);
    // ReferenceOf hands the tail place and the root chord over to the balance, where the advice
    // uses both.
    EXPECT_EQ(*ReferenceOf(classic).TailBallastAt, *classic.TailBallastAt);
    EXPECT_EQ(*ReferenceOf(classic).RootChord, 250);
}

// ---------------------------------------------------------------- balance

const TBalanceReference kReference{150, 200, 110, {5, 15}};

// Each support is given as its position in mm and its scale reading in g. The positions share the
// reference's origin, so a support in front of it is negative.
TBalanceInput TwoSupports(double xf, double mf, double xr, double mr)
{
    TBalanceInput in;
    in.Method = TBalanceMethod::TwoSupports;
    in.Front = {xf, mf};
    in.Rear = {xr, mr};
    return in;
}

TEST(Balance, TwoSupportsByHand)
{
    // 293 mm apart, 1475 g and 834 g: 2309 g, CG 293 · 834 / 2309 = 105.83 mm
    // behind the front support.
    const TBalanceResult r = ComputeBalance(TwoSupports(-50, 1475, 243, 834), kReference);
    EXPECT_EQ(*r.Mass, 2309);
    // Adding 50 turns the position back into the distance from the front support.
    EXPECT_NEAR(*r.CgPosition + 50, 105.83, 0.005);
    EXPECT_NEAR(*r.CgPosition, 55.8302295, 5e-8);
    // (150 − 55.830229) / 200 · 100
    EXPECT_NEAR(*r.Margin, 47.0848852, 5e-8);
    // 47 % is far above the band's upper end of 15 %, so the CG lies too far forward.
    EXPECT_EQ(*r.Verdict, TVerdict::NoseHeavy);
    // Without a scale or position step there is no uncertainty to state, and the result must leave
    // it empty.
    EXPECT_FALSE(r.CgUncertainty.has_value());
}

TEST(Balance, MeasuredVerdictsAgainstTheBand)
{
    struct Case {
        double cg;
        TVerdict verdict;
    };
    // NP 150, MAC 200: margin 5 % at 140, 15 % at 120.
    for (const Case c : {Case{100, TVerdict::NoseHeavy}, Case{120, TVerdict::Within}, Case{130, TVerdict::Within},
                         Case{140, TVerdict::Within}, Case{145, TVerdict::Behind}, Case{150, TVerdict::Unstable},
                         Case{160, TVerdict::Unstable}}) {
        TBalanceInput in;
        in.Cg = c.cg;
        const TBalanceResult r = ComputeBalance(in, kReference);
        EXPECT_EQ(*r.Verdict, c.verdict) << c.cg;
        // The mean chord of 200 mm makes one percent of margin 2 mm, hence the division by 2.
        EXPECT_NEAR(*r.Margin, (150 - c.cg) / 2, 1e-12);
        EXPECT_FALSE(r.Mass.has_value());
        EXPECT_FALSE(r.BallastMass.has_value());
    }
}

// Ballast only where it brings the CG onto the target: on the far side of
// the target from the CG, at the place given or, behind, at the reference's
// tail place. Never a mass to take off.
TEST(Balance, BallastMovesTheCgOntoTheTarget)
{
    // The reference without a tail place is kept as well, so the table can show that the tail
    // place is what makes a difference.
    TBalanceReference withTail = kReference;
    withTail.TailBallastAt = 600;
    struct Case {
        TBalanceInput input;  // without the place
        std::optional<double> at;
        const TBalanceReference* ref;
        std::optional<double> expectedAt;
    };
    const TBalanceInput noseHeavy = TwoSupports(-50, 1475, 243, 834);  // CG 55.83, ahead of 110
    const TBalanceInput tailHeavy = TwoSupports(-50, 500, 243, 1500);  // CG 169.75, behind
    const Case cases[] = {
        {noseHeavy, 400.0, &kReference, 400.0},
        {noseHeavy, -150.0, &kReference, std::nullopt},  // ahead: it would have to come off
        {noseHeavy, -20.0, &withTail, 600.0},            // the tail place instead
        {noseHeavy, std::nullopt, &withTail, 600.0},
        {noseHeavy, 100.0, &withTail, 600.0},  // between the CG and the target
        {tailHeavy, -150.0, &withTail, -150.0},
        {tailHeavy, 400.0, &withTail, std::nullopt},  // no nose place of its own
        {tailHeavy, std::nullopt, &withTail, std::nullopt},
    };
    for (const Case& c : cases) {
        TBalanceInput in = c.input;
        in.BallastAt = c.at;
        const TBalanceResult r = ComputeBalance(in, *c.ref);
        // An empty expected place means that no ballast helps there. The branch below then leaves
        // early, since the mass must be empty too and reading it would be invalid.
        EXPECT_EQ(r.BallastAt, c.expectedAt) << *r.CgPosition << " " << c.at.value_or(-1);
        if (!c.expectedAt) {
            EXPECT_FALSE(r.BallastMass);
            continue;
        }
        const double m = *r.Mass, b = *r.BallastMass;
        EXPECT_GT(b, 0);
        // Recalculates the CG with the ballast on board. For the first case 2309 · 54.17 / 290 =
        // 431.3 g at 400 mm brings it to 110 mm.
        EXPECT_NEAR((m * *r.CgPosition + b * *r.BallastAt) / (m + b), c.ref->TargetCg, 1e-9) << *c.expectedAt;
    }
}

TEST(Balance, BatteryShiftMovesTheCgOntoTheTarget)
{
    TBalanceInput in = TwoSupports(-50, 1475, 243, 834);
    in.BatteryMass = 180;
    const TBalanceResult r = ComputeBalance(in, kReference);
    // 2309 · (110 − 55.830229) / 180 mm backwards.
    EXPECT_NEAR(*r.BatteryShift, 2309 * (110 - 55.8302295) / 180, 1e-4);
    // Moving the battery leaves the total mass unchanged, so the CG moves by the battery's share,
    // 180 / 2309 of its 694.9 mm.
    EXPECT_NEAR(*r.CgPosition + 180 * *r.BatteryShift / *r.Mass, kReference.TargetCg, 1e-9);
}

TEST(Balance, HeldAtTargetGivesTheNoseBallast)
{
    // The model rests on a support at the target while a scale carries the tail at 600 mm. The
    // reading alone fixes the moment to cancel, so the total mass is not needed for the ballast.
    TBalanceInput in;
    in.Method = TBalanceMethod::HeldAtTarget;
    in.Tail = {600, 138};
    in.BallastAt = -200;
    const TBalanceResult r = ComputeBalance(in, kReference);
    // 138 g · (600 − 110) mm = b · (110 + 200) mm
    EXPECT_NEAR(*r.BallastMass, 138.0 * 490 / 310, 1e-12);
    EXPECT_EQ(*r.BallastAt, -200);
    // One reading gives a moment but no mass, and so neither a CG nor a margin or verdict.
    EXPECT_FALSE(r.CgPosition || r.Margin || r.Verdict || r.Mass);
    // With the ballast on, the moments about the target cancel.
    EXPECT_NEAR(138 * (600 - 110) + *r.BallastMass * (-200 - 110), 0, 1e-9);
}

TEST(Balance, HeldAtTargetWithTheMassGivesTheCgToo)
{
    TBalanceInput in;
    in.Method = TBalanceMethod::HeldAtTarget;
    in.Tail = {600, 138};
    in.BallastAt = -200;
    in.Mass = 2000;
    in.BatteryMass = 200;
    const TBalanceResult r = ComputeBalance(in, kReference);
    // 110 + 138 · 490 / 2000 = 143.81 mm, margin (150 − 143.81) / 2 = 3.095 %
    EXPECT_NEAR(*r.CgPosition, 143.81, 1e-12);
    EXPECT_NEAR(*r.Margin, 3.095, 1e-12);
    // 3.095 % is below the band's 5 % but above zero, so the CG is behind the band without being
    // unstable.
    EXPECT_EQ(*r.Verdict, TVerdict::Behind);
    EXPECT_NEAR(*r.BallastMass, 138.0 * 490 / 310, 1e-12);
    // The same ballast from the mass and the CG.
    EXPECT_NEAR(2000 * (143.81 - 110) / (110 + 200), *r.BallastMass, 1e-9);
    // The battery forward by 2000 · 33.81 / 200.
    EXPECT_NEAR(*r.BatteryShift, -338.1, 1e-9);
    // With a total mass equal to the tail's reading, the support at the target would carry
    // nothing, so the input is refused.
    in.Mass = 138;
    EXPECT_THROW(ComputeBalance(in, kReference), EBalanceInput);
}

// The linear uncertainty against a finite-difference estimate of the same
// worst case: each reading moved by half its step.
TEST(Balance, UncertaintyAgreesWithFiniteDifferences)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(-200, 400), mass(50, 3000), step(0.1, 10);
    for (int i = 0; i < 100; ++i) {
        double xf = pos(rng), xr = pos(rng);
        // The swap has to come first: only with the front support ahead does the next line measure
        // a true distance. The minimum of 20 mm keeps the supports from coinciding, which would be
        // refused.
        if (xf > xr) std::swap(xf, xr);
        if (xr - xf < 20) xr = xf + 20;
        const double mf = mass(rng), mr = mass(rng), sm = step(rng), sp = step(rng);
        TBalanceInput in = TwoSupports(xf, mf, xr, mr);
        in.ScaleStep = sm;
        in.PositionStep = sp;
        const TBalanceResult r = ComputeBalance(in, kReference);
        auto cg = [&](double a, double b, double c, double d) { return (a * b + c * d) / (b + d); };
        const double h = 1e-4, x = cg(xf, mf, xr, mr);
        // Each term is the slope for one reading times half its step. The absolute values are
        // added, so errors do not cancel, as in the worst case.
        const double fd = std::fabs(cg(xf + h, mf, xr, mr) - x) / h * sp / 2 +
                          std::fabs(cg(xf, mf + h, xr, mr) - x) / h * sm / 2 +
                          std::fabs(cg(xf, mf, xr + h, mr) - x) / h * sp / 2 +
                          std::fabs(cg(xf, mf, xr, mr + h) - x) / h * sm / 2;
        EXPECT_NEAR(*r.CgUncertainty, fd, 1e-5 * (1 + fd)) << i;
        // The margin is the CG's distance over 200 mm in percent, so its uncertainty is half the
        // CG's.
        EXPECT_NEAR(*r.MarginUncertainty, *r.CgUncertainty / 2, 1e-12);
    }
    // Held at the target with the mass: the readings are the target's and the
    // tail support's positions, the tail's reading and the mass.
    for (int i = 0; i < 100; ++i) {
        // The tail support runs from 151 to 601 mm, always behind the target at 110, and the total
        // mass exceeds the reading by at least 500 g, so no case is refused.
        const double xs = 150 + 500 * (i % 10) / 10.0 + 1, ms = 20 + 7 * i, mass = ms + 500 + 13 * i;
        const double sm = 0.5 + 0.1 * (i % 7), sp = 0.5 + 0.2 * (i % 5);
        TBalanceInput in;
        in.Method = TBalanceMethod::HeldAtTarget;
        in.Tail = {xs, ms};
        in.BallastAt = -100;
        in.Mass = mass;
        in.ScaleStep = sm;
        in.PositionStep = sp;
        const TBalanceResult r = ComputeBalance(in, kReference);
        auto cg = [](double xt, double s, double m, double total) { return xt + m * (s - xt) / total; };
        const double h = 1e-4, xt = kReference.TargetCg, x = cg(xt, xs, ms, mass);
        // Confirms first that the formula above matches the calculation. Stopping here avoids a
        // hundred misleading differences if it does not.
        ASSERT_NEAR(*r.CgPosition, x, 1e-9);
        const double fd = std::fabs(cg(xt + h, xs, ms, mass) - x) / h * sp / 2 +
                          std::fabs(cg(xt, xs + h, ms, mass) - x) / h * sp / 2 +
                          std::fabs(cg(xt, xs, ms + h, mass) - x) / h * sm / 2 +
                          std::fabs(cg(xt, xs, ms, mass + h) - x) / h * sm / 2;
        EXPECT_NEAR(*r.CgUncertainty, fd, 1e-5 * (1 + fd)) << i;
    }
    TBalanceInput measured;
    measured.Cg = 120;
    measured.PositionStep = 2;
    // A directly measured CG depends on one position only, so half its step of 2 mm is the whole
    // uncertainty.
    EXPECT_EQ(*ComputeBalance(measured, kReference).CgUncertainty, 1);
}

TEST(Balance, BadInputsSayWhatIsWrong)
{
    struct Case {
        // The label identifies the case in a failure. The input is a function, so each case is
        // built only when its turn comes.
        const char* what;
        std::function<TBalanceInput()> input;
        const char* message;
    };
    // Builds the held-at-target cases; an empty place stands for ballast whose position was not
    // entered.
    auto held = [](double tailX, double tailMass, std::optional<double> at) {
        TBalanceInput in;
        in.Method = TBalanceMethod::HeldAtTarget;
        in.Tail = {tailX, tailMass};
        in.BallastAt = at;
        return in;
    };
    const Case cases[] = {
        {"front zero", [] { return TwoSupports(-50, 0, 243, 834); },
         "Údaj váhy pod přední podpěrou musí být větší než nula."},
        {"rear negative", [] { return TwoSupports(-50, 1475, 243, -1); },
         "Údaj váhy pod zadní podpěrou musí být větší než nula."},
        {"same place", [] { return TwoSupports(100, 1475, 100, 834); }, "Podpěry nesmějí stát na stejném místě."},
        {"ballast at target",
         [] {
             // Ballast at 110 mm, the target itself, has no lever arm and would need a division by
             // zero.
             TBalanceInput in = TwoSupports(-50, 1475, 243, 834);
             in.BallastAt = 110;
             return in;
         },
         "Zátěž v cílovém těžišti polohu těžiště nezmění; zadejte jiné místo zátěže."},
        {"held, ballast at target", [&] { return held(600, 138, 110); },
         "Zátěž v cílovém těžišti polohu těžiště nezmění; zadejte jiné místo zátěže."},
        {"held, no ballast place", [&] { return held(600, 138, std::nullopt); }, "Zadejte, kam zátěž umístíte."},
        {"held, tail zero", [&] { return held(600, 0, -200); },
         "Údaj váhy pod zadní podpěrou musí být větší než nula; ukazuje-li nulu, těžiště leží v cíli nebo před "
         "ním: použijte změřenou polohu těžiště."},
        {"held, tail at target", [&] { return held(110, 138, -200); }, "Zadní podpěra nesmí stát v cílovém těžišti."},
        {"held, ballast behind", [&] { return held(600, 138, 300); },
         "Zátěž musí ležet před cílovým těžištěm (na čumáku)."},
        {"battery zero",
         [] {
             TBalanceInput in = TwoSupports(-50, 1475, 243, 834);
             in.BatteryMass = 0;
             return in;
         },
         "Hmotnost akumulátoru musí být větší než nula."},
        {"negative scale step",
         [] {
             TBalanceInput in = TwoSupports(-50, 1475, 243, 834);
             in.ScaleStep = -1;
             return in;
         },
         "Krok váhy nesmí být záporný."},
        {"measured mass zero",
         [] {
             TBalanceInput in;
             in.Cg = 100;
             in.Mass = 0;
             return in;
         },
         "Hmotnost modelu musí být větší než nula."},
        {"measured NaN",
         [] {
             // NaN is treated like a position that was not entered, not carried into the result.
             TBalanceInput in;
             in.Cg = std::nan("");
             return in;
         },
         "Zadejte polohu, ve které se model vyvažuje."},
    };
    for (const Case& c : cases) {
        try {
            // Reaching the next line means that the bad input was accepted, which has to count as
            // a failure of its own.
            ComputeBalance(c.input(), kReference);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const EBalanceInput& e) {
            // Compares the whole message, because cases such as the two supports differ only in a
            // word.
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

TEST(Balance, TextSaysWhatToDo)
{
    // The ± 0,56 mm is 0.5 from the positions and 0.5 · 293 / 2309 = 0.063 from the scale; the
    // margin's ± 0,3 % is half of that.
    TBalanceInput in = TwoSupports(-50, 1475, 243, 834);
    in.ScaleStep = 1;
    in.PositionStep = 1;
    in.BatteryMass = 180;
    const std::string t = BalanceText(ComputeBalance(in, kReference), kReference, CzechFormat());
    for (const char* part : {"Hmotnost modelu 2309 g", "Těžiště 55,83 mm ± 0,56 mm (cíl 110 mm)", "47,1 % ± 0,3 %", "těžký na čumák",
                             "\nPosuňte akumulátor o 694,9 mm dozadu.\n"})
        EXPECT_NE(t.find(part), std::string::npos) << part << "\n" << t;
}

// The advice for each verdict, as the modeller reads it: nothing to change
// within the band, the ways onto the target as alternatives outside it.
// NP 150, mean chord 200: the target 130 is the margin 10 %, the band's
// ends 140 and 120 mm.
TEST(Balance, AdviceForEachVerdict)
{
    const TBalanceReference ref{150, 200, 130, {5, 15}, 250, 600};
    // The canard's reference is the same but without a tail place, which leaves nose-heavy models
    // with no default spot for ballast.
    TBalanceReference canard = ref;
    canard.TailBallastAt.reset();
    struct Case {
        const char* what;
        double cg;
        std::optional<double> mass, at, battery;
        const TBalanceReference* reference;
        const char* advice;
    };
    // After the label come the measured CG, the model's mass, the ballast place and the battery's
    // mass. An empty value leaves that remedy out of the advice or turns it into a request for
    // input.
    const Case cases[] = {
        // 2000 · 30 / 470 = 127.66 g; 2000 · 30 / 400 = 150 mm.
        {"nose-heavy", 100, 2000, std::nullopt, 400, &ref,
         "Buď přidejte 128 g zátěže na ocas v místě 600 mm, nebo posuňte akumulátor o 150 mm dozadu."},
        {"nose-heavy, a nose place", 100, 2000, -150, std::nullopt, &ref, "Přidejte 128 g zátěže na ocas v místě 600 mm."},
        {"nose-heavy, no tail place", 100, 2000, std::nullopt, std::nullopt, &canard,
         "Těžiště je třeba posunout o 30 mm dozadu; zadejte místo zátěže za cílovým těžištěm nebo hmotnost "
         "akumulátoru."},
        {"nose-heavy, not weighed", 100, std::nullopt, 700, 400, &ref,
         "Těžiště je třeba posunout o 30 mm dozadu; pro zátěž a posun akumulátoru zadejte i hmotnost modelu."},
        {"within, ahead of the target", 127.5, 2000, -150, 400, &ref,
         "Vyváženo v pásmu, není třeba nic měnit. Těžiště leží 2,5 mm před cílovým těžištěm."},
        {"within, behind the target", 139.99, 2000, -150, 400, &ref,
         "Vyváženo v pásmu, není třeba nic měnit. Těžiště leží 9,99 mm za cílovým těžištěm."},
        {"within, on the target", 130, 2000, std::nullopt, std::nullopt, &ref, "Vyváženo v pásmu, není třeba nic měnit."},
        // 2000 · 15 / 280 = 107.14 g; 2000 · 15 / 400 = 75 mm.
        {"tail-heavy", 145, 2000, -150, 400, &ref,
         "Buď přidejte 107 g zátěže na čumák v místě -150 mm, nebo posuňte akumulátor o 75 mm dopředu."},
        {"tail-heavy, a tail place", 145, 2000, 700, std::nullopt, &ref,
         "Těžiště je třeba posunout o 15 mm dopředu; zadejte místo zátěže před cílovým těžištěm nebo hmotnost "
         "akumulátoru."},
        // 2000 · 30 / 100 = 600 mm, more than the root chord 250 mm.
        {"unstable, a long battery move", 160, 2000, std::nullopt, 100, &ref,
         "Posuňte akumulátor o 600 mm dopředu (pravděpodobně neproveditelné)."},
        {"unstable, both ways", 160, 2000, -70, 100, &ref,
         "Buď přidejte 300 g zátěže na čumák v místě -70 mm, nebo posuňte akumulátor o 600 mm dopředu "
         "(pravděpodobně neproveditelné)."},
        {"a target outside the band", 110, 2000, -150, 400, &kReference,
         "Těžiště leží v cílovém těžišti, to však leží mimo pásmo: upravte těžištní rezervu nebo pásmo."},
    };
    for (const Case& c : cases) {
        TBalanceInput in;
        in.Cg = c.cg;
        in.Mass = c.mass;
        in.BallastAt = c.at;
        in.BatteryMass = c.battery;
        const TBalanceResult r = ComputeBalance(in, *c.reference);
        EXPECT_EQ(BalanceAdviceText(r, CzechFormat()), c.advice) << c.what;
        const std::string text = BalanceText(r, *c.reference, CzechFormat());
        // The search starts before the final line break, so it finds the start of the last line,
        // and the advice must be exactly that line.
        EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), std::string(c.advice) + "\n") << c.what;
        // The advice may add or move mass but must not tell the modeller to remove any.
        EXPECT_EQ(text.find("Odeberte"), std::string::npos) << c.what;
    }
    // Held at the target without the mass, the tail's reading gives the nose
    // ballast only: 138 · 470 / 330 = 196.5 g.
    TBalanceInput held;
    held.Method = TBalanceMethod::HeldAtTarget;
    held.Tail = {600, 138};
    held.BallastAt = -200;
    // Without the model's mass there is no verdict, and the sentence gives the place without
    // naming nose or tail.
    EXPECT_EQ(BalanceAdviceText(ComputeBalance(held, ref), CzechFormat()), "Přidejte 197 g zátěže v místě -200 mm.");
}

// A check held at the target is worked out about the place it was held at,
// whatever the target of its reference.
TEST(Balance, HeldAtTargetUsesThePlaceItWasHeldAt)
{
    TBalanceInput in;
    in.Method = TBalanceMethod::HeldAtTarget;
    in.Tail = {600, 10};
    in.BallastAt = -200;
    in.Mass = 2000;
    // The place the model was held at differs from the later target of 124.1, as when the margin
    // is changed after weighing. The old reading is valid only about the old place.
    in.HeldAt = 109.81;
    TBalanceReference later = kReference;
    later.TargetCg = 124.1;
    const TBalanceResult r = ComputeBalance(in, later);
    EXPECT_EQ(*r.HeldAt, 109.81);
    // 109.81 + 10 · 490.19 / 2000
    EXPECT_NEAR(*r.CgPosition, 112.26095, 1e-12);
    // The lever arms are 600 − 109.81 = 490.19 mm and 109.81 + 200 = 309.81 mm, giving about 15.8
    // g.
    EXPECT_NEAR(*r.BallastMass, 10 * 490.19 / 309.81, 1e-12);
    // With no place recorded, the reference's target is taken as the support, and the result
    // reports it as HeldAt.
    in.HeldAt.reset();
    EXPECT_NEAR(*ComputeBalance(in, later).CgPosition, 124.1 + 10 * 475.9 / 2000, 1e-12);
    EXPECT_EQ(*ComputeBalance(in, later).HeldAt, 124.1);
}

}  // namespace details_test
