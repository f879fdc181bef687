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

const command_line::Program kCommandLineProgram{
    "Kolinda",
    "Kolinda " TOOLSET_VERSION,
    "Converts a propeller's dimensions for builders of flying model aircraft:\n"
    "the notation with its packed codes, inches and millimetres, an equivalent\n"
    "propeller by the modellers' rules, the blade angle and the speeds.\n"
    "The window is in Czech.",
    "Přepočítá rozměry vrtule leteckého modelu: zápis včetně zkráceného kódu,\n"
    "palce a milimetry, náhradní vrtuli podle pravidel modelářů, úhel listu\n"
    "a rychlosti.",
    {},
    {},
    nullptr,
    "hangarix",
};

const forms::Program kProgram{QStringLiteral("Kolinda"), QStringLiteral("cz.hangarix.Kolinda"),
                              QStringLiteral("Kolinda " TOOLSET_VERSION)};

int RunProgram(int argc, char** argv)
{
    return forms::RunUtility(argc, argv,
                             {kCommandLineProgram, kProgram, [] { return std::make_unique<TKolindaWindow>(); }});
}

namespace {

const QString kDefaultFraction = QStringLiteral("75");
const QString kDefaultBlades = QStringLiteral("2");

std::string Separator() { return forms::DecimalSeparator().toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Paragraphs start seven blanks in, their further lines five; the headings nine.
QStringList TKolindaWindow::Help()
{
    return {
        "",
        "         Jak zadat vrtuli.",
        "",
        "       Rozměr zapište jako průměr × stoupání v palcích:",
        "     „10x6“, „10×4,5“ nebo „10 x 4.5“; v milimetrech",
        "     či centimetrech s jednotkou: „254x152 mm“. Třetí",
        "     číslo je počet listů: „9x6x3“.",
        "       Zkrácený zápis čtyř číslic („5046“, „1047“) čtou",
        "     výrobci dvojím způsobem: v desetinách palce",
        "     (5046 = 5 × 4,6 in) nebo v celých palcích průměru",
        "     (1047 = 10 × 4,7 in). Program ukáže obě čtení",
        "     a předvybere obvyklejší; zvolte to, které uvádí",
        "     výrobce vaší vrtule.",
        "",
        "         Co program spočítá.",
        "",
        "       Po stisknutí „Výpočet“ ukáže průměr a stoupání",
        "     v palcích, milimetrech a centimetrech (1 in je",
        "     přesně 25,4 mm), úhel listu v místě měření",
        "     (obvykle 75 % poloměru) a ze zadaných otáček",
        "     rychlost stoupání a obvodovou rychlost konce listu.",
        "       Z naměřeného úhlu listu na známém poloměru",
        "     dopočítá stoupání.",
        "",
        "         Náhradní vrtule.",
        "",
        "       Zadejte nový počet listů a jeden z rozměrů nové",
        "     vrtule a zvolte, co se má dopočítat. Tabulka ukáže",
        "     výsledek každého pravidla, kterým modeláři",
        "     zachovávají zatížení motoru, a rozptyl mezi nimi.",
        "     Volba „nic“ porovná úplně zadanou novou vrtuli",
        "     a se zadanými otáčkami ukáže otáčky nové vrtule",
        "     při stejném výkonu motoru.",
        "       Pravidla jsou zkušenost modelářů, ne fyzikální",
        "     zákon; výsledek ověřte měřením proudu a otáček.",
        "",
        "        Hodně úspěchů při stavbě a létání!",
        "",
    };
}

TKolindaWindow::TKolindaWindow()
    : UtilityWindow(QStringLiteral("Kolinda " TOOLSET_VERSION " \"Přepočet rozměrů vrtule\""), QSize(792, 580),
                    QPoint(110, 40), kCommandLineProgram, Help())
{
    setObjectName(QStringLiteral("FormKolinda"));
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

    // ---- the propeller
    QGroupBox* propeller = AddGroupBox(this, "GroupBox1", "Vrtule", QRect(5, 8, 390, 214));
    QGroupBox* notation = AddGroupBox(propeller, "GroupBox2", "Rozměr vrtule (průměr × stoupání)", QRect(8, 18, 250, 41));
    // Letters, "×" and units belong to the notation: no key filter.
    EditNotation = new QLineEdit(notation);
    EditNotation->setObjectName(QStringLiteral("EditNotation"));
    EditNotation->setGeometry(8, 14, 110, 21);
    EditNotation->setMaxLength(40);
    label(notation, "Label1", QStringLiteral("např. 10x6, 1047"), QPoint(124, 18));
    connect(EditNotation, &QLineEdit::textChanged, this, forms::GuardedSlot([this] { NotationEdited(); }));
    EditBlades = AddEntryGroup(propeller, {"GroupBox3", QStringLiteral("Počet listů"), QRect(264, 18, 118, 41),
                                           "EditBlades", QRect(8, 14, 36, 21), forms::kNumber, 1, QString(),
                                           "Label2", QStringLiteral("2, 3 nebo 4"), QPoint(50, 18)});
    QGroupBox* readings = AddGroupBox(propeller, "GroupBox4", "Čtení zápisu", QRect(8, 62, 374, 62));
    RadioReading1 = radio(readings, "RadioReading1", QString(), QRect(8, 16, 358, 19));
    RadioReading2 = radio(readings, "RadioReading2", QString(), QRect(8, 38, 358, 19));
    for (QRadioButton* r : {RadioReading1, RadioReading2})
        connect(r, &QRadioButton::toggled, this, [this] { ClearResults(); });

    QGroupBox* dimensions = AddGroupBox(propeller, "GroupBox5", "Rozměry vrtule", QRect(8, 128, 374, 78));
    ColourResultGroup(dimensions, {});
    // The labels beside the results read in the window text's colour, the
    // caption alone in red.
    label(dimensions, "Label3", QStringLiteral("Průměr"), QPoint(8, 22));
    EditDiameterIn = result(dimensions, "EditDiameterIn", QRect(64, 18, 62, 21));
    label(dimensions, "Label4", QStringLiteral("in"), QPoint(130, 22));
    EditDiameterMm = result(dimensions, "EditDiameterMm", QRect(156, 18, 62, 21));
    label(dimensions, "Label5", QStringLiteral("mm"), QPoint(222, 22));
    EditDiameterCm = result(dimensions, "EditDiameterCm", QRect(256, 18, 62, 21));
    label(dimensions, "Label6", QStringLiteral("cm"), QPoint(322, 22));
    label(dimensions, "Label7", QStringLiteral("Stoupání"), QPoint(8, 48));
    EditPitchIn = result(dimensions, "EditPitchIn", QRect(64, 44, 62, 21));
    label(dimensions, "Label8", QStringLiteral("in"), QPoint(130, 48));
    EditPitchMm = result(dimensions, "EditPitchMm", QRect(156, 44, 62, 21));
    label(dimensions, "Label9", QStringLiteral("mm"), QPoint(222, 48));
    EditPitchCm = result(dimensions, "EditPitchCm", QRect(256, 44, 62, 21));
    label(dimensions, "Label10", QStringLiteral("cm"), QPoint(322, 48));
    LabelsInWindowText(dimensions);

    // ---- blade angle
    QGroupBox* angle = AddGroupBox(this, "GroupBox6", "Úhel listu", QRect(400, 8, 387, 122));
    label(angle, "Label11", QStringLiteral("Místo měření"), QPoint(8, 22));
    EditFraction = AddEntryField(angle, "EditFraction", QRect(110, 18, 42, 21), forms::kNumber, 1, QString());
    label(angle, "Label12", QStringLiteral("% poloměru, tj."), QPoint(158, 22));
    EditRadiusAt = result(angle, "EditRadiusAt", QRect(250, 18, 56, 21));
    label(angle, "Label13", QStringLiteral("mm"), QPoint(310, 22));
    label(angle, "Label14", QStringLiteral("Úhel listu β"), QPoint(8, 46));
    EditAngle = result(angle, "EditAngle", QRect(110, 42, 56, 21));
    label(angle, "Label15", QStringLiteral("°"), QPoint(170, 46));
    label(angle, "Label16", QStringLiteral("Naměřený úhel"), QPoint(8, 74));
    EditMeasuredAngle = AddEntryField(angle, "EditMeasuredAngle", QRect(110, 70, 42, 21), forms::kNumber, 1, QString());
    label(angle, "Label17", QStringLiteral("° na poloměru"), QPoint(158, 74));
    EditMeasuredRadius = AddEntryField(angle, "EditMeasuredRadius", QRect(250, 70, 56, 21), forms::kNumber, 1, QString());
    label(angle, "Label18", QStringLiteral("mm"), QPoint(310, 74));
    label(angle, "Label19", QStringLiteral("Stoupání H"), QPoint(8, 98));
    EditPitchOfAngleMm = result(angle, "EditPitchOfAngleMm", QRect(110, 94, 56, 21));
    label(angle, "Label20", QStringLiteral("mm"), QPoint(170, 98));
    EditPitchOfAngleIn = result(angle, "EditPitchOfAngleIn", QRect(196, 94, 56, 21));
    label(angle, "Label21", QStringLiteral("in"), QPoint(256, 98));

    // ---- speeds
    QGroupBox* speeds = AddGroupBox(this, "GroupBox7", "Otáčky a rychlosti", QRect(400, 134, 387, 88));
    label(speeds, "Label22", QStringLiteral("Otáčky"), QPoint(8, 20));
    EditRpm = AddEntryField(speeds, "EditRpm", QRect(110, 16, 62, 21), forms::kNumber, 1, QString());
    label(speeds, "Label23", QStringLiteral("ot./min"), QPoint(176, 20));
    label(speeds, "Label24", QStringLiteral("Rychlost stoupání"), QPoint(8, 44));
    EditPitchSpeedKmh = result(speeds, "EditPitchSpeedKmh", QRect(110, 40, 56, 21));
    label(speeds, "Label25", QStringLiteral("km/h"), QPoint(170, 44));
    EditPitchSpeedMs = result(speeds, "EditPitchSpeedMs", QRect(206, 40, 50, 21));
    label(speeds, "Label26", QStringLiteral("m/s"), QPoint(260, 44));
    label(speeds, "Label27", QStringLiteral("Obvodová rychlost"), QPoint(8, 66));
    EditTipSpeed = result(speeds, "EditTipSpeed", QRect(110, 62, 56, 21));
    label(speeds, "Label28", QStringLiteral("m/s"), QPoint(170, 66));

    // ---- the equivalent propeller
    QGroupBox* equivalent = AddGroupBox(this, "GroupBox8", "Náhradní vrtule", QRect(5, 228, 782, 224));
    const forms::EntryBoxLayout box{QSize(130, 41), QRect(8, 14, 60, 21), QPoint(74, 18)};
    AddEntryRows(this, {
        {&TKolindaWindow::EditNewBlades, equivalent,
         forms::Entry(box, {"GroupBox9", "Nový počet listů", {8, 18}, "EditNewBlades", forms::kNumber, "", "Label29", ""})},
        {&TKolindaWindow::EditNewDiameter, equivalent,
         forms::Entry(box, {"GroupBox10", "Nový průměr", {144, 18}, "EditNewDiameter", forms::kNumber, "", "Label30", "in"})},
        {&TKolindaWindow::EditNewPitch, equivalent,
         forms::Entry(box, {"GroupBox11", "Nové stoupání", {280, 18}, "EditNewPitch", forms::kNumber, "", "Label31", "in"})},
    });
    QGroupBox* solve = AddGroupBox(equivalent, "GroupBox12", "Dopočítat", QRect(416, 18, 358, 41));
    RadioSolveDiameter = radio(solve, "RadioSolveDiameter", QStringLiteral("průměr"), QRect(8, 16, 70, 19));
    RadioSolvePitch = radio(solve, "RadioSolvePitch", QStringLiteral("stoupání"), QRect(80, 16, 80, 19));
    RadioSolveBlades = radio(solve, "RadioSolveBlades", QStringLiteral("počet listů"), QRect(162, 16, 92, 19));
    RadioSolveNone = radio(solve, "RadioSolveNone", QStringLiteral("nic, porovnat"), QRect(256, 16, 98, 19));
    RadioSolveDiameter->setChecked(true);
    // The dimension to be found is not typed: its field is off while it is chosen.
    for (QRadioButton* r : {RadioSolveDiameter, RadioSolvePitch, RadioSolveBlades, RadioSolveNone})
        connect(r, &QRadioButton::toggled, this, [this] {
            EditNewDiameter->setEnabled(!RadioSolveDiameter->isChecked());
            EditNewPitch->setEnabled(!RadioSolvePitch->isChecked());
            EditNewBlades->setEnabled(!RadioSolveBlades->isChecked());
            ClearResults();
        });

    TableRules = new QTableWidget(4, 7, equivalent);
    TableRules->setObjectName(QStringLiteral("TableRules"));
    TableRules->setGeometry(8, 66, 766, 114);
    TableRules->setHorizontalHeaderLabels({QStringLiteral("Pravidlo"), QStringLiteral("Název"),
                                           QStringLiteral("Známá vrtule"), QStringLiteral("Nová vrtule"),
                                           QStringLiteral("Dopočteno"), QStringLiteral("Odchylka %"),
                                           QStringLiteral("Nové otáčky")});
    TableRules->verticalHeader()->setVisible(false);
    TableRules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableRules->setSelectionMode(QAbstractItemView::NoSelection);
    TableRules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableRules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int widths[] = {96, 252, 86, 86, 76, 76, 76};
    for (int c = 0; c < 7; ++c) TableRules->setColumnWidth(c, widths[c]);
    for (int r = 0; r < 4; ++r) {
        TableRules->setRowHeight(r, 22);
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment((c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            TableRules->setItem(r, c, item);
        }
        const TRuleInfo& info = RuleInfo(kRules[std::size_t(r)]);
        TableRules->item(r, 0)->setText(QString::fromUtf8(info.Formula));
        TableRules->item(r, 1)->setText(QString::fromUtf8(info.Name));
    }
    label(equivalent, "Label32", QStringLiteral("Rozptyl pravidel"), QPoint(8, 198));
    EditSpread = result(equivalent, "EditSpread", QRect(110, 194, 80, 21));
    LabelSpreadUnit = label(equivalent, "LabelSpreadUnit", QString(), QPoint(196, 198));
    LabelSpreadUnit->setFixedWidth(400);
    label(equivalent, "Label33", QStringLiteral("Pravidla jsou zkušenost modelářů, ne fyzikální zákon."),
          QPoint(470, 198));

    // ---- notes and buttons
    QGroupBox* notes = AddGroupBox(this, "GroupBox13", "Poznámky k výsledkům", QRect(5, 456, 600, 118));
    LabelNotes = new QLabel(notes);
    LabelNotes->setObjectName(QStringLiteral("LabelNotes"));
    LabelNotes->setGeometry(8, 22, 584, 90);
    LabelNotes->setWordWrap(true);
    LabelNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddButtons(QPoint(612, 484), QSize(175, 28), 4);

    SetTabOrder({EditNotation, EditBlades, RadioReading1, RadioReading2, EditFraction, EditMeasuredAngle,
                 EditMeasuredRadius, EditRpm, EditNewBlades, EditNewDiameter, EditNewPitch, RadioSolveDiameter,
                 RadioSolvePitch, RadioSolveBlades, RadioSolveNone, Button1, Button2, Button3, EditDiameterIn,
                 EditDiameterMm, EditDiameterCm, EditPitchIn, EditPitchMm, EditPitchCm, EditRadiusAt, EditAngle,
                 EditPitchOfAngleMm, EditPitchOfAngleIn, EditPitchSpeedKmh, EditPitchSpeedMs, EditTipSpeed,
                 TableRules, EditSpread});

    Speak(EditNotation, QStringLiteral("Rozměr vrtule, průměr × stoupání"),
          QStringLiteral("Například 10x6, 10×4,5, 254x152 mm nebo zkrácený zápis 1047."));
    Speak(EditBlades, QStringLiteral("Počet listů vrtule"));
    Speak(EditFraction, QStringLiteral("Místo měření úhlu listu, % poloměru"));
    Speak(EditMeasuredAngle, QStringLiteral("Naměřený úhel listu, °"));
    Speak(EditMeasuredRadius, QStringLiteral("Poloměr, na kterém byl úhel naměřen, mm"));
    Speak(EditRpm, QStringLiteral("Otáčky vrtule, ot./min"));
    Speak(EditNewBlades, QStringLiteral("Počet listů nové vrtule"));
    Speak(EditNewDiameter, QStringLiteral("Průměr nové vrtule, in"));
    Speak(EditNewPitch, QStringLiteral("Stoupání nové vrtule, in"));
    Speak(TableRules, QStringLiteral("Náhradní vrtule podle jednotlivých pravidel"));
    SetDefaults();
}

void TKolindaWindow::SetDefaults()
{
    EditNotation->clear();
    EditBlades->setText(kDefaultBlades);
    EditFraction->setText(kDefaultFraction);
    RadioSolveNone->setChecked(true);
    RadioSolveDiameter->setChecked(true);
    NotationEdited();
}

void TKolindaWindow::ClearResults()
{
    for (int r = 0; r < TableRules->rowCount(); ++r)
        for (int c = 2; c < TableRules->columnCount(); ++c) TableRules->item(r, c)->setText(QString());
    LabelSpreadUnit->clear();
    LabelNotes->clear();
    TableRules->horizontalHeaderItem(4)->setText(QStringLiteral("Dopočteno"));
    EditTipSpeed->setPalette(EditSpread->palette());
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (forms::Tag(field) > 0 && !EntryFields().contains(field)) field->clear();
}

void TKolindaWindow::NotationEdited()
{
    ClearResults();
    readings_.clear();
    TNotation notation;
    try {
        notation = ParsePropeller(EditNotation->text().toStdString());
        readings_ = notation.Readings;
    } catch (const ENotationError&) {
        // Said when "Výpočet" is pressed; while typing, no reading is offered.
    }
    const std::string sep = Separator();
    QRadioButton* buttons[] = {RadioReading1, RadioReading2};
    for (std::size_t i = 0; i < 2; ++i) {
        QRadioButton* button = buttons[i];
        if (i < readings_.size()) {
            const TReading& reading = readings_[i];
            button->setText(QStringLiteral("%1 in (%2)")
                                .arg(Q(ShowPropeller(reading.Propeller, sep)), Q(ReadingName(reading.Kind))));
            button->setEnabled(true);
            button->setVisible(true);
        } else {
            // A written propeller has one reading: the second choice goes.
            button->setVisible(i == 0);
            button->setText(i == 0 ? QStringLiteral("Zadejte rozměr vrtule.") : QString());
            button->setEnabled(false);
            if (i == 0) button->setChecked(true);
        }
    }
    if (!readings_.empty()) {
        buttons[notation.Likely == 1 && readings_.size() > 1 ? 1 : 0]->setChecked(true);
        if (notation.BladesGiven) EditBlades->setText(QString::number(readings_.front().Propeller.Blades));
    }
}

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
    try {
        ComputeAll();
    } catch (const EInputError& e) {
        Refuse(FieldOf(e.Input()), QString::fromStdString(e.what()));
    }
}

void TKolindaWindow::ComputeAll()
{
    const std::string sep = Separator();
    QStringList notes;
    const auto note = [&notes](const std::string& text) {
        const QString line = QString::fromStdString(text);
        if (!notes.contains(line)) notes.append(line);
    };

    // The propeller, in the reading chosen.
    TNotation notation;
    try {
        notation = ParsePropeller(EditNotation->text().toStdString());
    } catch (const ENotationError& e) {
        Refuse(EditNotation, QString::fromStdString(e.what()));
    }
    const std::size_t chosen = notation.Readings.size() > 1 && RadioReading2->isChecked() ? 1 : 0;
    TPropeller p = notation.Readings[chosen].Propeller;
    p.Blades = ReadWhole(EditBlades, QStringLiteral("počet listů vrtule"));
    if (p.Blades < 2 || p.Blades > 4) throw EInputError(TInput::Blades, "Počet listů vrtule musí být 2, 3 nebo 4.");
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
    const double fraction = ReadNumber(EditFraction, QStringLiteral("místo měření úhlu listu")) / 100;
    const double radius = RadiusAtFraction(p.Diameter, fraction);
    ShowText(EditRadiusAt, ShowLengths(LengthsOfInches(radius), sep).Millimetres);
    ShowText(EditAngle, ShowAngle(BladeAngle(p.Pitch, radius), sep));
    if (!IsEmpty(EditMeasuredAngle) || !IsEmpty(EditMeasuredRadius)) {
        const double measured = ReadNumber(EditMeasuredAngle, QStringLiteral("naměřený úhel listu"));
        const double at = ReadNumber(EditMeasuredRadius, QStringLiteral("poloměr, na kterém byl úhel naměřen"));
        const TLengthTexts h = ShowLengths(LengthsOfInches(InchesOfMillimetres(PitchOfAngle(measured, at))), sep);
        ShowText(EditPitchOfAngleMm, h.Millimetres);
        ShowText(EditPitchOfAngleIn, h.Inches);
    }

    // The speeds at the rpm.
    double rpm = 0;
    if (!IsEmpty(EditRpm)) {
        rpm = ReadNumber(EditRpm, QStringLiteral("otáčky vrtule"));
        const TSpeedResult speeds = ComputeSpeeds({p, rpm});
        const TSpeedTexts texts = ShowSpeeds(speeds, sep);
        ShowText(EditPitchSpeedKmh, texts.PitchSpeedKmh);
        ShowText(EditPitchSpeedMs, texts.PitchSpeedMs);
        ShowText(EditTipSpeed, texts.TipSpeedMs);
        if (utility::HasNote(speeds.Notes, TSpeedNote::TipSpeedHigh)) {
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
        if (in.Solve != TUnknown::Blades) {
            in.Wanted.Blades = ReadWhole(EditNewBlades, QStringLiteral("počet listů nové vrtule"));
        }
        if (in.Solve != TUnknown::Diameter)
            in.Wanted.Diameter = ReadNumber(EditNewDiameter, QStringLiteral("průměr nové vrtule"));
        if (in.Solve != TUnknown::Pitch)
            in.Wanted.Pitch = ReadNumber(EditNewPitch, QStringLiteral("stoupání nové vrtule"));
        const TEquivalentResult res = ComputeEquivalent(in);
        const TEquivalentTexts texts = ShowEquivalent(in, res, sep);
        std::array<std::string, 4> rpms;
        if (in.Solve == TUnknown::None && rpm > 0) rpms = ShowRpm(ComputeRpmChange({p, rpm, in.Wanted}), sep);
        for (int r = 0; r < 4; ++r) {
            const TRuleTexts& t = texts.Rules[std::size_t(r)];
            const bool applies = res.Rules[std::size_t(r)].Applies;
            TableRules->item(r, 2)->setText(Q(t.KnownValue));
            TableRules->item(r, 3)->setText(applies ? Q(t.WantedValue) : QStringLiteral("nelze"));
            TableRules->item(r, 4)->setText(Q(t.Solved));
            TableRules->item(r, 5)->setText(Q(t.Deviation));
            TableRules->item(r, 6)->setText(Q(rpms[std::size_t(r)]));
        }
        ShowText(EditSpread, texts.Spread);
        // What the solved column holds, in its unit.
        const QString solvedHeader = in.Solve == TUnknown::Diameter ? QStringLiteral("Průměr in")
                                     : in.Solve == TUnknown::Pitch  ? QStringLiteral("Stoupání in")
                                     : in.Solve == TUnknown::Blades ? QStringLiteral("Počet listů")
                                                                    : QStringLiteral("Dopočteno");
        TableRules->horizontalHeaderItem(4)->setText(solvedHeader);
        switch (in.Solve) {
        case TUnknown::Diameter:
        case TUnknown::Pitch:
            LabelSpreadUnit->setText(QStringLiteral("in, tj. %1 %").arg(Q(texts.SpreadPercent)));
            break;
        case TUnknown::Blades:
            LabelSpreadUnit->setText(QStringLiteral("listu, tj. %1 %").arg(Q(texts.SpreadPercent)));
            break;
        case TUnknown::None: LabelSpreadUnit->setText(QStringLiteral("procentního bodu odchylky")); break;
        }
        for (const TEquivalentNoteRecord& n : res.Notes) note(n.Text);
    }
    LabelNotes->setText(notes.join(QLatin1Char('\n')));
}

}  // namespace kolinda

#include "moc_kolinda_window.cpp"
