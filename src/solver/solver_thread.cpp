#include "model/puzzle.h"
#include "solver/phases.h"
#include "solver/solver_protocol.h"

int SolverThreadProc(SolverRequest *request)
{
    const int phase = request->phase;
    ManualResetEvent *stopEvent = request->stopEvent;
    SolverNotifyTarget *viewWindow = request->viewWindow;
    Puzzle &puzzle = *request->puzzle;

    SolverResult result = 0;
    switch (phase) {
    case 0:
        result = CheckColourTotals(puzzle, viewWindow, stopEvent);
        break;
    case 1:
        result = OverlapLines(puzzle, viewWindow, stopEvent);
        break;
    case 2:
        result = SolveLines(puzzle, viewWindow, stopEvent, -1, -1);
        break;
    case 3:
        result = FixSingleCandidates(puzzle, viewWindow, stopEvent);
        break;
    case 4:
        result = SearchCandidates(puzzle, viewWindow, stopEvent);
        break;
    default:
        break;
    }
    if (result != SOLVE_STOPPED && viewWindow)
        viewWindow->Post(WMU_SOLVE_FINISHED, result, 0);
    // The last act: once done is set the owner may reuse or free the request.
    request->doneEvent->Set();
    return 0;
}

std::thread StartSolverThread(SolverRequest *request)
{
    return std::thread([request] { SolverThreadProc(request); });
}
