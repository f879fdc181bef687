// The flying-wing charts "graf1.gif" to "graf3.gif": x/bSAT of the aerodynamic
// centre against quarter-chord sweep, one curve per aspect ratio, computed with
// the vortex lattice and drawn exactly to the calibration the flying-wing
// window reads them with.
#pragma once

#include "vlm/chart_point.h"
#include "calc/layouts.h"
#include "vlm/vlm.h"
#include "calc/wing_charts.h"
#include "numbers/text_format.h"

#include <QColor>
#include <QImage>

#include <iterator>
#include <vector>

namespace lumavek {

inline constexpr double kChartSweepStepDeg = 2.5;
// One curve each; the charts serve wings with aspect ratios below 6.
static_assert(kChartAspectRatios[std::size(kChartAspectRatios) - 1] < kChartlessAspectRatio);

// The chart (1 to 3) as the calculation names it; throws std::invalid_argument
// for any other number.
TWingChart WingChartOf(int chart);

// The taper each chart is drawn for, standing for its whole taper class.
double ChartTaper(int chart);

struct TChartCurve {
    int AspectRatio = 0;
    std::vector<vlm::TCurvePoint> Points;
};

// The curves of a chart, from 0° to 60° sweep.
std::vector<TChartCurve> ComputeChartCurves(int chart,
                                            const vlm::TLattice& lattice = vlm::kConvergedLattice,
                                            double stepDeg = kChartSweepStepDeg);

// Where the drawing puts a value on the chart (1 to 3). Rows count from the
// top, as ChartValueAtRow counts them; fractions are exact positions, a pixel
// covers the nearest whole number. The sweep's column: ChartColumnOfSweep.
double ChartRowOfValue(int chart, double acFraction);

// Colour of the curve of the n-th aspect ratio of kChartAspectRatios. The curves
// keep clear of red, the colour of the window's cross-hair.
QColor ChartCurveColour(int index);

// The picture of kChartWidth × kChartHeight pixels. Needs a QGuiApplication for its fonts. The first form
// computes the curves on the converged lattice, which takes a few seconds.
// At a scale of 2 the picture is 800 × 600 for high-density screens, drawn to
// the same calibration: the block of 2 × 2 pixels at 2c, 2r stands for the
// plain picture's pixel c, r. In English only the captions and the numbers'
// decimal point differ: the grid and the curves lie on the same pixels.
QImage DrawWingChart(int chart);
QImage DrawWingChart(int chart, const std::vector<TChartCurve>& curves, int scale = 1,
                     Language language = Language::Czech);

}  // namespace lumavek
