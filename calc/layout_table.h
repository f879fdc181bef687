#pragma once
// What a layout is, said once: its key in the files, its name, its entry
// fields in the window's tab order, the surfaces it is made of with the
// fields each surface's sections are entered in, its other inputs, and the
// one computation whose details record every view reads (the windows'
// results and details, the balance check, the drawing and template, the
// command line). A view that needs to know what a layout holds asks here
// instead of switching over the layouts itself.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/layouts.h"
#include "calc/surface.h"

namespace lumavek {

struct TDetails;
struct TMarginBand;

enum class TLayout { Classic, Biplane, Canard, FlyingWing };
inline constexpr std::array kAllLayouts{TLayout::Classic, TLayout::Biplane, TLayout::Canard, TLayout::FlyingWing};

// A field of a window: its name (the member of the text record, the key in
// the file) and whether it is a signed number field (leading-edge offsets
// and the biplane's stagger).
struct TFieldSpec {
    std::string_view name;
    bool isSigned = false;
};

// The window fields' tables tie each field's name to its text in the
// calculation's text record; in a namespace of their own, since the
// windows' tests name their widget lists alike.
namespace entry_fields {

template <class Texts>
struct TextsField {
    std::string_view name;
    bool isSigned;
    std::string Texts::*member;
};

inline constexpr bool kUnsigned = false;
inline constexpr bool kSignedField = true;

// The one table of the fields, per layout, in the window's tab order.
inline constexpr TextsField<TClassicTexts> kClassicFields[] = {
    {"L", kUnsigned, &TClassicTexts::L},         {"B1", kUnsigned, &TClassicTexts::B1},
    {"B2", kUnsigned, &TClassicTexts::B2},       {"Xn", kSignedField, &TClassicTexts::Xn},
    {"Lvop", kUnsigned, &TClassicTexts::Lvop},   {"B1vop", kUnsigned, &TClassicTexts::B1vop},
    {"B2vop", kUnsigned, &TClassicTexts::B2vop}, {"Xnv", kSignedField, &TClassicTexts::Xnv},
    {"Lkv", kUnsigned, &TClassicTexts::Lkv},     {"R", kUnsigned, &TClassicTexts::R},
};
inline constexpr TextsField<TBiplaneTexts> kBiplaneFields[] = {
    {"Lh", kUnsigned, &TBiplaneTexts::Lh},   {"B1h", kUnsigned, &TBiplaneTexts::B1h},
    {"B2h", kUnsigned, &TBiplaneTexts::B2h}, {"Xh", kSignedField, &TBiplaneTexts::Xh},
    {"Ld", kUnsigned, &TBiplaneTexts::Ld},   {"B1d", kUnsigned, &TBiplaneTexts::B1d},
    {"B2d", kUnsigned, &TBiplaneTexts::B2d}, {"Xd", kSignedField, &TBiplaneTexts::Xd},
    {"Lv", kUnsigned, &TBiplaneTexts::Lv},   {"B1v", kUnsigned, &TBiplaneTexts::B1v},
    {"B2v", kUnsigned, &TBiplaneTexts::B2v}, {"Xv", kSignedField, &TBiplaneTexts::Xv},
    {"Lkv", kUnsigned, &TBiplaneTexts::Lkv}, {"S", kSignedField, &TBiplaneTexts::S},
    {"R", kUnsigned, &TBiplaneTexts::R},
};
inline constexpr TextsField<TCanardTexts> kCanardFields[] = {
    {"L", kUnsigned, &TCanardTexts::L},     {"B1", kUnsigned, &TCanardTexts::B1},
    {"B2", kUnsigned, &TCanardTexts::B2},   {"X", kSignedField, &TCanardTexts::X},
    {"Lv", kUnsigned, &TCanardTexts::Lv},   {"B1v", kUnsigned, &TCanardTexts::B1v},
    {"B2v", kUnsigned, &TCanardTexts::B2v}, {"Xv", kSignedField, &TCanardTexts::Xv},
    {"Lkv", kUnsigned, &TCanardTexts::Lkv}, {"R", kUnsigned, &TCanardTexts::R},
};
inline constexpr TextsField<TFlyingWingTexts> kFlyingWingFields[] = {
    {"L", kUnsigned, &TFlyingWingTexts::L},   {"B1", kUnsigned, &TFlyingWingTexts::B1},
    {"B2", kUnsigned, &TFlyingWingTexts::B2}, {"X", kSignedField, &TFlyingWingTexts::X},
    {"R", kUnsigned, &TFlyingWingTexts::R},
};

}  // namespace entry_fields

// The fields a surface's section is entered in (mm).
struct TSectionFields {
    std::string_view Span, RootChord, TipChord, LeOffset;
};
// A surface of a layout: what it is, and its sections' fields from the
// centre line outwards (one today).
struct TLayoutSurface {
    TSurfaceRole Role;
    std::span<const TSectionFields> Sections;
};
// An input that belongs to no surface: a distance, the stagger, the margin.
struct TScalarInput {
    std::string_view Field;
    std::string_view Unit;  // as the drawing's title block writes it after the value
};

// The x/bSAT that the flying wing's stage 2 takes, and where the details
// may compare it: the value read off the chart, the marker of the user's
// wing. The other layouts ignore them.
struct TChartValues {
    double AcFraction = kFinalAcFraction;
    std::optional<double> Reading, Marker;
};

// The result as the calculator window shows it.
struct TLayoutResult {
    double CgPosition = 0;  // signed, mm behind the (upper) wing root's leading edge
    double CgPercent = 0;   // of the root chord, as the window shows it
};

// A layout's texts in the order of its fields, with a given decimal separator.
using TFieldTexts = std::span<const std::string>;
// The layout's surfaces entered as panels, in the order of its Surfaces: a
// surface without a value (or past the end, the empty span for all) is the
// one trapezoid of its described fields, which hold the outline of one
// that has a value.
using TSurfacePanels = std::span<const std::optional<TSurface>>;

struct TLayoutDescription {
    TLayout Layout;
    std::string_view Key;          // in the files: classic, biplane, canard, flying-wing
    std::string_view Name;         // the window's and the drawing's name of it
    std::string_view EnglishName;  // lumavek-calc's outside a Czech locale
    std::span<const TFieldSpec> Fields;  // in the window's tab order
    std::span<const TLayoutSurface> Surfaces;  // the main wing (the upper one) first
    std::span<const TScalarInput> Scalars;
    // Stage 2 takes x/bSAT read off a chart after stage 1 (the flying wing).
    bool ChartReading = false;
    // The window shows the CG ahead of or behind the wing's leading edge, as
    // a positive number in one of two fields (the canard).
    bool CgBySide = false;

    // The layout's calculation: the first text that is no number and the
    // first failing operation throw, as the window reports them. Texts in
    // the order of Fields; acFraction for ChartReading layouts only (a
    // flying wing of several panels takes its lattice's instead).
    TLayoutResult (*Result)(TFieldTexts texts, std::string_view separator, double acFraction,
                            TSurfacePanels panels);
    // Its details record, from the same calculation. The windows' results
    // stay with Result: the record forms more (the aspect ratio of every
    // surface ...), which a degenerate tailplane can make fail where the
    // calculation itself gives a CG.
    TDetails (*Details)(TFieldTexts texts, std::string_view separator, const TChartValues& chart,
                        const TMarginBand& band, TSurfacePanels panels);
};

const TLayoutDescription& LayoutDescription(TLayout layout);
// The layout of a key, if there is one.
const TLayoutDescription* LayoutDescriptionOfKey(std::string_view key);
// The index of the named field in the layout's Fields, if it has one.
std::optional<std::size_t> FieldIndexOf(const TLayoutDescription& layout, std::string_view name);
// The unit written after a field's value: a scalar's own, otherwise mm.
std::string_view FieldUnit(const TLayoutDescription& layout, std::string_view name);

}  // namespace lumavek
