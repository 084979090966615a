// The uniqueness check: the shared puzzles, random pictures, a brute-force count on small
// grids, bad puzzles, determinism and a stop from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "brute_force.h"
#include "grid_solves.h"
#include "platform/manual_reset_event.h"
#include "shared_puzzle_files.h"
#include "solver/check_engine.h"
#include "solver/derive_clues.h"
#include "solver/random_picture.h"

namespace {

std::vector<std::string> Rows(const std::vector<std::int16_t> &grid, int width)
{
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < grid.size(); start += static_cast<std::size_t>(width)) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += SolutionChar(grid[start + static_cast<std::size_t>(x)]);
        rows.push_back(row);
    }
    return rows;
}

// A picture's shape by seed: 2 x 2 to 12 x 14, 1 to 4 colours, 35% to 75% filled.
RandomPictureShape MixedShape(std::uint32_t seed)
{
    RandomPictureShape shape;
    shape.width = 2 + static_cast<int>(seed % 11);
    shape.height = 2 + static_cast<int>(seed * 7 % 13);
    shape.colours = 1 + static_cast<int>(seed % 4);
    shape.fillPercent = 35 + static_cast<int>(seed % 5) * 10;
    shape.seed = seed;
    return shape;
}

TEST(CheckEngine, SharedPuzzlesAsTheirReadmeSays)
{
    struct Case
    {
        const char *name;
        CheckVerdict verdict;
        bool linesAlone; // "line logic alone solves it"
    };
    const Case cases[] = {
        { "listen_left_and_right", CheckVerdict::Unique, true },
        { "look_sharp", CheckVerdict::Unique, true },
        { "little_hauler", CheckVerdict::Unique, true },
        { "shirt_and_tie_no_button", CheckVerdict::Unique, false },
        { "bill_jeb_and_bob", CheckVerdict::Unique, true },
        { "acorn", CheckVerdict::Unique, true },
        { "rose", CheckVerdict::Unique, true },
        { "oko", CheckVerdict::Unique, true },
        { "usmev", CheckVerdict::Unique, false },
        { "test", CheckVerdict::Unique, false },
        { "dvekocky", CheckVerdict::Unique, true },
        { "viceres", CheckVerdict::Multiple, false },
        { "easy-1", CheckVerdict::Unique, false },
        { "easy-2", CheckVerdict::Unique, true },
        { "edge23", CheckVerdict::Unique, false },
        { "light", CheckVerdict::Unique, false },
        { "kolobok", CheckVerdict::Unique, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle puzzle;
        ASSERT_TRUE(LoadSharedPuzzle(c.name, puzzle));
        const CheckResult r = CheckPuzzle(puzzle);
        ASSERT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.grade == CheckGrade::Lines, c.linesAlone);
        if (c.verdict == CheckVerdict::Unique) {
            ASSERT_EQ(r.solutions.size(), 1u);
            EXPECT_EQ(Rows(r.solutions[0], puzzle.width), LoadSharedSolution(c.name));
            EXPECT_TRUE(r.differing.empty());
        } else {
            ASSERT_EQ(r.solutions.size(), 2u);
            EXPECT_TRUE(Solves(puzzle, r.solutions[0]));
            EXPECT_TRUE(Solves(puzzle, r.solutions[1]));
            EXPECT_FALSE(r.differing.empty());
            for (const auto &[x, y] : r.differing) {
                const std::size_t cell = puzzle.CellIndex(x, y);
                EXPECT_NE(r.solutions[0][cell], r.solutions[1][cell]);
            }
        }
        EXPECT_FALSE(r.impossibleLine);
        EXPECT_GT(r.counts.lines, 0u);
    }
}

TEST(CheckEngine, RandomPicturesAreAmongTheSolutions)
{
    int unique = 0;
    int multiple = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const RandomPictureShape shape = MixedShape(seed);
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        const Puzzle puzzle = PuzzleOfPicture(shape, picture);
        SCOPED_TRACE(seed);
        const CheckResult r = CheckPuzzle(puzzle);
        ASSERT_TRUE(r.verdict == CheckVerdict::Unique || r.verdict == CheckVerdict::Multiple);
        if (r.verdict == CheckVerdict::Unique) {
            ++unique;
            ASSERT_EQ(r.solutions.size(), 1u);
            EXPECT_EQ(r.solutions[0], picture);
            continue;
        }
        ++multiple;
        ASSERT_EQ(r.solutions.size(), 2u);
        EXPECT_NE(r.solutions[0], r.solutions[1]);
        EXPECT_TRUE(Solves(puzzle, r.solutions[0]));
        EXPECT_TRUE(Solves(puzzle, r.solutions[1]));
        // The picture may be a third solution; pinning half of its cells must keep it.
        Puzzle pinned = puzzle;
        for (std::size_t cell = 0; cell < picture.size(); cell += 2)
            StoreCellCode(pinned.cells[cell], picture[cell]);
        const CheckResult p = CheckPuzzle(pinned);
        ASSERT_NE(p.verdict, CheckVerdict::None);
        if (p.verdict == CheckVerdict::Unique) {
            EXPECT_EQ(p.solutions[0], picture);
        }
        for (const auto &solution : p.solutions)
            EXPECT_TRUE(Solves(pinned, solution));
    }
    EXPECT_GT(unique, 30);
    EXPECT_GT(multiple, 30);
}

// A search whose runs give up after every backtrack takes turns between the two ways of
// guessing again and again, meeting solutions it found before; it must end as one whole run
// does: the same verdict, the same unique picture, two real solutions where there are more.
TEST(CheckEngine, SearchRunsThatGiveUpAgreeWithOneWholeRun)
{
    int restarted = 0;
    // One-colour pictures at 40 % fill whose search backtracks more than once yet stays quick.
    for (const std::uint32_t seed :
        { 100u, 105u, 124u, 128u, 136u, 137u, 142u, 145u, 163u, 170u, 174u, 179u, 190u, 193u }) {
        RandomPictureShape shape;
        shape.width = 14 + static_cast<int>(seed % 7);
        shape.height = 14 + static_cast<int>(seed * 3 % 7);
        shape.colours = 1;
        shape.fillPercent = 40;
        shape.seed = seed;
        const Puzzle puzzle = PuzzleOfPicture(shape, RandomPicture(shape));
        SCOPED_TRACE(seed);
        CheckOptions whole;
        whole.firstSearchBudget = std::numeric_limits<std::uint64_t>::max() / 4;
        whole.searchLinesPerCell = 0;
        CheckOptions eager;
        eager.firstSearchBudget = 1;
        eager.searchLinesPerCell = 0;
        const CheckResult w = CheckPuzzle(puzzle, whole);
        const CheckResult e = CheckPuzzle(puzzle, eager);
        if (e.counts.backtracks > 1)
            ++restarted;
        ASSERT_EQ(e.verdict, w.verdict);
        if (w.verdict == CheckVerdict::Unique) {
            EXPECT_EQ(e.solutions, w.solutions);
        } else if (w.verdict == CheckVerdict::Multiple) {
            ASSERT_EQ(e.solutions.size(), 2u);
            EXPECT_NE(e.solutions[0], e.solutions[1]);
            EXPECT_TRUE(Solves(puzzle, e.solutions[0]));
            EXPECT_TRUE(Solves(puzzle, e.solutions[1]));
        }
    }
    EXPECT_GT(restarted, 10);
}

TEST(CheckEngine, AgreesWithBruteForceOnSmallGrids)
{
    std::mt19937 rng(23);
    int verdicts[3] = {};
    for (int round = 0; round < 500; ++round) {
        RandomPictureShape shape;
        shape.width = 1 + static_cast<int>(rng() % 5);
        shape.height = 1 + static_cast<int>(rng() % 5);
        shape.colours = 1 + static_cast<int>(rng() % 6);
        shape.fillPercent = 30 + static_cast<int>(rng() % 50);
        shape.seed = rng();
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        Puzzle puzzle = PuzzleOfPicture(shape, picture);
        // A third of the cases get a changed clue, a third some givens (not always the
        // picture's).
        switch (round % 3) {
        case 1: {
            ClueLine &line = puzzle.lines[rng() % puzzle.lines.size()];
            if (line.empty())
                line.push_back(Clue { 1, 0 });
            else
                line[rng() % line.size()].color = static_cast<int>(rng() % shape.colours);
            break;
        }
        case 2:
            for (int k = 0; k < 3; ++k) {
                const std::size_t cell = rng() % puzzle.cells.size();
                const int code = rng() % 4 == 0 ? static_cast<int>(rng() % (shape.colours + 1)) - 1
                                                : picture[cell];
                StoreCellCode(puzzle.cells[cell], code);
            }
            break;
        default:
            break;
        }
        SCOPED_TRACE(round);
        const BruteCount expected = BruteForce(puzzle);
        if (expected.count < 0)
            continue;
        // The engine's own choice, and the SAT back end straight after probing.
        for (const CheckEngineChoice engine : { CheckEngineChoice::Auto, CheckEngineChoice::Sat }) {
            CheckOptions options;
            options.engine = engine;
            const CheckResult r = CheckPuzzle(puzzle, options);
            switch (expected.count) {
            case 0:
                verdicts[0] += engine == CheckEngineChoice::Auto;
                EXPECT_EQ(r.verdict, CheckVerdict::None);
                EXPECT_TRUE(r.solutions.empty());
                break;
            case 1:
                verdicts[1] += engine == CheckEngineChoice::Auto;
                EXPECT_EQ(r.verdict, CheckVerdict::Unique);
                EXPECT_EQ(r.solutions, expected.solutions);
                break;
            default:
                verdicts[2] += engine == CheckEngineChoice::Auto;
                EXPECT_EQ(r.verdict, CheckVerdict::Multiple);
                ASSERT_EQ(r.solutions.size(), 2u);
                EXPECT_NE(r.solutions[0], r.solutions[1]);
                EXPECT_TRUE(Solves(puzzle, r.solutions[0]));
                EXPECT_TRUE(Solves(puzzle, r.solutions[1]));
                break;
            }
        }
    }
    EXPECT_GT(verdicts[0], 20);
    EXPECT_GT(verdicts[1], 20);
    EXPECT_GT(verdicts[2], 12); // many colours leave fewer puzzles with several solutions
}

// The search alone, whether it starts again after every guess (so that the value order turns
// and the noise comes in) or runs once to its end, against every solution listed by brute force,
// on small puzzles of up to six colours with none, one and several solutions.
TEST(CheckEngine, SearchAloneAgreesWithBruteForceInEveryColourCount)
{
    std::mt19937 rng(29);
    int verdicts[3] = {};
    for (int round = 0; round < 360; ++round) {
        RandomPictureShape shape;
        shape.width = 2 + static_cast<int>(rng() % 4);
        shape.height = 2 + static_cast<int>(rng() % 4);
        shape.colours = 1 + round % 6;
        shape.fillPercent = 35 + static_cast<int>(rng() % 40);
        shape.seed = rng();
        Puzzle puzzle = PuzzleOfPicture(shape, RandomPicture(shape));
        if (round % 3 == 1) { // a changed clue: often no solution
            ClueLine &line = puzzle.lines[rng() % puzzle.lines.size()];
            if (line.empty())
                line.push_back(Clue { 1, 0 });
            else
                line[rng() % line.size()].length += 1;
        }
        const BruteCount expected = BruteForce(puzzle);
        if (expected.count < 0)
            continue;
        ++verdicts[std::min(expected.count, 2)];
        for (const std::uint64_t budget : { std::uint64_t { 1 }, std::uint64_t { 300 } }) {
            SCOPED_TRACE("round " + std::to_string(round) + ", budget " + std::to_string(budget));
            CheckOptions options;
            options.engine = CheckEngineChoice::Search;
            options.firstSearchBudget = budget;
            const CheckResult r = CheckPuzzle(puzzle, options);
            EXPECT_EQ(r.counts.conflicts, 0u);
            for (const auto &solution : r.solutions)
                EXPECT_TRUE(Solves(puzzle, solution));
            switch (expected.count) {
            case 0:
                EXPECT_EQ(r.verdict, CheckVerdict::None);
                EXPECT_TRUE(r.solutions.empty());
                break;
            case 1:
                EXPECT_EQ(r.verdict, CheckVerdict::Unique);
                EXPECT_EQ(r.solutions, expected.solutions);
                break;
            default:
                EXPECT_EQ(r.verdict, CheckVerdict::Multiple);
                ASSERT_EQ(r.solutions.size(), 2u);
                EXPECT_NE(r.solutions[0], r.solutions[1]);
                break;
            }
        }
    }
    EXPECT_GT(verdicts[0], 20);
    EXPECT_GT(verdicts[1], 20);
    EXPECT_GT(verdicts[2], 20);
}

TEST(CheckEngine, BadPuzzlesHaveNoSolution)
{
    struct Case
    {
        const char *name;
        std::function<void(Puzzle &)> make;
        std::optional<ImpossibleLine> line;
        std::optional<ColourTotals> totals = std::nullopt;
    };
    const Case cases[] = {
        { "clues longer than the column",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 3, 2);
                p.lines[1] = { Clue { 2, 0 }, Clue { 1, 0 } };
            },
            ImpossibleLine { true, 1 } },
        { "colour totals differ",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 2, 2);
                p.colors.push_back(MakeColorRef(255, 0, 0));
                p.lines = { { Clue { 1, 0 } }, { Clue { 1, 1 } }, { Clue { 1, 0 } },
                    { Clue { 1, 0 } } };
            },
            std::nullopt, ColourTotals { 0, 1, 2 } },
        { "second colour's totals differ",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 2, 2);
                p.colors.push_back(MakeColorRef(255, 0, 0));
                p.lines = { { Clue { 2, 1 } }, { Clue { 1, 0 } }, { Clue { 1, 1 }, Clue { 1, 0 } },
                    { Clue { 2, 1 } } };
            },
            std::nullopt, ColourTotals { 1, 2, 3 } },
        { "row clues on a zero-width grid",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 0, 3);
                p.lines[2] = { Clue { 1, 0 } };
            },
            ImpossibleLine { false, 2 } },
        { "a clue of an unknown colour",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 2, 2);
                p.lines[0] = { Clue { 1, 4 } };
            },
            ImpossibleLine { true, 0 } },
        { "a given against the clues",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 3, 1);
                p.lines = { { Clue { 1, 0 } }, {}, {}, { Clue { 1, 0 } } };
                p.SetCell(1, 0, 0);
            },
            ImpossibleLine { true, 1 } },
        { "65535-cell row, totals differ",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 65535, 1);
                p.lines[65535] = { Clue { 65535, 0 } };
            },
            std::nullopt, ColourTotals { 0, 0, 65535 } },
        { "65535-cell row, one cell too many",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 65535, 1);
                for (int x = 0; x < 65535; ++x)
                    p.lines[static_cast<std::size_t>(x)] = { Clue { 1, 0 } };
                p.lines[65535] = { Clue { 30000, 0 }, Clue { 35535, 0 } };
            },
            ImpossibleLine { false, 0 } },
        { "cells missing",
            [](Puzzle &p) {
                MakeEmptyPuzzle(p, 3, 3);
                p.cells.pop_back();
            },
            std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle puzzle;
        c.make(puzzle);
        const CheckResult r = CheckPuzzle(puzzle);
        EXPECT_EQ(r.verdict, CheckVerdict::None);
        EXPECT_EQ(r.impossibleLine, c.line);
        EXPECT_EQ(r.differingTotals, c.totals);
        EXPECT_TRUE(r.solutions.empty());
        EXPECT_LE(r.counts.lines, 4u);
    }

    // The longest lines still solve when they fit.
    Puzzle wide;
    MakeEmptyPuzzle(wide, 65535, 1);
    for (int x = 0; x < 65535; ++x)
        wide.lines[static_cast<std::size_t>(x)] = { Clue { 1, 0 } };
    wide.lines[65535] = { Clue { 65535, 0 } };
    const CheckResult r = CheckPuzzle(wide);
    EXPECT_EQ(r.verdict, CheckVerdict::Unique);
    EXPECT_EQ(r.grade, CheckGrade::Lines);

    // Rows of no cells and no clues: the empty grid is their one solution (the line memo packs
    // no cells; the fuzz target found it reading before the grid's first set).
    for (const auto &[width, height] : { std::pair { 0, 3 }, std::pair { 3, 0 } }) {
        Puzzle empty;
        MakeEmptyPuzzle(empty, width, height);
        const CheckResult e = CheckPuzzle(empty);
        EXPECT_EQ(e.verdict, CheckVerdict::Unique);
        EXPECT_EQ(e.solutions, std::vector<std::vector<std::int16_t>> { {} });
    }
}

TEST(CheckEngine, ManyColoursOutsideTheFastPath)
{
    // 70 colours: two words per cell. A diagonal of colours 0, 35 and 69 with blanks around.
    Puzzle puzzle;
    MakeEmptyPuzzle(puzzle, 3, 3);
    puzzle.colors.assign(70, MakeColorRef(9, 9, 9));
    const int colours[] = { 0, 35, 69 };
    for (int k = 0; k < 3; ++k) {
        puzzle.lines[static_cast<std::size_t>(k)] = { Clue { 1, colours[k] } };
        puzzle.lines[static_cast<std::size_t>(3 + k)] = { Clue { 1, colours[k] } };
    }
    const CheckResult r = CheckPuzzle(puzzle);
    ASSERT_EQ(r.verdict, CheckVerdict::Unique);
    EXPECT_EQ(r.solutions[0], (std::vector<std::int16_t> { 0, -1, -1, -1, 35, -1, -1, -1, 69 }));
}

// Lines whose cells' sets, packed a few bits a cell for the line memo, cross from one word into
// the next (3 and 7 bits a cell) or fill words exactly (4 bits): pictures scattered cell by cell
// need the search, where the memo is large, and every engine must find real solutions, the
// picture among them where it is the only one, and the same verdict.
TEST(CheckEngine, LinesPackedAcrossWordsInTheMemo)
{
    struct Row
    {
        const char *name;
        int colours;
        int width;
        int height;
    };
    const Row rows[] = {
        { "two colours, 3 bits a cell", 2, 26, 22 },
        { "three colours, 4 bits a cell", 3, 32, 20 },
        { "six colours, 7 bits a cell", 6, 30, 12 },
    };
    for (const Row &row : rows) {
        for (std::uint32_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(std::string(row.name) + ", seed " + std::to_string(seed));
            std::mt19937 rng(seed);
            RandomPictureShape shape { row.width, row.height, row.colours, 50, seed };
            std::vector<std::int16_t> picture(
                static_cast<std::size_t>(row.width) * static_cast<std::size_t>(row.height));
            for (auto &code : picture) {
                code = rng() % 2 == 0 ? static_cast<std::int16_t>(CELL_BLANK)
                                      : static_cast<std::int16_t>(rng() % row.colours);
            }
            const Puzzle puzzle = PuzzleOfPicture(shape, picture);
            CheckVerdict verdict = CheckVerdict::None;
            for (const CheckEngineChoice engine :
                { CheckEngineChoice::Auto, CheckEngineChoice::Search, CheckEngineChoice::Sat }) {
                CheckOptions options;
                options.engine = engine;
                const CheckResult r = CheckPuzzle(puzzle, options);
                ASSERT_TRUE(
                    r.verdict == CheckVerdict::Unique || r.verdict == CheckVerdict::Multiple);
                if (engine == CheckEngineChoice::Auto)
                    verdict = r.verdict;
                EXPECT_EQ(r.verdict, verdict);
                for (const auto &solution : r.solutions)
                    EXPECT_TRUE(Solves(puzzle, solution));
                if (r.verdict == CheckVerdict::Unique) {
                    EXPECT_EQ(r.solutions[0], picture);
                }
            }
        }
    }
}

// A finished picture's check knows the picture solves its clues and looks only for another:
// the verdict of every engine is that of the check from the clues alone, the picture comes
// first, and a second solution is another real one.
TEST(CheckEngine, FinishedPictureOnlyLooksForAnother)
{
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const RandomPictureShape shape = MixedShape(seed);
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        const Puzzle clues = PuzzleOfPicture(shape, picture);
        Puzzle painted = clues;
        for (std::size_t cell = 0; cell < picture.size(); ++cell)
            StoreCellCode(painted.cells[cell], picture[cell]);
        for (const CheckEngineChoice engine :
            { CheckEngineChoice::Auto, CheckEngineChoice::Search, CheckEngineChoice::Sat }) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", engine "
                + std::to_string(static_cast<int>(engine)));
            CheckOptions options;
            options.engine = engine;
            const CheckResult plain = CheckPuzzle(clues, options);
            Puzzle checked = painted;
            ASSERT_TRUE(TakeFinishedPicture(checked, options));
            EXPECT_EQ(checked.cells, clues.cells);
            const CheckResult known = CheckPuzzle(checked, options);
            EXPECT_EQ(known.verdict, plain.verdict);
            ASSERT_FALSE(known.solutions.empty());
            EXPECT_EQ(known.solutions[0], picture);
            if (known.verdict == CheckVerdict::Multiple) {
                ASSERT_EQ(known.solutions.size(), 2u);
                EXPECT_NE(known.solutions[1], picture);
                EXPECT_TRUE(Solves(clues, known.solutions[1]));
                EXPECT_FALSE(known.differing.empty());
            } else {
                EXPECT_EQ(known.solutions.size(), 1u);
            }
        }
    }
}

// A "known" solution that does not solve the puzzle is left out: the check is the one without it.
TEST(CheckEngine, KnownSolutionThatDoesNotSolveIsLeftOut)
{
    const RandomPictureShape shape { 8, 7, 2, 50, 11 };
    const std::vector<std::int16_t> picture = RandomPicture(shape);
    Puzzle puzzle = PuzzleOfPicture(shape, picture);
    // A given that the picture keeps, so that breaking it is a case of its own.
    StoreCellCode(puzzle.cells[5], picture[5]);
    const CheckResult plain = CheckPuzzle(puzzle);

    std::vector<std::int16_t> otherPicture = picture;
    otherPicture[20] = otherPicture[20] == CELL_BLANK ? 0 : CELL_BLANK;
    std::vector<std::int16_t> badColour = picture;
    badColour[9] = 2;
    std::vector<std::int16_t> undecided = picture;
    undecided[9] = CELL_UNDECIDED;
    std::vector<std::int16_t> short_ = picture;
    short_.pop_back();
    struct Row
    {
        const char *name;
        std::vector<std::int16_t> known;
    };
    const Row rows[] = {
        { "shows other clues", otherPicture },
        { "a colour the puzzle lacks", badColour },
        { "an undecided cell", undecided },
        { "one cell short", short_ },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CheckOptions options;
        options.knownSolution = row.known;
        const CheckResult r = CheckPuzzle(puzzle, options);
        EXPECT_EQ(r.verdict, plain.verdict);
        EXPECT_EQ(r.solutions, plain.solutions);
        EXPECT_EQ(r.counts.lines, plain.counts.lines);
        EXPECT_EQ(r.counts.guesses, plain.counts.guesses);
    }

    // The picture breaking the given: the other value there, clues and all derived anew.
    Puzzle given = puzzle;
    StoreCellCode(given.cells[5], picture[5] == CELL_BLANK ? 0 : CELL_BLANK);
    Puzzle shown = given;
    for (std::size_t cell = 0; cell < picture.size(); ++cell)
        StoreCellCode(shown.cells[cell], picture[cell]);
    DeriveClues(shown);
    given.lines = shown.lines;
    CheckOptions options;
    options.knownSolution = picture;
    const CheckResult r = CheckPuzzle(given, options);
    for (const auto &solution : r.solutions)
        EXPECT_TRUE(Solves(given, solution));

    // A grid with an undecided cell is no finished picture.
    Puzzle open = puzzle;
    CheckOptions untouched;
    EXPECT_FALSE(TakeFinishedPicture(open, untouched));
    EXPECT_EQ(open.cells, puzzle.cells);
    EXPECT_TRUE(untouched.knownSolution.empty());
}

TEST(CheckEngine, SameInputSameResult)
{
    RandomPictureShape shape { 30, 25, 3, 50, 77 };
    Puzzle puzzles[2];
    ASSERT_TRUE(LoadSharedPuzzle("light", puzzles[0]));
    puzzles[1] = PuzzleOfPicture(shape, RandomPicture(shape));
    for (const Puzzle &puzzle : puzzles) {
        const CheckResult a = CheckPuzzle(puzzle);
        CheckEngine reused;
        reused.Run(puzzles[0]);
        const CheckResult b = reused.Run(puzzle);
        EXPECT_EQ(a.verdict, b.verdict);
        EXPECT_EQ(a.grade, b.grade);
        EXPECT_EQ(a.counts.lines, b.counts.lines);
        EXPECT_EQ(a.counts.probes, b.counts.probes);
        EXPECT_EQ(a.counts.guesses, b.counts.guesses);
        EXPECT_EQ(a.counts.backtracks, b.counts.backtracks);
        EXPECT_EQ(a.solutions, b.solutions);
        EXPECT_EQ(a.differing, b.differing);
    }
}

// Runs that start again after every guess, with the noise on the choice of cell: still the
// same verdict, solutions and counts every time, with a fresh engine or a used one.
TEST(CheckEngine, RestartsAndNoiseGiveTheSameResultEachTime)
{
    int restarted = 0;
    for (const int colours : { 1, 2, 4 }) {
        const RandomPictureShape shape { 16, 16, colours, 40, static_cast<std::uint32_t>(colours) };
        const Puzzle puzzle = PuzzleOfPicture(shape, RandomPicture(shape));
        CheckOptions options;
        options.engine = CheckEngineChoice::Search;
        options.firstSearchBudget = 1;
        const CheckResult a = CheckPuzzle(puzzle, options);
        CheckEngine reused;
        reused.Run(
            PuzzleOfPicture({ 12, 9, 3, 45, 8 }, RandomPicture({ 12, 9, 3, 45, 8 })), options);
        const CheckResult b = reused.Run(puzzle, options);
        SCOPED_TRACE(colours);
        ASSERT_NE(a.verdict, CheckVerdict::Stopped);
        EXPECT_EQ(a.verdict, b.verdict);
        EXPECT_EQ(a.solutions, b.solutions);
        EXPECT_EQ(a.counts.lines, b.counts.lines);
        EXPECT_EQ(a.counts.probes, b.counts.probes);
        EXPECT_EQ(a.counts.guesses, b.counts.guesses);
        EXPECT_EQ(a.counts.backtracks, b.counts.backtracks);
        restarted += a.counts.guesses > 3; // past the first two runs: noise
    }
    EXPECT_GT(restarted, 0);
}

TEST(CheckEngine, LimitsEndTheCheck)
{
    Puzzle puzzle;
    ASSERT_TRUE(LoadSharedPuzzle("light", puzzle));
    CheckOptions options;
    options.lineLimit = 100;
    const CheckResult limited = CheckPuzzle(puzzle, options);
    EXPECT_EQ(limited.verdict, CheckVerdict::Stopped);
    EXPECT_EQ(limited.stopped, CheckStop::Request);
    EXPECT_EQ(limited.counts.lines, 100u);

    ManualResetEvent stop(true);
    options = {};
    options.stop = &stop;
    const CheckResult stopped = CheckPuzzle(puzzle, options);
    EXPECT_EQ(stopped.verdict, CheckVerdict::Stopped);
    EXPECT_EQ(stopped.stopped, CheckStop::Request);

    options = {};
    options.timeLimitSeconds = 1e-9;
    const CheckResult late = CheckPuzzle(puzzle, options);
    EXPECT_EQ(late.verdict, CheckVerdict::TimedOut);
    EXPECT_EQ(late.stopped, CheckStop::Time);
    EXPECT_STREQ(CheckVerdictName(late.verdict), "stopped");
    EXPECT_STREQ(CheckStopName(late.stopped), "time");

    EXPECT_EQ(CheckPuzzle(puzzle).stopped, CheckStop::None);
    EXPECT_EQ(CheckStopName(CheckStop::None), nullptr);
}

TEST(CheckEngine, StageTimesAddUpToTheWhole)
{
    // Guessing either way: every stage runs, and what the SAT back end takes counts as SAT
    // also when the search hands over to it.
    Puzzle puzzle;
    ASSERT_TRUE(LoadSharedPuzzle("viceres", puzzle));
    for (const CheckEngineChoice engine : { CheckEngineChoice::Search, CheckEngineChoice::Sat }) {
        SCOPED_TRACE(static_cast<int>(engine));
        CheckOptions options;
        options.engine = engine;
        const CheckResult r = CheckPuzzle(puzzle, options);
        ASSERT_EQ(r.grade, CheckGrade::Guessing);
        const CheckStageSeconds &stages = r.stageSeconds;
        for (const double stage : { stages.lines, stages.probing, stages.search, stages.sat })
            EXPECT_GE(stage, 0);
        EXPECT_GT(stages.lines, 0);
        EXPECT_EQ(stages.sat > 0, engine == CheckEngineChoice::Sat);
        EXPECT_EQ(stages.search > 0, engine == CheckEngineChoice::Search);
        EXPECT_LE(stages.lines + stages.probing + stages.search + stages.sat, r.seconds);
    }
}

TEST(ThreadingCheck, StopFromAnotherThread)
{
    // A large puzzle whose check takes far longer than the wait for its first counts.
    RandomPictureShape shape { 600, 600, 3, 50, 5 };
    const Puzzle puzzle = PuzzleOfPicture(shape, RandomPicture(shape));
    ManualResetEvent stop;
    CheckProgress progress;
    CheckOptions options;
    options.stop = &stop;
    options.progress = &progress;
    CheckResult result;
    std::thread worker([&] { result = CheckPuzzle(puzzle, options); });
    while (progress.lines.load() == 0)
        std::this_thread::yield();
    stop.Set();
    worker.join();
    EXPECT_EQ(result.verdict, CheckVerdict::Stopped);
    EXPECT_EQ(result.counts.lines, progress.lines.load());
}

// A stop while the check probes, and while its search starts run after run: the check ends
// with the counts it had reached.
TEST(ThreadingCheck, StopWhileProbingAndWhileRestarting)
{
    struct Case
    {
        const char *name;
        RandomPictureShape shape;
        CheckEngineChoice engine;
        std::uint64_t firstSearchBudget;
        // Waits until the check is where the stop should find it.
        std::function<bool(const CheckProgress &)> reached;
    };
    const Case cases[] = {
        { "probing", { 150, 150, 2, 50, 3 }, CheckEngineChoice::Auto, 300,
            [](const CheckProgress &p) { return p.probes.load() > 0; } },
        { "restarting", { 40, 40, 1, 35, 4 }, CheckEngineChoice::Search, 1,
            [](const CheckProgress &p) { return p.guesses.load() > 20; } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Puzzle puzzle = PuzzleOfPicture(c.shape, RandomPicture(c.shape));
        ManualResetEvent stop;
        CheckProgress progress;
        CheckOptions options;
        options.stop = &stop;
        options.progress = &progress;
        options.engine = c.engine;
        options.firstSearchBudget = c.firstSearchBudget;
        CheckResult result;
        std::atomic<bool> done { false };
        std::thread worker([&] {
            result = CheckPuzzle(puzzle, options);
            done = true;
        });
        bool reached = false;
        while (!done && !(reached = c.reached(progress)))
            std::this_thread::yield();
        stop.Set();
        worker.join();
        ASSERT_TRUE(reached) << "the check ended before the stop";
        EXPECT_EQ(result.verdict, CheckVerdict::Stopped);
        EXPECT_EQ(result.counts.lines, progress.lines.load());
    }
}

} // namespace
