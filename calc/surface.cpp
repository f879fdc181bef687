/*
 * Answers questions about a surface made of sections: its outline as one trapezoid, its geometry,
 * its joints and its names. The geometry comes from the templates in detail, run through
 * detail::Calculate, whose argument serves only to name the number type X. Nothing is cached, so a
 * changed surface is simply computed anew.
 */
#include "calc/surface.h"

#include "calc/panel_steps.h"

namespace lumavek {

TPanelDims TSurface::Outline() const
{
    if (Sections.size() == 1) return Sections.front();
    TPanelDims outline;
    if (Sections.empty()) return outline;
    outline.RootChord = Sections.front().RootChord;
    outline.TipChord = Sections.back().TipChord;
    // Each offset counts from its own section's inner chord, so they add up: 10 and 30 put the tip
    // 40 behind the root.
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

std::vector<TSurfaceGeometry> ComputeSectionGeometries(const TSurface& surface)
{
    return detail::Calculate([&]<class X>(X) {
        if (surface.Sections.size() == 1) return std::vector<TSurfaceGeometry>{detail::SurfaceGeometry<X>(surface)};
        return detail::SectionGeometries<X>(surface);
    });
}

std::vector<TSectionJoint> SurfaceJoints(const TSurface& surface)
{
    return detail::Calculate([&]<class X>(X) {
        std::vector<TSectionJoint> joints;
        if (surface.Sections.empty()) return joints;
        TSectionJoint j{0, 0, surface.Sections.front().RootChord};
        joints.push_back(j);
        for (const TSection& s : surface.Sections) {
            // Span covers both sides, hence the half: spans 800 and 400 give stations 0, 400 and
            // 600.
            j.Station = detail::Store(X(j.Station) + X(s.Span) / 2);
            j.LeadingEdge = detail::Store(X(j.LeadingEdge) + s.LeOffset);
            j.Chord = s.TipChord;
            joints.push_back(j);
        }
        return joints;
    });
}

const TSurfaceRoleNames& SurfaceRoleNames(TSurfaceRole role)
{
    // Indexed by the enum's value, so the rows must keep the order of TSurfaceRole.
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
