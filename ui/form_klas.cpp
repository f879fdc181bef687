/*
 * Builds the calculator window for a wing with a tailplane and computes where its centre of
 * gravity lies. The constructor lays out the entry boxes, the result boxes and the buttons, then
 * connects them by tab order, spoken texts and picture descriptions. Button1Click reads all entry
 * fields at once, converts them to numbers, adds the panelled surfaces and calls ComputeClassic.
 * Only then does it write the two result fields, change the picture and pass the input on for the
 * detailed record.
 */
#include "ui/form_klas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/calculation_record.h"
#include "calc/lumavek_calc.h"
#include "ui/surface_panels.h"

namespace lumavek::ui {
namespace {

// The boxes of "Vstupní hodnoty": two columns of four, and a bottom row of
// two whose unit labels stand 3 pixels further left.
const EntryBoxLayout kKlasBox{QSize(130, 40), QRect(8, 14, 73, 21), QPoint(88, 18), 0};
// In the upper rows the field ends at 8 + 73 = 81 and the unit label starts at 88, a gap of 7
// pixels; here the label starts at 85 and the gap is 4.
const EntryBoxLayout kKlasBottomBox{QSize(130, 40), QRect(8, 14, 73, 21), QPoint(85, 18), 0};
const EntryBoxLayout kKlasMarginBox{QSize(130, 40), QRect(8, 14, 73, 21), QPoint(85, 18), 35};
}  // namespace

TFormKlas::TFormKlas(QWidget* parent)
    : CalculatorWindow(parent, TR_TEXT("Lumavek 1.0 \"Klasická konstrukce\""), QSize(487, 340),
                       QPoint(297, 177), model::Layout::Classic)
{
    setObjectName(QStringLiteral("FormKlas"));
    Image1 = AddPictureArea(QPoint(284, 10), QSize(193, 233),
                            EmbeddedPicture(QStringLiteral("sketch_classic.gif")));

    // The boxes form a tight grid: the columns at 5 and 138 leave 3 pixels between boxes 130 wide,
    // and the rows from 18 to 178 are 40 apart, exactly the height of a box. A taller box would
    // cover the one below it.
    QGroupBox* input = AddGroupBox(this, "GroupBox1", TR_TEXT("Vstupní hodnoty"), QRect(5, 5, 273, 228));
    // The entry fields in display order, which is the tab order: group box,
    // caption, position in "Vstupní hodnoty", field, class, picture, unit label.
    AddEntryRows(this, {
        {&TFormKlas::EditL, input, Entry(kKlasBox, {"GroupBox2", TR_TEXT("Rozpětí křídla"), {5, 18}, "EditL", kNumber, "klasika01.gif", "Label1"})},
        {&TFormKlas::EditB1, input, Entry(kKlasBox, {"GroupBox3", TR_TEXT("Hloubka křídla u kořene"), {5, 58}, "EditB1", kNumber, "klasika02.gif", "Label2"})},
        {&TFormKlas::EditB2, input, Entry(kKlasBox, {"GroupBox4", TR_TEXT("Hloubka křídla na konci"), {5, 98}, "EditB2", kNumber, "klasika03.gif", "Label3"})},
        {&TFormKlas::EditXn, input, Entry(kKlasBox, {"GroupBox5", TR_TEXT("Úkos náběžné hrany"), {5, 138}, "EditXn", kSigned, "klasika04.gif", "Label4"})},
        {&TFormKlas::EditLvop, input, Entry(kKlasBox, {"GroupBox6", TR_TEXT("Rozpětí VOP"), {138, 18}, "EditLvop", kNumber, "klasika05.gif", "Label5"})},
        {&TFormKlas::EditB1vop, input, Entry(kKlasBox, {"GroupBox7", TR_TEXT("Hloubka VOP u kořene"), {138, 58}, "EditB1vop", kNumber, "klasika06.gif", "Label6"})},
        {&TFormKlas::EditB2vop, input, Entry(kKlasBox, {"GroupBox8", TR_TEXT("Hloubka VOP na konci"), {138, 98}, "EditB2vop", kNumber, "klasika07.gif", "Label7"})},
        {&TFormKlas::EditXnv, input, Entry(kKlasBox, {"GroupBox9", TR_TEXT("Úkos náběžné hrany"), {138, 138}, "EditXnv", kSigned, "klasika08.gif", "Label8"})},
        {&TFormKlas::EditLkv, input, Entry(kKlasBottomBox, {"GroupBox10", TR_TEXT("Vzdálenost křídlo-VOP"), {5, 178}, "EditLkv", kNumber, "klasika09.gif", "Label9"})},
        {&TFormKlas::EditR, input, Entry(kKlasMarginBox, {"GroupBox11", TR_TEXT("Těžištní rezerva"), {138, 178}, "EditR", kNumber, "klasika10.gif", "Label10", QT_TRANSLATE_NOOP("forms::DescribedWindow", "%bSAT")})},
    });

    QGroupBox* result = AddGroupBox(this, "GroupBox12", TR_TEXT("Výsledek"), QRect(5, 245, 273, 88));
    QGroupBox* percent = AddGroupBox(result, "GroupBox14", TR_TEXT("Lumavek leží na těžnici v"), QRect(5, 18, 130, 60));
    QGroupBox* position = AddGroupBox(result, "GroupBox13", TR_TEXT("což je:"), QRect(138, 18, 130, 60));
    // The inner boxes are named one by one, so a further result box has to be added to this list
    // as well.
    ColourResultGroup(result, {percent, position});
    EditProc = AddResultField(percent, "EditProc", QRect(32, 14, 49, 21), 1);
    // "%" and "mm" are plain literals without TR_TEXT because the symbols are the same in each
    // language; the words around them are translatable.
    AddLabel(percent, "Label13", "%", QPoint(88, 18));
    AddLabel(percent, "Label14", TR_TEXT("hloubky křídla"), QPoint(28, 40));
    EditT = AddResultField(position, "EditT", QRect(32, 14, 49, 21), 1);
    AddLabel(position, "Label11", "mm", QPoint(88, 18));
    AddLabel(position, "Label12", TR_TEXT("od náběžné hrany křídla."), QPoint(8, 40));

    Button1 = AddButton("Button1", TR_TEXT("Výpočet"), QRect(291, 261, 87, 25), UiFont(8, true, true),
                        [this] { Button1Click(); });
    Button4 = AddButton("Button4", TR_TEXT("Vynulovat"), QRect(386, 261, 87, 25), UiFont(8),
                        [this] { Button4Click(); });
    // The button stands centred under the other two: they span 291 to 473, with the middle at 382,
    // and this one has its middle at 338 + 43.5 = 381.5.
    Button2 = AddButton("Button2", TR_TEXT("Zavřít"), QRect(338, 296, 87, 25), UiFont(10, true),
                        [this] { Button2Click(); });

    // The order differs from the layout in two places: EditT comes before EditProc although its
    // box stands to the right, and "Zavřít" comes before "Výpočet" although it stands below it.
    // The pointers must be filled by now, so this call stays after the rows, result fields and
    // buttons.
    SetTabOrder({EditL, EditB1, EditB2, EditXn, EditLvop, EditB1vop, EditB2vop, EditXnv, EditLkv,
                 EditR, EditT, EditProc, Button2, Button1, Button4});

    // What screen readers say; the entry fields show it as their tooltip.
    Speak(EditL, TR_TEXT("Rozpětí křídla, mm"));
    Speak(EditB1, TR_TEXT("Hloubka křídla u kořene, mm"));
    Speak(EditB2, TR_TEXT("Hloubka křídla na konci, mm"));
    Speak(EditXn, TR_TEXT("Úkos náběžné hrany křídla, mm"), TR_TEXT("Záporný, leží-li konec náběžné hrany před kořenem."));
    Speak(EditLvop, TR_TEXT("Rozpětí VOP, mm"));
    Speak(EditB1vop, TR_TEXT("Hloubka VOP u kořene, mm"));
    Speak(EditB2vop, TR_TEXT("Hloubka VOP na konci, mm"));
    Speak(EditXnv, TR_TEXT("Úkos náběžné hrany VOP, mm"), TR_TEXT("Záporný, leží-li konec náběžné hrany před kořenem."));
    // The distance joins the leading edges at the two roots, not the trailing edge of the wing to
    // the tailplane. With the wing root edge at 0 and the tailplane root edge at 600 the entry is
    // 600.
    Speak(EditLkv, TR_TEXT("Vzdálenost křídlo-VOP, mm"), TR_TEXT("Od náběžné hrany kořene křídla k náběžné hraně kořene VOP."));
    Speak(EditR, TR_TEXT("Těžištní rezerva, % bSAT"));
    Speak(EditT, TR_TEXT("Poloha těžiště od náběžné hrany křídla, mm"));
    Speak(EditProc, TR_TEXT("Poloha těžiště v % hloubky křídla"));
    Speak(Button1, TR_TEXT("Výpočet"), TR_TEXT("Spočítá polohu těžiště."));
    Speak(Button4, TR_TEXT("Vynulovat"), TR_TEXT("Vymaže všechna pole."));
    Speak(Button2, TR_TEXT("Zavřít"), TR_TEXT("Zavře okno."));
    SetDescribedPicture(Image1, TR_TEXT("Náčrt modelu"),
                        TR_TEXT("Náčrt pravé poloviny modelu klasické konstrukce při pohledu shora."));
    // This picture belongs to no entry row; Button1Click shows it under the same name after a
    // calculation.
    DescribePicture("klasika11.gif", TR_TEXT("Náčrt modelu s vypočtenou polohou těžiště."));
}

void TFormKlas::Button1Click()
{
    // The initialiser goes by position: four wing texts, four tailplane texts, distance, margin. A
    // new field must take the same place here as in TClassicTexts.
    const TClassicTexts texts{Utf8(EditL),    Utf8(EditB1),    Utf8(EditB2),  Utf8(EditXn),
                              Utf8(EditLvop), Utf8(EditB1vop), Utf8(EditB2vop), Utf8(EditXnv),
                              Utf8(EditLkv),  Utf8(EditR)};
    // The separator is fetched at each click and not kept, so the texts are read with the one in
    // force at that moment.
    const std::string separator = DecimalSeparator().toStdString();
    TClassicInput input = ClassicInputFromTexts(texts, separator);
    const std::vector<std::optional<TSurface>> panels = PanelledSurfaces(this);
    // The conversion from texts creates the whole input, so the panels can only be put in
    // afterwards. PanelledSurfaces has to return at least two entries, the wing first, because the
    // index is not checked.
    input.WingPanels = panels[0];
    input.TailplanePanels = panels[1];
    const TClassicResult result = ComputeClassic(input);
    // One signed position field is enough here, unlike the canard window with its separate fields
    // for ahead and behind.
    ShowNumber(EditT, result.CgPosition);
    ShowNumber(EditProc, result.CgPercent);
    ShowPicture(QStringLiteral("klasika11.gif"));
    // The function holds its own copy of the input and takes the margin band as a parameter, so it
    // can be called for another band without reading the fields again.
    RememberCalculation(this, [input](const TMarginBand& band) { return ClassicDetails(input, band); });
}

void TFormKlas::Button2Click() { close(); }

// ResetFields belongs to the base class and takes no list, so nothing has to be added here for a
// new field.
void TFormKlas::Button4Click() { ResetFields(); }

}  // namespace lumavek::ui

#include "moc_form_klas.cpp"
