// Clues derived from finished pictures.
#include <gtest/gtest.h>

#include "shared_puzzle_files.h"
#include "solver/derive_clues.h"
#include "solver_fixtures.h"

namespace {

struct DeriveCase
{
    const char *name;
    std::vector<std::string> picture;
    std::vector<std::string> columns; // expected clues, in the fixtures' text form
    std::vector<std::string> rows;
};

class DeriveCluesCase : public ::testing::TestWithParam<DeriveCase>
{
};

TEST_P(DeriveCluesCase, GivesTheRunsOfEveryLine)
{
    const DeriveCase &c = GetParam();
    const std::vector<std::string> stale(c.columns.size(), "9A");
    const std::vector<std::string> staleRows(c.rows.size(), "9A");
    Puzzle puzzle = MakePuzzle(stale, staleRows, 2, c.picture);
    const Puzzle before = puzzle;
    DeriveClues(puzzle);
    const Puzzle expected = MakePuzzle(c.columns, c.rows, 2, c.picture);
    EXPECT_EQ(puzzle.lines, expected.lines);
    // Only the clues change: the picture, size and colours stay.
    EXPECT_EQ(puzzle.cells, before.cells);
    EXPECT_EQ(puzzle.colors, before.colors);
}

INSTANTIATE_TEST_SUITE_P(Pictures, DeriveCluesCase,
    ::testing::Values(DeriveCase { "TouchingColoursAndGaps", { "AABB.A" },
                          { "1A", "1A", "1B", "1B", "", "1A" }, { "2A 2B 1A" } },
        DeriveCase { "BlankColumnFullRow", { "A.", "A." }, { "2A", "" }, { "1A", "1A" } },
        DeriveCase { "WholeRowOneColour", { "AAAA" }, { "1A", "1A", "1A", "1A" }, { "4A" } },
        DeriveCase { "SameColourSplitByBlank", { "A", ".", "A", "B" }, { "1A 1A 1B" },
            { "1A", "", "1A", "1B" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeriveClues, FindsUndecidedCellsAnywhere)
{
    const std::vector<std::string> cases[] = { { "?A", "A." }, { "AA", "A?" }, { "..", ".." } };
    const bool undecided[] = { true, true, false };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(HasUndecidedCell(MakePuzzle({ "", "" }, { "", "" }, 1, cases[i])), undecided[i])
            << i;
}

// Paints the known picture of a shared puzzle into its grid.
void PaintSolution(const std::string &name, Puzzle &puzzle)
{
    const std::vector<std::string> rows = LoadSharedSolution(name);
    ASSERT_EQ(static_cast<int>(rows.size()), puzzle.height) << name;
    for (int y = 0; y < puzzle.height; ++y) {
        const std::string &line = rows[static_cast<std::size_t>(y)];
        ASSERT_EQ(static_cast<int>(line.size()), puzzle.width) << name;
        for (int x = 0; x < puzzle.width; ++x) {
            const char c = line[static_cast<std::size_t>(x)];
            puzzle.SetCell(x, y, c == '.' ? CELL_BLANK : c <= '9' ? c - '0' : c - 'a' + 10);
        }
    }
}

class SharedSolution : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SharedSolution, GivesBackTheSharedClues)
{
    Puzzle original;
    ASSERT_TRUE(LoadSharedPuzzle(GetParam(), original)) << GetParam();
    Puzzle puzzle = original;
    for (ClueLine &line : puzzle.lines)
        line.clear();
    PaintSolution(GetParam(), puzzle);
    ASSERT_FALSE(HasUndecidedCell(puzzle));
    DeriveClues(puzzle);
    EXPECT_EQ(puzzle.lines, original.lines);
}

INSTANTIATE_TEST_SUITE_P(All, SharedSolution,
    ::testing::Values("acorn", "bill_jeb_and_bob", "dvekocky", "easy-1", "easy-2", "edge23",
        "kolobok", "light", "listen_left_and_right", "little_hauler", "look_sharp", "oko", "rose",
        "shirt_and_tie_no_button", "test", "usmev"));

} // namespace
