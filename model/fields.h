#pragma once
// The entry fields of the four calculator windows as a model file names
// them (the layout table's), and the rule of which texts a user can type
// into such a field, by which a model file's texts are judged.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/layout_table.h"
#include "calc/layouts.h"

namespace lumavek::model {

// The layouts and their fields are described in layout_table.h; a model
// names them as the table does.
using Layout = TLayout;
inline constexpr const auto& kLayouts = kAllLayouts;
using FieldSpec = TFieldSpec;
using entry_fields::TextsField;
using entry_fields::kClassicFields;
using entry_fields::kBiplaneFields;
using entry_fields::kCanardFields;
using entry_fields::kFlyingWingFields;

// The layout's key in the file: "classic", "biplane", "canard", "flying-wing".
std::string_view LayoutKey(Layout layout);
std::optional<Layout> LayoutFromKey(std::string_view key);
// The layout's fields, in tab order.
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
