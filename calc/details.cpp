#include "details.h"

#include <cmath>

#include "fp_checked.h"
#include "numbers.h"
#include "panel_steps.h"
#include "reading_check.h"
#include "wing_charts.h"

namespace lumavek {

using detail::Calculate;
using detail::Store;

namespace {

constexpr Extended k001 = 0.01L;
constexpr int kRangeLowest = 0, kRangeHighest = 20;
// Margins outside these are worth a word: behind the neutral point, or so far
// ahead that the model is hard to flare.
constexpr double kMarginNoteLow = 0, kMarginNoteHigh = 30;

template <class X>
double AspectRatio(double span, double areaDm2)
{
    const X dm = X(span) / 100;
    return Store(dm * dm / areaDm2);
}

// A root chord of 0 has no taper; the calculations that need the surface
// have failed before, and a tailplane's taper is only shown.
template <class X>
double Taper(const TPanelDims& d)
{
    return d.RootChord == 0 ? 0 : Store(X(d.TipChord) / d.RootChord);
}

// The surface as entered: its panels when it has several, otherwise the one
// trapezoid of its fields.
TSurface Entered(const TPanelDims& dims, const std::optional<TSurface>& panels)
{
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
    TSurfaceDetails s;
    s.Role = role;
    s.Key = SurfaceRoleNames(role).Key;
    s.Name = SurfaceRoleNames(role).Name;
    s.Surface = Entered(dims, panels);
    if (s.Surface.Sections.size() > 1) s.Sections = detail::SectionGeometries<X>(s.Surface);
    s.RootLe = rootLe;
    s.AreaDm2 = areaDm2;
    s.AspectRatio = AspectRatio<X>(dims.Span, areaDm2);
    s.Taper = Taper<X>(dims);
    s.Mac = mac;
    s.MacStation = detail::SurfaceGeometry<X>(s.Surface).MacStation;
    s.MacLe = macLe;
    s.QuarterPoint = quarterPoint;
    return s;
}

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
    const double mac = d.MeanChord, le = d.MeanChordLeadingEdge;
    auto percentOfMac = [&](double x) { return Store((X(x) - le) / mac * 100); };
    d.NeutralPointPercentOfMeanChord = percentOfMac(d.NeutralPoint);
    d.CgPercentOfMeanChord = percentOfMac(d.CgPosition);
    d.CgRange.clear();
    for (int m = kRangeLowest; m <= kRangeHighest; ++m) {
        TCgRangeRow row;
        row.Margin = m;
        row.CgPosition = Store(X(d.NeutralPoint) - (X(k001) * m) * mac);
        row.CgPercentOfMeanChord = percentOfMac(row.CgPosition);
        row.InBand = m >= d.Band.Low && m <= d.Band.High;
        d.CgRange.push_back(row);
    }
}

std::string Shown(double v, int digit = -2) { return NumberToText(RoundToDigit(v, digit), ","); }

void CommonNotes(TDetails& d)
{
    if (d.CgPosition < 0)
        d.Notes.push_back("Těžiště leží před náběžnou hranou kořene křídla.");
    else if (d.CgPosition > d.RootChord)
        d.Notes.push_back("Těžiště leží za odtokovou hranou kořene křídla.");
    if (d.StaticMargin < kMarginNoteLow)
        d.Notes.push_back("Těžištní rezerva je záporná: těžiště leží za neutrálním bodem a model bude nestabilní.");
    else if (d.StaticMargin > kMarginNoteHigh)
        d.Notes.push_back("Těžištní rezerva nad 30 % je neobvykle velká: model bude těžký na čumák.");
}

void TaperNotes(TDetails& d, const TPanelDims& dims, const char* name)
{
    if (dims.TipChord > dims.RootChord)
        d.Notes.push_back(std::string("Hloubka na konci je větší než hloubka u kořene (") + name + ").");
}

// "ze 3 úseků", "z 5 úseků"
std::string OfPanels(std::size_t n)
{
    return std::string(n == 2 || n == 3 || n == 4 || n == 7 ? "ze " : "z ") + std::to_string(n) + " úseků";
}

// How the mean chord of a surface of several panels is formed, once for
// all such surfaces of the layout.
void PanelAssumptions(TDetails& d)
{
    std::string which;
    for (const TSurfaceDetails& s : d.Surfaces)
        if (s.Surface.Sections.size() > 1)
            which += std::string(which.empty() ? "" : ", ") + std::string(SurfaceRoleNames(s.Role).DrawnName) + " " +
                     OfPanels(s.Surface.Sections.size());
    if (which.empty()) return;
    d.Assumptions.push_back("Plocha z více úseků (" + which +
                            "): její plocha je součet ploch úseků, hloubka SAT průměr hloubek SAT úseků vážený "
                            "jejich plochou, vzdálenost SAT od osy a její náběžná hrana vážené průměry týchž "
                            "veličin úseků (náběžné hrany od náběžné hrany kořene); to je přesně (2/S)·∫c² dy "
                            "přes polovinu rozpětí.");
}

void CommonAssumptions(TDetails& d, const char* chordOf)
{
    PanelAssumptions(d);
    d.Assumptions.push_back(std::string("Těžištní rezerva se udává v % hloubky SAT ") + chordOf +
                            "; procenta v okně jsou z hloubky křídla u kořene.");
    d.Assumptions.push_back("Poloha těžiště je zaokrouhlena na setiny milimetru a procenta v okně se počítají "
                            "ze zaokrouhlené polohy.");
    d.Assumptions.push_back("Vliv trupu, vrtule, podvozku a profilu se nezapočítává.");
}

}  // namespace

double ChartCurveTaper(TWingChart chart)
{
    switch (chart) {
    case TWingChart::Chart1: return kChartCurveTapers[0];
    case TWingChart::Chart2: return kChartCurveTapers[1];
    case TWingChart::Chart3: return kChartCurveTapers[2];
    case TWingChart::NoChart: break;
    }
    return 0;
}

// ---------------------------------------------------------------- classic

TDetails ClassicDetails(const TClassicInput& in, const TMarginBand& band)
{
    const TClassicSteps s = ComputeClassicSteps(in);
    // The classic calculation holds only what it uses of each surface; the
    // surface's geometry gives the tailplane's chord.
    const TSurfaceGeometry tail = ComputeSurfaceGeometry(Entered(in.Tailplane, in.TailplanePanels));
    return Calculate([&]<class X>(X) {
        TDetails d;
        d.Layout = TDetailsLayout::Classic;
        d.Band = band;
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
        d.TailArm = Store(X(s.TailArm) * 100);
        d.TailVolume = s.TailVolume;
        d.TailFactor = static_cast<double>(kTailEffectFactor);
        d.TailShift = s.TailShift;
        d.RootChord = in.Wing.RootChord;
        d.TailBallastAt = Store(X(in.WingTailDistance) + s.TailAcPos);
        d.MeanChord = s.WingMac;
        d.MeanChordLeadingEdge = s.WingMacLe;
        d.NeutralPoint = Store(X(s.WingAcPos) + s.TailShift);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = s.Result.CgPosition;
        d.CgPercentOfRootChord = s.Result.CgPercent;
        Finish<X>(d);
        d.Assumptions.push_back("Aerodynamický střed křídla i VOP leží ve 25 % jejich SAT.");
        d.Assumptions.push_back("Neutrální bod leží za aerodynamickým středem křídla o 0,35 × objemový koeficient "
                                "VOP × hloubka SAT křídla (0,35 vyjadřuje účinnost VOP v proudu za křídlem).");
        CommonAssumptions(d, "křídla");
        CommonNotes(d);
        if (d.TailArm < d.MeanChord) d.Notes.push_back("Rameno VOP je kratší než hloubka SAT křídla.");
        TaperNotes(d, in.Wing, "křídlo");
        TaperNotes(d, in.Tailplane, "VOP");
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
        d.Steps.insert(d.Steps.end(), {{"UpperArea", s.UpperArea},         {"LowerArea", s.LowerArea},
                                       {"WingArea", s.WingArea},           {"TailArea", s.TailArea},
                                       {"EquivalentMac", s.EquivalentMac}, {"StaggerShift", s.StaggerShift},
                                       {"EquivalentAc", s.EquivalentAc},   {"TailArm", s.TailArm},
                                       {"TailVolume", s.TailVolume},       {"TailShift", s.TailShift},
                                       {"MarginLength", s.MarginLength},   {"CgRaw", s.CgRaw},
                                       {"CgPosition", s.Result.CgPosition}, {"CgPercent", s.Result.CgPercent}});
        d.Surfaces.push_back(Surface<X>(TSurfaceRole::UpperWing, 0, in.UpperWing, in.UpperWingPanels, s.UpperArea, s.Upper.Mac,
                                        s.Upper.MacLe, s.Upper.AcPos));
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
        d.MeanChordLeadingEdge = Store(X(s.Upper.MacLe) + s.StaggerShift);
        d.NeutralPoint = Store(X(s.EquivalentAc) + s.TailShift);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = s.Result.CgPosition;
        d.CgPercentOfRootChord = s.Result.CgPercent;
        Finish<X>(d);
        d.Assumptions.push_back("Obě křídla nahrazuje jedno náhradní křídlo: jeho SAT je průměr SAT obou křídel "
                                "vážený jejich plochou a její náběžná hrana se posouvá podle stupnění.");
        d.Assumptions.push_back("Aerodynamický střed náhradního křídla leží ve 25 % jeho SAT, aerodynamický střed "
                                "VOP ve 25 % její SAT.");
        d.Assumptions.push_back("Neutrální bod leží za aerodynamickým středem náhradního křídla o 0,35 × objemový "
                                "koeficient VOP × hloubka SAT náhradního křídla.");
        d.Assumptions.push_back("Vzájemné ovlivnění křídel (rozestup, rozdílné úhly nastavení) se nezapočítává.");
        CommonAssumptions(d, "náhradního křídla");
        CommonNotes(d);
        if (d.TailArm < d.MeanChord) d.Notes.push_back("Rameno VOP je kratší než hloubka SAT náhradního křídla.");
        if (std::fabs(in.Stagger) > in.UpperWing.RootChord)
            d.Notes.push_back("Stupnění křídel je větší než hloubka horního křídla u kořene.");
        TaperNotes(d, in.UpperWing, "horní křídlo");
        TaperNotes(d, in.LowerWing, "dolní křídlo");
        TaperNotes(d, in.Tailplane, "VOP");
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
        wing.AspectRatio = s.WingAspectRatio;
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
        d.RootChord = in.Wing.RootChord;
        d.MeanChord = W.Mac;
        d.MeanChordLeadingEdge = W.MacLe;
        d.NeutralPoint = Store(X(W.AcPos) - s.ForeplaneShift);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = s.Result.CgPosition;
        d.CgPercentOfRootChord = s.Result.CgPercent;
        Finish<X>(d);
        d.Assumptions.push_back("Aerodynamický střed křídla i přední plochy leží ve 25 % jejich SAT.");
        d.Assumptions.push_back("Sklon vztlakové čáry každé plochy je úměrný λ / (λ + 2); poměr sklonů přední "
                                "plochy a křídla násobí objemový koeficient přední plochy.");
        d.Assumptions.push_back("Neutrální bod leží před aerodynamickým středem křídla o poměr sklonů × objemový "
                                "koeficient přední plochy × hloubka SAT křídla.");
        CommonAssumptions(d, "křídla");
        d.Assumptions.push_back("Procenta v okně jsou vždy kladná; před nebo za náběžnou hranou říká pole "
                                "„mm před“ nebo „mm za“.");
        CommonNotes(d);
        if (std::fabs(d.TailArm) < d.MeanChord)
            d.Notes.push_back("Rameno přední plochy je kratší než hloubka SAT křídla.");
        TaperNotes(d, in.Wing, "křídlo");
        TaperNotes(d, in.Foreplane, "přední plocha");
        return d;
    });
}

// ---------------------------------------------------------------- flying wing

TDetails FlyingWingDetails(const TFlyingWingInput& in, double acFraction, std::optional<double> reading,
                           std::optional<double> marker, const TMarginBand& band)
{
    const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(in);
    const TFlyingWingResult r = ComputeFlyingWingStage2(s1, Stage2AcFraction(s1, acFraction));
    const std::optional<double> cgByMarker =
        marker ? std::optional<double>(ComputeFlyingWingStage2(s1, *marker).CgPosition) : std::nullopt;
    std::optional<TReadingCheck> check;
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
        wing.QuarterPoint = Store(X(s1.MacLe) + X(s1.Mac) / 4);
        d.Surfaces.push_back(wing);
        TFlyingWingDetails w;
        w.AspectRatio = s1.AspectRatio;
        w.SweepDeg = s1.SweepDeg;
        w.Taper = s1.Taper;
        w.Chart = static_cast<int>(s1.Chart);
        w.Lattice = s1.LatticeAcFraction.has_value();
        w.ChartTaper = ChartCurveTaper(s1.Chart);
        w.AcFraction = r.AcFraction;
        w.Reading = reading;
        w.Marker = marker;
        if (reading) w.NeutralPointByReading = Store(X(s1.MacLe) + Store(X(*reading) * s1.Mac));
        if (marker) {
            w.NeutralPointByMarker = Store(X(s1.MacLe) + Store(X(*marker) * s1.Mac));
            w.CgByMarker = cgByMarker;
        }
        if (reading && marker) w.DifferencePercent = Store((X(*reading) - *marker) * 100);
        d.Wing = w;
        d.RootChord = in.Wing.RootChord;
        d.TailBallastAt = Store(X(in.Wing.LeOffset) + in.Wing.TipChord);
        d.MeanChord = s1.Mac;
        d.MeanChordLeadingEdge = s1.MacLe;
        d.NeutralPoint = Store(X(s1.MacLe) + r.AcDistance);
        d.StaticMargin = in.StaticMargin;
        d.CgPosition = r.CgPosition;
        d.CgPercentOfRootChord = r.CgPercent;
        Finish<X>(d);
        if (s1.LatticeAcFraction) {
            d.Assumptions.push_back("Grafy platí jen pro lichoběžníková křídla: neutrální bod samokřídla " +
                                    OfPanels(wing.Surface.Sections.size()) +
                                    " je aerodynamický střed jeho vlastního půdorysu podle metody vírové mříže "
                                    "(pásy mříže končí na spojích úseků, výsledek je zpřesněn na mříž nekonečně "
                                    "jemnou), x/bSAT = " + Shown(*s1.LatticeAcFraction, -3) + ".");
            d.Assumptions.push_back("Úhel šípu je úhel spojnice bodů 25 % hloubky u kořene a na konci křídla, "
                                    "štíhlost je čtverec rozpětí dělený plochou.");
        } else if (s1.Chart == TWingChart::NoChart) {
            d.Assumptions.push_back("Při štíhlosti 6 a více leží aerodynamický střed ve 25 % SAT.");
        } else {
            d.Assumptions.push_back("Při štíhlosti pod 6 se poloha aerodynamického středu x/bSAT odečítá z grafu " +
                                    std::to_string(w.Chart) + ", jehož křivky jsou nakresleny pro zúžení " +
                                    Shown(w.ChartTaper) + " (graf platí pro celou třídu zúžení).");
            d.Assumptions.push_back("Křivky grafu jsou pro štíhlost 1 až 5 a úhel šípu 0° až 60°.");
        }
        if (!s1.LatticeAcFraction)
            d.Assumptions.push_back("SAT samokřídla je hloubka lichoběžníkového křídla v místě SAT, "
                                    "úhel šípu je úhel čáry 25 % hloubek.");
        d.Assumptions.push_back("Vliv kýlů, winglet a vzepětí se nezapočítává.");
        CommonAssumptions(d, "křídla");
        CommonNotes(d);
        TaperNotes(d, in.Wing, "křídlo");
        if (s1.Chart != TWingChart::NoChart &&
            (s1.AspectRatio < kChartLowestAspectRatio || s1.AspectRatio > kChartHighestAspectRatio))
            d.Notes.push_back("Štíhlost křídla leží mimo křivky grafu (1 až 5): odečtení je jen odhad.");
        // The reading against the wing's own value first: an unstable model
        // matters more than any other note.
        if (check && check->Differs) d.Notes.insert(d.Notes.begin(), ReadingDiffersText(*check, ","));
        if (check && check->BehindNeutralPoint) d.Notes.insert(d.Notes.begin(), ReadingBehindWarning(*check, ","));
        return d;
    });
}

// ---------------------------------------------------------------- text

std::string DetailsText(const TDetails& d, std::string_view sep)
{
    auto n = [&](double v, int digit = -2) { return NumberToText(RoundToDigit(v, digit), sep); };
    std::string out = "Plochy\n";
    for (const TSurfaceDetails& s : d.Surfaces) {
        out += "  " + s.Name + ": plocha " + n(s.AreaDm2) + " dm², štíhlost " + n(s.AspectRatio) + ", zúžení " +
               n(s.Taper, -3) + "\n";
        out += "    SAT: hloubka " + n(s.Mac) + " mm, " + n(s.MacStation) + " mm od osy, náběžná hrana SAT " +
               n(s.MacLe) + " mm za náběžnou hranou kořene, 25 % SAT " + n(s.QuarterPoint) + " mm";
        if (s.RootLe != 0) out += " (náběžná hrana kořene " + n(s.RootLe) + " mm za náběžnou hranou křídla)";
        out += "\n";
        for (std::size_t i = 0; i < s.Sections.size(); ++i) {
            const TSurfaceGeometry& p = s.Sections[i];
            const TSection& section = s.Surface.Sections[i];
            out += "    Úsek " + std::to_string(i + 1) + " (rozpětí " + n(section.Span / 2) + " mm, hloubka " +
                   n(section.RootChord) + " až " + n(section.TipChord) + " mm, úkos " + n(section.LeOffset) +
                   " mm): plocha " + n(p.AreaDm2) + " dm², hloubka SAT " + n(p.Mac) + " mm, " + n(p.MacStation) +
                   " mm od osy, náběžná hrana SAT " + n(p.MacLe) + " mm za náběžnou hranou kořene\n";
        }
    }
    switch (d.Layout) {
    case TDetailsLayout::Classic:
    case TDetailsLayout::Biplane:
        out += "Rameno VOP " + n(d.TailArm) + " mm, objemový koeficient VOP " + n(d.TailVolume, -3) +
               ", součinitel vlivu VOP " + n(d.TailFactor) + ", posun neutrálního bodu " + n(d.TailShift) + " mm\n";
        if (d.Layout == TDetailsLayout::Biplane)
            out += "Náhradní křídlo: hloubka SAT " + n(d.EquivalentMac) + " mm, posun stupněním " +
                   n(d.StaggerShift) + " mm\n";
        break;
    case TDetailsLayout::Canard:
        out += "Rameno přední plochy " + n(d.TailArm) + " mm, objemový koeficient přední plochy " +
               n(d.TailVolume, -3) + ", poměr sklonů vztlakových čar " + n(d.TailFactor, -3) +
               ", posun neutrálního bodu dopředu " + n(d.TailShift) + " mm\n";
        break;
    case TDetailsLayout::FlyingWing: {
        const TFlyingWingDetails& w = *d.Wing;
        out += "Samokřídlo: štíhlost " + n(w.AspectRatio, -1) + ", úhel šípu " + n(w.SweepDeg, -1) + "°, zúžení " +
               n(w.Taper, -3) + ", " +
               (w.Lattice ? std::string("graf neplatí (více úseků)")
                          : w.Chart ? "graf " + std::to_string(w.Chart) : "graf není potřeba") +
               ", x/bSAT " + n(w.AcFraction, -3) + (w.Lattice ? " z vírové mříže půdorysu" : "") + "\n";
        if (w.Reading)
            out += "  Odečtení z grafu " + n(*w.Reading, -3) + ": neutrální bod " + n(*w.NeutralPointByReading) +
                   " mm\n";
        if (w.Marker)
            out += "  Značka vašeho křídla " + n(*w.Marker, -4) + ": neutrální bod " + n(*w.NeutralPointByMarker) +
                   " mm\n";
        if (w.DifferencePercent) out += "  Rozdíl odečtení a značky " + n(*w.DifferencePercent) + " % SAT\n";
        break;
    }
    }
    out += "Hloubka SAT " + n(d.MeanChord) + " mm, její náběžná hrana " + n(d.MeanChordLeadingEdge) +
           " mm za náběžnou hranou kořene\n";
    out += "Neutrální bod " + n(d.NeutralPoint) + " mm za náběžnou hranou kořene, " +
           n(d.NeutralPointPercentOfMeanChord) + " % SAT\n";
    out += "Těžiště " + n(d.CgPosition) + " mm, " + n(d.CgPercentOfRootChord) + " % hloubky u kořene (jako v okně), " +
           n(d.CgPercentOfMeanChord) + " % SAT, těžištní rezerva " + n(d.StaticMargin) + " %\n";
    out += "Rozsah těžiště (rezerva: poloha, % SAT; * v pásmu " + n(d.Band.Low) + " až " + n(d.Band.High) + " %)\n";
    for (const TCgRangeRow& row : d.CgRange)
        out += std::string(row.InBand ? "  * " : "    ") + (row.Margin < 10 ? " " : "") + std::to_string(row.Margin) +
               " %: " + n(row.CgPosition) + " mm, " + n(row.CgPercentOfMeanChord) + " % SAT\n";
    out += "Předpoklady\n";
    for (const std::string& a : d.Assumptions) out += "  - " + a + "\n";
    if (!d.Notes.empty()) {
        out += "Upozornění\n";
        for (const std::string& a : d.Notes) out += "  - " + a + "\n";
    }
    out += "Kroky výpočtu\n";
    for (const TNamedValue& v : d.Steps) out += "  " + v.Name + " = " + NumberToText(v.Value, sep) + "\n";
    return out;
}

}  // namespace lumavek
