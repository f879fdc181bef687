#pragma once
// The small programs compute as the CG calculation does (calc/fp_checked.h):
// every step in extended precision from stored doubles, each named step
// stored as a double, run fast and again checked when a failure flag came up.
// Their formulas need a few functions besides the four operations; each is
// one operation of the same kind, checked after it like the others.

#include <cmath>

#include "numbers/fp_checked.h"

namespace utility {

using lumavek::Extended;
using lumavek::detail::Atan;
using lumavek::detail::Calculate;
using lumavek::detail::Ext;
using lumavek::detail::Store;

inline constexpr Extended kPi = 3.141592653589793238462643383279502884L;
inline constexpr Extended kDegreesPerRadian = 180 / kPi;
// An inch is 25,4 mm by definition.
inline constexpr Extended kMmPerInch = 25.4L;

template <bool C> inline Ext<C> Sqrt(Ext<C> a) { return Ext<C>::Op(std::sqrt(a.v)); }
template <bool C> inline Ext<C> Tan(Ext<C> a) { return Ext<C>::Op(std::tan(a.v)); }
template <bool C> inline Ext<C> Asin(Ext<C> a) { return Ext<C>::Op(std::asin(a.v)); }
// a to a fixed real power (cube roots, the 1,5 of the cube loading).
template <bool C> inline Ext<C> Pow(Ext<C> a, Extended exponent) { return Ext<C>::Op(std::pow(a.v, exponent)); }
// a to a small whole power, as repeated products (D³, D⁴).
template <bool C>
inline Ext<C> PowWhole(Ext<C> a, int exponent)
{
    Ext<C> r = a;
    for (int i = 1; i < exponent; ++i) r = r * a;
    return r;
}

}  // namespace utility
