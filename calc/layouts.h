#pragma once
// The four layouts' calculations, and for each the reading of its window's
// entry texts in the one order that decides which bad text is reported.

#include <optional>
#include <string>
#include <string_view>

#include "calc/panel.h"
#include "calc/surface.h"
#include "calc/wing_charts.h"

namespace lumavek {

// Every layout's surface is the trapezoid of its described fields, or,
// where the user entered it as panels, the surface of those panels
// (XxxPanels): the fields then hold its whole outline (TSurface::Outline),
// which gives what depends on the outline alone (the root chord the window's
// percent refer to, the span of an aspect ratio, the tip).

// ---- classic: wing in front, tailplane behind ----
struct TClassicInput {
    TPanelDims Wing;
    TPanelDims Tailplane;
    double WingTailDistance = 0;
    double StaticMargin = 0;
    std::optional<TSurface> WingPanels{}, TailplanePanels{};
};
struct TClassicResult {
    double CgPosition = 0;
    double CgPercent = 0;
};
// The window's ten texts, named after its fields.
struct TClassicTexts {
    std::string L, B1, B2, Xn, Lvop, B1vop, B2vop, Xnv, Lkv, R;
};
// Every named quantity of the classic calculation, for checking and display.
struct TClassicSteps {
    double WingMacLe = 0, WingMac = 0, WingAcPos = 0;
    double TailMacLe = 0, TailAcPos = 0;
    double WingArea = 0, TailArea = 0;
    double TailArm = 0, TailVolume = 0, TailShift = 0, MarginLength = 0, CgRaw = 0;
    TClassicResult Result;
};
TClassicSteps ComputeClassicSteps(const TClassicInput& in);
TClassicResult ComputeClassic(const TClassicInput& in);
TClassicInput ClassicInputFromTexts(const TClassicTexts& t, std::string_view decimalSeparator);

// ---- biplane with tailplane ----
struct TBiplaneInput {
    TPanelDims UpperWing;
    TPanelDims LowerWing;
    TPanelDims Tailplane;
    double WingTailDistance = 0;
    double Stagger = 0;
    double StaticMargin = 0;
    std::optional<TSurface> UpperWingPanels{}, LowerWingPanels{}, TailplanePanels{};
};
struct TBiplaneResult {
    double CgPosition = 0;
    double CgPercent = 0;
};
struct TBiplaneTexts {
    std::string Lh, B1h, B2h, Xh, Ld, B1d, B2d, Xd, Lv, B1v, B2v, Xv, Lkv, S, R;
};
struct TBiplaneSteps {
    TPanelGeometry Upper, Lower, Tail;
    double UpperArea = 0, LowerArea = 0, WingArea = 0, TailArea = 0;
    double EquivalentMac = 0, StaggerShift = 0, EquivalentAc = 0;
    double TailArm = 0, TailVolume = 0, TailShift = 0, MarginLength = 0, CgRaw = 0;
    TBiplaneResult Result;
};
TBiplaneSteps ComputeBiplaneSteps(const TBiplaneInput& in);
TBiplaneResult ComputeBiplane(const TBiplaneInput& in);
TBiplaneInput BiplaneInputFromTexts(const TBiplaneTexts& t, std::string_view decimalSeparator);

// ---- canard: foreplane ahead of the wing ----
struct TCanardInput {
    TPanelDims Wing;
    TPanelDims Foreplane;
    double WingForeplaneDistance = 0;
    double StaticMargin = 0;
    std::optional<TSurface> WingPanels{}, ForeplanePanels{};
};
struct TCanardResult {
    double CgPosition = 0;  // signed: negative ahead of the wing root's leading edge
    double CgPercent = 0;   // never negative
};
struct TCanardTexts {
    std::string L, B1, B2, X, Lv, B1v, B2v, Xv, Lkv, R;
};
struct TCanardSteps {
    TPanelGeometry WingPanel, ForeplanePanel;
    double WingArea = 0, ForeplaneArea = 0;
    double WingAspectRatio = 0, ForeplaneAspectRatio = 0;
    double ForeplaneArm = 0, ForeplaneVolume = 0, ForeplaneShift = 0, MarginLength = 0, CgRaw = 0;
    TCanardResult Result;
};
TCanardSteps ComputeCanardSteps(const TCanardInput& in);
TCanardResult ComputeCanard(const TCanardInput& in);
TCanardInput CanardInputFromTexts(const TCanardTexts& t, std::string_view decimalSeparator);

// ---- flying wing, in two stages with a chart read in between ----
enum class TWingChart { NoChart, Chart1, Chart2, Chart3 };

struct TChartInfo {
    const char* PictureFile;  // in the images folder
    TChartScale Scale;
};
// Picture and calibration of Chart1..Chart3; NoChart has no entry.
const TChartInfo& ChartInfo(TWingChart chart);

struct TFlyingWingInput {
    TPanelDims Wing;
    double StaticMargin = 0;
    std::optional<TSurface> WingPanels{};
};
struct TFlyingWingStage1 {
    TFlyingWingInput Input;
    double QcOffset = 0;
    double QcSlope = 0;
    double SweepDeg = 0;
    double MacStation = 0;
    double MacLe = 0;       // x of the mean chord's leading edge
    double MacQcShift = 0;  // quarter-chord line at MacStation, behind the root's
    double Mac = 0;         // the wing's chord at MacStation
    double AreaDm2 = 0;
    double AspectRatio = 0;
    double Taper = 0;
    TWingChart Chart = TWingChart::NoChart;
    // A wing of several panels: the charts, drawn for single trapezoids, do
    // not apply (Chart is NoChart) and stage 2 takes x/bSAT of the
    // aerodynamic centre of the wing's own planform by the vortex lattice.
    std::optional<double> LatticeAcFraction;
};
struct TFlyingWingResult {
    double AcFraction = 0;
    double AcDistance = 0;
    double MarginLength = 0;
    double CgPosition = 0;
    double CgPercent = 0;
};
struct TFlyingWingTexts {
    std::string L, B1, B2, X, R;
};
// Throws, besides the calculation's failures, std::invalid_argument and
// std::runtime_error for a wing of several panels the lattice cannot take.
TFlyingWingStage1 ComputeFlyingWingStage1(const TFlyingWingInput& in);
// x/bSAT stage 2 takes: the lattice's for a wing of several panels,
// otherwise the one given (0.25, read off the chart, the marker's).
double Stage2AcFraction(const TFlyingWingStage1& stage1, double acFraction);
TFlyingWingResult ComputeFlyingWingStage2(const TFlyingWingStage1& stage1, double acFraction);
double ChartValueAtRow(int height, int row, const TChartScale& scale);
TFlyingWingInput FlyingWingInputFromTexts(const TFlyingWingTexts& t, std::string_view decimalSeparator);

// The share of the tail volume by which the tailplane moves the neutral point
// back (classic and biplane), in units of the mean chord: the tailplane's
// efficiency behind the wing's downwash.
inline constexpr long double kTailEffectFactor = 0.35L;

// The x/bSAT taken when the aspect ratio needs no chart.
inline constexpr double kFinalAcFraction = 0.25;

}  // namespace lumavek
