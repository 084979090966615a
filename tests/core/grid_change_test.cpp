// Whole-grid changes: clearing, putting a complete grid in place, and what an analysis wrote
// since a snapshot; each lists only the cells that differ and can be taken back.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "model/grid_change.h"
#include "model/puzzle_file.h"

namespace {

// 4 x 3, two colours, a few decided cells and one clue.
Puzzle Picture()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 4, 3);
    p.colors.push_back(MakeColorRef(200, 0, 0));
    p.lines[0] = { Clue { 1, 1 } };
    p.SetCell(0, 0, 1);
    p.SetCell(3, 0, CELL_BLANK);
    p.SetCell(2, 2, 0);
    return p;
}

std::vector<std::int16_t> CellsOf(const Puzzle &p)
{
    return p.cells;
}

} // namespace

TEST(GridChange, ClearListsOnlyDecidedCellsAndTakesBack)
{
    const Puzzle before = Picture();
    const PuzzleChange change = ClearCells(before);
    ASSERT_EQ(change.cells.size(), 3u);
    EXPECT_TRUE(change.lines.empty());
    EXPECT_FALSE(change.colorsChanged);

    Puzzle p = before;
    ApplyChange(p, change);
    EXPECT_FALSE(HasDecidedCell(p));
    EXPECT_EQ(p.lines, before.lines);
    RevertChange(p, change);
    EXPECT_EQ(p, before);

    // A clear picture gives an empty change.
    Puzzle empty;
    MakeEmptyPuzzle(empty, 5, 5);
    EXPECT_TRUE(ClearCells(empty).IsEmpty());
}

TEST(GridChange, ReplaceRefusesGridsAFileCannotHold)
{
    const Puzzle p = Picture();
    struct Row
    {
        const char *name;
        std::vector<std::int16_t> cells;
        bool accepted;
    };
    std::vector<std::int16_t> unregistered = CellsOf(p);
    unregistered[5] = 2; // only colours 0 and 1 exist
    std::vector<std::int16_t> belowUndecided = CellsOf(p);
    belowUndecided[0] = -3;
    std::vector<std::int16_t> allStates(12, CELL_BLANK);
    allStates[1] = CELL_UNDECIDED;
    allStates[2] = 1;
    const Row rows[] = {
        { "same grid", CellsOf(p), true },
        { "every state and colour", allStates, true },
        { "one cell short", std::vector<std::int16_t>(11, CELL_BLANK), false },
        { "one cell too many", std::vector<std::int16_t>(13, CELL_BLANK), false },
        { "unregistered colour", unregistered, false },
        { "code below undecided", belowUndecided, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<PuzzleChange> change = ReplaceCells(p, row.cells);
        ASSERT_EQ(change.has_value(), row.accepted);
        if (!change)
            continue;
        Puzzle q = p;
        ApplyChange(q, *change);
        EXPECT_EQ(q.cells, row.cells);
        EXPECT_TRUE(IsPuzzleConsistent(q));
    }
}

TEST(GridChange, OneCellOfALargeGridCostsOneEntry)
{
    Puzzle p;
    MakeEmptyPuzzle(p, 200, 200);
    std::vector<std::int16_t> cells = p.cells;
    cells[p.CellIndex(123, 77)] = 0;
    const std::optional<PuzzleChange> change = ReplaceCells(p, cells);
    ASSERT_TRUE(change);
    ASSERT_EQ(change->cells.size(), 1u);
    EXPECT_EQ(change->cells[0].index, static_cast<std::int32_t>(p.CellIndex(123, 77)));
    EXPECT_EQ(change->cells[0].before, CELL_UNDECIDED);
    EXPECT_EQ(change->cells[0].after, 0);
}

TEST(GridChange, CellsChangedSinceSnapshotTakeTheGridBack)
{
    Puzzle p = Picture();
    const std::vector<std::int16_t> snapshot = p.cells;
    const Puzzle atSnapshot = p;
    // What an analysis does: cells written in place, clues and colours untouched.
    p.SetCell(1, 1, CELL_BLANK);
    p.SetCell(0, 0, 1); // written with the value it had
    p.SetCell(3, 2, 1);
    const Puzzle after = p;

    const PuzzleChange change = CellsChangedSince(snapshot, p);
    EXPECT_EQ(change.cells.size(), 2u);
    EXPECT_TRUE(change.lines.empty());
    RevertChange(p, change);
    EXPECT_EQ(p, atSnapshot);
    ApplyChange(p, change);
    EXPECT_EQ(p, after);
}

// Random whole-grid changes, undone and redone in random order, against the grids the test
// keeps itself: every grid seen is one that was made, and every one is consistent.
TEST(GridChange, RandomChangesUndoneAndRedone)
{
    std::mt19937 rng(20240611);
    Puzzle p = Picture();
    std::vector<Puzzle> states { p };
    std::vector<PuzzleChange> steps;
    std::size_t at = 0;
    for (int round = 0; round < 2000; ++round) {
        const int action = std::uniform_int_distribution<int>(0, 9)(rng);
        if (action < 2 && at > 0) {
            RevertChange(p, steps[--at]);
        } else if (action < 4 && at < steps.size()) {
            ApplyChange(p, steps[at++]);
        } else {
            std::vector<std::int16_t> cells = p.cells;
            const int count = std::uniform_int_distribution<int>(0, 4)(rng);
            for (int i = 0; i < count; ++i) {
                cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)]
                    = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-2, 1)(rng));
            }
            const PuzzleChange change = action == 9 ? ClearCells(p) : *ReplaceCells(p, cells);
            ApplyChange(p, change);
            steps.resize(at);
            states.resize(at + 1);
            steps.push_back(change);
            states.push_back(p);
            ++at;
        }
        ASSERT_EQ(p, states[at]) << "round " << round;
        ASSERT_TRUE(IsPuzzleConsistent(p));
    }
}
