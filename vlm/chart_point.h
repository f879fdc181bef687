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

// The plot area of a chart of the given calibration, the part of the picture
// a reading means something in: from the first degree of sweep to the last,
// and from the sweep axis up to the highest labelled grid line. The axis sits
// on the lowest tenth of x/bSAT whose row is at or above kChartLowestAxisRow,
// so that the axis labels and title fit below it; the top line is the highest
// twentieth at or below kChartHighestGridRow, leaving the header free.
inline constexpr int kChartLowestAxisRow = 274;
inline constexpr int kChartHighestGridRow = 24;
struct TChartPlotArea {
    int AxisHundredths = 0;  // x/bSAT of the sweep axis, in hundredths
    int TopHundredths = 0;   // x/bSAT of the top line, in hundredths
    // Pixels, all four inclusive: the plot's lines lie on them.
    int Left = kChartPlotLeft;
    int Right = kChartPlotRight;
    int Top = 0;     // row of the top line
    int Bottom = 0;  // row of the sweep axis
    constexpr bool Contains(int column, int row) const
    {
        return column >= Left && column <= Right && row >= Top && row <= Bottom;
    }
};
TChartPlotArea ChartPlotArea(int rowOffset, int rowsPerUnit);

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
