#include "solver/derive_clues.h"

#include "model/puzzle.h"
#include "solver/line_toolkit.h"

bool HasUndecidedCell(const Puzzle &puzzle)
{
    for (const std::int16_t &cell : puzzle.cells) {
        if (LoadCellCode(cell) == CELL_UNDECIDED)
            return true;
    }
    return false;
}

void DeriveClues(Puzzle &puzzle)
{
    LineCells cells;
    for (const bool isColumn : { true, false }) {
        const int lineCount = isColumn ? puzzle.width : puzzle.height;
        for (int index = 0; index < lineCount; ++index) {
            ReadLine(isColumn, index, puzzle, cells);
            RunsOf(cells, puzzle.LineClues(isColumn, index));
        }
    }
}

bool IsSolutionOf(const Puzzle &puzzle, const std::vector<std::int16_t> &grid)
{
    if (grid.size() != puzzle.cells.size())
        return false;
    const int colours = static_cast<int>(puzzle.colors.size());
    Puzzle shown = puzzle;
    for (std::size_t cell = 0; cell < grid.size(); ++cell) {
        const int code = grid[cell];
        if (code != CELL_BLANK && (code < 0 || code >= colours))
            return false;
        const int given = LoadCellCode(puzzle.cells[cell]);
        if (given != CELL_UNDECIDED && given != code)
            return false;
        StoreCellCode(shown.cells[cell], code);
    }
    DeriveClues(shown);
    return shown.lines == puzzle.lines;
}
