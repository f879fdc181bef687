// The chooser: its tiles and highlight, and opening the calculator windows.

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/form1.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Listed in Tag order, so index i belongs to the picture with Tag i + 1. Comparing the whole list
// also catches a second red frame, not just a missing one.
QList<QColor> Fills(const ui::TForm1& w)
{
    return {w.Shape1->BrushColor(), w.Shape2->BrushColor(), w.Shape3->BrushColor(),
            w.Shape4->BrushColor()};
}

// The move is sent twice to the same point, so a test using this should judge only the end state
// and never count moves.
void MoveOver(QWidget* image)
{
    QTest::mouseMove(image, image->rect().center());
    // mouseMove on offscreen may not reach a widget with mouse tracking.
    MoveMouse(image, image->rect().center());
}

// Runs inspect on the modal window of the class a click opens, then closes it.
bool WhileOpen(QWidget* clicked, const char* windowClass, const std::function<void(ui::CalculatorWindow&)>& inspect)
{
    // Stays false when no modal window came up or it was of another class, so callers wrap the
    // call in QVERIFY.
    bool seen = false;
    // Set before the click, because the modal window holds mouseClick until it closes; the timer
    // then fires inside that wait. Queued after the click, the lambda would run too late for the
    // return value.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<ui::CalculatorWindow*>(QApplication::activeModalWidget());
        // className() includes the namespaces, so windowClass must be written in full, such as
        // "lumavek::ui::TFormWing".
        if (!window || QLatin1String(window->metaObject()->className()) != QLatin1String(windowClass)) return;
        // Focus checks in inspect need an active window. On a timeout inspect still runs, but the
        // false result fails the caller's QVERIFY.
        seen = QTest::qWaitForWindowActive(window);
        QCoreApplication::processEvents();
        inspect(*window);
        // Needed for an inspect that only looks; userComputes has already pressed the window's own
        // close button by now.
        window->close();
    });
    QTest::mouseClick(clicked, Qt::LeftButton);
    return seen;
}

// Gives null when no child has both this name and this type. Callers use the result unchecked, so
// the name must exist in the window passed in.
template <class Field = QLineEdit>
Field* Named(ui::CalculatorWindow& c, const char* name)
{
    return c.findChild<Field*>(QString::fromLatin1(name));
}
// Only the file name, so expected values don't depend on the picture folder. The window must have
// a Picture().
QString ShownPicture(ui::CalculatorWindow& c) { return QFileInfo(c.Picture()->Source()).fileName(); }

// Types the texts into the entry fields from the first on, as a user would,
// over what they held, presses the compute button and reads the results and
// the picture.
QStringList TypeAndCompute(ui::CalculatorWindow& c, const QStringList& texts, const QStringList& results)
{
    // Typing goes to whichever widget has focus. A second calculation in the same window starts
    // with the focus away from the first field, so it is set back here.
    c.EntryFields().first()->setFocus(Qt::TabFocusReason);
    for (const QString& text : texts) {
        // Makes the typed text replace the old one, as the canard's second calculation needs. The
        // cast gives null on anything but a line edit, so texts must not outnumber the fields that
        // Tab reaches in a row.
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
        Type(text);
        PressTab();
    }
    QTest::mouseClick(Named<QPushButton>(c, "Button1"), Qt::LeftButton);
    QStringList shown;
    for (const QString& result : results) shown << c.findChild<QLineEdit*>(result)->text();
    // The picture comes last, after the results in the order asked for: the canard's first
    // calculation gives "34", "68", "", "kachna11.gif".
    return shown << ShownPicture(c);
}

// Both worked examples of the flying wing, the second read off the chart
// with the mouse.
QStringList UseFlyingWing(ui::CalculatorWindow& c)
{
    // An unchecked cast, valid because WhileOpen has compared the class name before it calls in
    // here.
    auto& f = static_cast<ui::TFormWing&>(c);
    QStringList results;
    // Neither sets the focus nor selects old text: the first batch relies on a fresh window
    // focusing its first field, the second on the setFocus call below.
    auto typeAll = [](const QStringList& texts) {
        for (const QString& text : texts) {
            Type(text);
            PressTab();
        }
    };
    typeAll({"2000", "250", "150", "200", "5"});
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    // The percentage is the position over the second typed value: 132,5 / 250 = 53 %.
    results << f.EditAlfa->text() << f.EditStih->text() << f.EditT->text() << f.EditTproc->text();
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    // Mouse focus does not select a line edit's text as Tab focus does, so Button5 must have
    // emptied the field or the new digits would join the old ones.
    f.EditL->setFocus(Qt::MouseFocusReason);
    typeAll({"1000", "300", "90", "210", "5"});
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    results << f.EditAlfa->text() << f.EditStih->text();
    // Eight moves down the chart at x = 140, ending at y = 200, where the click below lands.
    // EditXC is read before that click, so it must follow the bare movement.
    for (int y = 60; y <= 200; y += 20) MoveMouse(f.PaintBox1, QPoint(140, y));
    results << f.EditXC->text();
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(140, 200));
    // Moves far away after the click. EditXC must still read 0,236 afterwards, which shows that
    // the click fixed the value.
    MoveMouse(f.PaintBox1, QPoint(300, 250));
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    // The same relation as in the first example, now with 300 as the second value: 125,93 / 300 =
    // 41,98 %.
    results << f.EditXC->text() << f.EditT->text() << f.EditTproc->text();
    return results;
}

}  // namespace

// Named: the test class's lambdas hold a tile.
namespace chooser_tiles {

// A tile of the chooser and the window it opens.
struct Tile {
    const char* Row;
    // A function rather than a widget, because the table outlives each test's chooser and must
    // find the tile in the current one.
    std::function<QWidget*(ui::TForm1&)> Image;
    const char* Window;  // its class
    // A fresh window: the first field, what the user types there and into
    // a result field, the number of its text fields and the first picture.
    QString FirstField;
    QString Typed;
    QString ResultField;
    // Entry and result fields together: 15 + 2 = 17 for the biplane, 10 + 3 = 13 for the canard. A
    // field added to a window changes this number.
    int Fields;
    QString FirstPicture;
    std::function<void(ui::CalculatorWindow&)> AlsoInFirst;
    std::function<void(ui::CalculatorWindow&)> AlsoInSecond;
    // The user's calculations and what they showed; the button that closes.
    std::function<QStringList(ui::CalculatorWindow&)> Use;
    // Compared as a whole list, so it must follow the order in which Use collects its values.
    QStringList Results;
    // Object name of the button, which differs between windows: Button2 in the classic and biplane
    // ones, Button3 in the other two.
    QString Close;
};

const QList<Tile>& Tiles()
{
    // Built once, on the first call. Test rows carry only an index into this list, so the
    // references taken from it stay valid throughout.
    static const QList<Tile> tiles = {
        {"classic", [](ui::TForm1& w) { return w.Image4; }, "lumavek::ui::TFormKlas", "EditL", "1500", "EditT", 12,
         "klasika01.gif", {}, {},
         [](ui::CalculatorWindow& c) {
             // The two results check each other: 109,81 / 250 = 43,92 %, with 250 the second value
             // typed.
             return TypeAndCompute(c, {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"},
                                   {"EditT", "EditProc"});
         },
         {"109,81", "43,92", "klasika11.gif"}, "Button2"},
        {"flying wing", [](ui::TForm1& w) { return w.Image3; }, "lumavek::ui::TFormWing", "EditL", "1000", "EditT",
         10, "wing01.gif",
         [](ui::CalculatorWindow& c) {
             // Closes the first window in the middle of a measurement, so that AlsoInSecond can
             // show that none of it carries over.
             auto& f = static_cast<ui::TFormWing&>(c);
             QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
             QVERIFY(f.Measuring());
         },
         [](ui::CalculatorWindow& c) {
             auto& f = static_cast<ui::TFormWing&>(c);
             QVERIFY(!f.Measuring());
             QVERIFY(!f.Button2->isEnabled());
         },
         &UseFlyingWing,
         {"9,9", "10", "132,5", "53", "17,5", "5,1", "0,236", "0,236", "125,93", "41,98"}, "Button3"},
        // Typed with the stagger's minus after its digits.
        {"biplane", [](ui::TForm1& w) { return w.Image2; }, "lumavek::ui::TFormBiplane", "EditLh", "1200", "EditT",
         17, "biplane01.gif", {}, {},
         [](ui::CalculatorWindow& c) {
             // EditTproc is asked for first, so the percentage precedes the position: 46,09 / 250
             // = 18,44 %.
             return TypeAndCompute(c, {"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80",
                                       "30", "650", "60-", "10"},
                                   {"EditTproc", "EditT"});
         },
         {"18,44", "46,09", "biplane16.gif"}, "Button2"},
        // Two calculations, the second typed over the first.
        {"canard", [](ui::TForm1& w) { return w.Image1; }, "lumavek::ui::TFormKachna", "EditL", "1000", "EditTza",
         13, "kachna01.gif", {}, {},
         [](ui::CalculatorWindow& c) {
             // EditT and EditTza take turns: the first calculation fills EditT with 68 and the
             // second fills EditTza with 13,42. The empty string in each group shows that the
             // other side was cleared.
             const QStringList results = {"EditTproc", "EditT", "EditTza"};
             return TypeAndCompute(c, {"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"}, results)
                    + TypeAndCompute(c, {"1000", "200", "200", "0", "300", "50", "50", "0", "300", "5"}, results);
         },
         {"34", "68", "", "kachna11.gif", "6,71", "", "13,42", "kachna12.gif"}, "Button3"},
    };
    return tiles;
}

}  // namespace chooser_tiles

using namespace chooser_tiles;

class Form1Test : public QObject {
    Q_OBJECT

    // The tests only read the pictures.
    const FixtureFolder* folder_ = nullptr;
    // Made anew for each test row, so messages from one row can't fail the next.
    std::unique_ptr<ErrorRecorder> errors_;

private slots:
    void init()
    {
        errors_ = std::make_unique<ErrorRecorder>();
        folder_ = &SharedFolder();
    }
    void cleanup()
    {
        // Released before the checks, because a failing QVERIFY2 returns at once and would leave
        // the recorder in place.
        errors_.reset();
        QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open");
        // The picture folder is shared between tests, so a change made by one would alter what the
        // later ones read.
        QVERIFY2(SharedFolderChanges().isEmpty(), qPrintable(SharedFolderChanges()));
    }

    void layoutAndCaptions()
    {
        ui::TForm1 w;
        ExpectClientArea(w, QSize(359, 311));
        // Equal limits mean the user can't resize the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.GroupBox1->title(), QStringLiteral("Vyber požadovaný typ modelu "));
        QCOMPARE(w.GroupBox1->geometry(), QRect(8, 8, 345, 265));
        QCOMPARE(w.Button1->geometry(), QRect(144, 280, 75, 25));
        QCOMPARE(w.Button1->text(), QStringLiteral("Konec"));
        // A grid of two by two with gaps of 8 pixels: 8 + 160 + 8 = 176 across and 24 + 112 + 8 =
        // 144 down.
        const QList<QPoint> frames = {{8, 24}, {176, 24}, {8, 144}, {176, 144}};
        const QList<ui::Shape*> shapes = {w.Shape1, w.Shape2, w.Shape3, w.Shape4};
        const QList<ui::PictureArea*> images = {w.Image1, w.Image2, w.Image3, w.Image4};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(shapes[i]->geometry(), QRect(frames[i], QSize(160, 112)));
            // Each picture sits 3 pixels inside its frame on all sides, 160 - 6 = 154 by 112 - 6 =
            // 106, which leaves the frame's fill visible as the highlight.
            QCOMPARE(images[i]->geometry(), QRect(frames[i] + QPoint(3, 3), QSize(154, 106)));
            QCOMPARE(images[i]->Picture().size(), QSize(154, 106));
            QCOMPARE(ui::Tag(images[i]), i + 1);
        }
        // The first frame is red before any mouse movement.
        QCOMPARE(Fills(w), (QList<QColor>{Qt::red, Qt::white, Qt::white, Qt::white}));
        const QStringList clipped = ClippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    void showingSetsTheTitles()
    {
        // Both titles start out wrong, so the test passes only if showing the window sets them.
        ui::SetApplicationTitle(QStringLiteral("something else"));
        ui::TForm1 w;
        w.setWindowTitle(QString());
        ShowAndActivate(&w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Lumavek 1.0"));
        QCOMPARE(ui::ApplicationTitle(), QStringLiteral("Lumavek 1.0"));
    }

    void creatingRecordsTheProgramsFolder()
    {
        // A wrong folder is set first, so only the constructor can account for the right one.
        ui::SetAppFolder(QStringLiteral("/elsewhere"));
        ui::TForm1 w;
        QCOMPARE(ui::AppFolder(), ui::ExecutableFolder());
    }

    // Start-up builds only the chooser.
    void noCalculatorWindowAhead()
    {
        ui::TForm1 w;
        ShowAndActivate(&w);
        // Dialogs owned by the chooser must not exist at all, even hidden; among the other
        // top-level windows only visible dialogs count.
        QVERIFY(w.findChildren<QDialog*>().isEmpty());
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QDialog*>(top) || !top->isVisible());
    }

    void highlightFollowsTheMouse_data()
    {
        QTest::addColumn<QList<int>>("path");    // the pictures crossed, by Tag
        QTest::addColumn<int>("red");           // the frame left red
        QTest::newRow("canard to classic") << QList<int>{1, 4} << 4;
        QTest::newRow("over all of them") << QList<int>{1, 2, 3, 4, 3} << 3;
        QTest::newRow("biplane only") << QList<int>{2} << 2;
        // With no picture crossed, the starting highlight on frame 1 has to survive the move over
        // the button.
        QTest::newRow("nothing crossed") << QList<int>{} << 1;
    }
    void highlightFollowsTheMouse()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, red);
        ui::TForm1 w;
        ShowAndActivate(&w);
        const QList<ui::PictureArea*> images = {w.Image1, w.Image2, w.Image3, w.Image4};
        for (int tag : path) MoveOver(images[tag - 1]);
        // Leaving the pictures keeps the highlight.
        MoveOver(w.Button1);
        QList<QColor> expected(4, Qt::white);
        expected[red - 1] = Qt::red;
        QCOMPARE(Fills(w), expected);
    }

    void otherTagsChangeNothing()
    {
        ui::TForm1 w;
        // 7 lies outside the Tags 1 to 4, so the highlight must go by the Tag and not by which
        // picture it is.
        ui::SetTag(w.Image2, 7);
        MoveOver(w.Image2);
        QCOMPARE(Fills(w), (QList<QColor>{Qt::red, Qt::white, Qt::white, Qt::white}));
    }

    // Each opening of a tile makes a fresh window, empty and at its first
    // field's picture, which is freed when it closes.
    void tileOpensAFreshWindowEachTime_data()
    {
        QTest::addColumn<int>("tile");
        for (int i = 0; i < Tiles().size(); ++i) QTest::newRow(Tiles()[i].Row) << i;
    }
    void tileOpensAFreshWindowEachTime()
    {
        QFETCH(int, tile);
        const Tile& row = Tiles()[tile];
        // The flying wing's state lives outside its window, so an earlier row could otherwise
        // affect this one.
        ui::ResetWingState();
        ui::TForm1 w;
        // Comes after the chooser is built, because its constructor sets the program's folder
        // anew.
        folder_->Use();
        ShowAndActivate(&w);
        QWidget* image = row.Image(w);
        // Starts as false, so the check after the window has closed also fails if the lambda never
        // got this far.
        bool firstEmpty = false;
        QVERIFY(WhileOpen(image, row.Window, [&](ui::CalculatorWindow& c) {
            auto* first = c.findChild<QLineEdit*>(row.FirstField);
            firstEmpty = first->text().isEmpty();
            QCOMPARE(QApplication::focusWidget(), first);
            QTest::keyClicks(first, row.Typed);
            // Fills a result field as well, so the second opening shows that neither entries nor
            // results are kept.
            c.findChild<QLineEdit*>(row.ResultField)->setText(QStringLiteral("1"));
            QVERIFY(QApplication::activeModalWidget() == &c);
            if (row.AlsoInFirst) row.AlsoInFirst(c);
            DontSaveWhenAsked();
        }));
        QVERIFY(firstEmpty);
        QStringList texts;
        QString picture;
        QVERIFY(WhileOpen(image, row.Window, [&](ui::CalculatorWindow& c) {
            for (QLineEdit* field : c.findChildren<QLineEdit*>()) texts << field->text();
            // A window without a Picture() of its own has its picture path in the wing state
            // instead.
            picture = c.Picture() ? QFileInfo(c.Picture()->Source()).fileName()
                                  : QFileInfo(ui::WingState().PicturePath).fileName();
            if (row.AlsoInSecond) row.AlsoInSecond(c);
        }));
        // One comparison checks both the number of fields and that each is empty.
        QCOMPARE(texts, QStringList(row.Fields, QString()));
        QCOMPARE(picture, row.FirstPicture);
        // A closed window that was merely hidden would still be found here as a child of the
        // chooser.
        QVERIFY(w.findChildren<ui::CalculatorWindow*>().isEmpty());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // From the chooser to the result and back.
    void userComputes_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QStringList>("expected");
        for (int i = 0; i < Tiles().size(); ++i) QTest::newRow(Tiles()[i].Row) << i << Tiles()[i].Results;
    }
    void userComputes()
    {
        QFETCH(int, tile);
        QFETCH(QStringList, expected);
        const Tile& row = Tiles()[tile];
        ui::ResetWingState();
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        QWidget* image = row.Image(w);
        MoveOver(image);
        QStringList results;
        QVERIFY(WhileOpen(image, row.Window, [&](ui::CalculatorWindow& c) {
            results = row.Use(c);
            // Has to come before the click on the close button, as the question would come up
            // during that click.
            DontSaveWhenAsked();
            QTest::mouseClick(c.findChild<QPushButton*>(row.Close), Qt::LeftButton);
        }));
        QCOMPARE(results, expected);
        // The chooser must be usable again once the modal window is gone.
        QVERIFY(w.isEnabled() && w.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(errors_->Messages().isEmpty());
    }

    void konecClosesTheChooser()
    {
        ui::TForm1 w;
        ShowAndActivate(&w);
        MoveOver(w.Image3);
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

// The moc file is included below because a class with Q_OBJECT defined in a .cpp file needs its
// generated code in the same file.
LUMAVEK_UI_TEST(Form1Test)
#include "form1_test.moc"
