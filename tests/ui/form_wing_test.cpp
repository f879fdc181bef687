// The flying-wing window: layout, the two stages, reading the chart with
// the cross-hair, the window's states, repaints, failures and the help
// window.

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "../drawing/recording_device.h"
#include "vlm/chart_point.h"
#include "forms/decoded_pictures.h"
#include "ui/details_window.h"
#include "ui/form_winf.h"
#include "ui/form_wing.h"
#include "tests/support/legibility.h"
#include "drawing/planform_drawing.h"
#include "ui/platform.h"
#include "drawing/template_output.h"
#include "tests/ui/ui_test_support.h"
#include "vlm/vlm.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

const QStringList kWingFields = {"EditL", "EditB1", "EditB2", "EditX", "EditR"};
const QStringList kReadingControls = {"EditXC",  "Label19", "Label20", "Label21",
                                      "Label22", "Label23", "Label24"};
// The worked examples.
const QStringList kFinalAtOnce = {"2000", "250", "150", "200", "5"};
const QStringList kWithChart = {"1000", "300", "90", "210", "5"};
// Example 2 read at 0,515: the question and the warning.
const QString kHighQuestion = QStringLiteral(
    "Odečtená hodnota x/bSAT = 0,515 se liší od hodnoty vypočtené pro vaše křídlo (0,259) o 25,6 % SAT. "
    "Těžiště z odečtené hodnoty by leželo za neutrálním bodem vašeho křídla: model by byl nestabilní.");
// The warning of the details, the drawing and the sheets, and the shorter
// one of the status bar.
const QString kHighWarning = QStringLiteral(
    "Pozor: těžiště z odečtené hodnoty x/bSAT = 0,515 (185,59 mm) leží za neutrálním bodem vašeho křídla "
    "(141,43 mm): model by byl nestabilní.");
const QString kHighStatus = QStringLiteral(
    "Pozor: těžiště z odečtené hodnoty leží za neutrálním bodem vašeho křídla (141,43 mm): model by byl nestabilní.");

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The picture as the paint box shows it with the cross-hair at x, y.
QImage WithCrossHair(const QImage& picture, int x, int y)
{
    QImage expected = Argb(picture);
    for (int row = 0; row < expected.height(); ++row) expected.setPixel(x, row, qRgb(255, 0, 0));
    for (int col = 0; col < expected.width(); ++col) expected.setPixel(col, y, qRgb(255, 0, 0));
    return expected;
}

// The same with the cross-hair stopped: a square round the point it reads.
QImage WithFrozenCrossHair(const QImage& picture, int x, int y)
{
    QImage expected = WithCrossHair(picture, x, y);
    const int r = ui::kFrozenSquareRadius, w = ui::kFrozenSquareWidth;
    for (int row = y - r; row <= y + r; ++row)
        for (int col = x - r; col <= x + r; ++col) {
            const bool ring = row < y - r + w || row > y + r - w || col < x - r + w || col > x + r - w;
            if (ring && expected.rect().contains(col, row)) expected.setPixel(col, row, qRgb(255, 0, 0));
        }
    return expected;
}

// Lets the window draw the moves it was sent, as the event loop would when
// it next turns.
void DrawPendingMoves() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

void KeyOn(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(target, key, modifiers);
    DrawPendingMoves();
}

bool AnyRed(const QImage& image)
{
    const QImage argb = Argb(image);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) == qRgb(255, 0, 0)) return true;
    return false;
}

// The pixels of the marker's colour outside the area left out, and the
// middle of the rectangle they fill.
QRect MarkerPixels(const QImage& image, const QRect& leftOut)
{
    const QImage argb = Argb(image);
    QRect found;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (!leftOut.contains(x, y) && argb.pixel(x, y) == ui::kMarkerColour.rgb())
                found |= QRect(x, y, 1, 1);
    return found;
}

// Answers the message boxes shown while it lives, by the button of that
// object name, or by the key "Return" or "Escape", and keeps what each said.
class BoxAnswer {
public:
    struct Seen {
        QString ObjectName, Text, DefaultButton;
        Qt::TextFormat Format = Qt::AutoText;
        QStringList Buttons;
    };
    explicit BoxAnswer(QString answer) : answer_(std::move(answer))
    {
        TheWatchdog().ExpectBoxes(true);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    ~BoxAnswer() { TheWatchdog().ExpectBoxes(false); }
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;
    QList<Seen> Boxes;

private:
    void Answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_) return;
        answered_ = box;
        Seen seen{box->objectName(), box->text(), box->defaultButton() ? box->defaultButton()->text() : QString(),
                  box->textFormat(), {}};
        for (QAbstractButton* button : box->buttons()) seen.Buttons << button->text();
        seen.Buttons.sort();
        Boxes << seen;
        if (answer_ == QLatin1String("Return")) QTest::keyClick(box, Qt::Key_Return);
        else if (answer_ == QLatin1String("Escape")) QTest::keyClick(box, Qt::Key_Escape);
        else if (auto* button = box->findChild<QPushButton*>(answer_)) button->click();
        else box->reject();
    }
    QString answer_;
    QTimer timer_;
    QPointer<QMessageBox> answered_;
};

// A wing whose chart is to be read: the texts of its five fields.
struct ChartWing {
    QStringList texts;
    const char* chart;
};

}  // namespace

class FormWingTest : public QObject, private WindowFixture<ui::TFormWing> {
    Q_OBJECT

public:
    FormWingTest() : WindowFixture(kWingFields) {}

private:
    QImage Picture(const QString& name) { return Argb(ui::LoadGif(folder_->ImagesPath() + name)); }
    QImage Surface() { return Argb(window_->PaintBox1->Surface()); }
    // Pictures are compared without the marker of the user's wing and its
    // legend, which the marker tests check; elsewhere pixel for pixel.
    QImage WithoutMarker(QImage image)
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(window_->MarkerArea(), Qt::transparent);
        painter.fillRect(window_->MarkerLegendArea(), Qt::transparent);
        return image;
    }
    bool Shows(const QString& name) { return WithoutMarker(Surface()) == WithoutMarker(Picture(name)); }
    bool ShowsWithCrossHair(const QString& name, int x, int y)
    {
        return WithoutMarker(Surface()) == WithoutMarker(WithCrossHair(Picture(name), x, y));
    }
    bool ShowsWithFrozenCrossHair(const QString& name, int x, int y)
    {
        return WithoutMarker(Surface()) == WithoutMarker(WithFrozenCrossHair(Picture(name), x, y));
    }
    bool MarkerDrawn()
    {
        const QRect marker = window_->MarkerArea();
        return !marker.isEmpty() && MarkerPixels(Surface(), window_->MarkerLegendArea()) == marker;
    }
    QString PicturePath(const QString& name) { return folder_->ImagesPath() + name; }
    // Example 2 up to the chart, and the cross-hair on row 200.
    ui::TFormWing& Measure()
    {
        ui::TFormWing& w = Open();
        Fill(kWithChart);
        w.Button1->click();
        MoveMouse(w.PaintBox1, QPoint(123, 200));
        return w;
    }
    // The same, the reading stopped there by a click.
    ui::TFormWing& MeasureAndFreeze()
    {
        ui::TFormWing& w = Measure();
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 200));
        return w;
    }
    QPoint MarkerCentre() const
    {
        const TChartPoint& marker = ui::WingState().Session.Marker();
        return {marker.Column, marker.Row};
    }
    bool ReadingControlsShown(bool shown)
    {
        for (const QString& name : kReadingControls) {
            auto* control = window_->findChild<QWidget*>(name);
            if (!control || control->isVisibleTo(window_.get()) != shown) return false;
        }
        return true;
    }
    // Example 2 with the reading stopped high over the chart, on row 52:
    // 0,515 (the wing's own value is 0,259). fresh: in a new window.
    ui::TFormWing& FreezeHigh(bool fresh = true)
    {
        ui::TFormWing& w = fresh ? Open() : *window_;
        if (!fresh) w.Button5->click();
        Fill(kWithChart);
        w.Button1->click();
        MoveMouse(w.PaintBox1, QPoint(123, 52));
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 52));
        return w;
    }
    // The texts painted of the drawing, and of every template sheet.
    static QStringList DrawnTexts(const drawing::PlanformDrawing& d)
    {
        drawing::testing::RecordingDevice device;
        {
            QPainter p(&device);
            d.Paint(p);
        }
        QStringList texts;
        for (const auto& t : device.engine.texts) texts << t.text;
        return texts;
    }
    // Every sheet of the template, whatever of the drawing it shows.
    static bool EverySheetSays(const drawing::PlanformDrawing& d, const QString& text)
    {
        const drawing::Tiling t = drawing::TemplateTiling(d, drawing::Paper::A4);
        for (int page = 0; page < t.Pages(); ++page) {
            drawing::testing::RecordingDevice device;
            {
                QPainter p(&device);
                drawing::PaintTemplatePage(p, d, t, page);
            }
            if (std::none_of(device.engine.texts.begin(), device.engine.texts.end(),
                             [&](const auto& drawn) { return drawn.text == text; }))
                return false;
        }
        return t.Pages() > 0;
    }
    // The paint box repaints for a reason of the system's: it was
    // uncovered, the window changed state.
    void SystemRepaint()
    {
        window_->PaintBox1->update();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        ui::ResetWingState();
        SetUpFixture();
    }
    void cleanup() { TearDownFixture(); }

    // ---- layout ----

    void labelsHaveTheirPlacesAndTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("span unit") << "Label1" << QPoint(64, 18) << "mm";
        QTest::newRow("margin unit") << "Label5" << QPoint(64, 18) << "%bSAT";
        QTest::newRow("percent") << "Label6" << QPoint(88, 18) << "%";
        QTest::newRow("of the chord") << "Label7" << QPoint(28, 40) << "hloubky křídla";
        QTest::newRow("mm") << "Label8" << QPoint(88, 18) << "mm";
        QTest::newRow("from the edge") << "Label9" << QPoint(7, 40) << "od náběžné hrany křídla";
        QTest::newRow("aspect ratio") << "Label10" << QPoint(55, 18) << "Štíhlost křídla";
        QTest::newRow("lambda") << "Label11" << QPoint(127, 14) << "λ";
        QTest::newRow("is 1") << "Label12" << QPoint(143, 18) << "je:";
        QTest::newRow("sweep") << "Label13" << QPoint(47, 46) << "Úhel šípu křídla";
        QTest::newRow("alpha") << "Label14" << QPoint(127, 42) << "α";
        QTest::newRow("is 2") << "Label15" << QPoint(143, 46) << "je:";
        QTest::newRow("degree") << "Label17" << QPoint(205, 42) << "°";
        QTest::newRow("reading") << "Label22" << QPoint(8, 73) << "Odečítaná hodnota x/bSAT je:";
        QTest::newRow("instruction 1") << "Label23" << QPoint(14, 107)
                                       << "Nyní odečtěte z grafu hodnotu x/bSAT pro zjištěnou";
        QTest::newRow("instruction 2") << "Label24" << QPoint(60, 126) << "štíhlost křídla a úhel šípu křídla.";
        QTest::newRow("instruction 3") << "Label19" << QPoint(40, 145) << "Kliknutím do grafu zastavíte odměřování.";
        QTest::newRow("instruction 4") << "Label20" << QPoint(15, 165)
                                       << "Pokud jste odečetli požadovanou hodnotu x/bSAT,";
        QTest::newRow("instruction 5") << "Label21" << QPoint(32, 185)
                                       << "pokračujte kliknutím na tlačítko \"Výpočet 2\"";
    }
    void labelsHaveTheirPlacesAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QString, text);
        ui::TFormWing w;
        auto* label = w.findChild<QLabel*>(name);
        QVERIFY(label);
        // Where the text stands; the label itself may reach further round it.
        QCOMPARE(label->pos() + label->contentsRect().topLeft(), position);
        QCOMPARE(label->text(), text);
    }

    // The rest of the window's contract: CalculatorWindowContractTest.
    void paintBoxTakesNoFocusAtFirst()
    {
        ui::TFormWing w;
        QCOMPARE(w.PaintBox1->focusPolicy(), Qt::NoFocus);
    }

    void fieldsCarryTheirTags()
    {
        ui::TFormWing w;
        const QList<QLineEdit*> order = {w.EditL,     w.EditB1, w.EditB2,   w.EditX,    w.EditR,
                                         w.EditTproc, w.EditT,  w.EditStih, w.EditAlfa, w.EditXC};
        for (int i = 0; i < order.size(); ++i) QCOMPARE(ui::Tag(order[i]), i + 1);
        QCOMPARE(w.findChildren<QLineEdit*>().size(), 10);
    }

    // Those of the second calculation, the help and the information; the
    // rest: CalculatorWindowContractTest.
    void fontsAndColours()
    {
        ui::TFormWing w;
        QCOMPARE(w.Button2->font(), ui::UiFont(8, true, true));
        QCOMPARE(w.ButtonInfo->font(), ui::UiFont(8));
        const QColor blue(0, 0, 255), red(255, 0, 0), black(0, 0, 0);
        auto colour = [&](const char* name) {
            return w.findChild<QWidget*>(name)->palette().color(QPalette::WindowText);
        };
        QCOMPARE(colour("GroupBox10"), blue);
        QCOMPARE(colour("Label22"), blue);
        for (const char* name : {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label17"})
            QCOMPARE(colour(name), black);
        for (const char* name : {"Label19", "Label20", "Label21", "Label23", "Label24"})
            QCOMPARE(colour(name), red);
        for (QLineEdit* field : {w.EditStih, w.EditAlfa, w.EditXC})
            QCOMPARE(field->palette().color(QPalette::Text), blue);
        QCOMPARE(w.findChild<QLabel*>("Label11")->font(), ui::UiFont(12, true));
        QCOMPARE(w.findChild<QLabel*>("Label14")->font(), ui::UiFont(12, true));
        QCOMPARE(w.findChild<QLabel*>("Label17")->font(), ui::UiFont(12));
    }

    void everyTextFitsItsControl()
    {
        ui::TFormWing w;
        QStringList clipped = ClippedTexts(&w);
        // The labels in front of the info fields end before what follows them.
        const QList<QPair<const char*, int>> before = {{"Label10", 127}, {"Label11", 143}, {"Label12", 160},
                                                       {"Label13", 127}, {"Label14", 143}, {"Label15", 160},
                                                       {"Label22", 160}};
        for (const auto& [name, next] : before) {
            const auto* label = w.findChild<QLabel*>(name);
            const int end = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
            if (end > next) clipped << QStringLiteral("%1 runs to %2, past %3").arg(name).arg(end).arg(next);
        }
        // The separating line fills its width.
        const auto* line = w.findChild<QLabel*>("Label18");
        const int lineWidth = QFontMetrics(line->font()).horizontalAdvance(line->text());
        QVERIFY2(lineWidth > 250, qPrintable(QString::number(lineWidth)));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // ---- opening and the entry fields ----

    void openingShowsTheSpanPictureInInputState()
    {
        ui::TFormWing& w = Open();
        QCOMPARE(QApplication::focusWidget(), w.EditL);
        QVERIFY(Shows("wing01.gif"));
        QCOMPARE(ui::WingState().PicturePath, PicturePath("wing01.gif"));
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(!w.Button2->isEnabled());
        QVERIFY(ReadingControlsShown(false));
        QVERIFY(w.EditStih->isVisible() && w.EditAlfa->isVisible());
        QVERIFY(!w.Measuring());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // The input state's order: CalculatorWindowContractTest.
    void tabbingWhileReadingAChart()
    {
        ui::TFormWing& w = Open();
        // While a chart is read, the reading field, the chart itself and
        // "Výpočet 2" take their places in the order.
        Fill(kWithChart);
        w.Button1->click();
        QCOMPARE(QApplication::focusWidget(), w.PaintBox1);
        w.EditAlfa->setFocus(Qt::TabFocusReason);
        for (const QString next : {"EditXC", "Button5", "PaintBox1", "Button2", "Button3"}) {
            PressTab();
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
        QVERIFY(errors_->Messages().isEmpty());
    }

    // ---- the calculation ----

    void finalResultAtStage1_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("sweep");
        QTest::addColumn<QString>("aspectRatio");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("percent");
        QTest::newRow("example") << kFinalAtOnce << "9,9" << "10" << "132,5" << "53";
        QTest::newRow("aspect ratio exactly 6")
            << QStringList{"1200", "250", "150", "200", "5"} << "16,3" << "6" << "132,5" << "53";
        QTest::newRow("forward offset")
            << QStringList{"2000", "250", "150", "-50", "5"} << "-4,3" << "10" << "17,92" << "7,17";
    }
    void finalResultAtStage1()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, sweep);
        QFETCH(QString, aspectRatio);
        QFETCH(QString, position);
        QFETCH(QString, percent);
        ui::TFormWing& w = Open();
        for (const QString& text : texts) {
            Type(text);
            PressTab();
        }
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditAlfa->text(), sweep);
        QCOMPARE(w.EditStih->text(), aspectRatio);
        QCOMPARE(w.EditT->text(), position);
        QCOMPARE(w.EditTproc->text(), percent);
        QVERIFY(Shows("wing06.gif"));
        QCOMPARE(w.EditXC->text(), QStringLiteral(" "));
        QVERIFY(ReadingControlsShown(false));
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(!w.Button2->isEnabled());
        QVERIFY(!w.Measuring());
        // It may be pressed again.
        w.EditT->clear();
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QCOMPARE(w.EditT->text(), position);
    }

    void chartReadWithTheMouse()
    {
        ui::TFormWing& w = Open();
        Fill(kWithChart);
        w.EditXC->setText(QStringLiteral("earlier"));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditAlfa->text(), QStringLiteral("17,5"));
        QCOMPARE(w.EditStih->text(), QStringLiteral("5,1"));
        QVERIFY(Shows("graf1.gif"));
        QVERIFY(!w.Button1->isEnabled());
        QVERIFY(w.Button2->isEnabled());
        QVERIFY(ReadingControlsShown(true));
        QVERIFY(w.Measuring());
        QCOMPARE(w.EditXC->text(), QStringLiteral("earlier"));
        QVERIFY(w.EditT->text().isEmpty());

        MoveMouse(w.PaintBox1, QPoint(50, 120));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,387"));
        MoveMouse(w.PaintBox1, QPoint(123, 200));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QCOMPARE(ui::WingState().Session.LastReading(), 0.236);
        // One cross-hair, over the chart held in memory: the earlier one is gone.
        QVERIFY(ShowsWithCrossHair("graf1.gif", 123, 200));
        QVERIFY(MarkerDrawn());

        // A click freezes the reading and leaves the cross-hair, now marked
        // as stopped.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 200));
        QVERIFY(!w.Measuring());
        MoveMouse(w.PaintBox1, QPoint(300, 30));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QCOMPARE(ui::WingState().Session.LastReading(), 0.236);
        QVERIFY(ShowsWithFrozenCrossHair("graf1.gif", 123, 200));
        QVERIFY(!w.Button1->isEnabled() && w.Button2->isEnabled() && ReadingControlsShown(true));

        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("41,98"));
        QVERIFY(Shows("wing06.gif"));
        QVERIFY(!w.Button1->isEnabled() && w.Button2->isEnabled() && ReadingControlsShown(true));
        QVERIFY(!w.Measuring());

        // Another click resumes the measuring; over the result picture the
        // cross-hair follows, but nothing is read any more.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(w.Measuring());
        MoveMouse(w.PaintBox1, QPoint(10, 150));
        QCOMPARE(Surface(), WithCrossHair(Picture("wing06.gif"), 10, 150));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // Fault mended: "Výpočet 2" used to take whatever reading was left, 0
    // or another wing's, and put the CG at the mean chord's leading edge or
    // at that wing's value. Only a reading taken on the chart of the latest
    // "Výpočet 1" counts; without one the box asks for it and nothing changes.
    void stage2NeedsAReadingOfThisChart_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("no reading yet") << "none";
        QTest::newRow("read in an earlier window") << "earlier window";
        QTest::newRow("read before this Výpočet 1") << "earlier stage 1";
        QTest::newRow("moved only over a field's picture") << "field picture";
    }
    void stage2NeedsAReadingOfThisChart()
    {
        QFETCH(QString, before);
        if (before == QLatin1String("earlier window")) {
            ui::TFormWing& earlier = MeasureAndFreeze();
            earlier.Button2->click();
            QCOMPARE(earlier.EditT->text(), QStringLiteral("125,93"));
            DontSaveWhenAsked();
            earlier.Button3->click();
        }
        ui::TFormWing& w = before == QLatin1String("earlier stage 1") ? Measure() : Open();
        if (before == QLatin1String("earlier stage 1")) w.Button5->click();
        Fill(kWithChart);
        w.Button1->click();
        if (before == QLatin1String("field picture")) {
            w.EditB1->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            MoveMouse(w.PaintBox1, QPoint(123, 200));
            QVERIFY(ShowsWithCrossHair("wing02.gif", 123, 200));
        }
        w.EditT->setText(QStringLiteral("t"));
        w.EditTproc->setText(QStringLiteral("p"));
        const QImage surface = Surface();
        const QString path = ui::WingState().PicturePath;
        const QString reading = w.EditXC->text();
        errors_->Clear();
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QCOMPARE(errors_->Messages(), QStringList{ui::kReadChartFirst});
        QCOMPARE(ui::kReadChartFirst, QStringLiteral("Nejprve odečtěte z grafu hodnotu x/bSAT."));
        QCOMPARE(w.EditT->text(), QStringLiteral("t"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("p"));
        QCOMPARE(w.EditXC->text(), reading);
        QCOMPARE(Surface(), surface);
        QCOMPARE(ui::WingState().PicturePath, path);
        QVERIFY(w.Measuring());
        QVERIFY(!w.Button1->isEnabled() && w.Button2->isEnabled() && ReadingControlsShown(true));
    }

    void readingOnThisChartFinishesTheCalculation()
    {
        ui::TFormWing& w = Open();
        Fill(kWithChart);
        w.Button1->click();
        MoveMouse(w.PaintBox1, QPoint(123, 75));  // 0,472
        MoveMouse(w.PaintBox1, QPoint(123, 200));
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 200));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("41,98"));
        // Resumed over the result picture nothing is read, and stopped again
        // "Výpočet 2" again takes the reading of the chart.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 75));
        MoveMouse(w.PaintBox1, QPoint(123, 75));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 75));
        w.EditT->clear();
        w.Button2->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        // The worked example with a reading of 0: row 325 lies below the
        // surface, so the reading is restored as a model file would.
        QVERIFY(w.RestoreFrozenReading({TWingChart::Chart1, 325, 0.0, false}));
        {
            // 0,26 away from the wing's own value: taken when told to.
            BoxAnswer answer(QStringLiteral("UseReading"));
            w.Button2->click();
            QCOMPARE(answer.Boxes.size(), 1);
        }
        QCOMPARE(w.EditT->text(), QStringLiteral("75,46"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("25,15"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    void taperChoosesTheChart_data()
    {
        QTest::addColumn<QString>("tipChord");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("atRow200");
        // Root chord 100, span 300: aspect ratios well below 6.
        QTest::newRow("0,3") << "30" << "graf1.gif" << "0,236";
        QTest::newRow("0,31") << "31" << "graf2.gif" << "0,236";
        QTest::newRow("0,7") << "70" << "graf2.gif" << "0,236";
        QTest::newRow("0,71") << "71" << "graf3.gif" << "0,136";
    }
    void taperChoosesTheChart()
    {
        QFETCH(QString, tipChord);
        QFETCH(QString, chart);
        QFETCH(QString, atRow200);
        ui::TFormWing& w = Open();
        Fill({"300", "100", tipChord, "0", "5"});
        w.Button1->click();
        QVERIFY(errors_->Messages().isEmpty());
        QVERIFY(w.Measuring());
        QVERIFY(Shows(chart));
        QCOMPARE(ui::WingState().PicturePath, PicturePath(chart));
        MoveMouse(w.PaintBox1, QPoint(200, 200));
        QCOMPARE(w.EditXC->text(), atRow200);
    }

    // ---- states ----

    void resetReturnsToInput()
    {
        ui::TFormWing& w = MeasureAndFreeze();
        w.Button2->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(60, 200));
        MoveMouse(w.PaintBox1, QPoint(60, 200));
        const QImage before = Surface();
        const ui::TWingState state = ui::WingState();
        QTest::mouseClick(w.Button5, Qt::LeftButton);
        for (QLineEdit* field : w.findChildren<QLineEdit*>())
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(!w.Button2->isEnabled());
        QVERIFY(ReadingControlsShown(false));
        QVERIFY(!w.Measuring());
        QCOMPARE(w.PaintBox1->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Surface(), before);
        // The cross-hair no longer follows the mouse, and nothing is read.
        MoveMouse(w.PaintBox1, QPoint(300, 20));
        QCOMPARE(Surface(), before);
        QVERIFY(w.EditXC->text().isEmpty());
        QCOMPARE(ui::WingState().Session.LastReading(), state.Session.LastReading());
        QCOMPARE(ui::WingState().PicturePath, state.PicturePath);
        QCOMPARE(ui::WingState().Session.Scale().RowOffset, 25);
        QCOMPARE(ui::WingState().Session.Stage1().Mac, state.Session.Stage1().Mac);
    }

    void closingWhileMeasuringOpensTheNextInInput()
    {
        {
            ui::TFormWing& first = Measure();
            QVERIFY(first.Measuring());
            DontSaveWhenAsked();
            QTimer::singleShot(0, &first, [&first] { QTest::mouseClick(first.Button3, Qt::LeftButton); });
            first.exec();
            QVERIFY(!first.isVisible());
            QVERIFY(first.WingPicture.isNull());
        }
        ui::TFormWing& w = Open();
        QVERIFY(!w.Measuring());
        QVERIFY(!w.Button2->isEnabled() && w.Button1->isEnabled());
        QVERIFY(ReadingControlsShown(false));
        QVERIFY(Shows("wing01.gif"));
        MoveMouse(w.PaintBox1, QPoint(70, 100));
        QVERIFY(Shows("wing01.gif"));
        QCOMPARE(ui::WingState().Session.LastReading(), 0.236);
        // Clicked into measuring, the cross-hair follows over the picture,
        // which is no chart: nothing is read.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(70, 100));
        QVERIFY(w.Measuring());
        MoveMouse(w.PaintBox1, QPoint(70, 150));
        QCOMPARE(Surface(), WithCrossHair(Picture("wing01.gif"), 70, 150));
        QVERIFY(w.EditXC->text().isEmpty());
        QCOMPARE(ui::WingState().Session.LastReading(), 0.236);
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(errors_->Messages().isEmpty());
    }

    void focusChangeWhileMeasuring()
    {
        ui::TFormWing& w = Measure();
        w.EditB1->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(Shows("wing02.gif"));
        QVERIFY(w.Measuring());
        // The cross-hair goes on over the field's picture, which is no
        // chart: the reading taken on the chart stays.
        MoveMouse(w.PaintBox1, QPoint(250, 150));
        QCOMPARE(Surface(), WithCrossHair(Picture("wing02.gif"), 250, 150));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QCOMPARE(ui::WingState().Session.LastReading(), 0.236);
        // "Výpočet 2" wants the reading stopped; stopped over the field's
        // picture, it is still the one taken on the chart.
        w.Button2->click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kFreezeReadingFirst});
        QVERIFY(w.EditT->text().isEmpty());
        errors_->Clear();
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(250, 150));
        w.Button2->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QVERIFY(Shows("wing06.gif"));
        // The result picture, too, gets the cross-hair while measuring.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(250, 150));
        MoveMouse(w.PaintBox1, QPoint(20, 100));
        QCOMPARE(Surface(), WithCrossHair(Picture("wing06.gif"), 20, 100));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
    }

    // ---- reading without a mouse ----

    // Typed, started, read and finished from the keyboard alone; the
    // reading is the mouse's at the same point.
    void keyboardReadsLikeTheMouse()
    {
        ui::TFormWing& w = Open();
        for (const QString& text : kWithChart) {
            Type(text);
            PressTab();
        }
        while (QApplication::focusWidget() != w.Button1) PressTab();
        QTest::keyClick(w.Button1, Qt::Key_Space);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(QApplication::focusWidget(), w.PaintBox1);
        QVERIFY(w.Measuring());
        auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
            KeyOn(QApplication::focusWidget(), k, modifiers);
        };
        // From the marker of the wing, at 132, 188, to 123, 200.
        QCOMPARE(w.CrossHair(), QPoint(132, 188));
        QCOMPARE(w.CrossHair(), MarkerCentre());
        key(Qt::Key_Down, Qt::ShiftModifier);
        for (int i = 0; i < 2; ++i) key(Qt::Key_Down);
        key(Qt::Key_Left, Qt::ShiftModifier);
        key(Qt::Key_Right);
        QCOMPARE(w.CrossHair(), QPoint(123, 200));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QCOMPARE(ui::WingState().Session.LastReading(), 0.236);
        const QImage byKeys = Surface();
        QVERIFY(ShowsWithCrossHair("graf1.gif", 123, 200));
        MoveMouse(w.PaintBox1, QPoint(300, 40));
        MoveMouse(w.PaintBox1, QPoint(123, 200));
        QCOMPARE(Surface(), byKeys);
        // Space freezes: the arrows move nothing; Enter goes on.
        key(Qt::Key_Space);
        QVERIFY(!w.Measuring());
        QVERIFY(ShowsWithFrozenCrossHair("graf1.gif", 123, 200));
        const QImage frozen = Surface();
        key(Qt::Key_Up);
        QCOMPARE(w.CrossHair(), QPoint(123, 200));
        QCOMPARE(Surface(), frozen);
        key(Qt::Key_Enter);
        QVERIFY(w.Measuring());
        key(Qt::Key_Up);
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,238"));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(!w.Measuring());
        // On to "Výpočet 2", which Space presses.
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w.Button2);
        QTest::keyClick(w.Button2, Qt::Key_Space);
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("41,98"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // The arrows keep the cross-hair on the 400 × 300 surface; from the
    // marker at 132, 188 each edge lies outside the plot area, where nothing
    // is read.
    void arrowsStopAtTheEdges_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QString>("reading");
        QTest::newRow("up") << int(Qt::Key_Up) << QPoint(132, 0) << "";
        QTest::newRow("down") << int(Qt::Key_Down) << QPoint(132, 299) << "";
        QTest::newRow("left") << int(Qt::Key_Left) << QPoint(0, 188) << "";
        QTest::newRow("right") << int(Qt::Key_Right) << QPoint(399, 188) << "";
    }
    void arrowsStopAtTheEdges()
    {
        QFETCH(int, key);
        QFETCH(QPoint, end);
        QFETCH(QString, reading);
        ui::TFormWing& w = Open();
        Fill(kWithChart);
        w.Button1->click();
        for (int i = 0; i < 30; ++i) KeyOn(w.PaintBox1, Qt::Key(key), Qt::ShiftModifier);
        QCOMPARE(w.CrossHair(), end);
        QCOMPARE(w.EditXC->text(), reading);
        QVERIFY(ShowsWithCrossHair("graf1.gif", end.x(), end.y()));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // The focus shows as a frame around the paint box, outside its surface,
    // and neither gaining nor losing the focus repaints the surface (which
    // would load the picture again and wipe the cross-hair).
    void focusFrameLeavesTheSurfaceAlone()
    {
        ui::TFormWing& w = Measure();
        QCOMPARE(QApplication::focusWidget(), w.PaintBox1);
        const QRect box = w.PaintBox1->geometry();
        // The frame: what the window shows within three pixels around the
        // box, drawn in the highlight colour and never on the box itself.
        auto frame = [&] {
            QCoreApplication::processEvents();
            QList<QWidget*> strips;
            for (QWidget* child : w.findChildren<QWidget*>()) {
                if (child->parentWidget() != w.Client() || child == w.PaintBox1 || !child->isVisible()) continue;
                if (child->geometry().intersects(box.adjusted(-3, -3, 3, 3))) strips << child;
            }
            return strips;
        };
        const QList<QWidget*> strips = frame();
        QCOMPARE(strips.size(), 4);
        QRegion around;
        for (QWidget* strip : strips) {
            QVERIFY(!strip->geometry().intersects(box));
            around += strip->geometry();
            const QImage drawn = strip->grab().toImage();
            QCOMPARE(drawn.pixelColor(0, 0), w.palette().color(QPalette::Highlight));
        }
        QCOMPARE(around.boundingRect(), box.adjusted(-3, -3, 3, 3));
        const int loads = w.PictureLoads();
        const QImage withCrossHair = Surface();
        QVERIFY(AnyRed(withCrossHair));
        int repaints = 0;
        connect(w.PaintBox1, &ui::PaintBox::Paint, &w, [&] { ++repaints; });
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w.Button2);
        QVERIFY(frame().isEmpty());
        QTest::keyClick(w.Button2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.PaintBox1);
        QCOMPARE(frame().size(), 4);
        QCOMPARE(repaints, 0);
        QCOMPARE(w.PictureLoads(), loads);
        QCOMPARE(Surface(), withCrossHair);
        // "Vynulovat" ends the reading: no more focus, no frame.
        w.Button5->click();
        QVERIFY(!w.PaintBox1->hasFocus());
        QVERIFY(frame().isEmpty());
        QCOMPARE(repaints, 0);
    }

    // Fault mended: Qt made the second press of a double click a second
    // click, which left the cross-hair moving.
    void doubleClickIsOneClick()
    {
        ui::TFormWing& w = Measure();
        QWindow* window = w.windowHandle();
        const QPoint at = w.PaintBox1->mapTo(&w, QPoint(123, 200));
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        QVERIFY(!w.Measuring());
        MoveMouse(w.PaintBox1, QPoint(300, 30));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QVERIFY(ShowsWithFrozenCrossHair("graf1.gif", 123, 200));
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        QVERIFY(w.Measuring());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // ---- the marker of the user's wing ----

    void markerMarksTheWing_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("chart");
        QTest::newRow("chart 1, the worked example") << kWithChart << "graf1.gif";
        QTest::newRow("chart 2, straight trailing edge")
            << QStringList{"1000", "250", "150", "100", "5"} << "graf2.gif";
        QTest::newRow("chart 3") << QStringList{"800", "200", "160", "100", "10"} << "graf3.gif";
        QTest::newRow("chart 1, pointed tip swept 50°")
            << QStringList{"600", "300", "0", "430", "5"} << "graf1.gif";
    }
    void markerMarksTheWing()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, chart);
        ui::TFormWing& w = Open();
        Fill(texts);
        w.Button1->click();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QVERIFY(Shows(chart));
        // The wing's own planform on the lattice converged.
        const double value = vlm::SolveWingConverged(vlm::StationsOf(vlm::PlanformOfWing(
                                                         texts[0].toDouble(), texts[1].toDouble(),
                                                         texts[2].toDouble(), texts[3].toDouble())))
                                 .AcFraction;
        const double sweep = ui::WingState().Session.Stage1().SweepDeg;
        QCOMPARE(w.EditAlfa->text(), QString::number(sweep).replace('.', ','));
        // Its centre pixel reads the value within a row, at the sweep's column.
        const QRect marker = MarkerPixels(Surface(), w.MarkerLegendArea());
        QVERIFY(!marker.isEmpty());
        QCOMPARE(marker.size(), QSize(9, 9));
        const QPoint centre = marker.center();
        const double atRow = ChartValueAtRow(300, centre.y(), ui::WingState().Session.Scale());
        QVERIFY2(std::abs(atRow - value) <= 1.0 / 530 + 0.0005,
                 qPrintable(QStringLiteral("row %1 reads %2, the wing %3").arg(centre.y()).arg(atRow).arg(value)));
        QCOMPARE(centre.x(), int(std::lround(44 + 5 * sweep)));
        // The legend names the value with three decimals, as the reading
        // field shows the marker's value.
        const QString shown = QString::number(value, 'f', 3).replace('.', ',');
        QCOMPARE(ui::WingState().MarkerLegend, QStringLiteral("◆ vaše křídlo: x/bSAT = ") + shown);
        const QRect legend = w.MarkerLegendArea();
        QVERIFY(QRect(0, 0, 400, 300).contains(legend));
        QVERIFY(!legend.intersects(marker));
        QVERIFY(QFontMetrics(QFont("DejaVu Sans")).inFontUcs4(0x25C6));
        int ink = 0;
        const QImage surface = Surface();
        for (int y = legend.top(); y <= legend.bottom(); ++y)
            for (int x = legend.left(); x <= legend.right(); ++x)
                if (qGray(surface.pixel(x, y)) < 80) ++ink;
        QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
        // The marker is no reading: "Výpočet 2" still wants one.
        w.Button2->click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kReadChartFirst});
    }

    // The marker goes with the chart: another picture has none, and the
    // chart shown again by a later "Výpočet 1" has the new wing's.
    void markerOnlyOverItsChart()
    {
        ui::TFormWing& w = Measure();
        const QRect first = w.MarkerArea();
        QVERIFY(MarkerDrawn());
        w.EditB2->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(w.MarkerArea().isEmpty() && w.MarkerLegendArea().isEmpty());
        QVERIFY(MarkerPixels(Surface(), QRect()).isEmpty());
        w.Button5->click();
        Fill({"1000", "300", "60", "210", "5"});
        w.Button1->click();
        QVERIFY(Shows("graf1.gif"));
        QVERIFY(MarkerDrawn());
        QVERIFY(w.MarkerArea() != first);
    }

    void wingOffTheChart_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("sweep");
        QTest::newRow("swept forward") << QStringList{"1000", "250", "150", "-50", "5"} << "-8,5";
        QTest::newRow("swept back past 60°") << QStringList{"400", "200", "150", "400", "5"} << "62,7";
    }
    void wingOffTheChart()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, sweep);
        ui::TFormWing& w = Open();
        Fill(texts);
        w.Button1->click();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditAlfa->text(), sweep);
        QVERIFY(w.Measuring());
        QVERIFY(!ui::WingState().Session.Marker().OnChart);
        QCOMPARE(ui::WingState().MarkerLegend, QStringLiteral("vaše křídlo leží mimo graf"));
        QVERIFY(w.MarkerArea().isEmpty());
        QVERIFY(!w.MarkerLegendArea().isEmpty());
        QVERIFY(MarkerPixels(Surface(), w.MarkerLegendArea()).isEmpty());
        QVERIFY(Shows(ui::WingState().PicturePath.section('/', -1)));
    }

    // ---- the paint box ----

    // Neither the cross-hair nor the marker reads a file or solves the
    // lattice again: both come from memory, whatever changed since.
    void movesAndKeysReadNoFile()
    {
        FixtureFolder& pictures = UsePrivatePictures();
        ui::TFormWing& w = Measure();
        const int loads = w.PictureLoads();
        const QImage chart = Picture("graf1.gif");
        const QRect marker = w.MarkerArea();
        QVERIFY(MarkerDrawn());
        pictures.RemovePicture("graf1.gif");
        // A marker worked out again would move with the wing.
        ui::WingState().Session.Stage1Record().Input.Wing.LeOffset = 600;
        for (int y = 0; y < 300; y += 7) MoveMouse(w.PaintBox1, QPoint(y + 50, y));
        MoveMouse(w.PaintBox1, QPoint(340, 268));
        KeyOn(w.PaintBox1, Qt::Key_Down);
        KeyOn(w.PaintBox1, Qt::Key_Down);
        QCOMPARE(w.PictureLoads(), loads);
        QCOMPARE(WithoutMarker(Surface()), WithoutMarker(WithCrossHair(chart, 340, 270)));
        QCOMPARE(w.MarkerArea(), marker);
        QVERIFY(MarkerDrawn());
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,104"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    void systemRepaintReloadsWithoutCrossHair()
    {
        UsePrivatePictures();
        ui::TFormWing& w = Measure();
        const int loads = w.PictureLoads();
        QVERIFY(AnyRed(Surface()));
        // Another picture under the chart's name: the repaint reads the file.
        QFile::remove(PicturePath("graf1.gif"));
        QVERIFY(QFile::copy(PicturePath("wing03.gif"), PicturePath("graf1.gif")));
        SystemRepaint();
        QCOMPARE(w.PictureLoads(), loads + 1);
        QVERIFY(Shows("wing03.gif"));
        // The marker is drawn again from memory.
        QVERIFY(MarkerDrawn());
        QVERIFY(w.Measuring());
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        // The next move draws the cross-hair over what the repaint loaded.
        MoveMouse(w.PaintBox1, QPoint(10, 20));
        QVERIFY(ShowsWithCrossHair("wing03.gif", 10, 20));
        QVERIFY(MarkerDrawn());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // A repaint reads the file again but decodes it only when its bytes
    // have changed.
    void systemRepaintDecodesAnUnchangedFileOnce()
    {
        ui::TFormWing& w = Measure();
        const int loads = w.PictureLoads();
        const auto decodes = ui::GifDecodes();
        for (int i = 0; i < 3; ++i) SystemRepaint();
        QCOMPARE(w.PictureLoads(), loads + 3);
        QCOMPARE(ui::GifDecodes(), decodes);
        QVERIFY(Shows("graf1.gif"));
        QVERIFY(MarkerDrawn());
    }

    // Fault mended: before any chart the calibration is 0, 0, and each move
    // used to fail with a division by zero in a message box.
    void noReadingBeforeAnyChartOfTheRun()
    {
        ui::TFormWing& w = Open();
        w.EditXC->setText(QStringLiteral("before"));
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(w.Measuring());
        for (const int row : {0, 100, 272, 299}) MoveMouse(w.PaintBox1, QPoint(100, row));
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditXC->text(), QStringLiteral("before"));
        QCOMPARE(ui::WingState().Session.LastReading(), 0.0);
        QCOMPARE(Surface(), WithCrossHair(Picture("wing01.gif"), 100, 299));
        // "Výpočet 2" of a later chart wants a reading of it.
        Fill(kWithChart);
        w.Button1->click();
        w.Button2->click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kReadChartFirst});
        QVERIFY(w.EditT->text().isEmpty());
    }

    // Fault mended: a repaint that cannot read its picture reports nothing
    // (a box would come back with every repaint) and leaves the surface.
    void repaintThatCannotLoadStaysQuiet_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("file removed") << "remove";
        QTest::newRow("not a GIF") << "garbage";
    }
    void repaintThatCannotLoadStaysQuiet()
    {
        QFETCH(QString, damage);
        FixtureFolder& pictures = UsePrivatePictures();
        ui::TFormWing& w = Measure();
        const QImage before = Surface();
        const QImage chart = Picture("graf1.gif");
        if (damage == QLatin1String("remove")) pictures.RemovePicture("graf1.gif");
        else pictures.WriteFile("graf1.gif", "GIF89a but not really");
        SystemRepaint();
        w.PaintBox1->repaint();
        SystemRepaint();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(Surface(), before);
        QCOMPARE(ui::WingState().PicturePath, PicturePath("graf1.gif"));
        // Moves go on with the chart held in memory.
        MoveMouse(w.PaintBox1, QPoint(30, 100));
        QCOMPARE(WithoutMarker(Surface()), WithoutMarker(WithCrossHair(chart, 30, 100)));
        QVERIFY(MarkerDrawn());
    }

    void repaintBeforeAnyPictureStaysQuiet()
    {
        FixtureFolder empty;
        QDir(empty.ImagesPath()).removeRecursively();
        empty.Use();
        ui::TFormWing& w = Open();
        // Only the focus picture of the span field is reported.
        QCOMPARE(errors_->Messages(),
                 QStringList{"Cannot open file " + empty.ImagesPath() + "wing01.gif"});
        QVERIFY(ui::WingState().PicturePath.isEmpty());
        SystemRepaint();
        w.PaintBox1->repaint();
        QCOMPARE(errors_->Messages().size(), 1);
        QCOMPARE(w.PictureLoads(), 1);
        // Nothing drawn: the window's background shows through.
        const QImage surface = w.PaintBox1->Surface();
        QCOMPARE(surface.size(), QSize(400, 300));
        QCOMPARE(qAlpha(surface.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(surface.pixel(399, 299)), 0);
    }

    // ---- failures ----

    void failingStage1ChangesNothing_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty margin") << QStringList{"1000", "300", "90", "210", ""}
                                      << "'' is not a valid floating point value";
        QTest::newRow("first bad field wins") << QStringList{"1000", "3x", "90", "", "5"}
                                              << "'3x' is not a valid floating point value";
        QTest::newRow("two minus signs") << QStringList{"1000", "300", "90", "--210", "5"}
                                         << "'--210' is not a valid floating point value";
        QTest::newRow("span 0") << QStringList{"0", "250", "150", "200", "5"}
                                << "Floating point division by zero";
        QTest::newRow("span 0, square wing") << QStringList{"0", "200", "200", "0", "5"}
                                             << "Invalid floating point operation";
        QTest::newRow("root chord 0") << QStringList{"1000", "0", "150", "100", "5"}
                                      << "Floating point division by zero";
    }
    void failingStage1ChangesNothing()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        ui::TFormWing& w = Open();
        Fill(kFinalAtOnce);
        w.Button1->click();
        const double mac = ui::WingState().Session.Stage1().Mac;
        w.EditB2->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        Fill(texts);
        // The edit has emptied the results of the other texts; the failing
        // stage 1 writes none, not even over something typed.
        for (QLineEdit* result : {w.EditAlfa, w.EditStih, w.EditT, w.EditTproc}) QCOMPARE(result->text(), QString());
        w.EditAlfa->setText(QStringLiteral("typed"));
        w.Button1->click();
        QCOMPARE(errors_->Messages(), QStringList{message});
        QCOMPARE(w.EditAlfa->text(), QStringLiteral("typed"));
        for (QLineEdit* result : {w.EditStih, w.EditT, w.EditTproc}) QCOMPARE(result->text(), QString());
        QCOMPARE(ui::WingState().Session.Stage1().Mac, mac);
        QVERIFY(Shows("wing03.gif"));
        QVERIFY(w.Button1->isEnabled() && !w.Button2->isEnabled() && !w.Measuring());
        QVERIFY(ReadingControlsShown(false));
    }

    void chartThatCannotBeLoaded()
    {
        UsePrivatePictures().RemovePicture("graf1.gif");
        ui::TFormWing& w = Open();
        Fill(kWithChart);
        w.Button1->click();
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + PicturePath("graf1.gif")});
        // The window has switched to measuring all the same.
        QVERIFY(!w.Button1->isEnabled() && w.Button2->isEnabled() && w.Measuring());
        QVERIFY(ReadingControlsShown(true));
        QCOMPARE(w.EditAlfa->text(), QStringLiteral("17,5"));
        QCOMPARE(w.EditStih->text(), QStringLiteral("5,1"));
        QCOMPARE(ui::WingState().PicturePath, PicturePath("wing01.gif"));
        QVERIFY(Shows("wing01.gif"));
        // The cross-hair works over the picture kept, but without the chart
        // there is nothing to read, and no marker.
        MoveMouse(w.PaintBox1, QPoint(123, 200));
        QVERIFY(w.EditXC->text().isEmpty());
        QCOMPARE(Surface(), WithCrossHair(Picture("wing01.gif"), 123, 200));
        QVERIFY(w.MarkerArea().isEmpty() && w.MarkerLegendArea().isEmpty());
        errors_->Clear();
        w.Button2->click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kReadChartFirst});
    }

    void resultPictureThatCannotBeLoaded_data()
    {
        QTest::addColumn<bool>("viaChart");
        QTest::newRow("stage 1 final") << false;
        QTest::newRow("stage 2") << true;
    }
    void resultPictureThatCannotBeLoaded()
    {
        QFETCH(bool, viaChart);
        UsePrivatePictures().RemovePicture("wing06.gif");
        ui::TFormWing& w = viaChart ? MeasureAndFreeze() : Open();
        if (viaChart) {
            w.Button2->click();
        } else {
            Fill(kFinalAtOnce);
            w.Button1->click();
        }
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + PicturePath("wing06.gif")});
        QCOMPARE(w.EditT->text(), viaChart ? QStringLiteral("125,93") : QStringLiteral("132,5"));
        QCOMPARE(w.EditTproc->text(), viaChart ? QStringLiteral("41,98") : QStringLiteral("53"));
        QCOMPARE(ui::WingState().PicturePath, PicturePath(viaChart ? "graf1.gif" : "wing01.gif"));
    }

    // ---- reading only inside the plot area ----

    // The plot area the window reads in is the one the chart draws: the
    // sweep axis runs black along its bottom row from its first degree to its
    // last, and its top line is the highest labelled grid line.
    void plotAreaIsTheChartsOwn_data()
    {
        QTest::addColumn<int>("chart");
        QTest::newRow("graf1") << 1;
        QTest::newRow("graf2") << 2;
        QTest::newRow("graf3") << 3;
    }
    void plotAreaIsTheChartsOwn()
    {
        QFETCH(int, chart);
        const TChartInfo& info = ChartInfo(static_cast<TWingChart>(chart));
        const TChartPlotArea plot = ChartPlotArea(info.Scale.RowOffset, info.Scale.RowsPerUnit);
        const QImage picture = Picture(QString::fromLatin1(info.PictureFile));
        QCOMPARE(plot.Left, 44);
        QCOMPARE(plot.Right, 344);
        for (int x = plot.Left; x <= plot.Right; ++x) QCOMPARE(QColor(picture.pixel(x, plot.Bottom)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(plot.Right + 1, plot.Bottom)), QColor(Qt::white));
        int grid = 0;
        for (int x = plot.Left + 1; x <= plot.Right; ++x)
            if (QColor(picture.pixel(x, plot.Top)) == QColor(185, 185, 185)) ++grid;
        QVERIFY2(grid > 250, qPrintable(QString::number(grid)));
        for (int x = plot.Left + 1; x <= plot.Right; ++x)
            QVERIFY(QColor(picture.pixel(x, plot.Top - 1)) != QColor(185, 185, 185));
    }

    // Fault mended: a point outside the plot area read a value the chart
    // does not have there. Chart 1: columns 44 to 344, rows 34 to 272.
    void pointsOutsideThePlotAreaReadNothing_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("reading");
        QTest::newRow("left of 0°") << QPoint(43, 200) << "";
        QTest::newRow("on 0°") << QPoint(44, 200) << "0,236";
        QTest::newRow("on 60°") << QPoint(344, 200) << "0,236";
        QTest::newRow("right of 60°") << QPoint(345, 200) << "";
        QTest::newRow("above the top line") << QPoint(123, 33) << "";
        QTest::newRow("on the top line") << QPoint(123, 34) << "0,549";
        QTest::newRow("on the axis") << QPoint(123, 272) << "0,1";
        QTest::newRow("below the axis") << QPoint(123, 273) << "";
        QTest::newRow("surface corner") << QPoint(0, 0) << "";
    }
    void pointsOutsideThePlotAreaReadNothing()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, reading);
        ui::TFormWing& w = Measure();
        MoveMouse(w.PaintBox1, at);
        QCOMPARE(w.EditXC->text(), reading);
        QCOMPARE(ui::WingState().Session.Reading().has_value(), !reading.isEmpty());
        // The cross-hair follows all the same.
        QVERIFY(ShowsWithCrossHair("graf1.gif", at.x(), at.y()));
        // Stopped there, "Výpočet 2" has nothing to take (and takes the top
        // line's and the axis's values, far from the wing's, when told to).
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, at);
        BoxAnswer answer(QStringLiteral("UseReading"));
        w.Button2->click();
        QCOMPARE(errors_->Messages(), reading.isEmpty() ? QStringList{ui::kReadChartFirst} : QStringList());
        QCOMPARE(w.EditT->text().isEmpty(), reading.isEmpty());
    }

    // Fault mended: on the worked example the marker reads 0,258; moving
    // straight down to "Výpočet 2" without a click read 0,055 below the axis
    // as the pointer left the chart, and "Výpočet 2" took it: 87,22 mm
    // instead of 130,63 mm. Through the top it read 0,613, too far aft.
    void leavingTheChartKeepsNoReading_data()
    {
        // The row the pointer was last seen on before it left the paint box.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("edge");
        QTest::addColumn<QString>("oldReading");
        QTest::newRow("through the bottom") << 1 << 296 << "0,055";
        QTest::newRow("through the top") << -1 << 0 << "0,613";
    }
    void leavingTheChartKeepsNoReading()
    {
        QFETCH(int, step);
        QFETCH(int, edge);
        QFETCH(QString, oldReading);
        ui::TFormWing& w = Open();
        Fill(kWithChart);
        w.Button1->click();
        const QPoint marker = MarkerCentre();
        MoveMouse(w.PaintBox1, marker);
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,258"));
        // The pointer's last rows over the paint box before it leaves.
        for (int y = marker.y(); y != edge; y += step) MoveMouse(w.PaintBox1, QPoint(marker.x(), y + step));
        QVERIFY(w.EditXC->text().isEmpty());
        QVERIFY(!ui::WingState().Session.Reading());
        // What the window used to read there, and took into "Výpočet 2".
        QCOMPARE(QString::number(ChartValueAtRow(300, edge, ui::WingState().Session.Scale())).replace('.', ','),
                 oldReading);
        w.Button2->click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kFreezeReadingFirst});
        QVERIFY(w.EditT->text().isEmpty() && w.EditTproc->text().isEmpty());
        errors_->Clear();
        // Stopped on the marker, the pointer may leave: the reading stays.
        MoveMouse(w.PaintBox1, marker);
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, marker);
        for (int y = marker.y(); y != edge; y += step) MoveMouse(w.PaintBox1, QPoint(marker.x(), y + step));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,258"));
        w.Button2->click();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditT->text(), QStringLiteral("130,63"));
    }

    // ---- "Výpočet 2" takes a frozen reading ----

    void stage2TakesOnlyAFrozenReading()
    {
        ui::TFormWing& w = Measure();
        QCOMPARE(ui::kFreezeReadingFirst,
                 QStringLiteral("Kliknutím do grafu nejprve zastavte odměřování na odečtené hodnotě."));
        w.EditT->setText(QStringLiteral("t"));
        w.EditTproc->setText(QStringLiteral("p"));
        const QImage surface = Surface();
        const QString path = ui::WingState().PicturePath;
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QCOMPARE(errors_->Messages(), QStringList{ui::kFreezeReadingFirst});
        QCOMPARE(w.EditT->text(), QStringLiteral("t"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("p"));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QCOMPARE(Surface(), surface);
        QCOMPARE(ui::WingState().PicturePath, path);
        QVERIFY(w.Measuring());
        QVERIFY(!w.Button1->isEnabled() && w.Button2->isEnabled() && ReadingControlsShown(true));
        // Space stops it; then "Výpočet 2" goes on.
        errors_->Clear();
        KeyOn(w.PaintBox1, Qt::Key_Space);
        w.Button2->click();
        QVERIFY(errors_->Messages().isEmpty());
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        // Resumed, it refuses again until stopped.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 200));
        w.EditT->clear();
        w.Button2->click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kFreezeReadingFirst});
        QVERIFY(w.EditT->text().isEmpty());
    }

    // Live and frozen readings look different in any palette, and the
    // reading field says "zastaveno" to a screen reader when frozen.
    void frozenLooksAndSoundsDifferent_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void frozenLooksAndSoundsDifferent()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark) QApplication::setPalette(legibility::DarkPalette());
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        ui::TFormWing& w = Measure();
        QVERIFY(ShowsWithCrossHair("graf1.gif", 123, 200));
        const QImage live = Surface();
        const QColor liveGround = w.EditXC->palette().color(QPalette::Base);
        QVERIFY(!w.EditXC->font().bold());
        QVERIFY(!w.EditXC->accessibleDescription().contains(QStringLiteral("zastaveno")));
        auto legible = [&] {
            return legibility::IllegibleTexts(&w, [&](const legibility::Text& t) { return t.Control != w.EditXC; });
        };
        QVERIFY2(legible().isEmpty(), qPrintable(legible().join('\n')));

        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 200));
        QVERIFY(ShowsWithFrozenCrossHair("graf1.gif", 123, 200));
        QVERIFY(Surface() != live);
        QVERIFY(w.EditXC->font().bold());
        QCOMPARE(w.EditXC->palette().color(QPalette::Base), ui::kFrozenFieldColour);
        QVERIFY(w.EditXC->palette().color(QPalette::Base) != liveGround);
        QVERIFY(w.EditXC->accessibleDescription().contains(QStringLiteral("zastaveno")));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QVERIFY2(legible().isEmpty(), qPrintable(legible().join('\n')));

        // Released, it looks live again.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, 200));
        QCOMPARE(Surface(), live);
        QVERIFY(!w.EditXC->font().bold());
        QCOMPARE(w.EditXC->palette().color(QPalette::Base), liveGround);
        QVERIFY(!w.EditXC->accessibleDescription().contains(QStringLiteral("zastaveno")));
    }

    // ---- the marker's value ----

    // A click on the legend, or M, stops the cross-hair on the marker, and
    // "Výpočet 2" takes the wing's exact value, not its pixel row's.
    void markerValueIsTaken_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("position");
        // The marker's row reads 0,258, which would give 130,63.
        QTest::newRow("worked example, legend") << kWithChart << false << "130,74";
        QTest::newRow("worked example, M") << kWithChart << true << "130,74";
        const QStringList chart3 = {"800", "200", "160", "100", "10"};
        QTest::newRow("chart 3, legend") << chart3 << false << "";
        QTest::newRow("chart 3, M") << chart3 << true << "";
    }
    void markerValueIsTaken()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, byKey);
        QFETCH(QString, position);
        ui::TFormWing& w = Open();
        Fill(texts);
        w.Button1->click();
        const ui::FlyingWingSession& session = ui::WingState().Session;
        const double exact = session.Marker().AcFraction;
        const double ofRow = ChartValueAtRow(300, session.Marker().Row, session.Scale());
        // Somewhere else first, stopped there.
        MoveMouse(w.PaintBox1, QPoint(300, 100));
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(300, 100));
        if (byKey) KeyOn(w.PaintBox1, Qt::Key_M);
        else QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, w.MarkerLegendArea().center());
        QVERIFY(!w.Measuring());
        QCOMPARE(w.CrossHair(), MarkerCentre());
        QCOMPARE(session.Reading()->Value, exact);
        QVERIFY(session.Reading()->FromMarker);
        const QString threeDecimals = QString::number(exact, 'f', 3).replace('.', ',');
        QCOMPARE(w.EditXC->text(), threeDecimals);
        QVERIFY(ui::WingState().MarkerLegend.endsWith(threeDecimals));
        QVERIFY(ShowsWithFrozenCrossHair(QString::fromLatin1(ChartInfo(session.Chart()).PictureFile),
                                         MarkerCentre().x(), MarkerCentre().y()));
        w.Button2->click();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        const auto shown = [](double v) { return QString::number(v).replace('.', ','); };
        const TFlyingWingStage1& stage1 = session.Stage1();
        QCOMPARE(w.EditT->text(), shown(ComputeFlyingWingStage2(stage1, exact).CgPosition));
        QCOMPARE(w.EditTproc->text(), shown(ComputeFlyingWingStage2(stage1, exact).CgPercent));
        if (!position.isEmpty()) QCOMPARE(w.EditT->text(), position);
        // The row's value would have given another result.
        QVERIFY2(ComputeFlyingWingStage2(stage1, ofRow).CgPosition != ComputeFlyingWingStage2(stage1, exact).CgPosition,
                     qPrintable(QStringLiteral("%1 %2").arg(ofRow).arg(exact)));
    }

    // Without a marker on the chart neither the legend nor M takes anything.
    void noMarkerNoValue()
    {
        ui::TFormWing& w = Open();
        Fill({"1000", "250", "150", "-50", "5"});
        w.Button1->click();
        QCOMPARE(w.CrossHair(), QPoint(200, 150));
        KeyOn(w.PaintBox1, Qt::Key_M);
        QVERIFY(w.Measuring());
        QVERIFY(!ui::WingState().Session.Reading());
        w.Button2->click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kReadChartFirst});
    }

    // ---- editing a field ends the reading ----

    // Fault mended: after "Výpočet 2" a changed span kept the old stage 1,
    // and "Výpočet 2" silently used it; "Výpočet 1" came back only with
    // "Vynulovat", which erased every field.
    // ---- a reading far from the wing's own value ----

    // Fault mended: the example read high over the chart (0,515, the wing's
    // own value 0,259) was taken without a word: CG 185,59 mm, 44 mm behind
    // the neutral point the wing's value gives (141,43 mm).
    void readingFarFromTheWingsValueIsAskedAbout_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("position");  // EditT afterwards
        QTest::addColumn<QString>("reading");   // EditXC afterwards
        QTest::addColumn<bool>("fromMarker");
        QTest::addColumn<bool>("warned");
        QTest::newRow("Enter: the default") << "Return" << "130,74" << "0,259" << true << false;
        QTest::newRow("the wing's value") << "UseMarker" << "130,74" << "0,259" << true << false;
        QTest::newRow("the reading") << "UseReading" << "185,59" << "0,515" << false << true;
        QTest::newRow("cancel") << "Cancel" << "" << "0,515" << false << false;
        QTest::newRow("Escape") << "Escape" << "" << "0,515" << false << false;
    }
    void readingFarFromTheWingsValueIsAskedAbout()
    {
        QFETCH(QString, answer);
        QFETCH(QString, position);
        QFETCH(QString, reading);
        QFETCH(bool, fromMarker);
        QFETCH(bool, warned);
        ui::TFormWing& w = FreezeHigh();
        const int loads = w.PictureLoads();
        BoxAnswer box(answer);
        w.Button2->click();
        QCOMPARE(box.Boxes.size(), 1);
        const BoxAnswer::Seen& seen = box.Boxes.front();
        QCOMPARE(seen.ObjectName, QStringLiteral("ReadingQuestion"));
        QCOMPARE(seen.Text, kHighQuestion);
        QCOMPARE(seen.Format, Qt::PlainText);
        QCOMPARE(seen.DefaultButton, ui::kUseMarkerValue);
        QCOMPARE(seen.Buttons, (QStringList{QStringLiteral("Použít hodnotu vašeho křídla"),
                                            QStringLiteral("Použít odečtenou hodnotu"), QStringLiteral("Zrušit")}));
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        const ui::FlyingWingSession& session = ui::WingState().Session;
        QCOMPARE(w.EditT->text(), position);
        QCOMPARE(w.EditXC->text(), reading);
        QVERIFY(session.Frozen());
        QCOMPARE(session.Reading()->FromMarker, fromMarker);
        QCOMPARE(w.Warning(), warned ? kHighStatus : QString());
        auto* line = w.StatusBar()->findChild<QLabel*>(QStringLiteral("StatusWarning"));
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->text(), w.Warning());
        if (position.isEmpty()) {
            // Nothing changed: no result, the chart and its stopped
            // cross-hair on the screen, nothing for the details.
            QCOMPARE(w.EditTproc->text(), QString());
            QCOMPARE(w.PictureLoads(), loads);
            QVERIFY(ShowsWithFrozenCrossHair("graf1.gif", 123, 52));
            QVERIFY(!ui::CalculationRecord::Of(&w)->HasResult());
            QCOMPARE(session.Reading()->Value, 0.515);
            return;
        }
        QVERIFY(Shows("wing06.gif"));
        if (fromMarker) {
            // As a click on the legend takes it.
            QCOMPARE(w.CrossHair(), MarkerCentre());
            QCOMPARE(session.Reading()->Value, session.Marker().AcFraction);
        }
        // The details, the drawing and the template from this window's
        // model say the same.
        const TDetails details = ui::CalculationRecord::Of(&w)->Details();
        const std::vector<std::string> notes = Render(details.Notes, CzechFormat());
        QCOMPARE(std::count(notes.begin(), notes.end(), kHighWarning.toStdString()), warned ? 1 : 0);
        const auto drawing = drawing::PlanformDrawing::FromModel(w.Document()->CurrentModel());
        QVERIFY(drawing);
        QCOMPARE(drawing->Warnings(), warned ? QStringList{kHighWarning} : QStringList());
        QCOMPARE(DrawnTexts(*drawing).contains(kHighWarning), warned);
        QCOMPARE(EverySheetSays(*drawing, kHighWarning), warned);
    }

    // The warning is the result's: the next calculation, "Vynulovat" or an
    // edit that ends the reading takes it away.
    void warningLastsUntilTheNextCalculation()
    {
        ui::TFormWing& w = FreezeHigh();
        {
            BoxAnswer box(QStringLiteral("UseReading"));
            w.Button2->click();
        }
        QCOMPARE(w.Warning(), kHighStatus);
        // Pressed again, it asks again; the wing's value lifts the warning.
        {
            BoxAnswer box(QStringLiteral("UseMarker"));
            w.Button2->click();
            QCOMPARE(box.Boxes.size(), 1);
        }
        QCOMPARE(w.EditT->text(), QStringLiteral("130,74"));
        QCOMPARE(w.Warning(), QString());
        // The window's size stays whether the line says anything or not.
        const QSize size = w.size();
        FreezeHigh(false);
        {
            BoxAnswer box(QStringLiteral("UseReading"));
            w.Button2->click();
        }
        QCOMPARE(w.Warning(), kHighStatus);
        QCOMPARE(w.size(), size);
        w.Button5->click();
        QCOMPARE(w.Warning(), QString());
        FreezeHigh(false);
        {
            BoxAnswer box(QStringLiteral("UseReading"));
            w.Button2->click();
        }
        QCOMPARE(w.Warning(), kHighStatus);
        w.EditR->setText(QStringLiteral("6"));
        QCOMPARE(w.Warning(), QString());
    }

    // Within 0,05 of the wing's value nothing is asked; a small margin may
    // still put such a reading's CG behind the neutral point, and the result
    // says so.
    void readingNearTheWingsValueAsksNothing_data()
    {
        QTest::addColumn<QString>("margin");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("warning");
        QTest::newRow("row 200, 0,236") << "5" << 200 << "125,93" << "";
        QTest::newRow("0,300 with a margin of 2 %")
            << "2" << 166 << "146,03"
            << "Pozor: těžiště z odečtené hodnoty leží za neutrálním bodem vašeho křídla (141,43 mm): model by byl "
               "nestabilní.";
    }
    void readingNearTheWingsValueAsksNothing()
    {
        QFETCH(QString, margin);
        QFETCH(int, row);
        QFETCH(QString, position);
        QFETCH(QString, warning);
        ui::TFormWing& w = Open();
        Fill(With(kWithChart, 4, margin));
        w.Button1->click();
        MoveMouse(w.PaintBox1, QPoint(123, row));
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(123, row));
        BoxAnswer box(QStringLiteral("Cancel"));
        w.Button2->click();
        QCOMPARE(box.Boxes.size(), 0);
        QCOMPARE(w.EditT->text(), position);
        QCOMPARE(w.Warning(), warning);
    }

    // A model file keeps the reading on purpose: it opens without a
    // question, its result warned about.
    void modelReadBehindOpensWithTheWarning()
    {
        ui::TFormWing& w = Open();
        model::Model m = model::Model::Empty(model::Layout::FlyingWing);
        m.texts = {"1000", "300", "90", "210", "5"};
        m.reading = model::Reading{1, 52, "0.515", std::nullopt};
        BoxAnswer box(QStringLiteral("Cancel"));
        w.Document()->ShowModel(m, QString());
        QCOMPARE(box.Boxes.size(), 0);
        QCOMPARE(w.EditT->text(), QStringLiteral("185,59"));
        QCOMPARE(w.Warning(), kHighStatus);
        // Another model without it: gone.
        m.reading = model::Reading{1, 200, "0.236", std::nullopt};
        w.Document()->ShowModel(m, QString());
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QCOMPARE(w.Warning(), QString());
    }

    // The warning line reads in red on the light and on a dark palette, and
    // follows a change between them.
    void warningIsReadableInLightAndDark()
    {
        ui::TFormWing& w = Open();
        w.ShowWarning(kHighStatus);
        auto* line = w.StatusBar()->findChild<QLabel*>(QStringLiteral("StatusWarning"));
        QVERIFY(line);
        const QPalette original = QApplication::palette();
        for (const QPalette& palette : {original, legibility::DarkPalette()}) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
            const QColor ground = w.StatusBar()->palette().color(QPalette::Window);
            const QColor text = line->palette().color(QPalette::WindowText);
            // Red: its hue, clearly saturated.
            QVERIFY2((text.hsvHue() <= 10 || text.hsvHue() >= 350) && text.hsvSaturationF() >= 0.4,
                     qPrintable(text.name()));
            QVERIFY2(legibility::Contrast(text, ground) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2").arg(text.name(), ground.name())));
            // Drawn in that colour, all of it within the line.
            const QImage grab = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int inked = 0;
            for (int y = 0; y < grab.height(); ++y)
                for (int x = 0; x < grab.width(); ++x)
                    if (grab.pixel(x, y) == text.rgb()) ++inked;
            QVERIFY(inked > 50);
            // Whole, not cut short.
            QCOMPARE(line->text(), kHighStatus);
        }
        QApplication::setPalette(original);
    }

    void editingAFieldEndsTheReading_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("field");
        QTest::newRow("measuring, span") << "measuring" << "EditL";
        QTest::newRow("frozen, tip chord") << "frozen" << "EditB2";
        QTest::newRow("after Výpočet 2, span") << "after stage 2" << "EditL";
        QTest::newRow("after Výpočet 2, margin") << "after stage 2" << "EditR";
    }
    void editingAFieldEndsTheReading()
    {
        QFETCH(QString, state);
        QFETCH(QString, field);
        ui::TFormWing& w = state == QLatin1String("measuring") ? Measure() : MeasureAndFreeze();
        if (state == QLatin1String("after stage 2")) {
            w.Button2->click();
            QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        }
        QLineEdit* edit = Field(field);
        edit->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_1);
        QVERIFY(errors_->Messages().isEmpty());
        QStringList texts = kWithChart;
        texts[kWingFields.indexOf(field)] += QLatin1Char('1');
        for (int i = 0; i < kWingFields.size(); ++i) QCOMPARE(Field(kWingFields[i])->text(), texts[i]);
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(!w.Button2->isEnabled());
        QVERIFY(ReadingControlsShown(false));
        QVERIFY(!w.Measuring());
        QCOMPARE(w.PaintBox1->focusPolicy(), Qt::NoFocus);
        for (QLineEdit* result : {w.EditTproc, w.EditT, w.EditStih, w.EditAlfa, w.EditXC})
            QVERIFY2(result->text().isEmpty(), qPrintable(result->objectName()));
        QCOMPARE(QApplication::focusWidget(), edit);
        // The old reading no longer counts, even if "Výpočet 2" were reached.
        w.Button2Click();
        QCOMPARE(errors_->Messages(), QStringList{ui::kReadChartFirst});
        QVERIFY(w.EditT->text().isEmpty());
        // "Výpočet 1" computes the new wing.
        errors_->Clear();
        w.Button1->click();
        QVERIFY(errors_->Messages().isEmpty());
        QCOMPARE(ui::WingState().Session.Stage1().Input.Wing.Span, texts[0].toDouble());
        QCOMPARE(ui::WingState().Session.Stage1().Input.StaticMargin, texts[4].toDouble());
    }

    // A text that comes without the field's focus (a middle-click paste, a
    // drop) leaves the chart on the screen, without the old wing's marker
    // and without the cross-hair.
    void fieldChangedWithoutItsFocus()
    {
        ui::TFormWing& w = Measure();
        QVERIFY(MarkerDrawn());
        QVERIFY(AnyRed(Surface()));
        w.EditB2->setText(QStringLiteral("95"));
        QVERIFY(w.Button1->isEnabled() && !w.Button2->isEnabled());
        QCOMPARE(Surface(), Picture("graf1.gif"));
        QVERIFY(w.MarkerArea().isEmpty() && w.MarkerLegendArea().isEmpty());
        MoveMouse(w.PaintBox1, QPoint(123, 100));
        QCOMPARE(Surface(), Picture("graf1.gif"));
        QVERIFY(w.EditXC->text().isEmpty());
    }

    // Focus moves, Tab and the same text again change nothing.
    void sameTextsChangeNothing()
    {
        ui::TFormWing& w = MeasureAndFreeze();
        w.Button2->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        w.EditL->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        for (int i = 0; i < kWingFields.size(); ++i) PressTab();
        for (const QString& name : kWingFields) Field(name)->setText(Field(name)->text());
        QGuiApplication::clipboard()->setText(QStringLiteral("300"));
        w.EditB1->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        w.EditB1->selectAll();
        w.EditB1->paste();
        QCOMPARE(w.EditB1->text(), QStringLiteral("300"));
        QVERIFY(!w.Button1->isEnabled() && w.Button2->isEnabled() && ReadingControlsShown(true));
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QCOMPARE(w.EditStih->text(), QStringLiteral("5,1"));
        w.EditT->clear();
        w.Button2->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // ---- key storms ----

    // A stuck key on a fast repeat queues thousands of presses: the burst is
    // drawn and read once, at its last position, when the event loop turns.
    void keyStormIsDrawnAndReadOnce()
    {
        ui::TFormWing& w = Open();
        Fill(kWithChart);
        w.Button1->click();
        const int draws = w.CrossHairDraws();
        const int readings = ui::WingState().Session.ReadingsTaken();
        const int loads = w.PictureLoads();
        int fieldChanges = 0;
        connect(w.EditXC, &QLineEdit::textChanged, &w, [&] { ++fieldChanges; });
        for (int i = 0; i < 2000; ++i) QTest::keyPress(w.PaintBox1, Qt::Key_Down);
        for (int i = 0; i < 1500; ++i) QTest::keyPress(w.PaintBox1, Qt::Key_Up);
        for (int i = 0; i < 500; ++i) QTest::keyPress(w.PaintBox1, Qt::Key_Left);
        // From the marker at 132, 187: down to the edge, 1500 rows up to the
        // top edge, 500 columns left to the left edge.
        QCOMPARE(w.CrossHair(), QPoint(0, 0));
        QCOMPARE(w.CrossHairDraws(), draws);
        QCOMPARE(ui::WingState().Session.ReadingsTaken(), readings);
        // A last move by the pointer and a few keys after it.
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 120), w.PaintBox1->mapToGlobal(QPointF(100, 120)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.PaintBox1, &move);
        for (int i = 0; i < 3; ++i) QTest::keyPress(w.PaintBox1, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(w.CrossHairDraws(), draws);
        DrawPendingMoves();
        QCOMPARE(w.CrossHairDraws(), draws + 1);
        QCOMPARE(ui::WingState().Session.ReadingsTaken(), readings + 1);
        QCOMPARE(fieldChanges, 1);
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,387"));
        QVERIFY(ShowsWithCrossHair("graf1.gif", 130, 120));
        QCOMPARE(w.PictureLoads(), loads);
        // Nothing waits any more.
        DrawPendingMoves();
        QCOMPARE(w.CrossHairDraws(), draws + 1);
        // A click right after a burst stops the reading at its last position.
        for (int i = 0; i < 80; ++i) QTest::keyPress(w.PaintBox1, Qt::Key_Down);
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(130, 200));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QVERIFY(ShowsWithFrozenCrossHair("graf1.gif", 130, 200));
        w.Button2->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("125,93"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // ---- the help window ----

    // "Jak na to?" from the keyboard: the text has the focus and scrolls
    // with the arrows and Page Up/Down; Esc closes the help and only it.
    void helpIsReadWithTheKeyboard()
    {
        ui::TFormWing& w = Measure();
        w.ButtonInfo->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        bool walked = false;
        QTimer::singleShot(0, [&] {
            auto* help = qobject_cast<ui::TFormWinf*>(QApplication::activeModalWidget());
            if (!help) return;
            QVERIFY(QTest::qWaitForWindowActive(help));
            QCOMPARE(QApplication::focusWidget(), help->Memo1);
            QScrollBar* bar = help->Memo1->verticalScrollBar();
            QCOMPARE(bar->value(), 0);
            QVERIFY(bar->maximum() > 0);
            QTest::keyClick(help->Memo1, Qt::Key_Down);
            QCOMPARE(bar->value(), 1);
            QTest::keyClick(help->Memo1, Qt::Key_PageDown);
            QVERIFY(bar->value() > 1 + bar->pageStep() / 2);
            const int paged = bar->value();
            QTest::keyClick(help->Memo1, Qt::Key_Up);
            QCOMPARE(bar->value(), paged - 1);
            QTest::keyClick(help->Memo1, Qt::Key_PageUp);
            QCOMPARE(bar->value(), 0);
            // Down to the new section at the end.
            for (int i = 0; i < 20 && bar->value() < bar->maximum(); ++i)
                QTest::keyClick(help->Memo1, Qt::Key_PageDown);
            QCOMPARE(bar->value(), bar->maximum());
            QTest::keyClick(help->Memo1, Qt::Key_Escape);
            QVERIFY(!help->isVisible());
            walked = true;
        });
        QTest::keyClick(w.ButtonInfo, Qt::Key_Space);
        QVERIFY(walked);
        QVERIFY(w.isVisible());
        QVERIFY(w.Measuring());
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QVERIFY(!w.Button1->isEnabled() && w.Button2->isEnabled());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // ---- the help window ----

    void helpWindowLayout()
    {
        ui::TFormWinf w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Lumavek 1.0  \"Jak na to?\""));
        QCOMPARE(w.size(), QSize(355, 290));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.pos(), QPoint(368, 210));
        QVERIFY(!(w.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                     | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(w.font(), ui::UiFont(8));
        QCOMPARE(w.Memo1->geometry(), QRect(1, 0, 353, 249));
        QVERIFY(w.Memo1->isReadOnly());
        // The text takes the focus, to be read with the keyboard.
        QCOMPARE(w.Memo1->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(w.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w.Memo1->palette().color(QPalette::Base), QColor(255, 255, 213));
        QCOMPARE(w.Button1->text(), QStringLiteral("OK"));
        QCOMPARE(w.Button1->geometry(), QRect(139, 256, 75, 25));
        const QStringList clipped = ClippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    void helpTextIsLaidOutWithBlanks()
    {
        ui::TFormWinf w;
        ShowAndActivate(&w);
        const QStringList all = w.Memo1->toPlainText().split('\n');
        QCOMPARE(w.Memo1->document()->blockCount(), all.size());
        // The advice on reading the chart, then a section on what is new.
        QCOMPARE(ui::TFormWinf::DescribedLineCount(), 38);
        const QStringList lines = all.mid(0, 38);
        QVERIFY(lines[0].isEmpty());
        QCOMPARE(lines[1], QStringLiteral("         Několik rad pro práci."));
        QVERIFY(lines[36].isEmpty() && lines[37].isEmpty());
        QVERIFY(!lines[35].isEmpty());
        auto indent = [](const QString& line) {
            int n = 0;
            while (n < line.size() && line[n] == ' ') ++n;
            return n;
        };
        // The signature far right, the wish above it eight blanks in; all
        // other lines start paragraphs (7) or carry them on (5).
        QVERIFY(indent(lines[35]) > 30);
        int wish = 34;
        while (lines[wish].isEmpty()) --wish;
        QCOMPARE(indent(lines[wish]), 8);
        int paragraphs = 0;
        for (int i = 2; i < wish; ++i) {
            if (lines[i].isEmpty()) continue;
            const int n = indent(lines[i]);
            QVERIFY2(n == 5 || n == 7, qPrintable(lines[i]));
            if (n == 7) ++paragraphs;
        }
        QCOMPARE(paragraphs, 7);
        QVERIFY(w.Memo1->toPlainText().contains("\"Výpočet1\""));
        QVERIFY(w.Memo1->toPlainText().contains("\"Výpočet2\""));
        // The new section in the same style: a heading nine blanks in,
        // paragraphs seven and five, two empty lines at the end.
        const QStringList added = all.mid(38);
        QVERIFY(added.size() > 10);
        QCOMPARE(indent(added[0]), 9);
        QVERIFY(added[1].isEmpty());
        QVERIFY(added[added.size() - 1].isEmpty() && added[added.size() - 2].isEmpty());
        int addedParagraphs = 0;
        for (int i = 2; i < added.size() - 2; ++i) {
            if (added[i].isEmpty()) continue;
            const int n = indent(added[i]);
            QVERIFY2(n == 5 || n == 7, qPrintable(added[i]));
            if (n == 7) ++addedParagraphs;
        }
        QVERIFY(addedParagraphs >= 6);
        // What it covers, each in the words the window uses.
        const QString section = added.join(' ').simplified();
        for (const char* covered : {"◆ vaše křídlo", "vírové mřížky", "klávesou M", "šipky", "Shift",
                                    "Mezerník nebo Enter", "druhé jej opět uvolní", "„Výpočet 2“ počítá jen se zastavenou",
                                    "štíhlosti 6 a více", "25 % hloubky SAT", "mezi křivkami", "nad nejvyšší",
                                    "o více než 0,05 (5 % hloubky SAT)", "„Použít hodnotu vašeho křídla“ (výchozí",
                                    "„Použít odečtenou hodnotu“", "„Zrušit“ nezmění nic",
                                    "červené upozornění „Pozor: …“ ve stavovém řádku", "na každém listu šablony"})
            QVERIFY2(section.contains(QString::fromUtf8(covered)), covered);
        // Every line fits the box without wrapping or scrolling sideways.
        const QFontMetrics metrics(w.Memo1->font());
        const int room = w.Memo1->viewport()->width() - 2 * int(w.Memo1->document()->documentMargin());
        for (const QString& line : all)
            QVERIFY2(metrics.horizontalAdvance(line) <= room,
                     qPrintable(QStringLiteral("%1 > %2: %3").arg(metrics.horizontalAdvance(line)).arg(room).arg(line)));
        QVERIFY(w.Memo1->verticalScrollBar()->isVisible());
    }

    // The numbers the help and the descriptions give are those the
    // calculation chooses the chart by.
    void helpAndDescriptionsNameTheChartChoice()
    {
        const QStringList lines = ui::TFormWinf::HelpLines();
        QVERIFY(lines.contains(QStringLiteral("       Při štíhlosti 6 a více se graf neukáže:")));
        QVERIFY(lines.contains(QStringLiteral("     aerodynamický střed se bere ve 25 % hloubky SAT")));
        QCOMPARE(kChartlessAspectRatio, 6.0);
        QCOMPARE(kFinalAcFraction, 0.25);
        ui::TFormWing w;
        QVERIFY(w.Button1->accessibleDescription().contains(QStringLiteral("pod 6 ")));
        QVERIFY(w.PictureDescription("graf1.gif").contains(QStringLiteral("zúžení křídla do 0,3:")));
        QVERIFY(w.PictureDescription("graf2.gif").contains(QStringLiteral("zúžení křídla 0,3 až 0,7:")));
        QVERIFY(w.PictureDescription("graf3.gif").contains(QStringLiteral("zúžení křídla nad 0,7:")));
        // The paint box is exactly a chart's surface.
        QCOMPARE(w.PaintBox1->size(), QSize(kChartWidth, kChartHeight));
        QCOMPARE(w.PaintBox1->size(), QSize(400, 300));
    }

    void helpOpensAFreshModalWindowEachPress()
    {
        ui::TFormWing& w = Measure();
        auto helpWindows = [] {
            QList<ui::TFormWinf*> found;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* help = qobject_cast<ui::TFormWinf*>(top)) found << help;
            return found;
        };
        const auto before = helpWindows();
        QList<ui::TFormWinf*> seen;
        for (int press = 0; press < 2; ++press) {
            QTimer::singleShot(0, [&] {
                auto* help = qobject_cast<ui::TFormWinf*>(QApplication::activeModalWidget());
                if (!help) return;
                seen << help;
                QVERIFY(QTest::qWaitForWindowActive(help));
                QVERIFY(help->isModal());
                QVERIFY(!help->parentWidget());
                // Closed by Esc once and by "OK" once.
                if (seen.size() == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else QTest::mouseClick(help->Button1, Qt::LeftButton);
            });
            QTest::mouseClick(w.ButtonInfo, Qt::LeftButton);
        }
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0] != seen[1]);
        const auto after = helpWindows();
        QCOMPARE(after.size(), before.size() + 2);
        for (ui::TFormWinf* help : seen) {
            QVERIFY(after.contains(help));
            QVERIFY(!help->isVisible());
        }
        QVERIFY(w.Measuring());
        QCOMPARE(w.EditL->text(), QStringLiteral("1000"));
        QCOMPARE(w.EditXC->text(), QStringLiteral("0,236"));
        QVERIFY(w.Button2->isEnabled());
        QVERIFY(errors_->Messages().isEmpty());
    }
};

LUMAVEK_UI_TEST(FormWingTest)
#include "form_wing_test.moc"
