#pragma once
// Checking the model as built: where its CG really lies, what margin that
// gives, and what to do to bring it onto the target. Positions in mm behind
// the (upper) wing root's leading edge (negative ahead), masses in g.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/details.h"
#include "calc/texts.h"

namespace lumavek {

enum class TBalanceMethod {
    Measured,      // the user read where the model balances
    TwoSupports,   // two supports (scales), a mass read on each
    HeldAtTarget,  // supported at the target CG, a tail support's reading
};

struct TBalancePoint {
    double X = 0;     // mm
    double Mass = 0;  // g
};

struct TBalanceInput {
    TBalanceMethod Method = TBalanceMethod::Measured;
    double Cg = 0;               // measured
    std::optional<double> Mass;  // measured, held at the target: the model's mass, when weighed
    TBalancePoint Front, Rear;   // two supports
    TBalancePoint Tail;          // held at the target
    // Held at the target: where the model was held; without it, the
    // reference's target (a check kept before the place was).
    std::optional<double> HeldAt;
    // Precision of the readings: the scale's step in g, the ruler's in mm.
    // A reading is off by at most half a step.
    std::optional<double> ScaleStep, PositionStep;
    std::optional<double> BatteryMass;  // g: how far must it move
    std::optional<double> BallastAt;    // mm: where ballast would go
};

// What the check is measured against, from the calculation's details. A
// kept check keeps its reference, so that it answers later as it did then.
struct TBalanceReference {
    double NeutralPoint = 0;
    double MeanChord = 0;
    double TargetCg = 0;
    TMarginBand Band;
    // For the advice: a battery move longer than the root chord can hardly
    // be made, and ballast behind the CG goes here unless the user names a
    // place (the tailplane's quarter-chord point, a flying wing's tip
    // trailing edge; none for a canard).
    std::optional<double> RootChord;
    std::optional<double> TailBallastAt;
};
TBalanceReference ReferenceOf(const TDetails& d);
// Every number the same (a kept reference reads back bit for bit).
bool SameReference(const TBalanceReference& a, const TBalanceReference& b);

enum class TVerdict { NoseHeavy, Within, Behind, Unstable };
const char* VerdictKey(TVerdict v);   // nose-heavy, within, behind, unstable
TText VerdictText(TVerdict v);       // "těžký na čumák: těžiště leží před pásmem"
TText VerdictShortText(TVerdict v);  // "těžký na čumák"

struct TBalanceResult {
    std::optional<double> CgPosition, Mass;
    std::optional<double> Margin;  // % of the mean chord
    std::optional<TVerdict> Verdict;
    std::optional<double> CgUncertainty, MarginUncertainty;  // ± mm, ± %
    std::optional<double> HeldAt;  // held at the target: the place the statics used
    // The ways onto the target. Ballast only where it helps: ahead of the
    // target when the CG lies behind it, behind when ahead (the place the
    // user gave, else the reference's tail place); held at the target, the
    // nose ballast of the tail's reading.
    std::optional<double> Shift;                  // mm the CG must move, positive backwards
    std::optional<double> BallastMass, BallastAt;  // g (positive), mm
    std::optional<double> BatteryShift;           // mm, positive backwards
    bool BatteryShiftUnlikely = false;            // longer than the wing's root chord
};

// An input the check cannot take; the text says which (what(): in Czech).
class EBalanceInput : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
    explicit EBalanceInput(TText text);
    // The check's own; none for a message of the window's.
    const std::optional<TText>& Text() const noexcept { return text_; }

private:
    std::optional<TText> text_;
};

TBalanceResult ComputeBalance(const TBalanceInput& in, const TBalanceReference& ref);

// The real margin of a CG against a reference and its verdict.
double MarginOf(double cg, const TBalanceReference& ref);
TVerdict VerdictOf(double margin, const TMarginBand& band);

// The result in one or a few lines: the readings' answer, the verdict (its
// line's code BalanceVerdict), then what to do (the last line,
// BalanceAdvice).
std::vector<TText> BalanceLines(const TBalanceResult& r, const TBalanceReference& ref);
// The lines as text, each ending in a line feed.
std::string BalanceText(const TBalanceResult& r, const TBalanceReference& ref, const TFormat& format);
// Within the band, that nothing needs to change; outside it, the ways onto
// the target as alternatives in one sentence. None when there is nothing to
// say (held at the target without ballast).
std::optional<TText> BalanceAdvice(const TBalanceResult& r);
// The advice as text, empty without one.
std::string BalanceAdviceText(const TBalanceResult& r, const TFormat& format);

}  // namespace lumavek
