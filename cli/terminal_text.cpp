/*
 * Copies text byte by byte and replaces control and direction-changing characters with visible
 * escapes. Sequence decodes just the two- and three-byte UTF-8 forms, which suffices because no
 * character to be escaped lies above U+FFFF. Other bytes, four-byte sequences among them, go
 * through unchanged.
 */
#include "cli/terminal_text.h"

#include <cstdio>

namespace lumavek::cli {
namespace {

bool IsBidiControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// The code point of the 2- or 3-byte UTF-8 sequence at text[i], and its
// length; 0 for anything else.
std::size_t Sequence(std::string_view text, std::size_t i, char32_t* c)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (b(0) >= 0xC2 && b(0) <= 0xDF && i + 1 < text.size() && (b(1) & 0xC0) == 0x80) {
        *c = static_cast<char32_t>(((b(0) & 0x1F) << 6) | (b(1) & 0x3F));
        return 2;
    }
    // E2 80 AE gives 0x2000 | 0 | 0x2E, which is U+202E. The length test must come before b(1) and
    // b(2), which could otherwise read past the end.
    if ((b(0) & 0xF0) == 0xE0 && i + 2 < text.size() && (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80) {
        *c = static_cast<char32_t>(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F));
        return 3;
    }
    return 0;
}

}  // namespace

std::string TerminalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char escape[8];
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = byte >= 0x80 ? Sequence(text, i, &c) : 0;
        if (length && ((c >= 0x80 && c <= 0x9F) || IsBidiControl(c))) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
            i += length;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

}  // namespace lumavek::cli
