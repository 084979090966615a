// Candidate collection and the fixing of single candidates.
#include <gtest/gtest.h>

#include "platform/manual_reset_event.h"
#include "solver/candidates.h"
#include "solver/phases.h"
#include "solver_fixtures.h"

namespace {

// Columns (1A), (1B); rows (1B), (1A): lines agree on nothing, but two cells have one value.
Puzzle CrossedPairs()
{
    return MakePuzzle({ "1A", "1B" }, { "1B", "1A" });
}

TEST(CollectCandidates, KeepsValuesBothLinesAllowInCodeOrder)
{
    const Puzzle puzzle = CrossedPairs();
    std::vector<CandidateCode> codes;
    std::vector<double> scores;
    ASSERT_EQ(CollectCandidates(puzzle, nullptr, codes, &scores, true), SOLVE_COMPLETED);
    EXPECT_EQ(codes, (std::vector<CandidateCode> { 2, 1000, 1002, 1000001, 1000002, 1001002 }));
    EXPECT_EQ(scores, (std::vector<double> { 0.5, 0.5, 0.5, 0.5, 0.5, 0.5 }));
}

TEST(CollectCandidates, ScoresAreTheMeanShareOfArrangements)
{
    // Every line is (1A) over three cells. Column 2 and rows 1 and 2 have three fitting
    // arrangements (A a third, blank two thirds); columns 0 and 1 two, as their top cell is
    // blank (a half each); row 0 only one, which puts A at (2,0).
    const Puzzle puzzle
        = MakePuzzle({ "1A", "1A", "1A" }, { "1A", "1A", "1A" }, 1, { "..?", "???", "???" });
    std::vector<CandidateCode> codes;
    std::vector<double> scores;
    ASSERT_EQ(CollectCandidates(puzzle, nullptr, codes, &scores, true), SOLVE_COMPLETED);
    const std::vector<CandidateCode> expectedCodes { 1000, 1001, 2000, 2001, 1001000, 1001001,
        1002000, 1002001, 2000000, 2001000, 2001001, 2002000, 2002001 };
    ASSERT_EQ(codes, expectedCodes);
    const double a = (0.5 + 1.0 / 3) * 0.5; // A, columns 0 and 1
    const double blank = (0.5 + 2.0 / 3) * 0.5; // blank, columns 0 and 1
    const double a2 = (1.0 / 3 + 1.0 / 3) * 0.5; // A, column 2
    const double b2 = (2.0 / 3 + 2.0 / 3) * 0.5; // blank, column 2
    const std::vector<double> expectedScores { a, blank, a, blank, a, blank, a, blank,
        (1.0 / 3 + 1.0) * 0.5, a2, b2, a2, b2 };
    ASSERT_EQ(scores.size(), expectedScores.size());
    for (std::size_t i = 0; i < scores.size(); ++i)
        EXPECT_DOUBLE_EQ(scores[i], expectedScores[i]) << "candidate " << codes[i];
}

struct CollectCase
{
    const char *name;
    Puzzle puzzle;
    bool withBlank;
    SolverResult result;
    std::vector<CandidateCode> codes;
};

class CollectCandidatesCase : public ::testing::TestWithParam<CollectCase>
{
};

TEST_P(CollectCandidatesCase, GivesResultAndCodes)
{
    const CollectCase &c = GetParam();
    std::vector<CandidateCode> codes;
    EXPECT_EQ(CollectCandidates(c.puzzle, nullptr, codes, nullptr, c.withBlank), c.result);
    if (c.result == SOLVE_COMPLETED) {
        EXPECT_EQ(codes, c.codes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectCandidatesCase,
    ::testing::Values(
        // No clues: blank is each cell's only value, and nothing at all without blank.
        CollectCase { "NoCluesWithBlank", MakePuzzle({ "", "" }, { "" }), true, SOLVE_COMPLETED,
            { 2, 1000002 } },
        CollectCase {
            "NoCluesWithoutBlank", MakePuzzle({ "", "" }, { "" }), false, SOLVE_COMPLETED, {} },
        CollectCase { "WithoutBlankOnlyColours", MakePuzzle({ "1A", "1B" }, { "1B", "1A" }), false,
            SOLVE_COMPLETED, { 1000, 1000001 } },
        // The column allows only A at (0,0), the row B or blank: no candidate, no error.
        CollectCase { "NoCommonValue", MakePuzzle({ "1A", "", "" }, { "1B 1C" }, 3), true,
            SOLVE_COMPLETED, { 1000003, 2000003 } },
        // A complete line too short for its clues fails although nothing is undecided there.
        CollectCase { "CompleteLineTooShort", MakePuzzle({ "2A" }, { "1A" }, 1, { "A" }), true,
            SOLVE_CONTRADICTION, {} },
        // An undecided line that no arrangement fits.
        CollectCase { "NoArrangementFits",
            MakePuzzle({ "2A", "" }, { "1A", "1A" }, 1, { "??", ".?" }), true, SOLVE_CONTRADICTION,
            {} },
        CollectCase { "CompleteGrid", MakePuzzle({ "1A" }, { "1A" }, 1, { "A" }), true,
            SOLVE_COMPLETED, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CollectCandidates, StopsAtALineWithUndecidedCells)
{
    ManualResetEvent stop(true);
    std::vector<CandidateCode> codes;
    EXPECT_EQ(CollectCandidates(CrossedPairs(), &stop, codes, nullptr, true), SOLVE_STOPPED);
    // A complete grid has nothing to enumerate, so nothing polls the event.
    EXPECT_EQ(
        CollectCandidates(MakePuzzle({ "1A" }, { "1A" }, 1, { "A" }), &stop, codes, nullptr, true),
        SOLVE_COMPLETED);
}

TEST(CandidateCoding, WidensBeyondThreeDecimalFields)
{
    struct Case
    {
        int width, height, colours, x, y, value;
    };
    const Case cases[]
        = { { 100, 100, 2, 99, 99, 2 }, { 5000, 3, 1, 4999, 2, 1 }, { 2, 1500, 1, 1, 1499, 0 },
              { 3, 2, 1200, 2, 1, 1200 }, { 4300, 1001, 1000, 4299, 1000, 999 } };
    for (const Case &c : cases) {
        Puzzle p;
        p.width = c.width;
        p.height = c.height;
        p.colors.assign(static_cast<std::size_t>(c.colours), 0);
        const CandidateCoding coding(p);
        const CandidateCode code = coding.Encode(c.x, c.y, c.value);
        EXPECT_EQ(coding.ColumnOf(code), c.x);
        EXPECT_EQ(coding.RowOf(code), c.y);
        EXPECT_EQ(coding.ValueOf(code), c.value);
        EXPECT_EQ(coding.CellCodeOf(code), c.value == c.colours ? CELL_BLANK : c.value);
        // Order: column, then row, then value.
        if (c.y > 0) {
            EXPECT_LT(coding.Encode(c.x, c.y - 1, c.colours), code);
        }
        if (c.x > 0) {
            EXPECT_LT(coding.Encode(c.x - 1, c.height - 1, c.colours), code);
        }
    }
    Puzzle small;
    small.width = 40;
    small.height = 30;
    small.colors.assign(4, 0);
    EXPECT_EQ(CandidateCoding(small).Encode(12, 34, 4), 12034004u);
}

struct FixCase
{
    const char *name;
    Puzzle puzzle;
    SolverResult result;
    std::vector<std::string> grid;
};

class FixSingleCandidatesCase : public ::testing::TestWithParam<FixCase>
{
};

TEST_P(FixSingleCandidatesCase, EndsWithResultAndGrid)
{
    FixCase c = GetParam();
    EXPECT_EQ(FixSingleCandidates(c.puzzle, nullptr, nullptr), c.result);
    EXPECT_EQ(GridText(c.puzzle), c.grid);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixSingleCandidatesCase,
    ::testing::Values(
        FixCase { "CrossedPairsSolve", CrossedPairs(), SOLVE_COMPLETED, { ".B", "A." } },
        // Every undecided cell has A and blank left: nothing is fixed.
        FixCase { "TwoCandidatesEverywhere", MakePuzzle({ "1A", "1A" }, { "1A", "1A" }, 1),
            SOLVE_NO_PROGRESS, { "??", "??" } },
        // The single candidate completes the grid: the phase decided it, so 2, not 1.
        FixCase {
            "FixedCellCompletesGrid", MakePuzzle({ "1A" }, { "1A" }, 1), SOLVE_COMPLETED, { "A" } },
        FixCase {
            "OnlyBlankLeft", MakePuzzle({ "", "1A" }, { "1A" }, 1), SOLVE_COMPLETED, { ".A" } },
        // Cells fixed, then the grid has two solutions left: progress.
        FixCase { "FixedThenStuck",
            MakePuzzle({ "1A", "1A", "" }, { "1A", "1A", "" }, 1, { "???", "???", "???" }),
            SOLVE_PROGRESS, { "??.", "??.", "..." } },
        FixCase { "Contradiction", MakePuzzle({ "2A", "" }, { "1A", "1A" }, 1, { "??", ".?" }),
            SOLVE_CONTRADICTION, { "??", ".?" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FixSingleCandidates, SendsOnlyTheLineSolversNotifications)
{
    Puzzle puzzle = CrossedPairs();
    RecordingTarget target;
    ASSERT_EQ(FixSingleCandidates(puzzle, &target, nullptr), SOLVE_COMPLETED);
    const std::vector<Notification> expected { Begin(NOTIFY_COLUMN, 0), End(NOTIFY_COLUMN, 0),
        Begin(NOTIFY_COLUMN, 1), End(NOTIFY_COLUMN, 1), Begin(NOTIFY_ROW, 0), End(NOTIFY_ROW, 0),
        Begin(NOTIFY_ROW, 1), End(NOTIFY_ROW, 1) };
    EXPECT_EQ(target.Events(), expected);

    // Nothing to fix: no line solving, so nothing is sent at all.
    Puzzle stuck = MakePuzzle({ "1A", "1A" }, { "1A", "1A" }, 1);
    target.Clear();
    EXPECT_EQ(FixSingleCandidates(stuck, &target, nullptr), SOLVE_NO_PROGRESS);
    EXPECT_TRUE(target.Events().empty());
}

// Sets the stop event when the line solver announces its first line, i.e. right after the
// first cycle fixed its cells.
class StopAtFirstLine : public RecordingTarget
{
public:
    explicit StopAtFirstLine(ManualResetEvent &stop)
        : m_stop(stop)
    {
    }
    void Send(int msg, int wParam, long lParam) override
    {
        RecordingTarget::Send(msg, wParam, lParam);
        m_stop.Set();
    }

private:
    ManualResetEvent &m_stop;
};

TEST(FixSingleCandidates, StopKeepsTheCellsFixedSoFar)
{
    Puzzle puzzle = CrossedPairs();
    ManualResetEvent stop(false);
    StopAtFirstLine target(stop);
    EXPECT_EQ(FixSingleCandidates(puzzle, &target, &stop), SOLVE_STOPPED);
    EXPECT_EQ(GridText(puzzle), (std::vector<std::string> { ".?", "?." }));
}

} // namespace
