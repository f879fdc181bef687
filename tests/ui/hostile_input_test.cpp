// What a model file, a path or a setting can hold against the windows: texts
// that look like markup, names of a megabyte, URLs with a NUL.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "ui/form_wing.h"
#include "common/message_box.h"
#include "ui/model_files.h"
#include "model/model_save.h"
#include "app/program.h"
#include "common/shown_text.h"
#include "common/settings.h"
#include "tests/ui/ui_test_support.h"

using namespace lumavek;
using namespace lumavek::test;

namespace hostile_input {

// What a question box showed: every label's text and whether it was laid
// out as plain text.
struct ShownBox {
    QString Name;
    QStringList Texts;
    bool AllPlain = true;
};

// Answers the next modal message box with the named button, after noting
// what its labels show.
void NoteAndAnswer(const QString& button, ShownBox* seen)
{
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, button, seen, started] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            timer->stop();
            timer->deleteLater();
            seen->Name = box->objectName();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                seen->Texts.append(label->text());
                if (label->textFormat() != Qt::PlainText) seen->AllPlain = false;
            }
            if (auto* chosen = box->findChild<QPushButton*>(button)) chosen->click();
            else box->reject();
        } else if (started->elapsed() > 10000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace hostile_input

class HostileInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    QString Path(const QString& name) const { return dir_->filePath(name); }

private slots:
    void init()
    {
        SharedFolder().Use();
        dir_ = std::make_unique<QTemporaryDir>();
        common::settings::SetFolder(dir_->filePath(QStringLiteral("settings")));
        TheWatchdog().ExpectBoxes(true);
    }
    void cleanup()
    {
        common::settings::SetFolder(QString());
        TheWatchdog().ExpectBoxes(false);
        QVERIFY2(TheWatchdog().TakeTripped().isEmpty(), "a modal window was left open");
        dir_.reset();
    }

    // A model's name and a recent model's path are shown as they are
    // written, never as markup: an image in them would be loaded, from a
    // FIFO (which never answers) or /dev/zero (which never ends).
    void questionsShowMarkupAsText_data()
    {
        QTest::addColumn<int>("question");  // 0 the unsaved model, 1 the missing recent model
        QTest::addColumn<QString>("name");
        const QString fifo = QDir::temp().filePath(QStringLiteral("lumavek-hostile-fifo"));
        for (int question : {0, 1}) {
            const char* which = question == 0 ? "unsaved" : "missing";
            QTest::addRow("%s, bold", which) << question << QStringLiteral("<b>tučně</b>");
            QTest::addRow("%s, /dev/zero", which) << question << QStringLiteral("<img src=\"/dev/zero\">");
            QTest::addRow("%s, a FIFO", which) << question << QStringLiteral("<img src=\"%1\">").arg(fifo);
        }
    }
    void questionsShowMarkupAsText()
    {
        QFETCH(int, question);
        QFETCH(QString, name);
        // The FIFO of the row stands where its image source points.
        const QString fifo = QDir::temp().filePath(QStringLiteral("lumavek-hostile-fifo"));
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        auto removeFifo = qScopeGuard([&] { QFile::remove(fifo); });
        hostile_input::ShownBox seen;
        // A folder of that name in a recent model's path: the slashes of
        // the markup become folders, which does not matter to what is shown.
        const QString path = Path(name + QStringLiteral("/m.lumavek"));
        if (question == 0) {
            hostile_input::NoteAndAnswer(QStringLiteral("Cancel"), &seen);
            QCOMPARE(ui::AskAboutUnsaved(nullptr, name), ui::UnsavedAnswer::Cancel);
            QCOMPARE(seen.Name, QStringLiteral("UnsavedChanges"));
            QVERIFY(seen.Texts.contains(QStringLiteral("Uložit změny modelu „%1“?").arg(name)));
        } else {
            hostile_input::NoteAndAnswer(QStringLiteral("Keep"), &seen);
            QVERIFY(!ui::AskToForgetMissing(nullptr, path));
            QCOMPARE(seen.Name, QStringLiteral("MissingRecentModel"));
            QVERIFY2(seen.Texts.contains(QStringLiteral("Soubor modelu „%1“ už neexistuje. Odebrat jej ze seznamu "
                                                        "nedávných modelů?")
                                             .arg(QDir::toNativeSeparators(path))),
                     qPrintable(seen.Texts.join(QLatin1Char('|'))));
        }
        QVERIFY2(seen.AllPlain, qPrintable(seen.Texts.join(QLatin1Char('|'))));
    }

    // A name of a megabyte is elided in the question, its start and end
    // kept; the question appears at once rather than after minutes.
    void longNamesAreElided()
    {
        const QString name = QStringLiteral("Začátek ") + QString(1 << 20, QLatin1Char('x')) + QStringLiteral(" konec");
        hostile_input::ShownBox seen;
        hostile_input::NoteAndAnswer(QStringLiteral("Cancel"), &seen);
        QCOMPARE(ui::AskAboutUnsaved(nullptr, name), ui::UnsavedAnswer::Cancel);
        QVERIFY(!seen.Texts.isEmpty());
        const QString text = seen.Texts.first();
        QVERIFY2(text.size() <= common::kLongestShownText + 40, qPrintable(QString::number(text.size())));
        QVERIFY(text.startsWith(QStringLiteral("Uložit změny modelu „Začátek xxx")));
        QVERIFY(text.endsWith(QStringLiteral("xxx konec“?")));
        QVERIFY(text.contains(QChar(0x2026)));
    }

    // Saving under a file-size limit smaller than the model: the program
    // goes on and the save fails with its message, instead of the signal
    // ending it with the user's work.
    void fileSizeLimitGivesTheMessage()
    {
        const QString path = Path(QStringLiteral("limited.lumavek"));
        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            // The program as it starts (here only to say its version).
            char name[] = "Lumavek", version[] = "--version";
            char* argv[] = {name, version, nullptr};
            app::RunProgram(2, argv);
            const rlimit limit{64, 64};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            model::Model m = model::Model::Empty(model::Layout::Classic);
            m.texts = {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"};
            const auto failed = model::Save(path, m);
            ::_exit(failed && failed->code == model::Error::Code::SaveNoSpace ? 0 : 3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(!QFile::exists(path));
    }

    // A dropped URL with a NUL in it is no model: the system would open the
    // file named up to the NUL.
    void droppedNameWithNulIsRefused()
    {
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("file:///etc/passwd%00.lumavek")), QUrl::fromLocalFile(Path("a.lumavek"))});
        QCOMPARE(ui::DroppedModels(&data), QStringList{Path("a.lumavek")});
        const auto read = model::Open(QStringLiteral("/etc/passwd") + QChar(0) + QStringLiteral(".lumavek"));
        QVERIFY(!read);
        QCOMPARE(read.error().code, model::Error::Code::NotFound);
    }

    // A settings file that is a FIFO, or very large, is neither read nor
    // replaced: the run keeps its settings elsewhere. (Read, the FIFO would
    // block for good and this test end by its time limit.)
    void unreadableSettingsFileIsLeftAlone_data()
    {
        QTest::addColumn<int>("kind");  // 0 a FIFO, 1 larger than the bound, 2 a folder
        QTest::newRow("FIFO") << 0;
        QTest::newRow("too large") << 1;
        QTest::newRow("folder") << 2;
    }
    void unreadableSettingsFileIsLeftAlone()
    {
        QFETCH(int, kind);
        common::settings::SetFolder(Path(QStringLiteral("unreadable-%1").arg(kind)));
        const QString file = common::settings::File();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        const QByteArray large = "[models]\nrecent=" + QByteArray(common::settings::kLargestFile, 'x') + "\n";
        if (kind == 0) QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        if (kind == 1) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(large);
        }
        if (kind == 2) QVERIFY(QDir().mkdir(file));
        QVERIFY(!common::settings::FileReadable(file));
        QVERIFY(!ui::RecentModels().contains(Path(QStringLiteral("a.lumavek"))));
        // The run's own settings work (kept for the whole run, so other
        // rows' entries may stand below).
        ui::AddRecentModel(Path(QStringLiteral("a.lumavek")));
        QCOMPARE(ui::RecentModels().value(0), Path(QStringLiteral("a.lumavek")));
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(file).constData(), &st), 0);
        if (kind == 0) QVERIFY(S_ISFIFO(st.st_mode));
        if (kind == 1) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), large);
        }
        if (kind == 2) QVERIFY(S_ISDIR(st.st_mode));
        // A file of a usable size is read as before.
        QVERIFY(common::settings::FileReadable(Path(QStringLiteral("settings.ini"))));
    }

    // A flying wing's reading is written back as it was read ("0.2360"
    // stays "0.2360", as "0.26" stays "0.26"); a reading of another chart than the texts give is not taken,
    // and the window says so.
    void flyingWingReadingAsRead_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        // Row 200 of chart 1 reads 0,236 for these texts.
        QTest::newRow("as shown") << 1 << QStringLiteral("0.236") << true;
        QTest::newRow("trailing zero") << 1 << QStringLiteral("0.2360") << true;
        QTest::newRow("another chart") << 3 << QStringLiteral("0.236") << false;
    }
    void flyingWingReadingAsRead()
    {
        QFETCH(int, chart);
        QFETCH(QString, value);
        QFETCH(bool, kept);
        model::Model m = model::Model::Empty(model::Layout::FlyingWing);
        m.texts = {"1000", "300", "90", "210", "5"};
        m.reading = model::Reading{chart, 200, value.toStdString(), std::nullopt};
        const QString path = Path(QStringLiteral("wing.lumavek"));
        QVERIFY(!model::Save(path, m));
        ErrorRecorder errors;
        ui::ResetWingState();
        ui::TFormWing wing;
        ShowAndActivate(&wing);
        QVERIFY(wing.Document()->OpenModelFile(path));
        QCOMPARE(errors.Messages(), QStringList());
        const model::Model shown = wing.Document()->CurrentModel();
        if (kept) {
            QVERIFY(shown.reading);
            QCOMPARE(QString::fromStdString(shown.reading->value), value);
            QVERIFY(!wing.isWindowModified());
            QCOMPARE(wing.Warning(), QString());
        } else {
            QVERIFY(!shown.reading);
            QVERIFY2(wing.Warning().contains(QStringLiteral("graf")), qPrintable(wing.Warning()));
        }
        ui::ResetWingState();
    }

    // The one error box shows a message of a megabyte (a model file's layout
    // name in it) elided, as plain text.
    void errorBoxElidesLongMessages()
    {
        const QString message = QStringLiteral("Model „m.lumavek“ nelze otevřít. Neznámé uspořádání „<b>") +
                                QString(1 << 20, QLatin1Char('x')) + QStringLiteral("“.");
        hostile_input::ShownBox seen;
        hostile_input::NoteAndAnswer(QStringLiteral("none"), &seen);
        common::ShowErrorBox(nullptr, QStringLiteral("Lumavek"), message, QStringLiteral("Error"));
        QCOMPARE(seen.Name, QStringLiteral("Error"));
        QVERIFY(!seen.Texts.isEmpty());
        QVERIFY(seen.AllPlain);
        QVERIFY2(seen.Texts.first().size() <= common::kLongestShownText, qPrintable(QString::number(seen.Texts.first().size())));
        QVERIFY(seen.Texts.first().startsWith(QStringLiteral("Model „m.lumavek“ nelze otevřít.")));
        QVERIFY(seen.Texts.first().endsWith(QStringLiteral("xxx“.")));
    }
};

LUMAVEK_UI_TEST(HostileInputTest)
#include "hostile_input_test.moc"
