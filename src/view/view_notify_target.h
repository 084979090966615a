// The view's end of a solver worker: notifications become calls on the interface thread.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/manual_reset_event.h"
#include "solver/solver_protocol.h"

// Whoever the worker's notifications are for; called on the interface thread only.
class CSolverEvents
{
public:
    virtual int OnLineBegin(int kind, long place) = 0;
    virtual int OnLineEnd(int kind, long place) = 0;
    virtual int OnPhaseChanged(int phase) = 0;
    virtual int OnSolveFinished(int result) = 0;
    // The worker has made its last act (also after a stop, which posts no result).
    virtual void OnSolverEnded() = 0;

protected:
    ~CSolverEvents() = default;
};

// Lives on the interface thread with its view. The worker's sends are queued in order, and the
// worker goes on until it is a set number of sends ahead of the view (none by default: each
// send then blocks until the view has handled it); the finished message and the end of a worker
// are queued behind them and handed over after every send before them. Every run gets its own
// number, and a message is handed to the view only while its run is the current one, so a
// worker that was told to stop can no longer move the frame, repaint or start a phase.
//
// A worker that waits for each answer wakes the interface thread through its event queue when
// that thread is neither answering nor already woken: once woken, it answers the sends that
// follow straight from the hand-over for a short slice, then goes back to its event loop
// (input, timers, painting) before the next one. A worker that may run ahead wakes it only
// when it has to wait; otherwise the interface thread collects the queued sends on a short
// timer, a batch at a time, so the two threads need not take turns at every line.
class CViewNotifyTarget : public QObject, public SolverNotifyTarget
{
    Q_OBJECT

public:
    explicit CViewNotifyTarget(CSolverEvents *pView);

    // A new worker is about to start: its messages are the ones that count from now on. With a
    // pace, the worker lingers that many milliseconds after each finished column or row (until
    // `pStop` is set), so that a demonstration can be watched line by line.
    void BeginRun(int paceMs = 0, ManualResetEvent *pStop = nullptr);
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

    // How long the interface thread goes on answering sends once woken (interface thread only).
    // Zero answers one send per pass of the event loop, so whatever the loop runs between two
    // notifications can act on a worker that waits in a send.
    void SetAnswerSlice(std::chrono::milliseconds slice) { m_answerSlice = slice; }
    // How many sends the worker may leave unanswered before it waits (interface thread, before
    // a run). Zero makes each send wait for its answer. Running ahead spares the worker a wait
    // for the interface thread at every line, which costs most where the two threads take turns
    // on a busy processor.
    void SetRunAhead(int sends);
    // A worker is lingering after a paced line end right now (any thread).
    bool IsPacing() const { return m_bPacing.load(std::memory_order_acquire); }

private:
    // Interface thread: whether a message of run `run` is still wanted.
    bool IsCurrent(unsigned run) const;
    void Deliver(unsigned run, int msg, int wParam, long lParam);
    // A posted message, after every send queued before it.
    Q_INVOKABLE void DeliverPosted(unsigned run, int msg, int wParam, long lParam);
    // Answers sends for one slice, from the event queue.
    Q_INVOKABLE void DeliverSent();
    Q_INVOKABLE void DeliverWorkerEnded();
    // The timer's collection of what a running-ahead worker queued.
    void CollectSends();
    // Interface thread: hands the oldest waiting send, if any, to the view and lets its worker
    // go on.
    bool AnswerWaitingSend();
    // Interface thread: hands every waiting send over, in order.
    void AnswerAllWaiting();
    // Interface thread: waits a little, never past `deadline`, for the next send; true when one
    // is waiting.
    bool AwaitNextSend(std::chrono::steady_clock::time_point deadline);
    // Worker side: waits until send number `seq` of run `run` is answered or no longer wanted.
    void AwaitAnswer(std::uint64_t seq, unsigned run);

    // A sent message, written by the worker and read on this thread under the lock.
    struct Message
    {
        unsigned run = 0;
        int msg = 0;
        int wParam = 0;
        long lParam = 0;
    };

    CSolverEvents *m_pView;
    // Input, timers and painting are never held up by more than this.
    std::chrono::milliseconds m_answerSlice { 8 };
    std::atomic<unsigned> m_nRun { 0 };
    std::atomic<bool> m_bAttached { false };
    std::atomic<int> m_nPaceMs { 0 };
    std::atomic<ManualResetEvent *> m_pPaceStop { nullptr };
    std::atomic<bool> m_bPacing { false };
    // Sends are handed over in a ring under the lock, numbered from 1; send n lives in slot
    // n % kQueueSize. The worker waits until the send `run-ahead` before its own is answered,
    // the interface thread for a number it has not taken.
    static constexpr int kQueueSize = 4096;
    std::mutex m_sentLock;
    std::condition_variable m_sentCv; // a send is waiting
    std::condition_variable m_answeredCv; // a send was answered, or is no longer wanted
    std::vector<Message> m_queue = std::vector<Message>(kQueueSize);
    std::atomic<int> m_nRunAhead { 0 };
    QTimer m_collectTimer;
    std::atomic<std::uint64_t> m_nSent { 0 };
    std::uint64_t m_nTaken = 0; // interface thread only
    std::atomic<std::uint64_t> m_nAnswered { 0 };
    // The interface thread is inside its answering slice, or an event to start one is queued:
    // a send needs no wake-up event of its own.
    bool m_bAnswering = false;
    bool m_bWakePending = false;
    // Interface thread only: DeliverSent is on the stack (a nested event loop must not start
    // a slice of its own).
    bool m_bInSlice = false;
};
