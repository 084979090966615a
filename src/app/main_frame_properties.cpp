// File > Properties: the puzzle's title, author, copyright and notes, edited as one step.
#include "app/main_frame.h"
#include "dialogs/properties_dlg.h"
#include "document/kelmora_doc.h"
#include "model/puzzle_change.h"

void CMainFrame::EditProperties()
{
    if (!m_pDocument)
        return;
    const Puzzle &puzzle = m_pDocument->GetPuzzle();
    CPropertiesDlg dialog(puzzle.metadata, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Puzzle edited = puzzle;
    edited.metadata = dialog.Credits();
    m_pDocument->ApplyEdit(ChangeBetween(puzzle, edited), EditStep::Properties);
}
