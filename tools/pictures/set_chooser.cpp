// The chooser's four tiles, each a model of its layout seen from above
// against the sky with the layout's name in white, and the window icon
// that every window of the program carries.

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <functional>

#include "tools/pictures/draw.h"
#include "tools/pictures/picture_set.h"

namespace pictures {
// Named rather than anonymous: the sets are compiled together, and each
// draws with helpers of the same names.
namespace chooser_set {

constexpr int kTileWidth = 154;
constexpr int kTileHeight = 106;
constexpr double kAxis = kTileWidth / 2.0;
const QColor kModel{70, 70, 80};
const QColor kModelEdge{20, 20, 25};

// A symmetric surface: the half panel and its mirror image about the axis.
void Surface(QPainter& p, const HalfPanel& half)
{
    p.save();
    p.setPen(QPen(kModelEdge, 1));
    p.setBrush(kModel);
    p.drawPolygon(half.Outline());
    p.setTransform(QTransform().translate(2 * kAxis, 0).scale(-1, 1), true);
    p.drawPolygon(half.Outline());
    p.restore();
}

void Fuselage(QPainter& p, double top, double bottom, double width)
{
    p.save();
    p.setPen(QPen(kModelEdge, 1));
    p.setBrush(kModel);
    p.drawRoundedRect(QRectF(kAxis - width / 2, top, width, bottom - top), width / 2, width / 2);
    p.restore();
}

QImage Tile(const QString& name, const std::function<void(QPainter&)>& model)
{
    const int scale = DrawingScale();
    QImage image(kTileWidth * scale, kTileHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, kTileHeight);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(185, 210, 240));
    p.fillRect(QRect(0, 0, kTileWidth, kTileHeight), sky);
    model(p);
    QFont font = PictureFont(name.size() > 12 ? 13 : 15, true);
    CentredText(p, QPointF(kAxis, kTileHeight - 12), name, Qt::white, font, true);
    p.end();
    return image;
}

QImage Icon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    CgMark(p, QPointF(15.5, 15.5), 10);
    p.end();
    return image;
}

}  // namespace chooser_set

Pictures DrawChooserSet()
{
    using namespace chooser_set;
    Pictures set;
    set.push_back({"tile_canard.gif", Tile(Wording("Kachna", "Canard"), [](QPainter& p) {
                       Fuselage(p, 6, 84, 7);
                       Surface(p, HalfPanel{kAxis, 16, 12, 26, 6, 7});    // foreplane
                       Surface(p, HalfPanel{kAxis, 50, 26, 62, 20, 12});  // wing
                   }), Destination::Embedded});
    set.push_back({"tile_biplane.gif", Tile(Wording("Dvouplošník", "Biplane"), [](QPainter& p) {
                       Fuselage(p, 6, 84, 8);
                       Surface(p, HalfPanel{kAxis, 30, 20, 56, 4, 14});   // lower wing
                       Surface(p, HalfPanel{kAxis, 20, 20, 64, 4, 14});   // upper wing
                       Surface(p, HalfPanel{kAxis, 70, 12, 24, 4, 8});    // tailplane
                   }), Destination::Embedded});
    set.push_back({"tile_wing.gif", Tile(Wording("Samokřídlo", "Flying wing"), [](QPainter& p) {
                       Surface(p, HalfPanel{kAxis, 12, 42, 68, 34, 16});
                       Fuselage(p, 8, 60, 8);
                   }), Destination::Embedded});
    set.push_back({"tile_classic.gif", Tile(Wording("Klasická konstrukce", "Conventional layout"), [](QPainter& p) {
                       Fuselage(p, 4, 80, 8);
                       Surface(p, HalfPanel{kAxis, 20, 20, 66, 4, 13});   // wing
                       Surface(p, HalfPanel{kAxis, 64, 12, 26, 4, 8});    // tailplane
                   }), Destination::Embedded});
    MarkWorded(set, {"tile_canard.gif", "tile_biplane.gif", "tile_wing.gif", "tile_classic.gif"});
    set.push_back({"cg_icon.gif", Icon(), Destination::Embedded});
    return set;
}

}  // namespace pictures
