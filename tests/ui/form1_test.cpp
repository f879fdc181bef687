// The chooser: its tiles and highlight, and opening the calculator windows.

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "form1.h"
#include "form_biplane.h"
#include "form_kachna.h"
#include "form_klas.h"
#include "form_wing.h"
#include "platform.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

QList<QColor> Fills(const ui::TForm1& w)
{
    return {w.Shape1->BrushColor(), w.Shape2->BrushColor(), w.Shape3->BrushColor(),
            w.Shape4->BrushColor()};
}

void MoveOver(QWidget* image)
{
    QTest::mouseMove(image, image->rect().center());
    // mouseMove on offscreen may not reach a widget with mouse tracking.
    MoveMouse(image, image->rect().center());
}

// Runs inspect on the modal window a click opens, then closes it.
template <class Window>
bool WhileOpen(QWidget* clicked, const std::function<void(Window&)>& inspect)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) return;
        seen = QTest::qWaitForWindowActive(window);
        QCoreApplication::processEvents();
        inspect(*window);
        window->close();
    });
    QTest::mouseClick(clicked, Qt::LeftButton);
    return seen;
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

    // The tests only read the pictures.
    const FixtureFolder* folder_ = nullptr;
    std::unique_ptr<ErrorRecorder> errors_;

private slots:
    void init()
    {
        errors_ = std::make_unique<ErrorRecorder>();
        folder_ = &SharedFolder();
    }
    void cleanup()
    {
        errors_.reset();
        QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open");
        QVERIFY2(SharedFolderChanges().isEmpty(), qPrintable(SharedFolderChanges()));
    }

    void layoutAndCaptions()
    {
        ui::TForm1 w;
        ExpectClientArea(w, QSize(359, 311));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.GroupBox1->title(), QStringLiteral("Vyber požadovaný typ modelu "));
        QCOMPARE(w.GroupBox1->geometry(), QRect(8, 8, 345, 265));
        QCOMPARE(w.Button1->geometry(), QRect(144, 280, 75, 25));
        QCOMPARE(w.Button1->text(), QStringLiteral("Konec"));
        const QList<QPoint> frames = {{8, 24}, {176, 24}, {8, 144}, {176, 144}};
        const QList<ui::Shape*> shapes = {w.Shape1, w.Shape2, w.Shape3, w.Shape4};
        const QList<ui::PictureArea*> images = {w.Image1, w.Image2, w.Image3, w.Image4};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(shapes[i]->geometry(), QRect(frames[i], QSize(160, 112)));
            QCOMPARE(images[i]->geometry(), QRect(frames[i] + QPoint(3, 3), QSize(154, 106)));
            QCOMPARE(images[i]->Picture().size(), QSize(154, 106));
            QCOMPARE(ui::Tag(images[i]), i + 1);
        }
        QCOMPARE(Fills(w), (QList<QColor>{Qt::red, Qt::white, Qt::white, Qt::white}));
        const QStringList clipped = ClippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    void showingSetsTheTitles()
    {
        ui::SetApplicationTitle(QStringLiteral("something else"));
        ui::TForm1 w;
        w.setWindowTitle(QString());
        ShowAndActivate(&w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Lumavek 1.0"));
        QCOMPARE(ui::ApplicationTitle(), QStringLiteral("Lumavek 1.0"));
    }

    void creatingRecordsTheProgramsFolder()
    {
        ui::SetAppFolder(QStringLiteral("/elsewhere"));
        ui::TForm1 w;
        QCOMPARE(ui::AppFolder(), ui::ExecutableFolder());
    }

    // Start-up builds only the chooser.
    void noCalculatorWindowAhead()
    {
        ui::TForm1 w;
        ShowAndActivate(&w);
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
        ui::SetTag(w.Image2, 7);
        MoveOver(w.Image2);
        QCOMPARE(Fills(w), (QList<QColor>{Qt::red, Qt::white, Qt::white, Qt::white}));
    }

    void classicTileOpensAFreshWindowEachTime()
    {
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        bool firstEmpty = false;
        QVERIFY(WhileOpen<ui::TFormKlas>(w.Image4, [&](ui::TFormKlas& k) {
            firstEmpty = k.EditL->text().isEmpty();
            QCOMPARE(QApplication::focusWidget(), k.EditL);
            QTest::keyClicks(k.EditL, QStringLiteral("1500"));
            k.EditT->setText(QStringLiteral("1"));
            QVERIFY(!w.isEnabled() || QApplication::activeModalWidget() == &k);
        }));
        QVERIFY(firstEmpty);
        QStringList texts;
        QVERIFY(WhileOpen<ui::TFormKlas>(w.Image4, [&](ui::TFormKlas& k) {
            for (QLineEdit* field : k.findChildren<QLineEdit*>()) texts << field->text();
            QCOMPARE(QFileInfo(k.Image1->Source()).fileName(), QStringLiteral("klasika01.gif"));
        }));
        QCOMPARE(texts, QStringList(12, QString()));
        // The window is freed when it closes.
        QVERIFY(w.findChildren<ui::TFormKlas*>().isEmpty());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // From the chooser to the result and back.
    void userComputesTheClassicExample()
    {
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        MoveOver(w.Image4);
        QString position, percent, picture;
        QVERIFY(WhileOpen<ui::TFormKlas>(w.Image4, [&](ui::TFormKlas& k) {
            for (const QString text : {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"}) {
                Type(text);
                PressTab();
            }
            QTest::mouseClick(k.Button1, Qt::LeftButton);
            position = k.EditT->text();
            percent = k.EditProc->text();
            picture = QFileInfo(k.Image1->Source()).fileName();
            QTest::mouseClick(k.Button2, Qt::LeftButton);
        }));
        QCOMPARE(position, QStringLiteral("109,81"));
        QCOMPARE(percent, QStringLiteral("43,92"));
        QCOMPARE(picture, QStringLiteral("klasika11.gif"));
        QVERIFY(w.isEnabled() && w.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(errors_->Messages().isEmpty());
    }

    void flyingWingTileOpensAFreshWindowEachTime()
    {
        ui::ResetWingState();
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        QVERIFY(WhileOpen<ui::TFormWing>(w.Image3, [&](ui::TFormWing& f) {
            QCOMPARE(QApplication::focusWidget(), f.EditL);
            QTest::keyClicks(f.EditL, QStringLiteral("1000"));
            QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(f.Measuring());
        }));
        QVERIFY(WhileOpen<ui::TFormWing>(w.Image3, [&](ui::TFormWing& f) {
            for (QLineEdit* field : f.findChildren<QLineEdit*>()) QVERIFY(field->text().isEmpty());
            QVERIFY(!f.Measuring());
            QVERIFY(!f.Button2->isEnabled());
            QCOMPARE(QFileInfo(ui::WingState().PicturePath).fileName(), QStringLiteral("wing01.gif"));
        }));
        QVERIFY(w.findChildren<ui::TFormWing*>().isEmpty());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // Both worked examples from the chooser, the second read off the chart
    // with the mouse.
    void userComputesTheFlyingWingExamples()
    {
        ui::ResetWingState();
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        QStringList results;
        QVERIFY(WhileOpen<ui::TFormWing>(w.Image3, [&](ui::TFormWing& f) {
            auto typeAll = [](const QStringList& texts) {
                for (const QString& text : texts) {
                    Type(text);
                    PressTab();
                }
            };
            typeAll({"2000", "250", "150", "200", "5"});
            QTest::mouseClick(f.Button1, Qt::LeftButton);
            results << f.EditAlfa->text() << f.EditStih->text() << f.EditT->text() << f.EditTproc->text();
            QTest::mouseClick(f.Button5, Qt::LeftButton);
            f.EditL->setFocus(Qt::MouseFocusReason);
            typeAll({"1000", "300", "90", "210", "5"});
            QTest::mouseClick(f.Button1, Qt::LeftButton);
            results << f.EditAlfa->text() << f.EditStih->text();
            for (int y = 60; y <= 200; y += 20) MoveMouse(f.PaintBox1, QPoint(140, y));
            results << f.EditXC->text();
            QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(140, 200));
            MoveMouse(f.PaintBox1, QPoint(300, 250));
            QTest::mouseClick(f.Button2, Qt::LeftButton);
            results << f.EditXC->text() << f.EditT->text() << f.EditTproc->text();
            QTest::mouseClick(f.Button3, Qt::LeftButton);
        }));
        QCOMPARE(results, (QStringList{"9,9", "10", "132,5", "53", "17,5", "5,1", "0,236", "0,236",
                                       "125,93", "41,98"}));
        QVERIFY(w.isEnabled() && w.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(errors_->Messages().isEmpty());
    }

    void biplaneTileOpensAFreshWindowEachTime()
    {
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        QVERIFY(WhileOpen<ui::TFormBiplane>(w.Image2, [&](ui::TFormBiplane& b) {
            QCOMPARE(QApplication::focusWidget(), b.EditLh);
            QTest::keyClicks(b.EditLh, QStringLiteral("1200"));
            b.EditT->setText(QStringLiteral("1"));
            QVERIFY(QApplication::activeModalWidget() == &b);
        }));
        QStringList texts;
        QString picture;
        QVERIFY(WhileOpen<ui::TFormBiplane>(w.Image2, [&](ui::TFormBiplane& b) {
            for (QLineEdit* field : b.findChildren<QLineEdit*>()) texts << field->text();
            picture = QFileInfo(b.Image1->Source()).fileName();
        }));
        QCOMPARE(texts, QStringList(17, QString()));
        QCOMPARE(picture, QStringLiteral("biplane01.gif"));
        QVERIFY(w.findChildren<ui::TFormBiplane*>().isEmpty());
        QVERIFY(errors_->Messages().isEmpty());
    }

    void canardTileOpensAFreshWindowEachTime()
    {
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        QVERIFY(WhileOpen<ui::TFormKachna>(w.Image1, [&](ui::TFormKachna& k) {
            QCOMPARE(QApplication::focusWidget(), k.EditL);
            QTest::keyClicks(k.EditL, QStringLiteral("1000"));
            k.EditTza->setText(QStringLiteral("1"));
            QVERIFY(QApplication::activeModalWidget() == &k);
        }));
        QStringList texts;
        QString picture;
        QVERIFY(WhileOpen<ui::TFormKachna>(w.Image1, [&](ui::TFormKachna& k) {
            for (QLineEdit* field : k.findChildren<QLineEdit*>()) texts << field->text();
            picture = QFileInfo(k.Image1->Source()).fileName();
        }));
        QCOMPARE(texts, QStringList(13, QString()));
        QCOMPARE(picture, QStringLiteral("kachna01.gif"));
        QVERIFY(w.findChildren<ui::TFormKachna*>().isEmpty());
        QVERIFY(errors_->Messages().isEmpty());
    }

    // From the chooser to the result and back, typing with the stagger's
    // minus after its digits.
    void userComputesTheBiplaneExample()
    {
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        MoveOver(w.Image2);
        QStringList shown;
        QVERIFY(WhileOpen<ui::TFormBiplane>(w.Image2, [&](ui::TFormBiplane& b) {
            for (const QString text : {"1200", "250", "150", "50", "1000", "220", "140", "40", "400",
                                       "120", "80", "30", "650", "60-", "10"}) {
                Type(text);
                PressTab();
            }
            QTest::mouseClick(b.Button1, Qt::LeftButton);
            shown << b.EditTproc->text() << b.EditT->text() << QFileInfo(b.Image1->Source()).fileName();
            QTest::mouseClick(b.Button2, Qt::LeftButton);
        }));
        QCOMPARE(shown, (QStringList{"18,44", "46,09", "biplane16.gif"}));
        QVERIFY(w.isEnabled() && w.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(errors_->Messages().isEmpty());
    }

    void userComputesTheCanardExamples()
    {
        ui::TForm1 w;
        folder_->Use();
        ShowAndActivate(&w);
        MoveOver(w.Image1);
        QStringList shown;
        QVERIFY(WhileOpen<ui::TFormKachna>(w.Image1, [&](ui::TFormKachna& k) {
            const auto compute = [&](const QStringList& texts) {
                k.EditL->setFocus(Qt::TabFocusReason);
                for (const QString& text : texts) {
                    qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
                    Type(text);
                    PressTab();
                }
                QTest::mouseClick(k.Button1, Qt::LeftButton);
                shown << k.EditTproc->text() << k.EditT->text() << k.EditTza->text()
                      << QFileInfo(k.Image1->Source()).fileName();
            };
            compute({"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"});
            compute({"1000", "200", "200", "0", "300", "50", "50", "0", "300", "5"});
            QTest::mouseClick(k.Button3, Qt::LeftButton);
        }));
        QCOMPARE(shown, (QStringList{"34", "68", "", "kachna11.gif", "6,71", "", "13,42", "kachna12.gif"}));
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

LUMAVEK_UI_TEST(Form1Test)
#include "form1_test.moc"
