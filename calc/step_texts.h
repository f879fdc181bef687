#pragma once
// How the details name the calculation's steps to the user: a Czech name
// (and its English),
// the step's own unit (mm, dm, dm², or none) and the precision shown. The
// steps keep their identifiers (TDetails::Steps, the JSON output); only the
// text shows them so.

#include <string>
#include <string_view>

#include "calc/details.h"
#include "calc/texts.h"

namespace lumavek {

struct TStepText {
    std::string Name;
    std::string Unit;  // empty: a pure number
    int Digits = 2;    // decimals shown
    std::string EnglishName;
};

// The step of that identifier ("TailArm", "Upper.Mac"); an identifier the
// table does not know is shown as it is, with every digit.
TStepText StepText(std::string_view identifier);

// The details' line of a step: "rameno VOP = 7,679 dm".
TText StepLineText(const TNamedValue& step);
// That line in Czech with the separator.
std::string StepLine(const TNamedValue& step, std::string_view decimalSeparator);

}  // namespace lumavek
