#include "merota/merota_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "forms/errors.h"
#include "toolset_version.h"
#include "utility/shown.h"

namespace merota {

const command_line::Program kCommandLineProgram{
    "Merota",
    "Merota " TOOLSET_VERSION,
    "Computes the gear ratio between an electric motor and the propeller of\n"
    "a flying model aircraft and the tooth pairs that come nearest to it.\n"
    "The window is in Czech.",
    "Vypočítá převodový poměr mezi elektromotorem a vrtulí leteckého modelu\n"
    "a dvojice ozubených kol, které se mu nejvíce blíží.",
    {},
    {},
    nullptr,
    "hangarix",
};

const forms::Program kProgram{QStringLiteral("Merota"), QStringLiteral("cz.hangarix.Merota"),
                              QStringLiteral("Merota " TOOLSET_VERSION)};

int RunProgram(int argc, char** argv)
{
    return forms::RunUtility(argc, argv,
                             {kCommandLineProgram, kProgram, [] { return std::make_unique<TMerotaWindow>(); }});
}

const TToothSizeChoice kToothSizes[8] = {
    {TToothSize::Module, 0.4},         {TToothSize::Module, 0.5},         {TToothSize::Module, 0.6},
    {TToothSize::Module, 0.8},         {TToothSize::Module, 1},           {TToothSize::DiametralPitch, 32},
    {TToothSize::DiametralPitch, 48},  {TToothSize::DiametralPitch, 64},
};

namespace {

std::string Separator() { return forms::DecimalSeparator().toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
// A default with a decimal part, written with the user's separator.
QString Decimal(double value) { return Q(utility::ShowRounded(value, 2, 0, Separator())); }

}  // namespace

QStringList TMerotaWindow::Help()
{
    return {
        "",
        "         Jak spočítat převod.",
        "",
        "       Zadejte konstantu motoru kv (otáčky na volt)",
        "     a napětí, nebo počet článků akumulátoru (3,7 V",
        "     na článek). Otáčky motoru pod zatížením odhadne",
        "     program jako činitel zatížení × kv × napětí;",
        "     obvyklý činitel 0,85 je zkušenost, ne fyzikální",
        "     zákon. Otáčky ověřte otáčkoměrem.",
        "       Cílem jsou otáčky vrtule, nebo rychlost stoupání",
        "     se stoupáním vrtule v palcích.",
        "",
        "         Ozubená kola.",
        "",
        "       Zvolte velikost zubů (modul v mm, nebo DP, počet",
        "     zubů na palec roztečného průměru; DP = 25,4 / m)",
        "     a rozsahy počtu zubů pastorku a velkého kola.",
        "       Po stisknutí „Výpočet“ ukáže program přesný",
        "     převodový poměr G = otáčky motoru / otáčky vrtule",
        "     a dvojice kol, které se mu blíží nejvíce: jejich",
        "     poměr, odchylku, společného dělitele počtů zubů",
        "     (dvojice bez společného dělitele se opotřebují",
        "     rovnoměrněji), osovou vzdálenost a výsledné otáčky.",
        "       Násobek momentu je poměr × účinnost převodu.",
        "",
        "        Hodně úspěchů při stavbě a létání!",
        "",
    };
}

TMerotaWindow::TMerotaWindow()
    : UtilityWindow(QStringLiteral("Merota " TOOLSET_VERSION " \"Výpočet převodového poměru\""), QSize(720, 572),
                    QPoint(150, 60), kCommandLineProgram, Help())
{
    setObjectName(QStringLiteral("FormMerota"));
    const auto entry = [this](QWidget* parent, const char* name, int x, int y, int width = 60) {
        return AddEntryField(parent, QString::fromLatin1(name), QRect(x, y, width, 21), forms::kNumber, 1, QString());
    };
    const auto result = [this](QWidget* parent, const char* name, QRect geometry) {
        QLineEdit* field = AddResultField(parent, QString::fromLatin1(name), geometry, 1);
        field->setReadOnly(true);
        return field;
    };
    const auto label = [this](QWidget* parent, const char* name, const QString& text, QPoint at) {
        return AddLabel(parent, QString::fromLatin1(name), text, at);
    };
    const auto radio = [](QWidget* parent, const char* name, const QString& text, QRect geometry) {
        auto* button = new QRadioButton(text, parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        return button;
    };

    // ---- the motor
    QGroupBox* motor = AddGroupBox(this, "GroupBox1", "Motor", QRect(5, 8, 350, 126));
    label(motor, "Label1", QStringLiteral("Konstanta motoru kv"), QPoint(8, 24));
    EditKv = entry(motor, "EditKv", 160, 20);
    label(motor, "Label2", QStringLiteral("ot./min/V"), QPoint(226, 24));
    RadioCells = radio(motor, "RadioCells", QStringLiteral("Počet článků"), QRect(8, 46, 140, 21));
    EditCells = entry(motor, "EditCells", 160, 46);
    label(motor, "Label3", QStringLiteral("× 3,7 V"), QPoint(226, 50));
    RadioVolts = radio(motor, "RadioVolts", QStringLiteral("Napětí"), QRect(8, 72, 140, 21));
    EditVoltage = entry(motor, "EditVoltage", 160, 72);
    label(motor, "Label4", QStringLiteral("V"), QPoint(226, 76));
    label(motor, "Label5", QStringLiteral("Činitel zatížení"), QPoint(8, 102));
    EditLoadFactor = entry(motor, "EditLoadFactor", 160, 98);
    label(motor, "Label6", QStringLiteral("odhad, obvykle 0,85"), QPoint(226, 102));

    // ---- the target
    QGroupBox* target = AddGroupBox(this, "GroupBox2", "Cíl", QRect(5, 140, 350, 100));
    RadioTargetRpm = radio(target, "RadioTargetRpm", QStringLiteral("Otáčky vrtule"), QRect(8, 20, 140, 21));
    EditPropellerRpm = entry(target, "EditPropellerRpm", 160, 20);
    label(target, "Label7", QStringLiteral("ot./min"), QPoint(226, 24));
    RadioTargetSpeed = radio(target, "RadioTargetSpeed", QStringLiteral("Rychlost stoupání"), QRect(8, 46, 140, 21));
    EditPitchSpeed = entry(target, "EditPitchSpeed", 160, 46);
    label(target, "Label8", QStringLiteral("km/h"), QPoint(226, 50));
    label(target, "Label9", QStringLiteral("Stoupání vrtule"), QPoint(28, 76));
    EditPitch = entry(target, "EditPitch", 160, 72);
    label(target, "Label10", QStringLiteral("in"), QPoint(226, 76));

    // ---- the gears
    QGroupBox* gears = AddGroupBox(this, "GroupBox3", "Ozubená kola", QRect(360, 8, 355, 152));
    label(gears, "Label11", QStringLiteral("Velikost zubů"), QPoint(8, 24));
    ComboToothSize = new QComboBox(gears);
    ComboToothSize->setObjectName(QStringLiteral("ComboToothSize"));
    ComboToothSize->setGeometry(160, 20, 130, 21);
    for (const TToothSizeChoice& c : kToothSizes)
        ComboToothSize->addItem(c.Size == TToothSize::Module ? QStringLiteral("modul %1 mm").arg(Decimal(c.Value))
                                                             : QStringLiteral("DP %1").arg(c.Value));
    label(gears, "Label12", QStringLiteral("Pastorek: zubů od"), QPoint(8, 50));
    EditPinionMin = entry(gears, "EditPinionMin", 160, 46, 40);
    label(gears, "Label13", QStringLiteral("do"), QPoint(206, 50));
    EditPinionMax = entry(gears, "EditPinionMax", 226, 46, 40);
    label(gears, "Label14", QStringLiteral("Velké kolo: zubů od"), QPoint(8, 76));
    EditSpurMin = entry(gears, "EditSpurMin", 160, 72, 40);
    label(gears, "Label15", QStringLiteral("do"), QPoint(206, 76));
    EditSpurMax = entry(gears, "EditSpurMax", 226, 72, 40);
    label(gears, "Label16", QStringLiteral("Účinnost převodu"), QPoint(8, 102));
    EditEfficiency = entry(gears, "EditEfficiency", 160, 98, 40);
    label(gears, "Label17", QStringLiteral("Nabídnout dvojic"), QPoint(8, 128));
    EditPairCount = entry(gears, "EditPairCount", 160, 124, 40);
    label(gears, "Label18", QStringLiteral("nejvýše 50"), QPoint(206, 128));

    for (QRadioButton* r : {RadioCells, RadioVolts, RadioTargetRpm, RadioTargetSpeed})
        connect(r, &QRadioButton::toggled, this, [this] { ClearResults(); });
    connect(ComboToothSize, &QComboBox::currentIndexChanged, this, [this] { ClearResults(); });

    // ---- results
    QGroupBox* results = AddGroupBox(this, "GroupBox4", "Výsledek", QRect(360, 164, 355, 76));
    ColourResultGroup(results, {});
    label(results, "Label19", QStringLiteral("Převodový poměr G"), QPoint(8, 24));
    EditRatio = result(results, "EditRatio", QRect(120, 20, 60, 21));
    label(results, "Label20", QStringLiteral("Násobek momentu"), QPoint(190, 24));
    EditTorque = result(results, "EditTorque", QRect(290, 20, 56, 21));
    label(results, "Label21", QStringLiteral("Otáčky motoru"), QPoint(8, 50));
    EditMotorRpm = result(results, "EditMotorRpm", QRect(120, 46, 60, 21));
    label(results, "Label22", QStringLiteral("Otáčky vrtule"), QPoint(190, 50));
    EditTargetRpm = result(results, "EditTargetRpm", QRect(290, 46, 56, 21));
    LabelsInWindowText(results);

    QGroupBox* pairs = AddGroupBox(this, "GroupBox5", "Nejlepší dvojice ozubených kol", QRect(5, 246, 710, 248));
    TablePairs = new QTableWidget(0, 8, pairs);
    TablePairs->setObjectName(QStringLiteral("TablePairs"));
    TablePairs->setGeometry(8, 20, 694, 220);
    TablePairs->setHorizontalHeaderLabels({QStringLiteral("Pastorek/kolo"), QStringLiteral("Poměr"),
                                           QStringLiteral("Odchylka %"), QStringLiteral("Společný dělitel"),
                                           QStringLiteral("Osová vzdál. mm"), QStringLiteral("Otáčky vrtule"),
                                           QStringLiteral("Rychl. stoupání km/h"), QStringLiteral("Násobek momentu")});
    TablePairs->verticalHeader()->setVisible(false);
    TablePairs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablePairs->setSelectionBehavior(QAbstractItemView::SelectRows);
    TablePairs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int widths[] = {80, 56, 74, 96, 96, 80, 112, 94};
    for (int c = 0; c < 8; ++c) TablePairs->setColumnWidth(c, widths[c]);

    QGroupBox* notes = AddGroupBox(this, "GroupBox6", "Poznámky k výsledkům", QRect(5, 498, 520, 70));
    LabelNotes = new QLabel(notes);
    LabelNotes->setObjectName(QStringLiteral("LabelNotes"));
    LabelNotes->setGeometry(8, 24, 504, 42);
    LabelNotes->setWordWrap(true);
    LabelNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddButtons(QPoint(532, 500), QSize(183, 21), 3);

    SetTabOrder({EditKv, RadioCells, EditCells, RadioVolts, EditVoltage, EditLoadFactor, RadioTargetRpm,
                 EditPropellerRpm, RadioTargetSpeed, EditPitchSpeed, EditPitch, ComboToothSize, EditPinionMin,
                 EditPinionMax, EditSpurMin, EditSpurMax, EditEfficiency, EditPairCount, Button1, Button2, Button3,
                 EditRatio, EditTorque, EditMotorRpm, EditTargetRpm, TablePairs});

    Speak(EditKv, QStringLiteral("Konstanta motoru kv, ot./min/V"));
    Speak(EditCells, QStringLiteral("Počet článků akumulátoru, 3,7 V na článek"));
    Speak(EditVoltage, QStringLiteral("Napětí, V"));
    Speak(EditLoadFactor, QStringLiteral("Činitel zatížení"),
          QStringLiteral("Otáčky pod zatížením jsou činitel × kv × napětí; obvykle 0,85."));
    Speak(EditPropellerRpm, QStringLiteral("Otáčky vrtule, ot./min"));
    Speak(EditPitchSpeed, QStringLiteral("Rychlost stoupání, km/h"));
    Speak(EditPitch, QStringLiteral("Stoupání vrtule, in"));
    Speak(ComboToothSize, QStringLiteral("Velikost zubů, modul nebo DP"));
    Speak(EditPinionMin, QStringLiteral("Nejmenší počet zubů pastorku"));
    Speak(EditPinionMax, QStringLiteral("Největší počet zubů pastorku"));
    Speak(EditSpurMin, QStringLiteral("Nejmenší počet zubů velkého kola"));
    Speak(EditSpurMax, QStringLiteral("Největší počet zubů velkého kola"));
    Speak(EditEfficiency, QStringLiteral("Účinnost převodu"));
    Speak(EditPairCount, QStringLiteral("Kolik dvojic kol nabídnout"));
    Speak(TablePairs, QStringLiteral("Nejlepší dvojice ozubených kol"));
    SetDefaults();
}

void TMerotaWindow::SetDefaults()
{
    const TGearInput defaults;
    EditCells->setText(QString::number(defaults.Cells));
    EditLoadFactor->setText(Decimal(defaults.LoadFactor));
    EditPinionMin->setText(QString::number(defaults.Pinion.Min));
    EditPinionMax->setText(QString::number(defaults.Pinion.Max));
    EditSpurMin->setText(QString::number(defaults.Spur.Min));
    EditSpurMax->setText(QString::number(defaults.Spur.Max));
    EditEfficiency->setText(Decimal(defaults.Efficiency));
    EditPairCount->setText(QString::number(defaults.PairCount));
    RadioCells->setChecked(true);
    RadioTargetSpeed->setChecked(true);
    ComboToothSize->setCurrentIndex(kDefaultToothSize);
    ClearResults();
}

void TMerotaWindow::ClearResults()
{
    TablePairs->setRowCount(0);
    LabelNotes->clear();
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (forms::Tag(field) > 0 && !EntryFields().contains(field)) field->clear();
}

QLineEdit* TMerotaWindow::FieldOf(TInput input) const
{
    switch (input) {
    case TInput::Kv: return EditKv;
    case TInput::Voltage: return EditVoltage;
    case TInput::Cells: return EditCells;
    case TInput::LoadFactor: return EditLoadFactor;
    case TInput::PropellerRpm: return EditPropellerRpm;
    case TInput::PitchSpeed: return EditPitchSpeed;
    case TInput::Pitch: return EditPitch;
    case TInput::Module:
    case TInput::DiametralPitch: return nullptr;
    case TInput::PinionMin: return EditPinionMin;
    case TInput::PinionMax: return EditPinionMax;
    case TInput::SpurMin: return EditSpurMin;
    case TInput::SpurMax: return EditSpurMax;
    case TInput::Efficiency: return EditEfficiency;
    case TInput::PairCount: return EditPairCount;
    }
    return nullptr;
}

TGearInput TMerotaWindow::ReadInput() const
{
    TGearInput in;
    in.Kv = ReadNumber(EditKv, QStringLiteral("konstantu motoru kv"));
    in.VoltageSource = RadioCells->isChecked() ? TVoltageSource::Cells : TVoltageSource::Volts;
    if (in.VoltageSource == TVoltageSource::Cells) in.Cells = ReadWhole(EditCells, QStringLiteral("počet článků"));
    else in.Voltage = ReadNumber(EditVoltage, QStringLiteral("napětí"));
    in.LoadFactor = ReadNumber(EditLoadFactor, QStringLiteral("činitel zatížení"));
    in.Target = RadioTargetRpm->isChecked() ? TTarget::Rpm : TTarget::PitchSpeed;
    if (in.Target == TTarget::Rpm) {
        in.PropellerRpm = ReadNumber(EditPropellerRpm, QStringLiteral("otáčky vrtule"));
    } else {
        in.PitchSpeed = ReadNumber(EditPitchSpeed, QStringLiteral("rychlost stoupání"));
        in.Pitch = ReadNumber(EditPitch, QStringLiteral("stoupání vrtule"));
    }
    // The pitch speeds of the pairs also with an rpm target, when a pitch is given.
    if (in.Target == TTarget::Rpm && !IsEmpty(EditPitch))
        in.Pitch = ReadNumber(EditPitch, QStringLiteral("stoupání vrtule"));
    const TToothSizeChoice& size = kToothSizes[std::max(0, ComboToothSize->currentIndex())];
    in.ToothSize = size.Size;
    if (size.Size == TToothSize::Module) in.Module = size.Value;
    else in.DiametralPitch = size.Value;
    in.Pinion = {ReadWhole(EditPinionMin, QStringLiteral("nejmenší počet zubů pastorku")),
                 ReadWhole(EditPinionMax, QStringLiteral("největší počet zubů pastorku"))};
    in.Spur = {ReadWhole(EditSpurMin, QStringLiteral("nejmenší počet zubů velkého kola")),
               ReadWhole(EditSpurMax, QStringLiteral("největší počet zubů velkého kola"))};
    in.Efficiency = ReadNumber(EditEfficiency, QStringLiteral("účinnost převodu"));
    in.PairCount = ReadWhole(EditPairCount, QStringLiteral("počet nabízených dvojic"));
    return in;
}

void TMerotaWindow::Compute()
{
    const TGearInput in = ReadInput();
    TGearResult res;
    try {
        res = ComputeGears(in);
    } catch (const EInputError& e) {
        Refuse(FieldOf(e.Input()), QString::fromStdString(e.what()));
    }
    const TGearTexts t = ShowGears(res, Separator());
    ShowText(EditMotorRpm, t.MotorRpm);
    ShowText(EditTargetRpm, t.PropellerRpm);
    ShowText(EditRatio, t.Ratio);
    ShowText(EditTorque, t.TorqueMultiplier);
    TablePairs->setRowCount(int(t.Pairs.size()));
    for (int r = 0; r < int(t.Pairs.size()); ++r) {
        const TToothPairTexts& p = t.Pairs[std::size_t(r)];
        const std::string cells[] = {p.Teeth, p.Ratio, p.Error, p.CommonFactor, p.CentreDistance,
                                     p.PropellerRpm, p.PitchSpeed, p.TorqueMultiplier};
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(Q(cells[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 4) item->setToolTip(Q(p.CentreDistanceInches) + QStringLiteral(" in"));
            TablePairs->setItem(r, c, item);
        }
        TablePairs->setRowHeight(r, 22);
    }
    QStringList notes;
    // What the pairs were computed for: the voltage of the cells, and the
    // module of a diametral pitch.
    notes << QStringLiteral("Napětí %1 V, modul %2 mm.").arg(Q(t.Voltage), Q(t.Module));
    for (const TGearNoteRecord& n : res.Notes) notes << Q(n.Text);
    LabelNotes->setText(notes.join(QLatin1Char('\n')));
}

}  // namespace merota

#include "moc_merota_window.cpp"
