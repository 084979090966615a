#include "model/puzzle_file.h"

bool IsPuzzleConsistent(const Puzzle &puzzle)
{
    if (puzzle.width < 0 || puzzle.height < 0)
        return false;
    const auto w = static_cast<std::size_t>(puzzle.width);
    const auto h = static_cast<std::size_t>(puzzle.height);
    if (puzzle.cells.size() != w * h || puzzle.lines.size() != w + h)
        return false;

    const auto colorCount = static_cast<long long>(puzzle.colors.size());
    for (const std::int16_t &cell : puzzle.cells) {
        const int code = LoadCellCode(cell);
        if (code < CELL_UNDECIDED || code >= colorCount)
            return false;
    }
    for (const ClueLine &line : puzzle.lines) {
        for (const Clue &clue : line) {
            if (clue.length < 1 || clue.color < 0 || clue.color >= colorCount)
                return false;
        }
    }
    return IsMetadataValid(puzzle.metadata, puzzle.colors.size());
}
