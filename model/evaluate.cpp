/*
 * Turns a model's stored texts into the numbers and texts a window would show. Evaluate chooses
 * the path by layout: one with a chart reading goes through EvaluateFlyingWing, the others
 * straight to the layout's own Result function. Field texts are first rewritten from "." to the
 * format's separator, since the calculation parses them with it. On the flying-wing path stage 1
 * runs first, and its chart and lattice value settle which fraction stage 2 receives. Results
 * gather in one Evaluation, and exceptions from the calculation become its error text.
 */
#include "model/evaluate.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "vlm/chart_point.h"
#include "numbers/numbers.h"
#include "calc/reading_check.h"
#include "calc/texts.h"

namespace lumavek::model {

std::string WithFullStop(std::string message)
{
    // The full stop is code 46, so a message ending in a letter, a digit or "?" (63) gets one,
    // while "!" (33) and ")" (41) do not. The cast matters for UTF-8 endings: where char is
    // signed, such a byte would be negative and compare as smaller.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

double StoredAcFraction(const Reading& reading)
{
    // A marker text that FromExactText cannot turn into a number is no error here; the row on the
    // chart is used instead.
    if (reading.marker)
        if (const auto exact = FromExactText(*reading.marker)) return *exact;
    const TWingChart chart = static_cast<TWingChart>(reading.chart);
    return ChartValueAtRow(kChartHeight, reading.row, ChartInfo(chart).Scale);
}

TSurface SurfaceOf(const SurfaceTexts& texts, std::string_view sep)
{
    TSurface surface;
    // Holds the chord shared by two neighbouring panels. With root 200 and outer chords 150 and
    // 100 the sections become 200 to 150 and 150 to 100.
    double inner = TextToNumber(texts.root, sep);
    for (const PanelTexts& p : texts.panels) {
        TSection s;
        s.RootChord = inner;
        // The text gives one side's span and the section takes both, so 400 becomes 800.
        s.Span = 2 * TextToNumber(p.span, sep);
        s.TipChord = TextToNumber(p.tip, sep);
        s.LeOffset = TextToNumber(p.offset, sep);
        surface.Sections.push_back(s);
        inner = s.TipChord;
    }
    return surface;
}

std::vector<std::optional<TSurface>> PanelledSurfaces(const Model& model, std::string_view sep)
{
    const TLayoutDescription& layout = LayoutDescription(model.layout);
    // Sized by the layout rather than the model, so the index matches layout.Surfaces. A surface
    // the model has no panels for stays empty, and a key the layout does not know is passed over.
    std::vector<std::optional<TSurface>> panels(layout.Surfaces.size());
    for (const auto& [key, texts] : model.surfaces)
        for (std::size_t i = 0; i < layout.Surfaces.size(); ++i)
            if (SurfaceRoleNames(layout.Surfaces[i].Role).Key == key) {
                // Works on a copy, because the model is const and keeps its "." texts.
                SurfaceTexts shown = texts;
                shown.root = ReplaceSeparator(texts.root, ".", sep);
                for (PanelTexts& p : shown.panels) {
                    p.span = ReplaceSeparator(p.span, ".", sep);
                    p.tip = ReplaceSeparator(p.tip, ".", sep);
                    p.offset = ReplaceSeparator(p.offset, ".", sep);
                }
                panels[i] = SurfaceOf(shown, sep);
            }
    return panels;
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

// Fills the numbers and their texts together, so that the two cannot drift apart. Evaluate does
// this itself for a layout that shows its position by side.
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
    TFlyingWingInput input = FlyingWingInputFromTexts(FlyingWingTexts(model, sep), sep);
    const std::vector<std::optional<TSurface>> panels = PanelledSurfaces(model, sep);
    // The wing is the layout's first surface; front() relies on the layout having at least one.
    input.WingPanels = panels.front();
    const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(input);
    WingStage1 stage1;
    stage1.sweepDeg = s1.SweepDeg;
    stage1.aspectRatio = s1.AspectRatio;
    stage1.chart = static_cast<int>(s1.Chart);
    stage1.shownSweep = NumberToText(s1.SweepDeg, sep);
    stage1.shownAspectRatio = NumberToText(s1.AspectRatio, sep);
    // Stored before the branches below, so the stage-1 values reach the caller even when one of
    // them returns with an error.
    e.stage1 = stage1;
    double fraction = kFinalAcFraction;
    // The order of the cases counts: a lattice value wins over chart and reading, and a stored
    // reading wins over the marker.
    if (s1.LatticeAcFraction) {
        // A stored reading belongs to a chart, which a wing of several
        // panels has none of; it is kept in the file and not used.
        e.source = ResultSource::Lattice;
        fraction = *s1.LatticeAcFraction;
    } else if (s1.Chart == TWingChart::NoChart) {
        // The fraction stays at kFinalAcFraction, set above.
        e.source = ResultSource::Calculation;
    } else if (model.reading) {
        // A row means something only on the scale of its own chart. If the wing was changed so
        // that stage 1 names another chart, the reading is refused rather than converted.
        if (model.reading->chart != stage1.chart) {
            e.error = Render(TText{TTextCode::EvaluateReadingOtherChart,
                              {IntegerArg(model.reading->chart), IntegerArg(stage1.chart)}},
                             format);
            return;
        }
        e.source = ResultSource::Reading;
        fraction = StoredAcFraction(*model.reading);
        // The marker does not replace the reading here; it serves as the value to check it
        // against. A wing off the chart has none, and the reading is then used unchecked.
        e.marker = MarkerAcFraction(s1);
        if (const std::optional<double> marker = e.marker) {
            const TReadingCheck check = CheckReading(s1, fraction, *marker);
            if (check.BehindNeutralPoint)
                e.warnings.push_back({TextKey(TTextCode::ReadingBehindNeutralPoint),
                                      Render(ReadingBehindWarning(check), format)});
        }
    } else {
        const std::optional<double> marker = MarkerAcFraction(s1);
        // With neither reading nor marker there is no fraction to give stage 2, so the results
        // keep their defaults.
        if (!marker) {
            e.error = Render(TText{TTextCode::EvaluateOffChart}, format);
            return;
        }
        e.source = ResultSource::Marker;
        e.marker = marker;
        fraction = *marker;
    }
    const TLayoutResult r = LayoutDescription(model.layout).Result(TextsWith(model, sep), sep, fraction, panels);
    // The unrounded fraction goes into the calculation and into acFraction; rounding touches the
    // text alone. A fraction of 0.2346 is calculated with as it is and shown as 0.235.
    e.acFraction = fraction;
    // The reading field shows three decimals, the marker's value included.
    e.shownAcFraction = NumberToText(RoundToDigit(fraction, -3), sep);
    Shown(e, r.CgPosition, r.CgPercent, sep);
}

}  // namespace

Evaluation Evaluate(const Model& model, const TFormat& format)
{
    const std::string& sep = format.Separator;
    // Declared outside the try block so that whatever was filled in before an exception is
    // returned along with the error.
    Evaluation e;
    try {
        const TLayoutDescription& layout = LayoutDescription(model.layout);
        if (layout.ChartReading) {
            EvaluateFlyingWing(model, format, e);
            return e;
        }
        const TLayoutResult r =
            layout.Result(TextsWith(model, sep), sep, kFinalAcFraction, PanelledSurfaces(model, sep));
        if (!layout.CgBySide) {
            Shown(e, r.CgPosition, r.CgPercent, sep);
            return e;
        }
        // The number keeps its sign while the text drops it: -12.5 is stored as such, shown as
        // 12.5 and marked Ahead. Zero enters neither branch, which leaves the side None and the
        // position text empty.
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
