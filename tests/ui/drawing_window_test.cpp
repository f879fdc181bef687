// The drawing window: beside its calculator window and following it, a new
// drawing after each successful calculation only, greyed and giving nothing
// out while the texts are not those it was drawn from, zoom and pan, the
// print preview's pages, the printer correction measured on the printed bars.

#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <sys/stat.h>
#include <memory>

#include "ui/drawing_window.h"
#include "ui/form1.h"
#include "ui/template_printing.h"
#include "tests/drawing/recording_device.h"
#include "model/evaluate.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "ui/model_files.h"
#include "ui/platform.h"
#include "common/language.h"
#include "common/settings.h"
#include "forms/application.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Paired by position with kDrawingKlasTexts, so a field added or moved here needs the same change
// there. Index 9, EditR, is also addressed by number in
// drawsAgainAfterEachSuccessfulCalculationOnly.
const QStringList kDrawingKlasFields = {"EditL",     "EditB1",    "EditB2",  "EditXn", "EditLvop",
                                 "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"};
const QStringList kDrawingKlasTexts = {"1500", "250", "180", "40", "520", "140", "110", "20", "780", "10"};

// Reads the number as the user sees it, in the default locale; text that is no number gives 0.
// QCOMPARE allows doubles only a tiny relative difference, so a drawing compared with this must
// carry the value as displayed, not one with further decimals.
double DrawingShownNumber(const QLineEdit* field) { return QLocale().toDouble(field->text()); }

// The dark run through (x, y) along the row.
int DrawingRowRun(const QImage& image, int x, int y)
{
    // A grey below 128 counts as dark, so blurred edge pixels fall to one side or the other and
    // can shift a measured length by a pixel or so. The start point must lie inside the image.
    const auto dark = [&](int i) { return qGray(image.pixel(i, y)) < 128; };
    // A start on a light pixel gives 0, so a probe that misses its bar fails the length check
    // instead of measuring a neighbour.
    if (!dark(x)) return 0;
    int lo = x, hi = x;
    while (lo > 0 && dark(lo - 1)) --lo;
    while (hi + 1 < image.width() && dark(hi + 1)) ++hi;
    // Both ends belong to the run, hence the 1: dark from 100 to 1119 is 1020 pixels.
    return hi - lo + 1;
}
// The same walk as DrawingRowRun with x held and y moving, bounded by the image's height.
int DrawingColumnRun(const QImage& image, int x, int y)
{
    const auto dark = [&](int i) { return qGray(image.pixel(x, i)) < 128; };
    if (!dark(y)) return 0;
    int lo = y, hi = y;
    while (lo > 0 && dark(lo - 1)) --lo;
    while (hi + 1 < image.height() && dark(hi + 1)) ++hi;
    return hi - lo + 1;
}

const QString kOutdatedSentence = QStringLiteral("Výkres neodpovídá zadaným hodnotám – stiskněte „Výpočet“.");

// Pixels of the image with a colour of their own (not a grey).
int ColouredPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int high = std::max({qRed(p), qGreen(p), qBlue(p)}), low = std::min({qRed(p), qGreen(p), qBlue(p)});
            if (high - low > 12) ++coloured;
        }
    return coloured;
}

// What the drawing window gives out, each written to a file where it can
// be: returns whether the output was made.
enum class Output { Pdf, Svg, Png, RulerPdf, PrintTemplate, PrintRuler, Print, PrintPreview, PrintRulerStrip };
bool Give(ui::DrawingWindow* d, Output output, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    switch (output) {
    case Output::Pdf: return d->SavePdf(path);
    case Output::Svg: return d->SaveSvg(path);
    case Output::Png: return d->SavePng(path, 100);
    case Output::RulerPdf: return d->SaveRulerPdf(path);
    case Output::PrintTemplate: d->PrintTemplate(&printer); break;
    case Output::PrintRuler: d->PrintRuler(&printer); break;
    // The menu's commands, refused before any dialog opens (a dialog left
    // open would trip the watchdog).
    case Output::Print: d->Print(); break;
    case Output::PrintPreview: d->PrintPreview(); break;
    case Output::PrintRulerStrip: d->PrintRulerStrip(); break;
    }
    return QFileInfo::exists(path);
}

// The mnemonic letters of a menu's entries (and of a menu bar's menus) that
// more than one entry claims, lower case.
QStringList DuplicateMnemonics(const QList<QAction*>& actions)
{
    QStringList seen, twice;
    for (const QAction* a : actions) {
        const QString text = a->text();
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            const QString letter = text.mid(i + 1, 1).toLower();
            if (seen.contains(letter)) twice << letter + QStringLiteral(" (") + text + QStringLiteral(")");
            seen << letter;
            break;
        }
    }
    return twice;
}

// Every menu of a menu bar, submenus included.
QList<QMenu*> Menus(QMenuBar* bar)
{
    QList<QMenu*> menus;
    std::function<void(QMenu*)> add = [&](QMenu* m) {
        menus << m;
        for (QAction* a : m->actions())
            if (a->menu()) add(a->menu());
    };
    for (QAction* a : bar->actions())
        if (a->menu()) add(a->menu());
    return menus;
}

void ExpectUniqueMnemonics(QMenuBar* bar, const QString& where)
{
    QVERIFY(bar);
    const QStringList top = DuplicateMnemonics(bar->actions());
    QVERIFY2(top.isEmpty(), qPrintable(where + QStringLiteral(": ") + top.join(QStringLiteral(", "))));
    const QList<QMenu*> menus = Menus(bar);
    QVERIFY(!menus.isEmpty());
    for (QMenu* menu : menus) {
        emit menu->aboutToShow();  // the recent models fill theirs as they open
        const QStringList twice = DuplicateMnemonics(menu->actions());
        QVERIFY2(twice.isEmpty(),
                 qPrintable(where + QStringLiteral(" › ") + menu->title() + QStringLiteral(": ") + twice.join(QStringLiteral(", "))));
    }
}

// The texts drawn, with their boxes in widget pixels.
struct DrawnText {
    QString text;
    QRectF box;
};
std::vector<DrawnText> TextsOf(QWidget* view)
{
    drawing::testing::RecordingDevice device;
    view->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<DrawnText> texts;
    for (const auto& t : device.engine.texts) texts.push_back({t.text, t.box});
    return texts;
}

}  // namespace

Q_DECLARE_METATYPE(Output)

class DrawingWindowTest : public QObject, private WindowFixture<ui::TFormKlas> {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> settings_;

public:
    DrawingWindowTest() : WindowFixture(kDrawingKlasFields) {}

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        SetUpFixture();
        settings_ = std::make_unique<QTemporaryDir>();
        common::settings::SetFolder(settings_->path());
    }
    void cleanup()
    {
        common::settings::SetFolder(QString());
        settings_.reset();
        TearDownFixture();
    }

    // A printer's correction is kept in the program's one file with the
    // other settings, not in a file of its own.
    void printerCorrectionIsKeptWithTheOtherSettings()
    {
        ui::DrawingWindow::SetPrinterCorrection(QStringLiteral("Tiskárna v dílně"),
                                                drawing::Correction::FromMeasured(98, 102));
        QCOMPARE(common::settings::File(), settings_->filePath(QStringLiteral("Hangarix/Lumavek.conf")));
        const QSettings file(common::settings::File(), QSettings::IniFormat);
        QCOMPARE(file.allKeys(), QStringList({QStringLiteral("tiskárny/Tiskárna v dílně/korekceX"),
                                              QStringLiteral("tiskárny/Tiskárna v dílně/korekceY")}));
        QCOMPARE(QDir(settings_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("Hangarix")}));
        const drawing::Correction back = ui::DrawingWindow::PrinterCorrection(QStringLiteral("Tiskárna v dílně"));
        QCOMPARE(back.x, drawing::Correction::FromMeasured(98, 102).x);
        QCOMPARE(back.y, drawing::Correction::FromMeasured(98, 102).y);
        // A printer never corrected has none.
        QCOMPARE(ui::DrawingWindow::PrinterCorrection(QStringLiteral("Jiná")).x, 1.0);
    }

    void opensBesideItsCalculatorAndFollowsIt()
    {
        ui::TFormKlas& w = Open();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("Výkres – Klasická konstrukce"));
        QVERIFY(!d->isModal());
        // It is a child object of the calculator, as modelMenuOpensItWithCtrlD finds it with
        // findChild, and still has to be a top-level window.
        QVERIFY(d->isWindow());
        // The second half accepts a screen too narrow for both windows, where the drawing ends at
        // the right edge of the screen instead. QRect::right() is the last pixel inside, and one
        // more pixel is tolerated.
        QVERIFY(d->frameGeometry().left() > w.frameGeometry().right() ||
                d->frameGeometry().right() >= w.screen()->availableGeometry().right() - 1);
        // Opening again raises the same window.
        QCOMPARE(ui::DrawingWindow::Open(&w), d);
        // Small enough to stay beside it on the test's screen.
        d->resize(240, 160);
        w.move(10, 10);
        QTRY_COMPARE(d->frameGeometry().top(), w.frameGeometry().top());
        // A second position with another top proves the following even if the drawing already
        // stood at the first one. Window moves may arrive late, so both checks poll.
        w.move(10, 60);
        QTRY_COMPARE(d->frameGeometry().top(), w.frameGeometry().top());
        // It closes with its calculator window.
        w.close();
        QTRY_VERIFY(!d->isVisible());
    }

    void placedWhereTheResultsStayInSight_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("calculator");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("placed");
        // The right side starts at 297 + 493 + 8 = 798. On 1920 pixels the full 826 fits, ending
        // at 1624; on 1280 only 1280 - 798 = 482 are left and become the width.
        const QRect classic(297, 177, 493, 380);
        // On the left, 700 - 8 = 692 pixels are free, so the width shrinks from 826 to 692 at x =
        // 0. With no room beside, the size stays and the position is pushed back onto the screen:
        // 1024 - 826 = 198 and 768 - 650 = 118.
        const QSize wanted(826, 650);
        // The frame of the classic window; 8 pixels of gap on either side.
        // Room on the right for all of it.
        QTest::newRow("wide screen") << QRect(0, 0, 1920, 1080) << classic << wanted
                                     << QRect(798, 177, 826, 650);
        // Room on the right for a narrower one: narrowed, not over the results.
        QTest::newRow("narrowed on the right") << QRect(0, 0, 1280, 1024) << classic << wanted
                                               << QRect(798, 177, 482, 650);
        // No room on the right, enough on the left.
        QTest::newRow("on the left") << QRect(0, 0, 1280, 1024) << QRect(700, 100, 493, 380) << wanted
                                     << QRect(0, 100, 692, 650);
        // No usable room on either side: kept on the screen, over the calculator.
        QTest::newRow("no room beside") << QRect(0, 0, 1024, 768) << classic << wanted
                                        << QRect(198, 118, 826, 650);
    }
    void placedWhereTheResultsStayInSight()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, calculator);
        QFETCH(QSize, wanted);
        QFETCH(QRect, placed);
        // 366 lies between the side widths the rows accept (482 and 692) and those they pass over
        // (79, 226 and 289). A different limit may need different rows.
        const QRect got = ui::PlaceBeside(calculator, wanted, screen, 366);
        QCOMPARE(got, placed);
        QVERIFY(screen.contains(got));
        if (got.width() >= 366 && got != placed) QVERIFY(!got.intersects(calculator));
    }

    void modelMenuOpensItWithCtrlD()
    {
        ui::TFormKlas& w = Open();
        auto* menu = w.MenuBar()->findChild<QMenu*>(QStringLiteral("MenuModel"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Model"));
        auto* action = menu->findChild<QAction*>(QStringLiteral("ActionDrawing"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("&Výkres a šablona…"));
        // No drawing window may exist yet, otherwise the one found below would not prove that the
        // shortcut created it.
        QVERIFY(!w.findChild<ui::DrawingWindow*>());
        // The key goes to an entry field, so the shortcut has to work while the user is typing
        // there.
        QTest::keyClick(w.EditL, Qt::Key_D, Qt::ControlModifier);
        auto* d = w.findChild<ui::DrawingWindow*>();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
    }

    void drawsAgainAfterEachSuccessfulCalculationOnly()
    {
        ui::TFormKlas& w = Open();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(!d->View()->Drawing());  // empty fields: nothing to draw yet
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        QVERIFY(d->View()->Drawing());
        QCOMPARE(d->View()->Drawing()->Cg(), DrawingShownNumber(w.EditT));
        const double first = d->View()->Drawing()->Cg();
        // A failing calculation keeps the drawing.
        Field("EditL")->setText(QString());
        w.Button1->click();
        // Exactly one message shows that the calculation really failed; without it, an unchanged
        // drawing would prove nothing.
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY(d->View()->Drawing());
        QCOMPARE(d->View()->Drawing()->Cg(), first);
        // The next successful one draws the new model.
        Fill(With(kDrawingKlasTexts, 9, QStringLiteral("20")));
        w.Button1->click();
        QCOMPARE(d->View()->Drawing()->Cg(), DrawingShownNumber(w.EditT));
        // Only EditR differs from the first run, 20 instead of 10. A larger margin must move the
        // CG to a smaller value; an equal one would mean the old drawing was still there.
        QVERIFY(d->View()->Drawing()->Cg() < first);
        QCOMPARE(d->View()->Drawing()->Margin(), 20.0);
    }

    // An English window draws in English: the drawing takes the window's
    // format (its language and separator), and what printing says of the
    // printer's paper is English too.
    void englishWindowDrawsInEnglish()
    {
        const auto czechAgain = qScopeGuard([] { common::UseLanguage(Language::Czech, {}, {}); });
        QVERIFY(common::UseLanguage(Language::English, {QStringLiteral("lumavek")},
                                    QStringLiteral(LUMAVEK_TEST_TRANSLATIONS_DIR)));
        ui::TFormKlas& w = Open();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        QVERIFY(d->View()->Drawing());
        const drawing::PlanformDrawing& drawn = *d->View()->Drawing();
        QCOMPARE(drawn.Format().Lang, Language::English);
        QCOMPARE(QString::fromStdString(drawn.Format().Separator), forms::DecimalSeparator());
        const QStringList title = drawn.TitleLines();
        QVERIFY2(title.contains(QStringLiteral("Layout: Conventional layout")), qPrintable(title.join(QLatin1Char('\n'))));
        for (const QString& line : title)
            for (const QChar c : QStringLiteral("áčďéěíňóřšťúůýž„")) QVERIFY2(!line.contains(c), qPrintable(line));
        const QList<QPageSize> a4Printer{QPageSize(QPageSize::A4)};
        QCOMPARE(ui::PaperProblem(a4Printer, drawing::Paper::A3, QStringLiteral("PDF"), forms::WindowFormat()),
                 QStringLiteral("The printer “PDF” has no A3 paper (it has A4). The sheets would come out cut off on "
                                "another paper: choose a paper the printer has in the drawing window, or another "
                                "printer."));
    }

    // After an edit the drawing stays, greyed under the sentence; nothing is
    // given out of it, each output refused with the sentence; the next
    // calculation draws the new texts and gives out again.
    void anEditGreysTheDrawingAndRefusesItsOutputs_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<bool>("writes");  // once lifted, a file is written without a dialog
        QTest::newRow("PDF") << Output::Pdf << true;
        QTest::newRow("SVG") << Output::Svg << true;
        QTest::newRow("PNG") << Output::Png << true;
        QTest::newRow("ruler strip PDF") << Output::RulerPdf << true;
        QTest::newRow("template printed") << Output::PrintTemplate << true;
        QTest::newRow("ruler strip printed") << Output::PrintRuler << true;
        QTest::newRow("print") << Output::Print << false;
        QTest::newRow("print preview") << Output::PrintPreview << false;
        QTest::newRow("ruler strip print") << Output::PrintRulerStrip << false;
    }
    void anEditGreysTheDrawingAndRefusesItsOutputs()
    {
        QFETCH(Output, output);
        QFETCH(bool, writes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out"));
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(!d->Outdated());
        QVERIFY(d->View()->OutdatedArea().isEmpty());
        // The drawing has its colours: the CG in red, the chord in blue.
        QVERIFY(ColouredPixels(d->View()->grab().toImage()) > 50);
        const double cg = d->View()->Drawing()->Cg();
        TypeInto(w.EditR, QStringLiteral("2"));
        QVERIFY(d->Outdated());
        QCOMPARE(d->View()->Outdated(), kOutdatedSentence);
        QCOMPARE(d->View()->accessibleDescription(), kOutdatedSentence);
        // The old drawing, all grey, the sentence in a box inside the view.
        QVERIFY(d->View()->Drawing());
        QCOMPARE(d->View()->Drawing()->Cg(), cg);
        const QRect box = d->View()->OutdatedArea();
        QVERIFY(!box.isEmpty());
        QVERIFY(d->View()->rect().contains(box));
        QCOMPARE(ColouredPixels(d->View()->grab().toImage()), 0);
        QVERIFY(!Give(d, output, path));
        QCOMPARE(errors_->Messages(), QStringList{kOutdatedSentence});
        errors_->Clear();
        // Opened again while outdated, it stays so.
        QCOMPARE(ui::DrawingWindow::Open(&w), d);
        QVERIFY(d->Outdated());
        w.Button1->click();
        QVERIFY(!d->Outdated());
        QVERIFY(d->View()->OutdatedArea().isEmpty());
        QCOMPARE(d->View()->Drawing()->Cg(), DrawingShownNumber(w.EditT));
        QVERIFY(d->View()->Drawing()->Cg() != cg);
        QVERIFY(ColouredPixels(d->View()->grab().toImage()) > 50);
        if (writes) {
            QVERIFY(Give(d, output, path));
            QVERIFY(QFileInfo(path).size() > 0);
        }
        QCOMPARE(errors_->Messages(), QStringList());
    }

    // A drawing window opened after an edit shows the drawing of the last
    // calculation, greyed; before any calculation it shows none.
    void openedAfterAnEditShowsTheLastCalculationGreyed()
    {
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        const double cg = DrawingShownNumber(w.EditT);
        w.EditR->setText(QStringLiteral("20"));
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(d->View()->Drawing());
        QCOMPARE(d->View()->Drawing()->Cg(), cg);
        QVERIFY(d->Outdated());
        d->close();

        ui::TFormKlas fresh;
        ShowAndActivate(&fresh);
        for (int i = 0; i < kDrawingKlasFields.size(); ++i)
            fresh.findChild<QLineEdit*>(kDrawingKlasFields[i])->setText(kDrawingKlasTexts[i]);
        ui::DrawingWindow* none = ui::DrawingWindow::Open(&fresh);
        QVERIFY(!none->View()->Drawing());
        QVERIFY(!none->Outdated());
        QTemporaryDir dir;
        const QString never = dir.filePath(QStringLiteral("never.pdf"));
        QVERIFY(!none->SavePdf(never));
        QVERIFY(!QFileInfo::exists(never));
        QCOMPARE(errors_->Messages(), QStringList{QStringLiteral("Výkres se ukáže po úspěšném výpočtu.")});
        DontSaveWhenAsked();
        fresh.close();
    }

    // A model opened with the drawing open is drawn at once, as calculated;
    // one whose calculation fails leaves no drawing and one message.
    void anOpenedModelIsDrawnAtOnce()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.lumavek"));
        const QString bad = dir.filePath(QStringLiteral("bad.lumavek"));
        ui::TFormKlas& w = Open();
        Fill(With(kDrawingKlasTexts, 1, QStringLiteral("0")));
        QVERIFY(w.Document()->SaveTo(bad));
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        const QString calculated = w.EditT->text();
        QVERIFY(w.Document()->SaveTo(good));
        QVERIFY(w.Document()->NewModel());
        QCOMPARE(w.EditT->text(), QString());
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(!d->View()->Drawing());
        QVERIFY(w.Document()->OpenModelFile(good));
        QCOMPARE(w.EditT->text(), calculated);
        QVERIFY(d->View()->Drawing());
        QCOMPARE(d->View()->Drawing()->Cg(), DrawingShownNumber(w.EditT));
        QVERIFY(!d->Outdated());
        QCOMPARE(errors_->Messages(), QStringList());
        QVERIFY(w.Document()->OpenModelFile(bad));
        QCOMPARE(errors_->Messages(), QStringList{QStringLiteral("Floating point division by zero")});
        QCOMPARE(w.EditB1->text(), QStringLiteral("0"));
        QCOMPARE(w.EditT->text(), QString());
        QVERIFY(!d->View()->Drawing());
        QVERIFY(!d->Outdated());
    }

    void eachLayoutDrawsItsModel()
    {
        struct Case {
            std::unique_ptr<ui::CalculatorWindow> window;
            QStringList fields, texts;
            QString title;
            int surfaces;
        };
        std::vector<Case> cases;
        cases.push_back({std::make_unique<ui::TFormKlas>(), kDrawingKlasFields, kDrawingKlasTexts,
                         QStringLiteral("Klasická konstrukce"), 2});
        cases.push_back({std::make_unique<ui::TFormBiplane>(),
                         {"EditLh", "EditB1h", "EditB2h", "EditXh", "EditLd", "EditB1d", "EditB2d", "EditXd", "EditLv",
                          "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditS", "EditR"},
                         {"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "60", "10"},
                         QStringLiteral("Dvouplošník"), 3});
        cases.push_back({std::make_unique<ui::TFormKachna>(),
                         {"EditL", "EditB1", "EditB2", "EditX", "EditLv", "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditR"},
                         {"1500", "250", "150", "50", "500", "100", "80", "10", "600", "10"}, QStringLiteral("Kachna"), 2});
        cases.push_back({std::make_unique<ui::TFormWing>(), {"EditL", "EditB1", "EditB2", "EditX", "EditR"},
                         {"2000", "250", "150", "200", "5"}, QStringLiteral("Samokřídlo"), 1});
        for (Case& c : cases) {
            ShowAndActivate(c.window.get());
            for (int i = 0; i < c.fields.size(); ++i)
                c.window->findChild<QLineEdit*>(c.fields[i])->setText(c.texts[i]);
            c.window->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            ui::DrawingWindow* d = ui::DrawingWindow::Open(c.window.get());
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QCOMPARE(d->windowTitle(), QStringLiteral("Výkres – ") + c.title);
            QVERIFY2(d->View()->Drawing(), qPrintable(c.title));
            QCOMPARE(static_cast<int>(d->View()->Drawing()->Surfaces().size()), c.surfaces);
            // The canard shows its CG ahead of the leading edge in EditT
            // ("před"), behind it in EditTza.
            const auto* ahead = c.window->findChild<QLineEdit*>(QStringLiteral("EditT"));
            const auto* behind = c.window->findChild<QLineEdit*>(QStringLiteral("EditTza"));
            const double shown = behind ? (ahead->text().isEmpty() ? QLocale().toDouble(behind->text())
                                                                   : -QLocale().toDouble(ahead->text()))
                                        : QLocale().toDouble(ahead->text());
            QCOMPARE(d->View()->Drawing()->Cg(), shown);
            // Zoomed to fit: the whole drawing inside the view.
            const QRectF b = d->View()->Drawing()->Bounds();
            const QRectF shownRect(d->View()->ToWidget(b.topLeft()), d->View()->ToWidget(b.bottomRight()));
            QVERIFY(QRectF(d->View()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shownRect));
            QVERIFY(shownRect.width() > d->View()->width() * 0.9 || shownRect.height() > d->View()->height() * 0.9);
            DontSaveWhenAsked();
            c.window->close();
        }
    }

    void zoomWheelDragAndTrueSize()
    {
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        ui::DrawingView* v = d->View();
        const double fit = v->Scale();
        QTest::keyClick(v, Qt::Key_Plus, Qt::ControlModifier);
        // One step multiplies the scale by 1.25 and the opposite step divides by it, so a scale of
        // 0.4 goes to 0.5 and back to 0.4.
        QCOMPARE(v->Scale(), fit * 1.25);
        QTest::keyClick(v, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(v->Scale(), fit);
        // The wheel zooms about the pointer: the millimetre under it stays.
        const QPointF at(100, 80);
        // Inverts ToWidget, which is origin plus millimetres times scale. With an origin of (20,
        // 30) and a scale of 0.5, the point (100, 80) is (160, 100) mm. It has to be taken before
        // the wheel event changes both.
        const QPointF mm = (at - v->ToWidget({0, 0})) / v->Scale();
        // An angle delta of 120 is one notch of an ordinary wheel.
        QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &wheel);
        QCOMPARE(v->Scale(), fit * 1.25);
        QVERIFY(std::abs(v->ToWidget(mm).x() - at.x()) < 1e-6);
        // Dragging moves the drawing with the pointer.
        const QPointF origin = v->ToWidget({0, 0});
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(50, 50));
        // Built by hand because a drag needs the left button held in buttons(), which
        // QTest::mouseMove has no argument for. The move from (50, 50) to (80, 70) gives the shift
        // of (30, 20) checked below.
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 70), v->mapToGlobal(QPointF(80, 70)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(80, 70));
        QCOMPARE(v->ToWidget({0, 0}), origin + QPointF(30, 20));
        // 1:1 on the screen: a millimetre of the model is a millimetre of the screen.
        v->TrueSize();
        const QScreen* s = v->screen();
        // Pixels across the screen over its width in millimetres: 1600 pixels on 400 mm give a
        // scale of 4.
        QCOMPARE(v->Scale(), s->geometry().width() / s->physicalSize().width());
        // A new size of the window fits the drawing again.
        d->resize(d->width() + 100, d->height() + 50);
        QTRY_VERIFY(v->Fitted());
    }

    void previewShowsTheTemplatesPages()
    {
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        const auto expected =
            drawing::TemplateTiling(*d->View()->Drawing(), drawing::Paper::A4, ui::DrawingWindow::PrinterCorrection({}));
        // Stays -1 if the dialog or its pages are never reached, so the final comparison fails.
        int pages = -1;
        // Queued before PrintPreview because the dialog holds that call until it is closed; the
        // lambda runs from the dialog's event loop, counts the pages and closes it.
        QTimer::singleShot(0, d, [&] {
            auto* preview = d->findChild<QPrintPreviewDialog*>();
            if (!preview) return;
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            // The preview fills its pages while events run, so the count is polled until it is
            // above 0.
            QTRY_VERIFY(widget && widget->pageCount() > 0);
            pages = widget->pageCount();
            preview->reject();
        });
        d->PrintPreview();
        QCOMPARE(pages, expected.Pages());
    }

    // Every menu of every window gives each of its letters to one entry:
    // Alt+S, N opens a new model, not the recent ones.
    void everyMenusMnemonicsAreUnique()
    {
        ui::TFormKlas& w = Open();
        ExpectUniqueMnemonics(w.MenuBar(), QStringLiteral("Klasická konstrukce"));
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        ExpectUniqueMnemonics(d->MenuBar(), QStringLiteral("Výkres"));
        ui::TFormBiplane biplane;
        ExpectUniqueMnemonics(biplane.MenuBar(), QStringLiteral("Dvouplošník"));
        ui::TFormKachna canard;
        ExpectUniqueMnemonics(canard.MenuBar(), QStringLiteral("Kachna"));
        ui::TFormWing wing;
        ExpectUniqueMnemonics(wing.MenuBar(), QStringLiteral("Samokřídlo"));
        ui::TForm1 chooser;
        ExpectUniqueMnemonics(chooser.MenuBar(), QStringLiteral("výběr uspořádání"));
    }

    // The arrows move the view over the drawing, + and - zoom, and the
    // scroll bars say where the view lies and move it.
    void arrowsPanPlusMinusZoomScrollBarsFollow()
    {
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        ui::DrawingView* v = d->View();
        auto* h = d->findChild<QScrollBar*>(QStringLiteral("HorizontalScrollBar"));
        auto* vbar = d->findChild<QScrollBar*>(QStringLiteral("VerticalScrollBar"));
        QVERIFY(h && vbar);
        const double fit = v->Scale();
        QTest::keyClick(v, Qt::Key_Plus);
        QCOMPARE(v->Scale(), fit * 1.25);
        QTest::keyClick(v, Qt::Key_Plus);
        // Zoomed in, the drawing is wider than the view: the bar can move.
        QVERIFY(h->maximum() > h->minimum());
        const QPointF origin = v->ToWidget({0, 0});
        const int before = h->value();
        QTest::keyClick(v, Qt::Key_Right);
        QVERIFY(v->ToWidget({0, 0}).x() < origin.x());
        QVERIFY(std::abs(h->value() - (before + (origin.x() - v->ToWidget({0, 0}).x()))) <= 1);
        QTest::keyClick(v, Qt::Key_Down);
        QVERIFY(v->ToWidget({0, 0}).y() < origin.y());
        QTest::keyClick(v, Qt::Key_Left);
        QTest::keyClick(v, Qt::Key_Up);
        QCOMPARE(v->ToWidget({0, 0}), origin);
        // The bar moves the view.
        h->setValue(h->value() + 40);
        QCOMPARE(v->ToWidget({0, 0}).x(), origin.x() - 40);
        QTest::keyClick(v, Qt::Key_Minus);
        QTest::keyClick(v, Qt::Key_Minus);
        QVERIFY(std::abs(v->Scale() - fit) < 1e-9);
    }

    void titleNamesTheModel()
    {
        ui::TFormKlas& w = Open();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QCOMPARE(d->windowTitle(), QStringLiteral("Výkres – Klasická konstrukce"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Větroň.lumavek"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "lumavek-model", "version": 1, "layout": "classic", "name": "Větroň", "note": "",
 "fields": {"L": "1500", "B1": "250", "B2": "180", "Xn": "40", "Lvop": "520", "B1vop": "140", "B2vop": "110",
            "Xnv": "20", "Lkv": "780", "R": "10"}})");
        file.close();
        QVERIFY(w.Document()->OpenModelFile(path));
        QTRY_COMPARE(d->windowTitle(), QStringLiteral("Výkres – Klasická konstrukce – Větroň"));
    }

    // The save dialogs start beside the model's file with its name, else in
    // the folder last used, and never in a folder that is not there.
    void saveDialogsStartWhereTheFolderIs()
    {
        QTemporaryDir dir;
        const QString model = dir.filePath(QStringLiteral("Větroň.lumavek"));
        QCOMPARE(ui::SuggestedSavePath(model, QStringLiteral("Větroň 2"), QString(), QStringLiteral(".pdf")),
                 dir.filePath(QStringLiteral("Větroň.pdf")));
        const QString gone = dir.filePath(QStringLiteral("gone/Model.lumavek"));
        QCOMPARE(ui::SuggestedSavePath(gone, QString(), dir.path(), QStringLiteral(".svg")),
                 dir.filePath(QStringLiteral("Model.svg")));
        // No file, a missing last folder: the documents folder when it is
        // there, else the home folder, with the model's name.
        const QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString expected = QFileInfo(home).isDir() ? home : QDir::homePath();
        QCOMPARE(ui::SuggestedSavePath(QString(), QStringLiteral("Cvičný"), dir.filePath(QStringLiteral("nope")),
                                       QStringLiteral(".png")),
                 QDir(expected).filePath(QStringLiteral("Cvičný.png")));
        QCOMPARE(QFileInfo(ui::SuggestedSavePath(QString(), QString(), QString(), QStringLiteral(".pdf"))).fileName(),
                 QStringLiteral("model.pdf"));
        for (const QString& p : {ui::SuggestedSavePath(QString(), QString(), QString(), QStringLiteral(".pdf")),
                                 ui::SuggestedSavePath(gone, QString(), QString(), QStringLiteral(".pdf"))})
            QVERIFY2(QFileInfo(QFileInfo(p).absolutePath()).isDir(), qPrintable(p));
    }

    // From its first showing, the window's frame lies on the screen.
    void wholeOnTheScreenFromTheFirstShowing()
    {
        ui::TFormKlas& w = Open();
        const QRect screen = w.screen()->availableGeometry();
        // The calculator at the right edge: the drawing goes left or over it,
        // never past the edge.
        w.move(screen.right() - w.frameGeometry().width() - 100, 40);
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(screen.contains(d->frameGeometry()));
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY2(screen.contains(d->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                                  .arg(d->frameGeometry().x())
                                                                  .arg(d->frameGeometry().y())
                                                                  .arg(d->frameGeometry().width())
                                                                  .arg(d->frameGeometry().height())));
    }

    // At the fit zoom no text too small to read is drawn (nor the title
    // block); zoomed in, the labels are there, and none covers another.
    void readableLabelsOnly()
    {
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        d->resize(500, 400);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        ui::DrawingView* v = d->View();
        v->ZoomToFit();
        for (const DrawnText& t : TextsOf(v))
            QVERIFY2(t.box.height() >= ui::DrawingView::kReadablePixels * 0.9,
                     qPrintable(t.text + QStringLiteral(" ") + QString::number(t.box.height())));
        for (int i = 0; i < 12; ++i) v->ZoomIn();
        // The CG's mark in the middle of the view: its label is drawn.
        v->PanBy(QPointF(v->width() / 2.0, v->height() / 2.0) - v->ToWidget({0, v->Drawing()->Cg()}));
        const std::vector<DrawnText> texts = TextsOf(v);
        QVERIFY(std::any_of(texts.begin(), texts.end(),
                            [](const DrawnText& t) { return t.text.startsWith(QStringLiteral("těžiště")); }));
    }

    // A printer with margins (as every laser and inkjet printer has) refuses
    // a page without them, and with it the paper: each sheet's paper and
    // orientation are set with the printer's own minimum margins instead.
    void sheetLayoutKeepsPaperAndOrientationOnAPrinterWithMargins()
    {
        const QMarginsF minimum(4.2, 4.2, 4.2, 4.2);
        const QPageLayout printer(QPageSize(QPageSize::A4), QPageLayout::Portrait, minimum, QPageLayout::Millimeter,
                                  minimum);
        QPageLayout zero = printer;
        QVERIFY(!zero.setMargins(QMarginsF(0, 0, 0, 0)));
        for (const drawing::Paper paper : {drawing::Paper::A4, drawing::Paper::A3, drawing::Paper::Letter})
            for (const bool landscape : {false, true}) {
                const QPageLayout l = ui::SheetLayout(printer, paper, landscape);
                QVERIFY(l.isValid());
                QCOMPARE(l.pageSize().id(), drawing::PageSizeId(paper));
                QCOMPARE(l.orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
                QCOMPARE(l.margins(), minimum);
                QVERIFY(ui::LayoutProblem(l, paper, landscape, QStringLiteral("Laser")).isEmpty());
            }
        // A printer that states its margins in points keeps them as they are.
        const QPageLayout points(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                 QPageLayout::Point, QMarginsF(12, 12, 12, 12));
        const QPageLayout fromPoints = ui::SheetLayout(points, drawing::Paper::A3, true);
        QVERIFY(std::abs(fromPoints.margins(QPageLayout::Point).left() - 12) < 0.01);
        QCOMPARE(fromPoints.orientation(), QPageLayout::Landscape);
        // A print system that takes a paper its printer lacks is not trusted:
        // the printer's own papers decide.
        const QList<QPageSize> a4Printer{QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4)};
        QVERIFY(ui::PaperProblem(a4Printer, drawing::Paper::A4, QStringLiteral("PDF")).isEmpty());
        QCOMPARE(ui::PaperProblem(a4Printer, drawing::Paper::A3, QStringLiteral("PDF")),
                 QStringLiteral("Tiskárna „PDF“ nemá papír A3 (má %1, A4). Listy by vyšly na jiném papíře "
                                "oříznuté: zvolte v okně výkresu papír, který tiskárna má, nebo jinou tiskárnu.")
                     .arg(QPageSize(QPageSize::Letter).name()));
        QVERIFY(ui::PaperProblem({}, drawing::Paper::A3, QString()).isEmpty());
        // What the printer gave instead is said, before anything is printed.
        const QString problem = ui::LayoutProblem(printer, drawing::Paper::A3, true, QStringLiteral("Laser"));
        QVERIFY2(problem.startsWith(QStringLiteral("Tiskárna „Laser“ nepřijala papír A3 na šířku (nabízí A4 na výšku).")),
                 qPrintable(problem));
    }

    // Pages per sheet, fit to page and scaling would shrink the template:
    // set back to one page per sheet at 100 %, the other options kept.
    void printOptionsKeepTheTrueSize()
    {
        const QStringList options = ui::TrueSizeOptions({QStringLiteral("media"), QStringLiteral("A4"),
                                                         QStringLiteral("number-up"), QStringLiteral("2"),
                                                         QStringLiteral("fit-to-page"), QStringLiteral("true"),
                                                         QStringLiteral("scaling"), QStringLiteral("71")});
        QMap<QString, QString> by;
        for (int i = 0; i + 1 < options.size(); i += 2) {
            QVERIFY2(!by.contains(options[i]), qPrintable(options[i]));
            by[options[i]] = options[i + 1];
        }
        QCOMPARE(by.value(QStringLiteral("media")), QStringLiteral("A4"));
        QCOMPARE(by.value(QStringLiteral("number-up")), QStringLiteral("1"));
        QCOMPARE(by.value(QStringLiteral("fit-to-page")), QStringLiteral("false"));
        QCOMPARE(by.value(QStringLiteral("print-scaling")), QStringLiteral("none"));
        QVERIFY(!by.contains(QStringLiteral("scaling")));
    }

    // The page range prints the sheets asked for, so one spoiled sheet can
    // be printed again.
    void pageRangePrintsTheSheetsAskedFor()
    {
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("one.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(3, 4);
        QCOMPARE(ui::PagesToPrint(printer, 9), (std::vector<int>{2, 3}));
        d->PrintTemplate(&printer);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        QCOMPARE(out.count(QStringLiteral("list 3/")), 1);
        QCOMPARE(out.count(QStringLiteral("list 4/")), 1);
        QCOMPARE(out.count(QStringLiteral("list 1/")), 0);
        printer.setPrintRange(QPrinter::AllPages);
        QCOMPARE(ui::PagesToPrint(printer, 3), (std::vector<int>{0, 1, 2}));
    }

    // Two calibrations in a row converge: on a printer that prints x 0,98
    // and y 1,01, the second measurement of a corrected print builds on the
    // first factor instead of undoing it.
    void twoCalibrationsInARowConverge()
    {
        const double printerX = 0.98, printerY = 1.01;
        const auto printed = [&](drawing::Correction c) { return std::pair{100 * c.x * printerX, 100 * c.y * printerY}; };
        drawing::Correction c;
        auto [x, y] = printed(c);  // the uncorrected test sheet
        c = ui::Calibrated(c, x, y, ui::MeasuredPrint::Uncorrected);
        std::tie(x, y) = printed(c);
        QVERIFY(std::abs(x - 100) < 1e-9 && std::abs(y - 100) < 1e-9);
        // Measured again on the corrected template: nothing more to do.
        const drawing::Correction again = ui::Calibrated(c, x, y, ui::MeasuredPrint::Corrected);
        QVERIFY(std::abs(again.x - c.x) < 1e-12 && std::abs(again.y - c.y) < 1e-12);
        // A rough first measurement (99 mm read as 98,5) is mended by the
        // second on the corrected print.
        drawing::Correction rough = ui::Calibrated({}, 98.5, 101.5, ui::MeasuredPrint::Uncorrected);
        std::tie(x, y) = printed(rough);
        rough = ui::Calibrated(rough, x, y, ui::MeasuredPrint::Corrected);
        std::tie(x, y) = printed(rough);
        QVERIFY(std::abs(x - 100) < 1e-9 && std::abs(y - 100) < 1e-9);
    }

    // The dialog says what the correction applies to and asks which print
    // was measured: measured on a corrected print, the values build on the
    // factor kept.
    void correctionDialogBuildsOnTheKeptFactor()
    {
        ui::TFormKlas& w = Open();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QString printer, about;
        const auto enter = [&](int measuredPrint, double x, double y) {
            QTimer::singleShot(0, d, [&, measuredPrint, x, y] {
                auto* dialog = d->findChild<QDialog*>(QStringLiteral("PrinterCorrection"));
                if (!dialog) return;
                printer = dialog->findChild<QComboBox*>(QStringLiteral("Printer"))->currentText();
                about = dialog->findChild<QLabel*>(QStringLiteral("About"))->text();
                dialog->findChild<QComboBox*>(QStringLiteral("MeasuredPrint"))->setCurrentIndex(measuredPrint);
                dialog->findChild<QDoubleSpinBox*>(QStringLiteral("MeasuredX"))->setValue(x);
                dialog->findChild<QDoubleSpinBox*>(QStringLiteral("MeasuredY"))->setValue(y);
                dialog->accept();
            });
            d->EnterPrinterCorrection();
        };
        enter(0, 98, 101);  // the uncorrected test sheet
        QVERIFY(about.contains(QStringLiteral("„Tisk…“")) && about.contains(QStringLiteral("bez korekce")));
        const drawing::Correction first = ui::DrawingWindow::PrinterCorrection(printer);
        QVERIFY(std::abs(first.x - 100 / 98.0) < 1e-9 && std::abs(first.y - 100 / 101.0) < 1e-9);
        enter(1, 100.5, 100);  // a corrected print, still a little long across
        const drawing::Correction second = ui::DrawingWindow::PrinterCorrection(printer);
        QVERIFY(std::abs(second.x - first.x * 100 / 100.5) < 1e-9);
        QVERIFY(std::abs(second.y - first.y) < 1e-9);
    }

    // "Uložit jako PDF pro tiskárnu…": corrected by the printer's factors,
    // its name and factors on every sheet; the plain PDF stays uncorrected.
    void correctedPdfNamesItsPrinterOnEverySheet()
    {
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        ui::DrawingWindow::SetPrinterCorrection(QStringLiteral("Laser v dílně"), drawing::Correction::FromMeasured(98, 101));
        QTemporaryDir dir;
        const QString corrected = dir.filePath(QStringLiteral("c.pdf")), plain = dir.filePath(QStringLiteral("p.pdf"));
        QVERIFY(d->SaveCorrectedPdf(corrected, QStringLiteral("Laser v dílně")));
        QVERIFY(d->SavePdf(plain));
        const auto text = [](const QString& pdf) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            p.waitForFinished();
            return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        };
        const QStringList sheets = text(corrected);
        QVERIFY(sheets.size() > 1);
        for (const QString& sheet : sheets)
            QVERIFY2(QString(sheet).replace(QLatin1Char('\n'), QLatin1Char(' '))
                         .contains(QStringLiteral("korekce pro tiskárnu „Laser v dílně“: X 1,0204, Y 0,9901")),
                     qPrintable(sheet));
        for (const QString& sheet : text(plain)) QVERIFY(!sheet.contains(QStringLiteral("korekce")));
        // The bars of the corrected PDF: 100 mm times the factors.
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                             QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("2"),
                                             QStringLiteral("-l"), QStringLiteral("2"), corrected, dir.filePath(QStringLiteral("s"))});
        QVERIFY(p.waitForFinished(120000));
        const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("s*.png")});
        QCOMPARE(pngs.size(), 1);
        const QImage page(dir.filePath(pngs.front()));
        const auto t = drawing::TemplateTiling(*d->View()->Drawing(), drawing::Paper::A4,
                                               drawing::Correction::FromMeasured(98, 101));
        const int row = static_cast<int>(std::lround((t.pageHeight - drawing::kPageMargin - drawing::kFooterHeight + 6) * 10));
        const int column = static_cast<int>(std::lround((t.pageWidth - drawing::kPageMargin - drawing::kSideStrip / 2) * 10));
        QVERIFY(std::abs(DrawingRowRun(page, 100, row) - 1000 * 100 / 98.0) <= 2);
        QVERIFY(std::abs(DrawingColumnRun(page, column, 150) - 1000 * 100 / 101.0) <= 2);
    }

    void printerCorrectionChangesTheBars()
    {
        ui::TFormKlas& w = Open();
        Fill({"300", "120", "80", "10", "200", "60", "40", "5", "300", "10"});
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The bars of a test print measured 98 and 102 mm on this printer.
        ui::DrawingWindow::SetPrinterCorrection(printer.printerName(), drawing::Correction::FromMeasured(98, 102));
        // The correction is stored under this printer's name and has to be set before printing to
        // reach the page.
        d->PrintTemplate(&printer);
        QProcess p;
        // At 254 dpi one millimetre is exactly 10 pixels, so a 100 mm bar without correction would
        // be 1000 pixels long. Only the first page is rendered; pdftoppm must be installed.
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                             QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("1"), pdf, dir.filePath(QStringLiteral("p"))});
        QVERIFY(p.waitForFinished(120000));
        // A pattern, because pdftoppm appends the page number to the prefix and pads it according
        // to the number of pages.
        const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("p*.png")});
        QCOMPARE(pngs.size(), 1);
        const QImage page(dir.filePath(pngs.front()));
        const auto t = drawing::TemplateTiling(*d->View()->Drawing(), drawing::Paper::A4,
                                               drawing::Correction::FromMeasured(98, 102));
        // Both probe positions are worked out in millimetres from the page's layout and multiplied
        // by 10 for pixels. The row lies 6 mm below the top of the footer, the column in the
        // middle of the right side strip, so a changed layout constant moves them along.
        const int row = static_cast<int>(std::lround((t.pageHeight - drawing::kPageMargin - drawing::kFooterHeight + 6) * 10));
        const int column = static_cast<int>(std::lround((t.pageWidth - drawing::kPageMargin - drawing::kSideStrip / 2) * 10));
        // A bar that came out at 98 mm must be drawn longer, 1000 * 100 / 98 = 1020.4 pixels, so
        // 1019 to 1022 pass. The one measured at 102 mm must be shorter, 980.4 pixels, so 979 to
        // 982 pass.
        QVERIFY(std::abs(DrawingRowRun(page, 100, row) - 1000 * 100 / 98.0) <= 2);
        QVERIFY(std::abs(DrawingColumnRun(page, column, 150) - 1000 * 100 / 102.0) <= 2);
    }

    // A calculation whose model cannot be drawn (a point beyond 100 m)
    // takes the previous model's drawing away, says why in the view, and
    // every output is refused with that reason.
    void aModelThatCannotBeDrawnClearsTheDrawing_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<QString>("span");
        for (const auto& [name, span] : {std::pair{"250 m", QStringLiteral("250000")},
                                         std::pair{"64 digits", QString(64, QLatin1Char('9'))}}) {
            QTest::addRow("%s, PDF", name) << Output::Pdf << span;
            QTest::addRow("%s, SVG", name) << Output::Svg << span;
            QTest::addRow("%s, PNG", name) << Output::Png << span;
            QTest::addRow("%s, ruler strip PDF", name) << Output::RulerPdf << span;
            QTest::addRow("%s, template printed", name) << Output::PrintTemplate << span;
            QTest::addRow("%s, print", name) << Output::Print << span;
            QTest::addRow("%s, print preview", name) << Output::PrintPreview << span;
        }
    }
    void aModelThatCannotBeDrawnClearsTheDrawing()
    {
        QFETCH(Output, output);
        QFETCH(QString, span);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out"));
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(d->View()->Drawing());
        // Calculated, but not drawn.
        Fill(With(kDrawingKlasTexts, 0, span));
        w.Button1->click();
        QVERIFY(!w.EditT->text().isEmpty());
        QCOMPARE(errors_->Messages(), QStringList());
        QVERIFY(!d->View()->Drawing());
        const QString why = QStringLiteral("Rozměry modelu jsou příliš velké na výkres.");
        QCOMPARE(d->View()->Message(), why);
        QVERIFY(!Give(d, output, path));
        QCOMPARE(errors_->Messages(), QStringList{why});
    }

    // A template beyond the most sheets is neither written nor printed nor
    // previewed; the message gives the count.
    void tooManySheetsAreRefused_data()
    {
        QTest::addColumn<Output>("output");
        QTest::newRow("PDF") << Output::Pdf;
        QTest::newRow("template printed") << Output::PrintTemplate;
        QTest::newRow("print") << Output::Print;
        QTest::newRow("print preview") << Output::PrintPreview;
    }
    void tooManySheetsAreRefused()
    {
        QFETCH(Output, output);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out"));
        ui::TFormKlas& w = Open();
        Fill(With(kDrawingKlasTexts, 0, QStringLiteral("99000")));
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(d->View()->Drawing());
        const int sheets = drawing::TemplateTiling(*d->View()->Drawing(), drawing::Paper::A4).Pages();
        QVERIFY(sheets > drawing::kMostTemplateSheets);
        QVERIFY(!Give(d, output, path));
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY2(errors_->Messages()[0].contains(QStringLiteral("Šablona by měla %1 listů papíru, víc než 500.").arg(sheets)),
                 qPrintable(errors_->Messages()[0]));
    }

    // Above a few dozen sheets "Tisk…" asks first; "Zrušit" prints nothing
    // and opens no printer dialog.
    void manySheetsAskBeforePrinting()
    {
        ui::TFormKlas& w = Open();
        // 6 m of span and 1 m of chord: only the sheets with drawing on them
        // are still more than a few dozen.
        Fill(With(With(With(kDrawingKlasTexts, 0, QStringLiteral("6000")), 1, QStringLiteral("1000")), 2,
                  QStringLiteral("800")));
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        QVERIFY(d->View()->Drawing());
        const int sheets =
            drawing::TemplateTiling(*d->View()->Drawing(), drawing::Paper::A4, ui::DrawingWindow::PrinterCorrection({}))
                .Pages();
        QVERIFY(sheets > drawing::kTemplateSheetsAskedAbout && sheets <= drawing::kMostTemplateSheets);
        QString asked, name;
        QTimer::singleShot(0, d, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            asked = box->text();
            name = box->objectName();
            box->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        d->Print();
        QCOMPARE(name, QStringLiteral("ManySheets"));
        QCOMPARE(asked, QStringLiteral("Šablona se vytiskne na %1 listů papíru. Tisknout?").arg(sheets));
        QCOMPARE(errors_->Messages(), QStringList());
    }

    // The largest PNG is written while the window's thread goes on (its
    // timers fire, its windows paint); a larger one is refused with the
    // highest resolution that fits.
    void largePngNeitherFreezesNorExceedsTheBound()
    {
        QTemporaryDir dir;
        ui::TFormKlas& w = Open();
        Fill(kDrawingKlasTexts);
        w.Button1->click();
        ui::DrawingWindow* d = ui::DrawingWindow::Open(&w);
        const QRectF bounds = d->View()->Drawing()->Bounds();
        // The resolution that makes the picture almost as large as allowed.
        const double dpi =
            std::floor(25.4 * std::sqrt(drawing::kLargestPngPixels * 0.9 / (bounds.width() * bounds.height())));
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        QVERIFY(d->SavePng(dir.filePath(QStringLiteral("large.png")), dpi));
        timer.stop();
        QVERIFY2(ticks > 0, "the window's thread stood still while the picture was written");
        QVERIFY(QImageReader(dir.filePath(QStringLiteral("large.png"))).size().width() > 1000);
        QCOMPARE(errors_->Messages(), QStringList());
        // Three times the pixels: refused, with the resolution that fits.
        QVERIFY(!d->SavePng(dir.filePath(QStringLiteral("larger.png")), std::floor(dpi * std::sqrt(3.0))));
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY2(errors_->Messages()[0].contains(QStringLiteral("nejvýš smí mít 40 milionů; zvolte rozlišení nejvýš ")),
                 qPrintable(errors_->Messages()[0]));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("larger.png"))));
    }

    // What the correction dialog can take, its ends too, is kept as entered;
    // a damaged setting gives no correction.
    void printerCorrectionKeepsTheDialogsEnds()
    {
        ui::DrawingWindow::SetPrinterCorrection(QStringLiteral("P"), drawing::Correction::FromMeasured(50, 150));
        const drawing::Correction c = ui::DrawingWindow::PrinterCorrection(QStringLiteral("P"));
        QCOMPARE(c.x, 2.0);
        QCOMPARE(c.y, 100 / 150.0);
        ui::DrawingWindow::SetPrinterCorrection(QStringLiteral("P"), drawing::Correction{2.5, 0.4});
        const drawing::Correction damaged = ui::DrawingWindow::PrinterCorrection(QStringLiteral("P"));
        QCOMPARE(damaged.x, 1.0);
        QCOMPARE(damaged.y, 1.0);
    }

    // A FIFO at the settings file is not read for the printer corrections
    // (it would stop the window for good): no correction.
    void printerSettingsFifoIsNotRead()
    {
        QTemporaryDir dir;
        common::settings::SetFolder(dir.path());
        const QString fifo = common::settings::File();
        QVERIFY(QDir().mkpath(QFileInfo(fifo).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const drawing::Correction c = ui::DrawingWindow::PrinterCorrection(QStringLiteral("P"));
        QCOMPARE(c.x, 1.0);
        QCOMPARE(c.y, 1.0);
        ui::DrawingWindow::SetPrinterCorrection(QStringLiteral("P"), drawing::Correction::FromMeasured(98, 102));
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        common::settings::SetFolder(settings_->path());
    }

    // A print dialog's "Print to file": the file is put in place as every
    // output is, never written through what stands at the path.
    void printingToAFileWritesItAsEveryOutput_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("paints");
        QTest::addColumn<bool>("written");
        QTest::newRow("an old file") << QStringLiteral("file") << true << true;
        QTest::newRow("no file yet") << QStringLiteral("none") << true << true;
        QTest::newRow("nothing painted") << QStringLiteral("file") << false << false;
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << true << false;
        QTest::newRow("a folder") << QStringLiteral("folder") << true << false;
        QTest::newRow("a link in a sticky folder") << QStringLiteral("sticky link") << true << false;
    }
    void printingToAFileWritesItAsEveryOutput()
    {
        QFETCH(QString, at);
        QFETCH(bool, paints);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("sheets.pdf"));
        const QString own = dir.filePath(QStringLiteral("own.pdf"));
        const auto write = [](const QString& file, const QByteArray& bytes, int mode) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode), 0);
        };
        if (at == QLatin1String("file")) write(path, "old", 0640);
        if (at == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (at == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
        if (at == QLatin1String("sticky link")) {
            const QString shared = dir.filePath(QStringLiteral("shared"));
            QVERIFY(QDir().mkdir(shared));
            QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
            write(own, "mine", 0600);
            path = QDir(shared).filePath(QStringLiteral("sheets.pdf"));
            QVERIFY(QFile::link(own, path));
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        bool painted = false;
        QString error;
        const bool ok = ui::PaintToPrinter(&printer, [&] {
            painted = true;
            if (!paints) return;
            QPainter p(&printer);
            p.drawText(QPointF(100, 100), QStringLiteral("sheet"));
        }, &error, CzechFormat());
        QCOMPARE(printer.outputFileName(), path);
        const bool refused = at == QLatin1String("fifo") || at == QLatin1String("folder") || at == QLatin1String("sticky link");
        QCOMPARE(ok, !refused);
        QCOMPARE(painted, !refused);
        QCOMPARE(error.isEmpty(), !refused);
        if (refused) QVERIFY2(error.contains(path), qPrintable(error));
        // Nothing left beside it.
        const QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : left) QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
        if (at == QLatin1String("fifo")) QVERIFY(!QFileInfo(path).isFile());
        if (at == QLatin1String("sticky link")) {
            QVERIFY(QFileInfo(path).isSymLink());
            QFile f(own);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("mine"));
        }
        if (refused) return;
        QFile f(path);
        if (at == QLatin1String("none") && !written) {
            QVERIFY(!f.exists());
            return;
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.startsWith("%PDF"), written);
        if (!written) QCOMPARE(bytes, QByteArray("old"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(int(st.st_mode & 07777), at == QLatin1String("none") ? int(0666 & ~mask) : 0640);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// here, after the class.
LUMAVEK_UI_TEST(DrawingWindowTest)
#include "drawing_window_test.moc"
