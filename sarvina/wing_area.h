#pragma once
// A wing's area and the quantities modellers read from it: span, aspect
// ratio, the mean chord S/b, the mean aerodynamic chord (SAT) with its
// station, the taper, and with the model's mass the loadings. The wing is
// given as panels from the centre line outwards, as an ellipse, or by its
// area alone.
//
// Lengths are mm, areas dm², masses g (loading.h converts other units).
// Every result is computed in the toolset's one evaluation rule
// (utility/evaluation.h) and kept unrounded; ShowWing rounds what the window
// shows. A bad input is refused with EInputError, a failing operation with
// the calculation's EMathError.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sarvina/loading.h"
#include "utility/message.h"
#include "utility/note.h"

namespace sarvina {

enum class TPlanform { Panels, Ellipse, Area };

// One trapezoidal panel of both wing halves, outwards from the one before
// it (the first from the root chord).
struct TWingPanel {
    double Span = 0;      // the span the two panels add, mm
    double TipChord = 0;  // chord at its outer end, mm
    double LeOffset = 0;  // its outer leading edge behind its inner one, mm (negative: ahead)
};

struct TWingInput {
    TPlanform Planform = TPlanform::Panels;
    // Panels: the root chord and the panels.
    double RootChord = 0;
    std::vector<TWingPanel> Panels;
    // Ellipse: S = π/4 · b · c₀, chords about a straight quarter-chord line.
    double EllipseSpan = 0;
    double EllipseRootChord = 0;
    // Area alone (dm²), with the span if known (0: not known).
    double Area = 0;
    double AreaSpan = 0;
    // The part of the wing inside the fuselage counts to the area by Czech
    // practice; without it the loadings refer to the exposed wing only.
    double FuselageWidth = 0;
    bool CountCovered = true;
    double TailplaneArea = 0;  // dm²; 0: no tailplane area given
    double Mass = 0;           // g; 0: no mass given
};

// Which input a refusal is about; Panel… with the panel's index.
enum class TInput { RootChord, PanelSpan, PanelTipChord, Span, Area, FuselageWidth, TailplaneArea, Mass };

class EInputError : public std::runtime_error {
public:
    EInputError(TInput input, int panel, utility::TMessage message);
    TInput Input() const noexcept { return input_; }
    int Panel() const noexcept { return panel_; }  // from 0; -1 for inputs of no panel
    // what() in Czech; this for the window's language.
    const utility::TMessage& Message() const noexcept { return message_; }

private:
    TInput input_;
    int panel_;
    utility::TMessage message_;
};

enum class TWingNote {
    EllipseQuarterChord,  // the ellipse's SAT position assumes a straight quarter-chord line
    CoveredNotCounted,    // the loadings refer to the exposed wing
    CubeBandsGuidance,    // the cube loading's bands are experience
};
using TWingNoteRecord = utility::TNote<TWingNote>;

struct TWingResult {
    double Area = 0;          // the whole wing, dm²
    double AreaM2 = 0;        // the same in m², for a full-size wing
    double CoveredArea = 0;   // the part inside the fuselage, dm²
    double CountedArea = 0;   // what the wing's loading refers to
    double TailplaneArea = 0;
    double LiftingArea = 0;   // counted wing and tailplane („celková nosná plocha“)
    bool HasSpan = false;     // span, aspect ratio and mean chord
    double Span = 0;          // mm
    double AspectRatio = 0;   // b² / S of the whole wing
    double MeanChord = 0;     // S / b, mm
    bool HasMac = false;      // SAT, its station and leading edge
    double Mac = 0;           // mm
    double MacStation = 0;    // mm from the centre line
    double MacLe = 0;         // its leading edge behind the root's, mm
    bool HasTaper = false;
    double Taper = 0;         // outermost chord / root chord
    bool HasMass = false;
    TLoading Wing;            // on CountedArea
    bool HasTailplane = false;
    TLoading Total;           // on LiftingArea
    std::vector<TWingNoteRecord> Notes;
};

TWingResult ComputeWing(const TWingInput& in);

struct TWingTexts {
    std::string Area, AreaM2;  // 0,1 dm², 0,01 m²
    std::string CoveredArea, CountedArea, TailplaneArea, LiftingArea;  // 0,1 dm²
    std::string Span;                        // 1 mm
    std::string AspectRatio;                 // 0,01
    std::string MeanChord, Mac, MacStation, MacLe;  // 0,1 mm
    std::string Taper;                       // 0,01
    TLoadingTexts Wing, Total;
};
// Texts of what the result has; "" for the others.
TWingTexts ShowWing(const TWingResult& result, std::string_view decimalSeparator);

}  // namespace sarvina
