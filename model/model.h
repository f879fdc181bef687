#pragma once
// A model: one layout's entry texts with a name and a note, kept in a file
// of its own (UTF-8 JSON, keys in a fixed order, one line per field, so that
// files read and compare well). Reading judges everything a hostile or
// damaged file can hold and answers with one message that names the file
// and what is wrong; a model read is whole, never half read.
//
// This part is plain C++ without Qt (the command-line calculator, the fuzz
// and the sanitizer builds use it); saving, which needs QSaveFile, is in
// model_save.h.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/fields.h"
#include "calc/layouts.h"
#include "numbers/text_format.h"

namespace lumavek::model {

inline constexpr std::string_view kFormat = "lumavek-model";
inline constexpr int kVersion = 1;
// The version of a file that holds a surface of several panels; a model
// whose surfaces all have one panel is written as version 1, which every
// earlier version of the program reads.
inline constexpr int kPanelsVersion = 2;
inline constexpr std::string_view kExtension = ".lumavek";
// A model file is a few hundred bytes; anything above this is refused before
// it is read.
inline constexpr std::size_t kMaxFileSize = 1024 * 1024;
// What saving adds to a model beyond its own texts: the "generator" it
// writes ("Lumavek" and the version) is at most this long. A file is read
// only when it could be saved again within kMaxFileSize (the writer lays it
// out less tightly than a file may be written).
inline constexpr std::size_t kGeneratorRoom = 32;

// Where the flying wing's chart was read when the model was saved: the
// chart (1 to 3), the pixel row of the cross-hair, the value the reading
// field showed ("." as separator), and, when the reading was taken from the
// marker of the user's wing, the marker's exact value (shortest text that
// reads back to the same double), which "Výpočet 2" used.
struct Reading {
    int chart = 1;
    int row = 0;
    std::string value;
    std::optional<std::string> marker;
    bool operator==(const Reading&) const = default;
};

// One check of the model as built, kept as the user typed it ("." as the
// separator): positions in mm behind the wing root's leading edge (negative
// ahead), masses in g. Checks are appended, never rewritten.
enum class BalanceMethod { Measured, TwoSupports, HeldAtTarget };
std::string_view BalanceMethodKey(BalanceMethod method);  // measured, two-supports, held-at-target
std::optional<BalanceMethod> BalanceMethodFromKey(std::string_view key);

struct BalancePoint {
    std::string x;
    std::string mass;
    bool operator==(const BalancePoint&) const = default;
};

// The margins the user aims for, in % of the mean chord ("marginBand").
struct MarginBandTexts {
    std::string low = "5";
    std::string high = "15";
    bool operator==(const MarginBandTexts&) const = default;
};

// What a check was judged against, kept with it so that it answers later
// as it did when it was made: the calculation's numbers as exact texts
// (ExactText), in mm and % of the mean chord. A canard has no tail place.
struct BalanceReferenceTexts {
    std::string neutralPoint;
    std::string meanChord;
    std::string targetCg;
    MarginBandTexts band;
    std::string rootChord;
    std::optional<std::string> tailBallastAt;
    bool operator==(const BalanceReferenceTexts&) const = default;
};

struct BalanceEntry {
    std::string date;  // YYYY-MM-DD
    BalanceMethod method = BalanceMethod::Measured;
    std::optional<std::string> cg;    // measured
    std::optional<std::string> mass;  // measured, held at the target: the model's mass, when weighed
    std::optional<BalancePoint> front, rear;  // two supports
    std::optional<BalancePoint> tail;         // held at the target
    std::optional<std::string> heldAt;        // held at the target: where (exact text)
    std::optional<std::string> scaleStep, positionStep;  // g, mm
    std::optional<std::string> batteryMass;              // "battery": {"mass": ...}
    std::optional<std::string> ballastAt;
    // Absent in checks kept before the reference was: they are answered
    // against the model's numbers of today.
    std::optional<BalanceReferenceTexts> reference;
    bool operator==(const BalanceEntry&) const = default;
};

// A surface entered as several panels, as typed ("." as the separator):
// the root chord and, from the centre line outwards, each panel's span on
// one side, its outer chord and how far its outer chord's leading edge lies
// behind its inner chord's (negative ahead). One panel is the surface the
// described fields give.
struct PanelTexts {
    std::string span, tip, offset;
    bool operator==(const PanelTexts&) const = default;
};
struct SurfaceTexts {
    std::string root;
    std::vector<PanelTexts> panels;
    bool operator==(const SurfaceTexts&) const = default;
};
// The most panels a surface may have.
inline constexpr std::size_t kMaxPanels = 8;

struct Model {
    Layout layout = Layout::Classic;
    std::string name;
    std::string note;
    // The entry texts in the order of Fields(layout), "." as the decimal
    // separator whatever the locale, "" for an empty field.
    std::vector<std::string> texts;
    std::optional<Reading> reading;  // flying wing only
    // The surfaces entered as panels, by the surface's key (wing, tailplane,
    // upperWing, lowerWing, foreplane) in the layout's order. A surface not
    // named here is the one trapezoid of its described fields; those
    // fields always hold a surface's whole outline. A file holds them only
    // when one of them has several panels (version 2): surfaces of one
    // panel alone are written as the fields, and read back without entries.
    std::vector<std::pair<std::string, SurfaceTexts>> surfaces;
    std::optional<MarginBandTexts> marginBand;  // absent: 5 to 15 %
    std::vector<BalanceEntry> balance;          // oldest first
    // When and by what the file was written; Save fills them in.
    std::string saved;
    std::string generator;
    // Top-level keys this version does not know, with their values as
    // compact JSON, in the order of the file: written back on saving.
    std::vector<std::pair<std::string, std::string>> unknown;

    // An empty model of the layout: every text "".
    static Model Empty(Layout layout);
    // The text of the named field; throws std::out_of_range for a name the
    // layout does not have.
    const std::string& Text(std::string_view field) const;
    std::string& Text(std::string_view field);
    bool operator==(const Model&) const = default;
};

// The calculation's text records from a model's texts, with the decimal
// separator of the window (the locale's), and back.
TClassicTexts ClassicTexts(const Model& m, std::string_view separator);
TBiplaneTexts BiplaneTexts(const Model& m, std::string_view separator);
TCanardTexts CanardTexts(const Model& m, std::string_view separator);
TFlyingWingTexts FlyingWingTexts(const Model& m, std::string_view separator);
Model ModelOf(const TClassicTexts& t, std::string_view separator);
Model ModelOf(const TBiplaneTexts& t, std::string_view separator);
Model ModelOf(const TCanardTexts& t, std::string_view separator);
Model ModelOf(const TFlyingWingTexts& t, std::string_view separator);

// Messages are Czech, the windows' language; the command-line calculator
// says them in English outside a Czech locale.
using lumavek::Language;

// What is wrong with a model file, or why it could not be saved.
struct Error {
    enum class Code {
        // reading the file
        NotFound, AccessDenied, Folder, Fifo, Device, Socket, SymlinkLoop, ReadFailed, TooLarge,
        // its bytes
        TooLargeToSave, NulByte, InvalidUtf8, NotJson, TooDeep, DuplicateKey, NotObject,
        // what it holds
        WrongFormat, BadVersion, NewerVersion, MissingLayout, UnknownLayout, NotText,
        MissingFields, FieldsNotObject, MissingField, ExtraField, FieldNotText, FieldTooLong,
        FieldOtherCharacter, FieldSecondSeparator, FieldMinus,
        ReadingNotAllowed, ReadingNotObject, ReadingMissing, ReadingUnknownKey, ReadingChart,
        ReadingRow, ReadingValue,
        BalanceNotList, BalanceEntryNotObject, BalanceMissing, BalanceUnknownKey, BalanceMethod, BalanceDate,
        BalanceValue, BalanceNotObject, BalanceNotPositive, BalanceNegative, BalanceBandOrder,
        BandNotObject, BandMissing, BandUnknownKey, BandValue, BandOrder,
        SurfacesNotObject, SurfaceUnknown, SurfaceNotObject, SurfaceUnknownKey, SurfaceMissing, PanelsNotList,
        PanelCount, PanelNotObject, PanelMissing, PanelUnknownKey, PanelValue, PanelTooLong, PanelMinus, PanelSpanZero,
        SurfaceOutline,
        // saving
        SaveFolderMissing, SaveAccessDenied, SaveReadOnly, SaveNoSpace, SaveIsFolder,
        SaveNotRegular, SaveFailed, SaveTooLarge,
        SaveForeignLink, SaveSharedLink, SaveLinkNotToOwn,  // detail: the link's target
        SaveFileReadOnly,
    };
    Code code = Code::NotJson;
    std::string file;    // the file as the user named it, UTF-8
    std::string detail;  // the field, key, character, layout, number ... the message names
    std::string detail2;
    std::size_t line = 0, column = 0;  // NotJson, TooDeep, NulByte, InvalidUtf8, DuplicateKey
    int number = 0;                    // ReadFailed: errno; PanelCount: the panels
    std::size_t panel = 0;             // the panel's number from 1; 0: the surface's root
    std::string detail3;               // SurfaceOutline: the value the panels give
    // The message says the model cannot be saved rather than opened (also
    // for a model that would not read back).
    bool saving = false;

    // What is wrong, in one sentence.
    std::string Reason(Language language = Language::Czech) const;
    // The whole message: the file and the reason.
    std::string Message(Language language = Language::Czech) const;
};

// A model, or why there is none.
template <class T>
class Expected {
public:
    Expected(T value) : v_(std::move(value)) {}
    Expected(Error error) : v_(std::move(error)) {}
    bool has_value() const { return v_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    const T& value() const { return std::get<0>(v_); }
    T& value() { return std::get<0>(v_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

// A model from a file's bytes; file names it in the messages.
Expected<Model> Parse(std::string_view bytes, std::string_view file);
// Reads the file at path (bytes as the system takes them); shown names it in
// the messages (the path itself when empty). Refuses a folder, a FIFO, a
// device and a socket without waiting on them, and a file over
// kMaxFileSize before reading it.
Expected<Model> Read(const std::string& path, std::string_view shown = {});

// Why a model cannot be written so that it reads back (a text no field
// takes, a reading in a layout without a chart ...): the reading checks,
// the same messages. Nothing when it can.
std::optional<Error> Check(const Model& model, std::string_view file);
// The file's bytes: UTF-8, LF line ends, keys in a fixed order, the unknown
// keys after the known ones.
std::string Serialize(const Model& model);

// Shortest text of a double that reads back to the same double, without an
// exponent ("0.2613405987102233"), and the reading of such a text.
std::string ExactText(double value);
std::optional<double> FromExactText(std::string_view text);

}  // namespace lumavek::model
