#include <vector>

#include "model/puzzle.h"
#include "solver/candidates.h"
#include "solver/grid_snapshot.h"
#include "solver/phases.h"
#include "solver/search_order.h"
#include "solver/search_pruning.h"

namespace {

constexpr int TRIAL_STANDS = -1; // on top of the trial stack: go one level deeper

long CellPlace(int x, int y)
{
    return (static_cast<long>(y & 0xFFFF) << 16) | static_cast<long>(x & 0xFFFF);
}

// Sets the candidate's cell, announces it and draws its consequences from its column and row.
SolverResult TryCandidate(Puzzle &puzzle, const CandidateCoding &coding, CandidateCode code,
    SolverNotifyTarget *viewWindow, SolverNotifyTarget *linesWindow,
    const ManualResetEvent *stopEvent)
{
    const int x = coding.ColumnOf(code);
    const int y = coding.RowOf(code);
    puzzle.SetCell(x, y, coding.CellCodeOf(code));
    SendToView(viewWindow, WMU_LINE_BEGIN, NOTIFY_CELL, CellPlace(x, y));
    return SolveLines(puzzle, linesWindow, stopEvent, x, y);
}

bool Completes(SolverResult r)
{
    return r == SOLVE_ALREADY_COMPLETE || r == SOLVE_COMPLETED;
}

// Phase 5: depth-first over the candidates, indices increasing along every path, lower ones
// first. The grid is left complete on a solution and equal to `savedGrid` otherwise.
//
// The search visits paths in lexicographic order and each solution lies at the end of its own
// path, so once the subtree of a trial is exhausted no solution still to come gives that cell
// that colour. Every node keeps the value sets of its cells narrowed by that knowledge and by
// line reasoning; a trial whose colour its node's sets rule out, or after which the sets admit
// no solution, is passed over like a refuted one. Only subtrees without any solution are cut,
// so the grids visited otherwise, and the solution reached, are those of the plain search.
SolverResult SearchDepthFirst(Puzzle &puzzle, const CandidateCoding &coding,
    const std::vector<CandidateCode> &list, const std::vector<CandidateCode> &refuted,
    const GridSnapshot &savedGrid, SolverNotifyTarget *viewWindow,
    const ManualResetEvent *stopEvent)
{
    auto stop = [&] {
        savedGrid.RestoreTo(puzzle);
        return SOLVE_STOPPED;
    };
    bool stopped = false;

    std::vector<int> trialStack { TRIAL_STANDS };
    // One snapshot per candidate index on the stack; buffers beyond `depth` are kept for reuse.
    std::vector<GridSnapshot> snapshots;
    // Value sets of the node at each depth (0: the saved grid) and whether it has any solution.
    std::vector<CellDomains> domains(1);
    std::vector<char> alive(1);
    std::size_t depth = 0;
    domains[0].Reset(puzzle);
    for (const CandidateCode code : refuted)
        domains[0].Exclude(coding.ColumnOf(code), coding.RowOf(code), coding.ValueOf(code));
    alive[0] = domains[0].Probe(puzzle, stopEvent, stopped);
    if (stopped)
        return stop();

    do {
        YieldTimeSlice();
        if (StopRequested(stopEvent))
            return stop();
        std::size_t start = 0;
        const int top = trialStack.back();
        trialStack.pop_back();
        if (top == TRIAL_STANDS) {
            if (!trialStack.empty())
                start = static_cast<std::size_t>(trialStack.back()) + 1;
        } else {
            start = static_cast<std::size_t>(top) + 1;
            snapshots[--depth].RestoreTo(puzzle);
            SendToView(viewWindow, WMU_LINE_END, NOTIFY_GRID, 0);
            const CandidateCode done = list[static_cast<std::size_t>(top)];
            if (alive[depth]) {
                domains[depth].Exclude(
                    coding.ColumnOf(done), coding.RowOf(done), coding.ValueOf(done));
                alive[depth] = domains[depth].Probe(puzzle, stopEvent, stopped);
                if (stopped)
                    return stop();
            }
        }

        std::size_t j = alive[depth] ? start : list.size();
        for (; j < list.size(); ++j) {
            const int x = coding.ColumnOf(list[j]);
            const int y = coding.RowOf(list[j]);
            if (puzzle.Cell(x, y) == CELL_UNDECIDED
                && domains[depth].Allows(x, y, coding.ValueOf(list[j])))
                break;
        }
        if (j == list.size())
            continue;

        trialStack.push_back(static_cast<int>(j));
        if (snapshots.size() == depth) {
            snapshots.emplace_back();
            domains.emplace_back();
            alive.push_back(0);
        }
        snapshots[depth].Take(puzzle);
        ++depth;
        const SolverResult r
            = TryCandidate(puzzle, coding, list[j], viewWindow, nullptr, stopEvent);
        // The trial cell is decided here, so a grid it completes counts as completed.
        if (Completes(r))
            return SOLVE_COMPLETED;
        if (r == SOLVE_NO_PROGRESS || r == SOLVE_PROGRESS) {
            domains[depth] = domains[depth - 1];
            domains[depth].Restrict(puzzle);
            alive[depth] = domains[depth].Probe(puzzle, stopEvent, stopped);
            if (stopped)
                return stop();
            if (alive[depth])
                trialStack.push_back(TRIAL_STANDS);
        } else if (r != SOLVE_CONTRADICTION) {
            savedGrid.RestoreTo(puzzle);
            return r;
        }
    } while (!trialStack.empty());

    savedGrid.RestoreTo(puzzle);
    return SOLVE_NO_PROGRESS;
}

} // namespace

SolverResult SearchCandidates(
    Puzzle &puzzle, SolverNotifyTarget *viewWindow, const ManualResetEvent *stopEvent)
{
    const CandidateCoding coding(puzzle);
    std::vector<CandidateCode> list;
    std::vector<double> scores;
    const SolverResult collected = CollectCandidates(puzzle, stopEvent, list, &scores, false);
    if (collected != SOLVE_COMPLETED)
        return collected;

    YieldTimeSlice();
    if (!CombSortByScore(list, scores, stopEvent))
        return SOLVE_STOPPED;
    scores.clear();
    if (list.empty())
        return SOLVE_CONTRADICTION;

    GridSnapshot savedGrid;
    savedGrid.Take(puzzle);

    // Phase 4: every candidate alone from the saved grid; refuted ones leave the list.
    std::vector<CandidateCode> refuted;
    std::size_t i = 0;
    while (i < list.size()) {
        YieldTimeSlice();
        if (StopRequested(stopEvent))
            return SOLVE_STOPPED;
        const SolverResult r
            = TryCandidate(puzzle, coding, list[i], viewWindow, viewWindow, stopEvent);
        if (Completes(r))
            return SOLVE_COMPLETED;
        savedGrid.RestoreTo(puzzle);
        if (r == SOLVE_CONTRADICTION) {
            refuted.push_back(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (r == SOLVE_NO_PROGRESS || r == SOLVE_PROGRESS) {
            ++i;
        } else {
            return r;
        }
        SendToView(viewWindow, WMU_LINE_END, NOTIFY_GRID, 0);
    }

    SendToView(viewWindow, WMU_PHASE_CHANGED, 5, 0);
    return SearchDepthFirst(puzzle, coding, list, refuted, savedGrid, viewWindow, stopEvent);
}
