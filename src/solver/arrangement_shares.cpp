#include "solver/arrangement_shares.h"

#include <algorithm>
#include <bit>

#include "solver/line_domain.h"

void ArrangementShares::Reset(const Puzzle &puzzle, const DomainGrid &grid)
{
    m_values = puzzle.colors.size() + 1;
    for (std::vector<double> &share : m_share)
        share.assign(grid.CellCount() * m_values, 0.0);
    // Each cell's sets once for its column and once for its row.
    m_counted.assign(2 * grid.CellCount() * grid.Words(), 0);
    m_valid.assign(static_cast<std::size_t>(grid.Width() + grid.Height()), 0);
    m_version.assign(static_cast<std::size_t>(grid.Width() + grid.Height()), 0);
    m_total.assign(static_cast<std::size_t>(grid.Width() + grid.Height()), 0);
}

void ArrangementShares::CountLine(const Puzzle &puzzle, const DomainGrid &grid, int line)
{
    const auto lineIndex = static_cast<std::size_t>(line);
    // Untouched since it was last compared: the same sets, no copy needed to tell.
    if (m_valid[lineIndex] && m_version[lineIndex] == grid.LineVersion(line))
        return;
    m_version[lineIndex] = grid.LineVersion(line);
    const bool isColumn = grid.IsColumn(line);
    const int index = grid.LineIndex(line);
    const int length = grid.LineLength(line);
    const std::size_t words = grid.Words();
    const std::size_t lineWords = static_cast<std::size_t>(length) * words;
    // Columns' copies first, then rows', each line's cells in a row.
    const std::size_t first = isColumn
        ? static_cast<std::size_t>(index) * lineWords
        : grid.CellCount() * words + static_cast<std::size_t>(index) * lineWords;
    std::uint64_t *counted = m_counted.data() + first;
    m_lineBits.resize(lineWords);
    grid.CopyLine(line, m_lineBits.data());
    if (m_valid[lineIndex] && std::equal(m_lineBits.begin(), m_lineBits.end(), counted))
        return;
    m_valid[lineIndex] = 1;
    std::copy(m_lineBits.begin(), m_lineBits.end(), counted);

    const ClueLine &clues = puzzle.LineClues(isColumn, index);
    // A decided line has its one arrangement or none; most lines at a deep node are decided.
    LineCount::Value total = LineCount::One;
    if (!OnlyArrangement(clues, length, words)) {
        total = words == 1
            ? m_engine.Solve(clues, WordLineDomain { m_lineBits.data(), length })
            : m_engine.Solve(clues, BitsetLineDomain { m_lineBits.data(), words, length });
        m_ways.assign(static_cast<std::size_t>(length) * m_values, 0);
        if (total != LineCount::Zero) {
            m_engine.Collect(
                [&](int p, std::uint64_t ways) {
                    m_ways[static_cast<std::size_t>(p) * m_values] += ways;
                },
                [&](int j, int p, std::uint64_t ways) {
                    const int value = clues[static_cast<std::size_t>(j)].color + 1;
                    m_ways[static_cast<std::size_t>(p) * m_values + static_cast<std::size_t>(value)]
                        += ways;
                });
        }
    }
    m_total[lineIndex] = total;
    std::vector<double> &shares = m_share[isColumn ? 0 : 1];
    for (int p = 0; p < length; ++p) {
        const auto pos = static_cast<std::size_t>(p);
        // The ways of a cell's values add up to the line's total but for saturation.
        std::uint64_t sum = 0;
        for (std::size_t v = 0; v < m_values; ++v)
            sum += m_ways[pos * m_values + v];
        double *share = &shares[grid.LineCell(line, p) * m_values];
        for (std::size_t v = 0; v < m_values; ++v) {
            const std::uint64_t ways = m_ways[pos * m_values + v];
            share[v] = sum == 0 ? 0.0 : static_cast<double>(ways) / static_cast<double>(sum);
        }
    }
}

bool ArrangementShares::OnlyArrangement(const ClueLine &clues, int length, std::size_t words)
{
    m_ways.assign(static_cast<std::size_t>(length) * m_values, 0);
    std::size_t j = 0; // the clue the current run must be
    int run = 0;
    int runValue = DOMAIN_BLANK;
    for (int p = 0; p <= length; ++p) {
        int value = DOMAIN_BLANK; // past the end: closes the last run
        if (p < length) {
            const std::uint64_t *set = &m_lineBits[static_cast<std::size_t>(p) * words];
            int count = 0;
            for (std::size_t w = 0; w < words; ++w) {
                count += std::popcount(set[w]);
                if (set[w] != 0)
                    value = static_cast<int>(w * 64) + std::countr_zero(set[w]);
            }
            if (count != 1)
                return false;
            m_ways[static_cast<std::size_t>(p) * m_values + static_cast<std::size_t>(value)] = 1;
        }
        if (value != runValue) {
            if (runValue != DOMAIN_BLANK) {
                if (j == clues.size() || clues[j].length != run || clues[j].color + 1 != runValue)
                    return false;
                ++j;
            }
            run = 0;
            runValue = value;
        }
        run += value != DOMAIN_BLANK;
    }
    return j == clues.size();
}
