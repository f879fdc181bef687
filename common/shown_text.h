#pragma once
// Texts that come from outside the program (a model's name, a path, a
// setting) as a box, a label, a window's caption or a sheet shows them.

#include <QString>

namespace common {

// The longest such text shown, in UTF-16 units. A deep path with a sentence
// around it fits; a name of a megabyte would keep a box from appearing for
// minutes while its lines are laid out, and fills no screen anyway.
inline constexpr qsizetype kLongestShownText = 600;

// text, or when longer than limit its beginning and end around "…": the
// start of a path names where it lies, its end the file. A surrogate pair
// and a character with its combining marks stay whole.
QString Elided(const QString& text, qsizetype limit = kLongestShownText);

}  // namespace common
