#pragma once
// The rules of the flying wing's two stages, without any widget: which
// stage 1 the chart belongs to, whether the cross-hair follows or is frozen,
// what it reads, whether that reading counts, and what "Výpočet 2" may take.
// The window turns its events into calls of this class and shows what it
// answers; the rules can thus be tested, and a reading restored from a
// model file, without a window.

#include <QPoint>
#include <QStringList>
#include <optional>

#include "vlm/chart_point.h"
#include "calc/lumavek_calc.h"

namespace lumavek::ui {

// A reading of a chart: the cross-hair's pixel row and the x/bSAT it stands
// for. The marker's reading carries the wing's exact value, not the value of
// the marker's pixel row.
struct TChartReading {
    int Row = 0;
    double Value = 0;
    bool FromMarker = false;
};

// A frozen reading as a model file keeps it.
struct TFrozenReading {
    TWingChart Chart = TWingChart::NoChart;
    int Row = 0;
    double Value = 0;
    bool FromMarker = false;
};

class FlyingWingSession {
public:
    // Why "Výpočet 2" takes nothing.
    enum class Stage2Refusal {
        None,        // it may go on
        // nothing of this chart has been read, or the frozen cross-hair
        // stands where it reads nothing
        NoReading,
        // the cross-hair still follows the pointer or the keys
        NotFrozen,
    };
    // The cross-hair's surface; the charts are drawn to the same size.
    static constexpr int kWidth = kChartWidth;
    static constexpr int kHeight = kChartHeight;

    // ---- the window ----
    // A new window: nothing is measured and no chart is being read. Stage 1,
    // the calibration and the last reading stay from an earlier window.
    void WindowOpened();

    // ---- stage 1 ----
    // Stage 1 gave its result at once: back to the input state.
    void FinalAtStage1(const TFlyingWingStage1& stage1, const QStringList& texts);
    // Stage 1 chose a chart; marker is where the wing lies on it. The
    // cross-hair starts measuring, from the marker when the wing lies on the
    // chart and from the middle of the surface otherwise; no reading yet.
    void ChartChosen(const TFlyingWingStage1& stage1, const QStringList& texts, const TChartPoint& marker);
    // "Vynulovat": back to the input state.
    void Reset();
    // The entry fields hold texts. When they differ from those of the stage 1
    // whose chart is being read, that reading ends and the session is back
    // in the input state: true then, and the window shows it. The same texts
    // change nothing.
    bool EntryTextsChanged(const QStringList& texts);

    // ---- the picture under the cross-hair ----
    // Whether the picture shown is the chart of the stage 1 being read; only
    // there the cross-hair reads anything.
    void SetOverChart(bool overChart);
    bool OverChart() const { return overChart_ && ReadingChart(); }

    // ---- the cross-hair ----
    // The pointer (or the keys) moved the cross-hair to at. False, and
    // nothing changes, unless it is measuring. Moves come in bursts: the
    // reading follows once, for the last of them, when the window settles
    // the session before showing it. Over the chart a point outside the plot
    // area reads nothing.
    bool MoveTo(QPoint at);
    // An arrow key: a pixel, or ten, in the direction (dx, dy), kept on the
    // surface. False unless measuring.
    bool Step(int dx, int dy, int pixels);
    // Takes the reading of the cross-hair's last move, if it has not been
    // taken yet. Every other call below settles first.
    void Settle();
    // A click into the picture, Space or Enter: frozen becomes measuring and
    // measuring becomes frozen.
    void Click();
    // The marker's value taken directly (a click on the legend, the key M):
    // the cross-hair on the marker, frozen, reading the wing's exact value.
    // False, and nothing changes, when the wing has no marker on the chart
    // shown.
    bool TakeMarker();
    // The same whatever picture is shown (the answer to the question about a
    // reading far from the marker's value, after a result was shown): false,
    // and nothing changes, unless a chart is being read and the wing lies
    // on it.
    bool UseMarkerValue();
    // A frozen reading restored (from a model file). False, and nothing
    // changes, unless it belongs to the chart being read and its value is a
    // number.
    bool RestoreFrozenReading(const TFrozenReading& frozen);

    // ---- "Výpočet 2" ----
    Stage2Refusal Stage2Check();
    // The x/bSAT "Výpočet 2" takes; only when Stage2Check() is None.
    double Stage2Value() const { return reading_ ? reading_->Value : 0; }

    // ---- what the window shows ----
    bool ReadingChart() const { return chart_ != TWingChart::NoChart; }
    TWingChart Chart() const { return chart_; }
    bool Measuring() const { return measuring_; }
    // A reading of the chart is kept and the cross-hair no longer follows.
    bool Frozen() const { return !measuring_ && reading_.has_value(); }
    QPoint CrossHair() const { return crossHair_; }
    // The reading of the chart being read as last settled; none before the
    // first, and none while the cross-hair stands outside the plot area.
    const std::optional<TChartReading>& Reading() const { return reading_; }
    // The x/bSAT read last, kept for the whole run of the program.
    double LastReading() const { return lastReading_; }
    const TFlyingWingStage1& Stage1() const { return stage1_; }
    // The record itself, for a test that proves nothing is worked out from
    // it again after "Výpočet 1".
    TFlyingWingStage1& Stage1Record() { return stage1_; }
    // Calibration of the chart shown last, kept for the run of the program.
    const TChartScale& Scale() const { return scale_; }
    const TChartPoint& Marker() const { return marker_; }
    // The x/bSAT under a pixel row of the chart being read; none outside its
    // plot area (and none without a calibration).
    std::optional<double> ValueAt(QPoint at) const;
    // Readings taken of the chart so far (each settled move over it counts).
    int ReadingsTaken() const { return readingsTaken_; }

private:
    void BackToInput();
    TFlyingWingStage1 stage1_;
    QStringList texts_;
    TWingChart chart_ = TWingChart::NoChart;
    TChartScale scale_;
    TChartPoint marker_;
    bool measuring_ = false;
    bool overChart_ = false;
    QPoint crossHair_{kWidth / 2, kHeight / 2};
    std::optional<TChartReading> reading_;
    // Anything of the chart being read has been read at all.
    bool readAny_ = false;
    // The cross-hair moved since its reading was taken.
    bool unsettled_ = false;
    int readingsTaken_ = 0;
    double lastReading_ = 0;
};

}  // namespace lumavek::ui
