#pragma once
// The template on a real printer: each sheet on its own paper and
// orientation within what the printer can print, the print dialog's
// shrinking undone, the page range kept, and the printer's correction as a
// factor that a second calibration builds on.

#include <QMarginsF>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "drawing/template_output.h"
#include "drawing/tiling.h"

class QPrinter;

namespace lumavek::ui {

// The page layout for a sheet on a printer whose layout is `printer` (its
// minimum margins): the sheet's paper and orientation, the printer's own
// minimum margins, so that the printer takes it. The sheet is drawn on the
// whole paper (its contents keep 8 mm from the edges).
QPageLayout SheetLayout(const QPageLayout& printer, drawing::Paper paper, bool landscape);

// What is wrong when the printer's layout is not the sheet's: empty when it
// took the paper and the orientation. The messages are written in the
// format (the window's).
QString LayoutProblem(const QPageLayout& got, drawing::Paper paper, bool landscape, const QString& printerName,
                      const TFormat& format = CzechFormat());

// What is wrong when the printer's papers (empty: unknown) lack the sheet's.
QString PaperProblem(const QList<QPageSize>& supported, drawing::Paper paper, const QString& printerName,
                     const TFormat& format = CzechFormat());

// Sets the printer for the sheets (full page: the painter's origin is the
// paper's corner) and returns the painter's pixels per millimetre; 0 with
// the reason in problem (in the format) when the printer did not take the
// paper.
double PrepareSheets(QPrinter* printer, drawing::Paper paper, bool landscape, QString* problem,
                     const TFormat& format);

// The print system's options that would change the template's size (pages
// per sheet, fit to page, scaling) set back to one page per sheet at 100 %.
QStringList TrueSizeOptions(QStringList options);
void KeepTrueSize(QPrinter* printer);

// Paints on the printer. A print dialog may have sent the sheets to a file
// instead ("Print to file"), which Qt's printer would write in place,
// through whatever stands at the path. That file is written as every other
// output is: to a temporary file beside the place the path leads to
// (output_path.h), renamed over it once the painting has ended, keeping the
// old file's permissions. A refused place (a folder, a FIFO, a link in a
// sticky folder) gets nothing, and a painting that put nothing on paper
// (it was refused and said so) leaves the old file as it was. False with
// the message in error (in the format) when the file could not be written.
bool PaintToPrinter(QPrinter* printer, const std::function<void()>& paint, QString* error, const TFormat& format);

// The sheets (0-based) the printer's page range asks for, of pages.
std::vector<int> PagesToPrint(const QPrinter& printer, int pages);

// A calibration: the bars measured on a print. On an uncorrected print
// (a test sheet) they give the factor; on a print made with the kept
// correction they give what is still wrong, which the kept factor takes on.
enum class MeasuredPrint { Uncorrected, Corrected };
drawing::Correction Calibrated(drawing::Correction kept, double measuredX, double measuredY, MeasuredPrint print);

}  // namespace lumavek::ui
