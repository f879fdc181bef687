#pragma once
// What a model computes, as its window shows it: the results and their
// texts, for the flying wing the stage-1 values too and where the value
// read off the chart came from. Plain C++ without Qt, for the command-line
// calculator and for tests that compare it with the windows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layouts.h"
#include "model/model.h"
#include "numbers/text_format.h"

namespace lumavek::model {

// Where the flying wing's x/bSAT came from.
enum class ResultSource {
    Calculation,  // not a flying wing, or one whose aspect ratio needs no chart (0.25)
    Reading,      // the reading stored with the model
    Marker,       // no reading stored: the marker's value of the user's wing
    Lattice,      // a flying wing of several panels: its planform's vortex-lattice centre
};

struct WingStage1 {
    double sweepDeg = 0;
    double aspectRatio = 0;
    int chart = 0;  // 0: no chart needed, else 1 to 3
    std::string shownSweep, shownAspectRatio;
};

// Something the result is right by its formulas but wrong for the model.
struct Warning {
    std::string code;  // stable, for programs: "reading-behind-neutral-point" (the text's key)
    std::string text;  // one sentence in the evaluation's format, "Pozor: …" in Czech
};

struct Evaluation {
    // Set when the calculation failed: the message the window shows (with
    // the full stop the window's error box appends).
    std::optional<std::string> error;

    double cgPosition = 0;  // mm behind the (upper) wing root's leading edge, signed
    double cgPercent = 0;   // as the window shows it (the canard's never negative)
    std::string shownPosition, shownPercent;  // the windows' texts
    // The canard shows its position in one of two fields, ahead of ("před")
    // or behind ("za") the leading edge, as a positive number; both are
    // empty for a CG exactly on it.
    enum class Side { None, Ahead, Behind } side = Side::None;

    std::optional<WingStage1> stage1;  // flying wing
    ResultSource source = ResultSource::Calculation;
    double acFraction = 0;             // flying wing: the x/bSAT stage 2 used
    std::string shownAcFraction;       // as the reading field shows it
    std::optional<double> marker;      // flying wing on a chart: x/bSAT of its marker, when on the chart
    // The flying wing: a stored reading that puts the CG at or behind the
    // neutral point of the marker's value.
    std::vector<Warning> warnings;
};

// A surface entered as panels, its texts written with separator, as the
// calculation takes it: each panel a section whose inner chord is the
// outer chord before it (the root's for the first). Throws the
// calculation's EConvertError for the first text that is no number (the
// root, then each panel's span, outer chord and offset).
TSurface SurfaceOf(const SurfaceTexts& texts, std::string_view separator);
// The model's surfaces entered as panels ("." in its texts, read with
// separator as the window would), in the order of its layout's Surfaces.
std::vector<std::optional<TSurface>> PanelledSurfaces(const Model& model, std::string_view separator);

// The model's calculation with its texts shown in the format: numbers with
// its separator (the calculation's messages carrying the texts so written),
// what is said of the chart reading in its language. The calculation's own
// messages are the windows' in every language.
Evaluation Evaluate(const Model& model, const TFormat& format);

// x/bSAT of the marker of the user's wing on the chart stage 1 names;
// nothing when no chart is needed or the wing lies off the chart.
std::optional<double> MarkerAcFraction(const TFlyingWingStage1& stage1);

// The window's error box text of a message: a full stop appended when its
// last character's code is greater than that of the full stop.
std::string WithFullStop(std::string message);

// x/bSAT that the stored reading gives to stage 2: the marker's exact value
// when it was taken from the marker, otherwise the value at the reading's
// row of its chart, as the cross-hair read it.
double StoredAcFraction(const Reading& reading);

}  // namespace lumavek::model
