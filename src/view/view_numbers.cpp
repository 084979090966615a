// Clue number editing: the number entry dialog for one line and the walk to its neighbours.
#include "dialogs/dialog_ids.h"
#include "dialogs/number_input_dlg.h"
#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/edit_rules.h"
#include "view/kelmora_view.h"

void CKelmoraView::OnEditNumbers()
{
    if (!IsSolving() && (m_nArea == AREA_COLUMN_CLUES || m_nArea == AREA_ROW_CLUES))
        EditNumbers(-1);
}

// The whole clue line of the active area's anchor becomes the selection.
void CKelmoraView::SelectAnchorLine()
{
    AreaSelection &sel = m_sel[static_cast<std::size_t>(m_nArea)];
    sel.end = sel.anchor;
    if (m_nArea == AREA_COLUMN_CLUES) {
        sel.anchor.y = 0;
        sel.end.y = m_sizeClueArea.cy - 1;
    } else {
        sel.anchor.x = 0;
        sel.end.x = m_sizeClueArea.cx - 1;
    }
}

// Frames the anchor's line and puts it into the dialog.
void CKelmoraView::ShowNumberLine(CNumberInputDlg &dlg, int initialDigit)
{
    SelectAnchorLine();
    const bool column = m_nArea == AREA_COLUMN_CLUES;
    const AreaSelection &sel = m_sel[static_cast<std::size_t>(m_nArea)];
    const int index = column ? sel.anchor.x : sel.anchor.y;
    const int last = (column ? m_sizeGrid.cx : m_sizeGrid.cy) - 1;
    dlg.m_bColumn = column;
    dlg.m_nLine = index;
    dlg.m_bPrevEnabled = index > 0;
    dlg.m_bNextEnabled = index < last;
    dlg.m_strNumbers
        = QString::fromStdString(m_pDoc->GetPuzzle().LineClues(column, index).FormatClues());
    dlg.m_nFirstDigit = initialDigit;
    SetHighlight(GetSelectionRect(), true);
    EnsureCursorVisible();
}

// Stores the dialog's text as the clues of the framed line.
void CKelmoraView::StoreNumberLine(const CNumberInputDlg &dlg)
{
    const bool column = m_nArea == AREA_COLUMN_CLUES;
    const AreaSelection &sel = m_sel[static_cast<std::size_t>(m_nArea)];
    ApplyEdit(StoreClueText(m_pDoc->GetPuzzle(), column, column ? sel.anchor.x : sel.anchor.y,
                  dlg.m_strNumbers.toStdString()),
        EditStep::ClueNumbers);
    // The old frame covered exactly this line, so removing it repaints the new numbers.
    SetHighlight({}, true);
    if (UpdateLayout())
        viewport()->repaint();
}

void CKelmoraView::EditNumbers(int initialDigit)
{
    if (!CanEdit() || (m_nArea != AREA_COLUMN_CLUES && m_nArea != AREA_ROW_CLUES))
        return;
    CNumberInputDlg dlg(this);
    ShowNumberLine(dlg, initialDigit);

    // The line buttons store the line shown and move the dialog to the neighbouring line
    // without closing it.
    const auto reframe = [this] {
        SelectAnchorLine();
        SetHighlight(GetSelectionRect(), true);
        EnsureCursorVisible();
    };
    dlg.m_onWalk = [&](int nButton) {
        if (!CanEdit())
            return false;
        StoreNumberLine(dlg);
        const int step = nButton == IDC_PREV_LINE ? -1 : 1;
        AreaSelection &sel = m_sel[static_cast<std::size_t>(m_nArea)];
        if (m_nArea == AREA_COLUMN_CLUES) {
            sel.anchor.x += step;
            sel.end.x += step;
        } else {
            sel.anchor.y += step;
            sel.end.y += step;
        }
        // The dialog offers no button past either end; the clamp keeps the index valid anyway.
        ClampSelection();
        reframe();
        ShowNumberLine(dlg, -1);
        return true;
    };
    const int result = dlg.exec();
    if (result == QDialog::Rejected || !CanEdit())
        return;
    StoreNumberLine(dlg);
    reframe();
}
