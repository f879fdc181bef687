// An answer that cannot be written to standard output is a failure the
// program reports, as the usual command-line tools do.

#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Null accepts everything, Full opens but fails each write for lack of space, and Closed leaves
// the child without descriptor 1.
enum class Target { Null, Full, Closed };

// -1 is no possible exit status, so a child that could not start or died by a signal cannot pass
// for one that ended.
struct Ending {
    int exitCode = -1;
    std::string err;
};

// In a child process whose standard output is `target`, in the locale
// `locale`: ends with what `answer` returns.
Ending AnswerIn(Target target, const std::function<int()>& answer, const char* locale = "C.UTF-8")
{
    int err[2];
    if (::pipe(err) != 0) return {};
    // Text still waiting in stdio buffers would be copied by fork, and the child could write it
    // out as part of its answer.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // The child must not get back into the test runner, so this branch ends in _exit, which skips
    // exit handlers and flushes nothing.
    if (pid == 0) {
        ::close(err[0]);
        ::dup2(err[1], STDERR_FILENO);
        ::setenv("LC_ALL", locale, 1);
        if (target == Target::Closed) {
            ::close(STDOUT_FILENO);
        } else {
            const int fd = ::open(target == Target::Full ? "/dev/full" : "/dev/null", O_WRONLY);
            ::dup2(fd, STDOUT_FILENO);
        }
        ::_exit(answer());
    }
    ::close(err[1]);
    Ending ending;
    char chunk[512];
    // End of file comes when the last write end is closed, which is why the parent has closed its
    // own above. Waiting for the child comes after, so a long message cannot block it on a full
    // pipe.
    for (ssize_t n; (n = ::read(err[0], chunk, sizeof chunk)) > 0;) ending.err.append(chunk, size_t(n));
    ::close(err[0]);
    int wait = 0;
    if (pid > 0 && ::waitpid(pid, &wait, 0) == pid && WIFEXITED(wait)) ending.exitCode = WEXITSTATUS(wait);
    return ending;
}

// Writes `text` to standard output with stdio and ends with
// FinishStandardOutput("prog", status).
Ending FinishIn(Target target, const std::string& text, int status, const char* locale = "C.UTF-8")
{
    return AnswerIn(
        target,
        [&] {
            // The result is not looked at: a short text may only enter the buffer, and its failure
            // then shows in FinishStandardOutput.
            std::fputs(text.c_str(), stdout);
            return command_line::FinishStandardOutput("prog", status);
        },
        locale);
}

TEST(StandardOutput, AnAnswerThatArrivesKeepsTheStatusAndSaysNothing)
{
    for (const int status : {0, 2}) {
        const Ending ending = FinishIn(Target::Null, "Prog 2.5\n", status);
        EXPECT_EQ(ending.exitCode, status);
        EXPECT_EQ(ending.err, "");
    }
}

TEST(StandardOutput, AnAnswerThatCannotBeWrittenFailsWithOneLine)
{
    struct Case {
        const char* name;
        Target target;
        std::string text;
        const char* reason;
    };
    // Here fputs itself has to write, so the failure comes before FinishStandardOutput is called
    // and must still be reported with its reason.
    const std::string longText(100000, 'x');  // fills the buffer many times over
    for (const Case& c : {Case{"full device", Target::Full, "Prog 2.5\n", "No space left on device"},
                          Case{"full device, long text", Target::Full, longText, "No space left on device"},
                          Case{"closed", Target::Closed, "Prog 2.5\n", "Bad file descriptor"},
                          Case{"closed, long text", Target::Closed, longText, "Bad file descriptor"}}) {
        const Ending ending = FinishIn(c.target, c.text, 0);
        EXPECT_EQ(ending.exitCode, command_line::kWriteErrorExitCode) << c.name;
        EXPECT_EQ(ending.err, "prog: write error: " + std::string(c.reason) + "\n") << c.name;
    }
}

TEST(StandardOutput, AFailureAlreadyReportedKeepsItsStatus)
{
    // The write error is still told, but 2 stays, where a status of 0 would give way to
    // kWriteErrorExitCode.
    const Ending ending = FinishIn(Target::Full, "Prog 2.5\n", 2);
    EXPECT_EQ(ending.exitCode, 2);
    EXPECT_EQ(ending.err, "prog: write error: No space left on device\n");
}

TEST(StandardOutput, CzechLocaleSaysItInCzech)
{
    const Ending ending = FinishIn(Target::Full, "Prog 2.5\n", 0, "cs_CZ.UTF-8");
    EXPECT_EQ(ending.exitCode, command_line::kWriteErrorExitCode);
    EXPECT_EQ(ending.err.rfind("prog: chyba zápisu: ", 0), 0u) << ending.err;
    // The first newline is the last character, so the message is one line. On an empty text both
    // sides would be npos, which the check above rules out.
    EXPECT_EQ(ending.err.find('\n'), ending.err.size() - 1) << ending.err;
}

TEST(StandardOutput, NothingWrittenToAClosedOutputIsNoFailure)
{
    // A usage error writes only to standard error.
    const Ending ending = FinishIn(Target::Closed, "", 2);
    EXPECT_EQ(ending.exitCode, 2);
    EXPECT_EQ(ending.err, "");
}

TEST(StandardOutput, ReportedAnswersNameTheirProgram)
{
    const command_line::Program program{"prog", "Prog 2.5", "Does the English thing.", "Dělá českou věc."};
    for (const char* option : {"--help", "--version"}) {
        // Runs inside the child, so ProcessEnvironment is asked after AnswerIn has set LC_ALL
        // there.
        const auto answer = [&] {
            return command_line::Report(
                command_line::Examine(program, {option}, command_line::ProcessEnvironment()));
        };
        const Ending written = AnswerIn(Target::Null, answer);
        EXPECT_EQ(written.exitCode, 0) << option;
        EXPECT_EQ(written.err, "") << option;
        const Ending lost = AnswerIn(Target::Full, answer);
        EXPECT_EQ(lost.exitCode, command_line::kWriteErrorExitCode) << option;
        EXPECT_EQ(lost.err, "prog: write error: No space left on device\n") << option;
    }
}

}  // namespace
