// What every writer does with what stands at its output path: a link
// another user planted, or any link in a sticky folder, is refused and its
// target left as it was; a FIFO stays a FIFO; the user's own link in his own
// folder has its target replaced and stays a link.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "tests/drawing/drawing_fixtures.h"
#include "model/model_save.h"
#include "model/output_path.h"
#include "drawing/planform_drawing.h"
#include "drawing/template_output.h"

namespace lumavek::drawing {
namespace {

// Someone who is neither the user nor root.
constexpr uid_t kOtherUser = 54321;
constexpr gid_t kOtherGroup = 54321;

// Fourteen bytes, which is shorter than the size of 16 that OwnLinkHasItsTargetReplaced asks the
// new output to exceed, so a target still holding this text cannot pass there.
const QByteArray kPrecious = "precious text\n";

// One way of producing an output file, so that every test can run the same path through all of
// them. write returns true on success and otherwise leaves its message in error; suffix goes onto
// the output's name.
struct Writer {
    const char* name;
    const char* suffix;
    std::function<bool(const QString& path, QString* error)> write;
};

// All the writers draw or save the classic fixture, so a difference between them in a test comes
// from how they treat the path and not from the model.
std::vector<Writer> Writers()
{
    // Static because the lambdas below use it with an empty capture list and are called after this
    // function has returned. The optional is dereferenced unchecked: the classic fixture has to
    // stay a model that can be drawn.
    static const PlanformDrawing drawing = *PlanformDrawing::FromModel(fixtures::Classic());
    // The thumbnail is written by the command line program in its own process, from a model file.
    // That file lies in a temporary folder of its own, so it never mixes with the files a test
    // counts or plants beside the output.
    const auto thumbnail = [](const QString& path, QString* error) {
        QTemporaryDir dir;
        const QString model = dir.filePath(QStringLiteral("m.lumavek"));
        // Save returns something that converts to true on failure, hence the test without a
        // negation here and the negated result in the model writer below.
        if (model::Save(model, fixtures::Classic())) return false;
        QProcess p;
        // In a Czech locale: its messages are Czech like the other writers'.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides LANG and LC_MESSAGES, but gettext still consults LANGUAGE ahead of it,
        // so the inherited values are taken out before the Czech locale is set.
        for (const char* name : {"LANG", "LC_MESSAGES", "LANGUAGE"}) env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMAVEK_CALC_PROGRAM), {QStringLiteral("--thumbnail"), QStringLiteral("64"), model, path});
        p.waitForFinished(60000);
        *error = QString::fromUtf8(p.readAllStandardError());
        // An exit code means something only after a normal exit, so a crash is counted as a failed
        // write whatever the code says.
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    return {
        {"PDF", "pdf", [](const QString& p, QString* e) { return WriteTemplatePdf(drawing, p, Paper::A4, {}, e); }},
        {"SVG", "svg", [](const QString& p, QString* e) { return WriteSvg(drawing, p, e); }},
        {"PNG", "png", [](const QString& p, QString* e) { return WritePng(drawing, p, 20, e); }},
        {"ruler", "pdf", [](const QString& p, QString* e) { return WriteRulerPdf(drawing, p, Paper::A4, {}, e); }},
        {"thumbnail", "png", thumbnail},
        {"model", "lumavek",
         [](const QString& p, QString* e) {
             // The saved model reports failure through its return value and not through a string
             // pointer; this adapts it to the shape of the other writers, with error touched only
             // on failure.
             const auto failed = model::Save(p, fixtures::Classic());
             if (failed) *e = QString::fromStdString(failed->Message());
             return !failed;
         }},
    };
}

// An unreadable file gives a marker text instead of empty bytes. It differs from kPrecious, so a
// target that vanished fails the comparison, and at 12 bytes it also fails the size check of more
// than 16.
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this function, and
// the calling test goes on. The file is closed on return, so the bytes are on their way before a
// writer runs.
void Plant(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The folder is new for each test and removed after it. The tests that loop over the writers make
// a further folder per writer, and Path serves the test of the rule itself.
class OutputPathTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
};

TEST_F(OutputPathTest, PlantedLinkInAStickyFolderIsRefused)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        // A new folder for each writer: PDF and ruler share one suffix, PNG and thumbnail another,
        // so in a common folder the second of each pair would meet the first one's link.
        QTemporaryDir dir;
        const QString precious = dir.filePath(QStringLiteral("precious.txt"));
        Plant(precious, kPrecious);
        const QString shared = dir.filePath(QStringLiteral("shared"));
        ASSERT_EQ(::mkdir(QFile::encodeName(shared).constData(), 0777), 0);
        // The mode given to mkdir is cut down by the umask; chmod sets exactly 01777, the sticky
        // bit with write access for everybody, as in /tmp.
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString out = shared + QStringLiteral("/plan.") + QLatin1String(w.suffix);
        ASSERT_TRUE(QFile::link(precious, out));
        // Planted by another user where the system lets the test be one;
        // the user's own link there is refused just the same.
        const bool foreign = ::lchown(QFile::encodeName(out).constData(), kOtherUser, kOtherGroup) == 0;
        QString error;
        EXPECT_FALSE(w.write(out, &error));
        EXPECT_EQ(Contents(precious), kPrecious);
        // Besides the target, the link must survive too: a writer that put its finished file in
        // place by renaming would leave the target intact but the link gone.
        EXPECT_TRUE(QFileInfo(out).isSymLink());
        EXPECT_TRUE(error.contains(QStringLiteral("symbolický odkaz"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("plan."))) << error.toStdString();
        if (!foreign) RecordProperty("link", "the user's own: no other user to plant it");
    }
}

// The temporary folder is private to its owner and not sticky, so here the link's foreign owner is
// the only ground for refusing it.
TEST_F(OutputPathTest, ForeignLinkElsewhereIsRefused)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        const QString precious = dir.filePath(QStringLiteral("precious.txt"));
        Plant(precious, kPrecious);
        const QString out = dir.filePath(QStringLiteral("plan.") + QLatin1String(w.suffix));
        ASSERT_TRUE(QFile::link(precious, out));
        // Without the privilege the link would be the user's own, which is allowed in such a
        // folder. The skip ends the whole test at its first writer, not just this round of the
        // loop.
        if (::lchown(QFile::encodeName(out).constData(), kOtherUser, kOtherGroup) != 0)
            GTEST_SKIP() << "no other user to own the link";
        QString error;
        EXPECT_FALSE(w.write(out, &error));
        EXPECT_EQ(Contents(precious), kPrecious);
        EXPECT_TRUE(error.contains(QStringLiteral("patří jinému uživateli"))) << error.toStdString();
    }
}

TEST_F(OutputPathTest, LinkToAnotherUsersFileIsRefused)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        const QString precious = dir.filePath(QStringLiteral("precious.txt"));
        Plant(precious, kPrecious);
        // The target changes hands while the link, made afterwards, belongs to the user. That
        // separates this case from the foreign link above, and the message expected below is a
        // different one.
        if (::chown(QFile::encodeName(precious).constData(), kOtherUser, kOtherGroup) != 0)
            GTEST_SKIP() << "no other user to own the file";
        const QString out = dir.filePath(QStringLiteral("plan.") + QLatin1String(w.suffix));
        ASSERT_TRUE(QFile::link(precious, out));
        QString error;
        EXPECT_FALSE(w.write(out, &error));
        EXPECT_EQ(Contents(precious), kPrecious);
        EXPECT_TRUE(error.contains(QStringLiteral("nevede k obyčejnému souboru"))) << error.toStdString();
    }
}

// A FIFO has to be recognised before it is opened: opening one for writing waits until somebody
// reads it, and nobody reads this one, so a writer that tried would hang the test.
TEST_F(OutputPathTest, FifoAndFolderStay)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo.") + QLatin1String(w.suffix));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString error;
        EXPECT_FALSE(w.write(fifo, &error));
        struct stat st {};
        // lstat looks at the entry without opening it, which matters for a FIFO, and shows whether
        // it was replaced by a regular file.
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_TRUE(error.contains(QStringLiteral("roura"))) << error.toStdString();
        const QString folder = dir.filePath(QStringLiteral("folder.") + QLatin1String(w.suffix));
        ASSERT_TRUE(QDir().mkdir(folder));
        EXPECT_FALSE(w.write(folder, &error));
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

TEST_F(OutputPathTest, OwnLinkHasItsTargetReplaced)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
        const QString target = dir.filePath(QStringLiteral("kept/plan.") + QLatin1String(w.suffix));
        Plant(target, kPrecious);
        const QString out = dir.filePath(QStringLiteral("plan.") + QLatin1String(w.suffix));
        // The link's text is relative, and the system resolves it from the link's own folder. A
        // writer that resolved it from the working directory would miss the target in kept.
        ASSERT_TRUE(QFile::link(QStringLiteral("kept/plan.") + QLatin1String(w.suffix), out));
        QString error;
        EXPECT_TRUE(w.write(out, &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo(out).isSymLink());
        EXPECT_NE(Contents(target), kPrecious);
        EXPECT_GT(Contents(target).size(), 16);
        // One entry means the output took the place of the old target and no temporary file was
        // left lying next to it.
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("kept"))).entryList(QDir::Files).size(), 1);
    }
}

// The rule itself, for what the writers cannot show: a chain of links, a
// loop, a link that leads nowhere.
TEST_F(OutputPathTest, RuleOverChainsAndLoops)
{
    const QString file = Path(QStringLiteral("file"));
    Plant(file, kPrecious);
    ASSERT_TRUE(QFile::link(file, Path(QStringLiteral("one"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("one")), Path(QStringLiteral("two"))));
    // A link to itself, the shortest loop: following it never reaches a file, so the rule has to
    // stop by itself.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("loop")), Path(QStringLiteral("loop"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("nothing")), Path(QStringLiteral("dangling"))));
    // The rule takes the name as the bytes the file system uses, so the path is encoded first.
    // Each call looks at the folder anew.
    const auto check = [&](const char* name) {
        return model::CheckOutputPath(QFile::encodeName(Path(QLatin1String(name))).toStdString());
    };
    EXPECT_EQ(check("two").refusal, model::OutputRefusal::None);
    // The path to write is the end of the chain, from two over one to file, so replacing it leaves
    // both links standing.
    EXPECT_EQ(check("two").file, QFile::encodeName(file).toStdString());
    EXPECT_TRUE(check("two").exists);
    EXPECT_EQ(check("loop").refusal, model::OutputRefusal::LinkNotToOwn);
    EXPECT_EQ(check("dangling").refusal, model::OutputRefusal::LinkNotToOwn);
    // A plain name with nothing behind it is a normal new output, in contrast to the dangling
    // link, whose target does not exist either but which is refused.
    EXPECT_EQ(check("new").refusal, model::OutputRefusal::None);
    EXPECT_FALSE(check("new").exists);
}

// A template beyond the most sheets is not written, the count said; a name
// of a megabyte is elided on the drawing and does not widen it.
TEST(TemplateBound, TooManySheetsAreRefused)
{
    // 15 m of span and 3 m of chord: even only the sheets with drawing on
    // them are too many.
    model::Model m = fixtures::Classic();
    m.Text("L") = "15000";
    m.Text("B1") = "3000";
    m.Text("B2") = "2000";
    const PlanformDrawing d = *PlanformDrawing::FromModel(m);
    // The same count is expected in the message below, so the tiling made here must agree with the
    // one the writer refuses.
    const int sheets = TemplateTiling(d, Paper::A4).Pages();
    // Makes sure the model really exceeds the bound; otherwise a failure further down would say
    // nothing about the refusal.
    ASSERT_GT(sheets, kMostTemplateSheets);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("t.pdf"));
    QString error;
    EXPECT_FALSE(WriteTemplatePdf(d, out, Paper::A4, {}, &error));
    EXPECT_FALSE(QFile::exists(out));
    // The path and the sheet count are filled in from the test, while the limit is spelled out as
    // 500 in the text.
    EXPECT_EQ(error, QStringLiteral("Soubor „%1“ nelze zapsat: Šablona by měla %2 listů papíru, víc než 500. "
                                    "Zkontrolujte rozměry modelu.")
                         .arg(out)
                         .arg(sheets));
}

TEST(TemplateBound, LongNameIsElided)
{
    model::Model m = fixtures::Classic();
    const PlanformDrawing plain = *PlanformDrawing::FromModel(m);
    // 1 << 20 is 1,048,576 characters, far beyond the 80 the drawing's name may keep.
    m.name = std::string(1 << 20, 'x');
    const PlanformDrawing d = *PlanformDrawing::FromModel(m);
    EXPECT_LE(d.ModelName().size(), 80);
    EXPECT_TRUE(d.ModelName().contains(QChar(0x2026)));
    // Compared with the same model under its ordinary name, the sheets may grow a little but must
    // stay below three times as many.
    EXPECT_LT(TemplateTiling(d, Paper::A4).Pages(), 3 * TemplateTiling(plain, Paper::A4).Pages());
}

// An output name that is no UTF-8 is refused: Qt would write the file
// under another name and report success.
TEST(OutputName, NotUtf8IsRefused)
{
    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("m.lumavek"));
    ASSERT_FALSE(model::Save(model, fixtures::Classic()));
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    // The byte ff occurs nowhere in UTF-8, and e9 opens a sequence of three bytes but is followed
    // by a full stop. Each escape ends at that full stop, which is no hexadecimal digit.
    for (const char* name : {"t\xff.svg", "t\xff.png", "t\xe9.pdf"}) {
        SCOPED_TRACE(name);
        const std::string out = folder + "/" + name;
        std::vector<std::string> args = {LUMAVEK_CALC_PROGRAM, "--template", out, QFile::encodeName(model).toStdString()};
        // The thumbnail takes the model before the output, the template the other way round.
        // args[3] is the model's path, copied into the new list before the old one is replaced.
        if (std::string(name).ends_with("png")) args = {LUMAVEK_CALC_PROGRAM, "--thumbnail", "32", args[3], out};
        // The program is started by fork and execv because the name must arrive byte for byte;
        // QProcess takes its arguments as QString, which cannot carry these bytes unchanged.
        const pid_t child = ::fork();
        if (child == 0) {
            // The pointers lead into the strings of args, which must stay unchanged until execv,
            // and execv needs the closing null pointer.
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Exactly 1 is the program's own refusal; 127 would mean that execv failed and the program
        // never ran.
        EXPECT_EQ(WEXITSTATUS(status), 1);
        // The whole folder is listed, hidden files included, because a file written under an
        // altered name would not be found by asking for the intended one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("m.lumavek")});
    }
}

}  // namespace
}  // namespace lumavek::drawing
