#include "reading_check.h"

#include <charconv>
#include <cmath>

#include "fp_checked.h"
#include "numbers.h"

namespace lumavek {

using detail::Calculate;
using detail::Store;

TReadingCheck CheckReading(const TFlyingWingStage1& s1, double reading, double marker)
{
    const TFlyingWingResult byReading = ComputeFlyingWingStage2(s1, reading);
    const TFlyingWingResult byMarker = ComputeFlyingWingStage2(s1, marker);
    return Calculate([&]<class X>(X) {
        TReadingCheck c;
        c.Reading = reading;
        c.Marker = marker;
        const X difference = X(reading) - marker;
        c.DifferencePercent = Store(difference * 100);
        // The difference of two doubles is exact in extended precision: a
        // reading exactly 0.05 from the marker's value is within.
        c.Differs = difference.v > kReadingTolerance || difference.v < -kReadingTolerance;
        c.CgByReading = byReading.CgPosition;
        c.CgByMarker = byMarker.CgPosition;
        c.CgApart = Store(X(byReading.CgPosition) - byMarker.CgPosition);
        c.NeutralPointByMarker = Store(X(s1.MacLe) + byMarker.AcDistance);
        const double neutralPointShown = detail::Round<X>(c.NeutralPointByMarker, -2);
        c.BehindNeutralPoint = reading != marker && byReading.CgPosition >= neutralPointShown;
        c.AtNeutralPoint = c.BehindNeutralPoint && byReading.CgPosition == neutralPointShown;
        return c;
    });
}

std::string AcFractionText(double value, std::string_view sep)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    std::string text(buf, r.ptr);
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, sep);
    return text;
}

namespace {
std::string Shown(double v, int digit, std::string_view sep) { return NumberToText(RoundToDigit(v, digit), sep); }
}  // namespace

std::string ReadingDiffersText(const TReadingCheck& c, std::string_view sep)
{
    return "Odečtená hodnota x/bSAT = " + AcFractionText(c.Reading, sep) +
           " se liší od hodnoty vypočtené pro vaše křídlo (" + AcFractionText(c.Marker, sep) + ") o " +
           Shown(std::fabs(c.DifferencePercent), -1, sep) + " % SAT.";
}

std::string ReadingOutcomeText(const TReadingCheck& c, std::string_view sep)
{
    if (c.BehindNeutralPoint)
        return "Těžiště z odečtené hodnoty by leželo za neutrálním bodem vašeho křídla: model by byl nestabilní.";
    const char* side = c.CgApart < 0 ? "před těžištěm" : "za těžištěm";
    return "Těžiště z odečtené hodnoty (" + Shown(c.CgByReading, -2, sep) + " mm) by leželo o " +
           Shown(std::fabs(c.CgApart), -2, sep) + " mm " + side + " z hodnoty vašeho křídla (" +
           Shown(c.CgByMarker, -2, sep) + " mm).";
}

std::string ReadingBehindStatusText(const TReadingCheck& c, std::string_view sep)
{
    return std::string("Pozor: těžiště z odečtené hodnoty leží ") + (c.AtNeutralPoint ? "v neutrálním bodě" : "za neutrálním bodem") +
           " vašeho křídla (" + Shown(c.NeutralPointByMarker, -2, sep) + " mm): model by byl nestabilní.";
}

std::string ReadingBehindWarning(const TReadingCheck& c, std::string_view sep)
{
    const auto n = [&](double v, int digit) { return Shown(v, digit, sep); };
    return "Pozor: těžiště z odečtené hodnoty x/bSAT = " + AcFractionText(c.Reading, sep) + " (" +
           n(c.CgByReading, -2) + " mm) leží " + (c.AtNeutralPoint ? "v neutrálním bodě" : "za neutrálním bodem") + " vašeho křídla (" +
           n(c.NeutralPointByMarker, -2) + " mm): model by byl nestabilní.";
}

}  // namespace lumavek
