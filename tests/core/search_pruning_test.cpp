// The search with its cut subtrees against the plain search on many small random puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "solver/candidates.h"
#include "solver/derive_clues.h"
#include "solver/grid_snapshot.h"
#include "solver/line_counts.h"
#include "solver/line_toolkit.h"
#include "solver/phases.h"
#include "solver/search_order.h"
#include "solver/search_pruning.h"
#include "solver_fixtures.h"

namespace {

// Called in phase 5 when a trial's subtree is done with, with the grid of the trial's node.
using ExhaustedTrial = std::function<void(const Puzzle &node, int x, int y, int colour)>;

// Trials and depth-first search without any cutting, step by step as the search is defined.
SolverResult PlainSearch(
    Puzzle &puzzle, SolverNotifyTarget *target, const ExhaustedTrial &exhausted = {})
{
    const CandidateCoding coding(puzzle);
    std::vector<CandidateCode> list;
    std::vector<double> scores;
    const SolverResult collected = CollectCandidates(puzzle, nullptr, list, &scores, false);
    if (collected != SOLVE_COMPLETED)
        return collected;
    CombSortByScore(list, scores, nullptr);
    if (list.empty())
        return SOLVE_CONTRADICTION;
    GridSnapshot saved;
    saved.Take(puzzle);
    auto trial = [&](CandidateCode code, SolverNotifyTarget *lines) {
        const int x = coding.ColumnOf(code);
        const int y = coding.RowOf(code);
        puzzle.SetCell(x, y, coding.CellCodeOf(code));
        target->Send(WMU_LINE_BEGIN, NOTIFY_CELL, (static_cast<long>(y) << 16) | x);
        return SolveLines(puzzle, lines, nullptr, x, y);
    };
    for (std::size_t i = 0; i < list.size();) {
        const SolverResult r = trial(list[i], target);
        if (r == SOLVE_ALREADY_COMPLETE || r == SOLVE_COMPLETED)
            return SOLVE_COMPLETED;
        saved.RestoreTo(puzzle);
        if (r == SOLVE_CONTRADICTION)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
        target->Send(WMU_LINE_END, NOTIFY_GRID, 0);
    }
    target->Send(WMU_PHASE_CHANGED, 5, 0);
    std::vector<int> stack { -1 };
    std::vector<GridSnapshot> snapshots;
    while (!stack.empty()) {
        std::size_t start = 0;
        const int top = stack.back();
        stack.pop_back();
        if (top == -1) {
            if (!stack.empty())
                start = static_cast<std::size_t>(stack.back()) + 1;
        } else {
            start = static_cast<std::size_t>(top) + 1;
            snapshots.back().RestoreTo(puzzle);
            snapshots.pop_back();
            target->Send(WMU_LINE_END, NOTIFY_GRID, 0);
            const CandidateCode done = list[static_cast<std::size_t>(top)];
            if (exhausted)
                exhausted(puzzle, coding.ColumnOf(done), coding.RowOf(done), coding.ValueOf(done));
        }
        std::size_t j = start;
        while (j < list.size()
            && puzzle.Cell(coding.ColumnOf(list[j]), coding.RowOf(list[j])) != CELL_UNDECIDED)
            ++j;
        if (j == list.size())
            continue;
        stack.push_back(static_cast<int>(j));
        snapshots.emplace_back();
        snapshots.back().Take(puzzle);
        const SolverResult r = trial(list[j], nullptr);
        if (r == SOLVE_ALREADY_COMPLETE || r == SOLVE_COMPLETED)
            return SOLVE_COMPLETED;
        if (r != SOLVE_CONTRADICTION)
            stack.push_back(-1);
    }
    saved.RestoreTo(puzzle);
    return SOLVE_NO_PROGRESS;
}

bool IsSubsequence(const std::vector<Notification> &part, const std::vector<Notification> &all)
{
    std::size_t k = 0;
    for (const Notification &n : all) {
        if (k < part.size() && part[k] == n)
            ++k;
    }
    return k == part.size();
}

// The cells on trial in phase 5 when the search ended: each trial announced pushes its cell,
// each restored grid pops one.
std::vector<long> FinalPath(const std::vector<Notification> &events)
{
    std::vector<long> path;
    bool phaseFive = false;
    for (const Notification &n : events) {
        phaseFive = phaseFive || n.msg == WMU_PHASE_CHANGED;
        if (!phaseFive)
            continue;
        if (n.msg == WMU_LINE_BEGIN && n.wParam == NOTIFY_CELL)
            path.push_back(n.lParam);
        else if (n.msg == WMU_LINE_END && n.wParam == NOTIFY_GRID && !path.empty())
            path.pop_back();
    }
    return path;
}

int BacktracksInPhaseFive(const std::vector<Notification> &events)
{
    const auto phaseFive
        = std::find(events.begin(), events.end(), Notification { false, WMU_PHASE_CHANGED, 5, 0 });
    return static_cast<int>(
        std::count(phaseFive, events.end(), Notification { false, WMU_LINE_END, NOTIFY_GRID, 0 }));
}

// A random picture's own clues (sometimes with one clue spoiled), every cell undecided, taken
// through phases 1 to 3 so that what is left needs the search.
bool RandomPuzzleForSearch(std::mt19937 &rng, Puzzle &puzzle)
{
    const int width = std::uniform_int_distribution<int>(4, 6)(rng);
    const int height = std::uniform_int_distribution<int>(4, 6)(rng);
    const int colours = std::uniform_int_distribution<int>(1, 2)(rng);
    MakeEmptyPuzzle(puzzle, width, height);
    puzzle.colors.assign(static_cast<std::size_t>(colours), 0);
    std::uniform_int_distribution<int> value(CELL_BLANK, colours - 1);
    std::uniform_int_distribution<int> colour(0, colours - 1);
    const int percentBlank = std::uniform_int_distribution<int>(30, 80)(rng);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            puzzle.SetCell(x, y, percent(rng) < percentBlank ? CELL_BLANK : colour(rng));
    }
    DeriveClues(puzzle);
    if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) {
        // Rows of a second picture, one cell different: no picture may fit both, and
        // whether one does is left to the search (the colour totals are not compared here).
        Puzzle other = puzzle;
        other.SetCell(std::uniform_int_distribution<int>(0, width - 1)(rng),
            std::uniform_int_distribution<int>(0, height - 1)(rng), value(rng));
        DeriveClues(other);
        for (int row = 0; row < height; ++row)
            puzzle.LineClues(false, row) = other.LineClues(false, row);
    }
    for (std::int16_t &cell : puzzle.cells)
        cell = CELL_UNDECIDED;
    for (auto phase : { 1, 2, 3 }) {
        const SolverResult r = phase == 1 ? OverlapLines(puzzle, nullptr, nullptr)
            : phase == 2                  ? SolveLines(puzzle, nullptr, nullptr, -1, -1)
                                          : FixSingleCandidates(puzzle, nullptr, nullptr);
        if (r != SOLVE_NO_PROGRESS && r != SOLVE_PROGRESS)
            return false;
    }
    return true;
}

TEST(SearchPruning, ReachesWhatThePlainSearchReaches)
{
    std::mt19937 rng(4242);
    int searched = 0;
    int solved = 0;
    int failed = 0;
    int shorter = 0;
    int backtracked = 0;
    while (searched < 300) {
        Puzzle start;
        if (!RandomPuzzleForSearch(rng, start))
            continue;
        ++searched;
        Puzzle plain = start;
        RecordingTarget plainTarget;
        const SolverResult expected = PlainSearch(plain, &plainTarget);
        Puzzle cut = start;
        RecordingTarget cutTarget;
        ASSERT_EQ(SearchCandidates(cut, &cutTarget, nullptr), expected) << searched;
        ASSERT_EQ(GridText(cut), GridText(plain)) << searched;
        // What is announced is the plain search's announcements, less the cut subtrees.
        const std::vector<Notification> cutEvents = cutTarget.Events();
        const std::vector<Notification> plainEvents = plainTarget.Events();
        ASSERT_TRUE(IsSubsequence(cutEvents, plainEvents)) << searched;
        shorter += cutEvents.size() < plainEvents.size();
        // And the solution is reached at the end of the very same path of trials.
        ASSERT_EQ(FinalPath(cutEvents), FinalPath(plainEvents)) << searched;
        backtracked += expected == SOLVE_COMPLETED && BacktracksInPhaseFive(plainEvents) > 0;
        (expected == SOLVE_COMPLETED ? solved : failed) += 1;
    }
    // The comparison must have covered solutions, failures and actual cuts.
    EXPECT_GT(solved, 50);
    EXPECT_GT(failed, 10);
    EXPECT_GT(shorter, 10);
    EXPECT_GT(backtracked, 5);
}

// Every solution of the puzzle's clues, found row by row; a row is kept only while every
// column can still be completed.
void AllSolutions(Puzzle &puzzle, int y, std::vector<std::vector<std::int16_t>> &out)
{
    if (y == puzzle.height) {
        out.push_back(puzzle.cells);
        return;
    }
    const ClueLine &clues = puzzle.LineClues(false, y);
    const int slack = puzzle.width - MinLength(clues);
    if (slack < 0)
        return;
    Placement placement;
    placement.Reset(static_cast<int>(clues.size()), slack, true);
    LineCells row;
    LineCells column;
    LineCounts counts;
    do {
        RenderPlacement(clues, placement, row);
        WriteLine(row, false, y, puzzle);
        bool fits = true;
        for (int x = 0; x < puzzle.width && fits; ++x) {
            ReadLine(true, x, puzzle, column);
            CountLinePlacements(column, puzzle.LineClues(true, x),
                static_cast<int>(puzzle.colors.size()), false, nullptr, counts);
            fits = counts.placementCount > 0;
        }
        if (fits)
            AllSolutions(puzzle, y + 1, out);
    } while (placement.Next());
    WriteLine(LineCells(static_cast<std::size_t>(puzzle.width), CELL_UNDECIDED), false, y, puzzle);
}

// The fact the search's cuts rest on: once the plain search is done with a trial's subtree, no
// solution agreeing with that trial's node gives its cell its colour.
TEST(SearchPruning, ExhaustedTrialsRuleOutTheirColour)
{
    std::mt19937 rng(777);
    int checked = 0;
    for (int round = 0; round < 300; ++round) {
        Puzzle start;
        if (!RandomPuzzleForSearch(rng, start))
            continue;
        Puzzle empty = start;
        for (std::int16_t &cell : empty.cells)
            cell = CELL_UNDECIDED;
        std::vector<std::vector<std::int16_t>> solutions;
        AllSolutions(empty, 0, solutions);
        Puzzle puzzle = start;
        RecordingTarget target;
        PlainSearch(puzzle, &target, [&](const Puzzle &node, int x, int y, int colour) {
            ++checked;
            for (const auto &solution : solutions) {
                bool agrees = solution[node.CellIndex(x, y)] == colour;
                for (std::size_t i = 0; agrees && i < node.cells.size(); ++i)
                    agrees = node.cells[i] == CELL_UNDECIDED || node.cells[i] == solution[i];
                ASSERT_FALSE(agrees) << "round " << round << " cell " << x << "," << y;
            }
        });
    }
    EXPECT_GT(checked, 100);
}

struct DomainCase
{
    const char *name;
    Puzzle puzzle;
    bool fits;
    std::vector<std::string> fixed; // '?' where more than one value is left
};

class CellDomainsCase : public ::testing::TestWithParam<DomainCase>
{
};

TEST_P(CellDomainsCase, NarrowsTheValueSets)
{
    const DomainCase &c = GetParam();
    CellDomains domains;
    domains.Reset(c.puzzle);
    bool stopped = true;
    ASSERT_EQ(domains.Probe(c.puzzle, nullptr, stopped), c.fits);
    EXPECT_FALSE(stopped);
    if (!c.fits)
        return;
    const int blank = static_cast<int>(c.puzzle.colors.size());
    std::vector<std::string> fixed;
    for (int y = 0; y < c.puzzle.height; ++y) {
        std::string row;
        for (int x = 0; x < c.puzzle.width; ++x) {
            int only = CELL_UNDECIDED;
            int count = 0;
            for (int v = 0; v <= blank; ++v) {
                if (domains.Allows(x, y, v)) {
                    only = v == blank ? CELL_BLANK : v;
                    ++count;
                }
            }
            row += count == 1 ? CharOf(only) : '?';
        }
        fixed.push_back(row);
    }
    EXPECT_EQ(fixed, c.fixed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellDomainsCase,
    ::testing::Values(
        // Two colours in one row; the columns decide which cell takes which.
        DomainCase { "ColumnsPickTheColours", MakePuzzle({ "", "1A", "1B" }, { "1A 1B" }, 2), true,
            { ".AB" } },
        // The two crossing pairs: only the colours that clash are ruled out.
        DomainCase {
            "Permutations", MakePuzzle({ "1A", "1A" }, { "1A", "1A" }, 1), true, { "??", "??" } },
        // Rows want colour A, columns colour B: no arrangement survives.
        DomainCase { "ClashingColours", MakePuzzle({ "1B" }, { "1A" }, 2), false, {} },
        // Line logic alone cannot see it, trying both values of a cell can.
        DomainCase { "DecidedCellOutsideItsLine", MakePuzzle({ "1A", "" }, { "1A" }, 1, { "?A" }),
            false, {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
