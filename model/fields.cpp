/*
 * Answers questions about the entry fields from the tables in the header and judges or rewrites
 * the texts in them. The tables are reduced at compile time to names and signs, so one span type
 * serves the four layouts although their text records differ. The functions keep no state.
 */
#include "fields.h"

namespace lumavek::model {
namespace {

template <class Texts, std::size_t N>
constexpr std::array<FieldSpec, N> SpecsOf(const TextsField<Texts> (&table)[N])
{
    // Keeps the order of the table, on which the indexes from FieldIndex() depend.
    std::array<FieldSpec, N> specs{};
    for (std::size_t i = 0; i < N; ++i) specs[i] = {table[i].name, table[i].isSigned};
    return specs;
}

// These arrays last as long as the program, so the spans that Fields() returns stay valid.
constexpr auto kClassic = SpecsOf(kClassicFields);
constexpr auto kBiplane = SpecsOf(kBiplaneFields);
constexpr auto kCanard = SpecsOf(kCanardFields);
constexpr auto kFlyingWing = SpecsOf(kFlyingWingFields);

// The code point at the start of text (n bytes taken), U+FFFD for a byte
// that starts no UTF-8 sequence.
char32_t FirstCodePoint(std::string_view text, std::size_t& n)
{
    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > text.size()) {
        n = 1;
        return 0xFFFD;
    }
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. C4 8D gives 4, then 4 * 64 + 13 = 0x10D.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) {
            n = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    n = length;
    return cp;
}

}  // namespace

std::string_view LayoutKey(Layout layout)
{
    switch (layout) {
    case Layout::Classic: return "classic";
    case Layout::Biplane: return "biplane";
    case Layout::Canard: return "canard";
    case Layout::FlyingWing: return "flying-wing";
    }
    return {};
}

std::optional<Layout> LayoutFromKey(std::string_view key)
{
    // Searches through LayoutKey() so that each key is spelled in one place.
    for (const Layout layout : kLayouts)
        if (LayoutKey(layout) == key) return layout;
    return std::nullopt;
}

std::span<const FieldSpec> Fields(Layout layout)
{
    switch (layout) {
    case Layout::Classic: return kClassic;
    case Layout::Biplane: return kBiplane;
    case Layout::Canard: return kCanard;
    case Layout::FlyingWing: return kFlyingWing;
    }
    return {};
}

std::optional<std::size_t> FieldIndex(Layout layout, std::string_view name)
{
    const auto fields = Fields(layout);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return i;
    return std::nullopt;
}

TypeableVerdict CheckTypeable(std::string_view text, bool isSigned, std::string_view separator)
{
    bool separatorSeen = false;
    std::size_t i = 0;
    while (i < text.size()) {
        // An empty separator would match everywhere without moving i, and the loop would not end.
        // The comparison takes the whole separator, which may be several bytes long.
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            if (separatorSeen) return {Typeable::SecondSeparator, 0};
            separatorSeen = true;
            i += separator.size();
            continue;
        }
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++i;
            continue;
        }
        if (c == '-') {
            if (!isSigned) return {Typeable::MinusUnsigned, 0};
            ++i;
            continue;
        }
        std::size_t n = 1;
        // Stops at the first such character: with a comma as separator, "1.5x" reports the full
        // stop.
        return {Typeable::OtherCharacter, FirstCodePoint(text.substr(i), n)};
    }
    return {Typeable::Yes, 0};
}

std::string ReplaceSeparator(std::string_view text, std::string_view sep, std::string_view to)
{
    // An empty sep has to leave here, since it would match forever below.
    if (sep.empty() || sep == to) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, sep.size()) == sep) {
            // The replacement is not searched again, so to may itself contain sep.
            out += to;
            i += sep.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace lumavek::model
