/*
 * Checks LineDp in two ways: against EnumerateLine, which tries arrangements one by one, and
 * against lines worked out by hand. SolveWithDp turns the solver's outcome and its common cells
 * into the same LineOutcome the enumeration returns, so result codes and cells compare directly.
 * The comparing tests keep one LineDp for all their lines, so anything left over from an earlier
 * line would show as a mismatch. The last tests call Solve themselves to look at the tables, a
 * long line and a stop request.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "line_enumeration.h"
#include "platform/manual_reset_event.h"
#include "solver/line_dp.h"
#include "solver/line_toolkit.h"
#include "solver/solver_protocol.h"
#include "solver_fixtures.h"

namespace {

LineOutcome SolveWithDp(LineDp &dp, const ClueLine &clues, LineCells cells)
{
    const LineDp::Outcome outcome = dp.Solve(clues, cells, nullptr);
    EXPECT_NE(outcome, LineDp::Outcome::Stopped);
    if (outcome != LineDp::Outcome::Fits)
        return { SOLVE_CONTRADICTION, cells };
    std::vector<std::int32_t> changed(cells.size(), 0);
    // A fitting line with every cell already decided ends here as no progress, not as completed.
    // EnumerateLine answers the same, since its count of remaining cells is then 0.
    if (ApplyCommon(cells, dp.Common(), changed) == 0)
        return { SOLVE_NO_PROGRESS, cells };
    return { CountCells(cells, CELL_UNDECIDED) == 0 ? SOLVE_COMPLETED : SOLVE_PROGRESS, cells };
}

TEST(LineDp, DecidesTheCellsAllFittingArrangementsShare)
{
    struct Case
    {
        std::string clues;
        std::string cells;
        int result;
        std::string after;
    };
    const Case cases[] = {
        { "1A", "??A", SOLVE_COMPLETED, "..A" },
        { "2A", ".???", SOLVE_PROGRESS, ".?A?" },
        { "2A", "?..?", SOLVE_CONTRADICTION, "?..?" },
        { "", "????", SOLVE_COMPLETED, "...." },
        { "1A 1A", "????", SOLVE_NO_PROGRESS, "????" },
        { "3A", "????", SOLVE_PROGRESS, "?AA?" },
        { "2A 2B", "?????", SOLVE_PROGRESS, "?A?B?" },
        { "1A 1A", "???", SOLVE_COMPLETED, "A.A" },
        { "1A 1B", "??", SOLVE_COMPLETED, "AB" },
        { "2A", "?.??", SOLVE_COMPLETED, "..AA" },
        { "2A", "?B??", SOLVE_CONTRADICTION, "?B??" },
        { "1A", "?A?A", SOLVE_CONTRADICTION, "?A?A" },
        { "2A 1B 2A", "????????", SOLVE_NO_PROGRESS, "????????" },
        { "2A 1B 2A", "??????", SOLVE_PROGRESS, "?A??A?" },
    };
    LineDp dp;
    for (const Case &c : cases) {
        // The reference is held to the written results too, so a wrong table entry can be told
        // from a fault in one solver.
        const LineOutcome reference = EnumerateLine(CluesFrom(c.clues), CellsFrom(c.cells));
        const LineOutcome fast = SolveWithDp(dp, CluesFrom(c.clues), CellsFrom(c.cells));
        EXPECT_EQ(reference.result, c.result) << c.clues << " " << c.cells;
        EXPECT_EQ(TextOf(reference.cells), c.after) << c.clues << " " << c.cells;
        EXPECT_EQ(fast.result, c.result) << c.clues << " " << c.cells;
        EXPECT_EQ(TextOf(fast.cells), c.after) << c.clues << " " << c.cells;
    }
}

// A random line: clues read off a random picture or drawn at random, some cells decided
// (from the picture, or at random, sometimes wrongly).
struct RandomLine
{
    ClueLine clues;
    LineCells cells;
};

// The order of the draws is part of the test data: one more or one fewer changes every later line
// of a seeded run. The clues returned always fit the length.
RandomLine MakeRandomLine(std::mt19937 &rng)
{
    const auto pick
        = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int colours = pick(1, 5);
    const int length = pick(1, 14);
    RandomLine line;
    LineCells picture(static_cast<std::size_t>(length), CELL_BLANK);
    // Clues read off the picture have at least one arrangement until a wrong cell is mixed in. In
    // the other lines clues and cells are unrelated, which brings in contradictions.
    if (pick(0, 9) < 7) {
        const int blankWeight = pick(1, 4);
        for (auto &cell : picture)
            cell = pick(0, colours + blankWeight - 1) < colours ? pick(0, colours - 1) : CELL_BLANK;
        RunsOf(picture, line.clues);
    } else {
        const int count = pick(0, 4);
        for (int j = 0; j < count; ++j)
            line.clues.push_back(Clue { pick(1, 4), pick(0, colours - 1) });
        // Keeps the slack that EnumerateLine computes at 0 or more. Four clues of 4 in one colour
        // need 19 cells; in a line of 14 one is dropped, and the other three need exactly 14.
        while (MinLength(line.clues) > length)
            line.clues.pop_back();
        for (auto &cell : picture)
            cell = pick(-1, colours - 1);
    }
    const int decidedPercent = pick(0, 60);
    const int wrongPercent = pick(0, 2) == 0 ? pick(1, 20) : 0;
    line.cells.assign(static_cast<std::size_t>(length), CELL_UNDECIDED);
    for (int p = 0; p < length; ++p) {
        if (pick(0, 99) < decidedPercent)
            line.cells[static_cast<std::size_t>(p)]
                = pick(0, 99) < wrongPercent ? pick(-1, colours - 1) : picture[p];
    }
    return line;
}

TEST(LineDp, AgreesWithTheEnumerationOnRandomLines)
{
    std::mt19937 rng(20261215);
    LineDp dp;
    // Indexed by the result code itself, the largest of which is 6.
    int seen[7] = {};
    for (int i = 0; i < 30000; ++i) {
        const RandomLine line = MakeRandomLine(rng);
        const LineOutcome reference = EnumerateLine(line.clues, line.cells);
        const LineOutcome fast = SolveWithDp(dp, line.clues, line.cells);
        ASSERT_EQ(fast.result, reference.result) << "line " << i << " cells " << TextOf(line.cells);
        ASSERT_EQ(TextOf(fast.cells), TextOf(reference.cells)) << "line " << i;
        ++seen[reference.result];
    }
    // The generator must reach every outcome, or the comparison proves little.
    for (const int result :
        { SOLVE_COMPLETED, SOLVE_NO_PROGRESS, SOLVE_PROGRESS, SOLVE_CONTRADICTION })
        EXPECT_GT(seen[result], 500) << "outcome " << result;
}

TEST(LineDp, TablesDescribeWhereEachClueCanLie)
{
    // "2A 1A" over 5 cells has the arrangements AA.A., AA..A and .AA.A; a blank last cell
    // leaves only the first: clue 0 at 0, clue 1 at 3.
    LineDp dp;
    const ClueLine clues = CluesFrom("2A 1A");
    const LineCells cells = CellsFrom("????.");
    ASSERT_EQ(dp.Solve(clues, cells, nullptr), LineDp::Outcome::Fits);
    EXPECT_EQ(TextOf(dp.Common()), "AA.A.");
    // A start is possible only where all three tables agree, with the end table read at the start
    // plus the clue's length: 2 for clue 0, 1 for clue 1.
    for (int s = 0; s <= 4; ++s) {
        EXPECT_EQ(dp.StartOk(0, s) && dp.BlockOk(0, s) && dp.EndOk(0, s + 2), s == 0) << s;
        EXPECT_EQ(dp.StartOk(1, s) && dp.BlockOk(1, s) && dp.EndOk(1, s + 1), s == 3) << s;
    }
    // Both clues fit in the five cells, and both fit from cell 0 on. From cell 1 only .AA.A would
    // remain, which the blank last cell rules out.
    EXPECT_TRUE(dp.Head(2, 5));
    EXPECT_TRUE(dp.Tail(0, 0));
    EXPECT_FALSE(dp.Tail(0, 1));
}

TEST(LineDp, LongLinesWithManyCluesAreSolved)
{
    // 100 cells, 25 clues of 3 with gaps need exactly 99 cells: one free cell, so every block
    // overlaps itself in two of its three cells.
    ClueLine clues;
    for (int j = 0; j < 25; ++j)
        clues.push_back(Clue { 3, 0 });
    LineCells cells(100, CELL_UNDECIDED);
    LineDp dp;
    ASSERT_EQ(dp.Solve(clues, cells, nullptr), LineDp::Outcome::Fits);
    const LineCells &common = dp.Common();
    // Clue j starts at 4j or 4j + 1, so cells 4j + 1 and 4j + 2 are covered either way and the two
    // around them stay open.
    for (int j = 0; j < 25; ++j) {
        EXPECT_EQ(common[static_cast<std::size_t>(4 * j)], CELL_UNDECIDED);
        EXPECT_EQ(common[static_cast<std::size_t>(4 * j + 1)], 0);
        EXPECT_EQ(common[static_cast<std::size_t>(4 * j + 2)], 0);
        EXPECT_EQ(common[static_cast<std::size_t>(4 * j + 3)], CELL_UNDECIDED);
    }
}

TEST(LineDp, StopsWhenAsked)
{
    // The event is set before Solve begins, so the request must be noticed even on a line this
    // short.
    ManualResetEvent stop(true);
    LineDp dp;
    EXPECT_EQ(dp.Solve(CluesFrom("1A"), CellsFrom("???"), &stop), LineDp::Outcome::Stopped);
}

} // namespace
