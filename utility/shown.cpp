#include "utility/shown.h"

#include <cmath>

#include "numbers/fp_checked.h"
#include "numbers/numbers.h"

namespace utility {

namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kGroup = " ";

// From 2^53 on every double is a whole number: rounding to places would
// change nothing, and its quotient could leave the range rounding works in.
constexpr double kWholeFrom = 9007199254740992.0;

double RoundedTo(double value, int decimals)
{
    if (!(std::fabs(value) < kWholeFrom)) return value;
    return lumavek::RoundToDigit(value, -decimals);
}

// The text of a value already rounded to `maxDecimals` places, with at least
// minDecimals of them.
std::string Written(double rounded, int minDecimals, std::string_view sep)
{
    std::string text = lumavek::NumberToText(rounded, sep);
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    // A value past 15 digits keeps the general format's exponent.
    if (digits.find('E') == std::string::npos && digits.find_first_not_of("0123456789") == digits.find(sep)) {
        std::size_t point = digits.find(sep);
        std::size_t whole = point == std::string::npos ? digits.size() : point;
        int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - sep.size());
        if (decimals < minDecimals) {
            if (point == std::string::npos) digits += sep;
            digits.append(static_cast<std::size_t>(minDecimals - decimals), '0');
        }
        if (whole >= 4) {
            std::string grouped;
            for (std::size_t i = 0; i < whole; ++i) {
                if (i > 0 && (whole - i) % 3 == 0) grouped += kGroup;
                grouped += digits[i];
            }
            digits = grouped + digits.substr(whole);
        }
    }
    return negative ? std::string(kMinus) + digits : digits;
}

}  // namespace

std::string ShowRounded(double value, int maxDecimals, int minDecimals, std::string_view sep)
{
    return Written(RoundedTo(value, maxDecimals), minDecimals, sep);
}

std::string ShowFixed(double value, int decimals, std::string_view sep)
{
    return ShowRounded(value, decimals, decimals, sep);
}

std::string ShowSigned(double value, int decimals, std::string_view sep)
{
    const double rounded = RoundedTo(value, decimals);
    const std::string text = Written(rounded, decimals, sep);
    // A value that rounds to zero has no sign.
    return rounded > 0 ? "+" + text : text;
}

int SignificantDecimals(double value, int digits)
{
    if (value == 0 || !std::isfinite(value)) return digits - 1;
    lumavek::detail::FpScope scope;
    const double magnitude = std::fabs(value);
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // The logarithm may land a hair off a power of ten; the powers decide.
    if (magnitude < lumavek::detail::PowerOfTen(exponent)) --exponent;
    if (magnitude >= lumavek::detail::PowerOfTen(exponent + 1)) ++exponent;
    int decimals = digits - 1 - exponent;
    // 9,996 to three digits is 10,0: one place fewer.
    if (std::fabs(RoundedTo(value, decimals)) >= lumavek::detail::PowerOfTen(exponent + 1)) --decimals;
    return decimals;
}

std::string ShowSignificant(double value, int digits, std::string_view sep)
{
    const int decimals = SignificantDecimals(value, digits);
    return Written(RoundedTo(value, decimals), decimals < 0 ? 0 : decimals, sep);
}

}  // namespace utility
