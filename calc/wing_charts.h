// The flying-wing charts "graf1.gif" to "graf3.gif" as the calculation, the
// chart drawing and the flying-wing window all see them: the picture's
// surface, where the plot stands on it, the calibration each chart is read
// with, and which wing is shown which chart. Everything that draws, reads or
// describes a chart takes its numbers from here, so that a pixel of the
// window, a pixel of the picture and a value of the calculation cannot drift
// apart. Plain constants, no Qt.
#pragma once

namespace lumavek {

// ---- the picture ----
// The charts are drawn to the size of the window's paint box, which shows
// them at its top-left corner, and the cross-hair moves on the same surface.
inline constexpr int kChartWidth = 400;
inline constexpr int kChartHeight = 300;
inline constexpr double kChartMaxSweepDeg = 60;

// The sweep axis: 5 pixels a degree put 0° to 60° on 300 columns and leave
// room for the value labels on the left and the curve labels on the right.
inline constexpr int kChartPlotLeft = 44;
inline constexpr double kChartColumnsPerDeg = 5;
inline constexpr int kChartPlotRight = kChartPlotLeft + static_cast<int>(kChartColumnsPerDeg * kChartMaxSweepDeg);
static_assert(kChartPlotRight < kChartWidth);

// The plot's rows: the sweep axis sits on the lowest tenth of x/bSAT whose
// row is at or above kChartLowestAxisRow, so that the axis labels and title
// fit below it; the top line is the highest twentieth at or below
// kChartHighestGridRow, leaving the header free.
inline constexpr int kChartLowestAxisRow = 274;
inline constexpr int kChartHighestGridRow = 24;

// ---- the calibration ----
// A row of a chart means x/bSAT = (kChartHeight - row + RowOffset) / RowsPerUnit.
struct TChartScale {
    int RowOffset = 0;
    int RowsPerUnit = 0;
};
// Charts 1 and 2 share theirs; chart 3 stands 53 rows higher.
inline constexpr TChartScale kChart1Scale{25, 530};
inline constexpr TChartScale kChart2Scale{25, 530};
inline constexpr TChartScale kChart3Scale{-28, 530};

// Exact positions; a pixel covers the nearest whole number (ChartPixel).
constexpr double ChartColumnOfSweep(double sweepDeg) { return kChartPlotLeft + sweepDeg * kChartColumnsPerDeg; }
// The row of a value of x/bSAT on a chart of the given calibration: the
// inverse of ChartValueAtRow, rows counted from the top.
constexpr double ChartRowOf(int rowOffset, int rowsPerUnit, double acFraction)
{
    return kChartHeight + rowOffset - acFraction * rowsPerUnit;
}

// ---- which chart ----
// A wing of this aspect ratio or more needs no chart: its x/bSAT is
// kFinalAcFraction. Below it the taper chooses the chart: up to
// kChart1MaxTaper chart 1, up to kChart2MaxTaper chart 2, above it chart 3.
inline constexpr double kChartlessAspectRatio = 6;
inline constexpr double kChart1MaxTaper = 0.3;
inline constexpr double kChart2MaxTaper = 0.7;
// The taper class of charts 1 to 3 as their headers and descriptions name it
// (the tests hold these to the thresholds above).
inline constexpr const char* kChartTaperClasses[] = {"do 0,3", "0,3 až 0,7", "nad 0,7"};
// The same in English, as the English charts write them.
inline constexpr const char* kChartTaperClassesEnglish[] = {"up to 0.3", "0.3 to 0.7", "above 0.7"};

// ---- what the charts' curves are drawn for ----
// One curve per aspect ratio; each chart's curves for the one taper of its
// class that lies nearest, in the worst case over these aspect ratios and
// sweeps 0° to 60°, to the curves of every other taper of the class (in
// steps of 0.05). The details name a wing off these curves.
inline constexpr int kChartAspectRatios[] = {1, 2, 3, 4, 5};
inline constexpr double kChartCurveTapers[] = {0.2, 0.5, 0.85};
static_assert(kChartCurveTapers[0] <= kChart1MaxTaper);
static_assert(kChartCurveTapers[1] > kChart1MaxTaper && kChartCurveTapers[1] <= kChart2MaxTaper);
static_assert(kChartCurveTapers[2] > kChart2MaxTaper);
static_assert(kChartAspectRatios[4] < kChartlessAspectRatio);

}  // namespace lumavek
