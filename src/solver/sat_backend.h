// The check's clause-learning back end: settles what line solving, probing and a short search
// left open by handing the undecided cells to a SAT solver (CaDiCaL, linked statically; only
// sat_backend.cpp sees it).
//
// The encoding gives each cell one variable per value its set still allows (exactly one of them
// true; one variable alone for a cell of two values; decided cells as units) and each clue of a
// line the order variables "starts at or before p", for the places from its first to its last
// start within the cells' sets (found on the line's clue automaton). A clue's variables are
// ordered, a clue starts after the one before it and the gap between them, and starts no
// arrangement gives are ruled out; a cell inside a clue (started at or before it, not at or
// before it less the clue's length) takes the clue's colour, a cell between clues is blank. So
// the cells follow from the starts by clauses of three literals, and the solver's decisions and
// learnt clauses speak of where clues lie rather than of single cells. With the clauses of
// probing's implications (CheckEngine::CollectImplications) this takes far fewer conflicts than
// unrolling the automaton state by state, at a third of the memory.
//
// The stages, each its own solver call: a first solution, every variable starting from its
// likeliest value by belief propagation between rows and columns (CellBeliefs); then a second
// one by a swap of four cells that keeps every run (FindSwappedSolution), else by the same
// solver with the first solution forbidden and every variable starting from its value there (a
// second solution mostly lies near the first) for a budget of conflicts, else by a fresh solver
// to the end. No model on the first call means no solution, on the last one solution. The
// first solution is searched without inprocessing, the proof with it. One thread, fixed
// options, no randomness: the same input gives the same answer.
//
// The solver runs on a thread of its own while the caller waits, so the caller returns within
// a few milliseconds of its stop event or deadline even when the solver is deep in a step that
// does not look at the limits; that thread then ends and frees the solver alone.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "solver/domain_grid.h"

class ManualResetEvent;
class MemoryWatch;

struct SatLimits
{
    const ManualResetEvent *stop = nullptr; // null never fires
    bool hasDeadline = false;
    std::chrono::steady_clock::time_point deadline;
    std::uint64_t conflictLimit = 0; // per solver call; 0: none
    // The count so far, when given, updated every few milliseconds.
    std::atomic<std::uint64_t> *conflicts = nullptr;
    // The memory the call may take on, when given: watched while the formula is built and
    // solved; at the limit the call ends and the solver is freed.
    MemoryWatch *memory = nullptr;
};

struct SatAnswer
{
    enum class End {
        Finished, // `solutions` holds every solution beyond the known ones, up to the two needed
        Stopped, // the stop event fired or the conflict limit was reached
        TimedOut, // the deadline passed
        OutOfMemory, // the memory watch's limit was passed
    };
    End end = End::Finished;
    // New solutions, row-major cell codes, never one of the known ones.
    std::vector<std::vector<std::int16_t>> solutions;
    std::uint64_t conflicts = 0; // clauses the solver learnt
};

// What probing found at the root: with `cell` at `value`, `other` cannot take `otherValue`
// (domain values). The back end adds each as a clause of two literals, a short cut for what its
// own propagation would find through many steps.
struct SatImplication
{
    std::uint32_t cell = 0;
    std::uint32_t other = 0;
    std::int16_t value = 0;
    std::int16_t otherValue = 0;
};

// Finds solutions of the puzzle within the grid's sets until, with `known` (solutions found
// before, each within the sets), there are two or none is left. The puzzle must have passed
// the clue screen and the grid must be of its size.
SatAnswer SolveWithSat(const Puzzle &puzzle, const DomainGrid &grid,
    const std::vector<std::vector<std::int16_t>> &known, const SatLimits &limits,
    const std::vector<SatImplication> &implications = {});
