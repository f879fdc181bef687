#pragma once
// How a calculation fails: the first of its operations that divides by zero,
// is invalid or overflows decides the message, and nothing is returned.
//
// Each calculation is written once, over an extended-precision type X, and run
// in one of two ways. `Fast` does the arithmetic alone; the status flags, which
// are sticky, are looked at once when the whole calculation is done. Only when
// a failure flag is up is the calculation run again with `Checked`, which
// examines the flags after every operation and throws at the first failing
// one. Both run the same operations in the same order, so they compute the
// same bits and `Checked` fails exactly where the first flag came up.
//
// FpScope gives every calculation the modes its results are defined in
// (round to nearest, 64-bit x87 significand, all traps masked: Qt's drawing
// code runs in the same process) and hands the caller's modes and flags back
// afterwards, after a failure too. It touches only the control and status
// words; saving and loading the whole environment costs more than the
// calculations themselves.

#include <xmmintrin.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "numbers/numbers.h"

namespace lumavek::detail {

// x87 status and control words, SSE control/status register.
inline std::uint16_t X87Status()
{
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=am"(sw) : : "memory");
    return sw;
}
inline std::uint16_t X87Control()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}
// The memory clobbers keep the calculation's loads, and so its arithmetic, on
// their side of a change of mode.
inline void SetX87Control(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }
inline void ClearX87Flags() { asm volatile("fnclex" : : : "memory"); }

// Exception flag bits, the same in the x87 status word and in MXCSR.
inline constexpr unsigned kInvalidBit = 0x01, kDenormalBit = 0x02, kZeroDivideBit = 0x04,
                          kOverflowBit = 0x08, kUnderflowBit = 0x10, kInexactBit = 0x20;
inline constexpr unsigned kAllFlagBits = 0x3F;
inline constexpr unsigned kFailureBits = kInvalidBit | kZeroDivideBit | kOverflowBit;
// x87 control word: all exceptions masked, 64-bit significand, round to nearest.
inline constexpr std::uint16_t kCalcX87Control = 0x037F;
inline constexpr std::uint16_t kX87ControlBits = 0x0F3F;
// MXCSR: all exceptions masked, round to nearest, no flush-to-zero, no
// denormals-are-zero. Of the caller's flags only the failure flags are
// cleared for the calculation.
inline constexpr unsigned kCalcMxcsr = 0x1F80;

// The failure flags raised since they were last cleared, x87 and SSE together.
inline unsigned RaisedFailures() { return (X87Status() | _mm_getcsr()) & kFailureBits; }

class FpScope {
public:
    FpScope() noexcept : control_(X87Control()), status_(X87Status() & kAllFlagBits), mxcsr_(_mm_getcsr())
    {
        // The caller's failure flags must not pass for ours.
        if (status_ != 0) ClearX87Flags();
        if ((control_ & kX87ControlBits) != (kCalcX87Control & kX87ControlBits)) SetX87Control(kCalcX87Control);
        const unsigned calcMxcsr = kCalcMxcsr | (mxcsr_ & kAllFlagBits & ~kFailureBits);
        if (mxcsr_ != calcMxcsr) _mm_setcsr(calcMxcsr);
    }
    ~FpScope()
    {
        // Flags before the control word: a flag left up under a trap the
        // caller unmasked would fire at the next x87 instruction.
        if ((X87Status() & kAllFlagBits) != status_) {
            if (status_ == 0)
                ClearX87Flags();
            else
                RestoreX87Flags();
        }
        if (X87Control() != control_) SetX87Control(control_);
        if (_mm_getcsr() != mxcsr_) _mm_setcsr(mxcsr_);
    }
    FpScope(const FpScope&) = delete;
    FpScope& operator=(const FpScope&) = delete;

    // Clears the failure flags raised inside the scope.
    static void ClearFailures()
    {
        ClearX87Flags();
        _mm_setcsr(_mm_getcsr() & ~kFailureBits);
    }

private:
    void RestoreX87Flags() noexcept;

    std::uint16_t control_;
    std::uint16_t status_;
    unsigned mxcsr_;
};

[[noreturn]] void ThrowForFlags(unsigned flags);

// Called after every operation of a checked run; flags are clear until the
// first failure, which throws, so whatever is raised belongs to the operation
// just done.
inline void CheckFlags()
{
    const unsigned raised = RaisedFailures();
    if (raised) ThrowForFlags(raised);
}

// An extended value whose operators compute one operation each. `Checked`
// tests the flags after each; the volatile store keeps the compiler from
// moving the operation past the test.
template <bool kCheckEach>
struct Ext {
    Extended v;
    Ext(Extended value) : v(value) {}  // NOLINT: implicit on purpose, steps read like formulas
    Ext(double value) : v(value) {}    // NOLINT
    Ext(int value) : v(value) {}       // NOLINT

    static Ext Op(Extended r)
    {
        if constexpr (kCheckEach) {
            volatile Extended held = r;
            CheckFlags();
            return Ext(static_cast<Extended>(held));
        } else {
            return Ext(r);
        }
    }
};
using Fast = Ext<false>;
using Checked = Ext<true>;

template <bool C> inline Ext<C> operator+(Ext<C> a, Ext<C> b) { return Ext<C>::Op(a.v + b.v); }
template <bool C> inline Ext<C> operator-(Ext<C> a, Ext<C> b) { return Ext<C>::Op(a.v - b.v); }
template <bool C> inline Ext<C> operator*(Ext<C> a, Ext<C> b) { return Ext<C>::Op(a.v * b.v); }
template <bool C> inline Ext<C> operator/(Ext<C> a, Ext<C> b) { return Ext<C>::Op(a.v / b.v); }
// Mixed with a stored double or a constant, on either side, as the steps
// write them.
template <class N>
concept Plain = std::is_arithmetic_v<N>;
template <bool C, Plain N> inline Ext<C> operator+(Ext<C> a, N b) { return a + Ext<C>(b); }
template <bool C, Plain N> inline Ext<C> operator-(Ext<C> a, N b) { return a - Ext<C>(b); }
template <bool C, Plain N> inline Ext<C> operator*(Ext<C> a, N b) { return a * Ext<C>(b); }
template <bool C, Plain N> inline Ext<C> operator/(Ext<C> a, N b) { return a / Ext<C>(b); }
template <bool C, Plain N> inline Ext<C> operator+(N a, Ext<C> b) { return Ext<C>(a) + b; }
template <bool C, Plain N> inline Ext<C> operator-(N a, Ext<C> b) { return Ext<C>(a) - b; }
template <bool C, Plain N> inline Ext<C> operator*(N a, Ext<C> b) { return Ext<C>(a) * b; }
template <bool C, Plain N> inline Ext<C> operator/(N a, Ext<C> b) { return Ext<C>(a) / b; }
template <bool C> inline Ext<C> operator-(Ext<C> a) { return Ext<C>(-a.v); }

template <bool C> inline Ext<C> Atan(Ext<C> a) { return Ext<C>::Op(std::atan(a.v)); }

// Storing a step's result: rounding to a double may overflow. The empty asm
// keeps a result that nothing reads from being left out, and its overflow with
// it.
template <bool C>
inline double Store(Ext<C> value)
{
    if constexpr (C) {
        volatile double r = static_cast<double>(value.v);
        CheckFlags();
        return r;
    } else {
        double r = static_cast<double>(value.v);
        asm volatile("" : : "x"(r));
        return r;
    }
}

// The double nearest 10^digit, as a literal would give it.
double PowerOfTen(int digit);

// value rounded to 10^digit, ties to even, the quotient in extended precision.
// A quotient beyond the signed 64-bit range is an invalid operation: a checked
// run throws at once, a fast one raises the flag so that the checked run
// decides which failure came first.
template <class X>
double Round(double value, int digit)
{
    const double factor = PowerOfTen(digit);
    const X q = X(value) / factor;
    // The rounding mode is nearest, ties to even, inside every calculation.
    Extended n = std::rint(q.v);
    constexpr Extended kLimit = 9223372036854775808.0L;
    if (!(std::fabs(q.v) < kLimit && std::fabs(n) < kLimit)) {
        if constexpr (std::is_same_v<X, Checked>) throw EInvalidOp();
        std::feraiseexcept(FE_INVALID);
        return 0;
    }
    // The result is an integer times the factor; an integer has no negative zero.
    if (n == 0) n = 0;
    return Store(X(n) * factor);
}

// TextToNumber without a scope of its own, for reading all of a window's
// texts in one.
double ReadNumber(std::string_view text, std::string_view decimalSeparator);

// Runs a calculation written as `calc(X{})` for an arithmetic type X: fast, and
// again checked only when a failure flag came up, to fail at the right place.
template <class Calc>
auto Calculate(Calc calc)
{
    FpScope scope;
    auto result = calc(Fast(0));
    if (RaisedFailures()) {
        FpScope::ClearFailures();
        result = calc(Checked(0));
    }
    return result;
}

}  // namespace lumavek::detail
