/*
 * Hands argument lists and made-up environments to Examine and compares the Outcome that comes
 * back: whether the window opens, the exit code, the texts for both outputs, and the files and
 * options kept. The environment is passed in as a lookup function, so the tests set no variable of
 * their own process. The same lookup decides between English and Czech, which is checked alone
 * through MessageLanguage and again in the usage, error and no-display texts.
 */
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using command_line::Examine;
using command_line::Language;
using command_line::MessageLanguage;
using command_line::NoDisplayLine;
using command_line::Outcome;

// The fields after the two descriptions are left out, so this program takes no files and no
// options of its own, and its usage names the manual page after "prog".
const command_line::Program kProgram{"prog", "Prog 2.5", "Does the English thing.",
                                     "Dělá českou věc."};

// An environment made of the given variables only.
command_line::Environment Env(std::map<std::string, std::string> vars)
{
    // The map moves into the closure, so the lookup works after Env returns. The pointers it hands
    // out lead into that map and must not outlive the closure.
    return [vars = std::move(vars)](const char* name) -> const char* {
        const auto it = vars.find(name);
        // Unset gives null and set to nothing gives "", as with getenv; the cases with an empty
        // LC_ALL, LANGUAGE or WAYLAND_DISPLAY need the difference.
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

int Lines(const std::string& text)
{
    int lines = 0;
    // Each comparison adds 0 or 1. One line without a closing newline therefore gives 0, which the
    // no-display test expects.
    for (char c : text) lines += c == '\n';
    return lines;
}

// A program with options of its own: --quiet is taken and kept, --answer
// answers at once, anything else is still unknown.
const command_line::OwnOptions kOwnOptions{
    "  -q, --quiet    say nothing\n", "  -q, --quiet    nic neříká\n",
    [](std::string_view option, Outcome& outcome) {
        // True with the outcome untouched keeps the option: Examine then lists it in `options` as
        // it was typed.
        if (option == "-q" || option == "--quiet") return true;
        if (option != "--answer") return false;
        outcome.openWindow = false;
        // 3 is neither the 0 of an answer nor the 2 of a usage error, so the test sees that the
        // handler's own code got through.
        outcome.exitCode = 3;
        outcome.out = "42\n";
        return true;
    }};
// The words for a file, one for each language, make plain words acceptable. The options are held
// by address, so kOwnOptions has to live as long as this constant.
const command_line::Program kProgramWithOptions{"prog", "Prog 2.5", "Does the English thing.", "Dělá českou věc.",
                                                "FILE", "SOUBOR", &kOwnOptions};

TEST(CommandLine, OwnOptionsAreTakenListedAndOthersStillRefused)
{
    // Files and options come mixed and are sorted into two lists, each in the order given; "-q" is
    // not turned into the long spelling.
    const Outcome taken = Examine(kProgramWithOptions, {"a", "--quiet", "b", "-q"}, Env({}));
    EXPECT_TRUE(taken.openWindow);
    EXPECT_EQ(taken.options, (std::vector<std::string>{"--quiet", "-q"}));
    EXPECT_EQ(taken.files, (std::vector<std::string>{"a", "b"}));

    const Outcome answered = Examine(kProgramWithOptions, {"--answer", "--quiet"}, Env({}));
    EXPECT_FALSE(answered.openWindow);
    EXPECT_EQ(answered.exitCode, 3);
    EXPECT_EQ(answered.out, "42\n");

    // After "--" an option of the program's is a file like any other.
    const Outcome file = Examine(kProgramWithOptions, {"--", "--quiet"}, Env({}));
    EXPECT_TRUE(file.options.empty());
    EXPECT_EQ(file.files, (std::vector<std::string>{"--quiet"}));

    // Two ways to be unknown: the handler returns false for "--loud", and kProgram has no handler
    // to ask about "-q".
    for (const Outcome& refused : {Examine(kProgramWithOptions, {"--loud"}, Env({})), Examine(kProgram, {"-q"}, Env({}))}) {
        EXPECT_FALSE(refused.openWindow);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(Contains(refused.err, "unknown option")) << refused.err;
    }

    const Outcome english = Examine(kProgramWithOptions, {"--help"}, Env({}));
    // The text searched for spans the joins, so the program's lines must follow the last shared
    // option without a gap and end in a blank line.
    EXPECT_TRUE(Contains(english.out, "show the version and exit\n  -q, --quiet    say nothing\n\n")) << english.out;
    const Outcome czech = Examine(kProgramWithOptions, {"--help"}, Env({{"LANG", "cs_CZ.UTF-8"}}));
    EXPECT_TRUE(Contains(czech.out, "vypíše verzi a skončí\n  -q, --quiet    nic neříká\n\n")) << czech.out;
    // Without own options the usage text is as it was.
    EXPECT_TRUE(Contains(Examine(kProgram, {"--help"}, Env({})).out, "show the version and exit\n\nThe window")) ;
}

TEST(CommandLine, NoArgumentsOpensTheWindowSilently)
{
    const Outcome outcome = Examine(kProgram, {}, Env({}));
    EXPECT_TRUE(outcome.openWindow);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndSucceed)
{
    for (const char* option : {"-h", "--help"}) {
        SCOPED_TRACE(option);
        const Outcome outcome = Examine(kProgram, {option}, Env({}));
        EXPECT_FALSE(outcome.openWindow);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.err, "");
        // rfind with position 0 tries the start alone: 0 means the text begins with this prefix,
        // anything else gives npos.
        EXPECT_EQ(outcome.out.rfind("Usage: prog [OPTION]\nDoes the English thing.\n", 0), 0u)
            << outcome.out;
        EXPECT_TRUE(Contains(outcome.out, "--version")) << outcome.out;
    }
    for (const char* option : {"-V", "--version"}) {
        SCOPED_TRACE(option);
        const Outcome outcome = Examine(kProgram, {option}, Env({}));
        EXPECT_FALSE(outcome.openWindow);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "Prog 2.5\n");
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CommandLine, TheFirstAnswerableArgumentDecides)
{
    // Arguments are taken from left to right, and the first that gives an answer or an error
    // decides: "--bogus" after "--version" goes unreported, but before "--help" it makes the code
    // 2.
    EXPECT_EQ(Examine(kProgram, {"--version", "--help"}, Env({})).out, "Prog 2.5\n");
    EXPECT_EQ(Examine(kProgram, {"--version", "--bogus"}, Env({})).exitCode, 0);
    EXPECT_EQ(Examine(kProgram, {"--bogus", "--help"}, Env({})).exitCode, 2);
}

TEST(CommandLine, AnythingElseIsAUsageError)
{
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    // Options match only when spelled exactly: other case, an added "=all" and two letters behind
    // one dash are refused, and so is Qt's own "-platform". A lone "-" and an empty word count as
    // words, as does "--help" once "--" has ended the options.
    const Case cases[] = {
        {{"--bogus"}, "prog: unknown option '--bogus'"},
        {{"-x"}, "prog: unknown option '-x'"},
        {{"--help=all"}, "prog: unknown option '--help=all'"},
        {{"--HELP"}, "prog: unknown option '--HELP'"},
        {{"-hV"}, "prog: unknown option '-hV'"},
        {{"-platform", "offscreen"}, "prog: unknown option '-platform'"},
        {{"model.txt"}, "prog: unexpected argument 'model.txt'"},
        {{"-"}, "prog: unexpected argument '-'"},
        {{""}, "prog: unexpected argument ''"},
        {{"--", "--help"}, "prog: unexpected argument '--help'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const Outcome outcome = Examine(kProgram, c.args, Env({}));
        EXPECT_FALSE(outcome.openWindow);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.out, "");
        // Comparing the whole text also shows that one error is reported, not more: "offscreen"
        // after "-platform" gets no line of its own.
        EXPECT_EQ(outcome.err, c.firstLine + "\nTry 'prog --help' for more information.\n");
    }
    // "--" alone ends the options and leaves nothing to object to.
    EXPECT_TRUE(Examine(kProgram, {"--"}, Env({})).openWindow);
}

TEST(CommandLine, CzechLocaleGetsCzechMessages)
{
    const auto czech = Env({{"LANG", "cs_CZ.UTF-8"}});
    EXPECT_EQ(Examine(kProgram, {"--help"}, czech).out.rfind("Použití: prog [VOLBA]\nDělá českou věc.\n", 0),
              0u);
    EXPECT_EQ(Examine(kProgram, {"--version"}, czech).out, "Prog 2.5\n");
    EXPECT_EQ(Examine(kProgram, {"--bogus"}, czech).err,
              "prog: neznámá volba „--bogus“\nNápovědu vypíše „prog --help“.\n");
}

TEST(CommandLine, LanguageFollowsTheFirstLocaleSetting)
{
    struct Case {
        std::map<std::string, std::string> vars;
        Language language;
    };
    // LC_ALL, LC_MESSAGES and LANG are asked in that order, and the first that is not empty is the
    // locale: an empty LC_ALL lets LC_MESSAGES=cs_CZ.UTF-8 through, while LC_ALL=C hides it. The
    // language code is compared whole, so "csb" is not "cs". With no locale set the C locale
    // holds, which is why LANGUAGE=cs alone still gives English.
    const Case cases[] = {
        {{}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}}, Language::Czech},
        {{{"LANG", "cs"}}, Language::Czech},
        {{{"LANG", "cs@latin"}}, Language::Czech},
        {{{"LANG", "csb_PL.UTF-8"}}, Language::English},  // Kashubian, not Czech
        {{{"LANG", "C.UTF-8"}}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, Language::English},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "cs_CZ.UTF-8"}}, Language::Czech},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "cs_CZ.UTF-8"}}, Language::English},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "cs_CZ.UTF-8"}}, Language::Czech},
        // LANGUAGE before the locale, except in the C locale.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "cs_CZ:cs:en"}}, Language::Czech},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", "en_GB:en"}}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", "cs"}}, Language::Czech},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", ""}}, Language::Czech},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "cs"}}, Language::English},
        {{{"LANGUAGE", "cs"}}, Language::English},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& [name, value] : c.vars) trace += name + "=" + value + " ";
        SCOPED_TRACE(trace);
        EXPECT_EQ(MessageLanguage(Env(c.vars)), c.language);
    }
}

TEST(CommandLine, NoDisplayIsOneLineThatSaysWhatIsMissingAndWhatToDo)
{
    const std::string unset = NoDisplayLine(kProgram, Env({}));
    EXPECT_EQ(Lines(unset), 0) << unset;
    EXPECT_EQ(unset.rfind("prog: no display", 0), 0u) << unset;
    EXPECT_TRUE(Contains(unset, "neither DISPLAY nor WAYLAND_DISPLAY is set")) << unset;
    EXPECT_TRUE(Contains(unset, "ssh -X")) << unset;
    EXPECT_TRUE(Contains(unset, "desktop session")) << unset;
    // A virtual display shows the window to nobody: no user is sent there.
    EXPECT_FALSE(Contains(unset, "xvfb")) << unset;

    // A display that is set but cannot be reached is named.
    const std::string unreachable =
        NoDisplayLine(kProgram, Env({{"DISPLAY", ":77"}, {"WAYLAND_DISPLAY", ""}}));
    // The bracket closing directly after :77 shows that the empty WAYLAND_DISPLAY counts as unset
    // and is not listed.
    EXPECT_EQ(unreachable.rfind("prog: cannot open the display (DISPLAY=:77)", 0), 0u) << unreachable;
    EXPECT_TRUE(Contains(unreachable, "ssh -X")) << unreachable;

    const std::string czech = NoDisplayLine(kProgram, Env({{"LC_ALL", "cs_CZ.UTF-8"}}));
    EXPECT_EQ(Lines(czech), 0) << czech;
    EXPECT_EQ(czech.rfind("prog: chybí displej", 0), 0u) << czech;
    EXPECT_TRUE(Contains(czech, "grafickém sezení")) << czech;
    EXPECT_FALSE(Contains(czech, "xvfb")) << czech;
}

}  // namespace

// A program that opens files takes every word that is no option as a file,
// and after "--" every word; options stay options, and the usage names the
// files.
TEST(CommandLine, FileArgumentsForAProgramThatTakesThem)
{
    const command_line::Program files{"prog", "Prog 2.5", "Does the English thing.", "Dělá českou věc.",
                                      "FILE.x", "SOUBOR.x"};
    const Outcome plain = Examine(files, {"a.x", "b c.x"}, Env({}));
    EXPECT_TRUE(plain.openWindow);
    EXPECT_EQ(plain.files, (std::vector<std::string>{"a.x", "b c.x"}));
    EXPECT_EQ(plain.err, "");
    // "--" itself is not kept as a file.
    const Outcome dashed = Examine(files, {"--", "-a.x", "--help"}, Env({}));
    EXPECT_TRUE(dashed.openWindow);
    EXPECT_EQ(dashed.files, (std::vector<std::string>{"-a.x", "--help"}));
    // A file in front neither hides a later unknown option nor keeps "--version" from answering.
    EXPECT_EQ(Examine(files, {"a.x", "--bogus"}, Env({})).exitCode, 2);
    EXPECT_EQ(Examine(files, {"a.x", "--version"}, Env({})).out, "Prog 2.5\n");
    EXPECT_EQ(Examine(files, {"--help"}, Env({})).out.rfind("Usage: prog [OPTION] [FILE.x]...\n", 0), 0u);
    EXPECT_EQ(Examine(files, {"--help"}, Env({{"LANG", "cs_CZ.UTF-8"}})).out.rfind("Použití: prog [VOLBA] [SOUBOR.x]...\n", 0),
              0u);
    // Without files to take, a word is still a usage error.
    const Outcome refused = Examine(kProgram, {"a.x"}, Env({}));
    EXPECT_FALSE(refused.openWindow);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.files.empty());
}

// The usage text points at the program's own manual page, or at the page
// that describes it when it has none of its own.
TEST(CommandLine, UsagePointsAtTheManualPageThatDescribesTheProgram)
{
    const auto help = [](const command_line::Program& p, const char* lang) {
        return Examine(p, {"--help"}, Env({{"LANG", lang}})).out;
    };
    EXPECT_NE(help(kProgram, "C").find("See man prog.\n"), std::string::npos);
    // The empty braces and the null pointer leave out files and own options to reach the last
    // field, the page's name. It differs from "Prog", so the search for "man Prog" can prove that
    // the program's own name is not offered.
    const command_line::Program described{"Prog", "Prog 2.5", "Does the English thing.", "Dělá českou věc.",
                                          {}, {}, nullptr, "suite"};
    EXPECT_NE(help(described, "C").find("See man suite.\n"), std::string::npos);
    EXPECT_EQ(help(described, "C").find("man Prog"), std::string::npos);
    EXPECT_NE(help(described, "cs_CZ.UTF-8").find("Více v man suite.\n"), std::string::npos);
}
