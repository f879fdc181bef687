/*
 * Checks how ComputePanelGeometry turns a panel's span, two chords and leading-edge offset into
 * the mean chord, its position and the area, and how it fails. Rows of dimensions with worked
 * results feed one parameterised test, and a separate test asks for exact zeros. The failure rows
 * start from one valid panel, change it through a lambda and name the kind of error expected, so
 * the change must make that error the first one the calculation meets.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/calc/failure_rows.h"
#include "calc/lumavek_calc.h"

using namespace lumavek;
using namespace lumavek::test;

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
    // The expected values are written to at most six decimals, so 5e-7 is half a unit of the last
    // one.
    EXPECT_NEAR(g.MacStation, c.macStation, 5e-7);
    EXPECT_NEAR(g.MacLe, c.macLe, 5e-7);
    EXPECT_NEAR(g.Mac, c.mac, 5e-7);
    EXPECT_NEAR(g.AcPos, c.acPos, 5e-7);
    EXPECT_NEAR(g.AreaDm2, c.area, 5e-7);
    // Halving these spans is exact in binary, so no tolerance is needed.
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
    // 150/2 + 50 - 250/2 = 75 + 50 - 125 involves no rounding, so the zeros can be compared
    // exactly.
    EXPECT_EQ(g.MidOffset, 0);
    EXPECT_EQ(g.MidSlope, 0);
    EXPECT_EQ(g.MacMidShift, 0);
}

// Changes of a rectangular, swept panel; the tests are numbered.
using PanelFailureTest = FailureRows<TPanelDims>;
using PanelFailure = FailureRow<TPanelDims>;

TEST_P(PanelFailureTest, FailsWithTheFirstFailingOperation)
{
    ExpectRowFails(TPanelDims{1000, 200, 200, 50}, ComputePanelGeometry);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelFailureTest,
    ::testing::Values(
        PanelFailure{"spanZero", [](TPanelDims& p) { p.Span = 0; }, kDivZero},
        // 0/0 in the leading-edge slope
        PanelFailure{"spanAndOffsetZero", [](TPanelDims& p) { p.Span = p.LeOffset = 0; }, kInvalid},
        // both chords 0: 0/0 at the MAC station
        PanelFailure{"chordsZero",
                     [](TPanelDims& p) {
                         p.RootChord = p.TipChord = 0;
                         p.LeOffset = 10;
                     },
                     kInvalid},
        // chords that cancel: non-zero over zero
        PanelFailure{"chordsCancel",
                     [](TPanelDims& p) {
                         // At the station the numerator is 2 · -100 + 100 = -100 and the
                         // denominator 100 - 100 = 0.
                         p.RootChord = 100;
                         p.TipChord = -100;
                         p.LeOffset = 0;
                     },
                     kDivZero},
        // the area exceeds the range of a double
        PanelFailure{"huge", [](TPanelDims& p) { p = {1e308, 1e308, 1e308, 0}; }, kOverflow}));

}  // namespace
