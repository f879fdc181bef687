// Every calculation runs in the modes its results are defined in, whatever
// modes the calling program set, and hands the caller's modes and flags back,
// after a failure too.
#include <fenv.h>
#include <fpu_control.h>
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "calc/lumavek_calc.h"

using namespace lumavek;

namespace {

// The whole floating-point state a calculation could disturb.
struct FpState {
    fpu_control_t x87Control;
    unsigned x87Flags;
    unsigned mxcsr;

    static FpState Now()
    {
        FpState s;
        _FPU_GETCW(s.x87Control);
        std::uint16_t status;
        asm volatile("fnstsw %0" : "=am"(status));
        // The status word also holds the stack top and condition codes, which ordinary x87 work
        // changes. The mask keeps only the six sticky exception flags, so two states compare equal
        // when modes and flags agree.
        s.x87Flags = status & 0x3F;
        // MXCSR holds the SSE modes, trap masks and flags in one register, so it is compared
        // whole, with no mask.
        s.mxcsr = _mm_getcsr();
        return s;
    }
    bool operator==(const FpState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const FpState& s)
{
    // std::hex stays set on a stream, so std::dec puts it back for whatever the test prints next.
    return os << std::hex << "x87 control " << s.x87Control << ", x87 flags " << s.x87Flags << ", mxcsr "
              << s.mxcsr << std::dec;
}

void SetX87Precision(fpu_control_t precision)
{
    fpu_control_t cw;
    _FPU_GETCW(cw);
    // The precision field is two bits and _FPU_EXTENDED sets both, so it serves as the field's
    // mask. Without clearing first, going from extended (0x300) to double (0x200) would leave
    // 0x300. Rounding and trap masks stay as they were.
    cw = (cw & ~_FPU_EXTENDED) | precision;
    _FPU_SETCW(cw);
}

// Everything a window shows for one press of its button, as texts.
std::vector<std::string> Shown()
{
    const std::string sep = ",";
    std::vector<std::string> out;
    // The formatting runs in the caller's modes too, so a mode that leaks into NumberToText shows
    // up just as one that leaks into a calculation.
    const auto show = [&](double v) { out.push_back(NumberToText(v, sep)); };

    const TClassicResult c = ComputeClassic(ClassicInputFromTexts(
        {"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"}, sep));
    show(c.CgPosition);
    show(c.CgPercent);
    const TBiplaneResult b = ComputeBiplane(BiplaneInputFromTexts(
        {"1200", "250", "150", "50", "1000", "220", "140", "40", "400", "120", "80", "30", "650", "-60", "10"},
        sep));
    show(b.CgPosition);
    show(b.CgPercent);
    const TCanardResult k = ComputeCanard(
        CanardInputFromTexts({"1000", "200", "200", "0", "300", "50", "50", "0", "300", "5"}, sep));
    show(k.CgPosition);
    show(k.CgPercent);
    // Final at stage 1 only under the extended evaluation of B1 / 100.
    const TFlyingWingStage1 w1 = ComputeFlyingWingStage1(FlyingWingInputFromTexts({"1000", "160", "60", "60", "5"}, sep));
    // No chart is read for this example, the fraction is the constant. The next example goes
    // through the chart instead.
    const TFlyingWingResult w = ComputeFlyingWingStage2(w1, kFinalAcFraction);
    show(w.CgPosition);
    show(w.CgPercent);
    const TFlyingWingStage1 s1 = ComputeFlyingWingStage1(FlyingWingInputFromTexts({"1000", "300", "90", "210", "5"}, sep));
    show(s1.SweepDeg);
    show(s1.AspectRatio);
    // The scale comes from the chart stage 1 chose, and the reading goes on into stage 2, so a
    // slip in either is carried into the texts shown after it.
    const double reading = ChartValueAtRow(300, 200, ChartInfo(s1.Chart).Scale);
    show(reading);
    const TFlyingWingResult s2 = ComputeFlyingWingStage2(s1, reading);
    show(s2.CgPosition);
    show(s2.CgPercent);
    // The double nearest 2.675 lies just below it. Scaled to hundredths in double precision it
    // becomes exactly 267.5, a tie; in extended precision it stays below and rounds to 267.
    show(RoundToDigit(2.675, -2));
    show(TextToNumber("0,1", sep));
    show(TextToNumber("4,998", sep));
    show(TextToNumber("1,5e-2", sep));
    show(1.0 / 3);
    show(5e-324);  // a denormal
    return out;
}

struct ModeCase {
    const char* name;
    std::function<void()> set;
};

// Without this, GoogleTest would print the case as raw bytes, since it holds a std::function.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class CallerModes : public ::testing::TestWithParam<ModeCase> {
protected:
    // The modes belong to the thread and would carry over into the next test. TearDown runs after
    // a failed assertion as well.
    void TearDown() override { fesetenv(FE_DFL_ENV); }
};

TEST_P(CallerModes, GiveTheSameResultsAsTheDefaultModes)
{
    fesetenv(FE_DFL_ENV);
    // The expected texts are made before set() runs; made after it, both sides would share the
    // same modes and the comparison would prove nothing.
    const std::vector<std::string> expected = Shown();
    GetParam().set();
    const FpState caller = FpState::Now();
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(FpState::Now(), caller);
}

TEST_P(CallerModes, AreHandedBackAfterSuccessAndFailure)
{
    // With no flags set, a flag left behind by a calculation shows. With some set, a calculation
    // that clears the caller's flags shows.
    for (const int callerFlags : {0, FE_INEXACT, FE_INEXACT | FE_UNDERFLOW | FE_DIVBYZERO}) {
        fesetenv(FE_DFL_ENV);
        GetParam().set();
        feraiseexcept(callerFlags);
        // One snapshot serves all calls and nothing is reset between them, so a leaked change can
        // also fail the calls that follow. Look at the lowest failing index first.
        const FpState caller = FpState::Now();
        const std::vector<std::function<void()>> calls = {
            [] { ComputePanelGeometry({1600, 260, 180, -20}); },
            [] { ComputePanelGeometry({0, 200, 200, 50}); },   // division by zero
            [] { ComputePanelGeometry({0, 200, 200, 0}); },    // invalid
            [] { ComputeClassic({{1e300, 1e300, 1e300, 0}, {500, 150, 100, 30}, 800, 10}); },  // overflow
            [] { RoundToDigit(1e17, -2); },                    // beyond the integer range
            [] { RoundToDigit(123.456, -2); },
            [] { TextToNumber("1E499", ","); },                // overflow
            [] { TextToNumber("0,1", ","); },
            [] { TextToNumber("1,5,", ","); },                 // not a number
            [] { ClassicInputFromTexts({"1500", "250", "150", "50", "500", "x", "", "", "", ""}, ","); },
            [] { ChartValueAtRow(300, 200, {25, 0}); },       // division by zero
            [] { NumberToText(5e-324, ","); },
        };
        for (std::size_t i = 0; i < calls.size(); ++i) {
            try {
                // Some of these calls are meant to throw. The kind of failure is not compared
                // here, only the state left after either outcome.
                calls[i]();
            } catch (const std::exception&) {
            }
            EXPECT_EQ(FpState::Now(), caller) << "call " << i << ", caller flags " << callerFlags;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallerModes,
    ::testing::Values(ModeCase{"upward", [] { fesetround(FE_UPWARD); }},
                      ModeCase{"downward", [] { fesetround(FE_DOWNWARD); }},
                      ModeCase{"towardZero", [] { fesetround(FE_TOWARDZERO); }},
                      ModeCase{"x87Double", [] { SetX87Precision(_FPU_DOUBLE); }},
                      ModeCase{"x87Single", [] { SetX87Precision(_FPU_SINGLE); }},
                      ModeCase{"flushToZero", [] { _mm_setcsr(_mm_getcsr() | 0x8040); }},
                      ModeCase{"upwardDoubleFlushToZero",
                               [] {
                                   fesetround(FE_UPWARD);
                                   SetX87Precision(_FPU_DOUBLE);
                                   // 0x8000 flushes tiny results to zero and 0x0040 reads denormal
                                   // operands as zero. They are or-ed in, so the upward rounding
                                   // that fesetround wrote to the same register stays.
                                   _mm_setcsr(_mm_getcsr() | 0x8040);
                               }}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(CallerModes, UpwardRoundingShowsTheClassicExampleAsWorked)
{
    fesetround(FE_UPWARD);
    const TClassicResult r = ComputeClassic({{1500, 250, 150, 50}, {500, 150, 100, 30}, 800, 10});
    EXPECT_EQ(fegetround(), FE_UPWARD);
    // Rounding goes back to nearest before the texts are made, so they depend only on the result
    // computed under upward rounding. This is a plain TEST, without the fixture's TearDown, so the
    // reset has to happen here.
    fesetround(FE_TONEAREST);
    EXPECT_EQ(NumberToText(r.CgPosition, ","), "109,81");
    EXPECT_EQ(NumberToText(r.CgPercent, ","), "43,92");
}

TEST(CallerModes, DoublePrecisionX87KeepsTheExtendedQuotient)
{
    SetX87Precision(_FPU_DOUBLE);
    const double r = RoundToDigit(2.675, -2);
    fpu_control_t cw;
    // The control word is read before the reset below, while it still shows what RoundToDigit
    // handed back: 0x200 in the precision field, not the 0x300 of extended.
    _FPU_GETCW(cw);
    SetX87Precision(_FPU_EXTENDED);
    EXPECT_EQ(cw & _FPU_EXTENDED, _FPU_DOUBLE);
    EXPECT_EQ(NumberToText(r, ","), "2,67");
}

// A trap the caller unmasked would kill the process; run it in a child.
TEST(CallerModesDeathTest, UnmaskedTrapsStayQuietAndComeBack)
{
    // The child exits with 0 only if all three failures arrived as exceptions, the same traps are
    // unmasked afterwards and no flag is left. A trap that fires ends it by a signal, which fails
    // the test.
    EXPECT_EXIT(
        {
            const int traps = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
            feenableexcept(traps);
            int failures = 0;
            try {
                ComputePanelGeometry({0, 200, 200, 50});
            } catch (const EZeroDivide&) {
                ++failures;
            }
            try {
                // Zero span again, but offset 0 in place of 50 turns the division by zero into an
                // invalid operation, which covers the second trap.
                ComputeFlyingWingStage1({{0, 200, 200, 0}, 5});
            } catch (const EInvalidOp&) {
                ++failures;
            }
            try {
                // 1E499 is beyond a double's range, about 1.8e308, though an x87 extended could
                // still hold it.
                TextToNumber("1E499", ",");
            } catch (const EOverflow&) {
                ++failures;
            }
            const bool restored = fegetexcept() == traps && fetestexcept(FE_ALL_EXCEPT) == 0;
            fedisableexcept(traps);
            std::exit(failures == 3 && restored ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
