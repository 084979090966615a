// Runs the suggestion search, or the map of where logic stalls, on a worker thread (see
// CWorkerRunner).
#pragma once

#include "model/puzzle.h"
#include "solver/stall_map.h"
#include "solver/suggestion_engine.h"
#include "view/worker_runner.h"

class CSuggestRunner : public CWorkerRunner
{
    Q_OBJECT

public:
    explicit CSuggestRunner(QObject *parent = nullptr);
    ~CSuggestRunner() override;

    // Each starts a job on a copy of the puzzle; false when one runs or no thread could start.
    // A stopped job still sends its signal, with what it had.
    bool StartSuggestion(const Puzzle &puzzle, SuggestGoal goal);
    bool StartStallMap(const Puzzle &puzzle);
    // The running search's progress.
    const SuggestProgress &Progress() const { return m_progress; }

signals:
    void SuggestionFinished(const SuggestionResult &result);
    void StallMapFinished(const StallMap &map);

private:
    SuggestProgress m_progress;
};
