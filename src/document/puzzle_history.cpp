// The document's undo history: edits and analysis runs as steps, and the modified flag that
// follows them.
#include <algorithm>

#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "document/puzzle_step.h"
#include "model/grid_change.h"

void CKelmoraDoc::ApplyEdit(const PuzzleChange &change, const QString &name)
{
    if (change.IsEmpty())
        return;
    // The stack runs the step's redo, which writes the change.
    m_undo.push(new CPuzzleStep(*this, change, name, true));
}

void CKelmoraDoc::ApplyEdit(const PuzzleChange &change, EditStep kind)
{
    if (!change.IsEmpty())
        m_undo.push(new CPuzzleStep(*this, change, kind, true));
}

void CKelmoraDoc::RetranslateHistory()
{
    for (int i = 0; i < m_undo.count(); ++i) {
        // The stack hands its steps out read-only; the document made them and may rename them.
        auto *step = const_cast<CPuzzleStep *>(static_cast<const CPuzzleStep *>(m_undo.command(i)));
        step->Retranslate();
    }
}

bool CKelmoraDoc::ApplyCells(const std::vector<std::int16_t> &cells, const QString &name)
{
    const std::optional<PuzzleChange> change = ReplaceCells(m_puzzle, cells);
    if (!change)
        return false;
    ApplyEdit(*change, name);
    return true;
}

void CKelmoraDoc::BeginAnalysisStep()
{
    if (!m_analysisStart)
        m_analysisStart = m_puzzle.cells;
}

void CKelmoraDoc::EndAnalysisStep()
{
    if (!m_analysisStart)
        return;
    PuzzleChange change = CellsChangedSince(*m_analysisStart, m_puzzle);
    m_analysisStart.reset();
    if (!change.IsEmpty())
        m_undo.push(new CPuzzleStep(*this, std::move(change), EditStep::Analysis, false));
}

void CKelmoraDoc::WriteStep(const PuzzleChange &change, bool bForward)
{
    if (bForward)
        ApplyChange(m_puzzle, change);
    else
        RevertChange(m_puzzle, change);
    UpdateAllViews();
}

void CKelmoraDoc::SetPuzzle(Puzzle puzzle)
{
    const bool bModified = IsModified();
    m_puzzle = std::move(puzzle);
    StartNewHistory();
    SetModifiedFlag(bModified);
    UpdateAllViews();
}

void CKelmoraDoc::TakeUnsavedPuzzle(Puzzle puzzle, const QString &path)
{
    emit ContentsAboutToBeReplaced();
    m_bFirstStart = false;
    m_puzzle = std::move(puzzle);
    StartNewHistory();
    // No state of this history was ever saved: every step of it leaves the document modified.
    m_undo.resetClean();
    if (path.isEmpty())
        ClearPathName();
    else
        SetPathName(path, false);
    SetModifiedFlag(true);
    emit DocumentReplaced();
}

void CKelmoraDoc::StartNewHistory()
{
    m_analysisStart.reset();
    m_undo.clear();
}

void CKelmoraDoc::UpdateModifiedFromHistory()
{
    const int clean = m_undo.cleanIndex();
    const int index = m_undo.index();
    bool bModified = clean < 0;
    for (int i = std::min(clean, index); !bModified && i < std::max(clean, index); ++i)
        bModified = static_cast<const CPuzzleStep *>(m_undo.command(i))->MarksModified();
    SetModifiedFlag(bModified);
}
