#include "view/check_runner.h"

#include <QMetaObject>
#include <system_error>
#include <utility>

#include "solver/check_engine.h"

CCheckRunner::CCheckRunner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<CheckResult>("CheckResult");
}

CCheckRunner::~CCheckRunner()
{
    Cancel();
}

bool CCheckRunner::Start(const Puzzle &puzzle)
{
    if (m_bRunning)
        return false;
    Join();
    m_stop.Reset();
    for (auto *count :
        { &m_progress.lines, &m_progress.probes, &m_progress.guesses, &m_progress.backtracks })
        count->store(0, std::memory_order_relaxed);
    const std::uint64_t run = ++m_run;
    try {
        m_worker = std::thread([this, run, copy = puzzle]() mutable {
            CheckOptions options;
            options.stop = &m_stop;
            options.progress = &m_progress;
            CheckResult result = CheckPuzzle(copy, options);
            // Delivered on the runner's thread; dropped when the runner is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, run, result = std::move(result)] {
                    if (run != m_run || !m_bRunning)
                        return;
                    Join();
                    m_bRunning = false;
                    emit Finished(result);
                },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error &) {
        return false;
    }
    m_bRunning = true;
    return true;
}

void CCheckRunner::Stop()
{
    if (m_bRunning)
        m_stop.Set();
}

void CCheckRunner::Cancel()
{
    ++m_run;
    m_bRunning = false;
    m_stop.Set();
    Join();
}

void CCheckRunner::Join()
{
    if (m_worker.joinable())
        m_worker.join();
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
