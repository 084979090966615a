// The swap of four cells: every swap found is a second solution, none is found for a puzzle
// with one solution, and the swaps a puzzle plainly has are found.
#include <gtest/gtest.h>

#include <random>

#include "brute_force.h"
#include "grid_solves.h"
#include "solver/clue_screen.h"
#include "solver/random_picture.h"
#include "solver/swap_neighbour.h"

namespace {

Puzzle PuzzleOfRows(const std::vector<std::vector<std::int16_t>> &rows, int colours)
{
    const RandomPictureShape shape { static_cast<int>(rows[0].size()),
        static_cast<int>(rows.size()), colours, 50, 1 };
    std::vector<std::int16_t> picture;
    for (const auto &row : rows)
        picture.insert(picture.end(), row.begin(), row.end());
    return PuzzleOfPicture(shape, picture);
}

TEST(SwapNeighbour, FindsTheSwapsOfSmallPictures)
{
    constexpr std::int16_t B = CELL_BLANK;
    struct Case
    {
        const char *name;
        std::vector<std::vector<std::int16_t>> rows;
        int colours;
        bool swaps;
    };
    const Case cases[] = {
        { "diagonal", { { 0, B }, { B, 0 } }, 1, true },
        { "beside another colour", { { 1, 0, B }, { 1, B, 0 } }, 2, true },
        { "touching colours keep their order", { { 0, 1 }, { 1, 0 } }, 2, false },
        { "far apart", { { 0, B, B, B }, { B, B, B, B }, { B, B, B, 0 } }, 1, true },
        { "full", { { 0, 0 }, { 0, 0 } }, 1, false },
        { "a cross", { { B, 0, B }, { 0, 0, 0 }, { B, 0, B } }, 1, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Puzzle puzzle = PuzzleOfRows(c.rows, c.colours);
        std::vector<std::int16_t> solution;
        for (const auto &row : c.rows)
            solution.insert(solution.end(), row.begin(), row.end());
        const auto swapped = FindSwappedSolution(GivensGrid(puzzle), solution);
        ASSERT_EQ(swapped.has_value(), c.swaps);
        if (swapped) {
            EXPECT_NE(*swapped, solution);
            EXPECT_TRUE(Solves(puzzle, *swapped));
        }
    }
}

TEST(SwapNeighbour, OnlyEverGivesAnotherSolution)
{
    // Random small puzzles of 1 to 6 colours, some with givens: a swap is a solution other than
    // the one it came from, so a puzzle with one solution has none.
    std::mt19937 rng(29);
    int found = 0;
    int unique = 0;
    for (int round = 0; round < 400; ++round) {
        RandomPictureShape shape;
        shape.width = 2 + static_cast<int>(rng() % 5);
        shape.height = 2 + static_cast<int>(rng() % 5);
        shape.colours = 1 + static_cast<int>(rng() % 6);
        shape.fillPercent = 30 + static_cast<int>(rng() % 50);
        shape.seed = rng();
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        Puzzle puzzle = PuzzleOfPicture(shape, picture);
        if (round % 2 == 1) {
            const std::size_t cell = rng() % puzzle.cells.size();
            StoreCellCode(puzzle.cells[cell], picture[cell]);
        }
        const BruteCount count = BruteForce(puzzle);
        if (count.count < 1)
            continue;
        SCOPED_TRACE(round);
        const auto swapped = FindSwappedSolution(GivensGrid(puzzle), picture);
        unique += count.count == 1;
        if (count.count == 1) {
            EXPECT_FALSE(swapped.has_value());
        } else if (swapped) {
            ++found;
            EXPECT_NE(*swapped, picture);
            EXPECT_TRUE(Solves(puzzle, *swapped));
        }
    }
    EXPECT_GT(found, 20);
    EXPECT_GT(unique, 20);
}

} // namespace
