#include "vlm/vlm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

constexpr double kQuarterOverPi = 1 / (4 * kPi);

// What a lattice node contributes at one control point P: the unit vector from
// the node to P, and the downwash at P of a unit vortex leaving the node and
// running to +∞ along x. Every horseshoe whose leg starts or ends at the node
// shares these, so each node costs one square root per control point.
struct TNodeView {
    double Dx = 0, Dy = 0;  // P − node
    double Ux = 0, Uy = 0;  // the same, of unit length
    double Trailing = 0;
};

TNodeView ViewFrom(TPoint node, TPoint p)
{
    TNodeView v;
    v.Dx = p.X - node.X;
    v.Dy = p.Y - node.Y;
    const double r = std::sqrt(v.Dx * v.Dx + v.Dy * v.Dy);
    v.Ux = v.Dx / r;
    v.Uy = v.Dy / r;
    // On the trailing leg's own line only the mirrored root leg lies, and the
    // two halves' legs there cancel.
    v.Trailing = v.Dy == 0 ? 0 : (1 + v.Ux) * kQuarterOverPi / v.Dy;
    return v;
}

// Downwash (positive upwards) at P from a horseshoe of unit strength: a bound
// leg from A to B in the wing's plane, trailing legs from +∞ into A and from B
// out to +∞.
double HorseshoeDownwash(const TNodeView& a, const TNodeView& b)
{
    const double cross = a.Dx * b.Dy - a.Dy * b.Dx;
    const double r0x = a.Dx - b.Dx, r0y = a.Dy - b.Dy;  // B − A
    double bound = 0;
    // On the bound leg's line but outside it the leg induces nothing; the
    // formula would give 0/0 there.
    if (std::abs(cross) > 1e-14 * (r0x * r0x + r0y * r0y))
        bound = (r0x * (a.Ux - b.Ux) + r0y * (a.Uy - b.Uy)) * kQuarterOverPi / cross;
    return bound + b.Trailing - a.Trailing;
}

// Two doubles side by side: the products of the solver run two at a time on
// every x86-64 processor (SSE2), with GCC's and Clang's vector extension.
using TPair = double __attribute__((vector_size(16)));

TPair LoadPair(const double* p)
{
    TPair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A dot product in four independent sums of pairs, so that the additions
// need not wait for each other.
double Dot(const double* a, const double* b, int n)
{
    TPair s0{0, 0}, s1{0, 0}, s2{0, 0}, s3{0, 0};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        s0 += LoadPair(a + i) * LoadPair(b + i);
        s1 += LoadPair(a + i + 2) * LoadPair(b + i + 2);
        s2 += LoadPair(a + i + 4) * LoadPair(b + i + 4);
        s3 += LoadPair(a + i + 6) * LoadPair(b + i + 6);
    }
    const TPair s = (s0 + s1) + (s2 + s3);
    double sum = s[0] + s[1];
    for (; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

// The unknowns are numbered strip by strip, and neighbouring strips couple
// far more strongly with each other than with the rest of the wing. The
// inverses of the diagonal blocks of a few strips each make a preconditioner
// under which GMRES converges in a few dozen matrix products: far cheaper
// than eliminating the whole matrix, which took most of a solution's time.
class TBlockJacobi {
public:
    TBlockJacobi(const std::vector<double>& a, int n, int block)
    {
        for (int start = 0; start < n; start += block) {
            const int m = std::min(block, n - start);
            blocks_.push_back({start, m, inverses_.size()});
            inverses_.resize(inverses_.size() + static_cast<size_t>(m) * m);
        }
        std::vector<double> f, column;
        std::vector<int> piv;
        for (const TBlock& b : blocks_) {
            const int m = b.Size;
            // LU with partial pivoting, then the inverse column by column.
            f.assign(static_cast<size_t>(m) * m, 0.0);
            piv.assign(static_cast<size_t>(m), 0);
            for (int i = 0; i < m; ++i)
                for (int j = 0; j < m; ++j)
                    f[i * m + j] = a[static_cast<size_t>(b.Start + i) * n + b.Start + j];
            for (int k = 0; k < m; ++k) {
                int p = k;
                for (int i = k + 1; i < m; ++i)
                    if (std::abs(f[i * m + k]) > std::abs(f[p * m + k]))
                        p = i;
                if (f[p * m + k] == 0)
                    throw std::runtime_error("vortex lattice: singular influence matrix");
                piv[k] = p;
                if (p != k)
                    for (int j = 0; j < m; ++j)
                        std::swap(f[k * m + j], f[p * m + j]);
                for (int i = k + 1; i < m; ++i) {
                    const double factor = f[i * m + k] /= f[k * m + k];
                    for (int j = k + 1; j < m; ++j)
                        f[i * m + j] -= factor * f[k * m + j];
                }
            }
            double* inverse = &inverses_[b.Inverse];
            for (int c = 0; c < m; ++c) {
                column.assign(static_cast<size_t>(m), 0.0);
                column[c] = 1;
                for (int k = 0; k < m; ++k)
                    if (piv[k] != k)
                        std::swap(column[k], column[piv[k]]);
                for (int i = 1; i < m; ++i)
                    column[i] -= Dot(&f[static_cast<size_t>(i) * m], column.data(), i);
                for (int i = m - 1; i >= 0; --i) {
                    const size_t row = static_cast<size_t>(i) * m + i + 1;
                    column[i] = (column[i] - Dot(&f[row], &column[i + 1], m - i - 1)) / f[row - 1];
                }
                for (int i = 0; i < m; ++i)
                    inverse[i * m + c] = column[i];
            }
        }
    }

    // x := M⁻¹·x; work holds at least as many numbers as the largest block.
    void Apply(double* x, std::vector<double>& work) const
    {
        for (const TBlock& b : blocks_) {
            const double* inverse = &inverses_[b.Inverse];
            double* v = x + b.Start;
            work.resize(std::max(work.size(), static_cast<size_t>(b.Size)));
            for (int i = 0; i < b.Size; ++i)
                work[i] = Dot(inverse + static_cast<size_t>(i) * b.Size, v, b.Size);
            std::copy(work.begin(), work.begin() + b.Size, v);
        }
    }

private:
    struct TBlock {
        int Start, Size;
        size_t Inverse;
    };
    std::vector<TBlock> blocks_;
    std::vector<double> inverses_;
};

void Multiply(const std::vector<double>& a, const double* x, double* y, int n)
{
    for (int i = 0; i < n; ++i)
        y[i] = Dot(&a[static_cast<size_t>(i) * n], x, n);
}

// Solves a·x = b by restarted GMRES, preconditioned on the right with the
// matrix's diagonal blocks, to a residual of 1e-12 of b's: the aerodynamic
// centre then agrees with a direct elimination's to about 1e-12, far below
// anything the charts or the marker can show.
std::vector<double> SolveIterative(const std::vector<double>& a, const std::vector<double>& b, int n, int block)
{
    constexpr int kRestart = 60;
    constexpr int kMaxRestarts = 20;
    constexpr double kTolerance = 1e-12;
    const TBlockJacobi precondition(a, n, block);
    std::vector<double> scratch;

    double bNorm = 0;
    for (double v : b)
        bNorm += v * v;
    bNorm = std::sqrt(bNorm);
    std::vector<double> x(static_cast<size_t>(n), 0.0);
    if (bNorm == 0)
        return x;

    std::vector<double> basis(static_cast<size_t>(kRestart + 1) * n);
    std::vector<double> h(static_cast<size_t>(kRestart + 1) * kRestart);
    std::vector<double> cs(kRestart), sn(kRestart), g(kRestart + 1), work(static_cast<size_t>(n)), r(static_cast<size_t>(n));
    for (int restart = 0; restart < kMaxRestarts; ++restart) {
        Multiply(a, x.data(), r.data(), n);
        double beta = 0;
        for (int i = 0; i < n; ++i) {
            r[i] = b[i] - r[i];
            beta += r[i] * r[i];
        }
        beta = std::sqrt(beta);
        if (beta <= kTolerance * bNorm)
            return x;
        for (int i = 0; i < n; ++i)
            basis[i] = r[i] / beta;
        std::fill(g.begin(), g.end(), 0.0);
        g[0] = beta;
        int used = 0;
        for (int k = 0; k < kRestart; ++k) {
            double* vk = &basis[static_cast<size_t>(k) * n];
            double* w = &basis[static_cast<size_t>(k + 1) * n];
            std::copy(vk, vk + n, work.begin());
            precondition.Apply(work.data(), scratch);
            Multiply(a, work.data(), w, n);
            for (int j = 0; j <= k; ++j) {
                const double* vj = &basis[static_cast<size_t>(j) * n];
                const double d = Dot(w, vj, n);
                h[static_cast<size_t>(j) * kRestart + k] = d;
                for (int i = 0; i < n; ++i)
                    w[i] -= d * vj[i];
            }
            const double norm = std::sqrt(Dot(w, w, n));
            h[static_cast<size_t>(k + 1) * kRestart + k] = norm;
            if (norm != 0)
                for (int i = 0; i < n; ++i)
                    w[i] /= norm;
            for (int j = 0; j < k; ++j) {
                double& hj = h[static_cast<size_t>(j) * kRestart + k];
                double& hj1 = h[static_cast<size_t>(j + 1) * kRestart + k];
                const double t = cs[j] * hj + sn[j] * hj1;
                hj1 = -sn[j] * hj + cs[j] * hj1;
                hj = t;
            }
            double& hk = h[static_cast<size_t>(k) * kRestart + k];
            double& hk1 = h[static_cast<size_t>(k + 1) * kRestart + k];
            const double rho = std::hypot(hk, hk1);
            cs[k] = hk / rho;
            sn[k] = hk1 / rho;
            hk = rho;
            hk1 = 0;
            g[k + 1] = -sn[k] * g[k];
            g[k] = cs[k] * g[k];
            used = k + 1;
            if (std::abs(g[k + 1]) <= kTolerance * bNorm || norm == 0)
                break;
        }
        // y from the triangular system, then x += M⁻¹ (V y)
        std::vector<double> y(static_cast<size_t>(used));
        for (int i = used - 1; i >= 0; --i) {
            double s = g[i];
            for (int j = i + 1; j < used; ++j)
                s -= h[static_cast<size_t>(i) * kRestart + j] * y[j];
            y[i] = s / h[static_cast<size_t>(i) * kRestart + i];
        }
        std::fill(work.begin(), work.end(), 0.0);
        for (int j = 0; j < used; ++j) {
            const double* vj = &basis[static_cast<size_t>(j) * n];
            for (int i = 0; i < n; ++i)
                work[i] += y[j] * vj[i];
        }
        precondition.Apply(work.data(), scratch);
        for (int i = 0; i < n; ++i)
            x[i] += work[i];
    }
    throw std::runtime_error("vortex lattice: the solution does not converge");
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

TPlanform PlanformOfWing(double span, double rootChord, double tipChord, double leOffset)
{
    return {rootChord, tipChord, span / 2, leOffset};
}

namespace {

void CheckLattice(const TLattice& lattice)
{
    if (lattice.Strips < 1 || lattice.ChordPanels < 1)
        throw std::invalid_argument("vortex lattice: needs at least one strip and one chordwise panel");
}

// The lattice over a half wing between the strip edges given (the root
// first), where at(y, fraction) is the x of the point at that fraction of
// the local chord; area is the whole wing's, mac and macLe its mean chord's.
template <class At>
TWingSolution SolveOn(const std::vector<double>& edges, int nChord, At at, double area, double mac, double macLe)
{
    const int nStrips = static_cast<int>(edges.size()) - 1;
    // Bound legs on the quarter line of each panel: the nodes, station by
    // station, chordwise within a station.
    std::vector<TPoint> nodes;
    nodes.reserve(static_cast<size_t>(nStrips + 1) * nChord);
    for (int j = 0; j <= nStrips; ++j)
        for (int i = 0; i < nChord; ++i)
            nodes.push_back({at(edges[j], (i + 0.25) / nChord), edges[j]});
    const int n = nStrips * nChord;
    std::vector<TPoint> controls;
    std::vector<double> widths;
    controls.reserve(static_cast<size_t>(n));
    widths.reserve(static_cast<size_t>(n));
    for (int j = 0; j < nStrips; ++j) {
        const double y0 = edges[j], y1 = edges[j + 1], ym = (y0 + y1) / 2;
        for (int i = 0; i < nChord; ++i) {
            controls.push_back({at(ym, (i + 0.75) / nChord), ym});
            widths.push_back(y1 - y0);
        }
    }

    std::vector<double> influence(static_cast<size_t>(n) * n);
    std::vector<TNodeView> right(nodes.size()), left(nodes.size());
    for (int row = 0; row < n; ++row) {
        const TPoint p = controls[static_cast<size_t>(row)];
        for (size_t q = 0; q < nodes.size(); ++q) {
            right[q] = ViewFrom(nodes[q], p);
            left[q] = ViewFrom({nodes[q].X, -nodes[q].Y}, p);
        }
        double* out = &influence[static_cast<size_t>(row) * n];
        for (int k = 0; k < n; ++k) {
            const size_t a = static_cast<size_t>(k), b = a + static_cast<size_t>(nChord);
            // The left half's image runs from B's mirror to A's mirror, so that
            // its circulation has the same sense in flight as the right half's.
            out[k] = HorseshoeDownwash(right[a], right[b]) + HorseshoeDownwash(left[b], left[a]);
        }
    }
    // Flow tangency on the flat plate at unit angle and unit free-stream speed:
    // the induced downwash cancels the free stream's normal component.
    // Blocks of four strips: fewer products than one strip, while the blocks'
    // factoring stays a small part of the time.
    const std::vector<double> gamma =
        SolveIterative(influence, std::vector<double>(static_cast<size_t>(n), -1.0), n, 4 * nChord);

    double load = 0, moment = 0;
    for (int k = 0; k < n; ++k) {
        const double l = gamma[k] * widths[k];
        load += l;
        moment += l * (nodes[k].X + nodes[k + nChord].X) / 2;
    }
    TWingSolution r;
    // Kutta–Joukowski on both halves, over the dynamic pressure ½ρ at unit speed.
    r.LiftSlope = 4 * load / area;
    r.XAc = moment / load;
    r.AcFraction = (r.XAc - macLe) / mac;
    return r;
}

}  // namespace

TWingSolution SolveWing(const TPlanform& wing, const TLattice& lattice)
{
    CheckLattice(lattice);
    if (!(wing.SemiSpan > 0) || !(wing.RootChord > 0) || !(wing.TipChord >= 0) ||
        !std::isfinite(wing.SemiSpan) || !std::isfinite(wing.RootChord) ||
        !std::isfinite(wing.TipChord) || !std::isfinite(wing.TipLeOffset))
        throw std::invalid_argument("vortex lattice: semi-span and root chord must be positive, tip chord not negative");

    const int nStrips = lattice.Strips;
    const double s = wing.SemiSpan;
    std::vector<double> edges(static_cast<size_t>(nStrips) + 1);
    for (int j = 0; j <= nStrips; ++j)
        edges[j] = lattice.Spacing == TSpanSpacing::Uniform ? s * j / nStrips : s * std::sin(kPi * j / (2.0 * nStrips));
    auto leadingEdge = [&](double y) { return wing.TipLeOffset * y / s; };
    auto chord = [&](double y) { return wing.RootChord + (wing.TipChord - wing.RootChord) * y / s; };
    auto at = [&](double y, double fraction) { return leadingEdge(y) + chord(y) * fraction; };
    return SolveOn(edges, lattice.ChordPanels, at, wing.Area(), wing.Mac(), wing.MacLe());
}

std::vector<TWingStation> StationsOf(const TPlanform& wing)
{
    return {{0, 0, wing.RootChord}, {wing.SemiSpan, wing.TipLeOffset, wing.TipChord}};
}

TWingSolution SolvePanelledWing(std::span<const TWingStation> st, const TLattice& lattice)
{
    CheckLattice(lattice);
    if (st.size() < 2) throw std::invalid_argument("vortex lattice: a wing needs a root and a tip");
    if (!(st[0].Y == 0) || !(st[0].Chord > 0) || !std::isfinite(st[0].Le) || !std::isfinite(st[0].Chord))
        throw std::invalid_argument("vortex lattice: the root lies on the centre line, its chord positive");
    for (size_t i = 1; i < st.size(); ++i)
        if (!(st[i].Y > st[i - 1].Y) || !(st[i].Chord >= 0) || !std::isfinite(st[i].Y) ||
            !std::isfinite(st[i].Le) || !std::isfinite(st[i].Chord))
            throw std::invalid_argument("vortex lattice: stations must run outwards, chords not negative");
    const double s = st.back().Y;
    // Strips by the spacing's own stations, each panel's share of them laid
    // between its ends.
    std::vector<double> edges{0};
    for (size_t i = 1; i < st.size(); ++i) {
        const double a = st[i - 1].Y, b = st[i].Y;
        if (lattice.Spacing == TSpanSpacing::Uniform) {
            const int m = std::max(1, static_cast<int>(std::lround((b - a) / s * lattice.Strips)));
            for (int k = 1; k <= m; ++k) edges.push_back(k == m ? b : a + (b - a) * k / m);
        } else {
            const double ta = std::asin(std::min(1.0, a / s)), tb = std::asin(std::min(1.0, b / s));
            const int m = std::max(1, static_cast<int>(std::lround((tb - ta) / (kPi / 2) * lattice.Strips)));
            for (int k = 1; k <= m; ++k) edges.push_back(k == m ? b : s * std::sin(ta + (tb - ta) * k / m));
        }
    }
    auto at = [&](double y, double fraction) {
        size_t i = 1;
        while (i + 1 < st.size() && y > st[i].Y) ++i;
        const TWingStation &a = st[i - 1], &b = st[i];
        const double t = (y - a.Y) / (b.Y - a.Y);
        return a.Le + (b.Le - a.Le) * t + (a.Chord + (b.Chord - a.Chord) * t) * fraction;
    };
    // The exact mean chord of straight-edged panels: ∫c², ∫c and ∫x·c.
    double area = 0, c2 = 0, xc = 0;
    for (size_t i = 1; i < st.size(); ++i) {
        const TWingStation &a = st[i - 1], &b = st[i];
        const double w = b.Y - a.Y;
        area += w * (a.Chord + b.Chord) / 2;
        c2 += w * (a.Chord * a.Chord + a.Chord * b.Chord + b.Chord * b.Chord) / 3;
        xc += w * (2 * a.Le * a.Chord + a.Le * b.Chord + b.Le * a.Chord + 2 * b.Le * b.Chord) / 6;
    }
    return SolveOn(edges, lattice.ChordPanels, at, 2 * area, c2 / area, xc / area);
}

TWingSolution SolveWingConverged(std::span<const TWingStation> stations)
{
    // The aerodynamic centre moves with the lattice's box size almost in
    // proportion to it: halving the boxes halves the error. Richardson's
    // extrapolation from 48 × 12 boxes and 24 × 6 lands within about 0.0006
    // x/bSAT of the values that lattices of 80 × 24 and 120 × 36 boxes
    // extrapolate to, over the charts' shapes up to 60° of sweep and over
    // cranked wings, at an eighth more work than the finer lattice alone
    // (the charts' 40 × 12 alone is off by up to 0.004).
    const TWingSolution fine = SolvePanelledWing(stations, kExtrapolatedLattice);
    const TWingSolution coarse =
        SolvePanelledWing(stations, {kExtrapolatedLattice.Strips / 2, kExtrapolatedLattice.ChordPanels / 2,
                                     kExtrapolatedLattice.Spacing});
    TWingSolution r;
    r.LiftSlope = 2 * fine.LiftSlope - coarse.LiftSlope;
    r.XAc = 2 * fine.XAc - coarse.XAc;
    r.AcFraction = 2 * fine.AcFraction - coarse.AcFraction;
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
