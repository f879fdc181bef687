// The drawing, its template sheets, the ruler strip and the test sheet in
// the language of their format: in English no Czech letter or word in
// anything drawn and the numbers with the format's separator; in either
// language every text of a sheet's frame, of the title block and of the
// legend inside its room.

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>
#include <functional>

#include "tests/drawing/drawing_fixtures.h"
#include "tests/drawing/recording_device.h"
#include "tests/support/czech_text.h"
#include "drawing/planform_drawing.h"
#include "drawing/sheet_plan.h"
#include "drawing/template_output.h"

namespace lumavek::drawing {
namespace {

using testing::RecordedText;
using testing::RecordingDevice;

const TFormat kEnglish{Language::English, "."};

// Letters only Czech writes (and its opening quote), and the drawing's
// Czech words and abbreviations that have none. x/bSAT is the chart's
// notation in both languages.
bool LooksCzech(const QString& text)
{
    static const QRegularExpression words(QStringLiteral(
        "\\b(SAT|VOP|(?<!x/)bSAT|list|sloupec|doraz|osa|hrana|hloubka|rezerva|korekce|Model bez|Soubor|nelze|za|od|"
        "na|je|pro|nebo|se)\\b|(^|\\s)n\\. b\\."));
    return lumavek::test::HasCzech(text, words);
}

TEST(DrawingLanguage, TheDetectorSeesCzech)
{
    EXPECT_TRUE(LooksCzech(QStringLiteral("těžiště 12,5")));
    EXPECT_TRUE(LooksCzech(QStringLiteral("SAT 120")));
    EXPECT_TRUE(LooksCzech(QStringLiteral("n. b. 80")));
    EXPECT_TRUE(LooksCzech(QStringLiteral("R = 10 %bSAT")));
    EXPECT_TRUE(LooksCzech(QStringLiteral("list 1/4 (sloupec 1, rada 1)")));
    EXPECT_FALSE(LooksCzech(QStringLiteral("Warning: the CG by the x/bSAT read off the chart")));
    EXPECT_FALSE(LooksCzech(QStringLiteral("MAC 120, Lvop = 520 mm")));
}

// What one painting drew.
std::vector<RecordedText> TextsOf(const std::function<void(QPainter&)>& paint)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(p);
    }
    return device.engine.texts;
}

struct Output {
    std::string what;
    std::vector<RecordedText> texts;
};

// The models of every layout and their variants, named without a Czech
// letter (the user's own name is shown as it is).
std::vector<std::pair<const char*, model::Model>> Models()
{
    std::vector<std::pair<const char*, model::Model>> models{
        {"classic", fixtures::Classic()},         {"biplane", fixtures::Biplane()},
        {"canard", fixtures::Canard()},           {"flying wing", fixtures::FlyingWing()},
        {"glider", fixtures::GliderOfTwoPanels()}, {"cranked wing", fixtures::CrankedFlyingWing()},
        {"read wing", fixtures::FlyingWingWithReading()},
        {"read behind", fixtures::FlyingWingReadBehindNeutralPoint()},
        {"trainer", fixtures::Trainer()},
    };
    for (auto& [name, m] : models)
        if (m.name != "") m.name = "Model " + std::string(name);
    return models;
}

// Everything drawn of the model in both arrangements: the drawing with its
// title block, every template sheet (one with a printer's correction), the
// ruler strip on A4 and, in pieces, on a narrow sheet, and the test sheet.
std::vector<Output> EveryOutput(const model::Model& m, const TFormat& format)
{
    std::vector<Output> outputs;
    QString error;
    const auto read = PlanformDrawing::FromModel(m, &error, format);
    if (!read) {
        ADD_FAILURE() << error.toStdString();
        return outputs;
    }
    for (const Arrangement arrangement : {Arrangement::True, Arrangement::Compact}) {
        const PlanformDrawing d = Arranged(*read, arrangement, Paper::A4);
        const std::string in = arrangement == Arrangement::True ? " (true)" : " (compact)";
        PaintOptions corrected;
        corrected.correctionX = 1.0125;
        corrected.correctionY = 0.9875;
        outputs.push_back({"drawing" + in, TextsOf([&](QPainter& p) { d.Paint(p, corrected); })});
        const Tiling t = TemplateTiling(d, Paper::A4);
        for (int page = 0; page < t.Pages(); ++page)
            outputs.push_back({"sheet " + std::to_string(page + 1) + in,
                               TextsOf([&](QPainter& p) { PaintTemplatePage(p, d, t, page); })});
        const Correction c{1.0125, 0.9875};
        const Tiling ct = TemplateTiling(d, Paper::A4, c);
        outputs.push_back({"corrected sheet" + in, TextsOf([&](QPainter& p) {
                               PaintTemplatePage(p, d, ct, 0, c, d.ModelName(), QStringLiteral("Laser"));
                           })});
        for (int sheet = 0; sheet < RulerSheets(d, 210, 297); ++sheet)
            outputs.push_back({"ruler" + in, TextsOf([&](QPainter& p) { PaintRulerStrip(p, d, 210, 297, {}, nullptr, sheet); })});
        outputs.push_back({"narrow ruler" + in, TextsOf([&](QPainter& p) { PaintRulerStrip(p, d, 120, 200); })});
    }
    outputs.push_back({"test sheet", TextsOf([&](QPainter& p) { PaintTestSheet(p, 210, 297, QStringLiteral("Laser"), format); })});
    return outputs;
}

TEST(DrawingLanguage, EnglishDrawsNoCzech)
{
    // A number's separator is the format's: no decimal comma in English.
    static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
    for (const auto& [name, m] : Models()) {
        SCOPED_TRACE(name);
        int texts = 0;
        for (const Output& out : EveryOutput(m, kEnglish)) {
            for (const RecordedText& t : out.texts) {
                ++texts;
                EXPECT_FALSE(LooksCzech(t.text)) << out.what << ": " << t.text.toStdString();
                EXPECT_FALSE(decimalComma.match(t.text).hasMatch()) << out.what << ": " << t.text.toStdString();
            }
        }
        EXPECT_GT(texts, 100);
    }
}

// The same outputs in Czech are Czech: the detector has something to find,
// and a decimal comma is the format's.
TEST(DrawingLanguage, CzechStaysCzech)
{
    for (const auto& [name, m] : Models()) {
        SCOPED_TRACE(name);
        int czech = 0;
        for (const Output& out : EveryOutput(m, CzechFormat()))
            for (const RecordedText& t : out.texts) czech += LooksCzech(t.text) ? 1 : 0;
        EXPECT_GT(czech, 50);
    }
    const auto english = PlanformDrawing::FromModel(fixtures::Classic(), nullptr, TFormat{Language::English, ","});
    ASSERT_TRUE(english);
    // English with a comma for a separator (an English text in a locale
    // that writes one): the numbers take it, the words stay English.
    EXPECT_TRUE(english->TitleLines().contains(QStringLiteral("Static margin 10 % MAC; neutral point 125,9 mm; "
                                                              "MAC from 18,91 mm, chord 216,9 mm")))
        << english->TitleLines().join(QLatin1Char('\n')).toStdString();
}

// Czech is today's, byte for byte: every kind of text the classic model's
// drawing, sheets, ruler strip and test sheet draw.
TEST(DrawingLanguage, CzechTextsAreTodays)
{
    const auto read = PlanformDrawing::FromModel(fixtures::Classic(), nullptr, CzechFormat(), QDate(2026, 12, 20));
    ASSERT_TRUE(read);
    QStringList drawn;
    for (const Arrangement arrangement : {Arrangement::True, Arrangement::Compact}) {
        const PlanformDrawing d = Arranged(*read, arrangement, Paper::A4);
        PaintOptions corrected;
        corrected.correctionX = 1.0123;
        corrected.correctionY = 0.98765;
        const Correction c{1.0123, 0.98765};
        const Tiling t = TemplateTiling(d, Paper::A4, c);
        std::vector<RecordedText> texts = TextsOf([&](QPainter& p) { d.Paint(p, corrected); });
        for (int page = 0; page < t.Pages(); ++page) {
            const auto sheet = TextsOf([&](QPainter& p) { PaintTemplatePage(p, d, t, page, c, d.ModelName(), "HP"); });
            texts.insert(texts.end(), sheet.begin(), sheet.end());
        }
        const auto ruler = TextsOf([&](QPainter& p) { PaintRulerStrip(p, d, 210, 297, c); });
        texts.insert(texts.end(), ruler.begin(), ruler.end());
        for (const RecordedText& text : texts) drawn << text.text;
    }
    for (const RecordedText& text : TextsOf([&](QPainter& p) { PaintTestSheet(p, 210, 297, "HP", CzechFormat()); }))
        drawn << text.text;
    const char* const todays[] = {
        "Artist 68",
        "Uspořádání: Klasická konstrukce",
        "L = 1500 mm,  B1 = 250 mm,  B2 = 180 mm,  Xn = 40 mm,  Lvop = 520 mm",
        "B1vop = 140 mm,  B2vop = 110 mm,  Xnv = 20 mm,  Lkv = 780 mm,  R = 10 %bSAT",
        "Těžiště: 104,21 mm za náběžnou hranou kořene křídla (41,68 % hloubky u kořene)",
        "Těžištní rezerva 10 %bSAT; neutrální bod 125,9 mm; SAT od 18,91 mm, hloubka 216,9 mm",
        "Pásmo těžiště pro rezervu 5 až 15 %bSAT: 93,36 až 115,05 mm",
        "Lumavek " LUMAVEK_VERSION ", 20. 12. 2026, měřítko 1:1, rozměry v mm od náběžné hrany kořene",
        "Korekce tiskárny: X 1,012, Y 0,988",
        "0 = náběžná hrana kořene",
        "SAT 216,9",
        "SAT 18,91",
        "těžiště 104,21",
        "n. b. 125,9",
        "rozpětí 1500",
        "křídlo",
        "VOP (rozpětí 520)",
        "neutrální bod 125,9",
        "těžiště 104,21 (rezerva 10 %)",
        "pásmo 5–15 %",
        "skutečná poloha: náběžná hrana kořene 780 mm za náběžnou hranou kořene křídla",
        "Rozmístění skutečné: plochy leží na svých místech na modelu.",
        "Rozmístění úsporné: VOP leží vedle křídla, její skutečná poloha je okótována.",
        "Co znamenají čáry a barvy:",
        "těžiště pro zadanou rezervu (červená čára, značka na ose)",
        "neutrální bod (modrá čárkovaná čára, trojúhelník na ose)",
        "pásmo těžiště (zelené), rezerva 5 až 15 %bSAT",
        "střední aerodynamická tětiva (SAT), kroužek ve čtvrtině její hloubky",
        "konstrukce SAT (šedé čárkované čáry)",
        "spoj panelů: hloubka v místě spoje (u ploch z více panelů)",
        "osa modelu, na ní kořenové žebro",
        "Tiskněte ve skutečné velikosti (100 %), ne „přizpůsobit stránce“. Změřte úsečky: musí mít 100 mm.",
        "Pravítko těžiště – Artist 68 (Klasická konstrukce)",
        "Přiložte doraz k náběžné hraně kořene křídla (na žebro nebo trup) a tužkou označte těžiště.",
        "doraz: náběžná hrana",
        "odtoková hrana 250",
        "n. b.",
        "těžiště 104,21",
        "pravítko těžiště – Artist 68 – měřítko 1:1",
        "zkušební list bez korekce – tiskárna „HP“",
        "Změřte vodorovnou a svislou úsečku a hodnoty zadejte v „Korekci tiskárny“ jako zkušební list.",
    };
    for (const char* text : todays) EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text;
    // A sheet's label with its printer's correction, and a ruler's piece.
    const QRegularExpression sheet(QStringLiteral(
        "^list 1/\\d+ \\(sloupec \\d+, řada \\d+\\) – Artist 68 – měřítko 1:1 – korekce pro tiskárnu „HP“: X 1,0123, "
        "Y 0,9877$"));
    EXPECT_FALSE(drawn.filter(sheet).isEmpty());
    EXPECT_FALSE(drawn.filter(QRegularExpression(QStringLiteral("^díl 1/\\d: -10 až \\d+ mm$"))).isEmpty());
}

// The words the drawing, its sheets and the messages take in English.
TEST(DrawingLanguage, EnglishWords)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Classic(), nullptr, kEnglish, QDate(2026, 12, 20));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->LayoutName(), QStringLiteral("Conventional layout"));
    EXPECT_EQ(d->Surfaces()[1].name, QStringLiteral("tailplane"));
    const QStringList title = d->TitleLines();
    EXPECT_TRUE(title.contains(QStringLiteral("Layout: Conventional layout")));
    EXPECT_TRUE(title.contains(QStringLiteral("CG band for a static margin of 5 to 15 % MAC: 93.36 to 115.05 mm")))
        << title.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("Lumavek " LUMAVEK_VERSION ", 20 Dec 2026, scale 1:1, dimensions in mm "
                                              "from the root leading edge")));
    EXPECT_TRUE(title.filter(QStringLiteral("R = 10 % MAC")).size() == 1) << title.join(QLatin1Char('\n')).toStdString();
    const PlanformDrawing compact = Arranged(*d, Arrangement::Compact, Paper::A4);
    const auto sheet = TextsOf([&](QPainter& p) { PaintTemplatePage(p, compact, TemplateTiling(compact, Paper::A4), 0); });
    const auto has = [&](const QString& text) {
        return std::any_of(sheet.begin(), sheet.end(), [&](const RecordedText& t) { return t.text == text; });
    };
    EXPECT_TRUE(has(QStringLiteral("Print at actual size (100 %), not “fit to page”. Measure the bars: they must be "
                                   "100 mm long.")));
    EXPECT_TRUE(has(QStringLiteral("What the lines and colours mean:")));
    EXPECT_TRUE(has(QStringLiteral("true position: root leading edge 780 mm behind the wing root's leading edge")));

    // The files' messages.
    model::Model big = fixtures::Classic();
    big.Text("L") = "15000";
    big.Text("B1") = "3000";
    big.Text("B2") = "2000";
    const auto huge = PlanformDrawing::FromModel(big, nullptr, kEnglish);
    ASSERT_TRUE(huge);
    const Tiling t = TemplateTiling(*huge, Paper::A4);
    EXPECT_EQ(TemplateRefusal(t, kEnglish),
              QStringLiteral("The template would take %1 sheets of paper, more than 500. Check the model's dimensions.")
                  .arg(t.Pages()));
    EXPECT_EQ(TemplateRefusal(t, CzechFormat()),
              QStringLiteral("Šablona by měla %1 listů papíru, víc než 500. Zkontrolujte rozměry modelu.").arg(t.Pages()));
    QString error;
    EXPECT_FALSE(WriteSvg(*d, QStringLiteral("/proc/lumavek/t.svg"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write the file '/proc/lumavek/t.svg': "))) << error.toStdString();
    model::Model tooLarge = fixtures::Classic();
    tooLarge.Text("L") = "1e300";
    EXPECT_FALSE(PlanformDrawing::FromModel(tooLarge, &error, kEnglish));
    EXPECT_EQ(error, QStringLiteral("The model's dimensions are too large to draw."));
}

// ---- every text in its room

bool Inside(const QRectF& box, const QRectF& room, double slack = 0.05)
{
    return box.left() >= room.left() - slack && box.right() <= room.right() + slack && box.top() >= room.top() - slack &&
           box.bottom() <= room.bottom() + slack;
}

std::string Describe(const RecordedText& t)
{
    return t.text.toStdString() + " at " + std::to_string(t.box.left()) + "," + std::to_string(t.box.top()) + " to " +
           std::to_string(t.box.right()) + "," + std::to_string(t.box.bottom());
}

class DrawingTextRoom : public ::testing::TestWithParam<Language> {
protected:
    TFormat Format() const { return GetParam() == Language::English ? kEnglish : CzechFormat(); }
};

// The title block's frame holds its lines.
TEST_P(DrawingTextRoom, TitleBlockHoldsItsLines)
{
    for (const auto& [name, m] : Models()) {
        SCOPED_TRACE(name);
        const auto d = PlanformDrawing::FromModel(m, nullptr, Format());
        ASSERT_TRUE(d);
        PaintOptions o;
        o.correctionX = 1.0125;
        RecordingDevice device;
        {
            QPainter p(&device);
            d->Paint(p, o);
        }
        const QStringList lines = d->TitleLines(o);
        // The frame: the rectangle drawn around the title's first line.
        const auto first = std::find_if(device.engine.texts.begin(), device.engine.texts.end(),
                                        [&](const RecordedText& t) { return t.text == lines.first(); });
        ASSERT_NE(first, device.engine.texts.end());
        QRectF frame;
        for (const auto& poly : device.engine.polygons)
            if (poly.points.size() >= 4 && poly.points.boundingRect().contains(first->box))
                frame = poly.points.boundingRect();
        ASSERT_FALSE(frame.isNull());
        int found = 0;
        for (const RecordedText& t : device.engine.texts) {
            if (!lines.contains(t.text)) continue;
            ++found;
            EXPECT_TRUE(Inside(t.box, frame)) << Describe(t);
        }
        EXPECT_EQ(found, lines.size());
    }
}

// The legend's frame holds its lines, and it is no wider than the room it
// was laid out for.
TEST_P(DrawingTextRoom, LegendHoldsItsLines)
{
    for (const auto& [name, m] : Models()) {
        SCOPED_TRACE(name);
        const auto d = PlanformDrawing::FromModel(m, nullptr, Format());
        ASSERT_TRUE(d);
        for (const double width : {110.0, 130.0, 160.0, 200.0}) {
            const QSizeF size = LegendSize(*d, 1, 1, width);
            EXPECT_LE(size.width(), width + 0.01) << width;
            const QRectF frame(QPointF(20, 30), size);
            const auto texts = TextsOf([&](QPainter& p) { PaintLegend(p, *d, frame.topLeft(), 1, 1, width); });
            ASSERT_GT(texts.size(), 10u);
            for (const RecordedText& t : texts) {
                EXPECT_TRUE(Inside(t.box, frame.adjusted(1, 1, -1, -1))) << Describe(t);
                // A per cent sign is not parted from what it is a per cent of.
                EXPECT_FALSE(t.text.startsWith(QStringLiteral("MAC")) || t.text.startsWith(QStringLiteral("bSAT")))
                    << width << " " << Describe(t);
            }
        }
    }
}

// A sheet's frame (the footer's texts, the ruler's heading and labels, the
// test sheet's words) stays on the paper within its margins, clear of the
// vertical check bar and of the page map, and no two of its texts cover
// each other.
void ExpectFrameInItsRoom(const std::vector<RecordedText>& texts, double pageWidth, double pageHeight,
                          const QRectF& pageMap)
{
    const QRectF paper(kPageMargin, kPageMargin, pageWidth - 2 * kPageMargin, pageHeight - 2 * kPageMargin);
    const double barX = pageWidth - kPageMargin - kSideStrip / 2;
    const QRectF verticalBar(barX - 1, kPageMargin + 5, 2, kCheckBarLength);
    std::vector<const RecordedText*> frame;
    for (const RecordedText& t : texts) {
        // The bars' own "100 mm" and the numbers of the map's cells.
        if (t.text == QStringLiteral("100 mm") || QRegularExpression(QStringLiteral("^\\d+$")).match(t.text).hasMatch())
            continue;
        frame.push_back(&t);
        EXPECT_TRUE(Inside(t.box, paper)) << Describe(t);
        EXPECT_FALSE(t.box.intersects(verticalBar)) << Describe(t);
        if (!pageMap.isNull()) EXPECT_FALSE(t.box.intersects(pageMap)) << Describe(t);
    }
    for (std::size_t i = 0; i < frame.size(); ++i)
        for (std::size_t j = i + 1; j < frame.size(); ++j)
            EXPECT_FALSE(frame[i]->box.adjusted(0.1, 0.1, -0.1, -0.1).intersects(frame[j]->box))
                << Describe(*frame[i]) << " | " << Describe(*frame[j]);
}

TEST_P(DrawingTextRoom, SheetFramesHoldTheirTexts)
{
    for (const auto& [name, m] : Models()) {
        SCOPED_TRACE(name);
        const auto read = PlanformDrawing::FromModel(m, nullptr, Format());
        ASSERT_TRUE(read);
        const PlanformDrawing d = Arranged(*read, Arrangement::Compact, Paper::A4);
        const Correction c{1.0125, 0.9875};
        const Tiling t = TemplateTiling(d, Paper::A4, c);
        // The footer alone: what no clip of the drawing's area holds.
        const double footerTop = t.pageHeight - kPageMargin - kFooterHeight;
        for (int page = 0; page < t.Pages(); ++page) {
            SCOPED_TRACE(page);
            std::vector<RecordedText> footer;
            for (const RecordedText& text : TextsOf([&](QPainter& p) {
                     PaintTemplatePage(p, d, t, page, c, d.ModelName(), QStringLiteral("Laser"));
                 }))
                if (text.clip.isNull()) footer.push_back(text);
            ASSERT_GE(footer.size(), 2u);
            QRectF map;
            if (page == 0 && t.Pages() > 1) {
                const double cell = std::min(40.0 / t.columns, 24.0 / t.rows);
                map = QRectF(t.pageWidth - kPageMargin - t.columns * cell, footerTop + 3, t.columns * cell, t.rows * cell);
            }
            ExpectFrameInItsRoom(footer, t.pageWidth, t.pageHeight, map);
        }
        for (const Paper paper : {Paper::A4, Paper::A3, Paper::Letter})
            for (int sheet = 0; sheet < RulerSheets(d, PaperMm(paper).width, PaperMm(paper).height); ++sheet)
                ExpectFrameInItsRoom(TextsOf([&](QPainter& p) {
                                         PaintRulerStrip(p, d, PaperMm(paper).width, PaperMm(paper).height, {}, nullptr,
                                                         sheet);
                                     }),
                                     PaperMm(paper).width, PaperMm(paper).height, {});
    }
    ExpectFrameInItsRoom(
        TextsOf([&](QPainter& p) { PaintTestSheet(p, 210, 297, QStringLiteral("Laser"), Format()); }), 210, 297, {});
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawingTextRoom, ::testing::Values(Language::Czech, Language::English),
                         [](const auto& info) { return info.param == Language::Czech ? "Czech" : "English"; });

}  // namespace
}  // namespace lumavek::drawing
