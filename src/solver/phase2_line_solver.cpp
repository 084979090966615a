#include <algorithm>
#include <vector>

#include "model/puzzle.h"
#include "solver/line_dp.h"
#include "solver/line_toolkit.h"
#include "solver/phases.h"

namespace {

enum LineState : std::int32_t {
    LINE_DONE = 0, // complete and counted; never examined again in this call
    LINE_DIRTY = 1, // examined in the next pass over its direction
    LINE_WAITING = 2, // undecided cells left; waits for a crossing cell to change
};

struct LineBuffers
{
    LineCells cells;
    ClueLine runs;
    LineDp dp;
    std::vector<std::int32_t> changed; // 1 where this line's work decided the cell
};

// The work on one line with undecided cells: every arrangement of the clues that fits the
// decided cells is considered (by the tables of LineDp rather than one by one), and the
// undecided cells on which they all agree are decided.
SolverResult SolveUndecidedLine(Puzzle &puzzle, const ManualResetEvent *stopEvent, bool isColumn,
    int index, const ClueLine &clues, LineBuffers &b)
{
    switch (b.dp.Solve(clues, b.cells, stopEvent)) {
    case LineDp::Outcome::Stopped:
        return SOLVE_STOPPED;
    case LineDp::Outcome::NoFit:
        return SOLVE_CONTRADICTION;
    case LineDp::Outcome::Fits:
        break;
    }
    if (ApplyCommon(b.cells, b.dp.Common(), b.changed) == 0)
        return SOLVE_NO_PROGRESS;
    WriteLine(b.cells, isColumn, index, puzzle);
    return CountCells(b.cells, CELL_UNDECIDED) == 0 ? SOLVE_COMPLETED : SOLVE_PROGRESS;
}

SolverResult SolveLine(
    Puzzle &puzzle, const ManualResetEvent *stopEvent, bool isColumn, int index, LineBuffers &b)
{
    const ClueLine &clues = puzzle.LineClues(isColumn, index);
    if (MinLength(clues) > LineLength(puzzle, isColumn))
        return SOLVE_CONTRADICTION;
    ReadLine(isColumn, index, puzzle, b.cells);
    if (CountCells(b.cells, CELL_UNDECIDED) > 0)
        return SolveUndecidedLine(puzzle, stopEvent, isColumn, index, clues, b);
    RunsOf(b.cells, b.runs);
    return SameClues(b.runs, clues) ? SOLVE_ALREADY_COMPLETE : SOLVE_CONTRADICTION;
}

bool HasUndecided(const Puzzle &puzzle, bool isColumn, int index)
{
    const int length = LineLength(puzzle, isColumn);
    for (int p = 0; p < length; ++p) {
        const int code = isColumn ? puzzle.Cell(index, p) : puzzle.Cell(p, index);
        if (code == CELL_UNDECIDED)
            return true;
    }
    return false;
}

} // namespace

SolverResult SolveLines(Puzzle &puzzle, SolverNotifyTarget *viewWindow,
    const ManualResetEvent *stopEvent, int column, int row)
{
    const int width = puzzle.width;
    const int height = puzzle.height;
    const int lineCount = width + height;
    std::vector<std::int32_t> lineState(static_cast<std::size_t>(lineCount), LINE_DIRTY);
    int doneCount = 0;

    // A restricted call starts from one column and one row: the other lines wait for a
    // crossing change, and those already complete count as done.
    if (column >= 0 || row >= 0) {
        for (int l = 0; l < lineCount; ++l) {
            const bool isColumn = l < width;
            const int index = isColumn ? l : l - width;
            if (index == (isColumn ? column : row))
                continue;
            if (HasUndecided(puzzle, isColumn, index)) {
                lineState[static_cast<std::size_t>(l)] = LINE_WAITING;
            } else {
                lineState[static_cast<std::size_t>(l)] = LINE_DONE;
                ++doneCount;
            }
        }
    }

    LineBuffers b;
    bool anyChange = false;
    bool sweepChanged = false;
    do {
        sweepChanged = false;
        for (const bool isColumn : { true, false }) {
            YieldTimeSlice();
            const int kind = isColumn ? NOTIFY_COLUMN : NOTIFY_ROW;
            const int count = isColumn ? width : height;
            const int base = isColumn ? 0 : width; // lineState index of line 0 of this pass
            const int crossBase = isColumn ? width : 0;
            b.changed.resize(static_cast<std::size_t>(LineLength(puzzle, isColumn)));
            for (int i = 0; i < count; ++i) {
                std::int32_t &state = lineState[static_cast<std::size_t>(base + i)];
                if (state != LINE_DIRTY)
                    continue;
                SendToView(viewWindow, WMU_LINE_BEGIN, kind, i);
                std::fill(b.changed.begin(), b.changed.end(), 0);
                const SolverResult outcome = StopRequested(stopEvent)
                    ? SOLVE_STOPPED
                    : SolveLine(puzzle, stopEvent, isColumn, i, b);
                SendToView(viewWindow, WMU_LINE_END, kind, i);

                if (outcome == SOLVE_COMPLETED || outcome == SOLVE_PROGRESS) {
                    sweepChanged = true;
                    for (std::size_t p = 0; p < b.changed.size(); ++p) {
                        if (b.changed[p])
                            lineState[static_cast<std::size_t>(crossBase) + p] = LINE_DIRTY;
                    }
                }
                switch (outcome) {
                case SOLVE_ALREADY_COMPLETE:
                case SOLVE_COMPLETED:
                    state = LINE_DONE;
                    if (++doneCount >= lineCount) {
                        anyChange = anyChange || sweepChanged;
                        return anyChange ? SOLVE_COMPLETED : SOLVE_ALREADY_COMPLETE;
                    }
                    break;
                case SOLVE_NO_PROGRESS:
                case SOLVE_PROGRESS:
                    state = LINE_WAITING;
                    break;
                default:
                    return outcome;
                }
            }
        }
        anyChange = anyChange || sweepChanged;
    } while (sweepChanged);
    return anyChange ? SOLVE_PROGRESS : SOLVE_NO_PROGRESS;
}
