#pragma once
// Drawing helpers shared by the picture sets: the sketches are plain
// technical drawings (white ground, flat colours, red dimensions), their
// lines drawn without antialiasing so that the GIFs keep exact colours; only
// the texts are smoothed.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>

#include "numbers/text_format.h"

namespace pictures {

// Colours of the sketches.
namespace colour {
inline const QColor Wing{0, 255, 255};         // cyan
inline const QColor Tailplane{255, 0, 255};    // magenta
inline const QColor LowerWing{0, 0, 255};      // blue
inline const QColor Fuselage{192, 192, 192};   // grey
inline const QColor LightFuselage{224, 224, 224};
inline const QColor Dimension{255, 0, 0};      // red
inline const QColor Outline{0, 0, 0};
}  // namespace colour

// Size of the illustration pictures of the classic, biplane and canard windows.
inline constexpr int kSketchWidth = 193;
inline constexpr int kSketchHeight = 233;

// The scale the pictures are drawn at: 1, or 2 for the "@2x" pictures of
// high-density screens. Sizes and positions stay those of the plain picture.
int DrawingScale();
void SetDrawingScale(int scale);

// The language the pictures' words are drawn in: Czech, the program's own,
// or English for the English copies of the pictures that carry words.
lumavek::Language DrawingLanguage();
void SetDrawingLanguage(lumavek::Language language);
// The words of a picture in the drawing language.
QString Wording(const char* czech, const char* english);

// A white canvas of the given size (times the drawing scale).
QImage NewCanvas(int width, int height, const QColor& ground = Qt::white);

// A painter set up for technical drawing: no antialiasing, black 1-px pen.
void BeginDrawing(QPainter& painter, QImage& image);

// The font used for texts in pictures: Tahoma when it is available, at a
// pixel size so that the result does not depend on the screen.
QFont PictureFont(int pixelSize, bool bold = false);

// One half of a trapezoidal lifting surface in top view, nose up: the root
// lies on the vertical line x = RootX, the tip on x = RootX + HalfSpan.
struct HalfPanel {
    double RootX = 0;
    double RootLeY = 0;     // leading edge of the root
    double RootChord = 0;
    double HalfSpan = 0;
    double LeOffset = 0;    // tip leading edge behind the root's (negative: ahead)
    double TipChord = 0;

    double TipX() const { return RootX + HalfSpan; }
    QPointF RootLe() const { return {RootX, RootLeY}; }
    QPointF RootTe() const { return {RootX, RootLeY + RootChord}; }
    QPointF TipLe() const { return {TipX(), RootLeY + LeOffset}; }
    QPointF TipTe() const { return {TipX(), RootLeY + LeOffset + TipChord}; }
    QPolygonF Outline() const;
};

// A filled panel with a black outline.
void Panel(QPainter& painter, const HalfPanel& panel, const QColor& fill);
// Only the outline of a panel, dashed (a panel hidden under another).
void HiddenPanel(QPainter& painter, const HalfPanel& panel, const QColor& colour = colour::Outline);

// A strip of the fuselage along x = 0 .. width, from top to bottom.
void FuselageStrip(QPainter& painter, const QRectF& strip, const QColor& fill = colour::Fuselage);
// The centre line of the model, dash-dotted.
void CentreLine(QPainter& painter, double x, double top, double bottom);

void DashedLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour = colour::Outline);
void DashDotLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour = colour::Outline);

// A red dimension line with filled arrowheads at the chosen ends.
void DimensionLine(QPainter& painter, QPointF from, QPointF to, bool arrowAtFrom = true,
                   bool arrowAtTo = true);
// A thin red line that carries a dimension out to the measured point.
void ExtensionLine(QPainter& painter, QPointF from, QPointF to);
// A red dimension text whose top-left corner is at the given point.
void DimensionText(QPainter& painter, QPointF topLeft, const QString& text);

// The half span of a panel: a horizontal dimension line at height y from
// the panel's root to its tip, a line from there down to the tip's leading
// edge, and the label (if any) above the line at labelX.
void SpanDimension(QPainter& painter, const HalfPanel& panel, double y, const QString& label,
                   double labelX, bool arrowAtRoot);
// A chordwise dimension: a vertical dimension line at x from top to bottom,
// with extension lines that reach from the measured points at fromXTop and
// fromXBottom.
void ChordwiseDimension(QPainter& painter, double x, double top, double bottom, double fromXTop,
                        double fromXBottom);
// Where a panel runs over the fuselage, from its root out to the fuselage's
// side at x = fuselageRight, its edges go on dashed.
void EdgesOverFuselage(QPainter& painter, const HalfPanel& panel, double fuselageRight);

// Texts are smoothed in kTextCoverageLevels steps of coverage (from none to
// full), so that a picture keeps few colours.
inline constexpr int kTextCoverageLevels = 16;

// Text drawn by `draw` on a painter with this painter's transform, a black
// pen and smoothing, put down in `colour`.
void SmoothedText(QPainter& painter, const QColor& colour, const std::function<void(QPainter&)>& draw);

// Text in any colour with its top-left corner at the given point.
void Text(QPainter& painter, QPointF topLeft, const QString& text, const QColor& colour,
          int pixelSize = 11, bool bold = false);
// Text centred on a point, with an optional dark outline so that it reads on
// any background (the names on the chooser's tiles).
void CentredText(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
                 const QFont& font, bool outlined = false);

// The centre-of-gravity mark: a circle in alternately black and white
// quarters with a cross whose arms reach beyond the circle.
void CgMark(QPainter& painter, QPointF centre, double radius);

}  // namespace pictures
