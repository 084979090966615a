#include "model/grid_change.h"

#include <algorithm>
#include <cstddef>

PuzzleChange CellsChangedSince(const std::vector<std::int16_t> &before, const Puzzle &now)
{
    PuzzleChange change;
    const std::size_t count = std::min(before.size(), now.cells.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto was = before[i];
        const auto is = static_cast<std::int16_t>(LoadCellCode(now.cells[i]));
        if (was != is)
            change.cells.push_back({ static_cast<std::int32_t>(i), was, is });
    }
    return change;
}

std::optional<PuzzleChange> ReplaceCells(
    const Puzzle &puzzle, const std::vector<std::int16_t> &cells)
{
    if (cells.size() != puzzle.cells.size())
        return std::nullopt;
    const auto colorCount = static_cast<long long>(puzzle.colors.size());
    for (const std::int16_t code : cells) {
        if (code < CELL_UNDECIDED || code >= colorCount)
            return std::nullopt;
    }
    PuzzleChange change;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto was = static_cast<std::int16_t>(LoadCellCode(puzzle.cells[i]));
        if (was != cells[i])
            change.cells.push_back({ static_cast<std::int32_t>(i), was, cells[i] });
    }
    return change;
}

PuzzleChange ClearCells(const Puzzle &puzzle)
{
    // Undecided is a valid code for every grid, so this is never refused.
    return *ReplaceCells(
        puzzle, std::vector<std::int16_t>(puzzle.cells.size(), std::int16_t { CELL_UNDECIDED }));
}

bool HasDecidedCell(const Puzzle &puzzle)
{
    return std::any_of(puzzle.cells.begin(), puzzle.cells.end(),
        [](const std::int16_t &cell) { return LoadCellCode(cell) != CELL_UNDECIDED; });
}
