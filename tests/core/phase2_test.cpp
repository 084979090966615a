#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/manual_reset_event.h"
#include "solver/phases.h"
#include "solver_fixtures.h"

namespace {

const std::vector<std::string> kPicture = {
    "AA.B.A", //
    ".ABBA.", //
    "A...AA", //
    "BBA..B", //
    ".A.AB.", //
    "AB..BA", //
};

struct Case
{
    const char *name;
    Puzzle puzzle;
    int column;
    int row;
    int result;
    std::vector<std::string> after;
    std::vector<Notification> events;
};

std::vector<Case> Cases()
{
    std::vector<std::string> oneGap = kPicture;
    oneGap[5][3] = '?';
    std::vector<std::string> wrong = kPicture;
    wrong[2][1] = 'A';
    const std::vector<Notification> everyLine
        = Concat(LineEvents(NOTIFY_COLUMN, 0, 6), LineEvents(NOTIFY_ROW, 0, 6));
    return {
        {"candidates that share no cell",
         MakePuzzle({"1A", "1B"}, {"1B", "1A"}),
         -1,
         -1,
         SOLVE_NO_PROGRESS,
         {"??", "??"},
         Concat(LineEvents(NOTIFY_COLUMN, 0, 2), LineEvents(NOTIFY_ROW, 0, 2))},
        {"a column without clues is blanked, the rest waits",
         MakePuzzle({"1A", "1B", ""}, {"1B", "1A"}),
         -1,
         -1,
         SOLVE_PROGRESS,
         {"??.", "??."},
         Concat(LineEvents(NOTIFY_COLUMN, 0, 3), LineEvents(NOTIFY_ROW, 0, 2))},
        {"complete and correct", PuzzleOfPicture(kPicture, 2, {}), -1, -1, SOLVE_ALREADY_COMPLETE,
         kPicture, everyLine},
        {"complete column breaking its clues",
         PuzzleOfPicture(kPicture, 2, wrong),
         -1,
         -1,
         SOLVE_CONTRADICTION,
         wrong,
         LineEvents(NOTIFY_COLUMN, 0, 2)},
        {"solved from nothing",
         PuzzleOfPicture({"AB", "B."}, 2, {"??", "??"}),
         -1,
         -1,
         SOLVE_COMPLETED,
         {"AB", "B."},
         // Row 1 completes column 1, which waits for the second sweep.
         Concat(Concat(LineEvents(NOTIFY_COLUMN, 0, 2), LineEvents(NOTIFY_ROW, 0, 2)),
                LineEvents(NOTIFY_COLUMN, 1, 2))},
        // A cell decided in column 0 queues the rows through it, and only those.
        {"rows queued by a column",
         MakePuzzle({"1A", "1B", "1B"}, {"1B", "1B", "1A"}, 2, {"???", "???", "A??"}),
         0,
         -1,
         SOLVE_PROGRESS,
         {".??", ".??", "A??"},
         {Begin(NOTIFY_COLUMN, 0), End(NOTIFY_COLUMN, 0), Begin(NOTIFY_ROW, 0),
          End(NOTIFY_ROW, 0), Begin(NOTIFY_ROW, 1), End(NOTIFY_ROW, 1)}},
        // Row 0 decides cell 2; column 2 is examined in the next sweep.
        {"column queued by a row",
         MakePuzzle({"1B", "1B", "1A 1B", "1B"}, {"2A", "1B", "1B"}, 2,
                    {".???", "????", "????"}),
         -1,
         0,
         SOLVE_PROGRESS,
         {".?A?", "????", "????"},
         {Begin(NOTIFY_ROW, 0), End(NOTIFY_ROW, 0), Begin(NOTIFY_COLUMN, 2),
          End(NOTIFY_COLUMN, 2)}},
        {"restricted call completing the grid",
         PuzzleOfPicture(kPicture, 2, oneGap),
         3,
         5,
         SOLVE_COMPLETED,
         kPicture,
         {Begin(NOTIFY_COLUMN, 3), End(NOTIFY_COLUMN, 3), Begin(NOTIFY_ROW, 5),
          End(NOTIFY_ROW, 5)}},
        {"restricted call on a complete grid",
         PuzzleOfPicture(kPicture, 2, {}),
         3,
         5,
         SOLVE_ALREADY_COMPLETE,
         kPicture,
         {Begin(NOTIFY_COLUMN, 3), End(NOTIFY_COLUMN, 3), Begin(NOTIFY_ROW, 5),
          End(NOTIFY_ROW, 5)}},
        {"row whose clues do not fit",
         MakePuzzle({"1A", "1A"}, {"1A 1A", "1A"}),
         -1,
         -1,
         SOLVE_CONTRADICTION,
         {"??", "??"},
         Concat(LineEvents(NOTIFY_COLUMN, 0, 2), LineEvents(NOTIFY_ROW, 0, 1))},
        {"no arrangement fits the decided cells",
         MakePuzzle({"1A", "1A", "1A", "1A"}, {"2A", "1A"}, 2, {"?..?", "????"}),
         -1,
         -1,
         SOLVE_CONTRADICTION,
         {"?..?", "?AA?"},
         Concat(LineEvents(NOTIFY_COLUMN, 0, 4), LineEvents(NOTIFY_ROW, 0, 1))},
    };
}

TEST(Phase2, SolvesLinesUntilNothingChanges)
{
    for (const Case &c : Cases()) {
        Puzzle puzzle = c.puzzle;
        RecordingTarget target;
        EXPECT_EQ(SolveLines(puzzle, &target, nullptr, c.column, c.row), c.result) << c.name;
        EXPECT_EQ(GridText(puzzle), c.after) << c.name;
        EXPECT_EQ(target.Events(), c.events) << c.name;

        // Without a target nothing is sent and the outcome is the same.
        Puzzle silent = c.puzzle;
        EXPECT_EQ(SolveLines(silent, nullptr, nullptr, c.column, c.row), c.result) << c.name;
        EXPECT_EQ(silent, puzzle) << c.name;
    }
}

// Signals the stop event as the given line begins.
class StopAtLine : public RecordingTarget
{
public:
    StopAtLine(ManualResetEvent &stop, int kind, int place) : m_stop(stop), m_at(Begin(kind, place))
    {
    }
    void Send(int msg, int wParam, long lParam) override
    {
        RecordingTarget::Send(msg, wParam, lParam);
        if (Notification {false, msg, wParam, lParam} == m_at)
            m_stop.Set();
    }

private:
    ManualResetEvent &m_stop;
    Notification m_at;
};

TEST(Phase2, StopEndsTheCallAfterTheCurrentLine)
{
    // Column 2 has no clues and is blanked before the stop; row 0 would decide cell 1.
    const Puzzle start = MakePuzzle({"1A", "2A", ""}, {"1A", "1A"});
    for (const auto phase : {OverlapLines, +[](Puzzle &p, SolverNotifyTarget *t,
                                               const ManualResetEvent *s) {
                                 return SolveLines(p, t, s, -1, -1);
                             }}) {
        Puzzle puzzle = start;
        ManualResetEvent stop;
        StopAtLine target(stop, NOTIFY_ROW, 0);
        EXPECT_EQ(phase(puzzle, &target, &stop), SOLVE_STOPPED);
        EXPECT_EQ(GridText(puzzle), (std::vector<std::string> {"?A.", "?A."}));
        EXPECT_EQ(target.Events(), Concat(LineEvents(NOTIFY_COLUMN, 0, 3),
                                          LineEvents(NOTIFY_ROW, 0, 1)));
    }
}

} // namespace
