#include <QCoreApplication>
#include <vector>

#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/puzzle_change.h"
#include "solver/derive_clues.h"
#include "ui/user_prompts.h"
#include "view/kelmora_view.h"

void CKelmoraView::OnReverseAnalysis()
{
    if (!m_pDoc)
        return;
    const Puzzle &puzzle = m_pDoc->GetPuzzle();
    if (puzzle.width <= 0 || puzzle.height <= 0)
        return;
    // A running worker reads the clues.
    if (IsSolving())
        return;

    const bool bRefused = HasUndecidedCell(puzzle);
    if (!bRefused) {
        Puzzle derived = puzzle;
        DeriveClues(derived);
        // New clues are new contents: an undoable step that closing must not lose unasked.
        ApplyEdit(ChangeBetween(puzzle, derived), EditStep::ReverseAnalysis);
    }

    // The clue areas may have grown or shrunk: keep the selections inside them.
    if (UpdateLayout()) {
        ClampSelection();
        m_rectHighlight = GetSelectionRect();
    }
    viewport()->repaint();
    ShowMessage(
        QCoreApplication::translate("Analysis", bRefused ? DERIVE_MSG_UNDECIDED : DERIVE_MSG_DONE),
        MessageBoxKind::Ok);
}
