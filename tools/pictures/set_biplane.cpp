// The biplane: a top view of the right half of a biplane with a tailplane,
// nose up. The upper wing hides most of the lower one, whose outline runs
// dashed under it and whose rear part shows behind the upper wing's
// trailing edge. The window's built-in sketch, one picture per entry field
// with that field's dimension in red, and the result picture with the
// centre of gravity behind the upper wing's root leading edge.

#include <QPainter>
#include <functional>

#include "tools/pictures/draw.h"
#include "tools/pictures/picture_set.h"

namespace pictures {
// Named rather than anonymous: the sets are compiled together, and each
// draws with helpers of the same names.
namespace biplane_set {

constexpr double kCentreX = 3;      // centre line of the model
constexpr double kFuselageRight = 12;

const HalfPanel kUpper{kCentreX, 60, 56, 180, 18, 32};
// Staggered back, shorter, and reaching out behind the upper wing.
const HalfPanel kLower{kCentreX, 84, 50, 150, 14, 28};
const HalfPanel kTail{kCentreX, 180, 32, 72, 12, 20};

void DrawModel(QPainter& p)
{
    Panel(p, kLower, colour::LowerWing);
    Panel(p, kUpper, colour::Wing);
    HiddenPanel(p, kLower);
    Panel(p, kTail, colour::Tailplane);
    FuselageStrip(p, QRectF(0, 0, kFuselageRight, kSketchHeight));
    for (const HalfPanel* panel : {&kUpper, &kLower, &kTail}) EdgesOverFuselage(p, *panel, kFuselageRight);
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

}  // namespace biplane_set

Pictures DrawBiplaneSet()
{
    using namespace biplane_set;
    const std::function<void(QPainter&)> fields[] = {
        // 01 upper wing span
        [](QPainter& p) { SpanDimension(p, kUpper, 30, "Lh/2", 80, true); },
        // 02 upper wing root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 30, kUpper.RootLeY, kUpper.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(34, 64), "b1h");
        },
        // 03 upper wing tip chord
        [](QPainter& p) {
            ChordwiseDimension(p, 189, kUpper.TipLe().y(), kUpper.TipTe().y(), kUpper.TipX(), kUpper.TipX());
            DimensionText(p, QPointF(160, 114), "b2h");
        },
        // 04 upper wing leading-edge offset
        [](QPainter& p) {
            ChordwiseDimension(p, 189, kUpper.RootLeY, kUpper.TipLe().y(), kCentreX, kUpper.TipX());
            DimensionText(p, QPointF(160, 40), "xh");
        },
        // 05 lower wing span, measured below the wings
        [](QPainter& p) {
            DimensionLine(p, QPointF(kCentreX, 146), QPointF(kLower.TipX(), 146));
            ExtensionLine(p, QPointF(kLower.TipX(), 150), kLower.TipTe());
            DimensionText(p, QPointF(70, 149), "Ld/2");
        },
        // 06 lower wing root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 30, kLower.RootLeY, kLower.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(34, 132), "b1d");
        },
        // 07 lower wing tip chord
        [](QPainter& p) {
            ChordwiseDimension(p, 166, kLower.TipLe().y(), kLower.TipTe().y(), kLower.TipX(), kLower.TipX());
            DimensionText(p, QPointF(169, 122), "b2d");
        },
        // 08 lower wing leading-edge offset
        [](QPainter& p) {
            ExtensionLine(p, QPointF(kCentreX, kLower.RootLeY), QPointF(kLower.TipX(), kLower.RootLeY));
            ChordwiseDimension(p, 166, kLower.RootLeY, kLower.TipLe().y(), kLower.TipX(), kLower.TipX());
            DimensionText(p, QPointF(171, 84), "xd");
        },
        // 09 tailplane span
        [](QPainter& p) { SpanDimension(p, kTail, 160, "Lv/2", 26, true); },
        // 10 tailplane root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 26, kTail.RootLeY, kTail.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(30, 215), "b1v");
        },
        // 11 tailplane tip chord
        [](QPainter& p) {
            ChordwiseDimension(p, 86, kTail.TipLe().y(), kTail.TipTe().y(), kTail.TipX(), kTail.TipX());
            DimensionText(p, QPointF(92, 196), "b2v");
        },
        // 12 tailplane leading-edge offset
        [](QPainter& p) {
            ChordwiseDimension(p, 86, kTail.RootLeY, kTail.TipLe().y(), kCentreX, kTail.TipX());
            DimensionText(p, QPointF(92, 176), "xv");
        },
        // 13 distance from the upper wing's root leading edge to the tailplane's
        [](QPainter& p) {
            ChordwiseDimension(p, 120, kUpper.RootLeY, kTail.RootLeY, kCentreX, kCentreX);
            DimensionText(p, QPointF(125, 146), "Lkv");
        },
        // 14 stagger: from the upper wing's root leading edge back to the lower wing's
        [](QPainter& p) {
            ChordwiseDimension(p, 40, kUpper.RootLeY, kLower.RootLeY, kCentreX, kCentreX);
            DimensionText(p, QPointF(46, 66), "s");
            Text(p, QPointF(60, 168), Wording("s < 0: dolní vpředu", "s < 0: lower ahead"), colour::Dimension, 11,
                 true);
        },
        // 15 static margin: the centre of gravity ahead of the neutral point
        [](QPainter& p) {
            const double cg = kUpper.RootLeY + 16;
            const double neutral = kUpper.RootLeY + 36;
            ChordwiseDimension(p, 40, cg, neutral, kCentreX, kCentreX);
            DimensionText(p, QPointF(46, cg + 4), Wording("R", "SM"));
            Text(p, QPointF(22, cg - 13), Wording("T", "CG"), colour::Outline, 11, true);
            Text(p, QPointF(22, neutral + 1), Wording("N", "NP"), colour::Outline, 11, true);
            Text(p, QPointF(96, 150), Wording("R v % bSAT", "SM in % MAC"), colour::Dimension, 12, true);
        },
    };

    Pictures set;
    set.push_back({"sketch_biplane.gif",
                   Draw([](QPainter& p) { SpanDimension(p, kUpper, 30, QString(), 0, false); }),
                   Destination::Embedded});
    AddNumbered(set, "biplane", fields, Draw);
    MarkWorded(set, {"biplane14.gif", "biplane15.gif"});
    // 16: the result, the centre of gravity behind the upper wing's root leading edge
    set.push_back(Worded({"biplane16.gif", Draw([](QPainter& p) {
                              const double cg = kUpper.RootLeY + 26;
                              ChordwiseDimension(p, 40, kUpper.RootLeY, cg, kCentreX, kCentreX);
                              DimensionText(p, QPointF(46, kUpper.RootLeY + 6), Wording("T", "CG"));
                              CgMark(p, QPointF(kFuselageRight - 2, cg), 7);
                          })}));
    return set;
}

}  // namespace pictures
