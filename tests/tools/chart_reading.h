// Reading a chart picture the way the flying-wing window reads it: a pixel row
// turned into x/bSAT by ChartValueAtRow.
#pragma once

#include "calc/layouts.h"
#include "tools/charts/wing_chart.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <vector>

namespace chart_reading {

// One row of the picture, plus the rounding of the reading to thousandths.
inline constexpr double kOneRow = 1.0 / 530 + 0.0005;

inline double Reading(int chart, int row)
{
    return lumavek::ChartValueAtRow(lumavek::kChartHeight, row,
                                    lumavek::ChartInfo(lumavek::WingChartOf(chart)).Scale);
}

inline double DistanceToMultiple(double v, double step)
{
    return std::abs(v - step * std::round(v / step));
}

// The row in the column whose pixel has the colour and reads nearest to value,
// or -1 when the column has no such pixel.
inline int NearestRowOfColour(const QImage& image, int column, const QColor& colour, int chart,
                              double value)
{
    int found = -1;
    for (int row = 0; row < image.height(); ++row)
        if (image.pixelColor(column, row) == colour &&
            (found < 0 ||
             std::abs(Reading(chart, row) - value) < std::abs(Reading(chart, found) - value)))
            found = row;
    return found;
}

inline int SweepColumn(double sweepDeg)
{
    return static_cast<int>(std::lround(lumavek::ChartColumnOfSweep(sweepDeg)));
}

struct GridScan {
    int AxisRow = -1;                // the lowest black pixel: the sweep axis
    std::vector<int> Lines;          // grey pixels above it
    std::vector<int> LabelledLines;  // the darker of them
};

// Scans a column upwards from the sweep axis to where the grid's spacing ends,
// which leaves out the sweep labels below and the header above. Curve pixels
// (anything not grey) are passed over.
inline GridScan ScanGrid(const QImage& image, int column)
{
    GridScan scan;
    int row = image.height() - 1;
    while (row >= 0 && image.pixelColor(column, row) != Qt::black)
        --row;
    scan.AxisRow = row;
    for (int white = 0, r = row - 1; r >= 0 && white <= 8; --r) {
        const QColor c = image.pixelColor(column, r);
        if (c == Qt::white) {
            ++white;
            continue;
        }
        white = 0;
        if (c.red() != c.green() || c.green() != c.blue() || c == Qt::black)
            continue;
        scan.Lines.push_back(r);
        if (c.lightness() < 200)
            scan.LabelledLines.push_back(r);
    }
    return scan;
}

}  // namespace chart_reading
