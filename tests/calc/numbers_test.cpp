#include <gtest/gtest.h>

#include <limits>

#include <cfenv>
#include <cmath>
#include <string>

#include "tests/calc/failure_rows.h"
#include "calc/lumavek_calc.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

struct RoundCase {
    double value;
    // Exponent of the power of ten to round to: -2 keeps hundredths, 0 gives whole numbers.
    int digit;
    const char* expected;
};

class RoundToDigitTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDigitTest, RoundsToThePowerOfTenWithTiesToEven)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(NumberToText(RoundToDigit(c.value, c.digit), ","), c.expected) << c.value << " to " << c.digit;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToDigitTest,
    ::testing::Values(
        // The extended quotient sees the double 2.675 as just below the half;
        // a double quotient would round it up to 2.68.
        RoundCase{2.675, -2, "2,67"}, RoundCase{2.345, -2, "2,35"},
        // Exact halves meet the double 0.01, which lies a little above 0.01,
        // and so round towards zero.
        RoundCase{0.125, -2, "0,12"}, RoundCase{0.375, -2, "0,37"}, RoundCase{40.125, -2, "40,12"},
        RoundCase{-4.875, -2, "-4,87"}, RoundCase{123.456, -2, "123,46"},
        RoundCase{-3.14159, -1, "-3,1"}, RoundCase{5.95, -1, "5,9"}, RoundCase{5.96, -1, "6"},
        RoundCase{5.94, -1, "5,9"}, RoundCase{0.2358490566, -3, "0,236"}, RoundCase{-0.0004, -3, "0"},
        RoundCase{0, -2, "0"}, RoundCase{1e15, -2, "1E15"}, RoundCase{2.5, 0, "2"},
        RoundCase{3.5, 0, "4"}));

TEST(RoundToDigit, ValueWithoutThatDigitIsItsOwnRounding)
{
    // 1e17 / 0.01 = 1e19 does not fit a signed 64-bit integer; the last bit
    // of 1e17 is worth 16, so there is nothing at 0.01 to round. A model's
    // 64-digit text gives such values, and they are shown.
    EXPECT_EQ(RoundToDigit(1e17, -2), 1e17);
    EXPECT_EQ(RoundToDigit(-1e17, -2), -1e17);
    EXPECT_EQ(RoundToDigit(1e300, -1), 1e300);
    EXPECT_EQ(RoundToDigit(1e63, -2), 1e63);
    EXPECT_EQ(RoundToDigit(-1.7976931348623157e308, -3), -1.7976931348623157e308);
    EXPECT_EQ(NumberToText(RoundToDigit(1e63, -2), ","), "1E63");
    // Just below the bound the digit is still there and rounded.
    EXPECT_EQ(NumberToText(RoundToDigit(9e16 + 0.5, -2), ","), NumberToText(9e16, ","));
    // What is no number stays a failure.
    ExpectFailure<EMathError>([] { RoundToDigit(std::numeric_limits<double>::quiet_NaN(), -1); }, kInvalid);
    ExpectFailure<EMathError>([] { RoundToDigit(std::numeric_limits<double>::infinity(), -1); }, kInvalid);
}

TEST(RoundToDigit, ResultIsTheRoundedMultipleAsShown)
{
    // n · 0.01 rounded to a double need not be the literal's double; the text
    // shown is what counts.
    EXPECT_EQ(NumberToText(RoundToDigit(123.456, -2), ","), "123,46");
    EXPECT_EQ(NumberToText(RoundToDigit(109.812066, -2), ","), "109,81");
}

// ------------------------------------------------------------ TextToNumber

struct AcceptCase {
    const char* text;
    double expected;
};

class TextToNumberAccepts : public ::testing::TestWithParam<AcceptCase> {};

// The comparison is exact, without tolerance, so a result one bit off the literal's double fails.
TEST_P(TextToNumberAccepts, WithCommaSeparator)
{
    const AcceptCase& c = GetParam();
    EXPECT_EQ(TextToNumber(c.text, ","), c.expected) << '"' << c.text << '"';
}

// Spaces around the number are skipped, and digits may be missing on either side of the separator,
// or on both: "," reads as 0. An exponent mark without digits counts as exponent zero, so "2E" and
// "2e-" give 2. A value too small for a double, such as 1E-400, becomes 0 instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToNumberAccepts,
    ::testing::Values(AcceptCase{"250", 250}, AcceptCase{"12,5", 12.5}, AcceptCase{",5", 0.5},
                      AcceptCase{"7,", 7}, AcceptCase{",", 0}, AcceptCase{"-40", -40},
                      AcceptCase{"+40", 40}, AcceptCase{"  15,5  ", 15.5}, AcceptCase{"4,998", 4.998},
                      AcceptCase{"0,01", 0.01}, AcceptCase{"1E3", 1000}, AcceptCase{"1,5e-2", 0.015},
                      AcceptCase{"2E+2", 200}, AcceptCase{"2E", 2}, AcceptCase{"2e-", 2},
                      AcceptCase{"007", 7}, AcceptCase{"1E-400", 0}));

TEST(TextToNumber, ExponentBeyondDoubleRangeOverflows)
{
    // 1E499 is read in extended precision but cannot be stored as a double.
    ExpectFailure<EOverflow>([] { TextToNumber("1E499", ","); }, kOverflow);
}

// Far more digits than can change the double: the ones past the extended
// range only move the decimal point. Texts that converted before keep their
// bits (the 4 932 zeros).
struct LongTextCase {
    const char* head;
    int zeros;
    const char* tail;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// LongTextCase. Without it, a failing row would be printed as raw bytes.
void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.head << " + " << c.zeros << " zeros + " << c.tail; }

class TextToNumberLongTexts : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(TextToNumberLongTexts, ReadAsTheirValue)
{
    const LongTextCase& c = GetParam();
    // The zeros go between head and tail: "1,", 4940 and "E2" make 1 with 4940 decimal zeros,
    // times 100.
    const std::string text = c.head + std::string(static_cast<std::size_t>(c.zeros), '0') + c.tail;
    EXPECT_EQ(TextToNumber(text, ","), c.expected);
}

// The "E2" row shows that an exponent still counts after thousands of digits, and the " 12,5" row
// that the trailing space is still skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToNumberLongTexts,
    ::testing::Values(LongTextCase{"1,", 4940, "", 1}, LongTextCase{"-1,", 4940, "", -1},
                      LongTextCase{"1,", 4932, "", 1}, LongTextCase{"1,", 20000, "", 1},
                      LongTextCase{" 12,5", 6000, " ", 12.5}, LongTextCase{"1,", 4940, "E2", 100},
                      LongTextCase{"0,00000000001", 4940, "", 1e-11}, LongTextCase{"-0,", 6000, "", -0.0}));

TEST(TextToNumber, LongIntegerBeyondDoubleRangeStillOverflows)
{
    // 1 followed by 4940 zeros is 1e4940, above even the 80-bit extended maximum of about
    // 1.19e4932.
    EXPECT_THROW(TextToNumber("1" + std::string(4940, '0'), ","), EOverflow);
    // Digits and exponent count together: 1e1000 times 1e-499 is 1e501, still above the double
    // maximum of about 1.8e308.
    EXPECT_THROW(TextToNumber("1" + std::string(1000, '0') + "E-499", ","), EOverflow);
}

class TextToNumberRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(TextToNumberRejects, WithTheTextInTheMessage)
{
    const std::string text = GetParam();
    // A plain try block is used because the caught object is inspected afterwards. An exception of
    // another type, such as EOverflow, is not caught here and fails the test.
    try {
        TextToNumber(text, ",");
        FAIL() << "accepted \"" << text << '"';
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
        // The exception carries the input unchanged, including spaces and tabs.
        EXPECT_EQ(e.Text(), text);
    }
}

// An exponent of 500 makes the text malformed, whereas 1E499 is readable and overflows. A tab is
// not skipped as a space is, and a sign must directly precede the number.
INSTANTIATE_TEST_SUITE_P(Cases, TextToNumberRejects,
                         ::testing::Values("", "-", "+", "--40", "-+4", "12.5", "1 000", "15,5,", "E5",
                                           "abc", "\t5", "5-", " - 5", "1,2,3", "1E500", "1E5x",
                                           "0x10", "inf", "nan", "5 mm"));

TEST(TextToNumber, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(TextToNumber("12.5", "."), 12.5);
    EXPECT_THROW(TextToNumber("12,5", "."), EConvertError);
}

// None of these decimals has an exact binary form, so the result must match the double the
// compiler picks for the same literal.
TEST(TextToNumber, RoundsLongTextsToTheNearestDouble)
{
    EXPECT_EQ(TextToNumber("0,1", ","), 0.1);
    EXPECT_EQ(TextToNumber("109,81", ","), 109.81);
    EXPECT_EQ(TextToNumber("57,29577951308232", ","), 57.29577951308232);
}

// ------------------------------------------------------------ NumberToText

struct FormatCase {
    double value;
    const char* expected;
};

class NumberToTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberToTextTest, GeneralFormatWith15Digits)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberToText(c.value, ","), c.expected);
}

// Trailing zeros are dropped after rounding: 0.1 + 0.2 is slightly above 0.3, becomes
// 0.300000000000000 at 15 digits and shows as 0,3.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberToTextTest,
    ::testing::Values(
        FormatCase{0, "0"}, FormatCase{250, "250"}, FormatCase{-12.3, "-12,3"},
        FormatCase{123.46000000000001, "123,46"}, FormatCase{109.81, "109,81"},
        FormatCase{0.236, "0,236"}, FormatCase{-9.75, "-9,75"},
        // Fixed notation from 0.0001 up to below 10^15.
        FormatCase{0.0001, "0,0001"}, FormatCase{0.00012345, "0,00012345"},
        FormatCase{0.0000999, "9,99E-5"}, FormatCase{0.0000015, "1,5E-6"},
        FormatCase{999999999999999, "999999999999999"}, FormatCase{1e15, "1E15"},
        FormatCase{-1.25e15, "-1,25E15"}, FormatCase{1e20, "1E20"}, FormatCase{1.5e300, "1,5E300"},
        FormatCase{2.5e-300, "2,5E-300"},
        // Rounded to 15 significant digits, which may carry into the exponent.
        FormatCase{123456789.123456789, "123456789,123457"}, FormatCase{0.1 + 0.2, "0,3"},
        FormatCase{999999999999999.9, "1E15"}, FormatCase{1.0 / 3, "0,333333333333333"}));

TEST(NumberToText, UsesTheSeparatorItIsGiven) { EXPECT_EQ(NumberToText(12.5, "."), "12.5"); }

// ------------------------------------------------------------ environment

TEST(FloatingPointEnvironment, IsLeftAsFoundAfterSuccessAndFailure)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    // One flag is set beforehand, so the checks notice both a call that adds flags and one that
    // wipes the caller's.
    std::feraiseexcept(FE_INEXACT);
    // A zero span under an offset of 50 divides a non-zero number by zero.
    EXPECT_THROW(ComputePanelGeometry({0, 200, 200, 50}), EZeroDivide);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    EXPECT_NO_THROW(ComputePanelGeometry({1600, 260, 180, -20}));
    // FE_INEXACT is not raised again in between, so it must have survived both calls.
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(FloatingPointEnvironment, FlagsRaisedBeforeACallDoNotFailIt)
{
    // Flags stay set until cleared, so a calculation that detects errors by testing them must not
    // mistake these old ones for its own.
    std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    EXPECT_NO_THROW(ComputePanelGeometry({1000, 200, 200, 0}));
    EXPECT_NO_THROW(TextToNumber("5", ","));
    // Clears the flags so that later tests on this thread do not inherit them.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
