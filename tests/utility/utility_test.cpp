/*
 * Checks the text that the number formatting functions produce and the count of decimals behind
 * significant digits. A table drives one parameterised test: each row pairs a wrapper with a value
 * and its expected text, and the test body passes a comma as the separator. Separate tests cover a
 * decimal point, the floating-point exception flags and the decimals count called directly.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "utility/shown.h"

using namespace utility;

namespace {

struct ShownCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* Name;
    std::string (*Show)(double, std::string_view);
    double Value;
    const char* Expected;
};

// The wrappers fix the digit counts, so that functions with different parameter lists fit the one
// pointer type in the table.
std::string Fixed0(double v, std::string_view s) { return ShowFixed(v, 0, s); }
std::string Fixed2(double v, std::string_view s) { return ShowFixed(v, 2, s); }
std::string Fixed3(double v, std::string_view s) { return ShowFixed(v, 3, s); }
// At most two places, at least one: 11.0 loses one zero and reads "11,0", while 15.25 keeps both
// digits.
std::string Rounded21(double v, std::string_view s) { return ShowRounded(v, 2, 1, s); }
std::string Rounded20(double v, std::string_view s) { return ShowRounded(v, 2, 0, s); }
std::string Signed2(double v, std::string_view s) { return ShowSigned(v, 2, s); }
std::string Significant3(double v, std::string_view s) { return ShowSignificant(v, 3, s); }

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, WritesTheRoundedValueAsTheWindowShowsIt)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(c.Show(c.Value, ","), c.Expected) << c.Value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shown,
    ::testing::Values(
        // Grouped by thousands from four digits on, with a space.
        ShownCase{"Thousands", Fixed0, 9435.000000001, "9 435"}, ShownCase{"Millions", Fixed0, 1234567.4, "1 234 567"},
        ShownCase{"ThreeDigits", Fixed0, 133.0, "133"}, ShownCase{"RoundsHalfToEven", Fixed0, 132.5, "132"},
        ShownCase{"TrailingZerosKept", Fixed3, 2.4, "2,400"}, ShownCase{"MinusSign", Fixed2, -0.5, "\u22120,50"},
        ShownCase{"NegativeGrouped", Fixed0, -13182.2, "\u221213 182"},
        // A value that rounds to zero has no sign.
        ShownCase{"NoNegativeZero", Fixed2, -0.004, "0,00"}, ShownCase{"SignedPlus", Signed2, 0.1465, "+0,15"},
        ShownCase{"SignedMinus", Signed2, -0.3173, "\u22120,32"}, ShownCase{"SignedZero", Signed2, 0.001, "0,00"},
        // Trailing zeros dropped down to the fewest places.
        ShownCase{"DroppedToOne", Rounded21, 8.5, "8,5"}, ShownCase{"KeptTwo", Rounded21, 15.25, "15,25"},
        ShownCase{"PaddedToOne", Rounded21, 11.0, "11,0"}, ShownCase{"DroppedToNone", Rounded20, 10.0, "10"},
        ShownCase{"SignificantSmall", Significant3, 3.975, "3,98"}, ShownCase{"SignificantTens", Significant3, 10.23, "10,2"},
        ShownCase{"SignificantZeroKept", Significant3, 47.999904, "48,0"},
        // 9,996 rounds up into the next decade, and keeps three digits.
        ShownCase{"SignificantCarry", Significant3, 9.996, "10,0"},
        ShownCase{"SignificantHundreds", Significant3, 1234.5, "1 230"},
        ShownCase{"SignificantTiny", Significant3, 0.0012345, "0,00123"},
        // From 2^53 on a double is whole: nothing to round, the general format.
        ShownCase{"Huge", Fixed2, 1e300, "1E300"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Shown, TakesTheSeparatorItIsGiven)
{
    EXPECT_EQ(ShowFixed(12345.678, 2, "."), "12 345.68");
    EXPECT_EQ(ShowRounded(0.5, 3, 1, "."), "0.5");
}

TEST(Shown, LeavesTheCallersFlagsAlone)
{
    // Exception flags stay raised until cleared, so one left by earlier code would fail the check
    // below.
    std::feclearexcept(FE_ALL_EXCEPT);
    ShowSignificant(3.975, 3, ",");
    ShowFixed(2.0 / 3.0, 2, ",");
    EXPECT_FALSE(std::fetestexcept(FE_INEXACT | FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO));
}

TEST(SignificantDecimals, CountsThePlacesOfTheShownValue)
{
    EXPECT_EQ(SignificantDecimals(3.975, 3), 2);
    EXPECT_EQ(SignificantDecimals(10.23, 3), 1);
    // The count follows the rounded value: 9.996 becomes 10.0, which needs one place, not two.
    EXPECT_EQ(SignificantDecimals(9.996, 3), 1);
    // Negative when rounding falls left of the decimal point: the third digit of 1000 is its tens.
    EXPECT_EQ(SignificantDecimals(1000, 3), -1);
    // Leading zeros are not significant: 0.00100 takes five places to show three digits.
    EXPECT_EQ(SignificantDecimals(0.001, 3), 5);
}

}  // namespace
