// Runs the uniqueness check on every small puzzle the reader accepts, with a step limit: its own
// way, through the SAT back end with a small conflict limit, and by the search alone starting
// again after a guess or two, so that restarts, the turned value order and the noise all run. It
// must end without a crash, whatever it calls a solution must solve the puzzle, and finished
// checks agree; so does a check that knows a solution beforehand.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "grid_solves.h"
#include "model/puzzle_file.h"
#include "solver/check_engine.h"

namespace {

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "check: %s\n", what);
        std::abort();
    }
}

void CheckAnswer(const Puzzle &puzzle, const CheckResult &r)
{
    for (const auto &solution : r.solutions) {
        Check(solution.size() == puzzle.cells.size(), "a solution of the wrong size");
        Check(Solves(puzzle, solution), "a solution that does not solve the puzzle");
    }
    switch (r.verdict) {
    case CheckVerdict::Unique:
        Check(r.solutions.size() == 1, "unique without one solution");
        break;
    case CheckVerdict::Multiple:
        Check(r.solutions.size() == 2 && r.solutions[0] != r.solutions[1] && !r.differing.empty(),
            "multiple without two different solutions");
        break;
    case CheckVerdict::None:
        Check(r.solutions.empty(), "none with a solution");
        break;
    case CheckVerdict::Stopped:
    case CheckVerdict::TimedOut:
        Check(r.solutions.size() <= 1, "stopped with two solutions");
        break;
    }
}

bool Finished(const CheckResult &r)
{
    return r.verdict != CheckVerdict::Stopped && r.verdict != CheckVerdict::TimedOut;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Puzzle puzzle;
    if (LoadPuzzle(data, size, puzzle) != LoadError::None)
        return 0;
    // Small grids only, so each input stays quick; long thin lines are still allowed.
    if (puzzle.cells.size() > 256 || puzzle.width > 128 || puzzle.height > 128)
        return 0;
    CheckOptions options;
    options.lineLimit = 5000;
    CheckOptions sat = options;
    sat.engine = CheckEngineChoice::Sat;
    sat.satConflictLimit = 200;
    CheckOptions restarting = options;
    restarting.engine = CheckEngineChoice::Search;
    restarting.firstSearchBudget = 1 + size % 2;
    const CheckResult own = CheckPuzzle(puzzle, options);
    const CheckResult bySat = CheckPuzzle(puzzle, sat);
    const CheckResult bySearch = CheckPuzzle(puzzle, restarting);
    CheckAnswer(puzzle, own);
    CheckAnswer(puzzle, bySat);
    CheckAnswer(puzzle, bySearch);
    if (Finished(own) && Finished(bySat))
        Check(own.verdict == bySat.verdict, "the search and the SAT back end disagree");
    if (Finished(bySearch) && Finished(bySat))
        Check(bySearch.verdict == bySat.verdict, "the restarting search and the back end disagree");

    // A solution known before the check: one found above, which comes first and keeps the
    // verdict; and the file's own cells as a finished picture, which mostly do not solve it and
    // must then be left out.
    if (!own.solutions.empty()) {
        CheckOptions known = options;
        known.knownSolution = own.solutions[0];
        const CheckResult r = CheckPuzzle(puzzle, known);
        CheckAnswer(puzzle, r);
        Check(!r.solutions.empty() && r.solutions[0] == own.solutions[0],
            "the known solution is not the first");
        if (Finished(r) && Finished(own))
            Check(r.verdict == own.verdict, "a known solution changes the verdict");
    }
    Puzzle cleared = puzzle;
    CheckOptions finished = options;
    if (TakeFinishedPicture(cleared, finished))
        CheckAnswer(cleared, CheckPuzzle(cleared, finished));
    return 0;
}
