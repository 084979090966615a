// An applied suggestion as one step of the undo history: the change of the puzzle, and the
// list of suggestions as it was before and after, which undo and redo bring back.
#pragma once

#include <functional>
#include <vector>

#include "document/puzzle_step.h"
#include "solver/suggestion_engine.h"

// The suggestions the window lists at one moment, with the goal they were sought for.
struct SuggestionList
{
    SuggestGoal goal = SuggestGoal::Unique;
    bool reached = false;
    std::vector<SuggestedChange> changes;
};

class CSuggestionStep final : public CPuzzleStep
{
public:
    // showList is called after the puzzle has changed, with the list that belongs to it.
    using ListShower = std::function<void(const SuggestionList &)>;

    CSuggestionStep(CKelmoraDoc &doc, PuzzleChange change, SuggestionList before,
        SuggestionList after, ListShower showList);

    void redo() override;
    void undo() override;

private:
    SuggestionList m_before;
    SuggestionList m_after;
    ListShower m_showList;
};
