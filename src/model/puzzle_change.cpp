#include "model/puzzle_change.h"

#include <cstddef>

namespace {

void WriteChange(Puzzle &puzzle, const PuzzleChange &change, bool forward)
{
    for (const CellChange &c : change.cells)
        StoreCellCode(
            puzzle.cells[static_cast<std::size_t>(c.index)], forward ? c.after : c.before);
    for (const LineChange &l : change.lines)
        puzzle.lines[static_cast<std::size_t>(l.line)] = forward ? l.after : l.before;
    if (change.colorsChanged)
        puzzle.colors = forward ? change.colorsAfter : change.colorsBefore;
    if (change.metadataChanged)
        puzzle.metadata = forward ? change.metadataAfter : change.metadataBefore;
}

} // namespace

void ApplyChange(Puzzle &puzzle, const PuzzleChange &change)
{
    WriteChange(puzzle, change, true);
}

void RevertChange(Puzzle &puzzle, const PuzzleChange &change)
{
    WriteChange(puzzle, change, false);
}

PuzzleChange ChangeBetween(const Puzzle &before, const Puzzle &after)
{
    PuzzleChange change;
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        const auto was = static_cast<std::int16_t>(LoadCellCode(before.cells[i]));
        const auto now = static_cast<std::int16_t>(LoadCellCode(after.cells[i]));
        if (was != now)
            change.cells.push_back({ static_cast<std::int32_t>(i), was, now });
    }
    for (std::size_t i = 0; i < before.lines.size(); ++i) {
        if (before.lines[i] != after.lines[i])
            change.lines.push_back(
                { static_cast<std::int32_t>(i), before.lines[i], after.lines[i] });
    }
    if (before.colors != after.colors) {
        change.colorsChanged = true;
        change.colorsBefore = before.colors;
        change.colorsAfter = after.colors;
    }
    if (before.metadata != after.metadata) {
        change.metadataChanged = true;
        change.metadataBefore = before.metadata;
        change.metadataAfter = after.metadata;
    }
    return change;
}
