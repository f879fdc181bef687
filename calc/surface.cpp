#include "surface.h"

#include "panel_steps.h"

namespace lumavek {

TPanelDims TSurface::Outline() const
{
    if (Sections.size() == 1) return Sections.front();
    TPanelDims outline;
    if (Sections.empty()) return outline;
    outline.RootChord = Sections.front().RootChord;
    outline.TipChord = Sections.back().TipChord;
    for (const TSection& s : Sections) {
        outline.Span += s.Span;
        outline.LeOffset += s.LeOffset;
    }
    return outline;
}

TSurfaceGeometry ComputeSurfaceGeometry(const TSurface& surface)
{
    return detail::Calculate([&]<class X>(X) { return detail::SurfaceGeometry<X>(surface); });
}

const TSurfaceRoleNames& SurfaceRoleNames(TSurfaceRole role)
{
    static const TSurfaceRoleNames names[] = {
        {"wing", "Křídlo", "křídlo"},
        {"tailplane", "VOP", "VOP"},
        {"upperWing", "Horní křídlo", "horní křídlo"},
        {"lowerWing", "Dolní křídlo", "dolní křídlo"},
        {"foreplane", "Přední plocha", "přední plocha"},
    };
    return names[static_cast<int>(role)];
}

}  // namespace lumavek
