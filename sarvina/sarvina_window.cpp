/*
 * Runs the window in which a wing is entered, calculated and shown. ReadInput gathers the entries
 * of the chosen planform into a TWingInput, ComputeWing works it out, and Compute spreads the
 * resulting texts over the result fields, the captions, the notes and the plan view. The flag
 * shown_ tells whether results stand on the screen; ClearResults drops it whenever a choice makes
 * them out of date, and a change of language recalculates only while it is set. A model file takes
 * the same path: TakeModel writes its wing into the entries and then starts a calculation.
 */
#include "sarvina/sarvina_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "forms/errors.h"
#include "common/language.h"
#include "model/model.h"
#include "numbers/numbers.h"
#include "sarvina/plan_view.h"
#include "toolset_version.h"
#include "utility/shown.h"

namespace sarvina {

// Used twice: RunProgram passes it on for the command line, and the constructor gives it to the
// base window. TOOLSET_VERSION has to be a string literal, since it is joined to the text before
// it at compile time.
const command_line::Program kCommandLineProgram{
    "Sarvina",
    "Sarvina " TOOLSET_VERSION,
    "Computes the wing area of a flying model aircraft from its panels or as an\n"
    "ellipse, its span, aspect ratio and mean chords, and the wing and cube\n"
    "loadings.",
    "Vypočítá plochu křídla leteckého modelu z jeho úseků nebo jako elipsu,\n"
    "rozpětí, štíhlost, střední hloubky a plošné i krychlové zatížení.",
    {},
    {},
    nullptr,
    "hangarix",
};

const forms::Program kProgram{QStringLiteral("Sarvina"), QStringLiteral("cz.hangarix.Sarvina"),
                              QStringLiteral("Sarvina " TOOLSET_VERSION)};

// The window is handed over as a factory, not as an object, because Qt allows no widget before the
// application object exists.
int RunProgram(int argc, char** argv)
{
    return forms::RunUtility(argc, argv,
                             {kCommandLineProgram, kProgram, [] { return std::make_unique<TSarvinaWindow>(); }});
}

namespace {

// The calculating code takes and returns std::string, the widgets QString; these two helpers
// bridge them.
std::string Separator() { return forms::DecimalSeparator().toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// ReadInput picks the unit by the index of the combo box, so the order here must match the items
// added to ComboAreaUnit: dm², in², ft².
constexpr TAreaUnit kAreaUnits[] = {TAreaUnit::SquareDecimetre, TAreaUnit::SquareInch, TAreaUnit::SquareFoot};
// Same order as the items of ComboMassUnit: g, kg, lb, oz.
constexpr TMassUnit kMassUnits[] = {TMassUnit::Gram, TMassUnit::Kilogram, TMassUnit::Pound, TMassUnit::Ounce};

// A number of a model file ("." as the separator, already judged typeable).
double ModelNumber(const std::string& text) { return lumavek::TextToNumber(text, "."); }
QString FieldText(double value) { return Q(lumavek::NumberToText(value, Separator())); }
// Only the separator changes, so the digits stay exactly as the model file has them; the overload
// for a double has to format the number anew.
QString FieldText(const std::string& modelText) { return Q(lumavek::model::ReplaceSeparator(modelText, ".", Separator())); }

// One surface of a model as panels (spans of both sides together): its
// panels when it was entered so, otherwise the trapezoid of its fields.
struct TSurface {
    std::string Root;
    std::vector<std::array<double, 3>> Panels;  // span, tip chord, leading-edge offset
};

// Looks for the surface named by key among those entered by panels; the first match wins. Without
// one, the four texts of the plain fields make a single panel. All numbers must use "." as the
// separator, which is why TakeModel asks for the model's texts with it.
TSurface SurfaceOf(const lumavek::model::Model& m, std::string_view key, const std::string& span,
                   const std::string& root, const std::string& tip, const std::string& offset)
{
    for (const auto& [name, surface] : m.surfaces)
        if (name == key) {
            TSurface s{surface.root, {}};
            // A panel's span is doubled here because the window counts both sides together: 500 in
            // the model becomes 1000. A missing offset means a straight step, 0.
            for (const lumavek::model::PanelTexts& p : surface.panels)
                s.Panels.push_back({2 * ModelNumber(p.span), ModelNumber(p.tip),
                                    p.offset.empty() ? 0 : ModelNumber(p.offset)});
            return s;
        }
    // The span of the plain fields is taken as it is, without doubling, for it already covers both
    // sides.
    return {root, {{ModelNumber(span), ModelNumber(tip), offset.empty() ? 0 : ModelNumber(offset)}}};
}

}  // namespace

// Handed to the base window as a function, so the title can be translated at the time it is asked
// for.
QString TSarvinaWindow::Caption()
{
    return tr("Sarvina %1 \"Výpočet plochy křídla\"").arg(QStringLiteral(TOOLSET_VERSION));
}

// The text starts and ends with a line break, and split keeps empty parts, so the list has an
// empty first and last line.
QStringList TSarvinaWindow::Help()
{
    // One text, so that a translation lays its lines out as it needs.
    return tr("\n"
              "         Jak zadat křídlo.\n"
              "\n"
              "       Křídlo zadejte po úsecích od kořene ke konci:\n"
              "     hloubku u kořene a pro každý úsek jeho rozpětí\n"
              "     (obou polovin dohromady), hloubku na jeho konci\n"
              "     a úkos náběžné hrany (záporný, leží-li konec\n"
              "     náběžné hrany před začátkem úseku). Jednoduché\n"
              "     lichoběžníkové křídlo je jeden úsek.\n"
              "       Eliptické křídlo zadejte rozpětím a hloubkou\n"
              "     u kořene; známou plochu zadejte přímo.\n"
              "       Soubor ▸ Otevřít model… převezme křídlo a VOP\n"
              "     z modelu programu Lumavek.\n"
              "\n"
              "         Trup, VOP a hmotnost.\n"
              "\n"
              "       Část křídla zakrytá trupem se podle české praxe\n"
              "     do plochy počítá. Bez ní se zatížení vztahuje\n"
              "     jen na křídlo mimo trup. Se zadanou plochou VOP\n"
              "     ukáže program i zatížení celkové nosné plochy.\n"
              "     U každého zatížení je uvedeno, ke které ploše\n"
              "     se vztahuje.\n"
              "       Krychlové zatížení W/S^1,5 porovnává modely\n"
              "     různé velikosti. Pásma druhů modelů (větroň pod 4,\n"
              "     cvičný 4 až 7, sportovní 7 až 10 g/dm³ …) jsou\n"
              "     zkušenost modelářů, ne fyzikální mez.\n"
              "\n"
              "        Hodně úspěchů při stavbě a létání!\n"
              "")
        .split(QLatin1Char('\n'));
}

// Builds every control at a fixed place, group by group, then links the signals and the tab order.
// The calls at the end need all of it: SetDefaults leads through PlanformChosen to ClearResults,
// which already uses the plan view, the notes and both loading captions.
TSarvinaWindow::TSarvinaWindow()
    : UtilityWindow(&Caption, QSize(765, 658), QPoint(130, 50), kCommandLineProgram, &Help)
{
    setObjectName(QStringLiteral("FormSarvina"));
    const auto entry = [this](QWidget* parent, const QString& name, QRect geometry, forms::FieldKind kind = forms::kNumber) {
        return AddEntryField(parent, name, geometry, kind, 1, QString());
    };
    const auto result = [this](QWidget* parent, const char* name, QRect geometry) {
        QLineEdit* field = AddResultField(parent, QString::fromLatin1(name), geometry, 1);
        field->setReadOnly(true);
        return field;
    };
    // A text in Czech, set by RetranslateTexts in the window's language.
    const auto label = [this](QWidget* parent, const QString& name, const char* source, QPoint at) {
        QLabel* l = AddLabel(parent, name, QString(), at);
        KeepText(l, source);
        return l;
    };
    // A unit, the same in every language.
    const auto unit = [this](QWidget* parent, const QString& name, const QString& text, QPoint at) {
        return AddLabel(parent, name, text, at);
    };
    const auto radio = [this](QWidget* parent, const char* name, const char* source, QRect geometry) {
        auto* button = new QRadioButton(parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        KeepText(button, source);
        return button;
    };
    int labels = 0;
    // Numbers the labels in the order they are built: "Hloubka u kořene" is Label1, the "mm" after
    // it Label2. A label put in between shifts the names of all later ones.
    const auto next = [&labels] { return QStringLiteral("Label%1").arg(++labels); };

    // ---- the wing
    QGroupBox* wing =
        KeepText(AddGroupBox(this, "GroupBox1", QString(), QRect(5, 8, 420, 272)), QT_TR_NOOP("Křídlo po úsecích"));
    // The three buttons exclude one another because they share a parent. QT_TR_NOOP only marks the
    // Czech text for the translation tools and leaves it as it is, so that KeepText receives the
    // source text.
    RadioPanels = radio(wing, "RadioPanels", QT_TR_NOOP("Úseky"), QRect(8, 18, 80, 19));
    RadioEllipse = radio(wing, "RadioEllipse", QT_TR_NOOP("Elipsa"), QRect(96, 18, 80, 19));
    RadioArea = radio(wing, "RadioArea", QT_TR_NOOP("Jen plocha"), QRect(184, 18, 100, 19));
    label(wing, next(), QT_TR_NOOP("Hloubka u kořene"), QPoint(8, 46));
    EditRootChord = entry(wing, QStringLiteral("EditRootChord"), QRect(130, 42, 60, 21));
    unit(wing, next(), QStringLiteral("mm"), QPoint(196, 46));
    label(wing, next(), QT_TR_NOOP("Úsek"), QPoint(8, 70));
    label(wing, next(), QT_TR_NOOP("Rozpětí (obě strany)"), QPoint(40, 70));
    label(wing, next(), QT_TR_NOOP("Hloubka na konci"), QPoint(170, 70));
    label(wing, next(), QT_TR_NOOP("Úkos náběžné hrany"), QPoint(290, 70));
    for (int i = 0; i < kPanelRows; ++i) {
        // Rows are 22 pixels apart: the first at 88, the second at 110, the third at 132.
        const int y = 88 + i * 22;
        unit(wing, next(), QStringLiteral("%1.").arg(i + 1), QPoint(12, y + 4));
        TPanelRow& row = Panels[std::size_t(i)];
        row.Span = entry(wing, QStringLiteral("EditPanelSpan%1").arg(i + 1), QRect(40, y, 90, 21));
        row.TipChord = entry(wing, QStringLiteral("EditPanelTip%1").arg(i + 1), QRect(170, y, 90, 21));
        // The one kind of entry here that takes a sign, since a panel's leading edge may run
        // forward.
        row.LeOffset = entry(wing, QStringLiteral("EditPanelOffset%1").arg(i + 1), QRect(290, y, 90, 21), forms::kSigned);
        // The units stand beside the first row only and hold for the whole column.
        if (i == 0) {
            unit(wing, next(), QStringLiteral("mm"), QPoint(134, y + 4));
            unit(wing, next(), QStringLiteral("mm"), QPoint(264, y + 4));
            unit(wing, next(), QStringLiteral("mm"), QPoint(384, y + 4));
        }
    }
    QGroupBox* ellipse =
        KeepText(AddGroupBox(this, "GroupBox2", QString(), QRect(5, 286, 205, 72)), QT_TR_NOOP("Eliptické křídlo"));
    label(ellipse, next(), QT_TR_NOOP("Rozpětí"), QPoint(8, 22));
    EditEllipseSpan = entry(ellipse, QStringLiteral("EditEllipseSpan"), QRect(110, 18, 60, 21));
    unit(ellipse, next(), QStringLiteral("mm"), QPoint(176, 22));
    label(ellipse, next(), QT_TR_NOOP("Hloubka u kořene"), QPoint(8, 46));
    EditEllipseRoot = entry(ellipse, QStringLiteral("EditEllipseRoot"), QRect(110, 42, 60, 21));
    unit(ellipse, next(), QStringLiteral("mm"), QPoint(176, 46));
    QGroupBox* area =
        KeepText(AddGroupBox(this, "GroupBox3", QString(), QRect(215, 286, 210, 72)), QT_TR_NOOP("Známá plocha"));
    label(area, next(), QT_TR_NOOP("Plocha"), QPoint(8, 22));
    EditArea = entry(area, QStringLiteral("EditArea"), QRect(70, 18, 60, 21));
    ComboAreaUnit = new QComboBox(area);
    ComboAreaUnit->setObjectName(QStringLiteral("ComboAreaUnit"));
    ComboAreaUnit->setGeometry(136, 18, 66, 21);
    ComboAreaUnit->addItems({QStringLiteral("dm²"), QStringLiteral("in²"), QStringLiteral("ft²")});
    label(area, next(), QT_TR_NOOP("Rozpětí"), QPoint(8, 46));
    EditAreaSpan = entry(area, QStringLiteral("EditAreaSpan"), QRect(70, 42, 60, 21));
    unit(area, next(), QStringLiteral("mm"), QPoint(136, 46));

    // ---- fuselage, tailplane, mass
    QGroupBox* others =
        KeepText(AddGroupBox(this, "GroupBox4", QString(), QRect(430, 8, 330, 124)), QT_TR_NOOP("Trup, VOP a hmotnost"));
    label(others, next(), QT_TR_NOOP("Šířka trupu"), QPoint(8, 22));
    EditFuselageWidth = entry(others, QStringLiteral("EditFuselageWidth"), QRect(150, 18, 60, 21));
    unit(others, next(), QStringLiteral("mm"), QPoint(216, 22));
    CheckCovered = new QCheckBox(others);
    CheckCovered->setObjectName(QStringLiteral("CheckCovered"));
    KeepText(CheckCovered, QT_TR_NOOP("Započítat část křídla zakrytou trupem"));
    CheckCovered->setGeometry(8, 44, 314, 19);
    label(others, next(), QT_TR_NOOP("Plocha VOP"), QPoint(8, 72));
    EditTailplaneArea = entry(others, QStringLiteral("EditTailplaneArea"), QRect(150, 68, 60, 21));
    label(others, next(), QT_TR_NOOP("dm², nepovinné"), QPoint(216, 72));
    label(others, next(), QT_TR_NOOP("Hmotnost modelu"), QPoint(8, 98));
    EditMass = entry(others, QStringLiteral("EditMass"), QRect(150, 94, 60, 21));
    ComboMassUnit = new QComboBox(others);
    ComboMassUnit->setObjectName(QStringLiteral("ComboMassUnit"));
    ComboMassUnit->setGeometry(216, 94, 60, 21);
    ComboMassUnit->addItems({QStringLiteral("g"), QStringLiteral("kg"), QStringLiteral("lb"), QStringLiteral("oz")});

    // A new choice toggles two buttons, the one left and the one taken, so PlanformChosen runs
    // twice. It reads all three buttons each time, so the last run settles the state.
    for (QRadioButton* r : {RadioPanels, RadioEllipse, RadioArea})
        connect(r, &QRadioButton::toggled, this, [this] { PlanformChosen(); });
    connect(CheckCovered, &QCheckBox::toggled, this, [this] { ClearResults(); });
    // Linked only after the combo boxes were filled: adding the first item changes the index from
    // -1 to 0, and the signal would call ClearResults before the plan view exists.
    connect(ComboAreaUnit, &QComboBox::currentIndexChanged, this, [this] { ClearResults(); });
    connect(ComboMassUnit, &QComboBox::currentIndexChanged, this, [this] { ClearResults(); });

    // ---- results
    QGroupBox* results =
        KeepText(AddGroupBox(this, "GroupBox5", QString(), QRect(430, 138, 330, 238)), QT_TR_NOOP("Výsledek"));
    ColourResultGroup(results, {});
    const auto row = [&](int r, const char* caption, const char* name, const QString& unitText) {
        const int y = 20 + r * 24;
        label(results, next(), caption, QPoint(8, y + 4));
        QLineEdit* field = result(results, name, QRect(170, y, 64, 21));
        if (!unitText.isEmpty()) unit(results, next(), unitText, QPoint(238, y + 4));
        return field;
    };
    // Puts a narrower second field on a line that row has already made. By default it starts at
    // 262, right of the first field's unit, with its own unit at 310.
    const auto second = [&](int r, const char* name, const QString& unitText, int x = 262) {
        const int y = 20 + r * 24;
        QLineEdit* field = result(results, name, QRect(x, y, 44, 21));
        if (!unitText.isEmpty()) unit(results, next(), unitText, QPoint(x + 48, y + 4));
        return field;
    };
    EditWingArea = row(0, QT_TR_NOOP("Plocha křídla"), "EditWingArea", QStringLiteral("dm²"));
    EditWingAreaM2 = second(0, "EditWingAreaM2", QStringLiteral("m²"));
    EditCoveredArea = row(1, QT_TR_NOOP("z toho zakrytá trupem"), "EditCoveredArea", QStringLiteral("dm²"));
    EditCountedArea = row(2, QT_TR_NOOP("Započtená plocha křídla"), "EditCountedArea", QStringLiteral("dm²"));
    EditLiftingArea = row(3, QT_TR_NOOP("Celková nosná plocha"), "EditLiftingArea", QStringLiteral("dm²"));
    EditSpan = row(4, QT_TR_NOOP("Rozpětí"), "EditSpan", QStringLiteral("mm"));
    EditAspectRatio = row(5, QT_TR_NOOP("Štíhlost"), "EditAspectRatio", QString());
    EditMeanChord = row(6, QT_TR_NOOP("Střední hloubka S/b"), "EditMeanChord", QStringLiteral("mm"));
    EditMac = row(7, QT_TR_NOOP("Hloubka SAT"), "EditMac", QStringLiteral("mm"));
    label(results, next(), QT_TR_NOOP("zúžení"), QPoint(238, 20 + 5 * 24 + 4));
    EditTaper = second(5, "EditTaper", QString(), 278);
    EditMacStation = row(8, QT_TR_NOOP("Poloha SAT od osy"), "EditMacStation", QStringLiteral("mm"));
    LabelsInWindowText(results);

    QGroupBox* plan =
        KeepText(AddGroupBox(this, "GroupBox8", QString(), QRect(5, 382, 755, 104)), QT_TR_NOOP("Půdorys křídla"));
    PlanView = new TPlanView(plan);
    PlanView->setObjectName(QStringLiteral("PlanView"));
    PlanView->setGeometry(8, 20, 739, 78);

    QGroupBox* loading =
        KeepText(AddGroupBox(this, "GroupBox6", QString(), QRect(5, 490, 755, 76)), QT_TR_NOOP("Zatížení"));
    // Makes one line of the loading group and returns its caption and four fields through the
    // reference parameters, so that the wing and the total get the same layout.
    const auto loadingRow = [&](int r, const char* labelName, const char* g, const char* oz, const char* cube,
                                const char* band, QLabel*& caption, QLineEdit*& gField, QLineEdit*& ozField,
                                QLineEdit*& cubeField, QLineEdit*& bandField) {
        const int y = 20 + r * 26;
        // Made as a unit, not as a label, because its text is no fixed translation: ClearResults
        // and Compute write it, the latter with the area the loading refers to.
        caption = unit(loading, QString::fromLatin1(labelName), QString(), QPoint(8, y + 4));
        // Reaches from 8 to 228, just short of the first field at 230, so a caption with an area
        // has its full room.
        caption->setFixedWidth(220);
        gField = result(loading, g, QRect(230, y, 50, 21));
        unit(loading, next(), QStringLiteral("g/dm²"), QPoint(284, y + 4));
        ozField = result(loading, oz, QRect(324, y, 46, 21));
        unit(loading, next(), QStringLiteral("oz/ft²"), QPoint(374, y + 4));
        label(loading, next(), QT_TR_NOOP("krychlové"), QPoint(414, y + 4));
        cubeField = result(loading, cube, QRect(474, y, 46, 21));
        unit(loading, next(), QStringLiteral("g/dm³"), QPoint(524, y + 4));
        bandField = result(loading, band, QRect(564, y, 183, 21));
    };
    loadingRow(0, "LabelWingLoading", "EditWingLoading", "EditWingLoadingOz", "EditWingCube", "EditWingBand",
               LabelWingLoading, EditWingLoading, EditWingLoadingOz, EditWingCube, EditWingBand);
    loadingRow(1, "LabelTotalLoading", "EditTotalLoading", "EditTotalLoadingOz", "EditTotalCube", "EditTotalBand",
               LabelTotalLoading, EditTotalLoading, EditTotalLoadingOz, EditTotalCube, EditTotalBand);

    QGroupBox* notes =
        KeepText(AddGroupBox(this, "GroupBox7", QString(), QRect(5, 572, 560, 82)), QT_TR_NOOP("Poznámky k výsledkům"));
    LabelNotes = AddNotes(notes, QRect(8, 24, 544, 54));
    AddButtons(QPoint(572, 576), QSize(188, 24), 3);
    // The action's text is left empty here and set by RetranslateTexts under the same name.
    AddFileAction(QStringLiteral("ActionOpen"), QString(), QKeySequence::Open, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Otevřít model"), QString(),
                                                          tr("Model Lumavek (*.lumavek)"));
        // A cancelled dialog returns an empty path, and the entries then stay as they are.
        if (!path.isEmpty()) OpenModelFile(path);
    });

    // The results are left out, so Tab goes through the entries and buttons alone. The panel rows
    // are walked across, span, tip chord, offset, before the next row.
    QList<QWidget*> order{RadioPanels, RadioEllipse, RadioArea, EditRootChord};
    for (const TPanelRow& r : Panels) order << r.Span << r.TipChord << r.LeOffset;
    order << EditEllipseSpan << EditEllipseRoot << EditArea << ComboAreaUnit << EditAreaSpan << EditFuselageWidth
          << CheckCovered << EditTailplaneArea << EditMass << ComboMassUnit << Button1 << Button2 << Button3;
    for (QWidget* previous = nullptr; QWidget* w : order) {
        w->setFocusPolicy(Qt::StrongFocus);
        // setTabOrder places the second widget after the first, so the pairs must be linked from
        // the front, each building on the one before.
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }

    // The order matters: the defaults leave shown_ false, so RetranslateTexts writes texts without
    // calculating from empty entries, and FitTexts has to find the texts in place.
    SetDefaults();
    RetranslateTexts();
    FitTexts();
}

// Sets the texts that KeepText does not hold: the menu action and the descriptions of the entries.
// Runs once from the constructor and has to leave results and captions in one language.
void TSarvinaWindow::RetranslateTexts()
{
    UtilityWindow::RetranslateTexts();
    SetText("ActionOpen", tr("&Otevřít model…"));
    PlanView->setAccessibleName(tr("Půdorys křídla při pohledu shora"));
    Speak(EditRootChord, tr("Hloubka křídla u kořene, mm"));
    for (int i = 0; i < kPanelRows; ++i) {
        const TPanelRow& r = Panels[std::size_t(i)];
        Speak(r.Span, tr("Rozpětí úseku č. %1 (obě strany), mm").arg(i + 1));
        Speak(r.TipChord, tr("Hloubka na konci úseku č. %1, mm").arg(i + 1));
        Speak(r.LeOffset, tr("Úkos náběžné hrany úseku č. %1, mm").arg(i + 1),
              tr("Záporný, leží-li konec náběžné hrany před začátkem úseku."));
    }
    Speak(EditEllipseSpan, tr("Rozpětí eliptického křídla, mm"));
    Speak(EditEllipseRoot, tr("Hloubka eliptického křídla u kořene, mm"));
    // No unit in this name, nor in that of the mass, because the combo box beside the field
    // decides it; the other entries have a fixed one.
    Speak(EditArea, tr("Plocha křídla"));
    Speak(EditAreaSpan, tr("Rozpětí křídla známé plochy, mm"),
          tr("Nepovinné; bez něj se štíhlost a střední hloubka nepočítají."));
    Speak(EditFuselageWidth, tr("Šířka trupu, mm"));
    Speak(EditTailplaneArea, tr("Plocha VOP, dm²"));
    Speak(EditMass, tr("Hmotnost modelu"));
    // The results stand for entries that were taken, so they are taken again.
    if (shown_) Compute();
    else ClearResults();
}

// Returns the choices to panels, covered part counted, dm² and g; the typed numbers are not
// touched here.
void TSarvinaWindow::SetDefaults()
{
    RadioPanels->setChecked(true);
    CheckCovered->setChecked(true);
    ComboAreaUnit->setCurrentIndex(0);
    ComboMassUnit->setCurrentIndex(0);
    // Called outright because setChecked sends no signal when the button is already checked, and
    // the entries and results would then not be brought into line.
    PlanformChosen();
}

// Enables just the entries that ReadInput reads for the chosen planform, so the two must be
// changed together. Disabled entries keep their text and get it back into use when their planform
// is chosen again.
void TSarvinaWindow::PlanformChosen()
{
    const bool panels = RadioPanels->isChecked(), ellipse = RadioEllipse->isChecked(), area = RadioArea->isChecked();
    EditRootChord->setEnabled(panels);
    for (const TPanelRow& r : Panels)
        for (QLineEdit* f : {r.Span, r.TipChord, r.LeOffset}) f->setEnabled(panels);
    EditEllipseSpan->setEnabled(ellipse);
    EditEllipseRoot->setEnabled(ellipse);
    EditArea->setEnabled(area);
    ComboAreaUnit->setEnabled(area);
    EditAreaSpan->setEnabled(area);
    // The fuselage covers part of a wing whose outline is known.
    EditFuselageWidth->setEnabled(!area);
    CheckCovered->setEnabled(!area);
    ClearResults();
}

// Takes away everything that belongs to a calculation: the plan, the notes, the numbers and the
// areas named in the captions. With shown_ false, a change of language no longer calculates.
void TSarvinaWindow::ClearResults()
{
    PlanView->Clear();
    LabelNotes->clear();
    shown_ = false;
    SetText(LabelWingLoading, tr("Na plochu křídla"));
    SetText(LabelTotalLoading, tr("Na celkovou nosnou plochu"));
    // Searches the whole window, so a new result field is covered without being listed, provided
    // its tag is above 0. The check against EntryFields keeps what the user typed: EditMac is
    // emptied, EditMass stays.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (forms::Tag(field) > 0 && !EntryFields().contains(field)) field->clear();
}

// Finds the entry to point at when ComputeWing refuses a value. One input may stand for different
// fields, so the chosen planform decides: Span is the ellipse's span, the span beside the known
// area, or the first panel's span.
QLineEdit* TSarvinaWindow::FieldOf(TInput input, int panel) const
{
    const bool ellipse = RadioEllipse->isChecked(), area = RadioArea->isChecked();
    // Panels count from 0, so panel 2 is the third row. A number outside the rows gives no row,
    // and the cases below fall back to the first one.
    const TPanelRow* row = panel >= 0 && panel < kPanelRows ? &Panels[std::size_t(panel)] : nullptr;
    switch (input) {
    case TInput::RootChord: return ellipse ? EditEllipseRoot : EditRootChord;
    case TInput::PanelSpan: return row ? row->Span : Panels[0].Span;
    case TInput::PanelTipChord: return row ? row->TipChord : Panels[0].TipChord;
    case TInput::Span: return ellipse ? EditEllipseSpan : area ? EditAreaSpan : Panels[0].Span;
    case TInput::Area: return EditArea;
    case TInput::FuselageWidth: return EditFuselageWidth;
    case TInput::TailplaneArea: return EditTailplaneArea;
    case TInput::Mass: return EditMass;
    }
    return nullptr;
}

// Reads the entries of the chosen planform only and converts them to the units of the calculation,
// area to dm² and mass to g. An optional entry left empty becomes 0.
TWingInput TSarvinaWindow::ReadInput() const
{
    TWingInput in;
    if (RadioPanels->isChecked()) {
        in.Planform = TPlanform::Panels;
        in.RootChord = ReadNumber(EditRootChord, tr("hloubku křídla u kořene"));
        // The panels end at the first empty row; a row after it is an error
        // the user would not see in the result.
        int last = -1;
        // Finds the last row with anything in it, even a lone offset. With rows 1 and 3 filled,
        // last is 2, so the loop below also reads the empty row 2 instead of quietly ending the
        // wing after row 1.
        for (int i = 0; i < kPanelRows; ++i) {
            const TPanelRow& r = Panels[std::size_t(i)];
            if (!IsEmpty(r.Span) || !IsEmpty(r.TipChord) || !IsEmpty(r.LeOffset)) last = i;
        }
        if (last < 0) Refuse(Panels[0].Span, tr("Zadejte alespoň jeden úsek křídla."));
        for (int i = 0; i <= last; ++i) {
            const TPanelRow& r = Panels[std::size_t(i)];
            TWingPanel p;
            p.Span = ReadNumber(r.Span, tr("rozpětí úseku č. %1").arg(i + 1));
            p.TipChord = ReadNumber(r.TipChord, tr("hloubku na konci úseku č. %1").arg(i + 1));
            p.LeOffset =
                IsEmpty(r.LeOffset) ? 0 : ReadNumber(r.LeOffset, tr("úkos náběžné hrany úseku č. %1").arg(i + 1));
            in.Panels.push_back(p);
        }
    } else if (RadioEllipse->isChecked()) {
        in.Planform = TPlanform::Ellipse;
        in.EllipseSpan = ReadNumber(EditEllipseSpan, tr("rozpětí eliptického křídla"));
        in.EllipseRootChord = ReadNumber(EditEllipseRoot, tr("hloubku eliptického křídla u kořene"));
    } else {
        in.Planform = TPlanform::Area;
        // A combo box without a selection has the index -1; max turns it into 0, the first unit,
        // so the table is not read outside its range. An entry of 100 in² becomes 6,4516 dm².
        in.Area = AreaInDm2(ReadNumber(EditArea, tr("plochu křídla")),
                            kAreaUnits[std::max(0, ComboAreaUnit->currentIndex())]);
        in.AreaSpan = IsEmpty(EditAreaSpan) ? 0 : ReadNumber(EditAreaSpan, tr("rozpětí křídla"));
    }
    // A wing given by its area has no outline to cover, so both members keep their initial values,
    // whatever the disabled controls still show.
    if (in.Planform != TPlanform::Area) {
        in.FuselageWidth = IsEmpty(EditFuselageWidth) ? 0 : ReadNumber(EditFuselageWidth, tr("šířku trupu"));
        in.CountCovered = CheckCovered->isChecked();
    }
    in.TailplaneArea = IsEmpty(EditTailplaneArea) ? 0 : ReadNumber(EditTailplaneArea, tr("plochu VOP"));
    // With lb chosen, an entry of 2 becomes 907,18474 g.
    in.Mass = IsEmpty(EditMass) ? 0
                                : MassInGrams(ReadNumber(EditMass, tr("hmotnost modelu")),
                                              kMassUnits[std::max(0, ComboMassUnit->currentIndex())]);
    return in;
}

// Reads, calculates and only then shows, so a refused input changes neither plan nor fields.
// Values that do not exist, such as loadings without a mass, are skipped and not emptied: results
// of an earlier, different input must have been cleared before.
void TSarvinaWindow::Compute()
{
    const TWingInput in = ReadInput();
    TWingResult res;
    try {
        res = ComputeWing(in);
    } catch (const EInputError& e) {
        // Refuse must not return here, or the lines below would show an empty result as if it had
        // been calculated.
        Refuse(FieldOf(e.Input(), e.Panel()), CoreText(e.Message()));
    }
    // Numbers are turned into text once. The fields, captions and notes all use these texts, so
    // the same area or station never appears with two roundings.
    const TWingTexts t = ShowWing(res, Separator());
    PlanView->Show(in);
    ShowText(EditWingArea, t.Area);
    ShowText(EditWingAreaM2, t.AreaM2);
    ShowText(EditCoveredArea, t.CoveredArea);
    ShowText(EditCountedArea, t.CountedArea);
    ShowText(EditLiftingArea, t.LiftingArea);
    ShowText(EditSpan, t.Span);
    ShowText(EditAspectRatio, t.AspectRatio);
    ShowText(EditMeanChord, t.MeanChord);
    ShowText(EditTaper, t.Taper);
    ShowText(EditMac, t.Mac);
    ShowText(EditMacStation, t.MacStation);
    QStringList notes;
    // The place of the mean chord's leading edge has no field of its own and is told in this note.
    if (res.HasMac)
        notes << tr("SAT leží %1 mm od osy modelu, její náběžná hrana %2 mm za náběžnou hranou kořene.")
                     .arg(Q(t.MacStation), Q(t.MacLe));
    if (res.HasMass) {
        // The caption names the area the loading was divided by. A wing known by its area alone
        // has no fuselage part to leave out, so it takes the first wording whatever CountCovered
        // holds.
        SetText(LabelWingLoading, in.CountCovered || in.Planform == TPlanform::Area
                                      ? tr("Na plochu křídla %1 dm²").arg(Q(t.CountedArea))
                                      : tr("Na křídlo mimo trup %1 dm²").arg(Q(t.CountedArea)));
        ShowText(EditWingLoading, t.Wing.GramsPerDm2);
        ShowText(EditWingLoadingOz, t.Wing.OuncesPerFt2);
        ShowText(EditWingCube, t.Wing.CubeLoading);
        EditWingBand->setText(CoreText("sarvina", t.Wing.Band));
        // setText leaves the cursor at the end, which would scroll a long band name and hide its
        // beginning.
        EditWingBand->setCursorPosition(0);
        // The total needs both a mass and a tailplane, hence the place inside the test for the
        // mass.
        if (res.HasTailplane) {
            SetText(LabelTotalLoading, tr("Na celkovou nosnou plochu %1 dm²").arg(Q(t.LiftingArea)));
            ShowText(EditTotalLoading, t.Total.GramsPerDm2);
            ShowText(EditTotalLoadingOz, t.Total.OuncesPerFt2);
            ShowText(EditTotalCube, t.Total.CubeLoading);
            EditTotalBand->setText(CoreText("sarvina", t.Total.Band));
            EditTotalBand->setCursorPosition(0);
        }
    }
    for (const TWingNoteRecord& n : res.Notes) notes << CoreText("sarvina", n.Text);
    LabelNotes->setText(notes.join(QLatin1Char('\n')));
    // Set last, once every field has been written.
    shown_ = true;
}

// A failed read becomes an exception with a message in the program's language, thrown before
// TakeModel is reached, so the entries stay unchanged.
void TSarvinaWindow::OpenModelFile(const QString& path)
{
    // The path goes in twice: in the encoding the file system expects, and as UTF-8 text.
    const lumavek::model::Expected<lumavek::model::Model> read =
        lumavek::model::Read(QFile::encodeName(path).toStdString(), path.toStdString());
    if (!read) throw std::runtime_error(read.error().Message(common::ProgramLanguage()));
    TakeModel(read.value());
}

// Carries a model's wing and second surface into the entries and calculates. Layouts and wings
// that do not fit are refused before the first entry is written. The fuselage width and the mass
// are not taken from the model and keep what was typed.
void TSarvinaWindow::TakeModel(const lumavek::model::Model& m)
{
    namespace model = lumavek::model;
    // Each layout that does not throw sets wing, which the code after the switch relies on; tail
    // may stay empty.
    std::optional<TSurface> wing, tail;
    switch (m.layout) {
    case model::Layout::Classic: {
        const lumavek::TClassicTexts t = model::ClassicTexts(m, ".");
        wing = SurfaceOf(m, "wing", t.L, t.B1, t.B2, t.Xn);
        tail = SurfaceOf(m, "tailplane", t.Lvop, t.B1vop, t.B2vop, t.Xnv);
        break;
    }
    case model::Layout::Canard: {
        const lumavek::TCanardTexts t = model::CanardTexts(m, ".");
        wing = SurfaceOf(m, "wing", t.L, t.B1, t.B2, t.X);
        // A canard's foreplane takes the tailplane's part, so its area lands in the same entry and
        // counts towards the total lifting area.
        tail = SurfaceOf(m, "foreplane", t.Lv, t.B1v, t.B2v, t.Xv);
        break;
    }
    case model::Layout::FlyingWing: {
        // No second surface here, so the tailplane entry ends up empty and no total loading is
        // shown.
        const lumavek::TFlyingWingTexts t = model::FlyingWingTexts(m, ".");
        wing = SurfaceOf(m, "wing", t.L, t.B1, t.B2, t.X);
        break;
    }
    case model::Layout::Biplane:
        throw std::runtime_error(tr("Model je dvouplošník; program počítá plochu jednoho křídla. "
                                    "Zadejte horní a dolní křídlo každé zvlášť.")
                                     .toStdString());
    }
    if (wing->Panels.size() > std::size_t(kPanelRows))
        throw std::runtime_error(tr("Křídlo modelu má více úseků, než kolik jich okno pojme.").toStdString());
    // If another planform was chosen, the signal enables the panel entries and clears the old
    // results.
    RadioPanels->setChecked(true);
    EditRootChord->setText(FieldText(wing->Root));
    for (int i = 0; i < kPanelRows; ++i) {
        const TPanelRow& r = Panels[std::size_t(i)];
        if (i < int(wing->Panels.size())) {
            const auto& p = wing->Panels[std::size_t(i)];
            // Panels hold numbers, since a span may have been doubled; the root chord above is
            // still the model's own text.
            r.Span->setText(FieldText(p[0]));
            r.TipChord->setText(FieldText(p[1]));
            // An offset of 0 is shown as an empty entry, which ReadInput reads back as 0.
            r.LeOffset->setText(p[2] == 0 ? QString() : FieldText(p[2]));
        } else {
            // Rows left from an earlier wing would be read as further panels, because ReadInput
            // goes on to the last filled row.
            for (QLineEdit* f : {r.Span, r.TipChord, r.LeOffset}) f->clear();
        }
    }
    // Emptied first, so that a model without a second surface does not inherit the area of the one
    // before.
    EditTailplaneArea->clear();
    if (tail) {
        // The tailplane is treated as a small wing of its own to get its area. The planform is not
        // set, so this relies on panels being the default. A span of 400 with chords 120 and 80
        // gives 4 dm².
        TWingInput in;
        in.RootChord = ModelNumber(tail->Root);
        for (const auto& p : tail->Panels) in.Panels.push_back({p[0], p[1], p[2]});
        // The entry receives the rounded text, and the calculation below reads that text, so the
        // result matches what the user sees and could have typed.
        EditTailplaneArea->setText(Q(utility::ShowRounded(ComputeWing(in).Area, 2, 0, Separator())));
    }
    Calculate();
}

}  // namespace sarvina

#include "moc_sarvina_window.cpp"
