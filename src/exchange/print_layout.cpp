#include "exchange/print_layout.h"

#include <algorithm>

namespace {

constexpr ColorRef BLACK = MakeColorRef(0, 0, 0);
constexpr ColorRef DARK = MakeColorRef(0x80, 0x80, 0x80);
constexpr ColorRef LIGHT = MakeColorRef(0xC0, 0xC0, 0xC0);

// Font size and widest text of a clue number, as shares of the cell.
constexpr double FONT_SHARE = 0.7;
constexpr double TEXT_SHARE = 0.86;

} // namespace

ColorRef ClueTextColor(ColorRef fill)
{
    const int weight = 2 * RedOf(fill) + 4 * GreenOf(fill) + BlueOf(fill);
    return weight >= 896 || weight == 0 ? BLACK : MakeColorRef(255, 255, 255);
}

double EstimatedTextWidth(const std::string &text, double fontSize)
{
    double ems = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three- and four-byte characters start at U+0800; those from U+1100 on are mostly wide.
        ems += length >= 3 && !(length == 3 && lead == 0xE0) ? 1.0 : DIGIT_WIDTH_EM;
        i += length;
    }
    return ems * fontSize;
}

bool IsNearWhite(ColorRef color)
{
    return std::min({ RedOf(color), GreenOf(color), BlueOf(color) }) >= 0xE0;
}

std::vector<LayoutLine> CellFrame(double x, double y, double size, double inset)
{
    const double a = inset, b = size - inset, w = size / 16;
    return { { x + a, y + a, x + b, y + a, DARK, w }, { x + b, y + a, x + b, y + b, DARK, w },
        { x + b, y + b, x + a, y + b, DARK, w }, { x + a, y + b, x + a, y + a, DARK, w } };
}

PrintLayout LayoutPrintedPuzzle(const Puzzle &puzzle, double cell, bool filled)
{
    PrintLayout layout;
    if (puzzle.IsEmpty())
        return layout;
    const Extent clue = ClueExtentOf(puzzle);
    const int left = clue.cx;
    const int top = clue.cy;
    const int right = left + puzzle.width;
    const int bottom = top + puzzle.height;
    layout.width = right * cell;
    layout.height = bottom * cell;
    layout.cell = cell;
    const double thin = cell / 24;
    const double thick = cell / 12;
    std::vector<std::pair<double, double>> frames; // corners of near-white clue cells
    if (filled) {
        const PrintLayout picture = LayoutPicture(puzzle, cell);
        for (LayoutRect r : picture.rects) {
            r.x += left * cell, r.y += top * cell;
            layout.rects.push_back(r);
        }
    }

    // Clue numbers: the last clue of a line stands next to the grid.
    for (const bool isColumn : { true, false }) {
        const int count = isColumn ? puzzle.width : puzzle.height;
        for (int i = 0; i < count; ++i) {
            const ClueLine &line = puzzle.LineClues(isColumn, i);
            const int n = static_cast<int>(line.size());
            for (int k = 0; k < n; ++k) {
                const Clue &c = line[static_cast<std::size_t>(k)];
                const double x = (isColumn ? left + i : left - n + k) * cell;
                const double y = (isColumn ? top - n + k : top + i) * cell;
                const ColorRef fill
                    = c.color >= 0 && static_cast<std::size_t>(c.color) < puzzle.colors.size()
                    ? puzzle.colors[static_cast<std::size_t>(c.color)]
                    : BLACK;
                if (fill != BLACK)
                    layout.rects.push_back({ x, y, cell, cell, fill });
                if (IsNearWhite(fill))
                    frames.push_back({ x, y });
                layout.texts.push_back({ x, y, cell, cell, cell * FONT_SHARE, cell * TEXT_SHARE,
                    ClueTextColor(fill), std::to_string(c.length) });
            }
        }
    }

    // Column-clue area, row-clue area and grid, each line spanning its own area only.
    for (int x = left; x < right; ++x) {
        const ColorRef clues = (x - left) % 5 == 0 ? DARK : LIGHT;
        layout.lines.push_back({ x * cell, 0, x * cell, top * cell, clues, thin });
        const ColorRef grid = x == left ? BLACK : (x - left) % 5 == 0 ? DARK : LIGHT;
        layout.lines.push_back(
            { x * cell, top * cell, x * cell, bottom * cell, grid, grid == BLACK ? thick : thin });
    }
    for (int x = 1; x < left; ++x)
        layout.lines.push_back({ x * cell, top * cell, x * cell, bottom * cell, LIGHT, thin });
    for (int y = top; y < bottom; ++y) {
        const ColorRef clues = (y - top) % 5 == 0 ? DARK : LIGHT;
        layout.lines.push_back({ 0, y * cell, left * cell, y * cell, clues, thin });
        const ColorRef grid = y == top ? BLACK : (y - top) % 5 == 0 ? DARK : LIGHT;
        layout.lines.push_back(
            { left * cell, y * cell, right * cell, y * cell, grid, grid == BLACK ? thick : thin });
    }
    for (int y = 1; y < top; ++y)
        layout.lines.push_back({ left * cell, y * cell, right * cell, y * cell, LIGHT, thin });
    // Drawn over the cell lines so that they stay whole.
    for (const auto &[x, y] : frames) {
        for (const LayoutLine &edge : CellFrame(x, y, cell, cell / 8))
            layout.lines.push_back(edge);
    }
    // The outline of the whole picture and of the corner block.
    const double w = layout.width, h = layout.height;
    for (const LayoutLine &edge :
        { LayoutLine { 0, 0, w, 0, BLACK, thick }, LayoutLine { w, 0, w, h, BLACK, thick },
            LayoutLine { w, h, 0, h, BLACK, thick }, LayoutLine { 0, h, 0, 0, BLACK, thick },
            LayoutLine { 0, top * cell, left * cell, top * cell, BLACK, thick },
            LayoutLine { left * cell, 0, left * cell, top * cell, BLACK, thick } })
        layout.lines.push_back(edge);
    return layout;
}

PrintLayout LayoutPicture(const Puzzle &puzzle, double cell)
{
    PrintLayout layout;
    if (puzzle.IsEmpty())
        return layout;
    layout.width = puzzle.width * cell;
    layout.height = puzzle.height * cell;
    for (int y = 0; y < puzzle.height; ++y) {
        // One rectangle per run of a colour.
        for (int x = 0; x < puzzle.width;) {
            const int code = puzzle.Cell(x, y);
            int end = x + 1;
            while (end < puzzle.width && puzzle.Cell(end, y) == code)
                ++end;
            if (code >= 0 && static_cast<std::size_t>(code) < puzzle.colors.size())
                layout.rects.push_back({ x * cell, y * cell, (end - x) * cell, cell,
                    puzzle.colors[static_cast<std::size_t>(code)] });
            x = end;
        }
    }
    return layout;
}
