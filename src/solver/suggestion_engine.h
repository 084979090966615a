// Suggested changes to a finished picture that make its puzzle unique, or solvable by probing
// or by line solving alone. The measure of a picture is the number of cells the goal's logic
// leaves undecided for the clues derived from it: line solving for `lines`, line solving with
// probing for `probing` and `unique` (whose goal the full check judges). The search changes
// one cell at a time, greedily, each change the one that lowers the measure most:
//   - candidates are the cells where two solutions differ and the undecided cells beside them
//     (once the picture is unique: the undecided cells beside decided ones), each to blank and
//     to a colour of a neighbour, so a change never adds a colour;
//   - all candidates are ranked by line solving, which is cheap; the goal's own logic then
//     measures the best few;
//   - of equal measures the change that alters the picture least wins: a cell on the edge of
//     its shape before one inside it, a new value that already touches the cell, then the
//     first cell in reading order;
//   - when no single change lowers the measure, pairs of changes are tried from the best few.
// The same input gives the same changes; only a stop or the time limit cuts them short.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/puzzle.h"
#include "solver/check_engine.h"

class ManualResetEvent;

enum class SuggestGoal {
    Unique, // exactly one solution
    Probing, // unique and solved by line solving with probing, without a guess
    Lines, // unique and solved by line solving alone
};

// "unique", "probing", "lines".
const char *SuggestGoalName(SuggestGoal goal);
// False for any other word.
bool ParseSuggestGoal(std::string_view word, SuggestGoal &goal);

// Written as the search goes, for another thread to show.
struct SuggestProgress
{
    std::atomic<int> changes { 0 }; // changes chosen so far
    std::atomic<std::int64_t> undecided { -1 }; // the measure now; -1 before the first
    std::atomic<std::uint64_t> tried { 0 }; // changes measured
};

struct SuggestOptions
{
    SuggestGoal goal = SuggestGoal::Unique;
    int maxChanges = 64; // at least 0
    double timeLimitSeconds = 0; // 0: none
    const ManualResetEvent *stop = nullptr; // null never fires
    // Line solves over all checks before the search gives up as stopped; 0: none.
    std::uint64_t lineLimit = 0;
    SuggestProgress *progress = nullptr;
};

enum class SuggestOutcome {
    Finished, // the goal reached, or no change found that helps, or maxChanges made
    Stopped, // the stop event fired or the line limit was reached
    TimedOut,
    Undecided, // a cell of the picture is undecided (firstUndecided names it)
    Empty, // no cells
    Malformed, // cells or clue lines that do not fit the size, or a code of no colour
};

struct SuggestedChange
{
    int column = 0;
    int row = 0;
    int from = CELL_BLANK; // cell codes: CELL_BLANK or a colour index
    int to = CELL_BLANK;
    std::int64_t undecidedBefore = 0; // the measure before and after this change
    std::int64_t undecidedAfter = 0;

    friend bool operator==(const SuggestedChange &, const SuggestedChange &) = default;
};

struct SuggestionResult
{
    SuggestOutcome outcome = SuggestOutcome::Finished;
    SuggestGoal goal = SuggestGoal::Unique;
    bool reached = false;
    std::vector<SuggestedChange> changes; // in the order to apply them
    std::int64_t undecidedBefore = 0; // the measure of the picture as given
    std::int64_t undecidedAfter = 0; // and with every change applied
    // The full check of the changed picture (Stopped when it was cut short).
    CheckVerdict verdict = CheckVerdict::Stopped;
    CheckGrade grade = CheckGrade::Guessing;
    double seconds = 0;
    int firstUndecidedColumn = -1; // Undecided: the first undecided cell in reading order
    int firstUndecidedRow = -1;
};

// Suggests changes to the puzzle's picture (its cells; its clues are not read). Runs on any
// thread and reads nothing shared but the stop event and the puzzle, which must not change
// during the call.
SuggestionResult SuggestChanges(const Puzzle &puzzle, const SuggestOptions &options = {});

// Writes the changes into the puzzle's cells and derives every line's clues again.
void ApplyChanges(Puzzle &puzzle, const std::vector<SuggestedChange> &changes);
