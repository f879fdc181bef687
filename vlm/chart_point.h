// Where a wing lies on the flying-wing charts "graf1.gif" to "graf3.gif",
// by the lattice, and the plot area of a chart's calibration. The charts'
// layout itself (wing_charts.h) belongs to the calculation; the chart
// drawing places its axes and curves with these, and the flying-wing window
// places the marker of the user's own wing with them.
#pragma once

#include "calc/surface.h"
#include "vlm/vlm.h"
#include "calc/wing_charts.h"

namespace lumavek {

// A pixel covers the nearest whole number of an exact position.
int ChartPixel(double exact);

// The plot area of a chart of the given calibration, the part of the picture
// a reading means something in: from the first degree of sweep to the last,
// and from the sweep axis up to the highest labelled grid line
// (kChartLowestAxisRow, kChartHighestGridRow).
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

// The marker of the user's own wing on a chart of the given calibration, by
// the lattice converged (vlm::SolveWingConverged): the one way the windows, the evaluation of a file
// and the drawing place a surface on the charts. A planform the lattice
// cannot take lies off the chart, and the user reads the chart as before.
TChartPoint SurfaceOnChart(const TSurface& wing, double sweepDeg, const TChartScale& scale);

}  // namespace lumavek
