#include "form_klas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "lumavek_calc.h"

namespace lumavek::ui {
namespace {

struct EntrySpec {
    QLineEdit* TFormKlas::*Field;
    const char* Name;
    const char* Group;
    const char* Caption;
    QPoint GroupPosition;
    FieldKind Kind;
    const char* Unit;
    const char* UnitLabel;
    const char* Picture;
};

// In display order, which is the tab order.
const EntrySpec kEntries[] = {
    {&TFormKlas::EditL, "EditL", "GroupBox2", "Rozpětí křídla", {5, 18}, FieldKind::Number, "mm", "Label1", "klasika01.gif"},
    {&TFormKlas::EditB1, "EditB1", "GroupBox3", "Hloubka křídla u kořene", {5, 58}, FieldKind::Number, "mm", "Label2", "klasika02.gif"},
    {&TFormKlas::EditB2, "EditB2", "GroupBox4", "Hloubka křídla na konci", {5, 98}, FieldKind::Number, "mm", "Label3", "klasika03.gif"},
    {&TFormKlas::EditXn, "EditXn", "GroupBox5", "Úkos náběžné hrany", {5, 138}, FieldKind::SignedNumber, "mm", "Label4", "klasika04.gif"},
    {&TFormKlas::EditLvop, "EditLvop", "GroupBox6", "Rozpětí VOP", {138, 18}, FieldKind::Number, "mm", "Label5", "klasika05.gif"},
    {&TFormKlas::EditB1vop, "EditB1vop", "GroupBox7", "Hloubka VOP u kořene", {138, 58}, FieldKind::Number, "mm", "Label6", "klasika06.gif"},
    {&TFormKlas::EditB2vop, "EditB2vop", "GroupBox8", "Hloubka VOP na konci", {138, 98}, FieldKind::Number, "mm", "Label7", "klasika07.gif"},
    {&TFormKlas::EditXnv, "EditXnv", "GroupBox9", "Úkos náběžné hrany", {138, 138}, FieldKind::SignedNumber, "mm", "Label8", "klasika08.gif"},
    {&TFormKlas::EditLkv, "EditLkv", "GroupBox10", "Vzdálenost křídlo-VOP", {5, 178}, FieldKind::Number, "mm", "Label9", "klasika09.gif"},
    {&TFormKlas::EditR, "EditR", "GroupBox11", "Těžištní rezerva", {138, 178}, FieldKind::Number, "%bSAT", "Label10", "klasika10.gif"},
};

std::string Utf8(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

TFormKlas::TFormKlas(QWidget* parent)
    : CalculatorWindow(parent, QStringLiteral("Lumavek 1.0 \"Klasická konstrukce\""), QSize(487, 340),
                       QPoint(297, 177))
{
    setObjectName(QStringLiteral("FormKlas"));
    Image1 = AddPictureArea(QPoint(284, 10), QSize(193, 233),
                            EmbeddedPicture(QStringLiteral("sketch_classic.gif")));

    QGroupBox* input = AddGroupBox(this, "GroupBox1", "Vstupní hodnoty", QRect(5, 5, 273, 228));
    for (const EntrySpec& e : kEntries) {
        QGroupBox* box = AddGroupBox(input, e.Group, QString::fromUtf8(e.Caption),
                                     QRect(e.GroupPosition, QSize(130, 40)));
        this->*e.Field = AddEntryField(box, e.Name, QRect(8, 14, 73, 21), e.Kind, 1, e.Picture);
        const bool bottomRow = e.GroupPosition.y() == 178;
        const bool margin = QLatin1String(e.Unit) == QLatin1String("%bSAT");
        AddLabel(box, e.UnitLabel, e.Unit, QPoint(bottomRow ? 85 : 88, 18), margin ? 35 : 0);
    }

    QGroupBox* result = AddGroupBox(this, "GroupBox12", "Výsledek", QRect(5, 245, 273, 88));
    QGroupBox* percent = AddGroupBox(result, "GroupBox14", "Lumavek leží na těžnici v", QRect(5, 18, 130, 60));
    QGroupBox* position = AddGroupBox(result, "GroupBox13", "což je:", QRect(138, 18, 130, 60));
    ColourResultGroup(result, {percent, position});
    EditProc = AddResultField(percent, "EditProc", QRect(32, 14, 49, 21), 1);
    AddLabel(percent, "Label13", "%", QPoint(88, 18));
    AddLabel(percent, "Label14", "hloubky křídla", QPoint(28, 40));
    EditT = AddResultField(position, "EditT", QRect(32, 14, 49, 21), 1);
    AddLabel(position, "Label11", "mm", QPoint(88, 18));
    AddLabel(position, "Label12", "od náběžné hrany křídla.", QPoint(8, 40));

    Button1 = AddButton("Button1", "Výpočet", QRect(291, 261, 87, 25), UiFont(8, true, true),
                        [this] { Button1Click(); });
    Button4 = AddButton("Button4", "Vynulovat", QRect(386, 261, 87, 25), UiFont(8),
                        [this] { Button4Click(); });
    Button2 = AddButton("Button2", "Zavřít", QRect(338, 296, 87, 25), UiFont(10, true),
                        [this] { Button2Click(); });

    SetTabOrder({EditL, EditB1, EditB2, EditXn, EditLvop, EditB1vop, EditB2vop, EditXnv, EditLkv,
                 EditR, EditT, EditProc, Button2, Button1, Button4});
}

void TFormKlas::Button1Click()
{
    const TClassicTexts texts{Utf8(EditL),    Utf8(EditB1),    Utf8(EditB2),  Utf8(EditXn),
                              Utf8(EditLvop), Utf8(EditB1vop), Utf8(EditB2vop), Utf8(EditXnv),
                              Utf8(EditLkv),  Utf8(EditR)};
    const std::string separator = DecimalSeparator().toStdString();
    const TClassicResult result = ComputeClassic(ClassicInputFromTexts(texts, separator));
    EditT->setText(QString::fromStdString(NumberToText(result.CgPosition, separator)));
    EditProc->setText(QString::fromStdString(NumberToText(result.CgPercent, separator)));
    ShowPicture(QStringLiteral("klasika11.gif"));
}

void TFormKlas::Button2Click() { close(); }

void TFormKlas::Button4Click() { ResetFields(); }

}  // namespace lumavek::ui
