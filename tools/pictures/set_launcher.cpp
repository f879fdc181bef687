// Hangarix's pictures: the launcher's picture, an early monoplane in flight
// against a pale sky, and the desktop icons of both programs.
//
// The monoplane is a small wire-frame model in metres, turned to a
// three-quarter view from below and drawn back to front. It is kept to the
// middle band of the picture: the launcher's labels lie on the sky above
// and below it and must stay readable.
//
// The icons are vector drawings on a 32-unit grid, rendered into the PNG
// sizes of the icon theme and written out as SVG for the scalable one, so
// that every size shows the same drawing.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/pictures/picture_set.h"

namespace pictures {
// Named rather than anonymous: the sets are compiled together, and each
// draws with helpers of the same names.
namespace launcher_set {

// ---------------------------------------------------------------------------
// The launcher's picture

constexpr int kPictureWidth = 380;
constexpr int kPictureHeight = 285;
// Where the monoplane may lie: clear of the captions above (down to y = 71)
// and below (from y = 203); the launcher lays its labels 5 pixels further
// right and down, over the picture's frame.
const QRectF kAircraftBand(30, 80, 320, 116);

struct Vec3 {
    double X = 0, Y = 0, Z = 0;
};

Vec3 operator-(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
Vec3 Normalised(Vec3 a)
{
    const double length = std::sqrt(Dot(a, a));
    return length > 0 ? Vec3{a.X / length, a.Y / length, a.Z / length} : a;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Model axes: X forward to the nose, Y to the right wing tip, Z up. The
// camera looks at the model's right side, so the nose points to the left of
// the picture; the angles are in degrees.
class View {
public:
    // cameraBelow: how far the camera looks up at the model (negative: down
    // on it, showing the tops of the wings).
    View(double yaw, double pitch, double roll, double cameraBelow)
        : yaw_(Radians(yaw)), pitch_(Radians(pitch)), roll_(Radians(roll)),
          below_(Radians(cameraBelow))
    {
    }

    // The point turned to the camera: X to the right of the picture, Y up,
    // Z away from the camera.
    Vec3 Turn(Vec3 p) const
    {
        // Bank, then climb, then turn the nose towards the camera.
        p = {p.X, p.Y * std::cos(roll_) - p.Z * std::sin(roll_),
             p.Y * std::sin(roll_) + p.Z * std::cos(roll_)};
        p = {p.X * std::cos(pitch_) - p.Z * std::sin(pitch_), p.Y,
             p.X * std::sin(pitch_) + p.Z * std::cos(pitch_)};
        p = {p.X * std::cos(yaw_) - p.Y * std::sin(yaw_), p.X * std::sin(yaw_) + p.Y * std::cos(yaw_),
             p.Z};
        // The camera stands on the right (+Y), below or above the model.
        const double y = p.Y * std::cos(below_) - p.Z * std::sin(below_);
        const double z = p.Y * std::sin(below_) + p.Z * std::cos(below_);
        return {-p.X, z, -y};
    }

    // Seen from a few lengths away: a mild perspective.
    QPointF Project(Vec3 p) const
    {
        const Vec3 t = Turn(p);
        const double f = kDistance / (kDistance + t.Z);
        return {t.X * f, -t.Y * f};
    }

private:
    static constexpr double kDistance = 30.0;
    double yaw_, pitch_, roll_, below_;
};

// One thing to draw: a filled polygon (with optional lines on it, such as
// the ribs of a wing), a line, or a round object of a given size.
struct Item {
    enum Kind { Polygon, Line, Ball } Type = Polygon;
    std::vector<Vec3> Points;            // polygon or line; the centre of a ball
    QColor Fill;
    QColor Pen = Qt::transparent;
    double PenWidth = 1.0;               // pixels
    double Radius = 0;                   // metres, for a ball
    bool Shaded = true;                  // polygons darken as they turn from the sun
    std::vector<std::pair<Vec3, Vec3>> Details;
    QColor DetailPen;
};

class Model {
public:
    void Polygon(std::vector<Vec3> points, QColor fill, QColor pen = Qt::transparent,
                 bool shaded = true)
    {
        Item item;
        item.Points = std::move(points);
        item.Fill = fill;
        item.Pen = pen;
        item.Shaded = shaded;
        items_.push_back(std::move(item));
    }
    void Line(Vec3 a, Vec3 b, QColor colour, double width)
    {
        Item item;
        item.Type = Item::Line;
        item.Points = {a, b};
        item.Pen = colour;
        item.PenWidth = width;
        items_.push_back(std::move(item));
    }
    void Ball(Vec3 centre, double radius, QColor fill)
    {
        Item item;
        item.Type = Item::Ball;
        item.Points = {centre};
        item.Radius = radius;
        item.Fill = fill;
        items_.push_back(std::move(item));
    }
    Item& Last() { return items_.back(); }
    const std::vector<Item>& Items() const { return items_; }

private:
    std::vector<Item> items_;
};

// A circle of `count` points around `centre` in the plane of the unit
// vectors u and v.
std::vector<Vec3> Circle(Vec3 centre, Vec3 u, Vec3 v, double radius, int count = 28)
{
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        const double c = radius * std::cos(a), s = radius * std::sin(a);
        points.push_back({centre.X + c * u.X + s * v.X, centre.Y + c * u.Y + s * v.Y,
                          centre.Z + c * u.Z + s * v.Z});
    }
    return points;
}

// The fuselage's cross-section at station x: half width and the heights of
// its lower and upper longerons. A covered box at the front, an open truss
// that narrows to the tail post behind the cockpit.
struct Section {
    double HalfWidth, Bottom, Top;
};
constexpr double kCoveredEnd = -3.0;
constexpr double kTail = -7.0;
Section SectionAt(double x)
{
    const Section front{0.38, -0.45, 0.35};
    const Section tail{0.04, 0.0, 0.14};
    if (x >= kCoveredEnd) return front;
    const double t = (x - kCoveredEnd) / (kTail - kCoveredEnd);
    return {front.HalfWidth + (tail.HalfWidth - front.HalfWidth) * t,
            front.Bottom + (tail.Bottom - front.Bottom) * t, front.Top + (tail.Top - front.Top) * t};
}

const QColor kFabric{236, 224, 190};
const QColor kFabricSeam{196, 180, 140};
const QColor kCovering{206, 170, 118};
const QColor kWood{112, 76, 44};
const QColor kMetal{78, 78, 84};
const QColor kTyre{38, 38, 40};
const QColor kWire{96, 96, 100};

Model BuildMonoplane()
{
    Model m;

    // Fuselage: the covered front as a box, the truss as longerons, posts
    // and diagonals on both sides.
    const double nose = -0.15;
    for (int side : {-1, 1}) {
        const Section s = SectionAt(nose);
        m.Polygon({{nose, side * s.HalfWidth, s.Bottom}, {kCoveredEnd, side * s.HalfWidth, s.Bottom},
                   {kCoveredEnd, side * s.HalfWidth, s.Top}, {nose, side * s.HalfWidth, s.Top}},
                  kCovering, kWood);
    }
    {
        const Section s = SectionAt(nose);
        m.Polygon({{nose, -s.HalfWidth, s.Top}, {kCoveredEnd, -s.HalfWidth, s.Top},
                   {kCoveredEnd, s.HalfWidth, s.Top}, {nose, s.HalfWidth, s.Top}},
                  kCovering, kWood);
        m.Polygon({{nose, -s.HalfWidth, s.Bottom}, {kCoveredEnd, -s.HalfWidth, s.Bottom},
                   {kCoveredEnd, s.HalfWidth, s.Bottom}, {nose, s.HalfWidth, s.Bottom}},
                  kCovering, kWood);
    }
    const int bays = 7;
    for (int side : {-1, 1}) {
        for (int i = 0; i < bays; ++i) {
            const double x0 = kCoveredEnd + (kTail - kCoveredEnd) * i / bays;
            const double x1 = kCoveredEnd + (kTail - kCoveredEnd) * (i + 1) / bays;
            const Section a = SectionAt(x0), b = SectionAt(x1);
            const Vec3 lowA{x0, side * a.HalfWidth, a.Bottom}, lowB{x1, side * b.HalfWidth, b.Bottom};
            const Vec3 topA{x0, side * a.HalfWidth, a.Top}, topB{x1, side * b.HalfWidth, b.Top};
            m.Line(lowA, lowB, kWood, 1.6);
            m.Line(topA, topB, kWood, 1.6);
            m.Line(topB, lowB, kWood, 1.0);
            m.Line(i % 2 ? topA : lowA, i % 2 ? lowB : topB, kWire, 0.7);
        }
    }

    // Wings: a rounded tip, a little dihedral, ribs seen through the fabric.
    const double rootY = 0.38, rootZ = 0.35, dihedral = std::tan(Radians(3.0));
    const std::vector<std::pair<double, double>> planform = {
        {-0.60, 0.00}, {-0.62, 3.30}, {-0.70, 3.70}, {-0.95, 3.95}, {-1.35, 4.05},
        {-1.85, 4.00}, {-2.25, 3.85}, {-2.50, 3.55}, {-2.60, 3.10}, {-2.60, 0.00}};
    for (int side : {-1, 1}) {
        std::vector<Vec3> outline;
        for (const auto& [x, span] : planform)
            outline.push_back({x, side * (rootY + span), rootZ + span * dihedral});
        m.Polygon(outline, kFabric, kWood);
        Item& wing = m.Last();
        wing.DetailPen = kFabricSeam;
        for (double span = 0.55; span < 3.3; span += 0.55) {
            const Vec3 le{-0.61, side * (rootY + span), rootZ + span * dihedral};
            const Vec3 te{-2.60, side * (rootY + span), rootZ + span * dihedral};
            wing.Details.push_back({le, te});
        }
    }

    // Tailplane and rudder.
    const std::vector<std::pair<double, double>> tailplane = {
        {-5.90, 0.04}, {-5.95, 0.85}, {-6.20, 1.10}, {-6.65, 1.12}, {-6.92, 0.85}, {-6.95, 0.04}};
    for (int side : {-1, 1}) {
        std::vector<Vec3> outline;
        for (const auto& [x, span] : tailplane) outline.push_back({x, side * span, 0.13});
        m.Polygon(outline, kFabric, kWood);
    }
    m.Polygon({{-6.85, 0, -0.30}, {-6.85, 0, 0.70}, {-7.05, 0, 0.82}, {-7.35, 0, 0.72},
               {-7.50, 0, 0.30}, {-7.45, 0, -0.15}, {-7.20, 0, -0.35}},
              kFabric, kWood);
    m.Line({-6.6, 0, 0.0}, {-6.9, 0, -0.45}, kWood, 1.4);  // tail skid

    // Cabane above the cockpit with the wires to the wings.
    const Vec3 apex{-1.4, 0, 1.45};
    for (int side : {-1, 1}) {
        m.Line({-1.1, side * rootY, rootZ}, apex, kWood, 2.0);
        m.Line({-1.7, side * rootY, rootZ}, apex, kWood, 2.0);
        for (double x : {-0.9, -2.2})
            m.Line(apex, {x, side * (rootY + 2.6), rootZ + 2.6 * dihedral}, kWire, 0.7);
    }

    // Undercarriage: struts, axle and two wheels.
    const double axleX = -0.75, axleZ = -1.40, track = 0.80, wheel = 0.33;
    for (int side : {-1, 1}) {
        const Vec3 hub{axleX, side * track, axleZ};
        m.Line({-0.25, side * 0.38, -0.45}, hub, kMetal, 2.2);
        m.Line({-1.45, side * 0.38, -0.45}, hub, kMetal, 2.2);
        m.Line({-0.25, side * 0.38, -0.45}, {-0.25, side * track, axleZ + 0.35}, kMetal, 1.6);
        m.Polygon(Circle(hub, {1, 0, 0}, {0, 0, 1}, wheel), kTyre, Qt::transparent, false);
        m.Polygon(Circle({hub.X, hub.Y + side * 0.01, hub.Z}, {1, 0, 0}, {0, 0, 1}, wheel * 0.55),
                  QColor(200, 196, 186), Qt::transparent, false);
    }
    m.Line({axleX, -track, axleZ}, {axleX, track, axleZ}, kMetal, 1.6);

    // The pilot behind the wing, and the engine with its three cylinders.
    m.Ball({-2.95, 0, 0.58}, 0.17, QColor(80, 56, 40));
    m.Ball({-2.95, 0, 0.40}, 0.24, QColor(96, 72, 52));
    m.Polygon(Circle({-0.05, 0, -0.05}, {0, 1, 0}, {0, 0, 1}, 0.30), kMetal);
    for (double angle : {-55.0, 0.0, 55.0}) {
        const double a = Radians(angle);
        m.Line({-0.08, 0, -0.05}, {-0.08, 0.55 * std::sin(a), -0.05 + 0.55 * std::cos(a)}, kMetal, 5.0);
    }

    // The propeller: two wooden blades in the pale disc they sweep.
    const Vec3 hub{0.22, 0, -0.05};
    m.Polygon(Circle(hub, {0, 1, 0}, {0, 0, 1}, 1.05, 40), QColor(150, 150, 150, 45),
              Qt::transparent, false);
    const double blade = Radians(62.0);
    const Vec3 along{0, std::sin(blade), std::cos(blade)};
    const Vec3 across{0, std::cos(blade), -std::sin(blade)};
    for (int sign : {-1, 1}) {
        std::vector<Vec3> outline;
        for (auto [r, w] : std::vector<std::pair<double, double>>{
                 {0.05, 0.06}, {0.45, 0.10}, {0.85, 0.09}, {1.02, 0.04}}) {
            outline.push_back({hub.X, hub.Y + sign * r * along.Y + w * across.Y,
                               hub.Z + sign * r * along.Z + w * across.Z});
        }
        for (auto [r, w] : std::vector<std::pair<double, double>>{
                 {1.02, -0.04}, {0.85, -0.09}, {0.45, -0.10}, {0.05, -0.06}}) {
            outline.push_back({hub.X, hub.Y + sign * r * along.Y + w * across.Y,
                               hub.Z + sign * r * along.Z + w * across.Z});
        }
        m.Polygon(outline, QColor(150, 96, 48, 200), QColor(90, 56, 30, 200));
    }
    return m;
}

// Draws the model into `band`, back to front.
void DrawModel(QPainter& p, const Model& model, const View& view, const QRectF& band)
{
    // The scale that fills the band with the whole aircraft.
    QRectF bounds;
    for (const Item& item : model.Items()) {
        for (const Vec3& point : item.Points) {
            const QPointF at = view.Project(point);
            const double r = item.Type == Item::Ball ? item.Radius : 0;
            bounds = bounds.united(QRectF(at.x() - r, at.y() - r, 2 * r + 1e-9, 2 * r + 1e-9));
        }
    }
    const double scale = std::min(band.width() / bounds.width(), band.height() / bounds.height());
    const QPointF offset = band.center() - bounds.center() * scale;
    auto toPicture = [&](Vec3 point) { return view.Project(point) * scale + offset; };

    std::vector<std::pair<double, const Item*>> order;
    for (const Item& item : model.Items()) {
        double depth = 0;
        for (const Vec3& point : item.Points) depth += view.Turn(point).Z;
        order.push_back({depth / item.Points.size(), &item});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    // Sunlight from above, ahead and from the camera's side.
    const Vec3 sun = Normalised({0.4, 0.5, 1.0});
    for (const auto& [depth, item] : order) {
        if (item->Type == Item::Line) {
            p.setPen(QPen(item->Pen, item->PenWidth, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(toPicture(item->Points[0]), toPicture(item->Points[1]));
            continue;
        }
        if (item->Type == Item::Ball) {
            const QPointF centre = toPicture(item->Points[0]);
            const double r = item->Radius * scale;
            QRadialGradient shade(centre + QPointF(-r / 3, -r / 3), r * 1.4);
            shade.setColorAt(0, item->Fill.lighter(135));
            shade.setColorAt(1, item->Fill.darker(130));
            p.setPen(Qt::NoPen);
            p.setBrush(shade);
            p.drawEllipse(centre, r, r);
            continue;
        }
        QColor fill = item->Fill;
        if (item->Shaded && item->Points.size() >= 3) {
            Vec3 normal = Normalised(Cross(item->Points[1] - item->Points[0],
                                           item->Points[2] - item->Points[0]));
            // The side the camera sees (turned, it faces the camera's -Z);
            // a side away from the sun lies in its own shadow.
            if (view.Turn(normal).Z > 0) normal = {-normal.X, -normal.Y, -normal.Z};
            const double light = Dot(normal, sun);
            const int percent = static_cast<int>(100 + 30 * std::clamp(-light, 0.0, 1.0));
            fill = fill.darker(light >= 0 ? 100 : percent);
        }
        QPolygonF outline;
        for (const Vec3& point : item->Points) outline << toPicture(point);
        p.setPen(item->Pen.alpha() ? QPen(item->Pen, 1.0) : QPen(Qt::NoPen));
        p.setBrush(fill);
        p.drawPolygon(outline);
        if (!item->Details.empty()) {
            p.setPen(QPen(item->DetailPen, 0.8));
            for (const auto& [a, b] : item->Details) p.drawLine(toPicture(a), toPicture(b));
        }
    }
}

// A fair-weather cloud: a few overlapping soft puffs with a flat base.
void Cloud(QPainter& p, QPointF base, double width)
{
    const std::vector<std::tuple<double, double, double>> puffs = {
        {-0.38, -0.10, 0.20}, {-0.15, -0.22, 0.26}, {0.12, -0.20, 0.24}, {0.34, -0.09, 0.18}};
    p.setPen(Qt::NoPen);
    for (const auto& [dx, dy, r] : puffs) {
        const QPointF centre = base + QPointF(dx * width, dy * width);
        QRadialGradient soft(centre, r * width);
        soft.setColorAt(0.0, QColor(255, 255, 255, 230));
        soft.setColorAt(0.7, QColor(252, 253, 255, 160));
        soft.setColorAt(1.0, QColor(250, 252, 255, 0));
        p.setBrush(soft);
        p.drawEllipse(centre, r * width, r * width * 0.8);
    }
}

QImage MonoplanePicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0.0, QColor(176, 206, 236));
    sky.setColorAt(0.65, QColor(222, 234, 246));
    sky.setColorAt(1.0, QColor(240, 242, 240));
    p.fillRect(image.rect(), sky);

    Cloud(p, {300, 50}, 150);
    Cloud(p, {70, 232}, 120);
    Cloud(p, {235, 250}, 90);

    // Far hills in the haze along the bottom edge.
    QPainterPath hills(QPointF(0, 262));
    hills.cubicTo(70, 250, 120, 258, 170, 256);
    hills.cubicTo(230, 252, 280, 246, 380, 258);
    hills.lineTo(380, 285);
    hills.lineTo(0, 285);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(198, 212, 204));
    p.drawPath(hills);

    // Climbing gently, banked a little, the nose turned towards us, seen
    // from a little above as from a companion aircraft.
    DrawModel(p, BuildMonoplane(), View(35, 3, -5, -8), kAircraftBand);
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// The icons

constexpr double kIconGrid = 32.0;
const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

struct IconShape {
    QPainterPath Path;
    QColor Fill = Qt::transparent;
    QColor Stroke = Qt::transparent;
    double StrokeWidth = 0;  // grid units
};
using IconDrawing = std::vector<IconShape>;

// The centre-of-gravity mark, as on Lumavek's windows: a circle in
// alternately black and white quarters, with a cross whose arms reach
// beyond it.
IconDrawing LumavekIcon()
{
    const QPointF centre(16, 16);
    const double radius = 11.5;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    IconDrawing icon;
    for (int quarter = 0; quarter < 4; ++quarter) {
        QPainterPath pie(centre);
        pie.arcTo(circle, quarter * 90, 90);
        pie.closeSubpath();
        icon.push_back({pie, quarter % 2 == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255)});
    }
    QPainterPath ring;
    ring.addEllipse(circle);
    icon.push_back({ring, Qt::transparent, QColor(0, 0, 0), 2});
    const double arm = radius * 1.3;
    QPainterPath cross;
    cross.moveTo(centre.x() - arm, centre.y());
    cross.lineTo(centre.x() + arm, centre.y());
    cross.moveTo(centre.x(), centre.y() - arm);
    cross.lineTo(centre.x(), centre.y() + arm);
    // Two units wide: whole pixels from 32 pixels up, still seen at 16.
    icon.push_back({cross, Qt::transparent, QColor(0, 0, 0), 2});
    return icon;
}

// The launcher: a monoplane seen from above on a patch of sky in the navy
// frame of the launcher's window.
IconDrawing HangarixIcon()
{
    const QColor outline(30, 30, 50);
    IconDrawing icon;
    QPainterPath sky;
    sky.addRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    icon.push_back({sky, QColor(120, 172, 228), QColor(0, 0, 128), 1.5});

    QPainterPath tailplane;
    tailplane.addRoundedRect(QRectF(10.5, 23, 11, 4), 1.8, 1.8);
    icon.push_back({tailplane, kFabric, outline, 0.8});

    QPainterPath fuselage;
    fuselage.moveTo(14.2, 6);
    fuselage.lineTo(17.8, 6);
    fuselage.lineTo(16.7, 28);
    fuselage.lineTo(15.3, 28);
    fuselage.closeSubpath();
    icon.push_back({fuselage, kCovering, outline, 0.8});

    QPainterPath wing;
    wing.addRoundedRect(QRectF(3.5, 10, 25, 6.5), 3, 3);
    icon.push_back({wing, kFabric, outline, 0.9});

    QPainterPath propeller;
    propeller.moveTo(10.5, 5);
    propeller.lineTo(21.5, 5);
    icon.push_back({propeller, Qt::transparent, kWood, 1.6});
    return icon;
}

QImage RenderIcon(const IconDrawing& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kIconGrid, size / kIconGrid);
    for (const IconShape& shape : icon) {
        p.setBrush(shape.Fill.alpha() ? QBrush(shape.Fill) : QBrush(Qt::NoBrush));
        p.setPen(shape.Stroke.alpha()
                     ? QPen(shape.Stroke, shape.StrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
        p.drawPath(shape.Path);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray SvgNumber(double value)
{
    return QByteArray::number(std::round(value * 1000) / 1000, 'g', 8);
}

QByteArray SvgColour(const QColor& colour)
{
    return colour.alpha() ? colour.name(QColor::HexRgb).toLatin1() : QByteArray("none");
}

QByteArray SvgPathData(const QPainterPath& path)
{
    QByteArray d;
    auto point = [&](double x, double y) { d += SvgNumber(x) + ' ' + SvgNumber(y); };
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!d.isEmpty()) d += ' ';
        if (e.isMoveTo()) {
            d += "M ";
            point(e.x, e.y);
            start = e;
        } else if (e.isLineTo()) {
            const bool closes = QPointF(e) == start && i > 0;
            const bool subpathEnds = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
            if (closes && subpathEnds) {
                d += 'Z';
            } else {
                d += "L ";
                point(e.x, e.y);
            }
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += "C ";
            point(e.x, e.y);
            d += ' ';
            point(c2.x, c2.y);
            d += ' ';
            point(to.x, to.y);
            i += 2;
        }
    }
    return d;
}

QByteArray IconSvg(const IconDrawing& icon)
{
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
                     "viewBox=\"0 0 32 32\">\n";
    for (const IconShape& shape : icon) {
        svg += "  <path d=\"" + SvgPathData(shape.Path) + "\" fill=\"" + SvgColour(shape.Fill) +
               "\" fill-rule=\"" +
               (shape.Path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero") + '"';
        if (shape.Stroke.alpha())
            svg += " stroke=\"" + SvgColour(shape.Stroke) + "\" stroke-width=\"" +
                   SvgNumber(shape.StrokeWidth) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        svg += "/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

void AddIcons(Pictures& set, const QString& name, const IconDrawing& icon)
{
    for (int size : kIconSizes) {
        set.push_back({QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name), RenderIcon(icon, size),
                       Destination::Icons});
    }
    Picture scalable{QStringLiteral("scalable/apps/%1.svg").arg(name), {}, Destination::Icons};
    scalable.Data = IconSvg(icon);
    set.push_back(scalable);
}

}  // namespace launcher_set

Pictures DrawLauncherSet()
{
    using namespace launcher_set;
    Pictures set;
    set.push_back({"monoplane.png", MonoplanePicture(), Destination::Embedded});
    AddIcons(set, QStringLiteral("cz.hangarix.Hangarix"), HangarixIcon());
    AddIcons(set, QStringLiteral("cz.hangarix.Lumavek"), LumavekIcon());
    return set;
}

}  // namespace pictures
