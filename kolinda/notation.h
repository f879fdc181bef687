#pragma once
// A propeller as modellers write it: diameter × pitch, in inches unless a
// unit follows ("10x6", "10×4,5", "10 x 4.5", "254x152 mm"), optionally × the
// number of blades ("5x4,5x3"), or as a packed code of four digits ("5046",
// "1047"). Makers pack the digits two ways, so a packed code has two
// readings and the user chooses; a written one has one.
//
// A text that is not a propeller is refused with one message per fault, the
// first fault of the text from left to right.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kolinda/propeller.h"
#include "utility/message.h"
#include "utility/note.h"

namespace kolinda {

enum class TLengthUnit { Inch, Millimetre, Centimetre };

enum class TReadingKind {
    Written,       // diameter and pitch written out
    PackedTenths,  // 5046 = 5,0 × 4,6 in: both in tenths of an inch
    PackedWhole,   // 1047 = 10 × 4,7 in: whole inches, then the pitch in tenths
};

struct TReading {
    TReadingKind Kind = TReadingKind::Written;
    TPropeller Propeller;  // inches; Blades 2 unless the text gives them
    bool operator==(const TReading&) const = default;
};

enum class TNotationNote {
    // Which reading of a packed code is meant is a guess from the ratio of
    // pitch to diameter; the maker's own listing decides.
    PackedGuess,
};
using TNotationNoteRecord = utility::TNote<TNotationNote>;

struct TNotation {
    TLengthUnit Unit = TLengthUnit::Inch;  // the unit the text was written in
    bool BladesGiven = false;
    std::vector<TReading> Readings;  // one, or for a packed code tenths first, whole inches second
    // The reading a modeller most likely means: of a packed code the one
    // whose pitch is between a quarter and twice the diameter, when just one
    // is; otherwise the first.
    int Likely = 0;
    std::vector<TNotationNoteRecord> Notes;
};

// The faults of a propeller text, each with its own message (the quoted part
// is the text's own).
enum class TNotationFault {
    Empty,               // Zadejte rozměr vrtule, například „10x6“ nebo „1047“.
    NoSeparator,         // V zápisu „…“ chybí znak „x“ mezi průměrem a stoupáním.
    PackedDigits,        // Zkrácený zápis „…“ musí mít čtyři číslice, například „1047“.
    TooManyParts,        // Zápis „…“ má příliš mnoho částí; zapište průměr × stoupání, případně × počet listů.
    MissingDiameter,     // Před znakem „x“ chybí průměr.
    MissingPitch,        // Za znakem „x“ chybí stoupání.
    MissingBlades,       // Za druhým znakem „x“ chybí počet listů.
    DiameterNotNumber,   // Průměr „…“ není číslo.
    PitchNotNumber,      // Stoupání „…“ není číslo.
    NumberTooLarge,      // Číslo „…“ je příliš velké.
    UnknownUnit,         // Jednotka „…“ není známá; napište „in“, „mm“ nebo „cm“.
    UnitsDiffer,         // Průměr a stoupání zapište ve stejné jednotce.
    BladesNotAllowed,    // Počet listů „…“ musí být 2, 3 nebo 4.
    DiameterNotPositive, // Průměr vrtule musí být větší než nula.
    PitchNotPositive,    // Stoupání vrtule musí být větší než nula.
};

class ENotationError : public std::runtime_error {
public:
    ENotationError(TNotationFault fault, utility::TMessage message);
    TNotationFault Fault() const noexcept { return fault_; }
    // what() in Czech; this for the window's language.
    const utility::TMessage& Message() const noexcept { return message_; }

private:
    TNotationFault fault_;
    utility::TMessage message_;
};

// Reads a propeller text. Both "," and "." are taken as the decimal mark:
// makers print points, a Czech user types commas. Letters are told apart by
// case only in the separator "x"/"X"; the units are read in any case.
TNotation ParsePropeller(std::string_view text);

// The reading's name for the choice between readings.
std::string ReadingName(TReadingKind kind);  // "zapsaný rozměr", "v desetinách palce", "v celých palcích"

// A propeller as a reading is offered: "5 × 4,6", "5 × 4,5 × 3" (inches, to
// 0,01 in; the blades when more than two).
std::string ShowPropeller(const TPropeller& propeller, std::string_view decimalSeparator);

// A unit's symbol as shown: "in", "mm", "cm".
std::string UnitSymbol(TLengthUnit unit);

}  // namespace kolinda
