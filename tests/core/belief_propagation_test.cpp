// Belief propagation: one line's weighted completions against listing them all, and the odds
// over a whole grid pointing at the picture where the clues leave no doubt.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "solver/belief_propagation.h"
#include "solver/random_picture.h"

namespace {

// The runs of a line of domain values, as clues.
ClueLine RunsOf(const std::vector<int> &values)
{
    ClueLine clues;
    for (std::size_t p = 0; p < values.size(); ++p) {
        if (values[p] == DOMAIN_BLANK)
            continue;
        if (p > 0 && values[p - 1] == values[p])
            ++clues.back().length;
        else
            clues.push_back(Clue { 1, values[p] - 1 });
    }
    return clues;
}

TEST(LineWeights, EqualExactSumsOverEveryCompletion)
{
    std::mt19937 rng(7);
    int lines = 0;
    for (int round = 0; round < 300; ++round) {
        const int length = 1 + static_cast<int>(rng() % 7);
        const int values = 2 + static_cast<int>(rng() % 3);
        const auto size = static_cast<std::size_t>(length);
        std::vector<int> picture(size);
        for (int &v : picture)
            v = rng() % 2 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(values));
        const ClueLine clues = RunsOf(picture);
        // Random weights, some zero (values a cell cannot take).
        std::vector<double> weights(size * static_cast<std::size_t>(values));
        for (double &w : weights)
            w = rng() % 5 == 0 ? 0.0 : 0.05 + (rng() % 1000) / 1000.0;

        // Every line of values whose runs are the clues, with its weight.
        std::vector<double> exact(weights.size(), 0.0);
        double total = 0;
        std::vector<int> line(size, 0);
        for (;;) {
            if (RunsOf(line) == clues) {
                double product = 1;
                for (std::size_t p = 0; p < size; ++p)
                    product *= weights[p * static_cast<std::size_t>(values)
                        + static_cast<std::size_t>(line[p])];
                total += product;
                for (std::size_t p = 0; p < size; ++p) {
                    const std::size_t own
                        = p * static_cast<std::size_t>(values) + static_cast<std::size_t>(line[p]);
                    if (weights[own] > 0)
                        exact[own] += product / weights[own];
                }
            }
            std::size_t p = 0;
            while (p < size && ++line[p] == values)
                line[p++] = 0;
            if (p == size)
                break;
        }

        SCOPED_TRACE(round);
        LineWeights sums;
        const bool fits = sums.Run(LineAutomaton(clues), weights.data(), length, values);
        ASSERT_EQ(fits, total > 0);
        if (!fits)
            continue;
        ++lines;
        for (int p = 0; p < length; ++p) {
            double sum = 0;
            for (int v = 0; v < values; ++v)
                sum += exact[static_cast<std::size_t>(p * values + v)];
            for (int v = 0; v < values; ++v) {
                EXPECT_NEAR(sums.Extrinsic(p, v),
                    sum > 0 ? exact[static_cast<std::size_t>(p * values + v)] / sum : 0.0, 1e-9)
                    << "position " << p << ", value " << v;
            }
        }
    }
    EXPECT_GT(lines, 100);
}

TEST(CellBeliefs, OddsFavourThePictureOfAUniquePuzzle)
{
    // Small tight pictures of 1 to 3 colours: every cell's odds come out as a distribution over
    // its values, and most likeliest values are the picture's.
    for (int colours = 1; colours <= 3; ++colours) {
        SCOPED_TRACE(colours);
        const RandomPictureShape shape { 12, 10, colours, 65, 3 };
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        const Puzzle puzzle = PuzzleOfPicture(shape, picture);
        DomainGrid grid;
        grid.Reset(puzzle.width, puzzle.height, colours);
        CellBeliefs beliefs;
        ASSERT_TRUE(beliefs.Compute(puzzle, grid));
        std::size_t right = 0;
        for (std::size_t cell = 0; cell < grid.CellCount(); ++cell) {
            double sum = 0;
            for (int v = 0; v < beliefs.Values(); ++v)
                sum += beliefs.Odds(cell, v);
            EXPECT_NEAR(sum, 1.0, 1e-9);
            right += beliefs.Likeliest(cell) == DomainValueOf(picture[cell]);
        }
        EXPECT_GT(right, grid.CellCount() * 3 / 4);
    }
    // A stop asked at once ends the rounds.
    const RandomPictureShape shape { 5, 5, 1, 50, 1 };
    const Puzzle puzzle = PuzzleOfPicture(shape, RandomPicture(shape));
    DomainGrid grid;
    grid.Reset(5, 5, 1);
    CellBeliefs beliefs;
    EXPECT_FALSE(beliefs.Compute(puzzle, grid, CellBeliefs::kRounds, [] { return true; }));
}

} // namespace
