/*
 * Builds the biplane calculator and works out its centre of gravity from the entry fields. The
 * constructor sets up the entries of both wings and the tailplane, the distance, stagger and
 * margin, then the results, buttons, tab order and spoken texts. Button1Click gathers the texts,
 * has them parsed into a TBiplaneInput, adds the panelled surfaces and shows what ComputeBiplane
 * returns. It then stores a function that works out the details from the same input, so these do
 * not depend on later edits.
 */
#include "ui/form_biplane.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/calculation_record.h"
#include "calc/lumavek_calc.h"
#include "ui/surface_panels.h"

namespace lumavek::ui {
namespace {

// The three boxes under the surfaces: distance, stagger and margin.
const EntryBoxLayout kBiplaneScalarBox{QSize(122, 41), QRect(16, 14, 50, 21), QPoint(72, 18), 0};
// Field and label start 8 pixels further left than in the box above, which leaves the label 58 of
// the 122 pixels instead of 50. EditR uses it for its "%bSAT" label.
const EntryBoxLayout kBiplaneMarginBox{QSize(122, 41), QRect(8, 14, 50, 21), QPoint(64, 18), 35};
}  // namespace

TFormBiplane::TFormBiplane(QWidget* parent)
    : CalculatorWindow(parent, TR_TEXT("Lumavek 1.0 \"Dvouplošník\""), QSize(495, 445),
                       QPoint(279, 126), model::Layout::Biplane)
{
    setObjectName(QStringLiteral("FormBiplane"));
    Image1 = AddPictureArea(QPoint(290, 13), QSize(193, 233),
                            EmbeddedPicture(QStringLiteral("sketch_biplane.gif")));

    // Positions are relative to the parent box. Inside this one the upper wing ends at x = 137 and
    // the lower starts at 140; the tailplane ends at y = 342, the distance and stagger boxes run
    // from 345 to 386, and the margin box from there to 427, within the height of 433. A taller
    // row means moving everything below it.
    QGroupBox* input = AddGroupBox(this, "GroupBox1", TR_TEXT("Vstupní hodnoty"), QRect(8, 8, 278, 433));
    QGroupBox* upper = AddGroupBox(input, "GroupBox2", TR_TEXT("Horní křídlo"), QRect(8, 24, 129, 201));
    QGroupBox* lower = AddGroupBox(input, "GroupBox7", TR_TEXT("Dolní křídlo"), QRect(140, 24, 129, 201));
    QGroupBox* tail = AddGroupBox(input, "GroupBox12", TR_TEXT("VOP"), QRect(8, 232, 261, 110));

    // The entry fields in display order, which is the tab order and the
    // order in which the calculation reads them.
    AddEntryRows(this, {
        {&TFormBiplane::EditLh, upper, Entry(kSurfaceBox, {"GroupBox3", TR_TEXT("Rozpětí"), {8, 16}, "EditLh", kNumber, "biplane01.gif", "Label1"})},
        {&TFormBiplane::EditB1h, upper, Entry(kSurfaceBox, {"GroupBox4", TR_TEXT("Hloubka u kořene"), {8, 60}, "EditB1h", kNumber, "biplane02.gif", "Label2"})},
        {&TFormBiplane::EditB2h, upper, Entry(kSurfaceBox, {"GroupBox5", TR_TEXT("Hloubka na konci"), {8, 105}, "EditB2h", kNumber, "biplane03.gif", "Label3"})},
        {&TFormBiplane::EditXh, upper, Entry(kSurfaceBox, {"GroupBox6", TR_TEXT("Úkos náběžné hrany"), {8, 150}, "EditXh", kSigned, "biplane04.gif", "Label4"})},
        {&TFormBiplane::EditLd, lower, Entry(kSurfaceBox, {"GroupBox8", TR_TEXT("Rozpětí"), {8, 16}, "EditLd", kNumber, "biplane05.gif", "Label5"})},
        {&TFormBiplane::EditB1d, lower, Entry(kSurfaceBox, {"GroupBox9", TR_TEXT("Hloubka u kořene"), {8, 60}, "EditB1d", kNumber, "biplane06.gif", "Label6"})},
        {&TFormBiplane::EditB2d, lower, Entry(kSurfaceBox, {"GroupBox10", TR_TEXT("Hloubka na konci"), {8, 105}, "EditB2d", kNumber, "biplane07.gif", "Label7"})},
        {&TFormBiplane::EditXd, lower, Entry(kSurfaceBox, {"GroupBox11", TR_TEXT("Úkos náběžné hrany"), {8, 150}, "EditXd", kSigned, "biplane08.gif", "Label8"})},
        // The tailplane's four boxes stand in a 2 x 2 grid.
        {&TFormBiplane::EditLv, tail, Entry(kSurfaceBox, {"GroupBox13", TR_TEXT("Rozpětí"), {8, 16}, "EditLv", kNumber, "biplane09.gif", "Label9"})},
        {&TFormBiplane::EditB1v, tail, Entry(kSurfaceBox, {"GroupBox14", TR_TEXT("Hloubka u kořene"), {139, 16}, "EditB1v", kNumber, "biplane10.gif", "Label10"})},
        {&TFormBiplane::EditB2v, tail, Entry(kSurfaceBox, {"GroupBox15", TR_TEXT("Hloubka na konci"), {8, 60}, "EditB2v", kNumber, "biplane11.gif", "Label11"})},
        {&TFormBiplane::EditXv, tail, Entry(kSurfaceBox, {"GroupBox16", TR_TEXT("Úkos náběžné hrany"), {139, 60}, "EditXv", kSigned, "biplane12.gif", "Label12"})},
        {&TFormBiplane::EditLkv, input, Entry(kBiplaneScalarBox, {"GroupBox17", TR_TEXT("Vzdálenost křídlo-VOP"), {8, 345}, "EditLkv", kNumber, "biplane13.gif", "Label13"})},
        {&TFormBiplane::EditS, input, Entry(kBiplaneScalarBox, {"GroupBox18", TR_TEXT("Stupnění křídel"), {147, 345}, "EditS", kSigned, "biplane14.gif", "Label14"})},
        {&TFormBiplane::EditR, input, Entry(kBiplaneMarginBox, {"GroupBox22", TR_TEXT("Těžištní rezerva"), {83, 386}, "EditR", kNumber, "biplane15.gif", "Label15", QT_TRANSLATE_NOOP("forms::DescribedWindow", "%bSAT")})},
    });

    QGroupBox* result = AddGroupBox(this, "GroupBox19", TR_TEXT("Výsledek"), QRect(290, 252, 197, 125));
    QGroupBox* percent = AddGroupBox(result, "GroupBox20", TR_TEXT("Lumavek leží na těžnici v"), QRect(6, 18, 185, 41));
    // Taller than the box above it because its text takes two labels, at y = 18 and y = 34.
    QGroupBox* position = AddGroupBox(result, "GroupBox21", TR_TEXT("Což je"), QRect(6, 66, 185, 52));
    ColourResultGroup(result, {percent, position});
    EditTproc = AddResultField(percent, "EditTproc", QRect(16, 14, 42, 21), 1);
    // Two pixels further left than the other labels, so that the longest
    // text of the group stays inside its box in the wider screen font.
    AddLabel(percent, "Label16", TR_TEXT("% hloubky horního křídla"), QPoint(62, 18));
    EditT = AddResultField(position, "EditT", QRect(16, 14, 42, 21), 1);
    AddLabel(position, "Label17", TR_TEXT("mm od náběžné hrany"), QPoint(64, 18));
    AddLabel(position, "Label18", TR_TEXT("horního křídla"), QPoint(70, 34));

    // The first two buttons span x = 296 to 479. The closing button stands centred below them,
    // from 344 to 431, with its middle at 387.5 like theirs.
    Button1 = AddButton("Button1", TR_TEXT("Výpočet"), QRect(296, 385, 89, 25), UiFont(8, true, true),
                        [this] { Button1Click(); });
    Button4 = AddButton("Button4", TR_TEXT("Vynulovat"), QRect(392, 385, 87, 25), UiFont(8),
                        [this] { Button4Click(); });
    Button2 = AddButton("Button2", TR_TEXT("Zavřít"), QRect(344, 415, 87, 25), UiFont(10, true),
                        [this] { Button2Click(); });

    // The pointers are passed as they are now, so every control listed must already exist. The
    // fifteen entries come first, in the order in which Button1Click reads them, then the two
    // results and the buttons.
    SetTabOrder({EditLh, EditB1h, EditB2h, EditXh, EditLd, EditB1d, EditB2d, EditXd, EditLv,
                 EditB1v, EditB2v, EditXv, EditLkv, EditS, EditR, EditTproc, EditT, Button1,
                 Button4, Button2});

    // What screen readers say; the entry fields show it as their tooltip.
    const TrText ahead = TR_TEXT("Záporný, leží-li konec náběžné hrany před kořenem.");
    Speak(EditLh, TR_TEXT("Rozpětí horního křídla, mm"));
    Speak(EditB1h, TR_TEXT("Hloubka horního křídla u kořene, mm"));
    Speak(EditB2h, TR_TEXT("Hloubka horního křídla na konci, mm"));
    // The leading-edge fields of all three surfaces accept a sign, so each of them gets the same
    // explanation of what a negative value means.
    Speak(EditXh, TR_TEXT("Úkos náběžné hrany horního křídla, mm"), ahead);
    Speak(EditLd, TR_TEXT("Rozpětí dolního křídla, mm"));
    Speak(EditB1d, TR_TEXT("Hloubka dolního křídla u kořene, mm"));
    Speak(EditB2d, TR_TEXT("Hloubka dolního křídla na konci, mm"));
    Speak(EditXd, TR_TEXT("Úkos náběžné hrany dolního křídla, mm"), ahead);
    Speak(EditLv, TR_TEXT("Rozpětí VOP, mm"));
    Speak(EditB1v, TR_TEXT("Hloubka VOP u kořene, mm"));
    Speak(EditB2v, TR_TEXT("Hloubka VOP na konci, mm"));
    Speak(EditXv, TR_TEXT("Úkos náběžné hrany VOP, mm"), ahead);
    Speak(EditLkv, TR_TEXT("Vzdálenost křídlo-VOP, mm"), TR_TEXT("Od náběžné hrany kořene horního křídla k náběžné hraně kořene VOP."));
    // The stagger is signed as well: by this text, 20 means a lower wing 20 mm behind the upper
    // one and -20 one that lies 20 mm ahead of it.
    Speak(EditS, TR_TEXT("Stupnění křídel, mm"), TR_TEXT("Kladné, leží-li dolní křídlo za horním."));
    Speak(EditR, TR_TEXT("Těžištní rezerva, % bSAT"));
    Speak(EditTproc, TR_TEXT("Poloha těžiště v % hloubky horního křídla"));
    Speak(EditT, TR_TEXT("Poloha těžiště od náběžné hrany horního křídla, mm"));
    Speak(Button1, TR_TEXT("Výpočet"), TR_TEXT("Spočítá polohu těžiště."));
    Speak(Button4, TR_TEXT("Vynulovat"), TR_TEXT("Vymaže všechna pole."));
    Speak(Button2, TR_TEXT("Zavřít"), TR_TEXT("Zavře okno."));
    SetDescribedPicture(Image1, TR_TEXT("Náčrt modelu"), TR_TEXT("Náčrt pravé poloviny dvouplošníku při pohledu shora."));
    // The name has to match the one Button1Click passes to ShowPicture, as the description is
    // given for that picture and not for the sketch shown at first.
    DescribePicture("biplane16.gif", TR_TEXT("Náčrt modelu s vypočtenou polohou těžiště."));
}

void TFormBiplane::Button1Click()
{
    // The order must be that of the members of TBiplaneTexts. The values come from the same
    // function and have the same type, so two swapped entries would compile and end up as the
    // wrong dimensions.
    const TBiplaneTexts texts{Utf8(EditLh),  Utf8(EditB1h), Utf8(EditB2h), Utf8(EditXh),
                              Utf8(EditLd),  Utf8(EditB1d), Utf8(EditB2d), Utf8(EditXd),
                              Utf8(EditLv),  Utf8(EditB1v), Utf8(EditB2v), Utf8(EditXv),
                              Utf8(EditLkv), Utf8(EditS),   Utf8(EditR)};
    // Taken at each click, so the texts are parsed with the separator in force now and not the one
    // from when the window was built.
    const std::string separator = DecimalSeparator().toStdString();
    TBiplaneInput input = BiplaneInputFromTexts(texts, separator);
    // The surfaces are taken by index: 0 is the upper wing, 1 the lower wing and 2 the tailplane.
    // The vector must hold at least these three, since operator[] does not check its range. An
    // entry without a value leaves that surface without panels.
    const std::vector<std::optional<TSurface>> panels = PanelledSurfaces(this);
    input.UpperWingPanels = panels[0];
    input.LowerWingPanels = panels[1];
    input.TailplanePanels = panels[2];
    const TBiplaneResult result = ComputeBiplane(input);
    ShowNumber(EditT, result.CgPosition);
    ShowNumber(EditTproc, result.CgPercent);
    ShowPicture(QStringLiteral("biplane16.gif"));
    // The lambda keeps its own copy of the input, so changing a field afterwards does not alter
    // the details; only the margin band is supplied when it is called. This comes last, so an
    // exception from the parsing or the calculation never gets as far as storing anything.
    RememberCalculation(this, [input](const TMarginBand& band) { return BiplaneDetails(input, band); });
}

// Closing ends the exec() in which TForm1::RunWindow waits; the window is freed there and not
// here.
void TFormBiplane::Button2Click() { close(); }

void TFormBiplane::Button4Click() { ResetFields(); }

}  // namespace lumavek::ui

#include "moc_form_biplane.cpp"
