// The canard window: layout, typing, focus pictures, the calculation with
// its result on either side of the wing's leading edge, failures and the
// reset.

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "form_kachna.h"
#include "platform.h"
#include "ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

const QStringList kKachnaFields = {"EditL",   "EditB1",  "EditB2", "EditX",   "EditLv",
                                 "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditR"};

// Wing, foreplane, distance, margin. The centre of gravity lies ...
const QStringList kAhead = {"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"};   // 68 mm ahead
const QStringList kBehind = {"1000", "200", "200", "0", "300", "50", "50", "0", "300", "5"};     // 13,42 mm behind
const QStringList kOnEdge = {"1000", "200", "200", "0", "300", "60", "60", "0", "465", "2,5"};   // on the edge
const QStringList kTapered = {"1500", "250", "150", "50", "500", "100", "80", "10", "600", "10"};

QString Shown(const ui::TFormKachna& w) { return QFileInfo(w.Image1->Source()).fileName(); }

}  // namespace

class FormKachnaTest : public QObject, private WindowFixture<ui::TFormKachna> {
    Q_OBJECT

public:
    FormKachnaTest() : WindowFixture(kKachnaFields) {}

private:
    QStringList Results() const
    {
        return {window_->EditTproc->text(), window_->EditT->text(), window_->EditTza->text()};
    }

private slots:
    void init() { SetUpFixture(); }
    void cleanup() { TearDownFixture(); }

    void controlsHaveTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("frame") << "Shape1" << "FormKachna" << QRect(285, 13, 197, 237);
        QTest::newRow("picture") << "Image1" << "FormKachna" << QRect(287, 15, 193, 233);
        QTest::newRow("inputs") << "GroupBox1" << "FormKachna" << QRect(5, 8, 276, 281);
        QTest::newRow("wing") << "GroupBox2" << "GroupBox1" << QRect(8, 24, 129, 201);
        QTest::newRow("foreplane") << "GroupBox7" << "GroupBox1" << QRect(140, 24, 129, 201);
        QTest::newRow("distance box") << "GroupBox12" << "GroupBox1" << QRect(8, 232, 129, 41);
        QTest::newRow("margin box") << "GroupBox13" << "GroupBox1" << QRect(140, 232, 129, 41);
        QTest::newRow("wing root chord box") << "GroupBox4" << "GroupBox2" << QRect(8, 60, 113, 41);
        QTest::newRow("foreplane offset box") << "GroupBox11" << "GroupBox7" << QRect(8, 150, 113, 41);
        QTest::newRow("wing span") << "EditL" << "GroupBox3" << QRect(8, 14, 50, 21);
        QTest::newRow("foreplane offset") << "EditXv" << "GroupBox11" << QRect(8, 14, 50, 21);
        QTest::newRow("distance") << "EditLkv" << "GroupBox12" << QRect(16, 14, 50, 21);
        QTest::newRow("margin") << "EditR" << "GroupBox13" << QRect(12, 14, 50, 21);
        QTest::newRow("results") << "GroupBox14" << "FormKachna" << QRect(5, 296, 276, 121);
        QTest::newRow("percent box") << "GroupBox15" << "GroupBox14" << QRect(64, 14, 153, 41);
        QTest::newRow("ahead box") << "GroupBox16" << "GroupBox14" << QRect(8, 58, 129, 55);
        QTest::newRow("behind box") << "GroupBox17" << "GroupBox14" << QRect(140, 58, 129, 55);
        QTest::newRow("percent") << "EditTproc" << "GroupBox15" << QRect(16, 14, 42, 21);
        QTest::newRow("ahead") << "EditT" << "GroupBox16" << QRect(16, 14, 42, 21);
        QTest::newRow("behind") << "EditTza" << "GroupBox17" << QRect(16, 14, 42, 21);
        QTest::newRow("compute") << "Button1" << "FormKachna" << QRect(312, 264, 145, 33);
        QTest::newRow("reset") << "Button4" << "FormKachna" << QRect(312, 325, 145, 33);
        QTest::newRow("close") << "Button3" << "FormKachna" << QRect(312, 384, 145, 33);
    }
    void controlsHaveTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        ui::TFormKachna w;
        auto* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(ParentName(control), parent);
        QCOMPARE(control->geometry(), geometry);
    }

    void entryFieldsAreWhereTheirCaptionsSay_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("unit");
        const QStringList surfaces = {"Křídlo", "VOP"};
        const QStringList captions = {"Rozpětí", "Hloubka u kořene", "Hloubka na konci", "Úkos náběžné hrany"};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(kKachnaFields[i])) << kKachnaFields[i] << captions[i % 4] << surfaces[i / 4] << "mm";
        QTest::newRow("EditLkv") << "EditLkv" << "Vzdálenost křídlo-VOP" << "Vstupní hodnoty" << "mm";
        QTest::newRow("EditR") << "EditR" << "Těžištní rezerva" << "Vstupní hodnoty" << "%bSAT";
    }
    void entryFieldsAreWhereTheirCaptionsSay()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, surface);
        QFETCH(QString, unit);
        ui::TFormKachna w;
        auto* edit = w.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        QVERIFY(box);
        QCOMPARE(box->title(), caption);
        QCOMPARE(qobject_cast<QGroupBox*>(box->parentWidget())->title(), surface);
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), unit);
        QCOMPARE(ui::Tag(edit), 1);
        const int index = kKachnaFields.indexOf(field);
        QCOMPARE(w.FieldPicture(edit), QStringLiteral("kachna%1.gif").arg(index + 1, 2, 10, QChar('0')));
        QCOMPARE(w.EntryFields().indexOf(edit), index);
    }

    // The result group reads as three sentences around its fields.
    void resultSentences_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("percent") << "GroupBox15" << "Lumavek leží na těžnici v" << "EditTproc"
                                 << QStringList{"% hloubky křídla"};
        QTest::newRow("ahead") << "GroupBox16" << "Což je" << "EditT"
                               << QStringList{"mm před", "náběžnou hranou křídla"};
        QTest::newRow("behind") << "GroupBox17" << "Což je" << "EditTza"
                                << QStringList{"mm za", "náběžnou hranou křídla"};
    }
    void resultSentences()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QStringList, labels);
        ui::TFormKachna w;
        auto* group = w.findChild<QGroupBox*>(box);
        QCOMPARE(group->title(), caption);
        QVERIFY(group->findChild<QLineEdit*>(field));
        QCOMPARE(ui::Tag(group->findChild<QLineEdit*>(field)), 1);
        QStringList texts;
        for (QLabel* label : group->findChildren<QLabel*>()) texts << label->text();
        QCOMPARE(texts, labels);
    }


    void fontsAndColours()
    {
        ui::TFormKachna w;
        QCOMPARE(w.font(), ui::UiFont(8));
        QCOMPARE(w.Button1->font(), ui::UiFont(8, true, true));
        QCOMPARE(w.Button3->font(), ui::UiFont(10, true));
        QCOMPARE(w.Button4->font(), ui::UiFont(8));
        // "Vynulovat" draws its caption like every other button.
        QCOMPARE(w.Button4->palette().color(QPalette::ButtonText), w.Button1->palette().color(QPalette::ButtonText));
        const auto* result = w.findChild<QGroupBox*>("GroupBox14");
        QVERIFY(result->autoFillBackground());
        QCOMPARE(result->palette().color(QPalette::Window), QColor(171, 175, 175));
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::red));
        for (const char* inner : {"GroupBox15", "GroupBox16", "GroupBox17"}) {
            const auto* box = w.findChild<QGroupBox*>(inner);
            QCOMPARE(box->palette().color(QPalette::Window), QColor(171, 175, 175));
            QCOMPARE(box->palette().color(QPalette::WindowText), w.palette().color(QPalette::WindowText));
        }
        QCOMPARE(w.EditTza->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
    }

    void everyTextFitsItsControl()
    {
        ui::TFormKachna w;
        const QStringList clipped = ClippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }


    // Typed as a user would; the result goes into the field of its side
    // and the picture of that side is shown.
    void calculationThroughTheWindow_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("results");  // EditTproc, EditT, EditTza
        QTest::addColumn<QString>("picture");
        QTest::newRow("ahead of the wing") << kAhead << QStringList{"34", "68", ""} << "kachna11.gif";
        QTest::newRow("behind the leading edge") << kBehind << QStringList{"6,71", "", "13,42"} << "kachna12.gif";
        QTest::newRow("tapered and swept") << kTapered << QStringList{"14,72", "36,79", ""} << "kachna11.gif";
        QTest::newRow("swept forward, typed minus")
            << With(kTapered, 3, "50-") << QStringList{"30,49", "76,22", ""} << "kachna11.gif";
    }
    void calculationThroughTheWindow()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, results);
        QFETCH(QString, picture);
        ui::TFormKachna& w = Open();
        for (const QString& text : typed) {
            Type(text);
            PressTab();
        }
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(Results(), results);
        QCOMPARE(Shown(w), picture);
        QCOMPARE(QApplication::focusWidget(), w.Button1);
        QCOMPARE(w.EditL->text(), typed[0]);
    }

    // One calculation after another without "Vynulovat": only the side of
    // the newest result holds a number, so no earlier result stands beside
    // it; a CG on the edge empties both sides and keeps the picture.
    void aNewResultEmptiesTheOtherSide_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("picture");
        QTest::newRow("ahead, then behind") << kAhead << kBehind << QStringList{"6,71", "", "13,42"} << "kachna12.gif";
        QTest::newRow("behind, then ahead") << kBehind << kAhead << QStringList{"34", "68", ""} << "kachna11.gif";
        QTest::newRow("ahead, then on the edge") << kAhead << kOnEdge << QStringList{"0", "", ""} << "kachna11.gif";
        QTest::newRow("behind, then on the edge") << kBehind << kOnEdge << QStringList{"0", "", ""} << "kachna12.gif";
    }
    void aNewResultEmptiesTheOtherSide()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, results);
        QFETCH(QString, picture);
        ui::TFormKachna& w = Open();
        Fill(first);
        w.Button1->click();
        Fill(second);
        w.Button1->click();
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(Results(), results);
        QCOMPARE(Shown(w), picture);
    }

    // Whatever stood in the result fields, typed or left over, is no result.
    void typedTextInTheOtherSideIsEmptied()
    {
        ui::TFormKachna& w = Open();
        TypeInto(w.EditT, QStringLiteral("x1"));
        TypeInto(w.EditTza, QStringLiteral("y2"));
        Fill(kBehind);
        w.Button1->click();
        QCOMPARE(Results(), (QStringList{"6,71", "", "13,42"}));
    }

    void onTheEdgeLoadsNoPicture()
    {
        ui::TFormKachna& w = Open();
        Fill(kOnEdge);
        w.EditR->setFocus();
        QCoreApplication::processEvents();
        w.Button1->click();
        QVERIFY(errors_->Messages().isEmpty());
        QCOMPARE(Results(), (QStringList{"0", "", ""}));
        QCOMPARE(Shown(w), QStringLiteral("kachna10.gif"));
    }


    // A failing calculation changes no result field, not even one the user
    // typed into after the edit had emptied the earlier results, and leaves
    // the picture.
    void failuresLeaveTheResults_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("every field empty") << QStringList(10, QString()) << "'' is not a valid floating point value";
        QTest::newRow("root chord read before margin")
            << With(With(kAhead, 1, "2,0,0"), 9, "z") << "'2,0,0' is not a valid floating point value";
        QTest::newRow("offset with two minus signs")
            << With(kAhead, 7, "--10") << "'--10' is not a valid floating point value";
        QTest::newRow("wing root chord 0") << With(kAhead, 1, "0") << "Floating point division by zero";
        QTest::newRow("foreplane span 0") << With(kAhead, 4, "0") << "Invalid floating point operation";
        QTest::newRow("foreplane span 0, offset 10")
            << With(With(kAhead, 4, "0"), 7, "10") << "Floating point division by zero";
    }
    void failuresLeaveTheResults()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        ui::TFormKachna& w = Open();
        Fill(kAhead);
        w.Button1->click();
        w.EditB2v->setFocus();
        QCoreApplication::processEvents();
        Fill(texts);
        // The edit has emptied the results of the other texts; the failing
        // calculation writes none, not even over something typed.
        QCOMPARE(Results(), (QStringList{"", "", ""}));
        w.EditTza->setText(QStringLiteral("7"));
        w.Button1->click();
        QCOMPARE(errors_->Messages(), QStringList{message});
        QCOMPARE(Results(), (QStringList{"", "", "7"}));
        QCOMPARE(Shown(w), QStringLiteral("kachna07.gif"));
        QVERIFY(w.isVisible());
    }

    void resetEmptiesAllThirteenFields()
    {
        ui::TFormKachna& w = Open();
        Fill(kBehind);
        w.Button1->click();
        w.EditT->setText(QStringLiteral("5"));
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        const QList<QLineEdit*> fields = w.findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 13);
        for (QLineEdit* field : fields) QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(Shown(w), QStringLiteral("kachna12.gif"));
    }


    void missingFieldPictureKeepsTheSketch()
    {
        UsePrivatePictures().RemovePicture("kachna01.gif");
        ui::TFormKachna& w = Open();
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + folder_->ImagesPath() + "kachna01.gif"});
        QCOMPARE(w.Image1->Picture(), ui::EmbeddedPicture("sketch_canard.gif"));
        QCOMPARE(QApplication::focusWidget(), w.EditL);
    }


};

LUMAVEK_UI_TEST(FormKachnaTest)
#include "form_kachna_test.moc"
