// The used colours command: the dialog, then its records replayed on the puzzle.
#include "app/main_frame.h"
#include "dialogs/used_colors_dlg.h"
#include "document/kelmora_doc.h"
#include "view/kelmora_view.h"

void CKelmoraView::OnUsedColors()
{
    if (!CanEdit())
        return;
    CUsedColorsDlg dlg(this);
    if (m_pFrame)
        dlg.m_listColors.m_pPalette = &m_pFrame->Palette();
    // Every registered colour may be in use somewhere, so deleting one asks once more.
    for (ColorRef color : m_pDoc->m_puzzle.colors)
        dlg.m_entries.push_back({ color, true });
    if (dlg.exec() != QDialog::Accepted || !CanEdit())
        return;
    m_pDoc->SetModifiedFlag(true);
    ApplyColorOps(dlg.m_ops);
    viewport()->update();
}

void CKelmoraView::ApplyColorOps(const std::vector<ColorOp> &ops)
{
    Puzzle &puzzle = m_pDoc->m_puzzle;
    for (const ColorOp &op : ops) {
        const int count = static_cast<int>(puzzle.colors.size());
        const bool validIndex = op.index >= 0 && op.index < count;
        switch (op.kind) {
        case COLOR_OP_ADD:
            puzzle.colors.push_back(op.color);
            break;
        case COLOR_OP_DELETE:
            if (!validIndex)
                break;
            puzzle.RemoveColorFromCells(op.index);
            for (ClueLine &line : puzzle.lines)
                line.RemoveColor(op.index);
            puzzle.colors.erase(puzzle.colors.begin() + op.index);
            // The current colour follows the cells.
            if (m_nCurColor == op.index)
                m_nCurColor = 0;
            else if (m_nCurColor > op.index)
                --m_nCurColor;
            break;
        case COLOR_OP_CHANGE:
            if (validIndex)
                puzzle.colors[static_cast<std::size_t>(op.index)] = op.color;
            break;
        default:
            break;
        }
    }
}
