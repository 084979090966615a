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

CPuzzleStep::CPuzzleStep(CKelmoraDoc &doc, PuzzleChange change, EditStep kind, bool bMarksModified)
    : CPuzzleStep(doc, std::move(change), EditStepName(kind), bMarksModified)
{
    m_kind = kind;
}

void CPuzzleStep::Retranslate()
{
    if (m_kind)
        setText(EditStepName(*m_kind));
}

void CPuzzleStep::redo()
{
    m_doc.WriteStep(m_change, true);
}

void CPuzzleStep::undo()
{
    m_doc.WriteStep(m_change, false);
}
