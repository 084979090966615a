// Repaints of a live analysis: a worker announces far more lines a second than a screen shows,
// so while it runs the view gathers what changed and paints it at screen rate, or less often
// where painting is slow (a busy machine, a slow display), so that it never takes more than
// about a quarter of the time from the worker.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "view/kelmora_view.h"

namespace {

// About one screen refresh, at the most.
constexpr int LIVE_REPAINT_MS = 16;
// The longest wait between two repaints, however slow painting is.
constexpr int LIVE_REPAINT_MOST_MS = 100;
// The wait between repaints is at least this many times what the last one cost.
constexpr qint64 PAINT_SHARE = 4;

} // namespace

void CKelmoraView::HoldRepaints()
{
    if (!m_pRepaintTimer) {
        m_pRepaintTimer = new QTimer(this);
        m_pRepaintTimer->setInterval(LIVE_REPAINT_MS);
        connect(m_pRepaintTimer, &QTimer::timeout, this, &CKelmoraView::PaintHeldRepaints);
    }
    PaintHeldRepaints();
    m_pRepaintTimer->setInterval(LIVE_REPAINT_MS);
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
    if (region.isEmpty())
        return;
    if (!m_bHoldRepaints || !m_pRepaintTimer) {
        viewport()->update(region);
        return;
    }
    // Painted now, to the screen, so its cost includes the display's.
    QElapsedTimer clock;
    clock.start();
    viewport()->repaint(region);
    m_pRepaintTimer->setInterval(static_cast<int>(
        std::clamp<qint64>(PAINT_SHARE * clock.elapsed(), LIVE_REPAINT_MS, LIVE_REPAINT_MOST_MS)));
}

void CKelmoraView::ReleaseRepaints()
{
    // Whatever the run changed last is on screen at the next paint.
    PaintHeldRepaints();
    m_bHoldRepaints = false;
    if (m_pRepaintTimer)
        m_pRepaintTimer->stop();
}
