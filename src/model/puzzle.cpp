#include "model/puzzle.h"

#include <algorithm>

Extent GridSizeOf(const Puzzle &p)
{
    return { p.width, p.height };
}

Extent ClueExtentOf(const Puzzle &p)
{
    std::size_t cx = 0;
    std::size_t cy = 0;
    const std::size_t columns = std::min<std::size_t>(std::max(p.width, 0), p.lines.size());
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        if (i < columns)
            cy = std::max(cy, p.lines[i].size());
        else
            cx = std::max(cx, p.lines[i].size());
    }
    return { cx == 0 ? 1 : static_cast<int>(cx), cy == 0 ? 1 : static_cast<int>(cy) };
}

Extent TotalExtentOf(const Puzzle &p)
{
    const Extent clue = ClueExtentOf(p);
    return { p.width + clue.cx, p.height + clue.cy };
}

void MakeEmptyPuzzle(Puzzle &p, int width, int height)
{
    p.width = width;
    p.height = height;
    p.cells.assign(
        static_cast<std::size_t>(width) * height, static_cast<std::int16_t>(CELL_UNDECIDED));
    p.lines.clear();
    p.lines.resize(static_cast<std::size_t>(width) + height);
    p.colors.assign(1, MakeColorRef(0, 0, 0));
}
