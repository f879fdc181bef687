#pragma once
// Arithmetic that fails like the original program's: each operation is
// evaluated in extended precision and the status flags are examined right
// after it, so the first failing operation decides the message. Traps stay
// masked (Qt's drawing code runs in the same process); FpScope restores the
// caller's floating-point environment, flags included.

#include <cfenv>

#include "numbers.h"

namespace lumavek::detail {

class FpScope {
public:
    FpScope() noexcept
    {
        std::fegetenv(&saved_);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    ~FpScope() { std::fesetenv(&saved_); }
    FpScope(const FpScope&) = delete;
    FpScope& operator=(const FpScope&) = delete;

private:
    std::fenv_t saved_;
};

[[noreturn]] void ThrowForFlags(int flags);

// Called after every operation; flags are clear until the first failure,
// which throws, so whatever is raised belongs to the operation just done.
inline void CheckFlags()
{
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    if (raised) ThrowForFlags(raised);
}

// The volatile store keeps the compiler from moving the operation past the
// flag test.
template <class F>
inline Extended Checked(F op)
{
    volatile Extended r = op();
    CheckFlags();
    return r;
}

// An extended value whose operators check the flags after each operation.
struct X {
    Extended v;
    X(Extended value) : v(value) {}  // NOLINT: implicit on purpose, steps read like formulas
    X(double value) : v(value) {}    // NOLINT
    X(int value) : v(value) {}       // NOLINT
};

inline X operator+(X a, X b) { return Checked([&] { return a.v + b.v; }); }
inline X operator-(X a, X b) { return Checked([&] { return a.v - b.v; }); }
inline X operator*(X a, X b) { return Checked([&] { return a.v * b.v; }); }
inline X operator/(X a, X b) { return Checked([&] { return a.v / b.v; }); }
inline X operator-(X a) { return X(-a.v); }

// Storing a step's result: rounding to a double may overflow.
inline double Store(X value)
{
    volatile double r = static_cast<double>(value.v);
    CheckFlags();
    return r;
}

}  // namespace lumavek::detail
