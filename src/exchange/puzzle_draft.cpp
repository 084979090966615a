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

void PuzzleDraft::Fail(SourcePosition at, const std::string &message) const
{
    ThrowFormatError(formatTitle, at.line, at.column, message);
}

void PuzzleDraft::CheckSize(SourcePosition at) const
{
    if (width < 1 || height < 1)
        Fail(at,
            "the grid has no cells (" + std::to_string(width) + " x " + std::to_string(height)
                + ")");
    if (width > EXCHANGE_SIDE_MAX || height > EXCHANGE_SIDE_MAX)
        Fail(at,
            "a size of " + std::to_string(width) + " x " + std::to_string(height) + " is over "
                + std::to_string(EXCHANGE_SIDE_MAX));
    if (width * height > EXCHANGE_CELLS_MAX)
        Fail(at,
            "a grid of " + std::to_string(width) + " x " + std::to_string(height)
                + " cells is larger than " + std::to_string(EXCHANGE_CELLS_MAX) + " cells");
}

void PuzzleDraft::CheckColorCount(SourcePosition at) const
{
    if (colors.size() > static_cast<std::size_t>(EXCHANGE_COLORS_MAX))
        Fail(at, "more than " + std::to_string(EXCHANGE_COLORS_MAX) + " colours");
}

ExchangePuzzle AssemblePuzzle(PuzzleDraft &&draft)
{
    if (!draft.hasClues && draft.goal.empty())
        draft.Fail(draft.sizeAt, "the puzzle has neither clues nor a goal image");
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
            draft.Fail(draft.sizeAt,
                std::to_string(draft.columns.size()) + " column clue lines and "
                    + std::to_string(draft.rows.size()) + " row clue lines for a grid of "
                    + std::to_string(draft.width) + " x " + std::to_string(draft.height));
        for (const bool isColumn : { true, false }) {
            const std::vector<SourceClues> &lines = isColumn ? draft.columns : draft.rows;
            const long long length = isColumn ? draft.height : draft.width;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const SourceClues &line = lines[i];
                const std::string name
                    = std::string(isColumn ? "column " : "row ") + std::to_string(i + 1);
                for (const Clue &clue : line.clues) {
                    if (clue.length < 1)
                        draft.Fail(line.at, name + ": a count of " + std::to_string(clue.length));
                    if (clue.color < 0 || clue.color >= colorCount)
                        draft.Fail(line.at, name + ": a clue of an unknown colour");
                }
                const long long needed = NeededCells(line.clues);
                if (needed > length)
                    draft.Fail(line.at,
                        name + ": the clues need " + std::to_string(needed)
                            + " cells but the line has " + std::to_string(length));
                p.LineClues(isColumn, static_cast<int>(i)) = line.clues;
            }
        }
        p.cells.assign(static_cast<std::size_t>(draft.width * draft.height), CELL_UNDECIDED);
    } else {
        if (draft.goal.size() != static_cast<std::size_t>(draft.width * draft.height))
            draft.Fail(draft.goalAt,
                "the goal image has " + std::to_string(draft.goal.size()) + " cells, not "
                    + std::to_string(draft.width * draft.height));
        for (const std::int16_t code : draft.goal) {
            if (code == CELL_UNDECIDED)
                draft.Fail(draft.goalAt, "the goal image has undecided cells");
            if (code < CELL_BLANK || code >= colorCount)
                draft.Fail(draft.goalAt, "the goal image has a cell of an unknown colour");
        }
        p.cells = std::move(draft.goal);
        DeriveClues(p);
    }
    p.metadata = std::move(draft.metadata);
    CleanMetadata(p.metadata, p.colors.size());
    return out;
}
