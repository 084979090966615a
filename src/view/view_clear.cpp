// Clearing the picture: every cell back to undecided, after a question, as one undoable step.
#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/grid_change.h"
#include "ui/user_prompts.h"
#include "view/kelmora_view.h"

void CKelmoraView::OnEditClearAll()
{
    if (!CanEdit())
        return;
    // A picture without decided cells is clear already: nothing to ask, no step.
    if (!HasDecidedCell(m_pDoc->GetPuzzle()))
        return;
    if (ShowMessage(ClearPictureQuestion(), MessageBoxKind::YesNo) != IDYES)
        return;
    if (!CanEdit())
        return;
    ApplyEdit(ClearCells(m_pDoc->GetPuzzle()), EditStep::ClearPicture);
}
