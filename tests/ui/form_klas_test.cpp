// The classic window: layout, typing, focus pictures, the calculation,
// failures and the reset.

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "form_klas.h"
#include "platform.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

const QStringList kKlasFields = {"EditL",     "EditB1",    "EditB2",  "EditXn", "EditLvop",
                                 "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"};

QString Shown(const ui::TFormKlas& w)
{
    return QFileInfo(w.Image1->Source()).fileName();
}

}  // namespace

class FormKlasTest : public QObject, private WindowFixture<ui::TFormKlas> {
    Q_OBJECT

public:
    FormKlasTest() : WindowFixture(kKlasFields) {}

private slots:
    void init() { SetUpFixture(); }
    void cleanup() { TearDownFixture(); }

    void controlsHaveTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("frame") << "Shape1" << "FormKlas" << QRect(284, 10, 197, 237);
        QTest::newRow("picture") << "Image1" << "FormKlas" << QRect(286, 12, 193, 233);
        QTest::newRow("inputs") << "GroupBox1" << "FormKlas" << QRect(5, 5, 273, 228);
        QTest::newRow("span box") << "GroupBox2" << "GroupBox1" << QRect(5, 18, 130, 40);
        QTest::newRow("margin box") << "GroupBox11" << "GroupBox1" << QRect(138, 178, 130, 40);
        QTest::newRow("span") << "EditL" << "GroupBox2" << QRect(8, 14, 73, 21);
        QTest::newRow("tail offset") << "EditXnv" << "GroupBox9" << QRect(8, 14, 73, 21);
        QTest::newRow("distance") << "EditLkv" << "GroupBox10" << QRect(8, 14, 73, 21);
        QTest::newRow("results") << "GroupBox12" << "FormKlas" << QRect(5, 245, 273, 88);
        QTest::newRow("position box") << "GroupBox13" << "GroupBox12" << QRect(138, 18, 130, 60);
        QTest::newRow("percent box") << "GroupBox14" << "GroupBox12" << QRect(5, 18, 130, 60);
        QTest::newRow("position") << "EditT" << "GroupBox13" << QRect(32, 14, 49, 21);
        QTest::newRow("percent") << "EditProc" << "GroupBox14" << QRect(32, 14, 49, 21);
        QTest::newRow("compute") << "Button1" << "FormKlas" << QRect(291, 261, 87, 25);
        QTest::newRow("close") << "Button2" << "FormKlas" << QRect(338, 296, 87, 25);
        QTest::newRow("reset") << "Button4" << "FormKlas" << QRect(386, 261, 87, 25);
    }
    void controlsHaveTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        ui::TFormKlas w;
        auto* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(ParentName(control), parent);
        QCOMPARE(control->geometry(), geometry);
    }


    void fontsAndColours()
    {
        ui::TFormKlas w;
        QCOMPARE(w.font(), ui::UiFont(8));
        QCOMPARE(w.Button1->font(), ui::UiFont(8, true, true));
        QCOMPARE(w.Button2->font(), ui::UiFont(10, true));
        QCOMPARE(w.Button4->font(), ui::UiFont(8));
        const auto* result = w.findChild<QGroupBox*>("GroupBox12");
        QVERIFY(result->autoFillBackground());
        QCOMPARE(result->palette().color(QPalette::Window), QColor(171, 175, 175));
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::red));
        for (const char* inner : {"GroupBox13", "GroupBox14"}) {
            const auto* box = w.findChild<QGroupBox*>(inner);
            QCOMPARE(box->palette().color(QPalette::Window), QColor(171, 175, 175));
            QCOMPARE(box->palette().color(QPalette::WindowText), w.palette().color(QPalette::WindowText));
        }
        QCOMPARE(w.EditT->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
    }

    void everyTextFitsItsControl()
    {
        ui::TFormKlas w;
        const QStringList clipped = ClippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    void openingFocusesSpanAndShowsItsPicture()
    {
        ui::TFormKlas& w = Open();
        QCOMPARE(QApplication::focusWidget(), w.EditL);
        QCOMPARE(Shown(w), QStringLiteral("klasika01.gif"));
        QCOMPARE(w.Image1->Picture(), ui::LoadGif(folder_->ImagesPath() + "klasika01.gif"));
        QVERIFY(errors_->Messages().isEmpty());
    }


    void calculationThroughTheWindow_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("percent");
        QTest::newRow("typical model")
            << QStringList{"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"}
            << "109,81" << "43,92";
        const QStringList square = {"1000", "200", "200", "0", "400", "100", "100", "0", "600"};
        QTest::newRow("margin 5") << square + QStringList{"5"} << "80,25" << "40,12";
        QTest::newRow("margin 4,998") << square + QStringList{"4,998"} << "80,25" << "40,12";
        QTest::newRow("margin 50, ahead of the wing") << square + QStringList{"50"} << "-9,75" << "-4,87";
    }
    void calculationThroughTheWindow()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, position);
        QFETCH(QString, percent);
        ui::TFormKlas& w = Open();
        for (const QString& text : typed) {
            Type(text);
            PressTab();
        }
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditT->text(), position);
        QCOMPARE(w.EditProc->text(), percent);
        QCOMPARE(Shown(w), QStringLiteral("klasika11.gif"));
        QCOMPARE(QApplication::focusWidget(), w.Button1);
        QCOMPARE(w.EditL->text(), typed[0]);
    }


    void resultFieldsTakeAnyText()
    {
        ui::TFormKlas& w = Open();
        TypeInto(w.EditT, QStringLiteral("a-1.2"));
        QCOMPARE(w.EditT->text(), QStringLiteral("a-1.2"));
        QVERIFY(!w.EditT->isReadOnly());
    }

    // A failing calculation changes no result field, not even one the user
    // typed into after the edit had emptied the earlier results, and leaves
    // the picture.
    void failuresLeaveBothResults_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty distance")
            << QStringList{"1500", "250", "150", "50", "500", "150", "100", "30", "", "10"}
            << "'' is not a valid floating point value";
        QTest::newRow("first bad field wins")
            << QStringList{"1500", "", "150", "50", "500", "150", "100", "30", "x", "10"}
            << "'' is not a valid floating point value";
        QTest::newRow("two minus signs")
            << QStringList{"1500", "250", "150", "--30", "500", "150", "100", "30", "800", "10"}
            << "'--30' is not a valid floating point value";
        QTest::newRow("margin read before distance")
            << QStringList{"1500", "250", "150", "50", "500", "150", "100", "30", "y", "z"}
            << "'z' is not a valid floating point value";
        QTest::newRow("root chord 0")
            << QStringList{"1500", "0", "150", "50", "500", "150", "100", "30", "800", "10"}
            << "Floating point division by zero";
    }
    void failuresLeaveBothResults()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        ui::TFormKlas& w = Open();
        Fill({"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"});
        w.Button1->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("109,81"));
        w.EditB2vop->setFocus();
        QCoreApplication::processEvents();
        Fill(texts);
        // The edit has emptied the results of the other texts; the failing
        // calculation writes none.
        QCOMPARE(w.EditT->text(), QString());
        w.EditProc->setText(QStringLiteral("typed"));
        w.Button1->click();
        QCOMPARE(errors_->Messages(), QStringList{message});
        QCOMPARE(w.EditT->text(), QString());
        QCOMPARE(w.EditProc->text(), QStringLiteral("typed"));
        QCOMPARE(Shown(w), QStringLiteral("klasika07.gif"));
        QVERIFY(w.isVisible());
    }

    void resetEmptiesAllTwelveFields()
    {
        ui::TFormKlas& w = Open();
        Fill({"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"});
        w.Button1->click();
        QCOMPARE(Shown(w), QStringLiteral("klasika11.gif"));
        w.EditR->setFocus();
        QCoreApplication::processEvents();
        w.Button4->click();
        for (QLineEdit* field : w.findChildren<QLineEdit*>())
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(w.findChildren<QLineEdit*>().size(), 12);
        QCOMPARE(Shown(w), QStringLiteral("klasika10.gif"));
        QCOMPARE(QApplication::focusWidget(), w.EditR);
    }

    void resetAfterCalculationKeepsResultPicture()
    {
        ui::TFormKlas& w = Open();
        Fill({"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"});
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        QVERIFY(w.EditT->text().isEmpty() && w.EditProc->text().isEmpty() && w.EditL->text().isEmpty());
        QCOMPARE(Shown(w), QStringLiteral("klasika11.gif"));
    }



    // ---- pictures that cannot be loaded ----

    void missingImagesFolderReportsAtOpening()
    {
        FixtureFolder empty;
        QDir(empty.ImagesPath()).removeRecursively();
        empty.Use();
        ui::TFormKlas& w = Open();
        const QString path = empty.Path() + "images" + QDir::separator() + "klasika01.gif";
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + path});
        // The built-in sketch stays, the focus stays in the span field.
        QVERIFY(w.Image1->Source().isEmpty());
        QCOMPARE(w.Image1->Picture(), ui::EmbeddedPicture("sketch_classic.gif"));
        QCOMPARE(QApplication::focusWidget(), w.EditL);
        // The window getting the focus back (after the box, or from another
        // window) is no new entry into the field: no second report.
        QWidget other;
        QVERIFY(ShowAndActivate(&other));
        QVERIFY(ShowAndActivate(&w));
        QCOMPARE(QApplication::focusWidget(), w.EditL);
        QCOMPARE(errors_->Messages().size(), 1);
        // Entering it again is.
        w.Button1->setFocus(Qt::MouseFocusReason);
        w.EditL->setFocus(Qt::MouseFocusReason);
        QCOMPARE(errors_->Messages().size(), 2);
    }


    void fieldPictureThatIsNoGif()
    {
        UsePrivatePictures().WriteFile("klasika02.gif", "GIF89a but not really");
        ui::TFormKlas& w = Open();
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w.EditB1);
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY(!errors_->Messages().first().startsWith("Cannot open file"));
        QCOMPARE(Shown(w), QStringLiteral("klasika01.gif"));
        PressTab();
        QCOMPARE(Shown(w), QStringLiteral("klasika03.gif"));
    }
};

LUMAVEK_UI_TEST(FormKlasTest)
#include "form_klas_test.moc"
