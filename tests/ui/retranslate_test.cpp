// A change of language at run time: a window built in Czech, with the
// English translation installed afterwards, shows exactly the texts of the
// same window built in English (titles, labels, buttons, group boxes, menus
// and their actions, tooltips, what screen readers are told, the status bar,
// the texts made of the calculation); with the translation removed again,
// exactly its Czech texts.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

#include "app/about.h"
#include "common/language.h"
#include "common/window_texts.h"
#include "forms/application.h"
#include "tests/ui/ui_test_support.h"
#include "ui/balance_window.h"
#include "ui/details_window.h"
#include "ui/drawing_window.h"
#include "ui/form1.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "ui/form_winf.h"
#include "ui/model_files.h"
#include "ui/surface_panels.h"
#include "ui/surface_panels_dialog.h"

using namespace lumavek;
using namespace lumavek::test;

// Named: the window tests are compiled as one source.
namespace retranslate_test {

// Every text a window shows or says, each named by its control's class,
// name and what the text is, in the order the controls were made; with
// the places of the labels, which are sized to their texts.
QStringList AllTexts(QWidget* window)
{
    QStringList texts{QStringLiteral("title: ") + window->windowTitle()};
    const auto add = [&texts](const QObject* o, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1#%2 %3: %4")
                         .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
                              QString::fromLatin1(what), text);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        add(w, "title", w->isWindow() ? w->windowTitle() : QString());
        add(w, "accessibleName", w->accessibleName());
        add(w, "accessibleDescription", w->accessibleDescription());
        add(w, "toolTip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            add(w, "text", label->text());
            // Where a label of ours stands; Qt's own dialogs (a message box's
            // label) size theirs by their own layout, which settles after a
            // change of language in its own time.
            if (!label->text().isEmpty() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                add(w, "place", QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()));
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) add(w, "title", box->title());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, "text", button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) add(w, "placeholder", edit->placeholderText());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) add(w, "text", memo->toPlainText());
        if (auto* view = qobject_cast<QTextEdit*>(w)) add(w, "text", view->toPlainText());
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) add(w, "suffix", spin->suffix());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) add(w, "item", combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) add(w, "tab", tabs->tabText(i));
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (QTableWidgetItem* header = table->horizontalHeaderItem(i)) {
                    add(w, "header", header->text());
                    add(w, "headerToolTip", header->toolTip());
                }
        if (auto* status = qobject_cast<QStatusBar*>(w)) add(w, "message", status->currentMessage());
        // A menu of the window's, not the menu bar's own list of the menus
        // that do not fit it.
        auto* menu = qobject_cast<QMenu*>(w);
        if (menu && menu->parentWidget() && menu->parentWidget()->actions().contains(menu->menuAction())) {
            add(w, "title", menu->title());
            for (QAction* a : menu->actions()) {
                add(a, "text", a->text());
                add(a, "toolTip", a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
            }
        }
    }
    return texts;
}

// The example of the classic layout that the details and the balance check
// show the texts of.
void Calculated(ui::TFormKlas* w)
{
    // The chooser takes its own folder for the pictures' one.
    SharedFolder().Use();
    const char* const fields[][2] = {{"EditL", "1500"},  {"EditB1", "260"},  {"EditB2", "180"},  {"EditXn", "40"},
                                     {"EditLvop", "500"}, {"EditB1vop", "150"}, {"EditB2vop", "110"},
                                     {"EditXnv", "20"},   {"EditLkv", "600"},  {"EditR", "12"}};
    for (const auto& f : fields) w->findChild<QLineEdit*>(QString::fromLatin1(f[0]))->setText(QString::fromLatin1(f[1]));
    w->Button1Click();
}

// A calculated classic window's, as the windows made of it read it.
ui::TFormKlas* Calculator()
{
    static ui::TFormKlas* window = [] {
        auto* w = new ui::TFormKlas(nullptr);
        Calculated(w);
        return w;
    }();
    return window;
}

// A window built (in whatever language is installed), with a state worth
// reading, and its texts taken while it stands.
struct Row {
    const char* name;
    // Builds the window and calls `look` with it (while it is shown, for
    // a dialog shown modally).
    void (*look)(const std::function<void(QWidget*)>& look);
};

template <class Window>
void Built(const std::function<void(QWidget*)>& look, std::function<void(Window*)> prepare = {})
{
    Window window(nullptr);
    if (prepare) prepare(&window);
    // Active, its focus handled (the focused field's picture shown), before
    // it is looked at.
    QVERIFY(ShowAndActivate(&window));
    look(&window);
}

template <class Window>
void BuiltOn(const std::function<void(QWidget*)>& look)
{
    Window window(Calculator());
    QVERIFY(ShowAndActivate(&window));
    look(&window);
}

// A dialog the program shows modally: looked at while it is open, then
// closed.
void WhileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look)
{
    QTimer::singleShot(0, [&look] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        look(dialog);
        dialog->reject();
    });
    open();
}

const Row kRows[] = {
    {"classic", [](const auto& look) { Built<ui::TFormKlas>(look); }},
    {"classic calculated", [](const auto& look) { Built<ui::TFormKlas>(look, Calculated); }},
    {"classic with its file",
     [](const auto& look) {
         // The title names the model's file before the window's caption.
         Built<ui::TFormKlas>(look, [](ui::TFormKlas* w) {
             Calculated(w);
             w->Document()->ShowModel(w->Document()->CurrentModel(), SharedFolder().Path() + QStringLiteral("vlastovka.lumavek"));
         });
     }},
    {"classic of wing panels",
     [](const auto& look) {
         // The wing's fields locked, saying where the wing is entered.
         Built<ui::TFormKlas>(look, [](ui::TFormKlas* w) {
             ui::SurfacePanels::Of(w)->SetSurface(TSurfaceRole::Wing,
                                                  {"250", {{"400", "250", "0"}, {"500", "150", "25"}}});
         });
     }},
    {"biplane", [](const auto& look) { Built<ui::TFormBiplane>(look); }},
    {"canard", [](const auto& look) { Built<ui::TFormKachna>(look); }},
    {"flying wing", [](const auto& look) { Built<ui::TFormWing>(look); }},
    {"flying wing warned",
     [](const auto& look) {
         // The warning line in the status bar, said in the window's language.
         Built<ui::TFormWing>(look, [](ui::TFormWing* w) {
             w->ShowWarning([] { return ui::TFormWing::tr("Výpočet 2"); });
         });
     }},
    {"flying wing's help", [](const auto& look) { Built<ui::TFormWinf>(look); }},
    {"details", [](const auto& look) { BuiltOn<ui::DetailsWindow>(look); }},
    {"balance check", [](const auto& look) { BuiltOn<ui::BalanceWindow>(look); }},
    {"surface panels", [](const auto& look) { BuiltOn<ui::SurfacePanelsDialog>(look); }},
    {"drawing", [](const auto& look) { BuiltOn<ui::DrawingWindow>(look); }},
    {"printer correction",
     [](const auto& look) {
         ui::DrawingWindow drawing(Calculator());
         WhileModal([&drawing] { drawing.EnterPrinterCorrection(); }, look);
     }},
    {"how-to box",
     [](const auto& look) {
         ui::TFormKlas window(nullptr);
         WhileModal([&window] { window.findChild<QAction*>(QStringLiteral("ActionHowTo"))->trigger(); }, look);
     }},
    {"about box",
     [](const auto& look) {
         ui::SetAboutProgram(app::kCommandLineProgram);
         WhileModal([] { ui::ShowAbout(Calculator()); }, look);
     }},
    // Last: a window shown after the chooser has gone is not activated on
    // the offscreen platform.
    {"chooser", [](const auto& look) { Built<ui::TForm1>(look); }},
};

// The program's English translation, installed and removed as a user's
// program would at run time.
class EnglishTranslator {
public:
    EnglishTranslator() { loaded_ = translator_.load(QStringLiteral("lumavek_en"), QStringLiteral(LUMAVEK_TEST_TRANSLATIONS_DIR)); }
    ~EnglishTranslator() { Remove(); }
    bool Loaded() const { return loaded_; }
    void Install()
    {
        QCoreApplication::installTranslator(&translator_);
        Deliver();
    }
    void Remove()
    {
        QCoreApplication::removeTranslator(&translator_);
        Deliver();
    }

private:
    // The windows hear of the change through posted events.
    static void Deliver()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace retranslate_test

using retranslate_test::AllTexts;
using retranslate_test::EnglishTranslator;
using retranslate_test::kRows;

class RetranslateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SharedFolder().Use();
        // The chooser going is the last window closed: the quit it would
        // bring closes the next row's window.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    // The last row's window has gone, and the focus with it, before the
    // next one is shown and activated.
    void init()
    {
        QCoreApplication::processEvents();
        // The chooser takes its own folder for the pictures' one.
        SharedFolder().Use();
    }
    void cleanup() { common::UseLanguage(Language::Czech, {}, {}); }

    void theSnapshotSeesTheTexts()
    {
        // The texts compared below: a label's, a menu action's, a tooltip.
        ui::TFormKlas window(nullptr);
        const QStringList texts = AllTexts(&window);
        QVERIFY(texts.contains(QStringLiteral("QGroupBox#GroupBox1 title: Vstupní hodnoty")));
        QVERIFY(texts.contains(QStringLiteral("QAction#ActionSaveAs text: Uložit &jako…")));
        QVERIFY(texts.contains(QStringLiteral("QLineEdit#EditL toolTip: Rozpětí křídla, mm")));
        QVERIFY(texts.contains(QStringLiteral("QMenu#MenuModel title: &Model")));
    }

    // The legend of the wing's marker, drawn over the chart being read.
    void theChartsLegendFollowsTheLanguage()
    {
        EnglishTranslator english;
        const auto legend = [](const std::function<void()>& meanwhile) {
            ui::TFormWing w(nullptr);
            const char* const fields[] = {"EditL", "EditB1", "EditB2", "EditX", "EditR"};
            const char* const texts[] = {"1000", "300", "90", "210", "5"};
            for (int i = 0; i < 5; ++i) w.findChild<QLineEdit*>(QString::fromLatin1(fields[i]))->setText(QString::fromLatin1(texts[i]));
            ShowAndActivate(&w);
            w.Button1Click();
            QStringList legends{ui::WingState().MarkerLegend};
            if (meanwhile) {
                meanwhile();
                legends << ui::WingState().MarkerLegend;
            }
            w.Button5Click();
            return legends;
        };
        const QStringList czech = legend([&english] { english.Install(); });
        const QStringList built = legend({});
        english.Remove();
        const QStringList back = legend([&english] {
            english.Install();
            english.Remove();
        });
        QVERIFY(czech[0].startsWith(QStringLiteral("◆ vaše křídlo")));
        QCOMPARE(czech[1], built[0]);
        QVERIFY(czech[1] != czech[0]);
        QCOMPARE(back[1], czech[0]);
    }

    void aWindowFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].name) << i;
    }
    void aWindowFollowsTheLanguage()
    {
        QFETCH(int, row);
        EnglishTranslator english;
        QVERIFY(english.Loaded());
        QStringList czech, switched, back, built;
        kRows[row].look([&](QWidget* window) {
            czech = AllTexts(window);
            english.Install();
            switched = AllTexts(window);
            english.Remove();
            back = AllTexts(window);
        });
        english.Install();
        kRows[row].look([&](QWidget* window) { built = AllTexts(window); });
        english.Remove();
        QVERIFY(!czech.isEmpty());
        QVERIFY(switched != czech);
        QCOMPARE(switched, built);
        QCOMPARE(back, czech);
    }

    // The step registered for it runs once the window's texts are all in
    // the new language (the one place a window is fitted to its texts).
    void theRegisteredStepRunsAfterTheTexts()
    {
        ui::TFormKlas window(nullptr);
        QStringList seen;
        common::OnTextsRetranslated([&](QWidget* w) {
            if (w == &window) seen << w->windowTitle() + QStringLiteral(" | ") + window.Button1->text();
        });
        {
            EnglishTranslator english;
            english.Install();
        }
        common::OnTextsRetranslated({});
        QCOMPARE(seen, QStringList({QStringLiteral("Lumavek 1.0 \"Conventional layout\" | Calculate"),
                                    QStringLiteral("Lumavek 1.0 \"Klasická konstrukce\" | Výpočet")}));
    }

    void theWindowFormatFollowsTheTranslation()
    {
        EnglishTranslator english;
        QCOMPARE(forms::WindowFormat().Lang, Language::Czech);
        english.Install();
        QCOMPARE(forms::WindowFormat().Lang, Language::English);
        english.Remove();
        QCOMPARE(forms::WindowFormat().Lang, Language::Czech);
    }
};

LUMAVEK_UI_TEST(RetranslateTest)
#include "retranslate_test.moc"
