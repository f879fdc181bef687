// The flying-wing window's charts, computed with the vortex lattice.
#include "picture_set.h"

#include "wing_chart.h"

namespace pictures {

Pictures DrawChartsSet()
{
    Pictures out;
    for (int chart = 1; chart <= 3; ++chart)
        out.push_back({QStringLiteral("graf%1.gif").arg(chart), lumavek::DrawWingChart(chart)});
    return out;
}

}  // namespace pictures
