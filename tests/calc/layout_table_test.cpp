// The four layout descriptions: every field belongs to one surface or is one
// of the layout's other inputs, each surface has its role, and the
// description's computation is the described calculation to the last bit.
// And the surface geometry that everything takes: a surface of one section
// is the panel model itself.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/details.h"
#include "tests/calc/failure_rows.h"
#include "calc/layout_table.h"
#include "calc/lumavek_calc.h"
#include "calc/surface.h"

using namespace lumavek;

namespace layout_table_test {

// Comparing bits allows no tolerance, tells 0.0 from -0.0 and lets a NaN equal the same NaN, none
// of which holds for == on doubles.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// ---------------------------------------------------------------- the table

struct LayoutRow {
    TLayout layout;
    const char* key;
    const char* name;
    const char* englishName;
    std::vector<TSurfaceRole> roles;
    // The other inputs, and the signed fields, as the windows have them.
    std::vector<std::string> scalars;
    // Listed in tab order, because the test collects them by walking the description's Fields. For
    // the biplane that puts S, one of the other inputs, after the three offsets.
    std::vector<std::string> signedFields;
    bool chartReading, cgBySide;
};

const std::vector<LayoutRow>& Rows()
{
    // Built once on the first call, so the reference returned stays good for the whole run.
    static const std::vector<LayoutRow> rows = {
        {TLayout::Classic, "classic", "Klasická konstrukce", "Conventional layout",
         {TSurfaceRole::Wing, TSurfaceRole::Tailplane}, {"Lkv", "R"}, {"Xn", "Xnv"}, false, false},
        {TLayout::Biplane, "biplane", "Dvouplošník", "Biplane",
         {TSurfaceRole::UpperWing, TSurfaceRole::LowerWing, TSurfaceRole::Tailplane}, {"Lkv", "S", "R"},
         {"Xh", "Xd", "Xv", "S"}, false, false},
        {TLayout::Canard, "canard", "Kachna", "Canard", {TSurfaceRole::Wing, TSurfaceRole::Foreplane},
         {"Lkv", "R"}, {"X", "Xv"}, false, true},
        {TLayout::FlyingWing, "flying-wing", "Samokřídlo", "Flying wing", {TSurfaceRole::Wing}, {"R"}, {"X"}, true,
         false},
    };
    return rows;
}

TEST(LayoutTable, EachLayoutItsKeyNameRolesAndKind)
{
    // A layout added to kAllLayouts without a row here stops the test at once, instead of going
    // unchecked.
    ASSERT_EQ(kAllLayouts.size(), Rows().size());
    for (const LayoutRow& row : Rows()) {
        const TLayoutDescription& d = LayoutDescription(row.layout);
        SCOPED_TRACE(row.key);
        EXPECT_EQ(d.Layout, row.layout);
        EXPECT_EQ(d.Key, row.key);
        EXPECT_EQ(d.Name, row.name);
        EXPECT_EQ(d.EnglishName, row.englishName);
        // The addresses are compared: looking up by key must give the very object that looking up
        // by layout gives, not an equal copy.
        EXPECT_EQ(LayoutDescriptionOfKey(row.key), &d);
        EXPECT_EQ(d.ChartReading, row.chartReading);
        EXPECT_EQ(d.CgBySide, row.cgBySide);
        std::vector<TSurfaceRole> roles;
        for (const TLayoutSurface& s : d.Surfaces) roles.push_back(s.Role);
        EXPECT_EQ(roles, row.roles);
        std::vector<std::string> scalars;
        for (const TScalarInput& s : d.Scalars) scalars.push_back(std::string(s.Field));
        EXPECT_EQ(scalars, row.scalars);
    }
    // The key is spelled with a hyphen, so the underscore form must find nothing. An unknown key
    // gives a null pointer, not a failure.
    EXPECT_EQ(LayoutDescriptionOfKey("flying_wing"), nullptr);
    EXPECT_EQ(LayoutDescriptionOfKey(""), nullptr);
}

// Every field of a window is named once: as a dimension of one surface's
// section or as one of the other inputs, and nowhere else. The surfaces come
// first in the tab order, each with span, root chord, tip chord and offset.
TEST(LayoutTable, EveryFieldIsNamedOnce)
{
    for (const LayoutRow& row : Rows()) {
        const TLayoutDescription& d = LayoutDescription(row.layout);
        SCOPED_TRACE(row.key);
        std::vector<std::string> described;
        for (const TLayoutSurface& s : d.Surfaces) {
            // The rest of these tests rely on this: ExpectSurfaces reads only Sections[0] of each
            // described surface.
            ASSERT_EQ(s.Sections.size(), 1u);
            for (const TSectionFields& f : s.Sections)
                for (std::string_view name : {f.Span, f.RootChord, f.TipChord, f.LeOffset})
                    described.push_back(std::string(name));
        }
        for (const TScalarInput& s : d.Scalars) described.push_back(std::string(s.Field));
        std::vector<std::string> tabOrder, signedFields;
        for (const TFieldSpec& f : d.Fields) {
            tabOrder.push_back(std::string(f.name));
            if (f.isSigned) signedFields.push_back(std::string(f.name));
        }
        // Order counts here, not just content. For the classic layout both lists run L, B1, B2,
        // Xn, Lvop, B1vop, B2vop, Xnv, Lkv, R. A field that no surface or scalar describes makes
        // the lists differ.
        EXPECT_EQ(described, tabOrder);
        std::map<std::string, int> count;
        for (const std::string& name : described) ++count[name];
        // The comparison above would still pass if a name stood twice in both lists, so the counts
        // are checked separately.
        for (const auto& [name, n] : count) EXPECT_EQ(n, 1) << name;
        EXPECT_EQ(signedFields, row.signedFields);
        for (const std::string& name : tabOrder) {
            ASSERT_TRUE(FieldIndexOf(d, name));
            // The index is the field's place in the tab order, which is also its place among the
            // texts given to Result and Details. In the classic layout Lkv is 8 and R is 9.
            EXPECT_EQ(tabOrder[*FieldIndexOf(d, name)], name);
            EXPECT_EQ(FieldUnit(d, name), name == "R" ? "%bSAT" : "mm") << name;
        }
        // The classic layout has Lvop, so this also shows that a name which merely begins like a
        // field is not accepted.
        EXPECT_FALSE(FieldIndexOf(d, "Lvop2"));
    }
}

// ---------------------------------------------------------------- the computation

// Random texts for every field of a layout, as a user would type them, and
// their numbers.
struct RandomTexts {
    // The texts stand in the tab order of the layout's Fields, as Result and Details take them.
    // The values are found by field name, so a test can pick them without knowing that order.
    std::vector<std::string> texts;
    std::map<std::string, double> values;
};

RandomTexts Random(const TLayoutDescription& d, std::mt19937& rng)
{
    // All ranges are in tenths: a span of 3000 to 30000 means 300.0 to 3000.0. Spans and chords
    // stay above zero, which keeps the random inputs clear of the zero-span and zero-chord
    // failures tested further down. Offsets and stagger may be negative.
    std::uniform_int_distribution<int> span(3000, 30000), chord(400, 4000), offset(-1000, 3000),
        distance(2000, 15000), margin(0, 300), stagger(-1000, 1000);
    RandomTexts r;
    // Dividing a whole number by 10.0 gives the double nearest to the one-decimal number, the same
    // one that reading its text should give. ExpectSurfaces needs that, as it compares the values
    // read with these exactly.
    const auto add = [&](std::string_view name, int tenths) { r.values[std::string(name)] = tenths / 10.0; };
    for (const TLayoutSurface& s : d.Surfaces)
        for (const TSectionFields& f : s.Sections) {
            // The order of the draws is part of the sequence: adding or moving one changes every
            // number drawn after it for the same seed.
            add(f.Span, span(rng));
            add(f.RootChord, chord(rng));
            add(f.TipChord, chord(rng));
            add(f.LeOffset, offset(rng));
        }
    // R and S have ranges of their own, and any other scalar is drawn as a distance. A new scalar
    // of another kind needs its own case here.
    for (const TScalarInput& s : d.Scalars)
        add(s.Field, s.Field == "R" ? margin(rng) : s.Field == "S" ? stagger(rng) : distance(rng));
    // The values were drawn surface by surface, and here they are put into tab order. A field that
    // no surface or scalar describes has no value, so at() throws and the test fails.
    for (const TFieldSpec& f : d.Fields) r.texts.push_back(NumberToText(r.values.at(std::string(f.name)), "."));
    return r;
}

// Each surface of the details is the one the table describes: its role, and
// its one section read from the fields the table names.
void ExpectSurfaces(const TLayoutDescription& layout, const RandomTexts& r, const TDetails& d)
{
    // An ASSERT in a helper leaves only the helper. The calling test goes on with its next check,
    // but the loop below never indexes past the shorter list.
    ASSERT_EQ(d.Surfaces.size(), layout.Surfaces.size());
    for (std::size_t i = 0; i < d.Surfaces.size(); ++i) {
        const TSurfaceDetails& s = d.Surfaces[i];
        const TSectionFields& f = layout.Surfaces[i].Sections[0];
        EXPECT_EQ(s.Role, layout.Surfaces[i].Role);
        EXPECT_EQ(s.Key, SurfaceRoleNames(s.Role).Key);
        EXPECT_EQ(s.Name, SurfaceRoleNames(s.Role).Name);
        ASSERT_EQ(s.Surface.Sections.size(), 1u);
        const TSection& section = s.Surface.Sections[0];
        EXPECT_EQ(section.Span, r.values.at(std::string(f.Span)));
        EXPECT_EQ(section.RootChord, r.values.at(std::string(f.RootChord)));
        EXPECT_EQ(section.TipChord, r.values.at(std::string(f.TipChord)));
        EXPECT_EQ(section.LeOffset, r.values.at(std::string(f.LeOffset)));
        // The geometry is computed again from the section the details carry, which ties the
        // reported station to the surface listed beside it.
        EXPECT_EQ(Bits(s.MacStation), Bits(ComputeSurfaceGeometry(s.Surface).MacStation));
    }
}

void ExpectSameDetails(const TDetails& a, const TDetails& b)
{
    EXPECT_EQ(a.Layout, b.Layout);
    // Steps are compared pairwise, so their number and order must agree as well as their names and
    // values.
    ASSERT_EQ(a.Steps.size(), b.Steps.size());
    for (std::size_t i = 0; i < a.Steps.size(); ++i) {
        EXPECT_EQ(a.Steps[i].Name, b.Steps[i].Name);
        EXPECT_EQ(Bits(a.Steps[i].Value), Bits(b.Steps[i].Value)) << a.Steps[i].Name;
    }
    // The list holds pointers to members, so all of them must have the same type. A new number of
    // that type in TDetails is compared only once it is added here. The optional Wing part is not
    // covered; the flying wing's block checks its marker itself.
    for (const auto member : {&TDetails::NeutralPoint, &TDetails::MeanChord, &TDetails::MeanChordLeadingEdge,
                              &TDetails::CgPosition, &TDetails::CgPercentOfRootChord, &TDetails::StaticMargin})
        EXPECT_EQ(Bits(a.*member), Bits(b.*member));
    ASSERT_EQ(a.Surfaces.size(), b.Surfaces.size());
    for (std::size_t i = 0; i < a.Surfaces.size(); ++i) {
        EXPECT_EQ(Bits(a.Surfaces[i].Mac), Bits(b.Surfaces[i].Mac));
        EXPECT_EQ(Bits(a.Surfaces[i].MacLe), Bits(b.Surfaces[i].MacLe));
        EXPECT_EQ(Bits(a.Surfaces[i].RootLe), Bits(b.Surfaces[i].RootLe));
    }
}

TPanelDims Panel(const RandomTexts& r, const char* span, const char* root, const char* tip, const char* offset)
{
    // The order is span, root chord, tip chord, offset, as in the braced panels such as {1500,
    // 250, 150, 50}. A name the layout does not have makes at() throw.
    return {r.values.at(span), r.values.at(root), r.values.at(tip), r.values.at(offset)};
}

// The description's computation against the described calculations, the
// inputs put together here by the fields' meaning.
TEST(LayoutTable, ComputationIsTheCalculationBitForBit)
{
    // The seed is fixed, so a failure comes back on the next run. All four layouts draw from this
    // one generator, so a change to one block's draws also changes the inputs of the others.
    std::mt19937 rng(20270103);
    const TMarginBand band{4, 12};
    const TChartValues none;
    for (int n = 0; n < 100; ++n) {
        {
            const TLayoutDescription& layout = LayoutDescription(TLayout::Classic);
            const RandomTexts r = Random(layout, rng);
            // The field names are written out by hand and not taken from the table. If the table
            // had, say, root and tip chord swapped, the two sides would get different inputs and
            // the bits would differ.
            const TClassicInput in{Panel(r, "L", "B1", "B2", "Xn"), Panel(r, "Lvop", "B1vop", "B2vop", "Xnv"),
                                   r.values.at("Lkv"), r.values.at("R")};
            const TClassicResult expected = ComputeClassic(in);
            // The fourth argument is the chart fraction. The layouts without a chart reading get 0
            // here and the flying wing gets a real one.
            const TLayoutResult result = layout.Result(r.texts, ".", 0, {});
            EXPECT_EQ(Bits(result.CgPosition), Bits(expected.CgPosition));
            EXPECT_EQ(Bits(result.CgPercent), Bits(expected.CgPercent));
            const TDetails d = layout.Details(r.texts, ".", none, band, {});
            ExpectSameDetails(d, ClassicDetails(in, band));
            ExpectSurfaces(layout, r, d);
        }
        {
            const TLayoutDescription& layout = LayoutDescription(TLayout::Biplane);
            const RandomTexts r = Random(layout, rng);
            const TBiplaneInput in{Panel(r, "Lh", "B1h", "B2h", "Xh"), Panel(r, "Ld", "B1d", "B2d", "Xd"),
                                   Panel(r, "Lv", "B1v", "B2v", "Xv"), r.values.at("Lkv"), r.values.at("S"),
                                   r.values.at("R")};
            const TBiplaneResult expected = ComputeBiplane(in);
            const TLayoutResult result = layout.Result(r.texts, ".", 0, {});
            EXPECT_EQ(Bits(result.CgPosition), Bits(expected.CgPosition));
            EXPECT_EQ(Bits(result.CgPercent), Bits(expected.CgPercent));
            // Details gets the same texts as Result and an empty set of chart values, and must
            // match BiplaneDetails for the same input and band, step by step.
            const TDetails d = layout.Details(r.texts, ".", none, band, {});
            ExpectSameDetails(d, BiplaneDetails(in, band));
            ExpectSurfaces(layout, r, d);
        }
        {
            const TLayoutDescription& layout = LayoutDescription(TLayout::Canard);
            const RandomTexts r = Random(layout, rng);
            // The wing's panel comes first and the foreplane's second, the order of the roles in
            // Rows() and not the order from nose to tail.
            const TCanardInput in{Panel(r, "L", "B1", "B2", "X"), Panel(r, "Lv", "B1v", "B2v", "Xv"),
                                  r.values.at("Lkv"), r.values.at("R")};
            const TCanardResult expected = ComputeCanard(in);
            const TLayoutResult result = layout.Result(r.texts, ".", 0, {});
            EXPECT_EQ(Bits(result.CgPosition), Bits(expected.CgPosition));
            EXPECT_EQ(Bits(result.CgPercent), Bits(expected.CgPercent));
            const TDetails d = layout.Details(r.texts, ".", none, band, {});
            ExpectSameDetails(d, CanardDetails(in, band));
            ExpectSurfaces(layout, r, d);
        }
        {
            const TLayoutDescription& layout = LayoutDescription(TLayout::FlyingWing);
            const RandomTexts r = Random(layout, rng);
            const TFlyingWingInput in{Panel(r, "L", "B1", "B2", "X"), r.values.at("R")};
            // Runs from 0.2 at n = 0 to 0.299 at n = 99, so a description that ignored the
            // fraction or used a fixed one would not match.
            const double fraction = 0.2 + 0.001 * n;
            // Stage 2 continues from stage 1's result, so the two are chained here, while the
            // description does both in one call to Result.
            const TFlyingWingResult expected = ComputeFlyingWingStage2(ComputeFlyingWingStage1(in), fraction);
            const TLayoutResult result = layout.Result(r.texts, ".", fraction, {});
            EXPECT_EQ(Bits(result.CgPosition), Bits(expected.CgPosition));
            EXPECT_EQ(Bits(result.CgPercent), Bits(expected.CgPercent));
            // The same three numbers go to FlyingWingDetails in the same order. The third, the
            // marker's, is 0.25 throughout and so differs from the fraction except around n = 50,
            // where the fraction reaches 0.25 too. Mixing up the two would show.
            const TChartValues chart{fraction, fraction, 0.25};
            const TDetails d = layout.Details(r.texts, ".", chart, band, {});
            ExpectSameDetails(d, FlyingWingDetails(in, fraction, fraction, 0.25, band));
            ExpectSurfaces(layout, r, d);
            // Both levels are optional and are dereferenced below, so the test stops here if
            // either is empty.
            ASSERT_TRUE(d.Wing && d.Wing->CgByMarker);
            EXPECT_EQ(Bits(*d.Wing->CgByMarker),
                      Bits(ComputeFlyingWingStage2(ComputeFlyingWingStage1(in), 0.25).CgPosition));
        }
    }
}

// The texts are read with the separator given, and the first that is no
// number is reported as the calculation reports it.
TEST(LayoutTable, TextsAreTheCalculationsTexts)
{
    const TLayoutDescription& classic = LayoutDescription(TLayout::Classic);
    const std::vector<std::string> comma = {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10,5"};
    // The margin's text is "10,5", so getting 10.5 back shows that the separator given was used,
    // and that the last text is the one read as R.
    EXPECT_EQ(classic.Details(comma, ",", {}, kDefaultMarginBand, {}).StaticMargin, 10.5);
    std::vector<std::string> bad = comma;
    // Two texts are bad at once: R at index 9, with a point where the separator is a comma, and
    // Lkv at index 8. The message has to name '10.5', which shows the reading order is not the tab
    // order.
    bad[9] = "10.5";
    bad[8] = "8x";
    // The margin is read before the distance.
    test::ExpectFailure<EConvertError>([&] { classic.Result(bad, ",", 0, {}); },
                                       "'10.5' is not a valid floating point value");
    // Each of the five texts is a valid number, so the failure can only come from the count: the
    // classic layout has ten fields.
    test::ExpectFailure<std::invalid_argument>([&] { classic.Result(std::vector<std::string>(5, "1"), ".", 0, {}); },
                                               "the texts are of another layout");
}

// ---------------------------------------------------------------- surfaces

TEST(Surface, OneSectionIsThePanelModelBitForBit)
{
    std::mt19937 rng(7);
    // Root and tip chord are drawn from the same range, so panels wider at the tip than at the
    // root come up too, and offsets may be negative.
    std::uniform_real_distribution<double> span(100, 4000), chord(10, 500), offset(-200, 600);
    for (int i = 0; i < 500; ++i) {
        const TPanelDims dims{span(rng), chord(rng), chord(rng), offset(rng)};
        const TSurface surface = TSurface::OneSection(dims);
        const TSurfaceGeometry g = ComputeSurfaceGeometry(surface);
        const TPanelGeometry p = ComputePanelGeometry(dims);
        EXPECT_EQ(Bits(g.AreaDm2), Bits(p.AreaDm2));
        EXPECT_EQ(Bits(g.Mac), Bits(p.Mac));
        EXPECT_EQ(Bits(g.MacStation), Bits(p.MacStation));
        EXPECT_EQ(Bits(g.MacLe), Bits(p.MacLe));
        // The two types name this number differently, QuarterPoint and AcPos, but for a single
        // section it has to be the same to the last bit.
        EXPECT_EQ(Bits(g.QuarterPoint), Bits(p.AcPos));
        // With one section the outline is the panel itself, so the four dimensions come back
        // unchanged and plain equality is enough.
        const TPanelDims outline = surface.Outline();
        EXPECT_EQ(outline.Span, dims.Span);
        EXPECT_EQ(outline.RootChord, dims.RootChord);
        EXPECT_EQ(outline.TipChord, dims.TipChord);
        EXPECT_EQ(outline.LeOffset, dims.LeOffset);
    }
}

TEST(Surface, FailsAsThePanelModel)
{
    // The error class matters as well as the message: an exception that is not an EZeroDivide is
    // reported as another kind of failure, even if its text is the same.
    test::ExpectFailure<EZeroDivide>([] { ComputeSurfaceGeometry(TSurface::OneSection({0, 200, 200, 50})); },
                                     test::kDivZero);
    // Here the span is sound and both chords are zero, which gives an invalid operation and not a
    // division by zero.
    test::ExpectFailure<EInvalidOp>([] { ComputeSurfaceGeometry(TSurface::OneSection({1000, 0, 0, 50})); },
                                    test::kInvalid);
    // A surface with no sections is refused with an exception of its own, not left to fail in the
    // arithmetic as the two cases above do.
    test::ExpectFailure<std::invalid_argument>([] { ComputeSurfaceGeometry(TSurface{}); },
                                               "a surface needs at least one section");
}

// The outline of several sections runs from the root's chord to the last
// section's outer chord.
TEST(Surface, OutlineOfSeveralSections)
{
    const TSurface cranked{{{500, 300, 270, 80}, {1000, 270, 130, 250}}};
    const TPanelDims outline = cranked.Outline();
    // Spans add up, 500 + 1000.
    EXPECT_EQ(outline.Span, 1500);
    EXPECT_EQ(outline.RootChord, 300);
    // Only the last section's outer chord counts. The 270 where the two sections meet does not
    // appear in the outline.
    EXPECT_EQ(outline.TipChord, 130);
    // Each section's offset is counted from its own inner end, so the offsets add up too: 80 +
    // 250.
    EXPECT_EQ(outline.LeOffset, 330);
}

TEST(Surface, RolesKeysAndNames)
{
    const struct {
        TSurfaceRole role;
        // The drawn name begins with a small letter where the name has a capital, except VOP,
        // which is the same in both. It therefore cannot be made by lowering the whole name.
        const char *key, *name, *drawn;
    } rows[] = {
        {TSurfaceRole::Wing, "wing", "Křídlo", "křídlo"},
        {TSurfaceRole::Tailplane, "tailplane", "VOP", "VOP"},
        {TSurfaceRole::UpperWing, "upperWing", "Horní křídlo", "horní křídlo"},
        {TSurfaceRole::LowerWing, "lowerWing", "Dolní křídlo", "dolní křídlo"},
        {TSurfaceRole::Foreplane, "foreplane", "Přední plocha", "přední plocha"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SurfaceRoleNames(row.role).Key, row.key);
        EXPECT_EQ(SurfaceRoleNames(row.role).Name, row.name);
        EXPECT_EQ(SurfaceRoleNames(row.role).DrawnName, row.drawn);
    }
}

}  // namespace layout_table_test
