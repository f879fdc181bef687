// Results per second of each layout's calculation, from the entry texts to
// the result texts, as a window runs it for one press of its button.
#include <benchmark/benchmark.h>

#include "vlm/chart_point.h"
#include "calc/lumavek_calc.h"
#include "vlm/vlm.h"

using namespace lumavek;

namespace {

// Used both to read the entry texts and to write the results; none of the entry texts below
// contains it.
constexpr const char* kSep = ",";

void Classic(benchmark::State& state)
{
    const TClassicTexts texts{"1500", "250", "150", "50", "500", "150", "100", "30", "800", "10"};
    for (auto _ : state) {
        const TClassicResult r = ComputeClassic(ClassicInputFromTexts(texts, kSep));
        // Formatting belongs to the timed work, and DoNotOptimize keeps the compiler from dropping
        // a text nobody reads.
        benchmark::DoNotOptimize(NumberToText(r.CgPosition, kSep));
        benchmark::DoNotOptimize(NumberToText(r.CgPercent, kSep));
    }
    // Set after the loop, when the iteration count is final. kIsRate divides it by the measured
    // time, so 1000 iterations in 0.5 s show as 2000 per second.
    state.counters["results/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Classic);

void Biplane(benchmark::State& state)
{
    // Filled by position, so the texts must follow the member order: four for each of the three
    // surfaces, then three single ones.
    const TBiplaneTexts texts{"1200", "250", "150", "50", "1000", "220", "140", "40",
                              "400",  "120", "80",  "30", "650",  "60",  "10"};
    for (auto _ : state) {
        const TBiplaneResult r = ComputeBiplane(BiplaneInputFromTexts(texts, kSep));
        benchmark::DoNotOptimize(NumberToText(r.CgPosition, kSep));
        benchmark::DoNotOptimize(NumberToText(r.CgPercent, kSep));
    }
    state.counters["results/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Biplane);

void Canard(benchmark::State& state)
{
    const TCanardTexts texts{"1500", "250", "150", "50", "500", "100", "80", "10", "600", "10"};
    for (auto _ : state) {
        const TCanardResult r = ComputeCanard(CanardInputFromTexts(texts, kSep));
        benchmark::DoNotOptimize(NumberToText(r.CgPosition, kSep));
        benchmark::DoNotOptimize(NumberToText(r.CgPercent, kSep));
    }
    state.counters["results/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Canard);

// Both stages with a chart reading in between.
void FlyingWing(benchmark::State& state)
{
    const TFlyingWingTexts texts{"1000", "300", "90", "210", "5"};
    for (auto _ : state) {
        const TFlyingWingStage1 s = ComputeFlyingWingStage1(FlyingWingInputFromTexts(texts, kSep));
        benchmark::DoNotOptimize(NumberToText(s.SweepDeg, kSep));
        benchmark::DoNotOptimize(NumberToText(s.AspectRatio, kSep));
        // Fixed arguments stand for the user's reading of the chart, so each pass feeds stage 2
        // the same fraction; the scale belongs to the chart that stage 1 chose.
        const double reading = ChartValueAtRow(300, 200, ChartInfo(s.Chart).Scale);
        const TFlyingWingResult r = ComputeFlyingWingStage2(s, reading);
        benchmark::DoNotOptimize(NumberToText(r.CgPosition, kSep));
        benchmark::DoNotOptimize(NumberToText(r.CgPercent, kSep));
    }
    state.counters["results/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FlyingWing);

// "Výpočet 1" showing a chart: stage 1 and the marker of the user's wing,
// solved on the lattice the charts are drawn with. One wing per chart.
void FlyingWingMarker(benchmark::State& state)
{
    static const TFlyingWingTexts kWings[] = {
        {"1000", "300", "90", "210", "5"},   // chart 1, the worked example
        {"1000", "250", "150", "100", "5"},  // chart 2, square trailing edge
        {"800", "200", "160", "100", "10"},  // chart 3
    };
    const TFlyingWingTexts& texts = kWings[state.range(0)];
    for (auto _ : state) {
        const TFlyingWingStage1 s = ComputeFlyingWingStage1(FlyingWingInputFromTexts(texts, kSep));
        const TChartScale& scale = ChartInfo(s.Chart).Scale;
        const TChartPoint marker = SurfaceOnChart(TSurface::OneSection(s.Input.Wing), s.SweepDeg, scale);
        benchmark::DoNotOptimize(marker.AcFraction);
    }
}
BENCHMARK(FlyingWingMarker)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// "Výpočet 1" of a cranked flying wing: stage 1 with the lattice over its
// two panels, the whole result at once.
void FlyingWingCrankedMarker(benchmark::State& state)
{
    const TSurface wing{{{500, 300, 270, 80}, {1000, 270, 130, 250}}};
    TFlyingWingInput in{wing.Outline(), 5};
    in.WingPanels = wing;
    for (auto _ : state) {
        const TFlyingWingStage1 s = ComputeFlyingWingStage1(in);
        const TFlyingWingResult r = ComputeFlyingWingStage2(s, Stage2AcFraction(s, kFinalAcFraction));
        benchmark::DoNotOptimize(NumberToText(r.CgPosition, kSep));
    }
}
BENCHMARK(FlyingWingCrankedMarker)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
