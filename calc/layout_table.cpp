/*
 * Describes each layout as one row of constant data with two function pointers, so callers can
 * handle a layout without switching over it. Result and Details take the entry texts by position,
 * fill the layout's text record, convert it to numbers, attach surfaces entered as panels and run
 * the computation. Order carries meaning throughout: texts, panels and TLayout values are matched
 * to the tables by index. The tables have static storage, so the spans and references handed out
 * stay valid.
 */
#include "calc/layout_table.h"

#include <stdexcept>

#include "calc/details.h"

namespace lumavek {
namespace {

using namespace entry_fields;

// Drops the member pointers, whose type differs by layout, so that the fields of every layout fit
// the one span type in TLayoutDescription.
template <class Texts, std::size_t N>
constexpr std::array<TFieldSpec, N> SpecsOf(const TextsField<Texts> (&table)[N])
{
    std::array<TFieldSpec, N> specs{};
    for (std::size_t i = 0; i < N; ++i) specs[i] = {table[i].name, table[i].isSigned};
    return specs;
}

// Text i goes to the member that row i of the table points at: for the flying wing, texts[3] lands
// in X and texts[4] in R. Reordering a table therefore changes what a caller's texts mean.
template <class Texts, std::size_t N>
Texts TextsOf(TFieldTexts texts, const TextsField<Texts> (&table)[N])
{
    // Must precede the loop, which indexes texts up to N; only the count is compared, not which
    // fields the texts came from.
    if (texts.size() != N) throw std::invalid_argument("the texts are of another layout");
    Texts t;
    for (std::size_t i = 0; i < N; ++i) t.*table[i].member = texts[i];
    return t;
}

// The panels of the surface at index in the layout's Surfaces, if entered.
std::optional<TSurface> PanelsAt(TSurfacePanels panels, std::size_t index)
{
    // An index past the end counts as not entered, which lets callers pass an empty span when no
    // surface has panels.
    return index < panels.size() ? panels[index] : std::nullopt;
}

constexpr std::string_view kMm = "mm";
constexpr std::string_view kMarginUnit = "%bSAT";

// ---------------------------------------------------------------- classic

constexpr auto kClassicSpecs = SpecsOf(kClassicFields);
constexpr TSectionFields kClassicWing[] = {{"L", "B1", "B2", "Xn"}};
constexpr TSectionFields kClassicTailplane[] = {{"Lvop", "B1vop", "B2vop", "Xnv"}};
// This order is also that of the panels span: ClassicInput takes index 0 as the wing and 1 as the
// tailplane.
constexpr TLayoutSurface kClassicSurfaces[] = {{TSurfaceRole::Wing, kClassicWing},
                                               {TSurfaceRole::Tailplane, kClassicTailplane}};
constexpr TScalarInput kClassicScalars[] = {{"Lkv", kMm}, {"R", kMarginUnit}};

TClassicInput ClassicInput(TFieldTexts texts, std::string_view sep, TSurfacePanels panels)
{
    // The texts are converted even for a wing that has panels, since the CG percentage still
    // divides by the root chord from the fields.
    TClassicInput in = ClassicInputFromTexts(TextsOf(texts, kClassicFields), sep);
    in.WingPanels = PanelsAt(panels, 0);
    in.TailplanePanels = PanelsAt(panels, 1);
    return in;
}
TLayoutResult ClassicResult(TFieldTexts texts, std::string_view sep, double, TSurfacePanels panels)
{
    const TClassicResult r = ComputeClassic(ClassicInput(texts, sep, panels));
    return {r.CgPosition, r.CgPercent};
}
TDetails ClassicDetailsOf(TFieldTexts texts, std::string_view sep, const TChartValues&, const TMarginBand& band,
                       TSurfacePanels panels)
{
    return ClassicDetails(ClassicInput(texts, sep, panels), band);
}

// ---------------------------------------------------------------- biplane

constexpr auto kBiplaneSpecs = SpecsOf(kBiplaneFields);
constexpr TSectionFields kBiplaneUpperWing[] = {{"Lh", "B1h", "B2h", "Xh"}};
constexpr TSectionFields kBiplaneLowerWing[] = {{"Ld", "B1d", "B2d", "Xd"}};
constexpr TSectionFields kBiplaneTailplane[] = {{"Lv", "B1v", "B2v", "Xv"}};
constexpr TLayoutSurface kBiplaneSurfaces[] = {{TSurfaceRole::UpperWing, kBiplaneUpperWing},
                                               {TSurfaceRole::LowerWing, kBiplaneLowerWing},
                                               {TSurfaceRole::Tailplane, kBiplaneTailplane}};
// Lkv and S would get mm from FieldUnit's fallback as well; R needs its entry to get %bSAT.
constexpr TScalarInput kBiplaneScalars[] = {{"Lkv", kMm}, {"S", kMm}, {"R", kMarginUnit}};

TBiplaneInput BiplaneInput(TFieldTexts texts, std::string_view sep, TSurfacePanels panels)
{
    TBiplaneInput in = BiplaneInputFromTexts(TextsOf(texts, kBiplaneFields), sep);
    in.UpperWingPanels = PanelsAt(panels, 0);
    in.LowerWingPanels = PanelsAt(panels, 1);
    in.TailplanePanels = PanelsAt(panels, 2);
    return in;
}
TLayoutResult BiplaneResult(TFieldTexts texts, std::string_view sep, double, TSurfacePanels panels)
{
    const TBiplaneResult r = ComputeBiplane(BiplaneInput(texts, sep, panels));
    return {r.CgPosition, r.CgPercent};
}
TDetails BiplaneDetailsOf(TFieldTexts texts, std::string_view sep, const TChartValues&, const TMarginBand& band,
                       TSurfacePanels panels)
{
    return BiplaneDetails(BiplaneInput(texts, sep, panels), band);
}

// ---------------------------------------------------------------- canard

constexpr auto kCanardSpecs = SpecsOf(kCanardFields);
constexpr TSectionFields kCanardWing[] = {{"L", "B1", "B2", "X"}};
constexpr TSectionFields kCanardForeplane[] = {{"Lv", "B1v", "B2v", "Xv"}};
constexpr TLayoutSurface kCanardSurfaces[] = {{TSurfaceRole::Wing, kCanardWing},
                                              {TSurfaceRole::Foreplane, kCanardForeplane}};
constexpr TScalarInput kCanardScalars[] = {{"Lkv", kMm}, {"R", kMarginUnit}};

TCanardInput CanardInput(TFieldTexts texts, std::string_view sep, TSurfacePanels panels)
{
    TCanardInput in = CanardInputFromTexts(TextsOf(texts, kCanardFields), sep);
    in.WingPanels = PanelsAt(panels, 0);
    in.ForeplanePanels = PanelsAt(panels, 1);
    return in;
}
TLayoutResult CanardResult(TFieldTexts texts, std::string_view sep, double, TSurfacePanels panels)
{
    const TCanardResult r = ComputeCanard(CanardInput(texts, sep, panels));
    // CgPosition keeps its sign while CgPercent arrives without one: a CG at -50 mm on a 200 mm
    // root chord gives -50 / (200 / 100) = -25, returned as 25.
    return {r.CgPosition, r.CgPercent};
}
TDetails CanardDetailsOf(TFieldTexts texts, std::string_view sep, const TChartValues&, const TMarginBand& band,
                       TSurfacePanels panels)
{
    return CanardDetails(CanardInput(texts, sep, panels), band);
}

// ---------------------------------------------------------------- flying wing

constexpr auto kFlyingWingSpecs = SpecsOf(kFlyingWingFields);
constexpr TSectionFields kFlyingWingWing[] = {{"L", "B1", "B2", "X"}};
constexpr TLayoutSurface kFlyingWingSurfaces[] = {{TSurfaceRole::Wing, kFlyingWingWing}};
constexpr TScalarInput kFlyingWingScalars[] = {{"R", kMarginUnit}};

TFlyingWingInput FlyingWingInput(TFieldTexts texts, std::string_view sep, TSurfacePanels panels)
{
    TFlyingWingInput in = FlyingWingInputFromTexts(TextsOf(texts, kFlyingWingFields), sep);
    in.WingPanels = PanelsAt(panels, 0);
    return in;
}
TLayoutResult FlyingWingResult(TFieldTexts texts, std::string_view sep, double acFraction, TSurfacePanels panels)
{
    const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(FlyingWingInput(texts, sep, panels));
    // For a wing of several panels the lattice's fraction from stage 1 replaces acFraction. With
    // MacLe 20, Mac 200, fraction 0.25 and margin 10, the CG is 20 + 50 - 20 = 50 mm, or 20 % of a
    // 250 mm root chord.
    const TFlyingWingResult r = ComputeFlyingWingStage2(s1, Stage2AcFraction(s1, acFraction));
    return {r.CgPosition, r.CgPercent};
}
TDetails FlyingWingDetailsOf(TFieldTexts texts, std::string_view sep, const TChartValues& chart,
                             const TMarginBand& band, TSurfacePanels panels)
{
    return FlyingWingDetails(FlyingWingInput(texts, sep, panels), chart.AcFraction, chart.Reading, chart.Marker,
                             band);
}

// In the order of TLayout.
constexpr TLayoutDescription kDescriptions[] = {
    {TLayout::Classic, "classic", "Klasická konstrukce", "Conventional layout", kClassicSpecs, kClassicSurfaces,
     kClassicScalars, false, false, ClassicResult, ClassicDetailsOf},
    {TLayout::Biplane, "biplane", "Dvouplošník", "Biplane", kBiplaneSpecs, kBiplaneSurfaces, kBiplaneScalars, false,
     false, BiplaneResult, BiplaneDetailsOf},
    {TLayout::Canard, "canard", "Kachna", "Canard", kCanardSpecs, kCanardSurfaces, kCanardScalars, false, true,
     CanardResult, CanardDetailsOf},
    {TLayout::FlyingWing, "flying-wing", "Samokřídlo", "Flying wing", kFlyingWingSpecs, kFlyingWingSurfaces,
     kFlyingWingScalars, true, false, FlyingWingResult, FlyingWingDetailsOf},
};

}  // namespace

// The enumerator's value is the row number, so a new layout needs its row at the same position as
// in TLayout.
const TLayoutDescription& LayoutDescription(TLayout layout) { return kDescriptions[static_cast<int>(layout)]; }

// Keys are compared exactly, so "Canard" finds nothing and gives nullptr, which the caller must
// test for.
const TLayoutDescription* LayoutDescriptionOfKey(std::string_view key)
{
    for (const TLayoutDescription& d : kDescriptions)
        if (d.Key == key) return &d;
    return nullptr;
}

// The index is also the position of the field's text in the span given to Result and Details, for
// example 8 for Lkv in the classic layout.
std::optional<std::size_t> FieldIndexOf(const TLayoutDescription& layout, std::string_view name)
{
    for (std::size_t i = 0; i < layout.Fields.size(); ++i)
        if (layout.Fields[i].name == name) return i;
    return std::nullopt;
}

// A name the layout does not have gets mm too; FieldIndexOf tells whether a field exists.
std::string_view FieldUnit(const TLayoutDescription& layout, std::string_view name)
{
    for (const TScalarInput& s : layout.Scalars)
        if (s.Field == name) return s.Unit;
    return kMm;
}

}  // namespace lumavek
