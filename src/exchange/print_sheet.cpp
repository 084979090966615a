#include "exchange/print_sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "exchange/color_names.h"

namespace {

constexpr ColorRef BLACK = MakeColorRef(0, 0, 0);
// Heights of the bands around the grid, in cells of the preferred size.
constexpr double TITLE_BAND = 2.0;
constexpr double TITLE_FONT = 1.1;
constexpr double LABEL_BAND = 1.8;
constexpr double LABEL_FONT = 1.0;
constexpr double CREDIT_BAND = 1.5;
constexpr double CREDIT_FONT = 0.6;
constexpr double LEGEND_ROW = 1.4;
constexpr double LEGEND_ITEM = 7.0; // width of one legend entry
// The legend is left out when it would cost the grid more than this share of its size.
constexpr double LEGEND_COST_MAX = 0.1;
constexpr double PAPER_MARGIN_MM = 10;
constexpr double PAPER_CELL_MM = 3;
constexpr double PAPER_LARGEST_CELL_MM = 7;

void Append(PrintLayout &into, const PrintLayout &part, double dx, double dy)
{
    for (LayoutRect r : part.rects) {
        r.x += dx, r.y += dy;
        into.rects.push_back(r);
    }
    for (LayoutLine l : part.lines) {
        l.x1 += dx, l.x2 += dx, l.y1 += dy, l.y2 += dy;
        into.lines.push_back(l);
    }
    for (LayoutText t : part.texts) {
        t.x += dx, t.y += dy;
        into.texts.push_back(t);
    }
}

// One line of text across the sheet, condensed when longer than the width.
LayoutText Caption(
    double x, double y, double width, double height, double font, const std::string &text)
{
    return { x, y, width, height, font, width, BLACK, text };
}

bool HasNamedColor(const Puzzle &puzzle)
{
    for (std::size_t k = 0; k < puzzle.colors.size(); ++k) {
        if (!puzzle.metadata.ColorName(k).empty())
            return true;
    }
    return false;
}

// Swatch and name of every colour, `perRow` entries a row, from (0, 0).
PrintLayout LayoutLegend(const Puzzle &puzzle, double unit, int perRow)
{
    PrintLayout legend;
    const double item = LEGEND_ITEM * unit;
    for (std::size_t k = 0; k < puzzle.colors.size(); ++k) {
        const double x = static_cast<double>(k % static_cast<std::size_t>(perRow)) * item;
        const double y
            = static_cast<double>(k / static_cast<std::size_t>(perRow)) * LEGEND_ROW * unit;
        const ColorRef fill = puzzle.colors[k];
        legend.rects.push_back({ x + unit * 0.1, y + unit * 0.2, unit, unit, fill });
        for (const LayoutLine &edge : CellFrame(x + unit * 0.1, y + unit * 0.2, unit, 0))
            legend.lines.push_back(edge);
        std::string name = puzzle.metadata.ColorName(k);
        if (name.empty())
            name = HexColor(fill);
        const double textX = x + unit * 1.3;
        // A box as wide as the name, so that the centred text stands by its swatch.
        const double room = item - unit * 1.5;
        const double textWidth = std::min(room, EstimatedTextWidth(name, unit * CREDIT_FONT));
        legend.texts.push_back(
            { textX, y + unit * 0.2, textWidth, unit, unit * CREDIT_FONT, room, BLACK, name });
    }
    return legend;
}

} // namespace

std::string CreditLine(const PuzzleMetadata &credits)
{
    const std::string author = OneLine(credits.author);
    const std::string copyright = OneLine(credits.copyright);
    if (author.empty() || copyright.empty())
        return author + copyright;
    return author + " \xC2\xB7 " + copyright;
}

PrintLayout LayoutSheet(const Puzzle &puzzle, const SheetOptions &options, bool answer)
{
    const PuzzleMetadata &credits = puzzle.metadata;
    const std::string title = OneLine(credits.title);
    const std::string label = answer ? OneLine(options.answerLabel) : std::string();
    const std::string credit = CreditLine(credits);
    const Extent total = TotalExtentOf(puzzle);
    const double unit = options.cell;
    const double titleBand = title.empty() ? 0 : TITLE_BAND * unit;
    const double labelBand = label.empty() ? 0 : LABEL_BAND * unit;
    const double creditBand = credit.empty() ? 0 : CREDIT_BAND * unit;
    const double headBand = titleBand + labelBand;
    const bool fitted = options.pageWidth <= 0 || options.pageHeight <= 0;
    const double largest = fitted ? unit : std::max(unit, options.largestCell);

    // Room for the grid, and the cell size that fills it.
    const double pageWidth = fitted ? total.cx * unit + 2 * options.margin : options.pageWidth;
    const double innerWidth = std::max(pageWidth - 2 * options.margin, unit);
    int perRow = std::max(1, static_cast<int>(innerWidth / (LEGEND_ITEM * unit)));
    const auto colorCount = static_cast<int>(puzzle.colors.size());
    perRow = std::min(perRow, std::max(colorCount, 1));
    const double legendBand = HasNamedColor(puzzle)
        ? ((colorCount + perRow - 1) / perRow * LEGEND_ROW + 0.5) * unit
        : 0;
    const auto cellFor = [&](double bands) {
        if (fitted)
            return unit;
        const double roomY
            = options.pageHeight - 2 * options.margin - headBand - creditBand - bands;
        // The outline's stroke reaches a twenty-fourth of a cell past the grid on each side.
        return std::max(0.0,
            std::min(
                { largest, innerWidth / (total.cx + 1.0 / 12), roomY / (total.cy + 1.0 / 12) }));
    };
    double cell = cellFor(legendBand);
    double legend = legendBand;
    if (legendBand > 0 && cell < cellFor(0) * (1 - LEGEND_COST_MAX)) {
        legend = 0;
        cell = cellFor(0);
    }

    PrintLayout grid = LayoutPrintedPuzzle(puzzle, cell, answer);
    PrintLayout sheet;
    sheet.width = pageWidth;
    sheet.cell = cell;
    sheet.height = fitted ? headBand + grid.height + legend + creditBand + 2 * options.margin
                          : options.pageHeight;
    if (fitted && headBand == 0 && creditBand == 0 && legend == 0)
        return grid;

    // The whole block is centred on the page.
    const double block = headBand + grid.height + legend + creditBand;
    const double top = std::max(options.margin, (sheet.height - block) / 2);
    const double left = options.margin;
    if (!title.empty())
        sheet.texts.push_back(
            Caption(left, top, innerWidth, titleBand * 0.8, TITLE_FONT * unit, title));
    if (!label.empty())
        sheet.texts.push_back(
            Caption(left, top + titleBand, innerWidth, labelBand * 0.7, LABEL_FONT * unit, label));
    Append(sheet, grid, (pageWidth - grid.width) / 2, top + headBand);
    double y = top + headBand + grid.height;
    if (legend > 0) {
        const double legendWidth = std::min(colorCount, perRow) * LEGEND_ITEM * unit;
        Append(sheet, LayoutLegend(puzzle, unit, perRow), (pageWidth - legendWidth) / 2,
            y + unit * 0.3);
        y += legend;
    }
    if (!credit.empty())
        sheet.texts.push_back(
            Caption(left, y + unit * 0.3, innerWidth, unit, CREDIT_FONT * unit, credit));
    return sheet;
}

bool SheetWantsLandscape(const Puzzle &puzzle, const SheetOptions &portrait)
{
    SheetOptions landscape = portrait;
    std::swap(landscape.pageWidth, landscape.pageHeight);
    const double upright = LayoutSheet(puzzle, portrait).cell;
    const double sideways = LayoutSheet(puzzle, landscape).cell;
    // Sizes within a hundredth of each other are as large.
    if (std::abs(sideways - upright) > upright / 100)
        return sideways > upright;
    const Extent total = TotalExtentOf(puzzle);
    return total.cx > total.cy;
}

SheetOptions PaperSheetOptions(double widthMm, double heightMm)
{
    SheetOptions options;
    options.pageWidth = widthMm;
    options.pageHeight = heightMm;
    options.margin = std::min(widthMm, heightMm) > 4 * PAPER_MARGIN_MM ? PAPER_MARGIN_MM : 0;
    options.cell = PAPER_CELL_MM;
    options.largestCell = PAPER_LARGEST_CELL_MM;
    return options;
}
