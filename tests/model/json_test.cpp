// The model file's JSON on its own: what the writer escapes, what the
// reader takes and refuses, how deep it nests, duplicate keys at any depth,
// a byte-order mark, and where each fault is reported.
#include <gtest/gtest.h>

#include <string>

#include "model/json.h"

using namespace lumavek::model::json;
using Kind = ParseError::Kind;

namespace {

// Wraps inner in depth copies of open and close: Nested(2, "[", "1", "]") gives [[1]]. The depth
// in levels is larger if open itself opens more than one.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close)
{
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Turns a kind into text so that a failed expectation prints a word instead of raw bytes or a
// number.
const char* Name(Kind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
    case Kind::NulByte: return "NulByte";
    case Kind::InvalidUtf8: return "InvalidUtf8";
    case Kind::Syntax: return "Syntax";
    case Kind::TooDeep: return "TooDeep";
    case Kind::DuplicateKey: return "DuplicateKey";
    }
    return "?";
}

// ---------------------------------------------------------------- writing

struct QuoteRow {
    const char* name;
    std::string text;
    std::string quoted;
};

TEST(JsonQuote, EscapesWhatWouldHideInAnEditorAndNothingElse)
{
    // Characters U+0080 to U+00BF share the lead byte C2, so the second byte decides: 80 to 9F is
    // a C1 control and is escaped, A0 to BF is kept. Literals such as "a\x7F" "b" are split
    // because a hex escape takes in every hex digit after it, and the b would become part of it.
    const QuoteRow rows[] = {
        {"plain", "Čáp 2", "\"Čáp 2\""},
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"slash stays", "a/b", R"("a/b")"},
        {"short escapes", "\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {"C0 controls", std::string("\x01\x1F", 2), R"("\u0001\u001f")"},
        {"DEL", "a\x7F" "b", R"("a\u007fb")"},
        {"first C1 control", "a\xC2\x80" "b", R"("a\u0080b")"},
        {"last C1 control", "\xC2\x9F", R"("\u009f")"},
        {"C1 controls among letters", "\xC2\x85\xC3\xA1\xC2\x9B", R"("\u0085á\u009b")"},
        {"no-break space after the C1 controls", "\xC2\xA0", "\"\xC2\xA0\""},
        {"other letters of the same lead byte", "\xC2\xA9\xC2\xBF", "\"\xC2\xA9\xC2\xBF\""},
        {"four-byte character", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"empty", "", R"("")"},
    };
    for (const QuoteRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Quote(row.text), row.quoted);
        // Read back, every text is itself again.
        const ParseResult back = Parse(row.quoted);
        // Stops before back.value is dereferenced; on failure it prints why the reader refused the
        // writer's own output.
        ASSERT_TRUE(back.value) << Name(back.error.kind);
        EXPECT_EQ(back.value->text, row.text);
    }
}

TEST(JsonCompact, OneLineInTheOrderOfTheFileNumbersAsWritten)
{
    const ParseResult read = Parse("{ \"z\" :[1.50e3,-0 , true,null],\n\"a\":{\"\\u00e1\":\"x\\u0085\"},\"e\":[],\"o\":{}}");
    ASSERT_TRUE(read.value);
    EXPECT_EQ(Compact(*read.value), R"({"z": [1.50e3, -0, true, null], "a": {"á": "x\u0085"}, "e": [], "o": {}})");
}

// ---------------------------------------------------------------- reading

struct StringRow {
    const char* name;
    std::string json;  // a string value
    std::string text;  // what it reads as
};

TEST(JsonParse, StringEscapes)
{
    // Hex digits may be of either case. A surrogate pair joins into one character: d83d and de00
    // give 0x10000 + 0x3d · 0x400 + 0x200 = U+1F600, four bytes in UTF-8. Raw DEL and C1 controls
    // are accepted here although the writer would escape them.
    const StringRow rows[] = {
        {"short escapes", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {"two-byte", R"("\u00e1\u00C1")", "áÁ"},
        {"C1 control", R"("\u0080\u009F")", "\xC2\x80\xC2\x9F"},
        {"DEL escaped and raw", "\"\\u007f\x7F\"", "\x7F\x7F"},
        {"raw C1 control", "\"\xC2\x85\"", "\xC2\x85"},
        {"three-byte", R"("\u20ac")", "€"},
        {"surrogate pair", R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {"highest code point", R"("\udbff\udfff")", "\xF4\x8F\xBF\xBF"},
    };
    for (const StringRow& row : rows) {
        SCOPED_TRACE(row.name);
        const ParseResult read = Parse(row.json);
        ASSERT_TRUE(read.value) << Name(read.error.kind);
        EXPECT_EQ(read.value->kind, Value::Kind::String);
        EXPECT_EQ(read.value->text, row.text);
    }
}

// A text, and the fault and position expected for it. The key stays empty except for duplicate
// keys, and ExpectFault compares it in both cases, so other faults must not report one.
struct FaultRow {
    const char* name;
    std::string text;
    Kind kind;
    std::size_t line;
    std::size_t column;
    std::string key = {};
};

// An ASSERT in here leaves only this function, so the caller's loop still goes on to the next row.
void ExpectFault(const FaultRow& row)
{
    SCOPED_TRACE(row.name);
    const ParseResult read = Parse(row.text);
    ASSERT_FALSE(read.value);
    EXPECT_STREQ(Name(read.error.kind), Name(row.kind));
    EXPECT_EQ(read.error.line, row.line);
    EXPECT_EQ(read.error.column, row.column);
    EXPECT_EQ(read.error.key, row.key);
}

// Each fault where it stands: lines counted from 1 at each line feed,
// columns in characters (a letter of several bytes is one) from 1.
TEST(JsonParse, EachFaultAndWhereItStands)
{
    const FaultRow rows[] = {
        {"escaped NUL", R"(["a\u0000"])", Kind::NulByte, 1, 4},
        {"raw NUL after a line", std::string("[\n\"č\0\"]", 7), Kind::NulByte, 2, 3},
        {"lone high surrogate", R"(["\ud800x"])", Kind::InvalidUtf8, 1, 3},
        {"high surrogate then no low one", R"(["\ud800\u0041"])", Kind::InvalidUtf8, 1, 3},
        {"lone low surrogate", R"(["ab\udc00"])", Kind::InvalidUtf8, 1, 5},
        {"bad byte after Czech letters", "{\"čá\": \"\xC3\x28\"}", Kind::InvalidUtf8, 1, 9},
        {"overlong slash", "[\"\xC0\xAF\"]", Kind::InvalidUtf8, 1, 3},
        {"encoded surrogate", "[\"\xED\xA0\x80\"]", Kind::InvalidUtf8, 1, 3},
        {"above U+10FFFF", "[\"\xF4\x90\x80\x80\"]", Kind::InvalidUtf8, 1, 3},
        {"cut sequence at the end", "[\"\xC3", Kind::InvalidUtf8, 1, 3},
        {"unknown escape", R"(["a\x"])", Kind::Syntax, 1, 4},
        {"short \\u", R"(["\u12"])", Kind::Syntax, 1, 7},
        {"raw tab in a string", "[\"a\tb\"]", Kind::Syntax, 1, 4},
        {"unterminated string", "[\"abc", Kind::Syntax, 1, 6},
        {"trailing comma", "[1,\n 2,\n]", Kind::Syntax, 3, 1},
        {"CR LF counts the CR as a character", "{\r\n\"a\" 1}", Kind::Syntax, 2, 5},
        {"garbage after the value", "{} x", Kind::Syntax, 1, 4},
        {"second value", "[] []", Kind::Syntax, 1, 4},
        {"misspelt literal", "[tru]", Kind::Syntax, 1, 2},
        {"leading zero", "[01]", Kind::Syntax, 1, 3},
        {"no digit after the point", "[1.]", Kind::Syntax, 1, 4},
        {"no exponent digits", "[1e+]", Kind::Syntax, 1, 5},
        {"single quotes", "['a']", Kind::Syntax, 1, 2},
        {"unquoted key", "{a: 1}", Kind::Syntax, 1, 2},
        {"missing colon", R"({"a" 1})", Kind::Syntax, 1, 6},
        {"empty text", "", Kind::Syntax, 1, 1},
        {"only space", " \n ", Kind::Syntax, 2, 2},
        {"byte-order mark not at the start", "\xEF\xBB\xBF{}\xEF\xBB\xBF", Kind::Syntax, 1, 4},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{}", Kind::Syntax, 1, 2},
    };
    for (const FaultRow& row : rows) ExpectFault(row);
}

TEST(JsonParse, AByteOrderMarkAtTheStartIsSkipped)
{
    // The first mark is dropped before the value, while the same three bytes inside the string
    // must survive.
    const ParseResult read = Parse("\xEF\xBB\xBF{\"a\": \"\xEF\xBB\xBF\"}");
    ASSERT_TRUE(read.value);
    ASSERT_EQ(read.value->members.size(), 1u);
    // Inside a string it is a character like any other.
    EXPECT_EQ(read.value->Find("a")->text, "\xEF\xBB\xBF");
}

// ---------------------------------------------------------------- depth

TEST(JsonParse, SixtyFourLevelsAndNotOneMore)
{
    static_assert(kMaxDepth == 64);
    // Each kind gives the text that opens and closes one repeat, so that arrays, objects and a
    // mixture are held to the same limit.
    const struct {
        const char* name;
        std::string open, close;
    } kinds[] = {{"arrays", "[", "]"}, {"objects", "{\"k\":", "}"}, {"arrays in objects", "{\"k\":[", "]}"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The pairs of "arrays in objects" are two levels each.
        const int per = kind.open.size() > 5 ? 2 : 1;
        // Opening texts are 1, 5 and 6 characters long, and only the last opens two levels. So 64
        // repeats are needed for arrays or objects and 32 for the pairs, each 64 levels deep.
        const std::string fits = Nested(kMaxDepth / per, kind.open, "1", kind.close);
        const ParseResult read = Parse(fits);
        ASSERT_TRUE(read.value) << Name(read.error.kind);
        const Value* v = &*read.value;
        int depth = 0;
        // Goes down through the first child until it meets a scalar. Counting levels shows that
        // the whole nesting was kept, not just accepted.
        while (v->kind == Value::Kind::Array || v->kind == Value::Kind::Object) {
            ++depth;
            v = v->kind == Value::Kind::Array ? &v->items.front() : &v->members.front().second;
        }
        EXPECT_EQ(depth, kMaxDepth);
        EXPECT_EQ(v->text, "1");
        // One more level: refused where the 65th opens.
        const std::string deeper = Nested(kMaxDepth / per, kind.open, per == 2 ? "{\"k\":1}" : kind.open + "1" + kind.close,
                                          kind.close);
        const ParseResult refused = Parse(deeper);
        ASSERT_FALSE(refused.value);
        EXPECT_STREQ(Name(refused.error.kind), "TooDeep");
        EXPECT_EQ(refused.error.line, 1u);
        // The column of the bracket that opens level 65: 64 · 1 + 1 = 65 for arrays, 64 · 5 + 1 =
        // 321 for objects and 32 · 6 + 1 = 193 for the pairs.
        EXPECT_EQ(refused.error.column, kMaxDepth / per * kind.open.size() + 1);
    }
}

TEST(JsonParse, HostileDepthIsRefusedWithoutRunningOutOfStack)
{
    // Column 65 below shows that the reader stops at the first bracket too many, so the depth it
    // reaches does not grow with the input.
    const ParseResult read = Parse(Nested(1000000, "[", "", "]"));
    ASSERT_FALSE(read.value);
    EXPECT_STREQ(Name(read.error.kind), "TooDeep");
    EXPECT_EQ(read.error.column, 65u);
}

// ---------------------------------------------------------------- keys

TEST(JsonParse, ADuplicateKeyIsRefusedAtAnyDepth)
{
    const FaultRow rows[] = {
        {"at the top", R"({"a": 1, "a": 2})", Kind::DuplicateKey, 1, 10, "a"},
        {"in a nested object", "{\"m\": {\"x\": 1,\n \"y\": {\"z\": [{\"k\": 1, \"k\": 2}]}}}", Kind::DuplicateKey, 2, 23, "k"},
        {"at the deepest level", Nested(63, "{\"k\":", "{\"d\":1,\"d\":2}", "}"), Kind::DuplicateKey, 1, 63 * 5 + 8, "d"},
        {"the same key escaped", R"({"á": 1, "\u00e1": 2})", Kind::DuplicateKey, 1, 10, "á"},
        {"a key of Czech letters", R"({"čáp": 1, "čáp": 2})", Kind::DuplicateKey, 1, 12, "čáp"},
    };
    for (const FaultRow& row : rows) ExpectFault(row);
}

TEST(JsonParse, TheSameKeyInDifferentObjectsAndKeysThatOnlyLookAlike)
{
    // Keys need to be unique only within their own object. K and "k " differ from k, so neither
    // case nor trailing space is ignored, and the outer object has five members.
    const ParseResult read = Parse(R"({"a": {"k": 1}, "b": {"k": 2}, "k": [{"k": 3}, {"k": 4}], "K": 5, "k ": 6})");
    ASSERT_TRUE(read.value) << Name(read.error.kind);
    EXPECT_EQ(read.value->members.size(), 5u);
    EXPECT_EQ(read.value->Find("b")->Find("k")->text, "2");
    EXPECT_EQ(read.value->Find("k")->items[1].Find("k")->text, "4");
}

}  // namespace
