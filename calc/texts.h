#pragma once
// What the calculation core says to its reader: a code and its arguments,
// never a finished sentence. A code names one text for good (its key, such
// as "reading-behind-neutral-point", is what programs read in JSON); the
// words come from one catalogue per language and the numbers are written
// with the separator of the format the output is written in, so that a
// note made during the calculation reads the same as the text around it
// wherever it is shown.
//
// The catalogues: catalogue_cs.cpp holds every text (Czech is the source
// language); catalogue_en.cpp holds every text in English. A language that
// lacks a code's text writes it in Czech.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/text_format.h"

namespace lumavek {

enum class TTextCode {
    // plausibility notes of the details
    NoteCgAheadOfRoot,
    NoteCgBehindRoot,
    NoteMarginNegative,
    NoteMarginLarge,
    NoteTipChordLarger,
    NoteTailArmShort,
    NoteTailArmShortEquivalent,
    NoteStaggerLarge,
    NoteForeplaneArmShort,
    NoteAspectRatioOffChart,
    // the surfaces as the notes name them
    WordWing,
    WordTailplane,
    WordUpperWing,
    WordLowerWing,
    WordForeplane,
    // the chord the margin refers to
    WordOfWing,
    WordOfEquivalentWing,
    // assumptions
    AssumptionClassicQuarter,
    AssumptionClassicNeutralPoint,
    AssumptionBiplaneEquivalent,
    AssumptionBiplaneQuarter,
    AssumptionBiplaneNeutralPoint,
    AssumptionBiplaneInterference,
    AssumptionCanardQuarter,
    AssumptionCanardLiftSlope,
    AssumptionCanardNeutralPoint,
    AssumptionCanardPercentPositive,
    AssumptionWingQuarter,
    AssumptionWingChart,
    AssumptionWingChartRange,
    AssumptionWingMac,
    AssumptionWingNoFins,
    AssumptionPanelsMac,
    AssumptionWingLattice,
    AssumptionWingLatticeShape,
    AssumptionMarginOfMac,
    AssumptionRounded,
    AssumptionNoFuselage,
    // a chart reading against the wing's own value
    ReadingDiffers,
    ReadingOutcomeUnstable,
    ReadingOutcomeApart,
    ReadingBehindNeutralPoint,
    ReadingBehindStatus,
    WordAtNeutralPoint,
    WordBehindNeutralPoint,
    WordAheadOfCg,
    WordBehindCg,
    // the details as text
    DetailsSurfaces,
    DetailsSurface,
    DetailsSurfaceMac,
    DetailsSurfaceMacOwnRoot,
    DetailsPanel,
    DetailsTail,
    DetailsEquivalentWing,
    DetailsForeplane,
    DetailsFlyingWing,
    DetailsChart,
    DetailsNoChart,
    DetailsFlyingWingLattice,
    DetailsReading,
    DetailsMarker,
    DetailsDifference,
    DetailsMeanChord,
    DetailsNeutralPoint,
    DetailsCg,
    DetailsRange,
    DetailsRangeRow,
    DetailsAssumptions,
    DetailsNotes,
    DetailsSteps,
    DetailsStep,
    SurfaceWing,
    SurfaceTailplane,
    SurfaceUpperWing,
    SurfaceLowerWing,
    SurfaceForeplane,
    // verdicts of a balance check, whole and in a word
    VerdictNoseHeavy,
    VerdictWithin,
    VerdictBehind,
    VerdictUnstable,
    VerdictNoseHeavyShort,
    VerdictWithinShort,
    VerdictBehindShort,
    VerdictUnstableShort,
    // the answer of a balance check
    BalanceMass,
    BalanceCg,
    BalanceCgUncertain,
    BalanceMargin,
    BalanceMarginUncertain,
    BalanceVerdict,
    AdviceHeldBallast,
    AdviceWithin,
    AdviceWithinApart,
    AdviceTargetOutsideBand,
    AdviceEither,
    AdviceOne,
    AdviceShiftNeedsMass,
    AdviceShiftNeedsPlace,
    WayBallast,
    WayBattery,
    WayBatteryUnlikely,
    WordAhead,
    WordBehind,
    WordOnNose,
    WordOnTail,
    WordForwards,
    WordBackwards,
    // what a check's answer rests on
    BalanceNoteNotKept,
    BalanceNoteDiffers,
    BalanceNoteTodayMargin,
    BalanceNoteTodayMarginTarget,
    BalanceNoteTodayTarget,
    BalanceNoteHeldAtThen,
    BalanceNoteHeldAtToday,
    // a balance check's input it cannot take
    BalanceInputMeanChord,
    BalanceInputBallastAt,
    BalanceInputBallastAtTarget,
    BalanceInputCg,
    BalanceInputMass,
    BalanceInputSupports,
    BalanceInputFrontMass,
    BalanceInputRearMass,
    BalanceInputSupportsApart,
    BalanceInputHeldAt,
    BalanceInputTailX,
    BalanceInputTailMass,
    BalanceInputTailAtTarget,
    BalanceInputTailBehindTarget,
    BalanceInputBallastAhead,
    BalanceInputMassOverTail,
    BalanceInputScaleStep,
    BalanceInputPositionStep,
    BalanceInputBatteryMass,
    // how a check was made
    MethodMeasured,
    MethodTwoSupports,
    MethodHeldAtTarget,
    // a model's result, as lumavek-calc says it
    EvaluateReadingOtherChart,
    EvaluateOffChart,
    CalcDetails,
    CalcBalanceChecks,
    CalcBalanceNote,
    // lumavek-calc's lines of a model's result
    CalcModelName,
    CalcModelNote,
    CalcStage1,
    CalcChart,
    CalcNoChart,
    CalcNoChartPanels,
    CalcAcFractionFinal,
    CalcAcFractionReading,
    CalcAcFractionMarker,
    CalcAcFractionLattice,
    CalcSurfacePanels,
    CalcPanel,
    CalcCgFrom,
    CalcCgAhead,
    CalcCgBehind,
    CalcCgOnEdge,
    CalcPercent,
    CalcResult,
    CalcResultFromMarker,
    // the drawing, its template and ruler strip, and their files
    DrawingCg,
    DrawingCgFromMarkerNoReading,
    DrawingCgFromMarker,
    DrawingCgFromReading,
    DrawingAheadOfRoot,
    DrawingBehindRoot,
    DrawingOnRoot,
    DrawingResult,
    DrawingTooLarge,
    DrawingMovedAhead,
    DrawingMovedBehind,
    DrawingCgMark,
    DrawingUnnamed,
    DrawingLayout,
    DrawingMarginUnit,
    DrawingMargin,
    DrawingBand,
    DrawingProgram,
    DrawingDateFormat,
    DrawingPrinterCorrection,
    DrawingMac,
    DrawingDatum,
    DrawingCgAt,
    DrawingNpAt,
    DrawingSpan,
    DrawingSurfaceSpan,
    DrawingNeutralPoint,
    DrawingBandLabel,
    LegendCompact,
    LegendTrue,
    LegendHeading,
    LegendCg,
    LegendNeutralPoint,
    LegendBand,
    LegendMac,
    LegendConstruction,
    LegendJoint,
    LegendCentreLine,
    LegendOverlap,
    LegendCross,
    LegendMeasure,
    LegendPageMap,
    TemplateTrueScale,
    TemplateCorrection,
    TemplateCorrectionPrinter,
    TemplateTestSheet,
    TemplateTestSheetPrinter,
    TemplateTestSheetMeasure,
    TemplateTooManySheets,
    TemplateSheet,
    RulerHeading,
    RulerInstruction,
    RulerStop,
    RulerTrailingEdge,
    RulerNeutralPoint,
    RulerPiece,
    RulerFooterSheet,
    RulerFooter,
    FileCannotWrite,
    FileNameNotUtf8,
    FilePdfTitleTemplate,
    FilePdfTitleRuler,
    FileSvgTitle,
    FileSvgDescription,
    FilePngTooLarge,
    FilePngNoMemory,
    FilePngCannotSave,
    FilePngCannotMake,
    FilePdfCannotMake,
    PrinterUnnamed,
    PrinterNamed,
    PrinterPortrait,
    PrinterLandscape,
    PrinterLayoutProblem,
    PrinterPaperProblem,
};
inline constexpr int kTextCodeCount = static_cast<int>(TTextCode::PrinterPaperProblem) + 1;

struct TText;

// One argument of a text: a number written with the format's separator, an
// integer, a word or a sentence of its own (written in the same format), or
// a text of the user's that is shown as it is.
struct TTextArg {
    enum class TKind { Number, Exact, Fixed, Integer, Text, Verbatim };
    TKind Kind = TKind::Verbatim;
    double Value = 0;
    int Digit = 0;          // Number: rounded to 10^Digit; Fixed: decimals kept
    int Width = 0;          // Integer: padded with spaces on the left to this width
    bool Capital = false;   // Text: its first (ASCII) letter a capital
    std::string Verbatim;
    std::string English;    // Verbatim: its English, where the words are the program's own
    std::vector<TText> Text;  // Text: exactly one
    bool operator==(const TTextArg&) const;
};

struct TText {
    TText() = default;
    TText(TTextCode code, std::vector<TTextArg> args = {}) : Code(code), Args(std::move(args)) {}
    TTextCode Code{};
    std::vector<TTextArg> Args;
    bool operator==(const TText&) const = default;
};
inline bool TTextArg::operator==(const TTextArg&) const = default;

// value rounded to 10^digit (as the windows show it, -2: hundredths).
TTextArg NumberArg(double value, int digit);
// Every digit: the shortest text of the window's fields (NumberToText).
TTextArg ExactArg(double value);
// A fixed number of decimals, trailing zeros kept (an x/bSAT: 3).
TTextArg FixedArg(double value, int decimals);
TTextArg IntegerArg(long long value, int width = 0);
TTextArg WordArg(TTextCode code);
TTextArg TextArg(TText text, bool capital = false);
TTextArg VerbatimArg(std::string text);
// A name of the program's own that is not a code (a calculation step's):
// its Czech and its English, chosen by the format's language.
TTextArg NameArg(std::string czech, std::string english);

// The text in the format: the pattern of its code in the format's language
// ("{0}" … for the arguments), Czech where that language has none.
std::string Render(const TText& text, const TFormat& format);
std::vector<std::string> Render(const std::vector<TText>& texts, const TFormat& format);

// The stable name of a code ("reading-behind-neutral-point"), and back.
const char* TextKey(TTextCode code);
std::optional<TTextCode> TextCodeOf(std::string_view key);

// The pattern a language's own catalogue holds for the code; empty when it
// has none (only English may lack one).
std::string_view CataloguePattern(TTextCode code, Language language);

}  // namespace lumavek
