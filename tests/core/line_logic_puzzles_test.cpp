// The shared puzzles that line logic solves, through phases 0, 1 and 2.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/puzzle_file.h"
#include "solver/phases.h"

namespace {

std::string SharedPath(const std::string &name, const char *suffix)
{
    return std::string(KELMORA_PUZZLES_DIR) + "/" + name + suffix;
}

// Rows as the solution files write them: '.' blank, '0'-'9' then 'a'-'z' colours.
std::vector<std::string> Rows(const Puzzle &puzzle)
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

struct Outcome
{
    SolverResult phase2 = 0;
    std::vector<std::string> grid;
    std::vector<std::string> solution;
};

Outcome RunPhasesZeroToTwo(const std::string &name)
{
    Outcome outcome;
    std::ifstream in(SharedPath(name, ".kmr"), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    Puzzle puzzle;
    EXPECT_EQ(LoadPuzzle(bytes.data(), bytes.size(), puzzle), LoadError::None) << name;
    std::ifstream text(SharedPath(name, ".solution.txt"));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty())
            outcome.solution.push_back(line);
    }

    EXPECT_EQ(CheckColourTotals(puzzle, nullptr, nullptr), SOLVE_NO_PROGRESS) << name;
    const SolverResult overlap = OverlapLines(puzzle, nullptr, nullptr);
    EXPECT_TRUE(overlap == SOLVE_NO_PROGRESS || overlap == SOLVE_PROGRESS) << name << overlap;
    outcome.phase2 = SolveLines(puzzle, nullptr, nullptr, -1, -1);
    outcome.grid = Rows(puzzle);
    return outcome;
}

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
                         testing::Values("little_hauler", "bill_jeb_and_bob", "oko", "easy-2",
                                         "kolobok"),
                         TestName);

// These need a cell's column and row weighed together (a later phase): single lines stop
// short, and every cell they did decide must be the picture's.
class PartlySolvedByLines : public testing::TestWithParam<const char *>
{
};

TEST_P(PartlySolvedByLines, DecidesOnlyCellsOfItsPicture)
{
    const Outcome outcome = RunPhasesZeroToTwo(GetParam());
    EXPECT_TRUE(outcome.phase2 == SOLVE_NO_PROGRESS || outcome.phase2 == SOLVE_PROGRESS)
        << outcome.phase2;
    ASSERT_EQ(outcome.grid.size(), outcome.solution.size());
    for (std::size_t y = 0; y < outcome.grid.size(); ++y) {
        ASSERT_EQ(outcome.grid[y].size(), outcome.solution[y].size());
        for (std::size_t x = 0; x < outcome.grid[y].size(); ++x) {
            if (outcome.grid[y][x] != '?') {
                EXPECT_EQ(outcome.grid[y][x], outcome.solution[y][x]) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shared, PartlySolvedByLines,
                         testing::Values("listen_left_and_right", "look_sharp", "acorn", "rose",
                                         "dvekocky", "usmev", "signed", "edge23"),
                         TestName);

} // namespace
