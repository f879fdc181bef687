// lumavek-calc as a user runs it: text and JSON for each layout, standard
// input, an error line per failing file, the exit codes, output that cannot
// be written, and no GUI library.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "model/evaluate.h"
#include "model/json.h"
#include "calc/lumavek_calc.h"
#include "model/model.h"
#include "model/model_details.h"

using namespace lumavek;
using namespace lumavek::model;
namespace fs = std::filesystem;

namespace {

// What one run of the program left behind. status stays -1 until Run fills it, then holds the exit
// code, or 128 plus the signal number when the child was killed: an abort (SIGABRT, 6) gives 134,
// so a test that accepts 0 or 1 also catches a crash.
struct Outcome {
    int status = -1;
    // out stays empty when Run was given a stdoutPath, because the output then went elsewhere.
    std::string out, err;
};

// Gives each test a fresh folder of its own. The program is started inside it, so the tests pass
// bare file names, and the messages they compare hold just those names and no temporary path.
class CalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the six X in place, so the pattern has to be a
        // writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "lumavek-calc-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        // With an error_code, remove_all reports trouble there instead of throwing, so a folder
        // that can't be removed does not turn a finished test into a failure.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Reads a whole file byte for byte. A file that can't be opened gives an empty string and no
    // error, so a test that looks for text fails on the missing text.
    static std::string Slurp(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Runs the program with args, input on standard input, in the locale
    // lang, standard output to stdoutPath when given.
    Outcome Run(const std::vector<std::string>& args, const std::string& input = "", const char* lang = "C.UTF-8",
                const char* stdoutPath = nullptr) const
    {
        // The three files have the same names in every run and are truncated each time. Run
        // therefore copies their contents into the Outcome, which stays valid after the next call
        // in the same test.
        const fs::path in = folder_ / ".in", out = folder_ / ".out", err = folder_ / ".err";
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // input is complete on disk before the child opens it.
        std::ofstream(in, std::ios::binary) << input;
        const pid_t child = ::fork();
        if (child == 0) {
            // The descriptors are opened after the fork, in the child, so the redirection never
            // touches the test process's own standard streams.
            const int i = ::open(in.c_str(), O_RDONLY);
            // A stdoutPath such as /dev/full takes the place of the .out file; this is how the
            // tests give the program an output that refuses every write.
            const int o = ::open(stdoutPath ? stdoutPath : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(i, 0), ::dup2(o, 1), ::dup2(e, 2);
            ::unsetenv("LANG"), ::unsetenv("LC_MESSAGES"), ::unsetenv("DISPLAY"), ::unsetenv("WAYLAND_DISPLAY");
            ::setenv("LC_ALL", lang, 1);
            // By convention the first argument is the program itself; the caller's args hold what
            // follows it. execv asks for pointers to non-const char, which is the reason for the
            // casts.
            std::vector<char*> argv{const_cast<char*>(LUMAVEK_CALC_PROGRAM)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            // execv finds the end of the arguments by this null pointer. It returns just when the
            // program could not be started; _exit then ends the child with 127, without running
            // the test process's exit handlers or flushing its copied buffers a second time.
            argv.push_back(nullptr);
            ::chdir(folder_.c_str());
            ::execv(LUMAVEK_CALC_PROGRAM, argv.data());
            ::_exit(127);
        }
        Outcome r;
        // Waiting here makes the runs strictly one after another, and the output files are
        // complete before they are read.
        int status = 0;
        ::waitpid(child, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // With a stdoutPath this run did not write .out, and the file may still hold an earlier
        // run's text, so it is not read.
        r.out = stdoutPath ? "" : Slurp(out);
        r.err = Slurp(err);
        return r;
    }
    // Saves a model as the program will read it. The ASSERT leaves this helper and not the calling
    // test: a refused model is recorded as a failure, no file is written, and the test goes on.
    void Write(const std::string& name, const Model& m) const
    {
        // Check returns an empty optional for an acceptable model. Texts that can't be calculated
        // with may still pass, as the empty field in
        // EveryFailingFileHasItsLineAndTheRestIsComputed does.
        ASSERT_FALSE(Check(m, name).has_value());
        std::ofstream(folder_ / name, std::ios::binary) << Serialize(m);
    }
    // Set in SetUp and read by the const helpers; every file a test writes lies under it.
    fs::path folder_;
};

// Builds a model from its field texts, which must come in the order of Fields(layout), one per
// field: JsonForEachLayout compares the two by index. The name may stay empty, and the text output
// then shows the layout alone.
Model Made(Layout layout, std::vector<std::string> texts, std::string name = "")
{
    Model m = Model::Empty(layout);
    m.texts = std::move(texts);
    m.name = std::move(name);
    return m;
}

// The texts start with L = 1500 and end with R = 10.5; the fraction gives the output a decimal
// separator to print even in the plain list of fields.
const Model kClassic = Made(Layout::Classic, {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10.5"}, "Artist");
// Fifteen texts, with S = -25 near the end, so that a negative field is printed as well.
const Model kBiplane = Made(Layout::Biplane, {"1000", "200", "150", "40", "900", "180", "140", "30", "600", "120",
                                              "90", "10", "700", "-25", "10"});
// Dimensions that put the CG ahead of the leading edge, at -57.99 mm. The tests use this model for
// the "ahead" wording and for targets with a negative sign.
const Model kCanard = Made(Layout::Canard, {"1000", "250", "150", "50", "400", "100", "80", "20", "600", "10"});
const Model kWingFinal = Made(Layout::FlyingWing, {"2000", "250", "150", "200", "5"});
Model WingRead()
{
    // Span 1000 over a mean chord of 195 gives an aspect ratio of 5.1, below 6, so this wing needs
    // a chart reading.
    Model m = Made(Layout::FlyingWing, {"1000", "300", "90", "210", "5"}, "Delta");
    // Chart 1, row 200, and the text shown for it. With a mean aerodynamic chord of 213.85 mm
    // starting at 86.15 mm, the CG is 86.15 + (0.236 - 0.05) · 213.85 = 125.93 mm.
    m.reading = Reading{1, 200, "0.236", std::nullopt};
    return m;
}
// The same wing as in WingRead but with no stored reading, so the program has to fall back on the
// marker worked out for the wing.
const Model kWingMarker = Made(Layout::FlyingWing, {"1000", "300", "90", "210", "5"});

// Splits text at line feeds and drops them. A final line feed adds no empty line and empty text
// gives no lines, so the size can be compared directly with the number of files or messages
// expected.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The bit pattern of a double. Comparing patterns asks for the identical value, where a comparison
// of doubles would take -0.0 for 0.0 and never match a NaN with itself.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The parser keeps a number as its text, and strtod turns it back into a double. A missing or
// wrongly typed value is recorded as a failure; null then gives 0, so the test can go on without
// dereferencing it. strtod follows the process's C locale, so no test may switch that to a decimal
// comma.
double Number(const json::Value* v)
{
    EXPECT_TRUE(v && v->kind == json::Value::Kind::Number);
    return v ? std::strtod(v->text.c_str(), nullptr) : 0;
}

// Runs six files at once and looks for the pieces in order, which checks that each file's block is
// there and that the blocks follow the order of the arguments.
TEST_F(CalcTest, TextForEachLayoutInEnglish)
{
    Write("classic.lumavek", kClassic);
    Write("biplane.lumavek", kBiplane);
    Write("canard.lumavek", kCanard);
    Write("final.lumavek", kWingFinal);
    Write("read.lumavek", WingRead());
    Write("marker.lumavek", kWingMarker);
    const Outcome r = Run({"classic.lumavek", "biplane.lumavek", "canard.lumavek", "final.lumavek", "read.lumavek",
                           "marker.lumavek"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The expected figures come from the calculation itself, so this test covers how a result is
    // worded and rounded, not whether it is right.
    const TClassicResult classic = ComputeClassic(ClassicInputFromTexts(ClassicTexts(kClassic, "."), "."));
    const TCanardResult canard = ComputeCanard(CanardInputFromTexts(CanardTexts(kCanard, "."), "."));
    // The canard's wording depends on the sign: a negative position is printed without its minus
    // as "ahead of the wing's leading edge". Were the CG behind it, the text expected below would
    // be the wrong one.
    ASSERT_LT(canard.CgPosition, 0);
    const std::string expected[] = {
        "classic.lumavek: Conventional layout 'Artist'\n  L      1500\n",
        "  R      10.5\n  Result: CG " + NumberToText(classic.CgPosition, ".") + " mm from the wing's leading edge, " +
            NumberToText(classic.CgPercent, ".") + " % of the wing's root chord\n",
        "biplane.lumavek: Biplane\n",
        "  S      -25\n",
        "canard.lumavek: Canard\n",
        "  Result: CG " + NumberToText(-canard.CgPosition, ".") + " mm ahead of the wing's leading edge, " +
            NumberToText(canard.CgPercent, ".") + " % of the wing's root chord\n",
        "final.lumavek: Flying wing\n",
        "  Aspect ratio 10, sweep angle 9.9°, no chart needed\n  x/bSAT 0.25 (aspect ratio 6 or more)\n"
        "  Result: CG 132.5 mm from the wing's leading edge, 53 % of the wing's root chord\n",
        "read.lumavek: Flying wing 'Delta'\n",
        "  Aspect ratio 5.1, sweep angle 17.5°, chart 1\n  x/bSAT 0.236 (the stored chart reading)\n"
        "  Result: CG 125.93 mm from the wing's leading edge, 41.98 % of the wing's root chord\n",
        "marker.lumavek: Flying wing\n",
        " from the marker of your wing (the model has no stored chart reading)\n  Result from the marker: CG ",
    };
    // Each search starts where the last hit ended, so pieces that are all present but in the wrong
    // order fail too.
    std::size_t at = 0;
    for (const std::string& part : expected) {
        const std::size_t found = r.out.find(part, at);
        // ASSERT stops at the first missing piece; without it the search would go on from a
        // position computed from npos.
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << part << "\nin:\n" << r.out;
        at = found + part.size();
    }
}

// The Czech words are expected in any case, for the language is taken from the locale's name; the
// separator alone depends on whether the system has that locale.
TEST_F(CalcTest, TextInCzech)
{
    Write("kachna.lumavek", kCanard);
    const Outcome r = Run({"kachna.lumavek"}, "", "cs_CZ.UTF-8");
    EXPECT_EQ(r.status, 0) << r.err;
    // The separator is the locale's: a comma where the system has the Czech
    // locale, the point where it has not.
    std::string sep = ".";
    // Constructing a std::locale the system lacks throws, and sep then keeps the point. The object
    // is local and does not change the process's global locale.
    try {
        sep = std::string(1, std::use_facet<std::numpunct<char>>(std::locale("cs_CZ.UTF-8")).decimal_point());
    } catch (const std::exception&) {
    }
    const TCanardResult canard = ComputeCanard(CanardInputFromTexts(CanardTexts(kCanard, "."), "."));
    EXPECT_NE(r.out.find("kachna.lumavek: Kachna\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  Výsledek: těžiště " + NumberToText(-canard.CgPosition, sep) +
                         " mm před náběžnou hranou křídla, " + NumberToText(canard.CgPercent, sep) +
                         " % hloubky křídla\n"),
              std::string::npos)
        << r.out;
}

// A reading high over the chart puts the CG 44 mm behind the neutral point
// that the wing's own value gives: said in a line of its own and in the
// JSON, and the model still counts as computed.
Model WingReadHigh()
{
    // The wing of WingRead, with its mean aerodynamic chord of 213.85 mm starting at 86.15 mm. The
    // reading gives 86.15 + (0.515 - 0.05) · 213.85 = 185.59 mm, while the neutral point lies at
    // 141.43 mm, 44.16 mm further forward.
    Model m = Made(Layout::FlyingWing, {"1000", "300", "90", "210", "5"}, "Delta");
    m.reading = Reading{1, 52, "0.515", std::nullopt};  // row 52 reads 0,515
    return m;
}

// Two copies of one wing that differ in the reading alone: the warning must appear for the high
// one and stay away from the other, in text, in JSON and in the details.
TEST_F(CalcTest, ReadingBehindTheNeutralPointIsWarnedAbout)
{
    Write("high.lumavek", WingReadHigh());
    Write("read.lumavek", WingRead());
    // Written with points. The JSON is compared with it directly; the text output first has its
    // commas turned into points.
    const std::string czech =
        "Pozor: těžiště z odečtené hodnoty x/bSAT = 0.515 (185.59 mm) leží za neutrálním bodem vašeho křídla "
        "(141.43 mm): model by byl nestabilní.";
    // Text: the line starts with the word, the separator the locale's.
    const Outcome text = Run({"high.lumavek", "read.lumavek"}, "", "cs_CZ.UTF-8");
    EXPECT_EQ(text.status, 0) << text.err;
    // Collects every line that starts with the warning word, so the comparison below also fails on
    // a second warning, for instance one for read.lumavek.
    std::vector<std::string> warnings;
    for (std::string line : Lines(text.out))
        if (line.rfind("Pozor:", 0) == 0) {
            // Makes one expected sentence fit a system with the Czech locale and one without it.
            // This works because the sentence has no comma apart from the decimal ones.
            for (char& c : line)
                if (c == ',') c = '.';
            warnings.push_back(line);
        }
    EXPECT_EQ(warnings, std::vector<std::string>{czech}) << text.out;
    // The warning has to stand in the first file's block, before the second file's heading. The
    // first 20 bytes, "Pozor: těžiště z", end before the first number, so the separator does not
    // matter here.
    EXPECT_LT(text.out.find(czech.substr(0, 20)), text.out.find("read.lumavek: "));
    // JSON: one warning for the high reading, none for row 200.
    for (const char* lang : {"cs_CZ.UTF-8", "C.UTF-8"}) {
        SCOPED_TRACE(lang);
        const Outcome r = Run({"--json", "high.lumavek", "read.lumavek"}, "", lang);
        EXPECT_EQ(r.status, 0) << r.err;
        const auto lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 2u) << r.out;
        // Each line is a complete JSON document for one file, in the order of the arguments, so
        // the lines are parsed one by one.
        const auto high = json::Parse(lines[0]), read = json::Parse(lines[1]);
        ASSERT_TRUE(high.value && read.value) << r.out;
        const json::Value* list = high.value->Find("warnings");
        ASSERT_TRUE(list && list->kind == json::Value::Kind::Array) << lines[0];
        ASSERT_EQ(list->items.size(), 1u) << lines[0];
        EXPECT_EQ(list->items[0].Find("code")->text, "reading-behind-neutral-point");
        // The sentence follows the language of the locale, but its numbers keep the point in both.
        const std::string expected =
            std::string(lang) == "C.UTF-8"
                ? "Warning: the CG by the x/bSAT read off the chart, 0.515 (185.59 mm), lies behind the neutral "
                  "point of your wing (141.43 mm): the model would be unstable."
                : czech;
        EXPECT_EQ(list->items[0].Find("text")->text, expected);
        EXPECT_EQ(high.value->Find("result")->Find("shown")->Find("position")->text, "185.59");
        // The member is there even when nothing is wrong, as an empty array, so a reader of the
        // JSON need not test for it.
        const json::Value* none = read.value->Find("warnings");
        ASSERT_TRUE(none && none->kind == json::Value::Kind::Array) << lines[1];
        EXPECT_TRUE(none->items.empty()) << lines[1];
    }
    // The details' notes say it as well.
    const Outcome details = Run({"--details", "high.lumavek"}, "", "cs_CZ.UTF-8");
    EXPECT_EQ(details.status, 0) << details.err;
    EXPECT_NE(details.out.find("  - Pozor: těžiště z odečtené hodnoty x/bSAT = 0,515 (185,59 mm)"), std::string::npos)
        << details.out;
}

// Checks the JSON against Evaluate for the same models held in memory: whatever is lost in saving,
// loading or printing shows up as a difference.
TEST_F(CalcTest, JsonForEachLayout)
{
    const Model models[] = {kClassic, kBiplane, kCanard, kWingFinal, WingRead(), kWingMarker};
    std::vector<std::string> args{"--json"};
    for (std::size_t i = 0; i < std::size(models); ++i) {
        Write("m" + std::to_string(i) + ".lumavek", models[i]);
        args.push_back("m" + std::to_string(i) + ".lumavek");
    }
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), std::size(models)) << r.out;
    // Where a flying wing's x/bSAT came from: worked out without a chart, the stored reading, or
    // the marker. Null stands for the layouts that have no such source, and for them the member
    // must be absent.
    const char* sources[] = {nullptr, nullptr, nullptr, "calculation", "reading", "marker"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Evaluation e = Evaluate(models[i], CzechFormat("."));
        const auto parsed = json::Parse(lines[i]);
        ASSERT_TRUE(parsed.value) << lines[i];
        const json::Value& v = *parsed.value;
        EXPECT_EQ(v.Find("file")->text, "m" + std::to_string(i) + ".lumavek");
        EXPECT_EQ(v.Find("layout")->text, LayoutKey(models[i].layout));
        const json::Value* fields = v.Find("fields");
        ASSERT_TRUE(fields);
        ASSERT_EQ(fields->members.size(), models[i].texts.size());
        // The parser keeps an object's members in a sequence, so this loop checks the order of the
        // fields as well as their names and texts.
        for (std::size_t k = 0; k < fields->members.size(); ++k) {
            EXPECT_EQ(fields->members[k].first, Fields(models[i].layout)[k].name);
            EXPECT_EQ(fields->members[k].second.text, models[i].texts[k]);
        }
        const json::Value* result = v.Find("result");
        ASSERT_TRUE(result) << lines[i];
        // Full precision: the number reads back to the very double.
        EXPECT_EQ(Bits(Number(result->Find("cgPosition"))), Bits(e.cgPosition)) << lines[i];
        EXPECT_EQ(Bits(Number(result->Find("cgPercent"))), Bits(e.cgPercent)) << lines[i];
        // The shown texts are the rounded figures, kept apart from the full-precision numbers
        // above.
        EXPECT_EQ(result->Find("shown")->Find("position")->text, e.shownPosition);
        EXPECT_EQ(result->Find("shown")->Find("percent")->text, e.shownPercent);
        if (sources[i]) {
            EXPECT_EQ(v.Find("resultSource")->text, sources[i]);
            EXPECT_EQ(Bits(Number(result->Find("acFraction"))), Bits(e.acFraction));
            EXPECT_TRUE(v.Find("stage1"));
        } else {
            EXPECT_FALSE(v.Find("resultSource"));
        }
    }
    // Looked for in the raw line because the spelling and order of the members count here. The
    // canard's shown position has no sign; "side" says which way it is measured, while cgPosition
    // stays negative.
    EXPECT_NE(lines[2].find(R"("shown": {"position": ")" + Evaluate(kCanard, CzechFormat(".")).shownPosition +
                            R"(", "side": "ahead", )"),
              std::string::npos)
        << lines[2];
    EXPECT_NE(lines[4].find(R"("shown": {"position": "125.93", "percent": "41.98", "acFraction": "0.236"})"),
              std::string::npos)
        << lines[4];
}

// Gives a model four balance checks, one for each kind of answer: a CG measured directly, two
// supports with scale readings, a model held at its target, and a pair of supports that can't be
// worked out. The tests address them by index, 0 to 3.
Model WithChecks(Model m)
{
    // No method is set, and the output names this entry a measured CG position, so that is the
    // method an entry starts with.
    BalanceEntry measured;
    measured.date = "2026-12-20";
    measured.cg = "112";
    BalanceEntry supports;
    supports.date = "2026-12-20";
    supports.method = BalanceMethod::TwoSupports;
    // Front and rear readings add up to 1475 + 834 = 2309 g. The CG lies at -50 + 293 · 834 / 2309
    // = 55.83 mm, where 293 mm is the distance between the supports.
    supports.front = BalancePoint{"-50", "1475"};
    supports.rear = BalancePoint{"243", "834"};
    supports.scaleStep = "1";
    supports.positionStep = "1";
    supports.batteryMass = "180";
    supports.ballastAt = "-150";
    BalanceEntry held;
    held.date = "2026-12-21";
    held.method = BalanceMethod::HeldAtTarget;
    // No mass is given for the model. The tail reading and its distance from the support still fix
    // the moment to be balanced, so ballast can be worked out but a CG can't.
    held.tail = BalancePoint{"600", "138"};
    held.ballastAt = "-200";
    // A copy of the good entry with the rear support moved onto the front one, at -50. The
    // distance between them becomes 0, and the check must give an error instead of a CG.
    BalanceEntry same = supports;
    same.rear->x = "-50";
    m.balance = {measured, supports, held, same};
    return m;
}

// --details --json: every step by its name at full precision, the neutral
// point and the range that satisfy CG = NP − margin/100 · mean chord, and an
// answer for each balance check with what its method cannot give left out.
TEST_F(CalcTest, DetailsJsonForEachLayout)
{
    // The three flying wings have no balance checks, so for them the test expects the "balance"
    // member to be missing altogether.
    const Model models[] = {WithChecks(kClassic), WithChecks(kBiplane), WithChecks(kCanard), kWingFinal, WingRead(),
                            kWingMarker};
    std::vector<std::string> args{"--details", "--json"};
    for (std::size_t i = 0; i < std::size(models); ++i) {
        Write("m" + std::to_string(i) + ".lumavek", models[i]);
        args.push_back("m" + std::to_string(i) + ".lumavek");
    }
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), std::size(models)) << r.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The details computed in the test process; the program's figures are compared with these
        // bit by bit.
        const DetailsEvaluation expected = EvaluateDetails(models[i]);
        ASSERT_FALSE(expected.error);
        const auto parsed = json::Parse(lines[i]);
        ASSERT_TRUE(parsed.value) << lines[i];
        const json::Value& v = *parsed.value;
        ASSERT_TRUE(v.Find("result"));
        const json::Value* d = v.Find("details");
        ASSERT_TRUE(d) << lines[i];
        const json::Value* steps = d->Find("steps");
        ASSERT_TRUE(steps);
        ASSERT_EQ(steps->members.size(), expected.details.Steps.size());
        // Steps are matched by index, so a step added, renamed or moved on one side alone fails
        // here.
        for (std::size_t k = 0; k < steps->members.size(); ++k) {
            EXPECT_EQ(steps->members[k].first, expected.details.Steps[k].Name);
            EXPECT_EQ(Bits(Number(&steps->members[k].second)), Bits(expected.details.Steps[k].Value))
                << steps->members[k].first;
        }
        const double np = Number(d->Find("neutralPoint")), mac = Number(d->Find("meanChord"));
        EXPECT_EQ(Bits(np), Bits(expected.details.NeutralPoint));
        EXPECT_EQ(Bits(mac), Bits(expected.details.MeanChord));
        EXPECT_EQ(Bits(Number(d->Find("meanChordLeadingEdge"))), Bits(expected.details.MeanChordLeadingEdge));
        EXPECT_EQ(Bits(Number(d->Find("cgPercentOfMeanChord"))), Bits(expected.details.CgPercentOfMeanChord));
        const json::Value* range = d->Find("cgRange");
        // One row for each static margin from 0 to 20 %, hence 21 rows, with the index doubling as
        // the margin.
        ASSERT_TRUE(range && range->items.size() == 21);
        for (std::size_t k = 0; k < range->items.size(); ++k) {
            const json::Value& row = range->items[k];
            ASSERT_EQ(row.members.size(), 3u);
            EXPECT_EQ(Number(row.Find("margin")), static_cast<double>(k));
            // Row 0 is the neutral point itself, and each further row lies 1 % of the mean chord
            // ahead of the one before. The position is formed anew here, so its last bits may
            // differ; the 1 in the tolerance keeps it usable when the neutral point is near 0.
            EXPECT_NEAR(Number(row.Find("cgPosition")), np - k / 100.0 * mac, 1e-9 * (1 + std::fabs(np)));
        }
        // The window's result, not one formed from the details.
        EXPECT_EQ(Bits(Number(v.Find("result")->Find("cgPosition"))), Bits(expected.details.CgPosition));
        ASSERT_TRUE(d->Find("notes") && d->Find("notes")->kind == json::Value::Kind::Array);
        const json::Value* balance = v.Find("balance");
        if (models[i].balance.empty()) {
            EXPECT_FALSE(balance);
            continue;
        }
        ASSERT_TRUE(balance && balance->items.size() == 4) << lines[i];
        const json::Value& measured = balance->items[0];
        // A CG measured directly says nothing about the mass or the scale, so these three have to
        // be left out rather than written as 0.
        EXPECT_FALSE(measured.Find("mass") || measured.Find("ballast") || measured.Find("uncertainty"));
        EXPECT_EQ(Bits(Number(measured.Find("margin"))), Bits(*expected.balance[0].result.Margin));
        EXPECT_EQ(measured.Find("verdict")->text, VerdictKey(*expected.balance[0].result.Verdict));
        const json::Value& supports = balance->items[1];
        // The sum of the two scale readings, 1475 + 834, the same for each layout because the
        // checks are the same.
        EXPECT_EQ(Number(supports.Find("mass")), 2309);
        EXPECT_EQ(Bits(Number(supports.Find("cgPosition"))), Bits(*expected.balance[1].result.CgPosition));
        EXPECT_EQ(supports.Find("verdict")->text, VerdictKey(*expected.balance[1].result.Verdict));
        EXPECT_TRUE(supports.Find("uncertainty")->Find("cg") && supports.Find("uncertainty")->Find("margin"));
        // CG 55.83 mm: behind the target, the nose place given takes the
        // ballast; ahead of it, ballast there would have to come off, and the
        // tailplane's quarter-chord point takes it instead.
        const std::optional<double> at = expected.details.CgPosition < *expected.balance[1].result.CgPosition
                                             ? std::optional<double>(-150)
                                             : expected.details.TailBallastAt;
        ASSERT_TRUE(at) << lines[i];
        EXPECT_EQ(Bits(Number(supports.Find("ballast")->Find("at"))), Bits(*at));
        EXPECT_GT(Number(supports.Find("ballast")->Find("mass")), 0);
        EXPECT_EQ(Bits(Number(supports.Find("batteryShift"))), Bits(*expected.balance[1].result.BatteryShift));
        EXPECT_EQ(supports.Find("batteryShiftUnlikely")->boolean, true);  // 694 mm, more than the root chord
        // The advice is English because Run uses C.UTF-8 unless told otherwise, and it has to be
        // built with the same format here.
        EXPECT_EQ(supports.Find("advice")->text,
                  BalanceAdviceText(expected.balance[1].result, TFormat{Language::English, "."}));
        const json::Value& held = balance->items[2];
        // Without the model's mass the tail reading can't be turned into a CG, so margin and
        // verdict, which rest on the CG, are missing too.
        EXPECT_FALSE(held.Find("cgPosition") || held.Find("margin") || held.Find("verdict")) << lines[i];
        EXPECT_EQ(Bits(Number(held.Find("ballast")->Find("mass"))), Bits(*expected.balance[2].result.BallastMass));
        // Kept before the reference was: today's numbers, and said so.
        EXPECT_EQ(Bits(Number(held.Find("heldAt"))), Bits(expected.details.CgPosition));
        EXPECT_FALSE(held.Find("heldAtKept")->boolean);
        EXPECT_FALSE(held.Find("reference")->Find("kept")->boolean);
        EXPECT_EQ(Bits(Number(held.Find("reference")->Find("targetCg"))), Bits(expected.details.CgPosition));
        EXPECT_EQ(held.Find("note")->text,
                  "the dimensions at the time of measuring are not stored; the support's place is not stored: "
                  "worked out with today's target CG, " +
                      NumberToText(RoundToDigit(expected.details.CgPosition, -2), ".") + " mm");
        // The failing entry carries its error in its own place, and the three before it keep their
        // answers.
        EXPECT_EQ(balance->items[3].Find("error")->text, "The supports must not stand at the same place.");
    }
}

// Each piece is looked for from the start of the output, so this test covers wording and separator
// but not the order of the sections.
TEST_F(CalcTest, DetailsTextWithTheLocalesSeparator)
{
    Write("m.lumavek", WithChecks(kClassic));
    const Outcome r = Run({"--details", "m.lumavek"}, "", "cs_CZ.UTF-8");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string sep = ".";
    try {
        sep = std::string(1, std::use_facet<std::numpunct<char>>(std::locale("cs_CZ.UTF-8")).decimal_point());
    } catch (const std::exception&) {
    }
    // The model is built again from the same constants, so the neutral point expected below
    // belongs to the file the program read.
    const DetailsEvaluation d = EvaluateDetails(WithChecks(kClassic));
    for (const std::string& part : std::vector<std::string>
         {"  Výsledek: těžiště ", "  Podrobnosti\n", "    Neutrální bod " + NumberToText(RoundToDigit(d.details.NeutralPoint, -2), sep) + " mm",
          "      *  5 %: ", "  Kontroly vyvážení\n    2026-12-20, změřená poloha těžiště\n",
          "    2026-12-20, dvě podpěry\n      Hmotnost modelu 2309 g\n", "těžký na čumák",
          "      Podpěry nesmějí stát na stejném místě.\n", "    Kroky výpočtu\n      náběžná hrana SAT křídla = "})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    // Without --details the output stays as it was.
    EXPECT_EQ(Run({"m.lumavek"}).out.find("Podrobnosti"), std::string::npos);
}

// One run, one format: the words in the locale's language and every number with one separator, the
// details' assumptions and notes included; JSON with the point in every
// locale. A table of lines for one model of each layout, then the rule for
// the whole output.
TEST_F(CalcTest, EachRunWritesOneSeparatorThroughout)
{
    // The index in this array is what Row::model refers to. The flying wing is the one with the
    // high reading because its notes and warning are full of decimal numbers.
    const Model models[] = {kClassic, kBiplane, kCanard, WingReadHigh()};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < std::size(models); ++i) {
        files.push_back("m" + std::to_string(i) + ".lumavek");
        Write(files.back(), models[i]);
    }
    // One expected line: the model it belongs to, the locale it is printed in, and the full line
    // with its indentation.
    struct Row {
        std::size_t model;
        const char* locale;
        std::string line;
    };
    // For model 0 the tail area is 500 · 125 = 62500 mm² and the wing area 1500 · 200 = 300000
    // mm². With the arm of 771.71 mm and the wing's mean aerodynamic chord of 204.17 mm the tail
    // volume is 0.2083 · 771.71 / 204.17 = 0.787, and the shift is 0.35 · 0.2083 · 771.71 = 56.27
    // mm.
    const Row rows[] = {
        {0, "C", "  Result: CG 108.79 mm from the wing's leading edge, 43.52 % of the wing's root chord"},
        {0, "C", "    Tail arm 771.71 mm, tail volume 0.787, tailplane efficiency 0.35, neutral point shift 56.27 mm"},
        {0, "C", "      - The neutral point lies behind the wing's aerodynamic centre by 0.35 × tail volume × the "
                 "wing's MAC (0.35 stands for the tailplane's efficiency in the wing's downwash)."},
        {0, "en_US.UTF-8", "      - The neutral point lies behind the wing's aerodynamic centre by 0.35 × tail volume × "
                           "the wing's MAC (0.35 stands for the tailplane's efficiency in the wing's downwash)."},
        {0, "cs_CZ.UTF-8", "  Výsledek: těžiště 108,79 mm od náběžné hrany křídla, 43,52 % hloubky křídla"},
        {0, "cs_CZ.UTF-8", "      - Neutrální bod leží za aerodynamickým středem křídla o 0,35 × objemový koeficient VOP × "
                           "hloubka SAT křídla (0,35 vyjadřuje účinnost VOP v proudu za křídlem)."},
        {1, "C", "  Result: CG 78.27 mm from the wing's leading edge, 39.13 % of the wing's root chord"},
        {1, "C", "      - The neutral point lies behind the equivalent wing's aerodynamic centre by 0.35 × tail "
                 "volume × the equivalent wing's MAC."},
        {1, "cs_CZ.UTF-8", "      - Neutrální bod leží za aerodynamickým středem náhradního křídla o 0,35 × objemový "
                           "koeficient VOP × hloubka SAT náhradního křídla."},
        {2, "C", "  Result: CG 57.99 mm ahead of the wing's leading edge, 23.2 % of the wing's root chord"},
        {2, "C", "    Foreplane arm 641.74 mm, foreplane volume 0.566, ratio of the lift slopes 0.966, neutral point "
                 "shift forwards 111.53 mm"},
        {2, "cs_CZ.UTF-8", "  Výsledek: těžiště 57,99 mm před náběžnou hranou křídla, 23,2 % hloubky křídla"},
        {3, "C", "Warning: the CG by the x/bSAT read off the chart, 0.515 (185.59 mm), lies behind the neutral point "
                 "of your wing (141.43 mm): the model would be unstable."},
        {3, "C", "      - Warning: the CG by the x/bSAT read off the chart, 0.515 (185.59 mm), lies behind the neutral "
                 "point of your wing (141.43 mm): the model would be unstable."},
        {3, "C", "      - At an aspect ratio below 6 the aerodynamic centre's position x/bSAT is read off chart 1, "
                 "whose curves are drawn for a taper of 0.2 (the chart holds for its whole class of tapers)."},
        {3, "C", "      - The value read off the chart, x/bSAT = 0.515, differs from the value worked out for your wing "
                 "(0.259) by 25.6 % MAC."},
        {3, "cs_CZ.UTF-8", "      - Pozor: těžiště z odečtené hodnoty x/bSAT = 0,515 (185,59 mm) leží za neutrálním bodem "
                           "vašeho křídla (141,43 mm): model by byl nestabilní."},
        {3, "cs_CZ.UTF-8", "      - Při štíhlosti pod 6 se poloha aerodynamického středu x/bSAT odečítá z grafu 1, jehož "
                           "křivky jsou nakresleny pro zúžení 0,2 (graf platí pro celou třídu zúžení)."},
        {3, "cs_CZ.UTF-8", "      - Odečtená hodnota x/bSAT = 0,515 se liší od hodnoty vypočtené pro vaše křídlo (0,259) "
                           "o 25,6 % SAT."},
    };
    const auto separatorOf = [](const std::string& locale) {
        // Asks the system rather than assuming a comma, so the expectation follows the machine the
        // test runs on.
        try {
            return std::use_facet<std::numpunct<char>>(std::locale(locale)).decimal_point();
        } catch (const std::exception&) {
            return '.';  // a locale the system lacks: the program falls back to C as well
        }
    };
    for (const char* locale : {"C", "en_US.UTF-8", "cs_CZ.UTF-8"}) {
        SCOPED_TRACE(locale);
        const bool czech = std::string(locale).starts_with("cs");
        // The separator expected throughout the text output: the system's for Czech, and the point
        // for both English locales.
        const char sep = czech ? separatorOf(locale) : '.';
        for (std::size_t i = 0; i < std::size(models); ++i) {
            const Outcome r = Run({"--details", files[i]}, "", locale);
            EXPECT_EQ(r.status, 0) << r.err;
            for (const Row& row : rows) {
                // A row counts for one model and one locale; the general checks below still run
                // for each combination, even where the table has no row.
                if (row.model != i || std::string(row.locale) != locale) continue;
                // A Czech locale the system lacks gives the point.
                const std::string line =
                    czech && sep == '.' ? std::regex_replace(row.line, std::regex("([0-9]),([0-9])"), "$1.$2") : row.line;
                // The line feeds at both ends ask for a whole line, so neither a longer line nor a
                // different indentation passes.
                EXPECT_NE(r.out.find("\n" + line + "\n"), std::string::npos) << line << "\n" << r.out;
            }
            // Not one number with the other separator, anywhere.
            const std::regex other(sep == ',' ? "[0-9][.][0-9]" : "[0-9],[0-9]");
            // Holds positions inside the searched string and no copy, so that string has to
            // outlive it; r and j do, as both last to the end of the loop body.
            std::smatch found;
            EXPECT_FALSE(std::regex_search(r.out, found, other)) << found.str() << "\n" << r.out;
            // The result line must not appear in the other language either.
            EXPECT_EQ(r.out.find(czech ? "Result:" : "Výsledek:"), std::string::npos) << r.out;
            // English throughout: not one Czech letter in the details either.
            if (!czech)
                for (const char* letter : {"á", "č", "ě", "í", "ř", "š", "ů", "ý", "ž"})
                    EXPECT_EQ(r.out.find(letter), std::string::npos) << letter << "\n" << r.out;
            // JSON: the point in every text, whatever the locale.
            const Outcome j = Run({"--details", "--json", files[i]}, "", locale);
            EXPECT_EQ(j.status, 0) << j.err;
            // Searched over the raw JSON, so notes and warnings within strings are covered as well
            // as the numbers.
            EXPECT_FALSE(std::regex_search(j.out, found, std::regex("[0-9],[0-9]"))) << found.str() << "\n" << j.out;
        }
    }
}

// A check held at the target, made with R = 10, answers the same after R
// is changed to 3: its CG about the place it was held at (109.81 mm), its
// margin and verdict against its own reference, and today's margin beside.
TEST_F(CalcTest, AKeptCheckAnswersTheSameAfterAChange)
{
    // The last text is R, the margin aimed at, in percent. The neutral point lies at 130.23 mm and
    // the mean aerodynamic chord is 204.17 mm, so the target is 130.23 - 0.10 · 204.17 = 109.81
    // mm.
    Model m = Made(Layout::Classic, {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"});
    BalanceEntry held;
    held.date = "2026-12-21";
    held.method = BalanceMethod::HeldAtTarget;
    held.tail = BalancePoint{"600", "10"};
    // The mass lets the held check give a CG, which the entry in WithChecks can't do without one.
    held.mass = "2000";
    held.ballastAt = "-200";
    // Stores in the entry what it was measured against. It has to run while R is still 10; after
    // the change it would keep the new target and the check would no longer show anything.
    KeepReference(held, EvaluateDetails(m).details);
    // The reference is kept as text rounded to hundredths, and later answers are worked out from
    // that text.
    EXPECT_EQ(*held.heldAt, "109.81");
    m.balance = {held};
    Write("before.lumavek", m);
    // Just R changes; the balance entry with its stored reference goes into both files unaltered.
    m.texts[9] = "3";
    Write("after.lumavek", m);
    // 109.81 + 10 · 490.19 / 2000 = 112.26 mm; (130.23 − 112.26) / 204.17 = 8.8 %.
    const std::string answer = "    2026-12-21, supported at the target CG\n"
                               "      Model's mass 2000 g\n"
                               "      CG 112.26 mm (target 109.81 mm)\n"
                               "      Actual static margin 8.8 % MAC (band 5 to 15 %)\n"
                               "      Verdict: fine: the CG lies within the band\n"
                               "      Balanced within the band, nothing needs changing. The CG lies 2.45 mm behind the "
                               "target CG.\n";
    const Outcome before = Run({"--details", "before.lumavek"});
    EXPECT_EQ(before.status, 0) << before.err;
    EXPECT_NE(before.out.find("  Balance checks\n" + answer), std::string::npos) << before.out;
    // As long as the dimensions are those of the measurement there is nothing to point out, so no
    // note may be printed.
    EXPECT_EQ(before.out.find("Note"), std::string::npos) << before.out;
    const Outcome after = Run({"--details", "after.lumavek"});
    EXPECT_EQ(after.status, 0) << after.err;
    // R doesn't move the neutral point, so today's margin is 8.8 % again, but the target becomes
    // 130.23 - 0.03 · 204.17 = 124.1 mm.
    EXPECT_NE(after.out.find("  Balance checks\n" + answer +
                             "      Note: measured with other dimensions of the model; by today's dimensions a margin "
                             "of 8.8 % (fine), target 124.1 mm\n"),
              std::string::npos)
        << after.out;

    // Returns the entry by value, as the parsed document ends with the call. EXPECT is used
    // because ASSERT can't stand in a function that returns something; a failed parse gives an
    // empty value instead.
    const auto check = [&](const char* file) {
        const Outcome r = Run({"--details", "--json", file});
        const auto parsed = json::Parse(r.out);
        EXPECT_TRUE(parsed.value) << r.out;
        return parsed.value ? parsed.value->Find("balance")->items.at(0) : json::Value{};
    };
    const json::Value was = check("before.lumavek"), is = check("after.lumavek");
    for (const char* key : {"cgPosition", "margin"}) EXPECT_EQ(Number(is.Find(key)), Number(was.Find(key))) << key;
    // 109.81 + 10 · (600 - 109.81) / 2000 = 112.26095. The tight tolerance shows that the kept,
    // rounded 109.81 is used and not the target at full precision.
    EXPECT_NEAR(Number(is.Find("cgPosition")), 112.26095, 1e-9);
    EXPECT_EQ(is.Find("verdict")->text, "within");
    EXPECT_EQ(Number(is.Find("heldAt")), 109.81);
    EXPECT_TRUE(is.Find("heldAtKept")->boolean);
    EXPECT_EQ(Number(is.Find("reference")->Find("targetCg")), 109.81);
    EXPECT_TRUE(is.Find("reference")->Find("kept")->boolean);
    EXPECT_FALSE(was.Find("reference")->Find("differsToday")->boolean);
    EXPECT_TRUE(is.Find("reference")->Find("differsToday")->boolean);
    // The "today" block is present when the dimensions differ from the kept reference, and left
    // out otherwise.
    EXPECT_FALSE(was.Find("today"));
    EXPECT_EQ(is.Find("today")->Find("verdict")->text, "within");
    // Within 1e-9 of 124.1, so today's target is given here in its rounded form.
    EXPECT_NEAR(Number(is.Find("today")->Find("targetCg")), 124.1, 1e-9);
}

// A lone "-" means standard input, even after "--", while "--" makes -x.lumavek a file name
// instead of an unknown option.
TEST_F(CalcTest, StandardInputAndTheEndOfOptions)
{
    Write("-x.lumavek", kClassic);
    const Outcome r = Run({"--json", "--", "-", "-x.lumavek"}, Serialize(WingRead()));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    // rfind with position 0 can match at the very start alone, so this reads as "starts with" and
    // does not search the rest of the line.
    EXPECT_EQ(lines[0].rfind(R"({"file": "-", "layout": "flying-wing")", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(R"({"file": "-x.lumavek", "layout": "classic")", 0), 0u) << lines[1];
}

TEST_F(CalcTest, EveryFailingFileHasItsLineAndTheRestIsComputed)
{
    Write("good.lumavek", kClassic);
    // An empty field is a model that may be saved but not calculated: Write accepts it, and the
    // error comes later, from reading the number.
    Model empty = kClassic;
    empty.texts[1] = "";
    Write("empty.lumavek", empty);
    // Written by hand, since Serialize would not produce this version or layout. The version has
    // to be judged first: the message expected is about the newer format, not about the unknown
    // layout.
    std::ofstream(folder_ / "newer.lumavek")
        << R"({"format": "lumavek-model", "version": 3, "layout": "rocket", "fields": {}})";
    // The good file stands between failing ones, so the test shows that a failure neither stops
    // the run nor spoils the results after it. The status is still 1.
    const Outcome text = Run({"missing.lumavek", "good.lumavek", "newer.lumavek", "empty.lumavek"});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err,
              "missing.lumavek: The file does not exist.\n"
              "newer.lumavek: The model was saved by a newer version of the program (format 3).\n"
              "empty.lumavek: '' is not a valid floating point value.\n");
    EXPECT_NE(text.out.find("good.lumavek: Conventional layout"), std::string::npos);

    // With --json a failing file keeps its place in standard output as an object with "error", so
    // line i belongs to argument i, and it gets its line on standard error as well.
    const Outcome json = Run({"--json", "missing.lumavek", "good.lumavek", "newer.lumavek"}, "", "cs_CZ.UTF-8");
    EXPECT_EQ(json.status, 1);
    const auto lines = Lines(json.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"file": "missing.lumavek", "error": "Model „missing.lumavek“ nelze otevřít. Soubor neexistuje."})");
    EXPECT_EQ(lines[2], R"({"file": "newer.lumavek", "error": "Model „newer.lumavek“ nelze otevřít. Model byl uložen novější verzí programu (formát 3)."})");
    EXPECT_EQ(json.err, "missing.lumavek: Soubor neexistuje.\n"
                        "newer.lumavek: Model byl uložen novější verzí programu (formát 3).\n");
}

// Texts of 64 digits, the most a field takes, in every field of every
// layout: each file among others is computed or gives its one line, the
// others' results are kept, and nothing aborts (--details, --json, and the
// template's helper).
TEST_F(CalcTest, SixtyFourDigitsAmongOtherFiles)
{
    // The largest value 64 characters can spell, just under 1e64.
    const std::string nines(64, '9');
    // Two characters, 61 zeros and a 1 make 64 characters again, for a value of 1e-62, close to
    // zero without being it.
    const std::string tiny = "0." + std::string(61, '0') + "1";
    // The good files stand on both sides of the extreme one, so a failure is tested for its effect
    // on results before it and after it.
    Write("a.lumavek", kClassic);
    Write("b.lumavek", kCanard);
    Write("d.lumavek", kWingFinal);
    // The four models have 40 fields in all. With two texts for each and three runs per text that
    // makes up to 240 runs of the program.
    for (const Model& base : {kClassic, kBiplane, kCanard, kWingFinal}) {
        for (std::size_t field = 0; field < base.texts.size(); ++field) {
            for (const std::string& text : {nines, tiny}) {
                Model m = base;
                m.texts[field] = text;
                // Texts that the model's own rules refuse can't be in a saved file, and Write
                // would report them as a failure, so they are passed over.
                if (Check(m, "h.lumavek")) continue;
                Write("h.lumavek", m);
                // Puts layout, field and text into each failure message, which would otherwise not
                // tell which of the many combinations it came from.
                SCOPED_TRACE(std::string(LayoutKey(m.layout)) + " field " + std::to_string(field) + " " + text);
                for (const std::vector<std::string>& options :
                     {std::vector<std::string>{"--details"}, std::vector<std::string>{"--json", "--details"}}) {
                    std::vector<std::string> args = options;
                    for (const char* file : {"a.lumavek", "b.lumavek", "h.lumavek", "d.lumavek"}) args.push_back(file);
                    const Outcome r = Run(args);
                    // Computed (0) or refused (1). A crash would show as 128 plus the signal, and
                    // a program that could not be started as 127.
                    ASSERT_TRUE(r.status == 0 || r.status == 1) << r.status << " " << r.err;
                    // The number of options tells the two output forms apart: one option is text,
                    // where a block starts with the name and a colon; two are JSON, where the line
                    // starts with the file member.
                    for (const char* kept : {"a.lumavek", "b.lumavek", "d.lumavek"})
                        EXPECT_NE(r.out.find(options.size() == 1 ? std::string(kept) + ": "
                                                                 : "{\"file\": \"" + std::string(kept) + "\""),
                                  std::string::npos)
                            << kept;
                    // The single line must belong to h.lumavek, so none of its neighbours may be
                    // blamed.
                    if (r.status == 1) {
                        EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
                        EXPECT_EQ(r.err.rfind("h.lumavek: ", 0), 0u) << r.err;
                    }
                }
                // The template is written to t.svg in the test's folder and each run uses the same
                // name; here too a refusal is one line.
                const Outcome t = Run({"--template", "t.svg", "h.lumavek"});
                ASSERT_TRUE(t.status == 0 || t.status == 1) << t.status << " " << t.err;
                if (t.status == 1) EXPECT_EQ(Lines(t.err).size(), 1u) << t.err;
            }
        }
    }
}

// A locale whose decimal point is several bytes (ps_AF: U+066B, "٫") has
// all of it in the text output. The locale is made into the test's own
// folder, where the system has none.
TEST_F(CalcTest, DecimalPointOfSeveralBytes)
{
    const fs::path locales = folder_ / "locales";
    fs::create_directories(locales);
    const std::string make = "localedef -i ps_AF -f UTF-8 '" + (locales / "ps_AF.UTF-8").string() + "' >/dev/null 2>&1";
    // The exit code and the folder are both checked, as a missing localedef or missing locale
    // sources would otherwise look like a fault of the program. In that case the test is skipped.
    if (std::system(make.c_str()) != 0 || !fs::exists(locales / "ps_AF.UTF-8")) GTEST_SKIP() << "localedef cannot make ps_AF";
    const char* previous = std::getenv("LOCPATH");
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv that
    // follows.
    const std::string kept = previous ? previous : "";
    ::setenv("LOCPATH", locales.c_str(), 1);
    Write("classic.lumavek", kClassic);
    // The child inherits LOCPATH from this process, which is why the variable is set here before
    // the run.
    const Outcome r = Run({"classic.lumavek"}, "", "ps_AF.UTF-8");
    // Put back before the first ASSERT, which could leave the test early and pass the changed path
    // on to the tests that follow.
    if (previous) ::setenv("LOCPATH", kept.c_str(), 1);
    else ::unsetenv("LOCPATH");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  R      10\u066B5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\u066B"), std::string::npos);
    // Every byte of the point, never its first alone.
    EXPECT_EQ(r.out.find("\xD9 "), std::string::npos);
    // Walks over every D9 byte of the output and asks for AB after it, so a separator cut to its
    // first byte is found wherever a number is printed.
    for (std::size_t at = r.out.find('\xD9'); at != std::string::npos; at = r.out.find('\xD9', at + 1))
        EXPECT_EQ(r.out.substr(at, 2), "\xD9\xAB");
}

// A model's name and note, and a file's name, reach the terminal with
// their control characters escaped: no title set, no screen cleared, no
// colour, no bell, no line overwritten, no text reversed.
TEST_F(CalcTest, ControlCharactersAreEscaped)
{
    Model m = kClassic;
    // The literal is split after \x07 because \x takes every hex digit that follows: \x07B would
    // be a single escape.
    m.name = "A\x1b]0;title\x07" "B\u009b" "31m\u202e" "C\rD\x7f";
    // The tab is meant to come through unchanged, while the escape character before it is not.
    m.note = "\x1b[2J\tnote";
    Write("controls.lumavek", m);
    // The broken content makes this file fail, which brings its name into the error output; the
    // model above covers standard output.
    const std::string bad = "bad\x1b[31m.lumavek";
    std::ofstream(folder_ / bad) << "{";
    for (const char* lang : {"C.UTF-8", "cs_CZ.UTF-8"}) {
        SCOPED_TRACE(lang);
        const Outcome r = Run({"controls.lumavek", bad}, "", lang);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("A\\x1b]0;title\\x07B\\u009b31m\\u202eC\\x0dD\\x7f"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\\x1b[2J\tnote"), std::string::npos) << r.out;
        EXPECT_EQ(r.err.rfind("bad\\x1b[31m.lumavek: ", 0), 0u) << r.err;
        for (const std::string& text : {r.out, r.err}) {
            for (const char c : text) {
                // Bytes of UTF-8 letters are 0x80 and above and would be negative in a signed
                // char; as unsigned values they pass the test against 0x20.
                const auto b = static_cast<unsigned char>(c);
                EXPECT_TRUE(b >= 0x20 || b == '\n' || b == '\t') << int(b);
                EXPECT_NE(b, 0x7F);
            }
            // In UTF-8 these two characters consist of bytes above 0x7F, which the loop lets
            // through, so they have to be looked for as a whole.
            EXPECT_EQ(text.find("\u009b"), std::string::npos);
            EXPECT_EQ(text.find("\u202e"), std::string::npos);
        }
    }
    // JSON has its own escapes, and keeps the name as it is.
    const Outcome j = Run({"--json", "controls.lumavek"});
    EXPECT_NE(j.out.find("\"name\": \"A\\u001b]0;title\\u0007B"), std::string::npos) << j.out;
}

// Wrong use gives status 2, apart from the 1 of a file that failed, with nothing on standard
// output and two lines on standard error: what is wrong and where to find help.
TEST_F(CalcTest, UsageErrors)
{
    // No arguments, an option without a file, an unknown long option in front of a file, and an
    // unknown short one.
    for (const auto& args : {std::vector<std::string>{}, {"--json"}, {"--frobnicate", "m.lumavek"}, {"-j"}}) {
        const Outcome r = Run(args);
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Lines(r.err).size(), 2u) << r.err;
        EXPECT_NE(r.err.find("lumavek-calc --help"), std::string::npos);
    }
    EXPECT_EQ(Run({"--nope"}).err, "lumavek-calc: unknown option '--nope'\nTry 'lumavek-calc --help' for more information.\n");
    EXPECT_EQ(Run({}, "", "cs_CZ.UTF-8").err, "lumavek-calc: chybí soubor s modelem\nNápovědu vypíše „lumavek-calc --help“.\n");
}

TEST_F(CalcTest, HelpAndVersion)
{
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: lumavek-calc [--json] [--details] [--] FILE...\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("      --details  "), std::string::npos) << help.out;
    // The short option and the Czech usage line are checked together.
    EXPECT_EQ(Run({"-h"}, "", "cs_CZ.UTF-8").out.rfind("Použití: lumavek-calc", 0), 0u);
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lumavek-calc (Lumavek " LUMAVEK_VERSION ")\n");
    // An output that takes nothing: a failure said in one line.
    for (const char* option : {"--help", "--version", "-V"}) {
        // Every write to /dev/full fails for lack of space. Short output may wait in a buffer
        // until the program ends, so the error has to be noticed when the buffer is flushed, and
        // it must change the exit status.
        const Outcome full = Run({option}, "", "C.UTF-8", "/dev/full");
        EXPECT_EQ(full.status, 1) << option;
        EXPECT_EQ(full.err, "lumavek-calc: cannot write to standard output (No space left on device)\n") << option;
    }
    Write("m.lumavek", kClassic);
    // The model itself is computed without trouble; status 1 comes from the lost output alone.
    const Outcome results = Run({"--json", "m.lumavek"}, "", "C.UTF-8", "/dev/full");
    EXPECT_EQ(results.status, 1);
    EXPECT_EQ(Lines(results.err).size(), 1u);
}

// Reads the program's dynamic section, which names the libraries it asks for directly and not
// those that its libraries load in turn.
TEST_F(CalcTest, LinksNoGuiLibrary)
{
    const std::string command = "readelf -d '" LUMAVEK_CALC_PROGRAM "' > '" + (folder_ / "elf").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string elf = Slurp(folder_ / "elf");
    // Makes sure the list was really read: without a single NEEDED entry the three absences below
    // would hold for any output.
    ASSERT_NE(elf.find("(NEEDED)"), std::string::npos);
    EXPECT_EQ(elf.find("Qt6Gui"), std::string::npos) << elf;
    EXPECT_EQ(elf.find("Qt6Widgets"), std::string::npos) << elf;
    EXPECT_EQ(elf.find("libX11"), std::string::npos) << elf;
}

// The window's path: the texts with the Czech separator into the layout's
// calculation. The command's JSON must give the same doubles.
TEST_F(CalcTest, JsonEqualsTheWindowsCalculationOnRandomModels)
{
    // A fixed seed, so the same standard library draws the same models in each run and a failure
    // can be repeated.
    std::mt19937 random(2126);
    // The numbers are tenths: lengths from 5 to 250, signed fields from -10 to 10, and a margin
    // from 0 to 3.
    std::uniform_int_distribution<int> length(50, 2500), small(-100, 100), margin(0, 30);
    std::vector<std::string> args{"--json"};
    std::vector<Model> models;
    for (int n = 0; n < 400; ++n) {
        const Layout layout = kLayouts[n % 4];
        Model m = Model::Empty(layout);
        const auto fields = Fields(layout);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            int v = fields[i].isSigned ? small(random) : (fields[i].name == "R" ? margin(random) : length(random));
            // Builds the text from whole and tenth: 1234 gives "123.4", 120 gives "12", and -25
            // gives "-2.5", with abs keeping a second minus out of the fraction.
            m.texts[i] = std::to_string(v / 10) + (v % 10 ? "." + std::to_string(std::abs(v % 10)) : "");
            // From -9 to -1 the whole part is 0 and loses the sign, so -5 would come out as "0.5";
            // the minus is put back here.
            if (v < 0 && v > -10) m.texts[i] = "-" + m.texts[i];
        }
        // The layouts take turns by four, so n % 8 == 3 picks every second flying wing for a
        // reading and leaves the others without one.
        if (layout == Layout::FlyingWing && n % 8 == 3) {
            // A stored reading on the chart this wing leads to.
            const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(FlyingWingInputFromTexts(FlyingWingTexts(m, "."), "."));
            // The row is drawn from 0 to 299. The text "0.1" does not fit it, so the comparison
            // below also shows that the result follows the row and not the stored text.
            if (s1.Chart != TWingChart::NoChart)
                m.reading = Reading{static_cast<int>(s1.Chart), static_cast<int>(random() % 300), "0.1", std::nullopt};
        }
        Write("r" + std::to_string(n) + ".lumavek", m);
        args.push_back("r" + std::to_string(n) + ".lumavek");
        models.push_back(m);
    }
    const Outcome r = Run(args);
    const auto lines = Lines(r.out);
    // A model that can't be computed still has its line, which keeps lines and models matched by
    // index.
    ASSERT_EQ(lines.size(), models.size());
    int compared = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const Model& m = models[i];
        const auto parsed = json::Parse(lines[i]);
        ASSERT_TRUE(parsed.value) << lines[i];
        const json::Value* result = parsed.value->Find("result");
        double position = 0, percent = 0;
        // Set when the direct calculation throws. The program must then have given the same
        // message, with a full stop, in its "error" member.
        bool failed = false;
        try {
            switch (m.layout) {
            case Layout::Classic: {
                const auto x = ComputeClassic(ClassicInputFromTexts(ClassicTexts(m, ","), ","));
                position = x.CgPosition, percent = x.CgPercent;
                break;
            }
            case Layout::Biplane: {
                const auto x = ComputeBiplane(BiplaneInputFromTexts(BiplaneTexts(m, ","), ","));
                position = x.CgPosition, percent = x.CgPercent;
                break;
            }
            case Layout::Canard: {
                const auto x = ComputeCanard(CanardInputFromTexts(CanardTexts(m, ","), ","));
                position = x.CgPosition, percent = x.CgPercent;
                break;
            }
            case Layout::FlyingWing: {
                const auto s1 = ComputeFlyingWingStage1(FlyingWingInputFromTexts(FlyingWingTexts(m, ","), ","));
                // Inside the switch, continue goes on with the next model, so such a wing is
                // neither compared nor counted.
                if (s1.Chart != TWingChart::NoChart && !m.reading) continue;  // the marker: the lattice's own tests
                // Without a chart x/bSAT is 0.25. With a reading the value is worked out again
                // from the row, on the chart's 300 rows and its own scale.
                const double fraction =
                    m.reading ? ChartValueAtRow(300, m.reading->row, ChartInfo(s1.Chart).Scale) : 0.25;
                const auto x = ComputeFlyingWingStage2(s1, fraction);
                position = x.CgPosition, percent = x.CgPercent;
                break;
            }
            }
        } catch (const std::exception& e) {
            failed = true;
            EXPECT_EQ(parsed.value->Find("error")->text, WithFullStop(e.what()));
        }
        if (failed) continue;
        ASSERT_TRUE(result) << lines[i];
        EXPECT_EQ(Bits(Number(result->Find("cgPosition"))), Bits(position)) << lines[i];
        EXPECT_EQ(Bits(Number(result->Find("cgPercent"))), Bits(percent)) << lines[i];
        ++compared;
    }
    // Guards against a test that passes by skipping: more than three quarters of the 400 models
    // must really have been compared.
    EXPECT_GT(compared, 300);
}

// ---------------------------------------------------------------- panels

Model Cranked()
{
    Model m = Made(Layout::FlyingWing, {"1500", "300", "130", "330", "5"}, "Crank");
    // Root chord 300, then span, tip chord and offset of each panel on one half of the wing. They
    // agree with the fields above: 250 + 500 is half of 1500, the last chord is 130, and the
    // offsets 80 + 250 make 330.
    m.surfaces = {{"wing", {"300", {{"250", "270", "80"}, {"500", "130", "250"}}}}};
    return m;
}
Model GliderOfPanels()
{
    Model m = Made(Layout::Classic, {"1800", "250", "150", "25", "520", "140", "100", "20", "800", "0"}, "Glider");
    // Again in step with the fields: 400 + 500 is half of 1800, the outer chord is 150 and the
    // offsets add up to 25. The tailplane has no panels and stays a single trapezoid.
    m.surfaces = {{"wing", {"250", {{"400", "250", "0"}, {"500", "150", "25"}}}}};
    return m;
}

// Puts a flying wing and a conventional model side by side, both with a wing of two panels, and
// checks that the text, the stored panels and the computed geometry agree.
TEST_F(CalcTest, PanelsInTextAndJson)
{
    Write("crank.lumavek", Cranked());
    Write("glider.lumavek", GliderOfPanels());
    const Outcome cs = Run({"crank.lumavek", "glider.lumavek"}, "", "cs_CZ.UTF-8");
    EXPECT_EQ(cs.status, 0) << cs.err;
    EXPECT_NE(cs.out.find("  Křídlo (počet úseků 2): kořen 300; úsek 1: rozpětí 250, hloubka na konci 270, úkos 80; úsek 2: "
                          "rozpětí 500, hloubka na konci 130, úkos 250\n"
                          "  Štíhlost křídla 6,6, úhel šípu křídla 21°, graf neplatí\n"
                          "  x/bSAT 0,249 (vírová mříž půdorysu křídla z více úseků)\n"),
              std::string::npos)
        << cs.out;
    EXPECT_NE(cs.out.find("  Výsledek: těžiště 104,94 mm od náběžné hrany křídla"), std::string::npos) << cs.out;
    const Outcome en = Run({"crank.lumavek"});
    EXPECT_NE(en.out.find("  wing (panels: 2): root 300; panel 1: span 250, tip chord 270, offset 80; panel 2: span 500, "
                          "tip chord 130, offset 250\n"
                          "  Aspect ratio 6.6, sweep angle 21°, no chart applies\n"
                          "  x/bSAT 0.249 (the vortex lattice of the planform of several panels)\n"),
              std::string::npos)
        << en.out;

    const Outcome j = Run({"--json", "crank.lumavek", "glider.lumavek"});
    const auto lines = Lines(j.out);
    ASSERT_EQ(lines.size(), 2u) << j.out;
    const auto crank = json::Parse(lines[0]);
    ASSERT_TRUE(crank.value) << lines[0];
    // A fourth source beside those in JsonForEachLayout. The aspect ratio is 6.6, yet 0.25 is not
    // used: with several panels the vortex lattice gives the value.
    EXPECT_EQ(crank.value->Find("resultSource")->text, "lattice");
    const json::Value* surfaces = crank.value->Find("surfaces");
    ASSERT_TRUE(surfaces);
    const json::Value* wing = surfaces->Find("wing");
    ASSERT_TRUE(wing);
    EXPECT_EQ(wing->Find("root")->text, "300");
    ASSERT_EQ(wing->Find("panels")->items.size(), 2u);
    EXPECT_EQ(wing->Find("panels")->items[1].Find("offset")->text, "250");
    // The geometry at full precision: the calculation's own doubles.
    const json::Value* g = crank.value->Find("geometry")->Find("wing");
    ASSERT_TRUE(g);
    const TSurfaceGeometry exact = ComputeSurfaceGeometry(*PanelledSurfaces(Cranked(), ".")[0]);
    EXPECT_EQ(Bits(Number(g->Find("meanChord"))), Bits(exact.Mac));
    EXPECT_EQ(Bits(Number(g->Find("meanChordStation"))), Bits(exact.MacStation));
    EXPECT_EQ(Bits(Number(g->Find("meanChordLeadingEdge"))), Bits(exact.MacLe));
    EXPECT_EQ(Bits(Number(g->Find("quarterPoint"))), Bits(exact.QuarterPoint));
    // Both halves in dm²: 2 · 250 · (300 + 270) / 2 = 142500 mm² and 2 · 500 · (270 + 130) / 2 =
    // 200000 mm², together 34.25 dm².
    EXPECT_EQ(Number(g->Find("area")), 34.25);
    ASSERT_EQ(g->Find("panels")->items.size(), 2u);
    EXPECT_EQ(Number(g->Find("panels")->items[1].Find("area")), 20);
    // The text output rounds this value to 0.249, so the full-precision number may lie half a
    // thousandth to either side; the tolerance is slightly wider than that.
    EXPECT_NEAR(Number(crank.value->Find("result")->Find("acFraction")), 0.249, 0.0006);
    // A surface of one trapezoid has its geometry too.
    const auto glider = json::Parse(lines[1]);
    ASSERT_TRUE(glider.value);
    const json::Value* tail = glider.value->Find("geometry")->Find("tailplane");
    ASSERT_TRUE(tail);
    // With chords of 140 and 100 the taper is 0.714, and the mean aerodynamic chord is 2/3 · 140 ·
    // (1 + 0.714 + 0.510) / 1.714 = 121.11 mm.
    EXPECT_NEAR(Number(tail->Find("meanChord")), 121.11, 0.005);
    EXPECT_EQ(tail->Find("panels")->items.size(), 1u);
    // "surfaces" repeats what the model stores as panels, while "geometry" also covers surfaces
    // given by the plain fields.
    EXPECT_FALSE(glider.value->Find("surfaces")->Find("tailplane"));
}

TEST_F(CalcTest, PanelsInTheDetails)
{
    Write("crank.lumavek", Cranked());
    const Outcome text = Run({"--details", "crank.lumavek"}, "", "cs_CZ.UTF-8");
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Úsek 2 (rozpětí 500 mm, hloubka 270 až 130 mm, úkos 250 mm): plocha 20 dm²"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("vírové mříže"), std::string::npos) << text.out;
    const Outcome j = Run({"--json", "--details", "crank.lumavek"});
    // at throws on empty output, so a run that printed nothing ends the test there instead of
    // reading beyond the vector.
    const auto parsed = json::Parse(Lines(j.out).at(0));
    ASSERT_TRUE(parsed.value) << j.out;
    const json::Value* details = parsed.value->Find("details");
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->Find("flyingWing")->Find("lattice")->boolean);
    const json::Value* panels = details->Find("surfaces")->items.at(0).Find("panels");
    ASSERT_TRUE(panels);
    ASSERT_EQ(panels->items.size(), 2u);
    // The inner panel on both halves of the wing, 142500 mm².
    EXPECT_EQ(Number(panels->items[0].Find("area")), 14.25);
}

}  // namespace
