// The calculation core's English texts: those the command-line calculator
// has spoken in English so far. Every other code is written in Czech until
// it has an English text here.
#include "catalogue.h"

namespace lumavek::detail {

using C = TTextCode;

const TPattern kEnglish[] = {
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
