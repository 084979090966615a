// Suggested cell changes: every claim verified by an independent check of the changed picture,
// known small fixes, an already unique design, determinism, stops, time limits and bad input;
// and the map of where logic stalls.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/manual_reset_event.h"
#include "solver/check_engine.h"
#include "solver/random_picture.h"
#include "solver/stall_map.h"
#include "solver/suggestion_engine.h"
#include "solver_fixtures.h"

namespace {

// A finished picture from rows of cell characters ('.' blank, 'A'.. colours).
Puzzle PictureFrom(const std::vector<std::string> &rows, int colours = 1)
{
    Puzzle picture;
    // The first row sets the width, so there must be at least one row and the others must be at
    // least as long.
    MakeEmptyPuzzle(picture, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    picture.colors.assign(static_cast<std::size_t>(colours), MakeColorRef(0, 0, 0));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.SetCell(
                x, y, CodeFrom(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
    return picture;
}

Puzzle RandomDesign(const RandomPictureShape &shape)
{
    const std::vector<std::int16_t> cells = RandomPicture(shape);
    Puzzle picture = PuzzleOfPicture(shape, cells);
    // The design is used as a finished picture, so its cells are written into the puzzle next to
    // the clues that belong to them.
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        StoreCellCode(picture.cells[cell], cells[cell]);
    return picture;
}

// The clues of the changed picture over undecided cells, as the check is given a puzzle.
Puzzle CluesAfter(const Puzzle &picture, const std::vector<SuggestedChange> &changes)
{
    // Works on a copy, so the caller's picture stays as it was. Callers also pass an empty list to
    // get the clues of the unchanged picture.
    Puzzle changed = picture;
    ApplyChanges(changed, changes);
    // The cells are opened after the changes are applied, because the clues describe the decided
    // picture. The check then has to find the picture from the clues alone.
    for (std::int16_t &cell : changed.cells)
        StoreCellCode(cell, CELL_UNDECIDED);
    return changed;
}

// The test's own reading of a goal, held against the engine's reached flag. Each goal asks for a
// unique solution; Probing also rules out the grade Guessing, and Lines accepts the grade Lines
// alone. A unique puzzle graded Guessing therefore meets Unique but neither of the other two.
bool GoalHolds(SuggestGoal goal, const CheckResult &check)
{
    if (check.verdict != CheckVerdict::Unique)
        return false;
    switch (goal) {
    case SuggestGoal::Unique:
        return true;
    case SuggestGoal::Probing:
        return check.grade != CheckGrade::Guessing;
    case SuggestGoal::Lines:
        break;
    }
    return check.grade == CheckGrade::Lines;
}

// Two solutions that differ in a 2 x 2 checkerboard walled in by blanks; the frame and the
// rest decide everything else.
const std::vector<std::string> kCheckerboard = {
    "AAAAAA",
    "A....A",
    "A.A..A",
    "A..A.A",
    "A....A",
    "AAAAAA",
};

// Runs the engine on fixed random designs and replays its answer in two ways: change by change on
// a copy of the picture, and as a fresh check of the resulting clues. The 15 x 15 design appears
// under all three goals, so the same picture is judged by each standard.
TEST(SuggestionEngine, ClaimsHoldWhenCheckedIndependently)
{
    struct Case
    {
        RandomPictureShape shape;
        SuggestGoal goal;
    };
    const Case cases[] = {
        { { 10, 10, 1, 60, 1 }, SuggestGoal::Unique },
        { { 12, 9, 1, 55, 2 }, SuggestGoal::Lines },
        { { 15, 15, 2, 60, 3 }, SuggestGoal::Unique },
        { { 15, 15, 2, 60, 3 }, SuggestGoal::Probing },
        { { 15, 15, 2, 60, 3 }, SuggestGoal::Lines },
        { { 20, 16, 3, 65, 4 }, SuggestGoal::Unique },
        { { 20, 20, 1, 50, 5 }, SuggestGoal::Lines },
        { { 8, 20, 4, 70, 6 }, SuggestGoal::Probing },
        { { 25, 25, 1, 60, 7 }, SuggestGoal::Unique },
        { { 25, 25, 2, 60, 8 }, SuggestGoal::Lines },
    };
    int reached = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.shape.width) + "x" + std::to_string(c.shape.height) + " seed "
            + std::to_string(c.shape.seed) + " " + SuggestGoalName(c.goal));
        const Puzzle picture = RandomDesign(c.shape);
        SuggestOptions options;
        options.goal = c.goal;
        // Bounds the work for each design. Running out of changes is a valid answer, so a single
        // case may end without reaching its goal.
        options.maxChanges = 40;
        const SuggestionResult r = SuggestChanges(picture, options);
        ASSERT_EQ(r.outcome, SuggestOutcome::Finished);
        EXPECT_EQ(r.goal, c.goal);
        EXPECT_LE(r.changes.size(), 40u);

        // Each change starts from the picture as the earlier ones left it, keeps to the
        // picture's colours, and the measures chain from the first to the last.
        Puzzle walked = picture;
        // Carries the count of undecided cells from one change to the next: if the first change
        // goes from 9 to 5, the second has to start at 5.
        std::int64_t measure = r.undecidedBefore;
        for (const SuggestedChange &change : r.changes) {
            EXPECT_EQ(walked.Cell(change.column, change.row), change.from);
            EXPECT_NE(change.from, change.to);
            // A cell may turn blank or take a colour from 0 to colours - 1.
            EXPECT_GE(change.to, CELL_BLANK);
            EXPECT_LT(change.to, c.shape.colours);
            EXPECT_EQ(change.undecidedBefore, measure);
            measure = change.undecidedAfter;
            walked.SetCell(change.column, change.row, change.to);
        }
        // Without changes the loop does not run, and this asks that the count before and after be
        // the same.
        EXPECT_EQ(measure, r.undecidedAfter);
        if (!r.changes.empty()) {
            // Changes have to lower the count unless the goal was reached. The exception matters
            // for the goal Unique: a puzzle can have one solution and still leave cells open to
            // the logic that does the counting.
            EXPECT_TRUE(r.undecidedAfter < r.undecidedBefore || r.reached);
        }

        // Solves the changed clues from an open grid, without using anything the engine said about
        // them apart from the changes.
        const CheckResult check = CheckPuzzle(CluesAfter(picture, r.changes));
        EXPECT_EQ(r.verdict, check.verdict);
        EXPECT_EQ(r.grade, check.grade);
        EXPECT_EQ(r.reached, GoalHolds(c.goal, check));
        // Pins down what the count measures. Under the goal Lines it is zero exactly when line
        // solving alone finishes a unique puzzle; under the other two, when the puzzle is unique
        // and needs no guessing. So with the goal Unique, reached can be true while the count is
        // above zero.
        EXPECT_EQ(r.undecidedAfter == 0,
            check.verdict == CheckVerdict::Unique
                && (c.goal == SuggestGoal::Lines ? check.grade == CheckGrade::Lines
                                                 : check.grade != CheckGrade::Guessing));
        reached += r.reached ? 1 : 0;
    }
    // Eight of the ten cases have to succeed. Without this, an engine that gave up each time but
    // reported it truthfully would pass the checks above.
    EXPECT_GE(reached, 8);
}

TEST(SuggestionEngine, CheckerboardIsFixedByOneChange)
{
    const Puzzle picture = PictureFrom(kCheckerboard);
    // Makes sure the starting picture really has several solutions; otherwise the fix would prove
    // nothing.
    ASSERT_EQ(CheckPuzzle(CluesAfter(picture, {})).verdict, CheckVerdict::Multiple);
    for (const SuggestGoal goal : { SuggestGoal::Unique, SuggestGoal::Lines }) {
        SuggestOptions options;
        options.goal = goal;
        const SuggestionResult r = SuggestChanges(picture, options);
        ASSERT_TRUE(r.reached);
        ASSERT_EQ(r.changes.size(), 1u);
        const SuggestedChange &change = r.changes[0];
        // One of the four cells of the checkerboard.
        EXPECT_TRUE(change.column >= 2 && change.column <= 3 && change.row >= 2 && change.row <= 3)
            << change.column << ", " << change.row;
        // All four cells of the checkerboard are open at first, and the single change settles them
        // together.
        EXPECT_EQ(change.undecidedBefore, 4);
        EXPECT_EQ(change.undecidedAfter, 0);
        EXPECT_EQ(r.verdict, CheckVerdict::Unique);
        EXPECT_EQ(CheckPuzzle(CluesAfter(picture, r.changes)).verdict, CheckVerdict::Unique);
    }
}

TEST(SuggestionEngine, DesignAtItsGoalNeedsNoChange)
{
    std::vector<std::string> fixed = kCheckerboard;
    // Clears the A at column 2, row 2. That row and column now hold just their frame cells, so the
    // remaining A at column 3, row 3 is forced.
    fixed[2][2] = '.';
    const Puzzle picture = PictureFrom(fixed);
    // Line solving alone finishes this picture, so it satisfies the strictest goal and with it the
    // two weaker ones.
    for (const SuggestGoal goal :
        { SuggestGoal::Unique, SuggestGoal::Probing, SuggestGoal::Lines }) {
        SuggestOptions options;
        options.goal = goal;
        const SuggestionResult r = SuggestChanges(picture, options);
        EXPECT_EQ(r.outcome, SuggestOutcome::Finished);
        EXPECT_TRUE(r.reached);
        EXPECT_TRUE(r.changes.empty());
        EXPECT_EQ(r.undecidedBefore, 0);
        EXPECT_EQ(r.undecidedAfter, 0);
        EXPECT_EQ(r.verdict, CheckVerdict::Unique);
        EXPECT_EQ(r.grade, CheckGrade::Lines);
    }
}

TEST(SuggestionEngine, SameInputSameChanges)
{
    const Puzzle picture = RandomDesign({ 20, 20, 2, 60, 11 });
    for (const SuggestGoal goal : { SuggestGoal::Unique, SuggestGoal::Lines }) {
        SuggestOptions options;
        options.goal = goal;
        const SuggestionResult a = SuggestChanges(picture, options);
        const SuggestionResult b = SuggestChanges(picture, options);
        // Two empty lists would compare equal and prove nothing about repeatability.
        EXPECT_FALSE(a.changes.empty());
        EXPECT_EQ(a.changes, b.changes);
        EXPECT_EQ(a.reached, b.reached);
        EXPECT_EQ(a.undecidedAfter, b.undecidedAfter);
    }
}

TEST(SuggestionEngine, LimitsEndTheSearch)
{
    const Puzzle picture = RandomDesign({ 30, 30, 2, 55, 12 });
    SuggestOptions options;
    options.maxChanges = 1;
    const SuggestionResult one = SuggestChanges(picture, options);
    // Using up the allowed changes counts as a normal end, unlike the time and line limits below.
    EXPECT_EQ(one.outcome, SuggestOutcome::Finished);
    EXPECT_LE(one.changes.size(), 1u);

    // The options are reset before each part, so that one limit is tested at a time.
    options = {};
    // With no change allowed the engine still measures the picture, and both counts have to agree.
    options.maxChanges = 0;
    const SuggestionResult none = SuggestChanges(picture, options);
    EXPECT_TRUE(none.changes.empty());
    EXPECT_EQ(none.undecidedAfter, none.undecidedBefore);

    options = {};
    // So short that it has run out by the time the engine looks at the clock.
    options.timeLimitSeconds = 1e-9;
    const SuggestionResult late = SuggestChanges(picture, options);
    EXPECT_EQ(late.outcome, SuggestOutcome::TimedOut);
    EXPECT_FALSE(late.reached);

    // The event is set from the start, so the run has to end as stopped without help from another
    // thread.
    ManualResetEvent stop(true);
    options = {};
    options.stop = &stop;
    EXPECT_EQ(SuggestChanges(picture, options).outcome, SuggestOutcome::Stopped);

    options = {};
    // A 30 x 30 picture has 60 lines, so 500 line solves are a little over eight rounds of the
    // grid. Running out is reported as a stop, not as a timeout, and the verdict is left at
    // Stopped too.
    options.lineLimit = 500;
    const SuggestionResult limited = SuggestChanges(picture, options);
    EXPECT_EQ(limited.outcome, SuggestOutcome::Stopped);
    EXPECT_EQ(limited.verdict, CheckVerdict::Stopped);
}

TEST(SuggestionEngine, BadPicturesAreRefusedOrAnswered)
{
    // The undecided cells are (1,1), (0,2) and (1,2) as column, row. Expecting (1,1) fixes the
    // search order as row by row; going down the columns would find (0,2) first.
    Puzzle undecided = PictureFrom({ "A.A", "A?A", "??A" });
    SuggestionResult r = SuggestChanges(undecided);
    EXPECT_EQ(r.outcome, SuggestOutcome::Undecided);
    EXPECT_EQ(r.firstUndecidedColumn, 1);
    EXPECT_EQ(r.firstUndecidedRow, 1);
    EXPECT_FALSE(r.reached);

    // One side of length zero is enough to make the picture empty, whichever side it is.
    for (const auto &[width, height] : { std::pair { 0, 0 }, { 0, 5 }, { 5, 0 } }) {
        Puzzle empty;
        MakeEmptyPuzzle(empty, width, height);
        EXPECT_EQ(SuggestChanges(empty).outcome, SuggestOutcome::Empty);
    }

    Puzzle noColour = PictureFrom({ "AB", ".A" }, 2);
    // The palette has colours 0 and 1, so 2 is the first code outside it.
    noColour.SetCell(0, 1, 2);
    EXPECT_EQ(SuggestChanges(noColour).outcome, SuggestOutcome::Malformed);
    Puzzle shortCells = PictureFrom({ "AA", ".A" });
    // Leaves three cells for a 2 x 2 grid; the engine has to notice the mismatch between size and
    // cells.
    shortCells.cells.pop_back();
    EXPECT_EQ(SuggestChanges(shortCells).outcome, SuggestOutcome::Malformed);

    // The longest line a file holds, and more colours than one word of values: finite answers.
    const Puzzle longLine = RandomDesign({ 65535, 1, 2, 2, 13 });
    SuggestOptions options;
    options.goal = SuggestGoal::Lines;
    options.lineLimit = 70000; // one solve a line, and some to spare
    r = SuggestChanges(longLine, options);
    EXPECT_EQ(r.outcome, SuggestOutcome::Finished);
    EXPECT_TRUE(r.reached); // its columns alone decide a single row
    EXPECT_TRUE(r.changes.empty());

    const Puzzle manyColours = RandomDesign({ 12, 12, 90, 70, 14 });
    // No goal is given, so the comparison below relies on Unique being the default. Whether the
    // goal is reached is left open; the claim just has to match the check.
    r = SuggestChanges(manyColours);
    ASSERT_EQ(r.outcome, SuggestOutcome::Finished);
    const CheckResult check = CheckPuzzle(CluesAfter(manyColours, r.changes));
    EXPECT_EQ(r.reached, check.verdict == CheckVerdict::Unique);
}

TEST(ThreadingSuggestion, StopFromAnotherThread)
{
    // Large enough that the search is far from its end when the stop comes.
    const Puzzle picture = RandomDesign({ 150, 150, 2, 50, 15 });
    ManualResetEvent stop;
    SuggestProgress progress;
    SuggestOptions options;
    options.stop = &stop;
    options.progress = &progress;
    options.goal = SuggestGoal::Lines;
    SuggestionResult result;
    // The worker writes result without a lock, so this thread may read it after the join and not
    // before.
    std::thread worker([&] { result = SuggestChanges(picture, options); });
    // The count stays negative until the engine publishes its first measurement. Waiting for that
    // makes the stop arrive during the search rather than ahead of it.
    while (progress.undecided.load() < 0)
        std::this_thread::yield();
    stop.Set();
    worker.join();
    EXPECT_EQ(result.outcome, SuggestOutcome::Stopped);
    EXPECT_FALSE(result.reached);
    // Changes made before the stop stay in the result, and the progress counter has to agree with
    // them.
    EXPECT_EQ(static_cast<int>(result.changes.size()), progress.changes.load());
}

TEST(StallMap, CellsEachLogicLeavesOpen)
{
    // The checkerboard: its four cells stall both logics, the rest is line solving's.
    const StallMap board = FindStalls(CluesAfter(PictureFrom(kCheckerboard), {}));
    ASSERT_EQ(board.outcome, StallOutcome::Mapped);
    EXPECT_EQ(board.afterLines, 4u);
    EXPECT_EQ(board.afterProbing, 4u);
    for (std::size_t cell = 0; cell < board.levels.size(); ++cell) {
        // Cells are numbered row by row, 6 to a row: column 2, row 2 is 2 * 6 + 2 = 14. The four
        // numbers are columns 2 and 3 of rows 2 and 3.
        const bool inBoard = cell == 14 || cell == 15 || cell == 20 || cell == 21;
        EXPECT_EQ(board.levels[cell], inBoard ? StallLevel::Guessing : StallLevel::Lines) << cell;
    }

    // A random design: the counts match the levels, and probing decides no fewer cells.
    const Puzzle puzzle = CluesAfter(RandomDesign({ 25, 25, 2, 55, 16 }), {});
    const StallMap map = FindStalls(puzzle);
    ASSERT_EQ(map.outcome, StallOutcome::Mapped);
    const auto count = [&](StallLevel level) {
        return static_cast<std::size_t>(std::count(map.levels.begin(), map.levels.end(), level));
    };
    // Line solving leaves open both the cells that probing settles and those that need guessing,
    // so the two levels add up to its count. For the checkerboard that is 0 + 4.
    EXPECT_EQ(count(StallLevel::Probing) + count(StallLevel::Guessing), map.afterLines);
    EXPECT_EQ(count(StallLevel::Guessing), map.afterProbing);
    EXPECT_GE(map.afterLines, map.afterProbing);
    // Guards the comparisons above: a design that lines solve completely would satisfy them with
    // zeros.
    EXPECT_GT(map.afterLines, 0u);

    // A puzzle without solution has no map; a stop leaves none either.
    Puzzle contradiction = CluesAfter(PictureFrom({ "A.", ".A" }), {});
    // Column 0 now asks for two filled cells and column 1 still for one, three in all, while the
    // two rows allow just two.
    contradiction.LineClues(true, 0) = ClueLine { Clue { 2, 0 } };
    EXPECT_EQ(FindStalls(contradiction).outcome, StallOutcome::NoSolution);
    ManualResetEvent stop(true);
    // Uses the solvable puzzle, so the set event is what ends this run.
    EXPECT_EQ(FindStalls(puzzle, &stop).outcome, StallOutcome::Stopped);
}

} // namespace
