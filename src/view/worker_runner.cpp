#include "view/worker_runner.h"

CWorkerRunner::CWorkerRunner(QObject *parent)
    : QObject(parent)
{
}

CWorkerRunner::~CWorkerRunner()
{
    Cancel();
}

void CWorkerRunner::Stop()
{
    if (m_bRunning)
        m_stop.Set();
}

void CWorkerRunner::Cancel()
{
    ++m_run;
    m_bRunning = false;
    m_stop.Set();
    Join();
}

bool CWorkerRunner::Settle(std::uint64_t run)
{
    if (run != m_run || !m_bRunning)
        return false;
    Join();
    m_bRunning = false;
    return true;
}

void CWorkerRunner::Join()
{
    if (m_worker.joinable())
        m_worker.join();
}
