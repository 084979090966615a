// Runs a uniqueness check on a worker thread. The worker checks its own copy of the puzzle, so
// nothing the window does can reach it; the result comes back on the runner's thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <thread>

#include "model/puzzle.h"
#include "platform/manual_reset_event.h"
#include "solver/check_result.h"

class CCheckRunner : public QObject
{
    Q_OBJECT

public:
    explicit CCheckRunner(QObject *parent = nullptr);
    // Cancels a running check and waits for its worker.
    ~CCheckRunner() override;

    // Starts a check of a copy of the puzzle; false when one runs or no thread could start.
    bool Start(const Puzzle &puzzle);
    bool IsRunning() const { return m_bRunning; }
    // Asks the worker to stop: Finished still comes, with a stopped verdict.
    void Stop();
    // Stops the worker, waits for it and drops its result: no Finished for this run.
    void Cancel();
    // The counts so far of the running check.
    CheckCounts Progress() const;

signals:
    void Finished(const CheckResult &result);

private:
    void Join();

    ManualResetEvent m_stop;
    CheckProgress m_progress;
    std::thread m_worker;
    std::uint64_t m_run = 0; // the run whose result is awaited
    bool m_bRunning = false;
};
