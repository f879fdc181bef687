/*
 * Reads JSON text into a tree of Values and writes such a tree back as text. Parse makes one pass
 * over the bytes for NUL and bad UTF-8, then descends recursively from ParseValue into objects and
 * arrays, with one shared position moving forward through the text. A failing step records its
 * error and returns false, and its callers pass that straight up, so the first error is the one
 * reported. Numbers stay as the text they were written in, which Compact puts out again unchanged.
 * Quote is the counterpart of ParseString.
 */
#include "model/json.h"

#include <cstdint>
#include <unordered_set>

namespace lumavek::model::json {

const Value* Value::Find(std::string_view key) const
{
    // A linear search giving the first match; parsed objects hold no key twice. The pointer leads
    // into this Value's own members and is good only as long as they are not changed.
    for (const Member& member : members)
        if (member.first == key) return &member.second;
    return nullptr;
}

namespace {

// Length of the UTF-8 sequence at p (at most n bytes), 0 when it is none:
// overlong forms, surrogates and code points above U+10FFFF are refused.
std::size_t Utf8Sequence(const unsigned char* p, std::size_t n)
{
    // Reads p[0] unconditionally, so n must be at least 1.
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    std::size_t length;
    std::uint32_t min;
    std::uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
        length = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = c & 0x07;
    } else {
        return 0;
    }
    if (n < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // min is the smallest code point that needs the length. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong; ED A0 80 decodes to 0xD800 and is refused as a surrogate.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// Expects a code point that is no surrogate and not above U+10FFFF, which ParseString sees to
// before calling. U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Holds a view, not a copy, so the text must outlive the parser. Meant for a single Run, as the
// position is not reset. The parsing methods leave pos_ just behind what they took.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    ParseResult Run()
    {
        ParseResult result;
        // Checked over the whole text first: a bad byte is reported as such
        // wherever it stands, inside a string or outside.
        const auto* bytes = reinterpret_cast<const unsigned char*>(s_.data());
        for (std::size_t i = 0; i < s_.size();) {
            if (bytes[i] == 0) return Fail(ParseError::Kind::NulByte, i);
            const std::size_t n = Utf8Sequence(bytes + i, s_.size() - i);
            if (n == 0) return Fail(ParseError::Kind::InvalidUtf8, i);
            i += n;
        }
        // A byte-order mark is no JSON, but editors write one.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        Value value;
        if (!ParseValue(value, 0)) return Error();
        SkipSpace();
        // One value is the whole document: anything but white space after it is an error, reported
        // where it starts.
        if (pos_ != s_.size()) return Fail(ParseError::Kind::Syntax, pos_);
        result.value = std::move(value);
        return result;
    }

private:
    ParseResult Fail(ParseError::Kind kind, std::size_t at, std::string key = {})
    {
        failed_ = true;
        error_.kind = kind;
        error_.key = std::move(key);
        error_.line = 1;
        error_.column = 1;
        for (std::size_t i = 0; i < at && i < s_.size(); ++i) {
            const auto c = static_cast<unsigned char>(s_[i]);
            if (c == '\n') {
                ++error_.line;
                error_.column = 1;
            } else if ((c & 0xC0) != 0x80) {
                ++error_.column;
            }
        }
        return Error();
    }
    ParseResult Error() const
    {
        ParseResult result;
        result.error = error_;
        return result;
    }
    // Returns false so that a parsing method can record the error and leave in one statement.
    bool Syntax(std::size_t at)
    {
        Fail(ParseError::Kind::Syntax, at);
        return false;
    }

    void SkipSpace()
    {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    bool Literal(std::string_view word)
    {
        // Checks the word and not what follows it: "truex" passes here, and the caller then
        // stumbles over the x.
        if (s_.substr(pos_, word.size()) != word) return Syntax(pos_);
        pos_ += word.size();
        return true;
    }

    bool ParseValue(Value& out, int depth)
    {
        SkipSpace();
        if (pos_ >= s_.size()) return Syntax(pos_);
        switch (s_[pos_]) {
        case '{': return ParseObject(out, depth + 1);
        case '[': return ParseArray(out, depth + 1);
        case '"':
            out.kind = Value::Kind::String;
            return ParseString(out.text);
        case 't':
            out.kind = Value::Kind::Bool;
            out.boolean = true;
            return Literal("true");
        case 'f':
            out.kind = Value::Kind::Bool;
            return Literal("false");
        case 'n': out.kind = Value::Kind::Null; return Literal("null");
        // Whatever starts no other value lands here, and ParseNumber refuses it at its first
        // character if it is no number either.
        default: return ParseNumber(out);
        }
    }

    bool Digits()
    {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
        // False when no digit stood here, which is how "-", "1." and "1e" are refused.
        return pos_ > start;
    }

    bool ParseNumber(Value& out)
    {
        const std::size_t start = pos_;
        if (s_[pos_] == '-') ++pos_;
        // A leading zero stands alone. Of "012" the 0 is taken as the number, and the caller
        // refuses the 1 where it expects a comma, a bracket or the end.
        if (pos_ < s_.size() && s_[pos_] == '0') {
            ++pos_;
        } else if (!Digits()) {
            return Syntax(pos_);
        }
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (!Digits()) return Syntax(pos_);
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (!Digits()) return Syntax(pos_);
        }
        out.kind = Value::Kind::Number;
        // Kept as written and not converted, so no digits are lost and a number too large for a
        // double, such as 1e999, is still accepted here.
        out.text.assign(s_.substr(start, pos_ - start));
        return true;
    }

    bool Hex4(std::uint32_t& value)
    {
        // pos_ never passes the end, so the subtraction cannot wrap around. Too few characters are
        // reported at the end of the text.
        if (s_.size() - pos_ < 4) return Syntax(s_.size());
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[pos_];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else return Syntax(pos_);
            ++pos_;
        }
        return true;
    }

    bool ParseString(std::string& out)
    {
        ++pos_;  // the opening quote
        while (true) {
            if (pos_ >= s_.size()) return Syntax(pos_);
            const char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            // Raw control characters must be escaped in JSON. The cast keeps the bytes of UTF-8
            // sequences from looking negative, and so less than 0x20, where char is signed.
            if (static_cast<unsigned char>(c) < 0x20) return Syntax(pos_);
            // Copying byte by byte is enough: Run has already checked the UTF-8, and no byte of a
            // longer sequence can equal a quote or a backslash.
            if (c != '\\') {
                out += c;
                ++pos_;
                continue;
            }
            // The backslash's position, so that a bad escape is reported where it begins and not
            // in its middle.
            const std::size_t escape = pos_;
            ++pos_;
            if (pos_ >= s_.size()) return Syntax(pos_);
            const char e = s_[pos_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp;
                if (!Hex4(cp)) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate must be followed by an escaped low one.
                    std::uint32_t low;
                    if (s_.substr(pos_, 2) != "\\u") {
                        Fail(ParseError::Kind::InvalidUtf8, escape);
                        return false;
                    }
                    pos_ += 2;
                    if (!Hex4(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) {
                        Fail(ParseError::Kind::InvalidUtf8, escape);
                        return false;
                    }
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Fail(ParseError::Kind::InvalidUtf8, escape);
                    return false;
                } else if (cp == 0) {
                    // An escaped NUL is refused just as a raw one is, so no parsed string contains
                    // one.
                    Fail(ParseError::Kind::NulByte, escape);
                    return false;
                }
                AppendUtf8(out, cp);
                break;
            }
            default: return Syntax(escape);
            }
        }
    }

    bool Deeper(int depth)
    {
        // Bounds the recursion, and with it the stack a deeply nested text can use. The outermost
        // object or array has depth 1; plain values inside do not add to it.
        if (depth <= kMaxDepth) return true;
        Fail(ParseError::Kind::TooDeep, pos_);
        return false;
    }

    bool ParseArray(Value& out, int depth)
    {
        if (!Deeper(depth)) return false;
        out.kind = Value::Kind::Array;
        ++pos_;
        SkipSpace();
        // The empty array is handled before the loop, so that after a comma a value is required:
        // "[1,]" fails at the bracket.
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            out.items.emplace_back();
            // Parsed in place. The reference stays good because nested calls add to the new item's
            // own vectors and not to this one.
            if (!ParseValue(out.items.back(), depth)) return false;
            SkipSpace();
            if (pos_ >= s_.size()) return Syntax(pos_);
            if (s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            if (s_[pos_] != ',') return Syntax(pos_);
            ++pos_;
        }
    }

    bool ParseObject(Value& out, int depth)
    {
        if (!Deeper(depth)) return false;
        out.kind = Value::Kind::Object;
        ++pos_;
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        // Looked up in a set: a hostile file may hold an object of a
        // hundred thousand keys.
        std::unordered_set<std::string> keys;
        while (true) {
            SkipSpace();
            // Reached again after each comma, so a trailing comma as in {"a": 1,} is refused at
            // the brace.
            if (pos_ >= s_.size() || s_[pos_] != '"') return Syntax(pos_);
            const std::size_t keyAt = pos_;
            std::string key;
            if (!ParseString(key)) return false;
            if (!keys.insert(key).second) {
                Fail(ParseError::Kind::DuplicateKey, keyAt, key);
                return false;
            }
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != ':') return Syntax(pos_);
            ++pos_;
            Value value;
            if (!ParseValue(value, depth)) return false;
            // The key can be moved away because the set holds its own copy.
            out.members.push_back(Member{std::move(key), std::move(value)});
            SkipSpace();
            if (pos_ >= s_.size()) return Syntax(pos_);
            if (s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            if (s_[pos_] != ',') return Syntax(pos_);
            ++pos_;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    ParseError error_;
};

}  // namespace

ParseResult Parse(std::string_view text) { return Parser(text).Run(); }

// Expects UTF-8; bytes it does not escape are copied through unchecked.
std::string Quote(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    const auto escape = [&out](unsigned char u) {
        out += "\\u00";
        out += kHex[u >> 4];
        out += kHex[u & 15];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        // Zero at the end of the text, which lies outside 80 to 9F, so a last byte C2 is not taken
        // for a C1 control.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            // DEL and the C1 controls (U+0080 to U+009F, in UTF-8 the lead
            // byte C2 and 80 to 9F) are legal JSON as they are, but they
            // would hide in an editor: written as escapes like the others.
            if (u < 0x20 || u == 0x7F) {
                escape(u);
            } else if (u == 0xC2 && next >= 0x80 && next <= 0x9F) {
                escape(next);
                ++i;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// Writes the value on one line, members in their stored order, as in {"a": [1, 2]}. It calls
// itself for nested values; for a tree from Parse that depth is bounded by kMaxDepth.
std::string Compact(const Value& value)
{
    switch (value.kind) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return value.boolean ? "true" : "false";
    case Value::Kind::Number: return value.text;
    case Value::Kind::String: return Quote(value.text);
    case Value::Kind::Array: {
        std::string out = "[";
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            if (i) out += ", ";
            out += Compact(value.items[i]);
        }
        return out + "]";
    }
    case Value::Kind::Object: {
        std::string out = "{";
        for (std::size_t i = 0; i < value.members.size(); ++i) {
            if (i) out += ", ";
            out += Quote(value.members[i].first) + ": " + Compact(value.members[i].second);
        }
        return out + "}";
    }
    }
    // Reached only for a kind that is none of the enumerators above.
    return "null";
}

}  // namespace lumavek::model::json
