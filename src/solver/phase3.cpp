#include "model/puzzle.h"
#include "solver/candidates.h"
#include "solver/phases.h"

SolverResult FixSingleCandidates(
    Puzzle &puzzle, SolverNotifyTarget *viewWindow, const ManualResetEvent *stopEvent)
{
    bool anyFixed = false;
    for (;;) {
        const CandidateCoding coding(puzzle);
        std::vector<CandidateCode> codes;
        const SolverResult collected = CollectCandidates(puzzle, stopEvent, codes, nullptr, true);
        if (collected != SOLVE_COMPLETED)
            return collected;

        // Every cell fixed in this cycle comes from the one list collected above.
        bool fixedThisCycle = false;
        for (std::size_t first = 0; first < codes.size();) {
            std::size_t end = first + 1;
            while (end < codes.size() && coding.SameCell(codes[first], codes[end]))
                ++end;
            if (end - first == 1) {
                const CandidateCode code = codes[first];
                puzzle.SetCell(coding.ColumnOf(code), coding.RowOf(code), coding.CellCodeOf(code));
                fixedThisCycle = true;
            }
            first = end;
        }
        if (!fixedThisCycle)
            break;
        anyFixed = true;

        const SolverResult solved = SolveLines(puzzle, viewWindow, stopEvent, -1, -1);
        // The cells fixed above count as decided by this phase, so a grid they completed is
        // reported as completed here, not as complete already.
        if (solved == SOLVE_ALREADY_COMPLETE)
            return SOLVE_COMPLETED;
        if (solved != SOLVE_NO_PROGRESS && solved != SOLVE_PROGRESS)
            return solved;
    }
    return anyFixed ? SOLVE_PROGRESS : SOLVE_NO_PROGRESS;
}
