#include "ui/form_wing.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "forms/application.h"
#include "ui/calculation_record.h"
#include "vlm/chart_point.h"
#include "common/colours.h"
#include "ui/form_winf.h"
#include "calc/reading_check.h"
#include "ui/surface_panels.h"

namespace lumavek::ui {
namespace {

using common::kBlack;
using common::kBlue;
using common::kRed;
using common::SetTextColour;

// The boxes of "Vstupní hodnoty", one under another, laid out as a surface's
// in the two-surface windows (kSurfaceBox); the margin's unit at a fixed width.
const EntryBoxLayout kWingBox{QSize(113, 41), QRect(8, 14, 50, 21), QPoint(64, 18), 0};
const EntryBoxLayout kWingMarginBox{QSize(113, 41), QRect(8, 14, 50, 21), QPoint(64, 18), 35};

// The paint box, on which the pictures and the charts are drawn at their
// top-left corner, exactly as large as a chart.
const QRect kPaintBoxGeometry(QPoint(156, 14), QSize(kChartWidth, kChartHeight));

// The info group's texts have fixed colours (black, blue, red) that are
// legible only on a light ground: the group keeps the light button face and
// white fields of the designed palette whatever colours the desktop sets.
void KeepLight(QWidget* group)
{
    QPalette palette = group->palette();
    const QPalette light = QApplication::style()->standardPalette();
    for (QPalette::ColorGroup state : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(state, QPalette::Window, light.color(QPalette::Active, QPalette::Window));
        palette.setColor(state, QPalette::Base, QColor(255, 255, 255));
        palette.setColor(state, QPalette::Button, light.color(QPalette::Active, QPalette::Button));
        palette.setColor(state, QPalette::Light, light.color(QPalette::Active, QPalette::Light));
        palette.setColor(state, QPalette::Midlight, light.color(QPalette::Active, QPalette::Midlight));
        palette.setColor(state, QPalette::Mid, light.color(QPalette::Active, QPalette::Mid));
        palette.setColor(state, QPalette::Dark, light.color(QPalette::Active, QPalette::Dark));
        palette.setColor(state, QPalette::Shadow, light.color(QPalette::Active, QPalette::Shadow));
    }
    group->setPalette(palette);
    group->setAutoFillBackground(true);
    // The fields took the window's colours when they were made.
    for (QLineEdit* field : group->findChildren<QLineEdit*>()) {
        QPalette own = field->palette();
        for (QPalette::ColorGroup state : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            own.setColor(state, QPalette::Base, QColor(255, 255, 255));
        field->setPalette(own);
    }
}


// The marker's value, as its legend and the reading field show it.
QString ThreeDecimals(double value)
{
    return QString::number(value, 'f', 3).replace(QLatin1Char('.'), DecimalSeparator());
}

// The focus frame around the paint box: four strips that keep clear of its
// surface, so that showing or hiding them repaints nothing of it.
class FrameStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Highlight));
    }
};

// The legend's font: the charts' own, which also has the ◆.
QFont LegendFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}
const QString kDiamond = QStringLiteral("◆");
constexpr int kMarkerRadius = 4;
constexpr int kLegendLeft = kChartPlotLeft + 4;
constexpr int kLegendHeight = 15;
// Under the header, or, when the marker lies there, just above the sweep axis.
constexpr int kLegendTops[] = {18, 254};

enum class ReadingAnswer { Marker, Reading, Cancel };

// Before a reading far from the marker's value is taken.
ReadingAnswer AskAboutReading(QWidget* parent, const TReadingCheck& check, const std::string& separator)
{
    const TFormat format{WindowFormat().Lang, separator};
    const QString text =
        QString::fromStdString(Render(ReadingDiffers(check), format) + " " + Render(ReadingOutcome(check), format));
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ReadingQuestion"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* marker = box.addButton(TFormWing::tr(kUseMarkerValue.toUtf8().constData()), QMessageBox::AcceptRole);
    QPushButton* reading = box.addButton(TFormWing::tr(kUseReading.toUtf8().constData()), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(TFormWing::tr(kCancelStage2.toUtf8().constData()), QMessageBox::RejectRole);
    marker->setObjectName(QStringLiteral("UseMarker"));
    reading->setObjectName(QStringLiteral("UseReading"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    box.setDefaultButton(marker);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == marker) return ReadingAnswer::Marker;
    if (box.clickedButton() == reading) return ReadingAnswer::Reading;
    return ReadingAnswer::Cancel;
}

}  // namespace

TWingState& WingState()
{
    static TWingState state;
    return state;
}

void ResetWingState() { WingState() = TWingState(); }

TFormWing::TFormWing(QWidget* parent)
    : CalculatorWindow(parent, TR_TEXT("Lumavek 1.0 \"Samokřídlo\""), QSize(564, 536),
                       QPoint(252, 90), model::Layout::FlyingWing)
{
    setObjectName(QStringLiteral("FormWing"));
    BuildPictureArea();
    BuildFocusFrame();
    BuildInputs();
    BuildResults();
    BuildChartInfo();
    BuildButtons();
    BuildTabOrder();
    SpeakControls();
    FormCreate();
}

void TFormWing::BuildPictureArea()
{
    PaintBox1 = new PaintBox(Client());
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(kPaintBoxGeometry);
    connect(PaintBox1, &PaintBox::Paint, this, [this] { PaintBox1Paint(); });
    connect(PaintBox1, &PaintBox::Clicked, this, [this](QPoint at) { Guarded([&] { PaintBox1Click(at); }); });
    connect(PaintBox1, &PaintBox::MouseMoved, this,
            [this](QPoint at) { Guarded([&] { PaintBox1MouseMove(at.x(), at.y()); }); });
    connect(PaintBox1, &PaintBox::KeyPressed, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        Guarded([&] { PaintBox1KeyDown(key, modifiers); });
    });
}

void TFormWing::BuildFocusFrame()
{
    const QRect box = PaintBox1->geometry();
    const int gap = 1, width = 2, outer = gap + width;
    for (const QRect& strip : {QRect(box.left() - outer, box.top() - outer, box.width() + 2 * outer, width),
                               QRect(box.left() - outer, box.bottom() + 1 + gap, box.width() + 2 * outer, width),
                               QRect(box.left() - outer, box.top() - gap, width, box.height() + 2 * gap),
                               QRect(box.right() + 1 + gap, box.top() - gap, width, box.height() + 2 * gap)}) {
        auto* frame = new FrameStrip(Client());
        frame->setGeometry(strip);
        frame->hide();
        focusFrame_.append(frame);
    }
    // The window's members are gone when its base class takes the focus
    // away on closing: the handler keeps its own guarded list of the strips.
    QList<QPointer<QWidget>> strips(focusFrame_.begin(), focusFrame_.end());
    connect(PaintBox1, &PaintBox::FocusChanged, this, [strips](bool focused) {
        for (const QPointer<QWidget>& strip : strips)
            if (strip) strip->setVisible(focused);
    });
}

void TFormWing::BuildInputs()
{
    QGroupBox* input = AddGroupBox(this, "GroupBox1", TR_TEXT("Vstupní hodnoty"), QRect(8, 8, 123, 305));
    // The entry fields in display order, which is the tab order; their tags
    // count 1 to 5.
    AddEntryRows(this, {
        {&TFormWing::EditL, input, Entry(kWingBox, {"GroupBox2", TR_TEXT("Rozpětí"), {5, 16}, "EditL", kNumber, "wing01.gif", "Label1", "mm", 1})},
        {&TFormWing::EditB1, input, Entry(kWingBox, {"GroupBox3", TR_TEXT("Hloubka u kořene"), {5, 76}, "EditB1", kNumber, "wing02.gif", "Label2", "mm", 2})},
        {&TFormWing::EditB2, input, Entry(kWingBox, {"GroupBox4", TR_TEXT("Hloubka na konci"), {5, 136}, "EditB2", kNumber, "wing03.gif", "Label3", "mm", 3})},
        {&TFormWing::EditX, input, Entry(kWingBox, {"GroupBox5", TR_TEXT("Úkos náběžné hrany"), {5, 196}, "EditX", kSigned, "wing04.gif", "Label4", "mm", 4})},
        {&TFormWing::EditR, input, Entry(kWingMarginBox, {"GroupBox6", TR_TEXT("Těžištní rezerva"), {5, 256}, "EditR", kNumber, "wing05.gif", "Label5", QT_TRANSLATE_NOOP("forms::DescribedWindow", "%bSAT"), 5})},
    });
    // Only a real change counts: focus moves, Tab and the same text again
    // change no text.
    for (QLineEdit* field : {EditL, EditB1, EditB2, EditX, EditR})
        connect(field, &QLineEdit::textChanged, this, GuardedSlot([this] { EntryTextChanged(); }));
}

void TFormWing::BuildResults()
{
    QGroupBox* result = AddGroupBox(this, "GroupBox7", TR_TEXT("Výsledek"), QRect(8, 368, 273, 83));
    QGroupBox* percent = AddGroupBox(result, "GroupBox8", TR_TEXT("Lumavek leží na těžnici v"), QRect(5, 16, 130, 60));
    QGroupBox* position = AddGroupBox(result, "GroupBox9", TR_TEXT("Což je:"), QRect(138, 16, 130, 60));
    ColourResultGroup(result, {percent, position});
    EditTproc = AddResultField(percent, "EditTproc", QRect(34, 14, 50, 21), 6);
    AddLabel(percent, "Label6", "%", QPoint(88, 18));
    AddLabel(percent, "Label7", TR_TEXT("hloubky křídla"), QPoint(28, 40));
    EditT = AddResultField(position, "EditT", QRect(34, 14, 50, 21), 7);
    AddLabel(position, "Label8", "mm", QPoint(88, 18));
    AddLabel(position, "Label9", TR_TEXT("od náběžné hrany křídla"), QPoint(7, 40));
}

void TFormWing::BuildChartInfo()
{
    // The information for reading the chart: blue caption and field texts,
    // the names of the quantities in black, the instructions in red.
    QGroupBox* info = AddGroupBox(this, "GroupBox10", TR_TEXT("Info pro práci s grafem"), QRect(285, 320, 273, 209));
    SetTextColour(info, kBlue);
    const QFont greek = UiFont(12, true);
    SetTextColour(AddLabel(info, "Label10", TR_TEXT("Štíhlost křídla"), QPoint(55, 18)), kBlack);
    SetTextColour(AddLabel(info, "Label11", "λ", QPoint(127, 14), 0, greek), kBlack);
    SetTextColour(AddLabel(info, "Label12", TR_TEXT("je:"), QPoint(143, 18)), kBlack);
    EditStih = AddResultField(info, "EditStih", QRect(160, 14, 40, 21), 8);
    SetTextColour(AddLabel(info, "Label13", TR_TEXT("Úhel šípu křídla"), QPoint(47, 46)), kBlack);
    SetTextColour(AddLabel(info, "Label14", "α", QPoint(127, 42), 0, greek), kBlack);
    SetTextColour(AddLabel(info, "Label15", TR_TEXT("je:"), QPoint(143, 46)), kBlack);
    EditAlfa = AddResultField(info, "EditAlfa", QRect(160, 42, 40, 21), 9);
    SetTextColour(AddLabel(info, "Label17", "°", QPoint(205, 42), 0, UiFont(12)), kBlack);
    QLabel* reading = AddLabel(info, "Label22", TR_TEXT("Odečítaná hodnota x/bSAT je:"), QPoint(8, 73));
    EditXC = AddResultField(info, "EditXC", QRect(160, 68, 40, 21), 10);
    for (QLineEdit* field : {EditStih, EditAlfa, EditXC}) SetTextColour(field, kBlue);
    // A row of underscores as wide as the label draws the separating line.
    const int underscore = QFontMetrics(info->font()).horizontalAdvance(QLatin1Char('_'));
    AddLabel(info, "Label18", QString(264 / underscore, QLatin1Char('_')), QPoint(4, 86), 264);
    QList<QLabel*> instructions = {
        AddLabel(info, "Label23", TR_TEXT("Nyní odečtěte z grafu hodnotu x/bSAT pro zjištěnou"), QPoint(14, 107)),
        AddLabel(info, "Label24", TR_TEXT("štíhlost křídla a úhel šípu křídla."), QPoint(60, 126)),
        AddLabel(info, "Label19", TR_TEXT("Kliknutím do grafu zastavíte odměřování."), QPoint(40, 145)),
        AddLabel(info, "Label20", TR_TEXT("Pokud jste odečetli požadovanou hodnotu x/bSAT,"), QPoint(15, 165)),
        AddLabel(info, "Label21", TR_TEXT("pokračujte kliknutím na tlačítko \"Výpočet 2\""), QPoint(32, 185)),
    };
    for (QLabel* label : instructions) SetTextColour(label, kRed);
    KeepLight(info);
    readingControls_ = {EditXC, reading};
    for (QLabel* label : instructions) readingControls_.append(label);
}

void TFormWing::BuildButtons()
{
    const QFont calculate = UiFont(8, true, true);
    Button1 = AddButton("Button1", TR_TEXT("Výpočet 1"), QRect(16, 327, 123, 33), calculate, [this] { Button1Click(); });
    Button2 = AddButton("Button2", TR_TEXT("Výpočet 2"), QRect(150, 327, 123, 33), calculate, [this] { Button2Click(); });
    Button5 = AddButton("Button5", TR_TEXT("Vynulovat"), QRect(32, 460, 97, 30), UiFont(8), [this] { Button5Click(); });
    ButtonInfo = AddButton("ButtonInfo", TR_TEXT("Jak na to?"), QRect(168, 460, 97, 30), UiFont(8),
                           [this] { ButtonInfoClick(); });
    // Its font names black, but push buttons draw their captions in the
    // button-text colour whatever their font says (on a dark desktop black
    // would vanish on the dark button).
    Button3 = AddButton("Button3", TR_TEXT("Zavřít"), QRect(96, 498, 97, 30), UiFont(10, true), [this] { Button3Click(); });
}

void TFormWing::BuildTabOrder()
{
    SetTabOrder({EditL, EditB1, EditB2, EditX, EditR, EditTproc, EditT, EditStih, EditAlfa, EditXC,
                 Button5, Button1, PaintBox1, Button2, Button3, ButtonInfo});
}

void TFormWing::SpeakControls()
{
    // What screen readers say; the entry fields show it as their tooltip.
    Speak(EditL, TR_TEXT("Rozpětí křídla, mm"));
    Speak(EditB1, TR_TEXT("Hloubka křídla u kořene, mm"));
    Speak(EditB2, TR_TEXT("Hloubka křídla na konci, mm"));
    Speak(EditX, TR_TEXT("Úkos náběžné hrany křídla, mm"), TR_TEXT("Záporný, leží-li konec náběžné hrany před kořenem."));
    Speak(EditR, TR_TEXT("Těžištní rezerva, % bSAT"));
    Speak(EditTproc, TR_TEXT("Poloha těžiště v % hloubky křídla"));
    Speak(EditT, TR_TEXT("Poloha těžiště od náběžné hrany křídla, mm"));
    Speak(EditStih, TR_TEXT("Štíhlost křídla"));
    Speak(EditAlfa, TR_TEXT("Úhel šípu křídla, stupně"));
    Speak(EditXC, TR_TEXT("Odečítaná hodnota x/bSAT"), [] { return tr(kReadingFollows.toUtf8().constData()); });
    Speak(Button1, TR_TEXT("Výpočet 1"), [] {
        return tr("Spočítá štíhlost a šíp; u štíhlosti pod %1 ukáže graf k odečtení.").arg(kChartlessAspectRatio);
    });
    Speak(Button2, TR_TEXT("Výpočet 2"), TR_TEXT("Dokončí výpočet se zastavenou hodnotou odečtenou z grafu."));
    Speak(Button5, TR_TEXT("Vynulovat"), TR_TEXT("Vymaže všechna pole."));
    Speak(ButtonInfo, TR_TEXT("Jak na to?"), TR_TEXT("Otevře nápovědu k práci s grafem."));
    Speak(Button3, TR_TEXT("Zavřít"), TR_TEXT("Zavře okno."));
    SetDescribedPicture(PaintBox1, TR_TEXT("Obrázek a graf"), TR_TEXT("Zatím prázdná plocha pro náčrt a graf."));
    for (int chart = 1; chart <= 3; ++chart)
        DescribePicture(QStringLiteral("graf%1.gif").arg(chart), [chart] {
            return tr("Graf %1 pro zúžení křídla %2: posun aerodynamického středu x/bSAT "
                      "podle úhlu šípu, jedna křivka pro každou štíhlost.")
                .arg(chart)
                .arg(QString::fromUtf8((WindowFormat().Lang == Language::English ? kChartTaperClassesEnglish
                                                                                   : kChartTaperClasses)[chart - 1]));
        });
    DescribePicture("wing06.gif", TR_TEXT("Náčrt samokřídla s vypočtenou polohou těžiště."));
}

void TFormWing::FormCreate()
{
    WingPicture = QImage();
    WingState().Session.WindowOpened();
    Button2->setEnabled(false);
    ShowReadingControls(false);
    SetChartReading(false);
}

void TFormWing::ShowReadingControls(bool shown)
{
    for (QWidget* control : readingControls_) control->setVisible(shown);
}

void TFormWing::SetChartReading(bool reading)
{
    PaintBox1->setFocusPolicy(reading ? Qt::StrongFocus : Qt::NoFocus);
    if (!reading && PaintBox1->hasFocus()) PaintBox1->clearFocus();
}

void TFormWing::ShowWingPicture(const QString& path)
{
    // A move that waits is drawn over the picture it was made over.
    FlushCrossHair();
    ++pictureLoads_;
    WingPicture = LoadGifForRatio(path, PaintBox1->devicePixelRatioF());
    WingState().PicturePath = path;
    RefreshOnChart();
    crossHairShown_ = false;
    PaintBox1->Draw([this](QPainter& canvas) {
        canvas.drawImage(0, 0, WingPicture);
        DrawMarker(canvas);
    });
}

void TFormWing::RefreshOnChart()
{
    TWingState& state = WingState();
    onChart_ = state.Session.ReadingChart() && !state.ChartPath.isEmpty() && state.PicturePath == state.ChartPath
               && !WingPicture.isNull();
    state.Session.SetOverChart(onChart_);
}

QRect TFormWing::MarkerArea() const
{
    const TChartPoint& marker = WingState().Session.Marker();
    if (!onChart_ || !marker.OnChart) return {};
    return {marker.Column - kMarkerRadius, marker.Row - kMarkerRadius, 2 * kMarkerRadius + 1,
            2 * kMarkerRadius + 1};
}

QRect TFormWing::MarkerLegendArea() const
{
    if (!onChart_) return {};
    const QFontMetrics metrics(LegendFont());
    const QSize size(metrics.horizontalAdvance(WingState().MarkerLegend) + 8, kLegendHeight);
    const QRect marker = MarkerArea();
    for (const int top : kLegendTops) {
        const QRect legend(QPoint(kLegendLeft, top), size);
        if (marker.isEmpty() || !legend.intersects(marker.adjusted(-2, -2, 2, 2))) return legend;
    }
    return QRect(QPoint(kLegendLeft, kLegendTops[0]), size);
}

// Drawn from what "Výpočet 1" worked out: no file and no lattice here, only
// pixels.
void TFormWing::DrawMarker(QPainter& canvas) const
{
    if (!onChart_) return;
    const TWingState& state = WingState();
    const QRect legend = MarkerLegendArea();
    canvas.save();
    canvas.fillRect(legend, Qt::white);
    // Frame and diamond are filled whole logical pixels: a pen's line would
    // straddle pixel edges on a screen of twice the density.
    const QRect inner = legend.adjusted(1, 1, -1, -1);
    for (const QRect& side : {QRect(legend.left(), legend.top(), legend.width(), 1),
                              QRect(legend.left(), legend.bottom(), legend.width(), 1),
                              QRect(legend.left(), inner.top(), 1, inner.height()),
                              QRect(legend.right(), inner.top(), 1, inner.height())})
        canvas.fillRect(side, kMarkerColour);
    canvas.setPen(kMarkerColour);
    canvas.setFont(LegendFont());
    // The legend's diamond in the marker's colour, the words in black.
    QString words = state.MarkerLegend;
    QRect text = legend.adjusted(4, 0, 0, 0);
    if (words.startsWith(kDiamond)) {
        canvas.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, kDiamond);
        text.setLeft(text.left() + QFontMetrics(canvas.font()).horizontalAdvance(kDiamond));
        words.remove(0, kDiamond.size());
    }
    canvas.setPen(Qt::black);
    canvas.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, words);
    if (!MarkerArea().isEmpty()) {
        // A filled diamond, pixel by pixel: its centre is the wing's point.
        const int cx = state.Session.Marker().Column, cy = state.Session.Marker().Row;
        for (int dy = -kMarkerRadius; dy <= kMarkerRadius; ++dy) {
            const int half = kMarkerRadius - std::abs(dy);
            canvas.fillRect(QRect(cx - half, cy + dy, 2 * half + 1, 1), kMarkerColour);
        }
    }
    canvas.restore();
}

void TFormWing::ShowPicture(const QString& fileName)
{
    ShowWingPicture(PicturePath(fileName));
    PictureShown(fileName);
}

void TFormWing::EntryFieldEnter(QLineEdit* field) { ShowPicture(FieldPicture(field)); }

QStringList TFormWing::EntryTexts() const
{
    return {EditL->text(), EditB1->text(), EditB2->text(), EditX->text(), EditR->text()};
}

void TFormWing::Button1Click()
{
    FlushCrossHair();
    const TFlyingWingTexts texts{Utf8(EditL), Utf8(EditB1), Utf8(EditB2), Utf8(EditX), Utf8(EditR)};
    TFlyingWingInput input = FlyingWingInputFromTexts(texts, DecimalSeparator().toStdString());
    input.WingPanels = PanelledSurfaces(this).front();
    const TFlyingWingStage1 stage1 = ComputeFlyingWingStage1(input);
    TWingState& state = WingState();
    // Whatever was read before belongs to another stage 1, and so does a
    // warning about it.
    state.ChartPath.clear();
    state.MarkerLegend.clear();
    ClearWarning();
    ShowNumber(EditAlfa, stage1.SweepDeg);
    ShowNumber(EditStih, stage1.AspectRatio);
    if (stage1.Chart == TWingChart::NoChart) {
        state.Session.FinalAtStage1(stage1, EntryTexts());
        RefreshOnChart();
        // A wing of several panels takes its own planform's x/bSAT.
        const TFlyingWingResult result = ComputeFlyingWingStage2(stage1, Stage2AcFraction(stage1, kFinalAcFraction));
        ShowNumber(EditT, result.CgPosition);
        ShowNumber(EditTproc, result.CgPercent);
        EditXC->setText(QStringLiteral(" "));
        ShowPicture(QStringLiteral("wing06.gif"));
        RememberCalculation(this, [input](const TMarginBand& band) {
            return FlyingWingDetails(input, kFinalAcFraction, std::nullopt, std::nullopt, band);
        });
        return;
    }
    const TChartInfo& chart = ChartInfo(stage1.Chart);
    const TChartPoint marker = WingMarker(stage1, chart.Scale);
    state.Session.ChartChosen(stage1, EntryTexts(), marker);
    state.MarkerLegend = MarkerLegendText(marker);
    // The focus goes to the chart before "Výpočet 1" is disabled, so that
    // it does not move on into a field whose picture would replace the chart.
    SetChartReading(true);
    PaintBox1->setFocus(Qt::OtherFocusReason);
    Button2->setEnabled(true);
    Button1->setEnabled(false);
    ShowReadingControls(true);
    ShowReading();
    state.ChartPath = PicturePath(QString::fromLatin1(chart.PictureFile));
    // Should the chart fail to load, the picture shown is still the chart
    // only when it was loaded from the same file before.
    RefreshOnChart();
    ShowWingPicture(state.ChartPath);
    PictureShown(QString::fromLatin1(chart.PictureFile));
}

TChartPoint TFormWing::WingMarker(const TFlyingWingStage1& stage1, const TChartScale& scale)
{
    return SurfaceOnChart(TSurface::OneSection(stage1.Input.Wing), stage1.SweepDeg, scale);
}

void TFormWing::Button2Click() { Stage2(true); }

void TFormWing::Stage2(bool ask)
{
    FlushCrossHair();
    FlyingWingSession& session = WingState().Session;
    switch (session.Stage2Check()) {
    case FlyingWingSession::Stage2Refusal::NoReading: ReportError(TFormWing::tr(kReadChartFirst.toUtf8().constData())); return;
    case FlyingWingSession::Stage2Refusal::NotFrozen: ReportError(TFormWing::tr(kFreezeReadingFirst.toUtf8().constData())); return;
    case FlyingWingSession::Stage2Refusal::None: break;
    }
    const std::string separator = DecimalSeparator().toStdString();
    const auto markerValue = [&]() -> std::optional<double> {
        if (!session.Marker().OnChart) return std::nullopt;
        return session.Marker().AcFraction;
    };
    std::optional<TReadingCheck> check;
    if (markerValue() && !session.Reading()->FromMarker)
        check = CheckReading(session.Stage1(), session.Stage2Value(), *markerValue());
    if (ask && check && check->Differs) {
        switch (AskAboutReading(this, *check, separator)) {
        case ReadingAnswer::Cancel: return;
        case ReadingAnswer::Reading: break;
        case ReadingAnswer::Marker:
            // As a click on the legend takes it: the cross-hair stopped on
            // the marker, the field showing the wing's value.
            session.UseMarkerValue();
            if (onChart_) {
                DrawCrossHairNow(true);
            } else {
                ShowReadingText();
                ShowReading();
            }
            check.reset();
            break;
        }
    }
    const TFlyingWingResult result = ComputeFlyingWingStage2(session.Stage1(), session.Stage2Value());
    ShowNumber(EditT, result.CgPosition);
    ShowNumber(EditTproc, result.CgPercent);
    if (check && check->BehindNeutralPoint)
        ShowWarning([status = ReadingBehindStatus(*check), separator] {
            return QString::fromStdString(Render(status, TFormat{WindowFormat().Lang, separator}));
        });
    else
        ClearWarning();
    const TFlyingWingInput input = session.Stage1().Input;
    const double reading = session.Stage2Value();
    const std::optional<double> marker = markerValue();
    RememberCalculation(this, [input, reading, marker](const TMarginBand& band) {
        return FlyingWingDetails(input, reading, reading, marker, band);
    });
    ShowPicture(QStringLiteral("wing06.gif"));
}

void TFormWing::Button3Click() { close(); }

void TFormWing::Button5Click()
{
    FlushCrossHair();
    WingState().Session.Reset();
    RefreshOnChart();
    ShowReading();
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    ShowReadingControls(false);
    SetChartReading(false);
    ResetFields();
    ClearWarning();
}

void TFormWing::ButtonInfoClick()
{
    auto* help = new TFormWinf;
    KeepUntilApplicationEnds(help);
    help->exec();
}

void TFormWing::EntryTextChanged()
{
    if (WingState().Session.EntryTextsChanged(EntryTexts())) EndChartReading();
}

void TFormWing::EndChartReading()
{
    // The chart, its reading and the results belonged to the old wing; the
    // entry fields stay as the user is typing them.
    crossHairPending_ = false;
    const bool wasOnChart = onChart_;
    RefreshOnChart();
    // Still on the screen (the text came without the field's focus, by a
    // middle-click paste or a drop), the chart loses the old wing's marker
    // and the cross-hair.
    if (wasOnChart) {
        crossHairShown_ = false;
        PaintBox1->Draw([this](QPainter& canvas) { canvas.drawImage(0, 0, WingPicture); });
    }
    ShowReading();
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    ShowReadingControls(false);
    SetChartReading(false);
    for (QLineEdit* result : {EditTproc, EditT, EditStih, EditAlfa, EditXC}) result->clear();
    ClearWarning();
}

void TFormWing::PaintBox1MouseMove(int x, int y)
{
    if (WingState().Session.MoveTo(QPoint(x, y))) CrossHairMoved();
}

void TFormWing::CrossHairMoved()
{
    if (crossHairPending_) return;
    crossHairPending_ = true;
    QMetaObject::invokeMethod(this, [this] { Guarded([this] { FlushCrossHair(); }); }, Qt::QueuedConnection);
}

void TFormWing::FlushCrossHair()
{
    if (!crossHairPending_) return;
    crossHairPending_ = false;
    DrawCrossHairNow();
}

void TFormWing::DrawCrossHairNow(bool readingChanged)
{
    FlyingWingSession& session = WingState().Session;
    session.Settle();
    ++crossHairDraws_;
    crossHairShown_ = true;
    const QPoint at = session.CrossHair();
    const QSize area = PaintBox1->size();
    const bool frozen = !session.Measuring();
    // The picture from memory covers the previous cross-hair.
    PaintBox1->Draw([&](QPainter& canvas) {
        canvas.drawImage(0, 0, WingPicture);
        DrawMarker(canvas);
        DrawCrossHair(canvas, at, area, kRed);
        if (frozen) {
            // Stopped: a square round the point read, drawn in whole pixels.
            const QRect outer(at.x() - kFrozenSquareRadius, at.y() - kFrozenSquareRadius,
                              2 * kFrozenSquareRadius + 1, 2 * kFrozenSquareRadius + 1);
            const int w = kFrozenSquareWidth;
            canvas.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), kRed);
            canvas.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), kRed);
            canvas.fillRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), kRed);
            canvas.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w), kRed);
        }
    });
    // Over the chart the field shows what the cross-hair reads, nothing where
    // it reads nothing; over any other picture it keeps what the chart gave.
    if (readingChanged || session.OverChart()) ShowReadingText();
    ShowReading();
}

QString TFormWing::MarkerLegendText(const TChartPoint& marker)
{
    return marker.OnChart ? tr("◆ vaše křídlo: x/bSAT = %1").arg(ThreeDecimals(marker.AcFraction))
                          : tr("vaše křídlo leží mimo graf");
}

void TFormWing::RemakeTexts()
{
    CalculatorWindow::RemakeTexts();
    TWingState& state = WingState();
    if (state.MarkerLegend.isEmpty()) return;
    state.MarkerLegend = MarkerLegendText(state.Session.Marker());
    // The chart shown is drawn again with the legend in its new words.
    if (!onChart_) return;
    if (crossHairShown_) {
        DrawCrossHairNow();
    } else {
        PaintBox1->Draw([this](QPainter& canvas) {
            canvas.drawImage(0, 0, WingPicture);
            DrawMarker(canvas);
        });
    }
}

void TFormWing::ShowReadingText()
{
    const std::optional<TChartReading>& reading = WingState().Session.Reading();
    QString text;
    if (reading) text = reading->FromMarker ? ThreeDecimals(reading->Value) : NumberText(reading->Value);
    if (EditXC->text() != text) EditXC->setText(text);
}

void TFormWing::ShowReading()
{
    const FlyingWingSession& session = WingState().Session;
    const bool frozen = session.ReadingChart() && !session.Measuring();
    if (int(frozen) == frozenLook_) return;
    frozenLook_ = frozen;
    QFont font = EditXC->font();
    font.setBold(frozen);
    EditXC->setFont(font);
    QPalette palette = EditXC->palette();
    for (QPalette::ColorGroup state : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(state, QPalette::Base, frozen ? kFrozenFieldColour : QColor(255, 255, 255));
    EditXC->setPalette(palette);
    SetText(EditXC, TextRole::AccessibleDescription, [frozen] {
        return tr((frozen ? kReadingFrozen : kReadingFollows).toUtf8().constData());
    });
}

bool TFormWing::RestoreFrozenReading(const TFrozenReading& frozen)
{
    FlushCrossHair();
    if (!WingState().Session.RestoreFrozenReading(frozen)) return false;
    DrawCrossHairNow(true);
    return true;
}

void TFormWing::PaintBox1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    FlyingWingSession& session = WingState().Session;
    if (key == Qt::Key_Space || key == Qt::Key_Enter || key == Qt::Key_Return) {
        PaintBox1Click();
        return;
    }
    if (key == Qt::Key_M) {
        FlushCrossHair();
        if (session.TakeMarker()) DrawCrossHairNow();
        return;
    }
    const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
    bool moved = false;
    switch (key) {
    case Qt::Key_Left: moved = session.Step(-1, 0, step); break;
    case Qt::Key_Right: moved = session.Step(1, 0, step); break;
    case Qt::Key_Up: moved = session.Step(0, -1, step); break;
    case Qt::Key_Down: moved = session.Step(0, 1, step); break;
    default: return;
    }
    if (moved) CrossHairMoved();
}

void TFormWing::PaintBox1Click(QPoint at)
{
    FlushCrossHair();
    FlyingWingSession& session = WingState().Session;
    if (MarkerLegendArea().contains(at) && session.TakeMarker()) {
        DrawCrossHairNow();
        return;
    }
    session.Click();
    // The cross-hair shown changes its look at once.
    if (crossHairShown_) DrawCrossHairNow();
    else ShowReading();
}

void TFormWing::PaintBox1Paint()
{
    // Nothing to show yet, or the file has gone: the surface stays as it
    // is. A message box here would come back with every repaint.
    const QString path = WingState().PicturePath;
    if (path.isEmpty()) return;
    try {
        ShowWingPicture(path);
    } catch (const EPictureError&) {
    }
}

void TFormWing::FormClose() { WingPicture = QImage(); }

void TFormWing::closeEvent(QCloseEvent* event)
{
    CalculatorWindow::closeEvent(event);
    if (event->isAccepted()) Guarded([this] { FormClose(); });
}

}  // namespace lumavek::ui

#include "moc_form_wing.cpp"
