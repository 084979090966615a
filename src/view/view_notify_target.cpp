#include "view/view_notify_target.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How long it waits for the worker's next send before it goes back early: a worker that thinks
// longer than this is not worth keeping the event loop waiting for.
constexpr auto NEXT_SEND_WAIT = std::chrono::milliseconds(2);
// Either side keeps looking at the other for this long before it sleeps. Most lines take less,
// and a round trip is then a few memory reads instead of two wake-ups.
constexpr auto SPIN_BEFORE_SLEEP = std::chrono::microseconds(50);
// How often the sends of a worker that runs ahead are collected: well within a screen refresh,
// so the frame follows the worker as closely as the screen shows it.
constexpr int COLLECT_MS = 4;

template<typename Done> bool SpinUntil(const Done &done)
{
    const auto end = Clock::now() + SPIN_BEFORE_SLEEP;
    do {
        if (done())
            return true;
        std::this_thread::yield();
    } while (Clock::now() < end);
    return done();
}

} // namespace

CViewNotifyTarget::CViewNotifyTarget(CSolverEvents *pView)
    : m_pView(pView)
{
    m_collectTimer.setInterval(COLLECT_MS);
    connect(&m_collectTimer, &QTimer::timeout, this, &CViewNotifyTarget::CollectSends);
}

void CViewNotifyTarget::BeginRun(int paceMs, ManualResetEvent *pStop)
{
    m_nPaceMs.store(pStop ? paceMs : 0, std::memory_order_release);
    m_pPaceStop.store(pStop, std::memory_order_release);
    {
        // Under the lock, so a worker of the last run that waits for an answer sees it.
        const std::lock_guard lock(m_sentLock);
        m_nRun.fetch_add(1, std::memory_order_acq_rel);
        m_bAttached.store(true, std::memory_order_release);
    }
    m_answeredCv.notify_all();
    if (m_nRunAhead.load(std::memory_order_acquire) > 0)
        m_collectTimer.start();
}

void CViewNotifyTarget::Detach()
{
    {
        const std::lock_guard lock(m_sentLock);
        m_bAttached.store(false, std::memory_order_release);
    }
    // A send that is waiting is not wanted any more: its worker goes on at once.
    m_answeredCv.notify_all();
    m_sentCv.notify_all();
    m_collectTimer.stop();
}

void CViewNotifyTarget::SetRunAhead(int sends)
{
    // The ring must hold every send the worker may leave unanswered, and the next one.
    m_nRunAhead.store(std::clamp(sends, 0, kQueueSize - 1), std::memory_order_release);
}

void CViewNotifyTarget::DeliverPending()
{
    AnswerAllWaiting();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    AnswerAllWaiting();
}

bool CViewNotifyTarget::IsCurrent(unsigned run) const
{
    return m_bAttached.load(std::memory_order_acquire)
        && m_nRun.load(std::memory_order_acquire) == run;
}

void CViewNotifyTarget::Send(int msg, int wParam, long lParam)
{
    // Once the view has let go of this run, the worker need not wait for anything.
    if (!m_bAttached.load(std::memory_order_acquire))
        return;
    const unsigned run = m_nRun.load(std::memory_order_acquire);
    const auto ahead = static_cast<std::uint64_t>(m_nRunAhead.load(std::memory_order_acquire));
    std::uint64_t seq = 0;
    bool wake = false;
    {
        const std::lock_guard lock(m_sentLock);
        // The wait after the last send left room in the ring for this one.
        seq = m_nSent.load(std::memory_order_relaxed) + 1;
        m_queue[seq % kQueueSize] = { run, msg, wParam, lParam };
        m_nSent.store(seq, std::memory_order_release);
        // Running ahead, the timer collects the sends unless the worker is about to wait.
        const bool mustWait
            = seq > ahead && m_nAnswered.load(std::memory_order_relaxed) < seq - ahead;
        wake = !m_bAnswering && !m_bWakePending && mustWait;
        m_bWakePending = m_bWakePending || wake;
    }
    if (wake)
        QMetaObject::invokeMethod(this, "DeliverSent", Qt::QueuedConnection);
    else
        m_sentCv.notify_one();
    if (seq > ahead)
        AwaitAnswer(seq - ahead, run);

    // Pacing waits on the worker's side, so the window stays responsive and a stop cuts it short.
    const int pace = m_nPaceMs.load(std::memory_order_acquire);
    if (pace > 0 && msg == WMU_LINE_END && (wParam == NOTIFY_COLUMN || wParam == NOTIFY_ROW)
        && m_bAttached.load(std::memory_order_acquire)) {
        if (ManualResetEvent *pStop = m_pPaceStop.load(std::memory_order_acquire)) {
            m_bPacing.store(true, std::memory_order_release);
            pStop->Wait(pace);
            m_bPacing.store(false, std::memory_order_release);
        }
    }
}

void CViewNotifyTarget::AwaitAnswer(std::uint64_t seq, unsigned run)
{
    const auto done
        = [&] { return m_nAnswered.load(std::memory_order_acquire) >= seq || !IsCurrent(run); };
    if (SpinUntil(done))
        return;
    std::unique_lock lock(m_sentLock);
    m_answeredCv.wait(lock, done);
}

void CViewNotifyTarget::Post(int msg, int wParam, long lParam)
{
    if (!m_bAttached.load(std::memory_order_acquire))
        return;
    const unsigned run = m_nRun.load(std::memory_order_acquire);
    QMetaObject::invokeMethod(this, "DeliverPosted", Qt::QueuedConnection, Q_ARG(unsigned, run),
        Q_ARG(int, msg), Q_ARG(int, wParam), Q_ARG(long, lParam));
}

void CViewNotifyTarget::PostWorkerEnded()
{
    QMetaObject::invokeMethod(this, "DeliverWorkerEnded", Qt::QueuedConnection);
}

bool CViewNotifyTarget::AnswerWaitingSend()
{
    Message sent;
    std::uint64_t seq = 0;
    {
        const std::lock_guard lock(m_sentLock);
        if (m_nSent.load(std::memory_order_relaxed) == m_nTaken)
            return false;
        seq = ++m_nTaken;
        sent = m_queue[seq % kQueueSize];
    }
    Deliver(sent.run, sent.msg, sent.wParam, sent.lParam);
    {
        // A nested event loop in the handler may have answered later sends already.
        const std::lock_guard lock(m_sentLock);
        if (m_nAnswered.load(std::memory_order_relaxed) < seq)
            m_nAnswered.store(seq, std::memory_order_release);
    }
    m_answeredCv.notify_one();
    return true;
}

void CViewNotifyTarget::AnswerAllWaiting()
{
    while (AnswerWaitingSend()) { }
}

bool CViewNotifyTarget::AwaitNextSend(Clock::time_point deadline)
{
    const auto ready = [&] {
        return m_nSent.load(std::memory_order_acquire) != m_nTaken
            || !m_bAttached.load(std::memory_order_acquire);
    };
    if (!SpinUntil(ready)) {
        std::unique_lock lock(m_sentLock);
        m_sentCv.wait_until(lock, std::min(deadline, Clock::now() + NEXT_SEND_WAIT), ready);
    }
    return m_nSent.load(std::memory_order_acquire) != m_nTaken;
}

void CViewNotifyTarget::DeliverSent()
{
    // Called again from a nested event loop while a send is being handled: no slice of its own.
    if (m_bInSlice) {
        {
            const std::lock_guard lock(m_sentLock);
            m_bWakePending = false;
        }
        AnswerWaitingSend();
        return;
    }
    m_bInSlice = true;
    {
        const std::lock_guard lock(m_sentLock);
        m_bAnswering = true;
        m_bWakePending = false;
    }
    const auto deadline = Clock::now() + m_answerSlice;
    for (bool first = true;; first = false) {
        // An event whose send was answered by an earlier slice starts none of its own.
        if (!AnswerWaitingSend() && first)
            break;
        if (!m_bAttached.load(std::memory_order_acquire) || Clock::now() >= deadline
            || !AwaitNextSend(deadline))
            break;
    }
    bool waiting = false;
    {
        const std::lock_guard lock(m_sentLock);
        m_bAnswering = false;
        waiting = m_nSent.load(std::memory_order_relaxed) != m_nTaken && !m_bWakePending;
        m_bWakePending = m_bWakePending || waiting;
    }
    m_bInSlice = false;
    // A send that came after the last look brought no event with it: queue one, behind
    // whatever else the event loop has to do.
    if (waiting)
        QMetaObject::invokeMethod(this, "DeliverSent", Qt::QueuedConnection);
}

void CViewNotifyTarget::CollectSends()
{
    // Not from inside a handler that runs an event loop: the slice on the stack goes on after.
    if (!m_bInSlice)
        AnswerAllWaiting();
}

void CViewNotifyTarget::DeliverWorkerEnded()
{
    // Whatever the worker sent before its end comes first.
    AnswerAllWaiting();
    m_pView->OnSolverEnded();
}

void CViewNotifyTarget::DeliverPosted(unsigned run, int msg, int wParam, long lParam)
{
    AnswerAllWaiting();
    // The result is the run's last message; a next phase starts a run of its own.
    if (msg == WMU_SOLVE_FINISHED && IsCurrent(run))
        m_collectTimer.stop();
    Deliver(run, msg, wParam, lParam);
}

void CViewNotifyTarget::Deliver(unsigned run, int msg, int wParam, long lParam)
{
    if (!IsCurrent(run))
        return;
    switch (msg) {
    case WMU_LINE_BEGIN:
        m_pView->OnLineBegin(wParam, lParam);
        break;
    case WMU_LINE_END:
        m_pView->OnLineEnd(wParam, lParam);
        break;
    case WMU_PHASE_CHANGED:
        m_pView->OnPhaseChanged(wParam);
        break;
    case WMU_SOLVE_FINISHED:
        m_pView->OnSolveFinished(wParam);
        break;
    default:
        break;
    }
}
