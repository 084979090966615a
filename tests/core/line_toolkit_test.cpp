/*
 * Pins down the small line operations that the solvers and the reference enumeration are built
 * from, mostly through tables of short lines written as text. Clues and cells are parsed from
 * strings, passed to one operation, and turned back into text for comparison. The placement tests
 * walk the arrangements from both ends, since stepping, ordering and rendering must agree on what
 * a list of shifts means. Several tests start with junk in the output argument to show that it is
 * replaced, not added to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/line_toolkit.h"
#include "solver_fixtures.h"

namespace {

using Shifts = std::vector<std::int32_t>;

TEST(LineToolkit, MinLengthAndGaps)
{
    struct Case
    {
        std::string clues;
        int minLength;
        std::vector<int> gaps; // NeedsGap for j = 0 .. n (n is past the end)
    };
    // A gap belongs to the later clue of an equal-coloured pair: in "3A 2A" index 1 needs one,
    // giving 3 + 1 + 2 = 6 cells. Index 0 has no clue before it and index n no clue at all, so
    // both answer 0.
    const Case cases[] = {
        { "3A 2A", 6, { 0, 1, 0 } },
        { "3A 2B", 5, { 0, 0, 0 } },
        { "", 0, { 0 } },
        { "1A 1B 1B 1A", 5, { 0, 0, 1, 0, 0 } },
        { "2C", 2, { 0, 0 } },
    };
    for (const Case &c : cases) {
        const ClueLine clues = CluesFrom(c.clues);
        EXPECT_EQ(MinLength(clues), c.minLength) << c.clues;
        for (std::size_t j = 0; j < c.gaps.size(); ++j)
            EXPECT_EQ(NeedsGap(clues, static_cast<int>(j)), c.gaps[j]) << c.clues << " j=" << j;
    }
}

// The starting placement is recorded before the first step, so even a line without clues yields
// one arrangement, the empty one.
std::vector<Shifts> WalkForward(int n, int slack)
{
    Placement p;
    p.Reset(n, slack, true);
    std::vector<Shifts> seen { p.shifts };
    while (p.Next())
        seen.push_back(p.shifts);
    return seen;
}

// Starts from the last arrangement, where every shift equals the slack, and steps down.
std::vector<Shifts> WalkBackward(int n, int slack)
{
    Placement p;
    p.Reset(n, slack, false);
    std::vector<Shifts> seen { p.shifts };
    while (p.Prev())
        seen.push_back(p.shifts);
    return seen;
}

TEST(LineToolkit, PlacementOrderForTwoCluesSlackTwo)
{
    // A shift is how far a clue lies from its leftmost place, and no clue may be shifted less than
    // the one before it. So after { 0, 2 } comes { 1, 1 }, not { 1, 0 }.
    const std::vector<Shifts> forward { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 1 }, { 1, 2 },
        { 2, 2 } };
    EXPECT_EQ(WalkForward(2, 2), forward);
    const std::vector<Shifts> backward(forward.rbegin(), forward.rend());
    EXPECT_EQ(WalkBackward(2, 2), backward);
}

TEST(LineToolkit, EnumerationVisitsEveryArrangementOnceInOrder)
{
    // C(slack + n, n) arrangements, strictly increasing, each within the invariant.
    const auto binomial = [](int a, int b) {
        long long r = 1;
        // The division leaves no remainder, as r is itself a binomial coefficient after each step.
        // For binomial(7, 2) it goes 1, 6, 21.
        for (int i = 1; i <= b; ++i)
            r = r * (a - b + i) / i;
        return r;
    };
    for (int n = 0; n <= 4; ++n) {
        for (int slack = 0; slack <= 5; ++slack) {
            const std::vector<Shifts> seen = WalkForward(n, slack);
            EXPECT_EQ(static_cast<long long>(seen.size()), binomial(slack + n, n))
                << "n=" << n << " slack=" << slack;
            for (std::size_t i = 0; i < seen.size(); ++i) {
                for (int j = 0; j < n; ++j) {
                    // Equal shifts are allowed, but a smaller one would push a clue into its
                    // predecessor or the gap between them.
                    EXPECT_GE(seen[i][j], j == 0 ? 0 : seen[i][j - 1]);
                    EXPECT_LE(seen[i][j], slack);
                }
                if (i > 0) {
                    Placement a { slack, seen[i - 1] };
                    Placement b { slack, seen[i] };
                    EXPECT_LT(ComparePlacements(a, b), 0);
                    EXPECT_GT(ComparePlacements(b, a), 0);
                    EXPECT_EQ(ComparePlacements(a, a), 0);
                }
            }
            // Reversed, the backward walk must match the forward one exactly, so Prev undoes every
            // step of Next.
            std::vector<Shifts> back = WalkBackward(n, slack);
            std::reverse(back.begin(), back.end());
            EXPECT_EQ(back, seen) << "n=" << n << " slack=" << slack;
        }
    }
}

TEST(LineToolkit, NextAndPrevStopAtTheEndsUnchanged)
{
    // Without clues there is a single arrangement whatever the slack, so neither direction can
    // move.
    Placement none;
    none.Reset(0, 3, true);
    EXPECT_FALSE(none.Next());
    EXPECT_FALSE(none.Prev());
    EXPECT_TRUE(none.shifts.empty());

    Placement last;
    last.Reset(3, 2, false);
    EXPECT_FALSE(last.Next());
    EXPECT_EQ(last.shifts, (Shifts { 2, 2, 2 }));
    Placement first;
    first.Reset(3, 2, true);
    EXPECT_FALSE(first.Prev());
    EXPECT_EQ(first.shifts, (Shifts { 0, 0, 0 }));
}

TEST(LineToolkit, RenderPlacement)
{
    struct Case
    {
        std::string clues;
        int slack;
        Shifts shifts;
        std::string expected;
    };
    // In the last case the leftmost starts are 0, 1 and 4. Shifts of 1, 1 and 2 move them to 1, 2
    // and 6, and the line is the minimum of 5 plus the slack of 2, 7 cells.
    const Case cases[] = {
        { "1A 1A", 1, { 0, 0 }, "A.A." },
        { "1A 1A", 1, { 0, 1 }, "A..A" },
        { "1A 1A", 1, { 1, 1 }, ".A.A" },
        { "2A 2B", 1, { 0, 0 }, "AABB." },
        { "2A 2B", 1, { 1, 1 }, ".AABB" },
        { "2A 2B", 1, { 0, 1 }, "AA.BB" },
        { "", 3, {}, "..." },
        { "1B 2A 1A", 2, { 1, 1, 2 }, ".BAA..A" },
    };
    for (const Case &c : cases) {
        // The old size and contents must not survive: the expected lines are 3 to 7 cells long.
        LineCells out { 7, 7 };
        RenderPlacement(CluesFrom(c.clues), Placement { c.slack, c.shifts }, out);
        EXPECT_EQ(TextOf(out), c.expected) << c.clues;
    }
}

TEST(LineToolkit, OverlapExtremesOfFirstAndLastArrangement)
{
    struct Case
    {
        std::string clues;
        int length;
        std::string expected;
        int cleared;
    };
    // For "3A 1B" in 6 cells the extremes are AAAB.. and ..AAAB. Cell 3 is coloured in both, but B
    // in one and A in the other, so it is cleared as well; only cell 2 agrees, which leaves 5
    // cleared.
    const Case cases[] = {
        { "3A", 4, "?AA?", 2 },
        { "2A 2B", 5, "?A?B?", 3 },
        { "", 4, "....", 0 },
        { "4A", 4, "AAAA", 0 },
        { "1A 1A", 4, "????", 4 },
        { "3A 1B", 6, "??A???", 5 },
        { "1A 1B", 2, "AB", 0 },
    };
    for (const Case &c : cases) {
        const ClueLine clues = CluesFrom(c.clues);
        const int slack = c.length - MinLength(clues);
        Placement p;
        LineCells left;
        LineCells right;
        p.Reset(static_cast<int>(clues.size()), slack, true);
        RenderPlacement(clues, p, left);
        p.Reset(static_cast<int>(clues.size()), slack, false);
        RenderPlacement(clues, p, right);
        // The overlap is written into the left line, and the return value counts the cells that
        // became undecided.
        const int cleared = OverlapExtremes(left, right);
        EXPECT_EQ(TextOf(left), c.expected) << c.clues;
        EXPECT_EQ(cleared, c.cleared) << c.clues;
    }
}

TEST(LineToolkit, RunsOf)
{
    struct Case
    {
        std::string cells;
        std::string runs;
    };
    // A blank ends a run but an undecided cell is skipped, so "A?A" reads as one run of 2, while
    // "A.?.A" gives two runs of 1.
    const Case cases[] = {
        { "AA.AB", "2A 1A 1B" },
        { ".....", "" },
        { "A?A", "2A" },
        { "", "" },
        { "ABBA", "1A 2B 1A" },
        { "..CC", "2C" },
        { "A.?.A", "1A 1A" },
        { "??", "" },
    };
    for (const Case &c : cases) {
        // Starts with a clue that is in none of the cases, so a list that was not emptied first
        // would fail.
        ClueLine out = CluesFrom("9Z");
        RunsOf(CellsFrom(c.cells), out);
        EXPECT_TRUE(SameClues(out, CluesFrom(c.runs))) << c.cells;
    }
}

TEST(LineToolkit, SameClues)
{
    EXPECT_TRUE(SameClues(CluesFrom("1A 2B"), CluesFrom("1A 2B")));
    EXPECT_FALSE(SameClues(CluesFrom("1A 2B"), CluesFrom("1A 2A")));
    EXPECT_FALSE(SameClues(CluesFrom("1A 2B"), CluesFrom("1A 3B")));
    EXPECT_FALSE(SameClues(CluesFrom("1A 2B"), CluesFrom("1A")));
    EXPECT_TRUE(SameClues(CluesFrom(""), CluesFrom("")));
}

TEST(LineToolkit, CellwiseCombinators)
{
    struct Case
    {
        std::string a;
        std::string b;
        bool compatible; // IsCompatible(a, b)
        std::string intersect; // IntersectInto(a, b)
        int cleared;
        std::string filled; // FillUndecided(a, b) and ApplyCommon(a, b)
        int fillCount;
    };
    // In the second case the last cells, B and blank, conflict. Intersecting clears that cell and
    // the first, where only one side is decided, which makes 2. Filling changes only the undecided
    // second cell and leaves the conflicting B alone.
    const Case cases[] = {
        { "AB.?", "AB.?", true, "AB.?", 0, "AB.?", 0 },
        { "A?.B", "?B..", false, "??.?", 2, "AB.B", 1 },
        { "A..?", "B..A", false, "?..?", 1, "A..A", 1 },
        { "????", "AB.A", true, "????", 0, "AB.A", 4 },
        { "....", "????", true, "????", 4, "....", 0 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsCompatible(CellsFrom(c.a), CellsFrom(c.b)), c.compatible) << c.a << c.b;
        LineCells common = CellsFrom(c.a);
        EXPECT_EQ(IntersectInto(common, CellsFrom(c.b)), c.cleared) << c.a << c.b;
        EXPECT_EQ(TextOf(common), c.intersect);

        LineCells cells = CellsFrom(c.a);
        EXPECT_EQ(FillUndecided(cells, CellsFrom(c.b)), c.fillCount);
        EXPECT_EQ(TextOf(cells), c.filled);

        // Needs a fresh copy, as the fill above has already changed the cells. ApplyCommon must
        // decide the same cells and also mark each of them in changed.
        cells = CellsFrom(c.a);
        std::vector<std::int32_t> changed(cells.size(), 0);
        EXPECT_EQ(ApplyCommon(cells, CellsFrom(c.b), changed), c.fillCount);
        EXPECT_EQ(TextOf(cells), c.filled);
        for (std::size_t p = 0; p < cells.size(); ++p)
            EXPECT_EQ(changed[p], c.a[p] == '?' && c.b[p] != '?' ? 1 : 0) << c.a << c.b << p;
    }
    EXPECT_EQ(CountCells(CellsFrom("?A??.A"), CELL_UNDECIDED), 3);
    // Colour 0 is written as 'A' in these texts.
    EXPECT_EQ(CountCells(CellsFrom("?A??.A"), 0), 2);
    EXPECT_EQ(CountCells(CellsFrom("?A??.A"), CELL_BLANK), 1);
}

TEST(LineToolkit, ReadAndWriteLinesInLineOrder)
{
    // Three columns and two rows. With true the index names a column, read from top to bottom;
    // with false it names a row, read from left to right.
    Puzzle p = MakePuzzle({ "", "", "" }, { "", "" }, 3, { "AB?", ".CA" });
    LineCells cells;
    ReadLine(true, 1, p, cells);
    EXPECT_EQ(TextOf(cells), "BC");
    ReadLine(false, 1, p, cells);
    EXPECT_EQ(TextOf(cells), ".CA");

    // Writing replaces decided cells too: the A at the end of row 1 becomes blank. The two lines
    // cross at the top right cell, where the row is written last, so its B stands instead of the
    // C.
    WriteLine(CellsFrom("C."), true, 2, p);
    WriteLine(CellsFrom("BBB"), false, 0, p);
    EXPECT_EQ(GridText(p), (std::vector<std::string> { "BBB", ".C." }));
}

} // namespace
