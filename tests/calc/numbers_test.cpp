#include <gtest/gtest.h>
#include "lumavek_calc.h"
TEST(RoundToDigit, ExtendedQuotientDecidesHalves) { EXPECT_EQ(lumavek::RoundToDigit(2.675, -2), 2.67); }
