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
    // Forgets every count: the next Compute counts every line of this grid's shape.
    void Reset(const Puzzle &puzzle, const DomainGrid &grid);

    // Counts the arrangements of the lines whose sets changed since they were last counted.
    // The puzzle's clues must fit the grid's shape; a line without arrangement gives its cells
    // no share. Asks `stop()` before each line and returns false, the scores part-way, as
    // soon as it says true.
    template<class Stop> bool Compute(const Puzzle &puzzle, const DomainGrid &grid, Stop &&stop)
    {
        for (int line = 0; line < grid.Width() + grid.Height(); ++line) {
            if (stop())
                return false;
            CountLine(puzzle, grid, line);
        }
        return true;
    }

    // Row share times column share of a value (DomainValueOf) of a cell, 0 for a value the
    // lines never give it.
    double Score(std::size_t cell, int value) const
    {
        const std::size_t at = cell * m_values + static_cast<std::size_t>(value);
        return m_share[0][at] * m_share[1][at];
    }
    int Values() const { return static_cast<int>(m_values); }
    // A line's arrangements over its sets when last counted, saturated at 0xFFFFFFFF; lines are
    // numbered columns first, then rows.
    std::uint32_t Arrangements(int line) const { return m_total[static_cast<std::size_t>(line)]; }
    // A value's share of a cell's column (isColumn) or row arrangements.
    double LineShare(bool isColumn, std::size_t cell, int value) const
    {
        return m_share[isColumn ? 0 : 1][cell * m_values + static_cast<std::size_t>(value)];
    }

private:
    // Counts one line (columns, then rows) again when its sets are not those last counted.
    void CountLine(const Puzzle &puzzle, const DomainGrid &grid, int line);
    // When every cell of the line in m_lineBits is decided and its runs of one colour are its
    // clues, its one arrangement's ways into m_ways, without counting; false otherwise (m_ways
    // then holds nothing of use).
    bool OnlyArrangement(const ClueLine &clues, int length, std::size_t words);

    std::size_t m_values = 0;
    std::vector<double> m_share[2]; // per cell, per value: from its column, from its row
    std::vector<std::uint64_t> m_counted; // per line, its sets when last counted
    std::vector<char> m_valid; // per line, whether m_counted holds them
    std::vector<std::uint64_t> m_version; // per line, the grid's LineVersion when last compared
    std::vector<std::uint32_t> m_total; // per line, its arrangements
    LineEngine<LineCount> m_engine;
    std::vector<std::uint64_t> m_lineBits;
    std::vector<std::uint64_t> m_ways; // per position, per value
};
