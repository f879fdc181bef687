#pragma once
// What a calculation rests on, for the user who wants to check it by hand:
// the surfaces' mean chords, the neutral point, the CG against the mean
// chord as well as against the root chord, a CG range over the usual
// margins, the assumptions and notes on implausible inputs.
//
// Everything here is read from the calculation's own steps (ComputeXSteps,
// the flying wing's stages); a quantity the calculation holds is never
// formed a second time. What the calculation does not hold (an aspect ratio
// of a surface it does not need, the neutral point as one number, the CG in
// % of the mean chord) is formed from held values in the same checked
// extended arithmetic.

#include <optional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layout_table.h"
#include "calc/layouts.h"
#include "calc/surface.h"
#include "calc/texts.h"
#include "calc/wing_charts.h"

namespace lumavek {

// The margins the user aims for, in % of the mean chord: the CG range
// highlights them, the balance check judges against them.
struct TMarginBand {
    double Low = 5;
    double High = 15;
};
inline constexpr TMarginBand kDefaultMarginBand{5, 15};

struct TNamedValue {
    std::string Name;
    double Value = 0;
};

struct TSurfaceDetails {
    TSurfaceRole Role = TSurfaceRole::Wing;
    std::string Key;   // wing, tailplane, upperWing, lowerWing, foreplane
    std::string Name;  // Czech; the texts name a surface of a known key by its code (SurfaceNameArg)
    TSurface Surface;   // its sections as entered
    // A surface of several panels: each panel's geometry, its station from
    // the centre line and its leading edges behind the root's (empty for one).
    std::vector<TSurfaceGeometry> Sections;
    double RootLe = 0;  // x of its root leading edge on the model's axis
    double AreaDm2 = 0;
    double AspectRatio = 0;
    double Taper = 0;
    double Mac = 0;         // length, mm
    double MacStation = 0;  // y, mm from the centre line
    double MacLe = 0;       // x of the MAC's leading edge, from its own root leading edge
    double QuarterPoint = 0;  // x of 25 % of its MAC, from its own root leading edge
};

struct TCgRangeRow {
    int Margin = 0;  // % of the mean chord
    double CgPosition = 0;
    double CgPercentOfMeanChord = 0;
    bool InBand = false;
};

struct TFlyingWingDetails {
    double AspectRatio = 0, SweepDeg = 0, Taper = 0;
    int Chart = 0;            // 0: none needed, or none applies (Lattice)
    bool Lattice = false;     // several panels: x/bSAT of the planform's vortex lattice
    double ChartTaper = 0;    // the taper the chart's curves are drawn for
    double AcFraction = 0;    // x/bSAT the result used
    std::optional<double> Reading, Marker;  // x/bSAT read off the chart, of the marker
    std::optional<double> NeutralPointByReading, NeutralPointByMarker;
    std::optional<double> DifferencePercent;  // reading minus marker, % of the mean chord
    std::optional<double> CgByMarker;  // the CG that stage 2 gives with the marker's value
};

using TDetailsLayout = TLayout;

struct TDetails {
    TDetailsLayout Layout = TDetailsLayout::Classic;
    std::vector<TNamedValue> Steps;  // every held step, by its name
    std::vector<TSurfaceDetails> Surfaces;
    // Classic and biplane: the tail; canard: the foreplane. Arm in mm.
    double TailArm = 0, TailVolume = 0, TailFactor = 0, TailShift = 0;
    // Biplane: equivalent chord and the shift of its leading edge by stagger.
    double EquivalentMac = 0, StaggerShift = 0;
    std::optional<TFlyingWingDetails> Wing;

    double RootChord = 0;             // of the (upper) wing
    // Where ballast behind the CG goes unless the user names a place: the
    // tailplane's quarter-chord point, a flying wing's tip trailing edge.
    std::optional<double> TailBallastAt;
    double MeanChord = 0;             // the chord the margin refers to
    double MeanChordLeadingEdge = 0;  // behind the root leading edge
    double NeutralPoint = 0;          // behind the root leading edge
    double NeutralPointPercentOfMeanChord = 0;
    double StaticMargin = 0;          // as entered
    double CgPosition = 0;            // the calculation's result
    double CgPercentOfRootChord = 0;  // as the window shows it
    double CgPercentOfMeanChord = 0;
    TMarginBand Band;
    std::vector<TCgRangeRow> CgRange;  // margins 0 to 20 %
    std::vector<TText> Assumptions;
    std::vector<TText> Notes;  // plausibility, never blocking
};

// Each throws the calculation's own failures.
TDetails ClassicDetails(const TClassicInput& in, const TMarginBand& band = kDefaultMarginBand);
TDetails BiplaneDetails(const TBiplaneInput& in, const TMarginBand& band = kDefaultMarginBand);
TDetails CanardDetails(const TCanardInput& in, const TMarginBand& band = kDefaultMarginBand);
// acFraction: the x/bSAT stage 2 used; reading and marker: where they are
// known, the value read off the chart and the value of the user's wing's marker.
TDetails FlyingWingDetails(const TFlyingWingInput& in, double acFraction, std::optional<double> reading,
                           std::optional<double> marker, const TMarginBand& band = kDefaultMarginBand);

// The details as lines of text: the top-level lines (Heading: the headings
// and the lines that stand alone, such as the neutral point's), the lines
// under them (Level 1, 2: indented by two spaces each), the assumptions and
// notes as a list, the CG range's rows with those in the band marked. The
// details window shows them by their kind, the text by their indent.
struct TDetailsLine {
    enum class TKind { Heading, Line, Item, RangeRow, RangeRowInBand };
    TKind Kind = TKind::Line;
    int Level = 0;
    TText Text;
};
std::vector<TDetailsLine> DetailsLines(const TDetails& d);
// One line as plain text: its indent, mark and text in the format.
std::string DetailsLineText(const TDetailsLine& line, const TFormat& format);
// The details as plain text (the window's "Kopírovat", lumavek-calc
// --details), one line each.
std::string DetailsText(const TDetails& d, const TFormat& format);
// How the texts name a surface of the record: by its key, else by its Name.
TTextArg SurfaceNameArg(const TSurfaceDetails& s);

// Where the flying wing's chart curves lie: the taper each chart is drawn
// for and the aspect ratios of its curves.
double ChartCurveTaper(TWingChart chart);
inline constexpr double kChartLowestAspectRatio = kChartAspectRatios[0];
inline constexpr double kChartHighestAspectRatio = kChartAspectRatios[std::size(kChartAspectRatios) - 1];

}  // namespace lumavek
