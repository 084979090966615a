#include "document/puzzle_step.h"

#include "document/kelmora_doc.h"

CPuzzleStep::CPuzzleStep(
    CKelmoraDoc &doc, PuzzleChange change, const QString &name, bool bMarksModified)
    : QUndoCommand(name)
    , m_doc(doc)
    , m_change(std::move(change))
    , m_bMarksModified(bMarksModified)
{
}

void CPuzzleStep::redo()
{
    m_doc.WriteStep(m_change, true);
}

void CPuzzleStep::undo()
{
    m_doc.WriteStep(m_change, false);
}
