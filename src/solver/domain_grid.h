// The value sets of every cell of a grid, with a trail that undoes narrowing back to a mark.
// Sets only shrink between marks, so the trail holds at most (values) entries per cell along
// one path of the search: memory grows with the grid, not with the search.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/line_domain.h"

class DomainGrid
{
public:
    // Every cell allows blank and each of `colourCount` colours.
    void Reset(int width, int height, int colourCount);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::size_t Words() const { return m_words; }
    std::size_t CellCount() const { return m_count.size(); }

    // Lines are numbered columns first, then rows.
    bool IsColumn(int line) const { return line < m_width; }
    // The column's or the row's own number.
    int LineIndex(int line) const { return IsColumn(line) ? line : line - m_width; }
    int LineLength(int line) const { return IsColumn(line) ? m_height : m_width; }
    // The cell at position p of a line is LineStart(line) + p * LineStride(line).
    std::size_t LineStart(int line) const
    {
        const auto index = static_cast<std::size_t>(LineIndex(line));
        return IsColumn(line) ? index : index * static_cast<std::size_t>(m_width);
    }
    std::size_t LineStride(int line) const
    {
        return IsColumn(line) ? static_cast<std::size_t>(m_width) : 1;
    }
    std::size_t LineCell(int line, int p) const
    {
        return LineStart(line) + static_cast<std::size_t>(p) * LineStride(line);
    }
    // The two lines through a cell.
    int ColumnOf(std::size_t cell) const
    {
        return static_cast<int>(cell % static_cast<std::size_t>(m_width));
    }
    int RowOf(std::size_t cell) const
    {
        return m_width + static_cast<int>(cell / static_cast<std::size_t>(m_width));
    }
    // Copies the sets of a line's cells in order: LineLength(line) * Words() words.
    void CopyLine(int line, std::uint64_t *out) const;

    const std::uint64_t *Set(std::size_t cell) const { return &m_bits[cell * m_words]; }
    int Count(std::size_t cell) const { return m_count[cell]; }
    bool Allows(std::size_t cell, int value) const
    {
        return (Set(cell)[static_cast<std::size_t>(value) / 64] & DomainBit(value)) != 0;
    }
    // The only value of a decided cell.
    int OnlyValue(std::size_t cell) const;
    // Cells with exactly one value.
    std::size_t DecidedCells() const { return m_decided; }
    // Values in all the sets together: what a narrowing takes away shows in it.
    std::size_t ValueCount() const { return m_values; }

    // Keeps only the values also in `keep` (Words() words); returns true when the set shrank.
    // The set may become empty. Inline: most calls keep the set as it is.
    bool Narrow(std::size_t cell, const std::uint64_t *keep)
    {
        const std::uint64_t *set = Set(cell);
        for (std::size_t w = 0; w < m_words; ++w) {
            if ((set[w] & keep[w]) != set[w])
                return Shrink(cell, keep);
        }
        return false;
    }
    // Narrows the cell to the one value.
    bool Fix(std::size_t cell, int value);

    std::size_t Mark() const { return m_trailCells.size(); }
    // Restores every set changed since the mark.
    void Undo(std::size_t mark);
    // The cells changed since the mark, one entry per change, oldest first.
    const std::uint32_t *ChangedSince(std::size_t mark) const { return m_trailCells.data() + mark; }

    // Grows with every change to a cell of the line, narrowing or undoing, and with every
    // Reset: a line whose version is the same as before has the same sets.
    std::uint64_t LineVersion(int line) const
    {
        return m_lineVersion[static_cast<std::size_t>(line)];
    }

private:
    bool Shrink(std::size_t cell, const std::uint64_t *keep);
    void Touch(std::size_t cell)
    {
        ++m_clock;
        m_lineVersion[static_cast<std::size_t>(ColumnOf(cell))] = m_clock;
        m_lineVersion[static_cast<std::size_t>(RowOf(cell))] = m_clock;
    }

    int m_width = 0;
    int m_height = 0;
    std::size_t m_words = 1;
    std::size_t m_decided = 0;
    std::size_t m_values = 0;
    std::vector<std::uint64_t> m_bits;
    std::vector<std::int32_t> m_count; // values in each set
    std::vector<std::uint32_t> m_trailCells;
    std::vector<std::uint64_t> m_trailBits; // the set before each change
    std::vector<std::uint64_t> m_scratch;
    std::vector<std::uint64_t> m_lineVersion;
    std::uint64_t m_clock = 0; // the latest version given; never goes back, not even on Reset
};
