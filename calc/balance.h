#pragma once
// Checking the model as built: where its CG really lies, what margin that
// gives, and what to do to bring it onto the target. Positions in mm behind
// the (upper) wing root's leading edge (negative ahead), masses in g.

#include <optional>
#include <stdexcept>
#include <string>

#include "details.h"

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
    // Precision of the readings: the scale's step in g, the ruler's in mm.
    // A reading is off by at most half a step.
    std::optional<double> ScaleStep, PositionStep;
    std::optional<double> BatteryMass;  // g: how far must it move
    std::optional<double> BallastAt;    // mm: where ballast would go
};

// What the check is measured against, from the calculation's details.
struct TBalanceReference {
    double NeutralPoint = 0;
    double MeanChord = 0;
    double TargetCg = 0;
    TMarginBand Band;
};
TBalanceReference ReferenceOf(const TDetails& d);

enum class TVerdict { NoseHeavy, Within, Behind, Unstable };
const char* VerdictKey(TVerdict v);   // nose-heavy, within, behind, unstable
std::string VerdictText(TVerdict v);  // Czech

struct TBalanceResult {
    std::optional<double> CgPosition, Mass;
    std::optional<double> Margin;  // % of the mean chord
    std::optional<TVerdict> Verdict;
    std::optional<double> CgUncertainty, MarginUncertainty;  // ± mm, ± %
    std::optional<double> BallastMass, BallastAt;            // g (negative: to take off), mm
    std::optional<double> BatteryShift;                      // mm, positive backwards
};

// An input the check cannot take; the message is Czech and says which.
class EBalanceInput : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

TBalanceResult ComputeBalance(const TBalanceInput& in, const TBalanceReference& ref);

// The result in one or a few Czech lines, numbers with the separator.
std::string BalanceText(const TBalanceResult& r, const TBalanceReference& ref, std::string_view separator);

}  // namespace lumavek
