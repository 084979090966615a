// The grid's line versions, which let the search skip lines nothing touched, and the shares of
// decided lines, which the search takes without counting.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solver/arrangement_shares.h"
#include "solver/domain_grid.h"
#include "solver/random_picture.h"

namespace {

std::vector<std::uint64_t> LineSets(const DomainGrid &grid, int line)
{
    std::vector<std::uint64_t> sets(static_cast<std::size_t>(grid.LineLength(line)) * grid.Words());
    grid.CopyLine(line, sets.data());
    return sets;
}

// Random narrowing and undoing, with 3 colours (one word) and 70 (two words a set): a line
// whose version stayed has the same sets, and a line whose sets changed has a new version.
TEST(DomainGrid, LineVersionFollowsEveryChangeToItsCells)
{
    for (const int colours : { 3, 70 }) {
        SCOPED_TRACE(colours);
        std::mt19937 rng(static_cast<std::uint32_t>(colours));
        DomainGrid grid;
        grid.Reset(7, 5, colours);
        const int lines = grid.Width() + grid.Height();
        std::vector<std::size_t> marks;
        for (int step = 0; step < 3000; ++step) {
            std::vector<std::vector<std::uint64_t>> before;
            std::vector<std::uint64_t> versions;
            for (int line = 0; line < lines; ++line) {
                before.push_back(LineSets(grid, line));
                versions.push_back(grid.LineVersion(line));
            }
            const std::size_t cell = rng() % grid.CellCount();
            const unsigned action = rng() % 4;
            if (action == 0 && !marks.empty()) {
                grid.Undo(marks.back());
                marks.pop_back();
            } else if (action == 1) {
                marks.push_back(grid.Mark());
            } else {
                std::vector<std::uint64_t> keep(grid.Words());
                for (std::uint64_t &word : keep)
                    word = (std::uint64_t { rng() } << 32) | rng();
                grid.Narrow(cell, keep.data());
            }
            for (int line = 0; line < lines; ++line) {
                const auto index = static_cast<std::size_t>(line);
                const bool same = LineSets(grid, line) == before[index];
                if (grid.LineVersion(line) == versions[index]) {
                    EXPECT_TRUE(same) << "step " << step << " line " << line;
                }
                if (!same) {
                    EXPECT_GT(grid.LineVersion(line), versions[index]);
                }
            }
        }
    }
}

// A line with every cell decided has one arrangement when it is its clues' picture and none
// when one cell differs; each decided cell's value then has the whole share.
TEST(ArrangementShares, DecidedLinesHaveOneArrangementOrNone)
{
    for (const int colours : { 1, 3 }) {
        SCOPED_TRACE(colours);
        const RandomPictureShape shape { 9, 6, colours, 60,
            7u + static_cast<std::uint32_t>(colours) };
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        const Puzzle puzzle = PuzzleOfPicture(shape, picture);
        DomainGrid grid;
        grid.Reset(shape.width, shape.height, colours);
        for (std::size_t cell = 0; cell < picture.size(); ++cell)
            grid.Fix(cell, DomainValueOf(picture[cell]));
        ArrangementShares shares;
        shares.Reset(puzzle, grid);
        ASSERT_TRUE(shares.Compute(puzzle, grid, [] { return false; }));
        for (int line = 0; line < grid.Width() + grid.Height(); ++line)
            EXPECT_EQ(shares.Arrangements(line), 1u) << "line " << line;
        for (std::size_t cell = 0; cell < picture.size(); ++cell) {
            for (int value = 0; value <= colours; ++value) {
                const double expected = value == DomainValueOf(picture[cell]) ? 1.0 : 0.0;
                EXPECT_EQ(shares.LineShare(true, cell, value), expected);
                EXPECT_EQ(shares.LineShare(false, cell, value), expected);
            }
        }

        // The grid set again with cell (4, 2) turned to another value, the shares kept: its row
        // and column fit no longer, the others do.
        const std::size_t changed = 2 * static_cast<std::size_t>(shape.width) + 4;
        const int other = (DomainValueOf(picture[changed]) + 1) % (colours + 1);
        grid.Reset(shape.width, shape.height, colours);
        for (std::size_t cell = 0; cell < picture.size(); ++cell)
            grid.Fix(cell, cell == changed ? other : DomainValueOf(picture[cell]));
        ASSERT_TRUE(shares.Compute(puzzle, grid, [] { return false; }));
        for (int line = 0; line < grid.Width() + grid.Height(); ++line) {
            const bool crosses = line == grid.ColumnOf(changed) || line == grid.RowOf(changed);
            EXPECT_EQ(shares.Arrangements(line), crosses ? 0u : 1u) << "line " << line;
        }
        EXPECT_EQ(shares.LineShare(false, changed, other), 0.0);
    }
}

} // namespace
