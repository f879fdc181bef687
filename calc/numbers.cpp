#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale>

#include "fp_checked.h"

namespace lumavek {

EConvertError::EConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid floating point value"), text_(text)
{
}
EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EOverflow::EOverflow() : EMathError("Floating point overflow") {}

namespace detail {
void ThrowForFlags(int flags)
{
    // One operation raises at most one of these (overflow comes with
    // inexact only), but keep a fixed priority all the same.
    if (flags & FE_DIVBYZERO) throw EZeroDivide();
    if (flags & FE_INVALID) throw EInvalidOp();
    throw EOverflow();
}
}  // namespace detail

using detail::Checked;
using detail::FpScope;
using detail::Store;
using detail::X;

namespace {
double PowerOfTen(int digit)
{
    // The double nearest 10^digit, as a literal would give it.
    switch (digit) {
    case -3: return 0.001;
    case -2: return 0.01;
    case -1: return 0.1;
    case 0: return 1.0;
    default: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "1e%d", digit);
        return std::strtod(buf, nullptr);
    }
    }
}
}  // namespace

double RoundToDigit(double value, int digit)
{
    FpScope scope;
    const double factor = PowerOfTen(digit);
    const X q = X(value) / X(factor);
    // Integers of magnitude 2^63 and more do not fit the signed 64-bit result.
    constexpr Extended kLimit = 9223372036854775808.0L;
    const Extended n = std::nearbyintl(q.v);  // the default mode: nearest, ties to even
    if (!(std::fabs(q.v) < kLimit && std::fabs(n) < kLimit)) throw EInvalidOp();
    const auto whole = static_cast<std::int64_t>(n);
    return Store(X(static_cast<Extended>(whole)) * X(factor));
}

std::string LocaleDecimalSeparator()
{
    try {
        const std::locale user("");
        const char point = std::use_facet<std::numpunct<char>>(user).decimal_point();
        return std::string(1, point);
    } catch (const std::exception&) {
        return ".";
    }
}

double TextToNumber(std::string_view text, std::string_view sep)
{
    FpScope scope;
    const auto fail = [&]() -> double { throw EConvertError(std::string(text)); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const auto isDigit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    const auto atSeparator = [&](std::size_t k) {
        return !sep.empty() && text.substr(k, sep.size()) == sep;
    };

    Extended mantissa = 0;
    int scale = 0;  // power of ten the accumulated digits are to be multiplied by
    bool sawNumber = false;
    while (isDigit(i)) {
        mantissa = mantissa * 10 + (text[i] - '0');
        sawNumber = true;
        ++i;
    }
    if (atSeparator(i)) {
        i += sep.size();
        sawNumber = true;
        while (isDigit(i)) {
            mantissa = mantissa * 10 + (text[i] - '0');
            --scale;
            ++i;
        }
    }
    if (!sawNumber) return fail();
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        int exponent = 0;
        while (isDigit(i) && exponent * 10 + (text[i] - '0') < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        scale += expNegative ? -exponent : exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return fail();

    // Digits beyond the significand's reach and large scales round on the
    // way; the digit loop itself cannot fail.
    std::feclearexcept(FE_ALL_EXCEPT);
    // Powers up to 10^27 are exact in extended precision; beyond that the
    // library's powl is within an ulp, which repeated products are not.
    const int magnitude = scale < 0 ? -scale : scale;
    Extended power = 1;
    if (magnitude <= 27)
        for (int k = magnitude; k > 0; --k) power *= 10;
    else
        power = std::pow(static_cast<Extended>(10), static_cast<Extended>(magnitude));
    Extended value = scale < 0 ? mantissa / power : mantissa * power;
    if (negative) value = -value;
    std::feclearexcept(FE_ALL_EXCEPT);
    // Only an absurdly long text gets past the extended range.
    if (!std::isfinite(value)) throw EOverflow();
    return Store(X(value));
}

double TextToNumber(std::string_view text) { return TextToNumber(text, LocaleDecimalSeparator()); }

std::string NumberToText(double value, std::string_view sep)
{
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    // 15 significant digits, correctly rounded: d.dddddddddddddde±x
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0";
            out += sep;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += sep;
                out += digits.substr(intDigits);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        out += "E";
        out += std::to_string(exponent);
    }
    return out;
}

std::string NumberToText(double value) { return NumberToText(value, LocaleDecimalSeparator()); }

}  // namespace lumavek
