/*
 * Works out the reduction ratio between a motor and a propeller and ranks the tooth pairs that
 * come nearest to it. ComputeGears has Check refuse bad input, runs GearSteps in the number type
 * Calculate supplies, then adds notes; ShowGears turns the finished result into text. GearSteps
 * divides by inputs without testing them, so Check has to come first.
 */
#include "merota/gears.h"

#include <algorithm>
#include <numeric>

#include "utility/evaluation.h"
#include "utility/shown.h"

namespace merota {

using utility::Calculate;
using utility::Extended;
using utility::Store;

// The base class is initialised before the members, so the Czech text is made from the message
// before it is moved away.
EInputError::EInputError(TInput input, utility::TMessage message)
    : std::runtime_error(utility::Czech(message)), input_(input), message_(std::move(message))
{
}

namespace {

constexpr Extended kMetresPerInch = utility::kMmPerInch / 1000;
// 3600 seconds in an hour over 1000 metres in a kilometre: 72 km/h is 20 m/s.
constexpr Extended kKmhPerMs = 3.6L;
constexpr Extended kCell = 3.7L;  // kCellVoltage, at extended precision

// The context "merota" must match the one in the callers' QT_TRANSLATE_NOOP, or the wording finds
// no translation.
[[noreturn]] void Refuse(TInput input, const char* wording, std::vector<std::string> arguments = {})
{
    throw EInputError(input, {"merota", wording, std::move(arguments)});
}
void CheckPositive(double value, TInput input, const char* wording)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value > 0)) Refuse(input, wording);
}
void CheckFraction(double value, TInput input, const char* wording)
{
    if (!(value > 0 && value <= 1)) Refuse(input, wording);
}
// What is said about one gear's range: its limits (%1 to %2) and a range
// that holds nothing.
struct RangeWordings {
    const char* Limits;
    const char* Empty;
};
// Blames the minimum before the maximum, and a reversed range on the maximum: 30 to 20 is refused
// there, while 20 to 20 is a valid range of one.
void CheckRange(const TToothRange& r, TInput min, TInput max, const RangeWordings& w)
{
    const std::vector<std::string> limits{std::to_string(kMinTeeth), std::to_string(kMaxTeeth)};
    if (r.Min < kMinTeeth || r.Min > kMaxTeeth) Refuse(min, w.Limits, limits);
    if (r.Max < kMinTeeth || r.Max > kMaxTeeth) Refuse(max, w.Limits, limits);
    if (r.Min > r.Max) Refuse(max, w.Empty);
}

// Throws at the first failure, so the order here decides which input is reported. Where the user
// picks between two ways of giving a value, only the chosen one is tested; the other may hold
// anything, and GearSteps does not read it.
void Check(const TGearInput& in)
{
    CheckPositive(in.Kv, TInput::Kv, QT_TRANSLATE_NOOP("merota", "Konstanta motoru kv musí být větší než nula."));
    if (in.VoltageSource == TVoltageSource::Volts)
        CheckPositive(in.Voltage, TInput::Voltage, QT_TRANSLATE_NOOP("merota", "Napětí musí být větší než nula."));
    else if (in.Cells < 1)
        Refuse(TInput::Cells, QT_TRANSLATE_NOOP("merota", "Počet článků musí být alespoň 1."));
    CheckFraction(in.LoadFactor, TInput::LoadFactor,
                  QT_TRANSLATE_NOOP("merota", "Činitel zatížení musí být větší než nula a nejvýše 1."));
    if (in.Target == TTarget::Rpm) {
        CheckPositive(in.PropellerRpm, TInput::PropellerRpm,
                      QT_TRANSLATE_NOOP("merota", "Otáčky vrtule musí být větší než nula."));
    } else {
        CheckPositive(in.PitchSpeed, TInput::PitchSpeed,
                      QT_TRANSLATE_NOOP("merota", "Rychlost stoupání musí být větší než nula."));
        CheckPositive(in.Pitch, TInput::Pitch, QT_TRANSLATE_NOOP("merota", "Stoupání vrtule musí být větší než nula."));
    }
    if (in.ToothSize == TToothSize::Module)
        CheckPositive(in.Module, TInput::Module, QT_TRANSLATE_NOOP("merota", "Modul ozubení musí být větší než nula."));
    else
        CheckPositive(in.DiametralPitch, TInput::DiametralPitch,
                      QT_TRANSLATE_NOOP("merota", "Diametrální rozteč (DP) musí být větší než nula."));
    CheckRange(in.Pinion, TInput::PinionMin, TInput::PinionMax,
               {QT_TRANSLATE_NOOP("merota", "Počet zubů pastorku musí být od %1 do %2."),
                QT_TRANSLATE_NOOP("merota", "Největší počet zubů pastorku je menší než nejmenší; rozsah je prázdný.")});
    CheckRange(in.Spur, TInput::SpurMin, TInput::SpurMax,
               {QT_TRANSLATE_NOOP("merota", "Počet zubů velkého kola musí být od %1 do %2."),
                QT_TRANSLATE_NOOP("merota",
                                  "Největší počet zubů velkého kola je menší než nejmenší; rozsah je prázdný.")});
    CheckFraction(in.Efficiency, TInput::Efficiency,
                  QT_TRANSLATE_NOOP("merota", "Účinnost převodu musí být větší než nula a nejvýše 1."));
    if (in.PairCount < 1 || in.PairCount > kMaxPairs)
        Refuse(TInput::PairCount, QT_TRANSLATE_NOOP("merota", "Počet nabízených dvojic musí být od 1 do %1."),
               {std::to_string(kMaxPairs)});
}

// Rounds up, for positive numbers: CeilDiv(40, 21) is 60 / 21 = 2.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Whether z₁/z₂ is the smallest pair of the ranges with its ratio: the
// pairs of one ratio are the multiples k·(q/p) of its lowest terms, and the
// smallest k that reaches both ranges' minimums gives the smallest pair.
bool SmallestOfItsRatio(int z1, int z2, const TGearInput& in)
{
    const int g = std::gcd(z1, z2);
    const int q = z1 / g, p = z2 / g;
    // With minimums 20 and 40, 21/42 has g = 21 and terms 1/2, but max(20, 20) = 20, so 20/40
    // stands for that ratio. The maximums need no test: a smaller multiple of a pair within them
    // is within them too.
    return g == std::max(CeilDiv(in.Pinion.Min, q), CeilDiv(in.Spur.Min, p));
}

// A pair with just what ranking needs; the other values are worked out for the chosen pairs alone.
struct Candidate {
    int Pinion, Spur;
    double Ratio, ErrorPercent;
};

// By the error's size, then the smaller pair, then the smaller pinion.
bool Better(const Candidate& a, const Candidate& b)
{
    const double ea = a.ErrorPercent < 0 ? -a.ErrorPercent : a.ErrorPercent;
    const double eb = b.ErrorPercent < 0 ? -b.ErrorPercent : b.ErrorPercent;
    // Compared exactly: a tolerance would make ties intransitive, which partial_sort does not
    // allow. Two different pairs cannot tie on all three keys, so the order is fully determined.
    if (ea != eb) return ea < eb;
    if (a.Pinion + a.Spur != b.Pinion + b.Spur) return a.Pinion + a.Spur < b.Pinion + b.Spur;
    return a.Pinion < b.Pinion;
}

// Each calculation begins by converting an operand to X, so that it is carried out in X, and Store
// closes it. Later steps read the stored results of earlier ones, so their order matters.
template <class X>
TGearResult GearSteps(const TGearInput& in)
{
    TGearResult r;
    r.Voltage = in.VoltageSource == TVoltageSource::Volts ? in.Voltage : Store(X(in.Cells) * kCell);
    // Three cells give 11.1 V; at kv 1000 and a load factor of 0.8 that is 8880 rpm.
    r.MotorRpm = Store(X(in.LoadFactor) * in.Kv * r.Voltage);
    r.HasPitch = in.Target == TTarget::PitchSpeed;
    // Speed in m/s over the metres advanced per turn gives turns per second: 72 km/h with a 10
    // inch pitch is 20 / 0.254 = 78.74, or about 4724 rpm.
    if (r.HasPitch)
        r.PropellerRpm = Store(X(in.PitchSpeed) / kKmhPerMs / (X(in.Pitch) * kMetresPerInch) * 60);
    else
        r.PropellerRpm = in.PropellerRpm;
    // Motor turns for one propeller turn, the same sense as spur teeth over pinion teeth below.
    r.Ratio = Store(X(r.MotorRpm) / r.PropellerRpm);
    // Diametral pitch counts teeth per inch of diameter, module is millimetres of diameter per
    // tooth: DP 48 gives about 0.529 mm.
    r.Module = in.ToothSize == TToothSize::Module ? in.Module : Store(utility::kMmPerInch / X(in.DiametralPitch));
    r.TorqueMultiplier = Store(X(r.Ratio) * in.Efficiency);

    std::vector<Candidate> candidates;
    for (int z1 = in.Pinion.Min; z1 <= in.Pinion.Max; ++z1)
        for (int z2 = in.Spur.Min; z2 <= in.Spur.Max; ++z2) {
            if (!SmallestOfItsRatio(z1, z2, in)) continue;
            const double ratio = Store(X(z2) / z1);
            // The error keeps its sign, positive when the pair reduces more than wanted: 20/41
            // against a ratio of 2 is 2.05, or +2.5 %.
            candidates.push_back({z1, z2, ratio, Store((X(ratio) - r.Ratio) / r.Ratio * 100)});
        }
    // Capped at the number found, because partial_sort's middle must not pass the end. Only the
    // first count entries are in order afterwards.
    const std::size_t count = std::min(candidates.size(), static_cast<std::size_t>(in.PairCount));
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count), candidates.end(),
                      Better);
    // The pitch the propeller rpm came from gives each pair's pitch speed.
    const double pitchMetres = r.HasPitch ? Store(X(in.Pitch) * kMetresPerInch) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Candidate& c = candidates[i];
        TToothPair p;
        p.Pinion = c.Pinion;
        p.Spur = c.Spur;
        p.Ratio = c.Ratio;
        p.ErrorPercent = c.ErrorPercent;
        // Teeth sharing a factor meet the same partners sooner: 20/40 repeats after every 40
        // teeth, 20/41 only after 820.
        p.CommonFactor = std::gcd(c.Pinion, c.Spur);
        // Each pitch diameter is module times teeth, and the centres lie half their sum apart:
        // module 0.5 with 20/40 gives 15 mm.
        p.CentreDistance = Store(X(r.Module) * (c.Pinion + c.Spur) / 2);
        p.CentreDistanceInches = Store(X(p.CentreDistance) / utility::kMmPerInch);
        // Uses the pair's own ratio, so this is the speed it would really give, not the one asked
        // for.
        p.PropellerRpm = Store(X(r.MotorRpm) / c.Ratio);
        if (r.HasPitch) p.PitchSpeed = Store(X(p.PropellerRpm) / 60 * pitchMetres * kKmhPerMs);
        p.TorqueMultiplier = Store(X(c.Ratio) * in.Efficiency);
        r.Pairs.push_back(p);
    }
    return r;
}

}  // namespace

TGearResult ComputeGears(const TGearInput& in)
{
    Check(in);
    // The lambda's unnamed argument only carries the type X; its value is not used.
    TGearResult r = Calculate([&]<class X>(X) { return GearSteps<X>(in); });
    r.Notes.push_back({TGearNote::LoadFactorRuleOfThumb,
                       QT_TRANSLATE_NOOP("merota",
                                         "Otáčky pod zatížením jsou odhad (činitel zatížení × kv × napětí); skutečné "
                                         "otáčky závisí na vrtuli, regulátoru a akumulátoru. Ověřte je otáčkoměrem.")});
    if (r.Ratio < 1)
        r.Notes.push_back({TGearNote::StepUp,
                           QT_TRANSLATE_NOOP("merota",
                                             "Převodový poměr je menší než 1: vrtule by se točila rychleji než motor "
                                             "(převod do rychla).")});
    // Dropped repeats count as missing: pinions 20 to 21 with spurs 40 to 42 make six pairs but
    // five ratios, as 21/42 repeats 20/40.
    if (r.Pairs.size() < static_cast<std::size_t>(in.PairCount))
        r.Notes.push_back({TGearNote::FewerPairs,
                           QT_TRANSLATE_NOOP("merota",
                                             "Zadané rozsahy zubů dávají méně různých převodových poměrů, než kolik "
                                             "dvojic se má nabídnout.")});
    return r;
}

// Only formats: pairs keep their ranking, and sep goes unchanged to each number formatter.
TGearTexts ShowGears(const TGearResult& r, std::string_view sep)
{
    TGearTexts t;
    t.Voltage = utility::ShowRounded(r.Voltage, 2, 1, sep);
    t.MotorRpm = utility::ShowFixed(r.MotorRpm, 0, sep);
    t.PropellerRpm = utility::ShowFixed(r.PropellerRpm, 0, sep);
    // The exact ratio one place finer than a pair's, so that the pairs'
    // errors can be read against it.
    t.Ratio = utility::ShowFixed(r.Ratio, 4, sep);
    t.Module = utility::ShowRounded(r.Module, 3, 1, sep);
    t.TorqueMultiplier = utility::ShowFixed(r.TorqueMultiplier, 2, sep);
    for (const TToothPair& p : r.Pairs) {
        TToothPairTexts pt;
        pt.Teeth = std::to_string(p.Pinion) + "/" + std::to_string(p.Spur);
        pt.Ratio = utility::ShowFixed(p.Ratio, 3, sep);
        pt.Error = utility::ShowSigned(p.ErrorPercent, 2, sep);
        // A greatest common divisor of 1 means no shared factor. QT_TRANSLATE_NOOP merely marks
        // the word, so the Czech source text is stored here untranslated.
        pt.CommonFactor = p.CommonFactor > 1 ? std::to_string(p.CommonFactor) : QT_TRANSLATE_NOOP("merota", "žádný");
        pt.CentreDistance = utility::ShowRounded(p.CentreDistance, 2, 1, sep);
        pt.CentreDistanceInches = utility::ShowFixed(p.CentreDistanceInches, 3, sep);
        pt.PropellerRpm = utility::ShowFixed(p.PropellerRpm, 0, sep);
        // Without a pitch GearSteps set no pitch speed, so the text is left unset as well.
        if (r.HasPitch) pt.PitchSpeed = utility::ShowFixed(p.PitchSpeed, 1, sep);
        pt.TorqueMultiplier = utility::ShowFixed(p.TorqueMultiplier, 2, sep);
        t.Pairs.push_back(pt);
    }
    return t;
}

}  // namespace merota
