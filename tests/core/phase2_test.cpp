/*
 * Checks the line solver in two ways: against written cases with exact results, grids and
 * notifications, and against ReferenceSolveLines, which gets its answers by enumerating
 * arrangements. For the second way, ExpectSameAsReference runs both solvers on separate copies of
 * one puzzle and compares what they leave behind. Random puzzles and shared puzzle files feed that
 * comparison. Another test sets the stop event from inside a notification to see where the overlap
 * and line phases break off.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "line_enumeration.h"
#include "platform/manual_reset_event.h"
#include "shared_puzzle_files.h"
#include "solver/phases.h"
#include "solver_fixtures.h"

namespace {

// A finished 6 x 6 picture without undecided cells. The cases take their clues from it and vary
// the cells given at the start.
const std::vector<std::string> kPicture = {
    "AA.B.A", //
    ".ABBA.", //
    "A...AA", //
    "BBA..B", //
    ".A.AB.", //
    "AB..BA", //
};

// With column and row both -1 the call examines the whole grid; otherwise it starts from the named
// lines alone, and -1 names none.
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
    // Reopens one blank cell at column 3, row 5, the two lines that the restricted case names.
    // Column 3 decides the cell, and row 5 then only has to be confirmed.
    oneGap[5][3] = '?';
    std::vector<std::string> wrong = kPicture;
    // Lengthens the first run of column 1 from two A to three. Column 0 still matches its clues,
    // so the contradiction shows at column 1 and no later line is announced.
    wrong[2][1] = 'A';
    const std::vector<Notification> everyLine
        = Concat(LineEvents(NOTIFY_COLUMN, 0, 6), LineEvents(NOTIFY_ROW, 0, 6));
    // A contradiction does not undo earlier lines. In the last case, columns 1 and 2 have a blank
    // on top and so get their A in row 1, which stays in the grid although row 0 then fails:
    // "?..?" has no two neighbouring cells for 2A.
    return {
        { "candidates that share no cell", MakePuzzle({ "1A", "1B" }, { "1B", "1A" }), -1, -1,
            SOLVE_NO_PROGRESS, { "??", "??" },
            Concat(LineEvents(NOTIFY_COLUMN, 0, 2), LineEvents(NOTIFY_ROW, 0, 2)) },
        { "a column without clues is blanked, the rest waits",
            MakePuzzle({ "1A", "1B", "" }, { "1B", "1A" }), -1, -1, SOLVE_PROGRESS,
            { "??.", "??." },
            Concat(LineEvents(NOTIFY_COLUMN, 0, 3), LineEvents(NOTIFY_ROW, 0, 2)) },
        { "complete and correct", PuzzleOfPicture(kPicture, 2, {}), -1, -1, SOLVE_ALREADY_COMPLETE,
            kPicture, everyLine },
        { "complete column breaking its clues", PuzzleOfPicture(kPicture, 2, wrong), -1, -1,
            SOLVE_CONTRADICTION, wrong, LineEvents(NOTIFY_COLUMN, 0, 2) },
        { "solved from nothing", PuzzleOfPicture({ "AB", "B." }, 2, { "??", "??" }), -1, -1,
            SOLVE_COMPLETED, { "AB", "B." },
            // Row 1 completes column 1, which waits for the second sweep.
            Concat(Concat(LineEvents(NOTIFY_COLUMN, 0, 2), LineEvents(NOTIFY_ROW, 0, 2)),
                LineEvents(NOTIFY_COLUMN, 1, 2)) },
        // A cell decided in column 0 queues the rows through it, and only those.
        { "rows queued by a column",
            MakePuzzle({ "1A", "1B", "1B" }, { "1B", "1B", "1A" }, 2, { "???", "???", "A??" }), 0,
            -1, SOLVE_PROGRESS, { ".??", ".??", "A??" },
            { Begin(NOTIFY_COLUMN, 0), End(NOTIFY_COLUMN, 0), Begin(NOTIFY_ROW, 0),
                End(NOTIFY_ROW, 0), Begin(NOTIFY_ROW, 1), End(NOTIFY_ROW, 1) } },
        // Row 0 decides cell 2; column 2 is examined in the next sweep.
        { "column queued by a row",
            MakePuzzle(
                { "1B", "1B", "1A 1B", "1B" }, { "2A", "1B", "1B" }, 2, { ".???", "????", "????" }),
            -1, 0, SOLVE_PROGRESS, { ".?A?", "????", "????" },
            { Begin(NOTIFY_ROW, 0), End(NOTIFY_ROW, 0), Begin(NOTIFY_COLUMN, 2),
                End(NOTIFY_COLUMN, 2) } },
        { "restricted call completing the grid", PuzzleOfPicture(kPicture, 2, oneGap), 3, 5,
            SOLVE_COMPLETED, kPicture,
            { Begin(NOTIFY_COLUMN, 3), End(NOTIFY_COLUMN, 3), Begin(NOTIFY_ROW, 5),
                End(NOTIFY_ROW, 5) } },
        { "restricted call on a complete grid", PuzzleOfPicture(kPicture, 2, {}), 3, 5,
            SOLVE_ALREADY_COMPLETE, kPicture,
            { Begin(NOTIFY_COLUMN, 3), End(NOTIFY_COLUMN, 3), Begin(NOTIFY_ROW, 5),
                End(NOTIFY_ROW, 5) } },
        { "row whose clues do not fit", MakePuzzle({ "1A", "1A" }, { "1A 1A", "1A" }), -1, -1,
            SOLVE_CONTRADICTION, { "??", "??" },
            Concat(LineEvents(NOTIFY_COLUMN, 0, 2), LineEvents(NOTIFY_ROW, 0, 1)) },
        { "no arrangement fits the decided cells",
            MakePuzzle({ "1A", "1A", "1A", "1A" }, { "2A", "1A" }, 2, { "?..?", "????" }), -1, -1,
            SOLVE_CONTRADICTION, { "?..?", "?AA?" },
            Concat(LineEvents(NOTIFY_COLUMN, 0, 4), LineEvents(NOTIFY_ROW, 0, 1)) },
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
    // The event is held by reference and must outlive this target.
    StopAtLine(ManualResetEvent &stop, int kind, int place)
        : m_stop(stop)
        , m_at(Begin(kind, place))
    {
    }
    void Send(int msg, int wParam, long lParam) override
    {
        // Recorded before the event is set, so the log also holds the message that triggers the
        // stop. The line has been announced but not yet ended at that moment.
        RecordingTarget::Send(msg, wParam, lParam);
        if (Notification { false, msg, wParam, lParam } == m_at)
            m_stop.Set();
    }

private:
    ManualResetEvent &m_stop;
    Notification m_at;
};

TEST(Phase2, StopEndsTheCallAfterTheCurrentLine)
{
    // Column 2 has no clues and is blanked before the stop; row 0 would decide cell 1.
    const Puzzle start = MakePuzzle({ "1A", "2A", "" }, { "1A", "1A" });
    // Both phases run through one loop, so the elements need one type. SolveLines takes two more
    // arguments than OverlapLines, hence the lambda, and the unary plus turns it into a plain
    // function pointer.
    for (const auto phase :
        { OverlapLines, +[](Puzzle &p, SolverNotifyTarget *t, const ManualResetEvent *s) {
             return SolveLines(p, t, s, -1, -1);
         } }) {
        Puzzle puzzle = start;
        ManualResetEvent stop;
        StopAtLine target(stop, NOTIFY_ROW, 0);
        EXPECT_EQ(phase(puzzle, &target, &stop), SOLVE_STOPPED);
        // Row 0 still gets its end message, but its first cell stays open. Without the stop, the
        // line solver would turn "?A." with clue 1A into ".A.".
        EXPECT_EQ(GridText(puzzle), (std::vector<std::string> { "?A.", "?A." }));
        EXPECT_EQ(
            target.Events(), Concat(LineEvents(NOTIFY_COLUMN, 0, 3), LineEvents(NOTIFY_ROW, 0, 1)));
    }
}

// The line solver written out plainly over the enumeration: the reference for the whole call
// (results, cells and notifications).
SolverResult ReferenceSolveLines(Puzzle &puzzle, SolverNotifyTarget *target, int column, int row)
{
    // DIRTY lines are due for examination. WAITING lines have been examined but still have open
    // cells, and rest until a crossing line changes one of them. DONE lines are complete, and
    // doneCount follows their number so that the call can end as soon as it reaches total.
    enum { DONE, DIRTY, WAITING };
    const int width = puzzle.width;
    const int total = puzzle.width + puzzle.height;
    // Columns take the indices from 0 and rows follow from width on: in a grid 6 wide, row 2 is
    // entry 8.
    std::vector<int> state(static_cast<std::size_t>(total), DIRTY);
    int doneCount = 0;
    // In a restricted call just the named lines start DIRTY; -1 matches no index. Other complete
    // lines count as DONE without a look at their clues, and open ones wait until a change reaches
    // them.
    if (column >= 0 || row >= 0) {
        for (int l = 0; l < total; ++l) {
            const bool isColumn = l < width;
            const int index = isColumn ? l : l - width;
            if (index == (isColumn ? column : row))
                continue;
            LineCells cells;
            ReadLine(isColumn, index, puzzle, cells);
            state[l] = CountCells(cells, CELL_UNDECIDED) > 0 ? WAITING : DONE;
            doneCount += state[l] == DONE;
        }
    }
    bool anyChange = false;
    bool sweepChanged = false;
    do {
        sweepChanged = false;
        for (const bool isColumn : { true, false }) {
            const int count = isColumn ? puzzle.width : puzzle.height;
            const int base = isColumn ? 0 : width;
            for (int i = 0; i < count; ++i) {
                // Columns come before rows within a sweep. A row made DIRTY by a column is
                // therefore examined in the same sweep, while a column made DIRTY by a row has to
                // wait for the next one.
                if (state[base + i] != DIRTY)
                    continue;
                const int kind = isColumn ? NOTIFY_COLUMN : NOTIFY_ROW;
                SendToView(target, WMU_LINE_BEGIN, kind, i);
                const ClueLine &clues = puzzle.LineClues(isColumn, i);
                LineCells cells;
                ReadLine(isColumn, i, puzzle, cells);
                int outcome = 0;
                LineCells after = cells;
                // Tested before anything else, so a line too short for its clues fails whether or
                // not it has undecided cells.
                if (MinLength(clues) > static_cast<int>(cells.size())) {
                    outcome = SOLVE_CONTRADICTION;
                } else if (CountCells(cells, CELL_UNDECIDED) > 0) {
                    const LineOutcome line = EnumerateLine(clues, cells);
                    outcome = line.result;
                    after = line.cells;
                    // Written for these two outcomes alone, so a line that ends in a contradiction
                    // leaves the grid as it was.
                    if (outcome == SOLVE_COMPLETED || outcome == SOLVE_PROGRESS)
                        WriteLine(after, isColumn, i, puzzle);
                } else {
                    // Nothing is left to enumerate in a full line: its cells are turned back into
                    // clues and compared with the given ones.
                    ClueLine runs;
                    RunsOf(cells, runs);
                    outcome = SameClues(runs, clues) ? SOLVE_ALREADY_COMPLETE : SOLVE_CONTRADICTION;
                }
                // Sent before the contradiction return below, so a failing line is also closed
                // with an end message.
                SendToView(target, WMU_LINE_END, kind, i);
                if (outcome == SOLVE_COMPLETED || outcome == SOLVE_PROGRESS) {
                    sweepChanged = true;
                    // Cell p of a column lies in row p and the other way round, so each changed
                    // cell makes its crossing line DIRTY. The count of finished lines relies on a
                    // DONE line having no open cell left to change; one examined again would be
                    // counted twice.
                    for (std::size_t p = 0; p < cells.size(); ++p) {
                        if (cells[p] != after[p])
                            state[(isColumn ? width : 0) + static_cast<int>(p)] = DIRTY;
                    }
                }
                if (outcome == SOLVE_CONTRADICTION)
                    return outcome;
                if (outcome == SOLVE_ALREADY_COMPLETE || outcome == SOLVE_COMPLETED) {
                    state[base + i] = DONE;
                    // Checks sweepChanged as well because anyChange is not updated until the sweep
                    // ends. A grid finished in its first sweep would otherwise be reported as
                    // complete from the start.
                    if (++doneCount >= total)
                        return anyChange || sweepChanged ? SOLVE_COMPLETED : SOLVE_ALREADY_COMPLETE;
                } else {
                    state[base + i] = WAITING;
                }
            }
        }
        anyChange = anyChange || sweepChanged;
    } while (sweepChanged);
    // Reached after a sweep without changes while some line is still open, so the answer depends
    // on whether an earlier sweep decided anything.
    return anyChange ? SOLVE_PROGRESS : SOLVE_NO_PROGRESS;
}

// A failed ASSERT leaves this function but not the caller's loop, so the remaining puzzles are
// still compared. The text in what tells which puzzle differed.
void ExpectSameAsReference(const Puzzle &start, int column, int row, const std::string &what)
{
    Puzzle expected = start;
    RecordingTarget expectedEvents;
    const SolverResult expectedResult = ReferenceSolveLines(expected, &expectedEvents, column, row);
    Puzzle actual = start;
    RecordingTarget actualEvents;
    ASSERT_EQ(SolveLines(actual, &actualEvents, nullptr, column, row), expectedResult) << what;
    ASSERT_EQ(GridText(actual), GridText(expected)) << what;
    ASSERT_EQ(actualEvents.Events(), expectedEvents.Events()) << what;
}

TEST(Phase2, AgreesWithTheEnumeratingSolverOnRandomPuzzles)
{
    // The fixed seed gives the same puzzles on each run with the same standard library, so a
    // reported puzzle number can be found again.
    std::mt19937 rng(151226);
    const auto pick
        = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 1500; ++i) {
        const int colours = pick(1, 3);
        const int width = pick(1, 7);
        const int height = pick(1, 7);
        // Sets how dense the picture is: a cell is coloured with a chance of colours in colours +
        // blankWeight, for example 2 in 5 for two colours and weight 3.
        const int blankWeight = pick(1, 3);
        std::vector<std::string> picture(static_cast<std::size_t>(height));
        for (auto &line : picture) {
            for (int x = 0; x < width; ++x)
                line += pick(0, colours + blankWeight - 1) < colours
                    ? static_cast<char>('A' + pick(0, colours - 1))
                    : '.';
        }
        // Some cells given, now and then a wrong one.
        std::vector<std::string> cells = picture;
        const int givenPercent = pick(0, 30);
        // One puzzle in five may get wrong cells. In those, about one given cell in ten is drawn
        // anew, and it can still come out right by chance. As the clues come from the untouched
        // picture, contradictions are compared too.
        const bool wrong = pick(0, 4) == 0;
        for (auto &line : cells) {
            for (char &c : line) {
                if (pick(0, 99) >= givenPercent)
                    c = '?';
                else if (wrong && pick(0, 9) == 0)
                    c = pick(0, colours) == 0 ? '.' : static_cast<char>('A' + pick(0, colours - 1));
            }
        }
        const Puzzle start = PuzzleOfPicture(picture, colours, cells);
        // About one puzzle in three tries a restricted call. Each index may still be drawn as -1,
        // and if both are, the call covers the whole grid.
        const bool restricted = pick(0, 2) == 0;
        const int column = restricted ? pick(-1, width - 1) : -1;
        const int row = restricted ? pick(-1, height - 1) : -1;
        ExpectSameAsReference(start, column, row, "puzzle " + std::to_string(i));
    }
}

TEST(Phase2, AgreesWithTheEnumeratingSolverOnSharedPuzzles)
{
    for (const char *name : { "listen_left_and_right", "look_sharp", "little_hauler",
             "shirt_and_tie_no_button", "easy-1", "easy-2", "edge23", "test" }) {
        Puzzle puzzle;
        ASSERT_TRUE(LoadSharedPuzzle(name, puzzle)) << name;
        // Cells fixed by the overlap phase reduce the arrangements to enumerate. Its result is not
        // checked here; both solvers start from whatever grid it leaves.
        OverlapLines(puzzle, nullptr, nullptr);
        ExpectSameAsReference(puzzle, -1, -1, name);
    }
}

} // namespace
