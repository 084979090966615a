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
