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

const QStringList kBiplaneFields = {"EditLh", "EditB1h", "EditB2h", "EditXh",  "EditLd",
                                 "EditB1d", "EditB2d", "EditXd", "EditLv",  "EditB1v",
                                 "EditB2v", "EditXv",  "EditLkv", "EditS",  "EditR"};
const QStringList kSignedNames = {"EditXh", "EditXd", "EditXv", "EditS"};

// The worked example: upper wing, lower wing, tailplane, distance, stagger, margin.
const QStringList kExample = {"1200", "250", "150", "50", "1000", "220", "140", "40",
                              "400",  "120", "80",  "30", "650",  "60",  "10"};

QString Shown(const ui::TFormBiplane& w) { return QFileInfo(w.Image1->Source()).fileName(); }

}  // namespace

class FormBiplaneTest : public QObject, private WindowFixture<ui::TFormBiplane> {
    Q_OBJECT

public:
    FormBiplaneTest() : WindowFixture(kBiplaneFields) {}

private slots:
    void init() { SetUpFixture(); }
    void cleanup() { TearDownFixture(); }

    void controlsHaveTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("frame") << "Shape1" << "FormBiplane" << QRect(290, 13, 197, 237);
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
        for (int i = 0; i < 12; ++i)
            QTest::newRow(qPrintable(kBiplaneFields[i])) << kBiplaneFields[i] << captions[i % 4] << surfaces[i / 4] << "mm";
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
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), unit);
        QCOMPARE(ui::Tag(edit), 1);
        const int index = kBiplaneFields.indexOf(field);
        QCOMPARE(w.FieldPicture(edit), QStringLiteral("biplane%1.gif").arg(index + 1, 2, 10, QChar('0')));
        QCOMPARE(w.EntryFields().indexOf(edit), index);
    }

    void windowIsFixedAndCaptioned()
    {
        ui::TFormBiplane w;
        ExpectClientArea(w, QSize(495, 445));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.pos(), QPoint(279, 126));
        QCOMPARE(w.windowTitle(), QStringLiteral("Lumavek 1.0 \"Dvouplošník\""));
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral("Vstupní hodnoty"));
        QCOMPARE(w.findChild<QGroupBox*>("GroupBox19")->title(), QStringLiteral("Výsledek"));
        QCOMPARE(w.findChild<QGroupBox*>("GroupBox20")->title(), QStringLiteral("Lumavek leží na těžnici v"));
        QCOMPARE(w.findChild<QGroupBox*>("GroupBox21")->title(), QStringLiteral("Což je"));
        QCOMPARE(w.Button1->text(), QStringLiteral("Výpočet"));
        QCOMPARE(w.Button4->text(), QStringLiteral("Vynulovat"));
        QCOMPARE(w.Button2->text(), QStringLiteral("Zavřít"));
        QStringList resultLabels;
        for (QLabel* label : w.findChild<QGroupBox*>("GroupBox19")->findChildren<QLabel*>())
            resultLabels << label->text();
        resultLabels.sort();
        QCOMPARE(resultLabels, (QStringList{"% hloubky horního křídla", "horního křídla", "mm od náběžné hrany"}));
        for (auto* button : w.findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        // The built-in sketch is there until a field shows its picture.
        QCOMPARE(w.Image1->Picture(), ui::EmbeddedPicture("sketch_biplane.gif"));
        QVERIFY(w.Image1->Source().isEmpty());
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
        for (const char* inner : {"GroupBox20", "GroupBox21"}) {
            const auto* box = w.findChild<QGroupBox*>(inner);
            QCOMPARE(box->palette().color(QPalette::Window), QColor(171, 175, 175));
            QCOMPARE(box->palette().color(QPalette::WindowText), w.palette().color(QPalette::WindowText));
        }
        QCOMPARE(w.EditT->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
    }

    void everyTextFitsItsControl()
    {
        ui::TFormBiplane w;
        const QStringList clipped = ClippedTexts(&w);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    void tabbingShowsEachFieldsPicture()
    {
        ui::TFormBiplane& w = Open();
        QCOMPARE(QApplication::focusWidget(), w.EditLh);
        QCOMPARE(Shown(w), QStringLiteral("biplane01.gif"));
        QCOMPARE(w.Image1->Picture(), ui::LoadGif(folder_->ImagesPath() + "biplane01.gif"));
        for (int i = 1; i < kBiplaneFields.size(); ++i) {
            PressTab();
            QCOMPARE(QApplication::focusWidget()->objectName(), kBiplaneFields[i]);
            QCOMPARE(Shown(w), QStringLiteral("biplane%1.gif").arg(i + 1, 2, 10, QChar('0')));
        }
        // The result fields and buttons follow and show no picture.
        for (const QString next : {"EditTproc", "EditT", "Button1", "Button4", "Button2", "EditLh"}) {
            PressTab();
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
            if (next != QLatin1String("EditLh")) QCOMPARE(Shown(w), QStringLiteral("biplane15.gif"));
        }
        QCOMPARE(Shown(w), QStringLiteral("biplane01.gif"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    // Typed as a user would, field after field; "60-" types the stagger
    // with the minus after the digits, which puts it in front.
    void calculationThroughTheWindow_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("stagger");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("percent");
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
        for (const QString& text : typed) {
            Type(text);
            PressTab();
        }
        QCOMPARE(w.EditS->text(), stagger);
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY2(errors_->Messages().isEmpty(), qPrintable(errors_->Messages().join('\n')));
        QCOMPARE(w.EditT->text(), position);
        QCOMPARE(w.EditTproc->text(), percent);
        QCOMPARE(Shown(w), QStringLiteral("biplane16.gif"));
        QCOMPARE(QApplication::focusWidget(), w.Button1);
        QCOMPARE(w.EditLh->text(), typed[0]);
    }

    void minusOnlyInSignedFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("after");
        for (const QString& name : kBiplaneFields)
            QTest::newRow(qPrintable(name)) << name << (kSignedNames.contains(name) ? "-60" : "60");
    }
    void minusOnlyInSignedFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, after);
        Open();
        QLineEdit* edit = Field(field);
        TypeInto(edit, QStringLiteral("60-"));
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), after.size());
    }

    // A failing calculation changes no result, not even results of an
    // earlier calculation, and leaves the picture.
    void failuresLeaveBothResults_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("every field empty") << QStringList(15, QString()) << "'' is not a valid floating point value";
        QTest::newRow("first bad field wins")
            << With(With(kExample, 12, "x"), 14, "") << "'x' is not a valid floating point value";
        QTest::newRow("stagger with two minus signs")
            << With(kExample, 13, "--60") << "'--60' is not a valid floating point value";
        QTest::newRow("lower span 0 without offset")
            << With(With(kExample, 4, "0"), 7, "0") << "Invalid floating point operation";
        QTest::newRow("upper root chord 0") << With(kExample, 1, "0") << "Floating point division by zero";
    }
    void failuresLeaveBothResults()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        ui::TFormBiplane& w = Open();
        Fill(kExample);
        w.Button1->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("95,8"));
        w.EditB2v->setFocus();
        QCoreApplication::processEvents();
        Fill(texts);
        w.Button1->click();
        QCOMPARE(errors_->Messages(), QStringList{message});
        QCOMPARE(w.EditT->text(), QStringLiteral("95,8"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("38,32"));
        QCOMPARE(Shown(w), QStringLiteral("biplane11.gif"));
        QVERIFY(w.isVisible());
    }

    void resetEmptiesAllSeventeenFields()
    {
        ui::TFormBiplane& w = Open();
        Fill(kExample);
        w.Button1->click();
        QCOMPARE(Shown(w), QStringLiteral("biplane16.gif"));
        w.EditR->setFocus();
        QCoreApplication::processEvents();
        w.Button4->click();
        const QList<QLineEdit*> fields = w.findChildren<QLineEdit*>();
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
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        QVERIFY(w.EditT->text().isEmpty() && w.EditTproc->text().isEmpty() && w.EditS->text().isEmpty());
        QCOMPARE(Shown(w), QStringLiteral("biplane16.gif"));
    }

    void missingResultPictureAfterResults()
    {
        UsePrivatePictures().RemovePicture("biplane16.gif");
        ui::TFormBiplane& w = Open();
        Fill(kExample);
        w.Button1->click();
        QCOMPARE(w.EditT->text(), QStringLiteral("95,8"));
        QCOMPARE(w.EditTproc->text(), QStringLiteral("38,32"));
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + folder_->ImagesPath() + "biplane16.gif"});
        QCOMPARE(Shown(w), QStringLiteral("biplane01.gif"));
    }

    void missingFieldPictureKeepsTheSketch()
    {
        UsePrivatePictures().RemovePicture("biplane01.gif");
        ui::TFormBiplane& w = Open();
        QCOMPARE(errors_->Messages(), QStringList{"Cannot open file " + folder_->ImagesPath() + "biplane01.gif"});
        QCOMPARE(w.Image1->Picture(), ui::EmbeddedPicture("sketch_biplane.gif"));
        QCOMPARE(QApplication::focusWidget(), w.EditLh);
    }

    void escapeAndEnterDoNothing()
    {
        ui::TFormBiplane& w = Open();
        Fill(kExample);
        for (QWidget* target : std::initializer_list<QWidget*>{w.EditLh, w.Button1, w.Button2}) {
            target->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(w.isVisible());
        QVERIFY(w.EditT->text().isEmpty());
    }

    void closeEndsTheModalShowing()
    {
        ui::TFormBiplane w;
        QTimer::singleShot(0, &w, [&w] { QTest::mouseClick(w.Button2, Qt::LeftButton); });
        w.exec();
        QVERIFY(!w.isVisible());
    }
};

LUMAVEK_UI_TEST(FormBiplaneTest)
#include "form_biplane_test.moc"
