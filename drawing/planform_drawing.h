#pragma once
// The user's own model drawn to scale: the planform of every surface, the
// mean chords with their graphical construction, the neutral point, the CG
// for the entered margin and the CG band, dimension lines and a title block.
//
// Coordinates are millimetres of the model in a top view: x spanwise (the
// centre line at x = 0, the right wing to the right), y chordwise with the
// root leading edge of the (upper) wing as the datum y = 0 and positive
// towards the tail, so that the nose points up as in QPainter's y-down
// system. Every output (window, print, PDF, SVG, PNG, thumbnail) paints this
// one drawing with Paint(); what it shows is the model's details record
// (the layout's one computation) mapped to these coordinates, never a
// second copy of its formulas.

#include <QColor>
#include <QDate>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/model.h"
#include "calc/panel.h"
#include "calc/surface.h"
#include "calc/texts.h"
#include "numbers/text_format.h"

class QPainter;

namespace lumavek::drawing {


// One lifting surface as drawn: its entered outline, where its root leading
// edge lies on the common axis, and its mean chord from the details record
// (the leading edge on the common axis).
struct DrawnSurface {
    QString name;  // "křídlo", "VOP", "horní křídlo" ... in the drawing's language
    TPanelDims dims;  // the whole outline
    // The chords where its panels meet, from the root to the tip: stations
    // from the centre line, leading edges behind its own root's (two for a
    // surface of one panel).
    std::vector<TSectionJoint> joints;
    double rootLe = 0;
    // Where its centre line lies: 0 but for a surface the compact
    // arrangement set beside the wing.
    double centreX = 0;
    bool dashed = false;  // the biplane's lower wing
    double macStation = 0;
    double macLe = 0;
    double mac = 0;

    // Corners of the outline, in drawing coordinates: left tip LE, root LE,
    // right tip LE, right tip TE, root TE, left tip TE; a surface of several
    // panels has every joint's leading and trailing edge on its way.
    std::vector<QPointF> Outline() const;
    double SemiSpan() const { return dims.Span / 2; }
    int Panels() const { return joints.size() > 2 ? static_cast<int>(joints.size()) - 1 : 1; }
};

// A CG shown besides the one of the entered margin (the flying wing's CG
// from the marker's value).
struct ExtraCg {
    double y = 0;
    QString label;
};

// Colours of the drawing. Paper is black on white; on screen the window's
// palette gives ink and background, the marks keep hues readable on both.
struct DrawingColours {
    QColor background{255, 255, 255};
    QColor ink{0, 0, 0};
    QColor construction{120, 120, 120};
    QColor surfaceFill{225, 232, 240};
    QColor mac{0, 110, 200};
    QColor neutralPoint{30, 60, 200};
    QColor cg{210, 30, 30};
    QColor extraCg{200, 110, 0};
    QColor band{40, 170, 60, 70};
    static DrawingColours Paper() { return {}; }
    static DrawingColours FromPalette(const QPalette& palette);
};

struct PaintOptions {
    DrawingColours colours;
    // Texts lower than this (drawing millimetres) are left out: on screen,
    // zoomed out, they would be smudges.
    double smallestText = 0;
    bool titleBlock = true;
    bool dimensions = true;  // dimension lines and labels (a thumbnail leaves them out)
    // Printer correction printed in the title block (the caller scales).
    double correctionX = 1, correctionY = 1;
    // Pen widths times this (a thumbnail thickens its lines to stay visible).
    double lineScale = 1;
};

class PlanformDrawing {
public:
    // The drawing of a model, or the calculation's message why there is none
    // (also for dimensions too large or not finite to draw). Every text it
    // draws, on every output made of it, is written in the format: its
    // words in the format's language, its numbers with its separator.
    static std::optional<PlanformDrawing> FromModel(const model::Model& model, QString* error = nullptr,
                                                    const TFormat& format = CzechFormat(),
                                                    const QDate& date = QDate::currentDate());
    const TFormat& Format() const { return format_; }
    // A text of the catalogue in the drawing's format.
    QString Said(TTextCode code, std::vector<TTextArg> args = {}) const;

    // The true arrangement: every surface at its place on the model. The
    // compact one sets the tailplane (or foreplane) beside the wing, its
    // distance from the wing given as a dimension, so that the template
    // takes fewer sheets; where it goes is chosen for the paper
    // (CompactArrangement in sheet_plan.h).
    bool Compact() const { return moved_ >= 0; }
    // The drawing with surface `index` moved by (dx, dy) from its true place.
    PlanformDrawing Moved(int index, QPointF by) const;
    // Every surface at its true place again.
    PlanformDrawing TrueArrangement() const;
    // The surface the compact arrangement moves: the tailplane or the
    // foreplane; -1 for a flying wing.
    int MovableSurface() const;
    // Its true place, while it is moved.
    double TrueRootLe() const { return trueRootLe_; }

    model::Layout Layout() const { return layout_; }
    QString LayoutName() const;
    QString ModelName() const { return modelName_; }
    const std::vector<DrawnSurface>& Surfaces() const { return surfaces_; }
    // The main wing (the upper one of the biplane).
    const DrawnSurface& Wing() const { return surfaces_.front(); }

    // Positions on the common axis (mm behind the root leading edge).
    double Cg() const { return cg_; }                 // as the calculation rounded it
    double NeutralPoint() const { return np_; }
    double ReferenceMacLe() const { return refMacLe_; }  // the mean chord the margin refers to
    double ReferenceMac() const { return refMac_; }
    double Margin() const { return margin_; }
    // The model's margin band (5 to 15 % of the mean chord unless the model
    // says otherwise), and its ends: the CGs for its high and low margins.
    double BandLowMargin() const { return bandLow_; }
    double BandHighMargin() const { return bandHigh_; }
    double BandForward() const { return np_ - bandHigh_ / 100 * refMac_; }
    double BandAft() const { return np_ - bandLow_ / 100 * refMac_; }
    const std::vector<ExtraCg>& ExtraCgs() const { return extra_; }
    QString CgLabel() const { return cgLabel_; }
    // What is wrong with the result for the model although its formulas
    // hold (a flying wing's reading behind its neutral point): each a line of
    // the title block in the CG's colour, and on every template sheet.
    const QStringList& Warnings() const { return warnings_; }

    // The planform alone (with the mean chords' construction, which reaches
    // beyond it), and everything painted (dimensions, title block).
    QRectF PlanformBounds(bool withConstruction = true) const;
    QRectF Bounds(const PaintOptions& options = {}) const;

    // Paints in millimetres: the painter's transform maps drawing millimetres
    // to the device (the caller scales and places).
    void Paint(QPainter& painter, const PaintOptions& options = {}) const;

    // The height of the title block's smallest text (mm).
    static constexpr double kTitleTextHeight = 3.0;
    // The title block's lines.
    QStringList TitleLines(const PaintOptions& options = {}) const;

    // Where the labels of the marks right of the wing stand (drawing
    // millimetres, the text's rectangle) and where the root chord's
    // length label stands: laid out so that none covers another or a mark.
    struct PlacedLabel {
        QString text;
        QRectF rect;  // the text's box: its advance, its ascent and descent
        QColor colour;
        double height = 0;  // the text's height as DrawText takes it
        bool bold = false;
        std::optional<double> anchor;  // the mark's line it belongs to
    };
    std::vector<PlacedLabel> MarkLabels(const PaintOptions& options = {}) const;
    // The marks' own areas (the CG's symbol, the neutral point's triangle).
    std::vector<QRectF> MarkAreas() const;

private:
    PlanformDrawing() = default;
    QString Number(double value) const;
    QString CgMarkLabel() const;
    QRectF TitleRect(const PaintOptions& options) const;
    void PaintDimensions(QPainter& p, const PaintOptions& o) const;
    void PaintTitle(QPainter& p, const PaintOptions& o) const;
    std::vector<std::pair<QPointF, QPointF>> Leaders(const PaintOptions& o) const;
    QString MovedDistanceText() const;
    QRectF MovedDistanceRect() const;
    double SpanDimensionY() const;

    model::Layout layout_ = model::Layout::Classic;
    QString modelName_;
    QStringList inputs_;
    QString resultText_;
    std::vector<DrawnSurface> surfaces_;
    double cg_ = 0, np_ = 0, refMacLe_ = 0, refMac_ = 0, margin_ = 0;
    double bandLow_ = 5, bandHigh_ = 15;
    QString cgLabel_;
    std::vector<ExtraCg> extra_;
    QStringList warnings_;
    TFormat format_;
    QDate date_;
    int moved_ = -1;
    double trueRootLe_ = 0;
};

// Text at a height given in millimetres, whatever the painter's scale: fonts
// take whole pixel sizes, so the text is drawn a tenth of a millimetre to the
// pixel. align: Qt::AlignLeft/Right/HCenter with Qt::AlignTop/Bottom/VCenter
// relative to at; angle in degrees, clockwise.
void DrawText(QPainter& painter, QPointF at, const QString& text, double heightMm, int align,
              double angle = 0, bool bold = false);
// The width of such a text in millimetres.
double TextWidth(const QString& text, double heightMm, bool bold = false);
// The font family of every output of the drawing, the window's and the
// command line's alike.
QString DrawingFontFamily();

// A text of the catalogue in the format, for the drawing's outputs.
QString Said(const TFormat& format, TTextCode code, std::vector<TTextArg> args = {});
// A text of the user's (a model's or a printer's name, a path) as an
// argument of such a text.
TTextArg ShownArg(const QString& text);
// Numbers of the template's sheets as the Czech sheets have always written
// them, and in English with the format's separator: six significant digits
// with a point (a band's margins, the ruler's pieces), and a fixed number
// of decimals with a comma (the ruler's CG, a printer's correction).
TTextArg PlainNumberArg(double value, const TFormat& format);
TTextArg FixedNumberArg(double value, int decimals, const TFormat& format);

}  // namespace lumavek::drawing
