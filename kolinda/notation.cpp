#include "kolinda/notation.h"

#include <optional>

#include "numbers/numbers.h"
#include "utility/evaluation.h"
#include "utility/shown.h"

namespace kolinda {

ENotationError::ENotationError(TNotationFault fault, const std::string& message)
    : std::runtime_error(message), fault_(fault)
{
}

namespace {

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

[[noreturn]] void Fail(TNotationFault fault, std::string_view part = {})
{
    const std::string q = Quoted(part);
    std::string message;
    switch (fault) {
    case TNotationFault::Empty: message = "Zadejte rozměr vrtule, například „10x6“ nebo „1047“."; break;
    case TNotationFault::NoSeparator:
        message = "V zápisu " + q + " chybí znak „x“ mezi průměrem a stoupáním.";
        break;
    case TNotationFault::PackedDigits:
        message = "Zkrácený zápis " + q + " musí mít čtyři číslice, například „1047“.";
        break;
    case TNotationFault::TooManyParts:
        message = "Zápis " + q + " má příliš mnoho částí; zapište průměr × stoupání, případně × počet listů.";
        break;
    case TNotationFault::MissingDiameter: message = "Před znakem „x“ chybí průměr."; break;
    case TNotationFault::MissingPitch: message = "Za znakem „x“ chybí stoupání."; break;
    case TNotationFault::MissingBlades: message = "Za druhým znakem „x“ chybí počet listů."; break;
    case TNotationFault::DiameterNotNumber: message = "Průměr " + q + " není číslo."; break;
    case TNotationFault::PitchNotNumber: message = "Stoupání " + q + " není číslo."; break;
    case TNotationFault::NumberTooLarge: message = "Číslo " + q + " je příliš velké."; break;
    case TNotationFault::UnknownUnit:
        message = "Jednotka " + q + " není známá; napište „in“, „mm“ nebo „cm“.";
        break;
    case TNotationFault::UnitsDiffer: message = "Průměr a stoupání zapište ve stejné jednotce."; break;
    case TNotationFault::BladesNotAllowed: message = "Počet listů " + q + " musí být 2, 3 nebo 4."; break;
    case TNotationFault::DiameterNotPositive: message = "Průměr vrtule musí být větší než nula."; break;
    case TNotationFault::PitchNotPositive: message = "Stoupání vrtule musí být větší než nula."; break;
    }
    throw ENotationError(fault, message);
}

constexpr std::string_view kTimes = "\u00D7";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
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
    parts.push_back(Trimmed(text.substr(start)));
    return parts;
}

// A number with the unit written after it, if any.
struct Measure {
    std::string_view Number;
    std::string_view UnitText;         // as written; empty when there is none
    std::optional<TLengthUnit> Unit;   // empty too when the unit is unknown
};

Measure SplitUnit(std::string_view part)
{
    std::size_t end = part.size();
    while (end > 0 && IsLetter(part[end - 1])) --end;
    const std::string_view number = Trimmed(part.substr(0, end));
    // Letters alone are a bad number, not a unit without its number.
    if (end == part.size() || number.empty()) return {part, {}, std::nullopt};
    const std::string_view written = part.substr(end);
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
        if (comma && point) throw lumavek::EConvertError(std::string(text));
        return lumavek::TextToNumber(text, comma ? "," : ".");
    } catch (const lumavek::EConvertError&) {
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
    return utility::Calculate([&]<class X>(X) {
        const double ratio = Store(X(p.Pitch) / p.Diameter);
        return ratio >= 0.25 && ratio <= 2;
    });
}

TNotation Packed(std::string_view digits)
{
    const auto number = [](std::initializer_list<char> chars) {
        return lumavek::TextToNumber(std::string(chars), ".");
    };
    const double tenthsDiameter = number({digits[0], '.', digits[1]});
    const double wholeDiameter = number({digits[0], digits[1]});
    const double pitch = number({digits[2], '.', digits[3]});
    if (!(wholeDiameter > 0)) Fail(TNotationFault::DiameterNotPositive);
    if (!(pitch > 0)) Fail(TNotationFault::PitchNotPositive);
    TNotation n;
    n.Readings.push_back({TReadingKind::PackedTenths, {tenthsDiameter, pitch, 2}});
    n.Readings.push_back({TReadingKind::PackedWhole, {wholeDiameter, pitch, 2}});
    const bool tenths = Plausible(n.Readings[0].Propeller), whole = Plausible(n.Readings[1].Propeller);
    n.Likely = whole && !tenths ? 1 : 0;
    n.Notes.push_back({TNotationNote::PackedGuess,
                       "Zkrácený zápis čtou výrobci dvojím způsobem. Program nabízí čtení podle obvyklého poměru "
                       "stoupání k průměru; ověřte je v údajích výrobce."});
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
        for (char c : whole) digits = digits && IsDigit(c);
        if (!digits) Fail(TNotationFault::NoSeparator, whole);
        if (whole.size() != 4) Fail(TNotationFault::PackedDigits, whole);
        return Packed(whole);
    }
    if (parts.size() > 3) Fail(TNotationFault::TooManyParts, whole);

    std::optional<TLengthUnit> unit;
    bool unitsDiffer = false;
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
        if (m.Number != "2" && m.Number != "3" && m.Number != "4") Fail(TNotationFault::BladesNotAllowed, m.Number);
        blades = m.Number[0] - '0';
        takeUnit(KnownUnit(m));
        n.BladesGiven = true;
    }
    if (unitsDiffer) Fail(TNotationFault::UnitsDiffer);
    n.Unit = unit.value_or(TLengthUnit::Inch);
    n.Readings.push_back({TReadingKind::Written, {InInches(diameter, n.Unit), InInches(pitch, n.Unit), blades}});
    return n;
}

std::string ReadingName(TReadingKind kind)
{
    switch (kind) {
    case TReadingKind::Written: return "zapsaný rozměr";
    case TReadingKind::PackedTenths: return "průměr i stoupání v desetinách palce";
    case TReadingKind::PackedWhole: return "průměr v celých palcích, stoupání v desetinách";
    }
    return {};
}

std::string ShowPropeller(const TPropeller& p, std::string_view sep)
{
    std::string text = utility::ShowRounded(p.Diameter, 2, 0, sep) + " × " + utility::ShowRounded(p.Pitch, 2, 0, sep);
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
