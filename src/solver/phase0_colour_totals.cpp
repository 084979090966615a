#include <algorithm>
#include <vector>

#include "model/puzzle.h"
#include "solver/phases.h"

SolverResult CheckColourTotals(Puzzle &puzzle, SolverNotifyTarget *, const ManualResetEvent *)
{
    // One total per registered colour; a clue naming a colour beyond the list gets a slot of
    // its own rather than an access out of bounds.
    std::size_t colours = puzzle.colors.size();
    for (const ClueLine &line : puzzle.lines) {
        for (const Clue &clue : line)
            colours = std::max(colours, static_cast<std::size_t>(std::max(clue.color, 0)) + 1);
    }
    std::vector<std::int32_t> columnTotals(colours, 0);
    std::vector<std::int32_t> rowTotals(colours, 0);
    const std::size_t columns = static_cast<std::size_t>(puzzle.width);
    const std::size_t lines = columns + static_cast<std::size_t>(puzzle.height);
    for (std::size_t i = 0; i < lines && i < puzzle.lines.size(); ++i) {
        std::vector<std::int32_t> &totals = i < columns ? columnTotals : rowTotals;
        for (const Clue &clue : puzzle.lines[i])
            totals[static_cast<std::size_t>(std::max(clue.color, 0))] += clue.length;
    }
    for (std::size_t c = 0; c < colours; ++c) {
        if (columnTotals[c] != rowTotals[c])
            return SOLVE_CONTRADICTION;
    }
    return SOLVE_NO_PROGRESS;
}
