#include "view/view_notify_target.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include "view/kelmora_view.h"

CViewNotifyTarget::CViewNotifyTarget(CKelmoraView *pView)
    : m_pView(pView)
{
}

void CViewNotifyTarget::BeginRun()
{
    m_nRun.fetch_add(1, std::memory_order_acq_rel);
    m_bAttached.store(true, std::memory_order_release);
}

void CViewNotifyTarget::Detach()
{
    m_bAttached.store(false, std::memory_order_release);
}

void CViewNotifyTarget::DeliverPending()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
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
    QMetaObject::invokeMethod(
        this, [this, run, msg, wParam, lParam] { Deliver(run, msg, wParam, lParam); },
        Qt::BlockingQueuedConnection);
}

void CViewNotifyTarget::Post(int msg, int wParam, long lParam)
{
    if (!m_bAttached.load(std::memory_order_acquire))
        return;
    const unsigned run = m_nRun.load(std::memory_order_acquire);
    QMetaObject::invokeMethod(
        this, [this, run, msg, wParam, lParam] { Deliver(run, msg, wParam, lParam); },
        Qt::QueuedConnection);
}

void CViewNotifyTarget::PostWorkerEnded()
{
    QMetaObject::invokeMethod(
        this, [this] { m_pView->OnSolverEnded(); }, Qt::QueuedConnection);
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
