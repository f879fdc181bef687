// The drawing window's view with the largest drawing it accepts (199 m of
// span, for each layout): one repaint of the whole view fitted, after zoom steps in
// from there, and at 1:1 on the screen. Aim: below 100 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "ui/drawing_window.h"
#include "model/model.h"
#include "drawing/planform_drawing.h"

using namespace lumavek;

namespace {

// The largest drawing of each layout: the worked examples with a span of
// 199 m.
model::Model Largest(int layout)
{
    const auto make = [](model::Layout l, std::initializer_list<std::pair<const char*, const char*>> texts) {
        model::Model m = model::Model::Empty(l);
        for (const auto& [field, text] : texts) m.Text(field) = text;
        return m;
    };
    switch (layout) {
    case 0:
        return make(model::Layout::Classic, {{"L", "199000"}, {"B1", "250"}, {"B2", "180"}, {"Xn", "40"}, {"Lvop", "520"},
                                             {"B1vop", "140"}, {"B2vop", "110"}, {"Xnv", "20"}, {"Lkv", "780"}, {"R", "10"}});
    case 1:
        return make(model::Layout::Biplane,
                    {{"Lh", "199000"}, {"B1h", "250"}, {"B2h", "150"}, {"Xh", "50"}, {"Ld", "199000"}, {"B1d", "220"},
                     {"B2d", "140"}, {"Xd", "40"}, {"Lv", "400"}, {"B1v", "120"}, {"B2v", "80"}, {"Xv", "30"},
                     {"Lkv", "650"}, {"S", "60"}, {"R", "10"}});
    case 2:
        return make(model::Layout::Canard, {{"L", "199000"}, {"B1", "250"}, {"B2", "150"}, {"X", "50"}, {"Lv", "500"},
                                            {"B1v", "100"}, {"B2v", "80"}, {"Xv", "10"}, {"Lkv", "600"}, {"R", "10"}});
    default:
        return make(model::Layout::FlyingWing, {{"L", "199000"}, {"B1", "250"}, {"B2", "150"}, {"X", "200"}, {"R", "5"}});
    }
}

// zoomSteps steps in from fitted (-1: 1:1 on the screen), then one repaint.
void RepaintLargest(benchmark::State& state)
{
    ui::DrawingView view;
    view.resize(820, 560);
    // Shown first: the first resize fits the drawing again.
    view.show();
    QApplication::processEvents();
    auto d = drawing::PlanformDrawing::FromModel(Largest(static_cast<int>(state.range(0))));
    if (!d) {
        state.SkipWithError("the largest drawing is not drawn");
        return;
    }
    view.SetDrawing(std::move(d), {});
    view.ZoomToFit();
    const int steps = static_cast<int>(state.range(1));
    if (steps < 0) view.TrueSize();
    for (int i = 0; i < steps; ++i) view.ZoomIn();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["px/mm"] = view.Scale();
}
BENCHMARK(RepaintLargest)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 16, 22, 26, 28, 30, 34, 40, -1}})
    ->ArgNames({"layout", "zoom"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
