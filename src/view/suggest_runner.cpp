#include "view/suggest_runner.h"

CSuggestRunner::CSuggestRunner(QObject *parent)
    : CWorkerRunner(parent)
{
    qRegisterMetaType<SuggestionResult>("SuggestionResult");
    qRegisterMetaType<StallMap>("StallMap");
}

CSuggestRunner::~CSuggestRunner()
{
    Cancel(); // the worker reports into m_progress
}

bool CSuggestRunner::StartSuggestion(const Puzzle &puzzle, SuggestGoal goal)
{
    if (IsRunning())
        return false;
    m_progress.changes.store(0, std::memory_order_relaxed);
    m_progress.undecided.store(-1, std::memory_order_relaxed);
    m_progress.tried.store(0, std::memory_order_relaxed);
    SuggestOptions options;
    options.goal = goal;
    options.stop = StopEvent();
    options.progress = &m_progress;
    return Launch([copy = puzzle, options] { return SuggestChanges(copy, options); },
        [this](const SuggestionResult &result) { emit SuggestionFinished(result); });
}

bool CSuggestRunner::StartStallMap(const Puzzle &puzzle)
{
    return Launch([copy = puzzle, stop = StopEvent()] { return FindStalls(copy, stop); },
        [this](const StallMap &map) { emit StallMapFinished(map); });
}
