// The launcher in English: with its translation loaded every text it shows
// or says is English, nothing is cut, and the labels stay where they are.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <algorithm>

#include "launcher/form1.h"
#include "common/language.h"
#include "common/text_fit.h"
#include "tests/support/legibility.h"
#include "tests/support/test_classes.h"

namespace launcher_english {

bool HasCzechText(const QString& text)
{
    static const QString letters = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„");
    for (const QChar c : text)
        if (letters.contains(c)) return true;
    return text.contains(QLatin1String("Konec"));
}

struct EnglishShown {
    QStringList texts;
    QStringList places;
};

EnglishShown LookEnglish(QWidget* window)
{
    EnglishShown shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        shown.texts << w->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            shown.texts << label->text();
            // A label's text inside its own width: the launcher sizes them
            // to their texts, a longer text must not run out of the window.
            if (!label->text().isEmpty() && !window->rect().contains(label->geometry()))
                shown.texts << QStringLiteral("outside: ") + label->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) shown.texts << button->text();
        if (!w->objectName().isEmpty()) shown.places << w->objectName() + QStringLiteral("@%1,%2").arg(w->x()).arg(w->y());
    }
    shown.texts.removeAll(QString());
    shown.places.sort();
    return shown;
}

// Every text of the launcher a third longer: room for a language wordier
// than English.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (!source || !*source || !QByteArray(context).startsWith("hangarix::")) return QString();
        const QString text = QString::fromUtf8(source);
        return text + QString(text.size() / 3, QLatin1Char('x'));
    }
};

// Every label's and the button's text whose ink leaves its control, a label
// that leaves the window or runs into another label, a button whose
// caption is wider than its contents.
QStringList Unfit(QWidget* window)
{
    QStringList unfit;
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text().isEmpty()) continue;
        const QRect ink = legibility::TextInk(label->font(), label->contentsRect(), int(label->alignment()), label->text());
        if (!label->rect().contains(ink)) unfit << label->text() + QStringLiteral(": ink cut");
        if (!window->rect().contains(label->geometry())) unfit << label->text() + QStringLiteral(": outside");
        for (QLabel* other : labels)
            if (other != label && !other->text().isEmpty() && other->geometry().intersects(label->geometry()))
                unfit << label->text() + QStringLiteral(": over ") + other->text();
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->fontMetrics().horizontalAdvance(button->text()) > contents.width())
            unfit << button->text() + QStringLiteral(": wider than the button");
    }
    return unfit;
}

// Every control's place, the window's size first.
QStringList Places(QWidget* window)
{
    QStringList places{QStringLiteral("window %1x%2").arg(window->width()).arg(window->height())};
    for (QWidget* w : window->findChildren<QWidget*>())
        places << QStringLiteral("%1 %2,%3 %4x%5").arg(w->objectName()).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    return places;
}

}  // namespace launcher_english

using namespace launcher_english;

class LauncherEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { common::UseLanguage(lumavek::Language::Czech, {}, {}); }

    void everyTextIsEnglish()
    {
        common::UseLanguage(lumavek::Language::Czech, {}, {});
        hangarix::TForm1 czech;
        const EnglishShown cs = LookEnglish(&czech);
        QVERIFY(std::any_of(cs.texts.begin(), cs.texts.end(), HasCzechText));
        QVERIFY(common::UseLanguage(lumavek::Language::English, {QStringLiteral("hangarix")},
                                    QStringLiteral(HANGARIX_TEST_TRANSLATIONS_DIR)));
        hangarix::TForm1 english;
        const EnglishShown en = LookEnglish(&english);
        QStringList czechLeft;
        for (const QString& t : en.texts)
            if (HasCzechText(t) || t.startsWith(QLatin1String("outside: "))) czechLeft << t;
        QCOMPARE(czechLeft, QStringList());
        QCOMPARE(en.places.size(), cs.places.size());
        QCOMPARE(english.size(), czech.size());
        english.show();
        QVERIFY(QTest::qWaitForWindowExposed(&english));
        // The English is worded to fit the designed places.
        QCOMPARE(common::TextFitFactor(&english), 1.0);
        QCOMPARE(Unfit(&english), QStringList());
    }

    void aThirdLongerStillFits()
    {
        common::UseLanguage(lumavek::Language::Czech, {}, {});
        hangarix::TForm1 czech;
        const QStringList designed = Places(&czech);
        czech.show();
        QVERIFY(QTest::qWaitForWindowExposed(&czech));
        // In Czech the fit leaves every place as it is.
        QCOMPARE(common::TextFitFactor(&czech), 1.0);
        QCOMPARE(Places(&czech), designed);
        QCOMPARE(Unfit(&czech), QStringList());
        // Taken now: the Czech window follows the translation installed next.
        const int czechWidth = czech.width(), czechHeight = czech.height();
        const QSize czechImage = czech.Image1->size();
        const int czechImageY = czech.Image1->y(), czechShapeWidth = czech.Shape1->width();

        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        hangarix::TForm1 longer;
        longer.show();
        const bool exposed = QTest::qWaitForWindowExposed(&longer);
        QCoreApplication::removeTranslator(&pseudo);
        QVERIFY(exposed);
        QVERIFY(longer.Label1->text().endsWith(QLatin1String("xxxxxxx")));
        qInfo() << "widened by" << common::TextFitFactor(&longer);
        QCOMPARE(Unfit(&longer).join(QLatin1Char('|')), QString());
        // Widened, the picture as drawn: its pixels, its height, its row.
        QVERIFY(longer.width() > czechWidth);
        QCOMPARE(longer.height(), czechHeight);
        QCOMPARE(longer.Image1->size(), czechImage);
        QCOMPARE(longer.Image1->y(), czechImageY);
        QCOMPARE(longer.Shape1->width() > czechShapeWidth, true);
    }

    // Turned English at run time, the launcher shows the texts (and the
    // labels' places) of one built in English; turned back, the Czech ones.
    void followsAChangeOfLanguage()
    {
        common::UseLanguage(lumavek::Language::Czech, {}, {});
        const auto look = [](QWidget* w) {
            const EnglishShown shown = LookEnglish(w);
            return shown.texts + shown.places;
        };
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("hangarix_en"), QStringLiteral(HANGARIX_TEST_TRANSLATIONS_DIR)));
        const auto deliver = [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            QCoreApplication::processEvents();
        };
        hangarix::TForm1 window;
        window.show();
        const QStringList czech = look(&window);
        QCoreApplication::installTranslator(&translator);
        deliver();
        const QStringList switched = look(&window);
        hangarix::TForm1 english;
        english.show();
        const QStringList built = look(&english);
        QCoreApplication::removeTranslator(&translator);
        deliver();
        QVERIFY(switched != czech);
        QCOMPARE(switched, built);
        QCOMPARE(look(&window), czech);
    }
};

LUMAVEK_QT_TEST(LauncherEnglishTest, QApplication)
#include "english_test.moc"
