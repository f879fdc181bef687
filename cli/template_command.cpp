/*
 * Runs the drawing commands in two stages: it checks the command line and the model in this
 * process, then replaces the process with the helper program, which gets the same arguments.
 * Control passes through the usage checks, a trial read and calculation of the model, the search
 * for the helper and execv; the first that fails decides the exit status. RunDrawingCommand reads
 * the first argument unchecked, so IsDrawingCommand must have accepted the arguments before. From
 * the model check on, a failed thumbnail has its output file emptied; a usage error leaves that
 * file alone.
 */
#include "cli/template_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "cli/calc_command.h"
#include "model/evaluate.h"
#include "cli/terminal_text.h"

namespace lumavek::cli {

namespace {

using model::Language;

constexpr std::string_view kHelper = "lumavek-template";

// Takes the message in both languages and prints one on standard error. It may quote an argument,
// so it goes through TerminalText first. The status is returned so that a caller can return the
// call itself.
int Usage(Language lang, const std::string& cs, const std::string& en)
{
    if (lang == Language::Czech)
        std::fprintf(stderr, "lumavek-calc: %s\nNápovědu vypíše „lumavek-calc --help“.\n", TerminalText(cs).c_str());
    else
        std::fprintf(stderr, "lumavek-calc: %s\nTry 'lumavek-calc --help' for more information.\n",
                     TerminalText(en).c_str());
    return kUsageError;
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The lower-case text after the last dot of the file name, without the dot: "out/Plan.PDF" gives
// "pdf". A dot before the last slash belongs to a folder, so "a.b/plan" gives nothing.
std::string Suffix(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return Lower(path.substr(dot + 1));
}

// Takes digits only, so a sign, a space or a unit fails. The limit of six characters keeps strtol
// from overflowing. "0010" passes as 10, "1e3" does not pass.
bool WholeNumber(const std::string& text, long lo, long hi)
{
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return v >= lo && v <= hi;
}

// The helper: beside this program in the build, in Lumavek's own folder
// once installed.
std::string HelperPath()
{
    char self[PATH_MAX];
    // readlink writes no terminator, so one byte is kept free for it.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    self[n] = '\0';
    std::string dir(self);
    // Keeps the last slash, so that names can be appended: "/opt/x/calc" leaves "/opt/x/".
    dir.erase(dir.find_last_of('/') + 1);
    for (const std::string& candidate : {dir + std::string(kHelper), dir + LUMAVEK_TEMPLATE_RELATIVE})
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    return {};
}

// Empties a regular file of the user's own that is there; creates none,
// follows no link.
void EmptyExisting(const std::string& path)
{
    // Without O_CREAT a missing file stays missing, and O_NONBLOCK keeps the open from waiting on
    // a pipe that has no reader. The checks below use the open descriptor, so they and the
    // truncation concern the same file.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid()) (void)ftruncate(fd, 0);
    close(fd);
}

// Why the model at path gives no drawing, as "FILE: reason"; nothing when it
// reads and calculates. Whatever fails on it is said so, never thrown.
std::optional<std::string> ModelFailure(const std::string& modelPath, Language lang)
{
    const std::string shown = DisplayName(modelPath);
    try {
        const model::Expected<model::Model> read = model::Read(modelPath, shown);
        if (!read) return shown + ": " + read.error().Reason(lang);
        // Calculated only to learn whether it fails; the result is dropped.
        const model::Evaluation e = model::Evaluate(*read, {lang, "."});
        if (e.error) return shown + ": " + *e.error;
        return std::nullopt;
    } catch (const std::exception& failure) {
        return shown + ": " + failure.what();
    }
}

}  // namespace

bool IsDrawingCommand(const std::vector<std::string>& args)
{
    return !args.empty() && (args[0] == "--template" || args[0] == "--thumbnail" || args[0] == "--ruler");
}

int RunDrawingCommand(const std::vector<std::string>& args, const TFormat& format)
{
    const Language lang = format.Lang;
    std::string modelPath;
    if (args[0] == "--thumbnail") {
        if (args.size() != 4)
            return Usage(lang, "--thumbnail chce VELIKOST MODEL VÝSTUP.png", "--thumbnail takes SIZE MODEL OUT.png");
        if (!WholeNumber(args[1], 8, 1024))
            return Usage(lang, "velikost náhledu musí být celé číslo 8 až 1024",
                         "the thumbnail size must be a whole number from 8 to 1024");
        modelPath = args[2];
    } else {
        const bool ruler = args[0] == "--ruler";
        const std::string usageCs = ruler ? "--ruler chce VÝSTUP.pdf [--paper A4|A3|letter] MODEL"
                                          : "--template chce VÝSTUP [--paper A4|A3|letter] [--layout true|compact] MODEL";
        const std::string usageEn = ruler ? "--ruler takes OUT.pdf [--paper A4|A3|letter] MODEL"
                                          : "--template takes OUT [--paper A4|A3|letter] [--layout true|compact] MODEL";
        std::size_t i = 1;
        if (i >= args.size()) return Usage(lang, usageCs, usageEn);
        const std::string& out = args[i++];
        const std::string suffix = Suffix(out);
        if (ruler && suffix != "pdf")
            return Usage(lang, "výstup pravítka musí končit .pdf", "the ruler's output must end in .pdf");
        if (suffix != "pdf" && suffix != "svg" && suffix != "png")
            return Usage(lang, "výstup šablony musí končit .pdf, .svg nebo .png",
                         "the template's output must end in .pdf, .svg or .png");
        // Takes options in pairs and stops at the first word it does not know. For --template
        // o.pdf --paper a3 m, i goes from 2 to 4, and 4 + 1 == 5 leaves the last argument as the
        // model. --dpi and --layout count only for --template. Values are just checked here and
        // travel on in the arguments.
        while (i + 1 < args.size() &&
               (args[i] == "--paper" || (!ruler && (args[i] == "--dpi" || args[i] == "--layout")))) {
            const std::string value = args[i + 1];
            if (args[i] == "--paper" && Lower(value) != "a4" && Lower(value) != "a3" && Lower(value) != "letter")
                return Usage(lang, "neznámý papír „" + DisplayName(value) + "“ (A4, A3, letter)",
                             "unknown paper '" + DisplayName(value) + "' (A4, A3, letter)");
            if (args[i] == "--layout" && Lower(value) != "true" && Lower(value) != "compact")
                return Usage(lang, "neznámé rozmístění „" + DisplayName(value) + "“ (true, compact)",
                             "unknown layout '" + DisplayName(value) + "' (true, compact)");
            if (args[i] == "--dpi" && !WholeNumber(value, 10, 2400))
                return Usage(lang, "rozlišení musí být celé číslo 10 až 2400", "the resolution must be a whole number from 10 to 2400");
            i += 2;
        }
        if (i < args.size() && args[i] == "--") ++i;
        if (i + 1 != args.size()) return Usage(lang, usageCs, usageEn);
        modelPath = args[i];
    }

    // A bad model is said here, in the calculator's words, and nothing is written.
    // A thumbnail that fails leaves the file its caller made empty.
    if (const std::optional<std::string> failure = ModelFailure(modelPath, lang)) {
        std::fprintf(stderr, "%s\n", TerminalText(*failure).c_str());
        if (args[0] == "--thumbnail") EmptyExisting(args[3]);
        return kSomeFailed;
    }

    // Whatever fails from here, a thumbnail's file is left empty.
    const auto failed = [&] {
        if (args[0] == "--thumbnail") EmptyExisting(args[3]);
        return kSomeFailed;
    };
    const std::string helper = HelperPath();
    if (helper.empty()) {
        failed();
        std::fprintf(stderr, lang == Language::Czech ? "lumavek-calc: chybí pomocný program %s\n"
                                                     : "lumavek-calc: the helper program %s is missing\n",
                     std::string(kHelper).c_str());
        return kSomeFailed;
    }
    std::vector<char*> argv;
    std::string name(kHelper);
    argv.push_back(name.data());
    // execv wants writable pointers, and args is const. name and copy must stay unchanged from
    // here on, or the pointers in argv would no longer hold; the null ends the list.
    std::vector<std::string> copy(args);
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    // execv discards this process's memory, buffered output included, so standard output is
    // flushed first.
    std::fflush(stdout);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(helper.c_str(), argv.data());
    // Reached only when execv failed. The message comes before failed(), whose file calls could
    // change errno.
    std::fprintf(stderr, "lumavek-calc: %s: %s\n", helper.c_str(), std::strerror(errno));
    return failed();
}

}  // namespace lumavek::cli
