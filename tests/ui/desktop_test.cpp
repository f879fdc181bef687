// Lumavek on a real desktop: every window used with the keyboard alone and
// with a screen reader, legible under a dark colour scheme, its texts whole
// and its bold captions bold.

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/form1.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_winf.h"
#include "ui/form_wing.h"
#include "tests/support/legibility.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

template <class Form>
WindowMaker Maker()
{
    return [] { return std::unique_ptr<QWidget>(new Form); };
}

// The flying-wing window while a chart is read: the instructions shown.
std::unique_ptr<QWidget> WingReadingChart()
{
    auto w = std::make_unique<ui::TFormWing>();
    const QStringList texts = {"1000", "300", "90", "210", "5"};
    QLineEdit* fields[] = {w->EditL, w->EditB1, w->EditB2, w->EditX, w->EditR};
    for (int i = 0; i < 5; ++i) fields[i]->setText(texts[i]);
    w->Button1Click();
    return w;
}

// Fills every empty text field, so that their texts are checked too.
void FillTextFields(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->text().trimmed().isEmpty()) field->setText(QStringLiteral("12,5"));
}

// The controls a user meets: everything that takes the focus, and the
// picture area.
QList<QWidget*> MetControls(QWidget* window)
{
    QList<QWidget*> met;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool focus = (w->focusPolicy() & Qt::TabFocus) != 0 && !qobject_cast<QGroupBox*>(w)
                           && w->objectName().startsWith(QLatin1String("qt_")) == false && w->parentWidget()
                           && !w->inherits("QScrollBar");
        const bool picture = w->objectName() == QLatin1String("Image1") || w->objectName() == QLatin1String("PaintBox1");
        if (focus || picture) met << w;
    }
    return met;
}

}  // namespace

Q_DECLARE_METATYPE(WindowMaker)

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ErrorRecorder> errors_;

    static void AddWindows()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("chooser") << WindowMaker([] { return std::unique_ptr<QWidget>(new ui::TForm1); });
        QTest::newRow("classic") << Maker<ui::TFormKlas>();
        QTest::newRow("biplane") << Maker<ui::TFormBiplane>();
        QTest::newRow("canard") << Maker<ui::TFormKachna>();
        QTest::newRow("flying wing") << Maker<ui::TFormWing>();
        QTest::newRow("flying wing, chart") << WindowMaker(WingReadingChart);
        QTest::newRow("help") << Maker<ui::TFormWinf>();
    }

private slots:
    void init()
    {
        // Nothing here changes a picture: all share one folder, and cleanup()
        // checks that it stays as it was.
        SharedFolder().Use();
        errors_ = std::make_unique<ErrorRecorder>();
        ui::ResetWingState();
    }
    void cleanup()
    {
        errors_.reset();
        QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open");
        const QString changes = SharedFolderChanges();
        QVERIFY2(changes.isEmpty(), qPrintable("the shared pictures were changed: " + changes));
    }

    // Under a dark desktop palette every text stays legible: 4.5:1 for texts
    // in the palette's colours, 3:1 for those whose colour is fixed; the
    // red "Výsledek" on its fixed grey is the designed look.
    void legibleUnderADarkPalette_data() { AddWindows(); }
    void legibleUnderADarkPalette()
    {
        QFETCH(WindowMaker, make);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(legibility::DarkPalette());
        std::unique_ptr<QWidget> window = make();
        FillTextFields(window.get());
        ShowAndActivate(window.get());
        const QStringList illegible = legibility::IllegibleTexts(window.get(), [](const legibility::Text& t) {
            return t.Content == QStringLiteral("Výsledek");
        });
        window.reset();
        QApplication::setPalette(before);
        QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QLatin1Char('\n'))));
    }

    // The same measurement under the light palette the windows were laid
    // out with: the fixes for the dark one change nothing here.
    void legibleUnderTheLightPalette_data() { AddWindows(); }
    void legibleUnderTheLightPalette()
    {
        QFETCH(WindowMaker, make);
        std::unique_ptr<QWidget> window = make();
        FillTextFields(window.get());
        ShowAndActivate(window.get());
        const QStringList illegible = legibility::IllegibleTexts(window.get(), [](const legibility::Text& t) {
            return t.Content == QStringLiteral("Výsledek");
        });
        QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QLatin1Char('\n'))));
    }

    // Every label, caption and button shows its whole glyphs, accents on
    // the capitals included.
    void everyTextShowsWhole_data() { AddWindows(); }
    void everyTextShowsWhole()
    {
        QFETCH(WindowMaker, make);
        std::unique_ptr<QWidget> window = make();
        const QStringList clipped = ClippedTexts(window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    // The check itself sees an accent cut off at the top and a letter cut
    // off at the side.
    void cutAccentsAreSeen()
    {
        QWidget parent;
        parent.resize(200, 100);
        for (const char* text : {"Štíhlost", "Úhel"}) {
            auto* label = new QLabel(QString::fromUtf8(text), &parent);
            label->setFont(ui::UiFont(8));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            const QFontMetrics metrics(label->font());
            const QRect ink = TextInk(label->font(), QRect(0, 0, 100, metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                                      label->text());
            // A label whose top lies one pixel below the accent's top.
            label->setGeometry(10, 10, 100, metrics.height());
            label->setContentsMargins(0, -ink.top() - 1, 0, 0);
            const QStringList clipped = ClippedTexts(&parent);
            QVERIFY2(clipped.join(' ').contains(QStringLiteral("above the top")), qPrintable(clipped.join('\n')));
            delete label;
        }
        auto* narrow = new QLabel(QStringLiteral("Úhel šípu"), &parent);
        narrow->setGeometry(0, 0, QFontMetrics(narrow->font()).horizontalAdvance(narrow->text()) - 3, 30);
        QVERIFY(!ClippedTexts(&parent).isEmpty());
    }

    // The contrast measure itself: grey on grey is reported with the
    // contrast it has, black on the same grey is not, and a text partly
    // outside the window is measured on the part inside.
    void faintTextIsSeen()
    {
        QWidget window;
        window.resize(200, 60);
        QPalette grey = window.palette();
        grey.setColor(QPalette::Window, QColor(53, 53, 53));
        window.setPalette(grey);
        window.setAutoFillBackground(true);
        auto* faint = new QLabel(QStringLiteral("Štíhlost"), &window);
        faint->setObjectName(QStringLiteral("Faint"));
        QPalette faintColours = faint->palette();
        faintColours.setColor(QPalette::WindowText, QColor(70, 70, 70));
        faint->setPalette(faintColours);
        faint->setGeometry(10, 10, 100, 20);
        auto* clear = new QLabel(QStringLiteral("Úhel"), &window);
        clear->setObjectName(QStringLiteral("Clear"));
        QPalette clearColours = clear->palette();
        clearColours.setColor(QPalette::WindowText, Qt::white);
        clear->setPalette(clearColours);
        clear->setGeometry(150, 30, 100, 20);
        ShowAndActivate(&window);
        const QStringList illegible = legibility::IllegibleTexts(&window);
        QCOMPARE(illegible.size(), 1);
        QVERIFY2(illegible.first().startsWith(QStringLiteral("Faint \"Štíhlost\": contrast 1.")),
                 qPrintable(illegible.first()));
    }

    // Bold captions are visibly bold: their strokes carry clearly more ink
    // than the regular ones. (Wine's own "Tahoma Bold" face draws strokes as
    // thin as the regular face's; the emboldened regular face is used.)
    void boldCaptionsAreVisiblyBold()
    {
        const auto ink = [](const QFont& font) {
            QImage image(200, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(4, 28, QStringLiteral("Zavřít Výpočet"));
            painter.end();
            double sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) sum += 255 - qGray(image.pixel(x, y));
            return sum;
        };
        QCOMPARE(QRawFont::fromFont(ui::UiFont(10)).familyName(), QStringLiteral("Tahoma"));
        for (int points : {8, 10}) {
            const double regular = ink(ui::UiFont(points)), bold = ink(ui::UiFont(points, true));
            QVERIFY2(bold > 1.3 * regular, qPrintable(QStringLiteral("%1 pt: bold %2, regular %3")
                                                          .arg(points).arg(bold).arg(regular)));
            QCOMPARE(QRawFont::fromFont(ui::UiFont(points, true)).familyName(), QStringLiteral("Tahoma"));
        }
        ui::TFormKlas w;
        QVERIFY(ink(w.findChild<QPushButton*>(QStringLiteral("Button2"))->font()) > 1.3 * ink(ui::UiFont(10)));
    }

    // Screen readers meet every control under a name of its own; entry
    // fields name their quantity, surface and unit, and say the same in
    // their tooltip; the picture area describes what it shows.
    void everyControlHasAUniqueName_data() { AddWindows(); }
    void everyControlHasAUniqueName()
    {
        QFETCH(WindowMaker, make);
        std::unique_ptr<QWidget> window = make();
        ShowAndActivate(window.get());
        QStringList names, missing;
        for (QWidget* control : MetControls(window.get())) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(control);
            QVERIFY(item);
            const QString name = item->text(QAccessible::Name);
            if (name.trimmed().isEmpty()) missing << control->objectName();
            names << name;
            if (auto* field = qobject_cast<QLineEdit*>(control); field && field->toolTip().size())
                QCOMPARE(field->toolTip(), name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
        QStringList repeated;
        for (const QString& name : names)
            if (names.count(name) > 1) repeated << name;
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral(" | "))));
    }

    void entryFieldsNameQuantitySurfaceAndUnit_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("biplane upper span") << Maker<ui::TFormBiplane>() << "EditLh" << "Rozpětí horního křídla, mm";
        QTest::newRow("biplane lower tip") << Maker<ui::TFormBiplane>() << "EditB2d" << "Hloubka dolního křídla na konci, mm";
        QTest::newRow("biplane tail offset") << Maker<ui::TFormBiplane>() << "EditXv" << "Úkos náběžné hrany VOP, mm";
        QTest::newRow("classic margin") << Maker<ui::TFormKlas>() << "EditR" << "Těžištní rezerva, % bSAT";
        QTest::newRow("classic tail root") << Maker<ui::TFormKlas>() << "EditB1vop" << "Hloubka VOP u kořene, mm";
        QTest::newRow("canard ahead") << Maker<ui::TFormKachna>() << "EditT" << "Těžiště před náběžnou hranou křídla, mm";
        QTest::newRow("wing span") << Maker<ui::TFormWing>() << "EditL" << "Rozpětí křídla, mm";
        QTest::newRow("wing reading") << Maker<ui::TFormWing>() << "EditXC" << "Odečítaná hodnota x/bSAT";
    }
    void entryFieldsNameQuantitySurfaceAndUnit()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QString, field);
        QFETCH(QString, name);
        std::unique_ptr<QWidget> window = make();
        auto* edit = window->findChild<QLineEdit*>(field);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(item->role(), QAccessible::EditableText);
        QCOMPARE(item->text(QAccessible::Name), name);
    }

    void pictureAreaDescribesThePicture()
    {
        ui::TFormKlas w;
        ShowAndActivate(&w);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(w.Image1);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Náčrt modelu"));
        // The focused field's picture marks its dimension.
        QVERIFY2(picture->text(QAccessible::Description).contains(QStringLiteral("Rozpětí křídla")),
                 qPrintable(picture->text(QAccessible::Description)));
        w.EditB2vop->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY2(picture->text(QAccessible::Description).contains(QStringLiteral("Hloubka VOP na konci")),
                 qPrintable(picture->text(QAccessible::Description)));

        ui::TFormWing wing;
        ShowAndActivate(&wing);
        for (auto [field, text] : {std::pair{wing.EditL, "1000"}, {wing.EditB1, "300"}, {wing.EditB2, "90"},
                                   {wing.EditX, "210"}, {wing.EditR, "5"}})
            field->setText(QString::fromLatin1(text));
        wing.Button1Click();
        const QString chart = QAccessible::queryAccessibleInterface(wing.PaintBox1)->text(QAccessible::Description);
        QVERIFY2(chart.startsWith(QStringLiteral("Graf 1")), qPrintable(chart));
    }

    // The chooser's tiles: reached with Tab in the order of the grid, a
    // focus frame on the tile that has the focus, Enter or Space opens its
    // window as a click does; screen readers see buttons.
    void chooserTilesWorkWithTheKeyboard_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("canard, Enter") << 0 << int(Qt::Key_Return) << "lumavek::ui::TFormKachna";
        QTest::newRow("biplane, Space") << 1 << int(Qt::Key_Space) << "lumavek::ui::TFormBiplane";
        QTest::newRow("flying wing, keypad Enter") << 2 << int(Qt::Key_Enter) << "lumavek::ui::TFormWing";
        QTest::newRow("classic, Space") << 3 << int(Qt::Key_Space) << "lumavek::ui::TFormKlas";
    }
    void chooserTilesWorkWithTheKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QString, opens);
        ui::TForm1 chooser;
        ShowAndActivate(&chooser);
        ui::PictureArea* tiles[] = {chooser.Image1, chooser.Image2, chooser.Image3, chooser.Image4};
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(chooser.Image1));
        for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tiles[tabs]));
        // The focus frame: black and white dots just inside the picture.
        const QImage shown = tiles[tabs]->grab().toImage();
        tiles[tabs]->clearFocus();
        const QImage unfocused = tiles[tabs]->grab().toImage();
        tiles[tabs]->setFocus(Qt::TabFocusReason);
        QVERIFY(shown != unfocused);
        QCOMPARE(unfocused.pixelColor(40, 40), shown.pixelColor(40, 40));
        QString opened;
        QTimer::singleShot(100, &chooser, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        QTest::keyClick(tiles[tabs], Qt::Key(key));
        QCOMPARE(opened, opens);
        // The highlight stays the mouse's.
        QCOMPARE(chooser.Shape1->BrushColor(), QColor(Qt::red));
    }

    void chooserTilesAreButtonsForScreenReaders()
    {
        ui::TForm1 chooser;
        const QStringList names = {"Kachna", "Dvouplošník", "Samokřídlo", "Klasická konstrukce"};
        ui::PictureArea* tiles[] = {chooser.Image1, chooser.Image2, chooser.Image3, chooser.Image4};
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(tiles[i]);
            QCOMPARE(tile->role(), QAccessible::Button);
            QCOMPARE(tile->text(QAccessible::Name), names[i]);
            QVERIFY(tile->text(QAccessible::Description).startsWith(QStringLiteral("Otevře")));
            QVERIFY(tile->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        QString opened;
        QTimer::singleShot(100, &chooser, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        ShowAndActivate(&chooser);
        QAccessible::queryAccessibleInterface(chooser.Image4)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QStringLiteral("lumavek::ui::TFormKlas"));
    }

    // A classic calculation with the keyboard alone, typed with the point
    // as the decimal key in a Czech locale.
    void classicCalculationByKeyboard()
    {
        ui::TFormKlas w;
        ShowAndActivate(&w);
        const QStringList values = {"1000", "200", "200", "0", "400", "100", "100", "0", "600", "4.998"};
        for (const QString& value : values) {
            Type(value);
            PressTab();
        }
        QCOMPARE(w.EditR->text(), QStringLiteral("4,998"));
        // On from the result fields to "Výpočet" (after "Zavřít"), pressed
        // with Space.
        while (QApplication::focusWidget() != w.Button1) PressTab();
        QTest::keyClick(w.Button1, Qt::Key_Space);
        QCOMPARE(w.EditT->text(), QStringLiteral("80,25"));
        QCOMPARE(w.EditProc->text(), QStringLiteral("40,12"));
        QVERIFY(errors_->Messages().isEmpty());
    }
};

LUMAVEK_UI_TEST(DesktopTest)
#include "desktop_test.moc"
