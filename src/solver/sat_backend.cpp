#include "solver/sat_backend.h"

#include <cadical.hpp>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/manual_reset_event.h"
#include "solver/belief_propagation.h"
#include "solver/line_automaton.h"
#include "solver/memory_watch.h"
#include "solver/swap_neighbour.h"

namespace {

// The stop event, the deadline or the memory limit, whichever comes first.
SatAnswer::End LimitReached(const SatLimits &limits)
{
    if (limits.stop && limits.stop->IsSet())
        return SatAnswer::End::Stopped;
    if (limits.hasDeadline && std::chrono::steady_clock::now() >= limits.deadline)
        return SatAnswer::End::TimedOut;
    if (limits.memory && limits.memory->Passed())
        return SatAnswer::End::OutOfMemory;
    return SatAnswer::End::Finished;
}

// One call's work, shared by the caller and the thread that runs the solver. CaDiCaL looks at
// its terminate callback only between its steps, and on a large formula some steps (clause
// database reductions) take hundreds of milliseconds, as does freeing the solver: so the
// caller waits for the answer or a limit, whichever comes first, and at a limit leaves the
// thread to end at its next look and free the solver alone. The thread owns copies of
// everything it reads.
struct SatJob
{
    SatJob(const Puzzle &puzzle, const DomainGrid &grid,
        const std::vector<std::vector<std::int16_t>> &known, std::uint64_t conflictLimit,
        const std::vector<SatImplication> &implications)
        : puzzle(puzzle)
        , grid(grid)
        , known(known)
        , implications(implications)
        , conflictLimit(conflictLimit)
    {
    }

    const Puzzle puzzle;
    const DomainGrid grid;
    const std::vector<std::vector<std::int16_t>> known;
    const std::vector<SatImplication> implications;
    const std::uint64_t conflictLimit;
    // Set only when the job runs on the caller's own thread: the limits to watch directly.
    const SatLimits *ownThreadLimits = nullptr;

    std::atomic<bool> abandoned { false }; // the caller has left: end at the next look
    std::atomic<std::uint64_t> conflicts { 0 };

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex.
    bool done = false;
    SatAnswer::End end = SatAnswer::End::Finished;
    std::vector<std::vector<std::int16_t>> solutions;
};

// Ends a solver call once the caller has left; cheap, as CaDiCaL asks between its steps.
class LeaveWatch : public CaDiCaL::Terminator
{
public:
    explicit LeaveWatch(const SatJob &job)
        : m_job(job)
    {
    }

    bool terminate() override
    {
        return m_job.abandoned.load(std::memory_order_relaxed)
            || (m_job.ownThreadLimits
                && LimitReached(*m_job.ownThreadLimits) != SatAnswer::End::Finished);
    }

private:
    const SatJob &m_job;
};

// Counts the clauses the solver learns, one for each conflict it analyses.
class ConflictCounter : public CaDiCaL::Learner
{
public:
    explicit ConflictCounter(std::atomic<std::uint64_t> &count)
        : m_count(count)
    {
    }

    bool learning(int) override
    {
        m_count.fetch_add(1, std::memory_order_relaxed);
        return false; // the literals are not wanted
    }
    void learn(int) override { }

private:
    std::atomic<std::uint64_t> &m_count;
};

class Encoder
{
public:
    // With `beliefs`, every variable gets a phase from them (Phases()).
    Encoder(CaDiCaL::Solver &solver, const Puzzle &puzzle, const DomainGrid &grid,
        const CellBeliefs *beliefs)
        : m_solver(solver)
        , m_puzzle(puzzle)
        , m_grid(grid)
        , m_beliefs(beliefs)
        , m_values(static_cast<int>(puzzle.colors.size()) + 1)
    {
    }

    // One variable per value of each cell's set, exactly one of them true; a cell of two
    // values has one variable, true for the second.
    void EncodeCells()
    {
        m_cellVar.assign(m_grid.CellCount() * static_cast<std::size_t>(m_values), 0);
        std::vector<int> vars;
        for (std::size_t cell = 0; cell < m_grid.CellCount(); ++cell) {
            vars.clear();
            if (m_grid.Count(cell) == 2) {
                const int var = ++m_lastVar;
                bool second = false;
                for (int value = 0; value < m_values; ++value) {
                    if (m_grid.Allows(cell, value)) {
                        m_cellVar[cell * static_cast<std::size_t>(m_values)
                            + static_cast<std::size_t>(value)]
                            = second ? var : -var;
                        second = true;
                    }
                }
                continue;
            }
            for (int value = 0; value < m_values; ++value) {
                if (m_grid.Allows(cell, value)) {
                    vars.push_back(++m_lastVar);
                    m_cellVar[cell * static_cast<std::size_t>(m_values)
                        + static_cast<std::size_t>(value)]
                        = m_lastVar;
                }
            }
            Clause(vars);
            for (std::size_t a = 0; a < vars.size(); ++a) {
                for (std::size_t b = a + 1; b < vars.size(); ++b)
                    Clause({ -vars[a], -vars[b] });
            }
        }
    }

    // Each cell's likeliest value true, its others false.
    void PhaseCells()
    {
        if (!m_beliefs)
            return;
        for (std::size_t cell = 0; cell < m_grid.CellCount(); ++cell) {
            if (m_grid.Count(cell) < 2)
                continue;
            const int likeliest = m_beliefs->Likeliest(cell);
            for (int value = 0; value < m_values; ++value) {
                const int var = CellVar(cell, value);
                if (var != 0 && (m_grid.Count(cell) > 2 || value == likeliest))
                    m_phases.push_back(value == likeliest ? var : -var);
            }
        }
    }

    // The line as its clues' starts: a variable "clue j starts at or before p" for each place
    // between the first and the last start that some arrangement within the cells' sets gives
    // it. The variables of a clue are ordered (at or before p, so at or before p + 1), each clue
    // starts after the one before it and its gap, and starts no arrangement gives are ruled
    // out. Every cell then lies inside some clue, which gives it the clue's colour, or in a gap,
    // which makes it blank: a clause of three literals each. False when no arrangement fits.
    bool EncodeLine(int line)
    {
        const ClueLine &clues = m_puzzle.LineClues(m_grid.IsColumn(line), m_grid.LineIndex(line));
        const LineAutomaton automaton(clues);
        const int n = m_grid.LineLength(line);
        const int k = static_cast<int>(clues.size());
        std::vector<char> alive;
        if (!MarkAlive(line, automaton, alive))
            return false;

        // Each clue's first state, and the starts some arrangement gives it: entering that
        // state on a path that lives.
        const auto states = static_cast<std::size_t>(automaton.States());
        const auto lives = [&](int p, int s) {
            return alive[static_cast<std::size_t>(p) * states + static_cast<std::size_t>(s)] != 0;
        };
        m_first.assign(static_cast<std::size_t>(k), 0);
        m_lo.assign(static_cast<std::size_t>(k), n);
        m_hi.assign(static_cast<std::size_t>(k), -1);
        m_starts.assign(static_cast<std::size_t>(k) * static_cast<std::size_t>(n), 0);
        for (int j = 0, state = 0; j < k; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            const int t = m_first[jj] = state + 1;
            state += 1 + clues[jj].length;
            for (int p = 0; p < n; ++p) {
                bool entered = false;
                for (int s = std::max(t - 2, 0); s < t && !entered; ++s)
                    entered = lives(p, s) && automaton.Steps(s, t) && lives(p + 1, t);
                if (!entered)
                    continue;
                m_starts[jj * static_cast<std::size_t>(n) + static_cast<std::size_t>(p)] = 1;
                m_lo[jj] = std::min(m_lo[jj], p);
                m_hi[jj] = std::max(m_hi[jj], p);
            }
        }

        // "Starts at or before p": false before the first start, true from the last one on.
        m_startVar.assign(static_cast<std::size_t>(k), 0);
        for (std::size_t j = 0; j < m_startVar.size(); ++j) {
            m_startVar[j] = m_lastVar + 1 - m_lo[j];
            m_lastVar += m_hi[j] - m_lo[j];
        }
        const auto startsBy = [&](int j, int p) {
            const auto jj = static_cast<std::size_t>(j);
            if (p < m_lo[jj])
                return kFalse;
            if (p >= m_hi[jj])
                return kTrue;
            return m_startVar[jj] + p;
        };
        PhaseStarts(line, automaton);
        for (int j = 0; j < k; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            for (int p = m_lo[jj]; p <= m_hi[jj]; ++p) {
                if (p < m_hi[jj])
                    Clause({ -startsBy(j, p), startsBy(j, p + 1) });
                if (!m_starts[jj * static_cast<std::size_t>(n) + static_cast<std::size_t>(p)])
                    Clause({ -startsBy(j, p), startsBy(j, p - 1) }); // not at p
            }
            if (j + 1 < k) {
                const int room
                    = clues[jj].length + (clues[jj + 1].color == clues[jj].color ? 1 : 0);
                for (int p = m_lo[jj + 1]; p <= m_hi[jj + 1]; ++p)
                    Clause({ -startsBy(j + 1, p), startsBy(j, p - room) });
            }
        }

        const auto valueLit = [&](std::size_t cell, int value) {
            const int var = CellVar(cell, value);
            return var != 0 ? var : kFalse;
        };
        for (int i = 0; i < n; ++i) {
            const std::size_t cell = m_grid.LineCell(line, i);
            const int blank = valueLit(cell, DOMAIN_BLANK);
            if (k == 0) {
                Clause({ blank });
                continue;
            }
            Clause({ startsBy(0, i), blank }); // before the first clue
            // Clues that cannot have started by i, nor any after them, say nothing of it.
            for (int j = 0; j < k && m_lo[static_cast<std::size_t>(j)] <= i; ++j) {
                const auto jj = static_cast<std::size_t>(j);
                const int length = clues[jj].length;
                // Inside clue j: started at or before i, not at or before i - length.
                Clause({ -startsBy(j, i), startsBy(j, i - length),
                    valueLit(cell, clues[jj].color + 1) });
                // Past clue j and before the next one.
                Clause(
                    { -startsBy(j, i - length), j + 1 < k ? startsBy(j + 1, i) : kFalse, blank });
            }
        }
        return true;
    }

    int CellVar(std::size_t cell, int value) const
    {
        return m_cellVar[cell * static_cast<std::size_t>(m_values)
            + static_cast<std::size_t>(value)];
    }

    int Variables() const { return m_lastVar; }
    // The literals to start decisions from, once every variable exists.
    const std::vector<int> &Phases() const { return m_phases; }

    std::vector<std::int16_t> Model() const
    {
        std::vector<std::int16_t> solution(m_grid.CellCount(), 0);
        for (std::size_t cell = 0; cell < solution.size(); ++cell) {
            for (int value = 0; value < m_values; ++value) {
                const int var = CellVar(cell, value);
                if (var != 0 && (m_solver.val(std::abs(var)) > 0) == (var > 0))
                    solution[cell] = static_cast<std::int16_t>(CodeOfDomainValue(value));
            }
        }
        return solution;
    }

    // Every undecided cell's phase to its value in the solution.
    void PhaseToSolution(const std::vector<std::int16_t> &solution)
    {
        for (std::size_t cell = 0; cell < solution.size(); ++cell) {
            if (m_grid.Count(cell) < 2)
                continue;
            const int value = DomainValueOf(solution[cell]);
            for (int other = 0; other < m_values; ++other) {
                const int var = CellVar(cell, other);
                if (var != 0 && (m_grid.Count(cell) > 2 || other == value))
                    m_solver.phase(other == value ? var : -var);
            }
        }
    }

    // Adds what probing found; nothing where a value is gone from its cell's set.
    void Imply(const SatImplication &implication)
    {
        const int from = CellVar(implication.cell, implication.value);
        const int to = CellVar(implication.other, implication.otherValue);
        if (from != 0 && to != 0)
            Clause({ -from, -to });
    }

    // Forbids a solution: some undecided cell must differ from it.
    void Block(const std::vector<std::int16_t> &solution)
    {
        std::vector<int> lits;
        for (std::size_t cell = 0; cell < solution.size(); ++cell) {
            if (m_grid.Count(cell) >= 2)
                lits.push_back(-CellVar(cell, DomainValueOf(solution[cell])));
        }
        Clause(lits);
    }

private:
    // Marks the nodes (position, state) on some path from the start to an accepting state
    // through values the cells allow; false when there is none.
    bool MarkAlive(int line, const LineAutomaton &automaton, std::vector<char> &alive) const
    {
        const int n = m_grid.LineLength(line);
        const int states = automaton.States();
        const auto at = [&](int p, int s) {
            return static_cast<std::size_t>(p) * static_cast<std::size_t>(states)
                + static_cast<std::size_t>(s);
        };
        const auto steps = [&](int p, int s, int t) {
            return t >= 0 && t < states && automaton.Steps(s, t)
                && m_grid.Allows(m_grid.LineCell(line, p), automaton.Symbol(t));
        };
        // Nodes on a path from the start to an accepting state through allowed values.
        alive.assign(at(n + 1, 0), 0);
        alive[at(0, 0)] = 1;
        for (int p = 0; p < n; ++p) {
            for (int s = 0; s < states; ++s) {
                for (int t = s; alive[at(p, s)] && t <= s + 2; ++t) {
                    if (steps(p, s, t))
                        alive[at(p + 1, t)] = 1;
                }
            }
        }
        for (int s = 0; s < states; ++s)
            alive[at(n, s)] = alive[at(n, s)] && automaton.Accepting(s);
        for (int p = n - 1; p >= 0; --p) {
            for (int s = 0; s < states; ++s) {
                bool onward = false;
                for (int t = s; alive[at(p, s)] && t <= s + 2 && !onward; ++t)
                    onward = steps(p, s, t) && alive[at(p + 1, t)];
                alive[at(p, s)] = onward;
            }
        }
        return alive[at(0, 0)] != 0;
    }

    static constexpr int kTrue = INT_MAX; // a literal that always holds
    static constexpr int kFalse = -INT_MAX; // and its negation

    // Each start variable true when most of the line's weight, its cells weighted by the
    // crossing lines' messages, starts the clue at or before its place.
    void PhaseStarts(int line, const LineAutomaton &automaton)
    {
        if (!m_beliefs)
            return;
        const int n = m_grid.LineLength(line);
        const bool isColumn = m_grid.IsColumn(line);
        const auto values = static_cast<std::size_t>(m_values);
        m_weights.resize(static_cast<std::size_t>(n) * values);
        for (int p = 0; p < n; ++p) {
            std::copy_n(m_beliefs->Message(!isColumn, m_grid.LineCell(line, p)), values,
                &m_weights[static_cast<std::size_t>(p) * values]);
        }
        if (!m_lineWeights.Run(automaton, m_weights.data(), n, m_values))
            return;
        for (std::size_t j = 0; j < m_first.size(); ++j) {
            for (int p = m_lo[j]; p < m_hi[j]; ++p) {
                // Past the clue's first state once its first cell has been read.
                double share = 0;
                for (int s = m_first[j]; s < automaton.States(); ++s)
                    share += m_lineWeights.StateShare(p + 1, s);
                const int var = m_startVar[j] + p;
                m_phases.push_back(share > 0.5 ? var : -var);
            }
        }
    }

    // A clause of literals that may be kTrue or kFalse: none when one is true, without those
    // that are false.
    void Clause(std::initializer_list<int> lits)
    {
        bool any = false;
        for (const int lit : lits) {
            if (lit == kTrue)
                return;
            any = any || lit != kFalse;
        }
        if (!any) {
            m_solver.add(0); // the empty clause: nothing can hold
            return;
        }
        for (const int lit : lits) {
            if (lit != kFalse)
                m_solver.add(lit);
        }
        m_solver.add(0);
    }

    void Clause(const std::vector<int> &lits)
    {
        for (const int lit : lits)
            m_solver.add(lit);
        m_solver.add(0);
    }

    CaDiCaL::Solver &m_solver;
    const Puzzle &m_puzzle;
    const DomainGrid &m_grid;
    const CellBeliefs *m_beliefs;
    int m_values;
    std::vector<int> m_phases;
    std::vector<double> m_weights;
    LineWeights m_lineWeights;
    // The line being encoded: per clue its first automaton state, its first and last start,
    // the variable of "starts at or before p" less p, and whether each place is a start.
    std::vector<int> m_first;
    std::vector<int> m_lo;
    std::vector<int> m_hi;
    std::vector<int> m_startVar;
    std::vector<char> m_starts;
    int m_lastVar = 0;
    std::vector<int> m_cellVar; // per cell and value; 0 where the set leaves the value out
};

void PublishSolution(SatJob &job, std::vector<std::int16_t> solution)
{
    {
        std::lock_guard lock(job.mutex);
        job.solutions.push_back(std::move(solution));
    }
    job.changed.notify_all();
}

void PublishEnd(SatJob &job, SatAnswer::End end)
{
    {
        std::lock_guard lock(job.mutex);
        job.done = true;
        job.end = end;
    }
    job.changed.notify_all();
}

// Conflicts the solver that found a first solution spends near it on a second before a fresh
// solver, free of what the first one learnt on its way there, settles the rest.
constexpr std::uint64_t kNearbyConflicts = 20000;

// One solver with the puzzle encoded.
struct Formula
{
    Formula(SatJob &job, LeaveWatch &watch, ConflictCounter &counter, const CellBeliefs *beliefs,
        bool firstSolution)
        : encoder(solver, job.puzzle, job.grid, beliefs)
    {
        solver.set("quiet", 1);
        // Blank first where no phase is given: a cell is blank until a clue needs it, which
        // finds pictures with fewer conflicts than the default of true.
        solver.set("phase", 0);
        // The first solution: with the phases leading the way, simplifying the formula between
        // restarts costs more than it saves (Faase and Knotty take half the time without it).
        // A proof that no other solution exists keeps it.
        if (firstSolution)
            solver.set("inprocessing", 0);
        solver.connect_terminator(&watch);
        solver.connect_learner(&counter);
    }
    ~Formula()
    {
        solver.disconnect_learner();
        solver.disconnect_terminator();
    }
    Formula(const Formula &) = delete;
    Formula &operator=(const Formula &) = delete;

    enum class Built { Ready, Empty, Stopped };
    // Encodes the cells and lines, forbids the given solutions and sets the phases. Empty when
    // a line has no arrangement within the sets.
    Built Build(
        const SatJob &job, LeaveWatch &watch, const std::vector<std::vector<std::int16_t>> &found)
    {
        encoder.EncodeCells();
        encoder.PhaseCells();
        const int lines = job.grid.Width() + job.grid.Height();
        for (int line = 0; line < lines; ++line) {
            // Encoding a large grid takes a while: look at the limits between lines.
            if (watch.terminate())
                return Built::Stopped;
            if (!encoder.EncodeLine(line))
                return Built::Empty;
        }
        for (const SatImplication &implication : job.implications)
            encoder.Imply(implication);
        for (const auto &solution : found)
            encoder.Block(solution);
        for (const int lit : encoder.Phases())
            solver.phase(lit);
        return Built::Ready;
    }

    // Starts the next call from a solution's cells: a second solution mostly differs from the
    // first in a few places. With `model`, every variable takes the last model's value.
    void PhaseTo(const std::vector<std::int16_t> &solution, bool model)
    {
        if (model) {
            for (int var = 1; var <= encoder.Variables(); ++var)
                solver.phase(solver.val(var) > 0 ? var : -var);
            return;
        }
        encoder.PhaseToSolution(solution);
    }

    CaDiCaL::Solver solver;
    Encoder encoder;
};

// The solver's side: encodes, then solves until two solutions are known or none is left. Each
// solution is published as it is found, so a caller that leaves keeps the first.
//
// The stages: the first solution from phases of belief propagation; then a second one by a swap
// of four cells, else by the same solver near the first for a budget of conflicts, else by a
// fresh solver to the end.
void RunJob(SatJob &job)
{
    LeaveWatch watch(job);
    ConflictCounter counter(job.conflicts);
    std::unique_ptr<Formula> formula;
    // The solver is freed when this returns, after the caller has its answer.
    const auto finish = [&](SatAnswer::End end) {
        if (formula) {
            formula->solver.disconnect_learner();
            formula->solver.disconnect_terminator();
        }
        PublishEnd(job, end);
    };

    // Phases from belief propagation lead the solver to a first solution in far fewer
    // conflicts than any fixed phase; without them (a line with no completion) it starts blank.
    CellBeliefs beliefs;
    const bool believed = beliefs.Compute(
        job.puzzle, job.grid, CellBeliefs::kRounds, [&watch] { return watch.terminate(); });
    if (watch.terminate())
        return finish(SatAnswer::End::Stopped);
    const CellBeliefs *phases = believed ? &beliefs : nullptr;

    std::vector<std::vector<std::int16_t>> found = job.known;
    // A fresh solver with the found solutions forbidden; the end of the job when the formula
    // has no solution at all or the limits came first.
    const auto build = [&]() -> std::optional<SatAnswer::End> {
        formula.reset();
        formula = std::make_unique<Formula>(job, watch, counter, phases, found.empty());
        switch (formula->Build(job, watch, found)) {
        case Formula::Built::Ready:
            break;
        case Formula::Built::Empty:
            return SatAnswer::End::Finished;
        case Formula::Built::Stopped:
            return SatAnswer::End::Stopped;
        }
        return std::nullopt;
    };
    if (const auto end = build())
        return finish(*end);
    bool nearby = false; // the solver's next call looks near the one solution found
    if (found.size() == 1) {
        formula->PhaseTo(found[0], false);
        nearby = true;
    }

    while (found.size() < 2) {
        if (found.size() == 1) {
            std::optional<std::vector<std::int16_t>> swapped
                = FindSwappedSolution(job.grid, found[0]);
            if (swapped && *swapped != found[0]) {
                PublishSolution(job, *swapped);
                found.push_back(std::move(*swapped));
                break;
            }
        }
        std::uint64_t limit = job.conflictLimit;
        const bool budgeted = nearby && (limit == 0 || limit > kNearbyConflicts);
        if (budgeted)
            limit = kNearbyConflicts;
        if (limit != 0)
            formula->solver.limit(
                "conflicts", static_cast<int>(std::min<std::uint64_t>(limit, INT_MAX)));
        const int status = formula->solver.solve();
        if (status == 20)
            break;
        if (status == 10) {
            std::vector<std::int16_t> solution = formula->encoder.Model();
            formula->PhaseTo(solution, true);
            formula->encoder.Block(solution);
            PublishSolution(job, solution);
            found.push_back(std::move(solution));
            nearby = true;
            continue;
        }
        if (!budgeted || watch.terminate())
            return finish(SatAnswer::End::Stopped);
        // Nothing near the first solution: a fresh solver with the first one forbidden.
        nearby = false;
        if (const auto end = build())
            return finish(*end);
    }
    finish(SatAnswer::End::Finished);
}

} // namespace

SatAnswer SolveWithSat(const Puzzle &puzzle, const DomainGrid &grid,
    const std::vector<std::vector<std::int16_t>> &known, const SatLimits &limits,
    const std::vector<SatImplication> &implications)
{
    // How often the waiting caller looks at the stop event and shows the conflicts.
    constexpr auto kLookEvery = std::chrono::milliseconds(2);

    const auto job
        = std::make_shared<SatJob>(puzzle, grid, known, limits.conflictLimit, implications);
    try {
        std::thread([job] { RunJob(*job); }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: solve here, watching the limits directly.
        job->ownThreadLimits = &limits;
        RunJob(*job);
    }

    SatAnswer answer;
    std::unique_lock lock(job->mutex);
    while (!job->done) {
        if (limits.conflicts)
            limits.conflicts->store(
                job->conflicts.load(std::memory_order_relaxed), std::memory_order_relaxed);
        answer.end = LimitReached(limits);
        if (answer.end != SatAnswer::End::Finished) {
            job->abandoned.store(true, std::memory_order_relaxed);
            break;
        }
        auto wake = std::chrono::steady_clock::now() + kLookEvery;
        if (limits.hasDeadline)
            wake = std::min(wake, limits.deadline);
        job->changed.wait_until(lock, wake);
    }
    if (job->done) {
        answer.end = job->end;
        // Stopped without the caller's limits: the conflict limit, or (on the caller's own
        // thread) whichever limit the solver saw.
        if (answer.end == SatAnswer::End::Stopped && job->ownThreadLimits) {
            const SatAnswer::End reached = LimitReached(limits);
            if (reached != SatAnswer::End::Finished)
                answer.end = reached;
        }
    }
    answer.solutions = job->solutions;
    answer.conflicts = job->conflicts.load(std::memory_order_relaxed);
    if (limits.conflicts)
        limits.conflicts->store(answer.conflicts, std::memory_order_relaxed);
    return answer;
}
