// The launcher in English: with its translation loaded every text it shows
// or says is English, nothing is cut, and the labels stay where they are.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTranslator>
#include <algorithm>

#include "launcher/form1.h"
#include "common/language.h"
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
