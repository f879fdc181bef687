// The drawing window: beside its calculator window and following it, a new
// drawing after each successful calculation only, greyed and giving nothing
// out while the texts are not those it was drawn from, zoom and pan, the
// print preview's pages, the printer correction measured on the printed bars.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "drawing_window.h"
#include "evaluate.h"
#include "form_biplane.h"
#include "form_kachna.h"
#include "form_klas.h"
#include "form_wing.h"
#include "platform.h"
#include "settings.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

const QStringList kDrawingKlasFields = {"EditL",     "EditB1",    "EditB2",  "EditXn", "EditLvop",
                                 "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"};
const QStringList kDrawingKlasTexts = {"1500", "250", "180", "40", "520", "140", "110", "20", "780", "10"};

double DrawingShownNumber(const QLineEdit* field) { return QLocale().toDouble(field->text()); }

// The dark run through (x, y) along the row.
int DrawingRowRun(const QImage& image, int x, int y)
{
    const auto dark = [&](int i) { return qGray(image.pixel(i, y)) < 128; };
    if (!dark(x)) return 0;
    int lo = x, hi = x;
    while (lo > 0 && dark(lo - 1)) --lo;
    while (hi + 1 < image.width() && dark(hi + 1)) ++hi;
    return hi - lo + 1;
}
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

}  // namespace

Q_DECLARE_METATYPE(Output)

class DrawingWindowTest : public QObject, private WindowFixture<ui::TFormKlas> {
    Q_OBJECT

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
        QVERIFY(d->isWindow());
        QVERIFY(d->frameGeometry().left() > w.frameGeometry().right() ||
                d->frameGeometry().right() >= w.screen()->availableGeometry().right() - 1);
        // Opening again raises the same window.
        QCOMPARE(ui::DrawingWindow::Open(&w), d);
        // Small enough to stay beside it on the test's screen.
        d->resize(240, 160);
        w.move(10, 10);
        QTRY_COMPARE(d->frameGeometry().top(), w.frameGeometry().top());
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
        const QRect classic(297, 177, 493, 380);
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
        QVERIFY(!w.findChild<ui::DrawingWindow*>());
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
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY(d->View()->Drawing());
        QCOMPARE(d->View()->Drawing()->Cg(), first);
        // The next successful one draws the new model.
        Fill(With(kDrawingKlasTexts, 9, QStringLiteral("20")));
        w.Button1->click();
        QCOMPARE(d->View()->Drawing()->Cg(), DrawingShownNumber(w.EditT));
        QVERIFY(d->View()->Drawing()->Cg() < first);
        QCOMPARE(d->View()->Drawing()->Margin(), 20.0);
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
        QCOMPARE(v->Scale(), fit * 1.25);
        QTest::keyClick(v, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(v->Scale(), fit);
        // The wheel zooms about the pointer: the millimetre under it stays.
        const QPointF at(100, 80);
        const QPointF mm = (at - v->ToWidget({0, 0})) / v->Scale();
        QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &wheel);
        QCOMPARE(v->Scale(), fit * 1.25);
        QVERIFY(std::abs(v->ToWidget(mm).x() - at.x()) < 1e-6);
        // Dragging moves the drawing with the pointer.
        const QPointF origin = v->ToWidget({0, 0});
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(50, 50));
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 70), v->mapToGlobal(QPointF(80, 70)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(80, 70));
        QCOMPARE(v->ToWidget({0, 0}), origin + QPointF(30, 20));
        // 1:1 on the screen: a millimetre of the model is a millimetre of the screen.
        v->TrueSize();
        const QScreen* s = v->screen();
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
        int pages = -1;
        QTimer::singleShot(0, d, [&] {
            auto* preview = d->findChild<QPrintPreviewDialog*>();
            if (!preview) return;
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            QTRY_VERIFY(widget && widget->pageCount() > 0);
            pages = widget->pageCount();
            preview->reject();
        });
        d->PrintPreview();
        QCOMPARE(pages, expected.Pages());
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
        d->PrintTemplate(&printer);
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                             QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("1"), pdf, dir.filePath(QStringLiteral("p"))});
        QVERIFY(p.waitForFinished(120000));
        const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("p*.png")});
        QCOMPARE(pngs.size(), 1);
        const QImage page(dir.filePath(pngs.front()));
        const auto t = drawing::TemplateTiling(*d->View()->Drawing(), drawing::Paper::A4,
                                               drawing::Correction::FromMeasured(98, 102));
        const int row = static_cast<int>(std::lround((t.pageHeight - drawing::kPageMargin - drawing::kFooterHeight + 6) * 10));
        const int column = static_cast<int>(std::lround((t.pageWidth - drawing::kPageMargin - drawing::kSideStrip / 2) * 10));
        QVERIFY(std::abs(DrawingRowRun(page, 100, row) - 1000 * 100 / 98.0) <= 2);
        QVERIFY(std::abs(DrawingColumnRun(page, column, 150) - 1000 * 100 / 102.0) <= 2);
    }

private:
    std::unique_ptr<QTemporaryDir> settings_;
};

LUMAVEK_UI_TEST(DrawingWindowTest)
#include "drawing_window_test.moc"
