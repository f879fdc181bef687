// The chart files the build writes beside the other pictures, read back as the
// flying-wing window reads them.
#include "tests/tools/chart_reading.h"
#include "calc/layouts.h"
#include "tests/support/test_classes.h"
#include "vlm/vlm.h"
#include "tools/charts/wing_chart.h"

#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace lumavek;
using namespace chart_reading;

class ChartGifTest : public QObject {
    Q_OBJECT

private slots:
    void chartFile_data()
    {
        QTest::addColumn<int>("chart");
        for (TWingChart c : {TWingChart::Chart1, TWingChart::Chart2, TWingChart::Chart3})
            QTest::newRow(ChartInfo(c).PictureFile) << static_cast<int>(c);
    }

    // The file named in the chart table is 400 × 300 and drawn to the table's
    // calibration: its axis and grid lines sit where ChartValueAtRow reads
    // their values, and its curves where it reads the vortex lattice's values.
    void chartFile()
    {
        QFETCH(int, chart);
        const QString path =
            QDir(QStringLiteral(LUMAVEK_READY_IMAGES_DIR)).filePath(ChartInfo(WingChartOf(chart)).PictureFile);
        QImage image(path, "GIF");
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(400, 300));
        image = image.convertToFormat(QImage::Format_RGB32);

        const GridScan scan = ScanGrid(image, SweepColumn(2));
        QVERIFY(scan.AxisRow >= 0);
        QVERIFY(DistanceToMultiple(Reading(chart, scan.AxisRow), 0.1) <= 0.0005);
        QVERIFY(scan.LabelledLines.size() >= 8);
        for (int row : scan.LabelledLines)
            QVERIFY2(DistanceToMultiple(Reading(chart, row), 0.05) <= kOneRow, qPrintable(QString::number(row)));

        // Off the left axis (it is black like a curve) and where the curves of
        // every chart keep apart.
        for (double sweep : {1.0, 59.0}) {
            for (int i = 0; i < static_cast<int>(std::size(kChartAspectRatios)); ++i) {
                const double value = vlm::AcFraction(kChartAspectRatios[i], ChartTaper(chart), sweep);
                const int row = NearestRowOfColour(image, SweepColumn(sweep), ChartCurveColour(i), chart, value);
                QVERIFY2(row >= 0 && std::abs(Reading(chart, row) - value) <= kOneRow,
                         qPrintable(QStringLiteral("λ = %1 at %2°: row %3, value %4")
                                        .arg(kChartAspectRatios[i])
                                        .arg(sweep)
                                        .arg(row)
                                        .arg(value)));
            }
        }
    }

    // The texts are smoothed, at both scales: the header, in black on white,
    // has edge pixels in several greys between the two.
    void textsAreSmoothed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scale");
        for (TWingChart c : {TWingChart::Chart1, TWingChart::Chart2, TWingChart::Chart3}) {
            const QString file = QString::fromLatin1(ChartInfo(c).PictureFile);
            QTest::newRow(qPrintable(file)) << file << 1;
            const QString doubled = file.chopped(4) + QStringLiteral("@2x.gif");
            QTest::newRow(qPrintable(doubled)) << doubled << 2;
        }
    }
    void textsAreSmoothed()
    {
        QFETCH(QString, file);
        QFETCH(int, scale);
        const QString path = QDir(QStringLiteral(LUMAVEK_READY_IMAGES_DIR)).filePath(file);
        const QImage image = QImage(path, "GIF").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(kChartWidth, kChartHeight) * scale);
        // The header's band: above the grid, right of the value labels.
        QSet<int> greys;
        int ink = 0;
        for (int y = 0; y < 18 * scale; ++y)
            for (int x = kChartPlotLeft * scale; x < kChartPlotRight * scale; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qGray(pixel) == 255) continue;
                ++ink;
                if (qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qGray(pixel) > 0)
                    greys.insert(qGray(pixel));
            }
        QVERIFY(ink > 50 * scale);
        QVERIFY2(greys.size() >= 5, qPrintable(QString::number(greys.size())));
    }
};

LUMAVEK_QT_TEST(ChartGifTest, QGuiApplication)
#include "chart_gif_test.moc"
