// Planar vortex-lattice method for a flat, untwisted trapezoidal wing in
// incompressible flow. It supplies the aerodynamic centre that the flying-wing
// charts plot; it knows nothing of the charts' pictures.
#pragma once

#include <span>
#include <vector>

namespace lumavek::vlm {

// One half of a symmetric trapezoidal wing. x runs chordwise backwards from the
// leading edge of the root chord, y spanwise outwards; any consistent length unit.
struct TPlanform {
    double RootChord = 1;
    double TipChord = 1;
    double SemiSpan = 1;
    double TipLeOffset = 0;  // x of the tip's leading edge

    double Area() const;         // whole wing, both halves
    double AspectRatio() const;  // span squared over area
    double Taper() const;        // tip chord over root chord
    double QuarterChordSweepDeg() const;
    double LeadingEdgeSweepDeg() const;
    // The mean aerodynamic chord of the trapezoid: its length and the x of its
    // leading edge.
    double Mac() const;
    double MacLe() const;
};

// The wing with root chord 1 that has the given aspect ratio, taper and
// quarter-chord sweep (degrees, positive swept back).
TPlanform PlanformFromShape(double aspectRatio, double taper, double quarterChordSweepDeg);

// The wing as the flying-wing window describes it: span from tip to tip, root
// and tip chord, and how far the tip's leading edge lies behind the root's.
TPlanform PlanformOfWing(double span, double rootChord, double tipChord, double leOffset);

enum class TSpanSpacing {
    Uniform,
    // Stations s·sin(πj/2N): strips narrow towards the tip, where the load
    // falls off steeply.
    TipClustered,
};

struct TLattice {
    int Strips = 40;       // per semi-span
    int ChordPanels = 12;  // per strip, equal in chord
    TSpanSpacing Spacing = TSpanSpacing::TipClustered;
};

// The lattice the charts' curves are drawn with: its aerodynamic centre lies
// up to about 0.004 ahead of or behind the converged value at 40° to 60° of
// sweep, less than a curve's width on the charts.
inline constexpr TLattice kConvergedLattice{};
// The finer of the two lattices SolveWingConverged extrapolates from; the
// other has half as many strips and chordwise panels. More strips than the
// charts' lattice: the spanwise error is the larger one.
inline constexpr TLattice kExtrapolatedLattice{48, 12, TSpanSpacing::TipClustered};

struct TWingSolution {
    double LiftSlope = 0;  // per radian, on the whole wing's area
    double XAc = 0;        // x of the aerodynamic centre
    double AcFraction = 0; // (XAc − MacLe) / Mac, the charts' x/bSAT
};

// Solves for unit angle of attack. Throws std::invalid_argument for a lattice
// with fewer than one strip or panel, and for a planform whose semi-span or
// root chord is not positive or whose tip chord is negative (a pointed tip,
// tip chord 0, is allowed).
TWingSolution SolveWing(const TPlanform& wing, const TLattice& lattice = kConvergedLattice);

// A half wing of straight-edged panels as its chords from the root to the
// tip: y outwards (the root at 0, increasing), x of the chord's leading
// edge, its length.
struct TWingStation {
    double Y = 0;
    double Le = 0;
    double Chord = 0;
};
// The trapezoid's root and tip.
std::vector<TWingStation> StationsOf(const TPlanform& wing);

// The wing of the stations on a lattice of lattice.Strips strips in all,
// shared among the panels by the spacing's own stations so that strip edges
// lie on every joint, each panel at least one strip. AcFraction is taken
// against the wing's exact mean chord (area-weighted over the panels).
// Throws std::invalid_argument for fewer than two stations, stations not
// outwards, a root chord not positive or a negative chord.
TWingSolution SolvePanelledWing(std::span<const TWingStation> stations, const TLattice& lattice = kConvergedLattice);

// The aerodynamic centre as the lattice converges on it: the solutions on
// two lattices, one of twice the other's boxes, extrapolated to infinitely
// fine boxes, within about 0.0006 of the mean chord over the charts' shapes
// and cranked wings alike (the charts' own lattice is off by up to 0.004).
TWingSolution SolveWingConverged(std::span<const TWingStation> stations);

// x/bSAT of the wing with root chord 1 and the given shape.
double AcFraction(double aspectRatio, double taper, double quarterChordSweepDeg,
                  const TLattice& lattice = kConvergedLattice);

struct TCurvePoint {
    double SweepDeg = 0;
    double AcFraction = 0;
};

// One chart curve: x/bSAT against quarter-chord sweep from 0° to maxSweepDeg
// (both ends included) in steps of stepDeg, for one taper and aspect ratio.
std::vector<TCurvePoint> AcCurve(double taper, double aspectRatio, double stepDeg = 2.5,
                                 double maxSweepDeg = 60,
                                 const TLattice& lattice = kConvergedLattice);

}  // namespace lumavek::vlm
