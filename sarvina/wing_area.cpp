/*
 * Turns a wing's dimensions into its areas, chords and loadings, then into display texts.
 * ComputeWing first has the input checked, because the later divisions rely on positive spans and
 * chords; it then runs the geometry through WingSteps, which picks the panel or ellipse formulas
 * or takes the area as given. The loadings and notes are added last, since they need the counted
 * and lifting areas. The Has flags in the result tell ShowWing which values exist, and rounding to
 * the shown digits is left to it.
 */
#include "sarvina/wing_area.h"

#include "calc/panel_steps.h"
#include "utility/evaluation.h"
#include "utility/shown.h"

namespace sarvina {

using utility::Calculate;
using utility::Extended;
using utility::Store;

// The base class is initialised first, so what() gets its Czech text before the message is moved
// into message_.
EInputError::EInputError(TInput input, int panel, utility::TMessage message)
    : std::runtime_error(utility::Czech(message)), input_(input), panel_(panel), message_(std::move(message))
{
}

namespace {

// One dm² is 100 mm by 100 mm: a wing 1500 mm by 200 mm has 300000 mm², which is 30 dm².
constexpr Extended kMm2PerDm2 = 10000;

// Panel -1 marks an input that belongs to no panel.
[[noreturn]] void Refuse(TInput input, const char* wording) { throw EInputError(input, -1, {"sarvina", wording, {}}); }
// About a panel, %1 its number from 1.
[[noreturn]] void Refuse(TInput input, const char* wording, std::size_t panel)
{
    // The exception keeps the index from 0, the message counts from 1: index 2 is reported as
    // panel 3.
    throw EInputError(input, static_cast<int>(panel), {"sarvina", wording, {std::to_string(panel + 1)}});
}

// Throws at the first bad input, in the order tested here. Conditions written as !(x > 0) refuse
// NaN as well as zero and negative numbers.
void Check(const TWingInput& in)
{
    double span = 0;
    switch (in.Planform) {
    case TPlanform::Panels:
        if (!(in.RootChord > 0))
            Refuse(TInput::RootChord, QT_TRANSLATE_NOOP("sarvina", "Hloubka u kořene musí být větší než nula."));
        // Reported for index 0, so the refusal still points at the first panel although the list
        // is empty.
        if (in.Panels.empty())
            Refuse(TInput::PanelSpan, QT_TRANSLATE_NOOP("sarvina", "Křídlo musí mít alespoň jeden úsek."), 0);
        for (std::size_t i = 0; i < in.Panels.size(); ++i) {
            const TWingPanel& p = in.Panels[i];
            if (!(p.Span > 0))
                Refuse(TInput::PanelSpan, QT_TRANSLATE_NOOP("sarvina", "Rozpětí úseku č. %1 musí být větší než nula."),
                       i);
            // Only the wing's tip may end in a point.
            if (i + 1 < in.Panels.size() && !(p.TipChord > 0))
                Refuse(TInput::PanelTipChord,
                       QT_TRANSLATE_NOOP("sarvina", "Hloubka na konci úseku č. %1 musí být větší než nula."), i);
            // For inner panels the test above has already refused zero and less; this one decides
            // for the outermost chord, where zero is allowed.
            if (p.TipChord < 0)
                Refuse(TInput::PanelTipChord,
                       QT_TRANSLATE_NOOP("sarvina", "Hloubka na konci úseku č. %1 nesmí být záporná."), i);
        }
        // The panels' spans add up in the evaluation rule like every sum.
        span = Calculate([&]<class X>(X) {
            X sum = 0;
            for (const TWingPanel& p : in.Panels) sum = sum + p.Span;
            return Store(sum);
        });
        break;
    case TPlanform::Ellipse:
        if (!(in.EllipseSpan > 0))
            Refuse(TInput::Span, QT_TRANSLATE_NOOP("sarvina", "Rozpětí musí být větší než nula."));
        if (!(in.EllipseRootChord > 0))
            Refuse(TInput::RootChord, QT_TRANSLATE_NOOP("sarvina", "Hloubka u kořene musí být větší než nula."));
        span = in.EllipseSpan;
        break;
    case TPlanform::Area:
        if (!(in.Area > 0))
            Refuse(TInput::Area, QT_TRANSLATE_NOOP("sarvina", "Plocha křídla musí být větší než nula."));
        if (in.AreaSpan < 0) Refuse(TInput::Span, QT_TRANSLATE_NOOP("sarvina", "Rozpětí nesmí být záporné."));
        break;
    }
    // A wing given by its area alone has no outline to cut the fuselage from, so span stays 0
    // above and the width is not checked.
    if (in.Planform != TPlanform::Area) {
        if (in.FuselageWidth < 0)
            Refuse(TInput::FuselageWidth, QT_TRANSLATE_NOOP("sarvina", "Šířka trupu nesmí být záporná."));
        // The width must stay strictly below the span: some wing is then left outside the
        // fuselage, and the ellipse's t = w/b stays within the range of its square root and
        // arcsine.
        if (!(in.FuselageWidth < span))
            Refuse(TInput::FuselageWidth, QT_TRANSLATE_NOOP("sarvina", "Trup musí být užší než rozpětí křídla."));
    }
    // Zero passes here and for the mass, because it means that the value was not given.
    if (in.TailplaneArea < 0)
        Refuse(TInput::TailplaneArea, QT_TRANSLATE_NOOP("sarvina", "Plocha VOP nesmí být záporná."));
    if (in.Mass < 0) Refuse(TInput::Mass, QT_TRANSLATE_NOOP("sarvina", "Hmotnost nesmí být záporná."));
}

// The area, span, SAT and taper of the wing as given.
struct Planform {
    double Area = 0, Covered = 0, Span = 0, Mac = 0, MacStation = 0, MacLe = 0, Taper = 0;
};

// Walks the panels outwards, carrying the inner chord and the position (y0, x0) of the inner end.
// Each panel's station and leading edge are measured from that end, so y0 and x0 are added before
// weighting by area. Panels of 20 dm² with mean chord 200 mm and 7.5 dm² with 155.56 mm give
// 187.88 mm.
template <class X>
Planform PanelsPlanform(const TWingInput& in)
{
    Planform f;
    const double halfWidth = Store(X(in.FuselageWidth) / 2);
    double inner = in.RootChord;
    double y0 = 0, x0 = 0;  // the panel's inner end: from the centre line, behind the root's leading edge
    X area = 0, macMoment = 0, stationMoment = 0, leMoment = 0, covered = 0, span = 0;
    for (const TWingPanel& p : in.Panels) {
        const lumavek::TPanelDims dims{p.Span, inner, p.TipChord, p.LeOffset};
        const lumavek::TPanelGeometry g = lumavek::detail::PanelGeometry<X>(dims);
        area = area + g.AreaDm2;
        macMoment = macMoment + X(g.AreaDm2) * g.Mac;
        stationMoment = stationMoment + X(g.AreaDm2) * (X(y0) + g.MacStation);
        leMoment = leMoment + X(g.AreaDm2) * (X(x0) + g.MacLe);
        // The part of the panel inside the fuselage, both halves: its inner
        // chord and its chord at the fuselage's side over the width inside.
        if (y0 < halfWidth) {
            const double outer = Store(X(y0) + g.SemiSpan);
            // A panel that ends inside the fuselage counts with its whole semi-span, otherwise
            // only with what is left up to the fuselage's side.
            const double inside = Store(outer < halfWidth ? X(g.SemiSpan) : X(halfWidth) - y0);
            const X chordAtSide = X(inner) + (X(p.TipChord) - inner) * inside / g.SemiSpan;
            // The halving for the mean chord and the doubling for two wing halves cancel. Chords
            // 250 to 150 mm over a semi-span of 750 mm, with 75 mm inside, give 240 mm at the side
            // and (250 + 240) · 75 / 10000 = 3.675 dm².
            covered = covered + (X(inner) + chordAtSide) * inside / kMm2PerDm2;
        }
        span = span + p.Span;
        y0 = Store(X(y0) + g.SemiSpan);
        x0 = Store(X(x0) + p.LeOffset);
        inner = p.TipChord;
    }
    f.Span = Store(span);
    f.Covered = Store(covered);
    // After the loop inner holds the outermost chord; a pointed tip gives taper 0.
    f.Taper = Store(X(inner) / in.RootChord);
    // Weighted by the panels' areas. A single panel keeps the CG
    // calculation's trapezoid to the bit: A · v / A in extended precision is
    // within 2^-63 of the double v and so stores as v.
    f.Area = Store(area);
    // The moments are in dm² · mm, so dividing by dm² leaves mm without a conversion.
    f.Mac = Store(macMoment / f.Area);
    f.MacStation = Store(stationMoment / f.Area);
    f.MacLe = Store(leMoment / f.Area);
    return f;
}

template <class X>
Planform EllipsePlanform(const TWingInput& in)
{
    Planform f;
    const double b = in.EllipseSpan, c0 = in.EllipseRootChord;
    f.Span = b;
    f.Area = Store(X(utility::kPi) / 4 * b * c0 / kMm2PerDm2);
    f.Mac = Store(X(8) / (X(3) * utility::kPi) * c0);
    f.MacStation = Store(X(2) * b / (X(3) * utility::kPi));
    // On a straight quarter-chord line c₀/4 = MacLe + Mac/4. For c₀ = 200 mm the mean chord is
    // 169.77 mm and its leading edge lies 7.56 mm behind the root's.
    f.MacLe = Store((X(c0) - f.Mac) / 4);
    // Inside |y| < w/2, with t = w/b: c₀ · b/2 · (t·√(1 − t²) + asin t).
    const X t = X(in.FuselageWidth) / b;
    // As a check of the formula, t = 1 would make the bracket π/2 and the result the whole
    // ellipse, π/4 · b · c₀.
    f.Covered = Store(X(c0) * (X(b) / 2) * (t * utility::Sqrt(X(1) - t * t) + utility::Asin(t)) / kMm2PerDm2);
    return f;
}

// With the area alone, CoveredArea stays 0, so the counted area equals the given one whatever
// CountCovered says.
template <class X>
TWingResult WingSteps(const TWingInput& in)
{
    TWingResult r;
    if (in.Planform == TPlanform::Area) {
        r.Area = in.Area;
        r.HasSpan = in.AreaSpan > 0;
        r.Span = in.AreaSpan;
    } else {
        const Planform f = in.Planform == TPlanform::Panels ? PanelsPlanform<X>(in) : EllipsePlanform<X>(in);
        r.Area = f.Area;
        r.CoveredArea = f.Covered;
        r.HasSpan = r.HasMac = true;
        r.Span = f.Span;
        r.Mac = f.Mac;
        r.MacStation = f.MacStation;
        r.MacLe = f.MacLe;
        r.HasTaper = in.Planform == TPlanform::Panels;
        r.Taper = f.Taper;
    }
    if (r.HasSpan) {
        // In dm the squared span matches the area's unit: 1500 mm is 15 dm, and 15² / 30 dm² =
        // 7.5.
        const X dm = X(r.Span) / 100;
        r.AspectRatio = Store(dm * dm / r.Area);
        r.MeanChord = Store(X(r.Area) * kMm2PerDm2 / r.Span);
    }
    r.AreaM2 = Store(X(r.Area) / 100);
    r.CountedArea = in.CountCovered ? r.Area : Store(X(r.Area) - r.CoveredArea);
    r.TailplaneArea = in.TailplaneArea;
    r.HasTailplane = in.TailplaneArea > 0;
    r.LiftingArea = r.HasTailplane ? Store(X(r.CountedArea) + r.TailplaneArea) : r.CountedArea;
    return r;
}

}  // namespace

TWingResult ComputeWing(const TWingInput& in)
{
    Check(in);
    TWingResult r = Calculate([&]<class X>(X) { return WingSteps<X>(in); });
    // Without a mass, both loadings keep their defaults and the note on the bands is left out.
    r.HasMass = in.Mass > 0;
    if (r.HasMass) {
        r.Wing = ComputeLoading(in.Mass, r.CountedArea);
        if (r.HasTailplane) r.Total = ComputeLoading(in.Mass, r.LiftingArea);
        r.Notes.push_back(
            {TWingNote::CubeBandsGuidance, QT_TRANSLATE_NOOP("sarvina",
                                                             "Pásma krychlového zatížení jsou zkušenostní vodítko "
                                                             "modelářů, ne fyzikální mez.")});
    }
    if (in.Planform == TPlanform::Ellipse)
        r.Notes.push_back(
            {TWingNote::EllipseQuarterChord,
             QT_TRANSLATE_NOOP("sarvina", "Poloha SAT eliptického křídla předpokládá přímou čáru čtvrtin hloubek.")});
    if (!in.CountCovered && in.Planform != TPlanform::Area)
        r.Notes.push_back({TWingNote::CoveredNotCounted,
                           QT_TRANSLATE_NOOP("sarvina",
                                             "Zatížení se vztahuje jen na část křídla mimo trup; "
                                             "štíhlost, střední hloubka a SAT platí pro celé křídlo.")});
    return r;
}

// Fields whose flag is not set keep their empty string. The areas of the wing have no flag, so a
// covered area of 0 is shown as a number.
TWingTexts ShowWing(const TWingResult& r, std::string_view sep)
{
    TWingTexts t;
    t.Area = utility::ShowFixed(r.Area, 1, sep);
    t.AreaM2 = utility::ShowFixed(r.AreaM2, 2, sep);
    t.CoveredArea = utility::ShowFixed(r.CoveredArea, 1, sep);
    t.CountedArea = utility::ShowFixed(r.CountedArea, 1, sep);
    if (r.HasTailplane) {
        t.TailplaneArea = utility::ShowFixed(r.TailplaneArea, 1, sep);
        t.LiftingArea = utility::ShowFixed(r.LiftingArea, 1, sep);
    }
    if (r.HasSpan) {
        t.Span = utility::ShowFixed(r.Span, 0, sep);
        t.AspectRatio = utility::ShowFixed(r.AspectRatio, 2, sep);
        t.MeanChord = utility::ShowFixed(r.MeanChord, 1, sep);
    }
    if (r.HasMac) {
        t.Mac = utility::ShowFixed(r.Mac, 1, sep);
        t.MacStation = utility::ShowFixed(r.MacStation, 1, sep);
        t.MacLe = utility::ShowFixed(r.MacLe, 1, sep);
    }
    if (r.HasTaper) t.Taper = utility::ShowFixed(r.Taper, 2, sep);
    if (r.HasMass) {
        t.Wing = ShowLoading(r.Wing, sep);
        if (r.HasTailplane) t.Total = ShowLoading(r.Total, sep);
    }
    return t;
}

}  // namespace sarvina
