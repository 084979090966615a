// The editing rules without a window: fills of cells and clue colours, typed clue numbers and
// replayed colour records, each checked by applying and reverting the change it returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/edit_rules.h"

namespace {

constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);
constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
constexpr ColorRef kBlue = MakeColorRef(0, 0, 255);

// 4 x 3, three colours. Column 0 has clues 1 (red), 2 (blue) from the top; row 1 has 3 (black).
Puzzle SmallPuzzle()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 4, 3);
    p.colors = { kBlack, kRed, kBlue };
    p.lines[0] = { { 1, 1 }, { 2, 2 } };
    p.lines[4 + 1] = { { 3, 0 } };
    p.SetCell(0, 0, 1);
    p.SetCell(1, 0, 2);
    p.SetCell(2, 0, CELL_BLANK);
    return p;
}

std::vector<int> RowCodes(const Puzzle &p, int y)
{
    std::vector<int> codes;
    for (int x = 0; x < p.width; ++x)
        codes.push_back(p.Cell(x, y));
    return codes;
}

// Applies the change to the puzzle it was made from and checks that reverting restores it.
Puzzle Applied(const Puzzle &before, const PuzzleChange &change)
{
    Puzzle after = before;
    ApplyChange(after, change);
    Puzzle back = after;
    RevertChange(back, change);
    EXPECT_EQ(back, before);
    EXPECT_EQ(ChangeBetween(before, after), change);
    return after;
}

} // namespace

TEST(EditRules, FillCellsWritesTheRectangleInEitherDirection)
{
    const Puzzle p = SmallPuzzle();
    const auto change = FillCells(p, { 2, 0 }, { 1, 0 }, 0);
    ASSERT_TRUE(change);
    // Only cells that differ are listed: (0,0)..(2,0) and (0,1)..(2,1), all changed here.
    EXPECT_EQ(change->cells.size(), 6u);
    const Puzzle after = Applied(p, *change);
    EXPECT_EQ(RowCodes(after, 0), (std::vector<int> { 0, 0, 0, CELL_UNDECIDED }));
    EXPECT_EQ(RowCodes(after, 1), (std::vector<int> { 0, 0, 0, CELL_UNDECIDED }));
    EXPECT_EQ(RowCodes(after, 2), RowCodes(p, 2));
    EXPECT_EQ(after.lines, p.lines);
}

TEST(EditRules, FillRefusesCodesThatNameNoColourOrState)
{
    const Puzzle p = SmallPuzzle();
    struct Case
    {
        const char *name;
        bool inClues;
        int code;
        bool accepted;
    };
    const Case cases[] = {
        { "grid, undecided", false, CELL_UNDECIDED, true },
        { "grid, blank", false, CELL_BLANK, true },
        { "grid, last colour", false, 2, true },
        { "grid, unregistered colour", false, 3, false },
        { "clues, undecided", true, CELL_UNDECIDED, false },
        { "clues, blank", true, CELL_BLANK, false },
        { "clues, colour 0", true, 0, true },
        { "clues, unregistered colour", true, 3, false },
    };
    for (const Case &c : cases) {
        const auto change = c.inClues ? FillClues(p, true, { 0, 0 }, { 1, 1 }, c.code)
                                      : FillCells(p, { 0, 0 }, { 0, 0 }, c.code);
        EXPECT_EQ(change.has_value(), c.accepted) << c.name;
    }
}

TEST(EditRules, FillCluesCountsSlotsFromTheGrid)
{
    const Puzzle p = SmallPuzzle();
    struct Case
    {
        const char *name;
        bool columns;
        IndexRange lines;
        IndexRange distances;
        ClueLine column0;
        ClueLine row1;
    };
    const Case cases[] = {
        // Distance 1 is the last clue of the line, the one next to the grid.
        { "next to the grid", true, { 0, 0 }, { 1, 1 }, { { 1, 1 }, { 2, 0 } }, { { 3, 0 } } },
        { "farther out", true, { 0, 0 }, { 2, 2 }, { { 1, 0 }, { 2, 2 } }, { { 3, 0 } } },
        { "both, range reversed", true, { 0, 0 }, { 2, 1 }, { { 1, 0 }, { 2, 0 } }, { { 3, 0 } } },
        // Beyond a line's clues the slots are empty; lines without clues are left alone.
        { "past the clues", true, { 0, 3 }, { 3, 5 }, { { 1, 1 }, { 2, 2 } }, { { 3, 0 } } },
        { "rows", false, { 0, 2 }, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { { 3, 0 } } },
    };
    for (const Case &c : cases) {
        const auto change = FillClues(p, c.columns, c.lines, c.distances, 0);
        ASSERT_TRUE(change) << c.name;
        const Puzzle after = Applied(p, *change);
        EXPECT_EQ(after.lines[0], c.column0) << c.name;
        EXPECT_EQ(after.lines[4 + 1], c.row1) << c.name;
        EXPECT_EQ(after.cells, p.cells) << c.name;
    }
    // Recolouring row 1's clue lists exactly that line.
    const auto row = FillClues(p, false, { 1, 1 }, { 1, 1 }, 2);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->lines.size(), 1u);
    EXPECT_EQ(row->lines[0].line, 4 + 1);
    EXPECT_EQ(row->lines[0].after, (ClueLine { { 3, 2 } }));
}

TEST(EditRules, StoreClueTextKeepsColoursOnlyWhenTheCountStays)
{
    const Puzzle p = SmallPuzzle();
    struct Case
    {
        const char *name;
        bool column;
        int index;
        std::string text;
        ClueLine expected;
    };
    const Case cases[] = {
        { "same count keeps colours", true, 0, "4 5", { { 4, 1 }, { 5, 2 } } },
        { "new count starts at colour 0", true, 0, "1,1,1", { { 1, 0 }, { 1, 0 }, { 1, 0 } } },
        { "zeros dropped, line emptied", false, 1, "0", {} },
        { "a row", false, 2, "2 x 1", { { 2, 0 }, { 1, 0 } } },
    };
    for (const Case &c : cases) {
        const PuzzleChange change = StoreClueText(p, c.column, c.index, c.text);
        const Puzzle after = Applied(p, change);
        EXPECT_EQ(after.LineClues(c.column, c.index), c.expected) << c.name;
    }
    // Storing what the line already says changes nothing.
    EXPECT_TRUE(StoreClueText(p, true, 0, "1, 2").IsEmpty());
}

TEST(EditRules, ReplayColorOpsRenumbersCellsCluesAndTheCurrentColour)
{
    const Puzzle p = SmallPuzzle();
    struct Case
    {
        const char *name;
        std::vector<ColorOp> ops;
        int current;
        std::vector<ColorRef> colors;
        std::vector<int> row0;
        ClueLine column0;
        int currentAfter;
    };
    const std::vector<int> row0 = RowCodes(p, 0);
    const Case cases[] = {
        { "delete the middle colour", { { COLOR_OP_DELETE, 1, 0 } }, 2, { kBlack, kBlue },
            { CELL_UNDECIDED, 1, CELL_BLANK, CELL_UNDECIDED }, { { 1, 0 }, { 2, 1 } }, 1 },
        { "delete the current colour", { { COLOR_OP_DELETE, 2, 0 } }, 2, { kBlack, kRed },
            { 1, CELL_UNDECIDED, CELL_BLANK, CELL_UNDECIDED }, { { 1, 1 }, { 2, 0 } }, 0 },
        // Indices count in the list as it is when the record is replayed.
        { "add, change, delete in turn",
            { { COLOR_OP_ADD, -1, kRed }, { COLOR_OP_CHANGE, 3, kBlue },
                { COLOR_OP_DELETE, 0, 0 } },
            0, { kRed, kBlue, kBlue }, { 0, 1, CELL_BLANK, CELL_UNDECIDED }, { { 1, 0 }, { 2, 1 } },
            0 },
        { "indices past the list skipped",
            { { COLOR_OP_DELETE, 3, 0 }, { COLOR_OP_CHANGE, -1, kRed } }, 1,
            { kBlack, kRed, kBlue }, row0, { { 1, 1 }, { 2, 2 } }, 1 },
    };
    for (const Case &c : cases) {
        const ColorOpsOutcome outcome = ReplayColorOps(p, c.ops, c.current);
        const Puzzle after = Applied(p, outcome.change);
        EXPECT_EQ(after.colors, c.colors) << c.name;
        EXPECT_EQ(RowCodes(after, 0), c.row0) << c.name;
        EXPECT_EQ(after.lines[0], c.column0) << c.name;
        EXPECT_EQ(outcome.currentColor, c.currentAfter) << c.name;
    }
}

TEST(EditRules, ReplayColorOpsNamesColoursAndKeepsNamesWithTheirColours)
{
    Puzzle p = SmallPuzzle();
    p.metadata.colorNames = { "ink", "", "sky" };
    struct Case
    {
        const char *name;
        std::vector<ColorOp> ops;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        { "name a colour", { { COLOR_OP_NAME, 1, 0, "rose" } }, { "ink", "rose", "sky" } },
        { "clear a name", { { COLOR_OP_NAME, 2, 0, "" } }, { "ink" } },
        { "names follow a deletion", { { COLOR_OP_NAME, 1, 0, "rose" }, { COLOR_OP_DELETE, 0, 0 } },
            { "rose", "sky" } },
        { "a name on an added colour",
            { { COLOR_OP_ADD, -1, kRed }, { COLOR_OP_NAME, 3, 0, "red" } },
            { "ink", "", "sky", "red" } },
        { "invalid UTF-8 dropped",
            { { COLOR_OP_NAME, 0, 0,
                "a\xFF\xFE"
                "b" } },
            { "ab", "", "sky" } },
        { "too long: cut to the limit",
            { { COLOR_OP_NAME, 0, 0, std::string(METADATA_COLOR_NAME_MAX + 9, 'x') } },
            { std::string(METADATA_COLOR_NAME_MAX, 'x'), "", "sky" } },
        { "index past the list skipped", { { COLOR_OP_NAME, 3, 0, "none" } },
            { "ink", "", "sky" } },
    };
    for (const Case &c : cases) {
        const Puzzle after = Applied(p, ReplayColorOps(p, c.ops, 0).change);
        EXPECT_EQ(after.metadata.colorNames, c.names) << c.name;
        EXPECT_TRUE(IsMetadataValid(after.metadata, after.colors.size())) << c.name;
    }
}
