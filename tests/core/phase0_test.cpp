/*
 * Runs CheckColourTotals on a table of small puzzles: a colour whose column and row totals differ
 * is a contradiction, and anything else is no progress. The call must send no notifications and
 * leave the puzzle unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/manual_reset_event.h"
#include "solver/phases.h"
#include "solver_fixtures.h"

namespace {

struct Case
{
    const char *name;
    std::vector<std::string> columns;
    std::vector<std::string> rows;
    int colours;
    int result;
};

// Totals are compared colour by colour. In the swapped case both sides add up to 3 cells, yet A
// has 2 against 1 and B has 1 against 2. A registered colour without clues has 0 on both sides and
// agrees.
const Case kCases[] = {
    { "no clues at all", { "", "", "" }, { "", "" }, 1, SOLVE_NO_PROGRESS },
    // Totals agree although "1A 1A" cannot fit a column of 2; a later phase finds that.
    { "agreeing totals, unsolvable", { "1A 1A", "" }, { "1A", "1A" }, 1, SOLVE_NO_PROGRESS },
    { "unused registered colour", { "1A", "1B" }, { "1A 1B", "" }, 3, SOLVE_NO_PROGRESS },
    { "colour A 10 against 9", { "5A", "5A 1B" }, { "5A", "4A", "1B" }, 2, SOLVE_CONTRADICTION },
    { "B differs while A agrees", { "2A", "1B" }, { "1A", "1A 2B" }, 2, SOLVE_CONTRADICTION },
    { "lengths swapped between colours", { "2A 1B" }, { "1A", "2B" }, 2, SOLVE_CONTRADICTION },
};

TEST(Phase0, ComparesColourTotalsOfColumnsAndRows)
{
    ManualResetEvent stopped(true);
    for (const Case &c : kCases) {
        Puzzle puzzle = MakePuzzle(c.columns, c.rows, c.colours);
        const Puzzle before = puzzle;
        RecordingTarget target;
        EXPECT_EQ(CheckColourTotals(puzzle, &target, nullptr), c.result) << c.name;
        // A pending stop request does not concern it: it never polls.
        EXPECT_EQ(CheckColourTotals(puzzle, nullptr, &stopped), c.result) << c.name;
        EXPECT_TRUE(target.Events().empty()) << c.name;
        EXPECT_EQ(puzzle, before) << c.name;
    }
}

} // namespace
