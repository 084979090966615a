// Runs the suggestion search on small pictures made from the input, with a step limit: it must
// end without a crash, keep to the picture's colours, and whatever goal it claims to reach the
// check must confirm on the changed picture.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "solver/check_engine.h"
#include "solver/suggestion_engine.h"

namespace {

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "suggest: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    // The first bytes give the shape and the goal, the rest the cells a byte each: a code
    // one past the colours is undecided, so refusals are met too.
    const int width = data[0] % 12;
    const int height = data[1] % 12;
    const int colours = 1 + data[2] % 5;
    SuggestOptions options;
    options.goal = static_cast<SuggestGoal>(data[3] % 3);
    options.lineLimit = 5000;
    options.maxChanges = 8;
    Puzzle picture;
    MakeEmptyPuzzle(picture, width, height);
    picture.colors.assign(static_cast<std::size_t>(colours), MakeColorRef(0, 0, 0));
    for (std::size_t cell = 0; cell < picture.cells.size(); ++cell) {
        const int byte = 4 + cell < size ? data[4 + cell] : 0;
        const int code = byte % (colours + 2) - 1;
        picture.cells[cell] = static_cast<std::int16_t>(code == colours ? CELL_UNDECIDED : code);
    }
    const SuggestionResult r = SuggestChanges(picture, options);
    Check(r.changes.size() <= 8, "more changes than allowed");
    for (const SuggestedChange &c : r.changes) {
        Check(c.column >= 0 && c.column < width && c.row >= 0 && c.row < height, "a cell outside");
        Check(c.to >= CELL_BLANK && c.to < colours && c.to != c.from, "a change to no colour");
    }
    if (!r.reached)
        return 0;
    Check(r.outcome == SuggestOutcome::Finished, "reached without finishing");
    Puzzle changed = picture;
    ApplyChanges(changed, r.changes);
    for (std::int16_t &cell : changed.cells)
        cell = CELL_UNDECIDED;
    CheckOptions check;
    check.lineLimit = 20000;
    const CheckResult verdict = CheckPuzzle(changed, check);
    if (verdict.verdict == CheckVerdict::Stopped)
        return 0;
    Check(verdict.verdict == CheckVerdict::Unique, "a claimed goal that is not unique");
    Check(options.goal != SuggestGoal::Lines || verdict.grade == CheckGrade::Lines,
        "a claimed goal that line solving does not reach");
    Check(options.goal != SuggestGoal::Probing || verdict.grade != CheckGrade::Guessing,
        "a claimed goal that needs a guess");
    return 0;
}
