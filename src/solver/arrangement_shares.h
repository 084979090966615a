// How likely each value of each cell looks from its two lines: the share of the row's fitting
// arrangements that give the cell the value times the share of the column's. The search tries
// the likeliest value first, so on puzzles with many solutions it meets them sooner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "solver/domain_grid.h"
#include "solver/line_engine.h"

class ArrangementShares
{
public:
    // Counts the arrangements of every line over the grid's sets. The puzzle's clues must fit
    // the grid's shape; a line without arrangement gives its cells no share. Asks `stop()`
    // before each line and returns false, the scores part-way, as soon as it says true.
    template<class Stop> bool Compute(const Puzzle &puzzle, const DomainGrid &grid, Stop &&stop)
    {
        Begin(puzzle, grid);
        for (int line = 0; line < grid.Width() + grid.Height(); ++line) {
            if (stop())
                return false;
            const bool isColumn = line < grid.Width();
            CountLine(puzzle, grid, isColumn, isColumn ? line : line - grid.Width());
        }
        return true;
    }

    // Row share times column share of a value (DomainValueOf) of a cell, 0 for a value the
    // lines never give it.
    double Score(std::size_t cell, int value) const
    {
        return m_score[cell * m_values + static_cast<std::size_t>(value)];
    }
    int Values() const { return static_cast<int>(m_values); }

private:
    void Begin(const Puzzle &puzzle, const DomainGrid &grid);
    // Multiplies each cell's scores by its line's shares.
    void CountLine(const Puzzle &puzzle, const DomainGrid &grid, bool isColumn, int index);

    std::size_t m_values = 0;
    std::vector<double> m_score; // per cell, per value
    LineEngine<LineCount> m_engine;
    std::vector<std::uint64_t> m_lineBits;
    std::vector<std::uint64_t> m_ways; // per position, per value
};
