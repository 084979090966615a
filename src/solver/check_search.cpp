// The check's search: depth first with probing at every node, started again from the top
// after a Luby share of guesses (see check_engine.h).
#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/check_engine.h"

namespace {

// The branching score's weight on how unequal the two weakest tries of a cell were.
constexpr double kUnevenWeight = 1.85;
// From the third run on, each cell's score is multiplied by 1 + up to this much noise.
constexpr double kNoise = 0.5;
constexpr std::uint64_t kNoiseSeed = 0x2545F4914F6CDD1Dull;

// The i-th term (from 0) of the Luby sequence 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...
std::uint64_t LubyTerm(std::uint64_t i)
{
    // Term i is 2^(k-1) when i + 1 = 2^k - 1; otherwise the sequence repeats from its start
    // after the last such place.
    std::uint64_t n = i + 1;
    for (;;) {
        int k = 1;
        while (k < 63 && (std::uint64_t { 1 } << k) - 1 < n)
            ++k;
        if ((std::uint64_t { 1 } << k) - 1 == n)
            return std::uint64_t { 1 } << (k - 1);
        n -= (std::uint64_t { 1 } << (k - 1)) - 1;
    }
}

// A number in [0, 1) from a xorshift state.
double NextNoise(std::uint64_t &state)
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<double>(state >> 11) / static_cast<double>(std::uint64_t { 1 } << 53);
}

} // namespace

CheckEngine::State CheckEngine::Search(CheckResult &result)
{
    const std::size_t root = m_grid.Mark();
    const ProbeRecords::Mark rootRecords = m_records.Take();
    m_searchLineLimit
        = m_options.engine == CheckEngineChoice::Auto && m_options.searchLinesPerCell != 0
        ? m_counts.lines + m_options.searchLinesPerCell * m_grid.CellCount()
        : 0;
    m_noise = kNoiseSeed;
    const std::uint64_t unit = std::max<std::uint64_t>(m_options.firstSearchBudget, 1);
    for (std::uint64_t run = 0;; ++run) {
        if (StopAsked(true))
            return State::Halted;
        const std::uint64_t term = LubyTerm(run);
        const std::uint64_t guesses = unit > std::numeric_limits<std::uint64_t>::max() / term
            ? std::numeric_limits<std::uint64_t>::max()
            : unit * term;
        const State state = SearchRun(result, run, guesses);
        m_grid.Undo(root);
        m_records.Undo(rootRecords);
        if (state != State::OverBudget)
            return state;
        if (m_searchLineLimit != 0 && m_counts.lines > m_searchLineLimit)
            return State::OverBudget; // the SAT back end takes over
    }
}

CheckEngine::State CheckEngine::SearchRun(
    CheckResult &result, std::uint64_t run, std::uint64_t guesses)
{
    const bool descending = run % 2 == 1;
    const bool noisy = run >= 2;
    struct Frame
    {
        std::size_t cell;
        std::size_t mark;
        ProbeRecords::Mark records;
        std::size_t begin; // this frame's values in `values`
        std::size_t next;
        std::size_t end;
    };
    std::vector<Frame> stack;
    std::vector<int> values;
    const int valueCount = static_cast<int>(m_grid.Words() * 64);
    for (;;) {
        // The node is consistent, open and probed to the end: branch on one cell's values.
        const std::size_t cell = BranchCell(noisy);
        Frame frame { cell, m_grid.Mark(), m_records.Take(), values.size(), values.size(), 0 };
        for (int k = 0; k < valueCount; ++k) {
            const int value = descending ? valueCount - 1 - k : k;
            if (m_grid.Allows(cell, value))
                values.push_back(value);
        }
        frame.end = values.size();
        stack.push_back(frame);

        // Try the next value of the deepest frame that has one left.
        for (;;) {
            if (stack.empty())
                return State::Contradiction;
            if (m_searchLineLimit != 0 && m_counts.lines > m_searchLineLimit)
                return State::OverBudget;
            Frame &top = stack.back();
            m_grid.Undo(top.mark);
            m_records.Undo(top.records);
            if (top.next == top.end) {
                values.resize(top.begin);
                stack.pop_back();
                continue;
            }
            if (guesses == 0)
                return State::OverBudget; // this run's share is spent: start again
            --guesses;
            GrowMemo();
            const int value = values[top.next++];
            ++m_counts.guesses;
            m_grid.Fix(top.cell, value);
            EnqueueCell(top.cell);
            MarkChanged(top.cell);
            bool probed = false;
            const State state = Settle(probed);
            if (state == State::Halted)
                return state;
            if (state == State::Contradiction) {
                ++m_counts.backtracks;
                continue;
            }
            if (state == State::Solved) {
                // A run after one that was cut short meets that one's solutions again.
                if (RecordSolution(result) && result.solutions.size() == 2)
                    return state;
                continue;
            }
            break;
        }
    }
}

std::size_t CheckEngine::BranchCell(bool noisy)
{
    // The cell whose weakest try took the most, with a bonus for a second try that took much
    // more than the weakest: either every branch is small, or one of them soon fails.
    std::size_t best = m_grid.CellCount();
    double bestScore = -1;
    for (std::size_t cell = 0; cell < m_grid.CellCount(); ++cell) {
        if (m_grid.Count(cell) < 2)
            continue;
        const double weakest = m_records.Weakest(cell);
        const double uneven = m_records.Second(cell) - weakest;
        double score = weakest + kUnevenWeight * std::log1p(uneven);
        if (noisy)
            score *= 1 + kNoise * NextNoise(m_noise);
        if (score > bestScore) {
            bestScore = score;
            best = cell;
        }
    }
    return best;
}
