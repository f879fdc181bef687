#include "chart_point.h"

#include <cmath>

namespace lumavek {

int ChartPixel(double exact) { return static_cast<int>(std::floor(exact + 0.5)); }

TChartPoint WingOnChart(const vlm::TPlanform& wing, double sweepDeg, int rowOffset, int rowsPerUnit,
                        const vlm::TLattice& lattice)
{
    TChartPoint point;
    if (!(sweepDeg >= 0 && sweepDeg <= kChartMaxSweepDeg))
        return point;
    const double fraction = vlm::SolveWing(wing, lattice).AcFraction;
    const int row = ChartPixel(ChartRowOf(rowOffset, rowsPerUnit, fraction));
    if (row < 0 || row >= kChartHeight)
        return point;
    point.OnChart = true;
    point.AcFraction = fraction;
    point.Column = ChartPixel(ChartColumnOfSweep(sweepDeg));
    point.Row = row;
    return point;
}

}  // namespace lumavek
