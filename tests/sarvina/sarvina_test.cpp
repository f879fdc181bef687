#include <gtest/gtest.h>

#include <cfenv>

#include "tests/calc/failure_rows.h"
#include "calc/panel.h"
#include "sarvina/wing_area.h"

using namespace sarvina;
using lumavek::test::ExpectFailure;

namespace {

TWingInput AreaOnly(double areaDm2, double span, double mass)
{
    TWingInput in;
    in.Planform = TPlanform::Area;
    in.Area = areaDm2;
    in.AreaSpan = span;
    in.Mass = mass;
    return in;
}

// A tapered wing of two panels: root 300 mm, 1 000 mm of span to a 250 mm
// chord, then 600 mm to a 150 mm tip, the leading edge 20 and 60 mm back.
TWingInput TwoPanels()
{
    TWingInput in;
    in.Planform = TPlanform::Panels;
    in.RootChord = 300;
    in.Panels = {{1000, 250, 20}, {600, 150, 60}};
    return in;
}

TEST(WorkedExamples, AGliderOf45SquareDecimetres)
{
    const TWingResult r = ComputeWing(AreaOnly(45, 2000, 1200));
    const TWingTexts t = ShowWing(r, ",");
    EXPECT_EQ(t.Area, "45,0");
    EXPECT_EQ(t.Wing, (TLoadingTexts{"26,7", "8,74", "3,98", "větroň"}));
    EXPECT_EQ(t.AspectRatio, "8,89");
    EXPECT_EQ(t.MeanChord, "225,0");
    EXPECT_EQ(t.Mac, "");
    EXPECT_TRUE(utility::HasNote(r.Notes, TWingNote::CubeBandsGuidance));
}

TEST(WorkedExamples, SquareInchesAndPounds)
{
    const double area = AreaInDm2(744, TAreaUnit::SquareInch);
    const double mass = MassInGrams(7.5, TMassUnit::Pound);
    EXPECT_EQ(mass, 3401.942775);
    const TWingTexts t = ShowWing(ComputeWing(AreaOnly(area, 0, mass)), ",");
    EXPECT_EQ(t.Area, "48,0");
    // 120 oz on 5 1/6 ft².
    EXPECT_EQ(t.Wing, (TLoadingTexts{"70,9", "23,23", "10,2", "sportovní maketa"}));
    EXPECT_EQ(t.Span, "");
    EXPECT_EQ(t.AspectRatio, "");
}

TEST(WorkedExamples, AnEllipseOf11Point2Metres)
{
    TWingInput in;
    in.Planform = TPlanform::Ellipse;
    in.EllipseSpan = 11200;
    in.EllipseRootChord = 2560;
    const TWingResult r = ComputeWing(in);
    const TWingTexts t = ShowWing(r, ",");
    EXPECT_EQ(t.AreaM2, "22,52");
    EXPECT_EQ(t.Area, "2 251,9");
    // SAT 8/(3π) · c₀ at 4/(3π) of the half span, about a straight
    // quarter-chord line.
    EXPECT_EQ(t.Mac, "2 173,0");
    EXPECT_EQ(t.MacStation, "2 376,7");
    EXPECT_EQ(t.MacLe, "96,8");
    EXPECT_EQ(t.Taper, "");
    EXPECT_EQ(t.MeanChord, "2 010,6");
    EXPECT_TRUE(utility::HasNote(r.Notes, TWingNote::EllipseQuarterChord));
}

TEST(Panels, OnePanelIsTheCgCalculationsTrapezoidToTheBit)
{
    TWingInput in;
    in.RootChord = 260;
    in.Panels = {{1500, 180, 45}};
    const TWingResult r = ComputeWing(in);
    const lumavek::TPanelGeometry g = lumavek::ComputePanelGeometry({1500, 260, 180, 45});
    EXPECT_EQ(r.Area, g.AreaDm2);
    EXPECT_EQ(r.Mac, g.Mac);
    EXPECT_EQ(r.MacStation, g.MacStation);
    EXPECT_EQ(r.MacLe, g.MacLe);
    EXPECT_EQ(r.Span, 1500);
}

TEST(Panels, TwoPanelsAreTheIntegralsOverTheWholeHalf)
{
    const TWingResult r = ComputeWing(TwoPanels());
    const TWingTexts t = ShowWing(r, ",");
    // (2/S)∫c²dy, the area-weighted station and leading edge, worked out
    // by the integrals of the two linear chords.
    EXPECT_EQ(t.Area, "39,5");
    EXPECT_NEAR(r.Mac, 254.0084388185654, 1e-9);
    EXPECT_NEAR(r.MacStation, 362.44725738396625, 1e-9);
    EXPECT_NEAR(r.MacLe, 21.181434599156116, 1e-9);
    EXPECT_EQ(t.Span, "1 600");
    EXPECT_EQ(t.AspectRatio, "6,48");
    EXPECT_EQ(t.MeanChord, "246,9");
    EXPECT_EQ(t.Taper, "0,50");
}

TEST(Panels, ARectangleSplitInTwoIsTheRectangle)
{
    TWingInput in;
    in.RootChord = 200;
    in.Panels = {{600, 200, 0}, {400, 200, 0}};
    const TWingResult r = ComputeWing(in);
    EXPECT_NEAR(r.Area, 20, 1e-12);
    EXPECT_NEAR(r.Mac, 200, 1e-12);
    EXPECT_NEAR(r.MacStation, 250, 1e-12);
    EXPECT_NEAR(r.MacLe, 0, 1e-12);
}

TEST(Fuselage, TheCoveredPartCountsUnlessTheUserSaysNot)
{
    TWingInput in = TwoPanels();
    in.FuselageWidth = 100;
    in.Mass = 1000;
    const TWingResult counted = ComputeWing(in);
    // 2 · (300 + 295) / 2 · 50 mm² inside the fuselage.
    EXPECT_EQ(ShowWing(counted, ",").CoveredArea, "3,0");
    EXPECT_NEAR(counted.CoveredArea, 2.975, 1e-12);
    EXPECT_EQ(counted.CountedArea, counted.Area);
    in.CountCovered = false;
    const TWingResult exposed = ComputeWing(in);
    EXPECT_NEAR(exposed.CountedArea, 39.5 - 2.975, 1e-12);
    EXPECT_NEAR(exposed.Wing.GramsPerDm2, 1000 / (39.5 - 2.975), 1e-9);
    // The planform's own figures stay those of the whole wing.
    EXPECT_EQ(exposed.AspectRatio, counted.AspectRatio);
    EXPECT_EQ(exposed.Mac, counted.Mac);
    EXPECT_TRUE(utility::HasNote(exposed.Notes, TWingNote::CoveredNotCounted));
    EXPECT_FALSE(utility::HasNote(counted.Notes, TWingNote::CoveredNotCounted));
}

TEST(Fuselage, WiderThanTheFirstPanel)
{
    TWingInput in = TwoPanels();
    in.FuselageWidth = 1200;
    // The whole first panel and 100 mm of the second, to a 216,67 mm chord.
    EXPECT_NEAR(ComputeWing(in).CoveredArea, (275000 + (250 + 650.0 / 3) * 100) / 10000, 1e-12);
}

TEST(Fuselage, AcrossAnEllipse)
{
    TWingInput in;
    in.Planform = TPlanform::Ellipse;
    in.EllipseSpan = 11200;
    in.EllipseRootChord = 2560;
    in.FuselageWidth = 1000;
    EXPECT_EQ(ShowWing(ComputeWing(in), ",").CoveredArea, "255,7");
}

TEST(Tailplane, TheTotalLiftingAreaCarriesItsOwnLoading)
{
    TWingInput in = AreaOnly(45, 2000, 1200);
    in.TailplaneArea = 7;
    const TWingResult r = ComputeWing(in);
    const TWingTexts t = ShowWing(r, ",");
    EXPECT_EQ(t.LiftingArea, "52,0");
    EXPECT_EQ(t.Wing.GramsPerDm2, "26,7");
    EXPECT_EQ(t.Total.GramsPerDm2, "23,1");
    EXPECT_EQ(r.Total.AreaDm2, 52);
    // Without a tailplane no total is shown.
    EXPECT_EQ(ShowWing(ComputeWing(AreaOnly(45, 2000, 1200)), ",").Total.GramsPerDm2, "");
}

TEST(Units, ConvertExactly)
{
    EXPECT_EQ(AreaInDm2(1, TAreaUnit::SquareFoot), 9.290304);
    EXPECT_EQ(AreaInDm2(12.5, TAreaUnit::SquareDecimetre), 12.5);
    EXPECT_EQ(MassInGrams(16, TMassUnit::Ounce), 453.59237);
    EXPECT_EQ(MassInGrams(1.25, TMassUnit::Kilogram), 1250);
    // 1 oz/ft² is 3,0515 g/dm².
    EXPECT_NEAR(ComputeLoading(3.0515, 1).OuncesPerFt2, 1, 1e-5);
}

struct BandCase {
    double Cube;
    TCubeBand Band;
};

class CubeBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(CubeBands, AreThoseOfTheShownValue)
{
    // On 1 dm² the cube loading is the mass.
    EXPECT_EQ(ComputeLoading(GetParam().Cube, 1).Band, GetParam().Band) << GetParam().Cube;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CubeBands,
    ::testing::Values(BandCase{3.99, TCubeBand::Glider}, BandCase{3.996, TCubeBand::Trainer},
                      BandCase{4, TCubeBand::Trainer}, BandCase{6.99, TCubeBand::Trainer},
                      BandCase{7, TCubeBand::SportAerobatic}, BandCase{9.99, TCubeBand::SportAerobatic},
                      BandCase{10, TCubeBand::SportScale}, BandCase{13, TCubeBand::Warbird},
                      BandCase{15.9, TCubeBand::Warbird}, BandCase{15.99, TCubeBand::Racer},
                      BandCase{16, TCubeBand::Racer}, BandCase{40, TCubeBand::Racer}));

struct RefusalCase {
    const char* Name;
    void (*Vary)(TWingInput&);
    TInput Input;
    int Panel;
    const char* Message;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheInputAndSayWhatIsWrong)
{
    const RefusalCase& c = GetParam();
    TWingInput in = TwoPanels();
    c.Vary(in);
    try {
        ComputeWing(in);
        ADD_FAILURE() << "accepted";
    } catch (const EInputError& e) {
        EXPECT_EQ(e.Input(), c.Input);
        EXPECT_EQ(e.Panel(), c.Panel);
        EXPECT_EQ(std::string(e.what()), c.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        RefusalCase{"RootChord", [](TWingInput& i) { i.RootChord = 0; }, TInput::RootChord, -1,
                    "Hloubka u kořene musí být větší než nula."},
        RefusalCase{"NoPanels", [](TWingInput& i) { i.Panels.clear(); }, TInput::PanelSpan, 0,
                    "Křídlo musí mít alespoň jeden úsek."},
        RefusalCase{"PanelSpan", [](TWingInput& i) { i.Panels[1].Span = 0; }, TInput::PanelSpan, 1,
                    "Rozpětí úseku č. 2 musí být větší než nula."},
        RefusalCase{"InnerTipChord", [](TWingInput& i) { i.Panels[0].TipChord = 0; }, TInput::PanelTipChord, 0,
                    "Hloubka na konci úseku č. 1 musí být větší než nula."},
        RefusalCase{"OuterTipChord", [](TWingInput& i) { i.Panels[1].TipChord = -1; }, TInput::PanelTipChord, 1,
                    "Hloubka na konci úseku č. 2 nesmí být záporná."},
        RefusalCase{"EllipseSpan", [](TWingInput& i) { i.Planform = TPlanform::Ellipse; i.EllipseRootChord = 100; },
                    TInput::Span, -1, "Rozpětí musí být větší než nula."},
        RefusalCase{"EllipseChord", [](TWingInput& i) { i.Planform = TPlanform::Ellipse; i.EllipseSpan = 100; },
                    TInput::RootChord, -1, "Hloubka u kořene musí být větší než nula."},
        RefusalCase{"Area", [](TWingInput& i) { i.Planform = TPlanform::Area; }, TInput::Area, -1,
                    "Plocha křídla musí být větší než nula."},
        RefusalCase{"AreaSpan", [](TWingInput& i) { i.Planform = TPlanform::Area; i.Area = 1; i.AreaSpan = -1; },
                    TInput::Span, -1, "Rozpětí nesmí být záporné."},
        RefusalCase{"FuselageNegative", [](TWingInput& i) { i.FuselageWidth = -1; }, TInput::FuselageWidth, -1,
                    "Šířka trupu nesmí být záporná."},
        RefusalCase{"FuselageAsWideAsTheWing", [](TWingInput& i) { i.FuselageWidth = 1600; }, TInput::FuselageWidth,
                    -1, "Trup musí být užší než rozpětí křídla."},
        RefusalCase{"Tailplane", [](TWingInput& i) { i.TailplaneArea = -0.5; }, TInput::TailplaneArea, -1,
                    "Plocha VOP nesmí být záporná."},
        RefusalCase{"Mass", [](TWingInput& i) { i.Mass = -1; }, TInput::Mass, -1, "Hmotnost nesmí být záporná."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EvaluationRule, LeavesTheCallersFloatingPointFlagsAlone)
{
    // Spans whose sum is inexact: no step may be done outside the
    // calculation's own scope.
    TWingInput in = TwoPanels();
    in.Panels = {{100.1, 250, 20}, {600.2, 150, 60}};
    in.FuselageWidth = 100.3;
    in.Mass = 1234.5;
    std::feclearexcept(FE_ALL_EXCEPT);
    ShowWing(ComputeWing(in), ",");
    ShowWing(ComputeWing(AreaOnly(AreaInDm2(744, TAreaUnit::SquareInch), 0, MassInGrams(7.5, TMassUnit::Pound))), ",");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(Overflow, FailsThroughTheCheckedArithmetic)
{
    TWingInput in = TwoPanels();
    // 1e300 mm of chord over 1e308 mm of span: an area past the double range.
    in.Panels[1] = {1e308, 1e300, 0};
    ExpectFailure<lumavek::EMathError>([&] { ComputeWing(in); }, lumavek::test::kOverflow);
    ExpectFailure<lumavek::EMathError>([] { ComputeWing(AreaOnly(1e-300, 0, 1e300)); }, lumavek::test::kOverflow);
}

}  // namespace
