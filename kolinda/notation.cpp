/*
 * Turns a propeller text into inches, a blade count and one or two readings, or throws
 * ENotationError. ParsePropeller trims the text and splits it at the separators: a single piece
 * has to be four digits and goes to Packed, while two or three pieces are read as diameter, pitch
 * and blades. Both ways end in a TNotation whose readings hold inches, whatever unit was typed.
 * Refusals go through Fail, which joins the fault to its Czech wording. The pieces are views into
 * the caller's text, so that text has to outlive the call.
 */
#include "kolinda/notation.h"

#include <optional>

#include "numbers/numbers.h"
#include "utility/evaluation.h"
#include "utility/shown.h"

namespace kolinda {

// The base class is built before the members, so Czech reads the message while it is still whole;
// the move into message_ comes after.
ENotationError::ENotationError(TNotationFault fault, utility::TMessage message)
    : std::runtime_error(utility::Czech(message)), fault_(fault), message_(std::move(message))
{
}

namespace {

// The wording of each fault; %1 is the part of the text it is about.
const char* Wording(TNotationFault fault)
{
    // QT_TRANSLATE_NOOP marks a literal for the translation tools and leaves it as it is, so the
    // Czech text itself is the key for a later translation.
    switch (fault) {
    case TNotationFault::Empty: return QT_TRANSLATE_NOOP("kolinda", "Zadejte rozměr vrtule, například „10x6“ nebo „1047“.");
    case TNotationFault::NoSeparator:
        return QT_TRANSLATE_NOOP("kolinda", "V zápisu „%1“ chybí znak „x“ mezi průměrem a stoupáním.");
    case TNotationFault::PackedDigits:
        return QT_TRANSLATE_NOOP("kolinda", "Zkrácený zápis „%1“ musí mít čtyři číslice, například „1047“.");
    case TNotationFault::TooManyParts:
        return QT_TRANSLATE_NOOP(
            "kolinda", "Zápis „%1“ má příliš mnoho částí; zapište průměr × stoupání, případně × počet listů.");
    case TNotationFault::MissingDiameter: return QT_TRANSLATE_NOOP("kolinda", "Před znakem „x“ chybí průměr.");
    case TNotationFault::MissingPitch: return QT_TRANSLATE_NOOP("kolinda", "Za znakem „x“ chybí stoupání.");
    case TNotationFault::MissingBlades: return QT_TRANSLATE_NOOP("kolinda", "Za druhým znakem „x“ chybí počet listů.");
    case TNotationFault::DiameterNotNumber: return QT_TRANSLATE_NOOP("kolinda", "Průměr „%1“ není číslo.");
    case TNotationFault::PitchNotNumber: return QT_TRANSLATE_NOOP("kolinda", "Stoupání „%1“ není číslo.");
    case TNotationFault::NumberTooLarge: return QT_TRANSLATE_NOOP("kolinda", "Číslo „%1“ je příliš velké.");
    case TNotationFault::UnknownUnit:
        return QT_TRANSLATE_NOOP("kolinda", "Jednotka „%1“ není známá; napište „in“, „mm“ nebo „cm“.");
    case TNotationFault::UnitsDiffer: return QT_TRANSLATE_NOOP("kolinda", "Průměr a stoupání zapište ve stejné jednotce.");
    case TNotationFault::BladesNotAllowed: return QT_TRANSLATE_NOOP("kolinda", "Počet listů „%1“ musí být 2, 3 nebo 4.");
    case TNotationFault::DiameterNotPositive: return QT_TRANSLATE_NOOP("kolinda", "Průměr vrtule musí být větší než nula.");
    case TNotationFault::PitchNotPositive: return QT_TRANSLATE_NOOP("kolinda", "Stoupání vrtule musí být větší než nula.");
    }
    // The enumerators all return above; this is left for a value cast from outside the
    // enumeration.
    return "";
}

[[noreturn]] void Fail(TNotationFault fault, std::string_view part = {})
{
    // The part is copied into a string because the exception may outlive the text that the view
    // points into.
    throw ENotationError(fault, {"kolinda", Wording(fault), {std::string(part)}});
}

constexpr std::string_view kTimes = "\u00D7";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ASCII letters, whatever the locale. The inch mark counts as a letter so that SplitUnit can cut
// 10" into 10 and its unit.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '"'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text between the separators "x", "X" and "×".
std::vector<std::string_view> Parts(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        // The separator's length in bytes, 0 when none starts at i. "×" is longer than one byte
        // (two in UTF-8), so skipping a single byte would leave the rest of it in the next part.
        std::size_t width = 0;
        if (text[i] == 'x' || text[i] == 'X')
            width = 1;
        else if (text.substr(i, kTimes.size()) == kTimes)
            width = kTimes.size();
        if (width == 0) {
            ++i;
            continue;
        }
        parts.push_back(Trimmed(text.substr(start, i - start)));
        i += width;
        start = i;
    }
    // The rest is added even when it is empty, so there is at least one part. "10x" gives "10" and
    // "", which ParsePropeller reports as a missing pitch and not as a missing separator.
    parts.push_back(Trimmed(text.substr(start)));
    return parts;
}

// A number with the unit written after it, if any.
struct Measure {
    std::string_view Number;
    std::string_view UnitText;         // as written; empty when there is none
    std::optional<TLengthUnit> Unit;   // empty too when the unit is unknown
};

// Walks back over the letters at the end: "152 mm" gives the number "152" and the unit "mm". An
// unknown unit keeps its UnitText but has no Unit, which is how KnownUnit tells it from no unit at
// all.
Measure SplitUnit(std::string_view part)
{
    std::size_t end = part.size();
    while (end > 0 && IsLetter(part[end - 1])) --end;
    const std::string_view number = Trimmed(part.substr(0, end));
    // Letters alone are a bad number, not a unit without its number.
    if (end == part.size() || number.empty()) return {part, {}, std::nullopt};
    const std::string_view written = part.substr(end);
    // A lowercase copy for the comparison; the unit as written is kept for the message.
    std::string unit(written);
    for (char& c : unit)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (unit == "in" || unit == "\"") return {number, written, TLengthUnit::Inch};
    if (unit == "mm") return {number, written, TLengthUnit::Millimetre};
    if (unit == "cm") return {number, written, TLengthUnit::Centimetre};
    return {number, written, std::nullopt};
}

// The unit of a measure, refused when it is none the program knows.
std::optional<TLengthUnit> KnownUnit(const Measure& m)
{
    if (!m.UnitText.empty() && !m.Unit) Fail(TNotationFault::UnknownUnit, m.UnitText);
    return m.Unit;
}

// A number with "," or "." as its decimal mark.
double ReadNumber(std::string_view text, TNotationFault notNumber)
{
    const bool comma = text.find(',') != std::string_view::npos;
    const bool point = text.find('.') != std::string_view::npos;
    try {
        // One text cannot have two decimal marks, so "1,234.5" is refused. The exception is caught
        // just below and becomes the caller's notNumber fault.
        if (comma && point) throw lumavek::EConvertError(std::string(text));
        return lumavek::TextToNumber(text, comma ? "," : ".");
    } catch (const lumavek::EConvertError&) {
        // Fail does not return, so neither handler runs off the end of a function that owes a
        // value.
        Fail(notNumber, text);
    } catch (const lumavek::EOverflow&) {
        Fail(TNotationFault::NumberTooLarge, text);
    }
}

double InInches(double value, TLengthUnit unit)
{
    switch (unit) {
    case TLengthUnit::Inch: return value;
    case TLengthUnit::Millimetre: return InchesOfMillimetres(value);
    case TLengthUnit::Centimetre: return InchesOfCentimetres(value);
    }
    return value;
}

// Pitch between a quarter and twice the diameter: what real propellers have.
bool Plausible(const TPropeller& p)
{
    // The lambda's argument has no name because it serves just to carry X, the type to calculate
    // in; Store brings the result back to double.
    return utility::Calculate([&]<class X>(X) {
        const double ratio = Store(X(p.Pitch) / p.Diameter);
        return ratio >= 0.25 && ratio <= 2;
    });
}

// Expects exactly four ASCII digits, which ParsePropeller has checked. "5046" gives 5.0 × 4.6 and
// 50 × 4.6, "1047" gives 1.0 × 4.7 and 10 × 4.7.
TNotation Packed(std::string_view digits)
{
    const auto number = [](std::initializer_list<char> chars) {
        return lumavek::TextToNumber(std::string(chars), ".");
    };
    const double tenthsDiameter = number({digits[0], '.', digits[1]});
    const double wholeDiameter = number({digits[0], digits[1]});
    const double pitch = number({digits[2], '.', digits[3]});
    // Both diameters come from the same two digits, so this one check covers the two readings:
    // "00" is refused, "05" passes as 0.5 and 5.
    if (!(wholeDiameter > 0)) Fail(TNotationFault::DiameterNotPositive);
    if (!(pitch > 0)) Fail(TNotationFault::PitchNotPositive);
    TNotation n;
    // The order matters: Likely is an index into Readings, and the header promises tenths first.
    n.Readings.push_back({TReadingKind::PackedTenths, {tenthsDiameter, pitch, 2}});
    n.Readings.push_back({TReadingKind::PackedWhole, {wholeDiameter, pitch, 2}});
    const bool tenths = Plausible(n.Readings[0].Propeller), whole = Plausible(n.Readings[1].Propeller);
    // For 1047 the ratios are 4.7 and 0.47, so the second reading is chosen; for 5046 they are
    // 0.92 and 0.092, so the first. The ratios differ tenfold, hence both cannot lie between 0.25
    // and 2, but both can miss: 1125 gives about 2.27 and 0.227 and falls back to the first.
    n.Likely = whole && !tenths ? 1 : 0;
    n.Notes.push_back({TNotationNote::PackedGuess,
                       QT_TRANSLATE_NOOP("kolinda", "Zkrácený zápis čtou výrobci dvojím způsobem. Program nabízí čtení podle obvyklého poměru "
                       "stoupání k průměru; ověřte je v údajích výrobce.")});
    return n;
}

}  // namespace

TNotation ParsePropeller(std::string_view text)
{
    const std::string_view whole = Trimmed(text);
    if (whole.empty()) Fail(TNotationFault::Empty);
    const std::vector<std::string_view> parts = Parts(whole);
    if (parts.size() == 1) {
        bool digits = true;
        // An empty text would pass this loop as digits, but it has been refused above.
        for (char c : whole) digits = digits && IsDigit(c);
        if (!digits) Fail(TNotationFault::NoSeparator, whole);
        if (whole.size() != 4) Fail(TNotationFault::PackedDigits, whole);
        return Packed(whole);
    }
    if (parts.size() > 3) Fail(TNotationFault::TooManyParts, whole);

    std::optional<TLengthUnit> unit;
    bool unitsDiffer = false;
    // A measure without a unit changes nothing, so "254x152 mm" takes millimetres for both. A
    // mismatch is just remembered here, so that a fault in a later part is reported before it.
    const auto takeUnit = [&](const std::optional<TLengthUnit>& u) {
        if (!u) return;
        if (unit && *unit != *u) unitsDiffer = true;
        unit = u;
    };
    const auto dimension = [&](std::string_view part, TNotationFault missing, TNotationFault notNumber,
                               TNotationFault notPositive) {
        if (part.empty()) Fail(missing);
        const Measure m = SplitUnit(part);
        const double value = ReadNumber(m.Number, notNumber);
        // Written as a negation so that a NaN, which fails every ordering comparison, is refused
        // too.
        if (!(value > 0)) Fail(notPositive);
        takeUnit(KnownUnit(m));
        return value;
    };
    const double diameter = dimension(parts[0], TNotationFault::MissingDiameter, TNotationFault::DiameterNotNumber,
                                      TNotationFault::DiameterNotPositive);
    const double pitch = dimension(parts[1], TNotationFault::MissingPitch, TNotationFault::PitchNotNumber,
                                   TNotationFault::PitchNotPositive);
    TNotation n;
    int blades = 2;
    if (parts.size() == 3) {
        if (parts[2].empty()) Fail(TNotationFault::MissingBlades);
        // The unit of the whole text may stand at its end, after the blades.
        const Measure m = SplitUnit(parts[2]);
        // The text itself is compared, so "3.0" and "03" are refused although they equal 3. The
        // match also proves that the single digit read on the next line exists.
        if (m.Number != "2" && m.Number != "3" && m.Number != "4") Fail(TNotationFault::BladesNotAllowed, m.Number);
        blades = m.Number[0] - '0';
        takeUnit(KnownUnit(m));
        n.BladesGiven = true;
    }
    if (unitsDiffer) Fail(TNotationFault::UnitsDiffer);
    n.Unit = unit.value_or(TLengthUnit::Inch);
    // Converted only now, because the unit may come after the last part: 254 × 152 mm becomes 10 ×
    // 5.98 in.
    n.Readings.push_back({TReadingKind::Written, {InInches(diameter, n.Unit), InInches(pitch, n.Unit), blades}});
    return n;
}

std::string ReadingName(TReadingKind kind)
{
    switch (kind) {
    case TReadingKind::Written: return QT_TRANSLATE_NOOP("kolinda", "zapsaný rozměr");
    case TReadingKind::PackedTenths: return QT_TRANSLATE_NOOP("kolinda", "průměr i stoupání v desetinách palce");
    case TReadingKind::PackedWhole:
        return QT_TRANSLATE_NOOP("kolinda", "průměr v celých palcích, stoupání v desetinách");
    }
    return {};
}

std::string ShowPropeller(const TPropeller& p, std::string_view sep)
{
    std::string text = utility::ShowRounded(p.Diameter, 2, 0, sep) + " × " + utility::ShowRounded(p.Pitch, 2, 0, sep);
    // Two blades are what a text without a count means, so they are left unsaid.
    if (p.Blades != 2) text += " × " + std::to_string(p.Blades);
    return text;
}

std::string UnitSymbol(TLengthUnit unit)
{
    switch (unit) {
    case TLengthUnit::Inch: return "in";
    case TLengthUnit::Millimetre: return "mm";
    case TLengthUnit::Centimetre: return "cm";
    }
    return {};
}

}  // namespace kolinda
