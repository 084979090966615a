// How a solver worker and its caller talk: the request, result codes and notifications.
#pragma once

#include <cstdint>
#include <thread>

#include "platform/manual_reset_event.h"

struct Puzzle;

// The code that ends every phase.
using SolverResult = int;
constexpr SolverResult SOLVE_ALREADY_COMPLETE = 1; // complete, and this phase decided nothing
constexpr SolverResult SOLVE_COMPLETED = 2; // complete after cells decided here
constexpr SolverResult SOLVE_STOPPED = 3; // the stop event was seen; never posted
constexpr SolverResult SOLVE_NO_PROGRESS = 4; // ran to its end without deciding a cell
constexpr SolverResult SOLVE_PROGRESS = 5; // decided cells, undecided ones remain
constexpr SolverResult SOLVE_CONTRADICTION = 6; // the clues cannot be satisfied

// Notification message ids (sent synchronously, except the posted SOLVE_FINISHED).
constexpr int WMU_LINE_BEGIN = 1124; // wParam kind, lParam place
constexpr int WMU_LINE_END = 1125; // wParam kind, lParam place
constexpr int WMU_PHASE_CHANGED = 1126; // wParam new phase number
constexpr int WMU_SOLVE_FINISHED = 1127; // wParam result

// Kinds of LINE_BEGIN / LINE_END and what their place holds.
constexpr int NOTIFY_COLUMN = 0; // column index
constexpr int NOTIFY_ROW = 1; // row index
constexpr int NOTIFY_CELL = 2; // (y << 16) | x
constexpr int NOTIFY_GRID = 3; // 0: the whole grid changed

// Receiver of a worker's notifications. Send returns only once the receiver has handled the
// message; Post only queues it. Both are called on the worker thread.
class SolverNotifyTarget
{
public:
    virtual ~SolverNotifyTarget() = default;
    virtual void Send(int msg, int wParam, long lParam) = 0;
    virtual void Post(int msg, int wParam, long lParam) = 0;
};

// One phase to run. The owner keeps it, both events and the puzzle alive until doneEvent is
// set; the worker only reads it.
struct SolverRequest
{
    std::int32_t phase = -1;
    ManualResetEvent *stopEvent = nullptr;
    ManualResetEvent *doneEvent = nullptr;
    SolverNotifyTarget *viewWindow = nullptr; // null: nothing is sent or posted
    Puzzle *puzzle = nullptr;
};

// Worker entry point: runs request->phase (0 to 4; any other number gives result 0), posts
// WMU_SOLVE_FINISHED unless the result is SOLVE_STOPPED, then sets doneEvent. Returns 0.
int SolverThreadProc(SolverRequest *request);

// Starts a worker on SolverThreadProc. The caller joins or detaches it.
std::thread StartSolverThread(SolverRequest *request);

// Helpers shared by the phases. A null target receives nothing; a null stop event never fires.
inline void SendToView(SolverNotifyTarget *target, int msg, int wParam, long lParam)
{
    if (target)
        target->Send(msg, wParam, lParam);
}

inline bool StopRequested(const ManualResetEvent *stopEvent)
{
    return stopEvent && stopEvent->IsSet();
}

// Gives up the rest of the time slice at the start of each pass over the lines.
inline void YieldTimeSlice()
{
    std::this_thread::yield();
}
