#pragma once
// A propeller's dimensions and what modellers work out from them: the same
// dimensions in other units, an equivalent propeller of another size or
// blade count, the rpm at equal power, the blade angle at a radius and the
// pitch from a measured angle, the pitch speed and the tip speed.
//
// Lengths are inches unless a name says otherwise, speeds of rotation
// ot./min (rpm). Every result is computed in the toolset's one evaluation
// rule (utility/evaluation.h) and kept unrounded; the Show functions round
// what the window shows. A bad input is refused with EInputError, a failing
// operation with the calculation's EMathError.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "utility/message.h"
#include "utility/note.h"

namespace kolinda {

struct TPropeller {
    double Diameter = 0;  // in
    double Pitch = 0;     // in
    int Blades = 2;       // 2, 3 or 4
    bool operator==(const TPropeller&) const = default;
};

// Which input a refusal is about, so that the window can point at its field;
// New… are the second propeller's (the wanted one, the one changed to).
enum class TInput { Diameter, Pitch, Blades, NewDiameter, NewPitch, NewBlades, Rpm, Radius, RadiusFraction, Angle };

class EInputError : public std::runtime_error {
public:
    EInputError(TInput input, utility::TMessage message);
    TInput Input() const noexcept { return input_; }
    // what() in Czech; this for the window's language.
    const utility::TMessage& Message() const noexcept { return message_; }

private:
    TInput input_;
    utility::TMessage message_;
};

// ---------------------------------------------------------------- units

struct TLengths {
    double Inches = 0;
    double Millimetres = 0;
    double Centimetres = 0;
};
TLengths LengthsOfInches(double inches);
double InchesOfMillimetres(double millimetres);
double InchesOfCentimetres(double centimetres);

struct TLengthTexts {
    std::string Inches, Millimetres, Centimetres;  // 0,01 in, 0,1 mm, 0,01 cm
    bool operator==(const TLengthTexts&) const = default;
};
TLengthTexts ShowLengths(const TLengths& lengths, std::string_view decimalSeparator);

// ---------------------------------------------------------------- equivalent propeller

// The rules by which modellers keep a motor's load when a propeller changes:
// a constant of the propeller that the new one must match.
enum class TRule {
    LoadFactor,        // D³·H
    LoadFactorBlades,  // D³·H·√(B−1)
    Power,             // D⁴·H, from power ∝ D⁴·H·n³
    PowerBlades,       // D⁴·H·√(B−1)
};
inline constexpr std::array<TRule, 4> kRules{TRule::LoadFactor, TRule::LoadFactorBlades, TRule::Power,
                                             TRule::PowerBlades};

struct TRuleInfo {
    const char* Formula;  // "D³·H·√(B−1)"
    const char* Name;     // Czech
    int DiameterPower;    // 3 or 4
    bool BladeFactor;     // √(B−1)
};
const TRuleInfo& RuleInfo(TRule rule);

// The rule's constant of a propeller.
double RuleValue(TRule rule, const TPropeller& propeller);

enum class TUnknown { Diameter, Pitch, Blades, None };

struct TEquivalentInput {
    TPropeller Known;
    // The new propeller: its Blades and the dimensions given; the one named
    // by Solve is ignored. With Solve None the whole propeller is given and
    // compared.
    TPropeller Wanted;
    TUnknown Solve = TUnknown::Diameter;
};

struct TRuleResult {
    TRule Rule = TRule::LoadFactor;
    // A rule without the blade factor cannot give a blade count.
    bool Applies = true;
    double KnownValue = 0;   // the rule's constant of the known propeller
    double Solved = 0;       // the missing dimension (in) or blade count; Solve None: 0
    double WantedValue = 0;  // the constant of the new propeller (with the solved dimension)
    double DeviationPercent = 0;  // (WantedValue − KnownValue) / KnownValue · 100
};

enum class TEquivalentNote {
    RulesOfThumb,        // the rules are experience, not physics
    BladesNotWhole,      // a solved blade count is no whole number
};
using TEquivalentNoteRecord = utility::TNote<TEquivalentNote>;

struct TEquivalentResult {
    std::array<TRuleResult, 4> Rules;  // in the order of kRules
    // How far the rules that apply disagree: the solved dimension's largest
    // less its smallest, and that in % of the smallest; with Solve None the
    // deviations' largest less their smallest, in percentage points.
    double Spread = 0;
    double SpreadPercent = 0;
    std::vector<TEquivalentNoteRecord> Notes;
};
TEquivalentResult ComputeEquivalent(const TEquivalentInput& in);

struct TRuleTexts {
    std::string Formula, Name;
    std::string KnownValue, WantedValue;  // whole numbers: "13 182"
    std::string Solved;                   // 0,01 in or blades; "" when Solve is None or the rule does not apply
    std::string Deviation;                // "−0,04" (%)
};
struct TEquivalentTexts {
    std::array<TRuleTexts, 4> Rules;
    std::string Spread, SpreadPercent;
};
TEquivalentTexts ShowEquivalent(const TEquivalentInput& in, const TEquivalentResult& result,
                                std::string_view decimalSeparator);

// ---------------------------------------------------------------- rpm at equal power

// Absorbed power ∝ K · n³ with K a rule's constant, so a propeller of
// another size turns at n₂ = n₁ · (K₁ / K₂)^(1/3) on the same power.
struct TRpmInput {
    TPropeller From;
    double Rpm = 0;
    TPropeller To;
};
struct TRpmResult {
    std::array<double, 4> Rpm{};  // by each rule, in the order of kRules
    double Spread = 0;            // largest less smallest
};
TRpmResult ComputeRpmChange(const TRpmInput& in);
std::array<std::string, 4> ShowRpm(const TRpmResult& result, std::string_view decimalSeparator);

// ---------------------------------------------------------------- blade angle

inline constexpr double kDefaultRadiusFraction = 0.75;

// The radius at a fraction of the propeller's radius (0,75: 75 % R).
double RadiusAtFraction(double diameter, double fraction);
// β = atan(H / (2πr)) in degrees; pitch and radius in one unit.
double BladeAngle(double pitch, double radius);
// H = 2πr · tan β, in the radius' unit.
double PitchOfAngle(double angleDegrees, double radius);
std::string ShowAngle(double degrees, std::string_view decimalSeparator);  // 0,01°

// ---------------------------------------------------------------- speeds

// Above this the tip is loud and loses efficiency: experience, not a limit.
inline constexpr double kTipSpeedWarning = 180;  // m/s

struct TSpeedInput {
    TPropeller Propeller;
    double Rpm = 0;
};
enum class TSpeedNote {
    PitchSpeedTheoretical,  // the pitch speed is a propeller without slip
    TipSpeedHigh,           // tip speed above kTipSpeedWarning
};
using TSpeedNoteRecord = utility::TNote<TSpeedNote>;
struct TSpeedResult {
    double PitchSpeedMs = 0;   // H · n
    double PitchSpeedKmh = 0;
    double TipSpeedMs = 0;     // π · D · n / 60
    std::vector<TSpeedNoteRecord> Notes;
};
TSpeedResult ComputeSpeeds(const TSpeedInput& in);

struct TSpeedTexts {
    std::string PitchSpeedKmh, PitchSpeedMs, TipSpeedMs;  // 0,1 km/h, 0,1 m/s, 1 m/s
    bool operator==(const TSpeedTexts&) const = default;
};
TSpeedTexts ShowSpeeds(const TSpeedResult& result, std::string_view decimalSeparator);

}  // namespace kolinda
