#include "view/suggest_runner.h"

#include <QMetaObject>
#include <system_error>
#include <utility>

CSuggestRunner::CSuggestRunner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<SuggestionResult>("SuggestionResult");
    qRegisterMetaType<StallMap>("StallMap");
}

CSuggestRunner::~CSuggestRunner()
{
    Cancel();
}

template<class Result>
bool CSuggestRunner::Launch(
    std::function<Result()> work, void (CSuggestRunner::*finished)(const Result &))
{
    if (m_bRunning)
        return false;
    Join();
    m_stop.Reset();
    m_progress.changes.store(0, std::memory_order_relaxed);
    m_progress.undecided.store(-1, std::memory_order_relaxed);
    m_progress.tried.store(0, std::memory_order_relaxed);
    const std::uint64_t run = ++m_run;
    try {
        m_worker = std::thread([this, run, work = std::move(work), finished] {
            Result result = work();
            // Delivered on the runner's thread; dropped when the runner is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, run, finished, result = std::move(result)] {
                    if (run != m_run || !m_bRunning)
                        return;
                    Join();
                    m_bRunning = false;
                    emit(this->*finished)(result);
                },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error &) {
        return false;
    }
    m_bRunning = true;
    return true;
}

bool CSuggestRunner::StartSuggestion(const Puzzle &puzzle, SuggestGoal goal)
{
    SuggestOptions options;
    options.goal = goal;
    options.stop = &m_stop;
    options.progress = &m_progress;
    return Launch<SuggestionResult>(
        [copy = puzzle, options] { return SuggestChanges(copy, options); },
        &CSuggestRunner::SuggestionFinished);
}

bool CSuggestRunner::StartStallMap(const Puzzle &puzzle)
{
    return Launch<StallMap>([copy = puzzle, this] { return FindStalls(copy, &m_stop); },
        &CSuggestRunner::StallMapFinished);
}

void CSuggestRunner::Stop()
{
    if (m_bRunning)
        m_stop.Set();
}

void CSuggestRunner::Cancel()
{
    ++m_run;
    m_bRunning = false;
    m_stop.Set();
    Join();
}

void CSuggestRunner::Join()
{
    if (m_worker.joinable())
        m_worker.join();
}
