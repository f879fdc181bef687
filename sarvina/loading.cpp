/*
 * Converts masses and areas to grams and dm², derives the loadings from them and prepares these
 * for display. ComputeLoading expects grams and dm², so values in other units pass through
 * MassInGrams and AreaInDm2 first. ShowLoading then formats its result and names the band already
 * stored there, without choosing it again.
 */
#include "sarvina/loading.h"

#include "numbers/numbers.h"
#include "utility/evaluation.h"
#include "utility/message.h"
#include "utility/shown.h"

namespace sarvina {

using utility::Calculate;
using utility::Extended;
using utility::Store;

namespace {

constexpr Extended kDm2PerSquareInch = 0.064516L;  // (0,254 dm)²
constexpr Extended kDm2PerSquareFoot = 9.290304L;  // (3,048 dm)²
constexpr Extended kGramsPerPound = 453.59237L;
constexpr Extended kGramsPerOunce = 28.349523125L;  // a sixteenth of the pound
// 1 oz/ft² ≈ 3,0515 g/dm², from the two definitions.
constexpr Extended kGramsPerDm2PerOuncePerFt2 = kGramsPerOunce / kDm2PerSquareFoot;
constexpr Extended kCubePower = 1.5L;

// Each bound belongs to the band above it: 6.9 is Trainer, 7 is SportAerobatic.
TCubeBand BandOf(double shown)
{
    if (shown < 4) return TCubeBand::Glider;
    if (shown < 7) return TCubeBand::Trainer;
    if (shown < 10) return TCubeBand::SportAerobatic;
    if (shown < 13) return TCubeBand::SportScale;
    if (shown < 16) return TCubeBand::Warbird;
    return TCubeBand::Racer;
}

}  // namespace

// 500 in² gives 500 · 0.064516 = 32.258 dm²; an area already in dm² comes back unchanged.
double AreaInDm2(double area, TAreaUnit unit)
{
    return Calculate([&]<class X>(X) {
        switch (unit) {
        case TAreaUnit::SquareInch: return Store(X(area) * kDm2PerSquareInch);
        case TAreaUnit::SquareFoot: return Store(X(area) * kDm2PerSquareFoot);
        case TAreaUnit::SquareDecimetre: break;
        }
        return area;
    });
}

// 2 lb gives 907.18474 g; grams skip the arithmetic.
double MassInGrams(double mass, TMassUnit unit)
{
    return Calculate([&]<class X>(X) {
        switch (unit) {
        case TMassUnit::Kilogram: return Store(X(mass) * 1000);
        case TMassUnit::Pound: return Store(X(mass) * kGramsPerPound);
        case TMassUnit::Ounce: return Store(X(mass) * kGramsPerOunce);
        case TMassUnit::Gram: break;
        }
        return mass;
    });
}

// The macro only marks the words for translation; what is returned is the Czech source text.
std::string CubeBandName(TCubeBand band)
{
    switch (band) {
    case TCubeBand::Glider: return QT_TRANSLATE_NOOP("sarvina", "větroň");
    case TCubeBand::Trainer: return QT_TRANSLATE_NOOP("sarvina", "cvičný model");
    case TCubeBand::SportAerobatic: return QT_TRANSLATE_NOOP("sarvina", "sportovní nebo akrobatický model");
    case TCubeBand::SportScale: return QT_TRANSLATE_NOOP("sarvina", "sportovní maketa");
    case TCubeBand::Warbird: return QT_TRANSLATE_NOOP("sarvina", "maketa bojového letounu");
    case TCubeBand::Racer: return QT_TRANSLATE_NOOP("sarvina", "závodní model");
    }
    return {};
}

TLoading ComputeLoading(double mass, double area)
{
    TLoading l = Calculate([&]<class X>(X) {
        TLoading r;
        r.AreaDm2 = area;
        r.GramsPerDm2 = Store(X(mass) / area);
        r.OuncesPerFt2 = Store(X(r.GramsPerDm2) / kGramsPerDm2PerOuncePerFt2);
        // Area to the power 1.5 grows like a volume, so scaling a model evenly keeps this figure.
        // For 1600 g on 40 dm² it is 1600 / 252.98 ≈ 6.32, while the plain loading is 40 g/dm².
        r.CubeLoading = Store(X(mass) / utility::Pow(X(area), kCubePower));
        return r;
    });
    // The band follows the rounded figure, so it agrees with the number shown: at one decimal,
    // 6.96 becomes 7.0 and counts as SportAerobatic. The minus turns a count of decimals into a
    // power of ten.
    l.Band = BandOf(lumavek::RoundToDigit(l.CubeLoading, -utility::SignificantDecimals(l.CubeLoading, kCubeDigits)));
    return l;
}

TLoadingTexts ShowLoading(const TLoading& l, std::string_view sep)
{
    // The texts are matched to the fields by position, so their order must follow TLoadingTexts.
    return {utility::ShowFixed(l.GramsPerDm2, 1, sep), utility::ShowFixed(l.OuncesPerFt2, 2, sep),
            utility::ShowSignificant(l.CubeLoading, kCubeDigits, sep), CubeBandName(l.Band)};
}

}  // namespace sarvina
