/*
 * Works out the results of saved models without a window and reports them as text or as one JSON
 * object a line. Run hands drawing commands over at once; otherwise it parses the options, then
 * takes the files in order: read, evaluate, evaluate the details if asked, print. PrintText and
 * PrintJson are given finished evaluations and only format them, except that GeometryJson computes
 * the surfaces' geometry itself. A file that fails goes to Failure and the loop moves on. Output
 * collects in the buffer of stdout, so the exit status is settled only in FinishOutput, after the
 * last flush.
 */
#include "cli/calc_command.h"

#include <cerrno>
#include <charconv>
#include <exception>
#include <optional>
#include <vector>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "command_line/command_line.h"
#include "cli/details_output.h"
#include "model/evaluate.h"
#include "model/json.h"
#include "calc/layout_table.h"
#include "model/model.h"
#include "numbers/numbers.h"
#include "cli/template_command.h"
#include "toolset_version.h"
#include "cli/terminal_text.h"

namespace lumavek::cli {

using model::Language;

// Uses std::to_chars without a precision, which gives the shortest digits that read back as the
// same double and ignores the locale. So 0.1 is written as 0.1, and the point stays a point even
// where the locale has a comma.
std::string JsonNumber(double value)
{
    // The shortest form of a double needs at most 24 characters, so 64 are ample and the error
    // code needs no check. No terminating zero is written, which is why the string is built up to
    // r.ptr.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// Copies well-formed UTF-8 sequences and puts a replacement character in place of every byte that
// does not start one. File names may hold any bytes, so the result is for messages and JSON only;
// the file itself must be opened by the original path.
std::string DisplayName(std::string_view path)
{
    std::string out;
    for (std::size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        // The length of the sequence follows from the lead byte: 0x41 gives 1, 0xC3 gives 2, 0xE2
        // gives 3, 0xF0 gives 4. A continuation byte such as 0x80 matches none of the patterns and
        // gives 0, so it cannot start a character.
        std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // The length is checked before the loop below looks at the following bytes, so a name cut
        // off inside a character is not read past its end. Lead bytes 0xC0 and 0xC1 are refused
        // because they could only encode ASCII in two bytes.
        bool ok = n > 0 && i + n <= path.size() && !(n == 2 && c < 0xC2);
        for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(path[i + k]) & 0xC0) == 0x80;
        if (ok) {
            out.append(path.substr(i, n));
            i += n;
        } else {
            // These three bytes are U+FFFD in UTF-8. Only one input byte is skipped, so a good
            // character right after a bad byte survives: 0xE2 0x41 becomes the replacement
            // character followed by A.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

namespace {

constexpr std::string_view kCommand = "lumavek-calc";

struct Texts {
    Language lang;
    bool cs() const { return lang == Language::Czech; }
};

// The two languages are separate literals, so a change to the options or exit codes has to be made
// in both.
std::string Usage(Language lang)
{
    if (lang == Language::Czech)
        return "Použití: lumavek-calc [--json] [--details] [--] SOUBOR...\n"
               "        lumavek-calc --template VÝSTUP.pdf|.svg|.png [--paper A4|A3|letter] [--layout true|compact]\n"
               "                     [--dpi N] SOUBOR\n"
               "        lumavek-calc --ruler VÝSTUP.pdf [--paper A4|A3|letter] SOUBOR\n"
               "        lumavek-calc --thumbnail VELIKOST SOUBOR VÝSTUP.png\n"
               "        lumavek-calc --help | --version\n"
               "Spočítá polohu těžiště uložených modelů programu Lumavek (soubory .lumavek)\n"
               "bez okna. SOUBOR „-“ čte jeden model ze standardního vstupu.\n\n"
               "      --json     jeden objekt JSON na řádek pro každý soubor\n"
               "      --details  podrobnosti výpočtu, rozsah těžiště a kontroly vyvážení\n"
               "      --template šablona modelu 1:1 (PDF po listech papíru, SVG, PNG)\n"
               "      --layout   rozmístění ploch: true skutečné, compact úsporné\n"
               "                 (VOP vedle křídla; výchozí pro PDF)\n"
               "      --ruler    pravítko těžiště 1:1 (PDF)\n"
               "      --thumbnail\n"
               "                 malý obrázek půdorysu pro správce souborů\n"
               "  -h, --help     vypíše tuto nápovědu a skončí\n"
               "  -V, --version  vypíše verzi a skončí\n"
               "      --         konec voleb, dále jen soubory\n\n"
               "Návratový kód: 0 všechny modely spočítány, 1 některý soubor selhal,\n"
               "2 chybné volby. Více v man lumavek-calc.\n";
    return "Usage: lumavek-calc [--json] [--details] [--] FILE...\n"
           "       lumavek-calc --template OUT.pdf|.svg|.png [--paper A4|A3|letter] [--layout true|compact]\n"
           "                    [--dpi N] FILE\n"
           "       lumavek-calc --ruler OUT.pdf [--paper A4|A3|letter] FILE\n"
           "       lumavek-calc --thumbnail SIZE FILE OUT.png\n"
           "       lumavek-calc --help | --version\n"
           "Computes the centre of gravity of saved Lumavek models (.lumavek files)\n"
           "without a window. FILE '-' reads one model from standard input.\n\n"
           "      --json     one JSON object per line for each file\n"
           "      --details  the calculation's details, the CG range and the balance checks\n"
           "      --template the model's 1:1 template (PDF tiled over sheets, SVG, PNG)\n"
           "      --layout   where the surfaces lie: true as on the model, compact\n"
           "                 the tailplane beside the wing (the PDF's default)\n"
           "      --ruler    the 1:1 CG ruler strip (PDF)\n"
           "      --thumbnail\n"
           "                 a small picture of the planform for file managers\n"
           "  -h, --help     show this help and exit\n"
           "  -V, --version  show the version and exit\n"
           "      --         end of the options, only files follow\n\n"
           "Exit status: 0 every model computed, 1 a file failed, 2 wrong options.\n"
           "See man lumavek-calc.\n";
}

// Writes to standard error alone and returns the status, so that a caller can end the run with a
// single return statement.
int UsageError(Language lang, const std::string& what)
{
    if (lang == Language::Czech)
        std::fprintf(stderr, "lumavek-calc: %s\nNápovědu vypíše „lumavek-calc --help“.\n", TerminalText(what).c_str());
    else
        std::fprintf(stderr, "lumavek-calc: %s\nTry 'lumavek-calc --help' for more information.\n",
                     TerminalText(what).c_str());
    return kUsageError;
}

// Standard output could not take everything (a full disk, /dev/full, a
// closed pipe): said in one line, and the run counts as failed.
int FinishOutput(Language lang, int status)
{
    // Cleared first, so that a value left over from an earlier call is not reported as the reason
    // of a write failure.
    errno = 0;
    // The flush forces out what is still buffered. The error flag is asked as well because an
    // earlier write may have failed when the buffer filled up, while the last flush had nothing
    // left to complain about.
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed) return status;
    // When only the error flag was set, the flush has left errno at zero and the cause is no
    // longer known, hence the general wording.
    const std::string why = errno ? std::error_code(errno, std::generic_category()).message() : "write error";
    if (lang == Language::Czech)
        std::fprintf(stderr, "lumavek-calc: standardní výstup nelze zapsat (%s)\n", why.c_str());
    else
        std::fprintf(stderr, "lumavek-calc: cannot write to standard output (%s)\n", why.c_str());
    // A usage error keeps its own status; any other status, success included, becomes kSomeFailed.
    return status == kUsageError ? kUsageError : kSomeFailed;
}

// Collects the whole input before parsing, since its size is not known beforehand. The errors
// carry "-" as the file name, the same name the user typed.
model::Expected<model::Model> ReadStandardInput()
{
    std::string bytes;
    char buf[65536];
    while (true) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, stdin);
        bytes.append(buf, n);
        // Checked after every block, so an endless input is given up at most one block, 65536
        // bytes, past the limit.
        if (bytes.size() > model::kMaxFileSize) {
            model::Error e;
            e.code = model::Error::Code::TooLarge;
            e.file = "-";
            return e;
        }
        // fread returns less than asked only at the end of input or on an error, and the flag
        // below tells the two apart. An input of exactly 65536 bytes takes a second round, which
        // reads 0 bytes and ends the loop.
        if (n < sizeof buf) break;
    }
    if (std::ferror(stdin)) {
        model::Error e;
        e.code = model::Error::Code::ReadFailed;
        e.file = "-";
        // EIO stands in when errno is zero, so that the error never carries the number 0, which
        // would read as success.
        e.number = errno ? errno : EIO;
        return e;
    }
    return model::Parse(bytes, "-");
}

std::string LayoutName(model::Layout layout, Language lang)
{
    const TLayoutDescription& d = LayoutDescription(layout);
    return std::string(lang == Language::Czech ? d.Name : d.EnglishName);
}

std::string Quoted(Language lang, std::string_view text)
{
    return lang == Language::Czech ? "„" + std::string(text) + "“" : "'" + std::string(text) + "'";
}

// The surfaces the model enters as panels, as typed, one line each.
std::string PanelsText(const model::Model& m, const TFormat& format)
{
    using C = TTextCode;
    // The model's texts carry a decimal point; only the separator is exchanged for the format's,
    // so with a comma "12.50" shows as "12,50" and keeps its last zero.
    const auto shown = [&](const std::string& text) {
        return VerbatimArg(model::ReplaceSeparator(text, ".", format.Separator));
    };
    std::string out;
    for (const auto& [key, surface] : m.surfaces) {
        // The key is the name shown unless the language is Czech and the key belongs to one of the
        // five roles, whose Czech name then replaces it. A key that matches no role is still
        // printed as it stands.
        std::string name = key;
        for (const TSurfaceRole role : {TSurfaceRole::Wing, TSurfaceRole::Tailplane, TSurfaceRole::UpperWing,
                                        TSurfaceRole::LowerWing, TSurfaceRole::Foreplane})
            if (format.Lang == Language::Czech && SurfaceRoleNames(role).Key == key)
                name = SurfaceRoleNames(role).Name;
        out += "  " + Render({C::CalcSurfacePanels,
                              {VerbatimArg(name), IntegerArg(static_cast<long long>(surface.panels.size())),
                               shown(surface.root)}},
                             format);
        for (std::size_t i = 0; i < surface.panels.size(); ++i) {
            const model::PanelTexts& p = surface.panels[i];
            out += "; " + Render({C::CalcPanel,
                                  {IntegerArg(static_cast<long long>(i + 1)), shown(p.span), shown(p.tip), shown(p.offset)}},
                                 format);
        }
        out += "\n";
    }
    return out;
}

// Each surface's geometry at full precision: its panels' or its one
// trapezoid's; null for a surface whose geometry fails.
std::string GeometryJson(const model::Model& m)
{
    using model::json::Quote;
    const TLayoutDescription& layout = LayoutDescription(m.layout);
    // Filled for all surfaces in one call. If that call throws, the list is emptied and the loop
    // below takes each surface's trapezoid from the fields, with a try of its own, so one bad
    // surface does not cost the others their geometry.
    std::vector<std::optional<TSurface>> panels;
    try {
        panels = model::PanelledSurfaces(m, ".");
    } catch (const std::exception&) {
        panels.clear();
    }
    // Yields members without the enclosing braces, because the same five are written once for the
    // whole surface and once for each panel, among other members.
    const auto geometry = [](const TSurfaceGeometry& g) {
        return "\"area\": " + JsonNumber(g.AreaDm2) + ", \"meanChord\": " + JsonNumber(g.Mac) +
               ", \"meanChordStation\": " + JsonNumber(g.MacStation) + ", \"meanChordLeadingEdge\": " +
               JsonNumber(g.MacLe) + ", \"quarterPoint\": " + JsonNumber(g.QuarterPoint);
    };
    std::string out = ", \"geometry\": {";
    for (std::size_t i = 0; i < layout.Surfaces.size(); ++i) {
        const TLayoutSurface& ls = layout.Surfaces[i];
        out += std::string(i ? ", " : "") + Quote(SurfaceRoleNames(ls.Role).Key) + ": ";
        try {
            TSurface surface;
            // The index i serves both lists, so panels must stand in the order of layout.Surfaces.
            // An absent entry or one with a single section takes the other branch, which builds
            // the trapezoid from the model's four field texts.
            if (i < panels.size() && panels[i] && panels[i]->Sections.size() > 1) {
                surface = *panels[i];
            } else {
                const TSectionFields& f = ls.Sections.front();
                surface = TSurface::OneSection({TextToNumber(m.Text(f.Span), "."), TextToNumber(m.Text(f.RootChord), "."),
                                                TextToNumber(m.Text(f.TipChord), "."),
                                                TextToNumber(m.Text(f.LeOffset), ".")});
            }
            // Assembled apart from out, whose key is already written. If a computation throws
            // halfway, the partial object is dropped and "null" completes the member, so the JSON
            // stays well formed.
            std::string one = "{" + geometry(ComputeSurfaceGeometry(surface)) + ", \"panels\": [";
            const std::vector<TSurfaceGeometry> sections = ComputeSectionGeometries(surface);
            for (std::size_t k = 0; k < sections.size(); ++k) {
                const TSection& section = surface.Sections[k];
                // A section's Span is written halved, so 600 comes out as 300.
                // ComputeSectionGeometries must return its results in the order of
                // surface.Sections, as k indexes both.
                one += std::string(k ? ", " : "") + "{\"span\": " + JsonNumber(section.Span / 2) +
                       ", \"innerChord\": " + JsonNumber(section.RootChord) + ", \"tipChord\": " +
                       JsonNumber(section.TipChord) + ", \"offset\": " + JsonNumber(section.LeOffset) + ", " +
                       geometry(sections[k]) + "}";
            }
            out += one + "]}";
        } catch (const std::exception&) {
            out += "null";
        }
    }
    return out + "}";
}

// Gathers everything about the file in one string and passes it through TerminalText once at the
// end, so new lines added here must go into out, not straight to stdout.
void PrintText(const std::string& file, const model::Model& m, const model::Evaluation& e, const TFormat& format)
{
    using C = TTextCode;
    const auto text = [&](TText t) { return Render(t, format); };
    const auto shown = [](const std::string& s) { return VerbatimArg(s); };
    std::string out = file + ": " + LayoutName(m.layout, format.Lang);
    if (!m.name.empty()) out += " " + text({C::CalcModelName, {shown(m.name)}});
    out += "\n";
    if (!m.note.empty()) out += "  " + text({C::CalcModelNote, {shown(m.note)}}) + "\n";
    const auto fields = model::Fields(m.layout);
    // The texts have no names of their own: m.texts[i] belongs to the i-th field of the layout,
    // here and in PrintJson.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string name(fields[i].name);
        // Makes every name exactly six characters wide so that the values line up: a two-letter
        // name gets four spaces, while one longer than six would be cut.
        name.resize(6, ' ');
        out += "  " + name + " " + model::ReplaceSeparator(m.texts[i], ".", format.Separator) + "\n";
    }
    out += PanelsText(m, format);
    if (e.stage1) {
        const model::WingStage1& s = *e.stage1;
        // The lattice source is tested before the chart number, so a result from the lattice gets
        // the wording for panels whatever s.chart holds. Otherwise 0 means no chart, and another
        // number is printed as the chart's number.
        const TText chart = e.source == model::ResultSource::Lattice ? TText{C::CalcNoChartPanels}
                            : s.chart == 0 ? TText{C::CalcNoChart}
                                           : TText{C::CalcChart, {IntegerArg(s.chart)}};
        out += "  " + text({C::CalcStage1, {shown(s.shownAspectRatio), shown(s.shownSweep), TextArg(chart)}}) + "\n";
        const C source = e.source == model::ResultSource::Reading  ? C::CalcAcFractionReading
                         : e.source == model::ResultSource::Marker ? C::CalcAcFractionMarker
                         : e.source == model::ResultSource::Lattice ? C::CalcAcFractionLattice
                                                                    : C::CalcAcFractionFinal;
        out += "  " + text({source, {shown(e.shownAcFraction)}}) + "\n";
    }
    // The plain wording holds for layouts without CgBySide. The others replace it according to the
    // side, and for Side::None the distance is left out altogether.
    TText where{C::CalcCgFrom, {shown(e.shownPosition)}};
    if (LayoutDescription(m.layout).CgBySide) {
        switch (e.side) {
        case model::Evaluation::Side::Ahead: where = {C::CalcCgAhead, {shown(e.shownPosition)}}; break;
        case model::Evaluation::Side::Behind: where = {C::CalcCgBehind, {shown(e.shownPosition)}}; break;
        case model::Evaluation::Side::None: where = {C::CalcCgOnEdge}; break;
        }
    }
    const C result = e.source == model::ResultSource::Marker ? C::CalcResultFromMarker : C::CalcResult;
    out += "  " + text({result, {TextArg(where), TextArg({C::CalcPercent, {shown(e.shownPercent)}})}}) + "\n";
    // Unindented, so that it stands out and a script finds it at the line's start.
    for (const model::Warning& w : e.warnings) out += w.text + "\n";
    std::fputs(TerminalText(out).c_str(), stdout);
}

// Typed texts go out as JSON strings exactly as the model holds them, computed values as numbers,
// and the "shown" objects repeat the results as display strings. The argument more is placed just
// before the closing brace, so if it is not empty it must begin with its own comma.
void PrintJson(const std::string& file, const model::Model& m, const model::Evaluation& e,
               const std::string& more = {})
{
    using model::json::Quote;
    std::string out = "{\"file\": " + Quote(file) + ", \"layout\": " + Quote(model::LayoutKey(m.layout));
    out += ", \"name\": " + Quote(m.name) + ", \"fields\": {";
    const auto fields = model::Fields(m.layout);
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i ? ", " : "") + Quote(fields[i].name) + ": " + Quote(m.texts[i]);
    out += "}";
    // Left out entirely for a model without panels, so a reader must not expect the member to be
    // there.
    if (!m.surfaces.empty()) {
        out += ", \"surfaces\": {";
        for (std::size_t i = 0; i < m.surfaces.size(); ++i) {
            const auto& [key, surface] = m.surfaces[i];
            out += std::string(i ? ", " : "") + Quote(key) + ": {\"root\": " + Quote(surface.root) + ", \"panels\": [";
            for (std::size_t k = 0; k < surface.panels.size(); ++k) {
                const model::PanelTexts& p = surface.panels[k];
                out += std::string(k ? ", " : "") + "{\"span\": " + Quote(p.span) + ", \"tip\": " + Quote(p.tip) +
                       ", \"offset\": " + Quote(p.offset) + "}";
            }
            out += "]}";
        }
        out += "}";
    }
    out += GeometryJson(m);
    // Present only where the evaluation has a first stage. The same test governs both acFraction
    // members and resultSource below, so these four appear or are missing together.
    if (e.stage1) {
        out += ", \"stage1\": {\"aspectRatio\": " + JsonNumber(e.stage1->aspectRatio) +
               ", \"sweepDeg\": " + JsonNumber(e.stage1->sweepDeg) + ", \"chart\": " + std::to_string(e.stage1->chart) +
               ", \"shown\": {\"aspectRatio\": " + Quote(e.stage1->shownAspectRatio) +
               ", \"sweep\": " + Quote(e.stage1->shownSweep) + "}}";
    }
    out += ", \"result\": {\"cgPosition\": " + JsonNumber(e.cgPosition) + ", \"cgPercent\": " + JsonNumber(e.cgPercent);
    if (e.stage1) out += ", \"acFraction\": " + JsonNumber(e.acFraction);
    out += ", \"shown\": {\"position\": " + Quote(e.shownPosition);
    if (LayoutDescription(m.layout).CgBySide) {
        const char* side = e.side == model::Evaluation::Side::Ahead    ? "ahead"
                           : e.side == model::Evaluation::Side::Behind ? "behind"
                                                                        : "";
        out += ", \"side\": " + Quote(side);
    }
    out += ", \"percent\": " + Quote(e.shownPercent);
    if (e.stage1) out += ", \"acFraction\": " + Quote(e.shownAcFraction);
    out += "}}";
    if (e.stage1) {
        // Reading, marker and lattice are named one by one, and whatever other source there is
        // falls to "calculation". A new ResultSource would land there unnoticed unless it is added
        // here and in PrintText.
        const char* source = e.source == model::ResultSource::Reading  ? "reading"
                             : e.source == model::ResultSource::Marker ? "marker"
                             : e.source == model::ResultSource::Lattice ? "lattice"
                                                                        : "calculation";
        out += ", \"resultSource\": " + Quote(source);
    }
    out += ", \"warnings\": [";
    for (std::size_t i = 0; i < e.warnings.size(); ++i)
        out += (i ? ", " : "") + std::string("{\"code\": ") + Quote(e.warnings[i].code) +
               ", \"text\": " + Quote(e.warnings[i].text) + "}";
    out += "]";
    out += more + "}\n";
    std::fputs(out.c_str(), stdout);
}

// The JSON line gets the message and standard error the reason, because there the file name is put
// in front of it. With --json a failed file thus still has its one line on standard output.
void Failure(const std::string& file, const std::string& reason, const std::string& message, bool json)
{
    // Standard output first, so that a reader of both sees them in order.
    if (json) {
        using model::json::Quote;
        std::fputs(("{\"file\": " + Quote(file) + ", \"error\": " + Quote(message) + "}\n").c_str(), stdout);
    }
    // Needed without --json too: the results of earlier files may still sit in the buffer and
    // would otherwise appear after this error.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", TerminalText(file + ": " + reason).c_str());
}

}  // namespace

int Run(const std::vector<std::string>& args)
{
    const Language lang = command_line::MessageLanguage(command_line::ProcessEnvironment());
    // Decided before the loop below, which does not know --template, --ruler or --thumbnail and
    // would refuse them as unknown options.
    if (IsDrawingCommand(args)) return RunDrawingCommand(args, {lang, "."});
    // Static because stdout goes on using the buffer after Run returns, up to the flush at program
    // exit. setvbuf has to come before the first output to the stream, so nothing may be printed
    // above it.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    bool json = false;
    bool details = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    // Arguments count from left to right, and help, version and an unknown option end the run on
    // the spot: "--json --help" prints the help, while an unknown option before --help is an
    // error. No file is opened until all arguments have been accepted.
    for (const std::string& arg : args) {
        // From here on everything is a file name, so "-- --json" reads a file called --json, and a
        // second "--" is a file as well.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            std::fputs(Usage(lang).c_str(), stdout);
            return FinishOutput(lang, kAllComputed);
        } else if (!optionsEnded && (arg == "-V" || arg == "--version")) {
            std::fputs("lumavek-calc (Lumavek " TOOLSET_VERSION ")\n", stdout);
            return FinishOutput(lang, kAllComputed);
        } else if (!optionsEnded && arg == "--json") {
            json = true;
        } else if (!optionsEnded && arg == "--details") {
            // The length test lets a lone "-" through to the files, where it stands for standard
            // input.
            details = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return UsageError(lang, (lang == Language::Czech ? "neznámá volba " : "unknown option ") +
                                        Quoted(lang, DisplayName(arg)));
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty())
        return UsageError(lang, lang == Language::Czech ? "chybí soubor s modelem" : "no model file given");

    // One format for the whole run: the words in the locale's language, the
    // numbers as the window shows them in this locale; JSON always with the
    // point, like the file.
    const TFormat format{lang, json ? "." : LocaleDecimalSeparator()};
    // Only ever changed to kSomeFailed, so a good file after a bad one does not hide the failure.
    int status = kAllComputed;
    for (const std::string& path : files) {
        const std::string shown = path == "-" ? "-" : DisplayName(path);
        // Whatever fails on one file is that file's one message; the results of
        // the others are kept.
        try {
            // The file is opened by the path as given, while shown, with its replaced bytes,
            // serves the messages and the output.
            const model::Expected<model::Model> read = path == "-" ? ReadStandardInput() : model::Read(path, shown);
            if (!read) {
                Failure(shown, read.error().Reason(lang), read.error().Message(lang), json);
                status = kSomeFailed;
                continue;
            }
            const model::Evaluation e = model::Evaluate(*read, format);
            if (e.error) {
                Failure(shown, *e.error, *e.error, json);
                status = kSomeFailed;
                continue;
            }
            if (details) {
                // Evaluated before anything is printed, so a failure in the details gives the file
                // an error alone and not a result followed by an error.
                const model::DetailsEvaluation d = model::EvaluateDetails(*read, format);
                if (d.error) {
                    Failure(shown, *d.error, *d.error, json);
                    status = kSomeFailed;
                    continue;
                }
                if (json) {
                    // The details are an argument and so are finished before PrintJson starts; if
                    // they throw, no half of the line has been written and Failure can still print
                    // a whole one.
                    PrintJson(shown, *read, e, DetailsJsonMembers(*read, d, format));
                } else {
                    // Made before anything of the file is printed.
                    const std::string more = DetailsText(*read, d, format);
                    PrintText(shown, *read, e, format);
                    std::fputs(TerminalText(more).c_str(), stdout);
                }
            } else if (json) {
                PrintJson(shown, *read, e);
            } else {
                PrintText(shown, *read, e, format);
            }
        } catch (const std::exception& failure) {
            Failure(shown, failure.what(), failure.what(), json);
            status = kSomeFailed;
        }
    }
    return FinishOutput(lang, status);
}

}  // namespace lumavek::cli
