#include "exchange/puzzle_draft.h"

#include "exchange/exchange_error.h"
#include "solver/derive_clues.h"

namespace {

// Fewest cells the clues fit into.
long long NeededCells(const ClueLine &clues)
{
    long long needed = 0;
    for (std::size_t j = 0; j < clues.size(); ++j) {
        needed += clues[j].length;
        if (j > 0 && clues[j].color == clues[j - 1].color)
            ++needed;
    }
    return needed;
}

} // namespace

void PuzzleDraft::Fail(SourcePosition at, MessageId id, std::vector<std::string> args) const
{
    ThrowFormatError(formatTitle, at.line, at.column, ExchangeMessage { id, std::move(args) });
}

void PuzzleDraft::CheckSize(SourcePosition at) const
{
    if (width < 1 || height < 1)
        Fail(at, MessageId::GridEmpty, { std::to_string(width), std::to_string(height) });
    if (width > EXCHANGE_SIDE_MAX || height > EXCHANGE_SIDE_MAX)
        Fail(at, MessageId::SizeOver,
            { std::to_string(width), std::to_string(height), std::to_string(EXCHANGE_SIDE_MAX) });
    if (width * height > EXCHANGE_CELLS_MAX)
        Fail(at, MessageId::GridOverCells,
            { std::to_string(width), std::to_string(height), std::to_string(EXCHANGE_CELLS_MAX) });
}

void PuzzleDraft::CheckColorCount(SourcePosition at) const
{
    if (colors.size() > static_cast<std::size_t>(EXCHANGE_COLORS_MAX))
        Fail(at, MessageId::ColorsOver, { std::to_string(EXCHANGE_COLORS_MAX) });
}

ExchangePuzzle AssemblePuzzle(PuzzleDraft &&draft)
{
    if (!draft.hasClues && draft.goal.empty())
        draft.Fail(draft.sizeAt, MessageId::NoCluesNoGoal);
    draft.CheckSize(draft.sizeAt);
    draft.CheckColorCount(draft.sizeAt);

    ExchangePuzzle out;
    Puzzle &p = out.puzzle;
    p.width = static_cast<std::int32_t>(draft.width);
    p.height = static_cast<std::int32_t>(draft.height);
    p.colors = std::move(draft.colors);
    p.lines.resize(static_cast<std::size_t>(draft.width + draft.height));
    const auto colorCount = static_cast<std::int32_t>(p.colors.size());

    if (draft.hasClues) {
        if (draft.columns.size() != static_cast<std::size_t>(draft.width)
            || draft.rows.size() != static_cast<std::size_t>(draft.height))
            draft.Fail(draft.sizeAt, MessageId::LineCountMismatch,
                { std::to_string(draft.columns.size()), std::to_string(draft.rows.size()),
                    std::to_string(draft.width), std::to_string(draft.height) });
        for (const bool isColumn : { true, false }) {
            const std::vector<SourceClues> &lines = isColumn ? draft.columns : draft.rows;
            const long long length = isColumn ? draft.height : draft.width;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const SourceClues &line = lines[i];
                const std::string number = std::to_string(i + 1);
                for (const Clue &clue : line.clues) {
                    if (clue.length < 1)
                        draft.Fail(line.at, isColumn ? MessageId::ColumnCount : MessageId::RowCount,
                            { number, std::to_string(clue.length) });
                    if (clue.color < 0 || clue.color >= colorCount)
                        draft.Fail(line.at,
                            isColumn ? MessageId::ColumnClueColor : MessageId::RowClueColor,
                            { number });
                }
                const long long needed = NeededCells(line.clues);
                if (needed > length)
                    draft.Fail(line.at, isColumn ? MessageId::ColumnTooLong : MessageId::RowTooLong,
                        { number, std::to_string(needed), std::to_string(length) });
                p.LineClues(isColumn, static_cast<int>(i)) = line.clues;
            }
        }
        p.cells.assign(static_cast<std::size_t>(draft.width * draft.height), CELL_UNDECIDED);
    } else {
        if (draft.goal.size() != static_cast<std::size_t>(draft.width * draft.height))
            draft.Fail(draft.goalAt, MessageId::GoalCellCount,
                { std::to_string(draft.goal.size()), std::to_string(draft.width * draft.height) });
        for (const std::int16_t code : draft.goal) {
            if (code == CELL_UNDECIDED)
                draft.Fail(draft.goalAt, MessageId::GoalUndecided);
            if (code < CELL_BLANK || code >= colorCount)
                draft.Fail(draft.goalAt, MessageId::GoalUnknownColor);
        }
        p.cells = std::move(draft.goal);
        DeriveClues(p);
    }
    p.metadata = std::move(draft.metadata);
    CleanMetadata(p.metadata, p.colors.size());
    return out;
}
