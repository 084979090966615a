#include "solver/sat_backend.h"

#include <cadical.hpp>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/manual_reset_event.h"
#include "solver/memory_watch.h"

namespace {

// The automaton of one line's clues. Its states, in order: gap 0, the cells of clue 0, gap 1,
// the cells of clue 1, ..., gap k. A gap is entered by a blank, a clue's cell by its colour. A
// state steps to itself (a gap reading another blank), to the next state, or past the next gap
// straight into the next clue when that clue has another colour: to s, s + 1 or s + 2 only.
class LineAutomaton
{
public:
    explicit LineAutomaton(const ClueLine &clues)
    {
        for (std::size_t j = 0; j < clues.size(); ++j) {
            const int colour = clues[j].color + 1;
            const bool touches = j + 1 < clues.size() && clues[j + 1].color != clues[j].color;
            Add(DOMAIN_BLANK, true, false, false);
            for (int t = 1; t <= clues[j].length; ++t)
                Add(colour, false, false, t == clues[j].length && touches);
        }
        Add(DOMAIN_BLANK, true, false, false);
        m_accepting.back() = true;
        if (!clues.empty())
            m_accepting[m_symbol.size() - 2] = true; // the line ends in its last clue
    }

    int States() const { return static_cast<int>(m_symbol.size()); }
    // Whether s is a clue's cell after its first: entered from s - 1 only, which steps only to
    // s (clues of one colour have a gap state between them).
    bool Continues(int s) const
    {
        const auto k = static_cast<std::size_t>(s);
        return s > 0 && m_symbol[k] != DOMAIN_BLANK && m_symbol[k - 1] == m_symbol[k];
    }
    int Symbol(int s) const { return m_symbol[static_cast<std::size_t>(s)]; }
    bool Accepting(int s) const { return m_accepting[static_cast<std::size_t>(s)]; }
    // Whether s steps to t (t - s in 0..2).
    bool Steps(int s, int t) const
    {
        const auto k = static_cast<std::size_t>(s);
        switch (t - s) {
        case 0:
            return m_loops[k];
        case 1:
            return t < States();
        case 2:
            return m_skips[k];
        default:
            return false;
        }
    }

private:
    void Add(int symbol, bool loops, bool accepting, bool skips)
    {
        m_symbol.push_back(symbol);
        m_loops.push_back(loops);
        m_accepting.push_back(accepting);
        m_skips.push_back(skips);
    }

    std::vector<int> m_symbol;
    std::vector<bool> m_loops;
    std::vector<bool> m_accepting;
    std::vector<bool> m_skips;
};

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
        const std::vector<std::vector<std::int16_t>> &known, std::uint64_t conflictLimit)
        : puzzle(puzzle)
        , grid(grid)
        , known(known)
        , conflictLimit(conflictLimit)
    {
    }

    const Puzzle puzzle;
    const DomainGrid grid;
    const std::vector<std::vector<std::int16_t>> known;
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
    Encoder(CaDiCaL::Solver &solver, const Puzzle &puzzle, const DomainGrid &grid)
        : m_solver(solver)
        , m_puzzle(puzzle)
        , m_grid(grid)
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

    // The line's automaton unrolled over its cells; false when no arrangement fits the sets.
    bool EncodeLine(int line)
    {
        const LineAutomaton automaton(
            m_puzzle.LineClues(m_grid.IsColumn(line), m_grid.LineIndex(line)));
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
        std::vector<char> alive(at(n + 1, 0), 0);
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
        if (!alive[at(0, 0)])
            return false;

        // A variable per node past the start; the start is always true. A node in a clue's later
        // cell holds exactly when the node a step before does: they share one variable, which
        // spares the solver chains of equivalent literals.
        std::vector<int> node(alive.size(), 0);
        for (int p = 1; p <= n; ++p) {
            for (int s = 0; s < states; ++s) {
                if (!alive[at(p, s)])
                    continue;
                node[at(p, s)]
                    = p >= 2 && automaton.Continues(s) ? node[at(p - 1, s - 1)] : ++m_lastVar;
            }
        }
        std::vector<int> lits;
        for (int p = 0; p < n; ++p) {
            const std::size_t cell = m_grid.LineCell(line, p);
            for (int t = 0; t < states; ++t) {
                const int q = node[at(p + 1, t)];
                if (q == 0)
                    continue;
                const int x = CellVar(cell, automaton.Symbol(t));
                Clause({ -q, x }); // a state is entered by its value
                lits.assign(1, -q); // ... from some state before it
                for (int s = std::max(t - 2, 0); s <= t; ++s) {
                    if (!alive[at(p, s)] || !automaton.Steps(s, t))
                        continue;
                    if (p == 0) {
                        Clause({ -x, q }); // the start is true
                    } else {
                        lits.push_back(node[at(p, s)]);
                        Clause({ -node[at(p, s)], -x, q });
                    }
                }
                if (p > 0)
                    Clause(lits);
                if (p + 1 < n) { // ... and goes on to some state after it
                    lits.assign(1, -q);
                    for (int u = t; u <= t + 2 && u < states; ++u) {
                        if (node[at(p + 2, u)] != 0 && automaton.Steps(t, u))
                            lits.push_back(node[at(p + 2, u)]);
                    }
                    Clause(lits);
                }
            }
            // A value needs a state it enters.
            for (int value = 0; value < m_values; ++value) {
                if (!m_grid.Allows(cell, value))
                    continue;
                lits.assign(1, -CellVar(cell, value));
                for (int t = 0; t < states; ++t) {
                    if (node[at(p + 1, t)] != 0 && automaton.Symbol(t) == value)
                        lits.push_back(node[at(p + 1, t)]);
                }
                Clause(lits);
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
    void Clause(const std::vector<int> &lits)
    {
        for (const int lit : lits)
            m_solver.add(lit);
        m_solver.add(0);
    }
    void Clause(std::initializer_list<int> lits)
    {
        for (const int lit : lits)
            m_solver.add(lit);
        m_solver.add(0);
    }

    CaDiCaL::Solver &m_solver;
    const Puzzle &m_puzzle;
    const DomainGrid &m_grid;
    int m_values;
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

// The solver's side: encodes, then solves until two solutions are known or none is left. Each
// solution is published as it is found, so a caller that leaves keeps the first.
void RunJob(SatJob &job)
{
    LeaveWatch watch(job);
    ConflictCounter counter(job.conflicts);
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);
    // Blank first: a cell is blank until a clue needs it, which finds pictures with fewer
    // conflicts than the default of true.
    solver.set("phase", 0);
    solver.connect_terminator(&watch);
    solver.connect_learner(&counter);
    // The solver is freed when this returns, after the caller has its answer.
    const auto finish = [&](SatAnswer::End end) {
        solver.disconnect_learner();
        solver.disconnect_terminator();
        PublishEnd(job, end);
    };

    Encoder encoder(solver, job.puzzle, job.grid);
    encoder.EncodeCells();
    const int lines = job.grid.Width() + job.grid.Height();
    for (int line = 0; line < lines; ++line) {
        // Encoding a large grid takes a while: look at the limits between lines.
        if (watch.terminate())
            return finish(SatAnswer::End::Stopped);
        if (!encoder.EncodeLine(line))
            return finish(SatAnswer::End::Finished);
    }
    for (const auto &solution : job.known)
        encoder.Block(solution);

    for (std::size_t found = job.known.size(); found < 2; ++found) {
        if (job.conflictLimit != 0) {
            solver.limit(
                "conflicts", static_cast<int>(std::min<std::uint64_t>(job.conflictLimit, INT_MAX)));
        }
        const int status = solver.solve();
        if (status == 20)
            break;
        if (status != 10)
            return finish(SatAnswer::End::Stopped);
        std::vector<std::int16_t> solution = encoder.Model();
        // A second solution mostly differs from the first in a few places: start the next
        // call from this one's values rather than from blank.
        for (int var = 1; var <= encoder.Variables(); ++var)
            solver.phase(solver.val(var) > 0 ? var : -var);
        encoder.Block(solution);
        PublishSolution(job, std::move(solution));
    }
    finish(SatAnswer::End::Finished);
}

} // namespace

SatAnswer SolveWithSat(const Puzzle &puzzle, const DomainGrid &grid,
    const std::vector<std::vector<std::int16_t>> &known, const SatLimits &limits)
{
    // How often the waiting caller looks at the stop event and shows the conflicts.
    constexpr auto kLookEvery = std::chrono::milliseconds(2);

    const auto job = std::make_shared<SatJob>(puzzle, grid, known, limits.conflictLimit);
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
