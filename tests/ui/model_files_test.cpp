// Models in the windows: the menu bars over the client areas, saving and
// opening (menu, recent list, command line, drop), the title and the
// question about unsaved changes, "Nový model", bad files, and a model of
// another layout opened from a calculator window.

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <sys/stat.h>
#include <memory>
#include <optional>

#include "app/about.h"
#include "ui/calculator_window.h"
#include "command_line/command_line.h"
#include "ui/details_window.h"
#include "ui/drawing_window.h"
#include "ui/form1.h"
#include "ui/form_biplane.h"
#include "ui/form_kachna.h"
#include "ui/form_klas.h"
#include "ui/form_wing.h"
#include "ui/model_files.h"
#include "model/model_save.h"
#include "ui/platform.h"
#include "common/language.h"
#include "common/settings.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;
using model::Layout;

// Drives the chooser and the calculator windows as a user would, and checks what ends up in their
// fields, titles, recent list and model files. Before a test, init() sets up a fresh folder,
// settings file, error recorder and scripted file dialog answers; cleanup() takes them down again.
// Most models are written first by SavedModel() through a hidden window, then opened by path,
// menu, drop or command line. A modal window blocks the call that opens it, so a test arms
// WhenModal() or AnswerBox() before it triggers the action. The flying wing's chart reading lives
// outside its window and is reset separately.
Q_DECLARE_METATYPE(model::Layout)

namespace {

// A worked example of every layout, in the windows' field order.
QStringList Example(Layout layout)
{
    // The lists hold 10, 15, 10 and 5 texts, one for each entry field of the layout. They are
    // matched to fields by position alone, so a change in the order of model::Fields() has to be
    // repeated here.
    switch (layout) {
    case Layout::Classic: return {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"};
    case Layout::Biplane:
        return {"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "60", "10"};
    case Layout::Canard: return {"1000", "200", "200", "0", "400", "100", "100", "0", "500", "10"};
    case Layout::FlyingWing: return {"2000", "250", "150", "200", "5"};
    }
    // Reached only for a value outside the cases above.
    return {};
}
// The flying wing whose aspect ratio needs the chart.
const QStringList kWingWithChart = {"1000", "300", "90", "210", "5"};

// The entry fields of a window, in tab order.
QList<QLineEdit*> Entries(const ui::CalculatorWindow& w)
{
    // Field widgets are found by name: "Edit" followed by the name in the specification, so "L"
    // gives "EditL". A specification without such a widget would put a null pointer into the list,
    // which the callers dereference; the two sets of names have to agree.
    QList<QLineEdit*> fields;
    // The length is passed along with the pointer, so the name needs no terminating zero.
    for (const model::FieldSpec& spec : model::Fields(w.Layout()))
        fields.append(w.findChild<QLineEdit*>(QStringLiteral("Edit") + QString::fromLatin1(spec.name.data(),
                                                                                          qsizetype(spec.name.size()))));
    return fields;
}
void FillWindow(ui::CalculatorWindow& w, const QStringList& texts)
{
    const QList<QLineEdit*> fields = Entries(w);
    // Texts go to the fields from the front. A shorter list leaves the remaining fields as they
    // are, which gives the half-filled windows of some tests; a list longer than the fields would
    // index past their end.
    for (int i = 0; i < texts.size(); ++i) fields[i]->setText(texts[i]);
}
QStringList EntryTexts(const ui::CalculatorWindow& w)
{
    QStringList texts;
    for (const QLineEdit* field : Entries(w)) texts.append(field->text());
    return texts;
}
// Every text field of the window by name: entries and results.
QMap<QString, QString> AllTexts(const QWidget& w)
{
    // The map sorts by object name, so two windows can be compared without regard to the order in
    // which their widgets were created.
    QMap<QString, QString> texts;
    for (const QLineEdit* field : w.findChildren<QLineEdit*>())
        if (!field->objectName().isEmpty()) texts.insert(field->objectName(), field->text());
    return texts;
}
QPushButton* Compute(const ui::CalculatorWindow& w)
{
    // The name means this only in a calculator window. The chooser has a "Button1" of its own,
    // which ends the program, hence the narrower parameter type.
    return w.findChild<QPushButton*>(QStringLiteral("Button1"));
}

// Gives null when the window has no such action; menusOfEveryWindow() relies on that to tell the
// windows apart.
QAction* Action(const QWidget& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

// Runs `act` on the first modal window of type T that shows up (polling
// until it does), while the caller waits inside that window's own loop.
template <class T>
void WhenModal(std::function<void(T*)> act, int timeoutMs = 10000)
{
    // The timer has no parent and outlives this function, so both ways out of the handler below
    // have to delete it.
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(10);
    // The closure copies what it needs, because this function returns before the first tick.
    // Whatever `act` itself refers to must still exist when the window appears.
    QObject::connect(timer, &QTimer::timeout, [timer, act, started, timeoutMs] {
        // A modal window of another type is passed over and polling goes on, so a message box can
        // be awaited while a calculator window is the modal one.
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
            // Stopped before `act` runs: `act` may start an event loop of its own, for instance by
            // closing a window that asks a question, and a further tick there would run it a
            // second time.
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (started->elapsed() > timeoutMs) {
            // Gives up without a word. The test then notices from what `act` should have recorded,
            // such as an empty list of texts.
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Answers the next message box with the named button and remembers its text.
void AnswerBox(const QString& button, QStringList* seen)
{
    WhenModal<QMessageBox>([button, seen](QMessageBox* box) {
        // The text is noted before the click, since the click ends the box. Callers that don't
        // care about the text pass null.
        if (seen) seen->append(box->text());
        // The button is looked up by object name, such as "Discard", and not by its label, so the
        // wording on the button doesn't matter. Without a match the box is rejected, which ends
        // its loop instead of leaving the test hanging.
        auto* chosen = box->findChild<QPushButton*>(button);
        if (chosen) chosen->click();
        else box->reject();
    });
}

// A question as it was shown: its name, texts and buttons.
struct Question {
    QString Name, Text, Informative;
    QStringList Buttons;
    bool PlainText = false;
};
// Answers the next message box with the named button and remembers it.
void AnswerQuestion(const QString& button, QList<Question>* seen)
{
    WhenModal<QMessageBox>([button, seen](QMessageBox* box) {
        Question q{box->objectName(), box->text(), box->informativeText(), {}, box->textFormat() == Qt::PlainText};
        // In the order of the platform's button layout: compared sorted.
        for (QAbstractButton* b : box->buttons()) q.Buttons.append(b->objectName() + ":" + b->text());
        q.Buttons.sort();
        seen->append(q);
        auto* chosen = box->findChild<QPushButton*>(button);
        if (chosen) chosen->click();
        else box->reject();
    });
}
QStringList Texts(const QList<Question>& questions)
{
    QStringList texts;
    for (const Question& q : questions) texts.append(q.Text);
    return texts;
}
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture file");
}
QString SavedText(const QString& path, const char* field)
{
    const auto read = model::Open(path);
    return read ? QString::fromStdString(read->Text(field)) : QStringLiteral("<unreadable>");
}

void Drop(QWidget* target, const QStringList& files)
{
    // Both events merely point to this object, so it has to live until the second one has been
    // handled.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) urls.append(QUrl::fromLocalFile(file));
    data.setUrls(urls);
    const QPointF at(target->width() / 2, target->height() / 2);
    // As in a real drag, the enter event comes first: a widget takes part in the drop only after
    // accepting it there.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

}  // namespace

class ModelFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ErrorRecorder> errors_;
    QStringList saveAnswers_;  // what the next file dialogs answer, first first
    QStringList dialogStarts_;
    std::optional<QByteArray> home_, config_;
    static std::optional<QByteArray> Environment(const char* name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    }
    static void SetEnvironment(const char* name, const std::optional<QByteArray>& value)
    {
        if (value) qputenv(name, *value);
        else qunsetenv(name);
    }
    // The model files in the test's folder.
    QStringList ModelFiles() const { return QDir(dir_->path()).entryList({QStringLiteral("*.lumavek")}); }

    QString Path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<ui::CalculatorWindow> Open(Layout layout)
    {
        std::unique_ptr<ui::CalculatorWindow> w = ui::MakeCalculatorWindow(layout, nullptr);
        ShowAndActivate(w.get());
        return w;
    }
    // A saved model of the layout, filled with the texts.
    QString SavedModel(Layout layout, const QStringList& texts, const QString& name)
    {
        std::unique_ptr<ui::CalculatorWindow> w = ui::MakeCalculatorWindow(layout, nullptr);
        FillWindow(*w, texts);
        const QString path = Path(name);
        if (!w->Document()->SaveTo(path)) qFatal("cannot save the fixture model");
        return path;
    }

private slots:
    void init()
    {
        SharedFolder().Use();
        dir_ = std::make_unique<QTemporaryDir>();
        // Nothing of the user's: the file dialogs start at home at first.
        home_ = Environment("HOME");
        config_ = Environment("XDG_CONFIG_HOME");
        QDir(dir_->path()).mkdir(QStringLiteral("home"));
        qputenv("HOME", QFile::encodeName(Path(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path(QStringLiteral("home/.config"))));
        common::settings::SetFolder(dir_->filePath(QStringLiteral("settings")));
        errors_ = std::make_unique<ErrorRecorder>();
        saveAnswers_.clear();
        dialogStarts_.clear();
        ui::SetFileDialogAnswer([this](bool, const QString& start) {
            dialogStarts_.append(start);
            return saveAnswers_.isEmpty() ? QString() : saveAnswers_.takeFirst();
        });
        ui::ResetWingState();
    }
    void cleanup()
    {
        ui::SetFileDialogAnswer({});
        common::settings::SetFolder(QString());
        SetEnvironment("HOME", home_);
        SetEnvironment("XDG_CONFIG_HOME", config_);
        errors_.reset();
        TheWatchdog().ExpectBoxes(false);
        QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open");
        dir_.reset();
    }

    // ---- the menu bars ----

    void menusOfEveryWindow_data()
    {
        QTest::addColumn<int>("window");  // 0: the chooser, else 1 + layout
        QTest::addColumn<QStringList>("fileMenu");
        QTest::addColumn<QStringList>("helpMenu");
        const QStringList calculator = {"&Nový model", "&Otevřít model…", "N&edávné modely", "",
                                        "&Uložit", "Uložit &jako…", "", "&Zavřít"};
        const QStringList calculatorHelp = {"&Jak na to?", "&O programu"};
        QTest::newRow("chooser") << 0 << QStringList{"&Otevřít model…", "N&edávné modely", "", "&Konec"}
                                 << QStringList{"&O programu"};
        QTest::newRow("classic") << 1 + int(Layout::Classic) << calculator << calculatorHelp;
        QTest::newRow("biplane") << 1 + int(Layout::Biplane) << calculator << calculatorHelp;
        QTest::newRow("canard") << 1 + int(Layout::Canard) << calculator << calculatorHelp;
        QTest::newRow("flying wing") << 1 + int(Layout::FlyingWing) << calculator << calculatorHelp;
    }
    void menusOfEveryWindow()
    {
        QFETCH(int, window);
        QFETCH(QStringList, fileMenu);
        QFETCH(QStringList, helpMenu);
        std::unique_ptr<QWidget> w;
        QMenuBar* bar = nullptr;
        if (window == 0) {
            auto chooser = std::make_unique<ui::TForm1>();
            bar = chooser->MenuBar();
            w = std::move(chooser);
        } else {
            auto calculator = ui::MakeCalculatorWindow(Layout(window - 1), nullptr);
            bar = calculator->MenuBar();
            w = std::move(calculator);
        }
        QList<QAction*> menus = bar->actions();
        auto texts = [](QMenu* menu) {
            QStringList shown;
            for (QAction* action : menu->actions()) shown.append(action->text());
            return shown;
        };
        // A calculator window has the menu of what is made of its model
        // between the two.
        if (window > 0) {
            QCOMPARE(menus.size(), 3);
            QCOMPARE(menus[1]->text(), QStringLiteral("&Model"));
            const QStringList modelMenu = texts(menus[1]->menu());
            QVERIFY(modelMenu.contains(QStringLiteral("&Podrobnosti…")));
            QVERIFY(modelMenu.contains(QStringLiteral("&Kontrola vyvážení…")));
            QVERIFY(modelMenu.contains(QStringLiteral("&Výkres a šablona…")));
            menus.removeAt(1);
        }
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("&Soubor"));
        QCOMPARE(menus[1]->text(), QStringLiteral("Nápo&věda"));
        QCOMPARE(texts(menus[0]->menu()), fileMenu);
        QCOMPARE(texts(menus[1]->menu()), helpMenu);
        // The shortcuts are the platform's standard keys, among them the
        // usual ones (where the platform has none, those).
        const struct {
            const char* name;
            QKeySequence::StandardKey key;
            QKeySequence usual;
        } standard[] = {
            {"ActionNew", QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"ActionOpen", QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"ActionSave", QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"ActionSaveAs", QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {"ActionClose", QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)},
            {"ActionQuit", QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)}};
        int found = 0;
        for (const auto& s : standard) {
            QAction* action = Action(*w, s.name);
            if (!action) continue;
            ++found;
            if (!QKeySequence::keyBindings(s.key).isEmpty())
                QCOMPARE(action->shortcuts(), QKeySequence::keyBindings(s.key));
            QVERIFY2(action->shortcuts().contains(s.usual), s.name);
        }
        QCOMPARE(found, window == 0 ? 2 : 5);
        // The recent list ends with "Vymazat seznam".
        QMenu* recent = w->findChild<QMenu*>(QStringLiteral("MenuRecent"));
        QVERIFY(recent);
        QCOMPARE(recent->actions().last()->text(), QStringLiteral("&Vymazat seznam"));
    }

    // The described controls stand where they were designed, in the client
    // area below the menu bar: on the screen as far below the window's top
    // as the menu bar is high.
    void describedControlsKeepTheirClientPlaces_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");  // in the client area
        QTest::newRow("chooser group") << 0 << "GroupBox1" << QRect(8, 8, 345, 265);
        QTest::newRow("chooser end") << 0 << "Button1" << QRect(144, 280, 75, 25);
        // The sums add up offsets on the way into the group. The first 8 is the corner of
        // GroupBox1 from the row above, and the totals are x = 187 and y = 155 in the client area.
        QTest::newRow("chooser classic") << 0 << "Image4" << QRect(8 + 176 + 3, 8 + 144 + 3, 154, 106);
        QTest::newRow("classic inputs") << 1 + int(Layout::Classic) << "GroupBox1" << QRect(5, 5, 273, 228);
        // Built in the same way from the corner of GroupBox1 at (5, 5): x = 5 + 138 + 8 = 151 and
        // y = 5 + 178 + 14 = 197.
        QTest::newRow("classic margin") << 1 + int(Layout::Classic) << "EditR" << QRect(5 + 138 + 8, 5 + 178 + 14, 73, 21);
        QTest::newRow("classic close") << 1 + int(Layout::Classic) << "Button2" << QRect(338, 296, 87, 25);
        QTest::newRow("classic picture") << 1 + int(Layout::Classic) << "Image1" << QRect(286, 12, 193, 233);
        QTest::newRow("biplane inputs") << 1 + int(Layout::Biplane) << "GroupBox1" << QRect(8, 8, 278, 433);
        QTest::newRow("biplane close") << 1 + int(Layout::Biplane) << "Button2" << QRect(344, 415, 87, 25);
        QTest::newRow("canard results") << 1 + int(Layout::Canard) << "GroupBox14" << QRect(5, 296, 276, 121);
        QTest::newRow("canard close") << 1 + int(Layout::Canard) << "Button3" << QRect(312, 384, 145, 33);
        QTest::newRow("wing paint box") << 1 + int(Layout::FlyingWing) << "PaintBox1" << QRect(156, 14, 400, 300);
        QTest::newRow("wing help") << 1 + int(Layout::FlyingWing) << "ButtonInfo" << QRect(168, 460, 97, 30);
        QTest::newRow("wing close") << 1 + int(Layout::FlyingWing) << "Button3" << QRect(96, 498, 97, 30);
    }
    void describedControlsKeepTheirClientPlaces()
    {
        QFETCH(int, window);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        std::unique_ptr<QWidget> w;
        QWidget* client = nullptr;
        QMenuBar* bar = nullptr;
        if (window == 0) {
            auto chooser = std::make_unique<ui::TForm1>();
            client = chooser->Client();
            bar = chooser->MenuBar();
            w = std::move(chooser);
        } else {
            auto calculator = ui::MakeCalculatorWindow(Layout(window - 1), nullptr);
            client = calculator->Client();
            bar = calculator->MenuBar();
            w = std::move(calculator);
        }
        // Geometry is read only after showing, since Qt lays out a window's parts at that point.
        QVERIFY(ShowAndActivate(w.get()));
        auto* control = w->findChild<QWidget*>(name);
        QVERIFY(control);
        // mapTo() adds up the offsets of the parents in between, so a control nested in group
        // boxes is measured from the client area too.
        QCOMPARE(QRect(control->mapTo(client, QPoint(0, 0)), control->size()), geometry);
        // The same control measured from the window itself. With a bar 22 pixels high, a control
        // at (338, 296) in the client area would be at (338, 318) here.
        QCOMPARE(control->mapTo(w.get(), QPoint(0, 0)), geometry.topLeft() + QPoint(0, bar->height()));
        // The menu bar covers nothing of the client area.
        QVERIFY(!bar->geometry().intersects(client->geometry()));
        QCOMPARE(bar->width(), w->width());
    }

    // Alt+S opens "Soubor" from inside an entry field, and the shortcuts
    // reach the menu, in every calculator window.
    void mnemonicAndShortcutsFromAField_data()
    {
        QTest::addColumn<Layout>("layout");
        for (Layout layout : model::kLayouts) QTest::newRow(model::LayoutKey(layout).data()) << layout;
    }
    void mnemonicAndShortcutsFromAField()
    {
        QFETCH(Layout, layout);
        auto w = Open(layout);
        QLineEdit* field = Entries(*w).first();
        field->setFocus();
        QCoreApplication::processEvents();
        field->setText(QStringLiteral("12,5"));
        QMenu* file = w->findChild<QMenu*>(QStringLiteral("MenuFile"));
        QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), file);
        file->close();
        QCOMPARE(field->text(), QStringLiteral("12,5"));
        // Ctrl+S saves through the dialog (here: its answer).
        saveAnswers_ << Path(QStringLiteral("keys.lumavek"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(w->Document()->ModelPath(), Path(QStringLiteral("keys.lumavek")));
        QCOMPARE(field->text(), QStringLiteral("12,5"));
    }

    // ---- saving and opening ----

    // Saved, opened in a fresh window: the same texts, and "Výpočet" gives
    // the same results to the last digit shown.
    void roundTripEveryLayout_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"cs_CZ", "en_GB"})
            for (Layout layout : model::kLayouts)
                QTest::addRow("%s %s", model::LayoutKey(layout).data(), locale) << layout << Example(layout) << locale;
        QTest::newRow("half filled") << Layout::Classic << QStringList{"1500", "", "150,5", "-50", ","} << "cs_CZ";
        QTest::newRow("decimal comma") << Layout::Canard
                                       << QStringList{"1000,5", "200", "199,75", "-3,5", "400", "100", "100",
                                                      "0", "500", "10,25"}
                                       << "cs_CZ";
        QTest::newRow("decimal point") << Layout::FlyingWing << QStringList{"2000.5", "250", "149.75", "-3.5", "5.25"}
                                       << "en_GB";
    }
    void roundTripEveryLayout()
    {
        QFETCH(Layout, layout);
        QFETCH(QStringList, texts);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QStringLiteral("cs_CZ"))); });
        const QString path = Path(QStringLiteral("round trip.lumavek"));
        QMap<QString, QString> before;
        {
            auto w = Open(layout);
            FillWindow(*w, texts);
            saveAnswers_ << path;
            Action(*w, "ActionSave")->trigger();
            QCOMPARE(w->Document()->ModelPath(), path);
            QVERIFY(!w->isWindowModified());
            Compute(*w)->click();
            before = AllTexts(*w);
        }
        // The calculation's own message, if any, comes again: once, on opening.
        const QStringList messagesBefore = errors_->Messages();
        QVERIFY(messagesBefore.size() <= 1);
        errors_->Clear();
        // The file holds the texts with "." as the decimal separator.
        const auto stored = model::Open(path);
        QVERIFY(stored);
        for (const std::string& text : stored->texts) QVERIFY(text.find(',') == std::string::npos);
        auto w = Open(layout);
        QVERIFY(w->Document()->OpenModelFile(path));
        QStringList expected = texts;
        while (expected.size() < Entries(*w).size()) expected.append(QString());
        QCOMPARE(EntryTexts(*w), expected);
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->windowTitle(), QStringLiteral("round trip[*] – ") + ui::MakeCalculatorWindow(layout, nullptr)->windowTitle());
        // Opened, the model is calculated: its results are there at once.
        QCOMPARE(AllTexts(*w), before);
        QCOMPARE(errors_->Messages(), messagesBefore);
        errors_->Clear();
        Compute(*w)->click();
        QCOMPARE(AllTexts(*w), before);
        QCOMPARE(errors_->Messages(), messagesBefore);
    }

    // Saved under a decimal comma, opened under a decimal point: the texts
    // show the separator of the locale, and the results are the same.
    void separatorFollowsTheLocale()
    {
        const QString path = SavedModel(Layout::Classic, {"1500,5", "250", "150", "-50,25", "500", "150", "100",
                                                          "30", "800", "10,5"}, "comma.lumavek");
        QString position, percent;
        {
            auto w = Open(Layout::Classic);
            QVERIFY(w->Document()->OpenModelFile(path));
            Compute(*w)->click();
            position = w->findChild<QLineEdit*>("EditT")->text();
            percent = w->findChild<QLineEdit*>("EditProc")->text();
        }
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QStringLiteral("cs_CZ"))); });
        auto w = Open(Layout::Classic);
        QVERIFY(w->Document()->OpenModelFile(path));
        QCOMPARE(EntryTexts(*w), (QStringList{"1500.5", "250", "150", "-50.25", "500", "150", "100", "30", "800",
                                              "10.5"}));
        QVERIFY(!w->isWindowModified());
        Compute(*w)->click();
        QCOMPARE(w->findChild<QLineEdit*>("EditT")->text(), QString(position).replace(',', '.'));
        QCOMPARE(w->findChild<QLineEdit*>("EditProc")->text(), QString(percent).replace(',', '.'));
        QCOMPARE(errors_->Messages(), QStringList());
    }

    // The flying wing with the chart read: opening shows the chart's
    // reading frozen and the result of "Výpočet 2", as when it was saved.
    void flyingWingKeepsItsReading_data()
    {
        QTest::addColumn<bool>("fromMarker");
        QTest::newRow("cross-hair") << false;
        QTest::newRow("marker") << true;
    }
    void flyingWingKeepsItsReading()
    {
        QFETCH(bool, fromMarker);
        const QString path = Path(QStringLiteral("wing.lumavek"));
        QMap<QString, QString> before;
        int row = 0;
        {
            auto w = Open(Layout::FlyingWing);
            auto& wing = static_cast<ui::TFormWing&>(*w);
            FillWindow(wing, kWingWithChart);
            wing.Button1->click();
            if (fromMarker) {
                QTest::keyClick(wing.PaintBox1, Qt::Key_M);
            } else {
                MoveMouse(wing.PaintBox1, QPoint(123, 200));
                QCoreApplication::processEvents();
                wing.PaintBox1Click(QPoint(123, 200));
            }
            QVERIFY(ui::WingState().Session.Frozen());
            row = ui::WingState().Session.Reading()->Row;
            wing.Button2->click();
            QCOMPARE(errors_->Messages(), QStringList());
            QVERIFY(wing.Document()->SaveTo(path));
            before = AllTexts(wing);
            QVERIFY(!before.value("EditT").isEmpty());
            const model::Model saved = wing.Document()->CurrentModel();
            QVERIFY(saved.reading);
            QCOMPARE(saved.reading->marker.has_value(), fromMarker);
        }
        ui::ResetWingState();
        auto w = Open(Layout::FlyingWing);
        auto& wing = static_cast<ui::TFormWing&>(*w);
        QVERIFY(wing.Document()->OpenModelFile(path));
        QCOMPARE(errors_->Messages(), QStringList());
        QVERIFY(ui::WingState().Session.Frozen());
        QCOMPARE(ui::WingState().Session.Reading()->Row, row);
        QCOMPARE(ui::WingState().Session.Reading()->FromMarker, fromMarker);
        QCOMPARE(AllTexts(wing), before);
        QVERIFY(!wing.isWindowModified());
    }

    // A model opened from the chooser is calculated as its window comes up:
    // the results of "Výpočet" are there from the first moment, or the one
    // message of a calculation that fails, over the window with its texts.
    void chooserOpensTheModelCalculated_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QStringList>("texts");
        for (const Layout layout : {Layout::Classic, Layout::Biplane, Layout::Canard, Layout::FlyingWing}) {
            const QByteArray key(model::LayoutKey(layout).data(), qsizetype(model::LayoutKey(layout).size()));
            QTest::addRow("%s", key.constData()) << layout << Example(layout);
            QTest::addRow("%s, margin missing", key.constData()) << layout << With(Example(layout), int(Example(layout).size()) - 1, "");
        }
        QTest::newRow("flying wing, chart to read") << Layout::FlyingWing << kWingWithChart;
    }
    void chooserOpensTheModelCalculated()
    {
        QFETCH(Layout, layout);
        QFETCH(QStringList, texts);
        QMap<QString, QString> expected;
        QStringList messages;
        {
            auto w = Open(layout);
            FillWindow(*w, texts);
            Compute(*w)->click();
            expected = AllTexts(*w);
            messages = errors_->Messages();
            QVERIFY(messages.size() <= 1);
            errors_->Clear();
        }
        ui::ResetWingState();
        const QString path = SavedModel(layout, texts, "opened.lumavek");
        ui::TForm1 chooser;
        SharedFolder().Use();  // the chooser has set its own program folder
        QVERIFY(ShowAndActivate(&chooser));
        QMap<QString, QString> shown;
        QStringList told;
        // Where each message was told: over the model's window, on the screen.
        const ui::ErrorInterceptor recorder = ui::SetErrorInterceptor([&](const QString& message) {
            auto* over = qobject_cast<ui::CalculatorWindow*>(QApplication::activeModalWidget());
            told << (over && over->isVisible() ? message : QStringLiteral("without the window: ") + message);
        });
        const auto restore = qScopeGuard([&] { ui::SetErrorInterceptor(recorder); });
        WhenModal<ui::CalculatorWindow>([&](ui::CalculatorWindow* w) {
            shown = AllTexts(*w);
            w->close();
        });
        QVERIFY(chooser.OpenModelFile(path));
        QCOMPARE(shown, expected);
        QCOMPARE(told, messages);
    }

    // A window opened from the chooser starts empty, whatever was opened before.
    void chooserWindowsStartEmpty()
    {
        const QString path = SavedModel(Layout::Classic, Example(Layout::Classic), "classic.lumavek");
        ui::TForm1 chooser;
        SharedFolder().Use();  // the chooser has set its own program folder
        QVERIFY(ShowAndActivate(&chooser));
        QStringList opened, fresh;
        // Opening from the chooser runs the calculator modally and returns only after it has
        // closed. The texts are therefore copied inside the handler and compared once both windows
        // are gone.
        WhenModal<ui::CalculatorWindow>([&](ui::CalculatorWindow* w) {
            opened = EntryTexts(*w);
            w->close();
        });
        QVERIFY(chooser.OpenModelFile(path));
        WhenModal<ui::CalculatorWindow>([&](ui::CalculatorWindow* w) {
            fresh = EntryTexts(*w);
            QCOMPARE(w->windowTitle(), QStringLiteral("Lumavek 1.0 \"Klasická konstrukce\""));
            w->close();
        });
        chooser.Image4Click();
        QCOMPARE(opened, Example(Layout::Classic));
        // Ten empty texts, one for each field of the classic layout.
        QCOMPARE(fresh, QStringList(10, QString()));
    }

    // The title carries the model's name and Qt's mark of unsaved changes,
    // which follows the texts: typing back the saved text clears it.
    void titleFollowsTheTexts()
    {
        auto w = Open(Layout::Classic);
        QCOMPARE(w->windowTitle(), QStringLiteral("Lumavek 1.0 \"Klasická konstrukce\""));
        FillWindow(*w, {"1500"});
        QVERIFY(!w->isWindowModified());  // no file: no mark in the title (closing asks all the same)
        QVERIFY(w->Document()->SaveTo(Path("Artist 68.lumavek")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Artist 68[*] – Lumavek 1.0 \"Klasická konstrukce\""));
        QVERIFY(!w->isWindowModified());
        auto* field = w->findChild<QLineEdit*>("EditL");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_5);
        QVERIFY(w->isWindowModified());
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!w->isWindowModified());
        // Results are no part of the model.
        w->findChild<QLineEdit*>("EditT")->setText("12");
        QVERIFY(!w->isWindowModified());
    }

    // Closing with unsaved changes asks; each answer does what it says.
    void closingAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("savedSpan");
        QTest::newRow("save") << "Save" << true << "1600";
        QTest::newRow("discard") << "Discard" << true << "1500";
        QTest::newRow("cancel") << "Cancel" << false << "1500";
    }
    void closingAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(QString, savedSpan);
        TheWatchdog().ExpectBoxes(true);
        const QString path = SavedModel(Layout::Classic, Example(Layout::Classic), "Artist 68.lumavek");
        auto w = Open(Layout::Classic);
        QVERIFY(w->Document()->OpenModelFile(path));
        w->findChild<QLineEdit*>("EditL")->setText("1600");
        QStringList asked;
        AnswerBox(answer, &asked);
        w->findChild<QPushButton*>("Button2")->click();  // "Zavřít"
        QCOMPARE(asked, QStringList{QStringLiteral("Uložit změny modelu „Artist 68“?")});
        QCOMPARE(w->isVisible(), !closed);
        auto read = model::Open(path);
        QVERIFY(read);
        QCOMPARE(QString::fromStdString(read->Text("L")), savedSpan);
        if (!closed) QCOMPARE(w->findChild<QLineEdit*>("EditL")->text(), QStringLiteral("1600"));
        // Unchanged, it closes without a question.
        if (!closed) {
            w->findChild<QLineEdit*>("EditL")->setText("1500");
            asked.clear();
            w->close();
            QVERIFY(!w->isVisible());
            QCOMPARE(asked, QStringList());
        }
    }

    // "Nový model": the question first, then empty fields and no model.
    void newModel_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("discard") << "Discard" << true;
        QTest::newRow("cancel") << "Cancel" << false;
    }
    void newModel()
    {
        QFETCH(QString, answer);
        QFETCH(bool, emptied);
        TheWatchdog().ExpectBoxes(true);
        const QString path = SavedModel(Layout::Canard, Example(Layout::Canard), "canard.lumavek");
        auto w = Open(Layout::Canard);
        QVERIFY(w->Document()->OpenModelFile(path));
        Compute(*w)->click();
        w->findChild<QLineEdit*>("EditR")->setText("12");
        QStringList asked;
        AnswerBox(answer, &asked);
        QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(asked.size(), 1);
        if (emptied) {
            for (const QString& text : AllTexts(*w)) QVERIFY(text.isEmpty());
            QCOMPARE(w->Document()->ModelPath(), QString());
            QCOMPARE(w->windowTitle(), QStringLiteral("Lumavek 1.0 \"Kachna\""));
            QCOMPARE(w->Picture()->Picture(), ui::EmbeddedPicture(QStringLiteral("sketch_canard.gif")));
        } else {
            QCOMPARE(w->findChild<QLineEdit*>("EditR")->text(), QStringLiteral("12"));
            QCOMPARE(w->Document()->ModelPath(), path);
        }
    }

    // Typed values with no file yet are asked about before the window
    // closes; each answer does what it says.
    void untitledWindowAsksBeforeClosing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("dialogAnswer");  // the file the save dialog gives
        QTest::addColumn<bool>("closed");
        QTest::newRow("save") << "Save" << "typed.lumavek" << true;
        QTest::newRow("save, dialog cancelled") << "Save" << "" << false;
        QTest::newRow("discard") << "Discard" << "" << true;
        QTest::newRow("cancel") << "Cancel" << "" << false;
    }
    void untitledWindowAsksBeforeClosing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, dialogAnswer);
        QFETCH(bool, closed);
        TheWatchdog().ExpectBoxes(true);
        auto w = Open(Layout::Classic);
        FillWindow(*w, Example(Layout::Classic));
        if (!dialogAnswer.isEmpty()) saveAnswers_ << Path(dialogAnswer);
        QList<Question> asked;
        AnswerQuestion(answer, &asked);
        w->findChild<QPushButton*>("Button2")->click();  // "Zavřít"
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].Name, QStringLiteral("UnsavedModel"));
        QCOMPARE(asked[0].Text, QStringLiteral("Uložit model?"));
        QCOMPARE(asked[0].Buttons, (QStringList{"Cancel:&Zrušit", "Discard:&Neukládat", "Save:&Uložit…"}));
        QVERIFY(asked[0].PlainText);
        QCOMPARE(w->isVisible(), !closed);
        // "Uložit…" is the save dialog, and only it.
        QCOMPARE(dialogStarts_.size(), answer == "Save" ? 1 : 0);
        if (!dialogAnswer.isEmpty()) {
            QCOMPARE(ModelFiles(), QStringList{dialogAnswer});
            QCOMPARE(w->Document()->ModelPath(), Path(dialogAnswer));
            const auto saved = model::Open(Path(dialogAnswer));
            QVERIFY(saved);
            QStringList texts;
            for (const std::string& text : saved->texts) texts.append(QString::fromStdString(text));
            QCOMPARE(texts, Example(Layout::Classic));
        } else {
            QCOMPARE(ModelFiles(), QStringList());
        }
        if (!closed) QCOMPARE(EntryTexts(*w), Example(Layout::Classic));
    }

    // What a window without a file holds that is worth a question: any
    // entry text, a balance check, another band; not results, not texts
    // typed and deleted again.
    void whatUntitledValuesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("holds");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("a result only") << "result" << false;
        QTest::newRow("typed and deleted") << "deleted" << false;
        QTest::newRow("the band set back") << "band back" << false;
        QTest::newRow("the last text") << "last text" << true;
        QTest::newRow("a balance check") << "check" << true;
        QTest::newRow("another band") << "band" << true;
    }
    void whatUntitledValuesAreAskedAbout()
    {
        QFETCH(QString, holds);
        QFETCH(bool, asks);
        for (Layout layout : model::kLayouts) {
            auto w = Open(layout);
            auto* record = ui::CalculationRecord::Of(w.get());
            if (holds == "result") {
                // Results are no part of the model.
                for (QLineEdit* field : w->findChildren<QLineEdit*>())
                    if (!Entries(*w).contains(field)) field->setText(QStringLiteral("12"));
            } else if (holds == "deleted") {
                QLineEdit* field = Entries(*w).first();
                field->setFocus();
                QTest::keyClicks(field, QStringLiteral("15"));
                QTest::keyClick(field, Qt::Key_Backspace);
                QTest::keyClick(field, Qt::Key_Backspace);
            } else if (holds == "last text") {
                Entries(*w).last()->setText(QStringLiteral("10"));
            } else if (holds == "check") {
                model::BalanceEntry check;
                check.date = "2027-01-03";
                check.cg = "112.5";
                record->AppendBalance(check);
            } else if (holds == "band" || holds == "band back") {
                record->SetBand({4, 12});
                if (holds == "band back") record->SetBand(kDefaultMarginBand);
            }
            TheWatchdog().ExpectBoxes(asks);
            QList<Question> asked;
            if (asks) AnswerQuestion("Discard", &asked);
            w->close();
            QVERIFY(!w->isVisible());
            if (asks) QCOMPARE(Texts(asked), QStringList{QStringLiteral("Uložit model?")});
            // A box nobody expected would have tripped the watchdog.
            QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), model::LayoutKey(layout).data());
            // The title never shows a mark without a file.
            QVERIFY(!w->isWindowModified());
        }
    }

    // "Nový model", opening another model and a drop replace typed values
    // only after the question; "Zrušit" keeps them.
    void untitledValuesAskedAboutBeforeTheyAreReplaced_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        for (const char* how : {"new", "open", "drop", "recent"})
            for (const char* answer : {"Discard", "Cancel"}) QTest::addRow("%s, %s", how, answer) << how << answer;
    }
    void untitledValuesAskedAboutBeforeTheyAreReplaced()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        const QString classic = SavedModel(Layout::Classic, Example(Layout::Classic), "classic.lumavek");
        TheWatchdog().ExpectBoxes(true);
        auto w = Open(Layout::Classic);
        FillWindow(*w, {"1700"});
        QList<Question> asked;
        AnswerQuestion(answer, &asked);
        if (how == "new") {
            Action(*w, "ActionNew")->trigger();
        } else if (how == "open") {
            saveAnswers_ << classic;
            Action(*w, "ActionOpen")->trigger();
        } else if (how == "drop") {
            Drop(w.get(), {classic});
        } else {
            QMenu* recent = w->findChild<QMenu*>(QStringLiteral("MenuRecent"));
            emit recent->aboutToShow();
            recent->actions().first()->trigger();
        }
        QTRY_COMPARE(Texts(asked), QStringList{QStringLiteral("Uložit model?")});
        QCoreApplication::processEvents();
        QStringList expected(10, QString());
        if (answer == "Cancel") expected[0] = QStringLiteral("1700");
        else if (how != "new") expected = Example(Layout::Classic);
        QCOMPARE(EntryTexts(*w), expected);
        QCOMPARE(w->Document()->ModelPath(), answer == "Discard" && how != "new" ? classic : QString());
        QCOMPARE(ModelFiles(), QStringList{"classic.lumavek"});
        QCOMPARE(SavedText(classic, "L"), QStringLiteral("1500"));
    }

    // Saving over the model's file that someone else has written since this
    // window opened or saved it asks first. It is told by the content: the
    // time stamp set back, or a backup copied over, is no excuse; a file
    // only touched, or gone, is saved over without a word.
    void savingOverAChangedFileAsks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("answer");  // empty: no question
        for (const char* answer : {"Overwrite", "SaveAs", "Cancel"}) {
            QTest::addRow("another Lumavek, %s", answer) << "another window" << answer;
            QTest::addRow("one digit, time stamp set back, %s", answer) << "digit" << answer;
        }
        QTest::newRow("an older copy with this save's time stamp") << "backup" << "Overwrite";
        QTest::newRow("touched only") << "touched" << "";
        QTest::newRow("removed") << "removed" << "";
    }
    void savingOverAChangedFileAsks()
    {
        QFETCH(QString, change);
        QFETCH(QString, answer);
        TheWatchdog().ExpectBoxes(true);
        const QString path = SavedModel(Layout::Classic, Example(Layout::Classic), "shared.lumavek");
        const QByteArray opened = Bytes(path);
        auto w = Open(Layout::Classic);
        QVERIFY(w->Document()->OpenModelFile(path));
        w->findChild<QLineEdit*>("EditL")->setText("1700");
        // The first save: nobody else has written the file.
        QVERIFY(w->Document()->Save());
        QCOMPARE(SavedText(path, "L"), QStringLiteral("1700"));
        const QDateTime savedAt = QFileInfo(path).lastModified();
        if (change == "another window") {
            auto other = Open(Layout::Classic);
            QVERIFY(other->Document()->OpenModelFile(path));
            other->findChild<QLineEdit*>("EditR")->setText("12");
            QVERIFY(other->Document()->Save());
        } else if (change == "digit" || change == "backup") {
            QByteArray bytes = Bytes(path);
            if (change == "digit") bytes.replace("\"R\": \"10\"", "\"R\": \"11\"");
            else bytes = opened;
            WriteBytes(path, bytes);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(savedAt, QFileDevice::FileModificationTime));
            file.close();
            QCOMPARE(QFileInfo(path).lastModified(), savedAt);
            if (change == "digit") QCOMPARE(QFileInfo(path).size(), qint64(Bytes(path).size()));
        } else if (change == "touched") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(savedAt.addSecs(3600), QFileDevice::FileModificationTime));
        } else if (change == "removed") {
            QVERIFY(QFile::remove(path));
        }
        const QByteArray theirs = Bytes(path);
        // The second save.
        w->findChild<QLineEdit*>("EditL")->setText("1800");
        QList<Question> asked;
        if (!answer.isEmpty()) AnswerQuestion(answer, &asked);
        if (answer == "SaveAs") saveAnswers_ << Path("mine.lumavek");
        const bool saved = w->Document()->Save();
        QCOMPARE(saved, answer != "Cancel");
        if (answer.isEmpty()) {
            QCOMPARE(asked.size(), 0);
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].Name, QStringLiteral("ChangedOnDisk"));
            QCOMPARE(asked[0].Text, QStringLiteral("Soubor „%1“ byl mezitím změněn jiným programem. Přepsat jej?")
                                        .arg(QDir::toNativeSeparators(path)));
            QCOMPARE(asked[0].Buttons,
                     (QStringList{"Cancel:&Zrušit", "Overwrite:&Přepsat", "SaveAs:Uložit &jako…"}));
            QVERIFY(asked[0].PlainText);
        }
        if (answer == "SaveAs") {
            // This model in the new file, the other program's left as it was.
            QCOMPARE(Bytes(path), theirs);
            QCOMPARE(w->Document()->ModelPath(), Path("mine.lumavek"));
            QCOMPARE(SavedText(Path("mine.lumavek"), "L"), QStringLiteral("1800"));
        } else if (answer == "Cancel") {
            QCOMPARE(Bytes(path), theirs);
            QCOMPARE(w->Document()->ModelPath(), path);
            QVERIFY(w->isWindowModified());
        } else {
            QCOMPARE(SavedText(path, "L"), QStringLiteral("1800"));
            QCOMPARE(SavedText(path, "R"), QStringLiteral("10"));
            QVERIFY(!w->isWindowModified());
        }
        // The next save over its own save asks nothing.
        if (answer != "Cancel") {
            asked.clear();
            w->findChild<QLineEdit*>("EditL")->setText("1900");
            QVERIFY(w->Document()->Save());
            QCOMPARE(asked.size(), 0);
            QCOMPARE(SavedText(w->Document()->ModelPath(), "L"), QStringLiteral("1900"));
        }
        QCOMPARE(errors_->Messages(), QStringList());
    }

    // A model opened from the chooser, and one handed to the window of its
    // layout, know what their file held when it was read.
    void openedElsewhereKnowsItsFile_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("from the chooser") << false;
        QTest::newRow("of another layout") << true;
    }
    void openedElsewhereKnowsItsFile()
    {
        QFETCH(bool, handedOver);
        TheWatchdog().ExpectBoxes(true);
        const QString path = SavedModel(Layout::FlyingWing, Example(Layout::FlyingWing), "wing.lumavek");
        const QString classic = SavedModel(Layout::Classic, Example(Layout::Classic), "classic.lumavek");
        ui::TForm1 chooser;
        SharedFolder().Use();  // the chooser has set its own program folder
        QVERIFY(ShowAndActivate(&chooser));
        QStringList asked;
        bool saved = true;
        const auto inWing = [&](ui::TFormWing* w) {
            // Meanwhile another program writes the file.
            QByteArray bytes = Bytes(path);
            bytes.replace("\"R\": \"5\"", "\"R\": \"6\"");
            WriteBytes(path, bytes);
            w->EditL->setText("2100");
            AnswerBox("Cancel", &asked);
            saved = w->Document()->Save();
            w->EditL->setText("2000");
            w->close();
        };
        if (handedOver) {
            WhenModal<ui::TFormKlas>([&](ui::TFormKlas* w) {
                saveAnswers_ << path;
                w->Document()->OpenModel();
                WhenModal<ui::TFormWing>(inWing);
            });
            QVERIFY(chooser.OpenModelFile(classic));
        } else {
            WhenModal<ui::TFormWing>(inWing);
            QVERIFY(chooser.OpenModelFile(path));
        }
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].contains(QStringLiteral("byl mezitím změněn jiným programem")));
        QVERIFY(!saved);
        QCOMPARE(SavedText(path, "R"), QStringLiteral("6"));
    }

    // "Zrušit" leaves every window of the model open, its drawing too; only
    // when the calculator window closes does its drawing close.
    void cancelKeepsTheDrawingOpen_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("a model with a file") << true;
        QTest::newRow("typed values") << false;
    }
    void cancelKeepsTheDrawingOpen()
    {
        QFETCH(bool, withFile);
        TheWatchdog().ExpectBoxes(true);
        auto w = Open(Layout::Classic);
        if (withFile) {
            QVERIFY(w->Document()->OpenModelFile(SavedModel(Layout::Classic, Example(Layout::Classic), "m.lumavek")));
            w->findChild<QLineEdit*>("EditR")->setText("12");
        } else {
            FillWindow(*w, Example(Layout::Classic));
        }
        Compute(*w)->click();
        QPointer<ui::DrawingWindow> drawing = ui::DrawingWindow::Open(w.get());
        QVERIFY(QTest::qWaitForWindowExposed(drawing));
        QStringList asked;
        AnswerBox("Cancel", &asked);
        Action(*w, "ActionClose")->trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY(w->isVisible());
        QVERIFY(drawing && drawing->isVisible());
        // The window manager's close button alike.
        AnswerBox("Cancel", &asked);
        QCloseEvent byTheWindowManager;
        QApplication::sendEvent(w.get(), &byTheWindowManager);
        QCOMPARE(asked.size(), 2);
        QVERIFY(w->isVisible());
        QVERIFY(drawing && drawing->isVisible());
        AnswerBox("Discard", &asked);
        w->close();
        QCOMPARE(asked.size(), 3);
        QVERIFY(!w->isVisible());
        QVERIFY(!drawing || !drawing->isVisible());
    }

    // The recent list: newest first, each file once, at most ten, cleared
    // by "Vymazat seznam"; a missing file is offered for removal.
    void recentModels()
    {
        TheWatchdog().ExpectBoxes(true);
        QStringList paths;
        for (int i = 0; i < 12; ++i)
            paths.append(SavedModel(Layout::Classic, {QString::number(1000 + i)}, QStringLiteral("m%1.lumavek").arg(i)));
        QStringList expected = paths.mid(2);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(ui::RecentModels(), expected);
        // Opening one again moves it to the top.
        ui::TForm1 chooser;
        SharedFolder().Use();  // the chooser has set its own program folder
        QVERIFY(ShowAndActivate(&chooser));
        WhenModal<ui::CalculatorWindow>([](ui::CalculatorWindow* w) { w->close(); });
        QVERIFY(chooser.OpenModelFile(paths[5]));
        QCOMPARE(ui::RecentModels().first(), paths[5]);
        QCOMPARE(ui::RecentModels().size(), 10);
        // The menu shows them in that order, numbered.
        QMenu* recent = chooser.findChild<QMenu*>(QStringLiteral("MenuRecent"));
        emit recent->aboutToShow();
        QList<QAction*> entries = recent->actions();
        QCOMPARE(entries.size(), 10 + 2);
        QCOMPARE(entries[0]->data().toString(), paths[5]);
        QVERIFY(entries[0]->text().startsWith(QStringLiteral("&1 m5.lumavek")));
        QVERIFY(entries[9]->text().startsWith(QStringLiteral("&0 ")));
        // A file that is gone: kept when the user says so, else removed.
        QVERIFY(QFile::remove(paths[11]));
        QStringList asked;
        AnswerBox("Keep", &asked);
        entries[1]->trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().contains(QStringLiteral("už neexistuje")));
        QVERIFY(ui::RecentModels().contains(paths[11]));
        emit recent->aboutToShow();
        AnswerBox("Remove", nullptr);
        recent->actions()[1]->trigger();
        QVERIFY(!ui::RecentModels().contains(paths[11]));
        QCOMPARE(ui::RecentModels().size(), 9);
        // An entry opens its model.
        emit recent->aboutToShow();
        QStringList opened;
        WhenModal<ui::CalculatorWindow>([&](ui::CalculatorWindow* w) {
            opened = EntryTexts(*w).mid(0, 1);
            w->close();
        });
        recent->actions()[2]->trigger();
        QCOMPARE(opened, QStringList{"1009"});
        QCOMPARE(ui::RecentModels().first(), paths[9]);
        // "Vymazat seznam".
        emit recent->aboutToShow();
        recent->findChild<QAction*>(QStringLiteral("ActionClearRecent"))->trigger();
        QCOMPARE(ui::RecentModels(), QStringList());
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().size(), 3);
        QVERIFY(!recent->actions().first()->isEnabled());
        // The two models opened hold a span alone: each opening tells once
        // why it could not be calculated.
        QCOMPARE(errors_->Messages(), QStringList(2, QStringLiteral("'' is not a valid floating point value")));
    }

    // The file dialogs start in the folder used last.
    void dialogsStartInTheLastFolder()
    {
        QDir(dir_->path()).mkdir("sub");
        auto w = Open(Layout::Biplane);
        saveAnswers_ << Path("sub/biplane");
        QVERIFY(w->Document()->SaveAs());
        QCOMPARE(w->Document()->ModelPath(), Path("sub/biplane.lumavek"));  // the extension added
        QVERIFY(QFileInfo::exists(Path("sub/biplane.lumavek")));
        QVERIFY(!w->Document()->OpenModel());  // cancelled
        QCOMPARE(dialogStarts_.last(), Path("sub"));
        QCOMPARE(ui::LastModelFolder(), Path("sub"));
    }

    // `lumavek model.lumavek`: the command line takes files, the chooser
    // opens the model's window over itself, filled.
    void commandLineOpensTheModel()
    {
        // Reports every environment variable as unset, so the outcome doesn't depend on where the
        // tests run.
        const auto env = [](const char*) -> const char* { return nullptr; };
        const command_line::Outcome plain = command_line::Examine(app::kCommandLineProgram, {"a.lumavek"}, env);
        QVERIFY(plain.openWindow);
        QCOMPARE(plain.files, std::vector<std::string>{"a.lumavek"});
        // After "--" nothing is read as an option any more, so a name starting with a dash counts
        // as a file, and the "--" itself is left out of the list.
        const command_line::Outcome dashed =
            command_line::Examine(app::kCommandLineProgram, {"--", "-b.lumavek", "c d.lumavek"}, env);
        QVERIFY(dashed.openWindow);
        QCOMPARE(dashed.files, (std::vector<std::string>{"-b.lumavek", "c d.lumavek"}));
        // Without "--" before it, an unknown option opens no window and ends with exit code 2.
        const command_line::Outcome option = command_line::Examine(app::kCommandLineProgram, {"-x"}, env);
        QVERIFY(!option.openWindow);
        QCOMPARE(option.exitCode, 2);

        const QString path = SavedModel(Layout::FlyingWing, Example(Layout::FlyingWing), "wing.lumavek");
        ui::TForm1 chooser;
        SharedFolder().Use();  // the chooser has set its own program folder
        QStringList texts;
        QWidget* over = nullptr;
        WhenModal<ui::TFormWing>([&](ui::TFormWing* w) {
            texts = EntryTexts(*w);
            over = w->parentWidget();
            w->close();
        });
        // The chooser isn't visible yet, so the file is only noted here and opened once the window
        // is up.
        chooser.OpenWhenShown({path});
        // The model's window opens while the chooser comes up.
        chooser.show();
        QTRY_COMPARE(texts, Example(Layout::FlyingWing));
        // The parent was noted while the model's window was open; comparing pointers now is
        // enough, as the chooser still exists.
        QCOMPARE(over, &chooser);
    }

    // A model file dropped on a calculator window opens there; on the
    // chooser, in its window.
    void dropOpensTheModel()
    {
        const QString classic = SavedModel(Layout::Classic, Example(Layout::Classic), "classic.lumavek");
        auto w = Open(Layout::Classic);
        Drop(w.get(), {classic});
        QTRY_COMPARE(EntryTexts(*w), Example(Layout::Classic));
        QCOMPARE(w->Document()->ModelPath(), classic);
        // Not a model file: nothing.
        Drop(w.get(), {Path("settings.ini")});
        QCoreApplication::processEvents();
        QCOMPARE(w->Document()->ModelPath(), classic);
        // On an entry field of a fresh window: the model, not a text for the
        // field.
        // The "1" typed there is asked about first.
        w = Open(Layout::Classic);
        FillWindow(*w, {"1"});
        QLineEdit* span = Entries(*w).first();
        TheWatchdog().ExpectBoxes(true);
        QStringList asked;
        AnswerBox("Discard", &asked);
        Drop(span, {classic});
        QTRY_COMPARE(span->text(), QStringLiteral("1500"));
        QCOMPARE(asked, QStringList{QStringLiteral("Uložit model?")});
        QCOMPARE(EntryTexts(*w), Example(Layout::Classic));
        TheWatchdog().ExpectBoxes(false);
        w.reset();

        const QString biplane = SavedModel(Layout::Biplane, Example(Layout::Biplane), "biplane.lumavek");
        ui::TForm1 chooser;
        SharedFolder().Use();  // the chooser has set its own program folder
        QVERIFY(ShowAndActivate(&chooser));
        QStringList texts;
        WhenModal<ui::TFormBiplane>([&](ui::TFormBiplane* opened) {
            texts = EntryTexts(*opened);
            opened->close();
        });
        Drop(&chooser, {biplane});
        QTRY_COMPARE(texts, Example(Layout::Biplane));
    }

    // A model of another layout opened from a calculator window: that window
    // closes (after the question) and the model's own opens, filled.
    void anotherLayoutOpensItsWindow()
    {
        TheWatchdog().ExpectBoxes(true);
        const QString classic = SavedModel(Layout::Classic, Example(Layout::Classic), "classic.lumavek");
        const QString wing = SavedModel(Layout::FlyingWing, Example(Layout::FlyingWing), "wing.lumavek");
        ui::TForm1 chooser;
        SharedFolder().Use();  // the chooser has set its own program folder
        QVERIFY(ShowAndActivate(&chooser));
        QStringList asked, wingTexts;
        QString wingPath;
        WhenModal<ui::TFormKlas>([&](ui::TFormKlas* w) {
            w->EditL->setText("1700");
            AnswerBox("Discard", &asked);
            saveAnswers_.clear();
            ui::SetFileDialogAnswer([&](bool, const QString&) { return wing; });
            w->Document()->OpenModel();
            WhenModal<ui::TFormWing>([&](ui::TFormWing* opened) {
                wingTexts = EntryTexts(*opened);
                wingPath = opened->Document()->ModelPath();
                opened->close();
            });
        });
        QVERIFY(chooser.OpenModelFile(classic));
        QCOMPARE(asked, QStringList{QStringLiteral("Uložit změny modelu „classic“?")});
        QCOMPARE(wingTexts, Example(Layout::FlyingWing));
        QCOMPARE(wingPath, wing);
        // The classic model was not saved.
        QCOMPARE(QString::fromStdString(model::Open(classic)->Text("L")), QStringLiteral("1500"));
    }

    // A bad file: one message naming it, and the window as it was.
    void badFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");  // empty: no such file, or a special one
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << QByteArray() << "";
        QTest::newRow("folder") << QByteArray("<folder>") << "";
        QTest::newRow("FIFO") << QByteArray("<fifo>") << "";
        QTest::newRow("over 1 MiB") << QByteArray(1024 * 1024 + 1, ' ') << "";
        QTest::newRow("NUL byte") << QByteArray("{\"format\": \"lumavek-model\"\0}", 27) << "";
        QTest::newRow("not JSON") << QByteArray("hello") << "";
        QTest::newRow("wrong format") << QByteArray(R"({"format": "x", "version": 1})") << "";
        QTest::newRow("newer version")
            << QByteArray(R"({"format": "lumavek-model", "version": 3, "layout": "classic"})")
            << "novější verzí programu";
        QTest::newRow("letters in a field")
            << QByteArray(R"({"format": "lumavek-model", "version": 1, "layout": "classic", "name": "", "note": "",
               "fields": {"L": "15a0", "B1": "", "B2": "", "Xn": "", "Lvop": "", "B1vop": "", "B2vop": "",
               "Xnv": "", "Lkv": "", "R": ""}})")
            << "";
        QTest::newRow("minus in an unsigned field")
            << QByteArray(R"({"format": "lumavek-model", "version": 1, "layout": "classic", "name": "", "note": "",
               "fields": {"L": "-1500", "B1": "", "B2": "", "Xn": "", "Lvop": "", "B1vop": "", "B2vop": "",
               "Xnv": "", "Lkv": "", "R": ""}})")
            << "";
    }
    void badFileChangesNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, says);
        const QString good = SavedModel(Layout::Classic, Example(Layout::Classic), "good.lumavek");
        const QString bad = Path("bad.lumavek");
        if (contents == "<folder>") {
            QVERIFY(QDir().mkdir(bad));
        } else if (contents == "<fifo>") {
            QVERIFY(::mkfifo(QFile::encodeName(bad).constData(), 0600) == 0);
        } else if (!contents.isEmpty()) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        auto w = Open(Layout::Classic);
        QVERIFY(w->Document()->OpenModelFile(good));
        w->findChild<QLineEdit*>("EditR")->setText("11");
        Compute(*w)->click();
        const QMap<QString, QString> before = AllTexts(*w);
        const QString title = w->windowTitle();
        const QStringList recent = ui::RecentModels();
        errors_->Clear();
        QVERIFY(!w->Document()->OpenModelFile(bad));
        QCOMPARE(errors_->Messages().size(), 1);
        const QString message = errors_->Messages().first();
        QVERIFY2(message.contains(QStringLiteral("„%1“").arg(bad)), qPrintable(message));
        QVERIFY2(message.contains(says), qPrintable(message));
        QCOMPARE(AllTexts(*w), before);
        QCOMPARE(w->Document()->ModelPath(), good);
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(w->isWindowModified());
        QCOMPARE(ui::RecentModels(), recent);
    }

    // Saving that fails: one message, the window keeps its model and marks.
    void failedSaveKeepsTheWindow()
    {
        auto w = Open(Layout::Classic);
        FillWindow(*w, Example(Layout::Classic));
        QDir(dir_->path()).mkdir("folder.lumavek");
        QVERIFY(!w->Document()->SaveTo(Path("folder.lumavek")));
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY(errors_->Messages().first().contains(QStringLiteral("nelze uložit")));
        QCOMPARE(w->Document()->ModelPath(), QString());
        QCOMPARE(w->windowTitle(), QStringLiteral("Lumavek 1.0 \"Klasická konstrukce\""));
    }

    // In an English window the model reader's message and the saving's are
    // the reader's English, one sentence for the fault, like lumavek-calc's;
    // back in Czech they are Czech again.
    void englishWindowsSayTheReadersMessageInEnglish()
    {
        const QString bad = Path("bad.lumavek");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"lumavek-model\", \"version\": 1, \"layout\": \"glider\"}");
        file.close();
        const auto guard = qScopeGuard([] { common::UseLanguage(Language::Czech, {}, {}); });
        QVERIFY(common::UseLanguage(Language::English, {QStringLiteral("lumavek")},
                                    QStringLiteral(LUMAVEK_TEST_TRANSLATIONS_DIR)));
        {
            auto w = Open(Layout::Classic);
            errors_->Clear();
            QVERIFY(!w->Document()->OpenModelFile(bad));
            ui::TForm1 chooser;
            QVERIFY(!chooser.OpenModelFile(bad));
            QDir(dir_->path()).mkdir("folder.lumavek");
            FillWindow(*w, Example(Layout::Classic));
            QVERIFY(!w->Document()->SaveTo(Path("folder.lumavek")));
            QCOMPARE(errors_->Messages().size(), 3);
            const QString opening = QStringLiteral("Cannot open the model '%1'. ").arg(bad);
            for (int i : {0, 1}) {
                QVERIFY2(errors_->Messages()[i].startsWith(opening), qPrintable(errors_->Messages()[i]));
                QVERIFY2(errors_->Messages()[i].contains(QStringLiteral("glider")), qPrintable(errors_->Messages()[i]));
            }
            QVERIFY2(errors_->Messages()[2].startsWith(QStringLiteral("Cannot save the model ")),
                     qPrintable(errors_->Messages()[2]));
            for (const QString& m : errors_->Messages())
                for (const QChar c : QStringLiteral("áčďéěíňóřšťúůýž„")) QVERIFY2(!m.contains(c), qPrintable(m));
        }
        QVERIFY(common::UseLanguage(Language::Czech, {}, {}));
        auto w = Open(Layout::Classic);
        errors_->Clear();
        QVERIFY(!w->Document()->OpenModelFile(bad));
        QCOMPARE(errors_->Messages().size(), 1);
        QVERIFY2(errors_->Messages().first().startsWith(QStringLiteral("Model „%1“ nelze otevřít. ").arg(bad)),
                 qPrintable(errors_->Messages().first()));
    }

    // "Jak na to?" in the flying-wing window is its help window.
    void flyingWingHelpFromTheMenu()
    {
        auto w = Open(Layout::FlyingWing);
        QString shown;
        // Any modal dialog would match this type, so the object name is what tells that the right
        // one came up.
        WhenModal<QDialog>([&](QDialog* help) {
            shown = help->objectName();
            help->close();
        });
        Action(*w, "ActionHowTo")->trigger();
        QCOMPARE(shown, QStringLiteral("FormWinf"));
    }

    // "O programu" in every window, "Jak na to?" in the other calculators:
    // boxes that name the program and tell how to use the window.
    void aboutAndHowTo()
    {
        TheWatchdog().ExpectBoxes(true);
        ui::TForm1 chooser;
        SharedFolder().Use();
        QStringList texts;
        // Puts the title, text and further text into one string, so that one comparison shows
        // which box came up and what it said.
        auto remember = [&](QMessageBox* box) {
            texts.append(box->windowTitle() + ": " + box->text() + " " + box->informativeText());
            box->accept();
        };
        // Each arming serves a single box, so it is repeated before every action below.
        WhenModal<QMessageBox>(remember);
        ui::SetAboutProgram(app::kCommandLineProgram);
        Action(chooser, "ActionAbout")->trigger();
        auto w = Open(Layout::Biplane);
        WhenModal<QMessageBox>(remember);
        Action(*w, "ActionAbout")->trigger();
        WhenModal<QMessageBox>(remember);
        Action(*w, "ActionHowTo")->trigger();
        QCOMPARE(texts.size(), 3);
        QVERIFY2(texts[0].startsWith(QStringLiteral("O programu: <b>Lumavek 1.0</b>")), qPrintable(texts[0]));
        // The chooser and a calculator have to show the same text.
        QCOMPARE(texts[1], texts[0]);
        QVERIFY2(texts[2].startsWith(QStringLiteral("Jak na to?: Zadejte rozměry")), qPrintable(texts[2]));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
LUMAVEK_UI_TEST(ModelFilesTest)
#include "model_files_test.moc"
