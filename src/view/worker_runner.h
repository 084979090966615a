// One analysis at a time on a worker thread, for the jobs the window starts. The worker works on
// its own copy of the puzzle, so nothing the window does can reach it; the result comes back on
// the runner's thread, unless the job was cancelled or another one started since.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <cstdint>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/manual_reset_event.h"

class CWorkerRunner : public QObject
{
    Q_OBJECT

public:
    explicit CWorkerRunner(QObject *parent = nullptr);
    // Cancels a running job and waits for its worker.
    ~CWorkerRunner() override;

    bool IsRunning() const { return m_bRunning; }
    // Asks the worker to stop: its result still comes, with what it had.
    void Stop();
    // Stops the worker, waits for it and drops its result.
    void Cancel();

protected:
    // Runs `work` on a new worker and hands what it returns to `deliver` on this thread. False
    // when a job runs or no thread could start. A subclass whose work reads its own members
    // must Cancel in its destructor, before those members go.
    template<class Work, class Deliver> bool Launch(Work work, Deliver deliver)
    {
        if (m_bRunning)
            return false;
        Join();
        m_stop.Reset();
        const std::uint64_t run = ++m_run;
        try {
            m_worker = std::thread([this, run, work = std::move(work), deliver]() mutable {
                auto result = work();
                // Queued to the runner's thread; dropped there when the job is no longer awaited.
                QMetaObject::invokeMethod(
                    this,
                    [this, run, deliver, result = std::move(result)] {
                        if (Settle(run))
                            deliver(result);
                    },
                    Qt::QueuedConnection);
            });
        } catch (const std::system_error &) {
            return false;
        }
        m_bRunning = true;
        return true;
    }

    const ManualResetEvent *StopEvent() const { return &m_stop; }

private:
    // Ends the job `run` when it is the awaited one; false when its result is to be dropped.
    bool Settle(std::uint64_t run);
    void Join();

    ManualResetEvent m_stop;
    std::thread m_worker;
    std::uint64_t m_run = 0; // the job whose result is awaited
    bool m_bRunning = false;
};
