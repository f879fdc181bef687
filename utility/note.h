#pragma once
// What a result says beside its numbers: where a rule of thumb stands in for
// physics, or where a value lies past what a modeller would expect. The code
// is the core's own; the Czech text is what the window shows.

#include <string>
#include <vector>

namespace utility {

template <class CodeT>
struct TNote {
    CodeT Code;
    std::string Text;
    bool operator==(const TNote&) const = default;
};

// Whether notes hold one with the code.
template <class CodeT>
bool HasNote(const std::vector<TNote<CodeT>>& notes, CodeT code)
{
    for (const auto& n : notes)
        if (n.Code == code) return true;
    return false;
}

}  // namespace utility
