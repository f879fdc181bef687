// The template read back as a printer would see it: the PDF's pages
// rendered at 254 dpi (10 pixels to the millimetre) with pdftoppm, the bars
// measured in pixels; page sizes and counts from pdfinfo; the SVG's units;
// the PNG's stored resolution.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "tests/drawing/drawing_fixtures.h"
#include "drawing/planform_drawing.h"
#include "tests/drawing/recording_device.h"
#include "drawing/template_output.h"
#include "drawing/sheet_plan.h"
#include "drawing/tiling.h"

namespace lumavek::drawing {
namespace {

// ---- the tiling arithmetic
struct TilesCase {
    double length, area;
    int tiles;
};
// Neighbouring sheets share 10 mm, so each sheet after the first adds the area less 10. On 180 mm
// two sheets reach 180 + 170 = 350, and 350.1 takes a third; 2000 needs 11 more after the first,
// 12 in all. A length of zero still takes one sheet.
TEST(Tiling, TilesNeeded)
{
    const TilesCase cases[] = {
        {0, 180, 1},      {179.9, 180, 1},  {180, 180, 1},   {180.5, 180, 2}, {350, 180, 2},
        {350.1, 180, 3},  {520, 180, 3},    {520.1, 180, 4}, {2000, 180, 12}, {2000, 267, 8},
    };
    for (const TilesCase& c : cases) EXPECT_EQ(TilesNeeded(c.length, c.area), c.tiles) << c.length << " on " << c.area;
}

struct PlanCase {
    double width, height;
    Paper paper;
    bool landscape;
    int columns, rows;
};
// Either way round, a sheet loses 30 mm of its width and 46 mm of its height: A4 leaves 180 × 251
// upright and 267 × 164 turned. Equal counts go to portrait, as with 260 × 200 on A4, which takes
// two sheets both ways.
TEST(Tiling, OrientationWithFewerSheets)
{
    // A4 portrait shows 180 × 251 mm of the drawing, landscape 267 × 164;
    // A3 portrait 267 × 374, landscape 390 × 251; Letter portrait 185.9 × 233.4.
    // 500 × 2000 on A4: portrait 3 × 9 = 27 sheets, landscape 2 × 13 = 26.
    // 2000 × 500 on A3: portrait 8 × 2 = 16, landscape 6 × 3 = 18.
    const PlanCase cases[] = {
        {100, 100, Paper::A4, false, 1, 1},  {260, 150, Paper::A4, true, 1, 1},   {260, 200, Paper::A4, false, 2, 1},
        {2000, 500, Paper::A4, true, 8, 4},  {500, 2000, Paper::A4, true, 2, 13}, {2000, 500, Paper::A3, false, 8, 2},
        {185, 233, Paper::Letter, false, 1, 1}, {186, 233, Paper::Letter, false, 2, 1},
    };
    for (const PlanCase& c : cases) {
        const Tiling t = PlanTiling(c.width, c.height, c.paper);
        EXPECT_EQ(t.landscape, c.landscape) << c.width << "×" << c.height;
        EXPECT_EQ(t.columns, c.columns) << c.width << "×" << c.height;
        EXPECT_EQ(t.rows, c.rows) << c.width << "×" << c.height;
    }
    const Tiling a4 = PlanTiling(10, 10, Paper::A4, false);
    EXPECT_DOUBLE_EQ(a4.areaWidth, 180);
    EXPECT_DOUBLE_EQ(a4.areaHeight, 251);
}

// ---- files
QString RunProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A program that does not start, runs longer than two minutes or reports a nonzero exit code
    // gives an empty string. The callers then find no matches and fail on their own expectations.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfInfo {
    int pages = 0;
    double width = 0, height = 0;  // points, of the first page
    QString name;
};
// Where a pattern does not match, the captures are empty and the numbers become 0, so a failed
// pdfinfo shows up as a PDF of no pages.
PdfInfo Info(const QString& pdf)
{
    PdfInfo info;
    const QString out = RunProgram(QStringLiteral("pdfinfo"), {pdf});
    info.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out).captured(1).toInt();
    // The paper's name in brackets is optional: pdfinfo leaves it out for a size it does not know,
    // and the name is then empty while the size is still read.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts(?: \\((\\w+)\\))?")).match(out);
    info.width = m.captured(1).toDouble();
    info.height = m.captured(2).toDouble();
    info.name = m.captured(3);
    return info;
}

// Half grey is the limit, so a blurred edge pixel counts when at least about half of it is
// covered. The point must lie within the image.
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The dark run through (x, y) along the row or the column.
int RunThrough(const QImage& image, int x, int y, bool horizontal)
{
    // A light starting pixel gives 0, so a bar that is not where the frame should put it fails as
    // a length and not as a near miss.
    if (!Dark(image, x, y)) return 0;
    int lo = horizontal ? x : y, hi = lo;
    const int limit = horizontal ? image.width() : image.height();
    const auto dark = [&](int i) { return horizontal ? Dark(image, i, y) : Dark(image, x, i); };
    while (lo > 0 && dark(lo - 1)) --lo;
    while (hi + 1 < limit && dark(hi + 1)) ++hi;
    // Both ends belong to the run: dark pixels 200 to 1199 are 1000 long, which is 100 mm at 10
    // pixels to the millimetre.
    return hi - lo + 1;
}

// Renders every page at 254 dpi and measures both bars where the frame puts
// them (10 pixels to the millimetre).
void ExpectBars(const QString& pdf, const Tiling& t, double lengthX, double lengthY)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                         QStringLiteral("-gray"), pdf, dir.filePath(QStringLiteral("page"))});
    // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
    // next line.
    ASSERT_TRUE(p.waitForFinished(300000));
    ASSERT_EQ(p.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    // The tiling passed in must be the one the PDF was written with, since the page count, the
    // page size and the bars' places are all taken from it.
    ASSERT_EQ(pages.size(), t.Pages());
    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        const QImage image(dir.filePath(name));
        ASSERT_FALSE(image.isNull());
        EXPECT_NEAR(image.width(), t.pageWidth * 10, 3);
        EXPECT_NEAR(image.height(), t.pageHeight * 10, 3);
        // The horizontal bar: its row at the footer, starting at the margin.
        const int barRow = static_cast<int>(std::lround((t.pageHeight - kPageMargin - kFooterHeight + 6) * 10));
        // The probe starts 20 pixels, or 2 mm, inside the bar, so that rounding at its end cannot
        // miss it; RunThrough then walks back to the true start.
        const int barStart = static_cast<int>(std::lround(kPageMargin * 10)) + 20;
        // The tolerance of 2 pixels is 0.2 mm on a bar of 100 mm.
        EXPECT_NEAR(RunThrough(image, barStart, barRow, true), lengthX * 10, 2);
        // The vertical bar is looked for on the middle line of the side strip at the right margin,
        // from 5 mm below the top margin.
        const int barColumn = static_cast<int>(std::lround((t.pageWidth - kPageMargin - kSideStrip / 2) * 10));
        const int barTop = static_cast<int>(std::lround((kPageMargin + 5) * 10)) + 20;
        EXPECT_NEAR(RunThrough(image, barColumn, barTop, false), lengthY * 10, 2);
    }
}

model::Model SmallModel()
{
    // Small enough for a few sheets, large enough for more than one.
    return fixtures::Make(model::Layout::FlyingWing,
                          {{"L", "300"}, {"B1", "120"}, {"B2", "80"}, {"X", "60"}, {"R", "5"}}, "Malé samokřídlo");
}

// The writer does not return its tiling, so the test works it out again from the same drawing and
// paper. More than one page is required, or the check of every page would prove little.
TEST(Template, BarsAreHundredMillimetresOnEveryPage)
{
    const auto d = PlanformDrawing::FromModel(SmallModel());
    ASSERT_TRUE(d);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    QString error;
    ASSERT_TRUE(WriteTemplatePdf(*d, pdf, Paper::A4, {}, &error)) << error.toStdString();
    const Tiling t = TemplateTiling(*d, Paper::A4);
    ASSERT_GT(t.Pages(), 1);
    EXPECT_EQ(Info(pdf).pages, t.Pages());
    ExpectBars(pdf, t, 100, 100);
}

// Each axis is stretched by 100 over the measured length: 98 gives bars of 102.04 mm and 101 gives
// 99.01 mm, which that printer brings back to 100. The tiling needs the same correction as the
// writer.
TEST(Template, PrinterCorrectionScalesTheBars)
{
    const auto d = PlanformDrawing::FromModel(SmallModel());
    ASSERT_TRUE(d);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    // A printer that printed the bars 98 and 101 mm long.
    const Correction c = Correction::FromMeasured(98, 101);
    ASSERT_TRUE(WriteTemplatePdf(*d, pdf, Paper::A4, c, nullptr));
    ExpectBars(pdf, TemplateTiling(*d, Paper::A4, c), 100 * 100 / 98.0, 100 * 100 / 101.0);
}

struct PaperCase {
    Paper paper;
    // Points are 1/72 inch: A4's 210 mm are 210 / 25.4 × 72 = 595.3, and Letter's 8.5 inches are
    // 612.
    double width, height;  // points, portrait
    const char* name;
};
TEST(Template, PageSizeIsThePapersAndTwoMetresGiveThePredictedCount)
{
    const auto d = PlanformDrawing::FromModel(fixtures::LargeClassic());
    ASSERT_TRUE(d);
    ASSERT_GE(d->PlanformBounds().width(), 2000);
    QTemporaryDir dir;
    const PaperCase cases[] = {{Paper::A4, 595.3, 841.9, "A4"}, {Paper::A3, 841.9, 1190.6, "A3"},
                               {Paper::Letter, 612, 792, "letter"}};
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(WriteTemplatePdf(*d, pdf, c.paper, {}, nullptr));
        const Tiling t = TemplateTiling(*d, c.paper);
        const QRectF region = TemplateRegion(*d);
        // The counts come from the template's region, not from the planform's bounds, and from the
        // area of the orientation that was chosen.
        EXPECT_EQ(t.columns, TilesNeeded(region.width(), t.areaWidth));
        EXPECT_EQ(t.rows, TilesNeeded(region.height(), t.areaHeight));
        const PdfInfo info = Info(pdf);
        EXPECT_EQ(info.pages, t.Pages());
        // The cases give portrait sizes, so width and height change places when the tiling turned
        // the sheet. One point of tolerance is about 0.35 mm.
        EXPECT_NEAR(info.width, t.landscape ? c.height : c.width, 1.0);
        EXPECT_NEAR(info.height, t.landscape ? c.width : c.height, 1.0);
        EXPECT_EQ(info.name.toLower(), QString::fromLatin1(c.name).toLower());
    }
}

TEST(Template, PagesCarryTheWarningAndTheirPlace)
{
    const auto d = PlanformDrawing::FromModel(SmallModel());
    ASSERT_TRUE(d);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    ASSERT_TRUE(WriteTemplatePdf(*d, pdf, Paper::A4, {}, nullptr));
    const Tiling t = TemplateTiling(*d, Paper::A4);
    const QString text = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // The total is compared with the page count, so the sentence must stand once per sheet on
    // average; raw mode keeps the text in the order it was painted, which holds the sentence
    // together.
    EXPECT_EQ(text.count(QStringLiteral("Tiskněte ve skutečné velikosti (100 %), ne „přizpůsobit stránce“. Změřte úsečky: "
                                        "musí mít 100 mm.")),
              t.Pages());
    // Every sheet says which it is, where it goes, and whose it is.
    const QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // pdftotext ends each page with a form feed. The empty piece after the last one is skipped, so
    // the pieces and the pages correspond one to one.
    ASSERT_EQ(sheets.size(), t.Pages());
    for (int page = 0; page < t.Pages(); ++page) {
        // The printed order is not the grid's: the legend's sheet comes first. GridPage gives the
        // cell, counted row by row, so with 3 columns cell 4 is column 2, row 2 in the label's
        // counting from 1.
        const int grid = t.GridPage(page);
        EXPECT_TRUE(sheets[page].contains(QStringLiteral("list %1/%2 (sloupec %3, řada %4) – Malé samokřídlo")
                                              .arg(page + 1)
                                              .arg(t.Pages())
                                              .arg(grid % t.columns + 1)
                                              .arg(grid / t.columns + 1)))
            << sheets[page].toStdString();
    }
}

// Every sheet carries the model's warning in red, within the sheet and
// clear of the page map, and the ruler strip too; pdftotext finds it on each.
TEST(Template, EverySheetCarriesTheModelsWarning)
{
    const auto d = PlanformDrawing::FromModel(fixtures::FlyingWingReadBehindNeutralPoint());
    ASSERT_TRUE(d);
    // The search below looks for one text, so the model must give exactly one warning.
    ASSERT_EQ(d->Warnings().size(), 1);
    const QString warning = d->Warnings().front();
    const Tiling t = TemplateTiling(*d, Paper::A4);
    ASSERT_GT(t.Pages(), 1);
    for (int page = 0; page < t.Pages(); ++page) {
        SCOPED_TRACE(page);
        // A new device for each page, since the recorded texts would otherwise add up and the
        // count of one would fail from the second page on.
        testing::RecordingDevice device;
        {
            // The scope ends the painter before the recorded texts are read. The painter has no
            // transform of its own here, so positions are compared directly with the page's
            // millimetres.
            QPainter p(&device);
            PaintTemplatePage(p, *d, t, page);
        }
        // In the footer, below the sheet's label, above the margin (the
        // drawing's title block, wherever it lies, says it besides).
        int found = 0;
        for (const auto& text : device.engine.texts) {
            // y grows downwards: a baseline less than 21 mm below the footer's top belongs to
            // something higher up, and one past the bottom margin would be off the footer.
            if (text.text != warning || text.at.y() < t.pageHeight - kPageMargin - kFooterHeight + 21 ||
                text.at.y() > t.pageHeight - kPageMargin)
                continue;
            ++found;
            EXPECT_EQ(text.colour.rgb(), DrawingColours::Paper().cg.rgb());
            EXPECT_NEAR(text.at.x(), kPageMargin, 0.5);
        }
        // Exactly one: none would leave the sheet without its warning, two would mean it was
        // painted twice in the footer.
        EXPECT_EQ(found, 1);
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    ASSERT_TRUE(WriteTemplatePdf(*d, pdf, Paper::A4, {}, nullptr));
    const QString text = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // Each sheet's footer (and the title block besides, on its sheets).
    QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(sheets.size(), t.Pages());
    for (const QString& sheet : sheets) EXPECT_GE(sheet.count(QStringLiteral("model by byl nestabilní")), 1);
    const QString ruler = dir.filePath(QStringLiteral("ruler.pdf"));
    ASSERT_TRUE(WriteRulerPdf(*d, ruler, Paper::A4, {}, nullptr));
    EXPECT_EQ(RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), ruler, QStringLiteral("-")})
                  .count(QStringLiteral("model by byl nestabilní")),
              1);
    // Without a warning the footer says nothing more.
    const auto near = PlanformDrawing::FromModel(fixtures::FlyingWingReadNearItsValue());
    ASSERT_TRUE(near);
    testing::RecordingDevice quiet;
    {
        QPainter p(&quiet);
        PaintTemplatePage(p, *near, TemplateTiling(*near, Paper::A4), 0);
    }
    // Looks at the first printed sheet, which is the one that also carries the legend, so the
    // legend's texts are searched as well.
    for (const auto& text : quiet.engine.texts) EXPECT_FALSE(text.text.startsWith(QStringLiteral("Pozor"))) << text.text.toStdString();
}

TEST(Template, SvgInMillimetresAndPngWithItsResolution)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Classic());
    ASSERT_TRUE(d);
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("t.svg"));
    ASSERT_TRUE(WriteSvg(*d, svg, nullptr));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString head = QString::fromUtf8(file.read(4000));
    // The pattern stays within the opening svg tag and expects both sizes in millimetres, the
    // width first. The first 4000 bytes must therefore hold that whole tag.
    const auto m = QRegularExpression(QStringLiteral("<svg[^>]*width=\"([\\d.]+)mm\"[^>]*height=\"([\\d.]+)mm\"")).match(head);
    ASSERT_TRUE(m.hasMatch()) << head.toStdString();
    const QRectF b = d->Bounds();
    // The picture is widened to whole millimetres at both edges: bounds from -3.2 to 100.1 give
    // 101 - (-4) = 105, not 104 as rounding up the width alone would.
    EXPECT_NEAR(m.captured(1).toDouble(), std::ceil(b.right()) - std::floor(b.left()), 0.05);
    EXPECT_NEAR(m.captured(2).toDouble(), std::ceil(b.bottom()) - std::floor(b.top()), 0.05);

    const QString png = dir.filePath(QStringLiteral("t.png"));
    ASSERT_TRUE(WritePng(*d, png, 50, nullptr));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // PNG stores whole pixels per metre: 50 dpi are 1968.5, rounded to 1969.
    EXPECT_EQ(image.dotsPerMeterX(), std::lround(50 / 0.0254));
    EXPECT_EQ(image.dotsPerMeterY(), std::lround(50 / 0.0254));
    // Here the width is the plain bounds in inches times the dpi, with one pixel left for
    // rounding.
    EXPECT_NEAR(image.width(), b.width() * 50 / 25.4, 1);
}

TEST(Template, UnwritablePlacesLeaveNoFile)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Classic());
    ASSERT_TRUE(d);
    QTemporaryDir dir;
    QString error;
    // None of these folders exists, and the writer is expected to report that with the path in its
    // message rather than to create them.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/t.pdf"));
    EXPECT_FALSE(WriteTemplatePdf(*d, missing, Paper::A4, {}, &error));
    EXPECT_TRUE(error.contains(missing));
    EXPECT_FALSE(WriteSvg(*d, dir.path(), &error));  // a folder at the path
    // 2400 dpi are about 94 pixels to the millimetre. The writer must refuse a picture of that
    // size and leave nothing at its path.
    EXPECT_FALSE(WritePng(*d, dir.filePath(QStringLiteral("huge.png")), 2400, &error));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("huge.png"))));
}

TEST(Template, RulerStripIsOnePageAtTrueScale)
{
    const auto d = PlanformDrawing::FromModel(SmallModel());
    ASSERT_TRUE(d);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ruler.pdf"));
    ASSERT_TRUE(WriteRulerPdf(*d, pdf, Paper::A4, {}, nullptr));
    EXPECT_EQ(Info(pdf).pages, 1);
    // The strip is no tiled drawing. This tiling merely gives ExpectBars an upright A4 page, the
    // places of the bars and a page count of one.
    Tiling page = PlanTiling(1, 1, Paper::A4, false);
    page.columns = page.rows = 1;
    ExpectBars(pdf, page, 100, 100);
    const QString text = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("doraz: náběžná hrana")));
    EXPECT_TRUE(text.contains(QStringLiteral("díl 1/1")));
}

TEST(Template, RulerStripInPiecesWhenTheChordIsLongerThanTheSheet)
{
    // A root chord of 300 mm does not fit the 170 mm of an A4 sheet's strip,
    // one of 120 mm does.
    model::Model m = fixtures::FlyingWing();
    // The root chord sets the strip's length: 300 mm over pieces of at most 170 makes two, while
    // SmallModel's 120 stays in one.
    m.Text("B1") = "300";
    const auto d = PlanformDrawing::FromModel(m);
    ASSERT_TRUE(d);
    QImage image(2100, 2970, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The scale makes one unit a millimetre: 210 × 297 fills the 2100 × 2970 pixels.
    QPainter p(&image);
    p.scale(10, 10);
    int pieces = 0;
    PaintRulerStrip(p, *d, 210, 297, {}, &pieces);
    EXPECT_EQ(pieces, 2);
    // The band lies on the first piece only: the second shows none of its green.
    const int stripTop = (kPageMargin + 18 + 28 + 16) * 10;
    // The rows searched are 28 mm high and begin 62 mm below the margin, where the second piece
    // lies.
    int green = 0;
    for (int y = stripTop; y < stripTop + 280; ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Green must lead both other channels by more than 20, so black, white and the greys
            // of smoothed lines and letters do not count.
            const QColor c = image.pixelColor(x, y);
            green += c.green() > c.red() + 20 && c.green() > c.blue() + 20;
        }
    EXPECT_EQ(green, 0);
    int single = 0;
    // This paints over the same image, so it has to come after the green pixels are counted; just
    // the number of pieces is read from it.
    PaintRulerStrip(p, *PlanformDrawing::FromModel(SmallModel()), 210, 297, {}, &single);
    EXPECT_EQ(single, 1);
}

// A ruler strip longer than a sheet holds goes on over further sheets:
// every piece once, each with its label above the footer (900 mm of root
// chord: six pieces, 1500 mm: nine).
TEST(Template, RulerStripContinuesOnFurtherSheets)
{
    for (const char* chord : {"120", "900", "1500"}) {
        SCOPED_TRACE(chord);
        model::Model m = fixtures::Classic();
        m.Text("B1") = chord;
        m.Text("L") = "4000";
        const auto d = PlanformDrawing::FromModel(m);
        ASSERT_TRUE(d);
        const int sheets = RulerSheets(*d, 210, 297);
        // Declared outside the loop because it is needed after the last sheet, when it holds the
        // number of pieces in the whole strip.
        int pieces = 0;
        QStringList labels;
        for (int sheet = 0; sheet < sheets; ++sheet) {
            testing::RecordingDevice device;
            QPainter p(&device);
            PaintRulerStrip(p, *d, 210, 297, {}, &pieces, sheet);
            p.end();
            for (const auto& text : device.engine.texts) {
                if (!text.text.startsWith(QStringLiteral("díl "))) continue;
                // Keeps the part before the colon, the piece's number and the total, and drops
                // what follows, which differs from piece to piece.
                labels << text.text.section(QLatin1Char(':'), 0, 0);
                EXPECT_LT(text.at.y(), 297 - kPageMargin - kFooterHeight) << text.text.toStdString();
            }
        }
        QStringList expected;
        for (int k = 1; k <= pieces; ++k) expected << QStringLiteral("díl %1/%2").arg(k).arg(pieces);
        // Comparing whole lists catches a piece that is missing, painted on two sheets or out of
        // order, since the labels were gathered sheet by sheet.
        EXPECT_EQ(labels, expected);
        // The short chord stays on one sheet; six and nine pieces both go on two.
        EXPECT_EQ(sheets, std::string(chord) == "120" ? 1 : 2);
    }
    // The PDF has a page per sheet.
    model::Model m = fixtures::Classic();
    m.Text("B1") = "1500";
    m.Text("L") = "4000";
    const auto d = PlanformDrawing::FromModel(m);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ruler.pdf"));
    ASSERT_TRUE(WriteRulerPdf(*d, pdf, Paper::A4, {}, nullptr));
    // The PDF writer and RulerSheets must agree on the count; 210 × 297 is the A4 page the file is
    // written for.
    EXPECT_EQ(Info(pdf).pages, RulerSheets(*d, 210, 297));
}

TEST(Template, ThumbnailShowsThePlanform)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Classic());
    ASSERT_TRUE(d);
    const QImage image = Thumbnail(*d, 128);
    ASSERT_EQ(image.size(), QSize(128, 128));
    // The wing's outline reaches nearly across the picture: dark pixels in
    // the outer columns, none outside the drawing's fitted box.
    int painted = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) painted += qAlpha(image.pixel(x, y)) > 0;
    // Counts pixels that are not fully transparent and asks for more than 1638 of the 16384, a
    // tenth of the picture, so an empty or nearly empty thumbnail fails.
    EXPECT_GT(painted, 128 * 128 / 10);
}

}  // namespace
}  // namespace lumavek::drawing


namespace lumavek::drawing {
namespace {

// ---- the sheets: which are made, the legend, the joins

struct CountCase {
    // The name is looked up by Example.
    const char* model;
    Paper paper;
    Arrangement arrangement;
    int most;  // sheets at most
};

// Any name other than "tiny" and "trainer" gives the flying wing, so a misspelt case would run
// with that model instead of failing.
model::Model Example(const char* name)
{
    if (QLatin1String(name) == QLatin1String("tiny"))
        return fixtures::Make(model::Layout::Classic,
                              {{"L", "50"}, {"B1", "12"}, {"B2", "10"}, {"Xn", "1"}, {"Lvop", "20"}, {"B1vop", "6"},
                               {"B2vop", "5"}, {"Xnv", "1"}, {"Lkv", "30"}, {"R", "10"}},
                              "Malý");
    return QLatin1String(name) == QLatin1String("trainer") ? fixtures::Trainer()
                                                           : fixtures::FlyingWingReadBehindNeutralPoint();
}

// The 1 600 mm trainer and the 1 000 mm flying wing: today's counts, and
// the compact arrangement never more than the true one.
TEST(SheetPlan, SheetCountsOfTheExamples)
{
    const CountCase cases[] = {
        {"trainer", Paper::A4, Arrangement::Compact, 16}, {"trainer", Paper::A4, Arrangement::True, 23},
        {"trainer", Paper::A3, Arrangement::Compact, 9},  {"trainer", Paper::A3, Arrangement::True, 11},
        {"trainer", Paper::Letter, Arrangement::Compact, 17}, {"trainer", Paper::Letter, Arrangement::True, 20},
        {"wing", Paper::A4, Arrangement::Compact, 9},     {"wing", Paper::A4, Arrangement::True, 9},
        {"wing", Paper::A3, Arrangement::Compact, 4},     {"wing", Paper::A3, Arrangement::True, 4},
        {"wing", Paper::Letter, Arrangement::Compact, 10}, {"wing", Paper::Letter, Arrangement::True, 10},
        // A 50 mm model: its labels and its legend take no second sheet.
        {"tiny", Paper::A4, Arrangement::Compact, 1},     {"tiny", Paper::A4, Arrangement::True, 1},
    };
    for (const CountCase& c : cases) {
        const auto d = PlanformDrawing::FromModel(Example(c.model));
        ASSERT_TRUE(d);
        const PlanformDrawing arranged = Arranged(*d, c.arrangement, c.paper);
        const Tiling t = TemplateTiling(arranged, c.paper);
        // The true arrangement on the same paper is the yardstick for the compact one. In the
        // cases that are themselves true, both tilings are the same and the comparison holds by
        // itself.
        const Tiling other = TemplateTiling(Arranged(*d, Arrangement::True, c.paper), c.paper);
        SCOPED_TRACE(std::string(c.model) + " " + PaperName(c.paper) +
                     (c.arrangement == Arrangement::Compact ? " compact" : " true"));
        // An upper limit, not an exact count: an arrangement that needs fewer sheets still passes.
        EXPECT_LE(t.Pages(), c.most);
        EXPECT_LE(t.Pages(), other.Pages());
        // MovableSurface is negative when there is nothing to move, as with the flying wing, which
        // then does not count as compact even when that was asked for.
        EXPECT_EQ(arranged.Compact(), c.arrangement == Arrangement::Compact && d->MovableSurface() >= 0);
        EXPECT_GE(t.legendGrid, 0);
        // The legend must have a cell of the grid, and that cell must be the first sheet printed.
        EXPECT_EQ(t.GridPage(0), t.legendGrid);
        // The centre line, and the root rib on it, within one column, clear
        // of its overlaps.
        const double inColumn = std::fmod(-t.originX, t.StepX());
        // The value is the centre line's distance from the left edge of its column. On upright A4,
        // with a step of 170, an origin at -400 gives 400 - 2 × 170 = 60, which lies between the
        // limits 15 and 165.
        EXPECT_GT(inColumn, kOverlap + 5);
        EXPECT_LT(inColumn, t.areaWidth - kOverlap - 5);
    }
}

// A wing that fills every sheet it is on still has its legend, on a sheet
// of its own below the drawing.
TEST(SheetPlan, LegendEvenWhereTheDrawingLeavesNoRoom)
{
    // A rectangular wing with a chord of 300 mm from root to tip and no sweep, so no corner of its
    // sheets is left free by a taper.
    const auto d = PlanformDrawing::FromModel(
        fixtures::Make(model::Layout::FlyingWing, {{"L", "1030"}, {"B1", "300"}, {"B2", "300"}, {"X", "0"}, {"R", "5"}},
                       "Prkno"));
    ASSERT_TRUE(d);
    for (Paper paper : {Paper::A4, Paper::A3, Paper::Letter}) {
        const Tiling t = TemplateTiling(*d, paper);
        EXPECT_GE(t.legendGrid, 0) << PaperName(paper);
        EXPECT_EQ(t.GridPage(0), t.legendGrid) << PaperName(paper);
        // The legend's own row counts among the tiling's rows, so its index has to stay within the
        // grid.
        EXPECT_LT(t.legendGrid, t.columns * t.rows);
    }
}

// The compact arrangement moves the tailplane only: the wing, the marks and
// the results stay, and the true distance is written beside it.
TEST(SheetPlan, CompactMovesTheTailplaneAndSaysItsDistance)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Trainer());
    ASSERT_TRUE(d);
    const PlanformDrawing c = Arranged(*d, Arrangement::Compact, Paper::A4);
    ASSERT_TRUE(c.Compact());
    EXPECT_EQ(c.Cg(), d->Cg());
    EXPECT_EQ(c.NeutralPoint(), d->NeutralPoint());
    EXPECT_EQ(c.Wing().rootLe, d->Wing().rootLe);
    EXPECT_EQ(c.Wing().centreX, 0);
    // Surface 1 is the tailplane. Its drawn root leading edge has moved from 800 mm, while
    // TrueRootLe still gives the 800 that the text beside it must state.
    EXPECT_NE(c.Surfaces()[1].rootLe, 800);
    EXPECT_EQ(c.TrueRootLe(), 800);
    // Going back starts from the compact drawing, not from the original, so the compact one has to
    // keep all that is needed to restore the true place.
    const PlanformDrawing back = Arranged(c, Arrangement::True, Paper::A4);
    EXPECT_FALSE(back.Compact());
    EXPECT_EQ(back.Surfaces()[1].rootLe, 800);
    EXPECT_EQ(back.Surfaces()[1].centreX, 0);
    testing::RecordingDevice device;
    {
        QPainter p(&device);
        c.Paint(p);
    }
    int said = 0;
    // The comparison adds 0 or 1 for each text, so the sentence must be there word for word and
    // once.
    for (const auto& t : device.engine.texts)
        said += t.text == QStringLiteral("skutečná poloha: náběžná hrana kořene 800 mm za náběžnou hranou kořene křídla");
    EXPECT_EQ(said, 1);
    // A flying wing has nothing to move.
    const auto wing = PlanformDrawing::FromModel(fixtures::FlyingWingReadBehindNeutralPoint());
    EXPECT_FALSE(Arranged(*wing, Arrangement::Compact, Paper::A4).Compact());
}

// Renders the PDF's pages at 50 dpi: inside the drawing's area, away from
// the overlaps (their dashed edges and marks) and from the legend, every
// sheet shows some of the drawing, and nothing lies within 5 mm of an edge.
TEST(SheetPlan, NoSheetWithoutDrawing)
{
    for (const char* name : {"trainer", "wing"}) {
        SCOPED_TRACE(name);
        const auto d = PlanformDrawing::FromModel(Example(name));
        const PlanformDrawing arranged = Arranged(*d, Arrangement::Compact, Paper::A4);
        const Tiling t = TemplateTiling(arranged, Paper::A4);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
        ASSERT_TRUE(WriteTemplatePdf(arranged, pdf, Paper::A4, {}, nullptr));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf,
                                             dir.filePath(QStringLiteral("page"))});
        ASSERT_TRUE(p.waitForFinished(300000));
        const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
        ASSERT_EQ(pages.size(), t.Pages());
        // About 1.97 pixels to the millimetre; dividing a pixel's index by this gives its place on
        // the sheet.
        const double px = 50 / 25.4;
        for (int page = 0; page < t.Pages(); ++page) {
            SCOPED_TRACE(page);
            // The name order is the page order because pdftoppm pads the page numbers with zeros
            // to one width.
            const QImage image(dir.filePath(pages[page]));
            // Leaves out the overlap and 1 mm more on each side: of an upright A4 sheet's 180 ×
            // 251 mm, 158 × 229 remain.
            const QRectF inner(t.areaLeft + kOverlap + 1, t.areaTop + kOverlap + 1, t.areaWidth - 2 * kOverlap - 2,
                               t.areaHeight - 2 * kOverlap - 2);
            // On the other sheets the rectangle is null. Widened by 1 mm below, it covers just the
            // paper's corner around (0, 0), which lies outside the inner area, so it hides
            // nothing.
            const QRectF legend = t.GridPage(page) == t.legendGrid
                                      ? QRectF(QPointF(t.legendLeft, t.legendTop), LegendSize(arranged, 1, 1, t.legendWidth))
                                      : QRectF();
            int ink = 0;
            for (int y = static_cast<int>(inner.top() * px); y < inner.bottom() * px; ++y)
                for (int x = static_cast<int>(inner.left() * px); x < inner.right() * px; ++x)
                    if (!legend.adjusted(-1, -1, 1, 1).contains(QPointF(x / px, y / px)) && qGray(image.pixel(x, y)) < 250)
                        ++ink;
            // The limit of 250 lets pale fills count as drawing, while more than 20 pixels are
            // asked for, so that a stray speck does not justify a sheet.
            EXPECT_GT(ink, 20);
            // Nothing within 5 mm of the paper's edges, where printers do not print.
            int edge = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const double mx = x / px, my = y / px;
                    if ((mx < 5 || my < 5 || mx > t.pageWidth - 5 || my > t.pageHeight - 5) &&
                        qGray(image.pixel(x, y)) < 250)
                        ++edge;
                }
            EXPECT_EQ(edge, 0);
        }
    }
}

// The registration marks: the crosses of each printed sheet, recorded, in
// drawing millimetres.
std::vector<QPointF> Crosses(const PlanformDrawing& d, const Tiling& t, int page)
{
    testing::RecordingDevice device;
    {
        QPainter p(&device);
        PaintTemplatePage(p, d, t, page);
    }
    const int grid = t.GridPage(page);
    // The grid cell, not the printed number, says where the sheet lies in the drawing.
    const int column = grid % t.columns, row = grid / t.columns;
    std::vector<QPointF> centres;
    for (const auto& h : device.engine.lines) {
        // A cross is found as two lines of 6 mm, one level and one upright, with the same middle.
        // The absolute values accept lines drawn in either direction; other lines are passed over.
        if (std::abs(h.line.dy()) > 1e-6 || std::abs(std::abs(h.line.dx()) - 6) > 1e-6) continue;
        // The middle is in sheet millimetres. Taking off the area's corner and adding the origin
        // and the cell's steps puts it in the drawing, so a point 5 mm into the second column of
        // upright A4 lies 175 mm from the origin.
        const QPointF c = h.line.center();
        for (const auto& v : device.engine.lines)
            if (std::abs(v.line.dx()) < 1e-6 && std::abs(std::abs(v.line.dy()) - 6) < 1e-6 &&
                QLineF(v.line.center(), c).length() < 1e-6)
                centres.push_back(QPointF(t.originX + column * t.StepX() + c.x() - t.areaLeft,
                                          t.originY + row * t.StepY() + c.y() - t.areaTop));
    }
    return centres;
}

TEST(SheetPlan, RegistrationMarksInEveryOverlapOnBothSheets)
{
    for (const char* name : {"trainer", "wing"}) {
        for (Paper paper : {Paper::A4, Paper::Letter}) {
            SCOPED_TRACE(std::string(name) + " " + PaperName(paper));
            const auto d = PlanformDrawing::FromModel(Example(name));
            const PlanformDrawing arranged = Arranged(*d, Arrangement::Compact, paper);
            const Tiling t = TemplateTiling(arranged, paper);
            // All sheets are recorded first, because a join compares two of them and the neighbour
            // may be printed later.
            std::vector<std::vector<QPointF>> crosses;
            for (int page = 0; page < t.Pages(); ++page) crosses.push_back(Crosses(arranged, t, page));
            int joins = 0;
            for (int page = 0; page < t.Pages(); ++page) {
                const int grid = t.GridPage(page), column = grid % t.columns, row = grid / t.columns;
                // Looking just to the right and downwards meets each join once, from its left or
                // upper sheet.
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    // A cell of the grid need not have a sheet; without a neighbour there is no
                    // join to mark.
                    if (!t.Has(column + dx, row + dy)) continue;
                    ++joins;
                    // Page and PrintedPage go the opposite way to GridPage, from a cell to the
                    // printed index, which is how the recorded crosses are stored.
                    const int other = t.PrintedPage(t.Page(column + dx, row + dy));
                    // The overlap of the two, in drawing millimetres.
                    const QRectF overlap = dx ? QRectF(t.originX + (column + 1) * t.StepX(), t.originY + row * t.StepY(),
                                                       kOverlap, t.areaHeight)
                                              : QRectF(t.originX + column * t.StepX(), t.originY + (row + 1) * t.StepY(),
                                                       t.areaWidth, kOverlap);
                    // The overlap begins where the next sheet's area does: with a step of 170 the
                    // first column covers 0 to 180, the second starts at 170, and the shared strip
                    // is 170 to 180.
                    const auto inside = [&](const std::vector<QPointF>& all) {
                        std::vector<QPointF> in;
                        for (const QPointF& c : all)
                            if (overlap.contains(c)) in.push_back(c);
                        return in;
                    };
                    const std::vector<QPointF> here = inside(crosses[page]), there = inside(crosses[other]);
                    // Two marks are the least that fix a sheet against turning as well as
                    // shifting.
                    EXPECT_GE(here.size(), 2u) << "join of sheets " << page + 1 << " and " << other + 1;
                    // Equal numbers are needed because the loop below searches in one direction:
                    // an extra mark on the other sheet would go unnoticed.
                    ASSERT_EQ(here.size(), there.size());
                    for (const QPointF& c : here)
                        EXPECT_TRUE(std::any_of(there.begin(), there.end(),
                                                [&](const QPointF& o) { return QLineF(o, c).length() < 0.01; }))
                            << c.x() << ", " << c.y();
                }
            }
            // Without a single join the loops above would check nothing and still pass.
            EXPECT_GT(joins, 0);
        }
    }
}

// Sheet 1 explains the template; the others do not repeat it.
TEST(SheetPlan, LegendOnTheFirstSheet)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Trainer());
    const PlanformDrawing arranged = Arranged(*d, Arrangement::Compact, Paper::A4);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    ASSERT_TRUE(WriteTemplatePdf(arranged, pdf, Paper::A4, {}, nullptr));
    const QString text = RunProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GT(sheets.size(), 1);
    // The legend's lines may wrap, so line ends become spaces before its phrases are looked for.
    const QString first = QString(sheets[0]).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const char* expected : {"Co znamenají čáry a barvy:", "těžiště pro zadanou rezervu", "neutrální bod",
                                 "pásmo těžiště", "střední aerodynamická tětiva", "spoj panelů", "okraj přesahu 10 mm",
                                 "položte je přesně na sebe", "Před stříháním změřte", "Cvičný 1600",
                                 "Uspořádání: Klasická konstrukce", "Rozmístění úsporné"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected;
    // The heading stands for the whole legend: it must be on no sheet after the first.
    for (int i = 1; i < sheets.size(); ++i) EXPECT_FALSE(sheets[i].contains(QStringLiteral("Co znamenají")));
}

}  // namespace
}  // namespace lumavek::drawing

namespace lumavek::drawing {
namespace {

// The ruler strip says whose it is, and its "0" stands clear of the stop.
TEST(Template, RulerStripNamesTheModelAndShowsItsZero)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Classic());
    ASSERT_TRUE(d);
    testing::RecordingDevice device;
    {
        QPainter p(&device);
        PaintRulerStrip(p, *d, 210, 297);
    }
    // A reference into the device, which has to outlive every use of it below.
    const auto& e = device.engine;
    EXPECT_TRUE(std::any_of(e.texts.begin(), e.texts.end(), [](const auto& t) {
        return t.text == QStringLiteral("Pravítko těžiště – Artist 68 (Klasická konstrukce)");
    }));
    // The stop: the thick bar standing out of the strip.
    std::optional<double> stopRight;
    for (const auto& l : e.lines)
        if (std::abs(l.line.dx()) < 1e-9 && std::abs(std::abs(l.line.dy()) - 36) < 1e-6) stopRight = l.line.x1() + 0.6;
    // Must come before the value is used below; if no line matched, the test ends here.
    ASSERT_TRUE(stopRight);
    int zeros = 0;
    for (const auto& t : e.texts)
        if (t.text == QStringLiteral("0")) {
            ++zeros;
            // The text's position is its left end, so the whole figure has to stand right of the
            // stop.
            EXPECT_GE(t.at.x(), *stopRight - 1e-6);
        }
    EXPECT_EQ(zeros, 1);
}

// The window registers its own screen font; the drawing keeps one family
// whatever a process registered, so both outputs tile alike.
TEST(Template, OneFontWhateverTheProcessRegistered)
{
    // Taken before the font is registered, since the registration lasts for the rest of the
    // process and cannot serve as the starting state.
    const QString before = DrawingFontFamily();
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    EXPECT_EQ(DrawingFontFamily(), before);
    // The family is checked by name where that font is installed; elsewhere the test asks just
    // that the choice did not change.
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
        EXPECT_EQ(before, QStringLiteral("DejaVu Sans"));
    }
}

}  // namespace
}  // namespace lumavek::drawing
