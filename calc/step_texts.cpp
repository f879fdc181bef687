/*
 * Turns a calculation step's identifier into what the reader sees: a Czech and an English name, a
 * unit and a number of decimals. StepText cuts off a surface prefix such as "Upper.", looks the
 * rest up in a constant table and puts the surface's name in front. StepLineText packs that result
 * and the step's value into the arguments of a DetailsStep text, so the language and the separator
 * are settled only at rendering, which StepLine does at once in Czech.
 */
#include "calc/step_texts.h"

#include <array>
#include <utility>

#include "numbers/text_format.h"

namespace lumavek {

namespace {

// A row is found by its id alone, so each id should stand in the table once; of two equal ones the
// first would win.
struct Entry {
    std::string_view id;
    const char* name;
    // Written without a leading space, which StepLineText adds. A pure number has "" and not null,
    // because the pointer is turned into a std::string.
    const char* unit;
    // A count of decimals, zero or more. StepLineText negates it into a power of ten: 3 rounds to
    // 10^-3, 0 to whole numbers. Negative is kept for identifiers the table lacks.
    int digits;
    const char* english;
};

// The one table of the steps' texts. Areas and arms in dm, as the
// calculation holds them; lengths and positions in mm behind the leading
// edge of their own surface's root.
constexpr std::array kSteps{
    // classic, biplane, canard
    Entry{"WingMacLe", "náběžná hrana SAT křídla", "mm", 2, "wing's MAC leading edge"},
    Entry{"WingMac", "hloubka SAT křídla", "mm", 2, "wing's MAC"},
    Entry{"WingAcPos", "aerodynamický střed křídla", "mm", 2, "wing's aerodynamic centre"},
    Entry{"TailMacLe", "náběžná hrana SAT VOP (od náběžné hrany jejího kořene)", "mm", 2, "tailplane's MAC leading edge (from its root's leading edge)"},
    Entry{"TailAcPos", "aerodynamický střed VOP (od náběžné hrany jejího kořene)", "mm", 2, "tailplane's aerodynamic centre (from its root's leading edge)"},
    Entry{"WingArea", "plocha křídla", "dm²", 2, "wing area"},
    Entry{"TailArea", "plocha VOP", "dm²", 2, "tailplane area"},
    Entry{"TailArm", "rameno VOP", "dm", 3, "tail arm"},
    Entry{"TailVolume", "objemový koeficient VOP", "", 4, "tail volume"},
    Entry{"TailShift", "posun neutrálního bodu vlivem VOP", "mm", 2, "neutral point shift by the tailplane"},
    Entry{"UpperArea", "plocha horního křídla", "dm²", 2, "upper wing area"},
    Entry{"LowerArea", "plocha dolního křídla", "dm²", 2, "lower wing area"},
    Entry{"EquivalentMac", "hloubka náhradní SAT", "mm", 2, "equivalent MAC"},
    Entry{"StaggerShift", "posun náhradní SAT vlivem přesazení", "mm", 2, "equivalent MAC shift by the stagger"},
    Entry{"EquivalentAc", "aerodynamický střed náhradního křídla", "mm", 2, "equivalent wing's aerodynamic centre"},
    Entry{"ForeplaneArea", "plocha přední plochy", "dm²", 2, "foreplane area"},
    Entry{"WingAspectRatio", "štíhlost křídla", "", 2, "wing aspect ratio"},
    Entry{"ForeplaneAspectRatio", "štíhlost přední plochy", "", 2, "foreplane aspect ratio"},
    Entry{"ForeplaneArm", "rameno přední plochy", "dm", 3, "foreplane arm"},
    Entry{"ForeplaneVolume", "objemový koeficient přední plochy", "", 4, "foreplane volume"},
    Entry{"ForeplaneShift", "posun neutrálního bodu vlivem přední plochy", "mm", 2, "neutral point shift by the foreplane"},
    Entry{"MarginLength", "délka těžištní rezervy", "mm", 2, "static margin length"},
    Entry{"CgRaw", "těžiště před zaokrouhlením", "mm", 4, "CG before rounding"},
    Entry{"CgPosition", "těžiště", "mm", 2, "CG"},
    Entry{"CgPercent", "těžiště v % hloubky u kořene", "%", 2, "CG in % of the root chord"},
    // flying wing
    Entry{"QcOffset", "posun čtvrtinové čáry na konci křídla", "mm", 2, "quarter-chord line offset at the tip"},
    Entry{"QcSlope", "sklon čtvrtinové čáry", "", 4, "quarter-chord line slope"},
    Entry{"SweepDeg", "šípovitost čtvrtinové čáry", "°", 2, "quarter-chord sweep"},
    Entry{"MacQcShift", "posun čtvrtinové čáry v místě SAT", "mm", 2, "quarter-chord line shift at the MAC"},
    Entry{"AspectRatio", "štíhlost křídla", "", 2, "wing aspect ratio"},
    Entry{"Taper", "zúžení křídla", "", 3, "wing taper"},
    Entry{"Chart", "graf", "", 0, "chart"},
    Entry{"AcFraction", "aerodynamický střed", "x/bSAT", 3, "aerodynamic centre"},
    Entry{"AcDistance", "aerodynamický střed od náběžné hrany SAT", "mm", 2, "aerodynamic centre from the MAC's leading edge"},
    // a panel's (and the flying wing's own) geometry
    Entry{"SemiSpan", "polorozpětí", "mm", 2, "half span"},
    Entry{"LeSlope", "sklon náběžné hrany", "", 4, "leading edge slope"},
    Entry{"MidOffset", "posun středu hloubky na konci", "mm", 2, "mid-chord offset at the tip"},
    Entry{"MidSlope", "sklon čáry středů hloubek", "", 4, "mid-chord line slope"},
    Entry{"MacStation", "poloha SAT od osy", "mm", 2, "MAC station from the centre line"},
    Entry{"MacMidShift", "posun středu SAT", "mm", 2, "MAC mid-chord shift"},
    Entry{"MacLe", "náběžná hrana SAT", "mm", 2, "MAC leading edge"},
    Entry{"Mac", "hloubka SAT", "mm", 2, "MAC"},
    Entry{"AcPos", "aerodynamický střed", "mm", 2, "aerodynamic centre"},
    Entry{"AreaDm2", "plocha", "dm²", 2, "area"},
};

// The surfaces whose panel geometry the steps hold, by the prefix.
struct Panel {
    // Ends with its dot, which keeps "TailArm" or "TailVolume" from being taken for a step of the
    // "Tail." panel.
    std::string_view prefix;
    const char* name;
    const char* english;
};
// With the prefix split off, one row of kSteps such as "Mac" serves each of these surfaces, so a
// new surface needs a row here and no copies of the geometry steps.
constexpr std::array kPanels{
    Panel{"Upper.", "horní křídlo", "upper wing"},
    Panel{"Lower.", "dolní křídlo", "lower wing"},
    Panel{"Tail.", "VOP", "tailplane"},
    Panel{"WingPanel.", "křídlo", "wing"},
    Panel{"ForeplanePanel.", "přední plocha", "foreplane"},
};

}  // namespace

// The view is passed by value, so cutting off the prefix below leaves the caller's identifier as
// it was.
TStepText StepText(std::string_view id)
{
    // Both stay empty for an identifier without a prefix, and the step's name then stands alone.
    std::string surface, surfaceEnglish;
    for (const Panel& p : kPanels)
        if (id.substr(0, p.prefix.size()) == p.prefix) {
            surface = std::string(p.name) + ": ";
            surfaceEnglish = std::string(p.english) + ": ";
            // "Upper.Mac" goes on as "Mac", the form in which kSteps lists it; with the prefix
            // left on, no row would match.
            id.remove_prefix(p.prefix.size());
        }
    // The whole remaining identifier has to match, so "Mac" does not find "MacLe". The braces fill
    // TStepText in the order of its members.
    for (const Entry& e : kSteps)
        if (e.id == id) return {surface + e.name, e.unit, e.digits, surfaceEnglish + e.english};
    // The -1 tells StepLineText to show the value unrounded. A surface already recognised is kept:
    // "Upper.Foo" becomes "horní křídlo: Foo".
    return {surface + std::string(id), "", -1, surfaceEnglish + std::string(id)};
}

TText StepLineText(const TNamedValue& step)
{
    const TStepText t = StepText(step.Name);
    // For "TailArm" with 7.6789 the digits are 3, so the number is rounded to 10^-3 and the unit
    // becomes " dm". The space travels with the unit, so a pure number gets no trailing blank.
    return {TTextCode::DetailsStep, {NameArg(t.Name, t.EnglishName), t.Digits < 0 ? ExactArg(step.Value) : NumberArg(step.Value, -t.Digits),
                                     VerbatimArg(t.Unit.empty() ? std::string() : " " + t.Unit)}};
}

std::string StepLine(const TNamedValue& step, std::string_view sep)
{
    return Render(StepLineText(step), CzechFormat(std::string(sep)));
}

}  // namespace lumavek
