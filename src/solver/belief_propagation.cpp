#include "solver/belief_propagation.h"

#include <algorithm>

bool LineWeights::Run(const LineAutomaton &automaton, const double *weights, int length, int values)
{
    m_states = automaton.States();
    m_values = values;
    const int states = m_states;
    m_forward.assign(At(length + 1, 0), 0.0);
    m_backward.assign(At(length + 1, 0), 0.0);
    m_extrinsic.assign(static_cast<std::size_t>(length) * static_cast<std::size_t>(values), 0.0);
    const auto weight = [&](int p, int s) {
        return weights[static_cast<std::size_t>(p) * static_cast<std::size_t>(values)
            + static_cast<std::size_t>(automaton.Symbol(s))];
    };
    // Each position's row scaled to sum 1, so long lines neither overflow nor underflow.
    const auto scale = [&](std::vector<double> &table, int p) {
        double sum = 0;
        for (int s = 0; s < states; ++s)
            sum += table[At(p, s)];
        if (sum <= 0)
            return false;
        for (int s = 0; s < states; ++s)
            table[At(p, s)] /= sum;
        return true;
    };

    m_forward[At(0, 0)] = 1;
    for (int p = 0; p < length; ++p) {
        for (int t = 0; t < states; ++t) {
            double into = 0;
            for (int s = std::max(t - 2, 0); s <= t; ++s) {
                if (automaton.Steps(s, t))
                    into += m_forward[At(p, s)];
            }
            m_forward[At(p + 1, t)] = into * weight(p, t);
        }
        if (!scale(m_forward, p + 1))
            return false;
    }
    for (int s = 0; s < states; ++s)
        m_backward[At(length, s)] = automaton.Accepting(s) ? 1.0 : 0.0;
    for (int p = length - 1; p >= 0; --p) {
        for (int s = 0; s < states; ++s) {
            double onward = 0;
            for (int t = s; t <= s + 2 && t < states; ++t) {
                if (automaton.Steps(s, t))
                    onward += weight(p, t) * m_backward[At(p + 1, t)];
            }
            m_backward[At(p, s)] = onward;
        }
        if (!scale(m_backward, p))
            return false;
    }

    for (int p = 0; p < length; ++p) {
        double *out = &m_extrinsic[static_cast<std::size_t>(p) * static_cast<std::size_t>(values)];
        for (int t = 0; t < states; ++t) {
            double into = 0;
            for (int s = std::max(t - 2, 0); s <= t; ++s) {
                if (automaton.Steps(s, t))
                    into += m_forward[At(p, s)];
            }
            out[automaton.Symbol(t)] += into * m_backward[At(p + 1, t)];
        }
        for (int v = 0; v < values; ++v) {
            if (weights[static_cast<std::size_t>(p) * static_cast<std::size_t>(values)
                    + static_cast<std::size_t>(v)]
                <= 0)
                out[v] = 0; // a value the cell cannot take
        }
        double sum = 0;
        for (int v = 0; v < values; ++v)
            sum += out[v];
        if (sum <= 0)
            return false;
        for (int v = 0; v < values; ++v)
            out[v] /= sum;
    }
    return true;
}

double LineWeights::StateShare(int p, int s) const
{
    double sum = 0;
    for (int k = 0; k < m_states; ++k)
        sum += m_forward[At(p, k)] * m_backward[At(p, k)];
    return sum > 0 ? m_forward[At(p, s)] * m_backward[At(p, s)] / sum : 0.0;
}

bool CellBeliefs::Compute(
    const Puzzle &puzzle, const DomainGrid &grid, int rounds, const std::function<bool()> &stop)
{
    m_values = static_cast<int>(puzzle.colors.size()) + 1;
    const auto values = static_cast<std::size_t>(m_values);
    m_fromColumn.assign(grid.CellCount() * values, 0.0);
    for (std::size_t cell = 0; cell < grid.CellCount(); ++cell) {
        for (int v = 0; v < m_values; ++v) {
            if (grid.Allows(cell, v))
                m_fromColumn[cell * values + static_cast<std::size_t>(v)] = 1.0 / grid.Count(cell);
        }
    }
    m_fromRow = m_fromColumn;

    const int lines = grid.Width() + grid.Height();
    for (int round = 0; round < rounds; ++round) {
        // Rows from the columns' messages, then columns from the rows' fresh ones.
        for (const bool columns : { false, true }) {
            for (int line = columns ? 0 : grid.Width(); line < (columns ? grid.Width() : lines);
                 ++line) {
                if ((stop && stop()) || !Update(puzzle, grid, line))
                    return false;
            }
        }
    }
    return true;
}

bool CellBeliefs::Update(const Puzzle &puzzle, const DomainGrid &grid, int line)
{
    const bool isColumn = grid.IsColumn(line);
    const int length = grid.LineLength(line);
    const auto values = static_cast<std::size_t>(m_values);
    m_weights.resize(static_cast<std::size_t>(length) * values);
    for (int p = 0; p < length; ++p) {
        const double *crossing = Message(!isColumn, grid.LineCell(line, p));
        std::copy_n(crossing, values, &m_weights[static_cast<std::size_t>(p) * values]);
    }
    const LineAutomaton automaton(puzzle.LineClues(isColumn, grid.LineIndex(line)));
    if (!m_line.Run(automaton, m_weights.data(), length, m_values))
        return false;
    std::vector<double> &own = isColumn ? m_fromColumn : m_fromRow;
    for (int p = 0; p < length; ++p) {
        double *message = &own[grid.LineCell(line, p) * values];
        for (int v = 0; v < m_values; ++v)
            message[v] = kDamping * message[v] + (1 - kDamping) * m_line.Extrinsic(p, v);
    }
    return true;
}

double CellBeliefs::Odds(std::size_t cell, int value) const
{
    const double *row = Message(false, cell);
    const double *column = Message(true, cell);
    double sum = 0;
    for (int v = 0; v < m_values; ++v)
        sum += row[v] * column[v];
    return sum > 0 ? row[value] * column[value] / sum : 0.0;
}

int CellBeliefs::Likeliest(std::size_t cell) const
{
    const double *row = Message(false, cell);
    const double *column = Message(true, cell);
    int best = 0;
    for (int v = 1; v < m_values; ++v) {
        if (row[v] * column[v] > row[best] * column[best])
            best = v;
    }
    return best;
}
