#include "model/puzzle.h"
#include "solver/line_toolkit.h"
#include "solver/phases.h"

namespace {

struct OverlapBuffers
{
    LineCells cells;
    LineCells first;
    LineCells last;
    Placement placement;
    ClueLine runs;
};

bool RunsMatch(const LineCells &cells, const ClueLine &clues, ClueLine &runs)
{
    RunsOf(cells, runs);
    return SameClues(runs, clues);
}

// The work on one line; returns its outcome (1, 2, 4, 5 or 6).
SolverResult OverlapLine(Puzzle &puzzle, bool isColumn, int index, OverlapBuffers &b)
{
    const ClueLine &clues = puzzle.LineClues(isColumn, index);
    const int length = LineLength(puzzle, isColumn);
    const int minLength = MinLength(clues);
    if (minLength > length)
        return SOLVE_CONTRADICTION;
    ReadLine(isColumn, index, puzzle, b.cells);
    if (CountCells(b.cells, CELL_UNDECIDED) == 0)
        return RunsMatch(b.cells, clues, b.runs) ? SOLVE_ALREADY_COMPLETE : SOLVE_CONTRADICTION;

    const int count = static_cast<int>(clues.size());
    b.placement.Reset(count, length - minLength, true);
    RenderPlacement(clues, b.placement, b.first);
    b.placement.Reset(count, length - minLength, false);
    RenderPlacement(clues, b.placement, b.last);
    OverlapExtremes(b.first, b.last);
    if (FillUndecided(b.cells, b.first) == 0)
        return SOLVE_NO_PROGRESS;
    const bool complete = CountCells(b.cells, CELL_UNDECIDED) == 0;
    // The overlap ignores the cells already decided, so it can complete a line into runs
    // that break its clues; such a line is a contradiction and is left as it was.
    if (complete && !RunsMatch(b.cells, clues, b.runs))
        return SOLVE_CONTRADICTION;
    WriteLine(b.cells, isColumn, index, puzzle);
    return complete ? SOLVE_COMPLETED : SOLVE_PROGRESS;
}

// After one direction turned out complete, every cell is decided; the other direction has
// not been looked at, so its lines are checked against their clues before success is claimed.
bool LinesMatch(const Puzzle &puzzle, bool isColumn, OverlapBuffers &b)
{
    const int count = isColumn ? puzzle.width : puzzle.height;
    for (int i = 0; i < count; ++i) {
        ReadLine(isColumn, i, puzzle, b.cells);
        if (!RunsMatch(b.cells, puzzle.LineClues(isColumn, i), b.runs))
            return false;
    }
    return true;
}

} // namespace

SolverResult OverlapLines(
    Puzzle &puzzle, SolverNotifyTarget *viewWindow, const ManualResetEvent *stopEvent)
{
    OverlapBuffers buffers;
    bool changed = false;
    for (const bool isColumn : { true, false }) {
        YieldTimeSlice();
        const int kind = isColumn ? NOTIFY_COLUMN : NOTIFY_ROW;
        const int count = isColumn ? puzzle.width : puzzle.height;
        bool allComplete = true;
        for (int i = 0; i < count; ++i) {
            SendToView(viewWindow, WMU_LINE_BEGIN, kind, i);
            const SolverResult outcome = StopRequested(stopEvent)
                ? SOLVE_STOPPED
                : OverlapLine(puzzle, isColumn, i, buffers);
            SendToView(viewWindow, WMU_LINE_END, kind, i);
            switch (outcome) {
            case SOLVE_ALREADY_COMPLETE:
                break;
            case SOLVE_COMPLETED:
                changed = true;
                break;
            case SOLVE_NO_PROGRESS:
                allComplete = false;
                break;
            case SOLVE_PROGRESS:
                changed = true;
                allComplete = false;
                break;
            default:
                return outcome;
            }
        }
        if (allComplete) {
            if (!LinesMatch(puzzle, !isColumn, buffers))
                return SOLVE_CONTRADICTION;
            return changed ? SOLVE_COMPLETED : SOLVE_ALREADY_COMPLETE;
        }
    }
    return changed ? SOLVE_PROGRESS : SOLVE_NO_PROGRESS;
}
