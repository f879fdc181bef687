#include "balance.h"

#include <cmath>
#include <vector>

#include "fp_checked.h"
#include "numbers.h"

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

std::string VerdictText(TVerdict v)
{
    switch (v) {
    case TVerdict::NoseHeavy: return "těžký na čumák: těžiště leží před pásmem";
    case TVerdict::Within: return "v pořádku: těžiště leží v pásmu";
    case TVerdict::Behind: return "těžký na ocas: těžiště leží za pásmem";
    case TVerdict::Unstable: return "nestabilní: těžiště leží za neutrálním bodem";
    }
    return {};
}

namespace {

void Require(bool ok, const char* message)
{
    if (!ok) throw EBalanceInput(message);
}

bool Finite(double v) { return std::isfinite(v); }

void CheckInput(const TBalanceInput& in, const TBalanceReference& ref)
{
    Require(Finite(ref.MeanChord) && ref.MeanChord > 0,
            "Hloubka SAT musí být kladná; bez ní nelze těžištní rezervu určit.");
    if (in.BallastAt) {
        Require(Finite(*in.BallastAt), "Zadejte, kam zátěž umístíte.");
        Require(*in.BallastAt != ref.TargetCg,
                "Zátěž v cílovém těžišti polohu těžiště nezmění; zadejte jiné místo zátěže.");
    }
    switch (in.Method) {
    case TBalanceMethod::Measured:
        Require(Finite(in.Cg), "Zadejte polohu, ve které se model vyvažuje.");
        if (in.Mass) Require(Finite(*in.Mass) && *in.Mass > 0, "Hmotnost modelu musí být větší než nula.");
        break;
    case TBalanceMethod::TwoSupports:
        Require(Finite(in.Front.X) && Finite(in.Rear.X), "Zadejte polohy obou podpěr.");
        Require(Finite(in.Front.Mass) && in.Front.Mass > 0,
                "Údaj váhy pod přední podpěrou musí být větší než nula.");
        Require(Finite(in.Rear.Mass) && in.Rear.Mass > 0, "Údaj váhy pod zadní podpěrou musí být větší než nula.");
        Require(in.Front.X != in.Rear.X, "Podpěry nesmějí stát na stejném místě.");
        break;
    case TBalanceMethod::HeldAtTarget: {
        const double held = in.HeldAt.value_or(ref.TargetCg);
        Require(Finite(held), "Zadejte, kde je model podepřen.");
        Require(Finite(in.Tail.X), "Zadejte polohu zadní podpěry.");
        Require(Finite(in.Tail.Mass) && in.Tail.Mass > 0,
                "Údaj váhy pod zadní podpěrou musí být větší než nula; ukazuje-li nulu, těžiště leží v cíli "
                "nebo před ním: použijte změřenou polohu těžiště.");
        Require(in.Tail.X != held, "Zadní podpěra nesmí stát v cílovém těžišti.");
        Require(in.BallastAt.has_value(), "Zadejte, kam zátěž umístíte.");
        Require(*in.BallastAt != held, "Zátěž v cílovém těžišti polohu těžiště nezmění; zadejte jiné místo zátěže.");
        Require(in.Tail.X > held, "Zadní podpěra musí stát za cílovým těžištěm.");
        Require(*in.BallastAt < held, "Zátěž musí ležet před cílovým těžištěm (na čumáku).");
        if (in.Mass) {
            Require(Finite(*in.Mass) && *in.Mass > 0, "Hmotnost modelu musí být větší než nula.");
            Require(*in.Mass > in.Tail.Mass, "Hmotnost modelu musí být větší než údaj váhy pod zadní podpěrou.");
        }
        break;
    }
    }
    if (in.ScaleStep) Require(Finite(*in.ScaleStep) && *in.ScaleStep >= 0, "Krok váhy nesmí být záporný.");
    if (in.PositionStep)
        Require(Finite(*in.PositionStep) && *in.PositionStep >= 0, "Krok měření polohy nesmí být záporný.");
    if (in.BatteryMass)
        Require(Finite(*in.BatteryMass) && *in.BatteryMass > 0, "Hmotnost akumulátoru musí být větší než nula.");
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

std::string BalanceAdvice(const TBalanceResult& r, std::string_view sep)
{
    auto n = [&](double v, int digit = -1) { return NumberToText(RoundToDigit(v, digit), sep); };
    // Held at the target without the model's mass: the tail's reading says
    // only how much nose ballast brings the CG onto the target.
    if (!r.Verdict) {
        if (r.BallastMass && r.BallastAt)
            return "Přidejte " + n(*r.BallastMass, 0) + " g zátěže v místě " + n(*r.BallastAt, -2) + " mm.";
        return {};
    }
    const double shift = r.Shift.value_or(0);
    // How far the CG lies from the target, as the rounded numbers show it.
    const std::string apart = n(std::fabs(shift), -2);
    const bool onTarget = RoundToDigit(std::fabs(shift), -2) == 0;
    if (*r.Verdict == TVerdict::Within) {
        std::string out = "Vyváženo v pásmu, není třeba nic měnit.";
        if (!onTarget)
            out += " Těžiště leží " + apart + " mm " + (shift > 0 ? "před" : "za") + " cílovým těžištěm.";
        return out;
    }
    if (onTarget) return "Těžiště leží v cílovém těžišti, to však leží mimo pásmo: upravte těžištní rezervu nebo pásmo.";
    std::vector<std::string> ways;
    if (r.BallastMass && r.BallastAt)
        ways.push_back("přidejte " + n(*r.BallastMass, 0) + " g zátěže " + (shift < 0 ? "na čumák" : "na ocas") +
                       " v místě " + n(*r.BallastAt, -2) + " mm");
    if (r.BatteryShift) {
        const double d = *r.BatteryShift;
        ways.push_back("posuňte akumulátor o " + n(std::fabs(d)) + " mm " + (d < 0 ? "dopředu" : "dozadu") +
                       (r.BatteryShiftUnlikely ? " (pravděpodobně neproveditelné)" : ""));
    }
    if (ways.size() == 2) return "Buď " + ways[0] + ", nebo " + ways[1] + ".";
    // Both ways start with "p": a capital of ASCII.
    if (ways.size() == 1) return char(ways[0][0] - 'a' + 'A') + ways[0].substr(1) + ".";
    std::string out = "Těžiště je třeba posunout o " + apart + " mm " + (shift < 0 ? "dopředu" : "dozadu") + "; ";
    if (!r.Mass)
        out += "pro zátěž a posun akumulátoru zadejte i hmotnost modelu.";
    else
        out += std::string("zadejte místo zátěže ") + (shift < 0 ? "před" : "za") +
               " cílovým těžištěm nebo hmotnost akumulátoru.";
    return out;
}

std::string BalanceText(const TBalanceResult& r, const TBalanceReference& ref, std::string_view sep)
{
    auto n = [&](double v, int digit = -1) { return NumberToText(RoundToDigit(v, digit), sep); };
    std::string out;
    if (r.Mass) out += "Hmotnost modelu " + n(*r.Mass, 0) + " g\n";
    if (r.CgPosition) {
        out += "Těžiště " + n(*r.CgPosition, -2) + " mm";
        if (r.CgUncertainty) out += " ± " + n(*r.CgUncertainty, -2) + " mm";
        out += " (cíl " + n(ref.TargetCg, -2) + " mm)\n";
    }
    if (r.Margin) {
        out += "Skutečná těžištní rezerva " + n(*r.Margin) + " %";
        if (r.MarginUncertainty) out += " ± " + n(*r.MarginUncertainty) + " %";
        out += " SAT (pásmo " + n(ref.Band.Low) + " až " + n(ref.Band.High) + " %)\n";
    }
    if (r.Verdict) out += "Posudek: " + VerdictText(*r.Verdict) + "\n";
    const std::string advice = BalanceAdvice(r, sep);
    if (!advice.empty()) out += advice + "\n";
    return out;
}

}  // namespace lumavek
