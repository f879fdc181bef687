// The flying-wing window's charts, computed with the vortex lattice.
#include "tools/pictures/picture_set.h"

#include <map>

#include "tools/pictures/draw.h"
#include "tools/charts/wing_chart.h"

namespace pictures {

Pictures DrawChartsSet()
{
    Pictures out;
    // The curves take seconds to compute; the doubled pictures reuse them.
    static std::map<int, std::vector<lumavek::TChartCurve>> curves;
    for (int chart = 1; chart <= 3; ++chart) {
        if (!curves.count(chart)) curves[chart] = lumavek::ComputeChartCurves(chart);
        out.push_back(Worded({QStringLiteral("graf%1.gif").arg(chart),
                              lumavek::DrawWingChart(chart, curves[chart], DrawingScale(), DrawingLanguage())}));
    }
    return out;
}

}  // namespace pictures
