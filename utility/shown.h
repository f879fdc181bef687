#pragma once
// How a result is written where it is shown: rounded to its places (ties to
// even, as every shown value of the toolset), the whole part grouped by
// thousands with a space ("9 435"), a minus as the typeset sign "−". Only
// what is shown is rounded; the results themselves keep every bit.

#include <string>
#include <string_view>

namespace utility {

// value to `decimals` places, trailing zeros kept: "2,400", "−0,50".
std::string ShowFixed(double value, int decimals, std::string_view decimalSeparator);
// value to maxDecimals places, trailing zeros dropped down to minDecimals:
// 8,50 → "8,5", 15,25 → "15,25", 11 → "11,0" (2 and 1).
std::string ShowRounded(double value, int maxDecimals, int minDecimals, std::string_view decimalSeparator);
// value to `digits` significant digits, trailing zeros kept: "3,98", "10,2",
// "48,0" (3).
std::string ShowSignificant(double value, int digits, std::string_view decimalSeparator);
// As ShowFixed, with "+" before a positive value: an error or a change.
std::string ShowSigned(double value, int decimals, std::string_view decimalSeparator);

// The places ShowSignificant gives value: what a decision on the shown
// value (a band, a comparison) rounds it to first.
int SignificantDecimals(double value, int digits);

}  // namespace utility
