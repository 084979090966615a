#include "solver/clue_screen.h"

#include <vector>

#include "model/puzzle.h"

namespace {

// Clue colours and lengths are valid and their fewest cells fit in `length`.
bool CluesFit(const ClueLine &clues, long long length, std::size_t colourCount)
{
    long long need = 0;
    for (std::size_t j = 0; j < clues.size(); ++j) {
        const Clue &clue = clues[j];
        if (clue.length < 1 || clue.color < 0
            || static_cast<std::size_t>(clue.color) >= colourCount)
            return false;
        need += clue.length + (j > 0 && clues[j - 1].color == clue.color ? 1 : 0);
    }
    return need <= length;
}

} // namespace

ScreenResult ScreenPuzzle(const Puzzle &puzzle)
{
    if (puzzle.width < 0 || puzzle.height < 0)
        return { ScreenOutcome::Malformed, {}, {} };
    const auto width = static_cast<std::size_t>(puzzle.width);
    const auto height = static_cast<std::size_t>(puzzle.height);
    const std::size_t colours = puzzle.colors.size();
    if (puzzle.cells.size() != width * height || puzzle.lines.size() != width + height)
        return { ScreenOutcome::Malformed, {}, {} };
    for (const std::int16_t &cell : puzzle.cells) {
        const int code = LoadCellCode(cell);
        if (code < CELL_UNDECIDED || (code >= 0 && static_cast<std::size_t>(code) >= colours))
            return { ScreenOutcome::Malformed, {}, {} };
    }

    for (const bool isColumn : { true, false }) {
        const int count = isColumn ? puzzle.width : puzzle.height;
        const int length = isColumn ? puzzle.height : puzzle.width;
        for (int index = 0; index < count; ++index) {
            if (!CluesFit(puzzle.LineClues(isColumn, index), length, colours))
                return { ScreenOutcome::BadLine, { isColumn, index }, {} };
        }
    }

    // Per colour: the cells the columns ask for and those the rows ask for.
    std::vector<long long> columnCells(colours, 0);
    std::vector<long long> rowCells(colours, 0);
    for (std::size_t line = 0; line < puzzle.lines.size(); ++line) {
        for (const Clue &clue : puzzle.lines[line])
            (line < width ? columnCells : rowCells)[static_cast<std::size_t>(clue.color)]
                += clue.length;
    }
    for (std::size_t colour = 0; colour < colours; ++colour) {
        if (columnCells[colour] != rowCells[colour])
            return { ScreenOutcome::ColourTotals, {},
                { static_cast<int>(colour), columnCells[colour], rowCells[colour] } };
    }
    return {};
}
