#include "form_wing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "form_winf.h"

namespace lumavek::ui {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// The entry fields in display order, which is the tab order.
struct EntryRow {
    QLineEdit* TFormWing::*Member;
    EntryGroup Entry;
};

EntryGroup Row(const char* group, const char* caption, int top, const char* field, FieldKind kind,
               int tag, const char* picture, const char* unitName, const char* unit = "mm")
{
    const bool wideUnit = QLatin1String(unit) == QLatin1String("%bSAT");
    return EntryGroup{group, QString::fromUtf8(caption), QRect(5, top, 113, 41), field,
                      QRect(8, 14, 50, 21), kind, tag, picture, unitName, unit,
                      QPoint(64, 18), wideUnit ? 35 : 0};
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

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

std::string Utf8(const QLineEdit* field) { return field->text().toStdString(); }

QString Shown(double value)
{
    return QString::fromStdString(NumberToText(value, DecimalSeparator().toStdString()));
}

}  // namespace

TWingState& WingState()
{
    static TWingState state;
    return state;
}

void ResetWingState() { WingState() = TWingState(); }

TFormWing::TFormWing(QWidget* parent)
    : CalculatorWindow(parent, QStringLiteral("Lumavek 1.0 \"Samokřídlo\""), QSize(564, 536),
                       QPoint(252, 90))
{
    setObjectName(QStringLiteral("FormWing"));

    PaintBox1 = new PaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(156, 14, 400, 300);
    connect(PaintBox1, &PaintBox::Paint, this, [this] { PaintBox1Paint(); });
    connect(PaintBox1, &PaintBox::Clicked, this, GuardedSlot([this] { PaintBox1Click(); }));
    connect(PaintBox1, &PaintBox::MouseMoved, this,
            [this](QPoint at) { Guarded([&] { PaintBox1MouseMove(at.x(), at.y()); }); });

    QGroupBox* input = AddGroupBox(this, "GroupBox1", "Vstupní hodnoty", QRect(8, 8, 123, 305));
    const FieldKind number = FieldKind::Number;
    const EntryRow rows[] = {
        {&TFormWing::EditL, Row("GroupBox2", "Rozpětí", 16, "EditL", number, 1, "wing01.gif", "Label1")},
        {&TFormWing::EditB1, Row("GroupBox3", "Hloubka u kořene", 76, "EditB1", number, 2, "wing02.gif", "Label2")},
        {&TFormWing::EditB2, Row("GroupBox4", "Hloubka na konci", 136, "EditB2", number, 3, "wing03.gif", "Label3")},
        {&TFormWing::EditX, Row("GroupBox5", "Úkos náběžné hrany", 196, "EditX", FieldKind::SignedNumber, 4, "wing04.gif", "Label4")},
        {&TFormWing::EditR, Row("GroupBox6", "Těžištní rezerva", 256, "EditR", number, 5, "wing05.gif", "Label5", "%bSAT")},
    };
    for (const EntryRow& row : rows) this->*row.Member = AddEntryGroup(input, row.Entry);

    QGroupBox* result = AddGroupBox(this, "GroupBox7", "Výsledek", QRect(8, 368, 273, 83));
    QGroupBox* percent = AddGroupBox(result, "GroupBox8", "Lumavek leží na těžnici v", QRect(5, 16, 130, 60));
    QGroupBox* position = AddGroupBox(result, "GroupBox9", "Což je:", QRect(138, 16, 130, 60));
    ColourResultGroup(result, {percent, position});
    EditTproc = AddResultField(percent, "EditTproc", QRect(34, 14, 50, 21), 6);
    AddLabel(percent, "Label6", "%", QPoint(88, 18));
    AddLabel(percent, "Label7", "hloubky křídla", QPoint(28, 40));
    EditT = AddResultField(position, "EditT", QRect(34, 14, 50, 21), 7);
    AddLabel(position, "Label8", "mm", QPoint(88, 18));
    AddLabel(position, "Label9", "od náběžné hrany křídla", QPoint(7, 40));

    // The information for reading the chart: blue caption and field texts,
    // the names of the quantities in black, the instructions in red.
    QGroupBox* info = AddGroupBox(this, "GroupBox10", "Info pro práci s grafem", QRect(285, 320, 273, 209));
    SetTextColour(info, kBlue);
    const QFont greek = UiFont(12, true);
    SetTextColour(AddLabel(info, "Label10", "Štíhlost křídla", QPoint(55, 18)), kBlack);
    SetTextColour(AddLabel(info, "Label11", "λ", QPoint(127, 14), 0, greek), kBlack);
    SetTextColour(AddLabel(info, "Label12", "je:", QPoint(143, 18)), kBlack);
    EditStih = AddResultField(info, "EditStih", QRect(160, 14, 40, 21), 8);
    SetTextColour(AddLabel(info, "Label13", "Úhel šípu křídla", QPoint(47, 46)), kBlack);
    SetTextColour(AddLabel(info, "Label14", "α", QPoint(127, 42), 0, greek), kBlack);
    SetTextColour(AddLabel(info, "Label15", "je:", QPoint(143, 46)), kBlack);
    EditAlfa = AddResultField(info, "EditAlfa", QRect(160, 42, 40, 21), 9);
    SetTextColour(AddLabel(info, "Label17", "°", QPoint(205, 42), 0, UiFont(12)), kBlack);
    QLabel* reading = AddLabel(info, "Label22", "Odečítaná hodnota x/bSAT je:", QPoint(8, 73));
    EditXC = AddResultField(info, "EditXC", QRect(160, 68, 40, 21), 10);
    for (QLineEdit* field : {EditStih, EditAlfa, EditXC}) SetTextColour(field, kBlue);
    // A row of underscores as wide as the label draws the separating line.
    const int underscore = QFontMetrics(info->font()).horizontalAdvance(QLatin1Char('_'));
    AddLabel(info, "Label18", QString(264 / underscore, QLatin1Char('_')), QPoint(4, 86), 264);
    QList<QLabel*> instructions = {
        AddLabel(info, "Label23", "Nyní odečtěte z grafu hodnotu x/bSAT pro zjištěnou", QPoint(14, 107)),
        AddLabel(info, "Label24", "štíhlost křídla a úhel šípu křídla.", QPoint(60, 126)),
        AddLabel(info, "Label19", "Kliknutím do grafu zastavíte odměřování.", QPoint(40, 145)),
        AddLabel(info, "Label20", "Pokud jste odečetli požadovanou hodnotu x/bSAT,", QPoint(15, 165)),
        AddLabel(info, "Label21", "pokračujte kliknutím na tlačítko \"Výpočet 2\"", QPoint(32, 185)),
    };
    for (QLabel* label : instructions) SetTextColour(label, kRed);
    KeepLight(info);
    readingControls_ = {EditXC, reading};
    for (QLabel* label : instructions) readingControls_.append(label);

    const QFont calculate = UiFont(8, true, true);
    Button1 = AddButton("Button1", "Výpočet 1", QRect(16, 327, 123, 33), calculate, [this] { Button1Click(); });
    Button2 = AddButton("Button2", "Výpočet 2", QRect(150, 327, 123, 33), calculate, [this] { Button2Click(); });
    Button5 = AddButton("Button5", "Vynulovat", QRect(32, 460, 97, 30), UiFont(8), [this] { Button5Click(); });
    ButtonInfo = AddButton("ButtonInfo", "Jak na to?", QRect(168, 460, 97, 30), UiFont(8),
                           [this] { ButtonInfoClick(); });
    // Its font names black, but push buttons draw their captions in the
    // button-text colour whatever their font says (on a dark desktop black
    // would vanish on the dark button).
    Button3 = AddButton("Button3", "Zavřít", QRect(96, 498, 97, 30), UiFont(10, true), [this] { Button3Click(); });

    SetTabOrder({EditL, EditB1, EditB2, EditX, EditR, EditTproc, EditT, EditStih, EditAlfa, EditXC,
                 Button5, Button1, Button2, Button3, ButtonInfo});
    SpeakControls();

    FormCreate();
}

void TFormWing::SpeakControls()
{
    // What screen readers say; the entry fields show it as their tooltip.
    Speak(EditL, "Rozpětí křídla, mm");
    Speak(EditB1, "Hloubka křídla u kořene, mm");
    Speak(EditB2, "Hloubka křídla na konci, mm");
    Speak(EditX, "Úkos náběžné hrany křídla, mm", "Záporný, leží-li konec náběžné hrany před kořenem.");
    Speak(EditR, "Těžištní rezerva, % bSAT");
    Speak(EditTproc, "Poloha těžiště v % hloubky křídla");
    Speak(EditT, "Poloha těžiště od náběžné hrany křídla, mm");
    Speak(EditStih, "Štíhlost křídla");
    Speak(EditAlfa, "Úhel šípu křídla, stupně");
    Speak(EditXC, "Odečítaná hodnota x/bSAT", "Hodnota pod vodorovnou čarou odměřovacího kříže.");
    Speak(Button1, "Výpočet 1", "Spočítá štíhlost a šíp; u štíhlosti pod 6 ukáže graf k odečtení.");
    Speak(Button2, "Výpočet 2", "Dokončí výpočet s hodnotou odečtenou z grafu.");
    Speak(Button5, "Vynulovat", "Vymaže všechna pole.");
    Speak(ButtonInfo, "Jak na to?", "Otevře nápovědu k práci s grafem.");
    Speak(Button3, "Zavřít", "Zavře okno.");
    SetDescribedPicture(PaintBox1, "Obrázek a graf", "Zatím prázdná plocha pro náčrt a graf.");
    const char* const tapers[] = {"do 0,3", "0,3 až 0,7", "nad 0,7"};
    for (int chart = 1; chart <= 3; ++chart)
        DescribePicture(QStringLiteral("graf%1.gif").arg(chart),
                        QStringLiteral("Graf %1 pro zúžení křídla %2: posun aerodynamického středu x/bSAT "
                                       "podle úhlu šípu, jedna křivka pro každou štíhlost.")
                            .arg(chart)
                            .arg(QString::fromUtf8(tapers[chart - 1])));
    DescribePicture("wing06.gif", "Náčrt samokřídla s vypočtenou polohou těžiště.");
}

void TFormWing::FormCreate()
{
    WingPicture = QImage();
    Measuring = false;
    Button2->setEnabled(false);
    ShowReadingControls(false);
}

void TFormWing::ShowReadingControls(bool shown)
{
    for (QWidget* control : readingControls_) control->setVisible(shown);
}

void TFormWing::ShowWingPicture(const QString& path)
{
    ++pictureLoads_;
    WingPicture = LoadGifForRatio(path, PaintBox1->devicePixelRatioF());
    WingState().PicturePath = path;
    PaintBox1->Draw([this](QPainter& canvas) { canvas.drawImage(0, 0, WingPicture); });
}

void TFormWing::ShowPicture(const QString& fileName)
{
    ShowWingPicture(PicturePath(fileName));
    PictureShown(fileName);
}

void TFormWing::EntryFieldEnter(QLineEdit* field) { ShowPicture(FieldPicture(field)); }

void TFormWing::Button1Click()
{
    const TFlyingWingTexts texts{Utf8(EditL), Utf8(EditB1), Utf8(EditB2), Utf8(EditX), Utf8(EditR)};
    const TFlyingWingInput input = FlyingWingInputFromTexts(texts, DecimalSeparator().toStdString());
    TWingState& state = WingState();
    state.Stage1 = ComputeFlyingWingStage1(input);
    EditAlfa->setText(Shown(state.Stage1.SweepDeg));
    EditStih->setText(Shown(state.Stage1.AspectRatio));
    if (state.Stage1.Chart == TWingChart::NoChart) {
        const TFlyingWingResult result = ComputeFlyingWingStage2(state.Stage1, kFinalAcFraction);
        EditT->setText(Shown(result.CgPosition));
        EditTproc->setText(Shown(result.CgPercent));
        EditXC->setText(QStringLiteral(" "));
        ShowPicture(QStringLiteral("wing06.gif"));
        return;
    }
    // Výpočet 2 is enabled first: the focus leaving the disabled button goes
    // on to it, not into a field that would replace the chart.
    Button2->setEnabled(true);
    Button1->setEnabled(false);
    Measuring = true;
    ShowReadingControls(true);
    const TChartInfo& chart = ChartInfo(state.Stage1.Chart);
    state.ChartScale = chart.Scale;
    ShowPicture(QString::fromLatin1(chart.PictureFile));
}

void TFormWing::Button2Click()
{
    const TFlyingWingResult result = ComputeFlyingWingStage2(WingState().Stage1, WingState().LastReading);
    EditT->setText(Shown(result.CgPosition));
    EditTproc->setText(Shown(result.CgPercent));
    ShowPicture(QStringLiteral("wing06.gif"));
}

void TFormWing::Button3Click() { close(); }

void TFormWing::Button5Click()
{
    Measuring = false;
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    ShowReadingControls(false);
    ResetFields();
}

void TFormWing::ButtonInfoClick()
{
    auto* help = new TFormWinf;
    KeepUntilApplicationEnds(help);
    help->exec();
}

void TFormWing::PaintBox1MouseMove(int x, int y)
{
    if (!Measuring) return;
    const int width = PaintBox1->width();
    const int height = PaintBox1->height();
    // The picture from memory covers the previous cross-hair.
    PaintBox1->Draw([&](QPainter& canvas) {
        canvas.setPen(QPen(kRed, 1, Qt::SolidLine));
        canvas.drawImage(0, 0, WingPicture);
        DrawCrossHair(canvas, QPoint(x, y), QSize(width, height), kRed);
    });
    // Before the first chart of the program's run there is no calibration
    // to read with; the cross-hair only follows the mouse.
    TWingState& state = WingState();
    if (state.ChartScale.RowsPerUnit == 0) return;
    state.LastReading = ChartValueAtRow(height, y, state.ChartScale);
    EditXC->setText(Shown(state.LastReading));
}

void TFormWing::PaintBox1Click() { Measuring = !Measuring; }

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
