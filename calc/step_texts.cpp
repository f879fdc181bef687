#include "calc/step_texts.h"

#include <array>
#include <utility>

#include "numbers/text_format.h"

namespace lumavek {

namespace {

struct Entry {
    std::string_view id;
    const char* name;
    const char* unit;
    int digits;
};

// The one table of the steps' texts. Areas and arms in dm, as the
// calculation holds them; lengths and positions in mm behind the leading
// edge of their own surface's root.
constexpr std::array kSteps{
    // classic, biplane, canard
    Entry{"WingMacLe", "náběžná hrana SAT křídla", "mm", 2},
    Entry{"WingMac", "hloubka SAT křídla", "mm", 2},
    Entry{"WingAcPos", "aerodynamický střed křídla", "mm", 2},
    Entry{"TailMacLe", "náběžná hrana SAT VOP (od náběžné hrany jejího kořene)", "mm", 2},
    Entry{"TailAcPos", "aerodynamický střed VOP (od náběžné hrany jejího kořene)", "mm", 2},
    Entry{"WingArea", "plocha křídla", "dm²", 2},
    Entry{"TailArea", "plocha VOP", "dm²", 2},
    Entry{"TailArm", "rameno VOP", "dm", 3},
    Entry{"TailVolume", "objemový koeficient VOP", "", 4},
    Entry{"TailShift", "posun neutrálního bodu vlivem VOP", "mm", 2},
    Entry{"UpperArea", "plocha horního křídla", "dm²", 2},
    Entry{"LowerArea", "plocha dolního křídla", "dm²", 2},
    Entry{"EquivalentMac", "hloubka náhradní SAT", "mm", 2},
    Entry{"StaggerShift", "posun náhradní SAT vlivem přesazení", "mm", 2},
    Entry{"EquivalentAc", "aerodynamický střed náhradního křídla", "mm", 2},
    Entry{"ForeplaneArea", "plocha přední plochy", "dm²", 2},
    Entry{"WingAspectRatio", "štíhlost křídla", "", 2},
    Entry{"ForeplaneAspectRatio", "štíhlost přední plochy", "", 2},
    Entry{"ForeplaneArm", "rameno přední plochy", "dm", 3},
    Entry{"ForeplaneVolume", "objemový koeficient přední plochy", "", 4},
    Entry{"ForeplaneShift", "posun neutrálního bodu vlivem přední plochy", "mm", 2},
    Entry{"MarginLength", "délka těžištní rezervy", "mm", 2},
    Entry{"CgRaw", "těžiště před zaokrouhlením", "mm", 4},
    Entry{"CgPosition", "těžiště", "mm", 2},
    Entry{"CgPercent", "těžiště v % hloubky u kořene", "%", 2},
    // flying wing
    Entry{"QcOffset", "posun čtvrtinové čáry na konci křídla", "mm", 2},
    Entry{"QcSlope", "sklon čtvrtinové čáry", "", 4},
    Entry{"SweepDeg", "šípovitost čtvrtinové čáry", "°", 2},
    Entry{"MacQcShift", "posun čtvrtinové čáry v místě SAT", "mm", 2},
    Entry{"AspectRatio", "štíhlost křídla", "", 2},
    Entry{"Taper", "zúžení křídla", "", 3},
    Entry{"Chart", "graf", "", 0},
    Entry{"AcFraction", "aerodynamický střed", "x/bSAT", 3},
    Entry{"AcDistance", "aerodynamický střed od náběžné hrany SAT", "mm", 2},
    // a panel's (and the flying wing's own) geometry
    Entry{"SemiSpan", "polorozpětí", "mm", 2},
    Entry{"LeSlope", "sklon náběžné hrany", "", 4},
    Entry{"MidOffset", "posun středu hloubky na konci", "mm", 2},
    Entry{"MidSlope", "sklon čáry středů hloubek", "", 4},
    Entry{"MacStation", "poloha SAT od osy", "mm", 2},
    Entry{"MacMidShift", "posun středu SAT", "mm", 2},
    Entry{"MacLe", "náběžná hrana SAT", "mm", 2},
    Entry{"Mac", "hloubka SAT", "mm", 2},
    Entry{"AcPos", "aerodynamický střed", "mm", 2},
    Entry{"AreaDm2", "plocha", "dm²", 2},
};

// The surfaces whose panel geometry the steps hold, by the prefix.
constexpr std::array kPanels{
    std::pair<std::string_view, const char*>{"Upper.", "horní křídlo"},
    std::pair<std::string_view, const char*>{"Lower.", "dolní křídlo"},
    std::pair<std::string_view, const char*>{"Tail.", "VOP"},
    std::pair<std::string_view, const char*>{"WingPanel.", "křídlo"},
    std::pair<std::string_view, const char*>{"ForeplanePanel.", "přední plocha"},
};

}  // namespace

TStepText StepText(std::string_view id)
{
    std::string surface;
    for (const auto& [prefix, name] : kPanels)
        if (id.substr(0, prefix.size()) == prefix) {
            surface = std::string(name) + ": ";
            id.remove_prefix(prefix.size());
        }
    for (const Entry& e : kSteps)
        if (e.id == id) return {surface + e.name, e.unit, e.digits};
    return {surface + std::string(id), "", -1};
}

TText StepLineText(const TNamedValue& step)
{
    const TStepText t = StepText(step.Name);
    return {TTextCode::DetailsStep, {VerbatimArg(t.Name), t.Digits < 0 ? ExactArg(step.Value) : NumberArg(step.Value, -t.Digits),
                                     VerbatimArg(t.Unit.empty() ? std::string() : " " + t.Unit)}};
}

std::string StepLine(const TNamedValue& step, std::string_view sep)
{
    return Render(StepLineText(step), CzechFormat(std::string(sep)));
}

}  // namespace lumavek
