/*
 * Checks the search for gear pairs from the input to the displayed text, and the errors for input
 * it cannot use. Tests start from the one valid input of Worked(), change a few fields, run
 * ComputeGears and look either at the numeric result or at the texts ShowGears makes of it with a
 * decimal comma. Bad single values must come back as EInputError naming the input, while values
 * that are valid alone but overflow together must come back as EMathError. The last tests also
 * check that the caller's floating-point flags stay clear.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "tests/calc/failure_rows.h"
#include "merota/gears.h"

using namespace merota;
using lumavek::test::ExpectFailure;

namespace {

// kv 1000 on three cells, a 10 in pitch at 60 km/h, module 0,5, the default
// ranges.
TGearInput Worked()
{
    // Fields not set here keep their defaults, and the expected numbers depend on them: 1000 ·
    // 11,1 V gives 9 435 rpm only with a load factor of 0,85.
    TGearInput in;
    in.Kv = 1000;
    in.VoltageSource = TVoltageSource::Cells;
    in.Cells = 3;
    in.Target = TTarget::PitchSpeed;
    in.PitchSpeed = 60;
    in.Pitch = 10;
    return in;
}

TEST(WorkedExample, RpmRatioAndTheBestPairs)
{
    // By hand: 60 km/h is 1000 m/min and 10 in is 0,254 m, so the propeller needs 1000 / 0,254 = 3
    // 937,0079 rpm.
    const TGearResult r = ComputeGears(Worked());
    const TGearTexts t = ShowGears(r, ",");
    EXPECT_EQ(t.Voltage, "11,1");
    EXPECT_EQ(t.MotorRpm, "9 435");
    EXPECT_EQ(t.PropellerRpm, "3 937");
    // 9 435 / 3 937,0079 = 2,39649: the pairs' errors are against this.
    EXPECT_EQ(t.Ratio, "2,3965");
    EXPECT_EQ(t.Module, "0,5");
    EXPECT_EQ(t.TorqueMultiplier, "2,28");
    // An ASSERT, because the loop below indexes Pairs up to the expected size.
    ASSERT_EQ(t.Pairs.size(), 5u);
    // Ordered by the size of the error, whatever its sign. For 10/24 at module 0,5 the centre
    // distance is 34 · 0,5 / 2 = 8,5 mm, the propeller turns at 9 435 / 2,4 = 3 931 rpm, and the
    // torque multiplier is 2,4 · 0,95 = 2,28. A pair without a common factor shows a word in place
    // of the number.
    const std::vector<TToothPairTexts> expected{
        {"10/24", "2,400", "+0,15", "2", "8,5", "0,335", "3 931", "59,9", "2,28"},
        {"18/43", "2,389", "\u22120,32", "žádný", "15,25", "0,600", "3 950", "60,2", "2,27"},
        {"13/31", "2,385", "\u22120,50", "žádný", "11,0", "0,433", "3 957", "60,3", "2,27"},
        {"17/41", "2,412", "+0,64", "žádný", "14,5", "0,571", "3 912", "59,6", "2,29"},
        {"12/29", "2,417", "+0,84", "žádný", "10,25", "0,404", "3 904", "59,5", "2,30"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(t.Pairs[i], expected[i]) << i;
    EXPECT_TRUE(utility::HasNote(r.Notes, TGearNote::LoadFactorRuleOfThumb));
    EXPECT_FALSE(utility::HasNote(r.Notes, TGearNote::FewerPairs));
}

TEST(Pairs, OneRatioIsOfferedOnceByItsSmallestPair)
{
    // 15/36 and 20/48 give 10/24's 2,4: they are left out, and the pinion
    // range starting at 11 makes 15/36 the smallest of that ratio.
    TGearInput in = Worked();
    // A pinion of 10 is now out of range, so 10/24 cannot stand for the ratio 2,4.
    in.Pinion = {11, 20};
    const TGearResult r = ComputeGears(in);
    ASSERT_GE(r.Pairs.size(), 2u);
    EXPECT_EQ(r.Pairs[0].Pinion, 15);
    EXPECT_EQ(r.Pairs[0].Spur, 36);
    // The greatest common divisor of 15 and 36; dividing by it gives 5/12, the ratio in lowest
    // terms.
    EXPECT_EQ(r.Pairs[0].CommonFactor, 3);
    // The next place goes to another ratio, 43/18, and not to 20/48, which would have the same
    // error as the first pair.
    EXPECT_EQ(r.Pairs[1].Pinion, 18);
    for (const TToothPair& p : r.Pairs) EXPECT_FALSE(p.Pinion == 20 && p.Spur == 48);
}

TEST(Pairs, AGivenRpmAndADiametralPitch)
{
    TGearInput in = Worked();
    in.Target = TTarget::Rpm;
    // Chosen so that the ratio is exactly 3 and a pair can meet it without error.
    in.PropellerRpm = 3145;  // 9 435 / 3
    in.ToothSize = TToothSize::DiametralPitch;
    in.DiametralPitch = 48;
    in.PairCount = 1;
    const TGearResult r = ComputeGears(in);
    const TGearTexts t = ShowGears(r, ",");
    EXPECT_EQ(t.Ratio, "3,0000");
    // 25,4 / 48 = 0,529 mm: a diametral pitch is converted to the module it equals.
    EXPECT_EQ(t.Module, "0,529");
    ASSERT_EQ(t.Pairs.size(), 1u);
    // 10/30 exactly, centre distance 40 / (2 · 48) in.
    EXPECT_EQ(t.Pairs[0].Teeth, "10/30");
    // An exact match carries no sign, unlike the errors in the worked example.
    EXPECT_EQ(t.Pairs[0].Error, "0,00");
    EXPECT_EQ(t.Pairs[0].CentreDistanceInches, "0,417");
    EXPECT_EQ(t.Pairs[0].CentreDistance, "10,58");
    // With a target rpm there is no pitch speed to show, although Worked() has left a pitch in the
    // input.
    EXPECT_EQ(t.Pairs[0].PitchSpeed, "");
    EXPECT_EQ(t.Pairs[0].CommonFactor, "10");
}

TEST(Pairs, ASingleToothCountEachGivesOnePair)
{
    TGearInput in = Worked();
    // Equal ends are a valid range of one tooth count. The sole candidate, 30/12 = 2,5, is offered
    // even though it is about 4,3 % off the wanted 2,3965.
    in.Pinion = {12, 12};
    in.Spur = {30, 30};
    const TGearResult r = ComputeGears(in);
    ASSERT_EQ(r.Pairs.size(), 1u);
    EXPECT_EQ(r.Pairs[0].Spur, 30);
    EXPECT_TRUE(utility::HasNote(r.Notes, TGearNote::FewerPairs));
}

TEST(Pairs, ARatioBelowOneIsAStepUp)
{
    TGearInput in = Worked();
    in.Target = TTarget::Rpm;
    // 9 435 / 12 000 = 0,786, so the propeller turns faster than the motor and the spur must have
    // fewer teeth than the pinion; the ranges below allow that.
    in.PropellerRpm = 12000;
    in.Pinion = {20, 40};
    in.Spur = {10, 30};
    const TGearResult r = ComputeGears(in);
    EXPECT_TRUE(utility::HasNote(r.Notes, TGearNote::StepUp));
    ASSERT_FALSE(r.Pairs.empty());
    EXPECT_LT(r.Pairs[0].Ratio, 1);
}

TEST(Pairs, VoltsInsteadOfCells)
{
    TGearInput in = Worked();
    in.VoltageSource = TVoltageSource::Volts;
    in.Voltage = 7.4;
    // A factor of 1 leaves the plain product 1000 · 7,4. The three cells still in the input must
    // not count: they would give 11 100.
    in.LoadFactor = 1;
    EXPECT_EQ(ShowGears(ComputeGears(in), ",").MotorRpm, "7 400");
}

// One bad input and the error expected for it. Vary is a plain function pointer, so its lambdas
// cannot capture. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct RefusalCase {
    const char* Name;
    void (*Vary)(TGearInput&);
    TInput Input;
    const char* Message;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheInputAndSayWhatIsWrong)
{
    const RefusalCase& c = GetParam();
    TGearInput in = Worked();
    // Only what Vary touches differs from a valid input, so the error can be put down to it.
    c.Vary(in);
    try {
        ComputeGears(in);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test through the framework.
        ADD_FAILURE() << "accepted";
    } catch (const EInputError& e) {
        EXPECT_EQ(e.Input(), c.Input);
        EXPECT_EQ(std::string(e.what()), c.Message);
    }
}

// Rows for volts, rpm and diametral pitch also switch the selector, since Worked() uses cells,
// pitch speed and module. The tooth counts 4 and 501 lie just outside 5 to 500, and an inverted
// range is reported at its upper end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        RefusalCase{"Kv", [](TGearInput& i) { i.Kv = 0; }, TInput::Kv, "Konstanta motoru kv musí být větší než nula."},
        RefusalCase{"Volts", [](TGearInput& i) { i.VoltageSource = TVoltageSource::Volts; i.Voltage = -1; },
                    TInput::Voltage, "Napětí musí být větší než nula."},
        RefusalCase{"Cells", [](TGearInput& i) { i.Cells = 0; }, TInput::Cells, "Počet článků musí být alespoň 1."},
        RefusalCase{"LoadFactorAboveOne", [](TGearInput& i) { i.LoadFactor = 1.2; }, TInput::LoadFactor,
                    "Činitel zatížení musí být větší než nula a nejvýše 1."},
        RefusalCase{"Rpm", [](TGearInput& i) { i.Target = TTarget::Rpm; i.PropellerRpm = 0; }, TInput::PropellerRpm,
                    "Otáčky vrtule musí být větší než nula."},
        RefusalCase{"PitchSpeed", [](TGearInput& i) { i.PitchSpeed = 0; }, TInput::PitchSpeed,
                    "Rychlost stoupání musí být větší než nula."},
        RefusalCase{"Pitch", [](TGearInput& i) { i.Pitch = -10; }, TInput::Pitch,
                    "Stoupání vrtule musí být větší než nula."},
        RefusalCase{"Module", [](TGearInput& i) { i.Module = 0; }, TInput::Module,
                    "Modul ozubení musí být větší než nula."},
        RefusalCase{"DiametralPitch", [](TGearInput& i) { i.ToothSize = TToothSize::DiametralPitch; i.DiametralPitch = 0; },
                    TInput::DiametralPitch, "Diametrální rozteč (DP) musí být větší než nula."},
        RefusalCase{"PinionTooFew", [](TGearInput& i) { i.Pinion.Min = 4; }, TInput::PinionMin,
                    "Počet zubů pastorku musí být od 5 do 500."},
        RefusalCase{"SpurTooMany", [](TGearInput& i) { i.Spur.Max = 501; }, TInput::SpurMax,
                    "Počet zubů velkého kola musí být od 5 do 500."},
        RefusalCase{"PinionInverted", [](TGearInput& i) { i.Pinion = {20, 10}; }, TInput::PinionMax,
                    "Největší počet zubů pastorku je menší než nejmenší; rozsah je prázdný."},
        RefusalCase{"SpurInverted", [](TGearInput& i) { i.Spur = {80, 79}; }, TInput::SpurMax,
                    "Největší počet zubů velkého kola je menší než nejmenší; rozsah je prázdný."},
        RefusalCase{"Efficiency", [](TGearInput& i) { i.Efficiency = 0; }, TInput::Efficiency,
                    "Účinnost převodu musí být větší než nula a nejvýše 1."},
        RefusalCase{"PairCount", [](TGearInput& i) { i.PairCount = 0; }, TInput::PairCount,
                    "Počet nabízených dvojic musí být od 1 do 50."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EvaluationRule, LeavesTheCallersFloatingPointFlagsAlone)
{
    // Flags are sticky, so those left by earlier code must be cleared first. The divisions in the
    // worked example are inexact and would by themselves raise FE_INEXACT; finding no flag means
    // the calculation hides its own.
    std::feclearexcept(FE_ALL_EXCEPT);
    ShowGears(ComputeGears(Worked()), ",");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(Overflow, FailsThroughTheCheckedArithmetic)
{
    TGearInput in = Worked();
    // 100 cells give 370 V, and 1e308 · 370 is beyond the largest double, about 1,8e308, though
    // each input is acceptable alone.
    in.Kv = 1e308;
    in.Cells = 100;
    ExpectFailure<lumavek::EMathError>([&] { ComputeGears(in); }, lumavek::test::kOverflow);
    // A tiny target rpm makes the ratio overflow.
    in = Worked();
    in.Target = TTarget::Rpm;
    // Greater than zero, so it passes the input check, but 9 435 / 1e-320 is again too large for a
    // double.
    in.PropellerRpm = 1e-320;
    ExpectFailure<lumavek::EMathError>([&] { ComputeGears(in); }, lumavek::test::kOverflow);
}

}  // namespace
