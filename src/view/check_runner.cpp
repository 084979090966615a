#include "view/check_runner.h"

#include "solver/check_engine.h"

CCheckRunner::CCheckRunner(QObject *parent)
    : CWorkerRunner(parent)
{
    qRegisterMetaType<CheckResult>("CheckResult");
}

CCheckRunner::~CCheckRunner()
{
    Cancel(); // the worker counts into m_progress
}

bool CCheckRunner::Start(const Puzzle &puzzle)
{
    if (IsRunning())
        return false;
    for (auto *count :
        { &m_progress.lines, &m_progress.probes, &m_progress.guesses, &m_progress.backtracks })
        count->store(0, std::memory_order_relaxed);
    CheckOptions options;
    options.stop = StopEvent();
    options.progress = &m_progress;
    Puzzle checked = puzzle;
    TakeFinishedPicture(checked, options);
    return Launch([copy = std::move(checked), options] { return CheckPuzzle(copy, options); },
        [this](const CheckResult &result) { emit Finished(result); });
}

CheckCounts CCheckRunner::Progress() const
{
    CheckCounts counts;
    counts.lines = m_progress.lines.load(std::memory_order_relaxed);
    counts.probes = m_progress.probes.load(std::memory_order_relaxed);
    counts.guesses = m_progress.guesses.load(std::memory_order_relaxed);
    counts.backtracks = m_progress.backtracks.load(std::memory_order_relaxed);
    return counts;
}
