#pragma once
// The panel model's steps, for the calculations that build on it.

#include "fp_checked.h"
#include "panel.h"
#include "surface.h"

namespace lumavek::detail {

template <class X>
TPanelGeometry PanelGeometry(const TPanelDims& d)
{
    const double L = d.Span, B1 = d.RootChord, B2 = d.TipChord, Xo = d.LeOffset;
    TPanelGeometry g;
    g.SemiSpan = Store(X(L) / 2);
    g.LeSlope = Store(X(Xo) / g.SemiSpan);
    g.MidOffset = Store(X(B2) / 2 + Xo - X(B1) / 2);
    g.MidSlope = Store(X(g.MidOffset) / g.SemiSpan);
    {
        const X num = X(2) * B2 + B1;
        const X den = X(B1) + B2;
        const X third = X(g.SemiSpan) / 3;
        g.MacStation = Store(num / den * third);
    }
    g.MacMidShift = Store(X(g.MacStation) * g.MidSlope);
    g.MacLe = Store(X(g.MacStation) * g.LeSlope);
    g.Mac = Store((X(B1) / 2 + g.MacMidShift - g.MacLe) * 2);
    g.AcPos = Store(X(g.MacLe) + X(g.Mac) / 4);
    g.AreaDm2 = Store((X(B1) + B2) / 2 * L / 10000);
    return g;
}

// The one place where a surface's geometry is formed. A single section is
// the panel model itself, to the last bit.
template <class X>
TSurfaceGeometry SurfaceGeometry(const TSurface& s)
{
    if (s.Sections.empty()) throw std::invalid_argument("a surface needs at least one section");
    if (s.Sections.size() == 1) {
        const TPanelGeometry g = PanelGeometry<X>(s.Sections.front());
        return {g.AreaDm2, g.Mac, g.MacStation, g.MacLe, g.AcPos};
    }
    // Several sections: the area-weighted means of the sections' own
    // geometry belong here, and only here.
    throw ESeveralSections();
}

}  // namespace lumavek::detail
