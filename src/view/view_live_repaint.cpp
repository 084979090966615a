// Repaints of a live analysis: a worker announces far more lines a second than a screen shows,
// so while it runs the view gathers what changed and paints it at screen rate.
#include <QTimer>

#include "view/kelmora_view.h"

namespace {

// About one screen refresh.
constexpr int LIVE_REPAINT_MS = 16;

} // namespace

void CKelmoraView::HoldRepaints()
{
    if (!m_pRepaintTimer) {
        m_pRepaintTimer = new QTimer(this);
        m_pRepaintTimer->setInterval(LIVE_REPAINT_MS);
        connect(m_pRepaintTimer, &QTimer::timeout, this, &CKelmoraView::PaintHeldRepaints);
    }
    PaintHeldRepaints();
    m_bHoldRepaints = true;
    m_pRepaintTimer->start();
}

void CKelmoraView::PaintHeldRepaints()
{
    QRegion region;
    if (!m_heldCells.IsEmpty())
        region += CellsToPixels(m_heldCells).translated(-ScrollPosition());
    if (m_bHeldFrameMoved && !(m_heldFrameShown == m_rectHighlight)) {
        // The frame on screen gives its pixels back to its cells; the current one is drawn.
        region += FrameRegion(m_heldFrameShown);
        region += FrameRegion(m_rectHighlight);
    }
    m_heldCells = {};
    m_bHeldFrameMoved = false;
    if (!region.isEmpty())
        viewport()->update(region);
}

void CKelmoraView::ReleaseRepaints()
{
    // Whatever the run changed last is on screen at the next paint.
    PaintHeldRepaints();
    m_bHoldRepaints = false;
    if (m_pRepaintTimer)
        m_pRepaintTimer->stop();
}
