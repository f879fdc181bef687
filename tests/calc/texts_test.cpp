// The catalogues: every code has its Czech text and a key of its own, the
// English texts take the same arguments, and a text renders with its
// arguments in the format's language and separator.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "calc/balance.h"
#include "calc/details.h"
#include "calc/reading_check.h"
#include "calc/texts.h"

using namespace lumavek;

namespace texts_test {

// The cast checks no range, so callers keep i between 0 and kTextCodeCount - 1. The loops of the
// first two tests walk that range and so reach a newly added code with no edit here, provided the
// enumerators run from 0 without a gap.
TTextCode CodeAt(int i) { return static_cast<TTextCode>(i); }

// The placeholders of a pattern, e.g. {0, 1, 2}.
std::set<int> Placeholders(std::string_view pattern)
{
    // A set drops repeats and order: a pattern that uses {1} twice, or {1} ahead of {0}, still
    // gives {0, 1}.
    std::set<int> out;
    // std::sregex_iterator walks std::string iterators, which a string_view does not offer, and
    // the copy has to outlive the loop because the matches point into it.
    const std::string text(pattern);
    // One digit between literal braces is matched, with the digit as capture group 1; a two-digit
    // placeholder such as {10} would not be found.
    const std::regex placeholder(R"(\{([0-9])\})");
    // The iterator keeps a pointer to the regex, so the expression is a named local rather than a
    // temporary. A default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        out.insert(std::stoi((*it)[1]));
    return out;
}

TEST(Catalogue, EveryCodeHasACzechTextAndAKeyOfItsOwn)
{
    std::set<std::string> keys;
    // Lower-case words joined by single hyphens, digits allowed from the second word on.
    // regex_match has to cover the whole key, so a trailing or doubled hyphen fails.
    const std::regex keyShape("[a-z]+(-[a-z0-9]+)*");
    for (int i = 0; i < kTextCodeCount; ++i) {
        const TTextCode code = CodeAt(i);
        const std::string key = TextKey(code);
        EXPECT_TRUE(std::regex_match(key, keyShape)) << i << " " << key;
        // insert reports false in second when the key is already in the set, which names the later
        // of two codes that share a key.
        EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
        // The way back from key to code: an empty optional compares unequal to a code, so a key
        // that is not found fails here too.
        EXPECT_EQ(TextCodeOf(key), code) << key;
        const std::string_view czech = CataloguePattern(code, Language::Czech);
        EXPECT_FALSE(czech.empty()) << key;
        // Placeholders from {0} without a gap, each one used.
        const std::set<int> used = Placeholders(czech);
        // The set is sorted, so its ends are enough: {0, 1, 2} ends in 2 = 3 - 1 and passes, {0,
        // 2} ends in 2 where 1 is needed and fails. The empty test comes first because begin and
        // rbegin of an empty set must not be dereferenced.
        EXPECT_TRUE(used.empty() || (*used.begin() == 0 && *used.rbegin() == int(used.size()) - 1)) << key;
    }
    EXPECT_EQ(keys.size(), std::size_t(kTextCodeCount));
    EXPECT_EQ(TextCodeOf("no-such-text"), std::nullopt);
    // One key is pinned literally, since the loop would accept a renamed key as long as it is well
    // formed and unique.
    EXPECT_EQ(std::string(TextKey(TTextCode::ReadingBehindNeutralPoint)), "reading-behind-neutral-point");
}

TEST(Catalogue, EnglishTakesTheSameArgumentsAsCzech)
{
    // Every code, and none of them left as the Czech text.
    const auto czechLetter = [](std::string_view text) {
        // The letters are strings because each takes several bytes in UTF-8 and could not be
        // searched for as a single char.
        for (const char* letter : {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž", "„"})
            if (text.find(letter) != std::string_view::npos) return true;
        return false;
    };
    for (int i = 0; i < kTextCodeCount; ++i) {
        const std::string_view text = CataloguePattern(CodeAt(i), Language::English);
        const std::string_view czech = CataloguePattern(CodeAt(i), Language::Czech);
        EXPECT_FALSE(text.empty()) << TextKey(CodeAt(i));
        // Sets are compared, so the English sentence may use its arguments in another order or
        // repeat one, but may not drop or add any.
        EXPECT_EQ(Placeholders(text), Placeholders(czech)) << TextKey(CodeAt(i));
        EXPECT_FALSE(czechLetter(text)) << TextKey(CodeAt(i)) << ": " << text;
        // Short words such as "VOP" are the same in both only by chance.
        if (czech.size() > 12) {
            // The length tested above is in bytes, so an accented letter counts as two towards the
            // 12.
            EXPECT_NE(text, czech) << TextKey(CodeAt(i));
        }
    }
}

// Each row carries its own format, which lets one table mix languages and separators; what is
// printed when the row fails.
struct RenderRow {
    const char* what;
    TText text;
    TFormat format;
    std::string expected;
};

TEST(Catalogue, RendersCodesWithTheirArguments)
{
    const TFormat cs{Language::Czech, ","}, csPoint{Language::Czech, "."}, en{Language::English, "."};
    using C = TTextCode;
    // FixedArg keeps its three decimals, zeros included (0.5 gives 0,500). NumberArg rounds to a
    // power of ten, so -2 turns 185.594 into 185,59 and 0 turns 127.66 into 128, and it drops
    // trailing zeros: 600 at -2 stays 600.
    const TText behind{C::ReadingBehindNeutralPoint,
                       {FixedArg(0.515, 3), NumberArg(185.594, -2), WordArg(C::WordBehindNeutralPoint),
                        NumberArg(141.6849, -2)}};
    // Used nested inside other texts: it is rendered in the outer text's language and separator,
    // and TextArg's true raises its first letter for the start of a sentence.
    const TText way{C::WayBattery, {NumberArg(694.94, -1), WordArg(C::WordBackwards)}};
    // VerbatimArg passes through untouched, so the point in Upper.MacStation survives a comma
    // format. NameArg picks its Czech or English wording by the format's language, and
    // IntegerArg(5, 2) pads to two places.
    const RenderRow rows[] = {
        {"the warning in Czech", behind, cs,
         "Pozor: těžiště z odečtené hodnoty x/bSAT = 0,515 (185,59 mm) leží za neutrálním bodem vašeho křídla "
         "(141,68 mm): model by byl nestabilní."},
        {"the warning with the point", behind, csPoint,
         "Pozor: těžiště z odečtené hodnoty x/bSAT = 0.515 (185.59 mm) leží za neutrálním bodem vašeho křídla "
         "(141.68 mm): model by byl nestabilní."},
        {"the warning in English", behind, en,
         "Warning: the CG by the x/bSAT read off the chart, 0.515 (185.59 mm), lies behind the neutral point of "
         "your wing (141.68 mm): the model would be unstable."},
        {"a word of the note", {C::NoteTipChordLarger, {WordArg(C::WordUpperWing)}}, cs,
         "Hloubka na konci je větší než hloubka u kořene (horní křídlo)."},
        {"the tail's factor", {C::AssumptionClassicNeutralPoint, {NumberArg(0.35, -2)}}, cs,
         "Neutrální bod leží za aerodynamickým středem křídla o 0,35 × objemový koeficient VOP × hloubka SAT křídla "
         "(0,35 vyjadřuje účinnost VOP v proudu za křídlem)."},
        {"the chart and its taper", {C::AssumptionWingChart, {IntegerArg(3), NumberArg(0.85, -2)}}, csPoint,
         "Při štíhlosti pod 6 se poloha aerodynamického středu x/bSAT odečítá z grafu 3, jehož křivky jsou "
         "nakresleny pro zúžení 0.85 (graf platí pro celou třídu zúžení)."},
        {"one way, its first letter a capital", {C::AdviceOne, {TextArg(way, true)}}, cs,
         "Posuňte akumulátor o 694,9 mm dozadu."},
        {"two ways", {C::AdviceEither, {TextArg({C::WayBallast, {NumberArg(127.66, 0), WordArg(C::WordOnTail), NumberArg(600, -2)}}), TextArg(way)}}, cs,
         "Buď přidejte 128 g zátěže na ocas v místě 600 mm, nebo posuňte akumulátor o 694,9 mm dozadu."},
        {"a range row, the margin padded", {C::DetailsRangeRow, {IntegerArg(5, 2), NumberArg(86.734, -2), NumberArg(47.93, -1)}}, cs,
         " 5 %: 86,73 mm, 47,9 % SAT"},
        {"a step at full precision", {C::DetailsStep, {VerbatimArg("Upper.MacStation"), ExactArg(238.095238095238095)}}, cs,
         "Upper.MacStation = 238,095238095238"},
        {"today's numbers of a kept check",
         {C::BalanceNoteTodayMarginTarget, {NumberArg(8.84, -1), TextArg(VerdictShortText(TVerdict::Within)), NumberArg(124.1, -2)}}, cs,
         "podle dnešních rozměrů rezerva 8,8 % (v pořádku), cíl 124,1 mm"},
        {"the marker's value keeps its zeros", {C::ReadingDiffers, {FixedArg(0.5, 3), FixedArg(0.26, 3), NumberArg(24, -1)}}, cs,
         "Odečtená hodnota x/bSAT = 0,500 se liší od hodnoty vypočtené pro vaše křídlo (0,260) o 24 % SAT."},
        {"a note in English", {C::NoteMarginLarge, {IntegerArg(30)}}, en,
         "A static margin above 30 % is unusually large: the model will be nose-heavy."},
        {"two ways in English",
         {C::AdviceEither, {TextArg({C::WayBallast, {NumberArg(127.66, 0), WordArg(C::WordOnTail), NumberArg(600, -2)}}), TextArg(way)}}, en,
         "Either add 128 g of ballast in the tail at 600 mm, or move the battery 694.9 mm backwards."},
        {"one way in English, a capital", {C::AdviceOne, {TextArg(way, true)}}, en, "Move the battery 694.9 mm backwards."},
        {"a model's note", {C::CalcModelNote, {VerbatimArg("lehčí verze")}}, en, "Note: lehčí verze"},
        {"a step's name in English", {C::DetailsStep, {NameArg("rameno VOP", "tail arm"), NumberArg(7.6789, -3), VerbatimArg(" dm")}}, en,
         "tail arm = 7.679 dm"},
        {"a step's name in Czech", {C::DetailsStep, {NameArg("rameno VOP", "tail arm"), NumberArg(7.6789, -3), VerbatimArg(" dm")}}, cs,
         "rameno VOP = 7,679 dm"},
        {"a model's note in Czech", {C::CalcModelNote, {VerbatimArg("lehčí verze")}}, cs, "Poznámka: lehčí verze"},
        {"a canard's CG on the edge",
         {C::CalcResult, {WordArg(C::CalcCgOnEdge), TextArg({C::CalcPercent, {VerbatimArg("0")}})}}, en,
         "Result: CG on the wing's leading edge, 0 % of the wing's root chord"},
        {"a canard's CG on the edge in Czech",
         {C::CalcResult, {WordArg(C::CalcCgOnEdge), TextArg({C::CalcPercent, {VerbatimArg("0")}})}}, cs,
         "Výsledek: těžiště na náběžné hraně křídla, 0 % hloubky křídla"},
        {"a message of the file's chart", {C::EvaluateReadingOtherChart, {IntegerArg(1), IntegerArg(2)}}, en,
         "The stored reading is of chart 1, but the wing's dimensions lead to chart 2."},
    };
    for (const RenderRow& row : rows) EXPECT_EQ(Render(row.text, row.format), row.expected) << row.what;
}

// An input the balance check cannot take keeps its code; its message is the
// Czech text.
TEST(Catalogue, ABalanceInputFaultKeepsItsCode)
{
    TBalanceInput in;
    in.Method = TBalanceMethod::TwoSupports;
    // Both supports have 100 as their first value and differ in the second, 500 against 600, so
    // the shared place is what gets refused.
    in.Front = {100, 500};
    in.Rear = {100, 600};
    try {
        ComputeBalance(in, {150, 200, 130, {5, 15}, 250, 600});
        // Reached when nothing is thrown. An exception of another type passes the handler and
        // fails the test as well.
        FAIL() << "taken";
    } catch (const EBalanceInput& e) {
        // ASSERT leaves the test here if no text is attached, before the next line dereferences
        // it.
        ASSERT_TRUE(e.Text());
        EXPECT_EQ(e.Text()->Code, TTextCode::BalanceInputSupportsApart);
        EXPECT_STREQ(e.what(), "Podpěry nesmějí stát na stejném místě.");
    }
}

// The details' notes hold no number written in advance: the same record
// reads with either separator throughout.
TEST(Catalogue, TheDetailsTakeTheSeparatorEverywhere)
{
    const TDetails classic = ClassicDetails({{1500, 250, 150, 50}, {500, 150, 100, 30}, 800, 10});
    // The reading of 0.515 lies far from the computed 0.2597, which brings both reading notes into
    // the text; the second value appears there rounded to 0.260.
    const TDetails wing = FlyingWingDetails({{1000, 300, 90, 210}, 5}, 0.515, 0.515, 0.2597);
    // A digit is required on both sides, so commas and full stops of the prose do not match.
    const std::regex comma("[0-9],[0-9]"), point("[0-9][.][0-9]");
    for (const TDetails* d : {&classic, &wing}) {
        const std::string withPoint = DetailsText(*d, CzechFormat("."));
        const std::string withComma = DetailsText(*d, CzechFormat(","));
        EXPECT_FALSE(std::regex_search(withPoint, comma)) << withPoint;
        EXPECT_FALSE(std::regex_search(withComma, point)) << withComma;
    }
    const std::string classicText = DetailsText(classic, CzechFormat("."));
    const std::string wingText = DetailsText(wing, CzechFormat("."));
    // The searches above would also pass on a text without decimals; these parts prove that the
    // notes' numbers are there.
    for (const char* part : {"křídla o 0.35 × objemový koeficient VOP", "(0.35 vyjadřuje účinnost VOP"})
        EXPECT_NE(classicText.find(part), std::string::npos) << part;
    // The 0.2 is the taper the chart's curves are drawn for, not the wing's own 90 / 300 = 0.3.
    for (const char* part : {"pro zúžení 0.2 (graf", "  - Pozor: těžiště z odečtené hodnoty x/bSAT = 0.515 (",
                             "  - Odečtená hodnota x/bSAT = 0.515 se liší od hodnoty vypočtené pro vaše křídlo (0.260)"})
        EXPECT_NE(wingText.find(part), std::string::npos) << part;
}

}  // namespace texts_test
