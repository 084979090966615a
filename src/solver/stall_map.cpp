#include "solver/stall_map.h"

#include "model/puzzle.h"
#include "solver/check_engine.h"

StallMap FindStalls(const Puzzle &puzzle, const ManualResetEvent *stop, double timeLimitSeconds)
{
    StallMap map;
    const std::size_t cells = puzzle.cells.size();
    map.levels.assign(cells, StallLevel::Lines);
    CheckEngine engine;
    CheckOptions options;
    options.stop = stop;
    options.timeLimitSeconds = timeLimitSeconds;
    for (const CheckGrade deepest : { CheckGrade::Lines, CheckGrade::Probing }) {
        options.deepest = deepest;
        const CheckResult result = engine.Run(puzzle, options);
        if (result.verdict == CheckVerdict::Unique)
            break; // decided: the later levels stay as they are
        if (result.verdict == CheckVerdict::None) {
            map = { StallOutcome::NoSolution, {}, 0, 0 };
            return map;
        }
        if (result.settled.size() != cells) {
            map = {};
            return map;
        }
        std::size_t open = 0;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            if (result.settled[cell] != CELL_UNDECIDED)
                continue;
            ++open;
            map.levels[cell]
                = deepest == CheckGrade::Lines ? StallLevel::Probing : StallLevel::Guessing;
        }
        (deepest == CheckGrade::Lines ? map.afterLines : map.afterProbing) = open;
    }
    map.outcome = StallOutcome::Mapped;
    return map;
}
