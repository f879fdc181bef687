#pragma once
// The panel model's steps, for the calculations that build on it.

#include "numbers/fp_checked.h"
#include "calc/panel.h"
#include "calc/surface.h"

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
        // With Span 1000, chords 200 and 100: 400 / 300 * 166.67 puts the station at 222.2.
        const X num = X(2) * B2 + B1;
        const X den = X(B1) + B2;
        const X third = X(g.SemiSpan) / 3;
        g.MacStation = Store(num / den * third);
    }
    g.MacMidShift = Store(X(g.MacStation) * g.MidSlope);
    g.MacLe = Store(X(g.MacStation) * g.LeSlope);
    g.Mac = Store((X(B1) / 2 + g.MacMidShift - g.MacLe) * 2);
    g.AcPos = Store(X(g.MacLe) + X(g.Mac) / 4);
    // Dividing by 10000 turns mm² into dm²: 150 * 1000 gives 15.
    g.AreaDm2 = Store((X(B1) + B2) / 2 * L / 10000);
    return g;
}

// Each section's geometry placed on the surface: its station from the
// centre line and its leading edge behind the root's, the offsets of the
// sections inside it added up outwards.
template <class X>
std::vector<TSurfaceGeometry> SectionGeometries(const TSurface& s)
{
    if (s.Sections.empty()) throw std::invalid_argument("a surface needs at least one section");
    std::vector<TSurfaceGeometry> placed;
    placed.reserve(s.Sections.size());
    double innerStation = 0, innerLe = 0;
    for (const TSection& section : s.Sections) {
        const TPanelGeometry g = PanelGeometry<X>(section);
        TSurfaceGeometry p;
        p.AreaDm2 = g.AreaDm2;
        p.Mac = g.Mac;
        p.MacStation = Store(X(innerStation) + g.MacStation);
        p.MacLe = Store(X(innerLe) + g.MacLe);
        p.QuarterPoint = Store(X(innerLe) + g.AcPos);
        placed.push_back(p);
        innerStation = Store(X(innerStation) + g.SemiSpan);
        innerLe = Store(X(innerLe) + section.LeOffset);
    }
    return placed;
}

// The one place where a surface's geometry is formed. A single section is
// the panel model itself, to the last bit; several form the area-weighted
// means of their own geometry.
template <class X>
TSurfaceGeometry SurfaceGeometry(const TSurface& s)
{
    if (s.Sections.empty()) throw std::invalid_argument("a surface needs at least one section");
    if (s.Sections.size() == 1) {
        const TPanelGeometry g = PanelGeometry<X>(s.Sections.front());
        return {g.AreaDm2, g.Mac, g.MacStation, g.MacLe, g.AcPos};
    }
    const std::vector<TSurfaceGeometry> placed = SectionGeometries<X>(s);
    X area = 0, chord = 0, station = 0, le = 0;
    for (const TSurfaceGeometry& p : placed) {
        area = area + p.AreaDm2;
        chord = chord + X(p.Mac) * p.AreaDm2;
        station = station + X(p.MacStation) * p.AreaDm2;
        le = le + X(p.MacLe) * p.AreaDm2;
    }
    TSurfaceGeometry g;
    g.AreaDm2 = Store(area);
    g.Mac = Store(chord / g.AreaDm2);
    g.MacStation = Store(station / g.AreaDm2);
    g.MacLe = Store(le / g.AreaDm2);
    g.QuarterPoint = Store(X(g.MacLe) + X(g.Mac) / 4);
    return g;
}

}  // namespace lumavek::detail
