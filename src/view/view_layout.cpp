#include <QScrollBar>

#include "document/kelmora_doc.h"
#include "view/kelmora_view.h"

namespace {

// Limits of the area coordinates: x below .cx, y below .cy.
Extent AreaLimits(int area, Extent clue, Extent grid)
{
    switch (area) {
    case AREA_COLUMN_CLUES:
        return { grid.cx, clue.cy };
    case AREA_ROW_CLUES:
        return { clue.cx, grid.cy };
    default:
        return grid;
    }
}

int Clamp(int v, int limit)
{
    if (v >= limit)
        v = limit - 1;
    return v < 0 ? 0 : v;
}

} // namespace

bool CKelmoraView::UpdateLayout()
{
    Extent clue { 1, 1 };
    Extent grid { 0, 0 };
    Extent all { 1, 1 };
    if (m_pDoc) {
        clue = m_pDoc->GetClueExtent();
        grid = m_pDoc->GetGridSize();
        all = m_pDoc->GetTotalExtent();
    }
    const bool changed = clue != m_sizeClueArea || grid != m_sizeGrid || all != m_sizeAll;
    m_sizeClueArea = clue;
    m_sizeGrid = grid;
    m_sizeAll = all;
    UpdateScrollBars();
    return changed;
}

void CKelmoraView::UpdateScrollBars()
{
    const int totalWidth = m_sizeAll.cx * m_sizeCell.cx;
    const int totalHeight = m_sizeAll.cy * m_sizeCell.cy;
    const QSize client = viewport()->size();
    // Paging moves a tenth of the picture, a line step a tenth of that.
    const auto setUp = [](QScrollBar *bar, int total, int visible) {
        bar->setRange(0, std::max(0, total - visible));
        const int page = std::max(1, total / 10);
        bar->setPageStep(page);
        bar->setSingleStep(std::max(1, page / 10));
    };
    setUp(horizontalScrollBar(), totalWidth, client.width());
    setUp(verticalScrollBar(), totalHeight, client.height());
}

CellRect CKelmoraView::GetSelectionRect() const
{
    if (m_nArea < 0 || m_nArea >= AREA_COUNT)
        return {};
    const AreaSelection &s = m_sel[static_cast<std::size_t>(m_nArea)];
    const int dx = m_nArea == AREA_ROW_CLUES ? 0 : m_sizeClueArea.cx;
    const int dy = m_nArea == AREA_COLUMN_CLUES ? 0 : m_sizeClueArea.cy;
    const int x0 = s.anchor.x + dx;
    const int y0 = s.anchor.y + dy;
    const int x1 = s.end.x + dx;
    const int y1 = s.end.y + dy;
    return { std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1 };
}

void CKelmoraView::ClampSelection()
{
    for (int area = 0; area < AREA_COUNT; ++area) {
        const Extent limit = AreaLimits(area, m_sizeClueArea, m_sizeGrid);
        AreaSelection &s = m_sel[static_cast<std::size_t>(area)];
        for (CellPoint *p : { &s.anchor, &s.end }) {
            p->x = Clamp(p->x, limit.cx);
            p->y = Clamp(p->y, limit.cy);
        }
    }
}

QRect CKelmoraView::CellsToPixels(const CellRect &r) const
{
    return QRect(QPoint(r.left * m_sizeCell.cx, r.top * m_sizeCell.cy),
        QPoint(r.right * m_sizeCell.cx - 1, r.bottom * m_sizeCell.cy - 1));
}

void CKelmoraView::InvalidateCells(const CellRect &r)
{
    if (r.IsEmpty())
        return;
    // A live run's cells are gathered and painted at screen rate.
    if (m_bHoldRepaints) {
        m_heldCells = m_heldCells.United(r);
        return;
    }
    viewport()->update(CellsToPixels(r).translated(-ScrollPosition()));
}

QRegion CKelmoraView::FrameRegion(const CellRect &r) const
{
    // The frame's two rings of pixels, on the first and last cells' edges.
    if (r.IsEmpty())
        return {};
    const QRect frame = CellsToPixels(r).translated(-ScrollPosition());
    QRegion region;
    region += QRect(frame.left(), frame.top(), frame.width(), 2);
    region += QRect(frame.left(), frame.bottom() - 1, frame.width(), 2);
    region += QRect(frame.left(), frame.top(), 2, frame.height());
    region += QRect(frame.right() - 1, frame.top(), 2, frame.height());
    return region;
}

void CKelmoraView::SetHighlight(const CellRect &r, bool now)
{
    if (m_bHoldRepaints) {
        // A live run's frame moves at screen rate: remember where it was last painted.
        if (!now) {
            if (!m_bHeldFrameMoved) {
                m_heldFrameShown = m_rectHighlight;
                m_bHeldFrameMoved = true;
            }
            m_rectHighlight = r;
            return;
        }
        // The frame on screen may be somewhere else than m_rectHighlight says.
        PaintHeldRepaints();
    }
    if (r == m_rectHighlight)
        return;
    const CellRect old = m_rectHighlight;
    m_rectHighlight = r;
    // Only the frames change: the old one gives its pixels back to the cells under it.
    const QRegion region = FrameRegion(old) + FrameRegion(r);
    if (region.isEmpty())
        return;
    // Now: painted straight away, so the frame keeps up with keys and the mouse without
    // waiting for the event loop. Otherwise at the next repaint.
    if (now)
        viewport()->repaint(region);
    else
        viewport()->update(region);
}

QPoint CKelmoraView::ScrollPosition() const
{
    return { horizontalScrollBar()->value(), verticalScrollBar()->value() };
}

void CKelmoraView::ScrollToPosition(const QPoint &pos)
{
    horizontalScrollBar()->setValue(pos.x());
    verticalScrollBar()->setValue(pos.y());
}

void CKelmoraView::EnsureCursorVisible()
{
    CellPoint cell { 0, 0 };
    if (m_nArea >= 0 && m_nArea < AREA_COUNT) {
        const CellPoint e = m_sel[static_cast<std::size_t>(m_nArea)].end;
        cell = { e.x + (m_nArea == AREA_ROW_CLUES ? 0 : m_sizeClueArea.cx),
            e.y + (m_nArea == AREA_COLUMN_CLUES ? 0 : m_sizeClueArea.cy) };
    }
    const QPoint scroll = ScrollPosition();
    const QRect px = CellsToPixels({ cell.x, cell.y, cell.x + 1, cell.y + 1 }).translated(-scroll);
    const QRect client = viewport()->rect();
    // Edges as exclusive bounds; the left or top edge wins when the cell is the larger.
    const auto step = [](int lo, int hi, int clientLo, int clientHi) {
        if (lo < clientLo)
            return lo - clientLo;
        if (hi > clientHi)
            return hi - clientHi;
        return 0;
    };
    const int dx
        = step(px.left(), px.left() + px.width(), client.left(), client.left() + client.width());
    const int dy
        = step(px.top(), px.top() + px.height(), client.top(), client.top() + client.height());
    if (dx != 0 || dy != 0)
        ScrollToPosition(scroll + QPoint(dx, dy));
}

CellPoint CKelmoraView::PointToCell(const QPoint &client) const
{
    const QPoint p = client + ScrollPosition();
    return { p.x() / m_sizeCell.cx, p.y() / m_sizeCell.cy };
}

std::optional<AreaHit> CKelmoraView::HitTest(const QPoint &client) const
{
    const CellPoint c = PointToCell(client);
    const int L = m_sizeClueArea.cx;
    const int T = m_sizeClueArea.cy;
    const int W = m_sizeGrid.cx;
    const int H = m_sizeGrid.cy;
    const bool inColumns = L <= c.x && c.x < L + W;
    const bool inRows = T <= c.y && c.y < T + H;
    if (inColumns && 0 <= c.y && c.y < T)
        return AreaHit { AREA_COLUMN_CLUES, { c.x - L, c.y } };
    if (0 <= c.x && c.x < L && inRows)
        return AreaHit { AREA_ROW_CLUES, { c.x, c.y - T } };
    if (inColumns && inRows)
        return AreaHit { AREA_GRID, { c.x - L, c.y - T } };
    return std::nullopt;
}

CellPoint CKelmoraView::DragPointToArea(const QPoint &client) const
{
    CellPoint c = PointToCell(client);
    if (m_nArea == AREA_COLUMN_CLUES || m_nArea == AREA_GRID)
        c.x -= m_sizeClueArea.cx;
    if (m_nArea == AREA_ROW_CLUES || m_nArea == AREA_GRID)
        c.y -= m_sizeClueArea.cy;
    return c;
}

void CKelmoraView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CKelmoraView::scrollContentsBy(int dx, int dy)
{
    // The picture and the grey beyond it are drawn in picture coordinates, so moving the
    // pixels and painting the exposed strip is enough.
    viewport()->scroll(dx, dy);
}
