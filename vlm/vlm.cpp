#include "vlm.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace lumavek::vlm {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegPerRad = 180.0 / kPi;

struct TPoint {
    double X = 0;
    double Y = 0;
};

// Downwash (positive upwards) at P from a straight vortex segment A→B of unit
// strength lying in the wing's plane.
double SegmentDownwash(TPoint a, TPoint b, TPoint p)
{
    const double r1x = p.X - a.X, r1y = p.Y - a.Y;
    const double r2x = p.X - b.X, r2y = p.Y - b.Y;
    const double cross = r1x * r2y - r1y * r2x;
    const double r1 = std::hypot(r1x, r1y), r2 = std::hypot(r2x, r2y);
    const double r0x = b.X - a.X, r0y = b.Y - a.Y;
    // On the segment's line but outside it the segment induces nothing; the
    // formula would give 0/0 there.
    if (std::abs(cross) <= 1e-14 * (r0x * r0x + r0y * r0y))
        return 0;
    const double along = r0x * (r1x / r1 - r2x / r2) + r0y * (r1y / r1 - r2y / r2);
    return along / (4 * kPi * cross);
}

// Downwash at P from a unit vortex leaving Q and running to +∞ along x.
double TrailingDownwash(TPoint q, TPoint p)
{
    const double rx = p.X - q.X, ry = p.Y - q.Y;
    if (ry == 0)
        return 0;  // only the mirrored root leg lies there, and it cancels
    return (1 + rx / std::hypot(rx, ry)) / (4 * kPi * ry);
}

// A horseshoe: bound leg from A to B (A inboard on the right half), trailing
// legs from +∞ into A and from B out to +∞.
double HorseshoeDownwash(TPoint a, TPoint b, TPoint p)
{
    return SegmentDownwash(a, b, p) + TrailingDownwash(b, p) - TrailingDownwash(a, p);
}

struct TPanel {
    TPoint BoundA, BoundB;  // ends of the quarter-chord bound leg
    TPoint Control;         // three-quarter chord, mid-strip
    double Width = 0;       // spanwise extent of the bound leg
};

// Solves a·x = b in place by Gaussian elimination with partial pivoting.
std::vector<double> SolveDense(std::vector<double> a, std::vector<double> b, int n)
{
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::abs(a[i * n + k]) > std::abs(a[pivot * n + k]))
                pivot = i;
        if (a[pivot * n + k] == 0)
            throw std::runtime_error("vortex lattice: singular influence matrix");
        if (pivot != k) {
            for (int j = 0; j < n; ++j)
                std::swap(a[k * n + j], a[pivot * n + j]);
            std::swap(b[k], b[pivot]);
        }
        const double* rowK = &a[k * n];
        for (int i = k + 1; i < n; ++i) {
            double* rowI = &a[i * n];
            const double f = rowI[k] / rowK[k];
            if (f == 0)
                continue;
            for (int j = k + 1; j < n; ++j)
                rowI[j] -= f * rowK[j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j < n; ++j)
            s -= a[i * n + j] * x[j];
        x[i] = s / a[i * n + i];
    }
    return x;
}

}  // namespace

double TPlanform::Area() const { return (RootChord + TipChord) * SemiSpan; }
double TPlanform::AspectRatio() const { return 4 * SemiSpan * SemiSpan / Area(); }
double TPlanform::Taper() const { return TipChord / RootChord; }

double TPlanform::QuarterChordSweepDeg() const
{
    return std::atan((TipLeOffset + (TipChord - RootChord) / 4) / SemiSpan) * kDegPerRad;
}

double TPlanform::LeadingEdgeSweepDeg() const
{
    return std::atan(TipLeOffset / SemiSpan) * kDegPerRad;
}

double TPlanform::Mac() const
{
    const double t = Taper();
    return 2.0 / 3.0 * RootChord * (1 + t + t * t) / (1 + t);
}

double TPlanform::MacLe() const
{
    const double t = Taper();
    const double station = SemiSpan / 3 * (1 + 2 * t) / (1 + t);
    return station * TipLeOffset / SemiSpan;
}

TPlanform PlanformFromShape(double aspectRatio, double taper, double quarterChordSweepDeg)
{
    TPlanform w;
    w.RootChord = 1;
    w.TipChord = taper;
    // AR = (2s)² / (s·(cr + ct)) with cr = 1.
    w.SemiSpan = aspectRatio * (1 + taper) / 4;
    w.TipLeOffset = w.SemiSpan * std::tan(quarterChordSweepDeg / kDegPerRad) + (1 - taper) / 4;
    return w;
}

TWingSolution SolveWing(const TPlanform& wing, const TLattice& lattice)
{
    if (lattice.Strips < 1 || lattice.ChordPanels < 1)
        throw std::invalid_argument("vortex lattice: needs at least one strip and one chordwise panel");
    if (!(wing.SemiSpan > 0) || !(wing.RootChord > 0) || !(wing.TipChord >= 0) ||
        !std::isfinite(wing.SemiSpan) || !std::isfinite(wing.RootChord) ||
        !std::isfinite(wing.TipChord) || !std::isfinite(wing.TipLeOffset))
        throw std::invalid_argument("vortex lattice: semi-span and root chord must be positive, tip chord not negative");

    const int nStrips = lattice.Strips, nChord = lattice.ChordPanels;
    const double s = wing.SemiSpan;
    auto station = [&](int j) {
        if (lattice.Spacing == TSpanSpacing::Uniform)
            return s * j / nStrips;
        return s * std::sin(kPi * j / (2.0 * nStrips));
    };
    auto leadingEdge = [&](double y) { return wing.TipLeOffset * y / s; };
    auto chord = [&](double y) { return wing.RootChord + (wing.TipChord - wing.RootChord) * y / s; };
    // x of the point at the given fraction of the local chord
    auto at = [&](double y, double fraction) { return leadingEdge(y) + chord(y) * fraction; };

    std::vector<TPanel> panels;
    panels.reserve(static_cast<size_t>(nStrips) * nChord);
    for (int j = 0; j < nStrips; ++j) {
        const double y0 = station(j), y1 = station(j + 1), ym = (y0 + y1) / 2;
        for (int i = 0; i < nChord; ++i) {
            const double bound = (i + 0.25) / nChord, control = (i + 0.75) / nChord;
            panels.push_back({{at(y0, bound), y0}, {at(y1, bound), y1}, {at(ym, control), ym}, y1 - y0});
        }
    }

    const int n = static_cast<int>(panels.size());
    std::vector<double> influence(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i) {
        const TPoint p = panels[i].Control;
        for (int k = 0; k < n; ++k) {
            const TPanel& v = panels[k];
            // The left half's image runs from B's mirror to A's mirror, so that
            // its circulation has the same sense in flight as the right half's.
            const TPoint mirrorA{v.BoundB.X, -v.BoundB.Y}, mirrorB{v.BoundA.X, -v.BoundA.Y};
            influence[static_cast<size_t>(i) * n + k] =
                HorseshoeDownwash(v.BoundA, v.BoundB, p) + HorseshoeDownwash(mirrorA, mirrorB, p);
        }
    }
    // Flow tangency on the flat plate at unit angle and unit free-stream speed:
    // the induced downwash cancels the free stream's normal component.
    const std::vector<double> gamma = SolveDense(std::move(influence), std::vector<double>(n, -1.0), n);

    double load = 0, moment = 0;
    for (int k = 0; k < n; ++k) {
        const double l = gamma[k] * panels[k].Width;
        load += l;
        moment += l * (panels[k].BoundA.X + panels[k].BoundB.X) / 2;
    }
    TWingSolution r;
    // Kutta–Joukowski on both halves, over the dynamic pressure ½ρ at unit speed.
    r.LiftSlope = 4 * load / wing.Area();
    r.XAc = moment / load;
    r.AcFraction = (r.XAc - wing.MacLe()) / wing.Mac();
    return r;
}

double AcFraction(double aspectRatio, double taper, double quarterChordSweepDeg, const TLattice& lattice)
{
    return SolveWing(PlanformFromShape(aspectRatio, taper, quarterChordSweepDeg), lattice).AcFraction;
}

std::vector<TCurvePoint> AcCurve(double taper, double aspectRatio, double stepDeg, double maxSweepDeg,
                                 const TLattice& lattice)
{
    if (!(stepDeg > 0) || !(maxSweepDeg >= 0))
        throw std::invalid_argument("sweep curve: step must be positive and the end not negative");
    std::vector<TCurvePoint> curve;
    // Counting steps rather than adding them keeps the last point exactly on
    // the end of the range.
    const int steps = static_cast<int>(std::ceil(maxSweepDeg / stepDeg - 1e-9));
    for (int i = 0; i <= steps; ++i) {
        const double sweep = i == steps ? maxSweepDeg : i * stepDeg;
        curve.push_back({sweep, AcFraction(aspectRatio, taper, sweep, lattice)});
    }
    return curve;
}

}  // namespace lumavek::vlm
