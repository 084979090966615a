// Changes that rewrite the grid as a whole: every cell back to undecided, a complete grid put
// in place (a solution found elsewhere), or what an analysis wrote in place since a snapshot.
// Each lists only the cells that differ, so a change of one cell costs one entry.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/puzzle.h"
#include "model/puzzle_change.h"

// Every decided cell back to CELL_UNDECIDED.
PuzzleChange ClearCells(const Puzzle &puzzle);

// The grid becomes `cells` (row-major, as Puzzle::cells). Refused when the count differs from
// the grid's or a code is neither a cell state nor a registered colour, so a change made here
// always leaves a puzzle a file can hold.
std::optional<PuzzleChange> ReplaceCells(
    const Puzzle &puzzle, const std::vector<std::int16_t> &cells);

// The cells that differ between `before`, a copy of the grid taken earlier, and the grid now.
// The grid must have kept its size.
PuzzleChange CellsChangedSince(const std::vector<std::int16_t> &before, const Puzzle &now);

// True when at least one cell is not CELL_UNDECIDED.
bool HasDecidedCell(const Puzzle &puzzle);
