// Whether a grid is a solution of a puzzle, for the tests and the fuzz target of the
// uniqueness check.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "solver/derive_clues.h"
#include "solver/domain_grid.h"

// True when the grid shows the puzzle's clues and keeps its decided cells.
inline bool Solves(const Puzzle &puzzle, const std::vector<std::int16_t> &grid)
{
    return IsSolutionOf(puzzle, grid);
}

// The puzzle's cells as value sets: its decided cells fixed, every other value open.
inline DomainGrid GivensGrid(const Puzzle &puzzle)
{
    DomainGrid grid;
    grid.Reset(puzzle.width, puzzle.height, static_cast<int>(puzzle.colors.size()));
    for (std::size_t cell = 0; cell < grid.CellCount(); ++cell) {
        const int code = LoadCellCode(puzzle.cells[cell]);
        if (code != CELL_UNDECIDED)
            grid.Fix(cell, DomainValueOf(code));
    }
    return grid;
}
