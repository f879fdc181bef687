// The canard: a top view of the right half of a model with its foreplane
// ahead of the wing, nose up. The window's built-in sketch, one picture per
// entry field with that field's dimension in red, and two result pictures:
// the centre of gravity ahead of the wing root's leading edge and behind it.

#include <QPainter>
#include <algorithm>
#include <functional>

#include "tools/pictures/draw.h"
#include "tools/pictures/picture_set.h"

namespace pictures {
// Named rather than anonymous: the sets are compiled together, and each
// draws with helpers of the same names.
namespace canard_set {

constexpr double kCentreX = 3;      // centre line of the model
constexpr double kFuselageHalfWidth = 12;

// Foreplane with a straight trailing edge; wing with a strongly swept
// leading edge and a slightly slanting trailing edge.
const HalfPanel kFore{kCentreX, 40, 28, 70, 12, 16};
const HalfPanel kWing{kCentreX, 132, 68, 180, 48, 26};

// Half the fuselage, pointed at the nose and at the tail.
QPolygonF Fuselage()
{
    const double side = kCentreX + kFuselageHalfWidth;
    return QPolygonF({QPointF(kCentreX, 2), QPointF(side, 40), QPointF(side, 190),
                      QPointF(kCentreX, 231)});
}

void DrawModel(QPainter& p)
{
    const QPolygonF outline = Fuselage();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour::LightFuselage);
    p.drawPolygon(outline);
    p.setPen(QPen(colour::Outline, 1));
    p.drawPolyline(outline);
    p.restore();
    Panel(p, kFore, colour::Tailplane);
    Panel(p, kWing, colour::Wing);
    // Where the surfaces cover the fuselage its outline goes on dashed.
    for (int i = 0; i + 1 < outline.size(); ++i) DashedLine(p, outline[i], outline[i + 1]);
    CentreLine(p, kCentreX, 0, kSketchHeight);
}

// The span arrow of the sketch: across the fuselage just ahead of the wing
// root's leading edge and out to the wing tip.
void WingSpan(QPainter& p, const QString& label, bool arrowAtRoot)
{
    SpanDimension(p, kWing, kWing.RootLeY - 8, label, 90, arrowAtRoot);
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

// The centre of gravity on the wing root at y, dimensioned from the root's
// leading edge.
void CgFromLeadingEdge(QPainter& p, double cg)
{
    ChordwiseDimension(p, 44, std::min(cg, kWing.RootLeY), std::max(cg, kWing.RootLeY), kCentreX, kCentreX);
    DimensionText(p, QPointF(50, std::min(cg, kWing.RootLeY) + 2), Wording("T", "CG"));
    CgMark(p, QPointF(kCentreX + kFuselageHalfWidth - 1, cg), 7);
}

}  // namespace canard_set

Pictures DrawCanardSet()
{
    using namespace canard_set;
    const std::function<void(QPainter&)> fields[] = {
        // 01 wing span
        [](QPainter& p) { WingSpan(p, "L/2", true); },
        // 02 wing root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 34, kWing.RootLeY, kWing.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(38, 168), "b1");
        },
        // 03 wing tip chord
        [](QPainter& p) {
            ChordwiseDimension(p, 189, kWing.TipLe().y(), kWing.TipTe().y(), kWing.TipX(), kWing.TipX());
            DimensionText(p, QPointF(168, 209), "b2");
        },
        // 04 wing leading-edge offset
        [](QPainter& p) {
            ChordwiseDimension(p, 189, kWing.RootLeY, kWing.TipLe().y(), kCentreX, kWing.TipX());
            DimensionText(p, QPointF(174, 112), "x");
        },
        // 05 foreplane span
        [](QPainter& p) { SpanDimension(p, kFore, 24, "Lv/2", 24, true); },
        // 06 foreplane root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 24, kFore.RootLeY, kFore.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(28, 70), "b1v");
        },
        // 07 foreplane tip chord
        [](QPainter& p) {
            ChordwiseDimension(p, 84, kFore.TipLe().y(), kFore.TipTe().y(), kFore.TipX(), kFore.TipX());
            DimensionText(p, QPointF(90, 54), "b2v");
        },
        // 08 foreplane leading-edge offset
        [](QPainter& p) {
            ChordwiseDimension(p, 84, kFore.RootLeY, kFore.TipLe().y(), kCentreX, kFore.TipX());
            DimensionText(p, QPointF(90, 34), "xv");
        },
        // 09 distance from the foreplane's root leading edge back to the wing's
        [](QPainter& p) {
            ChordwiseDimension(p, 110, kFore.RootLeY, kWing.RootLeY, kCentreX, kCentreX);
            DimensionText(p, QPointF(115, 80), "Lkv");
        },
        // 10 static margin: the centre of gravity ahead of the neutral point
        [](QPainter& p) {
            const double cg = kWing.RootLeY + 8;
            const double neutral = kWing.RootLeY + 24;
            ChordwiseDimension(p, 44, cg, neutral, kCentreX, kCentreX);
            DimensionText(p, QPointF(50, cg + 2), Wording("R", "SM"));
            Text(p, QPointF(64, cg - 10), Wording("T", "CG"), colour::Outline, 11, true);
            Text(p, QPointF(64, neutral - 2), Wording("N", "NP"), colour::Outline, 11, true);
            Text(p, QPointF(70, 88), Wording("R v % bSAT", "SM in % MAC"), colour::Dimension, 12, true);
        },
    };

    Pictures set;
    set.push_back({"sketch_canard.gif", Draw([](QPainter& p) { WingSpan(p, QString(), false); }),
                   Destination::Embedded});
    AddNumbered(set, "kachna", fields, Draw);
    MarkWorded(set, {"kachna10.gif"});
    // 11: the centre of gravity ahead of the wing root's leading edge
    set.push_back(Worded({"kachna11.gif", Draw([](QPainter& p) {
                              CgFromLeadingEdge(p, kWing.RootLeY - 18);
                              Text(p, QPointF(70, 100), Wording("T před", "CG ahead"), colour::Dimension, 12, true);
                          })}));
    // 12: the centre of gravity behind it
    set.push_back(Worded({"kachna12.gif", Draw([](QPainter& p) {
                              CgFromLeadingEdge(p, kWing.RootLeY + 18);
                              Text(p, QPointF(70, 100), Wording("T za", "CG behind"), colour::Dimension, 12, true);
                          })}));
    return set;
}

}  // namespace pictures
