// Where logic stalls: the cells of a puzzle that line solving alone, and line solving with
// probing, leave undecided. An author reads it to see where a solver has to guess.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Puzzle;
class ManualResetEvent;

// What a cell needs to be decided.
enum class StallLevel : std::uint8_t {
    Lines, // line solving decides it (or it is a given)
    Probing, // line solving stalls on it, probing decides it
    Guessing, // both stall on it
};

enum class StallOutcome {
    Mapped,
    NoSolution, // the logic found a contradiction: no map
    Stopped, // the stop event fired or the time limit passed
};

struct StallMap
{
    StallOutcome outcome = StallOutcome::Stopped;
    std::vector<StallLevel> levels; // Mapped: row-major, one a cell
    std::size_t afterLines = 0; // cells line solving leaves undecided
    std::size_t afterProbing = 0; // and probing
};

// The puzzle's decided cells count as givens, as in the check. The time limit holds for each
// of the two runs of the logic. Runs on any thread.
StallMap FindStalls(
    const Puzzle &puzzle, const ManualResetEvent *stop = nullptr, double timeLimitSeconds = 0);
