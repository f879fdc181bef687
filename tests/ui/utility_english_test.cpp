// Kolinda's, Merota's and Sarvina's windows and their help in English: with
// the program's translation and the kit's loaded, every text a window shows
// or says is English (no Czech letter or word left), none is cut, and the
// window keeps its controls in their places; a running Czech window that is
// given the translation reads as one built in English, and back in Czech
// every text is the source again, to the pixel. A third more text in every
// window still fits.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

#include "common/language.h"
#include "forms/errors.h"
#include "forms/help_window.h"
#include "kolinda/kolinda_window.h"
#include "merota/merota_window.h"
#include "model/model.h"
#include "sarvina/sarvina_window.h"
#include "tests/support/czech_text.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

// A namespace of its own: the window tests are compiled as one source.
namespace utility_english {

// Letters only Czech writes, and the Czech words of these windows without
// them.
bool LooksCzech(const QString& text)
{
    static const QRegularExpression words(QStringLiteral(
        "\\b(Soubor|Vynulovat|Vrtule|vrtule|Elipsa|Plocha|plocha|Hloubka|hloubka|Trup|VOP|SAT|Pravidlo|Poloha|modul|"
        "nelze|nic|Zadejte|Kolik|Pastorek|kolo|zubů|tj|např|nebo|jako|je|na|od|do)\\b"));
    return lumavek::test::HasCzech(text, words);
}

QStringList CzechTexts(QWidget* window)
{
    QStringList czech;
    for (const QString& t : WindowTexts(window))
        if (LooksCzech(t)) czech << t;
    return czech;
}

// What the labels' and buttons' checks (ClippedTexts) leave out: a radio
// button's or check box's text beyond its width, a header or cell wider
// than its column, a list entry wider than its box, a field's text wider
// than the field, a wrapped label taller than its room, a help line wider
// than the sheet.
QStringList CutTexts(QWidget* window)
{
    // A wrapped label's lines are its own: ClippedTexts measures a label's
    // text as one line, so the wrapped ones are judged below.
    QStringList cut;
    QStringList wrapped;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->wordWrap()) wrapped << label->objectName() + QStringLiteral(" \"");
    for (const QString& problem : ClippedTexts(window))
        if (!std::any_of(wrapped.begin(), wrapped.end(),
                         [&problem](const QString& w) { return problem.startsWith(w); }))
            cut << problem;
    const auto describe = [](QWidget* w, const QString& text) { return w->objectName() + QStringLiteral(": ") + text; };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isVisible()
            && b->sizeHint().width() > b->width())
            cut << describe(b, b->text());
    for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
        const QFontMetrics cells(table->font());
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeader()->sectionSizeHint(c) > table->columnWidth(c))
                cut << describe(table, table->horizontalHeaderItem(c)->text());
            // The cells' own margins, with a few pixels to spare: the
            // screen's font may set a text a little wider than the test's.
            const int room = table->columnWidth(c) - 10;
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem* item = table->item(r, c); item && cells.horizontalAdvance(item->text()) > room)
                    cut << describe(table, item->text());
        }
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            // The arrow's room beside the entry.
            if (QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i)) > combo->width() - 24)
                cut << describe(combo, combo->itemText(i));
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (QFontMetrics(field->font()).horizontalAdvance(field->text()) > field->width() - 6)
            cut << describe(field, field->text());
    // A wrapped label in an area that scrolls is read by scrolling; one
    // that does not scroll holds all its lines.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const bool scrolls = label->parentWidget() && qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget());
        if (label->wordWrap() && !scrolls && label->heightForWidth(label->width()) > label->height())
            cut << describe(label, label->text());
        if (label->wordWrap())
            for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                if (QFontMetrics(label->font()).horizontalAdvance(word) > label->width()) cut << describe(label, word);
    }
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>()) {
        const QFontMetrics metrics(memo->font());
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > room) cut << describe(memo, line);
    }
    return cut;
}

// The named controls with their places; labels too, which these windows
// size to their texts: only their names.
QStringList ControlNames(QWidget* window, bool labelsPlaced = false)
{
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString name = w->objectName();
        if (labelsPlaced || !qobject_cast<QLabel*>(w))
            name += QStringLiteral("@%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        names << name;
    }
    names.sort();
    return names;
}

void Set(QWidget* w, const char* name, const QString& text)
{
    QLineEdit* field = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!field) qFatal("no %s", name);
    field->setText(text);
}

// Each window with a worked example calculated, so that its results, notes
// and names of rules and bands are there to be read; its help; and a text
// it refuses with a message.
struct WindowRow {
    const char* name;
    const char* program;
    const char* folder;
    std::function<std::unique_ptr<forms::UtilityWindow>()> make;
    std::function<void(forms::UtilityWindow*)> fill;
    const char* refusedField;
    QSize client;  // as the window was laid out
};

const WindowRow kWindows[] = {
    {"Kolinda",
     "kolinda",
     "1",
     [] { return std::make_unique<kolinda::TKolindaWindow>(); },
     [](forms::UtilityWindow* w) {
         // A packed code: both readings, and the note on guessing.
         Set(w, "EditNotation", QStringLiteral("1047"));
         Set(w, "EditMeasuredAngle", QStringLiteral("15"));
         Set(w, "EditMeasuredRadius", QStringLiteral("100"));
         Set(w, "EditRpm", QStringLiteral("30000"));
         Set(w, "EditNewBlades", QStringLiteral("3"));
         Set(w, "EditNewPitch", QStringLiteral("6"));
         w->Calculate();
     },
     "EditFraction",
     {792, 580}},
    {"Merota",
     "merota",
     "2",
     [] { return std::make_unique<merota::TMerotaWindow>(); },
     [](forms::UtilityWindow* w) {
         Set(w, "EditKv", QStringLiteral("1000"));
         Set(w, "EditPitchSpeed", QStringLiteral("60"));
         Set(w, "EditPitch", QStringLiteral("10"));
         w->Calculate();
     },
     "EditKv",
     {720, 572}},
    {"Sarvina",
     "sarvina",
     "3",
     [] { return std::make_unique<sarvina::TSarvinaWindow>(); },
     [](forms::UtilityWindow* w) {
         Set(w, "EditRootChord", QStringLiteral("250"));
         Set(w, "EditPanelSpan1", QStringLiteral("2000"));
         Set(w, "EditPanelTip1", QStringLiteral("150"));
         Set(w, "EditFuselageWidth", QStringLiteral("60"));
         Set(w, "EditTailplaneArea", QStringLiteral("8"));
         Set(w, "EditMass", QStringLiteral("1200"));
         // Without the covered part: the loading says which area it is on.
         w->findChild<QCheckBox*>(QStringLiteral("CheckCovered"))->setChecked(false);
         w->Calculate();
     },
     "EditRootChord",
     {765, 658}},
};

bool English(const WindowRow& row)
{
    return common::UseLanguage(
        Language::English, {QString::fromLatin1(row.program), QStringLiteral("utilities")},
        QStringLiteral(LUMAVEK_TEST_READY_DIR "/%1/translations").arg(QLatin1String(row.folder)));
}

// What the window's refusal of an empty field says.
QString Refusal(forms::UtilityWindow* w, const char* field)
{
    QStringList messages;
    forms::SetErrorInterceptor([&messages](const QString& m) { messages << m; });
    Set(w, field, QString());
    try {
        w->Calculate();
    } catch (const std::exception& e) {
        messages << QString::fromUtf8(e.what());
    }
    forms::SetErrorInterceptor({});
    return messages.join(QLatin1Char('|'));
}

std::unique_ptr<QWidget> Shown(std::unique_ptr<QWidget> w)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qFatal("window not exposed");
    return w;
}

// A window of the row with its example calculated, or its help.
std::unique_ptr<QWidget> Make(const WindowRow& row, bool help, std::unique_ptr<forms::UtilityWindow>& owner)
{
    owner = row.make();
    row.fill(owner.get());
    if (!help) {
        owner->show();
        if (!QTest::qWaitForWindowExposed(owner.get())) qFatal("window not exposed");
        return nullptr;
    }
    return Shown(owner->MakeHelp());
}

// Every text of the program a third longer, its placeholders kept: room
// for a language wordier than English.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int n = -1) const override
    {
        static const QList<QByteArray> ours{"kolinda", "merota", "sarvina", "forms::UtilityWindow",
                                            "forms::HelpWindow"};
        const QByteArray c(context);
        if (!source || !*source || !std::any_of(ours.begin(), ours.end(), [&c](const QByteArray& o) {
                return c == o || c.startsWith(o + "::");
            }))
            return QString();
        QString text = QString::fromUtf8(source);
        if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
        // Each line of a text of several (the help) grows on its own.
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) line += QString(line.trimmed().size() / 3, QLatin1Char('x'));
        return lines.join(QLatin1Char('\n'));
    }
};

class UtilityEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { common::UseLanguage(Language::Czech, {}, {}); }

    void theDetectorSeesCzech()
    {
        QVERIFY(LooksCzech(QStringLiteral("Výpočet")));
        QVERIFY(LooksCzech(QStringLiteral("nic, porovnat")));
        QVERIFY(LooksCzech(QStringLiteral("do")));
        QVERIFY(LooksCzech(QStringLiteral("Jen plocha")));
        QVERIFY(!LooksCzech(QStringLiteral("Area only")));
        QVERIFY(!LooksCzech(QStringLiteral("Pinion: teeth from")));
        QVERIFY(!LooksCzech(QStringLiteral("MAC station from axis")));
    }

    void everyTextIsEnglish_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("help");
        for (int i = 0; i < int(std::size(kWindows)); ++i) {
            QTest::addRow("%s", kWindows[i].name) << i << false;
            QTest::addRow("%s's help", kWindows[i].name) << i << true;
        }
    }
    void everyTextIsEnglish()
    {
        QFETCH(int, row);
        QFETCH(bool, help);
        const WindowRow& r = kWindows[row];
        std::unique_ptr<forms::UtilityWindow> czechOwner, englishOwner;
        const std::unique_ptr<QWidget> czechHelp = Make(r, help, czechOwner);
        QWidget* czech = help ? czechHelp.get() : czechOwner.get();
        // In Czech the window is Czech, and legible: the detector and the
        // checks have something to find.
        QVERIFY(!CzechTexts(czech).isEmpty());
        QCOMPARE(CutTexts(czech).join(QLatin1Char('|')), QString());
        const QString czechRefusal = Refusal(czechOwner.get(), r.refusedField);
        QVERIFY(LooksCzech(czechRefusal));

        QVERIFY(English(r));
        const std::unique_ptr<QWidget> englishHelp = Make(r, help, englishOwner);
        QWidget* english = help ? englishHelp.get() : englishOwner.get();
        QCOMPARE(CzechTexts(english).join(QLatin1Char('|')), QString());
        QCOMPARE(CutTexts(english).join(QLatin1Char('|')), QString());
        // The same controls in the same places, in the window as it was laid
        // out: neither language needed more room.
        QCOMPARE(ControlNames(english), ControlNames(czech));
        QCOMPARE(english->size(), czech->size());
        if (!help) QCOMPARE(englishOwner->Client()->size(), r.client);
        const QString englishRefusal = Refusal(englishOwner.get(), r.refusedField);
        QVERIFY(!englishRefusal.isEmpty());
        QVERIFY2(!LooksCzech(englishRefusal), qPrintable(englishRefusal));
    }

    // A core's message, its arguments put into the translated wording.
    void aCoresMessageInEnglish()
    {
        QVERIFY(English(kWindows[0]));
        kolinda::TKolindaWindow w;
        Set(&w, "EditNotation", QStringLiteral("10x6x7"));
        QString message;
        try {
            w.Calculate();
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        }
        QCOMPARE(message, QStringLiteral("The number of blades “7” must be 2, 3 or 4."));
    }

    // What Sarvina says about a model file it cannot take: the model
    // reader's message and its own, in English.
    void aModelMessageInEnglish()
    {
        QVERIFY(English(kWindows[2]));
        sarvina::TSarvinaWindow w;
        QString missing;
        try {
            w.OpenModelFile(QStringLiteral("/nonexistent/wing.lumavek"));
        } catch (const std::exception& e) {
            missing = QString::fromUtf8(e.what());
        }
        QVERIFY(missing.contains(QStringLiteral("wing.lumavek")));
        QVERIFY2(!LooksCzech(missing), qPrintable(missing));
        lumavek::model::Model biplane;
        biplane.layout = lumavek::model::Layout::Biplane;
        QString refused;
        try {
            w.TakeModel(biplane);
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        QCOMPARE(refused, QStringLiteral("The model is a biplane; the program calculates the area of one wing. Enter "
                                         "the upper and the lower wing each on its own."));
    }

    // Every label draws all the ink of its text: a line that does not fit
    // its rectangle is clipped to it, accents above the letters and all
    // ("Úsek" drawn as "Usek"). The ink of the label's picture reaches as
    // far as that of the text drawn freely in its font.
    void labelsDrawAllTheirInk()
    {
        QFETCH(int, row);
        const std::unique_ptr<forms::UtilityWindow> w = kWindows[row].make();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The rectangle the ink covers.
        const auto inked = [](const QImage& image, QRgb background) {
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < qGray(background) - 12) ink |= QRect(x, y, 1, 1);
            return ink;
        };
        QStringList clipped;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap() || !label->isVisible()) continue;
            const QRgb background = label->palette().color(label->backgroundRole()).rgb();
            QImage free(label->width() + 40, label->height() + 20, QImage::Format_ARGB32_Premultiplied);
            free.fill(background);
            QPainter painter(&free);
            painter.setFont(label->font());
            painter.setPen(label->palette().color(label->foregroundRole()));
            painter.drawText(QPoint(20, 10 + QFontMetrics(label->font()).ascent()), label->text());
            painter.end();
            const QSize drawn = inked(label->grab().toImage(), background).size();
            const QSize whole = inked(free, background).size();
            if (drawn.width() < whole.width() || drawn.height() < whole.height()) clipped << label->text();
        }
        QCOMPARE(clipped.join(QLatin1Char('|')), QString());
    }
    void labelsDrawAllTheirInk_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kWindows)); ++i) QTest::addRow("%s", kWindows[i].name) << i;
    }

    void aRunningWindowChangesLanguage_data() { everyTextIsEnglish_data(); }
    // The translation installed into a running Czech window gives it the
    // texts of a window built in English; taken away, the Czech texts come
    // back exactly, the labels in their places to the pixel.
    void aRunningWindowChangesLanguage()
    {
        QFETCH(int, row);
        QFETCH(bool, help);
        const WindowRow& r = kWindows[row];
        QVERIFY(English(r));
        std::unique_ptr<forms::UtilityWindow> englishOwner;
        const std::unique_ptr<QWidget> englishHelp = Make(r, help, englishOwner);
        QWidget* english = help ? englishHelp.get() : englishOwner.get();
        const QStringList englishTexts = WindowTexts(english);
        const QStringList englishPlaces = ControlNames(english, true);
        QVERIFY(common::UseLanguage(Language::Czech, {}, {}));

        std::unique_ptr<forms::UtilityWindow> owner;
        const std::unique_ptr<QWidget> runningHelp = Make(r, help, owner);
        QWidget* running = help ? runningHelp.get() : owner.get();
        const QStringList czechTexts = WindowTexts(running);
        const QStringList czechPlaces = ControlNames(running, true);
        QVERIFY(English(r));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(WindowTexts(running), englishTexts);
        QCOMPARE(ControlNames(running, true), englishPlaces);
        QVERIFY(common::UseLanguage(Language::Czech, {}, {}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(WindowTexts(running), czechTexts);
        QCOMPARE(ControlNames(running, true), czechPlaces);
    }

    void aThirdLongerIsStillLegible_data() { everyTextIsEnglish_data(); }
    void aThirdLongerIsStillLegible()
    {
        QFETCH(int, row);
        QFETCH(bool, help);
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        std::unique_ptr<forms::UtilityWindow> owner;
        const std::unique_ptr<QWidget> helpWindow = Make(kWindows[row], help, owner);
        QWidget* window = help ? helpWindow.get() : owner.get();
        const QStringList longer = WindowTexts(window);
        const QStringList cut = CutTexts(window);
        QCoreApplication::removeTranslator(&pseudo);
        // The translator reached the window, and the window made room.
        QVERIFY(longer.filter(QStringLiteral("xxx")).size() > 5);
        if (!help) QVERIFY(owner->Client()->width() > kWindows[row].client.width());
        QCOMPARE(cut.join(QLatin1Char('|')), QString());
    }
};

}  // namespace utility_english

using utility_english::UtilityEnglishTest;
LUMAVEK_UI_TEST(UtilityEnglishTest)
#include "utility_english_test.moc"
