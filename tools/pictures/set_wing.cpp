// The flying wing: a top view of the whole wing, nose up, drawn into the
// window's 400 x 300 paint box. One picture per entry field with that
// field's dimension in red, and the result picture with the centre of
// gravity on the wing root.

#include <QPainter>
#include <functional>

#include "tools/pictures/draw.h"
#include "tools/pictures/picture_set.h"

namespace pictures {
// Named rather than anonymous: the sets are compiled together, and each
// draws with helpers of the same names.
namespace wing_set {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr double kCentreX = 200;

// Root leading edge at y 90, root chord 110, half span 165, tip leading
// edge 90 behind the root's, tip chord 44.
const HalfPanel kRight{kCentreX, 90, 110, 165, 90, 44};
const HalfPanel kLeft{kCentreX, 90, 110, -165, 90, 44};

void DrawWing(QPainter& p)
{
    Panel(p, kRight, colour::Wing);
    Panel(p, kLeft, colour::Wing);
    // A small pod on the centre line, as most flying wings carry.
    p.save();
    p.setPen(QPen(colour::Outline, 1));
    p.setBrush(colour::Fuselage);
    p.drawEllipse(QRectF(kCentreX - 9, kRight.RootLeY - 12, 18, 70));
    p.restore();
    CentreLine(p, kCentreX, 20, 290);
}

QImage Draw(const std::function<void(QPainter&)>& marks)
{
    QImage image = NewCanvas(kWidth, kHeight);
    QPainter p;
    BeginDrawing(p, image);
    DrawWing(p);
    marks(p);
    Text(p, QPointF(8, 278), Wording("Samokřídlo", "Flying wing"), colour::Outline, 12, true);
    p.end();
    return image;
}

// Where the static margin and the result put the centre of gravity.
constexpr double kCgY = 90 + 42;
constexpr double kNeutralY = 90 + 66;

}  // namespace wing_set

Pictures DrawWingSet()
{
    using namespace wing_set;
    const std::function<void(QPainter&)> fields[] = {
        // 01 span, tip to tip
        [](QPainter& p) {
            const double y = 40;
            DimensionLine(p, QPointF(kLeft.TipX(), y), QPointF(kRight.TipX(), y));
            ExtensionLine(p, QPointF(kLeft.TipX(), y - 4), kLeft.TipLe());
            ExtensionLine(p, QPointF(kRight.TipX(), y - 4), kRight.TipLe());
            DimensionText(p, QPointF(kCentreX + 14, y - 17), "L");
        },
        // 02 root chord
        [](QPainter& p) {
            ChordwiseDimension(p, 150, kRight.RootLeY, kRight.RootTe().y(), kCentreX, kCentreX);
            DimensionText(p, QPointF(128, 140), "b1");
        },
        // 03 tip chord
        [](QPainter& p) {
            const QPointF le = kRight.TipLe();
            const QPointF te = kRight.TipTe();
            ChordwiseDimension(p, 388, le.y(), te.y(), le.x(), te.x());
            DimensionText(p, QPointF(368, 242), "b2");
        },
        // 04 leading-edge offset, tip behind root
        [](QPainter& p) {
            const QPointF le = kRight.TipLe();
            ExtensionLine(p, QPointF(kCentreX, kRight.RootLeY), QPointF(le.x() + 22, kRight.RootLeY));
            ChordwiseDimension(p, le.x() + 18, kRight.RootLeY, le.y(), le.x() + 22, le.x());
            DimensionText(p, QPointF(le.x() + 2, 124), "x");
        },
        // 05 static margin: the centre of gravity ahead of the neutral point
        [](QPainter& p) {
            ChordwiseDimension(p, 240, kCgY, kNeutralY, kCentreX, kCentreX);
            DimensionText(p, QPointF(246, kCgY - 6), Wording("R", "SM"));
            Text(p, QPointF(214, kCgY - 16), Wording("T", "CG"), colour::Outline, 11, true);
            Text(p, QPointF(214, kNeutralY - 2), Wording("N", "NP"), colour::Outline, 11, true);
            Text(p, QPointF(250, 262), Wording("R v % bSAT", "SM in % MAC"), colour::Dimension, 12, true);
        },
    };

    Pictures set;
    AddNumbered(set, "wing", fields, Draw);
    // 06: the result, the centre of gravity on the wing root
    set.push_back({"wing06.gif", Draw([](QPainter& p) {
                       ChordwiseDimension(p, 150, kRight.RootLeY, kCgY, kCentreX, kCentreX);
                       DimensionText(p, QPointF(134, 100), Wording("T", "CG"));
                       CgMark(p, QPointF(kCentreX, kCgY), 8);
                       Text(p, QPointF(250, 262), Wording("T v % b1", "CG in % b1"), colour::Dimension, 12, true);
                   })});
    // Every picture carries the layout's name.
    for (Picture& picture : set) picture.Words = true;
    return set;
}

}  // namespace pictures
