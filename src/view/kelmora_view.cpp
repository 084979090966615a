#include "view/kelmora_view.h"

#include <QMetaObject>

#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/puzzle_change.h"
#include "ui/command_ids.h"
#include "ui/command_table.h"
#include "ui/user_prompts.h"
#include "view/check_runner.h"
#include "view/suggestion_controller.h"
#include "view/view_frame.h"
#include "view/view_notify_target.h"

CKelmoraView::CKelmoraView(CKelmoraDoc *pDoc, CViewFrame *pFrame, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_pDoc(pDoc)
    , m_pFrame(pFrame)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    UpdateLayout();
    m_pSuggest = new CSuggestionController(this);

    m_pNotifyTarget = std::make_unique<CViewNotifyTarget>(this);
    m_pNotifyTarget->SetRunAhead(LIVE_RUN_AHEAD);
    m_request.stopEvent = &m_stopEvent;
    m_request.doneEvent = &m_doneEvent;
    m_request.viewWindow = m_pNotifyTarget.get();
    if (m_pDoc) {
        // A worker must be gone before the puzzle it works on is replaced (new or open).
        connect(m_pDoc, &CDocumentBase::ContentsAboutToBeReplaced, this, [this] {
            CancelCheck();
            if (!m_solverThread.joinable())
                return;
            EndSolver();
            if (m_pFrame)
                m_pFrame->SetAnalysisPane(false);
            AnalysisStateChanged();
        });
        // Undo and redo change the puzzle behind the view's back.
        connect(m_pDoc, &CDocumentBase::ContentsChanged, this, [this](QObject *pSender) {
            if (pSender != this)
                OnUpdate();
        });
    }
}

CKelmoraView::~CKelmoraView()
{
    // The worker uses the request, the events and the puzzle until its very end; the frame
    // may already be half gone here, so nothing but the worker is touched.
    EndSolver();
    m_request.viewWindow = nullptr;
    if (m_pCheck)
        m_pCheck->Cancel();
}

const Puzzle *CKelmoraView::CurrentPuzzle() const
{
    return m_pDoc ? &m_pDoc->GetPuzzle() : nullptr;
}

bool CKelmoraView::HasPuzzle() const
{
    return m_pDoc && !m_pDoc->GetPuzzle().IsEmpty();
}

void CKelmoraView::ApplyEdit(const PuzzleChange &change, EditStep step)
{
    ClearCheckMarks();
    m_pDoc->ApplyEdit(change, step);
}

void CKelmoraView::OnUpdate()
{
    // An undone colour may have taken the current one with it.
    if (HasPuzzle() && m_nCurColor >= static_cast<int>(m_pDoc->GetPuzzle().colors.size()))
        m_nCurColor = 0;
    // The clue areas may have grown or shrunk (clue edits, undone or not).
    if (UpdateLayout()) {
        ClampSelection();
        if (!IsSolving())
            m_rectHighlight = GetSelectionRect();
    }
    viewport()->update();
}

void CKelmoraView::OnInitialUpdate()
{
    OnUpdate();
    m_sizeCell = { 16, 16 };
    m_rectHighlight = {};
    m_checkMarks.clear();
    UpdateLayout();
    const int L = m_sizeClueArea.cx;
    const int T = m_sizeClueArea.cy;
    // Each clue area starts on the slot next to the grid of its first line.
    m_sel[AREA_COLUMN_CLUES] = { { 0, T - 1 }, { 0, T - 1 } };
    m_sel[AREA_ROW_CLUES] = { { L - 1, 0 }, { L - 1, 0 } };
    m_sel[AREA_GRID] = { { 0, 0 }, { 0, 0 } };
    m_nArea = AREA_COLUMN_CLUES;
    m_rectHighlight = GetSelectionRect();
    m_nCurColor = 0;
    viewport()->update();
    emit CommandStateChanged();
    emit ColorsChanged();
    if (HasPuzzle() && m_pDoc->IsFirstStart())
        PostAnalysisStart();
}

void CKelmoraView::PostAnalysisStart()
{
    // Queued, so the window is shown and painted before the sample starts solving itself.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (CCommandTable *table = m_pCommands ? m_pCommands
                    : m_pFrame                     ? &m_pFrame->CommandTable()
                                                   : nullptr)
                table->Execute(ID_ANALYSIS_START);
        },
        Qt::QueuedConnection);
}

int CKelmoraView::ShowMessage(const QString &text, MessageBoxKind kind, MessageIcon icon)
{
    return m_pDoc->Prompts().MessageBox(this, text, kind, icon);
}
