// Odds for every open cell's values, by belief propagation between rows and columns: the
// phases the SAT back end starts its decisions from.
//
// Each line sends each of its cells a message: for every value, the weight of the line's
// completions that give the cell that value, each completion weighted by the product of the
// crossing lines' messages at the line's other cells. The weights are summed exactly by a
// forward and a backward pass over the line's clue automaton (LineWeights). Rows and columns
// take turns, each new message the mean of the old one and the freshly counted one (damping),
// for a fixed number of rounds; a cell's odds are then its row's and its column's messages
// multiplied. No randomness: the same grid gives the same odds.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "model/puzzle.h"
#include "solver/domain_grid.h"
#include "solver/line_automaton.h"

// Exact sums of weighted completions of one line. Weights are per position and value (`values`
// a row), zero where the cell does not allow the value; a completion's weight is the product
// of its cells' weights.
class LineWeights
{
public:
    // Returns false when no completion has a positive weight.
    bool Run(const LineAutomaton &automaton, const double *weights, int length, int values);

    // The completions' weight with `value` at position p, leaving out p's own weight, and 0
    // for a value of weight 0 there; normalised so that a position's values sum to 1.
    double Extrinsic(int p, int value) const
    {
        return m_extrinsic[static_cast<std::size_t>(p) * static_cast<std::size_t>(m_values)
            + static_cast<std::size_t>(value)];
    }
    // The share of the completions' weight whose first p cells end in state s (p in 0..length).
    double StateShare(int p, int s) const;

private:
    std::size_t At(int p, int s) const
    {
        return static_cast<std::size_t>(p) * static_cast<std::size_t>(m_states)
            + static_cast<std::size_t>(s);
    }

    int m_states = 0;
    int m_values = 0;
    // Scaled per position: only ratios within one position mean anything.
    std::vector<double> m_forward; // the first p cells, ending in s
    std::vector<double> m_backward; // the cells from p on, starting from s
    std::vector<double> m_extrinsic;
};

class CellBeliefs
{
public:
    static constexpr int kRounds = 20;
    static constexpr double kDamping = 0.5; // the share of the old message a new one keeps

    // Runs the rounds over the grid's sets; false when `stop` asked to end (checked between
    // lines) or some line has no completion. The grid's lines must each have an arrangement.
    bool Compute(const Puzzle &puzzle, const DomainGrid &grid, int rounds = kRounds,
        const std::function<bool()> &stop = {});

    int Values() const { return m_values; }
    // The message the cell's column (or row) sends it: `Values()` weights summing to 1, zero
    // for values the cell's set leaves out.
    const double *Message(bool fromColumn, std::size_t cell) const
    {
        return &(fromColumn ? m_fromColumn : m_fromRow)[cell * static_cast<std::size_t>(m_values)];
    }
    // The cell's odds of a value: its row's and its column's messages multiplied, normalised.
    double Odds(std::size_t cell, int value) const;
    // The value with the best odds; the lowest of equals.
    int Likeliest(std::size_t cell) const;

private:
    // Counts one line from the crossing messages and damps the result into its own.
    bool Update(const Puzzle &puzzle, const DomainGrid &grid, int line);

    int m_values = 0;
    std::vector<double> m_fromColumn;
    std::vector<double> m_fromRow;
    std::vector<double> m_weights; // one line's crossing messages
    LineWeights m_line;
};
