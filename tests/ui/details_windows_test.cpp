// The details and balance-check windows over the last successful
// calculation of a calculator window: what they show, the band, copying,
// the balance methods, the verdict's colour and the history.

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <memory>

#include "ui/balance_window.h"
#include "ui/details_window.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "model/model.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Paired by position with kTaperedClassicTexts: EditL takes 1500, EditB1 250 and so on to EditR
// 10. Adding or moving an entry in one list means doing the same in the other, or the values land
// in the wrong fields.
const QStringList kDetailsKlasNames = {"EditL",     "EditB1",    "EditB2",  "EditXn", "EditLvop",
                                "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"};
const QStringList kTaperedClassicTexts = {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"};

// Counts the rows of the margin band in the plain text by their "  * " start. It goes by the text
// alone, so a surface whose name begins with "* " would be counted too; the test that uses such a
// name counts the highlighted spans of the HTML instead.
int DetailsBandRows(const QString& text)
{
    int n = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) n += line.startsWith(QLatin1String("  * "));
    return n;
}

// Fills a window by the object names of its fields, for the layouts the fixture does not open. The
// loop runs over names, so texts must be at least as long, and each name must be that of an
// existing QLineEdit: the found pointer is used unchecked.
void SetFieldTexts(QWidget& window, const QStringList& names, const QStringList& texts)
{
    for (int i = 0; i < names.size(); ++i) window.findChild<QLineEdit*>(names[i])->setText(texts[i]);
}

// A fixed dark palette, so that colour tests do not depend on the desktop's theme. Base and Text
// are the page colours of the details view, Window and WindowText those the verdict is compared
// with, and Highlight is the colour that must not turn up in the band's rows.
QPalette DetailsDarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 44));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(28, 28, 30));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 60));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(60, 110, 200));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return p;
}

}  // namespace

// Most tests follow one path: Open gives a calculator window, Fill types the texts, clicking
// Button1 calculates, and a details or balance window is then built over that calculator. What the
// windows show and store lives in the CalculationRecord of the calculator, reached by
// CalculationRecord::Of, so results, band and checks outlast any single details or balance window.
// Error messages are collected in errors_, where the tests read them. Qt Test runs the private
// slots as tests, with init before and cleanup after each one.
class DetailsWindowsTest : public QObject, private WindowFixture<ui::TFormKlas> {
    Q_OBJECT

public:
    DetailsWindowsTest() : WindowFixture(kDetailsKlasNames) {}

private slots:
    void init() { SetUpFixture(); }
    // Runs after a failed test as well, since a failing QVERIFY or QCOMPARE just returns from its
    // function. The palette belongs to the whole application, so without the reset a dark one
    // would carry over into the following tests.
    void cleanup()
    {
        QApplication::setPalette(QPalette());
        TearDownFixture();
    }

    // Neither Fill nor Button1 is used, so both windows are built while the record has no result.
    // They must still open, explain what to do first and keep their buttons disabled.
    void beforeACalculationTheWindowsSaySo()
    {
        ui::TFormKlas& w = Open();
        ui::DetailsWindow details(&w);
        QVERIFY(details.Text().contains(QStringLiteral("Nejdříve spočítejte")));
        QVERIFY(!details.CopyButton->isEnabled());
        ui::BalanceWindow balance(&w);
        QVERIFY(!balance.EvaluateButton->isEnabled());
        QVERIFY(balance.Target->text().contains(QStringLiteral("Nejdříve spočítejte")));
    }

    // After an edit the balance check does not measure against the CG of
    // the other texts: it says so and takes no check; the next calculation
    // brings the target back.
    void theBalanceCheckWaitsForTheCalculation()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        ui::BalanceWindow balance(&w);
        const QString target = balance.Target->text();
        QVERIFY(target.contains(QStringLiteral("Vypočtené těžiště 109,81 mm")));
        QVERIFY(balance.EvaluateButton->isEnabled());
        // R goes from 10 to 12 without a new calculation. The balance window is already open, so
        // the next lines check that it follows the edit by itself.
        w.EditR->setText(QStringLiteral("12"));
        QCOMPARE(balance.Target->text(), QStringLiteral("Vypočtené těžiště neodpovídá zadaným hodnotám – stiskněte „Výpočet“."));
        QVERIFY(!balance.EvaluateButton->isEnabled());
        // A window built after the edit must say the same as one that was open during it: the
        // state is read on construction as well as on change.
        QCOMPARE(ui::BalanceWindow(&w).Target->text(), balance.Target->text());
        balance.EditCg->setText(QStringLiteral("110"));
        balance.MethodMeasured->click();
        // Calls Evaluate directly because the disabled button would ignore a click. The refusal
        // has to come from Evaluate itself, with the same words as the target line, and nothing
        // may reach the record.
        ui::Guarded([&] { balance.Evaluate(); });
        QCOMPARE(errors_->Messages(), QStringList{balance.Target->text()});
        QVERIFY(ui::CalculationRecord::Of(&w)->Balance().empty());
        w.Button1->click();
        QVERIFY(balance.Target->text().startsWith(QStringLiteral("Vypočtené těžiště ") + w.EditT->text() + QStringLiteral(" mm")));
        // With R = 12 the target moves ahead to about 130.23 - 0.12 · 204.17 = 105.73 mm, so a
        // text equal to the first one would mean that the window had kept the old result.
        QVERIFY(balance.Target->text() != target);
        QVERIFY(balance.EvaluateButton->isEnabled());
    }

    void detailsOfTheLastSuccessfulCalculation()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("109,81"));
        ui::DetailsWindow details(&w);
        const QString text = details.Text();
        // The same point is given in millimetres and as a share of the mean chord, which starts
        // 22.92 mm behind the root's leading edge: (130.23 - 22.92) / 204.17 = 52.56 %. The CG's
        // 43.92 % is of the root chord instead, 109.81 / 250.
        QVERIFY2(text.contains(QStringLiteral("Neutrální bod 130,23 mm za náběžnou hranou kořene, 52,56 % SAT")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Těžiště 109,81 mm, 43,92 % hloubky u kořene (jako v okně), 42,56 % SAT")));
        // One row for each whole percent, both ends included: 15 - 5 + 1 = 11.
        QCOMPARE(DetailsBandRows(text), 11);  // 5 to 15 %
        details.CopyButton->click();
        QCOMPARE(QApplication::clipboard()->text(), text);
        // After an edit the details of the other texts are not shown, and a
        // failing calculation does not bring them back.
        w.EditB1->setText(QStringLiteral("0"));
        const QString notCalculated = QStringLiteral("Podrobnosti neodpovídají zadaným hodnotám – stiskněte „Výpočet“.");
        QCOMPARE(details.Text(), notCalculated);
        QVERIFY(!details.CopyButton->isEnabled());
        w.Button1->click();
        // The zero chord is refused with a single message, and a details window built afterwards
        // still asks for a calculation instead of showing the earlier result.
        QCOMPARE(errors_->Messages().size(), 1);
        QCOMPARE(ui::DetailsWindow(&w).Text(), notCalculated);
        // A new calculation shows in the open window at once.
        w.EditB1->setText(QStringLiteral("260"));
        w.Button1->click();
        // The window opened before the edits is used again here, without being rebuilt, so its
        // text and its copy button must follow the record.
        QVERIFY(details.Text() != text);
        QVERIFY(details.CopyButton->isEnabled());
        QVERIFY(details.Text().contains(QStringLiteral("Těžiště ") + w.EditT->text() + QStringLiteral(" mm")));
    }

    // The view is drawn from the record, line for line as the copied text:
    // the band's rows highlighted and the top-level lines bold by what they
    // are, whatever their words (a surface named like a band row stays plain).
    void theViewIsDrawnFromTheRecord()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        // A copy of the record's details: the changes to the surface below affect what is drawn
        // here and leave the window's own record alone.
        TDetails d = ui::CalculationRecord::Of(&w)->Details();
        d.Surfaces[1].Key = "fin";
        // Makes the surface's line start as "  * 5 %", almost like the band's row "  *  5 %",
        // which has one more space before the digit. A view that chose its highlighting by the
        // words would mark this line too, and the count of 11 spans would become 12.
        d.Surfaces[1].Name = "* 5 %";
        const TFormat format = CzechFormat(",");
        const QString html = ui::DetailsHtml(d, format, DetailsDarkPalette());
        // The band's green faint over the dark page, in its text colour.
        QCOMPARE(html.count(QStringLiteral("<span style=\"background-color: #204e29; color: #e6e6e6;\">")), 11);
        QVERIFY(html.contains(QStringLiteral("<span style=\"background-color: #204e29; color: #e6e6e6;\">  *  5 %: ")));
        // The surface's line directly follows a line break, with no span before it, so it is
        // plain. Its area is 500 · (150 + 100) / 2 = 62500 mm², or 6.25 dm².
        QVERIFY(html.contains(QStringLiteral("\n  * 5 %: plocha 6,25 dm²")));
        for (const char* heading : {"Plochy", "Předpoklady", "Kroky výpočtu"})
            QVERIFY2(html.contains(QStringLiteral("<b>%1</b>\n").arg(QString::fromUtf8(heading))), heading);
        QTextDocument shown;
        // Reads the HTML back the way a text view would and compares it with the text for copying.
        // HTML normally collapses runs of spaces, so the rows' indents and padding match only if
        // the markup preserves them.
        shown.setHtml(html);
        QCOMPARE(shown.toPlainText() + QLatin1Char('\n'), QString::fromStdString(DetailsText(d, format)) + QLatin1Char('\n'));
    }

    void theBandIsASettingOfTheWindow()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        {
            ui::DetailsWindow details(&w);
            // Low is raised first, while High is still 15, so the limits stay in order at each
            // step. The band 8 to 12 % then has 5 rows.
            details.BandLow->setValue(8);
            details.BandHigh->setValue(12);
            QCOMPARE(DetailsBandRows(details.Text()), 5);
            // Upside down is not taken.
            details.BandLow->setValue(13);
            QCOMPARE(DetailsBandRows(details.Text()), 5);
            // Marked, in the page's text colour, without the selection's colours.
            const TDetails record = ui::CalculationRecord::Of(&w)->Details();
            // Once with the window's own palette and once with the dark one: in both, each of the
            // five marked rows must name the page's text colour, and the selection's Highlight
            // colour must not occur anywhere in the HTML.
            for (const QPalette& palette : {details.palette(), DetailsDarkPalette()}) {
                const QString html = ui::DetailsHtml(record, CzechFormat(","), palette);
                QCOMPARE(html.count(QStringLiteral("<span style=\"background-color: ")), 5);
                QVERIFY(!html.contains(palette.color(QPalette::Highlight).name()));
                QCOMPARE(html.count(QStringLiteral("; color: ") + palette.color(QPalette::Text).name() + QStringLiteral(";\">")), 5);
            }
        }
        // Kept for the next details window and the balance check.
        ui::DetailsWindow again(&w);
        QCOMPARE(again.BandLow->value(), 8.0);
        QCOMPARE(DetailsBandRows(again.Text()), 5);
        ui::BalanceWindow balance(&w);
        QVERIFY2(balance.Target->text().contains(QStringLiteral("pásmo těžištní rezervy 8 až 12 %")),
                 qPrintable(balance.Target->text()));
    }

    // The fixture opens the classic layout, so the other three windows are built here directly,
    // each in its own block. Their messages still go to errors_, and the check at the end covers
    // all three calculations.
    void everyLayoutHasItsDetails()
    {
        {
            ui::TFormBiplane b;
            SetFieldTexts(b, {"EditLh", "EditB1h", "EditB2h", "EditXh", "EditLd", "EditB1d", "EditB2d", "EditXd", "EditLv",
                         "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditS", "EditR"},
                     {"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "60", "10"});
            b.Button1->click();
            // The substitute wing's chord is the mean of both wings' chords weighted by area:
            // 204.17 mm over 240000 mm² and 182.96 mm over 180000 mm² give 195.08 mm.
            QVERIFY(ui::DetailsWindow(&b).Text().contains(QStringLiteral("Náhradní křídlo: hloubka SAT 195,08 mm, posun stupněním 23,83 mm")));
        }
        {
            ui::TFormKachna k;
            SetFieldTexts(k, {"EditL", "EditB1", "EditB2", "EditX", "EditLv", "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditR"},
                     {"1500", "250", "150", "50", "500", "100", "80", "10", "600", "10"});
            k.Button1->click();
            // The arm runs between the quarter-chord points of the two surfaces: 600 mm between
            // the leading edges, plus 73.96 mm on the wing, less 27.41 mm on the front surface,
            // makes 646.55 mm.
            QVERIFY(ui::DetailsWindow(&k).Text().contains(QStringLiteral("Rameno přední plochy 646,55 mm")));
        }
        {
            ui::TFormWing f;
            SetFieldTexts(f, {"EditL", "EditB1", "EditB2", "EditX", "EditR"}, {"2000", "250", "150", "200", "5"});
            f.Button1->click();
            const QString text = ui::DetailsWindow(&f).Text();
            // With a single wing there is no second surface to account for, so the details give
            // the quarter chord, 0.25, and say that no graph is needed.
            QVERIFY2(text.contains(QStringLiteral("graf není potřeba, x/bSAT 0,25")), qPrintable(text));
        }
        QVERIFY(errors_->Messages().isEmpty());
    }

    void twoSupportsGiveMassMarginAndWhatToDo()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        auto* record = ui::CalculationRecord::Of(&w);
        std::vector<model::BalanceEntry> appended;
        // Signal and receiver live in the same thread, so the lambda runs during the click itself
        // and appended is complete when click returns. It holds a reference to the local vector.
        connect(record, &ui::CalculationRecord::BalanceAppended, this,
                [&](const model::BalanceEntry& e) { appended.push_back(e); });
        ui::BalanceWindow balance(&w);
        QVERIFY(balance.Reminder->text().contains(QStringLiteral("vodorovně")));
        QVERIFY(balance.MethodTwoSupports->isChecked());
        // The front support stands 50 mm ahead of the root's leading edge, hence the minus. The CG
        // is the mean of the positions weighted by the readings: (-50 · 1475 + 243 · 834) / 2309 =
        // 55.83 mm.
        balance.EditFrontX->setText(QStringLiteral("-50"));
        balance.EditFrontMass->setText(QStringLiteral("1475"));
        balance.EditRearX->setText(QStringLiteral("243"));
        balance.EditRearMass->setText(QStringLiteral("834"));
        balance.EditBatteryMass->setText(QStringLiteral("180"));
        balance.EditBallastAt->setText(QStringLiteral("-150,5"));
        balance.EvaluateButton->click();
        QVERIFY(errors_->Messages().isEmpty());
        const QString result = balance.Result->text();
        QVERIFY2(result.contains(QStringLiteral("Hmotnost modelu 2309 g")), qPrintable(result));
        // The ± adds up half a step of every reading, with both steps at 1: the positions
        // contribute 0.32 + 0.18 mm, the scale readings 0.02 + 0.04 mm, together 0.56 mm.
        QVERIFY(result.contains(QStringLiteral("Těžiště 55,83 mm ± 0,56 mm (cíl 109,81 mm)")));
        // The nose place would take ballast off: the tail place instead, the
        // tailplane's quarter-chord point 845.67 mm; 2309 · 53.98 / 180 mm
        // of battery move is longer than the root chord.
        QCOMPARE(result.section(QLatin1Char('\n'), -1),
                 QStringLiteral("Buď přidejte 169 g zátěže na ocas v místě 845,67 mm, nebo posuňte akumulátor o "
                                "692,4 mm dozadu (pravděpodobně neproveditelné)."));
        // The margin is (130.23 - 55.83) / 204.17 = 36.4 %, well above the band's upper limit of
        // 15 %, so the CG lies ahead of the band.
        QCOMPARE(balance.Verdict->text(), QStringLiteral("těžký na čumák: těžiště leží před pásmem"));
        QCOMPARE(balance.History->count(), 1);
        // Kept as typed, "." as the separator, dated today.
        QCOMPARE(appended.size(), std::size_t(1));
        QCOMPARE(appended[0].method, model::BalanceMethod::TwoSupports);
        QCOMPARE(appended[0].front->x, std::string("-50"));
        QCOMPARE(*appended[0].ballastAt, std::string("-150.5"));
        QCOMPARE(QString::fromStdString(appended[0].date), QDate::currentDate().toString(Qt::ISODate));
        // With what it was judged against, exactly.
        QVERIFY(appended[0].reference.has_value());
        // The target is kept as the calculator shows it, rounded to 109.81, while the neutral
        // point is kept with all its digits. A check judged again later thus starts from the same
        // numbers.
        QCOMPARE(appended[0].reference->targetCg, std::string("109.81"));
        QCOMPARE(appended[0].reference->neutralPoint, model::ExactText(ui::CalculationRecord::Of(&w)->Details().NeutralPoint));
        // The place the model was held at belongs to the held-at-target method; a weighing on two
        // supports must leave it empty.
        QVERIFY(!appended[0].heldAt.has_value());
        // Puts the appended entries into an otherwise empty classic model and runs the model's own
        // check on it. An empty result means no objection, so what the window produces is
        // acceptable as model data.
        QVERIFY(!model::Check([&] {
                     model::Model m = model::Model::Empty(model::Layout::Classic);
                     m.balance = appended;
                     return m;
                 }(),
                 "m")
                     .has_value());
    }

    void anUnstableVerdictIsRedInLightAndDarkPalettes()
    {
        for (const bool dark : {false, true}) {
            // Set before the windows are built, so that they are created with the palette under
            // test; cleanup puts the default back.
            QApplication::setPalette(dark ? DetailsDarkPalette() : QPalette());
            ui::TFormKlas& w = Open();
            Fill(kTaperedClassicTexts);
            w.Button1->click();
            ui::BalanceWindow balance(&w);
            balance.MethodMeasured->click();
            // The radio button must also bring up its page. The measured position is page 0 of the
            // stack, although the two supports are the method chosen when the window opens.
            QCOMPARE(balance.Methods->currentIndex(), 0);
            balance.EditCg->setText(QStringLiteral("140"));  // behind the neutral point 130.23
            balance.EvaluateButton->click();
            QVERIFY(errors_->Messages().isEmpty());
            QCOMPARE(balance.Verdict->text(), QStringLiteral("nestabilní: těžiště leží za neutrálním bodem"));
            const QColor red = balance.Verdict->palette().color(QPalette::WindowText);
            // The expected red is worked out from the window's palette, so it may differ between
            // light and dark. The two checks below keep it recognisably red and readable on either
            // background.
            QCOMPARE(red, ui::BalanceWindow::UnstableColour(balance.palette()));
            QVERIFY(red.red() > 150 && red.green() < 120);
            // Legible: a clear difference of lightness from the background.
            QVERIFY(std::abs(red.lightness() - balance.palette().color(QPalette::Window).lightness()) > 60);
            // 110 mm gives a margin of (130.23 - 110) / 204.17 = 9.9 %, inside the band of 5 to 15
            // %. The verdict must also drop the red of the previous check and return to the
            // window's ordinary text colour.
            balance.EditCg->setText(QStringLiteral("110"));
            balance.EvaluateButton->click();
            QCOMPARE(balance.Verdict->text(), QStringLiteral("v pořádku: těžiště leží v pásmu"));
            QCOMPARE(balance.Verdict->palette().color(QPalette::WindowText),
                     balance.palette().color(QPalette::WindowText));
            QCOMPARE(balance.History->count(), 2);
            QVERIFY(balance.History->item(0)->text().contains(QStringLiteral("v pořádku")));  // newest first
        }
    }

    // Every label, button and group title fits, with a result shown.
    void noTextIsClipped()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        ui::DetailsWindow details(&w);
        // The window has to be shown before measuring: widgets get their final sizes from the
        // layout when they are shown.
        QVERIFY(ShowAndActivate(&details));
        QCOMPARE(ClippedTexts(&details), QStringList());
        details.close();
        ui::BalanceWindow balance(&w);
        balance.EditFrontX->setText(QStringLiteral("-50"));
        balance.EditFrontMass->setText(QStringLiteral("1475"));
        balance.EditRearX->setText(QStringLiteral("243"));
        balance.EditRearMass->setText(QStringLiteral("834"));
        balance.EditBatteryMass->setText(QStringLiteral("180"));
        // Fills the result and verdict labels, so that their long texts take part in the
        // measurement below.
        balance.EvaluateButton->click();
        QVERIFY(ShowAndActivate(&balance));
        // Word-wrapped texts take the height their width needs; the others
        // (of the method shown) fit on their line.
        for (QLabel* label : balance.findChildren<QLabel*>())
            if (label->wordWrap()) QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        // Pages are switched directly in the stack, without the radio buttons. Layout changes are
        // handled by posted events, so processEvents has to run before sizes are measured. The
        // measurement covers the current page and the group around the step fields, because hidden
        // pages have no settled size.
        for (int page = 0; page < 3; ++page) {
            balance.Methods->setCurrentIndex(page);
            QApplication::processEvents();
            QStringList clipped;
            for (QWidget* part : {balance.Methods->currentWidget(), balance.EditScaleStep->parentWidget()->parentWidget()})
                clipped << ClippedTexts(part);
            // Comparing the joined list with an empty string makes a failure print the clipped
            // texts themselves.
            QCOMPARE(clipped.join(QStringLiteral(" | ")), QString());
        }
        balance.close();
    }

    // Held at the target CG, the model needs no known mass: the tail reading and its distance from
    // the holding point give the moment, and the ballast at -200 mm must balance it. Without a
    // mass there is no CG to report, so the first result speaks of ballast alone.
    void heldAtTargetGivesTheBallast()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        ui::BalanceWindow balance(&w);
        balance.MethodHeldAtTarget->click();
        balance.EditTailX->setText(QStringLiteral("600"));
        balance.EditTailMass->setText(QStringLiteral("138"));
        balance.EditBallastAt->setText(QStringLiteral("-200"));
        balance.EvaluateButton->click();
        QVERIFY(errors_->Messages().isEmpty());
        // 138 · 490.19 / 309.81 = 218.35 g
        QCOMPARE(balance.Result->text(), QStringLiteral("Přidejte 218 g zátěže v místě -200 mm."));
        QCOMPARE(balance.Verdict->text(), QStringLiteral("Se zátěží bude těžiště v cíli."));
        // Weighed as well, the model's CG and margin follow:
        // 109.81 + 138 · 490.19 / 2000 = 143.63 mm, behind the neutral point.
        balance.EditHeldMass->setText(QStringLiteral("2000"));
        balance.EvaluateButton->click();
        QVERIFY2(balance.Result->text().startsWith(QStringLiteral("Hmotnost modelu 2000 g\nTěžiště 143,63 mm ± ")),
                 qPrintable(balance.Result->text()));
        QCOMPARE(balance.Verdict->text(), QStringLiteral("nestabilní: těžiště leží za neutrálním bodem"));
        // Both evaluations are kept, including the first one, which had no mass and therefore no
        // CG.
        QCOMPARE(balance.History->count(), 2);
    }

    // A check held at the target answers the same after R is changed: its
    // CG about the place it was held at, its margin and verdict, with
    // today's margin and target beside.
    void aHeldCheckAnswersTheSameAfterAChange()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        ui::BalanceWindow balance(&w);
        balance.MethodHeldAtTarget->click();
        balance.EditTailX->setText(QStringLiteral("600"));
        balance.EditTailMass->setText(QStringLiteral("10"));
        // The model's mass is what turns the tail reading into a CG and a margin; without it the
        // history row could not show either.
        balance.EditHeldMass->setText(QStringLiteral("2000"));
        balance.EditBallastAt->setText(QStringLiteral("-200"));
        balance.EvaluateButton->click();
        QVERIFY(errors_->Messages().isEmpty());
        // 109.81 + 10 · 490.19 / 2000 = 112.26 mm, margin 8.8 %.
        const QString line = QDate::currentDate().toString(Qt::ISODate) +
                             QStringLiteral(" · podepřen v cílovém těžišti · těžiště 112,26 mm, rezerva 8,8 %, v pořádku");
        QCOMPARE(balance.History->item(0)->text(), line);
        // The target of that moment is stored with the check. The reading of 10 g has a meaning
        // only about this point, so it must not be replaced by a later target.
        QCOMPARE(*ui::CalculationRecord::Of(&w)->Balance().back().heldAt, std::string("109.81"));
        QVERIFY(balance.Result->text().endsWith(
            QStringLiteral("\nVyváženo v pásmu, není třeba nic měnit. Těžiště leží 2,45 mm za cílovým těžištěm.")));
        // The target moves back to 124.1 mm; held there, the same readings
        // would put the CG at 126.48 mm, tail-heavy.
        w.EditR->setText(QStringLiteral("3"));
        w.Button1->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("124,1"));
        // A recalculation adds no row; it redraws the existing one.
        QCOMPARE(balance.History->count(), 1);
        // The first line stays as it was and two lines are added below it. R moves neither the
        // neutral point nor the mean chord, so today's margin is 8.8 % again and the target alone
        // differs: 130.23 - 0.03 · 204.17 = 124.1 mm.
        QCOMPARE(balance.History->item(0)->text(),
                 line + QStringLiteral("\n    změřeno při jiných rozměrech modelu\n    podle dnešních rozměrů rezerva 8,8 % "
                                       "(v pořádku), cíl 124,1 mm"));
        // Back at R = 10 the reference is today's again.
        w.EditR->setText(QStringLiteral("10"));
        w.Button1->click();
        // The added lines disappear once the dimensions match the stored reference again, so the
        // row depends on the current comparison and not on the fact that something was edited.
        QCOMPARE(balance.History->item(0)->text(), line);
    }

    // Ballast goes ahead of the leading edge as often as behind it: the
    // field says how that is typed.
    void theBallastPlaceSaysItsSign()
    {
        ui::TFormKlas& w = Open();
        ui::BalanceWindow balance(&w);
        QStringList captions;
        for (const QLabel* label : balance.EditBallastAt->parentWidget()->findChildren<QLabel*>()) captions << label->text();
        // Comparing the whole list also proves that the field has exactly one caption beside it.
        QCOMPARE(captions, QStringList{QStringLiteral("mm za náběžnou hranou kořene, před ní záporně")});
        QVERIFY(balance.EditBallastAt->toolTip().contains(QStringLiteral("zadejte záporně")));
        // The other positions keep their caption.
        QCOMPARE(balance.EditCg->parentWidget()->findChild<QLabel*>()->text(), QStringLiteral("mm za náběžnou hranou kořene"));
    }

    void theModelMenuOpensBothWindows()
    {
        ui::TFormKlas& w = Open();
        for (const auto& [action, window] : {std::pair{"ActionDetails", "DetailsWindow"}, {"ActionBalance", "BalanceWindow"}}) {
            QString seen;
            // Triggering the action does not return until the modal window is closed, so the
            // closing has to be queued first; the timer fires inside the window's own event loop.
            // If no modal window is active, seen stays empty and the comparison fails.
            QTimer::singleShot(0, this, [&] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    seen = modal->objectName();
                    modal->close();
                }
            });
            w.findChild<QAction*>(QLatin1String(action))->trigger();
            QCOMPARE(seen, QLatin1String(window));
        }
        QVERIFY(errors_->Messages().isEmpty());
    }

    // The checks of an opened model file stay as they were; a new one is a
    // change of the model and is appended when it is saved; so is a band.
    void checksAreAppendedToTheModelFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("m.lumavek"));
        // The "-50.0" shows whether values are kept as text: a check read as a number and written
        // again could come back as "-50", and the search in the saved file would fail. The band's
        // "5.0" serves the same purpose.
        const std::string firstCheck =
            "{\"date\": \"2026-12-20\", \"method\": \"two-supports\", \"front\": {\"x\": \"-50.0\", \"mass\": \"1475\"}, \"rear\": {\"x\": \"243\", \"mass\": \"834\"}}";
        // The stream is a temporary that is destroyed at the end of this statement, which writes
        // out and closes the file before the document opens it.
        std::ofstream(path.toStdString())
            << "{\"format\": \"lumavek-model\", \"version\": 1, \"layout\": \"classic\", \"name\": \"M\", \"note\": \"\", \"fields\": {\"L\": \"1500\", \"B1\": \"250\", \"B2\": \"150\", \"Xn\": \"50\", \"Lvop\": \"500\", \"B1vop\": \"150\", \"B2vop\": \"100\", \"Xnv\": \"30\", \"Lkv\": \"800\", \"R\": \"10\"}, \"marginBand\": {\"low\": \"5.0\", \"high\": \"15\"}, \"balance\": ["
            << firstCheck << "]}\n";
        ui::TFormKlas& w = Open();
        QVERIFY(w.Document()->OpenModelFile(path));
        QVERIFY(errors_->Messages().isEmpty());
        auto* record = ui::CalculationRecord::Of(&w);
        QCOMPARE(record->Balance().size(), std::size_t(1));
        // Loading the checks from the file must not count as a change, although a check made in
        // the balance window does.
        QVERIFY(!w.Document()->IsModelModified());
        w.Button1->click();
        {
            ui::BalanceWindow balance(&w);
            QCOMPARE(balance.History->count(), 1);
            // Kept before checks kept their reference: today's numbers, and said so.
            QCOMPARE(balance.History->item(0)->text(),
                     QStringLiteral("2026-12-20 · dvě podpěry · těžiště 55,83 mm, rezerva 36,4 %, těžký na čumák\n"
                                    "    rozměry při měření nejsou uloženy"));
            balance.MethodMeasured->click();
            balance.EditCg->setText(QStringLiteral("112,5"));
            balance.EvaluateButton->click();
        }
        QVERIFY(w.Document()->IsModelModified());
        QVERIFY(w.Document()->Save());
        auto slurp = [&] {
            std::ifstream in(path.toStdString());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        };
        std::string saved = slurp();
        // The band was not touched, so its text survives with the "5.0" of the file, even though
        // the new check's reference writes the same limit as "5".
        QVERIFY2(saved.find("\"marginBand\": {\"low\": \"5.0\", \"high\": \"15\"}") != std::string::npos, saved.c_str());
        // The old check comes first, character for character, and the new one after it. The typed
        // "112,5" is stored with a decimal point, and the reference holds what the check was
        // judged by: neutral point, mean chord, target, band, root chord and the place for tail
        // ballast.
        QVERIFY2(saved.find("    " + firstCheck + ",\n    {\"date\": \"" +
                            QDate::currentDate().toString(Qt::ISODate).toStdString() +
                            "\", \"method\": \"measured\", \"cg\": \"112.5\", \"scaleStep\": \"1\", \"positionStep\": \"1\", "
                            "\"reference\": {\"neutralPoint\": \"130.22873263888889\", \"meanChord\": \"204.16666666666666\", "
                            "\"targetCg\": \"109.81\", \"band\": {\"low\": \"5\", \"high\": \"15\"}, \"rootChord\": \"250\", "
                            "\"tailBallastAt\": \"845.6666666666666\"}}") !=
                     std::string::npos,
                 saved.c_str());
        QVERIFY(!w.Document()->IsModelModified());
        {
            ui::DetailsWindow details(&w);
            // Changing the upper limit alone writes the band anew, so the lower limit now appears
            // as "5" instead of "5.0".
            details.BandHigh->setValue(12.5);
        }
        QVERIFY(w.Document()->IsModelModified());
        QVERIFY(w.Document()->Save());
        saved = slurp();
        QVERIFY2(saved.find("\"marginBand\": {\"low\": \"5\", \"high\": \"12.5\"}") != std::string::npos, saved.c_str());
        // A new model: no checks, the usual band, no result.
        QVERIFY(w.Document()->NewModel());
        // The record pointer taken at the start is still used: a new model empties the window's
        // record, it does not replace it.
        QVERIFY(record->Balance().empty());
        QVERIFY(!record->HasResult());
        QCOMPARE(record->Band().High, 15.0);
    }

    void badReadingsAreSaidAndNotKept()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        ui::BalanceWindow balance(&w);
        // With both supports at 100 mm the weighted mean is 100 mm whatever the scales read, so
        // such readings say nothing about the CG.
        balance.EditFrontX->setText(QStringLiteral("100"));
        balance.EditFrontMass->setText(QStringLiteral("1475"));
        balance.EditRearX->setText(QStringLiteral("100"));
        balance.EditRearMass->setText(QStringLiteral("834"));
        balance.EvaluateButton->click();
        QCOMPARE(errors_->Messages(), QStringList{QStringLiteral("Podpěry nesmějí stát na stejném místě.")});
        balance.EditRearX->setText(QString());
        balance.EvaluateButton->click();
        // Messages pile up over the test, hence last(). An empty field is reported by its caption,
        // so the user can find it.
        QCOMPARE(errors_->Messages().last(), QStringLiteral("Vyplňte pole „Zadní podpěra, poloha“."));
        // A lone separator in the position draws no complaint of its own here; the message that
        // follows is about the zero reading under the rear support.
        balance.EditRearX->setText(QStringLiteral(","));
        balance.EditRearMass->setText(QStringLiteral("0"));
        balance.EvaluateButton->click();
        QCOMPARE(errors_->Messages().last(), QStringLiteral("Údaj váhy pod zadní podpěrou musí být větší než nula."));
        QCOMPARE(balance.History->count(), 0);
        QVERIFY(ui::CalculationRecord::Of(&w)->Balance().empty());
    }

    // Every check has its row, one with numbers beyond what can be shown
    // too: none hides itself or the older ones.
    void everyCheckHasItsRow()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        // Builds an entry with a date, a method and a position but no stored reference, so its row
        // has to be judged by the current calculation.
        const auto measured = [](const char* date, std::string cg) {
            model::BalanceEntry e;
            e.date = date;
            e.method = model::BalanceMethod::Measured;
            e.cg = std::move(cg);
            return e;
        };
        // Sets the checks on the record directly, past the window's input fields. The two extreme
        // values have 64 characters each, the longest a balance value may be, counting the minus
        // sign.
        ui::CalculationRecord::Of(&w)->SetBalance({measured("2026-12-01", "112"),
                                                   measured("2026-12-02", std::string(64, '9')),
                                                   measured("2026-12-03", "-" + std::string(63, '9')),
                                                   measured("2026-12-04", "110")});
        ui::BalanceWindow balance(&w);
        QCOMPARE(balance.History->count(), 4);
        const QStringList dates = {"2026-12-04", "2026-12-03", "2026-12-02", "2026-12-01"};
        // The record lists the oldest check first, the window the newest. Just the start of each
        // row is compared, because the extreme values have no ordinary numbers to show.
        for (int row = 0; row < 4; ++row)
            QVERIFY2(balance.History->item(row)->text().startsWith(dates[row] + QStringLiteral(" · změřená poloha")),
                     qPrintable(balance.History->item(row)->text()));
    }

    // A balance value takes at most 64 characters, as a model file's value:
    // a longer one typed would be kept with the check and block every save.
    void balanceValuesTakeAtMost64Characters()
    {
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        ui::BalanceWindow balance(&w);
        const QList<QLineEdit*> fields = balance.findChildren<QLineEdit*>();
        // Guards the loop below: if the search found no fields, the loop would pass without
        // testing anything.
        QVERIFY(fields.size() >= 10);
        for (QLineEdit* field : fields) {
            field->setFocus();
            // QLineEdit cuts a text set by the program to its maximum length, just as it stops
            // typing, so 70 digits become 64.
            field->setText(QString(70, QLatin1Char('1')));
            QCOMPARE(field->text().size(), 64);
        }
        balance.MethodMeasured->click();
        balance.EditCg->setText(QString(70, QLatin1Char('1')));
        balance.EvaluateButton->click();
        QTemporaryDir dir;
        // Saving must succeed after an evaluation with a value of the full permitted length.
        QVERIFY(w.Document()->SaveTo(dir.filePath(QStringLiteral("m.lumavek"))));
    }

    // A mistaken check can be removed, after a question; "Ponechat" keeps it.
    void aCheckCanBeRemoved()
    {
        // Tells the watchdog that message boxes are expected in this test; the last line withdraws
        // that again.
        TheWatchdog().ExpectBoxes(true);
        ui::TFormKlas& w = Open();
        Fill(kTaperedClassicTexts);
        w.Button1->click();
        const auto measured = [](const char* date, const char* cg) {
            model::BalanceEntry e;
            e.date = date;
            e.method = model::BalanceMethod::Measured;
            e.cg = cg;
            return e;
        };
        auto* record = ui::CalculationRecord::Of(&w);
        record->SetBalance({measured("2026-12-01", "112"), measured("2026-12-02", "1120"), measured("2026-12-03", "110")});
        ui::BalanceWindow balance(&w);
        QVERIFY(!balance.RemoveButton->isEnabled());
        // "Keep" has to come first: the second round selects the same row and expects the same
        // question, which works only if the first answer left the check in place.
        for (const char* answer : {"Keep", "Remove"}) {
            balance.History->setCurrentRow(1);  // the middle one, newest first
            QVERIFY(balance.RemoveButton->isEnabled());
            QString asked;
            // Queued before the click, since the click does not return while the question is open.
            // The lambda waits for the box to become active, notes its name and text, and then
            // presses the button with the given object name.
            QTimer::singleShot(0, &balance, [&, answer] {
                QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                asked = box->objectName() + ": " + box->text();
                box->findChild<QPushButton*>(QLatin1String(answer))->click();
            });
            balance.RemoveButton->click();
            QVERIFY2(asked.startsWith(QStringLiteral("RemoveBalanceCheck: Odebrat kontrolu „2026-12-02 · změřená")),
                     qPrintable(asked));
        }
        // The middle check is gone and its neighbours keep their order. The list and the
        // document's current model must agree with the record, or a later save would bring the
        // removed check back.
        QCOMPARE(record->Balance().size(), std::size_t(2));
        QCOMPARE(record->Balance()[0].date, std::string("2026-12-01"));
        QCOMPARE(record->Balance()[1].date, std::string("2026-12-03"));
        QCOMPARE(balance.History->count(), 2);
        QVERIFY(w.Document()->CurrentModel().balance.size() == 2);
        TheWatchdog().ExpectBoxes(false);
    }
};

// Registers the class with the test program. The moc file is included after it because a Q_OBJECT
// class defined in a .cpp file needs its generated code compiled in the same file.
LUMAVEK_UI_TEST(DetailsWindowsTest)
#include "details_windows_test.moc"
