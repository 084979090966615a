// Runs the suggestion search, or the map of where logic stalls, on a worker thread. The worker
// works on its own copy of the puzzle; the result comes back on the runner's thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <thread>

#include "model/puzzle.h"
#include "platform/manual_reset_event.h"
#include "solver/stall_map.h"
#include "solver/suggestion_engine.h"

class CSuggestRunner : public QObject
{
    Q_OBJECT

public:
    explicit CSuggestRunner(QObject *parent = nullptr);
    // Cancels a running job and waits for its worker.
    ~CSuggestRunner() override;

    // Each starts a job on a copy of the puzzle; false when one runs or no thread could start.
    bool StartSuggestion(const Puzzle &puzzle, SuggestGoal goal);
    bool StartStallMap(const Puzzle &puzzle);
    bool IsRunning() const { return m_bRunning; }
    // Asks the worker to stop: its Finished signal still comes, with what it had.
    void Stop();
    // Stops the worker, waits for it and drops its result.
    void Cancel();
    // The running search's progress.
    const SuggestProgress &Progress() const { return m_progress; }

signals:
    void SuggestionFinished(const SuggestionResult &result);
    void StallMapFinished(const StallMap &map);

private:
    // Runs `work` on the worker and emits `finished` with its result on this thread.
    template<class Result>
    bool Launch(std::function<Result()> work, void (CSuggestRunner::*finished)(const Result &));
    void Join();

    ManualResetEvent m_stop;
    SuggestProgress m_progress;
    std::thread m_worker;
    std::uint64_t m_run = 0; // the run whose result is awaited
    bool m_bRunning = false;
};
