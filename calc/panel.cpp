/*
 * Runs the shared panel steps with the number type Calculate hands the lambda.
 */
#include "calc/panel.h"

#include "calc/panel_steps.h"

namespace lumavek {

TPanelGeometry ComputePanelGeometry(const TPanelDims& d)
{
    return detail::Calculate([&]<class X>(X) { return detail::PanelGeometry<X>(d); });
}

}  // namespace lumavek
