#include <QCoreApplication>
#include <QStatusTipEvent>
#include <chrono>
#include <cstdint>
#include <system_error>

#include "document/kelmora_doc.h"
#include "solver/analysis_chain.h"
#include "ui/user_prompts.h"
#include "view/kelmora_view.h"
#include "view/view_frame.h"
#include "view/view_notify_target.h"

namespace {

// How long a stop waits for the worker before it gives up and lets the worker end on its own.
constexpr int STOP_WAIT_MS = 1000;
// Between two looks at the queue while waiting: short, so a worker blocked in a send goes on
// almost at once.
constexpr int WAIT_SLICE_MS = 5;
// The worker's pause after each column or row of the start-up sample: a few seconds in all, so
// the picture is seen to appear line by line.
constexpr int SAMPLE_PACE_MS = 40;

} // namespace

bool CKelmoraView::IsSolving() const
{
    return !m_doneEvent.IsSet();
}

bool CKelmoraView::StartSolver(int phase)
{
    if (m_pFrame)
        m_pFrame->SetAnalysisPane(true);
    if (IsSolving())
        return false;
    if (!HasPuzzle())
        return false;
    // The last worker has set its done event; what is left of its thread ends at once.
    if (m_solverThread.joinable())
        m_solverThread.join();

    // The whole run of the chain, from here to its last phase, becomes one step.
    m_pDoc->BeginAnalysisStep();
    m_request.puzzle = &m_pDoc->WorkingPuzzle();
    m_request.phase = phase;
    m_nShownPhase = phase;
    m_stopEvent.Reset();
    m_doneEvent.Reset();
    // The start-up sample is a demonstration: it is paced so the picture can be seen to appear.
    m_pNotifyTarget->BeginRun(m_pDoc->IsFirstStart() ? SAMPLE_PACE_MS : 0, &m_stopEvent);
    SolverRequest *pRequest = &m_request;
    CViewNotifyTarget *pTarget = m_pNotifyTarget.get();
    m_bResultPending = true;
    try {
        m_solverThread = std::thread([pRequest, pTarget] {
            SolverThreadProc(pRequest);
            pTarget->PostWorkerEnded();
        });
    } catch (const std::system_error &) {
        // No thread: nothing runs, so the view is idle again.
        m_pNotifyTarget->Detach();
        m_doneEvent.Set();
        m_bResultPending = false;
        AnalysisStateChanged();
        return false;
    }
    HoldRepaints();
    AnalysisStateChanged();
    return true;
}

void CKelmoraView::SetNotifyAnswerSlice(std::chrono::milliseconds slice)
{
    m_pNotifyTarget->SetAnswerSlice(slice);
    // One notification at a time means a worker that waits for each answer too.
    m_pNotifyTarget->SetRunAhead(slice.count() > 0 ? LIVE_RUN_AHEAD : 0);
}

bool CKelmoraView::WaitForSolver(int timeoutMs)
{
    // The worker may be blocked in a send to this thread: answering the queued sends lets it
    // reach its next stop poll instead of waiting for a wait that waits for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        m_pNotifyTarget->DeliverPending();
        if (m_doneEvent.Wait(WAIT_SLICE_MS))
            return true;
        if (timeoutMs >= 0 && std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

bool CKelmoraView::StopSolver(bool wait)
{
    if (m_pFrame)
        m_pFrame->SetAnalysisPane(false);
    if (!IsSolving())
        return false;
    // A stopped run says nothing more: no frame moves, no result, no next phase.
    m_pNotifyTarget->Detach();
    m_stopEvent.Set();
    m_bResultPending = false;
    bool bEnded = true;
    if (wait) {
        bEnded = WaitForSolver(STOP_WAIT_MS);
        if (bEnded && m_solverThread.joinable())
            m_solverThread.join();
    }
    // Lines finished just before the stop were not announced: show every cell as it is.
    ReleaseRepaints();
    viewport()->update();
    AnalysisStateChanged();
    return bEnded;
}

void CKelmoraView::EndSolver()
{
    if (!m_solverThread.joinable())
        return;
    m_pNotifyTarget->Detach();
    m_stopEvent.Set();
    m_bResultPending = false;
    // Every phase polls the stop event, and with the target detached nothing blocks the
    // worker any more, so this ends.
    WaitForSolver(-1);
    if (m_solverThread.joinable())
        m_solverThread.join();
    ReleaseRepaints();
}

void CKelmoraView::OnSolverEnded()
{
    if (!IsSolving() && m_solverThread.joinable())
        m_solverThread.join();
    // The next phase's worker may already run and gather its own repaints.
    if (!IsSolving())
        ReleaseRepaints();
    // A stopped worker posts no result: this is where the commands learn that it has gone.
    AnalysisStateChanged();
}

void CKelmoraView::AnalysisStateChanged()
{
    // No worker, no result still to come and no next phase: what the run decided goes into
    // the history. The worker's end can be seen before its result is handled, and a phase's
    // question runs its own event loop; neither may cut the run into several steps.
    if (!IsSolving() && !m_bResultPending && m_pDoc)
        m_pDoc->EndAnalysisStep();
    emit CommandStateChanged();
}

void CKelmoraView::OnAnalysisStart()
{
    if (!HasPuzzle() || IsSolving())
        return;
    StartSolver(0);
}

void CKelmoraView::OnAnalysisStop()
{
    if (IsChecking()) {
        StopCheck();
        return;
    }
    if (!HasPuzzle() || !IsSolving())
        return;
    StopSolver(true);
    SetHighlight(GetSelectionRect(), true);
    ShowMessage(QCoreApplication::translate("Analysis", CHAIN_MSG_STOPPED), MessageBoxKind::Ok);
}

CellRect CKelmoraView::SolverCellRect(int kind, long place, bool wholeGrid) const
{
    const int L = m_sizeClueArea.cx;
    const int T = m_sizeClueArea.cy;
    const int W = m_sizeGrid.cx;
    const int H = m_sizeGrid.cy;
    switch (kind) {
    case NOTIFY_COLUMN: {
        const int x = static_cast<int>(place);
        return { L + x, T, L + x + 1, T + H };
    }
    case NOTIFY_ROW: {
        const int y = static_cast<int>(place);
        return { L, T + y, L + W, T + y + 1 };
    }
    case NOTIFY_CELL: {
        const auto bits = static_cast<std::uint32_t>(place);
        const int x = static_cast<int>(bits & 0xFFFFu);
        const int y = static_cast<int>((bits >> 16) & 0xFFFFu);
        return { L + x, T + y, L + x + 1, T + y + 1 };
    }
    case NOTIFY_GRID:
        if (wholeGrid)
            return { L, T, L + W, T + H };
        return {};
    default:
        return {};
    }
}

int CKelmoraView::OnLineBegin(int kind, long place)
{
    // Painted at the next repaint, so the frame follows the worker without holding it up.
    SetHighlight(SolverCellRect(kind, place, false), false);
    return 0;
}

int CKelmoraView::OnLineEnd(int kind, long place)
{
    InvalidateCells(SolverCellRect(kind, place, true));
    return 0;
}

int CKelmoraView::OnPhaseChanged(int phase)
{
    m_nShownPhase = phase;
    if (m_pFrame)
        m_pFrame->UpdateStatusBar();
    return 0;
}

int CKelmoraView::OnSolveFinished(int result)
{
    // The run's last lines are painted with everything else below.
    ReleaseRepaints();
    if (!HasPuzzle()) {
        m_bResultPending = false;
        return 0;
    }
    if (result == SOLVE_ALREADY_COMPLETE || result == SOLVE_COMPLETED) {
        // The finished picture is on screen before any message box opens.
        m_rectHighlight = GetSelectionRect();
        viewport()->repaint();
    }

    const ChainStep step = NextChainStep(result, m_nShownPhase);
    int nextPhase = step.nextPhase;
    // The start-up sample solves itself without a word, and goes on to the search unasked.
    if (step.message && !m_pDoc->IsFirstStart()) {
        const int answer = ShowMessage(QCoreApplication::translate("Analysis", step.message),
            step.askYesNo ? MessageBoxKind::YesNo : MessageBoxKind::Ok);
        if (answer != IDYES)
            nextPhase = -1;
    }

    if (m_pFrame)
        m_pFrame->SetAnalysisPane(false);
    // The start-up puzzle has no box to say it is finished already; the status bar says it.
    if (result == SOLVE_ALREADY_COMPLETE && m_pDoc->IsFirstStart()) {
        QStatusTipEvent tip(QCoreApplication::translate("Analysis", step.message));
        QCoreApplication::sendEvent(window(), &tip);
    }
    m_rectHighlight = GetSelectionRect();
    viewport()->repaint();

    if (nextPhase >= 0) {
        // The worker posts its result just before its last act; wait for that act. The next
        // phase's worker keeps the run's step open from here on.
        WaitForSolver(-1);
        m_bResultPending = false;
        StartSolver(nextPhase);
    } else {
        m_bResultPending = false;
    }
    AnalysisStateChanged();
    return 0;
}
