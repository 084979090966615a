// Selections by key and mouse: the three areas, anchors and ends, Tab, arrows and capture.
#include <QKeyEvent>
#include <QMouseEvent>

#include "document/kelmora_doc.h"
#include "view/kelmora_view.h"

bool CKelmoraView::CanEdit() const
{
    return HasPuzzle() && !IsSolving() && !IsChecking();
}

void CKelmoraView::SetActiveArea(int nArea)
{
    const bool changed = nArea != m_nArea;
    m_nArea = nArea;
    // Number editing is only offered in the clue areas.
    if (changed)
        emit CommandStateChanged();
}

bool CKelmoraView::OnKeyDown(int nKey, bool bShift)
{
    if (!HasPuzzle())
        return false;
    const bool inArea = m_nArea >= 0 && m_nArea < AREA_COUNT;
    CellPoint step;
    switch (nKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab cycles the same way
        if (!IsSolving()) {
            SetActiveArea(inArea && m_nArea + 1 < AREA_COUNT ? m_nArea + 1 : 0);
            SetHighlight(GetSelectionRect(), true);
            EnsureCursorVisible();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!IsSolving() && (m_nArea == AREA_COLUMN_CLUES || m_nArea == AREA_ROW_CLUES))
            EditNumbers(-1);
        return true;
    case Qt::Key_Space:
        if (!IsSolving() && inArea)
            OnColorSet();
        return true;
    case Qt::Key_PageUp:
        OnZoomOut();
        return true;
    case Qt::Key_PageDown:
        OnZoomIn();
        return true;
    case Qt::Key_Left:
        step = { -1, 0 };
        break;
    case Qt::Key_Up:
        step = { 0, -1 };
        break;
    case Qt::Key_Right:
        step = { 1, 0 };
        break;
    case Qt::Key_Down:
        step = { 0, 1 };
        break;
    default:
        return false;
    }
    if (IsSolving() || !inArea)
        return true;
    AreaSelection &sel = m_sel[static_cast<std::size_t>(m_nArea)];
    if (bShift) {
        sel.end.x += step.x;
        sel.end.y += step.y;
    } else {
        sel.anchor.x += step.x;
        sel.anchor.y += step.y;
        sel.end = sel.anchor;
    }
    ClampSelection();
    SetHighlight(GetSelectionRect(), true);
    EnsureCursorVisible();
    return true;
}

bool CKelmoraView::OnChar(char32_t ch)
{
    if (ch >= U'0' && ch <= U'9') {
        if (m_nArea == AREA_COLUMN_CLUES || m_nArea == AREA_ROW_CLUES)
            EditNumbers(static_cast<int>(ch - U'0'));
        return true;
    }
    if (ch == U'F' || ch == U'f') {
        FillWithCurrentColor();
        return true;
    }
    return false;
}

void CKelmoraView::OnLButtonDown(bool bShift, const QPoint &client)
{
    if (!CanEdit())
        return;
    const std::optional<AreaHit> hit = HitTest(client);
    if (!hit)
        return;
    SetActiveArea(hit->area);
    AreaSelection &sel = m_sel[static_cast<std::size_t>(hit->area)];
    sel.end = hit->point;
    // With Shift the area's kept anchor stays, even when the press came from another area.
    if (!bShift)
        sel.anchor = sel.end;
    SetHighlight(GetSelectionRect(), true);
    m_bCapture = true;
}

void CKelmoraView::OnMouseMove(const QPoint &client)
{
    if (!m_bCapture || !CanEdit() || m_nArea < 0 || m_nArea >= AREA_COUNT)
        return;
    m_sel[static_cast<std::size_t>(m_nArea)].end = DragPointToArea(client);
    ClampSelection();
    SetHighlight(GetSelectionRect(), true);
}

void CKelmoraView::OnLButtonUp()
{
    m_bCapture = false;
}

void CKelmoraView::keyPressEvent(QKeyEvent *event)
{
    const bool bShift = event->modifiers() & Qt::ShiftModifier;
    if (OnKeyDown(event->key(), bShift)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1 && OnChar(text.front().unicode())) {
        event->accept();
        return;
    }
    // Other keys are not the view's; in particular the scroll area must not page with them.
    event->ignore();
}

bool CKelmoraView::focusNextPrevChild(bool)
{
    // Tab reaches keyPressEvent, which cycles the areas.
    return false;
}

void CKelmoraView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    OnLButtonDown(event->modifiers() & Qt::ShiftModifier, event->position().toPoint());
    event->accept();
}

void CKelmoraView::mouseMoveEvent(QMouseEvent *event)
{
    OnMouseMove(event->position().toPoint());
    event->accept();
}

void CKelmoraView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp();
    event->accept();
}
