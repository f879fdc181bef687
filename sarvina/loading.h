#pragma once
// How heavily a model's wing is loaded: the mass per area (g/dm², oz/ft²)
// and the cube loading W / S^1,5 (g/dm³), which compares models of any size
// and which modellers read against bands of model kinds. The bands are
// experience, not physics, and the result says so.

#include <string>
#include <string_view>
#include <vector>

#include "utility/note.h"

namespace sarvina {

enum class TAreaUnit { SquareDecimetre, SquareInch, SquareFoot };
enum class TMassUnit { Gram, Kilogram, Pound, Ounce };

// In the units the calculations use (dm², g); the inch and the pound are
// defined exactly (25,4 mm, 453,59237 g).
double AreaInDm2(double area, TAreaUnit unit);
double MassInGrams(double mass, TMassUnit unit);

// The cube loading's bands, from below 4 g/dm³ to 16 and above.
enum class TCubeBand { Glider, Trainer, SportAerobatic, SportScale, Warbird, Racer };
std::string CubeBandName(TCubeBand band);  // Czech, "větroň" ...

// Significant digits of a shown cube loading ("3,98", "10,2"); the band is
// that of the value as shown, so that the screen never contradicts itself
// at a band's limit.
inline constexpr int kCubeDigits = 3;

struct TLoading {
    double AreaDm2 = 0;       // the area the loading refers to
    double GramsPerDm2 = 0;
    double OuncesPerFt2 = 0;
    double CubeLoading = 0;   // g/dm³
    TCubeBand Band = TCubeBand::Glider;
    bool operator==(const TLoading&) const = default;
};
// massGrams > 0, areaDm2 > 0 (checked by the caller's input).
TLoading ComputeLoading(double massGrams, double areaDm2);

struct TLoadingTexts {
    std::string GramsPerDm2;   // 0,1 g/dm²
    std::string OuncesPerFt2;  // 0,01 oz/ft²
    std::string CubeLoading;   // three significant digits
    std::string Band;
    bool operator==(const TLoadingTexts&) const = default;
};
TLoadingTexts ShowLoading(const TLoading& loading, std::string_view decimalSeparator);

}  // namespace sarvina
