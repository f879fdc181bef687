/*
 * Checks the propeller calculator from typed text to shown text. ParsePropeller turns a notation
 * into one or two readings in inches, the calculations take those dimensions, and the Show
 * functions format the results, which are mostly compared as the user would read them. Two tables
 * drive the accepted and the refused notations, and a pseudo-random sweep covers texts in between.
 * The rest are worked examples, refusals of wrong inputs, and two checks of floating-point
 * behaviour: flags left clear and overflow reported as an exception.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "tests/calc/failure_rows.h"
#include "kolinda/notation.h"
#include "kolinda/propeller.h"

using namespace kolinda;
using lumavek::test::ExpectFailure;

namespace {

// ---------------------------------------------------------------- notation

struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* Name;
    const char* Text;
    // The unit the text was written in. The readings below are in inches regardless: "254x152 mm"
    // expects a diameter of 10.
    TLengthUnit Unit;
    std::vector<TReading> Readings;
    // Index into Readings. For "1047" the tenths reading has pitch 4.7 on diameter 1, far over
    // twice the diameter, while 4.7 on 10 is within the limits, so the index is 1.
    int Likely;
    // Separates a written blade count from the assumed two, which look the same in the reading
    // itself.
    bool BladesGiven = false;
};

class NotationReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NotationReads, EveryFormModellersWrite)
{
    const ReadCase& c = GetParam();
    const TNotation n = ParsePropeller(c.Text);
    EXPECT_EQ(n.Unit, c.Unit);
    EXPECT_EQ(n.Readings, c.Readings);
    EXPECT_EQ(n.Likely, c.Likely);
    // A count of two in the readings does not tell whether the user wrote it, hence the separate
    // flag.
    EXPECT_EQ(n.BladesGiven, c.BladesGiven);
    // Only a packed code says that its reading is a guess.
    EXPECT_EQ(utility::HasNote(n.Notes, TNotationNote::PackedGuess), n.Readings.size() == 2);
}

constexpr auto W = TReadingKind::Written;
// Both packed kinds read the last two digits as tenths of pitch; they differ in the diameter.
// "5046" is 5.0 or 50 inches across, with pitch 4.6 either way.
constexpr auto Tenths = TReadingKind::PackedTenths;
constexpr auto Whole = TReadingKind::PackedWhole;
constexpr auto In = TLengthUnit::Inch;
constexpr auto Mm = TLengthUnit::Millimetre;
constexpr auto Cm = TLengthUnit::Centimetre;

// Rows without a third part expect two blades. A unit written once, after either dimension or at
// the end, applies to both dimensions.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotationReads,
    ::testing::Values(
        ReadCase{"Plain", "10x6", In, {{W, {10, 6, 2}}}, 0},
        ReadCase{"TimesSignAndComma", "10×4,5", In, {{W, {10, 4.5, 2}}}, 0},
        ReadCase{"SpacesAndPoint", "10 x 4.5", In, {{W, {10, 4.5, 2}}}, 0},
        ReadCase{"CapitalX", " 9X6 ", In, {{W, {9, 6, 2}}}, 0},
        ReadCase{"Millimetres", "254x152 mm", Mm, {{W, {10, 152 / 25.4, 2}}}, 0},
        ReadCase{"MillimetresOnBoth", "254 mm x 152,4 mm", Mm, {{W, {10, 6, 2}}}, 0},
        ReadCase{"UnitOnTheDiameter", "25,4cm x 15,24", Cm, {{W, {10, 6, 2}}}, 0},
        ReadCase{"InchesWritten", "10in x 6IN", In, {{W, {10, 6, 2}}}, 0},
        ReadCase{"InchMark", "10\" x 6\"", In, {{W, {10, 6, 2}}}, 0},
        ReadCase{"Blades", "5x4,5x3", In, {{W, {5, 4.5, 3}}}, 0, true},
        ReadCase{"BladesThenUnit", "127 x 114,3 x 4 mm", Mm, {{W, {5, 4.5, 4}}}, 0, true},
        // A packed code: tenths first, whole inches second; the likely one
        // has a pitch between a quarter and twice the diameter.
        ReadCase{"PackedTenths", "5046", In, {{Tenths, {5, 4.6, 2}}, {Whole, {50, 4.6, 2}}}, 0},
        ReadCase{"PackedWhole", "1047", In, {{Tenths, {1, 4.7, 2}}, {Whole, {10, 4.7, 2}}}, 1},
        ReadCase{"PackedLeadingZero", "0845", In, {{Tenths, {0.8, 4.5, 2}}, {Whole, {8, 4.5, 2}}}, 1},
        // Neither reading plausible: the first.
        ReadCase{"PackedNeither", "1099", In, {{Tenths, {1, 9.9, 2}}, {Whole, {10, 9.9, 2}}}, 1},
        ReadCase{"PackedLowPitch", "2508", In, {{Tenths, {2.5, 0.8, 2}}, {Whole, {25, 0.8, 2}}}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct FaultCase {
    const char* Name;
    const char* Text;
    TNotationFault Fault;
    // The whole message, with the offending part quoted as typed; a change of wording in the
    // program has to be repeated here.
    const char* Message;
};

class NotationRefuses : public ::testing::TestWithParam<FaultCase> {};

TEST_P(NotationRefuses, WithOneMessagePerFault)
{
    const FaultCase& c = GetParam();
    try {
        // Reaching the next line means the text was accepted, which fails the test. An exception
        // of another type is not caught here, and GoogleTest reports it as a failure.
        ParsePropeller(c.Text);
        ADD_FAILURE() << "read " << c.Text;
    } catch (const ENotationError& e) {
        EXPECT_EQ(e.Fault(), c.Fault);
        EXPECT_EQ(std::string(e.what()), c.Message);
    }
}

using F = TNotationFault;
// Digits alone are taken for a packed code and refused for their length, while "10-6" and "vrtule"
// lack the separator. A minus after the "x" is read as a sign, so "10x-6" fails as a pitch that is
// not positive, not as a malformed number.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotationRefuses,
    ::testing::Values(
        FaultCase{"Empty", "   ", F::Empty, "Zadejte rozměr vrtule, například „10x6“ nebo „1047“."},
        FaultCase{"NoSeparator", "10-6", F::NoSeparator, "V zápisu „10-6“ chybí znak „x“ mezi průměrem a stoupáním."},
        FaultCase{"WordsOnly", "vrtule", F::NoSeparator, "V zápisu „vrtule“ chybí znak „x“ mezi průměrem a stoupáním."},
        FaultCase{"PackedThreeDigits", "947", F::PackedDigits, "Zkrácený zápis „947“ musí mít čtyři číslice, například „1047“."},
        FaultCase{"PackedFiveDigits", "10470", F::PackedDigits, "Zkrácený zápis „10470“ musí mít čtyři číslice, například „1047“."},
        FaultCase{"TooManyParts", "10x6x3x2", F::TooManyParts,
                  "Zápis „10x6x3x2“ má příliš mnoho částí; zapište průměr × stoupání, případně × počet listů."},
        FaultCase{"MissingDiameter", "x6", F::MissingDiameter, "Před znakem „x“ chybí průměr."},
        FaultCase{"MissingPitch", "10 × ", F::MissingPitch, "Za znakem „x“ chybí stoupání."},
        FaultCase{"MissingBlades", "10x6x", F::MissingBlades, "Za druhým znakem „x“ chybí počet listů."},
        FaultCase{"DiameterNotNumber", "1,2,3x6", F::DiameterNotNumber, "Průměr „1,2,3“ není číslo."},
        FaultCase{"CommaAndPoint", "10x4,5.5", F::PitchNotNumber, "Stoupání „4,5.5“ není číslo."},
        FaultCase{"PitchLetters", "10xabc", F::PitchNotNumber, "Stoupání „abc“ není číslo."},
        FaultCase{"TooLarge", "1e400x6", F::NumberTooLarge, "Číslo „1e400“ je příliš velké."},
        FaultCase{"UnknownUnit", "10x6 ft", F::UnknownUnit, "Jednotka „ft“ není známá; napište „in“, „mm“ nebo „cm“."},
        FaultCase{"UnitsDiffer", "254 mm x 6 in", F::UnitsDiffer, "Průměr a stoupání zapište ve stejné jednotce."},
        FaultCase{"FiveBlades", "10x6x5", F::BladesNotAllowed, "Počet listů „5“ musí být 2, 3 nebo 4."},
        FaultCase{"BladesNotWhole", "10x6x2,5", F::BladesNotAllowed, "Počet listů „2,5“ musí být 2, 3 nebo 4."},
        FaultCase{"ZeroDiameter", "0x6", F::DiameterNotPositive, "Průměr vrtule musí být větší než nula."},
        FaultCase{"NegativePitch", "10x-6", F::PitchNotPositive, "Stoupání vrtule musí být větší než nula."},
        FaultCase{"PackedZeroPitch", "1000", F::PitchNotPositive, "Stoupání vrtule musí být větší než nula."},
        FaultCase{"PackedZeroDiameter", "0047", F::DiameterNotPositive, "Průměr vrtule musí být větší než nula."},
        // The first fault from the left decides.
        FaultCase{"FirstFaultFirst", "abc x 6 ft", F::DiameterNotNumber, "Průměr „abc“ není číslo."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Notation, AnyTextIsReadOrRefusedWithItsMessage)
{
    // Texts from the characters a propeller is written with: each is a
    // propeller of positive dimensions or one of the notation's refusals,
    // never another failure.
    static const char* const kPieces[] = {"0", "1", "4", "5", "9", ",", ".", "x", "X", "×", " ",
                                          "mm", "cm", "in", "\"", "-", "+", "e", "ft", "3"};
    // A fixed seed repeats the same 20000 texts in every run, so a failure can be reproduced.
    std::uint32_t state = 12345;
    // A linear congruential generator; the unsigned arithmetic wraps modulo 2^32 by definition.
    const auto next = [&] { return state = state * 1664525u + 1013904223u; };
    // Counted because the checks in each branch prove nothing if that branch is never entered.
    int read = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Zero to eight pieces, so the empty text is among the cases.
        const std::uint32_t length = next() % 9;
        // The shift drops the lowest bits, which repeat with short periods in a generator modulo a
        // power of two.
        for (std::uint32_t k = 0; k < length; ++k) text += kPieces[(next() >> 8) % std::size(kPieces)];
        try {
            const TNotation n = ParsePropeller(text);
            ASSERT_TRUE(n.Readings.size() == 1 || n.Readings.size() == 2) << text;
            for (const TReading& r : n.Readings) {
                ASSERT_GT(r.Propeller.Diameter, 0) << text;
                ASSERT_GT(r.Propeller.Pitch, 0) << text;
                ASSERT_TRUE(r.Propeller.Blades >= 2 && r.Propeller.Blades <= 4) << text;
            }
            ++read;
        } catch (const ENotationError& e) {
            ASSERT_FALSE(std::string(e.what()).empty());
            ++refused;
        }
    }
    // The sweep reaches both sides.
    EXPECT_GT(read, 100);
    EXPECT_GT(refused, 100);
}

TEST(Notation, TheReadingsAsTheyAreOffered)
{
    const TNotation packed = ParsePropeller("5046");
    // Two blades are left out of the shown text; the three of "5x4,5x3" below are written.
    EXPECT_EQ(ShowPropeller(packed.Readings[0].Propeller, ","), "5 × 4,6");
    EXPECT_EQ(ShowPropeller(packed.Readings[1].Propeller, ","), "50 × 4,6");
    EXPECT_EQ(ReadingName(packed.Readings[1].Kind), "průměr v celých palcích, stoupání v desetinách");
    // 152 / 25.4 = 5.984…, shown with two decimals and the separator passed in.
    EXPECT_EQ(ShowPropeller(ParsePropeller("254x152 mm").Readings[0].Propeller, "."), "10 × 5.98");
    EXPECT_EQ(ShowPropeller(ParsePropeller("5x4,5x3").Readings[0].Propeller, ","), "5 × 4,5 × 3");
}

// ---------------------------------------------------------------- worked examples

TEST(Lengths, AnInchIsExactly25Point4Millimetres)
{
    EXPECT_EQ(ShowLengths(LengthsOfInches(10), ","), (TLengthTexts{"10", "254", "25,4"}));
    EXPECT_EQ(ShowLengths(LengthsOfInches(4.5), ","), (TLengthTexts{"4,5", "114,3", "11,43"}));
    const TNotation n = ParsePropeller("254x152 mm");
    // The pitch keeps its full value: 5.984… inches gives 152 mm again, whereas the shown 5,98
    // would give 151,9.
    EXPECT_EQ(ShowLengths(LengthsOfInches(n.Readings[0].Propeller.Pitch), ","), (TLengthTexts{"5,98", "152", "15,2"}));
    // Exact comparison on purpose: whole results such as 254 / 25.4 = 10 must come out without a
    // rounding error.
    EXPECT_EQ(InchesOfMillimetres(254), 10);
    EXPECT_EQ(InchesOfCentimetres(2.54), 1);
}

TEST(Equivalent, ThirteenBySixBecomesElevenBySevenWithThreeBlades)
{
    // The known propeller, the wanted one, then which dimension of the wanted one to solve for.
    // None only compares the two.
    const TEquivalentInput in{{13, 6, 2}, {11, 7, 3}, TUnknown::None};
    const TEquivalentResult r = ComputeEquivalent(in);
    const TEquivalentTexts t = ShowEquivalent(in, r, ",");
    const TRuleTexts& blades = t.Rules[1];
    EXPECT_EQ(blades.Formula, "D³·H·√(B−1)");
    // 13³ · 6 · √1 = 13 182 against 11³ · 7 · √2 = 13 176, a difference of 0,04 %.
    EXPECT_EQ(blades.KnownValue, "13 182");
    EXPECT_EQ(blades.WantedValue, "13 176");
    // The sign is U+2212, the typographic minus, so an ASCII hyphen in the output would fail here.
    EXPECT_EQ(blades.Deviation, "\u22120,04");
    // Nothing was solved for, so the field stays empty.
    EXPECT_EQ(blades.Solved, "");
    // Side by side: without the blade factor the 11×7 loads far less.
    EXPECT_EQ(t.Rules[0].WantedValue, "9 317");
    EXPECT_EQ(t.Rules[0].Deviation, "\u221229,32");
    // Rules 2 and 3 use the fourth power of the diameter: 13⁴ · 6 = 171 366, and 11⁴ · 7 · √2 =
    // 144 939.
    EXPECT_EQ(t.Rules[2].KnownValue, "171 366");
    EXPECT_EQ(t.Rules[3].WantedValue, "144 939");
    // The spread between the deviations, in percentage points.
    EXPECT_EQ(t.Spread, "40,15");
    EXPECT_TRUE(utility::HasNote(r.Notes, TEquivalentNote::RulesOfThumb));
}

TEST(Equivalent, KeepingThePitchSolvesTheDiameter)
{
    // The zero stands in the place of the unknown diameter and is not refused there.
    const TEquivalentInput in{{13, 6, 2}, {0, 6, 3}, TUnknown::Diameter};
    const TEquivalentResult r = ComputeEquivalent(in);
    const TEquivalentTexts t = ShowEquivalent(in, r, ",");
    // 13 / 2^(1/6) by D³·H·√(B−1); D⁴·H·√(B−1) gives 13 / 2^(1/8).
    EXPECT_EQ(t.Rules[1].Solved, "11,58");
    EXPECT_NEAR(r.Rules[1].Solved, 13 / std::pow(2.0, 1.0 / 6), 1e-12);
    // Without a blade factor and with the pitch kept, the diameter cannot change.
    EXPECT_EQ(t.Rules[0].Solved, "13,00");
    EXPECT_EQ(t.Rules[3].Solved, "11,92");
    EXPECT_EQ(t.Spread, "1,42");
    // Relative to the smallest solution: 1,4183 / 11,5817 = 12,25 %. Taken from 13,00 it would be
    // 10,91 %.
    EXPECT_EQ(t.SpreadPercent, "12,25");
    // Once solved, the wanted propeller satisfies each rule, so only rounding from the roots
    // remains.
    for (const TRuleResult& rule : r.Rules) EXPECT_NEAR(rule.DeviationPercent, 0, 1e-12);
}

TEST(Equivalent, SolvesThePitchAndTheBladeCount)
{
    const TEquivalentResult pitch = ComputeEquivalent({{13, 6, 2}, {11, 0, 3}, TUnknown::Pitch});
    // 13³·6 / (11³·√2) = 6,997…
    EXPECT_EQ(ShowEquivalent({{13, 6, 2}, {11, 0, 3}, TUnknown::Pitch}, pitch, ",").Rules[1].Solved, "7,00");
    const TEquivalentInput in{{13, 6, 2}, {11, 7, 0}, TUnknown::Blades};
    const TEquivalentResult blades = ComputeEquivalent(in);
    // Rules 0 and 2 do not contain the blade count, so they cannot be solved for it and their text
    // is empty.
    EXPECT_FALSE(blades.Rules[0].Applies);
    EXPECT_FALSE(blades.Rules[2].Applies);
    const TEquivalentTexts t = ShowEquivalent(in, blades, ",");
    EXPECT_EQ(t.Rules[0].Solved, "");
    // 1 + (13 182 / 9 317)² = 3,00…
    EXPECT_EQ(t.Rules[1].Solved, "3,00");
    // The exact value is about 3,002; the note is set although the shown text reads 3,00.
    EXPECT_TRUE(utility::HasNote(blades.Notes, TEquivalentNote::BladesNotWhole));
}

TEST(RpmChange, EqualPowerByTheFourthPowerRule)
{
    const TRpmResult r = ComputeRpmChange({{13, 8, 2}, 9750, {14, 6, 2}});
    const auto t = ShowRpm(r, ",");
    // The power rule goes with the cube of the speed: 9750 · ∛(13⁴ · 8 / (14⁴ · 6)) = 9 722. The
    // array follows the order of the rules, so index 2 is D⁴ without the blade factor.
    EXPECT_EQ(t[2], "9 722");
    // Two blades each: the blade factor changes nothing.
    EXPECT_EQ(r.Rpm[0], r.Rpm[1]);
    EXPECT_EQ(r.Rpm[2], r.Rpm[3]);
    // With D³ instead: 9750 · ∛(17 576 / 16 464) = 9 965.
    EXPECT_EQ(t[0], "9 965");
}

TEST(BladeAngle, AtThreeQuartersOfTheRadiusAndBack)
{
    const double r = RadiusAtFraction(10, kDefaultRadiusFraction);
    // Three quarters of the 5 inch radius, not of the diameter.
    EXPECT_EQ(r, 3.75);
    // The arctangent of pitch over circumference: 6 / (2π · 3,75) = 0,2546, which is 14,29°.
    EXPECT_EQ(ShowAngle(BladeAngle(6, r), ","), "14,29");
    // 15° measured at 100 mm gives the pitch in mm.
    EXPECT_EQ(ShowLengths(LengthsOfInches(InchesOfMillimetres(PitchOfAngle(15, 100))), ",").Millimetres, "168,4");
    // Doubles near 6 lie about 8,9e-16 apart, so the round trip may be off by one step at most.
    EXPECT_NEAR(PitchOfAngle(BladeAngle(6, r), r), 6, 1e-15);
}

TEST(Speeds, TenBySixAtTenThousand)
{
    const TSpeedResult r = ComputeSpeeds({{10, 6, 2}, 10000});
    // In order km/h, m/s and tip speed: 6 in · 0,0254 · 10 000 / 60 = 25,4 m/s, and π · 0,254 · 10
    // 000 / 60 = 133 m/s.
    EXPECT_EQ(ShowSpeeds(r, ","), (TSpeedTexts{"91,4", "25,4", "133"}));
    EXPECT_TRUE(utility::HasNote(r.Notes, TSpeedNote::PitchSpeedTheoretical));
    EXPECT_FALSE(utility::HasNote(r.Notes, TSpeedNote::TipSpeedHigh));
}

TEST(Speeds, WarnsAboveOneHundredEightyMetresPerSecond)
{
    // π · 0,254 m · n / 60 = 180 m/s at n = 13 534: just below and above.
    EXPECT_FALSE(utility::HasNote(ComputeSpeeds({{10, 6, 2}, 13534}).Notes, TSpeedNote::TipSpeedHigh));
    const TSpeedResult fast = ComputeSpeeds({{10, 6, 2}, 13535});
    ASSERT_TRUE(utility::HasNote(fast.Notes, TSpeedNote::TipSpeedHigh));
    // 13 534 turns would be shown as 180 too, so the text cannot tell the two sides apart; the
    // note depends on the unrounded speed.
    EXPECT_EQ(ShowSpeeds(fast, ",").TipSpeedMs, "180");
}

// ---------------------------------------------------------------- refusals

TEST(Refusals, NameTheInputAndSayWhatIsWrong)
{
    // Takes the calculation as a callable so that it runs inside the try. The input code is
    // checked beside the message because it names the field at fault.
    const auto expect = [](auto run, TInput input, const std::string& message) {
        try {
            run();
            ADD_FAILURE() << "accepted, expected " << message;
        } catch (const EInputError& e) {
            EXPECT_EQ(e.Input(), input);
            EXPECT_EQ(std::string(e.what()), message);
        }
    };
    expect([] { ComputeEquivalent({{0, 6, 2}, {11, 7, 3}, TUnknown::None}); }, TInput::Diameter,
           "Průměr vrtule musí být větší než nula.");
    expect([] { ComputeEquivalent({{13, -6, 2}, {11, 7, 3}, TUnknown::None}); }, TInput::Pitch,
           "Stoupání vrtule musí být větší než nula.");
    expect([] { ComputeEquivalent({{13, 6, 5}, {11, 7, 3}, TUnknown::None}); }, TInput::Blades,
           "Počet listů vrtule musí být 2, 3 nebo 4.");
    // Solving for the diameter excuses only the diameter; the new pitch must still be positive.
    expect([] { ComputeEquivalent({{13, 6, 2}, {11, 0, 3}, TUnknown::Diameter}); }, TInput::NewPitch,
           "Stoupání nové vrtule musí být větší než nula.");
    expect([] { ComputeEquivalent({{13, 6, 2}, {11, 7, 1}, TUnknown::Pitch}); }, TInput::NewBlades,
           "Počet listů nové vrtule musí být 2, 3 nebo 4.");
    expect([] { ComputeRpmChange({{13, 8, 2}, 0, {14, 6, 2}}); }, TInput::Rpm, "Otáčky musí být větší než nula.");
    expect([] { ComputeRpmChange({{13, 8, 2}, 9750, {0, 6, 2}}); }, TInput::NewDiameter,
           "Průměr nové vrtule musí být větší než nula.");
    expect([] { RadiusAtFraction(10, 1.2); }, TInput::RadiusFraction,
           "Místo měření musí ležet na listu: více než 0 % a nejvýše 100 % poloměru vrtule.");
    expect([] { BladeAngle(6, 0); }, TInput::Radius, "Poloměr musí být větší než nula.");
    // Both ends are excluded: the tangent has no value at 90°, and at 0° the pitch would be zero.
    expect([] { PitchOfAngle(90, 100); }, TInput::Angle, "Úhel listu musí být větší než 0° a menší než 90°.");
    expect([] { PitchOfAngle(0, 100); }, TInput::Angle, "Úhel listu musí být větší než 0° a menší než 90°.");
    expect([] { ComputeSpeeds({{10, 6, 2}, -1}); }, TInput::Rpm, "Otáčky musí být větší než nula.");
}

TEST(EvaluationRule, LeavesTheCallersFloatingPointFlagsAlone)
{
    // Flags are sticky, so any left from earlier code must go before the calls under test.
    std::feclearexcept(FE_ALL_EXCEPT);
    // Values such as 152,3 / 25.4 have no exact double, so the calculations do round on the way.
    const TNotation n = ParsePropeller("254x152,3 mm");
    ParsePropeller("1047");
    const TPropeller p = n.Readings[0].Propeller;
    ShowLengths(LengthsOfInches(p.Pitch), ",");
    const TEquivalentInput in{p, {11, 7, 3}, TUnknown::Diameter};
    ShowEquivalent(in, ComputeEquivalent(in), ",");
    ShowRpm(ComputeRpmChange({p, 9750, {14, 6, 3}}), ",");
    ShowAngle(BladeAngle(p.Pitch, RadiusAtFraction(p.Diameter, 0.7)), ",");
    ShowSpeeds(ComputeSpeeds({p, 23456}), ",");
    // FE_ALL_EXCEPT includes FE_INEXACT, which ordinary rounding raises; even that must not be
    // visible to the caller.
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(Overflow, FailsThroughTheCheckedArithmetic)
{
    // D⁴ of 1e100 in is past the double range once stored.
    ExpectFailure<lumavek::EMathError>([] { ComputeEquivalent({{1e100, 6, 2}, {11, 7, 3}, TUnknown::None}); },
                                       lumavek::test::kOverflow);
    // Both inputs are positive and pass the input checks; their product, near 1e600, is what
    // fails.
    ExpectFailure<lumavek::EMathError>([] { ComputeSpeeds({{1e300, 6, 2}, 1e300}); }, lumavek::test::kOverflow);
    // 1e308 fits a double, but its 2,54e309 millimetres do not.
    ExpectFailure<lumavek::EMathError>([] { LengthsOfInches(1e308); }, lumavek::test::kOverflow);
}

}  // namespace
