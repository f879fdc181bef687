// Where a wing lies on the flying-wing charts "graf1.gif" to "graf3.gif".
// The chart drawing places its axes and curves with these, and the
// flying-wing window places the marker of the user's own wing with them, so
// a point of the window and a point of the picture cannot drift apart.
#pragma once

#include "vlm.h"

namespace lumavek {

inline constexpr int kChartWidth = 400;
inline constexpr int kChartHeight = 300;
inline constexpr double kChartMaxSweepDeg = 60;

// The sweep axis: 5 pixels a degree put 0° to 60° on 300 columns and leave
// room for the value labels on the left and the curve labels on the right.
inline constexpr int kChartPlotLeft = 44;
inline constexpr double kChartColumnsPerDeg = 5;
inline constexpr int kChartPlotRight = kChartPlotLeft + static_cast<int>(kChartColumnsPerDeg * kChartMaxSweepDeg);

// Exact positions; a pixel covers the nearest whole number (ChartPixel).
constexpr double ChartColumnOfSweep(double sweepDeg) { return kChartPlotLeft + sweepDeg * kChartColumnsPerDeg; }
// The row of a value of x/bSAT on a chart of the given calibration: the
// inverse of ChartValueAtRow, rows counted from the top.
constexpr double ChartRowOf(int rowOffset, int rowsPerUnit, double acFraction)
{
    return kChartHeight + rowOffset - acFraction * rowsPerUnit;
}
int ChartPixel(double exact);

struct TChartPoint {
    // The point lies on the chart: its sweep within 0° to 60° and its pixel
    // inside the picture. Otherwise nothing else is set.
    bool OnChart = false;
    double AcFraction = 0;  // x/bSAT against the wing's true mean chord
    int Column = 0;
    int Row = 0;
};

// The aerodynamic centre of the wing by the charts' own lattice, placed on a
// chart of the given calibration at the quarter-chord sweep sweepDeg (as
// shown to the user). A wing whose sweep lies off the chart is not solved.
TChartPoint WingOnChart(const vlm::TPlanform& wing, double sweepDeg, int rowOffset, int rowsPerUnit,
                        const vlm::TLattice& lattice = vlm::kConvergedLattice);

}  // namespace lumavek
