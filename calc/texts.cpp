/*
 * Builds the arguments of a text and renders code and arguments into a sentence. The Arg functions
 * only record a value and how it is to be written; rounding, separator and language are applied
 * when Render walks the pattern and calls ArgText for each placeholder. ArgText calls Render again
 * for an argument that is itself a text, so a nested word follows the same format. The tables are
 * tied to the enum: keys and Czech patterns are read by the code's number, while English is first
 * sorted into place by EnglishByCode. TextKey and TextCodeOf translate between codes and their
 * stable keys.
 */
#include "calc/texts.h"

#include <array>
#include <charconv>

#include "calc/catalogue.h"
#include "numbers/numbers.h"

namespace lumavek {

namespace {

using C = TTextCode;

// TextKey reads this table by position and TextCodeOf searches it by text. A new code needs its
// row at the same place as in the enum, with a key no other row has, or the search would return
// the earlier code. Programs read these keys, so changing one breaks its readers even though the
// code still compiles.
constexpr detail::TPattern kKeys[] = {
    {C::NoteCgAheadOfRoot, "note-cg-ahead-of-root"},
    {C::NoteCgBehindRoot, "note-cg-behind-root"},
    {C::NoteMarginNegative, "note-margin-negative"},
    {C::NoteMarginLarge, "note-margin-large"},
    {C::NoteTipChordLarger, "note-tip-chord-larger"},
    {C::NoteTailArmShort, "note-tail-arm-short"},
    {C::NoteTailArmShortEquivalent, "note-tail-arm-short-equivalent"},
    {C::NoteStaggerLarge, "note-stagger-large"},
    {C::NoteForeplaneArmShort, "note-foreplane-arm-short"},
    {C::NoteAspectRatioOffChart, "note-aspect-ratio-off-chart"},
    {C::WordWing, "word-wing"},
    {C::WordTailplane, "word-tailplane"},
    {C::WordUpperWing, "word-upper-wing"},
    {C::WordLowerWing, "word-lower-wing"},
    {C::WordForeplane, "word-foreplane"},
    {C::WordOfWing, "word-of-wing"},
    {C::WordOfEquivalentWing, "word-of-equivalent-wing"},
    {C::AssumptionClassicQuarter, "assumption-classic-quarter"},
    {C::AssumptionClassicNeutralPoint, "assumption-classic-neutral-point"},
    {C::AssumptionBiplaneEquivalent, "assumption-biplane-equivalent"},
    {C::AssumptionBiplaneQuarter, "assumption-biplane-quarter"},
    {C::AssumptionBiplaneNeutralPoint, "assumption-biplane-neutral-point"},
    {C::AssumptionBiplaneInterference, "assumption-biplane-interference"},
    {C::AssumptionCanardQuarter, "assumption-canard-quarter"},
    {C::AssumptionCanardLiftSlope, "assumption-canard-lift-slope"},
    {C::AssumptionCanardNeutralPoint, "assumption-canard-neutral-point"},
    {C::AssumptionCanardPercentPositive, "assumption-canard-percent-positive"},
    {C::AssumptionWingQuarter, "assumption-wing-quarter"},
    {C::AssumptionWingChart, "assumption-wing-chart"},
    {C::AssumptionWingChartRange, "assumption-wing-chart-range"},
    {C::AssumptionWingMac, "assumption-wing-mac"},
    {C::AssumptionWingNoFins, "assumption-wing-no-fins"},
    {C::AssumptionPanelsMac, "assumption-panels-mac"},
    {C::AssumptionWingLattice, "assumption-wing-lattice"},
    {C::AssumptionWingLatticeShape, "assumption-wing-lattice-shape"},
    {C::AssumptionMarginOfMac, "assumption-margin-of-mac"},
    {C::AssumptionRounded, "assumption-rounded"},
    {C::AssumptionNoFuselage, "assumption-no-fuselage"},
    {C::ReadingDiffers, "reading-differs"},
    {C::ReadingOutcomeUnstable, "reading-outcome-unstable"},
    {C::ReadingOutcomeApart, "reading-outcome-apart"},
    {C::ReadingBehindNeutralPoint, "reading-behind-neutral-point"},
    {C::ReadingBehindStatus, "reading-behind-status"},
    {C::WordAtNeutralPoint, "word-at-neutral-point"},
    {C::WordBehindNeutralPoint, "word-behind-neutral-point"},
    {C::WordAheadOfCg, "word-ahead-of-cg"},
    {C::WordBehindCg, "word-behind-cg"},
    {C::DetailsSurfaces, "details-surfaces"},
    {C::DetailsSurface, "details-surface"},
    {C::DetailsSurfaceMac, "details-surface-mac"},
    {C::DetailsSurfaceMacOwnRoot, "details-surface-mac-own-root"},
    {C::DetailsPanel, "details-panel"},
    {C::DetailsTail, "details-tail"},
    {C::DetailsEquivalentWing, "details-equivalent-wing"},
    {C::DetailsForeplane, "details-foreplane"},
    {C::DetailsFlyingWing, "details-flying-wing"},
    {C::DetailsChart, "details-chart"},
    {C::DetailsNoChart, "details-no-chart"},
    {C::DetailsFlyingWingLattice, "details-flying-wing-lattice"},
    {C::DetailsReading, "details-reading"},
    {C::DetailsMarker, "details-marker"},
    {C::DetailsDifference, "details-difference"},
    {C::DetailsMeanChord, "details-mean-chord"},
    {C::DetailsNeutralPoint, "details-neutral-point"},
    {C::DetailsCg, "details-cg"},
    {C::DetailsRange, "details-range"},
    {C::DetailsRangeRow, "details-range-row"},
    {C::DetailsAssumptions, "details-assumptions"},
    {C::DetailsNotes, "details-notes"},
    {C::DetailsSteps, "details-steps"},
    {C::DetailsStep, "details-step"},
    {C::SurfaceWing, "surface-wing"},
    {C::SurfaceTailplane, "surface-tailplane"},
    {C::SurfaceUpperWing, "surface-upper-wing"},
    {C::SurfaceLowerWing, "surface-lower-wing"},
    {C::SurfaceForeplane, "surface-foreplane"},
    {C::VerdictNoseHeavy, "verdict-nose-heavy"},
    {C::VerdictWithin, "verdict-within"},
    {C::VerdictBehind, "verdict-behind"},
    {C::VerdictUnstable, "verdict-unstable"},
    {C::VerdictNoseHeavyShort, "verdict-nose-heavy-short"},
    {C::VerdictWithinShort, "verdict-within-short"},
    {C::VerdictBehindShort, "verdict-behind-short"},
    {C::VerdictUnstableShort, "verdict-unstable-short"},
    {C::BalanceMass, "balance-mass"},
    {C::BalanceCg, "balance-cg"},
    {C::BalanceCgUncertain, "balance-cg-uncertain"},
    {C::BalanceMargin, "balance-margin"},
    {C::BalanceMarginUncertain, "balance-margin-uncertain"},
    {C::BalanceVerdict, "balance-verdict"},
    {C::AdviceHeldBallast, "advice-held-ballast"},
    {C::AdviceWithin, "advice-within"},
    {C::AdviceWithinApart, "advice-within-apart"},
    {C::AdviceTargetOutsideBand, "advice-target-outside-band"},
    {C::AdviceEither, "advice-either"},
    {C::AdviceOne, "advice-one"},
    {C::AdviceShiftNeedsMass, "advice-shift-needs-mass"},
    {C::AdviceShiftNeedsPlace, "advice-shift-needs-place"},
    {C::WayBallast, "way-ballast"},
    {C::WayBattery, "way-battery"},
    {C::WayBatteryUnlikely, "way-battery-unlikely"},
    {C::WordAhead, "word-ahead"},
    {C::WordBehind, "word-behind"},
    {C::WordOnNose, "word-on-nose"},
    {C::WordOnTail, "word-on-tail"},
    {C::WordForwards, "word-forwards"},
    {C::WordBackwards, "word-backwards"},
    {C::BalanceNoteNotKept, "balance-note-not-kept"},
    {C::BalanceNoteDiffers, "balance-note-differs"},
    {C::BalanceNoteTodayMargin, "balance-note-today-margin"},
    {C::BalanceNoteTodayMarginTarget, "balance-note-today-margin-target"},
    {C::BalanceNoteTodayTarget, "balance-note-today-target"},
    {C::BalanceNoteHeldAtThen, "balance-note-held-at-then"},
    {C::BalanceNoteHeldAtToday, "balance-note-held-at-today"},
    {C::BalanceInputMeanChord, "balance-input-mean-chord"},
    {C::BalanceInputBallastAt, "balance-input-ballast-at"},
    {C::BalanceInputBallastAtTarget, "balance-input-ballast-at-target"},
    {C::BalanceInputCg, "balance-input-cg"},
    {C::BalanceInputMass, "balance-input-mass"},
    {C::BalanceInputSupports, "balance-input-supports"},
    {C::BalanceInputFrontMass, "balance-input-front-mass"},
    {C::BalanceInputRearMass, "balance-input-rear-mass"},
    {C::BalanceInputSupportsApart, "balance-input-supports-apart"},
    {C::BalanceInputHeldAt, "balance-input-held-at"},
    {C::BalanceInputTailX, "balance-input-tail-x"},
    {C::BalanceInputTailMass, "balance-input-tail-mass"},
    {C::BalanceInputTailAtTarget, "balance-input-tail-at-target"},
    {C::BalanceInputTailBehindTarget, "balance-input-tail-behind-target"},
    {C::BalanceInputBallastAhead, "balance-input-ballast-ahead"},
    {C::BalanceInputMassOverTail, "balance-input-mass-over-tail"},
    {C::BalanceInputScaleStep, "balance-input-scale-step"},
    {C::BalanceInputPositionStep, "balance-input-position-step"},
    {C::BalanceInputBatteryMass, "balance-input-battery-mass"},
    {C::MethodMeasured, "method-measured"},
    {C::MethodTwoSupports, "method-two-supports"},
    {C::MethodHeldAtTarget, "method-held-at-target"},
    {C::EvaluateReadingOtherChart, "evaluate-reading-other-chart"},
    {C::EvaluateOffChart, "evaluate-off-chart"},
    {C::CalcDetails, "calc-details"},
    {C::CalcBalanceChecks, "calc-balance-checks"},
    {C::CalcBalanceNote, "calc-balance-note"},
    {C::CalcModelName, "calc-model-name"},
    {C::CalcModelNote, "calc-model-note"},
    {C::CalcStage1, "calc-stage1"},
    {C::CalcChart, "calc-chart"},
    {C::CalcNoChart, "calc-no-chart"},
    {C::CalcNoChartPanels, "calc-no-chart-panels"},
    {C::CalcAcFractionFinal, "calc-ac-fraction-final"},
    {C::CalcAcFractionReading, "calc-ac-fraction-reading"},
    {C::CalcAcFractionMarker, "calc-ac-fraction-marker"},
    {C::CalcAcFractionLattice, "calc-ac-fraction-lattice"},
    {C::CalcSurfacePanels, "calc-surface-panels"},
    {C::CalcPanel, "calc-panel"},
    {C::CalcCgFrom, "calc-cg-from"},
    {C::CalcCgAhead, "calc-cg-ahead"},
    {C::CalcCgBehind, "calc-cg-behind"},
    {C::CalcCgOnEdge, "calc-cg-on-edge"},
    {C::CalcPercent, "calc-percent"},
    {C::CalcResult, "calc-result"},
    {C::CalcResultFromMarker, "calc-result-from-marker"},
    {C::DrawingCg, "drawing-cg"},
    {C::DrawingCgFromMarkerNoReading, "drawing-cg-from-marker-no-reading"},
    {C::DrawingCgFromMarker, "drawing-cg-from-marker"},
    {C::DrawingCgFromReading, "drawing-cg-from-reading"},
    {C::DrawingAheadOfRoot, "drawing-ahead-of-root"},
    {C::DrawingBehindRoot, "drawing-behind-root"},
    {C::DrawingOnRoot, "drawing-on-root"},
    {C::DrawingResult, "drawing-result"},
    {C::DrawingTooLarge, "drawing-too-large"},
    {C::DrawingMovedAhead, "drawing-moved-ahead"},
    {C::DrawingMovedBehind, "drawing-moved-behind"},
    {C::DrawingCgMark, "drawing-cg-mark"},
    {C::DrawingUnnamed, "drawing-unnamed"},
    {C::DrawingLayout, "drawing-layout"},
    {C::DrawingMarginUnit, "drawing-margin-unit"},
    {C::DrawingMargin, "drawing-margin"},
    {C::DrawingBand, "drawing-band"},
    {C::DrawingProgram, "drawing-program"},
    {C::DrawingDateFormat, "drawing-date-format"},
    {C::DrawingPrinterCorrection, "drawing-printer-correction"},
    {C::DrawingMac, "drawing-mac"},
    {C::DrawingDatum, "drawing-datum"},
    {C::DrawingCgAt, "drawing-cg-at"},
    {C::DrawingNpAt, "drawing-np-at"},
    {C::DrawingSpan, "drawing-span"},
    {C::DrawingSurfaceSpan, "drawing-surface-span"},
    {C::DrawingNeutralPoint, "drawing-neutral-point"},
    {C::DrawingBandLabel, "drawing-band-label"},
    {C::LegendCompact, "legend-compact"},
    {C::LegendTrue, "legend-true"},
    {C::LegendHeading, "legend-heading"},
    {C::LegendCg, "legend-cg"},
    {C::LegendNeutralPoint, "legend-neutral-point"},
    {C::LegendBand, "legend-band"},
    {C::LegendMac, "legend-mac"},
    {C::LegendConstruction, "legend-construction"},
    {C::LegendJoint, "legend-joint"},
    {C::LegendCentreLine, "legend-centre-line"},
    {C::LegendOverlap, "legend-overlap"},
    {C::LegendCross, "legend-cross"},
    {C::LegendMeasure, "legend-measure"},
    {C::LegendPageMap, "legend-page-map"},
    {C::TemplateTrueScale, "template-true-scale"},
    {C::TemplateCorrection, "template-correction"},
    {C::TemplateCorrectionPrinter, "template-correction-printer"},
    {C::TemplateTestSheet, "template-test-sheet"},
    {C::TemplateTestSheetPrinter, "template-test-sheet-printer"},
    {C::TemplateTestSheetMeasure, "template-test-sheet-measure"},
    {C::TemplateTooManySheets, "template-too-many-sheets"},
    {C::TemplateSheet, "template-sheet"},
    {C::RulerHeading, "ruler-heading"},
    {C::RulerInstruction, "ruler-instruction"},
    {C::RulerStop, "ruler-stop"},
    {C::RulerTrailingEdge, "ruler-trailing-edge"},
    {C::RulerNeutralPoint, "ruler-neutral-point"},
    {C::RulerPiece, "ruler-piece"},
    {C::RulerFooterSheet, "ruler-footer-sheet"},
    {C::RulerFooter, "ruler-footer"},
    {C::FileCannotWrite, "file-cannot-write"},
    {C::FileNameNotUtf8, "file-name-not-utf8"},
    {C::FilePdfTitleTemplate, "file-pdf-title-template"},
    {C::FilePdfTitleRuler, "file-pdf-title-ruler"},
    {C::FileSvgTitle, "file-svg-title"},
    {C::FileSvgDescription, "file-svg-description"},
    {C::FilePngTooLarge, "file-png-too-large"},
    {C::FilePngNoMemory, "file-png-no-memory"},
    {C::FilePngCannotSave, "file-png-cannot-save"},
    {C::FilePngCannotMake, "file-png-cannot-make"},
    {C::FilePdfCannotMake, "file-pdf-cannot-make"},
    {C::PrinterUnnamed, "printer-unnamed"},
    {C::PrinterNamed, "printer-named"},
    {C::PrinterPortrait, "printer-portrait"},
    {C::PrinterLandscape, "printer-landscape"},
    {C::PrinterLayoutProblem, "printer-layout-problem"},
    {C::PrinterPaperProblem, "printer-paper-problem"},
};
// The count is derived from PrinterPaperProblem, the last enumerator. A code added after it would
// not be counted, so new ones go before it, or kTextCodeCount has to name the new last one.
static_assert(std::size(kKeys) == kTextCodeCount, "every code has its key");
// The size alone would not notice two swapped rows, and TextKey would then hand out the key of
// another code.
static_assert(detail::InCodeOrder(kKeys), "the keys are listed in the codes' order");

// English by code; null where it has none.
const std::array<const char*, kTextCodeCount>& EnglishByCode()
{
    // Filled once, on the first call, and only read afterwards; the language makes the
    // initialisation of a local static happen once even when several threads arrive together.
    static const std::array<const char*, kTextCodeCount> table = [] {
        // The empty braces set each entry to null, which is how CataloguePattern later recognises
        // a code without English.
        std::array<const char*, kTextCodeCount> t{};
        // Each row is placed by its own code, so the English catalogue may leave codes out and
        // list its rows in any order.
        for (std::size_t i = 0; i < detail::kEnglishCount; ++i)
            t[static_cast<std::size_t>(detail::kEnglish[i].Code)] = detail::kEnglish[i].Text;
        return t;
    }();
    return table;
}

// For example 0.25 with 3 decimals and a comma is first written "0.250" and then becomes "0,250".
std::string FixedText(double value, int decimals, std::string_view sep)
{
    // Fixed notation writes a large value out in full: the largest double has 309 digits before
    // the point. With a sign and the point that leaves room for 89 decimals.
    char buf[400];
    // std::to_chars ignores the locale, so the decimal point is a '.' here whatever the system's
    // settings, and the search below can rely on it. The text is not null-terminated; its end is
    // r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text(buf, r.ptr);
    // With 0 decimals there is no point and the text stays as it is. The separator may be longer
    // than one character, since replace lets the text grow.
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, sep);
    return text;
}

// The kind decides which fields of the argument count; the others keep their defaults and are not
// looked at. A new kind needs a case here as well as a function that builds it.
std::string ArgText(const TTextArg& a, const TFormat& format)
{
    switch (a.Kind) {
    // Digit is a power of ten here: -2 turns 7.6789 into 7.68 before it is written. Rounding this
    // late leaves the full value in the argument.
    case TTextArg::TKind::Number: return NumberToText(RoundToDigit(a.Value, a.Digit), format.Separator);
    case TTextArg::TKind::Exact: return NumberToText(a.Value, format.Separator);
    // The same field is a count of decimals in this case, so 3 means three places after the point,
    // where a Number would need -3.
    case TTextArg::TKind::Fixed: return FixedText(a.Value, a.Digit, format.Separator);
    case TTextArg::TKind::Integer: {
        // The value was a long long before IntegerArg stored it as a double; casting it back keeps
        // a decimal point out of the text.
        std::string text = std::to_string(static_cast<long long>(a.Value));
        // Width 4 turns "12" into two spaces and "12"; a longer number is left whole. The
        // comparison must come first: the subtraction is unsigned and would wrap to a huge count
        // if the text were longer than the width.
        if (static_cast<int>(text.size()) < a.Width) text.insert(0, a.Width - text.size(), ' ');
        return text;
    }
    case TTextArg::TKind::Text: {
        // TextArg puts exactly one text in the vector, but an argument filled by hand may have
        // none; front() on an empty vector would be undefined.
        if (a.Text.empty()) return {};
        std::string text = Render(a.Text.front(), format);
        // Only a to z are raised. A Czech letter with a diacritic starts with a byte outside that
        // range in UTF-8 and stays small, since changing a single byte of it would spoil the
        // character.
        if (a.Capital && !text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
        return text;
    }
    case TTextArg::TKind::Verbatim:
        // English is used only if the argument brings one. Arguments from VerbatimArg do not, so
        // units and the user's own texts read the same in both languages.
        return format.Lang == Language::English && !a.English.empty() ? a.English : a.Verbatim;
    }
    // Reached only if Kind holds none of the enumerators; the argument then writes nothing.
    return {};
}

}  // namespace

TTextArg NumberArg(double value, int digit)
{
    TTextArg a;
    a.Kind = TTextArg::TKind::Number;
    a.Value = value;
    // Negative for decimals: -2 keeps hundredths, 0 whole numbers, 1 tens.
    a.Digit = digit;
    return a;
}

// Carries no digit, because ArgText writes this kind without rounding.
TTextArg ExactArg(double value)
{
    TTextArg a;
    a.Kind = TTextArg::TKind::Exact;
    a.Value = value;
    return a;
}

TTextArg FixedArg(double value, int decimals)
{
    TTextArg a;
    a.Kind = TTextArg::TKind::Fixed;
    a.Value = value;
    // Shares the field with NumberArg but not its sense: here it is a positive count of decimals,
    // and to_chars pads with zeros up to it.
    a.Digit = decimals;
    return a;
}

TTextArg IntegerArg(long long value, int width)
{
    TTextArg a;
    a.Kind = TTextArg::TKind::Integer;
    // All kinds of number share one double, which holds integers exactly up to 2^53, that is
    // 9007199254740992; beyond that neighbouring values can merge.
    a.Value = static_cast<double>(value);
    a.Width = width;
    return a;
}

// For codes whose pattern needs no arguments. The word is looked up only when the surrounding text
// is rendered, so it takes that text's language.
TTextArg WordArg(TTextCode code) { return TextArg(TText{code, {}}); }

TTextArg TextArg(TText text, bool capital)
{
    TTextArg a;
    a.Kind = TTextArg::TKind::Text;
    a.Capital = capital;
    // TTextArg and TText contain each other, so the nested text sits in a vector, which may be
    // declared before TText is complete. Exactly one is pushed; ArgText reads only the first.
    a.Text.push_back(std::move(text));
    return a;
}

TTextArg VerbatimArg(std::string text)
{
    // Kind is not set, because its default is already Verbatim; changing that default in the
    // struct would break this function and NameArg.
    TTextArg a;
    a.Verbatim = std::move(text);
    return a;
}

TTextArg NameArg(std::string czech, std::string english)
{
    // A verbatim argument with a second wording. If english is empty, ArgText shows the Czech in
    // either language.
    TTextArg a = VerbatimArg(std::move(czech));
    a.English = std::move(english);
    return a;
}

std::string_view CataloguePattern(TTextCode code, Language language)
{
    const auto i = static_cast<std::size_t>(code);
    // One comparison covers both ends: a negative code becomes a huge value when cast to the
    // unsigned type, so it fails the test like one past the last code.
    if (i >= static_cast<std::size_t>(kTextCodeCount)) return {};
    if (language == Language::English) {
        const char* text = EnglishByCode()[i];
        // The null has to be caught here, since building a string_view from a null pointer is
        // undefined.
        return text ? text : std::string_view();
    }
    // Read by position, so the Czech catalogue must list every code in the enum's order, unlike
    // the English one.
    return detail::kCzech[i].Text;
}

std::string Render(const TText& text, const TFormat& format)
{
    std::string_view pattern = CataloguePattern(text.Code, format.Lang);
    // An English pattern that is present but empty falls back to Czech too. A code out of range
    // has neither, and the result is an empty string.
    if (pattern.empty()) pattern = CataloguePattern(text.Code, Language::Czech);
    std::string out;
    // The 16 is only a little spare room for the arguments; longer ones make the string grow.
    out.reserve(pattern.size() + 16);
    // One pass over the pattern. What an argument inserts goes straight to out and is not scanned
    // again, so a user's name containing "{0}" is shown as typed. Patterns may repeat arguments or
    // use them in another order, which lets each language keep its own word order.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{n}" with one digit: no text has ten arguments.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            // In "{0} = {1}" the first placeholder is at i = 0: the '1' or '0' between the braces
            // minus the character '0' gives the index, here 0.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            // A placeholder without a matching argument disappears from the text, and surplus
            // arguments are ignored.
            if (n < text.Args.size()) out += ArgText(text.Args[n], format);
            // Skips the digit and the closing brace; the loop's own step skips the opening one, so
            // i goes from 0 to 3.
            i += 2;
        } else {
            // Everything else is copied byte by byte, which keeps UTF-8 sequences whole; a brace
            // that starts no placeholder is written as it stands.
            out += pattern[i];
        }
    }
    return out;
}

// Keeps the order and the number of the texts: one that renders to nothing still takes its place
// as an empty string.
std::vector<std::string> Render(const std::vector<TText>& texts, const TFormat& format)
{
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const TText& t : texts) out.push_back(Render(t, format));
    return out;
}

const char* TextKey(TTextCode code)
{
    const auto i = static_cast<std::size_t>(code);
    // Safe to index because the static_asserts tie the table to the enum; a code out of range
    // gives "", not null, so the result can always be used as a string.
    return i < static_cast<std::size_t>(kTextCodeCount) ? kKeys[i].Text : "";
}

std::optional<TTextCode> TextCodeOf(std::string_view key)
{
    // Compares the whole key, and case counts. The search runs through the table from the start,
    // and a key it does not hold gives nullopt, which the caller has to check.
    for (const detail::TPattern& k : kKeys)
        if (key == k.Text) return k.Code;
    return std::nullopt;
}

}  // namespace lumavek
