// Every shared puzzle through the whole chain of phases, as the window runs it.
#include <gtest/gtest.h>

#include <string>

#include "shared_puzzle_files.h"
#include "solver/analysis_runner.h"
#include "solver/derive_clues.h"

namespace {

Puzzle LoadShared(const std::string &name)
{
    Puzzle puzzle;
    EXPECT_TRUE(LoadSharedPuzzle(name, puzzle)) << name;
    return puzzle;
}

class SharedPuzzle : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SharedPuzzle, ChainSolvesItToTheKnownPicture)
{
    Puzzle puzzle = LoadShared(GetParam());
    const std::vector<std::string> solution = LoadSharedSolution(GetParam());
    ASSERT_EQ(static_cast<int>(solution.size()), puzzle.height);
    EXPECT_EQ(RunAnalysis(puzzle).result, SOLVE_COMPLETED);
    EXPECT_EQ(SolutionRows(puzzle), solution);
}

INSTANTIATE_TEST_SUITE_P(All, SharedPuzzle,
    ::testing::Values("acorn", "bill_jeb_and_bob", "dvekocky", "easy-1", "easy-2", "edge23",
        "kolobok", "light", "listen_left_and_right", "little_hauler", "look_sharp", "oko", "rose",
        "shirt_and_tie_no_button", "test", "usmev"));

} // namespace

namespace {

// Four solutions: two crossing pairs of each colour. Phase 3 blanks the cells whose column and
// row want different colours; every single trial then leaves the other pair open, and the
// search takes the first candidates in cell order, giving the main diagonal.
TEST(SharedPuzzleWithManySolutions, ChainEndsWithTheFirstSolutionInSearchOrder)
{
    Puzzle puzzle = LoadShared("viceres");
    const std::vector<ClueLine> clues = puzzle.lines;
    EXPECT_EQ(RunAnalysis(puzzle).result, SOLVE_COMPLETED);
    EXPECT_EQ(SolutionRows(puzzle), (std::vector<std::string> { "0...", ".1..", "..0.", "...1" }));
    Puzzle derived = puzzle;
    DeriveClues(derived);
    EXPECT_EQ(derived.lines, clues);
}

} // namespace
