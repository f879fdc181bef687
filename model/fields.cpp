/*
 * Answers questions about a layout's fields from the layout table, and judges and rewrites the
 * texts that stand in them. CheckTypeable walks a text from the left and stops at the first thing
 * a field would not take, using FirstCodePoint to name a foreign character whole rather than by
 * its first byte. ReplaceSeparator converts between decimal separators.
 */
#include "model/fields.h"

namespace lumavek::model {
namespace {

// The code point at the start of text (n bytes taken), U+FFFD for a byte
// that starts no UTF-8 sequence.
char32_t FirstCodePoint(std::string_view text, std::size_t& n)
{
    // The text must not be empty; CheckTypeable calls this with at least one byte left.
    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > text.size()) {
        n = 1;
        return 0xFFFD;
    }
    // The shift leaves the lead byte's payload bits: for length 2 the mask is 0x1F, so C3 A9 gives
    // 3, then 3 * 64 + 0x29 = U+00E9.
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

std::string_view LayoutKey(Layout layout) { return LayoutDescription(layout).Key; }

std::optional<Layout> LayoutFromKey(std::string_view key)
{
    if (const TLayoutDescription* layout = LayoutDescriptionOfKey(key)) return layout->Layout;
    return std::nullopt;
}

std::span<const FieldSpec> Fields(Layout layout) { return LayoutDescription(layout).Fields; }

std::optional<std::size_t> FieldIndex(Layout layout, std::string_view name)
{
    return FieldIndexOf(LayoutDescription(layout), name);
}

TypeableVerdict CheckTypeable(std::string_view text, bool isSigned, std::string_view separator)
{
    bool separatorSeen = false;
    std::size_t i = 0;
    while (i < text.size()) {
        // Compared as a whole string, so a separator of several bytes works too. An empty one
        // would match at each position without advancing and be reported as a second separator,
        // hence the test before it.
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
        return {Typeable::OtherCharacter, FirstCodePoint(text.substr(i), n)};
    }
    return {Typeable::Yes, 0};
}

std::string ReplaceSeparator(std::string_view text, std::string_view sep, std::string_view to)
{
    // An empty sep must leave here: it would match in the loop below without moving i, and the
    // loop would never end.
    if (sep.empty() || sep == to) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, sep.size()) == sep) {
            out += to;
            i += sep.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace lumavek::model
