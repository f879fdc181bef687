/*
 * Turns the bytes of a model file into a Model, and a Model back into such bytes. Read takes the
 * bytes from a path and hands them to Parse, which goes from the JSON tree through functions that
 * copy the texts of one section and then pass them to a Check function. Check runs those same
 * Check functions over a model built in memory, so both ways in keep one set of rules; Serialize
 * only writes and judges nothing. Numbers stay the text they were typed as and are converted just
 * to be compared. The first problem found ends the work and comes back as an Error holding a code
 * and details, which Reason and Message put into words.
 */
#include "model/model.h"
#include "model/output_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

#include "model/json.h"
#include "numbers/numbers.h"

namespace lumavek::model {

// ------------------------------------------------------------ the model

Model Model::Empty(Layout layout)
{
    Model m;
    m.layout = layout;
    // One empty text for each field of the layout, so that an index from FieldIndex for this
    // layout also fits texts. The functions below that fill a model by index count on this size.
    m.texts.assign(Fields(layout).size(), std::string());
    return m;
}

// Looks the field up by name through the model's own layout, so the same name may stand at another
// index in another layout. Throws std::out_of_range for a name the layout does not have.
const std::string& Model::Text(std::string_view field) const
{
    const auto index = FieldIndex(layout, field);
    // The second test catches a model whose texts were left shorter than its layout demands;
    // without it the index would reach past the end of the vector.
    if (!index || *index >= texts.size())
        throw std::out_of_range("no field " + std::string(field) + " in this model");
    return texts[*index];
}

std::string& Model::Text(std::string_view field)
{
    // Casting const away is allowed because this overload runs only on a non-const model. The
    // lookup and its exception thus stay in one place.
    return const_cast<std::string&>(static_cast<const Model&>(*this).Text(field));
}

namespace {

// Row i of the table names the struct member for text i, so the table must list its members in the
// order of the layout's fields. Two rows swapped would still compile and would exchange two values
// without a word.
template <class Texts, std::size_t N>
Texts TextsOf(const Model& m, Layout layout, const TextsField<Texts> (&table)[N], std::string_view sep)
{
    // Both tests come before the first copy: the loop indexes m.texts up to N, and a model of
    // another layout with the same number of fields would otherwise fill the wrong members.
    if (m.layout != layout || m.texts.size() != N)
        throw std::invalid_argument("the model is of another layout");
    Texts t;
    // Texts in a model use "." as the decimal separator, whatever the user types; sep is the one
    // the caller's texts use.
    for (std::size_t i = 0; i < N; ++i) t.*table[i].member = ReplaceSeparator(m.texts[i], ".", sep);
    return t;
}

// The way back of TextsOf, with the arguments of ReplaceSeparator turned round. The table must not
// have more rows than the layout has fields, since Model::Empty sizes texts by the layout and the
// loop writes by the table.
template <class Texts, std::size_t N>
Model ModelFrom(const Texts& t, Layout layout, const TextsField<Texts> (&table)[N], std::string_view sep)
{
    Model m = Model::Empty(layout);
    for (std::size_t i = 0; i < N; ++i) m.texts[i] = ReplaceSeparator(t.*table[i].member, sep, ".");
    return m;
}

}  // namespace

// This and the three functions after it bind one struct to its layout and its table. Called with a
// model of another layout, they throw std::invalid_argument from TextsOf.
TClassicTexts ClassicTexts(const Model& m, std::string_view sep)
{
    return TextsOf(m, Layout::Classic, kClassicFields, sep);
}
TBiplaneTexts BiplaneTexts(const Model& m, std::string_view sep)
{
    return TextsOf(m, Layout::Biplane, kBiplaneFields, sep);
}
TCanardTexts CanardTexts(const Model& m, std::string_view sep)
{
    return TextsOf(m, Layout::Canard, kCanardFields, sep);
}
TFlyingWingTexts FlyingWingTexts(const Model& m, std::string_view sep)
{
    return TextsOf(m, Layout::FlyingWing, kFlyingWingFields, sep);
}
// The ModelOf overloads fill the layout and the field texts only. Name, note, surfaces, balance
// checks and the rest stay as Model::Empty leaves them, so a caller who wants to keep those has to
// carry them over.
Model ModelOf(const TClassicTexts& t, std::string_view sep) { return ModelFrom(t, Layout::Classic, kClassicFields, sep); }
Model ModelOf(const TBiplaneTexts& t, std::string_view sep) { return ModelFrom(t, Layout::Biplane, kBiplaneFields, sep); }
Model ModelOf(const TCanardTexts& t, std::string_view sep) { return ModelFrom(t, Layout::Canard, kCanardFields, sep); }
Model ModelOf(const TFlyingWingTexts& t, std::string_view sep)
{
    return ModelFrom(t, Layout::FlyingWing, kFlyingWingFields, sep);
}

// These words are part of the file format: Serialize writes them and BalanceMethodFromKey compares
// against them. Changing one makes files that already hold it fail with
// Error::Code::BalanceMethod.
std::string_view BalanceMethodKey(BalanceMethod method)
{
    switch (method) {
    case BalanceMethod::Measured: return "measured";
    case BalanceMethod::TwoSupports: return "two-supports";
    case BalanceMethod::HeldAtTarget: return "held-at-target";
    }
    // Reached only with a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new one.
    return {};
}

// Searches by calling BalanceMethodKey for each method, so the words are spelled in one place
// only. The comparison is exact, including upper and lower case.
std::optional<BalanceMethod> BalanceMethodFromKey(std::string_view key)
{
    // A new method has to be added to this list as well; otherwise it would be written to a file
    // and then refused when read.
    for (const BalanceMethod m : {BalanceMethod::Measured, BalanceMethod::TwoSupports, BalanceMethod::HeldAtTarget})
        if (BalanceMethodKey(m) == key) return m;
    return std::nullopt;
}

// ------------------------------------------------------------ messages

namespace {

// Puts the text between the quotation marks of the language. The text itself is not escaped, as it
// goes into a message and not into JSON.
std::string Quoted(Language lang, std::string_view text)
{
    return lang == Language::Czech ? "„" + std::string(text) + "“" : "'" + std::string(text) + "'";
}

std::string Where(Language lang, const Error& e)
{
    const std::string line = std::to_string(e.line), column = std::to_string(e.column);
    return lang == Language::Czech ? " (řádek " + line + ", znak " + column + ")"
                                   : " (line " + line + ", character " + column + ")";
}

// The system's own words for an errno value. They take no Language, so the same text stands inside
// the Czech and the English sentence.
std::string SystemError(int number)
{
    return std::error_code(number, std::generic_category()).message();
}

}  // namespace

// What detail, detail2, number and panel mean depends on the code. For a balance check detail2 is
// its number counted from 1, for a surface or a panel it is a key or the layout; number is an
// errno for ReadFailed but a count for PanelCount. A new code needs its details set where the
// error is made and read the same way here.
std::string Error::Reason(Language lang) const
{
    const bool cs = lang == Language::Czech;
    const std::string d = Quoted(lang, detail);
    // Both texts are built before one is chosen, so each expression passed in must be valid
    // whichever language is asked for.
    const auto pick = [cs](std::string czech, std::string english) { return cs ? czech : english; };
    switch (code) {
    case Code::NotFound: return pick("Soubor neexistuje.", "The file does not exist.");
    case Code::AccessDenied:
        return pick("Ke čtení souboru nemáte oprávnění.", "You have no permission to read the file.");
    case Code::Folder: return pick("Je to složka, ne soubor.", "It is a folder, not a file.");
    case Code::Fifo:
        return pick("Je to pojmenovaná roura (FIFO), ne obyčejný soubor.",
                    "It is a named pipe (FIFO), not a regular file.");
    case Code::Device: return pick("Je to zařízení, ne obyčejný soubor.", "It is a device, not a regular file.");
    case Code::Socket: return pick("Je to soket, ne obyčejný soubor.", "It is a socket, not a regular file.");
    case Code::SymlinkLoop:
        return pick("Symbolické odkazy na cestě tvoří smyčku.", "The symbolic links on the path form a loop.");
    case Code::ReadFailed:
        return pick("Soubor nelze přečíst (" + SystemError(number) + ").",
                    "The file cannot be read (" + SystemError(number) + ").");
    case Code::TooLarge:
        return pick("Soubor je větší než 1 MiB, tak velký model být nemůže.",
                    "The file is larger than 1 MiB, too large for a model.");
    case Code::TooLargeToSave:
        return pick("Uložený znovu by byl model větší než 1 MiB, a nešel by proto uložit.",
                    "Saved again, the model would be larger than 1 MiB, so it could not be saved.");
    case Code::NulByte:
        return pick("Soubor obsahuje nulový bajt", "The file contains a NUL byte") + Where(lang, *this) + ".";
    case Code::InvalidUtf8:
        return pick("Soubor není text v kódování UTF-8", "The file is not UTF-8 text") + Where(lang, *this) + ".";
    case Code::NotJson:
        return pick("Soubor není ve formátu JSON", "The file is not JSON") + Where(lang, *this) + ".";
    case Code::TooDeep:
        return pick("Soubor je vnořený hlouběji než 64 úrovní", "The file nests deeper than 64 levels") +
               Where(lang, *this) + ".";
    case Code::DuplicateKey:
        return pick("Klíč " + d + " je v jednom objektu dvakrát", "The key " + d + " appears twice in one object") +
               Where(lang, *this) + ".";
    case Code::NotObject: return pick("Soubor neobsahuje objekt JSON.", "The file holds no JSON object.");
    case Code::WrongFormat:
        return pick("Soubor není model programu Lumavek (chybí „format“: „lumavek-model“).",
                    "The file is not a Lumavek model ('format': 'lumavek-model' is missing).");
    case Code::BadVersion:
        return pick("Číslo formátu „version“ není kladné celé číslo.",
                    "The format number 'version' is not a positive whole number.");
    case Code::NewerVersion:
        return pick("Model byl uložen novější verzí programu (formát " + detail + ").",
                    "The model was saved by a newer version of the program (format " + detail + ").");
    case Code::MissingLayout:
        return pick("Chybí uspořádání modelu „layout“.", "The layout of the model ('layout') is missing.");
    case Code::UnknownLayout:
        return pick("Neznámé uspořádání modelu " + d + ".", "Unknown layout " + d + ".");
    case Code::NotText: return pick("Položka " + d + " není text.", "The entry " + d + " is not text.");
    case Code::MissingFields:
        return pick("Chybí pole modelu „fields“.", "The fields of the model ('fields') are missing.");
    case Code::FieldsNotObject:
        return pick("Pole modelu „fields“ nejsou objekt JSON.", "The fields of the model ('fields') are no JSON object.");
    case Code::MissingField: return pick("Chybí pole " + d + ".", "The field " + d + " is missing.");
    case Code::ExtraField:
        return pick("Pole " + d + " do uspořádání " + Quoted(lang, detail2) + " nepatří.",
                    "The layout " + Quoted(lang, detail2) + " has no field " + d + ".");
    case Code::FieldNotText: return pick("Pole " + d + " není text.", "The field " + d + " is not text.");
    case Code::FieldTooLong:
        return pick("Text pole " + d + " je delší než 64 znaků.",
                    "The text of the field " + d + " is longer than 64 characters.");
    case Code::FieldOtherCharacter:
        return pick("Text pole " + d + " obsahuje znak " + Quoted(lang, detail2) + ", který do pole napsat nelze.",
                    "The text of the field " + d + " holds the character " + Quoted(lang, detail2) +
                        ", which cannot be typed into the field.");
    case Code::FieldSecondSeparator:
        return pick("Text pole " + d + " má druhou desetinnou tečku.",
                    "The text of the field " + d + " has a second decimal point.");
    case Code::FieldMinus:
        return pick("Pole " + d + " nepřijímá znaménko minus.", "The field " + d + " takes no minus sign.");
    case Code::ReadingNotAllowed:
        return pick("Odečtení z grafu „reading“ patří jen k samokřídlu.",
                    "Only a flying wing has a chart reading ('reading').");
    case Code::ReadingNotObject:
        return pick("Odečtení z grafu „reading“ není objekt JSON.", "The chart reading ('reading') is no JSON object.");
    case Code::ReadingMissing:
        return pick("V odečtení z grafu chybí " + d + ".", "The chart reading has no " + d + ".");
    case Code::ReadingUnknownKey:
        return pick("Odečtení z grafu nezná položku " + d + ".", "The chart reading has an unknown entry " + d + ".");
    case Code::ReadingChart:
        return pick("Číslo grafu „chart“ v odečtení z grafu musí být 1, 2 nebo 3.",
                    "The chart number ('chart') of the chart reading must be 1, 2 or 3.");
    case Code::ReadingRow:
        return pick("Řádek „row“ v odečtení z grafu musí být celé číslo od 0 do 299.",
                    "The row ('row') of the chart reading must be a whole number from 0 to 299.");
    case Code::ReadingValue:
        return pick("Hodnota " + d + " v odečtení z grafu není číslo zapsané textem s desetinnou tečkou.",
                    "The value " + d + " of the chart reading is no number written as text with a decimal point.");
    case Code::BalanceNotList:
        return pick("Kontroly vyvážení „balance“ nejsou seznam JSON.", "The balance checks ('balance') are no JSON list.");
    case Code::BalanceEntryNotObject:
        return pick("Kontrola vyvážení č. " + detail2 + " není objekt JSON.",
                    "Balance check no. " + detail2 + " is no JSON object.");
    case Code::BalanceMissing:
        return pick("V kontrole vyvážení č. " + detail2 + " chybí " + d + ".",
                    "Balance check no. " + detail2 + " has no " + d + ".");
    case Code::BalanceUnknownKey:
        return pick("Kontrola vyvážení č. " + detail2 + " nezná položku " + d + ".",
                    "Balance check no. " + detail2 + " has an unknown entry " + d + ".");
    case Code::BalanceMethod:
        return pick("Kontrola vyvážení č. " + detail2 + " má neznámý způsob " + d + ".",
                    "Balance check no. " + detail2 + " has an unknown method " + d + ".");
    case Code::BalanceDate:
        return pick("Datum „date“ kontroly vyvážení č. " + detail2 + " není platné datum ve tvaru RRRR-MM-DD.",
                    "The date ('date') of balance check no. " + detail2 + " is no valid date written YYYY-MM-DD.");
    case Code::BalanceValue:
        return pick("Hodnota " + d + " kontroly vyvážení č. " + detail2 +
                        " není číslo zapsané textem s desetinnou tečkou.",
                    "The value " + d + " of balance check no. " + detail2 +
                        " is no number written as text with a decimal point.");
    case Code::BalanceNotObject:
        return pick("Údaj " + d + " kontroly vyvážení č. " + detail2 + " není objekt JSON.",
                    "The entry " + d + " of balance check no. " + detail2 + " is no JSON object.");
    case Code::BalanceNotPositive:
        return pick("Hodnota " + d + " kontroly vyvážení č. " + detail2 + " musí být větší než nula.",
                    "The value " + d + " of balance check no. " + detail2 + " must be greater than zero.");
    case Code::BalanceNegative:
        return pick("Hodnota " + d + " kontroly vyvážení č. " + detail2 + " nesmí být záporná.",
                    "The value " + d + " of balance check no. " + detail2 + " must not be negative.");
    case Code::BalanceBandOrder:
        return pick("Dolní mez pásma " + d + " kontroly vyvážení č. " + detail2 + " musí být menší než horní.",
                    "The lower limit of the band " + d + " of balance check no. " + detail2 +
                        " must be below the upper one.");
    case Code::BandNotObject:
        return pick("Pásmo těžištní rezervy „marginBand“ není objekt JSON.",
                    "The margin band ('marginBand') is no JSON object.");
    case Code::BandMissing:
        return pick("V pásmu těžištní rezervy chybí " + d + ".", "The margin band has no " + d + ".");
    case Code::BandUnknownKey:
        return pick("Pásmo těžištní rezervy nezná položku " + d + ".", "The margin band has an unknown entry " + d + ".");
    case Code::BandValue:
        return pick("Mez " + d + " pásma těžištní rezervy není nezáporné číslo zapsané textem s desetinnou tečkou.",
                    "The limit " + d + " of the margin band is no non-negative number written as text with a decimal point.");
    case Code::BandOrder:
        return pick("Dolní mez pásma těžištní rezervy musí být menší než horní.",
                    "The lower limit of the margin band must be below the upper one.");
    case Code::SurfacesNotObject:
        return pick("Plochy z úseků „surfaces“ nejsou objekt JSON.",
                    "The surfaces of panels ('surfaces') are no JSON object.");
    case Code::SurfaceUnknown:
        return pick("Uspořádání " + Quoted(lang, detail2) + " nemá plochu " + d + ".",
                    "The layout " + Quoted(lang, detail2) + " has no surface " + d + ".");
    case Code::SurfaceNotObject:
        return pick("Plocha " + d + " není objekt JSON.", "The surface " + d + " is no JSON object.");
    case Code::SurfaceUnknownKey:
        return pick("Plocha " + d + " nezná položku " + Quoted(lang, detail2) + ".",
                    "The surface " + d + " has an unknown entry " + Quoted(lang, detail2) + ".");
    case Code::SurfaceMissing:
        return pick("V ploše " + d + " chybí " + Quoted(lang, detail2) + ".",
                    "The surface " + d + " has no " + Quoted(lang, detail2) + ".");
    case Code::PanelsNotList:
        return pick("Úseky „panels“ plochy " + d + " nejsou seznam JSON.",
                    "The panels ('panels') of the surface " + d + " are no JSON list.");
    case Code::PanelCount:
        return pick("Plocha " + d + " má " + std::to_string(number) + " úseků, smí jich mít 1 až 8.",
                    "The surface " + d + " has " + std::to_string(number) + " panels; it may have 1 to 8.");
    case Code::PanelNotObject:
        return pick("Úsek č. " + std::to_string(panel) + " plochy " + d + " není objekt JSON.",
                    "Panel no. " + std::to_string(panel) + " of the surface " + d + " is no JSON object.");
    case Code::PanelMissing:
        return pick("V úseku č. " + std::to_string(panel) + " plochy " + d + " chybí " + Quoted(lang, detail2) + ".",
                    "Panel no. " + std::to_string(panel) + " of the surface " + d + " has no " +
                        Quoted(lang, detail2) + ".");
    case Code::PanelUnknownKey:
        return pick("Úsek č. " + std::to_string(panel) + " plochy " + d + " nezná položku " + Quoted(lang, detail2) +
                        ".",
                    "Panel no. " + std::to_string(panel) + " of the surface " + d + " has an unknown entry " +
                        Quoted(lang, detail2) + ".");
    case Code::PanelValue:
        // Panels count from 1 and panel 0 stands for the surface's own root text, so the sentence
        // then names the surface alone. PanelTooLong and PanelMinus make the same distinction.
        return panel == 0
                   ? pick("Hodnota " + Quoted(lang, detail2) + " plochy " + d +
                              " není číslo zapsané textem s desetinnou tečkou.",
                          "The value " + Quoted(lang, detail2) + " of the surface " + d +
                              " is no number written as text with a decimal point.")
                   : pick("Hodnota " + Quoted(lang, detail2) + " úseku č. " + std::to_string(panel) + " plochy " + d +
                              " není číslo zapsané textem s desetinnou tečkou.",
                          "The value " + Quoted(lang, detail2) + " of panel no. " + std::to_string(panel) +
                              " of the surface " + d + " is no number written as text with a decimal point.");
    case Code::PanelTooLong:
        return panel == 0
                   ? pick("Text hodnoty " + Quoted(lang, detail2) + " plochy " + d + " je delší než 64 znaků.",
                          "The text of the value " + Quoted(lang, detail2) + " of the surface " + d +
                              " is longer than 64 characters.")
                   : pick("Text hodnoty " + Quoted(lang, detail2) + " úseku č. " + std::to_string(panel) + " plochy " +
                              d + " je delší než 64 znaků.",
                          "The text of the value " + Quoted(lang, detail2) + " of panel no. " + std::to_string(panel) +
                              " of the surface " + d + " is longer than 64 characters.");
    case Code::PanelMinus:
        return panel == 0
                   ? pick("Hodnota " + Quoted(lang, detail2) + " plochy " + d + " nepřijímá znaménko minus.",
                          "The value " + Quoted(lang, detail2) + " of the surface " + d + " takes no minus sign.")
                   : pick("Hodnota " + Quoted(lang, detail2) + " úseku č. " + std::to_string(panel) + " plochy " + d +
                              " nepřijímá znaménko minus.",
                          "The value " + Quoted(lang, detail2) + " of panel no. " + std::to_string(panel) +
                              " of the surface " + d + " takes no minus sign.");
    case Code::PanelSpanZero:
        return pick("Rozpětí „span“ úseku č. " + std::to_string(panel) + " plochy " + d + " musí být větší než nula.",
                    "The span ('span') of panel no. " + std::to_string(panel) + " of the surface " + d +
                        " must be greater than zero.");
    case Code::SurfaceOutline:
        return pick("Pole " + d + " neodpovídá úsekům plochy " + Quoted(lang, detail2) + ": jejich obrys dává " +
                        detail3 + ".",
                    "The field " + d + " does not match the panels of the surface " + Quoted(lang, detail2) +
                        ": their outline gives " + detail3 + ".");
    case Code::SaveFolderMissing:
        return pick("Složka " + d + " neexistuje.", "The folder " + d + " does not exist.");
    case Code::SaveAccessDenied:
        return pick("Do složky " + d + " nemáte oprávnění zapisovat.",
                    "You have no permission to write into the folder " + d + ".");
    case Code::SaveReadOnly:
        return pick("Složka " + d + " leží na disku připojeném jen pro čtení.",
                    "The folder " + d + " lies on a read-only file system.");
    case Code::SaveNoSpace:
        return pick("Na disku není dost místa nebo byla překročena povolená velikost souboru.",
                    "There is not enough space on the disk, or the file size limit was reached.");
    case Code::SaveIsFolder: return pick("Na místě souboru je složka.", "A folder stands in the file's place.");
    case Code::SaveNotRegular:
        return pick("Na místě souboru je pojmenovaná roura, zařízení nebo soket, ne obyčejný soubor.",
                    "A named pipe, a device or a socket stands in the file's place, not a regular file.");
    case Code::SaveFailed:
        return pick("Soubor nelze zapsat (" + detail + ").", "The file cannot be written (" + detail + ").");
    case Code::SaveTooLarge:
        return pick("Model by byl větší než 1 MiB.", "The model would be larger than 1 MiB.");
    case Code::SaveForeignLink:
    case Code::SaveSharedLink:
    case Code::SaveLinkNotToOwn: {
        // The wording for links belongs to RefusalReason. Only the kind of refusal and the link,
        // which detail carries here, are put into the OutputPlace; its other members keep their
        // defaults.
        OutputPlace place;
        place.refusal = code == Code::SaveForeignLink  ? OutputRefusal::ForeignLink
                        : code == Code::SaveSharedLink ? OutputRefusal::SharedLink
                                                       : OutputRefusal::LinkNotToOwn;
        place.link = detail;
        return RefusalReason(place, lang);
    }
    case Code::SaveFileReadOnly:
        return pick("Soubor je jen pro čtení: nemáte oprávnění do něj zapisovat.",
                    "The file is read-only: you have no permission to write to it.");
    }
    return {};
}

// Puts a sentence on the failed action before the reason, for example "Cannot open the model
// 'a.json'. The file does not exist." The flag saving, which Check sets on its errors, chooses
// between opening and saving.
std::string Error::Message(Language lang) const
{
    const std::string f = Quoted(lang, file);
    std::string head;
    if (lang == Language::Czech)
        head = "Model " + f + (saving ? " nelze uložit. " : " nelze otevřít. ");
    else
        head = (saving ? "Cannot save the model " : "Cannot open the model ") + f + ". ";
    return head + Reason(lang);
}

// ------------------------------------------------------------ numbers

std::string ExactText(double value)
{
    // Fixed notation of a finite double can be long: the largest has 309 digits before the point,
    // and the tiniest need some 324 after it. With sign and point that stays below 400 characters.
    char buf[400];
    // Without a precision, to_chars gives the shortest digits that read back as the same double,
    // so 0.1 becomes "0.1" and not a long tail. The fixed format keeps exponents out, which
    // DecimalText would refuse.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// Counterpart of ExactText: "." is the separator in every locale, and no exponent is taken. Gives
// nothing for a text that is no number or is out of a double's range.
std::optional<double> FromExactText(std::string_view text)
{
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole text must be used up. "1e5" stops at the "e" in the fixed format and "1.5 " stops
    // at the blank, so both are refused instead of being read in part.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// ------------------------------------------------------------ reading

namespace {

using json::Value;

// Fills only the code, the file and up to two details. Line, column, number, panel and detail3
// keep their defaults, and a caller that needs one sets it on the returned error.
Error Problem(Error::Code code, std::string_view file, std::string detail = {}, std::string detail2 = {})
{
    Error e;
    e.code = code;
    e.file = std::string(file);
    e.detail = std::move(detail);
    e.detail2 = std::move(detail2);
    return e;
}

// A whole number written without fraction or exponent, within [min, max].
std::optional<long> WholeNumber(const Value& v, long min, long max)
{
    if (v.kind != Value::Kind::Number) return std::nullopt;
    long n = 0;
    // The number is judged by its text as written. For "2.0" from_chars stops at the point, so
    // r.ptr is not the end and the value is refused although it equals 2; a number too long for a
    // long is refused through r.ec.
    const auto r = std::from_chars(v.text.data(), v.text.data() + v.text.size(), n);
    if (r.ec != std::errc() || r.ptr != v.text.data() + v.text.size() || n < min || n > max) return std::nullopt;
    return n;
}

// "0.236", "-0.05": a number as the reading field shows it.
bool DecimalText(std::string_view t)
{
    // The form is an optional minus, 1 to 20 digits and, if there is a point, 1 to 400 digits
    // after it. For "-0.05" the whole part starts at index 1 and the fraction at 3, and the end at
    // 5 leaves two digits: accepted. "+1", ".5" and "1e3" are not.
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    const std::size_t intStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == intStart || i - intStart > 20) return false;
    if (i == t.size()) return true;
    if (t[i] != '.') return false;
    // Steps over the point and notes where the fraction starts, so the last test can tell "5."
    // with no digit after it from "5.0".
    const std::size_t fracStart = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    // Anything left after the digits, such as a second point or a blank, keeps i short of the end
    // and fails the text.
    return i == t.size() && i > fracStart && i - fracStart <= 400;
}

// Counts the bytes that start a character: in UTF-8 each further byte has the bits 10 at its top.
// "ř" takes two bytes and counts once, so the length limits hold for characters and not for bytes.
std::size_t CodePoints(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string ShownCharacter(char32_t c)
{
    // Control characters and blanks would not show in the message.
    if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xA0 || c == 0xFFFD) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string out = "U+";
        // The characters that come here need four hex digits, taken from the highest: a tab, 0x09,
        // is shown as "U+0009".
        for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 15];
        return out;
    }
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // From here on the character is encoded as UTF-8 by hand. The first byte tells the length
        // and holds the top bits, and each later byte holds six more. For the euro sign, 0x20AC,
        // the three-byte branch gives E2, 82, AC.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The rule for one field's text, used by Parse for a file and by Check for a model in memory. It
// asks whether the text could be typed into the field, not whether it reads as a number;
// CheckPanelText is stricter there.
std::optional<Error> CheckField(std::string_view file, const FieldSpec& field, std::string_view text)
{
    const std::string name(field.name);
    // The length comes first, so an overlong text is reported as too long whatever characters it
    // holds.
    if (CodePoints(text) > kMaxFieldLength) return Problem(Error::Code::FieldTooLong, file, name);
    const TypeableVerdict verdict = CheckTypeable(text, field.isSigned, ".");
    switch (verdict.verdict) {
    case Typeable::Yes: return std::nullopt;
    case Typeable::OtherCharacter:
        return Problem(Error::Code::FieldOtherCharacter, file, name, ShownCharacter(verdict.character));
    case Typeable::SecondSeparator: return Problem(Error::Code::FieldSecondSeparator, file, name);
    case Typeable::MinusUnsigned: return Problem(Error::Code::FieldMinus, file, name);
    }
    return std::nullopt;
}

// Parse reaches this through ReadReading, which has already limited chart and row. The ranges are
// repeated for Check, whose model may never have been a file, and must agree with those in
// ReadReading and with the messages in Error::Reason.
std::optional<Error> CheckReading(std::string_view file, const Reading& r)
{
    if (r.chart < 1 || r.chart > 3) return Problem(Error::Code::ReadingChart, file);
    if (r.row < 0 || r.row > 299) return Problem(Error::Code::ReadingRow, file);
    if (!DecimalText(r.value)) return Problem(Error::Code::ReadingValue, file, "value");
    if (r.marker && !DecimalText(*r.marker)) return Problem(Error::Code::ReadingValue, file, "marker");
    return std::nullopt;
}

// The top-level keys that Parse handles and Serialize writes by itself; Parse keeps the others in
// Model::unknown. A new key that is read but not listed here would land in both places and be
// written twice, and the reader refuses a key given twice.
constexpr std::string_view kKnownKeys[] = {"format",  "version",    "layout",  "name",  "note",     "fields", "surfaces",
                                           "reading", "marginBand", "balance", "saved", "generator"};

// ------------------------------------------------ surfaces of panels

Error PanelProblem(Error::Code code, std::string_view file, std::string_view surface, std::size_t panel,
                   std::string detail2 = {})
{
    // The surface goes into detail and the key concerned into detail2, the order in which
    // Error::Reason reads them. Panels count from 1, with 0 for the surface itself.
    Error e = Problem(code, file, std::string(surface), std::move(detail2));
    e.panel = panel;
    return e;
}

// A panel's or a root's text: typeable into a field of its sign, a number.
std::optional<Error> CheckPanelText(std::string_view file, std::string_view surface, std::size_t panel,
                                    const char* key, const std::string& text, bool isSigned)
{
    // Stricter than CheckField: the text must also read as a number, because CheckSurfaces goes on
    // to calculate with it.
    if (CodePoints(text) > kMaxFieldLength) return PanelProblem(Error::Code::PanelTooLong, file, surface, panel, key);
    const TypeableVerdict verdict = CheckTypeable(text, isSigned, ".");
    if (verdict.verdict == Typeable::MinusUnsigned) return PanelProblem(Error::Code::PanelMinus, file, surface, panel, key);
    // Apart from a minus, the other faults share one message: a foreign character, a second
    // separator, an empty text, or a text that can be typed but does not convert.
    bool number = verdict.verdict == Typeable::Yes && !text.empty();
    double value = 0;
    if (number) {
        try {
            value = TextToNumber(text, ".");
        } catch (const std::exception&) {
            number = false;
        }
    }
    if (!number) return PanelProblem(Error::Code::PanelValue, file, surface, panel, key);
    // Only the span has to be above zero; a tip or an offset of "0" passes. The key is compared as
    // a string_view because comparing two const char pointers would compare addresses. The negated
    // test also refuses a value that is not a number.
    if (std::string_view(key) == "span" && !(value > 0))
        return PanelProblem(Error::Code::PanelSpanZero, file, surface, panel, key);
    return std::nullopt;
}

// The fields hold the outline of the panels: within the rounding of adding
// the panels' texts up.
bool SameNumber(double a, double b)
{
    // The tolerance grows with the larger of the two values but does not shrink below 1e-9. Adding
    // 0.1 and 0.2 gives 0.30000000000000004, about 6e-17 away from 0.3, which counts as the same;
    // near 1500 the room is 1.5e-6.
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= 1e-9 * scale;
}

// Checks each surface by itself and then against the model's fields, so m must already have its
// layout and its texts. A surface listed twice is not noticed here: the JSON reader refuses it in
// a file and Check looks for it in a model.
std::optional<Error> CheckSurfaces(std::string_view file, const Model& m)
{
    const TLayoutDescription& layout = LayoutDescription(m.layout);
    for (const auto& [key, surface] : m.surfaces) {
        // Kept as a pointer, since the names of the fields to compare with are taken from this
        // surface further down.
        const TLayoutSurface* of = nullptr;
        for (const TLayoutSurface& s : layout.Surfaces)
            if (SurfaceRoleNames(s.Role).Key == key) of = &s;
        if (!of) return Problem(Error::Code::SurfaceUnknown, file, key, std::string(layout.Key));
        // An empty list has to stop here, because the outline below takes the last panel. The
        // limit is repeated as a plain number in the message of PanelCount, so the two must change
        // together.
        if (surface.panels.empty() || surface.panels.size() > kMaxPanels) {
            Error e = Problem(Error::Code::PanelCount, file, key);
            e.number = static_cast<int>(surface.panels.size());
            return e;
        }
        // Panel number 0 marks the root text; the panels themselves are passed as i + 1.
        if (auto p = CheckPanelText(file, key, 0, "root", surface.root, false)) return p;
        for (std::size_t i = 0; i < surface.panels.size(); ++i) {
            const PanelTexts& panel = surface.panels[i];
            if (auto p = CheckPanelText(file, key, i + 1, "span", panel.span, false)) return p;
            if (auto p = CheckPanelText(file, key, i + 1, "tip", panel.tip, false)) return p;
            if (auto p = CheckPanelText(file, key, i + 1, "offset", panel.offset, true)) return p;
        }
        // The outline as the fields would show it.
        double span = 0, offset = 0;
        // Each panel's span counts twice, while its offset counts once. Spans of "300" and "200"
        // with offsets of "10" and "25" give 1000 and 35. No try is needed: CheckPanelText has
        // converted these same texts before.
        for (const PanelTexts& panel : surface.panels) {
            span += 2 * TextToNumber(panel.span, ".");
            offset += TextToNumber(panel.offset, ".");
        }
        // The outline is compared with the fields of the surface's first section: the root is that
        // of the surface, and the tip is that of the last panel. The tips in between have no field
        // and are not compared.
        const TSectionFields& fields = of->Sections.front();
        const std::pair<std::string_view, double> outline[] = {
            {fields.Span, span},
            {fields.RootChord, TextToNumber(surface.root, ".")},
            {fields.TipChord, TextToNumber(surface.panels.back().tip, ".")},
            {fields.LeOffset, offset}};
        for (const auto& [field, value] : outline) {
            const auto index = FieldIndex(m.layout, field);
            // Stays false if the layout has no such field or the model has no text for it, so a
            // gap is reported as a mismatch and not passed over.
            bool same = false;
            if (index && *index < m.texts.size()) {
                // CheckField lets a text through without converting it, so the conversion may
                // throw here. A field that holds no number cannot match the panels.
                try {
                    same = SameNumber(TextToNumber(m.texts[*index], "."), value);
                } catch (const std::exception&) {
                    same = false;
                }
            }
            if (!same) {
                Error e = Problem(Error::Code::SurfaceOutline, file, std::string(field), key);
                // The value the panels lead to, in full, so that the message tells the user what
                // the field would have to hold.
                e.detail3 = ExactText(value);
                return e;
            }
        }
    }
    return std::nullopt;
}

// Needs m with its layout and field texts in place and its surfaces still empty, since it appends
// to them. Texts are first collected in the order of the file, then moved over in the order of the
// layout, and judged at the end by CheckSurfaces.
std::optional<Error> ReadSurfaces(std::string_view file, const Value& v, Model& m)
{
    if (v.kind != Value::Kind::Object) return Problem(Error::Code::SurfacesNotObject, file);
    const TLayoutDescription& layout = LayoutDescription(m.layout);
    std::vector<std::pair<std::string, SurfaceTexts>> read;
    for (const auto& [key, value] : v.members) {
        bool known = false;
        for (const TLayoutSurface& s : layout.Surfaces) known = known || SurfaceRoleNames(s.Role).Key == key;
        if (!known) return Problem(Error::Code::SurfaceUnknown, file, key, std::string(layout.Key));
        if (value.kind != Value::Kind::Object) return Problem(Error::Code::SurfaceNotObject, file, key);
        // Inside a surface an unfamiliar key is refused, unlike at the top level of the file: the
        // structs have no place to keep it, so saving again would drop it.
        for (const auto& [k, unused] : value.members)
            if (k != "root" && k != "panels") return Problem(Error::Code::SurfaceUnknownKey, file, key, k);
        SurfaceTexts surface;
        const Value* root = value.Find("root");
        if (!root) return Problem(Error::Code::SurfaceMissing, file, key, "root");
        // The value has to be JSON text: "300" in quotes is taken and a bare 300 is not. Reported
        // as panel 0, which makes the message speak of the surface.
        if (root->kind != Value::Kind::String) return PanelProblem(Error::Code::PanelValue, file, key, 0, "root");
        surface.root = root->text;
        const Value* panels = value.Find("panels");
        if (!panels) return Problem(Error::Code::SurfaceMissing, file, key, "panels");
        if (panels->kind != Value::Kind::Array) return Problem(Error::Code::PanelsNotList, file, key);
        for (std::size_t i = 0; i < panels->items.size(); ++i) {
            const Value& p = panels->items[i];
            if (p.kind != Value::Kind::Object) return PanelProblem(Error::Code::PanelNotObject, file, key, i + 1);
            for (const auto& [k, unused] : p.members)
                if (k != "span" && k != "tip" && k != "offset")
                    return PanelProblem(Error::Code::PanelUnknownKey, file, key, i + 1, k);
            PanelTexts panel;
            // Pairs each key with the member it fills, so that a missing key and a value of the
            // wrong kind are handled once for all three.
            for (const auto& [k, target] : {std::pair<const char*, std::string*>{"span", &panel.span},
                                            {"tip", &panel.tip},
                                            {"offset", &panel.offset}}) {
                const Value* t = p.Find(k);
                if (!t) return PanelProblem(Error::Code::PanelMissing, file, key, i + 1, k);
                if (t->kind != Value::Kind::String) return PanelProblem(Error::Code::PanelValue, file, key, i + 1, k);
                *target = t->text;
            }
            surface.panels.push_back(std::move(panel));
        }
        read.emplace_back(key, std::move(surface));
    }
    // In the layout's order, whatever the file's.
    for (const TLayoutSurface& s : layout.Surfaces)
        for (auto& entry : read)
            if (entry.first == SurfaceRoleNames(s.Role).Key) m.surfaces.push_back(std::move(entry));
    // The texts are only copied up to here. Signs, lengths, the number of panels and the match
    // with the fields are judged by the function that Check uses too.
    return CheckSurfaces(file, m);
}

// ------------------------------------------------ balance checks and band

// A number as a field takes it, "." as the separator: typeable (a minus
// only where the value may be negative) and readable.
bool BalanceNumber(std::string_view text, bool isSigned)
{
    if (text.empty() || CodePoints(text) > kMaxFieldLength) return false;
    if (!IsTypeable(text, isSigned, ".")) return false;
    // A text that can be typed need not be a number yet, so it is converted once to find out and
    // the result is dropped. TextToNumber reports failure by throwing, which becomes a plain false
    // here.
    try {
        (void)TextToNumber(text, ".");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Accepts exactly YYYY-MM-DD with a day the calendar has. The length is tested before t[4] and
// t[7] are read, so a short text ends there.
bool ValidDate(std::string_view t)
{
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < '0' || t[i] > '9') return false;
    // The loop above has let only digits through, so std::stoi has nothing to throw about.
    const int year = std::stoi(std::string(t.substr(0, 4)));
    const int month = std::stoi(std::string(t.substr(5, 2)));
    const int day = std::stoi(std::string(t.substr(8, 2)));
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A century is a leap year only if 400 divides it: 2000 is one, 1900 is not, 2024 is by the
    // plain rule of four.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is known to be 1 to 12, so the index fits. 2024-02-29 is held against 28 + 1 and
    // passes; 2023-02-29 is held against 28 and fails.
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Which keys each method has: required ones, then optional ones.
struct MethodKeys {
    std::vector<std::string_view> required, optional;
};
// CheckBalanceEntry refuses an entry that lacks a required key or has one from neither list. The
// date and the method are not listed, as they belong to every entry. A new key also has to be
// added to has and to the list of keys in CheckBalanceEntry, to ReadBalanceEntry and to Serialize.
MethodKeys KeysOf(BalanceMethod m)
{
    switch (m) {
    case BalanceMethod::Measured:
        return {{"cg"}, {"mass", "scaleStep", "positionStep", "battery", "ballastAt", "reference"}};
    case BalanceMethod::TwoSupports:
        return {{"front", "rear"}, {"scaleStep", "positionStep", "battery", "ballastAt", "reference"}};
    case BalanceMethod::HeldAtTarget:
        return {{"tail", "ballastAt"}, {"heldAt", "mass", "scaleStep", "positionStep", "battery", "reference"}};
    }
    // Only for a value outside the enumerators: nothing is required then, and each key that is
    // present counts as unknown.
    return {};
}

// The rules for one balance check, shared by ReadBalanceEntry and Check. The date comes first,
// then which keys the method needs and allows, then the values, so a user reads about a missing or
// misplaced key before a badly written number. index counts from 0.
std::optional<Error> CheckBalanceEntry(std::string_view file, const BalanceEntry& e, std::size_t index)
{
    const std::string n = std::to_string(index + 1);
    if (!ValidDate(e.date)) return Problem(Error::Code::BalanceDate, file, "date", n);
    const MethodKeys keys = KeysOf(e.method);
    // Translates a key of the file into whether its member is set; "battery" stands for
    // batteryMass. A key missing from this list counts as not set, so a required one would be
    // reported as missing in each entry.
    const auto has = [&](std::string_view key) {
        if (key == "cg") return e.cg.has_value();
        if (key == "mass") return e.mass.has_value();
        if (key == "front") return e.front.has_value();
        if (key == "rear") return e.rear.has_value();
        if (key == "tail") return e.tail.has_value();
        if (key == "scaleStep") return e.scaleStep.has_value();
        if (key == "positionStep") return e.positionStep.has_value();
        if (key == "battery") return e.batteryMass.has_value();
        if (key == "ballastAt") return e.ballastAt.has_value();
        if (key == "heldAt") return e.heldAt.has_value();
        if (key == "reference") return e.reference.has_value();
        return false;
    };
    for (const std::string_view key : keys.required)
        if (!has(key)) return Problem(Error::Code::BalanceMissing, file, std::string(key), n);
    // Goes through the keys that have a member, to find one that is set but does not suit the
    // method. An entry of TwoSupports with a mass is refused here: "mass" is in neither of its
    // lists.
    for (const std::string_view key :
         {"cg", "mass", "front", "rear", "tail", "heldAt", "scaleStep", "positionStep", "battery", "ballastAt",
          "reference"}) {
        bool allowed = false;
        for (const auto& list : {keys.required, keys.optional})
            for (const std::string_view k : list) allowed = allowed || k == key;
        if (has(key) && !allowed) return Problem(Error::Code::BalanceUnknownKey, file, std::string(key), n);
    }
    // An absent text passes, because the tests above have already settled which ones must be
    // there.
    const auto number = [&](const std::optional<std::string>& text, const char* key,
                            bool isSigned) -> std::optional<Error> {
        if (text && !BalanceNumber(*text, isSigned)) return Problem(Error::Code::BalanceValue, file, key, n);
        return std::nullopt;
    };
    // A position may be negative, a mass may not. The key of the part is joined on, so the message
    // names "front.x" or "front.mass".
    const auto point = [&](const std::optional<BalancePoint>& p, const std::string& key) -> std::optional<Error> {
        if (!p) return std::nullopt;
        if (!BalanceNumber(p->x, true)) return Problem(Error::Code::BalanceValue, file, key + ".x", n);
        if (!BalanceNumber(p->mass, false)) return Problem(Error::Code::BalanceValue, file, key + ".mass", n);
        return std::nullopt;
    };
    if (auto p = number(e.cg, "cg", true)) return p;
    if (auto p = number(e.mass, "mass", false)) return p;
    if (auto p = point(e.front, "front")) return p;
    if (auto p = point(e.rear, "rear")) return p;
    if (auto p = point(e.tail, "tail")) return p;
    if (auto p = number(e.scaleStep, "scaleStep", false)) return p;
    if (auto p = number(e.positionStep, "positionStep", false)) return p;
    if (auto p = number(e.batteryMass, "battery.mass", false)) return p;
    if (auto p = number(e.ballastAt, "ballastAt", true)) return p;
    // The place held at and the reference are the calculation's numbers,
    // kept exactly.
    if (e.heldAt && !DecimalText(*e.heldAt)) return Problem(Error::Code::BalanceValue, file, "heldAt", n);
    if (e.reference) {
        const BalanceReferenceTexts& r = *e.reference;
        // How far a reference value may go: a place along the axis takes any sign, a band limit
        // may be zero, and a chord must be above zero.
        enum class Sign { Any, NotNegative, Positive };
        // Uses DecimalText and not BalanceNumber, which would refuse a text longer than
        // kMaxFieldLength. Numbers written in full by ExactText can be longer than a field allows.
        const auto exact = [&](const std::string& text, const char* key, Sign sign) -> std::optional<Error> {
            const std::string name = std::string("reference.") + key;
            if (!DecimalText(text)) return Problem(Error::Code::BalanceValue, file, name, n);
            const double v = *FromExactText(text);
            if (sign == Sign::Positive && !(v > 0)) return Problem(Error::Code::BalanceNotPositive, file, name, n);
            if (sign == Sign::NotNegative && v < 0) return Problem(Error::Code::BalanceNegative, file, name, n);
            return std::nullopt;
        };
        if (auto p = exact(r.neutralPoint, "neutralPoint", Sign::Any)) return p;
        if (auto p = exact(r.meanChord, "meanChord", Sign::Positive)) return p;
        if (auto p = exact(r.targetCg, "targetCg", Sign::Any)) return p;
        if (auto p = exact(r.band.low, "band.low", Sign::NotNegative)) return p;
        if (auto p = exact(r.band.high, "band.high", Sign::NotNegative)) return p;
        // The lower limit must be truly below the upper one: a band from 0.1 to 0.1 is refused.
        if (!(*FromExactText(r.band.low) < *FromExactText(r.band.high)))
            return Problem(Error::Code::BalanceBandOrder, file, "reference.band", n);
        if (auto p = exact(r.rootChord, "rootChord", Sign::Positive)) return p;
        if (r.tailBallastAt)
            if (auto p = exact(*r.tailBallastAt, "tailBallastAt", Sign::Any)) return p;
    }
    return std::nullopt;
}

// For the model's own margin band, whose limits are typed like fields; the band inside a balance
// reference follows the rules for exact numbers instead.
std::optional<Error> CheckBand(std::string_view file, const MarginBandTexts& b)
{
    if (!BalanceNumber(b.low, false)) return Problem(Error::Code::BandValue, file, "low");
    if (!BalanceNumber(b.high, false)) return Problem(Error::Code::BandValue, file, "high");
    // BalanceNumber has already converted both texts, so these conversions need no try. Equal
    // limits are refused.
    if (!(TextToNumber(b.low, ".") < TextToNumber(b.high, "."))) return Problem(Error::Code::BandOrder, file);
    return std::nullopt;
}

// An object of texts with the given keys, each named "prefix.key" in the
// messages; the optional ones may be missing.
std::optional<Error> ReadTexts(std::string_view file, const Value& v, const std::string& prefix, const std::string& n,
                               std::initializer_list<std::pair<const char*, std::string*>> required,
                               std::initializer_list<std::pair<const char*, std::optional<std::string>*>> optional,
                               std::initializer_list<const char*> objects = {})
{
    // With a dotted prefix the messages can point into nested objects. The keys in objects must be
    // present but are not read here, as their values are not texts; the caller reads them
    // afterwards.
    if (v.kind != Value::Kind::Object) return Problem(Error::Code::BalanceNotObject, file, prefix, n);
    // Unknown keys are looked for before anything is copied, so a misspelled key is named itself
    // and not reported as the absence of the one it was meant to be.
    for (const auto& [key, value] : v.members) {
        bool known = false;
        for (const auto& r : required) known = known || key == r.first;
        for (const auto& o : optional) known = known || key == o.first;
        for (const char* o : objects) known = known || key == o;
        if (!known) return Problem(Error::Code::BalanceUnknownKey, file, prefix + "." + key, n);
    }
    // Takes the key as present: both places that call it have looked it up with Find first, so the
    // pointer is not null here.
    const auto text = [&](const char* key, std::string& target) -> std::optional<Error> {
        const Value* t = v.Find(key);
        if (t->kind != Value::Kind::String) return Problem(Error::Code::BalanceValue, file, prefix + "." + key, n);
        target = t->text;
        return std::nullopt;
    };
    for (const auto& [key, target] : required) {
        if (!v.Find(key)) return Problem(Error::Code::BalanceMissing, file, prefix + "." + key, n);
        if (auto p = text(key, *target)) return p;
    }
    for (const char* key : objects)
        if (!v.Find(key)) return Problem(Error::Code::BalanceMissing, file, prefix + "." + key, n);
    // emplace runs only if the key is in the file, so an optional text that is left out stays
    // unset and differs from one given as "".
    for (const auto& [key, target] : optional)
        if (v.Find(key))
            if (auto p = text(key, target->emplace())) return p;
    return std::nullopt;
}

std::optional<Error> ReadBalanceReference(std::string_view file, const Value& v, const std::string& n,
                                          BalanceReferenceTexts& out)
{
    if (auto p = ReadTexts(file, v, "reference", n,
                           {{"neutralPoint", &out.neutralPoint}, {"meanChord", &out.meanChord},
                            {"targetCg", &out.targetCg}, {"rootChord", &out.rootChord}},
                           {{"tailBallastAt", &out.tailBallastAt}}, {"band"}))
        return p;
    // The call above has returned early unless "band" is there, so the pointer can be followed.
    // The longer prefix makes a message name "reference.band.low".
    return ReadTexts(file, *v.Find("band"), "reference.band", n, {{"low", &out.band.low}, {"high", &out.band.high}}, {});
}

// Copies one entry and leaves the judgement of its values to CheckBalanceEntry at the end. Since
// out may be partly filled when an error comes back, the caller uses it only on success.
std::optional<Error> ReadBalanceEntry(std::string_view file, const Value& v, std::size_t index, BalanceEntry& out)
{
    const std::string n = std::to_string(index + 1);
    if (v.kind != Value::Kind::Object) return Problem(Error::Code::BalanceEntryNotObject, file, {}, n);
    // Asks only whether the format has such a key at all. Whether the entry's method takes it is
    // decided later, when the method is known.
    for (const auto& [key, value] : v.members) {
        bool known = key == "date" || key == "method";
        for (const char* k : {"cg", "mass", "front", "rear", "tail", "heldAt", "scaleStep", "positionStep", "battery",
                              "ballastAt", "reference"})
            known = known || key == k;
        if (!known) return Problem(Error::Code::BalanceUnknownKey, file, key, n);
    }
    for (const char* key : {"date", "method"})
        if (!v.Find(key)) return Problem(Error::Code::BalanceMissing, file, key, n);
    const Value& date = *v.Find("date");
    if (date.kind != Value::Kind::String) return Problem(Error::Code::BalanceDate, file, "date", n);
    out.date = date.text;
    const Value& method = *v.Find("method");
    const auto m = method.kind == Value::Kind::String ? BalanceMethodFromKey(method.text) : std::nullopt;
    // A method of another kind than text is shown as its JSON, so the number 3 appears in the
    // message as 3 and not as an empty name.
    if (!m) return Problem(Error::Code::BalanceMethod, file, method.kind == Value::Kind::String ? method.text : json::Compact(method), n);
    out.method = *m;
    // A missing key is no error here and leaves the target unset; CheckBalanceEntry knows which
    // ones the method requires.
    const auto text = [&](const char* key, std::optional<std::string>& target) -> std::optional<Error> {
        const Value* t = v.Find(key);
        if (!t) return std::nullopt;
        if (t->kind != Value::Kind::String) return Problem(Error::Code::BalanceValue, file, key, n);
        target = t->text;
        return std::nullopt;
    };
    // {"x": ..., "mass": ...}, or only {"mass": ...} for the battery.
    const auto object = [&](const char* key, bool withX, std::optional<BalancePoint>& target) -> std::optional<Error> {
        const Value* o = v.Find(key);
        if (!o) return std::nullopt;
        if (o->kind != Value::Kind::Object) return Problem(Error::Code::BalanceValue, file, key, n);
        for (const auto& [k, value] : o->members)
            if (!(k == "mass" || (withX && k == "x")))
                return Problem(Error::Code::BalanceUnknownKey, file, std::string(key) + "." + k, n);
        // Collected in a local and handed over only when complete, so target is not left with half
        // a point.
        BalancePoint p;
        for (const char* k : {"x", "mass"}) {
            if (!withX && std::string_view(k) == "x") continue;
            const Value* t = o->Find(k);
            if (!t) return Problem(Error::Code::BalanceMissing, file, std::string(key) + "." + k, n);
            if (t->kind != Value::Kind::String)
                return Problem(Error::Code::BalanceValue, file, std::string(key) + "." + k, n);
            (std::string_view(k) == "x" ? p.x : p.mass) = t->text;
        }
        target = p;
        return std::nullopt;
    };
    if (auto p = text("cg", out.cg)) return p;
    if (auto p = text("mass", out.mass)) return p;
    if (auto p = object("front", true, out.front)) return p;
    if (auto p = object("rear", true, out.rear)) return p;
    if (auto p = object("tail", true, out.tail)) return p;
    if (auto p = text("heldAt", out.heldAt)) return p;
    if (auto p = text("scaleStep", out.scaleStep)) return p;
    if (auto p = text("positionStep", out.positionStep)) return p;
    // Read through the same helper as the points, though a battery has only a mass. An "x" in it
    // is refused as unknown, and the model keeps just the mass text.
    std::optional<BalancePoint> battery;
    if (auto p = object("battery", false, battery)) return p;
    if (battery) out.batteryMass = battery->mass;
    if (auto p = text("ballastAt", out.ballastAt)) return p;
    if (const Value* r = v.Find("reference")) {
        if (auto p = ReadBalanceReference(file, *r, n, out.reference.emplace())) return p;
    }
    return CheckBalanceEntry(file, out, index);
}

// Both limits are required and both must be JSON text; a bare number is refused with BandValue.
// Sign and order are left to CheckBand.
std::optional<Error> ReadBand(std::string_view file, const Value& v, MarginBandTexts& out)
{
    if (v.kind != Value::Kind::Object) return Problem(Error::Code::BandNotObject, file);
    for (const auto& [key, value] : v.members)
        if (key != "low" && key != "high") return Problem(Error::Code::BandUnknownKey, file, key);
    for (const char* key : {"low", "high"}) {
        const Value* t = v.Find(key);
        if (!t) return Problem(Error::Code::BandMissing, file, key);
        if (t->kind != Value::Kind::String) return Problem(Error::Code::BandValue, file, key);
        (std::string_view(key) == "low" ? out.low : out.high) = t->text;
    }
    return CheckBand(file, out);
}

// The chart and the row are JSON numbers, while the value and the marker are texts, so that their
// digits come back exactly as written.
std::optional<Error> ReadReading(std::string_view file, const Value& v, Reading& out)
{
    if (v.kind != Value::Kind::Object) return Problem(Error::Code::ReadingNotObject, file);
    for (const auto& [key, value] : v.members)
        if (key != "chart" && key != "row" && key != "value" && key != "marker")
            return Problem(Error::Code::ReadingUnknownKey, file, key);
    // The three required keys are found here first, which is why the lookups below follow their
    // pointers without a test. The marker may be missing.
    for (const char* key : {"chart", "row", "value"})
        if (!v.Find(key)) return Problem(Error::Code::ReadingMissing, file, key);
    // Limited while still a long, before it is narrowed to int.
    const auto chart = WholeNumber(*v.Find("chart"), 1, 3);
    if (!chart) return Problem(Error::Code::ReadingChart, file);
    const auto row = WholeNumber(*v.Find("row"), 0, 299);
    if (!row) return Problem(Error::Code::ReadingRow, file);
    out.chart = static_cast<int>(*chart);
    out.row = static_cast<int>(*row);
    const Value& value = *v.Find("value");
    if (value.kind != Value::Kind::String) return Problem(Error::Code::ReadingValue, file, "value");
    out.value = value.text;
    if (const Value* marker = v.Find("marker")) {
        if (marker->kind != Value::Kind::String) return Problem(Error::Code::ReadingValue, file, "marker");
        out.marker = marker->text;
    }
    return CheckReading(file, out);
}

}  // namespace

// Goes from the outside in: size, JSON, format, version, layout, fields, and then the sections
// that depend on the layout. Returns the first problem met, and a model only if all of it passed.
Expected<Model> Parse(std::string_view bytes, std::string_view file)
{
    // Tested before the JSON is read, so the work and the memory of parsing are bounded by the
    // limit too. Read has its own test, but Parse can be given bytes directly.
    if (bytes.size() > kMaxFileSize) return Problem(Error::Code::TooLarge, file);
    json::ParseResult parsed = json::Parse(bytes);
    if (!parsed.value) {
        // Line and column come from the JSON reader and are shown for the five codes below. The
        // key is filled for a duplicate only.
        Error e;
        e.file = std::string(file);
        e.line = parsed.error.line;
        e.column = parsed.error.column;
        e.detail = parsed.error.key;
        switch (parsed.error.kind) {
        case json::ParseError::Kind::NulByte: e.code = Error::Code::NulByte; break;
        case json::ParseError::Kind::InvalidUtf8: e.code = Error::Code::InvalidUtf8; break;
        case json::ParseError::Kind::Syntax: e.code = Error::Code::NotJson; break;
        case json::ParseError::Kind::TooDeep: e.code = Error::Code::TooDeep; break;
        case json::ParseError::Kind::DuplicateKey: e.code = Error::Code::DuplicateKey; break;
        }
        return e;
    }
    const Value& root = *parsed.value;
    if (root.kind != Value::Kind::Object) return Problem(Error::Code::NotObject, file);

    // Which program and which version come first: a newer file is refused
    // as a whole, whatever else it holds.
    const Value* format = root.Find("format");
    if (!format || format->kind != Value::Kind::String || format->text != kFormat)
        return Problem(Error::Code::WrongFormat, file);
    const Value* version = root.Find("version");
    if (!version || version->kind != Value::Kind::Number) return Problem(Error::Code::BadVersion, file);
    {
        const std::string& t = version->text;
        // Looks at the digits as written: "1.0", "1e3", "-1" and "0" are no version numbers and
        // give BadVersion.
        const bool whole = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos && t != "0";
        if (!whole) return Problem(Error::Code::BadVersion, file);
        // Compared as text, so a version with any number of digits is answered without overflow.
        // Every other whole number counts as newer, including one lower than both, should there be
        // one.
        if (t != std::to_string(kVersion) && t != std::to_string(kPanelsVersion))
            return Problem(Error::Code::NewerVersion, file, t);
    }

    Model m;
    const Value* layout = root.Find("layout");
    if (!layout) return Problem(Error::Code::MissingLayout, file);
    if (layout->kind != Value::Kind::String) return Problem(Error::Code::NotText, file, "layout");
    const auto known = LayoutFromKey(layout->text);
    if (!known) return Problem(Error::Code::UnknownLayout, file, layout->text);
    // The layout decides how many texts there are and in what order, so it has to be read before
    // the fields can be put in place by index.
    m = Model::Empty(*known);

    // These four may be left out and then stay empty, but if one is given it must be text.
    for (const auto& [key, target] : {std::pair<const char*, std::string*>{"name", &m.name},
                                      {"note", &m.note},
                                      {"saved", &m.saved},
                                      {"generator", &m.generator}}) {
        const Value* v = root.Find(key);
        if (!v) continue;
        if (v->kind != Value::Kind::String) return Problem(Error::Code::NotText, file, key);
        *target = v->text;
    }

    const Value* fields = root.Find("fields");
    if (!fields) return Problem(Error::Code::MissingFields, file);
    if (fields->kind != Value::Kind::Object) return Problem(Error::Code::FieldsNotObject, file);
    const auto specs = Fields(m.layout);
    // Marks the fields met, by their index in specs. Empty texts cannot serve for that, because a
    // field given as "" is present and one left out is an error.
    std::vector<bool> seen(specs.size(), false);
    for (const auto& [key, value] : fields->members) {
        const auto index = FieldIndex(m.layout, key);
        // A field the layout does not have is refused and not kept, in contrast to unknown keys at
        // the top level.
        if (!index) return Problem(Error::Code::ExtraField, file, key, std::string(LayoutKey(m.layout)));
        if (value.kind != Value::Kind::String) return Problem(Error::Code::FieldNotText, file, key);
        if (auto problem = CheckField(file, specs[*index], value.text)) return *problem;
        m.texts[*index] = value.text;
        seen[*index] = true;
    }
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (!seen[i]) return Problem(Error::Code::MissingField, file, std::string(specs[i].name));

    // Has to come after the fields: CheckSurfaces compares the outline of the panels with the
    // texts just read. The key may be absent, and the model then has no surfaces.
    if (const Value* surfaces = root.Find("surfaces"))
        if (auto problem = ReadSurfaces(file, *surfaces, m)) return *problem;

    if (const Value* reading = root.Find("reading")) {
        // Asked before the contents are looked at, so a layout without a chart reading gets that
        // message however well the reading is written.
        if (!LayoutDescription(m.layout).ChartReading) return Problem(Error::Code::ReadingNotAllowed, file);
        Reading r;
        if (auto problem = ReadReading(file, *reading, r)) return *problem;
        m.reading = std::move(r);
    }

    if (const Value* band = root.Find("marginBand")) {
        MarginBandTexts b;
        if (auto problem = ReadBand(file, *band, b)) return *problem;
        m.marginBand = b;
    }
    if (const Value* balance = root.Find("balance")) {
        if (balance->kind != Value::Kind::Array) return Problem(Error::Code::BalanceNotList, file);
        for (std::size_t i = 0; i < balance->items.size(); ++i) {
            BalanceEntry e;
            if (auto problem = ReadBalanceEntry(file, balance->items[i], i, e)) return *problem;
            m.balance.push_back(std::move(e));
        }
    }

    // Keys that belong to none of the sections are kept as compact JSON in the order of the file,
    // and Serialize writes them after its own. Their content is not judged beyond being JSON.
    for (const auto& [key, value] : root.members) {
        bool isKnown = false;
        for (const std::string_view k : kKnownKeys) isKnown = isKnown || key == k;
        if (!isKnown) m.unknown.emplace_back(key, json::Compact(value));
    }
    // What is opened can be saved again: as the writer lays it out, with
    // the stamp and the generator saving puts in.
    Model saved = m;
    // Only the length of this stamp matters. It goes into a copy, so the returned model keeps the
    // stamp and generator of its file.
    saved.saved = "0000-00-00T00:00:00Z";
    saved.generator.assign(kGeneratorRoom, 'x');
    // A file within the limit can still grow when written again, for example when it was compact
    // and gets line breaks and indentation. Refusing it now spares the user edits that could not
    // be saved.
    if (Serialize(saved).size() > kMaxFileSize) return Problem(Error::Code::TooLargeToSave, file);
    return m;
}

// Opens first and then judges the open file, reads it with a bound and passes the bytes to Parse.
// shown is the name for the messages; without it they use the path.
Expected<Model> Read(const std::string& path, std::string_view shown)
{
    const std::string_view file = shown.empty() ? std::string_view(path) : shown;
    // Turns an errno into the code with the fitting message. The values without a case keep their
    // number, and Error::Reason adds the system's text for it.
    const auto failed = [&](int number) -> Error {
        switch (number) {
        case ENOENT:
        case ENOTDIR: return Problem(Error::Code::NotFound, file);
        case EACCES:
        case EPERM: return Problem(Error::Code::AccessDenied, file);
        case ELOOP: return Problem(Error::Code::SymlinkLoop, file);
        case EISDIR: return Problem(Error::Code::Folder, file);
        case ENXIO: {
            // A socket cannot be opened; a device without its driver neither.
            struct stat st {};
            // The path is looked up again only to choose the wording. If that fails too, the
            // answer is Device.
            const bool socket = ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
            return Problem(socket ? Error::Code::Socket : Error::Code::Device, file);
        }
        default: {
            Error e = Problem(Error::Code::ReadFailed, file);
            e.number = number;
            return e;
        }
        }
    };
    // The system reads a name only up to a NUL: another file than the one
    // named. No file has such a name.
    if (path.find('\0') != std::string::npos) return failed(ENOENT);
    // Without waiting: a FIFO opens at once and is then refused by its type,
    // never read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // errno is passed on at once, before another call can overwrite it.
    if (fd < 0) return failed(errno);
    // Closes the descriptor on each of the many ways out below, including an exception from
    // growing the buffer.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks the descriptor and not the path, so type and size belong to the file that is read, even
    // if another one takes over the name meanwhile.
    if (::fstat(fd, &st) != 0) return failed(errno);
    if (S_ISDIR(st.st_mode)) return Problem(Error::Code::Folder, file);
    if (S_ISFIFO(st.st_mode)) return Problem(Error::Code::Fifo, file);
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return Problem(Error::Code::Device, file);
    if (S_ISSOCK(st.st_mode)) return Problem(Error::Code::Socket, file);
    if (!S_ISREG(st.st_mode)) return Problem(Error::Code::Device, file);
    // Spares reading a file that is already too large. The loop below keeps the limit for one that
    // grows afterwards.
    if (st.st_size > static_cast<off_t>(kMaxFileSize)) return Problem(Error::Code::TooLarge, file);
    // The file may grow after fstat: read one byte past the limit at most.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t have = 0;
    while (true) {
        // A full buffer means there may be more. At kMaxFileSize + 1 bytes the file is over the
        // limit; otherwise the buffer doubles up to that size. For a file of 100 bytes it starts
        // at 101, so the read that finds the end still has one byte of room and nothing grows.
        if (have == bytes.size()) {
            if (bytes.size() > kMaxFileSize) return Problem(Error::Code::TooLarge, file);
            bytes.resize(std::min(bytes.size() * 2 + 1, kMaxFileSize + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            // A signal interrupted the read before it delivered anything, so it is simply tried
            // again.
            if (errno == EINTR) continue;
            return failed(errno);
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    // Cuts off the spare bytes, which are zeros and would otherwise be reported as NUL bytes in
    // the file. It also covers a file that became shorter after its size was taken.
    bytes.resize(have);
    return Parse(bytes, file);
}

// Holds a model in memory to the rules Parse applies to a file, so that what is saved can be
// opened again. It changes nothing and returns the first problem, or nothing if there is none. The
// size of the written file is not measured here.
std::optional<Error> Check(const Model& model, std::string_view file)
{
    // Marks the error as one of saving, so that Message says the model cannot be saved; the shared
    // Check functions leave that flag alone.
    auto saving = [](Error e) {
        e.saving = true;
        return e;
    };
    const auto specs = Fields(model.layout);
    // Has to come before the loop below, which uses one index for both lists. With 7 texts for 10
    // fields the message names specs[7], the first one without a text; with too many texts
    // std::min keeps the index at the last field.
    if (model.texts.size() != specs.size())
        return saving(Problem(Error::Code::MissingField, file,
                              std::string(specs[std::min(model.texts.size(), specs.size() - 1)].name)));
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (auto problem = CheckField(file, specs[i], model.texts[i])) return saving(*problem);
    {
        // Each surface once, as a reader's object holds it.
        for (std::size_t i = 0; i < model.surfaces.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (model.surfaces[i].first == model.surfaces[j].first)
                    return saving(Problem(Error::Code::DuplicateKey, file, model.surfaces[i].first));
        // Needs the texts to be complete, as the outline is compared with them, so it follows the
        // fields here as in Parse.
        if (auto problem = CheckSurfaces(file, model)) return saving(*problem);
    }
    if (model.reading) {
        if (!LayoutDescription(model.layout).ChartReading) return saving(Problem(Error::Code::ReadingNotAllowed, file));
        if (auto problem = CheckReading(file, *model.reading)) return saving(*problem);
    }
    if (model.marginBand)
        if (auto problem = CheckBand(file, *model.marginBand)) return saving(*problem);
    for (std::size_t i = 0; i < model.balance.size(); ++i)
        if (auto problem = CheckBalanceEntry(file, model.balance[i], i)) return saving(*problem);
    // These values go into the file as they are, without quoting, so a broken one would spoil the
    // whole file.
    for (const auto& [key, value] : model.unknown) {
        // A key the program knows cannot come back as an unknown one, and
        // what is kept must still be JSON.
        for (const std::string_view k : kKnownKeys)
            if (key == k) return saving(Problem(Error::Code::DuplicateKey, file, key));
        const auto parsed = json::Parse(value);
        if (!parsed.value) return saving(Problem(Error::Code::NotJson, file));
    }
    // The bytes must be text a reader takes: no NUL, valid UTF-8.
    for (const std::string* text : {&model.name, &model.note, &model.saved, &model.generator}) {
        // Quoted and read back, a text meets exactly the reader it will meet in the file. Quoting
        // takes care of the syntax, so a failure other than a zero byte is put down to the
        // encoding.
        const auto p = json::Parse(json::Quote(*text));
        if (!p.value)
            return saving(Problem(p.error.kind == json::ParseError::Kind::NulByte ? Error::Code::NulByte
                                                                                   : Error::Code::InvalidUtf8,
                                  file));
    }
    return std::nullopt;
}

// Writes the sections in one set order with one set of spaces, so equal models give equal bytes.
// It tests nothing: a model that Check refuses is written as well, perhaps as a file Parse will
// not take.
std::string Serialize(const Model& m)
{
    using json::Quote;
    // Surfaces of one panel are what the fields say: only a model with a
    // surface of several needs the newer version and its panels.
    bool panelled = false;
    for (const auto& [key, surface] : m.surfaces) panelled = panelled || surface.panels.size() > 1;
    std::string out = "{\n";
    out += "  \"format\": " + Quote(kFormat) + ",\n";
    out += "  \"version\": " + std::to_string(panelled ? kPanelsVersion : kVersion) + ",\n";
    out += "  \"layout\": " + Quote(LayoutKey(m.layout)) + ",\n";
    out += "  \"name\": " + Quote(m.name) + ",\n";
    out += "  \"note\": " + Quote(m.note) + ",\n";
    out += "  \"fields\": {\n";
    const auto specs = Fields(m.layout);
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // A model with too few texts gets empty ones here instead of a read past the end of the
        // vector.
        out += "    " + Quote(specs[i].name) + ": " + Quote(i < m.texts.size() ? m.texts[i] : std::string());
        out += i + 1 < specs.size() ? ",\n" : "\n";
    }
    // Ends without a comma or a line break. Each section after this one starts with ",\n", so
    // optional ones can be left out without a stray comma.
    out += "  }";
    if (panelled) {
        out += ",\n  \"surfaces\": {";
        // In the layout's order, as a reader keeps them.
        std::vector<const std::pair<std::string, SurfaceTexts>*> ordered;
        // Collects pointers, so the texts are not copied. Once one surface has several panels,
        // those with a single panel are written too; a surface whose key the layout lacks is left
        // out.
        for (const TLayoutSurface& ls : LayoutDescription(m.layout).Surfaces)
            for (const auto& entry : m.surfaces)
                if (entry.first == SurfaceRoleNames(ls.Role).Key) ordered.push_back(&entry);
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            const auto& [key, surface] = *ordered[i];
            out += std::string(i ? ",\n    " : "\n    ") + Quote(key) + ": {\"root\": " + Quote(surface.root) +
                   ", \"panels\": [";
            for (std::size_t j = 0; j < surface.panels.size(); ++j) {
                const PanelTexts& p = surface.panels[j];
                out += std::string(j ? ", " : "") + "{\"span\": " + Quote(p.span) + ", \"tip\": " + Quote(p.tip) +
                       ", \"offset\": " + Quote(p.offset) + "}";
            }
            out += "]}";
        }
        out += "\n  }";
    }
    if (m.reading) {
        out += ",\n  \"reading\": {\"chart\": " + std::to_string(m.reading->chart) +
               ", \"row\": " + std::to_string(m.reading->row) + ", \"value\": " + Quote(m.reading->value);
        if (m.reading->marker) out += ", \"marker\": " + Quote(*m.reading->marker);
        out += "}";
    }
    if (m.marginBand)
        out += ",\n  \"marginBand\": {\"low\": " + Quote(m.marginBand->low) + ", \"high\": " + Quote(m.marginBand->high) + "}";
    // An empty list is not written at all. Parse gives an empty list for a missing key too, so
    // both read back alike.
    if (!m.balance.empty()) {
        out += ",\n  \"balance\": [";
        for (std::size_t i = 0; i < m.balance.size(); ++i) {
            const BalanceEntry& e = m.balance[i];
            out += i ? ",\n    {" : "\n    {";
            out += "\"date\": " + Quote(e.date) + ", \"method\": " + Quote(BalanceMethodKey(e.method));
            // An unset member writes no key, which is how ReadBalanceEntry tells it from an empty
            // text. The leading comma is right each time, because the date and the method stand
            // before it.
            const auto text = [&](const char* key, const std::optional<std::string>& t) {
                if (t) out += ", \"" + std::string(key) + "\": " + Quote(*t);
            };
            const auto point = [&](const char* key, const std::optional<BalancePoint>& p) {
                if (p) out += ", \"" + std::string(key) + "\": {\"x\": " + Quote(p->x) + ", \"mass\": " + Quote(p->mass) + "}";
            };
            text("cg", e.cg);
            text("mass", e.mass);
            point("front", e.front);
            point("rear", e.rear);
            point("tail", e.tail);
            text("heldAt", e.heldAt);
            text("scaleStep", e.scaleStep);
            text("positionStep", e.positionStep);
            // batteryMass is a single text in the model but an object in the file, the form in
            // which ReadBalanceEntry expects it.
            if (e.batteryMass) out += ", \"battery\": {\"mass\": " + Quote(*e.batteryMass) + "}";
            text("ballastAt", e.ballastAt);
            if (e.reference) {
                const BalanceReferenceTexts& r = *e.reference;
                out += ", \"reference\": {\"neutralPoint\": " + Quote(r.neutralPoint) + ", \"meanChord\": " +
                       Quote(r.meanChord) + ", \"targetCg\": " + Quote(r.targetCg) + ", \"band\": {\"low\": " +
                       Quote(r.band.low) + ", \"high\": " + Quote(r.band.high) + "}, \"rootChord\": " +
                       Quote(r.rootChord);
                if (r.tailBallastAt) out += ", \"tailBallastAt\": " + Quote(*r.tailBallastAt);
                out += "}";
            }
            out += "}";
        }
        out += "\n  ]";
    }
    // Written even when empty, so these two stand in every file; the size test in Parse fills both
    // in before it measures.
    out += ",\n  \"saved\": " + Quote(m.saved);
    out += ",\n  \"generator\": " + Quote(m.generator);
    // The value is JSON already and goes in as it is; quoting it would turn an object or a number
    // into a string. Only the key is quoted.
    for (const auto& [key, value] : m.unknown) out += ",\n  " + Quote(key) + ": " + value;
    out += "\n}\n";
    return out;
}

}  // namespace lumavek::model
