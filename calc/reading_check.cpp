/*
 * Runs stage 2 once with the chart reading and once with the marker's value, and condenses the two
 * results into one TReadingCheck. The message builders take their numbers and wording from that
 * struct alone, so CheckReading has to run first.
 */
#include "calc/reading_check.h"

#include <charconv>
#include <cmath>

#include "numbers/fp_checked.h"
#include "numbers/numbers.h"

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
        // AcDistance counts from the mean chord's leading edge; adding MacLe refers it to the
        // root's, as the CGs are.
        c.NeutralPointByMarker = Store(X(s1.MacLe) + byMarker.AcDistance);
        // Rounded before comparing, so the flags agree with the displayed figures: 123.454 becomes
        // 123.45, and a CG of 123.45 counts as on it.
        const double neutralPointShown = detail::Round<X>(c.NeutralPointByMarker, -2);
        // A reading equal to the marker is exempt, even where a zero margin puts the CG on the
        // neutral point.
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
    // to_chars writes a point whatever the locale: 0.25 gives "0.250", then "0,250" with a comma
    // separator.
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, sep);
    return text;
}

namespace {
TTextArg AcFraction(double value) { return FixedArg(value, 3); }
TTextArg NeutralPointWord(const TReadingCheck& c)
{
    // Meaningful only when BehindNeutralPoint is set; otherwise this would still say behind.
    return WordArg(c.AtNeutralPoint ? TTextCode::WordAtNeutralPoint : TTextCode::WordBehindNeutralPoint);
}
}  // namespace

TText ReadingDiffers(const TReadingCheck& c)
{
    return {TTextCode::ReadingDiffers,
            {AcFraction(c.Reading), AcFraction(c.Marker), NumberArg(std::fabs(c.DifferencePercent), -1)}};
}

TText ReadingOutcome(const TReadingCheck& c)
{
    if (c.BehindNeutralPoint) return {TTextCode::ReadingOutcomeUnstable};
    // The sign becomes a word and the number its size: -2.5 gives 2.5 with WordAheadOfCg. Zero
    // takes WordBehindCg.
    return {TTextCode::ReadingOutcomeApart,
            {NumberArg(c.CgByReading, -2), NumberArg(std::fabs(c.CgApart), -2),
             WordArg(c.CgApart < 0 ? TTextCode::WordAheadOfCg : TTextCode::WordBehindCg),
             NumberArg(c.CgByMarker, -2)}};
}

TText ReadingBehindStatus(const TReadingCheck& c)
{
    return {TTextCode::ReadingBehindStatus, {NeutralPointWord(c), NumberArg(c.NeutralPointByMarker, -2)}};
}

TText ReadingBehindWarning(const TReadingCheck& c)
{
    return {TTextCode::ReadingBehindNeutralPoint,
            {AcFraction(c.Reading), NumberArg(c.CgByReading, -2), NeutralPointWord(c),
             NumberArg(c.NeutralPointByMarker, -2)}};
}

}  // namespace lumavek
