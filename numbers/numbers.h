#pragma once
// Number handling shared by every calculation: the extended type all steps
// are evaluated in, the failures, rounding, and text conversion.

#include <cfloat>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumavek {

// Every step is evaluated with a 64-bit significand and stored as a double.
// On x86-64 Linux long double is exactly that format; a platform without it
// needs an emulation behind this one name.
#if LDBL_MANT_DIG == 64
using Extended = long double;
#else
#error "Lumavek needs a long double with a 64-bit significand (x87 extended); this platform's long double is different and no emulation is provided yet."
#endif

// A text that is not a number.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& text);
    const std::string& Text() const noexcept { return text_; }

private:
    std::string text_;
};

// Arithmetic failures, recognised from the floating-point status flags.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};
class EOverflow : public EMathError {
public:
    EOverflow();
};

// value rounded to 10^digit, ties to even; the quotient is formed in extended
// precision so that values close to a half round by their true decimal value.
// A finite value too large to have that digit is its own rounding.
double RoundToDigit(double value, int digit);

// The decimal separator of the user's locale, as UTF-8 ("," in Czech).
std::string LocaleDecimalSeparator();

// Field text to number; throws EConvertError, or EOverflow when the number
// does not fit a double.
double TextToNumber(std::string_view text, std::string_view decimalSeparator);
double TextToNumber(std::string_view text);

// Number to field text: general format, 15 significant digits.
std::string NumberToText(double value, std::string_view decimalSeparator);
std::string NumberToText(double value);

}  // namespace lumavek
