/*
 * Turns the texts a model keeps into numbers for the calculation, and the results into answers and
 * notes for each balance check. EvaluateDetails drives it: it evaluates the model, computes the
 * details from that evaluation, then hands them to AnswerBalance once per check. KeepReference is
 * the writing side: it stores the details' reference in a check as exact texts, which
 * AnswerBalance later reads back, so that an old check is still judged by the numbers of its own
 * day.
 */
#include "model/model_details.h"

#include <cmath>
#include <exception>

#include "model/evaluate.h"
#include "numbers/numbers.h"

namespace lumavek::model {

TMarginBand MarginBandOf(const Model& model)
{
    if (!model.marginBand) return kDefaultMarginBand;
    return {TextToNumber(model.marginBand->low, "."), TextToNumber(model.marginBand->high, ".")};
}

TBalanceInput BalanceInputOf(const BalanceEntry& e)
{
    // The model's texts have "." whatever the locale, so the separator is fixed here and not taken
    // from a format.
    const auto number = [](const std::string& text) { return TextToNumber(text, "."); };
    const auto optional = [&](const std::optional<std::string>& text) -> std::optional<double> {
        if (!text) return std::nullopt;
        return number(*text);
    };
    // A missing point becomes a default TBalancePoint rather than an empty optional, so a measured
    // check passes its unused supports on in that form.
    const auto point = [&](const std::optional<BalancePoint>& p) -> TBalancePoint {
        if (!p) return {};
        return {number(p->x), number(p->mass)};
    };
    TBalanceInput in;
    switch (e.method) {
    case BalanceMethod::Measured: in.Method = TBalanceMethod::Measured; break;
    case BalanceMethod::TwoSupports: in.Method = TBalanceMethod::TwoSupports; break;
    case BalanceMethod::HeldAtTarget: in.Method = TBalanceMethod::HeldAtTarget; break;
    }
    if (e.cg) in.Cg = number(*e.cg);
    in.Mass = optional(e.mass);
    in.Front = point(e.front);
    in.Rear = point(e.rear);
    in.Tail = point(e.tail);
    in.ScaleStep = optional(e.scaleStep);
    in.PositionStep = optional(e.positionStep);
    in.BatteryMass = optional(e.batteryMass);
    in.BallastAt = optional(e.ballastAt);
    // Kept exactly, as the reference is.
    if (e.heldAt) in.HeldAt = FromExactText(*e.heldAt);
    return in;
}

BalanceReferenceTexts ReferenceTexts(const TBalanceReference& r)
{
    BalanceReferenceTexts t;
    t.neutralPoint = ExactText(r.NeutralPoint);
    t.meanChord = ExactText(r.MeanChord);
    t.targetCg = ExactText(r.TargetCg);
    t.band = {ExactText(r.Band.Low), ExactText(r.Band.High)};
    // The kept texts cannot leave out the root chord, so a missing one is written as zero; the
    // tail place is optional on both sides and stays absent.
    t.rootChord = ExactText(r.RootChord.value_or(0));
    if (r.TailBallastAt) t.tailBallastAt = ExactText(*r.TailBallastAt);
    return t;
}

TBalanceReference ReferenceOf(const BalanceReferenceTexts& t)
{
    // The reader has judged the texts.
    const auto exact = [](const std::string& text) { return FromExactText(text).value_or(0); };
    TBalanceReference r;
    r.NeutralPoint = exact(t.neutralPoint);
    r.MeanChord = exact(t.meanChord);
    r.TargetCg = exact(t.targetCg);
    r.Band = {exact(t.band.low), exact(t.band.high)};
    r.RootChord = exact(t.rootChord);
    if (t.tailBallastAt) r.TailBallastAt = exact(*t.tailBallastAt);
    return r;
}

void KeepReference(BalanceEntry& entry, const TDetails& details)
{
    // The file keeps exact texts of at most 20 integer digits; a model of
    // absurd size keeps its checks as they were kept before, rather than
    // one the file could not read back.
    const TBalanceReference r = lumavek::ReferenceOf(details);
    // The test is written as a negated "less than" so that NaN, for which every comparison is
    // false, is turned away along with infinity and huge values. Returning here leaves both the
    // reference and the held place of the entry untouched.
    for (const double v : {r.NeutralPoint, r.MeanChord, r.TargetCg, r.Band.Low, r.Band.High, r.RootChord.value_or(0),
                           r.TailBallastAt.value_or(0)})
        if (!(std::fabs(v) < 1e19)) return;
    entry.reference = ReferenceTexts(r);
    if (entry.method == BalanceMethod::HeldAtTarget) entry.heldAt = ExactText(details.CgPosition);
}

BalanceAnswer AnswerBalance(const BalanceEntry& entry, const TDetails& details)
{
    BalanceAnswer a;
    const TBalanceReference today = lumavek::ReferenceOf(details);
    a.referenceKept = entry.reference.has_value();
    a.reference = a.referenceKept ? ReferenceOf(*entry.reference) : today;
    a.heldAtKept = entry.method != BalanceMethod::HeldAtTarget || entry.heldAt.has_value();
    // A check without a reference was just given today's, so it can never count as differing.
    a.differsToday = a.referenceKept && !SameReference(a.reference, today);
    try {
        a.result = ComputeBalance(BalanceInputOf(entry), a.reference);
        // Today's margin and verdict are set together or not at all; BalanceNotes relies on this
        // when it reads the verdict after testing only the margin.
        if (a.differsToday && a.result.CgPosition) {
            a.todayMargin = MarginOf(*a.result.CgPosition, today);
            a.todayVerdict = VerdictOf(*a.todayMargin, today.Band);
        }
        // With a kept target of 120 and 125 today, todayTarget becomes 125; if only the chord
        // changed, it stays empty and the note leaves the target out.
        if (a.differsToday && today.TargetCg != a.reference.TargetCg) a.todayTarget = today.TargetCg;
    } catch (const EBalanceInput& failure) {
        // Only this kind of failure carries a text that can be rendered in another language; the
        // general handler below fills the message alone.
        a.errorText = failure.Text();
        a.error = WithFullStop(failure.what());
    } catch (const std::exception& failure) {
        a.error = WithFullStop(failure.what());
    }
    return a;
}

std::vector<TText> BalanceNotes(const BalanceAnswer& a)
{
    using C = TTextCode;
    const auto n = [](double v, int digit) { return NumberArg(v, digit); };
    std::vector<TText> parts;
    // This part and the "differs" parts exclude each other, since a difference needs a kept
    // reference.
    if (!a.referenceKept) parts.push_back({C::BalanceNoteNotKept});
    if (a.differsToday) {
        parts.push_back({C::BalanceNoteDiffers});
        if (a.todayMargin && a.todayTarget)
            parts.push_back({C::BalanceNoteTodayMarginTarget,
                             {n(*a.todayMargin, -1), TextArg(VerdictShortText(*a.todayVerdict)), n(*a.todayTarget, -2)}});
        else if (a.todayMargin)
            parts.push_back({C::BalanceNoteTodayMargin, {n(*a.todayMargin, -1), TextArg(VerdictShortText(*a.todayVerdict))}});
        else if (a.todayTarget)
            parts.push_back({C::BalanceNoteTodayTarget, {n(*a.todayTarget, -2)}});
    }
    // The target shown stands in for the unknown place: the check's own when its reference was
    // kept, otherwise today's, which AnswerBalance put in the same field.
    if (!a.heldAtKept)
        parts.push_back({a.referenceKept ? C::BalanceNoteHeldAtThen : C::BalanceNoteHeldAtToday,
                         {n(a.reference.TargetCg, -2)}});
    return parts;
}

std::string BalanceNote(const BalanceAnswer& a, const TFormat& format)
{
    std::string out;
    for (const std::string& p : Render(BalanceNotes(a), format)) out += (out.empty() ? "" : "; ") + p;
    return out;
}

TDetails DetailsOf(const Model& model, const Evaluation& e)
{
    const TLayoutDescription& layout = LayoutDescription(model.layout);
    TChartValues chart;
    if (layout.ChartReading) {
        chart.AcFraction = e.acFraction;
        // A reading is passed on only when the result came from one; the fraction itself goes
        // along in either case.
        if (e.source == ResultSource::Reading) chart.Reading = e.acFraction;
        chart.Marker = e.marker;
    }
    return layout.Details(model.texts, ".", chart, MarginBandOf(model), PanelledSurfaces(model, "."));
}

DetailsEvaluation EvaluateDetails(const Model& model, const TFormat& format)
{
    DetailsEvaluation out;
    // The result as the window computes it first: its failure, and for the
    // flying wing the x/bSAT and where it came from.
    const Evaluation e = Evaluate(model, {format.Lang, "."});
    // After a failure here the details stay at their defaults and no check is answered.
    if (e.error) {
        out.error = e.error;
        return out;
    }
    try {
        out.details = DetailsOf(model, e);
    } catch (const std::exception& failure) {
        out.error = WithFullStop(failure.what());
        return out;
    }
    // AnswerBalance keeps a check's failure inside its answer, so one bad check does not stop the
    // rest, and answers match the model's checks by index.
    for (const BalanceEntry& entry : model.balance) out.balance.push_back(AnswerBalance(entry, out.details));
    return out;
}

}  // namespace lumavek::model
