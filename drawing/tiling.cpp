/*
 * Maps paper names to sizes and counts the overlapping sheets a drawing needs. PlanTiling without
 * an orientation plans both ways through the longer overload and compares their page counts. Each
 * plan takes the drawable area as the page less margins, side strip and footer, then runs
 * TilesNeeded once per axis.
 */
#include "drawing/tiling.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace lumavek::drawing {

std::optional<Paper> PaperFromName(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "a4") return Paper::A4;
    if (lower == "a3") return Paper::A3;
    if (lower == "letter") return Paper::Letter;
    return std::nullopt;
}

const char* PaperName(Paper paper)
{
    switch (paper) {
    case Paper::A4: return "A4";
    case Paper::A3: return "A3";
    case Paper::Letter: return "Letter";
    }
    return "";
}

PaperSize PaperMm(Paper paper)
{
    switch (paper) {
    case Paper::A4: return {210, 297};
    case Paper::A3: return {297, 420};
    case Paper::Letter: return {215.9, 279.4};
    }
    return {};
}

int TilesNeeded(double length, double area, double overlap)
{
    // A hair of rounding in the drawing's size must not cost a sheet.
    constexpr double kSlack = 1e-6;
    // The negated comparison also sends NaN here, so zero, negative and NaN lengths give one sheet
    // and never reach the cast.
    if (!(length > area + kSlack)) return 1;
    // Each sheet after the first adds area less overlap. A4 portrait has 180 mm of width, so 350
    // mm needs 1 + 170/170 = 2 sheets and 351 mm needs 3. area must exceed overlap.
    return 1 + static_cast<int>(std::ceil((length - area - kSlack) / (area - overlap)));
}

Tiling PlanTiling(double width, double height, Paper paper, bool landscape)
{
    const PaperSize size = PaperMm(paper);
    Tiling t;
    t.landscape = landscape;
    t.pageWidth = landscape ? size.height : size.width;
    t.pageHeight = landscape ? size.width : size.height;
    t.areaWidth = t.pageWidth - 2 * kPageMargin - kSideStrip;
    t.areaHeight = t.pageHeight - 2 * kPageMargin - kFooterHeight;
    t.columns = TilesNeeded(width, t.areaWidth);
    t.rows = TilesNeeded(height, t.areaHeight);
    return t;
}

Tiling PlanTiling(double width, double height, Paper paper)
{
    const Tiling portrait = PlanTiling(width, height, paper, false);
    const Tiling landscape = PlanTiling(width, height, paper, true);
    return landscape.Pages() < portrait.Pages() ? landscape : portrait;
}

}  // namespace lumavek::drawing
