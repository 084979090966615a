#include "solver/domain_grid.h"

#include <algorithm>

namespace {

int CountBits(const std::uint64_t *set, std::size_t words)
{
    int count = 0;
    for (std::size_t w = 0; w < words; ++w)
        count += std::popcount(set[w]);
    return count;
}

} // namespace

void DomainGrid::Reset(int width, int height, int colourCount)
{
    m_width = width;
    m_height = height;
    m_words = DomainWords(colourCount);
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    m_bits.assign(cells * m_words, 0);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        for (int v = 0; v <= colourCount; ++v)
            m_bits[cell * m_words + static_cast<std::size_t>(v) / 64] |= DomainBit(v);
    }
    m_count.assign(cells, colourCount + 1);
    m_decided = colourCount == 0 ? cells : 0;
    m_values = cells * static_cast<std::size_t>(colourCount + 1);
    m_trailCells.clear();
    m_trailBits.clear();
    m_scratch.assign(m_words, 0);
    m_lineVersion.assign(static_cast<std::size_t>(width + height), ++m_clock);
}

int DomainGrid::OnlyValue(std::size_t cell) const
{
    const std::uint64_t *set = Set(cell);
    for (std::size_t w = 0; w < m_words; ++w) {
        if (set[w] != 0)
            return static_cast<int>(w * 64) + std::countr_zero(set[w]);
    }
    return -1;
}

bool DomainGrid::Shrink(std::size_t cell, const std::uint64_t *keep)
{
    std::uint64_t *set = &m_bits[cell * m_words];
    Touch(cell);
    m_trailCells.push_back(static_cast<std::uint32_t>(cell));
    m_trailBits.insert(m_trailBits.end(), set, set + m_words);
    for (std::size_t w = 0; w < m_words; ++w)
        set[w] &= keep[w];
    const int before = m_count[cell];
    const int after = CountBits(set, m_words);
    m_count[cell] = after;
    m_decided += static_cast<std::size_t>(after == 1) - static_cast<std::size_t>(before == 1);
    m_values -= static_cast<std::size_t>(before - after);
    return true;
}

bool DomainGrid::Fix(std::size_t cell, int value)
{
    std::fill(m_scratch.begin(), m_scratch.end(), 0);
    m_scratch[static_cast<std::size_t>(value) / 64] = DomainBit(value);
    return Narrow(cell, m_scratch.data());
}

void DomainGrid::Undo(std::size_t mark)
{
    while (m_trailCells.size() > mark) {
        const std::size_t cell = m_trailCells.back();
        m_trailCells.pop_back();
        Touch(cell);
        std::uint64_t *set = &m_bits[cell * m_words];
        const std::size_t from = m_trailBits.size() - m_words;
        std::copy(m_trailBits.begin() + static_cast<std::ptrdiff_t>(from), m_trailBits.end(), set);
        m_trailBits.resize(from);
        const int before = m_count[cell];
        const int after = CountBits(set, m_words);
        m_count[cell] = after;
        m_decided += static_cast<std::size_t>(after == 1) - static_cast<std::size_t>(before == 1);
        m_values += static_cast<std::size_t>(after - before);
    }
}

void DomainGrid::CopyLine(int line, std::uint64_t *out) const
{
    const std::size_t stride = LineStride(line);
    std::size_t cell = LineStart(line);
    const int length = LineLength(line);
    if (m_words == 1) {
        // The common case, kept apart so that it copies word by word instead of calling a
        // copy per cell.
        for (int p = 0; p < length; ++p, cell += stride)
            out[p] = m_bits[cell];
        return;
    }
    for (int p = 0; p < length; ++p, cell += stride)
        std::copy_n(Set(cell), m_words, out + static_cast<std::size_t>(p) * m_words);
}
