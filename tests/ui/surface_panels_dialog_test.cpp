// Surfaces entered as panels: the "Úseky ploch…" dialog of every calculator
// window, typed with the keyboard; what it refuses; the described fields
// that show a surface's outline, read-only; the window's calculation, its
// model and its files with panels; the exact sums behind the outline.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "model/evaluate.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "tests/support/legibility.h"
#include "model/model.h"
#include "model/model_save.h"
#include "numbers/numbers.h"
#include "calc/panel.h"
#include "ui/platform.h"
#include "ui/status_warning.h"
#include "ui/surface_panels.h"
#include "ui/surface_panels_dialog.h"
#include "tests/ui/ui_test_support.h"
#include "tests/drawing/recording_device.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Order matters here: the texts a test fills in are paired with these names by position, so the
// first four are the wing's whole span, root chord, tip chord and offset. The texts below keep the
// same order, and two tests also copy them by index into the texts of a classic model.
const QStringList kPanelsKlasNames = {"EditL",     "EditB1",    "EditB2",  "EditXn", "EditLvop",
                                      "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"};
// A tapered wing and tailplane, each one trapezoid.
const QStringList kPanelsKlasTexts = {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"};

QString Cell(const ui::SurfacePanelsTab* tab, int row, int column)
{
    const QTableWidgetItem* item = tab->Table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// The editor open in the table, after Enter or a key that opened it.
QLineEdit* OpenEditor(const ui::SurfacePanelsTab* tab)
{
    // Null unless a line edit has the keyboard focus and the delegate holds an open editor.
    // Callers check the pointer before typing, which is how a test notices that a key did not open
    // the cell.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget()) && tab->Delegate->OpenEditor()
               ? tab->Delegate->OpenEditor()
               : nullptr;
}

// Enter in the open editor: the view takes its text once the key is handled.
void Commit(const ui::SurfacePanelsTab* tab, QLineEdit* editor)
{
    // The view may delete the editor while the key is handled or some turns of the event loop
    // later, so it is watched through a QPointer, which turns null by itself; a plain pointer
    // would dangle.
    QPointer<QLineEdit> open = editor;
    QTest::keyClick(editor, Qt::Key_Return);
    // Waits with the event loop running until the editor is gone, or still exists but is no longer
    // the one the delegate has open. Either way the cell's text can be read afterwards.
    QTRY_VERIFY(!open || open != tab->Delegate->OpenEditor());
}

// Types text into the cell as a user does: the cell chosen, Enter, every
// character over what it held, Enter again.
void TypeCell(ui::SurfacePanelsTab* tab, int row, int column, const QString& text)
{
    // The text goes the whole way of a user's input: the key that opens the cell, the editor's own
    // filtering, then the commit. Setting the item's text directly would pass over the refusals
    // the tests are about.
    tab->Table->setFocus();
    tab->Table->setCurrentCell(row, column);
    QTest::keyClick(tab->Table, Qt::Key_Return);
    QLineEdit* editor = OpenEditor(tab);
    // A failed check here returns from this helper only; the calling test goes on to its next
    // line, though it is already marked as failed.
    QVERIFY2(editor, "Enter opens the cell");
    // Emptied with a key of its own, not merely typed over: with an empty text no character
    // follows, and the old number would stay. FiguresFollowTheTyping relies on this to blank a
    // cell.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    Commit(tab, editor);
}

model::SurfaceTexts Surface(const ui::CalculatorWindow& w, std::string_view key)
{
    // Looks the surface up by its key in the model, "wing" for instance. A surface described by
    // the window's fields alone has no entry there.
    for (const auto& [k, s] : w.Document()->CurrentModel().surfaces)
        if (k == key) return s;
    // No entry gives empty texts: no root chord and no panels. Compared with a real surface they
    // differ, so a lost entry fails the test.
    return {};
}

// The wing of the classic example: a straight centre panel and a tapered,
// swept outer one.
const model::SurfaceTexts kCrankedWing{"250", {{"400", "250", "0"}, {"500", "150", "25"}}};
// The glider wing of three panels.
const model::SurfaceTexts kGliderWing{"220", {{"600", "210", "5"}, {"700", "170", "20"}, {"400", "100", "45"}}};

}  // namespace

// The fixture supplies the classic window, its fields by name and the recorded error messages;
// this class adds the dialog opened on that window. Tests for the other layouts build their own
// window and use only the fixture's surroundings. The usual path is Open, Fill, perhaps
// SetSurface, then OpenDialog, and after that typing in the table and reading the window's fields
// or its model.
class SurfacePanelsDialogTest : public QObject, private WindowFixture<ui::TFormKlas> {
    Q_OBJECT

public:
    SurfacePanelsDialogTest() : WindowFixture(kPanelsKlasNames) {}

private:
    // Built on a window it does not own, so it must go before that window does; cleanup keeps that
    // order. Tests also reset it midway to see what stays in the window once the dialog has gone.
    std::unique_ptr<ui::SurfacePanelsDialog> dialog_;

    ui::SurfacePanelsDialog& OpenDialog(ui::CalculatorWindow& w)
    {
        // The new dialog is built before the assignment destroys an old one. A test that opens it
        // a second time resets it first, so that two dialogs never stand on the same window.
        dialog_ = std::make_unique<ui::SurfacePanelsDialog>(&w);
        ShowAndActivate(dialog_.get());
        return *dialog_;
    }
    // Needs OpenDialog first: the pointer is not checked, and after a reset there is no tab to ask
    // for.
    ui::SurfacePanelsTab* WingTab() const { return dialog_->Tab(TSurfaceRole::Wing); }

private slots:
    void init() { SetUpFixture(); }
    void cleanup()
    {
        // Qt Test runs this after a failed test as well, so the dialog may still be open: it goes
        // first, the window after it. The edits leave the model modified and closing would ask
        // about saving, so the answer is arranged beforehand. Tests such as DecimalTexts open no
        // window, hence the check.
        dialog_.reset();
        if (window_) DontSaveWhenAsked();
        TearDownFixture();
    }

    // ---- exact sums ----

    void DecimalTexts_data()
    {
        // The texts are added as decimals, not as binary numbers: 0.1 and 0.2 as doubles would
        // give 0.30000000000000004. The results come out in their shortest form, with no trailing
        // zeros, no leading zeros and no minus before a zero.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");  // "none": no number
        QTest::newRow("tenths") << "sum" << QStringList{"0.1", "0.2"} << "0.3";
        QTest::newRow("signs") << "sum" << QStringList{"80", "-250", "25.5"} << "-144.5";
        QTest::newRow("to zero") << "sum" << QStringList{"-0.5", "0.50"} << "0";
        QTest::newRow("bare separator") << "sum" << QStringList{".5", "7."} << "7.5";
        // An empty text is not a zero. One empty part leaves the whole sum without a number,
        // although 250 alone would be one.
        QTest::newRow("empty") << "sum" << QStringList{"250", ""} << "none";
        QTest::newRow("minus alone") << "sum" << QStringList{"-"} << "none";
        QTest::newRow("two minus") << "sum" << QStringList{"--30"} << "none";
        QTest::newRow("twice") << "twice" << QStringList{"750.55"} << "1501.1";
        QTest::newRow("twice leading zeros") << "twice" << QStringList{"007"} << "14";
        // Halving an odd last digit takes one more decimal place, so 1501 gives 750.5 and 0.01
        // gives 0.005, with nothing rounded away.
        QTest::newRow("half odd") << "half" << QStringList{"1501"} << "750.5";
        QTest::newRow("half small") << "half" << QStringList{"0.01"} << "0.005";
        QTest::newRow("half trailing zeros") << "half" << QStringList{"1500.0"} << "750";
        QTest::newRow("half of nothing") << "half" << QStringList{""} << "none";
    }
    void DecimalTexts()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        // The functions take plain strings with a decimal point. A sum reads the whole list;
        // doubling and halving read its first text, so their rows carry just one.
        std::vector<std::string> in;
        for (const QString& t : texts) in.push_back(t.toStdString());
        std::optional<std::string> out;
        if (operation == "sum") out = ui::decimal_text::Sum(in);
        else if (operation == "twice") out = ui::decimal_text::Twice(in.front());
        else out = ui::decimal_text::Half(in.front());
        // A missing result is turned into the word the rows use for it, so one comparison covers
        // both numbers and refusals.
        QCOMPARE(out ? QString::fromStdString(*out) : QStringLiteral("none"), expected);
    }

    void SeveralPanelsNoteSaysHowMany()
    {
        // The Czech preposition follows the spoken numeral: "ze" before 3 (tří) and 6 (šesti), "z"
        // before 5 (pěti) and 8 (osmi). Hence the numbers tried here, two of each kind.
        QCOMPARE(ui::SeveralPanelsNote(3), QStringLiteral("Plocha ze 3 úseků – upravte v Model ▸ Úseky ploch…"));
        QCOMPARE(ui::SeveralPanelsNote(5), QStringLiteral("Plocha z 5 úseků – upravte v Model ▸ Úseky ploch…"));
        QCOMPARE(ui::SeveralPanelsNote(8), QStringLiteral("Plocha z 8 úseků – upravte v Model ▸ Úseky ploch…"));
        QCOMPARE(ui::SeveralPanelsNote(6), QStringLiteral("Plocha ze 6 úseků – upravte v Model ▸ Úseky ploch…"));
    }

    // ---- the menu and the tabs ----

    void EveryWindowHasTheDialogWithItsSurfaces_data()
    {
        // The layout travels as a plain int, which Qt Test can store in a column without the
        // enumeration being registered as a metatype; the test casts it back.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("classic") << int(model::Layout::Classic) << QStringList{"Křídlo", "VOP"};
        QTest::newRow("biplane") << int(model::Layout::Biplane) << QStringList{"Horní křídlo", "Dolní křídlo", "VOP"};
        QTest::newRow("canard") << int(model::Layout::Canard) << QStringList{"Křídlo", "Přední plocha"};
        QTest::newRow("flying wing") << int(model::Layout::FlyingWing) << QStringList{"Křídlo"};
    }
    void EveryWindowHasTheDialogWithItsSurfaces()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, tabs);
        std::unique_ptr<ui::CalculatorWindow> w;
        switch (model::Layout(layout)) {
        case model::Layout::Classic: w = std::make_unique<ui::TFormKlas>(); break;
        case model::Layout::Biplane: w = std::make_unique<ui::TFormBiplane>(); break;
        case model::Layout::Canard: w = std::make_unique<ui::TFormKachna>(); break;
        case model::Layout::FlyingWing: w = std::make_unique<ui::TFormWing>(); break;
        }
        auto* menu = w->MenuBar()->findChild<QMenu*>(QStringLiteral("MenuModel"));
        QVERIFY(menu);
        auto* action = menu->findChild<QAction*>(QStringLiteral("ActionSurfacePanels"));
        QVERIFY(action);
        // Being a child of the menu is not enough to be shown in it; the action must also be in
        // the menu's own list.
        QVERIFY(menu->actions().contains(action));
        QCOMPARE(action->text(), QStringLiteral("Ú&seky ploch…"));
        // Its mnemonic is the menu's only one of that letter.
        QStringList mnemonics;
        // Collects the letter after the first ampersand of each action, in lower case: "Ú&seky
        // ploch…" gives "s". Two actions with the same letter would make the key step between them
        // instead of triggering one.
        for (const QAction* a : menu->actions()) {
            const qsizetype at = a->text().indexOf(QLatin1Char('&'));
            if (at >= 0) mnemonics << a->text().mid(at + 1, 1).toLower();
        }
        QCOMPARE(mnemonics.count(QStringLiteral("s")), 1);
        ui::SurfacePanelsDialog dialog(w.get());
        QCOMPARE(dialog.Tabs->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i) {
            QCOMPARE(dialog.Tabs->tabText(i), tabs[i]);
            auto* tab = qobject_cast<ui::SurfacePanelsTab*>(dialog.Tabs->widget(i));
            QVERIFY(tab);
            QCOMPARE(tab->Table->horizontalHeaderItem(0)->text(), QStringLiteral("Rozpětí úseku"));
            QCOMPARE(tab->Table->horizontalHeaderItem(1)->text(), QStringLiteral("Hloubka na konci úseku"));
            QCOMPARE(tab->Table->horizontalHeaderItem(2)->text(), QStringLiteral("Úkos náběžné hrany úseku"));
            // A window without any panels entered still shows one row, the single trapezoid its
            // fields describe.
            QCOMPARE(tab->Table->rowCount(), 1);
        }
        w->close();
    }

    // ---- one panel ----

    void OnePanelShowsTheWindowsNumbers()
    {
        ui::TFormKlas& w = Open();
        // Fills the wing alone. The odd span and the decimal commas are chosen to show up any
        // rounding on the way into the table.
        Fill({"1501", "250,5", "150", "-12,5"});
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        QCOMPARE(tab->RootChord->text(), QStringLiteral("250,5"));
        QCOMPARE(tab->Table->rowCount(), 1);
        // The fields hold the span of the whole surface, the table that of one half: 1501 / 2 =
        // 750,5. The chords and the offset pass over unchanged.
        QCOMPARE(Cell(tab, 0, 0), QStringLiteral("750,5"));
        QCOMPARE(Cell(tab, 0, 1), QStringLiteral("150"));
        QCOMPARE(Cell(tab, 0, 2), QStringLiteral("-12,5"));
        // The figures are the window's own trapezoid's.
        const TPanelGeometry g = ComputePanelGeometry({1501, 250.5, 150, -12.5});
        const auto figure = [](double v, const char* unit) {
            // Rounded to two decimals and written with a decimal comma, the way the dialog shows
            // its figures, so that the comparison is one of texts.
            return QString::fromStdString(NumberToText(RoundToDigit(v, -2), ",")) + " " + QString::fromUtf8(unit);
        };
        QCOMPARE(tab->Area->text(), figure(g.AreaDm2, "dm²"));
        QCOMPARE(tab->Span->text(), QStringLiteral("1501 mm"));
        QCOMPARE(tab->Mac->text(), figure(g.Mac, "mm"));
        QCOMPARE(tab->MacStation->text(), figure(g.MacStation, "mm"));
        QCOMPARE(tab->MacLe->text(), figure(g.MacLe, "mm"));
        // Shown without a change, the window keeps its texts and knows no panels.
        dialog_.reset();
        // Had the dialog written its numbers back on opening or closing, the model would now hold
        // a surface or the fields would have changed or been locked.
        QCOMPARE(Field("EditL")->text(), QStringLiteral("1501"));
        QVERIFY(w.Document()->CurrentModel().surfaces.empty());
        QVERIFY(!Field("EditL")->isReadOnly());
    }

    void OnePanelEditedGoesIntoTheDescribedFields()
    {
        ui::TFormKlas& w = Open();
        // The needless ",0" is a marker: a span written back by the dialog would lose it, so its
        // survival below shows that the field was left alone.
        Fill({"1500,0", "250", "150", "50"});
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        TypeCell(tab, 0, 1, "140");
        // Only the changed field is written: the span keeps its text as typed.
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("140"));
        QCOMPARE(Field("EditL")->text(), QStringLiteral("1500,0"));
        TypeCell(tab, 0, 0, "800,5");
        // Doubled back to the whole span: 2 × 800,5 = 1601. As long as there is one panel, an edit
        // in the table is an edit of the fields, and the model gets no surface of its own.
        QCOMPARE(Field("EditL")->text(), QStringLiteral("1601"));
        QVERIFY(w.Document()->CurrentModel().surfaces.empty());
        QVERIFY(!Field("EditL")->isReadOnly());
    }

    // ---- several panels with the keyboard ----

    void PanelsAddedWithTheKeyboardLockTheDescribedFields()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        tab->Table->setFocus();
        tab->Table->setCurrentCell(0, 0);
        // Insert adds a panel behind the current one and opens its span; Tab
        // goes on through its cells.
        QTest::keyClick(tab->Table, Qt::Key_Insert);
        QCOMPARE(tab->Table->rowCount(), 2);
        QLineEdit* editor = OpenEditor(tab);
        QVERIFY(editor);
        // The editor belongs to the new row, not to the row that was current when Insert was
        // pressed.
        QCOMPARE(tab->Delegate->OpenIndex().row(), 1);
        QTest::keyClicks(editor, "250");
        QTest::keyClick(editor, Qt::Key_Tab);
        editor = OpenEditor(tab);
        QVERIFY(editor);
        QCOMPARE(tab->Delegate->OpenIndex().column(), 1);
        QTest::keyClicks(editor, "120");
        QTest::keyClick(editor, Qt::Key_Tab);
        editor = OpenEditor(tab);
        QVERIFY(editor);
        // The minus typed after the digits goes in front.
        QTest::keyClicks(editor, "30-");
        QCOMPARE(editor->text(), QStringLiteral("-30"));
        Commit(tab, editor);
        QCOMPARE(Cell(tab, 1, 0), QStringLiteral("250"));
        QCOMPARE(Cell(tab, 1, 1), QStringLiteral("120"));
        QCOMPARE(Cell(tab, 1, 2), QStringLiteral("-30"));
        const model::SurfaceTexts wing = Surface(w, "wing");
        // The first panel is made from the fields, with half of 1500 as its span; the second is
        // the one just typed. The root chord is held once for the surface, and each later panel
        // starts from the tip chord of the one before it.
        QCOMPARE(wing, (model::SurfaceTexts{"250", {{"750", "150", "50"}, {"250", "120", "-30"}}}));
        // The described fields: the whole outline, read-only, and saying so.
        QCOMPARE(Field("EditL")->text(), QStringLiteral("2000"));
        // The outline is worked out from both panels: span 2 × (750 + 250) = 2000, the root chord
        // as it was, the last panel's tip chord 120, and the offsets added up, 50 − 30 = 20.
        QCOMPARE(Field("EditB1")->text(), QStringLiteral("250"));
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("120"));
        QCOMPARE(Field("EditXn")->text(), QStringLiteral("20"));
        const QString note = QStringLiteral("Plocha ze 2 úseků – upravte v Model ▸ Úseky ploch…");
        for (const char* name : {"EditL", "EditB1", "EditB2", "EditXn"}) {
            // The note is given both as a tooltip and as the accessible description, so someone
            // using a screen reader also learns why the field takes no typing.
            QVERIFY2(Field(name)->isReadOnly(), name);
            QCOMPARE(Field(name)->toolTip(), note);
            QCOMPARE(Field(name)->accessibleDescription(), note);
        }
        // On the window's ground, not the ground of a field to type into.
        QCOMPARE(Field("EditL")->palette().color(QPalette::Base), Field("EditL")->palette().color(QPalette::Window));
        QVERIFY(Field("EditL")->palette().color(QPalette::Base) != Field("EditLvop")->palette().color(QPalette::Base));
        // Also after the desktop's colours have changed.
        QApplication::setPalette(legibility::DarkPalette());
        // Restores the palette even when a check below returns early; otherwise the dark colours
        // would stay for the tests that follow in the same process.
        const auto restore = qScopeGuard([] { QApplication::setPalette(QPalette()); });
        // The change reaches the widgets when the event loop turns.
        QCoreApplication::processEvents();
        QCOMPARE(Field("EditL")->palette().color(QPalette::Base), legibility::DarkPalette().color(QPalette::Window));
        QCOMPARE(Field("EditL")->palette().color(QPalette::Text), legibility::DarkPalette().color(QPalette::Text));
        // Back to the usual colours for the remaining checks; the guard's second reset at the end
        // changes nothing more.
        QApplication::setPalette(QPalette());
        // The tailplane is not touched.
        QVERIFY(!Field("EditLvop")->isReadOnly());
        QCOMPARE(Field("EditLvop")->toolTip(), QStringLiteral("Rozpětí VOP, mm"));
        // Typing into a locked field changes nothing.
        dialog_.reset();
        // The keys are sent straight to the field, so it is its read-only state that has to stop
        // them, not a missing focus.
        QTest::keyClicks(Field("EditL"), "5");
        QCOMPARE(Field("EditL")->text(), QStringLiteral("2000"));
    }

    void CtrlTabGoesToTheNextSurface()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        ui::SurfacePanelsDialog& dialog = OpenDialog(w);
        QCOMPARE(QApplication::focusWidget(), WingTab()->Table);
        QTest::keyClick(WingTab()->Table, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialog.Tabs->currentIndex(), 1);
        // The column has not moved: with Ctrl held, the key must not also count as the plain Tab
        // that steps to the next cell.
        QCOMPARE(WingTab()->Table->currentColumn(), 0);
    }

    void TabLeavesTheTableAfterItsLastCell()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        tab->Table->setFocus();
        tab->Table->setCurrentCell(0, 1);
        QTest::keyClick(tab->Table, Qt::Key_Tab);
        QCOMPARE(tab->Table->currentColumn(), 2);
        QVERIFY(tab->Table->hasFocus());
        QTest::keyClick(tab->Table, Qt::Key_Tab);
        // From the last cell Tab goes on to the next control instead of wrapping round to the
        // first cell, so the keyboard user is not caught in the table.
        QCOMPARE(QApplication::focusWidget(), tab->AddButton);
        // Also from the editor of the last cell, with the text committed.
        tab->Table->setFocus();
        tab->Table->setCurrentCell(0, 2);
        QTest::keyClick(tab->Table, Qt::Key_Return);
        QLineEdit* editor = OpenEditor(tab);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "45");
        QTest::keyClick(editor, Qt::Key_Tab);
        // Leaving by Tab must commit like Enter does: the text is in the cell and in the window's
        // field before the focus arrives at the button.
        QCOMPARE(Cell(tab, 0, 2), QStringLiteral("45"));
        QCOMPARE(Field("EditXn")->text(), QStringLiteral("45"));
        QCOMPARE(QApplication::focusWidget(), tab->AddButton);
    }

    void DeleteRemovesAPanelAndOnePanelUnlocks()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        // Set on the window before the dialog is opened, so the dialog has to read three panels
        // from it. The half spans 600 + 700 + 400 give the 3400 checked next, the offsets 5 + 20 +
        // 45 the 70.
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, kGliderWing);
        QCOMPARE(Field("EditL")->text(), QStringLiteral("3400"));
        QCOMPARE(Field("EditXn")->text(), QStringLiteral("70"));
        QCOMPARE(Field("EditL")->toolTip(), QStringLiteral("Plocha ze 3 úseků – upravte v Model ▸ Úseky ploch…"));
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        QCOMPARE(tab->Table->rowCount(), 3);
        tab->Table->setFocus();
        tab->Table->setCurrentCell(2, 1);
        QTest::keyClick(tab->Table, Qt::Key_Delete);
        QCOMPARE(tab->Table->rowCount(), 2);
        // With the outermost panel gone, the tip of the surface is the tip of the panel before it,
        // 170.
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("170"));
        QCOMPARE(Field("EditL")->toolTip(), QStringLiteral("Plocha ze 2 úseků – upravte v Model ▸ Úseky ploch…"));
        tab->Table->setCurrentCell(0, 0);
        QTest::keyClick(tab->Table, Qt::Key_Delete);
        QCOMPARE(tab->Table->rowCount(), 1);
        // One panel: the described fields are the surface again, editable,
        // with their own tooltips and descriptions.
        QVERIFY(w.Document()->CurrentModel().surfaces.empty());
        // Only the panel 700, 170, 20 is left: the span is 2 × 700. The root chord stays 220,
        // because it belongs to the surface and not to the innermost panel that was deleted.
        QCOMPARE(Field("EditL")->text(), QStringLiteral("1400"));
        QCOMPARE(Field("EditB1")->text(), QStringLiteral("220"));
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("170"));
        QCOMPARE(Field("EditXn")->text(), QStringLiteral("20"));
        for (const char* name : {"EditL", "EditB1", "EditB2", "EditXn"}) QVERIFY2(!Field(name)->isReadOnly(), name);
        QCOMPARE(Field("EditL")->toolTip(), QStringLiteral("Rozpětí křídla, mm"));
        QCOMPARE(Field("EditL")->palette().color(QPalette::Base), Field("EditLvop")->palette().color(QPalette::Base));
        // The field must drop its own palette, not just hold one with the usual colours; with the
        // attribute still set it would keep that palette's colours when the desktop's change.
        QVERIFY(!Field("EditL")->testAttribute(Qt::WA_SetPalette));
        QCOMPARE(Field("EditXn")->accessibleDescription(),
                 QStringLiteral("Záporný, leží-li konec náběžné hrany před kořenem."));
        // The last panel stays.
        QTest::keyClick(tab->Table, Qt::Key_Delete);
        // A surface without panels would have no shape, so the last row is refused with a message
        // and the table stays as it was.
        QCOMPARE(tab->Table->rowCount(), 1);
        QCOMPARE(tab->Message->Warning(), QStringLiteral("Plocha musí mít alespoň jeden úsek."));
    }

    void PanelsMoveTowardsTheTip()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, kGliderWing);
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        tab->Table->setCurrentCell(1, 0);
        QVERIFY(tab->DownButton->isEnabled());
        QTest::mouseClick(tab->DownButton, Qt::LeftButton);
        // The second and third panels have changed places with their numbers unaltered, and the
        // root chord stays where it was. The outline's tip chord therefore becomes 170, from the
        // panel that is now outermost.
        QCOMPARE(Surface(w, "wing"),
                 (model::SurfaceTexts{"220", {{"600", "210", "5"}, {"400", "100", "45"}, {"700", "170", "20"}}}));
        // The selection goes with the moved panel, so pressing again would move the same one. Now
        // at the tip, it has nowhere further to go and the button is disabled.
        QCOMPARE(tab->Table->currentRow(), 2);
        QVERIFY(!tab->DownButton->isEnabled());
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("170"));
        QTest::mouseClick(tab->UpButton, Qt::LeftButton);
        QCOMPARE(Surface(w, "wing"), kGliderWing);
    }

    // ---- refused ----

    void ASpanOfZeroIsRefused()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, kCrankedWing);
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        // Zero is judged by its value, not its spelling, so each of these texts has to be refused.
        for (const char* zero : {"0", "0,00", "00"}) {
            TypeCell(tab, 1, 0, zero);
            // The refused text does not stay in the table: the last good span returns, and the
            // window's surface was never changed.
            QCOMPARE(Cell(tab, 1, 0), QStringLiteral("500"));
            QCOMPARE(tab->Message->Warning(), QStringLiteral("Rozpětí úseku musí být větší než 0 mm."));
            QCOMPARE(Surface(w, "wing"), kCrankedWing);
            // The cell opens again for the span to be typed.
            QTRY_VERIFY(OpenEditor(tab));
            // Closes the editor that opened by itself, so that the next round starts from a closed
            // cell, as TypeCell expects.
            QTest::keyClick(OpenEditor(tab), Qt::Key_Escape);
        }
        // A span of 0,5 is a span; the message goes with the next change.
        TypeCell(tab, 1, 0, "0,5");
        QCOMPARE(Cell(tab, 1, 0), QStringLiteral("0,5"));
        QVERIFY(tab->Message->Warning().isEmpty());
        // 2 × (400 + 0,5) = 801. The small span counts in full and is not rounded away.
        QCOMPARE(Field("EditL")->text(), QStringLiteral("801"));
    }

    void ANinthPanelIsRefused()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        model::SurfaceTexts eight{"300", {}};
        // Eight panels of 100 mm with tip chords 290, 280 and so on down to 220: the largest
        // number allowed, so the next one must fail.
        for (int i = 0; i < 8; ++i) eight.panels.push_back({"100", std::to_string(290 - 10 * i), "5"});
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, eight);
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        QCOMPARE(tab->Table->rowCount(), 8);
        tab->Table->setFocus();
        tab->Table->setCurrentCell(7, 0);
        // The limit is tried by both ways of adding a panel, the key and the button. Neither may
        // add a row or alter the surface.
        QTest::keyClick(tab->Table, Qt::Key_Insert);
        QCOMPARE(tab->Table->rowCount(), 8);
        QCOMPARE(tab->Message->Warning(), QStringLiteral("Plocha může mít nejvýše 8 úseků."));
        QTest::mouseClick(tab->AddButton, Qt::LeftButton);
        QCOMPARE(tab->Table->rowCount(), 8);
        QCOMPARE(Surface(w, "wing"), eight);
        QCOMPARE(Field("EditL")->toolTip(), QStringLiteral("Plocha z 8 úseků – upravte v Model ▸ Úseky ploch…"));
    }

    void AMinusGoesOnlyIntoTheOffset_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // In a span or a chord the minus signs are dropped and the digits kept, so "-25-0" leaves
        // 250.
        QTest::newRow("span") << 0 << "-25-0" << "250";
        QTest::newRow("tip") << 1 << "1-20" << "120";
        // In the offset a minus typed anywhere moves to the front: "1-5" becomes -15. Letters and
        // a second comma are dropped in the next row, so "1a,5,x" leaves 1,5.
        QTest::newRow("offset") << 2 << "1-5" << "-15";
        QTest::newRow("letters and a second comma") << 2 << "1a,5,x" << "1,5";
    }
    void AMinusGoesOnlyIntoTheOffset()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        TypeCell(tab, 0, column, typed);
        QCOMPARE(Cell(tab, 0, column), expected);
    }

    void TheRootChordTakesNoMinus()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        // The old number is selected so that the typing replaces it. The field for the root chord
        // stands outside the table and has to filter its keys itself; its text reaches the window
        // without Enter.
        tab->RootChord->selectAll();
        TypeInto(tab->RootChord, "-26-0");
        QCOMPARE(tab->RootChord->text(), QStringLiteral("260"));
        QCOMPARE(Field("EditB1")->text(), QStringLiteral("260"));
    }

    // ---- the figures as typed ----

    void FiguresFollowTheTyping()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, {"300", {{"250", "270", "80"}, {"500", "130", "100"}}});
        OpenDialog(w);
        ui::SurfacePanelsTab* tab = WingTab();
        tab->Table->setFocus();
        tab->Table->setCurrentCell(1, 2);
        QTest::keyClick(tab->Table, Qt::Key_Return);
        QLineEdit* editor = OpenEditor(tab);
        QVERIFY(editor);
        editor->selectAll();
        // Typed but not committed, so the figures below have to come from the open editor's text
        // together with the other cells. The area can be followed by hand: (300 + 270) / 2 × 250 +
        // (270 + 130) / 2 × 500 = 171 250 mm² on one half, 34,25 dm² on both.
        QTest::keyClicks(editor, "250");
        // Before the cell is committed: the cranked flying wing's own numbers.
        QCOMPARE(tab->Area->text(), QStringLiteral("34,25 dm²"));
        QCOMPARE(tab->Span->text(), QStringLiteral("1500 mm"));
        QCOMPARE(tab->Mac->text(), QStringLiteral("240,24 mm"));
        QCOMPARE(tab->MacStation->text(), QStringLiteral("326,03 mm"));
        QCOMPARE(tab->MacLe->text(), QStringLiteral("127,54 mm"));
        // The window has not taken it yet.
        QCOMPARE(Field("EditXn")->text(), QStringLiteral("180"));
        Commit(tab, editor);
        // Enter hands the offset over: 80 + 250 = 330, where the window still had 80 + 100 = 180 a
        // moment ago.
        QCOMPARE(Field("EditXn")->text(), QStringLiteral("330"));
        // The plan view draws the surface to scale: 1500 mm wide, 330 + 130 mm deep.
        const QTransform t = tab->Plan->Transform();
        QVERIFY(!t.isIdentity());
        // One scale in both directions, otherwise the outline would look more or less swept than
        // it is.
        QCOMPARE(t.m11(), t.m22());
        const QRectF drawn = t.mapRect(QRectF(QPointF(-750, 0), QPointF(750, 460)));
        QVERIFY(drawn.left() >= 0 && drawn.right() <= tab->Plan->width());
        // Above the scale bar.
        QVERIFY(drawn.top() >= 0 && drawn.bottom() <= tab->Plan->height() - 18);
        // The surface also has to fill its space: it reaches the margins in width or in height, to
        // within a pixel. The height gives up 18 more than the width, the strip of the scale bar.
        // Without this check a tiny drawing would pass the ones above.
        QVERIFY(qAbs(drawn.width() - (tab->Plan->width() - 24)) < 1 || qAbs(drawn.height() - (tab->Plan->height() - 24 - 18)) < 1);
        // Every panel's outline and the joint between them, where the
        // transform puts the chord at 250 mm from the centre line.
        drawing::testing::RecordingDevice device;
        // Drawn into a device that records the drawing calls, so the shapes can be compared as
        // coordinates instead of pixels.
        tab->Plan->render(&device);
        const auto& recorded = device.engine;
        // The outline, besides the ground and the frame.
        std::vector<QPolygonF> polygons;
        for (const auto& polygon : recorded.polygons)
            if (polygon.points.size() > 5) polygons.push_back(polygon.points);
        QCOMPARE(polygons.size(), std::size_t(1));
        // Ten corners in millimetres from the root's leading edge. At 250 the edge lies 80 back
        // and the chord of 270 ends at 350; at 750 it lies 330 back and the chord of 130 ends at
        // 460. The left half is the mirror image.
        const QPolygonF outline = t.map(QPolygonF{{-750, 330}, {-250, 80}, {0, 0}, {250, 80}, {750, 330}, {750, 460},
                                                 {250, 350}, {0, 300}, {-250, 350}, {-750, 460}});
        QCOMPARE(polygons.front().size(), outline.size());
        for (const QPointF& corner : outline) {
            // Each corner is looked for among all the recorded points, so it does not matter at
            // which corner or in which direction the outline was drawn.
            bool found = false;
            for (const QPointF& p : polygons.front()) found = found || QLineF(p, corner).length() < 0.01;
            QVERIFY2(found, qPrintable(QStringLiteral("%1 %2").arg(corner.x()).arg(corner.y())));
        }
        std::vector<QLineF> joints;
        for (const auto& line : recorded.lines)
            if (line.style == Qt::DashLine) joints.push_back(line.line);
        // One joint between two panels, seen on both halves. Each is upright, 250 mm from the
        // centre line, and as long as the chord there, 270 mm.
        QCOMPARE(joints.size(), std::size_t(2));
        for (const QLineF& joint : joints) {
            QVERIFY(qAbs(joint.dx()) < 0.01);
            QVERIFY(qAbs(qAbs(joint.x1() - t.map(QPointF(0, 0)).x()) - 250 * t.m11()) < 0.01);
            QVERIFY(qAbs(joint.length() - 270 * t.m11()) < 0.01);
        }
        // The scale bar: 500 mm, the largest round length within a third of the span.
        bool labelled = false;
        for (const auto& text : recorded.texts) labelled = labelled || text.text == QStringLiteral("500 mm");
        QVERIFY(labelled);
        bool bar = false;
        for (const auto& line : recorded.lines)
            bar = bar || (qAbs(line.line.dy()) < 0.01 && qAbs(line.line.length() - 500 * t.m11()) < 0.01);
        QVERIFY(bar);
        // A panel being entered leaves no figures; the plan keeps the panels
        // before it, and none when the first one is not whole.
        TypeCell(tab, 1, 1, "");
        QCOMPARE(tab->Area->text(), QStringLiteral("–"));
        QCOMPARE(tab->Span->text(), QStringLiteral("–"));
        QVERIFY(tab->Plan->Surface());
        // The second panel lacks its tip chord, so the plan falls back to the first. Once that one
        // is blank too there is nothing to draw.
        QCOMPARE(tab->Plan->Surface()->Sections.size(), std::size_t(1));
        TypeCell(tab, 0, 1, "");
        QVERIFY(!tab->Plan->Surface());
    }

    void ReadsInALightAndADarkPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void ReadsInALightAndADarkPalette()
    {
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(legibility::DarkPalette());
        // Set up in the light row too, where it resets a palette that was never changed; it has to
        // be in place before the first check that can return early.
        const auto restore = qScopeGuard([] { QApplication::setPalette(QPalette()); });
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, kGliderWing);
        ui::SurfacePanelsDialog& dialog = OpenDialog(w);
        // A message is put up so that the warning line is measured and its colours checked as
        // well; without one there would be no text to look at.
        WingTab()->Message->SetWarning(QStringLiteral("Plocha může mít nejvýše 8 úseků."));
        // The tab shown and the dialog's button (the note above the tabs wraps).
        QStringList clipped = ClippedTexts(WingTab());
        clipped += ClippedTexts(&dialog).filter(QStringLiteral("CloseButton"));
        for (const QString& c : clipped) qWarning("%s", qPrintable(c));
        QVERIFY(clipped.isEmpty());
        const QStringList illegible = legibility::IllegibleTexts(&dialog);
        QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join('\n')));
        // The plan view: the outline in the text colour on the field ground.
        const QImage plan = WingTab()->Plan->grab().toImage();
        // A point at the middle near the top edge, above the outline, which gives the bare ground
        // to measure the contrast against.
        const QColor ground = plan.pixelColor(plan.width() / 2, 3);
        QCOMPARE(ground, dialog.palette().color(QPalette::Base));
        // A point on the leading edge of the innermost panel. It is swept 5 mm over 600 mm, so 300
        // mm out the edge really lies 2,5 mm back. Hence the rows just above and below are
        // searched and the best contrast taken, which also allows for a line blurred by
        // antialiasing.
        const QPointF rootLe = WingTab()->Plan->Transform().map(QPointF(300, 0));
        double best = 0;
        for (int dy = -2; dy <= 2; ++dy)
            best = std::max(best, legibility::Contrast(plan.pixelColor(rootLe.toPoint() + QPoint(0, dy)), ground));
        QVERIFY2(best >= 3, qPrintable(QString::number(best)));
    }

    // ---- the window's texts, results and model ----

    void AChangeInTheDialogEmptiesTheResults()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, kGliderWing);
        w.Calculate();
        QVERIFY(!Field("EditT")->text().isEmpty());
        QVERIFY(!w.Document()->IsStale());
        OpenDialog(w);
        // A middle panel's chord: no described field changes.
        TypeCell(WingTab(), 1, 1, "175");
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("100"));
        // The window's fields show only the whole outline, so this edit altered none of their
        // texts. The results must therefore be emptied by the change of the surface itself;
        // otherwise a centre of gravity for the old wing would stay on show.
        QVERIFY(Field("EditT")->text().isEmpty());
        QVERIFY(Field("EditProc")->text().isEmpty());
        QVERIFY(w.Document()->IsStale());
        QVERIFY(w.Document()->IsModelModified());
    }

    void TheCalculationTakesThePanels()
    {
        ui::TFormKlas& w = Open();
        // The classic example: a cranked wing, a one-panel tailplane 800 mm behind.
        Fill({"", "", "", "", "520", "140", "100", "20", "800", "10"});
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, kCrankedWing);
        // The wing's fields were left empty on purpose: the surface fills them, here with 2 × (400
        // + 500).
        QCOMPARE(Field("EditL")->text(), QStringLiteral("1800"));
        w.Calculate();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        // The same model is evaluated without the window and its text compared with the one shown,
        // so that the window and the model's own calculation cannot drift apart.
        const model::Evaluation e = model::Evaluate(w.Document()->CurrentModel(), CzechFormat(","));
        QVERIFY(!e.error);
        QCOMPARE(Field("EditT")->text(), QString::fromStdString(e.shownPosition));
        // The neutral point 104,94 mm less 10 % of the mean chord 227,08 mm.
        const double cg = QLocale(QStringLiteral("cs_CZ")).toDouble(Field("EditT")->text());
        // An anchor independent of the program's own evaluation: 104,94 − 22,708 = 82,232. The
        // tolerance of 0,02 leaves room for the rounding of the shown text.
        QVERIFY2(qAbs(cg - (104.94 - 22.708)) < 0.02, qPrintable(Field("EditT")->text()));
    }

    void EveryWindowCalculatesWithItsPanels_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("surface");  // root, then span, tip, offset of each panel
        QTest::addColumn<QString>("percentField");
        // The panels add up to the trapezoid already in the fields: 2 × (100 + 150) = 500, tip
        // 100, offsets 5 + 25 = 30. What differs is the chord of 140 in between, so a calculation
        // that read the fields alone would give the old result.
        QTest::newRow("classic tailplane")
            << int(model::Layout::Classic) << kPanelsKlasTexts << int(TSurfaceRole::Tailplane)
            << QStringList{"150", "100", "140", "5", "150", "100", "25"} << "EditProc";
        QTest::newRow("biplane lower wing")
            << int(model::Layout::Biplane)
            << QStringList{"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "60", "10"}
            << int(TSurfaceRole::LowerWing) << QStringList{"220", "250", "200", "10", "250", "140", "30"} << "EditTproc";
        QTest::newRow("biplane upper wing")
            << int(model::Layout::Biplane)
            << QStringList{"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "60", "10"}
            << int(TSurfaceRole::UpperWing) << QStringList{"250", "300", "250", "0", "300", "150", "50"} << "EditTproc";
        // The canard's two rows change the outline as well: here the tip chord goes from 100 to 60
        // and the offset from 0 to 20, while the span stays 2 × (100 + 100) = 400.
        QTest::newRow("canard foreplane")
            << int(model::Layout::Canard) << QStringList{"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"}
            << int(TSurfaceRole::Foreplane) << QStringList{"100", "100", "100", "0", "100", "60", "20"} << "EditTproc";
        QTest::newRow("canard wing")
            << int(model::Layout::Canard) << QStringList{"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"}
            << int(TSurfaceRole::Wing) << QStringList{"200", "200", "200", "0", "300", "120", "60"} << "EditTproc";
    }
    void EveryWindowCalculatesWithItsPanels()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, texts);
        QFETCH(int, role);
        QFETCH(QStringList, surface);
        QFETCH(QString, percentField);
        std::unique_ptr<ui::CalculatorWindow> w;
        switch (model::Layout(layout)) {
        case model::Layout::Classic: w = std::make_unique<ui::TFormKlas>(); break;
        case model::Layout::Biplane: w = std::make_unique<ui::TFormBiplane>(); break;
        case model::Layout::Canard: w = std::make_unique<ui::TFormKachna>(); break;
        case model::Layout::FlyingWing: w = std::make_unique<ui::TFormWing>(); break;
        }
        // The field names come from the model, in its order, and the row's texts are matched to
        // them by position, so a row needs a text for each field of its layout.
        const auto fields = model::Fields(model::Layout(layout));
        for (std::size_t i = 0; i < fields.size(); ++i)
            w->findChild<QLineEdit*>("Edit" + QString::fromUtf8(fields[i].name.data(), fields[i].name.size()))
                ->setText(texts[int(i)]);
        model::SurfaceTexts panels{surface[0].toStdString(), {}};
        // After the root chord the list goes on in threes. With seven texts the loop takes the
        // panels starting at 1 and 4 and then stops; an incomplete three at the end would be left
        // out.
        for (int i = 1; i + 2 < surface.size(); i += 3)
            panels.panels.push_back({surface[i].toStdString(), surface[i + 1].toStdString(), surface[i + 2].toStdString()});
        // The outline stays that of the one trapezoid the fields held.
        const QString before = [&] {
            // Calculated once with the fields alone, to have a result that the panels must change.
            w->Calculate();
            return w->findChild<QLineEdit*>(percentField)->text();
        }();
        ui::SurfacePanels::Of(w.get())->SetSurface(TSurfaceRole(role), panels);
        // Setting the surface empties the old result at once, before anything is calculated again.
        // That also ensures the text read below is a new one.
        QVERIFY(w->findChild<QLineEdit*>(percentField)->text().isEmpty());
        w->Calculate();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        const model::Evaluation e = model::Evaluate(w->Document()->CurrentModel(), CzechFormat(","));
        QVERIFY(!e.error);
        QCOMPARE(w->findChild<QLineEdit*>(percentField)->text(), QString::fromStdString(e.shownPercent));
        // Agreement with the evaluation alone would not show that the panels were used; the result
        // also has to differ from that of the single trapezoid.
        QVERIFY(w->findChild<QLineEdit*>(percentField)->text() != before);
        DontSaveWhenAsked();
        w->close();
    }

    void TheFlyingWingOfSeveralPanelsGivesItsResultAtOnce()
    {
        ui::TFormWing w;
        ShowAndActivate(&w);
        w.findChild<QLineEdit*>("EditR")->setText("5");
        // The wing comes from the surface alone; the test types nothing but EditR. The offsets 80
        // + 250 fill EditX with 330.
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, {"300", {{"250", "270", "80"}, {"500", "130", "250"}}});
        QCOMPARE(w.findChild<QLineEdit*>("EditL")->text(), QStringLiteral("1500"));
        QCOMPARE(w.findChild<QLineEdit*>("EditX")->text(), QStringLiteral("330"));
        w.Calculate();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        const model::Evaluation e = model::Evaluate(w.Document()->CurrentModel(), CzechFormat(","));
        QVERIFY(!e.error);
        // With several panels the result comes from the lattice, so EditT is already filled when
        // Calculate returns and can be read without waiting.
        QCOMPARE(e.source, model::ResultSource::Lattice);
        QVERIFY(!w.findChild<QLineEdit*>("EditT")->text().isEmpty());
        QCOMPARE(w.findChild<QLineEdit*>("EditT")->text(), QString::fromStdString(e.shownPosition));
        QVERIFY(e.stage1);
        QCOMPARE(w.findChild<QLineEdit*>("EditStih")->text(), QString::fromStdString(e.stage1->shownAspectRatio));
        // Span squared over area: 1500² / 342 500 = 6,57, from the same wing whose area is worked
        // out in FiguresFollowTheTyping.
        QVERIFY2(qAbs(e.stage1->aspectRatio - 6.57) < 0.05, qPrintable(w.findChild<QLineEdit*>("EditStih")->text()));
        DontSaveWhenAsked();
        w.close();
    }

    void TheModelCarriesThePanels()
    {
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, kGliderWing);
        const model::Model m = w.Document()->CurrentModel();
        QCOMPARE(m.surfaces.size(), std::size_t(1));
        QCOMPARE(m.surfaces.front().first, std::string("wing"));
        QCOMPARE(m.surfaces.front().second, kGliderWing);
        QCOMPARE(m.Text("L"), std::string("3400"));
        ui::TFormKlas other;
        // An empty path shows the model without a file belonging to it. The second window has to
        // rebuild panels, outline and locked fields from the model alone.
        other.Document()->ShowModel(m, QString());
        QCOMPARE(ui::SurfacePanels::Of(&other)->Surfaces(), m.surfaces);
        QVERIFY(other.findChild<QLineEdit*>("EditL")->isReadOnly());
        // There and back without loss: what the second window reads out equals what it was given,
        // texts and surfaces alike.
        QCOMPARE(other.Document()->CurrentModel(), m);
        // "Nový model" and "Vynulovat" leave no panels behind.
        w.ResetFields();
        QVERIFY(w.Document()->CurrentModel().surfaces.empty());
        QVERIFY(!Field("EditL")->isReadOnly());
    }

    void AFilesOnePanelSurfaceStaysTheFieldsOwn()
    {
        ui::TFormKlas& w = Open();
        model::Model m = model::Model::Empty(model::Layout::Classic);
        for (int i = 0; i < kPanelsKlasTexts.size(); ++i) m.texts[std::size_t(i)] = kPanelsKlasTexts[i].toStdString();
        // The one panel describes the same trapezoid as the fields, 2 × 750 = 1500, so file and
        // fields do not contradict each other.
        m.surfaces = {{"wing", {"250", {{"750", "150", "50"}}}}};
        w.Document()->ShowModel(m, QString());
        // A single panel set in the dialog is dissolved into the fields, but one that came with a
        // model is kept. Dropping it on opening would make an untouched file count as modified.
        QCOMPARE(w.Document()->CurrentModel().surfaces, m.surfaces);
        QVERIFY(!w.Document()->IsModelModified());
        QVERIFY(!Field("EditL")->isReadOnly());
        // Typed into, the fields are the surface: the panel goes.
        TypeInto(Field("EditB2"), "0");
        // The 0 is typed behind the 150 already there. From then on the kept panel would say
        // something other than the field, so it is dropped and the field holds.
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("1500"));
        QVERIFY(w.Document()->CurrentModel().surfaces.empty());
        QVERIFY(w.Document()->IsModelModified());
    }

    void SavedAndReopened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("glider.lumavek");
        ui::TFormKlas& w = Open();
        Fill(kPanelsKlasTexts);
        // Decimals and a negative offset, written with the model's decimal point, so that a
        // conversion to the fields' comma and back would show.
        const model::SurfaceTexts typed{"220.5", {{"600", "210.25", "5"}, {"700", "170", "-2.5"}}};
        ui::SurfacePanels::Of(&w)->SetSurface(TSurfaceRole::Wing, typed);
        QCOMPARE(Surface(w, "wing"), typed);
        w.Calculate();
        const QString result = Field("EditT")->text();
        QVERIFY(!result.isEmpty());
        QVERIFY(w.Document()->SaveTo(path));
        QVERIFY(!w.Document()->IsModelModified());
        // Read from the disk without a window, so a fault in saving is not hidden by a matching
        // one in opening.
        const model::Expected<model::Model> read = model::Read(path.toStdString());
        QVERIFY2(read.has_value(), read.has_value() ? "" : read.error().Message().c_str());
        QCOMPARE(read->surfaces.size(), std::size_t(1));
        QCOMPARE(read->surfaces.front().second, typed);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A file with panels is marked version 2; the next test holds the other side, that one
        // without them stays at version 1.
        QVERIFY(file.readAll().contains("\"version\": 2"));
        ui::TFormKlas other;
        ShowAndActivate(&other);
        QVERIFY(other.Document()->OpenModelFile(path));
        QCOMPARE(other.Document()->CurrentModel().surfaces, read->surfaces);
        QVERIFY(!other.Document()->IsModelModified());
        QCOMPARE(other.findChild<QLineEdit*>("EditL")->text(), QStringLiteral("2600"));
        QVERIFY(other.findChild<QLineEdit*>("EditL")->isReadOnly());
        // Calculated again from the file: the same result to the last digit.
        QTRY_COMPARE(other.findChild<QLineEdit*>("EditT")->text(), result);
        other.close();
    }

    void AVersionOneFileStaysVersionOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plain.lumavek");
        model::Model plain = model::Model::Empty(model::Layout::Classic);
        for (int i = 0; i < kPanelsKlasTexts.size(); ++i) plain.texts[std::size_t(i)] = kPanelsKlasTexts[i].toStdString();
        // Save returns an error if there is one, so a false value means the file was written.
        QVERIFY(!model::Save(path, plain));
        ui::TFormKlas& w = Open();
        QVERIFY(w.Document()->OpenModelFile(path));
        // Looked at, the dialog changes nothing.
        OpenDialog(w);
        // Opened and closed without an edit. If merely looking created a surface, the file would
        // be saved in the newer form for no reason.
        dialog_.reset();
        QVERIFY(!w.Document()->IsModelModified());
        QVERIFY(w.Document()->CurrentModel().surfaces.empty());
        // A one-panel surface edited in the dialog is an edit of the fields.
        OpenDialog(w);
        TypeCell(WingTab(), 0, 1, "140");
        dialog_.reset();
        QVERIFY(w.Document()->IsModelModified());
        QVERIFY(w.Document()->CurrentModel().surfaces.empty());
        QCOMPARE(Field("EditB2")->text(), QStringLiteral("140"));
        // Saved to the file it was opened from, this time with a real edit, so the bytes read
        // below are newly written ones.
        QVERIFY(w.Document()->Save());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("\"version\": 1"));
        // Not even an empty list may be written: a plain model keeps the plain form.
        QVERIFY(!bytes.contains("surfaces"));
    }
};

// The class is declared in a source file, so the moc output included below has to be compiled with
// it; without it the test slots could not be found and the program would not link.
LUMAVEK_UI_TEST(SurfacePanelsDialogTest)

#include "surface_panels_dialog_test.moc"
