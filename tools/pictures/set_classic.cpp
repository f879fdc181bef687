// The classic layout: a top view of the right half of a wing with a
// tailplane behind it, nose up. The window's built-in sketch, one picture
// per entry field with that field's dimension in red, and the result
// picture with the centre of gravity on the wing root.

#include <QPainter>
#include <functional>

#include "tools/pictures/draw.h"
#include "tools/pictures/picture_set.h"

namespace pictures {
// Named rather than anonymous: the sets are compiled together, and each
// draws with helpers of the same names.
namespace classic_set {

constexpr double kCentreX = 3;      // centre line of the model
constexpr double kFuselageRight = 12;

const HalfPanel kWing{kCentreX, 62, 58, 180, 18, 32};
const HalfPanel kTail{kCentreX, 176, 34, 72, 14, 20};

void DrawModel(QPainter& p)
{
    Panel(p, kWing, colour::Wing);
    Panel(p, kTail, colour::Tailplane);
    // The fuselage covers the roots; where the surfaces run through it
    // their edges go on dashed.
    FuselageStrip(p, QRectF(0, 0, kFuselageRight, kSketchHeight));
    for (const HalfPanel* panel : {&kWing, &kTail}) EdgesOverFuselage(p, *panel, kFuselageRight);
    CentreLine(p, kCentreX, 0, kSketchHeight);
}

QImage Draw(const std::function<void(QPainter&)>& marks)
{
    QImage image = NewCanvas(kSketchWidth, kSketchHeight);
    QPainter p;
    BeginDrawing(p, image);
    DrawModel(p);
    marks(p);
    p.end();
    return image;
}

}  // namespace classic_set

Pictures DrawClassicSet()
{
    using namespace classic_set;
    const auto wingTipLe = kWing.TipLe();
    const auto wingTipTe = kWing.TipTe();
    const auto tailTipLe = kTail.TipLe();
    const auto tailTipTe = kTail.TipTe();

    const std::function<void(QPainter&)> fields[] = {
        // 01 wing span
        [](QPainter& p) { SpanDimension(p, kWing, 30, "L/2", 80, true); },
        // 02 wing root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 28, kWing.RootLeY, kWing.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(33, 80), "b1");
        },
        // 03 wing tip chord
        [&](QPainter& p) {
            ChordwiseDimension(p, 188, wingTipLe.y(), wingTipTe.y(), wingTipLe.x(), wingTipTe.x());
            DimensionText(p, QPointF(164, 120), "b2");
        },
        // 04 wing leading-edge offset
        [&](QPainter& p) {
            ChordwiseDimension(p, 188, kWing.RootLeY, wingTipLe.y(), kCentreX, wingTipLe.x());
            DimensionText(p, QPointF(172, 40), "x");
        },
        // 05 tailplane span
        [](QPainter& p) { SpanDimension(p, kTail, 156, "Lvop/2", 22, true); },
        // 06 tailplane root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 24, kTail.RootLeY, kTail.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(28, 214), "b1vop");
        },
        // 07 tailplane tip chord
        [&](QPainter& p) {
            ChordwiseDimension(p, 84, tailTipLe.y(), tailTipTe.y(), tailTipLe.x(), tailTipTe.x());
            DimensionText(p, QPointF(90, 192), "b2vop");
        },
        // 08 tailplane leading-edge offset
        [&](QPainter& p) {
            ChordwiseDimension(p, 84, kTail.RootLeY, tailTipLe.y(), kCentreX, tailTipLe.x());
            DimensionText(p, QPointF(90, 172), "xvop");
        },
        // 09 distance between the roots' leading edges
        [](QPainter& p) {
            ChordwiseDimension(p, 110, kWing.RootLeY, kTail.RootLeY, kCentreX, kCentreX);
            DimensionText(p, QPointF(115, 140), "Lkv");
        },
        // 10 static margin: the centre of gravity ahead of the neutral point
        [](QPainter& p) {
            const double cg = kWing.RootLeY + 22;
            const double neutral = kWing.RootLeY + 36;
            ChordwiseDimension(p, 40, cg, neutral, kCentreX, kCentreX);
            DimensionText(p, QPointF(46, cg + 1), Wording("R", "SM"));
            Text(p, QPointF(60, cg - 10), Wording("T", "CG"), colour::Outline, 11, true);
            Text(p, QPointF(60, neutral - 2), Wording("N", "NP"), colour::Outline, 11, true);
            Text(p, QPointF(96, 150), Wording("R v % bSAT", "SM in % MAC"), colour::Dimension, 12, true);
        },
    };

    Pictures set;
    set.push_back({"sketch_classic.gif",
                   Draw([](QPainter& p) { SpanDimension(p, kWing, 30, QString(), 0, false); }),
                   Destination::Embedded});
    AddNumbered(set, "klasika", fields, Draw);
    MarkWorded(set, {"klasika10.gif"});
    // 11: the result, the centre of gravity on the wing root
    set.push_back(Worded({"klasika11.gif", Draw([](QPainter& p) {
                              const double cg = kWing.RootLeY + 22;
                              ChordwiseDimension(p, 40, kWing.RootLeY, cg, kCentreX, kCentreX);
                              DimensionText(p, QPointF(46, kWing.RootLeY + 4), Wording("T", "CG"));
                              CgMark(p, QPointF(kFuselageRight - 2, cg), 7);
                          })}));
    return set;
}

}  // namespace pictures
