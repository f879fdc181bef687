/*
 * Builds the window that takes a motor, a target and the gears' limits, and shows the exact ratio
 * with a table of tooth pairs. The constructor lays out widgets without texts, SetDefaults fills
 * entries, and RetranslateTexts supplies the wording by object name. Compute reads the entries
 * into a TGearInput, passes it through ComputeGears and ShowGears, and writes the outcome into the
 * result fields and the table. The flag shown_ ties these together: Compute sets it, ClearResults
 * drops it, and a change of language computes again only while it is set.
 */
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

// A const at namespace scope is private to its source file by default; the extern declaration in
// merota_window.h is what lets other files link to this object, to kProgram and to kToothSizes.
// RunProgram and the window's constructor both pass this same object on.
const command_line::Program kCommandLineProgram{
    "Merota",
    "Merota " TOOLSET_VERSION,
    "Computes the gear ratio between an electric motor and the propeller of\n"
    "a flying model aircraft and the tooth pairs that come nearest to it.",
    "Vypočítá převodový poměr mezi elektromotorem a vrtulí leteckého modelu\n"
    "a dvojice ozubených kol, které se mu nejvíce blíží.",
    {},
    {},
    nullptr,
    "hangarix",
};

// TOOLSET_VERSION has to be a macro for a string literal: it is joined to the neighbouring literal
// at compile time, which a variable could not do.
const forms::Program kProgram{QStringLiteral("Merota"), QStringLiteral("cz.hangarix.Merota"),
                              QStringLiteral("Merota " TOOLSET_VERSION)};

// The window goes in as a factory, not as an object, because Qt allows a widget to be constructed
// only once the application object exists.
int RunProgram(int argc, char** argv)
{
    return forms::RunUtility(argc, argv,
                             {kCommandLineProgram, kProgram, [] { return std::make_unique<TMerotaWindow>(); }});
}

// The position in this array is the index in ComboToothSize, and kDefaultToothSize counts on it
// too, so a new or moved row shifts both. The number 8 is repeated in the header's declaration. A
// larger module means larger teeth, a larger DP smaller ones: DP 32 is 25,4 / 32, about 0,79 mm,
// and DP 64 about 0,40 mm.
const TToothSizeChoice kToothSizes[8] = {
    {TToothSize::Module, 0.4},         {TToothSize::Module, 0.5},         {TToothSize::Module, 0.6},
    {TToothSize::Module, 0.8},         {TToothSize::Module, 1},           {TToothSize::DiametralPitch, 32},
    {TToothSize::DiametralPitch, 48},  {TToothSize::DiametralPitch, 64},
};

namespace {

// Asked for anew at each use and not stored, so texts written later take the separator in force at
// that time.
std::string Separator() { return forms::DecimalSeparator().toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
// A default with a decimal part, written with the user's separator.
QString Decimal(double value) { return Q(utility::ShowRounded(value, 2, 0, Separator())); }

}  // namespace

// Static, because the constructor hands its address to the base class, as it does with Help.
QString TMerotaWindow::Caption()
{
    return tr("Merota %1 \"Výpočet převodového poměru\"").arg(QStringLiteral(TOOLSET_VERSION));
}

// The text starts and ends with a line break, so the list's first and last entries are empty
// lines. The whole text is also the key of its translation: changing one character here detaches
// the existing translations until they are updated.
QStringList TMerotaWindow::Help()
{
    // One text, so that a translation lays its lines out as it needs.
    return tr("\n"
              "         Jak spočítat převod.\n"
              "\n"
              "       Zadejte konstantu motoru kv (otáčky na volt)\n"
              "     a napětí, nebo počet článků akumulátoru (3,7 V\n"
              "     na článek). Otáčky motoru pod zatížením odhadne\n"
              "     program jako činitel zatížení × kv × napětí;\n"
              "     obvyklý činitel 0,85 je zkušenost, ne fyzikální\n"
              "     zákon. Otáčky ověřte otáčkoměrem.\n"
              "       Cílem jsou otáčky vrtule, nebo rychlost stoupání\n"
              "     se stoupáním vrtule v palcích.\n"
              "\n"
              "         Ozubená kola.\n"
              "\n"
              "       Zvolte velikost zubů (modul v mm, nebo DP, počet\n"
              "     zubů na palec roztečného průměru; DP = 25,4 / m)\n"
              "     a rozsahy počtu zubů pastorku a velkého kola.\n"
              "       Po stisknutí „Výpočet“ ukáže program přesný\n"
              "     převodový poměr G = otáčky motoru / otáčky vrtule\n"
              "     a dvojice kol, které se mu blíží nejvíce: jejich\n"
              "     poměr, odchylku, společného dělitele počtů zubů\n"
              "     (dvojice bez společného dělitele se opotřebují\n"
              "     rovnoměrněji), osovou vzdálenost a výsledné otáčky.\n"
              "       Násobek momentu je poměr × účinnost převodu.\n"
              "\n"
              "        Hodně úspěchů při stavbě a létání!\n"
              "")
        .split(QLatin1Char('\n'));
}

// The order matters: all widgets are created first, then the defaults are set, then the texts.
// SetDefaults ends in ClearResults, which uses TablePairs and LabelNotes, so neither may still be
// null by then.
TMerotaWindow::TMerotaWindow()
    : UtilityWindow(&Caption, QSize(720, 572), QPoint(150, 60), kCommandLineProgram, &Help)
{
    setObjectName(QStringLiteral("FormMerota"));
    // The texts come from RetranslateTexts.
    const auto entry = [this](QWidget* parent, const char* name, int x, int y, int width = 60) {
        return AddEntryField(parent, QString::fromLatin1(name), QRect(x, y, width, 21), forms::kNumber, 1, QString());
    };
    const auto result = [this](QWidget* parent, const char* name, QRect geometry) {
        QLineEdit* field = AddResultField(parent, QString::fromLatin1(name), geometry, 1);
        field->setReadOnly(true);
        return field;
    };
    const auto label = [this](QWidget* parent, const char* name, QPoint at) {
        // Labels are created empty; their names must match the strings that RetranslateTexts
        // passes to SetText.
        return AddLabel(parent, QString::fromLatin1(name), QString(), at);
    };
    const auto radio = [](QWidget* parent, const char* name, QRect geometry) {
        auto* button = new QRadioButton(parent);
        // RetranslateTexts finds the button's text by this name, so the two must stay the same.
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        return button;
    };

    // ---- the motor
    QGroupBox* motor = AddGroupBox(this, "GroupBox1", QString(), QRect(5, 8, 350, 126));
    label(motor, "Label1", QPoint(8, 24));
    EditKv = entry(motor, "EditKv", 160, 20);
    label(motor, "Label2", QPoint(226, 24));
    // Qt makes radio buttons with the same parent exclusive. RadioCells and RadioVolts share this
    // group box and the two target buttons share the next one, so each pair switches without
    // touching the other.
    RadioCells = radio(motor, "RadioCells", QRect(8, 46, 140, 21));
    EditCells = entry(motor, "EditCells", 160, 46);
    label(motor, "Label3", QPoint(226, 50));
    RadioVolts = radio(motor, "RadioVolts", QRect(8, 72, 140, 21));
    EditVoltage = entry(motor, "EditVoltage", 160, 72);
    label(motor, "Label4", QPoint(226, 76));
    label(motor, "Label5", QPoint(8, 102));
    EditLoadFactor = entry(motor, "EditLoadFactor", 160, 98);
    label(motor, "Label6", QPoint(226, 102));

    // ---- the target
    QGroupBox* target = AddGroupBox(this, "GroupBox2", QString(), QRect(5, 140, 350, 100));
    RadioTargetRpm = radio(target, "RadioTargetRpm", QRect(8, 20, 140, 21));
    EditPropellerRpm = entry(target, "EditPropellerRpm", 160, 20);
    label(target, "Label7", QPoint(226, 24));
    RadioTargetSpeed = radio(target, "RadioTargetSpeed", QRect(8, 46, 140, 21));
    EditPitchSpeed = entry(target, "EditPitchSpeed", 160, 46);
    label(target, "Label8", QPoint(226, 50));
    label(target, "Label9", QPoint(28, 76));
    EditPitch = entry(target, "EditPitch", 160, 72);
    label(target, "Label10", QPoint(226, 76));

    // ---- the gears
    QGroupBox* gears = AddGroupBox(this, "GroupBox3", QString(), QRect(360, 8, 355, 152));
    label(gears, "Label11", QPoint(8, 24));
    ComboToothSize = new QComboBox(gears);
    ComboToothSize->setObjectName(QStringLiteral("ComboToothSize"));
    ComboToothSize->setGeometry(160, 20, 130, 21);
    // Only the number of items is fixed here. RetranslateTexts replaces their texts in place,
    // which keeps the selected index through a change of language.
    for (std::size_t i = 0; i < std::size(kToothSizes); ++i) ComboToothSize->addItem(QString());
    label(gears, "Label12", QPoint(8, 50));
    EditPinionMin = entry(gears, "EditPinionMin", 160, 46, 40);
    label(gears, "Label13", QPoint(206, 50));
    EditPinionMax = entry(gears, "EditPinionMax", 226, 46, 40);
    label(gears, "Label14", QPoint(8, 76));
    EditSpurMin = entry(gears, "EditSpurMin", 160, 72, 40);
    label(gears, "Label15", QPoint(206, 76));
    EditSpurMax = entry(gears, "EditSpurMax", 226, 72, 40);
    label(gears, "Label16", QPoint(8, 102));
    EditEfficiency = entry(gears, "EditEfficiency", 160, 98, 40);
    label(gears, "Label17", QPoint(8, 128));
    EditPairCount = entry(gears, "EditPairCount", 160, 124, 40);
    label(gears, "Label18", QPoint(206, 128));

    // Switching a pair toggles both of its buttons, so ClearResults runs twice; the second run
    // finds everything empty already and changes nothing.
    for (QRadioButton* r : {RadioCells, RadioVolts, RadioTargetRpm, RadioTargetSpeed})
        connect(r, &QRadioButton::toggled, this, [this] { ClearResults(); });
    // Connected only after the items are in: the first item added to an empty combo box moves the
    // index from -1 to 0, and ClearResults would then use TablePairs while it is still null.
    connect(ComboToothSize, &QComboBox::currentIndexChanged, this, [this] { ClearResults(); });

    // ---- results
    QGroupBox* results = AddGroupBox(this, "GroupBox4", QString(), QRect(360, 164, 355, 76));
    ColourResultGroup(results, {});
    label(results, "Label19", QPoint(8, 24));
    EditRatio = result(results, "EditRatio", QRect(120, 20, 60, 21));
    label(results, "Label20", QPoint(190, 24));
    EditTorque = result(results, "EditTorque", QRect(290, 20, 56, 21));
    label(results, "Label21", QPoint(8, 50));
    EditMotorRpm = result(results, "EditMotorRpm", QRect(120, 46, 60, 21));
    label(results, "Label22", QPoint(190, 50));
    EditTargetRpm = result(results, "EditTargetRpm", QRect(290, 46, 56, 21));
    LabelsInWindowText(results);

    QGroupBox* pairs = AddGroupBox(this, "GroupBox5", QString(), QRect(5, 246, 710, 248));
    TablePairs = new QTableWidget(0, 8, pairs);
    TablePairs->setObjectName(QStringLiteral("TablePairs"));
    TablePairs->setGeometry(8, 20, 694, 220);
    // The header items must exist before RetranslateTexts, which writes through
    // horizontalHeaderItem; that returns null for a column without an item.
    for (int c = 0; c < 8; ++c) TablePairs->setHorizontalHeaderItem(c, new QTableWidgetItem);
    TablePairs->verticalHeader()->setVisible(false);
    TablePairs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablePairs->setSelectionBehavior(QAbstractItemView::SelectRows);
    TablePairs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widths add up to 688 of the table's 694 pixels. The horizontal scroll bar is off, so
    // width given to one column has to come from another.
    const int widths[] = {80, 56, 74, 96, 96, 80, 112, 94};
    for (int c = 0; c < 8; ++c) TablePairs->setColumnWidth(c, widths[c]);

    QGroupBox* notes = AddGroupBox(this, "GroupBox6", QString(), QRect(5, 498, 520, 70));
    LabelNotes = AddNotes(notes, QRect(8, 24, 504, 42));
    AddButtons(QPoint(532, 500), QSize(183, 21), 3);

    // Each radio button comes just before the field it selects, and the result fields follow the
    // buttons, after all the entries.
    SetTabOrder({EditKv, RadioCells, EditCells, RadioVolts, EditVoltage, EditLoadFactor, RadioTargetRpm,
                 EditPropellerRpm, RadioTargetSpeed, EditPitchSpeed, EditPitch, ComboToothSize, EditPinionMin,
                 EditPinionMax, EditSpurMin, EditSpurMax, EditEfficiency, EditPairCount, Button1, Button2, Button3,
                 EditRatio, EditTorque, EditMotorRpm, EditTargetRpm, TablePairs});
    // With shown_ false after SetDefaults, RetranslateTexts does not start a calculation while the
    // entry for kv has not been filled.
    SetDefaults();
    RetranslateTexts();
    FitTexts();
}

// Sets the wording again for the current language without touching the entries. Results carry
// translated words as well, in the notes and in the common factor column, which is why the method
// ends by computing again.
void TMerotaWindow::RetranslateTexts()
{
    UtilityWindow::RetranslateTexts();
    SetText("GroupBox1", tr("Motor"));
    SetText("Label1", tr("Konstanta motoru kv"));
    SetText("Label2", tr("ot./min/V"));
    SetText("RadioCells", tr("Počet článků"));
    // The 3,7 V here, in Help and in the Speak text of EditCells repeats kCellVoltage as plain
    // text, and the 50 at Label18 repeats kMaxPairs. A change of either constant in gears.h needs
    // these texts changed as well.
    SetText("Label3", tr("× 3,7 V"));
    SetText("RadioVolts", tr("Napětí"));
    SetText("Label4", QStringLiteral("V"));
    SetText("Label5", tr("Činitel zatížení"));
    SetText("Label6", tr("odhad, obvykle 0,85"));
    SetText("GroupBox2", tr("Cíl"));
    SetText("RadioTargetRpm", tr("Otáčky vrtule"));
    SetText("Label7", tr("ot./min"));
    SetText("RadioTargetSpeed", tr("Rychlost stoupání"));
    SetText("Label8", QStringLiteral("km/h"));
    SetText("Label9", tr("Stoupání vrtule"));
    SetText("Label10", QStringLiteral("in"));
    SetText("GroupBox3", tr("Ozubená kola"));
    SetText("Label11", tr("Velikost zubů"));
    for (int i = 0; i < int(std::size(kToothSizes)); ++i) {
        const TToothSizeChoice& c = kToothSizes[i];
        // The DP values are whole numbers, which arg writes without a decimal part (48 gives "DP
        // 48"), so only the modules need Decimal and its separator.
        ComboToothSize->setItemText(i, c.Size == TToothSize::Module ? tr("modul %1 mm").arg(Decimal(c.Value))
                                                                    : tr("DP %1").arg(c.Value));
    }
    SetText("Label12", tr("Pastorek: zubů od"));
    SetText("Label13", tr("do"));
    SetText("Label14", tr("Velké kolo: zubů od"));
    SetText("Label15", tr("do"));
    SetText("Label16", tr("Účinnost převodu"));
    SetText("Label17", tr("Nabídnout dvojic"));
    SetText("Label18", tr("nejvýše 50"));
    SetText("GroupBox4", tr("Výsledek"));
    SetText("Label19", tr("Převodový poměr G"));
    SetText("Label20", tr("Násobek momentu"));
    SetText("Label21", tr("Otáčky motoru"));
    SetText("Label22", tr("Otáčky vrtule"));
    SetText("GroupBox5", tr("Nejlepší dvojice ozubených kol"));
    // The order of the columns is held in three places: these headers, the widths in the
    // constructor and the cells in Compute.
    const QString headers[] = {tr("Pastorek/kolo"),   tr("Poměr"),         tr("Odchylka %"),
                               tr("Společný dělitel"), tr("Osová vzdál. mm"), tr("Otáčky vrtule"),
                               tr("Rychl. stoupání km/h"), tr("Násobek momentu")};
    for (int c = 0; c < 8; ++c) TablePairs->horizontalHeaderItem(c)->setText(headers[c]);
    SetText("GroupBox6", tr("Poznámky k výsledkům"));

    Speak(EditKv, tr("Konstanta motoru kv, ot./min/V"));
    Speak(EditCells, tr("Počet článků akumulátoru, 3,7 V na článek"));
    Speak(EditVoltage, tr("Napětí, V"));
    Speak(EditLoadFactor, tr("Činitel zatížení"),
          tr("Otáčky pod zatížením jsou činitel × kv × napětí; obvykle 0,85."));
    Speak(EditPropellerRpm, tr("Otáčky vrtule, ot./min"));
    Speak(EditPitchSpeed, tr("Rychlost stoupání, km/h"));
    Speak(EditPitch, tr("Stoupání vrtule, in"));
    Speak(ComboToothSize, tr("Velikost zubů, modul nebo DP"));
    Speak(EditPinionMin, tr("Nejmenší počet zubů pastorku"));
    Speak(EditPinionMax, tr("Největší počet zubů pastorku"));
    Speak(EditSpurMin, tr("Nejmenší počet zubů velkého kola"));
    Speak(EditSpurMax, tr("Největší počet zubů velkého kola"));
    Speak(EditEfficiency, tr("Účinnost převodu"));
    Speak(EditPairCount, tr("Kolik dvojic kol nabídnout"));
    Speak(TablePairs, tr("Nejlepší dvojice ozubených kol"));
    // The results stand for entries that were taken, so they are taken again.
    if (shown_) Compute();
}

// The numbers come from TGearInput's own initial values, so window and calculation share one set.
// The entries for kv, voltage, propeller rpm, pitch speed and pitch start from 0 there, and this
// method leaves their fields as they are.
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
    // The three choices are not derived from defaults but repeat it by hand: cells, pitch speed,
    // and index 1 of kToothSizes, module 0,5. A change in TGearInput has to be followed here.
    RadioCells->setChecked(true);
    RadioTargetSpeed->setChecked(true);
    ComboToothSize->setCurrentIndex(kDefaultToothSize);
    // Needed although the choices above are connected to ClearResults: their signals come only
    // when a state really changes, not when it was the default already.
    ClearResults();
}

void TMerotaWindow::ClearResults()
{
    shown_ = false;
    TablePairs->setRowCount(0);
    LabelNotes->clear();
    // Result fields are found by exclusion: line edits with a positive tag that are not among
    // EntryFields. A new result field made by the constructor's result helper needs no line here.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (forms::Tag(field) > 0 && !EntryFields().contains(field)) field->clear();
}

// Turns the input named by a refusal into the field that Compute passes to Refuse.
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
    // The tooth size is picked from a combo box, so there is no line edit to return; callers must
    // allow for null.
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

// Reads just the fields that the chosen options use; members for the other options keep
// TGearInput's initial values. The names given to the readers are in the accusative, to fit into a
// sentence, so they are separate from the labels' texts.
TGearInput TMerotaWindow::ReadInput() const
{
    TGearInput in;
    in.Kv = ReadNumber(EditKv, tr("konstantu motoru kv"));
    in.VoltageSource = RadioCells->isChecked() ? TVoltageSource::Cells : TVoltageSource::Volts;
    if (in.VoltageSource == TVoltageSource::Cells) in.Cells = ReadWhole(EditCells, tr("počet článků"));
    else in.Voltage = ReadNumber(EditVoltage, tr("napětí"));
    // By the formula beside LoadFactor in gears.h, kv 1000 with 3 cells and a factor of 0,85 gives
    // 0,85 · 1000 · 11,1 = 9435 loaded rpm.
    in.LoadFactor = ReadNumber(EditLoadFactor, tr("činitel zatížení"));
    in.Target = RadioTargetRpm->isChecked() ? TTarget::Rpm : TTarget::PitchSpeed;
    // A pitch speed says nothing about rpm without the pitch, so that target reads both fields.
    // For an rpm target the pitch is optional, and an empty field leaves it at 0.
    if (in.Target == TTarget::Rpm) {
        in.PropellerRpm = ReadNumber(EditPropellerRpm, tr("otáčky vrtule"));
    } else {
        in.PitchSpeed = ReadNumber(EditPitchSpeed, tr("rychlost stoupání"));
        in.Pitch = ReadNumber(EditPitch, tr("stoupání vrtule"));
    }
    // The pitch speeds of the pairs also with an rpm target, when a pitch is given.
    if (in.Target == TTarget::Rpm && !IsEmpty(EditPitch))
        in.Pitch = ReadNumber(EditPitch, tr("stoupání vrtule"));
    // A combo box without a selection reports -1; the maximum turns that into 0, the first size,
    // and keeps the index inside the array.
    const TToothSizeChoice& size = kToothSizes[std::max(0, ComboToothSize->currentIndex())];
    in.ToothSize = size.Size;
    if (size.Size == TToothSize::Module) in.Module = size.Value;
    else in.DiametralPitch = size.Value;
    // Braces evaluate their elements from left to right, so the lower bound is read before the
    // upper. The two are not compared here.
    in.Pinion = {ReadWhole(EditPinionMin, tr("nejmenší počet zubů pastorku")),
                 ReadWhole(EditPinionMax, tr("největší počet zubů pastorku"))};
    in.Spur = {ReadWhole(EditSpurMin, tr("nejmenší počet zubů velkého kola")),
               ReadWhole(EditSpurMax, tr("největší počet zubů velkého kola"))};
    in.Efficiency = ReadNumber(EditEfficiency, tr("účinnost převodu"));
    in.PairCount = ReadWhole(EditPairCount, tr("počet nabízených dvojic"));
    return in;
}

// ReadInput stands outside the try block, so whatever it throws goes straight to the caller. So
// does the calculation's EMathError, as only EInputError is caught.
void TMerotaWindow::Compute()
{
    const TGearInput in = ReadInput();
    TGearResult res;
    try {
        res = ComputeGears(in);
    } catch (const EInputError& e) {
        // Refuse must not return: past this handler the code would go on to show the empty res as
        // a result.
        Refuse(FieldOf(e.Input()), CoreText(e.Message()));
    }
    // The temporary string from Separator lives until the end of this statement, which covers the
    // call, and TGearTexts owns its strings.
    const TGearTexts t = ShowGears(res, Separator());
    ShowText(EditMotorRpm, t.MotorRpm);
    ShowText(EditTargetRpm, t.PropellerRpm);
    ShowText(EditRatio, t.Ratio);
    ShowText(EditTorque, t.TorqueMultiplier);
    // The rows have to exist before setItem can place anything in them.
    TablePairs->setRowCount(int(t.Pairs.size()));
    for (int r = 0; r < int(t.Pairs.size()); ++r) {
        // Row r is taken from both t and res, which relies on ShowGears keeping the order and
        // number of the pairs. The number in res decides how the factor is shown: 10/24 has 2 and
        // shows "2", while 10/21 has 1 and shows the translated word for none.
        const TToothPairTexts& p = t.Pairs[std::size_t(r)];
        // The counts' common factor is a number, or the core's word for none.
        const QString factor =
            res.Pairs[std::size_t(r)].CommonFactor > 1 ? Q(p.CommonFactor) : CoreText("merota", p.CommonFactor);
        const QString cells[] = {Q(p.Teeth),          Q(p.Ratio),        Q(p.Error),      factor,
                                 Q(p.CentreDistance), Q(p.PropellerRpm), Q(p.PitchSpeed), Q(p.TorqueMultiplier)};
        for (int c = 0; c < 8; ++c) {
            // The table takes ownership of the item and deletes the one it replaces, so nothing is
            // deleted here when a calculation is repeated.
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Column 4 is the centre distance, so this index has to move with it. Module 0,5 with
            // 10/24 gives 0,5 · 34 / 2 = 8,5 mm, with 0,335 in as the tooltip.
            if (c == 4) item->setToolTip(Q(p.CentreDistanceInches) + QStringLiteral(" in"));
            TablePairs->setItem(r, c, item);
        }
        TablePairs->setRowHeight(r, 22);
    }
    // One line per note. For 3 cells and DP 48 the first line stands for 11,1 V and a module of
    // 25,4 / 48, about 0,53 mm.
    QStringList notes;
    // What the pairs were computed for: the voltage of the cells, and the
    // module of a diametral pitch.
    notes << tr("Napětí %1 V, modul %2 mm.").arg(Q(t.Voltage), Q(t.Module));
    for (const TGearNoteRecord& n : res.Notes) notes << CoreText("merota", n.Text);
    LabelNotes->setText(notes.join(QLatin1Char('\n')));
    // Set last: if a calculation started from a cleared window throws on the way, the flag stays
    // false and a change of language does not repeat it.
    shown_ = true;
}

}  // namespace merota

#include "moc_merota_window.cpp"
