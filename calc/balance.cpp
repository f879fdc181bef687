#include "calc/balance.h"

#include <cmath>
#include <vector>

#include "numbers/fp_checked.h"
#include "numbers/numbers.h"

// The formulas are plain statics of a rigid body at rest, weights parallel
// (the model stands level), in the first-order error propagation of the
// GUM (JCGM 100:2008, 5.1.2), taken as the worst case (absolute values added,
// no cancellation between readings assumed):
//
// - Two supports at x_f and x_r carry m_f and m_r. Equilibrium of forces and
//   of moments about any point gives the mass M = m_f + m_r and the CG
//   x = (x_f m_f + x_r m_r) / M: the CG lies m_r / M of the way from the
//   front support to the rear one (lever rule).
//   Sensitivities: ∂x/∂m_f = (x_f − x)/M, ∂x/∂m_r = (x_r − x)/M,
//   ∂x/∂x_f = m_f/M, ∂x/∂x_r = m_r/M; so with half a scale step δm and half
//   a ruler step δp: δx = δm (|x_f − x| + |x_r − x|)/M + δp (m_f + m_r)/M.
// - Held at the target x_t with a tail support at x_s reading m_s: moments
//   about x_t give M (x − x_t) = m_s (x_s − x_t). Ballast b at x_b brings the
//   CG onto x_t when b (x_t − x_b) = m_s (x_s − x_t). With the model's mass
//   M weighed as well, x = x_t + m_s (x_s − x_t)/M, and
//   δx = δm (|x_s − x_t| + |x − x_t|)/M + δp (|1 − m_s/M| + m_s/M)
//   (m_s and M read on the scale, x_t and x_s on the ruler).
// - Ballast to a target from a known M and x: (M x + b x_b)/(M + b) = x_t
//   gives b = M (x − x_t)/(x_t − x_b).
// - A battery of mass m_a moved by d moves the CG by m_a d / M; onto the
//   target: d = M (x_t − x)/m_a.
// - The real static margin: (NP − x)/MAC · 100 %, and its uncertainty
//   δx/MAC · 100.

namespace lumavek {

using detail::Calculate;
using detail::Store;

TBalanceReference ReferenceOf(const TDetails& d)
{
    return {d.NeutralPoint, d.MeanChord, d.CgPosition, d.Band, d.RootChord, d.TailBallastAt};
}

bool SameReference(const TBalanceReference& a, const TBalanceReference& b)
{
    return a.NeutralPoint == b.NeutralPoint && a.MeanChord == b.MeanChord && a.TargetCg == b.TargetCg &&
           a.Band.Low == b.Band.Low && a.Band.High == b.Band.High && a.RootChord == b.RootChord &&
           a.TailBallastAt == b.TailBallastAt;
}

TVerdict VerdictOf(double m, const TMarginBand& band)
{
    return m > band.High  ? TVerdict::NoseHeavy
           : m >= band.Low ? TVerdict::Within
           : m > 0         ? TVerdict::Behind
                           : TVerdict::Unstable;
}

const char* VerdictKey(TVerdict v)
{
    switch (v) {
    case TVerdict::NoseHeavy: return "nose-heavy";
    case TVerdict::Within: return "within";
    case TVerdict::Behind: return "behind";
    case TVerdict::Unstable: return "unstable";
    }
    return "";
}

TText VerdictText(TVerdict v)
{
    switch (v) {
    case TVerdict::NoseHeavy: return {TTextCode::VerdictNoseHeavy};
    case TVerdict::Within: return {TTextCode::VerdictWithin};
    case TVerdict::Behind: return {TTextCode::VerdictBehind};
    case TVerdict::Unstable: return {TTextCode::VerdictUnstable};
    }
    return {};
}

TText VerdictShortText(TVerdict v)
{
    switch (v) {
    case TVerdict::NoseHeavy: return {TTextCode::VerdictNoseHeavyShort};
    case TVerdict::Within: return {TTextCode::VerdictWithinShort};
    case TVerdict::Behind: return {TTextCode::VerdictBehindShort};
    case TVerdict::Unstable: return {TTextCode::VerdictUnstableShort};
    }
    return {};
}

EBalanceInput::EBalanceInput(TText text)
    : std::invalid_argument(Render(text, TFormat{})), text_(std::move(text))
{
}

namespace {

void Require(bool ok, TTextCode message)
{
    if (!ok) throw EBalanceInput(TText{message});
}

bool Finite(double v) { return std::isfinite(v); }

void CheckInput(const TBalanceInput& in, const TBalanceReference& ref)
{
    using C = TTextCode;
    Require(Finite(ref.MeanChord) && ref.MeanChord > 0, C::BalanceInputMeanChord);
    if (in.BallastAt) {
        Require(Finite(*in.BallastAt), C::BalanceInputBallastAt);
        Require(*in.BallastAt != ref.TargetCg, C::BalanceInputBallastAtTarget);
    }
    switch (in.Method) {
    case TBalanceMethod::Measured:
        Require(Finite(in.Cg), C::BalanceInputCg);
        if (in.Mass) Require(Finite(*in.Mass) && *in.Mass > 0, C::BalanceInputMass);
        break;
    case TBalanceMethod::TwoSupports:
        Require(Finite(in.Front.X) && Finite(in.Rear.X), C::BalanceInputSupports);
        Require(Finite(in.Front.Mass) && in.Front.Mass > 0, C::BalanceInputFrontMass);
        Require(Finite(in.Rear.Mass) && in.Rear.Mass > 0, C::BalanceInputRearMass);
        Require(in.Front.X != in.Rear.X, C::BalanceInputSupportsApart);
        break;
    case TBalanceMethod::HeldAtTarget: {
        const double held = in.HeldAt.value_or(ref.TargetCg);
        Require(Finite(held), C::BalanceInputHeldAt);
        Require(Finite(in.Tail.X), C::BalanceInputTailX);
        Require(Finite(in.Tail.Mass) && in.Tail.Mass > 0, C::BalanceInputTailMass);
        Require(in.Tail.X != held, C::BalanceInputTailAtTarget);
        Require(in.BallastAt.has_value(), C::BalanceInputBallastAt);
        Require(*in.BallastAt != held, C::BalanceInputBallastAtTarget);
        Require(in.Tail.X > held, C::BalanceInputTailBehindTarget);
        Require(*in.BallastAt < held, C::BalanceInputBallastAhead);
        if (in.Mass) {
            Require(Finite(*in.Mass) && *in.Mass > 0, C::BalanceInputMass);
            Require(*in.Mass > in.Tail.Mass, C::BalanceInputMassOverTail);
        }
        break;
    }
    }
    if (in.ScaleStep) Require(Finite(*in.ScaleStep) && *in.ScaleStep >= 0, C::BalanceInputScaleStep);
    if (in.PositionStep) Require(Finite(*in.PositionStep) && *in.PositionStep >= 0, C::BalanceInputPositionStep);
    if (in.BatteryMass) Require(Finite(*in.BatteryMass) && *in.BatteryMass > 0, C::BalanceInputBatteryMass);
}

template <class X>
double Margin(double x, const TBalanceReference& ref)
{
    return Store((X(ref.NeutralPoint) - x) / ref.MeanChord * 100);
}

template <class X>
TBalanceResult Balance(const TBalanceInput& in, const TBalanceReference& ref)
{
    TBalanceResult r;
    const double half = 0.5;
    const double dm = in.ScaleStep ? Store(X(*in.ScaleStep) * half) : 0;
    const double dp = in.PositionStep ? Store(X(*in.PositionStep) * half) : 0;
    const bool precision = in.ScaleStep || in.PositionStep;
    const double xt = ref.TargetCg;
    switch (in.Method) {
    case TBalanceMethod::Measured:
        r.CgPosition = in.Cg;
        r.Mass = in.Mass;
        if (precision) r.CgUncertainty = dp;
        break;
    case TBalanceMethod::TwoSupports: {
        const TBalancePoint f = in.Front, b = in.Rear;
        const double mass = Store(X(f.Mass) + b.Mass);
        const double x = Store((X(f.X) * f.Mass + X(b.X) * b.Mass) / mass);
        r.Mass = mass;
        r.CgPosition = x;
        if (precision) {
            const double spread = Store(std::fabs(Store(X(f.X) - x)) + X(std::fabs(Store(X(b.X) - x))));
            // The two position terms add up to δp (m_f + m_r)/M = δp.
            r.CgUncertainty = Store(X(dm) * spread / mass + dp);
        }
        break;
    }
    case TBalanceMethod::HeldAtTarget: {
        const TBalancePoint s = in.Tail;
        const double held = in.HeldAt.value_or(ref.TargetCg);
        r.HeldAt = held;
        r.BallastAt = *in.BallastAt;
        r.BallastMass = Store(X(s.Mass) * Store(X(s.X) - held) / Store(X(held) - *in.BallastAt));
        if (!in.Mass) return r;
        const double mass = *in.Mass;
        const double arm = Store(X(s.X) - held);
        const double x = Store(X(held) + X(s.Mass) * arm / mass);
        r.Mass = mass;
        r.CgPosition = x;
        if (precision) {
            const double share = Store(X(s.Mass) / mass);
            const double scaleTerm = Store((X(std::fabs(arm)) + std::fabs(Store(X(x) - held))) / mass);
            const double rulerTerm = Store(X(std::fabs(Store(1 - X(share)))) + share);
            r.CgUncertainty = Store(X(dm) * scaleTerm + X(dp) * rulerTerm);
        }
        break;
    }
    }
    const double x = *r.CgPosition;
    r.Margin = Margin<X>(x, ref);
    if (r.CgUncertainty) r.MarginUncertainty = Store(X(*r.CgUncertainty) / ref.MeanChord * 100);
    r.Verdict = VerdictOf(*r.Margin, ref.Band);
    r.Shift = Store(X(xt) - x);
    if (r.Mass) {
        const double mass = *r.Mass;
        // Held at the target, the ballast came from the tail's reading alone.
        if (in.Method != TBalanceMethod::HeldAtTarget && x != xt) {
            // Ballast on the target's side away from the CG: nose ballast
            // for a CG behind the target, tail ballast for one ahead of it.
            const auto helps = [&](double at) { return x > xt ? at < xt : at > xt; };
            std::optional<double> at;
            if (in.BallastAt && helps(*in.BallastAt))
                at = in.BallastAt;
            else if (x < xt && ref.TailBallastAt && helps(*ref.TailBallastAt))
                at = ref.TailBallastAt;
            if (at) {
                r.BallastAt = *at;
                r.BallastMass = Store(X(mass) * Store(X(x) - xt) / Store(X(xt) - *at));
            }
        }
        if (in.BatteryMass) {
            r.BatteryShift = Store(X(mass) * Store(X(xt) - x) / *in.BatteryMass);
            r.BatteryShiftUnlikely = ref.RootChord && std::fabs(*r.BatteryShift) > *ref.RootChord;
        }
    }
    return r;
}

}  // namespace

double MarginOf(double cg, const TBalanceReference& ref)
{
    return Calculate([&]<class X>(X) { return Margin<X>(cg, ref); });
}

TBalanceResult ComputeBalance(const TBalanceInput& in, const TBalanceReference& ref)
{
    CheckInput(in, ref);
    return Calculate([&]<class X>(X) { return Balance<X>(in, ref); });
}

std::optional<TText> BalanceAdvice(const TBalanceResult& r)
{
    using C = TTextCode;
    auto n = [](double v, int digit = -1) { return NumberArg(v, digit); };
    // Held at the target without the model's mass: the tail's reading says
    // only how much nose ballast brings the CG onto the target.
    if (!r.Verdict) {
        if (r.BallastMass && r.BallastAt) return TText{C::AdviceHeldBallast, {n(*r.BallastMass, 0), n(*r.BallastAt, -2)}};
        return std::nullopt;
    }
    const double shift = r.Shift.value_or(0);
    // How far the CG lies from the target, as the rounded numbers show it.
    const TTextArg apart = n(std::fabs(shift), -2);
    const bool onTarget = RoundToDigit(std::fabs(shift), -2) == 0;
    if (*r.Verdict == TVerdict::Within) {
        if (onTarget) return TText{C::AdviceWithin};
        return TText{C::AdviceWithinApart, {apart, WordArg(shift > 0 ? C::WordAhead : C::WordBehind)}};
    }
    if (onTarget) return TText{C::AdviceTargetOutsideBand};
    std::vector<TText> ways;
    if (r.BallastMass && r.BallastAt)
        ways.push_back({C::WayBallast,
                        {n(*r.BallastMass, 0), WordArg(shift < 0 ? C::WordOnNose : C::WordOnTail), n(*r.BallastAt, -2)}});
    if (r.BatteryShift) {
        const double d = *r.BatteryShift;
        ways.push_back({r.BatteryShiftUnlikely ? C::WayBatteryUnlikely : C::WayBattery,
                        {n(std::fabs(d)), WordArg(d < 0 ? C::WordForwards : C::WordBackwards)}});
    }
    if (ways.size() == 2) return TText{C::AdviceEither, {TextArg(ways[0]), TextArg(ways[1])}};
    if (ways.size() == 1) return TText{C::AdviceOne, {TextArg(ways[0], true)}};
    const TTextArg direction = WordArg(shift < 0 ? C::WordForwards : C::WordBackwards);
    if (!r.Mass) return TText{C::AdviceShiftNeedsMass, {apart, direction}};
    return TText{C::AdviceShiftNeedsPlace, {apart, direction, WordArg(shift < 0 ? C::WordAhead : C::WordBehind)}};
}

std::string BalanceAdviceText(const TBalanceResult& r, const TFormat& format)
{
    const std::optional<TText> advice = BalanceAdvice(r);
    return advice ? Render(*advice, format) : std::string();
}

std::vector<TText> BalanceLines(const TBalanceResult& r, const TBalanceReference& ref)
{
    using C = TTextCode;
    auto n = [](double v, int digit = -1) { return NumberArg(v, digit); };
    std::vector<TText> out;
    if (r.Mass) out.push_back({C::BalanceMass, {n(*r.Mass, 0)}});
    if (r.CgPosition) {
        if (r.CgUncertainty)
            out.push_back({C::BalanceCgUncertain, {n(*r.CgPosition, -2), n(*r.CgUncertainty, -2), n(ref.TargetCg, -2)}});
        else
            out.push_back({C::BalanceCg, {n(*r.CgPosition, -2), n(ref.TargetCg, -2)}});
    }
    if (r.Margin) {
        if (r.MarginUncertainty)
            out.push_back({C::BalanceMarginUncertain,
                           {n(*r.Margin), n(*r.MarginUncertainty), n(ref.Band.Low), n(ref.Band.High)}});
        else
            out.push_back({C::BalanceMargin, {n(*r.Margin), n(ref.Band.Low), n(ref.Band.High)}});
    }
    if (r.Verdict) out.push_back({C::BalanceVerdict, {TextArg(VerdictText(*r.Verdict))}});
    if (std::optional<TText> advice = BalanceAdvice(r)) out.push_back(std::move(*advice));
    return out;
}

std::string BalanceText(const TBalanceResult& r, const TBalanceReference& ref, const TFormat& format)
{
    std::string out;
    for (const TText& line : BalanceLines(r, ref)) out += Render(line, format) + "\n";
    return out;
}

}  // namespace lumavek
