// The canard window's own results: on either side of the wing's leading
// edge, one side at a time. What it shares with the other windows:
// CalculatorWindowContractTest.

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/form_kachna.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Tests the canard calculator window, whose result can fall on either side of the wing's leading
// edge. The distance goes into EditT when it lies ahead and into EditTza when it lies behind, and
// a result on the edge leaves both empty. The example lists follow the order of this list, which
// is also the order of tabbing, of EntryFields() and of the picture numbers. Layout tests use a
// window of their own, while calculation tests go through Open() and Fill() of the fixture and
// compare results, picture and messages together.
const QStringList kKachnaFields = {"EditL",   "EditB1",  "EditB2", "EditX",   "EditLv",
                                 "EditB1v", "EditB2v", "EditXv", "EditLkv", "EditR"};

// Wing, foreplane, distance, margin. The centre of gravity lies ...
const QStringList kAhead = {"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"};   // 68 mm ahead
const QStringList kBehind = {"1000", "200", "200", "0", "300", "50", "50", "0", "300", "5"};     // 13,42 mm behind
const QStringList kOnEdge = {"1000", "200", "200", "0", "300", "60", "60", "0", "465", "2,5"};   // on the edge

QString Shown(const ui::TFormKachna& w) { return QFileInfo(w.Image1->Source()).fileName(); }

}  // namespace

class FormKachnaTest : public QObject, private WindowFixture<ui::TFormKachna> {
    Q_OBJECT

public:
    FormKachnaTest() : WindowFixture(kKachnaFields) {}

private:
    // Gives percentage, distance ahead and distance behind, in the order used by the expected
    // lists. It reads the fixture's window, so each test that uses it calls Open() first.
    QStringList Results() const
    {
        return {window_->EditTproc->text(), window_->EditT->text(), window_->EditTza->text()};
    }

private slots:
    void init() { SetUpFixture(); }
    void cleanup() { TearDownFixture(); }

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
        // The result on the edge is 0 percent with both distances empty. No picture belongs to it,
        // so the one from the first calculation stays: kachna11.gif here, and kachna12.gif in the
        // next row.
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
        // Only the entry fields are filled again, without a reset in between, so the text of the
        // first result is still in the window when the second calculation starts.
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
        // Both sides get text that is not a number. The calculation has to overwrite the one on
        // the result's side and empty the other without trying to read either.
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
        // Brings up kachna10.gif before computing. As the calculation is triggered through
        // click(), the focus stays put, and a result picture loaded by mistake would replace that
        // name.
        w.EditR->setFocus();
        QCoreApplication::processEvents();
        w.Button1->click();
        QVERIFY(errors_->Messages().isEmpty());
        QCOMPARE(Results(), (QStringList{"0", "", ""}));
        QCOMPARE(Shown(w), QStringLiteral("kachna10.gif"));
    }

};

LUMAVEK_UI_TEST(FormKachnaTest)
#include "form_kachna_test.moc"
