#include "evaluate.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "chart_point.h"
#include "numbers.h"
#include "reading_check.h"
#include "texts.h"

namespace lumavek::model {

std::string WithFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

double StoredAcFraction(const Reading& reading)
{
    if (reading.marker)
        if (const auto exact = FromExactText(*reading.marker)) return *exact;
    const TWingChart chart = static_cast<TWingChart>(reading.chart);
    return ChartValueAtRow(kChartHeight, reading.row, ChartInfo(chart).Scale);
}

std::optional<double> MarkerAcFraction(const TFlyingWingStage1& s1)
{
    if (s1.Chart == TWingChart::NoChart) return std::nullopt;
    const TChartPoint marker =
        SurfaceOnChart(TSurface::OneSection(s1.Input.Wing), s1.SweepDeg, ChartInfo(s1.Chart).Scale);
    if (marker.OnChart) return marker.AcFraction;
    return std::nullopt;
}

namespace {

// The model's texts with the window's decimal separator, in the order of
// its fields; a model whose texts do not fit its layout is refused.
std::vector<std::string> TextsWith(const Model& model, std::string_view sep)
{
    if (model.texts.size() != Fields(model.layout).size())
        throw std::invalid_argument("the model is of another layout");
    std::vector<std::string> texts;
    texts.reserve(model.texts.size());
    for (const std::string& text : model.texts) texts.push_back(ReplaceSeparator(text, ".", sep));
    return texts;
}

void Shown(Evaluation& e, double position, double percent, std::string_view sep)
{
    e.cgPosition = position;
    e.cgPercent = percent;
    e.shownPosition = NumberToText(position, sep);
    e.shownPercent = NumberToText(percent, sep);
}

// The flying wing: stage 1, then stage 2 with 0.25, the stored reading or
// the marker's value.
void EvaluateFlyingWing(const Model& model, const TFormat& format, Evaluation& e)
{
    const std::string& sep = format.Separator;
    const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(FlyingWingInputFromTexts(FlyingWingTexts(model, sep), sep));
    WingStage1 stage1;
    stage1.sweepDeg = s1.SweepDeg;
    stage1.aspectRatio = s1.AspectRatio;
    stage1.chart = static_cast<int>(s1.Chart);
    stage1.shownSweep = NumberToText(s1.SweepDeg, sep);
    stage1.shownAspectRatio = NumberToText(s1.AspectRatio, sep);
    e.stage1 = stage1;
    double fraction = kFinalAcFraction;
    if (s1.Chart == TWingChart::NoChart) {
        e.source = ResultSource::Calculation;
    } else if (model.reading) {
        if (model.reading->chart != stage1.chart) {
            e.error = Render(TText{TTextCode::EvaluateReadingOtherChart,
                              {IntegerArg(model.reading->chart), IntegerArg(stage1.chart)}},
                             format);
            return;
        }
        e.source = ResultSource::Reading;
        fraction = StoredAcFraction(*model.reading);
        e.marker = MarkerAcFraction(s1);
        if (const std::optional<double> marker = e.marker) {
            const TReadingCheck check = CheckReading(s1, fraction, *marker);
            if (check.BehindNeutralPoint)
                e.warnings.push_back({TextKey(TTextCode::ReadingBehindNeutralPoint),
                                      Render(ReadingBehindWarning(check), format)});
        }
    } else {
        const std::optional<double> marker = MarkerAcFraction(s1);
        if (!marker) {
            e.error = Render(TText{TTextCode::EvaluateOffChart}, format);
            return;
        }
        e.source = ResultSource::Marker;
        e.marker = marker;
        fraction = *marker;
    }
    const TLayoutResult r = LayoutDescription(model.layout).Result(TextsWith(model, sep), sep, fraction);
    e.acFraction = fraction;
    // The reading field shows three decimals, the marker's value included.
    e.shownAcFraction = NumberToText(RoundToDigit(fraction, -3), sep);
    Shown(e, r.CgPosition, r.CgPercent, sep);
}

}  // namespace

Evaluation Evaluate(const Model& model, const TFormat& format)
{
    const std::string& sep = format.Separator;
    Evaluation e;
    try {
        const TLayoutDescription& layout = LayoutDescription(model.layout);
        if (layout.ChartReading) {
            EvaluateFlyingWing(model, format, e);
            return e;
        }
        const TLayoutResult r = layout.Result(TextsWith(model, sep), sep, kFinalAcFraction);
        if (!layout.CgBySide) {
            Shown(e, r.CgPosition, r.CgPercent, sep);
            return e;
        }
        e.cgPosition = r.CgPosition;
        e.cgPercent = r.CgPercent;
        e.shownPercent = NumberToText(r.CgPercent, sep);
        if (r.CgPosition < 0) {
            e.side = Evaluation::Side::Ahead;
            e.shownPosition = NumberToText(-r.CgPosition, sep);
        } else if (r.CgPosition > 0) {
            e.side = Evaluation::Side::Behind;
            e.shownPosition = NumberToText(r.CgPosition, sep);
        }
    } catch (const std::exception& failure) {
        e.error = WithFullStop(failure.what());
    }
    return e;
}

}  // namespace lumavek::model
