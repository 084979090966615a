#include "solver/grid_snapshot.h"

#include <algorithm>

#include "model/puzzle.h"

void GridSnapshot::Take(const Puzzle &puzzle)
{
    width = puzzle.width;
    height = puzzle.height;
    cells.resize(puzzle.cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = LoadCellCode(puzzle.cells[i]);
}

void GridSnapshot::RestoreTo(Puzzle &puzzle) const
{
    // The size never changes while the solver runs; the interface thread reads it meanwhile,
    // so it is written only if it really differs.
    if (puzzle.width != width)
        puzzle.width = width;
    if (puzzle.height != height)
        puzzle.height = height;
    const std::size_t count = std::min(cells.size(), puzzle.cells.size());
    for (std::size_t i = 0; i < count; ++i)
        StoreCellCode(puzzle.cells[i], cells[i]);
}
