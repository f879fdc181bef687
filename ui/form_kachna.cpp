/*
 * Builds the canard calculator window and turns its entry texts into a centre of gravity. The
 * constructor creates the widgets first and sets the tab order and the spoken texts after them,
 * because both use the member pointers. A calculation runs one way: the field texts become a
 * TCanardInput, the panelled surfaces are put into it, ComputeCanard gives the result, and the
 * result goes to the fields and the picture. Finally the input is handed to RememberCalculation
 * inside a function that gives the details for a margin band.
 */
#include "ui/form_kachna.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/calculation_record.h"
#include "calc/lumavek_calc.h"
#include "ui/surface_panels.h"

namespace lumavek::ui {
namespace {

// The two boxes under the surfaces: distance and margin.
const EntryBoxLayout kKachnaDistanceBox{QSize(129, 41), QRect(16, 14, 50, 21), QPoint(72, 18), 0};
// The field starts 4 pixels further left than in the distance box and the unit label moves with
// it: 12 + 50 ends at 62 and the label stands at 68, the same gap of 6 as from 66 to 72. A wider
// field needs its label moved too.
const EntryBoxLayout kKachnaMarginBox{QSize(129, 41), QRect(12, 14, 50, 21), QPoint(68, 18), 35};
}  // namespace

TFormKachna::TFormKachna(QWidget* parent)
    : CalculatorWindow(parent, TR_TEXT("Lumavek 1.0 \"Kachna\""), QSize(488, 422),
                       QPoint(282, 140), model::Layout::Canard)
{
    setObjectName(QStringLiteral("FormKachna"));
    // The plain sketch is only the starting picture. The entry rows name kachna01.gif to
    // kachna10.gif, and Button1Click shows kachna11.gif or kachna12.gif.
    Image1 = AddPictureArea(QPoint(285, 13), QSize(193, 233),
                            EmbeddedPicture(QStringLiteral("sketch_canard.gif")));

    QGroupBox* input = AddGroupBox(this, "GroupBox1", TR_TEXT("Vstupní hodnoty"), QRect(5, 8, 276, 281));
    QGroupBox* wing = AddGroupBox(input, "GroupBox2", TR_TEXT("Křídlo"), QRect(8, 24, 129, 201));
    // The two surface groups leave a gap of 3 pixels (8 + 129 = 137, then 140) and end at 24 + 201
    // = 225, so the distance and margin boxes fit below them at 232. Positions in the rows count
    // from the row's own parent, which is why {8, 16} occurs in both groups.
    QGroupBox* fore = AddGroupBox(input, "GroupBox7", TR_TEXT("VOP"), QRect(140, 24, 129, 201));

    // The entry fields in display order, which is the tab order and the
    // order in which the calculation reads them.
    AddEntryRows(this, {
        {&TFormKachna::EditL, wing, Entry(kSurfaceBox, {"GroupBox3", TR_TEXT("Rozpětí"), {8, 16}, "EditL", kNumber, "kachna01.gif", "Label1"})},
        {&TFormKachna::EditB1, wing, Entry(kSurfaceBox, {"GroupBox4", TR_TEXT("Hloubka u kořene"), {8, 60}, "EditB1", kNumber, "kachna02.gif", "Label2"})},
        {&TFormKachna::EditB2, wing, Entry(kSurfaceBox, {"GroupBox5", TR_TEXT("Hloubka na konci"), {8, 105}, "EditB2", kNumber, "kachna03.gif", "Label3"})},
        {&TFormKachna::EditX, wing, Entry(kSurfaceBox, {"GroupBox6", TR_TEXT("Úkos náběžné hrany"), {8, 150}, "EditX", kSigned, "kachna04.gif", "Label4"})},
        {&TFormKachna::EditLv, fore, Entry(kSurfaceBox, {"GroupBox8", TR_TEXT("Rozpětí"), {8, 16}, "EditLv", kNumber, "kachna05.gif", "Label5"})},
        {&TFormKachna::EditB1v, fore, Entry(kSurfaceBox, {"GroupBox9", TR_TEXT("Hloubka u kořene"), {8, 60}, "EditB1v", kNumber, "kachna06.gif", "Label6"})},
        {&TFormKachna::EditB2v, fore, Entry(kSurfaceBox, {"GroupBox10", TR_TEXT("Hloubka na konci"), {8, 105}, "EditB2v", kNumber, "kachna07.gif", "Label7"})},
        {&TFormKachna::EditXv, fore, Entry(kSurfaceBox, {"GroupBox11", TR_TEXT("Úkos náběžné hrany"), {8, 150}, "EditXv", kSigned, "kachna08.gif", "Label8"})},
        {&TFormKachna::EditLkv, input,
         Entry(kKachnaDistanceBox, {"GroupBox12", TR_TEXT("Vzdálenost křídlo-VOP"), {8, 232}, "EditLkv", kNumber, "kachna09.gif", "Label9"})},
        {&TFormKachna::EditR, input,
         Entry(kKachnaMarginBox, {"GroupBox13", TR_TEXT("Těžištní rezerva"), {140, 232}, "EditR", kNumber, "kachna10.gif", "Label10", QT_TRANSLATE_NOOP("forms::DescribedWindow", "%bSAT")})},
    });

    // Three sentences around the result fields: the percentage of the root
    // chord, then the millimetres ahead of or behind the leading edge. The
    // labels take the width of their texts.
    QGroupBox* result = AddGroupBox(this, "GroupBox14", TR_TEXT("Výsledek"), QRect(5, 296, 276, 121));
    QGroupBox* percent = AddGroupBox(result, "GroupBox15", TR_TEXT("Lumavek leží na těžnici v"), QRect(64, 14, 153, 41));
    QGroupBox* ahead = AddGroupBox(result, "GroupBox16", TR_TEXT("Což je"), QRect(8, 58, 129, 55));
    QGroupBox* behind = AddGroupBox(result, "GroupBox17", TR_TEXT("Což je"), QRect(140, 58, 129, 55));
    ColourResultGroup(result, {percent, ahead, behind});
    EditTproc = AddResultField(percent, "EditTproc", QRect(16, 14, 42, 21), 1);
    AddLabel(percent, "Label11", TR_TEXT("% hloubky křídla"), QPoint(64, 18));
    EditT = AddResultField(ahead, "EditT", QRect(16, 14, 42, 21), 1);
    AddLabel(ahead, "Label12", TR_TEXT("mm před"), QPoint(64, 18));
    AddLabel(ahead, "Label13", TR_TEXT("náběžnou hranou křídla"), QPoint(8, 38));
    // The number in either millimetre field is positive; the caption beside it, "mm před" or "mm
    // za", carries the direction.
    EditTza = AddResultField(behind, "EditTza", QRect(16, 14, 42, 21), 1);
    AddLabel(behind, "Label14", TR_TEXT("mm za"), QPoint(64, 18));
    AddLabel(behind, "Label15", TR_TEXT("náběžnou hranou křídla"), QPoint(8, 38));

    Button1 = AddButton("Button1", TR_TEXT("Výpočet"), QRect(312, 264, 145, 33), UiFont(8, true, true),
                        [this] { Button1Click(); });
    // Its font names the window colour, but push buttons draw their captions
    // in the button-text colour whatever their font says.
    Button4 = AddButton("Button4", TR_TEXT("Vynulovat"), QRect(312, 325, 145, 33), UiFont(8),
                        [this] { Button4Click(); });
    Button3 = AddButton("Button3", TR_TEXT("Zavřít"), QRect(312, 384, 145, 33), UiFont(10, true),
                        [this] { Button3Click(); });

    // "Zavřít" comes before "Vynulovat" although it stands below it.
    SetTabOrder({EditL, EditB1, EditB2, EditX, EditLv, EditB1v, EditB2v, EditXv, EditLkv, EditR,
                 EditTproc, EditT, EditTza, Button1, Button3, Button4});

    // What screen readers say; the entry fields show it as their tooltip.
    const TrText swept = TR_TEXT("Záporný, leží-li konec náběžné hrany před kořenem.");
    Speak(EditL, TR_TEXT("Rozpětí křídla, mm"));
    Speak(EditB1, TR_TEXT("Hloubka křídla u kořene, mm"));
    Speak(EditB2, TR_TEXT("Hloubka křídla na konci, mm"));
    // The two sweep fields are entered as kSigned, the other fields as kNumber, because a sweep
    // may be negative: a tip edge 20 mm ahead of the root edge is -20.
    Speak(EditX, TR_TEXT("Úkos náběžné hrany křídla, mm"), swept);
    Speak(EditLv, TR_TEXT("Rozpětí VOP, mm"), TR_TEXT("VOP kachny je vpředu, před křídlem."));
    Speak(EditB1v, TR_TEXT("Hloubka VOP u kořene, mm"));
    Speak(EditB2v, TR_TEXT("Hloubka VOP na konci, mm"));
    Speak(EditXv, TR_TEXT("Úkos náběžné hrany VOP, mm"), swept);
    // The distance starts at the foreplane, the front surface, and runs back to the wing. In the
    // classic window it starts at the wing instead.
    Speak(EditLkv, TR_TEXT("Vzdálenost křídlo-VOP, mm"), TR_TEXT("Od náběžné hrany kořene VOP k náběžné hraně kořene křídla."));
    Speak(EditR, TR_TEXT("Těžištní rezerva, % bSAT"));
    Speak(EditTproc, TR_TEXT("Poloha těžiště v % hloubky křídla"));
    Speak(EditT, TR_TEXT("Těžiště před náběžnou hranou křídla, mm"));
    Speak(EditTza, TR_TEXT("Těžiště za náběžnou hranou křídla, mm"));
    Speak(Button1, TR_TEXT("Výpočet"), TR_TEXT("Spočítá polohu těžiště."));
    Speak(Button4, TR_TEXT("Vynulovat"), TR_TEXT("Vymaže všechna pole."));
    Speak(Button3, TR_TEXT("Zavřít"), TR_TEXT("Zavře okno."));
    SetDescribedPicture(Image1, TR_TEXT("Náčrt modelu"), TR_TEXT("Náčrt pravé poloviny modelu typu kachna při pohledu shora."));
    // The two file names must stay the same as those Button1Click passes to ShowPicture, or the
    // description no longer belongs to the picture on show.
    DescribePicture("kachna11.gif", TR_TEXT("Náčrt modelu s těžištěm před náběžnou hranou křídla."));
    DescribePicture("kachna12.gif", TR_TEXT("Náčrt modelu s těžištěm za náběžnou hranou křídla."));
}

// Reached from the button and, through Calculate(), from code that knows only the base class.
void TFormKachna::Button1Click()
{
    // The texts fill TCanardTexts by position. They all have the same type, so swapping two of
    // them, such as EditB1 and EditB2, would still compile and give a wrong result.
    const TCanardTexts texts{Utf8(EditL),  Utf8(EditB1),  Utf8(EditB2),  Utf8(EditX),
                             Utf8(EditLv), Utf8(EditB1v), Utf8(EditB2v), Utf8(EditXv),
                             Utf8(EditLkv), Utf8(EditR)};
    const std::string separator = DecimalSeparator().toStdString();
    TCanardInput input = CanardInputFromTexts(texts, separator);
    const std::vector<std::optional<TSurface>> panels = PanelledSurfaces(this);
    // Index 0 is the wing and index 1 the foreplane. An entry may hold no value and is passed on
    // untested. Both must be set before ComputeCanard, which sees nothing but this input.
    input.WingPanels = panels[0];
    input.ForeplanePanels = panels[1];
    const TCanardResult result = ComputeCanard(input);
    // The percentage is written for each result, whereas the position is split by its sign: -12.5
    // passes 12.5 to EditT, empties EditTza and shows kachna11.gif; +12.5 empties EditT, passes
    // 12.5 to EditTza and shows kachna12.gif.
    ShowNumber(EditTproc, result.CgPercent);
    // Only one of the two position fields holds this result; the other is
    // emptied, so that no earlier result stands beside the new one. A CG
    // exactly on the leading edge is neither ahead of it nor behind it.
    if (result.CgPosition < 0) ShowNumber(EditT, -result.CgPosition);
    else EditT->setText(QString());
    if (result.CgPosition > 0) ShowNumber(EditTza, result.CgPosition);
    else EditTza->setText(QString());
    if (result.CgPosition < 0)
        ShowPicture(QStringLiteral("kachna11.gif"));
    else if (result.CgPosition > 0)
        ShowPicture(QStringLiteral("kachna12.gif"));
    // The function captures the input by value, since the local variable is gone once this method
    // returns. The copy is made after the panels were set, so the details rest on the same
    // surfaces as the result shown.
    RememberCalculation(this, [input](const TMarginBand& band) { return CanardDetails(input, band); });
}

void TFormKachna::Button3Click() { close(); }

// The base class does the clearing, so this window keeps no list of its own of the fields to
// empty.
void TFormKachna::Button4Click() { ResetFields(); }

}  // namespace lumavek::ui

#include "moc_form_kachna.cpp"
