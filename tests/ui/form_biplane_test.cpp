// The biplane window: layout, typing, focus pictures, the calculation,
// failures and the reset.

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "form_biplane.h"
#include "platform.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// The order carries meaning: four fields each for the upper wing, the lower wing and the
// tailplane, then distance, stagger and margin. Fill, the With indices and the picture numbers go
// by position, so moving a name breaks them together.
const QStringList kBiplaneFields = {"EditLh", "EditB1h", "EditB2h", "EditXh",  "EditLd",
                                 "EditB1d", "EditB2d", "EditXd", "EditLv",  "EditB1v",
                                 "EditB2v", "EditXv",  "EditLkv", "EditS",  "EditR"};
const QStringList kSignedNames = {"EditXh", "EditXd", "EditXv", "EditS"};

// The worked example: upper wing, lower wing, tailplane, distance, stagger, margin.
const QStringList kExample = {"1200", "250", "150", "50", "1000", "220", "140", "40",
                              "400",  "120", "80",  "30", "650",  "60",  "10"};

// Drops the folder, so the expected names hold for the shared and the private pictures alike.
QString Shown(const ui::TFormBiplane& w) { return QFileInfo(w.Image1->Source()).fileName(); }

}  // namespace

// QObject has to stay the first base class, as moc requires. The fixture supplies Open, Fill, the
// picture folder and the error recorder.
class FormBiplaneTest : public QObject, private WindowFixture<ui::TFormBiplane> {
    Q_OBJECT

public:
    // Hands over the field names in entry order, which lets Fill match a plain list of texts to
    // the fields.
    FormBiplaneTest() : WindowFixture(kBiplaneFields) {}

private slots:
    void init() { SetUpFixture(); }
    void cleanup() { TearDownFixture(); }

    // Geometry is relative to the parent, so each row names both; a control moved into another box
    // could keep its numbers and still be in the wrong place.
    void controlsHaveTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("frame") << "Shape1" << "FormBiplane" << QRect(290, 13, 197, 237);
        // The picture lies 2 pixels inside the frame: 290 + 2 = 292, and 197 - 4 = 193 by 237 - 4
        // = 233.
        QTest::newRow("picture") << "Image1" << "FormBiplane" << QRect(292, 15, 193, 233);
        QTest::newRow("inputs") << "GroupBox1" << "FormBiplane" << QRect(8, 8, 278, 433);
        QTest::newRow("upper wing") << "GroupBox2" << "GroupBox1" << QRect(8, 24, 129, 201);
        QTest::newRow("lower wing") << "GroupBox7" << "GroupBox1" << QRect(140, 24, 129, 201);
        QTest::newRow("tailplane") << "GroupBox12" << "GroupBox1" << QRect(8, 232, 261, 110);
        QTest::newRow("distance box") << "GroupBox17" << "GroupBox1" << QRect(8, 345, 122, 41);
        QTest::newRow("stagger box") << "GroupBox18" << "GroupBox1" << QRect(147, 345, 122, 41);
        QTest::newRow("margin box") << "GroupBox22" << "GroupBox1" << QRect(83, 386, 122, 41);
        QTest::newRow("upper tip chord box") << "GroupBox5" << "GroupBox2" << QRect(8, 105, 113, 41);
        QTest::newRow("lower offset box") << "GroupBox11" << "GroupBox7" << QRect(8, 150, 113, 41);
        QTest::newRow("tail root chord box") << "GroupBox14" << "GroupBox12" << QRect(139, 16, 113, 41);
        QTest::newRow("tail tip chord box") << "GroupBox15" << "GroupBox12" << QRect(8, 60, 113, 41);
        QTest::newRow("tail offset box") << "GroupBox16" << "GroupBox12" << QRect(139, 60, 113, 41);
        QTest::newRow("upper span") << "EditLh" << "GroupBox3" << QRect(8, 14, 50, 21);
        QTest::newRow("tail offset") << "EditXv" << "GroupBox16" << QRect(8, 14, 50, 21);
        QTest::newRow("distance") << "EditLkv" << "GroupBox17" << QRect(16, 14, 50, 21);
        QTest::newRow("stagger") << "EditS" << "GroupBox18" << QRect(16, 14, 50, 21);
        QTest::newRow("margin") << "EditR" << "GroupBox22" << QRect(8, 14, 50, 21);
        QTest::newRow("results") << "GroupBox19" << "FormBiplane" << QRect(290, 252, 197, 125);
        QTest::newRow("percent box") << "GroupBox20" << "GroupBox19" << QRect(6, 18, 185, 41);
        QTest::newRow("position box") << "GroupBox21" << "GroupBox19" << QRect(6, 66, 185, 52);
        QTest::newRow("percent") << "EditTproc" << "GroupBox20" << QRect(16, 14, 42, 21);
        QTest::newRow("position") << "EditT" << "GroupBox21" << QRect(16, 14, 42, 21);
        QTest::newRow("compute") << "Button1" << "FormBiplane" << QRect(296, 385, 89, 25);
        QTest::newRow("reset") << "Button4" << "FormBiplane" << QRect(392, 385, 87, 25);
        QTest::newRow("close") << "Button2" << "FormBiplane" << QRect(344, 415, 87, 25);
    }
    void controlsHaveTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        ui::TFormBiplane w;
        auto* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(ParentName(control), parent);
        QCOMPARE(control->geometry(), geometry);
    }

    // Each entry field sits in its captioned box inside the right surface,
    // with its unit, Tag and picture.
    void entryFieldsAreWhereTheirCaptionsSay_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("unit");
        const QStringList surfaces = {"Horní křídlo", "Dolní křídlo", "VOP"};
        const QStringList captions = {"Rozpětí", "Hloubka u kořene", "Hloubka na konci", "Úkos náběžné hrany"};
        // The name list is read in blocks of four: i / 4 picks the surface and i % 4 the caption.
        // Index 5, EditB1d, gives "Dolní křídlo" and "Hloubka u kořene".
        for (int i = 0; i < 12; ++i)
            QTest::newRow(qPrintable(kBiplaneFields[i])) << kBiplaneFields[i] << captions[i % 4] << surfaces[i / 4] << "mm";
        // The last three fields stand outside the surfaces, directly in the input box, and the
        // margin is the one field not in millimetres.
        QTest::newRow("EditLkv") << "EditLkv" << "Vzdálenost křídlo-VOP" << "Vstupní hodnoty" << "mm";
        QTest::newRow("EditS") << "EditS" << "Stupnění křídel" << "Vstupní hodnoty" << "mm";
        QTest::newRow("EditR") << "EditR" << "Těžištní rezerva" << "Vstupní hodnoty" << "%bSAT";
    }
    void entryFieldsAreWhereTheirCaptionsSay()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, surface);
        QFETCH(QString, unit);
        ui::TFormBiplane w;
        auto* edit = w.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        QVERIFY(box);
        QCOMPARE(box->title(), caption);
        QCOMPARE(qobject_cast<QGroupBox*>(box->parentWidget())->title(), surface);
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        // Exactly one label per box, so the first one found must be the unit.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), unit);
        QCOMPARE(ui::Tag(edit), 1);
        const int index = kBiplaneFields.indexOf(field);
        // The picture number is the index plus one, padded to two digits: EditLh at 0 has
        // biplane01.gif and EditR at 14 has biplane15.gif.
        QCOMPARE(w.FieldPicture(edit), QStringLiteral("biplane%1.gif").arg(index + 1, 2, 10, QChar('0')));
        // Ties the window's own entry order to the list above, on which filling by position
        // depends.
        QCOMPARE(w.EntryFields().indexOf(edit), index);
    }


    // The rest of the window's contract: CalculatorWindowContractTest.
    void resultLabelsReadAsSentences()
    {
        ui::TFormBiplane w;
        QStringList resultLabels;
        for (QLabel* label : w.findChild<QGroupBox*>("GroupBox19")->findChildren<QLabel*>())
            resultLabels << label->text();
        // Sorted because the order of findChildren follows how the labels were created, not how
        // they are read. The expected list is in sorted order too.
        resultLabels.sort();
        QCOMPARE(resultLabels, (QStringList{"% hloubky horního křídla", "horního křídla", "mm od náběžné hrany"}));
    }

    void fontsAndColours()
    {
        ui::TFormBiplane w;
        QCOMPARE(w.font(), ui::UiFont(8));
        QCOMPARE(w.Button1->font(), ui::UiFont(8, true, true));
        QCOMPARE(w.Button2->font(), ui::UiFont(10, true));
        QCOMPARE(w.Button4->font(), ui::UiFont(8));
        const auto* result = w.findChild<QGroupBox*>("GroupBox19");
        QVERIFY(result->autoFillBackground());
        QCOMPARE(result->palette().color(QPalette::Window), QColor(171, 175, 175));
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Child widgets inherit palette colours, so the inner boxes need their own text colour to
        // keep the red of the outer title off them, while the grey background stays.
        for (const char* inner : {"GroupBox20", "GroupBox21"}) {
            const auto* box = w.findChild<QGroupBox*>(inner);
            QCOMPARE(box->palette().color(QPalette::Window), QColor(171, 175, 175));
            QCOMPARE(box->palette().color(QPalette::WindowText), w.palette().color(QPalette::WindowText));
        }
        // The grey must not reach the result field, whose background stays that of any other field
        // in the window.
        QCOMPARE(w.EditT->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
    }

    void everyTextFitsItsControl()
    {
        ui::TFormBiplane w;
        const QStringList clipped = ClippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }


    // Typed as a user would, field after field; "60-" types the stagger
    // with the minus after the digits, which puts it in front.
    void calculationThroughTheWindow_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("stagger");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("percent");
        // The percentage refers to the upper root chord: 95,8 / 250 = 38,32 %. Turning the stagger
        // from 60 to -60 moves the position forward to 46,09, which is 18,44 %.
        QTest::newRow("lower wing behind") << kExample << "60" << "95,8" << "38,32";
        QTest::newRow("lower wing ahead") << With(kExample, 13, "60-") << "-60" << "46,09" << "18,44";
        QTest::newRow("equal rectangular wings")
            << QStringList{"1000", "200", "200", "0", "1000", "200", "200", "0", "400", "100", "100", "0", "600", "50", "10"}
            << "50" << "74,25" << "37,12";
    }
    void calculationThroughTheWindow()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, stagger);
        QFETCH(QString, position);
        QFETCH(QString, percent);
        ui::TFormBiplane& w = Open();
        // Typing can start at once because opening the window puts the focus on EditLh.
        for (const QString& text : typed) {
            Type(text);
            PressTab();
        }
        // Checked before computing, so a misplaced minus shows up here and not as a puzzling
        // result.
        QCOMPARE(w.EditS->text(), stagger);
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditT->text(), position);
        QCOMPARE(w.EditTproc->text(), percent);
        // Number 16 follows the fifteen field pictures and belongs to the result.
        QCOMPARE(Shown(w), QStringLiteral("biplane16.gif"));
        QCOMPARE(QApplication::focusWidget(), w.Button1);
        // Computing must leave the user's input as typed.
        QCOMPARE(w.EditLh->text(), typed[0]);
    }


    // A failing calculation changes no result field, not even one the user
    // typed into after the edit had emptied the earlier results, and leaves
    // the picture.
    void failuresLeaveBothResults_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("every field empty") << QStringList(15, QString()) << "'' is not a valid floating point value";
        // Indices 12 and 14, distance and margin, are both bad. Only the message for the distance
        // is expected, so checking goes in entry order and stops at the first failure.
        QTest::newRow("first bad field wins")
            << With(With(kExample, 12, "x"), 14, "") << "'x' is not a valid floating point value";
        QTest::newRow("stagger with two minus signs")
            << With(kExample, 13, "--60") << "'--60' is not a valid floating point value";
        // Index 4 is the lower span and index 7 its offset; both are 0 here. The message differs
        // from the one for a zero upper root chord below, so the two cases must stay apart.
        QTest::newRow("lower span 0 without offset")
            << With(With(kExample, 4, "0"), 7, "0") << "Invalid floating point operation";
        QTest::newRow("upper root chord 0") << With(kExample, 1, "0") << "Floating point division by zero";
    }
    void failuresLeaveBothResults()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        ui::TFormBiplane& w = Open();
        // A successful calculation comes first, so that there are results and a result picture
        // which the failure could wrongly keep or bring back.
        Fill(kExample);
        w.Button1->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("95,8"));
        // Brings up the picture of index 10, biplane11.gif, which the failing calculation must
        // leave standing.
        w.EditB2v->setFocus();
        QCoreApplication::processEvents();
        Fill(texts);
        // The edit has emptied the results of the other texts; the failing
        // calculation writes none.
        QCOMPARE(w.EditT->text(), QString());
        // Marks the field, so that both overwriting it and emptying it would be noticed.
        w.EditTproc->setText(QStringLiteral("typed"));
        // click() fires the button without moving the focus, so the field's picture isn't
        // disturbed by the press itself.
        w.Button1->click();
        // Compares the whole list: one message and no more, even when all fifteen fields are
        // empty.
        QCOMPARE(errors_->Messages(), QStringList{message});
        QCOMPARE(w.EditT->text(), QString());
        QCOMPARE(w.EditTproc->text(), QStringLiteral("typed"));
        QCOMPARE(Shown(w), QStringLiteral("biplane11.gif"));
        QVERIFY(w.isVisible());
    }

    void resetEmptiesAllSeventeenFields()
    {
        ui::TFormBiplane& w = Open();
        Fill(kExample);
        w.Button1->click();
        QCOMPARE(Shown(w), QStringLiteral("biplane16.gif"));
        // Moves the focus to a field after computing, which replaces the result picture with
        // biplane15.gif. The reset must leave both that picture and the focus alone.
        w.EditR->setFocus();
        QCoreApplication::processEvents();
        w.Button4->click();
        const QList<QLineEdit*> fields = w.findChildren<QLineEdit*>();
        // Fifteen entry fields and two results. The count guards the loop below, which would pass
        // on an empty list.
        QCOMPARE(fields.size(), 17);
        for (QLineEdit* field : fields) QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(Shown(w), QStringLiteral("biplane15.gif"));
        QCOMPARE(QApplication::focusWidget(), w.EditR);
    }

    void resetByClickKeepsResultPicture()
    {
        ui::TFormBiplane& w = Open();
        Fill(kExample);
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        // A real mouse click, unlike click() in the test above, may take the focus to the button.
        // No entry field gains it, so no field picture replaces biplane16.gif.
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        QVERIFY(w.EditT->text().isEmpty() && w.EditTproc->text().isEmpty() && w.EditS->text().isEmpty());
        QCOMPARE(Shown(w), QStringLiteral("biplane16.gif"));
    }


    void missingFieldPictureKeepsTheSketch()
    {
        // Done before Open, since opening focuses EditLh and loads its picture at once. The
        // private copy keeps the removal away from the shared folder, which other tests read.
        UsePrivatePictures().RemovePicture("biplane01.gif");
        ui::TFormBiplane& w = Open();
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + folder_->ImagesPath() + "biplane01.gif"});
        // The sketch built into the program remains on show when the file can't be opened.
        QCOMPARE(w.Image1->Picture(), ui::EmbeddedPicture("sketch_biplane.gif"));
        // The failed load must not keep the first field from getting the focus.
        QCOMPARE(QApplication::focusWidget(), w.EditLh);
    }


};

// The generated code included below belongs to this file because the Q_OBJECT class is defined
// here and not in a header.
LUMAVEK_UI_TEST(FormBiplaneTest)
#include "form_biplane_test.moc"
