// The uniqueness check: does a puzzle have one solution, several or none, and what does it
// take to tell. It works on the value sets of the cells (DomainGrid):
//   - line solving narrows a line's sets to the values some arrangement of its clues gives;
//   - propagation solves again only the lines with a changed cell, from a queue;
//   - probing tries each value of each undecided cell with propagation, drops the values whose
//     try contradicts and keeps, for every cell, only what all surviving tries allow; cells
//     beside decided ones go first; a cell is probed again only once a line its tries solved
//     has changed (ProbeRecords);
//   - the search guesses, depth first, probing to the end at every node. It guesses the cell
//     whose tries took the most from the grid, by the try that took least and by how unequal
//     the two weakest tries were, so that every branch is small or one of them fails soon. It
//     starts again from the top after a number of guesses that follows the Luby sequence,
//     trying the values the other way round every second time and with a little seeded noise
//     on the choice of cell from the third time on, and goes on after the first solution until
//     it has a second one or has tried everything;
//   - when the search has solved the lines per cell it may (or straight away, when asked), the
//     SAT back end (SolveWithSat) settles the rest from the sets probing left;
//   - line outcomes are remembered (LineMemo), keyed by the line's sets packed a few bits a
//     cell: probing meets the same line sets again and again. The memo starts small and grows
//     as the search goes on, so that a short check touches little memory.
// The puzzle's decided cells are givens. The same puzzle gives the same result and counts;
// the check runs on any thread and reads nothing shared but the stop event and the puzzle.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "solver/check_result.h"
#include "solver/domain_grid.h"
#include "solver/line_bits.h"
#include "solver/line_engine.h"
#include "solver/line_memo.h"
#include "solver/probe_records.h"
#include "solver/sat_backend.h"

class CheckEngine
{
public:
    // The puzzle must not change during the call; it may be any puzzle, even a malformed one.
    CheckResult Run(const Puzzle &puzzle, const CheckOptions &options = {});

private:
    enum class State { Open, Solved, Contradiction, Halted, OverBudget };

    int LineCount() const { return m_width + m_height; }
    void Enqueue(int line);
    void EnqueueCell(std::size_t cell);
    void ClearQueue();
    // After each line solve: a stop, the line limit, or (every few lines) the time limit.
    bool Halted();
    // The stop event, and the time limit when `lookAtClock`; also for work between line solves.
    bool StopAsked(bool lookAtClock);
    void Publish();

    // Solves one line and narrows its cells; false when the line has no arrangement.
    bool SolveLine(int line);
    // What the line's arrangements allow, into m_allowed; false when it has none.
    template<class Domain> bool AllowedBy(const ClueLine &clues, const Domain &domain);
    // Solves queued lines until none is left.
    State Propagate();
    // Propagation, then probing rounds until a round changes nothing. A round probes every
    // undecided cell whose record is stale.
    State Settle(bool &probed);
    State ProbeRound(bool &changed);
    bool BesideDecided(std::size_t cell) const;
    // A cell's set changed outside a probe's try: probes that solved its lines are stale.
    void MarkChanged(std::size_t cell);
    State ProbeCell(std::size_t cell, bool &changed);
    // Search runs from the sets probing left, each stopped after its share of guesses by the
    // Luby sequence, until one runs to its end or finds two solutions. The engine's own choice
    // gives up once it has solved the lines per cell the options allow (OverBudget).
    State Search(CheckResult &result);
    // Hands the open cells to the SAT back end; its solutions join those the search found.
    void SettleWithSat(CheckResult &result);
    // One depth-first run; `run` counts from 0 and sets the value order and the noise.
    State SearchRun(CheckResult &result, std::uint64_t run, std::uint64_t guesses);
    std::size_t BranchCell(bool noisy);
    // Probes every open cell's values once more, without narrowing anything: what each try
    // takes from other cells, for the SAT back end. False when halted.
    bool CollectImplications(std::vector<SatImplication> &implications);
    // Empties the line memo and gives it about this many slots a line.
    void SizeMemo(std::size_t slotsPerLine);
    // Gives the memo more slots once the search has solved enough lines with its present ones.
    void GrowMemo();
    // Adds the grid's solution unless it is one of those already found; false then.
    bool RecordSolution(CheckResult &result) const;

    const Puzzle *m_puzzle = nullptr;
    CheckOptions m_options;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_hasDeadline = false;
    CheckVerdict m_haltVerdict = CheckVerdict::Stopped;
    bool m_halted = false;
    bool m_outOfMemory = false; // the SAT back end ended at the memory limit
    CheckStageSeconds m_stages;
    std::uint64_t m_searchLineLimit = 0; // the search gives up past this line count; 0: never
    int m_width = 0;
    int m_height = 0;
    CheckCounts m_counts;
    int m_failedLine = -1;

    DomainGrid m_grid;
    LineBits m_lineSolver;
    std::vector<std::uint64_t> m_lineBits; // the sets of the line being solved
    int m_packBits = 0; // bits a cell in a line's memo key; 0: the key is the sets themselves
    std::vector<std::uint64_t> m_key; // the memo key of the line being solved
    std::vector<std::uint64_t> m_packedAllowed; // its outcome packed as the key
    std::vector<std::uint64_t> m_allowed; // what its arrangements allow
    LineMemo m_memo; // outcomes of recent line solves
    std::size_t m_memoPerLine = 0;
    std::uint64_t m_memoGrowsAt = 0; // the line count at which the search grows the memo
    std::vector<int> m_queue; // circular, each line at most once
    std::vector<char> m_queued;
    std::size_t m_queueHead = 0;
    std::size_t m_queueSize = 0;

    // Probing: per cell, the union of its sets over the surviving tries of the probed cell,
    // in how many of them it changed, and the try that last changed it.
    std::vector<std::uint64_t> m_union;
    std::vector<std::uint32_t> m_hits;
    std::vector<std::uint32_t> m_stamp;
    std::vector<std::uint32_t> m_touched;
    std::vector<std::uint64_t> m_saved; // a set copied before it is tried
    std::uint32_t m_try = 0;
    bool m_inTry = false;
    ProbeRecords m_records;
    std::vector<char> m_probedInRound; // per cell, whether this probe round tried it
    std::uint64_t m_noise = 0; // the state of the search's noise, the same at every start
};

// Runs a check with a fresh engine.
CheckResult CheckPuzzle(const Puzzle &puzzle, const CheckOptions &options = {});

// A grid decided to the last cell is a finished picture, judged by its clues: its cells are
// cleared and the picture becomes the options' known solution. False, changing nothing, when
// some cell is undecided.
bool TakeFinishedPicture(Puzzle &puzzle, CheckOptions &options);
