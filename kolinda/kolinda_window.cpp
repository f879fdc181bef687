/*
 * Draws the window, reads a propeller from free text and fills the result fields and the table of
 * rules. Each change of the notation is parsed at once in NotationEdited, which offers the
 * possible readings in two radio buttons. Compute runs ComputeAll, which parses the text again,
 * takes the reading chosen and passes the entries through the calculation functions section by
 * section. ClearResults empties what was computed as soon as the notation, the reading or the
 * unknown changes. The flag shown_ links the two: while it is set, a change of language computes
 * the results again in the new language.
 */
#include "kolinda/kolinda_window.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "forms/errors.h"
#include "forms/fonts.h"
#include "toolset_version.h"

namespace kolinda {

// The members are given by position, so their order must follow the declaration of
// command_line::Program. The description stands twice, in English and in Czech; a change to one
// needs the same change in the other.
const command_line::Program kCommandLineProgram{
    "Kolinda",
    "Kolinda " TOOLSET_VERSION,
    "Converts a propeller's dimensions for builders of flying model aircraft:\n"
    "the notation with its packed codes, inches and millimetres, an equivalent\n"
    "propeller by the modellers' rules, the blade angle and the speeds.",
    "Přepočítá rozměry vrtule leteckého modelu: zápis včetně zkráceného kódu,\n"
    "palce a milimetry, náhradní vrtuli podle pravidel modelářů, úhel listu\n"
    "a rychlosti.",
    {},
    {},
    nullptr,
    "hangarix",
};

// TOOLSET_VERSION must be a string literal, as it is joined to the name at compile time.
const forms::Program kProgram{QStringLiteral("Kolinda"), QStringLiteral("cz.hangarix.Kolinda"),
                              QStringLiteral("Kolinda " TOOLSET_VERSION)};

// The window is handed over as a function that creates it, not as a finished object, because Qt
// allows no widget to be constructed before the application object exists.
int RunProgram(int argc, char** argv)
{
    return forms::RunUtility(argc, argv,
                             {kCommandLineProgram, kProgram, [] { return std::make_unique<TKolindaWindow>(); }});
}

namespace {

// Kept as text, since SetDefaults puts them straight into the entry fields; ComputeAll turns the
// 75 into the fraction 0.75.
const QString kDefaultFraction = QStringLiteral("75");
const QString kDefaultBlades = QStringLiteral("2");

// The calculation functions work with std::string and take the decimal separator as an argument.
// It is asked for at each use and not stored, and Q brings their UTF-8 texts back to Qt.
std::string Separator() { return forms::DecimalSeparator().toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Static, because its address goes to the base class constructor, when no window object is there
// yet to call it on.
QString TKolindaWindow::Caption()
{
    // The version is filled in after the translation, so a new version leaves the translated text
    // valid.
    return tr("Kolinda %1 \"Přepočet rozměrů vrtule\"").arg(QStringLiteral(TOOLSET_VERSION));
}

// Paragraphs start seven blanks in, their further lines five; the headings nine.
QStringList TKolindaWindow::Help()
{
    // One text, so that a translation lays its lines out as it needs.
    return tr("\n"
              "         Jak zadat vrtuli.\n"
              "\n"
              "       Rozměr zapište jako průměr × stoupání v palcích:\n"
              "     „10x6“, „10×4,5“ nebo „10 x 4.5“; v milimetrech\n"
              "     či centimetrech s jednotkou: „254x152 mm“. Třetí\n"
              "     číslo je počet listů: „9x6x3“.\n"
              "       Zkrácený zápis čtyř číslic („5046“, „1047“) čtou\n"
              "     výrobci dvojím způsobem: v desetinách palce\n"
              "     (5046 = 5 × 4,6 in) nebo v celých palcích průměru\n"
              "     (1047 = 10 × 4,7 in). Program ukáže obě čtení\n"
              "     a předvybere obvyklejší; zvolte to, které uvádí\n"
              "     výrobce vaší vrtule.\n"
              "\n"
              "         Co program spočítá.\n"
              "\n"
              "       Po stisknutí „Výpočet“ ukáže průměr a stoupání\n"
              "     v palcích, milimetrech a centimetrech (1 in je\n"
              "     přesně 25,4 mm), úhel listu v místě měření\n"
              "     (obvykle 75 % poloměru) a ze zadaných otáček\n"
              "     rychlost stoupání a obvodovou rychlost konce listu.\n"
              "       Z naměřeného úhlu listu na známém poloměru\n"
              "     dopočítá stoupání.\n"
              "\n"
              "         Náhradní vrtule.\n"
              "\n"
              "       Zadejte nový počet listů a jeden z rozměrů nové\n"
              "     vrtule a zvolte, co se má dopočítat. Tabulka ukáže\n"
              "     výsledek každého pravidla, kterým modeláři\n"
              "     zachovávají zatížení motoru, a rozptyl mezi nimi.\n"
              "     Volba „nic“ porovná úplně zadanou novou vrtuli\n"
              "     a se zadanými otáčkami ukáže otáčky nové vrtule\n"
              "     při stejném výkonu motoru.\n"
              "       Pravidla jsou zkušenost modelářů, ne fyzikální\n"
              "     zákon; výsledek ověřte měřením proudu a otáček.\n"
              "\n"
              "        Hodně úspěchů při stavbě a létání!\n"
              "")
        .split(QLatin1Char('\n'));
}

// Controls are created without texts, then three steps finish the window in a fixed order.
// SetDefaults reaches ClearResults, which uses the table, the labels and the result fields, so all
// of them must exist by then. RetranslateTexts finds the controls by their object names, and
// FitTexts comes last, when the texts are in place. Virtual calls made here reach this class's
// versions, not those of a class derived from it.
TKolindaWindow::TKolindaWindow()
    : UtilityWindow(&Caption, QSize(792, 580), QPoint(110, 40), kCommandLineProgram, &Help)
{
    setObjectName(QStringLiteral("FormKolinda"));
    // The texts come from RetranslateTexts.
    const auto result = [this](QWidget* parent, const char* name, QRect geometry) {
        QLineEdit* field = AddResultField(parent, QString::fromLatin1(name), geometry, 1);
        field->setReadOnly(true);
        return field;
    };
    const auto label = [this](QWidget* parent, const char* name, QPoint at) {
        return AddLabel(parent, QString::fromLatin1(name), QString(), at);
    };
    // Qt makes radio buttons with the same parent exclude one another, so the parent passed here
    // decides which buttons form one choice. The readings and the unknowns have a group box each
    // and stay independent.
    const auto radio = [](QWidget* parent, const char* name, QRect geometry) {
        auto* button = new QRadioButton(parent);
        // RetranslateTexts sets the captions of the unknown's buttons by this name; rename a
        // button in one place only and it stays without its text.
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        return button;
    };

    // ---- the propeller
    QGroupBox* propeller = AddGroupBox(this, "GroupBox1", QString(), QRect(5, 8, 390, 214));
    QGroupBox* notation = AddGroupBox(propeller, "GroupBox2", QString(), QRect(8, 18, 250, 41));
    // Letters, "×" and units belong to the notation: no key filter.
    EditNotation = new QLineEdit(notation);
    EditNotation->setObjectName(QStringLiteral("EditNotation"));
    EditNotation->setGeometry(8, 14, 110, 21);
    EditNotation->setMaxLength(40);
    label(notation, "Label1", QPoint(124, 18));
    connect(EditNotation, &QLineEdit::textChanged, this, forms::GuardedSlot([this] { NotationEdited(); }));
    EditBlades = AddEntryGroup(propeller, {"GroupBox3", QString(), QRect(264, 18, 118, 41), "EditBlades",
                                           QRect(8, 14, 36, 21), forms::kNumber, 1, QString(), "Label2", QString(),
                                           QPoint(50, 18)});
    QGroupBox* readings = AddGroupBox(propeller, "GroupBox4", QString(), QRect(8, 62, 374, 62));
    RadioReading1 = radio(readings, "RadioReading1", QRect(8, 16, 358, 19));
    RadioReading2 = radio(readings, "RadioReading2", QRect(8, 38, 358, 19));
    // Results belong to the reading they were computed from, so switching to the other one empties
    // them. ClearResults uses the table without a null check, so neither button may be toggled
    // before the table is created below.
    for (QRadioButton* r : {RadioReading1, RadioReading2})
        connect(r, &QRadioButton::toggled, this, [this] { ClearResults(); });

    QGroupBox* dimensions = AddGroupBox(propeller, "GroupBox5", QString(), QRect(8, 128, 374, 78));
    ColourResultGroup(dimensions, {});
    // The labels beside the results read in the window text's colour, the
    // caption alone in red.
    label(dimensions, "Label3", QPoint(8, 22));
    EditDiameterIn = result(dimensions, "EditDiameterIn", QRect(64, 18, 62, 21));
    label(dimensions, "Label4", QPoint(130, 22));
    EditDiameterMm = result(dimensions, "EditDiameterMm", QRect(156, 18, 62, 21));
    label(dimensions, "Label5", QPoint(222, 22));
    EditDiameterCm = result(dimensions, "EditDiameterCm", QRect(256, 18, 62, 21));
    label(dimensions, "Label6", QPoint(322, 22));
    label(dimensions, "Label7", QPoint(8, 48));
    EditPitchIn = result(dimensions, "EditPitchIn", QRect(64, 44, 62, 21));
    label(dimensions, "Label8", QPoint(130, 48));
    EditPitchMm = result(dimensions, "EditPitchMm", QRect(156, 44, 62, 21));
    label(dimensions, "Label9", QPoint(222, 48));
    EditPitchCm = result(dimensions, "EditPitchCm", QRect(256, 44, 62, 21));
    label(dimensions, "Label10", QPoint(322, 48));
    LabelsInWindowText(dimensions);

    // ---- blade angle
    QGroupBox* angle = AddGroupBox(this, "GroupBox6", QString(), QRect(400, 8, 387, 122));
    label(angle, "Label11", QPoint(8, 22));
    EditFraction = AddEntryField(angle, "EditFraction", QRect(110, 18, 42, 21), forms::kNumber, 1, QString());
    label(angle, "Label12", QPoint(158, 22));
    EditRadiusAt = result(angle, "EditRadiusAt", QRect(250, 18, 56, 21));
    label(angle, "Label13", QPoint(310, 22));
    label(angle, "Label14", QPoint(8, 46));
    EditAngle = result(angle, "EditAngle", QRect(110, 42, 56, 21));
    label(angle, "Label15", QPoint(170, 46));
    label(angle, "Label16", QPoint(8, 74));
    EditMeasuredAngle = AddEntryField(angle, "EditMeasuredAngle", QRect(110, 70, 42, 21), forms::kNumber, 1, QString());
    label(angle, "Label17", QPoint(158, 74));
    EditMeasuredRadius = AddEntryField(angle, "EditMeasuredRadius", QRect(250, 70, 56, 21), forms::kNumber, 1, QString());
    label(angle, "Label18", QPoint(310, 74));
    label(angle, "Label19", QPoint(8, 98));
    EditPitchOfAngleMm = result(angle, "EditPitchOfAngleMm", QRect(110, 94, 56, 21));
    label(angle, "Label20", QPoint(170, 98));
    EditPitchOfAngleIn = result(angle, "EditPitchOfAngleIn", QRect(196, 94, 56, 21));
    label(angle, "Label21", QPoint(256, 98));

    // ---- speeds
    QGroupBox* speeds = AddGroupBox(this, "GroupBox7", QString(), QRect(400, 134, 387, 88));
    label(speeds, "Label22", QPoint(8, 20));
    EditRpm = AddEntryField(speeds, "EditRpm", QRect(110, 16, 62, 21), forms::kNumber, 1, QString());
    label(speeds, "Label23", QPoint(176, 20));
    label(speeds, "Label24", QPoint(8, 44));
    EditPitchSpeedKmh = result(speeds, "EditPitchSpeedKmh", QRect(110, 40, 56, 21));
    label(speeds, "Label25", QPoint(170, 44));
    EditPitchSpeedMs = result(speeds, "EditPitchSpeedMs", QRect(206, 40, 50, 21));
    label(speeds, "Label26", QPoint(260, 44));
    label(speeds, "Label27", QPoint(8, 66));
    EditTipSpeed = result(speeds, "EditTipSpeed", QRect(110, 62, 56, 21));
    label(speeds, "Label28", QPoint(170, 66));

    // ---- the equivalent propeller
    QGroupBox* equivalent = AddGroupBox(this, "GroupBox8", QString(), QRect(5, 228, 782, 224));
    // One inner layout serves the three entry boxes. They are 130 wide and start at 8, 144 and
    // 280, a step of 136 that leaves a gap of 6; the next step gives 416, where the group of
    // unknowns begins.
    const forms::EntryBoxLayout box{QSize(130, 41), QRect(8, 14, 60, 21), QPoint(74, 18)};
    // Each row names the member that is to receive the created field, so the three pointers are
    // set by this call and not by assignments as elsewhere in the constructor.
    AddEntryRows(this, {
        {&TKolindaWindow::EditNewBlades, equivalent,
         forms::Entry(box, {"GroupBox9", QString(), {8, 18}, "EditNewBlades", forms::kNumber, "", "Label29", ""})},
        {&TKolindaWindow::EditNewDiameter, equivalent,
         forms::Entry(box, {"GroupBox10", QString(), {144, 18}, "EditNewDiameter", forms::kNumber, "", "Label30", ""})},
        {&TKolindaWindow::EditNewPitch, equivalent,
         forms::Entry(box, {"GroupBox11", QString(), {280, 18}, "EditNewPitch", forms::kNumber, "", "Label31", ""})},
    });
    QGroupBox* solve = AddGroupBox(equivalent, "GroupBox12", QString(), QRect(416, 18, 358, 41));
    RadioSolveDiameter = radio(solve, "RadioSolveDiameter", QRect(8, 16, 70, 19));
    RadioSolvePitch = radio(solve, "RadioSolvePitch", QRect(80, 16, 80, 19));
    RadioSolveBlades = radio(solve, "RadioSolveBlades", QRect(162, 16, 92, 19));
    RadioSolveNone = radio(solve, "RadioSolveNone", QRect(256, 16, 98, 19));
    // Checked before the signals are connected: the handler calls ClearResults, and the table it
    // empties does not exist yet. The fields are switched on and off for the first time in
    // SetDefaults.
    RadioSolveDiameter->setChecked(true);
    // The dimension to be found is not typed: its field is off while it is chosen.
    for (QRadioButton* r : {RadioSolveDiameter, RadioSolvePitch, RadioSolveBlades, RadioSolveNone})
        connect(r, &QRadioButton::toggled, this, [this] {
            // A switch between two buttons sends two signals, one for the button going off and one
            // for the button coming on. The handler reads the state of the buttons afresh each
            // time, so the last signal leaves the right fields enabled. With "nic, porovnat" all
            // three are open.
            EditNewDiameter->setEnabled(!RadioSolveDiameter->isChecked());
            EditNewPitch->setEnabled(!RadioSolvePitch->isChecked());
            EditNewBlades->setEnabled(!RadioSolveBlades->isChecked());
            ClearResults();
        });

    // One row for each of the four rules of kRules and seven columns. The numbers 4 and 7 are
    // repeated in the loops of this class, so another rule or column means changing them together.
    TableRules = new QTableWidget(4, 7, equivalent);
    TableRules->setObjectName(QStringLiteral("TableRules"));
    TableRules->setGeometry(8, 66, 766, 114);
    // Qt returns null for a header item that was never set, while RetranslateTexts, ClearResults
    // and ComputeAll write to these items directly. The table owns them.
    for (int c = 0; c < 7; ++c) TableRules->setHorizontalHeaderItem(c, new QTableWidgetItem);
    TableRules->verticalHeader()->setVisible(false);
    TableRules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableRules->setSelectionMode(QAbstractItemView::NoSelection);
    TableRules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableRules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widths add up to 748 of the table's 766, and four rows of 22 take 88 of its 114, the
    // rest being left for header and frame. The scroll bars are off, so whatever outgrows this
    // space cannot be reached.
    const int widths[] = {96, 252, 86, 86, 76, 76, 76};
    for (int c = 0; c < 7; ++c) TableRules->setColumnWidth(c, widths[c]);
    for (int r = 0; r < 4; ++r) {
        TableRules->setRowHeight(r, 22);
        for (int c = 0; c < 7; ++c) {
            // Every cell gets its item now, because item() returns null for an empty cell and the
            // code that fills and clears the table does not check for it.
            auto* item = new QTableWidgetItem;
            // The formula and the name in the first two columns are text and go left; the computed
            // values go right.
            item->setTextAlignment((c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            TableRules->setItem(r, c, item);
        }
        // The formula is the same in every language and is written only once. The name beside it
        // is translated and so belongs to RetranslateTexts.
        TableRules->item(r, 0)->setText(QString::fromUtf8(RuleInfo(kRules[std::size_t(r)]).Formula));
    }
    label(equivalent, "Label32", QPoint(8, 198));
    EditSpread = result(equivalent, "EditSpread", QRect(110, 194, 80, 21));
    LabelSpreadUnit = label(equivalent, "LabelSpreadUnit", QPoint(196, 198));
    LabelSpreadUnit->setFixedWidth(400);
    label(equivalent, "Label33", QPoint(470, 198));

    // ---- notes and buttons
    QGroupBox* notes = AddGroupBox(this, "GroupBox13", QString(), QRect(5, 456, 600, 118));
    LabelNotes = AddNotes(notes, QRect(8, 22, 584, 90));
    AddButtons(QPoint(612, 484), QSize(175, 28), 4);

    // The entries come first in the order of work, then the buttons, and the read-only results
    // last, so that the keyboard goes from typing to computing without passing through every
    // result.
    SetTabOrder({EditNotation, EditBlades, RadioReading1, RadioReading2, EditFraction, EditMeasuredAngle,
                 EditMeasuredRadius, EditRpm, EditNewBlades, EditNewDiameter, EditNewPitch, RadioSolveDiameter,
                 RadioSolvePitch, RadioSolveBlades, RadioSolveNone, Button1, Button2, Button3, EditDiameterIn,
                 EditDiameterMm, EditDiameterCm, EditPitchIn, EditPitchMm, EditPitchCm, EditRadiusAt, EditAngle,
                 EditPitchOfAngleMm, EditPitchOfAngleIn, EditPitchSpeedKmh, EditPitchSpeedMs, EditTipSpeed,
                 TableRules, EditSpread});
    SetDefaults();
    RetranslateTexts();
    FitTexts();
}

// Runs at the end of the constructor and again at a change of language, so it must be repeatable:
// it only sets texts on controls that exist and creates none. The fixed texts come first, then
// those that depend on the entries.
void TKolindaWindow::RetranslateTexts()
{
    UtilityWindow::RetranslateTexts();
    SetText("GroupBox1", tr("Vrtule"));
    SetText("GroupBox2", tr("Rozměr vrtule (průměr × stoupání)"));
    SetText("Label1", tr("např. 10x6, 1047"));
    SetText("GroupBox3", tr("Počet listů"));
    SetText("Label2", tr("2, 3 nebo 4"));
    SetText("GroupBox4", tr("Čtení zápisu"));
    SetText("GroupBox5", tr("Rozměry vrtule"));
    SetText("Label3", tr("Průměr"));
    SetText("Label7", tr("Stoupání"));
    // Unit symbols are not translated, so they bypass tr.
    for (const char* name : {"Label4", "Label8", "Label21"}) SetText(name, QStringLiteral("in"));
    for (const char* name : {"Label5", "Label9", "Label13", "Label18", "Label20"}) SetText(name, QStringLiteral("mm"));
    for (const char* name : {"Label6", "Label10"}) SetText(name, QStringLiteral("cm"));
    SetText("GroupBox6", tr("Úhel listu"));
    SetText("Label11", tr("Místo měření"));
    SetText("Label12", tr("% poloměru, tj."));
    SetText("Label14", tr("Úhel listu β"));
    SetText("Label15", QStringLiteral("°"));
    SetText("Label16", tr("Naměřený úhel"));
    SetText("Label17", tr("° na poloměru"));
    SetText("Label19", tr("Stoupání H"));
    SetText("GroupBox7", tr("Otáčky a rychlosti"));
    SetText("Label22", tr("Otáčky"));
    SetText("Label23", tr("ot./min"));
    SetText("Label24", tr("Rychlost stoupání"));
    SetText("Label25", QStringLiteral("km/h"));
    SetText("Label26", QStringLiteral("m/s"));
    SetText("Label27", tr("Obvodová rychlost"));
    SetText("Label28", QStringLiteral("m/s"));
    SetText("GroupBox8", tr("Náhradní vrtule"));
    SetText("GroupBox9", tr("Nový počet listů"));
    SetText("GroupBox10", tr("Nový průměr"));
    SetText("Label30", QStringLiteral("in"));
    SetText("GroupBox11", tr("Nové stoupání"));
    SetText("Label31", QStringLiteral("in"));
    SetText("GroupBox12", tr("Dopočítat"));
    SetText("RadioSolveDiameter", tr("průměr"));
    SetText("RadioSolvePitch", tr("stoupání"));
    SetText("RadioSolveBlades", tr("počet listů"));
    SetText("RadioSolveNone", tr("nic, porovnat"));
    // The order is that of the table's columns. The fifth header is only the neutral one; when
    // results are shown, ComputeAll at the end of this method replaces it with the quantity solved
    // for.
    const QString headers[] = {tr("Pravidlo"), tr("Název"), tr("Známá vrtule"), tr("Nová vrtule"), tr("Dopočteno"),
                               tr("Odchylka %"), tr("Nové otáčky")};
    for (int c = 0; c < 7; ++c) TableRules->horizontalHeaderItem(c)->setText(headers[c]);
    for (int r = 0; r < 4; ++r)
        TableRules->item(r, 1)->setText(CoreText("kolinda", RuleInfo(kRules[std::size_t(r)]).Name));
    SetText("Label32", tr("Rozptyl pravidel"));
    SetText("Label33", tr("Pravidla jsou zkušenost modelářů, ne fyzikální zákon."));
    SetText("GroupBox13", tr("Poznámky k výsledkům"));

    // These texts name the quantity in full together with its unit, which the window itself shows
    // in separate labels around the field.
    Speak(EditNotation, tr("Rozměr vrtule, průměr × stoupání"),
          tr("Například 10x6, 10×4,5, 254x152 mm nebo zkrácený zápis 1047."));
    Speak(EditBlades, tr("Počet listů vrtule"));
    Speak(EditFraction, tr("Místo měření úhlu listu, % poloměru"));
    Speak(EditMeasuredAngle, tr("Naměřený úhel listu, °"));
    Speak(EditMeasuredRadius, tr("Poloměr, na kterém byl úhel naměřen, mm"));
    Speak(EditRpm, tr("Otáčky vrtule, ot./min"));
    Speak(EditNewBlades, tr("Počet listů nové vrtule"));
    Speak(EditNewDiameter, tr("Průměr nové vrtule, in"));
    Speak(EditNewPitch, tr("Stoupání nové vrtule, in"));
    Speak(TableRules, tr("Náhradní vrtule podle jednotlivých pravidel"));
    // What depends on the entries is shown again in the new language.
    ShowReadings();
    // The results stand for entries that were taken, so they are taken again.
    if (shown_) ComputeAll();
}

// Called from the constructor too, where nothing has been typed and the fields are still empty.
void TKolindaWindow::SetDefaults()
{
    EditNotation->clear();
    EditBlades->setText(kDefaultBlades);
    EditFraction->setText(kDefaultFraction);
    // Setting a button that is already checked sends no signal. Going through "nic, porovnat"
    // first makes sure that the diameter's button really toggles, so the handler runs and turns
    // the new diameter's field off even when that button was checked before.
    RadioSolveNone->setChecked(true);
    RadioSolveDiameter->setChecked(true);
    // Clearing an empty field sends no textChanged, so the call is made directly. If the field did
    // hold text, the method runs twice, which does no harm as it works everything out from the
    // text again.
    NotationEdited();
}

// Puts the results back to their empty state and leaves the entries alone. Emptying shown_ with
// them matters: a later change of language must not compute from entries the user has since
// altered.
void TKolindaWindow::ClearResults()
{
    shown_ = false;
    // Columns 0 and 1 hold the rule's formula and name, which do not depend on the entries, so
    // clearing starts at column 2.
    for (int r = 0; r < TableRules->rowCount(); ++r)
        for (int c = 2; c < TableRules->columnCount(); ++c) TableRules->item(r, c)->setText(QString());
    LabelSpreadUnit->clear();
    LabelNotes->clear();
    TableRules->horizontalHeaderItem(4)->setText(tr("Dopočteno"));
    // Takes back the red that ComputeAll gives to a high tip speed. The palette is borrowed from
    // the spread's field, a result field whose colour is not changed here.
    EditTipSpeed->setPalette(EditSpread->palette());
    // Result fields are found by their tag instead of being listed, and the fields registered as
    // entries are left out, so what was typed there stays.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (forms::Tag(field) > 0 && !EntryFields().contains(field)) field->clear();
}

void TKolindaWindow::NotationEdited()
{
    ClearResults();
    // Emptied before parsing, so that text which cannot be read leaves no readings of the previous
    // text behind. The new ones are stored only after ParsePropeller has returned.
    readings_.clear();
    TNotation notation;
    try {
        notation = ParsePropeller(EditNotation->text().toStdString());
        readings_ = notation.Readings;
    } catch (const ENotationError&) {
        // Said when "Výpočet" is pressed; while typing, no reading is offered.
    }
    ShowReadings();
    // Without readings the choice falls back to the first button, so a second reading picked for
    // an earlier text is not kept. Otherwise the likelier reading is preselected, the second one
    // only if there are two. A count of blades in the text goes into its field, as the 3 of
    // "9x6x3"; for "10x6" the field keeps what it has.
    if (readings_.empty()) {
        RadioReading1->setChecked(true);
    } else {
        (notation.Likely == 1 && readings_.size() > 1 ? RadioReading2 : RadioReading1)->setChecked(true);
        if (notation.BladesGiven) EditBlades->setText(QString::number(readings_.front().Propeller.Blades));
    }
    // The captions of the readings have just changed, so the texts are fitted again.
    FitTexts();
}

// Works only from readings_ and changes neither the selection nor the results, so RetranslateTexts
// can call it to renew the wording while the user's choice stays.
void TKolindaWindow::ShowReadings()
{
    const std::string sep = Separator();
    QRadioButton* buttons[] = {RadioReading1, RadioReading2};
    for (std::size_t i = 0; i < 2; ++i) {
        QRadioButton* button = buttons[i];
        if (i < readings_.size()) {
            const TReading& reading = readings_[i];
            // Both values go into one arg call, so a percent sign in the first could not be taken
            // for a placeholder.
            button->setText(tr("%1 in (%2)").arg(Q(ShowPropeller(reading.Propeller, sep)),
                                                 CoreText("kolinda", ReadingName(reading.Kind))));
            button->setEnabled(true);
            button->setVisible(true);
        } else {
            // A written propeller has one reading: the second choice goes.
            button->setVisible(i == 0);
            // With no reading at all the first button stays visible but disabled and carries the
            // prompt to enter a propeller.
            button->setText(i == 0 ? tr("Zadejte rozměr vrtule.") : QString());
            button->setEnabled(false);
        }
    }
}

// Leads from the input named in a calculation error to the field the user must correct. Diameter
// and pitch share one field, since both are typed in the notation. The switch has no default, so a
// compiler can warn when a new input is not handled; the null below is for values outside the
// enumeration.
QLineEdit* TKolindaWindow::FieldOf(TInput input) const
{
    switch (input) {
    case TInput::Diameter:
    case TInput::Pitch: return EditNotation;
    case TInput::Blades: return EditBlades;
    case TInput::NewDiameter: return EditNewDiameter;
    case TInput::NewPitch: return EditNewPitch;
    case TInput::NewBlades: return EditNewBlades;
    case TInput::Rpm: return EditRpm;
    case TInput::Radius: return EditMeasuredRadius;
    case TInput::RadiusFraction: return EditFraction;
    case TInput::Angle: return EditMeasuredAngle;
    }
    return nullptr;
}

void TKolindaWindow::Compute()
{
    // The calculation reports a bad value by the input's name and knows nothing of fields; here
    // the error is turned into a refusal at the right one. Errors of the notation do not come this
    // way, as ComputeAll handles them where it parses.
    try {
        ComputeAll();
    } catch (const EInputError& e) {
        Refuse(FieldOf(e.Input()), CoreText(e.Message()));
    }
    shown_ = true;
}

void TKolindaWindow::ComputeAll()
{
    const std::string sep = Separator();
    QStringList notes;
    // The same note can come from several calculations. It is compared after translation and kept
    // once, at its first place, so the notes follow the order of the sections below.
    const auto note = [&notes](const std::string& text) {
        const QString line = CoreText("kolinda", text);
        if (!notes.contains(line)) notes.append(line);
    };

    // The propeller, in the reading chosen.
    TNotation notation;
    // Parsed again instead of taking readings_, because NotationEdited drops the error and its
    // message is needed here.
    try {
        notation = ParsePropeller(EditNotation->text().toStdString());
    } catch (const ENotationError& e) {
        Refuse(EditNotation, CoreText(e.Message()));
    }
    // The second reading counts only if there is one: "10x6" has a single reading and gives 0
    // whatever the buttons say, while "1047" with the second button checked gives 1.
    const std::size_t chosen = notation.Readings.size() > 1 && RadioReading2->isChecked() ? 1 : 0;
    TPropeller p = notation.Readings[chosen].Propeller;
    // The field decides the number of blades, not the notation. A count written there was already
    // copied into the field while typing, and the user may have changed it since.
    p.Blades = ReadWhole(EditBlades, tr("počet listů vrtule"));
    // Thrown as a calculation error on purpose: Compute catches it and finds the field through
    // FieldOf, as for errors from the calculations themselves.
    if (p.Blades < 2 || p.Blades > 4)
        throw EInputError(TInput::Blades,
                          {"kolinda", QT_TRANSLATE_NOOP("kolinda", "Počet listů vrtule musí být 2, 3 nebo 4."), {}});
    for (const TNotationNoteRecord& n : notation.Notes) note(n.Text);

    const TLengthTexts diameter = ShowLengths(LengthsOfInches(p.Diameter), sep);
    const TLengthTexts pitch = ShowLengths(LengthsOfInches(p.Pitch), sep);
    ShowText(EditDiameterIn, diameter.Inches);
    ShowText(EditDiameterMm, diameter.Millimetres);
    ShowText(EditDiameterCm, diameter.Centimetres);
    ShowText(EditPitchIn, pitch.Inches);
    ShowText(EditPitchMm, pitch.Millimetres);
    ShowText(EditPitchCm, pitch.Centimetres);

    // The blade angle where it is measured, and the pitch of a measured angle.
    const double fraction = ReadNumber(EditFraction, tr("místo měření úhlu listu")) / 100;
    const double radius = RadiusAtFraction(p.Diameter, fraction);
    ShowText(EditRadiusAt, ShowLengths(LengthsOfInches(radius), sep).Millimetres);
    ShowText(EditAngle, ShowAngle(BladeAngle(p.Pitch, radius), sep));
    // The section is skipped only when both fields are empty; as soon as one is filled, both are
    // read.
    if (!IsEmpty(EditMeasuredAngle) || !IsEmpty(EditMeasuredRadius)) {
        const double measured = ReadNumber(EditMeasuredAngle, tr("naměřený úhel listu"));
        const double at = ReadNumber(EditMeasuredRadius, tr("poloměr, na kterém byl úhel naměřen"));
        // The measured radius is in millimetres and so is the pitch found from it. It is turned
        // into inches only because LengthsOfInches starts from them and then gives both units
        // shown.
        const TLengthTexts h = ShowLengths(LengthsOfInches(InchesOfMillimetres(PitchOfAngle(measured, at))), sep);
        ShowText(EditPitchOfAngleMm, h.Millimetres);
        ShowText(EditPitchOfAngleIn, h.Inches);
    }

    // The speeds at the rpm.
    double rpm = 0;
    // The rpm is optional. It stays 0 when not entered, and the comparison of propellers below
    // takes that as a sign to leave out the new rpm.
    if (!IsEmpty(EditRpm)) {
        rpm = ReadNumber(EditRpm, tr("otáčky vrtule"));
        const TSpeedResult speeds = ComputeSpeeds({p, rpm});
        const TSpeedTexts texts = ShowSpeeds(speeds, sep);
        ShowText(EditPitchSpeedKmh, texts.PitchSpeedKmh);
        ShowText(EditPitchSpeedMs, texts.PitchSpeedMs);
        ShowText(EditTipSpeed, texts.TipSpeedMs);
        if (utility::HasNote(speeds.Notes, TSpeedNote::TipSpeedHigh)) {
            // Works on a copy of the field's palette, so only the text colour differs. The red
            // stays until ClearResults replaces the palette.
            QPalette warn = EditTipSpeed->palette();
            warn.setColor(QPalette::Text, Qt::red);
            EditTipSpeed->setPalette(warn);
        }
        for (const TSpeedNoteRecord& n : speeds.Notes) note(n.Text);
    }

    // The equivalent propeller, when a new one is asked for.
    if (!IsEmpty(EditNewBlades) || !IsEmpty(EditNewDiameter) || !IsEmpty(EditNewPitch)) {
        TEquivalentInput in;
        in.Known = p;
        in.Solve = RadioSolveDiameter->isChecked() ? TUnknown::Diameter
                   : RadioSolvePitch->isChecked()  ? TUnknown::Pitch
                   : RadioSolveBlades->isChecked() ? TUnknown::Blades
                                                   : TUnknown::None;
        // The unknown is left unread, and the other two values must be given. When nothing is to
        // be solved for, all three are read, as the new propeller is then complete.
        if (in.Solve != TUnknown::Blades) {
            in.Wanted.Blades = ReadWhole(EditNewBlades, tr("počet listů nové vrtule"));
        }
        if (in.Solve != TUnknown::Diameter)
            in.Wanted.Diameter = ReadNumber(EditNewDiameter, tr("průměr nové vrtule"));
        if (in.Solve != TUnknown::Pitch)
            in.Wanted.Pitch = ReadNumber(EditNewPitch, tr("stoupání nové vrtule"));
        const TEquivalentResult res = ComputeEquivalent(in);
        const TEquivalentTexts texts = ShowEquivalent(in, res, sep);
        std::array<std::string, 4> rpms;
        // New rpm make sense only for a complete new propeller and a known rpm. In other cases the
        // four strings stay empty and so does the last column.
        if (in.Solve == TUnknown::None && rpm > 0) rpms = ShowRpm(ComputeRpmChange({p, rpm, in.Wanted}), sep);
        // Row, rule text and result share one index, so they must all keep the order of kRules,
        // from which the rows took their formulas and names.
        for (int r = 0; r < 4; ++r) {
            const TRuleTexts& t = texts.Rules[std::size_t(r)];
            const bool applies = res.Rules[std::size_t(r)].Applies;
            TableRules->item(r, 2)->setText(Q(t.KnownValue));
            // For a rule that cannot be used the new propeller's value is replaced by "nelze"; the
            // other cells take their texts as they come.
            TableRules->item(r, 3)->setText(applies ? Q(t.WantedValue) : tr("nelze"));
            TableRules->item(r, 4)->setText(Q(t.Solved));
            TableRules->item(r, 5)->setText(Q(t.Deviation));
            TableRules->item(r, 6)->setText(Q(rpms[std::size_t(r)]));
        }
        ShowText(EditSpread, texts.Spread);
        // What the solved column holds, in its unit.
        const QString solvedHeader = in.Solve == TUnknown::Diameter ? tr("Průměr in")
                                     : in.Solve == TUnknown::Pitch  ? tr("Stoupání in")
                                     : in.Solve == TUnknown::Blades ? tr("Počet listů")
                                                                    : tr("Dopočteno");
        TableRules->horizontalHeaderItem(4)->setText(solvedHeader);
        // The spread is measured in the unit of what was solved for, inches or blades, with the
        // percentage beside it. In a plain comparison the rules differ in their deviations, so the
        // spread is in percentage points and has no second figure.
        switch (in.Solve) {
        case TUnknown::Diameter:
        case TUnknown::Pitch:
            LabelSpreadUnit->setText(tr("in, tj. %1 %").arg(Q(texts.SpreadPercent)));
            break;
        case TUnknown::Blades:
            LabelSpreadUnit->setText(tr("listu, tj. %1 %").arg(Q(texts.SpreadPercent)));
            break;
        case TUnknown::None: LabelSpreadUnit->setText(tr("procentního bodu odchylky")); break;
        }
        for (const TEquivalentNoteRecord& n : res.Notes) note(n.Text);
    }
    // Set even when there are no notes, so that none remain from an earlier computation.
    LabelNotes->setText(notes.join(QLatin1Char('\n')));
}

}  // namespace kolinda

#include "moc_kolinda_window.cpp"
