// The classic window: result fields that take any text, and pictures that
// cannot be read. What it shares with the other windows:
// CalculatorWindowContractTest.

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/form_klas.h"
#include "ui/platform.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Drives the classic window through its widgets and checks texts, pictures, focus and the messages
// collected in errors_. The list names the ten entry fields in tab order, and the fixture gets it
// at construction. Tests that need a live window call Open(), put ten texts in with Type and
// PressTab or with Fill, press a button and compare the outcome. The picture numbers follow this
// order too: EditL shows klasika01.gif, EditB2vop, the seventh, klasika07.gif, and EditR
// klasika10.gif, while klasika11.gif belongs to a result. Reordering the names therefore shifts
// both the texts and the expected pictures.
const QStringList kKlasFields = {"EditL",     "EditB1",    "EditB2",  "EditXn", "EditLvop",
                                 "EditB1vop", "EditB2vop", "EditXnv", "EditLkv", "EditR"};

// Only the file name is compared, so the expectations hold whichever folder the fixture reads its
// pictures from.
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
    // QTest calls init before and cleanup after every single data row, not once per function, so
    // no row sees the window or messages of the row before.
    void init() { SetUpFixture(); }
    void cleanup() { TearDownFixture(); }

    // The result fields stay editable and filter nothing: a letter, a minus sign and a point all
    // come through unchanged.
    void resultFieldsTakeAnyText()
    {
        ui::TFormKlas& w = Open();
        TypeInto(w.EditT, QStringLiteral("a-1.2"));
        QCOMPARE(w.EditT->text(), QStringLiteral("a-1.2"));
        QVERIFY(!w.EditT->isReadOnly());
    }

    // ---- pictures that cannot be loaded ----

    void missingImagesFolderReportsAtOpening()
    {
        FixtureFolder empty;
        QDir(empty.ImagesPath()).removeRecursively();
        // The folder has to be in use before Open(), because opening focuses the span field and
        // that already loads a picture.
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
        // Activating another window and coming back gives EditL the focus again without the user
        // having entered the field.
        QVERIFY(ShowAndActivate(&other));
        QVERIFY(ShowAndActivate(&w));
        QCOMPARE(QApplication::focusWidget(), w.EditL);
        QCOMPARE(errors_->Messages().size(), 1);
        // Entering it again is.
        w.Button1->setFocus(Qt::MouseFocusReason);
        w.EditL->setFocus(Qt::MouseFocusReason);
        // One more than before: entering EditL reports, while the stop at Button1 adds nothing.
        QCOMPARE(errors_->Messages().size(), 2);
    }

    void fieldPictureThatIsNoGif()
    {
        // The text begins with a genuine GIF signature but holds no image, so the file opens and
        // only decoding fails. That is why the message must not be the "Cannot open file" one.
        UsePrivatePictures().WriteFile("klasika02.gif", "GIF89a but not really");
        ui::TFormKlas& w = Open();
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w.EditB1);
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY(!errors_->Messages().first().startsWith("Cannot open file"));
        // The failed load keeps the previous picture, and the next Tab shows that later fields
        // still load theirs.
        QCOMPARE(Shown(w), QStringLiteral("klasika01.gif"));
        PressTab();
        QCOMPARE(Shown(w), QStringLiteral("klasika03.gif"));
    }
};

// Because the Q_OBJECT class is defined in a source file, the generated .moc has to be included
// after it; without that its meta-object is not built and the test does not link.
LUMAVEK_UI_TEST(FormKlasTest)
#include "form_klas_test.moc"
