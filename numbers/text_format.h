#pragma once
// How a text is written for its reader: in which language its words are and
// which decimal separator its numbers carry. Every output is written in one
// format throughout, so a text never mixes languages or separators; the
// format is chosen once where the output starts (the window, the command
// line) and handed down whole.

#include <string>
#include <utility>

namespace lumavek {

// Czech is the program's own language; English is what lumavek-calc and the
// programs' command lines speak outside a Czech locale.
enum class Language { Czech, English };

// The quantities keep their units everywhere (lengths in mm, areas in dm²,
// masses in g); another system of units would be named here.
enum class TUnits { Metric };

struct TFormat {
    Language Lang = Language::Czech;
    std::string Separator = ",";
    TUnits Units = TUnits::Metric;
};

// The windows' format: Czech with the locale's separator.
inline TFormat CzechFormat(std::string separator = ",") { return {Language::Czech, std::move(separator)}; }

}  // namespace lumavek
