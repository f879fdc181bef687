// The calculation core's English texts: those the command-line calculator
// has spoken in English so far (its lines of a model's result, the
// stability warning, the messages of a stored reading). Every other code is
// written in Czech until it has an English text here.
#include "calc/catalogue.h"

namespace lumavek::detail {

using C = TTextCode;

const TPattern kEnglish[] = {
    {C::CalcModelName, "'{0}'"},
    {C::CalcModelNote, "Note: {0}"},
    {C::CalcStage1, "Aspect ratio {0}, sweep angle {1}°, {2}"},
    {C::CalcChart, "chart {0}"},
    {C::CalcNoChart, "no chart needed"},
    {C::CalcNoChartPanels, "no chart applies"},
    {C::CalcAcFractionFinal, "x/bSAT {0} (aspect ratio 6 or more)"},
    {C::CalcAcFractionReading, "x/bSAT {0} (the stored chart reading)"},
    {C::CalcAcFractionMarker, "x/bSAT {0} from the marker of your wing (the model has no stored chart reading)"},
    {C::CalcAcFractionLattice, "x/bSAT {0} (the vortex lattice of the planform of several panels)"},
    {C::CalcSurfacePanels, "{0} (panels: {1}): root {2}"},
    {C::CalcPanel, "panel {0}: span {1}, tip chord {2}, offset {3}"},
    {C::CalcCgFrom, "{0} mm from the wing's leading edge"},
    {C::CalcCgAhead, "{0} mm ahead of the wing's leading edge"},
    {C::CalcCgBehind, "{0} mm behind the wing's leading edge"},
    {C::CalcCgOnEdge, "on the wing's leading edge"},
    {C::CalcPercent, "{0} % of the wing's root chord"},
    {C::CalcResult, "Result: CG {0}, {1}"},
    {C::CalcResultFromMarker, "Result from the marker: CG {0}, {1}"},
    {C::ReadingBehindNeutralPoint,
     "Warning: the CG by the x/bSAT read off the chart, {0} ({1} mm), lies {2} the neutral point of your wing "
     "({3} mm): the model would be unstable."},
    {C::WordAtNeutralPoint, "at"},
    {C::WordBehindNeutralPoint, "behind"},
    {C::EvaluateReadingOtherChart, "The stored reading is of chart {0}, but the wing's dimensions lead to chart {1}."},
    {C::EvaluateOffChart,
     "The model has no stored chart reading and the wing lies off the chart; read x/bSAT in the window."},
};
const std::size_t kEnglishCount = std::size(kEnglish);

}  // namespace lumavek::detail
