#pragma once
// A flying wing's chart reading against the x/bSAT of the user's own wing
// (its marker on the chart). A reading is a pixel row the user stopped the
// cross-hair on, easily one curve or one grid line off; the marker's value
// is worked out for the wing itself. The window asks before it takes a
// reading that lies far from it, and every output that shows a result warns
// when the reading puts the CG where the wing's own value puts the neutral
// point, or behind it. The limit and the rule are here and nowhere else.

#include <string>
#include <string_view>

#include "calc/layouts.h"
#include "calc/texts.h"

namespace lumavek {

// How far a reading may lie from the marker's value without a question:
// 0.05 of the mean chord (5 % SAT), a little more than the spread of the
// charts' curves between two neighbouring aspect ratios over most sweeps.
inline constexpr long double kReadingTolerance = 0.05L;

struct TReadingCheck {
    double Reading = 0;  // x/bSAT read off the chart
    double Marker = 0;   // x/bSAT of the user's wing
    // Reading minus marker in % of the mean chord: the reading lies this far
    // behind the wing's own value (ahead of it when negative).
    double DifferencePercent = 0;
    // The reading lies more than kReadingTolerance from the marker's value.
    bool Differs = false;
    // The CGs stage 2 gives with either value, mm behind the root's leading
    // edge, rounded as the window shows them; the first minus the second.
    double CgByReading = 0, CgByMarker = 0, CgApart = 0;
    // Where the marker's value puts the neutral point (stage 2's aerodynamic
    // centre), mm behind the root's leading edge.
    double NeutralPointByMarker = 0;
    // A reading other than the marker's own value puts the CG at or behind
    // that neutral point, both to hundredths of a millimetre as they are
    // shown: a model balanced there would be unstable. At: exactly on it.
    bool BehindNeutralPoint = false;
    bool AtNeutralPoint = false;
};

// Under the evaluation rule of the calculations; throws their failures
// (there are none after a successful stage 1).
TReadingCheck CheckReading(const TFlyingWingStage1& stage1, double reading, double marker);

// What the window says before it takes a reading that Differs: how far the
// reading lies from the wing's own value, and then either that its CG would
// lie behind the neutral point or how far the two CGs lie apart.
TText ReadingDiffers(const TReadingCheck& check);
TText ReadingOutcome(const TReadingCheck& check);
// An x/bSAT as the reading field and the marker's legend show it: three
// decimals, trailing zeros kept.
std::string AcFractionText(double value, std::string_view separator);

// The warning every output carries for a result with BehindNeutralPoint:
// one sentence starting "Pozor:". Its code's key is what lumavek-calc
// --json calls it ("reading-behind-neutral-point").
TText ReadingBehindWarning(const TReadingCheck& check);
// The same for the window's status bar, one line in the window's width: the
// window shows the reading and the CG in its fields.
TText ReadingBehindStatus(const TReadingCheck& check);

}  // namespace lumavek
