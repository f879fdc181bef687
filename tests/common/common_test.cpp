// What both programs take from the system: their own folder.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/program_folder.h"
#include "common/shown_text.h"

namespace {

// The exit code stays -1 when the pipes or the fork fail or a signal ends the program, so such a
// run matches neither the probe's 0 nor its 1.
struct Run {
    int exitCode = -1;
    QByteArray out, err;
};

// Reads until every write end of the pipe is closed, so the caller has to close its own first. A
// read error ends it too, with what has come so far.
QByteArray ReadAll(int fd)
{
    QByteArray all;
    char chunk[4096];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) all.append(chunk, n);
    return all;
}

// Runs the program at `path` (raw bytes: names Qt cannot hold) with `cwd` as
// the working folder.
Run RunProgram(const QByteArray& path, const QByteArray& cwd)
{
    Run run;
    int out[2], err[2];
    // The flag closes these descriptors when the program is executed; the copies dup2 makes do not
    // carry it and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // 126 and 127 keep a failed start apart from the probe's own 0 and 1.
        if (::chdir(cwd.constData()) != 0) ::_exit(126);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    run.out = ReadAll(out[0]);
    run.err = ReadAll(err[0]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

bool CopyExecutable(const QByteArray& from, const QByteArray& to)
{
    // The source goes through QFile and has to be a UTF-8 path; the target goes to open as raw
    // bytes, since Qt may be unable to name it.
    QFile source(QString::fromUtf8(from));
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    // close stands first so that it runs after a failed write too. Linux refuses to execute a file
    // that is still open for writing.
    return ::close(fd) == 0 && written;
}

QByteArray RealPath(const QByteArray& path)
{
    // With a null buffer realpath allocates the result, hence the free; a path it cannot resolve
    // ends up as an empty array.
    char* real = ::realpath(path.constData(), nullptr);
    const QByteArray result(real ? real : "");
    std::free(real);
    return result;
}

}  // namespace

class CommonTest : public QObject {
    Q_OBJECT

private slots:
    void programFolderOfRecordedPath_data()
    {
        QTest::addColumn<QByteArray>("recorded");
        QTest::addColumn<QString>("folder");  // empty: cannot be named
        QTest::newRow("installed") << QByteArray("/usr/lib/hangarix/Hangarix") << "/usr/lib/hangarix/";
        QTest::newRow("below the root") << QByteArray("/Hangarix") << "/";
        QTest::newRow("Czech in UTF-8") << QByteArray("/opt/Modelářské programy/4/Lumavek")
                                        << "/opt/Modelářské programy/4/";
        // Linux adds " (deleted)" to the recorded path of a program whose file is gone. It stands
        // after the last slash and falls away with the name.
        QTest::newRow("deleted while running") << QByteArray("/opt/h/Hangarix (deleted)") << "/opt/h/";
        // In UTF-8 0xF8 cannot follow 0xE1, so the path has no exact QString and is refused, not
        // altered.
        QTest::newRow("Latin-2 folder") << QByteArray("/opt/Model\xe1\xf8sk\xe9/4/Lumavek") << "";
        QTest::newRow("no record") << QByteArray() << "";
        QTest::newRow("relative") << QByteArray("4/Lumavek") << "";
    }
    void programFolderOfRecordedPath()
    {
        QFETCH(QByteArray, recorded);
        QFETCH(QString, folder);
        QString problem;
        QCOMPARE(common::ProgramFolderOf(recorded, &problem), folder);
        // Folder and problem exclude each other: the caller gets exactly one of them.
        QCOMPARE(problem.isEmpty(), !folder.isEmpty());
        if (!problem.isEmpty()) QVERIFY2(problem.startsWith(QStringLiteral("Složku programu")), qPrintable(problem));
    }

    // The program copied into a folder and started from an unrelated
    // working folder, directly or through a link.
    void programFindsItsOwnFolder_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("found");
        QTest::newRow("plain") << QByteArray("programs") << false << true;
        QTest::newRow("Czech in UTF-8") << QByteArray("Modelářské programy") << false << true;
        QTest::newRow("through a link") << QByteArray("Modelářské programy") << true << true;
        QTest::newRow("markup and quotes") << QByteArray("<b>\"a'b\" &amp; $(x)") << false << true;
        QTest::newRow("Latin-2 bytes") << QByteArray("Model\xe1\xf8sk\xe9 programy") << false << false;
        // The link itself lies in a folder Qt can name, yet the answer is a refusal: the place of
        // the real file counts.
        QTest::newRow("Latin-2 through a link") << QByteArray("Model\xe1\xf8sk\xe9") << true << false;
    }
    void programFindsItsOwnFolder()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, throughLink);
        QFETCH(bool, found);
        QTemporaryDir root, elsewhere;
        QVERIFY(root.isValid() && elsewhere.isValid());
        // The temporary folder may itself be reached through a link; resolved, it can be compared
        // with the path the probe reports.
        const QByteArray folder = RealPath(QFile::encodeName(root.path())) + '/' + name;
        const QByteArray cwd = RealPath(QFile::encodeName(elsewhere.path()));
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        const QByteArray program = folder + "/probe";
        QVERIFY(CopyExecutable(PROGRAM_FOLDER_PROBE, program));
        QByteArray started = program;
        if (throughLink) {
            started = cwd + "/probe";
            QCOMPARE(::symlink(program.constData(), started.constData()), 0);
        }

        // The cleanup that follows comes before the checks, because a failing QCOMPARE returns
        // from the test at once.
        const Run run = RunProgram(started, cwd);
        // QTemporaryDir cannot name what it should remove either.
        ::unlink(program.constData());
        ::rmdir(folder.constData());
        if (found) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out, folder + '/');
        } else {
            // One clear message, and no folder at all: not the working
            // folder, not a relative one.
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.out, QByteArray());
            QVERIFY2(run.err.startsWith("Složku programu"), run.err.constData());
        }
    }

    // A long text keeps its start and end around "…", and never splits a
    // character: neither a surrogate pair nor a letter from its accents.
    void elidedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        const QString e(QChar(0x2026));
        QTest::newRow("short") << "abc" << 10 << "abc";
        QTest::newRow("at the limit") << "abcdefghij" << 10 << "abcdefghij";
        // The limit counts UTF-16 units, "…" included: 10 leaves 9, shared as 6 in front and 3
        // behind.
        QTest::newRow("long") << "abcdefghijklmnopqrst" << 10 << ("abcdef" + e + "rst");
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        // The sixth unit is the first half of the clef, so the start shrinks to 5 and the end
        // gains the spare unit: 5 + 1 + 4 = 10.
        QTest::newRow("surrogate pair at the cut") << ("abcde" + clef + "klmnopqrst") << 10 << ("abcde" + e + "qrst");
        const QString accented = QStringLiteral("e\u0301");
        QTest::newRow("mark at the cut") << ("abcde" + accented + "ghijklmnop") << 10 << ("abcde" + e + "mnop");
        // The last 3 units would begin with the bare accent. The end drops it and keeps 2, giving
        // 9 units, one below the limit.
        QTest::newRow("mark at the tail's start") << ("abcdefghijklmn" + accented + "op") << 10
                                                  << ("abcdef" + e + "op");
    }
    void elidedTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, shown);
        QCOMPARE(common::Elided(text, limit), shown);
    }
    void elidedMegabyte()
    {
        const QString text = QString(1 << 20, QLatin1Char('x'));
        // Without a limit given kLongestShownText applies, and plain letters need no shifted cut,
        // so it is met exactly.
        QCOMPARE(common::Elided(text).size(), common::kLongestShownText);
    }
};

// Builds a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(CommonTest)
#include "common_test.moc"
