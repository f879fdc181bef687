/*
 * Feeds arbitrary bytes to the calculator through the steps the program takes: field texts become
 * an input record, the record is calculated, and the numbers are turned back into text.
 * TextToNumberTarget tries the conversion alone, LayoutsTarget one whole layout chosen by the
 * first byte. Conversion and arithmetic exceptions count as answers and are swallowed; a broken
 * condition goes through Require, which ends the process so that the fuzzer records the input.
 */
#include "tests/fuzz/fuzz_targets.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/lumavek_calc.h"

namespace lumavek::fuzz {
namespace {

// A failure the program reports to the user is an answer; anything else
// escaping, a crash, or a result that is not a finite number is a fault.
void Require(bool condition)
{
    // abort() rather than assert, so the check also holds in builds with NDEBUG.
    if (!condition) std::abort();
}

void Shown(double value)
{
    Require(std::isfinite(value));
    Require(!NumberToText(value, ",").empty());
}

// Gives exactly count strings, so callers may index without checks. With count 3, "a\n\nb\nc"
// gives "a", "", "b" and drops "c"; "a" alone gives "a", "", "".
std::vector<std::string> Lines(std::string_view text, std::size_t count)
{
    std::vector<std::string> lines;
    while (lines.size() < count && !text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    lines.resize(count);
    return lines;
}

}  // namespace

int TextToNumberTarget(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The try stands inside the loop: a text refused with the comma is still tried with the full
    // stop.
    for (const std::string_view separator : {",", "."}) {
        try {
            const double value = TextToNumber(text, separator);
            Require(std::isfinite(value));
            // What the program shows converts back.
            const std::string shown = NumberToText(value, separator);
            Require(std::isfinite(TextToNumber(shown, separator)));
        } catch (const EConvertError&) {
        } catch (const EMathError&) {
        }
    }
    return 0;
}

int LayoutsTarget(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // '7' is 55: 55 % 4 = 3 picks the flying wing, (55 / 4) % 2 = 1 the full stop.
    const std::uint8_t choice = data[0];
    const std::string_view separator = (choice / 4) % 2 ? "." : ",";
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);
    try {
        switch (choice % 4) {
        case 0: {
            const auto f = Lines(rest, 10);
            const TClassicResult r = ComputeClassic(
                ClassicInputFromTexts({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]}, separator));
            Shown(r.CgPosition);
            Shown(r.CgPercent);
            break;
        }
        case 1: {
            const auto f = Lines(rest, 15);
            const TBiplaneResult r = ComputeBiplane(BiplaneInputFromTexts(
                {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14]},
                separator));
            Shown(r.CgPosition);
            Shown(r.CgPercent);
            break;
        }
        case 2: {
            const auto f = Lines(rest, 10);
            const TCanardResult r = ComputeCanard(
                CanardInputFromTexts({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]}, separator));
            Shown(r.CgPosition);
            Shown(r.CgPercent);
            break;
        }
        default: {
            const auto f = Lines(rest, 6);
            const TFlyingWingStage1 s =
                ComputeFlyingWingStage1(FlyingWingInputFromTexts({f[0], f[1], f[2], f[3], f[4]}, separator));
            Shown(s.SweepDeg);
            Shown(s.AspectRatio);
            // Stage 2 needs a reading even when stage 1 names no chart.
            double reading = kFinalAcFraction;
            if (s.Chart != TWingChart::NoChart) {
                // The chart pictures are 400 x 300; the row is where the user
                // clicked.
                int row = 0;
                // The low four bits turn '0' to '9' into digits and accept other bytes too; the
                // modulo stops int overflowing. "150" gives 150, "1234" gives 234, and rows beyond
                // the picture's 300 occur as well.
                for (const char c : f[5]) row = (row * 10 + (c & 0x0f)) % 1000;
                reading = ChartValueAtRow(300, row, ChartInfo(s.Chart).Scale);
            }
            const TFlyingWingResult r = ComputeFlyingWingStage2(s, reading);
            Shown(r.CgPosition);
            Shown(r.CgPercent);
            break;
        }
        }
    } catch (const EConvertError&) {
    } catch (const EMathError&) {
    }
    return 0;
}

}  // namespace lumavek::fuzz
