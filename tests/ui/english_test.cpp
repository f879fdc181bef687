// The windows in English: with the program's translation loaded, every text
// a window shows or says is English (no Czech letter or word left), none is
// cut, and the window keeps its controls; back in Czech every text is the
// source again.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <memory>

#include "ui/balance_window.h"
#include "ui/details_window.h"
#include "ui/drawing_window.h"
#include "ui/form1.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_wing.h"
#include "ui/form_winf.h"
#include "ui/surface_panels_dialog.h"
#include "forms/application.h"
#include "ui/form_klas.h"
#include "common/language.h"
#include "common/text_fit.h"
#include "tests/support/czech_text.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace {

// Letters only Czech writes, and Czech words without them.
bool LooksCzech(const QString& text)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(Soubor|Konec|Vynulovat|hloubka|VOP|SAT|Zadejte|Otevře|Uložit|Model se|pole)\\b"));
    // Short words that are whole texts of their own ("do" between two fields).
    static const QStringList alone{QStringLiteral("do"), QStringLiteral("od"), QStringLiteral("za"), QStringLiteral("před"),
                                   QStringLiteral("je"), QStringLiteral("je:")};
    return HasCzech(text, words) || alone.contains(text.trimmed());
}

// The lines of a text view that does not wrap and is wider than its view.
QStringList CutLines(QWidget* window)
{
    QStringList cut;
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>()) {
        if (memo->lineWrapMode() != QPlainTextEdit::NoWrap) continue;
        const QFontMetrics metrics(memo->font());
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > room) cut << line;
    }
    return cut;
}

QStringList CzechTexts(QWidget* window)
{
    QStringList czech;
    for (const QString& t : WindowTexts(window))
        if (LooksCzech(t)) czech << t;
    return czech;
}

// The named controls, with their places where they are placed by
// coordinates (a label's place follows its accents' ink, so only its name).
QStringList ControlNames(QWidget* window, bool placed)
{
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString name = w->objectName();
        if (placed && !qobject_cast<QLabel*>(w))
            name += QStringLiteral("@%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        names << name;
    }
    names.sort();
    return names;
}

// Every named control's geometry in its parent, the window's size first.
QStringList Geometries(QWidget* window)
{
    QStringList places{QStringLiteral("window %1x%2").arg(window->width()).arg(window->height())};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        places << QStringLiteral("%1 %2,%3 %4x%5").arg(w->objectName()).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    }
    return places;
}

// The arrangement of the named controls other than labels (which stand
// where their texts start): each parent's children from left to right by
// their centres, with their heights and vertical places.
QStringList Arrangement(QWidget* window)
{
    QStringList rows;
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents << window;
    for (QWidget* parent : parents) {
        QList<QWidget*> children;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !qobject_cast<QLabel*>(w) && !w->objectName().isEmpty()
                && !w->objectName().startsWith(QLatin1String("qt_")))
                children << w;
        if (children.isEmpty()) continue;
        std::stable_sort(children.begin(), children.end(),
                         [](QWidget* a, QWidget* b) { return 2 * a->x() + a->width() < 2 * b->x() + b->width(); });
        QStringList row;
        for (QWidget* w : children) row << QStringLiteral("%1@%2+%3").arg(w->objectName()).arg(w->y()).arg(w->height());
        rows << parent->objectName() + QStringLiteral(": ") + row.join(QLatin1Char(' '));
    }
    rows.sort();
    return rows;
}

struct WindowRow {
    const char* name;
    std::unique_ptr<QWidget> (*make)();
    bool placed = true;  // controls at fixed coordinates (not in layouts)
};

// The calculator window the details and the balance check belong to.
ui::TFormKlas* Calculator()
{
    static ui::TFormKlas* window = new ui::TFormKlas(nullptr);
    return window;
}

const WindowRow kWindows[] = {
    {"chooser", [] { return std::unique_ptr<QWidget>(new ui::TForm1); }},
    {"classic", [] { return std::unique_ptr<QWidget>(new ui::TFormKlas(nullptr)); }},
    {"biplane", [] { return std::unique_ptr<QWidget>(new ui::TFormBiplane(nullptr)); }},
    {"canard", [] { return std::unique_ptr<QWidget>(new ui::TFormKachna(nullptr)); }},
    {"flying wing", [] { return std::unique_ptr<QWidget>(new ui::TFormWing(nullptr)); }},
    {"details", [] { return std::unique_ptr<QWidget>(new ui::DetailsWindow(Calculator())); }, false},
    {"balance check", [] { return std::unique_ptr<QWidget>(new ui::BalanceWindow(Calculator())); }, false},
    {"surface panels", [] { return std::unique_ptr<QWidget>(new ui::SurfacePanelsDialog(Calculator())); }, false},
    {"flying wing's help", [] { return std::unique_ptr<QWidget>(new ui::TFormWinf(nullptr)); }},
    {"drawing", [] { return std::unique_ptr<QWidget>(new ui::DrawingWindow(Calculator())); }, false},
};

// Every text of the program (and of the kit it is built with) a third
// longer, its placeholders kept: room for a language wordier than English.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int n = -1) const override
    {
        const QByteArray from(context);
        if (!source || !*source || !(from.startsWith("lumavek::") || from.startsWith("forms::") || from.startsWith("common::")))
            return QString();
        QString text = QString::fromUtf8(source);
        if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
        return text + QString(text.size() / 3, QLatin1Char('x'));
    }
};

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

    static bool English()
    {
        return common::UseLanguage(Language::English, {QStringLiteral("lumavek")},
                                   QStringLiteral(LUMAVEK_TEST_TRANSLATIONS_DIR));
    }

private slots:
    void cleanup() { common::UseLanguage(Language::Czech, {}, {}); }

    void theDetectorSeesCzech()
    {
        QVERIFY(LooksCzech(QStringLiteral("Výpočet")));
        QVERIFY(LooksCzech(QStringLiteral("&Soubor")));
        QVERIFY(!LooksCzech(QStringLiteral("&File")));
        QVERIFY(LooksCzech(QStringLiteral("Rozpětí VOP")));
        QVERIFY(LooksCzech(QStringLiteral("do")));
        QVERIFY(!LooksCzech(QStringLiteral("do not")));
        QVERIFY(!LooksCzech(QStringLiteral("The x/bSAT being read")));
    }

    void everyTextIsEnglish_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kWindows)); ++i) QTest::newRow(kWindows[i].name) << i;
    }
    void everyTextIsEnglish()
    {
        QFETCH(int, row);
        // In Czech the window is Czech: the detector has something to find.
        const std::unique_ptr<QWidget> czech = kWindows[row].make();
        czech->show();
        QVERIFY(QTest::qWaitForWindowExposed(czech.get()));
        QVERIFY(!CzechTexts(czech.get()).isEmpty());
        // A page of a stack that is not shown is not laid out, in Czech
        // either: English may cut nothing that Czech does not.
        const bool czechLegible = ClippedTexts(czech.get()).isEmpty();
        QCOMPARE(CutLines(czech.get()), QStringList());
        QVERIFY(czechLegible || !kWindows[row].placed);
        // Taken now: the Czech window follows the translation installed next.
        const QStringList czechControls = ControlNames(czech.get(), kWindows[row].placed);
        const QSize czechSize = czech->size();
        QVERIFY(English());
        QCOMPARE(common::ProgramLanguage(), Language::English);
        const std::unique_ptr<QWidget> window = kWindows[row].make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The English is worded to fit the designed places.
        QCOMPARE(common::TextFitFactor(window.get()), 1.0);
        QCOMPARE(CzechTexts(window.get()).join(QLatin1Char('|')), QString());
        if (czechLegible) QCOMPARE(ClippedTexts(window.get()).join(QLatin1Char('|')), QString());
        QCOMPARE(CutLines(window.get()), QStringList());
        // The same controls in the same places.
        QCOMPARE(ControlNames(window.get(), kWindows[row].placed), czechControls);
        if (kWindows[row].placed) QCOMPARE(window->size(), czechSize);
    }

    void aThirdLongerIsStillLegible_data() { everyTextIsEnglish_data(); }
    void aThirdLongerIsStillLegible()
    {
        QFETCH(int, row);
        const std::unique_ptr<QWidget> czech = kWindows[row].make();
        czech->show();
        QVERIFY(QTest::qWaitForWindowExposed(czech.get()));
        QCOMPARE(ClippedShownTexts(czech.get()).join(QLatin1Char('|')), QString());
        QCOMPARE(common::TextFitFactor(czech.get()), 1.0);
        // Taken now: the Czech window follows the translation installed next.
        const auto czechArrangement = Arrangement(czech.get());
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        const std::unique_ptr<QWidget> window = kWindows[row].make();
        window->show();
        const bool exposed = QTest::qWaitForWindowExposed(window.get());
        const QStringList clipped = ClippedShownTexts(window.get());
        const QStringList cut = CutLines(window.get());
        // The Czech window, turned to the longer texts while it is open, is
        // fitted to them as one built with them.
        const QStringList switchedClipped = ClippedShownTexts(czech.get());
        const double switchedFactor = common::TextFitFactor(czech.get());
        QCoreApplication::removeTranslator(&pseudo);
        QVERIFY(exposed);
        const double factor = common::TextFitFactor(window.get());
        QCOMPARE(switchedClipped.join(QLatin1Char('|')), QString());
        QCOMPARE(switchedFactor, factor);
        // Turned back, it stands at its designed places again.
        QTRY_COMPARE(common::TextFitFactor(czech.get()), 1.0);
        qInfo().noquote() << kWindows[row].name << "widened by" << factor;
        QCOMPARE(clipped.join(QLatin1Char('|')), QString());
        QCOMPARE(cut, QStringList());
        // Widened by what a third more text needs beside the fixed parts
        // (margins, units, pictures), never rearranged: the same controls
        // from left to right in each parent, at the same heights.
        QVERIFY2(factor <= 1.5, qPrintable(QString::number(factor)));
        if (kWindows[row].placed) QCOMPARE(Arrangement(window.get()), czechArrangement);
    }

    // In Czech the fit leaves every control where the window put it.
    void czechKeepsEveryPlace_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kWindows)); ++i)
            if (kWindows[i].placed) QTest::newRow(kWindows[i].name) << i;
    }
    void czechKeepsEveryPlace()
    {
        QFETCH(int, row);
        const std::unique_ptr<QWidget> window = kWindows[row].make();
        // The fit runs when the window is first shown.
        const QStringList built = Geometries(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(common::TextFitFactor(window.get()), 1.0);
        QCOMPARE(Geometries(window.get()), built);
    }

    void qtsOwnTextsFollowTheLanguage()
    {
        QVERIFY(common::UseLanguage(Language::Czech, {}, {}));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
        QCOMPARE(forms::WindowFormat().Lang, Language::Czech);
        QVERIFY(English());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QCOMPARE(forms::WindowFormat().Lang, Language::English);
    }

    // A relative folder is the working folder's: never read.
    void aRelativeFolderIsNotRead()
    {
        QVERIFY(!common::UseLanguage(Language::English, {QStringLiteral("lumavek")}, QStringLiteral("translations")));
        QCOMPARE(QCoreApplication::translate("lumavek::ui::TFormKlas", "Výpočet"), QStringLiteral("Výpočet"));
    }

    // A Czech text holds the form for five and more; one, and two to four,
    // come from the Czech plural forms beside the program.
    void countedTextsTakeTheirPluralForms_data()
    {
        QTest::addColumn<bool>("czech");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        const QString cs = QStringLiteral("Šablona se vytiskne na %1 %2 papíru. Tisknout?");
        QTest::newRow("cs 1") << true << 1 << cs.arg(1).arg(QStringLiteral("list"));
        QTest::newRow("cs 3") << true << 3 << cs.arg(3).arg(QStringLiteral("listy"));
        QTest::newRow("cs 4") << true << 4 << cs.arg(4).arg(QStringLiteral("listy"));
        QTest::newRow("cs 5") << true << 5 << cs.arg(5).arg(QStringLiteral("listů"));
        QTest::newRow("cs 51") << true << 51 << cs.arg(51).arg(QStringLiteral("listů"));
        QTest::newRow("en 1") << false << 1 << QStringLiteral("The template will be printed on 1 sheet of paper. Print it?");
        QTest::newRow("en 51") << false << 51 << QStringLiteral("The template will be printed on 51 sheets of paper. Print it?");
    }
    void countedTextsTakeTheirPluralForms()
    {
        QFETCH(bool, czech);
        QFETCH(int, n);
        QFETCH(QString, text);
        QVERIFY(common::UseLanguage(czech ? Language::Czech : Language::English, {QStringLiteral("lumavek")},
                                    QStringLiteral(LUMAVEK_TEST_TRANSLATIONS_DIR)));
        QCOMPARE(QCoreApplication::translate("lumavek::ui::DrawingWindow",
                                             "Šablona se vytiskne na %n listů papíru. Tisknout?", nullptr, n),
                 text);
    }
};

LUMAVEK_UI_TEST(EnglishTest)
#include "english_test.moc"
