#include "model_details.h"

#include <exception>

#include "evaluate.h"
#include "numbers.h"

namespace lumavek::model {

TMarginBand MarginBandOf(const Model& model)
{
    if (!model.marginBand) return kDefaultMarginBand;
    return {TextToNumber(model.marginBand->low, "."), TextToNumber(model.marginBand->high, ".")};
}

TBalanceInput BalanceInputOf(const BalanceEntry& e)
{
    const auto number = [](const std::string& text) { return TextToNumber(text, "."); };
    const auto optional = [&](const std::optional<std::string>& text) -> std::optional<double> {
        if (!text) return std::nullopt;
        return number(*text);
    };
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
    return in;
}

BalanceAnswer AnswerBalance(const BalanceEntry& entry, const TDetails& details)
{
    BalanceAnswer a;
    try {
        a.result = ComputeBalance(BalanceInputOf(entry), ReferenceOf(details));
    } catch (const std::exception& failure) {
        a.error = WithFullStop(failure.what());
    }
    return a;
}

TDetails DetailsOf(const Model& model, const Evaluation& e)
{
    const TLayoutDescription& layout = LayoutDescription(model.layout);
    TChartValues chart;
    if (layout.ChartReading) {
        chart.AcFraction = e.acFraction;
        if (e.source == ResultSource::Reading) chart.Reading = e.acFraction;
        chart.Marker =
            MarkerAcFraction(ComputeFlyingWingStage1(FlyingWingInputFromTexts(FlyingWingTexts(model, "."), ".")));
    }
    return layout.Details(model.texts, ".", chart, MarginBandOf(model));
}

DetailsEvaluation EvaluateDetails(const Model& model, Language language)
{
    DetailsEvaluation out;
    // The result as the window computes it first: its failure, and for the
    // flying wing the x/bSAT and where it came from.
    const Evaluation e = Evaluate(model, ".", language);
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
    for (const BalanceEntry& entry : model.balance) out.balance.push_back(AnswerBalance(entry, out.details));
    return out;
}

}  // namespace lumavek::model
