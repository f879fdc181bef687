/*
 * Checks propeller data, calculates with them and turns the results into texts. The public
 * functions refuse a bad input through the Check functions, then run their formulas inside
 * Calculate, which supplies the type X; Store brings each kept result back to double. The
 * equivalent propeller and the rpm change share Constant, which reads a rule's exponent and blade
 * factor from kRuleInfo. Notes are added after the calculation, and the Show functions format
 * finished results without calculating anew. No state is kept between calls.
 */
#include "kolinda/propeller.h"

#include <algorithm>

#include "utility/evaluation.h"
#include "utility/shown.h"

namespace kolinda {

using utility::Calculate;
using utility::Extended;
using utility::Store;

// The wording for what() is taken first, since the base is built before message_ receives the
// moved message.
EInputError::EInputError(TInput input, utility::TMessage message)
    : std::runtime_error(utility::Czech(message)), input_(input), message_(std::move(message))
{
}

namespace {

constexpr Extended kMetresPerInch = utility::kMmPerInch / 1000;
// 3600 seconds in an hour over 1000 metres in a kilometre.
constexpr Extended kKmhPerMs = 3.6L;

[[noreturn]] void Refuse(TInput input, const char* wording) { throw EInputError(input, {"kolinda", wording, {}}); }

// The fields of one propeller, the first or the second of an input, and
// what is said about each.
struct Fields {
    TInput Diameter, Pitch, Blades;
    const char* DiameterNotPositive;
    const char* PitchNotPositive;
    const char* BladesNotAllowed;
};
// The members are filled by position, so the three inputs and the three wordings must stay in the
// order of Fields.
constexpr Fields kFirst{TInput::Diameter, TInput::Pitch, TInput::Blades,
                        QT_TRANSLATE_NOOP("kolinda", "Průměr vrtule musí být větší než nula."),
                        QT_TRANSLATE_NOOP("kolinda", "Stoupání vrtule musí být větší než nula."),
                        QT_TRANSLATE_NOOP("kolinda", "Počet listů vrtule musí být 2, 3 nebo 4.")};
constexpr Fields kSecond{TInput::NewDiameter, TInput::NewPitch, TInput::NewBlades,
                         QT_TRANSLATE_NOOP("kolinda", "Průměr nové vrtule musí být větší než nula."),
                         QT_TRANSLATE_NOOP("kolinda", "Stoupání nové vrtule musí být větší než nula."),
                         QT_TRANSLATE_NOOP("kolinda", "Počet listů nové vrtule musí být 2, 3 nebo 4.")};

void CheckDiameter(double d, const Fields& f)
{
    // The negated comparison refuses NaN as well as zero and negative values; d <= 0 would let NaN
    // through. The pitch, rpm and radius checks are built the same way.
    if (!(d > 0)) Refuse(f.Diameter, f.DiameterNotPositive);
}
void CheckPitch(double h, const Fields& f)
{
    if (!(h > 0)) Refuse(f.Pitch, f.PitchNotPositive);
}
void CheckBlades(int b, const Fields& f)
{
    // Besides being a rule about propellers, the lower bound keeps √(B−1) at 1 or more, so
    // dividing by it is possible.
    if (b < 2 || b > 4) Refuse(f.Blades, f.BladesNotAllowed);
}
// Diameter, pitch, blades: with several bad fields, the first in this order is the one reported.
void CheckPropeller(const TPropeller& p, const Fields& f)
{
    CheckDiameter(p.Diameter, f);
    CheckPitch(p.Pitch, f);
    CheckBlades(p.Blades, f);
}
void CheckRpm(double rpm)
{
    if (!(rpm > 0)) Refuse(TInput::Rpm, QT_TRANSLATE_NOOP("kolinda", "Otáčky musí být větší než nula."));
}
void CheckRadius(double r)
{
    if (!(r > 0)) Refuse(TInput::Radius, QT_TRANSLATE_NOOP("kolinda", "Poloměr musí být větší než nula."));
}

// RuleInfo uses a TRule as the index, so the rows must follow the order of its enumerators.
constexpr TRuleInfo kRuleInfo[] = {
    {"D³·H", QT_TRANSLATE_NOOP("kolinda", "Součinitel zatížení vrtule"), 3, false},
    {"D³·H·√(B−1)", QT_TRANSLATE_NOOP("kolinda", "Součinitel zatížení s vlivem počtu listů"), 3, true},
    {"D⁴·H", QT_TRANSLATE_NOOP("kolinda", "Výkon (P ∝ D⁴·H·n³)"), 4, false},
    {"D⁴·H·√(B−1)", QT_TRANSLATE_NOOP("kolinda", "Výkon s vlivem počtu listů"), 4, true},
};

// √(B−1) where the rule has it, 1 where it has not.
template <class X>
X BladeFactor(const TRuleInfo& info, double blades)
{
    // Two blades give √1 = 1, so a rule with the factor then agrees with the one without it; three
    // give about 1.414. The count is a double because a solved one may be a fraction.
    return info.BladeFactor ? utility::Sqrt(X(blades) - 1) : X(1);
}

template <class X>
X Constant(const TRuleInfo& info, double d, double h, double blades)
{
    // Widening d first makes the whole product run in X. A 10 × 6 propeller with two blades gives
    // 6000 by D³·H and 60000 by D⁴·H.
    return utility::PowWhole(X(d), info.DiameterPower) * h * BladeFactor<X>(info, blades);
}

// Works out the known propeller's constant, solves the rule for the one missing value, then puts
// that value back into the rule. When something was solved, the deviation is therefore just what
// rounding to double left over; with Solve None it is the real difference between the two
// propellers.
template <class X>
TRuleResult RuleSteps(TRule rule, const TEquivalentInput& in)
{
    const TRuleInfo& info = RuleInfo(rule);
    TRuleResult r;
    r.Rule = rule;
    r.KnownValue = Store(Constant<X>(info, in.Known.Diameter, in.Known.Pitch, in.Known.Blades));
    // The value named by Solve is copied too, unchecked, but its case below replaces it or returns
    // before it is read.
    double d = in.Wanted.Diameter, h = in.Wanted.Pitch, b = in.Wanted.Blades;
    switch (in.Solve) {
    case TUnknown::Diameter: {
        const X fixed = X(h) * BladeFactor<X>(info, b);
        // For a known 10 × 6 and a wanted pitch of 5, two blades each, D³·H gives the cube root of
        // 6000 / 5 = 1200, about 10.63 in. Extended(1) keeps the exponent a fraction; 1 / 3 in
        // whole numbers would be 0.
        r.Solved = d = Store(utility::Pow(X(r.KnownValue) / fixed, Extended(1) / info.DiameterPower));
        break;
    }
    case TUnknown::Pitch:
        r.Solved = h = Store(X(r.KnownValue) / (utility::PowWhole(X(d), info.DiameterPower) * BladeFactor<X>(info, b)));
        break;
    case TUnknown::Blades:
        // Without the factor the blade count does not occur in the formula, so nothing can be
        // solved. KnownValue stays filled, the other values stay 0, and Applies tells readers to
        // skip them.
        if (!info.BladeFactor) {
            r.Applies = false;
            return r;
        } else {
            // This quotient is √(B−1), so squaring it and adding 1 gives B. From 10 × 6 with two
            // blades to 9 × 6 by D³·H·√(B−1): 6000 / 4374 ≈ 1.372, hence about 2.88 blades.
            const X root = X(r.KnownValue) / (utility::PowWhole(X(d), info.DiameterPower) * h);
            r.Solved = b = Store(root * root + 1);
        }
        break;
    case TUnknown::None: break;
    }
    r.WantedValue = Store(Constant<X>(info, d, h, b));
    // Positive when the new propeller loads the motor more by this rule: 11 × 5 against 10 × 6
    // gives 6655 against 6000, about +10.92 %.
    r.DeviationPercent = Store((X(r.WantedValue) - r.KnownValue) / r.KnownValue * 100);
    return r;
}

// Applies the rules one by one and measures how far they disagree.
template <class X>
TEquivalentResult EquivalentSteps(const TEquivalentInput& in)
{
    TEquivalentResult res;
    for (std::size_t i = 0; i < kRules.size(); ++i) res.Rules[i] = RuleSteps<X>(kRules[i], in);
    double low = 0, high = 0;
    // The first value that applies sets both ends. Starting from 0 would pull the smallest solved
    // value down to 0, and would be wrong for deviations that are all of one sign.
    bool any = false;
    for (const TRuleResult& r : res.Rules) {
        if (!r.Applies) continue;
        const double v = in.Solve == TUnknown::None ? r.DeviationPercent : r.Solved;
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
    }
    res.Spread = Store(X(high) - low);
    // Deviations are percentages already, so their spread is taken over as it is. Otherwise low is
    // a solved value above 0: for the wanted pitch of 5, the diameters 10.63 and 10.47 in differ
    // by about 0.16 in, or 1.53 % of the smaller.
    res.SpreadPercent = in.Solve == TUnknown::None ? res.Spread : Store(X(res.Spread) / low * 100);
    return res;
}

template <class X>
TRpmResult RpmSteps(const TRpmInput& in)
{
    TRpmResult res;
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const TRuleInfo& info = RuleInfo(kRules[i]);
        const X from = Constant<X>(info, in.From.Diameter, in.From.Pitch, in.From.Blades);
        const X to = Constant<X>(info, in.To.Diameter, in.To.Pitch, in.To.Blades);
        // The root is a cube root for the D⁴ rules too, because it comes from n³ and not from the
        // diameter's power. From 10 × 6 at 8000 rpm to 11 × 6, D³·H gives about 7273 and D⁴·H
        // about 7045.
        res.Rpm[i] = Store(X(in.Rpm) * utility::Pow(from / to, Extended(1) / 3));
    }
    const auto [low, high] = std::minmax_element(res.Rpm.begin(), res.Rpm.end());
    res.Spread = Store(X(*high) - *low);
    return res;
}

}  // namespace

// ---------------------------------------------------------------- units

TLengths LengthsOfInches(double inches)
{
    return Calculate([&]<class X>(X) {
        TLengths l;
        l.Inches = inches;
        l.Millimetres = Store(X(inches) * utility::kMmPerInch);
        l.Centimetres = Store(X(inches) * utility::kMmPerInch / 10);
        return l;
    });
}

double InchesOfMillimetres(double millimetres)
{
    return Calculate([&]<class X>(X) { return Store(X(millimetres) / utility::kMmPerInch); });
}

double InchesOfCentimetres(double centimetres)
{
    return Calculate([&]<class X>(X) { return Store(X(centimetres) * 10 / utility::kMmPerInch); });
}

TLengthTexts ShowLengths(const TLengths& l, std::string_view sep)
{
    return {utility::ShowRounded(l.Inches, 2, 0, sep), utility::ShowRounded(l.Millimetres, 1, 0, sep),
            utility::ShowRounded(l.Centimetres, 2, 0, sep)};
}

// ---------------------------------------------------------------- equivalent propeller

const TRuleInfo& RuleInfo(TRule rule) { return kRuleInfo[static_cast<int>(rule)]; }

// Takes the wording of the first propeller for its refusals, as there is no second one here.
double RuleValue(TRule rule, const TPropeller& p)
{
    CheckPropeller(p, kFirst);
    return Calculate([&]<class X>(X) { return Store(Constant<X>(RuleInfo(rule), p.Diameter, p.Pitch, p.Blades)); });
}

TEquivalentResult ComputeEquivalent(const TEquivalentInput& in)
{
    CheckPropeller(in.Known, kFirst);
    // The value to be solved is not checked, so its field may be empty or hold anything. With
    // Solve None the three checks all run.
    if (in.Solve != TUnknown::Diameter) CheckDiameter(in.Wanted.Diameter, kSecond);
    if (in.Solve != TUnknown::Pitch) CheckPitch(in.Wanted.Pitch, kSecond);
    if (in.Solve != TUnknown::Blades) CheckBlades(in.Wanted.Blades, kSecond);
    TEquivalentResult res = Calculate([&]<class X>(X) { return EquivalentSteps<X>(in); });
    res.Notes.push_back({TEquivalentNote::RulesOfThumb,
                         QT_TRANSLATE_NOOP("kolinda",
                                           "Pravidla přepočtu jsou zkušenostní, ne fyzikální zákon: skutečné "
                                           "zatížení motoru závisí i na tvaru a profilu listů. Výsledek ověřte "
                                           "měřením proudu a otáček.")});
    if (in.Solve == TUnknown::Blades)
        res.Notes.push_back({TEquivalentNote::BladesNotWhole,
                             QT_TRANSLATE_NOOP("kolinda",
                                               "Vypočtený počet listů je jen míra zatížení; vrtule má celý počet "
                                               "listů, zvolte nejbližší a upravte průměr nebo stoupání.")});
    return res;
}

TEquivalentTexts ShowEquivalent(const TEquivalentInput& in, const TEquivalentResult& res, std::string_view sep)
{
    TEquivalentTexts t;
    for (std::size_t i = 0; i < res.Rules.size(); ++i) {
        const TRuleResult& r = res.Rules[i];
        TRuleTexts& rt = t.Rules[i];
        rt.Formula = RuleInfo(r.Rule).Formula;
        rt.Name = RuleInfo(r.Rule).Name;
        rt.KnownValue = utility::ShowFixed(r.KnownValue, 0, sep);
        // Leaves the remaining texts of this rule empty, so the zeros of a rule that does not
        // apply are not shown as results.
        if (!r.Applies) continue;
        rt.WantedValue = utility::ShowFixed(r.WantedValue, 0, sep);
        rt.Deviation = utility::ShowSigned(r.DeviationPercent, 2, sep);
        if (in.Solve != TUnknown::None) rt.Solved = utility::ShowFixed(r.Solved, 2, sep);
    }
    t.Spread = utility::ShowFixed(res.Spread, 2, sep);
    t.SpreadPercent = utility::ShowFixed(res.SpreadPercent, 2, sep);
    return t;
}

// ---------------------------------------------------------------- rpm at equal power

TRpmResult ComputeRpmChange(const TRpmInput& in)
{
    CheckPropeller(in.From, kFirst);
    // Checked between the two propellers, following the order of the fields in TRpmInput.
    CheckRpm(in.Rpm);
    CheckPropeller(in.To, kSecond);
    return Calculate([&]<class X>(X) { return RpmSteps<X>(in); });
}

std::array<std::string, 4> ShowRpm(const TRpmResult& res, std::string_view sep)
{
    std::array<std::string, 4> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = utility::ShowFixed(res.Rpm[i], 0, sep);
    return t;
}

// ---------------------------------------------------------------- blade angle

double RadiusAtFraction(double diameter, double fraction)
{
    CheckDiameter(diameter, kFirst);
    // The hub is excluded, since a radius of 0 would make BladeAngle divide by zero; the tip
    // itself is allowed. A 10 in propeller at 0.75 gives 3.75 in.
    if (!(fraction > 0 && fraction <= 1))
        Refuse(TInput::RadiusFraction,
               QT_TRANSLATE_NOOP("kolinda",
                                 "Místo měření musí ležet na listu: více než 0 % a nejvýše 100 % poloměru vrtule."));
    return Calculate([&]<class X>(X) { return Store(X(diameter) / 2 * fraction); });
}

double BladeAngle(double pitch, double radius)
{
    CheckPitch(pitch, kFirst);
    CheckRadius(radius);
    // A pitch of 6 at radius 3.75 gives atan(6 / 23.56), about 14.29°. Atan returns radians, hence
    // the factor.
    return Calculate([&]<class X>(X) {
        return Store(utility::Atan(X(pitch) / (X(2) * utility::kPi * radius)) * utility::kDegreesPerRadian);
    });
}

double PitchOfAngle(double angle, double radius)
{
    // Both ends are left out: 0° would mean no pitch, and towards 90° the tangent grows without
    // limit.
    if (!(angle > 0 && angle < 90))
        Refuse(TInput::Angle, QT_TRANSLATE_NOOP("kolinda", "Úhel listu musí být větší než 0° a menší než 90°."));
    CheckRadius(radius);
    return Calculate([&]<class X>(X) {
        return Store(X(2) * utility::kPi * radius * utility::Tan(X(angle) / utility::kDegreesPerRadian));
    });
}

std::string ShowAngle(double degrees, std::string_view sep) { return utility::ShowFixed(degrees, 2, sep); }

// ---------------------------------------------------------------- speeds

TSpeedResult ComputeSpeeds(const TSpeedInput& in)
{
    // The blades are checked along with the rest, though neither speed depends on them.
    CheckPropeller(in.Propeller, kFirst);
    CheckRpm(in.Rpm);
    TSpeedResult res = Calculate([&]<class X>(X) {
        TSpeedResult r;
        const X perSecond = X(in.Rpm) / 60;
        // A 10 × 6 propeller at 9000 rpm makes 150 turns a second: 0.1524 m × 150 = 22.86 m/s of
        // pitch speed, and π × 0.254 m × 150, about 119.7 m/s, at the tip.
        r.PitchSpeedMs = Store(X(in.Propeller.Pitch) * kMetresPerInch * perSecond);
        r.PitchSpeedKmh = Store(X(r.PitchSpeedMs) * kKmhPerMs);
        r.TipSpeedMs = Store(utility::kPi * in.Propeller.Diameter * kMetresPerInch * perSecond);
        return r;
    });
    res.Notes.push_back({TSpeedNote::PitchSpeedTheoretical,
                         QT_TRANSLATE_NOOP("kolinda",
                                           "Rychlost stoupání je rychlost vrtule bez skluzu; model letí pomaleji.")});
    // Compares the unrounded speed, and exactly 180 gives no note. The wording names 180 m/s
    // itself, so it has to change together with kTipSpeedWarning.
    if (res.TipSpeedMs > kTipSpeedWarning)
        res.Notes.push_back({TSpeedNote::TipSpeedHigh,
                             QT_TRANSLATE_NOOP("kolinda",
                                               "Obvodová rychlost je vyšší než 180 m/s: vrtule bude hlučná a ztratí "
                                               "účinnost. Mez 180 m/s je zkušenostní, ne fyzikální.")});
    return res;
}

TSpeedTexts ShowSpeeds(const TSpeedResult& r, std::string_view sep)
{
    // Filled by position: TSpeedTexts has km/h before m/s, the reverse of TSpeedResult, and
    // swapped strings would still compile.
    return {utility::ShowFixed(r.PitchSpeedKmh, 1, sep), utility::ShowFixed(r.PitchSpeedMs, 1, sep),
            utility::ShowFixed(r.TipSpeedMs, 0, sep)};
}

}  // namespace kolinda
