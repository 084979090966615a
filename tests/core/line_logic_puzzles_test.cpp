// The shared puzzles that line logic solves, through phases 0, 1 and 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared_puzzle_files.h"
#include "solver/phases.h"

namespace {

struct Outcome
{
    SolverResult phase2 = 0;
    std::vector<std::string> grid;
    std::vector<std::string> solution;
};

// The phases share one Puzzle and must run in this order, each starting from the cells the one
// before it decided. The grid is read only after the last.
Outcome RunPhasesZeroToTwo(const std::string &name)
{
    Outcome outcome;
    Puzzle puzzle;
    EXPECT_TRUE(LoadSharedPuzzle(name, puzzle)) << name;
    outcome.solution = LoadSharedSolution(name);

    // No progress is the passing answer for the colour totals. The overlap may also report it,
    // when no clue is long enough to overlap itself.
    EXPECT_EQ(CheckColourTotals(puzzle, nullptr, nullptr), SOLVE_NO_PROGRESS) << name;
    const SolverResult overlap = OverlapLines(puzzle, nullptr, nullptr);
    EXPECT_TRUE(overlap == SOLVE_NO_PROGRESS || overlap == SOLVE_PROGRESS) << name << overlap;
    outcome.phase2 = SolveLines(puzzle, nullptr, nullptr, -1, -1);
    outcome.grid = SolutionRows(puzzle);
    return outcome;
}

// GoogleTest accepts only letters, digits and underscores here, so "easy-2" becomes "easy_2". The
// results must stay unique within a suite: two names differing only in '-' and '_' would clash.
std::string TestName(const testing::TestParamInfo<const char *> &info)
{
    std::string name = info.param;
    for (char &c : name) {
        if (c == '-')
            c = '_';
    }
    return name;
}

class SolvedByLines : public testing::TestWithParam<const char *>
{
};

TEST_P(SolvedByLines, EndsWithItsKnownPicture)
{
    const Outcome outcome = RunPhasesZeroToTwo(GetParam());
    EXPECT_EQ(outcome.phase2, SOLVE_COMPLETED);
    EXPECT_EQ(outcome.grid, outcome.solution);
}

INSTANTIATE_TEST_SUITE_P(Shared, SolvedByLines,
    testing::Values("little_hauler", "bill_jeb_and_bob", "oko", "easy-2", "kolobok"), TestName);

// These need a cell's column and row weighed together (a later phase): single lines stop
// short, and every cell they did decide must be the picture's.
class PartlySolvedByLines : public testing::TestWithParam<const char *>
{
};

TEST_P(PartlySolvedByLines, DecidesOnlyCellsOfItsPicture)
{
    const Outcome outcome = RunPhasesZeroToTwo(GetParam());
    // Completion fails this test too, so a puzzle that single lines come to solve belongs in the
    // other list.
    EXPECT_TRUE(outcome.phase2 == SOLVE_NO_PROGRESS || outcome.phase2 == SOLVE_PROGRESS)
        << outcome.phase2;
    // These size checks must abort the test, because the loops index both grids by the same row
    // and column.
    ASSERT_EQ(outcome.grid.size(), outcome.solution.size());
    for (std::size_t y = 0; y < outcome.grid.size(); ++y) {
        ASSERT_EQ(outcome.grid[y].size(), outcome.solution[y].size());
        for (std::size_t x = 0; x < outcome.grid[y].size(); ++x) {
            // Undecided cells are passed over; a decided one, blank or coloured, must match.
            if (outcome.grid[y][x] != '?') {
                EXPECT_EQ(outcome.grid[y][x], outcome.solution[y][x]) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shared, PartlySolvedByLines,
    testing::Values("listen_left_and_right", "look_sharp", "acorn", "rose", "dvekocky", "usmev",
        "light", "edge23"),
    TestName);

} // namespace
