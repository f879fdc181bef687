#pragma once
// The entry fields of the four calculator windows as a model file names
// them: one table per layout, in the windows' tab order, that ties each
// field's name to its text in the calculation's text record and to whether
// the field takes a minus. And the rule of which texts a user can type into
// such a field, by which a model file's texts are judged.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layouts.h"

namespace lumavek::model {

enum class Layout { Classic, Biplane, Canard, FlyingWing };
inline constexpr std::array kLayouts{Layout::Classic, Layout::Biplane, Layout::Canard, Layout::FlyingWing};

// A field of a window: its name (the member of the text record, the key in
// the file) and whether it is a signed number field (leading-edge offsets
// and the biplane's stagger).
struct FieldSpec {
    std::string_view name;
    bool isSigned = false;
};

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

// The layout's key in the file: "classic", "biplane", "canard", "flying-wing".
std::string_view LayoutKey(Layout layout);
std::optional<Layout> LayoutFromKey(std::string_view key);
// The layout's fields, in tab order (names and kinds of the table above).
std::span<const FieldSpec> Fields(Layout layout);
// The index of the named field in Fields(layout), if it has one.
std::optional<std::size_t> FieldIndex(Layout layout, std::string_view name);

// A model file holds a field's text exactly as the window showed it, up to
// this many characters.
inline constexpr std::size_t kMaxFieldLength = 64;

// Whether a text could stand in a field, typed through the key filter of the
// numeric fields: digits and at most one decimal separator; in a signed
// field also minus signs, which the filter puts in front of the text, one
// per typed minus, and before which digits can then be typed, so a minus
// may stand anywhere ("--30" and "5-3" are texts a user can produce, and
// the calculation refuses them with its own message). The empty text is a
// field's text too.
enum class Typeable {
    Yes,
    OtherCharacter,   // a letter, a blank, a comma ... (reported: the first)
    SecondSeparator,  // a second decimal separator
    MinusUnsigned,    // a minus in a field that takes none
};
struct TypeableVerdict {
    Typeable verdict = Typeable::Yes;
    char32_t character = 0;  // OtherCharacter: the character (U+FFFD for bad UTF-8)
};
TypeableVerdict CheckTypeable(std::string_view text, bool isSigned, std::string_view separator);
inline bool IsTypeable(std::string_view text, bool isSigned, std::string_view separator)
{
    return CheckTypeable(text, isSigned, separator).verdict == Typeable::Yes;
}

// A text with every decimal separator sep replaced by to.
std::string ReplaceSeparator(std::string_view text, std::string_view sep, std::string_view to);

}  // namespace lumavek::model
