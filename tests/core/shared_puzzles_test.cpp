// Every shared puzzle through the whole chain of phases, as the window runs it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "model/puzzle_file.h"
#include "solver/derive_clues.h"
#include "solver/phases.h"

namespace {

std::string PuzzlePath(const std::string &name, const char *suffix)
{
    return std::string(KELMORA_PUZZLES_DIR) + "/" + name + suffix;
}

Puzzle LoadShared(const std::string &name)
{
    std::ifstream in(PuzzlePath(name, ".kmr"), std::ios::binary);
    const std::vector<std::uint8_t> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Puzzle puzzle;
    EXPECT_EQ(LoadPuzzle(bytes.data(), bytes.size(), puzzle), LoadError::None) << name;
    return puzzle;
}

// The known picture: one line per row, '.' blank, '0'-'9' then 'a'-'z' colour indices.
std::vector<std::string> LoadSolution(const std::string &name)
{
    std::ifstream in(PuzzlePath(name, ".solution.txt"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> GridOf(const Puzzle &puzzle)
{
    std::vector<std::string> rows;
    for (int y = 0; y < puzzle.height; ++y) {
        std::string row;
        for (int x = 0; x < puzzle.width; ++x) {
            const int code = puzzle.Cell(x, y);
            row += code == CELL_UNDECIDED ? '?'
                : code == CELL_BLANK      ? '.'
                : code < 10               ? static_cast<char>('0' + code)
                                          : static_cast<char>('a' + code - 10);
        }
        rows.push_back(row);
    }
    return rows;
}

// Phases 0 to 3 while each ends with no progress or progress, then phase 4 (with 5).
SolverResult RunChain(Puzzle &puzzle)
{
    SolverResult r = CheckColourTotals(puzzle, nullptr, nullptr);
    if (r != SOLVE_NO_PROGRESS && r != SOLVE_PROGRESS)
        return r;
    r = OverlapLines(puzzle, nullptr, nullptr);
    if (r != SOLVE_NO_PROGRESS && r != SOLVE_PROGRESS)
        return r;
    r = SolveLines(puzzle, nullptr, nullptr, -1, -1);
    if (r != SOLVE_NO_PROGRESS && r != SOLVE_PROGRESS)
        return r;
    r = FixSingleCandidates(puzzle, nullptr, nullptr);
    if (r != SOLVE_NO_PROGRESS && r != SOLVE_PROGRESS)
        return r;
    return SearchCandidates(puzzle, nullptr, nullptr);
}

class SharedPuzzle : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SharedPuzzle, ChainSolvesItToTheKnownPicture)
{
    Puzzle puzzle = LoadShared(GetParam());
    const std::vector<std::string> solution = LoadSolution(GetParam());
    ASSERT_EQ(static_cast<int>(solution.size()), puzzle.height);
    EXPECT_EQ(RunChain(puzzle), SOLVE_COMPLETED);
    EXPECT_EQ(GridOf(puzzle), solution);
}

INSTANTIATE_TEST_SUITE_P(All, SharedPuzzle,
    ::testing::Values("acorn", "bill_jeb_and_bob", "dvekocky", "easy-1", "easy-2", "edge23",
        "kolobok", "listen_left_and_right", "little_hauler", "look_sharp", "oko", "rose",
        "shirt_and_tie_no_button", "signed", "test", "usmev"));

} // namespace

namespace {

// Four solutions: two crossing pairs of each colour. Phase 3 blanks the cells whose column and
// row want different colours; every single trial then leaves the other pair open, and the
// search takes the first candidates in cell order, giving the main diagonal.
TEST(SharedPuzzleWithManySolutions, ChainEndsWithTheFirstSolutionInSearchOrder)
{
    Puzzle puzzle = LoadShared("viceres");
    const std::vector<ClueLine> clues = puzzle.lines;
    EXPECT_EQ(RunChain(puzzle), SOLVE_COMPLETED);
    EXPECT_EQ(GridOf(puzzle), (std::vector<std::string> { "0...", ".1..", "..0.", "...1" }));
    Puzzle derived = puzzle;
    DeriveClues(derived);
    EXPECT_EQ(derived.lines, clues);
}

} // namespace
