// The arrangement counts of a line against a plain enumeration of every arrangement.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/manual_reset_event.h"
#include "solver/line_counts.h"
#include "solver/line_toolkit.h"
#include "solver_fixtures.h"

namespace {

// Renders every arrangement in order and counts those that fit, saturating the counters.
LineCounts EnumerateCounts(
    const LineCells &cells, const ClueLine &clues, int colorCount, bool withBlank)
{
    const int length = static_cast<int>(cells.size());
    LineCounts counts;
    counts.length = length;
    counts.colorCount = colorCount;
    counts.valueCounts.assign(static_cast<std::size_t>(colorCount + 1) * cells.size(), 0);
    Placement placement;
    placement.Reset(static_cast<int>(clues.size()), length - MinLength(clues), true);
    LineCells candidate;
    do {
        RenderPlacement(clues, placement, candidate);
        if (!IsCompatible(candidate, cells))
            continue;
        if (counts.placementCount != PLACEMENT_COUNT_LIMIT)
            ++counts.placementCount;
        for (int p = 0; p < length; ++p) {
            if (cells[static_cast<std::size_t>(p)] != CELL_UNDECIDED)
                continue;
            int v = candidate[static_cast<std::size_t>(p)];
            if (v == CELL_BLANK) {
                if (!withBlank)
                    continue;
                v = colorCount;
            }
            auto &slot = counts.valueCounts[static_cast<std::size_t>(v) * cells.size()
                + static_cast<std::size_t>(p)];
            if (slot < VALUE_COUNT_LIMIT)
                ++slot;
        }
    } while (placement.Next());
    return counts;
}

LineCounts DpCounts(const LineCells &cells, const ClueLine &clues, int colorCount, bool withBlank)
{
    LineCounts counts;
    EXPECT_TRUE(CountLinePlacements(cells, clues, colorCount, withBlank, nullptr, counts));
    return counts;
}

struct ExampleCase
{
    const char *cells;
    const char *clues;
    std::uint32_t placements;
    const char *countsOfA; // one digit per cell
    const char *countsOfBlank; // one digit per cell
};

class LineCountsExample : public ::testing::TestWithParam<ExampleCase>
{
};

TEST_P(LineCountsExample, CountsArrangementsPerCellAndValue)
{
    const ExampleCase &c = GetParam();
    const LineCells cells = CellsFrom(c.cells);
    const LineCounts counts = DpCounts(cells, CluesFrom(c.clues), 2, true);
    EXPECT_EQ(counts.placementCount, c.placements);
    std::string a;
    std::string blank;
    for (int p = 0; p < counts.length; ++p) {
        a += static_cast<char>('0' + counts.Count(0, p));
        blank += static_cast<char>('0' + counts.Count(2, p));
    }
    EXPECT_EQ(a, c.countsOfA);
    EXPECT_EQ(blank, c.countsOfBlank);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineCountsExample,
    ::testing::Values(ExampleCase { "???", "1A", 3, "111", "222" },
        ExampleCase { "??A", "1A", 1, "000", "110" }, ExampleCase { "???", "", 1, "000", "111" },
        ExampleCase { "????", "1A 1A", 3, "2112", "1221" },
        ExampleCase { "?.??", "2A", 1, "0011", "1000" },
        ExampleCase { "?..?", "2A", 0, "0000", "0000" },
        ExampleCase { "????", "2A 2B", 1, "1100", "0000" }));

LineCells RandomCells(std::mt19937 &rng, int length, int colours, const ClueLine &clues)
{
    LineCells cells(static_cast<std::size_t>(length), CELL_UNDECIDED);
    const int slack = length - MinLength(clues);
    std::uniform_int_distribution<int> percent(0, 99);
    const int reveal = percent(rng);
    if (slack >= 0 && percent(rng) < 70) {
        // Reveal part of one real arrangement: the line fits, unless a few cells are spoiled.
        Placement placement;
        placement.Reset(static_cast<int>(clues.size()), slack, true);
        std::vector<std::int32_t> shifts;
        for (std::size_t j = 0; j < clues.size(); ++j)
            shifts.push_back(std::uniform_int_distribution<int>(0, slack)(rng));
        std::sort(shifts.begin(), shifts.end());
        placement.shifts = shifts;
        LineCells picture;
        RenderPlacement(clues, placement, picture);
        for (int p = 0; p < length; ++p) {
            if (percent(rng) < reveal)
                cells[static_cast<std::size_t>(p)] = picture[static_cast<std::size_t>(p)];
        }
        if (percent(rng) < 20 && length > 0) {
            const int p = std::uniform_int_distribution<int>(0, length - 1)(rng);
            cells[static_cast<std::size_t>(p)]
                = std::uniform_int_distribution<int>(CELL_BLANK, colours - 1)(rng);
        }
    } else {
        for (int p = 0; p < length; ++p) {
            if (percent(rng) < reveal / 2)
                cells[static_cast<std::size_t>(p)]
                    = std::uniform_int_distribution<int>(CELL_BLANK, colours - 1)(rng);
        }
    }
    return cells;
}

ClueLine RandomClues(std::mt19937 &rng, int length, int colours)
{
    ClueLine clues;
    std::uniform_int_distribution<int> colour(0, colours - 1);
    const int wanted = std::uniform_int_distribution<int>(0, std::max(1, length / 2))(rng);
    for (int j = 0; j < wanted; ++j) {
        Clue clue { std::uniform_int_distribution<int>(1, std::max(1, length / 3))(rng),
            colour(rng) };
        clues.push_back(clue);
        if (MinLength(clues) > length) {
            clues.pop_back();
            break;
        }
    }
    return clues;
}

TEST(LineCounts, AgreesWithEnumerationOnRandomLines)
{
    std::mt19937 rng(20261215);
    int fitting = 0;
    int contradictory = 0;
    for (int round = 0; round < 20000; ++round) {
        const int colours = 1 + round % 5;
        const int length = std::uniform_int_distribution<int>(0, 14)(rng);
        const ClueLine clues = RandomClues(rng, length, colours);
        const LineCells cells = RandomCells(rng, length, colours, clues);
        const bool withBlank = round % 3 != 0;
        const LineCounts expected = EnumerateCounts(cells, clues, colours, withBlank);
        const LineCounts actual = DpCounts(cells, clues, colours, withBlank);
        ASSERT_EQ(actual.placementCount, expected.placementCount)
            << "cells " << TextOf(cells) << " round " << round;
        ASSERT_EQ(actual.valueCounts, expected.valueCounts)
            << "cells " << TextOf(cells) << " round " << round;
        (expected.placementCount > 0 ? fitting : contradictory) += 1;
    }
    // Both kinds of line must have been exercised for the comparison to mean anything.
    EXPECT_GT(fitting, 1000);
    EXPECT_GT(contradictory, 1000);
}

// Binomial coefficient by Pascal's rule, capped far above the counter limits.
std::uint64_t Binomial(int n, int k)
{
    constexpr std::uint64_t cap = std::uint64_t { 1 } << 62;
    std::vector<std::uint64_t> row(static_cast<std::size_t>(k) + 1, 0);
    row[0] = 1;
    for (int i = 1; i <= n; ++i) {
        for (int j = std::min(i, k); j >= 1; --j)
            row[static_cast<std::size_t>(j)] = std::min(
                cap, row[static_cast<std::size_t>(j)] + row[static_cast<std::size_t>(j) - 1]);
    }
    return row[static_cast<std::size_t>(k)];
}

// n single cells of alternating colours in L undecided cells: C(L, n) arrangements, C(L-1, n)
// of them with any given cell blank. The counts saturate just like one-by-one counting.
TEST(LineCounts, SaturatesAtTheCounterLimits)
{
    const std::pair<int, int> sizes[]
        = { { 34, 17 }, { 35, 17 }, { 33, 16 }, { 36, 18 }, { 200, 60 }, { 40, 3 } };
    for (const auto &[length, count] : sizes) {
        ClueLine clues;
        for (int j = 0; j < count; ++j)
            clues.push_back(Clue { 1, j % 2 });
        const LineCells cells(static_cast<std::size_t>(length), CELL_UNDECIDED);
        const LineCounts counts = DpCounts(cells, clues, 2, true);
        const auto all = Binomial(length, count);
        const auto blank = Binomial(length - 1, count);
        EXPECT_EQ(counts.placementCount, std::min<std::uint64_t>(all, PLACEMENT_COUNT_LIMIT))
            << length << " " << count;
        for (int p = 0; p < length; ++p)
            ASSERT_EQ(counts.Count(2, p), std::min<std::uint64_t>(blank, VALUE_COUNT_LIMIT))
                << length << " " << count << " at " << p;
    }
}

TEST(LineCounts, GivesUpWhenStopped)
{
    ManualResetEvent stop(true);
    LineCounts counts;
    EXPECT_FALSE(
        CountLinePlacements(CellsFrom("?????"), CluesFrom("1A 1A"), 2, true, &stop, counts));
}

} // namespace
