// Surfaces of several panels: the area-weighted geometry against the worked
// wings, against one trapezoid cut in two, and against an integration of
// the chord over the span, which takes another route to the same numbers;
// and the layouts that take it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <optional>
#include <string>

#include "calc/details.h"
#include "calc/layout_table.h"
#include "calc/layouts.h"
#include "calc/surface.h"
#include "numbers/numbers.h"

using namespace lumavek;

namespace surface_test {

// A half wing given as its chords from the centre line outwards: station,
// leading edge, chord (mm), as a drawing gives it.
struct Chord {
    double y, le, c;
};
TSurface SurfaceOfChords(const std::vector<Chord>& chords)
{
    TSurface s;
    for (std::size_t i = 1; i < chords.size(); ++i)
        s.Sections.push_back({2 * (chords[i].y - chords[i - 1].y), chords[i - 1].c, chords[i].c,
                              chords[i].le - chords[i - 1].le});
    return s;
}

const std::vector<Chord> kCrankedWing = {{0, 0, 300}, {250, 80, 270}, {750, 330, 130}};
const std::vector<Chord> kGliderWing = {{0, 0, 250}, {400, 0, 250}, {900, 25, 150}};
const TPanelDims kGliderTail{520, 140, 100, 20};

TEST(SeveralPanels, CrankedFlyingWing)
{
    const TSurface wing = SurfaceOfChords(kCrankedWing);
    const TSurfaceGeometry g = ComputeSurfaceGeometry(wing);
    EXPECT_NEAR(g.AreaDm2, 34.25, 1e-12);
    const double span = 2 * 750;
    EXPECT_NEAR(span / 100 * span / 100 / g.AreaDm2, 6.57, 0.005);
    EXPECT_NEAR(g.Mac, 240.24, 0.005);
    EXPECT_NEAR(g.MacStation, 326.03, 0.005);
    EXPECT_NEAR(g.MacLe, 127.54, 0.005);
    EXPECT_NEAR(g.QuarterPoint, 187.60, 0.005);
    // The one trapezoid of the outline: less area, its quarter-chord point
    // 12.2 mm behind.
    const TSurfaceGeometry outline = ComputeSurfaceGeometry(TSurface::OneSection(wing.Outline()));
    EXPECT_NEAR((g.AreaDm2 - outline.AreaDm2) / g.AreaDm2, 0.058, 0.0005);
    EXPECT_NEAR(outline.QuarterPoint - g.QuarterPoint, 12.2, 0.05);
}

TEST(SeveralPanels, GliderWingAndItsTailplane)
{
    const TSurfaceGeometry w = ComputeSurfaceGeometry(SurfaceOfChords(kGliderWing));
    EXPECT_NEAR(w.AreaDm2, 40.0, 1e-12);
    EXPECT_NEAR(w.Mac, 227.08, 0.005);
    EXPECT_NEAR(w.MacStation, 414.58, 0.005);
    EXPECT_NEAR(w.MacLe, 5.73, 0.005);
    EXPECT_NEAR(w.QuarterPoint, 62.50, 0.005);
    const TSurfaceGeometry t = ComputeSurfaceGeometry(TSurface::OneSection(kGliderTail));
    EXPECT_NEAR(t.AreaDm2, 6.24, 1e-12);
    EXPECT_NEAR(t.Mac, 121.11, 0.005);
    EXPECT_NEAR(800 + t.QuarterPoint, 839.72, 0.005);
}

// The classic calculation with the glider's wing of two panels: the
// neutral point is the CG at a margin of 0.
TEST(SeveralPanels, ClassicLayoutTakesTheSurfacesGeometry)
{
    const TSurface wing = SurfaceOfChords(kGliderWing);
    TClassicInput in{wing.Outline(), kGliderTail, 800, 0};
    in.WingPanels = wing;
    const TClassicSteps s = ComputeClassicSteps(in);
    EXPECT_NEAR(s.WingArea, 40.0, 1e-12);
    EXPECT_NEAR(s.WingMac, 227.08, 0.005);
    EXPECT_NEAR(s.TailArm * 100, 777.22, 0.005);
    EXPECT_NEAR(s.TailVolume, 0.534, 0.0005);
    EXPECT_NEAR(s.CgRaw, 104.94, 0.005);
    EXPECT_EQ(s.Result.CgPosition, 104.94);
    // Without its panels the same fields are the one trapezoid, and another
    // neutral point.
    in.WingPanels.reset();
    EXPECT_GT(std::fabs(ComputeClassicSteps(in).CgRaw - 104.94), 1);
}

// One panel entered as panels is the described trapezoid to the last bit,
// in every layout.
TEST(SeveralPanels, OnePanelKeepsTheLayoutsBits)
{
    const TPanelDims dims{1500, 250, 150, 50};
    const TSurface one = TSurface::OneSection(dims);
    TClassicInput c{dims, {500, 150, 100, 30}, 800, 10};
    const TClassicSteps plain = ComputeClassicSteps(c);
    c.WingPanels = one;
    c.TailplanePanels = TSurface::OneSection(c.Tailplane);
    const TClassicSteps panelled = ComputeClassicSteps(c);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(plain.CgRaw), std::bit_cast<std::uint64_t>(panelled.CgRaw));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(plain.TailVolume), std::bit_cast<std::uint64_t>(panelled.TailVolume));
    TFlyingWingInput f{{1000, 300, 90, 210}, 5};
    const TFlyingWingStage1 a = ComputeFlyingWingStage1(f);
    f.WingPanels = TSurface::OneSection(f.Wing);
    const TFlyingWingStage1 b = ComputeFlyingWingStage1(f);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.MacLe), std::bit_cast<std::uint64_t>(b.MacLe));
    EXPECT_EQ(a.Chart, b.Chart);
    EXPECT_FALSE(b.LatticeAcFraction);
}

// A trapezoid cut in two along its span is the same trapezoid.
TEST(SeveralPanels, TrapezoidCutInTwo)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> span(100, 3000), chord(20, 400), offset(-100, 500), cut(0.05, 0.95);
    for (int i = 0; i < 300; ++i) {
        const TPanelDims d{span(rng), chord(rng), chord(rng), offset(rng)};
        const double t = cut(rng);
        const double midChord = d.RootChord + (d.TipChord - d.RootChord) * t;
        const TSurface two{{{d.Span * t, d.RootChord, midChord, d.LeOffset * t},
                            {d.Span * (1 - t), midChord, d.TipChord, d.LeOffset * (1 - t)}}};
        const TSurfaceGeometry a = ComputeSurfaceGeometry(TSurface::OneSection(d));
        const TSurfaceGeometry b = ComputeSurfaceGeometry(two);
        const double tol = 1e-11 * (d.Span + d.RootChord + d.TipChord + std::fabs(d.LeOffset));
        EXPECT_NEAR(a.AreaDm2, b.AreaDm2, 1e-12 * a.AreaDm2);
        EXPECT_NEAR(a.Mac, b.Mac, tol);
        EXPECT_NEAR(a.MacStation, b.MacStation, tol);
        EXPECT_NEAR(a.MacLe, b.MacLe, tol);
        EXPECT_NEAR(a.QuarterPoint, b.QuarterPoint, tol);
    }
}

// The mean chord as (2/S)·∫c² dy, its station as (2/S)·∫c·y dy and its
// leading edge as (2/S)·∫x·c dy over the half span, by Simpson's rule on
// each panel (exact for these quadratics), the chords and leading edges
// taken from the panels' joints.
TEST(SeveralPanels, AgainstIntegrationOverTheSpan)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> span(20, 800), chord(10, 400), offset(-150, 300);
    for (int n = 1; n <= 8; ++n)
        for (int k = 0; k < 40; ++k) {
            std::vector<Chord> chords{{0, 0, chord(rng)}};
            for (int i = 0; i < n; ++i)
                chords.push_back({chords.back().y + span(rng), chords.back().le + offset(rng), chord(rng)});
            const TSurfaceGeometry g = ComputeSurfaceGeometry(SurfaceOfChords(chords));
            long double area = 0, c2 = 0, cy = 0, xc = 0;
            for (std::size_t i = 1; i < chords.size(); ++i) {
                const Chord &a = chords[i - 1], &b = chords[i];
                const long double w = b.y - a.y;
                const auto at = [&](long double t, long double (*f)(long double, long double, long double)) {
                    return f(a.y + (b.y - a.y) * t, a.le + (b.le - a.le) * t, a.c + (b.c - a.c) * t);
                };
                const auto simpson = [&](long double (*f)(long double, long double, long double)) {
                    return w / 6 * (at(0, f) + 4 * at(0.5L, f) + at(1, f));
                };
                area += simpson([](long double, long double, long double c) { return c; });
                c2 += simpson([](long double, long double, long double c) { return c * c; });
                cy += simpson([](long double y, long double, long double c) { return c * y; });
                xc += simpson([](long double, long double x, long double c) { return c * x; });
            }
            const double scale = chords.back().y + 400;
            EXPECT_NEAR(g.AreaDm2, static_cast<double>(2 * area / 10000), 1e-12 * g.AreaDm2) << n;
            EXPECT_NEAR(g.Mac, static_cast<double>(c2 / area), 1e-12 * scale) << n;
            EXPECT_NEAR(g.MacStation, static_cast<double>(cy / area), 1e-12 * scale) << n;
            EXPECT_NEAR(g.MacLe, static_cast<double>(xc / area), 1e-12 * scale) << n;
            EXPECT_NEAR(g.QuarterPoint, static_cast<double>(xc / area + c2 / area / 4), 1e-12 * scale) << n;
        }
}

TEST(SeveralPanels, SectionsAndJointsArePlacedOnTheSurface)
{
    const TSurface wing = SurfaceOfChords(kCrankedWing);
    const std::vector<TSurfaceGeometry> sections = ComputeSectionGeometries(wing);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_NEAR(sections[0].AreaDm2, 14.25, 1e-12);
    EXPECT_NEAR(sections[1].AreaDm2, 20.0, 1e-12);
    // The outer panel: 270 to 130 over 500 mm, from 250 mm out and 80 mm back.
    EXPECT_NEAR(sections[1].Mac, 2.0 / 3 * 270 * (1 + 13.0 / 27 + 13.0 / 27 * 13.0 / 27) / (1 + 13.0 / 27), 1e-9);
    EXPECT_NEAR(sections[1].MacStation, 250 + 500.0 / 3 * (270 + 2 * 130) / 400, 1e-9);
    EXPECT_NEAR(sections[1].MacLe, 80 + 250 * (sections[1].MacStation - 250) / 500, 1e-9);
    const std::vector<TSectionJoint> joints = SurfaceJoints(wing);
    ASSERT_EQ(joints.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(joints[i].Station, kCrankedWing[i].y);
        EXPECT_EQ(joints[i].LeadingEdge, kCrankedWing[i].le);
        EXPECT_EQ(joints[i].Chord, kCrankedWing[i].c);
    }
    // One section is the surface itself.
    const TSurface one = TSurface::OneSection({1000, 300, 90, 210});
    EXPECT_EQ(ComputeSectionGeometries(one)[0].Mac, ComputeSurfaceGeometry(one).Mac);
}

TEST(SeveralPanels, FailAsTheirSections)
{
    // A panel of span 0 divides by zero in its own geometry.
    const TSurface zero{{{500, 300, 270, 80}, {0, 270, 130, 250}}};
    EXPECT_THROW(ComputeSurfaceGeometry(zero), EZeroDivide);
    // Chords that add up to no area.
    const TSurface flat{{{500, 0, 0, 80}, {500, 0, 0, 250}}};
    EXPECT_THROW(ComputeSurfaceGeometry(flat), EMathError);
}

}  // namespace surface_test

namespace surface_test {

// The details list each panel and say how the mean chord of several is
// formed; a flying wing of several panels says its neutral point is the
// lattice's.
TEST(SeveralPanels, DetailsListThePanels)
{
    const TSurface wing = SurfaceOfChords(kGliderWing);
    TClassicInput in{wing.Outline(), kGliderTail, 800, 0};
    in.WingPanels = wing;
    const TDetails d = ClassicDetails(in);
    ASSERT_EQ(d.Surfaces.size(), 2u);
    ASSERT_EQ(d.Surfaces[0].Sections.size(), 2u);
    EXPECT_EQ(d.Surfaces[0].Surface.Sections.size(), 2u);
    EXPECT_TRUE(d.Surfaces[1].Sections.empty());
    EXPECT_NEAR(d.Surfaces[0].MacStation, 414.58, 0.005);
    EXPECT_NEAR(d.Surfaces[0].Sections[1].MacStation, 400 + 500.0 / 3 * (250 + 2 * 150) / 400, 1e-9);
    EXPECT_NEAR(d.NeutralPoint, 104.94, 0.005);
    const std::string text = DetailsText(d, CzechFormat());
    EXPECT_NE(text.find("    Úsek 1 (rozpětí 400 mm, hloubka 250 až 250 mm, úkos 0 mm): plocha 20 dm², hloubka SAT "
                        "250 mm, 200 mm od osy, náběžná hrana SAT 0 mm za náběžnou hranou kořene\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    Úsek 2 (rozpětí 500 mm, hloubka 250 až 150 mm, úkos 25 mm): plocha 20 dm²"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  - Plocha z více úseků má plochu rovnou součtu ploch úseků; její hloubka SAT je průměr "
                        "hloubek SAT úseků vážený jejich plochou"),
              std::string::npos)
        << text;
    // One panel each: neither the panels nor the assumption.
    in.WingPanels.reset();
    in.Wing = {1500, 250, 150, 50};
    const std::string plain = DetailsText(ClassicDetails(in), CzechFormat());
    EXPECT_EQ(plain.find("Úsek 1"), std::string::npos);
    EXPECT_EQ(plain.find("více úseků"), std::string::npos);
}

TEST(SeveralPanels, FlyingWingDetailsNameTheLattice)
{
    const TSurface wing = SurfaceOfChords(kCrankedWing);
    TFlyingWingInput in{wing.Outline(), 5};
    in.WingPanels = wing;
    // Whatever x/bSAT the caller has, the lattice's is taken.
    const TDetails d = FlyingWingDetails(in, 0.25, std::nullopt, std::nullopt);
    ASSERT_TRUE(d.Wing);
    EXPECT_TRUE(d.Wing->Lattice);
    EXPECT_EQ(d.Wing->Chart, 0);
    EXPECT_NEAR(d.Wing->AcFraction, 0.249, 0.0006);
    EXPECT_NEAR(d.NeutralPoint, 187.3, 0.15);
    EXPECT_NEAR(d.MeanChord, 240.24, 0.005);
    EXPECT_NEAR(d.Surfaces[0].MacStation, 326.03, 0.005);
    EXPECT_NEAR(d.Surfaces[0].QuarterPoint, 187.60, 0.005);
    EXPECT_EQ(d.Surfaces[0].Sections.size(), 2u);
    const std::string text = DetailsText(d, CzechFormat());
    EXPECT_NE(text.find("graf neplatí (více úseků), x/bSAT 0,249 z vírové mříže půdorysu"), std::string::npos) << text;
    EXPECT_NE(text.find("neutrální bod samokřídla z více úseků je aerodynamický střed jeho vlastního půdorysu podle "
                        "metody vírové mříže"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("graf 1"), std::string::npos);
    // The sweep of the line joining the root's and the tip's quarter-chord
    // points: 330 + 130/4 − 300/4 behind over 750 mm, atan(287.5 / 750).
    EXPECT_NEAR(d.Wing->SweepDeg, 21.0, 1e-12);
    EXPECT_NEAR(d.Wing->AspectRatio, 6.6, 1e-12);
}

}  // namespace surface_test

namespace surface_test {

// The biplane's equivalent wing and the canard's wing are formed from the
// surfaces' geometry as from one trapezoid's.
TEST(SeveralPanels, BiplaneAndCanardTakeTheSurfacesGeometry)
{
    const TSurface upper = SurfaceOfChords(kGliderWing);
    const TSurface lower = SurfaceOfChords(kCrankedWing);
    TBiplaneInput b{upper.Outline(), lower.Outline(), kGliderTail, 700, 40, 10};
    b.UpperWingPanels = upper;
    b.LowerWingPanels = lower;
    const TBiplaneSteps s = ComputeBiplaneSteps(b);
    const TSurfaceGeometry u = ComputeSurfaceGeometry(upper), l = ComputeSurfaceGeometry(lower);
    EXPECT_EQ(s.Upper.Mac, u.Mac);
    EXPECT_EQ(s.Lower.MacLe, l.MacLe);
    EXPECT_EQ(s.Lower.AcPos, l.QuarterPoint);
    EXPECT_EQ(s.WingArea, u.AreaDm2 + l.AreaDm2);
    EXPECT_NEAR(s.EquivalentMac, (u.Mac * u.AreaDm2 + l.Mac * l.AreaDm2) / (u.AreaDm2 + l.AreaDm2), 1e-9);
    EXPECT_NEAR(s.EquivalentAc,
                s.EquivalentMac / 4 + (40 + l.MacLe - u.MacLe) * l.AreaDm2 / (u.AreaDm2 + l.AreaDm2) + u.MacLe, 1e-9);

    TCanardInput c{upper.Outline(), {500, 100, 80, 10}, 600, 10};
    c.WingPanels = upper;
    const TCanardSteps k = ComputeCanardSteps(c);
    EXPECT_EQ(k.WingPanel.AcPos, u.QuarterPoint);
    EXPECT_EQ(k.WingArea, u.AreaDm2);
    EXPECT_NEAR(k.WingAspectRatio, 18.0 * 18.0 / 40, 1e-12);
    EXPECT_NEAR(k.CgRaw, u.QuarterPoint - k.ForeplaneShift - 0.1 * u.Mac, 1e-9);
}

// Stage 1 of a cranked flying wing: the surface's mean chord, the outline's
// sweep, no chart, and the lattice's x/bSAT that stage 2 takes whatever it
// is given.
TEST(SeveralPanels, FlyingWingStage1)
{
    const TSurface wing = SurfaceOfChords(kCrankedWing);
    TFlyingWingInput in{wing.Outline(), 0};
    in.WingPanels = wing;
    const TFlyingWingStage1 s = ComputeFlyingWingStage1(in);
    const TSurfaceGeometry g = ComputeSurfaceGeometry(wing);
    EXPECT_EQ(s.Mac, g.Mac);
    EXPECT_EQ(s.MacLe, g.MacLe);
    EXPECT_EQ(s.MacStation, g.MacStation);
    EXPECT_EQ(s.AreaDm2, g.AreaDm2);
    EXPECT_EQ(s.Chart, TWingChart::NoChart);
    ASSERT_TRUE(s.LatticeAcFraction);
    EXPECT_NEAR(*s.LatticeAcFraction, 0.249, 0.0006);
    EXPECT_EQ(Stage2AcFraction(s, 0.25), *s.LatticeAcFraction);
    const TFlyingWingResult r = ComputeFlyingWingStage2(s, Stage2AcFraction(s, 0.25));
    EXPECT_NEAR(r.CgPosition, 187.3, 0.05);
    // A wing the lattice cannot take (a root chord of 0) fails as the
    // calculation does.
    TFlyingWingInput flat = in;
    flat.WingPanels = TSurface{{{500, 0, 0, 80}, {1000, 0, 0, 250}}};
    flat.Wing = flat.WingPanels->Outline();
    EXPECT_THROW(ComputeFlyingWingStage1(flat), std::exception);
}

}  // namespace surface_test

namespace surface_test {

// The layout table hands each surface's panels to its layout, by the
// surface's place in Surfaces.
TEST(SeveralPanels, TheLayoutTableTakesThePanels)
{
    const TLayoutDescription& classic = LayoutDescription(TLayout::Classic);
    const std::vector<std::string> texts = {"1800", "250", "150", "25", "520", "140", "100", "20", "800", "0"};
    const std::vector<std::optional<TSurface>> panels = {SurfaceOfChords(kGliderWing)};
    EXPECT_EQ(classic.Result(texts, ".", 0, panels).CgPosition, 104.94);
    EXPECT_NE(classic.Result(texts, ".", 0, {}).CgPosition, 104.94);
    const TDetails d = classic.Details(texts, ".", {}, kDefaultMarginBand, panels);
    EXPECT_EQ(d.Surfaces[0].Sections.size(), 2u);
    EXPECT_NEAR(d.NeutralPoint, 104.94, 0.005);
    // The tailplane's place: the wing stays the fields' trapezoid.
    const std::vector<std::optional<TSurface>> tail = {std::nullopt, TSurface::OneSection(kGliderTail)};
    EXPECT_EQ(classic.Result(texts, ".", 0, tail).CgPosition, classic.Result(texts, ".", 0, {}).CgPosition);

    const TLayoutDescription& wing = LayoutDescription(TLayout::FlyingWing);
    const std::vector<std::string> wingTexts = {"1500", "300", "130", "330", "0"};
    const std::vector<std::optional<TSurface>> cranked = {SurfaceOfChords(kCrankedWing)};
    // Whatever x/bSAT is given, the lattice's is taken.
    EXPECT_EQ(wing.Result(wingTexts, ".", 0.25, cranked).CgPosition, wing.Result(wingTexts, ".", 0.4, cranked).CgPosition);
    EXPECT_NEAR(wing.Result(wingTexts, ".", 0.25, cranked).CgPosition, 187.3, 0.05);
}

}  // namespace surface_test
