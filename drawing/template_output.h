#pragma once
// The drawing's outputs: the 1:1 template tiled over sheets (PDF, and any
// QPagedPaintDevice such as a printer), SVG in millimetres, PNG at a chosen
// resolution, and the small picture for file managers. All of them paint
// PlanformDrawing::Paint. Every text of the sheets and every message of the
// files is written in the drawing's format (PlanformDrawing::Format), the
// test sheet's in the one given: the window's, or the locale's on the
// command line.

#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <optional>

#include "drawing/planform_drawing.h"
#include "drawing/tiling.h"

class QPainter;

namespace lumavek::drawing {

// A printer's correction: what a test print measured of the 100 mm bars,
// turned into factors that make them 100 mm (1 = no correction).
struct Correction {
    double x = 1, y = 1;
    static Correction FromMeasured(double measuredX, double measuredY) { return {100 / measuredX, 100 / measuredY}; }
};

inline constexpr double kCheckBarLength = 100;  // mm
inline constexpr double kCheckBarWidth = 0.5;   // mm

QPageSize::PageSizeId PageSizeId(Paper paper);

// The most sheets a template is made of: a ream of paper. No model is glued
// together from more, while a mistyped span asks for hundreds of thousands
// (hours of writing, gigabytes of PDF, a print preview out of memory).
inline constexpr int kMostTemplateSheets = 500;
// Above this many sheets printing asks first: a few dozen sheets are a
// large model, or one extra zero in a span.
inline constexpr int kTemplateSheetsAskedAbout = 50;
// Why a template of the tiling is not made (its sheets beyond the bound),
// empty when it may be.
QString TemplateRefusal(const Tiling& tiling, const TFormat& format);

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
void PaintTestSheet(QPainter& painter, double pageWidth, double pageHeight, const QString& printerName,
                    const TFormat& format);

// The CG ruler strip: the root chord at 1:1 from a stop at the leading
// edge, the CG and the band, in pieces when longer than the sheet, the
// pieces on further sheets when they do not fit one. Paints sheet `sheet`
// (0-based) in page millimetres like PaintTemplatePage; pieces tells how
// many strips were needed in all.
void PaintRulerStrip(QPainter& painter, const PlanformDrawing& drawing, double pageWidth, double pageHeight,
                     Correction correction = {}, int* pieces = nullptr, int sheet = 0);
// The sheets the ruler strip takes.
int RulerSheets(const PlanformDrawing& drawing, double pageWidth, double pageHeight, Correction correction = {});

// Where a writer asked to write path puts its file (output_path.h: a link
// is followed only to a regular file of the user's own); nothing, with the
// message in error, when nothing may be written there.
std::optional<QString> OutputFile(const QString& path, QString* error, const TFormat& format);
// The message of a file that could not be written at path, and why.
QString CannotWrite(const QString& path, const QString& reason, const TFormat& format);

// The most pixels a PNG is made of: 40 million, 160 MB in memory while it
// is drawn (a 1,5 m model at 300 dpi would take 1,2 GB and seconds); a
// larger one is refused with the highest resolution that fits.
inline constexpr double kLargestPngPixels = 40e6;
// The highest resolution, in whole dots per inch, whose PNG of the drawing
// stays within kLargestPngPixels.
int LargestPngDpi(const PlanformDrawing& drawing);

// Files. Each returns false with a message in error (in the drawing's
// language; and leaves no file behind) when the file cannot be written.
// A corrected PDF names the printer it is corrected for on every sheet.
bool WriteTemplatePdf(const PlanformDrawing& drawing, const QString& path, Paper paper, Correction correction,
                      QString* error, const QString& printerName = {});
bool WriteSvg(const PlanformDrawing& drawing, const QString& path, QString* error);
// The CG ruler strip on portrait sheets of the paper.
bool WriteRulerPdf(const PlanformDrawing& drawing, const QString& path, Paper paper, Correction correction,
                   QString* error);
bool WritePng(const PlanformDrawing& drawing, const QString& path, double dpi, QString* error);
// The planform alone, scaled to fit a size × size picture.
QImage Thumbnail(const PlanformDrawing& drawing, int size);

}  // namespace lumavek::drawing
