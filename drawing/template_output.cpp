/*
 * Paints the 1:1 template sheets, the printer test sheet and the CG ruler in page millimetres, and
 * writes them and the whole drawing as PDF, SVG or PNG. The page painters expect a painter already
 * scaled to millimetres; inside it they apply the printer correction to the drawing and the check
 * bars, and finish with a common frame. A template starts from its tiling, which is checked
 * against the sheet limit and then painted sheet by sheet; the ruler's sheet count and its
 * painting rest on one layout. The file writers resolve the path, write through a QSaveFile and
 * commit only after the painting device has finished, so a failure on the way leaves an existing
 * file as it was.
 */
#include "drawing/template_output.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/output_path.h"

#include "drawing/sheet_plan.h"
#include "toolset_version.h"

namespace lumavek::drawing {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kCrossArm = 3;

// Widths are in the painter's units, millimetres here. A cosmetic pen would keep its width in
// device pixels whatever the scale, so that is switched off. The flat cap ends a line exactly at
// its end point, which the length of the check bars depends on.
QPen InkPen(double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(Qt::black, width, style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    return pen;
}

// The check bars: solid black, exactly 100 mm (times the correction), with
// short end ticks inside the length so that they do not lengthen it.
void CheckBarX(QPainter& p, QPointF from, double length)
{
    p.setPen(InkPen(kCheckBarWidth));
    p.drawLine(from, from + QPointF(length, 0));
    p.setPen(InkPen(0.3));
    // 0.15 is half the 0.3 pen: the first tick covers 0 to 0.3 and the last one length - 0.3 to
    // length, so their outer edges are flush with the bar's ends.
    p.drawLine(from + QPointF(0.15, -2), from + QPointF(0.15, 2));
    p.drawLine(from + QPointF(length - 0.15, -2), from + QPointF(length - 0.15, 2));
    DrawText(p, from + QPointF(length + 2, 0), QStringLiteral("100 mm"), 2.5, Qt::AlignLeft | Qt::AlignVCenter);
}

void CheckBarY(QPainter& p, QPointF from, double length)
{
    p.setPen(InkPen(kCheckBarWidth));
    p.drawLine(from, from + QPointF(0, length));
    p.setPen(InkPen(0.3));
    p.drawLine(from + QPointF(-2, 0.15), from + QPointF(2, 0.15));
    p.drawLine(from + QPointF(-2, length - 0.15), from + QPointF(2, length - 0.15));
    DrawText(p, from + QPointF(-1.5, length / 2), QStringLiteral("100 mm"), 2.5, Qt::AlignHCenter | Qt::AlignBottom,
             -90);
}

using C = TTextCode;

// A warning about the model in red (the drawing's CG colour) on one line
// of the given width, smaller when it is longer than that.
void PaintModelWarning(QPainter& p, QPointF at, const QString& text, double width)
{
    // A text 100 mm long at 2.6 in a width of 80 gives 2.6 * 80 / 100 = 2.08, cut down to 2.0. The
    // loop then takes off further tenths while the measured text is still too wide. It stops at
    // the smallest height, where a very long text may run past the width.
    constexpr double kHeight = 2.6, kSmallest = 1.6;
    // Fonts take whole tenths of a millimetre (DrawText), whose advance is
    // not quite proportional: the largest tenth whose text fits.
    double height = std::clamp(std::floor(kHeight * width / std::max(TextWidth(text, kHeight, true), 1e-9) * 10) / 10,
                               kSmallest, kHeight);
    while (height > kSmallest && TextWidth(text, height, true) > width) height -= 0.1;
    p.save();
    p.setPen(DrawingColours::Paper().cg);
    DrawText(p, at, text, height, Qt::AlignLeft | Qt::AlignTop, 0, true);
    p.restore();
}

// The sheet's frame: both check bars, the warnings, the sheet's label.
// mapWidth: the page map's room at the footer's right end.
void PaintFrame(QPainter& p, double pageWidth, double pageHeight, Correction c, const QString& label,
                const QStringList& modelWarnings, double mapWidth, const TFormat& format)
{
    const double footerTop = pageHeight - kPageMargin - kFooterHeight;
    // The frame is painted without the correction's scale, so the bars take it as a factor on
    // their length. A printer that makes 98 mm of 100 has c.x = 100 / 98 = 1.0204; the bar is
    // drawn 102.04 mm long and comes out at 100.
    CheckBarX(p, QPointF(kPageMargin, footerTop + 6), kCheckBarLength * c.x);
    CheckBarY(p, QPointF(pageWidth - kPageMargin - kSideStrip / 2, kPageMargin + 5), kCheckBarLength * c.y);
    p.setPen(Qt::black);
    DrawText(p, QPointF(kPageMargin, footerTop + 12), Said(format, C::TemplateTrueScale), 2.4,
             Qt::AlignLeft | Qt::AlignTop);
    DrawText(p, QPointF(kPageMargin, footerTop + 18), label, 3, Qt::AlignLeft | Qt::AlignTop);
    // Below the label, the footer's last lines: a sheet cut off the others
    // still says it.
    const double width = pageWidth - 2 * kPageMargin - (mapWidth > 0 ? mapWidth + 3 : 0);
    // Two lines at most, at 22 and 26 - 1 = 25 mm below the footer's top; further warnings are not
    // painted on the sheet.
    for (int i = 0; i < modelWarnings.size() && i < 2; ++i)
        PaintModelWarning(p, QPointF(kPageMargin, footerTop + 22 + 3 * i), modelWarnings[i], width);
}

}  // namespace

namespace {

// Said on every sheet printed or saved with a correction: only that printer
// prints it true.
QString CorrectionText(Correction c, const QString& printerName, const TFormat& format)
{
    // Without a printer name the sentence gets an empty argument in that place, so the factors are
    // still stated.
    const TTextArg printer = printerName.isEmpty() ? VerbatimArg({})
                                                   : TextArg(TText(C::TemplateCorrectionPrinter, {ShownArg(printerName)}));
    return Said(format, C::TemplateCorrection, {printer, FixedNumberArg(c.x, 4, format), FixedNumberArg(c.y, 4, format)});
}

}  // namespace

// The frame gets the default correction of 1, so the bars show what the printer itself does. What
// is measured on them is the input of Correction::FromMeasured.
void PaintTestSheet(QPainter& p, double pageWidth, double pageHeight, const QString& printerName,
                    const TFormat& format)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintFrame(p, pageWidth, pageHeight, {},
               Said(format, C::TemplateTestSheet) +
                   (printerName.isEmpty() ? QString() : Said(format, C::TemplateTestSheetPrinter, {ShownArg(printerName)})),
               {}, 0, format);
    p.setPen(Qt::black);
    DrawText(p, QPointF(kPageMargin, 40), Said(format, C::TemplateTestSheetMeasure), 3, Qt::AlignLeft | Qt::AlignTop);
    p.restore();
}

// Whatever is neither A4 nor A3 becomes Letter.
QPageSize::PageSizeId PageSizeId(Paper paper)
{
    return paper == Paper::A4 ? QPageSize::A4 : paper == Paper::A3 ? QPageSize::A3 : QPageSize::Letter;
}

// An empty result means the template may be made: 500 sheets pass, 501 are refused.
// WriteTemplatePdf asks before it resolves or opens the file.
QString TemplateRefusal(const Tiling& t, const TFormat& format)
{
    // Counted in 64 bits: the sheets of a drawing 100 m wide.
    const long long sheets = t.Pages();
    if (sheets <= kMostTemplateSheets) return {};
    return Said(format, C::TemplateTooManySheets, {IntegerArg(sheets), IntegerArg(kMostTemplateSheets)});
}

// Measured with the title block off, the same choice PaintTemplatePage makes when it paints.
QRectF TemplateRegion(const PlanformDrawing& drawing)
{
    PaintOptions o;
    o.titleBlock = false;
    return Ink::Of(drawing, o).Bounds();
}

// The sheets are planned for this correction, so the same one has to go to PaintTemplatePage with
// the tiling; otherwise the parts on neighbouring sheets would not meet.
Tiling TemplateTiling(const PlanformDrawing& drawing, Paper paper, Correction c)
{
    return PlanSheets(drawing, paper, c.x, c.y);
}

namespace {

// A registration mark: a cross in a ring, the same on both sheets of a join.
void RegistrationMark(QPainter& p, QPointF at)
{
    // The cross is 6 mm across and the ring 3 mm. The ring is not filled, so the drawing stays
    // visible under it.
    p.setPen(InkPen(0.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at - QPointF(kCrossArm, 0), at + QPointF(kCrossArm, 0));
    p.drawLine(at - QPointF(0, kCrossArm), at + QPointF(0, kCrossArm));
    p.drawEllipse(at, 1.5, 1.5);
}

}  // namespace

// Works in layers: the clipped and corrected drawing first, then the joins, the legend, the frame
// and the page map in plain page millimetres. The painter's state is saved and restored, so a
// caller can go on with its own transform.
void PaintTemplatePage(QPainter& p, const PlanformDrawing& d, const Tiling& t, int page, Correction c,
                       const QString& modelName, const QString& printerName)
{
    // page counts the sheets that are printed, grid the cells of the whole tiling, including those
    // left out. Cells run row by row: with 3 columns, cell 5 is column 2, row 1.
    const int grid = t.GridPage(page);
    const int column = grid % t.columns, row = grid / t.columns;
    const QRectF area(t.areaLeft, t.areaTop, t.areaWidth, t.areaHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    // The drawing, shifted so that this sheet shows its part.
    p.save();
    // Set before the transforms below, so the rectangle is in page millimetres. It keeps the
    // drawing out of the margins, the side strip and the footer.
    p.setClipRect(area);
    // The transforms act on a point in reverse order: subtract the origin, multiply by the
    // correction, then shift. With origin -500, c.x 1.02, area left 10 and a step of 180, x = -300
    // becomes 200, then 204, and on column 1 lands at 10 - 180 + 204 = 34 mm. The steps are
    // therefore in corrected page millimetres.
    p.translate(area.left() - column * t.StepX(), area.top() - row * t.StepY());
    p.scale(c.x, c.y);
    p.translate(-t.originX, -t.originY);
    PaintOptions options;
    options.titleBlock = false;
    options.correctionX = c.x;
    options.correctionY = c.y;
    d.Paint(p, options);
    // Drops the clip and the scale; from here on positions are page millimetres again.
    p.restore();

    // Where the neighbouring sheets overlap this one, and the marks that lie
    // on each other when the two are joined.
    const struct {
        // dx and dy point to the neighbouring cell; edge is the line kOverlap inside this sheet's
        // area on that side.
        int dx, dy;
        QLineF edge;
    } joins[] = {
        {-1, 0, QLineF(area.left() + kOverlap, area.top(), area.left() + kOverlap, area.bottom())},
        {1, 0, QLineF(area.right() - kOverlap, area.top(), area.right() - kOverlap, area.bottom())},
        {0, -1, QLineF(area.left(), area.top() + kOverlap, area.right(), area.top() + kOverlap)},
        {0, 1, QLineF(area.left(), area.bottom() - kOverlap, area.right(), area.bottom() - kOverlap)},
    };
    for (const auto& join : joins) {
        // Has is also asked about positions outside the grid, such as column -1, so it decides for
        // the rim as well as for cells that are left out. Without a neighbour there is neither a
        // dashed line nor marks.
        if (!t.Has(column + join.dx, row + join.dy)) continue;
        p.setPen(InkPen(0.2, Qt::DashLine));
        p.drawLine(join.edge);
        for (const QPointF& at : JoinMarks(t, join.dx, join.dy)) RegistrationMark(p, at);
    }
    // Compared with the cell number, not with page, because the two differ once a cell before this
    // one is left out. The painter is unscaled here, so the correction is passed along as factors.
    if (t.legendGrid == grid) PaintLegend(p, d, QPointF(t.legendLeft, t.legendTop), c.x, c.y, t.legendWidth);

    // The caller's name goes first, then the drawing's own, then the text for an unnamed model.
    const QString name = modelName.isEmpty() ? (d.ModelName().isEmpty() ? d.Said(C::DrawingUnnamed) : d.ModelName())
                                             : modelName;
    QString label = d.Said(C::TemplateSheet, {IntegerArg(page + 1), IntegerArg(t.Pages()), IntegerArg(column + 1),
                                              IntegerArg(row + 1), ShownArg(name)});
    // An exact comparison: the note is left off only when both factors are exactly 1.
    if (c.x != 1 || c.y != 1) label += CorrectionText(c, printerName, d.Format());
    // The page map on the first sheet: which sheet goes where.
    constexpr double maxW = 40, maxH = 24;
    // Square cells that fit both limits: 5 columns and 2 rows give min(8, 12) = 8, a map of 40 by
    // 16 mm.
    const double cell = std::min(maxW / t.columns, maxH / t.rows);
    const bool pageMap = page == 0 && t.Pages() > 1;
    // Told the map's width so that the warnings end before it; 0 on sheets without a map gives
    // them the full width.
    PaintFrame(p, t.pageWidth, t.pageHeight, c, label, d.Warnings(), pageMap ? t.columns * cell : 0, d.Format());

    if (pageMap) {
        const double left = t.pageWidth - kPageMargin - t.columns * cell;
        const double top = t.pageHeight - kPageMargin - kFooterHeight + 3;
        for (int r = 0; r < t.rows; ++r)
            for (int col = 0; col < t.columns; ++col) {
                const QRectF cellRect(left + col * cell, top + r * cell, cell, cell);
                // A negative number marks a cell that is not printed. The others get their running
                // number, so the map agrees with the sheet labels even where cells are skipped.
                const int printed = t.PrintedPage(t.Page(col, r));
                // A sheet left out (nothing of the drawing on it) is a dotted cell.
                p.setPen(InkPen(printed < 0 ? 0.1 : 0.2, printed < 0 ? Qt::DotLine : Qt::SolidLine));
                p.setBrush(printed == page ? QColor(200, 200, 200) : QColor(Qt::white));
                p.drawRect(cellRect);
                // Smaller cells stay without a number, which could not be read. At 3.5 mm the
                // figures are 2.1 mm high, and they stop growing at 2.5.
                if (printed >= 0 && cell >= 3.5) {
                    p.setPen(Qt::black);
                    DrawText(p, cellRect.center(), QString::number(printed + 1), std::min(2.5, cell * 0.6),
                             Qt::AlignHCenter | Qt::AlignVCenter);
                }
            }
        p.setBrush(Qt::NoBrush);
    }
    p.restore();
}

namespace {

// The strip height is multiplied by c.y, the gap is plain page millimetres. The gap has to hold
// the stop's 4 mm overhang of this strip and of the next, and between them the label that starts 6
// mm below the strip.
constexpr double kStripHeight = 28, kStripGap = 16;
// Below the sheet's heading, where the first strip starts.
constexpr double kStripsTop = kPageMargin + 18;

// The ruler's pieces and how many stand on a sheet: each strip with its
// label below it, the last label above the footer.
struct RulerLayout {
    // start, end and pieceLength are ruler millimetres counted from the leading edge, before the
    // correction.
    double start = 0, end = 0, pieceLength = 0;
    int pieces = 1, perSheet = 1;
    // Division rounded up: 5 pieces at 2 on a sheet make (5 + 1) / 2 = 3 sheets.
    int Sheets() const { return (pieces + perSheet - 1) / perSheet; }
};

// The only place where the ruler is divided up. RulerSheets and PaintRulerStrip both call it, so
// they agree as long as they get the same page size and correction.
RulerLayout LayOutRuler(const PlanformDrawing& d, double pageWidth, double pageHeight, Correction c)
{
    RulerLayout r;
    const double chord = d.Wing().dims.RootChord;
    // Rounded outwards to a ten, plus another 10 mm. With nothing ahead of the leading edge it is
    // -10; a band starting at -3 gives -20. Since 0 is among the values, there is room left of it
    // for the stop.
    r.start = std::floor(std::min({0.0, d.Cg(), d.BandForward()}) / 10) * 10 - 10;
    // The same towards the rear: a chord of 243 as the largest value gives 250 + 10 = 260.
    r.end = std::ceil(std::max({chord, d.Cg(), d.NeutralPoint()}) / 10) * 10 + 10;
    // The room on paper is divided by c.x because the strip is stretched by it later. Cutting down
    // to a ten keeps the joints on labelled ticks: 170 mm of room at 1.02 is 166.7, so 160.
    r.pieceLength = std::floor((pageWidth - 2 * kPageMargin - kSideStrip - 10) / c.x / 10) * 10;
    r.pieces = std::max(1, static_cast<int>(std::ceil((r.end - r.start) / r.pieceLength)));
    // From one strip's top to the next. With c.y 1 this is 44; a room of 220 then takes floor((220
    // - 38) / 44) + 1 = 5 strips, which use 4 * 44 + 38 = 214.
    const double slot = kStripHeight * c.y + kStripGap;
    const double room = pageHeight - kPageMargin - kFooterHeight - kStripsTop;
    // A strip and the 10 mm of its label; each further one a slot lower.
    r.perSheet = std::max(1, static_cast<int>(std::floor((room - kStripHeight * c.y - 10) / slot)) + 1);
    return r;
}

}  // namespace

int RulerSheets(const PlanformDrawing& d, double pageWidth, double pageHeight, Correction c)
{
    return LayOutRuler(d, pageWidth, pageHeight, c).Sheets();
}

void PaintRulerStrip(QPainter& p, const PlanformDrawing& d, double pageWidth, double pageHeight, Correction c,
                     int* piecesOut, int sheet)
{
    const RulerLayout layout = LayOutRuler(d, pageWidth, pageHeight, c);
    const double chord = d.Wing().dims.RootChord;
    const double start = layout.start, end = layout.end, pieceLength = layout.pieceLength;
    const int pieces = layout.pieces;
    if (piecesOut) *piecesOut = pieces;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::black);
    const QString name = d.ModelName().isEmpty() ? d.Said(C::DrawingUnnamed) : d.ModelName();
    DrawText(p, QPointF(kPageMargin, kPageMargin), d.Said(C::RulerHeading, {ShownArg(name), ShownArg(d.LayoutName())}),
             4, Qt::AlignLeft | Qt::AlignTop, 0, true);
    DrawText(p, QPointF(kPageMargin, kPageMargin + 6), d.Said(C::RulerInstruction), 2.8, Qt::AlignLeft | Qt::AlignTop);
    const DrawingColours colours = DrawingColours::Paper();
    // last is exclusive. With 5 pieces at 2 on a sheet, sheet 2 paints only piece 4. A sheet past
    // the end paints no strip, just the heading and the frame.
    const int first = sheet * layout.perSheet, last = std::min(pieces, first + layout.perSheet);
    for (int k = first; k < last; ++k) {
        // The last piece is cut off at the ruler's end: from -10 to 260 in pieces of 160 gives -10
        // to 150 and 150 to 260.
        const double from = start + k * pieceLength, to = std::min(end, from + pieceLength);
        const double top = kStripsTop + (k - first) * (kStripHeight * c.y + kStripGap);
        p.save();
        // After these three calls x is the distance behind the leading edge and y runs from 0 to
        // kStripHeight down the strip, so all below is drawn in ruler values.
        p.translate(kPageMargin + 5, top);
        p.scale(c.x, c.y);
        p.translate(-from, 0);
        // The band and the marks.
        p.setPen(Qt::NoPen);
        p.setBrush(colours.band);
        // Only the part of the band on this piece; when the two do not overlap, bandFrom is not
        // below bandTo and nothing is drawn.
        const double bandFrom = std::max(from, d.BandForward()), bandTo = std::min(to, d.BandAft());
        if (bandFrom < bandTo) p.drawRect(QRectF(QPointF(bandFrom, 0), QPointF(bandTo, kStripHeight)));
        p.setBrush(Qt::NoBrush);
        p.setPen(InkPen(0.25));
        p.drawRect(QRectF(from, 0, to - from, kStripHeight));
        // The small allowance keeps the tick at the piece's very end despite rounding.
        for (double x = std::ceil(from); x <= to + 1e-9; x += 1) {
            // Whole numbers for the remainder tests. These also hold ahead of the leading edge, as
            // -10 % 10 is 0.
            const long long mm = std::llround(x);
            const double len = mm % 10 == 0 ? 6 : mm % 5 == 0 ? 4 : 2.5;
            p.setPen(InkPen(mm % 10 == 0 ? 0.2 : 0.12));
            p.drawLine(QPointF(x, 0), QPointF(x, len));
            // The stop stands left of 0: its "0" beside it, not under it.
            if (mm == 0)
                DrawText(p, QPointF(x + 0.4, 6.5), QString::number(mm), 2.2, Qt::AlignLeft | Qt::AlignTop);
            else if (mm % 10 == 0)
                DrawText(p, QPointF(x, 6.5), QString::number(mm), 2.2, Qt::AlignHCenter | Qt::AlignTop);
        }
        // Draws a line across the strip with its text, or nothing when x is on another piece. A
        // mark exactly on a joint appears on both pieces. low puts the text at the lower edge
        // instead of 12 mm down, which keeps the CG's text apart from the other two.
        const auto mark = [&](double x, const QColor& colour, double width, const QString& text, bool low) {
            if (x < from - 1e-9 || x > to + 1e-9) return;
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x, 0), QPointF(x, kStripHeight));
            p.setPen(colour);
            // Right of its line, or left of it where it would run past the
            // strip's end (into the check bar) and the strip has room there.
            const double reach = 0.8 + TextWidth(text, 2.5) / c.x;
            // On a piece ending at 260, a mark at 250 with a reach of 20 would end at 270, so its
            // text goes to the left. If neither side has room it stays on the right.
            const bool left = x + reach > to && x - reach >= from;
            DrawText(p, QPointF(left ? x - 0.8 : x + 0.8, low ? kStripHeight - 1 : 12), text, 2.5,
                     (left ? Qt::AlignRight : Qt::AlignLeft) | (low ? Qt::AlignBottom : Qt::AlignTop));
        };
        if (from <= 0 && to >= 0) {
            // The stop: a thick bar standing out below the strip, to lay against the leading edge.
            p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::FlatCap));
            // The pen is 1.2 wide and centred on -0.6, so the bar covers -1.2 to 0 and its rear
            // edge is the ruler's zero.
            p.drawLine(QPointF(-0.6, -4), QPointF(-0.6, kStripHeight + 4));
            p.setPen(Qt::black);
            DrawText(p, QPointF(0.6, kStripHeight + 0.8), d.Said(C::RulerStop), 2.5,
                     Qt::AlignLeft | Qt::AlignTop);
        }
        mark(chord, colours.ink, 0.3, d.Said(C::RulerTrailingEdge, {PlainNumberArg(chord, d.Format())}), true);
        mark(d.NeutralPoint(), colours.neutralPoint, 0.25, d.Said(C::RulerNeutralPoint), true);
        mark(d.Cg(), colours.cg, 0.4, d.Said(C::DrawingCgAt, {FixedNumberArg(d.Cg(), 2, d.Format())}), false);
        p.restore();
        p.setPen(Qt::black);
        // Back in page millimetres after the restore, which is why the strip's height is
        // multiplied by c.y here.
        DrawText(p, QPointF(kPageMargin + 5, top + kStripHeight * c.y + 6),
                 d.Said(C::RulerPiece, {IntegerArg(k + 1), IntegerArg(pieces), PlainNumberArg(from, d.Format()),
                                        PlainNumberArg(to, d.Format())}),
                 2.5,
                 Qt::AlignLeft | Qt::AlignTop);
    }
    const QString label =
        layout.Sheets() > 1
            ? d.Said(C::RulerFooterSheet, {IntegerArg(sheet + 1), IntegerArg(layout.Sheets()), ShownArg(name)})
            : d.Said(C::RulerFooter, {ShownArg(name)});
    PaintFrame(p, pageWidth, pageHeight, c, label, d.Warnings(), 0, d.Format());
    p.restore();
}

// The writers pass the path they were asked for, not the one it resolves to, so the message shows
// what the user entered.
QString CannotWrite(const QString& path, const QString& reason, const TFormat& format)
{
    return Said(format, C::FileCannotWrite, {ShownArg(path), ShownArg(reason)});
}

std::optional<QString> OutputFile(const QString& path, QString* error, const TFormat& format)
{
    // The check works on the file system's bytes; encodeName and decodeName convert the name there
    // and back.
    const model::OutputPlace place = model::CheckOutputPath(QFile::encodeName(path).toStdString());
    if (place) return QFile::decodeName(QByteArray::fromStdString(place.file));
    // A failed system call brings its error number, which strerror puts into words; other refusals
    // are worded in the format's language.
    const std::string reason = place.refusal == model::OutputRefusal::Failed
                                   ? std::string(std::strerror(place.number))
                                   : model::RefusalReason(place, format.Lang);
    if (error) *error = CannotWrite(path, QString::fromStdString(reason), format);
    return std::nullopt;
}

namespace {

// Until commit succeeds, QSaveFile keeps the data in a temporary file and the target is untouched.
// Writing errors that went unnoticed earlier also come out here.
bool Commit(QSaveFile& file, const QString& path, QString* error, const TFormat& format)
{
    if (file.commit()) return true;
    if (error) *error = CannotWrite(path, file.errorString(), format);
    return false;
}

}  // namespace

bool WriteTemplatePdf(const PlanformDrawing& d, const QString& path, Paper paper, Correction c, QString* error,
                      const QString& printerName)
{
    const Tiling t = TemplateTiling(d, paper, c);
    if (const QString refusal = TemplateRefusal(t, d.Format()); !refusal.isEmpty()) {
        if (error) *error = CannotWrite(path, refusal, d.Format());
        return false;
    }
    const std::optional<QString> target = OutputFile(path, error, d.Format());
    if (!target) return false;
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = CannotWrite(path, file.errorString(), d.Format());
        return false;
    }
    {
        // The writer and the painter live in this block so that both are finished before Commit.
        // The end of a PDF is written only when painting ends, and committing earlier would store
        // an incomplete file.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Lumavek " TOOLSET_VERSION));
        writer.setTitle(d.Said(C::FilePdfTitleTemplate, {ShownArg(d.LayoutName())}));
        const QPageSize::PageSizeId id = PageSizeId(paper);
        // No margins: the painter's origin is the sheet's corner and nothing
        // is shrunk to fit a printable area.
        writer.setPageLayout(QPageLayout(QPageSize(id), t.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter p(&writer);
        if (!p.isActive()) {
            file.cancelWriting();
            if (error) *error = CannotWrite(path, d.Said(C::FilePdfCannotMake), d.Format());
            return false;
        }
        // Device dots per millimetre: 1200 / 25.4 = 47.24.
        const double scale = writer.resolution() / kMmPerInch;
        for (int page = 0; page < t.Pages(); ++page) {
            // The writer begins with its first page open; a call for page 0 would put an empty
            // sheet in front.
            if (page > 0) writer.newPage();
            // scale multiplies onto the current transform, so without the reset the second sheet
            // would be scaled twice.
            p.resetTransform();
            p.scale(scale, scale);
            PaintTemplatePage(p, d, t, page, c, d.ModelName(), printerName);
        }
        p.end();
    }
    return Commit(file, path, error, d.Format());
}

bool WriteRulerPdf(const PlanformDrawing& d, const QString& path, Paper paper, Correction c, QString* error)
{
    const std::optional<QString> target = OutputFile(path, error, d.Format());
    if (!target) return false;
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = CannotWrite(path, file.errorString(), d.Format());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Lumavek " TOOLSET_VERSION));
        writer.setTitle(d.Said(C::FilePdfTitleRuler, {ShownArg(d.LayoutName())}));
        writer.setPageLayout(QPageLayout(QPageSize(PageSizeId(paper)), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        QPainter p(&writer);
        const double scale = writer.resolution() / kMmPerInch;
        // Portrait width and height, used for both the count and the painting, and matching the
        // page layout set above.
        const PaperSize size = PaperMm(paper);
        const int sheets = RulerSheets(d, size.width, size.height, c);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            if (sheet > 0) writer.newPage();
            p.resetTransform();
            p.scale(scale, scale);
            PaintRulerStrip(p, d, size.width, size.height, c, nullptr, sheet);
        }
    }
    return Commit(file, path, error, d.Format());
}

bool WriteSvg(const PlanformDrawing& d, const QString& path, QString* error)
{
    const std::optional<QString> target = OutputFile(path, error, d.Format());
    if (!target) return false;
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = CannotWrite(path, file.errorString(), d.Format());
        return false;
    }
    // Whole tenths of a millimetre: at 254 dpi a pixel is 0.1 mm, so the
    // width and height come out in millimetres exactly.
    const QRectF bounds = d.Bounds();
    // Widened to whole millimetres on each side: -3.2 to 120.4 becomes -4 to 121, a width of 125
    // mm or 1250 pixels.
    const QRectF region(std::floor(bounds.left()), std::floor(bounds.top()),
                        std::ceil(bounds.right()) - std::floor(bounds.left()),
                        std::ceil(bounds.bottom()) - std::floor(bounds.top()));
    constexpr double kPxPerMm = 10;
    {
        // The generator completes the document when its painter ends, so both must be gone before
        // Commit.
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(254);
        const QSize size(static_cast<int>(std::lround(region.width() * kPxPerMm)),
                         static_cast<int>(std::lround(region.height() * kPxPerMm)));
        svg.setSize(size);
        // The view box equals the size in pixels, so one unit of the file's coordinates is 0.1 mm.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(d.Said(C::FileSvgTitle, {ShownArg(d.LayoutName())}));
        svg.setDescription(d.Said(C::FileSvgDescription, {VerbatimArg(TOOLSET_VERSION)}));
        QPainter p(&svg);
        p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        p.scale(kPxPerMm, kPxPerMm);
        p.translate(-region.topLeft());
        d.Paint(p);
    }
    return Commit(file, path, error, d.Format());
}

int LargestPngDpi(const PlanformDrawing& d)
{
    const QRectF bounds = d.Bounds();
    // Each side is rounded up to whole pixels: one dot less than the
    // exact bound leaves room for that.
    const double exact = kMmPerInch * std::sqrt(kLargestPngPixels / (bounds.width() * bounds.height()));
    // For 1000 by 400 mm the bound is 25.4 * sqrt(40e6 / 400000) = 254, so the answer is 253.
    return std::max(1, static_cast<int>(std::floor(exact)) - 1);
}

// The picture is painted in memory before the path is resolved; one that is too large or cannot be
// allocated never touches the disk.
bool WritePng(const PlanformDrawing& d, const QString& path, double dpi, QString* error)
{
    const QRectF bounds = d.Bounds();
    const double scale = dpi / kMmPerInch;
    const double w = std::ceil(bounds.width() * scale), h = std::ceil(bounds.height() * scale);
    // Written as a negation so that a dpi that is not a number is refused too. The product is
    // compared as a double, before the sides are cast to int.
    if (!(dpi > 0) || w * h > kLargestPngPixels) {
        const int most = dpi > 0 ? LargestPngDpi(d) : 0;
        if (error)
            *error = CannotWrite(path,
                                 d.Said(C::FilePngTooLarge, {PlainNumberArg(std::ceil(w * h / 1e6), d.Format()),
                                                             PlainNumberArg(kLargestPngPixels / 1e6, d.Format()),
                                                             IntegerArg(most)}),
                                 d.Format());
        return false;
    }
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (image.isNull()) {
        if (error) *error = CannotWrite(path, d.Said(C::FilePngNoMemory), d.Format());
        return false;
    }
    image.fill(Qt::white);
    // The resolution goes into the file, so that it prints at 1:1.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    // Stored per metre, as QImage has it: 300 dpi is 300 / 0.0254, rounded to 11811.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        p.translate(-bounds.topLeft());
        d.Paint(p);
    }
    const std::optional<QString> target = OutputFile(path, error, d.Format());
    if (!target) return false;
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = CannotWrite(path, file.errorString(), d.Format());
        return false;
    }
    if (!image.save(&file, "PNG")) {
        // Discards what save may already have written to the temporary file.
        file.cancelWriting();
        if (error) *error = CannotWrite(path, d.Said(C::FilePngCannotSave), d.Format());
        return false;
    }
    return Commit(file, path, error, d.Format());
}

QImage Thumbnail(const PlanformDrawing& d, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PaintOptions o;
    o.titleBlock = false;
    o.dimensions = false;
    // Measured with the options used for painting, so that the planform alone decides the scale
    // and not the dimensions around it.
    const QRectF bounds = d.Bounds(o);
    // The tighter side decides, and 0.94 leaves a rim: at 256 pixels the planform takes up to
    // 240.6, with about 7.7 free on either side.
    const double scale = std::min(size / bounds.width(), size / bounds.height()) * 0.94;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(size / 2.0, size / 2.0);
    p.scale(scale, scale);
    p.translate(-bounds.center());
    // Outlines of about a pixel and a half, however small the picture.
    o.lineScale = std::max(1.0, 1.5 / (scale * 0.35));
    // At a scale of 0.2 the line factor is 1.5 / 0.07 = 21.4; from about 4.3 upwards it stays at
    // 1, so lines are never thinned.
    d.Paint(p, o);
    return image;
}

}  // namespace lumavek::drawing
