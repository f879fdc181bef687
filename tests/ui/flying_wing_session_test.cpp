// The flying wing's reading rules without a window: where the cross-hair
// reads, when "Výpočet 2" may go on, what the marker and a restored reading
// give, what a changed entry text ends, and that a burst of moves is read
// once.

#include <QTest>
#include <cmath>
#include <limits>

#include "ui/flying_wing_session.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using Refusal = lumavek::ui::FlyingWingSession::Stage2Refusal;

namespace {

const QStringList kChartWingTexts = {"1000", "300", "90", "210", "5"};

TFlyingWingStage1 ChartWingStage1()
{
    TFlyingWingInput input;
    input.Wing.Span = 1000;
    input.Wing.RootChord = 300;
    input.Wing.TipChord = 90;
    input.Wing.LeOffset = 210;
    input.StaticMargin = 5;
    return ComputeFlyingWingStage1(input);
}

// Where the worked example's wing lies on chart 1 (its exact value lies
// between the values of two pixel rows).
TChartPoint ChartWingMarker() { return TChartPoint{true, 0.26013, 132, 187}; }

// A session reading chart 1 of the worked example, over the chart.
ui::FlyingWingSession Reading()
{
    ui::FlyingWingSession session;
    session.ChartChosen(ChartWingStage1(), kChartWingTexts, ChartWingMarker());
    session.SetOverChart(true);
    return session;
}

}  // namespace

class FlyingWingSessionTest : public QObject {
    Q_OBJECT

private slots:
    void chartOfStage1IsRead()
    {
        const ui::FlyingWingSession session = Reading();
        QCOMPARE(ChartWingStage1().Chart, TWingChart::Chart1);
        QVERIFY(session.ReadingChart());
        QVERIFY(session.Measuring());
        QCOMPARE(session.Scale().RowOffset, 25);
        QCOMPARE(session.Scale().RowsPerUnit, 530);
        // The keyboard's cross-hair starts on the marker.
        QCOMPARE(session.CrossHair(), QPoint(132, 187));
        QVERIFY(!session.Reading());
    }

    void crossHairStartsInTheMiddleWithoutAMarker()
    {
        ui::FlyingWingSession session;
        session.ChartChosen(ChartWingStage1(), kChartWingTexts, TChartPoint());
        QCOMPARE(session.CrossHair(), QPoint(200, 150));
    }

    // Chart 1's plot area: columns 44 to 344 (0° to 60°), rows 34 (its top
    // line, 0,55) to 272 (its axis, 0,1).
    void readsOnlyInsideThePlotArea_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<double>("value");  // NaN: nothing
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("inside") << QPoint(123, 200) << 0.236;
        QTest::newRow("first degree") << QPoint(44, 200) << 0.236;
        QTest::newRow("before it") << QPoint(43, 200) << none;
        QTest::newRow("last degree") << QPoint(344, 200) << 0.236;
        QTest::newRow("after it") << QPoint(345, 200) << none;
        QTest::newRow("top line") << QPoint(123, 34) << 0.549;
        QTest::newRow("above it") << QPoint(123, 33) << none;
        QTest::newRow("axis") << QPoint(123, 272) << 0.1;
        QTest::newRow("below it") << QPoint(123, 273) << none;
        QTest::newRow("where 0,055 was read") << QPoint(132, 296) << none;
        QTest::newRow("where 0,613 was read") << QPoint(132, 0) << none;
    }
    void readsOnlyInsideThePlotArea()
    {
        QFETCH(QPoint, at);
        QFETCH(double, value);
        ui::FlyingWingSession session = Reading();
        QVERIFY(session.MoveTo(QPoint(123, 100)));
        session.Settle();
        QVERIFY(session.MoveTo(at));
        session.Settle();
        if (std::isnan(value)) {
            QVERIFY(!session.ValueAt(at));
            QVERIFY(!session.Reading());
            // Nothing is kept from the earlier point either.
            QCOMPARE(session.Stage2Check(), Refusal::NotFrozen);
            session.Click();
            QCOMPARE(session.Stage2Check(), Refusal::NoReading);
        } else {
            QCOMPARE(*session.ValueAt(at), value);
            QCOMPARE(session.Reading()->Value, value);
            QCOMPARE(session.Reading()->Row, at.y());
            QCOMPARE(session.LastReading(), value);
        }
    }

    void noCalibrationReadsNothing()
    {
        ui::FlyingWingSession session;
        QVERIFY(!session.ValueAt(QPoint(123, 200)));
        session.Click();
        QVERIFY(session.MoveTo(QPoint(123, 200)));
        session.Settle();
        QVERIFY(!session.Reading());
        QCOMPARE(session.LastReading(), 0.0);
    }

    // "Výpočet 2": nothing read yet, still following, stopped.
    void stage2WantsAFrozenReading()
    {
        ui::FlyingWingSession session;
        QCOMPARE(session.Stage2Check(), Refusal::NoReading);
        session = Reading();
        QCOMPARE(session.Stage2Check(), Refusal::NoReading);
        session.MoveTo(QPoint(123, 200));
        QCOMPARE(session.Stage2Check(), Refusal::NotFrozen);
        session.Click();
        QVERIFY(session.Frozen());
        QCOMPARE(session.Stage2Check(), Refusal::None);
        QCOMPARE(session.Stage2Value(), 0.236);
        // Stopped, moves change nothing.
        QVERIFY(!session.MoveTo(QPoint(123, 296)));
        QCOMPARE(session.Stage2Check(), Refusal::None);
        QCOMPARE(session.Stage2Value(), 0.236);
        QCOMPARE(session.CrossHair(), QPoint(123, 200));
        // Released, it follows again.
        session.Click();
        QCOMPARE(session.Stage2Check(), Refusal::NotFrozen);
    }

    // Over another picture (a field's, the result's) the cross-hair only
    // follows: what was read on the chart stays and may be stopped.
    void otherPicturesKeepTheChartsReading()
    {
        ui::FlyingWingSession session = Reading();
        session.MoveTo(QPoint(123, 200));
        session.SetOverChart(false);
        session.MoveTo(QPoint(123, 296));
        session.Settle();
        QCOMPARE(session.Reading()->Value, 0.236);
        session.Click();
        QCOMPARE(session.Stage2Check(), Refusal::None);
        QCOMPARE(session.Stage2Value(), 0.236);
    }

    // A burst of moves is read once, at its last position.
    void burstIsReadOnce()
    {
        ui::FlyingWingSession session = Reading();
        const int before = session.ReadingsTaken();
        for (int i = 0; i < 2000; ++i) QVERIFY(session.Step(0, 1, 1));
        for (int i = 0; i < 1500; ++i) QVERIFY(session.Step(0, -1, 1));
        for (int i = 0; i < 500; ++i) QVERIFY(session.Step(-1, 0, 1));
        QCOMPARE(session.ReadingsTaken(), before);
        session.Settle();
        session.Settle();
        QCOMPARE(session.ReadingsTaken(), before + 1);
        // Kept on the surface: its top-left corner, outside the plot area.
        QCOMPARE(session.CrossHair(), QPoint(0, 0));
        QVERIFY(!session.Reading());
        // The click that ends a burst reads its last position.
        for (int i = 0; i < 50; ++i) session.Step(1, 1, 1);
        session.MoveTo(QPoint(123, 200));
        session.Click();
        QCOMPARE(session.ReadingsTaken(), before + 2);
        QCOMPARE(session.Stage2Value(), 0.236);
    }

    void markerGivesItsExactValue()
    {
        ui::FlyingWingSession session = Reading();
        session.MoveTo(QPoint(300, 100));
        QVERIFY(session.TakeMarker());
        QVERIFY(session.Frozen());
        QCOMPARE(session.CrossHair(), QPoint(132, 187));
        QCOMPARE(session.Reading()->Value, 0.26013);
        QVERIFY(session.Reading()->FromMarker);
        QCOMPARE(session.Stage2Check(), Refusal::None);
        QCOMPARE(session.Stage2Value(), 0.26013);
        // The pending move does not come back over it.
        session.Settle();
        QCOMPARE(session.Stage2Value(), 0.26013);
    }

    void noMarkerToTake_data()
    {
        QTest::addColumn<bool>("onChart");
        QTest::addColumn<bool>("overChart");
        QTest::newRow("wing off the chart") << false << true;
        QTest::newRow("another picture shown") << true << false;
    }
    void noMarkerToTake()
    {
        QFETCH(bool, onChart);
        QFETCH(bool, overChart);
        ui::FlyingWingSession session;
        session.ChartChosen(ChartWingStage1(), kChartWingTexts, onChart ? ChartWingMarker() : TChartPoint());
        session.SetOverChart(overChart);
        const QPoint at = session.CrossHair();
        QVERIFY(!session.TakeMarker());
        QVERIFY(session.Measuring());
        QCOMPARE(session.CrossHair(), at);
        QVERIFY(!session.Reading());
    }

    // The answer to the question about a far reading takes the marker's
    // value over any picture (the result picture is shown after a first
    // "Výpočet 2"), but never without a marker on the chart being read.
    void markerValueUsedOverAnyPicture_data() { noMarkerToTake_data(); }
    void markerValueUsedOverAnyPicture()
    {
        QFETCH(bool, onChart);
        QFETCH(bool, overChart);
        ui::FlyingWingSession session;
        session.ChartChosen(ChartWingStage1(), kChartWingTexts, onChart ? ChartWingMarker() : TChartPoint());
        session.SetOverChart(true);
        session.MoveTo(QPoint(123, 52));
        session.Click();
        session.SetOverChart(overChart);
        QCOMPARE(session.UseMarkerValue(), onChart);
        QVERIFY(session.Frozen());
        QCOMPARE(session.Reading()->FromMarker, onChart);
        QCOMPARE(session.Stage2Value(), onChart ? 0.26013 : 0.515);
        session.Reset();
        QVERIFY(!session.UseMarkerValue());
    }

    // A changed entry text ends the reading; the same texts change nothing.
    void entryTextsEndTheReading()
    {
        ui::FlyingWingSession session = Reading();
        session.MoveTo(QPoint(123, 200));
        session.Click();
        QVERIFY(!session.EntryTextsChanged(kChartWingTexts));
        QCOMPARE(session.Stage2Check(), Refusal::None);
        QStringList changed = kChartWingTexts;
        changed[2] = QStringLiteral("91");
        QVERIFY(session.EntryTextsChanged(changed));
        QVERIFY(!session.ReadingChart());
        QVERIFY(!session.Measuring());
        QVERIFY(!session.Reading());
        QCOMPARE(session.Stage2Check(), Refusal::NoReading);
        // Back in the input state nothing more ends.
        QVERIFY(!session.EntryTextsChanged(kChartWingTexts));
        QVERIFY(!session.MoveTo(QPoint(123, 200)));
        // The last value read stays for the run of the program.
        QCOMPARE(session.LastReading(), 0.236);
    }

    void restoredReadingIsFrozen()
    {
        ui::FlyingWingSession session = Reading();
        QVERIFY(session.RestoreFrozenReading({TWingChart::Chart1, 200, 0.2361, false}));
        QVERIFY(session.Frozen());
        QCOMPARE(session.CrossHair().y(), 200);
        QCOMPARE(session.Stage2Check(), Refusal::None);
        QCOMPARE(session.Stage2Value(), 0.2361);
        QVERIFY(session.RestoreFrozenReading({TWingChart::Chart1, 187, 0.26013, true}));
        QCOMPARE(session.CrossHair(), QPoint(132, 187));
        QVERIFY(session.Reading()->FromMarker);
    }

    void restoreRefusesWhatDoesNotFit_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("readingChart");
        QTest::newRow("another chart") << 2 << 0.2 << true;
        QTest::newRow("no chart") << 0 << 0.2 << true;
        QTest::newRow("not a number") << 1 << std::numeric_limits<double>::quiet_NaN() << true;
        QTest::newRow("infinite") << 1 << std::numeric_limits<double>::infinity() << true;
        QTest::newRow("no chart being read") << 1 << 0.2 << false;
    }
    void restoreRefusesWhatDoesNotFit()
    {
        QFETCH(int, chart);
        QFETCH(double, value);
        QFETCH(bool, readingChart);
        ui::FlyingWingSession session = Reading();
        if (!readingChart) session.Reset();
        QVERIFY(!session.RestoreFrozenReading({static_cast<TWingChart>(chart), 200, value, false}));
        QCOMPARE(session.Measuring(), readingChart);
        QVERIFY(!session.Reading());
    }

    // A new window starts in the input state; stage 1, the calibration and
    // the last value read stay from the earlier one.
    void newWindowStartsInInput()
    {
        ui::FlyingWingSession session = Reading();
        session.MoveTo(QPoint(123, 200));
        session.Settle();
        session.WindowOpened();
        QVERIFY(!session.Measuring());
        QVERIFY(!session.ReadingChart());
        QCOMPARE(session.Stage2Check(), Refusal::NoReading);
        QCOMPARE(session.LastReading(), 0.236);
        QCOMPARE(session.Scale().RowOffset, 25);
        QCOMPARE(session.Stage1().Mac, ChartWingStage1().Mac);
        // A click there makes the cross-hair follow, with nothing to read.
        session.Click();
        QVERIFY(session.MoveTo(QPoint(123, 100)));
        session.Settle();
        QVERIFY(!session.Reading());
        QCOMPARE(session.LastReading(), 0.236);
    }
};

LUMAVEK_UI_TEST(FlyingWingSessionTest)
#include "flying_wing_session_test.moc"
