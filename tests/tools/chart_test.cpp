// The chart pictures are read with a one-pixel cross-hair through
// ChartValueAtRow; these tests read them back the same way.
#include "tests/tools/chart_reading.h"
#include "calc/layouts.h"
#include "tests/support/test_classes.h"
#include "vlm/vlm.h"
#include "tools/charts/wing_chart.h"

#include <QSet>
#include <QGuiApplication>
#include <QTest>

#include <cmath>
#include <stdexcept>

using namespace lumavek;
using namespace chart_reading;

namespace {

const vlm::TLattice kCoarse{8, 4};

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void chartData()
    {
        QTest::addColumn<int>("chart");
        QTest::newRow("graf1") << 1;
        QTest::newRow("graf2") << 2;
        QTest::newRow("graf3") << 3;
    }

    void representativeTaperSelectsItsChart_data() { chartData(); }
    // The window must show this chart for a wing of the taper it is drawn for.
    void representativeTaperSelectsItsChart()
    {
        QFETCH(int, chart);
        TFlyingWingInput in;
        in.Wing.Span = 1000;
        in.Wing.RootChord = 300;
        in.Wing.TipChord = 300 * ChartTaper(chart);
        in.Wing.LeOffset = in.Wing.RootChord - in.Wing.TipChord;
        in.StaticMargin = 5;
        const TFlyingWingStage1 s = ComputeFlyingWingStage1(in);
        QVERIFY(s.AspectRatio < 6);
        QCOMPARE(s.Chart, WingChartOf(chart));
    }

    void unknownChartIsRejected()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WingChartOf(0));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WingChartOf(4));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ChartTaper(4));
    }

    void curvesSpanTheChart_data() { chartData(); }
    void curvesSpanTheChart()
    {
        QFETCH(int, chart);
        const auto curves = ComputeChartCurves(chart, kCoarse, 10);
        QCOMPARE(curves.size(), std::size(kChartAspectRatios));
        for (size_t i = 0; i < curves.size(); ++i) {
            QCOMPARE(curves[i].AspectRatio, kChartAspectRatios[i]);
            QCOMPARE(curves[i].Points.size(), size_t{7});
            QCOMPARE(curves[i].Points.front().SweepDeg, 0.0);
            QCOMPARE(curves[i].Points.back().SweepDeg, kChartMaxSweepDeg);
            // Every value must lie where the picture can show it.
            for (const auto& p : curves[i].Points) {
                QVERIFY(ChartRowOfValue(chart, p.AcFraction) > 30);
                QVERIFY(ChartRowOfValue(chart, p.AcFraction) < 270);
            }
        }
    }

    void curvePixelsReadTheirValues_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("curve");
        for (int chart = 1; chart <= 3; ++chart)
            for (int i = 0; i < static_cast<int>(std::size(kChartAspectRatios)); ++i)
                QTest::addRow("graf%d λ=%d", chart, kChartAspectRatios[i]) << chart << i;
    }
    // Each curve drawn alone, so that no other curve covers its pixels: at every
    // computed point, the curve's pixel in that column reads the point's value
    // to within one row.
    void curvePixelsReadTheirValues()
    {
        QFETCH(int, chart);
        QFETCH(int, curve);
        const TChartCurve c = ComputeChartCurves(chart, kCoarse, 5)[static_cast<size_t>(curve)];
        const QImage image = DrawWingChart(chart, {c});
        for (const auto& p : c.Points) {
            const int column = SweepColumn(p.SweepDeg);
            QVERIFY(column >= 0 && column < kChartWidth);
            const int row = NearestRowOfColour(image, column, ChartCurveColour(0), chart, p.AcFraction);
            QVERIFY2(row >= 0, qPrintable(QStringLiteral("no curve pixel at %1°").arg(p.SweepDeg)));
            QVERIFY2(std::abs(Reading(chart, row) - p.AcFraction) <= kOneRow,
                     qPrintable(QStringLiteral("%1° reads %2, curve %3")
                                    .arg(p.SweepDeg)
                                    .arg(Reading(chart, row))
                                    .arg(p.AcFraction)));
        }
    }

    // The chart for high-density screens, drawn at twice the size: each
    // pixel of the plain chart is a block of 2 x 2, so that the window reads
    // it with the same calibration. In a column of grid lines only, every
    // block has the plain pixel's colour.
    void doubledChartKeepsTheGrid_data() { chartData(); }
    void doubledChartKeepsTheGrid()
    {
        QFETCH(int, chart);
        const QImage plain = DrawWingChart(chart, {});
        const QImage doubled = DrawWingChart(chart, {}, 2);
        QCOMPARE(doubled.size(), plain.size() * 2);
        const int column = SweepColumn(2);
        int lines = 0;
        // Between the header and the sweep axis's labels, where no text is.
        for (int row = 20; row <= 274; ++row) {
            const QRgb want = plain.pixel(column, row);
            if (want != plain.pixel(0, kChartHeight / 2)) ++lines;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    QVERIFY2(doubled.pixel(2 * column + dx, 2 * row + dy) == want,
                             qPrintable(QStringLiteral("row %1, sub-pixel %2,%3").arg(row).arg(dx).arg(dy)));
        }
        QVERIFY(lines >= 40);
    }

    void doubledCurvePixelsReadTheirValues_data() { curvePixelsReadTheirValues_data(); }
    // Each pixel row of the doubled chart is half a row of the plain one; the
    // window reads the row of the plain pixel it belongs to.
    void doubledCurvePixelsReadTheirValues()
    {
        QFETCH(int, chart);
        QFETCH(int, curve);
        const TChartCurve c = ComputeChartCurves(chart, kCoarse, 5)[static_cast<size_t>(curve)];
        const QImage image = DrawWingChart(chart, {c}, 2);
        for (const auto& p : c.Points) {
            for (int sub = 0; sub < 2; ++sub) {
                const int column = 2 * SweepColumn(p.SweepDeg) + sub;
                int best = -1;
                for (int row = 0; row < image.height(); ++row) {
                    if (image.pixelColor(column, row) != ChartCurveColour(0)) continue;
                    if (best < 0 || std::abs(Reading(chart, row / 2) - p.AcFraction)
                                        < std::abs(Reading(chart, best / 2) - p.AcFraction))
                        best = row;
                }
                QVERIFY2(best >= 0, qPrintable(QStringLiteral("no curve pixel at %1°").arg(p.SweepDeg)));
                QVERIFY2(std::abs(Reading(chart, best / 2) - p.AcFraction) <= kOneRow,
                         qPrintable(QStringLiteral("%1° reads %2, curve %3")
                                        .arg(p.SweepDeg)
                                        .arg(Reading(chart, best / 2))
                                        .arg(p.AcFraction)));
            }
        }
    }

    void gridLinesSitOnTheirValues_data() { chartData(); }
    // In a column clear of curves and vertical lines every horizontal line is a
    // grid line on a hundredth of x/bSAT, the labelled ones on twentieths, the
    // sweep axis on a tenth.
    void gridLinesSitOnTheirValues()
    {
        QFETCH(int, chart);
        const GridScan scan = ScanGrid(DrawWingChart(chart, {}), SweepColumn(2));
        QVERIFY(scan.AxisRow >= 0);
        const double axis = Reading(chart, scan.AxisRow);
        QVERIFY2(DistanceToMultiple(axis, 0.1) <= 0.0005, qPrintable(QString::number(axis)));
        for (int row : scan.Lines)
            QVERIFY2(DistanceToMultiple(Reading(chart, row), 0.01) <= kOneRow, qPrintable(QString::number(row)));
        for (int row : scan.LabelledLines)
            QVERIFY2(DistanceToMultiple(Reading(chart, row), 0.05) <= kOneRow, qPrintable(QString::number(row)));
        QVERIFY(scan.LabelledLines.size() >= 8);
        QVERIFY(scan.Lines.size() >= 40);
    }

    void fullChartFitsAGifPalette_data() { chartData(); }
    void fullChartFitsAGifPalette()
    {
        QFETCH(int, chart);
        const QImage image = DrawWingChart(chart, ComputeChartCurves(chart, kCoarse, 10));
        QCOMPARE(image.size(), QSize(kChartWidth, kChartHeight));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= 256);
        // Nothing in the picture may be taken for the window's red cross-hair.
        QVERIFY(!colours.contains(qRgb(255, 0, 0)));
        for (int i = 0; i < static_cast<int>(std::size(kChartAspectRatios)); ++i)
            QVERIFY(colours.contains(ChartCurveColour(i).rgb()));
    }
};

LUMAVEK_QT_TEST(ChartTest, QGuiApplication)
#include "chart_test.moc"
