#include "model/edit_rules.h"

#include <algorithm>
#include <cstddef>

#include "model/clue_text.h"

namespace {

// The range in order and cut to 0..count-1; empty when nothing is left.
IndexRange Clip(IndexRange r, int count)
{
    return { std::max(std::min(r.first, r.last), 0),
        std::min(std::max(r.first, r.last), count - 1) };
}

bool IsColor(const Puzzle &puzzle, int code)
{
    return code >= 0 && code < static_cast<int>(puzzle.colors.size());
}

} // namespace

std::optional<PuzzleChange> FillCells(const Puzzle &puzzle, IndexRange xs, IndexRange ys, int code)
{
    if (code != CELL_UNDECIDED && code != CELL_BLANK && !IsColor(puzzle, code))
        return std::nullopt;
    const IndexRange cx = Clip(xs, puzzle.width);
    const IndexRange cy = Clip(ys, puzzle.height);
    PuzzleChange change;
    for (int y = cy.first; y <= cy.last; ++y) {
        for (int x = cx.first; x <= cx.last; ++x) {
            const int before = puzzle.Cell(x, y);
            if (before != code)
                change.cells.push_back({ static_cast<std::int32_t>(puzzle.CellIndex(x, y)),
                    static_cast<std::int16_t>(before), static_cast<std::int16_t>(code) });
        }
    }
    return change;
}

std::optional<PuzzleChange> FillClues(
    const Puzzle &puzzle, bool columns, IndexRange lines, IndexRange distances, int code)
{
    if (!IsColor(puzzle, code))
        return std::nullopt;
    const IndexRange cl = Clip(lines, columns ? puzzle.width : puzzle.height);
    const int nearest = std::max(std::min(distances.first, distances.last), 1);
    const int farthest = std::max(distances.first, distances.last);
    PuzzleChange change;
    for (int i = cl.first; i <= cl.last; ++i) {
        const ClueLine &before = puzzle.LineClues(columns, i);
        ClueLine after = before;
        const int count = static_cast<int>(after.size());
        for (int d = nearest; d <= std::min(farthest, count); ++d)
            after[static_cast<std::size_t>(count - d)].color = code;
        if (after != before)
            change.lines.push_back({ columns ? i : puzzle.width + i, before, std::move(after) });
    }
    return change;
}

PuzzleChange StoreClueText(const Puzzle &puzzle, bool column, int index, std::string_view text)
{
    const ClueLine &before = puzzle.LineClues(column, index);
    ClueLine after = before;
    StoreClueNumbers(after, ParseClueNumbers(text));
    PuzzleChange change;
    if (after != before)
        change.lines.push_back({ column ? index : puzzle.width + index, before, std::move(after) });
    return change;
}

ColorOpsOutcome ReplayColorOps(
    const Puzzle &puzzle, const std::vector<ColorOp> &ops, int currentColor)
{
    Puzzle edited = puzzle;
    for (const ColorOp &op : ops) {
        const int count = static_cast<int>(edited.colors.size());
        const bool validIndex = op.index >= 0 && op.index < count;
        switch (op.kind) {
        case COLOR_OP_ADD:
            edited.colors.push_back(op.color);
            break;
        case COLOR_OP_DELETE:
            if (!validIndex)
                break;
            edited.RemoveColorFromCells(op.index);
            for (ClueLine &line : edited.lines)
                line.RemoveColor(op.index);
            edited.colors.erase(edited.colors.begin() + op.index);
            edited.metadata.RemoveColor(static_cast<std::size_t>(op.index));
            if (currentColor == op.index)
                currentColor = 0;
            else if (currentColor > op.index)
                --currentColor;
            break;
        case COLOR_OP_CHANGE:
            if (validIndex)
                edited.colors[static_cast<std::size_t>(op.index)] = op.color;
            break;
        case COLOR_OP_NAME:
            if (validIndex)
                edited.metadata.SetColorName(static_cast<std::size_t>(op.index),
                    CleanText(op.name, METADATA_COLOR_NAME_MAX));
            break;
        default:
            break;
        }
    }
    return { ChangeBetween(puzzle, edited), currentColor };
}
