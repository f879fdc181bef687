#pragma once
// The drawing's outputs: the 1:1 template tiled over sheets (PDF, and any
// QPagedPaintDevice such as a printer), SVG in millimetres, PNG at a chosen
// resolution, and the small picture for file managers. All of them paint
// PlanformDrawing::Paint.

#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include "planform_drawing.h"
#include "tiling.h"

class QPainter;

namespace lumavek::drawing {

// A printer's correction: what a test print measured of the 100 mm bars,
// turned into factors that make them 100 mm (1 = no correction).
struct Correction {
    double x = 1, y = 1;
    static Correction FromMeasured(double measuredX, double measuredY) { return {100 / measuredX, 100 / measuredY}; }
};

// The warning printed on every sheet.
inline constexpr const char* kTrueScaleWarning =
    "Tiskněte ve skutečné velikosti (100 %), ne „přizpůsobit stránce“. Změřte úsečky: musí mít 100 mm.";
inline constexpr double kCheckBarLength = 100;  // mm
inline constexpr double kCheckBarWidth = 0.5;   // mm

QPageSize::PageSizeId PageSizeId(Paper paper);

// The region of the drawing (drawing millimetres) that the template covers:
// the drawing's bounds with its title block.
QRectF TemplateRegion(const PlanformDrawing& drawing);
// The template's tiling for the paper and correction.
Tiling TemplateTiling(const PlanformDrawing& drawing, Paper paper, Correction correction = {});

// Paints sheet `page` (0-based) of the template onto a painter whose
// transform maps page millimetres (origin at the sheet's top-left corner)
// to the device.
// printerName: the printer the correction was made for, said on the sheet.
void PaintTemplatePage(QPainter& painter, const PlanformDrawing& drawing, const Tiling& tiling, int page,
                       Correction correction = {}, const QString& modelName = {}, const QString& printerName = {});

// A sheet with the check bars alone, to measure a printer by.
void PaintTestSheet(QPainter& painter, double pageWidth, double pageHeight, const QString& printerName);

// The one-page CG ruler strip: the root chord at 1:1 from a stop at the
// leading edge, the CG and the band, in pieces when longer than the sheet.
// Paints in page millimetres like PaintTemplatePage; pieces tells how many
// strips were needed.
void PaintRulerStrip(QPainter& painter, const PlanformDrawing& drawing, double pageWidth, double pageHeight,
                     Correction correction = {}, int* pieces = nullptr);

// Files. Each returns false with a Czech message in error (and leaves no
// file behind) when the file cannot be written.
// A corrected PDF names the printer it is corrected for on every sheet.
bool WriteTemplatePdf(const PlanformDrawing& drawing, const QString& path, Paper paper, Correction correction,
                      QString* error, const QString& printerName = {});
bool WriteSvg(const PlanformDrawing& drawing, const QString& path, QString* error);
// The CG ruler strip on one portrait sheet of the paper.
bool WriteRulerPdf(const PlanformDrawing& drawing, const QString& path, Paper paper, Correction correction,
                   QString* error);
bool WritePng(const PlanformDrawing& drawing, const QString& path, double dpi, QString* error);
// The planform alone, scaled to fit a size × size picture.
QImage Thumbnail(const PlanformDrawing& drawing, int size);

}  // namespace lumavek::drawing
