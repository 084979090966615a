// The view's end of a solver worker: notifications become calls on the interface thread.
#pragma once

#include <QObject>
#include <atomic>

#include "solver/solver_protocol.h"

class CKelmoraView;

// Lives on the interface thread with its view. The worker's sends block until the view has
// handled them; the finished message and the end of a worker are queued. Every run gets its own
// number, and a message is handed to the view only while its run is the current one, so a
// worker that was told to stop can no longer move the frame, repaint or start a phase.
class CViewNotifyTarget : public QObject, public SolverNotifyTarget
{
    Q_OBJECT

public:
    explicit CViewNotifyTarget(CKelmoraView *pView);

    // A new worker is about to start: its messages are the ones that count from now on.
    void BeginRun();
    // Drops every message of the current run from now on; a send that is already waiting is
    // answered at once by DeliverPending.
    void Detach();
    // Handles the sends and posts that are queued for this target right now. Called while the
    // view waits for its worker, so a worker blocked in a send can go on to its stop poll.
    void DeliverPending();

    // Worker side.
    void Send(int msg, int wParam, long lParam) override;
    void Post(int msg, int wParam, long lParam) override;
    // Queued after the worker's last act: lets the view refresh its commands once it has ended.
    void PostWorkerEnded();

private:
    // Interface thread: whether a message of run `run` is still wanted.
    bool IsCurrent(unsigned run) const;
    void Deliver(unsigned run, int msg, int wParam, long lParam);

    CKelmoraView *m_pView;
    std::atomic<unsigned> m_nRun { 0 };
    std::atomic<bool> m_bAttached { false };
};
