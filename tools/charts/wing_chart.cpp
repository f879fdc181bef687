#include "tools/charts/wing_chart.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "tools/pictures/draw.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>

namespace lumavek {
namespace {

constexpr double kLabelledStep = 0.05;
constexpr double kFineStep = 0.01;

const QColor kBackground(255, 255, 255);
const QColor kFineGrid(232, 232, 232);
const QColor kLabelledGrid(185, 185, 185);
const QColor kInk(0, 0, 0);

const TChartScale& ScaleOf(int chart) { return ChartInfo(WingChartOf(chart)).Scale; }

int PixelRow(double exactRow) { return ChartPixel(exactRow); }

// x/bSAT as the user reads it: a decimal comma in Czech, as in the window's
// fields, a decimal point in English.
QString Decimal(double v, int decimals, Language language)
{
    const QString text = QString::number(v, 'f', decimals);
    return language == Language::English ? text : QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

double ValueOnCurve(const std::vector<vlm::TCurvePoint>& points, double sweep)
{
    auto after = std::lower_bound(points.begin(), points.end(), sweep,
                                  [](const vlm::TCurvePoint& p, double s) { return p.SweepDeg < s; });
    if (after == points.begin())
        return after->AcFraction;
    if (after == points.end())
        return points.back().AcFraction;
    const auto before = after - 1;
    const double t = (sweep - before->SweepDeg) / (after->SweepDeg - before->SweepDeg);
    return before->AcFraction + t * (after->AcFraction - before->AcFraction);
}

QFont ChartFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    // Smoothed (in the few steps of pictures::SmoothedText, which keep the
    // GIF's palette small) and hinted only vertically: the letters stand
    // where the font puts them, instead of the uneven gaps ("0, 2") of
    // unsmoothed text hinted to whole pixels.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QString ChartHeader(int chart, Language language)
{
    const bool english = language == Language::English;
    return (english ? QStringLiteral("Chart %1 – wing taper %2 (for tapers %3)")
                    : QStringLiteral("Graf %1 – zúžení křídla %2 (pro zúžení %3)"))
        .arg(chart)
        .arg(Decimal(ChartTaper(chart), 2 - (std::fmod(ChartTaper(chart) * 100, 10) == 0), language))
        .arg(QString::fromUtf8((english ? kChartTaperClassesEnglish : kChartTaperClasses)[chart - 1]));
}

// Draws the curve pixel by pixel, one pixel per column on the nearest row, and
// closes steep steps within the column, so that every pixel of the curve reads
// back within one row of the curve's value. At a scale of 2 each pixel of the
// plain picture is a block of 2 x 2 whose rows and columns stand for the
// positions a quarter pixel either side of the plain pixel's centre.
void DrawCurve(QImage& image, int chart, const TChartCurve& curve, QColor colour, int lowestRow, int scale)
{
    int previous = -1;
    for (int column = kChartPlotLeft * scale; column < (kChartPlotRight + 1) * scale; ++column) {
        const double x = scale == 1 ? column : (column + 0.5) / scale - 0.5;
        const double sweep = (x - kChartPlotLeft) / kChartColumnsPerDeg;
        const double exact = ChartRowOfValue(chart, ValueOnCurve(curve.Points, sweep));
        const int row = static_cast<int>(std::floor((exact + 0.5) * scale));
        int from = row, to = row;
        if (previous >= 0 && std::abs(row - previous) > 1) {
            from = std::min(row, previous + (row > previous ? 1 : -1));
            to = std::max(row, previous + (row > previous ? 1 : -1));
        }
        for (int r = std::max(from, 0); r <= std::min(to, (lowestRow + 1) * scale - 1); ++r)
            image.setPixelColor(column, r, colour);
        previous = row;
    }
}

// A painter drawing in the plain picture's pixels at the given scale: a
// one-pixel line covers exactly the block of the plain pixel it stands for.
void BeginScaled(QPainter& painter, QImage& image, int scale)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (scale > 1) {
        painter.scale(scale, scale);
        painter.translate(0.5, 0.5);
    }
}

}  // namespace

TWingChart WingChartOf(int chart)
{
    switch (chart) {
    case 1: return TWingChart::Chart1;
    case 2: return TWingChart::Chart2;
    case 3: return TWingChart::Chart3;
    default: throw std::invalid_argument("wing chart: there are charts 1 to 3 only");
    }
}

double ChartTaper(int chart)
{
    switch (WingChartOf(chart)) {
    case TWingChart::Chart1: return kChartCurveTapers[0];
    case TWingChart::Chart2: return kChartCurveTapers[1];
    default: return kChartCurveTapers[2];
    }
}

std::vector<TChartCurve> ComputeChartCurves(int chart, const vlm::TLattice& lattice, double stepDeg)
{
    const double taper = ChartTaper(chart);
    // The curves are independent solves of a few seconds together: one
    // thread each, so that the build's picture step uses every core.
    std::vector<std::future<std::vector<vlm::TCurvePoint>>> solving;
    for (int ar : kChartAspectRatios)
        solving.push_back(std::async(std::launch::async, [=, &lattice] {
            return vlm::AcCurve(taper, ar, stepDeg, kChartMaxSweepDeg, lattice);
        }));
    std::vector<TChartCurve> curves;
    for (size_t i = 0; i < solving.size(); ++i)
        curves.push_back({kChartAspectRatios[i], solving[i].get()});
    return curves;
}

double ChartRowOfValue(int chart, double acFraction)
{
    const TChartScale& s = ScaleOf(chart);
    return ChartRowOf(s.RowOffset, s.RowsPerUnit, acFraction);
}

QColor ChartCurveColour(int index)
{
    static const QColor kColours[] = {
        QColor(0, 0, 205),    // blue
        QColor(0, 125, 0),    // green
        QColor(150, 0, 160),  // purple
        QColor(190, 95, 0),   // brown-orange
        QColor(0, 0, 0),      // black
    };
    return kColours[static_cast<size_t>(index) % std::size(kColours)];
}

QImage DrawWingChart(int chart) { return DrawWingChart(chart, ComputeChartCurves(chart)); }

QImage DrawWingChart(int chart, const std::vector<TChartCurve>& curves, int scale, Language language)
{
    QImage image(kChartWidth * scale, kChartHeight * scale, QImage::Format_RGB32);
    image.fill(kBackground);

    // The grid in hundredths of x/bSAT, so that its values are exact.
    const auto rowOf = [&](int hundredths) { return ChartRowOfValue(chart, hundredths / 100.0); };
    // The axis and the top line where the window, too, takes them to be.
    const TChartPlotArea plot = ChartPlotArea(ScaleOf(chart).RowOffset, ScaleOf(chart).RowsPerUnit);
    const int axis = plot.AxisHundredths;
    const int top = plot.TopHundredths;
    const int step = static_cast<int>(std::lround(kLabelledStep * 100));
    const int axisRow = plot.Bottom;
    const int topRow = plot.Top;

    QPainter p;
    BeginScaled(p, image, scale);

    const int fine = static_cast<int>(std::lround(kFineStep * 100));
    p.setPen(kFineGrid);
    for (int v = axis + fine; v < top; v += fine)
        p.drawLine(kChartPlotLeft, PixelRow(rowOf(v)), kChartPlotRight, PixelRow(rowOf(v)));
    for (int deg = 5; deg <= kChartMaxSweepDeg; deg += 10) {
        const int c = static_cast<int>(ChartColumnOfSweep(deg));
        p.drawLine(c, topRow, c, axisRow);
    }
    p.setPen(kLabelledGrid);
    for (int v = axis + step; v <= top; v += step)
        p.drawLine(kChartPlotLeft, PixelRow(rowOf(v)), kChartPlotRight, PixelRow(rowOf(v)));
    for (int deg = 10; deg <= kChartMaxSweepDeg; deg += 10) {
        const int c = static_cast<int>(ChartColumnOfSweep(deg));
        p.drawLine(c, topRow, c, axisRow);
    }
    p.setPen(kInk);
    p.drawLine(kChartPlotLeft, axisRow, kChartPlotRight, axisRow);
    p.drawLine(kChartPlotLeft, topRow, kChartPlotLeft, axisRow);

    const QFont font = ChartFont(10);
    const QFontMetrics fm(font);
    const int half = fm.ascent() / 2;
    for (int deg = 0; deg <= kChartMaxSweepDeg; deg += 10) {
        const int c = static_cast<int>(ChartColumnOfSweep(deg));
        p.drawLine(c, axisRow, c, axisRow + 2);
    }
    pictures::SmoothedText(p, kInk, [&](QPainter& t) {
        t.setFont(font);
        for (int v = axis; v <= top; v += step) {
            const QString text = Decimal(v / 100.0, 2, language);
            t.drawText(kChartPlotLeft - 4 - fm.horizontalAdvance(text), PixelRow(rowOf(v)) + half, text);
        }
        for (int deg = 0; deg <= kChartMaxSweepDeg; deg += 10) {
            const QString text = QStringLiteral("%1°").arg(deg);
            const int c = static_cast<int>(ChartColumnOfSweep(deg));
            t.drawText(c - fm.horizontalAdvance(QStringLiteral("%1").arg(deg)) / 2, axisRow + 3 + fm.ascent(), text);
        }
        const QString sweepTitle =
            language == Language::English ? QStringLiteral("Sweep angle [°]") : QStringLiteral("Úhel šípu křídla [°]");
        t.drawText((kChartPlotLeft + kChartPlotRight - fm.horizontalAdvance(sweepTitle)) / 2, kChartHeight - 2, sweepTitle);
        t.save();
        t.translate(fm.ascent() + 1, (topRow + axisRow) / 2);
        t.rotate(-90);
        const QString valueTitle = QStringLiteral("x/bSAT");
        t.drawText(-fm.horizontalAdvance(valueTitle) / 2, 0, valueTitle);
        t.restore();
        t.drawText(kChartPlotLeft, 4 + fm.ascent(), ChartHeader(chart, language));
    });
    p.end();

    for (size_t i = 0; i < curves.size(); ++i)
        DrawCurve(image, chart, curves[i], ChartCurveColour(static_cast<int>(i)), axisRow - 1, scale);

    // Curve names beside the curves' ends, pushed apart where the ends crowd,
    // each tied to its curve by a short line.
    struct TLabel {
        int EndRow;
        int Row;
        size_t Curve;
    };
    std::vector<TLabel> labels;
    for (size_t i = 0; i < curves.size(); ++i) {
        const int end = PixelRow(ChartRowOfValue(chart, ValueOnCurve(curves[i].Points, kChartMaxSweepDeg)));
        labels.push_back({end, end, i});
    }
    std::sort(labels.begin(), labels.end(), [](const TLabel& a, const TLabel& b) { return a.EndRow < b.EndRow; });
    const int spacing = fm.ascent() + 4;
    for (size_t i = 1; i < labels.size(); ++i)
        labels[i].Row = std::max(labels[i].Row, labels[i - 1].Row + spacing);
    // Pushed below the axis: move the whole stack up again.
    const int overflow = labels.empty() ? 0 : labels.back().Row + half - (axisRow - 2);
    if (overflow > 0)
        for (TLabel& l : labels)
            l.Row -= overflow;
    for (size_t i = labels.size(); i-- > 1;)
        labels[i - 1].Row = std::min(labels[i - 1].Row, labels[i].Row - spacing);

    QPainter q;
    BeginScaled(q, image, scale);
    for (const TLabel& l : labels) {
        const QColor colour = ChartCurveColour(static_cast<int>(l.Curve));
        q.setPen(colour);
        q.drawLine(kChartPlotRight + 2, l.EndRow, kChartPlotRight + 6, l.Row);
        pictures::SmoothedText(q, colour, [&](QPainter& t) {
            t.setFont(font);
            t.drawText(kChartPlotRight + 9, l.Row + half, QStringLiteral("λ = %1").arg(curves[l.Curve].AspectRatio));
        });
    }
    q.end();
    return image;
}

}  // namespace lumavek
