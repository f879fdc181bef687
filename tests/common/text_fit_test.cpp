// The text fit on a window of a few controls: a window whose texts fit is
// not touched at all; one label too long for its box (or for the room
// before the field beside it, or a text view's line) widens the whole
// arrangement by the smallest factor that gives it room, every edge
// multiplied by it, the picture and its frame keeping their pixels; a fit
// after the texts changed back starts from the designed places again.

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/text_fit.h"
#include "tests/support/test_classes.h"

namespace {

const QString kLong = QStringLiteral("A label far too long for its box");

// A window 200 × 100: a box at (10, 10) 100 wide with a label whose text
// starts at (8, 20) in it, a button, and a picture framed 2 pixels round.
struct Tiny {
    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
    QGroupBox* Box = new QGroupBox(QStringLiteral("Box"), Window.get());
    QLabel* Label = new QLabel(QStringLiteral("Short"), Box);
    QPushButton* Button = new QPushButton(QStringLiteral("OK"), Window.get());
    QWidget* Frame = new QWidget(Window.get());
    QWidget* Picture = new QWidget(Window.get());

    explicit Tiny(const QString& text = QStringLiteral("Short"))
    {
        Window->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        Window->setFixedSize(200, 100);
        Box->setObjectName(QStringLiteral("Box"));
        Box->setGeometry(10, 10, 100, 50);
        Label->setObjectName(QStringLiteral("Label"));
        Label->setText(text);
        common::PlaceLabel(Label, QPoint(8, 20));
        Button->setObjectName(QStringLiteral("Button"));
        Button->setGeometry(120, 60, 60, 25);
        Frame->setObjectName(QStringLiteral("Frame"));
        Frame->setGeometry(118, 8, 44, 34);
        Picture->setObjectName(QStringLiteral("Picture"));
        Picture->setGeometry(120, 10, 40, 30);
        common::KeepPixelSize(Picture);
    }

    // Every control's place, and the window's size.
    QStringList Places() const
    {
        QStringList places{QStringLiteral("window %1x%2").arg(Window->width()).arg(Window->height())};
        for (const QWidget* w : Window->findChildren<QWidget*>())
            places << QStringLiteral("%1 %2,%3 %4x%5").arg(w->objectName()).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        return places;
    }
};

// Where an edge at x goes under the factor.
int Scaled(int x, double factor) { return qRound(x * factor); }

QRect ScaledRect(const QRect& r, double factor)
{
    return QRect(Scaled(r.left(), factor), r.top(), Scaled(r.left() + r.width(), factor) - Scaled(r.left(), factor),
                 r.height());
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void textsThatFitTouchNothing()
    {
        Tiny tiny;
        const QStringList before = tiny.Places();
        QVERIFY(common::TextsNotFitting(tiny.Window.get()).isEmpty());
        QCOMPARE(common::FitArea(tiny.Window.get()), 1.0);
        QCOMPARE(tiny.Places(), before);
    }

    void aLongLabelWidensEverythingByOneFactor()
    {
        Tiny tiny(kLong);
        const QSize label = tiny.Label->size();
        const int textX = tiny.Label->x() + tiny.Label->contentsMargins().left();
        QCOMPARE(textX, 8);
        QVERIFY(!common::TextsNotFitting(tiny.Window.get()).isEmpty());

        const double factor = common::FitArea(tiny.Window.get());
        QCOMPARE(common::TextFitFactor(tiny.Window.get()), factor);
        QVERIFY(factor > 1.5);
        QVERIFY(common::TextsNotFitting(tiny.Window.get()).isEmpty());
        // The smallest factor that fits: the box ends a pixel or two after
        // the text.
        const int advance = QFontMetrics(tiny.Label->font()).horizontalAdvance(kLong);
        const int textEnd = tiny.Label->x() + tiny.Label->contentsMargins().left() + advance;
        QVERIFY2(tiny.Box->width() - textEnd >= 0 && tiny.Box->width() - textEnd <= 2,
                 qPrintable(QStringLiteral("text ends at %1, box is %2").arg(textEnd).arg(tiny.Box->width())));

        // Every edge multiplied; nothing moves up or down.
        QCOMPARE(tiny.Window->size(), QSize(Scaled(200, factor), 100));
        QCOMPARE(tiny.Box->geometry(), ScaledRect(QRect(10, 10, 100, 50), factor));
        QCOMPARE(tiny.Button->geometry(), ScaledRect(QRect(120, 60, 60, 25), factor));
        // The label keeps its size; its text's place is multiplied.
        QCOMPARE(tiny.Label->size(), label);
        QCOMPARE(tiny.Label->x() + tiny.Label->contentsMargins().left(), Scaled(8, factor));
        // The picture and its frame keep their pixels and move together:
        // their centre (140) goes where the factor puts it.
        const int shift = qRound(140 * factor - 140);
        QCOMPARE(tiny.Picture->geometry(), QRect(120 + shift, 10, 40, 30));
        QCOMPARE(tiny.Frame->geometry(), QRect(118 + shift, 8, 44, 34));
    }

    void aFitAfterTheTextsChangedStartsFromTheDesign()
    {
        Tiny tiny;
        const QStringList designed = tiny.Places();
        common::FitTextsWhenShown(tiny.Window.get());
        tiny.Label->setText(kLong);
        // Nothing before the window is shown.
        QCOMPARE(common::TextFitFactor(tiny.Window.get()), 1.0);
        tiny.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(tiny.Window.get()));
        const double factor = common::TextFitFactor(tiny.Window.get());
        QVERIFY(factor > 1.5);
        const QStringList wide = tiny.Places();
        QVERIFY(common::TextsNotFitting(tiny.Window.get()).isEmpty());

        // Translated back: the designed places, pixel for pixel.
        tiny.Label->setText(QStringLiteral("Short"));
        QCOMPARE(common::FitToTexts(tiny.Window.get()), 1.0);
        QCOMPARE(tiny.Places(), designed);
        // And again: the same factor, the same places.
        tiny.Label->setText(kLong);
        QCOMPARE(common::FitToTexts(tiny.Window.get()), factor);
        QCOMPARE(tiny.Places(), wide);
    }

    // A label before a field on its line ends short of the field.
    void aLabelKeepsClearOfTheFieldBesideIt()
    {
        QWidget window;
        window.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        window.setFixedSize(300, 40);
        auto* label = new QLabel(QStringLiteral("Quantity name"), &window);
        common::PlaceLabel(label, QPoint(5, 10));
        auto* field = new QLineEdit(&window);
        field->setGeometry(60, 5, 80, 21);
        const int advance = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY(5 + advance > 60);
        const double factor = common::FitArea(&window);
        const int textEnd = label->x() + label->contentsMargins().left() + advance;
        QVERIFY2(field->x() - textEnd >= 0 && field->x() - textEnd <= 2,
                 qPrintable(QStringLiteral("text ends at %1, field at %2").arg(textEnd).arg(field->x())));
        QCOMPARE(field->geometry(), ScaledRect(QRect(60, 5, 80, 21), factor));
        QCOMPARE(window.width(), Scaled(300, factor));
    }

    void aLineTooWideForItsViewWidensTheWindow()
    {
        QWidget window;
        window.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        window.setFixedSize(150, 120);
        auto* memo = new QPlainTextEdit(&window);
        memo->setGeometry(1, 0, 148, 80);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setPlainText(QStringLiteral("short\n     a line laid out with blanks, far too wide\nshort"));
        const double factor = common::FitArea(&window);
        QVERIFY(factor > 1.5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The widest line within the view as the view is laid out.
        const int widest = QFontMetrics(memo->font()).horizontalAdvance(QStringLiteral("     a line laid out with blanks, far too wide"));
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        QVERIFY2(widest <= room && room - widest <= 3, qPrintable(QStringLiteral("%1 in %2").arg(widest).arg(room)));
        QCOMPARE(window.width(), Scaled(150, factor));
    }
};

LUMAVEK_QT_TEST(TextFitTest, QApplication)
#include "text_fit_test.moc"
