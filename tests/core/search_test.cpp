// Candidate ordering, the single trials and the depth-first search.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/manual_reset_event.h"
#include "solver/phases.h"
#include "solver/search_order.h"
#include "solver_fixtures.h"

namespace {

struct OrderCase
{
    std::vector<double> scores;
    std::vector<CandidateCode> order; // original positions, best first
};

class CombSortOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(CombSortOrder, OrdersByScoreWithItsOwnTieBreaks)
{
    std::vector<double> scores = GetParam().scores;
    std::vector<CandidateCode> codes(scores.size());
    std::iota(codes.begin(), codes.end(), CandidateCode { 0 });
    ASSERT_TRUE(CombSortByScore(codes, scores, nullptr));
    EXPECT_EQ(codes, GetParam().order);
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
}

INSTANTIATE_TEST_SUITE_P(Examples, CombSortOrder,
    ::testing::Values(OrderCase { { 0.5, 0.5, 1.0, 0.25, 0.75 }, { 2, 4, 0, 1, 3 } },
        OrderCase { { 0.5, 0.5, 0.5, 1.0 }, { 3, 1, 2, 0 } }, OrderCase { { 0.3 }, { 0 } },
        OrderCase { {}, {} },
        // Thirteen entries: the first gap of 10 is widened to 11.
        OrderCase { { 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1.0 },
            { 12, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1 } }));

TEST(CombSortOrderStop, GivesUpBeforeAPass)
{
    ManualResetEvent stop(true);
    std::vector<CandidateCode> codes { 0, 1 };
    std::vector<double> scores { 0.1, 0.9 };
    EXPECT_FALSE(CombSortByScore(codes, scores, &stop));
    EXPECT_EQ(codes, (std::vector<CandidateCode> { 0, 1 }));
}

Notification PhaseChanged(int phase)
{
    return { false, WMU_PHASE_CHANGED, phase, 0 };
}

long Place(int x, int y)
{
    return (static_cast<long>(y) << 16) | x;
}

// The notifications about cells, the grid and the phase, without the line solver's.
std::vector<Notification> SearchEvents(const std::vector<Notification> &all)
{
    std::vector<Notification> kept;
    for (const Notification &n : all) {
        if (n.msg == WMU_PHASE_CHANGED || n.wParam == NOTIFY_CELL || n.wParam == NOTIFY_GRID)
            kept.push_back(n);
    }
    return kept;
}

// n-by-n grid whose every line is (1A): n! solutions, no line ever decides anything alone.
Puzzle Permutations(int n)
{
    const std::vector<std::string> lines(static_cast<std::size_t>(n), "1A");
    return MakePuzzle(lines, lines, 1);
}

TEST(SearchCandidates, TrialThatCompletesTheGridEndsTheSearch)
{
    Puzzle puzzle = Permutations(2);
    RecordingTarget target;
    EXPECT_EQ(SearchCandidates(puzzle, &target, nullptr), SOLVE_COMPLETED);
    EXPECT_EQ(GridText(puzzle), (std::vector<std::string> { "A.", ".A" }));
    const std::vector<Notification> expected { Begin(NOTIFY_CELL, Place(0, 0)),
        Begin(NOTIFY_COLUMN, 0), End(NOTIFY_COLUMN, 0), Begin(NOTIFY_ROW, 0), End(NOTIFY_ROW, 0),
        Begin(NOTIFY_ROW, 1), End(NOTIFY_ROW, 1), Begin(NOTIFY_COLUMN, 1), End(NOTIFY_COLUMN, 1) };
    EXPECT_EQ(target.Events(), expected);
}

struct SearchCase
{
    const char *name;
    Puzzle puzzle;
    SolverResult result;
    std::vector<std::string> grid;
    std::vector<Notification> events; // as SearchEvents keeps them
};

class SearchScenario : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(SearchScenario, EndsWithResultGridAndNotifications)
{
    const SearchCase &c = GetParam();
    Puzzle puzzle = c.puzzle;
    RecordingTarget target;
    EXPECT_EQ(SearchCandidates(puzzle, &target, nullptr), c.result);
    EXPECT_EQ(GridText(puzzle), c.grid);
    EXPECT_EQ(SearchEvents(target.Events()), c.events);

    // Without a receiver the search takes the same course.
    Puzzle silent = c.puzzle;
    EXPECT_EQ(SearchCandidates(silent, nullptr, nullptr), c.result);
    EXPECT_EQ(GridText(silent), c.grid);
}

std::vector<Notification> PhaseFourTrials(const std::vector<long> &places)
{
    std::vector<Notification> events;
    for (const long place : places) {
        events.push_back(Begin(NOTIFY_CELL, place));
        events.push_back(End(NOTIFY_GRID, 0));
    }
    return events;
}

SearchCase SolvedInPhaseFive()
{
    std::vector<Notification> events = PhaseFourTrials({ Place(0, 0), Place(0, 1), Place(0, 2),
        Place(1, 0), Place(1, 1), Place(1, 2), Place(2, 0), Place(2, 1), Place(2, 2) });
    events.push_back(PhaseChanged(5));
    // (0,0) stands; the next candidates still undecided after it start at (1,1), which solves.
    events.push_back(Begin(NOTIFY_CELL, Place(0, 0)));
    events.push_back(Begin(NOTIFY_CELL, Place(1, 1)));
    return { "SolvedInPhaseFive", Permutations(3), SOLVE_COMPLETED, { "A..", ".A.", "..A" },
        events };
}

SearchCase EveryTrialRefuted()
{
    // One A per column but none in row 1 and only one in row 0: whichever column gets the A
    // of row 0, the other column has to put its A into row 1.
    std::vector<Notification> events = PhaseFourTrials({ Place(0, 0), Place(1, 0) });
    events.push_back(PhaseChanged(5));
    return { "EveryTrialRefuted", MakePuzzle({ "1A", "1A" }, { "1A", "" }, 1), SOLVE_NO_PROGRESS,
        { "??", "??" }, events };
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SearchScenario,
    ::testing::Values(SolvedInPhaseFive(), EveryTrialRefuted(),
        SearchCase { "NoColourCandidate", MakePuzzle({ "", "" }, { "" }, 1), SOLVE_CONTRADICTION,
            { "??" }, {} },
        SearchCase { "CollectionContradiction",
            MakePuzzle({ "2A", "" }, { "1A", "1A" }, 1, { "??", ".?" }), SOLVE_CONTRADICTION,
            { "??", ".?" }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

// Sets the stop event when the n-th cell trial after the change to phase 5 is announced.
class StopInPhaseFive : public RecordingTarget
{
public:
    StopInPhaseFive(ManualResetEvent &stop, int trial)
        : m_stop(stop)
        , m_trial(trial)
    {
    }
    void Send(int msg, int wParam, long lParam) override
    {
        RecordingTarget::Send(msg, wParam, lParam);
        if (msg == WMU_PHASE_CHANGED)
            m_inPhaseFive = true;
        if (m_inPhaseFive && msg == WMU_LINE_BEGIN && wParam == NOTIFY_CELL && --m_trial == 0)
            m_stop.Set();
    }

private:
    ManualResetEvent &m_stop;
    int m_trial;
    bool m_inPhaseFive = false;
};

TEST(SearchCandidates, StopInPhaseFiveRestoresTheSavedGrid)
{
    // Four permutation lines plus a blank fifth row and column, already decided.
    const std::vector<std::string> lines { "1A", "1A", "1A", "1A", "" };
    const std::vector<std::string> cells { "????.", "????.", "????.", "????.", "....." };
    for (const int trial : { 1, 2, 3 }) {
        Puzzle puzzle = MakePuzzle(lines, lines, 1, cells);
        ManualResetEvent stop(false);
        StopInPhaseFive target(stop, trial);
        EXPECT_EQ(SearchCandidates(puzzle, &target, &stop), SOLVE_STOPPED) << trial;
        EXPECT_EQ(GridText(puzzle), cells) << trial;
        // The trials stacked before the stop were each announced and none was undone.
        const std::vector<Notification> events = SearchEvents(target.Events());
        const auto phaseFive = std::find(events.begin(), events.end(), PhaseChanged(5));
        ASSERT_NE(phaseFive, events.end());
        EXPECT_EQ(std::count(phaseFive, events.end(), End(NOTIFY_GRID, 0)), 0) << trial;
        EXPECT_EQ(events.end() - phaseFive - 1, trial);
    }
}

TEST(SearchCandidates, StopBeforeTheFirstTrialLeavesThePuzzleAlone)
{
    Puzzle puzzle = Permutations(3);
    ManualResetEvent stop(true);
    RecordingTarget target;
    EXPECT_EQ(SearchCandidates(puzzle, &target, &stop), SOLVE_STOPPED);
    EXPECT_EQ(GridText(puzzle), (std::vector<std::string> { "???", "???", "???" }));
    EXPECT_TRUE(target.Events().empty());
}

} // namespace
