/*
 * Decides from the arguments and the environment what a window program does at its start, and
 * words its messages in Czech or English. Examine prints nothing and returns an Outcome: either
 * the files and options for the window, or the text and exit status to end with, which Report
 * writes out. NoDisplayLine words the case of a window that cannot be shown. The environment comes
 * in as a function, so the language can be chosen from other values than the process's own.
 * FinishStandardOutput turns a lost write into a failing exit status.
 */
#include "command_line/command_line.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string.h>

namespace command_line {
namespace {

std::string Quoted(Language language, std::string_view text)
{
    return language == Language::Czech ? "„" + std::string(text) + "“"
                                       : "'" + std::string(text) + "'";
}

// The file arguments in the usage line.
std::string Files(std::string_view files)
{
    // "FILE" becomes " [FILE]..."; the space belongs to it, so a program without files gets no
    // trailing blank.
    return files.empty() ? std::string() : " [" + std::string(files) + "]...";
}

// The program's own options in the usage text.
std::string OwnHelp(const Program& p, Language language)
{
    if (!p.options) return {};
    return std::string(language == Language::Czech ? p.options->helpCzech : p.options->helpEnglish);
}

std::string Usage(const Program& p, Language language)
{
    const std::string command(p.command);
    const std::string page(p.manualPage.empty() ? p.command : p.manualPage);
    if (language == Language::Czech) {
        return "Použití: " + command + " [VOLBA]" + Files(p.filesCzech) + "\n" + std::string(p.aboutCzech) + "\n\n"
               "  -h, --help     vypíše tuto nápovědu a skončí\n"
               "  -V, --version  vypíše verzi a skončí\n" + OwnHelp(p, language) + "\n"
               "Okno potřebuje displej: grafické sezení (X11 nebo Wayland) nebo ssh -X\n"
               "z něj. Více v man " + page + ".\n";
    }
    return "Usage: " + command + " [OPTION]" + Files(p.filesEnglish) + "\n" + std::string(p.aboutEnglish) + "\n\n"
           "  -h, --help     show this help and exit\n"
           "  -V, --version  show the version and exit\n" + OwnHelp(p, language) + "\n"
           "The window needs a display: a desktop session (X11 or Wayland), or ssh -X\n"
           "from one. See man " + page + ".\n";
}

Outcome UsageError(const Program& p, Language language, std::string_view arg, bool isOption)
{
    const std::string command(p.command);
    Outcome outcome;
    outcome.exitCode = 2;
    outcome.command = command;
    if (language == Language::Czech) {
        outcome.err = command + ": " + (isOption ? "neznámá volba " : "nečekaný argument ") +
                      Quoted(language, arg) + "\nNápovědu vypíše " +
                      Quoted(language, command + " --help") + ".\n";
    } else {
        outcome.err = command + ": " + (isOption ? "unknown option " : "unexpected argument ") +
                      Quoted(language, arg) + "\nTry " + Quoted(language, command + " --help") +
                      " for more information.\n";
    }
    return outcome;
}

// The system's text for an errno value, in the language of the user's
// locale where the system has it (the program has set no locale of its own
// by then).
std::string ErrorText(int error)
{
    // The empty name takes the locale from the environment, for messages only and without changing
    // the program's own locale. Where newlocale cannot provide it, it returns null and plain
    // strerror answers.
    if (const locale_t user = ::newlocale(LC_MESSAGES_MASK, "", locale_t(0))) {
        // Copied before freelocale, because the text may belong to the locale.
        std::string text = ::strerror_l(error, user);
        ::freelocale(user);
        return text;
    }
    return std::strerror(error);
}

// A variable set to the empty text counts as unset, so an empty LC_ALL does not hide LANG.
const char* NonEmpty(const Environment& env, const char* name)
{
    const char* value = env(name);
    return value && *value ? value : nullptr;
}

}  // namespace

Environment ProcessEnvironment()
{
    return [](const char* name) -> const char* { return std::getenv(name); };
}

namespace {

// "cs", "cs_CZ.UTF-8", "cs@..."; not "csb" (Kashubian).
bool NamesCzech(std::string_view locale)
{
    // Once the text starts with "cs" and is not two characters long, a third exists, so locale[2]
    // is in range.
    return locale.starts_with("cs") &&
           (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

}  // namespace

Language MessageLanguage(const Environment& env)
{
    // With only LANG=cs_CZ.UTF-8 and LANGUAGE=en:cs set, LANG is found first, then "en" from the
    // list gives English. With none of these three set, LANGUAGE is not read at all and the answer
    // is English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = NonEmpty(env, name);
        if (!value) continue;
        // The first setting decides, as in the C library; in the C locale
        // that is all (gettext reads no LANGUAGE there either).
        const std::string_view locale(value);
        if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") return Language::English;
        // LANGUAGE, the desktop's list of languages, comes before the
        // locale's own; its first entry decides.
        if (const char* list = NonEmpty(env, "LANGUAGE")) {
            const std::string_view languages(list);
            return NamesCzech(languages.substr(0, languages.find(':'))) ? Language::Czech : Language::English;
        }
        return NamesCzech(locale) ? Language::Czech : Language::English;
    }
    return Language::English;
}

// Goes from left to right and stops at the first argument that settles the matter: "--help --bad"
// shows the help, while "--bad --help" is a usage error unless the program takes --bad. The
// built-in options are tested before the program's own, so take never sees them. After "--"
// nothing is an option any more.
Outcome Examine(const Program& program, const std::vector<std::string>& args,
                const Environment& env)
{
    const Language language = MessageLanguage(env);
    const std::string command(program.command);
    bool optionsEnded = false;
    const bool takesFiles = !program.filesEnglish.empty();
    std::vector<std::string> files;
    Outcome own{true, 0, {}, {}, {}, command, {}};
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            return {false, 0, Usage(program, language), {}, {}, command, {}};
        } else if (!optionsEnded && (arg == "-V" || arg == "--version")) {
            return {false, 0, std::string(program.title) + "\n", {}, {}, command, {}};
        } else {
            // A lone "-" is no option and counts as a file name. An empty argument is refused even
            // where files are taken.
            const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
            // take gets own to write to. If openWindow is off afterwards, the examination ends at
            // once, and the files gathered so far are not in the result.
            if (isOption && program.options && program.options->take && program.options->take(arg, own)) {
                own.options.push_back(arg);
                if (!own.openWindow) return own;
                continue;
            }
            if (takesFiles && !isOption && !arg.empty()) {
                files.push_back(arg);
                continue;
            }
            return UsageError(program, language, arg, isOption);
        }
    }
    own.files = std::move(files);
    return own;
}

std::string NoDisplayLine(const Program& program, const Environment& env)
{
    const Language language = MessageLanguage(env);
    std::string settings;
    // With none of them set the message says there is no display; DISPLAY=:0 alone gives "cannot
    // open the display (DISPLAY=:0)". The returned line has no line feed, unlike the text of
    // UsageError.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char* value = NonEmpty(env, name)) {
            settings += (settings.empty() ? "" : ", ") + std::string(name) + "=" + value;
        }
    }
    const std::string command(program.command);
    if (language == Language::Czech) {
        const std::string missing =
            settings.empty()
                ? "chybí displej, na kterém by se ukázalo okno (není nastaveno DISPLAY ani WAYLAND_DISPLAY)"
                : "displej se nepodařilo otevřít (" + settings + ")";
        // A virtual display would show the window to nobody: only ways to a
        // screen someone looks at are offered.
        return command + ": " + missing + "; spusťte program v grafickém sezení nebo přes ssh -X z něj";
    }
    const std::string missing =
        settings.empty() ? "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                         : "cannot open the display (" + settings + ")";
    return command + ": " + missing + "; run it from a desktop session, or over ssh -X from one";
}

// Belongs after the last write to standard output: short output sits in the buffer, so a full disk
// may show only at the flush. errno is reported as it stands, so it must be cleared before
// writing, as Report does. A failing status is kept; only 0 turns into kWriteErrorExitCode.
int FinishStandardOutput(std::string_view command, int status)
{
    const bool flushed = std::fflush(stdout) == 0;
    // A write that failed earlier (when the buffer filled) left its reason
    // in errno, and a failing flush leaves its own.
    const int error = errno;
    if (flushed && !std::ferror(stdout)) return status;
    const Language language = MessageLanguage(ProcessEnvironment());
    std::string line = std::string(command) + (language == Language::Czech ? ": chyba zápisu" : ": write error");
    if (error != 0) line += ": " + ErrorText(error);
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    return status != 0 ? status : kWriteErrorExitCode;
}

int Report(const Outcome& outcome)
{
    // An older errno would otherwise be named as the reason for a write error.
    errno = 0;
    std::fputs(outcome.out.c_str(), stdout);
    std::fputs(outcome.err.c_str(), stderr);
    return FinishStandardOutput(outcome.command, outcome.exitCode);
}

Outcome Examine(const Program& program, int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Examine(program, args, ProcessEnvironment());
}

}  // namespace command_line
