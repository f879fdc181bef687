#pragma once
// How a drawing at true scale is laid over sheets of paper: the page's frame
// (margins, the strips for the check bars and texts), the overlap between
// neighbouring sheets, and the orientation that needs fewer sheets. Plain
// arithmetic in millimetres, no Qt.

#include <optional>
#include <string_view>
#include <vector>

namespace lumavek::drawing {

enum class Paper { A4, A3, Letter };
std::optional<Paper> PaperFromName(std::string_view name);  // "A4", "A3", "letter", any case
const char* PaperName(Paper paper);

struct PaperSize {
    double width = 0, height = 0;  // mm, portrait
};
PaperSize PaperMm(Paper paper);

// The page's frame, the same on every sheet.
inline constexpr double kPageMargin = 8;     // what printers cannot reach, each side
inline constexpr double kFooterHeight = 30;  // the horizontal check bar, texts, the page map
inline constexpr double kSideStrip = 14;     // the vertical check bar, right of the drawing
inline constexpr double kOverlap = 10;       // drawn on both neighbouring sheets

// Sheets needed to cover length with areas of size area overlapping by overlap.
int TilesNeeded(double length, double area, double overlap = kOverlap);

struct Tiling {
    bool landscape = false;
    double pageWidth = 0, pageHeight = 0;  // mm, as oriented
    // The area a sheet shows of the drawing, in page millimetres.
    double areaLeft = kPageMargin, areaTop = kPageMargin, areaWidth = 0, areaHeight = 0;
    int columns = 1, rows = 1;
    // The drawing's point (drawing millimetres) at the area's top-left
    // corner of column 0, row 0.
    double originX = 0, originY = 0;
    // The sheets of the grid that are made (grid indices, by rows), in the
    // order they are printed; empty: every one.
    std::vector<int> sheets;
    // The legend's sheet (a grid index, -1: none) and its top-left corner
    // there, in page millimetres.
    int legendGrid = -1;
    double legendLeft = 0, legendTop = 0, legendWidth = 0;
    int Pages() const { return sheets.empty() ? columns * rows : static_cast<int>(sheets.size()); }
    // The grid index of printed sheet `page`, and the printed sheet of a
    // grid index (-1 when it is left out).
    int GridPage(int page) const { return sheets.empty() ? page : sheets[page]; }
    int PrintedPage(int grid) const
    {
        if (sheets.empty()) return grid;
        for (std::size_t i = 0; i < sheets.size(); ++i)
            if (sheets[i] == grid) return static_cast<int>(i);
        return -1;
    }
    double StepX() const { return areaWidth - kOverlap; }
    double StepY() const { return areaHeight - kOverlap; }
    // Page index (0-based, by rows) of column c, row r.
    int Page(int column, int row) const { return row * columns + column; }
    bool Has(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < columns && row < rows && PrintedPage(Page(column, row)) >= 0;
    }
};

// The tiling of a drawing width × height (mm on paper, the printer's
// correction already applied) over the paper; portrait unless landscape
// needs fewer sheets.
Tiling PlanTiling(double width, double height, Paper paper);
Tiling PlanTiling(double width, double height, Paper paper, bool landscape);

}  // namespace lumavek::drawing
