// Filling the selection with a colour or cell state, and the colour selection command.
#include "dialogs/color_select_dlg.h"
#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/edit_rules.h"
#include "view/kelmora_view.h"
#include "view/view_frame.h"

bool CKelmoraView::FillSelection(int code)
{
    if (!CanEdit())
        return false;
    if (m_nArea < 0 || m_nArea >= AREA_COUNT)
        return false;
    const AreaSelection &sel = m_sel[static_cast<std::size_t>(m_nArea)];
    const IndexRange xs { sel.anchor.x, sel.end.x };
    const IndexRange ys { sel.anchor.y, sel.end.y };
    const Puzzle &puzzle = m_pDoc->GetPuzzle();
    std::optional<PuzzleChange> change;
    // A clue slot's distance from the grid picks the clue: the slot next to the grid is 1.
    if (m_nArea == AREA_GRID)
        change = FillCells(puzzle, xs, ys, code);
    else if (m_nArea == AREA_COLUMN_CLUES)
        change = FillClues(
            puzzle, true, xs, { m_sizeClueArea.cy - ys.first, m_sizeClueArea.cy - ys.last }, code);
    else
        change = FillClues(
            puzzle, false, ys, { m_sizeClueArea.cx - xs.first, m_sizeClueArea.cx - xs.last }, code);
    if (!change)
        return false;
    ApplyEdit(*change, EditStep::Fill);
    viewport()->update();
    return true;
}

bool CKelmoraView::FillWithCurrentColor()
{
    return FillSelection(m_nCurColor);
}

void CKelmoraView::SetCurrentColor(int code)
{
    const bool changed = code != m_nCurColor;
    m_nCurColor = code;
    if (changed)
        emit ColorsChanged();
}

void CKelmoraView::OnColorSet()
{
    if (m_nArea < 0 || m_nArea >= AREA_COUNT || !CanEdit())
        return;
    const bool inGrid = m_nArea == AREA_GRID;
    CColorSelectDlg dlg(this);
    // In the grid the two cell states come first.
    if (inGrid) {
        dlg.m_colors.push_back(COLORREF_UNDECIDED);
        dlg.m_colors.push_back(COLORREF_BLANK);
    }
    const std::vector<ColorRef> &colors = m_pDoc->GetPuzzle().colors;
    dlg.m_colors.insert(dlg.m_colors.end(), colors.begin(), colors.end());
    if (dlg.exec() != QDialog::Accepted || !CanEdit())
        return;

    const int i = dlg.m_nSel;
    int code = i;
    if (inGrid)
        code = i <= 0 ? CELL_UNDECIDED : i == 1 ? CELL_BLANK : i - 2;
    SetCurrentColor(code);
    FillSelection(code);
}
