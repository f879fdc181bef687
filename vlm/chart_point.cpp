#include "vlm/chart_point.h"

#include <cmath>
#include <exception>

namespace lumavek {

// Halves go up, also below zero: -0.5 gives 0, -0.7 gives -1, where a bare cast would give 0.
int ChartPixel(double exact) { return static_cast<int>(std::floor(exact + 0.5)); }

TChartPlotArea ChartPlotArea(int rowOffset, int rowsPerUnit)
{
    // In hundredths of x/bSAT, so that the grid's values are exact.
    const auto rowOf = [&](int hundredths) { return ChartRowOf(rowOffset, rowsPerUnit, hundredths / 100.0); };
    TChartPlotArea area;
    // The searches below end only if rows fall as x/bSAT grows.
    if (rowsPerUnit <= 0) {
        // No calibration: nothing is inside.
        area.Top = 1;
        return area;
    }
    int axis = 0;
    // Only one of these two loops moves the axis, ending on the lowest multiple of 0.10 that fits.
    while (rowOf(axis) > kChartLowestAxisRow)
        axis += 10;
    while (rowOf(axis - 10) <= kChartLowestAxisRow)
        axis -= 10;
    int top = axis;
    while (rowOf(top + 5) >= kChartHighestGridRow)
        top += 5;
    area.AxisHundredths = axis;
    area.TopHundredths = top;
    area.Top = ChartPixel(rowOf(top));
    area.Bottom = ChartPixel(rowOf(axis));
    return area;
}

namespace {

// x/bSAT placed on the chart at the sweep.
TChartPoint PlaceOnChart(double fraction, double sweepDeg, int rowOffset, int rowsPerUnit)
{
    TChartPoint point;
    const int row = ChartPixel(ChartRowOf(rowOffset, rowsPerUnit, fraction));
    if (row < 0 || row >= kChartHeight)
        return point;
    point.OnChart = true;
    point.AcFraction = fraction;
    point.Column = ChartPixel(ChartColumnOfSweep(sweepDeg));
    point.Row = row;
    return point;
}

bool SweepOnChart(double sweepDeg) { return sweepDeg >= 0 && sweepDeg <= kChartMaxSweepDeg; }

}  // namespace

TChartPoint WingOnChart(const vlm::TPlanform& wing, double sweepDeg, int rowOffset, int rowsPerUnit,
                        const vlm::TLattice& lattice)
{
    if (!SweepOnChart(sweepDeg)) return TChartPoint();
    return PlaceOnChart(vlm::SolveWing(wing, lattice).AcFraction, sweepDeg, rowOffset, rowsPerUnit);
}

TChartPoint SurfaceOnChart(const TSurface& wing, double sweepDeg, const TChartScale& scale)
{
    // The lattice is laid over a single trapezoid.
    if (wing.Sections.size() != 1) return TChartPoint();
    const TSection& s = wing.Sections.front();
    if (!SweepOnChart(sweepDeg)) return TChartPoint();
    try {
        // Converged, not the curves' own lattice: the marker says where the
        // user's wing truly lies, and a curve drawn a little off shows as such.
        const vlm::TPlanform planform = vlm::PlanformOfWing(s.Span, s.RootChord, s.TipChord, s.LeOffset);
        const double fraction = vlm::SolveWingConverged(vlm::StationsOf(planform)).AcFraction;
        return PlaceOnChart(fraction, sweepDeg, scale.RowOffset, scale.RowsPerUnit);
    } catch (const std::exception&) {
        return TChartPoint();
    }
}

}  // namespace lumavek
