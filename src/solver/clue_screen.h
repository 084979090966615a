// Checks made before any line is solved, which find puzzles that cannot have a solution, or
// cannot be read as one, without work.
#pragma once

#include "solver/check_result.h"

struct Puzzle;

enum class ScreenOutcome {
    Fine,
    Malformed, // the grid, lines or cell codes do not fit together
    BadLine, // a line's clues cannot be placed: too long, empty or of an unknown colour
    ColourTotals, // the columns and rows ask for different numbers of cells of some colour
};

struct ScreenResult
{
    ScreenOutcome outcome = ScreenOutcome::Fine;
    ImpossibleLine line; // BadLine: the first such line, columns before rows
    ColourTotals totals; // ColourTotals: the first colour whose totals differ
};

ScreenResult ScreenPuzzle(const Puzzle &puzzle);
