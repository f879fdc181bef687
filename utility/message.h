#pragma once
// A text a small program's core gives the window: its Czech wording, the
// source language of every text of the toolset, with %1, %2 … where its
// arguments go (a number, the user's own text), and the arguments. The core
// knows no Qt and speaks Czech; the window looks the wording up in the
// program's translation (forms::UtilityWindow::CoreText) and puts the same
// arguments in, so a message is never assembled from translated fragments.
//
// Every wording is written where the core uses it inside
// QT_TRANSLATE_NOOP("<program>", "…"), which lupdate reads into the
// program's .ts file; here it leaves the text as it is.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace utility {

struct TMessage {
    const char* Context = "";  // the program's translation context, "kolinda"
    const char* Wording = "";  // Czech, with %1 … %9
    std::vector<std::string> Arguments;
    bool operator==(const TMessage&) const = default;
};

// The wording with %1 … %9 replaced by the arguments in one pass: an
// argument's own "%2" stays as the user wrote it.
std::string Substitute(std::string_view wording, const std::vector<std::string>& arguments);

// The message in Czech.
inline std::string Czech(const TMessage& m) { return Substitute(m.Wording, m.Arguments); }

}  // namespace utility
