#include "view/suggestion_step.h"

#include <utility>

CSuggestionStep::CSuggestionStep(CKelmoraDoc &doc, PuzzleChange change, SuggestionList before,
    SuggestionList after, ListShower showList)
    : CPuzzleStep(doc, std::move(change), EditStep::Suggestion, true)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_showList(std::move(showList))
{
}

void CSuggestionStep::redo()
{
    CPuzzleStep::redo();
    if (m_showList)
        m_showList(m_after);
}

void CSuggestionStep::undo()
{
    CPuzzleStep::undo();
    if (m_showList)
        m_showList(m_before);
}
