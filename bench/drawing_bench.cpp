// The drawing's costs: one repaint of the drawing window's view for each
// layout (the paint alone, and with the drawing built anew from the model as
// after a calculation), and the tiled PDF template of a model of 3 m span.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "model/model.h"
#include "drawing/planform_drawing.h"
#include "drawing/template_output.h"

using namespace lumavek;

namespace {

// Fills only the named fields; the others keep what Model::Empty gives them.
model::Model Make(model::Layout layout, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    model::Model m = model::Model::Empty(layout);
    for (const auto& [field, text] : texts) m.Text(field) = text;
    return m;
}

// Maps the benchmark argument to a layout: 0 classic, 1 biplane, 2 canard, anything else flying
// wing. The ranges registered below run from 0 to 3, so each layout is measured once.
model::Model ModelOf(int layout)
{
    switch (layout) {
    case 0:
        return Make(model::Layout::Classic, {{"L", "1500"}, {"B1", "250"}, {"B2", "180"}, {"Xn", "40"}, {"Lvop", "520"},
                                             {"B1vop", "140"}, {"B2vop", "110"}, {"Xnv", "20"}, {"Lkv", "780"}, {"R", "10"}});
    case 1:
        return Make(model::Layout::Biplane,
                    {{"Lh", "1200"}, {"B1h", "250"}, {"B2h", "150"}, {"Xh", "50"}, {"Ld", "1000"}, {"B1d", "220"},
                     {"B2d", "140"}, {"Xd", "40"}, {"Lv", "400"}, {"B1v", "120"}, {"B2v", "80"}, {"Xv", "30"},
                     {"Lkv", "650"}, {"S", "60"}, {"R", "10"}});
    case 2:
        return Make(model::Layout::Canard, {{"L", "1500"}, {"B1", "250"}, {"B2", "150"}, {"X", "50"}, {"Lv", "500"},
                                            {"B1v", "100"}, {"B2v", "80"}, {"Xv", "10"}, {"Lkv", "600"}, {"R", "10"}});
    default:
        return Make(model::Layout::FlyingWing, {{"L", "2000"}, {"B1", "250"}, {"B2", "150"}, {"X", "200"}, {"R", "5"}});
    }
}

// What the view's paintEvent does, onto a picture of the window's size.
void PaintView(const drawing::PlanformDrawing& d, QImage& image)
{
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);
    const QRectF b = d.Bounds();
    // The tighter direction sets the scale, and 0.96 leaves a margin. A drawing 1640 wide and 560
    // high in the 820 by 560 image gives min(0.5, 1) * 0.96 = 0.48.
    const double scale = std::min(image.width() / b.width(), image.height() / b.height()) * 0.96;
    p.translate(image.width() / 2.0, image.height() / 2.0);
    p.scale(scale, scale);
    // QPainter applies the last transformation first: the drawing's centre moves to the origin, is
    // scaled there, and then lands in the middle of the image.
    p.translate(-b.center());
    d.Paint(p);
}

void Redraw(benchmark::State& state)
{
    // Built once outside the timed loop, so that only painting is measured.
    const auto d = drawing::PlanformDrawing::FromModel(ModelOf(static_cast<int>(state.range(0))));
    // A new QImage has undefined pixels; PaintView fills the whole picture white first, so the
    // image can be reused in each round.
    QImage image(820, 560, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) PaintView(*d, image);
}
BENCHMARK(Redraw)->DenseRange(0, 3)->ArgName("layout")->Unit(benchmark::kMillisecond);

void CalculateAndRedraw(benchmark::State& state)
{
    const model::Model m = ModelOf(static_cast<int>(state.range(0)));
    QImage image(820, 560, QImage::Format_ARGB32_Premultiplied);
    // The temporary drawing lives until the end of the full expression, so it outlasts the paint.
    // Its construction and destruction are part of the measured time, unlike in Redraw.
    for (auto _ : state) PaintView(*drawing::PlanformDrawing::FromModel(m), image);
}
BENCHMARK(CalculateAndRedraw)->DenseRange(0, 3)->ArgName("layout")->Unit(benchmark::kMillisecond);

void TemplatePdf3m(benchmark::State& state)
{
    const auto d = drawing::PlanformDrawing::FromModel(
        Make(model::Layout::Classic, {{"L", "3000"}, {"B1", "320"}, {"B2", "200"}, {"Xn", "40"}, {"Lvop", "800"},
                                      {"B1vop", "180"}, {"B2vop", "130"}, {"Xnv", "20"}, {"Lkv", "1300"}, {"R", "10"}}));
    // Removes its folder, with the PDF in it, when the benchmark function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pdf"));
    for (auto _ : state) drawing::WriteTemplatePdf(*d, path, drawing::Paper::A4, {}, nullptr);
    // Counted after the loop, so the tiling worked out here adds nothing to the measured time.
    state.counters["pages"] = drawing::TemplateTiling(*d, drawing::Paper::A4).Pages();
}
BENCHMARK(TemplatePdf3m)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin on construction;
    // the benchmark then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes Qt's own options out of argc and argv before the benchmark library reads what is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
