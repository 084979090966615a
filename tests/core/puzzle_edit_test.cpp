// Renumbering of cells and clue colours after a colour is deleted.
#include <gtest/gtest.h>

#include <vector>

#include "model/puzzle.h"

namespace {

Puzzle RowOfCells(const std::vector<int> &codes)
{
    Puzzle p;
    p.width = static_cast<int>(codes.size());
    p.height = 1;
    for (int code : codes)
        p.cells.push_back(static_cast<std::int16_t>(code));
    p.lines.resize(codes.size() + 1);
    return p;
}

std::vector<int> CodesOf(const Puzzle &p)
{
    std::vector<int> codes;
    for (int x = 0; x < p.width; ++x)
        codes.push_back(p.Cell(x, 0));
    return codes;
}

std::vector<int> ColorsOf(const ClueLine &line)
{
    std::vector<int> colors;
    for (const Clue &clue : line)
        colors.push_back(clue.color);
    return colors;
}

} // namespace

TEST(PuzzleEdit, RemoveColorFromCells)
{
    struct Case
    {
        int index;
        std::vector<int> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        // The deleted colour becomes undecided, higher ones close the gap, the states stay.
        { 1, { 0, 1, 2, CELL_BLANK, CELL_UNDECIDED },
            { 0, CELL_UNDECIDED, 1, CELL_BLANK, CELL_UNDECIDED } },
        { 0, { 0, 1, 2, 0 }, { CELL_UNDECIDED, 0, 1, CELL_UNDECIDED } },
        { 2, { 0, 1, 2, 3 }, { 0, 1, CELL_UNDECIDED, 2 } },
        { 5, { 0, 1, 2 }, { 0, 1, 2 } },
    };
    for (const Case &c : cases) {
        Puzzle p = RowOfCells(c.before);
        p.RemoveColorFromCells(c.index);
        EXPECT_EQ(CodesOf(p), c.after) << "deleting " << c.index;
    }
}

TEST(PuzzleEdit, RemoveColorFromClues)
{
    struct Case
    {
        int index;
        std::vector<int> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        // Clues of the deleted colour fall to colour 0, higher colours move down one.
        { 1, { 0, 1, 2 }, { 0, 0, 1 } },
        { 0, { 0, 1, 2, 0 }, { 0, 0, 1, 0 } },
        { 2, { 2, 3, 1 }, { 0, 2, 1 } },
        { 4, { 0, 1, 2 }, { 0, 1, 2 } },
        { 1, {}, {} },
    };
    for (const Case &c : cases) {
        ClueLine line;
        for (int color : c.before)
            line.push_back({ 3, color });
        line.RemoveColor(c.index);
        EXPECT_EQ(ColorsOf(line), c.after) << "deleting " << c.index;
        for (const Clue &clue : line)
            EXPECT_EQ(clue.length, 3) << "lengths are not touched";
    }
}
