#pragma once
// A gear drive between an electric motor and its propeller: the motor's
// loaded rpm, the propeller rpm wanted, the exact ratio between them, and
// the tooth pairs of the available sizes that come nearest to it.
//
// The ratio G is motor rpm / propeller rpm, so a pair of pinion z₁ (on the
// motor) and spur z₂ gives G = z₂ / z₁. Every result is computed in the
// toolset's one evaluation rule (utility/evaluation.h) and kept unrounded;
// ShowGears rounds what the window shows. A bad input is refused with
// EInputError, a failing operation with the calculation's EMathError.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "utility/message.h"
#include "utility/note.h"

namespace merota {

// A lithium-polymer cell's nominal voltage.
inline constexpr double kCellVoltage = 3.7;
// Tooth counts the pair search takes: below 5 teeth no gear runs, and the
// search looks at every pair, so it stays within a few hundred thousand.
inline constexpr int kMinTeeth = 5;
inline constexpr int kMaxTeeth = 500;
inline constexpr int kMaxPairs = 50;

enum class TVoltageSource { Volts, Cells };
enum class TTarget { Rpm, PitchSpeed };
enum class TToothSize { Module, DiametralPitch };

struct TToothRange {
    int Min = 0;
    int Max = 0;
};

struct TGearInput {
    double Kv = 0;  // ot./min/V
    TVoltageSource VoltageSource = TVoltageSource::Cells;
    double Voltage = 0;  // V
    int Cells = 3;       // at kCellVoltage each
    double LoadFactor = 0.85;  // loaded rpm ≈ LoadFactor · kv · U
    TTarget Target = TTarget::PitchSpeed;
    double PropellerRpm = 0;   // ot./min
    double PitchSpeed = 0;     // km/h
    double Pitch = 0;          // in
    TToothSize ToothSize = TToothSize::Module;
    double Module = 0.5;          // mm
    double DiametralPitch = 48;   // teeth per inch of pitch diameter; m = 25,4 / DP
    TToothRange Pinion{10, 20};
    TToothRange Spur{20, 80};
    double Efficiency = 0.95;
    int PairCount = 5;  // how many pairs to offer, 1 to kMaxPairs
};

// Which input a refusal is about, so that the window can point at its field.
enum class TInput {
    Kv, Voltage, Cells, LoadFactor, PropellerRpm, PitchSpeed, Pitch, Module, DiametralPitch,
    PinionMin, PinionMax, SpurMin, SpurMax, Efficiency, PairCount
};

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

struct TToothPair {
    int Pinion = 0;
    int Spur = 0;
    double Ratio = 0;         // z₂ / z₁
    double ErrorPercent = 0;  // (ratio − G) / G · 100
    int CommonFactor = 1;     // of the two counts; 1: none, the teeth meet evenly
    double CentreDistance = 0;        // mm, m · (z₁ + z₂) / 2
    double CentreDistanceInches = 0;  // in
    double PropellerRpm = 0;          // the motor's loaded rpm / ratio
    double PitchSpeed = 0;            // km/h at that rpm; 0 without a pitch
    double TorqueMultiplier = 0;      // ratio · efficiency
    bool operator==(const TToothPair&) const = default;
};

enum class TGearNote {
    LoadFactorRuleOfThumb,  // the loaded rpm is an estimate
    StepUp,                 // G below 1: the propeller turns faster than the motor
    FewerPairs,             // the ranges hold fewer ratios than asked for
};
using TGearNoteRecord = utility::TNote<TGearNote>;

struct TGearResult {
    double Voltage = 0;       // V
    double MotorRpm = 0;      // loaded
    double PropellerRpm = 0;  // the target
    double Ratio = 0;         // G
    double Module = 0;        // mm, also for a diametral pitch
    double TorqueMultiplier = 0;  // G · efficiency
    bool HasPitch = false;        // pitch speeds are known
    // The best pairs, one per ratio (the smallest pair of the ranges that
    // gives it), by the size of the error, then the smaller pair.
    std::vector<TToothPair> Pairs;
    std::vector<TGearNoteRecord> Notes;
};

TGearResult ComputeGears(const TGearInput& in);

struct TToothPairTexts {
    std::string Teeth;            // "10/24"
    std::string Ratio;            // "2,400"
    std::string Error;            // "+0,15" (%)
    std::string CommonFactor;     // "2", "žádný"
    std::string CentreDistance;   // "8,5", "15,25" (mm)
    std::string CentreDistanceInches;  // "0,335" (in)
    std::string PropellerRpm;     // "3 931"
    std::string PitchSpeed;       // "59,9" (km/h); "" without a pitch
    std::string TorqueMultiplier; // "2,28"
    bool operator==(const TToothPairTexts&) const = default;
};
struct TGearTexts {
    std::string Voltage, MotorRpm, PropellerRpm, Ratio, Module, TorqueMultiplier;
    std::vector<TToothPairTexts> Pairs;
};
TGearTexts ShowGears(const TGearResult& result, std::string_view decimalSeparator);

}  // namespace merota
