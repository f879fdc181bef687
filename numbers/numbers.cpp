#include "numbers/numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>

#include "numbers/fp_checked.h"

namespace lumavek {

EConvertError::EConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid floating point value"), text_(text)
{
}
EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EOverflow::EOverflow() : EMathError("Floating point overflow") {}

namespace detail {

void ThrowForFlags(unsigned flags)
{
    // One operation raises at most one of these (overflow comes with
    // inexact only), but keep a fixed priority all the same.
    if (flags & kZeroDivideBit) throw EZeroDivide();
    if (flags & kInvalidBit) throw EInvalidOp();
    throw EOverflow();
}

void FpScope::RestoreX87Flags() noexcept
{
    // No instruction sets x87 flags but loading a whole environment.
    struct {
        std::uint16_t control, unused1, status, unused2;
        std::uint32_t rest[5];
    } env;
    static_assert(sizeof env == 28);
    asm volatile("fnstenv %0" : "=m"(env));
    env.status = static_cast<std::uint16_t>((env.status & ~kAllFlagBits) | status_);
    asm volatile("fldenv %0" : : "m"(env) : "memory");
}

double PowerOfTen(int digit)
{
    switch (digit) {
    case -3: return 0.001;
    case -2: return 0.01;
    case -1: return 0.1;
    case 0: return 1.0;
    default: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "1e%d", digit);
        return std::strtod(buf, nullptr);
    }
    }
}

}  // namespace detail

using detail::FpScope;

double RoundToDigit(double value, int digit)
{
    return detail::Calculate([&]<class X>(X) {
        // A finite value whose quotient by 10^digit would leave the 64-bit
        // range has no digit at that place: its last bit is worth more than
        // 10^digit, so it is its own rounding. Shown as it is rather than
        // failing, so that whatever a model's texts give can be shown. The
        // bound in extended precision: scaling by 2^62 is exact there.
        if (std::isfinite(value) &&
            std::fabs(static_cast<Extended>(value)) >= 0x1p62L * static_cast<Extended>(detail::PowerOfTen(digit)))
            return value;
        return detail::Round<X>(value, digit);
    });
}

std::string LocaleDecimalSeparator()
{
    // As a string: in some locales (ps_AF: U+066B) the point is several
    // bytes, of which numpunct<char> holds only the first. The user's
    // locale is opened on its own; the process's stays as it is.
    const locale_t user = ::newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (!user) return ".";
    const char* point = ::nl_langinfo_l(RADIXCHAR, user);
    std::string separator = point && *point ? point : ".";
    ::freelocale(user);
    return separator;
}

namespace {

// 10^k for k up to 27, exact in extended precision; beyond that the library's
// powl is within an ulp, which repeated products are not.
Extended PowerOfTenExtended(int magnitude)
{
    static constexpr Extended kExact[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
    };
    if (magnitude < static_cast<int>(std::size(kExact))) return kExact[magnitude];
    return std::pow(static_cast<Extended>(10), static_cast<Extended>(magnitude));
}

// The digits read so far as one number, formed as m · 10 + digit in extended
// precision digit by digit. While that stays below 2^64 every step is exact,
// so a 64-bit integer gives the same value for less.
//
// A digit that would take the number past the extended range lies thousands
// of places behind the first significant digit and cannot change the double:
// it only moves the decimal point (a digit before the separator) or is
// dropped (one after it).
class Mantissa {
public:
    // Returns the power of ten by which the digit moves the decimal point.
    int Add(int digit, bool fraction)
    {
        if (!extended_) {
            if (whole_ < kWholeLimit) {
                whole_ = whole_ * 10 + static_cast<std::uint64_t>(digit);
                return fraction ? -1 : 0;
            }
            value_ = static_cast<Extended>(whole_);
            extended_ = true;
        }
        if (!full_) {
            const Extended next = value_ * 10 + digit;
            if (!std::isinf(next)) {
                value_ = next;
                return fraction ? -1 : 0;
            }
            full_ = true;
        }
        return fraction ? 0 : 1;
    }
    Extended Value() const { return extended_ ? value_ : static_cast<Extended>(whole_); }
    bool Full() const { return full_; }

private:
    // Below this, m · 10 + 9 still fits 64 bits.
    static constexpr std::uint64_t kWholeLimit = (UINT64_MAX - 9) / 10 + 1;
    std::uint64_t whole_ = 0;
    Extended value_ = 0;
    bool extended_ = false;
    bool full_ = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace detail {

double ReadNumber(std::string_view text, std::string_view sep)
{
    const auto fail = [&]() -> double { throw EConvertError(std::string(text)); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const auto isDigit = [&](std::size_t k) { return k < n && IsDigit(text[k]); };
    const auto atSeparator = [&](std::size_t k) {
        return !sep.empty() && text.substr(k, sep.size()) == sep;
    };

    Mantissa mantissa;
    int scale = 0;  // power of ten the accumulated digits are to be multiplied by
    bool sawNumber = false;
    while (isDigit(i)) {
        scale += mantissa.Add(text[i] - '0', false);
        sawNumber = true;
        ++i;
    }
    if (atSeparator(i)) {
        i += sep.size();
        sawNumber = true;
        while (isDigit(i)) {
            scale += mantissa.Add(text[i] - '0', true);
            ++i;
        }
    }
    if (!sawNumber) return fail();
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        int exponent = 0;
        while (isDigit(i) && exponent * 10 + (text[i] - '0') < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        scale += expNegative ? -exponent : exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return fail();

    // Digits beyond the significand's reach and large scales round on the
    // way; only the stored double can fail.
    Extended m = mantissa.Value();
    if (mantissa.Full()) {
        // Bring a full mantissa down first, so that a long fraction's scale
        // does not take the power of ten itself past the extended range.
        constexpr int kDown = 4900;
        m /= PowerOfTenExtended(kDown);
        scale += kDown;
    }
    const Extended power = PowerOfTenExtended(scale < 0 ? -scale : scale);
    Extended value = scale < 0 ? m / power : m * power;
    if (negative) value = -value;
    const double stored = static_cast<double>(value);
    // Only an absurdly long text gets past the extended range.
    if (!std::isfinite(stored)) throw EOverflow();
    return stored;
}

}  // namespace detail

double TextToNumber(std::string_view text, std::string_view sep)
{
    FpScope scope;
    return detail::ReadNumber(text, sep);
}

double TextToNumber(std::string_view text) { return TextToNumber(text, LocaleDecimalSeparator()); }

std::string NumberToText(double value, std::string_view sep)
{
    // Told apart by their bits, with no floating-point operation: formatting
    // raises no flag and no trap and does not depend on the modes.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t magnitudeBits = bits & ~(std::uint64_t{1} << 63);
    constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;
    if (magnitudeBits == 0) return "0";
    if (magnitudeBits > kInfinityBits) return "NAN";
    if (magnitudeBits == kInfinityBits) return negative ? "-INF" : "INF";

    // 15 significant digits, correctly rounded with ties to even, as
    // d.dddddddddddddde±x. The library compares the value with zero, which a
    // caller's denormals-are-zero mode would decide for a denormal, and which
    // raises the denormal flag; those few get the calculations' modes.
    constexpr std::uint64_t kSmallestNormalBits = 0x0010000000000000;
    std::optional<FpScope> denormalScope;
    if (magnitudeBits < kSmallestNormalBits) denormalScope.emplace();
    char buf[32];
    const char* const end = std::to_chars(buf, buf + sizeof buf, std::bit_cast<double>(magnitudeBits),
                                          std::chars_format::scientific, 14)
                                .ptr;
    char digits[16];
    std::size_t count = 0;
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (IsDigit(*p)) digits[count++] = *p;
    ++p;  // 'e'
    const bool expNegative = *p == '-';
    int exponent = 0;
    for (++p; p != end; ++p) exponent = exponent * 10 + (*p - '0');
    if (expNegative) exponent = -exponent;
    while (count > 1 && digits[count - 1] == '0') --count;
    const std::string_view significant(digits, count);

    std::string out;  // a shown result fits the string's own buffer
    if (negative) out += '-';
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += '0';
            out += sep;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += significant;
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            if (count <= intDigits) {
                out += significant;
                out.append(intDigits - count, '0');
            } else {
                out += significant.substr(0, intDigits);
                out += sep;
                out += significant.substr(intDigits);
            }
        }
    } else {
        out += significant.substr(0, 1);
        if (count > 1) {
            out += sep;
            out += significant.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::string NumberToText(double value) { return NumberToText(value, LocaleDecimalSeparator()); }

}  // namespace lumavek
