// One step of the undo history: a change of the document's puzzle, kept as the cells, clue
// lines and colours it changed with their values before and after.
#pragma once

#include <QUndoCommand>
#include <optional>

#include "document/edit_texts.h"
#include "model/puzzle_change.h"

class CKelmoraDoc;

class CPuzzleStep : public QUndoCommand
{
public:
    // bMarksModified: whether the step counts as a change of the contents for the modified
    // flag (every edit does; the cells an analysis decided do not).
    CPuzzleStep(CKelmoraDoc &doc, PuzzleChange change, const QString &name, bool bMarksModified);
    // A step of a known kind is named in the language of the moment (see Retranslate).
    CPuzzleStep(CKelmoraDoc &doc, PuzzleChange change, EditStep kind, bool bMarksModified);

    // Names the step again after a change of language.
    void Retranslate();

    void redo() override;
    void undo() override;

    const PuzzleChange &Change() const { return m_change; }
    bool MarksModified() const { return m_bMarksModified; }

private:
    CKelmoraDoc &m_doc;
    PuzzleChange m_change;
    bool m_bMarksModified;
    std::optional<EditStep> m_kind;
};
