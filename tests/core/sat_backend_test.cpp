// The check's SAT back end: its encoding alone against the brute-force count, the search and
// the back end agreeing on random puzzles, determinism, a stop from another thread and the
// time limit on a puzzle the back end works on for minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <thread>

#include "brute_force.h"
#include "exchange/puzzle_exchange.h"
#include "grid_solves.h"
#include "model/puzzle_file_io.h"
#include "platform/manual_reset_event.h"
#include "solver/check_engine.h"
#include "solver/clue_screen.h"
#include "solver/random_picture.h"
#include "solver/sat_backend.h"

namespace {

// A half-filled 50 x 50 picture of two colours scattered cell by cell: line solving and probing
// leave most of it open, and the back end works on it for minutes (over a minute and 270,000
// conflicts without a first solution), well past the limits these tests set. Faase once served
// here, until the back end learnt to settle it in seconds.
Puzzle HardForTheBackEnd()
{
    Puzzle puzzle;
    EXPECT_EQ(LoadPuzzleFile(KELMORA_PUZZLES_DIR "/hard/scattered_two_colours_50.kmr", puzzle),
        LoadError::None);
    return puzzle;
}

// A puzzle of the survey set in the public collection.
Puzzle SurveyPuzzle(const std::string &file)
{
    return ImportPuzzle(std::string(KELMORA_COLLECTION_DIR) + "/webpbn-survey/" + file,
        PuzzleReadOptions {}, nullptr)
        .puzzle;
}

TEST(SatBackend, EncodingAloneAgreesWithBruteForce)
{
    std::mt19937 rng(22);
    int counts[3] = {};
    for (int round = 0; round < 400; ++round) {
        RandomPictureShape shape;
        shape.width = 1 + static_cast<int>(rng() % 5);
        shape.height = 1 + static_cast<int>(rng() % 5);
        shape.colours = 1 + static_cast<int>(rng() % 6);
        shape.fillPercent = 30 + static_cast<int>(rng() % 50);
        shape.seed = rng();
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        Puzzle puzzle = PuzzleOfPicture(shape, picture);
        if (round % 3 == 1) { // a clue of another colour: often no solution
            ClueLine &line = puzzle.lines[rng() % puzzle.lines.size()];
            if (!line.empty())
                line[rng() % line.size()].color = static_cast<int>(rng() % shape.colours);
        } else if (round % 3 == 2) { // a given, not always the picture's
            const std::size_t cell = rng() % puzzle.cells.size();
            StoreCellCode(puzzle.cells[cell],
                rng() % 2 ? picture[cell] : static_cast<int>(rng() % (shape.colours + 1)) - 1);
        }
        if (ScreenPuzzle(puzzle).outcome != ScreenOutcome::Fine)
            continue;
        SCOPED_TRACE(round);
        const BruteCount expected = BruteForce(puzzle);
        if (expected.count < 0)
            continue;
        ++counts[std::min(expected.count, 2)];
        const DomainGrid grid = GivensGrid(puzzle);
        const SatAnswer answer = SolveWithSat(puzzle, grid, {}, {});
        ASSERT_EQ(answer.end, SatAnswer::End::Finished);
        ASSERT_EQ(answer.solutions.size(), static_cast<std::size_t>(std::min(expected.count, 2)));
        for (const auto &solution : answer.solutions)
            EXPECT_TRUE(Solves(puzzle, solution));
        if (expected.count == 1) {
            EXPECT_EQ(answer.solutions, expected.solutions);
        }
        if (expected.count >= 1) {
            // A solution known beforehand is never given again; the rest are.
            const SatAnswer more = SolveWithSat(puzzle, grid, { expected.solutions[0] }, {});
            ASSERT_EQ(more.solutions.size(), expected.count >= 2 ? 1u : 0u);
            if (!more.solutions.empty()) {
                EXPECT_NE(more.solutions[0], expected.solutions[0]);
                EXPECT_TRUE(Solves(puzzle, more.solutions[0]));
            }
        }
    }
    EXPECT_GT(counts[0], 20);
    EXPECT_GT(counts[1], 20);
    EXPECT_GT(counts[2], 20);
}

TEST(SatBackend, SearchAndSatAgreeOnRandomPuzzles)
{
    struct Case
    {
        const char *name;
        int size;
        int fill;
        bool swapClues; // two clues of a row swapped: the picture is gone, often every solution
    };
    const Case cases[] = {
        { "small tight", 8, 60, false },
        { "loose", 12, 40, false },
        { "mid", 15, 50, false },
        { "swapped small", 8, 50, true },
        { "swapped mid", 12, 50, true },
    };
    int verdicts[3] = {};
    for (const Case &c : cases) {
        for (int colours = 1; colours <= 6; ++colours) {
            for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                const RandomPictureShape shape { c.size, c.size + 1, colours, c.fill, seed };
                const std::vector<std::int16_t> picture = RandomPicture(shape);
                Puzzle puzzle = PuzzleOfPicture(shape, picture);
                if (c.swapClues) {
                    for (ClueLine &row : puzzle.lines) {
                        if (row.size() >= 2 && row[0] != row[1]) {
                            std::swap(row[0], row[1]);
                            break;
                        }
                    }
                }
                SCOPED_TRACE(std::string(c.name) + ", colours " + std::to_string(colours)
                    + ", seed " + std::to_string(seed));
                CheckOptions search;
                search.engine = CheckEngineChoice::Search;
                CheckOptions sat;
                sat.engine = CheckEngineChoice::Sat;
                const CheckResult s = CheckPuzzle(puzzle, search);
                const CheckResult b = CheckPuzzle(puzzle, sat);
                ASSERT_EQ(b.verdict, s.verdict);
                EXPECT_EQ(b.counts.guesses, 0u);
                for (const auto &solution : b.solutions)
                    EXPECT_TRUE(Solves(puzzle, solution));
                switch (b.verdict) {
                case CheckVerdict::None:
                    ++verdicts[0];
                    EXPECT_TRUE(b.solutions.empty());
                    break;
                case CheckVerdict::Unique:
                    ++verdicts[1];
                    EXPECT_EQ(b.solutions, s.solutions);
                    if (!c.swapClues) {
                        EXPECT_EQ(b.solutions[0], picture);
                    }
                    break;
                default:
                    ++verdicts[2];
                    ASSERT_EQ(b.solutions.size(), 2u);
                    EXPECT_NE(b.solutions[0], b.solutions[1]);
                    EXPECT_FALSE(b.differing.empty());
                    break;
                }
            }
        }
    }
    EXPECT_GT(verdicts[0], 5);
    EXPECT_GT(verdicts[1], 5);
    EXPECT_GT(verdicts[2], 5);
}

TEST(SatBackend, SameInputSameAnswer)
{
    // Loose one-colour pictures: many solutions, found after real conflicts.
    int withConflicts = 0;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const RandomPictureShape shape { 25, 25, 1, 45, seed };
        const Puzzle puzzle = PuzzleOfPicture(shape, RandomPicture(shape));
        CheckOptions options;
        options.engine = CheckEngineChoice::Sat;
        const CheckResult a = CheckPuzzle(puzzle, options);
        const CheckResult b = CheckPuzzle(puzzle, options);
        SCOPED_TRACE(seed);
        EXPECT_NE(a.verdict, CheckVerdict::Stopped);
        EXPECT_EQ(a.verdict, b.verdict);
        EXPECT_EQ(a.solutions, b.solutions);
        EXPECT_EQ(a.counts.conflicts, b.counts.conflicts);
        EXPECT_EQ(a.counts.lines, b.counts.lines);
        withConflicts += a.counts.conflicts > 0;
    }
    EXPECT_GT(withConflicts, 0);
}

// Knotty has several solutions, and a first one is the hard part: the phases from belief
// propagation lead the back end to it. Twice, for the same answer and counts.
TEST(SatBackend, SettlesKnottyTheSameWayTwice)
{
    const Puzzle knotty = SurveyPuzzle("knotty.xml");
    CheckOptions options;
    options.engine = CheckEngineChoice::Sat;
    options.satConflictLimit = 1000000; // a bound, far above what it needs
    const CheckResult a = CheckPuzzle(knotty, options);
    ASSERT_EQ(a.verdict, CheckVerdict::Multiple);
    ASSERT_EQ(a.solutions.size(), 2u);
    EXPECT_NE(a.solutions[0], a.solutions[1]);
    for (const auto &solution : a.solutions)
        EXPECT_TRUE(Solves(knotty, solution));
    const CheckResult b = CheckPuzzle(knotty, options);
    EXPECT_EQ(b.solutions, a.solutions);
    EXPECT_EQ(b.counts.conflicts, a.counts.conflicts);
}

// webpbn #6574 takes the search more than its line allowance: the engine's own choice guesses
// first, hands the rest over to the back end, and gives the back end's own answer.
TEST(SatBackend, EngineHandsOverAfterTheSearchsLineAllowance)
{
    const Puzzle puzzle = SurveyPuzzle("webpbn-06574.xml");
    CheckOptions sat;
    sat.engine = CheckEngineChoice::Sat;
    const CheckResult alone = CheckPuzzle(puzzle, sat);
    ASSERT_EQ(alone.verdict, CheckVerdict::Unique);
    EXPECT_EQ(alone.counts.guesses, 0u);

    const CheckResult own = CheckPuzzle(puzzle);
    EXPECT_EQ(own.verdict, CheckVerdict::Unique);
    EXPECT_EQ(own.solutions, alone.solutions);
    EXPECT_GT(own.counts.guesses, 0u);
    EXPECT_GT(own.counts.conflicts, 0u);

    // With a smaller allowance the search gives up sooner.
    CheckOptions tight;
    tight.searchLinesPerCell = 16;
    const CheckResult early = CheckPuzzle(puzzle, tight);
    EXPECT_EQ(early.solutions, alone.solutions);
    EXPECT_LT(early.counts.guesses, own.counts.guesses);
}

TEST(SatBackend, ConflictAndTimeLimits)
{
    const Puzzle hard = HardForTheBackEnd();
    CheckOptions options;
    options.engine = CheckEngineChoice::Sat;
    options.satConflictLimit = 500;
    const CheckResult limited = CheckPuzzle(hard, options);
    EXPECT_EQ(limited.verdict, CheckVerdict::Stopped);
    EXPECT_GT(limited.counts.conflicts, 0u);
    EXPECT_LT(limited.counts.conflicts, 5000u);

    options = {};
    options.engine = CheckEngineChoice::Sat;
    // Probing, the phases and the encoding take a good part of a second, several under a
    // sanitizer; the same run met its 500 conflicts within the limited run's time, so twice
    // that time ends the check inside the back end, long before it could finish.
    options.timeLimitSeconds = std::max(2 * limited.seconds, 1.0);
    const CheckResult late = CheckPuzzle(hard, options);
    EXPECT_EQ(late.verdict, CheckVerdict::TimedOut);
    EXPECT_GT(late.counts.conflicts, 0u);
}

TEST(ThreadingSatBackend, StopFromAnotherThread)
{
    const Puzzle hard = HardForTheBackEnd();
    ManualResetEvent stop;
    CheckProgress progress;
    CheckOptions options;
    options.engine = CheckEngineChoice::Sat;
    options.stop = &stop;
    options.progress = &progress;
    CheckResult result;
    std::thread worker([&] { result = CheckPuzzle(hard, options); });
    // The back end is at work once it has met conflicts.
    while (progress.conflicts.load() < 100)
        std::this_thread::yield();
    stop.Set();
    worker.join();
    EXPECT_EQ(result.verdict, CheckVerdict::Stopped);
    EXPECT_GE(result.counts.conflicts, 100u);
}

// At a limit the caller returns at once and the solver ends on its own thread a little later:
// by then the caller's puzzle, stop event and progress are gone, and the solver must touch none
// of them (the sanitizer builds catch it if it does). Checks after it still work.
TEST(ThreadingSatBackend, CallerLeavesBeforeTheSolverEnds)
{
    for (const bool byStop : { true, false, true }) {
        SCOPED_TRACE(byStop ? "stop" : "time limit");
        auto puzzle = std::make_unique<Puzzle>(HardForTheBackEnd());
        auto stop = std::make_unique<ManualResetEvent>();
        auto progress = std::make_unique<CheckProgress>();
        CheckOptions options;
        options.engine = CheckEngineChoice::Sat;
        options.progress = progress.get();
        if (byStop)
            options.stop = stop.get();
        else
            options.timeLimitSeconds = 1;
        CheckResult result;
        std::thread worker([&] { result = CheckPuzzle(*puzzle, options); });
        if (byStop) {
            while (progress->conflicts.load() < 50)
                std::this_thread::yield();
            stop->Set();
        }
        worker.join();
        puzzle.reset();
        stop.reset();
        progress.reset();
        EXPECT_EQ(result.verdict, byStop ? CheckVerdict::Stopped : CheckVerdict::TimedOut);
        // A slow build may reach the time limit before the back end's first conflict; the stop
        // comes only once the solver is under way.
        if (byStop) {
            EXPECT_GT(result.counts.conflicts, 0u);
        }
    }
    const RandomPictureShape shape { 12, 12, 2, 50, 5 };
    const std::vector<std::int16_t> picture = RandomPicture(shape);
    CheckOptions sat;
    sat.engine = CheckEngineChoice::Sat;
    const CheckResult after = CheckPuzzle(PuzzleOfPicture(shape, picture), sat);
    ASSERT_NE(after.verdict, CheckVerdict::Stopped);
    ASSERT_FALSE(after.solutions.empty());
    EXPECT_TRUE(Solves(PuzzleOfPicture(shape, picture), after.solutions[0]));
}

} // namespace
