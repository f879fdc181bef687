/*
 * Turns cross-hair moves over a chart into one reading that stage 2 may take. Stage 1 either ends
 * at once or hands over a chart, and only then does chart_ allow readings. A move just stores the
 * point and sets unsettled_; Settle works out the value later, so calls that freeze, replace or
 * check a reading settle first. BackToInput drops the chart and its reading, while stage1_, scale_
 * and lastReading_ stay.
 */
#include "ui/flying_wing_session.h"

#include <algorithm>
#include <cmath>

namespace lumavek::ui {

void FlyingWingSession::WindowOpened()
{
    BackToInput();
    overChart_ = false;
}

void FlyingWingSession::BackToInput()
{
    unsettled_ = false;
    measuring_ = false;
    chart_ = TWingChart::NoChart;
    // Whatever was read belongs to a chart no longer read.
    reading_.reset();
    readAny_ = false;
}

void FlyingWingSession::FinalAtStage1(const TFlyingWingStage1& stage1, const QStringList& texts)
{
    stage1_ = stage1;
    texts_ = texts;
    marker_ = TChartPoint();
    BackToInput();
}

void FlyingWingSession::ChartChosen(const TFlyingWingStage1& stage1, const QStringList& texts,
                                    const TChartPoint& marker)
{
    stage1_ = stage1;
    texts_ = texts;
    chart_ = stage1.Chart;
    // Has to follow chart_, because ValueAt converts pixel rows with scale_ alone.
    scale_ = ChartInfo(chart_).Scale;
    marker_ = marker;
    measuring_ = true;
    unsettled_ = false;
    reading_.reset();
    readAny_ = false;
    crossHair_ = marker.OnChart ? QPoint(marker.Column, marker.Row) : QPoint(kWidth / 2, kHeight / 2);
}

void FlyingWingSession::Reset() { BackToInput(); }

bool FlyingWingSession::EntryTextsChanged(const QStringList& texts)
{
    // After a change chart_ is NoChart, so a second call with the same new texts returns false.
    if (!ReadingChart() || texts == texts_) return false;
    BackToInput();
    return true;
}

std::optional<double> FlyingWingSession::ValueAt(QPoint at) const
{
    if (!ChartPlotArea(scale_.RowOffset, scale_.RowsPerUnit).Contains(at.x(), at.y())) return std::nullopt;
    return ChartValueAtRow(kHeight, at.y(), scale_);
}

void FlyingWingSession::SetOverChart(bool overChart)
{
    // A move over the picture shown before reads that picture.
    Settle();
    overChart_ = overChart;
}

bool FlyingWingSession::MoveTo(QPoint at)
{
    if (!measuring_) return false;
    crossHair_ = at;
    unsettled_ = true;
    return true;
}

bool FlyingWingSession::Step(int dx, int dy, int pixels)
{
    if (!measuring_) return false;
    // At x = 3 a step of 10 pixels to the left gives -7, which becomes 0. A step against the edge
    // still counts as a move.
    const QPoint to(std::clamp(crossHair_.x() + dx * pixels, 0, kWidth - 1),
                    std::clamp(crossHair_.y() + dy * pixels, 0, kHeight - 1));
    return MoveTo(to);
}

void FlyingWingSession::Settle()
{
    if (!unsettled_) return;
    // Cleared before the test below, so a move over another picture is dropped and not read once
    // the chart shows again.
    unsettled_ = false;
    // Over any other picture the cross-hair only follows; what was read on
    // the chart stays.
    if (!OverChart()) return;
    ++readingsTaken_;
    if (const std::optional<double> value = ValueAt(crossHair_)) {
        reading_ = TChartReading{crossHair_.y(), *value, false};
        lastReading_ = *value;
        readAny_ = true;
    } else {
        // readAny_ and lastReading_ stay, so Stage2Check can still answer NotFrozen while
        // measuring.
        reading_.reset();
    }
}

void FlyingWingSession::Click()
{
    Settle();
    measuring_ = !measuring_;
}

bool FlyingWingSession::TakeMarker()
{
    Settle();
    return OverChart() && UseMarkerValue();
}

bool FlyingWingSession::UseMarkerValue()
{
    Settle();
    if (!ReadingChart() || !marker_.OnChart) return false;
    crossHair_ = QPoint(marker_.Column, marker_.Row);
    reading_ = TChartReading{marker_.Row, marker_.AcFraction, true};
    lastReading_ = marker_.AcFraction;
    readAny_ = true;
    measuring_ = false;
    return true;
}

bool FlyingWingSession::RestoreFrozenReading(const TFrozenReading& frozen)
{
    Settle();
    if (!ReadingChart() || frozen.Chart != chart_ || !std::isfinite(frozen.Value)) return false;
    // A frozen reading keeps no column. It comes from the marker or the present cross-hair and has
    // no effect on the value.
    const int column = frozen.FromMarker && marker_.OnChart ? marker_.Column : crossHair_.x();
    crossHair_ = QPoint(column, frozen.Row);
    reading_ = TChartReading{frozen.Row, frozen.Value, frozen.FromMarker};
    lastReading_ = frozen.Value;
    readAny_ = true;
    measuring_ = false;
    return true;
}

FlyingWingSession::Stage2Refusal FlyingWingSession::Stage2Check()
{
    Settle();
    if (!ReadingChart()) return Stage2Refusal::NoReading;
    // Still following: the user has to stop it where the value is, once
    // anything of this chart has been read at all.
    if (measuring_) return readAny_ ? Stage2Refusal::NotFrozen : Stage2Refusal::NoReading;
    // A cross-hair frozen outside the plot area has no reading_ and ends here as NoReading.
    return reading_ ? Stage2Refusal::None : Stage2Refusal::NoReading;
}

}  // namespace lumavek::ui
