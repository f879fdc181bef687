/*
 * Turns a layout's CG calculation into one TDetails record, and that record into lines of text.
 * Each layout function first runs its calculation, then copies the numbers into the record inside
 * Calculate, whose type X carries the intermediate arithmetic while Store brings results back to
 * double. The surfaces, mean chord, neutral point, CG and band have to be set before Finish
 * derives the percentages and the CG range, and before the assumptions and notes that read them.
 * DetailsLines then walks the record in a fixed order, so the order in which steps, assumptions
 * and notes are pushed is the order in which they are shown.
 */
#include "calc/details.h"
#include "calc/step_texts.h"

#include <cmath>

#include "numbers/fp_checked.h"
#include "numbers/numbers.h"
#include "calc/panel_steps.h"
#include "calc/reading_check.h"
#include "calc/wing_charts.h"

namespace lumavek {

using detail::Calculate;
using detail::Store;

namespace {

// Turns a margin in percent into a fraction in Finish. 0.01 has no exact binary form, so
// multiplying by it can differ in the last bit from dividing by 100.
constexpr Extended k001 = 0.01L;
// Whole percents of margin, both ends included, which gives 21 rows.
constexpr int kRangeLowest = 0, kRangeHighest = 20;
// Margins outside these are worth a word: behind the neutral point, or so far
// ahead that the model is hard to flare.
constexpr double kMarginNoteLow = 0, kMarginNoteHigh = 30;

// The span comes in mm and the area in dm², so the span is brought to dm first: 1500 mm and 30 dm²
// give 15 · 15 / 30 = 7.5. The area must not be 0.
template <class X>
double AspectRatio(double span, double areaDm2)
{
    // The span is widened to X before the division, so nothing is rounded to double until Store.
    const X dm = X(span) / 100;
    return Store(dm * dm / areaDm2);
}

// A root chord of 0 has no taper; the calculations that need the surface
// have failed before, and a tailplane's taper is only shown.
template <class X>
double Taper(const TPanelDims& d)
{
    // Tip over root, so 150 and 200 give 0.75, and a tip chord larger than the root gives more
    // than 1.
    return d.RootChord == 0 ? 0 : Store(X(d.TipChord) / d.RootChord);
}

// The surface as entered: its panels when it has several, otherwise the one
// trapezoid of its fields.
TSurface Entered(const TPanelDims& dims, const std::optional<TSurface>& panels)
{
    // A surface with exactly one section counts as the plain trapezoid and is built from dims. A
    // size above 1 is therefore the test for a surface of several panels in the rest of the code
    // too.
    return panels && panels->Sections.size() > 1 ? *panels : TSurface::OneSection(dims);
}

// A surface of a layout with the numbers its calculation holds; the
// station, which none holds, from the surface's own geometry, and each
// panel's of a surface of several.
template <class X>
TSurfaceDetails Surface(TSurfaceRole role, double rootLe, const TPanelDims& dims,
                        const std::optional<TSurface>& panels, double areaDm2, double mac, double macLe,
                        double quarterPoint)
{
    // macLe and quarterPoint count from the surface's own root leading edge, while rootLe places
    // that edge relative to the layout's origin. Whoever needs a position on the whole model has
    // to add the two.
    TSurfaceDetails s;
    s.Role = role;
    s.Key = SurfaceRoleNames(role).Key;
    s.Name = SurfaceRoleNames(role).Name;
    s.Surface = Entered(dims, panels);
    // Sections stays empty for a single trapezoid, which is what keeps DetailsLines from printing
    // panel lines for it.
    if (s.Surface.Sections.size() > 1) s.Sections = detail::SectionGeometries<X>(s.Surface);
    s.RootLe = rootLe;
    s.AreaDm2 = areaDm2;
    // Span and taper come from dims even when there are several panels, so dims must describe the
    // whole surface from root to tip.
    s.AspectRatio = AspectRatio<X>(dims.Span, areaDm2);
    s.Taper = Taper<X>(dims);
    s.Mac = mac;
    s.MacStation = detail::SurfaceGeometry<X>(s.Surface).MacStation;
    s.MacLe = macLe;
    s.QuarterPoint = quarterPoint;
    return s;
}

// The prefix carries its own dot, so "Upper." gives "Upper.Mac". Without it the equally named
// steps of two surfaces could not be told apart in the one flat list.
void AddPanel(std::vector<TNamedValue>& steps, const std::string& prefix, const TPanelGeometry& g)
{
    steps.push_back({prefix + "SemiSpan", g.SemiSpan});
    steps.push_back({prefix + "LeSlope", g.LeSlope});
    steps.push_back({prefix + "MidOffset", g.MidOffset});
    steps.push_back({prefix + "MidSlope", g.MidSlope});
    steps.push_back({prefix + "MacStation", g.MacStation});
    steps.push_back({prefix + "MacMidShift", g.MacMidShift});
    steps.push_back({prefix + "MacLe", g.MacLe});
    steps.push_back({prefix + "Mac", g.Mac});
    steps.push_back({prefix + "AcPos", g.AcPos});
    steps.push_back({prefix + "AreaDm2", g.AreaDm2});
}

// The neutral point is the CG at margin 0; the range follows the margin step
// of the calculations, (0.01 · margin) · mean chord, taken from the neutral
// point: cg = NP − margin / 100 · mean chord.
template <class X>
void Finish(TDetails& d)
{
    // Both values must already be in the record, and the mean chord must not be 0 because it
    // divides below.
    const double mac = d.MeanChord, le = d.MeanChordLeadingEdge;
    // Counts from the leading edge of the mean chord, not of the root: with le 30 and mac 200, x =
    // 80 gives 25 %. A point ahead of that edge comes out negative.
    auto percentOfMac = [&](double x) { return Store((X(x) - le) / mac * 100); };
    d.NeutralPointPercentOfMeanChord = percentOfMac(d.NeutralPoint);
    d.CgPercentOfMeanChord = percentOfMac(d.CgPosition);
    // Emptied first, so that a second call replaces the rows instead of appending to them.
    d.CgRange.clear();
    for (int m = kRangeLowest; m <= kRangeHighest; ++m) {
        TCgRangeRow row;
        row.Margin = m;
        // With a neutral point at 100 and a mean chord of 200, margin 10 gives 100 − 0.1 · 200 =
        // 80. Regrouping the factors could change the last bit and part a row from the
        // calculation's own CG.
        row.CgPosition = Store(X(d.NeutralPoint) - (X(k001) * m) * mac);
        row.CgPercentOfMeanChord = percentOfMac(row.CgPosition);
        // Both ends of the band belong to it. The band may have fractions while the rows are
        // whole: 7.5 to 15 marks the rows 8 to 15.
        row.InBand = m >= d.Band.Low && m <= d.Band.High;
        d.CgRange.push_back(row);
    }
}

// Reads CgPosition, RootChord and StaticMargin, so it must run after the layout has set them. Each
// pair of conditions adds at most one note.
void CommonNotes(TDetails& d)
{
    // The comparisons are strict: a CG exactly on the root's leading or trailing edge gets no
    // note.
    if (d.CgPosition < 0)
        d.Notes.push_back({TTextCode::NoteCgAheadOfRoot});
    else if (d.CgPosition > d.RootChord)
        d.Notes.push_back({TTextCode::NoteCgBehindRoot});
    // A margin of exactly 0 puts the CG on the neutral point and gets no note, nor does one of
    // exactly 30.
    if (d.StaticMargin < kMarginNoteLow)
        d.Notes.push_back({TTextCode::NoteMarginNegative});
    else if (d.StaticMargin > kMarginNoteHigh)
        d.Notes.push_back({TTextCode::NoteMarginLarge, {IntegerArg(static_cast<long long>(kMarginNoteHigh))}});
}

void TaperNotes(TDetails& d, const TPanelDims& dims, TTextCode name)
{
    // The surface's name goes in as an argument, so one text serves wings, tailplane and
    // foreplane. Equal chords, as on a rectangular wing, give no note.
    if (dims.TipChord > dims.RootChord) d.Notes.push_back({TTextCode::NoteTipChordLarger, {WordArg(name)}});
}

// How the mean chord of a surface of several panels is formed, said once
// when the layout has such a surface.
void PanelAssumptions(TDetails& d)
{
    // Relies on d.Surfaces being filled already. The return after the first hit keeps the sentence
    // single when, say, both wing and tailplane have several panels.
    for (const TSurfaceDetails& s : d.Surfaces)
        if (s.Surface.Sections.size() > 1) {
            d.Assumptions.push_back({TTextCode::AssumptionPanelsMac});
            return;
        }
}

// Added after the layout's own assumptions. chordOf names the surface whose mean chord the margin
// is a percentage of: the wing, or for a biplane the equivalent wing.
void CommonAssumptions(TDetails& d, TTextCode chordOf)
{
    PanelAssumptions(d);
    d.Assumptions.push_back({TTextCode::AssumptionMarginOfMac, {WordArg(chordOf)}});
    d.Assumptions.push_back({TTextCode::AssumptionRounded});
    d.Assumptions.push_back({TTextCode::AssumptionNoFuselage});
}

// The tail's effect factor as the assumptions name it.
TTextArg TailFactorArg(const TDetails& d) { return NumberArg(d.TailFactor, -2); }

}  // namespace

double ChartCurveTaper(TWingChart chart)
{
    // Without a default the compiler can warn when a chart is added to the enumeration and
    // forgotten here.
    switch (chart) {
    case TWingChart::Chart1: return kChartCurveTapers[0];
    case TWingChart::Chart2: return kChartCurveTapers[1];
    case TWingChart::Chart3: return kChartCurveTapers[2];
    case TWingChart::NoChart: break;
    }
    // Reached for NoChart. FlyingWingDetails still stores this 0, but puts the taper into an
    // assumption only when a chart applies.
    return 0;
}

// ---------------------------------------------------------------- classic

TDetails ClassicDetails(const TClassicInput& in, const TMarginBand& band)
{
    const TClassicSteps s = ComputeClassicSteps(in);
    // The classic calculation holds only what it uses of each surface; the
    // surface's geometry gives the tailplane's chord.
    const TSurfaceGeometry tail = ComputeSurfaceGeometry(Entered(in.Tailplane, in.TailplanePanels));
    // Calculate supplies the arithmetic type through the lambda's parameter. The parameter has no
    // name because only its type X is used.
    return Calculate([&]<class X>(X) {
        TDetails d;
        d.Layout = TDetailsLayout::Classic;
        d.Band = band;
        // The names are the keys from which StepLineText makes each line, and the list is shown in
        // this order.
        d.Steps = {{"WingMacLe", s.WingMacLe},       {"WingMac", s.WingMac},
                   {"WingAcPos", s.WingAcPos},       {"TailMacLe", s.TailMacLe},
                   {"TailAcPos", s.TailAcPos},       {"WingArea", s.WingArea},
                   {"TailArea", s.TailArea},         {"TailArm", s.TailArm},
                   {"TailVolume", s.TailVolume},     {"TailShift", s.TailShift},
                   {"MarginLength", s.MarginLength}, {"CgRaw", s.CgRaw},
                   {"CgPosition", s.Result.CgPosition}, {"CgPercent", s.Result.CgPercent}};
        d.Surfaces.push_back(
            Surface<X>(TSurfaceRole::Wing, 0, in.Wing, in.WingPanels, s.WingArea, s.WingMac, s.WingMacLe, s.WingAcPos));
        d.Surfaces.push_back(Surface<X>(TSurfaceRole::Tailplane, in.WingTailDistance, in.Tailplane, in.TailplanePanels, s.TailArea,
                                        tail.Mac, s.TailMacLe, s.TailAcPos));
        // The step holds the arm in dm. Here it becomes mm, so 6.5 turns into 650 and can be
        // compared with the mean chord below.
        d.TailArm = Store(X(s.TailArm) * 100);
        d.TailVolume = s.TailVolume;
        // Must be set before the assumptions are built, since TailFactorArg reads it from the
        // record.
        d.TailFactor = static_cast<double>(kTailEffectFactor);
        d.TailShift = s.TailShift;
        d.RootChord = in.Wing.RootChord;
        // TailAcPos counts from the tailplane's own root, so the distance between wing and tail is
        // added: 700 + 30 puts the ballast at 730 mm behind the wing root's leading edge.
        d.TailBallastAt = Store(X(in.WingTailDistance) + s.TailAcPos);
        d.MeanChord = s.WingMac;
        d.MeanChordLeadingEdge = s.WingMacLe;
        // The tail moves the neutral point back from the wing's own aerodynamic centre: 60 plus a
        // shift of 40 gives 100.
        d.NeutralPoint = Store(X(s.WingAcPos) + s.TailShift);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = s.Result.CgPosition;
        d.CgPercentOfRootChord = s.Result.CgPercent;
        Finish<X>(d);
        d.Assumptions.push_back({TTextCode::AssumptionClassicQuarter});
        d.Assumptions.push_back({TTextCode::AssumptionClassicNeutralPoint, {TailFactorArg(d)}});
        CommonAssumptions(d, TTextCode::WordOfWing);
        CommonNotes(d);
        // The arm keeps its sign here, so a tailplane placed ahead of the wing, with a negative
        // arm, gets the note too.
        if (d.TailArm < d.MeanChord) d.Notes.push_back({TTextCode::NoteTailArmShort});
        TaperNotes(d, in.Wing, TTextCode::WordWing);
        TaperNotes(d, in.Tailplane, TTextCode::WordTailplane);
        return d;
    });
}

// ---------------------------------------------------------------- biplane

TDetails BiplaneDetails(const TBiplaneInput& in, const TMarginBand& band)
{
    const TBiplaneSteps s = ComputeBiplaneSteps(in);
    return Calculate([&]<class X>(X) {
        TDetails d;
        d.Layout = TDetailsLayout::Biplane;
        d.Band = band;
        AddPanel(d.Steps, "Upper.", s.Upper);
        AddPanel(d.Steps, "Lower.", s.Lower);
        AddPanel(d.Steps, "Tail.", s.Tail);
        // Appended after the three panels' steps, so each surface's geometry is listed before the
        // values that combine them.
        d.Steps.insert(d.Steps.end(), {{"UpperArea", s.UpperArea},         {"LowerArea", s.LowerArea},
                                       {"WingArea", s.WingArea},           {"TailArea", s.TailArea},
                                       {"EquivalentMac", s.EquivalentMac}, {"StaggerShift", s.StaggerShift},
                                       {"EquivalentAc", s.EquivalentAc},   {"TailArm", s.TailArm},
                                       {"TailVolume", s.TailVolume},       {"TailShift", s.TailShift},
                                       {"MarginLength", s.MarginLength},   {"CgRaw", s.CgRaw},
                                       {"CgPosition", s.Result.CgPosition}, {"CgPercent", s.Result.CgPercent}});
        d.Surfaces.push_back(Surface<X>(TSurfaceRole::UpperWing, 0, in.UpperWing, in.UpperWingPanels, s.UpperArea, s.Upper.Mac,
                                        s.Upper.MacLe, s.Upper.AcPos));
        // The upper wing's root is the origin, so the lower wing's root lies at the stagger,
        // negative when it is ahead.
        d.Surfaces.push_back(Surface<X>(TSurfaceRole::LowerWing, in.Stagger, in.LowerWing, in.LowerWingPanels, s.LowerArea, s.Lower.Mac,
                                        s.Lower.MacLe, s.Lower.AcPos));
        d.Surfaces.push_back(Surface<X>(TSurfaceRole::Tailplane, in.WingTailDistance, in.Tailplane, in.TailplanePanels, s.TailArea,
                                        s.Tail.Mac, s.Tail.MacLe, s.Tail.AcPos));
        d.TailArm = Store(X(s.TailArm) * 100);
        d.TailVolume = s.TailVolume;
        d.TailFactor = static_cast<double>(kTailEffectFactor);
        d.TailShift = s.TailShift;
        d.EquivalentMac = s.EquivalentMac;
        d.StaggerShift = s.StaggerShift;
        d.RootChord = in.UpperWing.RootChord;
        d.TailBallastAt = Store(X(in.WingTailDistance) + s.Tail.AcPos);
        d.MeanChord = s.EquivalentMac;
        // The equivalent wing's mean chord starts at the upper wing's, moved by the stagger shift.
        // Finish counts its percentages from this edge, so it must belong to the same chord as
        // EquivalentMac.
        d.MeanChordLeadingEdge = Store(X(s.Upper.MacLe) + s.StaggerShift);
        d.NeutralPoint = Store(X(s.EquivalentAc) + s.TailShift);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = s.Result.CgPosition;
        d.CgPercentOfRootChord = s.Result.CgPercent;
        Finish<X>(d);
        d.Assumptions.push_back({TTextCode::AssumptionBiplaneEquivalent});
        d.Assumptions.push_back({TTextCode::AssumptionBiplaneQuarter});
        d.Assumptions.push_back({TTextCode::AssumptionBiplaneNeutralPoint, {TailFactorArg(d)}});
        d.Assumptions.push_back({TTextCode::AssumptionBiplaneInterference});
        CommonAssumptions(d, TTextCode::WordOfEquivalentWing);
        CommonNotes(d);
        if (d.TailArm < d.MeanChord) d.Notes.push_back({TTextCode::NoteTailArmShortEquivalent});
        // Stagger can go either way, hence the absolute value: −250 on a root chord of 200 gets
        // the note just as +250 does.
        if (std::fabs(in.Stagger) > in.UpperWing.RootChord) d.Notes.push_back({TTextCode::NoteStaggerLarge});
        TaperNotes(d, in.UpperWing, TTextCode::WordUpperWing);
        TaperNotes(d, in.LowerWing, TTextCode::WordLowerWing);
        TaperNotes(d, in.Tailplane, TTextCode::WordTailplane);
        return d;
    });
}

// ---------------------------------------------------------------- canard

TDetails CanardDetails(const TCanardInput& in, const TMarginBand& band)
{
    const TCanardSteps s = ComputeCanardSteps(in);
    return Calculate([&]<class X>(X) {
        TDetails d;
        d.Layout = TDetailsLayout::Canard;
        d.Band = band;
        AddPanel(d.Steps, "WingPanel.", s.WingPanel);
        AddPanel(d.Steps, "ForeplanePanel.", s.ForeplanePanel);
        d.Steps.insert(d.Steps.end(),
                       {{"WingArea", s.WingArea},
                        {"ForeplaneArea", s.ForeplaneArea},
                        {"WingAspectRatio", s.WingAspectRatio},
                        {"ForeplaneAspectRatio", s.ForeplaneAspectRatio},
                        {"ForeplaneArm", s.ForeplaneArm},
                        {"ForeplaneVolume", s.ForeplaneVolume},
                        {"ForeplaneShift", s.ForeplaneShift},
                        {"MarginLength", s.MarginLength},
                        {"CgRaw", s.CgRaw},
                        {"CgPosition", s.Result.CgPosition},
                        {"CgPercent", s.Result.CgPercent}});
        const TPanelGeometry& W = s.WingPanel;
        const TPanelGeometry& F = s.ForeplanePanel;
        TSurfaceDetails wing = Surface<X>(TSurfaceRole::Wing, 0, in.Wing, in.WingPanels, s.WingArea, W.Mac, W.MacLe, W.AcPos);
        // Replaces the ratio Surface worked out with the calculation's own, so that the surface
        // line agrees with the step of that name and with TailFactor below.
        wing.AspectRatio = s.WingAspectRatio;
        // The distance is entered as a length, and the minus sign puts the foreplane's root ahead
        // of the wing's.
        TSurfaceDetails fore = Surface<X>(TSurfaceRole::Foreplane, -in.WingForeplaneDistance, in.Foreplane,
                                          in.ForeplanePanels, s.ForeplaneArea, F.Mac, F.MacLe, F.AcPos);
        fore.AspectRatio = s.ForeplaneAspectRatio;
        d.Surfaces = {wing, fore};
        d.TailArm = Store(X(s.ForeplaneArm) * 100);
        d.TailVolume = s.ForeplaneVolume;
        // The lift-slope ratio of step 7: foreplane over wing, each A / (A + 2).
        d.TailFactor = Store((X(s.WingAspectRatio) + 2) * s.ForeplaneAspectRatio /
                             ((X(s.ForeplaneAspectRatio) + 2) * s.WingAspectRatio));
        d.TailShift = s.ForeplaneShift;
        // No TailBallastAt is set for a canard: its second surface lies ahead of the wing and
        // offers no place for ballast behind the CG.
        d.RootChord = in.Wing.RootChord;
        d.MeanChord = W.Mac;
        d.MeanChordLeadingEdge = W.MacLe;
        // Subtracted where the classic layout adds: a foreplane pulls the neutral point forward,
        // so 60 with a shift of 35 gives 25.
        d.NeutralPoint = Store(X(W.AcPos) - s.ForeplaneShift);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = s.Result.CgPosition;
        d.CgPercentOfRootChord = s.Result.CgPercent;
        Finish<X>(d);
        d.Assumptions.push_back({TTextCode::AssumptionCanardQuarter});
        d.Assumptions.push_back({TTextCode::AssumptionCanardLiftSlope});
        d.Assumptions.push_back({TTextCode::AssumptionCanardNeutralPoint});
        CommonAssumptions(d, TTextCode::WordOfWing);
        d.Assumptions.push_back({TTextCode::AssumptionCanardPercentPositive});
        CommonNotes(d);
        // The arm's size matters here, not its sign, unlike the test for a tailplane.
        if (std::fabs(d.TailArm) < d.MeanChord) d.Notes.push_back({TTextCode::NoteForeplaneArmShort});
        TaperNotes(d, in.Wing, TTextCode::WordWing);
        TaperNotes(d, in.Foreplane, TTextCode::WordForeplane);
        return d;
    });
}

// ---------------------------------------------------------------- flying wing

TDetails FlyingWingDetails(const TFlyingWingInput& in, double acFraction, std::optional<double> reading,
                           std::optional<double> marker, const TMarginBand& band)
{
    const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(in);
    // The fraction passes through Stage2AcFraction together with the stage 1 result, so the
    // details report r.AcFraction rather than the argument.
    const TFlyingWingResult r = ComputeFlyingWingStage2(s1, Stage2AcFraction(s1, acFraction));
    // A second run of stage 2 on the marker alone, giving the CG the marker would lead to
    // whichever fraction the main result uses.
    const std::optional<double> cgByMarker =
        marker ? std::optional<double>(ComputeFlyingWingStage2(s1, *marker).CgPosition) : std::nullopt;
    std::optional<TReadingCheck> check;
    // Comparing takes both values. With either missing, check stays empty and the two reading
    // notes below are skipped.
    if (reading && marker) check = CheckReading(s1, *reading, *marker);
    return Calculate([&]<class X>(X) {
        TDetails d;
        d.Layout = TDetailsLayout::FlyingWing;
        d.Band = band;
        d.Steps = {{"QcOffset", s1.QcOffset},
                   {"QcSlope", s1.QcSlope},
                   {"SweepDeg", s1.SweepDeg},
                   {"MacStation", s1.MacStation},
                   {"MacLe", s1.MacLe},
                   {"MacQcShift", s1.MacQcShift},
                   {"Mac", s1.Mac},
                   {"AreaDm2", s1.AreaDm2},
                   {"AspectRatio", s1.AspectRatio},
                   {"Taper", s1.Taper},
                   {"Chart", static_cast<double>(static_cast<int>(s1.Chart))},
                   {"AcFraction", r.AcFraction},
                   {"AcDistance", r.AcDistance},
                   {"MarginLength", r.MarginLength},
                   {"CgPosition", r.CgPosition},
                   {"CgPercent", r.CgPercent}};
        // Filled by hand instead of through Surface, because stage 1 already holds the aspect
        // ratio, taper and station.
        TSurfaceDetails wing;
        wing.Role = TSurfaceRole::Wing;
        wing.Key = SurfaceRoleNames(TSurfaceRole::Wing).Key;
        wing.Name = SurfaceRoleNames(TSurfaceRole::Wing).Name;
        wing.Surface = Entered(in.Wing, in.WingPanels);
        if (wing.Surface.Sections.size() > 1) wing.Sections = detail::SectionGeometries<X>(wing.Surface);
        wing.AreaDm2 = s1.AreaDm2;
        wing.AspectRatio = s1.AspectRatio;
        wing.Taper = s1.Taper;
        wing.Mac = s1.Mac;
        wing.MacStation = s1.MacStation;
        wing.MacLe = s1.MacLe;
        // The geometric quarter point, 120 + 200 / 4 = 170. The neutral point does not use it;
        // that follows from AcFraction further down.
        wing.QuarterPoint = Store(X(s1.MacLe) + X(s1.Mac) / 4);
        d.Surfaces.push_back(wing);
        TFlyingWingDetails w;
        w.AspectRatio = s1.AspectRatio;
        w.SweepDeg = s1.SweepDeg;
        w.Taper = s1.Taper;
        // DetailsLines takes 0 to mean that no chart applies.
        w.Chart = static_cast<int>(s1.Chart);
        w.Lattice = s1.LatticeAcFraction.has_value();
        w.ChartTaper = ChartCurveTaper(s1.Chart);
        w.AcFraction = r.AcFraction;
        w.Reading = reading;
        w.Marker = marker;
        // The product is stored before the sum, in step with NeutralPoint, which adds the finished
        // AcDistance. A reading of 0.26 on a mean chord of 200 starting at 120 gives 172.
        if (reading) w.NeutralPointByReading = Store(X(s1.MacLe) + Store(X(*reading) * s1.Mac));
        if (marker) {
            w.NeutralPointByMarker = Store(X(s1.MacLe) + Store(X(*marker) * s1.Mac));
            w.CgByMarker = cgByMarker;
        }
        // In percent of the mean chord, positive when the reading lies further back than the
        // marker: 0.26 against 0.245 gives 1.5.
        if (reading && marker) w.DifferencePercent = Store((X(*reading) - *marker) * 100);
        d.Wing = w;
        d.RootChord = in.Wing.RootChord;
        // The tip's trailing edge: a leading edge offset of 250 and a tip chord of 120 give 370.
        d.TailBallastAt = Store(X(in.Wing.LeOffset) + in.Wing.TipChord);
        d.MeanChord = s1.Mac;
        d.MeanChordLeadingEdge = s1.MacLe;
        d.NeutralPoint = Store(X(s1.MacLe) + r.AcDistance);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = r.CgPosition;
        d.CgPercentOfRootChord = r.CgPercent;
        Finish<X>(d);
        // The lattice is asked first because, when it has a value, the chart assumptions must not
        // appear, whatever s1.Chart says.
        if (s1.LatticeAcFraction) {
            d.Assumptions.push_back({TTextCode::AssumptionWingLattice, {NumberArg(*s1.LatticeAcFraction, -3)}});
            d.Assumptions.push_back({TTextCode::AssumptionWingLatticeShape});
        } else if (s1.Chart == TWingChart::NoChart) {
            d.Assumptions.push_back({TTextCode::AssumptionWingQuarter});
        } else {
            d.Assumptions.push_back(
                {TTextCode::AssumptionWingChart, {IntegerArg(w.Chart), NumberArg(w.ChartTaper, -2)}});
            d.Assumptions.push_back({TTextCode::AssumptionWingChartRange});
        }
        // Left out with the lattice; for a wing of several panels PanelAssumptions states how the
        // mean chord is formed.
        if (!s1.LatticeAcFraction) d.Assumptions.push_back({TTextCode::AssumptionWingMac});
        d.Assumptions.push_back({TTextCode::AssumptionWingNoFins});
        CommonAssumptions(d, TTextCode::WordOfWing);
        CommonNotes(d);
        TaperNotes(d, in.Wing, TTextCode::WordWing);
        // Aspect ratios exactly at either end of the charts still count as on them. A wing that
        // needs no chart is never noted.
        if (s1.Chart != TWingChart::NoChart &&
            (s1.AspectRatio < kChartLowestAspectRatio || s1.AspectRatio > kChartHighestAspectRatio))
            d.Notes.push_back({TTextCode::NoteAspectRatioOffChart});
        // The reading against the wing's own value first: an unstable model
        // matters more than any other note.
        if (check && check->Differs) d.Notes.insert(d.Notes.begin(), ReadingDiffers(*check));
        // Inserted after the note on the difference, and also at the front, so the warning ends up
        // above it when both apply.
        if (check && check->BehindNeutralPoint) d.Notes.insert(d.Notes.begin(), ReadingBehindWarning(*check));
        return d;
    });
}

// ---------------------------------------------------------------- text

TTextArg SurfaceNameArg(const TSurfaceDetails& s)
{
    // The keys must match those SurfaceRoleNames gives, since the lookup goes by the record's Key.
    static const std::pair<const char*, TTextCode> names[] = {
        {"wing", TTextCode::SurfaceWing},           {"tailplane", TTextCode::SurfaceTailplane},
        {"upperWing", TTextCode::SurfaceUpperWing}, {"lowerWing", TTextCode::SurfaceLowerWing},
        {"foreplane", TTextCode::SurfaceForeplane},
    };
    for (const auto& [key, code] : names)
        if (s.Key == key) return WordArg(code);
    // A key outside the table falls back to the name kept in the record, shown as it stands.
    return VerbatimArg(s.Name);
}

// Builds lines with kind, level and text code but no finished wording, so the language and number
// format stay open until DetailsLineText renders them.
std::vector<TDetailsLine> DetailsLines(const TDetails& d)
{
    using K = TDetailsLine::TKind;
    using C = TTextCode;
    const auto n = [](double v, int digit = -2) { return NumberArg(v, digit); };
    std::vector<TDetailsLine> out;
    const auto add = [&](K kind, int level, TText text) { out.push_back({kind, level, std::move(text)}); };
    add(K::Heading, 0, {C::DetailsSurfaces});
    for (const TSurfaceDetails& s : d.Surfaces) {
        add(K::Line, 1, {C::DetailsSurface, {SurfaceNameArg(s), n(s.AreaDm2), n(s.AspectRatio), n(s.Taper, -3)}});
        std::vector<TTextArg> mac{n(s.Mac), n(s.MacStation), n(s.MacLe), n(s.QuarterPoint)};
        // The fifth argument goes only with the text for a surface with its own root. The choice
        // of code on the next line must use the same test, or arguments and placeholders no longer
        // match.
        if (s.RootLe != 0) mac.push_back(n(s.RootLe));
        add(K::Line, 2, {s.RootLe != 0 ? C::DetailsSurfaceMacOwnRoot : C::DetailsSurfaceMac, std::move(mac)});
        // s.Sections and s.Surface.Sections run in parallel, so index i must mean the same panel
        // in both.
        for (std::size_t i = 0; i < s.Sections.size(); ++i) {
            const TSurfaceGeometry& p = s.Sections[i];
            const TSection& section = s.Surface.Sections[i];
            // Panels are numbered from 1, and the span is halved to show one side: a section of
            // 400 appears as 200.
            add(K::Line, 2,
                {C::DetailsPanel,
                 {IntegerArg(static_cast<long long>(i + 1)), n(section.Span / 2), n(section.RootChord),
                  n(section.TipChord), n(section.LeOffset), n(p.AreaDm2), n(p.Mac), n(p.MacStation), n(p.MacLe)}});
        }
    }
    switch (d.Layout) {
    case TDetailsLayout::Classic:
    case TDetailsLayout::Biplane:
        add(K::Heading, 0, {C::DetailsTail, {n(d.TailArm), n(d.TailVolume, -3), n(d.TailFactor), n(d.TailShift)}});
        if (d.Layout == TDetailsLayout::Biplane)
            add(K::Heading, 0, {C::DetailsEquivalentWing, {n(d.EquivalentMac), n(d.StaggerShift)}});
        break;
    case TDetailsLayout::Canard:
        add(K::Heading, 0,
            {C::DetailsForeplane, {n(d.TailArm), n(d.TailVolume, -3), n(d.TailFactor, -3), n(d.TailShift)}});
        break;
    case TDetailsLayout::FlyingWing: {
        // Wing is optional and is read unchecked here, so a record with this layout must carry it,
        // as FlyingWingDetails ensures.
        const TFlyingWingDetails& w = *d.Wing;
        if (w.Lattice) {
            add(K::Heading, 0,
                {C::DetailsFlyingWingLattice,
                 {n(w.AspectRatio, -1), n(w.SweepDeg, -1), n(w.Taper, -3), n(w.AcFraction, -3)}});
        } else {
            // The chart is a text in its own right, handed to the heading as an argument.
            const TText chart = w.Chart ? TText{C::DetailsChart, {IntegerArg(w.Chart)}} : TText{C::DetailsNoChart};
            add(K::Heading, 0,
                {C::DetailsFlyingWing,
                 {n(w.AspectRatio, -1), n(w.SweepDeg, -1), n(w.Taper, -3), TextArg(chart), n(w.AcFraction, -3)}});
        }
        // NeutralPointByReading is set together with Reading, so testing one covers both; the same
        // goes for the marker's pair below.
        if (w.Reading) add(K::Line, 1, {C::DetailsReading, {n(*w.Reading, -3), n(*w.NeutralPointByReading)}});
        if (w.Marker) add(K::Line, 1, {C::DetailsMarker, {n(*w.Marker, -4), n(*w.NeutralPointByMarker)}});
        if (w.DifferencePercent) add(K::Line, 1, {C::DetailsDifference, {n(*w.DifferencePercent)}});
        break;
    }
    }
    add(K::Heading, 0, {C::DetailsMeanChord, {n(d.MeanChord), n(d.MeanChordLeadingEdge)}});
    add(K::Heading, 0, {C::DetailsNeutralPoint, {n(d.NeutralPoint), n(d.NeutralPointPercentOfMeanChord)}});
    add(K::Heading, 0,
        {C::DetailsCg, {n(d.CgPosition), n(d.CgPercentOfRootChord), n(d.CgPercentOfMeanChord), n(d.StaticMargin)}});
    add(K::Heading, 0, {C::DetailsRange, {n(d.Band.Low), n(d.Band.High)}});
    // Being in the band changes only the row's kind; the mark itself is added by DetailsLineText.
    for (const TCgRangeRow& row : d.CgRange)
        add(row.InBand ? K::RangeRowInBand : K::RangeRow, 1,
            {C::DetailsRangeRow, {IntegerArg(row.Margin, 2), n(row.CgPosition), n(row.CgPercentOfMeanChord)}});
    add(K::Heading, 0, {C::DetailsAssumptions});
    for (const TText& a : d.Assumptions) add(K::Item, 1, a);
    // The heading depends on there being notes. Assumptions need no such test, since each layout
    // adds some.
    if (!d.Notes.empty()) {
        add(K::Heading, 0, {C::DetailsNotes});
        for (const TText& a : d.Notes) add(K::Item, 1, a);
    }
    add(K::Heading, 0, {C::DetailsSteps});
    for (const TNamedValue& v : d.Steps) add(K::Line, 1, StepLineText(v));
    return out;
}

std::string DetailsLineText(const TDetailsLine& line, const TFormat& format)
{
    using K = TDetailsLine::TKind;
    // Two spaces per level. Level must not be negative, because the cast would turn it into a huge
    // length.
    std::string out(2 * static_cast<std::size_t>(line.Level), ' ');
    // Both kinds of range row add two characters, so their texts line up: at level 1 a row in the
    // band starts with "  * " and the others with four spaces.
    switch (line.Kind) {
    case K::Item: out += "- "; break;
    case K::RangeRow: out += "  "; break;
    case K::RangeRowInBand: out += "* "; break;
    case K::Heading:
    case K::Line: break;
    }
    return out + Render(line.Text, format);
}

std::string DetailsText(const TDetails& d, const TFormat& format)
{
    std::string out;
    // Each line ends in a line feed, the last one included.
    for (const TDetailsLine& line : DetailsLines(d)) out += DetailsLineText(line, format) + "\n";
    return out;
}

}  // namespace lumavek
