#pragma once
// The catalogues' shape, for the catalogue files and texts.cpp only.

#include <cstddef>
#include <iterator>

#include "calc/texts.h"

namespace lumavek::detail {

struct TPattern {
    TTextCode Code;
    const char* Text;
};

template <std::size_t N>
constexpr bool InCodeOrder(const TPattern (&list)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(list[i].Code) != i) return false;
    return true;
}

extern const TPattern kCzech[kTextCodeCount];
// English, in the same order.
extern const TPattern kEnglish[kTextCodeCount];
extern const std::size_t kEnglishCount;

}  // namespace lumavek::detail
