// The model file without Qt: which texts a field takes, every kind of bad
// file through the reader with its message, and round trips of every
// layout that give the same results bit for bit.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/evaluate.h"
#include "model/json.h"
#include "calc/lumavek_calc.h"
#include "model/model.h"
#include "model/model_details.h"

using namespace lumavek;
using namespace lumavek::model;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- typeable

struct TypeableRow {
    // Text as it would stand in the field after typing. It need not be a number: "-" and "5-3"
    // count as typeable, because the check models which characters the keyboard lets in and leaves
    // parsing to the calculation.
    const char* text;
    // Decides whether a minus is accepted at all. "-30" is Yes with true and MinusUnsigned with
    // false.
    bool isSigned;
    // The one decimal separator in force. The other one is then an ordinary foreign character, so
    // "12,5" passes with "," and is OtherCharacter with ".".
    const char* separator;
    Typeable verdict;
};

// Runs CheckTypeable over a table of texts and compares only the verdict, then looks separately at
// the character it reports. The rows pair accepted oddities with near misses, so a reader that
// becomes stricter than the input field fails here as surely as one that becomes laxer.
TEST(Typeable, TextsTheKeyFilterLetThrough)
{
    const TypeableRow rows[] = {
        {"", false, ".", Typeable::Yes},
        {"1500", false, ".", Typeable::Yes},
        {"12.5", false, ".", Typeable::Yes},
        {".5", false, ".", Typeable::Yes},         // the separator may stand anywhere
        {"5.", false, ".", Typeable::Yes},
        {"007", false, ".", Typeable::Yes},        // leading zeros are not restricted
        {"12,5", false, ",", Typeable::Yes},
        {"-30", true, ".", Typeable::Yes},
        {"--30", true, ".", Typeable::Yes},        // each typed minus prepends one
        {"5-3", true, ".", Typeable::Yes},         // a digit typed before the minus
        {"-", true, ".", Typeable::Yes},
        {"-.5", true, ".", Typeable::Yes},
        {"-30", false, ".", Typeable::MinusUnsigned},
        {"3-", false, ".", Typeable::MinusUnsigned},
        {"1.2.3", false, ".", Typeable::SecondSeparator},
        {"1.2.3", true, ".", Typeable::SecondSeparator},
        {"12,5", false, ".", Typeable::OtherCharacter},  // a comma is no separator in the file
        {"12.5", false, ",", Typeable::OtherCharacter},
        {"12a", false, ".", Typeable::OtherCharacter},
        {"1e5", true, ".", Typeable::OtherCharacter},
        {" 12", false, ".", Typeable::OtherCharacter},
        {"+12", true, ".", Typeable::OtherCharacter},
        {"\xD9\xA3", false, ".", Typeable::OtherCharacter},  // an Arabic-Indic digit
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the streamed
    // text tells which row it was.
    for (const TypeableRow& row : rows)
        EXPECT_EQ(CheckTypeable(row.text, row.isSigned, row.separator).verdict, row.verdict)
            << "'" << row.text << "' signed " << row.isSigned << " separator " << row.separator;
    // The reported character is a whole code point, not a byte: the two bytes C5 A1 in the next
    // check have to come back as the single U'š'. The error message quotes this character, so a
    // lone byte would put broken UTF-8 into it.
    EXPECT_EQ(CheckTypeable("1x", false, ".").character, U'x');
    EXPECT_EQ(CheckTypeable("1\xC5\xA1", false, ".").character, U'š');
}

// Collects the signed fields of every layout into one string and compares it once. That fixes the
// set of signed fields, their order within a layout and the order of kLayouts at the same time,
// and a failure prints the whole picture instead of one differing flag.
TEST(Fields, SignedAreTheOffsetsAndTheStagger)
{
    std::string signedNames;
    for (const Layout layout : kLayouts) {
        // The trailing ":" and ";" keep the layouts apart, so a signed name that moved from one
        // layout to its neighbour changes the string.
        signedNames += std::string(LayoutKey(layout)) + ":";
        for (const FieldSpec& f : Fields(layout))
            if (f.isSigned) signedNames += " " + std::string(f.name);
        signedNames += ";";
    }
    EXPECT_EQ(signedNames, "classic: Xn Xnv;biplane: Xh Xd Xv S;canard: X Xv;flying-wing: X;");
    // The sizes matter beyond this test: models below are filled by position, such as five texts
    // for a flying wing and ten for a classic model, and texts[i] is matched with
    // Fields(layout)[i].
    EXPECT_EQ(Fields(Layout::Classic).size(), 10u);
    EXPECT_EQ(Fields(Layout::Biplane).size(), 15u);
    EXPECT_EQ(Fields(Layout::Canard).size(), 10u);
    EXPECT_EQ(Fields(Layout::FlyingWing).size(), 5u);
}

// ---------------------------------------------------------------- files

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp rewrites the six X in the buffer it is given, so the pattern has to be a
        // modifiable, terminated string of its own and not a literal or a temporary.
        std::string pattern = (fs::temp_directory_path() / "lumavek-model-XXXXXX").string();
        // The returned pointer leads into pattern. Assigning it to path_ copies the characters, so
        // the member outlives the local string.
        path_ = ::mkdtemp(pattern.data());
    }
    // Removes the folder with everything the test put into it, also when an ASSERT has left the
    // test early, since that is an ordinary return.
    ~TempFolder()
    {
        // The overload with an error code reports through it instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        // remove_all deletes symbolic links themselves and does not follow them, so the link that
        // points to itself is cleared like any other entry.
        fs::remove_all(path_, ignored);
    }
    // Only joins the name to the folder; nothing is created until the test does so, which is how a
    // path to a file that does not exist is made.
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

private:
    // Set once in the constructor and owned by this object: the folder lives exactly as long as
    // the TempFolder, so paths built from it must not be opened after the object is gone.
    fs::path path_;
};

// Writes the bytes exactly as given, including NUL bytes, because the length comes from the string
// and not from a terminator. The stream is a local, so it is flushed and closed on return and a
// Read that follows sees the complete file.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Binary mode rules out any translation of line ends, on which the line and character
    // positions in the messages depend.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The members of the "fields" object without its braces, so that a test can cut one out, alter one
// or append one before Classic wraps them. Their order is the layout's; positions in some expected
// messages are counted over this text, so changing its length moves them.
const std::string kClassicFields =
    R"("L": "1500", "B1": "250", "B2": "150", "Xn": "50", "Lvop": "500", "B1vop": "150", "B2vop": "100", "Xnv": "30", "Lkv": "800", "R": "10")";

std::string Classic(const std::string& fields = kClassicFields, const std::string& more = "")
{
    return R"({"format": "lumavek-model", "version": 1, "layout": "classic", "name": "Artist", "note": "", "fields": {)" +
           fields + "}" + more + "}\n";
}

// The same frame for a flying wing, the layout that may carry a chart reading. The argument goes
// behind the fields at the top level and has to begin with a comma.
std::string Wing(const std::string& more)
{
    return R"({"format": "lumavek-model", "version": 1, "layout": "flying-wing", "name": "W", "note": "", "fields": {"L": "1000", "B1": "300", "B2": "90", "X": "210", "R": "5"})" +
           more + "}\n";
}

// Replaces the first occurrence only and works on its own copy, so the shared constants stay as
// they are.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // When the pattern does not occur, find gives npos and replace throws std::out_of_range. A
    // table row whose pattern no longer fits its base text thus stops the test rather than quietly
    // checking an unchanged file.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The reference of the classic kClassicFields model, as a check keeps it.
const std::string kReference =
    R"({"neutralPoint": "130.22873263888889", "meanChord": "204.16666666666666", "targetCg": "109.81", "band": {"low": "5", "high": "15"}, "rootChord": "250", "tailBallastAt": "845.6666666666666"})";

// Puts the given JSON value under "reference" in an otherwise complete measured check, so that
// whatever the reader objects to comes from the reference. The value goes in as raw JSON and may
// be a list or a plain text too.
std::string WithReference(const std::string& reference)
{
    return Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "112", "reference": )" +
                                       reference + "}]");
}

// The classic model's wing as two panels whose outline is its fields: 1500
// mm of span, 250 to 150 mm of chord, the tip 50 mm back.
const std::string kWingPanels =
    R"({"wing": {"root": "250", "panels": [{"span": "300", "tip": "200", "offset": "20"}, {"span": "450", "tip": "150", "offset": "30"}]}})";
std::string Panelled(const std::string& surfaces)
{
    // Classic writes version 1, so the number is exchanged afterwards. With kWingPanels the
    // outline agrees with the fields: 2 · (300 + 450) = 1500 for L, the last tip 150 for B2, and
    // 20 + 30 = 50 for Xn.
    return Replace(Classic(kClassicFields, R"(, "surfaces": )" + surfaces), R"("version": 1)", R"("version": 2)");
}
// Nine panels, one more than a surface may have. Their outline would not fit the fields either, as
// 2 · 9 · 10 = 180 is not 1500, yet the expected message speaks of the count: the number of panels
// is judged before the outline.
std::string NinePanels()
{
    std::string panels;
    // The separator goes before every panel but the first, since JSON allows no comma after the
    // last one.
    for (int i = 0; i < 9; ++i) panels += std::string(i ? ", " : "") + R"({"span": "10", "tip": "250", "offset": "0"})";
    return R"({"wing": {"root": "250", "panels": [)" + panels + "]}}";
}

// One row of the table: a file that must be refused and the exact reason for it.
struct BadFile {
    // Appears only in the output of a failed check, to tell the rows apart.
    const char* what;
    // A std::string and not a C string, because one row contains a real NUL byte at which a C
    // string would end.
    std::string bytes;
    std::string reason;  // Czech, after "Model „…“ nelze otevřít. "
};

// Sends each bad text through both entrances, Read from disk and Parse from memory, and demands
// the complete message. Most rows change a valid file in a single place. Where two things are
// wrong, the row fixes which one is reported: version 7 with the layout "glider" gives the message
// about the newer version, since an older program cannot judge the layouts of a later format.
TEST(BadFiles, EachGetsOneMessageNamingTheFile)
{
    // The limit is 64 levels. The opening brace of the file is the first, so the 64th bracket is
    // level 65. The first bracket stands at character 247, which puts the refused one at 247 + 63
    // = 310, the position in the message. The brackets are balanced, so depth is the only thing
    // wrong.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // Positions count from 1. The text before the name's value takes 72 characters, so "Artist"
    // begins at 73, "Art" fills 73 to 75, and the rows that spoil the name after "Art" expect
    // character 76. A file cut after 60 characters is reported at 61, the place where the next one
    // was needed.
    const BadFile rows[] = {
        {"empty", "", "Soubor není ve formátu JSON (řádek 1, znak 1)."},
        {"not JSON", "Lumavek model\n", "Soubor není ve formátu JSON (řádek 1, znak 1)."},
        {"cut short", Classic().substr(0, 60), "Soubor není ve formátu JSON (řádek 1, znak 61)."},
        {"trailing text", Classic() + "x", "Soubor není ve formátu JSON (řádek 2, znak 1)."},
        {"not an object", "[1, 2]", "Soubor neobsahuje objekt JSON."},
        {"a string", "\"lumavek-model\"", "Soubor neobsahuje objekt JSON."},
        {"wrong format", Replace(Classic(), "lumavek-model", "other-model"),
         "Soubor není model programu Lumavek (chybí „format“: „lumavek-model“)."},
        {"no format", Replace(Classic(), R"("format": "lumavek-model", )", ""),
         "Soubor není model programu Lumavek (chybí „format“: „lumavek-model“)."},
        {"newer version", Replace(Classic(), R"("version": 1)", R"("version": 3)"),
         "Model byl uložen novější verzí programu (formát 3)."},
        {"newer version, unknown layout", Replace(Replace(Classic(), R"("version": 1)", R"("version": 7)"), "classic", "glider"),
         "Model byl uložen novější verzí programu (formát 7)."},
        {"version as text", Replace(Classic(), R"("version": 1)", R"("version": "1")"),
         "Číslo formátu „version“ není kladné celé číslo."},
        {"version 1.5", Replace(Classic(), R"("version": 1)", R"("version": 1.5)"),
         "Číslo formátu „version“ není kladné celé číslo."},
        {"version 0", Replace(Classic(), R"("version": 1)", R"("version": 0)"),
         "Číslo formátu „version“ není kladné celé číslo."},
        {"unknown layout", Replace(Classic(), R"("classic")", R"("glider")"), "Neznámé uspořádání modelu „glider“."},
        {"no layout", Replace(Classic(), R"("layout": "classic", )", ""), "Chybí uspořádání modelu „layout“."},
        {"name a number", Replace(Classic(), R"("Artist")", "5"), "Položka „name“ není text."},
        {"no fields", R"({"format": "lumavek-model", "version": 1, "layout": "canard"})", "Chybí pole modelu „fields“."},
        {"fields a list", Replace(Replace(Classic(), "{\"L\"", "[\"L\""), "\"10\"}", "\"10\"]"),
         "Soubor není ve formátu JSON (řádek 1, znak 108)."},
        {"fields a string", Replace(Classic(kClassicFields), "\"fields\": {" + kClassicFields + "}", "\"fields\": \"L\""),
         "Pole modelu „fields“ nejsou objekt JSON."},
        {"missing field", Classic(Replace(kClassicFields, R"("B2": "150", )", "")), "Chybí pole „B2“."},
        {"extra field", Classic(kClassicFields + R"(, "S": "3")"), "Pole „S“ do uspořádání „classic“ nepatří."},
        {"field of another layout", Classic(Replace(kClassicFields, R"("Xn")", R"("X")")),
         "Pole „X“ do uspořádání „classic“ nepatří."},
        {"field a number", Classic(Replace(kClassicFields, R"("1500")", "1500")), "Pole „L“ není text."},
        {"field null", Classic(Replace(kClassicFields, R"("1500")", "null")), "Pole „L“ není text."},
        {"letters", Classic(Replace(kClassicFields, R"("1500")", R"("15oo")")),
         "Text pole „L“ obsahuje znak „o“, který do pole napsat nelze."},
        {"comma", Classic(Replace(kClassicFields, R"("1500")", R"("1500,5")")),
         "Text pole „L“ obsahuje znak „,“, který do pole napsat nelze."},
        {"blank", Classic(Replace(kClassicFields, R"("1500")", R"(" 1500")")),
         "Text pole „L“ obsahuje znak „U+0020“, který do pole napsat nelze."},
        {"second separator", Classic(Replace(kClassicFields, R"("1500")", R"("1.500.5")")),
         "Text pole „L“ má druhou desetinnou tečku."},
        {"minus in an unsigned field", Classic(Replace(kClassicFields, R"("1500")", R"("-1500")")),
         "Pole „L“ nepřijímá znaménko minus."},
        {"text over 64 characters", Classic(Replace(kClassicFields, R"("1500")", "\"" + std::string(65, '1') + "\"")),
         "Text pole „L“ je delší než 64 znaků."},
        {"duplicate key", Classic(kClassicFields + R"(, "L": "1")"),
         "Klíč „L“ je v jednom objektu dvakrát (řádek 1, znak 241)."},
        {"deep nesting", Classic(kClassicFields, ", \"x\": " + deep), "Soubor je vnořený hlouběji než 64 úrovní (řádek 1, znak 310)."},
        {"NUL byte", Replace(Classic(), "Artist", std::string("Art\0ist", 7)), "Soubor obsahuje nulový bajt (řádek 1, znak 76)."},
        {"escaped NUL", Replace(Classic(), "Artist", "Art\\u0000ist"), "Soubor obsahuje nulový bajt (řádek 1, znak 76)."},
        {"invalid UTF-8", Replace(Classic(), "Artist", "Art\xC3\x28ist"), "Soubor není text v kódování UTF-8 (řádek 1, znak 76)."},
        {"overlong UTF-8", Replace(Classic(), "Artist", "Art\xC0\xAFist"), "Soubor není text v kódování UTF-8 (řádek 1, znak 76)."},
        {"UTF-16 surrogate", Replace(Classic(), "Artist", "Art\xED\xA0\x80ist"),
         "Soubor není text v kódování UTF-8 (řádek 1, znak 76)."},
        {"lone escaped surrogate", Replace(Classic(), "Artist", "Art\\ud800ist"),
         "Soubor není text v kódování UTF-8 (řádek 1, znak 76)."},
        {"reading in a classic model", Classic(kClassicFields, R"(, "reading": {"chart": 1, "row": 200, "value": "0.236"})"),
         "Odečtení z grafu „reading“ patří jen k samokřídlu."},
        {"reading chart 4", Wing(R"(, "reading": {"chart": 4, "row": 200, "value": "0.236"})"),
         "Číslo grafu „chart“ v odečtení z grafu musí být 1, 2 nebo 3."},
        {"reading row 300", Wing(R"(, "reading": {"chart": 1, "row": 300, "value": "0.236"})"),
         "Řádek „row“ v odečtení z grafu musí být celé číslo od 0 do 299."},
        {"reading without value", Wing(R"(, "reading": {"chart": 1, "row": 200})"), "V odečtení z grafu chybí „value“."},
        {"reading value a number", Wing(R"(, "reading": {"chart": 1, "row": 200, "value": 0.236})"),
         "Hodnota „value“ v odečtení z grafu není číslo zapsané textem s desetinnou tečkou."},
        {"reading marker with a comma", Wing(R"(, "reading": {"chart": 1, "row": 200, "value": "0.26", "marker": "0,26"})"),
         "Hodnota „marker“ v odečtení z grafu není číslo zapsané textem s desetinnou tečkou."},
        {"reading unknown key", Wing(R"(, "reading": {"chart": 1, "row": 200, "value": "0.236", "x": 1})"),
         "Odečtení z grafu nezná položku „x“."},
        {"balance not a list", Classic(kClassicFields, R"(, "balance": {"date": "2026-12-20"})"),
         "Kontroly vyvážení „balance“ nejsou seznam JSON."},
        {"balance entry a string", Classic(kClassicFields, R"(, "balance": ["112"])"),
         "Kontrola vyvážení č. 1 není objekt JSON."},
        {"balance without a date", Classic(kClassicFields, R"(, "balance": [{"method": "measured", "cg": "112"}])"),
         "V kontrole vyvážení č. 1 chybí „date“."},
        {"balance date 2026-02-29", Classic(kClassicFields, R"(, "balance": [{"date": "2026-02-29", "method": "measured", "cg": "112"}])"),
         "Datum „date“ kontroly vyvážení č. 1 není platné datum ve tvaru RRRR-MM-DD."},
        {"balance date with time", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20T10:00", "method": "measured", "cg": "112"}])"),
         "Datum „date“ kontroly vyvážení č. 1 není platné datum ve tvaru RRRR-MM-DD."},
        {"balance unknown method", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "guessed", "cg": "112"}])"),
         "Kontrola vyvážení č. 1 má neznámý způsob „guessed“."},
        {"balance measured without cg", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured"}])"),
         "V kontrole vyvážení č. 1 chybí „cg“."},
        {"balance second entry without rear", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "112"}, {"date": "2026-12-20", "method": "two-supports", "front": {"x": "-50", "mass": "1475"}}])"),
         "V kontrole vyvážení č. 2 chybí „rear“."},
        {"balance support without mass", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "two-supports", "front": {"x": "-50"}, "rear": {"x": "243", "mass": "834"}}])"),
         "V kontrole vyvážení č. 1 chybí „front.mass“."},
        {"balance key of another method", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "112", "tail": {"x": "600", "mass": "138"}}])"),
         "Kontrola vyvážení č. 1 nezná položku „tail“."},
        {"balance unknown key", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "112", "by": "me"}])"),
         "Kontrola vyvážení č. 1 nezná položku „by“."},
        {"balance cg a number", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": 112}])"),
         "Hodnota „cg“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"balance cg with a comma", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "112,5"}])"),
         "Hodnota „cg“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"balance lone minus", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "-"}])"),
         "Hodnota „cg“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"balance negative mass", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "two-supports", "front": {"x": "-50", "mass": "-1475"}, "rear": {"x": "243", "mass": "834"}}])"),
         "Hodnota „front.mass“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"balance battery with x", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "112", "battery": {"x": "10", "mass": "180"}}])"),
         "Kontrola vyvážení č. 1 nezná položku „battery.x“."},
        {"reference a text", WithReference(R"("130")"), "Údaj „reference“ kontroly vyvážení č. 1 není objekt JSON."},
        {"reference without mean chord", WithReference(Replace(kReference, R"("meanChord": "204.16666666666666", )", "")),
         "V kontrole vyvážení č. 1 chybí „reference.meanChord“."},
        {"reference without band", WithReference(Replace(kReference, R"("band": {"low": "5", "high": "15"}, )", "")),
         "V kontrole vyvážení č. 1 chybí „reference.band“."},
        {"reference unknown key", WithReference(Replace(kReference, R"("rootChord")", R"("cg": "1", "rootChord")")),
         "Kontrola vyvážení č. 1 nezná položku „reference.cg“."},
        {"reference neutral point a number", WithReference(Replace(kReference, R"("130.22873263888889")", "130.2")),
         "Hodnota „reference.neutralPoint“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"reference target with an exponent", WithReference(Replace(kReference, R"("109.81")", R"("1.0981e2")")),
         "Hodnota „reference.targetCg“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"reference mean chord zero", WithReference(Replace(kReference, R"("204.16666666666666")", R"("0")")),
         "Hodnota „reference.meanChord“ kontroly vyvážení č. 1 musí být větší než nula."},
        {"reference root chord negative", WithReference(Replace(kReference, R"("rootChord": "250")", R"("rootChord": "-250")")),
         "Hodnota „reference.rootChord“ kontroly vyvážení č. 1 musí být větší než nula."},
        {"reference band a list", WithReference(Replace(kReference, R"({"low": "5", "high": "15"})", "[5, 15]")),
         "Údaj „reference.band“ kontroly vyvážení č. 1 není objekt JSON."},
        {"reference band without high", WithReference(Replace(kReference, R"(, "high": "15")", "")),
         "V kontrole vyvážení č. 1 chybí „reference.band.high“."},
        {"reference band below zero", WithReference(Replace(kReference, R"("low": "5")", R"("low": "-1")")),
         "Hodnota „reference.band.low“ kontroly vyvážení č. 1 nesmí být záporná."},
        {"reference band upside down", WithReference(Replace(kReference, R"("low": "5")", R"("low": "15.5")")),
         "Dolní mez pásma „reference.band“ kontroly vyvážení č. 1 musí být menší než horní."},
        {"reference tail place with a comma", WithReference(Replace(kReference, R"("845.6666666666666")", R"("845,6")")),
         "Hodnota „reference.tailBallastAt“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"held place in a measured check", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "measured", "cg": "112", "heldAt": "109.81"}])"),
         "Kontrola vyvážení č. 1 nezná položku „heldAt“."},
        {"held place with a comma", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "held-at-target", "tail": {"x": "600", "mass": "138"}, "heldAt": "109,81", "ballastAt": "-200"}])"),
         "Hodnota „heldAt“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"held place a number", Classic(kClassicFields, R"(, "balance": [{"date": "2026-12-20", "method": "held-at-target", "tail": {"x": "600", "mass": "138"}, "heldAt": 109.81, "ballastAt": "-200"}])"),
         "Hodnota „heldAt“ kontroly vyvážení č. 1 není číslo zapsané textem s desetinnou tečkou."},
        {"band not an object", Classic(kClassicFields, R"(, "marginBand": [5, 15])"),
         "Pásmo těžištní rezervy „marginBand“ není objekt JSON."},
        {"band without high", Classic(kClassicFields, R"(, "marginBand": {"low": "5"})"), "V pásmu těžištní rezervy chybí „high“."},
        {"band numbers", Classic(kClassicFields, R"(, "marginBand": {"low": 5, "high": 15})"),
         "Mez „low“ pásma těžištní rezervy není nezáporné číslo zapsané textem s desetinnou tečkou."},
        {"band upside down", Classic(kClassicFields, R"(, "marginBand": {"low": "15", "high": "5"})"),
         "Dolní mez pásma těžištní rezervy musí být menší než horní."},
        {"surfaces not an object", Panelled("[1]"), "Plochy z úseků „surfaces“ nejsou objekt JSON."},
        {"a surface of another layout", Panelled(Replace(kWingPanels, "wing", "foreplane")),
         "Uspořádání „classic“ nemá plochu „foreplane“."},
        {"a surface as text", Panelled(R"({"wing": "250"})"), "Plocha „wing“ není objekt JSON."},
        {"a surface's unknown key", Panelled(Replace(kWingPanels, R"("root": "250")", R"("root": "250", "dihedral": "3")")),
         "Plocha „wing“ nezná položku „dihedral“."},
        {"no root", Panelled(Replace(kWingPanels, R"("root": "250", )", "")), "V ploše „wing“ chybí „root“."},
        {"no panels", Panelled(R"({"wing": {"root": "250"}})"), "V ploše „wing“ chybí „panels“."},
        {"panels not a list", Panelled(R"({"wing": {"root": "250", "panels": {"span": "750"}}})"),
         "Úseky „panels“ plochy „wing“ nejsou seznam JSON."},
        {"an empty list of panels", Panelled(R"({"wing": {"root": "250", "panels": []}})"),
         "Plocha „wing“ má 0 úseků, smí jich mít 1 až 8."},
        {"nine panels", Panelled(NinePanels()), "Plocha „wing“ má 9 úseků, smí jich mít 1 až 8."},
        {"a panel as a list", Panelled(Replace(kWingPanels, R"({"span": "450", "tip": "150", "offset": "30"})", "[450]")),
         "Úsek č. 2 plochy „wing“ není objekt JSON."},
        {"a panel without its tip", Panelled(Replace(kWingPanels, R"("tip": "150", )", "")),
         "V úseku č. 2 plochy „wing“ chybí „tip“."},
        {"a panel's unknown key", Panelled(Replace(kWingPanels, R"("offset": "20")", R"("offset": "20", "twist": "1")")),
         "Úsek č. 1 plochy „wing“ nezná položku „twist“."},
        {"a span as a number", Panelled(Replace(kWingPanels, R"("span": "300")", R"("span": 300)")),
         "Hodnota „span“ úseku č. 1 plochy „wing“ není číslo zapsané textem s desetinnou tečkou."},
        {"a root as a number", Panelled(Replace(kWingPanels, R"("root": "250")", R"("root": 250)")),
         "Hodnota „root“ plochy „wing“ není číslo zapsané textem s desetinnou tečkou."},
        {"a tip with a comma", Panelled(Replace(kWingPanels, R"("tip": "200")", R"("tip": "200,5")")),
         "Hodnota „tip“ úseku č. 1 plochy „wing“ není číslo zapsané textem s desetinnou tečkou."},
        {"an empty offset", Panelled(Replace(kWingPanels, R"("offset": "30")", R"("offset": "")")),
         "Hodnota „offset“ úseku č. 2 plochy „wing“ není číslo zapsané textem s desetinnou tečkou."},
        {"a tip of 65 digits", Panelled(Replace(kWingPanels, R"("tip": "200")", R"("tip": ")" + std::string(65, '2') + "\"")),
         "Text hodnoty „tip“ úseku č. 1 plochy „wing“ je delší než 64 znaků."},
        {"a span of 0", Panelled(Replace(kWingPanels, R"("span": "450")", R"("span": "0.0")")),
         "Rozpětí „span“ úseku č. 2 plochy „wing“ musí být větší než nula."},
        {"a negative span", Panelled(Replace(kWingPanels, R"("span": "300")", R"("span": "-300")")),
         "Hodnota „span“ úseku č. 1 plochy „wing“ nepřijímá znaménko minus."},
        {"a negative tip", Panelled(Replace(kWingPanels, R"("tip": "150")", R"("tip": "-150")")),
         "Hodnota „tip“ úseku č. 2 plochy „wing“ nepřijímá znaménko minus."},
        {"a negative root", Panelled(Replace(kWingPanels, R"("root": "250")", R"("root": "-250")")),
         "Hodnota „root“ plochy „wing“ nepřijímá znaménko minus."},
        {"a span the field does not hold", Panelled(Replace(kWingPanels, R"("span": "450")", R"("span": "500")")),
         "Pole „L“ neodpovídá úsekům plochy „wing“: jejich obrys dává 1600."},
        {"a root the field does not hold", Panelled(Replace(kWingPanels, R"("root": "250")", R"("root": "240")")),
         "Pole „B1“ neodpovídá úsekům plochy „wing“: jejich obrys dává 240."},
        {"a tip the field does not hold", Panelled(Replace(kWingPanels, R"("tip": "150")", R"("tip": "140")")),
         "Pole „B2“ neodpovídá úsekům plochy „wing“: jejich obrys dává 140."},
        {"an offset the field does not hold", Panelled(Replace(kWingPanels, R"("offset": "30")", R"("offset": "-30")")),
         "Pole „Xn“ neodpovídá úsekům plochy „wing“: jejich obrys dává -10."},
        {"an outline with an empty field", Replace(Panelled(kWingPanels), R"("B2": "150")", R"("B2": "")"),
         "Pole „B2“ neodpovídá úsekům plochy „wing“: jejich obrys dává 150."},
    };
    TempFolder folder;
    // Numbers the files as bad0, bad1 and so on. The path is part of the expected message, so
    // every row needs a file of its own to prove that the message names the right one.
    int index = 0;
    for (const BadFile& row : rows) {
        const fs::path path = folder / ("bad" + std::to_string(index++) + ".lumavek");
        WriteBytes(path, row.bytes);
        const Expected<Model> read = Read(path.string());
        // ASSERT, because the next line calls error(), which may be called only when there is no
        // value. It also ends the test at the first file that was wrongly accepted.
        ASSERT_FALSE(read.has_value()) << row.what;
        // Compares the whole sentence: the opening with the path, then the reason. The reason on
        // its own is compared below for the text parsed from memory.
        EXPECT_EQ(read.error().Message(), "Model „" + path.string() + "“ nelze otevřít. " + row.reason) << row.what;
        // The same file from memory gives the same answer.
        const Expected<Model> parsed = Parse(row.bytes, path.string());
        // Parse gets the path merely as a name for its messages. Equal reasons show that nothing
        // about the content is judged only on the way through the disk.
        ASSERT_FALSE(parsed.has_value()) << row.what;
        EXPECT_EQ(parsed.error().Reason(), row.reason) << row.what;
    }
}

// Things that have a path but are not a readable model. Each must be refused by its kind or size;
// a reader that simply opened and read them could wait forever or never come to an end.
TEST(BadFiles, WhatIsNoFileIsRefusedWithoutWaiting)
{
    TempFolder folder;
    const fs::path fifo = folder / "fifo.lumavek";
    // Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody does
    // so here, so a reader that opened it in the plain way would hang the test instead of failing
    // it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path loop = folder / "loop.lumavek";
    // A link to its own path. Creating it succeeds because the target is not looked up; following
    // it fails with too many links, which has a message of its own and is not reported as a
    // missing file.
    fs::create_symlink(folder / "loop.lumavek", loop);
    const fs::path dir = folder / "folder.lumavek";
    fs::create_directory(dir);
    const fs::path big = folder / "big.lumavek";
    // A valid model padded with blanks past the limit: refused by its size.
    WriteBytes(big, Classic() + std::string(kMaxFileSize, ' '));
    // Binding a local socket creates an entry in the file system that is neither a file nor a
    // folder. The socket stays open until after the loop.
    const fs::path sock = folder / "socket.lumavek";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The braces set the whole address to zero, so the bytes behind the copied path are defined
    // when bind receives the full size of the structure.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array and snprintf keeps within it. The temporary folder's path
    // has to fit with the name appended, because the row below looks for the socket under the full
    // path.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", sock.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // The two missing paths share one reason: whether the file or the folder above it is absent,
    // the file does not exist. /dev/zero delivers bytes without end, so its row would not finish
    // in a reader that read up to the end of the file.
    const struct {
        fs::path path;
        const char* reason;
    } rows[] = {
        {fifo, "Je to pojmenovaná roura (FIFO), ne obyčejný soubor."},
        {"/dev/zero", "Je to zařízení, ne obyčejný soubor."},
        {dir, "Je to složka, ne soubor."},
        {loop, "Symbolické odkazy na cestě tvoří smyčku."},
        {big, "Soubor je větší než 1 MiB, tak velký model být nemůže."},
        {folder / "gone.lumavek", "Soubor neexistuje."},
        {folder / "no-folder" / "m.lumavek", "Soubor neexistuje."},
        {sock, "Je to soket, ne obyčejný soubor."},
    };
    for (const auto& row : rows) {
        // Runs the real Read on every row; Parse cannot stand in here, because these refusals
        // depend on what the path leads to and not on any text.
        const Expected<Model> read = Read(row.path.string());
        ASSERT_FALSE(read.has_value()) << row.path;
        EXPECT_EQ(read.error().Message(), "Model „" + row.path.string() + "“ nelze otevřít. " + row.reason);
    }
    ::close(s);
}

// Message without an argument is Czech, with Language::English it is the same error in the other
// language. The quotation marks around the path change with it, so the text is compared as a
// whole.
TEST(BadFiles, MessagesInEnglishForTheCommandLine)
{
    const Expected<Model> read = Parse(Replace(Classic(), R"("version": 1)", R"("version": 3)"), "m.lumavek");
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().Message(Language::English),
              "Cannot open the model 'm.lumavek'. The model was saved by a newer version of the program (format 3).");
}

// A file saved by an editor with a byte order mark and Windows line ends must still open as the
// same model.
TEST(BadFiles, ByteOrderMarkAndCrLfAreRead)
{
    std::string text = "\xEF\xBB\xBF" + Classic();
    // Inserting "\r" at the line end moves "\n" one place on, from p to p + 1, so the search goes
    // on from p + 2. Starting any earlier would find the same line end again and the loop would
    // never finish.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
    const Expected<Model> read = Parse(text, "m");
    // gtest evaluates the streamed part only when the check fails, so error() is not touched while
    // a value is present.
    ASSERT_TRUE(read.has_value()) << read.error().Message();
    EXPECT_EQ(read->Text("L"), "1500");
}

// ---------------------------------------------------------------- round trips

TEST(Serialize, TheLayoutOfTheFile)
{
    // Empty gives a model of the layout with its text list ready; the assignments below fill it in
    // the order of Fields, so "1000" is L and "210" is X.
    Model m = Model::Empty(Layout::FlyingWing);
    // The quotes here and the line end in the note must be escaped in the file, while the Czech
    // letters are written as they are, in UTF-8.
    m.name = "Křídlo \"A\"";
    m.note = "první\nřádek";
    m.texts = {"1000", "300", "90", "210", "5"};
    // The fourth member is the marker. Left empty, its key is missing from the output altogether
    // and is not written as null.
    m.reading = Reading{1, 200, "0.236", std::nullopt};
    m.saved = "2026-12-20T10:15:00Z";
    m.generator = "Lumavek 1.0";
    // An unknown entry is kept as raw JSON text and not as parsed values. That is why 2.5e3 comes
    // out in the same spelling rather than as 2500.
    m.unknown = {{"x-tool", R"({"a": [1, 2.5e3, true, null]})"}};
    // Compares every byte, so this literal is the written form of the format: two blanks per
    // level, one line per field, the reading on a single line, unknown keys last, a line end at
    // the close. Any change to the writer's layout has to be made here as well.
    EXPECT_EQ(Serialize(m), R"({
  "format": "lumavek-model",
  "version": 1,
  "layout": "flying-wing",
  "name": "Křídlo \"A\"",
  "note": "první\nřádek",
  "fields": {
    "L": "1000",
    "B1": "300",
    "B2": "90",
    "X": "210",
    "R": "5"
  },
  "reading": {"chart": 1, "row": 200, "value": "0.236"},
  "saved": "2026-12-20T10:15:00Z",
  "generator": "Lumavek 1.0",
  "x-tool": {"a": [1, 2.5e3, true, null]}
}
)");
    // Text that looks right is not enough; it also has to be read back to an equal model,
    // including the escaped characters and the raw unknown entry.
    const Expected<Model> back = Parse(Serialize(m), "m");
    ASSERT_TRUE(back.has_value()) << back.error().Message();
    EXPECT_EQ(*back, m);
}

// The balance checks as the user typed them, in the order of the file and
// with the keys in a fixed order, one line each.
TEST(Serialize, BalanceChecksAndTheMarginBand)
{
    // Indented exactly as Serialize writes it, so that the same string serves as input and can be
    // searched for verbatim in the output.
    const std::string entries = R"([
    {"date": "2026-12-20", "method": "measured", "cg": "112"},
    {"date": "2026-12-20", "method": "two-supports", "front": {"x": "-50", "mass": "1475"}, "rear": {"x": "243", "mass": "834"}, "scaleStep": "1", "positionStep": "1", "battery": {"mass": "180"}, "ballastAt": "-150"},
    {"date": "2026-12-21", "method": "held-at-target", "tail": {"x": "600", "mass": "138"}, "ballastAt": "-200"}
  ])";
    // In the input the band stands behind the checks, in the expected output before them. The
    // writer's order is fixed and does not follow the file that was read.
    const Expected<Model> read =
        Parse(Classic(kClassicFields, R"(, "balance": )" + entries + R"(, "marginBand": {"low": "4.5", "high": "12"})"), "m");
    ASSERT_TRUE(read.has_value()) << read.error().Message();
    const Model& m = *read;
    // The size is asserted first, since the lines below index the list and would otherwise reach
    // past its end.
    ASSERT_EQ(m.balance.size(), 3u);
    EXPECT_EQ(m.balance[0].method, BalanceMethod::Measured);
    // cg is optional because only some methods have it; here its presence is certain from the
    // "measured" entry. The texts keep the user's spelling and are not turned into numbers.
    EXPECT_EQ(*m.balance[0].cg, "112");
    EXPECT_EQ(m.balance[1].front, (BalancePoint{"-50", "1475"}));
    EXPECT_EQ(*m.balance[1].batteryMass, "180");
    EXPECT_EQ(m.balance[2].tail, (BalancePoint{"600", "138"}));
    EXPECT_EQ(*m.balance[2].ballastAt, "-200");
    EXPECT_EQ(m.marginBand, (MarginBandTexts{"4.5", "12"}));
    const std::string text = Serialize(m);
    // Finding the whole run from the band to the key "saved" proves three things at once: the
    // order of the keys, the unchanged entries, and that nothing stands between them.
    EXPECT_NE(text.find("  \"marginBand\": {\"low\": \"4.5\", \"high\": \"12\"},\n  \"balance\": " + entries +
                        ",\n  \"saved\""),
              std::string::npos)
        << text;
    const Expected<Model> back = Parse(text, "m");
    ASSERT_TRUE(back.has_value()) << back.error().Message();
    EXPECT_EQ(*back, m);

    // Appended, the earlier entries stay as they were, byte for byte.
    Model more = m;
    // A new entry is a measured one unless told otherwise: no method is set here, and the output
    // below still says "measured".
    BalanceEntry added;
    added.date = "2026-12-22";
    added.cg = "108.5";
    more.balance.push_back(added);
    const std::string longer = Serialize(more);
    // The last four characters of entries are the line end, two blanks and the closing bracket.
    // Cut off, they leave the list open, so the new entry can follow with a comma and the same
    // indentation.
    EXPECT_NE(longer.find(entries.substr(0, entries.size() - 4) + ",\n    {\"date\": \"2026-12-22\", \"method\": "
                                                                   "\"measured\", \"cg\": \"108.5\"}\n  ]"),
              std::string::npos)
        << longer;

    // Without checks and band, neither key is written.
    EXPECT_EQ(Serialize(Model::Empty(Layout::Canard)).find("balance"), std::string::npos);
    // A second separate search, because one of the two keys could be left out while the other is
    // still written empty.
    EXPECT_EQ(Serialize(Model::Empty(Layout::Canard)).find("marginBand"), std::string::npos);
}

// A check keeps where it was held and what it was judged against, written
// after its readings; read back, it is the same check.
TEST(Serialize, TheCheckKeepsItsHeldPlaceAndReference)
{
    // "mass" stands behind "heldAt" here, but before "tail" in the expected output. Reading
    // accepts the keys in any order; writing puts them into the fixed one.
    const std::string entry =
        R"({"date": "2026-12-21", "method": "held-at-target", "tail": {"x": "600", "mass": "10"}, "heldAt": "109.81", "mass": "2000", "ballastAt": "-200", "reference": )" +
        kReference + "}";
    // The counterpart with everything allowed at its edge: a negative position, a negative neutral
    // point, a lower limit of exactly 0, which is not negative, and no tail ballast place, which
    // is an optional part of the reference.
    const std::string canard =
        R"({"date": "2026-12-22", "method": "measured", "cg": "-20", "reference": {"neutralPoint": "-0.5", "meanChord": "180", "targetCg": "-12.25", "band": {"low": "0", "high": "12.5"}, "rootChord": "200"}})";
    const Expected<Model> read =
        Parse(Classic(kClassicFields, R"(, "balance": [)" + entry + ", " + canard + "]"), "m");
    ASSERT_TRUE(read.has_value()) << read.error().Message();
    const BalanceEntry& held = read->balance[0];
    EXPECT_EQ(*held.heldAt, "109.81");
    ASSERT_TRUE(held.reference);
    EXPECT_EQ(held.reference->neutralPoint, "130.22873263888889");
    EXPECT_EQ(held.reference->band, (MarginBandTexts{"5", "15"}));
    EXPECT_EQ(*held.reference->tailBallastAt, "845.6666666666666");
    // A missing place stays missing. Were it read as zero, it would look like a ballast place at
    // the origin and would be written into the file on the next save.
    EXPECT_FALSE(read->balance[1].reference->tailBallastAt);
    // Serialized from the model that was read, so the search below compares the writer's order
    // with the differently ordered input.
    const std::string text = Serialize(*read);
    // The fixed order: the held place after the tail, the reference last.
    EXPECT_NE(text.find(
                  R"({"date": "2026-12-21", "method": "held-at-target", "mass": "2000", "tail": {"x": "600", "mass": "10"}, "heldAt": "109.81", "ballastAt": "-200", "reference": )" +
                  kReference + "},\n    " + canard + "\n  ]"),
              std::string::npos)
        << text;
    const Expected<Model> back = Parse(text, "m");
    ASSERT_TRUE(back.has_value()) << back.error().Message();
    EXPECT_EQ(*back, *read);
    // The texts are the numbers exactly.
    const TBalanceReference r = ReferenceOf(*held.reference);
    // Plain equality of doubles on purpose: the stored texts carry enough digits to name one
    // double exactly, so no tolerance is needed, and with one a lost digit would go unnoticed.
    EXPECT_EQ(r.NeutralPoint, 130.22873263888889);
    EXPECT_EQ(r.MeanChord, 204.16666666666666);
    EXPECT_EQ(*r.TailBallastAt, 845.6666666666666);
    // The way back from numbers to texts gives the very same strings, so a check that is opened
    // and saved again does not drift.
    EXPECT_EQ(ReferenceTexts(r), *held.reference);
}

// What a check made now keeps reads back; a model too large for the file's
// exact texts keeps its check without a reference rather than one that
// would not read back.
TEST(Serialize, AKeptReferenceReadsBack)
{
    // Filled by hand instead of by a calculation, so the expected texts follow directly from these
    // numbers. The band is left at its default, which has to be a valid one, since Check accepts
    // the entry below.
    TDetails d;
    d.NeutralPoint = 130.22873263888889;
    d.MeanChord = 204.16666666666666;
    d.CgPosition = 109.81;
    d.RootChord = 250;
    d.TailBallastAt = 845.6666666666666;
    Model m = Model::Empty(Layout::Classic);
    BalanceEntry e;
    e.date = "2026-12-21";
    e.method = BalanceMethod::HeldAtTarget;
    e.tail = BalancePoint{"600", "10"};
    e.ballastAt = "-200";
    BalanceEntry kept = e;
    // Adds to the entry what it was judged against, as texts: the place where the model was held
    // comes from d.CgPosition, the rest of the reference from the other members of d.
    KeepReference(kept, d);
    EXPECT_EQ(*kept.heldAt, "109.81");
    EXPECT_EQ(kept.reference->tailBallastAt, std::optional<std::string>("845.6666666666666"));
    m.balance = {kept};
    // Check applies the reader's rules without writing a file. An empty answer means that the
    // entry would be accepted on the next opening.
    EXPECT_FALSE(Check(m, "m").has_value());
    d.NeutralPoint = 1e25;
    BalanceEntry huge = e;
    KeepReference(huge, d);
    // The entry must come back entirely untouched. Comparing it with e covers heldAt as well: it
    // is not set on its own when the reference cannot be kept.
    EXPECT_EQ(huge, e);
}

TEST(BadFiles, ReferenceMessagesInEnglish)
{
    // The third row uses 15 for both limits, so a band without any width is refused too; the Czech
    // table above covers the case where the lower one lies higher.
    const struct {
        std::string bytes;
        const char* reason;
    } rows[] = {
        {WithReference(Replace(kReference, R"("204.16666666666666")", R"("0")")),
         "The value 'reference.meanChord' of balance check no. 1 must be greater than zero."},
        {WithReference(Replace(kReference, R"("low": "5")", R"("low": "-1")")),
         "The value 'reference.band.low' of balance check no. 1 must not be negative."},
        {WithReference(Replace(kReference, R"("low": "5")", R"("low": "15")")),
         "The lower limit of the band 'reference.band' of balance check no. 1 must be below the upper one."},
        {WithReference("[]"), "The entry 'reference' of balance check no. 1 is no JSON object."},
    };
    for (const auto& row : rows) {
        const Expected<Model> read = Parse(row.bytes, "m");
        ASSERT_FALSE(read.has_value()) << row.reason;
        // Reason leaves out the opening sentence with the path, so the rows need not repeat it.
        EXPECT_EQ(read.error().Reason(Language::English), row.reason);
    }
}

// Saving is held to the rules of opening. A model that would be refused on the next start has to
// be reported before it replaces a file on disk.
TEST(Serialize, ABalanceCheckNoReaderTakesIsNotWritten)
{
    Model m = Model::Empty(Layout::Classic);
    BalanceEntry e;
    e.date = "2026-12-20";
    e.method = BalanceMethod::TwoSupports;
    // The two-supports method needs both supports. Only the front one is given, so Check names the
    // missing "rear".
    e.front = BalancePoint{"-50", "1475"};
    m.balance.push_back(e);
    const auto problem = Check(m, "m.lumavek");
    ASSERT_TRUE(problem.has_value());
    // The same reason as on reading, but with the opening for saving, "nelze uložit" instead of
    // "nelze otevřít".
    EXPECT_EQ(problem->Message(), "Model „m.lumavek“ nelze uložit. V kontrole vyvážení č. 1 chybí „rear“.");
    // Completing the entry is all it takes: the same model passes now, which shows that the
    // missing support was the only objection.
    m.balance[0].rear = BalancePoint{"243", "834"};
    EXPECT_FALSE(Check(m, "m.lumavek").has_value());
    m.marginBand = MarginBandTexts{"20", "10"};
    ASSERT_TRUE(Check(m, "m").has_value());
    // Compares the code and not the sentence, so this check holds whatever the wording or language
    // of the message.
    EXPECT_EQ(Check(m, "m")->code, Error::Code::BandOrder);
}

TEST(Serialize, UnknownKeysAreKeptInTheirOrder)
{
    // The keys are deliberately not in alphabetical order, neither at the top level nor inside
    // "alpha". A container that sorts its keys would pass with a tidier example and fail here.
    const std::string text = Classic(kClassicFields, R"(, "zeta": 1, "alpha": {"b": [], "a": "x"}, "mid": null)");
    const Expected<Model> read = Parse(text, "m");
    ASSERT_TRUE(read.has_value()) << read.error().Message();
    const std::string again = Serialize(*read);
    // The search ends with the closing brace, so it also proves that the unknown keys are the last
    // thing in the file.
    EXPECT_NE(again.find("  \"zeta\": 1,\n  \"alpha\": {\"b\": [], \"a\": \"x\"},\n  \"mid\": null\n}\n"),
              std::string::npos)
        << again;
    const Expected<Model> reread = Parse(again, "m");
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(*reread, *read);
}

TEST(Serialize, ACheckedModelAlwaysReadsBack)
{
    Model m = Model::Empty(Layout::Classic);
    // texts[0] is L, the first field of the layout, and the expected message names it accordingly.
    m.texts[0] = "12a";
    const auto problem = Check(m, "m.lumavek");
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Message(), "Model „m.lumavek“ nelze uložit. Text pole „L“ obsahuje znak „a“, který do pole napsat nelze.");
    // The other nine fields are still empty, and the model passes further down. An empty field is
    // a legal state of a file; whether it can be computed is for the calculation to say.
    m.texts[0] = "12";
    // The explicit length is needed, since a string built from the literal alone would stop at the
    // NUL and be just "a". The reader refuses NUL even in escaped form, so the writer must not be
    // given one.
    m.name = std::string("a\0b", 3);
    ASSERT_TRUE(Check(m, "m").has_value());
    m.name = "ok";
    EXPECT_FALSE(Check(m, "m").has_value());
}

// A random text a user could type into a field, in the file's form.
std::string RandomText(std::mt19937& random, bool isSigned)
{
    // The digits of each part number 1 to 4. The coin runs from 0 to 9, so "below 3" is true in
    // three of ten cases and "below 4" in four of ten.
    std::uniform_int_distribution<int> digits(1, 4), digit(0, 9), coin(0, 9);
    std::string t;
    // For an unsigned field the condition ends before the coin is drawn, so the random sequence
    // depends on the order of the fields too. Changing a field's sign gives different texts from
    // there on, even with the same seed.
    if (isSigned && coin(random) < 3) t += '-';
    // Zeros are drawn like other digits, so "0000" and "007" occur. Some models therefore cannot
    // be computed at all, which the round trip needs as a case as well.
    for (int i = digits(random); i > 0; --i) t += static_cast<char>('0' + digit(random));
    if (coin(random) < 4) {
        t += '.';
        for (int i = digits(random); i > 0; --i) t += static_cast<char>('0' + digit(random));
    }
    return t;
}

// Comparing bit patterns is stricter than ==: it tells 0.0 from -0.0, and it lets two identical
// NaNs count as equal, which == would not.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The result as the window computes it from its texts, with the window's
// separator.
struct WindowResult {
    // Set when the calculation threw. Both numbers then keep their zeros, so two failed results
    // compare equal in every member.
    bool failed = false;
    double position = 0, percent = 0;
};
// An independent path to the result: it goes from the model's texts through the calculation's own
// functions and not through Evaluate. The round trip uses it before saving and after loading, so
// any difference must come from the file.
WindowResult WindowCompute(const Model& m, const std::string& sep)
{
    WindowResult r;
    try {
        switch (m.layout) {
        case Layout::Classic: {
            // The texts of the model use a point. ClassicTexts puts the window's separator in, and
            // the parser is told the same one; with two different ones the decimals would not be
            // read as typed.
            const auto x = ComputeClassic(ClassicInputFromTexts(ClassicTexts(m, sep), sep));
            r.position = x.CgPosition, r.percent = x.CgPercent;
            break;
        }
        case Layout::Biplane: {
            const auto x = ComputeBiplane(BiplaneInputFromTexts(BiplaneTexts(m, sep), sep));
            r.position = x.CgPosition, r.percent = x.CgPercent;
            break;
        }
        case Layout::Canard: {
            const auto x = ComputeCanard(CanardInputFromTexts(CanardTexts(m, sep), sep));
            r.position = x.CgPosition, r.percent = x.CgPercent;
            break;
        }
        case Layout::FlyingWing: {
            // The flying wing is computed in two stages, since the second needs the position of
            // the aerodynamic centre as a fraction of the mean chord, which may come from a chart.
            const auto s1 = ComputeFlyingWingStage1(FlyingWingInputFromTexts(FlyingWingTexts(m, sep), sep));
            // A stored reading supplies the fraction; without one the constant does. Which chart
            // the wing would call for is not asked here, as only equality before and after the
            // file matters.
            const double fraction = m.reading ? StoredAcFraction(*m.reading) : kFinalAcFraction;
            const auto x = ComputeFlyingWingStage2(s1, fraction);
            r.position = x.CgPosition, r.percent = x.CgPercent;
            break;
        }
        }
    } catch (const std::exception&) {
        // The kind of exception is not kept. Random texts can lead to a zero divisor, and for the
        // round trip it is enough that the same model fails on both sides.
        r.failed = true;
    }
    return r;
}

TEST(RoundTrip, EveryLayoutInCzechAndEnglishSeparators)
{
    // A fixed seed makes every run use the same texts, so a failure can be repeated.
    std::mt19937 random(21);
    // Two separators, four layouts and 200 models each make 1600 round trips. The separator is
    // copied into a std::string, as the list holds mere literals.
    for (const std::string sep : {",", "."}) {
        for (const Layout layout : kLayouts) {
            for (int n = 0; n < 200; ++n) {
                // The window's texts, with its separator.
                std::vector<std::string> windowTexts;
                // The texts start in the window's form, as a user would have typed them, because
                // the window's form is what has to come back at the end.
                for (const FieldSpec& f : Fields(layout))
                    windowTexts.push_back(ReplaceSeparator(RandomText(random, f.isSigned), ".", sep));
                Model m = Model::Empty(layout);
                // The file knows only the point, whatever the window uses. A text such as "12,5"
                // is stored as "12.5" and turned back after loading.
                for (std::size_t i = 0; i < windowTexts.size(); ++i) m.texts[i] = ReplaceSeparator(windowTexts[i], sep, ".");
                // Every second flying wing gets a reading, so both sources of the fraction in
                // WindowCompute are exercised.
                if (layout == Layout::FlyingWing && n % 2) {
                    // Gives 0 to 299, exactly the range of rows the reader accepts; 300 would be
                    // refused.
                    const int row = static_cast<int>(random() % 300);
                    // n % 3 makes the chart 1, 2 or 3 in turn. The chart need not suit the wing's
                    // dimensions, because Check and Parse look only at its range.
                    m.reading = Reading{1 + n % 3, row, "0.2", std::nullopt};
                    // The odd n with remainder 1 out of 4 also carry a marker. The tiny last term,
                    // 1.97e-15 for n = 197, is far below any rounded decimal but changes the last
                    // bits of the double, so a marker saved with too few digits would be noticed.
                    if (n % 4 == 1) m.reading->marker = ExactText(0.2 + 1e-3 * (random() % 100) + 1e-17 * n);
                }
                // Computed before saving, from the model as it was built, to have something the
                // loaded one can be measured against.
                const WindowResult before = WindowCompute(m, sep);

                ASSERT_FALSE(Check(m, "m").has_value());
                const Expected<Model> back = Parse(Serialize(m), "m");
                ASSERT_TRUE(back.has_value()) << back.error().Message();
                EXPECT_EQ(*back, m);
                // Opening shows each text with the window's separator.
                const auto fields = Fields(layout);
                // Equality of the models has been checked above in the file's form; this repeats
                // it in the window's form, where a separator lost on either way would show.
                for (std::size_t i = 0; i < fields.size(); ++i)
                    EXPECT_EQ(ReplaceSeparator(back->texts[i], ".", sep), windowTexts[i]);
                const WindowResult after = WindowCompute(*back, sep);
                // Asserted first: with one side failed and the other not, comparing zeros with
                // real numbers would only add misleading messages.
                ASSERT_EQ(after.failed, before.failed);
                EXPECT_EQ(Bits(after.position), Bits(before.position));
                EXPECT_EQ(Bits(after.percent), Bits(before.percent));
            }
        }
    }
}

TEST(RoundTrip, TheMarkersExactValueReadsBackToTheSameDouble)
{
    std::mt19937_64 random(7);
    for (int n = 0; n < 10000; ++n) {
        // 0x3FF0000000000000 is the bit pattern of 1.0, and smaller patterns are the non-negative
        // doubles below it. Drawing patterns and not values spreads the test over all exponents
        // down to the subnormal ones, whereas evenly drawn values would hardly ever be tiny.
        const double v = std::bit_cast<double>(random() % 0x3FF0000000000000ULL);  // 0 to 1
        const std::string text = ExactText(v);
        // The reader takes no exponent, so even a value near 1e-300 has to be written out with all
        // its zeros.
        ASSERT_EQ(text.find('e'), std::string::npos) << text;
        const auto back = FromExactText(text);
        // FromExactText answers with an optional; it is asserted before being dereferenced in the
        // comparison of the bits.
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(Bits(*back), Bits(v)) << text;
    }
}

// ---------------------------------------------------------------- results

TEST(Evaluate, TheWindowsTextsAndTheFlyingWingsSources)
{
    Model wing = Model::Empty(Layout::FlyingWing);
    // With these numbers the area is 1000 · (300 + 90) / 2 = 195000, so the aspect ratio is
    // 1000000 / 195000 = 5.13, shown as "5,1". The quarter-chord line moves back 210 + 22.5 − 75 =
    // 157.5 over 500 of half span, a sweep of 17.5 degrees.
    wing.texts = {"1000", "300", "90", "210", "5"};
    wing.reading = Reading{1, 200, "0.236", std::nullopt};
    Evaluation e = Evaluate(wing, CzechFormat(","));
    ASSERT_FALSE(e.error) << *e.error;
    EXPECT_EQ(e.source, ResultSource::Reading);
    // By hand: the mean chord is 213.85 and begins 86.15 behind the root's leading edge. 86.15 +
    // 0.236 · 213.85 = 136.62 is the neutral point; a margin of 5 % takes off 10.69 and leaves
    // 125.93. Divided by the root chord of 300 this is the 41,98 % below.
    EXPECT_EQ(e.shownPosition, "125,93");
    EXPECT_EQ(e.shownPercent, "41,98");
    EXPECT_EQ(e.stage1->shownAspectRatio, "5,1");
    EXPECT_EQ(e.stage1->shownSweep, "17,5");
    EXPECT_EQ(e.stage1->chart, 1);

    // The marker's value: the same as stage 2 with the lattice's x/bSAT.
    wing.reading.reset();
    e = Evaluate(wing, CzechFormat("."));
    ASSERT_FALSE(e.error) << *e.error;
    EXPECT_EQ(e.source, ResultSource::Marker);
    // A tolerance, since the lattice's value is a computed one. It must merely agree with the
    // chart's 0.26; the exact value is carried on in e.acFraction.
    EXPECT_NEAR(e.acFraction, 0.26, 0.005);
    // A reading stored from the marker gives the marker's result again.
    wing.reading = Reading{1, 187, "0.26", ExactText(e.acFraction)};
    const Evaluation again = Evaluate(wing, CzechFormat("."));
    ASSERT_FALSE(again.error);
    EXPECT_EQ(again.source, ResultSource::Reading);
    // "0.26" is only the rounded value, the marker holds the exact one. Equal bits are possible
    // only if the stored marker takes precedence over the rounded value, although the source is
    // now called a reading.
    EXPECT_EQ(Bits(again.cgPosition), Bits(e.cgPosition));

    // A reading of another chart than the wing's.
    wing.reading = Reading{3, 200, "0.136", std::nullopt};
    // The reading is valid in itself but belongs to chart 3, while these dimensions lead to chart
    // 1. Evaluation refuses it, because a fraction read from the wrong chart would still give a
    // believable position.
    e = Evaluate(wing, CzechFormat("."));
    ASSERT_TRUE(e.error);
    EXPECT_EQ(*e.error, "Uložené odečtení je z grafu 3, rozměry křídla ale vedou ke grafu 1.");

    // No chart needed: the final result at once.
    wing.texts = {"2000", "250", "150", "200", "5"};
    wing.reading.reset();
    e = Evaluate(wing, CzechFormat(","));
    // The source is the calculation itself. With a fraction of 0.25: mean chord 204.17 beginning
    // 91.67 back, so 91.67 + 51.04 = 142.71, less 5 % of the mean chord, 10.21, gives 132.5, which
    // is 53 % of the root chord 250.
    EXPECT_EQ(e.source, ResultSource::Calculation);
    EXPECT_EQ(e.shownPosition, "132,5");
    EXPECT_EQ(e.shownPercent, "53");

    // The calculation's message as the window's box shows it.
    wing.texts[1] = "";
    e = Evaluate(wing, CzechFormat(","));
    ASSERT_TRUE(e.error);
    // This text comes out of the calculation and is passed on as it is, in English, whereas the
    // message about the wrong chart is Czech.
    EXPECT_EQ(*e.error, "'' is not a valid floating point value.");
}

TEST(Evaluate, TheCanardsPositionAheadOrBehind)
{
    Model canard = Model::Empty(Layout::Canard);
    // The worked example whose CG lies 36.79 mm ahead of the leading edge.
    canard.texts = {"1000", "250", "150", "50", "400", "100", "80", "20", "600", "10"};
    const Evaluation e = Evaluate(canard, CzechFormat(","));
    ASSERT_FALSE(e.error) << *e.error;
    // The same model computed directly, as the reference for the sign and the bits; the expected
    // values need not be typed in.
    const TCanardResult direct = ComputeCanard(CanardInputFromTexts(CanardTexts(canard, ","), ","));
    EXPECT_EQ(Bits(e.cgPosition), Bits(direct.CgPosition));
    // The sign becomes a word: below zero is ahead of the leading edge, and exactly zero counts as
    // behind.
    EXPECT_EQ(e.side, direct.CgPosition < 0 ? Evaluation::Side::Ahead : Evaluation::Side::Behind);
    // Since side already tells the direction, the shown number is the absolute value. With a minus
    // left in it, "ahead" would be said twice.
    EXPECT_EQ(e.shownPosition, NumberToText(std::abs(direct.CgPosition), ","));
    EXPECT_EQ(e.shownPosition.find('-'), std::string::npos);
}

}  // namespace

namespace {

// The details and the balance checks of a saved model, as --details and the
// windows show them.
TEST(Details, AnswersEachBalanceCheckOfTheFile)
{
    // Four checks chosen so that each takes another way: a measured position, weighing on two
    // supports, a held model, and two supports in one place that cannot be computed.
    const Expected<Model> read = Parse(Classic(kClassicFields, R"(, "balance": [
    {"date": "2026-12-20", "method": "measured", "cg": "112"},
    {"date": "2026-12-20", "method": "two-supports", "front": {"x": "-50", "mass": "1475"}, "rear": {"x": "243", "mass": "834"}, "scaleStep": "1", "positionStep": "1", "battery": {"mass": "180"}, "ballastAt": "-150"},
    {"date": "2026-12-21", "method": "held-at-target", "tail": {"x": "600", "mass": "138"}, "ballastAt": "-200"},
    {"date": "2026-12-21", "method": "two-supports", "front": {"x": "100", "mass": "1475"}, "rear": {"x": "100", "mass": "834"}}
  ])"), "m");
    ASSERT_TRUE(read.has_value()) << read.error().Message();
    // Computes the details once and answers all checks against them. An error in one check belongs
    // to that check and is not an error of the whole.
    const DetailsEvaluation d = EvaluateDetails(*read);
    ASSERT_FALSE(d.error) << *d.error;
    EXPECT_EQ(d.details.CgPosition, 109.81);
    // The file contains no band, so this is the default lower limit.
    EXPECT_EQ(d.details.Band.Low, 5);
    ASSERT_EQ(d.balance.size(), 4u);
    // NP 130.228732, MAC 204.166667: (130.228732 − 112) / 2.04166667
    EXPECT_NEAR(*d.balance[0].result.Margin, 8.928359, 1e-6);
    // The margin of 8.93 lies between the limits 5 and 15.
    EXPECT_EQ(*d.balance[0].result.Verdict, TVerdict::Within);
    // The balance of moments: (1475 · (−50) + 834 · 243) / (1475 + 834) = 128912 / 2309 = 55.83.
    EXPECT_NEAR(*d.balance[1].result.CgPosition, 55.8302295, 1e-7);
    // From 130.23 to 55.83 the margin is about 36.4 % of the mean chord, far above the upper limit
    // of 15: the centre of gravity lies too far forward.
    EXPECT_EQ(*d.balance[1].result.Verdict, TVerdict::NoseHeavy);
    // These three are optional and appear because the entry supplies what they need: the two
    // reading steps, the battery's mass and the place for ballast.
    EXPECT_TRUE(d.balance[1].result.CgUncertainty && d.balance[1].result.BatteryShift && d.balance[1].result.BallastMass);
    // 138 g · (600 − 109.81) mm / (109.81 + 200) mm
    EXPECT_NEAR(*d.balance[2].result.BallastMass, 138 * 490.19 / 309.81, 1e-9);
    // A model held at its target place yields the ballast it lacks, not a measured centre of
    // gravity, so there is no margin to show.
    EXPECT_FALSE(d.balance[2].result.Margin.has_value());
    // Both supports at 100 leave no distance between them. The check gets its own message while
    // the three before it keep their results.
    ASSERT_TRUE(d.balance[3].error.has_value());
    EXPECT_EQ(*d.balance[3].error, "Podpěry nesmějí stát na stejném místě.");
}

TEST(Details, TheBandOfTheFileAndAFailingCalculation)
{
    // Dereferenced without a check, as the text is a valid one; the band replaces the default
    // limits.
    Model m = *Parse(Classic(kClassicFields, R"(, "marginBand": {"low": "8", "high": "12.5"})"), "m");
    const DetailsEvaluation d = EvaluateDetails(m);
    ASSERT_FALSE(d.error);
    EXPECT_EQ(d.details.Band.High, 12.5);
    // Looks at both sides of each limit. With 8 to 12.5 the entries 8 and 12 are inside and 7 and
    // 13 outside, so the lower limit itself still belongs to the band.
    EXPECT_FALSE(d.details.CgRange[7].InBand);
    EXPECT_TRUE(d.details.CgRange[8].InBand);
    EXPECT_TRUE(d.details.CgRange[12].InBand);
    EXPECT_FALSE(d.details.CgRange[13].InBand);
    // Text returns a reference into the model, so this assignment changes the field. The details
    // computed above are a separate object and are not affected.
    m.Text("B1") = "0";
    // "0" is a legal text for the field, so only the calculation can object, and its message
    // arrives in the error instead of an exception.
    EXPECT_EQ(EvaluateDetails(m).error, std::optional<std::string>("Floating point division by zero."));
}

TEST(Details, TheFlyingWingsReadingAndMarker)
{
    Model wing = Model::Empty(Layout::FlyingWing);
    wing.texts = {"1000", "300", "90", "210", "5"};
    wing.reading = Reading{1, 200, "0.236", std::nullopt};
    const DetailsEvaluation withReading = EvaluateDetails(wing);
    ASSERT_FALSE(withReading.error) << *withReading.error;
    // A reference into withReading, which stays alive and unchanged to the end of the test.
    // Clearing the reading in wing later does not touch it.
    const TFlyingWingDetails& w = *withReading.details.Wing;
    EXPECT_NEAR(*w.Reading, 0.236, 1e-15);
    // The marker is computed even though a reading is present, so that the two can be compared.
    ASSERT_TRUE(w.Marker.has_value());
    // The difference in hundredths of the mean chord, reading minus marker: with a marker of about
    // 0.26 it is near −2.4.
    EXPECT_NEAR(*w.DifferencePercent, (0.236 - *w.Marker) * 100, 1e-12);
    EXPECT_EQ(withReading.details.CgPosition, 125.93);
    wing.reading.reset();
    const DetailsEvaluation byMarker = EvaluateDetails(wing);
    ASSERT_FALSE(byMarker.error);
    EXPECT_FALSE(byMarker.details.Wing->Reading.has_value());
    // Without a reading the marker's value itself becomes the fraction in use, and it equals the
    // one that was shown beside the reading before.
    EXPECT_EQ(byMarker.details.Wing->AcFraction, *w.Marker);
}

// ---------------------------------------------------------------- panels

Model PanelledClassic()
{
    const Expected<Model> m = Parse(Panelled(kWingPanels), "m");
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value and so can be used only
    // in functions returning void.
    EXPECT_TRUE(m.has_value()) << m.error().Message();
    return *m;
}

TEST(Panels, AVersion2FileReadsAndWritesBackByteForByte)
{
    // The surfaces are a list of pairs of key and texts, not a map, so their order is part of the
    // model.
    const Model m = PanelledClassic();
    ASSERT_EQ(m.surfaces.size(), 1u);
    EXPECT_EQ(m.surfaces[0].first, "wing");
    EXPECT_EQ(m.surfaces[0].second.root, "250");
    ASSERT_EQ(m.surfaces[0].second.panels.size(), 2u);
    EXPECT_EQ(m.surfaces[0].second.panels[1], (PanelTexts{"450", "150", "30"}));
    const std::string bytes = Serialize(m);
    // The writer picks the version by content: surfaces of several panels need version 2, which a
    // program that knows only version 1 then refuses with a clear message.
    EXPECT_NE(bytes.find("  \"version\": 2,\n"), std::string::npos) << bytes;
    // Starts with the closing brace of the fields and ends at "saved", which ties the surfaces to
    // their place in the file.
    EXPECT_NE(bytes.find("  },\n  \"surfaces\": {\n    \"wing\": {\"root\": \"250\", \"panels\": [{\"span\": \"300\", "
                         "\"tip\": \"200\", \"offset\": \"20\"}, {\"span\": \"450\", \"tip\": \"150\", \"offset\": "
                         "\"30\"}]}\n  },\n  \"saved\""),
              std::string::npos)
        << bytes;
    const Expected<Model> back = Parse(bytes, "m");
    ASSERT_TRUE(back.has_value()) << back.error().Message();
    EXPECT_EQ(*back, m);
    // Writing the loaded model again gives the same bytes, so opening and saving without a change
    // leaves the file's content as it was.
    EXPECT_EQ(Serialize(*back), bytes);
    EXPECT_FALSE(Check(m, "m"));
}

// Surfaces of one panel are the fields: the file is the one of today.
TEST(Panels, OnePanelIsWrittenAsVersion1)
{
    const Model plain = *Parse(Classic(), "m");
    Model m = plain;
    // Both surfaces repeat their fields: 2 · 750 = 1500, tip 150 and offset 50 for the wing, 2 ·
    // 250 = 500, tip 100 and offset 30 for the tailplane. Check would object to an outline that
    // differs.
    m.surfaces = {{"wing", {"250", {{"750", "150", "50"}}}}, {"tailplane", {"150", {{"250", "100", "30"}}}}};
    EXPECT_FALSE(Check(m, "m"));
    // The panels add nothing to the fields here, so they are left out and the file stays readable
    // for version 1.
    EXPECT_EQ(Serialize(m), Serialize(plain));
    EXPECT_NE(Serialize(m).find("\"version\": 1,"), std::string::npos);
    EXPECT_EQ(Serialize(m).find("surfaces"), std::string::npos);
    // Beside a surface of several panels it stands in the file as it is,
    // in the layout's order whatever the model's.
    m.surfaces[0] = PanelledClassic().surfaces[0];
    const Expected<Model> back = Parse(Serialize(m), "m");
    ASSERT_TRUE(back.has_value()) << back.error().Message();
    EXPECT_EQ(back->surfaces, m.surfaces);
    // Only the order in memory changes. The bytes stay the same, so the writer goes by the
    // layout's order.
    std::swap(m.surfaces[0], m.surfaces[1]);
    EXPECT_EQ(Serialize(m), Serialize(*back));
}

// In the layout's order whatever the file's; each layout's keys.
TEST(Panels, SurfacesOfEveryLayout)
{
    const std::string tail = R"("tailplane": {"root": "150", "panels": [{"span": "250", "tip": "100", "offset": "30"}]})";
    // substr(1) drops the opening brace of kWingPanels, and the one written before tail takes its
    // place, so the braces still match. The tailplane thus stands first in the file.
    const Expected<Model> m = Parse(Panelled("{" + tail + ", " + kWingPanels.substr(1)), "m");
    ASSERT_TRUE(m.has_value()) << m.error().Message();
    ASSERT_EQ(m->surfaces.size(), 2u);
    EXPECT_EQ(m->surfaces[0].first, "wing");
    EXPECT_EQ(m->surfaces[1].first, "tailplane");
    // The keys that each layout's surfaces go by, in the order of the layout's description. The
    // loop uses them by index, hence the check of equal length before it.
    const struct {
        Layout layout;
        std::vector<std::string> keys;
    } rows[] = {{Layout::Classic, {"wing", "tailplane"}},
                {Layout::Biplane, {"upperWing", "lowerWing", "tailplane"}},
                {Layout::Canard, {"wing", "foreplane"}},
                {Layout::FlyingWing, {"wing"}}};
    for (const auto& row : rows) {
        Model model = Model::Empty(row.layout);
        const TLayoutDescription& layout = LayoutDescription(row.layout);
        ASSERT_EQ(layout.Surfaces.size(), row.keys.size());
        for (std::size_t i = 0; i < row.keys.size(); ++i) {
            // The description names the fields that hold a surface's trapezoid, so one loop can
            // fill any layout without knowing its field names.
            const TSectionFields& f = layout.Surfaces[i].Sections.front();
            model.Text(f.Span) = "1000";
            model.Text(f.RootChord) = "200";
            model.Text(f.TipChord) = "100";
            model.Text(f.LeOffset) = "-10";
            // Fits the fields set above: 2 · (200 + 300) = 1000, the last tip 100, and −20 + 10 =
            // −10. The second panel begins with the first one's tip, 150, so only one root is
            // stored per surface.
            model.surfaces.push_back({row.keys[i], {"200", {{"200", "150", "-20"}, {"300", "100", "10"}}}});
        }
        // The streamed call dereferences the answer of Check, which is there only when the
        // expectation fails; gtest evaluates it in that case alone.
        EXPECT_FALSE(Check(model, "m")) << Check(model, "m")->Reason();
        const Expected<Model> back = Parse(Serialize(model), "m");
        ASSERT_TRUE(back.has_value()) << back.error().Message();
        EXPECT_EQ(back->surfaces, model.surfaces);
        // A key of another layout is refused on saving as on reading.
        model.surfaces.push_back({"rudder", {"200", {{"200", "150", "-20"}}}});
        ASSERT_TRUE(Check(model, "m"));
        EXPECT_EQ(Check(model, "m")->code, Error::Code::SurfaceUnknown);
        // The flag marks an error met while saving; it is what separates this error from the same
        // code found on reading.
        EXPECT_TRUE(Check(model, "m")->saving);
    }
}

TEST(Panels, MessagesInEnglish)
{
    // The last row uses "upperWing", a real key of the biplane, to show that the key is judged by
    // the file's own layout and not by a list of all known ones.
    const struct {
        std::string bytes, reason;
    } rows[] = {
        {Panelled(NinePanels()), "The surface 'wing' has 9 panels; it may have 1 to 8."},
        {Panelled(Replace(kWingPanels, R"("span": "450")", R"("span": "0")")),
         "The span ('span') of panel no. 2 of the surface 'wing' must be greater than zero."},
        {Panelled(Replace(kWingPanels, R"("span": "450")", R"("span": "500")")),
         "The field 'L' does not match the panels of the surface 'wing': their outline gives 1600."},
        {Panelled(Replace(kWingPanels, R"("tip": "200")", R"("tip": "-200")")),
         "The value 'tip' of panel no. 1 of the surface 'wing' takes no minus sign."},
        {Panelled(Replace(kWingPanels, "wing", "upperWing")), "The layout 'classic' has no surface 'upperWing'."},
    };
    for (const auto& row : rows) {
        const Expected<Model> read = Parse(row.bytes, "m");
        ASSERT_FALSE(read.has_value()) << row.reason;
        EXPECT_EQ(read.error().Reason(Language::English), row.reason);
    }
}

// The model computes with its panels, with the window's separator.
TEST(Panels, EvaluateTakesThePanels)
{
    Model glider = Model::Empty(Layout::Classic);
    // The margin R is "0", so the centre of gravity falls on the neutral point; the two values of
    // 104.94 below are the same quantity.
    glider.texts = {"1800", "250", "150", "25", "520", "140", "100", "20", "800", "0"};
    // The result from the fields alone, kept to show that the panels do change the calculation.
    const Evaluation trapezoid = Evaluate(glider, CzechFormat());
    // The outline equals the fields: 2 · (400 + 500) = 1800, tip 150, offset 25. Only the shape
    // between root and tip differs, with a constant chord of 250 over the first 400.
    glider.surfaces = {{"wing", {"250", {{"400", "250", "0"}, {"500", "150", "25"}}}}};
    ASSERT_FALSE(Check(glider, "m"));
    const Evaluation e = Evaluate(glider, CzechFormat());
    ASSERT_FALSE(e.error) << *e.error;
    EXPECT_EQ(e.shownPosition, "104,94");
    EXPECT_NE(trapezoid.shownPosition, e.shownPosition);
    const DetailsEvaluation d = EvaluateDetails(glider);
    ASSERT_FALSE(d.error) << *d.error;
    EXPECT_NEAR(d.details.TailArm, 777.22, 0.005);
    // The tail area 62400 times the arm 777.22, divided by the wing's area 400000 times its mean
    // chord 227.08, gives 0.534. The wing's figures are those of the panels, not of the plain
    // trapezoid.
    EXPECT_NEAR(d.details.TailVolume, 0.534, 0.0005);
    EXPECT_NEAR(d.details.NeutralPoint, 104.94, 0.005);
    // A panel text read with the window's separator, as the fields are.
    glider.surfaces[0].second.panels[0].span = "400.0";
    EXPECT_EQ(Evaluate(glider, CzechFormat()).shownPosition, "104,94");
    // One entry for every surface of the layout, in its order, and empty where the model has no
    // panels. The tailplane is the empty one here and is taken from its fields.
    const std::vector<std::optional<TSurface>> panels = PanelledSurfaces(glider, ",");
    ASSERT_EQ(panels.size(), 2u);
    ASSERT_TRUE(panels[0]);
    EXPECT_FALSE(panels[1]);
    ASSERT_EQ(panels[0]->Sections.size(), 2u);
    // Each section's root chord is the tip of the one before it: the second starts with the 250 at
    // which the first ends.
    EXPECT_EQ(panels[0]->Sections[1].RootChord, 250);
    // A section's span counts both sides of the aircraft, so the panel of 500 becomes 1000.
    EXPECT_EQ(panels[0]->Sections[1].Span, 1000);
}

// A cranked flying wing takes its lattice's x/bSAT at once, reading or no
// reading, and the details say so.
TEST(Panels, CrankedFlyingWingByTheLattice)
{
    Model wing = Model::Empty(Layout::FlyingWing);
    wing.texts = {"1500", "300", "130", "330", "0"};
    // A crank at 250 from the middle: 300 to 270 inside, 270 to 130 outside. The outline fits the
    // fields, as 2 · 750 = 1500 and 80 + 250 = 330.
    wing.surfaces = {{"wing", {"300", {{"250", "270", "80"}, {"500", "130", "250"}}}}};
    ASSERT_FALSE(Check(wing, "m"));
    const Evaluation e = Evaluate(wing, CzechFormat());
    ASSERT_FALSE(e.error) << *e.error;
    EXPECT_EQ(e.source, ResultSource::Lattice);
    ASSERT_TRUE(e.stage1);
    // Chart 0 stands for no chart: a result from the lattice asks for no reading.
    EXPECT_EQ(e.stage1->chart, 0);
    // Computed from the panels: 2250000 / 342500 = 6.57. The plain trapezoid of the fields has an
    // area of 322500 and would give 7.0, so this also shows which shape was used.
    EXPECT_EQ(e.stage1->shownAspectRatio, "6,6");
    // With R at 0 this is the neutral point: 127.54 + 0.249 · 240.24 = 187.4, within the
    // tolerance. The two mean chord figures are checked at the end of the test.
    EXPECT_NEAR(e.cgPosition, 187.3, 0.15);
    EXPECT_NEAR(e.acFraction, 0.249, 0.0006);
    wing.reading = Reading{1, 200, "0.236", std::nullopt};
    // The stored reading would be 0.236 and would move the result by about 3 mm; exact equality
    // shows that it is not used.
    EXPECT_EQ(Evaluate(wing, CzechFormat()).cgPosition, e.cgPosition);
    const DetailsEvaluation d = EvaluateDetails(wing);
    ASSERT_FALSE(d.error) << *d.error;
    // Evaluate and EvaluateDetails have to agree to the last bit, as the user sees both side by
    // side.
    EXPECT_EQ(d.details.CgPosition, e.cgPosition);
    EXPECT_NEAR(d.details.MeanChord, 240.24, 0.005);
    EXPECT_NEAR(d.details.MeanChordLeadingEdge, 127.54, 0.005);
}

}  // namespace
