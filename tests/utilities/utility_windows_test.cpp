// Kolinda's, Merota's and Sarvina's windows: caption, menus, buttons, key
// filter, tab order and reset in one table over the three, then each
// window's worked examples typed in as a user types them, the results read
// from the fields, and the refusals of bad input with their messages.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "kolinda/kolinda_window.h"
#include "merota/merota_window.h"
#include "model/model.h"
#include "model/model_save.h"
#include "sarvina/plan_view.h"
#include "sarvina/sarvina_window.h"
#include "forms/errors.h"
#include "tests/support/test_classes.h"

namespace {

class UtilityApplication : public forms::Application {
public:
    UtilityApplication(int& argc, char** argv) : forms::Application(argc, argv, kolinda::kProgram) {}
};

// One of the three windows, made anew for each check.
struct WindowCase {
    const char* Name;
    std::function<std::unique_ptr<forms::UtilityWindow>()> Make;
    QString Caption;
    const char* FirstNumberField;  // a field with the number filter
    QString Default;               // its text after "Vynulovat" ("" when none)
    QStringList TabOrder;          // from the first control on
};

const QList<WindowCase>& Windows()
{
    static const QList<WindowCase> windows{
        {"Kolinda", [] { return std::make_unique<kolinda::TKolindaWindow>(); },
         QStringLiteral("Kolinda 1.0 \"Přepočet rozměrů vrtule\""), "EditFraction", QStringLiteral("75"),
         {"EditNotation", "EditBlades", "RadioReading1", "RadioReading2", "EditFraction", "EditMeasuredAngle",
          "EditMeasuredRadius", "EditRpm", "EditNewBlades", "EditNewDiameter", "EditNewPitch", "RadioSolveDiameter"}},
        {"Merota", [] { return std::make_unique<merota::TMerotaWindow>(); },
         QStringLiteral("Merota 1.0 \"Výpočet převodového poměru\""), "EditLoadFactor", QStringLiteral("0,85"),
         {"EditKv", "RadioCells", "EditCells", "RadioVolts", "EditVoltage", "EditLoadFactor", "RadioTargetRpm",
          "EditPropellerRpm", "RadioTargetSpeed", "EditPitchSpeed", "EditPitch", "ComboToothSize", "EditPinionMin",
          "EditPinionMax", "EditSpurMin", "EditSpurMax", "EditEfficiency", "EditPairCount", "Button1", "Button2",
          "Button3"}},
        {"Sarvina", [] { return std::make_unique<sarvina::TSarvinaWindow>(); },
         QStringLiteral("Sarvina 1.0 \"Výpočet plochy křídla\""), "EditMass", QString(),
         {"RadioPanels", "RadioEllipse", "RadioArea", "EditRootChord", "EditPanelSpan1", "EditPanelTip1",
          "EditPanelOffset1", "EditPanelSpan2"}},
    };
    return windows;
}

template <class T = QLineEdit>
T* Child(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no %s", name);
    return child;
}

// Types into a field as a user does: selecting what is there, then the keys.
void Type(QWidget* w, const char* name, const QString& text)
{
    QLineEdit* field = Child(w, name);
    field->setFocus();
    field->selectAll();
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
}

QString Text(QWidget* w, const char* name) { return Child(w, name)->text(); }

// The messages the windows reported instead of showing boxes.
struct Reports {
    Reports() { forms::SetErrorInterceptor([this](const QString& m) { messages << m; }); }
    ~Reports() { forms::SetErrorInterceptor({}); }
    QStringList messages;
};

}  // namespace

class UtilityWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("cs_CZ"))); }

    void commonContract_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Windows().size(); ++i) QTest::newRow(Windows()[i].Name) << i;
    }
    // Caption, the menus and their entries, the three buttons never the
    // default one, the number filter, Esc and Enter closing nothing, the
    // reset bringing back the defaults and emptying the results.
    void commonContract()
    {
        QFETCH(int, index);
        const WindowCase& c = Windows()[index];
        const auto w = c.Make();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->windowTitle(), c.Caption);
        // The toolset's icon: the centre-of-gravity picture is Lumavek's alone.
        QCOMPARE(w->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
        QStringList menus;
        for (QAction* action : w->MenuBar()->actions()) {
            QStringList entries;
            for (QAction* entry : action->menu()->actions())
                if (!entry->isSeparator()) entries << entry->text();
            menus << action->text() + ':' + entries.join('|');
        }
        const QString file = QString::fromLatin1(c.Name) == QLatin1String("Sarvina")
                                 ? QStringLiteral("&Soubor:&Otevřít model…|&Zavřít")
                                 : QStringLiteral("&Soubor:&Zavřít");
        QCOMPARE(menus, (QStringList{file, QStringLiteral("Nápo&věda:&Jak na to?|&O programu")}));
        QCOMPARE(w->Button1->text(), QStringLiteral("Výpočet"));
        QCOMPARE(w->Button2->text(), QStringLiteral("Vynulovat"));
        QCOMPARE(w->Button3->text(), QStringLiteral("Zavřít"));
        for (QPushButton* b : {w->Button1, w->Button2, w->Button3}) QVERIFY(!b->autoDefault() && !b->isDefault());
        // The tab order leads from the first input to the buttons and on.
        // The designed tab chain (Tab visits the checked one of a radio group).
        QStringList order{c.TabOrder.first()};
        for (QWidget* at = w->findChild<QWidget*>(c.TabOrder.first()); order.size() < c.TabOrder.size();) {
            at = at->nextInFocusChain();
            if (at->focusPolicy() != Qt::NoFocus) order << at->objectName();
        }
        QCOMPARE(order, c.TabOrder);

        QLineEdit* field = Child(w.get(), c.FirstNumberField);
        Type(w.get(), c.FirstNumberField, QStringLiteral("2.5x,3"));
        QCOMPARE(field->text(), QStringLiteral("2,53"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        w->Button2->click();
        QCOMPARE(field->text(), c.Default);
        QVERIFY(!w->HelpLines().isEmpty());
        // Each menu entry opens its window: the help, the about box, the
        // file dialog.
        QStringList opened;
        QStringList entries{"ActionHowTo", "ActionAbout"};
        if (QString::fromLatin1(c.Name) == QLatin1String("Sarvina")) entries << "ActionOpen";
        for (const QString& entry : entries) {
            QTimer::singleShot(0, [&opened] {
                QWidget* modal = QApplication::activeModalWidget();
                opened << (modal ? modal->windowTitle() : QStringLiteral("nic"));
                if (modal) modal->close();
            });
            w->findChild<QAction*>(entry)->trigger();
        }
        QStringList expected{QStringLiteral("Kolinda 1.0  \"Jak na to?\""), QStringLiteral("O programu")};
        if (entries.size() == 3) expected << QStringLiteral("Otevřít model");
        QCOMPARE(opened, expected);
        w->Button3->click();
        QVERIFY(!w->isVisible());
    }

    // 10×6 at 10 000 rpm: the dimensions, 14,29° at 75 % R, 15° at 100 mm
    // gives 168,4 mm, 91,4 km/h = 25,4 m/s and a tip speed of 133 m/s.
    void kolindaWorkedExample()
    {
        kolinda::TKolindaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Type(&w, "EditNotation", QStringLiteral("10x6"));
        Type(&w, "EditMeasuredAngle", QStringLiteral("15"));
        Type(&w, "EditMeasuredRadius", QStringLiteral("100"));
        Type(&w, "EditRpm", QStringLiteral("10000"));
        w.Button1->click();
        const QStringList shown{Text(&w, "EditDiameterIn"), Text(&w, "EditDiameterMm"), Text(&w, "EditDiameterCm"),
                                Text(&w, "EditPitchIn"),    Text(&w, "EditPitchMm"),    Text(&w, "EditPitchCm"),
                                Text(&w, "EditRadiusAt"),   Text(&w, "EditAngle"),      Text(&w, "EditPitchOfAngleMm"),
                                Text(&w, "EditPitchSpeedKmh"), Text(&w, "EditPitchSpeedMs"), Text(&w, "EditTipSpeed")};
        QCOMPARE(shown, (QStringList{"10", "254", "25,4", "6", "152,4", "15,24", "95,2", "14,29", "168,4", "91,4",
                                     "25,4", "133"}));
        QVERIFY(w.LabelNotes->text().contains(QStringLiteral("bez skluzu")));
        // An edit empties the results.
        Type(&w, "EditRpm", QStringLiteral("20000"));
        QCOMPARE(Text(&w, "EditAngle"), QString());
        // 20 000 rpm: the tip above 180 m/s, said on screen.
        w.Button1->click();
        QCOMPARE(Text(&w, "EditTipSpeed"), QStringLiteral("266"));
        QVERIFY(w.LabelNotes->text().contains(QStringLiteral("vyšší než 180 m/s")));
    }

    // A packed code offers both readings, the likelier chosen; the other
    // one chosen is the one computed.
    void kolindaPackedCodeReadings()
    {
        kolinda::TKolindaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Type(&w, "EditNotation", QStringLiteral("5046"));
        QVERIFY(w.RadioReading1->text().startsWith(QStringLiteral("5 × 4,6 in")));
        QVERIFY(w.RadioReading2->text().startsWith(QStringLiteral("50 × 4,6 in")));
        QVERIFY(w.RadioReading1->isChecked());
        w.Button1->click();
        QCOMPARE(Text(&w, "EditDiameterIn"), QStringLiteral("5"));
        Type(&w, "EditNotation", QStringLiteral("1047"));
        QVERIFY(w.RadioReading2->isChecked());
        w.Button1->click();
        QCOMPARE(Text(&w, "EditDiameterIn") + ' ' + Text(&w, "EditPitchIn"), QStringLiteral("10 4,7"));
        w.RadioReading1->setChecked(true);
        QCOMPARE(Text(&w, "EditDiameterIn"), QString());
        w.Button1->click();
        QCOMPARE(Text(&w, "EditDiameterIn") + ' ' + Text(&w, "EditPitchIn"), QStringLiteral("1 4,7"));
        // A written propeller has one reading; the notation takes letters,
        // blanks and "×", which the number fields' filter would drop.
        Type(&w, "EditNotation", QStringLiteral("254x152 mm"));
        QCOMPARE(Text(&w, "EditNotation"), QStringLiteral("254x152 mm"));
        QVERIFY(w.RadioReading1->text().endsWith(QStringLiteral("(zapsaný rozměr)")));
        QVERIFY(w.RadioReading2->isHidden());
    }

    // 13×6 two-blade against 11×7 three-blade: −0,04 % by D³·H·√(B−1);
    // the pitch kept at 6 in: 11,58 in by that rule; 13×8 at 9 750 rpm and
    // 14×6 at equal power by D⁴·H: 9 722 rpm.
    void kolindaEquivalentPropeller()
    {
        kolinda::TKolindaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Type(&w, "EditNotation", QStringLiteral("13x6"));
        Type(&w, "EditNewBlades", QStringLiteral("3"));
        Type(&w, "EditNewDiameter", QStringLiteral("11"));
        Type(&w, "EditNewPitch", QStringLiteral("7"));
        w.RadioSolveNone->setChecked(true);
        w.Button1->click();
        QCOMPARE(w.TableRules->item(1, 0)->text(), QStringLiteral("D³·H·√(B−1)"));
        QCOMPARE(w.TableRules->item(1, 2)->text(), QStringLiteral("13 182"));
        QCOMPARE(w.TableRules->item(1, 3)->text(), QStringLiteral("13 176"));
        QCOMPARE(w.TableRules->item(1, 5)->text(), QStringLiteral("−0,04"));
        QVERIFY(w.LabelNotes->text().contains(QStringLiteral("ne fyzikální zákon")));
        Type(&w, "EditNewDiameter", QString());
        Type(&w, "EditNewPitch", QStringLiteral("6"));
        w.RadioSolveDiameter->setChecked(true);
        // The dimension to be found is not typed.
        QVERIFY(!w.EditNewDiameter->isEnabled());
        QVERIFY(w.EditNewPitch->isEnabled() && w.EditNewBlades->isEnabled());
        w.Button1->click();
        QCOMPARE(w.TableRules->item(1, 4)->text(), QStringLiteral("11,58"));
        QCOMPARE(w.TableRules->horizontalHeaderItem(4)->text(), QStringLiteral("Průměr in"));
        QVERIFY(!Text(&w, "EditSpread").isEmpty());

        w.RadioSolveNone->setChecked(true);
        Type(&w, "EditNotation", QStringLiteral("13x8"));
        Type(&w, "EditRpm", QStringLiteral("9750"));
        Type(&w, "EditNewBlades", QStringLiteral("2"));
        Type(&w, "EditNewDiameter", QStringLiteral("14"));
        w.Button1->click();
        QCOMPARE(w.TableRules->item(2, 0)->text(), QStringLiteral("D⁴·H"));
        QCOMPARE(w.TableRules->item(2, 6)->text(), QStringLiteral("9 722"));
    }

    // A text that cannot be used is refused with its message, the focus in
    // its field, and no results left.
    void refusals_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("typed");  // field=text pairs
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Kolinda: empty notation") << 0 << QStringList{} << "Zadejte rozměr vrtule, například „10x6“ nebo „1047“."
                                                 << "EditNotation";
        QTest::newRow("Kolinda: no separator") << 0 << QStringList{"EditNotation=10-6"}
                                               << "V zápisu „10-6“ chybí znak „x“ mezi průměrem a stoupáním."
                                               << "EditNotation";
        QTest::newRow("Kolinda: five blades") << 0 << QStringList{"EditNotation=10x6", "EditBlades=5"}
                                              << "Počet listů vrtule musí být 2, 3 nebo 4." << "EditBlades";
        QTest::newRow("Kolinda: angle 90°") << 0 << QStringList{"EditNotation=10x6", "EditMeasuredAngle=90", "EditMeasuredRadius=100"}
                                            << "Úhel listu musí být větší než 0° a menší než 90°." << "EditMeasuredAngle";
        QTest::newRow("Merota: no kv") << 1 << QStringList{} << "Zadejte konstantu motoru kv." << "EditKv";
        QTest::newRow("Merota: empty range") << 1 << QStringList{"EditKv=1000", "EditPitchSpeed=60", "EditPitch=10", "EditPinionMax=8"}
                                             << "Největší počet zubů pastorku je menší než nejmenší; rozsah je prázdný." << "EditPinionMax";
        QTest::newRow("Sarvina: no panel") << 2 << QStringList{"EditRootChord=200"} << "Zadejte alespoň jeden úsek křídla."
                                           << "EditPanelSpan1";
        QTest::newRow("Sarvina: second panel without tip") << 2
            << QStringList{"EditRootChord=200", "EditPanelSpan1=1000", "EditPanelTip1=150", "EditPanelSpan2=500"}
            << "Zadejte hloubku na konci úseku č. 2." << "EditPanelTip2";
        QTest::newRow("Sarvina: fuselage too wide") << 2
            << QStringList{"EditRootChord=200", "EditPanelSpan1=1000", "EditPanelTip1=150", "EditFuselageWidth=1000"}
            << "Trup musí být užší než rozpětí křídla." << "EditFuselageWidth";
    }
    void refusals()
    {
        QFETCH(int, index);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        const auto w = Windows()[index].Make();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
        for (const QString& t : typed) {
            const QStringList parts = t.split('=');
            Type(w.get(), parts[0].toLatin1().constData(), parts[1]);
        }
        Reports reports;
        w->Button1->click();
        QCOMPARE(reports.messages.size(), 1);
        if (!message.isEmpty()) QCOMPARE(reports.messages.first(), message);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // No result of the texts before the refused one is left standing.
        for (QLineEdit* field : w->findChildren<QLineEdit*>())
            if (forms::Tag(field) > 0 && !w->EntryFields().contains(field)) QCOMPARE(field->text(), QString());
    }

    // kv 1000, 3 cells, 0,85: 9 435 rpm; 10 in at 60 km/h: 3 937 rpm,
    // G = 2,397; module 0,5: 10/24, 18/43, 13/31.
    void merotaWorkedExample()
    {
        merota::TMerotaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(Text(&w, "EditCells") + ' ' + Text(&w, "EditEfficiency") + ' ' + w.ComboToothSize->currentText(),
                 QStringLiteral("3 0,95 modul 0,5 mm"));
        Type(&w, "EditKv", QStringLiteral("1000"));
        Type(&w, "EditPitchSpeed", QStringLiteral("60"));
        Type(&w, "EditPitch", QStringLiteral("10"));
        w.Button1->click();
        QCOMPARE(Text(&w, "EditMotorRpm"), QStringLiteral("9 435"));
        QCOMPARE(Text(&w, "EditTargetRpm"), QStringLiteral("3 937"));
        QCOMPARE(Text(&w, "EditRatio"), QStringLiteral("2,3965"));
        QCOMPARE(Text(&w, "EditTorque"), QStringLiteral("2,28"));
        QStringList rows;
        for (int r = 0; r < 3; ++r) {
            QStringList cells;
            for (int c : {0, 1, 2, 3, 4}) cells << w.TablePairs->item(r, c)->text();
            rows << cells.join(' ');
        }
        QCOMPARE(rows, (QStringList{"10/24 2,400 +0,15 2 8,5", "18/43 2,389 −0,32 žádný 15,25",
                                    "13/31 2,385 −0,50 žádný 11,0"}));
        QCOMPARE(w.TablePairs->rowCount(), 5);
        QVERIFY(w.LabelNotes->text().contains(QStringLiteral("odhad")));
        w.Button2->click();
        QCOMPARE(w.TablePairs->rowCount(), 0);
        QCOMPARE(Text(&w, "EditKv") + Text(&w, "EditRatio"), QString());
    }

    // 45 dm² and 1 200 g: 26,7 g/dm², 3,98, glider; 744 in² and 7,5 lb:
    // 48,0 dm², 70,9 g/dm², 10,2; an ellipse of 11,2 m by 2,56 m: 22,52 m².
    // Each loading names the area it refers to.
    void sarvinaWorkedExamples()
    {
        sarvina::TSarvinaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.RadioArea->setChecked(true);
        Type(&w, "EditArea", QStringLiteral("45"));
        Type(&w, "EditMass", QStringLiteral("1200"));
        w.Button1->click();
        QCOMPARE(Text(&w, "EditWingLoading") + ' ' + Text(&w, "EditWingCube") + ' ' + Text(&w, "EditWingBand"),
                 QStringLiteral("26,7 3,98 větroň"));
        QCOMPARE(w.LabelWingLoading->text(), QStringLiteral("Na plochu křídla 45,0 dm²"));
        QCOMPARE(Text(&w, "EditTotalLoading"), QString());
        Type(&w, "EditArea", QStringLiteral("744"));
        w.ComboAreaUnit->setCurrentIndex(1);
        Type(&w, "EditMass", QStringLiteral("7,5"));
        w.ComboMassUnit->setCurrentIndex(2);
        w.Button1->click();
        QCOMPARE(Text(&w, "EditWingArea") + ' ' + Text(&w, "EditWingLoading") + ' ' + Text(&w, "EditWingCube"),
                 QStringLiteral("48,0 70,9 10,2"));
        w.RadioEllipse->setChecked(true);
        Type(&w, "EditEllipseSpan", QStringLiteral("11200"));
        Type(&w, "EditEllipseRoot", QStringLiteral("2560"));
        Type(&w, "EditMass", QString());
        w.Button1->click();
        QCOMPARE(Text(&w, "EditWingAreaM2"), QStringLiteral("22,52"));
        QCOMPARE(Text(&w, "EditWingLoading"), QString());
    }

    // The fuselage's covered part counted or not, and the tailplane giving
    // the loading on the whole lifting area, each labelled with its area.
    void sarvinaPanelsFuselageAndTailplane()
    {
        sarvina::TSarvinaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Type(&w, "EditRootChord", QStringLiteral("200"));
        Type(&w, "EditPanelSpan1", QStringLiteral("2000"));
        Type(&w, "EditPanelTip1", QStringLiteral("200"));
        Type(&w, "EditFuselageWidth", QStringLiteral("100"));
        Type(&w, "EditTailplaneArea", QStringLiteral("5"));
        Type(&w, "EditMass", QStringLiteral("1200"));
        w.Button1->click();
        QCOMPARE(Text(&w, "EditWingArea") + ' ' + Text(&w, "EditCoveredArea") + ' ' + Text(&w, "EditCountedArea") + ' '
                     + Text(&w, "EditLiftingArea") + ' ' + Text(&w, "EditSpan") + ' ' + Text(&w, "EditAspectRatio"),
                 QStringLiteral("40,0 2,0 40,0 45,0 2 000 10,00"));
        // A rectangle: its SAT is its chord, a quarter of the span out.
        QCOMPARE(Text(&w, "EditMeanChord") + ' ' + Text(&w, "EditMac") + ' ' + Text(&w, "EditMacStation") + ' '
                     + Text(&w, "EditTaper"),
                 QStringLiteral("200,0 200,0 500,0 1,00"));
        QVERIFY(w.LabelNotes->text().contains(QStringLiteral("SAT leží 500,0 mm od osy modelu")));
        // The plan view: both halves, the fuselage's part shaded.
        QCOMPARE(w.PlanView->Outline().boundingRect(), QRectF(-1000, 0, 2000, 200));
        const QImage plan = w.PlanView->grab().toImage();
        const QPoint centre = plan.rect().center();
        QCOMPARE(QColor(plan.pixel(centre)), QColor(200, 200, 200));
        QCOMPARE(QColor(plan.pixel(centre + QPoint(200, 0))), QColor(255, 255, 213));
        QCOMPARE(QColor(plan.pixel(centre + QPoint(360, 0))), QColor(Qt::white));
        QCOMPARE(w.LabelWingLoading->text(), QStringLiteral("Na plochu křídla 40,0 dm²"));
        QCOMPARE(w.LabelTotalLoading->text(), QStringLiteral("Na celkovou nosnou plochu 45,0 dm²"));
        QCOMPARE(Text(&w, "EditWingLoading") + ' ' + Text(&w, "EditTotalLoading"), QStringLiteral("30,0 26,7"));
        w.CheckCovered->setChecked(false);
        QCOMPARE(Text(&w, "EditWingLoading"), QString());
        QVERIFY(w.PlanView->Outline().isEmpty());
        w.Button1->click();
        QCOMPARE(w.LabelWingLoading->text(), QStringLiteral("Na křídlo mimo trup 38,0 dm²"));
        QCOMPARE(Text(&w, "EditWingLoading"), QStringLiteral("31,6"));
        w.Button2->click();
        QVERIFY(w.CheckCovered->isChecked());
        QCOMPARE(Text(&w, "EditRootChord") + Text(&w, "EditWingArea"), QString());
    }

    // The plan view's outline: the panels' spans halved on each side, the
    // leading edge moved back by each panel's offset; an ellipse about its
    // straight quarter-chord line; nothing for an area alone.
    void sarvinaPlanOutline()
    {
        sarvina::TWingInput panels;
        panels.RootChord = 250;
        panels.Panels = {{1000, 150, 20}, {400, 100, -10}};
        QCOMPARE(sarvina::WingOutline(panels),
                 (QPolygonF{{0, 0}, {500, 20}, {700, 10}, {700, 110}, {500, 170}, {0, 250},
                            {0, 250}, {-500, 170}, {-700, 110}, {-700, 10}, {-500, 20}, {0, 0}}));
        sarvina::TWingInput ellipse;
        ellipse.Planform = sarvina::TPlanform::Ellipse;
        ellipse.EllipseSpan = 11200;
        ellipse.EllipseRootChord = 2560;
        const QPolygonF e = sarvina::WingOutline(ellipse);
        QCOMPARE(e.boundingRect(), QRectF(-5600, 0, 11200, 2560));
        // The tip on the quarter-chord line.
        QCOMPARE(e[24], QPointF(5600, 640));
        sarvina::TWingInput area;
        area.Planform = sarvina::TPlanform::Area;
        QVERIFY(sarvina::WingOutline(area).isEmpty());
    }

    // "Otevřít model…": a classic model's wing panels (one side's spans in
    // the file, both sides' in the window) and its tailplane's area.
    void sarvinaTakesTheWingOfAModel()
    {
        namespace model = lumavek::model;
        model::Model m = model::Model::Empty(model::Layout::Classic);
        m.Text("L") = "1600";
        m.Text("B1") = "250";
        m.Text("B2") = "150";
        m.Text("Xn") = "0";
        m.Text("Lvop") = "500";
        m.Text("B1vop") = "120";
        m.Text("B2vop") = "80";
        m.Text("Xnv") = "0";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("křídlo.lumavek"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(model::Serialize(m)));
        file.close();
        sarvina::TSarvinaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Reports reports;
        forms::Guarded([&] { w.OpenModelFile(path); });
        QCOMPARE(reports.messages, QStringList());
        QCOMPARE(Text(&w, "EditRootChord"), QStringLiteral("250"));
        QCOMPARE(Text(&w, "EditPanelSpan1") + ' ' + Text(&w, "EditPanelTip1") + ' ' + Text(&w, "EditPanelSpan2"),
                 QStringLiteral("1600 150 "));
        QCOMPARE(Text(&w, "EditTailplaneArea"), QStringLiteral("5"));
        // 1,6 m × 0,2 m, computed at once.
        QCOMPARE(Text(&w, "EditWingArea"), QStringLiteral("32,0"));
        // A wing entered as panels: one side's spans in the model, both
        // sides' in the window.
        m.surfaces.push_back({"wing", {"250", {{"300", "250", "0"}, {"500", "150", "20"}}}});
        forms::Guarded([&] { w.TakeModel(m); });
        QCOMPARE(reports.messages, QStringList());
        QCOMPARE(Text(&w, "EditPanelSpan1") + ' ' + Text(&w, "EditPanelTip1") + ' ' + Text(&w, "EditPanelSpan2") + ' '
                     + Text(&w, "EditPanelTip2") + ' ' + Text(&w, "EditPanelOffset2"),
                 QStringLiteral("600 250 1000 150 20"));
        // 0,6 m × 0,25 m + 1 m × 0,2 m.
        QCOMPARE(Text(&w, "EditWingArea"), QStringLiteral("35,0"));
        // A biplane has two wings: refused, the window unchanged.
        forms::Guarded([&] { w.TakeModel(model::Model::Empty(model::Layout::Biplane)); });
        QCOMPARE(reports.messages.size(), 1);
        QVERIFY(reports.messages.first().startsWith(QStringLiteral("Model je dvouplošník")));
        QCOMPARE(Text(&w, "EditPanelSpan2"), QStringLiteral("1000"));
        reports.messages.clear();
        // A file that is no model is refused with the model reader's message.
        forms::Guarded([&] { w.OpenModelFile(dir.filePath(QStringLiteral("není.lumavek"))); });
        QCOMPARE(reports.messages.size(), 1);
        QVERIFY(reports.messages.first().contains(QStringLiteral("není.lumavek")));
    }
};

LUMAVEK_QT_TEST(UtilityWindowsTest, UtilityApplication)

#include "utility_windows_test.moc"
