// The used colours command: the dialog, then its records replayed on the puzzle.
#include "dialogs/used_colors_dlg.h"
#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/edit_rules.h"
#include "view/kelmora_view.h"
#include "view/view_frame.h"

void CKelmoraView::OnUsedColors()
{
    if (!CanEdit())
        return;
    CUsedColorsDlg dlg(m_pDoc->Prompts(), this);
    // Every registered colour may be in use somewhere, so deleting one asks once more.
    const Puzzle &puzzle = m_pDoc->GetPuzzle();
    for (std::size_t k = 0; k < puzzle.colors.size(); ++k)
        dlg.m_entries.push_back({ puzzle.colors[k], true, puzzle.metadata.ColorName(k) });
    if (dlg.exec() != QDialog::Accepted || !CanEdit())
        return;
    ApplyColorOps(dlg.m_ops);
    viewport()->update();
}

void CKelmoraView::ApplyColorOps(const std::vector<ColorOp> &ops)
{
    const ColorOpsOutcome outcome = ReplayColorOps(m_pDoc->GetPuzzle(), ops, m_nCurColor);
    ApplyEdit(outcome.change, EditStep::UsedColors);
    m_nCurColor = outcome.currentColor;
    emit ColorsChanged();
}
