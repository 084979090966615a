// What a uniqueness check is asked and what it answers.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class ManualResetEvent;

enum class CheckVerdict {
    Unique, // exactly one solution
    Multiple, // at least two; two of them are given
    None, // no solution
    Stopped, // the stop event fired, a step limit or the memory limit was reached
    TimedOut, // the time limit passed
};

// Why a check ended before its verdict: the time limit, the memory limit of the SAT back end,
// or the caller (the stop event, the line or conflict limit, or `deepest`). None: it finished.
enum class CheckStop { None, Time, Memory, Request };

// What the check needed: line solving alone, probing, or guessing.
enum class CheckGrade { Lines, Probing, Guessing };

struct CheckCounts
{
    std::uint64_t lines = 0; // line solves
    std::uint64_t probes = 0; // values tried by probing
    std::uint64_t guesses = 0; // values tried by the search
    std::uint64_t backtracks = 0; // search branches that ended in a contradiction
    std::uint64_t conflicts = 0; // conflicts the SAT back end learnt a clause from
};

// The same counts, written as the check goes so another thread can show them.
struct CheckProgress
{
    std::atomic<std::uint64_t> lines { 0 };
    std::atomic<std::uint64_t> probes { 0 };
    std::atomic<std::uint64_t> guesses { 0 };
    std::atomic<std::uint64_t> backtracks { 0 };
    std::atomic<std::uint64_t> conflicts { 0 }; // written by the SAT back end as it goes
};

// Who settles what line solving and probing leave open: the engine's own choice (the search,
// and the SAT back end when the search's first budget runs out), the search alone, or the SAT
// back end straight away.
enum class CheckEngineChoice { Auto, Search, Sat };

struct CheckOptions
{
    const ManualResetEvent *stop = nullptr; // polled between lines; null never fires
    double timeLimitSeconds = 0; // 0: none
    std::uint64_t lineLimit = 0; // stop after this many line solves; 0: none
    CheckProgress *progress = nullptr; // updated every few lines when given
    // Guesses the search's first run may make before it starts again from the top; the runs
    // after get this many times the next term of the Luby sequence (1, 1, 2, 1, 1, 2, 4, ...).
    // At least 1.
    std::uint64_t firstSearchBudget = 300;
    // Line solves per cell the search may spend before the engine's own choice hands over to
    // the SAT back end: the puzzles the search settles within it it settles faster than the
    // back end, and beyond it the back end's learning from every dead end pays (a tournament
    // set of random 25 x 25 puzzles takes the same time from 1 to 100, a fifth more at 400 and
    // twice as long at 4000). 0: no such limit.
    std::uint64_t searchLinesPerCell = 100;
    CheckEngineChoice engine = CheckEngineChoice::Auto;
    // A solution known before the check, as row-major cell codes: the picture a finished
    // design's clues were drawn from. The check then looks only for another one, which spares
    // it the search for a first; the verdict is the same. Left out when it does not solve the
    // puzzle (IsSolutionOf).
    std::vector<std::int16_t> knownSolution;
    // Conflicts each call of the SAT back end may analyse before the check stops; 0: none.
    std::uint64_t satConflictLimit = 0;
    // Megabytes each call of the SAT back end may add to the process's resident size before
    // the check stops (a large open grid makes a formula of gigabytes); 0: none.
    std::uint64_t memoryLimitMB = 1024;
    // The deepest logic to use: Lines stops after line solving, Probing before the search.
    // When it leaves cells open the verdict is Stopped and `settled` holds what it decided.
    CheckGrade deepest = CheckGrade::Guessing;
};

struct ImpossibleLine
{
    bool isColumn = false;
    int index = 0;

    friend bool operator==(const ImpossibleLine &, const ImpossibleLine &) = default;
};

// The cells one colour fills by the column clues and by the row clues, when they differ.
struct ColourTotals
{
    int colour = 0;
    long long columnCells = 0;
    long long rowCells = 0;

    friend bool operator==(const ColourTotals &, const ColourTotals &) = default;
};

// Wall-clock seconds each stage of a check took. Line solving and probing are those before
// the first guess; the search's own line solving and probing count as search.
struct CheckStageSeconds
{
    double lines = 0;
    double probing = 0;
    double search = 0;
    double sat = 0;
};

struct CheckResult
{
    CheckVerdict verdict = CheckVerdict::Stopped;
    CheckStop stopped = CheckStop::None; // Stopped and TimedOut: why
    CheckGrade grade = CheckGrade::Lines;
    CheckCounts counts;
    double seconds = 0;
    CheckStageSeconds stageSeconds;
    // Unique: the picture. Multiple: two different solutions. Otherwise empty, or the one
    // solution found before a stop. Each grid is row-major cell codes (CELL_BLANK or a colour).
    std::vector<std::vector<std::int16_t>> solutions;
    // Multiple: the cells (x, y) where the two solutions differ, row by row.
    std::vector<std::pair<int, int>> differing;
    // None: the first line found to have no arrangement, when one line shows it; absent when
    // the colour totals of columns and rows differ or only probing or the search found it.
    std::optional<ImpossibleLine> impossibleLine;
    // When `deepest` ended the check with cells open: every cell's code as the logic left it,
    // CELL_UNDECIDED where more than one value remains. Empty otherwise.
    std::vector<std::int16_t> settled;
    // None: the first colour whose totals differ, when that is the reason.
    std::optional<ColourTotals> differingTotals;
};

// "unique", "multiple", "none", "stopped" (a time-out is "stopped" too).
const char *CheckVerdictName(CheckVerdict verdict);
// "time", "memory", "request"; null for None.
const char *CheckStopName(CheckStop stop);
// "lines", "probing", "guessing".
const char *CheckGradeName(CheckGrade grade);
