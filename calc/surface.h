#pragma once
// A lifting surface as the layouts hold it: trapezoidal sections from the
// centre line outwards, and the geometry every calculation, the details and
// the drawing take from it.

#include <stdexcept>
#include <string_view>
#include <vector>

#include "calc/panel.h"

namespace lumavek {

// One section: the trapezoid between its inner and its outer chord, given
// as a whole surface is entered: Span twice its extent on one side,
// RootChord its inner chord, TipChord its outer chord, LeOffset how far its
// outer chord's leading edge lies behind its inner chord's. A surface of one
// section is exactly the trapezoid the windows describe.
using TSection = TPanelDims;

struct TSurface {
    std::vector<TSection> Sections;  // from the centre line outwards, at least one

    static TSurface OneSection(const TPanelDims& dims) { return TSurface{{dims}}; }
    // The outline as one trapezoid: the whole span, the root's and the
    // tip's chord, the tip's leading edge behind the root's.
    TPanelDims Outline() const;
};

// What a surface's geometry is to the layouts: positions chordwise behind
// its root's leading edge, the station from the centre line.
struct TSurfaceGeometry {
    double AreaDm2 = 0;
    double Mac = 0;           // length of the mean aerodynamic chord, mm
    double MacStation = 0;    // y of the mean chord, mm
    double MacLe = 0;         // x of the mean chord's leading edge
    double QuarterPoint = 0;  // x of 25 % of the mean chord
};

// Throws the calculation's failures, and std::invalid_argument for a
// surface without sections. One section is the panel model to the last bit.
// Several: the area is the sum of the sections' areas; the mean chord, its
// station and its leading edge are the area-weighted means of the sections'
// own (each section's leading edges counted from the root's), which is exact
// for straight-edged sections: the mean chord is (2/S)·∫c² dy over the half
// span, its station and leading edge the area's centroid and (2/S)·∫x·c dy.
// The quarter-chord point lies a quarter of the mean chord behind its
// leading edge.
TSurfaceGeometry ComputeSurfaceGeometry(const TSurface& surface);

// Each section's own geometry, placed on the surface: its station from the
// centre line and its leading edges behind the root's. For one section it
// is the surface's geometry.
std::vector<TSurfaceGeometry> ComputeSectionGeometries(const TSurface& surface);

// The inner end of each section: from the centre line (y) and behind the
// root's leading edge (x), in mm; one more than the sections, the tip last.
struct TSectionJoint {
    double Station = 0;
    double LeadingEdge = 0;
    double Chord = 0;
};
std::vector<TSectionJoint> SurfaceJoints(const TSurface& surface);

// The surfaces the layouts are made of. Each has a key (the details' and
// the files' name for it) and its name in the windows and on the drawing.
enum class TSurfaceRole { Wing, Tailplane, UpperWing, LowerWing, Foreplane };

struct TSurfaceRoleNames {
    std::string_view Key;        // wing, tailplane, upperWing, lowerWing, foreplane
    std::string_view Name;       // "Křídlo", "VOP" ... as a heading
    std::string_view DrawnName;  // "křídlo", "VOP" ... inside a sentence and on the drawing
};
const TSurfaceRoleNames& SurfaceRoleNames(TSurfaceRole role);

}  // namespace lumavek
