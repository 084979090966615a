// The line work of the line solver done the slow way, by listing every arrangement; the
// reference the fast line solver is checked against.
#pragma once

#include <vector>

#include "solver/line_toolkit.h"
#include "solver/solver_protocol.h"

struct LineOutcome
{
    int result = 0; // 2, 4, 5 or 6, as the line work of the line solver reports it
    LineCells cells;
};

// The reference: every arrangement listed, alternately from both ends of the order, exactly
// as the line solver is defined to consider them.
inline LineOutcome EnumerateLine(const ClueLine &clues, LineCells cells)
{
    const int n = static_cast<int>(clues.size());
    const int slack = static_cast<int>(cells.size()) - MinLength(clues);
    Placement forward;
    Placement backward;
    forward.Reset(n, slack, true);
    backward.Reset(n, slack, false);
    LineCells candidate;
    LineCells common;
    int remaining = -1;
    bool useForward = true;
    for (;;) {
        RenderPlacement(clues, useForward ? forward : backward, candidate);
        if (IsCompatible(candidate, cells)) {
            if (common.empty()) {
                common = candidate;
                remaining = CountCells(cells, CELL_UNDECIDED);
            } else {
                remaining -= IntersectInto(common, candidate);
                if (remaining <= 0)
                    break;
            }
        }
        if (!(useForward ? forward.Next() : backward.Prev()))
            break;
        useForward = !useForward;
        if (ComparePlacements(forward, backward) > 0)
            break;
    }
    if (common.empty() && !cells.empty())
        return { SOLVE_CONTRADICTION, cells };
    if (remaining <= 0)
        return { SOLVE_NO_PROGRESS, cells };
    std::vector<std::int32_t> changed(cells.size(), 0);
    ApplyCommon(cells, common, changed);
    return { CountCells(cells, CELL_UNDECIDED) == 0 ? SOLVE_COMPLETED : SOLVE_PROGRESS, cells };
}
