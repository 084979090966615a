#include "view/kelmora_view.h"

#include <QMetaObject>

#include "app/command_ids.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "document/kelmora_doc.h"

CKelmoraView::CKelmoraView(CKelmoraDoc *pDoc, CMainFrame *pFrame, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_pDoc(pDoc)
    , m_pFrame(pFrame)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    UpdateLayout();
}

CKelmoraView::~CKelmoraView() = default;

const Puzzle *CKelmoraView::CurrentPuzzle() const
{
    return m_pDoc ? &m_pDoc->m_puzzle : nullptr;
}

bool CKelmoraView::HasPuzzle() const
{
    return m_pDoc && !m_pDoc->m_puzzle.IsEmpty();
}

const CColorPalette *CKelmoraView::ScreenPalette() const
{
    return m_pFrame ? &m_pFrame->Palette() : nullptr;
}

void CKelmoraView::OnUpdate()
{
    UpdateLayout();
    viewport()->update();
}

void CKelmoraView::OnInitialUpdate()
{
    OnUpdate();
    m_sizeCell = {16, 16};
    m_rectHighlight = {};
    UpdateLayout();
    const int L = m_sizeClueArea.cx;
    const int T = m_sizeClueArea.cy;
    // Each clue area starts on the slot next to the grid of its first line.
    m_sel[AREA_COLUMN_CLUES] = {{0, T - 1}, {0, T - 1}};
    m_sel[AREA_ROW_CLUES] = {{L - 1, 0}, {L - 1, 0}};
    m_sel[AREA_GRID] = {{0, 0}, {0, 0}};
    m_nArea = AREA_COLUMN_CLUES;
    m_rectHighlight = GetSelectionRect();
    m_nCurColor = 0;
    viewport()->update();
    emit CommandStateChanged();
    if (HasPuzzle() && m_pDoc->m_bFirstStart)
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
