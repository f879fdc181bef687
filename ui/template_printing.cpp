#include "ui/template_printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "model/output_path.h"

namespace lumavek::ui {

namespace template_printing_impl {

// The print system's options of a CUPS printer, as Qt keeps them:
// alternately a name and its value.
const QPrintEngine::PrintEnginePropertyKey kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

TTextArg Orientation(bool landscape)
{
    return WordArg(landscape ? TTextCode::PrinterLandscape : TTextCode::PrinterPortrait);
}

TTextArg PrinterArg(const QString& printerName)
{
    return printerName.isEmpty() ? WordArg(TTextCode::PrinterUnnamed)
                                 : TextArg(TText(TTextCode::PrinterNamed, {drawing::ShownArg(printerName)}));
}

}  // namespace template_printing_impl
using namespace template_printing_impl;

QPageLayout SheetLayout(const QPageLayout& printer, drawing::Paper paper, bool landscape)
{
    QPageLayout layout = printer;
    layout.setMode(QPageLayout::StandardMode);
    // The minimum margins in the layout's units, whatever the printer's were.
    layout.setUnits(QPageLayout::Millimeter);
    layout.setPageSize(QPageSize(drawing::PageSizeId(paper)), layout.minimumMargins());
    layout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Margins below the printer's minimum are refused, and with them the
    // paper: its minimum it always takes.
    layout.setMargins(layout.minimumMargins());
    return layout;
}

QString LayoutProblem(const QPageLayout& got, drawing::Paper paper, bool landscape, const QString& printerName,
                      const TFormat& format)
{
    const QSizeF want = QPageSize(drawing::PageSizeId(paper)).size(QPageSize::Millimeter);
    const QSizeF size = got.pageSize().size(QPageSize::Millimeter);
    const bool samePaper = std::abs(size.width() - want.width()) < 1 && std::abs(size.height() - want.height()) < 1;
    const bool sameWay = (got.orientation() == QPageLayout::Landscape) == landscape;
    if (samePaper && sameWay) return {};
    return drawing::Said(format, TTextCode::PrinterLayoutProblem,
                         {PrinterArg(printerName), VerbatimArg(drawing::PaperName(paper)), Orientation(landscape),
                          drawing::ShownArg(got.pageSize().name()),
                          Orientation(got.orientation() == QPageLayout::Landscape)});
}

QString PaperProblem(const QList<QPageSize>& supported, drawing::Paper paper, const QString& printerName,
                     const TFormat& format)
{
    if (supported.isEmpty()) return {};
    const QSizeF want = QPageSize(drawing::PageSizeId(paper)).size(QPageSize::Millimeter);
    QStringList names;
    for (const QPageSize& size : supported) {
        const QSizeF s = size.size(QPageSize::Millimeter);
        if (std::abs(s.width() - want.width()) < 1 && std::abs(s.height() - want.height()) < 1) return {};
        if (names.size() < 6) names << size.name();
    }
    return drawing::Said(format, TTextCode::PrinterPaperProblem,
                         {PrinterArg(printerName), VerbatimArg(drawing::PaperName(paper)),
                          drawing::ShownArg(names.join(QStringLiteral(", ")))});
}

double PrepareSheets(QPrinter* printer, drawing::Paper paper, bool landscape, QString* problem, const TFormat& format)
{
    const QPageLayout wanted = SheetLayout(printer->pageLayout(), paper, landscape);
    if (!printer->setPageLayout(wanted)) {
        // The printer's minimum margins for the new paper may differ from
        // those it had: set the paper first, then its margins.
        printer->setPageSize(wanted.pageSize());
        printer->setPageOrientation(wanted.orientation());
        printer->setPageMargins(printer->pageLayout().minimumMargins(), printer->pageLayout().units());
    }
    // After the layout, which sets the page's mode: the painter's origin is
    // the paper's corner, the sheet at its true place on the paper.
    printer->setFullPage(true);
    QString wrong = LayoutProblem(printer->pageLayout(), paper, landscape, printer->printerName(), format);
    // A print system may take a paper the printer does not have, and print
    // on its own instead: the printer's own list decides.
    if (wrong.isEmpty() && printer->outputFormat() == QPrinter::NativeFormat)
        wrong = PaperProblem(QPrinterInfo(*printer).supportedPageSizes(), paper, printer->printerName(), format);
    if (!wrong.isEmpty()) {
        if (problem) *problem = wrong;
        return 0;
    }
    return printer->resolution() / 25.4;
}

QStringList TrueSizeOptions(QStringList options)
{
    // Whatever the dialog or the printer's defaults set.
    const QStringList shrinking = {QStringLiteral("number-up"), QStringLiteral("number-up-layout"),
                                   QStringLiteral("fit-to-page"), QStringLiteral("print-scaling"),
                                   QStringLiteral("scaling"), QStringLiteral("natural-scaling"),
                                   QStringLiteral("ppi")};
    QStringList kept;
    for (int i = 0; i + 1 < options.size(); i += 2)
        if (!shrinking.contains(options[i])) kept << options[i] << options[i + 1];
    kept << QStringLiteral("number-up") << QStringLiteral("1") << QStringLiteral("fit-to-page")
         << QStringLiteral("false") << QStringLiteral("print-scaling") << QStringLiteral("none");
    return kept;
}

void KeepTrueSize(QPrinter* printer)
{
    if (printer->outputFormat() != QPrinter::NativeFormat || !printer->printEngine()) return;
    QPrintEngine* engine = printer->printEngine();
    engine->setProperty(kCupsOptions, TrueSizeOptions(engine->property(kCupsOptions).toStringList()));
}

std::vector<int> PagesToPrint(const QPrinter& printer, int pages)
{
    int from = 1, to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
    }
    std::vector<int> chosen;
    for (int page = from; page <= to; ++page) chosen.push_back(page - 1);
    return chosen;
}

drawing::Correction Calibrated(drawing::Correction kept, double measuredX, double measuredY, MeasuredPrint print)
{
    const drawing::Correction fresh = drawing::Correction::FromMeasured(measuredX, measuredY);
    if (print == MeasuredPrint::Uncorrected) return fresh;
    // The print was made larger or smaller by the kept factor already: what
    // is still wrong multiplies it.
    return {kept.x * fresh.x, kept.y * fresh.y};
}

bool PaintToPrinter(QPrinter* printer, const std::function<void()>& paint, QString* error, const TFormat& format)
{
    const QString path = printer->outputFileName();
    if (printer->outputFormat() != QPrinter::PdfFormat || path.isEmpty()) {
        paint();
        return true;
    }
    const std::optional<QString> target = drawing::OutputFile(path, error, format);
    if (!target) return false;
    const QFileInfo place(*target);
    QTemporaryFile temporary(place.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(place.fileName())));
    if (!temporary.open()) {
        if (error) *error = drawing::CannotWrite(path, temporary.errorString(), format);
        return false;
    }
    temporary.close();
    printer->setOutputFileName(temporary.fileName());
    paint();
    printer->setOutputFileName(path);
    // Nothing painted: the painting said why, and the old file stays.
    if (QFileInfo(temporary.fileName()).size() == 0) return true;
    struct stat old {};
    const mode_t mode = ::stat(QFile::encodeName(*target).constData(), &old) == 0 ? (old.st_mode & 07777)
                                                                                     : (0666 & ~model::CreationMask());
    const QByteArray from = QFile::encodeName(temporary.fileName());
    if (::chmod(from.constData(), mode) != 0 || std::rename(from.constData(), QFile::encodeName(*target).constData()) != 0) {
        if (error) *error = drawing::CannotWrite(path, QString::fromLocal8Bit(std::strerror(errno)), format);
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

}  // namespace lumavek::ui
