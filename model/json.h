#pragma once
// The small part of JSON a model file needs, read strictly and written in a
// fixed layout. Objects keep their keys in the order of the file, so that a
// key this version does not know is written back where it was read, and a
// key given twice is refused rather than silently taking one of the values.
// Plain C++ without Qt: the fuzz and sanitizer builds read models too.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumavek::model::json {

struct Member;

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    // A number as it was written (its text is what is written back), a
    // string's UTF-8 text.
    std::string text;
    std::vector<Value> items;     // Array
    std::vector<Member> members;  // Object, in the order of the file

    const Value* Find(std::string_view key) const;
};

struct Member {
    std::string first;  // the key
    Value second;
};

// Why a text is not the JSON a model file may hold.
struct ParseError {
    enum class Kind {
        NulByte,         // a zero byte anywhere, also as \u0000 in a string
        InvalidUtf8,     // bytes that are no UTF-8 text
        Syntax,          // not JSON
        TooDeep,         // arrays and objects nested deeper than kMaxDepth
        DuplicateKey,    // a key twice in one object
    };
    Kind kind = Kind::Syntax;
    std::size_t line = 1;    // where, counted from 1
    std::size_t column = 1;  // in characters, counted from 1
    std::string key;         // DuplicateKey: the key
};

// Arrays and objects nest at most this deep: a model needs three levels,
// and a recursive reader must not run out of stack on a hostile file.
inline constexpr int kMaxDepth = 64;

struct ParseResult {
    std::optional<Value> value;
    ParseError error;  // when there is no value
};
ParseResult Parse(std::string_view text);

// A string as JSON, with quotes; characters outside ASCII stay as they are.
std::string Quote(std::string_view text);
// A value as compact JSON on one line.
std::string Compact(const Value& value);

}  // namespace lumavek::model::json
