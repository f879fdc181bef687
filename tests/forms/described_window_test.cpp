// A described window as a new program of the toolset builds it with the
// kit: caption, two entry groups, a result, "Výpočet", "Vynulovat",
// "Zavřít", the menus "Soubor" and "Nápověda" and a status bar. The window
// is measured, typed into, calculated, reset and closed as a user would.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include "forms/application.h"
#include "forms/described_window.h"
#include "forms/fonts.h"
#include "tests/support/test_classes.h"

namespace {

const forms::Program kProgram{QStringLiteral("Zkouska"), QStringLiteral("cz.hangarix.Zkouska"),
                              QStringLiteral("Zkouška 1.0")};

class KitApplication : public forms::Application {
public:
    KitApplication(int& argc, char** argv) : forms::Application(argc, argv, kProgram) {}
};

// The window of a small program: area = length × width.
class AreaWindow : public forms::DescribedWindow {
public:
    AreaWindow() : DescribedWindow(nullptr, QStringLiteral("Výpočet plochy"), QSize(300, 160), QPoint(40, 30))
    {
        const forms::EntryBoxLayout box{QSize(130, 41), QRect(8, 14, 70, 21), QPoint(84, 18)};
        Length = AddEntryGroup(this, Entry(box, {"GroupBox1", "Délka", {8, 8}, "EditA", forms::kNumber, "a.gif", "Label1"}));
        Width = AddEntryGroup(this, Entry(box, {"GroupBox2", "Šířka", {8, 56}, "EditB", forms::kNumber, "b.gif", "Label2"}));
        QGroupBox* result = AddGroupBox(this, QStringLiteral("GroupBox3"), QStringLiteral("Plocha"), QRect(150, 8, 142, 41));
        Area = AddResultField(result, QStringLiteral("EditS"), QRect(8, 14, 90, 21), 1);
        ColourResultGroup(result, {});
        const QFont font = forms::UiFont(8);
        Compute = AddButton(QStringLiteral("Button1"), QStringLiteral("Výpočet"), QRect(8, 120, 90, 28), font, [this] {
            ShowNumber(Area, Length->text().replace(',', '.').toDouble() * Width->text().replace(',', '.').toDouble());
        });
        Reset = AddButton(QStringLiteral("Button2"), QStringLiteral("Vynulovat"), QRect(104, 120, 90, 28), font,
                          [this] { ResetFields(); });
        Close = AddButton(QStringLiteral("Button3"), QStringLiteral("Zavřít"), QRect(200, 120, 90, 28), font,
                          [this] { close(); });
        // The result after the buttons: not the order of creation.
        SetTabOrder({Length, Width, Compute, Reset, Close, Area});
        QMenu* file = forms::AddMenu(MenuBar(), QStringLiteral("MenuFile"), QStringLiteral("&Soubor"));
        forms::AddMenuAction(file, QStringLiteral("ActionClose"), QStringLiteral("&Zavřít"), QKeySequence::Close,
                             [this] { close(); });
        QMenu* help = forms::AddMenu(MenuBar(), QStringLiteral("MenuHelp"), QStringLiteral("Nápo&věda"));
        forms::AddMenuAction(help, QStringLiteral("ActionAbout"), QStringLiteral("&O programu"),
                             QKeySequence::UnknownKey, [] {});
    }

    QLineEdit* Length = nullptr;
    QLineEdit* Width = nullptr;
    QLineEdit* Area = nullptr;
    QPushButton* Compute = nullptr;
    QPushButton* Reset = nullptr;
    QPushButton* Close = nullptr;
    QList<QLineEdit*> edited;

protected:
    void EntryEdited(QLineEdit* field) override { edited.append(field); }
};

}  // namespace

class DescribedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("cs_CZ"))); }

    // The client at its designed size below the menu bar, the status bar
    // below it, the window as large as the three together and at its place;
    // the controls at their coordinates in the client.
    void theWindowStandsAsDescribed()
    {
        AreaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Výpočet plochy"));
        QCOMPARE(w.Client()->size(), QSize(300, 160));
        QVERIFY(w.StatusBar());
        QCOMPARE(w.StatusBar()->objectName(), QStringLiteral("StatusBar"));
        QCOMPARE(w.size(), QSize(300, w.MenuBar()->height() + 160 + w.StatusBar()->height()));
        QCOMPARE(w.Client()->y(), w.MenuBar()->height());
        QCOMPARE(w.pos(), QPoint(40, 30));
        QCOMPARE(w.Length->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
        QCOMPARE(w.Length->parentWidget()->parentWidget(), w.Client());
        QCOMPARE(w.Width->parentWidget()->geometry(), QRect(8, 56, 130, 41));
        QCOMPARE(w.Width->geometry(), QRect(8, 14, 70, 21));
        QCOMPARE(w.Compute->geometry(), QRect(8, 120, 90, 28));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("mm"));
        QStringList menus;
        for (QAction* action : w.MenuBar()->actions()) menus << action->menu()->objectName() + ':' + action->text();
        QCOMPARE(menus, (QStringList{"MenuFile:&Soubor", "MenuHelp:Nápo&věda"}));
        QCOMPARE(w.EntryFields(), (QList<QLineEdit*>{w.Length, w.Width}));
        QCOMPARE(w.FieldPicture(w.Width), QStringLiteral("b.gif"));
    }

    // Tab goes the described way; no button is the default one, and neither
    // Enter nor Esc presses one or closes the window.
    void keysGoTheDescribedWay()
    {
        AreaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Length->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget*>{w.Length, w.Width, w.Compute, w.Reset, w.Close, w.Area}));
        for (QPushButton* button : {w.Compute, w.Reset, w.Close}) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
        w.Length->setFocus();
        QTest::keyClicks(w.Length, QStringLiteral("2"));
        QTest::keyClick(w.Length, Qt::Key_Return);
        QTest::keyClick(w.Length, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Area->text(), QString());
    }

    // Typed through the key filter, calculated, shown with the locale's
    // separator; a changed entry empties the result (the same text set again
    // changes nothing); "Vynulovat" empties the fields; "Zavřít" closes.
    void typedTextsAreCalculatedAndReset()
    {
        AreaWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.Length, QStringLiteral("2.5x"));
        QTest::keyClicks(w.Width, QStringLiteral("4"));
        QCOMPARE(w.Length->text(), QStringLiteral("2,5"));
        w.Compute->click();
        QCOMPARE(w.Area->text(), QStringLiteral("10"));
        const int edits = int(w.edited.size());
        w.Width->setText(QStringLiteral("4"));
        QCOMPARE(w.Area->text(), QStringLiteral("10"));
        QCOMPARE(int(w.edited.size()), edits);
        w.Width->setText(QStringLiteral("3"));
        QCOMPARE(w.Area->text(), QString());
        QCOMPARE(w.edited.last(), w.Width);
        w.Compute->click();
        QCOMPARE(w.Area->text(), QStringLiteral("7,5"));
        w.Reset->click();
        QCOMPARE(w.Length->text() + w.Width->text() + w.Area->text(), QString());
        w.Close->click();
        QVERIFY(!w.isVisible());
    }

    // The kit's application object set up for the program it was given.
    void theApplicationIsTheProgramsOwn()
    {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Zkouska"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("cz.hangarix.Zkouska"));
        QCOMPARE(forms::ApplicationTitle(), QStringLiteral("Zkouška 1.0"));
        QCOMPARE(QByteArray(QApplication::style()->metaObject()->className()), QByteArray("forms::WindowStyle"));
    }
};

LUMAVEK_QT_TEST(DescribedWindowTest, KitApplication)

#include "described_window_test.moc"
