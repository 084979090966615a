/*
 * Tests the overlap phase, which decides the cells that a clue covers both in its earliest and in
 * its latest position. One table gives the expected result and grid for each puzzle, and each
 * entry is run with and without a notification target. A second table fixes the exact order of
 * notifications, columns before rows, and the line at which they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/phases.h"
#include "solver_fixtures.h"

namespace {

// Grids are written row by row from the top: "?" is undecided, "." blank and a letter a colour.
// With an empty cells list the puzzle starts undecided. For 3A in a column of 4, the extremes
// cover cells 0 to 2 and 1 to 3, so cells 1 and 2 become A.
struct Case
{
    const char *name;
    std::vector<std::string> columns;
    std::vector<std::string> rows;
    std::vector<std::string> cells; // before
    int result;
    std::vector<std::string> after;
};

// Columns and rows of "1A" decide nothing by overlap in lines of 2 or more cells, so each case
// isolates the line it is about.
const Case kCases[] = {
    { "3A in a column of 4", { "3A", "1A", "1A" }, { "1A", "1A", "1A", "1A" }, {}, SOLVE_PROGRESS,
        { "???", "A??", "A??", "???" } },
    { "4A fills its column", { "4A", "1A", "1A" }, { "1A", "1A", "1A", "1A" }, {}, SOLVE_PROGRESS,
        { "A??", "A??", "A??", "A??" } },
    { "no clues: all blank", { "", "1A", "1A" }, { "1A", "1A", "1A", "1A" }, {}, SOLVE_PROGRESS,
        { ".??", ".??", ".??", ".??" } },
    { "2A 2B in a row of 5", { "1A", "1A", "1A", "1B", "1B" }, { "2A 2B", "1A" }, {},
        SOLVE_PROGRESS, { "?A?B?", "?????" } },
    { "decided blank inside the overlap is kept", { "1A", "1A", "1A", "1A" }, { "3A", "1A" },
        { "?.??", "????" }, SOLVE_PROGRESS, { "?.A?", "????" } },
    { "clues longer than the row", { "1A", "1A", "1A", "1A", "1A" }, { "3A 2A", "1A" }, {},
        SOLVE_CONTRADICTION, { "?????", "?????" } },
    { "nothing to decide", { "1A", "1A" }, { "1A", "1A" }, {}, SOLVE_NO_PROGRESS, { "??", "??" } },
    { "complete and matching", { "1A", "1B" }, { "1A", "1B" }, { "A.", ".B" },
        SOLVE_ALREADY_COMPLETE, { "A.", ".B" } },
    { "complete column breaking its clues", { "2A", "1B" }, { "1A", "1B" }, { "A.", ".B" },
        SOLVE_CONTRADICTION, { "A.", ".B" } },
    { "columns completed in the column pass", { "2A", "" }, { "1A", "1A" }, {}, SOLVE_COMPLETED,
        { "A.", "A." } },
    // The overlap would turn A?A into AAA, three cells against a clue of two.
    { "overlap completing a line against its clues", { "2A", "1A" }, { "1A", "1A", "1A" },
        { "A?", "??", "A?" }, SOLVE_CONTRADICTION, { "A?", "??", "A?" } },
    // The columns come out complete, but the rows they make break the row clues.
    { "complete columns, wrong rows", { "2A", "" }, { "2A", "" }, {}, SOLVE_CONTRADICTION,
        { "A.", "A." } },
    // The rows complete the grid, but column 0 then shows A where its clue says B.
    { "complete rows, wrong column", { "1B", "1A" }, { "2A", "" }, {}, SOLVE_CONTRADICTION,
        { "AA", ".." } },
    { "complete rows, right columns", { "1A", "1A" }, { "2A", "" }, {}, SOLVE_COMPLETED,
        { "AA", ".." } },
};

// The grid is compared after contradictions too: cells written by earlier lines stay, while the
// failing line is not written. The second run starts from a fresh puzzle, as the first has already
// changed its own, and shows that a target does not influence the outcome.
TEST(Phase1, OverlapOfTheExtremeArrangements)
{
    for (const Case &c : kCases) {
        Puzzle puzzle = MakePuzzle(c.columns, c.rows, 2, c.cells);
        EXPECT_EQ(OverlapLines(puzzle, nullptr, nullptr), c.result) << c.name;
        EXPECT_EQ(GridText(puzzle), c.after) << c.name;

        Puzzle again = MakePuzzle(c.columns, c.rows, 2, c.cells);
        RecordingTarget target;
        EXPECT_EQ(OverlapLines(again, &target, nullptr), c.result) << c.name;
        EXPECT_EQ(again, puzzle) << c.name;
    }
}

TEST(Phase1, NotifiesEachLineOnceAndEndsWhereTheResultIsKnown)
{
    struct Sequence
    {
        const char *name;
        std::vector<std::string> columns;
        std::vector<std::string> rows;
        std::vector<std::string> cells;
        std::vector<Notification> events;
    };
    const Sequence sequences[] = {
        { "both passes", { "1A", "1A", "1A" }, { "1A", "1A" }, {},
            Concat(LineEvents(NOTIFY_COLUMN, 0, 3), LineEvents(NOTIFY_ROW, 0, 2)) },
        { "complete after the columns: rows checked silently", { "1A", "1B" }, { "1A", "1B" },
            { "A.", ".B" }, LineEvents(NOTIFY_COLUMN, 0, 2) },
        { "contradiction in row 0", { "1A", "1A" }, { "3A", "1A" }, {},
            Concat(LineEvents(NOTIFY_COLUMN, 0, 2), LineEvents(NOTIFY_ROW, 0, 1)) },
        { "contradiction in column 1", { "1A", "1A 1A", "1A" }, { "1A", "1A" }, {},
            LineEvents(NOTIFY_COLUMN, 0, 2) },
    };
    for (const Sequence &s : sequences) {
        Puzzle puzzle = MakePuzzle(s.columns, s.rows, 2, s.cells);
        RecordingTarget target;
        OverlapLines(puzzle, &target, nullptr);
        EXPECT_EQ(target.Events(), s.events) << s.name;
    }
}

} // namespace
