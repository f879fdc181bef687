#include <gtest/gtest.h>

#include <string>

#include "lumavek_calc.h"

using namespace lumavek;

namespace {

struct PanelCase {
    TPanelDims dims;
    double macStation, macLe, mac, acPos, area;
};

class PanelGeometryTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelGeometryTest, DerivesMacAndArea)
{
    const PanelCase& c = GetParam();
    const TPanelGeometry g = ComputePanelGeometry(c.dims);
    EXPECT_NEAR(g.MacStation, c.macStation, 5e-7);
    EXPECT_NEAR(g.MacLe, c.macLe, 5e-7);
    EXPECT_NEAR(g.Mac, c.mac, 5e-7);
    EXPECT_NEAR(g.AcPos, c.acPos, 5e-7);
    EXPECT_NEAR(g.AreaDm2, c.area, 5e-7);
    EXPECT_EQ(g.SemiSpan, c.dims.Span / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelGeometryTest,
    ::testing::Values(
        // rectangular, unswept
        PanelCase{{1000, 200, 200, 0}, 250, 0, 200, 50, 20},
        // tapered with an unswept mid-chord line
        PanelCase{{1500, 250, 150, 50}, 343.75, 22.916667, 204.166667, 73.958333, 30},
        // forward-swept leading edge
        PanelCase{{1600, 260, 180, -20}, 375.757576, -9.393939, 222.424242, 46.212121, 35.2},
        // tailplane of the classic example
        PanelCase{{500, 150, 100, 30}, 116.666667, 14, 126.666667, 45.666667, 6.25}));

TEST(PanelGeometry, MidOffsetOfAnUnsweptMidChordLineIsZero)
{
    const TPanelGeometry g = ComputePanelGeometry({1500, 250, 150, 50});
    EXPECT_EQ(g.MidOffset, 0);
    EXPECT_EQ(g.MidSlope, 0);
    EXPECT_EQ(g.MacMidShift, 0);
}

struct PanelFailure {
    TPanelDims dims;
    const char* message;
};

class PanelFailureTest : public ::testing::TestWithParam<PanelFailure> {};

TEST_P(PanelFailureTest, FailsWithTheFirstFailingOperation)
{
    const PanelFailure& c = GetParam();
    try {
        ComputePanelGeometry(c.dims);
        FAIL() << "no failure";
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelFailureTest,
    ::testing::Values(
        PanelFailure{{0, 200, 200, 50}, "Floating point division by zero"},
        // 0/0 in the leading-edge slope
        PanelFailure{{0, 200, 200, 0}, "Invalid floating point operation"},
        // both chords 0: 0/0 at the MAC station
        PanelFailure{{1000, 0, 0, 10}, "Invalid floating point operation"},
        // chords that cancel: non-zero over zero
        PanelFailure{{1000, 100, -100, 0}, "Floating point division by zero"},
        // the area exceeds the range of a double
        PanelFailure{{1e308, 1e308, 1e308, 0}, "Floating point overflow"}));

}  // namespace
