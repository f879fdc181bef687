#pragma once
// What both programs do before they open a window: answer --help and
// --version, refuse what they do not understand, and, when there is no
// display, say so in one line instead of letting the window system abort.
// Everything here runs before the application object exists, so it needs no
// display and no Qt.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/text_format.h"

namespace command_line {

// The messages are Czech when the user's locale is Czech, English otherwise.
using lumavek::Language;

struct Outcome;

// Options of one program beyond --help and --version (Hangarix has none).
struct OwnOptions {
    // The lines the usage text lists after --version, each ending in "\n".
    std::string_view helpEnglish;
    std::string_view helpCzech;
    // Asked for each argument before "--" that starts with "-" and is none of
    // the common options: true when the program takes it. It may record
    // what the option means in `outcome` (taken options are kept in its
    // `options` anyway) or answer at once by clearing openWindow and filling
    // the texts and exit code. False: the usual usage error.
    std::function<bool(std::string_view option, Outcome& outcome)> take;
};

// A program's own texts, in both languages.
struct Program {
    std::string_view command;  // the command in bin/, e.g. "lumavek"
    std::string_view title;    // name and version, e.g. "Lumavek 1.0"
    std::string_view aboutEnglish;  // what the program does, a line or two
    std::string_view aboutCzech;
    // What the program opens from the file arguments, e.g. "MODEL.lumavek";
    // empty: it takes none.
    std::string_view filesEnglish = {};
    std::string_view filesCzech = {};
    // The program's own options; null: it takes none.
    const OwnOptions* options = nullptr;
    // The manual page the usage text points at; empty: the command's own.
    // The launcher's small programs have no command and are described in
    // the launcher's page.
    std::string_view manualPage = {};
};

// Reads one environment variable; null when it is not set.
using Environment = std::function<const char*(const char* name)>;
// The process's own environment.
Environment ProcessEnvironment();

// Czech when the first non-empty of LC_ALL, LC_MESSAGES and LANG names Czech,
// or, when that is not the C locale, LANGUAGE's first entry does (as gettext
// reads them); English otherwise. Both programs' windows follow it too.
Language MessageLanguage(const Environment& env);

struct Outcome {
    bool openWindow = false;  // nothing to answer: the program goes on
    int exitCode = 0;         // otherwise the program ends with this code
    std::string out;          // for standard output
    std::string err;          // for standard error
    std::vector<std::string> files;  // file arguments, for a program that takes them
    std::string command;      // the program's command, which Report names
    std::vector<std::string> options;  // the program's own options it took, in order
};

// The programs take no arguments but these options:
//   -h, --help     the usage text on standard output, exit 0
//   -V, --version  the title on standard output, exit 0
// and, where the program takes them, its own options (OwnOptions) and file
// arguments ("--" ends the options).
// Anything else is a usage error: a line naming it and a hint at --help on
// standard error, exit 2.
Outcome Examine(const Program& program, const std::vector<std::string>& args,
                const Environment& env);

// The one line said when no window can be shown: what is missing and how to
// get a display.
std::string NoDisplayLine(const Program& program, const Environment& env);

// Exit code of a program that found no display.
inline constexpr int kNoDisplayExitCode = 1;

// Exit code of a program whose standard output could not be written.
inline constexpr int kWriteErrorExitCode = 1;

// The end of a program's answer on standard output: flushes it and checks
// that all that was written there arrived (not so on a full disk, a closed
// standard output, a pipe whose reader failed). Returns `status` when it
// did. Otherwise says so in one line on standard error,
//   "<command>: write error: <reason>"  ("chyba zápisu" in Czech),
// and returns kWriteErrorExitCode, or `status` when that already tells of a
// failure. Called last, just before the program returns from main().
int FinishStandardOutput(std::string_view command, int status);

// Writes the outcome's texts to standard output and error and returns its
// exit code, or kWriteErrorExitCode when standard output could not take the
// text (FinishStandardOutput).
int Report(const Outcome& outcome);

// Examines argv (without argv[0]) in the process's environment.
Outcome Examine(const Program& program, int argc, char** argv);

}  // namespace command_line
